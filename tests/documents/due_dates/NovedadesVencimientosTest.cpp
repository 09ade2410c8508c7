// The instalment editor headless on both engines, as a document opens it in mode "A": the plan by
// amount or by percentage with the last instalment taking the rounding, the due dates month by month,
// the calling voucher's treatments, the totals check, a row without a due date, Insert, a last row of
// 0, the closing date, the currency-1 rule, Salir, and the first due date the documents read back; and
// a stored plan loaded in modification and consultation.
#include "accounts/Registro.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Aperturas.h"
#include "tests/accounts/statement/Resumen.h"

namespace {

using db::Value;
using documents::MFRMNovedadesVencimientos;
using resumentest::dia;
using ui::MsgResult;

class NovedadesVencimientos : public resumentest::Resumen {
  protected:
    void TearDown() override {
        if (s_ && s().GLO_EditorVencimientos) {
            if (editor().isLoaded()) editor().unload();
            s().GLO_EditorVencimientos.reset();
        }
        Resumen::TearDown();
    }
    documents::MFRMNovedadesVencimientos& editor() { return documents::EditorVencimientos(s()); }
    // A new plan as the documents prepare it: total, instalments, first due date, currency and rate.
    documents::MFRMNovedadesVencimientos& nuevo(const std::string& total, int cuotas,
                                                const std::string& primero, long moneda = 2,
                                                const std::string& cotizacion = "1") {
        s().GLO_Modo = "A";
        documents::MFRMNovedadesVencimientos& f = editor();
        if (f.isVisible()) f.hide();
        f.PrimeraActivacion = true;
        f.LOC_TipoVencimientos = "C";
        f.FTXTDescripcion.setText("Factura");
        f.FPLICuotas.setText(std::to_string(cuotas));
        f.FPDT1erVto.setText(primero);
        f.FPDTUltVto.setText(primero);
        f.FPDSTotal.setText(total);
        f.FPDSCotizacionDolar.setText(cotizacion);
        f.MCBXMoneda.clear();
        f.MCBXMoneda.addItem(moneda == 1 ? "PESOS" : "DOLAR", moneda);
        f.MCBXMoneda.setListIndex(0);
        f.LOC_ActualizoSpread = true;
        f.show();
        f.requestFocus(f.FSPRVencimientos);
        return f;
    }
    // A stored plan as a document shows it: its key in the session, its total in the header.
    documents::MFRMNovedadesVencimientos& guardado(const std::string& modo, std::int32_t numero,
                                                   const std::string& total) {
        s().GLO_Modo = modo;
        s().GLO_TipoComprobante = "FC";
        s().GLO_CodigoComprobante = "FAC";
        s().GLO_LetraComprobante = "A";
        s().GLO_SucursalComprobante = 1;
        s().GLO_NumeroComprobante = numero;
        s().GLO_FechaComprobante = dia(10, 1, 2024);
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 10;
        documents::MFRMNovedadesVencimientos& f = editor();
        if (f.isVisible()) f.hide();
        f.PrimeraActivacion = true;
        f.LOC_TipoVencimientos = "C";
        f.FPDSTotal.setText(total);
        f.LOC_ActualizoSpread = true;
        f.show();
        f.requestFocus(f.FSPRVencimientos);
        return f;
    }
    void cuota(std::int16_t n, db::DateTime vto, const std::string& importe) {
        resumentest::Movimiento m;
        m.cuota = n;
        m.fechaCbte = dia(10, 1, 2024);
        m.fechaDeuda = vto;
        m.importe = importe;
        mov(m);
        admin->execute("UPDATE IECTASCTES SET DEU_CAMBIO = 1");
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) { return Resumen::columna(g, col); }
    // Typed by the user and left with a move down.
    void escribir(documents::MFRMNovedadesVencimientos& f, int fila, int col, const std::string& valor) {
        f.FSPRVencimientos.setActiveCell(fila, col);
        f.typeText(valor);
        f.pressKey(ui::keys::Down);
    }
    void tecla(documents::MFRMNovedadesVencimientos& f, int k) {
        int t = k;
        f.FSPRVencimientos.onKeyDown(t, 0);
    }
};
ORV_ON_BOTH_ENGINES(NovedadesVencimientos);

TEST_P(NovedadesVencimientos, ATotalSplitsEvenlyAndTheLastInstalmentTakesTheRounding) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 3, "31/01/2028");
    const ui::Grid& g = f.FSPRVencimientos;
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(columna(g, f.ColImporte), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    EXPECT_EQ(columna(g, 4), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    EXPECT_EQ(columna(g, f.ColVencimiento),
              (std::vector<std::string>{"31/01/2028", "29/02/2028", "31/03/2028"}));
    EXPECT_EQ(f.FPDSImporteAcumulado.value(), "100");
    EXPECT_EQ(f.FPDTUltVto.text(), "31/03/2028");
    EXPECT_TRUE(f.FPLICuotas.readOnly());
    EXPECT_EQ(f.caption(), "Alta de Vencimientos");

    f.FPDSImporteAcumulado.setValue("0");
    documents::MFRMNovedadesVencimientos& h = nuevo("100", 2, "31/01/2025");
    EXPECT_EQ(columna(h.FSPRVencimientos, 1), (std::vector<std::string>{"31/01/2025", "28/02/2025"}));
}

// What the documents read back: every row with its due date and amounts, the description, the
// totals, the currency and the rate; nothing, and not loaded, before there is an editor.
TEST_P(NovedadesVencimientos, ThePlanReadsBackEveryRowAndTheHeader) {
    const documents::PlanVencimientos vacio = documents::LeerPlanVencimientos(s());
    EXPECT_FALSE(vacio.Cargado);
    EXPECT_TRUE(vacio.Cuotas.empty());
    EXPECT_FALSE(vacio.Moneda);
    nuevo("100", 3, "31/01/2028", 2, "2");
    const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s());
    EXPECT_TRUE(plan.Cargado);
    ASSERT_EQ(plan.Cuotas.size(), 3u);
    std::vector<std::string> vencimientos, importes, enMoneda;
    for (const documents::CuotaVencimiento& c : plan.Cuotas) {
        vencimientos.push_back(c.Vencimiento);
        importes.push_back(c.Importe.toString());
        enMoneda.push_back(c.ImporteMoneda.toString());
    }
    EXPECT_EQ(vencimientos, (std::vector<std::string>{"31/01/2028", "29/02/2028", "31/03/2028"}));
    EXPECT_EQ(importes, (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    EXPECT_EQ(enMoneda, (std::vector<std::string>{"16.665", "16.665", "16.67"}));
    EXPECT_EQ(plan.Descripcion, "Factura");
    EXPECT_EQ(plan.ImporteAcumulado.toString(), "100");
    EXPECT_EQ(plan.Moneda, 2);
    EXPECT_EQ(plan.Cotizacion.toString(), "2");
    EXPECT_EQ(plan.CotizacionTexto, "2.0000");
    EXPECT_EQ(plan.Total, "100");
    EXPECT_EQ(plan.PrimerVencimientoCabecera, "31/01/2028");
    EXPECT_EQ(plan.CantidadCuotas, "3");
    EXPECT_EQ(plan.PrimerVencimiento(dia(1, 1, 2000)), dia(31, 1, 2028));
}

// Month by month from the 31st, a month without that day falls on its last: February has 29 days in a
// leap year (2024, and 2000, a multiple of 400) and 28 in a common one (2023, and 1900, a century).
TEST_P(NovedadesVencimientos, MonthlyDueDatesFallOnTheLastDayOfAShortMonth) {
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = '1899-12-31'");
    for (const auto& [anio, febrero] : {std::pair{"2024", "29"}, std::pair{"2023", "28"},
                                        std::pair{"2000", "29"}, std::pair{"1900", "28"}}) {
        SCOPED_TRACE(anio);
        documents::MFRMNovedadesVencimientos& f = nuevo("300", 3, std::string("31/01/") + anio);
        EXPECT_EQ(
            columna(f.FSPRVencimientos, f.ColVencimiento),
            (std::vector<std::string>{std::string("31/01/") + anio, std::string(febrero) + "/02/" + anio,
                                      std::string("31/03/") + anio}));
        f.hide();
        f.unload();
    }
}

// The documents of other areas open the editor by name: it takes their properties and fields, is
// shown and stays loaded for them to read back; a caller that only sets it does not show it.
TEST_P(NovedadesVencimientos, OpenedByNameItTakesTheCallersValuesAndStaysLoaded) {
    accounts::RegistrarFormularios();
    s().GLO_Modo = "A";
    int mostrado = 0;
    host_.onModal("MFRMNovedadesVencimientos", [&](ui::Form& f) {
        ++mostrado;
        f.hide();
    });
    forms::Apertura a{s(), "MFRMNovedadesVencimientos"};
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"LOC_ActualizoSpread", Value(true)},
                     {"LOC_TipoVencimientos", Value("C")},
                     {"FPLICuotas", Value("1")},
                     {"FPDSTotal", Value("121.00")},
                     {"FPDT1erVto", Value("05/03/2028")},
                     {"FPDTUltVto", Value("05/03/2028")},
                     {"FTXTDescripcion", Value("Nota")},
                     {"FPDSCotizacionDolar", Value("1")},
                     {"MCBXMoneda", Value("PESOS")},
                     {"MCBXMonedaItemData", Value(std::int32_t{1})}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(mostrado, 1);
    ASSERT_TRUE(s().GLO_EditorVencimientos);
    documents::MFRMNovedadesVencimientos& f = editor();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen) << "in the middle of the screen";
    EXPECT_EQ(f.FTXTDescripcion.text(), "Nota");
    EXPECT_EQ(f.FPDSTotal.value(), "121");
    ASSERT_EQ(f.MCBXMoneda.listCount(), 1);
    EXPECT_EQ(f.MCBXMoneda.itemData(0), 1);

    forms::Apertura b{s(), "MFRMNovedadesVencimientos"};
    b.propiedades = {{"FPLICuotas", Value("0")}, {"MostrarEditor", Value(false)}};
    ASSERT_TRUE(forms::AbrirFormulario(b));
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(f.FPLICuotas.value(), "0");
}

