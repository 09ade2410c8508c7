// The drivers of the carriers: the driver list with its filters, marks and disabling, the driver
// edit form (expiry dates, CUIT or CUIL, carrier, trailer plate) and what the list hands back to
// its caller, the driver validator among them.
#include "business/ValidadoresCodigo.h"
#include "catalogs/MFRMGrillaConductores.h"
#include "catalogs/MFRMNovedadesConductores.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using catalogs::MFRMGrillaConductores;
using catalogs::MFRMNovedadesConductores;
using db::Value;
using i16 = std::int16_t;
using Lista = std::vector<std::string>;

// Five seeded drivers of carrier 900, four under UEN 1 and one under UEN 0, shared by the tests. A
// test first queues its edit-form script with alEditar, then opens the list with lista; the list's
// buttons open the form, and the queued script runs inside that click. What was stored is read
// back through admin, not through the forms.
class Conductores : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to stop
        // by itself before it uses the database and session.
        if (IsSkipped()) return;
        prueba::uen(*admin, 1, "Central");
        prueba::uen(*admin, 2, "Norte");
        prueba::cuenta(*admin, 1, 900);
        prueba::cuenta(*admin, 1, 901, "", 1);  // blocked
        s().GLO_Subsistema = "Orvanel";
        s().GLO_Unidad = "C";
        s().GLO_CodigoUEN = 1;
        s().GLO_UenProceso = 1;
        s().GLO_Usuario = "ANA";
        // The expiry dates below are read against this day: 1 March is past, 15 March is the
        // boundary and must not count as expired.
        s().GLO_FechaResto = db::DateTime::date(2024, 3, 15);
        // 1: papers never entered; 2: technical inspection expired, under follow-up; 3: licence due
        // today, a minor incident; 4: of UEN 0; 5: disabled.
        conductor(1, 900, 1, "ALVAREZ");
        conductor(1, 900, 2, "BENITEZ",
                  {{"CDR_FECHAVENCIMIENTOVTV", fecha("20240301")}, {"CDR_CONDUCTORSEGUIBLE", Value(i16{1})}});
        conductor(
            1, 900, 3, "CASTRO",
            {{"CDR_FECHAVENCIMIENTOREGISTRO", fecha("20240315")}, {"CDR_INCIDENTELEVE", Value(i16{1})}});
        // Same carrier and number as ALVAREZ, so only the UEN tells the two apart. A query on
        // CDR_CODIGO = 1 alone would match both.
        conductor(0, 900, 1, "DIAZ");
        // Number 4 stays unused on purpose of the numbering test: a new driver must get 6, which
        // also shows that a disabled driver still holds its number.
        conductor(1, 900, 5, "ESPINOSA", {{"CDR_DESHABILITADO", Value(i16{1})}});
    }

    // The text must be a valid date, as the parse result is dereferenced without a check.
    static Value fecha(const char* t) { return Value(*db::DateTime::parse(t)); }
    // The extra columns are appended to the four basic ones, and a paper that is not passed stays
    // out of the row, which is how ALVAREZ comes to have no dates.
    void conductor(int uen, int carrier, int codigo, const char* nombre, prueba::Columnas extra = {}) {
        prueba::Columnas c{{"CDR_CODIGOUEN", Value(i16(uen))},
                           {"CDR_CODIGOMAE", Value(carrier)},
                           {"CDR_CODIGO", Value(codigo)},
                           {"CDR_NOMBRE", Value(nombre)}};
        c.insert(c.end(), extra.begin(), extra.end());
        prueba::fila(*admin, "CONDUCTORES", c);
    }
    // The list opened as its callers open it, on a UEN and carrier; what it handed back in `salida`.
    void lista(const std::function<void(MFRMGrillaConductores&)>& script, int uen = 1, int carrier = 900,
               forms::Apertura* salida = nullptr) {
        // A failed ASSERT returns from this helper only, so the calling test goes on with its
        // later checks. The downcast in the script holds because the form opened under this name
        // is the driver list.
        ASSERT_TRUE(abrir(
            "MFRMGrillaConductores",
            [&](lookups::AyudaBusqueda& g) { script(static_cast<MFRMGrillaConductores&>(g)); },
            {{"LOC_CDRCodigoUEN", Value(i16(uen))}, {"LOC_CDRCodigoMAE", Value(carrier)}}, salida));
    }
    // This only registers the script, so call it before the click that opens the form. The script
    // is captured by value because it runs after this function has returned.
    void alEditar(const std::function<void(MFRMNovedadesConductores&)>& script) {
        host_.onModal("MFRMNovedadesConductores",
                      [script](ui::Form& f) { script(static_cast<MFRMNovedadesConductores&>(f)); });
    }
    // Gives the row as six fields joined by bars, with a null shown as empty: an untouched ALVAREZ
    // reads "ALVAREZ|||||0", the name, four empty fields and the state 0. A missing row gives
    // "none", so a deletion can be told from an empty row.
    std::string conductorGuardado(int uen, int carrier, int codigo) {
        db::RecordSet rs = admin->query(
            "SELECT CDR_NOMBRE, CDR_REGISTRO, CDR_PATENTECHASIS, CDR_PATENTEACOPLADO, CDR_CODIGOPOSTAL, "
            "CDR_DESHABILITADO FROM CONDUCTORES WHERE CDR_CODIGOUEN = ? AND CDR_CODIGOMAE = ? AND CDR_CODIGO "
            "= ?",
            {Value(i16(uen)), Value(carrier), Value(codigo)});
        if (rs.eof()) return "none";
        std::string t;
        for (int i = 0; i < 6; ++i) t += (i ? "|" : "") + (rs[i].isNull() ? std::string() : rs[i].toText());
        return t;
    }
};

