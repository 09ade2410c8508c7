// What the grain record engine costs on a write: 10,000 inserts of a 138-column weigh ticket through
// the engine (the catalogue, a record object filled through its properties, its insert writer and the
// insert procedure the catalogue makes), against a bare prepared INSERT of the same values, both in
// one transaction on a fresh company file, in alternating rounds. Last line: "ratio: X" (engine over
// bare).
//
//   bench_record_writes [--rows N]
#include "bench/Comun.h"
#include "grain/ObjetoRegistro.h"
#include "platform/ui/TestHost.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRondas = 4;

// 138 columns of the weigh ticket's kinds: a three-part key, texts, integers, doubles, flags, dates
// and times, the replication stamp.
const registros::Catalogo& catalogo() {
    using namespace registros;
    static std::vector<std::string> nombres;
    static const Catalogo cat = [] {
        const Tipo tipos[] = {Tipo::Texto, Tipo::Corto, Tipo::Entero, Tipo::Doble,
                              Tipo::Marca, Tipo::Fecha, Tipo::Hora};
        nombres.reserve(2 * 138);
        std::vector<Columna> cols;
        auto agregar = [&](Tipo tipo, std::uint16_t marcas) {
            nombres.push_back("P" + std::to_string(cols.size()));
            nombres.push_back("ROB_C" + std::to_string(cols.size()));
            cols.push_back({nombres[nombres.size() - 2].c_str(), nombres.back().c_str(), tipo,
                            tipo == Tipo::Texto ? 30 : 0, marcas, Nulo::Guardado});
        };
        agregar(Tipo::Corto, kClave);
        agregar(Tipo::Entero, kClave);
        agregar(Tipo::Corto, kClave);
        while (cols.size() < 135) agregar(tipos[cols.size() % 7], 0);
        agregar(Tipo::Texto, 0);
        agregar(Tipo::Entero, kSinModi);
        agregar(Tipo::Corto, kEnBaja);
        return Catalogo{.clase = "CLS_RomaneoBanco",
                        .registro = "RomaneoBanco",
                        .tabla = "ROMANEOBANCO",
                        .columnas = std::move(cols),
                        .alta = "Alta_RomaneoBanco",
                        .modi = "Modi_RomaneoBanco",
                        .baja = "Baja_RomaneoBanco",
                        .mensajeLectura = "No se Puede Leer el Registro de ROMANEOBANCO Seleccionado",
                        .nombreEscritura = "RomaneoBanco"};
    }();
    return cat;
}

// The value of column i of ticket n, as a caller assigns it.
db::Value valor(const registros::Columna& c, std::size_t i, int n) {
    using registros::Tipo;
    switch (c.tipo) {
        case Tipo::Texto:
            return db::Value("TEXTO " + std::to_string(i));
        case Tipo::Corto:
            return db::Value(static_cast<std::int16_t>(i == 1 ? 1 : i));
        case Tipo::Entero:
            return db::Value(static_cast<std::int32_t>(i == 1 ? n : i * 1000));
        case Tipo::Doble:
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
    for (const registros::Columna& col : cat.columnas) {
        nombres += std::string(nombres.empty() ? "" : ", ") + col.columna;
        marcas += marcas.empty() ? "?" : ", ?";
    }
    auto t0 = banco::Clock::now();
    c.begin();
    auto st = c.prepare("INSERT INTO ROMANEOBANCO (" + nombres + ") VALUES (" + marcas + ")");
    db::Params p(cat.columnas.size());
    for (int n = desde; n < hasta; ++n) {
        for (std::size_t i = 0; i < cat.columnas.size(); ++i) p[i] = valor(cat.columnas[i], i, n);
        st->execute(p);
    }
    c.commit();
    return banco::ms(banco::Clock::now() - t0);
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = banco::argumentoNumero(argc, argv, "--rows", 10000);
    try {
        banco::BaseBanco base = banco::baseCargada(
            "record_writes.db", "weigh tickets", filas,
            [](db::Connection& c, long) { c.executeScript(registros::SentenciaCreacion(catalogo())); });
        db::Catalogue procedimientos;
        registros::RegistrarProcedimientos(procedimientos, catalogo());
        ui::TestHost host;
        data::Session s(host);
        s.GLO_Conexion = base.cs.text();
        s.Catalogo = &procedimientos;
        s.GLO_ConexionNegocio = db::open(base.cs);
        auto bare = db::open(base.cs);
        std::vector<double> motor, referencia;
        // The bare inserts take ticket numbers of their own, after the engine's; the two go first in
        // turns, so that neither always meets the table larger.
        for (int r = 0; r < kRondas; ++r) {
            const int desde = static_cast<int>(filas * r / kRondas),
                      hasta = static_cast<int>(filas * (r + 1) / kRondas);
            const int otra = static_cast<int>(filas);
            if (r % 2) referencia.push_back(desnudo(*bare, otra + desde, otra + hasta));
            motor.push_back(conMotor(s, desde, hasta));
            if (r % 2 == 0) referencia.push_back(desnudo(*bare, otra + desde, otra + hasta));
        }
        if (bare->scalar("SELECT COUNT(*) FROM ROMANEOBANCO").toInt32() != 2 * filas)
            throw std::runtime_error("inserts are missing");
        std::printf("columns: %zu, inserts: %ld in %d rounds\n", catalogo().columnas.size(), filas, kRondas);
        s.GLO_ConexionNegocio.reset();
        bare.reset();
        banco::imprimirCociente("engine (median round)", motor, "bare prepared INSERT (median round)",
                                referencia);
        std::filesystem::remove(base.archivo);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_record_writes: %s\n", e.what());
        return 1;
    }
}
