/*
 * Cuts voucher text into eight printed lines and builds the fixed-width fields of export files.
 * DividirObservaciones keeps the memo's own line breaks and cuts each line short, while
 * DividirDetalle reflows the text and carries words over. Both finish every entry from 1 to 8 with
 * lineaNoVacia, so a printed line is never an empty string. Lengths are counted in UTF-8
 * characters, and nothing is remembered between calls.
 */
#include "business/Textos.h"

#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace business {

std::string LimpiarTextoObservaciones(const db::Value& memo) {
    if (memo.isNull()) return {};
    std::string limpio;
    // The characters are dropped, not replaced by a blank, so words parted only by a line break
    // are joined: "uno\ndos" becomes "unodos".
    for (char c : memo.toText())
        if (c != '\t' && c != '\n' && c != '\r' && c != '"' && c != '\'') limpio += c;
    return limpio;
}

namespace {

// The lines of a memo as its line mode gives them: split at line breaks, without them.
std::vector<std::string_view> lineasMemo(std::string_view texto) {
    std::vector<std::string_view> lineas;
    // Runs at least once, so an empty text gives one empty line and "a\n" gives two, "a" and "".
    // The views point into the caller's text, which must outlive them.
    while (true) {
        auto fin = texto.find('\n');
        std::string_view linea = texto.substr(0, fin);
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        lineas.push_back(linea);
        if (fin == std::string_view::npos) break;
        texto.remove_prefix(fin + 1);
    }
    return lineas;
}

// A printed line that is empty or only blanks is a single blank.
std::string lineaNoVacia(std::string linea) {
    return os::trimSpaces(linea).empty() ? std::string(" ") : linea;
}

std::string lineaImpresa(std::string_view linea, std::int16_t longitud) {
    std::string parte(os::utf8Prefix(linea, static_cast<std::size_t>(longitud)));
    parte = parte.substr(0, parte.find('\n'));
    // A line that starts with this character becomes empty here, and then a single blank.
    parte = parte.substr(0, parte.find("\xC3\xBF"));  // "ÿ", code 255
    return lineaNoVacia(std::move(parte));
}

// The text's characters (an accented letter is one, never cut in two).
std::vector<std::string_view> caracteres(std::string_view texto) {
    std::vector<std::string_view> r;
    for (std::size_t i = 0; i < texto.size();) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken together with
        // the byte before them.
        std::size_t n = 1;
        while (i + n < texto.size() && (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80) ++n;
        r.push_back(texto.substr(i, n));
        i += n;
    }
    return r;
}

bool esSalto(std::string_view c) {
    return c == "\r" || c == "\n";
}

}  // namespace

void DividirObservaciones(std::string_view texto, std::int16_t& longitud, LineasObservaciones& lineas) {
    if (longitud <= 0) longitud = kLongitudLineaObservaciones;
    auto memo = lineasMemo(texto);
    // What a line has beyond `longitud` is lost, not moved to the next entry; lines after the
    // eighth are ignored and absent ones print as a blank.
    for (std::size_t i = 1; i <= 8; ++i)
        lineas[i] = lineaImpresa(i <= memo.size() ? memo[i - 1] : std::string_view{}, longitud);
}

void DividirDetalle(std::string_view texto, LineasObservaciones& lineas) {
    constexpr std::size_t kLargo = static_cast<std::size_t>(kLongitudLineaObservaciones);
    for (std::string& l : lineas) l.clear();
    const std::vector<std::string_view> c = caracteres(texto);
    std::vector<std::string_view> linea;
    std::size_t i = 0, n = 1;
    // Closes entry n and moves on. It must run only while n is at most 8, because the array ends
    // at entry 8; the loop condition and the check after the loop ensure that.
    const auto cerrar = [&] {
        for (std::string_view x : linea) lineas[n] += x;
        linea.clear();
        ++n;
    };
    while (n <= 8 && i < c.size()) {
        if (esSalto(c[i])) {
            while (i < c.size() && esSalto(c[i])) ++i;
            cerrar();
            continue;
        }
        linea.push_back(c[i++]);
        if (linea.size() < kLargo) continue;
        // A full line that would cut a word gives the word back to the next line.
        std::vector<std::string_view> resto;
        // `espacio` ends as the count of characters up to and including the last space. If that
        // space is the 38th of 42, 38 characters stay and 4 open the next line; with no space at
        // all the word is cut.
        if (i < c.size() && c[i] != " " && !esSalto(c[i])) {
            std::size_t espacio = linea.size();
            while (espacio > 0 && linea[espacio - 1] != " ") --espacio;
            if (espacio > 0) {
                resto.assign(linea.begin() + static_cast<std::ptrdiff_t>(espacio), linea.end());
                linea.resize(espacio);
            }
        }
        cerrar();
        // At most 41 characters are carried over, so the next line always has room to take at
        // least one more from the text.
        linea = std::move(resto);
    }
    if (n <= 8) cerrar();
    for (std::size_t k = 1; k <= 8; ++k) lineas[k] = lineaNoVacia(lineas[k]);
}

