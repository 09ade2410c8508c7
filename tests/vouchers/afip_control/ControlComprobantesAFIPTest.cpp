// The control of the issued electronic vouchers against AFIP and the AFIP voucher query, on both
// engines, against the loopback fake WSAA and WSFEv1 over HTTPS: the stored runs, the gaps and the
// numbers around them that AFIP holds, failed and blank answers, the red marks, the answer copies,
// one login and one connection per run, and the query form's account matching and registration.
#include "business/TicketAccesoAFIP.h"
#include "forms/Aperturas.h"
#include "platform/os/ProfileFile.h"
#include "platform/ui/TestHost.h"
#include "support/FakeWsaa.h"
#include "support/FakeWsfe.h"
#include "support/HostileXml.h"
#include "support/TestPki.h"
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"
#include "vouchers/afip_control/MFRMComprobanteAFIPFE.h"
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using testnet::FakeWsfe;
using testnet::TestPki;
using vouchers::MFRMComprobanteAFIPFE;
using vouchers::MFRMGrillaControl_FE_AFIP;
using Col = vouchers::MFRMGrillaControl_FE_AFIP::Col;

namespace {

constexpr const char* kCuit = "20111111112";

// AFIP's answer to the query of voucher 3 of type 1 at point of sale 3 made another one's, or one with a
// result or a date AFIP does not give: each refused, naming what it answered and what was asked.
struct RespuestaAjena {
    const char* caso;
    const char* elemento;
    const char* valor;
    const char* texto;  // after "(FECompConsultar): "; "" = the voucher asked about, taken
};
const RespuestaAjena kRespuestasAjenas[] = {
    {"el comprobante anterior", "CbteDesde", "2", "ResultGet/CbteDesde = 2, y se pidió 3"},
    {"el comprobante siguiente", "CbteDesde", "4", "ResultGet/CbteDesde = 4, y se pidió 3"},
    {"hasta el siguiente", "CbteHasta", "4", "ResultGet/CbteHasta = 4, y se pidió 3"},
    {"otro tipo", "CbteTipo", "6", "ResultGet/CbteTipo = 6, y se pidió 1"},
    {"otro punto de venta", "PtoVta", "9", "ResultGet/PtoVta = 9, y se pidió 3"},
    {"resultado X", "Resultado", "X", "ResultGet/Resultado = \"X\""},
    {"vencimiento del año 9999", "FchVto", "99991231",
     "ResultGet/FchVto = \"99991231\", que no es una fecha"},
    {"vencimiento que no es fecha", "FchVto", "20240231",
     "ResultGet/FchVto = \"20240231\", que no es una fecha"},
    {"vencimiento el último día del calendario", "FchVto", "21001231", ""},
};
const std::string kRechazoConsulta = "La respuesta de AFIP no tiene la forma esperada (FECompConsultar): ";

class ControlAFIPTest : public prueba::EmpresaTest {
  protected:
    ControlAFIPTest()
        : clock(net::systemNow()),
          wsaa(TestPki::instance().ca().cert.get(), clock, TestPki::serverTls()),
          wsfe(TestPki::serverTls()),
          s(host) {}

    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
        prueba::iniciarSesion(s, base->cs(), "ANA", "PC-ANA");
        s.GLO_CuitEmpresa = kCuit;
        s.GLO_Path = dir.string();
        s.GLO_PathWSFE = carpeta().string();
        s.GLO_FechaResto = db::DateTime::date(2024, 3, 20);
        s.GLO_UenProceso = 1;
        std::filesystem::create_directories(carpeta());
        std::filesystem::create_directories(dir / "CTG/Certificados");
        TestPki::writePkcs12(TestPki::instance().company(),
                             dir / "CTG/Certificados" / (std::string(kCuit) + ".pfx"), kCuit);
        TestPki::writeCertPem(TestPki::instance().ca().cert.get(), dir / "ca.pem");
        wsfe.setTokenCheck([this](const std::string& token) { return token == wsaa.tokenFor("wsfe"); });
        auto c = business::LeerConfiguracionWSAFIP(os::ProfileFile::fromText(
            "[CERTIFICADOAFIP]\r\nConClave=S\r\n[WSAFIP]\r\nUrlWSAA=" + wsaa.url() + "\r\nUrlWSFE=" +
            wsfe.url() + "\r\nTiempoConexion=2\r\nTiempoRespuesta=3\r\nCertificadosConfianza=" +
            (dir / "ca.pem").string() + "\r\n"));
        c.reloj = [this] { return clock.now(); };
        business::SustituirConfiguracionWSAFIP(c);
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", db::Value("DA")}, {"TCC_CODIGO", db::Value("FV")}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", db::Value("DB")}, {"TCC_CODIGO", db::Value("FV")}});
        talonario("DA", 1, "FACTURA A");
        talonario("DB", 6, "FACTURA B");
    }
    void TearDown() override {
        f_.reset();
        business::SustituirConfiguracionWSAFIP(std::nullopt);
        EmpresaTest::TearDown();
    }

    std::filesystem::path carpeta() const { return dir / "WSFE"; }
    void talonario(const char* tipo, int tipoAFIP, const char* descripcion) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", db::Value(tipo)},
                      {"TCO_SUCURSAL", db::Value(std::int16_t{3})},
                      {"TCO_LETRA", db::Value(tipoAFIP == 1 ? "A" : "B")},
                      {"TCO_TIPOTALONARIO", db::Value(std::int16_t{3})},
                      {"TCO_DOCCONTABLE", db::Value(static_cast<std::int16_t>(tipoAFIP))},
                      {"TCO_DESCRIPCION", db::Value(descripcion)}});
    }
    // A stored sales voucher of book DA (AFIP type 1) or DB (6) at point of sale 3.
    void guardado(long long nro, const std::string& cae, db::DateTime fecha = db::DateTime::date(2024, 3, 5),
                  const char* tipo = "DA") {
        prueba::fila(*admin, "FACTURAVENTACABEZA",
                     {{"FVE_TIPOCOMPROBANTE", db::Value(tipo)},
                      {"FVE_CODIGOCOMPROBANTE", db::Value("FV")},
                      {"FVE_LETRACOMPROBANTE", db::Value(std::string(tipo) == "DA" ? "A" : "B")},
                      {"FVE_SUCURSALCOMPROBANTE", db::Value(std::int16_t{3})},
                      {"FVE_NUMEROCOMPROBANTE", db::Value(static_cast<std::int32_t>(nro))},
                      {"FVE_CODIGOUENCTA", db::Value(std::int16_t{1})},
                      {"FVE_CODIGOMAE", db::Value(std::int32_t{100})},
                      {"FVE_RAZONSOCIALMAE", db::Value("CLIENTE SA")},
                      {"FVE_FECHA", db::Value(fecha)},
                      {"FVE_IMPORTETOTAL", db::Value(1210.0)},
                      {"FVE_CAI", db::Value(cae)}});
    }
    // A voucher in AFIP's book (it becomes the last of its point of sale and type).
    void enAFIP(long long nro, const std::string& fecha = "20240305", int tipo = 1,
                long long doc = 30700112234, int docTipo = 80) {
        FakeWsfe::Voucher v;
        v.ptoVta = 3;
        v.cbteTipo = tipo;
        v.cbteNro = nro;
        v.cbteFch = fecha;
        v.cae = caeDe(nro);
        v.docTipo = docTipo;
        v.docNro = doc;
        v.impTotal = 1210;
        v.impNeto = 1000;
        v.impIva = 210;
        wsfe.authorise(v);
    }
    // A CAE as AFIP gives it: 14 digits (the reader refuses any other).
    static std::string caeDe(long long nro) { return "7410000000" + std::to_string(1000 + nro); }

    MFRMGrillaControl_FE_AFIP& control(int libro = 0) {
        f_ = std::make_unique<MFRMGrillaControl_FE_AFIP>(s);
        f_->InicializarFiltros();
        f_->MDBCComprobante.setListIndex(libro);
        f_->FSPRLPG_GotFocus();
        return *f_;
    }
    // Column 5 of each row.
    std::vector<std::string> claves() const {
        std::vector<std::string> r;
        for (int i = 1; i <= f_->FSPRLPG.maxRows(); ++i) r.push_back(f_->FSPRLPG.text(i, Col::ColClaveAFIP));
        return r;
    }
    bool rojo(int fila) const { return f_->FSPRLPG.foreColor(fila, Col::ColClaveAFIP) == 255; }
    int consultas() const { return wsfe.requestCount("FECompConsultar"); }

    std::filesystem::path dir = prueba::scratchFolder("afip_control");
    testnet::FakeClock clock;
    testnet::FakeWsaa wsaa;
    FakeWsfe wsfe;
    ui::TestHost host;
    data::Session s;
    std::unique_ptr<MFRMGrillaControl_FE_AFIP> f_;
};

