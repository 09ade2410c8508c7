// A supplier whose open invoices a payment on account can pay by age: three received invoices of
// different dates, the middle one in dollars, none chosen in "Cta. Cte.", so that a new payment order
// with "Antiguedad" ticked and an advance pays the oldest first and leaves the youngest open.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"
#include "platform/db/Rounding.h"

namespace demo {

namespace {

// A code below the accounts' numerator, as the other fixed accounts of the demo.
constexpr std::int32_t kProveedor = 960;

db::DateTime haceDias(int dias) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    return db::DateTime::fromSerial(hoy.toSerial() - dias).dateOnly();
}

}  // namespace

// The supplier 1-960 and its invoices CT FACPR A 8-301 (150,000 pesos, 60 days ago), 8-302 (400
// dollars at 1,000, 45 days ago) and 8-303 (90,000 pesos, 30 days ago), with their entries from
// poblarAsientosComprobantes.
void poblarAntiguedadOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(
        c,
        "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_DNICUIT, "
        "MAE_CODIGOIDENTIFICACION, MAE_SITUACIONIVA, MAE_CALLE, MAE_NUMERO, MAE_BLOQUE, MAE_PISO, "
        "MAE_DEPTO, MAE_CODIGOPOSTAL, MAE_PROVINCIA, MAE_CODIGOPERCIIBB3895, MAE_CODIGOPERCIVA3337, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 'Agroquímicos del Centro S.A.', '30714455660', 80, 0, "
        "'Av. Francia', 880, '', '', '', 2600, 21, 0, 0, 'A', ?)",
        {uen, db::Value(kProveedor), uen});
    insertar(
        c,
        "INSERT INTO AGRUPACIONESCUENTA (ACU_CODIGOUEN, ACU_CODIGOMAE, ACU_CODIGOAGP, ACU_DESHABILITADO, "
        "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, 1, 0, 'A', ?)",
        {uen, db::Value(kProveedor), uen});
    struct Factura {
        std::int32_t numero;
        int dias;
        std::int16_t moneda;
        const char *cambio, *importe, *detalle;
    };
    for (const Factura& f : {Factura{301, 60, 1, "1", "150000", "Herbicidas"},
                             Factura{302, 45, 2, "1000", "400", "Fungicidas importados"},
                             Factura{303, 30, 1, "1", "90000", "Fertilizantes"}}) {
        const db::Currency cambio = *db::Currency::parse(f.cambio), importe = *db::Currency::parse(f.importe);
        insertar(
            c,
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
            "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, "
            "DEU_FECHACBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_CLASEMOV, DEU_MONEDA, "
            "DEU_CAMBIO, "
            "DEU_IMPORTEMONEDA, DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_CANCELADA, DEU_AGRUPACION, "
            "DEU_DETALLE, DEU_SUCURSAL, DEU_CARATULA, TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, ?, 3, 'CT', "
            "'FACPR', 'A', 8, ?, ?, 1, ?, 'H', 1, ?, ?, ?, ?, 0, 0, 1, ?, ?, 0, 'A', ?)",
            {uen, db::Value(kProveedor), db::Value(f.numero), db::Value(haceDias(f.dias)),
             db::Value(haceDias(f.dias)), db::Value(f.moneda), db::Value(cambio), db::Value(importe),
             db::Value(db::multiplyHalfEven(importe, cambio)), db::Value(f.detalle), uen, uen});
    }
}

}  // namespace demo
