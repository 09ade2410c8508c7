/*
 * Words the database errors that are shown to the user, in Spanish, and hands each text to the
 * Error base with its kind. Two helpers build the messages for a value that does not fit its
 * column, adapting to whether the table and column are known. The constructors keep those names
 * and the limit as well, so callers need not parse the text.
 */
#include "platform/db/Error.h"

#include "platform/db/TextTooLong.h"

namespace db {

namespace {

const char* kQueHacer = "Restaure la última copia de seguridad o consulte con el Administrador del Sistema.";

}  // namespace

CorruptDatabase CorruptDatabase::damaged(const std::string& file, const std::string& problem,
                                         int engineCode) {
    std::string message = "La base de datos " + file + " está dañada y no se puede usar con seguridad.\r" +
                          "No se grabará nada más en ella hasta que se reinicie el programa. " + kQueHacer;
    // The engine's own words go last, in parentheses, and are left out when there are none.
    if (!problem.empty()) message += "\r(" + problem + ")";
    return CorruptDatabase(file, message, engineCode);
}

CorruptDatabase CorruptDatabase::empty(const std::string& file) {
    return CorruptDatabase(file,
                           "El archivo de base de datos " + file +
                               " está vacío (0 bytes): sus datos se han perdido y no se crea una base "
                               "nueva en su lugar.\r" +
                               kQueHacer,
                           0);
}

// The message gives the marker's position as received, without adding 1, and does not repeat the
// refused text.
InvalidText::InvalidText(std::size_t position, bool nul)
    : Error(ErrorKind::BadArgument, "Texto no admitido por la base de datos: el valor " +
                                        std::to_string(position) +
                                        (nul ? " contiene un carácter nulo (código 0)."
                                             : " tiene caracteres mal codificados (no es UTF-8 válido).")) {}

namespace {
std::string mensajeTextoLargo(const std::string& tabla, const std::string& columna, int ancho) {
    const std::string hasta = "admite hasta " + std::to_string(ancho) + " caracteres";
    // The column can be unknown, as when PostgreSQL refuses a text and several values could be the
    // cause; the message then names the table if it has one. With the column known, CLIENTES,
    // NOMBRE and 60 give "El dato NOMBRE (tabla CLIENTES) admite hasta 60 caracteres: ...".
    if (columna.empty())
        return "Un texto es más largo de lo que admite su columna" +
               (tabla.empty() ? "" : " en la tabla " + tabla) + " (" + hasta + "): no se grabó.";
    return "El dato " + columna + " (tabla " + tabla + ") " + hasta +
           ": el texto es más largo y no se grabó.";
}
std::string mensajeFueraDeRango(const std::string& tabla, const std::string& columna, std::int64_t limite) {
    const std::string hasta = "(hasta " + std::to_string(limite) + ")";
    // Only the upper limit is shown: with no column, table T and 32767 the text is "Un número no
    // cabe en su columna en la tabla T (hasta 32767): no se grabó."
    if (columna.empty())
        return "Un número no cabe en su columna" + (tabla.empty() ? "" : " en la tabla " + tabla) + " " +
               hasta + ": no se grabó.";
    return "Valor inválido en " + columna + (tabla.empty() ? "" : " (tabla " + tabla + ")") +
           ": no cabe en la columna " + hasta + ".";
}
}  // namespace

// The base is initialised before the members, so the message reads table and column before they
// are moved from; the same order holds in TextTooLong.
IntegerOutOfRange::IntegerOutOfRange(std::string table, std::string column, std::int64_t limit)
    : Error(ErrorKind::BadArgument, mensajeFueraDeRango(table, column, limit)),
      table_(std::move(table)),
      column_(std::move(column)),
      limit_(limit) {}

TextTooLong::TextTooLong(std::string table, std::string column, int width)
    : Error(ErrorKind::BadArgument, mensajeTextoLargo(table, column, width)),
      table_(std::move(table)),
      column_(std::move(column)),
      width_(width) {}

}  // namespace db
