// The debt ageing headless on both engines: the period limits and the column each due date falls
// in, the filters that keep an account off the list, the order of the credit balances, the totals,
// the clipboard and the print, the statement it opens, and two stations ageing at once.
#include "accounts/ageing/LectorAnticuacion.h"
#include "accounts/ageing/MFRMAnticuacion.h"
#include "tests/accounts/analyses/Analisis.h"
#include "tests/support/Aperturas.h"

#include <functional>
#include <map>
#include <tuple>

namespace {

using accounts::MFRMAnticuacion;
using db::Value;

enum {
    ColCuenta = 1,
    ColLimite,
    Col90,
    Col60,
    Col30,
    ColVencido,
    ColDiferido,
    ColTotal,
    ColVendedor,
    ColUen,
    ColCodigo
};

class Anticuacion : public analisistest::Analisis {
  protected:
    void TearDown() override {
        form_.reset();
        Analisis::TearDown();
    }
    // The form as the menu shows it, without a modal loop so that the test drives it.
    MFRMAnticuacion& abrir() {
        form_ = std::make_unique<MFRMAnticuacion>(s());
        form_->PrimeraActivacion = true;
        form_->show();
        return *form_;
    }
    // Into the grid, as the user tabs or clicks into it: the query runs.
    static void consultar(MFRMAnticuacion& f) {
        f.requestFocus(f.FPLICuentahasta);
        f.requestFocus(f.FSPRCuentas);
    }
    std::unique_ptr<MFRMAnticuacion> form_;
};
ORV_ON_BOTH_ENGINES(Anticuacion);

// Reference 31/03 of a non-leap year by months: the limits are 28/02 and 31/01, and each debt lands
// in the column of its due date; the overdue total and the whole balance add them up.
TEST_P(Anticuacion, EachDueDateFallsInTheColumnOfItsPeriod) {
    s().GLO_FechaResto = dia(31, 3, 2023);
    struct Caso {
        std::int32_t cuenta;
        db::DateTime vence;
        int columna;
    };
    const Caso casos[] = {{10, dia(28, 2, 2023), Col30},
                          {20, dia(27, 2, 2023), Col60},
                          {30, dia(30, 1, 2023), Col90},
                          {40, dia(31, 1, 2023), Col60},
                          {50, dia(31, 3, 2023), ColDiferido}};
    for (const Caso& c : casos) {
        cuenta(1, c.cuenta, "Cuenta " + std::to_string(c.cuenta));
        cuota(1, c.cuenta, c.vence, "D", "100");
    }
    MFRMAnticuacion& f = abrir();
    EXPECT_EQ(f.MLBLFechas.caption(), "Fechas :");
    EXPECT_EQ(f.MCBXIntervalo.text(), "Mes");
    for (const ui::DecimalBox* t : {&f.FPDSTotallimitecredito, &f.FPDSTotal02, &f.FPDSTotal01, &f.FPDSTotal00,
                                    &f.FPDSTotalvencido, &f.FPDSTotaldiferido, &f.FPDSTotal}) {
        EXPECT_EQ(t->text(), "0.00") << "the totals show 0.00 before the first query";
        EXPECT_TRUE(t->readOnly());
        EXPECT_FALSE(t->tabStop());
    }
    EXPECT_EQ(f.FPDTFecha00.text(), "31/03/2023");
    EXPECT_EQ(f.FPDTFecha01.text(), "28/02/2023");
    EXPECT_EQ(f.FPDTFecha02.text(), "31/01/2023");
    consultar(f);
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(g.maxRows(), 5);
    EXPECT_TRUE(g.reDraw()) << "the grid paints again once filled";
    for (const Caso& c : casos) {
        const int fila = filaDe(g, ColCodigo, c.cuenta);
        ASSERT_GT(fila, 0) << c.cuenta;
        for (int col = Col90; col <= ColDiferido; ++col) {
            const bool enEsta = col == c.columna || (col == ColVencido && c.columna != ColDiferido);
            EXPECT_EQ(g.text(fila, col), enEsta ? "100.00" : "0.00")
                << "account " << c.cuenta << " column " << col;
        }
        EXPECT_EQ(g.text(fila, ColTotal), "100.00");
    }
    EXPECT_EQ(g.text(1, ColCuenta), "01-000010-Cuenta 10");
    EXPECT_EQ(f.FPDSTotalvencido.text(), "400.00");
    EXPECT_EQ(f.FPDSTotaldiferido.text(), "100.00");
    EXPECT_TRUE(f.SCMDImprimir.enabled());
}

// "Cuatrimestre" goes back four and eight months from the reference date itself (a leap year's
// February ends on the 29th); equal dates refuse the run.
// Accounts 1004 to 1001 are refused before the query, naming the range: the grid stays empty.
TEST_P(Anticuacion, AnInvertedAccountRangeIsRefusedBeforeTheQuery) {
    cuenta(1, 1002, "Agro Norte");
    cuota(1, 1002, dia(1, 3, 2023), "D", "100");
    MFRMAnticuacion& f = abrir();
    f.FPLICuentadesde.setText("1004");
    f.FPLICuentahasta.setText("1001");
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Verifique el rango de cuentas\r\nCuentas: el hasta es menor que el desde.",
                        ui::MsgResult::OK, "Atención");
    consultar(f);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(f.activeControl(), &f.FPLICuentadesde);
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);
    // A range of one account is in order.
    f.FPLICuentadesde.setText("1002");
    f.FPLICuentahasta.setText("1002");
    consultar(f);
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 1);
}

