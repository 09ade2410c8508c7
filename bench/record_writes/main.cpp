// What the grain record engine costs on a write: 10,000 inserts of the 138-column incoming weigh ticket
// (ROMANEOSENTRADA) through the engine (its catalogue, a record object filled through its properties, its
// insert writer and our insert procedure Alta_RomaneosEntrada), against a bare prepared INSERT of the
// same values into the same columns, each round in one transaction, on a fresh company file, the two in
// turns. Last line: "ratio: X" (engine over bare).
//
//   bench_record_writes [--rows N] [--postgresql]
#include "bench/Comun.h"
#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/ObjetoRegistro.h"
#include "platform/ui/TestHost.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRondas = 4;

// The incoming weigh ticket's catalogue: 138 columns, 133 of them sent by the insert.
const registros::Catalogo& catalogo() {
    return registros::CatalogoRomaneosEntrada();
}

// The value of column i of ticket n, as a caller assigns it.
db::Value valor(const registros::Columna& c, std::size_t i, int n) {
    using registros::Tipo;
    switch (c.tipo) {
        case Tipo::Texto:
            return db::Value(std::string(static_cast<std::size_t>(c.ancho), static_cast<char>('A' + i % 26)));
        case Tipo::Corto:
            return db::Value(static_cast<std::int16_t>(i == 1 ? 1 : i));
        case Tipo::Entero:
            return db::Value(static_cast<std::int32_t>(i == 1 ? n : i * 1000));
        case Tipo::Doble:
            // A percentage (moisture, screenings) within its 0 to 100, any other measure beyond it.
            if (c.marcas & registros::kPorcentaje) return db::Value(0.5 + static_cast<double>(i % 90));
            return db::Value(1000.5 + static_cast<double>(i));
        case Tipo::Marca:
            return db::Value(i % 2 == 0);
        case Tipo::Fecha:
            return db::Value(db::DateTime{2021, 3, 7, 0, 0, 0});
        case Tipo::Hora:
            return db::Value(db::DateTime{1899, 12, 30, 14, 5, 9});
        case Tipo::Variante:
            break;
    }
    return {};
}

double conMotor(data::Session& s, int desde, int hasta) {
    const registros::Catalogo& cat = catalogo();
    auto t0 = banco::Clock::now();
    s.GLO_ConexionNegocio->begin();
    for (int n = desde; n < hasta; ++n) {
        grain::ObjetoRegistro o(s, cat);
        for (std::size_t i = 0; i < cat.columnas.size(); ++i) o.Asignar(i, valor(cat.columnas[i], i, n));
        if (!o.Alta(o)) throw std::runtime_error("the engine's insert failed");
    }
    s.GLO_ConexionNegocio->commit();
    return banco::ms(banco::Clock::now() - t0);
}

double desnudo(db::Connection& c, int desde, int hasta) {
    const registros::Catalogo& cat = catalogo();
    std::string nombres, marcas;
    const std::vector<std::size_t> enviadas = registros::ColumnasAlta(cat);
    for (std::size_t i : enviadas) {
        nombres += std::string(nombres.empty() ? "" : ", ") + cat.columnas[i].columna;
        marcas += marcas.empty() ? "?" : ", ?";
    }
    auto t0 = banco::Clock::now();
    c.begin();
    auto st = c.prepare("INSERT INTO ROMANEOSENTRADA (" + nombres + ") VALUES (" + marcas + ")");
    db::Params p(enviadas.size());
    for (int n = desde; n < hasta; ++n) {
        for (std::size_t k = 0; k < enviadas.size(); ++k)
            p[k] = valor(cat.columnas[enviadas[k]], enviadas[k], n);
        st->execute(p);
    }
    c.commit();
    return banco::ms(banco::Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    if (!banco::elegirMotor(argc, argv)) return 1;
    const long filas = banco::argumentoNumero(argc, argv, "--rows", 10000);
    try {
        banco::BaseBanco base =
            banco::baseCargada("record_writes.db", "weigh tickets", filas, [](db::Connection&, long) {});
        ui::TestHost host;
        data::Session s(host);
        s.GLO_Conexion = base.cs.text();
        s.GLO_ConexionNegocio = db::open(base.cs);
        auto bare = db::open(base.cs);
        std::vector<double> motor, referencia;
        banco::Sentencias sentencias;
        // The bare inserts take ticket numbers of their own, after the engine's; the two go first in
        // turns, so that neither always meets the table larger.
        for (int r = 0; r < kRondas; ++r) {
            const int desde = static_cast<int>(filas * r / kRondas),
                      hasta = static_cast<int>(filas * (r + 1) / kRondas);
            const int otra = static_cast<int>(filas);
            auto desnuda = [&] {
                sentencias.turno(banco::Sentencias::Desnudo);
                referencia.push_back(desnudo(*bare, otra + desde, otra + hasta));
                sentencias.turno(banco::Sentencias::Ninguno);
            };
            if (r % 2) desnuda();
            sentencias.turno(banco::Sentencias::Nuestro);
            motor.push_back(conMotor(s, desde, hasta));
            sentencias.turno(banco::Sentencias::Ninguno);
            if (r % 2 == 0) desnuda();
        }
        if (bare->scalar("SELECT COUNT(*) FROM ROMANEOSENTRADA").toInt32() != 2 * filas)
            throw std::runtime_error("inserts are missing");
        std::printf("columns: %zu, inserts: %ld in %d rounds\n", catalogo().columnas.size(), filas, kRondas);
        s.GLO_ConexionNegocio.reset();
        bare.reset();
        sentencias.imprimir(kRondas);
        banco::imprimirCociente("engine (median round)", motor, "bare prepared INSERT (median round)",
                                referencia);
        banco::quitarBase(base);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_record_writes: %s\n", e.what());
        return 1;
    }
}
