// The contacts of an account, headless on both engines: the browse with its two grids, the edit form
// in its modes with its checks, the addresses edited in place, the mail action's recipients, the
// search, and a failed save, which leaves the database as it was and the form as the user typed it.
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactos.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactosEnvioEmail.h"
#include "accounts/contacts/MFRMNovedadesMaestroCuentasContactos.h"
#include "forms/Aperturas.h"
#include "tests/accounts/Cuentas.h"
#include "tests/support/Filas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using accounts::MFRMGrillaMaestroCuentasContactos;
using accounts::MFRMNovedadesMaestroCuentasContactos;
using db::Value;
using ui::MsgResult;

// Every test starts from account 1-10 with two contacts of kind F, GENERAL with two addresses and
// RESUMEN_CUENTA with one, so they are rows 1 and 2 of the upper grid. The forms work through the
// session s(), while rows are planted and checked through admin.
class Contactos : public cuentastest::Cuentas {
  protected:
    void SetUp() override {
        Cuentas::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here before anything touches the database or the session.
        if (IsSkipped()) return;
        cuenta(1, 10, "Agro Norte S.A.");
        s().GLO_Usuario = "ANA";
        // The mail button is shown with this value; with "N" it is hidden, as the mail test checks
        // at its end.
        s().GLO_EnvioEmail = "S";
        contacto("F", "GENERAL", "Mesa de entradas");
        direccion("F", "GENERAL", "info@agronorte.test");
        direccion("F", "GENERAL", "ventas@agronorte.test");
        contacto("F", "RESUMEN_CUENTA", "Tesorería");
        direccion("F", "RESUMEN_CUENTA", "pagos@agronorte.test");
    }
    void TearDown() override {
        // The form was built over s(), so it goes before the base class takes down what it stands
        // on.
        grilla_.reset();
        Cuentas::TearDown();
    }

