// The voucher-book edit window: its field checks, the save of each mode with its audit row, a save
// that fails, the lock of a book being changed or deleted, the grain books' letters and frame.
#include "lookups/voucher_books/IEMFRMTalonariosComprobantes.h"
#include "platform/db/Catalogue.h"
#include "tests/lookups/voucher_books/Talonarios.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Estacion.h"

#include <optional>

namespace {

using lookups::IEMFRMTalonariosComprobantes;
using talonariostest::kCai;
using talonariostest::kCuitEmpresa;
using talonariostest::kCuitProveedor;
using Campo = IEMFRMTalonariosComprobantes::Campo;

// Fixture of the edit window's tests. Action picks the mode: 1 adds a book, 2 changes one, 3
// deletes one and 4 views it. A new book needs no key; the other modes find theirs through the
// GS_Cla_, GI_Cla_ and GL_Cla_ members, so the book has to be stored with libro() before the
// window is opened on it.
class Edicion : public talonariostest::Talonarios {
  protected:
    // The window on the session, shown (not modally) in the mode given.
    std::unique_ptr<IEMFRMTalonariosComprobantes> abrir(std::uint8_t accion, bool propios = false,
                                                        const std::string& cuit = "") {
        // Mode, flags and CUIT are assigned before show(), so the window finds them in place when
        // it comes up. The caller owns the window through the unique_ptr.
        auto f = std::make_unique<IEMFRMTalonariosComprobantes>(s());
        f->Action = accion;
        f->primeractivacion = true;
        f->LOC_Propios = propios;
        f->GS_Cla_CUIT = cuit;
        f->show();
        return f;
    }
    // The window on a stored book of the supplier (FA A 1, first number 1).
    std::unique_ptr<IEMFRMTalonariosComprobantes> abrirLibro(std::uint8_t accion, data::Session& sesion,
                                                             std::int32_t primero = 1) {
        // The five key values together name one stored book: CUIT, type, letter, point of sale and
        // first number. Only the first number is a parameter; a test that stores its book under
        // another letter or type cannot use this helper as it stands.
        auto f = std::make_unique<IEMFRMTalonariosComprobantes>(sesion);
        f->Action = accion;
        f->primeractivacion = true;
        f->GS_Cla_CUIT = kCuitProveedor;
        f->GS_Cla_TIPO = "FA";
        f->GS_Cla_LETRA = "A";
        f->GI_Cla_PUNTOVENTA = 1;
        f->GL_Cla_PRIMERNUMERO = primero;
        f->show();
        return f;
    }
    // A new book of the supplier typed in whole: A 1, first..last, the CAI, expiry 31/12/2030, no
    // fiscal controller.
    void tipearLibro(IEMFRMTalonariosComprobantes& f, const std::string& primero, const std::string& ultimo,
                     const std::string& cai = kCai) {
        // The fields are filled in the order a user meets them, and leaving a field runs its
        // check. The order matters: the last number is judged against the first, so the first has
        // to be there already. The date goes in as ddmmyyyy without separators.
        escribirYSalir(f, f.FmskCuit, kCuitProveedor);
        escribirYSalir(f, f.FtxtLetra, "A");
        escribirYSalir(f, f.FintSucursal, "1");
        escribirYSalir(f, f.FintPrimerComprobante, primero);
        escribirYSalir(f, f.FintUltimoComprobante, ultimo);
        escribirYSalir(f, f.FtxtCAI, cai);
        escribirYSalir(f, f.FmskFechaVencimiento, "31122030");
    }
    // With no message yet there is nothing for lastMessage() to point at, so an empty text is
    // returned instead.
    std::string textoUltimo() const { return host_.messages().empty() ? "" : host_.lastMessage()->text; }
};
ORV_ON_BOTH_ENGINES(Edicion);

TEST_P(Edicion, EachFieldSaysWhatIsWrongAndKeepsTheFocus) {
    // The stored book starts at 40 and the first numbers typed below are 1 and 0, so no message of
    // this test comes from a collision of ranges.
    libro(kCuitProveedor, "**", "A", 1, 40, 100);
    struct Caso {
        const char* nombre;
        Campo campo;
        const char* valor;
        const char* mensaje;
    };
    // The two CUITs fail for different reasons. For 2012345678 the weights 5,4,3,2,7,6,5,4,3,2 add
    // up to 148, which leaves 5 when divided by 11, so the check digit is 11 - 5 = 6 and the 7
    // typed is wrong. For 2720000002 the sum is 48, the remainder 4 and the digit 7, as typed:
    // that number is well formed and fails later, for want of a holder. In the last case
    // 31/02/2030 has the right shape but is no day of the calendar.
    const Caso casos[] = {
        {"a CUIT whose check digit is wrong", Campo::Cuit, "20123456787", "Cuit Inválido"},
        {"a CUIT nobody holds", Campo::Cuit, "27200000027", "Cuit sin Titular"},
        {"no letter", Campo::Letra, "", "\r\nEl dato LETRA DE COMPROBANTE es obligatorio."},
        {"no first number", Campo::Primero, "", "\r\nEl dato PRIMER COMPROBANTE es obligatorio."},
        {"a first number 0", Campo::Primero, "0", "\r\nEl dato PRIMER COMPROBANTE es Inválido."},
        {"a last number before the first", Campo::Ultimo, "0", "\r\nEl dato ULTIMO COMPROBANTE es Inválido."},
        {"a CAI of 13 characters", Campo::Cai, "1234567890123", "CAI Invalido"},
        {"no CAI", Campo::Cai, "", "\r\nEl dato CAI es obligatorio."},
        {"an expiry that is no date", Campo::Vencimiento, "31022030", "Vencimiento Inválido"},
    };
    // Each case gets a window of its own, so nothing typed or refused in one case is left over in
    // the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = abrir(1);
        ui::Edit* campo = nullptr;
        switch (c.campo) {
            case Campo::Letra:
                campo = &f->FtxtLetra;
                break;
            case Campo::Primero:
                campo = &f->FintPrimerComprobante;
                break;
            case Campo::Ultimo:
                campo = &f->FintUltimoComprobante;
                break;
            case Campo::Cai:
                campo = &f->FtxtCAI;
                break;
            case Campo::Vencimiento:
                campo = &f->FmskFechaVencimiento;
                break;
            // Campo::Cuit comes here. A case added to the table for another field needs its own
            // branch, or its value would be typed into the CUIT.
            default:
                campo = &f->FmskCuit;
        }
        // The host keeps the messages of the earlier cases, so the test measures the growth of the
        // list, not its size.
        const std::size_t antes = host_.messages().size();
        // The other fields are tried with a good CUIT and a first number of 1, which is what makes
        // a last number of 0 too low. The 1 is set directly, without leaving the field. This
        // happens after the count was taken, so a stray message here would break the check for
        // exactly one more.
        if (campo != &f->FmskCuit) {
            escribirYSalir(*f, f->FmskCuit, kCuitProveedor);
            f->FintPrimerComprobante.setText("1");
        }
        // The answer has to be queued before the field is left, because the message box opens
        // during that call.
        host_.expectMessage(c.mensaje, ui::MsgResult::OK, "Mensaje de Validacion");
        escribirYSalir(*f, *campo, c.valor);
        ASSERT_EQ(host_.messages().size(), antes + 1);
        EXPECT_EQ(textoUltimo(), c.mensaje);
        // The refusal shows in the focus as well: it is back on the field just left, so the user
        // cannot go on with a wrong value.
        EXPECT_EQ(f->activeControl(), campo);
        f->hide();
    }
}

