/*
 * Holds the rules for chequebooks and for the format books behind them, the rows of type 'FC' in
 * IETCOMPROBSUC. One part keeps number ranges of a bank from colliding; the other reads a format's
 * book, checks that its class fits and its numbers are used up, and then renews it with the new
 * range. Numbers are stored as texts or nullable columns, so the small converters at the top
 * decide what an empty or malformed value means for all the rules below.
 */
#include "treasury/library/ReglasChequeras.h"

#include "platform/os/Text.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"

#include <cstdio>
#include <limits>

namespace treasury {

namespace {

// A stored or typed number as a number; nullopt when it is empty or not numeric.
std::optional<double> numero(const std::string& t) {
    return db::parseDouble(os::Trim(t));
}

// Keeps Null apart from 0, which CodigoGuardado does not: VerificarChequeraAnterior skips its
// checks on a missing number but not on a 0.
std::optional<std::int64_t> entero(const db::Value& v) {
    if (v.isNull()) return std::nullopt;
    return CodigoGuardado(v);
}

// Accepts digits only: "01" gives 1, while "A", "-1" and a blank letter give nullopt.
std::optional<std::int32_t> letraNumerica(const std::string& letra) {
    const std::string t = os::Trim(letra);
    if (t.empty()) return std::nullopt;
    for (char ch : t)
        if (ch < '0' || ch > '9') return std::nullopt;
    return static_cast<std::int32_t>(std::stol(t));
}

// The upper limit is 32767 because the code is narrowed to 16 bits for TCO_SUCURSAL; a larger one
// would wrap to another book's code.
bool esCodigoFormato(std::int32_t formato) {
    return formato > 0 && formato <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

std::int32_t CodigoGuardado(const db::Value& v) {
    if (v.isNull()) return 0;
    // A value that can't be converted counts as 0, the same as Null, so callers test for a code
    // above 0 and need no handler.
    try {
        return v.toInt32();
    } catch (const std::exception&) {
        return 0;
    }
}

bool TieneFormatoChequeras(db::Connection& c) {
    // Asked before BCQ_CAUT_FORMATO is named in a query, since a database without that column
    // would reject the statement.
    return ContarColumnasBase(&c, "BCQ_CAUT_FORMATO") > 0;
}

void LlenarComboClaseValorChequera(data::Session& s, ui::ComboBox& combo) {
    LlenarComboClasesCheque(s, combo);
    // The choice is kept as its class code and not as its index, because removing rows shifts the
    // indexes. For the same reason the loop runs from the last row to the first.
    const long elegida = combo.listIndex() >= 0 ? combo.itemData(combo.listIndex()) : -1;
    for (int i = combo.listCount() - 1; i >= 0; --i)
        if (combo.itemData(i) != kClaseValorCheque && combo.itemData(i) != kClaseValorChequeElectronico)
            combo.removeItem(i);
    combo.setListIndex(elegida >= 0 ? combo.findItemData(elegida) : -1);
}

std::string ClaveBloqueoChequera(const ClaveChequera& clave) {
    char banco[16];
    // Bank 7 with "100" and "150" gives "0000000007100150": the bank is padded to ten digits, the
    // two range texts go in as they are.
    std::snprintf(banco, sizeof banco, "%010d", static_cast<int>(clave.banco));
    return banco + clave.desde + clave.hasta;
}

// Answers the text of the first stored range that collides, or an empty text when there is none or
// the typed number is not numeric. Against a stored 100 to 150, a typed 120 collides by lying
// inside; a new range 90 to 110 collides by covering the end 100; 200 to 250 does not collide.
std::string ConflictoChequera(db::Connection& c, std::uint8_t claseValor, std::int16_t banco,
                              const std::string& numeroTipeado, const std::string& desde,
                              const std::string& hasta, const ClaveChequera* excluida) {
    const std::optional<double> n = numero(numeroTipeado);
    if (!n) return {};
    std::string sql =
        "SELECT BCQ_DESDECHEQUE, BCQ_HASTACHEQUE FROM IEBANCOSCHEQUERAS WHERE BCQ_CODIGOBANCO = ?";
    db::Params p{db::Value(banco)};
    if (excluida) {
        sql += " AND BCQ_DESDECHEQUE <> ? AND BCQ_HASTACHEQUE <> ?";
        p.emplace_back(excluida->desde);
        p.emplace_back(excluida->hasta);
    }
    // Electronic cheques are compared only with rows of format 32767 and other classes only with
    // the rest. COALESCE is needed for the second case: a Null format compared with <> is unknown
    // in SQL, and the row would drop out of the check.
    if (TieneFormatoChequeras(c))
        sql += claseValor == kClaseValorChequeElectronico ? " AND COALESCE(BCQ_CAUT_FORMATO, 0) = 32767"
                                                          : " AND COALESCE(BCQ_CAUT_FORMATO, 0) <> 32767";
    const std::optional<double> primero = numero(desde), ultimo = numero(hasta);
    for (db::RecordSet rs = c.query(sql + " ORDER BY BCQ_DESDECHEQUE, BCQ_HASTACHEQUE", p); !rs.eof();
         rs.moveNext()) {
        const std::optional<double> d = numero(rs[0].toText()), h = numero(rs[1].toText());
        // A stored range with an end that is not numeric can't be compared and is passed over.
        if (!d || !h) continue;
        bool choca = *d <= *n && *n <= *h;
        if (!choca && primero && ultimo)
            choca = (*primero <= *d && *ultimo >= *d) || (*primero <= *h && *ultimo >= *h);
        if (choca) return "Desde:" + rs[0].toText() + "-Hasta:" + rs[1].toText();
    }
    return {};
}

std::optional<LibroFormato> LeerLibroFormato(db::Connection& c, std::int32_t formato) {
    if (!esCodigoFormato(formato)) return std::nullopt;
    // If a format has books under several letters, the order makes the one with the lowest letter
    // the answer. The fields below are read by position, so the column order counts.
    db::RecordSet rs = c.query(
        "SELECT TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO, TCO_NUMEROFINAL, TCO_NUMEROIMPRESO FROM "
        "IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = ? ORDER BY TCO_LETRA",
        {db::Value(static_cast<std::int16_t>(formato))});
    if (rs.eof()) return std::nullopt;
    return LibroFormato{rs[0].toInt16(), rs[1].isNull() ? std::string() : rs[1].toText(), entero(rs[2]),
                        entero(rs[3]), entero(rs[4])};
}

bool ClaseLibroCoincide(const LibroFormato& libro, std::uint8_t claseCheque) {
    const std::optional<std::int32_t> letra = letraNumerica(libro.letra);
    if (!letra) return false;
    // Class 0 needs letter 0 and any other class needs letter 1, the same two letters that
    // RenovarLibroFormato writes.
    return claseCheque == 0 ? *letra == 0 : *letra == 1;
}

std::string VerificarChequeraAnterior(const LibroFormato& libro, const std::string& saltoLinea) {
    if (!libro.proximo || !libro.ultimo) return {};
    const std::int64_t proximo = *libro.proximo, ultimo = *libro.ultimo;
    // With last number 150 and next number 151, a printed number of 140 refuses as unprinted,
    // while 150 lets the book be renewed. A missing printed number counts as nothing left to
    // print.
    const bool sinImprimir = libro.impreso && *libro.impreso < ultimo;
    std::string mensaje;
    // A next number up to the last is still to be given, whatever was printed.
    if (proximo <= ultimo)
        mensaje = "La chequera ANTERIOR AUN TIENE Números DISPONIBLES";
    else if (sinImprimir)
        mensaje = "La chequera ANTERIOR AUN TIENE Números SIN IMPRIMIR";
    else
        return {};
    return mensaje + saltoLinea + "Formato:" + std::to_string(libro.formato);
}

std::string DescripcionLibroFormato(std::int32_t uen, std::int16_t banco, const std::string& cuenta) {
    // UEN 3, bank 7 and account "123" give "UEN 3 CHEQUERA 7 123"; a UEN of 0 or less leaves out
    // the first part. The cut at 30 goes through a UTF-8 helper.
    std::string d = uen > 0 ? "UEN " + std::to_string(uen) + " " : std::string();
    d += "CHEQUERA " + std::to_string(banco) + " " + cuenta;
    return std::string(os::utf8Prefix(d, 30));
}

// Creates the format's book if there is none, and otherwise renews the existing one with the new
// range. A format out of range or a book of another class leaves everything as it is, without an
// error; a book with numbers left raises RechazoChequera.
void RenovarLibroFormato(db::Connection& c, const ChequeraFormato& ch, const db::DateTime& fecha,
                         const std::string& saltoLinea) {
    if (!esCodigoFormato(ch.formato)) return;
    const db::Value codigo(static_cast<std::int16_t>(ch.formato));
    const std::int64_t desde = static_cast<std::int64_t>(numero(ch.desde).value_or(0)),
                       hasta = static_cast<std::int64_t>(numero(ch.hasta).value_or(0));
    const std::string clase = ch.claseCheque == 0 ? "0" : "1";
    db::RecordSet libro = c.openForUpdate("IETCOMPROBSUC", {"TCO_TIPO", "TCO_SUCURSAL", "TCO_LETRA"},
                                          "TCO_TIPO = 'FC' AND TCO_SUCURSAL = ?", {codigo});
    if (libro.eof()) {
        // The UEN serves only the description: a missing row gives 0 and the text goes without it.
        db::Value uen =
            c.scalar("SELECT TCC_NUMERADOR FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'FC' AND TCC_CODIGO = ?",
                     {db::Value(std::to_string(ch.formato))});
        const db::Value dia(fecha.dateOnly()), vencimiento(db::DateTime::date(2050, 12, 31));
        libro.addNew();
        libro.setField("TCO_TIPO", db::Value("FC"));
        libro.setField("TCO_SUCURSAL", codigo);
        libro.setField("TCO_LETRA", db::Value(clase));
        libro.setField("TCO_DESCRIPCION",
                       db::Value(DescripcionLibroFormato(CodigoGuardado(uen), ch.banco, ch.cuenta)));
        libro.setField("TCO_NUMEROINICIO", db::Value(static_cast<std::int32_t>(desde)));
        libro.setField("TCO_NUMEROFINAL", db::Value(static_cast<std::int32_t>(hasta)));
        // One below the first number means that none is printed yet: a range 151 to 200 stores 150
        // here and 50 as the quantity.
        libro.setField("TCO_NUMEROIMPRESO", db::Value(static_cast<std::int32_t>(desde - 1)));
        libro.setField("TCO_CANTIDADEMISION", db::Value(static_cast<std::int32_t>(hasta - desde + 1)));
        libro.setField("TCO_VENCIMIENTO", vencimiento);
        libro.setField("TCO_AVISAVENCIM", vencimiento);
        libro.setField("TCO_AVISAQUEDAN", db::Value(std::int32_t{0}));
        libro.setField("TCO_AVISACADA", db::Value(std::int32_t{0}));
        libro.setField("TCO_ULTIMAEMISION", dia);
        libro.setField("TCO_ULTIMAGENERACION", dia);
        libro.setField("TCO_PRENUMERADO", db::Value(std::int16_t{1}));
        libro.setField("TCO_PERMITEFECHANOCORRELATIVA", db::Value(std::int16_t{0}));
        libro.setField("TCO_CODIGOFECHA", db::Value(std::int16_t{0}));
        libro.update();
        return;
    }
    // The same order as in LeerLibroFormato, so both work on the book with the lowest letter.
    libro.sort("TCO_LETRA");
    libro.moveFirst();
    LibroFormato leido{libro["TCO_SUCURSAL"].toInt16(), libro["TCO_LETRA"].toText(),
                       entero(libro["TCO_NUMEROINICIO"]), entero(libro["TCO_NUMEROFINAL"]),
                       entero(libro["TCO_NUMEROIMPRESO"])};
    if (!ClaseLibroCoincide(leido, ch.claseCheque)) return;
    // The check comes before the first setField, so a refusal leaves the row unchanged.
    if (std::string rechazo = VerificarChequeraAnterior(leido, saltoLinea); !rechazo.empty())
        throw RechazoChequera(rechazo);
    libro.setField("TCO_NUMEROINICIO", db::Value(static_cast<std::int32_t>(desde)));
    libro.setField("TCO_NUMEROFINAL", db::Value(static_cast<std::int32_t>(hasta)));
    libro.setField("TCO_NUMEROIMPRESO", db::Value(static_cast<std::int32_t>(desde - 1)));
    // The book's letter already is the chequebook's class: the key stays as it is.
    libro.update();
}

bool EsChequeraFormatoAutomatico(db::Connection& c, std::uint8_t claseValor, std::int16_t banco,
                                 const std::string& cuenta, const db::Value& formatoChequera,
                                 const db::Value& claseCheque) {
    if (claseValor != kClaseValorCheque) return false;
    // The chequebook's own format comes first; the bank account's is read only when that one is
    // missing or not above 0.
    std::int32_t formato = CodigoGuardado(formatoChequera);
    if (formato <= 0)
        formato = CodigoGuardado(c.scalar(
            "SELECT BCT_CAUT_FORMATO FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
            {db::Value(banco), db::Value(cuenta)}));
    // A Null class has to be stopped here, because CodigoGuardado would turn it into 0 and it
    // would match a book of letter 0.
    if (formato <= 0 || claseCheque.isNull()) return false;
    const std::optional<LibroFormato> libro = LeerLibroFormato(c, formato);
    if (!libro) return false;
    // The -1 keeps a letter that is not numeric from passing as class 0. The comparison is exact,
    // unlike in ClaseLibroCoincide: class 2 with letter 1 matches there but not here.
    return letraNumerica(libro->letra).value_or(-1) == CodigoGuardado(claseCheque);
}

}  // namespace treasury
