/*
 * Turns a laid-out document's text runs back into lines: RenglonesImpresos groups them by height,
 * and TextoImpreso joins each group through Linea. Centavos separately parses a printed amount
 * into whole cents, so comparisons need no floating point.
 */
#include "tests/app/demo/Impresos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <utility>
#include <variant>

namespace pruebademo {

std::vector<std::vector<std::string>> RenglonesImpresos(const print::Document& d) {
    std::vector<std::vector<std::string>> salida;
    for (const print::Page& p : d.pages) {
        // Rebuilt for each page, so lines at the same height on two pages stay apart; the ordered
        // key yields them by increasing y.
        std::map<long, std::vector<std::pair<double, std::string>>> porLinea;
        for (const print::PageItem& item : p.items)
            if (const auto* t = std::get_if<print::TextRun>(&item))
                porLinea[std::lround(t->y * 2)].push_back({t->x, t->text});
        for (auto& [y, textos] : porLinea) {
            std::sort(textos.begin(), textos.end());
            std::vector<std::string> renglon;
            for (auto& [x, texto] : textos) renglon.push_back(texto);
            salida.push_back(std::move(renglon));
        }
    }
    return salida;
}

std::optional<long long> Centavos(const std::string& texto) {
    std::string digitos;
    for (char c : texto)
        if (c != ',') digitos += c;
    const auto punto = digitos.find('.');
    // Exactly two characters must follow the first point: "1912.50" passes, while "1912.5" and
    // "1912" give nullopt.
    if (digitos.empty() || punto == std::string::npos || digitos.size() - punto != 3) return std::nullopt;
    for (std::size_t i = 0; i < digitos.size(); ++i)
        if (i != punto &&
            !(std::isdigit(static_cast<unsigned char>(digitos[i])) || (i == 0 && digitos[i] == '-')))
            return std::nullopt;
    // The sign is kept apart because the whole part of "-0.50" is zero and would lose it;
    // "-1,912.50" gives 1912 * 100 + 50, negated to -191250.
    const bool negativo = digitos[0] == '-';
    const long long v = std::stoll(digitos.substr(negativo ? 1 : 0, punto - (negativo ? 1 : 0))) * 100 +
                        std::stoll(digitos.substr(punto + 1));
    return negativo ? -v : v;
}

std::string Linea(const std::vector<std::string>& r) {
    std::string s;
    for (const auto& t : r) s += (s.empty() ? "" : " | ") + t;
    return s;
}

std::string TextoImpreso(const print::Document& d) {
    std::string s;
    for (const auto& r : RenglonesImpresos(d)) s += Linea(r) + "\n";
    return s;
}

}  // namespace pruebademo
