/*
 * Checks the composition of text pages for a matrix printer, where fields are placed by row and
 * column on a grid of characters. A test fills a ReporteMatricial with fields, repeating blocks
 * and pointers to rows, then ComponerPaginaMatricial turns it into lines plus a list of warnings.
 * Some tests compare those lines directly; others go on through writeMatrixFile and compare the
 * bytes on disk, because printer codes and line ends count there. A field that cannot be placed or
 * resolved yields a warning, and the rest of the page is still composed.
 */
#include "RutasProyecto.h"
#include "TestSupport.h"
#include "platform/print/MatrixReport.h"
#include "tests/support/Scratch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace print {
namespace {

// Builds a field of type "C", whose text is printed as given. Rows and columns count from 1, so
// row 3 is the page's third line. The name stays unset, which is why the overlap warning further
// down shows none.
CampoMatricial constant(int row, double col, std::string text) {
    CampoMatricial f;
    f.fila = row;
    f.columna = col;
    f.tipo = "C";
    f.valor = std::move(text);
    return f;
}
// Builds a field of type "V", whose text comes from the data column called name. Inside a block
// the tests give row 0, which lands on the block's own current line.
CampoMatricial variable(int row, double col, std::string name, std::string mask = {}) {
    CampoMatricial f;
    f.fila = row;
    f.columna = col;
    f.tipo = "V";
    f.nombre = std::move(name);
    f.formato = std::move(mask);
    return f;
}

// Closes each line with a bar, so blank lines stay visible and the number of bars is the number of
// lines.
std::string joined(const PaginaMatricial& p) {
    std::string s;
    for (const auto& l : p.lineas) s += l + "|";
    return s;
}

TEST(MatrixPage, MatchesTheHandMadeInvoiceByteForByte) {
    // The report keeps pointers to these rows, so they have to stay alive until the page is
    // composed.
    TableRows head({"NUMERO", "MEMO_OBSERVACIONES", "TOTAL"});
    head.addRow({Value::text("Nº 0001-00001234"), Value::text("Obs: pago\r\n contado"),
                 Value::currencyUnits(15505000)});
    TableRows lines({"DETALLE", "IMPORTE"});
    lines.addRow({Value::text("Trigo"), Value::currencyUnits(12505000)});
    lines.addRow({Value::text("Maíz"), Value::currencyUnits(3000000)});

    ReporteMatricial r;
    CampoMatricial title = constant(2, 3, "FACTURA");
    title.tamanioLetra = 12;
    title.negrita = true;
    // The column is asked for in lower case with a trailing blank, yet must match
    // MEMO_OBSERVACIONES: an unmatched name would add a warning, and the test expects none.
    r.campos = {title, variable(2, 12, "NUMERO"), variable(5, 26, "memo_observaciones "),
                constant(7, 1, "Total"), variable(7, 11, "TOTAL", "#,###,##0.00")};
    r.datos = &head;
    r.niveles[0].nombre = "RENGLONES";
    r.niveles[0].filaInicio = 4;
    r.niveles[0].columnaInicio = 1;
    r.niveles[0].campos = {variable(0, 1, "DETALLE", "!@@@@@@@@@"),
                           variable(0, 11, "IMPORTE", "#,###,##0.00")};
    r.niveles[0].datos = &lines;
    r.largo = 8;
    r.margenSuperior = 20;
    PaginaMatricial page = ComponerPaginaMatricial(r);
    EXPECT_TRUE(page.avisos.empty());

    std::filesystem::path out = prueba::scratchFolder("matrix") / "CAJA1FACTURA.TXT";
    writeMatrixFile(page, out);
    // Reads in binary so that carriage returns and bytes of the printer's code page reach the
    // comparison unchanged.
    auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    EXPECT_EQ(bytes(out), bytes(std::filesystem::path(ORV_SOURCE_DIR) /
                                "tests/platform/print/fixtures/matrix_invoice.txt"));
}

TEST(MatrixPage, BlankLinesUpToEachRowAndToThePageLength) {
    TableRows none({"X"});
    none.addRow({Value()});
    ReporteMatricial r;
    r.campos = {constant(3, 1, "tres"), constant(5, 1, "cinco")};
    r.datos = &none;
    r.largo = 10;
    PaginaMatricial p = ComponerPaginaMatricial(r);
    // Ten bars for ten lines: two blanks, "tres" on row 3, a blank, "cinco" on row 5, then five
    // blanks up to the page length.
    EXPECT_EQ(joined(p), "||tres||cinco||||||");
    EXPECT_EQ(p.lineas.size(), 10u);  // no margin lines with a margin of 0
}

struct FieldCase {
    const char* what;
    std::vector<CampoMatricial> fields;
    Value value;
    const char* line;
    const char* warning;  // empty: none
};

class FieldCases : public ::testing::TestWithParam<FieldCase> {};

// Composes a page of a single line over one row with the single column V. The size checks are
// ASSERTs because the lines after them index the vectors.
TEST_P(FieldCases, PlaceOnTheLine) {
    const FieldCase& c = GetParam();
    TableRows data({"V"});
    data.addRow({c.value});
    ReporteMatricial r;
    r.campos = c.fields;
    r.datos = &data;
    r.largo = 1;
    PaginaMatricial p = ComponerPaginaMatricial(r);
    ASSERT_EQ(p.lineas.size(), 1u) << c.what;
    EXPECT_EQ(p.lineas[0], c.line) << c.what;
    if (*c.warning) {
        ASSERT_EQ(p.avisos.size(), 1u) << c.what;
        EXPECT_EQ(p.avisos[0], c.warning) << c.what;
    } else {
        EXPECT_TRUE(p.avisos.empty()) << c.what;
    }
}

// With bold set, kind "C" switches it off again after the value, while kind "T" leaves it on for
// whatever prints next.
CampoMatricial bold(CampoMatricial f, const char* kind) {
    f.negrita = true;
    f.tipo = kind;
    return f;
}

// With the mask #,##0.00, eight characters wide, the value 5 gives 5.00 and gets four blanks in
// front. Under #0 the value 12345 would need 2 - 5 = -3 blanks, so it is printed unpadded with a
// warning. In the overlap case "abc" fills columns 1 to 3 and the constant at column 3 is dropped.
// The escape strings are split because a hex escape takes every hex digit that follows: E, B and F
// would otherwise be swallowed by \x1b.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldCases,
    ::testing::Values(FieldCase{"mask right-aligns a number",
                                {variable(1, 1, "V", "#,##0.00")},
                                Value::integer(5),
                                "    5.00",
                                ""},
                      FieldCase{"negative section",
                                {variable(1, 1, "V", "#,##0.00;(#,##0.00)")},
                                Value::integer(-5),
                                "   (5.00)",
                                ""},
                      FieldCase{"text cut to five places keeps the next column",
                                {variable(1, 1, "V", "@@@@@"), constant(1, 7, "x")},
                                Value::text("abcdefgh"),
                                "abcde x",
                                ""},
                      FieldCase{"overlap leaves the field out",
                                {variable(1, 1, "V"), constant(1, 3, "x")},
                                Value::text("abc"),
                                "abc",
                                "El Campo: \rSe Superpone con el Campo Anterior"},
                      FieldCase{"bold closes after the value",
                                {bold(constant(1, 1, "B"), "C")},
                                Value(),
                                "\x1b"
                                "EB\x1b"
                                "F",
                                ""},
                      FieldCase{"a sticky constant keeps its attributes",
                                {bold(constant(1, 1, "B"), "T")},
                                Value(),
                                "\x1b"
                                "P\x12\x1b"
                                "EB",
                                ""},
                      FieldCase{"unknown column",
                                {variable(1, 1, "NADA"), constant(1, 3, "x")},
                                Value(),
                                "  x",
                                "El Campo Variable: NADA\rNo Se Encuentra en el Query"},
                      FieldCase{"negative alignment still prints",
                                {variable(1, 1, "V", "#0")},
                                Value::integer(12345),
                                "12345",
                                "La Cantidad de Espacios de Relleno da Negativo\rPara el Campo: V"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(MatrixPage, SecondBlockFollowsTheFirstAndAnEmptyOnePrintsNothing) {
    TableRows head({"X"});
    head.addRow({Value()});
    TableRows one({"A"}), two({"B"}), empty({"B"});
    for (const char* s : {"a1", "a2", "a3"}) one.addRow({Value::text(s)});
    for (const char* s : {"b1", "b2"}) two.addRow({Value::text(s)});
    ReporteMatricial r;
    r.campos = {constant(1, 1, "cabeza"), constant(9, 1, "pie")};
    r.datos = &head;
    // The first block starts on row 3 and uses one line per data row, 3 to 5. The second is
    // flagged to follow on, so its start row of 0 is not used and it takes rows 6 and 7. Row 8 is
    // left blank and "pie" keeps its own row 9.
    r.niveles[0] = {"UNO", false, 3, 1, {variable(0, 1, "A")}, &one};
    r.niveles[1] = {"DOS", true, 0, 1, {variable(0, 3, "B")}, &two};
    r.largo = 10;
    EXPECT_EQ(joined(ComponerPaginaMatricial(r)), "cabeza||a1|a2|a3|  b1|  b2||pie||");

    // With no rows the second block takes no lines, and rows 6 to 8 come out blank. The first
    // block's rows are composed again on each call, so composing must start from the first row
    // every time.
    r.niveles[1].datos = &empty;
    EXPECT_EQ(joined(ComponerPaginaMatricial(r)), "cabeza||a1|a2|a3||||pie||");

    // Without the flag the block goes to its own row 7, which leaves row 6 blank after "a3".
    r.niveles[1] = {"DOS", false, 7, 1, {variable(0, 3, "B")}, &two};  // at its own start row
    EXPECT_EQ(joined(ComponerPaginaMatricial(r)), "cabeza||a1|a2|a3||  b1|  b2|pie||");
}

TEST(MatrixPage, TopMarginLinesFrameThePage) {
    TableRows head({"X"});
    head.addRow({Value()});
    ReporteMatricial r;
    r.campos = {constant(1, 1, "x")};
    r.datos = &head;
    r.largo = 1;
    r.margenSuperior = -200;  // taken back before, forward after; the byte survives the code page
    std::filesystem::path out = prueba::scratchFolder("matrix-margin") / "M.TXT";
    writeMatrixFile(ComponerPaginaMatricial(r), out);
    std::ifstream in(out, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The margin of 200 is the byte 0xC8 in both codes. It lies above the ASCII range, where a
    // conversion of the text to the code page could alter it. Each code takes a line of its own,
    // so a page of one line is written as three.
    EXPECT_EQ(bytes, std::string("\x1bj\xc8\r\nx\r\n\x1bJ\xc8\r\n"));
}

}  // namespace
}  // namespace print
