// The demo's withholdings on a new canje.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The company also withholds VAT; account 1-1001 is under VAT regime 1 ("Tasa general", 3 %) and has an
// alternative IIBB rate of 2.5 % for its group 23 until two months from today; the income-tax concepts
// of the monotributo vouchers and the class M and A invoices (101, 201, 301) are listed, so that a canje
// paying 1001's invoices computes its withholdings and any of them can be added by hand. After
// poblarRetencionesRecibo (the income-tax status, the agent flags and the implementation dates 12 and 32).
void poblarRetencionesCanje(db::Connection& c) {
    insertar(c, "UPDATE IEEMPRESA SET EMP_RETIVA3125 = 'S'", {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    insertar(c,
             "UPDATE MAESTROCUENTAS SET MAE_CODIGORETIVA3125 = 1, MAE_PORCRETIIBB4396ALT = 2.5, "
             "MAE_VENCERETIIBB4396ALT = ? WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = 1001",
             {db::Value(db::DateTime::fromSerial(hoy.toSerial() + 60).dateOnly()), db::Value(kUenCentral)});
    insertar(
        c,
        "INSERT INTO IEGANNORMALES (GNO_CONCEPTO, GNO_DENOMINACION, GNO_MINNOIMPONIB, GNO_TASAINSCRIPTO, "
        "GNO_TASANOINSCRIPTO, GNO_IMPSINRET) VALUES (101, 'Monotributistas', 0, 10, 10, 0), (201, "
        "'Comprobantes clase M', 1000, 6, 6, 0), (301, 'Facturas clase A con CAE observado', 1000, 3, 3, "
        "0)",
        {});
    const struct {
        std::int16_t codigo;
        db::DateTime desde;
    } implementaciones[] = {{12, db::DateTime::date(2006, 1, 1)}, {32, db::DateTime::date(2021, 1, 1)}};
    for (const auto& i : implementaciones)
        insertar(
            c,
            "INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) SELECT ?, ? WHERE NOT EXISTS "
            "(SELECT 1 FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = ?)",
            {db::Value(i.codigo), db::Value(i.desde), db::Value(i.codigo)});
}

}  // namespace demo
