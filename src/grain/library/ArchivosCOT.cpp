/*
 * Builds the COT text file of a stored waybill, delivery note or grain-load note and leaves it in
 * two folders. GenerarArchivoCOT is the way in: it reads the parameters, takes a request number
 * inside a transaction, loads the company's account into the context and picks the writer by
 * document kind. A writer builds its records "01" to "04" in memory and only then calls
 * EscribirArchivoCOT. A value that a field cannot carry throws CampoInvalido, which gathers
 * record, field and line on its way out to the message box. The transaction is committed after the
 * files are in place, and a failed commit removes them.
 */
#include "grain/library/ArchivosCOT.h"

#include "business/ValidadoresCodigo.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/Conversion.h"
#include "data/config/ErrorEjecucion.h"
#include "grain/library/ControlesFlete.h"
#include "grain/library/ParametrosGrales.h"
#include "grain/records/CLS_CartaPorte.h"
#include "platform/db/Rounding.h"
#include "platform/os/ControlesVisibles.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace grain {

namespace cot {

namespace {

// The fields of records "02" and "03" as the agency's layout names them, for the box of a field that
// stops the file.
std::string NombreCampo(const std::string& registro, int campo) {
    // The position in the table is the field number less one, so the names must keep the order in
    // which the writers push the fields: the name of field 19 is element 18.
    static const char* const k02[] = {"tipo de registro",
                                      "fecha de emisión",
                                      "código del comprobante",
                                      "fecha de salida",
                                      "hora de salida",
                                      "sujeto generador",
                                      "consumidor final",
                                      "tipo de documento del destinatario",
                                      "documento del destinatario",
                                      "CUIT del destinatario",
                                      "razón social del destinatario",
                                      "destinatario tenedor",
                                      "calle del destino",
                                      "número del destino",
                                      "complemento del destino",
                                      "piso del destino",
                                      "departamento del destino",
                                      "barrio del destino",
                                      "código postal del destino",
                                      "localidad del destino",
                                      "provincia del destino",
                                      "código propio del destino",
                                      "entrega en domicilio de origen",
                                      "CUIT del origen",
                                      "razón social del origen",
                                      "emisor tenedor",
                                      "calle del origen",
                                      "número del origen",
                                      "complemento del origen",
                                      "piso del origen",
                                      "departamento del origen",
                                      "barrio del origen",
                                      "código postal del origen",
                                      "localidad del origen",
                                      "provincia del origen",
                                      "CUIT del transportista",
                                      "tipo de recorrido",
                                      "localidad del recorrido",
                                      "calle del recorrido",
                                      "ruta del recorrido",
                                      "patente del vehículo",
                                      "patente del acoplado",
                                      "producto no terminado devuelto",
                                      "importe"};
    static const char* const k03[] = {
        "tipo de registro", "código de producto", "código de unidad", "cantidad",
        "código propio",    "descripción propia", "unidad propia",    "cantidad"};
    // The generic parameter keeps the array type, so std::size works for both tables. Fields count
    // from 1; 0 or a number past the end gives an empty name, and the message then leaves out the
    // name's brackets.
    auto nombre = [campo](const auto& tabla) {
        return campo >= 1 && campo <= static_cast<int>(std::size(tabla)) ? std::string(tabla[campo - 1])
                                                                         : std::string();
    };
    if (registro == "02") return nombre(k02);
    if (registro == "03") return nombre(k03);
    return {};
}

// A value for a message: its control characters named, and cut where a box could not show it.
std::string citado(const std::string& texto) {
    constexpr std::size_t kMostrado = 60;
    // corto is the beginning of texto, so a smaller size means that something was cut, and the
    // closing quote is then preceded by dots.
    const std::string_view corto = os::utf8Prefix(texto, kMostrado);
    return "\"" + os::controlesVisibles(corto) + (corto.size() < texto.size() ? "...\"" : "\"");
}

}  // namespace

// motivo_ keeps the bare reason, so that en can build the message anew each time instead of adding
// a prefix to a prefixed text. mensaje_ is initialised from motivo_, so motivo_ has to be declared
// before it in the class.
CampoInvalido::CampoInvalido(std::string motivo)
    : std::runtime_error(motivo), motivo_(std::move(motivo)), mensaje_(motivo_) {}

// Labels the refusal while it travels outwards and can be called at several levels. For the second
// line of a delivery note, the inner call sets record "03" and field 5, the outer one passes field
// 0 and adds "renglón 2", and the message reads: registro 03 (renglón 2), campo 5 (código propio).
CampoInvalido& CampoInvalido::en(std::string registro, int campo, std::string detalle) {
    // The innermost knows the field best; an outer one may still tell which line of the document.
    if (campo_ == 0) {
        registro_ = std::move(registro);
        campo_ = campo;
    }
    // The detail is filled independently of the field, so an outer level can add it after an inner
    // one has fixed the field.
    if (detalle_.empty()) detalle_ = std::move(detalle);
    const std::string nombre = NombreCampo(registro_, campo_);
    // Built again in full at each call from the members, so the order in which the parts arrived
    // does not show.
    mensaje_ = "No se Generará el Archivo del COT: el registro " + registro_ +
               (detalle_.empty() ? std::string() : " (" + detalle_ + ")") + ", campo " +
               std::to_string(campo_) + (nombre.empty() ? std::string() : " (" + nombre + ")") + ": " +
               motivo_;
    return *this;
}

namespace {

// Whole numbers up to 2^53 are exact in a Double: past it the digits written would be another number's.
constexpr double kEnteroExacto = 9007199254740992.0;

}  // namespace

// Writes a whole number with leading zeros up to `digitos`: 42 in 6 digits is "000042". Null gives
// an empty text, which Registro later sends as a blank. With Ancho::Minimo the width is only a
// minimum and a longer number goes out whole; with Ancho::Fijo a longer or negative one is
// refused.
std::string Mascara(const db::Value& valor, int digitos, Ancho ancho) {
    if (valor.isNull()) return {};
    std::optional<double> numero;
    if (valor.type() == db::Type::Text) {
        numero = config::NumeroTexto(valor.toText());
        // A text that is a number too large to hold is refused here; otherwise it would fall into
        // the branch below and pass as if it were an alphanumeric code.
        if (!numero && config::NumeroFueraDeRango(valor.toText()))
            throw CampoInvalido("el valor " + citado(valor.toText()) + " no es un número que quepa en " +
                                std::to_string(digitos) + " dígitos");
        if (!numero) {
            // A postal code of the new kind ("B7000ABC") is a text, but the agency still reads the field
            // by its width.
            if (ancho == Ancho::Fijo && os::utf8Length(valor.toText()) > static_cast<std::size_t>(digitos))
                throw CampoInvalido("el texto " + citado(valor.toText()) + " tiene más de " +
                                    std::to_string(digitos) + " caracteres");
            // A text that is not a number goes out as it stands, with no zeros added.
            return valor.toText();
        }
    } else {
        numero = valor.toDouble();
    }
    // This test has to come before the conversion to long long below, which is undefined for an
    // infinity, a NaN or a number out of its range.
    if (!std::isfinite(*numero) || std::fabs(*numero) > kEnteroExacto)
        throw CampoInvalido("el valor " + citado(valor.toText()) + " no cabe en " + std::to_string(digitos) +
                            " dígitos");
    // The field holds whole numbers: a fraction would be another number once rounded.
    if (*numero != std::trunc(*numero))
        throw CampoInvalido("el valor " + citado(valor.toText()) + " no es un número entero");
    // The agency's fields carry no sign: a minus would be one character past the field's width.
    if (ancho == Ancho::Fijo && *numero < 0)
        throw CampoInvalido("el valor " + citado(valor.toText()) + " es negativo y el campo no lleva signo");
    // The first number that does not fit in n digits is 10 to the n: in 5 digits 99999 passes and
    // 100000 is refused.
    if (ancho == Ancho::Fijo && std::fabs(*numero) >= std::pow(10.0, digitos))
        throw CampoInvalido("el valor " + citado(valor.toText()) + " no cabe en " + std::to_string(digitos) +
                            " dígitos");
    const long long entero = static_cast<long long>(*numero);
    // The digits are taken without the sign so that the zeros go between the two: -7 in 3 digits
    // is "-007", a case that only Ancho::Minimo lets through.
    std::string digitosTexto = std::to_string(entero < 0 ? -entero : entero);
    if (static_cast<int>(digitosTexto.size()) < digitos)
        digitosTexto.insert(0, static_cast<std::size_t>(digitos) - digitosTexto.size(), '0');
    return entero < 0 ? "-" + digitosTexto : digitosTexto;
}

// Unlike Mascara, it adds no zeros: the width is an upper limit and "7000" stays "7000". It
// refuses a text that is too long, then a negative number, then the first character that is
// neither a letter nor a digit.
std::string TextoFijo(const db::Value& valor, int caracteres) {
    const std::string texto = valor.toText();
    if (os::utf8Length(texto) > static_cast<std::size_t>(caracteres))
        throw CampoInvalido("el texto " + citado(texto) + " tiene más de " + std::to_string(caracteres) +
                            " caracteres");
    // The character loop would stop at the minus anyway; testing it first gives a message that
    // speaks of the sign.
    if (const std::optional<double> n = config::NumeroTexto(texto); n && *n < 0)
        throw CampoInvalido("el valor " + citado(texto) + " es negativo y el campo no lleva signo");
    // The field's mask: letters and digits, as a postal code is written ("7000", "B7000ABC"); a sign, a
    // blank, a bracket or a comma would go to the agency as part of the code.
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        // The ranges are plain ASCII and do not depend on the locale, so an accented letter or an
        // "ñ" is refused too.
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) continue;
        // Everything before i has passed as one-byte characters, so i is the start of a character
        // and the prefix quotes it whole, even if it takes several bytes.
        throw CampoInvalido("el texto " + citado(texto) + " tiene el carácter " +
                            citado(std::string(os::utf8Prefix(std::string_view(texto).substr(i), 1))) +
                            " y el campo sólo lleva letras y dígitos");
    }
    return texto;
}

