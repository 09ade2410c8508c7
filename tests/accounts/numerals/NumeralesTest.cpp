// Interest by numerals headless on both engines: the worked example, grace days, a balance that turns
// from debit to credit, a one-day period, the range check, accounts without movements or whose reading
// fails, daily rates typed by hand, the daily detail and the grid's formulas.
#include "accounts/analyses/EncabezadoListado.h"
#include "accounts/numerals/MFRMNovedadesTasaDiaria.h"
#include "accounts/numerals/MFRMNumerales.h"
#include "accounts/numerals/MFRMNumeralesDetalleDiario.h"
#include "platform/db/Rounding.h"
#include "platform/os/Regional.h"
#include "tests/accounts/analyses/Analisis.h"
#include "tests/support/Aperturas.h"

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

using accounts::MFRMNumerales;
using db::Value;

enum { ColCuenta = 1, ColNumeralD, ColInteresD, ColNumeralA, ColInteresA, ColNeto };

class Numerales : public analisistest::Analisis {
  protected:
    void TearDown() override {
        form_.reset();
        Analisis::TearDown();
    }
    // The form with a period and the monthly rates typed, as the user leaves them.
    MFRMNumerales& abrir(const std::string& desde, const std::string& hasta, const std::string& deudora,
                         const std::string& acreedora = "0", int graciaDeudor = 0) {
        form_ = std::make_unique<MFRMNumerales>(s());
        MFRMNumerales& f = *form_;
        f.PrimeraActivacion = true;
        f.show();
        f.FPDTFechadesde.setText(desde);
        f.FPDTFechahasta.setText(hasta);
        f.FPLIDiasdeGraciaDeudor.setText(std::to_string(graciaDeudor));
        f.requestFocus(f.FPDSTasaDeudoraMensual);
        f.FPDSTasaDeudoraMensual.setText(deudora);
        f.requestFocus(f.FPDSTasaAcreedoraMensual);
        f.FPDSTasaAcreedoraMensual.setText(acreedora);
        f.requestFocus(f.FPLIUen);
        return f;
    }
    static void calcular(MFRMNumerales& f) {
        f.requestFocus(f.FPLICuentahasta);
        f.requestFocus(f.FSPRNumerales);
    }
    std::unique_ptr<MFRMNumerales> form_;
};
ORV_ON_BOTH_ENGINES(Numerales);

// A debit balance of 10,000.00 over 30 days at 3 % a month: a daily rate of 0.1000 %, a debtor
// numeral of 300,000.00 and 300.00 of interest; the net is the grid's formula "C# + E#".
TEST_P(Numerales, WorkedExampleOfTheDebtorSide) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(15, 3, 2024), "D", "10000");
    MFRMNumerales& f = abrir("01/04/2024", "30/04/2024", "3");
    calcular(f);
    const ui::Grid& g = f.FSPRNumerales;
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, ColCuenta), "(01-000010)-Agro Norte");
    EXPECT_EQ(g.text(1, ColNumeralD), "300,000.00");
    EXPECT_EQ(g.text(1, ColInteresD), "300.00");
    EXPECT_EQ(g.text(1, ColNumeralA), "0.00");
    EXPECT_EQ(g.formula(1, ColNeto), "C# + E#");
    EXPECT_EQ(g.text(1, ColNeto), "300.00");
    EXPECT_EQ(f.FPDSTotalD.text(), "300.00");
    EXPECT_EQ(f.FPDSTotalNeto.text(), "300.00");
    ASSERT_EQ(f.TasasDeudoras().size(), 30u);
    EXPECT_DOUBLE_EQ(f.TasasDeudoras().front().tasa, 0.1);
    EXPECT_EQ(f.MLBLTasaDeudoraDiariaUniforme.caption(), "");
    // The period shortened after the rates were typed: each side's rates cover the new one.
    f.requestFocus(f.FPDTFechahasta);
    f.FPDTFechahasta.setText("15/04/2024");
    calcular(f);
    EXPECT_EQ(f.TasasDeudoras().size(), 15u);
    EXPECT_EQ(f.TasasAcreedoras().size(), 15u);
    EXPECT_EQ(g.text(1, ColNumeralD), "150,000.00");
    EXPECT_EQ(g.text(1, ColInteresD), "150.00");
}

