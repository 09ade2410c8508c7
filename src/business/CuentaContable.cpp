/*
 * Converts account codes between the text a user types and the fixed blocks in which they are
 * stored. The layout is read first, from named columns or from the parameter row, and each
 * conversion then takes it as an argument. Coding cuts the text by the levels' widths and pads
 * each piece; formatting takes the rightmost characters of each block back. The chart's own coding
 * and formatting are thin calls on the split that serves any plan.
 */
#include "business/CuentaContable.h"

#include "platform/os/Text.h"

#include <numeric>

namespace business {

// Adds all seven widths, not just the first N, so a positive width left beyond N would keep typed
// codes from ever reaching the total.
int FormatoCuenta::totalDigitos() const {
    return std::accumulate(digitos.begin(), digitos.end(), 0);
}

namespace {

using NombresDigitos = std::array<std::string, kNivelesCuenta>;

NombresDigitos nombresDigitos(const std::string& prefijo) {
    NombresDigitos nombres;
    for (int n = 0; n < kNivelesCuenta; ++n) nombres[n] = prefijo + std::to_string(n + 1);
    return nombres;
}

FormatoCuenta leerFormato(const std::function<db::Value(const std::string&)>& columna,
                          const std::string& columnaNiveles, const NombresDigitos& digitos) {
    FormatoCuenta formato;
    formato.niveles = columna(columnaNiveles).toInt32Or(0);
    for (int n = 0; n < kNivelesCuenta; ++n) formato.digitos[n] = columna(digitos[n]).toInt32Or(0);
    return formato;
}

}  // namespace

FormatoCuenta FormatoCuenta::desdeColumnas(const std::function<db::Value(const std::string&)>& columna,
                                           const std::string& columnaNiveles,
                                           const std::string& prefijoDigitos) {
    return leerFormato(columna, columnaNiveles, nombresDigitos(prefijoDigitos));
}

FormatoCuenta FormatoCuenta::desdeParametros(const std::optional<db::RecordSet>& parametros) {
    return parametros ? desdeParametros(*parametros) : FormatoCuenta{};
}

// The grids' cell fillers take the layout for every line: the column names are made once, so that
// the parameter row finds them as it found them last.
FormatoCuenta FormatoCuenta::desdeParametros(const db::RecordSet& parametros) {
    static const std::string niveles = "PAR_CTB_NIVELCODCTA";
    static const NombresDigitos digitos = nombresDigitos("PAR_CTB_DIGITOSNIVEL");
    return leerFormato([&](const std::string& c) { return parametros[c]; }, niveles, digitos);
}

namespace {

// Keeps the loops within the seven blocks: 9 levels count as 7 and -1 as 0.
int nivelesUsados(int niveles) {
    return niveles < 0 ? 0 : niveles > kNivelesCuenta ? kNivelesCuenta : niveles;
}

std::size_t ancho(const FormatoCuenta& formato, int nivel) {
    return static_cast<std::size_t>(formato.digitos[nivel] < 0 ? 0 : formato.digitos[nivel]);
}

// The five characters of a level's block, as many as the code holds there.
std::string_view bloqueDe(std::string_view interna, int nivel) {
    std::size_t inicio = static_cast<std::size_t>(nivel) * kAnchoBloqueCuenta;
    return inicio < interna.size() ? interna.substr(inicio, kAnchoBloqueCuenta) : std::string_view{};
}

// Pads to five or keeps the last five characters: "01" becomes "00001" and "123456" becomes
// "23456".
std::string bloque(std::string_view nivel) {
    std::string_view parte =
        nivel.size() > kAnchoBloqueCuenta ? nivel.substr(nivel.size() - kAnchoBloqueCuenta) : nivel;
    return std::string(kAnchoBloqueCuenta - parte.size(), '0') + std::string(parte);
}

}  // namespace

std::string CodificarCodigoNiveles(const FormatoCuenta& formato, std::string& tipeada) {
    std::array<std::string, kNivelesCuenta> niveles;
    std::string_view resto = tipeada;
    int n = nivelesUsados(formato.niveles);
    // Levels are cut by width, not at the dots; a dot is dropped only where it directly follows a
    // level. With 1-2-2-2-2, "1.01.02" gives "1", "01", "02" and two empty levels.
    for (int i = 0; i < n && !resto.empty(); ++i) {
        niveles[i] = std::string(resto.substr(0, ancho(formato, i)));
        resto.remove_prefix(niveles[i].size());
        if (!resto.empty() && resto.front() == '.') resto.remove_prefix(1);
    }
    std::string codigo;
    for (const auto& nivel : niveles) codigo += nivel;
    // resto looks into tipeada, so the text may be overwritten only after the loop. It is
    // rewritten even when the code turns out invalid.
    tipeada = codigo;
    std::string_view sinBlancos = codigo;
    while (!sinBlancos.empty() && sinBlancos.back() == ' ') sinBlancos.remove_suffix(1);
    // Trailing blanks do not count: "10102" fills 5 of the 9 places of 1-2-2-2-2, so the result is
    // "".
    if (static_cast<int>(sinBlancos.size()) != formato.totalDigitos()) return {};
    std::string interna;
    // Levels beyond N become zero blocks, which keeps the stored length fixed.
    for (int i = 0; i < kNivelesCuenta; ++i)
        interna += i < n ? bloque(niveles[i]) : std::string(kAnchoBloqueCuenta, '0');
    return interna;
}

std::string FormatearCodigoNiveles(const FormatoCuenta& formato, std::string_view interna, bool puntos,
                                   int niveles) {
    std::string texto;
    int n = nivelesUsados(niveles);
    for (int i = 0; i < n; ++i) {
        std::string_view blq = bloqueDe(interna, i);
        std::size_t largo = ancho(formato, i);
        // Block "00001" shows as "01" when the level is 2 wide.
        std::string_view nivel = blq.size() > largo ? blq.substr(blq.size() - largo) : blq;
        texto += os::trimSpaces(nivel);
        if (puntos && i + 1 < n) texto += '.';
    }
    return texto;
}

std::uint8_t ObtenerNivelCodigo(const FormatoCuenta& formato, std::string_view interna) {
    int enUso = 0;
    for (int w : formato.digitos)
        if (w != 0) ++enUso;
    // A block past the end of a short code (a parent's prefix, an empty code) is a level not in use,
    // as a block of zeros is.
    auto sinNivel = [&](int i) {
        std::string_view b = bloqueDe(interna, i);
        return b.empty() || b == "00000";
    };
    // Counts zero blocks backwards from the last level in use and stops at the first other one.
    // With five levels in use, 00001 00001 00002 00000 00000 has 2 of them, and 5 - 2 - 1 = 2.
    int ceros = 0;
    for (int i = enUso - 1; i >= 0 && sinNivel(i); --i) ++ceros;
    // For a code of zeros ceros equals enUso; the test keeps -1 from wrapping to 255 in the
    // unsigned result.
    return static_cast<std::uint8_t>(ceros < enUso ? enUso - ceros - 1 : 0);
}

void CodificarCuentaContable(const FormatoCuenta& formato, std::string& tipeada, std::string& interna) {
    interna = CodificarCodigoNiveles(formato, tipeada);
}

std::string FormatearCuentaContable(const FormatoCuenta& formato, std::string_view interna, bool puntos) {
    if (interna.empty()) return {};
    return FormatearCodigoNiveles(formato, interna, puntos, formato.niveles);
}

std::string MascaraCuentaContable(const FormatoCuenta& formato, char digito) {
    std::string mascara;
    for (int i = 0; i < formato.niveles && i < kNivelesCuenta; ++i) {
        // A level without width ends the mask before its dot is added.
        if (formato.digitos[static_cast<std::size_t>(i)] <= 0) break;
        if (!mascara.empty()) mascara += '.';
        mascara.append(static_cast<std::size_t>(formato.digitos[static_cast<std::size_t>(i)]), digito);
    }
    if (!mascara.empty()) return mascara;
    // No layout loaded: the five levels of 1-2-2-2-2.
    mascara = "9.99.99.99.99";
    for (char& c : mascara)
        if (c == '9') c = digito;
    return mascara;
}

}  // namespace business