// Turns an amount or a quantity into hundredths with leading zeros: 1234.56 in 10 digits becomes
// 123456 and then "0000123456". Signs are judged after rounding, so -0.001 counts as 0 and passes,
// while -0.01 is refused.
std::string Centesimos(double valor, int digitos) {
    // An amount or a quantity the layout reads in hundredths: the hundredth is its unit, so the
    // product's last binary digits (1234.5600000000002) and a kilo's thousandths round away.
    const double centesimos = std::round(valor * 100.0);  // half away from zero
    // A refusal quotes the value as the document holds it, not its hundredths.
    const std::string cita = citado(db::Value(valor).toText());
    // A negative amount is told as negative however many digits it has.
    if (std::isfinite(centesimos) && centesimos < 0)
        throw CampoInvalido("el valor " + cita + " es negativo y el campo no lleva signo");
    // Infinities and NaN are refused here as well. With 10 digits the largest amount is
    // 99999999.99, since 100000000 gives 10 to the 10 in hundredths.
    if (!std::isfinite(centesimos) || centesimos >= std::pow(10.0, digitos))
        throw CampoInvalido("el valor " + cita + " no cabe en " + std::to_string(digitos) + " dígitos (" +
                            std::to_string(digitos - 2) + " enteros y 2 decimales)");
    // The widths used below, at most 15 digits, stay under kEnteroExacto, so after the checks
    // above Mascara only has to add the zeros.
    return Mascara(db::Value(centesimos), digitos, Ancho::Fijo);
}

// Joins the fields of one record with "|" and no separator at the end: "04" and "1" give "04|1".
// The first field must be the record type, because a refusal is labelled with it.
std::string Registro(const std::vector<std::string>& campos) {
    std::string linea;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const std::string& campo = campos[i];
        // The agency reads "|" as the next field and a line end as the next record: no escape exists.
        for (const unsigned char c : campo) {
            // Read as unsigned, the bytes of an accented UTF-8 letter lie above 0x7F and are not
            // mistaken for control characters.
            if (c == '|' || c < 0x20 || c == 0x7F)
                throw CampoInvalido(std::string("el texto ") + citado(campo) +
                                    (c == '|'                 ? " tiene el separador \"|\""
                                     : c == '\r' || c == '\n' ? " tiene un fin de línea"
                                                              : " tiene un carácter de control"))
                    .en(campos.front(), static_cast<int>(i) + 1);
        }
        if (i > 0) linea += '|';
        // An empty field is sent as one blank, so the code that builds a record may leave a
        // missing datum empty.
        linea += campo.empty() ? std::string(" ") : campo;
    }
    return linea;
}

// Accepts digits and dashes only, and refuses an empty text. GenerarArchivoCOT asks this before a
// writer runs, because nombreArchivo puts the tax id in the file name as it stands.
bool CuitValidoParaArchivo(const std::string& cuit) {
    if (cuit.empty()) return false;
    for (const char c : cuit)
        if ((c < '0' || c > '9') && c != '-') return false;
    return true;
}

}  // namespace cot

namespace {

using cot::Centesimos;
using cot::Mascara;
using cot::Registro;
using cot::TextoFijo;

constexpr const char* kAdvertencia = "Advertencia";
// From this day on the agency reads the document code with a point of sale of five digits and the
// amount with fourteen.
constexpr const char* kCambioDiseno = "20190805";
constexpr const char* kSinPizarra = "Debe Informar un Precio de Pizarra, para el Cereal Involucrado";
constexpr const char* kSinDestinatario =
    "No se pueden Obtener los Datos del Destinatario\rNo se Generará el Remito Electrónico para el COT de "
    "ésta "
    "Carta de Porte";
constexpr const char* kSinRegistro = "No se Puede Leer el Registro Seleccionado";

void error(data::Session& s, const std::string& texto) {
    s.host.msgBox(texto, ui::msg::Critical, kAdvertencia);
}

// Reads with the values bound to the "?" marks of the query, so they must come in the order of the
// marks.
db::RecordSet leer(data::Session& s, const std::string& sql, const db::Params& parametros) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, parametros);
    return rs;
}

// Today's date decides, not the document's, so an older document sent now gets the new layout. As
// yyyymmdd texts, the dates compare in calendar order.
bool disenoNuevo(data::Session& s) {
    return s.Hoy().yyyymmdd() >= kCambioDiseno;
}

// A null date gives an empty text, which becomes a blank field instead of stopping the file.
std::string fechaTexto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().yyyymmdd();
}

// With the default width a longer number is written whole: 1234567 in 6 digits keeps its seven.
std::string ceros(long long valor, int digitos, cot::Ancho ancho = cot::Ancho::Minimo) {
    return Mascara(db::Value(valor), digitos, ancho);
}

// The field `campo` of record `registro` as `valor` builds it: a field it cannot carry names them.
template <class Valor>
std::string enCampo(const char* registro, int campo, Valor&& valor, std::string detalle = {}) {
    // The exception is caught by reference and rethrown with a bare throw, so the same object goes
    // on with the label that en has just given it.
    try {
        return valor();
    } catch (cot::CampoInvalido& e) {
        e.en(registro, campo, std::move(detalle));
        throw;
    }
}

// Field 3: the document code with its point of sale and number, each in its fixed width.
std::string codigoDocumento(bool nuevo, bool cartaPorte, std::int16_t sucursal, std::int32_t numero) {
    return enCampo("02", 3, [&] {
        constexpr auto fijo = cot::Ancho::Fijo;
        // Both layouts give 16 characters. A waybill of point of sale 12 and number 345 is
        // "0740001200000345" in the new one and "74 P001200000345" in the old one, where the point
        // of sale has four digits.
        if (nuevo) return (cartaPorte ? "074" : "091") + ceros(sucursal, 5, fijo) + ceros(numero, 8, fijo);
        return (cartaPorte ? "74 P" : "91 R") + ceros(sucursal, 4, fijo) + ceros(numero, 8, fijo);
    });
}

// A field of record "02" that it cannot carry is the next one of `r`, the fields before it built.
void siguienteCampo02(cot::CampoInvalido& e, const std::vector<std::string>& r) {
    // Relies on each value being built before it is pushed: with 13 fields in `r`, the one that
    // failed is field 14. A label set further inside stays, since en keeps the first field it was
    // given.
    e.en("02", static_cast<int>(r.size()) + 1);
}

// The agency's document type of an account's identification code.
std::string tipoDocumento(const db::Value& identificacion) {
    if (identificacion.isNull()) return {};
    const std::int32_t codigo = identificacion.toInt32();
    switch (codigo) {
        case 96:
            return "DNI";
        case 90:
            return "LC";
        case 89:
            return "LE";
        case 94:
            return "PAS";
        default:
            // Codes 0 to 24 share one type; another code not listed above gives an empty text and
            // so a blank field.
            return codigo >= 0 && codigo <= 24 ? "CI" : std::string();
    }
}

bool esConsumidorFinal(const db::Value& situacionIva) {
    // The condition is compared as a number after trimming; a text that is not a number counts as
    // not being a final consumer.
    const std::optional<double> n = config::NumeroTexto(os::Trim(situacionIva.toText()));
    return n && *n == 2;
}

// Fields 8 to 11 from the layout and the account that names the recipient.
std::vector<std::string> destinatario(bool nuevo, bool consumidorFinal, const db::Value& identificacion,
                                      const std::string& cuit, const std::string& nombre,
                                      const std::string& cuitAnterior, const std::string& nombreAnterior) {
    // Each branch returns exactly four fields; one more or one less would shift the rest of record
    // "02". The old layout takes the last two arguments and ignores whether the recipient is a
    // final consumer.
    if (!nuevo) return {" ", " ", cuitAnterior, nombreAnterior};
    // A final consumer is identified by document type and number in fields 8 and 9, with field 10
    // blank; another recipient has those two blank and its tax id in field 10.
    if (consumidorFinal) return {tipoDocumento(identificacion), cuit, " ", nombre};
    return {" ", " ", cuit, nombre};
}

