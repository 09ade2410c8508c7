/*
 * Lays out small report templates over in-memory rows and checks the text runs that land on each
 * page. Most tests go through the fixture's layout(), which parses a template, fills a ReportInput
 * and calls layoutReport; those that need other input or another measurer do these steps
 * themselves. The resulting Document is then read as plain strings, or as single runs when
 * position matters. Positions and widths are compared using the same Cairo font measuring that the
 * layout used, so the expected edges do not depend on the installed fonts.
 */
#include "platform/print/CairoOutput.h"
#include "platform/print/Layout.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace print {
namespace {

// Keeps the order of the page's items, which lets tests compare the whole list and so catch extra,
// missing or misplaced text. Items that are not text are skipped, and a page number out of range
// throws because of at().
std::vector<std::string> texts(const Document& doc, std::size_t page) {
    std::vector<std::string> out;
    for (const PageItem& it : doc.pages.at(page).items)
        if (auto* t = std::get_if<TextRun>(&it)) out.push_back(t->text);
    return out;
}

// Matches a whole run, not a part of one: looking for "6.00" does not find "136.00".
bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Returns the first match in item order, or nullptr. The pointer goes into the document's own
// items, so the document has to outlive it.
const TextRun* findRun(const Document& doc, std::size_t page, const std::string& text) {
    for (const PageItem& it : doc.pages.at(page).items)
        if (auto* t = std::get_if<TextRun>(&it); t && t->text == text) return t;
    return nullptr;
}

class LayoutTest : public ::testing::Test {
  protected:
    // A null rows pointer means a report without main data. The sources pair the name a subreport
    // asks for with its rows; only pointers are passed, so the caller keeps all the tables alive
    // during the call.
    Document layout(const std::string& tpl, const RowSource* rows, std::vector<Value> params = {},
                    std::vector<std::pair<std::string, const RowSource*>> sources = {}) {
        // The name given here is the one that error messages start with, as the tests on errors
        // expect "Prueba.rpt" in front.
        templ_ = parseTemplate(tpl, "Prueba.rpt", "/r");
        ReportInput in;
        in.rows = rows;
        in.parameters = std::move(params);
        in.sources = std::move(sources);
        return layoutReport(templ_, in, measurer_);
    }
    // Codes run from g * 100 and balances are 1, 2, 3... in each group, as 10000 currency units
    // make one whole. For accounts(2, 3), M1 has codes 100 to 102 and balances 1.00, 2.00 and
    // 3.00, so each group adds up to 6.00.
    static TableRows accounts(int groups, int perGroup) {
        TableRows t({"MONEDA", "CODIGO", "SALDO"});
        for (int g = 0; g < groups; ++g)
            for (int i = 0; i < perGroup; ++i)
                t.addRow({Value::text("M" + std::to_string(g)), Value::integer(g * 100 + i),
                          Value::currencyUnits(10000 * (i + 1))});
        return t;
    }
    // Replaced by each parse, whether layout() does it or a test that builds its own ReportInput.
    Template templ_;
    CairoMeasurer measurer_;
};

// A5 body: 210 - 10 - 10 mm = 190 mm minus a 10 mm page header and a 10 mm page footer.
constexpr const char* kGrouped = R"T(paper A5
param 1 Salto text
pageheader height=10mm
  text 0 0 "Listado"
end
group MONEDA newpage={param.Salto = "1"} repeat
  header height=10mm
    text 0 0 "Moneda {MONEDA} ({count()} cuentas)"
  end
  footer height=10mm
    text 0 0 "Total {MONEDA}"
    field 60mm 0 {sum(SALDO)} width=40mm align=right mask="#,##0.00"
  end
end
detail height=10mm
  field 0 0 CODIGO
  field 60mm 0 {sum(SALDO)} width=40mm align=right mask="#,##0.00"
end
footer height=10mm
  field 60mm 0 {sum(SALDO)} width=40mm align=right mask="#,##0.00"
end
pagefooter height=10mm
  text 0 0 "Página {page} de {pages}"
  field 60mm 0 {sum(SALDO)} width=40mm align=right mask="#,##0.00"
end
)T";

