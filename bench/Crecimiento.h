// What the growth benchmarks share: the runs of one view opened on a fresh company database of a given
// size, to compare against the same view on ten times the rows (banco::imprimirCrecimiento).
#pragma once

#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <cstdio>
#include <string>
#include <vector>

namespace banco {

inline constexpr int kVecesCrecimiento = 5;

// The runs of `abrir(s, filas)` (its milliseconds, negative when it failed) on the SQLite company database
// `archivo` holding `filas` rows loaded by `cargar`, after one run that warms the file's page cache; empty
// when a run failed. What the host failed on is printed.
template <class Cargar, class Abrir>
std::vector<double> medirSobreBase(const std::string& archivo, const char* que, long filas, Cargar&& cargar,
                                   Abrir&& abrir) {
    const BaseBanco base = baseCargada(archivo.c_str(), que, filas, cargar);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    abrirSesion(s, base.cs);
    std::vector<double> tiempos;
    abrir(s, filas);
    for (int r = 0; r < kVecesCrecimiento; ++r) {
        const double t = abrir(s, filas);
        if (t < 0) return {};
        tiempos.push_back(t);
    }
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    cerrarSesion(s, base);
    return tiempos;
}

}  // namespace banco
