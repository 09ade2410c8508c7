// What every benchmark repeats: the clock and the median of the runs, the row count from the command
// line, a fresh SQLite company file loaded in bulk, a bare query stepped to its last row, and the
// closing lines that compare our path with the bare one; the session a current-account form runs in; the
// process keeping the memory it frees, as the program does.
#pragma once

#include "data/Session.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace banco {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

inline double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The number after `opcion` on the command line (e.g. "--rows 1000"), or `porDefecto`.
inline long argumentoNumero(int argc, char** argv, const char* opcion, long porDefecto) {
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], opcion)) return std::atol(argv[i + 1]);
    return porDefecto;
}

// A company database file in the benchmark's work folder, made anew and filled by `cargar`; prints
// "<que>: N (loaded in X ms)". The file is removed by the caller once the runs are done.
struct BaseBanco {
    fs::path archivo;
    db::ConnectionString cs;
};

template <class Cargar>
BaseBanco baseCargada(const char* nombre, const char* que, long filas, Cargar&& cargar) {
    const fs::path dir = ORV_BENCH_WORK_DIR;
    fs::create_directories(dir);
    BaseBanco b{dir / nombre, {}};
    fs::remove(b.archivo);
    b.cs = db::ConnectionString::sqlite(b.archivo.string());
    auto c = database::openCompanyDatabase(b.cs);
    auto t0 = Clock::now();
    cargar(*c, filas);
    std::printf("%s: %ld (loaded in %.0f ms)\n", que, filas, ms(Clock::now() - t0));
    return b;
}

// The bare query with every row stepped through; its time in ms.
inline double recorrerConsulta(db::Connection& c, const std::string& sql,
                               const std::vector<db::Value>& parametros = {}) {
    auto t0 = Clock::now();
    db::RecordSet rs = c.query(sql, parametros);
    long filas = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    const double t = ms(Clock::now() - t0);
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

// The session a current-account form runs in on the benchmark's file: both connections open, UEN 1
// as company and process, the supervisor, the fixed rest date and the parameters loaded.
inline void abrirSesion(data::Session& s, const db::ConnectionString& cs) {
    s.GLO_ConexionADO = db::open(cs);
    s.conexion = db::open(cs);
    s.GLO_Subsistema = "Orvanel";
    s.GLO_CodigoUEN = 1;
    s.GLO_UenProceso = 1;
    s.GLO_Usuario = "SUPERVISOR";
    s.GLO_FechaResto = db::DateTime::date(2015, 6, 30);
    treasury::IECargarParametros(s);
}

// The session's connections closed before its file goes.
inline void cerrarSesion(data::Session& s, const BaseBanco& base) {
    s.conexion.reset();
    s.GLO_ConexionADO.reset();
    fs::remove(base.archivo);
}

// Every run's figures (ours/bare), then the three closing lines: ours, the bare path, and "ratio: X" of
// their medians.
inline void imprimirCociente(const char* nuestro, const std::vector<double>& tiempos, const char* desnudo,
                             const std::vector<double>& desnudos) {
    std::printf("runs (ours/bare ms):");
    for (std::size_t i = 0; i < tiempos.size(); ++i) {
        std::printf(" %.2f", tiempos[i]);
        if (i < desnudos.size()) std::printf("/%.2f", desnudos[i]);
    }
    std::printf("\n");
    const double a = mediana(tiempos), d = mediana(desnudos);
    std::printf("%s: %.2f ms\n", nuestro, a);
    std::printf("%s: %.2f ms\n", desnudo, d);
    std::printf("ratio: %.2f\n", a / d);
}

// How a time grows with the rows: each size's runs, their medians, and "ratio: X", the growth of the
// time over the growth of the rows (1 or less: it grows no faster than the rows). The i-th run of each
// size were taken one after the other (banco::medirCrecimiento), so the time's growth is the median of
// those pairs' quotients: a pair sees the machine at one speed, where a median of each size could come
// from a slower spell on one side only.
inline void imprimirCrecimiento(const char* que, long filas, const std::vector<double>& tiempos,
                                long filasMas, const std::vector<double>& tiemposMas) {
    auto runs = [](long n, const std::vector<double>& t) {
        std::printf("%8ld rows:", n);
        for (double x : t) std::printf(" %.2f", x);
        std::printf(" ms (median %.2f ms, %.3f us a row)\n", mediana(t), 1000 * mediana(t) / n);
    };
    std::printf("%s\n", que);
    runs(filas, tiempos);
    runs(filasMas, tiemposMas);
    std::vector<double> pares;
    for (std::size_t i = 0; i < tiempos.size() && i < tiemposMas.size(); ++i)
        pares.push_back(tiemposMas[i] / tiempos[i]);
    const double crecimiento = mediana(pares),
                 filasVeces = static_cast<double>(filasMas) / static_cast<double>(filas);
    std::printf("time x%.2f for rows x%.0f (median of the pairs of runs)\n", crecimiento, filasVeces);
    std::printf("ratio: %.2f\n", crecimiento / filasVeces);
}

}  // namespace banco