// The daily balances, each case its own account on the same period 01/04-30/04/2024.
TEST_P(Numerales, DailyBalancesGraceDaysAndSides) {
    struct Caso {
        const char* que;
        std::function<void()> movimientos;
        int gracia;
        const char* numeralDeudor;
        const char* numeralAcreedor;
        const char* neto;
        int graciaAcreedor = 0;
        const char* moneda = "";  // the currency chosen; "" the first one
    };
    const Caso casos[] = {
        // Due on the first day, counted from the eleventh: 20 days.
        {"grace days", [this] { cuota(1, 10, dia(1, 4, 2024), "D", "1000"); }, 10, "20,000.00", "0.00",
         "40.00"},
        // Each side's grace: a debit without grace due three days before the end counts its three days
        // though the credits have ten; a credit the same with the grace the other way round.
        {"a debit within the credits' grace of the end",
         [this] { cuota(1, 10, dia(28, 4, 2024), "D", "1000"); }, 0, "3,000.00", "0.00", "6.00", 10},
        {"a credit within the debits' grace of the end",
         [this] { cuota(1, 10, dia(28, 4, 2024), "H", "1000"); }, 10, "0.00", "-3,000.00", "-1.50", 0},
        // A balance under one peso is a debit balance, and a day without balance counts nothing.
        {"under one peso", [this] { cuota(1, 10, dia(16, 4, 2024), "D", "0.80"); }, 0, "12.00", "0.00",
         "0.02"},
        // The graces put a later credit before an earlier debit: -400 from 05/04, +600 from 11/04.
        {"graces that reorder the movements",
         [this] {
             cuota(1, 10, dia(1, 4, 2024), "D", "1000");
             cuota(1, 10, dia(5, 4, 2024), "H", "400");
         },
         10, "12,000.00", "-2,400.00", "22.80", 0},
        // In pesos every movement at its local amount; in dollars the dollar movements at their own
        // amounts, the pesos left out.
        {"in pesos",
         [this] {
             cuota(1, 10, dia(1, 4, 2024), "D", "9500", 2, "10");
             cuota(1, 10, dia(1, 4, 2024), "D", "1000");
         },
         0, "315,000.00", "0.00", "630.00"},
        {"in dollars",
         [this] {
             cuota(1, 10, dia(1, 4, 2024), "D", "9500", 2, "10");
             cuota(1, 10, dia(1, 4, 2024), "D", "1000");
         },
         0, "300.00", "0.00", "0.60", 0, "DOLAR"},
        // +1,000 for 15 days, then -2,000 for 15 days: both sides, the net their sum (30 - 15).
        {"debit turning to credit",
         [this] {
             cuota(1, 10, dia(1, 4, 2024), "D", "1000");
             cuota(1, 10, dia(16, 4, 2024), "H", "3000");
         },
         0, "15,000.00", "-30,000.00", "15.00"},
    };
    for (const Caso& c : casos) {
        admin->execute("DELETE FROM IECTASCTES");
        admin->execute("DELETE FROM MAESTROCUENTAS");
        cuenta(1, 10, "Agro Norte");
        c.movimientos();
        MFRMNumerales& f = abrir("01/04/2024", "30/04/2024", "6", "1.5", c.gracia);
        f.FPLIDiasdeGraciaAcreedor.setText(std::to_string(c.graciaAcreedor));
        for (int i = 0; *c.moneda && i < f.MCBXMoneda.listCount(); ++i)
            if (f.MCBXMoneda.list(i) == c.moneda) f.MCBXMoneda.setListIndex(i);
        calcular(f);
        const ui::Grid& g = f.FSPRNumerales;
        ASSERT_EQ(g.maxRows(), 1) << c.que;
        EXPECT_EQ(g.text(1, ColNumeralD), c.numeralDeudor) << c.que;
        EXPECT_EQ(g.text(1, ColNumeralA), c.numeralAcreedor) << c.que;
        EXPECT_EQ(g.text(1, ColNeto), c.neto) << c.que;
    }
    EXPECT_EQ(form_->TasasAcreedoras()[15].numeral, -2000);
    EXPECT_EQ(form_->TasasDeudoras()[14].numeral, 1000);
    EXPECT_EQ(form_->TasasDeudoras()[15].numeral, 0);
}

// A one-day period computes one record per side; an account without movements up to the last day
// has no row; an account whose reading fails is skipped and the run goes on.
TEST_P(Numerales, OneDayPeriodAccountsWithoutMovementsAndAFailingAccount) {
    cuenta(1, 10, "Uno");
    cuenta(1, 20, "Dos");
    cuenta(1, 30, "Tres");
    cuenta(1, 40, "Sin Movimientos");
    for (std::int32_t c : {10, 20, 30}) cuota(1, c, dia(1, 4, 2024), "D", "3000");
    cuota(1, 40, dia(2, 4, 2024), "D", "3000");  // due after the period
    MFRMNumerales& f = abrir("01/04/2024", "01/04/2024", "3");
    calcular(f);
    EXPECT_EQ(f.TasasDeudoras().size(), 1u);
    EXPECT_EQ(f.TasasAcreedoras().size(), 1u);
    EXPECT_EQ(columna(f.FSPRNumerales, ColCuenta),
              (std::vector<std::string>{"(01-000010)-Uno", "(01-000020)-Dos", "(01-000030)-Tres"}));
    EXPECT_EQ(f.FSPRNumerales.text(1, ColInteresD), "3.00");

    // While an account is read, the processing frame shows it.
    std::vector<std::string> mostradas;
    f.LeerMovimientos = [this, &f, &mostradas](std::int16_t uen, std::int32_t codigo,
                                               const accounts::ParametrosNumerales& p) {
        mostradas.push_back(std::string(f.SFRMProcesando.visible() ? "" : "oculto ") +
                            f.MLBLUenCuenta.caption() + "-" + f.MLBLCodigoCuenta.caption() + " " +
                            f.MLBLRazonSocialCuenta.caption());
        if (codigo == 20) throw std::runtime_error("lectura interrumpida");
        return accounts::LeerMovimientosNumerales(*s().GLO_ConexionADO, uen, codigo, p);
    };
    calcular(f);
    EXPECT_EQ(columna(f.FSPRNumerales, ColCuenta),
              (std::vector<std::string>{"(01-000010)-Uno", "(01-000030)-Tres"}));
    EXPECT_EQ(f.FPDSTotalD.text(), "6.00");
    EXPECT_EQ(mostradas,
              (std::vector<std::string>{"1-10 Uno", "1-20 Dos", "1-30 Tres", "1-40 Sin Movimientos"}));
    EXPECT_FALSE(f.SFRMProcesando.visible());

    // The account heading's double click sorts by name from the next entry into the grid.
    f.LeerMovimientos = nullptr;
    f.FSPRNumerales.userDblClickCell(0, ColCuenta);
    EXPECT_EQ(columna(f.FSPRNumerales, ColCuenta),
              (std::vector<std::string>{"(01-000010)-Uno", "(01-000030)-Tres"}))
        << "not computed again while the grid keeps the focus";
    calcular(f);
    EXPECT_EQ(columna(f.FSPRNumerales, ColCuenta),
              (std::vector<std::string>{"(01-000020)-Dos", "(01-000030)-Tres", "(01-000010)-Uno"}));
}

