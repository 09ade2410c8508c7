// The articles: the lookup's filters, its timed search and its Salir, the branch installation's
// buttons; the edit form's numbering inside the save (two stations at once), the silo bags, its
// checks, the order lines and the cost-list line written and deleted with the article.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaArticulo.h"
#include "catalogs/MFRMNovedadesarticulos.h"
#include "platform/os/Text.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/support/Aperturas.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/EsperasEstacion.h"

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

namespace {

using catalogostest::CuentaNivel2;
using catalogostest::Lista;
using db::Value;
using ui::MsgResult;
using F = catalogs::MFRMNovedadesarticulos;
using G = catalogs::MFRMGrillaArticulo;

// Fixture for the article lookup and its edit form. The edit form is opened the way the program
// does it, through forms::AbrirFormulario, so a script can reach it only while it is open; the
// lookup is built here and shown modally. Choices travel through the GLO_ globals in both
// directions, and admin is used to seed rows, to act as another station and to read results. The
// starting state is a central installation, unit "C"; tests of a branch change it to "S".
class Articulos : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Unidad = "C";
        s().GLO_Usuario = "ANA";
        // The date decides which cost list is current: 10 May 2024 lies inside the 2024 list that
        // two of the tests create.
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
    }
    // Opens the article form in a mode and runs the script on it. The name hides the editar
    // template used with the other forms, so the calls in this suite need no type argument.
    void editar(const std::string& modo, const std::function<void(F&)>& script,
                std::vector<forms::PropiedadApertura> entradas = {}) {
        s().GLO_Modo = modo;
        // The handler is registered before the opening because AbrirFormulario builds and shows
        // the form in one call; there is no other moment to reach it.
        host_.onModal("MFRMNovedadesarticulos", [&](ui::Form& f) { script(static_cast<F&>(f)); });
        forms::Apertura a{s(), "MFRMNovedadesarticulos"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        // The list of inputs was received by value, so its elements can be moved out without
        // touching the caller's.
        for (auto& e : entradas) a.propiedades.push_back(std::move(e));
        // When this fails it returns from the helper and not from the test, whose checks go on.
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // Names the article for a change, a deletion or a view. It stays chosen until a form or a test
    // replaces it, and several tests open the form repeatedly on one choice.
    void elegir(const std::string& rubro, int articulo) {
        s().GLO_RubroElegido = rubro;
        s().GLO_SubrubroElegido = rubro;
        s().GLO_ArticuloElegido = static_cast<std::int16_t>(articulo);
    }
    // The required fields of an add.
    static void llenar(F& e, const std::string& rubro, const std::string& descripcion) {
        // Package type 1 and unit 1 exist in the seed. The quantity is 20 because an article
        // administered by content is refused with 0. It uses no state of the fixture, so it can
        // also fill the form of a second station.
        e.FTXTRubro.setText(rubro);
        e.FTXTDescripcion.setText(descripcion);
        e.FPLICodigoenvase.setText("1");
        e.FPLICodigoUnidad.setText("1");
        e.FPLICantidadenvase.setText("20");
        e.FPDSPrecioVenta.setText("12.5");
        e.FPDSPrecioCompra.setText("10");
    }
    // The lookup shown in a mode, the script run on it.
    void lookup(const std::string& modo, const std::function<void(G&)>& script) {
        // The lookup is a local of this helper, so the mode must be set before it is built and the
        // script registered before showModal. What the user chose is read from the globals once
        // the helper returns.
        s().GLO_Modo = modo;
        G g(s());
        host_.onModal("MFRMGrillaArticulo", [&](ui::Form& f) { script(static_cast<G&>(f)); });
        if (modo == "S") g.Action = 5;
        g.primeractivacion = true;
        g.showModal();
        g.GR_Det.reset();
        g.unload();
    }
    // Lists a rubro as number and description, for example "1 Nuevo 1", in order of number. A
    // missing, repeated or skipped number shows at once in the comparison.
    Lista articulos(const std::string& rubro) {
        Lista out;
        db::RecordSet rs = admin->query(
            "SELECT ART_ARTICULO, ART_DESCRIPCION FROM ARTICULOS WHERE ART_RUBRO = ? ORDER BY ART_ARTICULO",
            {Value(rubro)});
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText() + " " + rs[1].toText());
        return out;
    }
    // The chart in levels 1-2-2-2-2 with the accounts 10 (a bank's), 20, 21 and 90.
    void planDeCuentas() {
        // The bank row below is what sets account 10 apart: it is in the chart like the others,
        // but it is refused as a ledger account of an article. Accounts 20, 21 and 90 have no such
        // row.
        planEnNiveles({10, 20, 21, 90});
        prueba::fila(*admin, "IEBANCOSCUENTA",
                     {{"BCT_CODIGOBANCO", Value(std::int16_t{1})},
                      {"BCT_CODIGOCTACTE", Value("CC-1")},
                      {"BCT_CUENTAFISICA", Value(CuentaNivel2(10))},
                      {"BCT_CLASECUENTA", Value(std::int16_t{1})},
                      {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
    }
    // Gives a seeded article the fields the edit form demands before saving. It leaves
    // administration by content with quantity 0, which is accepted on a change as long as the
    // article has no GTIN. The text in extra is placed inside the SET list, so it must begin with
    // a comma.
    void completar(const std::string& rubro, int articulo, const std::string& extra = "") {
        admin->execute(
            "UPDATE ARTICULOS SET ART_TIPOENVASE = 1, ART_UNIDAD = 1, ART_CANTIDADENVASE = 0, "
            "ART_ENVASECONTENIDO = 'C', ART_PRECIOVENTA = 5, ART_PRECIOCOMPRA = 4, "
            "ART_COEFICIENTEPESADA = 1, ART_TASAIVA = 1" +
                extra + " WHERE ART_RUBRO = ? AND ART_ARTICULO = ?",
            {Value(rubro), Value(articulo)});
    }
};

// The caller's rubro limits the list and is locked; a blank one lists every rubro as "TODOS". With
// rows Salir is off; an empty list says so, and its Salir leaves no article.
TEST_P(Articulos, TheLookupKeepsTheCallersRubroAndEndsByAChoiceUnlessEmpty) {
    s().GLO_RubroElegido = "SE";
    lookup("S", [&](G& g) {
        listar(g);
        // The order is by description, which puts article 2 before article 1. Clicking the first
        // row therefore has to return 2.
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Maíz DK 72", "Soja DM 4612"}));
        EXPECT_TRUE(g.FTXTRubro.readOnly());
        EXPECT_FALSE(g.SCMDAyudaRubro.enabled());
        EXPECT_EQ(g.FTXTRubroDescripcion.text(), "Semillas");
        EXPECT_FALSE(g.SCMDSalir.enabled());
        EXPECT_TRUE(g.SCMDSeleccionar.enabled());
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    EXPECT_EQ(s().GLO_ArticuloElegido, 2);

    // A blank is enough to count as no rubro. The box is then left open for the user and article
    // "Glifosato" of rubro AG joins the list.
    s().GLO_RubroElegido = " ";
    lookup("S", [&](G& g) {
        listar(g);
        EXPECT_EQ(g.FTXTRubroDescripcion.text(), "TODOS");
        EXPECT_FALSE(g.FTXTRubro.readOnly());
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Glifosato", "Maíz DK 72", "Soja DM 4612"}));
        // A row has to be chosen to get out: with rows in the list Salir is disabled.
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });

    // "VS" holds billing concepts only: no article.
    s().GLO_RubroElegido = "VS";
    host_.expectMessage("No Hay Registros para Visualizar", MsgResult::OK, "Advertencia");
    lookup("S", [&](G& g) {
        EXPECT_EQ(g.grilla.maxRows(), 0);
        EXPECT_TRUE(g.SCMDSalir.enabled());
        EXPECT_FALSE(g.SCMDSeleccionar.enabled());
        g.clickControl(g.SCMDSalir);
    });
    // The run before had chosen an article, and this one started from rubro "VS". Zero and two
    // empty texts show that Salir on an empty list clears the whole key instead of leaving the old
    // one.
    EXPECT_EQ(s().GLO_ArticuloElegido, 0);
    EXPECT_EQ(s().GLO_RubroElegido, "");
    EXPECT_EQ(s().GLO_SubrubroElegido, "");

    // The validator's lookup: Salir chooses nothing and no article is found.
    host_.expectMessage("No Hay Registros para Visualizar", MsgResult::OK, "Advertencia");
    // Two messages in a row: the lookup announces its empty list, and after Salir the validator
    // says that no article was assigned.
    host_.expectMessage("No asigna Articulo", MsgResult::OK, "Advertencia");
    host_.onModal("MFRMGrillaArticulo",
                  [](ui::Form& f) { static_cast<G&>(f).clickControl(static_cast<G&>(f).SCMDSalir); });
    db::RecordSet rs;
    // VS 9 does not exist, so the validator opens the lookup, gets nothing from it and answers
    // false.
    EXPECT_FALSE(business::ValidarArticulo(s(), "VS", "VS", 9, "", rs));
    // SE 1 exists, so the validator answers true without a lookup and leaves the article's row in
    // rs.
    EXPECT_TRUE(business::ValidarArticulo(s(), "SE", "SE", 1, "L", rs));
    EXPECT_EQ(rs["ART_DESCRIPCION"].toText(), "Soja DM 4612");
}

// The typed text is read at the next 2300 ms tick, once per change; "al principio" lists from the
// text on, "en cualquier parte" the descriptions holding it.
TEST_P(Articulos, TheSearchFollowsTheTextAtTheNextTickAndItsTwoWays) {
    s().GLO_RubroElegido = "";
    lookup("S", [&](G& g) {
        g.FTXTBuscar.setFocus();
        g.FTXTBuscar.setText("Ma");
        // The clock of the host is moved by hand. 2299 ms is one short of the tick, so the three
        // rows must still be there, and the single millisecond that follows sets off the query.
        host_.advance(2299);
        EXPECT_EQ(g.grilla.maxRows(), 3) << "before the tick";
        host_.advance(1);
        // "Ma" is not a prefix filter here: the list begins at the first description not below it.
        // "Glifosato" falls out, while "Soja DM 4612" stays although it does not begin with it.
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Maíz DK 72", "Soja DM 4612"}));
        // Unchanged: later ticks read nothing again.
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("AG")},
                      {"ART_SUBRUBRO", Value("AG")},
                      {"ART_ARTICULO", Value(2)},
                      {"ART_DESCRIPCION", Value("Maleza control")},
                      {"ART_TIPOINSUMO", Value("A")},
                      {"ART_TIPOENVASE", Value(std::int16_t{1})},
                      {"ART_UNIDAD", Value(std::int16_t{1})}});
        // Two more ticks pass with the text unchanged. A new query would find "Maleza control" and
        // show three rows, so two rows prove that none was run.
        host_.advance(4600);
        EXPECT_EQ(g.grilla.maxRows(), 2);
        g.FTXTBuscar.setText("So");
        host_.advance(2300);
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Soja DM 4612"})) << "from So on";
        g.MOPTBuscarLike.setValue(true);
        g.FTXTBuscar.setFocus();
        // The lower-case text has to find "DM" inside the description, on either engine.
        g.FTXTBuscar.setText("dm");
        host_.advance(2300);
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Soja DM 4612"}));
        g.FTXTBuscar.setText("a");
        host_.advance(2300);
        // All four descriptions hold an "a", so the row inserted earlier appears now that the
        // change of text has set off a new query.
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Glifosato", "Maíz DK 72", "Maleza control", "Soja DM 4612"}));
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
}

// A branch installation edits no article's existence: Agregar, Borrar and the correction are hidden.
TEST_P(Articulos, ABranchInstallationHidesAgregarBorrarAndTheCorrection) {
    for (const char* unidad : {"C", "S"}) {
        SCOPED_TRACE(unidad);
        s().GLO_Unidad = unidad;
        lookup("", [&](G& g) {
            // The three buttons are compared with one flag, so the same script covers both kinds
            // of installation. Modificar stays in both, since a branch may still change an
            // article.
            const bool central = std::string(unidad) == "C";
            EXPECT_EQ(g.SCMDAgregar.visible(), central);
            EXPECT_EQ(g.SCMDBorrar.visible(), central);
            EXPECT_EQ(g.SCMDEnvaseContenido.visible(), central);
            EXPECT_TRUE(g.SCMDModificar.visible());
            EXPECT_FALSE(g.SCMDSeleccionar.visible());
            g.clickControl(g.SCMDSalir);
        });
    }
}

// The first article of a rubro is 1, later ones the highest + 1; the form then names the article.
TEST_P(Articulos, NewArticlesTakeTheHighestNumberOfTheirRubroPlusOne) {
    // The order of the cases matters. FE starts empty and gives 1, the second FE finds that 1 and
    // gives 2, and SE already holds 1 and 2 and gives 3.
    for (const auto& [rubro, esperado] : {std::pair{"FE", 1}, {"FE", 2}, {"SE", 3}}) {
        SCOPED_TRACE(std::string(rubro) + std::to_string(esperado));
        s().GLO_RubroElegido = rubro;
        editar("A", [&](F& e) {
            EXPECT_EQ(e.caption(), "Alta de Articulo");
            llenar(e, rubro, "Nuevo " + std::to_string(esperado));
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        });
        // The number is not known until the save has run, so the form has to hand it back through
        // the globals.
        EXPECT_EQ(s().GLO_ArticuloElegido, esperado);
        EXPECT_EQ(s().GLO_RubroElegido, rubro);
    }
    EXPECT_EQ(articulos("FE"), (Lista{"1 Nuevo 1", "2 Nuevo 2"}));
    // The audit text is the rubro, a hyphen, the number, three blanks and the description.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Articulo' AND AUD_INFORMACION = "
                     "'SE-3   Nuevo 3'"),
              1);
    // None of these columns is filled in by the script; they are what the form stores when its
    // boxes are left as they open. The count of 2 covers both FE articles.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = 'FE' AND ART_ACTIVO = 1 AND "
                     "ART_TIPOINSUMO = 'A' AND ART_BIENDECAMBIO = 4 AND ART_TASAIVA = 1"),
              2);
}

