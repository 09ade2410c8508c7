// The filter dialogs: presets shown and disabled, each field's check and its message (the focus
// kept, the list not read while a field is wrong), the lookup buttons that fill a field.
#include "lookups/IEMFRMAyuConceptosSucursal.h"
#include "lookups/MFRMAyuBancosCuentas.h"
#include "lookups/MFRMAyuCajas.h"
#include "lookups/MFRMAyuSucursales.h"
#include "lookups/MFRMAyuTipComprobante.h"
#include "tests/lookups/Ayudas.h"

#include <algorithm>

namespace {

// Adds branches 1 and 2 to the common setup; any other UEN, such as the 9 typed below, counts as
// unknown. ConceptosSucursal builds on this class, so a change to these rows or to the helpers
// reaches both groups of tests.
class Filtros : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        // The base may have skipped the test, and its return does not leave this function, so each
        // level of SetUp repeats the check.
        if (IsSkipped()) return;
        for (auto [c, n] : {std::pair<int, const char*>{1, "CASA CENTRAL"}, {2, "PLANTA NORTE"}})
            prueba::fila(*admin, "IESUCURSALES",
                         {{"SUC_CODIGO", db::Value(std::int16_t(c))}, {"SUC_DENOMINACION", db::Value(n)}});
    }
    // Picks the row with this first-column text in the lookup `formulario` when it opens.
    void elegirEn(const std::string& formulario, const std::string& codigo) {
        // The handler runs when the lookup opens, after elegirEn has returned, so codigo is copied
        // into it. Call elegirEn before the click that opens the form.
        host_.onModal(formulario, [codigo](ui::Form& f) {
            auto& d = static_cast<lookups::Ayuda&>(f);
            // Entering the grid makes sure it is loaded before its rows are searched.
            d.grilla.setFocus();
            // The row is found by its text, so the choice does not depend on the lookup's order.
            // With no match nothing is clicked, and Return is still pressed.
            for (int r = 1; r <= d.grilla.maxRows(); ++r)
                if (d.grilla.text(r, 1) == codigo) d.grilla.userClickCell(r, 1);
            d.pressKey(ui::keys::Return);
        });
    }
    static std::vector<std::string> filas(const ui::Grid& g) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) {
            std::string fila;
            // Joins columns 1 to 3: UEN 1, code 2 and Caja Planta give 1/2/Caja Planta. Later
            // columns are not compared.
            for (int c = 1; c <= 3; ++c) fila += (c > 1 ? "/" : "") + g.text(r, c);
            out.push_back(fila);
        }
        return out;
    }
};

