// The header checks of the received voucher: each rule's message and the focus kept, a check that
// cannot be made refusing, the leaving handlers' follow-ups, and the supplier's evaluation when an
// account is entered.
#include "platform/ui/TestHost.h"
#include "tests/vouchers/received/FacturaVarios.h"
#include "vouchers/received/MFRMEvaluacionProveedor.h"

#include <functional>

namespace facturavariostest {
namespace {

// Each test changes one thing on a form that alta() has filled with acceptable values. It then
// either calls ValidarCampo with a field number, its control and its caption, or moves the focus
// so that the leaving handlers run. The boxes a step will raise are queued on the host before that
// step, because the answer has to be waiting when the form asks.
class ValidacionFacturaVarios : public FacturaVarios {
  protected:
    // The IsSkipped test is needed because a skip raised in the base SetUp returns only from the
    // base. Without it the inserts below would run with nothing prepared for them.
    void SetUp() override {
        FacturaVarios::SetUp();
        if (IsSkipped()) return;
        prueba::uen(*admin, 3, "NORTE");
        admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_CLASEMOV = 1 WHERE TCC_CODIGO = 'FACPR'");
        // Each row is type, code, entity type, movement class and currency, and each serves a
        // concept rule. VARIO is accepted only with the kind Varios, NCPRO (class 2) goes with
        // movement type 57 where FACPR (class 1) is refused, FACUS ties the voucher to currency 2,
        // and OP 00001 exists but is no received voucher's concept.
        const std::tuple<const char*, const char*, int, int, Value> codigos[] = {
            {"CT", "NCPRO", 1, 2, Value::null()},
            {"CT", "VARIO", 2, 1, Value::null()},
            {"CT", "FACUS", 1, 1, Value(std::int16_t{2})},
            {"OP", "00001", 1, 1, Value::null()}};
        for (const auto& [t, c, entidad, clase, moneda] : codigos)
            prueba::fila(*admin, "IETCOMPROBTCODIGO",
                         {{"TCC_TIPO", Value(t)},
                          {"TCC_CODIGO", Value(c)},
                          {"TCC_TIPOENTIDAD", Value(std::int16_t(entidad))},
                          {"TCC_CLASEMOV", Value(std::int16_t(clase))},
                          {"TCC_MONEDA", moneda}});
        // Currency 5 exists but has use type 2, so it must give "Moneda no Permitida". Currency 9
        // is never inserted and gives "Moneda Inexistente". The two cases together keep the
        // messages apart.
        admin->execute(
            "INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO) VALUES (5, 'EUROS', 2)");
        // Account 3-126 is the blocked one. It is separate from 3-125, which alta() types, so that
        // the other tests do not meet the blocked notice.
        prueba::cuenta(*admin, 3, 126, "", 1);
        admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (27, ?)",
                       {Value(db::DateTime::date(2024, 1, 1))});
    }
    ui::TestHost& host() { return ana_->host; }
    // Selects by the entry's item data, not by its position, so the numbers passed in the tests
    // are codes such as movement type 57.
    static void elegir(ui::ComboBox& c, long dato) { c.setListIndex(c.findItemData(dato)); }
    // Leaves a single range from 0 to 100, so whatever percentage the supplier reaches within it
    // yields this aptitude. The old ranges go first, otherwise a second call in the same test
    // would leave two ranges matching the same percentage.
    void veredicto(const std::string& aptitud) {
        admin->execute("DELETE FROM EVAL_RANGOSDEAPTITUD");
        admin->execute(
            "INSERT INTO EVAL_RANGOSDEAPTITUD (APT_RANGODESDE, APT_RANGOHASTA, APT_APTITUD) VALUES (0, 100, "
            "?)",
            {Value(aptitud)});
    }
    // An entry with account 3-125 of a supplier on "CT FACPR", an invoice in pesos.
    std::unique_ptr<MFRMFacturaVarios> alta() {
        // Mode 1 is a new voucher. Modes 2, 3 and 4 open a stored one, for which the evaluation is
        // skipped, so tests of a new entry's rules have to start here.
        auto f = abrir(1);
        elegir(f->McboFacturaa, vouchers::facturaa::Proveedores);
        elegir(f->McboTipoMovimiento, 1);
        f->FmskConcepto.setText("CTFACPR");
        f->FintUenCuenta.setText("3");
        f->FintCodigoCuenta.setText("125");
        f->FintMoneda.setText("1");
        // The kind counts as applied, so that leaving it keeps what was typed.
        f->FacturaaAnterior = vouchers::facturaa::Proveedores;
        // The focus is parked on a field that no test checks. A later assertion that the refused
        // control is active then proves that the check moved the focus there.
        f->ftxtprimerfoco.setFocus();
        return f;
    }
};

// The table pairs refusals with nearby accepted values, so that a rule that became too strict
// fails as surely as one that became too lax. An empty message means that the field must be
// accepted; the same member therefore drives the expected box, the expected result and the focus
// assertion.
TEST_P(ValidacionFacturaVarios, EachRuleSaysWhyAndKeepsTheFocus) {
    struct Caso {
        const char* nombre;
        std::function<void(MFRMFacturaVarios&)> preparar;
        int campo;
        // A function and not a reference, because each case opens its own form and the control
        // does not exist while the table is being built.
        std::function<ui::Control&(MFRMFacturaVarios&)> control;
        const char* etiqueta;
        std::string mensaje;  // "": accepted without a message
    };
    using F = MFRMFacturaVarios;
    // The written return type matters: without it the lambda would deduce the concrete control
    // type and return it by value, not the form's own control.
    const auto facturaa = [](F& f) -> ui::Control& { return f.McboFacturaa; };
    const auto concepto = [](F& f) -> ui::Control& { return f.FmskConcepto; };
    const auto letra = [](F& f) -> ui::Control& { return f.FtxtLetra; };
    const auto cuit = [](F& f) -> ui::Control& { return f.FmskCuit; };
    const auto cai = [](F& f) -> ui::Control& { return f.FtxtCAI; };
    const auto moneda = [](F& f) -> ui::Control& { return f.FintMoneda; };
    const auto cuenta = [](F& f) -> ui::Control& { return f.FintCodigoCuenta; };
    const auto uen = [](F& f) -> ui::Control& { return f.FintUenCuenta; };
    const auto nada = [](F&) {};
    // "nada" marks cases where alta()'s values are already right. The two 11-digit CUITs differ
    // only in the check digit: weights 5,4,3,2,7,6,5,4,3,2 over 3071234567 sum to 142, 142 mod 11
    // is 10, and 11 - 10 gives 1. So the one ending in 1 passes and the one ending in 2 fails.
    const std::vector<Caso> casos = {
        {"no kind", [](F& f) { f.McboFacturaa.setListIndex(-1); }, 5, facturaa, "Factura a",
         "\r\nEl dato FACTURA A es obligatorio."},
        {"no kind, other caption", [](F& f) { f.McboFacturaa.setListIndex(-1); }, 5, facturaa, "Factura A",
         "\r\nEl dato FACTURA A es obligatorio."},
        {"fiscal controller unselected", [](F& f) { f.McboControladorFiscal.setListIndex(-1); }, 32,
         [](F& f) -> ui::Control& { return f.McboControladorFiscal; }, "Con. Fis. de Talonario", ""},
        {"supplier's concept", nada, 7, concepto, "Concepto de Egreso", ""},
        {"no concept", [](F& f) { f.FmskConcepto.setText(""); }, 7, concepto, "Concepto de Egreso",
         "\r\nEl dato CONCEPTO DE EGRESO es obligatorio."},
        {"unknown concept", [](F& f) { f.FmskConcepto.setText("CTXXXXX"); }, 7, concepto,
         "Concepto de Egreso", "Concepto de Egreso Inexistente"},
        {"not a received voucher's concept", [](F& f) { f.FmskConcepto.setText("OP00001"); }, 7, concepto,
         "Concepto de Egreso", "Concepto de Egreso no Permitido"},
        {"a supplier's concept for Varios", [](F& f) { elegir(f.McboFacturaa, vouchers::facturaa::Varios); },
         7, concepto, "Concepto de Egreso", "Concepto de Egreso no Permitido"},
        {"a Varios concept for Varios",
         [](F& f) {
             // Kind and concept have to change together. The case before this one changes the kind
             // alone and is refused, because FACPR is still the concept.
             elegir(f.McboFacturaa, vouchers::facturaa::Varios);
             f.FmskConcepto.setText("CTVARIO");
         },
         7, concepto, "Concepto de Egreso", ""},
        {"an invoice's concept for a credit note", [](F& f) { elegir(f.McboTipoMovimiento, 57); }, 7,
         concepto, "Concepto de Egreso", "Concepto de Egreso no Permitido"},
        {"a credit note's concept",
         [](F& f) {
             // Movement type 57 with the class 1 concept is refused in the case above; with NCPRO,
             // whose class is 2, the same movement type is accepted.
             elegir(f.McboTipoMovimiento, 57);
             f.FmskConcepto.setText("CTNCPRO");
         },
         7, concepto, "Concepto de Egreso", ""},
        {"letter c with VAT",
         [](F& f) {
             // The expected message is about the VAT rate and not about the letter, so a
             // lower-case c has to be recognised as the letter C, which does not go with a rate of
             // 21.
             f.FtxtLetra.setText("c");
             f.Fdbliva.setValue("21");
         },
         26, letra, "Letra de Comprobante", "Tasa de Iva Inválida"},
        {"letter A of an exempt supplier",
         [](F& f) {
             // Entry 4 is the exempt condition, the same one that turns the letter into C when the
             // VAT list is left. Here the letter is set afterwards, so the check itself has to
             // refuse A.
             elegir(f.McboIva, 4);
             f.FtxtLetra.setText("A");
         },
         26, letra, "Letra de Comprobante", "\r\nEl dato LETRA DE COMPROBANTE es Inválido."},
        {"letter B with a legend",
         [](F& f) {
             elegir(f.McboTipoMovimiento, 57);
             f.FtxtLetra.setText("B");
         },
         26, letra, "Letra de Comprobante", "\r\nEl dato LETRA DE COMPROBANTE es Inválido."},
        {"no letter", [](F& f) { f.FtxtLetra.setText(""); }, 26, letra, "Letra de Comprobante",
         "\r\nEl dato LETRA DE COMPROBANTE es obligatorio."},
        {"a 10-digit CUIT", [](F& f) { f.FmskCuit.setText("3071234567"); }, 20, cuit, "Cuit",
         "Cuit Invalido"},
        {"a wrong check digit", [](F& f) { f.FmskCuit.setText("30712345672"); }, 20, cuit, "Cuit",
         "Cuit Invalido"},
        {"a right CUIT", [](F& f) { f.FmskCuit.setText("30712345671"); }, 20, cuit, "Cuit", ""},
        {"a 13-character CAI", [](F& f) { f.FtxtCAI.setText("1234567890123"); }, 30, cai, "Cai de Talonario",
         "\r\nEl dato CAI DE TALONARIO es Inválido."},
        {"no CAI", [](F& f) { f.FtxtCAI.setText(""); }, 30, cai, "Cai de Talonario", ""},
        {"no CAI expiry", [](F& f) { f.FmskVencimientoCai.setText(""); }, 31,
         [](F& f) -> ui::Control& { return f.FmskVencimientoCai; }, "Vto. Cai de Talonario", ""},
        {"a CAI expiry of 31 February", [](F& f) { f.FmskVencimientoCai.setText("31022020"); }, 31,
         [](F& f) -> ui::Control& { return f.FmskVencimientoCai; }, "Vto. Cai de Talonario",
         "Fecha Invalida"},
        {"a currency for another use", [](F& f) { f.FintMoneda.setText("5"); }, 22, moneda, "Moneda",
         "Moneda no Permitida"},
        {"an unknown currency", [](F& f) { f.FintMoneda.setText("9"); }, 22, moneda, "Moneda",
         "Moneda Inexistente"},
        {"pesos on a dollar concept",
         [](F& f) {
             // The form still holds currency 1 while FACUS carries currency 2. LlenarCampo(8) is
             // called by hand because the concept is set from code here, without the user leaving
             // the field.
             f.FmskConcepto.setText("CTFACUS");
             f.LlenarCampo(8);
         },
         22, moneda, "Moneda", "Moneda no Permitida"},
        {"a rate of 0", [](F& f) { f.FdblCambio.setValue("0"); }, 25,
         [](F& f) -> ui::Control& { return f.FdblCambio; }, "Cambio", "\r\nEl dato CAMBIO es obligatorio."},
        {"no UEN", [](F& f) { f.FintUenCuenta.setText(""); }, 10, uen, "Uen de Cuenta",
         "\r\nEl dato UEN DE CUENTA es obligatorio."},
        {"an unknown UEN", [](F& f) { f.FintUenCuenta.setText("77"); }, 10, uen, "Uen de Cuenta",
         "Uen Inexistente"},
        {"an unknown account", [](F& f) { f.FintCodigoCuenta.setText("999"); }, 11, cuenta,
         "Codigo de Cuenta", "Cuenta Inexistente"},
        {"no instalments", [](F& f) { f.FintCuotas.setText(""); }, 35,
         [](F& f) -> ui::Control& { return f.FintCuotas; }, "Cuotas de Comprobante",
         "\r\nEl dato CUOTAS DE COMPROBANTE es obligatorio."},
    };
    // A new form for each case keeps one case's changes from reaching the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = alta();
        c.preparar(*f);
        f->ftxtprimerfoco.setFocus();
        if (!c.mensaje.empty())
            host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        ui::Control& control = c.control(*f);
        EXPECT_EQ(f->ValidarCampo(c.campo, control, c.etiqueta), c.mensaje.empty());
        EXPECT_EQ(host().pendingAnswers(), 0u);
        // The focus is asserted only for a refusal; for an accepted value the table makes no claim
        // about where it ends up.
        if (!c.mensaje.empty()) {
            EXPECT_EQ(f->activeControl(), &control);
        }
    }
}

