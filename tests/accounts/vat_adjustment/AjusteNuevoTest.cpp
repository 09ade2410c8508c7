// A new VAT adjustment headless on both engines: what each header field fills once accepted, the
// field rules and their messages, and the save with its numbers, rows, journal entry and rollback.
#include "platform/db/Catalogue.h"
#include "tests/accounts/vat_adjustment/AjusteNuevo.h"
#include "tests/support/CatalogoConFalla.h"
#include "tests/support/Estacion.h"

namespace ajustesivatest {
namespace {

using accounts::IEMFRMAjustesIva;

// Each test opens a filled form with compra() or venta(), changes a field or a stored row, and
// then reads the form and the tables. The expected numbers follow from the starting counters. The
// CT book and the entry counter hold the last number used, so 100 and 50 give 101 and 51 and stay
// there. The NA book holds the next number, so 15 gives 15 and is left on 16.
ORV_ON_BOTH_ENGINES(AjusteNuevo);

// Title of the validation box. Every refusal in the rules table is expected under it, so a message
// shown with another title does not match.
constexpr const char* kValidacion = "Mensaje de Validacion";

// ---- derivations

TEST_P(AjusteNuevo, ASaleTakesTheLetterPointOfSaleAndNumberOfTheCustomersVoucherType) {
    // The expected values are strings because they are compared with what the boxes show, not with
    // parsed numbers.
    struct Caso {
        std::int32_t cuenta;
        const char* concepto;
        const char* letra;
        const char* puntoVenta;
        const char* numero;
    };
    // 1-10 discriminates VAT: letter A, the lowest book of the A credit note; 1-20 does not: B.
    for (const Caso& c : {Caso{10, "NAAJVTA", "A", "3", "15"}, Caso{20, "NBAJVTA", "B", "3", "7"}}) {
        SCOPED_TRACE(c.letra);
        // Nothing is typed after venta() returns. The letter, point of sale and number checked
        // below are what the form has already derived from the account and concept passed here.
        auto f = venta(c.cuenta, c.concepto);
        EXPECT_EQ(f->FtxtLetra.text(), c.letra);
        EXPECT_EQ(f->FintSucursal.value(), c.puntoVenta);
        EXPECT_EQ(f->FintComprobante.value(), c.numero);
        // A sale's letter and number come from the book, so the user cannot edit them. A change to
        // purchases opens them again, which the next test checks.
        EXPECT_FALSE(f->FtxtLetra.enabled());
        EXPECT_FALSE(f->FintComprobante.enabled());
        EXPECT_EQ(f->FtxtNombreCuenta.text(), "Cuenta " + std::to_string(c.cuenta));
        f->ScmdSalir_Click();
    }
}

TEST_P(AjusteNuevo, PurchasesAfterSalesReopenTheNumberAndClearTheAccountAndConcept) {
    // Starts from a sale so that the number boxes are already filled and locked. From a purchase,
    // the checks below would pass without the change having done anything.
    auto f = venta();
    tipear(*f, f->McboAjustede, "1");
    // The element type is spelled out so that one loop can hold different kinds of control through
    // their base class.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&f->FtxtLetra, &f->FintSucursal, &f->FintComprobante}) {
        EXPECT_TRUE(c->enabled()) << c->name();
        EXPECT_EQ(c->backColor(), ui::colors::White) << c->name();
    }
    EXPECT_EQ(f->FtxtLetra.text(), "");
    EXPECT_EQ(f->FintSucursal.value(), "0");
    EXPECT_EQ(f->FintCodigoCuenta.value(), "0");
    EXPECT_EQ(f->FtxtNombreCuenta.text(), "");
    EXPECT_EQ(f->McboTipoMovimiento.text(), "Factura");
    EXPECT_EQ(f->FmskConcepto.unFmtText(), "");
    // The grouping list goes with the concept: once the concept is cleared, no choice from the old
    // one may stay on offer.
    EXPECT_EQ(f->McboAgrupacion.listCount(), 0);
    EXPECT_EQ(f->AjusteDeActual, accounts::ajustede::Compras);
    // The VAT amounts stay as they were typed.
    EXPECT_EQ(db::Currency::parse(f->Fdbliva.value()), db::Currency::parse("121"));
}

TEST_P(AjusteNuevo, TheCurrencyTotalIsTheVatDividedByTheRate) {
    // With a rate of 20, 121 becomes 121 / 20 = 6.05. A rate of 0 must not divide, and the
    // currency total then equals the local one, 121.
    struct Caso {
        const char* cambio;
        const char* moneda;
    };
    for (const Caso& c : {Caso{"20", "6.05"}, Caso{"0", "121"}}) {
        SCOPED_TRACE(c.cambio);
        auto f = compra();
        // The rate goes in before the VAT amount, so it is already in place when the typed amount
        // makes the form work out its totals.
        f->FdblCambio.setValue(c.cambio);
        tipear(*f, f->Fdbliva, "121.00");
        // Both sides are parsed to Currency, so the number of decimals the box shows makes no
        // difference.
        EXPECT_EQ(db::Currency::parse(f->FdblTotalesGenNeto.value()), db::Currency::parse("121"));
        EXPECT_EQ(db::Currency::parse(f->FdblTotalesGenNetoMoneda.value()), db::Currency::parse(c.moneda));
        f->ScmdSalir_Click();
    }
}

// ---- field rules

TEST_P(AjusteNuevo, EachRuleRefusesWithItsMessage) {
    // One row of the rules table. preparar spoils, or leaves alone, one thing on an otherwise
    // valid purchase; campo is the field number given to ValidarCampo, and etiqueta the label
    // given with it.
    struct Caso {
        const char* nombre;
        // A std::function, because the rows hold lambdas with different captures and some of them
        // also reach the fixture's database.
        std::function<void(IEMFRMAjustesIva&)> preparar;
        int campo;
        const char* etiqueta;
        const char* mensaje;  // empty: accepted
    };
    const auto fecha = [](const char* ddmmaaaa) {
        return [=](IEMFRMAjustesIva& f) { f.FmskFechaEmision.setUnFmtText(ddmmaaaa); };
    };
    // Closes a purchases month and then sets the issue date. The parameters are loaded again after
    // the UPDATE because the session works from what it has loaded. With 202312 closed, 01/12/2023
    // and 31/12/2023 are refused and 01/01/2024 is the first day accepted.
    const auto cerrarCompras = [this](const char* ddmmaaaa, const char* cerrado = "202312") {
        return [this, ddmmaaaa, cerrado](IEMFRMAjustesIva& f) {
            admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = ?", {db::Value(cerrado)});
            treasury::IECargarParametros(s());
            f.FmskFechaEmision.setUnFmtText(ddmmaaaa);
        };
    };
    // The purchase is issued on 15/03/2024, so 08/03 is exactly 7 days earlier and passes, while
    // 07/03 is 8 days earlier and is refused.
    const auto vencimiento = [](const char* ddmmaaaa) {
        return [=](IEMFRMAjustesIva& f) { f.FmskFechaVencimiento.setUnFmtText(ddmmaaaa); };
    };
    const auto cambio = [](const char* v) { return [=](IEMFRMAjustesIva& f) { f.FdblCambio.setValue(v); }; };
    // Builds n characters, the last one an accented letter that takes two bytes in UTF-8.
    // detalle(255) is therefore 256 bytes long and must still pass, which shows that the limit
    // counts characters and not bytes. n must be at least 1, as n - 1 is unsigned.
    const auto detalle = [](std::size_t n) {
        return [=](IEMFRMAjustesIva& f) { f.FmemDetalle.setText(std::string(n - 1, 'x') + "é"); };
    };
    // Stores a voucher with the letter, point of sale and number that compra() types: A 3 1234.
    // The purchase is of class 40, so a stored 40 is a duplicate and a stored 41 is not. The form
    // itself is left untouched.
    const auto repetido = [this](std::int16_t clase) {
        return [this, clase](IEMFRMAjustesIva& f) {
            Ajuste a;
            a.letra = "A";
            a.puntoVenta = 3;
            a.numero = 1234;
            a.clase = clase;
            guardar(a);
            (void)f;
        };
    };
    // The order matters in one place: "closed December again" comes straight after the unreadable
    // month, to show that a bad parameter leaves nothing behind once a good one is loaded.
    const Caso casos[] = {
        {"closed December: its first day", cerrarCompras("01122023"), 28, "Fecha de Emision",
         "Fecha no respeta Subdiario de Iva corriente"},
        {"closed December: its last day", cerrarCompras("31122023"), 28, "Fecha de Emision",
         "Fecha no respeta Subdiario de Iva corriente"},
        {"closed December: January passes", cerrarCompras("01012024"), 28, "Fecha de Emision", ""},
        {"a closed month that is no month", cerrarCompras("01012024", "2023AB"), 28, "Fecha de Emision",
         "En Parámetros, el último período cerrado del Subdiario de IVA Compras (PAR_GEN_ANIOMESIVACOMPRAS) "
         "no es un período aaaamm: \"2023AB\""},
        {"closed December again", cerrarCompras("01012024"), 28, "Fecha de Emision", ""},
        {"no such day", fecha("30022024"), 28, "Fecha de Emision", "Fecha Invalida"},
        {"due 7 days before the issue", vencimiento("08032024"), 29, "Fecha de Vencimiento", ""},
        {"due 8 days before the issue", vencimiento("07032024"), 29, "Fecha de Vencimiento",
         "Vencimiento Inválido"},
        {"no due date", vencimiento(""), 29, "Fecha de Vencimiento", "Vencimiento Inválido"},
        {"detail of 255 characters", detalle(255), 31, "Detalle", ""},
        {"detail of 256 characters", detalle(256), 31, "Detalle", "El Detalle no debe superar los 255 cara"},
        {"rate 0", cambio("0"), 24, "Cambio", "\r\nEl dato CAMBIO es obligatorio."},
        {"rate not a number", cambio("abc"), 24, "Cambio", "\r\nEl dato CAMBIO es obligatorio."},
        {"the same voucher of the CUIT and class", repetido(40), 27, "Número de Comprobante",
         "Comprobante Existente"},
        {"the same voucher of another class", repetido(41), 27, "Número de Comprobante", ""},
        {"a sales code on a purchase", [](IEMFRMAjustesIva& f) { f.FmskConcepto.setUnFmtText("NAAJVTA"); },
         17, "Concepto de Egreso", "Concepto de Egreso no Permitido"},
        {"no reference", [](IEMFRMAjustesIva& f) { f.FtxtReferencia.setText(""); }, 30, "Referencia",
         "\r\nEl dato REFERENCIA es obligatorio."},
        {"the VAT condition is never refused", [](IEMFRMAjustesIva&) {}, 14, "Codigo Iva", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each row gets a fresh form, so that a value spoiled by one row cannot cause the refusal
        // expected in the next.
        auto f = compra();
        c.preparar(*f);
        // Turns the field number into the control that ValidarCampo receives and that must end
        // with the focus. The default stands for 31, the detail, so a row with a new number needs
        // its own case here or it would check the wrong box. The result of findControl is
        // dereferenced at once, so each name must exist on the form.
        ui::Control& control = *f->findControl([&] {
            switch (c.campo) {
                case 14:
                    return "McboIva";
                case 17:
                    return "FmskConcepto";
                case 24:
                    return "FdblCambio";
                case 27:
                    return "FintComprobante";
                case 28:
                    return "FmskFechaEmision";
                case 29:
                    return "FmskFechaVencimiento";
                case 30:
                    return "FtxtReferencia";
                default:
                    return "FmemDetalle";
            }
        }());
        const bool acepta = std::string(c.mensaje).empty();
        // The answer is queued before the call because the box comes up inside ValidarCampo. An
        // accepted row queues nothing.
        if (!acepta)
            host().expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, kValidacion);
        EXPECT_EQ(f->ValidarCampo(c.campo, control, c.etiqueta), acepta);
        if (!acepta) {
            // A refusal also takes the user to the box at fault, so the focus is part of the rule.
            EXPECT_EQ(f->activeControl(), &control);
        }
        // Zero pending answers proves that the expected box did come up; the false result alone
        // would not show which message was given.
        EXPECT_EQ(host().pendingAnswers(), 0u);
        f->ScmdSalir_Click();
        // Removes what repetido stored. Without this, the voucher of class 40 would still be there
        // for the row of class 41, which would then be refused as a duplicate.
        admin->execute("DELETE FROM IETERCEROSCOM");
        admin->execute("DELETE FROM IECTASCTES");
        // Puts the closed month back to 202105 and loads it again, so that no row runs with the
        // month set by an earlier one.
        admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_ANIOMESIVACOMPRAS = '202105'");
        treasury::IECargarParametros(s());
    }
}

TEST_P(AjusteNuevo, ACheckThatCannotBeMadeRefusesTheFieldAndTheSave) {
    auto f = compra();
    // With the table renamed, the lookup fails with a database error instead of finding no row.
    // The rule must then refuse, not take the failed check as passed.
    admin->execute("ALTER TABLE UEN RENAME TO UEN_FUERA");
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_FALSE(f->ValidarCampo(5, f->FintUenCuenta, "Uen de Cuenta"));
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    // ValidarForm checks the fields only when the accept button has the focus. Without this line
    // it would return false with no message, and the expected box would never come up.
    f->ScmdGrabar.setFocus();
    EXPECT_FALSE(f->ValidarForm());
    admin->execute("ALTER TABLE UEN_FUERA RENAME TO UEN");
}

TEST_P(AjusteNuevo, AcceptWithoutTheFocusChecksNothing) {
    auto f = compra();
    f->FtxtReferencia.setFocus();
    // False here means that nothing was checked, not that a field was refused. The empty message
    // list is what tells the two apart.
    EXPECT_FALSE(f->ValidarForm());
    EXPECT_TRUE(host().messages().empty());
}

// ---- the save

TEST_P(AjusteNuevo, APurchaseTypedFieldByFieldIsSavedAndTheFormResets) {
    auto f = compra();
    aceptar(*f);
    // The CT book stood at 100, so the first save draws 101 as its internal number.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_SUCURSAL = 1 AND TCE_IDCOMPROBANTE = 101"),
              1);
    db::RecordSet r = admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["TCE_CODIGOENTIDAD"].toText(), "000010000000010");
    EXPECT_EQ(r["TCE_CLASEMOV"].toInt32(), 40);
    EXPECT_EQ(r["TCE_LETRA"].toText(), "A");
    EXPECT_EQ(r["TCE_PUNTOVENTA"].toInt32(), 3);
    EXPECT_EQ(r["TCE_COMPROBANTE"].toInt32(), 1234);
    EXPECT_EQ(r["TCE_FECHAEMISION"].toDate().yyyymmdd(), "20240315");
    EXPECT_EQ(r["TCE_FECHAVENC"].toDate().yyyymmdd(), "20240315");
    EXPECT_EQ(r["TCE_ASIENTOINGRESO"].toInt32(), 51);
    EXPECT_EQ(r["TCE_TIPOCONCTACTE"].toText(), "CT");
    EXPECT_EQ(r["TCE_CONCEPTOCTACTE"].toText(), "AJIVA");
    EXPECT_EQ(r["TCE_CODIGOCTACTE"].toText(), "3");
    EXPECT_EQ(r["TCE_AGRUPACIONCTACTE"].toInt32(), 7);
    // The VAT month was not typed here and follows the issue date, 15/03/2024. A later test sets
    // it apart from the issue month.
    EXPECT_EQ(r["TCE_ANIOMESIVA"].toText(), "202403");
    EXPECT_EQ(r["TCE_IVALOCAL"].toCurrency(), *db::Currency::parse("121"));
    EXPECT_EQ(r["TCE_TOTALMONEDA"].toCurrency(), *db::Currency::parse("121"));
    EXPECT_EQ(r["TCE_REFERENCIA"].toText(), "Ajuste marzo");
    // Must be a database NULL; an empty string would not pass.
    EXPECT_TRUE(r["TCE_CAI"].isNull());
    // A purchase adjustment makes one instalment on column "D". The credit note of the sales test
    // goes to "H".
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_CODIGOMAE = 10 AND DEU_NUMEROCBANTE = 1234 AND "
               "DEU_AFECTACION = 'D' AND DEU_CUOTA = 1"),
        1);
    // The CT book is left on the number just used, 101, unlike the sales book, which is left on
    // the next one.
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32(), 101);
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 51);
    // The issue month and the VAT month are the same here, so the entry takes the issue date
    // itself.
    EXPECT_EQ(valor("SELECT ASE_FECHA FROM IECTBASIENTO WHERE ASE_SUCURSAL = 1 AND ASE_NUMEROASIENTOINT = 51")
                  .toDate()
                  .yyyymmdd(),
              "20240315");
    // The audit text joins the type and concept, the internal number and the voucher as the user
    // knows it. The closing % lets more text follow.
    EXPECT_EQ(
        contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION LIKE 'CT.AJIVA-C:101-N:A 3 1234%'"), 1);
    // The window names the internal number the save drew.
    EXPECT_EQ(f->caption(), "Ingreso de Ajuste de Iva - Grabado el ajuste Nº 1-101");
    // Ready for the next one.
    EXPECT_EQ(f->FintCodigoCuenta.value(), "0");
    EXPECT_EQ(f->FtxtReferencia.text(), "");
    // The reset also puts the focus on the first choice, so the next adjustment can be typed
    // without the mouse.
    EXPECT_EQ(f->activeControl(), &f->McboAjustede);
}

