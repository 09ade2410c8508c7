// The demo's withholdings on a new payment order.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The carrier 1-1004 (under IIBB group 23 since its creation) is a registered payee of the income-tax
// concept 94 ("Servicios") and has an open freight invoice CT FACPR A 3-15951 of 60,500 pesos whose tax
// detail carries its taxable base of 50,000 for both, so that a new payment order paying it computes
// its withholdings; the seller 1-1002, a monotributista, is of category "B" (services). After
// poblarRetencionesRecibo (the company's agent flags and the implementation dates) and before
// poblarAsientosComprobantes, which gives the invoice's movement its journal entry.
void poblarRetencionesOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "UPDATE MAESTROCUENTAS SET MAE_SITUACIONGCIAS = 1, MAE_CONCEPTOGCIAS = 94 "
             "WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = 1004",
             {uen});
    insertar(c,
             "INSERT INTO CATEGORIASMONOTRIBUTISTAS (MTR_CODIGO, MTR_DENOMINACION, MTR_GRUPOACTIVIDADES, "
             "MTR_INGRESOSANUALES) VALUES (1, 'A', 1, 1000000), (2, 'B', 1, 1500000)",
             {});
    insertar(c,
             "UPDATE MAESTROCUENTAS SET MAE_CATEGORIAMONOTRIBUTO = 2 WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO "
             "= 1002",
             {uen});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int dias) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly());
    };
    const db::Value total(*db::Currency::parse("60500.00")), base(*db::Currency::parse("50000.00"));
    insertar(
        c,
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
        "DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_CLASEMOV, DEU_AGRUPACION, DEU_DETALLE, "
        "DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1004, "
        "'CT', 'FACPR', 'A', 3, 15951, ?, 1, ?, 'H', 1, 1, ?, ?, 0, 0, 1, 1, 'Fletes de acopio', 100, 0, "
        "0, 'A', ?)",
        {uen, dia(-2), dia(28), total, total, uen});
    for (const auto& [impuesto, codigo] :
         {std::pair{std::int16_t{4}, "B4396"}, std::pair{std::int16_t{6}, "G2784"}})
        insertar(
            c,
            "INSERT INTO IECTASCTESIM (DIM_TIPOENTIDAD, DIM_CODIGOUEN, DIM_CODIGOMAE, DIM_CODIGOCTACTE, "
            "DIM_TIPOCONCTACTE, DIM_CONCEPTOCTACTE, DIM_LETRACBANTE, DIM_PUNTOVENTACBANTE, "
            "DIM_NUMEROCBANTE, DIM_FECHACBANTE, DIM_CUOTA, DIM_IMPUESTO, DIM_TIPCOMCONIMPOSITIV, "
            "DIM_CODCOMCONIMPOSITIV, DIM_BASEIMPONIBLE, DIM_TOTALIMPUESTO) VALUES (1, ?, 1004, 100, 'CT', "
            "'FACPR', 'A', 3, 15951, ?, 1, ?, 'CB', ?, ?, 0)",
            {uen, dia(-2), db::Value(impuesto), db::Value(codigo), base});
}

}  // namespace demo