// A classifier chosen lists only its accounts, also the first of the list, which is no "Todos..." for a
// user not allowed the reserved classifiers.
TEST_P(Numerales, TheChosenClassifierListsOnlyItsAccounts) {
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (-1, 'Reservado'), (5, "
        "'Granos'), "
        "(6, 'Otros')");
    cuenta(1, 10, "Granos Uno");
    cuenta(1, 20, "Otros Dos");
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CLASIFICADOR = CASE WHEN MAE_CODIGO = 10 THEN 5 ELSE 6 END");
    for (std::int32_t c : {10, 20}) cuota(1, c, dia(1, 3, 2024), "D", "3000");
    MFRMNumerales& f = abrir("01/04/2024", "30/04/2024", "3");
    ASSERT_EQ(f.MCBXClasificador.list(0), "Granos");
    for (int i : {0, 1}) {
        f.MCBXClasificador.setListIndex(i);
        calcular(f);
        EXPECT_EQ(columna(f.FSPRNumerales, ColCuenta),
                  (std::vector<std::string>{i == 0 ? "(01-000010)-Granos Uno" : "(01-000020)-Otros Dos"}));
    }
}

// Codes 20 to 5 refuse the run, and so does a period that ends before it starts; 5 to 20 is a range.
TEST_P(Numerales, AnInvertedAccountRangeRefusesTheRun) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 3, 2024), "D", "100");
    struct Caso {
        const char *desde, *hasta, *fechaDesde, *mensaje;
        bool vuelveALaFecha;  // else to the first account code
    };
    // Each box names the range at fault.
    const Caso casos[] = {{"20", "5", "01/04/2024",
                           "Verifique el rango de cuentas\r\nCuenta: el hasta es menor que el desde.", false},
                          {"5", "20", "01/05/2024",
                           "Verifique el rango de fechas\r\nPeríodo: el hasta es anterior al desde.", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        MFRMNumerales& f = abrir(c.fechaDesde, "30/04/2024", "3");
        f.FPLICuentadesde.setText(c.desde);
        f.FPLICuentahasta.setText(c.hasta);
        host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Atención");
        f.requestFocus(f.FSPRNumerales);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(f.activeControl(), c.vuelveALaFecha ? static_cast<ui::Control*>(&f.FPDTFechadesde)
                                                      : static_cast<ui::Control*>(&f.FPLICuentadesde));
        EXPECT_EQ(f.FSPRNumerales.maxRows(), 0);
    }
    MFRMNumerales& f = abrir("01/04/2024", "30/04/2024", "3");
    f.FPLICuentadesde.setText("5");
    f.FPLICuentahasta.setText("20");
    calcular(f);
    EXPECT_EQ(f.FSPRNumerales.maxRows(), 1);
}

