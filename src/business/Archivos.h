#pragma once
// File-name helpers on paths written with "\" as the program writes them, and the folder of the
// tax-roll files.
//
// The original mapped the roll files' network share to a drive letter with a user and password
// before reading a roll. Here the share is mounted by the system (fstab, autofs) and Sistema.ini
// names where: section UNIDADBASEDATOS, key `Carpeta` = the local folder of the roll files
// (`Servidor` is kept for the screens that show it). No credentials are read or handled by the
// program.
#include "platform/db/Connection.h"

#include <optional>
#include <string>
#include <string_view>

namespace data {
struct Session;
}
namespace os {
class ProfileFile;
}

namespace business {

// The path up to and including its last "\"; "" when it has none.
std::string ObtenerCarpetaArchivo(std::string_view ruta);
// The path after its last "\"; "" when it has none (a bare file name too).
std::string ObtenerNombreArchivo(std::string_view ruta);

// `GuardarArchivoEnCampo`: stores the whole file (a path as the program writes it) in a binary
// column of one row, on the save in progress (`GLO_ConexionTransaccion`); an empty path stores
// Null. The row is the one of `tabla` that `donde` (a condition with "?" markers) and its values
// select. Any failure (no such file, no such row, a database error) shows "<number>  <text>" with
// the warning icon and the application's title and gives False: the caller then rolls back.
bool GuardarArchivoEnCampo(data::Session& s, std::string_view tabla, std::string_view columna,
                           std::string_view donde, const db::Params& valores, std::string_view ruta);

// The bytes a binary column holds in the row selected as above; nullopt for Null or no row.
std::optional<std::string> LeerArchivoDeCampo(db::Connection& conexion, std::string_view tabla,
                                              std::string_view columna, std::string_view donde,
                                              const db::Params& valores);

// `GLO_ServidorUnidad` and `GLO_CarpetaUnidad`.
struct UnidadBaseDatos {
    std::string GLO_ServidorUnidad;
    std::string GLO_CarpetaUnidad;
};

// Reads section UNIDADBASEDATOS into `unidad`. False when `Carpeta` is empty (the callers then use
// their own path); True otherwise, whether or not the folder can be read now (the caller finds out
// when it opens the roll file).
bool ConectarUnidadBaseDatos(const os::ProfileFile& sistemaIni, UnidadBaseDatos& unidad);

// Where the callers read the roll files from: the configured folder as a local path, ending in "/".
std::string CarpetaArchivosUnidad(const UnidadBaseDatos& unidad);

}  // namespace business
