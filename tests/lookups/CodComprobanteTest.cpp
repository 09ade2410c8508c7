// The voucher-code lookup: the opener's filters (bound), the type field's preset, check and button,
// the header orders and an empty list; the voucher-type lookup's page kept on a shorter search.
#include "lookups/MFRMAyuTipComprobante.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"
#include "tests/lookups/Ayudas.h"

#include <cstdio>

namespace {

using db::Value;

// Seeds voucher types and codes as `admin`, then opens the lookup dialogs on the session and
// drives them with simulated keys and clicks. A test sets the opener's properties before the
// dialog opens, moves the focus to the grid so that it loads, and compares the rows, the focus and
// the fields left for the opener. Expected messages and modal handlers must be registered with
// `host_` before the key or click that sets them off. Each test relies on the rows of `SetUp`, so
// a change there moves the expected lists throughout.
class CodComprobante : public ayudastest::Ayudas {
  protected:
    void SetUp() override {
        Ayudas::SetUp();
        // A skip raised in the base `SetUp` only returns from that function, so it has to be
        // tested again here before `admin` is used.
        if (IsSkipped()) return;
        // RC has a null entity kind, which the type field test needs: it must pass for an opener
        // that asks for kind 1. ZZ is left out of this table although a code below uses it.
        const std::tuple<const char*, const char*, Value> tipos[] = {
            {"CT", "Comprobantes de Terceros", Value(std::int16_t{1})},
            {"OP", "Orden de Pago", Value(std::int16_t{2})},
            {"RC", "Recibo", Value::null()}};
        for (const auto& [t, n, e] : tipos)
            prueba::fila(*admin, "IETCOMPROB",
                         {{"TCB_TIPO", Value(t)}, {"TCB_DENOMINACION", Value(n)}, {"TCB_TIPOENTIDAD", e}});
        struct Codigo {
            const char *tipo, *codigo, *nombre;
            int entidad, ctacte, origen, caja, ingreso, clase;
            const char* lado;
        };
        // The rows are not inserted in list order (NCPRO comes before FACFL), so a sorted list
        // proves that the lookup orders them. The code 00001 repeats under OP, RC and ZZ, which is
        // why the tests compare type and code together.
        const Codigo codigos[] = {{"CT", "FACPR", "Factura de Proveedor", 1, 3, 1, 0, 0, 1, "D"},
                                  {"CT", "NCPRO", "Credito de Proveedor", 1, 3, 1, 0, 0, 2, "H"},
                                  {"CT", "FACFL", "Flete", 1, 5, 1, 0, 0, 1, "D"},
                                  {"RC", "00001", "Recibo oficial", 1, 1, 2, 1, 1, 0, "H"},
                                  {"OP", "00001", "Orden comun", 2, 2, 3, 1, 2, 0, "D"},
                                  {"OP", "00002", "Anticipo", 2, 6, 3, 0, 0, 0, "D"},
                                  {"ZZ", "00001", "Sin tipo", 1, 1, 0, 0, 0, 0, "D"}};
        for (const Codigo& c : codigos)
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value(c.tipo)},
                          {"TCC_CODIGO", Value(c.codigo)},
                          {"TCC_DENOMINACION", Value(c.nombre)},
                          {"TCC_TIPOENTIDAD", Value(std::int16_t(c.entidad))},
                          {"TCC_CODIGOCTACTE", Value(std::int16_t(c.ctacte))},
                          {"TCC_TCB_ORIGEN", Value(std::int16_t(c.origen))},
                          {"TCC_CCA_CONCEPTOCAJA", Value(std::int16_t(c.caja))},
                          {"TCC_CCA_INGRESOEGRESO", Value(std::int16_t(c.ingreso))},
                          {"TCC_CLASEMOV", Value(std::int16_t(c.clase))},
                          {"TCC_AFECTACION", Value(c.lado)}});
    }
    // Gives each row as "type/code", for example "CT/FACFL", from columns 1 and 2. Row 0 is the
    // header, so reading starts at 1, and an empty grid gives an empty vector.
    static std::vector<std::string> filas(const ui::Grid& g) {
        std::vector<std::string> out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, 1) + "/" + g.text(r, 2));
        return out;
    }
    // Opened as a caller does, then on to the grid, which lists (an empty list hands the focus on
    // to Salir).
    void listar(lookups::MFRMAyuCodComprobante& d) {
        abrir(d);
        // The type field is still empty here, and an empty type lists the codes of every type that
        // the opener's filters let through.
        d.pressKey(ui::keys::Return);
    }
};

