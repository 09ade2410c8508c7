/*
 * Reads amounts and whole numbers out of cell and box texts, adds them up, and places the labels
 * and boxes of a totals table. Parsing is forgiving: text that is no number counts as zero or is
 * passed over, so a half-typed cell can't stop a total. The general table layout does the placing,
 * and the six-column form hands it fixed headings and widths.
 */
#include "documents/TotalesDocumento.h"

#include "platform/os/Text.h"

#include <charconv>

namespace documents {

std::int32_t NumeroTexto(std::string_view texto) {
    texto = os::trimSpaces(texto);
    std::int32_t n = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    // The number must take up the whole trimmed text: "12" gives 12, while "12a", an empty text or
    // a value too large for 32 bits gives 0.
    return ec == std::errc() && p == texto.data() + texto.size() ? n : 0;
}

db::Currency MontoCaja(const ui::Edit& caja) {
    return db::Currency::parse(caja.value()).value_or(db::Currency{});
}

bool MontoCargado(const std::string& texto) {
    const std::optional<db::Currency> v = db::Currency::parse(texto);
    return v && *v != db::Currency{};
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
        // With `invertido` the letters swap: a "D" line of 100 adds 100 to haber and nothing to
        // debe.
        if (lado == (invertido ? "H" : "D")) t.debe = t.debe + *m;
        if (lado == (invertido ? "D" : "H")) t.haber = t.haber + *m;
    }
    return t;
}

std::int16_t UenCodigoEntidad(const std::string& entidad) {
    return static_cast<std::int16_t>(NumeroTexto(std::string_view(entidad).substr(0, 5)));
}

std::int32_t CuentaCodigoEntidad(const std::string& entidad) {
    // The size test comes first because substr throws when it starts past the end of a short key.
    return entidad.size() > 5 ? NumeroTexto(std::string_view(entidad).substr(5, 10)) : 0;
}

void DisenarTablaTotales(ui::Frame& marco, const std::vector<std::pair<ui::Label*, const char*>>& columnas,
                         const std::vector<FilaTotales>& filas, int anchoEtiqueta, int ancho) {
    constexpr int kAlto = 285, kSeparacion = 375, kX = 120, kY = 120;
    const auto x = [&](std::size_t columna) {
        // Left edge of a column. With labels of 1900 and boxes of 1500, column 0 starts at 2020
        // and column 1 at 3580.
        return kX + anchoEtiqueta + static_cast<int>(columna) * (ancho + 60);
    };
    for (std::size_t c = 0; c < columnas.size(); ++c) {
        columnas[c].first->setCaption(columnas[c].second);
        columnas[c].first->setAlignment(ui::Alignment::Right);
        columnas[c].first->setGeometry(x(c), kY, ancho, kAlto);
    }
    int y = kY + kSeparacion;
    for (const FilaTotales& f : filas) {
        f.etiqueta->setCaption(f.titulo);
        f.etiqueta->setGeometry(kX, y, anchoEtiqueta, kAlto);
        // The box's index is its column, so a null entry leaves a gap and keeps the later boxes
        // aligned.
        for (std::size_t c = 0; c < f.cajas.size(); ++c)
            if (f.cajas[c]) f.cajas[c]->setGeometry(x(c), y, ancho, kAlto);
        y += kSeparacion;
    }
    marco.setGeometry(0, 0, x(columnas.size()) + kX, y + kY);
}

void DisenarTablaTotales(ui::Frame& marco, const std::array<ui::Label*, 6>& columnas,
                         std::initializer_list<FilaTotales> filas) {
    const char* titulos[] = {"Debe", "Haber", "Descuentos", "Recargos", "Pago Anticipado", "Neto"};
    std::vector<std::pair<ui::Label*, const char*>> encabezados;
    for (std::size_t c = 0; c < columnas.size(); ++c) encabezados.emplace_back(columnas[c], titulos[c]);
    DisenarTablaTotales(marco, encabezados, std::vector<FilaTotales>(filas), 1900, 1500);
}

}  // namespace documents