// Enter moves from field to field writing into none: from "Referencia" to "Detalle", whose text stays as
// typed and is stored so; from "Ajuste de" to the account's UEN, holding 0, where the digit typed
// replaces the 0 ("1", not "01").
TEST_P(AjusteNuevo, EnterWritesIntoNoBoxAndTypingReplacesTheZeroItReaches) {
    auto f = compra();
    f->requestFocus(f->FtxtReferencia);
    f->pressKey(ui::keys::Return);
    EXPECT_EQ(f->activeControl(), &f->FmemDetalle);
    // Checked before the save as well as after it, so a failure shows whether the key press or the
    // save changed the text.
    EXPECT_EQ(f->FmemDetalle.text(), "Diferencia de alícuota") << "a line break the user did not type";
    aceptar(*f);
    db::RecordSet r = admin->query("SELECT TCE_DETALLE FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["TCE_DETALLE"].toText(), "Diferencia de alícuota");

    // A second form with zeros in its boxes, needed because compra() leaves the UEN already
    // filled.
    auto g = documento(1, 0, 0);
    g->requestFocus(g->McboAjustede);
    g->pressKey(ui::keys::Return);
    // An ASSERT, because typeText writes to whichever control has the focus. Were it elsewhere,
    // the next check would say nothing about the UEN box.
    ASSERT_EQ(g->activeControl(), &g->FintUenCuenta);
    g->typeText("1");
    EXPECT_EQ(g->FintUenCuenta.text(), "1");
    g->ScmdSalir_Click();
}

TEST_P(AjusteNuevo, ASaleTakesTheBooksNumberAndLeavesItOnTheNext) {
    auto f = venta();
    aceptar(*f);
    EXPECT_EQ(valor("SELECT TCE_COMPROBANTE FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101").toInt32(), 15);
    // And the number the book gave.
    EXPECT_EQ(f->caption(), "Ingreso de Ajuste de Iva - Grabado el ajuste Nº 1-101 (comprobante Nº 15)");
    // The book held 15, the save used 15, and the book moves on to 16 for the next sale.
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3")
                  .toInt32(),
              16);
    EXPECT_EQ(
        valor("SELECT TCO_ULTIMAGENERACION FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3")
            .toDate()
            .yyyymmdd(),
        "20240301");
    // A credit note: the current account on "H", so VAT on "D".
    EXPECT_EQ(valor("SELECT DEU_AFECTACION FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 15").toText(), "H");
    // The entry's two sides must be opposite. The current account line takes the same column as
    // the instalment, "H", and the VAT line checked next takes "D".
    EXPECT_EQ(valor("SELECT ASD_COLUMNA FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 AND "
                    "ASD_CUENTAFISICA = ?",
                    {Value(kCuentaCtaCte)})
                  .toText(),
              "H");
    EXPECT_EQ(valor("SELECT ASD_COLUMNA FROM IECTBASIENTODET WHERE ASD_NUMEROASIENTOINT = 51 AND "
                    "ASD_CUENTAFISICA = ?",
                    {Value(kCuentaIva)})
                  .toText(),
              "D");
}