    // Writes the row directly under account 1-10, past the edit form, so it leaves no audit row
    // and the audit checks see only what the forms did.
    void contacto(const std::string& tipo, const std::string& id, const std::string& nombre) {
        prueba::fila(*admin, "MAD_MAESTROCUENTASCONTACTOS",
                     {{"MCC_CODIGOUEN", Value(std::int16_t{1})},
                      {"MCC_CODIGOMAE", Value(std::int32_t{10})},
                      {"MCC_TIPOCONTACTO", Value(tipo)},
                      {"MCC_IDCONTACTO", Value(id)},
                      {"MCC_NOMBRECOMPLETO", Value(nombre)}});
    }
    // The address is tied to its contact by the first four columns: tipo and id must repeat those
    // given to contacto().
    void direccion(const std::string& tipo, const std::string& id, const std::string& email) {
        prueba::fila(*admin, "MAD_MAESTROCUENTASCONTACTOSEMAILS",
                     {{"EML_CODIGOUEN", Value(std::int16_t{1})},
                      {"EML_CODIGOMAE", Value(std::int32_t{10})},
                      {"EML_TIPOCONTACTO", Value(tipo)},
                      {"EML_IDCONTACTO", Value(id)},
                      {"EML_EMAIL", Value(email)}});
    }
    // The browse as the account browse's pop-up opens it for account 1-10.
    MFRMGrillaMaestroCuentasContactos& abrir(const std::string& modo = "M") {
        // The mode is in the session before the form is built, so it is there for the constructor,
        // the load and the first activation alike.
        s().GLO_Modo = modo;
        // The new form is built before the assignment destroys the old one, so a test that opens
        // the browse twice resets grilla_ first. The reference returned is good only until then.
        grilla_ = std::make_unique<MFRMGrillaMaestroCuentasContactos>(s());
        grilla_->load();
        // The account is assigned by property name between load and show; by the time the form is
        // shown it must know whose contacts to list.
        grilla_->AsignarPropiedad("FPLIUen", Value(std::int16_t{1}));
        grilla_->AsignarPropiedad("FPLICodigoCuenta", Value(std::int32_t{10}));
        grilla_->AsignarPropiedad("FTXTNombre", Value("Agro Norte S.A."));
        grilla_->PrimeraActivacion = true;
        grilla_->show();
        return *grilla_;
    }
    // The edit form the next button opens, driven by `guion`.
    void alEditar(std::function<void(MFRMNovedadesMaestroCuentasContactos&)> guion) {
        // The script is copied into the handler, which outlives this call, but what the script
        // itself captures by reference must still be alive when a click opens the form. A form of
        // another class makes the cast throw.
        host_.onModal("MFRMNovedadesMaestroCuentasContactos", [guion](ui::Form& f) {
            guion(dynamic_cast<MFRMNovedadesMaestroCuentasContactos&>(f));
        });
    }
    static std::vector<std::string> columna(const ui::Grid& g, int col) {
        std::vector<std::string> out;
        // Grid rows count from 1 to maxRows inclusive; an empty grid gives an empty vector.
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    std::vector<std::string> emails() {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT EML_TIPOCONTACTO, EML_IDCONTACTO, EML_EMAIL FROM MAD_MAESTROCUENTASCONTACTOSEMAILS ORDER "
            "BY "
            "EML_TIPOCONTACTO, EML_IDCONTACTO, EML_EMAIL");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + "-" + rs[1].toText() + " " + rs[2].toText());
        return out;
    }
    std::vector<std::string> auditoria() {
        std::vector<std::string> out;
        // The order is by text and then by operation, not by time: for one contact a B row comes
        // before an M row even when the change was made first.
        db::RecordSet rs = admin->query(
            "SELECT AUD_TABLA, AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA ORDER BY AUD_INFORMACION, "
            "AUD_OPERACION");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText());
        return out;
    }
    std::int64_t contactos() {
        // Counts the whole table, which holds 2 rows after SetUp.
        return admin->scalar("SELECT COUNT(*) FROM MAD_MAESTROCUENTASCONTACTOS").toInt32();
    }

    std::unique_ptr<MFRMGrillaMaestroCuentasContactos> grilla_;
};
// The TEST_P bodies run only for the parameters their suite is instantiated with, here once for
// each engine.
ORV_ON_BOTH_ENGINES(Contactos);

TEST_P(Contactos, TheBrowseListsTheContactsWithTheAddressesOfTheOneShown) {
    contacto("P", "Juan", "Juan Pérez");
    // contacto() fills only the key and the name, so the numbers are added afterwards. The mobile
    // number ends in a blank on purpose.
    admin->execute(
        "UPDATE MAD_MAESTROCUENTASCONTACTOS SET MCC_CELULAR = '341-555 ', MCC_TELEFONO = '4421', "
        "MCC_INTERNO = '12' WHERE MCC_IDCONTACTO = 'Juan'");
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    const ui::Grid& g = f.FSPRMaestroCuentasContactos;
    // Contacts come by kind before id: both F rows precede the P one, although "Juan" sorts before
    // "RESUMEN_CUENTA".
    EXPECT_EQ(columna(g, 2), (std::vector<std::string>{"GENERAL", "RESUMEN_CUENTA", "Juan"}));
    // Mobile, phone and extension are joined into one cell and the trailing blank of '341-555 ' is
    // dropped. A contact with none of them shows an empty cell, with no separators left over.
    EXPECT_EQ(g.text(3, 4), "341-555 // 4421(Int.12)");
    EXPECT_EQ(g.text(1, 4), "");
    const ui::Grid& e = f.FSPRMaestroCuentasContactosEmails;
    EXPECT_EQ(columna(e, 1), (std::vector<std::string>{"info@agronorte.test", "ventas@agronorte.test"}));
    EXPECT_EQ(e.columnHeader(1), "Emails de :  F-GENERAL");
    EXPECT_TRUE(f.SCMDSeleccionar.visible());
    EXPECT_FALSE(f.SCMDSeleccionar.isDefault());
    // e refers to the live grid, so after the click it already shows the addresses of row 2. The
    // click also publishes the contact's id in the session.
    f.FSPRMaestroCuentasContactos.userClickCell(2, 1);
    EXPECT_EQ(columna(e, 1), std::vector<std::string>{"pagos@agronorte.test"});
    EXPECT_EQ(s().GLO_IdContacto, "RESUMEN_CUENTA");

    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isVisible());
    // Leaving through Salir answers false, which tells the caller that no contact was chosen.
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_EQ(s().GLO_UenElegida, 0);
    EXPECT_EQ(s().GLO_Modo, "M");
}