TEST_P(CodComprobante, TheOpenersFiltersNarrowTheCodes) {
    using V = std::vector<std::string>;
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, Value>> entradas;
        V codigos;
    };
    // Each list follows from the seed columns. View -2 keeps the current-account kinds 3, 3, 5 and
    // 6, so OP/00001 with kind 2 drops out. The cash concept filter is no equality test: 3 lists
    // the two rows that store 1. With all three filters, kind 1 removes the OP codes, the cash
    // concept leaves only RC/00001, and side H keeps it. The quoted value must match no row; read
    // as part of the SQL text, its OR could bring rows in.
    const std::vector<Caso> casos = {
        {"none", {}, {"CT/FACFL", "CT/FACPR", "CT/NCPRO", "OP/00001", "OP/00002", "RC/00001", "ZZ/00001"}},
        {"entity kind", {{"tipoentidad", Value(std::int16_t{2})}}, {"OP/00001", "OP/00002"}},
        {"entity kind 0 is none",
         {{"tipoentidad", Value(std::int16_t{0})}},
         {"CT/FACFL", "CT/FACPR", "CT/NCPRO", "OP/00001", "OP/00002", "RC/00001", "ZZ/00001"}},
        {"view -2: kinds 3 to 6",
         {{"visionctacte", Value(std::int32_t{-2})}},
         {"CT/FACFL", "CT/FACPR", "CT/NCPRO", "OP/00002"}},
        {"view 5: that kind", {{"visionctacte", Value(std::int32_t{5})}}, {"CT/FACFL"}},
        {"view -1: kinds 1 and 2",
         {{"visionctacte", Value(std::int32_t{-1})}},
         {"OP/00001", "RC/00001", "ZZ/00001"}},
        {"view 7 as -1", {{"visionctacte", Value(std::int32_t{7})}}, {"OP/00001", "RC/00001", "ZZ/00001"}},
        {"origin", {{"origen", Value::byte(2)}}, {"RC/00001"}},
        {"cash concepts", {{"conceptocaja", Value::byte(3)}}, {"OP/00001", "RC/00001"}},
        {"expense", {{"ingresoegreso", Value::byte(2)}}, {"OP/00001"}},
        {"side", {{"afectacion", Value("H")}}, {"CT/NCPRO", "RC/00001"}},
        {"movement class", {{"ClaseMov", Value::byte(2)}}, {"CT/NCPRO"}},
        {"all at once",
         {{"tipoentidad", Value(std::int16_t{1})},
          {"conceptocaja", Value::byte(1)},
          {"afectacion", Value("H")}},
         {"RC/00001"}},
        {"a quote in a value is a value", {{"afectacion", Value("D' OR 'a'='a")}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new dialog for each case keeps one case's filters out of the next.
        lookups::MFRMAyuCodComprobante d(s());
        // A property the dialog did not take would leave the list unfiltered, so the test stops
        // here and names it rather than fail later on the rows.
        for (const auto& [nombre, valor] : c.entradas)
            ASSERT_TRUE(d.AsignarPropiedad(nombre, valor)) << nombre;
        listar(d);
        EXPECT_EQ(filas(d.grilla), c.codigos);
    }
}

// The row the user picks is the one chosen by every way of choosing it: "Se&leccionar" clicked or by its
// letter, a double click, Enter on the grid.
TEST_P(CodComprobante, EveryWayOfChoosingTakesThePickedRow) {
    enum class Via { Clic, Letra, DobleClic, Enter };
    // Choosing hides the dialog, so each way of choosing gets its own.
    for (const Via via : {Via::Clic, Via::Letra, Via::DobleClic, Via::Enter}) {
        SCOPED_TRACE(static_cast<int>(via));
        lookups::MFRMAyuCodComprobante d(s());
        listar(d);
        ASSERT_GE(d.grilla.maxRows(), 3);
        // Row 3 is not where the cursor starts, so a choice that ignored the click would give
        // another `selfila`.
        d.grilla.userClickCell(3, 1);
        switch (via) {
            case Via::Clic:
                d.clickControl(d.SCMDSeleccionar);
                break;
            case Via::Letra:
                d.pressKey('L', ui::shiftmask::Alt);
                // Alt with the letter marked by the ampersand in "Se&leccionar".
                break;
            case Via::DobleClic:
                d.grilla.userDblClickCell(3, 1);
                break;
            case Via::Enter:
                d.pressKey(ui::keys::Return);
                break;
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.selfila, 3);
    }
}

TEST_P(CodComprobante, NoMatchLeavesOnlySalirAndTheEmptyListForTheOpener) {
    lookups::MFRMAyuCodComprobante d(s());
    // The seeded classes are 0, 1 and 2, so 9 matches nothing.
    d.ClaseMov = 9;
    listar(d);
    EXPECT_EQ(d.grilla.maxRows(), 0);
    EXPECT_FALSE(d.SCMDSeleccionar.enabled());
    EXPECT_EQ(d.activeControl(), &d.SCMDCerrar);
    // The focus is already on Salir, so Enter presses that button, and `selfila` stays at -1, the
    // value for no choice.
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.selfila, -1);
    ASSERT_TRUE(d.GR_Det_CodComprobantes) << "the opener closes it";
    // The result set outlives the dialog even when empty: the opener finds it open and at its end,
    // and not a null pointer.
    EXPECT_TRUE(d.GR_Det_CodComprobantes->EsFin());
}