// The order of the blocks matters. The blocked account is tried before any restriction row exists,
// then a row excludes 3-125, and the table is dropped last because nothing after it could read
// restrictions.
TEST_P(ValidacionFacturaVarios, TheAccountRuleAsksSecurityAndTheBlockedFlag) {
    {
        // Blocked in the master: its notice, then the refusal.
        auto f = alta();
        f->FintCodigoCuenta.setText("126");
        host().expectMessage("La cuenta esta bloqueada.", ui::MsgResult::OK);
        host().expectMessage(ui::MsgIcon::Exclamation, "Cuenta Deshabilitada", ui::MsgResult::OK,
                             "Mensaje de Validacion");
        EXPECT_FALSE(f->ValidarCampo(11, f->FintCodigoCuenta, "Codigo de Cuenta"));
    }
    // The row excludes exactly the account that alta() types, so the second form needs no further
    // change to be refused.
    admin->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'ANA', '1', '3', '125', 'A', 'E')");
    {
        auto f = alta();
        host().expectMessage(ui::MsgIcon::Exclamation, "Acceso Denegado por Módulo de Seguridad",
                             ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_FALSE(f->ValidarCampo(11, f->FintCodigoCuenta, "Codigo de Cuenta"));
        EXPECT_EQ(f->activeControl(), &f->FintCodigoCuenta);
    }
    // Restriction rows that cannot be read refuse as well.
    admin->execute("DROP TABLE SEG_USUARIOSRESTRICCIONES");
    {
        auto f = alta();
        // Account 126 has no restriction row, so this refusal can come only from the failed read.
        // It is also the blocked account, yet only the security message is queued: security is
        // asked before the blocked flag.
        f->FintCodigoCuenta.setText("126");
        host().expectMessage(ui::MsgIcon::Exclamation, "Acceso Denegado por Módulo de Seguridad",
                             ui::MsgResult::OK, "Mensaje de Validacion");
        EXPECT_FALSE(f->ValidarCampo(11, f->FintCodigoCuenta, "Codigo de Cuenta"));
    }
}

