// Several stations saving at once, each a process with its own connections: input applications (a
// voucher header numbered inside the save by its book's highest + 1, under the numbering's lock, and
// its application row, whose identification is drawn the same way), 100 by each of eight stations,
// against the same 800 saves made by one station alone. On SQLite by default (one file, saves one after
// the other by nature); with --postgresql on the server ORV_PG_CONNINFO names (a database of its own,
// dropped at the end). Each station saves in a book of its own point of sale, as the stations of a
// company do; --shared-book puts all of them in one book (every save then waits for the previous one's
// number). A refused save is counted and reported. Last line: "ratio: X", the time of the eight
// stations over eight times the time of one station's 100 saves (0.125: eight at once cost as much as
// one; 1: no better than one after the other).
//
//   bench_stations [--saves N] [--stations N] [--postgresql] [--shared-book]
#include "bench/Comun.h"
#include "platform/db/Catalogue.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace banco;
using db::Value;

Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

bool opcion(int argc, char** argv, const char* nombre) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], nombre)) return true;
    return false;
}

// A call with every parameter of the procedure, empty text or 0 by its type but for those given.
db::CallResult llamar(db::Connection& c, const char* procedimiento, const std::map<int, Value>& dados) {
    const db::Procedure& p = db::Catalogue::global().require(procedimiento);
    std::vector<Value> a;
    for (std::size_t i = 0; i < p.parameters.size(); ++i) {
        if (auto d = dados.find(static_cast<int>(i)); d != dados.end())
            a.push_back(d->second);
        else if (p.parameters[i].type == db::adVarChar)
            a.emplace_back(std::string());
        else if (p.parameters[i].type == db::adSmallInt)
            a.push_back(i16(0));
        else
            a.emplace_back(std::int32_t{0});
    }
    db::CallResult r = db::Catalogue::global().call(c, procedimiento, a);
    if (r.returnValue.toInt32Or(-1) != 0)
        throw std::runtime_error(std::string(procedimiento) + " answered " + r.returnValue.toText());
    return r;
}

// One input application of account `cuenta` at point of sale `puntoVenta`, in a save of its own.
void grabar(db::Connection& c, int puntoVenta, int cuenta) {
    db::Transaction t(c);
    const Value numero = llamar(c, "ALTA_FACTURAVENTACABEZA",
                                {{0, Value("AI")},
                                 {1, Value("AIVEN")},
                                 {2, Value("X")},
                                 {3, i16(puntoVenta)},
                                 {4, Value(0)},
                                 {5, i16(1)},
                                 {6, Value(cuenta)},
                                 {7, Value("Cuenta")},
                                 {19, Value("05/03/2024")},
                                 {32, Value("AI")},
                                 {42, Value("01/01/1900")},
                                 {44, Value("A")},
                                 {45, i16(1)}})
                             .outputs.at(0);
    llamar(c, "ALTA_APLICFACVTAREMITO",
           {{0, i16(1)},
            {1, Value(cuenta)},
            {9, Value("AI")},
            {10, Value("AIVEN")},
            {11, Value("X")},
            {12, Value(puntoVenta)},
            {13, numero},
            {14, Value(1)},
            {15, Value("05/03/2024")},
            {16, Value(10.0)},
            {26, Value("01")},
            {27, Value("01")},
            {28, Value(5)},
            {29, Value("H")},
            {30, Value("A")},
            {31, i16(1)}});
    t.commit();
}

struct Tanda {
    double ms = 0;
    int refusadas = 0;
};

