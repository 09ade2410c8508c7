// The bank-voucher line dialog as the accounting grids open it by name: the bank account's currency,
// rate and amount in it, the voucher-code rules, the number from the branch numerator, the date
// windows, the booked voucher, what Grabar writes back and what Salir leaves.
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "tests/support/Aperturas.h"
#include "tests/treasury/value_lines/DialogosValor.h"
#include "treasury/library/value_lines/MFRMCompBancario.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using db::Value;
using tesoreriatest::pesos;
using treasury::MFRMCompBancario;

// This account and the dollar one differ in a single digit. Both are stored in BCT_CUENTAFISICA,
// so the accounting account a line brings is what leads the dialog to the bank, its account and
// the currency.
constexpr const char* kCuentaPesos = "00001000010000100002000010000000000";    // bank 11, '4417/21'
constexpr const char* kCuentaDolares = "00001000010000100002000020000000000";  // bank 11, '9032/05'

// Seeds one bank with a peso and a dollar account, voucher codes, a numerator and dated rates,
// then opens the line dialog through abrir for each test. The test's callback acts as the user
// while the dialog is open and has to close it, by Salir or by a Grabar that passes. abrir then
// returns the opening, so the values given (propiedades) and those handed back (resultado) can be
// compared. tipear and grabar both pass through Salir first, so that the focus afterwards shows
// whether the entry was accepted.
class CompBancario : public valorestest::BaseDialogoValor<> {
  protected:
    void SetUp() override {
        BaseDialogoValor::SetUp();
        // A skip in the base SetUp only leaves that function, so without this return the inserts
        // below would still run.
        if (IsSkipped()) return;
        // The row has to change before IECargarParametros reads it. The 4 is the entity type given
        // to MB below and the one the code lookup is expected to receive.
        admin->execute("UPDATE IEPARAMETROS SET PAR_ENT_BANCOS = 4");
        treasury::IECargarParametros(s());
        admin->execute("INSERT INTO IEBANCOS (BCO_CODIGO, BCO_DENOMINACION) VALUES (11, 'Banco Once')");
        admin->execute(
            "INSERT INTO IEBANCOSCUENTA (BCT_CODIGOBANCO, BCT_CODIGOCTACTE, BCT_CUENTAFISICA, BCT_MONEDA) "
            "VALUES (11, '4417/21', ?, 1), (11, '9032/05', ?, 2)",
            {Value(kCuentaPesos), Value(kCuentaDolares)});
        // MB is the one voucher type inserted here, so a code beginning with XX fails on its type
        // before its code matters.
        admin->execute(
            "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('MB', 'Movimientos "
            "Bancarios', 4)");
        // Numbered (21, 35) and plain codes, of either side or of none.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_AFECTACION, "
            "TCC_CLASEMOV) VALUES ('MB', 'NCBAN', 'Nota de Crédito', 'D', 21), ('MB', 'NDBAN', 'Nota de "
            "Débito', 'H', 35), ('MB', 'TRANS', 'Transferencia', NULL, 21), ('MB', 'GASTO', 'Gastos', NULL, "
            "0), ('MB', 'VARIO', 'Varios', NULL, NULL)");
        // 41 is the last number already given: the first opening that asks gets 42 and the next
        // one 43.
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_DEBCRE_BANCARIOS', 41)");
        // The dollar: 1000 on the session date, 1100 from the 10th, 3 from the 20th.
        cambio(2, db::DateTime::date(2024, 12, 1), Value(pesos("1000")));
        // A rate holds from its date until the next one, so a movement on 10 December already uses
        // 1100 and one on the 20th uses 3.
        cambio(2, db::DateTime::date(2024, 12, 10), Value(pesos("1100")));
        cambio(2, db::DateTime::date(2024, 12, 20), Value(pesos("3")));
    }

    // The line a grid passes; each test changes what it needs.
    struct Linea {
        // The defaults make a line that can be saved as it stands: the code belongs to side D, and
        // number, division and dates are filled.
        std::string cuenta = kCuentaPesos;
        std::string lado = "D";
        std::string codigo = "MBNCBAN";
        std::string clave = "1234";
        std::string division = "A";
        std::string detalle = "";
        // Dates travel as year, month, day (20241210), while the masks are typed as day, month,
        // year (10122024).
        std::string fechamov = "20241210";
        std::string vence = "20241210";
        // With 0 in edit mode the dialog finds the rate itself: 1 for pesos, the dated rate for
        // dollars.
        const char* cambio = "0";
        const char* total = "1000";
        // The document's date, from which the movement window is measured; empty means no window.
        std::string emision = "20241210";
    };

    // Runs one whole opening. accion 2 edits the line and 4 only shows it. The opening is returned
    // by value, with resultado filled by the time the dialog has closed.
    forms::Apertura abrir(std::uint8_t accion, const Linea& l,
                          const std::function<void(MFRMCompBancario&)>& usuario) {
        // Registered before AbrirFormulario, which shows the dialog and so runs this handler. The
        // cast to a reference throws if another form arrives under that name.
        host().onModal("MFRMCompBancario", [&](ui::Form& f) { usuario(dynamic_cast<MFRMCompBancario&>(f)); });
        forms::Apertura a{s(), "MFRMCompBancario"};
        a.llamador = documento_.get();
        // The currency 7 and the amount 5 are deliberately unlike anything these accounts produce.
        // After Grabar they must have been replaced; after Salir they must come back as 7 and 5.
        a.propiedades = {{"Action", Value::byte(accion)},
                         {"primeractivacion", Value(true)},
                         {"CuentaContable", Value(l.cuenta)},
                         {"afectacion", Value(l.lado)},
                         {"codigocomp", Value(l.codigo)},
                         {"clavecomp", Value(l.clave)},
                         {"divcomp", Value(l.division)},
                         {"detallecomp", Value(l.detalle)},
                         {"fechamov", Value(l.fechamov)},
                         {"FechaVen", Value(l.vence)},
                         {"codigomonedabancaria", Value(std::int16_t{7})},
                         {"cambio", Value(pesos(l.cambio))},
                         {"TOTALMONEDA", Value(pesos("5"))},
                         {"Total", Value(pesos(l.total))},
                         {"FechaEmisionControl", Value(l.emision)}};
        EXPECT_TRUE(forms::AbrirFormulario(a));
        // A message that a callback expected but the dialog did not show leaves its answer
        // pending, so a refusal that fails to happen is caught here.
        EXPECT_EQ(host().pendingAnswers(), 0u);
        return a;
    }

    // A field entered by way of Salir (no field's check stops at it), typed and left with Tab.
    static void tipear(MFRMCompBancario& d, ui::Edit& campo, const std::string& valor) {
        d.ScmdSalir.setFocus();
        campo.setFocus();
        // A mask takes the bare characters without separators: 10122024 is shown as 10/12/2024.
        if (auto* m = dynamic_cast<ui::MaskBox*>(&campo))
            m->setUnFmtText(valor);
        else
            campo.setText(valor);
        // Tab leaves the field and so runs its check. A refused field keeps the focus, which is
        // what the tests look at afterwards.
        d.pressKey(9);
    }
    // When a check refuses, the dialog stays open with the focus on the field at fault; when all
    // pass, it closes and must not be clicked again.
    static void grabar(MFRMCompBancario& d) {
        d.ScmdSalir.setFocus();
        d.ScmdGrabar.setFocus();
        d.clickControl(d.ScmdGrabar);
    }
    // Reads the stored row rather than anything the dialog holds, so a number taken shows up while
    // the dialog is still open.
    int numerador() {
        return contar(
            "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'");
    }
};