// The same sum(SALDO) stands in the detail, the group footer, the report footer and the page
// footer, and its value depends on the band: running, per group, whole report or per page.
TEST_F(LayoutTest, GroupsTotalsAndPageNumbers) {
    TableRows rows = accounts(2, 3);
    Document doc = layout(kGrouped, &rows, {Value::text("1")});
    ASSERT_EQ(doc.pages.size(), 2u);  // a page per currency
    auto p1 = texts(doc, 0), p2 = texts(doc, 1);
    EXPECT_TRUE(has(p1, "Moneda M0 (3 cuentas)"));  // the header counts the rows ahead
    EXPECT_TRUE(has(p1, "Total M0"));
    EXPECT_TRUE(has(p1, "6.00"));  // group total 1 + 2 + 3
    EXPECT_TRUE(has(p1, "3.00"));  // running total in the detail
    EXPECT_TRUE(has(p1, "Página 1 de 2"));
    EXPECT_TRUE(has(p2, "Moneda M1 (3 cuentas)"));
    // 6.00 from each of the two groups.
    EXPECT_TRUE(has(p2, "12.00"));  // report total on the last page
    EXPECT_TRUE(has(p2, "Página 2 de 2"));
    // The footer of M0 has to be printed before the page break that M1 brings, not carried over to
    // the new page.
    EXPECT_FALSE(has(p2, "Total M0"));
}

// The page header is laid out when the page opens, so on page 2 it has to read the row about to be
// printed, M1, and not the last one printed, M0.
TEST_F(LayoutTest, PageHeaderShowsTheRowThatStartsThePage) {
    TableRows rows = accounts(2, 3);
    Document doc = layout(R"T(pageheader height=10mm
  text 0 0 "Moneda {MONEDA}"
end
group MONEDA newpage
end
detail height=10mm
  field 0 0 CODIGO
end
)T",
                          &rows);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_TRUE(has(texts(doc, 0), "Moneda M0"));
    EXPECT_TRUE(has(texts(doc, 1), "Moneda M1"));
}

// With "0" the newpage condition is false. Two groups of 50 mm and the 10 mm report footer take
// 110 mm of the 170 mm left for the body, so everything fits on one page.
TEST_F(LayoutTest, PageBreakPerGroupFollowsTheParameter) {
    TableRows rows = accounts(2, 3);
    Document doc = layout(kGrouped, &rows, {Value::text("0")});
    ASSERT_EQ(doc.pages.size(), 1u);
    auto p1 = texts(doc, 0);
    EXPECT_TRUE(has(p1, "Total M0"));
    EXPECT_TRUE(has(p1, "Total M1"));
    EXPECT_TRUE(has(p1, "Página 1 de 1"));
}

TEST_F(LayoutTest, LongGroupRepeatsItsHeaderAndKeepsPageTotals) {
    TableRows rows = accounts(1, 40);  // 40 rows of 10 mm: several pages
    Document doc = layout(kGrouped, &rows, {Value::text("1")});
    // At 16 rows a page the 40 rows need three pages: 16, 16 and 8.
    ASSERT_GE(doc.pages.size(), 3u);
    // The repeated header goes on saying 40 on each page, because count() there covers the whole
    // group and not the rows of the page.
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        EXPECT_TRUE(has(texts(doc, p), "Moneda M0 (40 cuentas)")) << "page " << p + 1;
    // First page: a 10 mm header leaves room for 16 rows of the 17 slots; its page total is 1..16.
    EXPECT_TRUE(has(texts(doc, 0), "136.00"));
    EXPECT_TRUE(has(texts(doc, doc.pages.size() - 1), "820.00"));  // 1 + ... + 40
}