// ---- the list

TEST_P(Conductores, TheMarksFollowOptions17And18AndTheRedRowsOption59) {
    // Each list holds one entry per visible row, in the order ALVAREZ, BENITEZ, CASTRO.
    struct Caso {
        const char *op17, *op18, *op59;
        Lista vencido, incidentes;
        std::vector<bool> rojas;
        bool aviso;
    };
    // Option 17 at 1 shows the expiry mark and option 18 at 1 removes the incident mark. With
    // option 59 at 0 a row with either mark is red; at 1 only the expired one is, so CASTRO keeps
    // its mark but loses the colour; at 2 no row is red and the notice is hidden too.
    const Caso casos[] = {
        {"1", "0", "0", {"", "*", ""}, {"", "", "*"}, {false, true, true}, true},
        {"0", "0", "0", {"", "", ""}, {"", "", "*"}, {false, false, true}, true},
        {"1", "1", "0", {"", "*", ""}, {"", "", ""}, {false, true, false}, true},
        {"1", "0", "1", {"", "*", ""}, {"", "", "*"}, {false, true, false}, true},
        {"1", "0", "2", {"", "*", ""}, {"", "", "*"}, {false, false, false}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.op17) + c.op18 + c.op59);
        // The options of the previous pass must go first, or the rows added below would stand
        // beside them.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        prueba::opcion(*admin, 1, 17, c.op17);
        prueba::opcion(*admin, 1, 18, c.op18);
        prueba::opcion(*admin, 1, 59, c.op59);
        lista([&](MFRMGrillaConductores& g) {
            // DIAZ is left out by the UEN filter and ESPINOSA by the state filter the list opens
            // with.
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"ALVAREZ", "BENITEZ", "CASTRO"}));
            EXPECT_EQ(columna(g.grilla, 10), c.vencido);
            EXPECT_EQ(columna(g.grilla, 12), c.incidentes);
            // Grid rows count from 1 and the expected vector from 0, hence fila - 1.
            for (int fila = 1; fila <= 3; ++fila)
                EXPECT_EQ(g.grilla.foreColor(fila, 4) == 255, c.rojas[fila - 1]) << fila;
            EXPECT_EQ(g.MLBLAviso2.visible(), c.aviso);
            g.clickControl(g.SCMDSalir);
        });
    }
}

