/*
 * Turns a grid of text cells into a paged document, with the heading, the captions and a page
 * number on every page. run fixes the column positions, the row height and the bottom limit once,
 * then places the rows one by one and starts a page when the next row would pass the limit. All
 * text goes through put, which cuts and aligns it. The vertical cursor y_ is shared: newPage sets
 * it below the captions and each row moves it down.
 */
#include "platform/print/GridPrint.h"

#include <algorithm>

namespace print {

namespace {

class GridLayouter {
  public:
    GridLayouter(const GridPrintJob& job, TextMeasurer& m) : job_(job), m_(m) {}

    Document run() {
        doc_.title = job_.title;
        doc_.paper = job_.paper;
        left_ = job_.margins.left;
        width_ = job_.paper.width - job_.margins.left - job_.margins.right;
        double total = 0;
        for (const GridColumn& c : job_.columns) total += c.width;
        // Columns only shrink, never stretch: widths 100, 200 and 100 on a usable width of 200
        // scale by 0.5 to 50, 100 and 50, starting at 0, 50 and 150 from the margin.
        double scale = total > width_ && total > 0 ? width_ / total : 1.0;
        double x = left_;
        for (const GridColumn& c : job_.columns) {
            columnX_.push_back(x);
            columnW_.push_back(c.width * scale);
            x += c.width * scale;
        }
        Font bold = job_.bodyFont;
        bold.bold = true;
        bodyFont_ = doc_.addFont(job_.bodyFont);
        boldFont_ = doc_.addFont(bold);
        FontMetrics fm = m_.metrics(job_.bodyFont);
        rowHeight_ = fm.lineHeight * 1.15;
        footerHeight_ = fm.lineHeight * 2;
        bottom_ = job_.paper.height - job_.margins.bottom - footerHeight_;

        newPage();
        for (const GridRow& row : job_.rows) {
            // Without the test for rows already placed, a heading that fills the paper would leave
            // a first page with no rows on it.
            if (y_ + rowHeight_ > bottom_ && rowsOnPage_ > 0) {
                finishPage();
                newPage();
            }
            const Font& f = row.bold ? bold : job_.bodyFont;
            int fi = row.bold ? boldFont_ : bodyFont_;
            for (std::size_t i = 0; i < row.cells.size() && i < columnX_.size(); ++i)
                cell(row.cells[i], f, fi, i, row.color.value_or(Color{}));
            y_ += rowHeight_;
            ++rowsOnPage_;
        }
        finishPage();
        return std::move(doc_);
    }

  private:
    // Text within [x, x + w), cut at its end when it does not fit, at the current line.
    void put(std::string s, const Font& f, int fi, double x, double w, Align a, double baseline,
             Color color) {
        double tw = m_.width(f, s);
        while (!s.empty() && tw > w) {
            // Steps back over UTF-8 continuation bytes so that a character is dropped whole: "añ"
            // is cut to "a", not to half of the ñ.
            std::size_t cut = s.size() - 1;
            while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
            s.resize(cut);
            tw = m_.width(f, s);
        }
        if (s.empty()) return;
        double at = a == Align::Right ? x + w - tw : a == Align::Center ? x + (w - tw) / 2 : x;
        doc_.pages.back().addText(at, baseline, std::move(s), fi, color);
    }

    void cell(const std::string& text, const Font& f, int fi, std::size_t col, Color color) {
        const double pad = 1.5;
        // The spare height of the row is split above and below the line: with a line height of 10
        // the row is 11.5 high and the text starts 0.75 down.
        double baseline = y_ + m_.metrics(f).ascent + (rowHeight_ - m_.metrics(f).lineHeight) / 2;
        put(text, f, fi, columnX_[col] + pad, columnW_[col] - 2 * pad, job_.columns[col].align, baseline,
            color);
    }

    void newPage() {
        doc_.pages.emplace_back();
        y_ = job_.margins.top;
        rowsOnPage_ = 0;
        for (const GridHeadingLine& h : job_.heading) {
            FontMetrics fm = m_.metrics(h.font);
            int fi = doc_.addFont(h.font);
            double baseline = y_ + fm.ascent;
            if (!h.text.empty()) put(h.text, h.font, fi, left_, width_, h.align, baseline, {});
            if (!h.rightText.empty()) put(h.rightText, h.font, fi, left_, width_, Align::Right, baseline, {});
            y_ += fm.lineHeight;
        }
        Font bold = job_.bodyFont;
        bold.bold = true;
        for (std::size_t i = 0; i < job_.columns.size(); ++i)
            cell(job_.columns[i].caption, bold, boldFont_, i, {});
        y_ += rowHeight_;
        double right = columnX_.empty() ? left_ : columnX_.back() + columnW_.back();
        doc_.pages.back().addLine(left_, y_, right, y_, 0.6);
        y_ += 2;
    }

    // The number printed is the count of pages so far, so this has to run before the next newPage.
    void finishPage() {
        double baseline = job_.paper.height - job_.margins.bottom - footerHeight_ / 2 +
                          m_.metrics(job_.bodyFont).ascent / 2;
        put(job_.pageLabel + " " + std::to_string(doc_.pages.size()), job_.bodyFont, bodyFont_, left_, width_,
            Align::Center, baseline, {});
    }

    const GridPrintJob& job_;
    TextMeasurer& m_;
    Document doc_;
    std::vector<double> columnX_, columnW_;
    double left_ = 0, width_ = 0, y_ = 0, bottom_ = 0, rowHeight_ = 0, footerHeight_ = 0;
    int bodyFont_ = 0, boldFont_ = 0;
    int rowsOnPage_ = 0;
};

}  // namespace

Document layoutGrid(const GridPrintJob& job, TextMeasurer& measurer) {
    return GridLayouter(job, measurer).run();
}

}  // namespace print
