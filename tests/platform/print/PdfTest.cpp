/*
 * Takes reports the whole way from template text to a finished PDF, and checks what a reader gets
 * back out of it. A template is parsed or loaded, layoutReport combines it with rows and
 * parameters into a Document of pages, and writePdf or renderPageImage draws that. The results are
 * read back with separate tools, text through pdfText and images through pdfimages, so the engine
 * is not checked against itself. The remaining tests cover failures: messages must name the
 * template and line, and a write that fails must leave the folder as it was.
 */
#include "TestSupport.h"
#include "platform/os/Process.h"
#include "platform/print/CairoOutput.h"
#include "platform/print/Layout.h"
#include "tests/support/Scratch.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <sstream>
#include <sys/stat.h>

namespace print {
namespace {

using prueba::pdfText;

// Works in whole cents to avoid rounding. For -1234567 the whole part is 12345, a comma goes in
// where three digits remain, and the result is -12,345.67.
std::string amount(std::int64_t cents) {  // "#,##0.00", written out independently of the engine
    bool neg = cents < 0;
    std::uint64_t a = neg ? -cents : cents;
    std::string whole = std::to_string(a / 100);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    char frac[4];
    std::snprintf(frac, sizeof frac, "%02u", static_cast<unsigned>(a % 100));
    return (neg ? "-" : "") + grouped + "." + frac;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Both texts must stand on the same line, which ties an amount to its own label; finding them
// separately in the text would not show that.
bool lineWith(const std::vector<std::string>& ls, const std::string& a, const std::string& b) {
    for (const auto& l : ls)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

// The same sum(IMPORTE) appears in two places: in the group footer it covers one account, in the
// report footer all rows. The raw string needs its T delimiter because the text contains a
// parenthesis followed by a quote, after "movimientos", which would end a plain raw string.
constexpr const char* kMovements = R"T(report "Movimientos por cuenta"
paper A4
font default "Sans" 8
font negrita "Sans" 8 bold
pageheader height=10mm
  text 0 0 "Movimientos por cuenta" font=negrita
  line 0 8mm 190mm 8mm
end
group CUENTA
  header height=6mm
    text 0 1mm "Cuenta {CUENTA}" font=negrita
  end
  footer height=7mm
    text 0 1mm "Total cuenta {CUENTA}" font=negrita
    field 140mm 1mm {sum(IMPORTE)} width=50mm align=right mask="#,##0.00" font=negrita
  end
end
detail height=4.5mm
  field 0 0 FECHA mask="dd/mm/yyyy"
  field 25mm 0 DETALLE width=100mm
  field 140mm 0 IMPORTE width=50mm align=right mask="#,##0.00"
end
footer height=8mm
  text 0 2mm "Total general ({count()} movimientos)" font=negrita
  field 140mm 2mm {sum(IMPORTE)} width=50mm align=right mask="#,##0.00" font=negrita
end
pagefooter height=6mm
  text 0 0 "Página {page} de {pages}" width=190mm align=center
end
)T";

TEST(PdfExport, GroupTotalsOverTenThousandRowsReadBack) {
    const int accounts = 20, perAccount = 500;
    TableRows rows({"CUENTA", "FECHA", "DETALLE", "IMPORTE"});
    rows.reserve(accounts * perAccount);
    std::vector<std::int64_t> totals(accounts, 0);
    std::int64_t grand = 0;
    for (int a = 0; a < accounts; ++a)
        for (int i = 0; i < perAccount; ++i) {
            // The remainder lies between 0 and 200002, so amounts run from -100000 to 100002
            // cents. The totals are kept here in integers, apart from the report's own sums.
            std::int64_t cents = ((a * 7919 + i * 104729) % 200003) - 100000;  // both signs
            totals[a] += cents;
            grand += cents;
            // Rows are added account by account, so each group is one unbroken run. A cent is 100
            // currency units, hence the factor. The day is i % 28 + 1, with a zero in front up to
            // 9, so it stays between 01 and 28.
            rows.addRow(
                {Value::integer(1000 + a),
                 Value::date("2026-12-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1)),
                 Value::text("Movimiento " + std::to_string(i)), Value::currencyUnits(cents * 100)});
        }
    Template t = parseTemplate(kMovements, "Movimientos.rpt", "/r");
    CairoMeasurer m;
    ReportInput in;
    in.rows = &rows;
    Document doc = layoutReport(t, in, m);
    std::filesystem::path pdf =
        prueba::scratchFolder("group-total") / "Movimientos 21-12-2026 14hrs.pdf";  // blanks in the name
    writePdf(doc, pdf);

    std::string text = pdfText(pdf);
    std::vector<std::string> ls = lines(text);
    for (int a = 0; a < accounts; ++a)
        EXPECT_TRUE(lineWith(ls, "Total cuenta " + std::to_string(1000 + a), amount(totals[a])))
            << "account " << 1000 + a;
    EXPECT_TRUE(lineWith(ls, "Total general (10000 movimientos)", amount(grand)));
    // The last page must show its own number as the total too, which is known only once all the
    // pages are laid out.
    std::string last =
        "Página " + std::to_string(doc.pages.size()) + " de " + std::to_string(doc.pages.size());
    EXPECT_NE(text.find(last), std::string::npos);
    // The heading is in the page header, so it must appear exactly once per page.
    EXPECT_EQ(prueba::countOf(text, "Movimientos por cuenta"), static_cast<int>(doc.pages.size()));
    // The details alone need 10000 x 4.5 mm = 45000 mm, and at 297 mm for an A4 sheet that is over
    // 151 pages.
    EXPECT_GT(doc.pages.size(), 150u);
}

// A PDF is its user's only, whatever the umask: the receipts and certificates left for a mail among them.
TEST(PdfExport, TheFileIsTheUsersOnly) {
    // Under this mask an ordinarily created file would be readable by everyone (0644), so the
    // check below passes only if writePdf narrows the mode itself. The mask belongs to the whole
    // process and is put back for the tests that follow.
    const mode_t anterior = ::umask(022);
    Document doc;
    doc.pages.emplace_back();
    const std::filesystem::path pdf = prueba::scratchFolder("pdf-mode") / "Recibo.pdf";
    writePdf(doc, pdf);
    ::umask(anterior);
    EXPECT_EQ(std::filesystem::status(pdf).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(PdfExport, BadTemplateGivesAMessageAndNoFile) {
    std::filesystem::path dir = prueba::scratchFolder("bad-template");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the template is loaded.
    std::ofstream(dir / "Malo.rpt") << "report \"x\"\ndetail height=5mm\n  field 0 0 {CODIGO +}\nend\n";
    std::filesystem::path pdf = dir / "salida.pdf";
    try {
        Template t = loadTemplate(dir / "Malo.rpt");
        CairoMeasurer m;
        writePdf(layoutReport(t, ReportInput{}, m), pdf);
        FAIL() << "the template was accepted";
    } catch (const TemplateError& e) {
        // The message gives the file name without its folder, the line counted from 1, and the
        // expression as written in the template.
        EXPECT_STREQ(e.what(), "Malo.rpt, línea 3: expresión \"CODIGO +\": falta un valor al final");
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST(PdfExport, TemplateNameIgnoresCase) {
    std::filesystem::path dir = prueba::scratchFolder("template-case");
    std::ofstream(dir / "CertifB4396.rpt") << "header height=5mm\n  text 0 0 \"Certificado\"\nend\n";
    // The file on disk has a different mix of capitals, so on a case-sensitive file system the
    // name has to be found by comparing folder entries.
    Document doc = renderReport(dir / "CERTIFB4396.RPT", ReportInput{});
    ASSERT_EQ(doc.pages.size(), 1u);
    try {
        renderReport(dir / "Otro.rpt", ReportInput{});
        FAIL();
    } catch (const TemplateError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Otro.rpt: no se encuentra la plantilla \"" + (dir / "Otro.rpt").string() + "\"");
    }
}

TEST(PdfExport, SharedHeadingComesFromAnIncludedFile) {
    std::filesystem::path dir = prueba::scratchFolder("include");
    std::ofstream(dir / "Encabezado.inc") << "font titulo \"Sans\" 14 bold\n"
                                             "pageheader height=10mm\n"
                                             "  text 0 0 \"{param.1}\" font=titulo\n"
                                             "end\n";
    // The include also differs in case from the file's name. The heading prints {param.1}, the
    // first entry of the parameters.
    std::ofstream(dir / "Listado.rpt") << "include \"ENCABEZADO.INC\"\n"
                                          "detail height=5mm\n  field 0 0 N\nend\n";
    TableRows rows({"N"});
    rows.addRow({Value::integer(7)});
    ReportInput in;
    in.rows = &rows;
    in.parameters = {Value::text("Cereales del Litoral S.A.")};
    std::filesystem::path pdf = dir / "listado.pdf";
    writePdf(renderReport(dir / "Listado.rpt", in), pdf);
    EXPECT_NE(pdfText(pdf).find("Cereales del Litoral S.A."), std::string::npos);

    std::ofstream(dir / "Roto.inc") << "pageheader height=10mm\n  text 0 0 \"x\" font=nada\nend\n";
    std::ofstream(dir / "Malo.rpt") << "# heading\ninclude \"Roto.inc\"\n";
    try {
        renderReport(dir / "Malo.rpt", in);
        FAIL();
    } catch (const TemplateError& e) {
        EXPECT_STREQ(
            e.what(),
            "Roto.inc, línea 2: la fuente \"nada\" no está declarada (font NOMBRE \"familia\" tamaño)");
    }
    // A name that is no file beside the template is refused naming it, never included as nothing.
    std::filesystem::create_directories(dir / "Encabezados");
    // The last name matches the folder made above except for case, so it is found and then refused
    // for being a folder.
    for (const auto& [nombre, motivo] :
         {std::pair<std::string, std::string>{"NoEsta.inc", "no se encuentra el archivo \"NoEsta.inc\""},
          {"..", "include \"..\" no nombra un archivo"},
          {".", "include \".\" no nombra un archivo"},
          {"../Listado.rpt", "no se encuentra el archivo \"../Listado.rpt\""},
          {"encabezados", "\"encabezados\" es una carpeta, no un archivo para include"}}) {
        SCOPED_TRACE(nombre);
        // Reopening the file truncates it, so each round starts from a fresh template.
        std::ofstream(dir / "Falta.rpt")
            << "include \"" << nombre << "\"\ndetail height=5mm\n  field 0 0 N\nend\n";
        try {
            renderReport(dir / "Falta.rpt", in);
            // ADD_FAILURE lets the loop go on to the other names, where FAIL would leave the test.
            ADD_FAILURE() << "included";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find("Falta.rpt, línea 1: " + motivo), std::string::npos)
                << e.what();
        }
    }
}

TEST(PdfExport, FailedWriteLeavesNoPartialFileAndKeepsTheOldOne) {
    std::filesystem::path dir = prueba::scratchFolder("failed-write");
    std::filesystem::path pdf = dir / "comprobante.pdf";
    std::ofstream(pdf) << "previous export";
    Document doc;
    doc.fonts.push_back(Font{});
    doc.pages.emplace_back();
    doc.pages[0].addText(10, 20, "texto");
    // The image does not exist, so drawing fails after the text has already been placed on the
    // page.
    doc.pages[0].addImage(10, 30, 50, 50, (dir / "no-existe.png").string());
    try {
        writePdf(doc, pdf);
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("No se puede leer la imagen"), std::string::npos) << e.what();
    }
    std::ifstream in(pdf);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "previous export");
    int files = 0;
    // The folder may hold just the earlier export, so anything writePdf created on the way must be
    // gone.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++files;
    EXPECT_EQ(files, 1) << "a temporary file was left behind";

    EXPECT_THROW(writePdf(doc, dir / "no-such-folder" / "x.pdf"), Error);
}

// Writes a black and white checkerboard with squares of four pixels: x = 0 on row 0 gives 0, x = 4
// gives 255. The input colour space has to be set before jpeg_set_defaults, which picks its
// settings from it.
void writeJpeg(const std::filesystem::path& file, int w, int h) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(w * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < w; ++x)
            row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = ((x / 4 + c.next_scanline / 4) % 2) ? 255 : 0;
        JSAMPROW r[1] = {row.data()};
        jpeg_write_scanlines(&c, r, 1);
    }
    // Finishing writes out what the library still buffers, so it has to come before fclose. The
    // library does not close the file itself.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

TEST(PdfExport, EmbedsTheLogoAndTheQrImage) {
    std::filesystem::path dir = prueba::scratchFolder("images");
    // A new ARGB surface is fully transparent, so the PNG has an alpha channel and goes into the
    // PDF as an image plus a mask.
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
    cairo_surface_write_to_png(png, (dir / "logo.png").c_str());
    cairo_surface_destroy(png);
    writeJpeg(dir / "qr_0001.jpg", 64, 64);

    // The folder passed last is where both relative image names are looked up, the fixed logo as
    // well as the one read from the QR column.
    Template t = parseTemplate(R"T(header height=40mm
  image 0 0 40mm 20mm "logo.png"
  image 100mm 0 30mm 30mm {QR}
  field 0 32mm CAE
end
)T",
                               "Factura.rpt", dir);
    TableRows rows({"QR", "CAE"});
    rows.addRow({Value::text("qr_0001.jpg"), Value::text("CAE 71234567890123")});
    CairoMeasurer m;
    ReportInput in;
    in.rows = &rows;
    std::filesystem::path pdf = dir / "factura.pdf";
    writePdf(layoutReport(t, in, m), pdf);
    EXPECT_NE(pdfText(pdf).find("CAE 71234567890123"), std::string::npos);
    os::SalidaProceso list = os::EjecutarYCapturar({"pdfimages", "-list", pdf.string()});
    ASSERT_TRUE(list.resultado.ok());
    EXPECT_NE(list.salida.find("jpeg"), std::string::npos) << list.salida;  // the JPEG goes in as it is
    EXPECT_EQ(prueba::countOf(list.salida, "\n"), 2 + 2 + 1)
        << list.salida;  // two header lines, two images (one with its mask)
}

}  // namespace
}  // namespace print