TEST_P(ControlAFIPTest, GapsAndNumbersAroundTheStoredRunAreAskedAndMarked) {
    enAFIP(9, "20240131");  // before the period: ends the search downwards
    for (long long n = 10; n <= 16; ++n) enAFIP(n);
    guardado(10, caeDe(10));
    // Blanks after the same CAE (the column's padding, cut to its width by PostgreSQL): not a difference.
    guardado(11, caeDe(11) + "  ");
    guardado(14, "99999999999999");
    MFRMGrillaControl_FE_AFIP& f = control();

    EXPECT_EQ(claves(),
              (std::vector<std::string>{"0003 001 00000010", "0003 001 00000011", "0003 001 00000012",
                                        "0003 001 00000013", "0003 001 00000014", "0003 001 00000015",
                                        "0003 001 00000016"}));
    // 3 stored, 2 gaps, 9 below (outside the period), 15 and 16 above; nothing past the last authorised.
    EXPECT_EQ(consultas(), 8);
    EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), 2);  // "Todos": each book's range
    const std::vector<bool> rojas = {false, false, true, true, true, true, true};
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(rojo(i), rojas[i - 1]) << i;
        EXPECT_EQ(f.FSPRLPG.text(i, Col::ColCAEAFIP), caeDe(9 + i)) << i;
        EXPECT_EQ(f.FSPRLPG.text(i, Col::ColEstado), "A") << i;
    }
    // A gap AFIP authorised (a CAE whose voucher's save failed): AFIP's date and key, no stored voucher.
    EXPECT_EQ(f.FSPRLPG.text(3, Col::ColFecha), "05/03/24");
    EXPECT_EQ(f.FSPRLPG.text(3, Col::ColComprobante), "");
    EXPECT_EQ(f.FSPRLPG.text(3, Col::ColNumeroOrden), "12");
    EXPECT_EQ(f.FSPRLPG.text(1, Col::ColComprobante), "FV A 0003-00000010");
    EXPECT_EQ(f.MLBLGenerando.caption(), "Consulta Finalizada");
    // The book's copy is written, whole, by the end of the run.
    const std::string copia = prueba::readFile(carpeta() / "WSFE_Control_03_001_recibido.xml");
    EXPECT_NE(copia.find("</soap:Envelope>"), std::string::npos) << copia;
    EXPECT_FALSE(std::filesystem::exists(carpeta() / "WSFE_03_enviado.xml"));
    EXPECT_EQ(wsaa.requests(), 1);
    EXPECT_EQ(wsfe.connections(), 1);
    EXPECT_TRUE(f.SCMDConsultarAFIP.enabled());

    // Back to the grid without a filter change: nothing asked again.
    f.FSPRLPG_GotFocus();
    EXPECT_EQ(consultas(), 8);
}

