// The own farms' budget entry: what the node of the master plan makes of the form (an article, an
// expense concept of rubro "EX", or nothing), the article and concept checks with their lookups,
// the save's checks, add / modify / delete with their audit rows, and failed saves that keep the
// form and leave the database as it was.
#include "catalogs/MFRMNovedadesEP1Presupuesto.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/support/Aperturas.h"

#include <array>

namespace {

using catalogostest::Lista;
using db::Value;
using ui::MsgResult;
using i16 = std::int16_t;
using F = catalogs::MFRMNovedadesEP1Presupuesto;
using Niveles = std::array<int, 4>;

constexpr const char* kNoCoincide =
    "El Concepto de Gasto de EP, no coincide con los niveles del Master Plan seleccionado.";

class PresupuestoMasterPlan : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
        // The model: expenses (2) > labours (1) > sowing (2) > fertilising (3) hold expense concepts;
        // expenses > inputs (3) holds articles.
        const std::tuple<Niveles, const char*, int> nodos[] = {{{2, 1, 0, 0}, "Labores", 2},
                                                               {{2, 1, 2, 0}, "Siembra directa", 2},
                                                               {{2, 1, 2, 3}, "Fertilización", 2},
                                                               {{2, 3, 0, 0}, "Insumos", 1}};
        for (const auto& [n, d, g] : nodos)
            prueba::fila(*admin, "EP1MODELOPRESENTACION",
                         {{"MP1_NIVEL0", Value(i16(n[0]))},
                          {"MP1_NIVEL1", Value(i16(n[1]))},
                          {"MP1_NIVEL2", Value(i16(n[2]))},
                          {"MP1_NIVEL3", Value(i16(n[3]))},
                          {"MP1_DESCRIPCION", Value(d)},
                          {"MP1_GRUPODELCOMPROBANTE", Value(i16(g))}});
        // EX-1 "Siembra" has no levels; EX-2 sits at sowing, EX-3 at fertilising.
        for (const auto& [a, d] : {std::pair{2, "Cosecha"}, {3, "Fertilizada"}})
            prueba::fila(*admin, "ARTICULOS",
                         {{"ART_RUBRO", Value("EX")},
                          {"ART_SUBRUBRO", Value("EX")},
                          {"ART_ARTICULO", Value(a)},
                          {"ART_DESCRIPCION", Value(d)},
                          {"ART_TIPOINSUMO", Value("E")},
                          {"ART_TIPOENVASE", Value(i16{1})},
                          {"ART_UNIDAD", Value(i16{1})}});
        for (const auto& [a, n] : {std::pair{2, Niveles{2, 1, 2, 0}}, {3, Niveles{2, 1, 2, 3}}})
            prueba::fila(*admin, "EP1ARTICULOSNIVELES",
                         {{"AN1_RUBRO", Value("EX")},
                          {"AN1_SUBRUBRO", Value("EX")},
                          {"AN1_ARTICULO", Value(a)},
                          {"AN1_NIVEL0", Value(i16(n[0]))},
                          {"AN1_NIVEL1", Value(i16(n[1]))},
                          {"AN1_NIVEL2", Value(i16(n[2]))},
                          {"AN1_NIVEL3", Value(i16(n[3]))}});
        // An article number past 16 bits.
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value("SE")},
                      {"ART_SUBRUBRO", Value("SE")},
                      {"ART_ARTICULO", Value(40000)},
                      {"ART_DESCRIPCION", Value("Sorgo granífero")},
                      {"ART_TIPOINSUMO", Value("A")},
                      {"ART_TIPOENVASE", Value(i16{1})},
                      {"ART_UNIDAD", Value(i16{2})}});
        // Packaged contents show their unit ("C"), others the package.
        admin->execute("UPDATE ENVASES SET ENV_ABREVIATURA = 'Bls' WHERE ENV_CODIGO = 1");
        admin->execute("UPDATE ARTICULOS SET ART_ENVASECONTENIDO = 'C' WHERE ART_RUBRO = 'SE'");
        admin->execute("UPDATE ARTICULOS SET ART_ENVASECONTENIDO = 'E' WHERE ART_RUBRO = 'EX'");
    }

    // The form as a caller shows it: farm 1-5001 subaccount 7, the levels (-1 not given).
    void presupuesto(const std::string& modo, Niveles n, const std::function<void(F&)>& script,
                     const std::string& rubro = "", int articulo = 0) {
        s().GLO_Modo = modo;
        F f(s());
        f.CuentaUen = 1;
        f.CuentaMae = 5001;
        f.Subcuenta = 7;
        f.Nivel0 = i16(n[0]);
        f.Nivel1 = i16(n[1]);
        f.Nivel2 = i16(n[2]);
        f.Nivel3 = i16(n[3]);
        f.Rubro = rubro;
        f.Articulo = articulo;
        f.PrimeraActivacion = true;
        f.show();
        script(f);
        f.unload();
    }
    void entrada(Niveles n, const std::string& rubro, int articulo, double cantidad, double importe) {
        prueba::fila(*admin, "EP1PRESUPUESTO",
                     {{"PR1_CUENTAUEN", Value(i16{1})},
                      {"PR1_CUENTAMAE", Value(5001)},
                      {"PR1_SUBCUENTA", Value(i16{7})},
                      {"PR1_NIVEL0", Value(i16(n[0]))},
                      {"PR1_NIVEL1", Value(i16(n[1]))},
                      {"PR1_NIVEL2", Value(i16(n[2]))},
                      {"PR1_NIVEL3", Value(i16(n[3]))},
                      {"PR1_RUBRO", Value(rubro)},
                      {"PR1_SUBRUBRO", Value(rubro)},
                      {"PR1_ARTICULO", Value(articulo)},
                      {"PR1_CANTIDAD", Value(cantidad)},
                      {"PR1_IMPORTE", Value(importe)}});
    }
    // Types into a field and leaves it for the next one, as the user does.
    static void tipear(F& f, ui::Edit& campo, const std::string& texto, ui::Control& siguiente) {
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(siguiente);
    }
    Lista entradas() {
        return consulta(
            "SELECT PR1_NIVEL0, PR1_NIVEL1, PR1_NIVEL2, PR1_NIVEL3, PR1_RUBRO, PR1_SUBRUBRO, PR1_ARTICULO, "
            "PR1_CANTIDAD, PR1_IMPORTE FROM EP1PRESUPUESTO ORDER BY PR1_NIVEL1, PR1_NIVEL2, PR1_NIVEL3, "
            "PR1_ARTICULO");
    }
    Lista auditoria() {
        return consulta(
            "SELECT AUD_INFORMACION, AUD_TABLA, AUD_OPERACION FROM AUDITORIA WHERE AUD_TABLA = "
            "'EP1PRESUPUESTO' ORDER BY AUD_INFORMACION");
    }
};

