// The article selection dialog (the articles still missing from another list), the internal taxes of
// the articles (browse and edit form) and the GTIN codes of an article (browse, edit form and their
// save on the business connection).
#include "catalogs/MFRMGrillaArticulo.h"
#include "catalogs/MFRMGrillaArticuloGtin.h"
#include "catalogs/MFRMGrillaArticuloSeleccion.h"
#include "catalogs/MFRMGrillaArticulosImpuestos.h"
#include "catalogs/MFRMNovedadesArticuloGtin.h"
#include "catalogs/MFRMNovedadesArticulosImpuestos.h"
#include "tests/catalogs/CatalogosComprobantes.h"

namespace {

using catalogostest::Lista;
using db::Value;
using ui::MsgResult;
using i16 = std::int16_t;
using Sel = catalogs::MFRMGrillaArticuloSeleccion;
using GI = catalogs::MFRMGrillaArticulosImpuestos;
using NI = catalogs::MFRMNovedadesArticulosImpuestos;
using GG = catalogs::MFRMGrillaArticuloGtin;
using NG = catalogs::MFRMNovedadesArticuloGtin;

// Both the empty selection dialog and the empty GTIN browse must show this exact text, so the two
// tests share it, and a change of wording has one place to be made.
constexpr const char* kSinFilas = "No Hay Registros para Visualizar";

// Fixture for three groups of forms that work on the same article rows. The helpers write rows
// through admin, outside the forms, and put the chosen article in the GLO_ globals, where the
// forms look for it and leave their answer. A test seeds rows, sets the globals, runs a script on
// the form and then reads the tables and globals back. The seed matters to the expected lists: SE
// 1 taxed, SE 2 untaxed, SE 3 inactive.
class ArticulosImpuestosGtin : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this test
        // the inserts below would still run with no database prepared for them.
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        // SE 3 is inactive; SE 1 already bears tax 10.
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("SE")},
                      {"ART_SUBRUBRO", Value("SE")},
                      {"ART_ARTICULO", Value(3)},
                      {"ART_DESCRIPCION", Value("Girasol viejo")},
                      {"ART_ACTIVO", Value(i16{0})},
                      {"ART_TIPOENVASE", Value(i16{1})},
                      {"ART_UNIDAD", Value(i16{1})}});
        // This is the single tax row at the start of a test. The lists of articles still untaxed
        // therefore begin at SE 2, and the deletion test can expect an empty table after removing
        // it.
        impuesto(10, "SE", 1, 2.5);
    }
    // Inserts a tax row directly, past the edit form, so it leaves no audit row behind. The rubro
    // also serves as subrubro, and the tax code is narrowed to 16 bits.
    void impuesto(int codigo, const std::string& rubro, int articulo, double valor) {
        prueba::fila(*admin, "ARTICULOSIMPUESTOS",
                     {{"AIM_IMPUESTO", Value(i16(codigo))},
                      {"AIM_RUBRO", Value(rubro)},
                      {"AIM_SUBRUBRO", Value(rubro)},
                      {"AIM_ARTICULO", Value(articulo)},
                      {"AIM_VALOR", Value(valor)}});
    }
    // Stores a GTIN for article SE 1, without serial control and with a quantity of 10 unless
    // given. That is why an untouched row reads back as "07791234000011|Bolsa 25|N|10".
    void gtin(const std::string& g, const std::string& descripcion, double cantidad = 10) {
        prueba::fila(*admin, "SNSAARTICULOS",
                     {{"SAR_RUBRO", Value("SE")},
                      {"SAR_SUBRUBRO", Value("SE")},
                      {"SAR_ARTICULO", Value(1)},
                      {"SAR_GTIN", Value(g)},
                      {"SAR_DESCRIPCION", Value(descripcion)},
                      {"SAR_PORSERIE", Value("N")},
                      {"SAR_CANTIDADENVASE", Value(cantidad)}});
    }
    // A grid shown in a mode with its inputs, the script run on it.
    template <class G>
    void grilla(const std::string& modo, const std::function<void(G&)>& script,
                std::vector<forms::PropiedadApertura> entradas = {}) {
        // The mode goes into the globals before the form is built, so it is in place for the
        // constructor as well as for the opening.
        s().GLO_Modo = modo;
        G g(s());
        for (const auto& [n, v] : entradas) g.AsignarPropiedad(n, v);
        // The script has to be registered before showModal, which does not return until the form
        // is closed. The cast to G holds because the handler is registered under the name of g
        // itself.
        host_.onModal(g.name(), [&](ui::Form& f) { script(static_cast<G&>(f)); });
        // Maintenance runs, with an empty mode, keep the form's own Action; just the selection
        // mode replaces it.
        if (modo == "S") g.Action = 5;
        g.primeractivacion = true;
        g.showModal();
        g.GR_Det.reset();
        // The form is a local of this helper, so it is unloaded by hand before it is destroyed.
        // Whatever a test wants to know of its controls must be checked inside the script;
        // afterwards the globals and the tables remain.
        g.unload();
    }
    // Names the article the next form works on. The number must fit in 16 bits, and the
    // description is overwritten even when not given, so the text of an earlier case cannot pass
    // for a fresh answer.
    void articulo(const std::string& rubro, int numero, const std::string& descripcion = "") {
        s().GLO_RubroElegido = rubro;
        s().GLO_SubrubroElegido = rubro;
        s().GLO_ArticuloElegido = static_cast<i16>(numero);
        s().GLO_DescripcionElegida = descripcion;
    }
    // Reads the whole table, one text per row with the columns joined by a bar. The order by GTIN
    // makes the result comparable with a fixed list whatever the order of insertion.
    Lista gtins() {
        return consulta(
            "SELECT SAR_GTIN, SAR_DESCRIPCION, SAR_PORSERIE, SAR_CANTIDADENVASE FROM SNSAARTICULOS ORDER BY "
            "SAR_GTIN");
    }
};