// 100.00 from 10/03/2024 under each treatment of the calling voucher.
TEST_P(NovedadesVencimientos, EachTreatmentBuildsItsOwnPlan) {
    using V = std::vector<std::string>;
    const struct {
        const char* tratamiento;
        const char* opcion30;
        double fija;
        std::int16_t cantidad;
        int cuotas;
        V importes, vencimientos;
        bool fechaBloqueada, importeBloqueado;
    } casos[] = {
        {"", "", 0, 0, 3, V{"33.33", "33.33", "33.34"}, V{"10/03/2024", "10/04/2024", "10/05/2024"}, false,
         false},
        {"PF", "1", 30, 0, 1, V{"30.00", "70.00"}, V{"10/03/2024", "10/03/2024"}, true, false},
        {"PF", "0", 30, 0, 1, V{"70.00", "30.00"}, V{"10/03/2024", "10/03/2024"}, true, false},
        {"DC", "", 0, 1, 1, V{"100.00"}, V{"10/03/2024"}, true, true},
        {"DC", "", 40, 2, 1, V{"60.00", "40.00"}, V{"10/03/2024", "10/03/2024"}, true, true},
        {"TT", "", 0, 0, 4, V{"100.00"}, V{"10/03/2024"}, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tratamiento) + "/" + c.opcion30);
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_CODIGO = 30");
        if (*c.opcion30)
            admin->execute(
                "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (?, 30, ?)",
                {Value(s().GLO_CodigoUEN), Value(std::string(c.opcion30))});
        documents::MFRMNovedadesVencimientos& e = editor();
        e.LOC_Tratamiento = c.tratamiento;
        e.LOC_ImporteUnaCuota = c.fija;
        e.LOC_CantidadCuotas = c.cantidad;
        documents::MFRMNovedadesVencimientos& f = nuevo("100", c.cuotas, "10/03/2024");
        const ui::Grid& g = f.FSPRVencimientos;
        EXPECT_EQ(columna(g, f.ColImporte), c.importes);
        EXPECT_EQ(columna(g, f.ColVencimiento), c.vencimientos);
        EXPECT_EQ(f.FPLICuotas.value(), std::to_string(c.importes.size()));
        EXPECT_EQ(f.FPDTUltVto.text(), c.vencimientos.back());
        EXPECT_EQ(f.FPDSImporteAcumulado.value(), "100");
        EXPECT_TRUE(f.ControloTotales());
        EXPECT_TRUE(f.FPDT1erVto.readOnly());
        EXPECT_FALSE(f.FPDT1erVto.tabStop()) << "Tab does not stop on a box that takes no typing";
        EXPECT_FALSE(f.MCBXMoneda.enabled()) << "the currency is the voucher's";
        EXPECT_EQ(g.locked(1, f.ColVencimiento), c.fechaBloqueada);
        EXPECT_EQ(g.locked(1, f.ColImporte), c.importeBloqueado);
        // A fixed instalment of an exchange-difference note is typed nowhere.
        if (std::string(c.tratamiento) == "DC") {
            for (int r = 1; r <= g.maxRows(); ++r)
                EXPECT_TRUE(g.locked(r, f.ColVencimiento) && g.locked(r, f.ColImporte)) << "row " << r;
        }
        EXPECT_EQ(g.columnHeader(f.ColVencimiento), "Vencimiento");
        f.hide();
        f.unload();
    }
}

