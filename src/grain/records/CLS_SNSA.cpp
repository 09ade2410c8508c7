#include "grain/records/CLS_SNSA.h"

#include "grain/records/CLS_SNSAArticulos.h"

#include <algorithm>
#include <string_view>

namespace grain {

namespace {

constexpr char kSeparador = '\x1d';
const db::DateTime kSinFecha = db::DateTime::date(1900, 1, 1);

// "YYMMDD" as a date of 20YY; a day or month out of range (00, a month 13, 31 April) is no date.
db::DateTime fecha(std::string_view t) {
    int n[3] = {0, 0, 0};
    if (t.size() < 6) return kSinFecha;
    for (std::size_t i = 0; i < 6; ++i) {
        if (t[i] < '0' || t[i] > '9') return kSinFecha;
        n[i / 2] = n[i / 2] * 10 + (t[i] - '0');
    }
    const int anio = 2000 + n[0], mes = n[1], dia = n[2];
    if (mes < 1 || mes > 12 || dia < 1) return kSinFecha;
    static constexpr int kDias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisiesto = anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0);
    if (dia > kDias[mes - 1] + (mes == 2 && bisiesto ? 1 : 0)) return kSinFecha;
    return db::DateTime::date(anio, mes, dia);
}

// A field that runs to the group separator (or to the end); the text goes on after the separator.
std::string hastaSeparador(std::string_view& resto) {
    const std::size_t fin = resto.find(kSeparador);
    std::string valor(resto.substr(0, fin));
    resto = fin == std::string_view::npos ? std::string_view{} : resto.substr(fin + 1);
    return valor;
}

// The text to parse: a leading group separator or è (code 232, in UTF-8 or as its one byte) dropped;
// a text that starts with a known identifier whole; anything else nothing (the label is invalid).
bool textoALeer(std::string_view lectura, std::string_view& resto) {
    if (!lectura.empty() && (lectura[0] == kSeparador || lectura[0] == '\xe8')) {
        resto = lectura.substr(1);
        return true;
    }
    if (lectura.starts_with("\xc3\xa8")) {
        resto = lectura.substr(2);
        return true;
    }
    for (std::string_view id : {"01", "10", "11", "17", "21"})
        if (lectura.starts_with(id)) {
            resto = lectura;
            return true;
        }
    return false;
}

}  // namespace

bool CLS_SNSA::DesagregarLectura() {
    Gtin.clear();
    LOTE.clear();
    SERIE.clear();
    FELABORACION = kSinFecha;
    FVENCIMIENTO = kSinFecha;
    std::string_view resto;
    EtiquetaValida = false;
    if (!textoALeer(LECTURA, resto)) return false;
    while (!resto.empty()) {
        const std::string_view id = resto.substr(0, 2);
        resto.remove_prefix(id.size());
        if (id == "01") {
            Gtin = std::string(resto.substr(0, 14));
            resto.remove_prefix(std::min<std::size_t>(14, resto.size()));
        } else if (id == "11" || id == "17") {
            (id == "11" ? FELABORACION : FVENCIMIENTO) = fecha(resto.substr(0, 6));
            resto.remove_prefix(std::min<std::size_t>(6, resto.size()));
        } else if (id == "10") {
            LOTE = hastaSeparador(resto);
        } else if (id == "21") {
            SERIE = hastaSeparador(resto);
        } else {
            resto = {};
        }
    }
    if (Gtin.empty() || LOTE.empty() || FELABORACION == kSinFecha || FVENCIMIENTO == kSinFecha) return false;
    // A lookup that fails (its box shown) leaves the label as one whose GTIN has no mapping.
    business::CLS_SNSAArticulos articulo(s_);
    articulo.Get_SNSAArticulosXGtin(Gtin);
    if (SERIE.empty() && articulo["PorSerie"].valor().toText() == "S") return false;
    RUBRO = articulo["RUBRO"].valor().toText();
    SUBRUBRO = articulo["SUBRUBRO"].valor().toText();
    ARTICULO = articulo["ARTICULO"].valor().toInt32();
    EtiquetaValida = true;
    return false;
}

}  // namespace grain