// What the node makes of the form: its level lists fixed, the entry's kind with its label, a fixed
// rubro "EX" for concepts and where the focus starts. A level the model does not have is told and
// the form has nothing to add.
TEST_P(PresupuestoMasterPlan, TheNodeFixesTheLevelsAndTheKindOfEntry) {
    struct Caso {
        const char* nombre;
        Niveles niveles;
        int grupo;
        const char* etiqueta;
        const char* rubro;
        bool rubroAbierto;
        bool articuloAbierto;
        const char* nivel1;
        const char* nivel2;
    };
    const Caso casos[] = {
        {"concepts", {2, 1, 2, -1}, 2, "Concepto Gasto EP", "EX", false, true, "Labores", "Siembra directa"},
        {"articles", {2, 3, -1, -1}, 1, "Artículo", "", true, true, "Insumos", ""},
        {"no such node", {2, 9, -1, -1}, 0, "Artículo", "", false, false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.grupo == 0)
            host_.expectMessage(ui::MsgIcon::Exclamation, "El nivel del Master Plan indicado no existe.",
                                MsgResult::OK, "Atención");
        presupuesto("A", c.niveles, [&](F& f) {
            EXPECT_EQ(f.caption(), "Alta del Master Plan");
            EXPECT_EQ(f.SCMDSalir.caption(), "&Cancelar");
            EXPECT_EQ(f.GrupoDelComprobante, c.grupo);
            EXPECT_EQ(f.MLBLArticulo.caption(), c.etiqueta);
            EXPECT_EQ(f.FTXTRubro.text(), c.rubro);
            EXPECT_EQ(!f.FTXTRubro.readOnly(), c.rubroAbierto);
            EXPECT_EQ(!f.FPLIArticulo.readOnly(), c.articuloAbierto);
            EXPECT_TRUE(f.FTXTUnidad.visible());
            EXPECT_EQ(f.MCBXNivel0.text(), "EGRESOS");
            EXPECT_FALSE(f.MCBXNivel0.enabled());
            EXPECT_EQ(f.MCBXNivel1.text(), c.nivel1);
            EXPECT_FALSE(f.MCBXNivel1.enabled());
            EXPECT_EQ(f.MCBXNivel2.text(), c.nivel2);
            // A level not given stays open and empty.
            EXPECT_TRUE(f.MCBXNivel3.enabled());
            EXPECT_EQ(f.MCBXNivel3.listCount(), 0);
            ui::Control* foco = c.rubroAbierto      ? static_cast<ui::Control*>(&f.FTXTRubro)
                                : c.articuloAbierto ? static_cast<ui::Control*>(&f.FPLIArticulo)
                                                    : static_cast<ui::Control*>(&f.FPDSCantidad);
            EXPECT_EQ(f.activeControl(), foco);
            if (c.grupo == 0) {
                f.FPDSCantidad.setText("1");
                f.FPDSImporte.setText("1");
                host_.expectMessage("El nivel del Master Plan indicado no existe.", MsgResult::OK,
                                    "Atención");
                f.clickControl(f.SCMDGrabar);
                EXPECT_TRUE(f.isVisible());
            }
        });
    }
    EXPECT_EQ(entradas(), Lista{});
}

