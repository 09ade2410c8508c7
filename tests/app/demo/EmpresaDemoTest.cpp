// The demo company: created once with a private password file, kept afterwards, and named in the
// program's Sistema.ini.
#include "accounting/Registro.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "accounts/Registro.h"
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "accounts/email/MOD_Emails.h"
#include "accounts/labels/MFRMMailingImpresion.h"
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "accounts/selection/SeleccionCtaCte.h"
#include "accounts/statement/ListadosCuentaCorriente.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "app/admin/MFRMBackup.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/MFRMPassword.h"
#include "app/login/ParametrosSesion.h"
#include "app/security/Registro.h"
#include "business/CuentaContable.h"
#include "business/Cuit.h"
#include "business/DocumentosOrigen.h"
#include "data/ClaveUsuario.h"
#include "data/config/SistemaIni.h"
#include "database/startup/StartupDatabase.h"
#include "documents/GrillaRetenciones.h"
#include "documents/GrillaValores.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "forms/Libreria.h"
#include "forms/ValorControl.h"
#include "lookups/IEMFRMSelCheques.h"
#include "lookups/Registro.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"
#include "platform/os/Files.h"
#include "platform/os/ProfileFile.h"
#include "platform/ui/NumberInput.h"
#include "platform/ui/TestHost.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "reports/Reportes.h"
#include "tests/app/OrdenPagoDemo.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Engines.h"
#include "tests/support/Scratch.h"
#include "treasury/Lectura.h"
#include "treasury/LineaValor.h"
#include "treasury/Parametros.h"
#include "treasury/Registro.h"
#include "treasury/TablasReferencia.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/bank_voucher/Registro.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/Registro.h"
#include "treasury/cheque_printing/MFRMReimpresionCheques.h"
#include "treasury/cheques/IEMFRMRegulCheque.h"
#include "treasury/deposits/IEMFRMDepositosBan.h"
#include "treasury/deposits/Registro.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"
#include "treasury/payment_order/Registro.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/Registro.h"
#include "treasury/rejection/IEMFRMRechazosCheques.h"
#include "treasury/rejection/Registro.h"
#include "treasury/transfer/IEMFRMTransfValores.h"
#include "treasury/transfer/Registro.h"
#include "treasury/value_lines/IEMFRMValorDeposito.h"
#include "treasury/value_lines/MFRMCompBancario.h"
#include "treasury/value_lines/MFRMValorEfectivo.h"
#include "treasury/withholdings/IEMFRMAgregarRetencionPago.h"
#include "vouchers/Registro.h"
#include "vouchers/afip_control/MFRMGrillaControl_FE_AFIP.h"
#include "vouchers/exchange_difference/MFRMGrillaDiferenciaCambio.h"
#include "vouchers/livestock/MFRMVentasComprasHacienda.h"
#include "vouchers/order_lines/ColumnasRenglonPedido.h"
#include "vouchers/order_lines/MFRMSeleccionRenglonPedido.h"
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_invoicing/GrillasFacturacion.h"
#include "vouchers/sales_invoicing/MFRMVentasFacturacionRenglonPedido.h"
#include "vouchers/tax_rolls/ActualizacionPadron.h"
#include "vouchers/withholding/MFRMGrillaComprobantesRetenciones.h"
#include "vouchers/withholding/MFRMVentasComprasRetenciones.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// The voucher-code lookup as a user answers it: the list loaded, its codes kept in `ofrecidos`, the
// first row chosen.
void elegirPrimerCodigo(ui::TestHost& host, std::vector<std::string>& ofrecidos) {
    host.onModal("MFRMAyuCodComprobante", [&ofrecidos](ui::Form& f) {
        auto& ayuda = static_cast<lookups::MFRMAyuCodComprobante&>(f);
        ayuda.pressKey(ui::keys::Return);
        for (int fila = 1; fila <= ayuda.grilla.maxRows(); ++fila)
            ofrecidos.push_back(ayuda.grilla.text(fila, 1) + ayuda.grilla.text(fila, 2));
        ayuda.grilla.userClickCell(1, 1);
        ayuda.pressKey(ui::keys::Return);
    });
}

// The cheque multi-selection as a user answers it: the cheques' class chosen, the list's numbers kept in
// `listados`, the rows clicked (after the click that brings the focus) and chosen.
void elegirCheques(ui::TestHost& host, std::vector<int> filas, std::vector<std::string>& listados) {
    host.onModal("IEMFRMSelCheques", [filas, &listados](ui::Form& f) {
        auto& d = dynamic_cast<lookups::IEMFRMSelCheques&>(f);
        d.McboClaseValor.setFocus();
        d.McboClaseValor.setListIndex(d.McboClaseValor.findItemData(2));
        d.grilla.setFocus();
        for (int fila = 1; fila <= d.grilla.maxRows(); ++fila) listados.push_back(d.grilla.text(fila, 4));
        d.grilla.userClickCell(2, 4);
        for (int fila : filas) d.grilla.userClickCell(fila, 4);
        d.clickControl(d.SCMDSeleccionar);
    });
}

// The demo's tests run once per engine: the test binary is registered twice, the second time with
// ORV_TEST_DEMO_ENGINE=postgresql (tests/app/demo/CMakeLists.txt, its cases named ".../PostgreSQL").
// There every demo goes to a database of its own on the tests' PostgreSQL server, named to the demo
// tool through its environment variable, and dropped after the test; without the server the cases
// skip as every PostgreSQL case does.
db::Engine motorDemo() {
    const char* motor = std::getenv("ORV_TEST_DEMO_ENGINE");
    return motor && std::string(motor) == "postgresql" ? db::Engine::PostgreSQL : db::Engine::SQLite;
}

class Demo : public ::testing::Test {
  protected:
    Demo() {
        carpeta_ = prueba::scratchFolder("demo");
        std::filesystem::create_directories(carpeta_ / "bin");
    }
    ~Demo() override {
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    void SetUp() override {
        ::unsetenv(demo::kVariableServidor);
        if (motorDemo() == db::Engine::SQLite) return;
        ORV_SKIP_WITHOUT_ENGINE(db::Engine::PostgreSQL);
        const std::string conninfo =
            std::string(std::getenv("ORV_PG_CONNINFO")) + " dbname=" + prueba::uniqueName("orv_demo_");
        ::setenv(demo::kVariableServidor, conninfo.c_str(), 1);
        servidor_ = demo::ServidorDemoDelEntorno();
        borrarBaseServidor();  // one a killed run left under this process number
    }
    void TearDown() override {
        ::unsetenv(demo::kVariableServidor);
        if (servidor_) borrarBaseServidor();
    }
    void borrarBaseServidor() const {
        db::ConnectionString administracion = *servidor_;
        administracion.set("dbname", "postgres");
        db::open(administracion)
            ->execute("DROP DATABASE IF EXISTS " + servidor_->value("dbname") + " WITH (FORCE)");
    }
    // The company database the start-up row names: the demo's file, or its database on the server.
    std::string baseEmpresaEsperada() const {
        return servidor_ ? servidor_->value("dbname") : std::string(demo::kArchivoEmpresa);
    }
    std::filesystem::path demo() const { return carpeta_ / "datos" / "orvanel" / "demo"; }
    // The demo's company database, where its start-up database names it.
    db::ConnectionString csEmpresa() const {
        return database::StartupDatabase(demo() / demo::kArchivoBaseInicio)
            .companies()
            .at(0)
            .connectionString(demo());
    }
    std::unique_ptr<db::Connection> abrirEmpresa() const { return db::open(csEmpresa()); }
    std::string claveGuardada() const {
        auto c = abrirEmpresa();
        return c->scalar("SELECT USU_CONTRASENIA FROM SEG_USUARIOS WHERE USU_USUARIO = 'SUPERVISOR'")
            .toText();
    }
    // The adjustment notes opened after a login on the demo (TheAdjustmentNotes... below).
    void probarNotasAjuste(ui::TestHost& host, data::Session& s, app::Programa& p, const std::string& clave);
    // The supervisor logged in on the demo, the parameters loaded as the main menu does.
    void ingresar(data::Session& s, app::Programa& p, const std::string& clave);
    // New accounts in each UEN, an account saved unchanged, a VAT adjustment and a label run (below).
    void probarAltasAjusteEtiquetas(ui::TestHost& host, data::Session& s);
    // The withholding vouchers, the electronic books' forms and the received voucher (below).
    void probarRetencionesYLibros(ui::TestHost& host, data::Session& s);
    // The livestock settlements made by others: their list and a purchase typed and saved (below).
    void probarHacienda(ui::TestHost& host, data::Session& s);
    // The exchange difference waiting for its note (below).
    void probarDiferenciaCambio(ui::TestHost& host, data::Session& s);
    // A VAT adjustment's field typed and left, as the user does.
    static void tipearAjuste(accounts::IEMFRMAjustesIva& f, ui::Control& campo, const std::string& valor) {
        campo.setFocus();
        if (auto* c = dynamic_cast<ui::ComboBox*>(&campo))
            c->setListIndex(c->findItemData(std::stol(valor)));
        else if (auto* m = dynamic_cast<ui::MaskBox*>(&campo))
            m->setUnFmtText(valor);
        else if (auto* e = dynamic_cast<ui::Edit*>(&campo))
            e->setText(valor);
        f.ftxtprimerfoco.setFocus();
    }
    // A new VAT adjustment shown, of a purchase invoice of the received vouchers' supplier 1-1004.
    static void nuevoAjusteProveedor(accounts::IEMFRMAjustesIva& ajuste) {
        ajuste.Action = 1;
        ajuste.primeractivacion = true;
        ajuste.show();
        tipearAjuste(ajuste, ajuste.McboAjustede, "1");
        tipearAjuste(ajuste, ajuste.FintUenCuenta, "1");
        tipearAjuste(ajuste, ajuste.FintCodigoCuenta, "1004");
        tipearAjuste(ajuste, ajuste.McboTipoMovimiento, "1");
    }
    // The demo created, the forms registered and the supervisor logged in; `prueba` runs on that
    // session, and an unexpected box fails the test with its text.
    void enSesion(const std::function<void(ui::TestHost&, data::Session&)>& prueba);
    // How many codes the voucher list of a process offers on each side, purchases first.
    static std::vector<int> codigosOfrecidos(ui::TestHost& host, data::Session& s, const char* proceso);
    std::filesystem::path carpeta_;
    std::optional<db::ConnectionString> servidor_;  // PostgreSQL: the demo's database on the server
};

TEST_F(Demo, CreatesTheCompanyWithAHashedPasswordKeptInAPrivateFile) {
    demo::ResultadoDemo r = demo::CrearDemo(demo(), carpeta_ / "bin");
    ASSERT_TRUE(r.creada);
    EXPECT_EQ(r.clave.size(), 12u);

    const std::string guardada = claveGuardada();
    EXPECT_TRUE(data::EsClaveHasheada(guardada));
    EXPECT_TRUE(data::VerificarClave("SUPERVISOR", r.clave, guardada));
    {
        // The upper-case hash beside it, for the supervisor dialogs.
        auto c = abrirEmpresa();
        const data::ClaveGuardada ambas{
            guardada, c->scalar("SELECT USU_CONTRASENIAMAYUSCULAS FROM SEG_USUARIOS WHERE USU_USUARIO = "
                                "'SUPERVISOR'")
                          .toText()};
        std::string minusculas = r.clave;
        for (char& ch : minusculas) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(data::VerificarClaveMayusculas(minusculas, ambas), std::optional<bool>(true));
    }

    struct stat st {};
    ASSERT_EQ(::stat(r.archivoClave.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream in(r.archivoClave);
    std::stringstream texto;
    texto << in.rdbuf();
    EXPECT_NE(texto.str().find(r.clave), std::string::npos);

    database::StartupDatabase inicio(r.baseInicio);
    auto empresas = inicio.companies();
    ASSERT_EQ(empresas.size(), 1u);
    EXPECT_EQ(empresas[0].IN_BASESQL, baseEmpresaEsperada());

    os::ProfileFile ini = os::ProfileFile::load(r.sistemaIni);
    EXPECT_EQ(config::LeerPathBaseInicio(ini), r.baseInicio.string());
    config::ConfiguracionIni cfg;
    EXPECT_TRUE(config::Cargar_INIs(ini, cfg, {}).ok()) << "every mandatory key is there";
}

// The vouchers refuse an account whose CUIT fails its check digit, so the demo's must all pass it.
TEST_F(Demo, EveryAccountHasAValidCuitAndAVatConditionWithAfipsId) {
    ASSERT_TRUE(demo::CrearDemo(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    EXPECT_GT(c->scalar("SELECT COUNT(*) FROM MAESTROCUENTAS").toInt32(), 0);
    for (db::RecordSet r = c->query("SELECT MAE_CODIGO, MAE_DNICUIT FROM MAESTROCUENTAS"); !r.eof();
         r.moveNext())
        EXPECT_TRUE(business::ValidarCuit(r[1].toText()))
            << "account " << r[0].toText() << ": " << r[1].toText();
    EXPECT_TRUE(
        business::ValidarCuit(business::FormatearCuit(c->scalar("SELECT EMP_CUIT FROM IEEMPRESA").toText())));
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM MAESTROCUENTAS M LEFT JOIN CONDICIONIVA V ON V.IVA_CODIGO = "
                        "M.MAE_SITUACIONIVA WHERE V.IVA_CODIGOAFIP IS NULL")
                  .toInt32(),
              0);
    EXPECT_EQ(c->scalar("SELECT V.IVA_CODIGOAFIP FROM IEEMPRESA E JOIN CONDICIONIVA V ON V.IVA_CODIGO = "
                        "E.EMP_SITUACIONIVA")
                  .toInt32(),
              1);
}

// The statements of the demo: movements in pesos and in dollars, and the opening-balance voucher "SA"
// with its book in each UEN, which the statement's opening rows read.
TEST_F(Demo, HasMovementsInBothCurrenciesAndTheOpeningBalanceVoucher) {
    ASSERT_TRUE(demo::CrearDemo(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    for (int moneda : {1, 2})
        EXPECT_GE(
            c->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_MONEDA = ?", {db::Value(moneda)}).toInt32(),
            2)
            << moneda;
    // The analytic query of account 1002 shows paid parts in both currencies: every payment stands on
    // its instalment, whose paid part is what its payments add up to.
    EXPECT_EQ(
        c->scalar("SELECT COUNT(DISTINCT PAG_MONEDA) FROM IECTASCTESPG WHERE PAG_CODIGOMAE = 1002").toInt32(),
        2);
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IECTASCTES D WHERE D.DEU_CODIGOMAE = 1002 AND D.DEU_IMPORTEPAGADO <> "
                  "COALESCE((SELECT SUM(P.PAG_IMPORTEMONEDA) FROM IECTASCTESPG P WHERE P.PAG_CODIGOMAE = "
                  "D.DEU_CODIGOMAE AND P.PAG_NUMEROCBANTE = D.DEU_NUMEROCBANTE AND P.PAG_CUOTA = D.DEU_CUOTA "
                  "AND P.PAG_TIPOCONCTACTE = D.DEU_TIPOCONCTACTE), 0)")
            .toInt32(),
        0);
    // Every instalment of an account stands on one (a sundry payee's, of account 0, on none).
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IECTASCTES D LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
                        "D.DEU_CODIGOUEN AND M.MAE_CODIGO = D.DEU_CODIGOMAE WHERE D.DEU_CODIGOMAE <> 0 AND "
                        "M.MAE_CODIGO IS NULL")
                  .toInt32(),
              0);
    // The opening-balance voucher and the mailing labels' voucher, with a book in each UEN.
    for (const char* tipo : {"SA", "QQ"})
        for (int uen : {demo::kUenCentral, demo::kUenSucursal})
            EXPECT_EQ(
                c->scalar("SELECT COUNT(*) FROM IETCOMPROBTCODIGO C JOIN IETCOMPROBSUC S ON S.TCO_TIPO = "
                          "C.TCC_TIPO AND S.TCO_LETRA = C.TCC_LETRA WHERE C.TCC_TIPO = ? AND C.TCC_CODIGO = "
                          "? AND S.TCO_SUCURSAL = ?",
                          {db::Value(tipo), db::Value(tipo), db::Value(uen)})
                    .toInt32(),
                1)
                << tipo << " " << uen;
}

// The demo's journal entries: manual ones on a manual document, an automatic one on an automatic
// document, a closing entry; each with its document and balanced lines.
TEST_F(Demo, HasManualAndAutomaticEntriesWithTheirDocuments) {
    ASSERT_TRUE(demo::CrearDemo(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    EXPECT_GE(c->scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_TIPOASIENTO = 0 AND ASE_DOCCONTABLE = "
                        "'ASMAN'")
                  .toInt32(),
              1);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_DOCCONTABLE = 'ASCIM'").toInt32(), 1);
    EXPECT_GE(c->scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_TIPOASIENTO = 1").toInt32(), 1);
    EXPECT_EQ(
        c->scalar(
             "SELECT COUNT(*) FROM IECTBASIENTO A LEFT JOIN IECTBDOCCONTABLES D ON D.CTD_SUCURSAL = "
             "A.ASE_SUCURSAL AND D.CTD_DOCCONTABLE = A.ASE_DOCCONTABLE WHERE D.CTD_DOCCONTABLE IS NULL OR "
             "D.CTD_AUTOMATICO <> A.ASE_TIPOASIENTO")
            .toInt32(),
        0);
    EXPECT_EQ(
        c->scalar(
             "SELECT COUNT(*) FROM (SELECT ASD_NUMEROASIENTOINT FROM IECTBASIENTODET GROUP BY "
             "ASD_SUCURSAL, ASD_NUMEROASIENTOINT HAVING SUM(CASE ASD_COLUMNA WHEN 'D' THEN ASD_TOTAL ELSE "
             "-ASD_TOTAL END) <> 0) X")
            .toInt32(),
        0);
}

// Every counter of the demo continues after what is stored: the accounts of each UEN, the branch's
// third-party vouchers ("CT" book), its remitos ("RA" book) and the entries; every stored voucher has its
// journal entry, and so has every instalment of an account (a sundry payee's is posted by its voucher's).
TEST_F(Demo, ItsCountersContinueAfterWhatIsStored) {
    ASSERT_TRUE(demo::CrearDemo(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    // A chequebook's numbering is a book of type "FC" under its format code: no point of sale of the
    // sales invoices ("FC" too) may share that row, or the invoice's print and deletion checks, which
    // find a book by its type and point of sale, read the chequebook.
    // An invoice book continues after the stored invoices of its letter and point of sale.
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE COALESCE(TCO_NUMEROINICIO, 0) < (SELECT "
                        "MAX(FVE_NUMEROCOMPROBANTE) FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = "
                        "TCO_TIPO AND FVE_LETRACOMPROBANTE = TCO_LETRA AND FVE_SUCURSALCOMPROBANTE = "
                        "TCO_SUCURSAL)")
                  .toInt32(),
              0);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM (SELECT TCO_TIPO, TCO_SUCURSAL FROM IETCOMPROBSUC GROUP BY "
                        "TCO_TIPO, TCO_SUCURSAL HAVING COUNT(*) > 1) X")
                  .toInt32(),
              0);
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IESUCURSALESNUM N WHERE N.SUN_NUMERADOR = 'NUMERADOR_CUENTAS' AND "
                  "N.SUN_VALOR < (SELECT MAX(MAE_CODIGO) FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = "
                  "N.SUN_CODIGO)")
            .toInt32(),
        0);
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_CUENTAS'").toInt32(),
        2);
    EXPECT_GE(
        c->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT' AND TCO_SUCURSAL = 1")
            .toInt32(),
        c->scalar("SELECT MAX(TCE_IDCOMPROBANTE) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1").toInt32());
    EXPECT_EQ(
        c->scalar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'RA' AND TCO_SUCURSAL = 1 "
                  "AND TCO_LETRA = 'R'")
            .toInt32(),
        c->scalar("SELECT MAX(CRE_NUMEROCOMPROBANTE) FROM REMITOSCABEZA WHERE CRE_TIPOCOMPROBANTE = 'RA' "
                  "AND CRE_SUCURSALCOMPROBANTE = 1 AND CRE_LETRACOMPROBANTE = 'R'")
            .toInt32());
    EXPECT_EQ(
        c->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1 AND SUN_NUMERADOR = "
                  "'NUMERADOR_ASIENTOS'")
            .toInt32(),
        c->scalar("SELECT MAX(ASE_NUMEROASIENTOINT) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1").toInt32());
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_ASIENTOINGRESO NOT IN (SELECT "
                        "ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_SUCURSAL = TCE_SUCURSAL)")
                  .toInt32(),
              0);
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IECTASCTES D WHERE D.DEU_CODIGOMAE <> 0 AND NOT EXISTS (SELECT 1 "
                  "FROM IECTBASIENTO A WHERE "
                  "A.ASE_TIPOCONCTACTE = D.DEU_TIPOCONCTACTE AND A.ASE_CONCEPTOCTACTE = "
                  "D.DEU_CONCEPTOCTACTE AND A.ASE_CODIGOENTIDAD = '01' || SUBSTR('000000', 1, 6 - "
                  "LENGTH(CAST(D.DEU_CODIGOMAE AS VARCHAR(10)))) || CAST(D.DEU_CODIGOMAE AS VARCHAR(10)))")
            .toInt32(),
        0);
}

TEST_F(Demo, ASecondRunKeepsTheDemoAndItsPassword) {
    demo::ResultadoDemo primera = demo::CrearDemo(demo(), carpeta_ / "bin");
    const std::string guardada = claveGuardada();
    demo::ResultadoDemo segunda = demo::CrearDemo(demo(), carpeta_ / "bin");
    EXPECT_FALSE(segunda.creada);
    EXPECT_TRUE(segunda.clave.empty());
    EXPECT_EQ(claveGuardada(), guardada);
    EXPECT_TRUE(data::VerificarClave("SUPERVISOR", primera.clave, claveGuardada()));
}

TEST_F(Demo, AnExistingSistemaIniOnlyGainsTheStartupDatabase) {
    const std::filesystem::path ini = config::RutaSistemaIni(carpeta_ / "bin");
    {
        std::ofstream out(ini);
        out << "[SQL]\nVersion=70\n";
    }
    demo::ResultadoDemo r = demo::CrearDemo(demo(), carpeta_ / "bin");
    os::ProfileFile leido = os::ProfileFile::load(ini);
    EXPECT_EQ(config::LeerIni(leido, "SQL", "Version"), "70");
    EXPECT_EQ(config::LeerPathBaseInicio(leido), r.baseInicio.string());
    EXPECT_EQ(config::LeerIni(leido, "VALEFLETE", "Copias"), "");
}

TEST_F(Demo, AStartupDatabaseThatIsGoneIsReplacedByTheDemo) {
    const std::filesystem::path ini = config::RutaSistemaIni(carpeta_ / "bin");
    {
        std::ofstream out(ini);
        out << "[PATHS]\ndatos=" << (carpeta_ / "no-esta.db").string() << "\n";
    }
    demo::ResultadoDemo r = demo::CrearDemo(demo(), carpeta_ / "bin");
    EXPECT_EQ(config::LeerPathBaseInicio(os::ProfileFile::load(ini)), r.baseInicio.string());
    const std::filesystem::path propia = carpeta_ / "propia.db";
    database::StartupDatabase::create(propia);
    {
        std::ofstream out(ini);
        out << "[PATHS]\ndatos=" << propia.string() << "\n";
    }
    demo::CrearDemo(demo(), carpeta_ / "bin");
    EXPECT_EQ(config::LeerPathBaseInicio(os::ProfileFile::load(ini)), propia.string());
}

TEST_F(Demo, TheToolPrintsThePasswordOnceAndWhereItIsKept) {
    const std::string entorno = "XDG_DATA_HOME=" + (carpeta_ / "datos").string();
    const std::string comando =
        "env " + entorno + " " + ORVANEL_DEMO_BINARY + " " + (carpeta_ / "bin").string();
    auto correr = [&] {
        std::string salida;
        FILE* p = ::popen(comando.c_str(), "r");
        char buf[512];
        while (p && std::fgets(buf, sizeof buf, p)) salida += buf;
        EXPECT_EQ(p ? ::pclose(p) : -1, 0);
        return salida;
    };
    const std::string primera = correr();
    EXPECT_NE(primera.find("contraseña"), std::string::npos);
    EXPECT_NE(primera.find(demo::kArchivoClave), std::string::npos);
    std::ifstream in(demo() / demo::kArchivoClave);
    std::string linea, clave;
    while (std::getline(in, linea))
        if (linea.rfind("Contraseña: ", 0) == 0) clave = linea.substr(std::string("Contraseña: ").size());
    ASSERT_FALSE(clave.empty());
    EXPECT_NE(primera.find(clave), std::string::npos);
    EXPECT_EQ(correr().find(clave), std::string::npos) << "a later run does not print it again";
}