TEST_P(Anticuacion, LimitsOfOtherIntervalsAndDatesOutOfOrder) {
    for (auto [anio, febrero] : {std::pair{2023, "28/02/2023"}, std::pair{2024, "29/02/2024"}}) {
        s().GLO_FechaResto = dia(30, 6, anio);
        MFRMAnticuacion& f = abrir();
        f.requestFocus(f.MCBXIntervalo);
        f.MCBXIntervalo.setListIndex(3);
        EXPECT_EQ(f.MCBXIntervalo.text(), "Cuatrimestre");
        f.requestFocus(f.FPDTFecha01);
        EXPECT_EQ(f.FPDTFecha01.text(), febrero);
        EXPECT_EQ(f.FPDTFecha02.text(), "30/10/" + std::to_string(anio - 1));
        f.unload();
    }
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 6, 2024), "D", "100");
    // Equal dates, either pair, or an empty one refuse the run.
    for (int caso : {0, 1, 2}) {
        SCOPED_TRACE(caso);
        MFRMAnticuacion& f = abrir();
        if (caso == 0) f.FPDTFecha01.setText(f.FPDTFecha00.text());
        if (caso == 1) f.FPDTFecha02.setText(f.FPDTFecha01.text());
        if (caso == 2) f.FPDTFecha01.setText("");
        host_.expectMessage(ui::MsgIcon::Exclamation, "Las fechas deben ser descendientes", ui::MsgResult::OK,
                            "Atención");
        consultar(f);
        EXPECT_EQ(f.FSPRCuentas.maxRows(), 0);
        EXPECT_EQ(f.activeControl(), &f.FPDTFecha00);
    }

    // A typed middle limit puts the oldest one period before it; the button puts the process date
    // back as the newest and both limits from it.
    s().GLO_FechaResto = dia(30, 6, 2024);
    MFRMAnticuacion& f = abrir();
    f.requestFocus(f.FPDTFecha01);
    f.FPDTFecha01.setText("15/05/2024");
    f.requestFocus(f.FPDTFecha02);
    EXPECT_EQ(f.FPDTFecha02.text(), "15/04/2024");
    f.FPDTFecha00.setText("10/01/2024");
    f.clickControl(f.SCMDActualizarafechaproceso);
    EXPECT_EQ(f.FPDTFecha00.text(), "30/06/2024");
    EXPECT_EQ(f.FPDTFecha01.text(), "30/05/2024");
    EXPECT_EQ(f.FPDTFecha02.text(), "30/04/2024");
}

// An account whose balances all round to 0.00 is never listed; "Negativo" keeps the credit balances
// and the overdue sort runs them from the most negative.
TEST_P(Anticuacion, ZeroBalancesNeverListedAndCreditsSortFromTheMostNegative) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    cuenta(1, 10, "Casi Cero");
    cuota(1, 10, dia(1, 1, 2024), "D", "100.004");
    cuota(1, 10, dia(1, 1, 2024), "H", "100");
    cuenta(1, 20, "Debe");
    cuota(1, 20, dia(1, 1, 2024), "D", "500");
    for (auto [codigo, importe] : {std::pair{30, "50"}, std::pair{40, "300"}, std::pair{50, "120.5"}}) {
        cuenta(1, codigo, "Haber " + std::to_string(codigo));
        cuota(1, codigo, dia(10, 2, 2024), "H", importe);
    }
    MFRMAnticuacion& f = abrir();
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo), (std::vector<std::string>{"20", "30", "40", "50"}));

    f.MCBXSignos.setListIndex(2);
    f.FSPRCuentas.userDblClickCell(0, ColVencido);
    EXPECT_EQ(f.Orden(), "V");
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo), (std::vector<std::string>{"40", "50", "30"}));
    EXPECT_EQ(f.FSPRCuentas.text(1, ColVencido), "-300.00");

    f.FSPRCuentas.setActiveCell(3, ColVencido);
    f.MCBXSignos.setListIndex(1);
    f.MCHKNomostrarconsaldocero.setValue(true);
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo), (std::vector<std::string>{"20"}));
    EXPECT_EQ(f.FSPRCuentas.activeRow(), 1) << "a list of one account starts on its first cell";
    EXPECT_EQ(f.FSPRCuentas.activeCol(), 1);
}