TEST_P(NovedadesVencimientos, TheTotalsCheckRefusesAMismatchAndNegativesUnlessAllowed) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
    ui::Grid& g = f.FSPRVencimientos;
    EXPECT_TRUE(f.ControloTotales());
    auto importes = [&](const char* primera, const char* segunda) {
        for (auto [r, v] : {std::pair{1, primera}, std::pair{2, segunda}}) {
            g.setFormula(r, f.ColImporte, "");
            g.setValue(r, f.ColImporte, v);
        }
    };
    importes("60", "30");
    EXPECT_FALSE(f.ControloTotales());
    EXPECT_EQ(f.FPDSImporteAcumulado.value(), "90");
    importes("150", "-50");
    EXPECT_FALSE(f.ControloTotales());
    f.PermiteImportesNegativos = true;
    EXPECT_TRUE(f.ControloTotales());
}

TEST_P(NovedadesVencimientos, AStoredPlanTakesTheRemainderFormulasOnlyWhereItMayChange) {
    cuota(1, dia(10, 2, 2024), "60");
    cuota(2, dia(10, 3, 2024), "40");
    admin->execute("UPDATE IECTASCTES SET DEU_CAMBIO = 7.5");
    documents::MFRMNovedadesVencimientos& m = guardado("M", 1, "100");
    const ui::Grid& g = m.FSPRVencimientos;
    EXPECT_EQ(columna(g, 8), (std::vector<std::string>{"7.50", "7.50"})) << "each instalment's rate";
    EXPECT_EQ(m.caption(), "Modificación de Vencimientos");
    EXPECT_EQ(columna(g, m.ColImporte), (std::vector<std::string>{"60.00", "40.00"}));
    EXPECT_EQ(columna(g, 4), (std::vector<std::string>{"60.00", "40.00"}));
    EXPECT_EQ(g.formula(1, m.ColImporteMoneda), "ROUND(C#/H#,4)");
    EXPECT_EQ(g.formula(2, m.ColImporte), "ROUND((E#-SUM(C1:C1)),2)");
    EXPECT_EQ(m.FPLICuotas.value(), "2");
    EXPECT_EQ(m.FPDT1erVto.text(), "10/02/2024");
    EXPECT_EQ(m.FPDTUltVto.text(), "10/03/2024");
    EXPECT_EQ(m.FTXTDescripcion.text(), "Factura");
    EXPECT_TRUE(m.FTXTDescripcion.readOnly());
    EXPECT_EQ(m.MCBXMoneda.text(), "PESOS");
    m.hide();
    m.unload();

    admin->execute("DELETE FROM IECTASCTES WHERE DEU_CUOTA = 2");
    documents::MFRMNovedadesVencimientos& c = guardado("C", 1, "60");
    ASSERT_EQ(c.FSPRVencimientos.maxRows(), 1);
    for (int col : {c.ColImporteMoneda, c.ColImporte, 4}) EXPECT_EQ(c.FSPRVencimientos.formula(1, col), "");
    EXPECT_EQ(c.FSPRVencimientos.text(1, 4), "100.00");
    c.hide();
    c.unload();

    // No movements for the key: the grid stays empty and the header as the caller left it.
    documents::MFRMNovedadesVencimientos& e = editor();
    e.FTXTDescripcion.setText("Previa");
    e.FPLICuotas.setText("3");
    documents::MFRMNovedadesVencimientos& v = guardado("C", 99, "60");
    EXPECT_EQ(v.FSPRVencimientos.maxRows(), 0);
    EXPECT_EQ(v.FTXTDescripcion.text(), "Previa");
    EXPECT_EQ(v.FPLICuotas.value(), "3");
}

