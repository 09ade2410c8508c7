// Postal codes: the grid in maintenance and as a lookup (timer search, header sorting, filters,
// Modificar's rules), the edit form with Modi_CodigoPostal, the official-code lookup of every address
// field, and the geography lists.
#include "business/CodigosPostales.h"
#include "catalogs/Geografia.h"
#include "catalogs/MFRMGrillaCodigopostal.h"
#include "catalogs/MFRMGrillaLocalidades.h"
#include "catalogs/MFRMGrillaProvincias.h"
#include "catalogs/MFRMNovedadesCodigoPostal.h"
#include "platform/db/Catalogue.h"
#include "tests/catalogs/Catalogos.h"

#include <string>
#include <vector>

namespace {

using Lista = std::vector<std::string>;
using catalogs::MFRMGrillaCodigopostal;
using catalogs::MFRMNovedadesCodigoPostal;

// Fixture for the postal-code tests. A test hands a script to the simulated host, opens the form
// by name, and the script drives the controls while the form is shown; results are then read from
// the session through s() or from the tables through the admin connection. Together with the rows
// of the base fixture the tests work on four postal codes: 1 PERGAMINO and 3 ACEVEDO, which share
// the official code 2700, 2 ROSARIO with 2000, and 4 O'HIGGINS with 6748. Changing any of them
// shifts the row positions and expected lists below.
class CodigosPostales : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here before the admin connection is used.
        if (IsSkipped()) return;
        using db::Value;
        using i16 = std::int16_t;
        // Gives each province an AFIP number different from its internal one: 1 becomes 901 and 2
        // becomes 902. With distinct numbers, code that joins or saves by the wrong one yields
        // visibly wrong results.
        admin->execute("UPDATE PROVINCIAS SET PCI_CODIGO3789 = PCI_CODIGO + 900");
        for (const auto& [c, n] : {std::pair{1, "Argentina"}, {2, "Uruguay"}})
            prueba::fila(*admin, "PAISESONCCA",
                         {{"PAI_CODIGO", Value(i16(c))}, {"PAI_DESCRIPCION", Value(n)}});
        // Districts and localities carry the AFIP province number, 901 or 902, not the internal 1
        // or 2. The geography test at the end depends on this and shifts them.
        for (const auto& [c, n, p] : {std::tuple{10, "Pergamino", 901}, {20, "Rosario", 902}})
            prueba::fila(*admin, "PARTIDOSONCCA",
                         {{"PTD_CODIGO", Value(i16(c))},
                          {"PTD_DESCRIPCION", Value(n)},
                          {"PTD_PROVINCIA", Value(i16(p))}});
        // Province 901 gets two localities in the same district, 10, so a locality can be changed
        // without changing its district; province 902 gets a single one.
        for (const auto& [c, n, p, d] :
             {std::tuple{100, "PERGAMINO", 901, 10}, {101, "ACEVEDO", 901, 10}, {200, "ROSARIO", 902, 20}})
            prueba::fila(*admin, "LOCALIDADESONCCA",
                         {{"LOC_CODIGO", Value(i16(c))},
                          {"LOC_DESCRIPCION", Value(n)},
                          {"LOC_PROVINCIA", Value(i16(p))},
                          {"LOC_PARTIDO", Value(i16(d))}});
        // The apostrophe in the name exercises quoting in the search, and the prefix 02477 equals
        // Pergamino's, which gives the header sort a tie to break.
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(i16{4})},
                      {"CPT_CODIGOOFICIAL", Value("6748")},
                      {"CPT_DESCRIPCION", Value("O'HIGGINS")},
                      {"CPT_CODIGOTELEDISCADO", Value("02477")},
                      {"CPT_PROVINCIA", Value(i16{1})}});
        // Runs after the insert above so that row 4 gets its country too. With the whole table in
        // country 1, filtering by country 2 gives an empty list.
        admin->execute("UPDATE CODIGOPOSTAL SET CPT_PAIS = 1");
        // Pergamino keeps its AFIP locality; Rosario names one of another province.
        admin->execute(
            "UPDATE CODIGOPOSTAL SET CPT_LOCALIDAD3789 = 100, CPT_PARTIDO3789 = 10 WHERE CPT_CODIGO = 1");
        // Locality 100 belongs to province 901, while Rosario is in province 2, whose AFIP number
        // is 902. The edit form therefore can't find it among the localities it offers.
        admin->execute("UPDATE CODIGOPOSTAL SET CPT_LOCALIDAD3789 = 100 WHERE CPT_CODIGO = 2");
        // The session starts in maintenance at the central installation: an empty GLO_Modo is
        // maintenance, "S" makes the grid a lookup, and a GLO_Unidad other than "C" is used below
        // to have Modificar refused. Tests override these before opening a form.
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_CodigoUEN = 1;
        s().GLO_Modo = "";
    }

    // The grid opened by name in the mode the session holds; the script runs while it is shown.
    void grilla(const std::function<void(MFRMGrillaCodigopostal&)>& script,
                std::vector<forms::PropiedadApertura> entradas = {}) {
        ASSERT_TRUE(abrirEnModo(
            "MFRMGrillaCodigopostal",
            [&](lookups::AyudaBusqueda& g) { script(static_cast<MFRMGrillaCodigopostal&>(g)); },
            std::move(entradas)));
    }
    // The edit form of a postal code as the grid's Modificar opens it.
    void editar(std::int16_t codigo, const std::function<void(MFRMNovedadesCodigoPostal&)>& script) {
        // The script is registered before the form is opened because AbrirFormulario runs it while
        // the form is shown; registering it afterwards would be too late. Capturing by reference
        // is fine for the same reason.
        host_.onModal("MFRMNovedadesCodigoPostal",
                      [&](ui::Form& f) { script(static_cast<MFRMNovedadesCodigoPostal&>(f)); });
        // The edit form takes its input from the session: mode "M" and the chosen internal code.
        // Neither is put back here, so a test that looks at GLO_Modo after this helper finds "M".
        s().GLO_Modo = "M";
        s().GLO_CodigoPostalElegido = codigo;
        forms::Apertura a{s(), "MFRMNovedadesCodigoPostal"};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // A postal code as "description|prefix|province|country|locality|district".
    std::string fila(int codigo) {
        db::RecordSet rs = admin->query(
            "SELECT CPT_DESCRIPCION, CPT_CODIGOTELEDISCADO, CPT_PROVINCIA, CPT_PAIS, CPT_LOCALIDAD3789, "
            "CPT_PARTIDO3789 FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
            {db::Value(static_cast<std::int16_t>(codigo))});
        // Joins the six selected columns in SELECT order; the loop bound has to grow with the
        // column list. Row 1 as set up reads "PERGAMINO|02477|1|1|100|10".
        std::string t;
        for (int i = 0; i < 6; ++i) t += (i ? "|" : "") + rs[i].toText();
        return t;
    }
    // Returns the whole audit table as "operation|information|table|subsystem|user". The query has
    // no ORDER BY, so row order is not guaranteed; the tests here compare at most one row.
    std::vector<std::string> auditoria() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA, AUD_USUARIO FROM AUDITORIA");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText() + "|" +
                          rs[3].toText() + "|" + rs[4].toText());
        return out;
    }
    // Text of the selected item, or an empty string when nothing is selected, which spares the
    // callers from asking the list for index -1.
    static std::string item(const ui::ComboBox& c) { return c.listIndex() < 0 ? "" : c.list(c.listIndex()); }
};