// Daily rates typed by hand: a day that differs shows "(*)" and its rate counts; leaving the monthly
// rate again makes them uniform. The daily detail shows the running numeral on formulas.
TEST_P(Numerales, TypedDailyRatesAndTheDailyDetail) {
    cuenta(1, 10, "Agro Norte");
    cuota(1, 10, dia(1, 3, 2024), "D", "10000");
    MFRMNumerales& f = abrir("01/04/2024", "03/04/2024", "3");
    host_.onModal("MFRMNovedadesTasaDiaria", [](ui::Form& form) {
        auto& d = dynamic_cast<accounts::MFRMNovedadesTasaDiaria&>(form);
        EXPECT_EQ(d.caption(), "Novedades Tasas Diarias Deudoras");
        EXPECT_EQ(d.FSPRTasas.maxRows(), 3);
        EXPECT_EQ(d.FSPRTasas.text(1, 1), "01/04/2024");
        EXPECT_EQ(d.FPDSTasaMensual.value(), "3");
        d.FSPRTasas.setValue(2, 2, "0.25");
        d.hide();
    });
    f.clickControl(f.SCMDTasaDiariaDeudora);
    EXPECT_EQ(f.MLBLTasaDeudoraDiariaUniforme.caption(), "(*)");
    EXPECT_EQ(f.activeControl(), &f.FPDSTasaAcreedoraMensual);
    calcular(f);
    EXPECT_EQ(f.FSPRNumerales.text(1, ColInteresD), "45.00") << "10 + 25 + 10";

    host_.onModal("MFRMNumeralesDetalleDiario", [](ui::Form& form) {
        auto& d = dynamic_cast<accounts::MFRMNumeralesDetalleDiario&>(form);
        EXPECT_EQ(d.caption(), "Detalle Diario de Calculo de Intereses por Numerales (Deudor)");
        EXPECT_EQ(d.FTXTCuenta.text(), "(01-000010)-Agro Norte");
        EXPECT_EQ(d.FSPRDetalle.maxRows(), 3);
        EXPECT_EQ(d.FSPRDetalle.text(3, 3), "30,000.00") << "the running numeral";
        EXPECT_EQ(d.FSPRDetalle.text(2, 4), "0.25");
        // Each day's interest: its balance at its own rate.
        EXPECT_EQ((std::vector<std::string>{d.FSPRDetalle.text(1, 5), d.FSPRDetalle.text(2, 5),
                                            d.FSPRDetalle.text(3, 5)}),
                  (std::vector<std::string>{"10.00", "25.00", "10.00"}));
        EXPECT_EQ(d.FPDSTotal.text(), "45.00");
        d.clickControl(d.SCMDImprimir);
        d.hide();
    });
    host_.answerPopup("MNUDetallediariodeudor");
    f.FSPRNumerales.userRightClick(1, 1, 10, 10);
    ASSERT_EQ(host_.printedGrids().size(), 1u);
    const ui::GridPrintJob& detalle = host_.printedGrids().back();
    EXPECT_NE(detalle.header.find("Tasa Deudora Mensual     : 3.0000 %"), std::string::npos)
        << detalle.header;
    EXPECT_EQ(detalle.rows.back()[3], "TOTAL");
    EXPECT_EQ(detalle.rows.back()[4], "45.00");
    EXPECT_EQ(f.FSPRNumerales.maxRows(), 1) << "back on the grid without computing again";

    f.requestFocus(f.FPDSTasaDeudoraMensual);
    f.requestFocus(f.FPLIUen);
    EXPECT_EQ(f.MLBLTasaDeudoraDiariaUniforme.caption(), "");
    calcular(f);
    EXPECT_EQ(f.FSPRNumerales.text(1, ColInteresD), "30.00");
}

// The daily rates' dialog as a clerk meets it, from the creditor side: its words, its grid (the dates
// locked, the rates to four decimals), Uniformar putting the monthly rate's daily share in every day
// (none typed: 0), Escape leaving it.
TEST_P(Numerales, TheDailyRatesDialogAsAClerkMeetsIt) {
    cuenta(1, 10, "Agro Norte");
    MFRMNumerales& f = abrir("01/04/2024", "03/04/2024", "3");
    f.FPDSTasaAcreedoraMensual.setText("4.5");
    int abierto = 0;
    host_.onModal("MFRMNovedadesTasaDiaria", [&abierto](ui::Form& form) {
        auto& d = dynamic_cast<accounts::MFRMNovedadesTasaDiaria&>(form);
        ++abierto;
        EXPECT_EQ(d.caption(), "Novedades Tasas Diarias Acreedoras");
        EXPECT_TRUE(d.keyPreview());
        EXPECT_EQ(d.startPosition(), ui::Form::StartPosition::CenterScreen);
        EXPECT_EQ(d.MLBLTasaMensual.caption(), "Tasa Mensual :");
        EXPECT_EQ(d.MLBLTasaMensual.layoutRow(), d.FPDSTasaMensual.layoutRow());
        EXPECT_EQ(d.SCMDUniformar.caption(), "Uniformar ");
        EXPECT_EQ(d.SCMDSalir.caption(), "&Salir");
        EXPECT_EQ(d.SCMDUniformar.layoutRow(), d.SCMDSalir.layoutRow());
        EXPECT_NE(d.SCMDUniformar.layoutRow(), d.FPDSTasaMensual.layoutRow());
        EXPECT_TRUE(d.SCMDSalir.isCancel());
        ui::Grid& g = d.FSPRTasas;
        EXPECT_EQ(g.maxCols(), 2);
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.columnHeader(1), "Fecha");
        EXPECT_EQ(g.columnHeader(2), "Tasa Diaria  (%)");
        EXPECT_EQ(g.cellType(1, 1), ui::CellType::Static);
        EXPECT_TRUE(g.locked(1, 1));
        EXPECT_FALSE(g.locked(1, 2));
        EXPECT_EQ(g.cellType(1, 2), ui::CellType::Number);
        EXPECT_EQ(g.cellFormat(1, 2).decimals, 4);
        EXPECT_EQ(g.cellFormat(1, 2).alignment, ui::Alignment::Right);
        EXPECT_EQ(g.colWidth(1), 12 * ui::Grid::TwipsPerChar);
        EXPECT_EQ(g.colWidth(2), 16 * ui::Grid::TwipsPerChar);
        EXPECT_EQ(d.FPDSTasaMensual.value(), "4.5");
        d.FSPRTasas.setValue(2, 2, "0.25");
        d.clickControl(d.SCMDUniformar);
        EXPECT_EQ((std::vector<std::string>{g.value(1, 2), g.value(2, 2), g.value(3, 2)}),
                  (std::vector<std::string>{"0.15", "0.15", "0.15"}));
        d.FPDSTasaMensual.setText("");
        d.clickControl(d.SCMDUniformar);
        EXPECT_EQ((std::vector<std::string>{g.value(1, 2), g.value(2, 2), g.value(3, 2)}),
                  (std::vector<std::string>{"0", "0", "0"}));
        d.pressKey(ui::keys::Escape);
        EXPECT_FALSE(d.isVisible());
    });
    f.clickControl(f.SCMDTasaDiariaAcreedora);
    EXPECT_EQ(abierto, 1);
}

