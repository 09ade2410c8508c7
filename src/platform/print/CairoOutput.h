#pragma once
// cairo behind the page model: text measuring for the layout, a painter for any cairo surface,
// and the PDF file writer.

#include "platform/print/PageModel.h"

#include <cairo.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace print {

// Widths come from the same scaled fonts the PDF is drawn with (no hinting of metrics), so
// right-aligned columns line up exactly in the file. Advances are cached per font and character.
class CairoMeasurer final : public TextMeasurer {
  public:
    CairoMeasurer();
    ~CairoMeasurer() override;
    double width(const Font& font, std::string_view text) override;
    FontMetrics metrics(const Font& font) override;

  private:
    struct FontCache;
    FontCache& cacheFor(const Font& font);
    std::vector<std::pair<Font, std::unique_ptr<FontCache>>> fonts_;
    FontCache* last_ = nullptr;
    Font lastFont_;
};

// Paints pages on a cairo context. On a PDF surface each page takes the document's paper size.
class CairoPainter final : public Painter {
  public:
    explicit CairoPainter(cairo_t* cr);
    ~CairoPainter() override;
    void beginPage(const PaperSize& paper) override;
    void drawText(const TextRun& run, const Font& font) override;
    void drawLine(const LineItem& line) override;
    void drawBox(const BoxItem& box) override;
    void drawImage(const ImageItem& image) override;
    void endPage() override;

  private:
    void setColor(const Color& c);
    cairo_t* cr_;
    const Font* currentFont_ = nullptr;
    Font currentFontValue_;
    std::optional<Color> currentColor_;
    std::unordered_map<std::string, cairo_surface_t*> images_;
};

// A toy font face for a Font ("Sans", "Serif", "Monospace" or an installed family).
cairo_font_face_t* createFontFace(const Font& font);

// A page drawn as pixels (for a preview that shows exactly what the PDF holds): 32-bit
// premultiplied ARGB in native byte order, rows `stride` bytes apart. 1.0 pixel per point is
// 72 dpi; a preview at 100 % on a 96 dpi screen uses 96 / 72.
struct PageImage {
    int width = 0, height = 0, stride = 0;
    std::vector<unsigned char> pixels;
};
PageImage renderPageImage(const Document& doc, std::size_t page, double pixelsPerPoint);

// Writes the pages as a PDF. The file is written under a temporary name in the same folder and
// renamed into place at the end, so a failure never leaves a partial file under `file`.
void writePdf(const Document& doc, const std::filesystem::path& file);

}  // namespace print