TEST_P(ControlAFIPTest, ASingleStoredVoucherGetsItsAnswerWithoutSequenceOrRange) {
    for (long long n = 1; n <= 5; ++n) enAFIP(n);
    guardado(3, "");
    MFRMGrillaControl_FE_AFIP& f = control();
    ASSERT_EQ(f.FSPRLPG.maxRows(), 1);
    EXPECT_EQ(f.FSPRLPG.text(1, Col::ColCAEAFIP), caeDe(3));
    EXPECT_EQ(f.FSPRLPG.text(1, Col::ColEstado), "A");
    EXPECT_EQ(consultas(), 1);
    EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), 0);
    // Its control ends there, and a CAE AFIP does not confirm (none stored) is marked as any other.
    EXPECT_TRUE(rojo(1));
    EXPECT_EQ(f.MLBLGenerando.caption(), "Consulta Finalizada");
    EXPECT_EQ(f.MPGBProgreso.value(), f.MPGBProgreso.max());
}

// A period without electronic vouchers says so and its bar ends, without a login to AFIP; an inverted
// period is refused naming it, and nothing is read nor asked.
TEST_P(ControlAFIPTest, APeriodWithoutVouchersSaysSoAndAnInvertedOneIsRefused) {
    enAFIP(1, "20240105");
    guardado(1, caeDe(1), db::DateTime::date(2024, 1, 5));
    MFRMGrillaControl_FE_AFIP& f = control();  // from 01/02/2024 to 20/03/2024
    EXPECT_EQ(f.FSPRLPG.maxRows(), 0);
    EXPECT_EQ(f.MLBLGenerando.caption(), "No hay comprobantes electrónicos en el período.");
    EXPECT_GT(f.MPGBProgreso.max(), 0);
    EXPECT_EQ(f.MPGBProgreso.value(), f.MPGBProgreso.max());
    EXPECT_EQ(f.MLBLComprobante.caption(), "");
    EXPECT_EQ(wsaa.requests(), 0);
    EXPECT_EQ(consultas(), 0);

    // The period of the stored voucher, typed backwards.
    f.FPDTFechadesde.setText("31/01/2024");
    f.FPDTFechahasta.setText("01/01/2024");
    host.expectMessage(ui::MsgIcon::Exclamation,
                       "Verifique el rango de fechas solicitado\r\nPeríodo: el hasta es anterior al desde.",
                       ui::MsgResult::OK, "Atención");
    EXPECT_EQ(f.Seleccionar(), 0);
    EXPECT_EQ(host.pendingAnswers(), 0u);
    EXPECT_EQ(f.activeControl(), &f.FPDTFechadesde);
    EXPECT_EQ(f.FSPRLPG.maxRows(), 0);
    EXPECT_EQ(wsaa.requests(), 0);
    // Set right (a period of one day is in order), the next focus of the grid runs it.
    f.FPDTFechadesde.setText("05/01/2024");
    f.FPDTFechahasta.setText("05/01/2024");
    f.FSPRLPG_GotFocus();
    EXPECT_EQ(f.FSPRLPG.maxRows(), 1);
    EXPECT_EQ(consultas(), 1);
    // A period's end left empty is no inverted period: the list runs to the general date.
    f.FPDTFechadesde.setText("01/01/2024");
    f.FPDTFechahasta.setText("");
    EXPECT_EQ(f.Seleccionar(), 1);
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

TEST_P(ControlAFIPTest, TheSearchDownwardsStopsAtNumberOne) {
    for (long long n = 1; n <= 4; ++n) enAFIP(n);
    guardado(3, caeDe(3));
    guardado(4, caeDe(4));
    control();
    EXPECT_EQ(claves(), (std::vector<std::string>{"0003 001 00000001", "0003 001 00000002",
                                                  "0003 001 00000003", "0003 001 00000004"}));
    EXPECT_EQ(consultas(), 4);
}

TEST_P(ControlAFIPTest, AFailedSearchQueryEndsTheControlWhereItGot) {
    enAFIP(1);
    enAFIP(2);
    wsfe.setLast(3, 1, 4);  // 3 and 4 counted by AFIP but not found: the query answers an error
    guardado(1, caeDe(1));
    guardado(2, "");
    MFRMGrillaControl_FE_AFIP& f = control();
    EXPECT_EQ(f.FSPRLPG.maxRows(), 2);
    EXPECT_EQ(consultas(), 3);
    EXPECT_EQ(f.MLBLGenerando.caption(), "Verificando Rango de Comprobantes ");
    EXPECT_FALSE(rojo(2));  // the marks never ran
    EXPECT_TRUE(f.SCMDConsultarAFIP.enabled());
}

TEST_P(ControlAFIPTest, AFailedLastNumberQueryShowsOnlyItsBox) {
    enAFIP(1);
    enAFIP(2);
    guardado(1, caeDe(1));
    guardado(2, "");
    wsfe.setLastAuthorisedErrors({{501, "Error interno de aplicación"}});
    for (const char* tipo : {"1", "6"})
        host.expectMessage(
            ui::MsgIcon::None,
            std::string("Punto Venta: 3 Código: ") + tipo + "\r\n Error:  501 Error interno de aplicación",
            ui::MsgResult::OK);
    MFRMGrillaControl_FE_AFIP& f = control();
    EXPECT_EQ(f.FSPRLPG.maxRows(), 2);
    EXPECT_EQ(consultas(), 2);
    EXPECT_EQ(f.MLBLGenerando.caption(), "Consulta Finalizada");
    EXPECT_EQ(host.pendingAnswers(), 0u);
    EXPECT_FALSE(rojo(1));
    EXPECT_TRUE(rojo(2));
}

TEST_P(ControlAFIPTest, AnAnswerOfBlankErrorsIsAskedOnceMore) {
    enAFIP(3);
    guardado(3, caeDe(3));
    struct Caso {
        int veces;
        const char *cae, *estado;
    } casos[] = {{1, "", "A"}, {2, nullptr, "Error: 0  "}};
    int antes = 0;
    for (const Caso& c : casos) {
        wsfe.setQueryErrors({{0, ""}}, c.veces);
        MFRMGrillaControl_FE_AFIP& f = control();
        EXPECT_EQ(consultas() - antes, 2) << c.veces;
        antes = consultas();
        EXPECT_EQ(f.FSPRLPG.text(1, Col::ColCAEAFIP), c.cae ? caeDe(3) : "") << c.veces;
        EXPECT_EQ(f.FSPRLPG.text(1, Col::ColEstado), c.estado) << c.veces;
    }
}

// An answer of another voucher, or with a result or a due date AFIP does not give, is the row's error: the
// row shows neither AFIP's CAE nor its state.
TEST_P(ControlAFIPTest, AnAnswerThatIsNotTheVoucherAskedAboutIsTheRowsError) {
    enAFIP(3);
    guardado(3, caeDe(3));
    for (const RespuestaAjena& r : kRespuestasAjenas) {
        SCOPED_TRACE(r.caso);
        wsfe.alterAnswer = [&r](const std::string& op, std::string a) {
            return op == "FECompConsultar" ? testnet::withText(std::move(a), r.elemento, r.valor) : a;
        };
        MFRMGrillaControl_FE_AFIP& f = control();
        ASSERT_EQ(f.FSPRLPG.maxRows(), 1);
        if (*r.texto) {
            EXPECT_EQ(f.FSPRLPG.text(1, Col::ColEstado), "Error: 0  " + kRechazoConsulta + r.texto);
            EXPECT_EQ(f.FSPRLPG.text(1, Col::ColCAEAFIP), "");
        } else {
            EXPECT_EQ(f.FSPRLPG.text(1, Col::ColEstado), "A");
            EXPECT_EQ(f.FSPRLPG.text(1, Col::ColCAEAFIP), caeDe(3));
        }
        wsfe.alterAnswer = nullptr;
    }
}

TEST_P(ControlAFIPTest, ABookLimitsTheSelectionAndTheRangeCheck) {
    enAFIP(1);
    enAFIP(2);
    enAFIP(1, "20240305", 6);
    enAFIP(2, "20240305", 6);
    enAFIP(3, "20240305", 6);
    guardado(1, caeDe(1));
    guardado(2, caeDe(2));
    guardado(1, caeDe(1), db::DateTime::date(2024, 3, 5), "DB");
    guardado(2, caeDe(2), db::DateTime::date(2024, 3, 5), "DB");
    MFRMGrillaControl_FE_AFIP& f = control(1);  // "FACTURA A - (DA-0003)"
    EXPECT_EQ(f.MDBCComprobante.text(), "FACTURA A - (DA-0003)");
    EXPECT_EQ(claves(), (std::vector<std::string>{"0003 001 00000001", "0003 001 00000002"}));
    EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), 1);
    EXPECT_EQ(wsfe.lastRequest("FECompUltimoAutorizado")->value("CbteTipo"), "1");

    // "Todos": every book, and its range (number 3 of type 6 found above the stored run).
    f.MDBCComprobante.setListIndex(0);
    f.FSPRLPG_GotFocus();
    EXPECT_EQ(claves(),
              (std::vector<std::string>{"0003 001 00000001", "0003 001 00000002", "0003 006 00000001",
                                        "0003 006 00000002", "0003 006 00000003"}));
    EXPECT_EQ(wsfe.requestCount("FECompUltimoAutorizado"), 3);
}

