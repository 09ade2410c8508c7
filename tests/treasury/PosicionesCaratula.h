#pragma once
// The carátula's header positions in the treasury documents' field tables: each position's kind, its
// value and another of its kind as the form gives them ("dd/mm/yyyy" for a date), and the columns it
// feeds. Each document keeps its own list (what a position feeds is the document's); the record's
// header is filled from it and the table gets one row per position.
#include "platform/db/Value.h"
#include "tests/support/MapeoGrabacion.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tesoreriatest {

// "dd/mm/yyyy" as a day.
inline std::string Dia(const std::string& t) {
    return t.substr(6, 4) + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
}

// A header position: its value in the record and its change, each as the form would give it.
struct Posicion {
    int posicion;
    prueba::Clase clase;
    const char* valor;
    const char* otro;
    std::vector<std::string> columnas;
};

// `celda` names the record's value of a position.
template <class R>
void LlenarPosiciones(R& r, const std::vector<Posicion>& posiciones,
                      const std::function<db::Value&(R&, int)>& celda) {
    for (const Posicion& p : posiciones) celda(r, p.posicion) = db::Value(p.valor);
}

// One row per position: changed alone to its other value, it feeds its columns.
template <class R>
std::vector<prueba::CampoGrabado<R>> FilasPosiciones(const std::vector<Posicion>& posiciones,
                                                     const std::function<db::Value&(R&, int)>& celda) {
    std::vector<prueba::CampoGrabado<R>> tabla;
    for (const Posicion& p : posiciones) {
        const int n = p.posicion;
        const std::string otro = p.otro;
        tabla.push_back({"the header's position " + std::to_string(n), p.clase,
                         p.clase == prueba::Clase::Fecha ? Dia(p.valor) : p.valor,
                         [celda, n, otro](R& r) { celda(r, n) = db::Value(otro); }, p.columnas});
    }
    return tabla;
}

}  // namespace tesoreriatest
