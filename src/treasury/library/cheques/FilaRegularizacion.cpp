#include "treasury/library/cheques/FilaRegularizacion.h"

#include "platform/os/Text.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace treasury {

namespace {

struct Par {
    std::uint8_t clase;
    const char* primera;  // credit rows
    const char* segunda;  // debit rows
    const char* codigoPrimera;
    const char* codigoSegunda;
};

constexpr std::array<Par, 4> kPares{{{2, "D", "A", "RGDEU", "RGACR"},
                                     {10, "E", "C", "RGDEC", "RGAEC"},
                                     {11, "T", "U", "RGDTC", "RGATC"},
                                     {12, "V", "W", "RGDTB", "RGATB"}}};

// The pair of a letter and which side of it (0 first, 1 second); nullptr outside the table.
const Par* parDe(const std::string& tipo, int& lado) {
    for (const Par& p : kPares) {
        if (tipo == p.primera) {
            lado = 0;
            return &p;
        }
        if (tipo == p.segunda) {
            lado = 1;
            return &p;
        }
    }
    return nullptr;
}

db::Value propiedad(const forms::Apertura& a, const char* nombre) {
    const auto it = a.resultado.find(nombre);
    return it == a.resultado.end() ? db::Value() : it->second;
}

}  // namespace

std::uint8_t ClaseValorRegularizacion(const std::string& tipo) {
    int lado = 0;
    const Par* p = parDe(tipo, lado);
    return p ? p->clase : std::uint8_t{2};
}

std::string TipoRegularizacion(const std::string& tipo, std::uint8_t claseValor) {
    int lado = 0;
    if (!parDe(tipo, lado)) return tipo;
    for (const Par& p : kPares)
        if (p.clase == claseValor) return lado == 0 ? p.primera : p.segunda;
    return tipo;
}

std::string CodigoRegularizacion(const std::string& tipo) {
    int lado = 0;
    const Par* p = parDe(tipo, lado);
    if (!p) return {};
    return lado == 0 ? p->codigoPrimera : p->codigoSegunda;
}

std::string TipoLineaBancaria(std::int32_t claseMovimiento, const std::string& afectacion) {
    static constexpr std::pair<std::int32_t, std::uint8_t> kClases[] = {
        {37, 2}, {60, 10}, {63, 11}, {64, 12}};
    for (const auto& [clase, claseValor] : kClases)
        if (clase == claseMovimiento) return TipoRegularizacion(afectacion == "H" ? "D" : "A", claseValor);
    return "B";
}

Regularizacion LeerFilaRegularizacion(const ui::Grid& grilla, int fila) {
    Regularizacion r;
    r.RegTipo = os::Trim(grilla.value(fila, colregularizacion::Tipo));
    const std::string clave = grilla.value(fila, colregularizacion::Valor);
    if (os::Trim(clave).empty()) {
        r.RegBanco = "0";
    } else {
        // The bank as its code ("00007" is bank 7, as the dialog gives it back).
        r.RegBanco = os::Trim(clave.substr(0, 5));
        if (const std::optional<db::Currency> n = db::Currency::parse(r.RegBanco))
            r.RegBanco = db::Value(*n).toText();
        r.RegCheque = clave.size() > 5 ? os::Trim(clave.substr(5, 30)) : std::string();
    }
    r.RegReferencia = grilla.value(fila, colregularizacion::Detalle);
    r.RegTotal = db::Currency::parse(os::Trim(grilla.value(fila, colregularizacion::MontoPesos)))
                     .value_or(db::Currency{});
    return r;
}

std::vector<forms::PropiedadApertura> PropiedadesRegularizacion(const Regularizacion& r,
                                                                std::uint8_t accion) {
    return {{"Action", db::Value::byte(accion)},   {"primeractivacion", db::Value(true)},
            {"RegTipo", db::Value(r.RegTipo)},     {"RegBanco", db::Value(r.RegBanco)},
            {"RegCheque", db::Value(r.RegCheque)}, {"RegReferencia", db::Value(r.RegReferencia)},
            {"RegTotal", db::Value(r.RegTotal)}};
}

Regularizacion RegularizacionDevuelta(const forms::Apertura& a, const Regularizacion& antes) {
    Regularizacion r = antes;
    const auto texto = [&](const char* nombre, std::string& destino) {
        const db::Value v = propiedad(a, nombre);
        if (!v.isNull()) destino = v.toText();
    };
    texto("RegTipo", r.RegTipo);
    texto("RegBanco", r.RegBanco);
    texto("RegCheque", r.RegCheque);
    texto("RegReferencia", r.RegReferencia);
    const db::Value total = propiedad(a, "RegTotal");
    if (!total.isNull()) r.RegTotal = total.toCurrency();
    return r;
}

void EscribirFilaRegularizacion(ui::Grid& grilla, int fila, const Regularizacion& r, const std::string& fecha,
                                std::int16_t monedaLocal) {
    using namespace colregularizacion;
    char banco[16];
    std::snprintf(banco, sizeof banco, "%05d", std::atoi(os::Trim(r.RegBanco).c_str()));
    const std::string total = db::Value(r.RegTotal).toText();
    grilla.setValue(fila, Tipo, r.RegTipo);
    grilla.setValue(fila, Comprobante, "RZ" + CodigoRegularizacion(r.RegTipo));
    grilla.setValue(fila, Valor, banco + os::Trim(r.RegCheque));
    grilla.setValue(fila, Division, "0");
    grilla.setValue(fila, Detalle, r.RegReferencia);
    grilla.setValue(fila, FechaMovimiento, fecha);
    grilla.setValue(fila, FechaVencimiento, fecha);
    grilla.setValue(fila, Moneda, std::to_string(monedaLocal));
    grilla.setValue(fila, Monto, total);
    grilla.setValue(fila, Cambio, "1");
    grilla.setValue(fila, MontoPesos, total);
}

}  // namespace treasury