TEST_P(Filtros, CashDesksOfTheDocumentsUenAndPhysicalBranch) {
    // Each tuple is UEN, desk code, name and physical branch. Physical branch 2 has desks of both
    // UENs, so a filter on it alone would list one too many in the second block.
    const std::tuple<int, int, const char*, int> cajas[] = {
        {1, 1, "Caja Central", 1}, {1, 2, "Caja Planta", 2}, {2, 1, "Caja Norte", 2}};
    for (auto [u, c, n, f] : cajas)
        prueba::fila(*admin, "IECAJAS",
                     {{"CAJ_SUCURSAL", db::Value(std::int16_t(u))},
                      {"CAJ_CODIGO", db::Value(c)},
                      {"CAJ_DENOMINACION", db::Value(n)},
                      {"CAJ_SUCURSALFISICA", db::Value(std::int16_t(f))}});
    {
        lookups::MFRMAyuCajas d(s());
        // Set before abrir, because opening acts on it: the field is filled and disabled and the
        // list is read.
        d.ParSucursal = 1;
        abrir(d);
        EXPECT_EQ(d.activeControl(), &d.grilla) << "the grid comes first: the list opens loaded";
        EXPECT_FALSE(d.FintUenCaja.enabled());
        EXPECT_FALSE(d.ScmdAyuSucursal.enabled());
        EXPECT_EQ(d.FtxtUenNombre.text(), "CASA CENTRAL");
        EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"1/1/Caja Central", "1/2/Caja Planta"}));
        EXPECT_TRUE(d.SCMDSeleccionar.enabled());
    }
    {
        lookups::MFRMAyuCajas d(s());
        d.ParSucursal = 1;
        // Both conditions must hold: physical branch 2 has desks 1/2 and 2/1, and UEN 1 leaves
        // 1/2.
        d.ParSucursalFisica = 2;
        abrir(d);
        EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"1/2/Caja Planta"}));
    }
    {
        // Without a UEN every desk is listed; the UEN field, after the grid, is mandatory and checked.
        lookups::MFRMAyuCajas d(s());
        abrir(d);
        EXPECT_EQ(d.grilla.maxRows(), 3);
        EXPECT_TRUE(d.FintUenCaja.enabled());
        // Opening with an empty UEN raised no message; the mandatory check runs when the field
        // itself is left.
        d.FintUenCaja.setFocus();
        host_.expectMessage(ui::MsgIcon::Exclamation, "Dato Obligatorio", ui::MsgResult::OK,
                            "Mensaje de Validacion");
        d.pressKey(ui::keys::Tab);
        EXPECT_EQ(d.activeControl(), &d.FintUenCaja);
        d.FintUenCaja.setText("9");
        host_.expectMessage(ui::MsgIcon::Exclamation, "Sucursal Inexistente", ui::MsgResult::OK,
                            "Mensaje de Validacion");
        d.pressKey(ui::keys::Tab);
        EXPECT_EQ(d.activeControl(), &d.FintUenCaja);
        // The refused 9 did not reach the list: the three desks read at opening are still there.
        EXPECT_EQ(d.grilla.maxRows(), 3);
        d.FintUenCaja.setText("2");
        d.pressKey(ui::keys::Tab);  // on to the grid, which lists that UEN's desks
        EXPECT_EQ(d.activeControl(), &d.grilla);
        EXPECT_EQ(d.FtxtUenNombre.text(), "PLANTA NORTE");
        EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"2/1/Caja Norte"}));

        // The button: the branch chosen there, checked, named, listed.
        elegirEn("MFRMAyuSucursales", "1");
        d.clickControl(d.ScmdAyuSucursal);
        EXPECT_EQ(d.FintUenCaja.text(), "1");
        EXPECT_EQ(d.FtxtUenNombre.text(), "CASA CENTRAL");
        EXPECT_EQ(d.activeControl(), &d.grilla);
        EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"1/1/Caja Central", "1/2/Caja Planta"}));
        // Exactly one entry: the UENs typed above were checked without opening the lookup.
        EXPECT_EQ(host_.modalLog(), std::vector<std::string>{"MFRMAyuSucursales"});

        // Row 2 is counted in the list read last, where it is desk 1/2, so the record must give
        // code 2.
        d.grilla.userClickCell(2, 1);
        d.pressKey(ui::keys::Return);
        EXPECT_EQ(d.selfila, 2);
        EXPECT_EQ(d.GR_Det->Campo("CAJ_CODIGO").toInt32(), 2);
    }
}

// Adds document types, their codes and the UENs each code is used at to the branches of Filtros.
// The dialog lists one row for each type, code and UEN, so one code may appear at several UENs.
class ConceptosSucursal : public Filtros {
  protected:
    void SetUp() override {
        Filtros::SetUp();
        if (IsSkipped()) return;
        for (auto [t, n] : {std::pair<const char*, const char*>{"RC", "Recibo"}, {"OP", "Orden de Pago"}})
            prueba::fila(*admin, "IETCOMPROB",
                         {{"TCB_TIPO", db::Value(t)}, {"TCB_DENOMINACION", db::Value(n)}});
        // Code 00001 exists under both RC and OP, so a code identifies a row only together with
        // its type.
        const std::tuple<const char*, const char*, const char*> codigos[] = {
            {"RC", "00001", "Recibo oficial"},
            {"RC", "00002", "Recibo de cobranza"},
            {"OP", "00001", "Orden comun"}};
        for (auto [t, c, n] : codigos)
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", db::Value(t)},
                          {"TCC_CODIGO", db::Value(c)},
                          {"TCC_DENOMINACION", db::Value(n)}});
        // These rows tell the filters apart: RC with UEN 1 gives two rows, UEN 2 without a type
        // gives one, and OP with UEN 2 gives none.
        const std::tuple<const char*, const char*, int> porSucursal[] = {
            {"RC", "00001", 1}, {"RC", "00002", 2}, {"OP", "00001", 1}, {"RC", "00002", 1}};
        for (auto [t, c, u] : porSucursal)
            prueba::fila(*admin, "IETCOMPROBTCODIGOSUC",
                         {{"CCO_TIPO", db::Value(t)},
                          {"CCO_CODIGO", db::Value(c)},
                          {"CCO_SUCURSAL", db::Value(std::int16_t(u))}});
    }
};

