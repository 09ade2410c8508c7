// The chart-of-accounts lookup: the imputable accounts listed only when the grid is entered, the
// code filter typed in the chart's mask (a whole code, the beginning of one, an unknown or a
// non-imputable one), the name filter with its order, the cash-desk accounts, paging over a long
// chart, and the account check of the business library that opens it by name.
#include "business/LectoresComprobante.h"
#include "lookups/Apertura.h"
#include "lookups/MFRMAyuPlanCuentas.h"
#include "tests/lookups/Ayudas.h"

#include <cstdio>

namespace {

using lookups::MFRMAyuPlanCuentas;

// The internal code of an account of the layout 1-2-2 ("1.01.02").
std::string interna(int n1, int n2, int n3) {
    char c[40];
    std::snprintf(c, sizeof c, "%05d%05d%05d%020d", n1, n2, n3, 0);
    return c;
}

class PlanCuentas : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        if (IsSkipped()) return;
        layout("#.##.##");
        const std::tuple<int, int, int, const char*, int, int> cuentas[] = {
            {1, 0, 0, "ACTIVO", 0, 0},       {1, 1, 0, "CAJA Y BANCOS", 0, 0},
            {1, 1, 1, "Caja Central", 1, 1}, {1, 1, 2, "Banco Nación", 1, 1},
            {1, 1, 10, "Caja Chica", 1, 1},  {1, 2, 1, "Deudores por Ventas", 1, 0},
            {2, 1, 1, "Proveedores", 1, 0},  {2, 1, 2, "O'Higgins 50% S.A.", 1, 1},
        };
        for (auto [a, b, c, nombre, contab, caja] : cuentas) cuenta(interna(a, b, c), nombre, contab, caja);
    }
    // The chart's layout (3 levels of 1, 2 and 2 digits) and its mask, loaded in the session.
    void layout(const char* mascara) {
        admin->execute(
            "UPDATE IEPARAMETROS SET PAR_CTB_NIVELCODCTA = 3, PAR_CTB_DIGITOSNIVEL1 = 1, "
            "PAR_CTB_DIGITOSNIVEL2 = 2, PAR_CTB_DIGITOSNIVEL3 = 2, PAR_CTB_MASCARA = ?",
            {db::Value(mascara)});
        treasury::IECargarParametros(s());
    }
    void cuenta(const std::string& codigo, const std::string& nombre, int contab, int caja) {
        prueba::fila(*admin, "IECTBPLANCUENTAS",
                     {{"CTA_CODIGOCUENTA", db::Value(codigo)},
                      {"CTA_DENOMINACION", db::Value(nombre)},
                      {"CTA_IMPUTCONTAB", db::Value(std::int16_t(contab))},
                      {"CTA_IMPUTCAJA", db::Value(std::int16_t(caja))}});
    }
    // The code column, as shown.
    static std::vector<std::string> codigos(const ui::Grid& g) { return columna(g, 1, 1, g.maxRows()); }
    // Types a code in the mask field and enters the grid, as the user does with Tab.
    static void filtrarCodigo(MFRMAyuPlanCuentas& d, const std::string& digitos) {
        d.requestFocus(d.FmskCodigoCuentaAux);
        d.FmskCodigoCuentaAux.setText(digitos);
        d.requestFocus(d.grilla);
    }
    static void filtrarNombre(MFRMAyuPlanCuentas& d, const std::string& texto) {
        d.requestFocus(d.FtxtDenominacion);
        d.FtxtDenominacion.setText(texto);
        d.requestFocus(d.grilla);
    }
};