// The form is opened before the table is dropped, so the failure is met by the check and not by
// the opening. The box is the error one, not the validation one, but the outcome for the user is
// that of a wrong value: refused, with the focus on the field.
TEST_P(ValidacionFacturaVarios, ACheckThatCannotBeMadeRefusesTheField) {
    auto f = alta();
    admin->execute("DROP TABLE IEMONEDAS");
    f->ftxtprimerfoco.setFocus();
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->ValidarCampo(22, f->FintMoneda, "Moneda"));
    EXPECT_EQ(f->activeControl(), &f->FintMoneda);
}

// Nothing calls ValidarCampo here; every step enters a field, changes it and sets the focus
// elsewhere, which is what runs the handler. FtxtReferencia is filled at the start because the
// later steps keep moving to it and leaving it.
TEST_P(ValidacionFacturaVarios, TheLeavingHandlersActOnARightValue) {
    auto f = alta();
    // An exempt supplier's letter becomes C.
    f->FtxtReferencia.setText("Insumos");
    f->FtxtLetra.setText("A");
    f->McboIva.setEnabled(true);
    f->McboIva.setFocus();
    elegir(f->McboIva, 4);
    f->FintCuotas.setFocus();
    EXPECT_EQ(f->FtxtLetra.text(), "C");

    // Two instalments or more open the due dates.
    f->FintCuotas.setText("3");
    f->FtxtReferencia.setFocus();
    EXPECT_TRUE(f->ScmdVencimientos.enabled());
    f->FintCuotas.setFocus();
    f->FintCuotas.setText("1");
    f->FtxtReferencia.setFocus();
    EXPECT_FALSE(f->ScmdVencimientos.enabled());

    // The rate recomputes the currency total only when it changed.
    f->FdblSubtotal.setValue("1000");
    // A subtotal of 1000 at a rate of 4 gives 250. Both sides are parsed as currency so that the
    // way the field formats the amount does not matter.
    f->FdblCambio.setEnabled(true);
    f->FdblCambio.setFocus();
    f->FdblCambio.setValue("4");
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(db::Currency::parse(f->FdblTotalesGenNetoMoneda.value()), db::Currency::parse("250"));
    // 7 is a marker that no computation here would give. The rate is entered and left still at 4,
    // so a recomputation would put 250 back over it.
    f->FdblTotalesGenNetoMoneda.setValue("7");
    f->FdblCambio.setFocus();
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(f->FdblTotalesGenNetoMoneda.value(), "7");

    // A wrong field keeps the focus; Salir leaves it unchecked.
    f->FtxtCAI.setFocus();
    f->FtxtCAI.setText("123");
    // The box is raised inside the setFocus call that follows, so its answer must be queued first.
    // That call asks for FtxtReferencia, but the refusal brings the focus back to the CAI.
    host().expectMessage("CAI DE TALONARIO es Inválido", ui::MsgResult::OK, "Mensaje de Validacion");
    f->FtxtReferencia.setFocus();
    EXPECT_EQ(f->activeControl(), &f->FtxtCAI);
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// A supplier that is APTO passes without a question. For the other aptitudes Yes accepts the
// account, No opens the evaluation's detail and still refuses, and Cancel refuses without showing
// it.
TEST_P(ValidacionFacturaVarios, AnEnteredAccountIsHeldToItsSuppliersEvaluation) {
    struct Caso {
        const char* aptitud;
        ui::MsgResult respuesta;  // OK: no question
        bool acepta, detalle;
    };
    const Caso casos[] = {
        {"APTO", ui::MsgResult::OK, true, false},
        {"NO APTO", ui::MsgResult::Yes, true, false},
        {"APTO CONDICIONAL", ui::MsgResult::No, false, true},
        {"NO APTO", ui::MsgResult::Cancel, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.aptitud) + " " + std::to_string(static_cast<int>(c.respuesta)));
        veredicto(c.aptitud);
        auto f = alta();
        f->ftxtprimerfoco.setFocus();
        // Local to the pass and captured by reference, so the modal handler is registered again
        // each time. It records whether the detail was opened, which only the No answer should
        // cause.
        bool detalle = false;
        host().onModal("MFRMEvaluacionProveedor", [&detalle](ui::Form& e) {
            detalle = true;
            // The cast relies on the handler being registered under this form's name.
            EXPECT_EQ(static_cast<vouchers::MFRMEvaluacionProveedor&>(e).FTXTAptitud.text(),
                      "APTO CONDICIONAL");
            e.hide();
        });
        if (c.respuesta != ui::MsgResult::OK)
            host().expectMessage(
                ui::MsgIcon::Exclamation,
                std::string("Evaluación de Proveedor ") + c.aptitud +
                    "\r\n\r\n¿ Desea continuar normalmente (SI), Ver Detalle (NO) o Cancelar ?",
                c.respuesta, "Mensaje de Advertencia");
        EXPECT_EQ(f->ValidarCampo(11, f->FintCodigoCuenta, "Codigo de Cuenta"), c.acepta);
        EXPECT_EQ(detalle, c.detalle);
        if (!c.acepta) {
            EXPECT_EQ(f->activeControl(), &f->FintCodigoCuenta);
        }
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    // A stored voucher's account is not evaluated again.
    veredicto("NO APTO");
    // NO APTO would raise the question on a new voucher. None is queued here, so acceptance in
    // these modes shows that the evaluation was not asked for.
    for (std::uint8_t modo : {2, 3, 4}) {
        auto f = abrir(modo);
        // The mode is converted to int because a std::uint8_t would be streamed as a character.
        EXPECT_TRUE(f->ValidarCampo(11, f->FintCodigoCuenta, "Codigo de Cuenta")) << int(modo);
    }
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(ValidacionFacturaVarios, TheDatesOfANewVoucher) {
    // With a working date of 15/12/2020 the latest issue date is the end of the following month:
    // 31/01/2021 is accepted and 01/02/2021 is refused.
    s().GLO_FechaResto = db::DateTime::date(2020, 12, 15);
    // December 2020 becomes the closed VAT month, so 15/12/2020 is refused and 01/01/2021 is the
    // first date accepted. The parameters are loaded again afterwards because the session would
    // otherwise keep the earlier value.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202012'");
    treasury::IECargarParametros(s());
    // The UPDATE below would change nothing in an empty table, and the closing date would be
    // missing without any error.
    if (admin->scalar("SELECT COUNT(*) FROM PARAMETROSGRALES").toInt32() == 0)
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO) VALUES (1)");
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_CIERRECTASCTES = ?",
                   {Value(db::DateTime::date(2020, 12, 31))});
    struct Caso {
        const char* nombre;
        const char* emision;
        // Null and "" differ: null checks the issue date as field 33, while "" checks an empty due
        // date as field 34, which is refused.
        const char* vencimiento;  // nullptr: the issue date is checked
        long facturaa;
        std::string mensaje;
    };
    // The due date may precede the issue date by 7 days but not by 8. At the other end 19/01/2026
    // is 1825 days after 20/01/2021, that is 5 × 365, and is accepted; the next day is refused. 29
    // February 2024 lies between them, which is why the limit falls a day short of the
    // anniversary. The last two cases have an issue date in the closed VAT month, but only the due
    // date is checked.
    const Caso casos[] = {
        {"end of the next month", "31012021", nullptr, 1, ""},
        {"after the next month", "01022021", nullptr, 1, "Fecha Invalida"},
        {"not a date", "30022021", nullptr, 1, "Fecha Invalida"},
        {"the first open VAT month", "01012021", nullptr, 1, ""},
        {"the closed VAT month", "15122020", nullptr, 1, "Fecha no respeta Subdiario de Iva corriente"},
        {"due a week before", "20012021", "13012021", 1, ""},
        {"due eight days before", "20012021", "12012021", 1, "Vencimiento Inválido"},
        {"due five years after", "20012021", "19012026", 1, ""},
        {"due a day later", "20012021", "20012026", 1, "Vencimiento Inválido"},
        {"no due date", "20012021", "", 1, "Vencimiento Inválido"},
        {"due in the closed current-account period", "20122020", "31122020", 1,
         "Vencimiento corresponde a período cerrado de Cuenta Corriente"},
        {"the same for a sundry payee", "20122020", "31122020", 5, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto f = alta();
        elegir(f->McboFacturaa, c.facturaa);
        f->FmskFechaEmision.setText(c.emision);
        ui::Control& control =
            c.vencimiento ? static_cast<ui::Control&>(f->FmskFechaVencimiento) : f->FmskFechaEmision;
        if (c.vencimiento) f->FmskFechaVencimiento.setText(c.vencimiento);
        f->ftxtprimerfoco.setFocus();
        if (!c.mensaje.empty())
            host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK,
                                 "Mensaje de Validacion");
        EXPECT_EQ(f->ValidarCampo(c.vencimiento ? 34 : 33, control,
                                  c.vencimiento ? "Fecha de Vencimiento" : "Fecha de Emision"),
                  c.mensaje.empty());
        if (!c.mensaje.empty()) {
            EXPECT_EQ(f->activeControl(), &control);
        }
    }
    // A stored voucher keeps its date whatever the months closed since.
    auto f = abrir(2);
    EXPECT_TRUE(f->ValidarCampo(33, f->FmskFechaEmision, "Fecha de Emision"));
}