// The account's currency decides the rate and the amount in it; TOTALMONEDA keeps four decimals.
TEST_P(CompBancario, TheAccountsCurrencyRateAndAmount) {
    // The amount in the account's currency is the total divided by the rate: 1100000 / 1100 =
    // 1000, 1000 / 20 = 50, and 1000 / 3 = 333.3333, shown as 333.33.
    struct Caso {
        const char* nombre;
        std::uint8_t accion;
        const char* cuenta;
        const char* cambio;
        const char* fechamov;
        const char* total;
        const char* tasa;      // shown
        const char* enMoneda;  // shown
        // The rate can be typed only for a foreign currency in edit mode; pesos stay fixed at 1.
        bool tasaAbierta;
        // Empty means the case leaves by Salir and its returned values are not compared.
        const char* devuelto;  // TOTALMONEDA after Grabar (edit mode)
        std::int16_t moneda;
    } casos[] = {
        {"pesos", 2, kCuentaPesos, "0", "20241210", "1000", "1.0000", "1000.00", false, "1000", 1},
        {"dollar, the movement date's rate", 2, kCuentaDolares, "0", "20241210", "1100000", "1100.0000",
         "1000.00", true, "1000", 2},
        {"dollar without movement date: the session date's", 2, kCuentaDolares, "0", "", "1000", "1000.0000",
         "1.00", true, "", 2},
        {"dollar in view mode keeps the line's rate", 4, kCuentaDolares, "20", "20241210", "1000", "20.0000",
         "50.00", false, "", 2},
        {"a third: four decimals kept, two shown", 2, kCuentaDolares, "0", "20241220", "1000", "3.0000",
         "333.33", true, "333.3333", 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Linea l;
        l.cuenta = c.cuenta;
        l.cambio = c.cambio;
        l.fechamov = l.vence = c.fechamov;
        // No document date, because 20 December would lie ten days after the default one, beyond
        // the week allowed.
        l.emision = "";
        l.total = c.total;
        forms::Apertura a = abrir(c.accion, l, [&](MFRMCompBancario& d) {
            EXPECT_EQ(d.FintBanco.value(), "11");
            EXPECT_EQ(d.FtxtNombreBanco.text(), "Banco Once");
            EXPECT_EQ(d.FintMoneda.value(), std::to_string(c.moneda));
            EXPECT_EQ(d.FdblCambio.text(), c.tasa);
            EXPECT_EQ(d.FdblTotalMoneda.text(), c.enMoneda);
            EXPECT_EQ(d.FdblCambio.enabled(), c.tasaAbierta);
            EXPECT_EQ(d.ScmdGrabar.visible(), c.accion == 2);
            if (*c.devuelto) grabar(d);
            // A Grabar that passed has already closed the dialog, so Salir is clicked only while
            // it is still open.
            if (d.isVisible()) d.clickControl(d.ScmdSalir);
        });
        if (!*c.devuelto) continue;
        EXPECT_EQ(a.resultado["TOTALMONEDA"].toCurrency(), pesos(c.devuelto));
        EXPECT_EQ(a.resultado["cambio"].toCurrency(), pesos(c.tasa));
        EXPECT_EQ(a.resultado["codigomonedabancaria"].toInt16(), c.moneda);
        // The total in pesos comes back as given and is not rebuilt from the rounded amount:
        // 333.3333 * 3 would give 999.9999, not 1000.
        EXPECT_EQ(a.resultado["Total"].toCurrency(), pesos(c.total));
    }
}

// A line without a bank account of its own shows no bank and is in pesos; view mode locks every input
// and rests on Salir.
TEST_P(CompBancario, NoBankAccountAndViewMode) {
    Linea l;
    // Differs from the peso account in its fifth digit and has no row in IEBANCOSCUENTA.
    l.cuenta = "00009000010000100002000010000000000";
    abrir(4, l, [&](MFRMCompBancario& d) {
        EXPECT_EQ(d.caption(), "Comprobante Bancario");
        EXPECT_EQ(d.FintBanco.value(), "");
        EXPECT_EQ(d.FtxtNombreBanco.text(), "");
        EXPECT_EQ(d.FintMoneda.value(), "1");
        EXPECT_EQ(d.FtxtMoneda.text(), "Pesos");
        EXPECT_EQ(d.FtxtNombreCodComp.text(), "Nota de Crédito");
        EXPECT_EQ(d.FtxtClaveComp.text(), "1234");
        EXPECT_EQ(d.FmskFechaMov.text(), "10/12/2024");
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &d.FintBanco, &d.FtxtCuenta, &d.FintMoneda, &d.FmskCodComp, &d.ScmdAyuCodComp,
                 &d.FtxtClaveComp, &d.FtxtDivComp, &d.FtxtDetalle, &d.FmskFechaMov, &d.FmskFechaVen,
                 &d.FdblCambio})
            EXPECT_FALSE(c->enabled()) << c->name();
        EXPECT_EQ(d.activeControl(), &d.ScmdSalir);
        d.clickControl(d.ScmdSalir);
    });
}

