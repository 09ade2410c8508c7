#include "TestSupport.h"
#include "platform/print/Expression.h"

#include <gtest/gtest.h>
#include <string>

namespace print {
namespace {

// Columns resolve to themselves; aggregates are refused (they are tested through the layout).
class Names final : public ExprScope {
  public:
    explicit Names(const RowSource& rows) : rows_(rows) {}
    int columnSlot(std::string_view name) override {
        columns.push_back(rows_.findColumn(name));
        return static_cast<int>(columns.size() - 1);
    }
    int paramPosition(std::string_view n) override { return n == "1" ? 0 : -1; }
    int aggregateSlot(Expr&) override { return -1; }
    std::vector<int> columns;

  private:
    const RowSource& rows_;
};

struct ExprCase {
    const char* text;
    Value expected;
};

class ExprCases : public ::testing::TestWithParam<ExprCase> {};

TEST_P(ExprCases, Evaluates) {
    TableRows rows({"PRECIO", "CANT", "KILOS", "NOMBRE", "FECHA", "NADA", "SALDO", "CAMBIO", "NETO"});
    rows.addRow({Value::currencyUnits(12345), Value::integer(3), Value::real(0.1), Value::text("Trigo"),
                 Value::date("2026-12-21"), Value(), Value::currencyUnits(12345678915),
                 Value::text("1050.5000"), Value::integer(12500)});
    Names names(rows);
    ExprPtr e = parseExpression(GetParam().text, names);
    std::vector<Value> params{Value::text("S")};
    EvalContext c;
    c.rows = &rows;
    c.hasRow = true;
    c.columns = &names.columns;
    c.params = &params;
    EXPECT_EQ(evaluate(*e, c), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExprCases,
    ::testing::Values(
        ExprCase{"PRECIO * CANT", Value::currencyUnits(37035)},    // currency stays exact
        ExprCase{"PRECIO * PRECIO", Value::currencyUnits(15240)},  // 1.2345² = 1.52399025, to 4 places
        ExprCase{"PRECIO + 1", Value::currencyUnits(22345)}, ExprCase{"CANT * 2 - 1", Value::integer(5)},
        ExprCase{"KILOS * 3", Value::real(0.1 * 3)},
        ExprCase{"CANT / 0", Value()},  // nothing, rather than "Inf"
        ExprCase{"-(CANT + 1)", Value::integer(-4)},
        ExprCase{"NOMBRE & \" \" & CANT", Value::text("Trigo 3")},
        ExprCase{"if(param.1 = 'S', 'con copia', 'sin copia')", Value::text("con copia")},
        ExprCase{"FECHA > '2026-01-01' and not (CANT >= 4)", Value::boolean(true)},
        ExprCase{"NADA = null or CANT <> 3", Value::boolean(true)},
        ExprCase{"NADA + CANT", Value::integer(3)}, ExprCase{"[PRECIO] = 1.2345", Value::boolean(true)},
        // Exact up to the last number that fits, and a large whole number compares with an amount.
        ExprCase{"9223372036854775806 + 1", Value::integer(9223372036854775807)},
        ExprCase{"-9223372036854775807 - 1 < 0", Value::boolean(true)},
        ExprCase{"1000000000000000 > PRECIO", Value::boolean(true)},
        ExprCase{"PRECIO * 700000000000000", Value::currencyUnits(8641500000000000000)},
        // A value formatted inside a text prints as a field with that mask: money with two decimals and
        // separators, a rate or price with the decimals it has past the second, kilos whole.
        ExprCase{"\"Saldo: \" & format(SALDO, \"#,##0.00\")", Value::text("Saldo: 1,234,567.89")},
        ExprCase{"format(-SALDO, \"#,##0.00\")", Value::text("-1,234,567.89")},
        ExprCase{"format(CAMBIO, \"#,##0.00##\")", Value::text("1,050.50")},
        ExprCase{"format(PRECIO, \"#,##0.00##\")", Value::text("1.2345")},
        ExprCase{"format(NETO, \"#,##0\") & \" kg\"", Value::text("12,500 kg")},
        ExprCase{"format(FECHA, \"dd/mm/yyyy\")", Value::text("21/12/2026")},
        ExprCase{"format(NADA, \"#,##0.00\")", Value()},  // nothing to print stays nothing
        ExprCase{"format(NOMBRE, \"@@@@@@@\")", Value::text("  Trigo")}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A parse error quotes at most 80 bytes of the expression and of the word or number it names, cut
// before a character's start, "..." after what was cut: a hostile template's message fits in a box.
TEST(ParseErrors, QuoteAtMostEightyBytes) {
    TableRows rows({"CANT"});
    Names names(rows);
    std::string acentos;
    for (int i = 0; i < 40; ++i) acentos += "é";
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"1 " + std::string(78, '2'),
         "expresión \"1 " + std::string(78, '2') + "\": sobra \"" + std::string(78, '2') + "\""},
        {"1 " + std::string(79, '2'),
         "expresión \"1 " + std::string(78, '2') + "...\": sobra \"" + std::string(79, '2') + "\""},
        {"1 3" + std::string(79, '2'),
         "expresión \"1 3" + std::string(77, '2') + "...\": sobra \"3" + std::string(79, '2') + "\""},
        {"1 3" + std::string(80, '2'),
         "expresión \"1 3" + std::string(77, '2') + "...\": sobra \"3" + std::string(79, '2') + "...\""},
        // The 80th byte is the first of a letter's two: the letter goes whole after the cut.
        {"\"" + acentos + "\" 1", "expresión \"\"" + acentos.substr(0, 78) + "...\": sobra \"1\""},
        {"1 + " + std::string(10 << 20, '9') + ".5.5", "expresión \"1 + " + std::string(76, '9') +
                                                           "...\": número mal escrito \"" +
                                                           std::string(80, '9') + "...\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 100));
        try {
            parseExpression(c.text, names);
            ADD_FAILURE() << "parsed";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ParseErrors, FormatTakesAValueAndAMask) {
    TableRows rows({"SALDO"});
    Names names(rows);
    for (const char* text : {"format(SALDO)", "format(SALDO, \"0\", \"0\")", "format()"}) {
        try {
            parseExpression(text, names);
            ADD_FAILURE() << text << " parsed";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("format lleva dos argumentos: format(valor, máscara)"),
                      std::string::npos)
                << e.what();
        }
    }
}

// Integer and currency results that do not fit in 64 bits are errors, never wrapped around.
class Overflows : public ::testing::TestWithParam<const char*> {};

TEST_P(Overflows, AreAnError) {
    TableRows rows({"PRECIO", "GRANDE", "MAXIMO"});
    rows.addRow({Value::currencyUnits(12345), Value::currencyUnits(5000000000000000000),
                 Value::integer(9223372036854775807)});
    Names names(rows);
    ExprPtr e = parseExpression(GetParam(), names);
    EvalContext c;
    c.rows = &rows;
    c.hasRow = true;
    c.columns = &names.columns;
    try {
        Value v = evaluate(*e, c);
        FAIL() << GetParam() << " gave " << v.display();
    } catch (const OverflowError& err) {
        EXPECT_NE(std::string(err.what()).find("es demasiado grande"), std::string::npos) << err.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Overflows,
                         ::testing::Values("MAXIMO + 1", "-MAXIMO - 2", "MAXIMO * 2", "-(-MAXIMO - 1)",
                                           "4611686018427387904 * -3", "PRECIO * 800000000000000",
                                           "PRECIO + 1000000000000000", "GRANDE + GRANDE", "GRANDE * 3",
                                           "GRANDE * GRANDE", "-MAXIMO - 1 - PRECIO"),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Accumulator, TotalThatStopsFittingIsAnErrorAndKeepsTheSum) {
    Accumulator a;
    a.add(Value::integer(9223372036854775807));
    EXPECT_THROW(a.add(Value::integer(1)), OverflowError);
    EXPECT_EQ(a.result(AggFunc::Sum), Value::integer(9223372036854775807));
    EXPECT_EQ(a.result(AggFunc::Count), Value::integer(1));
    Accumulator b;
    b.add(Value::integer(1000000000000000));
    EXPECT_THROW(b.add(Value::currencyUnits(1)), OverflowError);  // whole numbers become amounts
    EXPECT_EQ(b.result(AggFunc::Sum), Value::integer(1000000000000000));
}

TEST(Accumulator, SumsExactlyAndPromotes) {
    Accumulator a;
    for (int i = 0; i < 10000; ++i) a.add(Value::currencyUnits(1));  // 0.0001 ten thousand times
    a.add(Value());
    EXPECT_EQ(a.result(AggFunc::Sum), Value::currencyUnits(10000));
    EXPECT_EQ(a.result(AggFunc::Count), Value::integer(10000));
    a.add(Value::integer(2));
    EXPECT_EQ(a.result(AggFunc::Sum), Value::currencyUnits(30000));
    a.add(Value::real(0.5));
    EXPECT_EQ(a.result(AggFunc::Sum), Value::real(3.5));
    EXPECT_EQ(a.result(AggFunc::Max), Value::integer(2));
    Accumulator none;
    EXPECT_EQ(none.result(AggFunc::Avg), Value());
    EXPECT_EQ(none.result(AggFunc::Sum), Value::integer(0));
}

}  // namespace
}  // namespace print
