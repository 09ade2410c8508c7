// The demo's cereals.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// A few cereals of the catalogue, with their shrink moisture and the clients' drying tariffs.
void poblarCereales(db::Connection& c) {
    // Carries just the values that differ from cereal to cereal; what the rows share is set in the
    // statement below.
    struct Cereal {
        std::int16_t codigo;
        const char* nombre;
        // humedad is bound twice, as CER_HUMEDADINICIAL and CER_HUMEDADINFERIOR, so soybean's
        // moisture range runs from 13.5 to the fixed 25, at tariff 1.8.
        double humedad, manipuleo, coeficiente, secado;
    };
    // One INSERT runs per cereal; values bind by position, so their order must follow the eight
    // placeholders, skipping the literals between them.
    for (const Cereal& k : {Cereal{1, "Soja", 13.5, 0.25, 1.25, 1.8}, Cereal{2, "Maíz", 14.5, 0.25, 1.1, 2.1},
                            Cereal{3, "Trigo", 14.0, 0.1, 1.15, 1.6}})
        insertar(
            c,
            "INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION, CER_HUMEDADINICIAL, CER_MANIPULEO, "
            "CER_COEFICIENTE, CER_HUMEDADINFERIOR, CER_HUMEDADSUPERIOR, CER_TARIFASECADO, "
            "CER_MONEDATARIFAS, CER_CODIGOTIPOGRANO, CER_CODIGOVARIEDAD, TRA_OPERACION, TRA_SUCURSAL) "
            "VALUES (?, ?, ?, ?, ?, ?, 25, ?, 1, 0, 1, 'A', ?)",
            {db::Value(k.codigo), db::Value(k.nombre), db::Value(k.humedad), db::Value(k.manipuleo),
             db::Value(k.coeficiente), db::Value(k.humedad), db::Value(k.secado), db::Value(kUenCentral)});
}

}  // namespace demo
