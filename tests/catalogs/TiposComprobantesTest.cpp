// The voucher books: the list with its point-of-sale filter and clipboard copy, and the correction
// of one book (next-number rules, the rights on the reserved data, the AFIP code, and a form left
// open while vouchers are issued).
#include "catalogs/MFRMGrillaTipoComprobantes.h"
#include "catalogs/MFRMNovedadesTipoComprobantes.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Filas.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using catalogs::MFRMGrillaTipoComprobantes;
using catalogs::MFRMNovedadesTipoComprobantes;
using db::Value;
using i16 = std::int16_t;
using Lista = std::vector<std::string>;

// Fixture for the voucher books. Four seeded books differ in pre-printed forms, final number and
// AFIP code. Tests open one through editar, act on the form, and compare the stored row through
// libro, so what the screen shows and what the table holds are checked apart.
class TiposComprobantes : public catalogostest::Catalogos {
  protected:
    void SetUp() override {
        Catalogos::SetUp();
        if (IsSkipped()) return;
        // The numeric columns are held as Value and not as int so that a book can have a null
        // there, which is different from 0 in the checks below.
        struct Libro {
            const char* tipo;
            int sucursal;
            const char* descripcion;
            Value impreso, inicio, prenumerado, final_, afip;
        };
        // FA exists at points of sale 1 and 3, so a statement that forgot one half of the key
        // would touch both. LF has no printed number and an AFIP code outside the list. RC has
        // neither pre-printed forms nor a final number or AFIP code.
        const Libro libros[] = {
            {"FA", 1, "Facturas A", Value(95), Value(100), Value(i16{1}), Value(500), Value(i16{1})},
            {"LF", 2, "Liquidaciones", Value::null(), Value(50), Value(i16{1}), Value(1000), Value(i16{999})},
            {"RC", 3, "Recibos", Value(9), Value(10), Value(i16{0}), Value::null(), Value::null()},
            {"FA", 3, "Facturas A Norte", Value(1), Value(2), Value(i16{0}), Value::null(), Value(i16{1})}};
        for (const Libro& l : libros)
            prueba::fila(*admin, "IETCOMPROBSUC",
                         {{"TCO_TIPO", Value(l.tipo)},
                          {"TCO_SUCURSAL", Value(i16(l.sucursal))},
                          {"TCO_LETRA", Value("A")},
                          {"TCO_DESCRIPCION", Value(l.descripcion)},
                          {"TCO_NUMEROIMPRESO", l.impreso},
                          {"TCO_NUMEROINICIO", l.inicio},
                          {"TCO_PRENUMERADO", l.prenumerado},
                          {"TCO_NUMEROFINAL", l.final_},
                          {"TCO_DOCCONTABLE", l.afip},
                          {"TCO_TIPOTALONARIO", Value(i16{0})}});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Modo = "";
    }

