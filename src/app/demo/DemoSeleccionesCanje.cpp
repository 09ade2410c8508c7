// What a new canje's choosers find on the demo: open instalments of account 1-1001 in pesos and in
// dollars for "Cta. Cte.", and a sundry payee's open bill for "Selección de Movimientos".
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// Account 1-1001's freight bill FC A 1-1861 (US$ 2,000 at 1,072) and its conditioning bill FC A 1-1862
// in two instalments of 150,000 pesos; the workshop "Taller Los Pinos", a sundry payee, with its bill
// C 3-560 of 18,500 pesos. After poblarMovimientos (the grouping's code 100).
void poblarSeleccionesCanje(db::Connection& c) {
    const db::DateTime hoy = db::DateTime::now().dateOnly();
    const auto dia = [&](int dias) { return db::DateTime::fromSerial(hoy.toSerial() + dias).dateOnly(); };
    struct Cuota {
        std::int32_t numero;
        std::int16_t cuota, moneda;
        int vence;
        const char *cambio, *importeMoneda, *importeLocal, *detalle;
    };
    for (const Cuota& q : {Cuota{1861, 1, 2, 20, "1072", "2000", "2144000", "Flete de exportación"},
                           Cuota{1862, 1, 1, 10, "1", "150000", "150000", "Acondicionamiento de soja"},
                           Cuota{1862, 2, 1, 40, "1", "150000", "150000", "Acondicionamiento de soja"}})
        insertar(
            c,
            "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
            "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
            "DEU_CUOTA, DEU_FECHADEUDA, DEU_AFECTACION, DEU_MONEDA, DEU_CAMBIO, DEU_IMPORTEMONEDA, "
            "DEU_IMPORTELOCAL, DEU_AGRUPACION, DEU_DETALLE, DEU_CODIGOCTACTE, DEU_SUCURSAL, DEU_CARATULA, "
            "TRA_OPERACION, TRA_SUCURSAL) VALUES (1, ?, 1001, 'FC', 'FAC', 'A', 1, ?, ?, ?, ?, 'D', ?, ?, ?, "
            "?, 1, ?, 100, 0, 0, 'A', ?)",
            {db::Value(kUenCentral), db::Value(q.numero), db::Value(dia(-12)), db::Value(q.cuota),
             db::Value(dia(q.vence)), db::Value(q.moneda), db::Value(*db::Currency::parse(q.cambio)),
             db::Value(*db::Currency::parse(q.importeMoneda)),
             db::Value(*db::Currency::parse(q.importeLocal)), db::Value(q.detalle), db::Value(kUenCentral)});
    comprobanteVarios(c, {3, 560, "Taller Los Pinos", "Belgrano 1450", "20285553331",
                          "Reparación de la tolva", 1, "1", "18500", dia(-9), dia(21)});
}

}  // namespace demo
