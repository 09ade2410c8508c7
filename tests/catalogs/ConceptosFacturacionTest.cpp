// The billing concepts: the browse of each kind (titles, price column, active filter, the lookup's
// search), the edit form's kinds (fixed rubro, caption, audit table), the numbering inside the save
// (every row of the rubro, two stations at once), the movements that lock the unit and the deletion.
#include "catalogs/MFRMGrillaConceptoFacturacion.h"
#include "catalogs/MFRMNovedadesConceptoFacturacion.h"
#include "tests/catalogs/CatalogosComprobantes.h"
#include "tests/support/EsperasEstacion.h"

#include <chrono>
#include <optional>
#include <thread>

namespace {

using catalogostest::Lista;
using db::Value;
using ui::MsgResult;
using i16 = std::int16_t;
using G = catalogs::MFRMGrillaConceptoFacturacion;
using F = catalogs::MFRMNovedadesConceptoFacturacion;

class ConceptosFacturacion : public catalogostest::CatalogosComprobantes {
  protected:
    void SetUp() override {
        CatalogosComprobantes::SetUp();
        if (IsSkipped()) return;
        s().GLO_Subsistema = "Orvanel";
        s().GLO_FechaResto = db::DateTime::date(2024, 5, 10);
    }
    void grilla(const std::string& modo, const std::string& tipo, const std::function<void(G&)>& script,
                const std::string& compraventa = "") {
        s().GLO_Modo = modo;
        G g(s());
        g.FacturacionExplotacion = tipo;
        g.compraventa = compraventa;
        host_.onModal("MFRMGrillaConceptoFacturacion", [&](ui::Form& f) { script(static_cast<G&>(f)); });
        if (modo == "S") g.Action = 5;
        g.primeractivacion = true;
        g.showModal();
        g.GR_Det.reset();
        g.unload();
    }
    static void prepararConcepto(F& f, data::Session& s, const std::string& modo, const std::string& tipo) {
        s.GLO_Modo = modo;
        f.FacturacionExplotacion = tipo;
        f.PrimeraActivacion = true;
        f.show();
    }
    void concepto(const std::string& modo, const std::string& tipo, const std::function<void(F&)>& script) {
        F f(s());
        prepararConcepto(f, s(), modo, tipo);
        script(f);
        f.unload();
    }
    static void llenar(F& f, const std::string& descripcion, bool precios) {
        f.FTXTDescripcion.setText(descripcion);
        f.FPLICodigoUnidad.setText("1");
        if (!precios) return;
        f.FPDSPrecioVenta.setText("100");
        f.FPDSPrecioCompra.setText("80");
    }
    void elegir(const std::string& rubro, int numero) {
        s().GLO_RubroElegido = rubro;
        s().GLO_SubrubroElegido = rubro;
        s().GLO_ArticuloElegido = static_cast<i16>(numero);
    }
    void articulo(const std::string& rubro, const std::string& subrubro, int numero,
                  const std::string& tipo) {
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value(rubro)},
                      {"ART_SUBRUBRO", Value(subrubro)},
                      {"ART_ARTICULO", Value(numero)},
                      {"ART_DESCRIPCION", Value("Otro " + rubro)},
                      {"ART_TIPOINSUMO", Value(tipo)},
                      {"ART_UNIDAD", Value(i16{1})}});
    }
};

