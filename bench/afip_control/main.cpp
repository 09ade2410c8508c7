// The control of the issued electronic vouchers over N stored vouchers (500 by default) against the
// loopback fake WSAA and WSFEv1, over HTTPS: one run of the control (the stored rows, the range
// check, the marks), against N bare voucher queries through the same component on one connection.
#include "bench/Comun.h"
#include "business/TicketAccesoAFIP.h"
#include "platform/os/ProfileFile.h"
#include "platform/ui/TestHost.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/TestPki.h"
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"

#include <cstdio>

using namespace banco;
using testnet::TestPki;

namespace {

// Names the .pfx file, goes into writing it and is the session's company CUIT, so one constant
// keeps the three in agreement.
constexpr const char* kCuit = "20111111112";

// Numbers the vouchers 1 to `filas` without gaps. Branch, date, total and CAE have to match what
// main authorises in the fake WSFE: voucher 7 carries 74100000100007 on both sides. Adding 100000
// keeps the CAE at 14 digits for up to 899,999 vouchers.
void cargar(db::Connection& c, long filas) {
    c.execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
    c.execute("INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO) VALUES ('DA', 'FV')");
    c.execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_TIPOTALONARIO, TCO_DOCCONTABLE, "
        "TCO_DESCRIPCION) VALUES ('DA', 3, 'A', 3, 1, 'FACTURA A')");
    // One transaction for all the rows, so the load does not pay for a commit per voucher.
    c.begin();
    for (long n = 1; n <= filas; ++n)
        c.execute(
            "INSERT INTO FACTURAVENTACABEZA (FVE_TIPOCOMPROBANTE, FVE_CODIGOCOMPROBANTE, "
            "FVE_LETRACOMPROBANTE, "
            "FVE_SUCURSALCOMPROBANTE, FVE_NUMEROCOMPROBANTE, FVE_CODIGOUENCTA, FVE_CODIGOMAE, "
            "FVE_RAZONSOCIALMAE, "
            "FVE_FECHA, FVE_IMPORTETOTAL, FVE_CAI) VALUES ('DA', 'FV', 'A', 3, ?, 1, 100, 'CLIENTE SA', ?, "
            "1210, ?)",
            {db::Value(static_cast<std::int32_t>(n)), db::Value(db::DateTime::date(2024, 3, 5)),
             db::Value("74100000" + std::to_string(100000 + n))});
    c.commit();
}

}  // namespace

// The fakes come up first because the configuration needs their URLs, and the configuration is in
// place before the control or the component uses it. Rows or access that fail are reported on
// stderr, and the run carries on to its closing lines.
int main(int argc, char** argv) {
    const long filas = argumentoNumero(argc, argv, "--rows", 500);
    const BaseBanco base = baseCargada("afip_control.db", "stored vouchers", filas, cargar);
    const fs::path dir = fs::path(ORV_BENCH_WORK_DIR) / "afip";
    fs::create_directories(dir / "CTG/Certificados");
    fs::create_directories(dir / "WSFE");

    // The fake WSAA and the client's `reloj` read this one clock, so both sides agree on the time
    // when a ticket is issued and checked. It starts at the system's present time.
    testnet::FakeClock clock(net::systemNow());
    testnet::FakeWsaa wsaa(TestPki::instance().ca().cert.get(), clock, TestPki::serverTls());
    testnet::FakeWsfe wsfe(TestPki::serverTls());
    // The service's copy of each stored voucher, with the same number, date, total and CAE, so the
    // control finds them in agreement.
    for (long n = 1; n <= filas; ++n) {
        testnet::FakeWsfe::Voucher v;
        v.ptoVta = 3;
        v.cbteTipo = 1;
        v.cbteNro = n;
        v.cbteFch = "20240305";
        v.cae = "74100000" + std::to_string(100000 + n);
        v.docNro = 30700112234;
        v.impTotal = 1210;
        wsfe.authorise(v);
    }
    // Written under `dir`, which the session takes below as GLO_Path.
    TestPki::writePkcs12(TestPki::instance().company(),
                         dir / "CTG/Certificados" / (std::string(kCuit) + ".pfx"), kCuit);
    TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
    auto configuracion = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
        "[CERTIFICADOAFIP]\r\nConClave=S\r\n[WSAFIP]\r\nUrlWSAA=" + wsaa.url() + "\r\nUrlWSFE=" + wsfe.url() +
        "\r\nCertificadosConfianza=" + (dir / "ca.pem").string() + "\r\n"));
    // Holds `clock` by reference, so the configuration must not be used after main's clock is
    // gone; it is withdrawn before main returns.
    configuracion.reloj = [&clock] { return clock.now(); };
    business::SustituirConfiguracionWSAFIP(configuracion);

    ui::TestHost host;
    data::Session s(host);
    s.GLO_ConexionADO = db::open(base.cs);
    s.conexion = db::open(base.cs);
    s.Graba_conexion = db::open(base.cs);
    s.GLO_Subsistema = "Orvanel";
    s.GLO_UenProceso = 1;
    s.GLO_Usuario = "SUPERVISOR";
    s.GLO_FechaResto = db::DateTime::date(2024, 3, 20);
    s.GLO_CuitEmpresa = kCuit;
    s.GLO_Path = dir.string();
    s.GLO_PathWSFE = (dir / "WSFE").string();

    std::vector<double> controles, consultas;
    // The two measures alternate within each round, so a slow spell of the machine tends to touch
    // both.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        {
            // A new form each round, with its filters set before the timing starts; only
            // Seleccionar is measured.
            vouchers::MFRMGrillaControl_FE_AFIP f(s);
            f.InicializarFiltros();
            auto t0 = Clock::now();
            const int n = f.Seleccionar();
            controles.push_back(ms(Clock::now() - t0));
            // Checks the number of rows and the state of the last one, row `n`, rather than each
            // row's.
            if (n != filas || f.FSPRLPG.text(n, vouchers::MFRMGrillaControl_FE_AFIP::ColEstado) != "A")
                std::fprintf(stderr, "the control did not answer every row\n");
        }
        {
            // A new component each round; the access ticket is obtained before the clock starts,
            // so the figure holds only the `filas` queries for point of sale 3, type 1.
            business::ComponenteWSAFIP afip(business::ConfiguracionWSAFIPVigente());
            if (!business::ObtenerTicketAccesoAFIP(s, "F1", afip, 1)) std::fprintf(stderr, "no access\n");
            auto t0 = Clock::now();
            for (long n = 1; n <= filas; ++n) afip.ConsultarComprobante(3, 1, static_cast<std::int32_t>(n));
            consultas.push_back(ms(Clock::now() - t0));
        }
    }
    business::SustituirConfiguracionWSAFIP(std::nullopt);
    s.Graba_conexion.reset();
    cerrarSesion(s, base);
    imprimirCociente("control run", controles, "bare voucher queries", consultas);
    return 0;
}
