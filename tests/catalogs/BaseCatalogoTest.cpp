// The browse and edit base every catalogue shares, shown on a catalogue of the test's own: a table of
// codes and descriptions with its browse grid, its edit form (RDO protocol) and its validator.
#include "business/ValidadoresCodigo.h"
#include "documents/catalog/GrillaCatalogo.h"
#include "documents/catalog/NovedadesCatalogo.h"
#include "lookups/Apertura.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "platform/ui/Edit.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Aperturas.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Lista = std::vector<std::string>;

// A browse grid over CATPRUEBA, set up wholly in its constructor; the three overrides supply the
// query and what goes into the session when the user picks a row or leaves without one. The edit
// form and the validator test read that session code back.
class MFRMGrillaPrueba : public catalogs::GrillaCatalogo {
  public:
    explicit MFRMGrillaPrueba(data::Session& s)
        : GrillaCatalogo(s, "MFRMGrillaPrueba", "FSPRPrueba",
                         {.caption = "Tabla de Prueba",
                          .area = "SAR_SPRPRUEBA",
                          .filasPagina = 10,
                          .columnas = {{"Código", "CPR_CODIGO", 900, "INT", ""},
                                       {"Descripción", "CPR_DESCRIPCION", 3000, "TXT", ""}}}) {
        // The grid opens its edit form by this name, so it must match the name SetUp registers for
        // MFRMNovedadesPrueba. agregarEnSeleccion is what keeps SCMDAgregar on offer in selection
        // mode, while SCMDModificar and SCMDBorrar are hidden there.
        Edicion({.formulario = "MFRMNovedadesPrueba", .agregarEnSeleccion = true});
        // The {d} marks where the direction goes. Descriptions that tie fall back on the code,
        // which carries no {d} and so stays ascending. The list starts by description ascending,
        // and with invierteAlCambiar a click on the code heading also flips the direction: the
        // first one lists 12, 3, 2, 1.
        Ordenar({.columnas = {"CPR_CODIGO {d}", "CPR_DESCRIPCION {d}, CPR_CODIGO"},
                 .columnaCodigo = 1,
                 .campoCodigo = "CPR_CODIGO",
                 .columnaInicial = 2,
                 .ascendenteInicial = true,
                 .invierteAlCambiar = true});
        ListaVacia("No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::msg::Exclamation);
    }

  protected:
    // The statement has no ORDER BY of its own, since the order is declared in the constructor.
    // CondicionBusqueda works on the local query, so it has to run before the return.
    lookups::ConsultaAyuda Consulta() override {
        lookups::ConsultaAyuda c{"SELECT CPR_CODIGO, CPR_DESCRIPCION FROM CATPRUEBA"};
        CondicionBusqueda(c, "CPR_DESCRIPCION");
        return c;
    }
    // Copies the chosen row into the session fields. MFRMNovedadesPrueba::LeerRegistro looks its
    // record up by GLO_CerealElegido, so the same code serves a lookup's caller and the edit form.
    void LeerFilaElegida() override {
        s_.GLO_CerealElegido = Entero16("CPR_CODIGO");
        s_.GLO_DescripcionElegida = Texto("CPR_DESCRIPCION");
    }
    // Code 0 and an empty description replace whatever an earlier choice left in the session, so a
    // caller cannot take an old code for a new one.
    void SalirSinElegir() override {
        s_.GLO_CerealElegido = 0;
        s_.GLO_DescripcionElegida.clear();
    }
};

// The same catalogue with the central-installation and supervisor rules.
class MFRMGrillaPruebaCentral : public MFRMGrillaPrueba {
  public:
    // The base constructor has already called Edicion, and this second call sets the stricter
    // rules over it. The form name passed up is unchanged, so this grid still answers to
    // "MFRMGrillaPrueba" and the scripts written for the base class work on it.
    explicit MFRMGrillaPruebaCentral(data::Session& s) : MFRMGrillaPrueba(s) {
        Edicion({.formulario = "MFRMNovedadesPrueba", .soloCentral = true, .soloSupervisor = true});
    }
};

// The edit form for one CATPRUEBA row. The base class drives it through the overrides: load or
// clear the boxes, check them, then call the procedure for the mode. One class serves both save
// protocols, but the ADO path exists for a modification alone; add and delete go through LlamarRDO
// whichever protocol was given.
class MFRMNovedadesPrueba : public catalogs::NovedadesCatalogo {
  public:
    // The form name follows the protocol, so a test can attach a script to one variant without
    // touching the other.
    explicit MFRMNovedadesPrueba(data::Session& s,
                                 catalogs::ProtocoloGrabacion protocolo = catalogs::ProtocoloGrabacion::RDO)
        : NovedadesCatalogo(s,
                            protocolo == catalogs::ProtocoloGrabacion::ADO ? "MFRMNovedadesPruebaADO"
                                                                           : "MFRMNovedadesPrueba",
                            protocolo),
          ado_(protocolo == catalogs::ProtocoloGrabacion::ADO) {}