// Each kind: the browse's title, the edit form's caption, its fixed rubro (locked but for "C"), the
// new number (the rubro's highest of any kind and sub-rubro + 1; 1 in an empty rubro) and the audit
// row "<rubro>-<number>   <description>" under the kind's table. Kind "V" has no prices to give.
TEST_P(ConceptosFacturacion, EachKindHasItsTitlesRubroNumberingAndAuditTable) {
    articulo("VS", "VS", 6, "A");  // an article, not a concept: it still takes its number
    articulo("XX", "ZZ", 9, "A");  // another sub-rubro too
    struct Caso {
        const char* tipo;
        const char* titulo;
        const char* texto;
        const char* rubro;
        bool bloqueado;
        int numero;
        const char* descripcion;
        const char* auditoria;
    };
    const Caso casos[] = {
        {"C", "Tabla de Conceptos de Facturación", "Conceptos de Facturación", "VS", false, 7, "FLETE",
         "Conceptos Facturación"},
        {"E", "Conceptos de Ingresos y Egresos de Explotación Propia",
         "Conceptos de Ingresos y Egresos de Explotación Propia", "EX", true, 2, "Cosecha",
         "Conceptos Explotación"},
        {"P", "Tarifas de Servicio de Pesadas", "Tarifas de Servicio de Pesadas", "PT", true, 1,
         "Pesada camión", "Servicios Pesadas"},
        {"V", "Articulos No propios para Estadisticas de Venta",
         "Articulos No propios para Estadisticas de Ventas", "XX", true, 10, "Ajeno", "Articulos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        grilla("", c.tipo, [&](G& g) {
            EXPECT_EQ(g.caption(), c.titulo);
            g.clickControl(g.SCMDSalir);
        });
        const bool precios = std::string(c.tipo) != "V";
        concepto("A", c.tipo, [&](F& f) {
            EXPECT_EQ(f.caption(), std::string("Alta de ") + c.texto);
            EXPECT_EQ(f.FTXTRubro.text(), c.rubro);
            EXPECT_EQ(f.FTXTRubro.readOnly(), c.bloqueado);
            EXPECT_FALSE(f.SCHKActivo.visible());
            EXPECT_EQ(f.SFRMPrecio.visible(), precios);
            EXPECT_EQ(f.SFRMContables.visible(), precios);
            llenar(f, c.descripcion, precios);
            f.clickControl(f.SCMDGrabar);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(s().GLO_RubroElegido, c.rubro);
        EXPECT_EQ(s().GLO_ArticuloElegido, c.numero);
        const std::string info =
            std::string(c.rubro) + "-" + std::to_string(c.numero) + "   " + c.descripcion;
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION = ? AND AUD_TABLA = ? AND "
                         "AUD_OPERACION = 'A'",
                         {Value(info), Value(c.auditoria)}),
                  1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = ? AND ART_SUBRUBRO = ? AND "
                         "ART_ARTICULO = ? AND ART_TIPOINSUMO = ? AND ART_ACTIVO = 1",
                         {Value(c.rubro), Value(c.rubro), Value(c.numero), Value(c.tipo)}),
                  1);
    }
    EXPECT_EQ(consulta("SELECT ART_PRECIOVENTA, ART_PRECIOCOMPRA FROM ARTICULOS WHERE ART_RUBRO = 'XX' AND "
                       "ART_ARTICULO = 10"),
              (Lista{"0|0"}));
}

// The save's checks refuse before anything is written, the form keeps what was typed.
TEST_P(ConceptosFacturacion, ASaveMissingAPriceIsRefusedAndKeepsTheForm) {
    concepto("A", "C", [&](F& f) {
        llenar(f, "Sin precio", false);
        host_.expectMessage("Se debe Ingresar un Valor Válido", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.FTXTDescripcion.text(), "Sin precio");
    });
    EXPECT_EQ(contar("SELECT COUNT(*) FROM ARTICULOS WHERE ART_RUBRO = 'VS'"), 2);
}

// Two stations adding to one rubro at once: each gets its own number, the second save waiting for the
// first (SQLite: its write lock; PostgreSQL: the rubro's numbering lock) and reading the number after it.
TEST_P(ConceptosFacturacion, TwoStationsAddingToOneRubroGetDistinctNumbers) {
    prueba::Estacion luis(base->cs(), "LUIS", "PC-LUIS");
    luis.s->GLO_Subsistema = "Orvanel";
    luis.s->GLO_CodigoUEN = 1;
    luis.s->GLO_Unidad = "C";
    luis.s->GLO_FechaResto = s().GLO_FechaResto;
    F otra(*luis.s);
    otra.load();
    prepararConcepto(otra, *luis.s, "A", "C");
    llenar(otra, "Desde Luis", true);

    std::optional<prueba::EstacionEnHilo> estacion;
    bool primera = true;
    envolver("ALTA_ARTICULOS", [&](db::ProcedureCall& c, const db::ProcedureBody& cuerpo) {
        if (std::exchange(primera, false)) {
            otraEstacionDentro(estacion, [&] { otra.clickControl(otra.SCMDGrabar); });
        }
        cuerpo(c);
    });
    concepto("A", "C", [&](F& f) {
        llenar(f, "Desde Ana", true);
        f.clickControl(f.SCMDGrabar);
        if (estacion) estacion->terminar();
        EXPECT_FALSE(otra.isVisible());
        EXPECT_FALSE(f.isVisible());
    });
    otra.unload();
    EXPECT_TRUE(luis.host.failures().empty());
    const Lista esperado{"3|Flete corto", "4|Acarreo", "5|Desde Ana", "6|Desde Luis"};
    EXPECT_EQ(
        consulta("SELECT ART_ARTICULO, ART_DESCRIPCION FROM ARTICULOS WHERE ART_RUBRO = 'VS' ORDER BY 1"),
        esperado);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'Conceptos Facturación'"), 2);
}

