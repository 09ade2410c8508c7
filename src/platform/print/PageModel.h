#pragma once
// The laid-out pages of a report: positioned text runs, lines, boxes and images, in points
// (1/72 inch) from the top-left corner of the paper. Every output (PDF, printer, the preview of
// the desktop host) paints the same pages through the Painter interface.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace print {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double mm(double v) {
    return v * kPointsPerMm;
}

// Every failure of the report engine: a bad template, a missing column, an unwritable file.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Font {
    std::string family = "Sans";
    double size = 9;  // points
    bool bold = false;
    bool italic = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct FontMetrics {
    double ascent = 0;      // above the baseline
    double descent = 0;     // below the baseline, positive
    double lineHeight = 0;  // baseline to baseline of wrapped lines
};

struct Color {
    double r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

struct TextRun {
    double x = 0;
    double y = 0;  // baseline
    std::string text;
    int font = 0;  // index into Document::fonts
    Color color;
};

struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0.5;
    Color color;
};

struct BoxItem {
    double x = 0, y = 0, w = 0, h = 0;
    double lineWidth = 0.5;  // 0 = no border
    std::optional<Color> fill;
    Color color;
};

struct ImageItem {
    double x = 0, y = 0, w = 0, h = 0;
    std::string path;  // a PNG or JPEG file
};

using PageItem = std::variant<TextRun, LineItem, BoxItem, ImageItem>;

struct Page {
    std::vector<PageItem> items;

    // For code that draws pages directly (a grid printing itself, a test).
    void addText(double x, double baseline, std::string text, int font = 0, Color color = {});
    void addLine(double x1, double y1, double x2, double y2, double width = 0.5);
    void addImage(double x, double y, double w, double h, std::string path);
};

struct PaperSize {
    double width = mm(210);
    double height = mm(297);
    friend bool operator==(const PaperSize&, const PaperSize&) = default;
};

// "A4", "A5", "Letter", "Legal", "Oficio" (letter case ignored); nullopt when unknown.
std::optional<PaperSize> paperByName(std::string_view name);

struct Document {
    std::string title;
    PaperSize paper;
    std::vector<Font> fonts;
    std::vector<Page> pages;

    int addFont(const Font& f);  // index of an equal font, added when new
};

class Painter {
  public:
    virtual ~Painter() = default;
    virtual void beginPage(const PaperSize& paper) = 0;
    virtual void drawText(const TextRun& run, const Font& font) = 0;
    virtual void drawLine(const LineItem& line) = 0;
    virtual void drawBox(const BoxItem& box) = 0;
    virtual void drawImage(const ImageItem& image) = 0;
    virtual void endPage() = 0;
};

void paintPage(const Document& doc, std::size_t page, Painter& painter);
void paintDocument(const Document& doc, Painter& painter);

// Text widths and font metrics, which the layout needs for alignment and baselines.
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    virtual double width(const Font& font, std::string_view text) = 0;
    virtual FontMetrics metrics(const Font& font) = 0;
};

}  // namespace print
