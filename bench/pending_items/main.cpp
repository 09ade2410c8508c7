// The pending-items generation on an SQLite company database of 20,000 sales order lines with three
// remittances each: the window shown as the debt projection shows it (the listing, the work table, the
// netting, the workstation's rows replaced), timed in the same run against the bare INSERT ... SELECT of
// the listing's rows into CCIPENDIENTES. Last line: "ratio: X" (medians); the goal is 3 or less.
//
//   bench_pending_items [--rows N]
#include "bench/Analisis.h"
#include "bench/Comun.h"
#include "bench/Pedidos.h"
#include "database/procedures/Pendientes.h"
#include "vouchers/order_lines/MFRMGeneraPendientes.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Loads the order database once, then alternates a run of the form's generation with a run of the
// bare insert, so both medians come from the same session and file. The two sides write to the
// same table under different workstation names, PC-BENCH and PC-BARE, which keeps the deletes and
// counts of one off the rows of the other. A generation that fails or leaves the wrong number of
// rows ends the program before any ratio is printed.
constexpr int kVeces = 5;

// Sets the filters wide enough to let every loaded line through, since main expects an exact row
// count and a narrower range would fail it. Must run before showModal.
void preparar(vouchers::MFRMGeneraPendientes& f, const std::string& pc) {
    f.periodo = "PROYDE";
    f.RFC = "Facturar";
    f.compraventa = "Venta";
    f.Comercializacion = "Todas";
    f.RubroDesde = " ";
    f.RubroHasta = "zz";
    f.ArticuloDesde = 1;
    f.ArticuloHasta = 999999;
    f.Uendesde = 1;
    f.Uenhasta = 99;
    f.Cuentadesde = 1;
    f.Cuentahasta = 999999;
    f.FechaFacturacionDesde = "19000101";
    f.FechaFacturacionHasta = "21001231";
    f.UenVendedorHasta = 99;
    f.CuentaVendedorHasta = 9999;
    f.NombrePC = pc;
}