// Three openings: UEN 0, which is a filter value like the others and not "all"; no carrier; and
// the usual preset with the name and state filters changed by hand.
TEST_P(Conductores, TheFiltersListTheirUenCarrierNameAndState) {
    lista(
        [&](MFRMGrillaConductores& g) {
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"DIAZ"})) << "a UEN filter of 0 lists UEN 0";
            g.clickControl(g.SCMDSalir);
        },
        0, 900);
    lista(
        [&](MFRMGrillaConductores& g) {
            EXPECT_EQ(g.activeControl(), &g.FPLIUENCodigo)
                << "no carrier preset: the user starts in the filters";
            g.clickControl(g.SCMDSalir);
        },
        1, 0);
    lista([&](MFRMGrillaConductores& g) {
        // The list opens hiding disabled drivers. Below, index 0 shows both states and index 1 the
        // disabled ones alone.
        EXPECT_EQ(g.MCBXHabilitado.text(), "NO Deshabilitadas");
        g.FTXTBuscar.setFocus();
        g.FTXTBuscar.setText("C");
        g.MCBXHabilitado.setListIndex(0);
        g.grilla.setFocus();
        // The text is a starting point and not a prefix: "C" drops ALVAREZ and BENITEZ but keeps
        // ESPINOSA, which sorts after it.
        EXPECT_EQ(columna(g.grilla, 4), (Lista{"CASTRO", "ESPINOSA"})) << "by name from the text on";
        g.FTXTBuscar.setText("");
        g.MCBXHabilitado.setListIndex(1);
        // The grid still has the focus from the earlier step, so the focus leaves it first;
        // entering it again is then a real change.
        g.FTXTBuscar.setFocus();
        g.grilla.setFocus();
        EXPECT_EQ(columna(g.grilla, 4), (Lista{"ESPINOSA"}));
        EXPECT_EQ(g.SCMDInhabilitar.caption(), "REhabilitar");
        g.clickControl(g.SCMDSalir);
    });
}

