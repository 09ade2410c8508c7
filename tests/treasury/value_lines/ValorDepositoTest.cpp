// The deposit and interdeposit dialogs, opened by name as a values grid opens them: the sides by
// direction and mode, the number from the branch numerator, the date windows, the booked number and
// the duplicate line, the presets and the chooser of the registered bank accounts, the currency and
// rate rules, the account types, and what Grabar writes.
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/Tesoreria.h"
#include "tests/treasury/value_lines/DialogosValor.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Registro.h"
#include "treasury/library/value_lines/IEMFRMValorDeposito.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::DialogoDepositoBancario;

// The three own accounts differ only in currency, and the currency rules hang on that. SetUp
// registers them with currency 1, currency 2 and NULL. The NULL one lets a test reach the case
// where the account does not decide the currency and the field stays open.
constexpr const char* kPropia = "1001/5";     // bank 7, pesos
constexpr const char* kDolares = "2002/8";    // bank 7, dollars
constexpr const char* kSinMoneda = "3003/1";  // bank 7, no currency of its own

// The document, with a row of the class with its number, issuer and receiver.
class DocumentoPrueba : public valorestest::DocumentoValores {
  public:
    using DocumentoValores::DocumentoValores;
    // The columns are plain indexes: 1 class, 5 number, 6 and 7 issuer and its account, 8 and 9
    // receiver and its account. They have to match the layout the dialog reads when it looks for a
    // duplicate line. With a shifted column that test would compare the wrong cells.
    void fila(int f, const char* clase, const char* numero, const char* emisor, const char* cuentaEmisor,
              const char* receptor, const char* cuentaReceptor) {
        SsprValores.setText(f, 1, clase);
        SsprValores.setText(f, 5, numero);
        SsprValores.setText(f, 6, emisor);
        SsprValores.setText(f, 7, cuentaEmisor);
        SsprValores.setText(f, 8, receptor);
        SsprValores.setText(f, 9, cuentaReceptor);
    }
};

