#pragma once
// The rules every writer of chequebooks keeps (the chequebook form, the own cheques of the cheque
// dialog), written once: the cleaned cheque number, the overlap of two chequebooks of one bank, the
// check of the previous chequebook of a format before a new one takes its book, the values a format
// book is created with and how it is reset, and which chequebooks may not be deleted. Chequeras.h
// holds the readers of a chequebook and its numbering; this module the rules on top of them.
//
//   std::string choque = treasury::ConflictoChequera(c, 2, banco, "1040", "1040", "1100", nullptr);
//   // "Desde:1000-Hasta:1049" when a paper chequebook of the bank holds one of those numbers
//   std::optional<treasury::LibroFormato> libro = treasury::LeerLibroFormato(c, formato);
//   if (libro && treasury::ClaseLibroCoincide(*libro, claseCheque))
//       mensaje = treasury::VerificarChequeraAnterior(*libro, crlf);  // "" when used up
//
// The readers take the connection they run on: the read connection for the form's checks, the
// write connection inside the save, which checks again what it relies on (another station may have
// registered a chequebook or reset the book since the form read them). They raise what the read
// raises; the callers refuse on an error.
//
// A database may lack the format column BCQ_CAUT_FORMATO (TieneFormatoChequeras): then the two kinds
// of chequebook are not told apart and a chequebook's format is its bank account's.
#include "data/Session.h"
#include "database/procedures/ChequesPropios.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace treasury {

// The cleaned number of a cheque ("1.005" is 1005; a number with any other letter is none) and the
// own cheques of a bank account's range by it: database/procedures/ChequesPropios.h, shared with the
// usage listing.
using procedimientos::LeerChequesPropiosRango;
using procedimientos::NumeroChequeLimpio;

inline constexpr const char* kTablaChequeras = "IEBANCOSCHEQUERAS";

// A stored code or number (a format, a class, a count) as a whole number; 0 for Null or no number.
std::int32_t CodigoGuardado(const db::Value& v);

// Whether the database has the format column BCQ_CAUT_FORMATO (the catalogue asked on `c`).
bool TieneFormatoChequeras(db::Connection& c);

// The value classes that own chequebooks (2 and 10 of IECLASESVALORES, by code): "###" code, " - ",
// the abbreviation in capitals in 5, the code as item data; a selection of a code still listed kept.
// On the read connection; raises what the read raises.
void LlenarComboClaseValorChequera(data::Session& s, ui::ComboBox& combo);

// A chequebook's key: bank, first and last number as stored (text).
struct ClaveChequera {
    std::int16_t banco = 0;
    std::string desde, hasta;
    bool completa() const { return !desde.empty() && !hasta.empty(); }
};
// The record-lock key of a chequebook: the bank in ten digits, the first and the last number.
std::string ClaveBloqueoChequera(const ClaveChequera& clave);

// The first chequebook of the bank (any account) of the kind of `claseValor` (10 e-cheque, any other
// paper) that a number N of a chequebook being typed runs into: a chequebook holding N, or, when both
// `desde` and `hasta` are given, one whose first or last number lies inside them. `excluida` (an
// edit) leaves out the chequebooks whose first number is its first or whose last is its last. ""
// when none; else "Desde:<first>-Hasta:<last>". Numbers compare as numbers; a stored range that is
// not numeric is passed over. Raises what the read raises.
std::string ConflictoChequera(db::Connection& c, std::uint8_t claseValor, std::int16_t banco,
                              const std::string& numero, const std::string& desde, const std::string& hasta,
                              const ClaveChequera* excluida);

// The book of a format (IETCOMPROBSUC, type 'FC', branch = the format code): its class letter and its
// numbering (nullopt where a number is not set).
struct LibroFormato {
    std::int16_t formato = 0;
    std::string letra;
    std::optional<std::int64_t> proximo, ultimo, impreso;
};
std::optional<LibroFormato> LeerLibroFormato(db::Connection& c, std::int32_t formato);
// Whether the book is of the chequebook's class: letter "0" normal (0), "1" deferred (any other); a
// letter that is no number matches neither.
bool ClaseLibroCoincide(const LibroFormato& libro, std::uint8_t claseCheque);
// The check of the chequebook in use before a new one of its class takes the book: "" when its
// numbers are all given (the next above the last) and printed; else "La chequera ANTERIOR AUN TIENE
// Números DISPONIBLES" (the next number is not above the last) or "... SIN IMPRIMIR" (all given, the
// printed number below the last), a line break, "Formato:" and the book's code. A next or last
// number not set checks nothing.
std::string VerificarChequeraAnterior(const LibroFormato& libro, const std::string& saltoLinea);

// The description of a new format book: "UEN <n> " when the format is bound to a UEN (above 0),
// "CHEQUERA ", the bank, " ", the bank account; at most 30 characters.
std::string DescripcionLibroFormato(std::int32_t uen, std::int16_t banco, const std::string& cuenta);

// A paper chequebook saved with a format, as the format book takes it.
struct ChequeraFormato {
    std::int16_t banco = 0;
    std::string cuenta, desde, hasta;
    std::uint8_t claseCheque = 0;  // 0 normal, 1 deferred
    std::int32_t formato = 0;
};
// Inside the save, on its connection (the book's row locked on PostgreSQL): no book, it is created
// (next = first, last = last, printed = first - 1, the class, the description, expiry 31/12/2050, the
// issue and generation dates `fecha`, ...); a book of the chequebook's class is checked again
// (VerificarChequeraAnterior; a refusal raises RechazoChequera) and reset to the new range; a book
// of the other class stays as it is.
void RenovarLibroFormato(db::Connection& c, const ChequeraFormato& chequera, const db::DateTime& fecha,
                         const std::string& saltoLinea);

// A refusal of a chequebook rule found inside the save (the text is the user's message).
class RechazoChequera : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Whether a chequebook is the working chequebook of an automatic format, which may not be deleted
// ("Chequera de Formato Automático. NO SE PUEDE ELIMINAR"): a paper chequebook (claseValor 2) whose
// format (its own BCQ_CAUT_FORMATO above 0, else its bank account's BCT_CAUT_FORMATO) has a book of
// its class. E-cheque chequebooks may always be deleted. Raises what the read raises.
bool EsChequeraFormatoAutomatico(db::Connection& c, std::uint8_t claseValor, std::int16_t banco,
                                 const std::string& cuenta, const db::Value& formatoChequera,
                                 const db::Value& claseCheque);

}  // namespace treasury
