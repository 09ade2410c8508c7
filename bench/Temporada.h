// A season of one plant, generated for the grain library's reads: one load of soybean reported to
// ONCCA, one campaign, one plant with its presentation and silos (one of them a transit deposit), and
// its weigh tickets, all confirmed and of storage: 200,000 incoming (a tenth of them a second sequence,
// a transfer from the ticket's producer to another) and 100,000 outgoing, spread over 5,000 producers, 2,000
// contracts and the days of the season. `--rows N` gives the incoming tickets (the rest in proportion), so
// that a tenth of a season runs as easily as a whole one. Also what the season benchmarks print: their runs
// on a tenth and on the whole season, the growth from one to the other over the data's, and the ratio of ours
// over the bare statements.
#pragma once

#include "bench/Comun.h"
#include "platform/ui/TestHost.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace banco::temporada {

inline constexpr long kEntradas = 200000;
inline constexpr int kCereal = 23, kCarga = 1, kCampania = 2015, kUen = 1, kPlanta = 1;

// Contracts of a season (2,000 for a whole one): the first half purchases, which the incoming tickets
// deliver to, the second half sales, which the outgoing tickets deliver.
inline long contratos(long entradas) {
    return std::max(2L, entradas / 100);
}

// Producers of a season of `entradas` incoming tickets (5,000 for a whole season).
inline long productores(long entradas) {
    return std::max(1L, entradas / 40);
}

// The season's day of the `i`-th row, at `hora` (the tickets at ten; a voucher at midnight).
inline std::string fecha(long i, const char* hora = "10:00:00") {
    char b[40];
    std::snprintf(b, sizeof b, "2015-%02ld-%02ld %s", 1 + i % 12, 1 + i % 28, hora);
    return b;
}

// The catalogue the tickets name and the tickets themselves.
inline void cargarBoletos(db::Connection& c, long entradas) {
    c.execute("INSERT INTO CEREALES (CER_CODIGO, CER_DESCRIPCION) VALUES (23, 'SOJA')");
    c.execute(
        "INSERT INTO CARGAS (CAR_CODIGO, CAR_DESCRIPCION, CAR_CODIGODGI, CAR_CODIGOPRODUCTO, "
        "CAR_SEINFORMAAONCA) VALUES (1, 'SOJA', 23, 9999, 'S')");
    c.execute("INSERT INTO CAMPANIAS (CAM_CODIGO, CAM_ESTADO) VALUES (2015, 'A')");
    if (c.scalar("SELECT COUNT(*) FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1").toInt32() == 0)
        c.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
    c.execute(
        "INSERT INTO PLANTAS (PTA_CODIGOUEN, PTA_CODIGO, PTA_DESCRIPCION, PTA_TIPO) VALUES (1, 1, "
        "'PLANTA 1', 'F')");
    c.execute("INSERT INTO PRESENTACIONESPLANTA (PPL_CODIGO) VALUES (101)");
    c.execute(
        "INSERT INTO PLANTASPRESENTACION (PLP_UENPLANTA, PLP_CODIGOPLANTA, PLP_CODIGOPRESENTACION) VALUES "
        "(1, 1, 101)");
    c.execute(
        "INSERT INTO SILOS (SIL_UENPLANTA, SIL_PLANTA, SIL_CODIGO, SIL_NUMERODEPTRANS) VALUES (1, 1, 1, 0)");
    c.execute(
        "INSERT INTO SILOS (SIL_UENPLANTA, SIL_PLANTA, SIL_CODIGO, SIL_NUMERODEPTRANS) VALUES (1, 1, 2, 55)");
    const long n = productores(entradas), compras = contratos(entradas) / 2;
    auto e = c.bulkWriter(
        "ROMANEOSENTRADA",
        {"ROE_UENROMANEO", "ROE_NUMEROROMANEO", "ROE_SECUENCIA", "ROE_FECHA", "ROE_UENPRODUCTOR",
         "ROE_CODIGOPRODUCTOR", "ROE_CARGA", "ROE_CAMPANIA", "ROE_ESTADO", "ROE_TIPOENTRADA", "ROE_UENPLANTA",
         "ROE_PLANTA", "ROE_SILO", "ROE_KILOSNETOORIGEN", "ROE_KILOSNETOREMANENTE", "ROE_UENCONTRATO",
         "ROE_CONTRATO", "ROE_UENRECIBE", "ROE_CODIGORECIBE"});
    for (long i = 1; i <= entradas; ++i) {
        const bool segunda = i % 10 == 0;
        e->addRow({"1", std::to_string(segunda ? i - 1 : i), segunda ? "2" : "1", fecha(i), "1",
                   std::to_string(100 + i % n), "1", "2015", "R", "1", "1", "1", i % 50 == 0 ? "2" : "1",
                   std::to_string(29500 + i % 500), std::to_string(29000 + i % 1000), "1",
                   std::to_string(1 + i % compras), segunda ? "1" : "0",
                   segunda ? std::to_string(100 + (i + 7) % n) : "0"});
    }
    e->finish();
    auto s = c.bulkWriter("ROMANEOSSALIDA", {"SAL_UENROMANEO",
                                             "SAL_NUMEROROMANEO",
                                             "SAL_SECUENCIA",
                                             "SAL_FECHA",
                                             "SAL_UENPRODUCTOR",
                                             "SAL_CODIGOPRODUCTOR",
                                             "SAL_CARGA",
                                             "SAL_CAMPANIA",
                                             "SAL_ESTADO",
                                             "SAL_TIPOSALIDA",
                                             "SAL_UENPLANTA",
                                             "SAL_PLANTA",
                                             "SAL_SILO",
                                             "SAL_KILOSNETOSALIDA",
                                             "SAL_MERMAZARANDEOSALIDA",
                                             "SAL_MERMAHUMEDADSALIDA",
                                             "SAL_MERMAVOLATILSALIDA",
                                             "SAL_MERMAMANIPULEOSALIDA",
                                             "SAL_KILOSNETODESCARGA",
                                             "SAL_MERMAZARANDEODESCARGA",
                                             "SAL_MERMAHUMEDADDESCARGA",
                                             "SAL_MERMAVOLATILDESCARGA",
                                             "SAL_MERMAMANIPULEODESCARGA",
                                             "SAL_UENCONTRATO",
                                             "SAL_NUMEROCONTRATO"});
    for (long i = 1; i <= entradas / 2; ++i)
        s->addRow({"1",
                   std::to_string(i),
                   "1",
                   fecha(i * 7),
                   "1",
                   std::to_string(100 + i % n),
                   "1",
                   "2015",
                   "R",
                   "1",
                   "1",
                   "1",
                   i % 50 == 0 ? "2" : "1",
                   std::to_string(28000 + i % 1000),
                   "10",
                   "120",
                   "5",
                   "0",
                   std::to_string(27900 + i % 1000),
                   "0",
                   "80",
                   "5",
                   "3",
                   "1",
                   std::to_string(compras + 1 + i % compras)});
    s->finish();
}