// Several stations on one PostgreSQL server: another station's demo folder names the demo the first
// one made there (no new password: the first station's opens it), and a server database that holds
// anything else is refused with nothing changed. A password on the tool's command line is refused
// before anything is done, and never printed.
TEST_F(Demo, AnotherStationNamesTheServersDemoAndAForeignDatabaseIsRefused) {
    const std::string comando = "env XDG_DATA_HOME=" + (carpeta_ / "datos").string() + " " +
                                ORVANEL_DEMO_BINARY + " --postgresql 'host=db1 password=Secreta-1' " +
                                (carpeta_ / "bin").string() + " 2>&1";
    std::string salida;
    FILE* p = ::popen(comando.c_str(), "r");
    char buf[512];
    while (p && std::fgets(buf, sizeof buf, p)) salida += buf;
    EXPECT_NE(p ? ::pclose(p) : 0, 0);
    EXPECT_NE(salida.find("PGPASSWORD"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("Secreta-1"), std::string::npos) << salida;
    if (!servidor_) GTEST_SKIP() << "a demo on a PostgreSQL server";

    const demo::ResultadoDemo primera = demo::CrearDemo(demo(), carpeta_ / "bin");
    ASSERT_TRUE(primera.creada);
    const std::filesystem::path otra = carpeta_ / "otra-estacion";
    std::filesystem::create_directories(otra / "bin");
    const demo::ResultadoDemo segunda = demo::CrearDemo(otra / "demo", otra / "bin");
    EXPECT_FALSE(segunda.creada);
    EXPECT_TRUE(segunda.delServidor);
    EXPECT_TRUE(segunda.clave.empty());
    EXPECT_FALSE(std::filesystem::exists(segunda.archivoClave));
    const auto empresas = database::StartupDatabase(segunda.baseInicio).companies();
    ASSERT_EQ(empresas.size(), 1u);
    EXPECT_EQ(empresas[0].IN_MOTOR, db::Engine::PostgreSQL);
    EXPECT_TRUE(data::VerificarClave(
        "SUPERVISOR", primera.clave,
        db::open(empresas[0].connectionString())
            ->scalar("SELECT USU_CONTRASENIA FROM SEG_USUARIOS WHERE USU_USUARIO = 'SUPERVISOR'")
            .toText()));

    db::ConnectionString ajena = *servidor_;
    ajena.set("dbname", servidor_->value("dbname") + "_ajena");
    db::createDatabase(ajena);
    db::open(ajena)->execute("CREATE TABLE OTRA (X INTEGER)");
    const std::filesystem::path tercera = carpeta_ / "tercera";
    EXPECT_THROW(demo::CrearDemo(tercera / "demo", tercera / "bin", ajena), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(tercera / "demo" / demo::kArchivoBaseInicio));
    EXPECT_EQ(db::open(ajena)->tables().size(), 1u);
    ajena.set("dbname", "postgres");
    db::open(ajena)->execute("DROP DATABASE " + servidor_->value("dbname") + "_ajena WITH (FORCE)");
}

// The supervisor's first backup, as the main menu opens it right after a login on the demo: the
// shared folder the company names has its Backup folder, also for a demo made before it had one.
TEST_F(Demo, TheFirstBackupOfTheDemoSucceeds) {
    demo::CrearDemo(demo(), carpeta_ / "bin");
    std::filesystem::remove_all(demo::CarpetaCompartida(demo()) / "Backup");
    ASSERT_FALSE(demo::CrearDemo(demo(), carpeta_ / "bin").creada);
    EXPECT_EQ(std::filesystem::status(demo::CarpetaCompartida(demo()) / "Backup").permissions(),
              std::filesystem::perms::owner_all)
        << "backups carry password hashes";

    ui::TestHost host;
    data::Session s(host);
    const auto cs = csEmpresa();
    s.GLO_Conexion = cs.text();
    s.conexion = db::open(cs);
    s.Graba_conexion = db::open(cs);
    s.GLO_ConexionADO = db::open(cs);
    s.GLO_Usuario = demo::kUsuarioDemo;
    s.GLO_Subsistema = "Orvanel";
    ASSERT_TRUE(login::CargarParametrosGrales(s, {}));  // GLO_Path and GLO_CodigoUEN, as the login does
    s.GLO_FechaResto = db::DateTime::now().dateOnly();

    admin::MFRMBackup backup(s);
    backup.CarpetaPrograma = carpeta_ / "bin";
    backup.PrimeraActivacion = true;
    backup.NombrePorDia = true;
    backup.show();
    backup.clickControl(backup.SCMDComenzar);
    EXPECT_TRUE(backup.SeHizo);
    const std::string nombre = "DEMB01" + db::DateTime::now().yyyymmdd() + "0.dat";
    EXPECT_TRUE(std::filesystem::exists(demo::CarpetaCompartida(demo()) / "Backup" / nombre));
    EXPECT_EQ(s.conexion
                  ->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = "
                           "'Se ha efectuado el backup correctamente'")
                  .toInt32(),
              1);
    backup.unload();
    s.Graba_conexion.reset();
    EXPECT_TRUE(host.messages().empty()) << host.messages().front().box.text;
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// The adjustment notes on the demo after a login, each on a demo account: the purchase and sales
// notes as the statement's "Ajustes" button opens them, and a new VAT adjustment with its concept
// chosen in the lookup. Every one accepts the account and its voucher code and shows the code's
// name; an unexpected box (such as "Comprobante Inexistente") fails the test.
TEST_F(Demo, TheAdjustmentNotesAcceptADemoAccountAndTheirVoucherCode) {
    demo::ResultadoDemo r = demo::CrearDemo(demo(), carpeta_ / "bin");
    ASSERT_TRUE(r.creada);
    permisos::RegistrarFormularios();
    accounts::RegistrarFormularios();
    vouchers::RegistrarFormularios();
    lookups::RegistrarFormularios();
    ui::TestHost host;
    data::Session s(host);
    s.GLO_Subsistema = "Orvanel";
    app::Programa p(s);
    p.carpetaPrograma = carpeta_ / "bin";
    p.carpetaInstancia = carpeta_ / "bin";
    // An unexpected box ends the run with its text.
    try {
        probarNotasAjuste(host, s, p, r.clave);
    } catch (const ui::TestHostFailure& f) {
        ADD_FAILURE() << f.message;
    }
    s.conexion.reset();
    s.Graba_conexion.reset();
    s.GLO_ConexionADO.reset();
}

void Demo::ingresar(data::Session& s, app::Programa& p, const std::string& clave) {
    {
        login::MFRMPassword dialogo(p, nullptr, carpeta_ / "settings.ini");
        dialogo.PrimeraActivacion = true;
        dialogo.show();
        dialogo.FTXTUsuario.setText(demo::kUsuarioDemo);
        dialogo.FTXTPassword.setText(clave);
        dialogo.clickControl(dialogo.SCMDAceptar);
        ASSERT_FALSE(dialogo.isVisible()) << "the demo login failed";
        dialogo.unload();
    }
    p.logInicio.Cerrar();
    treasury::IECargarParametros(s);  // as the main menu does at its start
}

void Demo::probarNotasAjuste(ui::TestHost& host, data::Session& s, app::Programa& p,
                             const std::string& clave) {
    ingresar(s, p, clave);
    if (HasFatalFailure()) return;
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    forms::Formulario estado(host, "MFRMVercuentacorriente");

    struct Nota {
        const char* formulario;
        const char* codigo;
        bool venta;
        std::int32_t cuenta;
        const char* razon;
        const char* tipo;
        const char* denominacion;
    };
    for (const Nota& n : {Nota{"MFRMComprasAjustes", "NCRE", false, 1004, "Transportes del Litoral S.A.",
                               "CA", "Nota de Crédito de Compra"},
                          Nota{"MFRMComprasAjustes", "NDEB", false, 1004, "Transportes del Litoral S.A.",
                               "CA", "Nota de Débito de Compra"},
                          Nota{"MFRMVentasAjustes", "NCRE", true, 1001, "Agropecuaria Los Aromos S.R.L.",
                               "NC", "Nota de Crédito de Venta"},
                          Nota{"MFRMVentasAjustes", "NDEB", true, 1001, "Agropecuaria Los Aromos S.R.L.",
                               "ND", "Nota de Débito de Venta"}}) {
        SCOPED_TRACE(std::string(n.formulario) + " " + n.codigo);
        bool mostrada = false;
        host.onModal(n.formulario, [&](ui::Form& f) {
            mostrada = true;
            if (n.venta) {
                auto& v = static_cast<vouchers::MFRMVentasAjustes&>(f);
                EXPECT_EQ(v.FTXTNombre.text(), n.razon);
                // The point of sale of the note's book, typed and left: the book loads.
                v.requestFocus(v.FPLISucursal);
                v.FPLISucursal.setText("1");
                v.requestFocus(v.FPDTFecha);
                EXPECT_NE(v.activeControl(), &v.FPLISucursal);
                EXPECT_EQ(v.FTXTComprobante.text(), n.denominacion);
                EXPECT_EQ(v.FTXTCodigoComprobante.text(), n.codigo);
                EXPECT_EQ(v.FTXTLetracomprobante.text(), "A");
                EXPECT_EQ(v.MDBCAgrupacion.listCount(), 1);
                EXPECT_TRUE(v.SCMDGrabar.enabled());
            } else {
                auto& c = static_cast<vouchers::MFRMComprasAjustes&>(f);
                EXPECT_EQ(c.FTXTNombre.text(), n.razon);
                EXPECT_EQ(c.FTXTComprobante.text(), n.denominacion);
                EXPECT_EQ(c.FTXTCodigoComprobante.text(), n.codigo);
                EXPECT_EQ(c.FTXTLetracomprobante.text(), "A");
                EXPECT_EQ(c.MDBCAgrupacion.listCount(), 1);
                EXPECT_TRUE(c.SCMDGrabar.enabled());
                // The date is checked against the demo's closed VAT months on the way out.
                c.requestFocus(c.FPDTFecha);
                c.requestFocus(c.SCMDGrabar);
                EXPECT_EQ(c.activeControl(), &c.SCMDGrabar);
            }
            EXPECT_EQ(s.GLO_TipoComprobante, n.tipo);
            f.hide();
        });
        const accounts::CuentaMostrada cuenta{s, estado, "1", std::to_string(n.cuenta), n.razon, 1, n.cuenta};
        ASSERT_TRUE(accounts::AbrirNotaAjuste(cuenta, n.formulario, n.codigo, n.venta));
        EXPECT_TRUE(mostrada);
    }

    // The VAT adjustment of a purchase invoice: the concept lookup on "CT" offers the demo's code.
    auto tipear = &Demo::tipearAjuste;
    accounts::IEMFRMAjustesIva ajuste(s);
    nuevoAjusteProveedor(ajuste);
    EXPECT_EQ(ajuste.FtxtNombreCuenta.text(), "Transportes del Litoral S.A.");
    std::vector<std::string> ofrecidos;
    elegirPrimerCodigo(host, ofrecidos);
    tipear(ajuste, ajuste.FmskConcepto, "");
    EXPECT_EQ(ofrecidos, std::vector<std::string>{"CTAJIVA"});
    EXPECT_EQ(ajuste.FmskConcepto.unFmtText(), "CTAJIVA");
    EXPECT_EQ(ajuste.FtxtNombreConcepto.text(), "Ajuste de I.V.A. Compras");
    EXPECT_EQ(ajuste.McboAgrupacion.listCount(), 1);
    ajuste.hide();
    ajuste.unload();

    estado.unload();
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// What a new user saves first on the demo: an account in each UEN (numbered after the stored ones),
// an account modified without a change (its VAT condition and the IIBB groups of an agent company
// stay), a VAT adjustment of the received vouchers' supplier (numbered after the stored received
// voucher) and the self-adhesive labels through the "QQ" code's report. An unexpected box fails.
TEST_F(Demo, NewAccountsAnUnchangedAccountAVatAdjustmentAndLabelsSaveOnTheDemo) {
    enSesion([this](ui::TestHost& host, data::Session& s) { probarAltasAjusteEtiquetas(host, s); });
}

void Demo::enSesion(const std::function<void(ui::TestHost&, data::Session&)>& prueba) {
    demo::ResultadoDemo r = demo::CrearDemo(demo(), carpeta_ / "bin");
    ASSERT_TRUE(r.creada);
    permisos::RegistrarFormularios();
    accounts::RegistrarFormularios();
    vouchers::RegistrarFormularios();
    lookups::RegistrarFormularios();
    ui::TestHost host;
    data::Session s(host);
    s.GLO_Subsistema = "Orvanel";
    app::Programa p(s);
    p.carpetaPrograma = carpeta_ / "bin";
    p.carpetaInstancia = carpeta_ / "bin";
    try {
        ingresar(s, p, r.clave);
        if (!HasFatalFailure()) prueba(host, s);
    } catch (const ui::TestHostFailure& f) {
        ADD_FAILURE() << f.message;
    }
    s.conexion.reset();
    s.Graba_conexion.reset();
    s.GLO_ConexionADO.reset();
}

void Demo::probarAltasAjusteEtiquetas(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    auto abrirCuenta = [&](const char* modo, std::int16_t uen, std::int32_t codigo) {
        s.GLO_Modo = modo;
        s.GLO_UenElegida = uen;
        s.GLO_CodigoElegido = codigo;
        auto f = std::make_unique<accounts::MFRMNovedadesCuentas>(s);
        f->PrimeraActivacion = true;
        f->show();
        return f;
    };
    auto salir = [](accounts::MFRMNovedadesCuentas& f, ui::Control& campo, const std::string& texto) {
        campo.setFocus();
        static_cast<ui::Edit&>(campo).setText(texto);
        f.pressKey(ui::keys::Tab);
    };
    struct Alta {
        std::int16_t uen;
        const char* cuit;
        std::int32_t codigo;
    };
    for (const Alta& a :
         {Alta{demo::kUenCentral, "20123456786", 1005}, Alta{demo::kUenSucursal, "27000000001", 2002}}) {
        SCOPED_TRACE(a.uen);
        auto f = abrirCuenta("A", 0, 0);
        salir(*f, f->FPLICodigouen, std::to_string(a.uen));
        f->SCMDSalir.setFocus();  // no rule runs on the way to Cancelar
        f->FTXTNombre.setText("Nueva Cuenta S.A.");
        f->FPLICodigoagrupacion.setText("1");
        f->FTXTCalle.setText("Belgrano");
        f->FPLINumero.setText("455");
        salir(*f, f->FTXTCpostal, "S2600");
        f->SCMDSalir.setFocus();
        f->FMSKDnicuit.setText(a.cuit);
        f->MCBXCondicionIva.setListIndex(f->MCBXCondicionIva.findItemData(0));
        f->MCBXPercepcionIIBB.setListIndex(26);
        f->MCBXRetencionIIBB.setListIndex(23);
        // The new account's code, drawn by the save, in a box.
        host.expectMessage("Se dio de alta la cuenta " + std::to_string(a.uen) + "-" +
                               std::to_string(a.codigo) + " Nueva Cuenta S.A.",
                           ui::MsgResult::OK, "Alta de Cuenta");
        f->clickControl(f->SCMDGrabar);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                    {db::Value(a.uen), db::Value(a.codigo)})
                .toText(),
            "Nueva Cuenta S.A.");
    }

    // Account 1001 modified without a change: the registered taxpayer stays one, and its groups stay.
    auto fila = [&] {
        db::RecordSet rs = s.conexion->query(
            "SELECT MAE_SITUACIONIVA, MAE_CODIGOPERCIIBB3895, MAE_CODIGORETIIBB4396 FROM MAESTROCUENTAS "
            "WHERE "
            "MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
        return std::vector<std::string>{rs[0].toText(), rs[1].toText(), rs[2].toText()};
    };
    const std::vector<std::string> antes = fila();
    EXPECT_EQ(antes, (std::vector<std::string>{"0", "26", "23"}));
    {
        auto f = abrirCuenta("M", 1, 1001);
        EXPECT_EQ(f->MCBXCondicionIva.text(), "Responsable Inscripto");
        f->clickControl(f->SCMDGrabar);
        EXPECT_FALSE(f->isVisible());
    }
    EXPECT_EQ(fila(), antes);

    // A VAT adjustment of the supplier's purchase invoice.
    auto tipear = &Demo::tipearAjuste;
    {
        accounts::IEMFRMAjustesIva ajuste(s);
        nuevoAjusteProveedor(ajuste);
        tipear(ajuste, ajuste.FmskConcepto, "CTAJIVA");
        tipear(ajuste, ajuste.McboAgrupacion, "1");
        tipear(ajuste, ajuste.FtxtLetra, "A");
        tipear(ajuste, ajuste.FintSucursal, "3");
        tipear(ajuste, ajuste.FintComprobante, "15873");
        const db::DateTime hoy = db::DateTime::now();
        char fecha[16];
        std::snprintf(fecha, sizeof fecha, "%02d%02d%04d", hoy.day, hoy.month, hoy.year);
        tipear(ajuste, ajuste.FmskFechaEmision, fecha);
        tipear(ajuste, ajuste.FtxtReferencia, "Ajuste de fletes");
        tipear(ajuste, ajuste.FmemDetalle, "Diferencia de alícuota");
        tipear(ajuste, ajuste.FdblPorcentajeIva, "21");
        tipear(ajuste, ajuste.Fdbliva, "2100");
        ajuste.ScmdGrabar.setFocus();
        ajuste.SCMDGrabar_Click();
        // Ready for the next one, the window names the number the saved adjustment got.
        EXPECT_NE(ajuste.caption().find("Grabado el ajuste Nº 1-"), std::string::npos) << ajuste.caption();
        ajuste.unload();
    }
    EXPECT_EQ(
        s.conexion
            ->scalar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = 2")
            .toInt32Or(0),
        1);

    // The self-adhesive labels of every UEN print through the "QQ" code's report.
    std::string reporte;
    host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        reporte = visor.NombreReporte;
        visor.clickControl(visor.SCMDSalir);
    });
    {
        accounts::MFRMMailingImpresion etiquetas(s);
        etiquetas.PrimeraActivacion = true;
        etiquetas.show();
        etiquetas.MCBXFormato.setListIndex(0);
        etiquetas.clickControl(etiquetas.SCMDImprimir);
        etiquetas.unload();
    }
    EXPECT_TRUE(reporte.ends_with("EtiquetasMailing.rpt")) << reporte;

    // The agent's rolls of this month, in the folder the imports read: each import moves the two
    // accounts it lists to their groups.
    const db::DateTime hoy = db::DateTime::now();
    char mes[8];
    std::snprintf(mes, sizeof mes, "%02d%04d", hoy.month, hoy.year);
    for (const auto& [tipo, nombre, columna, grupo] :
         {std::tuple{vouchers::TipoActualizacion::PercepcionARBA, "Per", "MAE_CODIGOPERCIIBB3895", 3},
          std::tuple{vouchers::TipoActualizacion::RetencionARBA, "Ret", "MAE_CODIGORETIIBB4396", 4}}) {
        SCOPED_TRACE(nombre);
        vouchers::PedidoActualizacion pedido;
        pedido.tipo = tipo;
        pedido.archivo = demo::CarpetaCompartida(demo()) / "Importaciones" /
                         (std::string("PadronRGS") + nombre + mes + ".txt");
        pedido.informacion = "Padrón de la demo";
        ASSERT_TRUE(std::filesystem::exists(pedido.archivo));
        vouchers::ActualizarPadron(s, pedido);
        EXPECT_EQ(s.conexion
                      ->scalar(std::string("SELECT ") + columna +
                               " FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001")
                      .toInt32Or(-1),
                  grupo);
    }

    // The supervisor is the branch's supervising operator, and behaviour option 60 lets a stored
    // entry be modified from its viewer.
    EXPECT_EQ(s.GLO_OperadorGrupo, 1);
    EXPECT_EQ(s.GLO_OperadorCodigo, 1);
    const db::Value asiento = s.conexion->scalar(
        "SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_TIPOCONCTACTE = 'FC' ORDER BY "
        "ASE_NUMEROASIENTOINT");
    ASSERT_FALSE(asiento.isNull()) << "the stored vouchers have their entries";
    {
        accounting::MFRMNovedadesasientos visor(s);
        visor.Action = 4;
        visor.primeractivacion = true;
        visor.GS_Cla_ASE_SUCURSAL = demo::kUenCentral;
        visor.GS_Cla_ASE_NUMEROASIENTOINT = asiento.toText();
        visor.show();
        EXPECT_TRUE(visor.ScmdModificar.visible());
        visor.unload();
    }
    EXPECT_GE(s.conexion->scalar("SELECT COUNT(*) FROM CEREALES").toInt32Or(0), 1);
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// The withholding vouchers, the electronic books and the received voucher on the demo after a login:
// the list offers the codes of either side and each code opens its voucher on its book; a
// withholding saved draws its certificate from the branch's numerator; the AFIP control and the
// reprint of electronic vouchers list the demo's electronic books; the received invoice and credit
// note take their concept with its accounting model. An unexpected box (such as "Comprobantes No
// Existentes") fails the test.
TEST_F(Demo, WithholdingsLivestockSettlementsExchangeDifferencesAndElectronicBooksWorkOnTheDemo) {
    enSesion([this](ui::TestHost& host, data::Session& s) {
        probarRetencionesYLibros(host, s);
        if (!HasFatalFailure()) probarHacienda(host, s);
        if (!HasFatalFailure()) probarDiferenciaCambio(host, s);
    });
}

void Demo::probarRetencionesYLibros(ui::TestHost& host, data::Session& s) {
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);

    // The list of each side offers its codes.
    EXPECT_EQ(codigosOfrecidos(host, s, "R"), (std::vector<int>{2, 3}));

    struct Codigo {
        const char *lado, *tipo, *codigo, *caption;
    };
    for (const Codigo& c : {Codigo{"C", "RI", "G2784", "Alta de Retención de Ganancias"},
                            Codigo{"C", "RI", "B4396", "Alta de Retención de II.BB."},
                            Codigo{"V", "PI", "I2459", "Alta de Percepción I.V.A. RG 2459"},
                            Codigo{"V", "BA", "B3895", "Alta de Débito Percepción II.BB."},
                            Codigo{"V", "TA", "D3895", "Alta de Crédito Percepción II.BB."}}) {
        SCOPED_TRACE(c.codigo);
        s.GLO_Modo = "A";
        s.GLO_CompraVenta = c.lado;
        s.GLO_TipoComprobante = c.tipo;
        s.GLO_CodigoComprobante = c.codigo;
        bool mostrado = false;
        host.onModal("MFRMVentasComprasRetenciones", [&](ui::Form& f) {
            mostrado = true;
            auto& v = static_cast<vouchers::MFRMVentasComprasRetenciones&>(f);
            if (v.EmiteComprobanteOficial) {
                // An own note's type follows the account's VAT condition: its point of sale and a
                // registered account typed first.
                v.FPLISucursalComprobante.setText("1");
                v.requestFocus(v.FPLICodigoUENCta);
                v.FPLICodigoUENCta.setText("1");
                v.requestFocus(v.FPLICodigoCuenta);
                v.FPLICodigoCuenta.setText("1001");
                v.requestFocus(v.FPDTFecha);
                EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
            }
            EXPECT_EQ(v.caption(), c.caption);
            EXPECT_EQ(v.FTXTCodigoComprobante.text(), c.codigo);
            EXPECT_EQ(v.FPLISucursalComprobante.text(), "1");
            EXPECT_TRUE(v.SCMDGrabar.visible());
            if (std::string(c.codigo) == "G2784") {
                // A withholding typed and saved: the supplier, an income-tax concept and one item.
                v.requestFocus(v.FPLICodigoUENCta);
                v.FPLICodigoUENCta.setText("1");
                v.requestFocus(v.FPLICodigoCuenta);
                v.FPLICodigoCuenta.setText("1004");
                v.requestFocus(v.FPDTFecha);
                EXPECT_EQ(v.FTXTNombre.text(), "Transportes del Litoral S.A.");
                v.MDBCCategoriaGanancias.setListIndex(v.MDBCCategoriaGanancias.listCount() - 1);
                v.requestFocus(v.FSPRItemsParcial);
                v.FSPRItemsParcial.setActiveCell(1, 1);
                v.typeText("1");
                v.pressKey(ui::keys::Tab);
                v.FSPRItemsParcial.setActiveCell(1, 3);
                v.typeText("100000");
                v.pressKey(ui::keys::Tab);
                EXPECT_EQ(v.FPDSTotal.value(), "2000");
                host.expectMessage("Se va a imprimir: Retención de Ganancias", ui::MsgResult::No, "Atención");
                v.clickControl(v.SCMDGrabar);
            }
            f.hide();
        });
        forms::Apertura a{s, "MFRMVentasComprasRetenciones"};
        ASSERT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(mostrado);
    }
    // The withholding saved took the branch's next certificate (after the demo receipt's 1 and the demo
    // canje's 2) and its journal entry.
    EXPECT_EQ(s.conexion
                  ->scalar("SELECT PRR_IDCERTIFICADO FROM IETIPOSENTRETEN WHERE PRR_CONCEPTOCTACTE = "
                           "'G2784'")
                  .toInt32Or(0),
              3);
    EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CONCEPTOCTACTE = 'G2784'")
                  .toInt32Or(0),
              1);

    // The AFIP control lists the electronic books after "Todos".
    {
        vouchers::MFRMGrillaControl_FE_AFIP control(s);
        control.PrimeraActivacion = true;
        control.show();
        EXPECT_EQ(control.MDBCComprobante.listCount(), 3);
        control.unload();
    }
    // The reprint of electronic vouchers offers the same books after the empty entry.
    {
        vouchers::MFRMReimpresionComprobantes reimpresion(s);
        reimpresion.PrimeraActivacion = true;
        reimpresion.show();
        reimpresion.MCBXTipoAutorizacionAFIP.setFocus();
        reimpresion.MCBXTipoAutorizacionAFIP.setListIndex(3);  // "C.A.E."
        reimpresion.MDBCComprobante.setFocus();
        ASSERT_EQ(reimpresion.MDBCComprobante.listCount(), 3);
        for (int i = 1; i < 3; ++i)
            EXPECT_NE(reimpresion.MDBCComprobante.list(i).find("Electrónicos"), std::string::npos)
                << reimpresion.MDBCComprobante.list(i);
        reimpresion.unload();
    }

    // The received invoice and credit note: the concept typed takes its accounting model.
    for (const auto& [concepto, credito] : {std::pair{"CTFACPR", false}, std::pair{"CTNCPRO", true}}) {
        SCOPED_TRACE(concepto);
        vouchers::MFRMFacturaVarios f(s);
        f.Action = 1;
        f.primeractivacion = true;
        f.show();
        f.McboFacturaa.setFocus();
        f.McboTipoMovimiento.setFocus();
        f.McboTipoMovimiento.setListIndex(f.McboTipoMovimiento.findItemData(credito ? 2 : 1));
        if (credito)
            host.expectMessage("Confirma elección del Tipo de Movimiento?", ui::MsgResult::OK,
                               "Advertencia Tipo de Movimiento");
        f.FmskConcepto.setFocus();
        f.FmskConcepto.setText(concepto);
        f.FintUenCuenta.setFocus();
        EXPECT_EQ(f.FmskConcepto.unFmtText(), concepto);
        EXPECT_EQ(f.activeControl(), &f.FintUenCuenta);
        f.unload();
    }
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

std::vector<int> Demo::codigosOfrecidos(ui::TestHost& host, data::Session& s, const char* proceso) {
    std::vector<int> ofrecidos;
    host.onModal("MFRMGrillaComprobantesRetenciones", [&](ui::Form& f) {
        auto& g = static_cast<vouchers::MFRMGrillaComprobantesRetenciones&>(f);
        for (ui::OptionButton* lado : {&g.SOPTCompra, &g.SOPTVenta}) {
            g.clickControl(*lado);
            ofrecidos.push_back(g.MDBCComprobantes.listCount() - 1);  // without "Todos"
        }
        g.clickControl(g.SCMDSalir);
    });
    vouchers::AbrirListaRetenciones(s, proceso);
    return ofrecidos;
}

