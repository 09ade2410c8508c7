#include "business/CuentaContable.h"

#include "platform/os/Text.h"

#include <numeric>

namespace business {

int FormatoCuenta::totalDigitos() const {
    return std::accumulate(digitos.begin(), digitos.end(), 0);
}

FormatoCuenta FormatoCuenta::desdeParametros(const db::RecordSet& parametros) {
    FormatoCuenta formato;
    formato.niveles = parametros["PAR_CTB_NIVELCODCTA"].toInt32Or(0);
    for (int n = 0; n < kNivelesCuenta; ++n)
        formato.digitos[n] = parametros["PAR_CTB_DIGITOSNIVEL" + std::to_string(n + 1)].toInt32Or(0);
    return formato;
}

namespace {

int nivelesUsados(const FormatoCuenta& formato) {
    return formato.niveles < 0 ? 0 : formato.niveles > kNivelesCuenta ? kNivelesCuenta : formato.niveles;
}

std::string bloque(std::string_view nivel) {
    std::string_view parte =
        nivel.size() > kAnchoBloqueCuenta ? nivel.substr(nivel.size() - kAnchoBloqueCuenta) : nivel;
    return std::string(kAnchoBloqueCuenta - parte.size(), '0') + std::string(parte);
}

}  // namespace

void CodificarCuentaContable(const FormatoCuenta& formato, std::string& tipeada, std::string& interna) {
    std::array<std::string, kNivelesCuenta> niveles;
    std::string_view resto = tipeada;
    int n = nivelesUsados(formato);
    for (int i = 0; i < n && !resto.empty(); ++i) {
        auto largo = static_cast<std::size_t>(formato.digitos[i] < 0 ? 0 : formato.digitos[i]);
        niveles[i] = std::string(resto.substr(0, largo));
        resto.remove_prefix(niveles[i].size());
        if (!resto.empty() && resto.front() == '.') resto.remove_prefix(1);
    }
    std::string codigo;
    for (const auto& nivel : niveles) codigo += nivel;
    tipeada = codigo;
    std::string_view sinBlancos = codigo;
    while (!sinBlancos.empty() && sinBlancos.back() == ' ') sinBlancos.remove_suffix(1);
    if (static_cast<int>(sinBlancos.size()) != formato.totalDigitos()) {
        interna.clear();
        return;
    }
    interna.clear();
    for (int i = 0; i < kNivelesCuenta; ++i)
        interna += i < n ? bloque(niveles[i]) : std::string(kAnchoBloqueCuenta, '0');
}

std::string FormatearCuentaContable(const FormatoCuenta& formato, std::string_view interna, bool puntos) {
    if (interna.empty()) return {};
    std::string texto;
    int n = nivelesUsados(formato);
    for (int i = 0; i < n; ++i) {
        std::size_t inicio = static_cast<std::size_t>(i) * kAnchoBloqueCuenta;
        std::string_view blq =
            inicio < interna.size() ? interna.substr(inicio, kAnchoBloqueCuenta) : std::string_view{};
        auto largo = static_cast<std::size_t>(formato.digitos[i] < 0 ? 0 : formato.digitos[i]);
        std::string_view nivel = blq.size() > largo ? blq.substr(blq.size() - largo) : blq;
        texto += os::trimSpaces(nivel);
        if (puntos && i + 1 < n) texto += '.';
    }
    return texto;
}

}  // namespace business