// A concept is checked against the form's levels: one placed elsewhere (even one level short) is
// refused, one placed there or nowhere passes with its description and package.
TEST_P(PresupuestoMasterPlan, AConceptMustSitAtTheFormsLevelsOrAtNone) {
    struct Caso {
        const char* articulo;
        bool aceptado;
        const char* descripcion;
    };
    const Caso casos[] = {{"3", true, "Fertilizada"}, {"2", false, ""}, {"1", true, "Siembra"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.articulo);
        presupuesto("A", {2, 1, 2, 3}, [&](F& f) {
            if (!c.aceptado) host_.expectMessage(kNoCoincide, MsgResult::OK, "Atención");
            tipear(f, f.FPLIArticulo, c.articulo, f.FPDSCantidad);
            EXPECT_EQ(f.activeControl(), c.aceptado ? static_cast<ui::Control*>(&f.FPDSCantidad)
                                                    : static_cast<ui::Control*>(&f.FPLIArticulo));
            if (!c.aceptado) return;
            EXPECT_EQ(f.FTXTArticulo.text(), c.descripcion);
            EXPECT_EQ(f.FTXTUnidad.text(), "Bls");
        });
    }
}

// A missing article or concept opens the group's lookup: articles on the typed rubro, concepts of
// the own-farm kind on the form's levels; the choice is taken, none is refused. An article number
// past 16 bits is taken as typed.
TEST_P(PresupuestoMasterPlan, AMissingArticleOrConceptIsChosenInItsGroupsLookup) {
    std::vector<forms::PropiedadApertura> recibidas;
    std::string rubroRecibido;
    std::string rubro;
    int articulo = 0;
    const auto lookup = [&](forms::Apertura& a) {
        recibidas = a.propiedades;
        rubroRecibido = a.sesion.GLO_RubroElegido;
        a.sesion.GLO_RubroElegido = rubro;
        a.sesion.GLO_SubrubroElegido = rubro;
        a.sesion.GLO_ArticuloElegido = static_cast<i16>(articulo);
        a.sesion.GLO_DescripcionElegida = "elegido";
    };
    prueba::AperturaSustituta articulos("MFRMGrillaArticulo", lookup);
    prueba::AperturaSustituta conceptos("MFRMGrillaConceptoFacturacion", lookup);

    // Articles: "SE" typed, 99 missing; the lookup chooses SE-2.
    rubro = "SE";
    articulo = 2;
    presupuesto("A", {2, 3, -1, -1}, [&](F& f) {
        tipear(f, f.FTXTRubro, "SE", f.FPLIArticulo);
        tipear(f, f.FPLIArticulo, "99", f.FPDSCantidad);
        EXPECT_EQ(rubroRecibido, "SE");
        EXPECT_EQ(f.FPLIArticulo.text(), "2");
        EXPECT_EQ(f.FTXTArticulo.text(), "Maíz DK 72");
        EXPECT_EQ(f.FTXTUnidad.text(), "Kg");
        EXPECT_EQ(f.activeControl(), &f.FPDSCantidad);
        tipear(f, f.FPLIArticulo, "40000", f.FPDSCantidad);
        EXPECT_EQ(f.FPLIArticulo.text(), "40000");
        EXPECT_EQ(f.FTXTArticulo.text(), "Sorgo granífero");
        EXPECT_EQ(f.FTXTUnidad.text(), "Tn");
        // The lookup left without a choice.
        rubro.clear();
        articulo = 0;
        host_.expectMessage("Debe ingresar un artículo/concepto válido.", MsgResult::OK, "Atención");
        tipear(f, f.FPLIArticulo, "98", f.FPDSCantidad);
        EXPECT_EQ(f.activeControl(), &f.FPLIArticulo);
    });

    // Concepts: the lookup gets the kind, the sale prices and the form's levels.
    rubro = "EX";
    articulo = 3;
    presupuesto("A", {2, 1, 2, 3}, [&](F& f) {
        tipear(f, f.FPLIArticulo, "77", f.FPDSCantidad);
        EXPECT_EQ(f.FPLIArticulo.text(), "3");
        EXPECT_EQ(f.FTXTArticulo.text(), "Fertilizada");
    });
    std::map<std::string, std::string> dadas;
    for (const auto& [nombre, valor] : recibidas) dadas[nombre] = valor.toText();
    EXPECT_EQ(dadas["FacturacionExplotacion"], "E");
    EXPECT_EQ(dadas["compraventa"], "V");
    EXPECT_EQ(dadas["Nivel0"] + dadas["Nivel1"] + dadas["Nivel2"] + dadas["Nivel3"], "2123");
    EXPECT_EQ(s().GLO_Modo, "A");
}

