#pragma once
// Each filter bound of a reader traced to the rows it lets in, one row of a table per move of a bound:
// what the bound is, its kind and its value as text, a change that moves only it, and the rows that
// enter and those that leave with the move.
//
//   prueba::VerificarLimites<Filtro>(filtro, {"due 11", "due 12", "due 19", "due 20"},
//       {{"the period's start", prueba::Clase::Fecha, "2024-03-10",
//         "a day later", [](Filtro& f) { f.desde = dia(11, 3, 2024); }, {}, {"due 11"}},
//        {"the period's start", prueba::Clase::Fecha, "2024-03-10",
//         "a day earlier", [](Filtro& f) { f.desde = dia(9, 3, 2024); }, {"due 10"}, {}}},
//       [&](const Filtro& f) { return rowsOf(f); });
//
// The fixture holds rows at each bound, one step inside it and one step outside it, each named by a
// text the reader returns; the filter's read must give exactly `dentro`, and each move exactly its
// rows more and less. The bounds of one kind must hold values that all differ (a range whose two ends
// are one day, or a bound sent as the other, passes unseen otherwise): a table with two bounds of one
// kind alike is refused, naming them, before anything is read. One failure per move that fails, naming
// the rows that entered or left unlisted and the listed ones that did not.
#include "tests/support/MapeoGrabacion.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace prueba {

template <class F>
struct LimiteLeido {
    std::string limite;               // the bound, as its failures name it (its moves share it)
    Clase clase;                      // its kind
    std::string valor;                // its value in the filter, as text
    std::string como;                 // the move ("a day later"), as its failure names it
    std::function<void(F&)> mover;    // only this bound moved (or this option changed)
    std::vector<std::string> entran;  // the rows the move lets in
    std::vector<std::string> salen;   // the rows it leaves out
};

// The four moves of a whole-number range from `de` to `a` kept in the filter's members `desde` and
// `hasta`, whose rows are named `antes` + the number + `despues` ("UEN 7", "account 500: V"): each end
// one step inward, where the row at that end leaves, and one step outward, where the row one step
// outside it enters.
template <class F, class M>
std::vector<LimiteLeido<F>> Rango(const std::string& que, M F::*desde, long de, M F::*hasta, long a,
                                  const std::string& antes, const std::string& despues = "") {
    const auto fila = [&](long n) { return antes + std::to_string(n) + despues; };
    const auto mover = [](M F::*miembro, long n) {
        return [miembro, n](F& f) { f.*miembro = static_cast<M>(n); };
    };
    const std::string primero = "the first " + que, ultimo = "the last " + que;
    return {
        {primero, Clase::Codigo, std::to_string(de), "one up", mover(desde, de + 1), {}, {fila(de)}},
        {primero, Clase::Codigo, std::to_string(de), "one down", mover(desde, de - 1), {fila(de - 1)}, {}},
        {ultimo, Clase::Codigo, std::to_string(a), "one down", mover(hasta, a - 1), {}, {fila(a)}},
        {ultimo, Clase::Codigo, std::to_string(a), "one up", mover(hasta, a + 1), {fila(a + 1)}, {}},
    };
}

// One table of the parts given, in their order (ranges and rows of their own).
template <class F>
std::vector<LimiteLeido<F>> Unir(std::initializer_list<std::vector<LimiteLeido<F>>> partes) {
    std::vector<LimiteLeido<F>> tabla;
    for (const std::vector<LimiteLeido<F>>& p : partes) tabla.insert(tabla.end(), p.begin(), p.end());
    return tabla;
}

namespace limites {

inline std::string Lista(const std::multiset<std::string>& filas) {
    std::string t;
    for (const std::string& f : filas) t += (t.empty() ? "" : ", ") + f;
    return t;
}

// What `b` holds more than `a`, a row as often as it is more.
inline std::multiset<std::string> Mas(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::multiset<std::string> quedan(b.begin(), b.end());
    for (const std::string& f : a)
        if (const auto i = quedan.find(f); i != quedan.end()) quedan.erase(i);
    return quedan;
}

// The difference between what was expected and what came, as a failure's lines; "" when alike.
inline std::string Diferencia(const std::multiset<std::string>& esperadas,
                              const std::multiset<std::string>& vinieron, const char* hizo,
                              const char* hacer) {
    std::vector<std::string> e(esperadas.begin(), esperadas.end()), v(vinieron.begin(), vinieron.end());
    std::string t;
    if (const auto sin = Mas(e, v); !sin.empty())
        t += std::string("\n  ") + hizo + ", not listed: " + Lista(sin);
    if (const auto no = Mas(v, e); !no.empty())
        t += std::string("\n  listed to ") + hacer + ", did not: " + Lista(no);
    return t;
}

template <class F>
bool TablaValida(const std::vector<LimiteLeido<F>>& tabla) {
    std::vector<CampoGrabado<F>> campos;
    std::map<std::string, std::string> valorDe;
    bool valida = true;
    for (const LimiteLeido<F>& l : tabla) {
        const auto [donde, nuevo] = valorDe.emplace(l.limite, l.valor);
        if (nuevo)
            campos.push_back({l.limite, l.clase, l.valor, {}, {}});  // the same check as a save's fields
        else if (donde->second != l.valor) {
            ADD_FAILURE() << "the table gives " << l.limite << " two values: \"" << donde->second
                          << "\" and \"" << l.valor << "\"";
            valida = false;
        }
    }
    return mapeo::FixtureValido(campos) && valida;
}

}  // namespace limites

// The read of `filtro` and of each move: `leer` gives the names of the rows a filter reads.
template <class F>
void VerificarLimites(const F& filtro, const std::vector<std::string>& dentro,
                      const std::vector<LimiteLeido<F>>& tabla,
                      const std::function<std::vector<std::string>(const F&)>& leer) {
    if (!limites::TablaValida(tabla)) return;
    const std::vector<std::string> base = leer(filtro);
    {
        std::vector<std::string> a = base, b = dentro;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b) {
            std::string falla = "the filter's own read:";
            if (const auto mas = limites::Mas(b, a); !mas.empty())
                falla += "\n  read, not expected: " + limites::Lista(mas);
            if (const auto menos = limites::Mas(a, b); !menos.empty())
                falla += "\n  expected, not read: " + limites::Lista(menos);
            ADD_FAILURE() << falla;
            return;
        }
    }
    for (const LimiteLeido<F>& l : tabla) {
        F movido = filtro;
        l.mover(movido);
        const std::vector<std::string> leidas = leer(movido);
        const std::string falla = limites::Diferencia({l.entran.begin(), l.entran.end()},
                                                      limites::Mas(base, leidas), "entered", "enter") +
                                  limites::Diferencia({l.salen.begin(), l.salen.end()},
                                                      limites::Mas(leidas, base), "left", "leave");
        if (!falla.empty())
            ADD_FAILURE() << l.limite << " (" << NombreClase(l.clase) << " \"" << l.valor << "\"), " << l.como
                          << ":" << falla;
    }
}

}  // namespace prueba
