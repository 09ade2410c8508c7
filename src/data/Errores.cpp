/*
 * Turns exceptions into the number and the words that the error boxes show. The number comes from
 * NumeroErrorADO or NumeroErrorRDO, the words from PalabrasDe, which parts the program's own text
 * from the engine's. ErrorDe joins both in an exception to raise again, and MostrarErrorRDO shows
 * them.
 */
#include "data/Errores.h"

#include "data/Bloqueos.h"
#include "data/Session.h"
#include "platform/db/Error.h"
#include "platform/db/TextTooLong.h"
#include "platform/db/Value.h"

#include <system_error>

namespace data {

std::int32_t NumeroErrorADO(const std::exception& e) {
    // Tested first, so an error already numbered keeps its number however often it is raised
    // again.
    if (auto* propio = dynamic_cast<const config::ErrorEjecucion*>(&e)) return propio->numero();
    if (auto* bd = dynamic_cast<const db::Error*>(&e)) {
        switch (bd->kind()) {
            case db::ErrorKind::UniqueViolation:
                return kErrorIntegridad;
            case db::ErrorKind::Busy:
                return kErrorTiempoAgotado;
            case db::ErrorKind::NotFound:
                return kErrorNoExiste;
            case db::ErrorKind::BadArgument:
                return kErrorParametros;
            case db::ErrorKind::Connection:
                return kErrorConexion;
            case db::ErrorKind::General:
                return kErrorComando;
        }
        // Reached by a kind outside the cases above.
        return kErrorComando;
    }
    if (dynamic_cast<const db::ConversionError*>(&e)) return config::kErrorTiposNoCoinciden;
    return kErrorComando;
}

std::int32_t NumeroErrorRDO(const std::exception& e) {
    if (dynamic_cast<const db::Error*>(&e)) return kErrorRdo;
    return NumeroErrorADO(e);
}

config::ErrorEjecucion ErrorDe(const std::exception& e, std::int32_t numero) {
    PalabrasError p = PalabrasDe(e);
    return config::ErrorEjecucion(numero, p.propias, p.delMotor);
}

std::string PalabrasError::tras(const std::string& separador) const {
    // With the separator " - " and own words "X" the result is " - X"; with engine words alone it
    // is empty, so the box has no dangling separator. With neither, the separator alone comes
    // back.
    return propias.empty() && !delMotor.empty() ? std::string() : separador + propias;
}

// The order of the tests matters: the general db::Error test comes last, since it would send the
// words of a more specific error to the detail.
PalabrasError PalabrasDe(const std::exception& e) {
    if (auto* propio = dynamic_cast<const config::ErrorEjecucion*>(&e))
        return {propio->descripcion(), propio->detalle()};
    // A record another station holds: who, and that nothing was saved.
    if (auto* tomado = dynamic_cast<const db::LockTimeout*>(&e))
        return {TextoRegistroTomado(*tomado), e.what()};
    // A row already there under the same key: which table, and that nothing was saved.
    if (auto* repetida = dynamic_cast<const db::DuplicateKey*>(&e))
        return {TextoClaveRepetida(repetida->table()), e.what()};
    // A damaged file, a text the database refuses (or one wider than its column), a procedure's worded
    // refusal and a value refused for its field are told to the user in Spanish.
    if (dynamic_cast<const db::CorruptDatabase*>(&e) || dynamic_cast<const db::InvalidText*>(&e) ||
        dynamic_cast<const db::TextTooLong*>(&e) || dynamic_cast<const db::IntegerOutOfRange*>(&e) ||
        dynamic_cast<const db::ProcedureRefusal*>(&e) || dynamic_cast<const db::ValueRefused*>(&e))
        return {e.what(), ""};
    if (dynamic_cast<const db::Error*>(&e) || dynamic_cast<const db::ConversionError*>(&e) ||
        dynamic_cast<const std::system_error*>(&e))
        return {"", e.what()};
    // An exception of another type counts as the program's own words.
    return {e.what(), ""};
}

std::string TextoClaveRepetida(std::string_view tabla) {
    std::string t = "Ya existe un registro grabado con la misma identificación";
    if (!tabla.empty()) t += " en la tabla " + std::string(tabla);
    return t + ".\r\nNo se grabó nada.";
}

std::string ConNadaGrabado(std::string texto) {
    // The sentence is searched for as written, so the text from TextoClaveRepetida comes back
    // unchanged.
    if (texto.find("No se grabó nada.") == std::string::npos) texto += "\r\nNo se grabó nada.";
    return texto;
}

void MostrarErrorRDO(Session& s, const std::exception& e, std::string_view prefijo) {
    // A true answer means the user has been told, and a second box would repeat it.
    if (AvisarRegistroTomado(s.host, e)) return;
    PalabrasError p = PalabrasDe(e);
    s.host.msgBox(std::string(prefijo) + std::to_string(NumeroErrorRDO(e)) + p.tras("\r\n"),
                  ui::msg::Critical, "Mensaje de Error", p.delMotor);
}

}  // namespace data
