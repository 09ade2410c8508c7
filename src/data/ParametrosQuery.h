#pragma once
// Putting values into the parameters of a prepared call (ElQuery) before the save runs it, and
// into the columns of an editable record set. Types are the ODBC codes the parameters carry.
#include "data/Session.h"
#include "data/rdoQuery.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {
class Form;
}

namespace data {

// The empty value of a parameter or column of ODBC type `tipoOdbc`: Null for a text, 0 for a number;
// nullopt for a type that keeps its value (a date).
std::optional<db::Value> ValorNuloParametro(int tipoOdbc);

// The empty value of a parameter's type: the database null for texts (1, 12), 0 for numbers
// (-6, 5, 4, 2, 3, 6, 7, 8); any other type is left unchanged. With a record set, the column
// `columna` of its current row instead (the query is then not used). Errors (no such parameter
// or column) are shown as "Numero: <n>" and the description with "Mensaje de Error"; the value is
// left as it was. The form is not used.
void AsignarValorNulo(Session& s, ui::Form* formulario, db::RecordSet* rs, std::string_view columna,
                      rdoQuery* query, std::int16_t indice);

// Puts `valor` into parameter `indice`; a missing or unusable value (Null, not a number for a
// numeric type, not a date for a timestamp, the empty text otherwise) becomes the type's empty
// value with `modoVacio` 1 (0, the empty date PAR_GEN_FECHASINI, the empty text), else the
// database null. Errors are raised to the caller (ErrorEjecucion with the same number).
void AsignarParametroRDO(Session& s, rdoQuery& query, std::int16_t indice, const db::Value& valor,
                         std::uint8_t modoVacio);

// 1 for true, 0 otherwise.
std::uint8_t BooleanoAByte(bool valor);

}  // namespace data