// A rubro that is not there opens the rubro lookup; its choice is taken, none is refused.
TEST_P(PresupuestoMasterPlan, AMissingRubroIsChosenInTheRubroLookup) {
    std::string elegido = "AG";
    prueba::AperturaSustituta rubros("MFRMGrillaRubros",
                                     [&](forms::Apertura& a) { a.sesion.GLO_RubroElegido = elegido; });
    presupuesto("A", {2, 3, -1, -1}, [&](F& f) {
        tipear(f, f.FTXTRubro, "ZZ", f.FPDSCantidad);
        EXPECT_EQ(f.FTXTRubro.text(), "AG");
        EXPECT_EQ(f.activeControl(), &f.FPDSCantidad);
        elegido = "QQ";
        host_.expectMessage("Debe ingresar un rubro válido.", MsgResult::OK, "Atención");
        tipear(f, f.FTXTRubro, "ZZ", f.FPDSCantidad);
        EXPECT_EQ(f.activeControl(), &f.FTXTRubro);
    });
}

// The save's checks, each with its field (an article left empty goes to its lookup, which chooses
// none here); negative quantities and amounts are figures like any other. A saved entry writes its
// row and its audit row and closes the form.
TEST_P(PresupuestoMasterPlan, AnAddChecksItsFieldsAndWritesTheEntryWithItsAuditRow) {
    prueba::AperturaSustituta conceptos("MFRMGrillaConceptoFacturacion", [](forms::Apertura& a) {
        a.sesion.GLO_RubroElegido.clear();
        a.sesion.GLO_ArticuloElegido = 0;
    });
    struct Caso {
        const char* articulo;
        const char* cantidad;
        const char* importe;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "10", "100", "Debe ingresar un artículo/concepto válido."},
        {"3", "0", "100", "No ha ingresado la cantidad"},
        {"3", "10", "", "No han ingresado el importe"},
        {"3", "-2.5", "-120.75", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cantidad);
        presupuesto("A", {2, 1, 2, 3}, [&](F& f) {
            f.FPLIArticulo.setText(c.articulo);
            f.FPDSCantidad.setText(c.cantidad);
            f.FPDSImporte.setText(c.importe);
            if (c.mensaje)
                host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, MsgResult::OK, "Atención");
            f.clickControl(f.SCMDGrabar);
            EXPECT_EQ(f.isVisible(), c.mensaje != nullptr);
        });
    }
    EXPECT_EQ(entradas(), (Lista{"2|1|2|3|EX|EX|3|-2.5|-120.75"}));
    EXPECT_EQ(auditoria(), (Lista{"MasterPlan (Presupuesto): 1-5001/2123/EX-3|EP1PRESUPUESTO|A"}));
    // The same entry again is refused by the save, which writes nothing more.
    presupuesto("A", {2, 1, 2, 3}, [&](F& f) {
        f.FPLIArticulo.setText("3");
        f.FPDSCantidad.setText("1");
        f.FPDSImporte.setText("1");
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  Alta_EP1Presupuesto",
                            MsgResult::OK);
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(entradas().size(), 1u);
    EXPECT_EQ(auditoria().size(), 1u);
}

