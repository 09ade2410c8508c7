/*
 * Checks the parser of report templates from text held in memory. One good listing is parsed and
 * its parts are read back from the Template. A table of faulty texts then has to raise
 * TemplateError with the right line and message. The last test feeds expressions nested thousands
 * deep, which must end in that same error, and one of ordinary depth, which must still parse.
 */
#include "platform/print/Template.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace print {
namespace {

constexpr const char* kListing = R"(# Listado de cuentas
report "Listado de cuentas"
paper A4 landscape
margins top=12mm bottom=10mm left=15mm right=15mm
font default "Sans" 9
font titulo "Sans" 14 bold
param 1 Titulo text default="Sin título"
param 2 Salto text

pageheader height=12mm
  text 0 0 "{param.Titulo}" font=titulo
  line 0 10mm 267mm 10mm width=0.8pt
end
group MONEDA newpage={param.Salto = "1"} repeat
  header height=6mm
    field 0 0 MONEDA font=titulo
  end
  footer height=6mm
    field 200mm 0 {sum(SALDO)} width=40mm align=right mask="#,##0.00"
  end
end
detail height=5mm
  field 0 0 CODIGO mask="00000"
  field 200mm 0 SALDO width=40mm align=right mask="#,##0.00;-#,##0.00"
end
pagefooter height=8mm
  text 0 0 "Página {page} de {pages}" width=267mm align=center
end
)";

TEST(TemplateParse, ReadsAListing) {
    Template t = parseTemplate(kListing, "Listado.rpt", "/r");
    EXPECT_EQ(t.title, "Listado de cuentas");
    // A4 is declared by its name with the short side as width, so landscape has to swap the two
    // sides.
    EXPECT_GT(t.paper.width, t.paper.height);
    // Lengths are kept in the unit mm() converts to; the tolerance absorbs floating-point
    // rounding.
    EXPECT_NEAR(t.margins.top, mm(12), 1e-9);
    ASSERT_EQ(t.fonts.size(), 2u);
    // Fonts keep the order they are declared in: 0 is default, 1 is titulo.
    EXPECT_TRUE(t.fonts[1].bold);
    ASSERT_EQ(t.params.size(), 2u);
    // Parameters count from 1 in the template and from 0 here, so "param 1" is params[0].
    EXPECT_EQ(t.params[0].defaultValue, Value::text("Sin título"));
    ASSERT_EQ(t.body.groups.size(), 1u);
    // The template gives newpage a condition on a parameter. Only its presence is checked, since
    // no parameter has a value while parsing.
    EXPECT_TRUE(t.body.groups[0].newPage);
    EXPECT_TRUE(t.body.groups[0].repeatHeader);
    EXPECT_TRUE(t.body.detail.present);
    EXPECT_EQ(t.body.detail.elements.size(), 2u);
    // The count of pages is not known until the whole report is laid out, so a text that prints it
    // has to be marked by the parser.
    EXPECT_TRUE(t.pageFooter.elements[0].usesPages);
    // The sum in the group footer is gathered into the body's list. It names no scope, so it takes
    // the one of the band it sits in, the group.
    ASSERT_EQ(t.body.aggregates.size(), 1u);
    EXPECT_EQ(t.body.aggregates[0].scope, AggScope::Group);
}

// The line counts from 1 within the template text. The message is matched as a part, so a case can
// give just the words that tell its fault apart.
struct BadCase {
    const char* text;
    int line;
    const char* message;  // a part of the message
};

class BadTemplates : public ::testing::TestWithParam<BadCase> {};