void DividirObservaciones(const ui::Control& memo, std::int16_t& longitud, LineasObservaciones& lineas) {
    // The cast below is unchecked, so this test has to come first.
    if (memo.kind() != ui::Kind::Memo) return;
    DividirObservaciones(static_cast<const ui::Edit&>(memo).text(), longitud, lineas);
}

namespace {

char minuscula(char c) {
    // std::tolower is undefined for negative values, which a plain char of an accented letter can
    // have.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// A date written with a pattern of day, month and year letters ("ddmmyyyy", "yyyymmdd", "dd/mm/yy");
// other characters are copied.
std::string fechaConFormato(const db::DateTime& fecha, std::string_view patron) {
    std::string texto;
    std::size_t i = 0;
    while (i < patron.size()) {
        char letra = minuscula(patron[i]);
        std::size_t n = 1;
        while (i + n < patron.size() && minuscula(patron[i + n]) == letra) ++n;
        char buffer[16];
        switch (letra) {
            case 'd':
                std::snprintf(buffer, sizeof buffer, n >= 2 ? "%02d" : "%d", fecha.day);
                break;
            case 'm':
                std::snprintf(buffer, sizeof buffer, n >= 2 ? "%02d" : "%d", fecha.month);
                break;
            case 'y':
                if (n >= 3)
                    std::snprintf(buffer, sizeof buffer, "%04d", fecha.year);
                else
                    std::snprintf(buffer, sizeof buffer, "%02d", fecha.year % 100);
                break;
            default:
                texto.append(n, patron[i]);
                i += n;
                // No number was written to the buffer, so the append after the switch must be
                // skipped.
                continue;
        }
        texto += buffer;
        i += n;
    }
    return texto;
}

}  // namespace

std::string FormatearCampoFijo(const db::Value& valor, std::string_view formato) {
    if (formato.empty()) return {};
    char primero = formato.front();
    std::size_t ancho = formato.size();
    bool aIzquierda = false;
    char relleno = ' ';
    bool esFecha = false;
    switch (primero) {
        case '!':
            ancho = formato.size() - 1;
            aIzquierda = true;
            break;
        case '@':
            break;
        case '0':
            relleno = '0';
            break;
        case 'D':
        case 'd':
        case 'Y':
        case 'y':
            aIzquierda = true;
            relleno = '0';
            esFecha = true;
            break;
        default:
            return {};
    }
    std::string texto;
    if (esFecha) {
        // An empty date leaves the text empty, so "ddmmyyyy" gives "00000000".
        if (!valor.isEmpty()) texto = fechaConFormato(valor.toDate(), formato);
    } else if (!forms::EsValorVacio(valor)) {
        // The cut comes before the trim, so leading blanks use up width: "  ABC" with "@@@" is cut
        // to "  A", trimmed to "A" and padded to "  A".
        texto = std::string(os::trimSpaces(os::utf8Prefix(valor.toText(), ancho)));
    }
    std::size_t largo = os::utf8Length(texto);
    // Only a date can still be too long here: 15 March 2024 with "dmy" gives "15324", cut to
    // "153".
    if (largo > ancho) texto = std::string(os::utf8Prefix(texto, ancho));
    std::string padding(largo < ancho ? ancho - largo : 0, relleno);
    return aIzquierda ? texto + padding : padding + texto;
}

}  // namespace business
