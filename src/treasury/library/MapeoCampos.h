#pragma once
// The field mappings by which the database says how to build a text or a key from the columns of a
// source row, and the sum of a grid's number column. Each mapping row of IETCOMPROBTCODIGOMAE (per
// voucher code and context table), IETIPOSENTCMAE (per entity type and context table) and
// IETCOMPROBTCODIGODIV (per voucher code and context table) names one source column, its type, the
// piece of a text to take and the target type; the rows are taken in the order of their sequence
// column. Type codes: "BYT" byte, "INT" integer, "LNG" long, "TXT" text.
//
//   data::Recordset fila = ...;   // the source row, e.g. of IETERCEROSCOM
//   std::string clave = treasury::ComponerTextoCodComprobante(s, "CT", "FAC", "IETERCEROSCOM", fila);
//
// Nothing here shows a message; failures give the defaults said below.
#include "data/Recordset.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace ui {
class Grid;
}

namespace treasury {

// `ConvertirCampoOrigen`: one mapped field of the current row of `origen`. The piece is the column's
// value as text for the number types, or for "TXT" the characters from `comienzo` (0: the first) for
// `largo` (0: to the end), trimmed. Converted to the target: numbers round to the nearest whole
// number (0 for an empty or non-numeric piece), "TXT" keeps the piece. A `formato` gives the value
// formatted with it (the report masks: "000" ...); otherwise "TXT" with `comillas` not 0 gives the
// piece between single quotes. The empty text for another type code, a null source, a number out
// of the target's range and any other failure.
db::Value ConvertirCampoOrigen(const data::Recordset& origen, const std::string& campo,
                               const std::string& tipoOrigen, std::uint8_t comienzo, std::uint8_t largo,
                               const std::string& tipoDestino, const std::string& formato,
                               std::int32_t comillas);

// `ComponerTextoCodComprobante`: the pieces of the code's IETCOMPROBTCODIGOMAE rows joined by the
// code's separator (TCC_TCB_COM_SEPARADOR, "-" when null): row 1 starts the text, any later piece
// that is not empty follows a separator, so an empty first piece leaves the text starting with the
// separator. "" for a code without a row and when a mapping row cannot be read.
std::string ComponerTextoCodComprobante(data::Session& s, const std::string& tipo, const std::string& codigo,
                                        const std::string& tablaContexto, const data::Recordset& origen);

// `ObtenerCuentaTipoEntidad`: the account-master key of the source row, UEN from mapping row 1 and
// account from row 2 of IETIPOSENTCMAE. Both 0 first; a failure stops with what was set before it.
void ObtenerCuentaTipoEntidad(data::Session& s, std::int16_t tipoEntidad, const std::string& tablaContexto,
                              const data::Recordset& origen, std::int16_t& uen, std::int32_t& cuenta);

// `ObtenerValorDivCodComprobante`: the value the first IETCOMPROBTCODIGODIV row of the code takes from
// the source row, as text; "" without a row and on a failure.
std::string ObtenerValorDivCodComprobante(data::Session& s, const std::string& tipo,
                                          const std::string& codigo, const std::string& tablaContexto,
                                          const data::Recordset& origen);

// `SumarColumnaGrilla`: the sum of the numeric cells of rows 1 to the last row holding data of a
// column whose cells are of the number type; empty and non-numeric cells are skipped. 0 without a
// grid, for a column below 1, for a column of another cell type and on any failure.
db::Currency SumarColumnaGrilla(const ui::Grid* grilla, std::int32_t columna);

}  // namespace treasury
