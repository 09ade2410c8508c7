#pragma once
// The values the grain record tables give a record's members (MapeoRegistrosGranosTest.cpp and the
// deletes' tables): one value per member and another of its kind to change it to, every kind from its
// own range so that no two members of one kind meet.
#include "database/procedures/CatalogoRegistros.h"
#include "tests/support/MapeoGrabacion.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace prueba::granos {

using registros::Columna;
using registros::Tipo;

// A member's value in the record and the other one of its kind it is changed to.
struct ValorMiembro {
    Clase clase;
    std::string texto;  // as the helper compares the kind (a date yyyy-mm-dd)
    db::Value valor, otro;
};

inline db::DateTime Dia(int anio, int dias) {
    using namespace std::chrono;
    const year_month_day d{sys_days{year{anio} / January / 1} + days{dias}};
    return db::DateTime::date(int(d.year()), int(unsigned(d.month())), int(unsigned(d.day())));
}

inline std::string TextoDia(const db::DateTime& d) {
    char t[16];
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", d.year, d.month, d.day);
    return t;
}

// The n-th member's values: every kind from its own range, so that no two members of one kind meet
// and each value is one the member's column takes (a percentage up to 100, a scale reading, a date of
// the company's range, a text within its width).
inline ValorMiembro Valores(const Columna& c, int n) {
    const bool porcentaje = c.marcas & registros::kPorcentaje;
    char t[32];
    switch (c.tipo) {
        case Tipo::Texto: {
            const int ancho = c.corte ? std::min(c.corte, c.ancho) : c.ancho;
            if (ancho < 2) {  // a flag or a letter: an option
                const std::string a(1, char('A' + n % 26)), b(1, char('a' + n % 26));
                return {Clase::Opcion, a, db::Value(a), db::Value(b)};
            }
            std::string a{char('A' + n / 26 % 26), char('A' + n % 26)},
                b{char('a' + n / 26 % 26), char('a' + n % 26)};
            if (ancho >= 4) {
                a += "-x";
                b += "-y";
            }
            return {Clase::Texto, a, db::Value(a), db::Value(b)};
        }
        case Tipo::Corto:
            if (porcentaje)
                return {Clase::Codigo, std::to_string(2 + n % 90), db::Value(std::int16_t(2 + n % 90)),
                        db::Value(std::int16_t(1 + n % 90))};
            return {Clase::Codigo, std::to_string(1000 + n), db::Value(std::int16_t(1000 + n)),
                    db::Value(std::int16_t(2000 + n))};
        case Tipo::Entero:
            if (porcentaje)
                return {Clase::Codigo, std::to_string(2 + n % 90), db::Value(std::int32_t(2 + n % 90)),
                        db::Value(std::int32_t(1 + n % 90))};
            if (c.marcas & registros::kPesoBalanza)
                return {Clase::Codigo, std::to_string(10000 + 37 * n),
                        db::Value(std::int32_t(10000 + 37 * n)), db::Value(std::int32_t(10010 + 37 * n))};
            return {Clase::Codigo, std::to_string(100000 + n), db::Value(std::int32_t(100000 + n)),
                    db::Value(std::int32_t(200000 + n))};
        case Tipo::Doble: {
            const double v = porcentaje ? 1.25 + 0.5 * (n % 190) : 1000.25 + 10 * n;
            std::snprintf(t, sizeof t, "%.2f", v);
            // A double its writers send as a whole number (a weigh ticket's surcharges, a bulletin's
            // bonus and rebate) keeps no fraction: only a change of a unit or more reaches its column.
            const double cambio = c.enviado == db::adInteger ? 1.25 : 0.25;
            return {porcentaje ? Clase::Cambio : Clase::Importe, t, db::Value(v), db::Value(v + cambio)};
        }
        case Tipo::Marca:
            return {Clase::Opcion, n % 2 ? "1" : "0", db::Value(n % 2 == 1), db::Value(n % 2 == 0)};
        case Tipo::Fecha: {
            const db::DateTime d = Dia(2023, n);
            return {Clase::Fecha, TextoDia(d), db::Value(d), db::Value(Dia(2025, n))};
        }
        case Tipo::Hora: {
            // The other time keeps the hour and moves the minutes only: a time written with another
            // part in place of its minutes stores the same text for both and shows.
            const int hora = 6 + n / 60 % 12, minuto = n % 60;
            std::snprintf(t, sizeof t, "%02d:%02d", hora, minuto);
            return {Clase::Texto, t, db::Value(db::DateTime{1899, 12, 30, hora, minuto, 0}),
                    db::Value(db::DateTime{1899, 12, 30, hora, (minuto + 30) % 60, 0})};
        }
        case Tipo::Variante:
            if (c.marcas & registros::kVarianteFecha) {
                const db::DateTime d = Dia(2026, n), o = Dia(2027, n);
                const auto yyyymmdd = [](const db::DateTime& x) {
                    std::string s = TextoDia(x);
                    s.erase(std::remove(s.begin(), s.end(), '-'), s.end());
                    return s;
                };
                return {Clase::Fecha, TextoDia(d), db::Value(yyyymmdd(d)), db::Value(yyyymmdd(o))};
            }
            return {Clase::Texto, "memo " + std::to_string(n), db::Value("memo " + std::to_string(n)),
                    db::Value("nota " + std::to_string(n))};
    }
    return {};
}

inline bool Marcado(const Columna& c, std::uint16_t m) {
    return (c.marcas & m) != 0;
}

inline bool EnLista(const std::vector<const char*>& lista, const char* propiedad) {
    return std::any_of(lista.begin(), lista.end(),
                       [&](const char* p) { return std::string(p) == propiedad; });
}

}  // namespace prueba::granos