// Two stations adding to one rubro at once: the second save waits for the first (SQLite's write
// lock; on PostgreSQL the save's identification counter, locked until the first save ends) and reads
// the highest number after it, so each article gets its own number.
TEST_P(Articulos, TwoStationsAddingToOneRubroNeverStoreTheSameNumber) {
    // The second station works on the same database with globals and a host of its own, so its
    // choices and messages do not mix with those of the first.
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    luis.s->GLO_Subsistema = "Orvanel";
    luis.s->GLO_CodigoUEN = 1;
    luis.s->GLO_Unidad = "C";
    luis.s->GLO_FechaResto = s().GLO_FechaResto;
    luis.s->GLO_Modo = "A";
    luis.s->GLO_RubroElegido = "SE";
    // The second form is opened and filled before the first save begins. Its thread then has
    // nothing left to do but press Grabar.
    F otra(*luis.s);
    otra.load();
    otra.PrimeraActivacion = true;
    otra.show();
    llenar(otra, "SE", "Desde Luis");

    // It stays empty until the step inside the first save starts the other station, which is why
    // the call to terminar is guarded.
    std::optional<prueba::EstacionEnHilo> estacion;
    // The step runs at the ALTA_ARTICULOS call, while the first save is still in progress.
    // Pressing Grabar on the other form at that moment makes the two saves overlap.
    prueba::CatalogoConPaso catalogo("ALTA_ARTICULOS", [&](db::ProcedureCall&) {
        otraEstacionDentro(estacion, [&] { otra.clickControl(otra.SCMDGrabar); });
    });
    // Only the first station gets this catalogue. The save of the second one runs the ordinary
    // procedures and does not set off the step again.
    s().Catalogo = catalogo.get();
    s().GLO_RubroElegido = "SE";
    editar("A", [&](F& e) {
        llenar(e, "SE", "Desde Ana");
        e.clickControl(e.SCMDGrabar);
    });
    // The other thread must be done before this one reads the rows and touches its form.
    if (estacion) estacion->terminar();
    // The highest number was 2, so the first save takes 3 and the waiting one reads 3 and takes 4.
    // Had both read 2, both would have tried to store 3.
    EXPECT_EQ(articulos("SE"), (Lista{"1 Soja DM 4612", "2 Maíz DK 72", "3 Desde Ana", "4 Desde Luis"}));
    EXPECT_FALSE(otra.isVisible());
    EXPECT_EQ(luis.s->GLO_ArticuloElegido, 4);
    otra.unload();
    // Unexpected messages of the second station land on its own host, so they have to be asked for
    // there.
    EXPECT_TRUE(luis.host.failures().empty());
}