// Another station took the numbers the form showed: the save draws the book's next. While the save runs
// (its audit row, after every number is drawn) the box still shows what it showed; the drawn number is
// the committed save's (stored, in the title), and a save that rolls back leaves the box as it was.
TEST_P(AjusteNuevo, TheSalesNumberReachesTheBoxOnlyOnceCommitted) {
    // The pass that rolls back goes first because the table is not emptied between passes. After a
    // committed pass, its row would spoil the expected count of 0.
    for (const bool falla : {true, false}) {
        SCOPED_TRACE(falla ? "rolled back" : "committed");
        const char* libro =
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ? WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3";
        // Set again on each pass, since the one before left the book on 17. The form must open
        // while the book is at 15 for the box to show 15.
        admin->execute(libro, {Value(15)});
        auto f = venta();
        ASSERT_EQ(f->FintComprobante.value(), "15");
        // Stands in for the other station: the form is already open with 15 when the book moves on
        // to 17.
        admin->execute(libro, {Value(17)});
        std::string enLaGrabacion;
        // Runs the lambda when the save calls Nove_Auditoria, which lets the test read the box in
        // the middle of the save. The lambda captures by reference, so it may only run while the
        // form and the string are alive.
        prueba::CatalogoConPaso catalogo("Nove_Auditoria", [&](db::ProcedureCall& c) {
            enLaGrabacion = f->FintComprobante.value();
            // A return other than zero makes the audit step fail, and the whole save is rolled
            // back with it.
            if (falla) c.setReturn(Value(547));
        });
        s().Catalogo = catalogo.get();
        if (falla) host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
        aceptar(*f);
        // The session holds a plain pointer to the catalogue, so it must go back to the global one
        // before the local one is destroyed at the end of the pass.
        s().Catalogo = &db::Catalogue::global();
        EXPECT_EQ(enLaGrabacion, "15");
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), falla ? 0 : 1);
        // The committed save uses 17 and leaves 18. The one rolled back gives the 17 back, so no
        // number is lost.
        EXPECT_EQ(
            valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3")
                .toInt32(),
            falla ? 17 : 18);
        if (falla) {
            EXPECT_EQ(f->FintComprobante.value(), "15");
            EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
            f->ScmdSalir_Click();
            continue;
        }
        EXPECT_EQ(valor("SELECT TCE_COMPROBANTE FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101").toInt32(),
                  17);
        EXPECT_EQ(f->caption(), "Ingreso de Ajuste de Iva - Grabado el ajuste Nº 1-101 (comprobante Nº 17)");
    }
}