// An account is listed when any one column shows a cent, even when every other column rounds to
// 0.00: sub-cent amounts of four decimals that cancel out everywhere but in that column.
TEST_P(Anticuacion, AnAccountShowingACentInAnyOneColumnIsListed) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    const db::DateTime p90 = dia(15, 1, 2024), p60 = dia(10, 2, 2024), p30 = dia(10, 3, 2024),
                       diferido = dia(10, 4, 2024);
    const struct {
        std::int32_t cuenta;
        std::vector<std::tuple<db::DateTime, const char*, const char*>> cuotas;
    } casos[] = {
        {101, {{p90, "D", "0.006"}, {p60, "H", "0.002"}, {p30, "H", "0.002"}}},  // 60+ alone
        {102, {{p60, "D", "0.006"}, {p90, "H", "0.002"}, {p30, "H", "0.002"}}},  // 60 alone
        {103, {{p30, "D", "0.006"}, {p90, "H", "0.002"}, {p60, "H", "0.002"}}},  // 30 alone
        {104, {{p90, "D", "0.002"}, {p60, "D", "0.002"}, {p30, "D", "0.002"}, {diferido, "H", "0.002"}}},
        {105, {{diferido, "D", "0.006"}, {p90, "H", "0.002"}}},  // the deferred alone
        {106, {{p90, "D", "0.004"}, {diferido, "D", "0.004"}}},  // the total alone
    };
    for (const auto& c : casos) {
        cuenta(1, c.cuenta, "Centavo " + std::to_string(c.cuenta));
        for (const auto& [vence, afectacion, importe] : c.cuotas)
            cuota(1, c.cuenta, vence, afectacion, importe);
    }
    MFRMAnticuacion& f = abrir();
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo),
              (std::vector<std::string>{"101", "102", "103", "104", "105", "106"}));
}

// Each heading sorts by its column: the account's toggles code and name, the overdue, deferred and
// total balances sort from the largest; amounts chosen so that every order is another.
TEST_P(Anticuacion, EachHeadingSortsByItsColumn) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    for (auto [codigo, nombre, vencido, diferido] :
         {std::tuple{10, "Medio", "200", "10"}, std::tuple{20, "Zeta", "50", "300"},
          std::tuple{30, "Alfa", "100", "20"}}) {
        cuenta(1, codigo, nombre);
        cuota(1, codigo, dia(1, 2, 2024), "D", vencido);
        cuota(1, codigo, dia(1, 5, 2024), "D", diferido);
    }
    MFRMAnticuacion& f = abrir();
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo), (std::vector<std::string>{"10", "20", "30"}));
    const struct {
        int encabezado;
        const char* orden;
        std::vector<std::string> cuentas;
    } casos[] = {{ColCuenta, "A", {"30", "10", "20"}},  {ColCuenta, "C", {"10", "20", "30"}},
                 {ColVencido, "V", {"10", "30", "20"}}, {ColDiferido, "F", {"20", "30", "10"}},
                 {ColTotal, "T", {"20", "10", "30"}},   {ColCuenta, "C", {"10", "20", "30"}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.orden);
        f.FSPRCuentas.userDblClickCell(0, c.encabezado);
        EXPECT_EQ(f.Orden(), c.orden);
        EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo), c.cuentas);
    }
}