TEST_P(Edicion, ANewRangeIsRefusedAtTheNumberThatRunsIntoAnotherBook) {
    // The registered book holds 40 to 100 for any type. A new book from 1 to 50 would share 40 to
    // 50 with it, while one from 1 to 39 ends right below it; 39 is the highest last number that
    // fits.
    libro(kCuitProveedor, "**", "A", 1, 40, 100);
    auto f = abrir(1);
    escribirYSalir(*f, f->FmskCuit, kCuitProveedor);
    escribirYSalir(*f, f->FtxtLetra, "A");
    escribirYSalir(*f, f->FintSucursal, "1");
    escribirYSalir(*f, f->FintPrimerComprobante, "1");
    EXPECT_TRUE(host_.messages().empty()) << "the first number alone collides with nothing";
    host_.expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato ULTIMO COMPROBANTE es Inválido.",
                        ui::MsgResult::OK, "Mensaje de Validacion");
    escribirYSalir(*f, f->FintUltimoComprobante, "50");
    EXPECT_EQ(f->activeControl(), &f->FintUltimoComprobante);
    // Up to the registered book it goes.
    escribirYSalir(*f, f->FintUltimoComprobante, "39");
    // The focus moving on to the next field is the sign that 39 was accepted.
    EXPECT_EQ(f->activeControl(), &f->FtxtCAI);
}

