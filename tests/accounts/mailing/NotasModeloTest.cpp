/*
 * Drives the model notes from end to end: keeping them in the browse and its editor, searching
 * them, and mailing one to the accounts marked in the selection form. These forms are modal, so
 * each helper registers a script with the host first and the script runs while its form is open,
 * nested inside the click or call that opened it. A script must close its form, or the opening
 * call does not come back as expected. Results are read from the note and audit tables, the
 * session globals and the mail sink.
 */
#include "accounts/mailing/MFRMGrillaNotasModelo.h"
#include "accounts/mailing/MFRMNovedadesNotasModelo.h"
#include "forms/Aperturas.h"
#include "platform/db/Error.h"
#include "tests/accounts/mailing/Mailing.h"

#include <fstream>

namespace mailingtest {
namespace {

using accounts::MFRMGrillaNotasModelo;
using accounts::MFRMNovedadesNotasModelo;
using G = accounts::GrillaEtiquetas;
using db::Value;
using ui::MsgResult;

// Asked when a note is saved without an attachment. The carriage return is part of the expected
// text.
constexpr const char* kSinAdjunto = "Desea continuar..?\rNo ha ingresado un archivo para adjuntar al email.";

class NotasModelo : public Mailing {
  protected:
    // Writes the row directly, so no audit row comes with it. The subject is built from the
    // description: "Circular" gets "Asunto Circular".
    void nota(std::int32_t numero, const std::string& descripcion, const std::string& cuerpo,
              const std::string& adjunto = "") {
        prueba::fila(*admin, "MAD_NOTASMODELO",
                     {{"NML_IDNUMERO", Value(numero)},
                      {"NML_DESCRIPCION", Value(descripcion)},
                      {"NML_ASUNTO", Value("Asunto " + descripcion)},
                      {"NML_CUERPO", Value(cuerpo)},
                      {"NML_ADJUNTO", Value(adjunto)}});
    }
    // The browse opened by name from the menu, driven by `guion`.
    void abrir(std::function<void(MFRMGrillaNotasModelo&)> guion) {
        // Cleared so that a mode left by an earlier form does not carry over into this opening.
        s().GLO_Modo = "";
        forms::Apertura a{s(), "MFRMGrillaNotasModelo"};
        a.propiedades = {{"PrimeraActivacion", Value(true)}};
        // Registered before the form opens, because AbrirFormulario returns only after the script
        // has run.
        host_.onModal("MFRMGrillaNotasModelo",
                      [guion](ui::Form& f) { guion(dynamic_cast<MFRMGrillaNotasModelo&>(f)); });
        EXPECT_TRUE(forms::AbrirFormulario(a));
    }
    // Call this before the click that opens the editor. A test that adds, modifies and deletes
    // registers a new script ahead of each step.
    void alEditar(std::function<void(MFRMNovedadesNotasModelo&)> guion) {
        host_.onModal("MFRMNovedadesNotasModelo",
                      [guion](ui::Form& f) { guion(dynamic_cast<MFRMNovedadesNotasModelo&>(f)); });
    }
    // The selection accepted with the labels' stored marks, after `antes` (what changes meanwhile).
    void alSeleccionar(std::function<void()> antes = {}) {
        // `antes` is captured by value because the script runs long after this function has
        // returned.
        host_.onModal("MFRMSeleccionCuentas", [antes](ui::Form& f) {
            auto& sel = dynamic_cast<MFRMSeleccionCuentas&>(f);
            // A UEN of 0 loads the accounts of every UEN.
            cargar(sel, "0");
            // Runs between the loading of the grid and its acceptance, so a change made here hits
            // accounts that are already listed.
            if (antes) antes();
            sel.clickControl(sel.SCMDEnviar);
        });
    }
    static Lista columna(const ui::Grid& g, int col) {
        Lista out;
        for (int r = 1; r <= g.maxRows(); ++r) out.push_back(g.text(r, col));
        return out;
    }
    // One text per note, as in "1 Circular 2 [C:\Notas\horarios.pdf]": number, description and
    // attachment, with empty brackets when there is none.
    Lista notas() {
        Lista out;
        for (db::RecordSet rs = admin->query("SELECT NML_IDNUMERO, NML_DESCRIPCION, NML_ADJUNTO FROM "
                                             "MAD_NOTASMODELO ORDER BY NML_IDNUMERO");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + " [" + rs[2].toText() + "]");
        return out;
    }
    // Sorted by the operation letter and not by time, so a deletion (B) comes before the
    // modification (M) that preceded it.
    Lista auditoria() {
        Lista out;
        for (db::RecordSet rs = admin->query(
                 "SELECT AUD_TABLA, AUD_OPERACION, AUD_INFORMACION FROM AUDITORIA ORDER BY AUD_OPERACION");
             !rs.eof(); rs.moveNext())
            out.push_back(rs[0].toText() + " " + rs[1].toText() + " " + rs[2].toText());
        return out;
    }
    // The attachment names of each mail the sink kept.
    Lista adjuntos() const {
        // Gives one entry per mail even when nothing is attached. Two plain mails give {"", ""},
        // and a mail with one file gives "horarios.pdf;".
        Lista out;
        for (const auto& m : sink_->mails()) {
            std::string nombres;
            for (const auto& p : testnet::parseMime(m.data).parts)
                if (!p.param("Content-Disposition", "filename").empty())
                    nombres += p.param("Content-Disposition", "filename") + ";";
            out.push_back(nombres);
        }
        return out;
    }
};
ORV_ON_BOTH_ENGINES(NotasModelo);

// Add (the attachment question answered No, then Yes), modify and delete, each with its audit row.
TEST_P(NotasModelo, ANoteIsAddedModifiedAndDeletedEachWithItsAuditRow) {
    abrir([&](MFRMGrillaNotasModelo& f) {
        // With no notes yet there is nothing to modify, but adding is open.
        EXPECT_FALSE(f.SCMDModificar.enabled());
        EXPECT_TRUE(f.SCMDAgregar.enabled());
        alEditar([&](MFRMNovedadesNotasModelo& e) {
            EXPECT_TRUE(e.FTXTDescripcion.hasFocus());
            host_.expectMessage(ui::MsgIcon::Exclamation, "El Asunto no puede estar vacío", MsgResult::OK,
                                "Advertencia");
            e.FTXTDescripcion.setText("Circular");
            e.clickControl(e.SCMDGrabar);
            // The refused save moves the focus to the box that has to be filled in.
            EXPECT_TRUE(e.FTXTAsunto.hasFocus());
            e.FTXTAsunto.setText("Nuevos horarios");
            e.FMEMCuerpo.setText("La planta abre a las 7.");
            host_.expectMessage(ui::MsgIcon::Question, kSinAdjunto, MsgResult::No, "Advertencia");
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible()) << "No stops the save";
            host_.expectMessage(ui::MsgIcon::Question, kSinAdjunto, MsgResult::Yes, "Advertencia");
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        });
        f.clickControl(f.SCMDAgregar);
        // The browse reads the notes again once the editor closes, so the new one is already in
        // its grid.
        EXPECT_EQ(columna(f.FSPRNotasModelo, 2), (Lista{"Circular"}));
        EXPECT_TRUE(f.SCMDEnviar.enabled());
        alEditar([&](MFRMNovedadesNotasModelo& e) {
            // The same editor serves to add, modify and delete. The button's caption tells which:
            // "&Aceptar" here, "&Borrar" in the deletion below.
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
            EXPECT_EQ(e.FTXTAsunto.text(), "Nuevos horarios");
            e.FTXTDescripcion.setText("Circular 2");
            // With an attachment given the question is not asked, so no answer is registered for
            // this save.
            e.FTXTAdjunto.setText("C:\\Notas\\horarios.pdf");
            e.clickControl(e.SCMDGrabar);
        });
        f.clickControl(f.SCMDModificar);
        alEditar([&](MFRMNovedadesNotasModelo& e) {
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
            // In a deletion the note is shown with its frame disabled, so it cannot be edited.
            EXPECT_FALSE(e.SFRMLugares.enabled());
            e.clickControl(e.SCMDGrabar);
        });
        // Read before the delete button is clicked, so it shows what the modification stored.
        EXPECT_EQ(notas(), (Lista{"1 Circular 2 [C:\\Notas\\horarios.pdf]"}));
        f.clickControl(f.SCMDBorrar);
        EXPECT_EQ(f.FSPRNotasModelo.maxRows(), 0);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(notas(), Lista{});
    // The audit text is number and description. The row of the addition has nothing before its
    // hyphen, while the other two carry the note's number, 1.
    EXPECT_EQ(auditoria(), (Lista{"MAD_NOTASMODELO A -Circular", "MAD_NOTASMODELO B 1-Circular 2",
                                  "MAD_NOTASMODELO M 1-Circular 2"}));
}

// An audit row that cannot be written rolls the note back and keeps the form open with what was
// typed.
TEST_P(NotasModelo, AFailedSaveKeepsTheFormOpenWithWhatWasTyped) {
    // A copy of the global procedures in which the one that writes the audit row throws. `p` is
    // itself a copy, so the global entry keeps its body.
    db::Catalogue catalogo;
    for (const std::string& n : db::Catalogue::global().names()) {
        db::Procedure p = *db::Catalogue::global().find(n);
        if (n == "Alta_Auditoria_NUE")
            p.body = [](db::ProcedureCall&) {
                throw db::ProcedureRefusal(db::ErrorKind::NotFound, "sin auditoría");
            };
        catalogo.add(std::move(p));
    }
    s().Catalogo = &catalogo;
    // The editor is opened here without the browse, so the test sets the mode for adding itself.
    s().GLO_Modo = "A";
    MFRMNovedadesNotasModelo e(s());
    e.PrimeraActivacion = true;
    e.show();
    e.FTXTDescripcion.setText("Circular");
    e.FTXTAsunto.setText("Horarios");
    e.FMEMCuerpo.setText("Abre a las 7.");
    // An attachment is given so that the only box to answer is the one for the failed save.
    e.FTXTAdjunto.setText("/srv/notas/horarios.pdf");
    host_.answer(MsgResult::OK);  // the save error
    e.clickControl(e.SCMDGrabar);
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.FTXTDescripcion.text(), "Circular");
    EXPECT_EQ(e.FMEMCuerpo.text(), "Abre a las 7.");
    // Saving stays available, so the user can try again without typing everything anew.
    EXPECT_TRUE(e.SCMDGrabar.enabled());
    // Neither table keeps a row: the note and its audit row are stored together or not at all.
    EXPECT_EQ(notas(), Lista{});
    EXPECT_EQ(auditoria(), Lista{});
    e.unload();
    // Put back after the form is unloaded and before the local catalogue is destroyed.
    s().Catalogo = &db::Catalogue::global();
}

// The search is bound: "al principio" lists the bodies from the text on (not only those starting
// with it), "en cualquier parte" those containing it in any case.
TEST_P(NotasModelo, TheSearchOnTheBodyIsBoundAndFollowsItsOption) {
    nota(1, "Uno", "Alfa campaña");
    nota(2, "Dos", "Beta O'Brien");
    nota(3, "Tres", "Gamma fletes");
    abrir([&](MFRMGrillaNotasModelo& f) {
        EXPECT_EQ(columna(f.FSPRNotasModelo, 1), (Lista{"3", "2", "1"})) << "newest first";
        f.requestFocus(f.FTXTBuscar);
        f.FTXTBuscar.setText("B");
        // The search waits for a pause after the typing, so the clock is moved on to let it run.
        host_.advance(2400);
        // "Beta" and "Gamma" sort at or after "B" and "Alfa" sorts before it, which leaves notes 3
        // and 2.
        EXPECT_EQ(columna(f.FSPRNotasModelo, 1), (Lista{"3", "2"}));
        // The quote reaches the query as plain text, and the lower-case form still finds
        // "O'Brien".
        f.FTXTBuscar.setText("o'brien");
        // Choosing the option searches at once, with no need to move the clock.
        f.clickControl(f.MOPTBuscarLike);
        EXPECT_EQ(columna(f.FSPRNotasModelo, 1), (Lista{"2"}));
        f.clickControl(f.SCMDSalir);
    });
}

// Of three marked accounts the second has lost its address meanwhile: the first and the third get
// the note, without an attachment when it has none, each mail logged.
TEST_P(NotasModelo, TheMarkedAccountsWithAnAddressGetTheNote) {
    destinatario(1, 110, "Primera S.A.", "primera@campo.test", 1);
    destinatario(1, 120, "Segunda S.A.", "segunda@campo.test", 1);
    destinatario(1, 130, "Tercera S.A.", "tercera@campo.test", 1);
    // Has an address but no mark, so it must get nothing.
    destinatario(1, 140, "Sin Marca S.A.", "sinmarca@campo.test", 0);
    nota(1, "Circular", "Estimados: la planta abre a las 7.");
    // Account 120 is listed and marked when its address goes. The send must therefore look the
    // address up again, and pass over the account without stopping at it.
    alSeleccionar(
        [&] { admin->execute("DELETE FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_CODIGOMAE = 120"); });
    abrir([&](MFRMGrillaNotasModelo& f) {
        f.clickControl(f.SCMDEnviar);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(destinos(), (std::vector<Lista>{{"primera@campo.test"}, {"tercera@campo.test"}}));
    EXPECT_EQ(adjuntos(), (Lista{"", ""}));
    ASSERT_EQ(sink_->mails().size(), 2u);
    const testnet::MimePart m = testnet::parseMime(sink_->mails()[0].data);
    EXPECT_EQ(testnet::decodeHeaderWords(m.header("subject")), "Asunto Circular");
    EXPECT_EQ(registro().size(), 2u);
    // The body of the note is still in the session global after the send.
    EXPECT_EQ(s().GLO_CuerpoEmail, "Estimados: la planta abre a las 7.");
}

// A stored path names its file after the last "\"; a path without one is the file's whole name.
TEST_P(NotasModelo, TheAttachmentIsSplitAtItsLastBackslash) {
    const std::filesystem::path archivo = carpeta_ / "horarios.pdf";
    std::ofstream(archivo) << "%PDF-1.4 horarios";
    destinatario(1, 110, "Primera S.A.", "primera@campo.test", 1);
    // Where the system separates folders with "/", this path has no backslash, so the folder stays
    // empty and the whole path is taken as the file.
    nota(1, "Sin barra", "Cuerpo", archivo.string());
    alSeleccionar();
    abrir([&](MFRMGrillaNotasModelo& f) {
        f.clickControl(f.SCMDEnviar);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_EQ(adjuntos(), (Lista{"horarios.pdf;"}));
    EXPECT_EQ(s().GLO_PathMails, "");
    EXPECT_EQ(s().GLO_ArchivoEmail, archivo.string());
    // The same file, now with a backslash before its name: the folder keeps its final backslash
    // and the file is "horarios.pdf". There is only one note, so the update needs no condition.
    admin->execute("UPDATE MAD_NOTASMODELO SET NML_ADJUNTO = ?",
                   {Value(carpeta_.string() + "\\horarios.pdf")});
    // The selection script registered above serves this second opening too.
    abrir([&](MFRMGrillaNotasModelo& f) {
        f.clickControl(f.SCMDEnviar);
        f.clickControl(f.SCMDSalir);
    });
    // The sink keeps the first mail, so the second is added to it.
    EXPECT_EQ(adjuntos(), (Lista{"horarios.pdf;", "horarios.pdf;"}));
    EXPECT_EQ(s().GLO_PathMails, carpeta_.string() + "\\");
    EXPECT_EQ(s().GLO_ArchivoEmail, "horarios.pdf");
}

// A cancelled selection mails nothing.
TEST_P(NotasModelo, ACancelledSelectionMailsNothing) {
    // This account is marked and has an address, so only the cancellation can keep the mail from
    // going out.
    destinatario(1, 110, "Primera S.A.", "primera@campo.test", 1);
    nota(1, "Circular", "Cuerpo");
    host_.onModal("MFRMSeleccionCuentas", [](ui::Form& f) {
        auto& sel = dynamic_cast<MFRMSeleccionCuentas&>(f);
        sel.clickControl(sel.SCMDSalir);
    });
    abrir([&](MFRMGrillaNotasModelo& f) {
        f.clickControl(f.SCMDEnviar);
        f.clickControl(f.SCMDSalir);
    });
    EXPECT_TRUE(sink_->mails().empty());
}

}  // namespace
}  // namespace mailingtest