TEST_P(NovedadesVencimientos, TheFirstColumnTypedDrivesAndLocksTheOther) {
    documents::MFRMNovedadesVencimientos& f = nuevo("300", 3, "10/03/2024");
    escribir(f, 1, 4, "50");  // a percentage first
    const ui::Grid& g = f.FSPRVencimientos;
    EXPECT_EQ(g.text(1, f.ColImporte), "150.00");
    EXPECT_EQ(g.formula(2, f.ColImporte), "ROUND(D#*E#/100,2)") << "the amounts follow the percentages";
    EXPECT_EQ(columna(g, 4), (std::vector<std::string>{"50.00", "33.33", "16.67"}));
    EXPECT_EQ(g.text(3, f.ColImporte), "50.01");
    for (int r = 1; r <= 3; ++r) EXPECT_TRUE(g.locked(r, f.ColImporte)) << "row " << r;

    documents::MFRMNovedadesVencimientos& a = nuevo("300", 3, "10/03/2024");
    escribir(a, 2, a.ColImporte, "120");  // an amount first
    EXPECT_EQ(a.FSPRVencimientos.formula(1, 4), "ROUND(C#/E#*100,2)");
    EXPECT_EQ(columna(a.FSPRVencimientos, a.ColImporte),
              (std::vector<std::string>{"100.00", "120.00", "80.00"}));
    EXPECT_EQ(columna(a.FSPRVencimientos, 4), (std::vector<std::string>{"33.33", "40.00", "26.67"}));
}