TEST_P(CodigosPostales, TheSearchFollowsTheTextATickAfterItChangesAndAQuoteIsACharacter) {
    grilla([&](MFRMGrillaCodigopostal& g) {
        ASSERT_EQ(g.activeControl(), &g.FTXTBuscar);
        g.FTXTBuscar.setText("O'H");
        // One millisecond short of the one-second tick nothing has been read yet; the next
        // millisecond completes it. This pins the interval from both sides.
        host_.advance(999);
        EXPECT_EQ(g.grilla.maxRows(), 0) << "before the tick";
        host_.advance(1);
        // The text is a starting point in the alphabetical list, not a filter: O'HIGGINS and
        // everything after it appear, and only ACEVEDO, which sorts before "O'H", is left out.
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"O'HIGGINS", "PERGAMINO", "ROSARIO"}));
        // The text unchanged: later ticks read nothing again.
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", db::Value(std::int16_t{5})},
                      {"CPT_DESCRIPCION", db::Value("PARANA")},
                      {"CPT_PROVINCIA", db::Value(std::int16_t{2})},
                      {"CPT_PAIS", db::Value(std::int16_t{1})}});
        // PARANA sorts after "O'H", so a repeated query would now return four rows. Still having
        // three after three more ticks shows that an unchanged text triggers no read.
        host_.advance(3000);
        EXPECT_EQ(g.grilla.maxRows(), 3);
        // A changed text makes the next tick read again, and the row inserted meanwhile appears.
        // O'HIGGINS drops out because it sorts before "P".
        g.FTXTBuscar.setText("P");
        host_.advance(1000);
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"PARANA", "PERGAMINO", "ROSARIO"}));
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_TRUE(host_.messages().empty()) << "a timer search says nothing of an empty list";
}