TEST_F(LayoutTest, GroupHeadersAreNotLeftAtTheFootOfAPage) {
    TableRows rows({"ZONA", "CUENTA", "N"});
    for (int i = 0; i < 16; ++i) rows.addRow({Value::text("Z1"), Value::text("C1"), Value::integer(i)});
    rows.addRow({Value::text("Z2"), Value::text("C2"), Value::integer(99)});
    // A5: 190 mm of body; two 6 mm headers and 16 rows of 10 mm leave 18 mm: room for one header
    // and a row, not for both headers and a row.
    Document doc = layout(R"T(paper A5
group ZONA
  header height=6mm
    text 0 0 "Zona {ZONA}"
  end
end
group CUENTA
  header height=6mm
    text 0 0 "Cuenta {CUENTA}"
  end
end
detail height=10mm
  field 0 0 N
end
)T",
                          &rows);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_FALSE(has(texts(doc, 0), "Zona Z2"));
    auto p2 = texts(doc, 1);
    // Both headers and the row need 22 mm and only 18 are left, so the three move together.
    // Comparing the full list also shows that no header is printed twice on the new page.
    EXPECT_EQ(p2, (std::vector<std::string>{"Zona Z2", "Cuenta C2", "99"}));
}

// Without a scope, sum in the page footer starts again on each page; with the report scope it goes
// on from page to page. No mask is given, so whole amounts print without decimals.
TEST_F(LayoutTest, AmountsCarriedFromPageToPage) {
    TableRows rows({"DEBE"});
    for (int i = 1; i <= 40; ++i) rows.addRow({Value::currencyUnits(i * 10000)});
    // A5 body of 190 mm less a 10 mm header and a 10 mm footer: 17 rows of 10 mm a page.
    Document doc = layout(R"T(paper A5
pageheader height=10mm
  text 0 0 "Transporte {sum(DEBE, report)}" visible={page > 1}
end
detail height=10mm
  field 0 0 DEBE
end
pagefooter height=10mm
  text 0 0 "Página {sum(DEBE)} - a transportar {sum(DEBE, report)} - filas {count(1, report)}"
end
)T",
                          &rows);
    // 40 rows at 17 a page: 17, 17 and 6.
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_TRUE(has(texts(doc, 0), "Página 153 - a transportar 153 - filas 17"));  // 1 + ... + 17
    // The page header comes before the page's own rows are added, so its report sum is exactly
    // what the previous page's footer carried forward: 153, then 595.
    EXPECT_TRUE(has(texts(doc, 1), "Transporte 153"));
    EXPECT_TRUE(has(texts(doc, 1), "Página 442 - a transportar 595 - filas 34"));  // 18 + ... + 34
    EXPECT_TRUE(has(texts(doc, 2), "Transporte 595"));
    // 35 + ... + 40 is 225, and 595 + 225 gives 820.
    EXPECT_TRUE(has(texts(doc, 2), "Página 225 - a transportar 820 - filas 40"));
    // On page 1 the condition page > 1 hides the text, which would otherwise show a carried amount
    // of zero.
    EXPECT_FALSE(has(texts(doc, 0), "Transporte 0"));
}

TEST_F(LayoutTest, LabelsFillEachRowAcross) {
    TableRows rows({"ZONA", "NOMBRE"});
    for (int i = 0; i < 5; ++i) rows.addRow({Value::text("Norte"), Value::text("N" + std::to_string(i))});
    rows.addRow({Value::text("Sur"), Value::text("S0")});
    Document doc = layout(R"T(paper A4
margins top=10mm bottom=10mm left=10mm right=10mm
group ZONA
  header height=8mm
    text 0 0 "Zona {ZONA}"
  end
end
detail height=30mm columns=3 gap=5mm
  field 0 0 NOMBRE
end
)T",
                          &rows);
    // A missing text is recorded as a failure and gives 0, 0, so the test goes on without
    // following a null pointer.
    auto at = [&](const std::string& t) {
        const TextRun* r = findRun(doc, 0, t);
        EXPECT_TRUE(r) << t;
        return r ? std::pair<double, double>{r->x, r->y} : std::pair<double, double>{0, 0};
    };
    // 190 mm less two gaps of 5 mm leaves 180, or 60 mm a label; each label then starts 65 mm
    // after the one before it.
    const double cell = mm(60) + mm(5);  // (190 mm - 2 gaps) / 3, and the gap
    EXPECT_NEAR(at("N1").first - at("N0").first, cell, 1e-6);
    EXPECT_NEAR(at("N2").first - at("N0").first, 2 * cell, 1e-6);
    EXPECT_EQ(at("N2").second, at("N0").second);
    EXPECT_NEAR(at("N3").first, at("N0").first, 1e-6);  // the fourth starts the next row
    EXPECT_NEAR(at("N3").second - at("N0").second, mm(30), 1e-6);
    EXPECT_NEAR(at("N4").second, at("N3").second, 1e-6);
    // N3 and N4 only fill two of the three places in a row 30 mm high. The next header has to
    // clear that height; 20 mm is a loose lower limit for it.
    EXPECT_GT(at("Zona Sur").second, at("N4").second + mm(20));  // a new group closes the half row
    EXPECT_NEAR(at("S0").first, at("N0").first, 1e-6);
}

