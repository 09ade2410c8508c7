// The article categories: the grid's dictionary filter and button rules, the edit form's ledger
// accounts (mask form, names, the refused kinds), its code check, the single-call save and Cancelar.
#include "catalogs/MFRMGrillaRubros.h"
#include "catalogs/MFRMNovedadesrubroart.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "tests/catalogs/Catalogos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Filas.h"

#include <string>
#include <vector>

namespace {

using catalogostest::CuentaNivel2;
using Lista = std::vector<std::string>;
using db::Value;
using F = catalogs::MFRMNovedadesrubroart;

class Rubros : public catalogostest::Catalogos {
  protected:
    // The base sets up the database and session first, since everything after it needs both. Tests
    // rely on which numbers are in the chart: 10 to 15 become the refused kinds, 20 and 21 stay
    // free, and 77 is left out so that it can serve as an unknown account.
    void SetUp() override {
        Catalogos::SetUp();
        // A skip in the base's SetUp ends only that function, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped()) return;
        planEnNiveles({10, 11, 12, 13, 14, 15, 20, 21, 90});
        // SE gets a different account in each column, so a form that swapped purchase and sale
        // would show 21 where 20 is expected. AG is left without accounts, which the deletion test
        // needs.
        admin->execute(
            "UPDATE RUBROARTICULO SET RUB_IMPUTACIONCOMPRA = ?, RUB_IMPUTACIONVENTA = ? WHERE RUB_CODIGO = "
            "'SE'",
            {Value(CuentaNivel2(20)), Value(CuentaNivel2(21))});
        s().GLO_Subsistema = "Orvanel";
        s().GLO_CodigoUEN = 1;
        s().GLO_Unidad = "C";
        s().GLO_Modo = "";
        // Takes the place of the chart's lookup: it counts the openings and hands back
        // elegidaEnPlan_ as the chosen name. While that string is empty, the lookup acts as one
        // closed without a choice.
        plan_ = std::make_unique<prueba::AperturaSustituta>("MFRMAyuPlanCuentas", [this](forms::Apertura& a) {
            ++lookupsPlan_;
            a.sesion.GLO_NombreElegido = elegidaEnPlan_;
        });
    }
    void TearDown() override {
        plan_.reset();
        Catalogos::TearDown();
    }
    // Opens the edit form in the given mode and runs the script while it is shown. The mode and
    // the modal handler must be in place before AbrirFormulario, because the script runs inside
    // that call. Modes M, B and C read the category named by GLO_RubroElegido, so the caller sets
    // it first.
    void editar(const std::string& modo, const std::function<void(F&)>& script) {
        s().GLO_Modo = modo;
        host_.onModal("MFRMNovedadesrubroart", [&](ui::Form& f) { script(static_cast<F&>(f)); });
        forms::Apertura a{s(), "MFRMNovedadesrubroart"};
        a.propiedades.emplace_back("PrimeraActivacion", Value(true));
        ASSERT_TRUE(forms::AbrirFormulario(a));
    }
    // An add's code and description, which keep the focus until they are given.
    static void encabezar(F& e) {
        e.FTXTRubro.setText("FE");
        // Moving the focus out of the code box sets off the check for an existing code. FE is not
        // in the table, so the focus may pass to the description.
        e.FTXTDescripcion.setFocus();
        e.FTXTDescripcion.setText("Fertilizantes");
    }
    // Types an account and leaves the field; where the focus went.
    static ui::Control* tipear(F& e, ui::MaskBox& campo, const std::string& cuenta) {
        // The field must hold the focus first, because the account is checked when it is left. The
        // result tells the outcome: the field itself when the account was refused or not chosen,
        // the description box when it was accepted.
        campo.setFocus();
        campo.setUnFmtText(cuenta);
        e.FTXTDescripcion.setFocus();
        return e.activeControl();
    }
    // Gives one line per category, sorted by code so that tests can use fixed positions: AG, SE,
    // VS at the start, and AG, FE, SE, VS once FE is added.
    Lista rubros() {
        Lista out;
        db::RecordSet rs = admin->query(
            "SELECT RUB_CODIGO, RUB_DESCRIPCION, RUB_IMPUTACIONCOMPRA, RUB_IMPUTACIONVENTA FROM "
            "RUBROARTICULO "
            "ORDER BY RUB_CODIGO");
        for (; !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText().substr(0, 10) + " " +
                          rs[3].toText().substr(0, 10));
        return out;
    }

