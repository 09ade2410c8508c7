// The instalment editor headless on both engines, as a document opens it in mode "A": the plan by
// amount or by percentage with the last instalment taking the rounding, the due dates month by month,
// Insert, a last row of 0, the closing date, the currency-1 rule, Salir, and the first due date the
// documents read back.
#include "accounts/due_dates/MFRMNovedadesVencimientos.h"
#include "business/Vencimientos.h"
#include "tests/accounts/statement/Resumen.h"

namespace {

using accounts::MFRMNovedadesVencimientos;
using resumentest::dia;
using ui::MsgResult;

// These tests drive the instalment editor as a document would: nuevo fills its fields and shows
// it, which lays out the grid, and the assertions then read cells, formulas and totals. Cells are
// changed either by keystrokes sent to the form, in escribir, or by calling the grid's handlers
// directly, as tecla and the closing-date test do. The editor is reached through the session,
// where business::ObtenerPrimerVencimiento also finds its plan. Confirming only hides it, so a
// test can prepare a second plan after the first, and TearDown has to drop it.
class NovedadesVencimientos : public resumentest::Resumen {
  protected:
    // The editor hangs from the session, so it is unloaded and released before the base class
    // takes down the rest. s_ is tested before s() is used, and a form already unloaded by Salir
    // is not unloaded twice.
    void TearDown() override {
        if (s_ && s().GLO_EditorVencimientos) {
            if (editor().isLoaded()) editor().unload();
            s().GLO_EditorVencimientos.reset();
        }
        Resumen::TearDown();
    }
    MFRMNovedadesVencimientos& editor() { return accounts::EditorVencimientos(s()); }
    // A new plan as the documents prepare it: total, instalments, first due date, currency and rate.
    MFRMNovedadesVencimientos& nuevo(const std::string& total, int cuotas, const std::string& primero,
                                     long moneda = 2, const std::string& cotizacion = "1") {
        s().GLO_Modo = "A";
        MFRMNovedadesVencimientos& f = editor();
        // A test's second plan can start with the first still on screen; hiding it makes the
        // show() below a new showing, with PrimeraActivacion raised again.
        if (f.isVisible()) f.hide();
        f.PrimeraActivacion = true;
        f.LOC_TipoVencimientos = "C";
        f.FTXTDescripcion.setText("Factura");
        f.FPLICuotas.setText(std::to_string(cuotas));
        f.FPDT1erVto.setText(primero);
        // The last due date starts equal to the first and the editor moves it on: three
        // instalments from 31/01/2028 leave it at 31/03/2028.
        f.FPDTUltVto.setText(primero);
        f.FPDSTotal.setText(total);
        f.FPDSCotizacionDolar.setText(cotizacion);
        // Without the clear, a second plan would add its currency after the earlier one and index
        // 0 would still select the old currency.
        f.MCBXMoneda.clear();
        f.MCBXMoneda.addItem(moneda == 1 ? "PESOS" : "DOLAR", moneda);
        f.MCBXMoneda.setListIndex(0);
        f.LOC_ActualizoSpread = true;
        // Every field above has to be in place by now, because the tests read the finished grid
        // straight after this call.
        f.show();
        // escribir sends its keys to the form and names no control, so the grid must have the
        // focus.
        f.requestFocus(f.FSPRVencimientos);
        return f;
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) { return Resumen::columna(g, col); }
    // Typed by the user and left with a move down.
    void escribir(MFRMNovedadesVencimientos& f, int fila, int col, const std::string& valor) {
        // The typed value takes effect when the cell is left. The rows typed in these tests have
        // another row below, so Down does leave them.
        f.FSPRVencimientos.setActiveCell(fila, col);
        f.typeText(valor);
        f.pressKey(ui::keys::Down);
    }
    void tecla(MFRMNovedadesVencimientos& f, int k) {
        // The handler is given a local copy of the key, so anything it writes back to it is
        // dropped. Calling it directly also makes the focus irrelevant.
        int t = k;
        f.FSPRVencimientos.onKeyDown(t, 0);
    }
};
ORV_ON_BOTH_ENGINES(NovedadesVencimientos);

TEST_P(NovedadesVencimientos, ATotalSplitsEvenlyAndTheLastInstalmentTakesTheRounding) {
    MFRMNovedadesVencimientos& f = nuevo("100", 3, "31/01/2028");
    const ui::Grid& g = f.FSPRVencimientos;
    ASSERT_EQ(g.maxRows(), 3);
    // 100 / 3 rounds to 33.33; two of those make 66.66, and the last row takes the remaining
    // 33.34.
    EXPECT_EQ(columna(g, f.ColImporte), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    // With a total of 100 the percentages have the same figures as the amounts.
    EXPECT_EQ(columna(g, 4), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    // 2028 is a leap year, so February ends on the 29th. March returns to the 31st, which shows
    // that the shortened day is not carried forward.
    EXPECT_EQ(columna(g, f.ColVencimiento),
              (std::vector<std::string>{"31/01/2028", "29/02/2028", "31/03/2028"}));
    EXPECT_EQ(f.FPDSImporteAcumulado.value(), "100");
    EXPECT_EQ(f.FPDTUltVto.text(), "31/03/2028");
    EXPECT_TRUE(f.FPLICuotas.readOnly());
    EXPECT_EQ(f.caption(), "Alta de Vencimientos");

    // nuevo does not touch the accumulated amount, which still holds the 100 of the first plan.
    f.FPDSImporteAcumulado.setValue("0");
    MFRMNovedadesVencimientos& h = nuevo("100", 2, "31/01/2025");
    EXPECT_EQ(columna(h.FSPRVencimientos, 1), (std::vector<std::string>{"31/01/2025", "28/02/2025"}));
}

TEST_P(NovedadesVencimientos, TheFirstColumnTypedDrivesAndLocksTheOther) {
    MFRMNovedadesVencimientos& f = nuevo("300", 3, "10/03/2024");
    escribir(f, 1, 4, "50");  // a percentage first
    const ui::Grid& g = f.FSPRVencimientos;
    EXPECT_EQ(g.text(1, f.ColImporte), "150.00");
    EXPECT_EQ(g.formula(2, f.ColImporte), "ROUND(D#*E#/100,2)") << "the amounts follow the percentages";
    // The last percentage is what remains: 100 - 50 - 33.33 = 16.67. Row 2 gives 33.33 * 300 / 100
    // = 99.99, so the last amount is 300 - 150 - 99.99 = 50.01.
    EXPECT_EQ(columna(g, 4), (std::vector<std::string>{"50.00", "33.33", "16.67"}));
    EXPECT_EQ(g.text(3, f.ColImporte), "50.01");

    // The column that drives is chosen again for each plan: the same editor now takes an amount
    // first, and the formula moves to the percentages.
    MFRMNovedadesVencimientos& a = nuevo("300", 3, "10/03/2024");
    escribir(a, 2, a.ColImporte, "120");  // an amount first
    EXPECT_EQ(a.FSPRVencimientos.formula(1, 4), "ROUND(C#/E#*100,2)");
    EXPECT_EQ(columna(a.FSPRVencimientos, a.ColImporte),
              (std::vector<std::string>{"100.00", "120.00", "80.00"}));
    EXPECT_EQ(columna(a.FSPRVencimientos, 4), (std::vector<std::string>{"33.33", "40.00", "26.67"}));
}

TEST_P(NovedadesVencimientos, InsertOnAFullPlanSaysSoAndALastRowOfZeroIsDropped) {
    MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
    // The message and its answer are registered before the key that raises it. The two rows
    // already add up to 100, so there is nothing left for a new row.
    host_.expectMessage("Primero modifique importe última Cuota y luego agregue nueva fila", MsgResult::OK,
                        "Atención");
    tecla(f, ui::keys::Insert);
    EXPECT_EQ(f.FSPRVencimientos.maxRows(), 2);

    escribir(f, 1, f.ColImporte, "100");  // the last row is left with 0
    EXPECT_EQ(f.FSPRVencimientos.text(2, f.ColImporte), "0.00");
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(f.FSPRVencimientos.maxRows(), 1);
    EXPECT_EQ(f.FPLICuotas.value(), "1");
    EXPECT_FALSE(f.isVisible()) << "confirmed: hidden, kept for the caller";
    EXPECT_TRUE(f.isLoaded());
    // The confirmed plan is still loaded, so its own date is returned and not the default passed
    // in.
    EXPECT_EQ(business::ObtenerPrimerVencimiento(s(), dia(1, 1, 2000)), dia(10, 3, 2024));
}

TEST_P(NovedadesVencimientos, ADueDateOnTheClosingDateIsRefusedAndTheDayAfterAccepted) {
    MFRMNovedadesVencimientos& f = nuevo("100", 1, "01/02/2024");
    ui::Grid& g = f.FSPRVencimientos;
    bool cancel = false;
    // setText sends no keys, so the date is checked only by the explicit onLeaveCell call.
    g.setText(1, 1, "31/01/2024");
    host_.expectMessage("Fecha Vencimiento Menor a Fecha último Cierre", MsgResult::OK, "Atención");
    g.onLeaveCell(1, 1, 2, 1, cancel);
    EXPECT_TRUE(cancel);
    // Cleared so that the true left by the refusal cannot pass for the result of the second check.
    cancel = false;
    g.setText(1, 1, "01/02/2024");
    g.onLeaveCell(1, 1, 2, 1, cancel);
    EXPECT_FALSE(cancel);
}

TEST_P(NovedadesVencimientos, CurrencyOneNeedsTheCurrencySumToEqualTheLocalSum) {
    // At a rate of 2 the two sums differ and saving is refused with the form still open; at a rate
    // of 1 they agree.
    MFRMNovedadesVencimientos& f = nuevo("100", 1, "10/03/2024", 1, "2");
    host_.expectMessage("Verifique Totales de Vencimientos", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(f.isVisible());
    MFRMNovedadesVencimientos& g = nuevo("100", 1, "10/03/2024", 1, "1");
    g.clickControl(g.SCMDGrabar);
    EXPECT_FALSE(g.isVisible());
}

TEST_P(NovedadesVencimientos, SalirDiscardsThePlanAndTheFirstDueDateFallsBackToTheDefault) {
    EXPECT_EQ(business::ObtenerPrimerVencimiento(s(), dia(5, 3, 2024)), dia(5, 3, 2024)) << "created empty";
    MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
    EXPECT_EQ(business::ObtenerPrimerVencimiento(s(), dia(5, 3, 2024)), dia(10, 3, 2024));
    // Unlike SCMDGrabar, which hides the form and keeps it loaded, SCMDSalir unloads it, and the
    // plan's date goes with it.
    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(business::ObtenerPrimerVencimiento(s(), dia(5, 3, 2024)), dia(5, 3, 2024));
}

}  // namespace