TEST_P(CodComprobante, APresetTypeIsLockedWithoutACheck) {
    // A type the types table lacks: no message, no name, only its codes.
    lookups::MFRMAyuCodComprobante d(s());
    d.tipocomp = "ZZ";
    abrir(d);
    EXPECT_FALSE(d.FtxtTcomprob.enabled());
    EXPECT_FALSE(d.ScmdAyuTcomprob.enabled());
    EXPECT_EQ(d.FtxtTcomprob.text(), "ZZ");
    EXPECT_EQ(d.FtxtNombreTcomprob.text(), "");
    // The type field is disabled, so the focus goes straight to the grid, and entering it loads
    // the list.
    d.grilla.setFocus();
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"ZZ/00001"}));

    lookups::MFRMAyuCodComprobante o(s());
    o.tipocomp = "OP";
    // OP is stored with kind 2. The name is still found because the types table has OP, but no OP
    // code has kind 1, so the list is empty.
    o.tipoentidad = 1;
    abrir(o);
    EXPECT_EQ(o.FtxtNombreTcomprob.text(), "Orden de Pago");
    o.grilla.setFocus();
    EXPECT_EQ(o.grilla.maxRows(), 0) << "a preset of another entity kind is not refused, it lists nothing";
}

TEST_P(CodComprobante, TheTypeFieldIsCheckedAndAnEmptyTypeListsEveryType) {
    lookups::MFRMAyuCodComprobante d(s());
    d.tipoentidad = 1;
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.FtxtTcomprob);
    d.FtxtTcomprob.setText("XX");
    // Registered before the key press, because leaving the field is what runs the check and shows
    // the message.
    host_.expectMessage(ui::MsgIcon::Exclamation, "Tipo de Comprobante Inexistente", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.FtxtTcomprob);
    EXPECT_EQ(d.grilla.maxRows(), 0) << "a refused type is not listed";

    // A type of another entity kind is refused; one without a kind is not.
    d.FtxtTcomprob.setText("OP");
    host_.expectMessage(ui::MsgIcon::Exclamation, "Tipo de Comprobante no Permitido", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.FtxtTcomprob);
    // RC passes although the opener asks for kind 1, since its own kind is null; OP, with kind 2,
    // was refused just above.
    d.FtxtTcomprob.setText("RC");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(d.FtxtNombreTcomprob.text(), "Recibo");
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"RC/00001"}));

    d.FtxtTcomprob.setFocus();
    d.FtxtTcomprob.setText("");
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.FtxtNombreTcomprob.text(), "");
    // Emptying the type lifts only the type filter. Entity kind 1 still applies, so five of the
    // seven codes come back, without the two of OP.
    EXPECT_EQ(filas(d.grilla),
              (std::vector<std::string>{"CT/FACFL", "CT/FACPR", "CT/NCPRO", "RC/00001", "ZZ/00001"}));
}