    std::unique_ptr<prueba::AperturaSustituta> plan_;
    int lookupsPlan_ = 0;
    std::string elegidaEnPlan_;
};

// Each refused kind with its message keeps the focus in the field; a free account shows its name.
TEST_P(Rubros, AccountsOfTheRefusedKindsAreRefusedWithTheirMessages) {
    // From here to the table of cases, each account from 10 to 15 is tied to one refused kind. The
    // form recognises the kind by the table that holds the account, and this row makes account 10
    // a bank account.
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", Value(std::int16_t{1})},
                  {"BCT_CODIGOCTACTE", Value("CC-1")},
                  {"BCT_CUENTAFISICA", Value(CuentaNivel2(10))},
                  {"BCT_CLASECUENTA", Value(std::int16_t{1})},
                  {"BCT_FECHABAJA", Value(db::DateTime::date(1900, 1, 1))}});
    prueba::fila(*admin, "IECAJASCTAS",
                 {{"CAC_SUCURSAL", Value(std::int16_t{1})},
                  {"CAC_CAJA", Value(5)},
                  {"CAC_MONEDA", Value(std::int16_t{1})},
                  {"CAC_CLAVE", Value("CAJA_CHEQUE_DIFERIDO_TERCEROS")},
                  {"CAC_CUENTAFISICA", Value(CuentaNivel2(11))}});
    prueba::fila(*admin, "IECTACTECODIGOS",
                 {{"CCC_TIPOENTIDAD", Value(std::int16_t{1})},
                  {"CCC_CODIGOCTACTE", Value(2)},
                  {"CCC_CUENTAFISICA", Value(CuentaNivel2(12))}});
    // These three accounts go into the same table, so only the key tells a tax account from an
    // automatic one or one for rejected cheques.
    const std::pair<int, const char*> claves[] = {
        {13, "RETENCION_IVA18_VENTAS"}, {14, "FACTURAS_A_PAGAR"}, {15, "DEUDORES_CHEQUES_RECHAZADOS"}};
    for (const auto& [n, clave] : claves)
        prueba::fila(*admin, "IEMONEDASCTAS",
                     {{"MOC_SUCURSAL", Value(std::int16_t{1})},
                      {"MOC_CODIGO", Value(std::int16_t{1})},
                      {"MOC_CLAVE", Value(clave)},
                      {"MOC_CUENTAFISICA", Value(CuentaNivel2(n))}});
    // Pairs each account number with the message its kind must give. Every account here exists in
    // the chart, so a refusal comes from the kind and not from an unknown number.
    const std::pair<int, const char*> casos[] = {
        {10, "La Cuenta ingresada es una Cuenta Bancaria"},
        {11, "La Cuenta ingresada es una Cuenta Caja"},
        {12, "La Cuenta ingresada es una Cuenta de Cta. Cte."},
        {13, "La Cuenta ingresada es una Cuenta Impositiva"},
        {14, "La Cuenta ingresada es una Cuenta Automática"},
        {15, "La Cuenta ingresada es una Cuenta de Rechazos de Cheques"},
    };
    editar("A", [&](F& e) {
        encabezar(e);
        // Runs the same cases on the purchase and the sale field, each with its own name box, so a
        // check wired to only one of them would fail here.
        for (auto [campo, nombre] : {std::pair{&e.FMSKImputacionCompra, &e.FTXTImputacionCompra},
                                     std::pair{&e.FMSKImputacionVenta, &e.FTXTImputacionVenta}}) {
            for (const auto& [n, mensaje] : casos) {
                SCOPED_TRACE(mensaje);
                host_.expectMessage(ui::MsgIcon::Exclamation, mensaje, ui::MsgResult::OK, "Atención");
                // The mask text is built from the number: 10 gives "1" + "10" + "000000", that is
                // 110000000. Getting the field back means that the focus did not leave it.
                EXPECT_EQ(tipear(e, *campo, "1" + std::to_string(n) + "000000"), campo);
            }
            // Account 20 is in the chart and in none of the tables filled above, so it passes, and
            // this also shows that the field recovers after six refusals.
            EXPECT_EQ(tipear(e, *campo, "120000000"), &e.FTXTDescripcion);
            EXPECT_EQ(nombre->text(), "Cuenta 20");
        }
        // The lookup is for accounts that are empty or unknown. A refused one exists, so it gives
        // its message without opening the chart.
        EXPECT_EQ(lookupsPlan_, 0);
        host_.expectMessage("descartar las modificaciones", ui::MsgResult::Yes, "Atención");
        e.clickControl(e.SCMDSalir);
    });
}

