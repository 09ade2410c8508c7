#pragma once
// A report template: our own line-based text format, readable in a diff.
//
//   # a comment
//   report "Listado de cuentas"                 title of the document
//   paper A4 [landscape] | paper 148.5mm 210mm  A4 A5 A3 Letter Legal Oficio, or width and height
//   margins top=10mm bottom=10mm left=15mm right=10mm
//   font default "Sans" 9                       name, family, size in points, [bold] [italic]
//   param 1 Titulo text [default="..."]         position, name, text|integer|currency|double|bool|date
//   pageheader height=20mm ... end              also pagefooter; header / footer of the report
//   group CUENTA [newpage[={expr}]] [repeat]    groups nest in the order written; rows arrive sorted
//     header height=6mm ... end
//     footer height=6mm ... end
//   end
//   detail height=5mm [visible={expr}] ... end    every band takes visible={expr}
//   detail height=38mm columns=3 gap=4mm ... end  rows across the page, N to a row (labels)
//   subreport NAME source=NAME [link=MAIN:SUB] ... end   header, detail, footer and groups of a block
//   include "Encabezado.inc"                    the lines of a shared file of the folder, in place
//
// Inside a band (lengths take mm, cm, in or pt; a bare number is mm):
//   text X Y "Página {page} de {pages}" [width=W] [align=left|right|center] [font=NAME] [color=#RRGGBB]
//   field X Y COLUMN|{expr} [width=W] [align=...] [font=NAME] [mask="#,##0.00"] [color=...]
//   (text and field also take `wrap`: lines broken within the width, the band growing to hold
//   them; any element takes visible={expr})
//   line X1 Y1 X2 Y2 [width=0.5pt] [color=...]
//   box X Y W H [width=0.5pt] [fill=#EEEEEE] [color=...]
//   image X Y W H "logo.png"|{expr}             PNG or JPEG; a relative path is beside the template
//   subreport NAME [x=X]                        the block's rows flow below this band
//
// In quoted texts "" is a quote and {{ }} are braces; {expr} inserts a value (see Expression.h).
//
// Numbers print as the screen shows them (platform/ui/AmountText.h), by the field's mask or, joined into
// a text, by format(value, mask): money "#,##0.00", a rate or a price "#,##0.00##" (the decimals past
// the second that are not zero), kilos "#,##0"; codes and document numbers as they are. A value
// without a mask prints raw ("1250000.0000"), which no shipped template does for money.
//
// Lengths are finite and at most 10000mm either way; sizes (paper, margins, widths, heights,
// gaps, line widths) are not negative, paper sides and images more than zero; paper sides are up
// to 1000mm, fonts up to 1000pt, parameter positions from 1 to 999.
//
// Totals (sum, count, avg, min, max) count the rows of the band they are in: the group's rows in
// a group header or footer, every row in the report header or footer, the rows of the page in the
// page header or footer, and the rows so far of the innermost group in the detail (a running total).

#include "platform/print/Expression.h"
#include "platform/print/PageModel.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace print {

class TemplateError : public Error {
  public:
    TemplateError(const std::string& source, int line, const std::string& message);
    int line() const { return line_; }

  private:
    int line_;
};

enum class Align { Left, Right, Center };

struct TextPiece {
    std::string literal;
    ExprPtr expr;  // null for a literal piece
};

struct Element {
    enum class Kind { Text, Field, Line, Box, Image, Subreport };
    Kind kind = Kind::Text;
    int line = 0;
    double x = 0, y = 0, w = 0, h = 0;  // for a line: x1 y1 x2 y2 in x y w h
    std::vector<TextPiece> pieces;      // text
    ExprPtr expr;                       // field, image
    std::string mask;
    std::string path;  // fixed image file, resolved
    int font = 0;      // index into Template::fonts
    Align align = Align::Left;
    Color color;
    double lineWidth = 0.5;
    std::optional<Color> fill;
    int subreport = -1;
    bool usesPages = false;
    bool wrap = false;  // text broken into lines within its width; the band grows to hold them
    ExprPtr visible;    // printed only when true
};

struct Band {
    bool present = false;
    int line = 0;
    double height = 0;
    ExprPtr visible;
    std::vector<Element> elements;
    bool grows = false;  // holds a wrapped text
    int columns = 1;     // a detail printed across: labels, N to a row
    double gap = 0;      // between those columns
};

struct Group {
    int line = 0;
    ExprPtr key;
    bool newPage = false;
    ExprPtr newPageWhen;  // with newPage: break only when true
    bool repeatHeader = false;
    Band header, footer;
};

enum class AggScope { Body, BodyRange, Group, GroupRange, Running, Page };

struct AggregateDef {
    AggFunc func = AggFunc::Sum;
    const Expr* arg = nullptr;  // null for count()
    AggScope scope = AggScope::Body;
    int group = -1;
    int line = 0;  // of the template, for messages
};

// The rows a report or sub-report block walks through, and the bands it prints.
struct Body {
    std::vector<std::string> columns;  // column slots used by its expressions
    std::vector<AggregateDef> aggregates;
    Band header, footer, detail;
    std::vector<Group> groups;
};

struct Subreport {
    int line = 0;
    std::string name;
    std::string source;  // name of the row source handed in by the caller
    std::string linkMain, linkSub;
    int linkMainSlot = -1, linkSubSlot = -1;
    Body body;
};

struct ParamDecl {
    int position = 0;  // from 1
    std::string name;
    ValueType type = ValueType::Text;
    Value defaultValue;
};

struct Margins {
    double top = mm(10), bottom = mm(10), left = mm(10), right = mm(10);
};

struct Template {
    std::string name;  // file name, for messages
    std::filesystem::path folder;
    std::string title;
    PaperSize paper;
    Margins margins;
    std::vector<Font> fonts{Font{}};
    std::vector<std::string> fontNames{"default"};
    std::vector<ParamDecl> params;
    Band pageHeader, pageFooter;
    Body body;
    std::vector<Subreport> subreports;

    const Subreport* findSubreport(std::string_view name) const;
};

// Throws TemplateError ("<name>, línea N: ...") on the first fault.
Template parseTemplate(std::string_view text, const std::string& name, const std::filesystem::path& folder);
Template loadTemplate(const std::filesystem::path& file);

// Converts a report parameter to the declared type ("5" for an integer parameter becomes 5).
Value convertParameter(const Value& v, ValueType type);

}  // namespace print