// The sales book's counter at 0 would make the voucher number 0: the book says so naming itself, then
// "No se grabó nada.", and the form keeps what was typed.
TEST_P(AjusteNuevo, ANumeratorThatGivesNoNumberSavesNothingAndKeepsTheForm) {
    auto f = venta();
    // The book is set to 0 only after the form has opened and read 15, so the trouble comes up in
    // the save and not while the form is being filled.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 0 WHERE TCO_TIPO = 'NA'");
    host().expectMessage(
        "El talonario de comprobantes NA de la sucursal 3, letra A está en 0: daría el número 0",
        ui::MsgResult::OK, "Numerador Agotado");
    // Two boxes are expected in this order: first the book's own reason, then the notice that
    // nothing was saved.
    host().expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    // The other numerators must not move either: CT stays at 100 and the entry counter, checked
    // below, at 50.
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32(), 100);
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'NA' AND TCO_SUCURSAL = 3")
                  .toInt32(),
              0);
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 50);
    EXPECT_EQ(f->FintCodigoCuenta.value(), "10");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste marzo");
    EXPECT_EQ(f->FintComprobante.value(), "15");
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
}

// The branch's book behind its stored third-party vouchers: the number taken is said and nothing is
// written, the book and the entry counter included.
TEST_P(AjusteNuevo, ABookBehindTheStoredVouchersSaysWhichNumberIsTaken) {
    auto f = compra();
    aceptar(*f);
    ASSERT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101"), 1);
    // Another supplier's number, so that the same one typed again is no duplicate voucher.
    admin->execute("UPDATE IETERCEROSCOM SET TCE_COMPROBANTE = 999 WHERE TCE_IDCOMPROBANTE = 101");
    // Moves the book back so that the second save draws 101 again, the internal number the first
    // one already stored.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 100 WHERE TCO_TIPO = 'CT'");
    auto g = compra();
    host().expectMessage(
        ui::MsgIcon::Exclamation,
        "El comprobante interno 101 de la UEN 1 ya existe: el numerador del tipo \"CT\" de esa "
        "UEN (Numeradores y Datos Tipos Comprobantes) quedó atrás de lo grabado.\rNo se grabó "
        "nada. Avise por favor a su Administrador para que corrija el numerador.",
        ui::MsgResult::OK, "Numerador atrasado");
    aceptar(*g);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 1);
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32(), 100);
    // 51 comes from the first save. Had the refused one kept its entry number, this would be 52.
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 51);
    EXPECT_EQ(g->FtxtReferencia.text(), "Ajuste marzo");
}

