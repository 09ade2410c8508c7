// The amount rule every treasury document's save applies, and how a number box and cell read what the
// user gives: a comma is the decimal point, never a thousands separator.
#include "documents/ImportesDocumento.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/NumberInput.h"
#include "platform/ui/TestHost.h"
#include "treasury/library/NumeroCheque.h"

#include <gtest/gtest.h>

namespace {

using documents::CausaImporteInvalido;
using documents::SignoImporte;

// Each row pairs a text with a sign rule and the exact cause expected, an empty cause meaning the
// amount is accepted. An empty text counts as zero, so it passes NoNegativo and fails Positivo
// with the same cause as "0". The limit is exact to the cent: "10000000000000" is only 0.01 above
// 9,999,999,999,999.99 and is refused. Exponents such as "1e15" are not read as numbers at all.
TEST(ImportesDocumento, TheRuleOfAnAmount) {
    const struct {
        const char* texto;
        SignoImporte signo;
        // The cause is only the tail of a message; VerificarImporteCaja puts the field's name in
        // front of it, so wording changes here also reach the users.
        const char* causa;
    } casos[] = {
        {"1000", SignoImporte::Positivo, ""},
        {"12.5", SignoImporte::Positivo, ""},
        {"12,50", SignoImporte::Positivo, ""},
        {"1,250.00", SignoImporte::Positivo, ""},
        {"9999999999999.99", SignoImporte::Positivo, ""},
        {"", SignoImporte::NoNegativo, ""},
        {"0", SignoImporte::NoNegativo, ""},
        {"-1000", SignoImporte::Cualquiera, ""},
        {"-1000", SignoImporte::Positivo, "no puede ser negativo"},
        {"-1500", SignoImporte::NoNegativo, "no puede ser negativo"},
        {"0", SignoImporte::Positivo, "debe ser mayor que cero"},
        {"", SignoImporte::Positivo, "debe ser mayor que cero"},
        {"1000000000000000", SignoImporte::Positivo, "supera el máximo de 9,999,999,999,999.99"},
        {"99999999999999.99", SignoImporte::Positivo, "supera el máximo de 9,999,999,999,999.99"},
        {"10000000000000", SignoImporte::NoNegativo, "supera el máximo de 9,999,999,999,999.99"},
        {"1e15", SignoImporte::Positivo, "no es un número"},
        {"abc", SignoImporte::NoNegativo, "no es un número"},
        {"1,2,3", SignoImporte::Positivo, "no es un número"},
        {"12,50.1", SignoImporte::Positivo, "no es un número"},
        {"12.345", SignoImporte::Positivo, "admite hasta 2 decimales"},
    };
    for (const auto& c : casos) EXPECT_EQ(CausaImporteInvalido(c.texto, c.signo), c.causa) << c.texto;
    // The largest amount allowed must come back with its last cent, and the comma form must give
    // the same value as the point form.
    EXPECT_EQ(documents::ImporteExacto("9999999999999.99"), *db::Currency::parse("9999999999999.99"));
    EXPECT_EQ(documents::ImporteExacto("12,50"), *db::Currency::parse("12.5"));
}

// A field with a maximum of its own names that one, also for a number too long for any amount; the
// rule's other causes come first.
TEST(ImportesDocumento, AFieldsOwnMaximumIsTheOneNamed) {
    // "999.99911" has five decimals and is also above 999.999, yet the decimals are the cause
    // given. "99999999999999" is beyond the general limit too, but the message still names the
    // field's own 999.999.
    const struct {
        const char* texto;
        const char* causa;
    } casos[] = {
        {"999.999", ""},
        {"", ""},
        {"1000", "supera el máximo de 999.999"},
        {"999.99911", "admite hasta 4 decimales"},
        {"99999999999999", "supera el máximo de 999.999"},
        {"-1", "no puede ser negativo"},
        {"abc", "no es un número"},
    };
    // The 4 is the number of decimals admitted, and the maximum's text is repeated in the message
    // as it was passed.
    for (const auto& c : casos)
        EXPECT_EQ(CausaImporteInvalido(c.texto, SignoImporte::NoNegativo, 4, "999.999"), c.causa) << c.texto;
}

// A single comma with no point is the decimal mark, so "1,250" is 1.25 and not 1250. Commas are
// dropped only when they mark groups of three digits before a point, as in "1,234.50"; "1,23.5"
// has a group of two and gives an empty result, which stands for "not a number".
TEST(ImportesDocumento, ACommaIsTheDecimalPoint) {
    const struct {
        const char* texto;
        const char* numero;
    } casos[] = {{"12,50", "12.5"},
                 {"-0,5", "-0.5"},
                 {"1,250", "1.25"},
                 {"1,234.50", "1234.5"},
                 {"1,234,567.5", "1234567.5"},
                 {"1,2,3", ""},
                 {"12,50.1", ""},
                 {"1,23.5", ""},
                 {"1250", "1250"}};
    for (const auto& c : casos) EXPECT_EQ(ui::numberInput(c.texto), c.numero) << c.texto;

    // Declared before the form so that it is destroyed after it.
    ui::TestHost host;
    ui::Form form(host, "Prueba");
    ui::DecimalBox& caja = form.add<ui::DecimalBox>("FdblComision", 2);
    caja.setText("12,50");
    EXPECT_EQ(caja.value(), "12.5");
    // What is not a number stays in the box, to be named by the save's check.
    caja.setText("abc");
    // value() is empty both for a blank box and for "abc", so a check that read only value() would
    // take "abc" for zero and let it pass.
    EXPECT_EQ(caja.value(), "");
    EXPECT_EQ(caja.text(), "abc");
    // The answer must be queued before the call that shows the message; pendingAnswers() at zero
    // then proves that it was shown.
    host.expectMessage(ui::MsgIcon::Exclamation, "Importe inválido en Comisión: no es un número.",
                       ui::MsgResult::OK, "Mensaje de Validacion");
    EXPECT_FALSE(documents::VerificarImporteCaja(host, caja, "Comisión", SignoImporte::NoNegativo));
    EXPECT_EQ(host.pendingAnswers(), 0u);
    // A blank box passes here because NoNegativo accepts zero.
    caja.setText("");
    EXPECT_TRUE(documents::VerificarImporteCaja(host, caja, "Comisión", SignoImporte::NoNegativo));
}

// Letters are accepted or refused by class: "AB1234" is valid for class 11 while "12AB34" is not
// for class 2. A quote is refused for both, and an empty number raises no cause.
TEST(ImportesDocumento, AChequesNumberIsItsDigits) {
    const struct {
        std::uint8_t clase;
        const char* numero;
        bool valido;
    } casos[] = {{2, "00031416", true}, {2, "12AB34", false}, {2, "77'00", false},  {10, "12-34", false},
                 {2, "", true},         {11, "AB1234", true}, {11, "77'00", false}, {12, "12.34", false}};
    for (const auto& c : casos)
        EXPECT_EQ(treasury::CausaNumeroChequeInvalido(c.clase, c.numero).empty(), c.valido) << c.numero;
}

}  // namespace