// A door number and its complement: the number when not 0, else " " and "S/N".
void numeroPuerta(std::vector<std::string>& r, const db::Value& numero) {
    // Two fields are pushed in either case, so the positions after them hold. 742 gives "00742"
    // and a blank; a null, a 0 or a value that is not numeric gives a blank and "S/N".
    const bool hay = !numero.isNull() && numero.isNumeric() && numero.toDouble() != 0;
    r.push_back(hay ? Mascara(numero, 5, cot::Ancho::Fijo) : " ");
    r.push_back(hay ? " " : "S/N");
}

// The trailer's plate field: checked in the document's mode when there is one, else " "; false when
// the check refused it (it has shown its message).
bool ponerAcoplado(data::Session& s, std::vector<std::string>& r, std::string acoplado,
                   std::string_view modo) {
    // A refused plate pushes nothing, and the calling writer then has to give up the file. A text
    // of blanks counts as no trailer and is not checked.
    if (os::Trim(acoplado).empty()) {
        acoplado = " ";
    } else if (!ValidarPatente(s, acoplado, modo)) {
        return false;
    }
    r.push_back(acoplado);
    return true;
}

// The amount in hundredths: board price x kilos / 100 to two decimals.
std::string importePizarra(bool nuevo, double precio, double kilos) {
    // A price of 15000 and 30000 kilos give 4500000.00, written in the new layout as
    // "00000450000000". The old layout's 10 digits end at 99999999.99, and a larger amount is
    // refused there.
    return Centesimos(db::roundHalfEven(precio * kilos / 100.0, 2), nuevo ? 14 : 10);
}

// The newest board price of a grain (by campaign, then day; a null price is 0); nullopt without a row.
std::optional<double> PrecioPizarra(data::Session& s, std::int16_t carga) {
    // The query returns every price of the grain, newest first, and only the first row is read.
    const db::RecordSet rs = leer(s,
                                  "SELECT PIZ_PRECIOPIZARRA FROM PIZARRA WHERE PIZ_CEREAL = ? ORDER BY "
                                  "PIZ_CAMPANIA DESC, PIZ_FECHAPIZARRA DESC",
                                  {db::Value(carga)});
    // No row and a null price are told apart: the writers stop for the first and go on with an
    // amount of 0 for the second.
    if (rs.eof()) return std::nullopt;
    return rs["PIZ_PRECIOPIZARRA"].toDoubleOr(0);
}

// The official postal code of a place: nullopt when the place is not stored.
std::optional<std::string> CodigoPostalLugar(data::Session& s, std::int16_t lugar) {
    // The left join keeps the place's row when its postal code is not stored, so an empty result
    // set means that the place itself is missing.
    const db::RecordSet rs =
        leer(s,
             "SELECT CPT_CODIGOOFICIAL FROM LUGARES LEFT JOIN CODIGOPOSTAL ON CPT_CODIGO = "
             "LUG_CODIGOPOSTAL WHERE LUG_CODIGO = ?",
             {db::Value(std::int32_t{lugar})});
    if (rs.eof()) return std::nullopt;
    return rs["CPT_CODIGOOFICIAL"].toText();
}

// The postal code of a waybill's destination or origin ("Destino", "Origen"): a place not stored
// stops the file (nullopt); one without a code is only told, and the file goes on with it blank.
std::optional<std::string> postalCartaPorte(data::Session& s, const db::Value& lugar,
                                            const std::string& cual) {
    // Three outcomes: no place gives a message and nullopt, which stops the writer; a place
    // without a code gives a message and an empty text; otherwise the code comes back with no
    // message.
    const std::optional<std::string> postal = CodigoPostalLugar(s, lugar.toInt16());
    if (!postal)
        error(s, "No se Pudo Leer el Lugar de " + cual + " de la Carta de Porte");
    else if (postal->empty())
        error(s, "No se Pudo Obtener el Código Postal del " + cual + " de la Carta de Porte");
    return postal;
}

// The agency's product code of a waybill's grain (CAR_CODIGODGI).
std::string productoCartaPorte(const db::Value& codigoDgi) {
    // Built once and shared by later calls. Several codes lead to the same product, such as 11, 12
    // and 17.
    static const std::map<std::int32_t, const char*> kProductos = {
        {1, "120400"},  {2, "120600"},  {3, "200811"},  {9, "120510"},  {11, "100300"}, {12, "100300"},
        {17, "100300"}, {14, "100110"}, {15, "100110"}, {24, "100110"}, {16, "100400"}, {18, "100200"},
        {19, "100510"}, {20, "100820"}, {21, "100610"}, {22, "100700"}, {23, "120100"}, {30, "100830"},
        {31, "520100"}, {32, "120760"}, {40, "230800"}, {41, "230800"}, {42, "230800"}, {45, "230800"},
        {43, "151211"}, {44, "150710"}, {46, "071340"}, {47, "070810"}, {48, "070820"}, {49, "070890"}};
    if (codigoDgi.isNull()) return {};
    const auto i = kProductos.find(codigoDgi.toInt32());
    // A null code or one that is not in the table leaves the product field blank; the file is
    // still written.
    return i == kProductos.end() ? std::string() : i->second;
}

std::string nombreArchivo(const std::string& cuit, std::int16_t uenPlanta, const std::string& fecha,
                          std::int32_t secuencia) {
    // For plant 5, date 20240115 and sequence 123, the name is "TB_", the tax id and
    // "_005000_20240115_000123.TXT". The widths are minimums, so a longer sequence makes a longer
    // name.
    return "TB_" + cuit + "_" + ceros(uenPlanta, 3) + "000_" + fecha + "_" + ceros(secuencia, 6) + ".TXT";
}

// Removes a file of this run that did not become whole; a failure to remove is not the caller's error.
void quitar(const std::filesystem::path& archivo) {
    // The overload with an error code reports a failure instead of throwing it. EscribirArchivoCOT
    // calls this while handling an exception, and a new one would take the place of the original.
    // A file that does not exist is no error.
    std::error_code ignorado;
    std::filesystem::remove(archivo, ignorado);
}

// The records into the export folder and the COT folder: both copies are written under a temporary
// name and take the final one only when both are complete.
void EscribirArchivoCOT(data::Session& s, const ContextoCOT& contexto, const std::string& nombre,
                        const std::vector<std::string>& registros) {
    // The name must be a plain one: a separator or ".." would let the path built below point
    // outside its folder.
    if (nombre.find_first_of("/\\") != std::string::npos || nombre.find("..") != std::string::npos)
        throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden, "Nombre de archivo COT no válido");
    const std::filesystem::path exportacion =
        std::filesystem::path(os::localPath(s.GLO_Path, "\\Exportaciones")) / nombre;
    const std::filesystem::path copia = std::filesystem::path(os::localPath(s.GLO_DIRECTORIOCOT)) / nombre;
    // The temporary files stand in the same folders as the final ones, so the renames below only
    // change a name and move no data.
    const std::filesystem::path exportacionParcial = exportacion.string() + ".parcial";
    const std::filesystem::path copiaParcial = copia.string() + ".parcial";
    bool exportada = false;
    try {
        {
            // The inner block closes the writer before copy_file reads the file; text still in its
            // buffer would be missing from the copy.
            os::TextFileWriter archivo(exportacionParcial, os::CodePage::Windows1252);
            for (const std::string& registro : registros) archivo.writeLine(registro);
            archivo.close();
        }
        // Copying the finished file, instead of writing the records twice, makes both copies equal
        // byte by byte. Overwriting accepts a temporary file left by an earlier run.
        std::filesystem::copy_file(exportacionParcial, copiaParcial,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(exportacionParcial, exportacion);
        // From here the first final file exists, so if the second rename fails the handler has to
        // remove it as well.
        exportada = true;
        std::filesystem::rename(copiaParcial, copia);
        // The entry operation reads these paths to remove both files when the commit fails.
        contexto.archivos = {exportacion.string(), copia.string()};
    } catch (...) {
        quitar(exportacionParcial);
        quitar(copiaParcial);
        if (exportada) quitar(exportacion);
        // The temporary files are gone by now, and the original exception goes on to the writer
        // that called.
        throw;
    }
}

const db::Value& campoEmpresa(const ContextoCOT& c, const char* columna) {
    return c.empresa[columna];
}

}  // namespace

// ---- the waybill

