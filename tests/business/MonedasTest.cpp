/*
 * Fills a currency combo from IEMONEDAS and keeps the exchange rate box and the status bar in step
 * with the chosen currency, on both engines. A ContextoMonedas carries the connection, the default
 * currencies, the rate function and the status bar into each call. The rate function is replaced
 * by a stub that logs its requests, so rates are fixed and the tests can see what was asked.
 * ActualizarCotizacionMoneda needs the combo loaded with mode M before mode C can follow a
 * selection in it.
 */
#include "business/Monedas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "platform/ui/TestHost.h"
#include "tests/business/BaseNegocio.h"

#include <gtest/gtest.h>

namespace {

using namespace business;

// Voucher form reduced to the three controls the currency functions touch; the rate box is created
// with 4 decimals.
class FormaComprobante : public ui::Form {
  public:
    explicit FormaComprobante(ui::Host& host) : ui::Form(host, "MFRMComprobante") {}
    ui::ComboBox& MCBXMoneda = add<ui::ComboBox>("MCBXMoneda");
    ui::DecimalBox& FPDDCotizacion = add<ui::DecimalBox>("FPDDCotizacion", 4);
    ui::StatusBar& sb = add<ui::StatusBar>("sb");
};

class MonedasEnBase : public biztest::BaseNegocio {
  protected:
    void SetUp() override {
        BaseNegocio::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the inserts would run with no database prepared.
        if (IsSkipped()) return;
        // The second column sets where a currency is offered: 0 appears under both kinds of use
        // tested, 1 and 2 only under their own. Euros are therefore missing from kind 2 and reais
        // from kind 1.
        con().executeScript(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_TIPOUSO, MON_SIGLA, MON_DENOMINACION) VALUES "
            "(1, 0, '$', 'Pesos'), (2, 0, 'US$', 'Dólares'), (3, 1, 'EUR', 'Euros'), (4, 2, 'R$', "
            "'Reales');");
        // The rate text goes to panel 3, so the bar needs at least three.
        form_.sb.setPanelCount(3);
    }
    // Dollars at 91.5 and euros at 100.25 from 2024 on; no rate (1) before.
    ContextoMonedas ctx() {
        ContextoMonedas c{con(), 1, 2, 3, {}, nullptr};  // pesos, dollars, the option-56 default
        c.cotizacion = [this](std::int16_t moneda, const std::string& fecha, const std::string& tipo) {
            pedidos_.push_back(std::to_string(moneda) + " " + fecha + " " + tipo);
            // Dates arrive as year, month and day digits, so comparing them as text also orders
            // them in time.
            if (fecha < "20240101") return *db::Currency::parse("1");
            return *db::Currency::parse(moneda == 2 ? "91.5" : moneda == 3 ? "100.25" : "1");
        };
        c.barraEstado = &form_.sb;
        return c;
    }
    std::vector<std::string> items() {
        std::vector<std::string> v;
        for (int i = 0; i < form_.MCBXMoneda.listCount(); ++i) v.push_back(form_.MCBXMoneda.list(i));
        return v;
    }
    ui::TestHost host_;
    FormaComprobante form_{host_};
    std::vector<std::string> pedidos_;
    const db::DateTime fecha_ = db::DateTime::date(2024, 3, 5);
};

using Items = std::vector<std::string>;

// The selected text comes back as the result, as a sign or a full name depending on the flag. An
// extra of 99 puts Todas first and lists the currencies of that kind even when one is given; with
// 0, a given currency is listed alone.
TEST_P(MonedasEnBase, LlenarCombo) {
    struct {
        std::int16_t moneda, tipoUso;
        bool sigla;
        std::int16_t extra;
        Items items;
        std::string elegido;
    } casos[] = {
        {0, 1, false, 0, {"Pesos", "Dólares", "Euros"}, "Euros"},  // the option-56 default
        {2, 1, true, 0, {"US$"}, "US$"},                           // only the given currency
        {2, 1, true, 99, {"Todas", "$", "US$", "EUR"}, "US$"},     // every one after "Todas"
        {0, 2, true, 99, {"Todas", "$", "US$", "R$"}, "Todas"},    // no default of this kind: first item
        {9, 1, true, 0, {"US$"}, "US$"},                           // unknown: the dollar instead
        {9, 2, true, 0, {"$"}, "$"},                               // unknown: the local currency instead
        {9, 99, true, 0, {"Inexistente"}, ""},
    };
    // The same combo serves all the cases, so a call that did not empty it first would show the
    // items of the previous one.
    for (const auto& c : casos) {
        std::string texto =
            LlenarComboMonedas(ctx(), c.moneda, c.tipoUso, c.sigla, form_.MCBXMoneda, c.extra);
        EXPECT_EQ(items(), c.items) << c.moneda << "/" << c.tipoUso << "/" << c.extra;
        EXPECT_EQ(texto, c.elegido) << c.moneda << "/" << c.tipoUso << "/" << c.extra;
    }
}

