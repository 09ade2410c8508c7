/*
 * Moves whole files between disk and binary columns, and splits Windows paths. Bytes are read from
 * disk, turned into hex text, bound as a parameter and decoded by the engine; reading goes the
 * opposite way. Writing uses the session's open transaction and reports failures in a message box,
 * while reading uses the connection it is given and lets exceptions pass. The last functions take
 * the file unit's server and folder from the ini settings.
 */
#include "business/Archivos.h"

#include "data/Errores.h"
#include "data/Session.h"
#include "data/config/SistemaIni.h"
#include "platform/os/Files.h"
#include "platform/os/ProfileFile.h"

#include <algorithm>
#include <cctype>

namespace business {

// Keeps the final backslash, so a file name can be appended directly: "C:\datos\a.txt" gives
// "C:\datos\". Only the backslash separates; a path without one gives an empty string.
std::string ObtenerCarpetaArchivo(std::string_view ruta) {
    auto barra = ruta.rfind('\\');
    return barra == std::string_view::npos ? std::string() : std::string(ruta.substr(0, barra + 1));
}

// A bare name such as "a.txt" has no backslash and gives an empty string, not the name itself.
std::string ObtenerNombreArchivo(std::string_view ruta) {
    auto barra = ruta.rfind('\\');
    return barra == std::string_view::npos ? std::string() : std::string(ruta.substr(barra + 1));
}

namespace {

// ADO's numbers for a file the stream cannot open and for a missing current record.
constexpr std::int32_t kErrorAbrirArchivo = 3002;
constexpr std::int32_t kErrorSinRegistro = 3021;

// Table and column names come from the program, never from the user; anything but a plain name is
// refused so that no text can reach the SQL unbound.
std::string nombreSql(std::string_view nombre) {
    // An empty name is refused too, and so is a qualified one such as "a.b", because the dot is
    // not accepted.
    bool valido = !nombre.empty() && std::all_of(nombre.begin(), nombre.end(),
                                                 [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!valido)
        throw config::ErrorEjecucion(data::kErrorParametros,
                                     "Nombre de tabla o columna inválido: " + std::string(nombre));
    return std::string(nombre);
}

std::string aHex(std::string_view bytes) {
    static constexpr char kDigitos[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Reading as unsigned char keeps the shift within 0 to 15; a negative char would index outside
    // the digits. Byte 0xE9 gives 14 and 9, hence "e9".
    for (unsigned char c : bytes) {
        hex += kDigitos[c >> 4];
        hex += kDigitos[c & 0x0F];
    }
    return hex;
}

// Accepts both letter cases, since encode writes lower case and hex() upper case. "E9" becomes 14
// * 16 + 9 = 233. An odd last digit is dropped, and characters are not checked, so the input must
// be real hex.
std::string deHex(std::string_view hex) {
    auto valor = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
    };
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(valor(hex[i]) * 16 + valor(hex[i + 1]));
    return bytes;
}

// How the bytes reach a binary column: values travel as text, which holds neither a NUL nor malformed
// UTF-8 on either engine, so they go as hex and the engine decodes them.
std::string expresionBinaria(const db::Connection& conexion) {
    return conexion.engine() == db::Engine::PostgreSQL ? "decode(?, 'hex')" : "unhex(?)";
}

// donde enters the statement as written, so its values must be question marks matched in order by
// valores. An update that touches no row raises an error instead of passing silently.
void guardarBytes(db::Connection& conexion, std::string_view tabla, std::string_view columna,
                  std::string_view donde, const db::Params& valores,
                  const std::optional<std::string>& bytes) {
    std::string sql = "UPDATE " + nombreSql(tabla) + " SET " + nombreSql(columna) + " = ";
    db::Params params;
    if (!bytes) {
        sql += "NULL";
    } else {
        sql += expresionBinaria(conexion);
        params.push_back(db::Value(aHex(*bytes)));
    }
    sql += " WHERE " + std::string(donde);
    // Parameters follow the order of the marks in the text: the bytes first, then the WHERE
    // values. With NULL there is no mark in SET, so only valores is bound.
    params.insert(params.end(), valores.begin(), valores.end());
    if (conexion.execute(sql, params) == 0)
        throw config::ErrorEjecucion(kErrorSinRegistro, "No existe el registro donde guardar el archivo");
}

}  // namespace

// Needs a transaction already open and neither commits nor rolls back, so on false the caller has
// to end it. An empty ruta stores NULL, while an empty file stores zero bytes.
bool GuardarArchivoEnCampo(data::Session& s, std::string_view tabla, std::string_view columna,
                           std::string_view donde, const db::Params& valores, std::string_view ruta) {
    try {
        if (!s.GLO_ConexionTransaccion)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "No hay una grabación en curso");
        std::optional<std::string> bytes;
        if (!ruta.empty()) {
            std::error_code error;
            std::string archivo = os::localPath(ruta);
            // The file is read before any SQL runs, so one that cannot be opened leaves the row
            // untouched.
            bytes = os::readFileBytes(archivo, error);
            if (!bytes)
                throw config::ErrorEjecucion(
                    kErrorAbrirArchivo, "No se puede abrir el archivo " + archivo + ": " + error.message());
        }
        guardarBytes(*s.GLO_ConexionTransaccion, tabla, columna, donde, valores, bytes);
        return true;
    } catch (const std::exception& e) {
        data::PalabrasError p = data::PalabrasDe(e);
        s.host.msgBox(std::to_string(data::NumeroErrorADO(e)) + p.tras("  "), ui::msg::Exclamation,
                      s.GLO_Subsistema, p.delMotor);
        return false;
    }
}

std::optional<std::string> LeerArchivoDeCampo(db::Connection& conexion, std::string_view tabla,
                                              std::string_view columna, std::string_view donde,
                                              const db::Params& valores) {
    std::string hex = conexion.engine() == db::Engine::PostgreSQL
                          ? "encode(" + nombreSql(columna) + ", 'hex')"
                          : "hex(" + nombreSql(columna) + ")";
    db::RecordSet rs =
        conexion.query("SELECT " + hex + " AS BYTES_HEX, " + nombreSql(columna) +
                           " IS NULL AS ES_NULO FROM " + nombreSql(tabla) + " WHERE " + std::string(donde),
                       valores);
    // The end test comes first because without a row there is no ES_NULO to read. A missing row
    // and a NULL column both give nullopt; a zero-length value gives an empty string.
    if (rs.eof() || rs["ES_NULO"].toBool()) return std::nullopt;
    return deHex(rs["BYTES_HEX"].toText());
}

// Fills both fields even when it returns false. Only the folder decides the result; an empty
// server name does not.
bool ConectarUnidadBaseDatos(const os::ProfileFile& sistemaIni, UnidadBaseDatos& unidad) {
    unidad.GLO_ServidorUnidad = config::LeerIni(sistemaIni, "UNIDADBASEDATOS", "Servidor");
    unidad.GLO_CarpetaUnidad = config::LeerIni(sistemaIni, "UNIDADBASEDATOS", "Carpeta");
    return !unidad.GLO_CarpetaUnidad.empty();
}

// Does not test for an empty folder, so check the result of ConectarUnidadBaseDatos first.
std::string CarpetaArchivosUnidad(const UnidadBaseDatos& unidad) {
    return os::localPath(unidad.GLO_CarpetaUnidad, "\\");
}

}  // namespace business