bool GenerarCOTCartaPorte(data::Session& s, const ContextoCOT& contexto, const std::string& tipo,
                          const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                          std::int32_t numero, const std::string& Operacion, std::int16_t TipoOperacion,
                          std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                          std::int16_t SecuenciaRomaneo) {
    CLS_CartaPorte cp(s);
    // A waybill that cannot be read ends the writer here, without a message from this function.
    if (!cp.Get_CartaPorte(tipo, codigo, letra, sucursal, numero, Operacion, TipoOperacion, UenRomaneo,
                           NumeroRomaneo, SecuenciaRomaneo))
        return false;
    const CLS_CartaPorte& carta = cp;
    const std::int16_t carga = carta["CARGA"].toInt16();
    // The price is looked up before a record is built: without one, field 44 cannot be worked out.
    const std::optional<double> precio = PrecioPizarra(s, carga);
    if (!precio) {
        error(s, std::string(kSinPizarra) + "\rY luego Gestionar el COT para esta Carta de Porte");
        return false;
    }
    const bool nuevo = disenoNuevo(s);
    const std::string cuitEmpresa = campoEmpresa(contexto, "MAE_DNICUIT").toText();
    const std::int32_t netoSalida = carta["KILOSNETOSALIDA"].toInt32Or(0);
    // The net weight at departure is used when there is one, the estimate otherwise: 0 and 28000
    // give 28000. The same kilos feed the amount of record "02" and the quantity of record "03",
    // so the two agree.
    const double kilos = netoSalida != 0 ? netoSalida : carta["KILOSESTIMADOS"].toInt32Or(0);
    const std::string fecha = fechaTexto(carta["Fecha"]);

    std::vector<std::string> registros{Registro({"01", cuitEmpresa})};

    db::RecordSet cuentaDestinatario;
    // This account supplies the recipient's identification, tax id and name for the new layout;
    // the old one uses those stored in the waybill.
    if (!business::ValidarCuenta(s, carta["UENDESTINATARIO"].toInt16(),
                                 carta["CODIGODESTINATARIO"].toInt32Or(0), "L", "", cuentaDestinatario)) {
        error(s, kSinDestinatario);
        return false;
    }
    // Fields 1 to 7. codigoDocumento labels its own refusal, so it can run outside the try block
    // that works out the field number from the size of `r`.
    std::vector<std::string> r{"02", fecha, codigoDocumento(nuevo, true, sucursal, numero), fecha, " ",
                               "E",  "0"};
    try {
        for (std::string& campo : destinatario(
                 nuevo, esConsumidorFinal(carta["SITUACIONIVADESTINATARIO"]),
                 cuentaDestinatario["MAE_CODIGOIDENTIFICACION"], cuentaDestinatario["MAE_DNICUIT"].toText(),
                 cuentaDestinatario["MAE_RAZONSOCIAL"].toText(), carta["CUITDESTINATARIO"].toText(),
                 carta["RAZONSOCIALDESTINATARIO"].toText()))
            r.push_back(std::move(campo));
        // Both places are read before field 12 is pushed, so a missing one stops the writer early.
        // The codes wait in variables until fields 19 and 33.
        const std::optional<std::string> postalDestino =
            postalCartaPorte(s, carta["LUGARENTREGA"], "Destino");
        if (!postalDestino) return false;
        const std::optional<std::string> postalOrigen = postalCartaPorte(s, carta["PROCEDENCIA"], "Origen");
        if (!postalOrigen) return false;

        r.push_back("1");                             // 12
        r.push_back(carta["DESTINOCALLE"].toText());  // 13
        numeroPuerta(r, carta["DESTINONUMEROPUERTA"]);
        r.insert(r.end(), {" ", " ", " "});  // 16-18
        // A numeric code is filled with zeros to 8 digits, 7000 becoming "00007000", while one
        // with letters is sent as stored.
        r.push_back(Mascara(db::Value(*postalDestino), 8, cot::Ancho::Fijo));
        r.push_back(carta["DESTINOLOCALIDAD"].toText());
        r.insert(r.end(), {"B", " ", "NO"});  // 21-23
        r.push_back(carta["CUITCARGADOR"].toText());
        r.push_back(carta["RAZONSOCIALCARGADOR"].toText());
        r.push_back("1");  // 26
        r.push_back(carta["PROCEDENCIACALLE"].toText());
        numeroPuerta(r, carta["PROCEDENCIANUMEROPUERTA"]);
        r.insert(r.end(), {" ", " ", " "});  // 30-32
        r.push_back(Mascara(db::Value(*postalOrigen), 8, cot::Ancho::Fijo));
        r.push_back(carta["LOCALIDADPROCEDENCIA"].toText());
        r.push_back("B");  // 35
        r.push_back(carta["CUITTransportista"].toText());
        r.insert(r.end(), {"M", " ", " ", " "});  // 37-40
        std::string chasis = " ";
        // The chassis plate is checked and sent only when the company is its own carrier;
        // otherwise field 41 is a blank. The two tax ids are compared as texts, so the same number
        // with and without dashes counts as different.
        if (carta["CUITTransportista"].toText() == cuitEmpresa) {
            chasis = carta["PATENTECHASIS"].toText();
            // As with the trailer below, a refused plate ends the writer before the file exists.
            if (!ValidarPatente(s, chasis, "4")) return false;
        }
        r.push_back(chasis);
        if (!ponerAcoplado(s, r, carta["PATENTEACOPLADO"].toText(), "4")) return false;
        r.push_back("0");  // 43
        r.push_back(importePizarra(nuevo, *precio, kilos));
    } catch (cot::CampoInvalido& e) {
        // Fields are pushed in layout order, so the size of `r` tells which one was being built.
        siguienteCampo02(e, r);
        throw;
    }
    // Registro stands outside the try block because it names the failing field itself.
    registros.push_back(Registro(r));

    db::RecordSet grano;
    if (!business::ValidarCarga(s, carga, "L", grano)) {
        error(s, "No se Pudo Leer el Cereal Asociado a la Carta de Porte");
        return false;
    }
    // Kilos are sent in hundredths too: 30000 becomes "000000003000000". The same text fills
    // fields 4 and 8.
    const std::string cantidad = enCampo("03", 4, [&] { return Centesimos(kilos, 15); });
    registros.push_back(
        Registro({"03", productoCartaPorte(grano["CAR_CODIGODGI"]), "1", cantidad,
                  grano["CAR_CODIGO"].toText(), grano["CAR_DESCRIPCION"].toText(), "KILOGRAMOS", cantidad}));
    registros.push_back(Registro({"04", "1"}));
    // The last step, once the four records are built, so an earlier refusal leaves no file behind.
    // The waybill's date and the request number go into the name.
    EscribirArchivoCOT(
        s, contexto,
        nombreArchivo(cuitEmpresa, contexto.parametros.PAR_CodigoUEN, fecha, contexto.numeroSolicitud),
        registros);
    return true;
}

// ---- the delivery note of goods