TEST_P(NovedadesVencimientos, InsertOnAFullPlanSaysSoAndALastRowOfZeroIsDropped) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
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
    EXPECT_EQ(documents::LeerPlanVencimientos(s()).PrimerVencimiento(dia(1, 1, 2000)), dia(10, 3, 2024));
}

// Insert on a plan short of its total adds the next instalment a month after the last, with what is
// left of the total; "Grabar" on a new plan without a description refuses it, naming the box.
TEST_P(NovedadesVencimientos, InsertAddsTheNextMonthsInstalmentAndADescriptionIsNeeded) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
    escribir(f, 2, f.ColImporte, "20");
    f.FSPRVencimientos.setActiveCell(2, f.ColImporte);
    tecla(f, ui::keys::Insert);
    ASSERT_EQ(f.FSPRVencimientos.maxRows(), 3);
    EXPECT_EQ(f.FSPRVencimientos.text(3, f.ColVencimiento), "10/05/2024");
    EXPECT_EQ(f.FSPRVencimientos.text(3, f.ColImporte), "30.00");
    EXPECT_EQ(f.FPLICuotas.value(), "3");

    f.FTXTDescripcion.setText(" ");
    host_.expectMessage("Se debe Ingresar un Valor Válido en \"Descripción Cta. Cte.\"", MsgResult::OK,
                        "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_TRUE(f.isVisible()) << "not confirmed";
}

