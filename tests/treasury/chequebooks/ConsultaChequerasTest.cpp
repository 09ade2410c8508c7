// The chequebook query: opened from the cheque dialog, its filters and buttons by mode, the deletion
// rule, the permission every way of opening a chequebook asks, and the row it lands on after an
// addition.
#include "forms/Aperturas.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/chequebooks/Chequeras.h"
#include "treasury/library/chequebooks/GrabarChequera.h"
#include "treasury/library/chequebooks/IEMFRMChequeras.h"
#include "treasury/library/chequebooks/IEMFRMConChequeras.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using db::Value;
using treasury::IEMFRMConChequeras;
using ui::MsgResult;
using C = IEMFRMConChequeras;

// Opens the chequebook query in its modes over a fixed set of five chequebooks and compares the
// grid rows, the buttons and the windows it opens. Windows opened from the query are played by
// handlers registered on the host before the click, and the bank and account lookups by
// substitutes that return a choice. Handlers count their runs or set a flag where a window that
// never opened would otherwise pass unnoticed. The last test drops a column and also saves through
// GrabarChequera directly.
constexpr const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";

class ConsultaChequeras : public chequerastest::Chequeras {
  protected:
    // Each row is there for one filter. Bank 7 has a normal and a deferred chequebook on 123/4 and
    // a normal one on 555/0; bank 11 repeats account and numbers 1000-1049, so only the bank tells
    // them apart; 9000-9099 carries the electronic format. The early return matters because the
    // base may skip the test, and then there is nothing to seed into.
    void SetUp() override {
        Chequeras::SetUp();
        if (IsSkipped()) return;
        chequera("123/4", "1000", "1049", Value(std::int16_t{12}));
        chequera("123/4", "2000", "2049", Value(std::int16_t{12}), 1);
        chequera("555/0", "3000", "3099", Value(std::int16_t{0}));
        chequera("123/4", "1000", "1049", Value(std::int16_t{32767}), 0, 11);  // another bank
        chequera("555/0", "9000", "9099", Value(std::int16_t{32767}));         // an e-cheque one
    }
    // Mode 4 only consults and mode 6 maintains. An empty bank or account leaves that filter open,
    // and the class decides between paper and electronic chequebooks.
    std::unique_ptr<C> abrir(std::uint8_t accion, const char* banco = "", const char* cuenta = "",
                             std::uint8_t clase = 2) {
        auto f = std::make_unique<C>(s());
        f->Action = accion;
        f->primeractivacion = true;
        f->FI_ClaseValor = clase;
        f->GS_Cla_DOC_EMISOR = banco;
        f->GS_Cla_DOC_CODIGOCTACTE = cuenta;
        f->show();
        return f;
    }
    static std::vector<std::string> filasGrilla(const C& f) {
        std::vector<std::string> out;
        const ui::Grid& g = f.FSPRGrillaChequeras;
        // Data rows start at 1; row 0 is the header, which a later test double-clicks to sort.
        for (int r = 1; r <= g.maxRows(); ++r)
            out.push_back(g.text(r, C::ColCuenta) + " " + g.text(r, C::ColDesde) + "-" +
                          g.text(r, C::ColHasta) + " " + g.text(r, C::ColClase));
        return out;
    }
};
ORV_ON_BOTH_ENGINES(ConsultaChequeras);