// A concept on a sales-invoice line keeps its unit when modified and cannot be deleted.
TEST_P(ConceptosFacturacion, InvoiceLinesLockTheUnitAndRefuseTheDeletion) {
    prueba::fila(*admin, "FACTURAVENTARENGLON",
                 {{"RVE_RUBRO", Value("VS")}, {"RVE_SUBRUBRO", Value("VS")}, {"RVE_ARTICULO", Value(3)}});
    elegir("VS", 3);
    concepto("M", "C", [&](F& f) {
        EXPECT_EQ(f.caption(), "Modificación de Conceptos de Facturación");
        EXPECT_FALSE(f.SFRMPresentacion.enabled());
        EXPECT_TRUE(f.FTXTRubro.readOnly());
        // A null purchase price shows as 0.
        EXPECT_EQ(db::Value(f.FPDSPrecioCompra.value()).toDouble(), 0.0);
    });
    elegir("VS", 4);
    concepto("M", "C", [&](F& f) { EXPECT_TRUE(f.SFRMPresentacion.enabled()); });
    elegir("VS", 3);
    host_.expectMessage("Concepto con Movimientos asociados", MsgResult::OK, "Atención");
    concepto("B", "C", [&](F& f) { EXPECT_FALSE(f.isVisible()); });
    // A concept without movements is deleted after the question.
    elegir("VS", 4);
    host_.expectMessage("Está seguro que desea eliminar el concepto", MsgResult::Yes, "Atención");
    concepto("B", "C", [&](F& f) {
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(consulta("SELECT ART_ARTICULO FROM ARTICULOS WHERE ART_RUBRO = 'VS' ORDER BY 1"), (Lista{"3"}));
}

// A concept on one order line, and on no invoice, cannot be deleted either; it can still be changed.
TEST_P(ConceptosFacturacion, AnOrderLineRefusesTheDeletion) {
    prueba::fila(*admin, "PEDIDOSRENGLON",
                 {{"RPE_RUBRO", Value("VS")}, {"RPE_SUBRUBRO", Value("VS")}, {"RPE_ARTICULO", Value(4)}});
    elegir("VS", 4);
    concepto("M", "C", [&](F& f) { EXPECT_TRUE(f.SFRMPresentacion.enabled()); });
    host_.expectMessage("Concepto con Movimientos asociados", MsgResult::OK, "Atención");
    concepto("B", "C", [&](F& f) { EXPECT_FALSE(f.isVisible()); });
    EXPECT_EQ(consulta("SELECT ART_ARTICULO FROM ARTICULOS WHERE ART_RUBRO = 'VS' ORDER BY 1"),
              (Lista{"3", "4"}));
}

// The price column: the purchase price (null as 0) for a purchase caller, else the sale price; only a
// lookup's search filters, keeping the descriptions strictly after the typed one.
TEST_P(ConceptosFacturacion, TheLookupSearchesAfterTheTextAndShowsTheCallersPrice) {
    admin->execute("UPDATE ARTICULOS SET ART_PRECIOVENTA = 12.5 WHERE ART_RUBRO = 'VS' AND ART_ARTICULO = 3");
    grilla(
        "S", "C",
        [&](G& g) {
            g.FTXTBuscar.setFocus();
            listar(g);
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"Acarreo", "Flete corto"}));
            EXPECT_EQ(columna(g.grilla, 7), (Lista{"0.00", "0.00"}));
            g.FTXTBuscar.setFocus();
            listar(g, "Acarreo");
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"Flete corto"}));
            g.grilla.userClickCell(1, 1);
            g.clickControl(g.SCMDSeleccionar);
        },
        "C");
    EXPECT_EQ(s().GLO_ArticuloElegido, 3);
    EXPECT_EQ(s().GLO_DescripcionElegida, "Flete corto");
    grilla("", "C", [&](G& g) {
        g.FTXTBuscar.setFocus();
        listar(g, "Acarreo");
        EXPECT_EQ(columna(g.grilla, 4), (Lista{"Acarreo", "Flete corto"}));
        EXPECT_EQ(g.grilla.text(2, 7), "12.50");
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(s().GLO_ArticuloElegido, 0);
    EXPECT_EQ(s().GLO_RubroElegido, "");
}

// The lookup lists the concepts as it opens, the focus in the search field, and each change of the
// typed text lists again.
TEST_P(ConceptosFacturacion, TheLookupListsOnOpeningAndAsTheTextChanges) {
    grilla(
        "S", "C",
        [&](G& g) {
            EXPECT_EQ(g.activeControl(), &g.FTXTBuscar);
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"Acarreo", "Flete corto"}));
            g.FTXTBuscar.setText("Acarreo");
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"Flete corto"}));
            g.FTXTBuscar.setText("");
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"Acarreo", "Flete corto"}));
            g.clickControl(g.SCMDSalir);
        },
        "V");
}

}  // namespace

ORV_ON_BOTH_ENGINES(ConceptosFacturacion);