// An empty or unknown account opens the chart's lookup; a choice fills the field and its name, none
// keeps the focus in the field.
TEST_P(Rubros, AnEmptyOrUnknownAccountIsChosenInTheChart) {
    editar("A", [&](F& e) {
        encabezar(e);
        // elegidaEnPlan_ is still empty, so the lookup returns no choice and the field keeps the
        // focus. The next line does the same with account 77, which the chart lacks, and the two
        // tries account for the count of 2.
        EXPECT_EQ(tipear(e, e.FMSKImputacionVenta, ""), &e.FMSKImputacionVenta);
        EXPECT_EQ(tipear(e, e.FMSKImputacionVenta, "177000000"), &e.FMSKImputacionVenta);
        EXPECT_EQ(lookupsPlan_, 2);
        // The choice comes back in the internal form, while the field must show it in mask form.
        // The form therefore converts it: CuentaNivel2(21) appears as 121000000.
        elegidaEnPlan_ = CuentaNivel2(21);
        EXPECT_EQ(tipear(e, e.FMSKImputacionVenta, ""), &e.FTXTDescripcion);
        EXPECT_EQ(e.FMSKImputacionVenta.unFmtText(), "121000000");
        EXPECT_EQ(e.FTXTImputacionVenta.text(), "Cuenta 21");
        host_.expectMessage("descartar las modificaciones", ui::MsgResult::Yes, "Atención");
        e.clickControl(e.SCMDSalir);
    });
}

