#pragma once
// The numbers of the gateway's run-time errors (config::ErrorEjecucion). Database failures get
// the numbers the program's boxes have always shown (the provider's HRESULTs on the ADO path,
// 40002 on the RDO path), so that an error in a box reads as it did to the support desk.
#include "data/config/ErrorEjecucion.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace data {

struct Session;

// Provider errors of the ADO path (signed 32-bit HRESULTs).
inline constexpr std::int32_t kErrorComando = static_cast<std::int32_t>(0x80040E14u);  // error in the command
inline constexpr std::int32_t kErrorIntegridad =
    static_cast<std::int32_t>(0x80040E2Fu);  // duplicate key, constraint
inline constexpr std::int32_t kErrorTiempoAgotado = static_cast<std::int32_t>(0x80040E31u);  // time-out, busy
inline constexpr std::int32_t kErrorNoExiste =
    static_cast<std::int32_t>(0x80040E37u);  // no such table/procedure
inline constexpr std::int32_t kErrorParametros = static_cast<std::int32_t>(0x80040E10u);  // wrong arguments
inline constexpr std::int32_t kErrorConexion = static_cast<std::int32_t>(0x80004005u);    // cannot connect
// The RDO driver reports every server error under one number.
inline constexpr std::int32_t kErrorRdo = 40002;

// The number an exception is reported with on the ADO path (a config::ErrorEjecucion keeps its own).
std::int32_t NumeroErrorADO(const std::exception& e);
// The same on the RDO path: database errors are 40002, the others as on the ADO path.
std::int32_t NumeroErrorRDO(const std::exception& e);
// The error raised again to a caller with the same number and description (an engine's words
// travel as its detail).
config::ErrorEjecucion ErrorDe(const std::exception& e, std::int32_t numero);

// The words of an error as a box shows them: the program's own (Spanish) in the box's text, those
// of a database engine or of the system (English, technical) as the box's detail, so that the text
// says in Spanish what failed and the engine's text is there for the support desk.
struct PalabrasError {
    std::string propias;
    std::string delMotor;
    // What follows what failed in the box's text: `separador` and the program's own words; nothing
    // when the words are all the engine's.
    std::string tras(const std::string& separador) const;
};
PalabrasError PalabrasDe(const std::exception& e);
// The program's words for a row already stored under the key a write gave (db::DuplicateKey): the
// table, and that nothing was saved.
std::string TextoClaveRepetida(std::string_view tabla);
// A refusal's words as a box ends them: the text, and "No se grabó nada." on a line of its own when the
// text does not say it.
std::string ConNadaGrabado(std::string texto);
// The error box of the routines that read on the read connection: `prefijo`, the RDO number, a line
// break (CR LF) and the description, with the critical-error icon and the title "Mensaje de Error". A
// record another station holds is told as every save's refusal instead (AvisarRegistroTomado).
void MostrarErrorRDO(Session& s, const std::exception& e, std::string_view prefijo = "Numero: ");

}  // namespace data