TEST_P(ValidacionFacturaVarios, ANumberAlreadyEnteredForTheCuitIsRefusedOrConfirmed) {
    // The stored invoice A 0004-00001234 of 10/06/2022 carries the supplier's CUIT; a current-account
    // movement of another concept has the same number for the same CUIT.
    admin->execute("UPDATE IETERCEROSCOM SET TCE_CUIT = '30712345671'");
    // This movement differs from the stored invoice in type (FC) and in date. DEU_FECHACBANTE,
    // 02/05/2022, is the date expected in the question, not the debt date of 02/06/2022.
    prueba::fila(*admin, "IECTASCTES",
                 {{"DEU_FECHADEUDA", Value(db::DateTime::date(2022, 6, 2))},
                  {"DEU_TIPOENTIDAD", Value(std::int16_t{1})},
                  {"DEU_CUOTA", Value(std::int16_t{1})},
                  {"DEU_CODIGOUEN", Value(std::int16_t{3})},
                  {"DEU_CODIGOMAE", Value(std::int32_t{125})},
                  {"DEU_TIPOCONCTACTE", Value("FC")},
                  {"DEU_CONCEPTOCTACTE", Value("FACPR")},
                  {"DEU_LETRACBANTE", Value("A")},
                  {"DEU_PUNTOVENTACBANTE", Value(std::int16_t{4})},
                  {"DEU_NUMEROCBANTE", Value(std::int32_t{1234})},
                  {"DEU_CLASEMOV", Value(std::int16_t{1})},
                  {"DEU_FECHACBANTE", Value(db::DateTime::date(2022, 5, 2))}});
    // The stored voucher's own movement: type CT with the same number and date. If the search did
    // not leave it out, the user would be asked twice about one voucher.
    prueba::fila(*admin, "IECTASCTES",
                 {{"DEU_FECHADEUDA", Value(db::DateTime::date(2022, 7, 10))},
                  {"DEU_TIPOENTIDAD", Value(std::int16_t{1})},
                  {"DEU_CUOTA", Value(std::int16_t{1})},
                  {"DEU_CODIGOUEN", Value(std::int16_t{3})},
                  {"DEU_CODIGOMAE", Value(std::int32_t{125})},
                  {"DEU_TIPOCONCTACTE", Value("CT")},
                  {"DEU_CONCEPTOCTACTE", Value("FACPR")},
                  {"DEU_LETRACBANTE", Value("A")},
                  {"DEU_PUNTOVENTACBANTE", Value(std::int16_t{4})},
                  {"DEU_NUMEROCBANTE", Value(std::int32_t{1234})},
                  {"DEU_CLASEMOV", Value(std::int16_t{1})},
                  {"DEU_FECHACBANTE", Value(db::DateTime::date(2022, 6, 10))}});
    // Types everything the search compares, with the same letter, branch and number each time.
    // Only the CUIT and the issue date vary, and they decide between a refusal, a question and no
    // search.
    const auto numero = [&](MFRMFacturaVarios& f, const char* cuit, const char* emision) {
        f.FmskCuit.setText(cuit);
        f.FtxtLetra.setText("A");
        f.FintSucursal.setText("4");
        f.FintComprobante.setText("1234");
        f.FmskFechaEmision.setText(emision);
        f.ftxtprimerfoco.setFocus();
    };
    const std::string almacenado = "Uen=3 - Cuenta=125 - Tipo=CT - Codigo=FACPR - Fecha=10/06/2022";
    const std::string enCtaCte = "Uen=3 - Cuenta=125 - Tipo=FC - Codigo=FACPR - Fecha=02/05/2022";
    const std::string pregunta = "\r\n\r\n¿ Es correcto y desea continuar ?";
    {
        // With the date equal too, it is the same voucher: the box offers only OK and the field is
        // refused without a choice.
        auto f = alta();
        numero(*f, "30712345671", "10062022");
        host().expectMessage(ui::MsgIcon::Exclamation, "El Comprobante está duplicado: " + almacenado,
                             ui::MsgResult::OK, "Mensaje de Advertencia");
        EXPECT_FALSE(f->ValidarCampo(28, f->FintComprobante, "Número de Comprobante"));
        EXPECT_EQ(f->activeControl(), &f->FintComprobante);
    }
    {
        // Another date: each voucher found is confirmed; the received voucher's own "CT" movement
        // is not reported twice.
        auto f = alta();
        numero(*f, "30712345671", "11062022");
        host().expectMessage(ui::MsgIcon::Exclamation, "El Comprobante ya existe: " + almacenado + pregunta,
                             ui::MsgResult::Yes, "Mensaje de Advertencia");
        host().expectMessage(ui::MsgIcon::Exclamation, "El Comprobante ya existe: " + enCtaCte + pregunta,
                             ui::MsgResult::Yes, "Mensaje de Advertencia");
        EXPECT_TRUE(f->ValidarCampo(28, f->FintComprobante, "Número de Comprobante"));
        EXPECT_EQ(host().pendingAnswers(), 0u);
    }
    {
        auto f = alta();
        numero(*f, "30712345671", "11062022");
        // Only one question is queued although two vouchers match, because a No to the first ends
        // the check.
        host().expectMessage("El Comprobante ya existe: ", ui::MsgResult::No, "Mensaje de Advertencia");
        EXPECT_FALSE(f->ValidarCampo(28, f->FintComprobante, "Número de Comprobante"));
    }
    {
        // No CUIT, another CUIT, a modification: nothing is looked up.
        auto f = alta();
        numero(*f, "", "10062022");
        EXPECT_TRUE(f->ValidarCampo(28, f->FintComprobante, "Número de Comprobante"));
        // This CUIT has a right check digit (the weighted sum is 148, 148 mod 11 is 5, 11 - 5 is
        // 6), so it differs from the stored one only in being another supplier's.
        numero(*f, "20123456786", "10062022");
        EXPECT_TRUE(f->ValidarCampo(28, f->FintComprobante, "Número de Comprobante"));
        // The values are those refused outright on a new voucher, so acceptance here comes from
        // the mode alone.
        auto m = abrir(2);
        numero(*m, "30712345671", "10062022");
        EXPECT_TRUE(m->ValidarCampo(28, m->FintComprobante, "Número de Comprobante"));
    }
}

// A TEST_P suite runs only once it is instantiated; the position after the tests makes no
// difference to GoogleTest.
ORV_ON_BOTH_ENGINES(ValidacionFacturaVarios);

}  // namespace
}  // namespace facturavariostest
