// The rate of a date, the most called reader of the program: 10,000 calls of
// ObtenerCotizacionMoneda over 5 currencies with 20 years of daily rates, against the same indexed
// query (the newest row on or before the day, through the unique index on currency and date) run
// directly on the connection, on SQLite. Both answer the same dates and their rates are compared.
// A date comparison that the index cannot serve reads every row of the currency and shows here.
// Last line: "ratio: X" (ours over the direct query, the better of three rounds each).
//
//   bench_cotizacion [calls]
#include "database/CompanyDatabase.h"
#include "platform/ui/TestHost.h"
#include "treasury/library/Monedas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kMonedas = 5;
constexpr int kAnios = 20;
const db::DateTime kPrimerDia = db::DateTime::date(2005, 1, 1);

double segundos(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

db::DateTime dia(int n) {
    return db::DateTime::fromSerial(kPrimerDia.toSerial() + n).dateOnly();
}

// One rate per currency and day; a few days without a rate, as weekends in the real table.
int generar(db::Connection& c) {
    const int dias = kAnios * 365 + kAnios / 4;
    db::Transaction t(c);
    auto alta = c.prepare(
        "INSERT INTO IECAMBIOSDIARIOS (CMD_MONEDA, CMD_FECHA, CMD_CAMBIO, CMD_CAMBIOCOMPRA) VALUES (?, ?, ?, "
        "?)");
    int filas = 0;
    for (int m = 1; m <= kMonedas; ++m)
        for (int d = 0; d < dias; ++d) {
            if (d % 7 == 5) continue;
            db::Currency venta = db::Currency::fromUnits((m * 100 + d) * db::Currency::kScale / 10);
            alta->execute({db::Value(static_cast<std::int16_t>(m)), db::Value(dia(d)), db::Value(venta),
                           db::Value(venta)});
            ++filas;
        }
    t.commit();
    return filas;
}

struct Pedido {
    std::int16_t moneda;
    std::string fecha;  // "yyyymmdd"
};

}  // namespace

int main(int argc, char** argv) {
    const int llamadas = argc > 1 ? std::atoi(argv[1]) : 10000;
    try {
        fs::path dir = ORV_BENCH_WORK_DIR;
        fs::create_directories(dir);
        fs::path archivo = dir / "cotizacion.db";
        for (const char* s : {"", "-wal", "-shm"}) fs::remove(archivo.string() + s);
        auto cs = db::ConnectionString::sqlite(archivo.string());
        auto admin = database::openCompanyDatabase(cs);
        const int filas = generar(*admin);
        admin->execute("ANALYZE");

        std::mt19937 azar(7);
        std::vector<Pedido> pedidos;
        const int dias = kAnios * 365 + kAnios / 4;
        for (int i = 0; i < llamadas; ++i)
            pedidos.push_back({static_cast<std::int16_t>(1 + azar() % kMonedas),
                               dia(static_cast<int>(azar() % (dias + 30)) - 15).yyyymmdd()});

        ui::TestHost host;
        data::Session s(host);
        s.conexion = db::open(cs);

        // The reference: the query the routine runs, straight on the connection.
        const std::string sql =
            "SELECT CMD_CAMBIO FROM IECAMBIOSDIARIOS WHERE CMD_MONEDA = ? AND CMD_FECHA < ? ORDER BY "
            "CMD_FECHA "
            "DESC LIMIT 1";
        std::vector<db::Currency> directas(pedidos.size()), nuestras(pedidos.size());
        auto directo = [&] {
            for (std::size_t i = 0; i < pedidos.size(); ++i) {
                db::DateTime siguiente =
                    db::DateTime::fromSerial(db::DateTime::parse(pedidos[i].fecha)->toSerial() + 1)
                        .dateOnly();
                db::RecordSet rs =
                    s.conexion->query(sql, {db::Value(pedidos[i].moneda), db::Value(siguiente)});
                directas[i] = rs.eof() || rs[0].isNull() ? db::Currency::fromUnits(db::Currency::kScale)
                                                         : rs[0].toCurrency();
            }
        };
        auto nuestro = [&] {
            for (std::size_t i = 0; i < pedidos.size(); ++i)
                nuestras[i] = treasury::ObtenerCotizacionMoneda(s, pedidos[i].moneda, pedidos[i].fecha, "");
        };
        double ref = 1e9, ours = 1e9;
        for (int ronda = 0; ronda < 3; ++ronda) {
            auto r0 = Clock::now();
            directo();
            auto r1 = Clock::now();
            nuestro();
            auto r2 = Clock::now();
            ref = std::min(ref, segundos(r1 - r0));
            ours = std::min(ours, segundos(r2 - r1));
        }
        if (directas != nuestras)
            throw std::runtime_error("the routine and the direct query answer other rates");

        std::printf("rates: %d (%d currencies, %d years)\ncalls: %d\n", filas, kMonedas, kAnios, llamadas);
        std::printf("ObtenerCotizacionMoneda: %.3f s\ndirect query: %.3f s\n", ours, ref);
        std::printf("ratio: %.3f\n", ours / ref);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_cotizacion: %s\n", e.what());
        return 1;
    }
    return 0;
}