// The caller opens the entry by name with the farm, the levels and the entry; the entry of that
// node is shown (not the same article's entry under another node), rubro and article locked, and
// the new figures are saved.
TEST_P(PresupuestoMasterPlan, AModificationOpenedByNameShowsTheEntryOfItsNodeAndSavesTheFigures) {
    entrada({2, 3, 0, 0}, "SE", 1, 50, 900);
    entrada({2, 1, 2, 0}, "SE", 1, 5, 90);
    s().GLO_Modo = "M";
    forms::Apertura a{s(), "MFRMNovedadesEP1Presupuesto"};
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"CuentaUen", Value(i16{1})},
                     {"CuentaMae", Value(5001)},
                     {"Subcuenta", Value(i16{7})},
                     {"Nivel0", Value(i16{2})},
                     {"Nivel1", Value(i16{3})},
                     {"Nivel2", Value(i16{-1})},
                     {"Nivel3", Value(i16{-1})},
                     {"Rubro", Value("SE")},
                     {"Articulo", Value(1)}};
    host_.onModal("MFRMNovedadesEP1Presupuesto", [&](ui::Form& form) {
        auto& f = static_cast<F&>(form);
        EXPECT_EQ(f.caption(), "Modificación del Master Plan");
        EXPECT_EQ(f.FTXTRubro.text(), "SE");
        EXPECT_EQ(f.FPLIArticulo.text(), "1");
        EXPECT_EQ(f.FTXTArticulo.text(), "Soja DM 4612");
        EXPECT_EQ(f.FTXTUnidad.text(), "Kg");
        EXPECT_EQ(f.FPDSCantidad.value(), "50");
        EXPECT_EQ(f.FPDSImporte.value(), "900");
        EXPECT_TRUE(f.FTXTRubro.readOnly());
        EXPECT_TRUE(f.FPLIArticulo.readOnly());
        EXPECT_EQ(f.activeControl(), &f.FPDSCantidad);
        f.FPDSCantidad.setText("60");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_EQ(entradas(), (Lista{"2|1|2|0|SE|SE|1|5|90", "2|3|0|0|SE|SE|1|60|900"}));
    EXPECT_EQ(auditoria(), (Lista{"MasterPlan (Presupuesto): 1-5001/2300/SE-1|EP1PRESUPUESTO|M"}));
}

// An entry that is not there is told and the form closes without a save; so is one of another node.
TEST_P(PresupuestoMasterPlan, AModificationOrDeletionOfAMissingEntryClosesTheForm) {
    entrada({2, 3, 0, 0}, "SE", 1, 50, 900);
    for (const char* modo : {"M", "B"})
        for (const auto& [n, articulo] : {std::pair{Niveles{2, 3, -1, -1}, 2}, {Niveles{2, 1, 2, -1}, 1}}) {
            SCOPED_TRACE(modo);
            host_.expectMessage(ui::MsgIcon::Critical, "No se encuentra el registro solicitado",
                                MsgResult::OK, "Atención");
            presupuesto(
                modo, n, [&](F& f) { EXPECT_FALSE(f.isVisible()); }, "SE", articulo);
        }
    EXPECT_EQ(entradas().size(), 1u);
}

// A deletion shows the entry locked and asks first: No leaves the form and the entry, Yes deletes it.
TEST_P(PresupuestoMasterPlan, ADeletionAsksAndOnlyYesDeletes) {
    entrada({2, 1, 2, 3}, "EX", 3, 4, 400);
    const char* pregunta = "Está seguro que desea eliminar la entrada el MasterPlan (Presupuesto)..?";
    presupuesto(
        "B", {2, 1, 2, 3},
        [&](F& f) {
            EXPECT_EQ(f.caption(), "Baja del Master Plan");
            EXPECT_EQ(f.SCMDGrabar.caption(), "&Borrar");
            EXPECT_EQ(f.activeControl(), &f.SCMDSalir);
            for (ui::Edit* e :
                 {static_cast<ui::Edit*>(&f.FPDSCantidad), static_cast<ui::Edit*>(&f.FPDSImporte)}) {
                EXPECT_TRUE(e->readOnly());
                EXPECT_EQ(e->backColor(), catalogs::kColorBloqueado);
            }
            host_.expectMessage(ui::MsgIcon::Question, pregunta, MsgResult::No, "Atención");
            f.clickControl(f.SCMDGrabar);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(entradas().size(), 1u);
            host_.expectMessage(pregunta, MsgResult::Yes);
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        },
        "EX", 3);
    EXPECT_EQ(entradas(), Lista{});
    EXPECT_EQ(auditoria(), (Lista{"MasterPlan (Presupuesto): 1-5001/2123/EX-3|EP1PRESUPUESTO|B"}));
}

// A step of the save that fails (the mode's procedure or the audit row) shows the save box, rolls the
// whole save back and keeps the form open with what was typed.
TEST_P(PresupuestoMasterPlan, AFailedSaveRollsBackAndKeepsTheForm) {
    struct Caso {
        const char* modo;
        const char* procedimiento;
    };
    const Caso casos[] = {{"A", "Alta_EP1Presupuesto"},
                          {"A", "Alta_Auditoria_NUE"},
                          {"M", "Modi_EP1Presupuesto"},
                          {"B", "Baja_EP1Presupuesto"}};
    entrada({2, 1, 2, 3}, "EX", 1, 4, 400);
    const Lista antes = entradas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.procedimiento);
        conFalla(c.procedimiento);
        const bool alta = std::string(c.modo) == "A";
        presupuesto(
            c.modo, {2, 1, 2, 3},
            [&](F& f) {
                if (alta) f.FPLIArticulo.setText("3");
                if (std::string(c.modo) != "B") {
                    f.FPDSCantidad.setText("8");
                    f.FPDSImporte.setText("9");
                }
                if (std::string(c.modo) == "B") host_.answer(MsgResult::Yes);
                host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  ", MsgResult::OK);
                f.clickControl(f.SCMDGrabar);
                EXPECT_TRUE(f.isVisible());
                if (std::string(c.modo) != "B") {
                    EXPECT_EQ(f.FPDSCantidad.value(), "8");
                }
                EXPECT_TRUE(f.SCMDGrabar.enabled());
            },
            "EX", alta ? 0 : 1);
        EXPECT_EQ(entradas(), antes);
        EXPECT_EQ(auditoria(), Lista{});
    }
}

// Leaving asks before the typed figures are discarded.
TEST_P(PresupuestoMasterPlan, SalirAsksBeforeDiscarding) {
    const char* pregunta = "Está seguro que desea descartar las modificaciones..?";
    presupuesto("A", {2, 1, 2, 3}, [&](F& f) {
        f.FPDSCantidad.setText("5");
        host_.expectMessage(pregunta, MsgResult::No, "Atención");
        f.clickControl(f.SCMDSalir);
        EXPECT_TRUE(f.isVisible());
        host_.expectMessage(pregunta, MsgResult::Yes, "Atención");
        f.clickControl(f.SCMDSalir);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(entradas(), Lista{});
}

ORV_ON_BOTH_ENGINES(PresupuestoMasterPlan);

}  // namespace
