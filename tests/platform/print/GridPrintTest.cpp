/*
 * Lays out a 120-row grid plus a totals row and checks it twice. The Document is searched first
 * for the fonts, colours and positions of the totals, and then it is written as a PDF whose
 * extracted text must show the heading on every page.
 */
#include "TestSupport.h"
#include "platform/print/CairoOutput.h"
#include "platform/print/GridPrint.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace print {
namespace {

TEST(GridPrint, HeadingOnEveryPageTotalsInColourAndPageNumbers) {
    GridPrintJob job;
    job.title = "Intereses por numerales";
    job.heading = {{"Cereales del Litoral S.A.", Font{"Sans", 18, true}, Align::Left, ""},
                   {"Ruta 8 km 200", Font{"Sans", 10, false, true}, Align::Left, ""},
                   {"Tel-Fax: 0341-4000000", Font{"Sans", 8}, Align::Left, "Fecha: 21/12/2026"},
                   {"", Font{"Sans", 8}, Align::Left, ""},
                   {"INTERESES POR NUMERALES", Font{"Sans", 12, true}, Align::Center, ""}};
    // The widths add up to 240 mm, yet the totals must end within 200 mm of the left edge, so the
    // layout has to shrink the columns.
    job.columns = {
        {"Cuenta", mm(30)}, {"Nombre", mm(90)}, {"Interés", mm(120), Align::Right}};  // too wide: scaled
    for (int i = 0; i < 120; ++i)
        job.rows.push_back(
            {{std::to_string(1000 + i), "Cliente " + std::to_string(i), std::to_string(i) + ".00"},
             std::nullopt,
             false});
    // 7140.00 is 0 + 1 + ... + 119, passed in as ready-made text. The colour and the final true
    // are what the bold and colour checks below look for; the plain rows pass nullopt and false.
    job.rows.push_back({{"", "T O T A L E S", "7140.00"}, Color{0, 192 / 255.0, 0}, true});
    CairoMeasurer m;
    Document doc = layoutGrid(job, m);
    ASSERT_GE(doc.pages.size(), 2u);

    // The totals row was added last, so only the last page is searched. Two runs are expected, the
    // label and the amount, as the empty first cell is not looked for.
    int totals = 0;
    for (const PageItem& it : doc.pages.back().items)
        if (auto* t = std::get_if<TextRun>(&it); t && (t->text == "7140.00" || t->text == "T O T A L E S")) {
            ++totals;
            EXPECT_TRUE(doc.fonts[t->font].bold);
            EXPECT_EQ(t->color, (Color{0, 192 / 255.0, 0}));
            EXPECT_LE(t->x + m.width(doc.fonts[t->font], t->text),
                      mm(200) + 1e-6);  // inside the right margin
        }
    EXPECT_EQ(totals, 2);
    std::filesystem::path pdf = prueba::scratchFolder("grid") / "numerales.pdf";
    writePdf(doc, pdf);
    std::string text = prueba::pdfText(pdf);
    EXPECT_EQ(prueba::countOf(text, "INTERESES POR NUMERALES"), static_cast<int>(doc.pages.size()));
    EXPECT_EQ(prueba::countOf(text, "Fecha: 21/12/2026"), static_cast<int>(doc.pages.size()));
    EXPECT_NE(text.find("Página 2"), std::string::npos);
    EXPECT_NE(text.find("Cliente 119"), std::string::npos);
}

}  // namespace
}  // namespace print