TEST_P(AjusteNuevo, ABranchWithoutEntriesSavesWithEntryZero) {
    // Changed before the form opens. With this value the branch makes no journal entry: the
    // voucher stores entry 0, and the entry counter stays at 50 instead of moving to 51.
    admin->execute("UPDATE IESUCURSALES SET SUC_ASIENTOSMANUALES = 2 WHERE SUC_CODIGO = 1");
    auto f = compra();
    aceptar(*f);
    EXPECT_EQ(valor("SELECT TCE_ASIENTOINGRESO FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101").toInt32(),
              0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 50);
}

TEST_P(AjusteNuevo, AForeignCurrencyWritesTheAmountsDividedByTheRate) {
    // The lambda changes the purchase while compra() builds it: currency 2 at a rate of 4.
    auto f = compra([](IEMFRMAjustesIva& a) {
        tipear(a, a.FintMoneda, "2");
        tipear(a, a.FdblCambio, "4");
    });
    // The VAT is typed again after the rate so that the totals are worked out with it: 1000 / 4 =
    // 250. The local total stays at 1000.
    tipear(*f, f->Fdbliva, "1000");
    aceptar(*f);
    db::RecordSet r = admin->query("SELECT * FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["TCE_MONEDA"].toInt32(), 2);
    EXPECT_EQ(r["TCE_IVAMONEDA"].toCurrency(), *db::Currency::parse("250"));
    EXPECT_EQ(r["TCE_TOTALMONEDA"].toCurrency(), *db::Currency::parse("250"));
    EXPECT_EQ(r["TCE_TOTALLOCAL"].toCurrency(), *db::Currency::parse("1000"));
    EXPECT_EQ(valor("SELECT DEU_IMPORTEMONEDA FROM IECTASCTES").toCurrency(), *db::Currency::parse("250"));
}

TEST_P(AjusteNuevo, AnIssueMonthBeforeTheVatMonthPostsOnItsFirstDay) {
    auto f = compra();
    // The box takes month and year, so this is April 2024, while the issue date stays at
    // 15/03/2024. The entry cannot be dated outside its VAT month and goes to 01/04/2024.
    f->Fmskfechaiva.setUnFmtText("042024");
    aceptar(*f);
    db::RecordSet r =
        admin->query("SELECT ASE_FECHA, ASE_ANIOMESIVA FROM IECTBASIENTO WHERE ASE_NUMEROASIENTOINT = 51");
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r["ASE_FECHA"].toDate().yyyymmdd(), "20240401");
    EXPECT_EQ(r["ASE_ANIOMESIVA"].toText(), "202404");
}

