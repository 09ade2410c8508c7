#pragma once
// Typed report values: the parameters of a report request and the values of a listing call text.
//
//   AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "2", 5);     // position 1 starts anew
//   AgregarParametroReporte(r.GLO_ParametrosReporte, 2, "3", 1234);
//   ArmarExecReporte("List_Caratula", r.GLO_ParametrosReporte);     // "Exec List_Caratula '5', '1234'"
#include "platform/db/Value.h"
#include "platform/print/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

// One typed value. Type codes: "1" text, "2" 16-bit integer, "3" 32-bit integer, "4" currency,
// "5" byte.
struct CLS_CampoVB {
    std::string NombreCampo;
    std::string TipoDato;
    std::int16_t Longitud = 0;
    double Precision = 0;
    db::Value valor;
};

using ColeccionCampos = std::vector<CLS_CampoVB>;

// The value converted by its type code; nullopt for a code outside the list. Throws
// db::ConversionError when the value does not fit the type.
std::optional<db::Value> ConvertirCampo(const CLS_CampoVB& campo);

// The value as a report parameter: an unknown type code gives the text "0".
print::Value ValorParametroReporte(const CLS_CampoVB& campo);

// Position 1 empties the collection first; then a new value is appended.
void AgregarParametroReporte(ColeccionCampos& coleccion, std::int32_t posicion, std::string tipoDato,
                             db::Value valor);

// With a key, removes the item of that field name; with an empty key, empties the collection.
void VaciarColeccion(ColeccionCampos& coleccion, std::string_view clave = {});

// "Exec " + name + the values as quoted literals (inner quotes doubled), separated by ", ".
// An empty name gives an empty text; an unknown type code an empty literal.
std::string ArmarExecReporte(std::string_view nombreProcedimiento, const ColeccionCampos& coleccion);

// A database value as the report engine sees it.
print::Value ValorImpresion(const db::Value& valor);

}  // namespace reports