// Fixture for both dialogs. SetUp leaves a fixed set of banks, accounts and a numerator in the
// database and an empty incoming deposit in the session. A test then reshapes the session's line
// with linea or lineaCompleta, runs a script on the dialog through abrir, and reads the result
// back from the same session line.
class ValorDeposito : public valorestest::BaseDialogoValor<DocumentoPrueba> {
  protected:
    void SetUp() override {
        BaseDialogoValor::SetUp();
        // A skip raised in the base SetUp ends only that function, so this body has to stop by
        // itself before it uses the connection.
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_DENOMINACION) VALUES (7, 'Banco Siete'), (9, 'Banco "
            "Nueve')");
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_DENOMINACION, BCT_MONEDA) "
            "VALUES "
            "(7, '1001/5', 'Cuenta en pesos', 1), (7, '2002/8', 'Cuenta en dólares', 2), "
            "(7, '3003/1', 'Cuenta sin moneda', NULL)");
        // The codes are 1 and 2 while the list positions are 0 and 1, so choosing index 1 must
        // store type 2 in the line.
        admin->execute(
            "INSERT INTO IECLASESCUENTASBANC (CCB_CODIGO, CCB_DENOMINACION) VALUES (1, 'Caja de Ahorro'), "
            "(2, 'Cuenta Corriente')");
        // The numerator holds the last number given. With 41 stored, the first number a dialog
        // takes is 42 and the next is 43, and the tests below count from there.
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_BANCARIOS', 41)");
        // Account 1-1001 has one registered bank account, 1-1002 two.
        admin->execute(
            "INSERT INTO MAESTROCUENTASCTASBANCARIAS (MCB_CODIGOUEN, MCB_CODIGOMAE, MCB_ITEM, "
            "MCB_CUENTAENBANCO, "
            "MCB_NUMEROCUENTA) VALUES (1, 1001, 1, 9, '555-1'), (1, 1002, 1, 9, '777-1'), (1, 1002, 2, 7, "
            "'777-2')");
        // Tests that do not prepare a line of their own start from this one: class 3, direction 1,
        // with no bank, date or number.
        linea(3, 1);
    }

    // A new line of the class and direction, as a values grid leaves it.
    void linea(std::uint8_t clase, std::uint8_t direccion) {
        data::LineaValor& l = s().LineaValor;
        treasury::LimpiarRegistroValor(l);
        l.VAL_VALORINGEGR = direccion;
        l.VAL_CLASEVALOR = clase;
    }
    // The line filled: own bank 7 and its peso account on the side of the direction.
    void lineaCompleta(std::uint8_t clase, std::uint8_t direccion, const char* numero = "555") {
        linea(clase, direccion);
        data::LineaValor& l = s().LineaValor;
        // The own account is the receiver in every case but the outgoing interdeposit. Class 9
        // with direction 2 gives issuer 7 and receiver 9 with EXT-1, while class 3 with direction
        // 2 still fills the receiver, because a deposit names only the account it goes into.
        const bool propiaRecibe = direccion == 1 || clase == 3;
        (propiaRecibe ? l.VAL_RECEPTOR : l.VAL_EMISOR) = "7";
        (propiaRecibe ? l.VAL_REC_CODIGOCTACTE : l.VAL_EMI_CODIGOCTACTE) = kPropia;
        if (clase == 9 && direccion == 2) {
            l.VAL_RECEPTOR = "9";
            l.VAL_REC_CODIGOCTACTE = "EXT-1";
        }
        l.VAL_FECHAEMISION = l.VAL_FECHAVENCIMIENTO = "20241210";
        l.VAL_NUMERODOC = numero;
        l.VAL_CODIGOMONEDA = 1;
        l.VAL_TOTALMONEDA = l.VAL_TOTAL = pesos("100");
        l.VAL_CAMBIOMONEDA = pesos("1");
    }

    // Opens the dialog of the line's class by name from the document.
    void abrir(std::uint8_t accion, const std::function<void(DialogoDepositoBancario&)>& usuario,
               std::vector<forms::PropiedadApertura> otras = {}) {
        // The class already in the session's line picks the dialog, so the line must be prepared
        // before abrir is called. Both dialogs are driven through the same base type, and the cast
        // to a reference throws if the form opened is of another type.
        const std::string nombre =
            s().LineaValor.VAL_CLASEVALOR == 9 ? "IEMFRMValorInterdeposito" : "IEMFRMValorDeposito";
        // The script is registered before the opening, since the dialog is modal and the script
        // must run and close it before AbrirFormulario returns. That is also why a script can
        // capture the test's locals by reference.
        host().onModal(nombre, [&](ui::Form& f) { usuario(dynamic_cast<DialogoDepositoBancario&>(f)); });
        forms::Apertura a{s(), nombre};
        a.llamador = documento_.get();
        // The document works in currency 2 at 1072.5 and is dated 10 December 2024. Action 2 is
        // the editing mode and 4 the view mode. The expected rates and date windows in the tests
        // come from these values.
        a.propiedades = {
            {"Action", Value::byte(accion)},           {"primeractivacion", Value(true)},
            {"FI_Fila", Value(std::int32_t{2})},       {"FI_CodigoMoneda", Value(std::int16_t{2})},
            {"FI_Cambio", Value(pesos("1072.5"))},     {"FI_MonedaFija", Value(std::int16_t{0})},
            {"FechaEmisionControl", Value("20241210")}};
        // The extra properties go after the defaults, so a name such as FI_Fila or
        // FechaEmisionControl can be in the list twice. The tests that pass one of them again
        // count on the later value taking effect; putting them first would leave the default in
        // force.
        a.propiedades.insert(a.propiedades.end(), otras.begin(), otras.end());
        ASSERT_TRUE(forms::AbrirFormulario(a));
        // An expected message that never appeared is still pending here, so a check that wrongly
        // stays silent fails the test even if the script did not look for it.
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }

    // Into the number field by way of Salir, which no field's check stops at.
    static void entrarNumero(DialogoDepositoBancario& d) {
        // The number is given on entry to the field, so the focus has to leave and come back for
        // the entry to happen again. Setting it on a field that already has it would not show
        // whether a second entry takes another number.
        d.ScmdSalir.setFocus();
        d.FtxtNumero.setFocus();
    }
    static void fecha(DialogoDepositoBancario& d, ui::MaskBox& campo, const std::string& ddmmaaaa) {
        // The date is put in as eight digits without separators, and key 9 is Tab. Leaving the
        // field is what runs its check, so after this call the focus tells whether the date was
        // accepted.
        campo.setFocus();
        campo.setUnFmtText(ddmmaaaa);
        d.pressKey(9);
    }
    int numerador() {
        return contar(
            "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'");
    }
};

