// What each catalogue lookup lists by its own inputs, and the code validators that open them.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaDepositos.h"
#include "tests/catalogs/Catalogos.h"

#include <string>
#include <vector>

namespace {

using Lista = std::vector<std::string>;

// Opens catalogue lookups by form name with the properties a caller would pass, and compares their
// caption and one grid column with the rows expected. The common path is listado: it hands abrir a
// script that lists, reads and closes the form, and gives back what was read. Tests that choose a
// row drive the grid in their own script and then check what the choice left in the session or in
// the validator's record. The session lives through a whole test, so the loops set again the
// fields their cases depend on.
class Grillas : public catalogostest::Catalogos {
  protected:
    // Opens the lookup with its inputs and gives its caption and column `col` of the whole list.
    std::pair<std::string, Lista> listado(const std::string& formulario,
                                          std::vector<forms::PropiedadApertura> entradas, int col,
                                          const std::string& texto = "") {
        // Declared outside the script and filled by reference, because the form is at hand only
        // inside the script while the result is needed after abrir returns.
        std::pair<std::string, Lista> visto;
        // EXPECT and not ASSERT: a fatal assertion returns without a value and would not compile
        // in a function that returns one. If the form does not open, an empty pair goes back and
        // the caller's comparisons fail too.
        EXPECT_TRUE(abrir(
            formulario,
            [&](lookups::AyudaBusqueda& g) {
                listar(g, texto);
                // Read before cerrar, while the form still shows its rows.
                visto = {g.caption(), columna(g.grilla, col)};
                cerrar(g);
            },
            std::move(entradas)));
        return visto;
    }
};

TEST_P(Grillas, EachLookupListsWhatItsInputsAsk) {
    struct Caso {
        const char* nombre;
        const char* formulario;
        // An empty list opens the lookup with no property from the caller.
        std::vector<forms::PropiedadApertura> entradas;
        // The grid column holding the name differs between lookups, hence one per case.
        int columna;
        // Text to list from; empty asks for the whole list. With "H" the sellers lose Gómez, which
        // sorts before it, and keep Pérez.
        const char* texto;
        const char* caption;
        Lista filas;
    };
    // In the last case the text "O'" must not act as a starting point: Agroquímicos sorts before O
    // and is still expected, so the three rubros come back whatever is typed.
    const Caso casos[] = {
        {"account managers",
         "MFRMGrillaVendedores",
         {{"Figura", db::Value("R")}, {"LOC_UEN", db::Value(std::int16_t{-1})}},
         3,
         "",
         "Maestro de Responsables de Cuentas",
         {"Ana Responsable", "Zoe Cuentas"}},
        {"the sellers of one UEN",
         "MFRMGrillaVendedores",
         {{"Figura", db::Value("V")}, {"LOC_UEN", db::Value(std::int16_t{2})}},
         3,
         "",
         "Maestro de Vendedores",
         {"Gómez"}},
        {"advisers",
         "MFRMGrillaVendedores",
         {{"Figura", db::Value("A")}},
         3,
         "",
         "Maestro de Asesores",
         {"Asesor López"}},
        {"sellers from a name on", "MFRMGrillaVendedores", {}, 3, "H", "Maestro de Vendedores", {"Pérez"}},
        {"localities from a name on",
         "MFRMGrillaCodigopostal",
         {},
         3,
         "P",
         "Tabla de Códigos Postales",
         {"PERGAMINO", "ROSARIO"}},
        {"a zone grid with the caller's caption",
         "MFRMGrillaZonasAgricolas",
         {{"Caption", db::Value("Tabla de Zona")}},
         2,
         "",
         "Tabla de Zona",
         {"Centro", "Norte", "Sur"}},
        {"articles of every rubro",
         "MFRMGrillaArticulo",
         {},
         5,
         "",
         "Tabla de Artículos",
         {"Glifosato", "Maíz DK 72", "Soja DM 4612"}},
        {"own-farm concepts",
         "MFRMGrillaConceptoFacturacion",
         {{"FacturacionExplotacion", db::Value("E")}},
         4,
         "",
         "Conceptos de Ingresos y Egresos de Explotación Propia",
         {"Siembra"}},
        {"billing concepts from a name on",
         "MFRMGrillaConceptoFacturacion",
         {{"FacturacionExplotacion", db::Value("C")}},
         4,
         "B",
         "Tabla de Conceptos de Facturación",
         {"Flete corto"}},
        {"the deposits of a given UEN",
         "MFRMGrillaDepositos",
         {{"UenDeposito", db::Value(2)}},
         2,
         "",
         "Tabla de Depósitos   Uen: 2",
         {"Depósito Sur"}},
        {"banks from a name on", "MFRMGrillaBanco", {}, 1, "M", "Tabla de Bancos", {"Macro", "Nación"}},
        {"the rubros' search filters nothing, a quote neither",
         "MFRMGrillaRubros",
         {},
         2,
         "O'",
         "Maestro de Rubros",
         {"Agroquímicos", "Semillas", "Varios"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Cleared in each round so that the articles are listed with no rubro left chosen in the
        // shared session.
        s().GLO_RubroElegido.clear();
        // The case is const, so its inputs are copied into the by-value parameter; listado can
        // then move them on without emptying the table.
        auto [caption, filas] = listado(c.formulario, c.entradas, c.columna, c.texto);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(filas, c.filas);
    }
    // Checked once for the whole loop and outside the trace, so a failure here does not say which
    // lookup showed the message.
    EXPECT_TRUE(host_.messages().empty());
}

// A caller holding an official code shared by several postal codes: the grid opens listing only
// those, the cursor on the first; a later opening without it lists every one again.
TEST_P(Grillas, ThePostalCodesOfACallersOfficialCodeAreListedAtOnce) {
    // The script does not call listar: the rows must be there on opening. The code is passed with
    // blanks around it and must still match 2700.
    ASSERT_TRUE(abrir("MFRMGrillaCodigopostal",
                      [](lookups::AyudaBusqueda& g) {
                          EXPECT_EQ(g.activeControl(), &g.grilla);
                          EXPECT_EQ(columna(g.grilla, 3), (Lista{"ACEVEDO", "PERGAMINO"}));
                          // Row first, then column, rows counted from 1: this picks ACEVEDO.
                          g.grilla.userClickCell(1, 1);
                          g.clickControl(g.SCMDSeleccionar);
                      },
                      {{"CodPostal", db::Value(" 2700 ")}}));
    // The choice is kept as the row's own code, 3; the official code 2700 could not tell ACEVEDO
    // from PERGAMINO.
    EXPECT_EQ(s().GLO_CodigoPostalElegido, 3);
    EXPECT_EQ(s().GLO_TelediscadoElegido, "") << "no dialling code";
    EXPECT_EQ(listado("MFRMGrillaCodigopostal", {}, 2).second, (Lista{"2700", "2700", "2000"}));
}

// In selection mode a deposit of another UEN is offered only where the installation uses other
// UENs' deposits, the caller asks to ignore that, or the process UEN keeps no automatic journal
// entries; the caller's UEN wins. Opened for maintenance it lists every deposit.
TEST_P(Grillas, TheDepositsOfferedFollowTheUseOfOtherUensDeposits) {
    struct Caso {
        const char* nombre;
        bool ajenos;
        bool ignorar;
        bool asientosManuales;
        // 0 means that the caller passes no UenDeposito at all.
        int uen;
        Lista filas;
    };
    // Column 1 holds deposit codes in the order listed, which is not numeric. Deposit 2 is the one
    // of UEN 2, so it shows up as soon as one of the three permissions holds, and stands alone
    // when the caller names UEN 2.
    const Caso casos[] = {
        {"own UEN only", false, false, false, 0, {"3", "1"}},
        {"other UENs' deposits in use", true, false, false, 0, {"3", "1", "2"}},
        {"ignored for this opening", false, true, false, 0, {"3", "1", "2"}},
        {"a UEN with manual journal entries", false, false, true, 0, {"3", "1", "2"}},
        {"the caller's UEN", true, false, false, 2, {"2"}},
    };
    // The update in the loop only changes rows that exist, so the branch row has to be there
    // first.
    prueba::fila(*admin, "IESUCURSALES", {{"SUC_CODIGO", db::Value(std::int16_t{1})}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s().GLO_UsaDepositosAjenos = c.ajenos;
        // Written in both directions, 2 or 0, so that the manual-entries case does not carry over
        // to the one after it.
        admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = ?",
                       {db::Value(std::int16_t(c.asientosManuales ? 2 : 0))});
        std::vector<forms::PropiedadApertura> entradas{{"IgnoraUsoDepositosAjenos", db::Value(c.ignorar)}};
        if (c.uen) entradas.emplace_back("UenDeposito", db::Value(c.uen));
        EXPECT_EQ(listado("MFRMGrillaDepositos", entradas, 1).second, c.filas);
    }

    // Same settings as the first case, since the last round left the manual-entries mark at 0.
    // There deposit 2 was hidden; here the empty mode alone must bring it back.
    s().GLO_UsaDepositosAjenos = false;
    s().GLO_Modo = "";
    catalogs::MFRMGrillaDepositos d(s());
    // This form is built directly and not through abrir, so the test sets its first-activation
    // mark itself, before show.
    d.primeractivacion = true;
    d.show();
    listar(d);
    EXPECT_EQ(columna(d.grilla, 1), (Lista{"3", "1", "2"}));
    d.clickControl(d.SCMDSalir);
    EXPECT_EQ(s().GLO_Respuesta.toBool(), true) << "Salir outside selection mode";
    d.unload();
}

// The seller validator opens the lookup on the kind of the UEN typed and reads the chosen seller.
TEST_P(Grillas, AMissingSellerIsChosenInTheLookupOfItsKind) {
    // Registered before the validator runs, because the lookup opens modally inside that call.
    host_.onModal("MFRMGrillaVendedores", [](ui::Form& f) {
        auto& g = static_cast<lookups::AyudaBusqueda&>(f);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"Ana Responsable", "Zoe Cuentas"}));
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    db::RecordSet rs;
    // Code 99 names no seller, which is what leads to the lookup. UEN -1 gives the same two
    // account managers as the first case of the table test.
    ASSERT_TRUE(business::ValidarVendedor(s(), -1, 99, "A", "A", rs));
    // 8 and not the 99 typed: the record handed back is that of the row chosen.
    EXPECT_EQ(rs["VEN_CODIGOVENDEDOR"].toInt32(), 8);
    EXPECT_EQ(rs["VEN_RAZONSOCIAL"].toText(), "Zoe Cuentas");
}

ORV_ON_BOTH_ENGINES(Grillas);

}  // namespace