TEST_P(MonedasEnBase, MonedaInexistenteConTodas) {
    // With the table empty, the fallback currencies have no row either.
    con().execute("DELETE FROM IEMONEDAS");
    // The returned text is empty although the first item, Todas, is selected; the result cannot be
    // used to read the selection in this case.
    EXPECT_EQ(LlenarComboMonedas(ctx(), 9, 99, true, form_.MCBXMoneda, 99), "");
    EXPECT_EQ(items(), (Items{"Todas", "Inexistente"}));
    EXPECT_EQ(form_.MCBXMoneda.listIndex(), 0);
    // Not even the fallback currency: the combo cannot select anything.
    EXPECT_THROW(LlenarComboMonedas(ctx(), 9, 1, true, form_.MCBXMoneda, 0), std::runtime_error);
}

// A voucher with its own currency leaves that single item in a locked green combo. The second
// call, with currency 0, must undo it: three items again, the default euro selected, enabled and
// white.
TEST_P(MonedasEnBase, ComprobanteConMonedaPropiaBloqueaElCombo) {
    EXPECT_TRUE(
        ActualizarCotizacionMoneda(ctx(), "M", 2, true, fecha_, form_.FPDDCotizacion, form_.MCBXMoneda));
    EXPECT_EQ(items(), (Items{"US$"}));
    EXPECT_FALSE(form_.MCBXMoneda.enabled());
    EXPECT_EQ(form_.MCBXMoneda.backColor(), ui::colors::ReadOnlyGreen);
    EXPECT_EQ(form_.sb.panelText(3), " Cotiz. US$ (05/03/2024) = 91.5000");

    EXPECT_TRUE(
        ActualizarCotizacionMoneda(ctx(), "M", 0, true, fecha_, form_.FPDDCotizacion, form_.MCBXMoneda));
    EXPECT_EQ(items(), (Items{"$", "US$", "EUR"}));
    EXPECT_EQ(form_.MCBXMoneda.text(), "EUR");
    EXPECT_TRUE(form_.MCBXMoneda.enabled());
    EXPECT_EQ(form_.MCBXMoneda.backColor(), ui::colors::White);
}

TEST_P(MonedasEnBase, LaCotizacionSigueALaMonedaElegida) {
    // Loads the combo first; the list is then $, US$ and EUR, which is what the indexes 0 and 2
    // below rely on.
    ActualizarCotizacionMoneda(ctx(), "M", 0, true, fecha_, form_.FPDDCotizacion, form_.MCBXMoneda);
    form_.MCBXMoneda.setListIndex(0);  // the local currency
    // The local currency has a fixed rate of 1, so the rate box is locked, while the status bar
    // falls back to the dollar.
    EXPECT_TRUE(
        ActualizarCotizacionMoneda(ctx(), "C", 1, true, fecha_, form_.FPDDCotizacion, form_.MCBXMoneda));
    EXPECT_EQ(form_.FPDDCotizacion.value(), "1");
    EXPECT_TRUE(form_.FPDDCotizacion.readOnly());
    EXPECT_EQ(form_.FPDDCotizacion.backColor(), ui::colors::ReadOnlyGreen);
    EXPECT_EQ(form_.sb.panelText(3), " Cotiz. US$ (05/03/2024) = 91.5000");  // the dollar rate is shown

    form_.MCBXMoneda.setListIndex(2);  // euros
    // Drops the requests logged so far, so that the front entry belongs to the next call.
    pedidos_.clear();
    EXPECT_TRUE(
        ActualizarCotizacionMoneda(ctx(), "C", 3, true, fecha_, form_.FPDDCotizacion, form_.MCBXMoneda, "C"));
    EXPECT_EQ(form_.FPDDCotizacion.value(), "100.25");
    EXPECT_FALSE(form_.FPDDCotizacion.readOnly());
    EXPECT_EQ(form_.FPDDCotizacion.backColor(), ui::colors::White);
    EXPECT_EQ(pedidos_.front(), "3 20240305 C");  // the rate kind reaches the treasury library
    EXPECT_EQ(form_.sb.panelText(3), " Cotiz. EUR (05/03/2024) = 100.2500");

    // Before the first rate of the currency: 1.
    EXPECT_TRUE(ActualizarCotizacionMoneda(ctx(), "C", 3, true, db::DateTime::date(2023, 12, 31),
                                           form_.FPDDCotizacion, form_.MCBXMoneda));
    // The box holds the plain value, while the status bar pads the same rate to four decimals.
    EXPECT_EQ(form_.FPDDCotizacion.value(), "1");
    EXPECT_EQ(form_.sb.panelText(3), " Cotiz. EUR (31/12/2023) = 1.0000");
}

// The function returns the text without writing it: panel 3 is still empty at the end, although
// the context carries the status bar. For unknown currency 9 the sign is blank, which leaves two
// spaces before the date, and the stub's rate is 1.
TEST_P(MonedasEnBase, MostrarCotizacion) {
    EXPECT_EQ(MostrarCotizacion(ctx(), true, 2, fecha_), " Cotiz. US$ (05/03/2024) = 91.5000");
    EXPECT_EQ(MostrarCotizacion(ctx(), true, 9, fecha_),
              " Cotiz.  (05/03/2024) = 1.0000");  // no such currency
    EXPECT_EQ(MostrarCotizacion(ctx(), false, 2, fecha_), "");
    EXPECT_EQ(form_.sb.panelText(3), "");
}

ORV_ON_BOTH_ENGINES(MonedasEnBase);

}  // namespace
