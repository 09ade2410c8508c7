#pragma once
// A grid printing itself: a heading repeated on every page (company, address, a title...), the
// column captions, the rows, and a centred page number at the foot. The analysis forms print
// their grids this way, on the same page model, PDF and printer roads as the report templates.

#include "platform/print/PageModel.h"
#include "platform/print/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace print {

struct GridHeadingLine {
    std::string text;  // empty: a blank line of the font's height
    Font font;
    Align align = Align::Left;
    std::string rightText;  // printed at the right end of the same line ("Fecha: 21/12/2026")
};

struct GridColumn {
    std::string caption;
    double width = mm(25);  // scaled down together when the columns do not fit the paper
    Align align = Align::Left;
};

struct GridRow {
    std::vector<std::string> cells;
    std::optional<Color> color;  // a totals row in green or red
    bool bold = false;
};

struct GridPrintJob {
    std::string title;  // of the document
    PaperSize paper;
    Margins margins;
    std::vector<GridHeadingLine> heading;
    std::vector<GridColumn> columns;
    Font bodyFont{"Sans", 9};
    std::vector<GridRow> rows;
    std::string pageLabel = "Página";  // the foot reads label + " " + page number
};

Document layoutGrid(const GridPrintJob& job, TextMeasurer& measurer);

}  // namespace print