// A new incoming deposit: the own side and the due date open, the external side closed; the number
// field takes one number an opening, kept by the numerator at once, lost when the dialog is left.
TEST_P(ValorDeposito, ANewIncomingDepositTakesOneNumberAnOpening) {
    // A copy, not a reference, because the session's line is what the dialog could change and the
    // comparison after Salir needs the earlier state.
    const data::LineaValor antes = s().LineaValor;
    abrir(2, [&](DialogoDepositoBancario& d) {
        EXPECT_EQ(d.caption(), "Ingreso de Depósito");
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&d.FintBancoPro, &d.ScmdAyuBancoPro, &d.FtxtCuentaBancoPro,
                                                 &d.ScmdAyuCuentaBancoPro, &d.FmskFechaVen, &d.FtxtNumero})
            EXPECT_TRUE(c->enabled()) << c->name();
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&d.FintBancoExt, &d.ScmdAyuBancoExt, &d.FtxtCuentaBancoExt})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(d.FtxtNumero.name(), "FtxtDepNumero");
        EXPECT_EQ(d.activeControl(), &d.FintBancoPro);
        entrarNumero(d);
        EXPECT_EQ(d.FtxtNumero.text(), "42");
        EXPECT_EQ(numerador(), 42) << "kept at once";
        // Emptying the field must not cost a number. The dialog remembers the 42 it took in this
        // opening and shows it again, and the stored numerator stays at 42.
        d.FtxtNumero.setText("");
        entrarNumero(d);
        EXPECT_EQ(d.FtxtNumero.text(), "42") << "the same number again";
        EXPECT_EQ(numerador(), 42);
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor)) << "Salir";
    // Salir does not give 42 back, so the next opening takes 43 and the sequence keeps a gap.
    // Handing a left number out again could give it to two stations.
    abrir(2, [&](DialogoDepositoBancario& d) {
        entrarNumero(d);
        EXPECT_EQ(d.FtxtNumero.text(), "43") << "reopened on a line without number";
        d.clickControl(d.ScmdSalir);
    });
    // The line already carries 17, so entering the field shows that and leaves the numerator
    // alone, which the last check proves by still finding 43.
    lineaCompleta(3, 1, "17");
    abrir(2, [&](DialogoDepositoBancario& d) {
        entrarNumero(d);
        EXPECT_EQ(d.FtxtNumero.text(), "17");
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_EQ(numerador(), 43) << "a line with a number takes none";
}

// With its row deleted the numerator cannot give a number. Entry to the field then reports it and
// leaves the field empty but usable, and the number typed by hand is saved as it stands.
TEST_P(ValorDeposito, WithoutANumeratorTheNumberIsTyped) {
    admin->execute("DELETE FROM IESUCURSALESNUM");
    lineaCompleta(3, 1, "");
    abrir(2, [&](DialogoDepositoBancario& d) {
        host().expectMessage("Numerador Inexistente", ui::MsgResult::OK, "Mensaje de Error");
        d.FtxtNumero.setFocus();
        EXPECT_EQ(d.FtxtNumero.text(), "");
        d.FtxtNumero.setText("9001");
        d.ScmdGrabar.setFocus();
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(s().LineaValor.VAL_NUMERODOC, "9001");
}

// Two stations at work at once take different numbers.
TEST_P(ValorDeposito, TwoStationsTakeDifferentNumbers) {
    // The second station has its own session, host, library and document, so the only thing the
    // two openings share is the database. Its parameters are loaded separately for the same
    // reason.
    auto luis = estacion("LUIS", "PC-LUIS");
    data::Session& sl = **luis;
    sl.GLO_CodigoUEN = sl.GLO_UenProceso = 1;
    sl.GLO_Subsistema = "Orvanel";
    treasury::IECargarParametros(sl);
    forms::Libreria libLuis(luis->host);
    DocumentoPrueba docLuis(luis->host);
    std::string deAna, deLuis;
    abrir(2, [&](DialogoDepositoBancario& d) {
        entrarNumero(d);
        // The second dialog opens inside the first one's script, while 42 is taken but not saved
        // in any line. It must get 43 all the same, which holds only because the numerator is
        // advanced when the number is taken and not at Grabar.
        deAna = d.FtxtNumero.text();
        treasury::LimpiarRegistroValor(sl.LineaValor);
        sl.LineaValor.VAL_VALORINGEGR = 1;
        sl.LineaValor.VAL_CLASEVALOR = 3;
        luis->host.onModal("IEMFRMValorDeposito", [&](ui::Form& f) {
            auto& otro = dynamic_cast<DialogoDepositoBancario&>(f);
            entrarNumero(otro);
            deLuis = otro.FtxtNumero.text();
            otro.clickControl(otro.ScmdSalir);
        });
        forms::Apertura a{sl, "IEMFRMValorDeposito"};
        a.llamador = &docLuis;
        a.propiedades = {{"Action", Value::byte(2)}, {"primeractivacion", Value(true)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_EQ(deAna, "42");
    EXPECT_EQ(deLuis, "43");
    // Taking a number may lock the numerator for a moment, but no lock row may remain once both
    // dialogs are closed.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// The emission date within a week of the document's date and in its month; the due date not more
// than a week before the emission.
TEST_P(ValorDeposito, TheDateWindows) {
    struct Caso {
        const char* nombre;
        const char* control;
        const char* emision;
        const char* vencimiento;
        bool valida;
    };
    // The pairs sit on both sides of each limit. From 10 December, the 17th is 7 days on and
    // passes while the 18th is 8 and fails. From 31 December, 1 January is one day on but in
    // another month, so it fails. For the due date, 3 December is 7 days before the emission and
    // passes, 2 December is 8 and fails, and a date six months later passes.
    const Caso casos[] = {
        {"7 days after, same month", "20241210", "17122024", "17122024", true},
        {"7 days before, same month", "20241210", "03122024", "03122024", true},
        {"8 days after", "20241210", "18122024", "18122024", false},
        {"1 day after, next month", "20241231", "01012025", "01012025", false},
        {"no control date", "", "15032023", "15032023", true},
        {"not a date", "", "31022024", "01032024", false},
        {"due 7 days before", "20241210", "10122024", "03122024", true},
        {"due 8 days before", "20241210", "10122024", "02122024", false},
        {"due much later", "20241210", "10122024", "10062025", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lineaCompleta(3, 1);
        abrir(2,
              [&](DialogoDepositoBancario& d) {
                  d.FmskFechaVen.setUnFmtText(c.vencimiento);
                  // The case's name decides which field is expected to refuse: names containing
                  // "due" have a valid emission date and a bad due date, the others the reverse. A
                  // renamed or new case has to keep to this.
                  const bool emisionMal = std::string(c.nombre).find("due") == std::string::npos;
                  // One refusal is queued for the whole case. A bad emission date uses it up on
                  // leaving the first field, a bad due date on leaving the second, and abrir fails
                  // if it is left over.
                  if (!c.valida) validacion("Fecha Invalida");
                  fecha(d, d.FmskFechaEmi, c.emision);
                  if (!c.valida && emisionMal) {
                      EXPECT_EQ(d.activeControl(), &d.FmskFechaEmi);
                  } else {
                      fecha(d, d.FmskFechaVen, c.vencimiento);
                      EXPECT_EQ(d.activeControl() == &d.FmskFechaVen, !c.valida);
                  }
                  d.clickControl(d.ScmdSalir);
              },
              {{"FechaEmisionControl", Value(c.control)}});
    }
}

// A valid emission date is the due date of a line that has none.
TEST_P(ValorDeposito, TheEmissionDateFillsAnEmptyDueDate) {
    abrir(2, [&](DialogoDepositoBancario& d) {
        // The focus starts on the own bank, which is empty on this line. Passing through Salir
        // gets to the date without being held by that field's check.
        d.ScmdSalir.setFocus();
        d.FmskFechaEmi.setFocus();
        d.FmskFechaEmi.setUnFmtText("12122024");
        // Moving on to the due date leaves the emission date, whose check copies 12122024 into the
        // empty field. The focus must still arrive at the due date, so the user can change the
        // copied value.
        d.FmskFechaVen.setFocus();
        EXPECT_EQ(d.FmskFechaVen.unFmtText(), "12122024");
        EXPECT_EQ(d.activeControl(), &d.FmskFechaVen);
        d.clickControl(d.ScmdSalir);
    });
}

// A number booked on the own account that day is refused for an incoming deposit; an outgoing one
// goes to another's account and is not looked up.
TEST_P(ValorDeposito, ANumberAlreadyBooked) {
    // The row matches what lineaCompleta fills in: bank 7, account 1001/5 and 10 December. Only
    // the number then decides, so 555 is refused and 556 passes.
    admin->execute(
        "INSERT INTO IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, "
        "DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO) VALUES (7, '1001/5', '2024-12-10', "
        "'MB', "
        "'BDTER', '555', '')");
    lineaCompleta(3, 1, "");
    abrir(2, [&](DialogoDepositoBancario& d) {
        validacion("Comprobante Existente");
        tipear(d, d.FtxtNumero, "555");
        EXPECT_EQ(d.activeControl(), &d.FtxtNumero);
        tipear(d, d.FtxtNumero, "556");
        EXPECT_NE(d.activeControl(), &d.FtxtNumero);
        d.clickControl(d.ScmdSalir);
    });
    // The same bank, account, day and number 555 are entered again, this time as an outgoing
    // deposit on the external side. No message is queued, so the save goes through only if the
    // booked movements are not consulted.
    linea(3, 2);
    abrir(2, [&](DialogoDepositoBancario& d) {
        tipear(d, d.FintBancoExt, "7");
        EXPECT_EQ(d.FtxtBancoExt.text(), "Banco Siete");
        tipear(d, d.FtxtCuentaBancoExt, kPropia);
        fecha(d, d.FmskFechaEmi, "10122024");
        tipear(d, d.FintMoneda, "2");
        tipear(d, d.FdblTotalMoneda, "10");
        tipear(d, d.FtxtNumero, "555");
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    const data::LineaValor& l = s().LineaValor;
    EXPECT_EQ(l.VAL_NUMERODOC, "555");
    EXPECT_EQ(l.VAL_RECEPTOR, "7");
    EXPECT_EQ(l.VAL_REC_CODIGOCTACTE, kPropia);
    EXPECT_EQ(l.VAL_FECHAVENCIMIENTO, "") << "an outgoing deposit has no due date";
    EXPECT_EQ(l.VAL_CAMBIOMONEDA, pesos("1072.5")) << "the document's rate for its currency";
}

// Two deposit lines of one values grid with the same bank, account and number; another account or
// another class passes; the row being edited is not compared.
TEST_P(ValorDeposito, TheDuplicateLine) {
    // Row 1 holds deposit 555 and row 3 interdeposit 556, both into the same account. An
    // interdeposit numbered 555 therefore meets only a row of the other class and passes, while
    // one numbered 556 meets its equal in row 3.
    documento_->fila(1, "3", "555", "", "", "7", kPropia);
    documento_->fila(3, "9", "556", "", "", "7", kPropia);
    struct Caso {
        const char* nombre;
        std::uint8_t clase;
        const char* numero;
        const char* cuenta;
        // The row given as the one being edited. With 1, the identical deposit in row 1 is the
        // line itself and is left out of the comparison; with 2, it is another line and is
        // refused.
        std::int32_t fila;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"the same deposit", 3, "555", kPropia, 2, "Linea de Deposito Existente"},
        {"another account", 3, "555", kSinMoneda, 2, nullptr},
        {"the row edited", 3, "555", kPropia, 1, nullptr},
        {"an interdeposit of the deposit's number", 9, "555", kPropia, 2, nullptr},
        {"the same interdeposit", 9, "556", kPropia, 2, "Linea de Interdeposito Existente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        lineaCompleta(c.clase, 1, c.numero);
        // The lines here are all incoming, so the own account is on the receiver's side and
        // replacing it there is enough to vary the account.
        s().LineaValor.VAL_REC_CODIGOCTACTE = c.cuenta;
        abrir(2,
              [&](DialogoDepositoBancario& d) {
                  if (c.mensaje) validacion(c.mensaje);
                  d.ScmdGrabar.setFocus();
                  d.clickControl(d.ScmdGrabar);
                  EXPECT_EQ(d.isVisible(), c.mensaje != nullptr);
                  if (c.mensaje) {
                      EXPECT_EQ(d.activeControl(), &d.FtxtNumero);
                      d.clickControl(d.ScmdSalir);
                  }
              },
              {{"FI_SpreadValores", Value("SsprValores")}, {"FI_Fila", Value(c.fila)}});
    }
}

// The interdeposit: an outgoing line needs the external bank, an incoming one does not; both sides
// are written by direction with the account type.
TEST_P(ValorDeposito, TheInterdepositsExternalBank) {
    // lineaCompleta gives an outgoing interdeposit an external bank, so it is cleared again to
    // reach the check for a missing one.
    lineaCompleta(9, 2);
    s().LineaValor.VAL_RECEPTOR = "";
    s().LineaValor.VAL_REC_CODIGOCTACTE = "";
    abrir(2, [&](DialogoDepositoBancario& d) {
        EXPECT_EQ(d.caption(), "Egreso de Interdepósito");
        EXPECT_EQ(d.FtxtNumero.name(), "FtxtIntNumero");
        validacion("\r\nEl dato CODIGO DE BANCO es obligatorio.");
        // The check must hold the focus in the empty field when Tab is pressed. Once 9 is typed
        // the name is read from the banks table, and the account is free text, as EXT-9 is
        // registered nowhere.
        d.FintBancoExt.setFocus();
        d.pressKey(9);
        EXPECT_EQ(d.activeControl(), &d.FintBancoExt);
        tipear(d, d.FintBancoExt, "9");
        EXPECT_EQ(d.FtxtBancoExt.text(), "Banco Nueve");
        d.FtxtCuentaBancoExt.setText("EXT-9");
        d.McboTipoCuenta->setListIndex(1);
        d.ScmdGrabar.setFocus();
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    const data::LineaValor& l = s().LineaValor;
    EXPECT_EQ(l.VAL_EMISOR, "7");
    EXPECT_EQ(l.VAL_EMI_CODIGOCTACTE, kPropia);
    EXPECT_EQ(l.VAL_RECEPTOR, "9");
    EXPECT_EQ(l.VAL_REC_CODIGOCTACTE, "EXT-9");
    EXPECT_EQ(l.VAL_CLASEDOC, 2);

    // In the opposite direction the own bank moves to the receiver and the external side becomes
    // the issuer, which may be saved empty.
    lineaCompleta(9, 1);
    abrir(2, [&](DialogoDepositoBancario& d) {
        EXPECT_EQ(d.FintBancoExt.value(), "");
        d.ScmdGrabar.setFocus();
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible()) << "an incoming interdeposit without external bank";
    });
    EXPECT_EQ(s().LineaValor.VAL_EMISOR, "");
    EXPECT_EQ(s().LineaValor.VAL_RECEPTOR, "7");
}

// The current account's only registered bank account presets the external side; with two, nothing.
TEST_P(ValorDeposito, TheSingleRegisteredAccountPreset) {
    struct Caso {
        std::int32_t cuenta;
        const char* banco;
        const char* numero;
    };
    // Account 1001 has a single row, bank 9 with 555-1, so there is nothing to choose and it is
    // filled in. Account 1002 has two, and presetting either would be a guess. The line is blank
    // in both cases, so the values seen can come only from the preset.
    for (const Caso& c : {Caso{1001, "9", "555-1"}, Caso{1002, "", ""}}) {
        SCOPED_TRACE(c.cuenta);
        linea(9, 2);
        abrir(2,
              [&](DialogoDepositoBancario& d) {
                  EXPECT_EQ(d.FintBancoExt.value(), c.banco);
                  EXPECT_EQ(d.FtxtCuentaBancoExt.text(), c.numero);
                  d.clickControl(d.ScmdSalir);
              },
              {{"FI_UenCuenta", Value(std::int16_t{1})}, {"FI_CodigoCuenta", Value(c.cuenta)}});
    }
}

// The restricted edit: only the external side, its type and the number; an unchanged number is not
// looked up again.
TEST_P(ValorDeposito, TheRestrictedInterdepositEdit) {
    admin->execute(
        "INSERT INTO IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, "
        "DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO) VALUES (7, '1001/5', '2024-12-10', "
        "'MB', "
        "'IDTER', '555', '')");
    // The line comes with number 555, which is booked on its own account that same day. A new
    // check at Grabar would refuse it, so the save shows that the number is looked up only when it
    // changes.
    lineaCompleta(9, 1);
    abrir(2,
          [&](DialogoDepositoBancario& d) {
              EXPECT_EQ(d.activeControl(), &d.FintBancoExt);
              for (ui::Control* c : std::initializer_list<ui::Control*>{
                       &d.FintBancoExt, &d.ScmdAyuBancoExt, &d.FtxtCuentaBancoExt, &d.ScmdAyuCuentaBanco,
                       d.McboTipoCuenta, &d.FtxtNumero})
                  EXPECT_TRUE(c->enabled()) << c->name();
              for (ui::Control* c : std::initializer_list<ui::Control*>{
                       &d.FintBancoPro, &d.ScmdAyuBancoPro, &d.FtxtCuentaBancoPro, &d.ScmdAyuCuentaBancoPro,
                       &d.FmskFechaEmi, &d.FmskFechaVen, &d.FintMoneda, &d.ScmdAyuMoneda, &d.FdblTotalMoneda,
                       &d.FdblCambio, &d.FtxtObservacion})
                  EXPECT_FALSE(c->enabled()) << c->name();
              tipear(d, d.FintBancoExt, "9");
              d.ScmdGrabar.setFocus();
              d.clickControl(d.ScmdGrabar);
              EXPECT_FALSE(d.isVisible()) << "the number it came with is not booked again";
          },
          {{"TipoModificacion", Value::byte(1)}});
    EXPECT_EQ(s().LineaValor.VAL_EMISOR, "9");
}

// The chooser of the registered bank accounts: its two refusals, and the account chosen.
TEST_P(ValorDeposito, TheRegisteredAccountsChooser) {
    // The first opening passes no current account, so the chooser has nothing to list and refuses
    // before opening the grid.
    lineaCompleta(9, 2);
    s().LineaValor.VAL_RECEPTOR = "";
    s().LineaValor.VAL_REC_CODIGOCTACTE = "";
    abrir(2, [&](DialogoDepositoBancario& d) {
        host().expectMessage(ui::MsgIcon::Critical, "Debe tener una cta. cte. seleccionada",
                             ui::MsgResult::OK, "Atención");
        d.clickControl(d.ScmdAyuCuentaBanco);
        d.clickControl(d.ScmdSalir);
    });

    s().GLO_CodigoUEN = 2;  // simulating UEN 1, which has no account numerator
    abrir(2,
          [&](DialogoDepositoBancario& d) {
              host().expectMessage(ui::MsgIcon::Critical,
                                   "Mientras simula otra Uen no se puede realizar la operación solicitada",
                                   ui::MsgResult::OK, "Atención");
              d.clickControl(d.ScmdAyuCuentaBanco);
              // Account 1002 has two bank accounts, so no preset fills the bank, and its being
              // empty shows that the refused chooser changed nothing.
              EXPECT_EQ(d.FintBancoExt.value(), "");
              d.clickControl(d.ScmdSalir);
          },
          {{"FI_UenCuenta", Value(std::int16_t{1})}, {"FI_CodigoCuenta", Value(std::int32_t{1002})}});
    // The unit is put back so that the next opening gets past the refusal and reaches the grid.
    s().GLO_CodigoUEN = 1;

    std::vector<forms::PropiedadApertura> recibidas;
    // The grid answers through the session, with the item number and GLO_Respuesta, and not
    // through the opening's results as the account lookup below does. Item 2 of account 1002 is
    // bank 7 with 777-2, which is what the dialog must then show.
    prueba::AperturaSustituta grilla("MFRMGrillaMaestroCuentasCtasBancarias", [&](forms::Apertura& a) {
        recibidas = a.propiedades;
        a.sesion.GLO_ItemCtaBancariaElegida = 2;
        a.sesion.GLO_Respuesta = Value(true);
    });
    abrir(2,
          [&](DialogoDepositoBancario& d) {
              d.clickControl(d.ScmdAyuCuentaBanco);
              EXPECT_EQ(s().GLO_Modo, "S");
              EXPECT_EQ(d.FintBancoExt.value(), "7");
              EXPECT_EQ(d.FtxtBancoExt.text(), "Banco Siete");
              EXPECT_EQ(d.FtxtCuentaBancoExt.text(), "777-2");
              EXPECT_EQ(d.activeControl(), d.McboTipoCuenta);
              d.clickControl(d.ScmdSalir);
          },
          {{"FI_UenCuenta", Value(std::int16_t{1})},
           {"FI_CodigoCuenta", Value(std::int32_t{1002})},
           {"FI_Beneficiario", Value("Martínez")}});
    // The size is asserted first because the next line reads the fourth element, which would be
    // out of range in a shorter list.
    ASSERT_EQ(recibidas.size(), 4u);
    EXPECT_EQ(recibidas[3].second.toText(), "Martínez");
}

// The own bank retyped changes nothing, another empties the account; an account left empty opens
// the lookup of the bank's accounts, whose choice goes through the account's check; Grabar writes
// the own side into the receiver.
TEST_P(ValorDeposito, TheOwnBankAndAccount) {
    lineaCompleta(3, 1, "");
    db::Value banco;
    db::Value elegida;  // null: closed without a choice
    // A row of -1 means closed without a choice and 1 means a row was chosen, with its account in
    // the results. The bank received is kept to show that the lookup is limited to the bank on
    // screen.
    prueba::AperturaSustituta ayuda("MFRMAyuBancosCuentas", [&](forms::Apertura& a) {
        banco = a.propiedad("codigobanco");
        a.resultado["selfila"] = Value(std::int32_t{elegida.isNull() ? -1 : 1});
        if (!elegida.isNull()) a.resultado["BCT_CODIGOCTACTE"] = elegida;
    });
    abrir(2, [&](DialogoDepositoBancario& d) {
        tipear(d, d.FintBancoPro, "7");
        EXPECT_EQ(d.FtxtCuentaBancoPro.text(), kPropia) << "the same bank";
        d.FintBancoPro.setFocus();
        tipear(d, d.FintBancoPro, "9");
        EXPECT_EQ(d.FtxtBancoPro.text(), "Banco Nueve");
        EXPECT_EQ(d.FtxtnombrectabancoPro.text(), "");
        EXPECT_EQ(d.FtxtCuentaBancoPro.text(), "");
        validacion("\r\nEl dato CUENTA BANCARIA es obligatorio.");
        // Tab leaves the empty account, which opens the lookup for bank 9. Since it closes without
        // a choice, the account is still missing, so the message appears and the focus stays.
        d.pressKey(9);
        EXPECT_EQ(banco.toInt32Or(0), 9) << "the empty account left opened the lookup";
        EXPECT_EQ(d.activeControl(), &d.FtxtCuentaBancoPro);
        d.ScmdSalir.setFocus();
        tipear(d, d.FintBancoPro, "7");
        // The next lookup returns the dollar account. Its check sets currency 2 just as if it had
        // been typed, and the focus goes on to the emission date. With the total of 100 and the
        // rate 1050 typed next, the line must end with 105000 pesos.
        elegida = Value(kDolares);
        d.clickControl(d.ScmdAyuCuentaBancoPro);
        EXPECT_EQ(d.FtxtCuentaBancoPro.text(), kDolares);
        EXPECT_EQ(d.FintMoneda.value(), "2");
        EXPECT_EQ(d.activeControl(), &d.FmskFechaEmi);
        tipear(d, d.FdblCambio, "1050");
        entrarNumero(d);
        d.ScmdGrabar.setFocus();
        d.clickControl(d.ScmdGrabar);
        EXPECT_FALSE(d.isVisible());
    });
    const data::LineaValor& l = s().LineaValor;
    EXPECT_EQ(l.VAL_RECEPTOR, "7");
    EXPECT_EQ(l.VAL_REC_CODIGOCTACTE, kDolares);
    EXPECT_EQ(l.VAL_EMISOR, "");
    EXPECT_EQ(l.VAL_NUMERODOC, "42");
    EXPECT_EQ(l.VAL_FECHAEMISION, "20241210");
    EXPECT_EQ(l.VAL_FECHAVENCIMIENTO, "20241210");
    EXPECT_EQ(l.VAL_CODIGOMONEDA, 2);
    EXPECT_EQ(l.VAL_CAMBIOMONEDA, pesos("1050"));
    EXPECT_EQ(l.VAL_TOTAL, pesos("105000"));
}

// The own account sets the line's currency (locked when the account has one) and the rate; an
// outgoing deposit changed to the document's currency takes its rate, locked; the pesos follow.
TEST_P(ValorDeposito, TheCurrencyAndTheRate) {
    lineaCompleta(3, 1);
    abrir(2, [&](DialogoDepositoBancario& d) {
        tipear(d, d.FtxtCuentaBancoPro, kDolares);
        EXPECT_EQ(d.FtxtnombrectabancoPro.text(), "Cuenta en dólares");
        EXPECT_EQ(d.FintMoneda.value(), "2");
        EXPECT_EQ(d.FtxtMoneda.text(), "Dólares");
        EXPECT_FALSE(d.FintMoneda.enabled());
        EXPECT_FALSE(d.ScmdAyuMoneda.enabled());
        EXPECT_TRUE(d.FdblCambio.enabled());
        // An incoming line does not take the document's 1072.5 when the account changes the
        // currency; the rate stays at 1 until the user types another. With 1050 typed, 100 dollars
        // make 105000 pesos.
        EXPECT_EQ(d.FdblCambio.text(), "1.0000") << "kept";
        tipear(d, d.FdblCambio, "1050");
        EXPECT_EQ(d.FdbltotalPesos.text(), "105000.00");
        // Going back to the peso account sets the rate to 1 and locks it, so the 1050 typed for
        // dollars cannot stay behind and inflate the total, which returns to 100.
        tipear(d, d.FtxtCuentaBancoPro, kPropia);
        EXPECT_EQ(d.FintMoneda.value(), "1");
        EXPECT_EQ(d.FdblCambio.text(), "1.0000");
        EXPECT_FALSE(d.FdblCambio.enabled());
        EXPECT_FALSE(d.FintMoneda.enabled());
        EXPECT_EQ(d.FdbltotalPesos.text(), "100.00");
        tipear(d, d.FtxtCuentaBancoPro, kSinMoneda);
        EXPECT_TRUE(d.FintMoneda.enabled()) << "an account without currency";
        tipear(d, d.FintMoneda, "3");
        EXPECT_EQ(d.FdblCambio.text(), "1.0000");
        EXPECT_TRUE(d.FdblCambio.enabled());
        d.clickControl(d.ScmdSalir);
    });
    lineaCompleta(3, 2);
    abrir(2, [&](DialogoDepositoBancario& d) {
        // Currency 2 is the document's own, so its rate is imposed: 100 at 1072.5 gives 107250.
        // Currency 3 is not, so the rate falls back to 1 and is open for typing.
        tipear(d, d.FintMoneda, "2");
        EXPECT_EQ(d.FdblCambio.text(), "1072.5000");
        EXPECT_FALSE(d.FdblCambio.enabled());
        EXPECT_EQ(d.FdbltotalPesos.text(), "107250.00");
        tipear(d, d.FintMoneda, "3");
        EXPECT_EQ(d.FdblCambio.text(), "1.0000");
        EXPECT_TRUE(d.FdblCambio.enabled());
        EXPECT_EQ(d.FdbltotalPesos.text(), "100.00");
        d.clickControl(d.ScmdSalir);
    });
}

// On opening: an incoming line keeps its stored rate (also 0); an outgoing one in the document's
// currency without rate shows the document's.
TEST_P(ValorDeposito, TheRateOnOpening) {
    struct Caso {
        std::uint8_t direccion;
        const char* cambio;
        bool editable;
    };
    // Both lines start with rate 0. The outgoing one shows the document's 1072.5 and leaves it
    // editable, unlike the same currency typed by the user in the test above, which locks the
    // rate.
    for (const Caso& c : {Caso{1, "0.0000", true}, Caso{2, "1072.5000", true}}) {
        SCOPED_TRACE(c.direccion);
        linea(3, c.direccion);
        s().LineaValor.VAL_CODIGOMONEDA = 2;
        abrir(2, [&](DialogoDepositoBancario& d) {
            EXPECT_EQ(d.FdblCambio.text(), c.cambio);
            EXPECT_EQ(d.FdblCambio.enabled(), c.editable);
            d.clickControl(d.ScmdSalir);
        });
    }
}

// A type typed that no item holds: the message, and the list emptied.
TEST_P(ValorDeposito, AnAccountTypeThatDoesNotExist) {
    lineaCompleta(9, 1);
    abrir(2, [&](DialogoDepositoBancario& d) {
        ui::ComboBox& tipo = *d.McboTipoCuenta;
        EXPECT_EQ(tipo.listCount(), 2);
        // The item is the code padded to 4 characters, a dash and a space, then the name in
        // capitals padded to 20.
        EXPECT_EQ(tipo.list(0), "1   - CAJA DE AHORRO      ");
        tipo.setFocus();
        tipo.setText("7");
        host().expectMessage("\r\nEl dato TIPO DE CUENTA BANCARIA EXTERNA no existe", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        d.pressKey(9);
        EXPECT_EQ(tipo.listIndex(), -1);
        EXPECT_EQ(tipo.text(), "");
        EXPECT_EQ(d.activeControl(), &tipo);
        // What is typed is the code, not the position: 2 selects the second item, index 1.
        tipo.setText("2");
        d.pressKey(9);
        EXPECT_EQ(tipo.listIndex(), 1);
        d.clickControl(d.ScmdSalir);
    });
}

// A check that cannot read refuses the field; Salir still leaves and the line stays.
TEST_P(ValorDeposito, ACheckThatCannotReadRefuses) {
    const data::LineaValor antes = s().LineaValor;
    abrir(2, [&](DialogoDepositoBancario& d) {
        // The table is renamed after the dialog is open, so the opening itself can still read and
        // only the check of the typed bank fails. A failed read must count as a refusal, not as a
        // bank that was found.
        admin->execute("ALTER TABLE IEBANCOS RENAME TO IEBANCOS_FUERA");
        host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        tipear(d, d.FintBancoPro, "7");
        EXPECT_EQ(d.activeControl(), &d.FintBancoPro);
        d.clickControl(d.ScmdSalir);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_FALSE(treasury::DifiereRegistroValor(antes, s().LineaValor));
}

// View mode: nothing to edit; the deposit's chooser still shows the registered accounts.
TEST_P(ValorDeposito, ViewMode) {
    for (std::uint8_t clase : {3, 9}) {
        lineaCompleta(clase, 1);
        abrir(4, [&](DialogoDepositoBancario& d) {
            EXPECT_FALSE(d.ScmdGrabar.visible());
            EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &d.FintBancoPro, &d.FtxtCuentaBancoPro, &d.FintBancoExt, &d.FtxtCuentaBancoExt,
                     &d.FmskFechaEmi, &d.FmskFechaVen, &d.FtxtNumero, &d.FintMoneda})
                EXPECT_FALSE(c->enabled()) << c->name();
            // The chooser stays open in view mode for class 3 and is locked for class 9. The names
            // of the bank and account are still read, though the fields are locked.
            EXPECT_EQ(d.ScmdAyuCuentaBanco.enabled(), clase == 3);
            EXPECT_EQ(d.FtxtBancoPro.text(), "Banco Siete");
            EXPECT_EQ(d.FtxtnombrectabancoPro.text(), "Cuenta en pesos");
            d.clickControl(d.ScmdSalir);
        });
    }
}

// The tests are parameterized by database engine, and without this instantiation none of them
// would run.
ORV_ON_BOTH_ENGINES(ValorDeposito);

}  // namespace
