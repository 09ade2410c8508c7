// The payment order's D/C and sundry grids: what their cells show of a stored line (the notes on
// accounts, the ledger lines by concept or account with their bank movement and request, the sundry
// vouchers paid), and in entry mode the notes' cell checks, refills and lookups and the ledger lines'
// refresh with its cell locks. On both engines.
#include "tests/support/Filas.h"
#include "tests/support/FilasContables.h"
#include "tests/treasury/NotasDC.h"
#include "tests/treasury/payment_order/OrdenesPago.h"
#include "treasury/library/Parametros.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace ordenespagotest;
namespace po = treasury::payment_order;
namespace sa = treasury::payment_order::subarea;
namespace col = documents::col;

constexpr int kMonto = po::coldcctacte::Monto, kLado = po::coldcctacte::DH;
using prueba::cuenta5;
using prueba::tipeada5;

class DCOrdenPago : public OrdenesPago {
  protected:
    void SetUp() override {
        OrdenesPago::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 5, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_DIGITOSNIVEL4 = 2, "
            "PAR_CTB_DIGITOSNIVEL5 = 2");
        // The notes' rows, and the supplier 1-5.
        tesoreriatest::FilasNotasDC(*admin, s());
        prueba::cuenta(*admin, 1, 5, "20123456786");
        admin->execute("UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'PROVEEDOR CINCO' WHERE MAE_CODIGO = 5");
        // The ledger: plain accounts 12 and 20, the concept 07-5 of each branch.
        prueba::cuentasCaja5(*admin, {12, 20});
        admin->execute(
            "INSERT INTO IECONCONTABLES (CCT_SUCURSAL, CCT_GRUPOCONTABLE, CCT_CODIGO, CCT_DENOMINACION) "
            "VALUES (1, 7, 5, 'GASTOS BANCARIOS'), (2, 7, 5, 'OTRA SUCURSAL')");
        treasury::IECargarParametros(s());
    }
    void avisa(const std::string& texto) {
        host().expectMessage(ui::MsgIcon::Exclamation, texto, ui::MsgResult::OK, "Mensaje de Validacion");
    }
    static std::optional<db::Currency> monto(const std::string& t) { return db::Currency::parse(t); }
    // A new payment order of branch 1 on the accounting document "ORDPA" with these settings (an
    // UPDATE's SET list).
    void nueva(IEMFRMOrdenesPago& f, const std::string& flags = "") {
        if (!flags.empty()) admin->execute("UPDATE IECTBDOCCONTABLES SET " + flags);
        f.PR_Mae_DocContable = s().conexion->query("SELECT * FROM IECTBDOCCONTABLES WHERE CTD_SUCURSAL = 1");
        f.FintUenOrdenPago.setValue("1");
    }
    // The cells of a row, column by column.
    struct Celdas {
        int fila;
        std::vector<std::pair<int, std::string>> celdas;
    };
    static void comprobar(const ui::Grid& g, const std::vector<Celdas>& casos) {
        for (const Celdas& c : casos)
            for (const auto& [columna, esperado] : c.celdas)
                EXPECT_EQ(g.value(c.fila, columna), esperado)
                    << g.name() << " row " << c.fila << " column " << columna;
    }
};

ORV_ON_BOTH_ENGINES(DCOrdenPago);

