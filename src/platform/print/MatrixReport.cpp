/*
 * Turns a layout and its data rows into the finished lines of one dot-matrix page, and writes such
 * a page to disk. Composer walks down the page with two cursors, the last row written and the next
 * main field, and fills gaps with empty lines, because a line's row is given only by its place in
 * the sequence. UbicarCampo builds a line strictly from left to right, so main and detail fields
 * that share a row have to reach it in column order. Problems with single fields become warnings
 * in the result, while a failed file write throws.
 */
#include "platform/print/MatrixReport.h"

#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "platform/print/Mask.h"

#include <cmath>

namespace print {

namespace {

constexpr char kEsc = 27;

std::string esc(const char* rest) {
    return std::string(1, kEsc) + rest;
}

// The top-margin command: ESC "J" advances, ESC "j" takes the paper back; one byte of size.
std::string marginLine(int m, bool before) {
    // The two calls for one page cancel out: 20 gives ESC J 20 at the top and ESC j 20 at the end,
    // while -300 gives ESC j 255 and then ESC J 255.
    bool forward = (m > 0) == before;
    int n = std::abs(m) > 255 ? 255 : std::abs(m);
    // Kept as the character whose code-page byte is n, so that it survives the file conversion.
    return std::string(1, kEsc) + (forward ? "J" : "j") +
           os::cp1252ToUtf8(std::string(1, static_cast<char>(n)));
}

// Good for one run only: run() moves the result out and leaves the cursors at the end of the page.
// The layout is held by reference and must outlive the object.
class Composer {
  public:
    explicit Composer(const ReporteMatricial& r) : r_(r) {}

    PaginaMatricial run() {
        // Pushed directly instead of through write(), so the margin commands do not count as page
        // rows.
        if (r_.margenSuperior != 0) out_.lineas.push_back(marginLine(r_.margenSuperior, true));
        const NivelReporteMatricial& b1 = r_.niveles[0];
        const NivelReporteMatricial& b2 = r_.niveles[1];
        bool block1 = !os::trimSpaces(b1.nombre).empty() && b1.filaInicio != 0;
        bool done1 = !block1, done2 = false;
        const auto& main = r_.campos;
        while (next_ < main.size() || !done1) {
            if (!done1) {
                int start1 = static_cast<int>(std::lround(b1.filaInicio));
                mainLinesBefore(start1);
                blankUpTo(start1);
                std::size_t k = 0;
                detail(b1, k, start1);
                done1 = true;
                // Block 2 is looked at only here, right after block 1, so a page without block 1
                // prints no block 2 either.
                bool block2 = !os::trimSpaces(b2.nombre).empty() && b2.datos && b2.datos->rowCount() > 0;
                if (block2 && !done2) {
                    int start2;
                    if (b2.sigueAnterior) {
                        start2 = lastRow_ + 1;
                    } else {
                        start2 = static_cast<int>(std::lround(b2.filaInicio));
                        mainLinesBefore(start2);
                        blankUpTo(start2);
                    }
                    std::size_t k2 = 0;
                    detail(b2, k2, start2);
                    done2 = true;
                }
            } else {
                int row = main[next_].fila;
                blankUpTo(row);
                mainLine(row);
            }
        }
        // With a length of 66 and 40 rows written, 26 empty lines follow; a page already longer
        // than its length is not cut.
        blankUpTo(r_.largo + 1);
        if (r_.margenSuperior != 0) out_.lineas.push_back(marginLine(r_.margenSuperior, false));
        return std::move(out_);
    }

  private:
    void write(LineaReporte& line) {
        out_.lineas.push_back(std::move(line.conCodigos));
        line = {};
        ++lastRow_;
    }

    // Empty lines for the rows after the last one written and before `row`.
    void blankUpTo(int row) {
        while (lastRow_ < row - 1) {
            LineaReporte empty;
            write(empty);
        }
    }

    void mainLinesBefore(int row) {
        while (next_ < r_.campos.size() && r_.campos[next_].fila < row) {
            int r = r_.campos[next_].fila;
            blankUpTo(r);
            mainLine(r);
        }
    }

    Value fieldValue(const CampoMatricial& f, const RowSource* rows, std::size_t row, bool& found) {
        found = true;
        if (f.tipo != "V") return Value::text(f.valor);
        // Having no data source counts as a missing column too. In a block the warning is added
        // again for each data row.
        int col = rows ? rows->findColumn(std::string(os::trimSpaces(f.nombre))) : -1;
        if (col < 0) {
            found = false;
            out_.avisos.push_back("El Campo Variable: " + f.nombre + "\rNo Se Encuentra en el Query");
            return Value();
        }
        return row < rows->rowCount() ? rows->cell(row, col) : Value();
    }

    void place(LineaReporte& line, const CampoMatricial& f, const RowSource* rows, std::size_t row) {
        bool found;
        Value v = fieldValue(f, rows, row, found);
        if (found) UbicarCampo(line, f, v, out_.avisos);
    }

    void placeMainOfRow(LineaReporte& line, int row, double beforeColumn) {
        while (next_ < r_.campos.size() && r_.campos[next_].fila == row &&
               r_.campos[next_].columna < beforeColumn) {
            place(line, r_.campos[next_], r_.datos, 0);
            // Moves on even when the field was left out with a warning; otherwise this loop would
            // never end.
            ++next_;
        }
    }

    void mainLine(int row) {
        LineaReporte line;
        placeMainOfRow(line, row, HUGE_VAL);
        write(line);
    }