TEST_P(ControlAFIPTest, TheGridGoesToTheClipboardWithItsHeader) {
    enAFIP(1);
    enAFIP(2);
    guardado(1, caeDe(1));
    guardado(2, caeDe(2));
    MFRMGrillaControl_FE_AFIP& f = control();
    f.SCMDCopiaralportapapeles.doClick();
    const std::string texto = host.clipboardText();
    EXPECT_EQ(texto.substr(0, texto.find('\n')),
              "Fecha\tComprobante Grenvola\tImporte en Grenvola\tC.A.E. Grenvola\tCbante. AFIP\tC.A.E. AFIP\t"
              "Estado\tRazon social\tCodigo Comprobante\r")
        << texto;
    EXPECT_NE(texto.find("05/03/2024\tFV A 0003-00000001\t1210.00\t" + caeDe(1) + "\t0003 001 00000001\t" +
                         caeDe(1) + "\tA\t(01-000100) CLIENTE SA\t001"),
              std::string::npos)
        << texto;
}

TEST_P(ControlAFIPTest, TheQueryButtonOffersToRegisterWhatOnlyAFIPHolds) {
    enAFIP(1);
    enAFIP(2);
    enAFIP(3);
    guardado(1, caeDe(1));
    guardado(3, caeDe(3));
    MFRMGrillaControl_FE_AFIP& f = control();
    ASSERT_EQ(f.FSPRLPG.maxRows(), 3);
    struct Caso {
        int fila;
        bool agregar;
    } casos[] = {{1, false}, {2, true}};
    for (const Caso& c : casos) {
        bool visto = false;
        host.onModal("MFRMComprobanteAFIPFE", [&](ui::Form& form) {
            auto& q = static_cast<MFRMComprobanteAFIPFE&>(form);
            visto = true;
            // The first focus passes through the undrawn stop to the exit button.
            EXPECT_TRUE(q.Auxiliar.focusStop());
            EXPECT_EQ(q.activeControl(), &q.SCMDSalir);
            EXPECT_EQ(q.SCMDAgregar.visible(), c.agregar) << c.fila;
            EXPECT_EQ(q.FPLINumeroComprobante.text(), std::to_string(c.fila)) << c.fila;
            EXPECT_EQ(q.FTXTCAE.text(), caeDe(c.fila)) << c.fila;
            q.SCMDSalir.doClick();
        });
        f.FSPRLPG.setActiveCell(c.fila, 1);
        ASSERT_TRUE(f.SCMDConsultarAFIP.enabled());
        f.SCMDConsultarAFIP.doClick();
        EXPECT_TRUE(visto);
        EXPECT_EQ(s.GLO_CodigoComprobante, "001");
    }
}