// ---- the selection dialog

// Tax 10 with every active article of the rubro holding a row: an empty list, its message once, and
// only Salir, which answers False and leaves the globals as they were.
TEST_P(ArticulosImpuestosGtin, TheSelectionOfARubroWhollyTaxedIsEmptyAndOnlySalirLeaves) {
    // With the row from SetUp both active articles now bear tax 10. SE 3 has no tax row, so the
    // list is empty only if inactive articles are left out too.
    impuesto(10, "SE", 2, 1);
    // Article 77 does not exist in the seed. Together with the text "antes" it is a mark: if Salir
    // cleared or replaced the globals, the checks at the end would see it.
    articulo("SE", 77, "antes");
    // The message is announced before the dialog opens, because it appears while the list is being
    // read. The count of messages further down then shows that it came a single time.
    host_.expectMessage(kSinFilas, MsgResult::OK, "Advertencia");
    grilla<Sel>("S",
                [&](Sel& g) {
                    listar(g);
                    EXPECT_EQ(g.grilla.maxRows(), 0);
                    EXPECT_FALSE(g.SCMDSeleccionar.enabled());
                    EXPECT_TRUE(g.SCMDSalir.enabled());
                    g.clickControl(g.SCMDSalir);
                },
                {{"Codigo", Value(i16{10})}, {"TABLA", Value("A")}});
    EXPECT_EQ(host_.messages().size(), 1u);
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
    EXPECT_EQ(s().GLO_RubroElegido, "SE");
    EXPECT_EQ(s().GLO_ArticuloElegido, 77);
    EXPECT_EQ(s().GLO_DescripcionElegida, "antes");
}

