// The receipt's tabs: the stored withholdings with their certificates, when a tab fills, the tab rights
// of a new receipt, and the emptying of a tab with the record locks its rows hold. On both engines.
#include "documents/GrillaRetenciones.h"
#include "tests/treasury/receipt/Recibos.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace recibostest;
using tesoreriatest::pesos;
namespace tab = treasury::receipt::solapa;
namespace col = documents::colretencion;

class SolapasRecibo : public Recibos {
  protected:
    void SetUp() override {
        Recibos::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", std::int16_t{4}},
                      {"ITO_CODIGO", std::int16_t{1}},
                      {"ITO_DESCRIPCION", "IIBB Bs. As."}});
        prueba::fila(*admin, "IMPUESTOS",
                     {{"ITO_CODIGOIMPUESTO", std::int16_t{8}},
                      {"ITO_CODIGO", std::int16_t{5}},
                      {"ITO_DESCRIPCION", "IVA Granos"}});
        prueba::fila(
            *admin, "IEGANNORMALES",
            {{"GNO_CONCEPTO", std::int16_t{78}}, {"GNO_DENOMINACION", "Comercializacion de granos"}});
    }
    // A withholding line of the receipt 1-10: computed base and withholding, applied ones.
    void retencion(std::int32_t grupo, const char* codigo, const Value& concepto, const char* calculada,
                   const char* aplicada, const prueba::Columnas& otras = {}) {
        prueba::Columnas c{{"IMD_CONCEPTOCTACTE", codigo},       {"IMD_TIPOCONCTACTE", "RX"},
                           {"IMD_CONCEPTORETEN", concepto},      {"IMD_BRUTOMONEDA", pesos("1000")},
                           {"IMD_NETOMONEDA", pesos(calculada)}, {"IMD_BRUTOLOCAL", pesos("1000")},
                           {"IMD_NETOLOCAL", pesos(aplicada)}};
        c.insert(c.end(), otras.begin(), otras.end());
        linea(grupo, c);
    }
    // The monthly withholding row of the receipt 1-10 for a code and concept.
    void certificado(const char* codigo, std::int16_t concepto, std::int32_t id, const char* total,
                     std::int32_t numero) {
        prueba::fila(*admin, "IETIPOSENTRETEN",
                     {{"PRR_SUCURSAL", std::int16_t{1}},
                      {"PRR_CARATULA", std::int32_t{10}},
                      {"PRR_NROIMPUTACION", std::int16_t{1}},
                      {"PRR_CODCOMRETENCION", codigo},
                      {"PRR_CONCEPTO", concepto},
                      {"PRR_IDCERTIFICADO", id},
                      {"PRR_TOTALRETENCION", pesos(total)},
                      {"PRR_NROCERTIFICADO", numero}});
    }
    static std::optional<db::Currency> monto(const ui::Grid& g, int r, int c) {
        return db::Currency::parse(g.value(r, c));
    }
};