// `estaciones` processes, started together, each making `saves` saves; the wall time from the start
// to the last one's end, and the saves refused.
Tanda tanda(const db::ConnectionString& cs, int estaciones, int saves, bool mismoLibro, int ronda) {
    int salida[2], vuelta[2];
    if (pipe(salida) != 0 || pipe(vuelta) != 0) throw std::runtime_error("pipe");
    std::vector<pid_t> hijos;
    for (int e = 0; e < estaciones; ++e) {
        const pid_t h = fork();
        if (h < 0) throw std::runtime_error("fork");
        if (h != 0) {
            hijos.push_back(h);
            continue;
        }
        char refusadas = 0;
        try {
            auto c = db::open(cs);
            char listo = 'R';
            if (write(vuelta[1], &listo, 1) != 1) _exit(3);
            char g = 0;
            if (read(salida[0], &g, 1) != 1) _exit(3);
            for (int n = 0; n < saves; ++n) {
                try {
                    grabar(*c, mismoLibro ? 1 : 1 + e, 1000 * ronda + e);
                } catch (const std::exception& ex) {
                    if (refusadas == 0) std::fprintf(stderr, "station %d: %s\n", e, ex.what());
                    if (refusadas < 100) ++refusadas;
                }
            }
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station %d: %s\n", e, ex.what());
            _exit(101);
        }
        _exit(refusadas);
    }
    for (int e = 0; e < estaciones; ++e) {
        char r = 0;
        if (read(vuelta[0], &r, 1) != 1) throw std::runtime_error("station lost");
    }
    const auto t0 = Clock::now();
    for (int e = 0; e < estaciones; ++e)
        if (write(salida[1], "G", 1) != 1) throw std::runtime_error("pipe");
    Tanda t;
    for (pid_t h : hijos) {
        int status = 0;
        waitpid(h, &status, 0);
        const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : 101;
        if (rc > 100) throw std::runtime_error("a station failed");
        t.refusadas += rc;
    }
    t.ms = ms(Clock::now() - t0);
    for (int fd : {salida[0], salida[1], vuelta[0], vuelta[1]}) close(fd);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const int saves = static_cast<int>(argumentoNumero(argc, argv, "--saves", 100));
        const int estaciones = static_cast<int>(argumentoNumero(argc, argv, "--stations", 8));
        const bool postgres = opcion(argc, argv, "--postgresql"),
                   mismoLibro = opcion(argc, argv, "--shared-book");
        db::ConnectionString cs;
        fs::path archivo;
        if (postgres) {
            const char* info = std::getenv("ORV_PG_CONNINFO");
            if (!info || !*info) throw std::runtime_error("--postgresql needs ORV_PG_CONNINFO");
            cs = db::ConnectionString::postgresql(info);
            cs.set("dbname", "bench_stations_" + std::to_string(getpid()));
            db::createDatabase(cs);
        } else {
            const fs::path dir = ORV_BENCH_WORK_DIR;
            fs::create_directories(dir);
            archivo = dir / "stations.db";
            fs::remove(archivo);
            cs = db::ConnectionString::sqlite(archivo.string());
            cs.set("busy_timeout", "60000");
        }
        database::openCompanyDatabase(cs);
        std::printf("%s, %d stations x %d input applications, %s\n", postgres ? "postgresql" : "sqlite",
                    estaciones, saves, mismoLibro ? "one shared book" : "a book per station");
        const Tanda una = tanda(cs, 1, estaciones * saves, mismoLibro, 1);
        const Tanda varias = tanda(cs, estaciones, saves, mismoLibro, 2);
        auto porSegundo = [](int n, double t) { return 1000.0 * n / t; };
        std::printf("one station:   %d saves in %.0f ms (%.0f saves/s), %d refused\n", estaciones * saves,
                    una.ms, porSegundo(estaciones * saves, una.ms), una.refusadas);
        std::printf("%d stations:    %d saves in %.0f ms (%.0f saves/s), %d refused\n", estaciones,
                    estaciones * saves, varias.ms, porSegundo(estaciones * saves, varias.ms),
                    varias.refusadas);
        // The time of one station's share (its `saves`) when it works alone: the eight stations' time is
        // compared with eight of those.
        const double unaTanda = una.ms / estaciones;
        if (postgres) {
            auto admin = db::open(db::ConnectionString::postgresql(std::getenv("ORV_PG_CONNINFO")));
            admin->execute("DROP DATABASE IF EXISTS " + cs.value("dbname"));
        } else {
            fs::remove(archivo);
        }
        std::printf("ratio: %.3f\n", varias.ms / (estaciones * unaTanda));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_stations: %s\n", e.what());
        return 1;
    }
    return 0;
}