// Returns the milliseconds of the insert alone: the query is built before the clock starts and the
// rows are deleted after it stops, so each call begins with no PC-BARE rows. An empty listing only
// prints a warning.
double insercionDesnuda(db::Connection& c) {
    procedimientos::SolicitudPendientes s;
    s.uenDesde = 1;
    s.cuentaDesde = 1;
    const procedimientos::ConsultaPendientes q = procedimientos::ArmarConsultaPendientes(c, s);
    // Parameters bind by position: the two markers of the outer SELECT come first in the text,
    // ahead of those inside the listing's subquery.
    db::Params p{db::Value("PC-BARE"), db::Value("PROYDE")};
    p.insert(p.end(), q.parametros.begin(), q.parametros.end());
    auto t0 = banco::Clock::now();
    // Every column a generated row holds, from the listing's row.
    const std::int64_t filas = c.execute(
        "INSERT INTO CCIPENDIENTES (CCP_NOMBREPC, CCP_PERIODO, CCP_TIPO, CCP_RUBRO, CCP_SUBRUBRO, "
        "CCP_CODARTICULO, "
        "CCP_UMA, CCP_CUENTAUEN, CCP_CUENTAMAE, CCP_PEDTIPO, CCP_PEDCODIGO, CCP_PEDLETRA, CCP_PEDSUCURSAL, "
        "CCP_PEDNUMERO, CCP_PEDRENGLON, CCP_PEDFECHA, CCP_CBTEENTRADASALIDA, CCP_CBTETIPO, CCP_CBTECODIGO, "
        "CCP_CBTELETRA, CCP_CBTESUCURSAL, CCP_CBTENUMERO, CCP_CBTERENGLON, CCP_CBTEFECHA, CCP_CANTIDAD, "
        "CCP_IDENTIFICACION, CCP_COMERCIALIZACION, CCP_CODIGOUEN, TRA_OPERACION, TRA_SUCURSAL) SELECT ?, ?, "
        "5, "
        "SUBSTR(ARTICULO, 2, 2), SUBSTR(ARTICULO, 2, 2), CAST(SUBSTR(ARTICULO, 5, 6) AS INTEGER), "
        "SUBSTR(ENVAUNID, 1, 5), CodigoUenMae, CodigoMae, RPE_TIPOCOMPROBANTE, RPE_CODIGOCOMPROBANTE, "
        "RPE_LETRACOMPROBANTE, RPE_SUCURSALCOMPROBANTE, RPE_NUMEROCOMPROBANTE, RPE_RENGLON, PEDIDOFECHA, "
        "ENTRADASALIDA, ComprobanteTipo, ComprobanteCodigo, ComprobanteLetra, COALESCE(ComprobanteSucursal, "
        "0), "
        "COALESCE(ComprobanteNumero, 0), COALESCE(COMPROBANTERENGLON, 0), ComprobanteFecha, ABS(Cantidad), "
        "TRAIDENTIFICACION3N, RPE_COMERCIALIZACION, 1, 'A', 1 FROM (" +
            q.sql + ") L",
        p);
    const double t = banco::ms(banco::Clock::now() - t0);
    c.execute("DELETE FROM CCIPENDIENTES WHERE CCP_NOMBREPC = 'PC-BARE'");
    if (filas == 0) std::fprintf(stderr, "no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long renglones = banco::argumentoNumero(argc, argv, "--rows", 20000);
    const banco::BaseBanco base =
        banco::baseCargada("pending_items.db", "order lines", renglones,
                           [](db::Connection& c, long n) { banco::cargarPedidos(c, n, 3); });
    std::vector<double> generacion, desnuda;
    {
        banco::Sesion sesion(base.cs);
        sesion.s.GLO_Conexion = base.cs.text();
        insercionDesnuda(*sesion.s.GLO_ConexionADO);  // warm the page cache of the file
        for (int r = 0; r < kVeces; ++r) {
            vouchers::MFRMGeneraPendientes f(sesion.s);
            preparar(f, "PC-BENCH");
            auto fase = banco::Clock::now();
            // Optional timing by phase. Each announcement prints the time since the previous one,
            // so a figure belongs to the work before the named phase, and what follows the last
            // announcement is not printed.
            if (std::getenv("ORV_BENCH_FASES"))
                f.AlAnunciarFase = [&fase](const std::string& t) {
                    const auto ahora = banco::Clock::now();
                    std::fprintf(stderr, "%8.1f ms before %s\n", banco::ms(ahora - fase),
                                 t.substr(0, 7).c_str());
                    fase = ahora;
                };
            auto t0 = banco::Clock::now();
            f.showModal();
            generacion.push_back(banco::ms(banco::Clock::now() - t0));
            f.unload();
            const std::int32_t filas =
                sesion.s.GLO_ConexionADO
                    ->scalar("SELECT COUNT(*) FROM CCIPENDIENTES WHERE CCP_NOMBREPC = 'PC-BENCH'")
                    .toInt32();
            // Each line, with its three remittances, must leave four rows: 20,000 lines give
            // 80,000. Rows surviving from an earlier run would raise the count and fail here too.
            // An empty answer counts as failure.
            if (!sesion.s.GLO_Respuesta.toBoolOr(false) || filas != renglones * 4) {
                std::fprintf(stderr, "the generation left %d rows\n", filas);
                return 1;
            }
            desnuda.push_back(insercionDesnuda(*sesion.s.GLO_ConexionADO));
        }
    }
    // Removed only after the block above has destroyed the session that uses the file; the early
    // return leaves it on disk.
    banco::fs::remove(base.archivo);
    banco::imprimirCociente("generation (listing, work table, netting, rows replaced)", generacion,
                            "bare INSERT ... SELECT of the listing's rows", desnuda);
    return 0;
}