// One row per stored line of a known code, in line order, with the certificate of a numbered row with
// a total; the rate mark only for a line at a particular rate; the edited mark when the applied
// withholding differs; the computation's columns at 0; the grid locked and the total of column 13.
TEST_P(SolapasRecibo, StoredWithholdingsShowOneRowPerLineWithItsCertificate) {
    retencion(400003, "I18", Value(std::int16_t{5}), "12", "12");
    retencion(400001, "B4396", Value(std::int16_t{1}), "30", "30",
              {{"IMD_TIPODRR", "R"}, {"IMD_PORCDRR", pesos("0")}});
    retencion(400002, "G2784", Value(std::int16_t{78}), "30", "25",
              {{"IMD_TIPODRR", "P"}, {"IMD_PORCDRR", pesos("3")}});
    retencion(400004, "Z1", Value(std::int16_t{1}), "9", "9");
    linea(100001, {{"IMD_CONCEPTOCTACTE", "B4396"}});  // another grid's line
    certificado("B4396", 1, 7, "30", 55);
    certificado("I18", 5, 8, "12", 0);  // not numbered yet
    abrir(4, [&](IEMFRMRecibos& f) {
        const ui::Grid& g = f.SsprRetenciones;
        ASSERT_EQ(g.maxRows(), 3);
        struct Fila {
            const char *id, *codigo, *retencion, *concepto, *editada;
            const char* aplicada;
        } filas[] = {
            {"7", "B4396", "1 - IIBB Bs. As.", "1", "0", "30"},
            {"0", "G2784", "78 - GANANCIAS DN 830 Comercializacion de granos (TP:3.00)", "78", "1", "25"},
            {"0", "I18", "5 - IVA Granos", "5", "0", "12"}};
        for (int r = 1; r <= 3; ++r) {
            const Fila& e = filas[r - 1];
            SCOPED_TRACE(r);
            EXPECT_EQ(g.value(r, col::IdCertificado), e.id);
            EXPECT_EQ(g.value(r, col::Tipo), "RX");  // the stored type over the loader's
            EXPECT_EQ(g.value(r, col::Codigo), e.codigo);
            EXPECT_EQ(g.value(r, col::Retencion), e.retencion);
            EXPECT_EQ(g.value(r, col::Concepto), e.concepto);
            EXPECT_EQ(g.value(r, col::Editada), e.editada);
            EXPECT_EQ(monto(g, r, col::BaseCalculada), db::Currency::parse("1000"));
            EXPECT_EQ(monto(g, r, col::RetAplicada), db::Currency::parse(e.aplicada));
            for (int c : {col::Tasa, col::Minimo, col::TasaExcedente, col::MontoFijo, col::NroCertificado})
                EXPECT_EQ(monto(g, r, c), db::Currency{}) << c;
            for (int c = 1; c <= g.maxCols(); ++c) EXPECT_TRUE(g.locked(r, c)) << c;
        }
        EXPECT_EQ(f.Tabla(tab::Retenciones).CantidadFilas, 4);
        EXPECT_EQ(db::Currency::parse(f.FdblRetencionesTotal.value()), db::Currency::parse("67"));
        EXPECT_FALSE(f.ScmdAgregarRetencion.enabled());
        // The row finder: empty type or code and concept -1 match any; nothing given matches none.
        struct Busqueda {
            const char *tipo, *codigo;
            int concepto, fila;
        } busquedas[] = {{"RX", "", -1, 1},   {"", "G2784", -1, 2}, {"", "", 5, 3}, {"RX", "I18", 5, 3},
                         {"RX", "I18", 4, 0}, {"rx", "", -1, 0},    {"", "", -1, 0}};
        for (const Busqueda& b : busquedas)
            EXPECT_EQ(f.SsprRetenciones_BuscarFila(b.tipo, b.codigo, b.concepto), b.fila)
                << b.tipo << "/" << b.codigo << "/" << b.concepto;
        f.clickControl(f.ScmdSalir);
    });
    // No lines: an empty grid and a total of 0.
    admin->execute("DELETE FROM IECARATULASIMPDET");
    abrir(4, [&](IEMFRMRecibos& f) {
        EXPECT_EQ(f.SsprRetenciones.maxRows(), 0);
        EXPECT_EQ(db::Currency::parse(f.FdblRetencionesTotal.value()), db::Currency{});
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// An IIBB or VAT line stored without concept shows concept 0 but is looked for under concept 1, in the
// grid and among the certificates; two lines of one code and concept both land on the first row.
TEST_P(SolapasRecibo, ALineWithoutConceptIsLookedForUnderConceptOne) {
    struct Caso {
        const char* nombre;
        std::vector<Value> conceptos;  // of the B4396 lines, in line order
        std::vector<const char*> aplicadas;
        std::vector<const char*> esperadas;  // column 13 of each row
        std::vector<const char*> concepto;   // column 11 of each row
        const char* id;                      // column 1 of row 1
    } casos[] = {
        {"concept 0 alone", {Value(std::int16_t{0})}, {"30"}, {"0"}, {"0"}, "0"},
        {"null concept alone", {Value()}, {"30"}, {"0"}, {"0"}, "0"},
        {"concept 1 then 0",
         {Value(std::int16_t{1}), Value(std::int16_t{0})},
         {"30", "20"},
         {"20", "0"},
         {"1", "0"},
         "9"},
        {"concept 1 twice",
         {Value(std::int16_t{1}), Value(std::int16_t{1})},
         {"30", "20"},
         {"20", "0"},
         {"1", "1"},
         "9"},
    };
    certificado("B4396", 1, 9, "30", 4);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        admin->execute("DELETE FROM IECARATULASIMPDET");
        for (std::size_t i = 0; i < k.conceptos.size(); ++i)
            retencion(static_cast<std::int32_t>(400001 + i), "B4396", k.conceptos[i], k.aplicadas[i],
                      k.aplicadas[i]);
        abrir(4, [&](IEMFRMRecibos& f) {
            const ui::Grid& g = f.SsprRetenciones;
            ASSERT_EQ(g.maxRows(), static_cast<int>(k.esperadas.size()));
            for (int r = 1; r <= g.maxRows(); ++r) {
                EXPECT_EQ(monto(g, r, col::RetAplicada), db::Currency::parse(k.esperadas[r - 1])) << r;
                EXPECT_EQ(g.value(r, col::Concepto), k.concepto[r - 1]) << r;
            }
            EXPECT_EQ(g.value(1, col::IdCertificado), k.id);
            f.clickControl(f.ScmdSalir);
        });
    }
    EXPECT_TRUE(host().messages().empty());
}

// In view mode a tab loads once and the totals add up at every visit; the tabs stay selectable.
TEST_P(SolapasRecibo, AStoredReceiptLoadsATabOnceAndTheTotalsAtEveryVisit) {
    linea(100001, {{"IMD_CLAVEMOVIMIENTO", "D000010000000123"}, {"IMD_NETOLOCAL", pesos("12.5")}});
    abrir(4, [&](IEMFRMRecibos& f) {
        ui::Grid& dc = f.SsprDCCtaCte;
        ASSERT_EQ(dc.maxRows(), 1);
        dc.setValue(1, 1, "999");
        f.StabSolapas.userSelectTab(tab::DCCtaCte - 1);
        f.StabSolapas.userSelectTab(tab::DCContabilidad - 1);
        f.StabSolapas.userSelectTab(tab::DCCtaCte - 1);
        EXPECT_EQ(dc.value(1, 1), "999");
        f.FdblTotalesGenNeto.setValue("999");
        f.StabSolapas.userSelectTab(tab::Totales - 1);
        const std::string neto = f.FdblTotalesGenNeto.value();
        EXPECT_NE(db::Currency::parse(neto), db::Currency::parse("999"));
        f.FdblTotalesGenNeto.setValue("999");
        f.StabSolapas.userSelectTab(tab::Valores - 1);
        f.StabSolapas.userSelectTab(tab::Totales - 1);
        EXPECT_EQ(f.FdblTotalesGenNeto.value(), neto);
        for (int t = 0; t < f.StabSolapas.tabs(); ++t) EXPECT_TRUE(f.StabSolapas.tabEnabled(t)) << t;
        // Outside a new receipt the chosen tab keeps the focus.
        EXPECT_EQ(f.activeControl(), &f.StabSolapas);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

// A new receipt: a user refused right 0 of "Stabsolapas" who chooses tab 1 gets it emptied and shut,
// and starting over no longer brings the form back to it; the totals tab sends the focus to Grabar.
TEST_P(SolapasRecibo, ARefusedTabIsEmptiedAndShut) {
    restringir("Stabsolapas", "0");
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IECTASCTES", "DEUDA-1", "Ingreso de Recibo"));
    abrir(1, [&](IEMFRMRecibos& f) {
        // The withholdings are computed at every visit of their tab and of the totals.
        int calculos = 0;
        f.CalculoRetenciones = [&] { ++calculos; };
        f.StabSolapas.userSelectTab(tab::Retenciones - 1);
        f.StabSolapas.userSelectTab(tab::Valores - 1);
        f.StabSolapas.userSelectTab(tab::Retenciones - 1);
        EXPECT_EQ(calculos, 2);
        f.StabSolapas.userSelectTab(tab::Totales - 1);
        EXPECT_EQ(calculos, 3);
        f.StabSolapas.userSelectTab(tab::DCCtaCte - 1);  // index 1 is not refused
        EXPECT_TRUE(f.StabSolapas.tabEnabled(tab::DCCtaCte - 1));
        f.SsprCtaCte.setMaxRows(1);
        f.SsprCtaCte.setValue(1, treasury::receipt::colctacte::Bloqueo, "DEUDA-1");
        host().expectMessage(ui::MsgIcon::Critical,
                             "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                             ui::MsgResult::OK, "Advertencia");
        f.StabSolapas.userSelectTab(tab::CtaCte - 1);
        EXPECT_TRUE(f.CtaCteDenegada);
        EXPECT_FALSE(f.StabSolapas.tabEnabled(tab::CtaCte - 1));
        EXPECT_EQ(f.SsprCtaCte.maxRows(), 0);
        EXPECT_EQ(bloqueos("IECTASCTES", "DEUDA-1"), 0);
        for (const ui::Control* c : std::initializer_list<const ui::Control*>{
                 &f.SsprCtaCte, &f.ScmdAyuCtaCte, &f.ScmdRetencionesVentas, &f.FdblPagoAnticipado,
                 &f.Schkimpantiguedad})
            EXPECT_FALSE(c->enabled()) << c->name();
        f.StabSolapas.setTab(tab::Valores - 1);
        f.Reinicializar();
        EXPECT_EQ(f.StabSolapas.tab(), tab::Valores - 1);
        // On the totals Grabar reads so, is enabled and takes the focus; elsewhere the tab's first
        // input control.
        f.ScmdGrabar.setEnabled(false);
        f.StabSolapas.userSelectTab(tab::Totales - 1);
        EXPECT_EQ(f.StabSolapas.tab(), tab::Totales - 1);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Grabar");
        EXPECT_TRUE(f.ScmdGrabar.enabled());
        EXPECT_EQ(f.activeControl(), &f.ScmdGrabar);
        f.StabSolapas.userSelectTab(tab::DCCtaCte - 1);
        EXPECT_EQ(f.ScmdGrabar.caption(), "Aceptar");
        EXPECT_EQ(f.activeControl(), &f.SsprDCCtaCte);
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_EQ(host().messages().size(), 1u);
}

// Emptying the tabs gives back the locks of the chosen debts and of the values that hold one (a key
// whose lock is gone goes without error), leaves the entry rows, and under an accounting document
// without groups and accounts locks those cells of the entry row; disabling also shuts the tab.
TEST_P(SolapasRecibo, EmptyingTheTabsReleasesTheRowLocks) {
    admin->execute("UPDATE IECTBDOCCONTABLES SET CTD_CTB_TE_GRUPOS = 0, CTD_CTB_TE_CUENTAS = 0");
    for (const char* k : {"DEUDA-1", "DEUDA-2", "DEUDA-3"})
        ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IECTASCTES", k, "Ingreso de Recibo"));
    ASSERT_TRUE(data::IEBloquearReg(s(), "BASE_DE_DATOS", "IEDOCUMENTOS", "CHEQUE-1", "Ingreso de Recibo"));
    abrir(4, [&](IEMFRMRecibos& f) {
        ui::Grid& cc = f.SsprCtaCte;
        cc.setMaxRows(3);
        for (int r = 1; r <= 3; ++r)
            cc.setValue(r, treasury::receipt::colctacte::Bloqueo, "DEUDA-" + std::to_string(r));
        ui::Grid& v = f.SsprValores;
        v.setMaxRows(3);
        v.setValue(1, treasury::receipt::colvalores::ClaveBloqueo, "CHEQUE-1");
        v.setValue(3, treasury::receipt::colvalores::ClaveBloqueo, "CHEQUE-SIN-BLOQUEO");
        f.SsprRetenciones.setMaxRows(2);
        f.HabilitarSolapas();
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IECTASCTES'", {}), 0);
        EXPECT_EQ(bloqueos("IEDOCUMENTOS", "CHEQUE-1"), 0);
        const int filas[] = {0, 1, 1, 0, 1};
        ui::Grid* grillas[] = {&cc, &f.SsprDCCtaCte, &f.SsprDCContabilidad, &f.SsprRetenciones, &v};
        for (int n = 0; n < 5; ++n) EXPECT_EQ(grillas[n]->maxRows(), filas[n]) << n;
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(f.SsprDCContabilidad.locked(1, c), c != 3) << c;
        EXPECT_TRUE(f.ScmdAgregarRetencion.enabled());
        f.DeshabilitarSolapa(tab::Retenciones);
        EXPECT_FALSE(f.StabSolapas.tabEnabled(tab::Retenciones - 1));
        EXPECT_FALSE(f.ScmdAgregarRetencion.enabled());
        EXPECT_FALSE(f.SsprRetenciones.enabled());
        EXPECT_TRUE(f.SfrmRetenciones.enabled());
        f.HabilitarSolapa(tab::Retenciones);
        EXPECT_TRUE(f.StabSolapas.tabEnabled(tab::Retenciones - 1));
        f.clickControl(f.ScmdSalir);
    });
    EXPECT_TRUE(host().messages().empty());
}

ORV_ON_BOTH_ENGINES(SolapasRecibo);

}  // namespace