TEST_P(ConsultaChequeras, FromTheChequeDialogTheBankIsFixedAndOnlyItsChequebooksOfTheClassAreListed) {
    bool mostrada = false;
    // The opening below is modal, so the checks run inside this handler, and it must close the
    // window itself for the call to return.
    host().onModal("IEMFRMConChequeras", [&](ui::Form& v) {
        auto& f = dynamic_cast<C&>(v);
        mostrada = true;
        EXPECT_EQ(f.caption(), "Consulta de Chequeras");
        EXPECT_FALSE(f.McboClaseValor.enabled());
        EXPECT_FALSE(f.FintBanco.enabled());
        EXPECT_FALSE(f.FtxtCodigoctacte.enabled());
        EXPECT_EQ(f.FtxtDenominacionBanco.text(), "Banco de Galicia");
        EXPECT_EQ(f.activeControl(), &f.FSPRGrillaChequeras);
        // Two of the five are left out: the one of bank 11, and 9000-9099, whose format is
        // electronic while the class asked for is 2.
        EXPECT_EQ(filasGrilla(f),
                  (std::vector<std::string>{"123/4 1000-1049 Normal", "123/4 2000-2049 Diferido",
                                            "555/0 3000-3099 Normal"}));
        EXPECT_EQ(f.FSPRGrillaChequeras.text(1, C::ColFecha), "15/10/2024");
        for (ui::Button* b : {&f.SCMDAgregar, &f.SCMDActualizar, &f.SCMDEliminar}) EXPECT_FALSE(b->visible());
        EXPECT_TRUE(f.SCMDConsultar.enabled());
        EXPECT_TRUE(f.ScmdUsoChequera.enabled());
        // The account header sorts by account.
        f.FSPRGrillaChequeras.userDblClickCell(0, C::ColCuenta);
        EXPECT_EQ(f.FSPRGrillaChequeras.text(3, C::ColCuenta), "555/0");
        f.clickControl(f.SCMDSalir);
    });
    // What the cheque dialog's "Chequeras" passes for an own cheque of bank 7 without an account.
    forms::Apertura a{s(), "IEMFRMConChequeras"};
    // Properties travel by name and as typed values, so this path also checks that the window
    // accepts them that way, unlike abrir(), which sets the members directly.
    a.propiedades = {{"Action", Value::byte(4)},
                     {"primeractivacion", Value(true)},
                     {"FI_ClaseValor", Value::byte(2)},
                     {"GS_Cla_DOC_EMISOR", Value("7")},
                     {"GS_Cla_DOC_CODIGOCTACTE", Value("")}};
    ASSERT_TRUE(forms::AbrirFormulario(a));
    EXPECT_TRUE(mostrada);
    // The e-cheque class lists the bank's e-cheque chequebooks.
    auto e = abrir(4, "7", "", 10);
    // The chequebook of bank 11 has the electronic format too, so the bank filter must still hold
    // when the class changes.
    EXPECT_EQ(filasGrilla(*e), (std::vector<std::string>{"555/0 9000-9099 Normal"}));
}

TEST_P(ConsultaChequeras, MaintenanceRefusesAClosedAccountAndTheWorkingChequebookOfAFormat) {
    // A refused bank or account opens its lookup, whose choice takes the field's place.
    std::vector<std::string> ayudas;
    // Stands in for the lookup window: it notes that it was asked for and answers as if the user
    // had picked bank 7. The account lookup below also records the bank it received, to show that
    // the choice was passed on.
    prueba::AperturaSustituta bancos("MFRMAyuBancos", [&](forms::Apertura& a) {
        ayudas.push_back(a.formulario);
        a.resultado["selfila"] = Value(1);
        a.resultado["BCO_CODIGO"] = Value(std::int16_t{7});
    });
    prueba::AperturaSustituta cuentas("MFRMAyuBancosCuentas", [&](forms::Apertura& a) {
        ayudas.push_back(a.formulario + " " + a.propiedad("codigobanco").toText());
        a.resultado["selfila"] = Value(1);
        a.resultado["BCT_CODIGOCTACTE"] = Value("123/4");
    });
    auto f = abrir(6);
    EXPECT_EQ(f->caption(), "Actualización de Chequeras");
    EXPECT_TRUE(f->SCMDAgregar.enabled());
    EXPECT_FALSE(f->SCMDEliminar.enabled());
    host().expectMessage("Banco Inexistente", MsgResult::OK, "Mensaje de Validacion");
    // Only banks 7 and 11 are seeded, so 99 is unknown. The message comes first, then the lookup,
    // whose 7 replaces what was typed.
    escribirYSalir(*f, f->FintBanco, "99");
    EXPECT_EQ(f->FintBanco.value(), "7");
    EXPECT_EQ(f->FtxtDenominacionBanco.text(), "Banco de Galicia");
    host().expectMessage("Cuenta Bancaria dada de baja", MsgResult::OK, "Mensaje de Validacion");
    // 999/9 is the account seeded with a real closing date, 2024-06-30; the others carry
    // 1900-01-01 and count as open.
    escribirYSalir(*f, f->FtxtCodigoctacte, "999/9");
    EXPECT_EQ(f->FtxtCodigoctacte.text(), "123/4");
    EXPECT_EQ(ayudas, (std::vector<std::string>{"MFRMAyuBancos", "MFRMAyuBancosCuentas 7"}));
    f->FSPRGrillaChequeras.setFocus();
    ASSERT_EQ(f->FSPRGrillaChequeras.maxRows(), 2);
    // The normal chequebook of format 12 works its book of class "0"; the deferred one may go.
    libro("0", 1020, 1049, 1019);
    int abiertas = 0;
    host().onModal("IEMFRMChequeras", [&](ui::Form& v) {
        auto& e = dynamic_cast<treasury::IEMFRMChequeras&>(v);
        ++abiertas;
        EXPECT_EQ(e.Action, 3);
        EXPECT_EQ(e.FtxtDesdeCheque.text(), "2000");
        e.clickControl(e.ScmdCancelar);
    });
    // No row has been clicked yet, so the deletion acts on the first one. The refusal comes before
    // the chequebook window opens, hence the count of 0.
    host().expectMessage("Chequera de Formato Automático. NO SE PUEDE ELIMINAR", MsgResult::OK);
    f->clickControl(f->SCMDEliminar);
    EXPECT_EQ(abiertas, 0);
    f->FSPRGrillaChequeras.userClickCell(2, 1);
    f->clickControl(f->SCMDEliminar);
    EXPECT_EQ(abiertas, 1);
}