TEST_P(NovedadesVencimientos, ADueDateOnTheClosingDateIsRefusedAndTheDayAfterAccepted) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 1, "01/02/2024");
    ui::Grid& g = f.FSPRVencimientos;
    bool cancel = false;
    g.setText(1, 1, "31/01/2024");
    host_.expectMessage("Fecha Vencimiento Menor a Fecha último Cierre", MsgResult::OK, "Atención");
    g.onLeaveCell(1, 1, 2, 1, cancel);
    EXPECT_TRUE(cancel);
    cancel = false;
    g.setText(1, 1, "01/02/2024");
    g.onLeaveCell(1, 1, 2, 1, cancel);
    EXPECT_FALSE(cancel);
}

// A due date before the previous instalment's is refused from the second row on; the same day is taken.
TEST_P(NovedadesVencimientos, ADueDateBeforeThePreviousInstalmentsIsRefused) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
    ui::Grid& g = f.FSPRVencimientos;
    bool cancel = false;
    g.setText(1, 1, "20/03/2024");
    g.setText(2, 1, "19/03/2024");
    host_.expectMessage("Fecha menor a Fecha de Cuota Anterior", MsgResult::OK, "Atención");
    g.onLeaveCell(1, 2, 2, 2, cancel);
    EXPECT_TRUE(cancel);
    g.setText(2, 1, "20/03/2024");
    cancel = false;
    g.onLeaveCell(1, 2, 2, 2, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// A supplier's voucher of 1,240 in two instalments of 620: a plan whose second row lost its due date,
// whose due date falls before the voucher's, before the row above or on the closing (a date put in a
// cell the user never left), or whose last instalment was typed so that the plan adds up to 720 or
// 6,820, is not confirmed; the row without a date is named, on leaving its cell and on "Grabar", though
// the rows add up.
TEST_P(NovedadesVencimientos, APlanWithoutADueDateOrOffItsTotalIsNotConfirmed) {
    struct Caso {
        const char* que;
        const char* vencimiento;  // the second row's due date
        const char* importe;      // its amount typed (nullptr: the remainder it takes)
        const char* aviso;
        int fila = 2;  // the row whose due date is typed
    };
    const Caso casos[] = {
        {"no due date", "", nullptr, "Fecha Vencimiento Inválida en Cuota 2"},
        {"none on the first row", "", nullptr, "Fecha Vencimiento Inválida en Cuota 1", 1},
        {"no date at all", "31/02/2024", nullptr, "Fecha Vencimiento Inválida en Cuota 2"},
        {"before the voucher's date", "09/03/2024", nullptr, "Fecha Vencimiento menor a Fecha Comprobante"},
        {"the second before the first", "20/04/2024", nullptr, "Fecha menor a Fecha de Cuota Anterior", 1},
        {"on the closing", "31/01/2024", nullptr, "Fecha Vencimiento Menor a Fecha último Cierre", 1},
        {"720 for 1,240", "10/04/2024", "100", "Verifique Totales de Vencimientos"},
        {"6,820 for 1,240", "10/04/2024", "6200", "Verifique Totales de Vencimientos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        documents::MFRMNovedadesVencimientos& f = nuevo("1240", 2, "10/03/2024");
        ui::Grid& g = f.FSPRVencimientos;
        ASSERT_EQ(columna(g, f.ColImporte), (std::vector<std::string>{"620.00", "620.00"}));
        if (c.importe) escribir(f, 2, f.ColImporte, c.importe);
        g.setText(c.fila, f.ColVencimiento, c.vencimiento);
        const std::size_t antes = host_.messages().size();
        host_.expectMessage(c.aviso, MsgResult::OK, "Atención");
        f.clickControl(f.SCMDGrabar);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(host_.messages().size(), antes + 1);
        EXPECT_TRUE(f.isVisible()) << "not confirmed";
        f.clickControl(f.SCMDSalir);
    }
    // Cleared in the cell: refused there by its row while it owes an amount, a row of 0 left alone.
    documents::MFRMNovedadesVencimientos& f = nuevo("1240", 2, "10/03/2024");
    ui::Grid& g = f.FSPRVencimientos;
    bool cancel = false;
    g.setText(2, f.ColVencimiento, "");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Fecha Vencimiento Inválida en Cuota 2", MsgResult::OK,
                        "Atención");
    g.onLeaveCell(f.ColVencimiento, 2, 2, f.ColImporte, cancel);
    EXPECT_TRUE(cancel);
    g.setFormula(2, f.ColImporte, "");
    g.setValue(2, f.ColImporte, "0");
    cancel = false;
    g.onLeaveCell(f.ColVencimiento, 2, 2, f.ColImporte, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(NovedadesVencimientos, CurrencyOneNeedsTheCurrencySumToEqualTheLocalSum) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 1, "10/03/2024", 1, "2");
    host_.expectMessage("Verifique Totales de Vencimientos", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDGrabar);
    EXPECT_TRUE(f.isVisible());
    documents::MFRMNovedadesVencimientos& g = nuevo("100", 1, "10/03/2024", 1, "1");
    g.clickControl(g.SCMDGrabar);
    EXPECT_FALSE(g.isVisible());
}

TEST_P(NovedadesVencimientos, SalirDiscardsThePlanAndTheFirstDueDateFallsBackToTheDefault) {
    EXPECT_EQ(documents::LeerPlanVencimientos(s()).PrimerVencimiento(dia(5, 3, 2024)), dia(5, 3, 2024))
        << "no editor yet";
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 2, "10/03/2024");
    EXPECT_EQ(documents::LeerPlanVencimientos(s()).PrimerVencimiento(dia(5, 3, 2024)), dia(10, 3, 2024));
    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(documents::LeerPlanVencimientos(s()).PrimerVencimiento(dia(5, 3, 2024)), dia(5, 3, 2024));
}