// The sales invoice's "&AFIP" opens the query by name, on the voucher the globals name.
TEST_P(ControlAFIPTest, TheQueryOpensByNameOnTheVoucherTheGlobalsName) {
    enAFIP(2);
    forms::Aperturas registro;
    vouchers::RegistrarControlComprobantesAFIP(registro);
    s.GLO_Modo = "C";
    s.GLO_CodigoComprobante = "001";
    s.GLO_SucursalComprobante = 3;
    s.GLO_NumeroComprobante = 2;
    bool visto = false;
    host.onModal("MFRMComprobanteAFIPFE", [&](ui::Form& form) {
        auto& q = static_cast<MFRMComprobanteAFIPFE&>(form);
        visto = true;
        EXPECT_EQ(q.FTXTCAE.text(), caeDe(2));
        q.SCMDSalir.doClick();
    });
    forms::Apertura a{s, "MFRMComprobanteAFIPFE"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    EXPECT_TRUE(registro.Abrir(a));
    EXPECT_TRUE(visto);
}

// ---- the query form -----------------------------------------------------------------------------------

TEST(TipoComprobanteDeAFIP, FollowsTheTable) {
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"001", "DA", "FV"}, {"201", "DA", "FV"}, {"002", "BA", "NDEB"}, {"203", "TA", "NCRE"},
        {"006", "DB", "FV"}, {"206", "DB", "FV"}, {"207", "BB", "NDEB"}, {"008", "TB", "NCRE"},
        {"060", "CA", "FP"}, {"065", "TL", "CP"}, {"011", "", ""},       {"260", "", ""},
    };
    for (const auto& [afip, tipo, codigo] : casos) {
        const auto t = vouchers::TipoComprobanteDeAFIP(afip);
        EXPECT_EQ(t ? t->Tipo : "", tipo) << afip;
        EXPECT_EQ(t ? t->Codigo : "", codigo) << afip;
    }
}

