#pragma once
// The transport operation code (COT) request file of one document that moves goods by road: a waybill
// ("CE", CLS_CartaPorte), a delivery note of goods ("RG", REMITOSCABEZA with its lines) or a grain-load
// note ("RK", REMITOSCARGACEREAL). Pipe-separated records "01" (the issuer), "02" (the document, 44
// fields), "03" (the goods, one per line of a delivery note) and "04" (the count), in Windows-1252
// with CR LF after every record; a field left empty is one blank. The layout of the document code and
// the amount changed on 5 August 2019: the session's date (`Hoy`) chooses it.
//
// The file "TB_<tax id>_<plant>_<date>_<sequence>.TXT" is built whole in memory, written under a
// temporary name in GLO_Path\Exportaciones and in the COT folder (GLO_DIRECTORIOCOT) and renamed when
// both copies are complete: a document that stops leaves no file under its final name in either
// folder. A field the layout cannot carry as the row holds it (cot::CampoInvalido) stops the file with
// a box naming the record and the field. The request number ("CO", "X", the installation's UEN) is taken
// inside a save on Graba_conexion that is committed only once the file is in place, so a request that stops
// gives its number back.
#include "data/Session.h"
#include "data/globals/Granos.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace grain {

// What the entry operation hands the writers: the general parameters, the request number and the
// company's own account (its VIST_MAESTROCUENTAS row).
struct ContextoCOT {
    data::RegistroParametrosGrales parametros;
    std::int32_t numeroSolicitud = 0;
    db::RecordSet empresa;
    // The files a writer put in place (export and COT copy), removed again when the request's number
    // cannot be committed.
    mutable std::vector<std::string> archivos;
};

// True with the file written and copied. An unknown document type is refused before anything is taken;
// then the general parameters, the request number and the company's account are read (each failure
// with its message), the company's tax id is checked (digits and dashes only: it names the file), and
// the document's writer runs. False when any of them stops; the writers' messages are their own.
bool GenerarArchivoCOT(data::Session& s, const std::string& tipo, const std::string& codigo,
                       const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                       const std::string& Operacion, std::int16_t TipoOperacion, std::int16_t UenRomaneo,
                       std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo, std::int16_t& uenCuenta,
                       std::int32_t& cuenta, db::DateTime& fecha);

// The writers, on the context the entry operation read. A failed read or write reaches the caller from
// the waybill's; the delivery notes' give False without a message.
bool GenerarCOTCartaPorte(data::Session& s, const ContextoCOT& contexto, const std::string& tipo,
                          const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                          std::int32_t numero, const std::string& Operacion, std::int16_t TipoOperacion,
                          std::int16_t UenRomaneo, std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo);
bool GenerarCOTRemito(data::Session& s, const ContextoCOT& contexto, const std::string& tipo,
                      const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                      std::int32_t numero, std::int16_t& uenCuenta, std::int32_t& cuenta,
                      db::DateTime& fecha);
// The account and date are not used by the load note's read.
bool GenerarCOTRemitoCarga(data::Session& s, const ContextoCOT& contexto, const std::string& tipo,
                           const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                           std::int32_t numero, std::int16_t& uenCuenta, std::int32_t& cuenta,
                           db::DateTime& fecha);

// The reads of the two kinds of delivery note: the query text, whose "?" take `parametros` (the key).
// The delivery note's gives one row per line in line order.
void ArmarConsultaCOTRemito(std::string& consulta, db::Params& parametros, const std::string& tipo,
                            const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                            std::int32_t numero, std::int16_t uenCuenta, std::int32_t cuenta,
                            const db::DateTime& fecha);
void ArmarConsultaCOTRemitoCarga(std::string& consulta, db::Params& parametros, const std::string& tipo,
                                 const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                                 std::int32_t numero);

// The first character of the province's revenue code (PROVINCIAS.PCI_CODIGORENTAS); a province that is
// not stored raises.
std::string ObtenerCodigoRentasProvincia(data::Session& s, std::int16_t provincia);

// The layout's helpers, shared by the three writers.
namespace cot {

// A field the file cannot say as the row holds it: a number that does not fit its field or is no
// number a Double holds, a text holding the separator or a line end (the layout has no escape for
// them). The record ("02", "03") and the field's number (from 1) are filled in as the error goes up
// to the writer, which stops the file; `what()` is the whole message for the box.
class CampoInvalido : public std::runtime_error {
  public:
    explicit CampoInvalido(std::string motivo);
    CampoInvalido& en(std::string registro, int campo, std::string detalle = {});
    const std::string& registro() const { return registro_; }
    int campo() const { return campo_; }
    const std::string& motivo() const { return motivo_; }
    const char* what() const noexcept override { return mensaje_.c_str(); }

  private:
    std::string registro_, detalle_, motivo_, mensaje_;
    int campo_ = 0;
};

// How wide a numeric field is: at least its digits (the company's own codes keep every digit they
// have), or exactly them (the agency's fields: dates, numbers, postal codes, amounts, quantities, none
// of which the layout gives a sign).
enum class Ancho { Minimo, Fijo };

// A value as a whole number of at least `digitos` digits, zeros on the left; a text that is no number
// as it is; null as nothing. A number a Double does not hold ("1e309"), one that is not exact as a whole
// number (beyond 2^53) or has a fraction ("1234.5") raises CampoInvalido; with Ancho::Fijo so does one
// of more digits, a negative one and a text of more characters than the field.
std::string Mascara(const db::Value& valor, int digitos, Ancho ancho = Ancho::Minimo);
// A text the layout carries as written in a field of `caracteres` (a delivery note's postal code):
// a wider one, one that reads as a negative number, or one holding anything but ASCII letters and digits
// (a sign, a blank, a bracket, a comma) raises CampoInvalido.
std::string TextoFijo(const db::Value& valor, int caracteres);
// An amount or a quantity in hundredths (rounded half away from zero) in its fixed field; one that does
// not fit or is negative raises CampoInvalido quoting the value itself ("-12.34", not its hundredths).
std::string Centesimos(double valor, int digitos);
// The record's fields joined by "|", an empty field as one blank. A field holding "|", a line end or
// another control character raises CampoInvalido with the record and the field.
std::string Registro(const std::vector<std::string>& campos);
// True when the company's tax id may name a file: digits and dashes, not empty.
bool CuitValidoParaArchivo(const std::string& cuit);
}  // namespace cot

}  // namespace grain
