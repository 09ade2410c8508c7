#include "vouchers/tax_rolls/CargaPadron.h"

#include "business/Cuit.h"
#include "platform/os/ControlesVisibles.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace vouchers {

namespace {

using C = CampoPadron;

bool digitos(std::string_view v) {
    if (v.empty()) return false;
    for (char c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

int numero(std::string_view v) {
    int n = 0;
    for (char c : v) n = n * 10 + (c - '0');
    return n;
}

bool fechaValida(std::string_view v) {
    if (v.size() != 8 || !digitos(v)) return false;
    const int dia = numero(v.substr(0, 2)), mes = numero(v.substr(2, 2)), anio = numero(v.substr(4, 4));
    static constexpr int kDias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12 || dia < 1 || dia > kDias[mes - 1]) return false;
    // No roll is dated before 1900: year 0000 is a broken field, not a date.
    if (anio < 1900) return false;
    const bool bisiesto = (anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0;
    return !(mes == 2 && dia == 29 && !bisiesto);
}

// Characters of a UTF-8 text (continuation bytes not counted).
std::size_t caracteres(std::string_view v) {
    std::size_t n = 0;
    for (unsigned char c : v)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// A control character (NUL, a tab...): no roll text holds one, and the engines do not agree on them.
bool conControl(std::string_view v) {
    for (unsigned char c : v)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

// The character at `i` of a UTF-8 text and its length in bytes; a byte that starts no character of
// the right length stands for itself.
char32_t caracterEn(std::string_view t, std::size_t i, std::size_t& largo) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    largo = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (largo == 1 || i + largo > t.size()) {
        largo = 1;
        return c;
    }
    char32_t cp = c & (0x7F >> largo);
    for (std::size_t k = 1; k < largo; ++k) cp = cp << 6 | (static_cast<unsigned char>(t[i + k]) & 0x3F);
    return cp;
}

// The characters Unicode draws as nothing: the soft hyphen, the zero-width space and joiners, the
// direction marks and embeddings, the word joiner, invisible operators and isolates, the byte-order mark
// inside a text. A name copied from a web page or a word processor carries them unseen; the roll's names are
// stored without them, in whichever encoding the file came.
bool invisible(char32_t c) {
    return c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// A text field without its invisible characters: `campo` left as it is when it holds none, else pointed
// at `propio`. Only the bytes that start them are looked for, so an ASCII field costs one scan.
void sinInvisibles(std::string_view& campo, std::string& propio) {
    std::size_t i = campo.find_first_of("\xC2\xE2\xEF");
    if (i == std::string_view::npos) return;
    std::string limpio(campo.substr(0, i));
    for (std::size_t largo = 1; i < campo.size(); i += largo)
        if (!invisible(caracterEn(campo, i, largo))) limpio.append(campo, i, largo);
    if (limpio.size() == campo.size()) return;
    propio = std::move(limpio);
    campo = propio;
}

// The blanks Unicode has beside the ASCII space: the no-break space, the Ogham, typographic, narrow,
// mathematical and ideographic spaces, the braille blank and the Hangul fillers. They show nothing, as
// a space does, but are letters to a trim.
bool blanco(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000 || c == 0x2800 || c == 0x115F || c == 0x1160 || c == 0x3164 ||
           c == 0xFFA0;
}

// A text with no character that shows: empty, or blanks and invisible characters only (in UTF-8, as the
// loader hands the fields over).
bool enBlanco(std::string_view v) {
    for (std::size_t i = 0, largo = 1; i < v.size(); i += largo) {
        const char32_t c = caracterEn(v, i, largo);
        if (!blanco(c) && !invisible(c)) return false;
    }
    return true;
}

// ARBA's layout of DN 70/07, shared by DN 42/12: its last field the regime's group.
DisenoPadron disenoArba(const char* tabla, const char* grupo) {
    return {tabla,
            ';',
            {{"REGIMEN", C::Texto, 1},
             {"FECHAPUBLICACION", C::Fecha},
             {"FECHAVIGDESDE", C::Fecha},
             {"FECHAVIGHASTA", C::Fecha},
             {"CUIT", C::Cuit},
             {"TIPOCONTRINSC", C::Texto, 1},
             {"MARCAALTABAJA", C::Texto, 1},
             {"MARCAALICUOTA", C::Texto, 1},
             {"ALICUOTA", C::Alicuota},
             {grupo, C::Grupo, 0, true}}};
}

}  // namespace

const DisenoPadron& DisenoDN7007Per() {
    static const DisenoPadron d = disenoArba("PADRON_DN7007PER", "GRUPO");
    return d;
}
const DisenoPadron& DisenoDN7007Ret() {
    static const DisenoPadron d = disenoArba("PADRON_DN7007RET", "GRUPO");
    return d;
}
const DisenoPadron& DisenoDN4212() {
    static const DisenoPadron d = disenoArba("PADRON_DN4212", "GRUPORET");
    return d;
}
const DisenoPadron& DisenoDN1821() {
    static const DisenoPadron d{"PADRON_DN1821",
                                '*',
                                {{"CUIT", C::Cuit},
                                 {"RAZONSOCIAL", C::Nombre, 120},
                                 {"FECHAVIGDESDE", C::Fecha},
                                 {"FECHAVIGHASTA", C::Fecha}}};
    return d;
}
const DisenoPadron& DisenoDN93913() {
    static const DisenoPadron d{"PADRON_DN93913",
                                ';',
                                {{"FECHAPUBLICACION", C::Fecha},
                                 {"FECHAVIGDESDE", C::Fecha},
                                 {"FECHAVIGHASTA", C::Fecha},
                                 {"CUIT", C::Cuit},
                                 {"TIPOCONTRIB", C::Texto, 1, true},
                                 {"MARCAALTABAJA", C::Texto, 1},
                                 {"MARCAALICUOTA", C::Texto, 1},
                                 {"ALICUOTAPERC", C::Alicuota, 0, true},
                                 {"ALICUOTARET", C::Alicuota, 0, true},
                                 {"GRUPOPERC", C::Grupo, 0, true},
                                 {"GRUPORET", C::Grupo, 0, true},
                                 {"RAZONSOCIAL", C::Nombre, 120}}};
    return d;
}

std::string IndiceCuit(const std::string& tabla) {
    return tabla + "_CUIT";
}

namespace {

// Whether the field is what its column holds (checked on every line: no text is built here).
bool campoValido(const ColumnaPadron& columna, std::string_view v) {
    switch (columna.campo) {
        case C::Texto:
            return caracteres(v) <= static_cast<std::size_t>(columna.ancho) && !conControl(v);
        case C::Nombre:
            return caracteres(v) <= static_cast<std::size_t>(columna.ancho) && !conControl(v) && !enBlanco(v);
        case C::Cuit:
            return v.size() == 11 && business::ValidarCuit(v);
        case C::Fecha:
            return fechaValida(v);
        case C::Grupo:
            return v.size() <= 2 && digitos(v);
        case C::Alicuota: {
            const std::size_t coma = v.find(',');
            const bool bien = coma == std::string_view::npos
                                  ? digitos(v)
                                  : digitos(v.substr(0, coma)) && digitos(v.substr(coma + 1));
            return bien && v.size() <= 6;
        }
    }
    return true;
}

}  // namespace

std::string MotivoCampo(const ColumnaPadron& columna, std::string_view v) {
    if (campoValido(columna, v)) return {};
    const std::string valor = "\"" + os::controlesVisibles(v) + "\"";
    const std::string que = std::string(columna.nombre) + " " + valor;
    switch (columna.campo) {
        case C::Texto:
        case C::Nombre:
            if (conControl(v)) return que + " tiene un carácter de control";
            if (caracteres(v) > static_cast<std::size_t>(columna.ancho))
                return que + " tiene más de " + std::to_string(columna.ancho) + " caracteres";
            // The account would be listed with a name no one can read: the line is not the roll's.
            return std::string(columna.nombre) +
                   " está en blanco (vacía, o solo espacios o caracteres que no se ven): el padrón da la "
                   "razón "
                   "social de cada CUIT";
        case C::Cuit:
            if (v.size() == 11 && digitos(v))
                return "el CUIT " + valor + " no tiene un dígito verificador válido";
            return "el CUIT " + valor + " no tiene 11 dígitos";
        case C::Fecha:
            return que + " no es una fecha ddmmaaaa";
        case C::Grupo:
            if (digitos(v)) return que + " no es un grupo del padrón (los grupos tienen uno o dos dígitos)";
            return que + " no es un grupo numérico";
        case C::Alicuota:
            return que + " no es una alícuota con coma decimal";
    }
    return {};
}

std::vector<std::string> ColumnasPadron(const DisenoPadron& diseno) {
    std::vector<std::string> columnas;
    for (const ColumnaPadron& c : diseno.columnas) columnas.emplace_back(c.nombre);
    return columnas;
}

namespace {

constexpr std::string_view kMarcaUtf8 = "\xEF\xBB\xBF";

// The position of a column of the layout; -1 when it has none.
int columna(const DisenoPadron& d, std::string_view nombre) {
    for (std::size_t i = 0; i < d.columnas.size(); ++i)
        if (d.columnas[i].nombre == nombre) return static_cast<int>(i);
    return -1;
}

// "ddmmyyyy" as "yyyymmdd", which compares as the dates do.
std::string ordenable(std::string_view fecha) {
    return std::string(fecha.substr(4, 4)) + std::string(fecha.substr(2, 2)) +
           std::string(fecha.substr(0, 2));
}

// The most bytes a field can hold: a text's characters may take four bytes each in UTF-8.
std::size_t bytesCampo(const ColumnaPadron& c) {
    switch (c.campo) {
        case C::Texto:
        case C::Nombre:
            return static_cast<std::size_t>(c.ancho) * 4;
        case C::Cuit:
            return 11;
        case C::Fecha:
            return 8;
        case C::Grupo:
            return 2;
        case C::Alicuota:
            return 6;
    }
    return 0;
}

// The file's lines (without their end), read in blocks with no more than `maximo` bytes of a line
// held: a longer line, a line ended by CR alone, or a file in UTF-16 stops the pass with its line.
// `linea` gets each line's number and text, and returns false to stop. True when the file starts
// with UTF-8's mark (skipped), which `conMarca` learns before the first line is handed over.
bool recorrerLineas(const std::filesystem::path& archivo, std::size_t maximo,
                    const std::function<bool(std::int64_t, std::string_view)>& linea,
                    bool* conMarca = nullptr) {
    std::FILE* f = std::fopen(archivo.c_str(), "rb");
    if (!f) throw db::Error(db::ErrorKind::NotFound, "No se puede leer el archivo.");
    struct Cerrar {
        std::FILE* f;
        ~Cerrar() { std::fclose(f); }
    } cerrar{f};
    std::vector<char> bloque(1 << 16);
    std::string actual;
    std::int64_t numero = 1;
    bool primerBloque = true, marca = false, crPendiente = false;
    while (true) {
        const std::size_t leidos = std::fread(bloque.data(), 1, bloque.size(), f);
        if (leidos == 0) {
            if (std::ferror(f)) throw db::Error(db::ErrorKind::General, "No se puede leer el archivo.");
            break;
        }
        std::string_view datos(bloque.data(), leidos);
        if (primerBloque) {
            primerBloque = false;
            if (const std::string_view ancha = os::wideUnicodeName(datos); !ancha.empty())
                throw db::LineError(1, "el archivo está en " + std::string(ancha) +
                                           "; el padrón se publica como texto de Windows (ANSI) o UTF-8");
            if (datos.starts_with(kMarcaUtf8)) {
                marca = true;
                if (conMarca) *conMarca = true;
                datos.remove_prefix(kMarcaUtf8.size());
            }
        }
        for (const char c : datos) {
            // CR CR LF is a CR LF file converted once more: told as such, not as a CR alone.
            if (crPendiente && c == '\r')
                throw db::LineError(numero,
                                    "la línea termina con CR CR (CR CR LF: un archivo CR LF convertido otra "
                                    "vez); el padrón se publica con líneas terminadas en CR LF o LF");
            if (crPendiente && c != '\n')
                throw db::LineError(numero,
                                    "la línea termina con CR sin LF; el padrón se publica con líneas "
                                    "terminadas en CR LF o LF");
            crPendiente = false;
            if (c == '\n') {
                if (!linea(numero, actual)) return marca;
                actual.clear();
                ++numero;
            } else if (c == '\r') {
                crPendiente = true;
            } else if (actual.size() == maximo) {
                throw db::LineError(numero, "la línea tiene más de " + std::to_string(maximo) +
                                                " caracteres: no es una línea del padrón");
            } else {
                actual.push_back(c);
            }
        }
    }
    if (!actual.empty()) linea(numero, actual);
    return marca;
}

// A line's fields as the loader splits them: the trailing separator dropped; empty when it holds
// another number of fields (the load refuses it).
std::vector<std::string_view> campos(const DisenoPadron& d, std::string_view linea) {
    if (!linea.empty() && linea.back() == d.separador) linea.remove_suffix(1);
    std::vector<std::string_view> partes;
    for (std::size_t desde = 0;;) {
        const std::size_t sep = linea.find(d.separador, desde);
        partes.push_back(
            linea.substr(desde, sep == std::string_view::npos ? std::string_view::npos : sep - desde));
        if (sep == std::string_view::npos) break;
        desde = sep + 1;
    }
    if (partes.size() != d.columnas.size()) partes.clear();
    return partes;
}

// A number's digits without the zeros that do not change it ("007" is "7", "2,50" is "2,5").
std::string sinCeros(std::string_view v) {
    const std::size_t coma = v.find(',');
    std::string_view entero = v.substr(0, coma), fraccion;
    if (coma != std::string_view::npos) fraccion = v.substr(coma + 1);
    while (entero.size() > 1 && entero.front() == '0') entero.remove_prefix(1);
    while (!fraccion.empty() && fraccion.back() == '0') fraccion.remove_suffix(1);
    return std::string(entero) + (fraccion.empty() ? "" : "," + std::string(fraccion));
}

// Whether two fields of a column say the same: a rate and a group are numbers ("2,50" and "2,5").
bool mismoValor(const ColumnaPadron& c, std::string_view a, std::string_view b) {
    if (c.campo == C::Alicuota || c.campo == C::Grupo) return sinCeros(a) == sinCeros(b);
    return a == b;
}

// A CUIT the loaded roll holds with two values of a column that decides the update: refused with
// the line that gives it again and the line it first came on.
void rechazarCuitRepetido(db::Connection& conexion, const DisenoPadron& d, const std::string& tabla,
                          const std::filesystem::path& archivo) {
    std::string distintos;
    for (const ColumnaPadron& c : d.columnas)
        if (c.decide)
            distintos +=
                std::string(distintos.empty() ? "" : " OR ") + "COUNT(DISTINCT " +
                (c.campo == C::Alicuota ? "CAST(REPLACE(" + std::string(c.nombre) + ", ',', '.') AS NUMERIC)"
                                        : std::string(c.nombre)) +
                ") > 1";
    if (distintos.empty()) return;
    const db::RecordSet rs = conexion.query("SELECT CUIT FROM " + tabla + " GROUP BY CUIT HAVING " +
                                            distintos + " ORDER BY CUIT LIMIT 1");
    if (rs.eof()) return;
    const std::string cuit = rs["CUIT"].toText();
    const int posCuit = columna(d, "CUIT");
    std::int64_t primera = 0;
    std::vector<std::string> valores;
    recorrerLineas(archivo, LargoMaximoLinea(d), [&](std::int64_t numero, std::string_view linea) {
        const std::vector<std::string_view> f = campos(d, linea);
        if (f.empty() || f[static_cast<std::size_t>(posCuit)] != cuit) return true;
        if (primera == 0) {
            primera = numero;
            valores.assign(f.begin(), f.end());
            return true;
        }
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (!d.columnas[i].decide || mismoValor(d.columnas[i], f[i], valores[i])) continue;
            throw db::LineError(numero, "el CUIT \"" + cuit + "\" ya figura en la línea " +
                                            std::to_string(primera) + " con otro " + d.columnas[i].nombre +
                                            " (\"" + os::controlesVisibles(valores[i]) + "\" y aquí \"" +
                                            os::controlesVisibles(f[i]) + "\")");
        }
        return true;
    });
    // The engine saw two values where the text is the same ("05" and "5"): the first two lines tell.
    throw db::LineError(primera > 0 ? primera : 1,
                        "el CUIT \"" + cuit + "\" figura más de una vez con datos distintos");
}

}  // namespace

std::string MotivoLinea(const DisenoPadron& d, const std::vector<std::string_view>& campos) {
    const int desde = columna(d, "FECHAVIGDESDE"), hasta = columna(d, "FECHAVIGHASTA");
    if (desde < 0 || hasta < 0) return {};
    const std::string_view a = campos[static_cast<std::size_t>(desde)],
                           b = campos[static_cast<std::size_t>(hasta)];
    if (ordenable(b) >= ordenable(a)) return {};
    return "la vigencia termina (FECHAVIGHASTA \"" + std::string(b) +
           "\") antes de empezar (FECHAVIGDESDE \"" + std::string(a) + "\")";
}

std::size_t LargoMaximoLinea(const DisenoPadron& diseno) {
    std::size_t largo = 0;
    for (const ColumnaPadron& c : diseno.columnas) largo += bytesCampo(c) + 1;  // with its separator
    return largo;
}

namespace {

// The first byte of a Windows-1252 line that the code page leaves undefined; -1 when none.
int indefinidoWindows1252(std::string_view l) {
    for (const unsigned char c : l)
        if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) return c;
    return -1;
}

// A character Windows-1252 has: Latin-1's letters and signs, and the 27 of its bytes 0x80 to 0x9F.
bool enWindows1252(char32_t c) {
    static constexpr char32_t kDe0x80a0x9F[] = {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E,
                                                0x0192, 0x02C6, 0x02DC, 0x2013, 0x2014, 0x2018, 0x2019,
                                                0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022,
                                                0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122};
    return (c >= 0xA0 && c <= 0xFF) ||
           std::binary_search(std::begin(kDe0x80a0x9F), std::end(kDe0x80a0x9F), c);
}

// What a line past ASCII says of the file's encoding. Not well-formed UTF-8: Windows-1252. Well-formed,
// each character past ASCII one Windows-1252 has (a roll saved as UTF-8 holds the agencies' Windows-1252
// text) or one the load refuses or drops (Unicode's controls, line separators, invisible characters):
// UTF-8. Well-formed with another character: either. A Windows-1252 line can be well-formed UTF-8 by
// chance, and then reads as characters no roll of the agencies holds ("JOSÉ" and a no-break space,
// 0xC9 0xA0, read "JOSɠ"); a UTF-8 roll may hold a name of another script as well.
enum class Lectura { Utf8, Windows1252, Cualquiera };
Lectura lecturaDe(std::string_view l) {
    if (!os::isValidUtf8(l)) return Lectura::Windows1252;
    for (std::size_t i = 0, largo = 1; i < l.size(); i += largo) {
        const char32_t c = caracterEn(l, i, largo);
        if (c < 0x80 || enWindows1252(c) || c <= 0x9F || c == 0x2028 || c == 0x2029 || invisible(c)) continue;
        return Lectura::Cualquiera;
    }
    return Lectura::Utf8;
}

// The first line end of Unicode's own or C1 control character (U+0080 to U+009F, U+2028, U+2029) of a
// UTF-8 line, as "U+XXXX"; empty when none. The engines and the listings take them for line ends.
std::string controlUnicode(std::string_view l) {
    for (std::size_t i = 0; i + 1 < l.size(); ++i) {
        const unsigned char a = static_cast<unsigned char>(l[i]), b = static_cast<unsigned char>(l[i + 1]);
        char nombre[8];
        if (a == 0xC2 && b >= 0x80 && b <= 0x9F) {
            std::snprintf(nombre, sizeof nombre, "U+%04X", b);
            return nombre;
        }
        if (a == 0xE2 && b == 0x80 && i + 2 < l.size() && (l[i + 2] == '\xA8' || l[i + 2] == '\xA9'))
            return l[i + 2] == '\xA8' ? "U+2028" : "U+2029";
    }
    return {};
}

}  // namespace

FormaArchivoPadron ExaminarArchivoPadron(const DisenoPadron& diseno, const std::filesystem::path& archivo) {
    // The file is in one encoding: its mark tells UTF-8; else each line past ASCII tells which it is in
    // (lecturaDe), UTF-8 only when none tells Windows-1252 and one tells UTF-8, and lines that tell both
    // are refused (a roll edited in two programs), not read as mojibake.
    enum class Codificacion { Desconocida, Utf8, Windows1252 } codificacion = Codificacion::Desconocida;
    std::int64_t primera = 0;  // the line that told the encoding
    bool marca = false;
    // A line's fault in one reading: thrown as soon as the encoding is known, for the lines that tell
    // neither before the first one read after the file's end.
    struct Falla {
        std::int64_t linea = 0;
        std::string motivo;
    } siUtf8, siWindows1252;
    auto fallaUtf8 = [](std::string_view l) {
        const std::string control = controlUnicode(l);
        return control.empty()
                   ? std::string()
                   : "la línea tiene el carácter de control " + control + ", que ningún padrón lleva";
    };
    auto fallaWindows1252 = [](std::string_view l) {
        const int byte = indefinidoWindows1252(l);
        if (byte < 0) return std::string();
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", byte);
        return std::string("la línea tiene el byte ") + hex + ", que Windows-1252 (ANSI) no define";
    };
    FormaArchivoPadron forma;
    forma.marcaUtf8 = recorrerLineas(
        archivo, LargoMaximoLinea(diseno),
        [&](std::int64_t numero, std::string_view l) {
            if (marca) codificacion = Codificacion::Utf8;
            bool ascii = true;
            for (const unsigned char c : l)
                if (c >= 0x80) {
                    ascii = false;
                    break;
                }
            if (ascii) return true;
            Lectura lectura = lecturaDe(l);
            if (marca && lectura == Lectura::Cualquiera) lectura = Lectura::Utf8;
            if (lectura != Lectura::Cualquiera) {
                const bool utf8 = lectura == Lectura::Utf8;
                if (codificacion == Codificacion::Desconocida) {
                    codificacion = utf8 ? Codificacion::Utf8 : Codificacion::Windows1252;
                    primera = numero;
                } else if (utf8 != (codificacion == Codificacion::Utf8)) {
                    if (marca)
                        throw db::LineError(
                            numero,
                            "el archivo empieza con la marca de UTF-8 pero la línea no está en UTF-8");
                    throw db::LineError(numero, std::string("la línea está en ") +
                                                    (utf8 ? "UTF-8" : "Windows-1252 (ANSI)") +
                                                    " pero la línea " + std::to_string(primera) + " en " +
                                                    (utf8 ? "Windows-1252 (ANSI)" : "UTF-8") +
                                                    ": el padrón se publica en una sola codificación");
                }
            }
            if (codificacion == Codificacion::Utf8) {
                if (std::string motivo = fallaUtf8(l); !motivo.empty()) throw db::LineError(numero, motivo);
            } else if (codificacion == Codificacion::Windows1252) {
                if (std::string motivo = fallaWindows1252(l); !motivo.empty())
                    throw db::LineError(numero, motivo);
            } else {
                if (siUtf8.linea == 0)
                    if (std::string motivo = fallaUtf8(l); !motivo.empty())
                        siUtf8 = {numero, std::move(motivo)};
                if (siWindows1252.linea == 0)
                    if (std::string motivo = fallaWindows1252(l); !motivo.empty())
                        siWindows1252 = {numero, std::move(motivo)};
            }
            return true;
        },
        &marca);
    // A Windows-1252 text whose accented letters all read as Windows-1252's own letters in UTF-8 is not
    // what the agencies publish: such a file was saved as UTF-8 (as "PÉREZ"), and is read so. Lines that
    // tell neither are read as the agencies publish.
    forma.utf8 = codificacion == Codificacion::Utf8;
    if (const Falla& f = forma.utf8 ? siUtf8 : siWindows1252; f.linea > 0)
        throw db::LineError(f.linea, f.motivo);
    return forma;
}

db::DelimitedOptions OpcionesCarga(const DisenoPadron& diseno, FormaArchivoPadron forma) {
    db::DelimitedOptions o;
    o.separator = diseno.separador;
    o.trailingSeparator = true;
    o.fromWindows1252 = !forma.utf8;
    // The mark goes before the lines are read: a mark and a blank line is a blank line.
    o.utf8Mark = forma.marcaUtf8;
    o.checkLine = [&diseno](std::vector<std::string_view>& campos, std::vector<std::string>& propios) {
        for (std::size_t i = 0; i < campos.size(); ++i) {
            // A name is checked and stored as it shows; the other fields hold digits and letters only.
            if (diseno.columnas[i].campo == C::Texto || diseno.columnas[i].campo == C::Nombre)
                sinInvisibles(campos[i], propios[i]);
            if (!campoValido(diseno.columnas[i], campos[i]))
                return MotivoCampo(diseno.columnas[i], campos[i]);
        }
        return MotivoLinea(diseno, campos);
    };
    return o;
}

std::int64_t CargarPadron(db::Connection& conexion, const DisenoPadron& diseno, const std::string& tabla,
                          const std::string& indice, const std::filesystem::path& archivo) {
    const FormaArchivoPadron forma = ExaminarArchivoPadron(diseno, archivo);
    conexion.execute("DROP INDEX IF EXISTS " + indice);
    const std::int64_t filas =
        db::loadDelimitedFile(conexion, tabla, ColumnasPadron(diseno), archivo, OpcionesCarga(diseno, forma));
    conexion.execute("CREATE INDEX " + indice + " ON " + tabla + " (CUIT)");
    rechazarCuitRepetido(conexion, diseno, tabla, archivo);
    return filas;
}

}  // namespace vouchers
