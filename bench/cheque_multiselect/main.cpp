// The portfolio multi-selection over 20,000 portfolio cheques (50 banks; the loader of the cheque
// benchmarks, bench/CargaCheques.h, with two fifths more deposited or delivered) on an SQLite company
// database: the dialog opened as the canje opens it (the portfolio, third parties' and own) and its
// grid's focus reload, timed over several reloads against the bare joined query of the same list
// stepped to its end in the same run. Last line: "ratio: X", a reload over the bare query (medians).
//
//   bench_cheque_multiselect [--rows N]   (N portfolio cheques)
#include "bench/CargaCheques.h"
#include "bench/Comun.h"
#include "forms/Libreria.h"
#include "lookups/IEMFRMSelCheques.h"
#include "platform/ui/TestHost.h"

#include <string>
#include <vector>

namespace {

using namespace banco;

constexpr int kVeces = 9;
const char* kConsulta =
    "SELECT DOC_EMISOR, DOC_NUMERODOC, DOC_CLASEDOC, DOC_ORIGENDOC, DOC_FECHAEMISION, DOC_CODIGOMONEDA, "
    "DOC_TOTALMONEDA, DOC_FECHAVENC, DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_ESTADODOC, DOC_ING_ENTREGADOPOR, "
    "DOC_ING_CODPOSTAL, DOC_SAL_ENTREGADOA, BCO_DENOMINACION, MON_DENOMINACION, DOC_CLASEVALOR "
    "FROM IEDOCUMENTOS, IEBANCOS, IEMONEDAS WHERE DOC_CLASEVALOR = 2 AND DOC_ESTADODOC = 1 "
    "AND CAST(DOC_EMISOR AS INTEGER) = BCO_CODIGO AND DOC_CODIGOMONEDA = MON_CODIGO";

void cargar(db::Connection& c, long cartera) {
    cargarCheques(c, cartera * 5 / 3);  // three in five in the portfolio
    c.execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (1, 'PESOS', 0)");
}

}  // namespace

int main(int argc, char** argv) {
    const long cartera = argumentoNumero(argc, argv, "--rows", 20000);
    const BaseBanco base = baseCargada("cheque_multiselect.db", "portfolio cheques", cartera, cargar);

    ui::TestHost host;
    forms::Libreria lib(host);
    data::Session s(host);
    s.conexion = database::openCompanyDatabase(base.cs);
    const std::string sql = std::string(kConsulta) + lookups::kOrdenCheques;
    recorrerConsulta(*s.conexion, sql);  // warm the page cache of the file
    const int filas =
        s.conexion->scalar(std::string("SELECT COUNT(*) FROM (") + kConsulta + ") AS c").toInt32Or(0);

    lookups::IEMFRMSelCheques d(s);
    d.Action = 5;
    d.primeractivacion = true;
    d.FI_ClaseValor = 2;
    d.origencheque = -1;
    d.parestado = 1;
    d.show();
    d.requestFocus(d.grilla);
    std::vector<double> recarga, desnuda;
    for (int r = 0; r < kVeces; ++r) {
        d.requestFocus(d.FtxtEntregado);
        auto t0 = Clock::now();
        d.requestFocus(d.grilla);  // the grid's focus reloads the whole list
        recarga.push_back(ms(Clock::now() - t0));
        if (d.grilla.maxRows() != filas || d.grilla.text(1, 3).empty() || !d.SCMDSeleccionar.enabled()) {
            std::fprintf(stderr, "the selection did not list the portfolio (%d rows of %d)\n",
                         d.grilla.maxRows(), filas);
            return 1;
        }
        desnuda.push_back(recorrerConsulta(*s.conexion, sql));
    }
    d.GR_Det.reset();
    d.unload();
    s.conexion.reset();
    fs::remove(base.archivo);

    std::printf("portfolio: %d\n", filas);
    imprimirCociente("grid-focus reload", recarga, "bare joined query stepped to its end", desnuda);
    return 0;
}