TEST_P(Edicion, ABookOfASuppliersCuitIsSavedForAnyTypeWithItsAuditRow) {
    auto f = abrir(1);
    EXPECT_EQ(f->caption(), "Ingreso de Talonario");
    EXPECT_EQ(f->FtxtUenNombre.text(), "CASA CENTRAL");
    tipearLibro(*f, "1", "500");
    EXPECT_EQ(f->FtxtCuitDe.text(), "Cuenta Corriente");
    EXPECT_EQ(f->McboTipoComprobante.listCount(), 0) << "a supplier's CUIT has no types";
    EXPECT_EQ(f->McboControladorFiscal.text(), "No");
    f->clickControl(f->SCMDGrabar);
    EXPECT_TRUE(host_.messages().empty()) << textoUltimo();
    db::RecordSet rs = admin->query("SELECT * FROM COMPROBANTES");
    // An ASSERT, not an EXPECT: the lines below read the columns of the row and need one to be
    // there.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["CBT_CUIT"].toText(), kCuitProveedor);
    // The window offered no types for this CUIT, so the book is stored under the "**" that stands
    // for any type.
    EXPECT_EQ(rs["CBT_TIPO"].toText(), "**");
    EXPECT_EQ(rs["CBT_LETRA"].toText(), "A");
    EXPECT_EQ(rs["CBT_PUNTOVENTA"].toInt32(), 1);
    EXPECT_EQ(rs["CBT_PRIMERNUMERO"].toInt32(), 1);
    EXPECT_EQ(rs["CBT_ULTIMONUMERO"].toInt32(), 500);
    EXPECT_EQ(rs["CBT_UENASIGNADA"].toInt32(), 0);
    EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(rs["CBT_NUMEROPLANTAONCCA"].toInt32(), 0);
    EXPECT_EQ(rs["CBT_CAI"].toText(), kCai);
    // dateOnly() drops the time of day, so the comparison is by calendar day.
    EXPECT_EQ(rs["CBT_VTOCAI"].toDate().dateOnly(), db::DateTime::date(2030, 12, 31));
    EXPECT_EQ(rs["CBT_CONFIS"].toText(), "N");
    EXPECT_EQ(rs["CBT_MEDIOTRANSPORTE"].toText(), "A");
    EXPECT_EQ(rs["CBT_PRODUCCIONPROPIA"].toText(), "N");
    db::RecordSet aud = admin->query("SELECT * FROM AUDITORIA");
    ASSERT_EQ(aud.recordCount(), 1);
    EXPECT_EQ(aud["AUD_OPERACION"].toText(), "A");
    // The audit text names the book by its key: CUIT, type, letter and two numbers. Point of sale
    // and first number are both 1 here, so this line would not notice if they were swapped. The
    // last number, 500, is not part of it.
    EXPECT_EQ(aud["AUD_INFORMACION"].toText(), std::string("Cuit:") + kCuitProveedor + "-Tipo:**-Nro.:A 1 1");
    EXPECT_EQ(aud["AUD_TABLA"].toText(), "Talonario de Comprobantes");
    // Ready for the next book of the same CUIT; the book saved stays the window's key.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FmskCuit.unFmtText(), kCuitProveedor);
    EXPECT_EQ(f->FintPrimerComprobante.text(), "0");
    EXPECT_EQ(f->FtxtCAI.text(), "");
    // The register relies on this key after the window closes, to put its cursor on the book just
    // added.
    EXPECT_EQ(f->GS_Cla_TIPO, "**");
    EXPECT_EQ(f->GL_Cla_PRIMERNUMERO, 1);
}

