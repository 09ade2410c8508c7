/*
 * Moves a value line between a stored row, a grid row and the record, and builds its display
 * texts. One table of fields drives the filling, comparing and rewriting, so a field's column,
 * member and grid position are stated once. Both fillers clear the record first, which also sets
 * the grid columns that the grid reader and writer then take from it. The texts choose their parts
 * by value class and direction, looking up bank, card and currency names in reference tables.
 * Failures in filling or in building a text are absorbed here, while a failed cell write reaches
 * the caller.
 */
#include "treasury/library/LineaValor.h"

#include "business/CuentaContable.h"
#include "data/LugaresColumnas.h"
#include "forms/ValorControl.h"
#include "platform/os/Regional.h"
#include "platform/os/Text.h"
#include "platform/ui/AmountText.h"
#include "treasury/library/Denominaciones.h"
#include "treasury/library/NumeroCheque.h"
#include "treasury/library/TablasReferencia.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace treasury {

namespace {

using data::LineaValor;

// One field of the record after the key: its column of IECARATULASVAL (none for the lock key), the
// member, the member holding its grid column and the column every values grid has.
struct Campo {
    const char* columna;
    // The alternative held here selects the conversion in the visits below. A new member type
    // needs its own branch in asignar, since whatever is not text, byte or 16-bit integer is
    // converted there as an amount.
    std::variant<std::string LineaValor::*, std::uint8_t LineaValor::*, std::int16_t LineaValor::*,
                 db::Currency LineaValor::*>
        miembro;
    // A pointer to the record's own column member, so the grid code uses the column the record
    // carries; columnaComun is only the number that clearing writes into it.
    std::int32_t LineaValor::*columnaGrilla;
    std::int32_t columnaComun;
    // Matters only for stored values: it makes the text member receive eight digits instead of the
    // column's own text form.
    bool fecha = false;
};

// In record order.
constexpr std::array<Campo, 23> kCampos{{
    {"VAL_CLASEVALOR", &LineaValor::VAL_CLASEVALOR, &LineaValor::COL_VAL_CLASEVALOR, 1},
    {"VAL_NUMERODOC", &LineaValor::VAL_NUMERODOC, &LineaValor::COL_VAL_NUMERODOC, 5},
    {"VAL_EMISOR", &LineaValor::VAL_EMISOR, &LineaValor::COL_VAL_EMISOR, 6},
    {"VAL_EMI_CODIGOCTACTE", &LineaValor::VAL_EMI_CODIGOCTACTE, &LineaValor::COL_VAL_EMI_CODIGOCTACTE, 7},
    {"VAL_RECEPTOR", &LineaValor::VAL_RECEPTOR, &LineaValor::COL_VAL_RECEPTOR, 8},
    {"VAL_REC_CODIGOCTACTE", &LineaValor::VAL_REC_CODIGOCTACTE, &LineaValor::COL_VAL_REC_CODIGOCTACTE, 9},
    {"VAL_FECHAEMISION", &LineaValor::VAL_FECHAEMISION, &LineaValor::COL_VAL_FECHAEMISION, 10, true},
    {"VAL_FECHAVENCIMIENTO", &LineaValor::VAL_FECHAVENCIMIENTO, &LineaValor::COL_VAL_FECHAVENCIMIENTO, 11,
     true},
    {"VAL_CLASEDOC", &LineaValor::VAL_CLASEDOC, &LineaValor::COL_VAL_CLASEDOC, 12},
    {"VAL_ORIGENDOC", &LineaValor::VAL_ORIGENDOC, &LineaValor::COL_VAL_ORIGENDOC, 13},
    {"VAL_ESTADODOC", &LineaValor::VAL_ESTADODOC, &LineaValor::COL_VAL_ESTADODOC, 14},
    {"VAL_CLEARING", &LineaValor::VAL_CLEARING, &LineaValor::COL_VAL_CLEARING, 15},
    {"VAL_ENTREGADO", &LineaValor::VAL_ENTREGADO, &LineaValor::COL_VAL_ENTREGADO, 16},
    {"VAL_CODPOSTAL", &LineaValor::VAL_CODPOSTAL, &LineaValor::COL_VAL_CODPOSTAL, 17},
    {"VAL_OBSERVACION", &LineaValor::VAL_OBSERVACION, &LineaValor::COL_VAL_OBSERVACION, 18},
    {"VAL_NUMEROTARJETA", &LineaValor::VAL_NUMEROTARJETA, &LineaValor::COL_VAL_NUMEROTARJETA, 19},
    {"VAL_CUENTAFISICA", &LineaValor::VAL_CUENTAFISICA, &LineaValor::COL_VAL_CUENTAFISICA, 20},
    {"VAL_CODIGOMONEDA", &LineaValor::VAL_CODIGOMONEDA, &LineaValor::COL_VAL_CODIGOMONEDA, 21},
    {"VAL_TOTALMONEDA", &LineaValor::VAL_TOTALMONEDA, &LineaValor::COL_VAL_TOTALMONEDA, 22},
    {"VAL_CAMBIOMONEDA", &LineaValor::VAL_CAMBIOMONEDA, &LineaValor::COL_VAL_CAMBIOMONEDA, 23},
    {"VAL_TOTAL", &LineaValor::VAL_TOTAL, &LineaValor::COL_VAL_TOTAL, 25},
    {nullptr, &LineaValor::ClaveBloqueoCheque, &LineaValor::COL_ClaveBloqueoCheque, 26},
    {"VAL_CUIT", &LineaValor::VAL_CUIT, &LineaValor::COL_VAL_CUIT, 27},
}};

// A field's value from a stored (not null) column value or a cell's text, converted to the member's
// type by the variant rules (numbers round half to even; an overflow raises). A stored date becomes
// "yyyymmdd"; a cell holds its date as that text already.
void asignar(LineaValor& r, const Campo& c, const db::Value& v, bool guardado) {
    std::visit(
        [&](auto miembro) {
            using T = std::remove_reference_t<decltype(r.*miembro)>;
            if constexpr (std::is_same_v<T, std::string>)
                r.*miembro = c.fecha && guardado ? v.toDate().yyyymmdd() : v.toText();
            else if constexpr (std::is_same_v<T, std::uint8_t>)
                r.*miembro = v.toByte();
            else if constexpr (std::is_same_v<T, std::int16_t>)
                r.*miembro = v.toInt16();
            else
                r.*miembro = v.toCurrency();
        },
        c.miembro);
}

// The stored columns a value line is read from, in the order it reads them: the key, then the fields.
constexpr std::size_t kColumnasValor = 4 + kCampos.size() - 1;
// Builds the name list that CargarRegistroValor walks by position, so both must keep the same
// order. The size is 4 key columns plus 23 fields less the lock key, 26 names; a second field
// without a column would leave an empty name at the end unless the count is lowered too.
constexpr std::array<std::string_view, kColumnasValor> nombresValor() {
    std::array<std::string_view, kColumnasValor> n{"VAL_SUCURSAL", "VAL_CARATULA", "VAL_NROLINEA",
                                                   "VAL_VALORINGEGR"};
    std::size_t i = 4;
    for (const Campo& c : kCampos)
        if (c.columna) n[i++] = c.columna;
    return n;
}
constexpr std::array<std::string_view, kColumnasValor> kNombresValor = nombresValor();

// The field of two records alike.
bool igual(const Campo& c, const LineaValor& a, const LineaValor& b) {
    // Compares values in the member's own type: the texts "1" and "01" differ, while two amounts
    // are equal when their units are.
    return std::visit([&](auto miembro) { return a.*miembro == b.*miembro; }, c.miembro);
}

// A field as a cell takes it: texts as they are (dates already "yyyymmdd"), numbers in their shortest form.
std::string textoCelda(const Campo& c, const LineaValor& r) {
    return std::visit(
        [&](auto miembro) -> std::string {
            using T = std::remove_cvref_t<decltype(r.*miembro)>;
            if constexpr (std::is_same_v<T, std::string>)
                return r.*miembro;
            else if constexpr (std::is_same_v<T, db::Currency>)
                return (r.*miembro).toString();
            else
                return std::to_string(r.*miembro);
        },
        c.miembro);
}

// Tells the grid filler which fields accept any text; the others need a numeric cell.
bool esTexto(const Campo& c) {
    return std::holds_alternative<std::string LineaValor::*>(c.miembro);
}

// The first 15 characters of the trimmed value.
std::string izquierda15(std::string_view valor) {
    return std::string(os::utf8Prefix(os::trimSpaces(valor), 15));
}

// A bank or card code held as text: empty is 0; anything else that is not a number raises.
std::int16_t codigo(const std::string& texto) {
    // Tests for blanks before converting, because an empty text is a valid missing code here. The
    // error raised for other text empties the whole detail in ArmarDetalleValor, whereas
    // codigoOCero lets the short text go on with code 0.
    if (os::trimSpaces(texto).empty()) return 0;
    return db::Value(texto).toInt16();
}
// The same, with a code that is not a number as 0.
std::int16_t codigoOCero(const std::string& texto) {
    db::Value v(texto);
    return v.isNumeric() ? v.toInt16() : std::int16_t{0};
}

// One name of a reference row, read in place.
std::string nombreDe(data::Session& s, std::string_view rutina, db::Value clave, std::string_view columna) {
    return textoReferencia(s, TablaDe(rutina), {std::move(clave)}, columna);
}

std::string nombreBanco(data::Session& s, std::int16_t banco) {
    return nombreDe(s, "AbrirBanco", banco, "BCO_DENOMINACION");
}

std::string nombreTarjeta(data::Session& s, std::int16_t tarjeta) {
    return nombreDe(s, "AbrirTarjeta", tarjeta, "TAR_DENOMINACION");
}

std::string nombreMoneda(data::Session& s, std::int16_t moneda) {
    return os::Trim(nombreDe(s, "AbrirMoneda", moneda, "MON_DENOMINACION"));
}

std::string claseDocumento(std::uint8_t clase) {
    // A class other than 0 or 1 gives an empty part; the caller still writes the separator after
    // it.
    return clase == 0 ? "Nor." : clase == 1 ? "Dif." : "";
}

std::string origenDocumento(std::uint8_t origen) {
    return origen == 0 ? "Ter." : origen == 1 ? "Pro." : "";
}

// The ledger account as the chart shows it, with its name; " - " for an empty account.
std::string detalleCuentaContable(data::Session& s, const LineaValor& l) {
    std::string cuenta(os::utf8Prefix(os::trimSpaces(l.VAL_CUENTAFISICA), 35));
    std::string mostrada;
    // The parameters are needed only to format an account, so a line without one can still be
    // described when they are not loaded.
    if (!cuenta.empty()) {
        if (!s.GLO_ParametrosIE) throw std::runtime_error("GLO_ParametrosIE");
        mostrada = business::FormatearCuentaContable(
            business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE), cuenta, true);
    }
    return mostrada + " - " + ObtenerDenominacionCuenta(s, cuenta);
}