// Each list keeps only active articles (SE 3 never shows); the key is shown as "SE000002" and its
// rubro and number come back separately; with rows Salir is off.
TEST_P(ArticulosImpuestosGtin, TheSelectionListsActiveArticlesAndReturnsRubroAndNumber) {
    // The update marks SE 3 as well, so in the "L" case its absence can only be due to its being
    // inactive, not to a missing cost-list mark.
    admin->execute("UPDATE ARTICULOS SET ART_LISTACOSTO = 1 WHERE ART_RUBRO = 'SE'");
    // Under "A" the article SE 1 drops out because it bears tax 10, the Codigo passed in; "L" and
    // "AE" keep it. The order is by description, so "Maíz DK 72" is row 1 in the three cases and
    // the checks below can be the same for all.
    const std::pair<const char*, Lista> casos[] = {
        {"A", {"Maíz DK 72"}}, {"L", {"Maíz DK 72", "Soja DM 4612"}}, {"AE", {"Maíz DK 72", "Soja DM 4612"}}};
    for (const auto& [tabla, esperadas] : casos) {
        SCOPED_TRACE(tabla);
        // Number 0 and an empty description wipe the answer of the previous case; otherwise the 2
        // expected below could be left over from it.
        articulo("SE", 0);
        grilla<Sel>("S",
                    [&](Sel& g) {
                        listar(g);
                        EXPECT_EQ(columna(g.grilla, 2), esperadas);
                        EXPECT_FALSE(g.SCMDSalir.enabled());
                        EXPECT_EQ(g.grilla.text(1, 1), "SE000002");
                        g.grilla.userClickCell(1, 1);
                        g.clickControl(g.SCMDSeleccionar);
                    },
                    {{"Codigo", Value(i16{10})}, {"TABLA", Value(tabla)}});
        EXPECT_TRUE(s().GLO_Respuesta.toBool());
        EXPECT_EQ(s().GLO_RubroElegido, "SE");
        EXPECT_EQ(s().GLO_SubrubroElegido, "SE");
        EXPECT_EQ(s().GLO_ArticuloElegido, 2);
        EXPECT_EQ(s().GLO_DescripcionElegida, "Maíz DK 72");
    }
}

// A rubro of two letters and a number of six digits: "AB" + "000123" is rubro AB and article 123.
TEST_P(ArticulosImpuestosGtin, TheSelectionSplitsNoKeyText) {
    // AB has no tax row, so the "A" filter lets the new article through. Its three-digit number
    // gives another count of padding zeros than SE 2 does.
    prueba::fila(*admin, "ARTICULOS",
                 {{"ART_RUBRO", Value("AB")},
                  {"ART_SUBRUBRO", Value("AB")},
                  {"ART_ARTICULO", Value(123)},
                  {"ART_DESCRIPCION", Value("Abono")}});
    articulo("AB", 0);
    grilla<Sel>("S",
                [&](Sel& g) {
                    listar(g);
                    EXPECT_EQ(g.grilla.text(1, 1), "AB000123");
                    g.grilla.userClickCell(1, 1);
                    g.clickControl(g.SCMDSeleccionar);
                },
                {{"Codigo", Value(i16{10})}, {"TABLA", Value("A")}});
    EXPECT_EQ(s().GLO_RubroElegido, "AB");
    EXPECT_EQ(s().GLO_SubrubroElegido, "AB");
    // The zeros of "000123" belong to the display. What comes back has to be the number 123, with
    // the rubro "AB" in its own global.
    EXPECT_EQ(s().GLO_ArticuloElegido, 123);
}

// ---- internal taxes

TEST_P(ArticulosImpuestosGtin, TheTaxBrowseListsOneTaxAndABranchOnlyModifies) {
    // A row of another tax, on an article that the browse of tax 10 must not show. If the filter
    // by tax were lost, "Maíz DK 72" would appear in the list.
    impuesto(11, "SE", 2, 9);
    grilla<GI>("",
               [&](GI& g) {
                   listar(g);
                   EXPECT_EQ(columna(g.grilla, 4), (Lista{"Soja DM 4612"}));
                   EXPECT_TRUE(g.SCMDAgregar.isEffectivelyVisible());
                   EXPECT_TRUE(g.SCMDBorrar.isEffectivelyVisible());
                   EXPECT_FALSE(g.SCMDSeleccionar.isEffectivelyVisible());
                   g.clickControl(g.SCMDSalir);
               },
               {{"codigoimpuesto", Value(i16{10})}});
    // The second run differs from the first in this global alone, so the buttons that disappear do
    // so because of the branch installation.
    s().GLO_Unidad = "S";
    grilla<GI>("",
               [&](GI& g) {
                   listar(g);
                   EXPECT_FALSE(g.SCMDAgregar.isEffectivelyVisible());
                   EXPECT_FALSE(g.SCMDBorrar.isEffectivelyVisible());
                   EXPECT_TRUE(g.SCMDModificar.isEffectivelyVisible());
                   EXPECT_TRUE(g.SCMDSalir.isEffectivelyVisible());
                   g.clickControl(g.SCMDSalir);
               },
               {{"codigoimpuesto", Value(i16{10})}});
}