// A click into "Descripción Cta. Cte." from the grid takes the typing there once the plan's checks
// pass; while they fail (a single instalment of 0) the focus stays in the grid, as the checks on leaving
// it keep it, and the box says why.
TEST_P(NovedadesVencimientos, AClickIntoTheDescriptionTakesTheTypingThere) {
    documents::MFRMNovedadesVencimientos& f = nuevo("100", 1, "31/01/2028");
    ASSERT_EQ(f.activeControl(), &f.FSPRVencimientos);
    f.FTXTDescripcion.setText("");
    f.clickControl(f.FTXTDescripcion);
    f.typeText("Flete T7");
    EXPECT_EQ(f.activeControl(), &f.FTXTDescripcion);
    EXPECT_EQ(f.FTXTDescripcion.text(), "Flete T7");
    EXPECT_EQ(f.FSPRVencimientos.value(1, f.ColImporte), "100");

    // The amount typed over with 0 and the cell still being edited, as a user leaves it with a click:
    // every click into the box is refused with the plan's boxes again, never silently, and the typing
    // then goes on in the cell the grid keeps.
    f.requestFocus(f.FSPRVencimientos);
    f.typeText("0");
    for (int clic = 1; clic <= 2; ++clic) {
        SCOPED_TRACE(clic);
        host_.expectMessage("Al menos se debe ingresar un renglon", MsgResult::OK, "Atención");
        host_.expectMessage("Verifique Cuotas de Vencimientos", MsgResult::OK, "Atención");
        host_.expectMessage("Verifique Totales de Vencimientos", MsgResult::OK, "Atención");
        f.clickControl(f.FTXTDescripcion);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_EQ(f.activeControl(), &f.FSPRVencimientos);
    }
    f.typeText("5");
    EXPECT_EQ(f.FTXTDescripcion.text(), "Flete T7");
    EXPECT_EQ(f.FSPRVencimientos.text(1, f.ColImporte), "05");
}

}  // namespace
