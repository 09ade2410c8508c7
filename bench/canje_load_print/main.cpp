// The canje form, opened headless in view mode on one stored canje of 2,000 lines over its sections
// (half of them current-account lines, a fifth ledger lines, the rest values, incoming and outgoing) of
// an SQLite company database: its first activation loads the header and every section, then its
// listing copy is staged for printing (the header, every line and value in one transaction). Timed in
// the same run against the bare path: the sections' queries stepped to their last row, then the copy's
// rows removed and inserted again through the db layer in one transaction.
// Last line: "ratio: X", the form's load and staging over the bare path (medians of the runs).
//
//   bench_canje_load_print [--lines N]
#include "bench/Canje.h"
#include "bench/Comun.h"
#include "bench/CopiaListado.h"
#include "documents/CopiaCaratula.h"
#include "forms/Libreria.h"
#include "platform/ui/TestHost.h"
#include "treasury/canje/IEMFRMCanjes.h"

namespace {

using banco::Clock;

constexpr int kVeces = 7;

using banco::Reparto;

// The bare path: each section's query stepped to its last row, then the copy's lines and values
// removed and inserted again, in one transaction.
double caminoDesnudo(db::Connection& c, long lineas) {
    const Reparto r(lineas);
    auto t0 = Clock::now();
    long filas = 0;
    const auto recorrer = [&](db::RecordSet rs) {
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) ++filas;
    };
    for (const auto& [desde, hasta] :
         {std::pair{1, 100000}, std::pair{100001, 200000}, std::pair{200001, 300000},
          std::pair{300001, 400000}, std::pair{400001, 500000}})
        recorrer(
            c.query("SELECT * FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND "
                    "IMD_NROIMPUTACION = 1 AND IMD_GRUPOLINEA >= ? AND IMD_GRUPOLINEA <= ? ORDER BY "
                    "IMD_GRUPOLINEA",
                    {db::Value(std::int16_t{1}), db::Value(std::int32_t{1}), db::Value(std::int32_t(desde)),
                     db::Value(std::int32_t(hasta))}));
    for (std::int16_t sentido : {std::int16_t{1}, std::int16_t{2}})
        recorrer(
            c.query("SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? AND "
                    "VAL_VALORINGEGR = ? ORDER BY VAL_NROLINEA",
                    {db::Value(std::int16_t{1}), db::Value(std::int32_t{1}), db::Value(sentido)}));
    if (filas != lineas) std::fprintf(stderr, "the bare queries read %ld rows\n", filas);
    db::Transaction t(c);
    for (const char* tabla : {"LST_CARATULASIMPDET", "LST_CARATULASVAL"}) {
        const std::string prefijo = std::string(tabla) == "LST_CARATULASVAL" ? "VAL" : "IMD";
        c.execute(std::string("DELETE FROM ") + tabla + " WHERE " + prefijo + "_SUCURSAL = 1 AND " + prefijo +
                  "_CARATULA = 1");
    }
    banco::insertarLineasCopia(c, 1, 1, 1, r.ctacte + r.contabilidad);
    banco::insertarValoresCopia(c, 1, 1, 1, r.valores, r.ultimoIngreso());
    t.commit();
    return banco::ms(Clock::now() - t0);
}

// The canje opened in view mode and shown (every section loaded), then its copy staged. The
// milliseconds it took; -1 when a section or the copy does not hold its lines whole.
double cargarYPreparar(data::Session& s, long lineas) {
    const Reparto r(lineas);
    treasury::canje::IEMFRMCanjes f(s);
    f.Action = 4;
    f.primeractivacion = true;
    f.GI_Cla_CAR_SUCURSAL = 1;
    f.GL_Cla_CAR_CARATULA = 1;
    const auto t0 = Clock::now();
    f.show();
    // The print command keys the copy by the stored canje before it writes it.
    f.LOC_NumeroCaratula = f.GL_Cla_CAR_CARATULA;
    try {
        f.EscribirListado();
    } catch (const documents::FallaEscritorCopia& falla) {
        try {
            std::rethrow_exception(falla.error);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the copy failed at %s: %s\n", falla.prefijo.c_str(), e.what());
        }
        f.unload();
        return -1;
    }
    const double t = banco::ms(Clock::now() - t0);
    const long cargadas = f.SsprCtaCte.maxRows() + f.SsprDCContabilidad.maxRows() +
                          f.SsprValoresIng.maxRows() + f.SsprValoresEgr.maxRows();
    const long copia =
        s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 1").toInt32Or(0) +
        s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 1").toInt32Or(0);
    f.unload();
    if (cargadas != lineas || copia < lineas) {
        std::fprintf(stderr, "the canje showed %ld lines and staged %ld (of %ld)\n", cargadas, copia, lineas);
        return -1;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long lineas = banco::argumentoNumero(argc, argv, "--lines", 2000);
    const banco::BaseBanco base =
        banco::baseCargada("canje_load_print.db", "canje lines", lineas, banco::cargarCanje);
    ui::TestHost host;
    data::Session s(host);
    forms::Libreria libreria(host);
    banco::abrirSesion(s, base.cs);
    s.Graba_conexion = db::open(base.cs);
    caminoDesnudo(*s.Graba_conexion, lineas);  // warm the page cache of the file

    std::vector<double> forma, desnudo;
    for (int vez = 0; vez < kVeces; ++vez) {
        const double t = cargarYPreparar(s, lineas);
        if (t < 0) return 1;
        forma.push_back(t);
        desnudo.push_back(caminoDesnudo(*s.Graba_conexion, lineas));
    }
    for (const std::string& falla : host.failures()) std::fprintf(stderr, "%s\n", falla.c_str());
    s.Graba_conexion.reset();
    banco::imprimirCociente("canje shown (header, every section) and its copy staged", forma,
                            "bare section queries and copy inserts", desnudo);
    banco::cerrarSesion(s, base);
    return 0;
}
