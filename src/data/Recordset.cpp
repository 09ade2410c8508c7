/*
 * Reads the current row in two ways: CampoRecordset raises a numbered error where CampoSiHay gives
 * null. Both check the set, then the row, then the column, before indexing.
 */
#include "data/Recordset.h"

#include "data/config/ErrorEjecucion.h"

#include <string>

namespace data {

const db::Value& CampoRecordset(const Recordset& rs, std::string_view columna) {
    if (!rs)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "Variable de objeto o bloque With no establecido");
    if (rs->eof() || rs->bof())
        throw config::ErrorEjecucion(
            config::kErrorBofEof,
            "BOF o EOF es True, o el registro actual se eliminó (" + std::string(columna) + ")");
    if (!rs->hasColumn(columna))
        throw config::ErrorEjecucion(config::kErrorElementoNoEncontrado,
                                     "No se encontró el elemento en la colección: " + std::string(columna));
    return (*rs)[columna];
}

bool TieneFila(const Recordset* rs) {
    // Two absences are told apart here: a null pointer and a variable holding no set.
    return rs && *rs && !(*rs)->eof() && !(*rs)->bof();
}

// Returns a copy, unlike CampoRecordset's reference.
db::Value CampoSiHay(const Recordset* rs, std::string_view columna) {
    if (!TieneFila(rs) || !(*rs)->hasColumn(columna)) return {};
    return (**rs)[columna];
}

}  // namespace data