// An add: an existing code is refused when the box is left; the new category is saved by the single
// call with its accounts in the internal form and its own audit row, and GLO_RubroElegido names it.
// A modification shows the stored accounts in mask form with their names.
TEST_P(Rubros, AddAndModifyWithTheAccountsInMaskForm) {
    editar("A", [&](F& e) {
        EXPECT_EQ(e.caption(), "Alta de Rubro Articulo");
        e.FTXTRubro.setFocus();
        e.FTXTRubro.setText("SE");
        host_.expectMessage(ui::MsgIcon::Critical, "Código Rubro Existente", ui::MsgResult::OK,
                            "Advertencia");
        // Leaving the box runs the code check, so the message has to be expected before this move.
        // SE exists, the focus returns to the code, and only another code lets the user go on.
        e.FTXTDescripcion.setFocus();
        EXPECT_EQ(e.activeControl(), &e.FTXTRubro);
        e.FTXTRubro.setText("FE");
        e.FTXTDescripcion.setFocus();
        e.FTXTDescripcion.setText("Fertilizantes");
        // The results of tipear are not looked at here. A refused account would raise a message
        // nobody expects, and the stored row is compared below.
        tipear(e, e.FMSKImputacionCompra, "120000000");
        tipear(e, e.FMSKImputacionVenta, "121000000");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(s().GLO_RubroElegido, "FE");
    // Position 1 is FE, since the rows are now AG, FE, SE, VS. The accounts were typed in mask
    // form and are compared in the internal form, which proves the conversion on saving.
    EXPECT_EQ(rubros()[1],
              "FE Fertilizantes " + CuentaNivel2(20).substr(0, 10) + " " + CuentaNivel2(21).substr(0, 10));
    // No order is needed because the add is the only save so far. The later query filters on
    // operation M to pass over this row.
    db::RecordSet aud = admin->query("SELECT AUD_OPERACION, AUD_INFORMACION, AUD_TABLA FROM AUDITORIA");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud[0].toText() + "|" + aud[1].toText() + "|" + aud[2].toText(),
              "A|FE Fertilizantes|RUBRO ARTICULO");

    // The add left FE in this global, so it has to be set back to SE before the modification reads
    // its category.
    s().GLO_RubroElegido = "SE";
    editar("M", [&](F& e) {
        EXPECT_EQ(e.caption(), "Modificación de Rubro Articulo");
        EXPECT_TRUE(e.FTXTRubro.readOnly());
        EXPECT_EQ(e.FMSKImputacionCompra.unFmtText(), "120000000");
        EXPECT_EQ(e.FTXTImputacionCompra.text(), "Cuenta 20");
        EXPECT_EQ(e.FMSKImputacionVenta.unFmtText(), "121000000");
        EXPECT_EQ(e.FTXTImputacionVenta.text(), "Cuenta 21");
        // With the code in front, this text is longer than 50 characters. The category must keep
        // it whole while the audit row is cut, so a save that shortened both would fail.
        e.FTXTDescripcion.setText("Semillas finas de alfalfa, trébol, festuca y cebadilla");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(rubros()[2], "SE Semillas finas de alfalfa, trébol, festuca y cebadilla " +
                               CuentaNivel2(20).substr(0, 10) + " " + CuentaNivel2(21).substr(0, 10));
    // The audit row: the station's UEN, user and subsystem, and the first 50 characters of the code and
    // description, its column's width.
    aud = admin->query(
        "SELECT AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_TABLA, AUD_SUBSISTEMA FROM AUDITORIA WHERE "
        "AUD_OPERACION = 'M'");
    ASSERT_FALSE(aud.eof());
    EXPECT_EQ(aud[0].toInt32(), 1);
    EXPECT_EQ(aud[1].toText(), s().GLO_Usuario);
    EXPECT_EQ(aud[2].toText(), "SE Semillas finas de alfalfa, trébol, festuca y ce");
    EXPECT_EQ(aud[3].toText() + "|" + aud[4].toText(), "RUBRO ARTICULO|Orvanel");
}

// Deleting takes the row as shown, without the description or account checks (AG has no accounts).
TEST_P(Rubros, DeleteNeedsNoAccountsAndAGoneCategoryClosesTheForm) {
    // Covers three situations in turn: a normal deletion, opening a category that is already gone,
    // and saving one that vanishes while the form is open. The first leaves AG deleted, and the
    // second depends on that.
    s().GLO_RubroElegido = "AG";
    editar("B", [&](F& e) {
        EXPECT_EQ(e.caption(), "Borrar Rubro de Articulo");
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(rubros().size(), 2u);
    for (const char* modo : {"M", "B", "C"}) {
        SCOPED_TRACE(modo);
        host_.expectMessage("No se Puede Leer el Registro Seleccionado", ui::MsgResult::OK, "Advertencia");
        // The script still runs when the row can't be read, but by then the form has closed
        // itself, so there is nothing to click.
        editar(modo, [&](F& e) { EXPECT_FALSE(e.isVisible()); });
        EXPECT_EQ(s().GLO_RubroElegido, "AG");
    }
    EXPECT_EQ(rubros().size(), 2u);
    // A category another station deleted after the form read it: the save's box names it and the form
    // stays open.
    for (const char* modo : {"M", "B"}) {
        SCOPED_TRACE(modo);
        s().GLO_RubroElegido = "SE";
        editar(modo, [&](F& e) {
            // The form has already read SE, so the row disappears between the read and the save.
            // Only the save itself can notice it.
            admin->execute("DELETE FROM RUBROARTICULO WHERE RUB_CODIGO = 'SE'");
            host_.expectMessage("El rubro SE no existe.", ui::MsgResult::OK);
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            host_.expectMessage("descartar", ui::MsgResult::Yes, "Atención");
            e.clickControl(e.SCMDSalir);
        });
        // Puts SE back so that the next mode can open it. It returns without accounts, which does
        // not matter because the save is refused for the missing row.
        prueba::fila(*admin, "RUBROARTICULO",
                     {{"RUB_CODIGO", Value("SE")}, {"RUB_DESCRIPCION", Value("Semillas")}});
    }
    // The filter on SE passes over the deletion of AG made earlier. Neither refused save may leave
    // an audit row.
    EXPECT_TRUE(admin->query("SELECT * FROM AUDITORIA WHERE AUD_INFORMACION LIKE 'SE%'").eof());
}

// Cancelar asks in every mode, also with nothing typed: No keeps the form, Yes closes it.
TEST_P(Rubros, CancelarAsksInEveryMode) {
    for (const char* modo : {"A", "M", "B", "C"}) {
        SCOPED_TRACE(modo);
        s().GLO_RubroElegido = "SE";
        editar(modo, [&](F& e) {
            // The first answer is No, so the form must stay, and the second is Yes, so it must
            // close. Later expectations give just a piece of this text, which is enough to match
            // it.
            host_.expectMessage(ui::MsgIcon::Question,
                                "Está seguro que desea descartar las modificaciones..?", ui::MsgResult::No,
                                "Atención");
            e.clickControl(e.SCMDSalir);
            EXPECT_TRUE(e.isVisible());
            host_.expectMessage("descartar", ui::MsgResult::Yes, "Atención");
            e.clickControl(e.SCMDSalir);
            EXPECT_FALSE(e.isVisible());
        });
        // Closing the form leaves the caller's mode in the session as it was.
        EXPECT_EQ(s().GLO_Modo, modo);
    }
}

// A failing nove_rubroarticulo: the save box, nothing written, the form open with what was typed and
// GLO_RubroElegido as it was.
TEST_P(Rubros, AFailingSaveKeepsTheFormAndTheChosenCategory) {
    db::Catalogue catalogo;
    // This is a copy, so the body is replaced only in the local catalogue and the global one stays
    // intact for other tests.
    db::Procedure p = *db::Catalogue::global().find("nove_rubroarticulo");
    // The capture takes the real body before p.body is assigned, so the wrapper calls the real one
    // and not itself.
    p.body = [cuerpo = p.body](db::ProcedureCall& c) {
        // The real body runs first and the failure comes after it. The save has then done its
        // work, and the test can show that this work is undone, not merely that nothing was tried.
        cuerpo(c);
        throw db::ProcedureRefusal(db::ErrorKind::General, "nove_rubroarticulo no pudo grabar");
    };
    catalogo.add(p);
    s().Catalogo = &catalogo;
    s().GLO_RubroElegido = "SE";
    editar("M", [&](F& e) {
        e.FTXTDescripcion.setText("Semillas finas");
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:", ui::MsgResult::OK,
                            "Error grave..!!!");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTDescripcion.text(), "Semillas finas");
        host_.expectMessage("descartar", ui::MsgResult::Yes, "Atención");
        e.clickControl(e.SCMDSalir);
    });
    EXPECT_EQ(s().GLO_RubroElegido, "SE");
    EXPECT_EQ(rubros()[1].substr(0, 11), "SE Semillas");
    // The real procedure writes its audit row before the exception, so an empty table shows that
    // the whole call was rolled back.
    EXPECT_TRUE(admin->query("SELECT * FROM AUDITORIA").eof());
}

// The dictionary filter: "PT" and "MP" list a category once per dictionary row of a category-'Y'
// supplier with that code, "RT" the categories without any; another value lists all.
TEST_P(Rubros, TheDictionaryFilterByTipo) {
    // Supplier 10 has category Y and supplier 11 has N. Only the rows of supplier 10 count for the
    // filter.
    prueba::fila(*admin, "DICMAESTROCUENTAS",
                 {{"DMA_CODIGOUENPROV", Value(std::int16_t{1})},
                  {"DMA_CODIGOPROV", Value(10)},
                  {"DMA_CATEGORIA", Value("Y")}});
    prueba::fila(*admin, "DICMAESTROCUENTAS",
                 {{"DMA_CODIGOUENPROV", Value(std::int16_t{1})},
                  {"DMA_CODIGOPROV", Value(11)},
                  {"DMA_CATEGORIA", Value("N")}});
    // SE has two equal PT rows and must be listed twice. VS has a PT row too, but from supplier
    // 11, so it does not count: PT leaves VS out and RT lists it as a category without any.
    const std::tuple<int, const char*, const char*> dic[] = {
        {10, "PT", "SE"}, {10, "PT", "SE"}, {10, "MP", "AG"}, {11, "PT", "VS"}};
    for (const auto& [prov, codigo, rubro] : dic)
        prueba::fila(*admin, "DICARTICULOS",
                     {{"DAR_CODIGOUENPROV", Value(std::int16_t{1})},
                      {"DAR_CODIGOPROV", Value(prov)},
                      {"DAR_CODIGOPROVEEDOR", Value(codigo)},
                      {"DAR_RUBRO", Value(rubro)}});
    const std::pair<const char*, Lista> casos[] = {{"PT", {"SE", "SE"}},
                                                   {"MP", {"AG"}},
                                                   {"RT", {"VS"}},
                                                   {"", {"AG", "SE", "VS"}},
                                                   {"XX", {"AG", "SE", "VS"}}};
    for (const auto& [tipo, filas] : casos) {
        SCOPED_TRACE(tipo);
        ASSERT_TRUE(abrir("MFRMGrillaRubros",
                          [&](lookups::AyudaBusqueda& g) {
                              listar(g, "zzz");  // the search filters nothing
                              EXPECT_EQ(columna(g.grilla, 1), filas);
                              cerrar(g);
                          },
                          {{"tipo", Value(tipo)}}));
    }
}

// The central and selection rules hold after every reload; an empty lookup offers Salir, with the
// focus on it.
TEST_P(Rubros, TheButtonRulesHoldAfterEveryReload) {
    for (const char* unidad : {"C", "S"}) {
        SCOPED_TRACE(unidad);
        s().GLO_Unidad = unidad;
        s().GLO_Modo = "";
        ASSERT_TRUE(abrirEnModo("MFRMGrillaRubros", [&](lookups::AyudaBusqueda& base) {
            auto& g = static_cast<catalogs::MFRMGrillaRubros&>(base);
            // The second turn reloads the list, which could switch a button back on. The rules
            // must give the same result both times: Agregar and Borrar only for unit C, Modificar
            // for either.
            for (int vez = 0; vez < 2; ++vez) {
                listar(g);
                EXPECT_EQ(g.SCMDAgregar.isEffectivelyEnabled(), std::string(unidad) == "C");
                EXPECT_EQ(g.SCMDBorrar.isEffectivelyEnabled(), std::string(unidad) == "C");
                EXPECT_TRUE(g.SCMDModificar.isEffectivelyEnabled());
                g.FTXTBuscar.setFocus();
            }
            g.clickControl(g.SCMDSalir);
        }));
    }
    s().GLO_Unidad = "C";
    ASSERT_TRUE(abrir("MFRMGrillaRubros", [&](lookups::AyudaBusqueda& base) {
        auto& g = static_cast<catalogs::MFRMGrillaRubros&>(base);
        listar(g);
        EXPECT_FALSE(g.SCMDSalir.isEffectivelyVisible());
        EXPECT_FALSE(g.SCMDAgregar.isEffectivelyVisible());
        EXPECT_TRUE(g.SCMDSeleccionar.isEffectivelyEnabled());
        // Empties the table while the grid is open, so that the next load finds nothing.
        // Seleccionar must then go off, and Salir, hidden until now, becomes the way out and takes
        // the focus.
        admin->execute("DELETE FROM RUBROARTICULO");
        g.FTXTBuscar.setFocus();
        listar(g);
        EXPECT_FALSE(g.SCMDSeleccionar.isEffectivelyEnabled());
        EXPECT_TRUE(g.SCMDSalir.isEffectivelyEnabled());
        EXPECT_EQ(g.activeControl(), &g.SCMDSalir);
        g.clickControl(g.SCMDSalir);
    }));
    // Leaving through Salir with nothing chosen must tell the caller that there was no choice.
    EXPECT_FALSE(s().GLO_Respuesta.toBool());
}

// TEST_P only defines the tests. They run through the instantiation made here, so without this
// line none of the suite would run.
ORV_ON_BOTH_ENGINES(Rubros);

}  // namespace