    ui::TextBox& FTXTCodigo = addTo<ui::TextBox>(SFRMCampos, "FTXTCodigo");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMCampos, "FTXTDescripcion");

  protected:
    void PrepararAlta() override {
        FTXTCodigo.setText("");
        FTXTDescripcion.setText("");
    }
    // Reads by the session's code, not by the text box, and leaves the row in fila_ for
    // MostrarRegistro. A missing row gives a critical message and false, on which the form closes
    // before the user can edit it.
    bool LeerRegistro() override {
        fila_ = conexion().query("SELECT * FROM CATPRUEBA WHERE CPR_CODIGO = ?",
                                 {db::Value(s_.GLO_CerealElegido)});
        if (!fila_.eof()) return true;
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    // Stops at once when the read fails, because fila_ then has no row to take the columns from.
    bool MostrarRegistro() override {
        if (!LeerRegistro()) return false;
        FTXTCodigo.setText(fila_["CPR_CODIGO"].toText());
        FTXTDescripcion.setText(fila_["CPR_DESCRIPCION"].toText());
        return true;
    }
    // The code is locked on top of what the base prepares: Modi_CatPrueba finds its row by the
    // code in the box, so an edited code would send the change to another row.
    void PrepararModificacion() override {
        NovedadesCatalogo::PrepararModificacion();
        Bloquear(FTXTCodigo, true);
    }
    // The text is trimmed before the test, so a description of blanks is refused like an empty
    // one. The focus goes back to the box at fault and false keeps the form open. A delete does
    // not pass through this check.
    bool ValidarFormulario() override {
        if (!os::Trim(FTXTDescripcion.text()).empty()) return true;
        host().msgBox("Debe Informar una Descripción", ui::msg::Exclamation, "Advertencia");
        FTXTDescripcion.setFocus();
        return false;
    }
    // In an add the code is the first thing to type; in a modification it is locked, so the
    // description comes first.
    ui::Control* PrimerCampo() override { return ModoFormulario == "A" ? &FTXTCodigo : &FTXTDescripcion; }
    // The values are in the order of the parameters SetUp declares for Alta_CatPrueba: code,
    // description, operation, identification, UEN, control. Unlike the modification and the
    // delete, the add also sends LOC_Identificacion.
    bool GrabarAlta() override {
        return LlamarRDO(
            "GrabarAlta", "Alta_CatPrueba",
            {codigo(), db::Value(FTXTDescripcion.text()), db::Value("A"), db::Value(LOC_Identificacion),
             db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
    }
    // Both branches send the same five values in the same order to the same procedure. The ADO
    // list adds a type and a size to each value, so a parameter added to Modi_CatPrueba has to be
    // added in both.
    bool GrabarModificacion() override {
        if (ado_)
            return LlamarADO("GrabarModificacion", "Modi_CatPrueba",
                             {{"", db::adSmallInt, 1, codigo()},
                              {"", db::adVarChar, 1, db::Value(FTXTDescripcion.text())},
                              {"", db::adVarChar, 1, db::Value("M")},
                              {"", db::adSmallInt, 1, db::Value(s_.GLO_CodigoUEN)},
                              {"", db::adSmallInt, 1, db::Value(std::int16_t{1})}});
        return LlamarRDO("GrabarModificacion", "Modi_CatPrueba",
                         {codigo(), db::Value(FTXTDescripcion.text()), db::Value("M"),
                          db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
    }
    // The description is not sent, so a blank box makes no difference to a delete; the code is
    // enough to find the row.
    bool GrabarBaja() override {
        return LlamarRDO("GrabarBaja", "Baja_CatPrueba",
                         {codigo(), db::Value("B"), db::Value(s_.GLO_CodigoUEN), db::Value(std::int16_t{1})});
    }
    std::string InformacionAuditoria() override { return "Prueba: " + FTXTCodigo.text(); }
    std::string TablaAuditoria() override { return "CATPRUEBA"; }

  private:
    // The leading "0" lets an empty box give code 0, where std::stoi on an empty text would throw.
    // It does not change a number: "12" becomes "012", which is still 12 because stoi reads base
    // ten by default.
    db::Value codigo() const {
        return db::Value(static_cast<std::int16_t>(std::stoi("0" + FTXTCodigo.text())));
    }
    // Filled by LeerRegistro and read by MostrarRegistro right after.
    db::RecordSet fila_;
    bool ado_;
};

// Returns "1" and the code, or "2" and a number when the test says the procedure fails.
db::Value exito(const db::Value& codigo) {
    // The "1" and eight padded digits take nine characters and the terminator, which fits in 16:
    // code 12 gives "100000012". A null code is written as zeros.
    char t[16];
    std::snprintf(t, sizeof t, "1%08d", codigo.isNull() ? 0 : static_cast<int>(codigo.toInt16()));
    return db::Value(std::string(t));
}

// Fixture for the tests below. On top of Catalogos it creates CATPRUEBA, a procedure catalogue in
// which a named procedure can be made to fail, and the openers that let the forms be opened by
// name. Its helpers script the grid and the edit form and read the stored rows back.
class BaseCatalogo : public catalogostest::Catalogos {
  protected:
    // The base set-up comes first because it provides admin and the session used below. A skip
    // inside it returns from that function alone, so IsSkipped has to be asked here or the rest
    // would run without a database.
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "CREATE TABLE CATPRUEBA (CPR_CODIGO SMALLINT NOT NULL PRIMARY KEY, CPR_DESCRIPCION VARCHAR(60) "
            "COLLATE es_ci)");
        // The rows are picked for the searches and sorts: O'Higgins carries a quote, and 12 next
        // to 2 and 3 tells a numeric order from a text one, where 12 would come before 2.
        for (const auto& [c, d] : {std::pair{1, "Norte"}, {2, "O'Higgins"}, {3, "Oeste"}, {12, "Sur"}})
            prueba::fila(*admin, "CATPRUEBA",
                         {{"CPR_CODIGO", db::Value(std::int16_t(c))}, {"CPR_DESCRIPCION", db::Value(d)}});
        prueba::fila(*admin, "PARAMETROSGRALES",
                     {{"PAR_REGISTRO", db::Value(std::int16_t{1})}, {"PAR_IDENTIFICACION", db::Value(0)}});
        // Copies of the two shared procedures are wrapped and put in this fixture's catalogue.
        // conFalla takes its argument by value, so the global catalogue keeps the unwrapped ones.
        // find is dereferenced directly, so both must already be registered there.
        for (const char* p : {"Alta_Auditoria_NUE", "GETS_PROX_IDENTIFICACION"})
            catalogo_.add(conFalla(*db::Catalogue::global().find(p)));
        using P = std::vector<db::Parameter>;
        // The parameter list has to match what GrabarAlta sends. The body uses the first two
        // values; the primary key makes the insert fail on a code that is already there.
        catalogo_.add(
            conFalla({"Alta_CatPrueba",
                      P{{"CPR_CODIGO", db::adSmallInt},
                        {"CPR_DESCRIPCION", db::adVarChar},
                        {"OPERACION", db::adVarChar},
                        {"TRA_IDENTIFICACION", db::adInteger},
                        {"UEN", db::adSmallInt},
                        {"CONTROL", db::adSmallInt}},
                      db::adVarChar, [](db::ProcedureCall& c) {
                          c.connection().execute("INSERT INTO CATPRUEBA VALUES (?, ?)", {c.arg(0), c.arg(1)});
                          c.setReturn(exito(c.arg(0)));
                      }}));
        catalogo_.add(conFalla({"Modi_CatPrueba",
                                P{{"CPR_CODIGO", db::adSmallInt},
                                  {"CPR_DESCRIPCION", db::adVarChar},
                                  {"OPERACION", db::adVarChar},
                                  {"UEN", db::adSmallInt},
                                  {"CONTROL", db::adSmallInt}},
                                db::adVarChar, [](db::ProcedureCall& c) {
                                    // The ? marks are bound in the order of the statement, so the
                                    // description, argument 1, goes before the code, argument 0.
                                    c.connection().execute(
                                        "UPDATE CATPRUEBA SET CPR_DESCRIPCION = ? WHERE CPR_CODIGO = ?",
                                        {c.arg(1), c.arg(0)});
                                    c.setReturn(exito(c.arg(0)));
                                }}));
        catalogo_.add(conFalla({"Baja_CatPrueba",
                                P{{"CPR_CODIGO", db::adSmallInt},
                                  {"OPERACION", db::adVarChar},
                                  {"UEN", db::adSmallInt},
                                  {"CONTROL", db::adSmallInt}},
                                db::adVarChar, [](db::ProcedureCall& c) {
                                    c.connection().execute("DELETE FROM CATPRUEBA WHERE CPR_CODIGO = ?",
                                                           {c.arg(0)});
                                    c.setReturn(exito(c.arg(0)));
                                }}));
        // From here the session's calls resolve to the wrapped procedures. The session holds a
        // pointer, so catalogo_ must stay alive for as long as forms can save through it.
        s().Catalogo = &catalogo_;
        // The permission row inserted in the central and supervisor test carries this same
        // subsystem name; the two have to agree for that row to apply.
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Modo = "";
        grilla_ = std::make_unique<prueba::AperturaSustituta>("MFRMGrillaPrueba",
                                                              lookups::AbrirAyuda<MFRMGrillaPrueba>);
        edicion_ = std::make_unique<prueba::AperturaSustituta>(
            "MFRMNovedadesPrueba", forms::AbrirConPrimeraActivacion<MFRMNovedadesPrueba>);
        // This variant needs the protocol as a constructor argument, so it gets an opener of its
        // own. PrimeraActivacion is set here, before showModal, and is not taken from the
        // opening's properties.
        edicionADO_ =
            std::make_unique<prueba::AperturaSustituta>("MFRMNovedadesPruebaADO", [](forms::Apertura& a) {
                MFRMNovedadesPrueba f(a.sesion, catalogs::ProtocoloGrabacion::ADO);
                f.PrimeraActivacion = true;
                f.showModal();
                f.unload();
            });
    }
    // The openers go before the base tear-down, in case it takes down things they still rely on.
    void TearDown() override {
        grilla_.reset();
        edicion_.reset();
        edicionADO_.reset();
        Catalogos::TearDown();
    }

    // The named procedure writes, then refuses.
    db::Procedure conFalla(db::Procedure p) {
        // nombre and cuerpo are copied out before the new body is assigned, so the wrapper calls
        // the original body and not itself. falla_ is read through this at the time of the call,
        // so a test can choose the failing procedure after SetUp has run.
        p.body = [this, nombre = p.name, cuerpo = p.body](db::ProcedureCall& c) {
            // The real body runs first, so by the time the refusal is thrown there is a write to
            // undo. Refusing before it would let the rollback test pass with nothing rolled back.
            cuerpo(c);
            if (falla_ == nombre)
                throw db::ProcedureRefusal(db::ErrorKind::General, nombre + " no pudo grabar");
        };
        return p;
    }
    // Opens the grid and runs the script on it. The cast holds because the openers registered
    // under this name build MFRMGrillaPrueba or a class derived from it. A failed ASSERT_TRUE here
    // leaves this helper, not the calling test.
    void grilla(const std::function<void(MFRMGrillaPrueba&)>& script) {
        ASSERT_TRUE(abrirEnModo("MFRMGrillaPrueba", [&](lookups::AyudaBusqueda& g) {
            script(static_cast<MFRMGrillaPrueba&>(g));
        }));
    }
    // Only registers the script; it runs when the edit form is shown, so this comes before the
    // action that opens it. The script is captured by copy because the function passed in may be a
    // temporary that is gone by then.
    void alEditar(const std::function<void(MFRMNovedadesPrueba&)>& script) {
        host_.onModal("MFRMNovedadesPrueba",
                      [script](ui::Form& f) { script(static_cast<MFRMNovedadesPrueba&>(f)); });
    }
    // Reads the table through admin rather than through a form, so it shows what was stored and
    // not what a grid still has on screen. Sorting by code gives a fixed order to compare with.
    Lista filas() {
        Lista out;
        db::RecordSet rs =
            admin->query("SELECT CPR_CODIGO, CPR_DESCRIPCION FROM CATPRUEBA ORDER BY CPR_CODIGO");
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText() + " " + rs[1].toText());
        return out;
    }
    // There is no ORDER BY, which is enough while a test leaves at most one audit row; with more
    // rows the order would not be guaranteed.
    Lista auditoria() {
        Lista out;
        db::RecordSet rs = admin->query("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText());
        return out;
    }

    db::Catalogue catalogo_;
    // Name of the procedure that refuses after writing; while a test has not set it, the wrapped
    // procedures just run.
    std::string falla_;
    std::unique_ptr<prueba::AperturaSustituta> grilla_, edicion_, edicionADO_;
};

// The rows SetUp inserts, in the form filas() returns them; equality with it means the table was
// left as it was.
const Lista kFilas{"1 Norte", "2 O'Higgins", "3 Oeste", "12 Sur"};

TEST_P(BaseCatalogo, ASearchHoldingAQuoteListsFromItsTextOn) {
    grilla([&](MFRMGrillaPrueba& g) {
        listar(g, "O'H");
        // In description order Norte comes before the typed "O'H" and drops out; O'Higgins and
        // what follows it remain.
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"O'Higgins", "Oeste", "Sur"}));
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(filas(), kFilas);
}

// By the code column the search is a number (an empty box lists from code 0); back by description a
// number left there is cleared.
TEST_P(BaseCatalogo, SortedByCodeTheSearchIsACodeFromTheTypedNumberOn) {
    grilla([&](MFRMGrillaPrueba& g) {
        listar(g);
        g.grilla.userClickCell(0, 1);  // by code, and the direction inverted: descending
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"12", "3", "2", "1"}));
        EXPECT_EQ(g.FTXTBuscar.text(), "0");
        g.grilla.userClickCell(0, 1);
        g.clickControl(g.SCMDBuscar);
        // The comparison is by number: from 3 on come 3 and 12. Compared as text, "12" would sort
        // before "3" and be missing.
        listar(g, "3");
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"3", "12"}));
        g.FTXTBuscar.setFocus();
        g.typeText("x");
        EXPECT_EQ(g.FTXTBuscar.text(), "3") << "digits only";
        // The direction flips on this click too. It went from ascending to descending, back to
        // ascending on the second click by code, and now to descending, so Sur comes first.
        g.grilla.userClickCell(0, 2);
        EXPECT_EQ(g.FTXTBuscar.text(), "");
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Sur", "Oeste", "O'Higgins", "Norte"}));
        g.clickControl(g.SCMDSalir);
    });
}