TEST_P(AjusteNuevo, AFailedCurrentAccountWriteLeavesNothingAndKeepsTheForm) {
    auto f = compra();
    // The instalment's key is already taken: its insert fails inside the save.
    admin->execute(
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_CODIGOCTACTE, "
        "DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA) VALUES (1, 1, 10, 3, 'CT', 'AJIVA', 'A', 3, 1234, ?, 1, ?)",
        {Value(dia(15, 3, 2024)), Value(dia(15, 3, 2024))});
    // Told once, in the procedure's words, with no internal number.
    host().expectMessage("su número está repetido.\r\nNo se grabó nada.", ui::MsgResult::OK,
                         "Registro Existente");
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // The save also writes a voucher and an entry, so zero rows in both tables shows that the
    // failed instalment undid the whole transaction.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32(), 100);
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 50);
    EXPECT_EQ(f->FintCodigoCuenta.value(), "10");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste marzo");
    // Neither of the two members that identify a saved adjustment may keep a value. Both stay at
    // 0, so the form does not pass for a stored voucher.
    EXPECT_EQ(f->GI_Cla_CAR_SUCURSAL, 0);
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    EXPECT_TRUE(f->ScmdGrabar.enabled());
}

// The saves that wait for the company file, which only a SQLite company has.
class AjusteNuevoEnArchivo : public AjusteNuevo {};
// The derived fixture adds nothing of its own; it exists because the engines are chosen by fixture
// name. Tests declared on it run on SQLite only and still have all the helpers of AjusteNuevo.
ORV_ON_SQLITE(AjusteNuevoEnArchivo);

