/*
 * Draws the page model through cairo: it measures text for the layout, paints pages on a context,
 * and turns a document into a pixel buffer or a PDF file. Measuring and painting take their faces
 * from one function and switch hinting off the same way, so that measured and drawn widths agree.
 * Both renderPageImage and writePdf run a CairoPainter inside a try block and keep an Error as
 * text until the cairo objects are released, and only then throw. The painter remembers font,
 * colour and loaded images between calls; endPage drops the first two.
 */
#include "platform/print/CairoOutput.h"

#include <array>
#include <atomic>
#include <cairo-pdf.h>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <jpeglib.h>
#include <unistd.h>
#include <vector>

namespace print {

// The caller owns the returned reference and must destroy it. The face carries no size: the
// measurer adds it through a matrix, the painter through cairo_set_font_size.
cairo_font_face_t* createFontFace(const Font& font) {
    return cairo_toy_font_face_create(font.family.c_str(),
                                      font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                      font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

namespace {

// With hinting on, advances would be rounded to the pixels of the device and no longer scale with
// the page. The caller destroys the options.
cairo_font_options_t* unhintedOptions() {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    return o;
}

}  // namespace

struct CairoMeasurer::FontCache {
    cairo_scaled_font_t* scaled = nullptr;
    // An entry counts only when asciiKnown holds true at the same index; a width of 0 is a
    // possible result and cannot serve as the mark.
    std::array<double, 128> ascii{};
    std::array<bool, 128> asciiKnown{};
    // Keyed by the bytes of the UTF-8 sequence packed into one number: "ñ" is C3 B1, so its key is
    // 0xC3B1.
    std::unordered_map<std::uint32_t, double> other;
    FontMetrics metrics;

    explicit FontCache(const Font& f) {
        cairo_font_face_t* face = createFontFace(f);
        cairo_matrix_t fm, ctm;
        // The size goes into the font matrix and the device matrix stays at identity, so advances
        // and extents come out in the unit of Font::size.
        cairo_matrix_init_scale(&fm, f.size, f.size);
        cairo_matrix_init_identity(&ctm);
        cairo_font_options_t* o = unhintedOptions();
        scaled = cairo_scaled_font_create(face, &fm, &ctm, o);
        // The scaled font holds what it needs of the face and the options, so both can be released
        // here.
        cairo_font_options_destroy(o);
        cairo_font_face_destroy(face);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(scaled, &fe);
        metrics = {fe.ascent, fe.descent, fe.height};
    }
    ~FontCache() { cairo_scaled_font_destroy(scaled); }

    double advance(std::string_view utf8) {
        // cairo reads up to a NUL, which a string_view does not promise; hence the copy.
        std::string s(utf8);
        cairo_text_extents_t te;
        cairo_scaled_font_text_extents(scaled, s.c_str(), &te);
        // The advance, not the ink width: a space has no ink but still moves the pen.
        return te.x_advance;
    }
};

// Constructor and destructor are defined here because FontCache is complete only in this file, and
// the unique_ptrs in fonts_ need the whole type to delete it.
CairoMeasurer::CairoMeasurer() = default;
CairoMeasurer::~CairoMeasurer() = default;

// Tries the font of the last call first, then searches the list, then adds an entry. The caches
// live on the heap, so the returned reference and last_ stay valid when fonts_ grows and moves its
// elements.
CairoMeasurer::FontCache& CairoMeasurer::cacheFor(const Font& font) {
    if (last_ && font == lastFont_) return *last_;
    for (auto& [f, c] : fonts_)
        if (f == font) {
            last_ = c.get();
            lastFont_ = font;
            return *c;
        }
    fonts_.emplace_back(font, std::make_unique<FontCache>(font));
    last_ = fonts_.back().second.get();
    lastFont_ = font;
    return *last_;
}

// Adds up the advances of the single characters, so a text costs cairo calls only for characters
// this font has not met yet. "año" looks up "a", the key 0xC3B1 and "o".
double CairoMeasurer::width(const Font& font, std::string_view text) {
    FontCache& c = cacheFor(font);
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 128) {
            if (!c.asciiKnown[b]) {
                char s[2] = {static_cast<char>(b), 0};
                c.ascii[b] = c.advance(std::string_view(s, 1));
                c.asciiKnown[b] = true;
            }
            w += c.ascii[b];
            ++i;
            continue;
        }
        // The bytes of the form 10xxxxxx after the first belong to the same character; j ends at
        // the start of the next one.
        std::size_t j = i + 1;
        while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) ++j;
        std::uint32_t key = 0;
        for (std::size_t k = i; k < j && k < i + 4; ++k)
            key = (key << 8) | static_cast<unsigned char>(text[k]);
        auto it = c.other.find(key);
        if (it == c.other.end()) it = c.other.emplace(key, c.advance(text.substr(i, j - i))).first;
        w += it->second;
        i = j;
    }
    return w;
}