class ConsultaAFIPTest : public ControlAFIPTest {
  protected:
    MFRMComprobanteAFIPFE& consulta(const char* tipo, int nro, bool agregar) {
        s.GLO_CodigoComprobante = tipo;
        s.GLO_SucursalComprobante = 3;
        s.GLO_NumeroComprobante = nro;
        s.GLO_TipoComprobante = "DA";
        q_ = std::make_unique<MFRMComprobanteAFIPFE>(s);
        q_->SCMDAgregar.setVisible(agregar);
        EXPECT_TRUE(q_->CargarComprobanteAFIP());
        return *q_;
    }
    void TearDown() override {
        q_.reset();
        forms::Aperturas::global().Quitar("MFRMVentasFacturacionRenglonPedido");
        ControlAFIPTest::TearDown();
    }
    void cuentaConDocumento(std::int16_t uen, std::int32_t codigo, const std::string& documento) {
        prueba::cuenta(*admin, uen, codigo, documento);
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_DNICUIT = ? WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                       {db::Value(documento), db::Value(uen), db::Value(codigo)});
    }
    std::unique_ptr<MFRMComprobanteAFIPFE> q_;
};

TEST_P(ConsultaAFIPTest, TheBuyerIsMatchedToTheHighestAccountWithItsDocument) {
    enAFIP(5, "20240305", 1, 1234567, 96);
    cuentaConDocumento(1, 200, "01234567");
    cuentaConDocumento(2, 150, "01234567");
    cuentaConDocumento(60, 900, "01234567");  // UEN 50 and up are no customers
    cuentaConDocumento(1, 300, "1234567");
    MFRMComprobanteAFIPFE& q = consulta("001", 5, false);
    EXPECT_EQ(q.FPLIDNICUIT.text(), "96");
    EXPECT_EQ(q.FPLICantidadCuentas.text(), "2");
    EXPECT_EQ(q.FPLICodigoUENCta.text(), "2");
    EXPECT_EQ(q.FPLICodigoCuenta.text(), "150");
    EXPECT_EQ(q.FTXTNombre.text(), "Cuenta 150");
    EXPECT_EQ(q.FPDTFecha.text(), "05/03/2024");
    EXPECT_EQ(q.FTXTCAE.text(), caeDe(5));
    EXPECT_EQ(q.FPDSTotal.text(), "1210.00");
    EXPECT_EQ(q.FPDSImporteNeto.text(), "1000.00");

    // A CUIT is looked up as AFIP gives it.
    enAFIP(6);
    cuentaConDocumento(1, 400, "30700112234");
    MFRMComprobanteAFIPFE& c = consulta("001", 6, false);
    EXPECT_EQ(c.FPLICantidadCuentas.text(), "1");
    EXPECT_EQ(c.FPLICodigoCuenta.text(), "400");
}

