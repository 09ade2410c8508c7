#pragma once
// Where the provincial tax rolls live: in the company database, or, with behaviour option 137 of the
// installation at "1", in a database of their own, "Padrones", reached with the company connection's
// own engine and settings, only its database name changed (SQLite: a second file beside the company
// file; PostgreSQL: a second database on the same server). The account edit form reads it read-only,
// the roll imports write it. No connection text is ever built from a password typed at the login,
// and none that holds a password is shown or written anywhere.
#include "data/Session.h"
#include "platform/db/ConnectionString.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace business {

// The name the roll database has beside the company's.
inline constexpr const char* kBaseDatosPadrones = "Padrones";
// The behaviour option that puts the rolls in their own database ("1").
inline constexpr std::int32_t kOpcionPadronesSeparados = 137;

// True when option 137 of GLO_CodigoUEN is "1".
bool PadronesSeparados(data::Session& s);

// The connection data of the roll database `nombre`, from the company's: SQLite "path" becomes the
// file `nombre` beside the company file (with the company file's extension), "mode" ro unless it is
// opened for writing; PostgreSQL "dbname" becomes `nombre`. Every other setting stays as it is.
db::ConnectionString ConexionPadrones(const db::ConnectionString& empresa,
                                      std::string_view nombre = kBaseDatosPadrones, bool escritura = false);

// An error text with the connection's password, should a driver ever repeat it, masked.
std::string SinClave(std::string texto, const db::ConnectionString& cs);

}  // namespace business