    // Detail lines from `row` on, one per data row, merged with the main fields of the same row.
    // Lines keep coming while the next main field is not above them; once the main fields are
    // over, the block still prints to its end rather than lose rows.
    void detail(const NivelReporteMatricial& b, std::size_t& k, int row) {
        std::size_t count = b.datos ? b.datos->rowCount() : 0;
        // Each pass uses up the main fields of its row before the row goes up by one, so a main
        // field among the detail rows is merged instead of ending the block. From row 10 with
        // three data rows and a main field on 11, the lines are 10, 11 with both, and 12.
        while (k < count && (next_ >= r_.campos.size() || row <= r_.campos[next_].fila)) {
            LineaReporte line;
            for (const CampoMatricial& f : b.campos) {
                // Main fields to the left of this one go first; placed after it, they would be
                // dropped as overlapping.
                placeMainOfRow(line, row, f.columna);
                place(line, f, b.datos, k);
            }
            placeMainOfRow(line, row, HUGE_VAL);
            write(line);
            ++k;
            if (k < count) ++row;
        }
    }

    const ReporteMatricial& r_;
    PaginaMatricial out_;
    int lastRow_ = 0;
    std::size_t next_ = 0;  // the next main field to place
};

}  // namespace

std::string QuitarSaltosLinea(const Value& valor) {
    if (valor.isNull()) return {};
    std::string s = valor.display();
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A CR or LF on its own stays, and nothing takes the place of a removed pair, so the texts
        // around it are joined.
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

void UbicarCampo(LineaReporte& linea, const CampoMatricial& campo, const Value& valor,
                 std::vector<std::string>& avisos) {
    long c = std::lround(campo.columna);
    long used = static_cast<long>(os::utf8Length(linea.visible));
    // Column 10 accepts at most 9 characters before it. The test also turns away columns that
    // round below 1, and keeps c - 1 - used from being negative when it is cast to a size.
    if (used >= c) {
        avisos.push_back("El Campo: " + campo.nombre + "\rSe Superpone con el Campo Anterior");
        return;
    }
    bool sticky = campo.tipo == "T";
    std::string before, after;
    auto code = [&](bool on, const std::string& b, const std::string& a) {
        if (!on) return;
        before += b;
        if (!sticky) after += a;
    };
    // Type T leaves its attributes on for later fields, so a 10-pitch one has to undo the pitch or
    // condensed mode an earlier one may have left. This goes first so that the field's own
    // condensed code still takes effect.
    if (campo.tamanioLetra == 10 && sticky) before += esc("P") + "\x12";
    code(campo.tamanioLetra == 12, esc("M"), esc("P"));
    code(campo.comprimido, "\x0F", "\x12");
    code(campo.negrita, esc("E"), esc("F"));
    code(campo.expandido, "\x0E", "\x14");
    code(campo.cursiva, esc("4"), esc("5"));
    code(campo.subrayado, esc("-1"), esc("-0"));
    code(campo.doblePasada, esc("G"), esc("H"));
    code(campo.subindice, esc("S1"), esc("T"));
    code(campo.superindice, esc("S0"), esc("T"));

    Value v = valor;
    // A line break inside the text would reach the printer as a new line and shift the rows below.
    if (std::string(os::trimSpaces(os::asciiUpper(campo.nombre))) == "MEMO_OBSERVACIONES")
        v = Value::text(QuitarSaltosLinea(valor));

    const std::string& mask = campo.formato;
    long align = 0;
    if (mask.find('#') != std::string::npos) {
        std::string section = mask;
        if (auto semi = mask.rfind(';'); semi != std::string::npos) {
            std::string first = mask.substr(0, semi);
            // Formatting with the part before the last semicolon serves to find the sign: a
            // leading minus selects the part after it for measuring the width.
            section = formatMask(v, first).rfind('-', 0) == 0 ? mask.substr(semi + 1) : first;
        }
        // Mask ###,##0.00 has 10 characters and 1234.5 prints as 1,234.50, which has 8, so 2
        // spaces go in front and the decimal points line up. With ##0 and 12345 the result is -2,
        // which is reported and set to 0.
        align = static_cast<long>(os::utf8Length(section)) -
                static_cast<long>(os::utf8Length(os::trimSpaces(formatMask(v, section))));
        if (align < 0) {
            avisos.push_back("La Cantidad de Espacios de Relleno da Negativo\rPara el Campo: " +
                             campo.nombre);
            align = 0;
        }
    }
    std::string text = formatField(v, mask);
    std::string lead(static_cast<std::size_t>(c - 1 - used), ' ');
    std::string pad(static_cast<std::size_t>(align), ' ');
    // The lead spaces stay outside this field's codes, the alignment spaces inside them. The codes
    // are kept out of the visible text because the next field's column is counted from it.
    linea.conCodigos += lead + before + pad + text + after;
    linea.visible += lead + pad + text;
}

PaginaMatricial ComponerPaginaMatricial(const ReporteMatricial& reporte) {
    return Composer(reporte).run();
}

void writeMatrixFile(const PaginaMatricial& pagina, const std::filesystem::path& file) {
    std::string bytes;
    for (const std::string& line : pagina.lineas) {
        bytes += os::utf8ToCp1252(line);
        bytes += "\r\n";
    }
    try {
        os::writeFileAtomic(file, bytes);
    } catch (const std::exception& e) {
        throw Error("No se pudo escribir el archivo \"" + file.string() + "\": " + e.what());
    }
}

}  // namespace print