// The filters that narrow the accounts: the UEN, the range, the seller, the ticked groupings and the
// classifier; a user not cleared for secure accounts has no "Todos..." and sees only the first one.
TEST_P(Anticuacion, FiltersNarrowTheAccounts) {
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (-1, 'Cuenta Segura'), "
        "(1, 'Productores'), (2, 'Acopios')");
    admin->execute(
        "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_NOMBRE, VEN_RAZONSOCIAL) "
        "VALUES "
        "(5, 12, 'Gómez, Ricardo', 'Gómez, Ricardo')");
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos'), (2, 'Hacienda')");
    cuenta(1, 10, "Uno", 5, 12, 1);
    cuenta(1, 20, "Dos", 0, 0, 1);
    cuenta(1, 30, "Tres", 0, 0, 2);
    cuenta(7, 40, "Cuatro", 5, 12, 1);
    for (std::int32_t c : {10, 20, 30}) cuota(1, c, dia(1, 1, 2024), "D", "10");
    cuota(7, 40, dia(1, 1, 2024), "D", "10");
    for (auto [codigo, agrupacion] : {std::pair{10, 1}, std::pair{10, 2}, std::pair{20, 2}, std::pair{30, 1}})
        prueba::fila(*admin, "AGRUPACIONESCUENTA",
                     {{"ACU_CODIGOUEN", Value(std::int16_t{1})},
                      {"ACU_CODIGOMAE", Value(std::int32_t{codigo})},
                      {"ACU_CODIGOAGP", Value(std::int32_t{agrupacion})}});

    MFRMAnticuacion& f = abrir();
    ASSERT_EQ(f.MCBXClasificador.list(0), "Productores") << "a restricted user has no \"Todos...\"";
    consultar(f);
    EXPECT_EQ(columna(f.FSPRCuentas, ColCodigo), (std::vector<std::string>{"10", "20", "40"}));
    EXPECT_EQ(f.FSPRCuentas.text(1, ColVendedor), "05-000012 Gómez, Ricardo");

    struct Caso {
        const char* que;
        std::function<void(MFRMAnticuacion&)> poner;
        std::vector<std::string> cuentas;
    };
    const Caso casos[] = {
        {"UEN 7", [](MFRMAnticuacion& a) { a.FPLIUen.setText("7"); }, {"40"}},
        {"range 15-40", [](MFRMAnticuacion& a) { a.FPLICuentadesde.setText("15"); }, {"20", "40"}},
        {"seller", [](MFRMAnticuacion& a) { a.MCBXResponsableDeCuenta.setListIndex(2); }, {"10", "40"}},
        {"no seller", [](MFRMAnticuacion& a) { a.MCBXResponsableDeCuenta.setListIndex(1); }, {"20"}},
        {"grouping 2, once per account",
         [](MFRMAnticuacion& a) { a.MLSTAgrupaciones.setSelected(2, true); },
         {"10", "20"}},
        {"classifier 2", [](MFRMAnticuacion& a) { a.MCBXClasificador.setListIndex(1); }, {"30"}},
        {"grouping 1 and classifier 2",
         [](MFRMAnticuacion& a) {
             a.MLSTAgrupaciones.setSelected(1, true);
             a.MCBXClasificador.setListIndex(1);
         },
         {"30"}},
    };
    for (const Caso& c : casos) {
        MFRMAnticuacion& a = abrir();
        c.poner(a);
        consultar(a);
        EXPECT_EQ(columna(a.FSPRCuentas, ColCodigo), c.cuentas) << c.que;
    }
    // Ticking a grouping unticks "Todos..."; ticking "Todos..." unticks the groupings.
    MFRMAnticuacion& a = abrir();
    a.MLSTAgrupaciones.setSelected(1, true);
    EXPECT_FALSE(a.MLSTAgrupaciones.selected(0));
    a.MLSTAgrupaciones.setSelected(0, true);
    EXPECT_FALSE(a.MLSTAgrupaciones.selected(1));
}

