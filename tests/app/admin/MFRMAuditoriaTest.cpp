/*
 * These tests drive the audit window through its controls against a small set of AUDITORIA rows
 * and check what the grid lists. The fixture inserts the rows, then shows the window as on a first
 * activation, which fills the default filters. After that a test sets filter fields and moves the
 * focus to the grid, which is what loads the list. Lookups and the entry viewer are opened by form
 * name, so substitutes registered under those names record the call and play the user's choice.
 */
#include "app/admin/MFRMAuditoria.h"
#include "app/admin/Registro.h"
#include "tests/app/admin/AdminFixture.h"
#include "tests/support/Aperturas.h"

#include <cmath>

namespace {

// The floor drops the time of day from the serial, leaving midnight today; the offset then moves
// whole days. So dia(-1, 8) is yesterday at 08:00, and the rows stay inside or outside the default
// range whatever day the tests run.
db::DateTime dia(int desplazamiento, int hora = 0) {
    db::DateTime d = db::DateTime::fromSerial(std::floor(db::DateTime::now().toSerial()) + desplazamiento);
    d.hour = hora;
    return d;
}

class MFRMAuditoriaTest : public admintest::AdminTest {
  protected:
    void SetUp() override {
        AdminTest::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "Casa Central");
        prueba::uen(*admin, 2, "Sucursal Norte");
        // The hours differ so that the order is fixed: the grid lists newest first, starting with
        // the 13:00 row. Tables and operations mix letter cases, one row has no table and a blank
        // operation, and the row from 40 days ago falls outside a range of one month.
        fila(dia(0, 10), 1, "ANA", "UEN", "A", "alta de uen", 0);
        fila(dia(0, 11), 2, "pepe", "MAESTROCUENTAS", "B", "baja de Cuenta", 55);
        fila(dia(-1, 8), 1, "ANA", "uen", "I", "ingreso al sistema", 0);
        fila(dia(0, 9), 1, "ana", db::Value(), "", "información sin operación", 0);
        fila(dia(-40, 9), 1, "ANA", "UEN", "M", "modificación vieja", 0);
        fila(dia(0, 12), 1, "JUAN", "ASIENTOS", "Q", "script corrido", 0);
        fila(dia(0, 13), 1, "JUAN", "ASIENTOS", "m", "modifica asiento", 12);
        f = std::make_unique<admin::MFRMAuditoria>(s());
        // Set before show, because the first activation is what fills the default UEN, dates and
        // table list that the tests start from.
        f->PrimeraActivacion = true;
        f->show();
    }
    void TearDown() override {
        // The window was built on the session, so it goes before the base fixture is torn down.
        // After a skipped SetUp the pointer is null and reset does nothing.
        f.reset();
        AdminTest::TearDown();
    }
    // The branch is fixed at 1 in the SQL, which is where the 1 beside each expected entry number
    // comes from. The table is a db::Value and not a text so that a row can go in without one.
    void fila(db::DateTime fecha, std::int16_t uen, const char* usuario, db::Value tabla, const char* op,
              const char* info, std::int32_t asiento) {
        admin->execute(
            "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
            "AUD_OPERACION, AUD_SUCURSAL, AUD_ASIENTO) VALUES (?, ?, ?, ?, ?, ?, 1, ?)",
            {db::Value(uen), db::Value(usuario), db::Value(info), db::Value(fecha), tabla, db::Value(op),
             db::Value(asiento)});
    }
    // The information column of the grid, after it received the focus.
    std::vector<std::string> grilla() {
        // Focus goes to another control first, so that the grid receives it anew on each call,
        // even if it already had it; otherwise changed filters would not reload the list. Rows
        // count from 1, and an empty grid gives an empty vector.
        f->FTXTUsuario.setFocus();
        f->FSPRAuditoria.setFocus();
        std::vector<std::string> r;
        for (int i = 1; i <= f->FSPRAuditoria.maxRows(); ++i) r.push_back(f->FSPRAuditoria.text(i, 6));
        return r;
    }
    std::unique_ptr<admin::MFRMAuditoria> f;
};