// Adding: an article that already bears the tax is refused when leaving its field; a missing one
// opens the selection dialog on the typed rubro, filtered by the tax, and takes its choice.
TEST_P(ArticulosImpuestosGtin, TheArticleFieldRefusesATaxedArticleAndLooksUpAMissingOne) {
    // The form is shown without being modal, so the test can move the focus itself and look at the
    // form between steps. The dialog it opens later is modal and is answered by a handler.
    NI e(s());
    // The tax, the first-activation mark and the mode are what the browse would hand over, and
    // they must be in place before show.
    e.codigoimpuesto = 10;
    e.PrimeraActivacion = true;
    s().GLO_Modo = "A";
    e.show();
    e.FTXTRubro.setText("SE");
    e.FPLIArticulo.setText("1");
    host_.expectMessage("Articulo Existente en Tabla Impuestos", MsgResult::OK, "Atención");
    // The check runs when the article field loses the focus. The field must therefore receive it
    // first, and the move to the value is what sets the check off.
    e.FPLIArticulo.setFocus();
    e.FPDSValor.setFocus();
    // After a refusal the focus is neither on the value, where it was sent, nor on the article,
    // but back on the rubro, the first part of the key.
    EXPECT_EQ(e.activeControl(), &e.FTXTRubro);

    std::vector<std::string> listadas;
    bool filtrado = false;
    // The dialog is gone once the handler returns, so the filter and the rows are copied into
    // locals here and compared after the focus change that opened it.
    host_.onModal("MFRMGrillaArticuloSeleccion", [&](ui::Form& f) {
        auto& g = static_cast<Sel&>(f);
        filtrado = g.Codigo == 10 && g.TABLA == "A";
        listar(g);
        listadas = columna(g.grilla, 2);
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    // There is no article 99 in SE, so this takes the lookup path. SE 1 is taxed and SE 3
    // inactive, which leaves "Maíz DK 72" as the sole candidate, and its number 2 replaces the 99.
    e.FPLIArticulo.setText("99");
    e.FPLIArticulo.setFocus();
    e.FPDSValor.setFocus();
    EXPECT_TRUE(filtrado);
    EXPECT_EQ(listadas, (Lista{"Maíz DK 72"}));
    EXPECT_EQ(e.FPLIArticulo.text(), "2");
    EXPECT_EQ(e.FTXTDescripcion.text(), "Maíz DK 72");
    EXPECT_EQ(e.FTXTTipoenvase.text(), "Bolsa");
    EXPECT_EQ(e.FTXTUnidad.text(), "Kg");
    e.FPDSValor.setText("3.75");
    e.clickControl(e.SCMDGrabar);
    EXPECT_FALSE(e.isVisible());
    e.unload();
    EXPECT_EQ(
        consulta(
            "SELECT AIM_IMPUESTO, AIM_RUBRO, AIM_ARTICULO FROM ARTICULOSIMPUESTOS WHERE AIM_ARTICULO = 2"),
        (Lista{"10|SE|2"}));
    // For this table the audit text is the description of the article, not its key.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'ARTICULOSIMPUESTOS' AND "
                     "AUD_INFORMACION = 'Maíz DK 72' AND AUD_OPERACION = 'A'"),
              1);
}