TEST_P(PlanCuentas, TheListWaitsForTheGridThenShowsTheImputableAccountsAndEnterChoosesOne) {
    {
        // Closed before the grid was ever entered: no list, nothing chosen.
        MFRMAyuPlanCuentas d(s());
        abrir(d);
        EXPECT_EQ(d.activeControl(), &d.FtxtDenominacion);
        EXPECT_EQ(d.FmskCodigoCuentaAux.mask().pattern(), "#.##.##");
        EXPECT_EQ(d.grilla.maxRows(), 0);
        EXPECT_FALSE(d.SCMDSeleccionar.enabled());
        d.clickControl(d.SCMDCerrar);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.selfila, -1);
        EXPECT_FALSE(d.GR_Det_PlanCuentas);
    }
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    d.requestFocus(d.grilla);
    EXPECT_EQ(codigos(d.grilla),
              (std::vector<std::string>{"1.01.01", "1.01.02", "1.01.10", "1.02.01", "2.01.01", "2.01.02"}));
    EXPECT_EQ(d.grilla.text(2, 2), "Banco Nación");
    esperarCursor(d, 1);
    EXPECT_TRUE(d.SCMDSeleccionar.enabled());

    d.grilla.userClickCell(2, 1);
    d.pressKey(ui::keys::Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.selfila, 2);
    ASSERT_TRUE(d.GR_Det_PlanCuentas);
    EXPECT_EQ(d.GR_Det_PlanCuentas->Campo("CTA_CODIGOCUENTA").toText(), interna(1, 1, 2));
    EXPECT_EQ(d.GR_Det_PlanCuentas->Campo("CTA_DENOMINACION").toText(), "Banco Nación");
}

TEST_P(PlanCuentas, SalirLeavesNothingChosenWithTheListOpen) {
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    d.requestFocus(d.grilla);
    d.clickControl(d.SCMDCerrar);
    EXPECT_EQ(d.selfila, -1);
    EXPECT_TRUE(d.GR_Det_PlanCuentas);
}

// A partial code lists the accounts whose typed code begins with it; a whole one, that account.
TEST_P(PlanCuentas, TheCodeFilterListsTheAccountsWhoseCodeBeginsWithTheDigits) {
    struct Caso {
        const char* digitos;
        std::vector<std::string> codigos;
        const char* nombre;  // shown beside the field
    };
    const Caso casos[] = {
        {"1", {"1.01.01", "1.01.02", "1.01.10", "1.02.01"}, ""},
        {"101", {"1.01.01", "1.01.02", "1.01.10"}, ""},
        {"1011", {"1.01.10"}, ""},
        {"2", {"2.01.01", "2.01.02"}, ""},
        {"3", {}, ""},
        {"10102", {"1.01.02"}, "Banco Nación"},
        {"", {"1.01.01", "1.01.02", "1.01.10", "1.02.01", "2.01.01", "2.01.02"}, ""},
    };
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    for (const Caso& c : casos) {
        filtrarCodigo(d, c.digitos);
        EXPECT_EQ(codigos(d.grilla), c.codigos) << c.digitos;
        EXPECT_EQ(d.FtxtDenominacionCuentaCtble.text(), c.nombre) << c.digitos;
        if (c.codigos.empty()) {
            // Nothing to choose: the way out.
            EXPECT_FALSE(d.SCMDSeleccionar.enabled());
            EXPECT_EQ(d.activeControl(), &d.SCMDCerrar);
        }
    }
}

// The caller's typed code opens the list on it: the code field filled, the grid listing its range.
TEST_P(PlanCuentas, TheCallersCodeOpensTheListOnIt) {
    struct Caso {
        const char* codigo;
        const char* digitos;  // in the code field
        std::vector<std::string> codigos;
    };
    const Caso casos[] = {
        {"101", "101", {"1.01.01", "1.01.02", "1.01.10"}},
        {"1.01.02", "10102", {"1.01.02"}},
        {"2", "2", {"2.01.01", "2.01.02"}},
    };
    for (const Caso& c : casos) {
        MFRMAyuPlanCuentas d(s());
        d.AsignarPropiedad("CodigoCuenta", db::Value(std::string(c.codigo)));
        abrir(d);
        std::string digitos = d.FmskCodigoCuentaAux.unFmtText();
        while (!digitos.empty() && digitos.back() == ' ') digitos.pop_back();
        EXPECT_EQ(digitos, c.digitos) << c.codigo;
        d.requestFocus(d.grilla);
        EXPECT_EQ(codigos(d.grilla), c.codigos) << c.codigo;
    }
}

TEST_P(PlanCuentas, AWholeCodeNotInTheChartIsRefusedAndTheListWaitsUntilItIsMended) {
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    d.requestFocus(d.grilla);
    ASSERT_EQ(d.grilla.maxRows(), 6);

    host_.expectMessage(ui::MsgIcon::Exclamation, "Cuenta Inexistente", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    filtrarCodigo(d, "10199");
    EXPECT_EQ(d.activeControl(), &d.FmskCodigoCuentaAux);
    EXPECT_EQ(d.grilla.maxRows(), 6) << "the list is not read with a wrong code";
    EXPECT_EQ(d.FtxtDenominacionCuentaCtble.text(), "");

    // Mended, the next entry lists with it.
    filtrarCodigo(d, "201");
    EXPECT_EQ(codigos(d.grilla), (std::vector<std::string>{"2.01.01", "2.01.02"}));

    // Salir skips the check of a wrong code.
    d.requestFocus(d.FmskCodigoCuentaAux);
    d.FmskCodigoCuentaAux.setText("29999");
    d.clickControl(d.SCMDCerrar);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.selfila, -1);
}