TEST_P(BaseCatalogo, ADoubleClickSelectsInSelectionModeAndModifiesInMaintenance) {
    s().GLO_Modo = "S";
    grilla([&](MFRMGrillaPrueba& g) {
        EXPECT_FALSE(g.SCMDModificar.isEffectivelyVisible());
        EXPECT_FALSE(g.SCMDBorrar.isEffectivelyVisible());
        EXPECT_TRUE(g.SCMDAgregar.isEffectivelyVisible());
        listar(g);
        // A double click is a click on the row first.
        g.grilla.userClickCell(3, 2);
        // Row 3 in description order is Oeste, whose code is also 3; the session must hold that
        // code and text once the grid has closed.
        g.grilla.userDblClickCell(3, 2);
        EXPECT_FALSE(g.isVisible());
    });
    EXPECT_EQ(s().GLO_CerealElegido, 3);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Oeste");
    EXPECT_EQ(s().GLO_Modo, "S");

    s().GLO_Modo = "";
    // The grid sets the mode to "M" while the edit form is open. The check after the grid closes
    // shows that the earlier value is put back.
    alEditar([&](MFRMNovedadesPrueba& e) {
        EXPECT_EQ(s().GLO_Modo, "M");
        EXPECT_EQ(e.FTXTDescripcion.text(), "O'Higgins");
        EXPECT_TRUE(e.FTXTCodigo.readOnly());
        EXPECT_EQ(e.FTXTCodigo.backColor(), catalogs::kColorBloqueado);
        e.FTXTDescripcion.setText("Oeste Lejano");
        e.clickControl(e.SCMDGrabar);
    });
    grilla([&](MFRMGrillaPrueba& g) {
        EXPECT_FALSE(g.SCMDSeleccionar.isEffectivelyVisible());
        listar(g);
        g.grilla.userClickCell(2, 1);
        g.grilla.userDblClickCell(2, 1);
        // The grid has listed again after the save: the renamed row moved from second to third
        // place, since "Oeste Lejano" sorts after "Oeste".
        EXPECT_EQ(columna(g.grilla, 2), (Lista{"Norte", "Oeste", "Oeste Lejano", "Sur"}));
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(s().GLO_Modo, "");
    EXPECT_EQ(auditoria(), Lista{"M|Prueba: 2|CATPRUEBA"});
}

// Salir of a lookup leaves code 0 and no description: the validator's second read finds nothing and
// says so.
TEST_P(BaseCatalogo, SalirOfALookupLeavesCodeZeroAndTheValidatorSaysItDoesNotExist) {
    // A code that exists is left in the session beforehand, so finding 0 afterwards shows that
    // Salir cleared it.
    s().GLO_CerealElegido = 12;
    s().GLO_DescripcionElegida = "Sur";
    host_.onModal("MFRMGrillaPrueba", [](ui::Form& f) {
        auto& g = static_cast<MFRMGrillaPrueba&>(f);
        listar(g);
        g.clickControl(g.SCMDSalir);
    });
    host_.expectMessage(ui::MsgIcon::Exclamation, "El Registro seleccionado No Existe", ui::MsgResult::OK,
                        "Advertencia");
    db::RecordSet rs;
    const auto sql = "SELECT * FROM CATPRUEBA WHERE CPR_CODIGO = ?";
    // Code 40 is not in the table, so mode "V" opens the lookup. The parameters for the second
    // read come from a lambda because the chosen code is known only once the lookup has closed;
    // here it is 0, which matches no row.
    EXPECT_FALSE(business::ValidarCodigoCatalogo(
        s(), sql, {db::Value(std::int16_t{40})}, "V", "MFRMGrillaPrueba",
        [&] { return db::Params{db::Value(s().GLO_CerealElegido)}; }, "El Registro seleccionado No Existe",
        rs));
    EXPECT_EQ(s().GLO_CerealElegido, 0);
    EXPECT_EQ(s().GLO_DescripcionElegida, "");
    // A code that is there is taken without the lookup; mode "L" refuses a missing one silently.
    EXPECT_TRUE(business::ValidarCodigoCatalogo(
        s(), sql, {db::Value(std::int16_t{3})}, "V", "MFRMGrillaPrueba", [] { return db::Params{}; }, "",
        rs));
    EXPECT_EQ(rs["CPR_DESCRIPCION"].toText(), "Oeste");
    EXPECT_FALSE(business::ValidarCodigoCatalogo(
        s(), sql, {db::Value(std::int16_t{40})}, "L", "MFRMGrillaPrueba", [] { return db::Params{}; }, "",
        rs));
    // One entry for three calls: the code that was found and the one refused in mode "L" opened no
    // lookup.
    EXPECT_EQ(host_.modalLog(), Lista{"MFRMGrillaPrueba"});
}

TEST_P(BaseCatalogo, DeleteLocksEveryFieldAndDeletesWithoutTheChecks) {
    alEditar([&](MFRMNovedadesPrueba& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
        EXPECT_EQ(e.activeControl(), &e.SCMDGrabar);
        for (ui::TextBox* t : {&e.FTXTCodigo, &e.FTXTDescripcion}) {
            EXPECT_TRUE(t->readOnly());
            EXPECT_FALSE(t->isEffectivelyEnabled());
        }
        // A description the checks would refuse does not stop a delete.
        e.FTXTDescripcion.setText("");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    grilla([&](MFRMGrillaPrueba& g) {
        listar(g);
        // Row 4 by description is Sur, code 12, the code expected in the audit row.
        g.grilla.userClickCell(4, 1);
        g.clickControl(g.SCMDBorrar);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(filas(), (Lista{"1 Norte", "2 O'Higgins", "3 Oeste"}));
    EXPECT_EQ(auditoria(), Lista{"B|Prueba: 12|CATPRUEBA"});
}

TEST_P(BaseCatalogo, AnAddTakesItsIdentificationAndAnEmptyListOffersAgregar) {
    admin->execute("DELETE FROM CATPRUEBA");
    alEditar([&](MFRMNovedadesPrueba& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Grabar");
        EXPECT_EQ(e.activeControl(), &e.FTXTCodigo);
        e.FTXTCodigo.setText("7");
        // The first Grabar has a code but no description, so the check refuses it and the form
        // stays open; the second one, with "Este" typed, saves and closes.
        host_.expectMessage("Debe Informar una Descripción", ui::MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        e.FTXTDescripcion.setText("Este");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    s().GLO_Modo = "S";
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "No Hay Registros para Visualizar\rDebe Actualizar esta Tabla", ui::MsgResult::OK,
                        "Advertencia");
    // On the empty table the grid shows its message and still offers SCMDAgregar in selection
    // mode. After the add it lists the new row, and a double click there returns code 7 to the
    // session.
    grilla([&](MFRMGrillaPrueba& g) {
        listar(g);
        g.clickControl(g.SCMDAgregar);
        EXPECT_EQ(columna(g.grilla, 2), Lista{"Este"});
        g.grilla.userDblClickCell(1, 1);
    });
    EXPECT_EQ(s().GLO_CerealElegido, 7);
    EXPECT_EQ(auditoria(), Lista{"A|Prueba: 7|CATPRUEBA"});
}

// The mode's procedure or the audit row fails: the save box, the whole save rolled back (the row as it
// was, no audit row) and the edit form open with what was typed.
TEST_P(BaseCatalogo, AFailingProcedureOrAuditRowRollsTheWholeSaveBack) {
    for (const char* formulario : {"MFRMNovedadesPrueba", "MFRMNovedadesPruebaADO"})
        for (const char* falla : {"Modi_CatPrueba", "Alta_Auditoria_NUE"}) {
            // Four combinations run, each protocol with each failing procedure. Modi_CatPrueba
            // refuses after its own update and Alta_Auditoria_NUE after its audit insert; either
            // way no write may remain.
            SCOPED_TRACE(std::string(formulario) + " " + falla);
            falla_ = falla;
            s().GLO_CerealElegido = 1;
            s().GLO_Modo = "M";
            host_.onModal(formulario, [&](ui::Form& f) {
                auto& e = static_cast<MFRMNovedadesPrueba&>(f);
                e.FTXTDescripcion.setText("Noreste");
                host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK,
                                    "Error grave..!!!");
                e.clickControl(e.SCMDGrabar);
                EXPECT_TRUE(e.isVisible());
                EXPECT_EQ(e.FTXTDescripcion.text(), "Noreste");
                // Read while the form is still open, so the rollback must be complete before the
                // save returns to the user, not when the form closes.
                EXPECT_EQ(filas(), kFilas);
                EXPECT_TRUE(auditoria().empty());
                e.clickControl(e.SCMDSalir);
            });
            // The form is opened without the grid, so the test itself supplies the code, the mode
            // and the first-activation property.
            forms::Apertura a{s(), formulario};
            a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
            ASSERT_TRUE(forms::AbrirFormulario(a));
        }
}

// Each protocol commits the row and its audit row together.
TEST_P(BaseCatalogo, EachProtocolSavesTheRowWithItsAuditRow) {
    for (const char* formulario : {"MFRMNovedadesPrueba", "MFRMNovedadesPruebaADO"}) {
        SCOPED_TRACE(formulario);
        admin->execute("DELETE FROM AUDITORIA");
        s().GLO_CerealElegido = 3;
        s().GLO_Modo = "M";
        host_.onModal(formulario, [&](ui::Form& f) {
            auto& e = static_cast<MFRMNovedadesPrueba&>(f);
            // The form's own name serves as the description, so the second pass cannot succeed on
            // what the first one stored.
            e.FTXTDescripcion.setText(formulario);
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        });
        forms::Apertura a{s(), formulario};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // Index 2 is the third row by code, which is code 3.
        EXPECT_EQ(filas()[2], "3 " + std::string(formulario));
        EXPECT_EQ(auditoria(), Lista{"M|Prueba: 3|CATPRUEBA"});
    }
    EXPECT_FALSE(s().GLO_ConexionTransaccion) << "the gateway's save connection is closed";
}

TEST_P(BaseCatalogo, ARowThatIsGoneClosesTheEditFormAndTheGridListsAgain) {
    grilla([&](MFRMGrillaPrueba& g) {
        listar(g);
        g.grilla.userClickCell(1, 1);
        // The row goes away after the grid has listed and selected it, so the grid passes on a
        // code that the edit form can no longer read.
        admin->execute("DELETE FROM CATPRUEBA WHERE CPR_CODIGO = 1");
        host_.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro Seleccionado",
                            ui::MsgResult::OK, "Advertencia");
        // By the time the script gets the form it has already closed itself; the script has
        // nothing to click.
        alEditar([](MFRMNovedadesPrueba& e) { EXPECT_FALSE(e.isVisible()); });
        g.clickControl(g.SCMDModificar);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"2", "3", "12"}));
        g.clickControl(g.SCMDSalir);
    });
}

// The central-installation rule comes first, then the supervisor's; either refusal opens nothing and
// asks no permission.
TEST_P(BaseCatalogo, TheCentralAndSupervisorRulesComeBeforeThePermission) {
    // Registered under the name the fixture uses, so that opening this name within the test builds
    // the stricter grid.
    prueba::AperturaSustituta central("MFRMGrillaPrueba", lookups::AbrirAyuda<MFRMGrillaPruebaCentral>);
    // The row names SCMDBorrar alone. That is why the third case is stopped by the permission,
    // while the fourth, with the same user and unit but SCMDModificar, opens the form.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMGrillaPrueba', 'SCMDBorrar', 0, 'x', 0, 9, 0)");
    struct Caso {
        const char* unidad;
        const char* usuario;
        const char* boton;
        const char* mensaje;  // "" opens the edit form
    };
    // Each case gets one rule further. Unit "S" is stopped even for the supervisor; unit "C"
    // passes but ANA is not the supervisor; the supervisor then meets the permission on
    // SCMDBorrar; the last case passes all three.
    const Caso casos[] = {
        {"S", "SUPERVISOR", "SCMDAgregar", "No está habilitado para efectuar esta operación"},
        {"C", "ANA", "SCMDModificar", "USUARIO NO AUTORIZADO\rPARA REALIZAR ESTA TRANSACCION"},
        {"C", "SUPERVISOR", "SCMDBorrar", "Usuario NO AUTORIZADO"},
        {"C", "SUPERVISOR", "SCMDModificar", ""},
    };
    int abiertas = 0;
    alEditar([&](MFRMNovedadesPrueba& e) {
        ++abiertas;
        e.clickControl(e.SCMDSalir);
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.boton);
        s().GLO_Unidad = c.unidad;
        s().GLO_Usuario = c.usuario;
        abiertas = 0;
        if (*c.mensaje) host_.expectMessage(c.mensaje, ui::MsgResult::OK);
        grilla([&](MFRMGrillaPrueba& g) {
            listar(g);
            g.clickControl(*static_cast<ui::Button*>(g.findControl(c.boton)));
            g.clickControl(g.SCMDSalir);
        });
        EXPECT_EQ(abiertas, *c.mensaje ? 0 : 1);
        // No answer left over means that the expected message did appear; a refusal with no box
        // would leave it pending.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// A read that fails while the edit form sets up its row: the error box, and the form closes.
TEST_P(BaseCatalogo, AReadThatFailsClosesTheEditForm) {
    // With the table gone the query raises an error instead of returning no rows, so this takes a
    // different path from the row that was deleted under the grid.
    admin->execute("DROP TABLE CATPRUEBA");
    s().GLO_CerealElegido = 1;
    s().GLO_Modo = "B";
    host_.expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    alEditar([](MFRMNovedadesPrueba& e) { EXPECT_FALSE(e.isVisible()); });
    forms::Apertura a{s(), "MFRMNovedadesPrueba"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(s().GLO_Modo, "B");
}

// TEST_P bodies run only for the parameters they are instantiated with; this line supplies the
// engines for the fixture.
ORV_ON_BOTH_ENGINES(BaseCatalogo);

}  // namespace