// The daily rates' mark: none when the dialog leaves every day at the monthly rate, "(*)" when only
// the first day differs. Opened again for the same period the dialog shows the rates typed; the last
// day and a day left empty (no rate) are read back as well.
TEST_P(Numerales, TheDailyRatesMarkShowsWhenAnyDayDiffers) {
    MFRMNumerales& f = abrir("01/04/2024", "03/04/2024", "3");
    std::function<void(accounts::MFRMNovedadesTasaDiaria&)> escribir;
    host_.onModal("MFRMNovedadesTasaDiaria", [&](ui::Form& form) {
        auto& d = dynamic_cast<accounts::MFRMNovedadesTasaDiaria&>(form);
        if (escribir) escribir(d);
        d.hide();
    });
    f.clickControl(f.SCMDTasaDiariaDeudora);
    EXPECT_EQ(f.MLBLTasaDeudoraDiariaUniforme.caption(), "");
    escribir = [](accounts::MFRMNovedadesTasaDiaria& d) { d.FSPRTasas.setValue(1, 2, "0.25"); };
    f.clickControl(f.SCMDTasaDiariaDeudora);
    EXPECT_EQ(f.MLBLTasaDeudoraDiariaUniforme.caption(), "(*)");
    std::string visto;
    escribir = [&visto](accounts::MFRMNovedadesTasaDiaria& d) {
        visto = d.FSPRTasas.value(1, 2);
        d.FSPRTasas.setValue(2, 2, "");
        d.FSPRTasas.setValue(3, 2, "0.5");
    };
    f.clickControl(f.SCMDTasaDiariaDeudora);
    EXPECT_EQ(visto, "0.25");
    std::vector<double> tasas;
    for (const accounts::DiaNumeral& d : f.TasasDeudoras()) tasas.push_back(d.tasa);
    EXPECT_EQ(tasas, (std::vector<double>{0.25, 0, 0.5}));
}