void ArmarConsultaCOTRemito(std::string& consulta, db::Params& parametros, const std::string& tipo,
                            const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                            std::int32_t numero, std::int16_t uenCuenta, std::int32_t cuenta,
                            const db::DateTime& fecha) {
    // Returns one row per line of the note, with the header, accounts and addresses repeated in
    // each. The left joins keep the note when a related datum is missing, or even when it has no
    // lines. For the code 'RT' the customer's name and tax id come back as '.', the mark by which
    // GenerarCOTRemito recognises a transfer. The order by line number fixes the order of the "03"
    // records.
    consulta =
        "SELECT CRE.*, RRE.*, ART.*, ENV_ABREVIATURA, UNI_ABREVIATURA, "
        "COALESCE(CRE.CRE_HORASALIDA, 0) AS HORASALIDA, COALESCE(CRE.CRE_CALLEENTREGA, '') AS CALLEENTREGA, "
        "COALESCE(CRE.CRE_NUMEROENTREGA, 0) AS NUMEROENTREGA, COALESCE(CRE.CRE_BLOQUEENTREGA, '') AS "
        "BLOQUEENTREGA, COALESCE(CRE.CRE_PISOENTREGA, '') AS PISOENTREGA, COALESCE(CRE.CRE_DEPTOENTREGA, '') "
        "AS "
        "DEPTOENTREGA, COALESCE(CRE.CRE_CODIGOPOSTALENTREGA, 0) AS CODIGOPOSTALENTREGA, "
        "COALESCE(CRE.CRE_CODIGOUENTRANSP, 0) AS CODIGOUENTRANSP, COALESCE(CRE.CRE_CODIGOMAETRANSP, 0) AS "
        "CODIGOMAETRANSP, COALESCE(CRE.CRE_CODIGOCONDUCTOR, 0) AS CODIGOCONDUCTOR, "
        "COALESCE(CRE.CRE_PATENTECHASIS, '') AS PATENTECHASIS, COALESCE(CRE.CRE_PATENTEACOPLADO, '') AS "
        "PATENTEACOPLADO, COALESCE(CRE.CRE_DNICUITTTE, '') AS DNICUITTTE, COALESCE(CRE.CRE_RECORRIDO, '') AS "
        "RECORRIDO, COALESCE(CRE.CRE_IMPORTEREMITO, 0) AS IMPORTEREMITO, COALESCE(CRE.CRE_BRUTO, 0) AS "
        "BRUTO, "
        "COALESCE(CRE.CRE_TARA, 0) AS TARA, COALESCE(CRE.CRE_NETO, 0) AS NETO, COALESCE(CRE.CRE_PROCESOCOT, "
        "'') AS PROCESOCOT, "
        "MCCTA.MAE_CODIGOUEN AS MCCTAMAE_CODIGOUEN, MCCTA.MAE_CODIGO AS MCCTAMAE_CODIGO, "
        "CASE WHEN CRE.CRE_CODIGOCOMPROBANTE = 'RT' THEN '.' ELSE MCCTA.MAE_RAZONSOCIAL END AS "
        "MCCTAMAE_RAZONSOCIAL, CASE WHEN CRE.CRE_CODIGOCOMPROBANTE = 'RT' THEN '.' ELSE MCCTA.MAE_DNICUIT "
        "END "
        "AS MCCTAMAE_DNICUIT, MCCTA.MAE_CALLE AS MCCTAMAE_CALLE, MCCTA.MAE_NUMERO AS MCCTAMAE_NUMERO, "
        "MCCTA.MAE_PISO AS MCCTAMAE_PISO, MCCTA.MAE_DEPTO AS MCCTAMAE_DEPTO, MCCTA.MAE_CODIGOPOSTAL AS "
        "MCCTAMAE_CODIGOPOSTAL, MCCTA.MAE_SITUACIONIVA AS MCCTAMAE_SITUACIONIVA, "
        "CPCTA.CPT_CODIGOOFICIAL AS CPCTACPT_CODIGOOFICIAL, CPCTA.CPT_DESCRIPCION AS CPCTACPT_DESCRIPCION, "
        "PCCTA.PCI_CODIGORENTAS AS PCCTAPCI_CODIGORENTAS, PCCTA.PCI_DESCRIPCION AS PCCTAPCI_DESCRIPCION, "
        "CPCOT.CPT_CODIGOOFICIAL AS CPCOTCPT_CODIGOOFICIAL, CPCOT.CPT_DESCRIPCION AS CPCOTCPT_DESCRIPCION, "
        "PCCOT.PCI_CODIGORENTAS AS PCCOTPCI_CODIGORENTAS, PCCOT.PCI_DESCRIPCION AS PCCOTPCI_DESCRIPCION, "
        "MCTTE.MAE_CODIGOUEN AS MCTTEMAE_CODIGOUEN, MCTTE.MAE_CODIGO AS MCTTEMAE_CODIGO, "
        "MCTTE.MAE_RAZONSOCIAL AS MCTTEMAE_RAZONSOCIAL, MCTTE.MAE_DNICUIT AS MCTTEMAE_DNICUIT, "
        "COTCDR.CDR_CODIGO AS COTCDR_CODIGO, COTCDR.CDR_NOMBRE AS COTCDR_NOMBRE, "
        "CASE WHEN COALESCE(RPE.RPE_PRECIOARTICULO, 0) <> 0 THEN COALESCE(RPE.RPE_PRECIOARTICULO, 0) - "
        "COALESCE(RPE.RPE_FLETEPRECIOUNITARIO, 0) - COALESCE(RPE.RPE_PRECIOINTERES, 0) ELSE "
        "ART.ART_PRECIOVENTA "
        "END AS PRECIOUNITARIO, CASE WHEN COALESCE(RPE.RPE_PRECIOARTICULO, 0) <> 0 THEN RPE.RPE_MONEDA ELSE "
        "ART.ART_MONEDA END AS PRECIOMONEDA, DAT.DAT_CODIGOPOSTAL, DAT.DAT_LOCALIDAD "
        "FROM REMITOSCABEZA CRE "
        "LEFT JOIN REMITOSRENGLON RRE ON RRE.RRE_TIPOCOMPROBANTE = CRE.CRE_TIPOCOMPROBANTE AND "
        "RRE.RRE_CODIGOCOMPROBANTE = CRE.CRE_CODIGOCOMPROBANTE AND RRE.RRE_LETRACOMPROBANTE = "
        "CRE.CRE_LETRACOMPROBANTE AND RRE.RRE_SUCURSALCOMPROBANTE = CRE.CRE_SUCURSALCOMPROBANTE AND "
        "RRE.RRE_NUMEROCOMPROBANTE = CRE.CRE_NUMEROCOMPROBANTE AND RRE.RRE_CODIGOUENCTA = "
        "CRE.CRE_CODIGOUENCTA "
        "AND RRE.RRE_CODIGOMAE = CRE.CRE_CODIGOMAE "
        "LEFT JOIN ARTICULOS ART ON ART.ART_RUBRO = RRE.RRE_RUBRO AND ART.ART_SUBRUBRO = RRE.RRE_SUBRUBRO "
        "AND "
        "ART.ART_ARTICULO = RRE.RRE_ARTICULO "
        "LEFT JOIN ENVASES ON ENV_CODIGO = ART.ART_TIPOENVASE "
        "LEFT JOIN UNIDADES ON UNI_CODIGO = ART.ART_UNIDAD "
        "LEFT JOIN CODIGOPOSTAL CPCOT ON CPCOT.CPT_CODIGO = CRE.CRE_CODIGOPOSTALENTREGA "
        "LEFT JOIN PROVINCIAS PCCOT ON PCCOT.PCI_CODIGO = CPCOT.CPT_PROVINCIA "
        "LEFT JOIN MAESTROCUENTAS MCCTA ON MCCTA.MAE_CODIGOUEN = CRE.CRE_CODIGOUENCTA AND MCCTA.MAE_CODIGO = "
        "CRE.CRE_CODIGOMAE "
        "LEFT JOIN CODIGOPOSTAL CPCTA ON CPCTA.CPT_CODIGO = MCCTA.MAE_CODIGOPOSTAL "
        "LEFT JOIN PROVINCIAS PCCTA ON PCCTA.PCI_CODIGO = CPCTA.CPT_PROVINCIA "
        "LEFT JOIN MAESTROCUENTAS MCTTE ON MCTTE.MAE_CODIGOUEN = CRE.CRE_CODIGOUENTRANSP AND "
        "MCTTE.MAE_CODIGO = "
        "CRE.CRE_CODIGOMAETRANSP "
        "LEFT JOIN CONDUCTORES COTCDR ON COTCDR.CDR_CODIGOUEN = CRE.CRE_CODIGOUENTRANSP AND "
        "COTCDR.CDR_CODIGOMAE "
        "= CRE.CRE_CODIGOMAETRANSP AND COTCDR.CDR_CODIGO = CRE.CRE_CODIGOCONDUCTOR "
        "LEFT JOIN PEDIDOSRENGLON RPE ON RPE.RPE_TIPOCOMPROBANTE = RRE.RRE_PEDIDOTIPO AND "
        "RPE.RPE_CODIGOCOMPROBANTE = RRE.RRE_PEDIDOCODIGO AND RPE.RPE_LETRACOMPROBANTE = RRE.RRE_PEDIDOLETRA "
        "AND RPE.RPE_SUCURSALCOMPROBANTE = RRE.RRE_PEDIDOSUCURSAL AND RPE.RPE_NUMEROCOMPROBANTE = "
        "RRE.RRE_PEDIDONUMERO AND RPE.RPE_RENGLON = RRE.RRE_PEDIDORENGLON "
        "LEFT JOIN DATOSLISTADOS DAT ON DAT.DAT_CODIGO = 1 "
        "WHERE CRE.CRE_TIPOCOMPROBANTE = ? AND CRE.CRE_CODIGOCOMPROBANTE = ? AND CRE.CRE_LETRACOMPROBANTE = "
        "? "
        "AND CRE.CRE_SUCURSALCOMPROBANTE = ? AND CRE.CRE_NUMEROCOMPROBANTE = ? AND CRE.CRE_CODIGOUENCTA = ? "
        "AND "
        "CRE.CRE_CODIGOMAE = ? AND CRE.CRE_FECHA >= ? AND CRE.CRE_FECHA < ? "
        "ORDER BY RRE.RRE_RENGLON";
    // The day as a whole, whatever time the note holds (the day compared as yyyymmdd).
    const db::DateTime dia = fecha.dateOnly();
    // Nine values in the order of the "?" marks. The last two are the day and the day after, the
    // second excluded: for 15 March, a note dated 15 March at 23:59 is found and one at 00:00 on
    // 16 March is not.
    parametros = {
        db::Value(tipo),     db::Value(codigo), db::Value(letra),
        db::Value(sucursal), db::Value(numero), db::Value(uenCuenta),
        db::Value(cuenta),   db::Value(dia),    db::Value(db::DateTime::fromSerial(dia.toSerial() + 1))};
}

