/*
 * Collects positioned items into pages and replays them through a Painter. Text runs carry only a
 * font index, so a font has to be registered with addFont before its run can be painted. Painting
 * follows the order in which items were added, so later items lie over earlier ones.
 */
#include "platform/print/PageModel.h"

#include "platform/print/RowSource.h"

namespace print {

std::optional<PaperSize> paperByName(std::string_view name) {
    struct Named {
        const char* name;
        double w, h;  // mm
    };
    static const Named kPapers[] = {{"A4", 210, 297},        {"A5", 148, 210},
                                    {"A3", 297, 420},        {"Letter", 215.9, 279.4},
                                    {"Legal", 215.9, 355.6}, {"Oficio", 215.9, 330.2}};
    // The result is in points: "a4" gives about 595.3 by 841.9.
    for (const auto& p : kPapers)
        if (equalsIgnoreCase(name, p.name)) return PaperSize{mm(p.w), mm(p.h)};
    return std::nullopt;
}

void Page::addText(double x, double baseline, std::string text, int font, Color color) {
    TextRun r;
    r.x = x;
    r.y = baseline;
    r.text = std::move(text);
    r.font = font;
    r.color = color;
    items.emplace_back(std::move(r));
}

void Page::addLine(double x1, double y1, double x2, double y2, double width) {
    items.emplace_back(LineItem{x1, y1, x2, y2, width, {}});
}

void Page::addImage(double x, double y, double w, double h, std::string path) {
    items.emplace_back(ImageItem{x, y, w, h, std::move(path)});
}

int Document::addFont(const Font& f) {
    // Adding an equal font twice returns the same index. New fonts go at the end, so indexes
    // already stored in text runs stay valid.
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == f) return static_cast<int>(i);
    fonts.push_back(f);
    return static_cast<int>(fonts.size() - 1);
}

void paintPage(const Document& doc, std::size_t page, Painter& painter) {
    painter.beginPage(doc.paper);
    // A page number out of range throws std::out_of_range after beginPage has run, and so does a
    // bad font index below; endPage is then not called.
    for (const PageItem& item : doc.pages.at(page).items) {
        if (auto* t = std::get_if<TextRun>(&item))
            painter.drawText(*t, doc.fonts.at(t->font));
        else if (auto* l = std::get_if<LineItem>(&item))
            painter.drawLine(*l);
        else if (auto* b = std::get_if<BoxItem>(&item))
            painter.drawBox(*b);
        else if (auto* im = std::get_if<ImageItem>(&item))
            painter.drawImage(*im);
    }
    painter.endPage();
}

void paintDocument(const Document& doc, Painter& painter) {
    for (std::size_t i = 0; i < doc.pages.size(); ++i) paintPage(doc, i, painter);
}

}  // namespace print