TEST_P(ConceptosSucursal, TheDocumentsTypeAndUenArePresetAndTheListOpensLoaded) {
    lookups::IEMFRMAyuConceptosSucursal d(s());
    // Both presets go in before abrir. With no field left to fill, the focus starts on the grid,
    // and that loads the list.
    d.tipocomp = "RC";
    d.Sucursal = 1;
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_FALSE(d.FtxtTipoComprob.enabled());
    EXPECT_FALSE(d.ScmdAyuTComprob.enabled());
    EXPECT_FALSE(d.FintUen.enabled());
    EXPECT_FALSE(d.ScmdAyuSucursal.enabled());
    EXPECT_EQ(d.FtxtDenominacionComprob.text(), "Recibo");
    EXPECT_EQ(d.FtxtUenNombre.text(), "CASA CENTRAL");
    // RC/00002 at UEN 2 and OP/00001 at UEN 1 are left out, as each meets just one of the two
    // conditions.
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"RC/00001/1", "RC/00002/1"}));
    // Escape: every field is disabled, so it does nothing.
    d.pressKey(ui::keys::Escape);
    EXPECT_EQ(d.activeControl(), &d.grilla);

    // By name: the code's name first, then its key.
    d.grilla.userDblClickCell(0, 4);
    // "Recibo de cobranza" sorts before "Recibo oficial", so code 00002 moves from row 2 to row 1.
    EXPECT_EQ(d.grilla.text(1, 4), "Recibo de cobranza");
    // No row is clicked after the sort: Return takes the first one, and the record must follow the
    // new order, not the old.
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.GR_Det->Campo("CCO_CODIGO").toText(), "00002");
}

TEST_P(ConceptosSucursal, AWrongFieldKeepsTheFocusAndTheListIsNotReadUntilItIsRight) {
    lookups::IEMFRMAyuConceptosSucursal d(s());
    // With nothing preset the focus starts on the first field and the grid stays empty until it is
    // entered.
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.FtxtTipoComprob);
    EXPECT_EQ(d.grilla.maxRows(), 0);

    d.FtxtTipoComprob.setText("XX");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Tipo de Comprobante Inexistente", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    // Going straight to the grid passes over the UEN field, yet the check of the field being left
    // still stops the move.
    d.requestFocus(d.grilla);
    EXPECT_EQ(d.activeControl(), &d.FtxtTipoComprob);
    EXPECT_EQ(d.grilla.maxRows(), 0) << "the grid did not load";

    // An empty type is no condition; a wrong UEN is refused on its way to the grid.
    d.FtxtTipoComprob.setText("");
    // Return goes from the type to the UEN and from there to the grid, so each press runs the
    // check of the one field it leaves.
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.FintUen);
    d.FintUen.setText("9");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Sucursal Inexistente", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.FintUen);
    EXPECT_EQ(d.grilla.maxRows(), 0);

    d.FintUen.setText("2");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(d.FtxtUenNombre.text(), "PLANTA NORTE");
    // With the type empty, RC/00002 is the one code seeded at UEN 2.
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"RC/00002/2"}));

    // Escape from the grid goes back to the UEN, whose check still runs when it is left again.
    d.pressKey(ui::keys::Escape);
    EXPECT_EQ(d.activeControl(), &d.FintUen);
    d.FintUen.setText("9");
    host_.expectMessage("Sucursal Inexistente", ui::MsgResult::OK, "Mensaje de Validacion");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.FintUen);
    // The field now reads 9 while the grid still shows UEN 2; the two can differ until the field
    // is right and the grid is entered again.
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"RC/00002/2"})) << "not read again";

    // Escape from a field back to the one before does not check the field it leaves.
    d.pressKey(ui::keys::Escape);
    EXPECT_EQ(d.activeControl(), &d.FtxtTipoComprob);
    // Zero means that each message announced above was shown. The UEN still held the wrong 9 when
    // Escape left it, and no further message was announced for that.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(ConceptosSucursal, TheLookupButtonsFillTheirFields) {
    lookups::IEMFRMAyuConceptosSucursal d(s());
    abrir(d);
    host_.onModal("MFRMAyuTipComprobante", [](ui::Form& f) {
        auto& t = static_cast<lookups::MFRMAyuTipComprobante&>(f);
        // Opened from this dialog the lookup gets entity type 0, under which both seeded types are
        // listed.
        EXPECT_EQ(t.tipoentidad, 0);
        // This first Return moves on to the grid and loads it; the second, after the click, picks
        // the row.
        t.pressKey(ui::keys::Return);
        EXPECT_EQ(t.grilla.maxRows(), 2);
        // OP is in row 1 although RC was inserted first: the row number relies on the lookup's
        // order.
        t.grilla.userClickCell(1, 1);  // OP
        t.pressKey(ui::keys::Return);
    });
    d.clickControl(d.ScmdAyuTComprob);
    EXPECT_EQ(d.FtxtTipoComprob.text(), "OP");
    EXPECT_EQ(d.FtxtDenominacionComprob.text(), "Orden de Pago");
    // The UEN is still empty, which is accepted here, so choosing a type is enough to reach the
    // grid and read the list.
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"OP/00001/1"}));

    // The UEN chosen is checked, named and listed: no OP code at UEN 2, so only "&Salir" is left.
    elegirEn("MFRMAyuSucursales", "2");
    d.clickControl(d.ScmdAyuSucursal);
    EXPECT_EQ(d.FintUen.text(), "2");
    EXPECT_EQ(d.FtxtUenNombre.text(), "PLANTA NORTE");
    EXPECT_EQ(d.grilla.maxRows(), 0);
    // An empty list leaves nothing to choose, so the focus does not stay on the grid.
    EXPECT_EQ(d.activeControl(), &d.SCMDCerrar);
    EXPECT_FALSE(d.SCMDSeleccionar.enabled());
}

