// What the scale closing and its weighing sheets need: the weighing operation types of the entries and
// the exits, and own weighings of the central plant that have no sheet yet (two entries and one exit),
// so that the closing gives entries sheet 1 and exits sheet 1.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <tuple>

namespace demo {

void poblarPlanillasPesadas(db::Connection& c) {
    const db::Value uen(kUenCentral);
    for (const auto& [operacion, codigo, descripcion, tipo] :
         {std::tuple{"E", 1, "Compra de Cereal", "A"}, std::tuple{"E", 2, "Depósito de Productor", "S"},
          std::tuple{"E", 3, "Ajuste Manual de Entrada", "M"}, std::tuple{"S", 1, "Venta de Cereal", "A"},
          std::tuple{"S", 2, "Retiro de Productor", "S"}})
        insertar(
            c,
            "INSERT INTO TIPOOPERACIONPESADAS (TOP_OPERACION, TOP_CODIGO, TOP_DESCRIPCION, TOP_TIPO, "
            "TOP_ACEPTAPRODUCTOR, TOP_ACEPTACONTRATO, TOP_AFECTAC14, TOP_AFECTAKILOSPRODUCTOR, TOP_ESTADO) "
            "VALUES (?, ?, ?, ?, 'S', 'S', 'S', 'S', 'H')",
            {db::Value(operacion), db::Value(codigo), db::Value(descripcion), db::Value(tipo)});
    for (const auto& [operacion, numero, tipoOperacion, chapa, bruto, tara] :
         {std::tuple{"E", 501, 2, "AB123CD", 43500, 15100}, std::tuple{"E", 502, 1, "AC456EF", 41200, 14800},
          std::tuple{"S", 601, 1, "AD789GH", 44000, 15300}})
        insertar(
            c,
            "INSERT INTO PESADAS (PES_TIPOPESADA, PES_OPERACION, PES_UENPESADA, PES_PESADA, "
            "PES_TIPOOPERACION, "
            "PES_FECHA, PES_CARGA, PES_CAMPANIA, PES_CHAPA, PES_UENPLANTA, PES_PLANTA, PES_UENPRODUCTOR, "
            "PES_CODIGOPRODUCTOR, PES_BRUTO, PES_TARA, PES_NETO, PES_ESTADO) VALUES ('P', ?, ?, ?, ?, ?, 1, "
            "2024, ?, ?, 1, ?, 1001, ?, ?, ?, 'C')",
            {db::Value(operacion), uen, db::Value(numero), db::Value(tipoOperacion),
             db::Value(db::DateTime(2024, 5, 10, 9, 30, 0)), db::Value(chapa), uen, uen, db::Value(bruto),
             db::Value(tara), db::Value(bruto - tara)});
}

}  // namespace demo