void Demo::probarHacienda(ui::TestHost& host, data::Session& s) {
    // Each side of the list offers its settlement code.
    EXPECT_EQ(codigosOfrecidos(host, s, "LH"), (std::vector<int>{1, 1}));

    // A consignee's purchase settlement as the list's "Agregar" opens it: the consignee's number and
    // CAI, the account, one line of livestock, its due date, saved with its journal entry.
    s.GLO_Modo = "A";
    s.GLO_CompraVenta = "C";
    s.GLO_TipoComprobante = "LH";
    s.GLO_CodigoComprobante = "LHC";
    s.GLO_LetraComprobante = " ";
    s.GLO_SucursalComprobante = 0;
    s.GLO_NumeroComprobante = 0;
    host.onModal("MFRMNovedadesVencimientos", [](ui::Form& f) {
        auto& e = static_cast<documents::MFRMNovedadesVencimientos&>(f);
        e.requestFocus(e.FSPRVencimientos);  // one instalment for the whole total
        e.clickControl(e.SCMDGrabar);
    });
    bool mostrado = false;
    host.onModal("MFRMVentasComprasHacienda", [&](ui::Form& f) {
        mostrado = true;
        auto& v = static_cast<vouchers::MFRMVentasComprasHacienda&>(f);
        EXPECT_EQ(v.FTXTComprobante.text(), "Liquidación de Compra de Hacienda");
        auto tipear = [&v](ui::Control& campo, const char* texto, ui::Control& siguiente) {
            v.requestFocus(campo);
            static_cast<ui::Edit&>(campo).setText(texto);
            v.requestFocus(siguiente);
        };
        tipear(v.FPLISucursalComprobante, "5", v.FPLINumeroComprobante);
        tipear(v.FPLINumeroComprobante, "123", v.FTXTCAI);
        tipear(v.FTXTCAI, "12345678901234", v.FPDTVtoCAI);
        tipear(v.FPDTVtoCAI, "31/12/2030", v.FTXTCompFiscal);
        tipear(v.FTXTCompFiscal, "N", v.FPLICodigoUENCta);
        tipear(v.FPLICodigoUENCta, "1", v.FPLICodigoCuenta);
        tipear(v.FPLICodigoCuenta, "1001", v.FTXTLetracomprobante);
        EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
        v.requestFocus(v.FSPRItemsParcial);
        for (const auto& [col, texto] : {std::pair{1, "6"}, std::pair{3, "10"}, std::pair{4, "5000"}}) {
            v.FSPRItemsParcial.setActiveCell(1, col);
            v.FSPRItemsParcial.setValue(1, col, "");
            v.typeText(texto);
            v.pressKey(ui::keys::Tab);
        }
        EXPECT_EQ(v.FPDSTotal.value(), "50000");
        v.clickControl(v.SCMDVencimientos);
        v.clickControl(v.SCMDGrabar);
        f.hide();
    });
    forms::Apertura a{s, "MFRMVentasComprasHacienda"};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(s.conexion
                  ->scalar("SELECT COUNT(*) FROM FINALCABEZA WHERE FIV_CODIGOCOMPROBANTE = 'LHC' AND "
                           "FIV_NUMEROCOMPROBANTE = 123")
                  .toInt32Or(0),
              1);
    // Its entry: the livestock bought on its account against what is owed to the consignee.
    db::RecordSet lineas = s.conexion->query(
        "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_TOTAL FROM IECTBASIENTODET INNER JOIN IECTBASIENTO ON "
        "ASE_SUCURSAL = ASD_SUCURSAL AND ASE_NUMEROASIENTOINT = ASD_NUMEROASIENTOINT WHERE "
        "ASE_CONCEPTOCTACTE = 'LHC' ORDER BY ASD_COLUMNA");
    std::vector<std::string> asiento;
    for (; !lineas.eof(); lineas.moveNext())
        asiento.push_back(lineas[0].toText() + " " + lineas[1].toText() + " " +
                          db::Currency::fromDouble(lineas[2].toDouble()).toString());
    EXPECT_EQ(asiento, (std::vector<std::string>{"D 00005000010000100002000010000000000 50000",
                                                 "H 00002000010000100001000010000000000 50000"}));
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

void Demo::probarDiferenciaCambio(ui::TestHost& host, data::Session& s) {
    using G = vouchers::MFRMGrillaDiferenciaCambio;
    std::vector<std::string> fila;
    host.onModal("MFRMGrillaDiferenciaCambio", [&](ui::Form& f) {
        auto& g = static_cast<G&>(f);
        g.MCBXSeleccione.setListIndex(0);
        g.SOPTOperacionVenta.setValue(true);
        const ui::Grid& p = g.FSPRDiferenciaCambio;
        if (p.maxRows() == 1)
            fila = {p.text(1, G::PComprobanteAplicado), p.text(1, G::PComprobanteCancelatorio),
                    p.text(1, G::PDH),
                    db::Currency::fromDouble(std::atof(p.value(1, G::PImporte).c_str())).toString(),
                    p.text(1, G::PCuenta)};
        g.SCMDSalir_Click();
    });
    forms::Apertura a{s, "MFRMGrillaDiferenciaCambio"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(fila, (std::vector<std::string>{"FC-FAC-A-0001-00000125", "RC-REC-1-318", "D", "70000",
                                              "01-001002 Martínez, Juan Carlos"}));
    EXPECT_TRUE(host.failures().empty()) << host.failures().front();
}

// A payment order's interdeposit filled on the demo: account 1-1001's registered bank account, the
// account types, the company's dollar account with its currency, and the branch's bank number.
TEST_F(Demo, AnInterdepositFillsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::LimpiarRegistroValor(s.LineaValor);
        s.LineaValor.VAL_VALORINGEGR = 2;
        s.LineaValor.VAL_CLASEVALOR = treasury::kValorInterdeposito;
        host.onModal("IEMFRMValorInterdeposito", [&](ui::Form& f) {
            auto& d = dynamic_cast<treasury::IEMFRMValorInterdeposito&>(f);
            auto tipear = [&](ui::Edit& campo, const std::string& valor) {
                campo.setFocus();
                campo.setValue(valor);
                d.pressKey(9);
            };
            EXPECT_EQ(d.FtxtBancoExt.text(), "Banco de la Provincia de Buenos Aires");
            EXPECT_EQ(d.FtxtCuentaBancoExt.text(), "6120-3354/7");
            EXPECT_EQ(d.McboTipoCuenta->listCount(), 3);
            tipear(d.FintBancoPro, "11");
            tipear(d.FtxtCuentaBancoPro, "9032/05");
            EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
            EXPECT_FALSE(d.FintMoneda.enabled());
            d.ScmdSalir.setFocus();
            d.FtxtIntNumero.setFocus();
            EXPECT_EQ(d.FtxtIntNumero.text(), std::to_string(s.GLO_UenProceso * 100000 + 1));
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMValorInterdeposito"};
        a.propiedades = {{"Action", db::Value::byte(2)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_UenCuenta", db::Value(std::int16_t{1})},
                         {"FI_CodigoCuenta", db::Value(std::int32_t{1001})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A debit line of a journal entry on the company's dollar account, filled by hand on the demo: its bank
// and currency, the lookup's class-21 code of the debit side, the branch's bank number and the day's rate.
TEST_F(Demo, ABankVoucherLineFillsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        const std::string hoy = db::DateTime::now().yyyymmdd();
        std::vector<std::string> ofrecidos;
        elegirPrimerCodigo(host, ofrecidos);
        host.onModal("MFRMCompBancario", [&](ui::Form& f) {
            auto& d = dynamic_cast<treasury::MFRMCompBancario&>(f);
            EXPECT_EQ(d.FtxtNombreBanco.text(), "Banco de la Nación Argentina");
            EXPECT_EQ(d.FtxtCuenta.text(), "9032/05");
            EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
            EXPECT_EQ(d.FdblCambio.text(), "1074.5000") << "today's rate";
            d.clickControl(d.ScmdAyuCodComp);
            EXPECT_EQ(d.FtxtNombreCodComp.text(), "Nota de Crédito Bancaria");
            EXPECT_EQ(d.activeControl(), &d.FtxtClaveComp);
            EXPECT_EQ(d.FtxtClaveComp.text(), std::to_string(s.GLO_UenProceso * 100000 + 1));
            d.FtxtDivComp.setText("A");
            d.ScmdSalir.setFocus();
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
        forms::Apertura a{s, "MFRMCompBancario"};
        a.propiedades = {{"Action", db::Value::byte(2)},
                         {"primeractivacion", db::Value(true)},
                         {"CuentaContable", db::Value("00001000010000100002000020000000000")},
                         {"afectacion", db::Value("D")},
                         {"fechamov", db::Value(hoy)},
                         {"FechaVen", db::Value(hoy)},
                         {"Total", db::Value(*db::Currency::parse("1074500"))},
                         {"FechaEmisionControl", db::Value(hoy)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(ofrecidos, std::vector<std::string>{"MBNCBAN"});
        EXPECT_EQ(a.resultado["codigocomp"].toText(), "MBNCBAN");
        EXPECT_EQ(a.resultado["TOTALMONEDA"].toCurrency(), *db::Currency::parse("1000"));
        EXPECT_EQ(a.resultado["codigomonedabancaria"].toInt16(), 2);
    });
}

// The peso chequebook's five cheques waiting to be printed, on the laser template and, switched to
// it, on the dot-matrix layout.
TEST_F(Demo, ThePesoChequebooksPendingChequesPrintOnBothLayouts) {
    enSesion([this](ui::TestHost&, data::Session& s) {
        const std::filesystem::path trabajos = carpeta_ / "trabajos", formas = carpeta_ / "formas";
        std::filesystem::create_directories(trabajos);
        reports::Reportes r(s);
        r.CarpetaSalida = carpeta_ / "salida";
        prueba::writeScript(carpeta_ / "lp", "for a; do f=$a; done\ncp \"$f\" '" + trabajos.string() +
                                                 "'/$(ls '" + trabajos.string() + "' | wc -l).pdf\n");
        r.ProgramaImpresion = (carpeta_ / "lp").string();
        prueba::writeScript(carpeta_ / "CBTE", "cat \"$3\" >> '" + formas.string() + "'\n");
        r.ProgramaCBTE = carpeta_ / "CBTE";
        auto imprimir = [&] {
            treasury::MFRMReimpresionCheques f(s);
            f.Reportes = &r;
            f.parDescripcion = "CHEQUERA 11 4417/21";
            f.PrimeraActivacion = true;
            f.show();
            // 10008 to 10012, 10013 of the stored payment order and 10014 of the stored canje.
            EXPECT_EQ(f.FSPRComprobantes.maxRows(), 7);
            f.SCMDImprimir_Click();
            EXPECT_EQ(f.FintUltimoImpreso.text(), "10014");
        };
        imprimir();
        const std::string p1 = prueba::pdfText(trabajos / "0.pdf"), p2 = prueba::pdfText(trabajos / "1.pdf");
        EXPECT_NE(p1.find("Cheque Nº 10008"), std::string::npos) << p1;
        EXPECT_NE(p1.find("Estación de Servicio La Posta"), std::string::npos) << p1;
        EXPECT_NE(p1.find("64,300.25"), std::string::npos) << p1;
        EXPECT_NE(p2.find("Cheque Nº 10012"), std::string::npos) << p2;
        s.conexion->execute(
            "UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = 'ChequeMatricial' WHERE TCC_TIPO = 'FC'");
        s.conexion->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROIMPRESO = 10007 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 11");
        imprimir();
        const std::string texto = prueba::readFile(formas);
        for (const char* n : {"10008", "10012", "Agropecuaria Los Aromos S.R.L.", "512,000.00"})
            EXPECT_NE(texto.find(n), std::string::npos) << n << "\n" << texto;
    });
}

// The stored payment order: its carátula of class 18 with the voucher type's codes, its movement on the
// carrier's account naming it (the analytic query opens it from there) and its journal entry naming it
// too (the entry's source document).
TEST_F(Demo, TheStoredPaymentOrderIsNamedByItsMovementAndItsEntry) {
    ASSERT_TRUE(demo::CrearDemo(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'OP' AND TCC_CODIGO IN ('PR', "
                  "'AC', 'TR', 'PT', 'VA')")
            .toInt32(),
        5);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IETCOMPROBSUC WHERE TCO_TIPO = 'OP'").toInt32(), 2);
    EXPECT_EQ(c->scalar("SELECT CAR_CLASEMOV FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = 50")
                  .toInt32(),
              18);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_SUCURSAL = 1 AND "
                        "DEU_CARATULA = 50")
                  .toInt32(),
              1);
    EXPECT_EQ(
        c->scalar("SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                  "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE C.CAR_CARATULA = "
                  "50 AND A.ASE_CARATULA = 50 AND A.ASE_CLASEMOV = 18")
            .toInt32(),
        1);
}

// A stored receipt of the central branch opened in view mode on the demo, as the analytic query's
// drill-down opens it; `script` runs while it is shown and leaves it.
void reciboGuardado(ui::TestHost& host, data::Session& s, std::int32_t caratula,
                    const std::function<void(treasury::receipt::IEMFRMRecibos&)>& script) {
    treasury::receipt::RegistrarFormularios();
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    host.onModal("IEMFRMRecibos",
                 [&](ui::Form& f) { script(dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f)); });
    forms::Apertura a{s, "IEMFRMRecibos"};
    a.propiedades = {{"Action", db::Value::byte(4)},
                     {"primeractivacion", db::Value(true)},
                     {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                     {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(host.pendingAnswers(), 0u);
}

// Esc closes the stored receipt shown in view and its preview.
TEST_F(Demo, TheStoredReceiptAndItsPreviewCloseOnEsc) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        bool visorCerrado = false, reciboCerrado = false;
        reciboGuardado(host, s, 1, [&](treasury::receipt::IEMFRMRecibos& r) {
            host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
                v.pressKey(ui::keys::Escape);
                visorCerrado = !v.isVisible();
            });
            r.McboImprime.setListIndex(r.McboImprime.findItemData(7));
            r.clickControl(r.ScmdListar);
            r.SsprValores.setFocus();
            r.pressKey(ui::keys::Escape);
            reciboCerrado = !r.isVisible();
        });
        EXPECT_TRUE(visorCerrado);
        EXPECT_TRUE(reciboCerrado);
    });
}

// The stored dollar receipt 318 shown on the demo as the analytic query's drill-down opens it: the
// instalment it pays, its exchange difference on the ledger, its withholding with its certificate and
// the five values that cover them.
TEST_F(Demo, TheStoredReceiptShowsItsLinesOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboGuardado(host, s, 1, [&](treasury::receipt::IEMFRMRecibos& r) {
            ASSERT_EQ(r.SsprCtaCte.maxRows(), 1);
            EXPECT_EQ(r.SsprCtaCte.value(1, 14), "FC-FAC-A-1-125-Venta de semilla");
            ASSERT_EQ(r.SsprDCContabilidad.maxRows(), 1);
            EXPECT_EQ(r.SsprDCContabilidad.value(1, 7), "Diferencias de Cambio");
            ASSERT_EQ(r.SsprValores.maxRows(), 5);
            for (int fila = 1; fila <= 5; ++fila) EXPECT_FALSE(r.SsprValores.value(fila, 4).empty()) << fila;
            EXPECT_EQ(db::Currency::parse(r.FdblValoresTotal.value()), db::Currency::parse("2767875"));
            ASSERT_EQ(r.SsprRetenciones.maxRows(), 1);
            EXPECT_EQ(r.SsprRetenciones.value(1, 1), "1");
            EXPECT_EQ(r.SsprRetenciones.value(1, 4), "1 - Grupo 1");
            EXPECT_EQ(db::Currency::parse(r.FdblRetencionesTotal.value()), db::Currency::parse("6875"));
            EXPECT_EQ(db::Currency::parse(r.FdblDiferenciaValores.value()), db::Currency{});
            // Previewed: its listing copy holds its lines (the debt, the ledger line, the withholding)
            // and its five values.
            bool visto = false;
            host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
                visto = true;
                v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
            });
            r.McboImprime.setListIndex(r.McboImprime.findItemData(7));
            r.clickControl(r.ScmdListar);
            EXPECT_TRUE(visto);
            EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 1")
                          .toInt32Or(0),
                      3);
            EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 1")
                          .toInt32Or(0),
                      5);
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new receipt of the supervisor's operator opened by name on the demo, as its callers open it;
// `script` runs while it is shown and leaves it.
void reciboNuevo(ui::TestHost& host, data::Session& s,
                 const std::function<void(treasury::receipt::IEMFRMRecibos&)>& script,
                 std::int32_t imputCuentas = 0) {
    treasury::receipt::RegistrarFormularios();
    forms::Libreria libreria(host);
    forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
    s.GLO_OperadorGrupo = 1;
    s.GLO_OperadorCodigo = 1;
    host.onModal("IEMFRMRecibos",
                 [&](ui::Form& f) { script(dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f)); });
    forms::Apertura a{s, "IEMFRMRecibos"};
    a.propiedades = {{"Action", db::Value::byte(1)},
                     {"primeractivacion", db::Value(true)},
                     {"imput_cuentas", db::Value(imputCuentas)}};
    EXPECT_TRUE(forms::AbrirFormulario(a));
}

// "Aceptar" to the totals, a receipt balanced at 100 of values that prints nothing, "Grabar": the saved
// receipt makes way for the next.
void grabarBalanceado(treasury::receipt::IEMFRMRecibos& r) {
    r.clickControl(r.ScmdGrabar);
    ASSERT_EQ(r.ScmdGrabar.caption(), "Grabar");
    r.FdblValoresTotal.setValue("100");
    r.FdblTotalesGenNeto.setValue("0");
    r.McboImprime.setListIndex(r.McboImprime.findItemData(1));
    r.clickControl(r.ScmdGrabar);
    EXPECT_EQ(r.FtxtReferencia.text(), "") << "the saved receipt made way for the next";
}

// Row 1 of a new receipt's current-account grid pays account 1-1001's open storage invoice 131 whole.
void pagarFactura131(treasury::receipt::IEMFRMRecibos& r, data::Session& s) {
    db::RecordSet d =
        s.conexion->query("SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_NUMEROCBANTE = 131");
    ASSERT_FALSE(d.eof());
    ui::Grid& g = r.SsprCtaCte;
    g.setMaxRows(1);
    const std::pair<int, std::string> celdas[] = {
        {1, "1"},   {2, "1"},          {3, "1001"},       {4, d["DEU_CODIGOCTACTE"].toText()},
        {5, "FC"},  {6, "FAC"},        {7, "A"},          {8, "1"},
        {9, "131"}, {17, "H"},         {20, "430500.50"}, {21, "1"},
        {23, "1"},  {24, "430500.50"}, {25, "430500.50"}, {28, "0"}};
    for (const auto& [c, v] : celdas) g.setValue(1, c, v);
    std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
    forms::AsignarCelda(r, g, r.Tabla(1), 1, 13, true, "AAAAMMDD", fecha);
}

// A new receipt of account 1-1002 on the demo takes a note of interest on its D/C current-account tab
// and a ledger line on the peso bank account, marked as a bank line, on its D/C ledger tab.
TEST_F(Demo, ANewReceiptsDCGridsCanBeFilledOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            r.ftxtprimerfoco.setFocus();
            r.McboCobranzaa_LostFocus();
            ASSERT_TRUE(data::TieneFila(&r.PR_DocContable));
            r.FintUenCuenta.setValue("1");
            r.FintCodigoCuenta.setValue("1002");
            ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
            ui::Grid& n = r.SsprDCCtaCte;
            n.setValue(1, 2, "011002");
            n.setValue(1, 6, "DRNDCOB");
            n.setValue(1, treasury::receipt::coldcctacte::Monto, "150");
            for (int c : {2, 6}) {
                EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
                r.SsprDCCtaCte_RecalcularCelda(1, c);
            }
            EXPECT_EQ(n.value(1, treasury::receipt::coldcctacte::DH), "D");
            ui::Grid& l = r.SsprDCContabilidad;
            l.setMaxRows(2);
            l.setValue(1, documents::col::Cuenta, "110102001");
            EXPECT_TRUE(r.SsprDCContabilidad_ValidarCelda(1, documents::col::Cuenta));
            EXPECT_EQ(l.value(1, documents::col::Bancaria), "B");
            l.setValue(2, documents::col::Concepto, "0110");
            EXPECT_TRUE(r.SsprDCContabilidad_ValidarCelda(2, documents::col::Concepto));
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new payment order to the carrier 1-1004 paying its open freight invoice computes its withholdings
// on the demo: IIBB at group 23's 5.75 % of the invoice's base, and a row for its income-tax concept
// (below the concept's minimum, nothing withheld), without a message.
TEST_F(Demo, ANewPaymentOrderComputesItsWithholdingsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.ScmdAgregarRetencion.setFocus();
            ASSERT_FALSE(s.conexion->query("SELECT 1 FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 15951").eof());
            ordenpagodemo::PagarFacturaDemo(o, s);
            o.CalcularRetenciones();
            EXPECT_FALSE(o.RetencionesFallidas);
            std::vector<std::string> filas;
            for (int fila = 1; fila <= o.SsprRetenciones.maxRows(); ++fila)
                filas.push_back(o.SsprRetenciones.value(fila, 2) + " " + o.SsprRetenciones.value(fila, 11));
            EXPECT_EQ(filas, (std::vector<std::string>{"RB 23", "RJ 94"}));
            EXPECT_EQ(db::Currency::parse(o.SsprRetenciones.value(1, 13)), db::Currency::parse("2875"));
            EXPECT_EQ(db::Currency::parse(o.SsprRetenciones.value(2, 13)), db::Currency::parse("0"));
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new receipt of account 1-1001 paying its open storage invoice computes its withholdings on the
// demo: a row for the account's IIBB group, one for its income-tax concept and one for its VAT regime,
// without a message.
TEST_F(Demo, ANewReceiptComputesItsWithholdingsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            r.ScmdAgregarRetencion.setFocus();
            r.McboCobranzaa.setListIndex(r.McboCobranzaa.findItemData(1));
            r.FmskFechaIngreso.setText(db::DateTime::now().ddmmyyyy());
            r.FintUenCuenta.setValue("1");
            r.FintCodigoCuenta.setValue("1001");
            r.PR_Cuenta = s.conexion->query(
                "SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = 1 AND MAE_CODIGO = 1001");
            pagarFactura131(r, s);
            r.CalcularRetenciones();
            EXPECT_FALSE(r.RetencionesFallidas);
            std::vector<std::string> filas;
            for (int fila = 1; fila <= r.SsprRetenciones.maxRows(); ++fila)
                filas.push_back(r.SsprRetenciones.value(fila, 2) + " " + r.SsprRetenciones.value(fila, 11));
            // IIBB on the invoice's base at the account's alternative 2.5 % (in force, instead of group 23's
            // 5.75 %); the income tax of a letter-A voucher counts only for the movement classes 56 to 58,
            // which the storage invoice is not of; the VAT of the account's regime 1.
            EXPECT_EQ(db::Currency::parse(r.SsprRetenciones.value(1, 13)), db::Currency::parse("8894.6385"));
            EXPECT_EQ(filas, (std::vector<std::string>{"RB 23", "RJ 94", "RH 1"}));
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_TRUE(host.messages().empty());
    });
}

// A receipt of account 1-1002 collecting 100 of interest at once, as a user types it: the interest debit
// note "DR NDCOB" on the D/C tab and 100 in cash.
void cobrarIntereses(treasury::receipt::IEMFRMRecibos& r) {
    r.CalculoRetenciones = [] {};
    r.ftxtprimerfoco.setFocus();
    r.McboCobranzaa_LostFocus();
    r.FintUenCuenta.setValue("1");
    r.FintCodigoCuenta.setValue("1002");
    ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
    r.DatosCuenta(true);
    EXPECT_GE(r.McboAgrupacion.listIndex(), 0);
    ui::Grid& n = r.SsprDCCtaCte;
    n.setValue(1, 2, "011002");
    n.setValue(1, 6, "DRNDCOB");
    n.setValue(1, treasury::receipt::coldcctacte::Monto, "100");
    for (int c : {2, 6}) {
        EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
        r.SsprDCCtaCte_RecalcularCelda(1, c);
    }
    ui::Grid& v = r.SsprValores;
    v.setMaxRows(1);
    for (const auto& [c, valor] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {21, "1"}, {22, "100"}, {23, "1"}, {25, "100"}})
        v.setValue(1, c, valor);
}

// A new receipt of account 1-1002 passes the whole-form check on the demo: "Aceptar" shows its totals,
// and "Grabar" on a balanced receipt saves it.
TEST_F(Demo, ANewReceiptIsCheckedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            cobrarIntereses(r);
            r.FtxtReferencia.setText("Cobranza de prueba");
            grabarBalanceado(r);
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        // Saved under the branch's next numbers, after the stored receipts.
        db::RecordSet car = s.conexion->query(
            "SELECT CAR_NROEXTERNO, CAR_CODIGOENTIDAD FROM IECARATULAS WHERE CAR_REFERENCIA = 'Cobranza de "
            "prueba'");
        ASSERT_FALSE(car.eof());
        EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "000010000001002");
        EXPECT_GT(std::atol(car["CAR_NROEXTERNO"].toText().c_str()), 318);
    });
}

// A receipt saved on the demo writes its journal entry on the receipts' model under the number the save
// drew: the cash on the desk's account against the interest note's, balanced; the journal-entry viewer
// shows it with its two lines and the receipt's reference.
TEST_F(Demo, ANewReceiptSavesItsBalancedEntryOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0, asiento = 0;
        reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
            cobrarIntereses(r);
            r.FtxtReferencia.setText("Intereses cobrados");
            grabarBalanceado(r);
            caratula = r.NumeroCaratula;
            asiento = r.NumeroAsiento;
            r.clickControl(r.ScmdSalir);
        });
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(asiento, 0);
        db::RecordSet a = s.conexion->query(
            "SELECT A.ASE_CARATULA, A.ASE_DOCCONTABLE, A.ASE_IMPORTE, C.CAR_ASIENTOINGRESO FROM IECTBASIENTO "
            "A "
            "INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = A.ASE_SUCURSAL AND C.CAR_CARATULA = A.ASE_CARATULA "
            "WHERE A.ASE_SUCURSAL = 1 AND A.ASE_NUMEROASIENTOINT = ?",
            {db::Value(asiento)});
        ASSERT_FALSE(a.eof());
        EXPECT_EQ(a["ASE_CARATULA"].toInt32(), caratula);
        EXPECT_EQ(a["CAR_ASIENTOINGRESO"].toInt32(), asiento);
        EXPECT_EQ(a["ASE_DOCCONTABLE"].toText(), "RECIB");
        EXPECT_EQ(a["ASE_IMPORTE"].toCurrency(), *db::Currency::parse("100"));
        db::RecordSet l = s.conexion->query(
            "SELECT ASD_COLUMNA, ASD_CUENTAFISICA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
            "ASD_NUMEROASIENTOINT = ? ORDER BY ASD_COLUMNA",
            {db::Value(asiento)});
        std::vector<std::string> lineas;
        for (; !l.eof(); l.moveNext())
            lineas.push_back(
                l["ASD_COLUMNA"].toText() + " " + l["ASD_TOTAL"].toCurrency().toString() +
                (l["ASD_CUENTAFISICA"].toText() == "00001000010000100001000010000000000" ? " caja" : ""));
        EXPECT_EQ(lineas, (std::vector<std::string>{"D 100 caja", "H 100"}));
        accounting::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        bool visto = false;
        host.onModal("MFRMNovedadesasientosConsulta", [&](ui::Form& f) {
            visto = true;
            auto& v = dynamic_cast<accounting::MFRMNovedadesasientos&>(f);
            EXPECT_EQ(v.SsprDCContabilidad.maxRows(), 2);
            EXPECT_EQ(v.FtxtReferencia.text().rfind("RECIBO A CUENTAS-RC: ", 0), 0u)
                << v.FtxtReferencia.text();
            v.clickControl(v.ScmdCancelar);
        });
        forms::Apertura ver{s, "MFRMNovedadesasientosConsulta"};
        ver.propiedades = {{"Action", db::Value::byte(4)},
                           {"ScmdAceptar.Enabled", db::Value(false)},
                           {"primeractivacion", db::Value(true)},
                           {"GS_Cla_ASE_SUCURSAL", db::Value(std::int16_t{1})},
                           {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(std::to_string(asiento))}};
        EXPECT_TRUE(forms::AbrirFormulario(ver));
        EXPECT_TRUE(visto);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// The order's values: one cash row of `monto` pesos, which its journal entry posts.
void pagarEnEfectivo(treasury::payment_order::IEMFRMOrdenesPago& o, const char* monto) {
    ui::Grid& v = o.SsprValores;
    v.setMaxRows(1);
    for (const auto& [c, t] :
         std::vector<std::pair<int, std::string>>{{1, "1"}, {21, "1"}, {22, monto}, {23, "1"}, {25, monto}})
        v.setValue(1, c, t);
}

// A new payment order's header as a new user types it: to the carrier's current account 1-1004 with
// `referencia`, then "Aceptar" (the button turns to "Grabar").
void ordenAlTransportista(treasury::payment_order::IEMFRMOrdenesPago& o, const char* referencia) {
    o.McboPagoa.setListIndex(o.McboPagoa.findItemData(treasury::payment_order::pagoa::CtaCteProveedores));
    o.ftxtprimerfoco.setFocus();
    o.McboPagoa_LostFocus();
    o.FintUenCuenta.setValue("1");
    o.FintCodigoCuenta.setValue("1004");
    o.FintCodigoCuenta_LostFocus();
    o.FtxtReferencia.setText(referencia);
    o.clickControl(o.SCMDGrabar);
}

// The documents "Detalle de Pagos Aplicados" lists for an instalment (its row as the analytic query
// reads it), in pesos.
std::vector<std::string> pagosAplicados(data::Session& s, const db::RecordSet& cuota) {
    accounts::IEMFRMDetallePagosAplicados detalle(s);
    for (const auto& [nombre, valor] :
         accounts::AperturaDetallePagos(s, detalle, cuota, accounts::ModoMoneda::Pesos, 1, 2).propiedades)
        detalle.AsignarPropiedad(nombre, valor);
    detalle.show();
    std::vector<std::string> documentos;
    for (int fila = 1; fila <= detalle.SsprTabla.maxRows(); ++fila)
        documentos.push_back(
            detalle.SsprTabla.text(fila, accounts::IEMFRMDetallePagosAplicados::ColComprobante));
    detalle.unload();
    return documentos;
}

// The order balanced at 100 in cash, printing nothing, saved with "Grabar" (it makes way for the next);
// its carátula and number kept, the form left.
void grabarOrdenDeCien(treasury::payment_order::IEMFRMOrdenesPago& o, std::int32_t& caratula,
                       std::string& orden) {
    // The cash row that pays it, which its journal entry posts.
    pagarEnEfectivo(o, "100");
    o.FdblValoresTotal.setValue("-100");
    o.FdblTotalesValoresNeto.setValue("-100");
    o.FdblTotalesGenNeto.setValue("0");
    o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
    o.clickControl(o.SCMDGrabar);
    EXPECT_EQ(o.FtxtReferencia.text(), "") << "the saved order made way for the next";
    caratula = o.NumeroCaratula;
    orden = std::to_string(o.NumeroOrdenPago);
    o.clickControl(o.SCMDSalir);
}

// An order that pays no invoice pays in advance: `monto` typed as its "Pago a Saldo", which the totals
// show as the D/C current-account credit (their field 58) and its journal entry posts as the debit to
// the payee's account; the save asks whether to impute it by age (kPreguntaAntiguedad), answered No.
constexpr const char* kPreguntaAntiguedad = "Desea realizar Imputación por Antiguedad ?";
void anticipar(treasury::payment_order::IEMFRMOrdenesPago& o, ui::TestHost& host, const char* monto) {
    o.FdblPagoAnticipado.setValue(monto);
    o.LlenarCampo(58, &o.FdblTotalesDCCtaCteCredito);
    EXPECT_EQ(o.FdblTotalesDCCtaCteCredito.value(), o.FdblPagoAnticipado.value());
    host.expectMessage(kPreguntaAntiguedad, ui::MsgResult::No, "Confirmación de Imputacion por Antiguedad");
}
// The boxes shown besides the advance's question.
std::vector<std::string> otrasCajas(const ui::TestHost& host) {
    std::vector<std::string> cajas;
    for (const auto& m : host.messages())
        if (m.box.text != kPreguntaAntiguedad) cajas.push_back(m.box.text);
    return cajas;
}

// The debits and credits of the entry a document's save wrote, in pesos.
std::pair<db::Currency, db::Currency> ladosAsiento(data::Session& s, std::int16_t sucursal,
                                                   std::int32_t numero) {
    db::RecordSet l = s.conexion->query(
        "SELECT ASD_COLUMNA, ASD_TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND ASD_NUMEROASIENTOINT "
        "= ?",
        {db::Value(sucursal), db::Value(numero)});
    std::pair<db::Currency, db::Currency> lados;
    for (; !l.eof(); l.moveNext())
        (l["ASD_COLUMNA"].toText() == "D" ? lados.first : lados.second) =
            (l["ASD_COLUMNA"].toText() == "D" ? lados.first : lados.second) + l["ASD_TOTAL"].toCurrency();
    return lados;
}

// A payment order typed on the demo as a new user does it: to the carrier 1-1004 for 100 in cash, saved
// with "Grabar" under the branch's next numbers, then deleted in the deletion mode after its question.
TEST_F(Demo, APaymentOrderIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            if (o.Action == 3) {
                host.expectMessage("Está a punto de Eliminar la siguiente Orden de Pago.\r\n" + orden,
                                   ui::MsgResult::OK, "Eliminar Orden de Pago");
                o.clickControl(o.SCMDGrabar);
                if (o.isVisible()) o.clickControl(o.SCMDSalir);
                return;
            }
            ordenAlTransportista(o, "Orden de prueba");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            anticipar(o, host, "100");
            grabarOrdenDeCien(o, caratula, orden);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const std::string& m : otrasCajas(host)) ADD_FAILURE() << m;
        db::RecordSet car = s.conexion->query(
            "SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_REFERENCIA = 'Orden de prueba'");
        ASSERT_FALSE(car.eof());
        EXPECT_EQ(car["CAR_CARATULA"].toInt32(), caratula);
        EXPECT_EQ(car["CAR_NROEXTERNO"].toText(), orden);
        EXPECT_EQ(car["CAR_CODIGOENTIDAD"].toText(), "000010000001004");
        EXPECT_GT(std::atol(orden.c_str()), 1) << "after the stored order 1";
        const auto [debe, haber] = ladosAsiento(s, 1, car["CAR_ASIENTOINGRESO"].toInt32());
        EXPECT_EQ(debe, *db::Currency::parse("100")) << "the advance to the carrier's account";
        EXPECT_EQ(haber, debe);

        forms::Apertura baja{s, "IEMFRMOrdenesPago"};
        baja.propiedades = {{"Action", db::Value::byte(3)},
                            {"primeractivacion", db::Value(true)},
                            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                            {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(baja));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        const db::Value fecha = s.conexion->scalar(
            "SELECT CAR_FECHABAJA FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = ?",
            {db::Value(caratula)});
        EXPECT_EQ(fecha.toDate().yyyymmdd(), s.GLO_FechaResto.yyyymmdd());
        EXPECT_EQ(
            s.conexion->scalar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Orden de Pago'").toInt32(),
            2);
    });
}