// Catches the error by hand because both its line and its text are examined. An exception of
// another type is not caught here, and GoogleTest reports it as a failure.
TEST_P(BadTemplates, SayWhereAndWhat) {
    const BadCase& c = GetParam();
    try {
        parseTemplate(c.text, "Malo.rpt", "/r");
        FAIL() << "no error for:\n" << c.text;
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        std::string msg = e.what();
        // The message itself must carry file and line, as in "Malo.rpt, línea 2: ", apart from
        // what line() returns.
        EXPECT_NE(msg.find("Malo.rpt, línea " + std::to_string(c.line) + ": "), std::string::npos) << msg;
        EXPECT_NE(msg.find(c.message), std::string::npos) << msg;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadTemplates,
    ::testing::Values(
        BadCase{"report \"x\"\nbogus 1 2\n", 2, "palabra clave desconocida \"bogus\""},
        BadCase{"detail height=5mm\n  field 0 0 CODIGO\n", 1, "falta \"end\" para cerrar \"detail\""},
        BadCase{"end\n", 1, "\"end\" sin un bloque abierto"}, BadCase{"detail\nend\n", 1, "necesita height="},
        BadCase{"detail height=5xx\nend\n", 1, "medida mal escrita \"5xx\""},
        BadCase{"detail height=5mm\n  field 0 0 {SALDO +}\nend\n", 2, "falta un valor al final"},
        BadCase{"detail height=5mm\n  field 0 0 {sum(sum(SALDO))}\nend\n", 2,
                "un total no puede ir dentro de otro"},
        BadCase{"detail height=5mm\n  field 0 0 {param.Nada}\nend\n", 2,
                "el parámetro \"Nada\" no está declarado"},
        BadCase{"detail height=5mm\n  text 0 0 \"sin cerrar\nend\n", 2, "falta cerrar las comillas"},
        BadCase{"detail height=5mm\n  field 0 0 CODIGO font=grande\nend\n", 2,
                "la fuente \"grande\" no está declarada"},
        BadCase{"detail height=5mm\n  field 0 0 CODIGO align=right\nend\n", 2, "necesita width="},
        BadCase{"detail height=5mm\n  field 0 0 CODIGO colour=red\nend\n", 2,
                "opción \"colour\" desconocida"},
        BadCase{"detail height=5mm\n  circle 0 0 3\nend\n", 2, "elemento desconocido \"circle\""},
        BadCase{"detail height=5mm\n  subreport Nada\nend\n", 2, "el subreporte \"Nada\" no está definido"},
        BadCase{"subreport S\nend\n", 1, "necesita source="},
        BadCase{"group CUENTA\n  detail height=5mm\n  end\nend\n", 2,
                "dentro de un grupo van header y footer"},
        BadCase{"detail height=5mm\nend\ndetail height=5mm\nend\n", 3, "ya está definida (línea 1)"},
        BadCase{"param x Nombre text\n", 1, "la posición del parámetro"},
        BadCase{"param 1 Nombre money\n", 1, "tipo de parámetro desconocido \"money\""},
        BadCase{"paper B7\n", 1, "papel desconocido \"B7\""},
        BadCase{"detail height=5mm\n  field 0 0 {if(A, B)}\nend\n", 2, "if lleva tres argumentos"},
        BadCase{"detail height=5mm\n  field 0 0 OBS wrap\nend\n", 2, "wrap necesita width="},
        BadCase{"detail height=5mm\n  field 0 0 {sum(X, report, 2)}\nend\n", 2,
                "\"report\" va al final de sum"},
        BadCase{"subreport S source=L\n  detail height=5mm\n    field 0 0 {sum(X, page)}\n  end\nend\n", 3,
                "un total no puede ir"},
        BadCase{"pageheader height=5mm\n  subreport S\nend\n", 2, "no puede ir en el encabezado"},
        // Sizes and positions that would lay out nothing sensible, or exhaust the memory.
        BadCase{"param 1000000000 Nombre text\n", 1, "la posición del parámetro es un número de 1 a 999"},
        BadCase{"paper 0mm 297mm\n", 1, "el ancho del papel debe ser mayor que cero"},
        BadCase{"paper 210mm -297mm\n", 1, "el alto del papel debe ser mayor que cero"},
        BadCase{"paper nan 297mm\n", 1, "medida mal escrita \"nan\""},
        BadCase{"paper 210mm infmm\n", 1, "medida mal escrita \"infmm\""},
        BadCase{"paper 2000mm 297mm\n", 1, "el papel mide hasta 1000mm por lado"},
        BadCase{"margins top=10mm left=-5mm\n", 1, "un margen no puede ser negativo"},
        BadCase{"font default \"Sans\" nan\n", 1, "medida mal escrita"},
        BadCase{"font grande \"Sans\" 5000\n", 1, "el tamaño de la fuente es de hasta 1000 puntos"},
        BadCase{"detail height=-1mm\nend\n", 1, "la altura no puede ser negativa"},
        BadCase{"detail height=NaNmm\nend\n", 1, "medida mal escrita"},
        BadCase{"detail height=5mm columns=2 gap=-3mm\nend\n", 1, "gap no puede ser negativo"},
        BadCase{"detail height=5mm\n  text 1e9mm 0 \"x\"\nend\n", 2, "es demasiado grande (hasta 10000mm)"},
        BadCase{"detail height=5mm\n  field 0 0 OBS width=-10mm\nend\n", 2, "el ancho no puede ser negativo"},
        BadCase{"detail height=5mm\n  image 0 0 0 10mm \"logo.png\"\nend\n", 2,
                "el ancho de la imagen debe ser mayor que cero"},
        BadCase{"detail height=5mm\n  box 0 0 10mm -1mm\nend\n", 2, "el alto no puede ser negativo"},
        BadCase{"detail height=5mm\n  line 0 0 10mm 0 width=-1pt\nend\n", 2,
                "el grosor de la línea no puede ser negativo"},
        BadCase{"detail height=5mm\n  field 0 0 {99999999999999999999 + 1}\nend\n", 2,
                "el número 99999999999999999999 es demasiado grande"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Expressions nested beyond any real template are refused before they can exhaust the stack,
// whether the parser recurses on them (brackets, calls, signs) or only the tree grows (a chain).
TEST(TemplateParse, ExpressionNestedTooDeepIsAnError) {
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Far over the limit, and deep enough that a parser recursing once per level without a check
    // could run out of stack.
    const int n = 10000;
    // Each shape nests by another route. In "1 + 1 + 1" a loop can read the terms, yet every
    // operator puts the tree so far under a new node, so 10000 of them make a tree 10000 deep. The
    // last one hides the brackets inside the argument of a total.
    const std::vector<std::string> deep{
        repeat("(", n) + "1" + repeat(")", n),
        repeat("-", n) + "1",
        repeat("not ", n) + "true",
        "1" + repeat(" + 1", n),
        repeat("CODIGO & ", n) + "CODIGO",
        repeat("if(true, ", n) + "1" + repeat(", 0)", n),
        "sum(" + repeat("(", n) + "SALDO" + repeat(")", n) + ")",
    };
    for (const std::string& expr : deep) {
        // The start is enough to tell the shapes apart; the if chain alone is 130,001 characters
        // long.
        SCOPED_TRACE(expr.substr(0, 30));
        try {
            parseTemplate("detail height=5mm\n  field 0 0 {" + expr + "}\nend\n", "Malo.rpt", "/r");
            FAIL() << "no error";
        } catch (const TemplateError& e) {
            // The expression sits on the second line of the template, after the line that opens
            // the detail.
            EXPECT_EQ(e.line(), 2);
            std::string msg = e.what();
            // The limit is taken from the constant, so changing kMaxExpressionDepth does not break
            // this check.
            EXPECT_NE(msg.find("anida demasiado (hasta " + std::to_string(kMaxExpressionDepth) + " niveles)"),
                      std::string::npos)
                << msg.substr(0, 300);
            EXPECT_LT(msg.size(), 300u);  // the expression is shown by its start
        }
    }
    // Nesting as deep as a person writes stays valid.
    Template t =
        parseTemplate("detail height=5mm\n  field 0 0 {" + repeat("if(CODIGO > 1, ", 60) + "1" +
                          repeat(", 0)", 60) + " + " + repeat("(", 100) + "2" + repeat(")", 100) + "}\nend\n",
                      "Bueno.rpt", "/r");
    // Getting here means nothing was thrown for 60 nested ifs added to 100 nested brackets. A
    // limit lowered too far for these fails the test.
    EXPECT_EQ(t.body.detail.elements.size(), 1u);
}

}  // namespace
}  // namespace print