// The form as it opens: its words, boxes and ranges, the month of the session date up to that date,
// no rate yet; leaving the UEN shows its name, and the daily rates asked for at once list every day.
TEST_P(Numerales, TheFormOpensOnTheMonthUpToTheSessionDateWithItsWords) {
    s().GLO_FechaResto = dia(17, 5, 2024);
    form_ = std::make_unique<MFRMNumerales>(s());
    MFRMNumerales& f = *form_;
    f.PrimeraActivacion = true;
    f.show();
    EXPECT_EQ(f.caption(), "Intereses a Devengar por Cálculo de Numerales");
    EXPECT_EQ(
        (std::vector<std::string>{f.FPLICuentadesde.text(), f.FPLICuentahasta.text(), f.FPDTFechadesde.text(),
                                  f.FPDTFechahasta.text(), f.FPDSTasaDeudoraMensual.value(),
                                  f.FPDSTasaAcreedoraMensual.value()}),
        (std::vector<std::string>{"0", "999999", "01/05/2024", "17/05/2024", "0", "0"}));
    EXPECT_EQ((std::vector<std::string>{f.SCMDPeriodo.caption(), f.MLBLMensualAcreedora.caption(),
                                        f.SFRMProcesando.caption()}),
              (std::vector<std::string>{"P&eríodo :", "% mens.", "Procesando Cuentas..."}));
    EXPECT_FALSE(f.SFRMProcesando.visible());
    EXPECT_FALSE(f.mnu_popupcuentacorriente.visible()) << "the pop-up menu is no menu of the window";
    const std::pair<const ui::Edit*, std::pair<std::string, std::string>> rangos[] = {
        {&f.FPLIUen, {"0", "999"}},
        {&f.FPLICuentadesde, {"0", "999999"}},
        {&f.FPLIDiasdeGraciaDeudor, {"0", "999"}}};
    for (const auto& [caja, rango] : rangos)
        EXPECT_EQ(std::pair(caja->minValue(), caja->maxValue()), rango) << caja->name();
    for (const ui::Control* c :
         std::initializer_list<const ui::Control*>{&f.FTXTNombreuen, &f.SCMDUen, &f.SCMDCuenta,
                                                   &f.SCMDPeriodo, &f.SCMDTasadeudora, &f.SCMDTasaacreedora})
        EXPECT_FALSE(c->tabStop()) << c->name();
    for (const ui::DecimalBox* t : {&f.FPDSTotalD, &f.FPDSTotalH, &f.FPDSTotalNeto}) {
        EXPECT_TRUE(t->readOnly()) << t->name();
        EXPECT_EQ(t->layoutRow(), f.MLBLTotales.layoutRow()) << t->name();
    }
    EXPECT_FALSE(f.SCMDSalir.causesValidation());
    const double anchos[] = {28, 13, 15, 13, 15, 13};
    for (int c = ColCuenta; c <= ColNeto; ++c)
        EXPECT_EQ(f.FSPRNumerales.colWidth(c), static_cast<int>(anchos[c - 1] * ui::Grid::TwipsPerChar + 0.5))
            << c;

    // A day past what the box takes is refused where it is typed, the session date put back.
    host_.expectMessage(ui::MsgIcon::Exclamation, "Se debe Ingresar una Fecha valida", ui::MsgResult::OK,
                        "Atención");
    f.requestFocus(f.FPDTFechahasta);
    f.FPDTFechahasta.setText("01/01/2150");
    f.requestFocus(f.FPDSTasaDeudoraMensual);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(f.FPDTFechahasta.text(), "17/05/2024");
    f.requestFocus(f.FPLIUen);
    f.FPLIUen.setText("12");
    f.requestFocus(f.FPLICuentadesde);
    EXPECT_EQ(f.FTXTNombreuen.text(), "SUCURSAL DOCE");
    int dias = -1;
    host_.onModal("MFRMNovedadesTasaDiaria", [&dias](ui::Form& form) {
        auto& d = dynamic_cast<accounts::MFRMNovedadesTasaDiaria&>(form);
        dias = d.FSPRTasas.maxRows();
        d.hide();
    });
    // The creditor rates send the focus on to the grid, which computes: no account of UEN 12.
    host_.expectMessage(ui::MsgIcon::Exclamation, "No existen Cuentas para la Uen solicitada",
                        ui::MsgResult::OK, "Atención");
    f.clickControl(f.SCMDTasaDiariaAcreedora);
    EXPECT_EQ(dias, 17);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// The pop-up items take the account of the row they were opened on (a UEN of two digits) and come back
// to it without computing again; a detail that cannot be computed says so; the copy leaves no selection;
// the print closes the grid with the totals, a rate left empty printed as 0.
TEST_P(Numerales, ThePopUpCopyAndPrintTakeTheRowsAccountAndTheTotals) {
    cuenta(1, 10, "Agro Norte");
    cuenta(12, 20, "Doce");
    cuota(1, 10, dia(1, 3, 2024), "D", "3000");
    cuota(12, 20, dia(1, 3, 2024), "H", "3000");
    MFRMNumerales& f = abrir("01/04/2024", "30/04/2024", "3", "1.5");
    calcular(f);
    ui::Grid& g = f.FSPRNumerales;
    ASSERT_EQ(columna(g, ColCuenta),
              (std::vector<std::string>{"(01-000010)-Agro Norte", "(12-000020)-Doce"}));
    std::optional<forms::Apertura> resumen;
    prueba::AperturaSustituta sustituta("MFRMVercuentacorriente", [&](forms::Apertura& a) {
        resumen.emplace(a);
        f.requestFocus(f.FPLIUen);  // the statement takes the focus while it is open
    });
    const struct {
        const char *item, *modo, *uen, *cuenta;
    } items[] = {{"MNUCuentacorriente", "h", "FPLIUen", "FPLICuenta"},
                 {"mnuImprimirresumendecuenta", "H", "UenCuenta", "CodigoCuenta"}};
    for (const auto& i : items) {
        SCOPED_TRACE(i.item);
        resumen.reset();
        host_.answerPopup(i.item);
        g.userRightClick(2, 1, 10, 10);
        ASSERT_TRUE(resumen);
        EXPECT_EQ(s().GLO_Modo, i.modo);
        EXPECT_EQ(resumen->propiedad(i.uen).toInt32(), 12);
        EXPECT_EQ(resumen->propiedad(i.cuenta).toInt32(), 20);
        EXPECT_EQ(g.activeRow(), 2) << "back on its row, not computed again";
    }
    host_.onModal("MFRMNumeralesDetalleDiario", [](ui::Form& form) {
        auto& d = dynamic_cast<accounts::MFRMNumeralesDetalleDiario&>(form);
        EXPECT_EQ(
            (std::vector<std::string>{d.FTXTCuenta.text(), d.FPDTFechadesde.text(), d.FPDTFechahasta.text(),
                                      d.FPDSTasaMensual.value(), d.FPDSTotal.text()}),
            (std::vector<std::string>{"(12-000020)-Doce", "01/04/2024", "30/04/2024", "1.5", "-45.00"}));
        d.hide();
    });
    host_.answerPopup("MNUDetallediarioacreedor");
    g.userRightClick(2, 1, 10, 10);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    f.LeerMovimientos = [](std::int16_t, std::int32_t,
                           const accounts::ParametrosNumerales&) -> std::vector<accounts::MovimientoNumeral> {
        throw std::runtime_error("lectura interrumpida");
    };
    host_.expectMessage(ui::MsgIcon::Exclamation, "No es posible mostrar el detalle diario",
                        ui::MsgResult::OK, "Atención");
    host_.answerPopup("MNUDetallediariodeudor");
    g.userRightClick(1, 1, 10, 10);
    EXPECT_EQ(host_.pendingAnswers(), 0u);

    f.clickControl(f.SCMDCopiaralportapapeles);
    EXPECT_NE(host_.clipboardText().find("(12-000020)-Doce"), std::string::npos) << host_.clipboardText();
    EXPECT_FALSE(g.selection().has_value());

    f.FPDSTasaAcreedoraMensual.setValue("");
    f.clickControl(f.SCMDImprimir);
    ASSERT_EQ(host_.printedGrids().size(), 1u);
    const ui::GridPrintJob& impreso = host_.printedGrids().back();
    for (const std::string& t : {accounts::CodigoFuente("Arial", 12, true) + "/cINTERESES POR NUMERALES/n",
                                 std::string("Tasa Acreedora Mensual : 0.0000 %")})
        EXPECT_NE(impreso.header.find(t), std::string::npos) << t << "\n" << impreso.header;
    ASSERT_EQ(impreso.rows.size(), 4u);
    EXPECT_EQ(impreso.columnHeaders[0], "Cuenta");
    EXPECT_EQ(impreso.rows.back(),
              (std::vector<std::string>{"T O T A L E S", "", "90.00", "", "-45.00", "45.00"}));
    EXPECT_EQ(g.maxRows(), 2);
}

// The daily detail by itself: its words and layout, a row per day with the rate to four decimals, Enter
// going on as Tab and Escape closing it; its print heads each side with its own rate, an empty one as 0,
// and closes with the total.
TEST_P(Numerales, TheDailyDetailListsEachDayAndPrintsItsSide) {
    accounts::MFRMNumeralesDetalleDiario d(s());
    d.load();
    EXPECT_EQ((std::vector<std::string>{d.caption(), d.MLBLPeriodo.caption(), d.MLBLTasaMensual.caption(),
                                        d.MLBLTotal.caption(), d.SCMDImprimir.caption()}),
              (std::vector<std::string>{"Detalle Diario de Calculo de Intereses por Numerales",
                                        "Período :", "Tasa mensual :", "Total", "&Imprimir"}));
    EXPECT_EQ(d.startPosition(), ui::Form::StartPosition::CenterScreen);
    EXPECT_TRUE(d.SCMDSalir.isCancel());
    EXPECT_EQ(d.FTXTCuenta.widthChars(), 40);
    EXPECT_TRUE(d.FPDSTotal.thousandsSeparator());
    EXPECT_EQ(d.FTXTCuenta.layoutRow(), d.MLBLCuenta.layoutRow());
    EXPECT_EQ(d.FPDSTasaMensual.layoutRow(), d.MLBLTasaMensual.layoutRow());
    EXPECT_NE(d.FPDSTasaMensual.layoutRow(), d.FTXTCuenta.layoutRow());
    ui::Grid& g = d.FSPRDetalle;
    EXPECT_EQ(g.operationMode(), ui::Grid::OperationMode::ReadOnly);
    const char* cabeceras[] = {"Fecha", "Saldo del Día", "Numeral", "Tasa del Día", "Interes"};
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(g.columnHeader(c), cabeceras[c - 1]) << c;
        EXPECT_EQ(g.colWidth(c), static_cast<int>((c == 1 ? 12 : 16) * ui::Grid::TwipsPerChar + 0.5)) << c;
    }
    d.LlenarDetalle({{dia(1, 4, 2024), 0.1234, 1000, 1.234}, {dia(2, 4, 2024), 0.1234, 500, 0.617}});
    EXPECT_TRUE(g.reDraw());
    EXPECT_EQ(
        (std::vector<std::string>{g.text(2, 1), g.text(2, 2), g.text(2, 3), g.text(2, 4), g.text(2, 5)}),
        (std::vector<std::string>{"02/04/2024", "500.00", "1,500.00", "0.1234", "0.62"}));
    d.show();
    d.requestFocus(d.FTXTCuenta);
    d.pressKey(ui::keys::Return);
    EXPECT_NE(d.activeControl(), &d.FTXTCuenta) << "Enter goes on as Tab";

    d.FTXTCuenta.setText("(01-000010)-Agro Norte");
    d.FPDSTotal.setValue("1.85");
    d.LOC_DeuAcr = "A";
    d.clickControl(d.SCMDImprimir);
    ASSERT_EQ(host_.printedGrids().size(), 1u);
    const ui::GridPrintJob& impreso = host_.printedGrids().back();
    const std::string cabeza = accounts::CodigoFuente("Arial", 12, true) + "INTERESES POR NUMERALES/n/n" +
                               accounts::CodigoFuente("Arial", 9) + "Fecha: ";
    for (const std::string& t : {cabeza, std::string("/nTasa Acreedora Mensual : 0.0000 %/n"),
                                 std::string("Cuenta : (01-000010)-Agro Norte")})
        EXPECT_NE(impreso.header.find(t), std::string::npos) << t << "\n" << impreso.header;
    EXPECT_EQ(impreso.footer, accounts::CodigoFuente("Arial", 9) + "/cPágina /p");
    ASSERT_EQ(impreso.rows.size(), 4u);
    EXPECT_EQ(impreso.rows.back(), (std::vector<std::string>{"", "", "", "TOTAL", "1.85"}));
    EXPECT_EQ(g.maxRows(), 2);
}