TEST_P(Edicion, ASuppliersBookWhoseCaiHasExpiredIsRefusedWithAMessage) {
    auto f = abrir(1);
    // The helper types a valid expiry first; the next line replaces it, leaving the date as the
    // one thing wrong with the book.
    tipearLibro(*f, "1", "500");
    escribirYSalir(*f, f->FmskFechaVencimiento, "04032024");  // the day before the session's date
    host_.expectMessage(ui::MsgIcon::Exclamation,
                        "El CAI está vencido: su Fecha de Vencimiento es anterior a la fecha del sistema.",
                        ui::MsgResult::OK, "Mensaje de Validacion");
    // 04/03/2024 is a real date, so leaving the field raises nothing. The comparison with the
    // system date belongs to the save, which stops there, returns the focus to the expiry and
    // stores no book.
    f->clickControl(f->SCMDGrabar);
    EXPECT_EQ(f->activeControl(), &f->FmskFechaVencimiento);
    EXPECT_EQ(libros(), 0);
}

TEST_P(Edicion, InOwnBooksAPointOfSaleWithoutTheTypesNumberingIsObligatory) {
    auto f = abrir(1, true, kCuitEmpresa);
    EXPECT_TRUE(f->FmskCuit.readOnly());
    // The CUIT is given and read-only; typing it again serves to leave the field, which fills in
    // whose it is and loads the types.
    escribirYSalir(*f, f->FmskCuit, kCuitEmpresa);
    EXPECT_EQ(f->FtxtCuitDe.text(), "Empresa");
    ASSERT_EQ(f->McboTipoComprobante.listCount(), 2);
    // Only the first 13 characters are compared: the padded number, the code in brackets and the
    // start of the description.
    EXPECT_EQ(f->McboTipoComprobante.list(0).substr(0, 13), "  1 - (FA) FA");
    f->McboTipoComprobante.setListIndex(0);
    // Choosing in the list is not enough: Tab leaves the combo, as a user would, before the letter
    // is typed.
    f->pressKey(ui::keys::Tab);
    escribirYSalir(*f, f->FtxtLetra, "A");
    host_.expectMessage(ui::MsgIcon::Exclamation, "\r\nEl dato PUNTO VENTA DE COMPROBANTE es obligatorio.",
                        ui::MsgResult::OK, "Mensaje de Validacion");
    // Type FA is numbered at point of sale 1 and not at 2. The 2 is answered with the message for
    // a missing value, and the focus stays until 1 is typed.
    escribirYSalir(*f, f->FintSucursal, "2");
    EXPECT_EQ(f->activeControl(), &f->FintSucursal);
    escribirYSalir(*f, f->FintSucursal, "1");
    EXPECT_EQ(f->activeControl(), &f->FintPrimerComprobante);
    EXPECT_EQ(f->CodigoTipo(), "FA");
}

using prueba::CatalogoConFalla;

TEST_P(Edicion, ASaveThatFailsWritesNothingAndKeepsWhatWasTyped) {
    // One round fails on the book's own insertion, the other on its audit row. In both, neither
    // row may remain, so book and audit row have to be saved as one unit: a book left behind
    // without its audit row would show up in the counts below.
    for (const char* falla : {"Alta_TalonarioComprobante", "Nove_Auditoria"}) {
        SCOPED_TRACE(falla);
        CatalogoConFalla catalogo(falla, 547);
        // The session keeps a bare pointer to a catalogue that lives only for this round. It has
        // to point back to the global one before the round ends, as it does ahead of the second
        // save.
        s().Catalogo = catalogo.get();
        auto f = abrir(1);
        tipearLibro(*f, "1", "500");
        host_.expectMessage(ui::MsgIcon::Critical,
                            "GrabarForm_Numero: 547\r\nError al grabar en " + std::string(falla),
                            ui::MsgResult::OK, "Mensaje de Error");
        f->clickControl(f->SCMDGrabar);
        EXPECT_EQ(libros(), 0);
        EXPECT_EQ(auditorias(), 0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->FmskCuit.unFmtText(), kCuitProveedor);
        EXPECT_EQ(f->FintUltimoComprobante.text(), "500");
        EXPECT_EQ(f->FtxtCAI.text(), kCai);
        // The window was opened without a key, and the key is filled in only by a save that
        // succeeds; after the failure it is still empty.
        EXPECT_EQ(f->GS_Cla_CUIT, "");
        EXPECT_TRUE(f->SCMDGrabar.enabled());
        // Once the procedures answer again, the same window saves what it holds.
        s().Catalogo = &db::Catalogue::global();
        // Nothing is typed again: the save works from what the fields still hold, which is why the
        // checks above insist on them.
        f->clickControl(f->SCMDGrabar);
        EXPECT_EQ(libros(), 1);
        EXPECT_EQ(auditorias(), 1);
        // The second round types the same range, 1 to 500. With the first round's book still
        // stored it would be refused as a collision, and the counts would no longer start from
        // zero.
        admin->execute("DELETE FROM COMPROBANTES");
        admin->execute("DELETE FROM AUDITORIA");
        f->hide();
    }
}