// Balances of 1 and 2 give running totals of 1.00 and 3.00. Right alignment sets the start of each
// run from its measured width, so the end is what stays fixed.
TEST_F(LayoutTest, RightAlignedFieldsEndAtTheirBox) {
    TableRows rows = accounts(1, 2);
    Document doc = layout(kGrouped, &rows, {Value::text("0")});
    const TextRun* one = findRun(doc, 0, "1.00");
    const TextRun* three = findRun(doc, 0, "3.00");
    ASSERT_TRUE(one && three);
    // The left margin of 10 mm, the field's offset of 60 mm and its width of 40 mm put the right
    // edge at 110 mm.
    double right = mm(10) + mm(60) + mm(40);
    EXPECT_NEAR(one->x + measurer_.width(doc.fonts[one->font], "1.00"), right, 1e-6);
    EXPECT_NEAR(three->x + measurer_.width(doc.fonts[three->font], "3.00"), right, 1e-6);
    EXPECT_LT(one->y, three->y);
}

TEST_F(LayoutTest, TextWiderThanItsBoxIsCut) {
    TableRows rows({"NOMBRE"});
    rows.addRow({Value::text("Una razón social larguísima que no cabe")});
    Document doc = layout("detail height=5mm\n  field 0 0 NOMBRE width=20mm\nend\n", &rows);
    auto t = texts(doc, 0);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_LT(t[0].size(), std::string("Una razón social larguísima que no cabe").size());
    // rfind from position 0 can only match at the start, so this checks that the printed text is a
    // prefix of the value: the end is cut and nothing is put in its place.
    EXPECT_EQ(std::string("Una razón social larguísima que no cabe").rfind(t[0], 0), 0u);
    EXPECT_LE(measurer_.width(Font{}, t[0]), mm(20) + 1e-6);
}

// The lines of voucher 1 are not next to each other in the data, so the link has to pick out rows
// by NUMERO and not take a consecutive stretch. The source is given as "renglones" and asked for
// as RENGLONES, so the names match regardless of case.
TEST_F(LayoutTest, LinkedSubreportFlowsBelowItsBand) {
    TableRows vouchers({"NUMERO", "CLIENTE"});
    vouchers.addRow({Value::integer(1), Value::text("Acme")});
    vouchers.addRow({Value::integer(2), Value::text("Bolsa")});
    TableRows lines({"NUMERO", "DETALLE", "IMPORTE"});
    lines.addRow({Value::integer(1), Value::text("trigo"), Value::currencyUnits(15000)});
    lines.addRow({Value::integer(2), Value::text("maíz"), Value::currencyUnits(20000)});
    lines.addRow({Value::integer(1), Value::text("flete"), Value::currencyUnits(5000)});
    const char* tpl = R"T(subreport Renglones source=RENGLONES link=NUMERO
  detail height=5mm
    field 10mm 0 DETALLE
  end
  footer height=5mm
    field 10mm 0 {"Total " & sum(IMPORTE)}
  end
end
detail height=6mm
  field 0 0 {"Comprobante " & NUMERO & " " & CLIENTE}
  subreport Renglones x=5mm
end
)T";
    Document doc = layout(tpl, &vouchers, {}, {{"renglones", &lines}});
    std::vector<std::string> t = texts(doc, 0);
    // Each voucher's lines come before the next voucher. 1.50 + 0.50 and 2.00 both give "Total 2",
    // so a sum that did not restart for each voucher would show 4 the second time.
    std::vector<std::string> expected{"Comprobante 1 Acme",  "trigo", "flete",  "Total 2",
                                      "Comprobante 2 Bolsa", "maíz",  "Total 2"};
    EXPECT_EQ(t, expected);
    const TextRun* trigo = findRun(doc, 0, "trigo");
    ASSERT_TRUE(trigo);
    // Offsets add up: the page margin of 10 mm, the subreport's x of 5 and the field's own 10.
    EXPECT_NEAR(trigo->x, mm(10) + mm(5) + mm(10), 1e-6);
}