std::string detalleInterdeposito(data::Session& s, const LineaValor& l) {
    // The line's own bank and account are the receiver's when the direction is 1 and the issuer's
    // otherwise.
    bool ingreso = l.VAL_VALORINGEGR == 1;
    std::string t = izquierda15(nombreBanco(s, codigo(ingreso ? l.VAL_RECEPTOR : l.VAL_EMISOR))) +
                    " - Cta: " + izquierda15(ingreso ? l.VAL_REC_CODIGOCTACTE : l.VAL_EMI_CODIGOCTACTE) +
                    " - Nro: " + izquierda15(l.VAL_NUMERODOC);
    // Only direction 2 names the other end too, taken from the receiver.
    if (l.VAL_VALORINGEGR == 2)
        t += " - Ext: " + izquierda15(ObtenerAbreviaturaBanco(s, codigo(l.VAL_RECEPTOR))) +
             " - Cta: " + izquierda15(l.VAL_REC_CODIGOCTACTE);
    // The cut bites only with the second bank: five parts of 15 plus four separators of 8 make up
    // to 107, while three parts and two separators reach 61. What is lost is the tail, the
    // receiver's account.
    return std::string(os::utf8Prefix(t, 80));
}

std::string detalle(data::Session& s, const LineaValor& l) {
    // An exception from any lookup or code conversion leaves through here to ArmarDetalleValor, so
    // a text is either complete or empty, never partly built.
    switch (l.VAL_CLASEVALOR) {
        case kValorEfectivo:
            // The amount is shown with two decimals and the rate with four; the currency name is
            // trimmed but not cut to 15 as bank names are.
            return nombreMoneda(s, l.VAL_CODIGOMONEDA) + " - " +
                   os::formatearNumero(l.VAL_TOTALMONEDA.toFixed(), 2) + " - " +
                   "Cambio: " + ui::amountNumber(l.VAL_CAMBIOMONEDA.toFixed(), 4);
        case kValorCheque:
        case kValorChequeElectronico:
        case kValorCuponCredito:
        case kValorCuponDebito:
            return claseDocumento(l.VAL_CLASEDOC) + " - " + origenDocumento(l.VAL_ORIGENDOC) + " - " +
                   izquierda15(nombreBanco(s, codigo(l.VAL_EMISOR))) + " - " + izquierda15(l.VAL_NUMERODOC) +
                   " - Cta: " + izquierda15(l.VAL_EMI_CODIGOCTACTE);
        case kValorDeposito:
            return izquierda15(nombreBanco(s, codigo(l.VAL_RECEPTOR))) +
                   " - Cta: " + izquierda15(l.VAL_REC_CODIGOCTACTE) +
                   " - Nro: " + izquierda15(l.VAL_NUMERODOC);
        case kValorTarjeta:
            return origenDocumento(l.VAL_ORIGENDOC) + " - " +
                   izquierda15(nombreTarjeta(s, codigo(l.VAL_EMISOR))) +
                   " - Num: " + izquierda15(l.VAL_NUMEROTARJETA) + " - Cup: " + izquierda15(l.VAL_NUMERODOC);
        case kValorCuentaContable:
            return detalleCuentaContable(s, l);
        case kValorInterdeposito:
            return detalleInterdeposito(s, l);
        default:
            return {};
    }
}