// Every account's numerals and interest equal those of one aggregate query per day over its
// movements (a debit counting from its due date plus the debtor grace days, a credit plus the
// creditor's): movements before and inside the period, a day whose balance is exactly 0, balances
// that change sign. A debit due on the first day with 5 grace days counts from the sixth; the daily
// rate is the monthly one / 30 to four decimals.
TEST_P(Numerales, EachAccountEqualsTheSumOfItsDailyBalancesQueriedDayByDay) {
    cuenta(1, 10, "Primer Dia");
    cuota(1, 10, dia(1, 3, 2024), "D", "1000");
    cuenta(1, 20, "Cambia de Signo");
    cuota(1, 20, dia(10, 2, 2024), "D", "2500.55");
    cuota(1, 20, dia(8, 3, 2024), "H", "2500.55");  // 0 from 11/03 to 14/03
    cuota(1, 20, dia(10, 3, 2024), "D", "700.10");
    cuota(1, 20, dia(25, 3, 2024), "H", "1200.33");
    cuota(1, 20, dia(12, 4, 2024), "D", "99.99");
    cuenta(1, 30, "Acreedora");
    cuota(1, 30, dia(20, 12, 2023), "H", "12345.67");
    cuota(1, 30, dia(31, 3, 2024), "D", "20000");
    cuota(1, 30, dia(16, 4, 2024), "D", "5000");  // after the period
    MFRMNumerales& f = abrir("01/03/2024", "15/04/2024", "2.5", "1.7", 5);
    f.FPLIDiasdeGraciaAcreedor.setText("3");
    calcular(f);
    ASSERT_EQ(f.TasasDeudoras().size(), 46u);
    EXPECT_DOUBLE_EQ(f.TasasDeudoras().front().tasa, 0.0833);
    EXPECT_DOUBLE_EQ(f.TasasAcreedoras().back().tasa, 0.0567);
    const ui::Grid& g = f.FSPRNumerales;
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, ColNumeralD), "41,000.00") << "from 06/03 to 15/04";
    EXPECT_EQ(g.text(1, ColInteresD), "34.15") << "41,000 x 0.0833 / 100";

    const db::DateTime desde = dia(1, 3, 2024);
    auto masDias = [](const db::DateTime& d, int n) { return db::DateTime::fromSerial(d.toSerial() + n); };
    double totalD = 0, totalH = 0;
    for (int fila = 1; fila <= 3; ++fila) {
        const std::int32_t codigo = fila * 10;
        double numeralD = 0, interesD = 0, numeralA = 0, interesA = 0;
        for (int i = 0; i < 46; ++i) {
            const db::DateTime hoy = masDias(desde, i);
            db::RecordSet rs = admin->query(
                "SELECT SUM(CASE WHEN DEU_AFECTACION = 'D' THEN DEU_IMPORTELOCAL ELSE -DEU_IMPORTELOCAL END) "
                "FROM IECTASCTES WHERE DEU_CODIGOUEN = 1 AND DEU_CODIGOMAE = ? AND ((DEU_AFECTACION = 'D' "
                "AND "
                "DEU_FECHADEUDA < ?) OR (DEU_AFECTACION = 'H' AND DEU_FECHADEUDA < ?))",
                {Value(codigo), Value(masDias(hoy, -5 + 1)), Value(masDias(hoy, -3 + 1))});
            const double saldo = rs.eof() ? 0 : rs[0].toCurrencyOr(db::Currency{}).toDouble();
            if (saldo > 0) {
                numeralD += saldo;
                interesD += saldo * 0.0833 / 100;
            } else {
                numeralA += saldo;
                interesA += saldo * 0.0567 / 100;
            }
        }
        const double esperado[] = {numeralD, interesD, numeralA, interesA};
        for (int c = ColNumeralD; c <= ColInteresA; ++c)
            EXPECT_EQ(g.value(fila, c), db::Currency::fromDouble(esperado[c - ColNumeralD]).toString())
                << "account " << codigo << " column " << c;
        EXPECT_NE(numeralD, 0) << codigo;
        totalD += interesD;
        totalH += interesA;
    }
    EXPECT_EQ(f.FPDSTotalD.text(), os::formatearNumero(totalD, 2));
    EXPECT_EQ(f.FPDSTotalH.text(), os::formatearNumero(totalH, 2));
    EXPECT_EQ(f.FPDSTotalNeto.text(), os::formatearNumero(totalD + totalH, 2));
}