// Each kind of document saved on the demo through its form, as one table: its journal entry balances,
// debits and credits, on the accounting document of its kind.
TEST_F(Demo, EveryDocumentKindSavedOnTheDemoPostsABalancedEntry) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        namespace op = treasury::payment_order;
        struct Caso {
            const char* nombre;
            std::function<std::int32_t()> grabar;  // the entry's number
        } casos[] = {
            {"a receipt collecting interest",
             [&] {
                 std::int32_t asiento = 0;
                 reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
                     cobrarIntereses(r);
                     r.FtxtReferencia.setText("Intereses cobrados");
                     grabarBalanceado(r);
                     asiento = r.NumeroAsiento;
                     r.clickControl(r.ScmdSalir);
                 });
                 return asiento;
             }},
            {"a payment order in advance",
             [&] {
                 op::RegistrarFormularios();
                 forms::Libreria libreria(host);
                 forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
                 std::int32_t caratula = 0;
                 std::string orden;
                 host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
                     auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
                     ordenAlTransportista(o, "Anticipo al transportista");
                     anticipar(o, host, "100");
                     grabarOrdenDeCien(o, caratula, orden);
                 });
                 forms::Apertura a{s, "IEMFRMOrdenesPago"};
                 a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
                 EXPECT_TRUE(forms::AbrirFormulario(a));
                 return s.conexion
                     ->scalar(
                         "SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND "
                         "CAR_CARATULA = ?",
                         {db::Value(caratula)})
                     .toInt32Or(0);
             }},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            const std::int32_t asiento = c.grabar();
            for (const std::string& m : otrasCajas(host)) ADD_FAILURE() << m;
            ASSERT_GT(asiento, 0);
            const auto [debe, haber] = ladosAsiento(s, 1, asiento);
            EXPECT_GT(debe, db::Currency{});
            EXPECT_EQ(debe, haber);
        }
    });
}

// An order paid in cash with no invoice and no advance, its totals set by hand, leaves its entry with
// credits only: the save is refused with the order's error box naming the unbalanced totals, and
// nothing of the order is stored.
TEST_F(Demo, AnOrderWhoseEntryDoesNotBalanceIsRefusedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        const auto contar = [&](const char* sql) { return s.conexion->scalar(sql).toInt32(); };
        const std::int32_t caratulas = contar("SELECT COUNT(*) FROM IECARATULAS"),
                           asientos = contar("SELECT COUNT(*) FROM IECTBASIENTO");
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden sin deuda");
            host.expectMessage("El Total Debe distinto al Haber (Debe 0, Haber 100)", ui::MsgResult::OK);
            host.expectMessage("IEMFRMOrdenesPago_GrabarForm_Numero: ", ui::MsgResult::OK);
            pagarEnEfectivo(o, "100");
            o.FdblValoresTotal.setValue("-100");
            o.FdblTotalesValoresNeto.setValue("-100");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            o.clickControl(o.SCMDGrabar);
            EXPECT_EQ(o.FtxtReferencia.text(), "Orden sin deuda") << "the form keeps what was typed";
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULAS"), caratulas);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), asientos);
    });
}

// A payment order typed on the demo as a new user does it pays the carrier's freight invoice CT FACPR A
// 3-16044 whole by hand and links itself to the quality purchase order 1-1 the invoice was linked to;
// deleted in the deletion mode (it has no caller in this program), its payment and its link are gone and
// the carrier's debts, as the analytic query lists them, are as they were.
TEST_F(Demo, APaymentOrderLinkedToAPurchaseOrderIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        const auto deudas = [&] {
            std::string t;
            for (db::RecordSet d =
                     treasury::conexionLectura(s).query("SELECT DEU_TIPOCONCTACTE, DEU_NUMEROCBANTE, "
                                                        "DEU_CUOTA, DEU_IMPORTEPAGADO, DEU_CANCELADA FROM "
                                                        "IECTASCTES WHERE DEU_CODIGOUEN = 1 AND "
                                                        "DEU_CODIGOMAE = 1004 ORDER BY DEU_TIPOCONCTACTE, "
                                                        "DEU_NUMEROCBANTE, DEU_CUOTA");
                 !d.eof(); d.moveNext())
                t += d["DEU_TIPOCONCTACTE"].toText() + d["DEU_NUMEROCBANTE"].toText() + "/" +
                     d["DEU_CUOTA"].toText() + " " + d["DEU_IMPORTEPAGADO"].toCurrency().toString() + " " +
                     d["DEU_CANCELADA"].toText() + "; ";
            return t;
        };
        const auto vinculos = [&] {
            return s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4 AND "
                    "ACP_COMPROBANTE1TIPO = 'OP' AND ACP_COMPROBANTE2NUMERO = 1")
                .toInt32();
        };
        const std::string antes = deudas();
        db::RecordSet d = s.conexion->query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_TIPOCONCTACTE = 'CT' AND "
            "DEU_NUMEROCBANTE = 16044");
        ASSERT_FALSE(d.eof());
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            if (o.Action == 3) {
                host.expectMessage("Está a punto de Eliminar la siguiente Orden de Pago.\r\n" + orden,
                                   ui::MsgResult::OK, "Eliminar Orden de Pago");
                o.clickControl(o.SCMDGrabar);
                if (o.isVisible()) o.clickControl(o.SCMDSalir);
                return;
            }
            ordenAlTransportista(o, "Orden con orden de compra");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            // The user goes to the "Cta. Cte." tab to type the row.
            o.StabSolapas.userSelectTab(op::solapa::CtaCte - 1);
            ui::Grid& g = o.SsprCtaCte_;
            g.setMaxRows(1);
            const std::pair<int, std::string> celdas[] = {
                {1, "1"},      {2, "1"},      {3, "1004"},  {4, "100"}, {5, "CT"},     {6, "FACPR"},
                {7, "A"},      {8, "3"},      {9, "16044"}, {15, "1"},  {17, "H"},     {18, "1"},
                {19, "80000"}, {20, "80000"}, {21, "1"},    {23, "1"},  {24, "80000"}, {25, "80000"}};
            for (const auto& [c, v] : celdas) g.setValue(1, c, v);
            std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
            forms::AsignarCelda(o, g, o.Tabla(op::subarea::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
            // The tab's totals as the row's entry leaves them.
            o.LlenarSolapa(op::solapa::CtaCte);
            // Paid with 80,000 of values: the cash row its entry posts.
            pagarEnEfectivo(o, "80000");
            o.FdblValoresTotal.setValue("-80000");
            o.FdblTotalesValoresNeto.setValue("-80000");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            // Back from the tab, "Aceptar" shows the totals first, then "Grabar" saves.
            if (o.SCMDGrabar.caption() != "Grabar") o.clickControl(o.SCMDGrabar);
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            orden = std::to_string(o.NumeroOrdenPago);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        // The caller's masks open the current account's tabs.
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_cuentas", db::Value(std::int32_t{7})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_CARATULA = ? AND "
                               "IMD_TIPOCONCTACTE = 'CT'",
                               {db::Value(caratula)})
                      .toInt32(),
                  1);
        EXPECT_EQ(vinculos(), 1);
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT ACP_COMPROBANTE1NUMERO FROM APLICACIONCOMPROBANTES WHERE ACP_TIPOAPLICACION = 4")
                .toInt32(),
            caratula);
        EXPECT_NE(deudas(), antes);

        forms::Apertura baja{s, "IEMFRMOrdenesPago"};
        baja.propiedades = {{"Action", db::Value::byte(3)},
                            {"primeractivacion", db::Value(true)},
                            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                            {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(baja));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(vinculos(), 0);
        EXPECT_EQ(deudas(), antes);
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = ?", {db::Value(caratula)})
                .toInt32(),
            0);
    });
}

// A payment order typed on the demo pays the carrier's dollar invoice CT FACPR 3-15902 (1,200 dollars at
// 1,040) whole at 1,100: its applied payment, the instalment paid and a difference of 72,000 pesos on
// "D", and "Detalle de Pagos Aplicados" lists the order.
TEST_F(Demo, APaymentOrderPaysADollarInvoiceAtANewRateOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        const char* factura =
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_TIPOCONCTACTE = 'CT' AND "
            "DEU_NUMEROCBANTE = 15902";
        db::RecordSet d = s.conexion->query(factura);
        ASSERT_FALSE(d.eof());
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden en dólares");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            ui::Grid& g = o.SsprCtaCte_;
            g.setMaxRows(1);
            const std::pair<int, std::string> celdas[] = {
                {1, "1"},        {2, "1"},     {3, "1004"},  {4, "3"},     {5, "CT"},       {6, "FACPR"},
                {7, "A"},        {8, "3"},     {9, "15902"}, {15, "1"},    {17, "H"},       {18, "2"},
                {19, "1248000"}, {20, "1200"}, {21, "1040"}, {23, "1100"}, {24, "1320000"}, {25, "1320000"}};
            for (const auto& [c, v] : celdas) g.setValue(1, c, v);
            std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
            forms::AsignarCelda(o, g, o.Tabla(op::subarea::CtaCte), 1, 13, true, "AAAAMMDD", fecha);
            grabarOrdenDeCien(o, caratula, orden);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        // The caller's masks open the current account's tabs.
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_cuentas", db::Value(std::int32_t{7})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        db::RecordSet pago = s.conexion->query(
            "SELECT * FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 15902 AND PAG_CARATULA = ?",
            {db::Value(caratula)});
        ASSERT_FALSE(pago.eof());
        EXPECT_EQ(pago["PAG_IMPORTEMONEDA"].toCurrency(), *db::Currency::parse("1200"));
        EXPECT_EQ(pago["PAG_IMPORTELOCAL"].toCurrency(), *db::Currency::parse("1320000"));
        db::RecordSet cuota = treasury::conexionLectura(s).query(factura);
        ASSERT_FALSE(cuota.eof());
        EXPECT_EQ(cuota["DEU_IMPORTEPAGADO"].toCurrency(), *db::Currency::parse("1200"));
        EXPECT_EQ(cuota["DEU_CANCELADA"].toInt32(), 1);
        db::RecordSet dif = s.conexion->query(
            "SELECT * FROM IECTASCTESDC WHERE DDC_NUMEROCBANTE = 15902 AND DDC_CARATULA = ?",
            {db::Value(caratula)});
        ASSERT_FALSE(dif.eof());
        EXPECT_EQ(dif["DDC_AFECTACION"].toText(), "D");
        EXPECT_EQ(dif["DDC_IMPORTEFINAL"].toCurrency(), *db::Currency::parse("72000"));
        EXPECT_EQ(pagosAplicados(s, cuota), (std::vector<std::string>{"P-1-" + orden}));
    });
}

// A payment on account of 500,000 to the supplier 1-960 with "Antiguedad" ticked, typed and saved on the
// demo as a new user does it: the oldest invoice 8-301 is paid whole, the dollar one 8-302 takes the rest
// at today's rate, the youngest 8-303 stays open; the analytic query lists the order's payments.
TEST_F(Demo, APaymentOnAccountPaysTheOldestInvoicesFirstOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0;
        std::string orden;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            o.McboPagoa.setListIndex(o.McboPagoa.findItemData(op::pagoa::CtaCteProveedores));
            o.ftxtprimerfoco.setFocus();
            o.McboPagoa_LostFocus();
            o.FintUenCuenta.setValue("1");
            o.FintCodigoCuenta.setValue("960");
            o.FintCodigoCuenta_LostFocus();
            o.FtxtReferencia.setText("Pago a cuenta por antiguedad");
            o.FdblPagoAnticipado.setValue("500000");
            o.Schkimpantiguedad.setValue(true);
            o.clickControl(o.SCMDGrabar);
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            o.FdblTotalesDCCtaCteCredito.setValue("500000");
            // Paid in cash: the row its entry posts against the invoices it pays.
            pagarEnEfectivo(o, "500000");
            o.FdblValoresTotal.setValue("-500000");
            o.FdblTotalesValoresNeto.setValue("-500000");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            orden = std::to_string(o.NumeroOrdenPago);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        const auto factura = [&](std::int32_t numero) {
            return treasury::conexionLectura(s).query(
                "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 960 AND DEU_NUMEROCBANTE = ?",
                {db::Value(numero)});
        };
        db::RecordSet primera = factura(301), dolares = factura(302), ultima = factura(303);
        ASSERT_FALSE(primera.eof());
        ASSERT_FALSE(dolares.eof());
        ASSERT_FALSE(ultima.eof());
        const auto pagado = [&](std::int32_t numero, const char* columna) {
            return s.conexion
                ->scalar(std::string("SELECT ") + columna +
                             " FROM IECTASCTESPG WHERE PAG_CODIGOMAE = 960 AND PAG_NUMEROCBANTE = ? AND "
                             "PAG_CARATULA = ?",
                         {db::Value(numero), db::Value(caratula)})
                .toCurrency();
        };
        EXPECT_EQ(pagado(301, "PAG_IMPORTELOCAL"), *db::Currency::parse("150000"));
        EXPECT_EQ(pagado(302, "PAG_IMPORTELOCAL"), *db::Currency::parse("350000"));
        EXPECT_EQ(primera["DEU_CANCELADA"].toInt32(), 1);
        EXPECT_EQ(dolares["DEU_IMPORTEPAGADO"].toCurrency(), pagado(302, "PAG_IMPORTEMONEDA"));
        EXPECT_EQ(dolares["DEU_CANCELADA"].toInt32(), 0);
        EXPECT_EQ(ultima["DEU_IMPORTEPAGADO"].toCurrency(), db::Currency{});
        EXPECT_EQ(pagosAplicados(s, primera), (std::vector<std::string>{"P-1-" + orden}));
        EXPECT_EQ(pagosAplicados(s, dolares), (std::vector<std::string>{"P-1-" + orden}));
        EXPECT_TRUE(pagosAplicados(s, ultima).empty());
        // The order's own movement stands for the two currencies it applied.
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 960 AND DEU_TIPOCONCTACTE = "
                         "'OP' AND DEU_CARATULA = ?",
                         {db::Value(caratula)})
                .toInt32(),
            2);
    });
}

// A payment order to the carrier 1-1004 paid with an own cheque of Banco Nación 4417/21 left without a
// number, the portfolio's cheque 7-00012345 and an income-tax withholding, saved on the demo: the cheque
// takes the chequebook's next number (10015, after the stored canje's) and goes out with its bank movement,
// the portfolio's goes out, and the withholding gets its certificate.
TEST_F(Demo, APaymentOrderWithChequesAndAWithholdingIsSavedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            ordenAlTransportista(o, "Orden con cheques");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            ui::Grid& v = o.SsprValores;
            v.setMaxRows(2);
            const std::vector<std::pair<int, std::string>> propio = {
                {1, "2"},
                {6, "11"},
                {7, "4417/21"},
                {12, "0"},
                {13, "1"},
                {14, "0"},
                {16, "Transportes del Litoral S.A."},
                {21, "1"},
                {22, "1000"},
                {23, "1"},
                {24, "Nor. - Pro. - NACION -  - Cta: 4417/21"},
                {25, "1000"}};
            const std::vector<std::pair<int, std::string>> cartera = {
                {1, "2"},  {5, "00012345"}, {6, "7"},       {12, "0"}, {13, "0"},
                {14, "1"}, {21, "1"},       {22, "250000"}, {23, "1"}, {25, "250000"}};
            for (const auto& [c, t] : propio) v.setValue(1, c, t);
            for (const auto& [c, t] : cartera) v.setValue(2, c, t);
            ui::Grid& r = o.SsprRetenciones;
            r.setMaxRows(1);
            namespace col = documents::colretencion;
            for (const auto& [c, t] : std::vector<std::pair<int, std::string>>{{col::IdCertificado, "0"},
                                                                               {col::Tipo, "RJ"},
                                                                               {col::Codigo, "G2784"},
                                                                               {col::Retencion, "1 - Fletes"},
                                                                               {col::BaseCalculada, "251000"},
                                                                               {col::RetCalculada, "500"},
                                                                               {col::Concepto, "1"},
                                                                               {col::BaseAplicada, "251000"},
                                                                               {col::RetAplicada, "500"},
                                                                               {col::NroCertificado, "0"}})
                r.setValue(1, c, t);
            // The cheques and the withholding pay 251,500 in advance.
            anticipar(o, host, "251500");
            o.FdblValoresTotal.setValue("-251000");
            o.FdblTotalesValoresNeto.setValue("-251000");
            o.FdblTotalesRetencionesNeto.setValue("-500");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            o.ImprimirChequesPropios = [] {};
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            EXPECT_EQ(o.FtxtReferencia.text(), "") << "saved";
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const std::string& m : otrasCajas(host)) ADD_FAILURE() << m;
        ASSERT_GT(caratula, 0);
        const auto salida = [&](const char* banco, const char* numero) {
            db::RecordSet d = s.conexion->query(
                "SELECT DOC_ESTADODOC, DOC_SAL_CARATULA FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND "
                "DOC_EMISOR "
                "= ? AND DOC_NUMERODOC = ?",
                {db::Value(banco), db::Value(numero)});
            return d.eof() ? std::string("-") : d.field(0).toText() + "/" + d.field(1).toText();
        };
        EXPECT_EQ(salida("11", "10015"), "5/" + std::to_string(caratula));
        EXPECT_EQ(salida("7", "00012345"), "5/" + std::to_string(caratula));
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CODIGOBANCO = 11 AND "
                               "DEU_CONCEPTOCTACTE = 'CHPRO' AND DEU_CLAVEMOVIMIENTO = '10015'")
                      .toInt32(),
                  1);
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = ? AND PRR_NROCERTIFICADO > 0",
                    {db::Value(caratula)})
                .toInt32(),
            1);
    });
}

// A payment order typed on the demo as a new user does it pays the carrier's open freight invoice 3-15951
// with its gross-income withholding and the rest in cash: saved, its journal entry on the payment orders'
// model balances and reads back in the entry viewer, and the journal-entry window's "Comprobante" opens
// the order.
TEST_F(Demo, APaymentOrdersEntryBalancesAndOpensTheOrderOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        accounting::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        namespace op = treasury::payment_order;
        std::int32_t caratula = 0, abierta = 0;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<op::IEMFRMOrdenesPago&>(f);
            if (o.Action == 4) {
                abierta = o.GL_Cla_CAR_CARATULA;
                o.clickControl(o.SCMDSalir);
                return;
            }
            ordenAlTransportista(o, "Orden con asiento");
            ASSERT_EQ(o.SCMDGrabar.caption(), "Grabar");
            ordenpagodemo::PagarFacturaDemo(o, s);
            o.SsprCtaCte_.setValue(1, 24, "60500");  // its debt in pesos, as the selection leaves it
            o.CalcularRetenciones();
            ASSERT_EQ(db::Currency::parse(o.SsprRetenciones.value(1, 13)), db::Currency::parse("2875"));
            ui::Grid& v = o.SsprValores;
            v.setMaxRows(1);
            for (const auto& [c, t] : std::vector<std::pair<int, std::string>>{
                     {1, "1"}, {21, "1"}, {22, "57625"}, {23, "1"}, {25, "57625"}})
                v.setValue(1, c, t);
            o.FdblValoresTotal.setValue("-57625");
            o.FdblTotalesValoresNeto.setValue("-57625");
            o.FdblTotalesRetencionesNeto.setValue("-2875");
            o.FdblTotalesGenNeto.setValue("0");
            o.McboImprime.setListIndex(o.McboImprime.findItemData(1));
            o.clickControl(o.SCMDGrabar);
            caratula = o.NumeroCaratula;
            EXPECT_EQ(o.FtxtReferencia.text(), "") << "saved";
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        const db::Value asiento = s.conexion->scalar(
            "SELECT ASE_NUMEROASIENTOINT FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_CARATULA = ? AND "
            "ASE_CLASEMOV = 18",
            {db::Value(caratula)});
        ASSERT_FALSE(asiento.isNull()) << "the order's entry";
        const auto suma = [&](const char* lado) {
            return s.conexion
                ->scalar(
                    "SELECT SUM(ASD_TOTAL) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
                    "ASD_NUMEROASIENTOINT = ? AND ASD_COLUMNA = ?",
                    {asiento, db::Value(lado)})
                .toCurrency();
        };
        EXPECT_EQ(suma("D"), *db::Currency::parse("60500"));
        EXPECT_EQ(suma("H"), *db::Currency::parse("60500"));
        bool mostrado = false;
        host.onModal("MFRMNovedadesasientosConsulta", [&](ui::Form& f) {
            auto& visor = dynamic_cast<accounting::MFRMNovedadesasientos&>(f);
            mostrado = true;
            EXPECT_EQ(db::Currency::parse(visor.FdblDCContabilidadDebe.value()),
                      db::Currency::parse("60500"));
            EXPECT_EQ(db::Currency::parse(visor.FdblDCContabilidadHaber.value()),
                      db::Currency::parse("60500"));
            if (visor.isVisible()) visor.clickControl(visor.ScmdCancelar);
        });
        forms::Apertura consulta{s, "MFRMNovedadesasientosConsulta"};
        consulta.propiedades = {{"Action", db::Value::byte(4)},
                                {"ScmdAceptar.Enabled", db::Value(false)},
                                {"primeractivacion", db::Value(true)},
                                {"GS_Cla_ASE_SUCURSAL", db::Value(std::int16_t{1})},
                                {"GS_Cla_ASE_NUMEROASIENTOINT", db::Value(asiento.toText())}};
        EXPECT_TRUE(forms::AbrirFormulario(consulta));
        EXPECT_TRUE(mostrado);
        // The journal-entry window in view mode opens the entry's document.
        accounting::MFRMNovedadesasientos asientos(s);
        asientos.Action = 4;
        asientos.primeractivacion = true;
        asientos.GS_Cla_ASE_SUCURSAL = demo::kUenCentral;
        asientos.GS_Cla_ASE_NUMEROASIENTOINT = asiento.toText();
        asientos.show();
        ASSERT_TRUE(asientos.ScmdConsultar.visible());
        asientos.clickControl(asientos.ScmdConsultar);
        asientos.unload();
        EXPECT_EQ(abierta, caratula) << "the entry's document is the order";
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new receipt of account 1-1001 on the demo pays its storage invoice, carries a debit note, a bank
// line on the peso bank account and the withholdings computed on the invoice, and takes a cheque and a
// deposit; saved, it opens again in view
// mode as the analytic query opens it, with its lines, the note's number and the gross-income certificate the
// save drew (id and number).
TEST_F(Demo, ANewReceiptWithItsLinesSavesAndOpensAgainOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0;
        std::string nota, certificado;
        reciboNuevo(
            host, s,
            [&](treasury::receipt::IEMFRMRecibos& r) {
                r.ftxtprimerfoco.setFocus();
                r.McboCobranzaa_LostFocus();
                r.FintUenCuenta.setValue("1");
                r.FintCodigoCuenta.setValue("1001");
                ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
                r.DatosCuenta(true);
                pagarFactura131(r, s);
                ui::Grid& n = r.SsprDCCtaCte;
                n.setValue(1, 2, "011001");
                n.setValue(1, 6, "DRNDCOB");
                n.setValue(1, treasury::receipt::coldcctacte::Monto, "150");
                for (int c : {2, 6}) {
                    EXPECT_TRUE(r.SsprDCCtaCte_ValidarCelda(1, c)) << c;
                    r.SsprDCCtaCte_RecalcularCelda(1, c);
                }
                // A ledger line on the peso bank account, a bank line.
                ui::Grid& l = r.SsprDCContabilidad;
                l.setValue(1, documents::col::Cuenta, "110102001");
                ASSERT_TRUE(r.SsprDCContabilidad_ValidarCelda(1, documents::col::Cuenta));
                ASSERT_EQ(l.value(1, documents::col::Bancaria), "B");
                l.setValue(1, documents::col::Monto, "80");
                // A cheque of the payer's bank and a deposit into the peso bank account.
                ui::Grid& v = r.SsprValores;
                v.setMaxRows(2);
                const std::string ingreso = r.FmskFechaIngreso.unFmtText();  // ddmmyyyy
                ASSERT_EQ(ingreso.size(), 8u);
                const std::string dia = ingreso.substr(4, 4) + ingreso.substr(2, 2) + ingreso.substr(0, 2);
                // Both dated on the receipt's entry day, as the deposit must be.
                const std::vector<std::pair<int, std::string>> cheque = {
                    {1, "2"},  {5, "77001"}, {6, "11"},  {10, dia}, {11, dia}, {13, "0"},
                    {14, "0"}, {21, "1"},    {22, "60"}, {23, "1"}, {25, "60"}};
                const std::vector<std::pair<int, std::string>> deposito = {
                    {1, "3"},  {5, "9001"}, {8, "11"},  {9, "4417/21"}, {10, dia},
                    {13, "0"}, {21, "1"},   {22, "40"}, {23, "1"},      {25, "40"}};
                const std::vector<std::pair<int, std::string>> valores[] = {cheque, deposito};
                for (int fila = 1; fila <= 2; ++fila)
                    for (const auto& [c, valor] : valores[fila - 1]) v.setValue(fila, c, valor);
                r.CalcularRetenciones();
                ASSERT_FALSE(r.RetencionesFallidas);
                r.CalculoRetenciones = [] {};
                r.FtxtReferencia.setText("Cobranza con líneas");
                grabarBalanceado(r);
                caratula = r.NumeroCaratula;
                r.clickControl(r.ScmdSalir);
            },
            7);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        ASSERT_GT(caratula, 0);
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = ? "
                         "AND IMD_GRUPOLINEA IN (1, 100001, 200001, 400001)",
                         {db::Value(caratula)})
                .toInt32(),
            4);
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 1 AND DEU_CAR_CARATULA = ? "
                    "AND DEU_CODIGOBANCO = 11 AND DEU_CODIGOCTACTE = '4417/21' AND DEU_CAR_NROLINEA = 0",
                    {db::Value(caratula)})
                .toInt32(),
            1)
            << "the bank line's movement on the peso bank account";
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ? AND DEU_CLAVEMOVIMIENTO "
                    "LIKE '9001-C:1-%' AND DEU_CONCEPTOCTACTE = 'BDTER'",
                    {db::Value(caratula)})
                .toInt32(),
            1)
            << "the deposit's movement";
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '11' "
                    "AND DOC_NUMERODOC = '77001' AND DOC_ING_CARATULA = ?",
                    {db::Value(caratula)})
                .toInt32Or(0),
            1)
            << "the cheque in the portfolio";
        // The invoice is paid whole by this receipt, and the receipt's own movement stands in the account.
        db::RecordSet fc = s.conexion->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND "
            "DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 131");
        ASSERT_FALSE(fc.eof());
        EXPECT_EQ(fc["DEU_IMPORTEPAGADO"].toCurrency(), *db::Currency::parse("430500.50"));
        EXPECT_EQ(fc["DEU_CANCELADA"].toInt32(), 1);
        db::RecordSet cuota131 = treasury::conexionLectura(s).query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = 'FC' AND "
            "DEU_NUMEROCBANTE = 131");
        {
            forms::Libreria libreria(host);
            forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
            EXPECT_EQ(pagosAplicados(s, cuota131).size(), 1u)
                << "the analytic query lists the receipt's payment";
        }
        EXPECT_EQ(
            s.conexion
                ->scalar(
                    "SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_NUMEROCBANTE = 131 AND PAG_CARATULA = ?",
                    {db::Value(caratula)})
                .toInt32(),
            1);
        EXPECT_GE(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = "
                         "'RC' AND DEU_SUCURSAL = 1 AND DEU_CARATULA = ?",
                         {db::Value(caratula)})
                .toInt32(),
            1)
            << "the receipt's own movement";
        db::RecordSet m = s.conexion->query(
            "SELECT PRR_IDCERTIFICADO, PRR_NROCERTIFICADO FROM IETIPOSENTRETEN WHERE PRR_SUCURSAL = 1 AND "
            "PRR_CARATULA = ? AND PRR_CODCOMRETENCION = 'B4396'",
            {db::Value(caratula)});
        ASSERT_FALSE(m.eof());
        EXPECT_EQ(m["PRR_NROCERTIFICADO"].toInt32(), 2) << "the book goes on after the stored certificate 1";
        const std::string id = m["PRR_IDCERTIFICADO"].toText();
        reciboGuardado(host, s, caratula, [&](treasury::receipt::IEMFRMRecibos& r) {
            EXPECT_EQ(r.SsprCtaCte.maxRows(), 1);
            EXPECT_EQ(r.SsprCtaCte.value(1, 9), "131");
            ASSERT_GE(r.SsprDCCtaCte.maxRows(), 1);
            EXPECT_EQ(r.SsprDCCtaCte.value(1, 1), "1");
            ASSERT_GE(r.SsprRetenciones.maxRows(), 1);
            EXPECT_EQ(r.SsprRetenciones.value(1, documents::colretencion::IdCertificado), id);
            ASSERT_EQ(r.SsprValores.maxRows(), 2);
            EXPECT_EQ(r.SsprValores.value(1, 5), "77001");
            r.clickControl(r.ScmdSalir);
        });
        for (const auto& msg : host.messages()) ADD_FAILURE() << msg.box.text;
    });
}

