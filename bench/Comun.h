// What every benchmark repeats: the clock and the median of the runs, the row count from the command
// line, a fresh SQLite company file loaded in bulk, a bare query stepped to its last row, and the
// closing lines that compare our path with the bare one; the session a current-account form runs in; the
// process keeping the memory it frees, as the program does. With --postgresql (banco::elegirMotor) the
// company database is a new database on the server ORV_PG_CONNINFO names (scripts/pg-service starts
// one), whose statements the server logs so that banco::Sentencias counts them on every connection.
#pragma once

#include "bench/Prueba.h"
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
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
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

// The number after `opcion` on the command line (e.g. "--rows 1000"), or `porDefecto` (a twentieth of
// it under ORV_BENCH_SMOKE).
inline long argumentoNumero(int argc, char** argv, const char* opcion, long porDefecto) {
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], opcion)) return std::atol(argv[i + 1]);
    return tamanoCorrida(porDefecto);
}

// The engine the benchmark runs on: SQLite, or PostgreSQL when the command line says --postgresql.
inline bool& enPostgresql() {
    static bool pg = false;
    return pg;
}

// The server of ORV_PG_CONNINFO, or "" when none is named.
inline std::string servidorPostgresql() {
    const char* info = std::getenv("ORV_PG_CONNINFO");
    return info ? info : "";
}

// Reads --postgresql; false (after saying why) when it is given and ORV_PG_CONNINFO names no server.
inline bool elegirMotor(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], "--postgresql")) enPostgresql() = true;
    if (enPostgresql() && servidorPostgresql().empty()) {
        std::fprintf(stderr,
                     "--postgresql: ORV_PG_CONNINFO names no server (scripts/pg-service start DIR)\n");
        return false;
    }
    std::printf("engine: %s\n", enPostgresql() ? "PostgreSQL" : "SQLite");
    return true;
}

// A company database, made anew and filled by `cargar`; prints "<que>: N (loaded in X ms)". On SQLite
// a file in the benchmark's work folder; on PostgreSQL a database of the server named after the file
// and the process, with every statement logged. The caller removes it once the runs are done
// (banco::quitarBase).
struct BaseBanco {
    fs::path archivo;
    db::ConnectionString cs;
    std::string baseDatos;  // PostgreSQL: the database's name
};

inline void quitarBase(const BaseBanco& b) {
    if (b.baseDatos.empty()) {
        fs::remove(b.archivo);
        return;
    }
    auto servidor = db::open(db::ConnectionString::postgresql(servidorPostgresql()));
    servidor->execute("DROP DATABASE IF EXISTS " + b.baseDatos + " WITH (FORCE)");
}

template <class Cargar>
BaseBanco baseCargada(const char* nombre, const char* que, long filas, Cargar&& cargar) {
    const fs::path dir = ORV_BENCH_WORK_DIR;
    fs::create_directories(dir);
    BaseBanco b{dir / nombre, {}, {}};
    if (enPostgresql()) {
        b.baseDatos = "orv_bench_" + fs::path(nombre).stem().string() + "_" + std::to_string(getpid());
        b.cs = db::ConnectionString::postgresql(servidorPostgresql());
        auto servidor = db::open(b.cs);
        servidor->execute("DROP DATABASE IF EXISTS " + b.baseDatos + " WITH (FORCE)");
        servidor->execute("CREATE DATABASE " + b.baseDatos);
        servidor->execute("ALTER DATABASE " + b.baseDatos + " SET log_statement = 'all'");
        b.cs.set("dbname", b.baseDatos);
    } else {
        fs::remove(b.archivo);
        b.cs = db::ConnectionString::sqlite(b.archivo.string());
    }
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

// The session's connections closed before its database goes.
inline void cerrarSesion(data::Session& s, const BaseBanco& base) {
    s.conexion.reset();
    s.GLO_ConexionADO.reset();
    quitarBase(base);
}

// The statements the PostgreSQL server received for the benchmark's database, from its log (the
// server of scripts/pg-service logs to server.log in its socket folder), by connection (the server
// process that serves it), told apart by whose turn it was: ours or the bare path's. Nothing on SQLite.
class Sentencias {
  public:
    enum Turno { Ninguno, Nuestro, Desnudo };
    Sentencias() {
        if (!enPostgresql()) return;
        const db::ConnectionString cs = db::ConnectionString::postgresql(servidorPostgresql());
        log_ = fs::path(cs.value("host")) / "server.log";
        if (!fs::exists(log_)) log_.clear();
        if (!log_.empty()) leido_ = fs::file_size(log_);
    }
    // What the server logged since the last turn goes to that turn; from here on, to `t`.
    void turno(Turno t) {
        if (log_.empty()) return;
        std::ifstream in(log_);
        in.seekg(static_cast<std::streamoff>(leido_));
        std::string linea;
        while (std::getline(in, linea)) {
            leido_ += linea.size() + 1;
            if (turno_ == Ninguno) continue;
            if (linea.find("LOG:  statement: ") == std::string::npos &&
                linea.find("LOG:  execute ") == std::string::npos)
                continue;
            const auto a = linea.find('['), z = linea.find(']');
            if (a == std::string::npos || z == std::string::npos || z < a) continue;
            ++cuentas_[turno_][linea.substr(a + 1, z - a - 1)];
        }
        turno_ = t;
    }
    // Per run of each side: the statements on each connection and in all, and their ratio.
    void imprimir(int corridas) {
        turno(Ninguno);
        if (!enPostgresql()) return;
        if (log_.empty()) {
            std::printf("statements: not counted (no server.log beside the server's socket)\n");
            return;
        }
        long total[3] = {0, 0, 0};
        for (Turno t : {Nuestro, Desnudo}) {
            std::printf("statements sent a run by %s:", t == Nuestro ? "ours" : "the bare path");
            for (const auto& [proceso, n] : cuentas_[t]) {
                std::printf(" %.1f (connection %s)", static_cast<double>(n) / corridas, proceso.c_str());
                total[t] += n;
            }
            std::printf(", %.1f in all\n", static_cast<double>(total[t]) / corridas);
        }
        if (total[Desnudo] > 0)
            std::printf("statements ratio: %.2f\n", static_cast<double>(total[Nuestro]) / total[Desnudo]);
    }

  private:
    fs::path log_;
    std::uintmax_t leido_ = 0;
    Turno turno_ = Ninguno;
    std::map<std::string, long> cuentas_[3];
};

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