// TEST_P cases run only for a fixture that is instantiated, and a derived fixture does not inherit
// this from its base, hence a line for each.
ORV_ON_BOTH_ENGINES(Filtros);
ORV_ON_BOTH_ENGINES(ConceptosSucursal);

}  // namespace

namespace {

// Starts from the common setup, as these tests need no branches. The accounts differ in bank,
// currency, closing date and format, which are the values the tests below tell them apart by.
class CuentasBancarias : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        if (IsSkipped()) return;
        for (auto [c, n] : {std::pair<int, const char*>{1, "Nacion"}, {2, "Galicia"}})
            prueba::fila(*admin, "IEBANCOS",
                         {{"BCO_CODIGO", db::Value(std::int16_t(c))}, {"BCO_DENOMINACION", db::Value(n)}});
        for (auto [c, n] : {std::pair<int, const char*>{1, "Pesos"}, {2, "Dolar"}})
            prueba::fila(*admin, "IEMONEDAS",
                         {{"MON_CODIGO", db::Value(std::int16_t(c))}, {"MON_DENOMINACION", db::Value(n)}});
        // An account in use has 1900-01-01 as its closing date, not NULL. A later date, such as
        // the 2022 one of CC-0, marks it closed and keeps it out of the list.
        const db::Value vacia(db::DateTime::date(1900, 1, 1));
        // Bank 1 has two live accounts and one closed, bank 2 has one live account. The last value
        // is the format: 1, 0 or null.
        const std::tuple<int, const char*, int, const char*, db::Value, db::Value> cuentas[] = {
            {1, "CC-1", 1, "Cuenta pesos", vacia, db::Value(std::int16_t{1})},
            {1, "CA-2", 2, "Caja dolar", vacia, db::Value(std::int16_t{0})},
            {2, "CC-9", 1, "Galicia cte", vacia, db::Value::null()},
            {1, "CC-0", 1, "Cerrada", db::Value(db::DateTime::date(2022, 1, 1)), db::Value(std::int16_t{1})}};
        for (const auto& [b, cta, m, n, baja, formato] : cuentas)
            prueba::fila(*admin, "IEBANCOSCUENTA",
                         {{"BCT_CODIGOBANCO", db::Value(std::int16_t(b))},
                          {"BCT_CODIGOCTACTE", db::Value(cta)},
                          {"BCT_MONEDA", db::Value(std::int16_t(m))},
                          {"BCT_DENOMINACION", db::Value(n)},
                          {"BCT_CUENTAFISICA", db::Value("1.1.02")},
                          {"BCT_FECHABAJA", baja},
                          {"BCT_CAUT_FORMATO", formato}});
    }
    // The accounts listed, in the order the database gave them.
    static std::vector<std::string> cuentas(const ui::Grid& g) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, 3));
        return out;
    }
    // The lookup promises no order, so tests compare sorted lists. The vector is taken by value,
    // which leaves the caller's order untouched.
    static std::vector<std::string> ordenadas(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_P(CuentasBancarias, ABankGivenByTheCallerListsItsLiveAccountsAtOnce) {
    lookups::MFRMAyuBancosCuentas d(s());
    d.codigobanco = 1;
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_FALSE(d.FintBanco.enabled());
    EXPECT_FALSE(d.ScmdAyuBanco.enabled());
    EXPECT_EQ(d.FtxtBanco.text(), "Nacion");
    EXPECT_EQ(ordenadas(cuentas(d.grilla)), (std::vector<std::string>{"CA-2", "CC-1"}));
    EXPECT_TRUE(d.grilla.colHidden(4));
    for (int r = 1; r <= d.grilla.maxRows(); ++r) {
        // Checked by account and not by row number, since the order is open: CC-1 has currency 1,
        // Pesos, and CA-2 has currency 2, Dolar.
        EXPECT_EQ(d.grilla.text(r, 5), d.grilla.text(r, 3) == "CC-1" ? "Pesos" : "Dolar");
        // Every seeded account has a value in BCT_CUENTAFISICA, so an empty cell means it is held
        // back, not missing.
        EXPECT_EQ(d.grilla.text(r, 6), "") << "the ledger account is not shown";
    }
    // No header sorts: the list stays as the database gave it.
    const std::vector<std::string> antes = cuentas(d.grilla);
    // Row 0 is the header. antes was taken unsorted, so the comparison below would catch any
    // change of order.
    for (int c = 1; c <= 5; ++c) d.grilla.userDblClickCell(0, c);
    EXPECT_EQ(cuentas(d.grilla), antes);

    lookups::MFRMAyuBancosCuentas automaticas(s());
    automaticas.codigobanco = 1;
    // Narrows the live accounts of bank 1 to those with format 1: CC-1 stays and CA-2, with 0,
    // drops out.
    automaticas.Automatico = true;
    abrir(automaticas);
    EXPECT_EQ(cuentas(automaticas.grilla), (std::vector<std::string>{"CC-1"}));
}

TEST_P(CuentasBancarias, AMissingBankKeepsTheFocusAndTheListWaitsForARightOne) {
    lookups::MFRMAyuBancosCuentas d(s());
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.FintBanco);
    // Banks 1 and 2 are seeded, so 7 is unknown.
    d.FintBanco.setText("7");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Banco Inexistente", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.FintBanco);
    EXPECT_EQ(d.grilla.maxRows(), 0) << "the grid did not reload";

    // The button picks a bank: written, checked, named, and the list read with it.
    host_.onModal("MFRMAyuBancos", [](ui::Form& f) {
        auto& b = static_cast<lookups::Ayuda&>(f);
        b.pressKey(ui::keys::Return);
        // The banks are listed by code, Nacion 1 and then Galicia 2; by name Galicia would be in
        // row 1.
        b.grilla.userClickCell(2, 1);  // Galicia
        b.pressKey(ui::keys::Return);
    });
    d.clickControl(d.ScmdAyuBanco);
    EXPECT_EQ(d.FintBanco.text(), "2");
    EXPECT_EQ(d.FtxtBanco.text(), "Galicia");
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(cuentas(d.grilla), (std::vector<std::string>{"CC-9"}));

    // An empty bank lists the accounts of every bank.
    d.FintBanco.setFocus();
    // An empty bank passes the check, unlike the UEN of the cash desks, which is mandatory.
    d.FintBanco.setText("");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(d.FtxtBanco.text(), "");
    // CC-0 is still absent: closed accounts are left out with or without a bank.
    EXPECT_EQ(ordenadas(cuentas(d.grilla)), (std::vector<std::string>{"CA-2", "CC-1", "CC-9"}));
}

ORV_ON_BOTH_ENGINES(CuentasBancarias);

}  // namespace