// Which codes pass on which side, and what a code decides about number, division and detail.
TEST_P(CompBancario, TheVoucherCodeRules) {
    // NCBAN is marked D and NDBAN H, so each passes on its own side only; TRANS has no side and
    // passes on both. A bare MB has a valid type and fails on the missing code.
    struct Caso {
        const char* lado;
        const char* codigo;
        const char* mensaje;  // "" accepted
    } casos[] = {
        {"D", "MBNCBAN", ""},
        {"H", "MBNCBAN", "Codigo de Comprobante no Permitido"},
        {"D", "MBNDBAN", "Codigo de Comprobante no Permitido"},
        {"H", "MBNDBAN", ""},
        {"D", "MBTRANS", ""},
        {"H", "MBTRANS", ""},
        {"D", "XXNCBAN", "Tipo de Comprobante Inexistente"},
        {"D", "MBZZZZZ", "Codigo de Comprobante Inexistente"},
        {"D", "MB", "Codigo de Comprobante Inexistente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.lado) + " " + c.codigo);
        Linea l;
        l.lado = c.lado;
        l.codigo = "";
        l.clave = "";
        abrir(2, l, [&](MFRMCompBancario& d) {
            // The answer has to be queued before tipear, since the check runs inside its Tab.
            if (*c.mensaje) validacion(c.mensaje);
            tipear(d, d.FmskCodComp, c.codigo);
            EXPECT_EQ(d.activeControl() == &d.FmskCodComp, *c.mensaje != '\0');
            d.clickControl(d.ScmdSalir);
        });
    }
    // A plain code (class 0 or none) empties and locks number and division and requires the detail;
    // a numbered one opens them again and requires them instead.
    for (const char* plano : {"MBGASTO", "MBVARIO"}) {
        SCOPED_TRACE(plano);
        forms::Apertura a = abrir(2, Linea{}, [&](MFRMCompBancario& d) {
            // Shows that the number was there first, so the empty field below is the work of the
            // plain code.
            EXPECT_EQ(d.FtxtClaveComp.text(), "1234");
            tipear(d, d.FmskCodComp, plano);
            EXPECT_EQ(d.FtxtClaveComp.text(), "");
            EXPECT_FALSE(d.FtxtClaveComp.enabled());
            EXPECT_FALSE(d.FtxtDivComp.enabled());
            validacion("\r\nEl dato DETALLE es obligatorio.");
            grabar(d);
            EXPECT_EQ(d.activeControl(), &d.FtxtDetalle);
            // The trailing blanks are there on purpose: the detail comes back without them.
            d.FtxtDetalle.setText("Gastos de mantenimiento   ");
            grabar(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(a.resultado["codigocomp"].toText(), plano);
        EXPECT_EQ(a.resultado["clavecomp"].toText(), "");
        EXPECT_EQ(a.resultado["divcomp"].toText(), "");
        EXPECT_EQ(a.resultado["detallecomp"].toText(), "Gastos de mantenimiento");
    }
    abrir(2, Linea{}, [&](MFRMCompBancario& d) {
        tipear(d, d.FmskCodComp, "MBGASTO");
        // Going back to a numbered code opens the fields but does not restore 1234 and A. Once 77
        // is typed, the division is still empty and stops Grabar.
        tipear(d, d.FmskCodComp, "MBNCBAN");
        EXPECT_TRUE(d.FtxtClaveComp.enabled());
        EXPECT_TRUE(d.FtxtDivComp.enabled());
        d.FtxtClaveComp.setText("77");
        validacion("\r\nEl dato DIVISION COMPROBANTE es obligatorio.");
        grabar(d);
        EXPECT_EQ(d.activeControl(), &d.FtxtDivComp);
        d.clickControl(d.ScmdSalir);
    });
}

// The lookup offers the bank entity's codes of origin 2 and the line's side; its choice is checked
// and decides where the focus goes.
TEST_P(CompBancario, TheCodeLookup) {
    // Overwritten at each opening of the lookup, so the checks at the end see what the second one
    // received.
    std::vector<forms::PropiedadApertura> entradas;
    std::string elegido = "MBGASTO";
    prueba::AperturaSustituta ayuda("MFRMAyuCodComprobante", [&](forms::Apertura& a) {
        entradas = a.propiedades;
        a.resultado["selfila"] = Value(std::int32_t{1});
        // The choice is answered in two parts, MB and GASTO, which the dialog has to join into
        // MBGASTO.
        a.resultado["TCC_TIPO"] = Value(elegido.substr(0, 2));
        a.resultado["TCC_CODIGO"] = Value(elegido.substr(2));
    });
    Linea l;
    l.lado = "H";
    l.codigo = "";
    abrir(2, l, [&](MFRMCompBancario& d) {
        d.clickControl(d.ScmdAyuCodComp);
        EXPECT_EQ(d.FmskCodComp.unFmtText(), "MBGASTO");
        EXPECT_EQ(d.activeControl(), &d.FtxtDetalle) << "a plain code: on to the detail";
        elegido = "MBNDBAN";
        // Leaves the detail, where the first choice put the focus, by way of Salir before the
        // second lookup.
        d.ScmdSalir.setFocus();
        d.clickControl(d.ScmdAyuCodComp);
        EXPECT_EQ(d.activeControl(), &d.FtxtClaveComp) << "a numbered code: on to its number";
        d.clickControl(d.ScmdSalir);
    });
    // Finds an input by name; a name that was not passed gives an empty Value.
    auto entrada = [&](const char* nombre) {
        for (const auto& [n, v] : entradas)
            if (n == nombre) return v;
        return Value();
    };
    EXPECT_EQ(entrada("tipoentidad").toInt32(), 4);
    EXPECT_EQ(entrada("origen").toInt32(), 2);
    EXPECT_EQ(entrada("afectacion").toText(), "H");
    EXPECT_EQ(entrada("tipocomp").toText(), "");
    EXPECT_EQ(entrada("ClaseMov").toInt32(), 0);
}

// One number an opening, kept by the numerator at once; Salir returns the caller's values untouched.
TEST_P(CompBancario, TheNumberComesFromTheNumeratorOnceAnOpening) {
    Linea l;
    // An empty number is what makes the dialog ask the numerator when the field is entered.
    l.clave = "";
    forms::Apertura a = abrir(2, l, [&](MFRMCompBancario& d) {
        d.ScmdSalir.setFocus();
        d.FtxtClaveComp.setFocus();
        EXPECT_EQ(d.FtxtClaveComp.text(), "42");
        EXPECT_EQ(numerador(), 42);
        // Emptying the field and entering it again must not use up 43: the opening remembers the
        // number it took.
        d.FtxtClaveComp.setText("");
        d.ScmdSalir.setFocus();
        d.FtxtClaveComp.setFocus();
        EXPECT_EQ(d.FtxtClaveComp.text(), "42") << "the same number again";
        d.FtxtDetalle.setText("cambiado");
        d.clickControl(d.ScmdSalir);
    });
    EXPECT_EQ(numerador(), 42) << "taken, though nothing was saved";
    // The detail was changed to "cambiado" before Salir, so this also shows that edits are
    // dropped.
    for (const char* nombre : {"codigocomp", "clavecomp", "divcomp", "detallecomp", "fechamov", "FechaVen"})
        EXPECT_EQ(a.resultado[nombre].toText(), a.propiedad(nombre).toText()) << nombre;
    EXPECT_EQ(a.resultado["TOTALMONEDA"].toCurrency(), pesos("5"));
    EXPECT_EQ(a.resultado["codigomonedabancaria"].toInt16(), 7);
    abrir(2, l, [&](MFRMCompBancario& d) {
        d.ScmdSalir.setFocus();
        d.FtxtClaveComp.setFocus();
        EXPECT_EQ(d.FtxtClaveComp.text(), "43") << "the next opening";
        d.clickControl(d.ScmdSalir);
    });
    // Without a numerator the number is typed.
    admin->execute("DELETE FROM IESUCURSALESNUM");
    abrir(2, l, [&](MFRMCompBancario& d) {
        // Queued before the focus moves, because entering the empty number field is what looks for
        // the numerator.
        host().expectMessage("Numerador Inexistente", ui::MsgResult::OK, "Mensaje de Error");
        d.ScmdSalir.setFocus();
        d.FtxtClaveComp.setFocus();
        EXPECT_EQ(d.FtxtClaveComp.text(), "");
        d.clickControl(d.ScmdSalir);
    });
}

// The movement date in the document's month and not more than a week after it (an empty due date
// takes it); the due date not more than a week before the movement.
TEST_P(CompBancario, TheDateWindows) {
    // Measured from 15 December 2024: the 22nd is the seventh day after and passes, the 23rd does
    // not. The 1st passes, being in the same month. 15 December 2023 fails, so the year counts
    // too, and 31 February is no date.
    struct Caso {
        const char* movimiento;
        bool aceptada;
    } casos[] = {{"22122024", true},  {"01122024", true},  {"23122024", false},
                 {"30112024", false}, {"15122023", false}, {"31022024", false}};
    Linea l;
    l.emision = "20241215";
    l.fechamov = l.vence = "";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.movimiento);
        abrir(2, l, [&](MFRMCompBancario& d) {
            if (!c.aceptada) validacion("Fecha Invalida");
            tipear(d, d.FmskFechaMov, c.movimiento);
            EXPECT_EQ(d.activeControl() == &d.FmskFechaMov, !c.aceptada);
            // Only an accepted movement date is copied to the due date. Trim lets a mask holding
            // nothing but blanks count as empty.
            EXPECT_EQ(os::Trim(d.FmskFechaVen.unFmtText()), c.aceptada ? c.movimiento : "");
            d.clickControl(d.ScmdSalir);
        });
    }
    // Here the typed date is the due date: with the movement on the 15th, the 8th is exactly seven
    // days before and passes, the 7th is one too many.
    for (const Caso& c : {Caso{"08122024", true}, Caso{"07122024", false}}) {
        SCOPED_TRACE(c.movimiento);
        abrir(2, l, [&](MFRMCompBancario& d) {
            // The movement goes first, as the due date is measured against it; it also fills the
            // due date, which is then typed over.
            tipear(d, d.FmskFechaMov, "15122024");
            if (!c.aceptada) validacion("Fecha Invalida");
            tipear(d, d.FmskFechaVen, c.movimiento);
            EXPECT_EQ(d.activeControl() == &d.FmskFechaVen, !c.aceptada);
            d.clickControl(d.ScmdSalir);
        });
    }
    // Without a document date any valid day passes.
    l.emision = "";
    abrir(2, l, [&](MFRMCompBancario& d) {
        tipear(d, d.FmskFechaMov, "01012020");
        EXPECT_EQ(d.FmskFechaVen.text(), "01/01/2020");
        d.clickControl(d.ScmdSalir);
    });
}

// A numbered voucher already booked on the account that day is refused when the movement date is
// checked; a read of the movements that fails refuses too.
TEST_P(CompBancario, ABookedVoucherIsRefused) {
    // The booked row agrees with the default line in bank, account, day, type, code and division,
    // so a test line needs only the number 777 to collide with it.
    admin->execute(
        "INSERT INTO IEBANCOSCTACTE (DEU_CODIGOBANCO, DEU_CODIGOCTACTE, DEU_FECHAMOVIMIENTO, "
        "DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, DEU_CLAVEMOVIMIENTO, DEU_DIVISMOVIMIENTO) VALUES (11, "
        "'4417/21', ?, 'MB', 'NCBAN', '777', 'A')",
        {Value(db::DateTime::date(2024, 12, 10))});
    Linea l;
    l.clave = "777";
    abrir(2, l, [&](MFRMCompBancario& d) {
        validacion("Comprobante Existente");
        tipear(d, d.FmskFechaMov, "10122024");
        EXPECT_EQ(d.activeControl(), &d.FmskFechaMov);
        // The same number passes a day later, because the day is part of what makes a voucher the
        // same.
        tipear(d, d.FmskFechaMov, "11122024");
        EXPECT_NE(d.activeControl(), &d.FmskFechaMov) << "another day";
        d.clickControl(d.ScmdSalir);
    });
    l.clave = "778";
    // A number not yet booked saves without any retyping, and Grabar itself closes the dialog. The
    // line's rate of 0 comes back as 1.
    forms::Apertura a = abrir(2, l, [&](MFRMCompBancario& d) { grabar(d); });
    EXPECT_EQ(a.resultado["clavecomp"].toText(), "778");
    EXPECT_EQ(a.resultado["fechamov"].toText(), "20241210");
    EXPECT_EQ(a.resultado["cambio"].toCurrency(), pesos("1"));
    // A code read that fails refuses the code.
    admin->execute("ALTER TABLE IETCOMPROBTCODIGO RENAME TO IETCOMPROBTCODIGO_FUERA");
    // MBTRANS is a valid code, so its refusal can only come from the failed read. The table is not
    // renamed back here, so this opening has to stay last.
    abrir(2, l, [&](MFRMCompBancario& d) {
        host().expectMessage("", ui::MsgResult::OK, "Mensaje de Error");
        tipear(d, d.FmskCodComp, "MBTRANS");
        EXPECT_EQ(d.activeControl(), &d.FmskCodComp);
        d.clickControl(d.ScmdSalir);
    });
}

// TEST_P bodies run only through an instantiation such as this one, so a new test above is picked
// up without further registration.
ORV_ON_BOTH_ENGINES(CompBancario);

}  // namespace