TEST_P(Edicion, ChangingABooksLastNumberCannotRunIntoTheNextBook) {
    // Two books with a gap from 101 to 149 between them. A last number of 160 runs into the second
    // book, which starts at 150; 149 is the highest the first can take.
    libro(kCuitProveedor, "FA", "A", 1, 1, 100);
    libro(kCuitProveedor, "FA", "A", 1, 150, 200);
    auto f = abrirLibro(2, s());
    EXPECT_EQ(f->caption(), "Modificación de Talonario");
    // The first number belongs to the book's key, so a change cannot touch it and the focus starts
    // on the last number.
    EXPECT_FALSE(f->FintPrimerComprobante.enabled());
    EXPECT_EQ(f->activeControl(), &f->FintUltimoComprobante);
    host_.expectMessage("\r\nEl dato ULTIMO COMPROBANTE es Inválido.", ui::MsgResult::OK,
                        "Mensaje de Validacion");
    escribirYSalir(*f, f->FintUltimoComprobante, "160");
    EXPECT_EQ(f->activeControl(), &f->FintUltimoComprobante);
    // Within its own range and the gap it goes: a book never collides with itself.
    escribirYSalir(*f, f->FintUltimoComprobante, "149");
    escribirYSalir(*f, f->FtxtCAI, "99999999999999");
    f->clickControl(f->SCMDGrabar);
    // Unlike adding, which stays open for the next book, a change closes the window once it is
    // saved.
    EXPECT_FALSE(f->isVisible());
    db::RecordSet rs =
        admin->query("SELECT CBT_ULTIMONUMERO, CBT_CAI FROM COMPROBANTES WHERE CBT_PRIMERNUMERO = 1");
    EXPECT_EQ(rs["CBT_ULTIMONUMERO"].toInt32(), 149);
    EXPECT_EQ(rs["CBT_CAI"].toText(), "99999999999999");
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'M'"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0) << "Salir released the book";
}

TEST_P(Edicion, DeletingAsksFirstAndCancelWritesNothing) {
    libro(kCuitProveedor, "FA", "A", 1, 5, 100);  // its first number apart from its point of sale
    // Cancel goes first because the book must still be there for the OK round. Cancel leaves one
    // book and no audit row; OK leaves no book and one 'B' row.
    for (ui::MsgResult respuesta : {ui::MsgResult::Cancel, ui::MsgResult::OK}) {
        auto f = abrirLibro(3, s(), 5);
        EXPECT_EQ(f->caption(), "Eliminación de Talonario");
        // The lock is taken when the window opens, before the question is asked, and is released
        // on both answers.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 1);
        host_.expectMessage("Está a punto de Eliminar el siguiente Talonario.\r\nDel: 5 al 100", respuesta,
                            "Eliminar Talonario");
        f->clickControl(f->SCMDGrabar);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
        const bool borrado = respuesta == ui::MsgResult::OK;
        EXPECT_EQ(libros(), borrado ? 0 : 1);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_OPERACION = 'B'"), borrado ? 1 : 0);
    }
}