// The stored notes and ledger lines: the account's UEN in two digits and its name, the line's own side
// against its code's, a concept line among the concepts of the order's branch, an account line by its
// level digits, the bank movement's code with one part or both, and the request columns with no
// request, with one, and with one whose carátula is gone.
TEST_P(DCOrdenPago, TheStoredDCLinesShowAsTheyWereSaved) {
    linea(100001, {{"IMD_CODIGOENTIDAD", "000010000000005"},
                   {"IMD_TIPOCONCTACTE", "DR"},
                   {"IMD_CONCEPTOCTACTE", "NDI"},
                   {"IMD_CLAVEMOVIMIENTO", "D000010000000042"},
                   {"IMD_REFERENCIA", "Cargo por demora"},
                   {"IMD_AFECTACION", "H"},
                   {"IMD_NETOLOCAL", tesoreriatest::pesos("10")}});
    linea(200001, {{"IMD_CONCEPTOCTACTE", "CT"}, {"IMD_CLAVEMOVIMIENTO", "000070000000005"}});
    linea(200002, {{"IMD_CONCEPTOCTACTE", "CB"},
                   {"IMD_CLAVEMOVIMIENTO", Value(cuenta5(12))},
                   {"IMD_BAN_TIPOCONCTACTE", "BA"}});
    linea(200003, {{"IMD_CONCEPTOCTACTE", "CB"},
                   {"IMD_CLAVEMOVIMIENTO", Value(cuenta5(12))},
                   {"IMD_BAN_TIPOCONCTACTE", "BA"},
                   {"IMD_BAN_CONCEPTOCTACTE", "DEP"},
                   {"IMD_POPSUCURSAL", std::int16_t{1}},
                   {"IMD_POPNUMERO", std::int32_t{999}}});
    linea(200004, {{"IMD_CONCEPTOCTACTE", "CB"},
                   {"IMD_CLAVEMOVIMIENTO", Value(cuenta5(20))},
                   {"IMD_BAN_CONCEPTOCTACTE", "DEP"},
                   {"IMD_POPSUCURSAL", std::int16_t{1}},
                   {"IMD_POPNUMERO", std::int32_t{51}}});
    caratula(1, 51, {{"CAR_TIPCONCTACTE", "PO"}, {"CAR_NROEXTERNO", "812"}});
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        ASSERT_EQ(f.SsprDCCtaCte.maxRows(), 1);
        comprobar(f.SsprDCCtaCte, {{1,
                                    {{1, "42"},
                                     {2, "015"},
                                     {5, "PROVEEDOR CINCO"},
                                     {6, "DRNDI"},
                                     {9, "Intereses"},
                                     {14, "Cargo por demora"},
                                     {kLado, "H"}}}});
        EXPECT_EQ(monto(f.SsprDCCtaCte.value(1, kMonto)), monto("10"));
        ASSERT_EQ(f.SsprDCContabilidad.maxRows(), 4);
        comprobar(
            f.SsprDCContabilidad,
            {{1, {{1, "075"}, {4, ""}, {7, "GASTOS BANCARIOS"}, {10, ""}, {24, "0"}, {25, "0"}, {26, "0"}}},
             {2, {{1, ""}, {4, tipeada5(12)}, {7, "CUENTA 12"}, {10, ""}, {11, "BA"}}},
             {3, {{10, "B"}, {11, "BADEP"}, {24, "1"}, {25, "999"}, {26, "0"}}},
             {4, {{4, tipeada5(20)}, {10, ""}, {11, "DEP"}, {24, "1"}, {25, "51"}, {26, "812"}}}});
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The stored sundry lines: a voucher no longer kept, an instalment and rates that fall back, the columns
// a stored line never fills, and the description of a reference that names its voucher, of an empty
// reference and of a line without a type.
TEST_P(DCOrdenPago, TheStoredSundryLinesShowAsTheyWereSaved) {
    comprobanteTercero77();
    const auto varios = [&](std::int32_t grupo, const char* clave, const prueba::Columnas& otras) {
        linea(grupo, con({{"IMD_TIPOENTIDAD", std::int16_t{8}},
                          {"IMD_TIPOCONCTACTE", "CT"},
                          {"IMD_CONCEPTOCTACTE", "FACPR"},
                          {"IMD_CLAVEMOVIMIENTO", clave},
                          {"IMD_DIVISMOVIMIENTO", "00002"},
                          {"IMD_REFERENCIA", "Reparación"},
                          {"IMD_AFECTACION", "H"},
                          {"IMD_MONTODRRMONEDA", tesoreriatest::pesos("1.5")},
                          {"IMD_MONTODRR", tesoreriatest::pesos("30")},
                          {"IMD_DEUDALOCAL", tesoreriatest::pesos("20")},
                          {"IMD_BRUTOLOCAL", tesoreriatest::pesos("20")}},
                         otras));
    };
    varios(300001, "000010000000901", {});
    varios(300002, "000010000000077",
           {{"IMD_DIVISMOVIMIENTO", Value()},
            {"IMD_MONTODRRMONEDA", tesoreriatest::pesos("0")},
            {"IMD_MONTODRR", tesoreriatest::pesos("0")},
            {"IMD_DEUDALOCAL", tesoreriatest::pesos("77")}});
    varios(300003, "000010000000077",
           {{"IMD_MONTODRRMONEDA", tesoreriatest::pesos("-2")},
            {"IMD_MONTODRR", tesoreriatest::pesos("-1")},
            {"IMD_REFERENCIA", "CT A 0003-456 Portón"}});
    varios(300004, "000010000000077", {{"IMD_REFERENCIA", ""}});
    varios(300005, "000010000000077", {{"IMD_TIPOCONCTACTE", ""}});
    abrir(4, [&](IEMFRMOrdenesPago& f) {
        const ui::Grid& g = f.SsprVarios_;
        ASSERT_EQ(g.maxRows(), 5);
        comprobar(
            g, {{1,
                 {{2, "1"},
                  {3, "901"},
                  {6, ""},
                  {7, ""},
                  {8, ""},
                  {10, "CT-FACPR-Reparación"},
                  {11, "2"},
                  {12, ""},
                  {15, "0"},
                  {26, "0"},
                  {27, "0"},
                  {28, "0"},
                  {29, "0"}}},
                {2, {{6, "A"}, {7, "3"}, {8, "456"}, {11, "1"}, {12, ""}, {15, "0"}, {26, "1"}, {27, "5"}}},
                {3, {{10, "CT A 0003-456 Portón"}}},
                {4, {{10, "CT-FACPR-A-3-456-"}}},
                {5, {{10, ""}}}});
        const std::pair<int, const char*> tasas[][2] = {
            {{17, "1.5"}, {18, "30"}}, {{17, "1"}, {18, "77"}}, {{17, "1"}, {18, "20"}}};
        for (int fila = 1; fila <= 3; ++fila)
            for (const auto& [columna, esperado] : tasas[fila - 1])
                EXPECT_EQ(monto(g.value(fila, columna)), monto(esperado)) << fila << " " << columna;
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// The notes' cell check in entry mode, as the notes' table of cases (tests/treasury/NotasDC.h). With the
// restrictions unreadable an account with both parts is refused, while one with only its UEN is never
// asked about them.
TEST_P(DCOrdenPago, TheNoteCellChecks) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprDCCtaCte;
        g.setMaxRows(2);
        tesoreriatest::ProbarCeldasNotaDC(host(), g,
                                          [&](int c) { return f.SsprDCCtaCte_ValidarCelda(1, c); });

        admin->execute("ALTER TABLE SEG_USUARIOSRESTRICCIONES RENAME TO SEG_RESTRICCIONES_APARTE");
        for (const auto& [valor, mensaje] : {std::pair{"01", "Cuenta Inexistente"},
                                             std::pair{"011", "Acceso Denegado por Módulo de Seguridad"}}) {
            g.setValue(1, 2, valor);
            avisa(mensaje);
            EXPECT_FALSE(f.SsprDCCtaCte_ValidarCelda(1, 2)) << valor;
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// A check that meets an unexpected error (the accounts' table unreadable) says so and refuses the cell.
TEST_P(DCOrdenPago, AnUnexpectedErrorInACellCheckRefusesTheCell) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        f.SsprDCCtaCte.setValue(1, 2, "011");
        admin->execute("ALTER TABLE MAESTROCUENTAS RENAME TO MAESTROCUENTAS_APARTE");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        avisa("Cuenta Inexistente");
        EXPECT_FALSE(f.SsprDCCtaCte_ValidarCelda(1, 2));
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f.clickControl(f.SCMDSalir);
    });
}

// The refills and lookups of a note (tests/treasury/NotasDC.h), through the grid's refill hook and its
// button event as the form connects them; the amount refreshes the tab's totals.
TEST_P(DCOrdenPago, TheNoteRefillsAndLookups) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprDCCtaCte;
        tesoreriatest::ProbarBusquedasNotaDC(
            host(), s(), g, f.Tabla(sa::DCCtaCte),
            [&](int fila, int columna) { f.Grilla(sa::DCCtaCte).ganchos().recalcularCelda(fila, columna); },
            [&](int columna, int fila) { g.onButtonClicked(columna, fila, 0); });
        g.setValue(1, kMonto, "25");
        f.SsprDCCtaCte_ActualizarCelda(1, kMonto);
        // A debit note lowers what the order pays: its side "D" sums into "Haber".
        EXPECT_EQ(monto(f.FdblDCCtaCteHaber.value()), monto("25"));
        f.clickControl(f.SCMDSalir);
    });
}