TEST_P(CodComprobante, TheTypeHeaderOrdersByTypeThenCodeAndTheCodeHeaderDoesNothing) {
    lookups::MFRMAyuCodComprobante d(s());
    d.tipoentidad = 1;
    listar(d);
    // Row 0 is the header and column 3 the name. The order is by name across the list: Credito,
    // Factura, Flete, Recibo oficial, Sin tipo.
    d.grilla.userDblClickCell(0, 3);
    EXPECT_EQ(filas(d.grilla),
              (std::vector<std::string>{"CT/NCPRO", "CT/FACPR", "CT/FACFL", "RC/00001", "ZZ/00001"}));
    d.grilla.userDblClickCell(0, 2);
    // Ordered by code, the first row would be a 00001; NCPRO still there shows that the order by
    // name was kept.
    EXPECT_EQ(d.grilla.text(1, 2), "NCPRO") << "not sortable";
    d.grilla.userDblClickCell(0, 1);
    EXPECT_EQ(filas(d.grilla),
              (std::vector<std::string>{"CT/FACFL", "CT/FACPR", "CT/NCPRO", "RC/00001", "ZZ/00001"}));
    EXPECT_TRUE(d.isVisible());

    // Back in type and code order, row 2 is CT/FACPR. The result set must stand on that same row,
    // since the opener reads the chosen fields from it.
    d.grilla.userClickCell(2, 1);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.selfila, 2);
    EXPECT_EQ(d.GR_Det_CodComprobantes->Campo("TCC_CODIGO").toText(), "FACPR");
}

TEST_P(CodComprobante, TheTypeButtonPassesTheEntityKindAndListsTheChosenType) {
    lookups::MFRMAyuCodComprobante d(s());
    d.tipoentidad = 2;
    abrir(d);
    // The handler plays the user while the type lookup is open, inside the click on the button, so
    // it has to be in place before that click.
    host_.onModal("MFRMAyuTipComprobante", [](ui::Form& f) {
        auto& t = static_cast<lookups::MFRMAyuTipComprobante&>(f);
        EXPECT_EQ(t.tipoentidad, 2);
        t.pressKey(ui::keys::Return);
        // Only OP is listed for kind 2. RC, with a null kind, is not offered here, although the
        // type field accepts it when typed. A failed ASSERT leaves only this lambda, not the test.
        ASSERT_EQ(t.grilla.maxRows(), 1);
        t.pressKey(ui::keys::Return);
    });
    d.clickControl(d.ScmdAyuTcomprob);
    EXPECT_EQ(d.FtxtTcomprob.text(), "OP");
    EXPECT_EQ(d.FtxtNombreTcomprob.text(), "Orden de Pago");
    EXPECT_EQ(d.activeControl(), &d.grilla);
    EXPECT_EQ(filas(d.grilla), (std::vector<std::string>{"OP/00001", "OP/00002"}));
}

// The voucher-type lookup reloads on each return to the grid from the page it showed; a shorter
// result is clipped to its last row.
TEST_P(CodComprobante, TheTypeLookupKeepsItsPageOnANewSearch) {
    for (int i = 1; i <= 30; ++i) {
        // Builds a unique two-character key: 1 gives "A0", 27 gives "C6" and 30 gives "C9". The
        // digit in second place keeps it apart from the seeded CT, OP and RC.
        char tipo[3] = {static_cast<char>('A' + (i - 1) / 10), static_cast<char>('0' + (i - 1) % 10), 0};
        char nombre[24];
        // Two digits make the order by name match the order by number, which the searches from
        // "Tipo 27" and "Tipo 29" count on.
        std::snprintf(nombre, sizeof nombre, "Tipo %02d", i);
        prueba::fila(*admin, "IETCOMPROB", {{"TCB_TIPO", Value(tipo)}, {"TCB_DENOMINACION", Value(nombre)}});
    }
    lookups::MFRMAyuTipComprobante d(s());
    abrir(d);
    // The three seeded names sort before "Tipo", so the search finds 30 rows and not 33.
    d.FTXTBuscar.setText("Tipo");
    d.pressKey(ui::keys::Return);
    ASSERT_EQ(d.grilla.maxRows(), 30);
    d.grilla.userClickCell(4, 1);
    d.FTXTBuscar.setFocus();
    d.pressKey(ui::keys::Return);
    esperarCursor(d, 4);

    // "Tipo 27" on: four names, the fourth row is still there.
    d.FTXTBuscar.setFocus();
    d.FTXTBuscar.setText("Tipo 27");
    d.pressKey(ui::keys::Return);
    ASSERT_EQ(d.grilla.maxRows(), 4);
    esperarCursor(d, 4);
    // "Tipo 29" on: two names, the cursor on the last.
    d.FTXTBuscar.setFocus();
    d.FTXTBuscar.setText("Tipo 29");
    d.pressKey(ui::keys::Return);
    ASSERT_EQ(d.grilla.maxRows(), 2);
    // The cursor was on row 4 and only "Tipo 29" and "Tipo 30" remain, so it is brought back to
    // row 2.
    esperarCursor(d, 2);
    EXPECT_EQ(d.grilla.text(2, 2), "Tipo 30");
}

ORV_ON_BOTH_ENGINES(CodComprobante);

}  // namespace
