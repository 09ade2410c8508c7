#include "documents/TotalesDocumento.h"

#include "platform/os/Text.h"

#include <charconv>

namespace documents {

std::int32_t NumeroTexto(std::string_view texto) {
    texto = os::trimSpaces(texto);
    std::int32_t n = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    return ec == std::errc() && p == texto.data() + texto.size() ? n : 0;
}

db::Currency MontoCaja(const ui::Edit& caja) {
    return db::Currency::parse(caja.value()).value_or(db::Currency{});
}

db::Currency SumaColumna(const ui::Grid& g, int columna) {
    db::Currency total;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (const std::optional<db::Currency> m = db::Currency::parse(g.value(fila, columna)))
            total = total + *m;
    return total;
}

LadosTotales SumaLados(const ui::Grid& g, int columnaMonto, int columnaLado, bool invertido) {
    LadosTotales t;
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::optional<db::Currency> m = db::Currency::parse(g.value(fila, columnaMonto));
        if (!m) continue;
        const std::string lado(os::trimSpaces(g.value(fila, columnaLado)));
        if (lado == (invertido ? "H" : "D")) t.debe = t.debe + *m;
        if (lado == (invertido ? "D" : "H")) t.haber = t.haber + *m;
    }
    return t;
}

std::int16_t UenCodigoEntidad(const std::string& entidad) {
    return static_cast<std::int16_t>(NumeroTexto(std::string_view(entidad).substr(0, 5)));
}

std::int32_t CuentaCodigoEntidad(const std::string& entidad) {
    return entidad.size() > 5 ? NumeroTexto(std::string_view(entidad).substr(5, 10)) : 0;
}

void DisenarTablaTotales(ui::Frame& marco, const std::array<ui::Label*, 6>& columnas,
                         std::initializer_list<FilaTotales> filas) {
    constexpr int kAnchoEtiqueta = 1900, kAncho = 1500, kAlto = 285, kSeparacion = 375, kX = 120, kY = 120;
    const char* titulos[] = {"Debe", "Haber", "Descuentos", "Recargos", "Pago Anticipado", "Neto"};
    auto x = [](int columna) { return kX + kAnchoEtiqueta + columna * (kAncho + 60); };
    for (int c = 0; c < 6; ++c) {
        columnas[c]->setCaption(titulos[c]);
        columnas[c]->setAlignment(ui::Alignment::Right);
        columnas[c]->setGeometry(x(c), kY, kAncho, kAlto);
    }
    int y = kY + kSeparacion;
    for (const FilaTotales& f : filas) {
        f.etiqueta->setCaption(f.titulo);
        f.etiqueta->setGeometry(kX, y, kAnchoEtiqueta, kAlto);
        for (int c = 0; c < 6; ++c)
            if (f.cajas[c]) f.cajas[c]->setGeometry(x(c), y, kAncho, kAlto);
        y += kSeparacion;
    }
    marco.setGeometry(0, 0, x(6) + kX, y + kY);
}

}  // namespace documents