// Totals above ten million keep their cents; an overdue debt above the credit limit paints the
// account red; the clipboard gets the heading and the listed rows; the print carries the company
// heading and a totals row, and leaves the grid empty.
TEST_P(Anticuacion, TotalsClipboardAndPrint) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    cuenta(1, 10, "Grande");
    cuenta(1, 20, "Chica");
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_LIMITECREDITO = 1000 WHERE MAE_CODIGO = 20");
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_LIMITECREDITO = 20000000 WHERE MAE_CODIGO = 10");
    cuota(1, 10, dia(1, 1, 2024), "D", "12345678.91");
    cuota(1, 20, dia(1, 1, 2024), "D", "4000.10");
    cuota(1, 20, dia(1, 5, 2024), "D", "0.01");
    MFRMAnticuacion& f = abrir();
    consultar(f);
    EXPECT_EQ(f.FPDSTotal.text(), "12,349,679.02");
    EXPECT_EQ(f.FPDSTotalvencido.text(), "12,349,679.01");
    EXPECT_EQ(f.FPDSTotallimitecredito.text(), "20,001,000.00");
    EXPECT_EQ(f.FSPRCuentas.foreColor(2, ColCuenta), ui::rgb(255, 0, 0));
    EXPECT_NE(f.FSPRCuentas.foreColor(1, ColCuenta), ui::rgb(255, 0, 0));

    f.clickControl(f.SCMDCopiaralportapapeles);
    const std::string copia = host_.clipboardText();
    EXPECT_EQ(copia.substr(0, copia.find("\r\n")),
              "Cuenta\tLím.Créd.\t60+\t60\t30\tTotal Vdo.\tDiferido\tSaldo Total\tVendedor");
    EXPECT_NE(copia.find("01-000010-Grande\t20,000,000.00\t12,345,678.91\t"), std::string::npos) << copia;
    EXPECT_NE(copia.find("01-000020-Chica\t1,000.00\t"), std::string::npos) << copia;

    f.clickControl(f.SCMDImprimir);
    ASSERT_EQ(host_.printedGrids().size(), 1u);
    const ui::GridPrintJob& job = host_.printedGrids().front();
    EXPECT_NE(job.header.find("Acopios del Sur S.A."), std::string::npos);
    EXPECT_NE(job.header.find("Belgrano 455 - (2600) Venado Tuerto"), std::string::npos) << job.header;
    EXPECT_NE(job.header.find("/fn\"Times New Roman\"/fz\"14\"/fb1/fi0/c ANTICUACION DE DEUDAS /n/n/n"),
              std::string::npos)
        << job.header;
    EXPECT_EQ(job.footer, "/fn\"Arial\"/fz\"10\"/fb0/fi1/rPágina /p");
    EXPECT_NE(job.header.find("Fecha: 31/03/2024"), std::string::npos);
    EXPECT_EQ(job.columnHeaders[Col30 - 1], "31/03/2024");
    EXPECT_EQ(job.columnHeaders[Col90 - 1], "31/01/2024");
    ASSERT_EQ(job.rows.size(), 4u) << "the two accounts, then a blank row and the totals";
    EXPECT_EQ(job.rows[3][0], "         T O T A L E S");
    EXPECT_EQ(job.rows[3][ColTotal - 1], "12,349,679.02");
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 0) << "the totals rows go with the list";
    EXPECT_EQ(f.FPDSTotal.text(), "0.00");
    EXPECT_EQ(f.FSPRCuentas.columnHeader(Col30), "30");
    EXPECT_EQ(f.activeControl(), &f.FPLIUen);
}

// Each column's total adds the rows as they show, rounded to the cent at every row: two rows of
// 10.004 total 20.00, not 20.01. The grid comes back on its first cell.
TEST_P(Anticuacion, EachTotalAddsTheRowsRoundedToTheCent) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    for (std::int32_t c : {10, 20}) {
        cuenta(1, c, "Cuenta " + std::to_string(c));
        cuota(1, c, dia(10, 3, 2024), "D", "10.004");
    }
    MFRMAnticuacion& f = abrir();
    consultar(f);
    EXPECT_EQ(f.FPDSTotal00.text(), "20.00");
    EXPECT_EQ(f.FPDSTotalvencido.text(), "20.00");
    EXPECT_EQ(f.FPDSTotal.text(), "20.00");
    EXPECT_EQ(f.FSPRCuentas.activeRow(), 1);
    EXPECT_EQ(f.FSPRCuentas.activeCol(), 1);
}