// SQLite: another station's save keeps the file. The lock box comes; answered "Cancelar", the save ends
// in the program's words, as every save does, never the library's "Numero: " box; nothing is written,
// no number is drawn and the adjustment stays as typed, saved as it stands once the other has ended.
TEST_P(AjusteNuevoEnArchivo, ASaveKeptWaitingAndCancelledIsToldInTheProgramsWords) {
    auto f = compra();
    auto otra = base->open();
    // The second connection takes the file only after the form has been filled, so the save is the
    // first step to meet the lock.
    otra->begin(db::TransactionMode::Save);
    host().expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                         ui::MsgResult::Cancel, prueba::kCajaBloqueo);
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "Otra estación u otro programa tiene tomado un registro que esta grabación "
                         "necesita\r\nNo se grabó nada. Reintente cuando termine.",
                         ui::MsgResult::OK, prueba::kCajaBloqueo);
    // Counted just before the save, so that the difference of two below covers the lock box and
    // the closing notice and leaves no room for a third message.
    const std::size_t antes = host().messages().size();
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(host().messages().size(), antes + 2);
    // The library's own text is kept as the detail of the last box, apart from the words shown to
    // the user.
    EXPECT_EQ(host().lastMessage()->detail, "SQLite: database is locked");
    // Frees the file. Until the other transaction ends, the second attempt below could not write.
    otra->rollback();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM AUDITORIA"), 0);
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32(), 100);
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 50);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintCodigoCuenta.value(), "10");
    EXPECT_EQ(f->FintComprobante.value(), "1234");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste marzo");
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    EXPECT_TRUE(f->ScmdGrabar.enabled());
    // The same form is accepted again with nothing typed anew. It gets 101, so the cancelled
    // attempt used up no number.
    aceptar(*f);
    EXPECT_EQ(host().pendingAnswers(), 0u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM WHERE TCE_IDCOMPROBANTE = 101"), 1);
}

