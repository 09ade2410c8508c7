// The demo company: created once with a private password file, kept afterwards, and named in the
// program's Sistema.ini; its rows as the program's rules need them, its counters after what is stored,
// several stations on one server, and its first backup.
#include "app/admin/MFRMBackup.h"
#include "app/demo/EmpresaDemo.h"
#include "app/login/ParametrosSesion.h"
#include "business/Cuit.h"
#include "data/ClaveUsuario.h"
#include "data/config/SistemaIni.h"
#include "database/startup/StartupDatabase.h"
#include "platform/os/ProfileFile.h"
#include "platform/ui/TestHost.h"
#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DemoCopiada.h"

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
    ASSERT_TRUE(prueba::DemoCopiada(demo(), carpeta_ / "bin").creada);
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

// A stored voucher shows the VAT condition it was stored with, and a form saves the one its account has:
// every seeded voucher of an account or a bank carries that account's condition (a received voucher and
// a bank voucher always; a carátula where it stores one). Sundry vouchers have no account and keep the
// condition typed for them.
TEST_F(Demo, EverySeededVoucherCarriesItsAccountsVatCondition) {
    ASSERT_TRUE(prueba::DemoCopiada(demo(), carpeta_ / "bin").creada);
    auto c = abrirEmpresa();
    const std::string cuenta = [](const char* columna) {
        return std::string("M.MAE_CODIGOUEN = CAST(SUBSTR(") + columna +
               ", 1, 5) AS INTEGER) AND M.MAE_CODIGO = CAST(SUBSTR(" + columna + ", 6, 10) AS INTEGER)";
    }("T.TCE_CODIGOENTIDAD");
    const struct {
        const char* que;
        std::string sql;  // the voucher, its stored condition, its account's
    } casos[] = {
        {"received voucher",
         "SELECT T.TCE_IDCOMPROBANTE, T.TCE_CODIGOIVA, M.MAE_SITUACIONIVA FROM IETERCEROSCOM T INNER JOIN "
         "IEPARAMETROS P ON P.PAR_REGISTRO = 1 LEFT JOIN MAESTROCUENTAS M ON " +
             cuenta +
             " WHERE T.TCE_TIPOENTIDAD <> P.PAR_ENT_BANCOS AND T.TCE_TIPOENTIDAD <> P.PAR_ENT_VARIOS"},
        {"bank voucher",
         "SELECT T.TCE_IDCOMPROBANTE, T.TCE_CODIGOIVA, B.BCO_SITUACIONIVA FROM IETERCEROSCOM T INNER JOIN "
         "IEPARAMETROS P ON P.PAR_REGISTRO = 1 LEFT JOIN IEBANCOS B ON B.BCO_CODIGO = "
         "CAST(T.TCE_CODIGOENTIDAD AS INTEGER) WHERE T.TCE_TIPOENTIDAD = P.PAR_ENT_BANCOS"},
        {"sales voucher",
         "SELECT T.FVE_NUMEROCOMPROBANTE, T.FVE_SITUACIONIVAMAE, M.MAE_SITUACIONIVA FROM FACTURAVENTACABEZA "
         "T "
         "LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = T.FVE_CODIGOUENCTA AND M.MAE_CODIGO = "
         "T.FVE_CODIGOMAE"},
        {"carátula",
         "SELECT T.CAR_CARATULA, T.CAR_CODIGOIVA, M.MAE_SITUACIONIVA FROM IECARATULAS T INNER JOIN "
         "IEPARAMETROS P ON P.PAR_REGISTRO = 1 LEFT JOIN MAESTROCUENTAS M ON M.MAE_CODIGOUEN = "
         "CAST(SUBSTR(T.CAR_CODIGOENTIDAD, 1, 5) AS INTEGER) AND M.MAE_CODIGO = "
         "CAST(SUBSTR(T.CAR_CODIGOENTIDAD, "
         "6, 10) AS INTEGER) WHERE T.CAR_CODIGOIVA IS NOT NULL AND T.CAR_TIPOENTIDAD <> P.PAR_ENT_BANCOS AND "
         "T.CAR_TIPOENTIDAD <> P.PAR_ENT_VARIOS"},
    };
    int vistos = 0;
    for (const auto& k : casos)
        for (db::RecordSet r = c->query(k.sql); !r.eof(); r.moveNext(), ++vistos) {
            SCOPED_TRACE(std::string(k.que) + " " + r[0].toText());
            ASSERT_FALSE(r[2].isNull()) << "its account has a VAT condition";
            ASSERT_FALSE(r[1].isNull()) << "it carries a VAT condition";
            EXPECT_EQ(r[1].toInt32(), r[2].toInt32()) << "the condition it carries is its account's";
        }
    EXPECT_GE(vistos, 5);
}
// The statements of the demo: movements in pesos and in dollars, and the opening-balance voucher "SA"
// with its book in each UEN, which the statement's opening rows read.
TEST_F(Demo, HasMovementsInBothCurrenciesAndTheOpeningBalanceVoucher) {
    ASSERT_TRUE(prueba::DemoCopiada(demo(), carpeta_ / "bin").creada);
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
    ASSERT_TRUE(prueba::DemoCopiada(demo(), carpeta_ / "bin").creada);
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
    ASSERT_TRUE(prueba::DemoCopiada(demo(), carpeta_ / "bin").creada);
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
    prueba::DemoCopiada(demo(), carpeta_ / "bin");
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

}  // namespace