// The red mark compares the credit limit with the overdue balance alone: what falls due later does not
// put an account over its limit.
TEST_P(Anticuacion, TheRedMarkComparesTheLimitWithTheOverdueBalance) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    struct Caso {
        std::int32_t cuenta;
        const char* nombre;
        const char *vencido, *diferido;
        bool roja;
    };
    const Caso casos[] = {
        {10, "900 overdue and 500 not yet due: within the limit", "900", "500", false},
        {20, "1,100 overdue: over the limit", "1100", "", true},
        {30, "exactly the limit overdue: within it", "1000", "", false},
    };
    for (const Caso& c : casos) {
        cuenta(1, c.cuenta, c.nombre);
        cuota(1, c.cuenta, dia(1, 2, 2024), "D", c.vencido);
        if (*c.diferido) cuota(1, c.cuenta, dia(1, 5, 2024), "D", c.diferido);
    }
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_LIMITECREDITO = 1000");
    MFRMAnticuacion& f = abrir();
    consultar(f);
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(g.maxRows(), 3);
    for (const Caso& c : casos) {
        const int fila = filaDe(g, ColCodigo, c.cuenta);
        ASSERT_GT(fila, 0) << c.nombre;
        EXPECT_EQ(g.foreColor(fila, ColCuenta) == ui::rgb(255, 0, 0), c.roja) << c.nombre;
    }
    // A higher limit and the query again: no row keeps the red of the earlier list.
    admin->execute("UPDATE MAESTROCUENTAS SET MAE_LIMITECREDITO = 5000");
    consultar(f);
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        EXPECT_NE(g.foreColor(fila, ColCuenta), ui::rgb(255, 0, 0));
}

// "&Cta.Cte." opens the historic statement by due date of the selected account from the earliest limit.
TEST_P(Anticuacion, StatementOfTheSelectedAccountInHistoricMode) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    cuenta(1, 10, "Agro Norte");
    cuenta(7, 40, "Molinos del Sur");
    cuota(1, 10, dia(1, 1, 2024), "D", "10");
    cuota(7, 40, dia(1, 1, 2024), "D", "10");
    std::map<std::string, Value> abierto;
    std::string modo;
    int veces = 0;
    prueba::AperturaSustituta resumen("MFRMVercuentacorriente", [&](forms::Apertura& a) {
        ++veces;
        modo = a.sesion.GLO_Modo;
        for (const auto& [nombre, valor] : a.propiedades) abierto[nombre] = valor;
        abierto["GLO_NombreElegido"] = Value(a.sesion.GLO_NombreElegido);
    });
    MFRMAnticuacion& f = abrir();
    consultar(f);
    f.FSPRCuentas.userClickCell(2, 1);
    f.clickControl(f.SCMDCuentaCorriente);
    EXPECT_EQ(veces, 1);
    EXPECT_EQ(modo, "h");
    EXPECT_EQ(abierto["UenCuenta"], Value(std::int16_t{7}));
    EXPECT_EQ(abierto["CodigoCuenta"], Value(std::int32_t{40}));
    EXPECT_EQ(abierto["LOC_FechaDesde"], Value(dia(31, 1, 2024)));
    EXPECT_EQ(abierto["VencEmi"], Value("V"));
    EXPECT_EQ(abierto["PrimeraActivacion"], Value(true));
    EXPECT_EQ(abierto["GLO_NombreElegido"], Value("Molinos del Sur"));
    EXPECT_EQ(f.FSPRCuentas.maxRows(), 2) << "back on the grid, the query ran again";
}

// Two stations build their temporary table at the same time: each reads only its own rows, and the
// table is gone from each connection after the read.
TEST_P(Anticuacion, TwoStationsAgeingAtOnceSeeOnlyTheirOwnRows) {
    cuenta(1, 10, "Agro Norte");
    cuenta(7, 40, "Molinos del Sur");
    cuota(1, 10, dia(1, 1, 2024), "D", "10");
    cuota(7, 40, dia(1, 1, 2024), "D", "20");
    auto ana = estacion("ANA", "PC-ANA");
    auto beto = estacion("BETO", "PC-BETO");
    const accounts::FechasAnticuacion fechas{dia(31, 3, 2024), dia(29, 2, 2024), dia(31, 1, 2024)};
    auto armar = [&](data::Session& s, std::int16_t uen) {
        accounts::FiltroCuentasSaldos filtro;
        filtro.uen = uen;
        const accounts::TablaSaldos t = accounts::TablaAnticuacion(filtro, fechas);
        s.GLO_ConexionADO->execute(t.borrar);
        s.GLO_ConexionADO->execute(t.crear);
        s.GLO_ConexionADO->execute(t.llenar.sql, t.llenar.parametros);
    };
    auto leer = [&](data::Session& s) {
        const accounts::SentenciaSql q = accounts::ConsultaGrillaAnticuacion(0, false, "C");
        std::vector<std::string> cuentas;
        for (db::RecordSet rs = s.GLO_ConexionADO->query(q.sql, q.parametros); !rs.eof(); rs.moveNext())
            cuentas.push_back(rs["CUENTA"].toText() + " " + rs["DEU_SALDOTOTAL"].toCurrency().toString());
        return cuentas;
    };
    armar(**ana, 1);
    armar(**beto, 7);
    EXPECT_EQ(leer(**ana), (std::vector<std::string>{"01-000010-Agro Norte 10"}));
    EXPECT_EQ(leer(**beto), (std::vector<std::string>{"07-000040-Molinos del Sur 20"}));
    armar(**ana, 0);  // a table left behind is replaced
    EXPECT_EQ(leer(**ana).size(), 2u);
}