// The daily rate is shown with four decimals and read back, so its halves go away from zero, as those
// of ROUND inside a grid formula do (a spreadsheet's); the program's own rounding sends them to even.
TEST(RedondeoNumerales, RateAndGridFormulaHalveAwayFromZero) {
    struct Caso {
        double mensual, diaria;
    };
    const Caso casos[] = {
        {3.0015, 0.1001},  // 0.10005 per day
        {0.0015, 0.0001},  // 0.00005
        {0.0045, 0.0002},  // 0.00015
        {-3.0015, -0.1001}, {3, 0.1},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(accounts::TasaDiaria(c.mensual), c.diaria) << c.mensual;
    ui::TestHost host;
    ui::Form form(host, "F");
    ui::Grid& g = form.add<ui::Grid>("G");
    g.setMaxCols(2);
    g.setMaxRows(2);
    ui::CellFormat f;
    f.type = ui::CellType::Number;
    f.decimals = 2;
    g.setColumnFormat(2, f);
    g.setValue(1, 1, "2.345");
    g.setValue(2, 1, "-2.345");
    g.setFormula(1, 2, "ROUND(A#,2)");
    g.setFormula(2, 2, "ROUND(A#,2)");
    EXPECT_EQ(g.value(1, 2), "2.35");
    EXPECT_EQ(g.value(2, 2), "-2.35");
    EXPECT_DOUBLE_EQ(db::roundHalfEven(2.345, 2), 2.34);
}

}  // namespace