// The values arrive as text and are converted to the declared types before the arithmetic: "5" + 1
// is 6, and "10.125" * 2 is 20.25. The fourth one has no declaration and can still be reached by
// its position.
TEST_F(LayoutTest, ParametersTakeTheirDeclaredTypes) {
    const char* tpl = R"T(param 1 Copias integer
param 2 Importe currency
param 3 Titulo text default="Sin título"
header height=5mm
  field 0 0 {param.Copias + 1}
  field 20mm 0 {param.Importe * 2} mask="0.00"
  field 40mm 0 param.Titulo
  field 60mm 0 {param.4 & "!"}
end
)T";
    Document doc =
        layout(tpl, nullptr, {Value::text("5"), Value::text("10.125"), Value(), Value::text("cuarto")});
    auto t = texts(doc, 0);
    EXPECT_TRUE(has(t, "6"));
    EXPECT_TRUE(has(t, "20.25"));
    EXPECT_FALSE(has(t, "Sin título"));  // given (empty) by the caller, so the default does not apply
    EXPECT_TRUE(has(t, "cuarto!"));

    // Here the list ends before the third parameter, so its default applies; an empty value in
    // that place, as above, counts as given.
    Document doc2 = layout(tpl, nullptr, {Value::text("5")});
    EXPECT_TRUE(has(texts(doc2, 0), "Sin título"));
}

// The request's paper and margins win over those of the template, which asks for A4 and 10 mm.
TEST_F(LayoutTest, RequestOverridesPaperAndMargins) {
    templ_ = parseTemplate("paper A4\nmargins top=10mm left=10mm\nheader height=5mm\n  text 0 0 \"x\"\nend\n",
                           "P.rpt", "/r");
    ReportInput in;
    in.paper = PaperSize{mm(148.5), mm(210)};
    in.marginTop = mm(20);
    in.marginLeft = mm(3);
    Document doc = layoutReport(templ_, in, measurer_);
    EXPECT_EQ(doc.paper, (PaperSize{mm(148.5), mm(210)}));
    const TextRun* x = findRun(doc, 0, "x");
    ASSERT_TRUE(x);
    // The text is at 0 in its band, so its x is the left margin itself.
    EXPECT_NEAR(x->x, mm(3), 1e-9);
    EXPECT_GT(x->y, mm(20));
}

// A missing column is reported with the template's name alone, while missing subreport data also
// names the line where the subreport is placed, the sixth, and not the one where it is defined.
TEST_F(LayoutTest, MissingDataIsAClearError) {
    TableRows rows({"CODIGO"});
    rows.addRow({Value::integer(1)});
    try {
        layout("detail height=5mm\n  field 0 0 CODIGO\n  field 20mm 0 SALDO\nend\n", &rows);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Prueba.rpt: la columna \"SALDO\" no está en los datos del reporte");
    }
    try {
        layout(
            "subreport S source=LINEAS\n  detail height=5mm\n  end\nend\ndetail height=5mm\n  subreport "
            "S\nend\n",
            &rows);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Prueba.rpt, línea 6: faltan los datos \"LINEAS\" del subreporte \"S\"");
    }
}

