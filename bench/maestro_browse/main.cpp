// The account browse over 50,000 accounts on an SQLite company database: the form opened from the
// main menu on the session, its list loaded (the first focus on its grid) with the postal code, VAT
// condition and classifier of every account, then End and Home, as a user does; timed in the same
// run against the bare browse query (the same SELECT with its three joins) stepped to its last row.
// Last line: "ratio: X", the browse over the bare query (medians of the runs).
//
//   bench_maestro_browse [--rows N]
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "bench/Comun.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 9;

void cargar(db::Connection& c, long filas) {
    {
        auto w = c.bulkWriter("CODIGOPOSTAL", {"CPT_CODIGO", "CPT_CODIGOOFICIAL", "CPT_DESCRIPCION"});
        for (int i = 1; i <= 500; ++i)
            w->addRow({std::to_string(i), "S" + std::to_string(2000 + i), "LOCALIDAD " + std::to_string(i)});
        w->finish();
    }
    {
        auto w = c.bulkWriter("CONDICIONIVA", {"IVA_CODIGO", "IVA_DESCRIPCION", "IVA_SITUACION"});
        for (int i = 0; i <= 7; ++i)
            w->addRow(
                {std::to_string(i), "CONDICION " + std::to_string(i), "CONDICION " + std::to_string(i)});
        w->finish();
    }
    {
        auto w = c.bulkWriter("MAESTROCUENTASCLASIF", {"MCC_CODIGO", "MCC_DESCRIPCION"});
        for (int i = -2; i <= 20; ++i) w->addRow({std::to_string(i), "CLASIFICADOR " + std::to_string(i)});
        w->finish();
    }
    auto w = c.bulkWriter("MAESTROCUENTAS", {"MAE_CODIGOUEN", "MAE_CODIGO", "MAE_RAZONSOCIAL", "MAE_CALLE",
                                             "MAE_NUMERO", "MAE_TELEFONO", "MAE_DNICUIT", "MAE_CODIGOPOSTAL",
                                             "MAE_SITUACIONIVA", "MAE_CLASIFICADOR", "MAE_DESHABILITADO"});
    char nombre[48], cuit[32];
    for (long i = 1; i <= filas; ++i) {
        std::snprintf(nombre, sizeof nombre, "CUENTA %06ld", (i * 104729) % filas);
        std::snprintf(cuit, sizeof cuit, "30%09ld", i);
        w->addRow({std::to_string(1 + i % 12), std::to_string(i), nombre, "CALLE " + std::to_string(i % 300),
                   std::to_string(i % 3000), "555-" + std::to_string(i % 10000), cuit,
                   std::to_string(1 + i % 500), std::to_string(i % 8), std::to_string(i % 21),
                   i % 17 == 0 ? "1" : "0"});
    }
    w->finish();
}

// The bare browse query, every row stepped through.
double consultaDesnuda(db::Connection& c) {
    const accounts::ConsultaCuentas q =
        accounts::ArmarConsultaCuentas(c.dialect(), accounts::FiltrosCuentas{});
    return recorrerConsulta(c, q.sql, q.parametros);
}

}  // namespace

int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 50000);
    const BaseBanco base = baseCargada("maestro_browse.db", "accounts", filas, cargar);
    const auto& cs = base.cs;

    ui::TestHost host;
    data::Session s(host);
    s.GLO_ConexionADO = db::open(cs);
    s.conexion = db::open(cs);
    s.GLO_Subsistema = "Orvanel";
    s.GLO_CodigoUEN = 1;
    s.GLO_UenProceso = 1;
    consultaDesnuda(*s.GLO_ConexionADO);  // warm the page cache of the file

    std::vector<double> grilla, abrir, extremos, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        auto t0 = Clock::now();
        s.GLO_Modo.clear();
        accounts::MFRMGrillaMaestroCuentas f(s);
        f.load();
        f.PrimeraActivacion = true;
        f.show();  // the first focus is the grid's, which loads the list
        auto t1 = Clock::now();
        f.pressKey(ui::keys::End, ui::shiftmask::Ctrl);
        f.pressKey(ui::keys::Home, ui::shiftmask::Ctrl);
        auto t2 = Clock::now();
        if (f.FSPRMaestroCuentas.maxRows() != filas || f.FSPRMaestroCuentas.activeRow() != 1 ||
            f.MLBLDatosCiudad.caption().empty()) {
            std::fprintf(stderr, "the browse did not list the accounts (%d rows, cursor on %d)\n",
                         f.FSPRMaestroCuentas.maxRows(), f.FSPRMaestroCuentas.activeRow());
            return 1;
        }
        f.unload();
        grilla.push_back(ms(t2 - t0));
        abrir.push_back(ms(t1 - t0));
        extremos.push_back(ms(t2 - t1));
        desnuda.push_back(consultaDesnuda(*s.GLO_ConexionADO));
    }
    s.conexion.reset();
    s.GLO_ConexionADO.reset();
    fs::remove(base.archivo);

    std::printf("open and load %.2f ms, Ctrl+End and Ctrl+Home %.3f ms\n", mediana(abrir), mediana(extremos));
    imprimirCociente("browse", grilla, "bare query stepped to its last row", desnuda);
    return 0;
}
