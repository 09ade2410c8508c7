#include "app/CausaInicio.h"

#include "platform/db/Error.h"
#include "platform/db/SqliteIntegrity.h"

#include <cerrno>
#include <fstream>

namespace app {

namespace {

// SQLite's primary result codes of a damaged file and of a file that is no database.
constexpr int kSqliteCorrupta = 11, kSqliteNoEsBase = 26;

// An engine's text on one line (libpq ends its messages with line breaks): the cause is one line
// of the box and of the log.
std::string unaLinea(std::string_view texto) {
    std::string linea;
    for (char c : texto) {
        const bool blanco = c == '\n' || c == '\r' || c == '\t' || c == ' ';
        if (!blanco)
            linea += c;
        else if (!linea.empty() && linea.back() != ' ')
            linea += ' ';
    }
    if (!linea.empty() && linea.back() == ' ') linea.pop_back();
    return linea;
}

}  // namespace

std::string CausaDe(const std::exception& e) {
    if (auto* inicio = dynamic_cast<const ErrorInicio*>(&e)) return inicio->causa();
    return {};
}

std::string Causa(std::string_view que, const std::filesystem::path& archivo, std::string_view problema) {
    return std::string(que) + " " + archivo.string() + ": " + std::string(problema) + ".";
}

std::string Motivo(const std::error_code& error) {
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (error.value()) {
            case ENOENT:
                return "no existe";
            case EACCES:
            case EPERM:
                return "permiso denegado";
            case EISDIR:
                return "es una carpeta, no un archivo";
            case ENOTDIR:
                return "una parte de la ruta no es una carpeta";
            case EROFS:
                return "el disco es de solo lectura";
            case ENOSPC:
                return "no queda espacio en el disco";
            case EIO:
                return "error de lectura o escritura del disco";
            case ENAMETOOLONG:
            case ELOOP:
                return "la ruta no es válida";
            default:
                break;
        }
    }
    return "error del sistema " + std::to_string(error.value()) + " (" + error.message() + ")";
}

namespace {

// A path that names no readable file: missing, or a folder.
std::string ProblemaRuta(const std::filesystem::path& archivo) {
    std::error_code ec;
    std::filesystem::file_status estado = std::filesystem::status(archivo, ec);
    if (ec || !std::filesystem::exists(estado))
        return Motivo(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory));
    if (std::filesystem::is_directory(estado)) return Motivo(std::make_error_code(std::errc::is_a_directory));
    return {};
}

}  // namespace

std::string ProblemaLectura(const std::filesystem::path& archivo) {
    if (std::string problema = ProblemaRuta(archivo); !problema.empty()) return problema;
    std::ifstream in(archivo, std::ios::binary);
    if (!in) return Motivo(std::error_code(errno ? errno : EACCES, std::generic_category()));
    return {};
}

std::string ProblemaBaseSqlite(const std::filesystem::path& archivo) {
    if (std::string problema = ProblemaRuta(archivo); !problema.empty()) return problema;
    // Read through the database layer: another connection of this program may hold the file, and
    // opening and closing it behind SQLite would drop that connection's locks.
    static constexpr std::string_view kCabecera("SQLite format 3\0", 16);
    std::string cabecera;
    int sistema = 0;
    try {
        cabecera = db::readDatabaseStart(archivo, kCabecera.size(), &sistema);
    } catch (const db::Error&) {
        return Motivo(std::error_code(sistema ? sistema : EACCES, std::generic_category()));
    }
    if (cabecera.empty()) return "está vacía (0 bytes)";
    if (cabecera != kCabecera) return "no es una base de datos (archivo dañado o de otro tipo)";
    return {};
}

std::string ProblemaBase(const std::filesystem::path& archivo, const std::exception& error) {
    if (std::string problema = ProblemaBaseSqlite(archivo); !problema.empty()) return problema;
    if (auto* bd = dynamic_cast<const db::Error*>(&error)) {
        const int primario = bd->engineCode() & 0xff;
        if (primario == kSqliteCorrupta) return "está dañada (" + unaLinea(error.what()) + ")";
        if (primario == kSqliteNoEsBase) return "no es una base de datos (archivo dañado o de otro tipo)";
    }
    return "no se puede leer (" + unaLinea(error.what()) + ")";
}

std::string ProblemaConexion(const std::exception& error) {
    return "no se puede conectar (" + unaLinea(error.what()) + ")";
}

}  // namespace app
