/*
 * Reads and edits texts that hold three nested levels of parts, each level with its own separator
 * characters, and adds small text conversions. A text is widened to one unit per character, ubicar
 * narrows it to a field, then to a subfield and an element inside that range, and the piece found
 * goes back to UTF-8. The assigning functions change the caller's text in place and pad it with
 * separators when the position lies past the end. Nothing is kept between calls.
 */
#include "forms/Cadenas.h"

#include "platform/ui/Edit.h"

namespace forms {
namespace {

enum Nivel { Campo = 0, Subcampo = 1, Elemento = 2 };

// Two characters separate at each level, and reading treats them alike. Values are written without
// escaping, so a separator inside an assigned value becomes structure on the next read.
bool esSeparadorPropio(Nivel nivel, char32_t c) {
    switch (nivel) {
        case Campo:
            return c == U'ß' || c == U'á';
        case Subcampo:
            return c == U'²' || c == U'ý';
        case Elemento:
            return c == U'¶' || c == U'ã';
    }
    return false;
}

// A part of a text: [ini, fin) in characters. `existe` false when the text has fewer parts;
// `cantidad` is then the number of parts the enclosing range holds.
struct Tramo {
    // A missing part and an empty one both count as vacio for reading; assignment needs existe and
    // cantidad to know whether separators must be added first.
    size_t ini = 0, fin = 0;
    bool existe = false;
    int cantidad = 0;
    bool vacio() const { return !existe || ini == fin; }
};

// Part p (from 1) of the level inside [ini, fin). A higher-level separator inside the range cannot
// occur: callers pass ranges that are already one part of the level above.
Tramo ubicar(const std::u32string& t, size_t ini, size_t fin, Nivel nivel, int p) {
    // In "aßbßc", part 2 skips the ß at 1, starts at 2 and ends at the ß at 3, giving [2, 3). Part
    // 5 gives the empty range [5, 5) with cantidad 3, and that end is where an assignment inserts.
    int cuenta = 1;
    size_t inicio = ini;
    for (size_t i = ini; i < fin; ++i) {
        if (!esSeparadorPropio(nivel, t[i])) continue;
        if (cuenta == p) return {inicio, i, true, 0};
        ++cuenta;
        inicio = i + 1;
    }
    if (cuenta == p) return {inicio, fin, true, 0};
    return {fin, fin, false, cuenta};
}

// Counts separators plus one, so an empty range still holds one part.
int contar(const std::u32string& t, size_t ini, size_t fin, Nivel nivel) {
    int n = 1;
    for (size_t i = ini; i < fin; ++i)
        if (esSeparadorPropio(nivel, t[i])) ++n;
    return n;
}

std::string parte(const std::u32string& t, const Tramo& tr) {
    return tr.vacio() ? std::string() : ui::toUtf8(t.substr(tr.ini, tr.fin - tr.ini));
}

std::u32string repetir(std::string_view sep, int veces) {
    std::u32string s, uno = ui::toU32(std::string(sep));
    for (int i = 0; i < veces; ++i) s += uno;
    return s;
}

// Replaces [ini, fin) of the text with the value.
void reemplazar(std::string& texto, std::u32string& t, size_t ini, size_t fin, const std::u32string& valor) {
    // Offsets found earlier no longer fit the text after this, so callers return right after it.
    t.replace(ini, fin - ini, valor);
    texto = ui::toUtf8(t);
}

}  // namespace

// Returns the 1-based position where the field starts and leaves its text and length in the output
// parameters. With "a,b,c", n = 2 and inicio = 1, the first comma is at 2, the start moves to 3
// and the next comma is at 4, so campo is "b", largo 1 and the result 3.
std::int16_t ExtraerCampoCadena(std::string_view texto, int n, int inicio, std::string_view separador,
                                std::string& campo, std::int16_t& largo) {
    campo.clear();
    largo = 0;
    if (inicio <= 0) return 0;
    const std::u32string t = ui::toU32(std::string(texto));
    const std::u32string sep = ui::toU32(std::string(separador));
    // Positions are 1-based as the forms count them; npos means not found.
    auto buscar = [&](size_t desde) -> size_t {
        // An empty separator would match everywhere without moving forward; treating it as not
        // found makes the whole rest field 1.
        if (sep.empty() || desde < 1 || desde > t.size()) return std::u32string::npos;
        size_t p = t.find(sep, desde - 1);
        return p == std::u32string::npos ? p : p + 1;
    };
    size_t actual = static_cast<size_t>(inicio);
    int k = 1;
    size_t p = buscar(actual);
    while (n > 1 && p != std::u32string::npos && k < n) {
        actual = p + sep.size();
        ++k;
        p = buscar(actual);
    }
    std::u32string resultado;
    if (p == std::u32string::npos) {
        // The last field has no separator behind it and takes the rest. When k stopped short of n
        // the text has too few fields and the result stays empty. The size test keeps substr from
        // throwing when inicio lies beyond the text.
        if (k == n && actual <= t.size()) resultado = t.substr(actual - 1);
    } else {
        resultado = t.substr(actual - 1, p - actual);
    }
    campo = ui::toUtf8(resultado);
    largo = static_cast<std::int16_t>(resultado.size());
    return static_cast<std::int16_t>(actual);
}

// Drops the position, so the caller cannot tell a missing field from an empty one.
std::string CampoCadena(std::string_view texto, int n, std::string_view separador) {
    std::string campo;
    std::int16_t largo = 0;
    ExtraerCampoCadena(texto, n, 1, separador, campo, largo);
    return campo;
}

int ContarCampos(std::string_view texto) {
    const std::u32string t = ui::toU32(std::string(texto));
    return contar(t, 0, t.size(), Campo);
}

// Position 0 means the whole text, and a negative position gives an empty string.
std::string ObtenerCampo(std::string_view texto, int p) {
    if (p < 0) return {};
    if (p == 0) return std::string(texto);
    const std::u32string t = ui::toU32(std::string(texto));
    return parte(t, ubicar(t, 0, t.size(), Campo, p));
}

// Returns false only for a position below 1. Assigning an empty value to an existing field clears
// it but keeps its separators, so later fields keep their numbers.
bool AsignarCampo(std::string& texto, int p, std::string_view valor) {
    if (p <= 0) return false;
    std::u32string t = ui::toU32(texto);
    const std::u32string v = ui::toU32(std::string(valor));
    Tramo f = ubicar(t, 0, t.size(), Campo, p);
    if (f.vacio()) {
        // Storing nothing where nothing is held leaves the text as it was, without padding. A real
        // value in field 4 of a two-field text adds 4 - 2 = 2 separators before it.
        if (v.empty()) return true;
        if (!f.existe)
            reemplazar(texto, t, t.size(), t.size(), repetir(kSeparadorCampo, p - f.cantidad) + v);
        else
            reemplazar(texto, t, f.ini, f.ini, v);
        return true;
    }
    reemplazar(texto, t, f.ini, f.fin, v);
    return true;
}

// A position below 1 gives -1, while a missing or empty field counts as 1.
int ContarSubcampos(std::string_view texto, int p) {
    if (p <= 0) return -1;
    const std::u32string t = ui::toU32(std::string(texto));
    Tramo f = ubicar(t, 0, t.size(), Campo, p);
    return f.vacio() ? 1 : contar(t, f.ini, f.fin, Subcampo);
}

std::string ObtenerSubcampo(std::string_view texto, int p, int q) {
    if (p <= 0 || q < 0) return {};
    const std::u32string t = ui::toU32(std::string(texto));
    Tramo f = ubicar(t, 0, t.size(), Campo, p);
    if (f.vacio()) return {};
    // Subfield 0 stands for the whole field, its inner separators included.
    if (q == 0) return parte(t, f);
    return parte(t, ubicar(t, f.ini, f.fin, Subcampo, q));
}

bool AsignarSubcampo(std::string& texto, int p, int q, std::string_view valor) {
    if (p <= 0 || q <= 0) return false;
    std::u32string t = ui::toU32(texto);
    const std::u32string v = ui::toU32(std::string(valor));
    Tramo f = ubicar(t, 0, t.size(), Campo, p);
    if (f.vacio()) {
        if (v.empty()) return true;
        // An empty field already counts as one subfield, so reaching subfield q takes q - 1
        // separators.
        const std::u32string nuevo = repetir(kSeparadorSubcampo, q - 1) + v;
        if (!f.existe)
            reemplazar(texto, t, t.size(), t.size(), repetir(kSeparadorCampo, p - f.cantidad) + nuevo);
        else
            reemplazar(texto, t, f.ini, f.ini, nuevo);
        return true;
    }
    // For a missing subfield the range is the end of this field, not of the text, so the insertion
    // stays ahead of the fields that follow. Setting subfield 3 of field 1 in "aßb" finds cantidad
    // 1 and inserts two separators and the value between "a" and "ß".
    Tramo s = ubicar(t, f.ini, f.fin, Subcampo, q);
    if (s.vacio()) {
        if (v.empty()) return true;
        const std::u32string nuevo =
            (s.existe ? std::u32string() : repetir(kSeparadorSubcampo, q - s.cantidad)) + v;
        reemplazar(texto, t, s.ini, s.ini, nuevo);
        return true;
    }
    reemplazar(texto, t, s.ini, s.fin, v);
    return true;
}

int ContarElementos(std::string_view texto, int p, int q) {
    if (p <= 0 || q <= 0) return -1;
    const std::u32string t = ui::toU32(std::string(texto));
    Tramo f = ubicar(t, 0, t.size(), Campo, p);
    if (f.vacio()) return 1;
    Tramo s = ubicar(t, f.ini, f.fin, Subcampo, q);
    return s.vacio() ? 1 : contar(t, s.ini, s.fin, Elemento);
}

std::string ObtenerElemento(std::string_view texto, int p, int q, int r) {
    if (p < 1 || q < 1 || r < 0) return {};
    // Element 0 means the first one here, unlike field 0 and subfield 0, which return the whole.
    if (r == 0) r = 1;
    const std::u32string t = ui::toU32(std::string(texto));
    Tramo f = ubicar(t, 0, t.size(), Campo, p);
    if (f.vacio()) return {};
    Tramo s = ubicar(t, f.ini, f.fin, Subcampo, q);
    if (s.vacio()) return {};
    return parte(t, ubicar(t, s.ini, s.fin, Elemento, r));
}

std::string TextoBooleano(const db::Value& valor) {
    // True is -1 as a number; a value that cannot be compared with it counts as True.
    if (valor.isNull()) return "False";
    if (valor.type() == db::Type::Bool) return valor.toBool() ? "True" : "False";
    if (valor.type() == db::Type::Text) {
        const std::string& s = valor.text();
        if (s == "True" || s == "true" || s == "TRUE") return "True";
        if (s == "False" || s == "false" || s == "FALSE") return "False";
    }
    try {
        // Only -1 reads as "True", so a numeric 1 gives "False". A conversion that throws falls
        // through to the final "True".
        if (valor.isNumeric()) return valor.toDouble() == -1.0 ? "True" : "False";
    } catch (const std::exception&) {
    }
    return "True";
}

std::string DescripcionOperador(std::string_view op) {
    if (op == ">") return "MAYOR";
    if (op == ">=") return "MAYOR O IGUAL";
    if (op == "<") return "MENOR";
    if (op == "<=") return "MENOR O IGUAL";
    if (op == "=") return "IGUAL";
    if (op == "<>") return "DISTINTO";
    return {};
}

// Only the opening bracket is tested; the last character is dropped whatever it is, so callers
// must pass a closed pair. "[a b]" has 5 characters and keeps the 3 from index 1, while "[]" gives
// an empty string.
std::string QuitarCorchetes(std::string_view texto) {
    if (texto.empty() || texto.front() != '[') return std::string(texto);
    std::u32string t = ui::toU32(std::string(texto));
    if (t.size() <= 2) return {};
    return ui::toUtf8(t.substr(1, t.size() - 2));
}

// Only a text with a space gets brackets, and one that already opens with a bracket is returned
// unchanged, so a second call adds nothing.
std::string PonerCorchetes(std::string_view texto) {
    if (!texto.empty() && texto.front() == '[') return std::string(texto);
    if (texto.find(' ') == std::string_view::npos) return std::string(texto);
    return "[" + std::string(texto) + "]";
}

// The final backslash is left out, and a path without one gives an empty string; forward slashes
// do not count.
std::string ObtenerDirectorio(std::string_view ruta) {
    size_t p = ruta.rfind('\\');
    return p == std::string_view::npos ? std::string() : std::string(ruta.substr(0, p));
}

std::string ReemplazarNoImprimibles(std::string_view texto) {
    std::u32string t = ui::toU32(std::string(texto));
    std::string out;
    out.reserve(t.size());
    // Works by character rather than by byte, so an accented letter becomes one space and the
    // character count is kept. Tabs and line breaks turn into spaces too.
    for (char32_t c : t) out += (c < 32 || c > 126) ? ' ' : static_cast<char>(c);
    return out;
}

bool OperacionVaciaCadenas() {
    return true;
}

}  // namespace forms
