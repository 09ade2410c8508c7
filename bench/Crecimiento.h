// What the growth benchmarks share: the runs of one view opened on a fresh company database of a given
// size and on one of ten times the rows, taken in turns (banco::medirCrecimiento).
#pragma once

#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"

#include <cstdio>
#include <string>
#include <vector>

namespace banco {

inline constexpr int kVecesCrecimiento = 5;

// One size's SQLite company database `archivo`, holding `filas` rows loaded by `cargar`, with a session
// open on it. When it goes, what the host failed on is printed, the session closed and the file removed.
struct BaseConSesion {
    BaseBanco base;
    ui::TestHost host;
    data::Session s{host};
    forms::Libreria libreria{host};

    template <class Cargar>
    BaseConSesion(const std::string& archivo, const char* que, long filas, Cargar& cargar)
        : base(baseCargada(archivo.c_str(), que, filas, cargar)) {
        abrirSesion(s, base.cs);
    }
    BaseConSesion(const BaseConSesion&) = delete;
    BaseConSesion& operator=(const BaseConSesion&) = delete;
    ~BaseConSesion() {
        for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
        cerrarSesion(s, base);
    }
};

// The runs of `abrir(s, filas)` (its milliseconds, negative when it failed) on the database
// "<nombre>_<filas>.db" and on one of ten times the rows, then banco::imprimirCrecimiento's lines
// under `titulo`; 1 when a run failed. The machine's speed moves in spells of a second or more (the
// memory other processes and the host keep busy), so the runs take turns, one of each size, for a
// spell to fall on both sizes alike and not on one size's runs only. Each timed run follows an untimed
// one of its own size, so that it starts on the caches that size leaves behind, as in a row of its own.
template <class Cargar, class Abrir>
int medirCrecimiento(const std::string& nombre, const char* que, const char* titulo, long filas,
                     Cargar&& cargar, Abrir&& abrir) {
    const long filasMas = 10 * filas;
    BaseConSesion chica(nombre + "_" + std::to_string(filas) + ".db", que, filas, cargar);
    BaseConSesion grande(nombre + "_" + std::to_string(filasMas) + ".db", que, filasMas, cargar);
    std::vector<double> tiempos, tiemposMas;
    for (int r = 0; r < kVecesCrecimiento; ++r) {
        abrir(chica.s, filas);
        const double t = abrir(chica.s, filas);
        abrir(grande.s, filasMas);
        const double tMas = abrir(grande.s, filasMas);
        if (t < 0 || tMas < 0) return 1;
        tiempos.push_back(t);
        tiemposMas.push_back(tMas);
    }
    imprimirCrecimiento(titulo, filas, tiempos, filasMas, tiemposMas);
    return 0;
}

}  // namespace banco