TEST_P(Contactos, SelectionModeChoosesTheRowAndWithoutAModeThereIsNoSeleccionar) {
    // A lower-case mode is accepted and normalised: the session holds "S" at the end.
    MFRMGrillaMaestroCuentasContactos& f = abrir("s");
    EXPECT_TRUE(f.SCMDSeleccionar.isDefault());
    // In selection mode a double click does the work of the button: it closes the form, answers
    // true and leaves kind and id in the session.
    f.FSPRMaestroCuentasContactos.userDblClickCell(2, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s().GLO_Respuesta, Value(true));
    EXPECT_EQ(s().GLO_TipoContacto + "-" + s().GLO_IdContacto, "F-RESUMEN_CUENTA");
    EXPECT_EQ(s().GLO_Modo, "S");
    // From here f refers to a destroyed form; the next check uses the one that abrir returns.
    grilla_.reset();
    EXPECT_FALSE(abrir("").SCMDSeleccionar.visible());
}

// A fixed contact needs its first address; a personal one may go without after the question.
TEST_P(Contactos, AddingChecksTheFirstAddressByKind) {
    // The contact and its address go from both tables, so RESUMEN_CUENTA can be added again
    // without meeting its old rows.
    admin->execute("DELETE FROM MAD_MAESTROCUENTASCONTACTOS WHERE MCC_IDCONTACTO = 'RESUMEN_CUENTA'");
    admin->execute("DELETE FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_IDCONTACTO = 'RESUMEN_CUENTA'");
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    // The script is registered before the click on Agregar, because the edit form opens, runs it
    // and closes within that click.
    alEditar([&](MFRMNovedadesMaestroCuentasContactos& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Grabar");
        EXPECT_TRUE(e.MCBXTipoContacto.hasFocus());
        // Index 0 is the fixed kind, stored as F, with ids picked from a list; index 1 is the
        // personal kind, stored as P, with the id typed freely.
        e.MCBXTipoContacto.setListIndex(0);
        // The id is looked up by its text, so the test does not depend on its position in the
        // list.
        for (int i = 0; i < e.MCBXIdContacto.listCount(); ++i)
            if (e.MCBXIdContacto.list(i) == "RESUMEN_CUENTA") e.MCBXIdContacto.setListIndex(i);
        // Expected messages are queued before the click, since the box is answered while the click
        // is still running.
        host_.expectMessage(ui::MsgIcon::Exclamation,
                            "El formato de la dirección de email es inválido o no fue ingresado",
                            MsgResult::OK, "Advertencia");
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_TRUE(e.FTXTEmail.hasFocus());
        e.FTXTEmail.setText("pagos@agronorte.test");
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    f.clickControl(f.SCMDAgregar);
    alEditar([&](MFRMNovedadesMaestroCuentasContactos& e) {
        e.MCBXTipoContacto.setListIndex(1);
        EXPECT_TRUE(e.FTXTIdContacto.visible());
        EXPECT_FALSE(e.MCBXIdContacto.visible());
        // The apostrophe must survive the insert, the audit text and the re-read of the list.
        e.FTXTIdContacto.setText("O'Brien");
        e.FTXTNombreCompleto.setText("Sean O'Brien");
        e.FMSKFechaCumpleanos.setText("25/03");
        e.FPLIInterno.setText("12");
        // "No" abandons the save and puts the focus on the address box; the same click answered
        // "Yes" then saves the contact without an address.
        host_.expectMessage("No ha ingresado una dirección de email.\rDesea continuar..?", MsgResult::No);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.FTXTEmail.hasFocus());
        host_.expectMessage("Desea continuar..?", MsgResult::Yes);
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    f.clickControl(f.SCMDAgregar);
    EXPECT_EQ(emails(),
              (std::vector<std::string>{"F-GENERAL info@agronorte.test", "F-GENERAL ventas@agronorte.test",
                                        "F-RESUMEN_CUENTA pagos@agronorte.test"}));
    // The birthday typed as "25/03" is stored without its separator, as "2503". The id is bound as
    // a parameter because it contains a quote.
    EXPECT_EQ(
        admin->scalar("SELECT MCC_FECHACUMPLE FROM MAD_MAESTROCUENTASCONTACTOS WHERE MCC_IDCONTACTO = ?",
                      {Value("O'Brien")}),
        Value("2503"));
    // One row per contact: the first address saved along with RESUMEN_CUENTA adds no audit row of
    // its own.
    EXPECT_EQ(auditoria(), (std::vector<std::string>{"MCCONTACTOS A 1-10/F-RESUMEN_CUENTA",
                                                     "MCCONTACTOS A 1-10/P-O'Brien"}));
    EXPECT_EQ(columna(f.FSPRMaestroCuentasContactos, 2),
              (std::vector<std::string>{"GENERAL", "RESUMEN_CUENTA", "O'Brien"}))
        << "back on the browse, the list is re-read";
}

TEST_P(Contactos, ModifyingKeepsKindAndIdAndDeletingTakesTheAddresses) {
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    f.FSPRMaestroCuentasContactos.userClickCell(2, 1);
    alEditar([&](MFRMNovedadesMaestroCuentasContactos& e) {
        // The caption of the save button tells the modes apart: "&Grabar" adds, "&Aceptar"
        // modifies and "&Borrar" deletes. When modifying, the address box is hidden, as addresses
        // are edited in the browse.
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
        EXPECT_FALSE(e.MCBXTipoContacto.enabled());
        EXPECT_FALSE(e.FTXTEmail.visible());
        EXPECT_EQ(e.MCBXIdContacto.text(), "RESUMEN_CUENTA");
        EXPECT_EQ(e.FTXTNombreCompleto.text(), "Tesorería");
        EXPECT_TRUE(e.FTXTNombreCompleto.hasFocus());
        e.FTXTNombreCompleto.setText("Tesorería Central");
        e.clickControl(e.SCMDGrabar);
    });
    f.clickControl(f.SCMDModificar);
    EXPECT_EQ(
        admin->scalar("SELECT MCC_NOMBRECOMPLETO FROM MAD_MAESTROCUENTASCONTACTOS WHERE MCC_IDCONTACTO = "
                      "'RESUMEN_CUENTA'"),
        Value("Tesorería Central"));

    // The row is clicked again so that the deletion does not depend on where the selection stands
    // after the edit form closes.
    f.FSPRMaestroCuentasContactos.userClickCell(2, 1);
    alEditar([&](MFRMNovedadesMaestroCuentasContactos& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
        // When deleting, the focus starts on the exit button and not on the one that deletes.
        EXPECT_TRUE(e.SCMDSalir.hasFocus());
        e.clickControl(e.SCMDGrabar);
    });
    f.clickControl(f.SCMDBorrar);
    EXPECT_EQ(contactos(), 1);
    EXPECT_EQ(emails(),
              (std::vector<std::string>{"F-GENERAL info@agronorte.test", "F-GENERAL ventas@agronorte.test"}));
    // The modification happened first, but the B row leads because both share the same text and
    // are then sorted by operation.
    EXPECT_EQ(auditoria(), (std::vector<std::string>{"MCCONTACTOS B 1-10/F-RESUMEN_CUENTA",
                                                     "MCCONTACTOS M 1-10/F-RESUMEN_CUENTA"}));
}

// A save that fails part-way leaves neither the contact nor its audit row, and the form keeps what
// was typed for another try.
TEST_P(Contactos, AFailedSaveRollsBackWithItsAuditRowAndKeepsTheForm) {
    // A copy of the global catalogue in which one procedure refuses. Each entry is copied before
    // its body is replaced, so the global one stays intact for the retry and for the other tests.
    db::Catalogue catalogo;
    for (const std::string& nombre : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(nombre);
        if (nombre == "Alta_MAD_MaestroCuentasContactosEmails")
            p.body = [](db::ProcedureCall&) {
                throw db::ProcedureRefusal(db::ErrorKind::General, "sin lugar");
            };
        catalogo.add(std::move(p));
    }
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    alEditar([&](MFRMNovedadesMaestroCuentasContactos& e) {
        e.MCBXTipoContacto.setListIndex(1);
        e.FTXTIdContacto.setText("Compras");
        e.FTXTNombreCompleto.setText("Laura Gómez");
        e.FTXTEmail.setText("compras@agronorte.test");
        // The failing catalogue is in place only around this click. It is a local of the test, so
        // the session must not keep pointing at it, and the retry below needs the working
        // procedures.
        s().Catalogo = &catalogo;
        host_.expectMessage("Alta_MAD_MaestroCuentasContactosEmails", MsgResult::OK, "Error grave..!!!");
        e.clickControl(e.SCMDGrabar);
        s().Catalogo = &db::Catalogue::global();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTIdContacto.text(), "Compras");
        EXPECT_EQ(e.FTXTNombreCompleto.text(), "Laura Gómez");
        EXPECT_EQ(e.FTXTEmail.text(), "compras@agronorte.test");
        // Still the 2 contacts of SetUp: the new contact is undone together with the address that
        // was refused.
        EXPECT_EQ(contactos(), 2);
        EXPECT_TRUE(auditoria().empty());
        // The second try saves with nothing typed again. Just one audit row results from the two
        // attempts.
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    f.clickControl(f.SCMDAgregar);
    EXPECT_EQ(contactos(), 3);
    EXPECT_EQ(auditoria(), std::vector<std::string>{"MCCONTACTOS A 1-10/P-Compras"});
}

TEST_P(Contactos, AddressesAreEditedInPlaceAndAFixedContactKeepsItsLast) {
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    ui::Grid& e = f.FSPRMaestroCuentasContactosEmails;
    // RESUMEN_CUENTA is fixed and has a single address, so the deletion is refused and the button
    // stays at "&Nuevo".
    f.FSPRMaestroCuentasContactos.userClickCell(2, 1);
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "Un contacto fijo debe tener al menos una dirección de email. No se puede eliminar.",
                        MsgResult::OK, "Atención");
    f.clickControl(f.SCMDEBorrar);
    EXPECT_EQ(f.SCMDENuevo.caption(), "&Nuevo");

    // SCMDENuevo changes its role with its caption: "&Nuevo" starts an addition, "Gra&bar" saves
    // it and "Bor&rar" confirms a deletion. That is why the same button is clicked twice for one
    // operation.
    f.clickControl(f.SCMDENuevo);
    EXPECT_EQ(f.SCMDENuevo.caption(), "Gra&bar");
    EXPECT_TRUE(f.FTXTEmail.hasFocus());
    EXPECT_FALSE(f.FTXTEmail.readOnly());
    // The domain has no dot, which is enough for the format check to reject it.
    f.FTXTEmail.setText("tesoreria@agronorte");
    host_.expectMessage("El formato de la dirección de email es inválido", MsgResult::OK, "Advertencia");
    f.clickControl(f.SCMDENuevo);
    EXPECT_EQ(f.FTXTEmail.text(), "") << "back to idle, the text dropped";
    EXPECT_TRUE(f.FTXTEmail.readOnly());
    f.clickControl(f.SCMDENuevo);
    f.FTXTEmail.setText("tesoreria@agronorte.test");
    f.clickControl(f.SCMDENuevo);
    EXPECT_EQ(columna(e, 1), (std::vector<std::string>{"pagos@agronorte.test", "tesoreria@agronorte.test"}));

    // With two, one goes after the question; leaving the box drops a change.
    e.userClickCell(1, 1);
    // This click only prepares the deletion and puts the focus on cancel; the question comes with
    // the next click on SCMDENuevo.
    f.clickControl(f.SCMDEBorrar);
    EXPECT_EQ(f.SCMDENuevo.caption(), "Bor&rar");
    EXPECT_TRUE(f.SCMDECancelar.hasFocus());
    host_.expectMessage("Está seguro que desea eliminar la dirección de email selecionada..?", MsgResult::Yes,
                        "Atención");
    f.clickControl(f.SCMDENuevo);
    EXPECT_EQ(columna(e, 1), std::vector<std::string>{"tesoreria@agronorte.test"});
    f.clickControl(f.SCMDEModificar);
    EXPECT_EQ(f.FTXTEmail.text(), "tesoreria@agronorte.test");
    f.FTXTEmail.setText("caja@agronorte.test");
    f.requestFocus(f.FSPRMaestroCuentasContactos);
    EXPECT_EQ(f.SCMDENuevo.caption(), "&Nuevo");
    // F-RESUMEN_CUENTA sorts after F-GENERAL, so its only remaining address is the last entry.
    EXPECT_EQ(emails().back(), "F-RESUMEN_CUENTA tesoreria@agronorte.test");
    // The list is in text order, so the deletion of "pagos" precedes the earlier addition of
    // "tesoreria". The refused deletion, the invalid address and the dropped edit leave no row.
    EXPECT_EQ(auditoria(),
              (std::vector<std::string>{"MCCONTACTOSEMAILS B pagos@agronorte.test en F-RESUMEN_CUENTA",
                                        "MCCONTACTOSEMAILS A tesoreria@agronorte.test en F-RESUMEN_CUENTA"}));
}

// The mail goes to every address of the contact, or only to the one clicked in the lower grid.
TEST_P(Contactos, TheMailActionAddressesTheWholeContactOrTheAddressClicked) {
    std::vector<std::string> para;
    // The same handler serves both openings and collects the recipients of each in para.
    host_.onModal("MFRMGrillaMaestroCuentasContactosEnvioEmail", [&](ui::Form& f) {
        auto& d = dynamic_cast<accounts::MFRMGrillaMaestroCuentasContactosEnvioEmail&>(f);
        para.push_back(d.FTXTPara.text());
        d.clickControl(d.SCMDSalir);
    });
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    // No address has been clicked yet, so all those of GENERAL are taken, joined with semicolons.
    f.clickControl(f.SCMDEnviarEmail);
    f.FSPRMaestroCuentasContactosEmails.userClickCell(2, 1);
    f.clickControl(f.SCMDEnviarEmail);
    EXPECT_EQ(para, (std::vector<std::string>{"info@agronorte.test;ventas@agronorte.test",
                                              "ventas@agronorte.test"}));
    // The session keeps the recipients of the latest opening, not those of both.
    EXPECT_EQ(s().GLO_DestinatariosEmail, std::vector<std::string>{"ventas@agronorte.test"});
    grilla_.reset();
    s().GLO_EnvioEmail = "N";
    EXPECT_FALSE(abrir().SCMDEnviarEmail.visible());
}

TEST_P(Contactos, TheSearchFollowsTheTypedTextApostropheIncluded) {
    contacto("P", "O'Brien", "Sean");
    contacto("P", "Ana", "Ana");
    MFRMGrillaMaestroCuentasContactos& f = abrir();
    f.clickControl(f.MOPTBuscarLike);
    f.requestFocus(f.FTXTBuscar);
    // "'b" finds "O'Brien": this mode matches anywhere in the id, ignores case and takes the quote
    // literally.
    f.FTXTBuscar.setText("'b");
    // Typing alone does not search; the search runs when the host's clock moves on, which the test
    // does by hand.
    host_.advance(2300);
    EXPECT_EQ(columna(f.FSPRMaestroCuentasContactos, 2), std::vector<std::string>{"O'Brien"});
    f.FTXTBuscar.setText("zz");
    host_.expectMessage(ui::MsgIcon::Critical, "No Hay Registros para Visualizar", MsgResult::OK,
                        "Advertencia");
    host_.advance(2300);
    // With no contact listed there is nothing to modify and none to attach an address to, so both
    // buttons are disabled.
    EXPECT_FALSE(f.SCMDModificar.enabled());
    EXPECT_FALSE(f.SCMDENuevo.enabled());
    host_.advance(2300);  // no change: nothing again
    f.FTXTBuscar.setText("O'");
    // Changing the option searches at once, without moving the clock. This mode keeps the ids from
    // the typed text onwards, not only those that begin with it: "RESUMEN_CUENTA" sorts after "O'"
    // and stays, while "GENERAL" and "Ana" go before it and drop out.
    f.clickControl(f.MOPTBuscarInicial);
    EXPECT_EQ(columna(f.FSPRMaestroCuentasContactos, 2),
              (std::vector<std::string>{"RESUMEN_CUENTA", "O'Brien"}));
}

TEST_P(Contactos, TheAccountBrowseOpensTheContactsByName) {
    forms::Apertura a{s(), "MFRMGrillaMaestroCuentasContactos"};
    // The same four values that abrir sets by hand, here passed as a list of property names.
    a.propiedades = {{"PrimeraActivacion", Value(true)},
                     {"FPLIUen", Value(std::int16_t{1})},
                     {"FPLICodigoCuenta", Value(std::int32_t{10})},
                     {"FTXTNombre", Value("Agro Norte S.A.")}};
    host_.onModal("MFRMGrillaMaestroCuentasContactos", [](ui::Form& f) {
        auto& g = dynamic_cast<MFRMGrillaMaestroCuentasContactos&>(f);
        EXPECT_EQ(g.FSPRMaestroCuentasContactos.maxRows(), 2);
        g.clickControl(g.SCMDSalir);
    });
    s().GLO_Modo = "M";
    // The result is true even though the form was left through Salir, so it does not mean that a
    // contact was chosen.
    EXPECT_TRUE(forms::AbrirFormulario(a));
}

// The split is a static function of the path alone, so it needs neither the fixture nor an engine.
TEST(AdjuntoContacto, ThePathSplitsAtItsLastSeparator) {
    using D = accounts::MFRMGrillaMaestroCuentasContactosEnvioEmail;
    // Both kinds of slash count as separators. The folder half keeps its final one, so joining the
    // halves gives the original path; with no separator the folder is empty.
    EXPECT_EQ(D::SepararAdjunto("C:\\Exportaciones\\Mails\\nota.pdf"),
              std::make_pair(std::string("C:\\Exportaciones\\Mails\\"), std::string("nota.pdf")));
    EXPECT_EQ(D::SepararAdjunto("/home/ana/nota.pdf"),
              std::make_pair(std::string("/home/ana/"), std::string("nota.pdf")));
    EXPECT_EQ(D::SepararAdjunto("nota.pdf"), std::make_pair(std::string(), std::string("nota.pdf")));
}

}  // namespace
