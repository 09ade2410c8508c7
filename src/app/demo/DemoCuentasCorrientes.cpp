// The demo's current accounts: the movements its statements show.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The opening-balance voucher "SA" (the statement's opening rows read it), the self-adhesive labels'
// voucher "QQ" (its report prints the mailing labels), the grouping's current-account code, and a few
// movements of the last months in pesos and in dollars, some due and some still to fall due, so that
// the statements have something to show.
void poblarMovimientos(db::Connection& c) {
    comprobanteSistema(c, "SA", "Saldo de Apertura", "N", "SALAP", 9, "SA", 100);
    // The loader of a voucher code refuses one without a movement class.
    comprobanteSistema(c, "QQ", "Etiquetas de Mailing", "S", "", 99, "EtiquetasMailing.rpt", 0);
    insertar(c, "UPDATE AGRUPACIONES SET AGP_CODIGOCTACTE = 100 WHERE AGP_CODIGO = 1", {});
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    auto dia = [&](int dias) {
        return db::Value(db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly());
    };
    struct Movimiento {
        std::int32_t cuenta;
        const char* tipo;
        const char* codigo;
        std::int32_t numero;
        int emitido, vence;  // days from today
        std::int16_t cuota;
        const char* afectacion;
        std::int16_t moneda;
        const char* importeMoneda;
        const char* importeLocal;
        const char* detalle;
    };
    for (const Movimiento& m : {
             Movimiento{1001, "FC", "FAC", 120, -75, -45, 1, "D", 1, "1250000.00", "1250000.00",
                        "Secado y zarandeo"},
             Movimiento{1001, "RC", "REC", 310, -40, -40, 1, "H", 1, "800000.00", "800000.00", "Cobranza"},
             Movimiento{1001, "FC", "FAC", 131, -20, 10, 1, "D", 1, "430500.50", "430500.50", "Almacenaje"},
             Movimiento{1002, "FC", "FAC", 125, -60, -30, 1, "D", 2, "5000.00", "5360000.00",
                        "Venta de semilla"},
             Movimiento{1002, "FC", "FAC", 125, -60, 30, 2, "D", 2, "5000.00", "5360000.00",
                        "Venta de semilla"},
             Movimiento{1002, "RC", "REC", 318, -25, -25, 1, "H", 2, "2500.00", "2680000.00",
                        "Cobranza en dólares"},
             Movimiento{1002, "FC", "FAC", 140, -10, 20, 1, "D", 1, "98000.00", "98000.00", "Flete corto"},
         })
        insertar(
            c,
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
            "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
            "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
            "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, ?, ?, ?, 'A', 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, "
            "100, 0, 0, 'A', ?)",
            {db::Value(kUenCentral), db::Value(m.cuenta), db::Value(m.tipo), db::Value(m.codigo),
             db::Value(m.numero), dia(m.emitido), db::Value(m.cuota), dia(m.vence), db::Value(m.afectacion),
             db::Value(m.moneda), db::Value(*db::Currency::parse(m.moneda == 2 ? "1072.0000" : "1.0000")),
             db::Value(*db::Currency::parse(m.importeMoneda)),
             db::Value(*db::Currency::parse(m.importeLocal)), db::Value(m.detalle), db::Value(kUenCentral)});
    // Payments applied, so that the analytic query of account 1002 shows paid parts: the dollar
    // receipt pays half of the seed sale's first instalment and the peso freight is paid in part. The
    // receipt's payment names its carátula (1-1 of the central UEN) and imputation, as a saved receipt
    // writes it, so that the receipt's deletion finds what it reverses.
    struct Pago {
        std::int32_t numero;
        std::int16_t cuota;
        int dias;
        const char* importeMoneda;
        const char* importeLocal;
        std::int16_t sucursal;
        std::int32_t caratula;
    };
    for (const Pago& p : {Pago{125, 1, -25, "2500.00", "2680000.00", kUenCentral, 1},
                          Pago{140, 1, -5, "48000.00", "48000.00", 0, 0}}) {
        const db::Value moneda(*db::Currency::parse(p.importeMoneda));
        insertar(c,
                 "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
                 "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, "
                 "PAG_NUMEROCBANTE, PAG_FECHACBANTE, PAG_CUOTA, PAG_NROPAGO, PAG_FECHAPAGO, PAG_MONEDA, "
                 "PAG_CAMBIO, PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, "
                 "PAG_NROIMPUTACION, TRA_OPERACION, TRA_SUCURSAL) SELECT DEU_TIPOENTIDAD, DEU_CODIGOUEN, "
                 "DEU_CODIGOMAE, DEU_CODIGOCTACTE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, "
                 "DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_CUOTA, 1, ?, DEU_MONEDA, "
                 "DEU_CAMBIO, ?, ?, ?, ?, 1, 'A', ? FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
                 "DEU_NUMEROCBANTE = ? AND DEU_CUOTA = ?",
                 {dia(p.dias), moneda, db::Value(*db::Currency::parse(p.importeLocal)), db::Value(p.sucursal),
                  db::Value(p.caratula), db::Value(kUenCentral), db::Value(p.numero), db::Value(p.cuota)});
        insertar(
            c,
            "UPDATE IECTASCTES SET DEU_IMPORTEPAGADO = ? WHERE DEU_CODIGOMAE = 1002 AND DEU_NUMEROCBANTE = ? "
            "AND DEU_CUOTA = ?",
            {moneda, db::Value(p.numero), db::Value(p.cuota)});
    }
}

}  // namespace demo