TEST_P(ConsultaChequeras, EveryWayOfOpeningAChequebookAsksThePermissionOfConsultar) {
    int abiertas = 0;
    host().onModal("IEMFRMChequeras", [&](ui::Form& v) {
        auto& e = dynamic_cast<treasury::IEMFRMChequeras&>(v);
        ++abiertas;
        EXPECT_EQ(e.Action, 4);
        EXPECT_EQ(e.FtxtDesdeCheque.text(), "1000");
        e.clickControl(e.ScmdCancelar);
    });
    // The allowed round has to come first: sinPermiso() inserts a row that stays for the rest of
    // the test. It demands level 9 where the user has 5.
    for (bool permitido : {true, false}) {
        SCOPED_TRACE(permitido ? "allowed" : "refused");
        if (!permitido) sinPermiso("IEMFRMConChequeras", "SCMDConsultar");
        abiertas = 0;
        for (std::uint8_t modo : {4, 6}) {
            auto f = abrir(modo, "7", "123/4");
            if (!permitido)
                for (int i = 0; i < 3; ++i) host().expectMessage(kNoAutorizado, MsgResult::OK);
            f->FSPRGrillaChequeras.userDblClickCell(1, 1);
            f->pressKey(ui::keys::Return);
            f->clickControl(f->SCMDConsultar);
            f->clickControl(f->SCMDSalir);
        }
        // Two modes with three ways each make 6 openings; without the permission none gets
        // through.
        EXPECT_EQ(abiertas, permitido ? 6 : 0);
    }
}

TEST_P(ConsultaChequeras, AfterAnAdditionTheGridLandsOnTheNewChequebook) {
    host().onModal("IEMFRMChequeras", [&](ui::Form& v) {
        auto& e = dynamic_cast<treasury::IEMFRMChequeras&>(v);
        EXPECT_EQ(e.Action, 1);
        EXPECT_EQ(e.FtxtDenominacionCuenta.text(), "Cuenta corriente");
        e.FtxtDesdeCheque.setText("1500");
        e.pressKey(ui::keys::Tab);
        e.FtxtHastaCheque.setText("1549");
        e.pressKey(ui::keys::Tab);
        e.clickControl(e.ScmdAceptar);
    });
    auto f = abrir(6, "7", "123/4");
    f->clickControl(f->SCMDAgregar);
    // 1500-1549 fits between the two stored ranges of 123/4 and brings the rows from 2 to 3. The
    // active row is then identified by its first number, not by a fixed position.
    ASSERT_EQ(f->FSPRGrillaChequeras.maxRows(), 3);
    const int fila = f->FSPRGrillaChequeras.activeRow();
    EXPECT_EQ(f->FSPRGrillaChequeras.text(fila, C::ColDesde), "1500");
}

TEST_P(ConsultaChequeras, WithoutTheFormatColumnChequebooksAreListedAddedAndDeletedAsOneKind) {
    // Without the column nothing marks a chequebook as electronic. Class 10 showed one row for
    // bank 7 before; now it lists all four, and bank 11 stays out.
    admin->execute("ALTER TABLE IEBANCOSCHEQUERAS DROP COLUMN BCQ_CAUT_FORMATO");
    auto f = abrir(4, "7", "", 10);
    EXPECT_EQ(filasGrilla(*f),
              (std::vector<std::string>{"123/4 1000-1049 Normal", "123/4 2000-2049 Diferido",
                                        "555/0 3000-3099 Normal", "555/0 9000-9099 Normal"}));
    // Alta_Chequera, without the format.
    treasury::DatosChequera d{{7, "4000", "4049"}, {}, "555/0", "01/12/2024", 2, 0, 0};
    EXPECT_TRUE(treasury::GrabarChequera(s(), treasury::OperacionChequera::Alta, d, "\r\n"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCHEQUERAS WHERE BCQ_DESDECHEQUE = '4000'"), 1);
    // A deletion needs the key of the stored row, which an addition leaves empty; here it is the
    // key just saved.
    d.guardada = d.clave;
    EXPECT_TRUE(treasury::GrabarChequera(s(), treasury::OperacionChequera::Baja, d, "\r\n"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBANCOSCHEQUERAS WHERE BCQ_DESDECHEQUE = '4000'"), 0);
}

}  // namespace