// A receipt saved on the demo paying invoice 131 with a cheque, then deleted from its deletion mode:
// the invoice is open again, the payment, the receipt's own movement and the cheque are gone, and the
// receipt opens in view mode as deleted.
TEST_F(Demo, ASavedReceiptIsDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0;
        reciboNuevo(
            host, s,
            [&](treasury::receipt::IEMFRMRecibos& r) {
                r.ftxtprimerfoco.setFocus();
                r.McboCobranzaa_LostFocus();
                r.FintUenCuenta.setValue("1");
                r.FintCodigoCuenta.setValue("1001");
                ASSERT_TRUE(r.ValidarCampo(14, r.FintCodigoCuenta, "Codigo de Cuenta"));
                r.DatosCuenta(true);
                pagarFactura131(r, s);
                // The customer's invoice is a debit, and the cheque pays it whole: the receipt's entry
                // credits the customer what it debits the cheque.
                r.SsprCtaCte.setValue(1, 17, "D");
                const std::string ingreso = r.FmskFechaIngreso.unFmtText();
                ASSERT_EQ(ingreso.size(), 8u);
                const std::string dia = ingreso.substr(4, 4) + ingreso.substr(2, 2) + ingreso.substr(0, 2);
                const std::pair<int, std::string> cheque[] = {
                    {1, "2"},  {5, "77002"}, {6, "11"},         {10, dia}, {11, dia},        {13, "0"},
                    {14, "0"}, {21, "1"},    {22, "430500.50"}, {23, "1"}, {25, "430500.50"}};
                for (const auto& [c, v] : cheque) r.SsprValores.setValue(1, c, v);
                r.CalculoRetenciones = [] {};
                r.FtxtReferencia.setText("Cobranza a eliminar");
                grabarBalanceado(r);
                caratula = r.NumeroCaratula;
                r.clickControl(r.ScmdSalir);
            },
            7);
        ASSERT_GT(caratula, 0);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
        const auto contar = [&](const std::string& sql) {
            return s.conexion->scalar(sql, {db::Value(caratula)}).toInt32();
        };
        ASSERT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = ?"), 1);

        {
            treasury::receipt::RegistrarFormularios();
            forms::Libreria libreria(host);
            forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
            host.onModal("IEMFRMRecibos", [&](ui::Form& f) {
                auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
                host.expectMessage("Está a punto de Eliminar el siguiente Recibo.", ui::MsgResult::OK,
                                   "Eliminar Recibo");
                r.clickControl(r.ScmdGrabar);
                EXPECT_FALSE(r.isVisible()) << "a deleted receipt closes its form";
            });
            forms::Apertura a{s, "IEMFRMRecibos"};
            a.propiedades = {{"Action", db::Value::byte(3)},
                             {"primeractivacion", db::Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
        }
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages())
            if (m.box.title != "Eliminar Recibo") ADD_FAILURE() << m.box.text;

        db::RecordSet fc = s.conexion->query(
            "SELECT DEU_IMPORTEPAGADO, DEU_CANCELADA FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND "
            "DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = 131");
        ASSERT_FALSE(fc.eof());
        EXPECT_EQ(fc["DEU_IMPORTEPAGADO"].toCurrency(), db::Currency{}) << "the invoice is open again";
        EXPECT_EQ(fc["DEU_CANCELADA"].toInt32(), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_CARATULA = ?"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CARATULA = ?"), 0) << "its own movement";
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS WHERE DOC_ING_CARATULA = ?"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND AUD_INFORMACION LIKE "
                         "'%-C:' || CAST(? AS VARCHAR(10)) || '-%'"),
                  1);
        reciboGuardado(host, s, caratula, [&](treasury::receipt::IEMFRMRecibos& r) {
            EXPECT_TRUE(r.FtxtEliminado.visible());
            EXPECT_NE(r.FtxtEliminado.text().find("Eliminado el "), std::string::npos)
                << r.FtxtEliminado.text();
            r.clickControl(r.ScmdSalir);
        });
    });
}

// The stored payment order 50 shown on the demo as its callers open it: the freight invoice it pays,
// the debit note to the carrier, the sundry bill, the discount credited on the ledger and the cash that
// pays the rest, balanced.
TEST_F(Demo, TheStoredPaymentOrderShowsItsLinesOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ASSERT_EQ(o.SsprCtaCte_.maxRows(), 1);
            EXPECT_EQ(o.SsprCtaCte_.value(1, 14), "CT-FACPR-A-3-15872-Fletes de cosecha");
            ASSERT_EQ(o.SsprCtaCte_.maxCols(), 40);
            for (int c = 1; c <= 40; ++c) EXPECT_TRUE(o.SsprCtaCte_.locked(1, c)) << c;
            // The discount, and the transfer's bank charge with its bank line.
            ASSERT_EQ(o.SsprDCContabilidad.maxRows(), 3);
            EXPECT_EQ(o.SsprDCContabilidad.value(1, 7), "Descuentos Obtenidos");
            ASSERT_EQ(o.SsprDCCtaCte.maxRows(), 1);
            EXPECT_EQ(o.SsprDCCtaCte.value(1, 9), "Nota de Débito de Compra");
            EXPECT_EQ(o.SsprDCCtaCte.value(1, 5), "Transportes del Litoral S.A.");
            ASSERT_EQ(o.SsprVarios_.maxRows(), 1);
            EXPECT_EQ(o.SsprVarios_.value(1, 10), "CT-FACPR-Reparación de balanza");
            ASSERT_EQ(o.SsprValores.maxRows(), 2);  // the cash and the own cheque
            EXPECT_FALSE(o.SsprValores.value(1, 4).empty());
            EXPECT_EQ(db::Currency::parse(o.FdblValoresNeto.value()), db::Currency::parse("180000"));
            EXPECT_EQ(db::Currency::parse(o.FdblDiferenciaValores.value()), db::Currency{});
            EXPECT_EQ(db::Currency::parse(o.FdblTotalesGenNeto.value()), db::Currency{});
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The stored payment order 50 previewed on the demo ("Pantalla Beneficiario"): its listing copy holds
// the invoice paid, the debit note and the ledger lines (the sundry grid is listed only for a sundry
// payment) and its value.
TEST_F(Demo, TheStoredPaymentOrderPrintsWithItsLinesOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            bool visto = false;
            host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
                visto = true;
                v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
            });
            o.McboImprime.setListIndex(o.McboImprime.findItemData(8));
            o.clickControl(o.ScmdListar);
            EXPECT_TRUE(visto);
            const auto contar = [&](const char* sql) { return s.conexion->scalar(sql).toInt32Or(0); };
            // The invoice, the debit note, the three ledger lines (the discount, the bank charge and its
            // bank line) and the sundry repair bill it pays besides.
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50"), 6);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_CARATULA = 50"), 2);
            // The invoice's date as the grid shows it, "dd/mm/yyyy", in the line and its reference.
            const std::string fecha =
                s.conexion
                    ->scalar(
                        "SELECT IMD_FECHAMOVIMIENTO FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50 "
                        "AND IMD_GRUPOLINEA = 1")
                    .toText();
            ASSERT_EQ(fecha.size(), 10u);
            EXPECT_LE(std::stoi(fecha.substr(3, 2)), 12) << fecha;
            EXPECT_EQ(fecha.substr(6, 2), "20") << fecha;
            EXPECT_NE(s.conexion
                          ->scalar("SELECT IMD_REFERENCIA FROM LST_CARATULASIMPDET WHERE IMD_CARATULA = 50 "
                                   "AND IMD_GRUPOLINEA = 1")
                          .toText()
                          .find("-" + fecha),
                      std::string::npos);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM LST_CARATULAS WHERE CAR_CARATULA = 50 AND CAR_TITULO = "
                             "'PAGO A CUENTAS'"),
                      1);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The stored payment order 50 on the demo: its PDF in the demo's mail folder ("Pdf"), the carrier's
// contact for supplier payments that the mail goes to, and its own cheque 10013 waiting behind the
// peso chequebook's other pending cheques ("Sólo Cheques" says to print those first).
TEST_F(Demo, TheStoredPaymentOrderExportsItsPdfAndItsOwnChequeWaitsOnTheChequebook) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        s.GLO_EnvioEmail = "S";
        EXPECT_TRUE(accounts::CargarDestinatariosEmail(s, 1, 1004, "F", "PAGO_PROVEEDOR"));
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.McboImprime.setListIndex(o.McboImprime.findItemData(9));
            o.clickControl(o.ScmdListar);
            host.expectMessage("Existen cheques pendientes de imprimir de la chequera: CHEQUERA 11 4417/21",
                               ui::MsgResult::No);
            o.McboImprime.setListIndex(o.McboImprime.findItemData(7));
            o.clickControl(o.ScmdListar);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        std::vector<std::string> nombres;
        for (const auto& e :
             std::filesystem::directory_iterator(os::localPath(s.GLO_Path, "\\Exportaciones\\Mails")))
            nombres.push_back(e.path().filename().string());
        ASSERT_EQ(nombres.size(), 1u);
        EXPECT_EQ(nombres[0].rfind("DEM-OP-0001-", 0), 0u) << nombres[0];
        EXPECT_EQ(host.messages().size(), 1u);
    });
}

// A new payment order on the demo, filled as the user does: a debit note to the carrier on its D/C
// current-account tab (the notes' lookup offers the demo's two codes of accounts), a ledger line by the
// concept 07-5 and one on the peso bank account on its D/C ledger tab, and the open instalment of the
// sundry repair bill, as its selection hands it over, on the "Varios" tab; each tab's totals follow.
TEST_F(Demo, ANewPaymentOrdersDCAndSundryGridsCanBeFilledOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto monto = [](const std::string& t) { return db::Currency::parse(t); };
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.PR_Mae_DocContable = s.conexion->query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'ORDPA'");
            o.FintUenOrdenPago.setValue("1");
            ui::Grid& n = o.SsprDCCtaCte;
            n.setValue(1, 2, "011004");
            std::vector<std::string> ofrecidos;
            elegirPrimerCodigo(host, ofrecidos);
            o.SsprDCCtaCte_ButtonClicked(7, 1);
            EXPECT_EQ(ofrecidos, (std::vector<std::string>{"DPNC", "DPND"}));
            EXPECT_EQ(n.value(1, 6), "DPNC");
            n.setValue(1, 6, "DPND");
            n.setValue(1, treasury::payment_order::coldcctacte::Monto, "250");
            for (int c : {2, 6, treasury::payment_order::coldcctacte::Monto}) {
                EXPECT_TRUE(o.SsprDCCtaCte_ValidarCelda(1, c)) << c;
                o.SsprDCCtaCte_ActualizarCelda(1, c);
            }
            EXPECT_EQ(n.value(1, 5), "Transportes del Litoral S.A.");
            EXPECT_EQ(n.value(1, 9), "Nota de Débito a Proveedores");
            EXPECT_EQ(n.value(1, treasury::payment_order::coldcctacte::DH), "D");
            EXPECT_EQ(monto(o.FdblDCCtaCteHaber.value()), monto("250"));

            ui::Grid& l = o.SsprDCContabilidad;
            l.setMaxRows(3);
            l.setValue(1, documents::col::Concepto, "075");
            o.SsprDCContabilidad_ActualizarCelda(1, documents::col::Concepto);
            EXPECT_EQ(l.value(1, documents::col::Referencia), "Gastos bancarios");
            EXPECT_TRUE(l.locked(1, documents::col::Cuenta));
            l.setValue(2, documents::col::Cuenta, "110102001");
            o.SsprDCContabilidad_ActualizarCelda(2, documents::col::Cuenta);
            EXPECT_EQ(l.value(2, documents::col::Referencia), "Banco Nación Cta. Cte.");
            l.setValue(2, documents::col::DH, "H");
            l.setValue(2, documents::col::Monto, "100");
            o.SsprDCContabilidad_ActualizarCelda(2, documents::col::Monto);
            EXPECT_EQ(monto(o.FdblDCContabilidadHaber.value()), monto("100"));

            db::RecordSet d = s.conexion->query(
                "SELECT * FROM IETERCEROSCOM T JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = T.TCE_TIPOENTIDAD "
                "AND "
                "D.DEU_CODIGOUEN = 0 AND D.DEU_CODIGOMAE = 0 AND D.DEU_PUNTOVENTACBANTE = T.TCE_SUCURSAL AND "
                "D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE AND D.DEU_CUOTA = 1 WHERE T.TCE_TIPOENTIDAD = "
                "(SELECT PAR_ENT_VARIOS FROM IEPARAMETROS WHERE PAR_REGISTRO = 1) AND D.DEU_IMPORTEPAGADO = "
                "0 AND T.TCE_PUNTOVENTA = 2 AND T.TCE_COMPROBANTE = 431");
            ASSERT_FALSE(d.eof());
            ui::Grid& v = o.SsprVarios_;
            v.setMaxRows(1);
            const std::pair<int, const char*> celdas[] = {
                {1, "TCE_TIPOENTIDAD"},    {2, "TCE_SUCURSAL"},       {3, "TCE_IDCOMPROBANTE"},
                {4, "TCE_TIPOCONCTACTE"},  {5, "TCE_CONCEPTOCTACTE"}, {6, "TCE_LETRA"},
                {7, "TCE_PUNTOVENTA"},     {8, "TCE_COMPROBANTE"},    {10, "DEU_DETALLE"},
                {11, "DEU_CUOTA"},         {13, "DEU_AFECTACION"},    {14, "DEU_MONEDA"},
                {16, "DEU_IMPORTEMONEDA"}, {21, "DEU_IMPORTELOCAL"}};
            for (const auto& [c, campo] : celdas) v.setValue(1, c, d[campo].toText());
            o.LlenarCampo(44);
            EXPECT_EQ(monto(o.FdblVariosDebe.value()), monto("35000"));
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new payment order's ledger lines typed with the keys on the demo company: the concept lookup brings
// 07-5, whose mandatory group fixes the debit side and sends the cursor to the amount; Enter at the end
// appends a row; the peso bank account takes its bank mark, and Enter on its amount opens the bank voucher
// (the bank's debit note) before the row is checked; the mandatory line may not be deleted; the totals
// balance. The stored order 50 shows its bank line's voucher read-only.
TEST_F(Demo, ANewPaymentOrdersLedgerLinesAreTypedWithTheKeysOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        namespace col = documents::col;
        const auto monto = [](const std::string& t) { return db::Currency::parse(t); };
        prueba::AperturaSustituta conceptos("MFRMAyuConContables", [](forms::Apertura& a) {
            a.resultado["selfila"] = db::Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = db::Value(std::int16_t{7});
            a.resultado["CCT_CODIGO"] = db::Value(std::int32_t{5});
        });
        std::vector<std::string> acciones;
        prueba::AperturaSustituta banco("MFRMCompBancario", [&](forms::Apertura& a) {
            for (const auto& [n, v] : a.propiedades) {
                if (n == "Action") acciones.push_back(v.toText());
                a.resultado[n] = v;
            }
            if (acciones.back() != "2") return;
            a.resultado["codigocomp"] = db::Value("MBNDBAN");
            a.resultado["clavecomp"] = db::Value("77131");
            a.resultado["divcomp"] = db::Value("1");
            a.resultado["detallecomp"] = db::Value("Débito comisión");
            a.resultado["fechamov"] = db::Value(db::DateTime::now().yyyymmdd());
            a.resultado["FechaVen"] = db::Value(db::DateTime::now().yyyymmdd());
        });
        const auto tecla = [](treasury::payment_order::IEMFRMOrdenesPago& o, int fila, int columna, int k) {
            o.SsprDCContabilidad_ProcesarTecla(fila, columna, k, o.Action == 1, o.PR_Mae_DocContable, 1,
                                               true);
        };
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.PR_Mae_DocContable = s.conexion->query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'ORDPA'");
            treasury::AbrirCodComprobante(s, "OP", "PR", o.PR_Mae_CodComprobante);
            o.FintUenOrdenPago.setValue("1");
            const std::string hoy = db::DateTime::now().yyyymmdd();
            o.FmskFechaIngreso.setText(hoy.substr(6, 2) + "/" + hoy.substr(4, 2) + "/" + hoy.substr(0, 4));
            ui::Grid& l = o.SsprDCContabilidad;
            l.setMaxRows(1);
            l.onButtonClicked(col::BotonConcepto, 1, 0);
            EXPECT_EQ(l.value(1, col::Concepto), "075");
            EXPECT_EQ(l.value(1, col::DH), "D");
            EXPECT_EQ(l.value(1, col::FilaObligatoria), "O");
            EXPECT_EQ(l.activeCol(), col::Monto);
            l.setValue(1, col::Monto, "250");
            tecla(o, 1, col::Monto, ui::keys::Return);
            ASSERT_EQ(l.maxRows(), 2);
            EXPECT_EQ(l.activeRow(), 2);

            l.setValue(2, col::Cuenta, "110102001");
            tecla(o, 2, col::Cuenta, ui::keys::Return);
            EXPECT_EQ(l.value(2, col::Bancaria), "B");
            EXPECT_EQ(l.value(2, col::Referencia), "Banco Nación Cta. Cte.");
            EXPECT_EQ(l.activeCol(), col::DH);
            l.setValue(2, col::DH, "H");
            tecla(o, 2, col::DH, ui::keys::Return);
            EXPECT_EQ(l.activeCol(), col::Monto);
            l.setValue(2, col::Monto, "250");
            tecla(o, 2, col::Monto, ui::keys::Return);
            EXPECT_EQ(acciones, std::vector<std::string>{"2"});
            EXPECT_EQ(l.value(2, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.maxRows(), 3);
            EXPECT_EQ(monto(o.FdblDCContabilidadDebe.value()), monto("250"));
            EXPECT_EQ(monto(o.FdblDCContabilidadHaber.value()), monto("250"));

            host.expectMessage(ui::MsgIcon::Exclamation, "La Fila no puede ser Borrada", ui::MsgResult::OK,
                               "Mensaje de Validacion");
            o.Tabla(treasury::payment_order::subarea::DCContabilidad).FilaMarcada = 1;
            tecla(o, 1, col::Monto, ui::keys::Delete);
            EXPECT_EQ(l.maxRows(), 3);
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));

        // The stored order 50: Enter on the amount of its bank line shows the voucher read-only.
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ui::Grid& l = o.SsprDCContabilidad;
            int banco = 0;
            for (int r = 1; r <= l.maxRows(); ++r)
                if (l.value(r, col::Bancaria) == "B") banco = r;
            ASSERT_GT(banco, 0);
            EXPECT_EQ(l.value(banco, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.value(banco, col::BanClaveComp), "77120");
            tecla(o, banco, col::Monto, ui::keys::Return);
            EXPECT_EQ(acciones.back(), "4");
            EXPECT_EQ(l.value(banco, col::BanClaveComp), "77120");
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura v{s, "IEMFRMOrdenesPago"};
        v.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{50})}};
        EXPECT_TRUE(forms::AbrirFormulario(v));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages())
            if (m.box.text != "La Fila no puede ser Borrada") ADD_FAILURE() << m.box.text;
    });
}

// A new payment order's sundry tab on the demo: the tyre shop's two open bills chosen (the dollar one at
// its recorded rate, "Cambio" locked), the one its live request of Varios holds refused; with the manual
// rows gone, the request of Varios loads its bill and its bank charges into both grids under its locks, and
// its removal takes everything back.
TEST_F(Demo, ANewPaymentOrdersSundrySelectionsAndRequestsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        namespace cv = treasury::payment_order::colvarios;
        const auto filas = [&](const std::string& donde) {
            db::RecordSet d = s.conexion->query(
                "SELECT T.*, D.* FROM IETERCEROSCOM T INNER JOIN IECTASCTES D ON D.DEU_TIPOENTIDAD = "
                "T.TCE_TIPOENTIDAD AND D.DEU_CODIGOUEN = 0 AND D.DEU_CODIGOMAE = 0 AND "
                "D.DEU_PUNTOVENTACBANTE = "
                "T.TCE_SUCURSAL AND D.DEU_NUMEROCBANTE = T.TCE_IDCOMPROBANTE WHERE T.TCE_NOMBREENTIDAD = "
                "'Gomería El Cruce' AND " +
                donde + " ORDER BY T.TCE_COMPROBANTE");
            std::vector<std::map<std::string, db::Value>> r;
            for (; !d.eof(); d.moveNext()) {
                std::map<std::string, db::Value> m;
                for (int i = 0; i < d.fieldCount(); ++i) m[os::asciiUpper(d.column(i).name)] = d.field(i);
                r.push_back(m);
            }
            return r;
        };
        std::vector<std::map<std::string, db::Value>> respuesta;
        const auto responder = [&](forms::Apertura& a) {
            std::string elegidas;
            for (std::size_t i = 0; i < respuesta.size(); ++i) {
                const std::string n = std::to_string(i + 1);
                elegidas += (i ? "²" : "") + n;
                for (const auto& [columna, valor] : respuesta[i]) a.resultado[n + "." + columna] = valor;
            }
            a.resultado["filseleccionada"] = db::Value(elegidas);
        };
        prueba::AperturaSustituta terceros("IEMFRMSelComTerceros", responder);
        prueba::AperturaSustituta pops("IEMFRMSelCtaCtePops", responder);
        const std::map<std::string, db::Value> pop190{{"CAR_SUCURSAL", db::Value(std::int16_t{1})},
                                                      {"CAR_CARATULA", db::Value(std::int32_t{190})},
                                                      {"CAR_NROEXTERNO", db::Value("110")}};
        const auto bloqueos = [&](const char* tabla) {
            return s.conexion
                ->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {db::Value(tabla)})
                .toInt32Or(0);
        };
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            o.PR_Mae_DocContable = s.conexion->query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'ORDPA'");
            o.FintUenOrdenPago.setValue("1");
            ui::Grid& v = o.SsprVarios_;
            v.setFocus();
            respuesta = filas("T.TCE_COMPROBANTE IN (520, 521, 522)");
            ASSERT_EQ(respuesta.size(), 3u);
            host.expectMessage("Cuota imputada en otro POP.", ui::MsgResult::OK, "Mensaje de Validación");
            o.MNU_SELECCIONMOVIMIENTOSVARIOS_Click();
            ASSERT_EQ(v.maxRows(), 2);
            EXPECT_EQ(v.value(2, 8), "521");
            EXPECT_EQ(db::Currency::parse(v.value(2, cv::Pago)), db::Currency::parse("315000"));
            EXPECT_TRUE(v.locked(2, cv::Cambio));
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 2);
            EXPECT_EQ(db::Currency::parse(o.FdblVariosDebe.value()), db::Currency::parse("333000"));

            // A request of Varios is not mixed with manual rows.
            respuesta = {pop190};
            host.expectMessage("Ya existe una cuota imputada en forma manual", ui::MsgResult::OK,
                               "Mensaje de Validación");
            o.MNU_SELECCIONPOPSVARIOS_Click();
            EXPECT_EQ(v.maxRows(), 2);
            for (int fila : {1, 1}) {
                o.SsprVarios_MarcarFila(fila);
                host.expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1",
                                   ui::MsgResult::OK, "Desea realmente Eliminar el Movimiento de Varios?");
                int k = ui::keys::Delete;
                o.SsprVarios_ProcesarTecla(fila, cv::Pago, k, true);
            }
            EXPECT_EQ(v.maxRows(), 0);
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 0);

            o.MNU_SELECCIONPOPSVARIOS_Click();
            ASSERT_EQ(v.dataRowCnt(), 1);
            EXPECT_EQ(v.value(1, 8), "522");
            EXPECT_EQ(o.SsprDCContabilidad.value(1, documents::col::Concepto), "075");
            EXPECT_EQ(o.SsprDCContabilidad.value(1, documents::col::Referencia), "Gastos bancarios");
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 1);
            EXPECT_EQ(bloqueos("POPS"), 1);
            EXPECT_NE(o.Observaciones.find("Pop=1-110"), std::string::npos);

            o.MNU_ELIMINACIONPOPSVARIOS_Click();
            EXPECT_EQ(v.dataRowCnt(), 0);
            EXPECT_EQ(o.SsprDCContabilidad.dataRowCnt(), 0);
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), 0);
            EXPECT_EQ(bloqueos("POPS"), 0);
            EXPECT_EQ(o.Observaciones, "");
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// The demo's two value transfers of the portfolio cheque, each named by its journal entry, shown as the
// entry's "Comprobante" opens them; and a new transfer of the supervisor's operator at its only desk.
TEST_F(Demo, TheStoredTransfersShowTheirLinesAndANewOneOpensOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        EXPECT_EQ(
            treasury::conexionLectura(s)
                .scalar(
                    "SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                    "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE "
                    "C.CAR_CARATULA IN (2, 3) AND A.ASE_CARATULA = C.CAR_CARATULA AND A.ASE_CLASEMOV = 36")
                .toInt32(),
            2);
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        struct Caso {
            std::int32_t caratula;
            const char* codigo;
            ui::Grid& (*grilla)(treasury::transfer::IEMFRMTransfValores&);
            const char *neto, *ingresos;
        } casos[] = {
            {2, "CB.ENVAL",
             [](treasury::transfer::IEMFRMTransfValores& t) -> ui::Grid& { return t.SsprValoresEgr; }, "0",
             "550000"},
            {3, "CB.RCVAL",
             [](treasury::transfer::IEMFRMTransfValores& t) -> ui::Grid& { return t.SsprValoresIng; }, "0",
             "550000"},
        };
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.caratula);
            host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
                auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
                EXPECT_EQ(t.FmskCodComp.text(), k.codigo);
                ASSERT_EQ(t.SsprDCContabilidad.maxRows(), 1);
                EXPECT_EQ(t.SsprDCContabilidad.value(1, 7), "Valores en Tránsito");
                ASSERT_EQ(k.grilla(t).maxRows(), 1);
                EXPECT_EQ(k.grilla(t).value(1, 4), "Cheque");
                EXPECT_EQ(db::Currency::parse(t.FdblTotalNeto.value()), db::Currency::parse(k.neto));
                EXPECT_EQ(db::Currency::parse(t.FdblTotalIngresos.value()), db::Currency::parse(k.ingresos));
                t.clickControl(t.SCMDSalir);
            });
            forms::Apertura a{s, "IEMFRMTransfValores"};
            a.propiedades = {{"Action", db::Value::byte(4)},
                             {"primeractivacion", db::Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", db::Value(k.caratula)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
        }
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            EXPECT_EQ(t.FtxtCaja.text(), "TESORERIA");
            EXPECT_FALSE(t.FintCaja.enabled());
            EXPECT_FALSE(t.FtxtOperador.text().empty());
            EXPECT_EQ(t.FtxtMoneda.text(), "Pesos");
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The demo's stored deposit of cash, named by its journal entry of class 15, shown as the entry's
// "Comprobante" opens it; and a new deposit of the supervisor's operator into the peso account, whose
// slip comes from the branch's numerator.
TEST_F(Demo, TheStoredDepositShowsAndANewOneTakesItsAccountOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        EXPECT_EQ(
            treasury::conexionLectura(s)
                .scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = 9150 AND ASE_CLASEMOV = 15")
                .toInt32(),
            1);
        treasury::RegistrarFormularios();
        treasury::deposits::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        using treasury::deposits::IEMFRMDepositosBan;
        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            EXPECT_EQ(d.caption(), "Consulta de Depósitos Bancarios");
            EXPECT_EQ(d.FtxtCuentaBanco.text(), "4417/21");
            EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
            EXPECT_EQ(d.SsprValores.value(1, 4), "Efectivo");
            EXPECT_EQ(db::Currency::parse(d.FdblValoresTotal.value()), db::Currency::parse("150000"));
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMDepositosBan"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{9150})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            EXPECT_EQ(d.FtxtCaja.text(), "TESORERIA");
            d.FintBanco.setValue("11");
            EXPECT_TRUE(d.ValidarCampo(11, d.FintBanco, "Codigo de Banco"));
            d.FtxtCuentaBanco.setText("4417/21");
            EXPECT_TRUE(d.ValidarCampo(14, d.FtxtCuentaBanco, "Cuenta Bancaria"));
            d.LlenarCampo(17, &d.FtxtMoneda);
            EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
            d.FtxtBoletaDeposito_GotFocus();
            EXPECT_EQ(d.FtxtBoletaDeposito.text(), "100001");
            d.SsprValores.setValue(1, 1, "EFE");
            EXPECT_TRUE(d.Valores().ValidarCelda(1, 1));
            d.SsprValores.setValue(1, 1, "");
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMDepositosBan"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new deposit of cash into the peso account saved with its slip previewed, then deleted: its bank
// movement and journal entry come and go with it.
TEST_F(Demo, ADepositIsSavedPrintedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::deposits::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        using treasury::deposits::IEMFRMDepositosBan;
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto contar = [&](const std::string& sql, std::int32_t caratula) {
            return treasury::conexionLectura(s).scalar(sql, {db::Value(caratula)}).toInt32Or(-1);
        };
        std::int32_t caratula = 0;
        bool visto = false;
        host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            visto = true;
            v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
        });
        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            d.FintBanco.setValue("11");
            EXPECT_TRUE(d.ValidarCampo(11, d.FintBanco, "Codigo de Banco"));
            d.LlenarCampo(12, &d.FtxtNombreBanco);
            d.FtxtCuentaBanco.setText("4417/21");
            EXPECT_TRUE(d.ValidarCampo(14, d.FtxtCuentaBanco, "Cuenta Bancaria"));
            d.LlenarCampo(17, &d.FtxtMoneda);
            d.FtxtBoletaDeposito_GotFocus();
            d.FtxtReferencia_GotFocus();
            for (const auto& [columna, dato] :
                 {std::pair{1, "1"}, std::pair{4, "Efectivo"}, std::pair{21, "1"}, std::pair{22, "5000"},
                  std::pair{23, "1"}, std::pair{25, "5000"}})
                d.SsprValores.setValue(1, columna, dato);
            d.LlenarCampo(24);
            d.McboImprime.setListIndex(d.McboImprime.findItemData(1));
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            caratula = d.GL_Cla_CAR_CARATULA;
            EXPECT_EQ(d.SsprValores.dataRowCnt(), 0);
            d.clickControl(d.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMDepositosBan"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        EXPECT_TRUE(host.messages().empty());
        EXPECT_TRUE(visto);
        ASSERT_GT(caratula, 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ?", caratula), 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = ? AND ASE_CLASEMOV = 15 AND "
                         "ASE_FECHABAJA = (SELECT MIN(ASE_FECHABAJA) FROM IECTBASIENTO)",
                         caratula),
                  1);

        host.onModal("IEMFRMDepositosBan", [&](ui::Form& f) {
            auto& d = dynamic_cast<IEMFRMDepositosBan&>(f);
            host.expectMessage("Está a punto de Eliminar el siguiente Depósito.", ui::MsgResult::OK,
                               "Eliminar Depósito");
            d.ScmdGrabar.setFocus();
            d.clickControl(d.ScmdGrabar);
            EXPECT_FALSE(d.isVisible());
        });
        forms::Apertura b{s, "IEMFRMDepositosBan"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(host.messages().size(), 1u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_CARATULA = ?", caratula), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_CARATULA = ? AND ASE_CLASEMOV = 15 AND "
                         "ASE_FECHABAJA = (SELECT MIN(ASE_FECHABAJA) FROM IECTBASIENTO)",
                         caratula),
                  0);
    });
}