TEST_P(CodigosPostales, AHeaderSortsItsColumnASecondClickReversesAndAnotherKeepsTheDirection) {
    grilla([&](MFRMGrillaCodigopostal& g) {
        listar(g);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"3", "4", "1", "2"})) << "by locality";
        // Row 0 is the header. The list was ordered by locality, so the first click on another
        // column changes the sort key and keeps the ascending direction; the second click on the
        // same header reverses it.
        g.grilla.userClickCell(0, 1);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"1", "2", "3", "4"}));
        g.grilla.userClickCell(0, 1);
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"4", "3", "2", "1"}));
        // By dialling prefix, still descending: equal prefixes by locality, the empty one last.
        g.grilla.userClickCell(0, 4);
        // The prefixes compare as text, so 0341 comes before 02477 in descending order. Codes 1
        // and 4 share 02477 and the descending direction also applies to the tie: PERGAMINO, then
        // O'HIGGINS. Code 3 has no prefix and ends last.
        EXPECT_EQ(columna(g.grilla, 1), (Lista{"2", "1", "4", "3"}));
        g.clickControl(g.SCMDSalir);
    });
}

TEST_P(CodigosPostales, TheListStartsAtTheOwnProvinceAndTheFiltersReloadIt) {
    // The company's country and province must be in the session before the grid opens, since they
    // preselect the two filters. Province 2 leaves ROSARIO as the only row.
    s().GLO_MiEmpresa.CodigoPais = 1;
    s().GLO_MiEmpresa.CodigoProvincia = 2;
    grilla([&](MFRMGrillaCodigopostal& g) {
        EXPECT_EQ(item(g.MDBCPais), "Argentina");
        EXPECT_EQ(item(g.MDBCProvincia), "Santa Fe");
        listar(g);
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"ROSARIO"}));
        EXPECT_EQ(columna(g.grilla, 5), (Lista{"2-Santa Fe"}));
        g.clickControl(g.SCMDProvincia);
        // Choosing a filter item reloads the list at once, without waiting for the timer, and
        // moves the focus to the grid. With the province filter lifted the four postal codes are
        // back.
        g.MDBCProvincia.setListIndex(0);  // "Todos..."
        EXPECT_EQ(g.activeControl(), &g.grilla);
        EXPECT_EQ(g.grilla.maxRows(), 4);
        host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", ui::MsgResult::OK,
                            "Advertencia");
        // No postal code belongs to country 2, so the reload is empty. Unlike the timer search, a
        // filter change announces that with a message, which has to be expected before the change.
        g.MDBCPais.setListIndex(g.MDBCPais.findItemData(2));
        EXPECT_EQ(g.grilla.maxRows(), 0);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(host_.messages().size(), 1u) << "the empty list said so once";
}

TEST_P(CodigosPostales, TheAfipColumnsShowOnlyWhereTheInstallationKeepsThem) {
    // The parameter row has to exist first, because the loop only updates it and an UPDATE on an
    // empty table would change nothing.
    prueba::fila(*admin, "PARAMETROSGRALES", {{"PAR_REGISTRO", db::Value(std::int16_t{1})}});
    // Of the three settings only "0010" shows the columns; an empty value and "000" leave them
    // hidden. The setting is written before each opening, so each pass starts with a newly opened
    // grid.
    for (const auto& [opcion, visibles] : {std::pair{"", false}, {"0010", true}, {"000", false}}) {
        SCOPED_TRACE(opcion);
        admin->execute("UPDATE PARAMETROSGRALES SET PAR_DN3789_ARCHIVOS_A_GENERAR = ?", {db::Value(opcion)});
        grilla([&](MFRMGrillaCodigopostal& g) {
            EXPECT_EQ(g.grilla.colHidden(6), !visibles);
            EXPECT_EQ(g.grilla.colHidden(7), !visibles);
            // Starting the list at "PERG" puts PERGAMINO in row 1. Its locality 100 and district
            // 10 are read from the cells in all three passes: hiding the columns does not stop
            // them from being filled.
            listar(g, "PERG");
            EXPECT_EQ(g.grilla.text(1, 6), "100");
            EXPECT_EQ(g.grilla.text(1, 7), "10");
            g.clickControl(g.SCMDSalir);
        });
    }
}

