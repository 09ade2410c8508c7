/*
 * Turns header and footer print codes into lines of styled text and paints a grid job page by
 * page. The codes are parsed again for each page because they can hold the page number. The footer
 * is measured before any row is drawn, so the rows know where to stop. Measuring and drawing share
 * one line height, taken from the metrics of the device painted on, which keeps them in step.
 */
#include "platform/qt/GridPrinter.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

namespace qthost {

namespace {

struct Piece {
    Qt::Alignment align = Qt::AlignLeft;
    QFont font;
    QString text;
};
using CodeLine = std::vector<Piece>;

// Reads a quoted argument ("Arial") at pos; returns it and moves pos past it.
QString quoted(const QString& s, int& pos) {
    // Without an opening quote pos stays put, and the caller reads on from there as ordinary text.
    if (pos >= s.size() || s[pos] != '"') return {};
    int end = s.indexOf('"', pos + 1);
    // An unclosed quote takes the rest of the string; the min below then keeps pos from passing
    // the end.
    if (end < 0) end = static_cast<int>(s.size());
    QString arg = s.mid(pos + 1, end - pos - 1);
    pos = std::min(static_cast<int>(s.size()), end + 1);
    return arg;
}

// On page 3, "/lTotal/rPage /p" gives one line with two pieces: "Total" on the left and "Page 3"
// on the right. Font and alignment carry over a line break. Empty codes still give one empty line,
// which takes up height.
std::vector<CodeLine> parseCodes(const std::string& codes, int page, const QFont& base) {
    std::vector<CodeLine> lines(1);
    QString s = QString::fromStdString(codes);
    Piece current;
    current.font = base;
    // A piece takes its style when it is stored, so the text gathered so far must be flushed
    // before the font or alignment changes.
    auto flush = [&] {
        if (!current.text.isEmpty()) lines.back().push_back(current);
        current.text.clear();
    };
    for (int i = 0; i < s.size();) {
        // A slash that ends the string has no code after it and is kept as text.
        if (s[i] != '/' || i + 1 >= s.size()) {
            current.text += s[i++];
            continue;
        }
        QChar code = s[i + 1];
        i += 2;
        if (code == 'n') {
            flush();
            lines.emplace_back();
        } else if (code == 'l' || code == 'c' || code == 'r') {
            flush();
            current.align = code == 'l' ? Qt::AlignLeft : code == 'c' ? Qt::AlignHCenter : Qt::AlignRight;
        } else if (code == 'p') {
            current.text += QString::number(page);
        } else if (code == 'f' && i < s.size()) {
            QChar what = s[i++];
            flush();
            // quoted moves i past the argument. A size that is not a number reads as 0 and is
            // raised to 1, as Qt refuses point sizes of 0 or less.
            if (what == 'n')
                current.font.setFamily(quoted(s, i));
            else if (what == 'z')
                current.font.setPointSizeF(std::max(1.0, quoted(s, i).toDouble()));
            else if ((what == 'b' || what == 'i' || what == 'u') && i < s.size()) {
                bool on = s[i++] == '1';
                if (what == 'b') current.font.setBold(on);
                if (what == 'i') current.font.setItalic(on);
                if (what == 'u') current.font.setUnderline(on);
            } else if (what.isDigit()) {
                // font switch by number: the grid keeps one font
            }
        } else if (code == '/') {
            current.text += '/';
        }
    }
    flush();
    return lines;
}

// The base font sets the least height, so a line without pieces still leaves a gap.
int lineHeight(const CodeLine& line, const QFont& base, QPaintDevice* device) {
    int h = QFontMetrics(base, device).height();
    for (const Piece& p : line) h = std::max(h, QFontMetrics(p.font, device).height());
    return h;
}

int paintLines(QPainter& painter, const std::vector<CodeLine>& lines, QRect area, const QFont& base) {
    int y = area.top();
    for (const CodeLine& line : lines) {
        int h = lineHeight(line, base, painter.device());
        for (const Piece& p : line) {
            painter.setFont(p.font);
            // Each piece gets the full width of the area, which lets left, centred and right text
            // share one line.
            painter.drawText(QRect(area.left(), y, area.width(), h),
                             static_cast<int>(p.align | Qt::AlignVCenter), p.text);
        }
        y += h;
    }
    return y - area.top();
}

int linesHeight(const std::vector<CodeLine>& lines, const QFont& base, QPaintDevice* device) {
    int h = 0;
    for (const CodeLine& l : lines) h += lineHeight(l, base, device);
    return h;
}

}  // namespace

int paintGridJob(QPagedPaintDevice& device, const ui::GridPrintJob& job) {
    QPainter painter(&device);
    QFont base("Arial", 8);
    painter.setFont(base);
    QRect page = painter.viewport();
    int margin = device.logicalDpiX() / 2;  // half an inch
    QRect area = page.adjusted(margin, margin, -margin, -margin);
    // A twip is 1/1440 inch. At 600 dots per inch, columns of 14400 twips in all need 6000 units;
    // in an area 4500 wide, fit becomes 0.75. Narrower grids keep their size, as fit never exceeds
    // 1.
    double twipsToDevice = device.logicalDpiX() / 1440.0;
    int totalTwips = 0;
    for (int w : job.columnWidths) totalTwips += w;
    double fit =
        totalTwips * twipsToDevice > area.width() ? area.width() / (totalTwips * twipsToDevice) : 1.0;
    std::vector<int> widths;
    for (int w : job.columnWidths) widths.push_back(static_cast<int>(w * twipsToDevice * fit));
    int rowHeight = QFontMetrics(base, &device).height() * 5 / 4;

    int pages = 0;
    size_t next = 0;
    // The body runs before the test, so a job without rows still prints one page with its header
    // and footer.
    do {
        ++pages;
        // The painter starts on the first page already, so a new one is asked for only from the
        // second on.
        if (pages > 1) device.newPage();
        auto header = parseCodes(job.header, pages, base);
        auto footer = parseCodes(job.footer, pages, base);
        int top = area.top() + paintLines(painter, header, area, base);
        int footerHeight = linesHeight(footer, base, &device);
        int bottom = area.bottom() - footerHeight;
        // Draws at top and moves it down one row. Cells beyond the known column widths are left
        // out.
        auto drawRow = [&](const std::vector<std::string>& cells, bool bold) {
            QFont f = base;
            f.setBold(bold);
            // The header may have left another font on the painter, so each row sets its own.
            painter.setFont(f);
            int x = area.left();
            for (size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
                QRect cell(x, top, widths[c], rowHeight);
                if (job.gridLines) painter.drawRect(cell);
                painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 QString::fromStdString(cells[c]));
                x += widths[c];
            }
            top += rowHeight;
        };
        // Repeated on every page. The rows then go on from next, which keeps its place across
        // pages, while a whole row still fits above the footer.
        if (job.colHeaders) drawRow(job.columnHeaders, true);
        while (next < job.rows.size() && top + rowHeight <= bottom) drawRow(job.rows[next++], false);
        paintLines(painter, footer, QRect(area.left(), bottom, area.width(), footerHeight), base);
    } while (next < job.rows.size());
    return pages;
}

}  // namespace qthost