// A number already stored when the insert runs: the key refuses it, the save fails with a message
// that says so, nothing of it is written and the form keeps what was typed for the next Grabar.
TEST_P(Articulos, ANumberTakenMeanwhileFailsTheSaveCleanly) {
    // A copy of the global catalogue in which one procedure is wrapped. The global one is not
    // changed, so other tests do not notice.
    db::Catalogue catalogo;
    bool intruso = true;
    for (const std::string& nombre : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(nombre);
        if (nombre == "ALTA_ARTICULOS") {
            // The old body is captured by value in the lambda below. A reference to this local
            // would be dangling by the time the save calls the procedure.
            auto original = p.body;
            p.body = [&, original](db::ProcedureCall& c) {
                // The number is there by the time the insert runs (written in this save, so that
                // SQLite's write lock lets it in; its rollback takes it away too).
                if (std::exchange(intruso, false))
                    c.connection().execute(
                        "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, "
                        "ART_TIPOINSUMO) VALUES ('FE', 'FE', ?, 'Desde otra', 'A')",
                        {c.arg(0)});
                // The flag is cleared on the first run, so the intruding row comes once. The real
                // insert follows in either case: it meets the taken key the first time and a free
                // one the second.
                original(c);
            };
        }
        catalogo.add(std::move(p));
    }
    s().Catalogo = &catalogo;
    s().GLO_RubroElegido = "FE";
    const int auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
    editar("A", [&](F& e) {
        llenar(e, "FE", "Fertilizante");
        host_.expectMessage("El artículo FE-1 ya fue agregado desde otra estación", MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTDescripcion.text(), "Fertilizante");
        // Counted while the form is still open. The failed save may leave neither its audit row
        // nor the intruding article, since both belong to the transaction rolled back.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
        EXPECT_EQ(articulos("FE"), Lista{});
        // The same form is saved again without retyping. Number 1 is free after the rollback, so
        // the article ends as FE-1 and not as FE-2.
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    // The catalogue is a local of this test, so the pointer has to go back to the global one
    // before the local is destroyed and the fixture is torn down.
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(articulos("FE"), (Lista{"1 Fertilizante"}));
}

// "9x60" writes 9013, 9 and 60 and reloads as "9x60"; "Otros" needs both sizes.
TEST_P(Articulos, SiloBagsKeepTheirProductAndSizes) {
    s().GLO_RubroElegido = "FE";
    editar("A", [&](F& e) {
        llenar(e, "FE", "Silo bolsa 9x60");
        e.SSCKSiloBolsa.setValue(true);
        EXPECT_TRUE(e.MCBXProducto.visible());
        // For a silo bag the germination box holds the diameter and the purity box the length, so
        // a 0 here means a bag without length.
        e.FPLIPureza.setText("0");
        // The entry is looked up by its item data and not by its position, so the test does not
        // depend on the order of the list. The handler is then called by hand, as a user's choice
        // would do.
        e.MCBXProducto.setListIndex(e.MCBXProducto.findItemData(F::kOtros));
        e.MCBXProducto.onClick();
        host_.expectMessage("Diámetro o Largo sin valor ", MsgResult::OK, "Atención");
        e.clickControl(e.SCMDGrabar);
        // The script stops here if the form has closed, since the steps below need it open.
        ASSERT_TRUE(e.isVisible());
        e.MCBXProducto.setListIndex(e.MCBXProducto.findItemData(13));
        // The handler of a known product fills in both sizes, which also replaces the 0 left from
        // the refused attempt.
        e.MCBXProducto.onClick();
        EXPECT_EQ(e.FPLIGerminativo.text(), "9");
        EXPECT_EQ(e.FPLIPureza.text(), "60");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    db::RecordSet rs =
        admin->query("SELECT ART_GRADO, ART_GERMINATIVO, ART_PUREZA FROM ARTICULOS WHERE ART_RUBRO = 'FE'");
    // The product with item data 13 is stored as 9013 in the grade column; the sizes take the
    // germination and purity columns.
    EXPECT_EQ(rs[0].toInt32(), 9013);
    EXPECT_EQ(rs[1].toInt32(), 9);
    EXPECT_EQ(rs[2].toInt32(), 60);

    elegir("FE", 1);
    editar("M", [&](F& e) {
        EXPECT_TRUE(e.SSCKSiloBolsa.value());
        EXPECT_EQ(e.MCBXProducto.text(), "9x60");
        EXPECT_EQ(e.FPLIGerminativo.text(), "9");
        EXPECT_EQ(e.FPLIPureza.text(), "60");
        // Saved without touching anything: the product must survive being read back from 9013 to
        // the list and written again.
        e.clickControl(e.SCMDGrabar);
    });
    rs = admin->query("SELECT ART_GRADO, ART_GERMINATIVO, ART_PUREZA FROM ARTICULOS WHERE ART_RUBRO = 'FE'");
    // The three columns are folded into one number, 90130960 when all are right. Sizes below 100
    // cannot run into each other, so an error in any column changes the result.
    EXPECT_EQ(rs[0].toInt32() * 10000 + rs[1].toInt32() * 100 + rs[2].toInt32(), 9013 * 10000 + 9 * 100 + 60)
        << "a change writes the sizes back where they were";
}

// "Contenido" without a package quantity: refused on add; on a change only for a traceable article.
// The COT code is six characters or none.
TEST_P(Articulos, ThePackageQuantityAndTheCotCode) {
    s().GLO_RubroElegido = "FE";
    editar("A", [&](F& e) {
        llenar(e, "FE", "Semilla");
        // Replaces the 20 from llenar. The new article is administered by content, which is what
        // makes the 0 a fault.
        e.FPLICantidadenvase.setText("0");
        host_.expectMessage("Si se administra por Contenido, DEBE ingresar la Cantidad del Envase.",
                            MsgResult::OK, "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTDescripcion.text(), "Semilla") << "what was typed stays";
        e.FPLICantidadenvase.setText("5");
        // The quantity is mended first, so the save gets as far as the check of the code, which
        // has five characters here.
        e.FTXTCodigoCot.setText("12345");
        host_.expectMessage("El código para el Cot debe tener una extensión de 6 caracteres", MsgResult::OK,
                            "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        e.FTXTCodigoCot.setText("");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(articulos("FE"), (Lista{"1 Semilla"}));

    // This gives SE 1 administration by content with quantity 0, the same combination that the
    // addition above refused.
    completar("SE", 1);
    elegir("SE", 1);
    editar("M", [&](F& e) {
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible()) << "without GTIN rows the quantity may stay 0";
    });
    // A single GTIN makes the article traceable. The change that passed a moment ago, on the same
    // article and with the same data, is now refused.
    prueba::fila(*admin, "SNSAARTICULOS",
                 {{"SAR_RUBRO", Value("SE")},
                  {"SAR_SUBRUBRO", Value("SE")},
                  {"SAR_ARTICULO", Value(1)},
                  {"SAR_GTIN", Value("07790000000001")}});
    editar("M", [&](F& e) {
        host_.expectMessage("Si se administra por Contenido, DEBE ingresar la Cantidad del Envase.",
                            MsgResult::OK, "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        // Leaving by Salir asks whether to discard the changes; the Yes is what lets the form
        // close.
        host_.expectMessage("descartar las modificaciones", MsgResult::Yes);
        e.clickControl(e.SCMDSalir);
    });
}

// An article with order lines is not deleted: Grabar disabled.
TEST_P(Articulos, AnArticleWithOrderLinesOpensForDeletionWithGrabarDisabled) {
    // The other fields are made complete so that the order line is what stands in the way of the
    // deletion.
    completar("SE", 2);
    prueba::fila(*admin, "PEDIDOSRENGLON",
                 {{"RPE_RUBRO", Value("SE")}, {"RPE_SUBRUBRO", Value("SE")}, {"RPE_ARTICULO", Value(2)}});
    elegir("SE", 2);
    editar("B", [&](F& e) {
        EXPECT_EQ(e.caption(), "Baja del Articulo");
        // The order line is looked for when the form opens, so the user sees the disabled button
        // and never reaches a refused save.
        EXPECT_FALSE(e.SCMDGrabar.enabled());
        EXPECT_FALSE(e.SFRMPresentacion.enabled());
        host_.expectMessage("descartar las modificaciones", MsgResult::Yes);
        e.clickControl(e.SCMDSalir);
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = 'SE' AND ART_ARTICULO = 2"), 1);
}

// The cost list: an add with a cost writes its line, with cost 0 none; deleting an article in the
// current list deletes its line in the same transaction, and a failure of either undoes both.
TEST_P(Articulos, TheCostListLineGoesWithTheArticle) {
    // List 7 covers the whole of 2024, which includes the date set in SetUp. That is how the form
    // comes to show a 7 nobody typed.
    prueba::fila(*admin, "LCOSTOCABEZA",
                 {{"LIS_NUMEROLISTA", Value(7)},
                  {"LIS_FECHAINICIAL", Value(db::DateTime::date(2024, 1, 1))},
                  {"LIS_FECHAFINAL", Value(db::DateTime::date(2024, 12, 31))}});
    s().GLO_RubroElegido = "FE";
    // Two articles come out of this loop: FE-1 with cost 0 and FE-2 with cost 3.5. The tests below
    // work on FE-2, the one with a line in the list.
    for (const char* costo : {"0", "3.5"}) {
        editar("A", [&](F& e) {
            llenar(e, "FE", std::string("Costo ") + costo);
            e.SCHKListacosto.setValue(true);
            EXPECT_EQ(e.FPLILIstaCosto.text(), "7");
            e.FPDSCosto.setText(costo);
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        });
    }
    // Both articles are marked for the cost list, yet one line exists. The next check shows that
    // it belongs to article 2.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LCOSTORENGLON"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LCOSTORENGLON WHERE LIR_NUMEROLISTA = 7 AND LIR_RUBRO = 'FE' AND "
                     "LIR_CODIGOARTICULO = 2"),
              1);

    // The line's delete fails: the article stays too.
    db::Catalogue catalogo;
    // The copied catalogue fails in one procedure only, the deletion of the line. The deletion of
    // the article is the real one, so its row can remain only if the transaction was undone.
    for (const std::string& nombre : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(nombre);
        if (nombre == "BAJA_LCOSTORENGLON")
            p.body = [](db::ProcedureCall&) {
                throw db::ProcedureRefusal(db::ErrorKind::General, "sin acceso a la lista");
            };
        catalogo.add(std::move(p));
    }
    s().Catalogo = &catalogo;
    elegir("FE", 2);
    editar("B", [&](F& e) {
        EXPECT_TRUE(e.FPLILIstaCosto.visible());
        // The question comes first and the failure afterwards; the Yes is needed to reach the
        // deletion at all.
        host_.expectMessage("Está seguro que desea borrar el Articulo", MsgResult::Yes);
        host_.expectMessage("sin acceso a la lista", MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible()) << "a failed save keeps the form open";
        // Hiding the form ends the modal call without passing through Salir and its question.
        e.hide();
    });
    EXPECT_EQ(articulos("FE"), (Lista{"1 Costo 0", "2 Costo 3.5"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LCOSTORENGLON"), 1);

    // Another station removed the line meanwhile: the deletion fails naming it and the article stays.
    s().Catalogo = &db::Catalogue::global();
    editar("B", [&](F& e) {
        // Removed from inside the script, after the form has loaded the article with its line. The
        // deletion therefore expects a line that is no longer there.
        admin->execute("DELETE FROM LCOSTORENGLON");
        host_.expectMessage("Está seguro que desea borrar el Articulo", MsgResult::Yes);
        host_.expectMessage("La línea de costo del artículo FE-2 no existe.", MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        e.hide();
    });
    EXPECT_EQ(articulos("FE"), (Lista{"1 Costo 0", "2 Costo 3.5"}));
    // The line is put back, so that the last attempt finds both rows and can remove them together.
    prueba::fila(*admin, "LCOSTORENGLON",
                 {{"LIR_NUMEROLISTA", Value(7)},
                  {"LIR_RUBRO", Value("FE")},
                  {"LIR_SUBRUBRO", Value("FE")},
                  {"LIR_CODIGOARTICULO", Value(2)}});

    editar("B", [&](F& e) {
        host_.expectMessage("Está seguro que desea borrar el Articulo", MsgResult::Yes);
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(articulos("FE"), (Lista{"1 Costo 0"}));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LCOSTORENGLON"), 0);
}

// Every box of the form lands in its own column, on an add and on a change (each value differs from
// its neighbours, so a value written to another column shows); a change keeps the last supplier, the
// last purchase and the stock the row holds, and both write the installation's UEN.
TEST_P(Articulos, EveryFieldIsStoredInItsColumnOnAddAndChange) {
    prueba::fila(*admin, "LCOSTOCABEZA",
                 {{"LIS_NUMEROLISTA", Value(7)},
                  {"LIS_FECHAINICIAL", Value(db::DateTime::date(2024, 1, 1))},
                  {"LIS_FECHAFINAL", Value(db::DateTime::date(2024, 12, 31))}});
    planDeCuentas();
    // The UEN changes from 3 to 4 between the addition and the change, so TRA_SUCURSAL shows
    // whether each save wrote the one in force.
    s().GLO_CodigoUEN = 3;
    s().GLO_RubroElegido = "FE";
    editar("A", [&](F& e) {
        llenar(e, "FE", "Urea granulada");
        // The unformatted account has the digits of the levels 1-2-2-2-2: 1, 20, 00, 00, 00 is
        // account 20 of the second level. The sale takes 21, so exchanged columns would show.
        e.FMSKImputacionCompra.setUnFmtText("120000000");
        e.FMSKImputacionVenta.setUnFmtText("121000000");
        e.FPLIPuntopedido.setText("30");
        e.FPLIExistenciacritica.setText("7");
        // This list is set by position and the currency below by item data. In both cases a 2 is
        // expected in the table.
        e.MCBXTipoBien.setListIndex(2);
        e.MCBXMoneda.setListIndex(e.MCBXMoneda.findItemData(2));
        e.FTXTCodigobarra.setText("7791234");
        e.SCHKListacosto.setValue(true);
        e.FPDSCosto.setText("4.25");
        e.FPLICodigoenvase.setText("2");
        e.FPLICantidadenvase.setText("40");
        e.SOPTEnvase.setValue(true);
        e.FTXTPrincipioactivo.setText("Nitrógeno");
        e.FPLIGrado.setText("5");
        e.FPLIGerminativo.setText("88");
        e.FPLIPureza.setText("96");
        e.SCHKPesadas.setValue(true);
        e.FPDSRelacionpesada.setText("1.5");
        e.FTXTCodigoCot.setText("123456");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    // Compares the FE row with a list of columns and values. The SELECT is built from the list
    // itself, so position i of the result belongs to entry i. It works because the test has one FE
    // article.
    const auto guardado = [&](const std::vector<std::pair<const char*, std::string>>& esperado) {
        std::string columnas;
        for (const auto& [c, v] : esperado) columnas += (columnas.empty() ? "" : ", ") + std::string(c);
        db::RecordSet rs = admin->query("SELECT " + columnas + " FROM ARTICULOS WHERE ART_RUBRO = 'FE'");
        ASSERT_FALSE(rs.eof());
        for (std::size_t i = 0; i < esperado.size(); ++i) {
            const Value& v = rs[static_cast<int>(i)];
            const std::string& e = esperado[i].second;
            SCOPED_TRACE(esperado[i].first);
            // The word "null" stands for a column without a value. Numbers are compared as
            // numbers, so "12.5" also matches a column with more decimals, and texts are trimmed
            // because a fixed-width column can return padding.
            if (e == "null")
                EXPECT_TRUE(v.isNull()) << v.toText();
            else if (Value(e).isNumeric() && v.isNumeric())
                EXPECT_EQ(v.toDouble(), Value(e).toDouble());
            else
                EXPECT_EQ(os::Trim(v.toText()), e);
        }
    };
    guardado({{"ART_ARTICULO", "1"},
              {"ART_SUBRUBRO", "FE"},
              {"ART_DESCRIPCION", "Urea granulada"},
              {"ART_PUNTOPEDIDO", "30"},
              {"ART_EXISTENCIACRITICA", "7"},
              {"ART_IMPUTACIONCOMPRA", CuentaNivel2(20)},
              {"ART_IMPUTACIONVENTA", CuentaNivel2(21)},
              {"ART_BIENDECAMBIO", "2"},
              {"ART_PRECIOCOMPRA", "10"},
              {"ART_PRECIOVENTA", "12.5"},
              {"ART_MONEDA", "2"},
              {"ART_CODIGOBARRA", "7791234"},
              {"ART_TASAIVA", "1"},
              {"ART_UENULTIMOPROV", "0"},
              {"ART_NUMEROULTIMOPROV", "0"},
              {"ART_LISTACOSTO", "1"},
              {"ART_CUENTAYORDEN", "0"},
              {"ART_TIPOENVASE", "2"},
              {"ART_CANTIDADENVASE", "40"},
              {"ART_ENVASECONTENIDO", "E"},
              {"ART_UNIDAD", "1"},
              {"ART_PRINCIPIOACTIVO", "Nitrógeno"},
              {"ART_EXISTENCIA", "0"},
              {"ART_ACTIVO", "1"},
              {"ART_GRADO", "5"},
              {"ART_GERMINATIVO", "88"},
              {"ART_PUREZA", "96"},
              {"ART_ADMITEPESADAS", "1"},
              {"ART_COEFICIENTEPESADA", "1.5"},
              {"ART_TIPOINSUMO", "A"},
              {"ART_CODIGOCOT", "123456"},
              {"TRA_OPERACION", "A"},
              {"TRA_SUCURSAL", "3"}});
    // The cost line takes its number, cost and sale price from the article form: list 7, the typed
    // 4.25 and the 12.5 of the article. Percentage, remark and user stay empty or zero.
    db::RecordSet linea = admin->query(
        "SELECT LIR_NUMEROLISTA, LIR_SUBRUBRO, LIR_CODIGOARTICULO, LIR_COSTO, LIR_PORCENTAJE, "
        "LIR_PRECIOVENTA, TRA_OPERACION, TRA_SUCURSAL, LIR_OBSERVACION, LIR_USUARIO FROM LCOSTORENGLON "
        "WHERE LIR_RUBRO = 'FE'");
    ASSERT_FALSE(linea.eof());
    EXPECT_EQ(linea[0].toInt32(), 7);
    EXPECT_EQ(linea[1].toText(), "FE");
    EXPECT_EQ(linea[2].toInt32(), 1);
    EXPECT_EQ(linea[3].toDouble(), 4.25);
    EXPECT_EQ(linea[4].toDouble(), 0.0);
    EXPECT_EQ(linea[5].toDouble(), 12.5);
    EXPECT_EQ(linea[6].toText(), "A");
    EXPECT_EQ(linea[7].toInt32(), 3);
    EXPECT_EQ(linea[8].toText() + "|" + linea[9].toText(), "|");

    // These columns have no box in the form. They get values different from those of the addition,
    // so a change that wrote defaults over them would be noticed.
    admin->execute(
        "UPDATE ARTICULOS SET ART_UENULTIMOPROV = 2, ART_NUMEROULTIMOPROV = 345, ART_EXISTENCIA = 12, "
        "ART_ULTIMACOMPRA = ? WHERE ART_RUBRO = 'FE'",
        {Value(db::DateTime::date(2024, 3, 4))});
    s().GLO_CodigoUEN = 4;
    elegir("FE", 1);
    editar("M", [&](F& e) {
        // From here on nearly every box gets a value different from the stored one, and the two
        // accounts change places. A column that the change forgot would keep its old value and
        // fail the comparison.
        e.FTXTDescripcion.setText("Urea perlada");
        e.FMSKImputacionCompra.setUnFmtText("121000000");
        e.FMSKImputacionVenta.setUnFmtText("120000000");
        e.FPLIPuntopedido.setText("40");
        e.FPLIExistenciacritica.setText("9");
        e.MCBXTipoBien.setListIndex(1);
        e.FTXTCodigobarra.setText("7790001");
        e.FPDSPrecioCompra.setText("11");
        e.FPDSPrecioVenta.setText("13.75");
        e.FPLICodigoenvase.setText("1");
        e.FPLICantidadenvase.setText("25");
        e.SOPTContenido.setValue(true);
        e.FPLICodigoUnidad.setText("2");
        e.FTXTPrincipioactivo.setText("Urea");
        e.FPLIGrado.setText("6");
        e.FPLIGerminativo.setText("91");
        e.FPLIPureza.setText("97");
        e.SCHKListacosto.setValue(false);
        e.SCHKCuentayorden.setValue(true);
        e.SCHKPesadas.setValue(false);
        e.FPDSRelacionpesada.setText("2.25");
        e.SCHKActivo.setValue(false);
        e.FTXTCodigoCot.setText("654321");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    // The currency was not touched and keeps its 2. Supplier 2 and 345 and the stock of 12 come
    // from the update above and not from the form.
    guardado({{"ART_ARTICULO", "1"},
              {"ART_SUBRUBRO", "FE"},
              {"ART_DESCRIPCION", "Urea perlada"},
              {"ART_PUNTOPEDIDO", "40"},
              {"ART_EXISTENCIACRITICA", "9"},
              {"ART_IMPUTACIONCOMPRA", CuentaNivel2(21)},
              {"ART_IMPUTACIONVENTA", CuentaNivel2(20)},
              {"ART_BIENDECAMBIO", "1"},
              {"ART_PRECIOCOMPRA", "11"},
              {"ART_PRECIOVENTA", "13.75"},
              {"ART_MONEDA", "2"},
              {"ART_CODIGOBARRA", "7790001"},
              {"ART_TASAIVA", "1"},
              {"ART_UENULTIMOPROV", "2"},
              {"ART_NUMEROULTIMOPROV", "345"},
              {"ART_LISTACOSTO", "0"},
              {"ART_CUENTAYORDEN", "1"},
              {"ART_TIPOENVASE", "1"},
              {"ART_CANTIDADENVASE", "25"},
              {"ART_ENVASECONTENIDO", "C"},
              {"ART_UNIDAD", "2"},
              {"ART_PRINCIPIOACTIVO", "Urea"},
              {"ART_EXISTENCIA", "12"},
              {"ART_ACTIVO", "0"},
              {"ART_GRADO", "6"},
              {"ART_GERMINATIVO", "91"},
              {"ART_PUREZA", "97"},
              {"ART_ADMITEPESADAS", "0"},
              {"ART_COEFICIENTEPESADA", "2.25"},
              {"ART_TIPOINSUMO", "A"},
              {"ART_CODIGOCOT", "654321"},
              {"TRA_OPERACION", "M"},
              {"TRA_SUCURSAL", "4"}});
    // Checks that the date of the last purchase was not blanked by the change, without comparing
    // the day.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = 'FE' AND ART_ULTIMACOMPRA IS NOT NULL"), 1);
}
// A change or a deletion of an article another station removed meanwhile fails with a message that
// names it, and the form stays open with what it shows.
TEST_P(Articulos, AChangeOrADeletionOfAnArticleRemovedMeanwhileFails) {
    for (const char* modo : {"M", "B"}) {
        SCOPED_TRACE(modo);
        completar("SE", 2);
        elegir("SE", 2);
        editar(modo, [&](F& e) {
            // The row goes after the form has loaded it, as when another station deletes it while
            // this one is looking at it.
            admin->execute("DELETE FROM ARTICULOS WHERE ART_RUBRO = 'SE' AND ART_ARTICULO = 2");
            // Only a deletion asks first. In mode "M" the save goes straight to the failure, and
            // an expected question would remain unanswered.
            if (std::string(modo) == "B")
                host_.expectMessage("Está seguro que desea borrar el Articulo", MsgResult::Yes);
            host_.expectMessage("El artículo SE-2 no existe.", MsgResult::OK);
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.FTXTDescripcion.text(), "Maíz DK 72");
            e.hide();
        });
        EXPECT_EQ(articulos("SE"), Lista{"1 Soja DM 4612"});
        // Restores SE 2 for the second pass. Just the basic columns are needed, because completar
        // fills in the rest at the start of the pass.
        admin->execute(
            "INSERT INTO ARTICULOS (ART_RUBRO, ART_SUBRUBRO, ART_ARTICULO, ART_DESCRIPCION, ART_TIPOINSUMO) "
            "VALUES ('SE', 'SE', 2, 'Maíz DK 72', 'A')");
    }
}

// The list's columns: the composed key, the currency's acronym (none: empty) and the traceability
// mark; an article whose package type is not in ENVASES is not listed.
TEST_P(Articulos, TheListShowsTheKeyTheCurrencyAndTheTraceability) {
    admin->execute("UPDATE IEMONEDAS SET MON_SIGLA = 'U$S' WHERE MON_CODIGO = 2");
    admin->execute(
        "UPDATE ARTICULOS SET ART_MONEDA = 2, ART_PRECIOVENTA = 12.5 WHERE ART_RUBRO = 'SE' AND "
        "ART_ARTICULO = 1");
    // Type 99 does not exist in ENVASES. The article of AG disappears from a list of all rubros,
    // which leaves the two of SE.
    admin->execute("UPDATE ARTICULOS SET ART_TIPOENVASE = 99 WHERE ART_RUBRO = 'AG'");
    prueba::fila(*admin, "SNSAARTICULOS",
                 {{"SAR_RUBRO", Value("SE")},
                  {"SAR_SUBRUBRO", Value("SE")},
                  {"SAR_ARTICULO", Value(1)},
                  {"SAR_GTIN", Value("07790000000001")}});
    s().GLO_RubroElegido = "";
    lookup("S", [&](G& g) {
        listar(g);
        EXPECT_EQ(g.grilla.maxCols(), 13);
        // The columns below are compared row by row against this order, so the script stops if the
        // rows themselves are not the expected ones.
        ASSERT_EQ(columna(g.grilla, 5), (Lista{"Maíz DK 72", "Soja DM 4612"}));
        // In this list the key has a hyphen between the rubro and the six digits.
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"SE-000002", "SE-000001"}));
        EXPECT_EQ(columna(g.grilla, 6), (Lista{"Bolsa", "Bolsa"}));
        EXPECT_EQ(columna(g.grilla, 7), (Lista{"Kg", "Kg"}));
        // Only SE 1 was given a currency. SE 2 has to appear all the same, with an empty cell.
        EXPECT_EQ(columna(g.grilla, 9), (Lista{"", "U$S"}));
        // The mark is 1 for SE 1 because of its GTIN row, and 0 for SE 2.
        EXPECT_EQ(columna(g.grilla, 13), (Lista{"0", "1"}));
        g.grilla.userClickCell(1, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
}

// The report takes the filters shown and the order of the list: "D" by description, "C" after a
// header sort on another column, "D" again once the next query has run.
TEST_P(Articulos, TheReportFollowsTheFiltersAndTheHeaderSort) {
    std::vector<std::string> pedidos;
    // The handler notes the request that reached the viewer and leaves by Salir, so what is tested
    // is the text of the request and not a printed page.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = static_cast<reports::MFRMCrystalReportViewer&>(v);
        pedidos.push_back(visor.TextoSQL);
        visor.clickControl(visor.SCMDSalir);
    });
    lookup("", [&](G& g) {
        listar(g);
        g.clickControl(g.SMDImprimir);
        // Row 0 is the header, so this click sorts by the rubro column and does not choose an
        // article.
        g.grilla.userClickCell(0, 2);
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"AG", "SE", "SE"})) << "sorted by rubro";
        g.clickControl(g.SMDImprimir);
        // The third entry asks for active and inactive articles alike and becomes the '-1' of the
        // last request. Running the query again brings back the order by description.
        g.MCBXActivo.setListIndex(2);
        g.MCBXActivo.onClick();
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"Glifosato", "Maíz DK 72", "Soja DM 4612"}));
        // No tick passes before printing, so the list has not been read with this text; the report
        // takes what the box holds. The quote has to arrive doubled or it would end the literal
        // early.
        g.FTXTBuscar.setText("So'ja");
        g.clickControl(g.SMDImprimir);
        g.clickControl(g.SCMDSalir);
    });
    ASSERT_EQ(pedidos.size(), 3u);
    // The arguments are the range of rubros, the four marks (active, on account and order, cost
    // list, weighing), the text sought, the way of seeking and the order. The unfiltered range
    // runs from a blank to "zz".
    EXPECT_EQ(pedidos[0], "Exec List_Articulos ' ', 'zz', '1', '-1', '-1', '-1', ' ', '1', 'D'");
    EXPECT_EQ(pedidos[1], "Exec List_Articulos ' ', 'zz', '1', '-1', '-1', '-1', ' ', '1', 'C'");
    EXPECT_EQ(pedidos[2], "Exec List_Articulos ' ', 'zz', '-1', '-1', '-1', '-1', 'So''ja', '1', 'D'");
}

// The listing's filters, each on the article it marks: the rubros' range, each mark (-1 any, 0 and 1
// as stored), the text inside the description or, from the start, the descriptions from it on; only
// articles, by description or by code.
TEST_P(Articulos, TheArticleListingFollowsEachFilterAndItsOrder) {
    // The three updates spread the marks so that each filter singles out one article: AG 1 on
    // account and order, SE 1 in the cost list, SE 2 inactive and admitting weighing.
    admin->execute("UPDATE ARTICULOS SET ART_CUENTAYORDEN = 1 WHERE ART_RUBRO = 'AG'");
    admin->execute("UPDATE ARTICULOS SET ART_LISTACOSTO = 1 WHERE ART_RUBRO = 'SE' AND ART_ARTICULO = 1");
    admin->execute(
        "UPDATE ARTICULOS SET ART_ACTIVO = 0, ART_ADMITEPESADAS = 1 WHERE ART_RUBRO = 'SE' AND ART_ARTICULO "
        "= 2");
    // One call of the procedure: its nine arguments in order and the keys expected back. In
    // inicial, 0 seeks the text inside the description and 1 lists from the text on.
    struct Caso {
        const char* desde;
        const char* hasta;
        int activo, cuentaYOrden, listaCosto, pesadas;
        const char* buscar;
        int inicial;
        const char* orden;
        Lista filas;
    };
    // The text "DK" shows the two ways: with 0 it finds only "Maíz DK 72", with 1 it lists all
    // three, as "Glifosato" already sorts after it. Order "D" puts SE-2 before SE-1, since "Maíz"
    // precedes "Soja"; order "C" reverses them.
    const Caso casos[] = {
        {" ", "zz", -1, -1, -1, -1, " ", 1, "D", {"AG-1", "SE-2", "SE-1"}},
        {" ", "zz", -1, -1, -1, -1, " ", 1, "C", {"AG-1", "SE-1", "SE-2"}},
        {"SE", "SE", -1, -1, -1, -1, " ", 1, "C", {"SE-1", "SE-2"}},
        {"AG", "AG", -1, -1, -1, -1, " ", 1, "C", {"AG-1"}},
        {" ", "zz", 1, -1, -1, -1, " ", 1, "D", {"AG-1", "SE-1"}},
        {" ", "zz", 0, -1, -1, -1, " ", 1, "D", {"SE-2"}},
        {" ", "zz", -1, 1, -1, -1, " ", 1, "D", {"AG-1"}},
        {" ", "zz", -1, -1, 1, -1, " ", 1, "D", {"SE-1"}},
        {" ", "zz", -1, -1, -1, 1, " ", 1, "D", {"SE-2"}},
        {" ", "zz", -1, -1, -1, -1, "DK", 0, "D", {"SE-2"}},
        {" ", "zz", -1, -1, -1, -1, "DK", 1, "D", {"AG-1", "SE-2", "SE-1"}},
        {" ", "zz", -1, -1, -1, -1, "Maíz", 1, "D", {"SE-2", "SE-1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.desde) + ".." + c.hasta + " " + std::to_string(c.activo) +
                     std::to_string(c.cuentaYOrden) + std::to_string(c.listaCosto) +
                     std::to_string(c.pesadas) + " '" + c.buscar + "' " + std::to_string(c.inicial) +
                     c.orden);
        // The marks and the way of seeking are passed as 16-bit numbers, the range, text and order
        // as texts.
        const auto marca = [](int v) { return Value(static_cast<std::int16_t>(v)); };
        // Calls the procedure straight from the catalogue, without the lookup, so combinations can
        // be tried that need no form.
        db::RecordSet rs = db::Catalogue::global()
                               .call(*admin, "List_Articulos",
                                     {Value(c.desde), Value(c.hasta), marca(c.activo), marca(c.cuentaYOrden),
                                      marca(c.listaCosto), marca(c.pesadas), Value(c.buscar),
                                      marca(c.inicial), Value(c.orden)})
                               .firstResult();
        Lista filas;
        for (; !rs.eof(); rs.moveNext())
            filas.push_back(rs["ART_RUBRO"].toText() + "-" + rs["ART_ARTICULO"].toText());
        EXPECT_EQ(filas, c.filas);
    }
}

// A package type, unit or VAT rate that is not there opens its lookup and takes what it gives; a
// known one shows its description. The description and both prices keep the focus until given.
TEST_P(Articulos, TheCodeFieldsTakeTheirLookupsChoiceAndTheRequiredOnesKeepTheFocus) {
    // Counts the openings of the three lookups together, to show later that the known codes opened
    // none.
    int abiertos = 0;
    // Takes the place of the opening of the package lookup: no form appears, and the globals are
    // set as if the user had chosen type 2.
    prueba::AperturaSustituta envases("MFRMGrillaEnvases", [&](forms::Apertura& a) {
        ++abiertos;
        a.sesion.GLO_EnvaseElegido = 2;
        a.sesion.GLO_DescripcionElegida = "Granel";
    });
    prueba::AperturaSustituta unidades("MFRMGrillaUnidades", [&](forms::Apertura& a) {
        ++abiertos;
        a.sesion.GLO_UnidadElegida = 2;
        a.sesion.GLO_DescripcionElegida = "Tn";
    });
    prueba::AperturaSustituta impuestos("MFRMGrillaImpuestos", [&](forms::Apertura& a) {
        ++abiertos;
        // Before opening the lookup of rates the form has to say which tax they belong to.
        EXPECT_EQ(a.sesion.GLO_CodigoImpuesto, 1);
        a.sesion.GLO_TasaElegida = 2;
        a.sesion.GLO_PorcentajeElegido = 10.5;
    });
    s().GLO_RubroElegido = "SE";
    editar("A", [&](F& e) {
        e.FTXTDescripcion.setText("Semilla");
        // Enters a field, types and moves on to the bar code, which sets off the check of the
        // field. The answer is true if the focus arrived there and false if the field kept it.
        const auto tipear = [&](ui::Edit& campo, const std::string& valor) {
            campo.setFocus();
            campo.setText(valor);
            e.FTXTCodigobarra.setFocus();
            return e.activeControl() == &e.FTXTCodigobarra;
        };
        EXPECT_TRUE(tipear(e.FPLICodigoenvase, "1"));
        EXPECT_EQ(e.FTXTTipoenvase.text(), "Bolsa");
        // Type 7 does not exist, so the code and its description are both replaced by the choice,
        // 2 and "Granel".
        EXPECT_TRUE(tipear(e.FPLICodigoenvase, "7"));
        EXPECT_EQ(e.FPLICodigoenvase.text(), "2");
        EXPECT_EQ(e.FTXTTipoenvase.text(), "Granel");
        EXPECT_TRUE(tipear(e.FPLICodigoUnidad, "9"));
        EXPECT_EQ(e.FPLICodigoUnidad.text(), "2");
        EXPECT_EQ(e.FTXTUnidad.text(), "Tn");
        EXPECT_TRUE(tipear(e.FPLICodigoTasaIVA, "1"));
        EXPECT_EQ(e.FPDSValorIVA.value(), "21");
        // Rate 8 is unknown and the choice replaces both the code and the percentage, which goes
        // from 21 to 10.5.
        EXPECT_TRUE(tipear(e.FPLICodigoTasaIVA, "8"));
        EXPECT_EQ(e.FPLICodigoTasaIVA.text(), "2");
        EXPECT_EQ(e.FPDSValorIVA.value(), "10.5");
        // One opening for each unknown code: 7, 9 and 8.
        EXPECT_EQ(abiertos, 3);
        for (ui::Edit* campo :
             std::initializer_list<ui::Edit*>{&e.FTXTDescripcion, &e.FPDSPrecioVenta, &e.FPDSPrecioCompra}) {
            SCOPED_TRACE(campo->name());
            host_.expectMessage("Debe Ingresar un Valor Valido", MsgResult::OK, "Atención");
            // A blank is the empty value of the description and 0 that of the prices. Each is
            // refused first, and the "3" that follows shows that the field lets go once it has a
            // value.
            EXPECT_FALSE(tipear(*campo, campo == &e.FTXTDescripcion ? " " : "0"));
            EXPECT_TRUE(tipear(*campo, "3"));
        }
        host_.expectMessage("descartar las modificaciones", MsgResult::Yes);
        e.clickControl(e.SCMDSalir);
    });
}

// The ledger accounts: none is accepted; one not in the chart opens the chart's lookup, whose choice
// is taken and whose empty answer empties both boxes; a bank account is refused with its message.
TEST_P(Articulos, TheLedgerAccountsAreCheckedAgainstTheChart) {
    planDeCuentas();
    int lookups = 0;
    // Read by the handler when the lookup opens, so each case sets it before moving the focus.
    std::string elegida;
    prueba::AperturaSustituta plan("MFRMAyuPlanCuentas", [&](forms::Apertura& a) {
        ++lookups;
        EXPECT_EQ(a.propiedad("ImputCaja"), Value(true));
        a.sesion.GLO_NombreElegido = elegida;
    });
    // A typed account and what must follow: the choice made in the lookup, whether the field lets
    // go of the focus, the account and name left in the boxes, and how many lookups were opened.
    struct Caso {
        const char* tipeada;
        std::string eleccion;
        bool aceptada;
        const char* queda;
        const char* nombre;
        int lookups;
    };
    // Account 77 is not in the chart, so it opens the lookup: once it answers 21, which is taken,
    // and once nothing, which empties both boxes. Account 10 is in the chart but belongs to a
    // bank, so it is refused without a lookup and stays as typed.
    const Caso casos[] = {
        {"", "", true, "", "", 0},
        {"120000000", "", true, "120000000", "Cuenta 20", 0},
        {"177000000", CuentaNivel2(21), true, "121000000", "Cuenta 21", 1},
        {"177000000", "", true, "", "", 1},
        {"110000000", "", false, "110000000", "Cuenta 10", 0},
    };
    s().GLO_RubroElegido = "SE";
    editar("A", [&](F& e) {
        e.FTXTDescripcion.setText("Semilla");
        for (const Caso& c : casos) {
            // Purchase and sale follow the same rules, so each case runs on both pairs of boxes.
            for (auto [campo, nombre] : {std::pair{&e.FMSKImputacionCompra, &e.FTXTImputacionCompra},
                                         std::pair{&e.FMSKImputacionVenta, &e.FTXTImputacionVenta}}) {
                SCOPED_TRACE(std::string(campo->name()) + " " + c.tipeada);
                lookups = 0;
                elegida = c.eleccion;
                // An earlier name in the box makes it visible that the check replaces or clears
                // it, even where the expected name is empty.
                nombre->setText("previo");
                if (!c.aceptada)
                    host_.expectMessage(ui::MsgIcon::Exclamation,
                                        "La Cuenta ingresada es una Cuenta Bancaria", MsgResult::OK,
                                        "Atención");
                campo->setFocus();
                campo->setUnFmtText(c.tipeada);
                e.FTXTCodigobarra.setFocus();
                EXPECT_EQ(e.activeControl() == campo, !c.aceptada);
                EXPECT_EQ(os::Trim(campo->unFmtText()), c.queda);
                if (c.aceptada || *c.nombre) {
                    EXPECT_EQ(nombre->text(), c.nombre);
                }
                EXPECT_EQ(lookups, c.lookups);
                // The refused account keeps the focus. It is emptied, which is accepted, so that
                // the next pass starts from a field that can be left.
                if (!c.aceptada) {
                    campo->setUnFmtText("");
                    e.FTXTCodigobarra.setFocus();
                }
            }
        }
        host_.expectMessage("descartar las modificaciones", MsgResult::Yes);
        e.clickControl(e.SCMDSalir);
    });
}

// Shown only ("C"): Grabar checks and closes, writing nothing, not even the audit row. A branch
// installation changes only the ledger accounts: the other frames and the VAT rate are locked and
// the focus starts on the purchase account.
TEST_P(Articulos, AViewWritesNothingAndABranchChangesOnlyTheAccounts) {
    completar("SE", 1);
    elegir("SE", 1);
    // Taken before the view, since the point is that the number of audit rows does not move.
    const int auditorias = contar("SELECT COUNT(*) FROM AUDITORIA");
    editar("C", [&](F& e) {
        EXPECT_EQ(e.caption(), "Consulta de Articulo");
        EXPECT_FALSE(e.SFRMContenedor.enabled());
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), auditorias);
    // The view does not change the mode of its opener.
    EXPECT_EQ(s().GLO_Modo, "C");

    s().GLO_Unidad = "S";
    editar("M", [&](F& e) {
        // The rate has to be checked by itself, besides the frames, because it is locked as a
        // single box.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &e.SFRMArticulo, &e.SFRMCantidades, &e.SFRMSemillas, &e.SFRMOtros, &e.SFRMPrecio,
                 &e.SFRMBalanza, &e.FPLICodigoTasaIVA})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_TRUE(e.SFRMImputacion.isEffectivelyEnabled());
        EXPECT_TRUE(e.FMSKImputacionCompra.hasFocus());
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    // The view wrote no audit row, so this one comes from the save in the branch.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Articulo' AND AUD_OPERACION = 'M'"),
              1);
}

// Registers the suite for both engines. The test with two stations relies on it, because the
// second save waits on a different lock in each.
ORV_ON_BOTH_ENGINES(Articulos);

}  // namespace