TEST_P(MFRMAuditoriaTest, FiltersAsATableOfCases) {
    struct Caso {
        const char* nombre;
        const char* uen;
        int operacion;
        const char* usuario;
        const char* tabla;  // an item of the table list
        const char* informacion;
        int desde, hasta;  // days from today; desde 1 = the window's default range
        std::vector<std::string> filas;
    } casos[] = {
        {"defaults: own UEN, data handling, last month",
         "1",
         0,
         "",
         "Todas",
         "",
         1,
         0,
         {"modifica asiento", "script corrido", "alta de uen"}},
        {"every UEN, complete",
         "0",
         1,
         "",
         "Todas",
         "",
         1,
         0,
         {"modifica asiento", "script corrido", "baja de Cuenta", "alta de uen", "información sin operación",
          "ingreso al sistema"}},
        {"additions", "0", 2, "", "Todas", "", 1, 0, {"alta de uen"}},
        {"removals", "0", 3, "", "Todas", "", 1, 0, {"baja de Cuenta"}},
        {"information: I or empty",
         "0",
         4,
         "",
         "Todas",
         "",
         1,
         0,
         {"información sin operación", "ingreso al sistema"}},
        {"changes, any letter case", "0", 5, "", "Todas", "", 1, 0, {"modifica asiento"}},
        {"scripts", "0", 6, "", "Todas", "", 1, 0, {"script corrido"}},
        {"other UEN", "2", 1, "", "Todas", "", 1, 0, {"baja de Cuenta"}},
        {"user trimmed, any case",
         "0",
         1,
         "  Ana ",
         "Todas",
         "",
         1,
         0,
         {"alta de uen", "información sin operación", "ingreso al sistema"}},
        {"table without regard to case", "0", 1, "", "UEN", "", 1, 0, {"alta de uen", "ingreso al sistema"}},
        {"piece of the information, any case", "0", 1, "", "Todas", " CUENTA ", 1, 0, {"baja de Cuenta"}},
        {"one day, both ends included", "0", 1, "", "Todas", "", -1, -1, {"ingreso al sistema"}},
        {"older range", "0", 1, "", "Todas", "", -45, -30, {"modificación vieja"}},
        {"nothing matches", "0", 1, "NADIE", "Todas", "", 1, 0, {}},
        {"a quote typed is only text", "0", 1, "' OR '1'='1", "Todas", "", 1, 0, {}},
    };
    // Kept before the loop because later cases overwrite both date fields, and cases with desde 1
    // need the window's own range back.
    std::string desdeInicial = f->FPDTFechaDesde.text(), hastaInicial = f->FPDTFechaHasta.text();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        f->FPLIUen.setText(c.uen);
        f->MDBCOperacion.setListIndex(c.operacion);
        f->FTXTUsuario.setText(c.usuario);
        f->FTXTInformacion.setText(c.informacion);
        f->FPDTFechaDesde.setText(c.desde == 1 ? desdeInicial : dia(c.desde).ddmmyyyy());
        f->FPDTFechaHasta.setText(c.desde == 1 ? hastaInicial : dia(c.hasta).ddmmyyyy());
        int indice = -1;
        for (int i = 0; i < f->MDBCTablas.listCount(); ++i)
            if (admintest::mayusculas(f->MDBCTablas.list(i)) == admintest::mayusculas(c.tabla)) indice = i;
        ASSERT_GE(indice, 0) << c.tabla;
        f->MDBCTablas.setListIndex(indice);
        EXPECT_EQ(grilla(), c.filas);
    }
}

TEST_P(MFRMAuditoriaTest, FirstActivationSetsOwnUenLastMonthAndTheTablesOfTheRange) {
    EXPECT_EQ(f->FPLIUen.text(), "1");
    EXPECT_EQ(f->FTXTNombreUEN.text(), "Casa Central");
    EXPECT_EQ(f->MDBCOperacion.text(), "Manejo de Datos");
    EXPECT_EQ(f->FPDTFechaHasta.text(), db::DateTime::now().ddmmyyyy());
    db::DateTime desde = *db::DateTime::parse(f->FPDTFechaDesde.text());
    db::DateTime hoy = db::DateTime::now();
    // Counting months as year * 12 + month makes the step work across a year end: December 2026 is
    // 24324 and January 2027 is 24325.
    EXPECT_EQ((desde.year * 12 + desde.month) + 1, hoy.year * 12 + hoy.month);
    std::vector<std::string> tablas;
    for (int i = 0; i < f->MDBCTablas.listCount(); ++i) tablas.push_back(f->MDBCTablas.list(i));
    // The four are "Todas", ASIENTOS, MAESTROCUENTAS and the merged UEN; the row without a table
    // adds no item. The last one's spelling is not compared.
    ASSERT_EQ(tablas.size(), 4u);  // "UEN" and "uen" are one table
    EXPECT_EQ(tablas[0], "Todas");
    EXPECT_EQ(tablas[1], "ASIENTOS");
    EXPECT_EQ(tablas[2], "MAESTROCUENTAS");
    EXPECT_EQ(f->MDBCTablas.text(), "Todas");
}