// An answer that is not the voucher asked about is told, and nothing of it is shown nor offered to register.
TEST_P(ConsultaAFIPTest, AnAnswerThatIsNotTheVoucherAskedAboutIsToldAndNotShown) {
    enAFIP(3);
    for (const RespuestaAjena& r : kRespuestasAjenas) {
        SCOPED_TRACE(r.caso);
        wsfe.alterAnswer = [&r](const std::string& op, std::string a) {
            return op == "FECompConsultar" ? testnet::withText(std::move(a), r.elemento, r.valor) : a;
        };
        if (*r.texto)
            host.expectMessage(ui::MsgIcon::Critical, kRechazoConsulta + r.texto, ui::MsgResult::OK,
                               "Error AFIP:");
        MFRMComprobanteAFIPFE& q = consulta("001", 3, true);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(q.FTXTCAE.text(), *r.texto ? "" : caeDe(3));
        EXPECT_EQ(q.FPDTFecha.text(), *r.texto ? "" : "05/03/2024");
        EXPECT_EQ(q.FPDSTotal.text(), *r.texto ? "0.00" : "1210.00");
        EXPECT_EQ(q.SCMDAgregar.enabled(), !*r.texto);
        wsfe.alterAnswer = nullptr;
    }
}

TEST_P(ConsultaAFIPTest, RegisteringThroughTheInvoicingForm) {
    enAFIP(12);
    cuentaConDocumento(1, 100, "30700112234");
    bool guardar = false;
    int aperturas = 0;
    forms::Aperturas::global().Registrar("MFRMVentasFacturacionRenglonPedido", [&](forms::Apertura& a) {
        ++aperturas;
        EXPECT_TRUE(a.propiedadBool("AltaxAFIP", false));
        EXPECT_EQ(a.sesion.GLO_Modo, "A");
        EXPECT_EQ(a.sesion.GLO_TipoComprobante, "DA");
        EXPECT_EQ(a.sesion.GLO_CodigoComprobanteAlta, "FV");
        if (!guardar) return;
        guardado(12, caeDe(12));
        a.sesion.GLO_Respuesta = db::Value(true);
    });
    s.GLO_Modo = "C";
    MFRMComprobanteAFIPFE& q = consulta("001", 12, true);
    const std::filesystem::path qr = carpeta() / ("QR_" + std::string(kCuit) + "_DA000300000012.jpg");
    EXPECT_EQ(q.ArchivoQR, qr.string());
    EXPECT_TRUE(std::filesystem::exists(qr));

    // Closed without saving: the query stays, nothing handed back.
    host.onModal("MFRMComprobanteAFIPFE", [&](ui::Form&) {
        q.SCMDAgregar.doClick();
        EXPECT_TRUE(q.isVisible());
        EXPECT_EQ(s.GLO_TextoAuxiliar, "");
        EXPECT_EQ(s.GLO_Modo, "C");
        guardar = true;
        q.SCMDAgregar.doClick();
        EXPECT_FALSE(q.isVisible());
    });
    q.showModal();
    EXPECT_EQ(aperturas, 2);
    EXPECT_EQ(s.GLO_TextoAuxiliar, "FV A 0003-00000012");
    EXPECT_TRUE(std::filesystem::exists(qr));  // kept for the registered voucher

    // A type the system does not register from AFIP ends the click.
    MFRMComprobanteAFIPFE& otro = consulta("011", 12, true);
    otro.SCMDAgregar.doClick();
    EXPECT_EQ(aperturas, 2);
    EXPECT_EQ(s.GLO_TipoComprobante, "");

    // "&Salir" deletes the image.
    MFRMComprobanteAFIPFE& ultimo = consulta("001", 12, true);
    ASSERT_TRUE(std::filesystem::exists(qr));
    ultimo.SCMDSalir.doClick();
    EXPECT_FALSE(std::filesystem::exists(qr));
}

}  // namespace

ORV_ON_BOTH_ENGINES(ControlAFIPTest);
ORV_ON_BOTH_ENGINES(ConsultaAFIPTest);