TEST_P(CodigosPostales, AsALookupOnlySeleccionarEndsItAndTheProvinceIsTheNumberBeforeTheDash) {
    s().GLO_Modo = "S";
    grilla([&](MFRMGrillaCodigopostal& g) {
        // In lookup mode Salir and Modificar are hidden and Seleccionar takes their place, so the
        // script has no Salir to click and ends by choosing a row.
        EXPECT_FALSE(g.SCMDSalir.isEffectivelyVisible());
        EXPECT_FALSE(g.SCMDModificar.isEffectivelyVisible());
        EXPECT_TRUE(g.SCMDSeleccionar.isEffectivelyVisible());
        listar(g, "R");
        // The same double click that opens the edit form in maintenance chooses the row here. The
        // list starts at "R", so row 1 is ROSARIO.
        g.grilla.userDblClickCell(1, 2);
        EXPECT_FALSE(g.isVisible()) << "a double click chooses";
    });
    // The choice comes back through the session fields. The province cell shows "2-Santa Fe" and
    // its number is what ends up in GLO_ProvinciaElegida; the mode stays "S" for the caller.
    EXPECT_EQ(s().GLO_CodigoPostalElegido, 2);
    EXPECT_EQ(s().GLO_DescripcionElegida, "ROSARIO");
    EXPECT_EQ(s().GLO_ProvinciaElegida, 2);
    EXPECT_EQ(s().GLO_Modo, "S");

    struct Caso {
        const char* texto;
        std::int16_t provincia;
    };
    // The number ends at the first dash, so "1-Entre-Ríos" gives 1 although the name has a dash of
    // its own. An empty name after the dash still gives 7, and a text without a number gives 0.
    for (const Caso& c : {Caso{"12-Santa Fe", 12}, {"1-Entre-Ríos", 1}, {"7-", 7}, {"Santa Fe", 0}})
        EXPECT_EQ(catalogs::ProvinciaDeColumna(c.texto), c.provincia) << c.texto;
}

// An official code typed in an address field: one postal code is taken at once, several open the
// lookup listing only them, none opens it with every postal code.
TEST_P(CodigosPostales, AnOfficialCodeIsTakenDirectlyFilteredOrUnfiltered) {
    s().GLO_Modo = "S";
    // The blanks around the code are ignored, and as 2000 belongs to Rosario alone the session is
    // filled without opening the grid. Official code and dialling prefix are returned along with
    // the internal code.
    EXPECT_TRUE(business::ElegirCodigoPostalOficial(s(), " 2000 "));
    EXPECT_TRUE(host_.modalLog().empty());
    EXPECT_EQ(s().GLO_CodigoPostalElegido, 2);
    EXPECT_EQ(s().GLO_CodigoOficialElegido, "2000");
    EXPECT_EQ(s().GLO_TelediscadoElegido, "0341");
    EXPECT_EQ(s().GLO_ProvinciaElegida, 2);

    struct Caso {
        const char* oficial;
        Lista listadas;
        std::int16_t elegido;  // the second row
    };
    // 2700 is shared by ACEVEDO and PERGAMINO, so the second row is code 1. 9999 matches nothing,
    // so the lookup lists the four postal codes and its second row is O'HIGGINS, code 4.
    for (const Caso& c : {Caso{"2700", {"ACEVEDO", "PERGAMINO"}, 1},
                          Caso{"9999", {"ACEVEDO", "O'HIGGINS", "PERGAMINO", "ROSARIO"}, 4}}) {
        SCOPED_TRACE(c.oficial);
        host_.onModal("MFRMGrillaCodigopostal", [&](ui::Form& f) {
            auto& g = static_cast<MFRMGrillaCodigopostal&>(f);
            listar(g);
            EXPECT_EQ(columna(g.grilla, 3), c.listadas);
            g.grilla.userClickCell(2, 1);
            g.clickControl(g.SCMDSeleccionar);
        });
        EXPECT_TRUE(business::ElegirCodigoPostalOficial(s(), c.oficial));
        EXPECT_EQ(s().GLO_CodigoPostalElegido, c.elegido);
    }
    // One opening for each case of the loop; the direct hit on 2000 added none.
    EXPECT_EQ(host_.modalLog().size(), 2u);
}