FontMetrics CairoMeasurer::metrics(const Font& font) {
    return cacheFor(font).metrics;
}

// The context is borrowed: the painter never destroys it, and it must outlive the painter.
CairoPainter::CairoPainter(cairo_t* cr) : cr_(cr) {
    cairo_font_options_t* o = unhintedOptions();
    cairo_set_font_options(cr_, o);
    cairo_font_options_destroy(o);
}

CairoPainter::~CairoPainter() {
    // A null entry records an image that could not be loaded.
    for (auto& [path, s] : images_)
        if (s) cairo_surface_destroy(s);
}

void CairoPainter::beginPage(const PaperSize& paper) {
    cairo_surface_t* target = cairo_get_target(cr_);
    // cairo accepts a new PDF page size only before anything is drawn on the page, so this must
    // come ahead of the draw calls. Other surfaces keep the size they were created with.
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_PDF)
        cairo_pdf_surface_set_size(target, paper.width, paper.height);
}

// Skips the call when the colour is already set. This holds only while currentColor_ matches the
// source of the context, so code that sets another source must reset it.
void CairoPainter::setColor(const Color& c) {
    if (currentColor_ && *currentColor_ == c) return;
    cairo_set_source_rgb(cr_, c.r, c.g, c.b);
    currentColor_ = c;
}

void CairoPainter::drawText(const TextRun& run, const Font& font) {
    if (run.text.empty()) return;
    // currentFont_ only tells whether a font is set on this page. It points at the painter's own
    // copy, so the caller's Font may go away after the call.
    if (!currentFont_ || !(currentFontValue_ == font)) {
        cairo_font_face_t* face = createFontFace(font);
        cairo_set_font_face(cr_, face);
        cairo_font_face_destroy(face);
        cairo_set_font_size(cr_, font.size);
        currentFontValue_ = font;
        currentFont_ = &currentFontValue_;
    }
    setColor(run.color);
    // The position is the start of the baseline, not the top left corner of the text.
    cairo_move_to(cr_, run.x, run.y);
    cairo_show_text(cr_, run.text.c_str());
}

void CairoPainter::drawLine(const LineItem& line) {
    setColor(line.color);
    cairo_set_line_width(cr_, line.width);
    cairo_move_to(cr_, line.x1, line.y1);
    cairo_line_to(cr_, line.x2, line.y2);
    cairo_stroke(cr_);
}

void CairoPainter::drawBox(const BoxItem& box) {
    if (box.fill) {
        setColor(*box.fill);
        cairo_rectangle(cr_, box.x, box.y, box.w, box.h);
        cairo_fill(cr_);
    }
    // The outline comes after the fill, which would otherwise cover the inner half of the stroke.
    // The rectangle is built again because cairo_fill clears the path.
    if (box.lineWidth > 0) {
        setColor(box.color);
        cairo_set_line_width(cr_, box.lineWidth);
        cairo_rectangle(cr_, box.x, box.y, box.w, box.h);
        cairo_stroke(cr_);
    }
}