TEST_P(Conductores, DisablingIsForTheCentralInstallationAndTheDriverLeavesTheListAtOnce) {
    s().GLO_Unidad = "S";
    lista([&](MFRMGrillaConductores& g) {
        // The expected message is queued before the click, since the click itself shows it and
        // needs the answer.
        host_.expectMessage(ui::MsgIcon::Exclamation, "Operación habilitada solo en central",
                            ui::MsgResult::OK, "Advertencia");
        g.clickControl(g.SCMDInhabilitar);
        EXPECT_EQ(g.grilla.maxRows(), 3);
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(conductorGuardado(1, 900, 1), "ALVAREZ|||||0");
    s().GLO_Unidad = "C";
    lista([&](MFRMGrillaConductores& g) {
        EXPECT_EQ(g.SCMDInhabilitar.caption(), "DEShabilitar");
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDInhabilitar);
        // BENITEZ goes without reopening the list, because the opening filter no longer admits it.
        EXPECT_EQ(columna(g.grilla, 4), (Lista{"ALVAREZ", "CASTRO"}));
        g.clickControl(g.SCMDSalir);
    });
    // The number alone is enough here, as driver 2 exists under one UEN only.
    EXPECT_EQ(admin->scalar("SELECT CDR_DESHABILITADO FROM CONDUCTORES WHERE CDR_CODIGO = 2").toInt32(), 1);
}

// The simulated-UEN refusal of disabling tests the driver's own UEN, as the editing buttons do.
TEST_P(Conductores, WhileSimulatingAnotherUenADriverWithoutAnAccountsNumeratorIsNeitherEditedNorDisabled) {
    // The simulation is the process UEN differing from the session's own UEN; SetUp leaves both at
    // 1.
    s().GLO_UenProceso = 2;
    s().GLO_CodigoUEN = 1;
    lista([&](MFRMGrillaConductores& g) {
        // Pointers, so that the clicks reach the form's own buttons. Each click shows its own
        // message, so one is queued per pass.
        for (ui::Button* b : {&g.SCMDModificar, &g.SCMDInhabilitar}) {
            host_.expectMessage(ui::MsgIcon::Critical,
                                "Mientras simula otra Uen no se puede realizar la operación solicitada",
                                ui::MsgResult::OK, "Atención");
            g.clickControl(*b);
        }
        g.clickControl(g.SCMDSalir);
    });
    // The single entry is the driver list itself; an edit form would have added a second.
    EXPECT_TRUE(host_.modalLog().size() == 1u) << "no edit form opened";
    EXPECT_EQ(conductorGuardado(1, 900, 1), "ALVAREZ|||||0");
}

// ---- the edit form

TEST_P(Conductores, ANullExpiryIsPaintedExpiredInTheFormButADateOnTheSessionDateIsNot) {
    // CASTRO is the driver opened. Its cargo insurance date is null and shows as 01/01/1900,
    // earlier than any session date, so it is painted; its licence falls on 15/03/2024, the
    // session date, and is not.
    alEditar([&](MFRMNovedadesConductores& f) {
        EXPECT_EQ(f.caption(), "Modificación de Conductores");
        EXPECT_TRUE(f.FPLICodigouen.readOnly() && f.FPLICodigoMAE.readOnly() && f.FPLICodigo.readOnly());
        EXPECT_EQ(f.FTXTMAERazonSocial.text(), "Cuenta 900");
        EXPECT_EQ(f.FPDTVencimientoSeguroCarga.text(), "01/01/1900");
        EXPECT_TRUE(MFRMNovedadesConductores::PintadaVencida(f.FPDTVencimientoSeguroCarga));
        EXPECT_EQ(f.FPDTFechaVencimientoRegistro.text(), "15/03/2024");
        EXPECT_FALSE(MFRMNovedadesConductores::PintadaVencida(f.FPDTFechaVencimientoRegistro));
        EXPECT_TRUE(f.MCHKIncidenteLeve.value());
        // A validated date typed earlier than the session's date turns red on leaving it; an invalid
        // one is refused.
        f.FPDTFechaVencimientoRegistro.setFocus();
        f.FPDTFechaVencimientoRegistro.setText("14/03/2024");
        f.FPDTFechaVencimientoPsicofisico.setFocus();
        EXPECT_TRUE(MFRMNovedadesConductores::PintadaVencida(f.FPDTFechaVencimientoRegistro));
        f.clickControl(f.SCMDSalir);
    });
    lista([&](MFRMGrillaConductores& g) {
        EXPECT_EQ(columna(g.grilla, 10), (Lista{"", "*", ""})) << "null dates are not marked in the list";
        g.grilla.userClickCell(3, 1);
        g.clickControl(g.SCMDModificar);
        g.clickControl(g.SCMDSalir);
    });
}

// An add through the list: the CUIT check digit, the blocked carrier and the trailer-plate question
// refuse in turn; the save numbers the driver within its carrier; the caller gets the UEN and the
// carrier with code 0 after Salir.
TEST_P(Conductores, ANewDriverIsCheckedNumberedWithinItsCarrierAndReachesTheCaller) {
    alEditar([&](MFRMNovedadesConductores& f) {
        EXPECT_EQ(f.caption(), "Alta de Conductores");
        EXPECT_EQ(f.FtxtUenNombre.text(), "Central");
        EXPECT_EQ(f.FMSKTarjetaRuta.text(), "0000-0000-0000-0000");
        f.FTXTNombre.setText("GIMENEZ");
        f.FPLICodigoMAE.setFocus();
        f.FPLICodigoMAE.setText("901");
        // Queued before the focus moves, because leaving the carrier field is what checks the
        // account.
        host_.expectMessage("La cuenta esta bloqueada", ui::MsgResult::OK);
        f.FTXTNombre.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FPLICodigoMAE) << "a blocked carrier is refused";
        f.FPLICodigoMAE.setText("900");
        f.FTXTNombre.setFocus();
        EXPECT_EQ(f.FTXTMAERazonSocial.text(), "Cuenta 900");
        f.FTXTCPOficial.setFocus();
        f.FTXTCPOficial.setText("2000");
        // Leaving the postal code looks up the city. The row saved at the end holds 2 as its
        // postal code, not the 2000 typed here.
        f.FMSKDnicuit.setFocus();
        EXPECT_EQ(f.FTXTCiudad.text(), "ROSARIO");
        // The CUIT check digit weighs the first ten digits by 5, 4, 3, 2, 7, 6, 5, 4, 3, 2. For
        // 2012345678 the sum is 148, the remainder by 11 is 5, and 11 - 5 gives 6. An ending of 0
        // is therefore refused and 20123456786 passes.
        f.FMSKDnicuit.setUnFmtText("20123456780");
        host_.expectMessage(ui::MsgIcon::Exclamation, "La CUIT/CUIL no es válida", ui::MsgResult::OK,
                            "Atención");
        f.FTXTPatenteChasis.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FMSKDnicuit) << "a bad check digit is refused";
        f.FMSKDnicuit.setUnFmtText("20123456786");
        f.FTXTPatenteChasis.setFocus();
        f.FTXTPatenteChasis.setText("AB123CD");
        host_.expectMessage("No se ha ingresado la Patente de Acoplado", ui::MsgResult::No);
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.activeControl(), &f.FTXTPatenteAcoplado) << "No returns to the trailer plate";
        // The question is asked again on every attempt to save without the plate; Yes accepts the
        // empty plate, which is stored as such.
        host_.expectMessage("No se ha ingresado la Patente de Acoplado", ui::MsgResult::Yes);
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // Declared outside the call because lista fills it and the checks below read it once the list
    // has closed.
    forms::Apertura salida{s(), "MFRMGrillaConductores"};
    lista(
        [&](MFRMGrillaConductores& g) {
            g.clickControl(g.SCMDAgregar);
            EXPECT_EQ(columna(g.grilla, 4), (Lista{"ALVAREZ", "BENITEZ", "CASTRO", "GIMENEZ"}));
            g.clickControl(g.SCMDSalir);
        },
        1, 900, &salida);
    // The number follows the highest of UEN 1 and carrier 900, which is the hidden ESPINOSA's 5,
    // and the gap at 4 is not filled.
    EXPECT_EQ(conductorGuardado(1, 900, 6), "GIMENEZ|20123456786|AB123CD||2|0") << "next after 5";
    EXPECT_EQ(salida.resultado["LOC_CDRCodigoUEN"].toInt32(), 1);
    EXPECT_EQ(salida.resultado["LOC_CDRCodigoMAE"].toInt32(), 900);
    EXPECT_EQ(salida.resultado["LOC_CDRCodigo"].toInt32(), 0);
    EXPECT_EQ(admin->scalar("SELECT AUD_INFORMACION FROM AUDITORIA WHERE AUD_TABLA = 'CONDUCTORES'").toText(),
              "Conductor: 1-900/0");
}