// The four digits a user knows find the CPA-style code that holds them after its province letter,
// in either case; a code of other digits, or a number inside another, does not; the old number and
// the new code both stored list both.
TEST_P(CodigosPostales, FourDigitsFindTheCpaCodeThatHoldsThem) {
    using db::Value;
    // Of these three only S2600AAB may answer to 2600: in 12600 the digits are part of a longer
    // number, and S2601 has other digits. A looser match on either would find several codes and
    // open the lookup.
    for (const auto& [codigo, oficial] :
         {std::pair{std::int16_t{5}, "S2600AAB"}, {std::int16_t{6}, "12600"}, {std::int16_t{7}, "S2601"}})
        prueba::fila(*admin, "CODIGOPOSTAL",
                     {{"CPT_CODIGO", Value(codigo)},
                      {"CPT_CODIGOOFICIAL", Value(oficial)},
                      {"CPT_DESCRIPCION", Value(std::string("LUGAR ") + oficial)},
                      {"CPT_PROVINCIA", Value(std::int16_t{2})}});
    s().GLO_Modo = "S";
    for (const char* tipeado : {"2600", " s2600aab "}) {
        SCOPED_TRACE(tipeado);
        EXPECT_TRUE(business::ElegirCodigoPostalOficial(s(), tipeado));
        EXPECT_EQ(s().GLO_CodigoPostalElegido, 5);
        // What the session receives is the code as stored, not as typed: both "2600" and "
        // s2600aab " give "S2600AAB".
        EXPECT_EQ(s().GLO_CodigoOficialElegido, "S2600AAB");
    }
    EXPECT_TRUE(host_.modalLog().empty());
    // From here 2600 has two matches, the plain number and the CPA-style code, so the same text
    // that was resolved directly now has to open the lookup.
    prueba::fila(*admin, "CODIGOPOSTAL",
                 {{"CPT_CODIGO", Value(std::int16_t{8})},
                  {"CPT_CODIGOOFICIAL", Value("2600")},
                  {"CPT_DESCRIPCION", Value("VENADO TUERTO")},
                  {"CPT_PROVINCIA", Value(std::int16_t{2})}});
    host_.onModal("MFRMGrillaCodigopostal", [&](ui::Form& f) {
        auto& g = static_cast<MFRMGrillaCodigopostal&>(f);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"LUGAR S2600AAB", "VENADO TUERTO"}));
        // The rows are in order of locality, LUGAR S2600AAB before VENADO TUERTO, so the second
        // row is the new code 8.
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    EXPECT_TRUE(business::ElegirCodigoPostalOficial(s(), "2600"));
    EXPECT_EQ(s().GLO_CodigoPostalElegido, 8);
    EXPECT_EQ(host_.modalLog().size(), 1u);
}