namespace {

struct JpegErrors {
    // Must stay the first member: jpegFail turns the jpeg_error_mgr pointer that libjpeg hands it
    // back into a JpegErrors pointer.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Replaces libjpeg's own error_exit, which ends the process. libjpeg expects this function not to
// return, hence the jump.
void jpegFail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

// Decodes a JPEG into an RGB24 surface and attaches the original bytes, so the PDF embeds the
// file as it is instead of a re-encoded bitmap.
cairo_surface_t* loadJpeg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    // On the heap because the surface keeps using these bytes after this function has returned.
    auto* bytes = new std::vector<unsigned char>((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>());
    jpeg_decompress_struct info;
    JpegErrors err;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    cairo_surface_t* surface = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) cairo_surface_destroy(surface);
        delete bytes;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes->data(), bytes->size());
    jpeg_read_header(&info, TRUE);
    // Has to stand between the header, which sets a default colour space, and the start of
    // decompression, which fixes the output format.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    int w = static_cast<int>(info.output_width), h = static_cast<int>(info.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    while (info.output_scanline < info.output_height) {
        int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        // RGB24 pixels are 32-bit numbers in native byte order: red 10, green 20, blue 30 becomes
        // 0xFF0A141E. Rows are stride bytes apart, not w * 4.
        auto* dst = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            dst[x] = 0xFF000000u | (std::uint32_t(row[x * 3]) << 16) | (std::uint32_t(row[x * 3 + 1]) << 8) |
                     row[x * 3 + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // The pixels were written behind cairo's back, so it has to be told before it uses the
    // surface.
    cairo_surface_mark_dirty(surface);
    cairo_surface_set_mime_data(
        surface, CAIRO_MIME_TYPE_JPEG, bytes->data(), bytes->size(),
        [](void* p) { delete static_cast<std::vector<unsigned char>*>(p); }, bytes);
    return surface;
}

// Chooses the decoder by the first bytes of the file, not by its extension. Returns null when the
// file cannot be opened, is of another kind or does not decode; otherwise the caller owns the
// surface.
cairo_surface_t* loadImage(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return nullptr;
    unsigned char magic[4] = {};
    std::size_t n = std::fread(magic, 1, 4, f);
    std::fclose(f);
    if (n >= 2 && magic[0] == 0xFF && magic[1] == 0xD8) return loadJpeg(path);
    if (n == 4 && magic[0] == 0x89 && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G') {
        cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
        // On failure cairo returns an error surface rather than null, so the status decides.
        if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) return s;
        cairo_surface_destroy(s);
    }
    return nullptr;
}

}  // namespace

void CairoPainter::drawImage(const ImageItem& image) {
    if (image.path.empty()) return;
    auto it = images_.find(image.path);
    // A failed load is stored too: the same path throws again on its next use without another read
    // of the file.
    if (it == images_.end()) it = images_.emplace(image.path, loadImage(image.path)).first;
    cairo_surface_t* s = it->second;
    if (!s)
        throw Error("No se puede leer la imagen \"" + image.path + "\" (se esperaba un archivo PNG o JPEG).");
    int iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
    // A scale of zero cannot be inverted and would put the whole context into an error state.
    if (iw <= 0 || ih <= 0 || image.w <= 0 || image.h <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, image.x, image.y);
    // Maps image pixels to the box: 200 pixels across in a box 100 wide give a factor of 0.5.
    // Width and height scale separately, so the box decides the proportions.
    cairo_scale(cr_, image.w / iw, image.h / ih);
    cairo_set_source_surface(cr_, s, 0, 0);
    cairo_paint(cr_);
    cairo_restore(cr_);
    currentColor_.reset();
}