// A leap year by months from 31/03/2024: the limits are 29/02 and 31/01, a debt due on 29/02 is in the
// newest period and one due on 28/02 in the middle one; the three periods add up to the overdue
// total; an account whose debits and credits cancel out in every column is not listed.
TEST_P(Anticuacion, LeapYearLimitsAndThePeriodsAddUpToTheOverdueTotal) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    cuenta(1, 10, "Mixta");
    cuota(1, 10, dia(29, 2, 2024), "D", "100.10");
    cuota(1, 10, dia(28, 2, 2024), "D", "20.02");
    cuota(1, 10, dia(15, 1, 2024), "D", "3.03");
    cuota(1, 10, dia(10, 3, 2024), "H", "0.50");
    cuota(1, 10, dia(5, 4, 2024), "D", "7");
    cuenta(1, 20, "Saldada");
    for (const db::DateTime& d : {dia(15, 1, 2024), dia(28, 2, 2024), dia(29, 2, 2024), dia(5, 4, 2024)}) {
        cuota(1, 20, d, "D", "40");
        cuota(1, 20, d, "H", "40");
    }
    MFRMAnticuacion& f = abrir();
    EXPECT_EQ(f.FPDTFecha01.text(), "29/02/2024");
    EXPECT_EQ(f.FPDTFecha02.text(), "31/01/2024");
    consultar(f);
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(columna(g, ColCodigo), (std::vector<std::string>{"10"}));
    EXPECT_EQ(g.text(1, Col30), "99.60") << "29/02 and the credit of 10/03";
    EXPECT_EQ(g.text(1, Col60), "20.02") << "28/02";
    EXPECT_EQ(g.text(1, Col90), "3.03");
    EXPECT_EQ(g.text(1, ColVencido), "122.65");
    EXPECT_EQ(g.text(1, ColDiferido), "7.00");
    EXPECT_EQ(g.text(1, ColTotal), "129.65");
    auto importe = [&](int col) { return *db::Currency::parse(g.value(1, col)); };
    EXPECT_EQ(importe(Col90) + importe(Col60) + importe(Col30), importe(ColVencido));
    EXPECT_EQ(importe(ColVencido) + importe(ColDiferido), importe(ColTotal));
}

// An account manager (negative seller UEN) is listed as "Resp.Cta" and its item filters on that
// negative UEN and its code, a code wider than the item's four digits included; with "Todos..."
// unticked and no grouping ticked the list is empty, without an error.
TEST_P(Anticuacion, AccountManagersFilterOnTheirNegativeUenAndNoGroupingListsNothing) {
    s().GLO_FechaResto = dia(31, 3, 2024);
    admin->execute(
        "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_NOMBRE, VEN_RAZONSOCIAL) "
        "VALUES (-5, 12, 'Paz, Laura', 'Paz, Laura'), (5, 12, 'Gómez, Ricardo', 'Gómez, Ricardo'), "
        "(5, 123456, 'Ríos, Ana', 'Ríos, Ana'), (5, 3456, 'Sosa, Juan', 'Sosa, Juan')");
    cuenta(1, 10, "De Laura", -5, 12);
    cuenta(1, 20, "De Ricardo", 5, 12);
    cuenta(1, 30, "De Ana", 5, 123456);
    cuenta(1, 40, "De Juan", 5, 3456);
    for (std::int32_t c : {10, 20, 30, 40}) cuota(1, c, dia(1, 1, 2024), "D", "10");
    MFRMAnticuacion& f = abrir();
    const ui::ComboBox& r = f.MCBXResponsableDeCuenta;
    ASSERT_EQ(r.listCount(), 6);
    EXPECT_EQ(r.list(2), "Resp.Cta -05/0012 Paz, Laura");
    EXPECT_EQ(r.list(3), "Vendedor 005/0012 Gómez, Ricardo");
    const std::pair<int, const char*> casos[] = {{2, "10"}, {3, "20"}, {4, "40"}, {5, "30"}};
    for (auto [indice, cuenta] : casos) {
        MFRMAnticuacion& a = abrir();
        a.MCBXResponsableDeCuenta.setListIndex(indice);
        consultar(a);
        EXPECT_EQ(columna(a.FSPRCuentas, ColCodigo), (std::vector<std::string>{cuenta}))
            << a.MCBXResponsableDeCuenta.text();
    }
    EXPECT_EQ(form_->FSPRCuentas.text(1, ColVendedor), "05-123456 Ríos, Ana");

    MFRMAnticuacion& a = abrir();
    a.MLSTAgrupaciones.setSelected(0, false);
    consultar(a);
    EXPECT_EQ(a.FSPRCuentas.maxRows(), 0);
    EXPECT_EQ(a.FPDSTotal.text(), "0.00");
}

}  // namespace