namespace print {
namespace {

TEST(PageImage, ShowsWhatThePdfHolds) {
    Document doc;
    doc.fonts.push_back(Font{"Sans", 20});
    doc.paper = PaperSize{200, 100};
    doc.pages.emplace_back();
    doc.pages[0].items.emplace_back(BoxItem{10, 10, 30, 20, 0, Color{0, 0, 0}, {}});
    doc.pages[0].addText(100, 60, "Total");
    // A scale of 2 turns the 200 x 100 page into 400 x 200 pixels, and the box into the area from
    // (20, 20) to (80, 60).
    PageImage img = renderPageImage(doc, 0, 2.0);
    ASSERT_EQ(img.width, 400);
    ASSERT_EQ(img.height, 200);
    auto pixel = [&](int x, int y) {
        // Rows are stepped by stride, which may be larger than width * 4. A pixel is read as one
        // 32-bit number with alpha in the top byte.
        return *reinterpret_cast<const std::uint32_t*>(img.pixels.data() + y * img.stride + x * 4);
    };
    EXPECT_EQ(pixel(50, 50), 0xFF000000u);  // inside the filled box
    EXPECT_EQ(pixel(5, 5), 0xFFFFFFFFu);    // paper
    // Glyph shapes depend on the installed font, so dark pixels are counted around the text
    // instead of being compared one by one.
    int dark = 0;
    for (int y = 80; y < 125; ++y)
        for (int x = 200; x < 320; ++x) dark += (pixel(x, y) & 0xFF) < 128;
    EXPECT_GT(dark, 100);  // the text
}

}  // namespace
}  // namespace print