// Without rows there is still a page to hold the header and footers, and a sum over nothing prints
// as 0.00 through the mask.
TEST_F(LayoutTest, NoRowsStillGivesOnePageWithHeadersAndFooters) {
    TableRows rows({"MONEDA", "CODIGO", "SALDO"});
    Document doc = layout(kGrouped, &rows, {Value::text("1")});
    ASSERT_EQ(doc.pages.size(), 1u);
    auto t = texts(doc, 0);
    EXPECT_TRUE(has(t, "Listado"));
    EXPECT_TRUE(has(t, "Página 1 de 1"));
    EXPECT_TRUE(has(t, "0.00"));
}

TEST_F(LayoutTest, WrappedTextGrowsItsBand) {
    TableRows rows({"OBS", "N"});
    rows.addRow(
        {Value::text("primera línea\r\nsegunda línea con bastante texto para que no quepa en el ancho"),
         Value::integer(1)});
    rows.addRow({Value::text("corta"), Value::integer(2)});
    Document doc = layout(R"T(detail height=5mm
  field 0 0 OBS width=45mm wrap
  field 50mm 0 N
end
)T",
                          &rows);
    auto t = texts(doc, 0);
    // At least five runs: the first line, one or more lines from the rest of that text, then "1",
    // "corta" and "2". The \r\n makes a single break, with no empty line after it.
    ASSERT_GE(t.size(), 5u);
    EXPECT_EQ(t[0], "primera línea");
    // The last two runs belong to the second row and are left out.
    for (std::size_t i = 1; i + 2 < t.size(); ++i)
        EXPECT_LE(measurer_.width(Font{}, t[i]), mm(45) + 1e-6) << t[i];
    const TextRun* first = findRun(doc, 0, "1");
    const TextRun* second = findRun(doc, 0, "2");
    const TextRun* corta = findRun(doc, 0, "corta");
    ASSERT_TRUE(first && second && corta);
    // The second row starts below every wrapped line of the first.
    double lastWrapped = 0;
    for (const PageItem& it : doc.pages[0].items)
        if (auto* r = std::get_if<TextRun>(&it); r && r->text != "corta" && r->text != "1" && r->text != "2")
            lastWrapped = std::max(lastWrapped, r->y);
    EXPECT_GT(corta->y, lastWrapped);
    // Both fields of the second row move down by the same distance, so the growth belongs to the
    // band and not just to the wrapped field.
    EXPECT_NEAR(second->y - first->y, corta->y - findRun(doc, 0, "primera línea")->y, 1e-9);
    // The declared 5 mm is a minimum for the band, exceeded when the wrapped lines need more.
    EXPECT_GT(second->y - first->y, mm(5));
}