// Half way through the save, a step's statement meets a row another station's save holds and its lock
// box is answered "Cancelar" (on either engine): the refusal is told once, in the program's words and
// naming the station, never as the library's "Numero: " box; nothing is written and the form keeps
// what was typed.
TEST_P(AjusteNuevo, ARefusalHalfWayThroughTheSaveIsToldOnceInTheProgramsWords) {
    // This catalogue makes the step Alta_ComprobantesTerceros meet a held row of IETERCEROSCOM.
    // The last argument names the holder: in the expected message, the part before the @ appears
    // as USUARIO and the part after it as MAQUINA.
    prueba::CatalogoConRegistroTomado catalogo("Alta_ComprobantesTerceros", "IETERCEROSCOM",
                                               "Orvanel:LUIS@PC-LUIS");
    auto f = compra();
    // Swapped in only once the form is filled, so that just the save runs with it. It is put back
    // right after the save, before any check can end the test.
    s().Catalogo = catalogo.get();
    host().expectMessage(ui::MsgIcon::Exclamation,
                         "Otra estación tiene tomado un registro que esta grabación necesita (tabla "
                         "IETERCEROSCOM)\r\nUSUARIO=LUIS\r\nMAQUINA=PC-LUIS\r\nNo se grabó nada. Reintente "
                         "cuando la otra estación termine.",
                         ui::MsgResult::OK, prueba::kCajaBloqueo);
    const std::size_t antes = host().messages().size();
    aceptar(*f);
    s().Catalogo = &db::Catalogue::global();
    EXPECT_EQ(host().pendingAnswers(), 0u);
    // Exactly one more message: the step's refusal must not be followed by a second, general box
    // about the same failure.
    EXPECT_EQ(host().messages().size(), antes + 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IETERCEROSCOM"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTES"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTBASIENTO"), 0);
    // Both counters must stand where they were before the save, so the next attempt draws 101 and
    // 51.
    EXPECT_EQ(valor("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'CT'").toInt32(), 100);
    EXPECT_EQ(valor("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1").toInt32(), 50);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->FintCodigoCuenta.value(), "10");
    EXPECT_EQ(f->FtxtReferencia.text(), "Ajuste marzo");
    EXPECT_EQ(f->GL_Cla_CAR_COMPROBA, 0);
    EXPECT_TRUE(f->ScmdGrabar.enabled());
}

}  // namespace
}  // namespace ajustesivatest