// Modifying changes the value with the key locked; Borrar deletes at once, with no question.
TEST_P(ArticulosImpuestosGtin, ModifyKeepsTheKeyAndBorrarDeletesWithoutAsking) {
    // The choice is made once for both forms below: the deletion relies on the change having left
    // the same article in the globals.
    articulo("SE", 1);
    s().GLO_Modo = "M";
    {
        // The inner block destroys this form before the one for the deletion is built on the same
        // globals.
        NI e(s());
        e.codigoimpuesto = 10;
        e.PrimeraActivacion = true;
        e.show();
        EXPECT_EQ(e.caption(), "Modificación de Articulo");
        EXPECT_TRUE(e.FTXTRubro.readOnly());
        EXPECT_TRUE(e.FPLIArticulo.readOnly());
        EXPECT_EQ(e.FTXTDescripcion.text(), "Soja DM 4612");
        e.FPDSValor.setText("4");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
        e.unload();
    }
    // The value goes from the 2.5 of SetUp to 4.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ARTICULOSIMPUESTOS WHERE AIM_VALOR = 4"), 1);
    s().GLO_Modo = "B";
    {
        NI e(s());
        e.codigoimpuesto = 10;
        e.PrimeraActivacion = true;
        e.show();
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
        e.unload();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ARTICULOSIMPUESTOS"), 0);
    // No message was announced for either form, and none may have appeared: neither the change nor
    // the deletion asks or informs.
    EXPECT_EQ(host_.messages().size(), 0u);
}

// ---- GTIN codes

// The first GTIN of an article proposes its package quantity, locked: the article's own when it is
// administered by content, else 1; a second one takes a typed quantity up to 50.
TEST_P(ArticulosImpuestosGtin, TheFirstGtinTakesTheArticlesQuantityLocked) {
    // An article of 25 administered by "C" proposes 25; the same 25 under "E" is passed over and
    // the proposal is 1.
    const std::tuple<const char*, int, const char*> casos[] = {{"C", 25, "25"}, {"E", 25, "1"}};
    for (const auto& [administracion, cantidad, propuesta] : casos) {
        SCOPED_TRACE(administracion);
        admin->execute(
            "UPDATE ARTICULOS SET ART_ENVASECONTENIDO = ?, ART_CANTIDADENVASE = ? WHERE "
            "ART_RUBRO = 'SE' AND ART_ARTICULO = 1",
            {Value(administracion), Value(cantidad)});
        articulo("SE", 1, "Soja DM 4612");
        // The script checks the proposal and does not save. The second case thus still meets an
        // article without a GTIN, which is what keeps the quantity locked.
        editar<NG>("A", [&](NG& e) {
            EXPECT_EQ(e.caption(), "Novedades de GTIN: Alta");
            // Both sides are compared as numbers, so a box that shows decimals still equals "25".
            EXPECT_EQ(db::Value(e.FPDSCantidadEnvase.value()).toDouble(), db::Value(propuesta).toDouble());
            EXPECT_TRUE(e.FPDSCantidadEnvase.readOnly());
            EXPECT_FALSE(e.SCMDLector.enabled());
            EXPECT_EQ(e.FTXTArticulo.text(), "Soja DM 4612");
        });
    }
    // With one GTIN stored, the next one is no longer the first, and the quantity box opens for
    // typing.
    gtin("07791234000011", "Bolsa 25");
    articulo("SE", 1, "Soja DM 4612");
    editar<NG>("A", [&](NG& e) {
        EXPECT_FALSE(e.FPDSCantidadEnvase.readOnly());
        e.FTXTGtin.setText("07791234000028");
        e.FTXTDescripcion.setText("Big bag");
        e.MOPTSi.setValue(true);
        // 50 is the top of the accepted range, so this also checks that the limit itself is
        // allowed.
        e.FPDSCantidadEnvase.setText("50");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(gtins(), (Lista{"07791234000011|Bolsa 25|N|10", "07791234000028|Big bag|S|50"}));
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'SNSAARTICULOS' AND AUD_OPERACION = 'A' "
               "AND AUD_INFORMACION = 'Nuevo GTIN: 07791234000028 para SE000001/Big bag'"),
        1);
}

// The checks of a new GTIN, in order, each with its message; and the audit text cut to its column.
TEST_P(ArticulosImpuestosGtin, AGtinNeedsItsCodeDescriptionAndQuantity) {
    // Any earlier GTIN will do here. Without it the quantity would be proposed and locked, and the
    // third check could not be reached with a 0.
    gtin("1", "otro");
    articulo("SE", 1);
    editar<NG>("A", [&](NG& e) {
        const char* mensajes[] = {"No se ha ingresado el GTIN", "No se ha ingresado la descripcion",
                                  "No se ha ingresado la Cantidad del Envase"};
        // The form starts with all three faults. Each pass mends the one reported before, so the
        // message that follows shows which check comes next: code, description, quantity.
        e.FPDSCantidadEnvase.setText("0");
        for (int paso = 0; paso < 3; ++paso) {
            if (paso == 1) e.FTXTGtin.setText("07790000000001");
            // Fifty characters are accepted as a description, but they make the audit text longer
            // than its column.
            if (paso == 2) e.FTXTDescripcion.setText(std::string(50, 'x'));
            host_.expectMessage(mensajes[paso], MsgResult::OK, "Atención");
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            // The focus returns to the GTIN whichever of the three checks has failed.
            EXPECT_EQ(e.activeControl(), &e.FTXTGtin);
        }
        e.FPDSCantidadEnvase.setText("2");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    const std::string info =
        admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = 'SNSAARTICULOS'").toText();
    // The fixed part, "Nuevo GTIN: 07790000000001 para SE000001/", takes 41 characters, so 9 of
    // the 50 x remain in the stored text.
    EXPECT_EQ(info.size(), 50u);
    // Searching backwards from position 0 can match at the start alone, so this is a test of the
    // prefix.
    EXPECT_EQ(info.rfind("Nuevo GTIN: 07790000000001 para SE000001/xxx", 0), 0u);
}

// A modification changes the description, option and quantity, never the GTIN.
TEST_P(ArticulosImpuestosGtin, AGtinCannotBeModified) {
    gtin("07791234000011", "Bolsa 25", 25);
    articulo("SE", 1);
    // The article may have several GTINs, so the edit form needs this global besides the article
    // to find its row.
    s().GLO_GtinElegido = "07791234000011";
    editar<NG>("M", [&](NG& e) {
        EXPECT_EQ(e.caption(), "Novedades de GTIN: Modificación");
        EXPECT_TRUE(e.FTXTGtin.readOnly());
        EXPECT_TRUE(e.MOPTNo.value());
        e.FTXTDescripcion.setText("Bolsa nueva");
        e.MOPTSi.setValue(true);
        // This is the only GTIN of the article, yet the typed 20 is stored: the locked proposal
        // belongs to additions.
        e.FPDSCantidadEnvase.setText("20");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(gtins(), (Lista{"07791234000011|Bolsa nueva|S|20"}));
}

// A GTIN on a scanned label of a remittance line of this article cannot be deleted; one without is.
TEST_P(ArticulosImpuestosGtin, DeletionIsRefusedWhileAScannedLabelUsesTheGtin) {
    gtin("07791234000011", "Bolsa 25");
    gtin("07791234000028", "Big bag");
    const db::DateTime dia = db::DateTime::date(2024, 5, 2);
    // The label below holds a GTIN but no article; the article is on this remittance line. Both
    // rows repeat the same voucher key, date and line number, and a difference in any of them
    // would leave the label tied to no line of SE 1.
    prueba::fila(*admin, "REMITOSRENGLON",
                 {{"RRE_ENTRADASALIDA", Value("S")},
                  {"RRE_TIPOCOMPROBANTE", Value("RT")},
                  {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                  {"RRE_LETRACOMPROBANTE", Value("R")},
                  {"RRE_SUCURSALCOMPROBANTE", Value(i16{1})},
                  {"RRE_NUMEROCOMPROBANTE", Value(55)},
                  {"RRE_CODIGOUENCTA", Value(i16{1})},
                  {"RRE_CODIGOMAE", Value(10)},
                  {"RRE_FECHA", Value(dia)},
                  {"RRE_RENGLON", Value(i16{1})},
                  {"RRE_RUBRO", Value("SE")},
                  {"RRE_SUBRUBRO", Value("SE")},
                  {"RRE_ARTICULO", Value(1)}});
    prueba::fila(*admin, "SNSAREMITOSRENGLON",
                 {{"SRR_ENTRADASALIDA", Value("S")},
                  {"SRR_TIPOCOMPROBANTE", Value("RT")},
                  {"SRR_CODIGOCOMPROBANTE", Value("RP")},
                  {"SRR_LETRACOMPROBANTE", Value("R")},
                  {"SRR_SUCURSALCOMPROBANTE", Value(i16{1})},
                  {"SRR_NUMEROCOMPROBANTE", Value(55)},
                  {"SRR_CODIGOUENCTA", Value(i16{1})},
                  {"SRR_CODIGOMAE", Value(10)},
                  {"SRR_FECHA", Value(dia)},
                  {"SRR_RENGLON", Value(i16{1})},
                  {"SRR_GTIN", Value("07791234000011")}});
    // The two passes delete from the same article, so what makes the difference is the label of
    // the GTIN and not the article having a remittance line.
    for (const auto& [g, usado] : {std::pair{"07791234000011", true}, {"07791234000028", false}}) {
        SCOPED_TRACE(g);
        articulo("SE", 1);
        s().GLO_GtinElegido = g;
        if (usado)
            host_.expectMessage("No se puede borrar el registro porque existen etiquetas cargadas",
                                MsgResult::OK, "Atención");
        editar<NG>("B", [&](NG& e) {
            e.clickControl(e.SCMDGrabar);
            // A refusal leaves the form open, while a deletion closes it.
            EXPECT_EQ(e.isVisible(), usado);
        });
    }
    EXPECT_EQ(gtins(), (Lista{"07791234000011|Bolsa 25|N|10"}));
}

// The browse lists the article's GTINs by GTIN and hands the article and the GTIN to the edit form.
TEST_P(ArticulosImpuestosGtin, TheGtinListIsOrderedByGtin) {
    // The rows go in as 3, 1, 2, so a list in order of insertion would not pass.
    gtin("3", "tres");
    gtin("1", "uno");
    gtin("2", "dos");
    articulo("SE", 1, "Soja DM 4612");
    std::string abierto;
    // Stands in for the edit form: it notes what the browse handed over and hides the form, which
    // ends the modal call and returns control to the browse.
    host_.onModal("MFRMNovedadesArticuloGtin", [&](ui::Form& f) {
        abierto = s().GLO_Modo + s().GLO_RubroElegido + std::to_string(s().GLO_ArticuloElegido) +
                  s().GLO_GtinElegido;
        f.hide();
    });
    grilla<GG>("", [&](GG& g) {
        g.grilla.setFocus();
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"1", "2", "3"}));
        EXPECT_EQ(g.FTXTArticuloDescripcion.text(), "Soja DM 4612");
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDModificar);
        g.clickControl(g.SCMDSalir);
    });
    // Read it as mode "M", rubro "SE", article 1 and GTIN "2", the one on the second row clicked
    // above.
    EXPECT_EQ(abierto, "MSE12");
}

// The article lookup of an opener that manages GTINs: its button opens the GTIN browse on the chosen
// article in maintenance, and Salir leaves it.
TEST_P(ArticulosImpuestosGtin, TheArticleLookupOpensTheGtinsOfTheChosenArticle) {
    std::string abierto;
    host_.onModal("MFRMGrillaArticuloGtin", [&](ui::Form& f) {
        abierto = s().GLO_Modo + s().GLO_RubroElegido + std::to_string(s().GLO_ArticuloElegido) + "|" +
                  s().GLO_DescripcionElegida;
        f.hide();
    });
    s().GLO_RubroElegido = "SE";
    grilla<catalogs::MFRMGrillaArticulo>("S",
                                         [&](catalogs::MFRMGrillaArticulo& g) {
                                             listar(g);
                                             EXPECT_TRUE(g.SCMDGestionarGtin.isEffectivelyVisible());
                                             // This is the reverse of an ordinary lookup with
                                             // rows, where a choice is the way out and Salir is
                                             // off.
                                             EXPECT_FALSE(g.SCMDSeleccionar.enabled());
                                             EXPECT_TRUE(g.SCMDSalir.enabled());
                                             g.grilla.userClickCell(2, 1);
                                             // SE 1 has no GTIN in this test, so the browse that
                                             // the button opens announces its empty list. The
                                             // message has to be expected before the click.
                                             host_.expectMessage(kSinFilas, MsgResult::OK, "Advertencia");
                                             g.clickControl(g.SCMDGestionarGtin);
                                             g.clickControl(g.SCMDSalir);
                                         },
                                         {{"GestionarGtin", Value(true)}});
    // The lookup itself runs in mode "S"; the "M" shows that the button changes the mode for the
    // browse it opens.
    EXPECT_EQ(abierto, "MSE1|Soja DM 4612");
}

// A failing Alta_SNSAArticulos shows its own message; nothing is stored and the form stays open.
TEST_P(ArticulosImpuestosGtin, AFailingGtinWriterShowsItsMessageAndStoresNothing) {
    conFalla("Alta_SNSAArticulos");
    articulo("SE", 1);
    editar<NG>("A", [&](NG& e) {
        e.FTXTGtin.setText("07790000000001");
        e.FTXTDescripcion.setText("Bolsa");
        // The expected text stops before the error number, so the test does not depend on what the
        // database adds after it.
        host_.expectMessage("Error al Intentar Alta SNSAArticulos - \rFunción Alta_SNSAArticulos\rError Nº: ",
                            MsgResult::OK, "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTGtin.text(), "07790000000001");
    });
    EXPECT_EQ(gtins(), Lista{});
    // The audit row is missing along with the GTIN: a failed save leaves neither of the two.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'SNSAARTICULOS'"), 0);
    // The failure must not leave the business connection behind in the globals.
    EXPECT_FALSE(s().GLO_ConexionNegocio);
}

// A GTIN the article already has is refused by the writer with its message; the first row stays as it
// was and the form stays open with what was typed.
TEST_P(ArticulosImpuestosGtin, AGtinTheArticleAlreadyHasIsRefused) {
    gtin("07791234000011", "Bolsa 25");
    articulo("SE", 1);
    editar<NG>("A", [&](NG& e) {
        e.FTXTGtin.setText("07791234000011");
        e.FTXTDescripcion.setText("Otra bolsa");
        // Code, description and quantity are all valid, so the form's own checks pass and the
        // refusal comes from the writer.
        e.FPDSCantidadEnvase.setText("25");
        host_.expectMessage("Error al Intentar Alta SNSAArticulos - \rFunción Alta_SNSAArticulos\rError Nº: ",
                            MsgResult::OK, "Atención");
        e.clickControl(e.SCMDGrabar);
        const ui::MessageBox* m = host_.lastMessage();
        // The assertion that follows leaves only this lambda when it fails; the checks after
        // editar still run.
        ASSERT_NE(m, nullptr);
        // The reason may stand in the text or in the detail of the message, so the search runs
        // over both joined.
        EXPECT_NE((m->text + m->detail).find("El GTIN 07791234000011 del artículo SE-1 ya existe."),
                  std::string::npos)
            << m->text << m->detail;
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTDescripcion.text(), "Otra bolsa");
    });
    EXPECT_EQ(gtins(), Lista{"07791234000011|Bolsa 25|N|10"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'SNSAARTICULOS'"), 0);
}

}  // namespace

// Runs each test above once per database engine, so the expected orders, texts and numbers have to
// hold on both.
ORV_ON_BOTH_ENGINES(ArticulosImpuestosGtin);