namespace {

// Fields 3 and 4 of a delivery-note line: the unit code and the quantity in hundredths.
std::pair<std::string, std::string> unidadYCantidad(const db::RecordSet& fila) {
    // With "C" the quantity is already in the unit of the contents; otherwise it counts packages
    // and is multiplied by what one holds. Ten packages of 50 in unit 2 give a base of 500,
    // divided by 1000 to 0.5, so the result is code "1" and "000000000000050".
    const bool contenido = fila["ART_ENVASECONTENIDO"].toText() == "C";
    const double cantidad = fila["RRE_CANTIDAD"].toDoubleOr(0);
    const double base =
        db::roundHalfEven(contenido ? cantidad : fila["ART_CANTIDADENVASE"].toDoubleOr(0) * cantidad, 2);
    struct Unidad {
        const char* codigo;
        double factor;  // the base is multiplied by it and rounded to two decimals; 0 takes it whole
    };
    static const std::map<std::int32_t, Unidad> kUnidades = {
        {1, {"1", 0}},     {2, {"1", 1e-3}}, {3, {"1", 1e-6}}, {4, {"2", 0}},    {5, {"6", 1e-6}},
        {6, {"2", 1e-3}},  {7, {"5", 0}},    {8, {"5", 1e-2}}, {9, {"5", 1e-3}}, {14, {"4", 0}},
        {15, {"4", 1e-4}}, {19, {"3", 0}},   {20, {"1", 1e3}}, {21, {"1", 1e2}}};
    // A null unit is looked up as -1, which the table does not hold. An unlisted unit keeps the
    // base unconverted and leaves the unit code empty.
    const auto i = kUnidades.find(fila["ART_UNIDAD"].toInt32Or(-1));
    double valor = base;
    std::string codigo;
    if (i != kUnidades.end()) {
        codigo = i->second.codigo;
        if (i->second.factor != 0) {
            // A factor below 1 is turned back into its divisor: 1e-3 becomes 1000 and 500 / 1000
            // gives 0.5. Unit 20 has a factor of 1000 and is multiplied.
            const double f = i->second.factor;
            // Divisions as divisions, so that 1/1000 is not a binary approximation times the base.
            valor = db::roundHalfEven(f < 1 ? base / std::round(1 / f) : base * f, 2);
        }
    }
    std::string texto = enCampo("03", 4, [&] { return Centesimos(valor, 15); });
    // A small quantity can round to 0 in the agency's unit: 1000 of unit 5, divided by a million,
    // is 0.001 and rounds to 0.00. It is sent as one hundredth.
    if (texto == "000000000000000") texto = "000000000000001";  // the agency refuses a quantity of 0
    return {codigo, texto};
}

// The origin address of a delivery note: its point of sale's, else the company's with the listing data's
// postal code and locality. In the order of fields 27, 28, 30, 31, 33, 34.
struct Domicilio {
    // The parts stay as database values, not texts, because numeroPuerta needs to tell a null or
    // non-numeric door number from a real one. They are copies, so they remain valid after the
    // query's rows are gone.
    db::Value calle, numero, piso, depto, postal, localidad;
};
Domicilio DomicilioOrigen(data::Session& s, const ContextoCOT& c, std::int16_t puntoVenta,
                          const db::RecordSet& remito) {
    // The note's own point of sale is looked up among those of use 'R'; when it has no row there,
    // the whole address comes from the fallback below and the two sources are not mixed.
    const db::RecordSet ptv = leer(s, "SELECT * FROM PUNTOSDEVENTAS WHERE PTV_USO = 'R' AND PTV_CODIGO = ?",
                                   {db::Value(puntoVenta)});
    if (!ptv.eof())
        return {ptv["PTV_CALLE"],        ptv["PTV_NUMERO"],       ptv["PTV_PISO"],
                ptv["PTV_DEPARTAMENTO"], ptv["PTV_CODIGOPOSTAL"], ptv["PTV_LOCALIDAD"]};
    return {c.empresa["MAE_CALLE"], c.empresa["MAE_NUMERO"],    c.empresa["MAE_PISO"],
            c.empresa["MAE_DEPTO"], remito["DAT_CODIGOPOSTAL"], remito["DAT_LOCALIDAD"]};
}

}  // namespace

// Writes the file of a delivery note, one "03" record per line. The account and the date arrive by
// reference but are only read here, as part of the key of the query.
bool GenerarCOTRemito(data::Session& s, const ContextoCOT& contexto, const std::string& tipo,
                      const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                      std::int32_t numero, std::int16_t& uenCuenta, std::int32_t& cuenta,
                      db::DateTime& fecha) {
    try {
        std::string consulta;
        db::Params parametros;
        ArmarConsultaCOTRemito(consulta, parametros, tipo, codigo, letra, sucursal, numero, uenCuenta, cuenta,
                               fecha);
        // The first row supplies the header's data and is also the first line of the note. Nothing
        // may advance the rows before the loop over the lines, which starts from the current one.
        db::RecordSet rs = leer(s, consulta, parametros);
        if (rs.eof()) {
            error(s, kSinRegistro);
            return false;
        }
        const Domicilio origen = DomicilioOrigen(s, contexto, sucursal, rs);
        const bool nuevo = disenoNuevo(s);
        const std::string cuitEmpresa = campoEmpresa(contexto, "MAE_DNICUIT").toText();
        const std::string nombreEmpresa = campoEmpresa(contexto, "MAE_RAZONSOCIAL").toText();
        const std::string dia = fechaTexto(rs["CRE_FECHA"]);
        const bool consumidorFinal = esConsumidorFinal(rs["MCCTAMAE_SITUACIONIVA"]);
        // Record "01" carries only the company's tax id.
        std::vector<std::string> registros{Registro({"01", cuitEmpresa})};

        std::vector<std::string> r{"02",
                                   dia,
                                   codigoDocumento(nuevo, false, sucursal, numero),
                                   dia,
                                   rs["CRE_HORASALIDA"].toText(),
                                   "E",
                                   consumidorFinal ? "1" : "0"};
        try {
            // A transfer names no customer: the company stands as the recipient.
            const bool transferencia = rs["MCCTAMAE_DNICUIT"].toText() == ".";
            for (std::string& campo : destinatario(
                     nuevo, consumidorFinal, campoEmpresa(contexto, "MAE_CODIGOIDENTIFICACION"), cuitEmpresa,
                     nombreEmpresa, transferencia ? cuitEmpresa : rs["MCCTAMAE_DNICUIT"].toText(),
                     transferencia ? nombreEmpresa : rs["MCCTAMAE_RAZONSOCIAL"].toText()))
                r.push_back(std::move(campo));
            r.push_back("0");  // 12
            r.push_back(rs["CRE_CALLEENTREGA"].toText());
            numeroPuerta(r, rs["CRE_NUMEROENTREGA"]);
            r.push_back(rs["CRE_PISOENTREGA"].toText());
            r.push_back(rs["CRE_DEPTOENTREGA"].toText());
            r.push_back(" ");  // 18
            // Here the postal code goes out as stored, without added zeros, and one with a blank
            // or a dash stops the file.
            r.push_back(TextoFijo(rs["CPCOTCPT_CODIGOOFICIAL"], 8));
            r.push_back(rs["CPCOTCPT_DESCRIPCION"].toText());
            r.push_back(rs["PCCOTPCI_CODIGORENTAS"].toText());
            r.insert(r.end(), {" ", "NO"});  // 22-23
            r.push_back(cuitEmpresa);
            r.push_back(nombreEmpresa);
            r.push_back("0");  // 26
            r.push_back(origen.calle.toText());
            numeroPuerta(r, origen.numero);
            r.push_back(origen.piso.toText());
            r.push_back(origen.depto.toText());
            r.push_back(" ");  // 32
            r.push_back(TextoFijo(origen.postal, 8));
            r.push_back(origen.localidad.toText());
            r.push_back("B");  // 35
            r.push_back(rs["MCTTEMAE_DNICUIT"].toText());
            r.push_back(rs["CRE_RECORRIDO"].toText());
            r.insert(r.end(), {" ", " ", " "});  // 38-40
            // The chassis plate is sent only when the carrier's tax id is the company's, compared
            // as text; otherwise the field is a blank.
            r.push_back(rs["MCTTEMAE_DNICUIT"].toText() == cuitEmpresa ? rs["CRE_PATENTECHASIS"].toText()
                                                                       : " ");
            r.push_back(rs["CRE_PATENTEACOPLADO"].toText());
            r.push_back("0");  // 43
            // The amount is the one stored in the note, with null taken as 0; the board price
            // plays no part in this kind of document.
            r.push_back(Centesimos(rs["CRE_IMPORTEREMITO"].toDoubleOr(0), nuevo ? 14 : 10));
        } catch (cot::CampoInvalido& e) {
            siguienteCampo02(e, r);
            throw;
        }
        registros.push_back(Registro(r));

        for (; !rs.eof(); rs.moveNext()) {
            const std::string renglon = "renglón " + rs["RRE_RENGLON"].toText();
            // The call is made for its error label: the returned text is empty and unused, and
            // field 0 leaves the field to the inner calls while adding the line to the message.
            enCampo(
                "03", 0,
                [&] {
                    const auto [unidad, cantidad] = unidadYCantidad(rs);
                    // The description is cut first and trimmed afterwards, so a blank left at the
                    // cut does not reach the file.
                    const std::string descripcion =
                        os::Trim(std::string(os::utf8Prefix(rs["ART_DESCRIPCION"].toText(), 40)));
                    std::string rubro = rs["ART_RUBRO"].toText();
                    // The article's own code is its group, filled with blanks to two characters,
                    // and its number with at least six digits: group 5 and article 123 give "
                    // 5000123".
                    if (rubro.size() < 2) rubro.insert(0, 2 - rubro.size(), ' ');
                    const std::string propio =
                        enCampo("03", 5, [&] { return rubro + Mascara(rs["ART_ARTICULO"], 6); });
                    // Field 7 matches the way the quantity was counted: the unit's abbreviation
                    // for "C", the package's otherwise. Field 8 repeats the converted quantity of
                    // field 4.
                    registros.push_back(
                        Registro({"03", rs["ART_CODIGOCOT"].toText(), unidad, cantidad, propio, descripcion,
                                  rs["ART_ENVASECONTENIDO"].toText() == "C" ? rs["UNI_ABREVIATURA"].toText()
                                                                            : rs["ENV_ABREVIATURA"].toText(),
                                  cantidad}));
                    return std::string();
                },
                renglon);
        }
        registros.push_back(Registro({"04", "1"}));
        // This kind is named with the note's own number and the unit of the session's process,
        // where the other two use the request number and the unit of the parameters.
        EscribirArchivoCOT(s, contexto, nombreArchivo(cuitEmpresa, s.GLO_UenProceso, dia, numero), registros);
        return true;
    } catch (const cot::CampoInvalido&) {
        // This handler must stand before the general one: CampoInvalido derives from
        // std::runtime_error, and the next handler would turn it into a plain false and lose the
        // field's name.
        throw;  // the entry operation's box names the field
    } catch (const std::exception&) {
        // Another failure, in the query or in writing the file, becomes false, and the entry
        // operation then returns without committing.
        return false;
    }
}