TEST_P(MFRMAuditoriaTest, UenFieldNamesTheUenOrOpensTheChooser) {
    // The UEN lookup as the registry opens it: in selection mode, with its first activation, the
    // choice given back in the session.
    int elegidas = 0;
    // Stands in for the lookup window and answers at once with UEN 2. The counter is never reset,
    // so the cases below expect running totals: 0, 0, then 1.
    prueba::AperturaSustituta grilla("MFRMGrillaUen", [&](forms::Apertura& a) {
        ++elegidas;
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        EXPECT_TRUE(a.propiedadBool("PrimeraActivacion", false));
        a.sesion.GLO_UenElegida = 2;
        a.sesion.GLO_NombreElegido = "Sucursal Norte";
    });
    struct Caso {
        const char* uen;
        const char* numero;
        const char* nombre;
        int elegidas;
    } casos[] = {
        {"0", "0", "Todas las Uen", 0}, {"2", "2", "Sucursal Norte", 0}, {"99", "2", "Sucursal Norte", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.uen);
        // The number is checked when the field loses the focus, so each case enters it, types and
        // leaves. UEN 0 means all of them, 2 exists, and 99 is not among the fixture's UENs, so it
        // opens the chooser.
        f->FPLIUen.setFocus();
        f->FPLIUen.setText(c.uen);
        f->FTXTUsuario.setFocus();
        EXPECT_EQ(f->FPLIUen.text(), c.numero);
        EXPECT_EQ(f->FTXTNombreUEN.text(), c.nombre);
        EXPECT_EQ(elegidas, c.elegidas);
    }
}

// Closed without a choice, the lookup leaves every UEN and no name; a lookup nobody registered says so
// and chooses nothing either.
TEST_P(MFRMAuditoriaTest, UenChooserClosedWithoutAChoiceOrMissingLeavesNone) {
    {
        prueba::AperturaSustituta grilla("MFRMGrillaUen", [](forms::Apertura&) {});
        f->FPLIUen.setFocus();
        f->FPLIUen.setText("99");
        f->FTXTUsuario.setFocus();
        EXPECT_EQ(f->FPLIUen.text(), "0");
        EXPECT_EQ(f->FTXTNombreUEN.text(), "");
    }
    prueba::AperturaSustituta nadie("MFRMGrillaUen", {});  // an empty opener counts as none
    host().expectMessage("La ayuda de búsqueda MFRMGrillaUen todavía no está disponible.", ui::MsgResult::OK);
    f->FPLIUen.setFocus();
    f->FPLIUen.setText("98");
    f->FTXTUsuario.setFocus();
    EXPECT_EQ(f->FPLIUen.text(), "0");
    EXPECT_EQ(f->FTXTNombreUEN.text(), "");
    // No answer left over proves that the expected message was really shown.
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(MFRMAuditoriaTest, InvalidDateKeepsTheFocus) {
    f->FPDTFechaDesde.setFocus();
    f->FPDTFechaDesde.setText("31/02/2026");
    f->FTXTUsuario.setFocus();
    // February has no 31st, so leaving the field is refused and the focus comes back, although the
    // test asked for the user field.
    EXPECT_TRUE(f->FPDTFechaDesde.hasFocus());
}

// A period typed backwards is refused naming it, and lists nothing.
TEST_P(MFRMAuditoriaTest, AnInvertedPeriodIsRefusedAndListsNothing) {
    // Shows that the default filters do list rows, so the empty grid further down comes from the
    // refused period.
    ASSERT_FALSE(grilla().empty());
    f->FPDTFechaDesde.setText(dia(0, 0).ddmmyyyy());
    f->FPDTFechaHasta.setText(dia(-1, 0).ddmmyyyy());
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "Verifique el rango de fechas solicitado\r\nFechas: el hasta es anterior al desde.",
                         ui::MsgResult::OK, "Atención");
    EXPECT_TRUE(grilla().empty());
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_TRUE(f->FPDTFechaDesde.hasFocus());
}

