// report_pdf: the report engine's own overhead on a long listing.
//
// "whole": parse the template, lay out 10,000 rows (about 200 pages) and write the PDF.
// "bare cairo": write the very same laid-out text, lines and page breaks with plain cairo calls
// (the least any PDF writer on cairo must do). The ratio whole / bare is the engine's overhead.

#include "platform/print/CairoOutput.h"
#include "platform/print/Layout.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Field names here must match the columns of makeRows, and parameter 1 is the first entry of
// in.parameters in main. A4 less margins, page header and page footer leaves 297 - 20 - 16 - 6 =
// 255 mm, or 51 detail rows a page, hence roughly 197 pages for 10,000 rows.
constexpr const char* kTemplate = R"T(report "Cuentas por código"
paper A4
margins top=10mm bottom=10mm left=12mm right=12mm
font default "Sans" 8
font negrita "Sans" 8 bold
font titulo "Sans" 12 bold
param 1 Empresa text
pageheader height=16mm
  text 0 0 "{param.Empresa}" font=titulo
  text 0 7mm "Listado de cuentas por código" font=negrita
  text 0 11mm "Código" font=negrita
  text 20mm 11mm "Razón social" font=negrita
  text 100mm 11mm "CUIT" font=negrita
  text 136mm 11mm "Saldo" width=50mm align=right font=negrita
  line 0 15mm 186mm 15mm width=0.6pt
end
detail height=5mm
  field 0 0 CODIGO mask="000000"
  field 20mm 0 NOMBRE width=78mm
  field 100mm 0 CUIT mask="@@-@@@@@@@@-@"
  field 136mm 0 SALDO width=50mm align=right mask="#,##0.00;-#,##0.00"
end
footer height=8mm
  line 0 1mm 186mm 1mm
  text 0 2mm "Total ({count()} cuentas)" font=negrita
  field 136mm 2mm {sum(SALDO)} width=50mm align=right mask="#,##0.00" font=negrita
end
pagefooter height=6mm
  text 0 0 "Página {page} de {pages}" width=186mm align=center
end
)T";

// Derives each value from the row index alone, so all runs lay out the same report.
print::TableRows makeRows(int n) {
    print::TableRows rows({"CODIGO", "NOMBRE", "CUIT", "SALDO"});
    rows.reserve(n);
    static const char* kNames[] = {"Acopio del Sur S.A.",    "Agropecuaria Los Álamos",
                                   "Cereales Pergamino SRL", "Establecimiento La Niña",
                                   "Transportes Ruta 5",     "Cooperativa Agrícola Unión"};
    for (int i = 0; i < n; ++i) {
        // Builds the 11 characters the CUIT mask takes: "30", eight digits and one more. Row 1
        // gives 30100079191, shown as 30-10007919-1. At 10,000 rows the product peaks at
        // 79,182,081, well within an int.
        std::string cuit = "30" + std::to_string(10000000 + (i * 7919) % 89999999) + std::to_string(i % 10);
        // Cells follow the column order given to the constructor. The balance is widened to 64
        // bits before multiplying and falls on both sides of zero, so both halves of the SALDO
        // mask are used.
        rows.addRow({print::Value::integer(i + 1),
                     print::Value::text(std::string(kNames[i % 6]) + " " + std::to_string(i)),
                     print::Value::text(cuit),
                     print::Value::currencyUnits(
                         (static_cast<std::int64_t>(i) * 104729 % 20000003 - 10000000) * 100)});
    }
    return rows;
}

// Writes the laid-out pages with nothing but cairo: the reference.
void writeBare(const print::Document& doc, const std::string& file) {
    // A cairo PDF surface measures in points, and the layout's sizes and positions are passed on
    // unscaled.
    cairo_surface_t* s = cairo_pdf_surface_create(file.c_str(), doc.paper.width, doc.paper.height);
    cairo_t* cr = cairo_create(s);
    for (const print::Page& page : doc.pages) {
        // No font has index -1, so the first text of each page selects its font; after that a font
        // is set only when it changes.
        int font = -1;
        for (const print::PageItem& item : page.items) {
            // Text and lines are drawn; an item of another kind would be passed over.
            if (auto* t = std::get_if<print::TextRun>(&item)) {
                if (t->font != font) {
                    const print::Font& f = doc.fonts[t->font];
                    cairo_select_font_face(cr, f.family.c_str(),
                                           f.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                           f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
                    cairo_set_font_size(cr, f.size);
                    font = t->font;
                }
                // The layout has already settled position, alignment and masks, so nothing is
                // measured or formatted again here.
                cairo_move_to(cr, t->x, t->y);
                cairo_show_text(cr, t->text.c_str());
            } else if (auto* l = std::get_if<print::LineItem>(&item)) {
                cairo_set_line_width(cr, l->width);
                cairo_move_to(cr, l->x1, l->y1);
                cairo_line_to(cr, l->x2, l->y2);
                cairo_stroke(cr);
            }
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so that work falls within the caller's timing.
    cairo_surface_finish(s);
    cairo_surface_destroy(s);
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main() {
    const int kRows = 10000, kRuns = 5;
    namespace fs = std::filesystem;
    // The process id keeps two benchmarks running at once out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("report_pdf-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Built once, ahead of the timers. The runs read it through a pointer, so it has to outlive
    // the loop.
    print::TableRows rows = makeRows(kRows);

    // Runs alternate between the two so that a busy machine slows both alike; the best of each counts.
    double best = 1e9, bestLayout = 1e9, bestBare = 1e9;
    std::size_t pages = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        print::Template tpl = print::parseTemplate(kTemplate, "maecuentasnumerico.rpt", dir);
        // A new measurer in each run, so its set-up, and whatever it would keep between reports,
        // counts against the engine.
        print::CairoMeasurer measurer;
        print::ReportInput in;
        in.rows = &rows;
        in.parameters = {print::Value::text("Cereales del Litoral S.A.")};
        print::Document doc = print::layoutReport(tpl, in, measurer);
        auto t1 = std::chrono::steady_clock::now();
        print::writePdf(doc, dir / "engine.pdf");
        auto t2 = std::chrono::steady_clock::now();
        best = std::min(best, seconds(t2 - t0));
        // Each minimum is kept on its own, so the layout time printed may come from a different
        // run than the whole.
        bestLayout = std::min(bestLayout, seconds(t1 - t0));
        pages = doc.pages.size();

        // Starts with the document already laid out, so the reference pays for neither parsing nor
        // layout.
        auto t3 = std::chrono::steady_clock::now();
        writeBare(doc, (dir / "bare.pdf").string());
        bestBare = std::min(bestBare, seconds(std::chrono::steady_clock::now() - t3));
    }
    // The sizes have to be read before the folder is removed.
    std::uintmax_t engineSize = fs::file_size(dir / "engine.pdf"), bareSize = fs::file_size(dir / "bare.pdf");
    fs::remove_all(dir);

    std::printf("rows: %d, pages: %zu\n", kRows, pages);
    std::printf("whole (parse + layout + PDF): %.3f s, %.0f pages/s (layout alone %.3f s)\n", best,
                pages / best, bestLayout);
    std::printf("bare cairo, same text:        %.3f s, %.0f pages/s\n", bestBare, pages / bestBare);
    std::printf("PDF size: engine %ju bytes, bare %ju bytes\n", engineSize, bareSize);
    // Best against best: 0.60 s over 0.20 s would print 3.00.
    std::printf("ratio: %.2f\n", best / bestBare);
    return 0;
}