// ---- the grain-load note

void ArmarConsultaCOTRemitoCarga(std::string& consulta, db::Params& parametros, const std::string& tipo,
                                 const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                                 std::int32_t numero) {
    // The header is a single table here, with no lines to join. The destination's address and
    // postal code come through LUGARES, and DATOSLISTADOS adds the postal code and locality of the
    // origin. As the joins are left ones, a missing related row leaves nulls and does not hide the
    // note.
    consulta =
        "SELECT RCC.*, LUG.LUG_CALLE, LUG.LUG_NUMEROPUERTA, CAR.CAR_CODIGOCOT, CAR.CAR_CODIGO, "
        "CAR.CAR_DESCRIPCION, "
        "MCCTA.MAE_CODIGOUEN AS MCCTAMAE_CODIGOUEN, MCCTA.MAE_CODIGO AS MCCTAMAE_CODIGO, "
        "MCCTA.MAE_RAZONSOCIAL AS MCCTAMAE_RAZONSOCIAL, MCCTA.MAE_DNICUIT AS MCCTAMAE_DNICUIT, "
        "MCCTA.MAE_CALLE AS MCCTAMAE_CALLE, MCCTA.MAE_NUMERO AS MCCTAMAE_NUMERO, MCCTA.MAE_PISO AS "
        "MCCTAMAE_PISO, "
        "MCCTA.MAE_DEPTO AS MCCTAMAE_DEPTO, MCCTA.MAE_CODIGOPOSTAL AS MCCTAMAE_CODIGOPOSTAL, "
        "MCCTA.MAE_SITUACIONIVA AS MCCTAMAE_SITUACIONIVA, "
        "CPCTA.CPT_CODIGOOFICIAL AS CPCTACPT_CODIGOOFICIAL, CPCTA.CPT_DESCRIPCION AS CPCTACPT_DESCRIPCION, "
        "PCCTA.PCI_CODIGORENTAS AS PCCTAPCI_CODIGORENTAS, PCCTA.PCI_DESCRIPCION AS PCCTAPCI_DESCRIPCION, "
        "CPCOT.CPT_CODIGOOFICIAL AS CPCOTCPT_CODIGOOFICIAL, CPCOT.CPT_DESCRIPCION AS CPCOTCPT_DESCRIPCION, "
        "PCCOT.PCI_CODIGORENTAS AS PCCOTPCI_CODIGORENTAS, PCCOT.PCI_DESCRIPCION AS PCCOTPCI_DESCRIPCION, "
        "MCTTE.MAE_CODIGOUEN AS MCTTEMAE_CODIGOUEN, MCTTE.MAE_CODIGO AS MCTTEMAE_CODIGO, "
        "MCTTE.MAE_RAZONSOCIAL AS MCTTEMAE_RAZONSOCIAL, MCTTE.MAE_DNICUIT AS MCTTEMAE_DNICUIT, "
        "COTCDR.CDR_CODIGO AS COTCDR_CODIGO, COTCDR.CDR_NOMBRE AS COTCDR_NOMBRE, "
        "DAT.DAT_CODIGOPOSTAL, DAT.DAT_LOCALIDAD "
        "FROM REMITOSCARGACEREAL RCC "
        "LEFT JOIN LUGARES LUG ON LUG.LUG_CODIGO = RCC.RCC_CODIGODESTINO "
        "LEFT JOIN CODIGOPOSTAL CPCOT ON CPCOT.CPT_CODIGO = LUG.LUG_CODIGOPOSTAL "
        "LEFT JOIN PROVINCIAS PCCOT ON PCCOT.PCI_CODIGO = CPCOT.CPT_PROVINCIA "
        "LEFT JOIN CARGAS CAR ON CAR.CAR_CODIGO = RCC.RCC_CARGA "
        "LEFT JOIN MAESTROCUENTAS MCCTA ON MCCTA.MAE_CODIGOUEN = RCC.RCC_REMITOCODIGOUEN AND "
        "MCCTA.MAE_CODIGO = "
        "RCC.RCC_REMITOCODIGOMAE "
        "LEFT JOIN CODIGOPOSTAL CPCTA ON CPCTA.CPT_CODIGO = MCCTA.MAE_CODIGOPOSTAL "
        "LEFT JOIN PROVINCIAS PCCTA ON PCCTA.PCI_CODIGO = CPCTA.CPT_PROVINCIA "
        "LEFT JOIN MAESTROCUENTAS MCTTE ON MCTTE.MAE_CODIGOUEN = RCC.RCC_UENTRANSPORTISTA AND "
        "MCTTE.MAE_CODIGO = "
        "RCC.RCC_CODIGOTRANSPORTISTA "
        "LEFT JOIN CONDUCTORES COTCDR ON COTCDR.CDR_CODIGOUEN = RCC.RCC_UENTRANSPORTISTA AND "
        "COTCDR.CDR_CODIGOMAE = RCC.RCC_CODIGOTRANSPORTISTA AND COTCDR.CDR_CODIGO = RCC.RCC_CODIGOCONDUCTOR "
        "LEFT JOIN DATOSLISTADOS DAT ON DAT.DAT_CODIGO = 1 "
        "WHERE RCC.RCC_REMITOTIPO = ? AND RCC.RCC_REMITOCODIGO = ? AND RCC.RCC_REMITOLETRA = ? AND "
        "RCC.RCC_REMITOSUCURSAL = ? AND RCC.RCC_REMITONUMERO = ?";
    // Five values in the order of the "?" marks; account and date are not part of this search.
    parametros = {db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(sucursal),
                  db::Value(numero)};
}