void CairoPainter::endPage() {
    cairo_surface_type_t type = cairo_surface_get_type(cairo_get_target(cr_));
    // Only the paged surfaces need the page sent out; an image surface simply keeps its pixels.
    if (type == CAIRO_SURFACE_TYPE_PDF || type == CAIRO_SURFACE_TYPE_PS) cairo_show_page(cr_);
    // Fonts and colours are state of the page in some backends; set them again on the next.
    currentFont_ = nullptr;
    currentColor_.reset();
}

PageImage renderPageImage(const Document& doc, std::size_t page, double pixelsPerPoint) {
    PageImage img;
    // Rounded up so that a fraction of a pixel at the edge still has room: 100.2 becomes 101.
    img.width = static_cast<int>(std::ceil(doc.paper.width * pixelsPerPoint));
    img.height = static_cast<int>(std::ceil(doc.paper.height * pixelsPerPoint));
    img.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, img.width);
    img.pixels.assign(static_cast<std::size_t>(img.stride) * img.height, 0);
    // The surface draws straight into img.pixels, so the vector must not be resized until the
    // surface is destroyed.
    cairo_surface_t* s = cairo_image_surface_create_for_data(img.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                             img.width, img.height, img.stride);
    cairo_t* cr = cairo_create(s);
    // The buffer starts transparent; paper is white. After the scale below, the painter works in
    // points.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
    std::string why;
    try {
        CairoPainter painter(cr);
        paintPage(doc, page, painter);
    } catch (const Error& e) {
        why = e.what();
    }
    if (why.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        why = cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    // Makes cairo finish pending drawing before the pixels are read.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    if (!why.empty()) throw Error("No se pudo dibujar la página " + std::to_string(page + 1) + ": " + why);
    return img;
}

void writePdf(const Document& doc, const std::filesystem::path& file) {
    static std::atomic<unsigned> tempSerial{0};  // two writers of one file never share a temporary
    namespace fs = std::filesystem;
    // The temporary lies in the target's folder because a rename does not work across file
    // systems. The process id keeps programs apart, the serial keeps calls within one apart.
    fs::path dir = file.parent_path();
    fs::path temp = (dir.empty() ? fs::path(".") : dir) /
                    ("." + file.filename().string() + ".part" + std::to_string(::getpid()) + "-" +
                     std::to_string(tempSerial++));
    // Removes the temporary and throws, so it never returns to the caller. A failed removal is
    // ignored in favour of the real reason.
    auto fail = [&](const std::string& why) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw Error("No se pudo escribir el archivo \"" + file.string() + "\": " + why);
    };
    cairo_surface_t* surface = cairo_pdf_surface_create(temp.c_str(), doc.paper.width, doc.paper.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        fail(why);
    }
    if (!doc.title.empty())
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, doc.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Orvanel");
    cairo_t* cr = cairo_create(surface);
    std::string why;
    try {
        CairoPainter painter(cr);
        // A document without pages is written as one blank page, added to a copy because doc is
        // const.
        if (doc.pages.empty()) {
            Document blank = doc;
            blank.pages.emplace_back();
            paintDocument(blank, painter);
        } else {
            paintDocument(doc, painter);
        }
    } catch (const Error& e) {
        why = e.what();
    }
    // A drawing error (an invalid text, say) stops the context, not the surface: ask both.
    if (why.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        why = cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    // The end of the PDF is written here, so a write error may show only now; the surface status
    // is read after this call and before the surface is destroyed.
    cairo_surface_finish(surface);
    if (why.empty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        why = cairo_status_to_string(cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    if (!why.empty()) fail(why);
    // Like every other file the program writes, a PDF (a receipt or certificate for a mail, a printout)
    // is its user's only: cairo creates it under the umask.
    std::error_code ec;
    // Done before the rename, so the file never stands under its final name with wider
    // permissions.
    fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    if (ec) fail(ec.message());
    fs::rename(temp, file, ec);
    if (ec) fail(ec.message());
}

}  // namespace print