// What a benchmark loads into a season's file: the tickets, and then what its own reads need.
using Carga = std::function<void(db::Connection&, long)>;

// One season's company file with a session open on it (both connections, UEN 1 as company and
// process); the file goes with it.
struct Base {
    long filas;  // incoming tickets
    BaseBanco base;
    ui::TestHost host;
    data::Session s{host};
    Base(const std::string& archivo, long entradas, const Carga& cargar = cargarBoletos)
        : filas(entradas), base(baseCargada(archivo.c_str(), "incoming tickets", entradas, cargar)) {
        s.GLO_ConexionADO = db::open(base.cs);
        s.conexion = db::open(base.cs);
        s.GLO_CodigoUEN = kUen;
        s.GLO_UenProceso = kUen;
    }
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;
    ~Base() {
        for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
        cerrarSesion(s, base);
    }
};

// The runs of ours on a tenth of the season and on all of it and of the bare statements on all of it,
// then "growth: X" (ours from the tenth to the whole over the data's growth, the median of the pairs
// of runs taken one after the other) and the closing lines of banco::imprimirCociente.
inline void imprimirTemporada(const char* nuestro, long filas, const std::vector<double>& decimo,
                              const std::vector<double>& tiempos, const char* desnudo,
                              const std::vector<double>& desnudos) {
    std::printf("%s on a tenth (%ld incoming tickets):", nuestro, filas / 10);
    for (double t : decimo) std::printf(" %.2f", t);
    std::printf(" ms (median %.2f ms)\n", mediana(decimo));
    std::vector<double> pares;
    for (std::size_t i = 0; i < decimo.size() && i < tiempos.size(); ++i)
        pares.push_back(tiempos[i] / decimo[i]);
    std::printf("growth: %.2f\n", mediana(pares) / 10.0);
    imprimirCociente(nuestro, tiempos, desnudo, desnudos);
}

// A season benchmark: `nuestra(base, cifra)` and `desnuda(base, cifra)` each do their reads and leave
// in `cifra` one figure of all they read (a sum of kilos), which must agree and not be 0. The files
// "<nombre>_tenth.db" and "<nombre>.db" hold a tenth and the whole of `--rows` incoming tickets; one
// untimed run of ours on each first, then `veces` runs of each in turns; the figure, then the lines of
// imprimirTemporada. 1 when the figures disagree.
// `cargar` fills the files (the tickets alone unless a benchmark needs more).
template <class Nuestra, class Desnuda>
int medirTemporada(int argc, char** argv, const std::string& nombre, int veces, const char* cifraQue,
                   const char* nuestro, const char* desnudo, Nuestra&& nuestra, Desnuda&& desnuda,
                   const Carga& cargar = cargarBoletos) {
    const long filas = argumentoNumero(argc, argv, "--rows", kEntradas);
    Base decimo(nombre + "_tenth.db", filas / 10, cargar), toda(nombre + ".db", filas, cargar);
    std::vector<double> chica, grande, desnudos;
    long long a = 0, b = 0;
    auto medir = [](auto&& leer, Base& base, long long& cifra) {
        auto t0 = Clock::now();
        leer(base, cifra);
        return ms(Clock::now() - t0);
    };
    medir(nuestra, toda, a);  // warm the page cache of the files
    medir(nuestra, decimo, a);
    for (int v = 0; v < veces; ++v) {
        chica.push_back(medir(nuestra, decimo, a));
        grande.push_back(medir(nuestra, toda, a));
        desnudos.push_back(medir(desnuda, toda, b));
        if (a != b || a == 0) {
            std::fprintf(stderr, "ours gives %lld, the bare statements %lld\n", a, b);
            return 1;
        }
    }
    std::printf("%s: %lld\n", cifraQue, a);
    imprimirTemporada(nuestro, filas, chica, grande, desnudo, desnudos);
    return 0;
}

}  // namespace banco::temporada