// Borrar asks first (No keeps the driver and the form); Consultar shows the driver without Grabar
// and saves nothing.
TEST_P(Conductores, ADeletionAsksFirstAndAViewSavesNothing) {
    // Counts the views, since the checks in the script would pass unnoticed if the form never
    // opened.
    int vistas = 0;
    alEditar([&](MFRMNovedadesConductores& f) {
        // One script serves both openings, so the form's mode decides which checks run, and the
        // return keeps a view out of the deletion steps.
        if (f.ModoFormulario == "C") {
            ++vistas;
            EXPECT_EQ(f.caption(), "Consulta de Conductores");
            EXPECT_FALSE(f.SCMDGrabar.visible());
            f.clickControl(f.SCMDSalir);
            EXPECT_FALSE(f.CmdGrabar);
            return;
        }
        EXPECT_EQ(f.caption(), "Baja de Conductores");
        host_.expectMessage("Está seguro que desea eliminar el conductor..?", ui::MsgResult::No);
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        host_.expectMessage("Está seguro que desea eliminar el conductor..?", ui::MsgResult::Yes);
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    lista([&](MFRMGrillaConductores& g) {
        // No row is clicked before Consultar, so it acts on the row selected on opening; row 2,
        // BENITEZ, is then picked for the deletion.
        g.clickControl(g.SCMDConsultar);
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDBorrar);
        EXPECT_EQ(columna(g.grilla, 4), (Lista{"ALVAREZ", "CASTRO"}));
        g.clickControl(g.SCMDSalir);
    });
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(conductorGuardado(1, 900, 2), "none");
    EXPECT_EQ(conductorGuardado(1, 900, 1), "ALVAREZ|||||0");
}

// The driver validator reads the driver chosen in the list from the list's properties.
TEST_P(Conductores, TheValidatorTakesTheDriverChosenInTheList) {
    // Driver 99 does not exist under carrier 900, so the validator opens the list, already set to
    // that carrier, and this script answers it with row 3, CASTRO.
    host_.onModal("MFRMGrillaConductores", [&](ui::Form& base) {
        auto& g = static_cast<MFRMGrillaConductores&>(base);
        EXPECT_EQ(g.FPLIMAECodigo.text(), "900");
        g.grilla.userClickCell(3, 1);
        g.clickControl(g.SCMDSeleccionar);
    });
    // CASTRO carries a minor incident, and 1 is the value of option 18 under which the list does
    // not mark it.
    prueba::opcion(*admin, 1, 18, "1");
    admin->execute("UPDATE CONDUCTORES SET CDR_TARJETARUTA = '1234' WHERE CDR_CODIGO = 3");
    db::RecordSet rs;
    // An ASSERT, because the next line reads a record that is there only if the validation
    // succeeded. The record is the chosen driver's, not that of the number asked for.
    ASSERT_TRUE(business::ValidarConductor(s(), 1, 900, 99, "A", "A", rs));
    EXPECT_EQ(rs["CDR_NOMBRE"].toText(), "CASTRO");
}

// TEST_P only defines the cases; they run once the suite is instantiated here.
ORV_ON_BOTH_ENGINES(Conductores);

}  // namespace