TEST_P(PlanCuentas, AWholeNonImputableCodeShowsItsNameAndAnEmptyList) {
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    filtrarCodigo(d, "10100");
    EXPECT_EQ(d.FtxtDenominacionCuentaCtble.text(), "CAJA Y BANCOS");
    EXPECT_EQ(d.grilla.maxRows(), 0);
    EXPECT_FALSE(d.SCMDSeleccionar.enabled());
    EXPECT_EQ(d.activeControl(), &d.SCMDCerrar);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.selfila, -1);
}

// The name filter: quotes and wildcards are bound values; it combines with the code; a name
// orders by name then code, an empty name by code again.
TEST_P(PlanCuentas, TheNameFilterBindsItsTextCombinesWithTheCodeAndSetsTheOrder) {
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    filtrarNombre(d, "o'higgins");
    EXPECT_EQ(codigos(d.grilla), (std::vector<std::string>{"2.01.02"}));
    filtrarNombre(d, "50%");
    EXPECT_EQ(codigos(d.grilla), (std::vector<std::string>{"2.01.02"}));
    filtrarNombre(d, "caja");
    EXPECT_EQ(columna(d.grilla, 2, 1, d.grilla.maxRows()),
              (std::vector<std::string>{"Caja Central", "Caja Chica"}));
    filtrarNombre(d, "a");
    EXPECT_EQ(columna(d.grilla, 2, 1, 3),
              (std::vector<std::string>{"Banco Nación", "Caja Central", "Caja Chica"}))
        << "a name orders the list by name";
    filtrarCodigo(d, "1");
    EXPECT_EQ(codigos(d.grilla), (std::vector<std::string>{"1.01.02", "1.01.01", "1.01.10", "1.02.01"}));
    filtrarNombre(d, "");
    EXPECT_EQ(codigos(d.grilla), (std::vector<std::string>{"1.01.01", "1.01.02", "1.01.10", "1.02.01"}))
        << "without a name, by code again";
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(PlanCuentas, ForACashDeskOnlyTheAccountsItMayImpute) {
    MFRMAyuPlanCuentas d(s());
    d.ImputCaja = true;
    abrir(d);
    d.requestFocus(d.grilla);
    EXPECT_EQ(codigos(d.grilla), (std::vector<std::string>{"1.01.01", "1.01.02", "1.01.10", "2.01.02"}));
}

TEST_P(PlanCuentas, MoreDigitsThanTheLevelsHavePutNoConditionOnTheCode) {
    layout("#.##.##.#");
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    filtrarCodigo(d, "101011");
    EXPECT_EQ(d.grilla.maxRows(), 6);
    EXPECT_TRUE(host_.messages().empty());
}

// A long chart: the page and one row written, scrolls write what they uncover, a jump one page, and
// the grid entered again shows the same page, or the last row of a list that shrank.
TEST_P(PlanCuentas, PagingOverALongChartWritesWhatIsSeen) {
    admin->execute("DELETE FROM IECTBPLANCUENTAS");
    auto w = admin->bulkWriter("IECTBPLANCUENTAS",
                               {"CTA_CODIGOCUENTA", "CTA_DENOMINACION", "CTA_IMPUTCONTAB", "CTA_IMPUTCAJA"});
    char nombre[32];
    for (int i = 1; i <= 600; ++i) {
        std::snprintf(nombre, sizeof nombre, "CUENTA %04d", i);
        w->addRow({interna(1 + i / 100, i % 100, 1), nombre, "1", "1"});
    }
    w->finish();
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    d.requestFocus(d.grilla);
    ASSERT_EQ(d.grilla.maxRows(), 600);
    EXPECT_EQ(d.grilla.visibleRows(), 14);
    EXPECT_EQ(filasEscritas(d.grilla), 15);

    vaciar(d.grilla);
    d.grilla.userScroll(4, 1);
    EXPECT_EQ(filasEscritas(d.grilla), 3) << "a scroll of 3 rows writes the 3 it uncovers";
    vaciar(d.grilla);
    d.grilla.userScroll(18, 1);
    EXPECT_EQ(filasEscritas(d.grilla), 14) << "a jump of 14 writes one page";
    vaciar(d.grilla);
    d.grilla.userScroll(300, 1);
    EXPECT_EQ(filasEscritas(d.grilla), 14);
    d.grilla.userClickCell(305, 1);
    esperarCursor(d, 305);
    const std::string codigo = d.grilla.text(305, 1);

    // Back from the button, the same page and row.
    d.requestFocus(d.SCMDSeleccionar);
    d.requestFocus(d.grilla);
    EXPECT_EQ(d.grilla.topRow(), 300);
    esperarCursor(d, 305);
    EXPECT_EQ(d.grilla.text(305, 1), codigo);

    // Accounts removed meanwhile, the list shorter than the position: its last row.
    admin->execute("DELETE FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA > ?", {db::Value(interna(2, 0, 1))});
    d.requestFocus(d.SCMDSeleccionar);
    d.requestFocus(d.grilla);
    ASSERT_EQ(d.grilla.maxRows(), 100);
    esperarCursor(d, 100);
    EXPECT_EQ(d.grilla.text(100, 1), "2.00.01");
}

// The pointer over a sortable header says how to sort; over the background frame the hint goes.
TEST_P(PlanCuentas, ThePointerOffTheGridClearsTheHeadersHint) {
    ui::Form fondo(host_, "MFRMFondo");
    auto& sb = fondo.add<ui::StatusBar>("sb");
    sb.setPanelCount(3);
    MFRMAyuPlanCuentas d(s());
    abrir(d);
    d.requestFocus(d.grilla);
    d.grilla.userMouseMove(d.grilla.colWidth(1) + 100, 10);
    EXPECT_EQ(sb.panelText(3), "Pulse Doble Click para Ordenar");
    d.SFRMFondo.userMouseMove(10, 10);
    EXPECT_EQ(sb.panelText(3), "");
}

// The account check of the business library opens the lookup for a code it cannot find, on the
// accounts a cash desk may impute, and checks the account chosen there.
TEST_P(PlanCuentas, TheAccountCheckOpensTheLookupAndChecksTheChosenAccount) {
    const business::FormatoCuenta formato = business::FormatoCuenta::desdeParametros(*s().GLO_ParametrosIE);
    std::vector<std::string> listadas;
    int elegir = 0;
    host_.onModal("MFRMAyuPlanCuentas", [&](ui::Form& f) {
        auto& d = static_cast<MFRMAyuPlanCuentas&>(f);
        d.requestFocus(d.grilla);
        listadas = codigos(d.grilla);
        if (elegir == 0) {
            d.clickControl(d.SCMDCerrar);
            return;
        }
        d.grilla.userClickCell(elegir, 1);
        d.pressKey(ui::keys::Return);
    });
    auto clasificar = [](const std::string& c) {
        return c == interna(1, 1, 1) ? std::string("J") : std::string();
    };

    // Nothing chosen: refused.
    std::string tipeada = "1.09.09";
    db::RecordSet rs;
    EXPECT_FALSE(business::ValidarCuentaContable(s(), formato, clasificar, tipeada, "A", rs));
    EXPECT_EQ(listadas, (std::vector<std::string>{"1.01.01", "1.01.02", "1.01.10", "2.01.02"}));

    // The bank account chosen comes back and passes.
    elegir = 2;
    tipeada = "1.09.09";
    ASSERT_TRUE(business::ValidarCuentaContable(s(), formato, clasificar, tipeada, "A", rs));
    EXPECT_EQ(rs["CTA_CODIGOCUENTA"].toText(), interna(1, 1, 2));
    EXPECT_EQ(s().GLO_NombreElegido, interna(1, 1, 2));

    // A cash account chosen is refused as the check says.
    elegir = 1;
    tipeada = "1.09.09";
    host_.expectMessage("La Cuenta ingresada es una Cuenta Caja", ui::MsgResult::OK);
    EXPECT_FALSE(business::ValidarCuentaContable(s(), formato, clasificar, tipeada, "A", rs));
}

ORV_ON_BOTH_ENGINES(PlanCuentas);

}  // namespace
