// The demo's voucher paid by two treasury documents.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The carrier 1-1004's freight invoice CT FACPR A 3-15872 of 181,500 pesos on its current account,
// paid in part by the payment order 1-50 (151,500) and in part by the canje 1-60 (30,000), so that the
// analytic query's and the VAT-adjustment list's "Detalle de Pagos" list both payments and open each
// document. After poblarOrdenesPago and poblarCanjes; before poblarAsientosComprobantes, which gives
// the invoice's movement its journal entry.
void poblarPagosAplicados(db::Connection& c) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int dias) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly());
    };
    const db::Value uen(kUenCentral), total(*db::Currency::parse("181500.00"));
    insertar(
        c,
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
        "DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_CLASEMOV, DEU_AGRUPACION, DEU_DETALLE, "
        "DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1004, "
        "'CT', 'FACPR', 'A', 3, 15872, ?, 1, ?, 'H', 1, 1, ?, ?, ?, 1, 1, 1, 'Fletes de cosecha', 100, 0, "
        "0, 'A', ?)",
        {uen, dia(-3), dia(27), total, total, total, uen});
    struct Pago {
        std::int32_t nro;
        std::int32_t caratula;
        int dias;
        const char* importe;
    };
    for (const Pago& p : {Pago{1, 50, -1, "151500.00"}, Pago{2, 60, -2, "30000.00"}}) {
        const db::Value importe(*db::Currency::parse(p.importe));
        insertar(
            c,
            "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
            "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, "
            "PAG_NUMEROCBANTE, PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_FECHAPAGO, PAG_MONEDA, "
            "PAG_CAMBIO, PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, "
            "PAG_NROIMPUTACION, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1004, 100, 'CT', 'FACPR', 'A', "
            "3, 15872, ?, 1, ?, ?, 1, 1, ?, ?, ?, ?, 1, 'A', ?)",
            {uen, dia(-3), db::Value(p.nro), dia(p.dias), importe, importe, uen, db::Value(p.caratula), uen});
    }
}

}  // namespace demo