// Writes the file of a grain-load note, with a single "03" record for the whole load. The last
// three parameters have no name because this kind does not use them.
bool GenerarCOTRemitoCarga(data::Session& s, const ContextoCOT& contexto, const std::string& tipo,
                           const std::string& codigo, const std::string& letra, std::int16_t sucursal,
                           std::int32_t numero, std::int16_t&, std::int32_t&, db::DateTime&) {
    try {
        std::string consulta;
        db::Params parametros;
        ArmarConsultaCOTRemitoCarga(consulta, parametros, tipo, codigo, letra, sucursal, numero);
        const db::RecordSet rs = leer(s, consulta, parametros);
        if (rs.eof()) {
            error(s, kSinRegistro);
            return false;
        }
        // As in the waybill, the amount depends on the board price, so a grain without a price row
        // stops the writer first.
        const std::optional<double> precio = PrecioPizarra(s, rs["RCC_CARGA"].toInt16());
        if (!precio) {
            error(s, kSinPizarra);
            return false;
        }
        const bool nuevo = disenoNuevo(s);
        const std::string cuitEmpresa = campoEmpresa(contexto, "MAE_DNICUIT").toText();
        const std::string dia = fechaTexto(rs["RCC_REMITOFECHA"]);
        const bool consumidorFinal = esConsumidorFinal(rs["MCCTAMAE_SITUACIONIVA"]);
        std::vector<std::string> registros{Registro({"01", cuitEmpresa})};

        db::RecordSet cuentaRemito;
        // The account is read again although the query already joins it, because the query does
        // not bring its identification code, which field 8 needs for a final consumer. An account
        // missing from the join is looked up as 0 and 0.
        if (!business::ValidarCuenta(
                s, rs["MCCTAMAE_CODIGOUEN"].isNull() ? std::int16_t{0} : rs["MCCTAMAE_CODIGOUEN"].toInt16(),
                rs["MCCTAMAE_CODIGO"].toInt32Or(0), "L", "", cuentaRemito)) {
            error(s, kSinDestinatario);
            return false;
        }
        const double kilos = rs["RCC_NETO"].toDoubleOr(0);
        std::vector<std::string> r{"02",
                                   dia,
                                   codigoDocumento(nuevo, false, sucursal, numero),
                                   dia,
                                   " ",
                                   "E",
                                   consumidorFinal ? "1" : "0"};
        try {
            const std::string cuitCuenta = rs["MCCTAMAE_DNICUIT"].toText();
            const std::string nombreCuenta = rs["MCCTAMAE_RAZONSOCIAL"].toText();
            // The same tax id and name are passed for both layouts, so only the position of the
            // document fields changes between them.
            for (std::string& campo :
                 destinatario(nuevo, consumidorFinal, cuentaRemito["MAE_CODIGOIDENTIFICACION"], cuitCuenta,
                              nombreCuenta, cuitCuenta, nombreCuenta))
                r.push_back(std::move(campo));
            r.push_back("0");  // 12
            r.push_back(rs["LUG_CALLE"].toText());
            numeroPuerta(r, rs["LUG_NUMEROPUERTA"]);
            r.insert(r.end(), {" ", " ", " "});  // 16-18
            r.push_back(TextoFijo(rs["CPCOTCPT_CODIGOOFICIAL"], 8));
            r.push_back(rs["CPCOTCPT_DESCRIPCION"].toText());
            r.push_back(rs["PCCOTPCI_CODIGORENTAS"].toText());
            r.insert(r.end(), {" ", "NO"});  // 22-23
            r.push_back(cuitEmpresa);
            r.push_back(campoEmpresa(contexto, "MAE_RAZONSOCIAL").toText());
            r.push_back("0");  // 26
            r.push_back(campoEmpresa(contexto, "MAE_CALLE").toText());
            numeroPuerta(r, campoEmpresa(contexto, "MAE_NUMERO"));
            r.push_back(campoEmpresa(contexto, "MAE_PISO").toText());
            r.push_back(campoEmpresa(contexto, "MAE_DEPTO").toText());
            r.push_back(" ");  // 32
            // The origin is the company's address, completed with the postal code and locality of
            // the listing data; no point of sale is looked up here.
            r.push_back(TextoFijo(rs["DAT_CODIGOPOSTAL"], 8));
            r.push_back(rs["DAT_LOCALIDAD"].toText());
            r.push_back("B");  // 35
            r.push_back(rs["MCTTEMAE_DNICUIT"].toText());
            r.insert(r.end(), {" ", " ", " ", " "});  // 37-40
            std::string chasis = rs["RCC_DOMINIOCHASIS"].toText();
            // This kind needs a chassis plate whoever the carrier is: a blank one ends the writer
            // with false before the check.
            if (os::Trim(chasis).empty()) return false;
            if (!ValidarPatente(s, chasis, "3")) return false;
            r.push_back(chasis);
            if (!ponerAcoplado(s, r, rs["RCC_DOMINIOACOPLADO"].toText(), "3")) return false;
            r.push_back("0");  // 43
            // Board price and net kilos give the amount; a null net weight counts as 0 kilos and
            // gives an amount of 0.
            r.push_back(importePizarra(nuevo, *precio, kilos));
        } catch (cot::CampoInvalido& e) {
            siguienteCampo02(e, r);
            throw;
        }
        registros.push_back(Registro(r));

        const std::string cantidad = enCampo("03", 4, [&] { return Centesimos(kilos, 15); });
        // The grain's code is filled to at least four digits: 19 becomes "0019".
        const std::string propio = enCampo("03", 5, [&] { return Mascara(rs["CAR_CODIGO"], 4); });
        registros.push_back(Registro({"03", rs["CAR_CODIGOCOT"].toText(), "1", cantidad, propio,
                                      rs["CAR_DESCRIPCION"].toText(), "KILOGRAMO", cantidad}));
        registros.push_back(Registro({"04", "1"}));
        // Reached with all the records built; the name takes the note's date and the request
        // number.
        EscribirArchivoCOT(
            s, contexto,
            nombreArchivo(cuitEmpresa, contexto.parametros.PAR_CodigoUEN, dia, contexto.numeroSolicitud),
            registros);
        return true;
    } catch (const cot::CampoInvalido&) {
        // Caught ahead of the general handler, which would reduce it to false and lose the
        // message.
        throw;  // the entry operation's box names the field
    } catch (const std::exception&) {
        return false;
    }
}

std::string ObtenerCodigoRentasProvincia(data::Session& s, std::int16_t provincia) {
    const db::RecordSet rs =
        leer(s, "SELECT PCI_CODIGORENTAS FROM PROVINCIAS WHERE PCI_CODIGO = ?", {db::Value(provincia)});
    // A province that is not stored throws, while one with an empty code returns an empty text.
    if (rs.eof()) throw config::ErrorEjecucion(config::kErrorBofEof, "La provincia no existe");
    // Only the first character of the code is returned.
    return rs["PCI_CODIGORENTAS"].toText().substr(0, 1);
}

// ---- the entry operation

bool GenerarArchivoCOT(data::Session& s, const std::string& tipo, const std::string& codigo,
                       const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                       const std::string& Operacion, std::int16_t TipoOperacion, std::int16_t UenRomaneo,
                       std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo, std::int16_t& uenCuenta,
                       std::int32_t& cuenta, db::DateTime& fecha) {
    // The kind decides the writer: one without a writer takes no request number.
    if (tipo != "CE" && tipo != "RG" && tipo != "RK") {
        // This check comes before the transaction is opened, so an unknown kind leaves the
        // numbering and the session's key untouched.
        error(s, "El Tipo de Comprobante \"" + tipo + "\" no Genera COT");
        return false;
    }
    ContextoCOT contexto;
    // The parameters supply the unit that numbers the request and the key of the company's
    // account, so they are read first.
    if (!LeerRegistroParametrosGrales(s, 1, contexto.parametros)) {
        error(s, "No se Pudo Leer los Parámetros Generales");
        return false;
    }
    // The number is taken inside a save that is committed only once the file is in place.
    data::TransaccionGrabacion grabacion(s);
    // The session's document key now stands for the request, not for the document being sent; that
    // one travels in the parameters of the call.
    s.GLO_TipoComprobante = "CO";
    s.GLO_SucursalComprobante = contexto.parametros.PAR_CodigoUEN;
    s.GLO_LetraComprobante = "X";
    s.GLO_NumeroComprobante = 0;
    // A book that gives no number has said in its box which, why, and that nothing was saved.
    if (!data::ObtenerNumeroComprobante(s, "CO", "X", contexto.parametros.PAR_CodigoUEN,
                                        s.GLO_FechaComprobante, s.GLO_NumeroComprobante))
        return false;
    // The number arrives through the session and is kept in the context, where the writers take it
    // for the file name.
    contexto.numeroSolicitud = s.GLO_NumeroComprobante;
    // The company's account stays in the context, and each writer takes the tax id of record "01"
    // from it.
    if (!business::ValidarCuenta(s, contexto.parametros.PAR_UENCUENTAEMPRESA,
                                 contexto.parametros.PAR_CODIGOCUENTAEMPRESA, "V", "L", contexto.empresa)) {
        error(s, "No se Pudo Leer la Cuenta de la Empresa");
        return false;
    }
    // The tax id names the file: anything but digits and dashes could lead it out of its folder.
    if (!cot::CuitValidoParaArchivo(contexto.empresa["MAE_DNICUIT"].toText())) {
        error(s,
              "El C.U.I.T. de la Empresa debe contener sólo números y guiones\rNo se Generará el Archivo "
              "del COT");
        return false;
    }
    // The writers return false when they have refused the document and throw CampoInvalido when a
    // field cannot be carried; both end here without a commit.
    bool generado = false;
    try {
        if (tipo == "CE")
            generado = GenerarCOTCartaPorte(s, contexto, tipo, codigo, letra, sucursal, numero, Operacion,
                                            TipoOperacion, UenRomaneo, NumeroRomaneo, SecuenciaRomaneo);
        else if (tipo == "RG")
            generado = GenerarCOTRemito(s, contexto, tipo, codigo, letra, sucursal, numero, uenCuenta, cuenta,
                                        fecha);
        else
            generado = GenerarCOTRemitoCarga(s, contexto, tipo, codigo, letra, sucursal, numero, uenCuenta,
                                             cuenta, fecha);
    } catch (const cot::CampoInvalido& e) {
        // Nothing was written: the records are built whole before the file.
        error(s, e.what());
        return false;
    }
    // Leaving without CommitTrans gives up the request number taken above.
    if (!generado) return false;
    if (grabacion.CommitTrans()) return true;
    // The files were already in place when the commit failed, so both are removed: otherwise they
    // would bear a request number that was not saved.
    for (const std::string& archivo : contexto.archivos) quitar(archivo);
    return false;
}

}  // namespace grain