TEST_P(MFRMAuditoriaTest, EntryButtonOpensTheRowsEntryOnlyWhenItHasOne) {
    std::vector<std::pair<int, std::string>> abiertos;
    // Replaces the window's opening action with a recorder of branch and entry number, so no
    // viewer is needed.
    f->AbrirAsiento = [&](std::int16_t suc, const std::string& n) { abiertos.emplace_back(suc, n); };
    f->FPLIUen.setText("0");
    f->MDBCOperacion.setListIndex(1);
    std::vector<std::string> filas = grilla();
    // With every UEN and the complete operation list the grid has six rows. Row 1 carries entry 12
    // and row 3 entry 55; the other four hold 0, and their clicks must add nothing.
    for (int i = 1; i <= static_cast<int>(filas.size()); ++i) {
        f->FSPRAuditoria.setActiveCell(i, 1);
        f->clickControl(f->SCMDAsiento);
    }
    EXPECT_EQ(abiertos, (std::vector<std::pair<int, std::string>>{{1, "12"}, {1, "55"}}));
}

TEST_P(MFRMAuditoriaTest, CopiesTheWholeListWithItsHeaders) {
    // Called for its effect: giving the grid the focus loads the rows that the button then copies.
    grilla();
    f->clickControl(f->SCMDCopiarAlPortapapeles);
    std::string texto = host().clipboardText();
    EXPECT_EQ(texto.find("Fecha"), 0u) << texto;
    EXPECT_NE(texto.find("Número Asiento"), std::string::npos);
    EXPECT_NE(texto.find("script corrido"), std::string::npos);
    EXPECT_NE(texto.find("modifica asiento"), std::string::npos);
    // Copying the whole list must not leave the grid's rows selected.
    EXPECT_FALSE(f->FSPRAuditoria.selection().has_value());
}

ORV_ON_BOTH_ENGINES(MFRMAuditoriaTest);

}  // namespace

// As the main menu opens it: the entry button shows the row's entry in the journal-entry form in view
// mode, by name (whose "Comprobante" opens the entry's document).
TEST_P(MFRMAuditoriaTest, FromTheMenuTheEntryButtonOpensTheJournalEntryViewer) {
    admin::RegistrarFormularios();
    std::vector<std::string> abiertos;
    prueba::AperturaSustituta visor("MFRMNovedadesasientos", [&](forms::Apertura& a) {
        std::string t;
        // The properties are joined in the order they were set, so the comparison below covers
        // names, values and order together.
        for (const auto& [nombre, valor] : a.propiedades) t += nombre + "=" + valor.toText() + " ";
        abiertos.push_back(t);
    });
    // The handler is set before the window opens, since a modal window does not return until it is
    // closed; it plays the user's part and ends with the exit button. This window is separate from
    // the fixture's f, so its controls are reached through the form passed in.
    host().onModal("MFRMAuditoria", [&](ui::Form& form) {
        auto& auditoria = dynamic_cast<admin::MFRMAuditoria&>(form);
        auditoria.FPLIUen.setText("0");
        auditoria.MDBCOperacion.setListIndex(1);
        auditoria.FTXTUsuario.setFocus();
        auditoria.FSPRAuditoria.setFocus();
        for (int i = 1; i <= auditoria.FSPRAuditoria.maxRows(); ++i) {
            auditoria.FSPRAuditoria.setActiveCell(i, 1);
            auditoria.clickControl(auditoria.SCMDAsiento);  // rows without an entry (0) open nothing
        }
        auditoria.clickControl(auditoria.SCMDSalir);
    });
    forms::Apertura a{s(), "MFRMAuditoria"};
    EXPECT_TRUE(forms::AbrirFormulario(a));
    const std::string esperada =
        "Action=4 ScmdAceptar.Enabled=False primeractivacion=True GS_Cla_ASE_SUCURSAL=1 "
        "GS_Cla_ASE_NUMEROASIENTOINT=";
    EXPECT_EQ(abiertos, (std::vector<std::string>{esperada + "12 ", esperada + "55 "}));
}