// The abbreviation of the bank or card of the line, by class; nothing for the other classes.
std::optional<std::string> abreviaturaEmisor(data::Session& s, const LineaValor& l) {
    // No value and an empty text mean different things to the caller: no value means the class has
    // no short text at all, while an empty abbreviation only drops that part.
    if (EsClaseCheque(l.VAL_CLASEVALOR)) return ObtenerAbreviaturaBanco(s, codigoOCero(l.VAL_EMISOR));
    switch (l.VAL_CLASEVALOR) {
        case kValorDeposito:
            return ObtenerAbreviaturaBanco(s, codigoOCero(l.VAL_RECEPTOR));
        case kValorInterdeposito:
            // Takes the same side as the long text does: receiver for direction 1, issuer
            // otherwise.
            return ObtenerAbreviaturaBanco(
                s, codigoOCero(l.VAL_VALORINGEGR == 1 ? l.VAL_RECEPTOR : l.VAL_EMISOR));
        case kValorTarjeta:
            return ObtenerAbreviaturaTarjeta(s, codigoOCero(l.VAL_EMISOR));
        default:
            return std::nullopt;
    }
}

// A trimmed name of a reference row; "" also when it cannot be read.
std::string abreviatura(data::Session& s, std::string_view rutina, db::Value clave,
                        std::string_view columna) {
    // Absorbing the failure here keeps one unreadable name from discarding the rest of a text that
    // uses it.
    try {
        return os::Trim(nombreDe(s, rutina, std::move(clave), columna));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

bool EsClaseCheque(std::uint8_t claseValor) {
    return claseValor == kValorCheque || claseValor == kValorChequeElectronico ||
           claseValor == kValorCuponCredito || claseValor == kValorCuponDebito;
}

std::string CausaNumeroChequeInvalido(std::uint8_t claseValor, std::string_view numero) {
    // Coupons are checked more loosely than cheques although they share the cheque classes: "12A"
    // passes as a coupon and fails as a cheque, and "12-3" fails as both. An empty number passes
    // either test, since the search finds no offending character.
    const bool cheque = claseValor == kValorCheque || claseValor == kValorChequeElectronico;
    const bool valido = cheque ? numero.find_first_not_of("0123456789") == std::string_view::npos
                               : numero.find_first_of(".,+-*/\\_()&%!\"=';:") == std::string_view::npos;
    return valido ? std::string() : "El número de Cheque/Cupon es inválido";
}

void LimpiarRegistroValor(LineaValor& linea) {
    // The reset comes first because it also overwrites the grid-column members; the loop then
    // fills them from the table. Any caller that wants other columns has to set them after this
    // call.
    linea = LineaValor{};
    for (const Campo& c : kCampos) linea.*c.columnaGrilla = c.columnaComun;
}

void CargarRegistroValor(const data::Recordset& rs, LineaValor& linea) {
    LimpiarRegistroValor(linea);
    // Clearing has already happened, so a missing or finished set leaves no data from the previous
    // line.
    if (!rs || rs->eof()) return;
    // A load reads every value line from one set: the places found at its first line serve the next.
    thread_local data::LugaresColumnas<kColumnasValor> lugares(kNombresValor);
    try {
        const db::RecordSet::Row& fila = rs->currentRow();
        std::size_t n = 0;
        // Each call hands out the next column of kNombresValor and moves on, so every name must be
        // asked for exactly once and in order, even when its value turns out to be null.
        const auto campo = [&]() -> const db::Value& {
            const int lugar = lugares.lugar(*rs, n);
            const std::string_view nombre = kNombresValor[n++];
            // A column the set lacks raises as reading it by name does.
            return lugar < 0 ? (*rs)[nombre] : fila[static_cast<std::size_t>(lugar)];
        };
        linea.VAL_SUCURSAL = campo().toInt16();
        linea.VAL_CARATULA = campo().toInt32();
        linea.VAL_NROLINEA = campo().toInt16();
        const db::Value& ingresoEgreso = campo();
        // Null is tested here because a stored line may lack a direction; it then reads as 0,
        // which is neither 1 nor 2 in the tests on direction.
        linea.VAL_VALORINGEGR = ingresoEgreso.isNull() ? 0 : ingresoEgreso.toByte();
        for (const Campo& c : kCampos) {
            // This skip must precede the call to campo: the lock key has no name in the list.
            // Taking one for it would consume VAL_CUIT's place, index 25, and send the CUIT read
            // past the last name.
            if (!c.columna) continue;
            const db::Value& v = campo();
            // A null column leaves the cleared value in place and the loop goes on; only a
            // conversion or lookup that raises ends the fill.
            if (!v.isNull()) asignar(linea, c, v, true);
        }
    } catch (const std::exception&) {
        // The fill stops here; what was read stays.
    }
}

void CargarRegistroValorGrilla(ui::Form& ventana, ui::Grid& grilla, std::int16_t sucursal,
                               std::int32_t caratula, std::int16_t linea, std::uint8_t ingresoEgreso,
                               std::int32_t fila, LineaValor& registro) {
    LimpiarRegistroValor(registro);
    // The key is set after clearing and before the cells are read, so it survives a fill that
    // stops early.
    registro.VAL_SUCURSAL = sucursal;
    registro.VAL_CARATULA = caratula;
    registro.VAL_NROLINEA = linea;
    registro.VAL_VALORINGEGR = ingresoEgreso;
    try {
        for (const Campo& c : kCampos) {
            // The column comes from the record just cleared, hence the common layout.
            db::Value celda(forms::ObtenerCelda(ventana, grilla, fila, registro.*c.columnaGrilla, false, ""));
            // Skipping keeps the cleared value: "abc" in column 22 leaves the currency total at 0
            // and reading continues. A numeric cell that does not fit is different: 300 in the
            // class column overflows a byte, raises, and leaves all the fields at their cleared
            // values, the class being read first.
            if (celda.text().empty() || (!esTexto(c) && !celda.isNumeric())) continue;
            // False because the cell's date is already in the record's text form and must be
            // copied unchanged.
            asignar(registro, c, celda, false);
        }
    } catch (const std::exception&) {
        // The fill stops here; what was read stays.
    }
}

bool DifiereRegistroValor(const LineaValor& anterior, const LineaValor& nuevo) {
    // The loop sees only the table's fields, so records with different keys or grid columns still
    // compare as equal. The lock key is in the table and does count.
    for (const Campo& c : kCampos)
        if (!igual(c, anterior, nuevo)) return true;
    return false;
}

int EscribirCambiosRegistroValorGrilla(ui::Form& ventana, ui::Grid& grilla, forms::DefinicionTabla& tabla,
                                       std::int32_t fila, const LineaValor& anterior, const LineaValor& nuevo,
                                       const std::function<bool(int columna)>& columnas) {
    int escritas = 0;
    for (const Campo& c : kCampos) {
        // Unchanged fields are dropped before the filter is asked. The target column is that of
        // the new record, so it must carry valid grid columns; those of the old one are not
        // consulted.
        if (igual(c, anterior, nuevo) || (columnas && !columnas(nuevo.*c.columnaGrilla))) continue;
        std::string valor = textoCelda(c, nuevo);
        // Nothing is caught here: if a write raises, the cells already written keep their new
        // values and the count is not returned.
        forms::AsignarCelda(ventana, grilla, tabla, fila, nuevo.*c.columnaGrilla, false, "", valor);
        ++escritas;
    }
    return escritas;
}

std::string ArmarDetalleValor(data::Session& s, const LineaValor& linea) {
    try {
        return detalle(s, linea);
    } catch (const std::exception&) {
        return {};
    }
}

std::string ArmarDetalleAbreviadoValor(data::Session& s, const LineaValor& linea) {
    try {
        std::string texto = ObtenerAbreviaturaClaseValor(s, linea.VAL_CLASEVALOR);
        // Cash and ledger-account lines end with the class abbreviation alone, before any bank or
        // card lookup.
        if (linea.VAL_CLASEVALOR == kValorEfectivo || linea.VAL_CLASEVALOR == kValorCuentaContable)
            return texto;
        std::optional<std::string> emisor = abreviaturaEmisor(s, linea);
        // A class without a bank or card, other than the two above, discards the class
        // abbreviation too and answers an empty text.
        if (!emisor) return {};
        // Each part brings its own separator, so an empty one leaves no gap: class "X", no bank
        // abbreviation and number 123 give "X - 123".
        for (const std::string& parte : {*emisor, izquierda15(linea.VAL_NUMERODOC)})
            if (!parte.empty()) texto += " - " + parte;
        return texto;
    } catch (const std::exception&) {
        return {};
    }
}

std::string ObtenerAbreviaturaClaseValor(data::Session& s, std::uint8_t claseValor) {
    return abreviatura(s, "AbrirClaseValor", db::Value::byte(claseValor), "CVA_ABREVIATURA");
}

std::string ObtenerAbreviaturaBanco(data::Session& s, std::int16_t banco) {
    return abreviatura(s, "AbrirBanco", banco, "BCO_ABREVIATURA");
}

std::string ObtenerAbreviaturaTarjeta(data::Session& s, std::int16_t tarjeta) {
    return abreviatura(s, "AbrirTarjeta", tarjeta, "TAR_ABREVIATURA");
}

std::string ObtenerDescripcionEstadoDoc(std::uint8_t estado) {
    // The position in the array is the state number, so the order must not change and new states
    // go at the end.
    static const char* const kEstados[] = {"NO EN CARTERA", "EN CARTERA", "DEPOSITADO", "RECHAZADO",
                                           "REGULARIZADO",  "SALIDA",     "ANULADO",    "TRANSITO"};
    // The bound keeps a state of 8 or more from indexing past the eight names.
    return estado < std::size(kEstados) ? kEstados[estado] : "";
}

std::int16_t VerificarEsquemaCheques(std::uint8_t ingresoEgreso, std::uint8_t bitSituacion,
                                     std::uint8_t esquema) {
    // The bit is tested only for known directions and situations. Scheme 2 with situation 1 gives
    // 2 & 1 = 0 and refuses; scheme 3 holds both bits and allows either. Direction 0 answers 1
    // whatever the scheme.
    if ((ingresoEgreso == 1 || ingresoEgreso == 2) && (bitSituacion == 1 || bitSituacion == 2))
        return (esquema & bitSituacion) ? 1 : 0;
    return 1;
}

std::int16_t VerificarImputacionCanje(std::uint8_t bitSeccion, std::uint8_t mascara) {
    // Only single bits up to 32 are checked against the mask. Mask 5 enables section 4 and refuses
    // section 2; section 3 is not a single bit, so it takes the default and answers 1.
    switch (bitSeccion) {
        case 1:
        case 2:
        case 4:
        case 8:
        case 16:
        case 32:
            return (mascara & bitSeccion) ? 1 : 0;
        default:
            return 1;
    }
}

}  // namespace treasury