// A new transfer of the supervisor's operator on the demo, as a user fills it: the outgoing code, the
// reference, two cheques of the portfolio, of which the one in the collections desk cannot leave the
// treasury desk; without it the transfer reaches its totals. The incoming code opens the incoming tab.
TEST_F(Demo, ANewTransfersHeaderAndPortfolioAreFilledOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        std::vector<std::string> listados;
        elegirCheques(host, {1, 4}, listados);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            namespace tab = treasury::transfer::solapa;
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(t, c, false, "", valor);
                siguiente.setFocus();
            };
            tipear(t.FmskCodComp, "CBRCVAL", t.FmskFechaIngreso);
            EXPECT_TRUE(t.StabSolapas.tabEnabled(tab::ValoresIng - 1));
            EXPECT_FALSE(t.StabSolapas.tabEnabled(tab::ValoresEgr - 1));
            tipear(t.FmskCodComp, "CBENVAL", t.FmskFechaIngreso);
            EXPECT_FALSE(t.StabSolapas.tabEnabled(tab::ValoresIng - 1));
            EXPECT_TRUE(t.StabSolapas.tabEnabled(tab::ValoresEgr - 1));
            tipear(t.FtxtReferencia, "Envío a Cobranzas", t.McboImprime);
            t.StabSolapas.setTab(tab::ValoresEgr - 1);
            t.clickControl(t.ScmdCarteraChequeEgr);
            ASSERT_GE(listados.size(), 4u);
            EXPECT_EQ(listados[0], "00012345");
            EXPECT_EQ(listados[3], "40021877");
            ui::Grid& g = t.SsprValoresEgr;
            ASSERT_EQ(g.dataRowCnt(), 2);
            EXPECT_EQ(g.value(1, 5), "00012345");
            EXPECT_EQ(db::Currency::parse(t.FdblValoresEgrTotal.value()), db::Currency::parse("-348750"));
            host.expectMessage(
                "La Caja seleccionada no puede darle Salida al Cheque 11-40021877\r\nCAJA ACTUAL -> "
                "Sucursal : 1 Caja : 2",
                ui::MsgResult::OK, "Mensaje de Validacion");
            EXPECT_FALSE(t.ValidarCampo(25, t.FdblValoresEgrTotal, "Total de Valores Egresos"));
            // Without it, the totals.
            forms::TablaSubArea(t, tab::ValoresEgr).FilaMarcada = 2;
            host.expectMessage("Está a punto de Eliminar la Fila Número 2", ui::MsgResult::OK);
            int tecla = ui::keys::Delete;
            t.SsprValoresEgr_ProcesarTecla(1, 1, tecla, true);
            EXPECT_TRUE(t.ValidarCampo(25, t.FdblValoresEgrTotal, "Total de Valores Egresos"));
            t.clickControl(t.SCMDGrabar);
            EXPECT_EQ(t.StabSolapas.tab(), tab::Totales - 1);
            EXPECT_EQ(db::Currency::parse(t.FdblTotalEgresos.value()), db::Currency::parse("250000"));
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new outgoing transfer typed as a user does on the demo: the bank charges' concept from its lookup on
// the debit side, the peso bank account on the credit side with the bank's debit note from its voucher
// dialog, a portfolio cheque sent and deposited (the bank account on the debit side with the bank's
// credit note); the totals tab balances, "Grabar" stores it with its bank movements, the cheque in
// transit and its journal entry, and the view shows it as it was typed.
TEST_F(Demo, ANewTransfersAccountingLinesAreTypedSavedAndReopenedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t caratula = 0;
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        namespace col = documents::col;
        const auto monto = [](const std::string& t) { return db::Currency::parse(t); };
        prueba::AperturaSustituta conceptos("MFRMAyuConContables", [](forms::Apertura& a) {
            a.resultado["selfila"] = db::Value(std::int32_t{1});
            a.resultado["CCT_GRUPOCONTABLE"] = db::Value(std::int16_t{7});
            a.resultado["CCT_CODIGO"] = db::Value(std::int32_t{5});
        });
        std::vector<std::string> acciones;
        prueba::AperturaSustituta banco("MFRMCompBancario", [&](forms::Apertura& a) {
            for (const auto& [n, v] : a.propiedades) {
                if (n == "Action") acciones.push_back(v.toText());
                a.resultado[n] = v;
            }
            const bool debito = a.resultado["afectacion"].toText() == "H";
            a.resultado["codigocomp"] = db::Value(debito ? "MBNDBAN" : "MBNCBAN");
            a.resultado["clavecomp"] = db::Value(debito ? "77188" : "");
            a.resultado["divcomp"] = db::Value("1");
            a.resultado["detallecomp"] = db::Value(debito ? "Débito comisión envío" : "Depósito del envío");
            a.resultado["fechamov"] = db::Value(db::DateTime::now().yyyymmdd());
            a.resultado["FechaVen"] = db::Value(db::DateTime::now().yyyymmdd());
        });
        std::vector<std::string> listados;
        elegirCheques(host, {1}, listados);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            namespace tab = treasury::transfer::solapa;
            t.FmskCodComp.setFocus();
            std::string codigo = "CBENVAL";
            forms::CMAsignaControl(t, t.FmskCodComp, false, "", codigo);
            t.FmskFechaIngreso.setFocus();
            t.FtxtReferencia.setFocus();
            std::string referencia = "Gastos del envío";
            forms::CMAsignaControl(t, t.FtxtReferencia, false, "", referencia);
            t.McboImprime.setFocus();
            const auto tecla = [&](int fila, int columna) {
                int k = ui::keys::Return;
                t.SsprDCContabilidad_ProcesarTecla(fila, columna, k, true, t.PR_Aux_DocContable, 1, true);
            };
            t.StabSolapas.setTab(tab::Contabilidad - 1);
            ui::Grid& l = t.SsprDCContabilidad;
            l.onButtonClicked(col::BotonConcepto, 1, 0);
            EXPECT_EQ(l.value(1, col::Concepto), "075");
            EXPECT_EQ(l.value(1, col::Referencia), "Gastos bancarios");
            EXPECT_EQ(l.activeCol(), col::DH);
            l.setValue(1, col::DH, "D");
            tecla(1, col::DH);
            l.setValue(1, col::Monto, "1200");
            tecla(1, col::Monto);
            ASSERT_EQ(l.maxRows(), 2);
            l.setValue(2, col::Cuenta, "110102001");
            tecla(2, col::Cuenta);
            EXPECT_EQ(l.value(2, col::Bancaria), "B");
            l.setValue(2, col::DH, "H");
            tecla(2, col::DH);
            l.setValue(2, col::Monto, "1200");
            tecla(2, col::Monto);
            EXPECT_EQ(acciones, std::vector<std::string>{"2"});
            EXPECT_EQ(l.value(2, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.maxRows(), 3);
            EXPECT_EQ(monto(t.FdblDCContabilidadDebe.value()), monto("1200"));
            EXPECT_EQ(monto(t.FdblDCContabilidadHaber.value()), monto("1200"));
            // The portfolio cheque sent, deposited in the bank: a bank line on the debit side, numbered
            // by the branch.
            t.StabSolapas.setTab(tab::ValoresEgr - 1);
            t.clickControl(t.ScmdCarteraChequeEgr);
            ASSERT_EQ(t.SsprValoresEgr.dataRowCnt(), 1);
            const std::string cheque = t.SsprValoresEgr.value(1, 25);
            t.StabSolapas.setTab(tab::Contabilidad - 1);
            l.setValue(3, col::Cuenta, "110102001");
            tecla(3, col::Cuenta);
            l.setValue(3, col::DH, "D");
            tecla(3, col::DH);
            l.setValue(3, col::Monto, cheque);
            tecla(3, col::Monto);
            EXPECT_EQ(l.value(3, col::BanCodComp), "MBNCBAN");
            t.clickControl(t.SCMDGrabar);
            EXPECT_EQ(t.StabSolapas.tab(), tab::Totales - 1);
            EXPECT_EQ(t.SCMDGrabar.caption(), "Grabar");
            EXPECT_EQ(monto(t.FdblTotalNeto.value()), monto("0"));
            t.clickControl(t.SCMDGrabar);
            caratula = s.conexion->scalar("SELECT MAX(CAR_CARATULA) FROM IECARATULAS WHERE CAR_SUCURSAL = 1")
                           .toInt32();
            EXPECT_EQ(t.FintCaratula.value(), "0");
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        // Stored with its lines, its bank movement and its journal entry; reopened as it was typed.
        db::Connection& c = *s.conexion;
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND IMD_CARATULA = ?",
                     {db::Value(caratula)})
                .toInt32(),
            3);
        EXPECT_EQ(
            c.scalar(
                 "SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CAR_SUCURSAL = 1 AND DEU_CAR_CARATULA = ?",
                 {db::Value(caratula)})
                .toInt32(),
            2);
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_CARATULA = ? AND "
                     "ASE_CLASEMOV = 36",
                     {db::Value(caratula)})
                .toInt32(),
            1);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            EXPECT_EQ(t.FintCaratula.value(), std::to_string(caratula));
            EXPECT_EQ(t.FtxtReferencia.text(), "Gastos del envío");
            ui::Grid& l = t.SsprDCContabilidad;
            EXPECT_EQ(l.value(1, col::Concepto), "075");
            EXPECT_EQ(l.value(2, col::BanCodComp), "MBNDBAN");
            EXPECT_EQ(l.value(3, col::BanCodComp), "MBNCBAN");
            EXPECT_EQ(monto(t.FdblDCContabilidadHaber.value()), monto("1200"));
            EXPECT_EQ(t.SsprValoresEgr.dataRowCnt(), 1);
            EXPECT_EQ(monto(t.FdblTotalNeto.value()), monto("0"));
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura v{s, "IEMFRMTransfValores"};
        v.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(v));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// The demo's canje 1-60 of account 1001: its current-account movement of class 16 and its journal entry
// name it, and the analytic query's opening shows it balanced with a line in each of its seven sections.
TEST_F(Demo, TheStoredCanjeIsNamedByItsMovementAndShowsItsSections) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        db::Connection& c = *s.conexion;
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_TIPOCONCTACTE = "
                     "'CB' AND DEU_SUCURSAL = 1 AND DEU_CARATULA = 60")
                .toInt32(),
            1);
        EXPECT_EQ(
            c.scalar(
                 "SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                 "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE C.CAR_CARATULA = "
                 "60 AND A.ASE_CARATULA = 60 AND A.ASE_CLASEMOV = 16")
                .toInt32(),
            1);
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            EXPECT_EQ(k.caption(), "Consulta de Canjes");
            // The ledger: the line spread over the own farm, a bank line and a cheque's regularisation.
            for (ui::Grid* g : {&k.SsprCtaCte, &k.SsprDCCtaCte, &k.SsprVarios, &k.SsprDCContabilidad,
                                &k.SsprRetenciones, &k.SsprValoresIng})
                EXPECT_EQ(g->maxRows(), g == &k.SsprDCContabilidad ? 3 : 1) << g->name();
            // Cash and the own cheque given.
            EXPECT_EQ(k.SsprValoresEgr.maxRows(), 2);
            EXPECT_EQ(k.SsprDCContabilidad.value(1, 24), "Dist");
            // 5,000 more on each side: the bank line's debit and the regularisation's credit.
            EXPECT_EQ(db::Currency::parse(k.FdblTotalIngresos.value()), db::Currency::parse("255000"));
            EXPECT_EQ(db::Currency::parse(k.FdblTotalNeto.value()), db::Currency{});
            k.clickControl(k.ScmdSalir);
        });
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The stored canje printed on screen from its view: the preview of its carátula, its withholding with
// the certificate, and the listing copy staged under its key.
TEST_F(Demo, TheStoredCanjePrintsOnScreenWithItsCertificate) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        std::string reporte;
        host.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
            auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
            reporte = visor.NombreReporte;
            visor.clickControl(visor.SCMDSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            EXPECT_NE(k.SsprRetenciones.value(1, documents::colretencion::IdCertificado), "0");
            k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::Pantalla));
            // Its own cheque 10014 waits on the chequebook behind the payment order's: it is printed
            // through the cheque printing.
            host.expectMessage("Existen cheques pendientes de imprimir de la chequera: CHEQUERA 11 4417/21",
                               ui::MsgResult::No);
            k.clickControl(k.ScmdListar);
            k.clickControl(k.ScmdSalir);
        });
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(reporte.ends_with("Caratula.rpt")) << reporte;
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM LST_CARATULASIMPDET WHERE IMD_SUCURSAL = 1 AND "
                               "IMD_CARATULA = 60")
                      .toInt32(),
                  7);
        EXPECT_EQ(
            s.conexion
                ->scalar("SELECT COUNT(*) FROM LST_CARATULASVAL WHERE VAL_SUCURSAL = 1 AND VAL_CARATULA = 60 "
                         "AND VAL_NUMERODOC = '10014'")
                .toInt32(),
            1);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(host.messages().size(), 1u);
    });
}

// The stored canje's ledger lines opened from their last cell, as a user browsing it would: Enter on
// the bank line shows its bank voucher read-only, on the cheque's regularisation the rejected cheque
// 11-40021955 with its rejection; neither can be saved and the lines stay as they were.
TEST_F(Demo, TheStoredCanjesLedgerLinesShowTheirDialogsReadOnly) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        int bancarios = 0, regularizaciones = 0;
        host.onModal("MFRMCompBancario", [&](ui::Form& d) {
            auto& b = dynamic_cast<treasury::MFRMCompBancario&>(d);
            ++bancarios;
            EXPECT_EQ(b.Action, 4);
            EXPECT_EQ(b.FmskCodComp.unFmtText(), "MBNCBAN");
            EXPECT_EQ(b.FtxtClaveComp.text(), "77121");
            EXPECT_EQ(b.FtxtDetalle.text(), "Crédito por canje");
            EXPECT_FALSE(b.ScmdGrabar.visible());
            b.clickControl(b.ScmdSalir);
        });
        host.onModal("IEMFRMRegulCheque", [&](ui::Form& d) {
            auto& r = dynamic_cast<treasury::IEMFRMRegulCheque&>(d);
            ++regularizaciones;
            EXPECT_EQ(r.caption(), "Regularización de Cheque");
            EXPECT_EQ(r.FintBanco.value(), "11");
            EXPECT_EQ(r.FtxtCheque.text(), "40021955");
            EXPECT_EQ(r.FtxtReferencia.text(), "REG. CH.-TER-11-40021955");
            EXPECT_EQ(db::Currency::parse(r.FdblTotalPesos.value()), db::Currency::parse("185000"));
            EXPECT_FALSE(r.ScmdGrabar.visible());
            EXPECT_FALSE(r.FtxtCheque.enabled());
            r.clickControl(r.ScmdSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            ui::Grid& g = k.SsprDCContabilidad;
            ASSERT_EQ(g.maxRows(), 3);
            EXPECT_EQ(g.value(2, documents::col::Bancaria), "B");
            EXPECT_EQ(g.value(3, documents::col::Bancaria), "D");
            EXPECT_EQ(g.value(3, documents::col::BanCodComp), "RZRGDEU");
            std::vector<std::string> antes;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= g.maxCols(); ++c) antes.push_back(g.value(r, c));
            k.StabSolapas.setTab(treasury::canje::solapa::DCContabilidad - 1);
            for (int fila : {2, 3}) {
                g.setActiveCell(fila, documents::col::Monto);
                int enter = ui::keys::Return;
                k.Grilla(treasury::canje::subarea::DCContabilidad).KeyDown(enter, 0);
            }
            std::vector<std::string> despues;
            for (int r = 1; r <= 3; ++r)
                for (int c = 1; c <= g.maxCols(); ++c) despues.push_back(g.value(r, c));
            EXPECT_EQ(despues, antes);
            k.clickControl(k.ScmdSalir);
        });
        const business::DocumentoOrigen* d = business::BuscarDocumentoOrigen(16, db::Value());
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, 60, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(bancarios, 1);
        EXPECT_EQ(regularizaciones, 1);
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new canje on the demo, as a user fills its values: cash typed by its abbreviation in the incoming
// grid and saved in the cash dialog, and two cheques of the portfolio picked into the outgoing grid,
// each locked for the canje until it is left.
TEST_F(Demo, ANewCanjesValuesAreTypedAndPickedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("MFRMValorEfectivo", [&](ui::Form& d) {
            auto& e = dynamic_cast<treasury::MFRMValorEfectivo&>(d);
            e.FdblTotalMoneda.setFocus();
            e.FdblTotalMoneda.setValue("1500");
            e.pressKey(9);
            e.clickControl(e.ScmdGrabar);
        });
        std::vector<std::string> listados;
        elegirCheques(host, {1, 2}, listados);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            EXPECT_EQ(k.FtxtNombreCodComp.text(), "Canje Contable");
            ui::Grid& ing = k.SsprValoresIng;
            ing.setValue(1, 1, "EFE");
            int tecla = ui::keys::Return;
            k.SsprValoresIng_ProcesarTecla(1, 1, tecla, true);
            EXPECT_EQ(ing.value(1, 1), "1");
            EXPECT_EQ(ing.value(1, 4), "Efectivo");
            EXPECT_EQ(ing.maxRows(), 2);
            EXPECT_EQ(db::Currency::parse(k.FdblValoresIngTotal.value()), db::Currency::parse("1500"));
            k.StabSolapas.setTab(treasury::canje::solapa::ValoresEgr - 1);
            k.clickControl(k.ScmdCarteraCheque);
            ui::Grid& egr = k.SsprValoresEgr;
            EXPECT_EQ(egr.dataRowCnt(), 2);
            EXPECT_EQ(egr.maxRows(), 3);
            for (int fila : {1, 2}) {
                EXPECT_EQ(egr.value(fila, 4), "Cheque") << fila;
                EXPECT_EQ(egr.value(fila, treasury::canje::colvalores::ClaveBloqueo).size(), 37u) << fila;
                EXPECT_TRUE(egr.locked(fila, 1)) << fila;
            }
            EXPECT_LT(db::Currency::parse(k.FdblValoresEgrTotal.value()).value_or(db::Currency{}),
                      db::Currency{});
            EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS'")
                          .toInt32(),
                      2);
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(16 | 32)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(
            s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS'").toInt32(),
            0);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new canje's choosers tried on the demo as a user would: every open instalment of account 1-1001
// chosen at once (its dollar freight and both instalments of its conditioning bill among them), then
// every open sundry bill (the one a live request holds refused, the workshop's taken); each row under
// its lock until the canje is left.
TEST_F(Demo, ANewCanjesChoosersLoadOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // Each dialog: every row marked, Seleccionar. The received vouchers' list reads as its grid takes
        // the focus; each bill is clicked until it shows its mark (the click that brings the focus marks
        // nothing).
        for (const char* dialogo : {"IEMFRMSelCtaCteAn", "IEMFRMSelComTerceros"})
            host.onModal(dialogo, [&](ui::Form& f) {
                auto& d = dynamic_cast<accounts::SeleccionCtaCte&>(f);
                auto* terceros = dynamic_cast<accounts::IEMFRMSelComTerceros*>(&f);
                if (terceros) d.requestFocus(terceros->FtxtComprobante);
                d.requestFocus(d.Ssprtabla);
                if (!terceros) d.clickControl(d.ScmdMarcarTodos);
                for (int fila = 1; terceros && fila <= d.Ssprtabla.dataRowCnt(); ++fila)
                    for (int vez = 0; vez < 2 && d.Ssprtabla.value(fila, 1).empty(); ++vez)
                        d.Ssprtabla.userClickCell(fila, 2);
                d.clickControl(d.ScmdSeleccionar);
            });
        const auto bloqueos = [&](const char* tabla) {
            return s.conexion
                ->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = ?", {db::Value(tabla)})
                .toInt32Or(0);
        };
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            k.LOC_UenCuenta = 1;
            k.LOC_CodigoCuenta = 1001;
            k.LOC_NombreCuenta = "Agropecuaria Los Aromos S.R.L.";
            const auto columna = [](ui::Grid& g, int col) {
                std::vector<std::string> v;
                for (int fila = 1; fila <= g.dataRowCnt(); ++fila) v.push_back(g.value(fila, col));
                return v;
            };
            k.clickControl(k.ScmdAyuCtaCte);
            const std::vector<std::string> deudas = columna(k.SsprCtaCte, treasury::canje::colctacte::Numero);
            EXPECT_EQ(std::count(deudas.begin(), deudas.end(), "1861"), 1);
            EXPECT_EQ(std::count(deudas.begin(), deudas.end(), "1862"), 2);
            EXPECT_EQ(bloqueos("IECTASCTES"), static_cast<int>(deudas.size()));
            host.expectMessage("Cuota imputada en POP.", ui::MsgResult::OK);
            k.StabSolapas.setTab(treasury::canje::solapa::Varios - 1);
            k.clickControl(k.ScmdAyuMovimientos);
            const std::vector<std::string> bills = columna(k.SsprVarios, 8);
            EXPECT_EQ(std::count(bills.begin(), bills.end(), "560"), 1);
            EXPECT_EQ(std::count(bills.begin(), bills.end(), "522"), 0);
            EXPECT_EQ(bloqueos("IETERCEROSCOM"), static_cast<int>(bills.size()));
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(1 | 8)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(bloqueos("IECTASCTES") + bloqueos("IETERCEROSCOM"), 0);
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new canje's D/C sections typed on the demo as a user would: a debit note to account 1-1001 that
// passes its row check and counts in the section's debit; the code's two model lines (the expenses'
// side fixed, the bridge account's free); the rejected cheques' debtors account taken on the credit
// side; "Distribución" of the bridge account, the dialog left without saving.
TEST_F(Demo, ANewCanjesDCLinesAreTypedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        int distribuciones = 0;
        host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& d) {
            ++distribuciones;
            d.hide();
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            EXPECT_EQ(k.FtxtNombreCodComp.text(), "Canje Contable");
            k.PR_Aux_DocContable = treasury::conexionLectura(s).query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'CANJE'");
            k.FintUenCanje.setValue("1");
            ui::Grid& dc = k.SsprDCCtaCte;
            forms::DefinicionTabla& t = k.Tabla(treasury::canje::subarea::DCCtaCte);
            const auto tipear = [&](int col, std::string v, const char* formato = "") {
                t.Columna(col).ValorGuardado = "";
                forms::AsignarCelda(k, dc, t, 1, col, false, formato, v);
                EXPECT_TRUE(k.SsprDCCtaCte_ValidarCelda(1, col)) << col;
                k.SsprDCCtaCte_ActualizarCelda(1, col);
            };
            tipear(2, "011001");
            EXPECT_EQ(dc.value(1, 5), "Agropecuaria Los Aromos S.R.L.");
            tipear(6, "DPND");
            EXPECT_EQ(dc.value(1, 20), "D");
            tipear(14, "1");
            tipear(18, "Gastos de flete");
            tipear(19,
                   k.FmskFechaIngreso.text().substr(6, 4) + k.FmskFechaIngreso.text().substr(3, 2) +
                       k.FmskFechaIngreso.text().substr(0, 2),
                   "AAAAMMDD");
            tipear(21, "1");
            tipear(25, "500");
            EXPECT_TRUE(k.SsprDCCtaCte_ValidarFila(1));
            EXPECT_EQ(db::Currency::parse(k.FdblDCCtaCteDebe.value()), db::Currency::parse("500"));

            ui::Grid& cb = k.SsprDCContabilidad;
            k.SsprDCContabilidad_CargarConcepto("CB", "CJ");
            ASSERT_GE(cb.maxRows(), 2);
            EXPECT_EQ(cb.value(1, documents::col::Referencia), "Gastos de Canje");
            EXPECT_TRUE(cb.locked(1, documents::col::DH));
            EXPECT_EQ(cb.value(2, documents::col::Referencia), "Puente Explotaciones Propias");
            EXPECT_FALSE(cb.locked(2, documents::col::DH));
            const std::string deudores = business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                "00001000010000100047000010000000000", false);
            cb.setMaxRows(3);
            cb.setValue(3, documents::col::Cuenta, deudores);
            EXPECT_TRUE(k.SsprDCContabilidad_ValidarCelda(3, documents::col::Cuenta));
            EXPECT_EQ(cb.value(3, documents::col::Bancaria), "D");
            EXPECT_EQ(cb.value(3, documents::col::AfPermitida), "H");
            // The expenses line gets its amount before the cursor leaves it: its row check asks for one.
            cb.setValue(1, documents::col::Monto, "300");
            cb.setValue(2, documents::col::DH, "H");
            cb.setValue(2, documents::col::Monto, "300");
            cb.setActiveCell(2, documents::col::Monto);
            k.clickControl(k.ScmdDistribucion);
            EXPECT_EQ(distribuciones, 1);
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(2 | 4)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// A new canje's ledger lines under the keys on the demo, as a new user tries them: the debtors of
// rejected cheques typed after Enter on the empty concept, and Enter goes on to the amount (the side is
// fixed); Enter on the amount opens
// the regularisation of a rejected cheque to edit (left without a choice), the row passes and a row is
// added; Alt+M marks the row and Delete, confirmed, removes it.
TEST_F(Demo, ANewCanjesLedgerKeysAreTriedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        int regularizaciones = 0;
        host.onModal("IEMFRMRegulCheque", [&](ui::Form& d) {
            auto& r = dynamic_cast<treasury::IEMFRMRegulCheque&>(d);
            ++regularizaciones;
            EXPECT_EQ(r.Action, 2);
            EXPECT_TRUE(r.ScmdGrabar.visible());
            r.clickControl(r.ScmdSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace col = documents::col;
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            k.PR_Aux_DocContable = treasury::conexionLectura(s).query(
                "SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1 AND CTD_DOCCONTABLE = 'CANJE'");
            k.FintUenCanje.setValue("1");
            ui::Grid& g = k.SsprDCContabilidad;
            // A key as the grid's KeyDown event delivers it.
            const auto tecla = [&](int codigo, int shift = 0) {
                k.Grilla(treasury::canje::subarea::DCContabilidad).KeyDown(codigo, shift);
            };
            forms::DefinicionTabla& t = k.Tabla(treasury::canje::subarea::DCContabilidad);
            k.StabSolapas.setTab(treasury::canje::solapa::DCContabilidad - 1);
            k.requestFocus(g);
            ASSERT_EQ(k.activeControl(), &g);
            // The code's model lines set aside: one empty row to type on.
            forms::LimpiarGrilla(k, g, t);
            g.setMaxRows(1);
            std::string deudores = business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                "00001000010000100047000010000000000", false);
            // The cursor starts on the empty row's concept; Enter without one goes on to the account.
            g.setActiveCell(1, col::Cuenta);
            EXPECT_EQ(g.activeCol(), col::Concepto);
            tecla(ui::keys::Return);
            ASSERT_EQ(g.activeCol(), col::Cuenta);
            forms::AsignarCelda(k, g, t, 1, col::Cuenta, false, "", deudores);
            tecla(ui::keys::Return);
            EXPECT_EQ(g.value(1, col::Bancaria), "D");
            EXPECT_EQ(g.activeCol(), col::Monto);
            std::string monto = "1500";
            forms::AsignarCelda(k, g, t, 1, col::Monto, false, "", monto);
            tecla(ui::keys::Return);
            EXPECT_EQ(regularizaciones, 1);
            ASSERT_EQ(g.maxRows(), 2);
            EXPECT_EQ(g.activeRow(), 2);
            EXPECT_EQ(db::Currency::parse(k.FdblDCContabilidadHaber.value()), db::Currency::parse("1500"));
            g.setActiveCell(1, col::Monto);
            tecla(ui::keys::M, ui::shiftmask::Alt);
            EXPECT_EQ(t.FilaMarcada, 1);
            host.expectMessage(ui::MsgIcon::Question, "Está a punto de Eliminar la Fila Número 1",
                               ui::MsgResult::OK, "Desea realmente Eliminar el Movimiento Contable ?");
            tecla(ui::keys::Delete);
            EXPECT_EQ(g.maxRows(), 1);
            EXPECT_EQ(g.value(1, col::Cuenta), "");
            EXPECT_EQ(db::Currency::parse(k.FdblDCContabilidadHaber.value()), db::Currency::parse("0"));
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(4)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().size() == 1u);
    });
}