// The ledger lines' refresh: a concept chosen on an account's row takes the account, its name and its
// bank movement away and locks the account cells, and a side the document fixes is written and locked;
// emptying the concept unlocks them again, unless the document takes no free accounts; a concept without
// a fixed side unlocks the side; a concept or account left as it was entered changes nothing and leaves
// the totals, while the side and the amount always refresh them; a blanked account takes its bank
// movement with it.
TEST_P(DCOrdenPago, TheLedgerLineRefresh) {
    abrir(1, [&](IEMFRMOrdenesPago& f) {
        nueva(f);
        ui::Grid& g = f.SsprDCContabilidad;
        forms::DefinicionTabla& t = f.Tabla(sa::DCContabilidad);
        const auto bloqueadas = [&](std::initializer_list<int> columnas) {
            std::vector<bool> r;
            for (int c : columnas) r.push_back(g.locked(1, c));
            return r;
        };
        prueba::filasContables(g, {{"", tipeada5(12), "D", "40", ""}});
        g.setValue(1, col::Referencia, "CUENTA 12");
        g.setValue(1, col::Bancaria, "B");
        for (int c = col::BanCodComp; c <= col::BanFechaVen; ++c) g.setValue(1, c, "x");
        g.setValue(1, col::Concepto, "075");
        g.setValue(1, col::AfPermitida, "H");
        t.Columna(col::Concepto).ValorGuardado = "";
        f.Grilla(sa::DCContabilidad).ganchos().recalcularCelda(1, col::Concepto);
        EXPECT_EQ(g.value(1, col::Cuenta), "");
        EXPECT_EQ(g.value(1, col::Referencia), "GASTOS BANCARIOS");
        for (int c = col::Bancaria; c <= col::BanFechaVen; ++c) EXPECT_EQ(g.value(1, c), "") << c;
        EXPECT_EQ(g.value(1, col::DH), "H");
        EXPECT_EQ(bloqueadas({col::Cuenta, col::BotonCuenta, col::DH}),
                  (std::vector<bool>{true, true, true}));
        EXPECT_EQ(monto(f.FdblDCContabilidadHaber.value()), monto("40"));

        // Unchanged: the totals stay as they are until the side or the amount is left.
        f.FdblDCContabilidadHaber.setValue("999");
        t.Columna(col::Concepto).ValorGuardado = "075";
        f.SsprDCContabilidad_ActualizarCelda(1, col::Concepto);
        EXPECT_EQ(monto(f.FdblDCContabilidadHaber.value()), monto("999"));
        for (int c : {col::DH, col::Monto}) {
            f.FdblDCContabilidadHaber.setValue("999");
            f.SsprDCContabilidad_ActualizarCelda(1, c);
            EXPECT_EQ(monto(f.FdblDCContabilidadHaber.value()), monto("40")) << c;
        }

        g.setValue(1, col::Concepto, "");
        f.SsprDCContabilidad_ActualizarCelda(1, col::Concepto);
        EXPECT_EQ(g.value(1, col::Referencia), "");
        EXPECT_EQ(g.value(1, col::AfPermitida), "");
        EXPECT_EQ(bloqueadas({col::Cuenta, col::BotonCuenta, col::DH}),
                  (std::vector<bool>{false, false, false}));

        g.setValue(1, col::Concepto, "075");
        t.Columna(col::Concepto).ValorGuardado = "";
        f.SsprDCContabilidad_ActualizarCelda(1, col::Concepto);
        EXPECT_EQ(bloqueadas({col::Cuenta, col::DH}), (std::vector<bool>{true, false}));
        nueva(f, "CTD_CTB_TE_CUENTAS = 0");
        g.setValue(1, col::Concepto, "");
        t.Columna(col::Concepto).ValorGuardado = "075";
        f.SsprDCContabilidad_ActualizarCelda(1, col::Concepto);
        EXPECT_EQ(bloqueadas({col::Cuenta, col::BotonCuenta, col::DH}),
                  (std::vector<bool>{true, true, false}));

        // An account: its name, its bank mark kept; blanked, its bank movement goes.
        nueva(f, "CTD_CTB_TE_CUENTAS = 1");
        g.setValue(1, col::Cuenta, tipeada5(20));
        g.setValue(1, col::Bancaria, "B");
        t.Columna(col::Cuenta).ValorGuardado = "";
        f.SsprDCContabilidad_ActualizarCelda(1, col::Cuenta);
        EXPECT_EQ(g.value(1, col::Referencia), "CUENTA 20");
        EXPECT_EQ(g.value(1, col::Bancaria), "B");
        g.setValue(1, col::BanDetalleComp, "x");
        g.setValue(1, col::Cuenta, "");
        t.Columna(col::Cuenta).ValorGuardado = tipeada5(20);
        f.SsprDCContabilidad_ActualizarCelda(1, col::Cuenta);
        for (int c : {col::Referencia, col::Bancaria, col::BanDetalleComp}) EXPECT_EQ(g.value(1, c), "") << c;
        EXPECT_TRUE(host().messages().empty());
        f.clickControl(f.SCMDSalir);
    });
}

}  // namespace