TEST_P(Edicion, ASecondStationMeetsTheLockAndGivingUpClosesTheWindow) {
    libro(kCuitProveedor, "FA", "A", 1, 1, 100);
    auto f = abrirLibro(2, s());
    ASSERT_TRUE(f->isVisible());
    {
        // The second user works on the same database with a session, a host and a forms library of
        // its own, so the two windows meet only through the lock table. The inner block ends that
        // station before the first window gives up its lock.
        prueba::Estacion beto(base->cs(), "BETO", "PC-BETO");
        iniciar(*beto);
        forms::Libreria libBeto(beto.host);
        beto.host.expectMessage("", ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        IEMFRMTalonariosComprobantes otra(*beto);
        otra.Action = 2;
        otra.primeractivacion = true;
        otra.GS_Cla_CUIT = kCuitProveedor;
        otra.GS_Cla_TIPO = "FA";
        otra.GS_Cla_LETRA = "A";
        otra.GI_Cla_PUNTOVENTA = 1;
        otra.GL_Cla_PRIMERNUMERO = 1;
        otra.show();
        EXPECT_FALSE(otra.isVisible());
        // No answer left in the queue proves that the lock box did appear and took the Cancel; a
        // window that closed for another reason would leave it pending.
        EXPECT_EQ(beto.host.pendingAnswers(), 0u);
        // Viewing takes no lock: the book opens while it is held.
        IEMFRMTalonariosComprobantes vista(*beto);
        vista.Action = 4;
        vista.primeractivacion = true;
        vista.GS_Cla_CUIT = kCuitProveedor;
        vista.GS_Cla_TIPO = "FA";
        vista.GS_Cla_LETRA = "A";
        vista.GI_Cla_PUNTOVENTA = 1;
        vista.GL_Cla_PRIMERNUMERO = 1;
        vista.show();
        EXPECT_TRUE(vista.isVisible());
        EXPECT_FALSE(vista.SCMDGrabar.visible());
        EXPECT_EQ(vista.FintUltimoComprobante.text(), "100");
        // The one lock is still that of the first window; the viewer has not added a second.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 1);
        vista.clickControl(vista.SCMDSalir);
        beto.s->conexion.reset();
        beto.s->GLO_ConexionADO.reset();
    }
    f->clickControl(f->SCMDSalir);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(Edicion, AGrainWaybillBookProposesItsLetterAndShowsTheWaybillFrame) {
    // This is the one type that the grain mode, LOC_CAC, offers below. Its letter P is what the
    // window proposes once the type is chosen.
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", db::Value("CE")},
                  {"TCO_SUCURSAL", db::Value(std::int16_t{0})},
                  {"TCO_LETRA", db::Value("P")},
                  {"TCO_TIPOTALONARIO", db::Value(std::int16_t{2})},
                  {"TCO_DESCRIPCION", db::Value("Carta de porte")}});
    // Built by hand because abrir() has no parameter for LOC_CAC, which must be set before show().
    auto f = std::make_unique<IEMFRMTalonariosComprobantes>(s());
    f->Action = 1;
    f->primeractivacion = true;
    f->LOC_CAC = true;
    f->GS_Cla_CUIT = kCuitEmpresa;
    f->show();
    // The frame depends on the type, so it stays hidden until the waybill is chosen and the combo
    // is left.
    EXPECT_FALSE(f->SFRMCartaPorte.visible());
    f->pressKey(ui::keys::Tab);  // the CUIT given: on to the types
    ASSERT_EQ(f->activeControl(), &f->McboTipoComprobante);
    ASSERT_EQ(f->McboTipoComprobante.listCount(), 1);
    f->McboTipoComprobante.setListIndex(0);
    f->pressKey(ui::keys::Tab);
    EXPECT_EQ(f->FtxtLetra.text(), "P");
    // The letter comes from the type's own row, so the user cannot type another.
    EXPECT_TRUE(f->FtxtLetra.readOnly());
    EXPECT_TRUE(f->SFRMCartaPorte.visible());
    EXPECT_TRUE(f->FPLINumeroPlantaONCCA.visible());
    EXPECT_TRUE(host_.messages().empty()) << textoUltimo();
}

}  // namespace