namespace {

using V = std::vector<std::string>;

// The window as the user reads it before the first query: its captions, the grid's shown and
// hidden columns with their widths and money format, the totals' boxes and the lines of the window.
TEST_P(Anticuacion, TheWindowShowsItsCaptionsColumnsTotalsAndLines) {
    MFRMAnticuacion& f = abrir();
    EXPECT_EQ((V{f.caption(), f.MLBLFechas.caption(), f.SCMDActualizarafechaproceso.caption(),
                 f.MLBLTotales.caption()}),
              (V{"Anticuación de Deudas",
                 "Fechas :", "Fijar como fecha más reciente, la fecha de proceso actual", "Totales"}));
    const ui::Grid& g = f.FSPRCuentas;
    ASSERT_EQ(g.maxCols(), 12);
    V titulos, ocultas;
    std::vector<int> anchos;
    for (int c = 1; c <= g.maxCols(); ++c) {
        (g.colHidden(c) ? ocultas : titulos).push_back(g.columnHeader(c));
        if (!g.colHidden(c)) anchos.push_back(g.colWidth(c));
    }
    EXPECT_EQ(titulos, (V{"Cuenta", "Lím.Créd.", "60+", "60", "30", "Total Vdo.", "Diferido", "Saldo Total",
                          "Vendedor"}));
    EXPECT_EQ(ocultas, (V{"Uen", "Cuenta", "Nombre"}));
    EXPECT_EQ(anchos, (std::vector<int>{2880, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1920}))
        << "24, 10 (seven times) and 16 characters";
    for (int c = 1; c <= 9; ++c) {
        const bool importe = c >= ColLimite && c <= ColTotal;
        EXPECT_EQ(g.cellFormat(1, c).alignment == ui::Alignment::Right, importe) << c;
        EXPECT_EQ(g.cellFormat(1, c).thousands, importe) << c;
    }
    for (const ui::DecimalBox* t : {&f.FPDSTotallimitecredito, &f.FPDSTotal02, &f.FPDSTotal01, &f.FPDSTotal00,
                                    &f.FPDSTotalvencido, &f.FPDSTotaldiferido, &f.FPDSTotal}) {
        EXPECT_TRUE(t->thousandsSeparator()) << t->name();
        EXPECT_EQ(t->widthChars(), 11) << t->name();
    }
    const std::vector<std::vector<const ui::Control*>> lineas = {
        {&f.MLBLIntervalo, &f.MCBXIntervalo, &f.SCMDActualizarafechadecierre},
        {&f.MLBLFechas, &f.FPDTFecha00, &f.FPDTFecha01, &f.FPDTFecha02, &f.SCMDActualizarafechaproceso},
        {&f.FSPRCuentas},
        {&f.MLBLOrdenar, &f.SCMDCuentaCorriente, &f.SCMDCopiaralportapapeles, &f.SCMDImprimir, &f.SCMDSalir},
        {&f.MLBLTotales, &f.FPDSTotallimitecredito, &f.FPDSTotal02, &f.FPDSTotal01, &f.FPDSTotal00,
         &f.FPDSTotalvencido, &f.FPDSTotaldiferido, &f.FPDSTotal}};
    std::vector<int> filas;
    for (const auto& linea : lineas) {
        filas.push_back(linea[0]->layoutRow());
        for (const ui::Control* c : linea) EXPECT_EQ(c->layoutRow(), linea[0]->layoutRow()) << c->name();
    }
    // The dates between the intervals and the grid; the buttons and the totals each on a line under it.
    EXPECT_LT(filas[0], filas[1]);
    EXPECT_LT(filas[1], filas[2]);
    EXPECT_GT(filas[3], filas[2]);
    EXPECT_GT(filas[4], filas[2]);
    EXPECT_NE(filas[3], filas[4]);
}

}  // namespace