// A new canje's header typed on the demo by the supervisor's operator: the code CB-CANJE (its
// permission granted), the account 1-1001 with its name, reference and groupings, the currency and
// account lookups opened and closed without a choice, and "Aceptar" reaching the totals tab.
TEST_F(Demo, ANewCanjesHeaderIsTypedUpToItsTotalsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        std::vector<std::string> ayudas;
        for (const char* ayuda : {"MFRMAyuMonedas", "MFRMGrillaMaestroCuentas"})
            host.onModal(ayuda, [&ayudas](ui::Form& d) {
                ayudas.push_back(d.name());
                d.hide();
            });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace tab = treasury::canje::solapa;
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(k, c, false, "", valor);
                siguiente.setFocus();
            };
            tipear(k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            EXPECT_EQ(k.FtxtNombreCodComp.text(), "Canje General");
            EXPECT_EQ(k.LOC_DocContable, "CANJE");
            EXPECT_TRUE(k.StabSolapas.tabEnabled(tab::CtaCte - 1));
            k.clickControl(k.ScmdAyuCuenta);
            EXPECT_EQ(k.activeControl(), &k.FintUenCuenta);
            tipear(k.FintUenCuenta, "1", k.FintCodigoCuenta);
            tipear(k.FintCodigoCuenta, "1001", k.FtxtReferencia);
            EXPECT_EQ(k.activeControl(), &k.McboAgrupacion);
            EXPECT_EQ(k.FtxtNombreCuenta.text(), "Agropecuaria Los Aromos S.R.L.");
            // The reference keeps its 50 characters.
            EXPECT_EQ(k.FtxtReferencia.text(), "Imput. Cta Cte 1-1001 Agropecuaria Los Aromos S.R.");
            EXPECT_GT(k.McboAgrupacion.listCount(), 0);
            EXPECT_GE(k.McboAgrupacion.listIndex(), 0);
            k.FintMoneda.setFocus();
            k.clickControl(k.ScmdAyuMoneda);
            EXPECT_EQ(k.FdblCambio.value(), "1");
            EXPECT_FALSE(k.FdblCambio.enabled());
            k.FtxtReferencia.setFocus();
            k.McboImprime.setFocus();
            k.clickControl(k.ScmdGrabar);
            EXPECT_EQ(k.StabSolapas.tab() + 1, tab::Totales);
            EXPECT_EQ(k.ScmdGrabar.caption(), "Grabar");
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(ayudas, (std::vector<std::string>{"MFRMGrillaMaestroCuentas", "MFRMAyuMonedas"}));
    });
}

// A new canje of account 1-1001 paying its storage invoice 131, typed on the demo: the automatic run
// computes the IIBB withholding of group 23 at the account's alternative 2.5 % (named with its rate),
// the income tax of its concept 94 and the VAT of its regime; the income-tax concept 201 is then added
// by hand through "Agregar Retención".
TEST_F(Demo, ANewCanjesWithholdingsComputeAndOneIsAddedByHandOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMAgregarRetencionPago", [&](ui::Form& f) {
            auto& d = dynamic_cast<treasury::IEMFRMAgregarRetencionPago&>(f);
            d.McboClaseRet.setFocus();
            d.McboClaseRet.setListIndex(1);
            d.McboConceptosRetencion.setFocus();
            d.McboConceptosRetencion.setListIndex(d.McboConceptosRetencion.findItemData(201));
            ASSERT_GE(d.McboConceptosRetencion.listIndex(), 0);
            d.SCMDAceptar_Click();
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(k, c, false, "", valor);
                siguiente.setFocus();
            };
            tipear(k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            tipear(k.FintUenCuenta, "1", k.FintCodigoCuenta);
            tipear(k.FintCodigoCuenta, "1001", k.FtxtReferencia);
            db::RecordSet d = s.conexion->query(
                "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1001 AND DEU_NUMEROCBANTE = 131");
            ASSERT_FALSE(d.eof());
            const std::string importe = d["DEU_IMPORTELOCAL"].toCurrency().toString();
            ui::Grid& g = k.SsprCtaCte;
            g.setMaxRows(1);
            for (const auto& [c, v] :
                 std::vector<std::pair<int, std::string>>{{1, "1"},
                                                          {2, "1"},
                                                          {3, "1001"},
                                                          {4, d["DEU_CODIGOCTACTE"].toText()},
                                                          {5, "FC"},
                                                          {6, "FAC"},
                                                          {7, "A"},
                                                          {8, "1"},
                                                          {9, "131"},
                                                          {17, "H"},
                                                          {20, importe},
                                                          {21, "1"},
                                                          {23, "1"},
                                                          {25, importe},
                                                          {28, "1"}})
                g.setValue(1, c, v);
            std::string fecha = d["DEU_FECHACBANTE"].toDate().yyyymmdd();
            forms::AsignarCelda(k, g, k.Tabla(treasury::canje::subarea::CtaCte), 1, 13, true, "AAAAMMDD",
                                fecha);
            k.CalcularRetenciones();
            EXPECT_FALSE(k.LOC_RetencionesFallidas);
            ui::Grid& r = k.SsprRetenciones;
            std::vector<std::string> filas;
            for (int fila = 1; fila <= r.maxRows(); ++fila)
                filas.push_back(r.value(fila, documents::colretencion::Tipo) + " " +
                                r.value(fila, documents::colretencion::Concepto));
            EXPECT_EQ(filas, (std::vector<std::string>{"RB 23", "RJ 94", "RH 1"}));
            ASSERT_GE(r.maxRows(), 1);
            EXPECT_NE(r.value(1, documents::colretencion::Retencion).find("(TP:2.50)"), std::string::npos)
                << r.value(1, documents::colretencion::Retencion);
            EXPECT_EQ(db::Currency::parse(r.value(1, documents::colretencion::Tasa)),
                      db::Currency::parse("2.5"));
            k.ScmdAgregarRetencion_Click();
            ASSERT_EQ(r.maxRows(), 4);
            EXPECT_EQ(r.value(4, documents::colretencion::Tipo), "RJ");
            EXPECT_EQ(r.value(4, documents::colretencion::Concepto), "201");
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        for (const auto& m : host.messages()) ADD_FAILURE() << m.box.text;
    });
}

// A new bank voucher typed on the demo and saved by "&Aceptar": the concept MB-GSBAN with its accounting
// document, the bank 11 and its peso account "4417/21" (the rate 1, locked), the emission date with its
// VAT period, the number proposed by the head office's numerator, the charges' line with its VAT and a
// VAT perception; stored with its bank line, a balanced entry and its register line, then deleted.
TEST_F(Demo, ANewBankVoucherIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        std::int32_t orden = 0;
        treasury::RegistrarFormularios();
        treasury::bank_voucher::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMFacturaBancos", [&](ui::Form& f) {
            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(f);
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(b, c, false, "", valor);
                siguiente.setFocus();
            };
            tipear(b.FmskConcepto, "MBGSBAN", b.FintBanco);
            EXPECT_EQ(b.FtxtNombreConcepto.text(), "Gastos Bancarios");
            EXPECT_EQ(b.DocContable, "DCBAN");
            tipear(b.FintBanco, "11", b.FtxtCuentaBanco);
            tipear(b.FtxtCuentaBanco, "4417/21", b.FtxtDomicilio);
            EXPECT_FALSE(b.Ftxtnombrectabanco.text().empty());
            EXPECT_EQ(db::Currency::parse(b.FdblCambio.value()), db::Currency::parse("1"));
            EXPECT_FALSE(b.FdblCambio.enabled());
            b.FtxtComprobante.setFocus();
            EXPECT_FALSE(b.FtxtComprobante.text().empty());
            std::string hoy = s.GLO_FechaResto.yyyymmdd();
            tipear(b.FmskFechaEmision, hoy.substr(6, 2) + hoy.substr(4, 2) + hoy.substr(0, 4),
                   b.FtxtReferencia);
            EXPECT_FALSE(b.Fmskfechaiva.unFmtText().empty());
            EXPECT_EQ(b.FmskFechaVencimiento.unFmtText(), b.FmskFechaEmision.unFmtText());
            tipear(b.FtxtReferencia, "Comisiones del mes", b.FtxtLetra);
            if (b.FtxtLetra.text().empty()) tipear(b.FtxtLetra, "A", b.FmskCuit);
            if (b.FmskCuit.unFmtText().empty()) tipear(b.FmskCuit, "30500001735", b.McboIva);
            if (b.McboIva.listIndex() < 0) b.McboIva.setListIndex(0);
            b.SsprDCContabilidad.setFocus();
            // The charges' line typed through Enter: the general VAT rate comes by itself and Enter on
            // it appends the next row.
            ui::Grid& g = b.SsprDCContabilidad;
            g.setActiveCell(1, treasury::bank_voucher::colfb::Cuenta);
            b.typeText(business::FormatearCuentaContable(
                business::FormatoCuenta::desdeParametros(s.GLO_ParametrosIE),
                "00005000010000300001000010000000000", false));
            b.pressKey(13);
            b.typeText("D");
            b.pressKey(13);
            b.typeText("1000");
            b.pressKey(13);
            EXPECT_EQ(db::Currency::parse(g.value(1, treasury::bank_voucher::colfb::PorcIva)),
                      db::Currency::parse("21"));
            b.pressKey(13);
            EXPECT_EQ(g.maxRows(), 2);
            EXPECT_EQ(db::Currency::parse(b.FdblTotalesGenNeto.value()), db::Currency::parse("1210"));
            tipear(b.Fdblivapercep, "30", b.Fdblingbrutos);
            EXPECT_EQ(db::Currency::parse(b.FdblTotalesGenNeto.value()), db::Currency::parse("1240"));
            host.expectMessage("Tome nota del Número de Orden", ui::MsgResult::OK, "Mensaje de Información");
            b.ScmdGrabar.setFocus();
            b.clickControl(b.ScmdGrabar);
            orden = b.GL_Cla_CAR_COMPROBA;
            // The form is ready for the next voucher.
            EXPECT_TRUE(b.FtxtComprobante.text().empty());
            EXPECT_EQ(b.SsprDCContabilidad.value(1, treasury::bank_voucher::colfb::Monto), "");
            b.clickControl(b.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMFacturaBancos"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_EQ(host.messages().size(), 1u) << "only the order's notice";
        ASSERT_GT(orden, 0);
        db::Connection& c = *s.Graba_conexion;
        const db::Params clave{db::Value(orden)};
        const auto contar = [&](const char* sql) { return c.scalar(sql, clave).toInt32(); };
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = ? AND DEU_IMPORTELOCAL = "
                   "1240"),
            1);
        char claveRegistro[24];
        std::snprintf(claveRegistro, sizeof claveRegistro, "%05d%010d", 1, static_cast<int>(orden));
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CLAVEMOVIMIENTO = ? AND "
                           "PRR_CODCOMRETENCION = 'C3337'",
                           {db::Value(std::string(claveRegistro))})
                      .toInt32(),
                  1);
        const db::Value asiento = c.scalar(
            "SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = ?",
            clave);
        ASSERT_GT(asiento.toInt32Or(0), 0);
        EXPECT_EQ(c.scalar("SELECT SUM(CASE WHEN ASD_COLUMNA = 'D' THEN ASD_TOTAL ELSE -ASD_TOTAL END) FROM "
                           "IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND ASD_NUMEROASIENTOINT = ?",
                           {asiento})
                      .toCurrency(),
                  db::Currency{});
        // The deletion takes it all away.
        host.onModal("IEMFRMFacturaBancos", [&](ui::Form& f) {
            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(f);
            host.expectMessage("Está a punto de Eliminar el siguiente Movimiento.", ui::MsgResult::OK,
                               "Eliminar Comprobante Bancario");
            b.clickControl(b.ScmdGrabar);
        });
        forms::Apertura baja{s, "IEMFRMFacturaBancos"};
        baja.propiedades = {{"Action", db::Value::byte(3)},
                            {"primeractivacion", db::Value(true)},
                            {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                            {"GL_Cla_CAR_COMPROBA", db::Value(orden)}};
        EXPECT_TRUE(forms::AbrirFormulario(baja));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = ?"), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_NUMERORECIBO = ?"), 0);
        EXPECT_EQ(c.scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(), 0);
    });
}

// The demo's stored rejection of the cheque 11-40021955, named by its journal entry and shown as the
// entry's "Comprobante" opens it: the deposited third party's cheque, the debit note to the customer, the
// bank account credited; and a new rejection of the supervisor's operator.
TEST_F(Demo, TheStoredRejectionShowsItsSidesAndANewOneOpensOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        EXPECT_EQ(
            treasury::conexionLectura(s)
                .scalar("SELECT COUNT(*) FROM IECTBASIENTO A INNER JOIN IECARATULAS C ON C.CAR_SUCURSAL = "
                        "A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = A.ASE_NUMEROASIENTOINT WHERE "
                        "C.CAR_CARATULA = 41 AND A.ASE_CARATULA = 41 AND A.ASE_CLASEMOV = 17")
                .toInt32(),
            1);
        treasury::RegistrarFormularios();
        treasury::rejection::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            EXPECT_EQ(r.FtxtCheque.text(), "40021955");
            EXPECT_EQ(db::Currency::parse(r.FdblComision.value()), db::Currency::parse("2350"));
            EXPECT_EQ(r.LadoIngreso.nombreCuenta.text(), "Martínez, Juan Carlos");
            EXPECT_EQ(r.FtxtdebcreCtaBan.text(), "CREDITO");
            r.Stabsolapas.userSelectTab(treasury::rejection::solapa::Totales - 1);
            EXPECT_EQ(db::Currency::parse(r.FdblTotalesGenNeto.value()), db::Currency{});
            EXPECT_EQ(db::Currency::parse(r.FdblTotalesDCCtaCteDebe.value()), db::Currency::parse("187350"));
            r.clickControl(r.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMRechazosCheques"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{41})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            EXPECT_EQ(r.McboClaseValor.listCount(), 4);
            EXPECT_FALSE(r.FtxtOperador.text().empty());
            r.clickControl(r.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMRechazosCheques"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new rejection of the demo's deposited cheque 11-40022010, typed as a user would: the class, bank and
// number, the customer to re-debit with its debit note, then "Aceptar" to the bank account and the totals
// and "Grabar", which posts it with its journal entry; then deleted, which returns the cheque to the bank.
TEST_F(Demo, ANewRejectionIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::rejection::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            const auto tipear = [&](ui::Control& c, std::string valor, ui::Control& siguiente) {
                c.setFocus();
                forms::CMAsignaControl(r, c, false, "", valor);
                siguiente.setFocus();
            };
            r.McboClaseValor.setListIndex(0);
            tipear(r.FintBanco, "11", r.FtxtCheque);
            EXPECT_EQ(r.FtxtNombreBanco.text(), "Banco de la Nación Argentina");
            tipear(r.FtxtCheque, "40022010", r.FdblComision);
            EXPECT_EQ(r.CodigoComprobante, "BA");
            EXPECT_EQ(r.FtxtdebcreCtaBan.text(), "CREDITO");
            EXPECT_EQ(r.ClaveBloqueoDocumento.size(), 37u);
            tipear(r.FdblComision, "1500", r.FtxtReferencia);
            auto& in = r.LadoIngreso;
            r.Stabsolapas.userSelectTab(treasury::rejection::solapa::Ingreso - 1);
            tipear(in.uenCuenta, "1", in.codigoCuenta);
            tipear(in.codigoCuenta, "1002", in.codNota);
            tipear(in.codNota, "MCRZCDB", in.agrupacion);
            EXPECT_EQ(in.codigoMoneda.value(), "1");
            in.detalle.setFocus();
            tipear(in.detalle, "Cheque sin fondos", in.vencimiento);
            EXPECT_FALSE(in.vencimiento.text().empty());
            EXPECT_EQ(db::Currency::parse(in.importe.value()), db::Currency::parse("414000"));
            EXPECT_EQ(db::Currency::parse(r.FdblValoresTotal.value()), db::Currency::parse("414000"));
            r.clickControl(r.ScmdGrabar);
            EXPECT_EQ(r.Stabsolapas.tab(), treasury::rejection::solapa::CuentaBancaria - 1);
            r.clickControl(r.ScmdGrabar);
            EXPECT_EQ(r.ScmdGrabar.caption(), "Grabar");
            r.clickControl(r.ScmdGrabar);
            // Posted: the form is ready for the next rejection.
            EXPECT_EQ(r.FtxtCheque.text(), "");
            r.clickControl(r.ScmdSalir);
        });
        forms::Apertura n{s, "IEMFRMRechazosCheques"};
        n.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(n));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(
            s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IEDOCUMENTOS'").toInt32(),
            0);
        const auto valor = [&](const char* sql) { return s.conexion->scalar(sql).toText(); };
        const std::string cheque =
            "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_EMISOR = '11' AND DOC_NUMERODOC = '40022010'";
        EXPECT_EQ(valor(cheque.c_str()), "4");
        db::RecordSet car = s.conexion->query(
            "SELECT CAR_SUCURSAL, CAR_CARATULA, CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_CLASEMOV = 17 "
            "ORDER BY CAR_CARATULA DESC");
        ASSERT_FALSE(car.eof());
        const std::int32_t caratula = car["CAR_CARATULA"].toInt32();
        // The journal entry balances the customer's note against the bank and the bank's commission.
        EXPECT_EQ(s.conexion
                      ->scalar("SELECT COUNT(*) FROM IECTBASIENTODET WHERE ASD_SUCURSAL = ? AND "
                               "ASD_NUMEROASIENTOINT = ?",
                               {car["CAR_SUCURSAL"], car["CAR_ASIENTOINGRESO"]})
                      .toInt32(),
                  3);

        // Deleted: the cheque goes back to the bank it had been deposited in.
        host.onModal("IEMFRMRechazosCheques", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::rejection::IEMFRMRechazosCheques&>(f);
            host.expectMessage("Está a punto de Eliminar el siguiente Rechazo.", ui::MsgResult::OK,
                               "Eliminar Rechazo");
            r.clickControl(r.ScmdGrabar);
        });
        forms::Apertura b{s, "IEMFRMRechazosCheques"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", car["CAR_SUCURSAL"]},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(valor(cheque.c_str()), "2");
        EXPECT_EQ(s.conexion->scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(), 0);
    });
}

// The carrier's freight invoice lists its two payments in "Detalle de Pagos Aplicados", and each row
// opens its document: the payment order 1-50 and the canje 1-60.
TEST_F(Demo, TheFreightInvoiceListsItsTwoPaymentsAndOpensEachDocument) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        db::RecordSet cuota = treasury::conexionLectura(s).query(
            "SELECT * FROM IECTASCTES WHERE DEU_CODIGOMAE = 1004 AND DEU_TIPOCONCTACTE = 'CT' AND "
            "DEU_NUMEROCBANTE = 15872");
        ASSERT_FALSE(cuota.eof());
        accounts::IEMFRMDetallePagosAplicados d(s);
        for (const auto& [nombre, valor] :
             accounts::AperturaDetallePagos(s, d, cuota, accounts::ModoMoneda::Pesos, 1, 2).propiedades)
            d.AsignarPropiedad(nombre, valor);
        d.show();
        ASSERT_EQ(d.SsprTabla.maxRows(), 2);
        EXPECT_EQ(d.SsprTabla.text(1, accounts::IEMFRMDetallePagosAplicados::ColComprobante), "P-1-1");
        EXPECT_EQ(d.SsprTabla.text(2, accounts::IEMFRMDetallePagosAplicados::ColComprobante), "C-1-60");
        EXPECT_EQ(db::Currency::parse(d.FdblTotalPagos.value()), db::Currency::parse("181500"));
        EXPECT_EQ(db::Currency::parse(d.FdblSaldoGlobal.value()), db::Currency{});
        std::vector<std::int32_t> vistos;
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            vistos.push_back(o.GL_Cla_CAR_CARATULA);
            o.clickControl(o.SCMDSalir);
        });
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            vistos.push_back(k.GL_Cla_CAR_CARATULA);
            k.clickControl(k.ScmdSalir);
        });
        for (int fila : {1, 2}) {
            d.SsprTabla.onCellClick(1, fila);
            d.SsprTabla.onCellDblClick(1, fila);
        }
        EXPECT_EQ(vistos, (std::vector<std::int32_t>{50, 60}));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
        d.unload();
    });
}

// The stored receipt 318 exported on the demo (option 8): the receipt and its withholding's
// certificate 1 as PDFs in the demo's mail folder; its account 1-1002 has the general contact whose
// address the mail (option 9) goes to.
TEST_F(Demo, TheStoredReceiptExportsItsPdfsAndItsAccountHasAMailContact) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        s.GLO_EnvioEmail = "S";
        EXPECT_TRUE(accounts::CargarDestinatariosEmail(s, 1, 1002, "F", "GENERAL"));
        treasury::receipt::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMRecibos", [&](ui::Form& f) {
            auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
            r.McboImprime.setListIndex(r.McboImprime.findItemData(8));
            r.clickControl(r.ScmdListar);
            r.clickControl(r.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMRecibos"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{1})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_TRUE(host.messages().empty());
        std::vector<std::string> nombres;
        for (const auto& e :
             std::filesystem::directory_iterator(os::localPath(s.GLO_Path, "\\Exportaciones\\Mails")))
            nombres.push_back(e.path().filename().string());
        std::sort(nombres.begin(), nombres.end());
        ASSERT_EQ(nombres.size(), 2u);
        EXPECT_EQ(nombres[0].rfind("DEM-RC-0001-00000318  ", 0), 0u) << nombres[0];
        EXPECT_EQ(nombres[1].rfind("DEM-RC-0001-00000318-Ret.RB-B4396-1  ", 0), 0u) << nombres[1];
    });
}

// The demo's stored transfer 1-2 printed from its view: one job of "Caratula.rpt" with the title, the
// ledger line and the cheque sent.
TEST_F(Demo, TheStoredTransferPrintsOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const std::filesystem::path trabajos = carpeta_ / "trabajos";
        std::filesystem::create_directories(trabajos);
        reports::Reportes r(s);
        r.CarpetaSalida = carpeta_ / "salida";
        prueba::writeScript(carpeta_ / "lp", "for a; do f=$a; done\ncp \"$f\" '" + trabajos.string() +
                                                 "'/$(ls '" + trabajos.string() + "' | wc -l).pdf\n");
        r.ProgramaImpresion = (carpeta_ / "lp").string();
        treasury::RegistrarFormularios();
        treasury::transfer::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMTransfValores", [&](ui::Form& f) {
            auto& t = dynamic_cast<treasury::transfer::IEMFRMTransfValores&>(f);
            t.Reportes = &r;
            t.clickControl(t.ScmdListar);
            t.clickControl(t.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMTransfValores"};
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{2})}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        ASSERT_TRUE(std::filesystem::exists(trabajos / "0.pdf"));
        EXPECT_FALSE(std::filesystem::exists(trabajos / "1.pdf"));
        const std::string pdf = prueba::pdfText(trabajos / "0.pdf");
        for (const char* t : {"TRANSFERENCIA DE VALORES", "Carátula: 1-2", "Valores en Tránsito",
                              "Egreso de valores", "Cheque", "550,000.00"})
            EXPECT_NE(pdf.find(t), std::string::npos) << t << "\n" << pdf;
        EXPECT_TRUE(host.messages().empty());
    });
}

// The demo's stored bank voucher, named by its journal entry ("MB", movement class 1, the key in
// ASE_CLAVEMOVIMIENTO) and shown as the entry's "Comprobante" opens it: the bank account charged, the
// charges at 21 % and the bank line on the other side.
TEST_F(Demo, TheStoredBankVoucherOpensFromItsJournalEntry) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        db::RecordSet rs = treasury::conexionLectura(s).query(
            "SELECT ASE_CLASEMOV, ASE_CLAVEMOVIMIENTO, TCE_IDCOMPROBANTE FROM IECTBASIENTO A INNER JOIN "
            "IETERCEROSCOM T ON T.TCE_SUCURSAL = A.ASE_SUCURSAL AND T.TCE_ASIENTOINGRESO = "
            "A.ASE_NUMEROASIENTOINT "
            "WHERE T.TCE_TIPOCONCTACTE = 'MB' AND A.ASE_TIPOCONCTACTE = 'MB'");
        ASSERT_FALSE(rs.eof());
        const std::int32_t orden = rs["TCE_IDCOMPROBANTE"].toInt32();
        char clave[32];
        std::snprintf(clave, sizeof clave, "00001%010d", static_cast<int>(orden));
        EXPECT_EQ(rs["ASE_CLAVEMOVIMIENTO"].toText(), clave);
        treasury::RegistrarFormularios();
        treasury::bank_voucher::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        host.onModal("IEMFRMFacturaBancos", [&](ui::Form& f) {
            auto& b = dynamic_cast<treasury::bank_voucher::IEMFRMFacturaBancos&>(f);
            EXPECT_EQ(b.FtxtCuentaBanco.text(), "4417/21");
            EXPECT_EQ(b.SsprDCContabilidad.maxRows(), 2);
            EXPECT_EQ(b.Celda(1, treasury::bank_voucher::colfb::Referencia), "Gastos bancarios");
            EXPECT_EQ(b.Celda(2, treasury::bank_voucher::colfb::Bancaria), "B");
            EXPECT_EQ(b.Celda(2, treasury::bank_voucher::colfb::DH), "H");
            EXPECT_EQ(db::Currency::parse(b.FdblSubtotal.value()), db::Currency::parse("1000"));
            EXPECT_EQ(db::Currency::parse(b.FdblTotalesGenNeto.value()), db::Currency::parse("1210"));
            b.clickControl(b.ScmdSalir);
        });
        const business::DocumentoOrigen* d =
            business::BuscarDocumentoOrigen(rs["ASE_CLASEMOV"].toInt32(), db::Value("MB"));
        ASSERT_NE(d, nullptr);
        forms::Apertura a = business::AperturaDocumentoOrigen(s, *d, 1, orden, nullptr);
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_TRUE(host.messages().empty());
    });
}

// The demo's stored invoices (the book's and the electronic one) and its remito open in view with
// their lines and no message: a billing concept's line needs no order or remito application.
TEST_F(Demo, TheStoredInvoicesAndRemitoOpenInViewOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        const db::DateTime fecha =
            db::DateTime::fromSerial(db::DateTime::now().dateOnly().toSerial() - 5).dateOnly();
        struct Caso {
            const char* tipo;
            const char* codigo;
            const char* letra;
            std::int16_t sucursal;
            const char* descripcion;
        };
        for (const Caso& c :
             {Caso{"FC", "FV", "A", 1, "SERVICIO DE ACONDICIONAMIENTO"},
              Caso{"FC", "FV", "A", 3, "SERVICIO DE ACONDICIONAMIENTO"}, Caso{"RA", "RP", "R", 1, ""}}) {
            SCOPED_TRACE(std::string(c.codigo) + "-" + std::to_string(c.sucursal));
            s.GLO_Modo = "C";
            s.GLO_TipoComprobante = c.tipo;
            s.GLO_CodigoComprobante = s.GLO_CodigoComprobanteAlta = c.codigo;
            s.GLO_LetraComprobante = c.letra;
            s.GLO_SucursalComprobante = c.sucursal;
            s.GLO_NumeroComprobante = 1;
            s.GLO_FechaComprobante = fecha;
            s.GLO_UenCuentaComprobante = 1;
            s.GLO_CodigoCuentaComprobante = 1001;
            bool visto = false;
            host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
                auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
                visto = true;
                EXPECT_EQ(v.FSPRFacturaRenglon.maxRows(), 1);
                if (*c.descripcion) {
                    EXPECT_NE(v.FSPRFacturaRenglon.text(1, vouchers::RenColDescripcion).find(c.descripcion),
                              std::string::npos);
                }
                EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
                f.hide();
            });
            forms::Apertura a{s, "MFRMVentasFacturacionRenglonPedido"};
            a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                             {"FacturaInterno", db::Value(false)},
                             {"FacturaDirecto", db::Value(true)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_TRUE(visto);
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_TRUE(host.messages().empty());
        }
    });
}

