// The fresh databases of the tests: copies of a template that is built once even when many test
// processes ask for it at once, each copy a database of its own; the company schema whole or
// without the areas a suite names.
#include "tests/support/Empresa.h"
#include "tests/support/Scratch.h"

#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Templates : public prueba::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped()) return;
        // A template of this test's own, so that the first ask builds it.
        static std::atomic<int> n{0};
        nombre_ = "prueba_" + std::to_string(::getpid()) + "_" + std::to_string(++n);
        builds_ = prueba::scratchFolder("templates") / "builds";
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (isSqlite()) {
            for (const char* ext : {".db", ".lock"})
                fs::remove(prueba::scratchRoot() / "templates" / (nombre_ + ext));
        } else {
            db::open(prueba::postgresServer())->execute("DROP DATABASE IF EXISTS orv_tpl_" + nombre_);
        }
    }
    // One table with one row; each build leaves a line in builds_, and takes its time so that the
    // processes asking meanwhile would see it half made if they did not wait.
    prueba::DatabaseTemplate plantilla() const {
        return {nombre_, [builds = builds_](db::Connection& c) {
                    std::ofstream(builds, std::ios::app) << "built\n";
                    ::usleep(200000);
                    c.execute("CREATE TABLE T (X INTEGER)");
                    c.execute("INSERT INTO T VALUES (7)");
                }};
    }
    int builds() const { return prueba::countOf(prueba::readFile(builds_), "built\n"); }

    std::string nombre_;
    fs::path builds_;
};

ORV_ON_BOTH_ENGINES(Templates);

TEST_P(Templates, ManyProcessesAskingAtOnceBuildItOnceAndAllGetItWhole) {
    constexpr int kProcesos = 6;
    prueba::Pipe salida;
    pid_t hijos[kProcesos];
    for (int i = 0; i < kProcesos; ++i) {
        hijos[i] = fork();
        ASSERT_GE(hijos[i], 0);
        if (hijos[i] != 0) continue;
        int rc = 3;
        if (salida.receive() == 'G') {
            try {
                prueba::FreshDatabase copia(GetParam(), plantilla());
                rc = copia.open()->scalar("SELECT X FROM T").toInt32() == 7 ? 0 : 1;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "process %d: %s\n", i, e.what());
                rc = 2;
            }
        }
        _exit(rc);
    }
    for (int i = 0; i < kProcesos; ++i) salida.send('G');
    for (pid_t h : hijos) {
        const int estado = prueba::terminarEstacion(h);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "exit " << WEXITSTATUS(estado);
    }
    EXPECT_EQ(builds(), 1);
    prueba::FreshDatabase otra(GetParam(), plantilla());
    EXPECT_EQ(otra.open()->scalar("SELECT X FROM T").toInt32(), 7);
    EXPECT_EQ(builds(), 1);
}

TEST_P(Templates, EachCopyIsADatabaseOfItsOwn) {
    prueba::FreshDatabase a(GetParam(), plantilla());
    prueba::FreshDatabase b(GetParam(), plantilla());
    a.open()->execute("INSERT INTO T VALUES (8)");
    EXPECT_EQ(a.open()->scalar("SELECT COUNT(*) FROM T").toInt32(), 2);
    EXPECT_EQ(b.open()->scalar("SELECT COUNT(*) FROM T").toInt32(), 1);
    prueba::FreshDatabase c(GetParam(), plantilla());
    EXPECT_EQ(c.open()->scalar("SELECT COUNT(*) FROM T").toInt32(), 1);  // the template kept as built
    EXPECT_EQ(builds(), 1);
}

class CompanySchema : public prueba::EngineTest {};

ORV_ON_BOTH_ENGINES(CompanySchema);

TEST_P(CompanySchema, WholeUnlessASuiteLeavesAnAreaOut) {
    prueba::BaseEmpresa entera(GetParam());
    auto c = entera.open();
    EXPECT_TRUE(c->tableExists("IEPARAMETROS"));  // 060_menu.sql
    EXPECT_TRUE(c->tableExists("IETCOMPROBTCODIGO"));
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM VERSIONESQUEMA").toInt32(),
              static_cast<int>(prueba::Esquema().archivos().size()));

    // The treasury file adds columns to the menu's parameter row, and later files (current accounts,
    // ledger accounts, lookups, carátulas, the rates' index, the voucher-code settings, the voucher
    // books, the analyses and contracts, the accounting lookups, the manual entries) to the treasury's
    // tables and the chart, the account master to the lookups' groupings, the vouchers' catalogues to
    // the ledger accounts' voucher items, the articles to the account master's order lines: they go
    // with it.
    // The potential customers complete the account master's table: they go with it too.
    // The received vouchers complete the treasury's voucher tables: they go with it as well.
    // The freight statement indexes the freight columns of the current accounts: it goes with them.
    // The zones, activities and contracts file completes the account master's contracts: it goes too.
    // The articles' GTINs and taxes complete the articles' and the remittance lines' tables: they go too.
    // The selection dialogs' columns complete the carátulas: they go with them.
    // The re-pointed imputation lines' columns complete the carátulas too.
    // The sales adjustment notes' file completes the current accounts' tables: it goes with them.
    // The AFIP control's file completes the settlements' tables: it goes with them.
    // The reprint's file completes the certificates, the invoice lines and the weighing tickets: it goes too.
    // The reprint's grain file completes the settlements, orders, delivery notes and freight vouchers: it
    // goes too. The own farms' budget completes the master plan's model and the packages: it goes with them.
    // The own-farm distribution's file completes the invoice lines: it goes too.
    // The exchange-difference application's file indexes the sales headers and lines: it goes too.
    // The exchange-difference grid's file completes the current accounts' differences: it goes with them.
    // The receipts' file completes the carátulas: it goes with them.
    // The remito services' file completes the freight vouchers and the tariff agreements: it goes too.
    // clang-format off
    prueba::BaseEmpresa sinMenu(
        GetParam(),
        prueba::Esquema::Sin({"menu", "tesoreria", "ctacte", "cuentas_contables", "ayudas", "caratulas",
                              "cambios", "cuentas", "codigos_cajas", "talonarios", "analisis_contratos",
                              "contabilidad_ayudas", "asientos_manuales", "catalogos_comprobantes",
                              "articulos", "potenciales_clientes", "retenciones_comprobantes",
                              "comprobantes_terceros", "resumen_fletes", "zonas_actividades",
                              "articulos_gtin",
                              "ajustes_ventas",
                              "selecciones_nota",
                              "reimpresion",
                              "reimpresion_granos",
                              "distribucion_ep",
                              "aplicacion_difcambio",
                              "control_afip",
                              "ajustes_compras",
                              "ep1_presupuesto",
                              "imputaciones_origen",
                              "diferencias_cambio",
                              "recibos",
                              "remitos"}));
    // clang-format on
    auto m = sinMenu.open();
    EXPECT_FALSE(m->tableExists("IEPARAMETROS"));
    EXPECT_TRUE(m->tableExists("IETCOMPROBTCODIGO"));

    EXPECT_THROW(prueba::Esquema::Sin({"no_existe"}).archivos(), std::invalid_argument);
}

}  // namespace