TEST_P(CodigosPostales, ModificarOnlyAtTheCentralInstallation) {
    s().GLO_Unidad = "S";
    // The refusal is expected before the grid opens because the click happens inside its script.
    // The modal log then proves that the edit form was not opened after the message.
    host_.expectMessage(ui::MsgIcon::Exclamation, "Operación habilitada solo en central", ui::MsgResult::OK,
                        "Advertencia");
    grilla([&](MFRMGrillaCodigopostal& g) {
        listar(g);
        g.clickControl(g.SCMDModificar);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(host_.modalLog(), Lista{"MFRMGrillaCodigopostal"});
}

// A double click modifies in maintenance; a second click of Modificar while the edit form is open
// opens nothing more; after it the grid lists the change.
TEST_P(CodigosPostales, ADoubleClickModifiesAndASecondClickWhileItOpensIsIgnored) {
    grilla([&](MFRMGrillaCodigopostal& g) {
        listar(g);
        // Row 3 in locality order is PERGAMINO, code 1. Its AFIP locality fits its province, so
        // the edit form can save a new name without first asking for a locality, as it would for
        // Rosario.
        g.grilla.userClickCell(3, 1);
        host_.onModal("MFRMNovedadesCodigoPostal", [&](ui::Form& f) {
            auto& e = static_cast<MFRMNovedadesCodigoPostal&>(f);
            EXPECT_EQ(s().GLO_Modo, "M");
            EXPECT_EQ(e.FTXTCiudad.text(), "PERGAMINO");
            EXPECT_EQ(e.MLBLCodigopostal.caption(), "Código Postal -   Interno: 1");
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
            // Both ways into the edit form are tried on the grid while that form is still open. A
            // second opening would show up in the modal log, which must hold the grid and one edit
            // form.
            g.clickControl(g.SCMDModificar);
            g.grilla.userDblClickCell(3, 1);
            e.FTXTCiudad.setText("PERGAMINO NORTE");
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        });
        g.grilla.userDblClickCell(3, 1);
        // The grid has reloaded after the save without any action by the user; the new name still
        // sorts third.
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"ACEVEDO", "O'HIGGINS", "PERGAMINO NORTE", "ROSARIO"}));
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(host_.modalLog(), (Lista{"MFRMGrillaCodigopostal", "MFRMNovedadesCodigoPostal"}));
    // Inside the edit form the mode was "M". The grid puts back the mode it was opened with, so
    // its caller finds the session as it left it.
    EXPECT_EQ(s().GLO_Modo, "");
    EXPECT_TRUE(host_.messages().empty());
}

// The permission of Modificar is asked once per click: a button protected by an authorisation asks
// for it once.
TEST_P(CodigosPostales, APasswordProtectedModificarAsksForTheAuthorisationOnce) {
    // The permission row protects the button with a password level and leaves the visible and
    // enabled levels at 0, so Modificar can still be clicked and only then asks for authorisation.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMGrillaCodigopostal', 'SCMDModificar', 0, 'x', 0, 0, 7)");
    int autorizaciones = 0;
    host_.onModal("MFRMAutorizaTransaccion", [&](ui::Form& f) {
        ++autorizaciones;
        // Closing the authorisation form without granting anything counts as a refusal: the
        // message follows, the focus returns to the grid, and the edit form is missing from the
        // modal log.
        f.hide();
    });
    host_.expectMessage("Requiere Autorización por Contraseña", ui::MsgResult::OK);
    grilla([&](MFRMGrillaCodigopostal& g) {
        listar(g);
        g.clickControl(g.SCMDModificar);
        EXPECT_EQ(g.activeControl(), &g.grilla);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(autorizaciones, 1);
    EXPECT_EQ(host_.modalLog(), (Lista{"MFRMGrillaCodigopostal", "MFRMAutorizaTransaccion"}));
}

TEST_P(CodigosPostales, TheEditFormSavesTheRowAndItsAuditRowInOneCall) {
    // Starts at false so that the true checked at the end can only come from the save.
    s().GLO_Respuesta = db::Value(false);
    editar(1, [&](MFRMNovedadesCodigoPostal& e) {
        EXPECT_EQ(e.FTXTCodigoPostal.text(), "2700");
        EXPECT_EQ(item(e.MDBCProvincia), "Buenos Aires");
        EXPECT_EQ(item(e.MDBCPais), "Argentina");
        // The province is selected by its internal number, but its localities are found by the
        // AFIP one: province 1 leads to 901, which has two. District number and name are filled
        // from the chosen locality.
        EXPECT_EQ(item(e.MDBCLocalidad), "PERGAMINO                      en Buenos Aires");
        EXPECT_EQ(e.MDBCLocalidad.listCount(), 2);
        EXPECT_EQ(e.FTXTLocalidad.text(), "100");
        EXPECT_EQ(e.FPLIPartido.text(), "10");
        EXPECT_EQ(e.FTXTPartido.text(), "Pergamino");
        EXPECT_EQ(e.FPLIProvincia.text(), "901");
        EXPECT_EQ(e.activeControl(), &e.FTXTCiudad);
        // The blanks typed around the city and the prefix must not reach the table; the saved row
        // below has both texts trimmed.
        e.FTXTCiudad.setText("  PERGAMINO  ");
        e.FTXTTelediscado.setText(" 02478 ");
        e.MDBCLocalidad.setListIndex(e.MDBCLocalidad.findItemData(101));
        // A change of country is saved without a question; only a change of province asks for
        // confirmation.
        e.MDBCPais.setListIndex(e.MDBCPais.findItemData(2));
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(fila(1), "PERGAMINO|02478|1|2|101|10");
    // The subsystem in the audit row is the text CUENTA CORRIENTE, although the session's
    // GLO_Subsistema is "Orvanel".
    EXPECT_EQ(auditoria(), Lista{"M|Codigo Postal: 1|CODIGO POSTAL|CUENTA CORRIENTE|ANA"});
    EXPECT_TRUE(s().GLO_Respuesta.toBool());
    EXPECT_EQ(s().GLO_Modo, "M");
}

// An AFIP locality outside the postal code's province opens with the AFIP fields empty and Grabar
// asks for one; a province change asks to go on, and No keeps the form as it is.
TEST_P(CodigosPostales, TheEditFormsChecksKeepItOpen) {
    s().GLO_Respuesta = db::Value(false);
    editar(2, [&](MFRMNovedadesCodigoPostal& e) {
        // Locality 100 is stored for Rosario but is not in the list for province 902, so nothing
        // is selected. The text fields are empty and the numeric district shows 0.
        EXPECT_EQ(e.MDBCLocalidad.listIndex(), -1);
        EXPECT_EQ(e.FTXTLocalidad.text(), "");
        EXPECT_EQ(e.FTXTPartido.text(), "");
        EXPECT_EQ(e.FPLIPartido.text(), "0");
        host_.expectMessage(ui::MsgIcon::Exclamation, "Debe seleccionar una localidad", ui::MsgResult::OK,
                            "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.activeControl(), &e.MDBCLocalidad);

        // The locality is still missing at this point, yet the message is about the description:
        // that check comes first. A single blank counts as empty.
        e.FTXTCiudad.setText(" ");
        host_.expectMessage(ui::MsgIcon::Exclamation, "Debe Informar una Descripción", ui::MsgResult::OK,
                            "Advertencia");
        e.clickControl(e.SCMDGrabar);
        EXPECT_EQ(e.activeControl(), &e.FTXTCiudad);
        e.FTXTCiudad.setText("ROSARIO");

        // Another province lists its localities.
        e.MDBCProvincia.setListIndex(e.MDBCProvincia.findItemData(1));
        EXPECT_EQ(e.MDBCLocalidad.listCount(), 2);
        // Changing the province replaced the list with the localities of 901 in name order, so
        // index 0 is ACEVEDO, code 101 in district 10, as the saved row shows at the end.
        e.MDBCLocalidad.setListIndex(0);
        // The question appears only once the other checks pass. No returns the focus to the
        // province and keeps the typed values, so the second Grabar needs no new input and asks
        // again.
        host_.expectMessage("Ha modificado la provincia", ui::MsgResult::No, "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.activeControl(), &e.MDBCProvincia);
        EXPECT_EQ(e.FTXTCiudad.text(), "ROSARIO");
        host_.expectMessage("Ha modificado la provincia", ui::MsgResult::Yes, "Atención");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(fila(2), "ROSARIO|0341|1|1|101|10");
    EXPECT_TRUE(s().GLO_Respuesta.toBool());
}

TEST_P(CodigosPostales, SalirSaysNothingWasSavedAndARowThatIsGoneClosesTheForm) {
    // Starts at true, so the false afterwards shows that Salir writes the answer itself and does
    // not merely leave it alone.
    s().GLO_Respuesta = db::Value(true);
    editar(1, [&](MFRMNovedadesCodigoPostal& e) { e.clickControl(e.SCMDSalir); });
    EXPECT_FALSE(s().GLO_Respuesta.toBool());

    host_.expectMessage(ui::MsgIcon::Critical, "No se Puede Leer el Registro Seleccionado", ui::MsgResult::OK,
                        "Advertencia");
    // No postal code 77 exists. The form reports it while opening and is already closed when the
    // script runs, so the script only looks at its visibility.
    editar(77, [&](MFRMNovedadesCodigoPostal& e) { EXPECT_FALSE(e.isVisible()); });
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
}

// A procedure that fails: the save box, nothing written, the form open with what was typed and the
// caller's GLO_Respuesta kept.
TEST_P(CodigosPostales, AFailedSaveKeepsTheRowTheFormAndTheCallersAnswer) {
    db::Catalogue catalogo;
    db::Procedure p = *db::Catalogue::global().find("Modi_CodigoPostal");
    // The capture copies the original body before the assignment replaces it, so the wrapper calls
    // the real procedure and not itself.
    p.body = [cuerpo = p.body](db::ProcedureCall& c) {
        cuerpo(c);  // writes, then refuses: the rollback takes the row and its audit row back
        c.setReturn(db::Value("200000077"));
    };
    catalogo.add(std::move(p));
    // The session now finds the procedure in this local catalogue, which is declared first and
    // outlives the form. The global catalogue keeps the working version for the second save.
    s().Catalogo = &catalogo;
    // A text instead of a boolean: if the failed save wrote either true or false, the comparison
    // below would notice.
    s().GLO_Respuesta = db::Value(std::string("del llamador"));
    editar(1, [&](MFRMNovedadesCodigoPostal& e) {
        e.FTXTCiudad.setText("OTRA");
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK,
                            "Error grave..!!!");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTCiudad.text(), "OTRA");
        EXPECT_TRUE(e.SCMDGrabar.isEffectivelyEnabled());
        // Read while the form is still open, right after the failure: the row has its original
        // values and the audit table is empty, so both writes were undone together.
        EXPECT_EQ(fila(1), "PERGAMINO|02477|1|1|100|10");
        EXPECT_TRUE(auditoria().empty());
        EXPECT_EQ(s().GLO_Respuesta.toText(), "del llamador");
        // Saved as typed once the procedure works.
        s().Catalogo = &db::Catalogue::global();
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(auditoria().size(), 1u) << "only the second save's";
    EXPECT_EQ(fila(1), "OTRA|02477|1|1|100|10");
}

// The four lists share the base class GrillaGeografia, whose grid and Salir button let one script
// check them all. Each case names the column to compare and the texts expected in it.
TEST_P(CodigosPostales, TheGeographyListsShowTheirQueryAndCloseWithSalir) {
    struct Caso {
        const char* formulario;
        const char* caption;
        int columna;
        Lista filas;
    };
    const Caso casos[] = {
        {"MFRMGrillaProvincias", "Códigos de Provincias", 5, {"901", "902"}},
        {"MFRMGrillaPaises", "Código de Países Oncca", 2, {"Argentina", "Uruguay"}},
        {"MFRMGrillaPartidos", "Código de Partidos Oncca", 2, {}},
        {"MFRMGrillaLocalidades", "Código de Localidades Oncca", 2, {}},
    };
    // The lists join their province by PCI_CODIGO: districts and localities of provinces 1 and 2.
    admin->execute("UPDATE PARTIDOSONCCA SET PTD_PROVINCIA = PTD_PROVINCIA - 900");
    // SetUp stored the AFIP numbers, so 901 and 902 go back to 1 and 2 here; otherwise the join by
    // PCI_CODIGO would find no province for these rows.
    admin->execute("UPDATE LOCALIDADESONCCA SET LOC_PROVINCIA = LOC_PROVINCIA - 900");
    // The expected rows of districts and localities are kept here, and their entries in the table
    // above are left empty; the script picks the right list by form name.
    const Lista partidos{"Pergamino", "Rosario"}, localidades{"ACEVEDO", "PERGAMINO", "ROSARIO"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formulario);
        host_.onModal(c.formulario, [&](ui::Form& f) {
            auto& l = static_cast<catalogs::GrillaGeografia&>(f);
            EXPECT_EQ(l.caption(), c.caption);
            const Lista& esperadas = std::string(c.formulario) == "MFRMGrillaPartidos"      ? partidos
                                     : std::string(c.formulario) == "MFRMGrillaLocalidades" ? localidades
                                                                                            : c.filas;
            EXPECT_EQ(columna(l.grilla, c.columna), esperadas);
            l.clickControl(l.SCMDSalir);
        });
        forms::Apertura a{s(), c.formulario};
        a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // A second opening looks at the joined columns. Row 1 is ACEVEDO, and province and district
    // each show as number, dash and name, the same shape as the province column of the postal-code
    // grid.
    host_.onModal("MFRMGrillaLocalidades", [&](ui::Form& f) {
        auto& l = static_cast<catalogs::MFRMGrillaLocalidades&>(f);
        EXPECT_EQ(l.grilla.text(1, 3), "1-Buenos Aires");
        EXPECT_EQ(l.grilla.text(1, 4), "10-Pergamino");
        l.clickControl(l.SCMDSalir);
    });
    forms::Apertura a{s(), "MFRMGrillaLocalidades"};
    a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(host_.messages().empty());
}

// TEST_P only defines parameterised tests; they need an instantiation to run, which this macro
// provides for the fixture.
ORV_ON_BOTH_ENGINES(CodigosPostales);

}  // namespace