// A new payment order's selections on the demo, as a user tries them: the carrier 1-1004's open debts
// chosen all at once in the general menu (the two its requests hold are refused), then its two
// requests with their amount a saldo and observations; the freight company 1-1000's vales through the
// vale menu; the stored received voucher taken by "Ingresar y Seleccionar".
TEST_F(Demo, ANewPaymentOrdersSelectionsLoadOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        // Each selection dialog: its list loaded, every row marked, Seleccionar.
        for (const char* dialogo : {"IEMFRMSelCtaCteAn", "IEMFRMSelCtaCtePops", "IEMFRMSelCtaCteVales"})
            host.onModal(dialogo, [&](ui::Form& f) {
                auto& d = dynamic_cast<accounts::SeleccionCtaCte&>(f);
                d.requestFocus(d.Ssprtabla);
                d.clickControl(d.ScmdMarcarTodos);
                d.clickControl(d.ScmdSeleccionar);
            });
        prueba::AperturaSustituta factura("MFRMFacturaVarios", [](forms::Apertura& a) {
            a.resultado["GI_Cla_CAR_SUCURSAL"] = db::Value(std::int16_t{1});
            a.resultado["GL_Cla_CAR_COMPROBA"] = db::Value(std::int32_t{1});
            a.resultado["FI_Cuit"] = db::Value("");
        });
        host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
            auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
            ui::Grid& g = o.SsprCtaCte_;
            const auto cuenta = [&](const char* codigo, const char* nombre) {
                o.HabilitarSolapa(treasury::payment_order::solapa::CtaCte);
                o.FintUenCuenta.setText("1");
                o.FintCodigoCuenta.setText(codigo);
                o.FtxtNombreCuenta.setText(nombre);
            };
            const auto numeros = [&] {
                std::vector<std::string> v;
                for (int fila = 1; fila <= g.dataRowCnt(); ++fila) v.push_back(g.value(fila, 9));
                return v;
            };
            o.ftxtprimerfoco.setFocus();  // "Pago a" left: kind 1 applied before the account is typed
            cuenta("1004", "Transportes del Litoral S.A.");
            for (int vez = 0; vez < 2; ++vez)
                host.expectMessage("Cuota imputada en otro POP.", ui::MsgResult::OK);
            host.answerPopup("MNU_SELECCIONCTACTEMONETARIAGENERAL");
            o.clickControl(o.ScmdAyuCtaCte);
            const std::vector<std::string> deudas = numeros();
            EXPECT_NE(std::find(deudas.begin(), deudas.end(), "15901"), deudas.end());
            EXPECT_NE(std::find(deudas.begin(), deudas.end(), "15902"), deudas.end());
            EXPECT_EQ(std::find(deudas.begin(), deudas.end(), "15903"), deudas.end());

            cuenta("1004", "Transportes del Litoral S.A.");
            host.answerPopup("MNU_SELECCIONPOPS");
            o.clickControl(o.ScmdAyuCtaCte);
            EXPECT_EQ(numeros(), (std::vector<std::string>{"15903", "15904"}));
            EXPECT_EQ(db::Currency::parse(o.FdblPagoAnticipado.value()), db::Currency::parse("5000"));
            EXPECT_NE(o.Observaciones.find("Anticipo acordado"), std::string::npos);

            cuenta("1000", "Fletes del Oeste S.R.L.");
            host.answerPopup("MNU_SELECCIONCTACTEVALES");
            o.clickControl(o.ScmdAyuCtaCte);
            EXPECT_EQ(numeros(), (std::vector<std::string>{"2201", "2202", "2201"}));

            cuenta("1004", "Transportes del Litoral S.A.");
            o.clickControl(o.ScmdAltaSelCtaCte);
            EXPECT_EQ(numeros(), (std::vector<std::string>{"15872"}));
            o.clickControl(o.SCMDSalir);
        });
        forms::Apertura a{s, "IEMFRMOrdenesPago"};
        a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
    });
}

// The demo's common order NV X-1-000102 is listed by the order-line selection of an invoice "FV" of
// Los Aromos, and "&Generar" opens the invoice with its line, account and application row.
TEST_F(Demo, AnInvoiceFromTheDemoOrderLinesOpensWithItsLines) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        treasury::IECargarParametros(s);
        s.GLO_Modo = "A";
        s.GLO_CodigoComprobanteEmitir = "FV";
        s.GLO_TipoComprobante = "PE";
        s.GLO_CodigoComprobante = "NV";
        s.GLO_LetraComprobante = "X";
        s.GLO_SucursalComprobante = 0;
        s.GLO_NumeroComprobante = 0;
        s.GLO_FechaComprobante = s.GLO_FechaResto;
        s.GLO_UenCuentaComprobante = 1;
        s.GLO_CodigoCuentaComprobante = 1001;
        vouchers::MFRMSeleccionRenglonPedido d(s);
        d.PrimeraActivacion = true;
        d.show();
        d.FSPRPedidosRenglon.setFocus();
        ui::Grid& g = d.FSPRPedidosRenglon;
        int fila = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.value(r, vouchers::ColPedidoNumero) == "102") fila = r;
        ASSERT_GT(fila, 0);
        g.userClickCell(fila, vouchers::ColMarca);
        bool visto = false;
        host.onModal("MFRMVentasFacturacionRenglonPedido", [&](ui::Form& f) {
            auto& v = dynamic_cast<vouchers::MFRMVentasFacturacionRenglonPedido&>(f);
            visto = true;
            ASSERT_EQ(v.FSPRFacturaRenglon.maxRows(), 1);
            EXPECT_EQ(v.FSPRFacturaRenglon.value(1, vouchers::RenColArticulo), "3");
            EXPECT_FALSE(v.FSPRFacturaRenglon.text(1, vouchers::RenColImputacion).empty());
            EXPECT_EQ(std::atof(v.FSPRFacturaRenglon.value(1, vouchers::RenColCantidad).c_str()), 20);
            EXPECT_EQ(v.FSPRFacturaAplicacion.maxRows(), 1);
            EXPECT_EQ(v.FTXTNombre.text(), "Agropecuaria Los Aromos S.R.L.");
            f.hide();
        });
        d.SCMDGrabar_Click();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(host.messages().empty());
    });
}

// A new canje with a third party's cheque and a deposit received, a withholding and the regularisation of
// the rejected cheque 11-40021955, saved on the demo: the cheque enters the portfolio, the deposit moves
// the bank account, the withholding has its certificate, the rejected cheque is regularised; its deletion
// undoes all of it.
TEST_F(Demo, ACanjesValuesWithholdingAndRegularisationAreSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto contar = [&](const std::string& sql) { return s.conexion->scalar(sql).toInt32(); };
        const auto estado = [&](const char* numero) {
            return s.conexion
                ->scalar(
                    "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_EMISOR = '11' AND DOC_NUMERODOC = ?",
                    {db::Value(numero)})
                .toInt32Or(-1);
        };
        std::int16_t sucursal = 0;
        std::int32_t caratula = 0;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            std::string codigo = "CBCJ";
            k.FmskCodComp.setFocus();
            forms::CMAsignaControl(k, k.FmskCodComp, false, "", codigo);
            k.FmskFechaIngreso.setFocus();
            k.FtxtReferencia.setText("Canje del demo");
            const auto fila = [](ui::Grid& g, int n, const std::vector<std::pair<int, std::string>>& celdas) {
                if (g.maxRows() < n) g.setMaxRows(n);
                for (const auto& [c, v] : celdas) g.setValue(n, c, v);
            };
            ui::Grid& ing = k.SsprValoresIng;
            ing.setMaxRows(0);
            fila(ing, 1,
                 {{1, "2"},
                  {5, "77700001"},
                  {6, "11"},
                  {10, "20241202"},
                  {11, "20241230"},
                  {12, "0"},
                  {13, "0"},
                  {14, "0"},
                  {21, "1"},
                  {22, "1000"},
                  {23, "1"},
                  {25, "1000"}});
            fila(ing, 2,
                 {{1, "3"},
                  {5, "471"},
                  {8, "11"},
                  {9, "4417/21"},
                  {13, "0"},
                  {14, "0"},
                  {21, "1"},
                  {22, "500"},
                  {23, "1"},
                  {25, "500"}});
            namespace colret = documents::colretencion;
            fila(k.SsprRetenciones, 1,
                 {{colret::Tipo, "RB"},
                  {colret::Codigo, "B4396"},
                  {colret::Retencion, "IIBB"},
                  {colret::BaseCalculada, "1000"},
                  {colret::RetCalculada, "25"},
                  {colret::BaseAplicada, "1000"},
                  {colret::RetAplicada, "25"}});
            namespace col = documents::col;
            ui::Grid& dc = k.SsprDCContabilidad;
            dc.setMaxRows(0);
            fila(dc, 1,
                 {{col::Concepto, "070005"},
                  {col::Bancaria, "D"},
                  {col::BanCodComp, "RZRGDEU"},
                  {col::BanClaveComp, "0001140021955"},
                  {col::DH, "H"},
                  {col::Monto, "187350"}});
            k.ImpresionTrasGrabar = [] {};
            EXPECT_TRUE(k.GrabarForm());
            sucursal = k.GI_Cla_CAR_SUCURSAL;
            caratula = k.GL_Cla_CAR_CARATULA;
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_GT(caratula, 0);
        const std::string clave = " WHERE VAL_SUCURSAL = " + std::to_string(sucursal) +
                                  " AND VAL_CARATULA = " + std::to_string(caratula);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IECARATULASVAL" + clave), 2);
        EXPECT_EQ(estado("77700001"), 1);
        EXPECT_EQ(estado("40021955"), 4);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'BDTER' AND "
                         "DEU_CLAVEMOVIMIENTO LIKE '471-C:%'"),
                  1);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = " + std::to_string(caratula)),
            1);

        host.expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            EXPECT_EQ(k.SsprValoresIng.dataRowCnt(), 2);
            EXPECT_TRUE(k.GrabarForm());
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura b{s, "IEMFRMCanjes"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(sucursal)},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(estado("77700001"), -1);
        EXPECT_EQ(estado("40021955"), 3);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCTACTE WHERE DEU_CONCEPTOCTACTE = 'BDTER'"), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IETIPOSENTRETEN WHERE PRR_CARATULA = " + std::to_string(caratula)),
            0);
    });
}

}  // namespace

// A canje typed on the demo with its ledger line on the own farms' bridge account spread over the
// account's two farms through the distribution dialog: saved, its two internal vouchers written under
// its carátula with their entries; then opened for deletion and deleted, the vouchers and their rows
// gone and the removal audited.
TEST_F(Demo, ACanjeWithADistributedLineIsSavedAndDeletedOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        db::Connection& c = *s.conexion;
        const auto contar = [&](const char* sql) { return c.scalar(sql).toInt32(); };
        const int vouchers = contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA");
        namespace col = documents::col;
        host.onModal("MFRMFacturaVariosEPDetalle", [&](ui::Form& d) {
            auto& e = dynamic_cast<documents::MFRMFacturaVariosEPDetalle&>(d);
            for (const auto& [campo, importe] : {std::pair{1L, "600"}, std::pair{2L, "400"}}) {
                for (int i = 0; i < e.MCBXComprobante.listCount(); ++i)
                    if (e.MCBXComprobante.list(i).rfind("DI-CCA", 0) == 0) e.MCBXComprobante.setListIndex(i);
                EXPECT_TRUE(e.ValidarCampo(e.MCBXComprobante));
                e.FintUenCuenta.setValue("1");
                EXPECT_TRUE(e.ValidarCampo(e.FintUenCuenta));
                e.FintCodigoCuenta.setValue("1001");
                EXPECT_TRUE(e.ValidarCampo(e.FintCodigoCuenta));
                e.MCBXAgrupacion.setListIndex(e.MCBXAgrupacion.findItemData(campo));
                e.FTXTRubro.setText("EP");
                EXPECT_TRUE(e.ValidarCampo(e.FTXTRubro));
                e.FPLIArticulo.setValue("1");
                e.BuscarConcepto();
                e.FPMEObservaciones.setText("Labores de cosecha");
                e.FdblImporte.setValue(importe);
                EXPECT_TRUE(e.ValidarCampo(e.FdblImporte));
                e.ScmdAgregarTabla_Click();
            }
            e.ScmdGrabar_Click();
        });
        std::int32_t caratula = 0;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace tab = treasury::canje::solapa;
            const auto tipear = [&](ui::Control& control, std::string valor, ui::Control& siguiente) {
                control.setFocus();
                forms::CMAsignaControl(k, control, false, "", valor);
                siguiente.setFocus();
            };
            tipear(k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            tipear(k.FintUenCuenta, "1", k.FintCodigoCuenta);
            tipear(k.FintCodigoCuenta, "1001", k.FtxtReferencia);
            k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::NoImprime));
            // The code's two model lines: the canje's expenses on the debit side, the bridge account free.
            ui::Grid& g = k.SsprDCContabilidad;
            k.StabSolapas.setTab(tab::DCContabilidad - 1);
            EXPECT_GE(g.maxRows(), 2);
            g.setValue(1, col::Monto, "1000");
            g.setValue(2, col::DH, "H");
            g.setValue(2, col::Monto, "1000");
            k.TotalesDCContabilidad();
            g.setActiveCell(2, col::Monto);
            k.clickControl(k.ScmdDistribucion);
            EXPECT_EQ(g.value(2, col::Distribucion), "Dist");
            k.StabSolapas.setTab(tab::Totales - 1);
            k.clickControl(k.ScmdGrabar);
            caratula = k.GL_Cla_CAR_CARATULA;
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_GT(caratula, 60);
        const db::Params clave{db::Value(caratula)};
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = 1 AND TEP_IDCOMPROBANTE = ? "
                     "AND TEP_CODIGOCOMPROBANTE = 'CCA' AND TEP_LINEA = 2",
                     clave)
                .toInt32(),
            2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), vouchers + 2);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'CCA' AND "
                         "FVE_NUMEROCOMPROBANTE IN (3, 4) AND FVE_ASIENTO > 0"),
                  2);

        // The canje's own entry, which its deletion takes back.
        const std::int32_t asiento =
            c.scalar("SELECT CAR_ASIENTOINGRESO FROM IECARATULAS WHERE CAR_SUCURSAL = 1 AND CAR_CARATULA = ?",
                     clave)
                .toInt32();
        ASSERT_GT(asiento, 0);
        const auto vivo = [&] {
            return c
                .scalar(
                    "SELECT COUNT(*) FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = ? "
                    "AND "
                    "ASE_FECHABAJA = ?",
                    {db::Value(asiento), db::Value(db::DateTime::date(1900, 1, 1))})
                .toInt32();
        };
        EXPECT_EQ(vivo(), 1);
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            EXPECT_EQ(k.RenglonDistribucionEP.size(), 2u);
            host.expectMessage("Está a punto de Eliminar el siguiente Canje.", ui::MsgResult::OK);
            k.clickControl(k.ScmdGrabar);
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura b{s, "IEMFRMCanjes"};
        b.propiedades = {{"Action", db::Value::byte(3)},
                         {"primeractivacion", db::Value(true)},
                         {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                         {"GL_Cla_CAR_CARATULA", db::Value(caratula)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(b));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        EXPECT_EQ(
            c.scalar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = ?", clave).toInt32(), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM FACTURAVENTACABEZA"), vouchers);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOMEP WHERE TEP_IDCOMPROBANTE = 60"), 2)
            << "the stored canje keeps its own";
        EXPECT_EQ(vivo(), 0) << "the canje's entry is taken back";
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B' AND SUBSTR(AUD_TABLA, 1, 29) = "
                   "'Comprobante de Canje Contable'"),
            1);
    });
}

// A canje of account 1-1002 paying the rest of its freight invoice FC FAC A 1-140 against an expense
// line: saved by hand, the instalment reads paid in the account's movements, the canje's own movement
// credits the account, and its balanced entry is written under the number its carátula names.
TEST_F(Demo, ACanjePayingAnInstalmentLeavesItPaidOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        treasury::RegistrarFormularios();
        treasury::canje::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        db::Connection& c = *s.conexion;
        const char* factura =
            "FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'FC' AND DEU_NUMEROCBANTE = "
            "140 "
            "AND DEU_CUOTA = 1";
        const db::DateTime emitida = c.scalar(std::string("SELECT DEU_FECHACBANTE ") + factura).toDate();
        const db::Currency pagado = c.scalar(std::string("SELECT DEU_IMPORTEPAGADO ") + factura).toCurrency();
        const db::Currency resto = *db::Currency::parse("98000") - pagado;
        std::int32_t caratula = 0;
        host.onModal("IEMFRMCanjes", [&](ui::Form& f) {
            auto& k = dynamic_cast<treasury::canje::IEMFRMCanjes&>(f);
            namespace tab = treasury::canje::solapa;
            namespace col = documents::col;
            const auto tipear = [&](ui::Control& control, std::string valor, ui::Control& siguiente) {
                control.setFocus();
                forms::CMAsignaControl(k, control, false, "", valor);
                siguiente.setFocus();
            };
            tipear(k.FmskCodComp, "CBCANJE", k.FmskFechaIngreso);
            tipear(k.FintUenCuenta, "1", k.FintCodigoCuenta);
            tipear(k.FintCodigoCuenta, "1002", k.FtxtReferencia);
            k.FtxtReferencia.setText("Flete 140");
            k.McboImprime.setListIndex(k.McboImprime.findItemData(treasury::canje::impresion::NoImprime));
            k.StabSolapas.setTab(tab::CtaCte - 1);
            ui::Grid& cc = k.SsprCtaCte;
            if (cc.maxRows() < 1) cc.setMaxRows(1);
            for (const auto& [columna, texto] : std::vector<std::pair<int, std::string>>{
                     {1, "1"},
                     {2, "1"},
                     {3, "1002"},
                     {4, "100"},
                     {5, "FC"},
                     {6, "FAC"},
                     {7, "A"},
                     {8, "1"},
                     {9, "140"},
                     {13, emitida.ddmmyyyy().substr(0, 2) + emitida.ddmmyyyy().substr(3, 2) +
                              emitida.ddmmyyyy().substr(6, 4)},
                     {15, "1"},
                     {17, "D"},
                     {18, "1"},
                     {19, "98000"},
                     {20, resto.toString()},
                     {21, "1"},
                     {23, "1"},
                     {24, resto.toString()},
                     {27, "1"},
                     {25, resto.toString()}})
                cc.setValue(1, columna, texto);
            k.TotalesCtaCte();
            ui::Grid& g = k.SsprDCContabilidad;
            k.StabSolapas.setTab(tab::DCContabilidad - 1);
            g.setValue(1, col::Monto, resto.toString());
            k.TotalesDCContabilidad();
            k.StabSolapas.setTab(tab::Totales - 1);
            // The expense line is the own farms' bridge, left undistributed on purpose.
            host.expectMessage("El importe puente de Explotaciones Propias", ui::MsgResult::OK,
                               "Distribución Explotaciones");
            k.clickControl(k.ScmdGrabar);
            caratula = k.GL_Cla_CAR_CARATULA;
            k.clickControl(k.ScmdSalir);
        });
        forms::Apertura a{s, "IEMFRMCanjes"};
        a.propiedades = {{"Action", db::Value::byte(1)},
                         {"primeractivacion", db::Value(true)},
                         {"imput_canjes", db::Value::byte(63)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        EXPECT_EQ(host.pendingAnswers(), 0u);
        ASSERT_GT(caratula, 60);
        EXPECT_EQ(c.scalar(std::string("SELECT DEU_CANCELADA ") + factura).toInt32(), 1);
        EXPECT_EQ(c.scalar(std::string("SELECT DEU_IMPORTEPAGADO ") + factura).toCurrency(),
                  *db::Currency::parse("98000"));
        EXPECT_EQ(c.scalar("SELECT SUM(DEU_IMPORTELOCAL) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND "
                           "DEU_TIPOCONCTACTE = 'CB' AND DEU_AFECTACION = 'H' AND DEU_CARATULA = ?",
                           {db::Value(caratula)})
                      .toCurrency(),
                  resto);
        db::RecordSet e = c.query(
            "SELECT A.ASE_NUMEROASIENTOINT, A.ASE_DOCCONTABLE, A.ASE_REFERENCIA FROM IECTBASIENTO A INNER "
            "JOIN "
            "IECARATULAS C ON C.CAR_SUCURSAL = A.ASE_SUCURSAL AND C.CAR_ASIENTOINGRESO = "
            "A.ASE_NUMEROASIENTOINT "
            "WHERE C.CAR_SUCURSAL = 1 AND C.CAR_CARATULA = ? AND A.ASE_CARATULA = ?",
            {db::Value(caratula), db::Value(caratula)});
        ASSERT_FALSE(e.eof());
        EXPECT_EQ(e["ASE_DOCCONTABLE"].toText(), "CANJE");
        EXPECT_EQ(e["ASE_REFERENCIA"].toText(), "CANJE-CARATULA: " + std::to_string(caratula) + "-Flete 140");
        db::RecordSet l = c.query(
            "SELECT ASD_COLUMNA, SUM(ASD_TOTAL) AS TOTAL FROM IECTBASIENTODET WHERE ASD_SUCURSAL = 1 AND "
            "ASD_NUMEROASIENTOINT = ? GROUP BY ASD_COLUMNA ORDER BY ASD_COLUMNA",
            {e["ASE_NUMEROASIENTOINT"]});
        std::vector<std::string> lados;
        for (; !l.eof(); l.moveNext())
            lados.push_back(l["ASD_COLUMNA"].toText() + " " + l["TOTAL"].toCurrency().toString());
        EXPECT_EQ(lados, (std::vector<std::string>{"D " + resto.toString(), "H " + resto.toString()}));
    });
}

namespace {

// A bad value in a receipt's or a payment order's values grid, as a row the grid holds.
struct ValorMalo {
    const char *clase, *numero, *monto;
    std::string mensaje;
};

// `ingreso`: the values come in, a cheque of no amount among them.
std::vector<ValorMalo> valoresMalos(bool ingreso) {
    const std::string fila = " de la fila 1 de Valores";
    std::vector<ValorMalo> v = {
        {"1", "", "-1000", "Importe inválido en Total Moneda" + fila + ": no puede ser negativo."},
        {"1", "", "1000000000000000",
         "Importe inválido en Total Moneda" + fila + ": supera el máximo de 9,999,999,999,999.99."},
        {"2", "12AB34", "1000", "El número de Cheque/Cupon es inválido (fila 1 de Valores)."},
        {"2", "77'00", "1000", "El número de Cheque/Cupon es inválido (fila 1 de Valores)."}};
    if (ingreso)
        v.push_back(
            {"2", "77700099", "1e15", "Importe inválido en Total $" + fila + ": debe ser mayor que cero."});
    return v;
}

void ponerValorMalo(ui::Grid& g, const ValorMalo& v) {
    g.setMaxRows(1);
    for (const auto& [c, t] : std::vector<std::pair<int, std::string>>{
             {1, v.clase}, {5, v.numero}, {6, "11"}, {21, "1"}, {22, v.monto}, {23, "1"}, {25, v.monto}})
        g.setValue(1, c, t);
}

}  // namespace

// The receipt and the payment order refuse at their save a value that is negative, beyond what the amount
// columns keep exactly or no number, and a cheque number that is not digits: one box names the field,
// nothing is written and the form keeps what was typed.
TEST_F(Demo, BadValuesAreRefusedByTheReceiptAndThePaymentOrderOnTheDemo) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const auto caratulas = [&] {
            return s.conexion->scalar("SELECT COUNT(*) FROM IECARATULAS").toInt32();
        };
        const int antes = caratulas();
        for (const ValorMalo& v : valoresMalos(true)) {
            SCOPED_TRACE(std::string(v.numero) + " " + v.monto);
            reciboNuevo(host, s, [&](treasury::receipt::IEMFRMRecibos& r) {
                cobrarIntereses(r);
                r.FtxtReferencia.setText("Intereses cobrados");
                ponerValorMalo(r.SsprValores, v);
                host.expectMessage(ui::MsgIcon::Exclamation, v.mensaje, ui::MsgResult::OK,
                                   "Mensaje de Validacion");
                EXPECT_EQ(r.GrabarForm(), documents::ResultadoGrabacion::Fallido);
                EXPECT_EQ(r.SsprValores.value(1, 22), ui::numberInput(v.monto));
                r.clickControl(r.ScmdSalir);
            });
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_EQ(caratulas(), antes);
        }
        treasury::payment_order::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        for (const ValorMalo& v : valoresMalos(false)) {
            SCOPED_TRACE(std::string(v.numero) + " " + v.monto);
            host.onModal("IEMFRMOrdenesPago", [&](ui::Form& f) {
                auto& o = dynamic_cast<treasury::payment_order::IEMFRMOrdenesPago&>(f);
                ordenAlTransportista(o, "Orden de prueba");
                ponerValorMalo(o.SsprValores, v);
                host.expectMessage(ui::MsgIcon::Exclamation, v.mensaje, ui::MsgResult::OK,
                                   "Mensaje de Validacion");
                EXPECT_EQ(o.GrabarForm(), documents::ResultadoGrabacion::Fallido);
                o.clickControl(o.SCMDSalir);
            });
            forms::Apertura a{s, "IEMFRMOrdenesPago"};
            a.propiedades = {{"Action", db::Value::byte(1)}, {"primeractivacion", db::Value(true)}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_EQ(host.pendingAnswers(), 0u);
            EXPECT_EQ(caratulas(), antes);
        }
    });
}

// The demo's stored dollar receipt 318 (carátula 1-1) in the deletion mode, as a user deletes it: while
// the cheque it brought in is out of the portfolio the deletion is refused in one box that names the
// cheque and its state, and nothing changes; once the cheque is back the receipt is deleted, its payment
// of the seed sale's first instalment and the cheque it brought in with it.
TEST_F(Demo, TheStoredReceiptIsRefusedWhileItsChequeIsOutThenDeleted) {
    enSesion([&](ui::TestHost& host, data::Session& s) {
        const std::string cheque =
            " WHERE DOC_CLASEVALOR = 2 AND DOC_EMISOR = '7' AND DOC_NUMERODOC = '00031416'";
        const auto contar = [&](const std::string& sql) { return s.conexion->scalar(sql).toInt32(); };
        const std::string pagos =
            "SELECT COUNT(*) FROM IECTASCTESPG WHERE PAG_SUCURSAL = 1 AND PAG_CARATULA = 1";
        ASSERT_EQ(contar(pagos), 1);
        treasury::receipt::RegistrarFormularios();
        forms::Libreria libreria(host);
        forms::InicializarLibreria(libreria, s.GLO_Usuario, s.GLO_Conexion);
        s.GLO_OperadorGrupo = 1;
        s.GLO_OperadorCodigo = 1;
        const auto borrar = [&](const std::string& rechazo) {
            host.onModal("IEMFRMRecibos", [&](ui::Form& f) {
                auto& r = dynamic_cast<treasury::receipt::IEMFRMRecibos&>(f);
                host.expectMessage("Está a punto de Eliminar el siguiente Recibo.", ui::MsgResult::OK,
                                   "Eliminar Recibo");
                if (!rechazo.empty())
                    host.expectMessage(ui::MsgIcon::Exclamation, rechazo, ui::MsgResult::OK,
                                       "Eliminar Recibo");
                r.clickControl(r.ScmdGrabar);
                EXPECT_EQ(r.isVisible(), !rechazo.empty());
                if (r.isVisible()) r.clickControl(r.ScmdSalir);
            });
            forms::Apertura a{s, "IEMFRMRecibos"};
            a.propiedades = {{"Action", db::Value::byte(3)},
                             {"primeractivacion", db::Value(true)},
                             {"GI_Cla_CAR_SUCURSAL", db::Value(std::int16_t{1})},
                             {"GL_Cla_CAR_CARATULA", db::Value(std::int32_t{1})}};
            EXPECT_TRUE(forms::AbrirFormulario(a));
            EXPECT_EQ(host.pendingAnswers(), 0u);
        };
        s.conexion->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 5" + cheque);
        borrar(
            "El Cheque/Cupon 7-00031416 ya no está en cartera (estado 5 SALIDA): no se puede eliminar el "
            "recibo.");
        EXPECT_EQ(host.messages().size(), 2u) << "the question and one refusal";
        EXPECT_EQ(contar(pagos), 1);

        s.conexion->execute("UPDATE IEDOCUMENTOS SET DOC_ESTADODOC = 1" + cheque);
        borrar("");
        for (const auto& m : host.messages())
            if (m.box.title != "Eliminar Recibo") ADD_FAILURE() << m.box.text;
        EXPECT_EQ(contar(pagos), 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEDOCUMENTOS" + cheque), 0);
        EXPECT_EQ(
            contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 1002 AND DEU_TIPOCONCTACTE = 'FC' "
                   "AND DEU_NUMEROCBANTE = 125 AND DEU_CUOTA = 1 AND DEU_IMPORTEPAGADO = 0"),
            1);
    });
}