    // The edit form of a book as the list's Modificar opens it; the script runs while it is shown.
    void editar(const std::string& tipo, i16 sucursal,
                const std::function<void(MFRMNovedadesTipoComprobantes&)>& script) {
        // The handler is set before the form is opened, because AbrirFormulario shows it and the
        // script runs within that call. The type and the point of sale in the session are the key
        // by which the form finds its book.
        host_.onModal("MFRMNovedadesTipoComprobantes",
                      [&](ui::Form& f) { script(static_cast<MFRMNovedadesTipoComprobantes&>(f)); });
        s().GLO_Modo = "M";
        s().GLO_TipoComprobante = tipo;
        s().GLO_SucursalComprobante = sucursal;
        forms::Apertura a{s(), "MFRMNovedadesTipoComprobantes"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // A book as "printed|next|final|kind|pre-numbered|AFIP|account-and-order code".
    std::string libro(const std::string& tipo, int sucursal) {
        // The columns are read in the order of the text, and a null becomes an empty piece. FA 1
        // starts as "95|100|500|0|1|1|", ending in a bar because it has no account code. The book
        // must exist, since the row is read without an end check.
        db::RecordSet rs = admin->query(
            "SELECT TCO_NUMEROIMPRESO, TCO_NUMEROINICIO, TCO_NUMEROFINAL, TCO_TIPOTALONARIO, "
            "TCO_PRENUMERADO, "
            "TCO_DOCCONTABLE, TCO_CUENTAFISICA FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
            {Value(tipo), Value(i16(sucursal))});
        std::string t;
        for (int i = 0; i < 7; ++i) t += (i ? "|" : "") + (rs[i].isNull() ? std::string() : rs[i].toText());
        return t;
    }
    // A combo without a selection has a negative index, which must not be used to ask for an item,
    // so it gives empty text.
    static std::string item(const ui::ComboBox& c) { return c.listIndex() < 0 ? "" : c.list(c.listIndex()); }
};

// Who may set which next number on the book FA 1 (stored 100, pre-printed up to 500).
TEST_P(TiposComprobantes, TheNextNumberRulesFollowTheUsersRights) {
    // One row per user and number. The option is inserted only when its text is not empty, and an
    // empty message means that the save must succeed.
    struct Caso {
        const char* nombre;
        const char* usuario;
        bool supervisor;
        const char* opcion14;
        const char* numero;
        const char* mensaje;  // "" saved
    };
    // The limits are 100 and 500, both allowed: 500 is saved and 501 refused. Going down to 90
    // takes the user SUPERVISOR, in any letter case, or a supervisor with option 14 at "1". The
    // option alone is not enough, as the first row shows, and 0 is refused even to SUPERVISOR.
    const Caso casos[] = {
        {"a user cannot go below the stored number", "ANA", false, "1", "90",
         "El número no puede ser menor al último generado"},
        {"the user SUPERVISOR can", "supervisor", false, "", "90", ""},
        {"a supervisor can with option 14", "ANA", true, "1", "90", ""},
        {"a supervisor cannot without it", "ANA", true, "0", "90",
         "El número no puede ser menor al último generado"},
        {"0 is refused to anyone", "SUPERVISOR", false, "", "0", "El número no puede ser cero"},
        {"past the pre-printed forms", "ANA", false, "", "501",
         "El número no puede ser mayor que el último de la resma"},
        {"forwards within them", "ANA", false, "", "500", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Earlier cases save 90 or 500, so the stored number goes back to 100 before each one. The
        // options are cleared too, or a value left by one case would decide the next.
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 100 WHERE TCO_TIPO = 'FA' AND TCO_SUCURSAL = 1");
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (*c.opcion14) prueba::opcion(*admin, 1, 14, c.opcion14);
        s().GLO_Usuario = c.usuario;
        s().GLO_EsSupervisor = c.supervisor;
        // Starts from false so that the check at the end shows what this case's form set and not
        // what an earlier save left.
        s().GLO_Respuesta = Value(false);
        const bool guarda = *c.mensaje == 0;
        editar("FA", 1, [&](MFRMNovedadesTipoComprobantes& f) {
            f.FPLINumeroInicio.setText(c.numero);
            // The refusal message must be expected before the click that raises it. A case that
            // saves expects none.
            if (!guarda)
                host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Atención");
            f.clickControl(f.SCMDGrabar);
            // A successful save closes the form, so the steps below, which leave a refused one,
            // would have no form to act on.
            if (guarda) return;
            EXPECT_TRUE(f.isVisible()) << "a refusal keeps the form open";
            EXPECT_EQ(f.activeControl(), &f.FPLINumeroInicio);
            host_.answer(ui::MsgResult::Yes);
            f.clickControl(f.SCMDSalir);
        });
        // For a saved 90 this reads "95|90|500|0|1|1|", and for a refused 501 it stays
        // "95|100|500|0|1|1|". The remaining pieces show that the save altered no other of these
        // columns.
        EXPECT_EQ(libro("FA", 1), "95|" + std::string(guarda ? c.numero : "100") + "|500|0|1|1|");
        EXPECT_EQ(s().GLO_Respuesta.toBool(), guarda);
    }
}

TEST_P(TiposComprobantes, LeavingTheNextNumberBelowTheStoredOneIsRefusedAtOnce) {
    editar("FA", 1, [&](MFRMNovedadesTipoComprobantes& f) {
        f.FPLINumeroInicio.setFocus();
        f.FPLINumeroInicio.setText("99");
        host_.expectMessage("El número no puede ser menor al último generado", ui::MsgResult::OK);
        // Moving to another box is what triggers the check, with no click on the save button. 99
        // is below the stored 100, so the focus goes back to the number, and 120 is then accepted.
        f.FPDTVencimiento.setFocus();
        EXPECT_EQ(f.activeControl(), &f.FPLINumeroInicio);
        f.FPLINumeroInicio.setText("120");
        f.clickControl(f.SCMDGrabar);
    });
    EXPECT_EQ(libro("FA", 1), "95|120|500|0|1|1|");
}

// A book without pre-printed forms and without a final number has no final number to exceed.
TEST_P(TiposComprobantes, ABookWithoutPrePrintedFormsSkipsTheFinalNumberCheck) {
    editar("RC", 3, [&](MFRMNovedadesTipoComprobantes& f) {
        // RC is stored as not pre-numbered, so the whole pre-printed frame is off and no final
        // number can be typed.
        EXPECT_FALSE(f.SFRMPreimpreso.isEffectivelyEnabled());
        f.FPLINumeroInicio.setText("20");
        f.clickControl(f.SCMDGrabar);
    });
    // The final number stays null and shows as an empty piece, while the AFIP code that was null
    // is stored as 0.
    EXPECT_EQ(libro("RC", 3), "9|20||0|0|0|");
}

// The reserved books' pre-printed data and every book's kind are the user SUPERVISOR's; the last
// generation date and the account-and-order code need extended rights.
TEST_P(TiposComprobantes, TheReservedDataOpensOnlyToItsUsers) {
    // The four flags say which parts are open: the pre-printed frame, its options, the book's
    // kind, and the account code together with the last generation date.
    struct Caso {
        const char* usuario;
        const char* tipo;
        int sucursal;
        bool preimpreso, opciones, clase, cuenta;
    };
    // ANA gets nothing on LF but does get the pre-printed data of FA, so that limit depends on the
    // book. The kind and the account code stay closed to her on both, so those depend on the user.
    const Caso casos[] = {
        {"ANA", "LF", 2, false, false, false, false},
        {"SUPERVISOR", "LF", 2, true, true, true, true},
        {"ANA", "FA", 1, true, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.tipo);
        s().GLO_Usuario = c.usuario;
        editar(c.tipo, static_cast<i16>(c.sucursal), [&](MFRMNovedadesTipoComprobantes& f) {
            EXPECT_EQ(f.SFRMPreimpreso.isEffectivelyEnabled(), c.preimpreso);
            EXPECT_EQ(f.MOPTNo.isEffectivelyEnabled(), c.opciones);
            EXPECT_EQ(f.MCBXTipoAutorizacionAFIP.isEffectivelyEnabled(), c.clase);
            EXPECT_EQ(f.FTXTCuentaFisica.readOnly(), !c.cuenta);
            EXPECT_EQ(f.FPDTUltimageneracion.readOnly(), !c.cuenta);
            // Type and point of sale identify the book, so they are read-only whatever the user's
            // rights.
            EXPECT_TRUE(f.FTXTTipoComprobante.readOnly() && f.FPLISucursalComprobante.readOnly());
            host_.answer(ui::MsgResult::Yes);
            f.clickControl(f.SCMDSalir);
        });
    }
}

TEST_P(TiposComprobantes, AnAfipTypeOutOfTheListShowsSinAsignarAndSaves000WithItsAuditRow) {
    // The kind and the account code changed below are closed to ordinary users, so this test needs
    // SUPERVISOR.
    s().GLO_Usuario = "SUPERVISOR";
    editar("LF", 2, [&](MFRMNovedadesTipoComprobantes& f) {
        // The stored code 999 matches no item of the list. The columns behind the next three
        // checks have no value in the seed, so they show what the form displays for a null: an
        // empty number, and the two limit dates.
        EXPECT_EQ(item(f.MCBXCodigoAFIP), "Sin asignar");
        EXPECT_EQ(f.FPLINumeroImpreso.text(), "");
        EXPECT_EQ(f.FPDTUltimageneracion.text(), "01/01/1900");
        EXPECT_EQ(f.FPDTAvisavencim.text(), "31/12/2100");
        f.MCBXTipoAutorizacionAFIP.setListIndex(3);
        f.FTXTCuentaFisica.setText("CO-7");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    // The code 999 has become 0, the kind is the chosen index 3, and the printed number left blank
    // is still null and not 0.
    EXPECT_EQ(libro("LF", 2), "|50|1000|3|1|0|CO-7");
    db::RecordSet rs = admin->query("SELECT AUD_TABLA, AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText(),
              "TIPO COMPROBANTE|M|LF 2 Liquidaciones");
}

// Every box of the form lands in its own column of its book, and only there.
TEST_P(TiposComprobantes, ASaveStoresEachBoxInItsColumnOfItsBookAlone) {
    s().GLO_Usuario = "SUPERVISOR";
    editar("LF", 2, [&](MFRMNovedadesTipoComprobantes& f) {
        // The values differ from box to box, so two columns swapped in the statement would show up
        // in the comparison. They also respect the number rules: 60 is above the stored 50 and
        // below the new final number 900.
        f.FPLINumeroImpreso.setText("48");
        f.FPLINumeroInicio.setText("60");
        f.FPDTUltimageneracion.setText("02/01/2024");
        f.FPLINumerofinal.setText("900");
        f.FPDTVencimiento.setText("03/02/2025");
        f.FPLICantidademision.setText("7");
        f.FPDTUltimaemision.setText("04/03/2024");
        f.FPLIAvisaquedan.setText("25");
        f.FPLIAvisacada.setText("5");
        f.FPDTAvisavencim.setText("05/04/2025");
        f.MCBXTipoAutorizacionAFIP.setListIndex(2);
        f.FTXTCuentaFisica.setText("CO-9");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    db::RecordSet rs = admin->query(
        "SELECT TCO_NUMEROIMPRESO, TCO_NUMEROINICIO, TCO_ULTIMAGENERACION, TCO_NUMEROFINAL, TCO_VENCIMIENTO, "
        "TCO_CANTIDADEMISION, TCO_ULTIMAEMISION, TCO_AVISAQUEDAN, TCO_AVISACADA, TCO_AVISAVENCIM, "
        "TCO_TIPOTALONARIO, TCO_PRENUMERADO, TCO_CUENTAFISICA, TCO_DOCCONTABLE FROM IETCOMPROBSUC "
        "WHERE TCO_TIPO = 'LF' AND TCO_SUCURSAL = 2");
    ASSERT_FALSE(rs.eof());
    std::string t;
    // A null is written as "-" here, so a column that was never saved can't pass for one saved as
    // empty text.
    for (int i = 0; i < rs.fieldCount(); ++i) t += (i ? "|" : "") + (rs[i].isNull() ? "-" : rs[i].toText());
    EXPECT_EQ(t, "48|60|02/01/2024|900|03/02/2025|7|04/03/2024|25|5|05/04/2025|2|1|CO-9|0");
    // FA 1 and FA 3 must still hold their seeded values, which shows that the update was limited
    // to its own type and point of sale.
    EXPECT_EQ(libro("FA", 1), "95|100|500|0|1|1|");
    EXPECT_EQ(libro("FA", 3), "1|2||0|0|1|");
}

// Vouchers issued while the form is open move the book on; the form's save keeps their numbers.
TEST_P(TiposComprobantes, AFormLoadedBeforeVouchersWereIssuedCannotLowerTheBook) {
    editar("FA", 1, [&](MFRMNovedadesTipoComprobantes& f) {
        // Runs after the form has loaded 100 and 95, as if vouchers were issued meanwhile. A save
        // that wrote back the loaded numbers would return the book to 100, and those numbers would
        // be issued twice.
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 130, TCO_NUMEROIMPRESO = 129 WHERE TCO_TIPO = 'FA'");
        f.FPLIAvisaquedan.setText("25");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(libro("FA", 1), "129|130|500|0|1|1|");
    // The notice typed in the form must be stored all the same, so the numbers are not kept simply
    // by dropping the save.
    EXPECT_EQ(
        admin->scalar("SELECT TCO_AVISAQUEDAN FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FA' AND TCO_SUCURSAL = 1")
            .toInt32(),
        25);

    // A next number typed above the loaded one but below the issued ones is refused against them.
    editar("FA", 1, [&](MFRMNovedadesTipoComprobantes& f) {
        // The form loaded 130 and the book is now at 160. The typed 140 passes against the loaded
        // number but not against the stored one, so the save must read the book again.
        admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 160 WHERE TCO_TIPO = 'FA'");
        f.FPLINumeroInicio.setText("140");
        host_.expectMessage("El número no puede ser menor al último generado", ui::MsgResult::OK);
        f.clickControl(f.SCMDGrabar);
        EXPECT_TRUE(f.isVisible());
        // After the refusal the box takes the current number, so a second click saves without
        // typing anything.
        EXPECT_EQ(f.FPLINumeroInicio.text(), "160");
        f.clickControl(f.SCMDGrabar);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(libro("FA", 1), "129|160|500|0|1|1|");
}

TEST_P(TiposComprobantes, ABookGoneWhenTheFormOpensSaysSoAndCloses) {
    host_.expectMessage("No se Puede Leer el Registro Seleccionado", ui::MsgResult::OK);
    // No book ZZ 9 exists, so the read fails at opening and the form is already closed when the
    // script runs.
    editar("ZZ", 9, [&](MFRMNovedadesTipoComprobantes& f) { EXPECT_FALSE(f.isVisible()); });
}

TEST_P(TiposComprobantes, TheListFiltersByPointOfSaleAtTheNextLoadAndCopiesItself) {
    s().GLO_Modo = "S";  // left by a lookup: the list is still no lookup
    ASSERT_TRUE(abrirEnModo("MFRMGrillaTipoComprobantes", [&](lookups::AyudaBusqueda& a) {
        auto& g = static_cast<MFRMGrillaTipoComprobantes&>(a);
        EXPECT_EQ(g.activeControl(), &g.grilla) << "the list shows as it opens";
        EXPECT_EQ(g.grilla.maxRows(), 4);
        listar(g);
        EXPECT_EQ(columna(g.grilla, 3),
                  (Lista{"Facturas A", "Facturas A Norte", "Liquidaciones", "Recibos"}));
        // Typing a point of sale does not reload the list by itself. The four rows stay until the
        // search text changes, and then both conditions apply together.
        g.FPLIUENComprobante.setText("3");
        EXPECT_EQ(g.grilla.maxRows(), 4) << "the filter waits for the next load";
        g.FTXTBuscar.setFocus();
        // Neither book of point of sale 3 contains a G. The text works as a starting point in the
        // order of descriptions: Recibos comes after G and stays, Facturas A Norte comes before it
        // and drops out.
        g.FTXTBuscar.setText("G");
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"Recibos"})) << "the search text reloads at once";
        g.FTXTBuscar.setText("");
        EXPECT_EQ(columna(g.grilla, 3), (Lista{"Facturas A Norte", "Recibos"}));
        g.clickControl(g.SCMDCopiarAlPortapapeles);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // copied text begins with the header.
        EXPECT_EQ(host_.clipboardText().rfind("Código", 0), 0u) << "the headers first";
        EXPECT_NE(host_.clipboardText().find("Recibos"), std::string::npos);
        EXPECT_FALSE(g.SCMDAgregar.isEffectivelyVisible());
        EXPECT_FALSE(g.SCMDBorrar.isEffectivelyVisible());
        // Modificar hands the chosen book to the edit form.
        host_.onModal("MFRMNovedadesTipoComprobantes", [&](ui::Form& f) {
            auto& e = static_cast<MFRMNovedadesTipoComprobantes&>(f);
            EXPECT_EQ(e.FTXTDescripcion.text(), "Recibos");
            host_.answer(ui::MsgResult::Yes);
            e.clickControl(e.SCMDSalir);
        });
        // With the filter still at 3, the rows are Facturas A Norte and Recibos, so row 2 is RC 3.
        // Its type and point of sale must reach the session, where the edit form reads them.
        g.grilla.userClickCell(2, 1);
        g.clickControl(g.SCMDModificar);
        EXPECT_EQ(s().GLO_TipoComprobante, "RC");
        EXPECT_EQ(s().GLO_SucursalComprobante, 3);
        g.clickControl(g.SCMDSalir);
    }));
    // Opening the list and its edit form leaves the caller's mode as it was before.
    EXPECT_EQ(s().GLO_Modo, "S");
}

// Instantiates the suite. The TEST_P bodies above run only through this line.
ORV_ON_BOTH_ENGINES(TiposComprobantes);

}  // namespace