// A label the wrap would leave at a line's end ("Cta:") goes down with the value after it, so that a
// printed account is never read as missing; any other word stays where the plain wrap puts it.
TEST_F(LayoutTest, AWrappedLabelKeepsItsValueOnItsLine) {
    const std::string inicio = "Nor. - Pro. - Banco de la Nac - 10013 - Cta:";
    // Wide enough for the text up to the label plus a blank and two digits, so the label fits on
    // the first line but "4417/21" does not. The division by mm(1) turns the measured width into
    // the millimetres the template expects.
    const double ancho = (measurer_.width(Font{}, inicio) + measurer_.width(Font{}, " 44")) / mm(1);
    const struct {
        const char* texto;
        std::vector<std::string> renglones;
    } casos[] = {
        {"Nor. - Pro. - Banco de la Nac - 10013 - Cta: 4417/21",
         {"Nor. - Pro. - Banco de la Nac - 10013 -", "Cta: 4417/21"}},
        {"Nor. - Pro. - Banco de la Nac - 10013 - Total 4417/21",
         {"Nor. - Pro. - Banco de la Nac - 10013 - Total", "4417/21"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        TableRows rows({"OBS"});
        rows.addRow({Value::text(c.texto)});
        char tpl[120];
        std::snprintf(tpl, sizeof tpl, "detail height=5mm\n  field 0 0 OBS width=%.3fmm wrap\nend\n", ancho);
        Document doc = layout(tpl, &rows);
        EXPECT_EQ(texts(doc, 0), c.renglones);
    }
}

// Counts the characters the layout has measured, to tell linear work from re-measuring.
class CountingMeasurer final : public TextMeasurer {
  public:
    // Counts bytes, so an "ñ" adds two. The real measuring is passed on to inner, which keeps the
    // layout the same as with a plain CairoMeasurer.
    double width(const Font& font, std::string_view text) override {
        measured += text.size();
        return inner.width(font, text);
    }
    FontMetrics metrics(const Font& font) override { return inner.metrics(font); }
    CairoMeasurer inner;
    std::size_t measured = 0;
};

// A value without spaces, wrapped or cut at its box, is measured a few times over, not once per
// character of it (that made a pasted reference of some thousand characters freeze the window).
TEST_F(LayoutTest, LongUnbrokenValueIsWrappedAndCutInLinearWork) {
    std::string value;
    // Every seventh character is a two-byte "ñ", so a break in the middle of a character would
    // show. The value has 3000 characters and 3429 bytes.
    for (int i = 0; i < 3000; ++i)
        value += i % 7 == 0 ? "ñ" : std::string(1, static_cast<char>('a' + i % 26));
    TableRows rows({"OBS"});
    rows.addRow({Value::text(value)});
    for (const char* field : {"field 0 0 OBS width=45mm wrap", "field 0 0 OBS width=45mm align=right"}) {
        SCOPED_TRACE(field);
        templ_ = parseTemplate(std::string("detail height=5mm\n  ") + field + "\nend\n", "Prueba.rpt", "/r");
        ReportInput in;
        in.rows = &rows;
        CountingMeasurer counting;
        Document doc = layoutReport(templ_, in, counting);
        // The limit is about 68,000 bytes; measuring every prefix of the value would take over
        // five million.
        EXPECT_LT(counting.measured, 20 * value.size());
        std::vector<std::string> lines = texts(doc, 0);
        ASSERT_FALSE(lines.empty());
        // The field without wrap gives a single line, so the number of lines tells which of the
        // two cases this is.
        if (lines.size() == 1) {  // cut at the end of its box: as much as fits
            EXPECT_EQ(value.rfind(lines[0], 0), 0u);
            EXPECT_LE(measurer_.width(Font{}, lines[0]), mm(45) + 1e-6);
            std::string longer = value.substr(0, lines[0].size() + (value[lines[0].size()] == 'a' ? 1 : 2));
            EXPECT_GT(measurer_.width(Font{}, longer), mm(45) + 1e-6);
            continue;
        }
        // Broken into pieces that each fill their line, and that give the value back.
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(measurer_.width(Font{}, lines[i]), mm(45) + 1e-6) << i;
            joined += lines[i];
            if (i + 1 < lines.size()) {
                // Takes the whole first character of the next line, two bytes for "ñ" and one for
                // the rest. If it still fitted on this line, the break came too early. The last
                // line is exempt, as it may be short.
                std::string next = lines[i + 1].substr(0, lines[i + 1].rfind("ñ", 0) == 0 ? 2 : 1);
                EXPECT_GT(measurer_.width(Font{}, lines[i] + next), mm(45) + 1e-6) << i;
            }
        }
        // Nothing is lost, repeated or added at the breaks, not even a hyphen.
        EXPECT_EQ(joined, value);
    }
}

// A wrapped field's lines are bounded: a 200,000-character text in a 2 mm column (words or one
// unbroken value) stops the report with a message naming the template line once the field passes
// its lines, without measuring the rest of a text of words; a text within the bound still prints.
TEST_F(LayoutTest, AWrappedFieldPastItsLinesStopsTheReport) {
    // One "i" per line: two and the blank between them are wider than 2 mm.
    std::string palabras, seguido(200000, 'm');
    while (palabras.size() < 200000) palabras += "i ";
    for (const std::string* valor : {&palabras, &seguido}) {
        TableRows rows({"OBS"});
        rows.addRow({Value::text(*valor)});
        templ_ =
            parseTemplate("detail height=5mm\n  field 0 0 OBS width=2mm wrap\nend\n", "Prueba.rpt", "/r");
        ReportInput in;
        in.rows = &rows;
        CountingMeasurer counting;
        try {
            layoutReport(templ_, in, counting);
            ADD_FAILURE() << "laid out";
        } catch (const TemplateError& e) {
            EXPECT_STREQ(
                e.what(),
                "Prueba.rpt, línea 2: el texto ajustado del campo necesita más de 1000 renglones en su "
                "ancho; no se imprime");
        }
        // The words after the bound are never measured; an unbroken value is measured once whole.
        EXPECT_LT(counting.measured, valor == &palabras ? 20000u : 3 * valor->size());
    }
    TableRows rows({"OBS"});
    std::string novecientas;
    for (int i = 0; i < 900; ++i) novecientas += "i ";
    rows.addRow({Value::text(novecientas)});
    Document doc = layout("detail height=5mm\n  field 0 0 OBS width=2mm wrap\nend\n", &rows);
    // All 900 lines are expected on the first page: the band is not split, although it is far
    // taller than the paper.
    EXPECT_EQ(texts(doc, 0).size(), 900u);
}

// A calculation or a total that does not fit is an error that names the template line.
TEST_F(LayoutTest, OverflowingCalculationNamesItsLine) {
    TableRows rows({"N"});
    rows.addRow({Value::integer(9223372036854775807)});
    rows.addRow({Value::integer(1)});
    struct Case {
        const char* tpl;
        const char* message;
    };
    for (const Case& c : {
             Case{"detail height=5mm\n  field 0 0 {N * 2}\nend\n",
                  "Prueba.rpt, línea 2: el resultado de 9223372036854775807 * 2 es demasiado grande"},
             Case{"detail height=5mm visible={N + 1 > 0}\nend\n",
                  "Prueba.rpt, línea 1: el resultado de 9223372036854775807 + 1 es demasiado grande"},
             Case{"detail height=5mm\n  field 0 0 N\nend\nfooter height=5mm\n  field 0 0 {sum(N)}\nend\n",
                  "Prueba.rpt, línea 5: el total es demasiado grande"},
         }) {
        try {
            layout(c.tpl, &rows);
            ADD_FAILURE() << "no error for:\n" << c.tpl;
        } catch (const TemplateError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(LayoutTest, ElementsAndBandsHideByCondition) {
    TableRows rows({"CODIGO", "SALDO"});
    rows.addRow({Value::integer(1), Value::currencyUnits(0)});
    rows.addRow({Value::integer(2), Value::currencyUnits(-50000)});
    rows.addRow({Value::integer(3), Value::currencyUnits(70000)});
    Document doc = layout(R"T(detail height=5mm visible={CODIGO <> 3}
  field 0 0 CODIGO
  field 20mm 0 SALDO mask="0.00" visible={SALDO <> 0}
  text 40mm 0 "deudor" visible={SALDO < 0}
end
)T",
                          &rows);
    // Row 1 loses its zero amount, row 2 shows everything, and row 3 is missing altogether because
    // its band is hidden.
    std::vector<std::string> expected{"1", "2", "-5.00", "deudor"};
    EXPECT_EQ(texts(doc, 0), expected);
}

TEST_F(LayoutTest, BrokenTextInTheDataStillPrints) {
    TableRows rows({"NOMBRE"});
    // The literal is split after \xF1 because a hex escape takes in every hex digit that follows,
    // and "ada" is made of them.
    rows.addRow(
        {Value::text("Ca\xF1"
                     "ada\tGrande")});  // a Windows-1252 byte and a tab
    Document doc = layout("detail height=5mm\n  field 0 0 NOMBRE\nend\n", &rows);
    // The stray byte becomes U+FFFD, EF BF BD in UTF-8, and the tab becomes a blank; the text
    // around them stays as it was.
    EXPECT_EQ(texts(doc, 0), std::vector<std::string>{"Ca\xEF\xBF\xBD"
                                                      "ada Grande"});
}

}  // namespace
}  // namespace print
