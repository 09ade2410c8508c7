/*
 * Lays out a parsed report template over its row sources and returns a document of positioned
 * texts, lines, boxes and images. Each body, main or sub-report, becomes a Run that walk goes
 * through row by row, opening and closing groups, feeding the aggregates and printing bands. emit
 * finds room for a band and draw turns its elements into page items; both work on the shared
 * cursor y_, and a page break draws the page bands from the main run wherever it happens. Texts
 * that need the total number of pages are noted as patches and rewritten once the last page is
 * finished.
 */
#include "platform/print/Layout.h"

#include "platform/os/Text.h"
#include "platform/print/CairoOutput.h"
#include "platform/print/Mask.h"
#include "platform/print/TemplateNames.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace print {

namespace {

// The lines one wrapped field may take (some thirteen A4 pages of 9-point text).
constexpr std::size_t kMaxWrappedLines = 1000;

// One walk of a body over its rows: the main report, or one block of a sub-report.
struct Run {
    const Body* body = nullptr;
    const RowSource* rows = nullptr;
    // Column slot of the body to column index in rows; -1 for each slot when there are no rows.
    std::vector<int> columns;
    std::vector<std::size_t> subset;  // rows of a linked block; empty with `all`
    bool all = true;
    std::size_t count = 0;
    std::vector<Accumulator> accs;
    std::vector<std::vector<int>> resetOnGroup;  // group level -> aggregates to reset when it opens
    std::vector<std::vector<int>> rangeOfGroup;  // group level -> header aggregates over its rows
    std::vector<int> bodyRange;                  // report-header aggregates over all rows
    std::vector<int> incremental;                // aggregates fed row by row
    std::vector<int> pageScoped;

    std::size_t rowAt(std::size_t i) const { return all ? i : subset[i]; }
};

// What a text that shows the total of pages needs to be evaluated again after the layout. The
// columns and accumulators are copies, because a sub-report's Run is gone by then and the main
// one's totals have moved on. The item is kept by index, as the page's list can still grow.
struct Patch {
    std::size_t page, item;
    const Element* element;
    const RowSource* rows;
    std::vector<int> columns;
    std::size_t row;
    bool hasRow;
    int pageNumber;
    std::vector<Accumulator> accs;
    double x0;
};

class Layouter {
  public:
    Layouter(const Template& t, const ReportInput& in, TextMeasurer& m) : t_(t), in_(in), m_(m) {}

    // main_ and params_ must be ready before newPage, whose header already evaluates expressions
    // against them. The patches come last, when the number of pages is final.
    Document run() {
        doc_.title = t_.title;
        doc_.paper = in_.paper.value_or(t_.paper);
        margins_ = t_.margins;
        if (in_.marginTop) margins_.top = *in_.marginTop;
        if (in_.marginLeft) margins_.left = *in_.marginLeft;
        for (const Font& f : t_.fonts) fontMap_.push_back(doc_.addFont(f));
        for (const Font& f : t_.fonts) metrics_.push_back(m_.metrics(f));
        params_ = parameters();

        main_ = makeRun(t_.body, in_.rows, nullptr, 0, 0);
        bottom_ = doc_.paper.height - margins_.bottom - (t_.pageFooter.present ? t_.pageFooter.height : 0);
        // The first page header already sees the first row (a statement's account, say).
        mainHasRow_ = main_.count > 0;
        currentRow_ = mainHasRow_ ? main_.rowAt(0) : 0;
        newPage();
        walk(main_, margins_.left, true);
        finishPage();
        applyPatches();
        return std::move(doc_);
    }

  private:
    [[noreturn]] void fail(int line, const std::string& msg) { throw TemplateError(t_.name, line, msg); }

    // An overflowing calculation names the template line of its expression.
    Value eval(const Expr& x, const EvalContext& c, int line) const {
        try {
            return evaluate(x, c);
        } catch (const OverflowError& e) {
            throw TemplateError(t_.name, line, e.what());
        }
    }

    // Positions in the template count from 1. With two values given and positions 1 and 3
    // declared, the result has three entries: the first converted to its declared type, the second
    // as given, the third the declared default.
    std::vector<Value> parameters() {
        std::size_t n = in_.parameters.size();
        for (const auto& d : t_.params) n = std::max<std::size_t>(n, d.position);
        std::vector<Value> out(n);
        for (std::size_t i = 0; i < in_.parameters.size(); ++i) out[i] = in_.parameters[i];
        for (const auto& d : t_.params) {
            Value& v = out[d.position - 1];
            v = d.position <= static_cast<int>(in_.parameters.size()) ? convertParameter(v, d.type)
                                                                      : d.defaultValue;
        }
        return out;
    }

    // Binds a body to its rows and sorts its aggregates by when they are computed and reset. A
    // column missing from the data stops the report here, before a band of the body prints. For a
    // sub-report main_ has to be built already, as the link key is read through its columns.
    Run makeRun(const Body& body, const RowSource* rows, const Subreport* sub, std::size_t mainRow,
                int line) {
        Run r;
        r.body = &body;
        r.rows = rows;
        for (const std::string& c : body.columns) {
            int idx = rows ? rows->findColumn(c) : -1;
            if (rows && idx < 0)
                fail(sub ? sub->line : line,
                     "la columna \"" + c + "\" no está en los datos" +
                         (sub ? " del subreporte \"" + sub->name + "\"" : std::string(" del reporte")));
            r.columns.push_back(idx);
        }
        r.count = rows ? rows->rowCount() : 0;
        if (sub && !sub->linkMain.empty() && rows) {
            int mainCol = main_.columns[sub->linkMainSlot];
            Value key = main_.rows && mainCol >= 0 ? main_.rows->cell(mainRow, mainCol) : Value();
            int subCol = r.columns[sub->linkSubSlot];
            // Keeps the matching rows in source order: with key 7 and link values 7, 8, 7 the
            // subset is 0 and 2, and count drops from 3 to 2.
            r.all = false;
            for (std::size_t i = 0; i < r.count; ++i)
                if (compareValues(rows->cell(i, subCol), key) == 0) r.subset.push_back(i);
            r.count = r.subset.size();
        }
        r.accs.resize(body.aggregates.size());
        r.resetOnGroup.resize(body.groups.size());
        r.rangeOfGroup.resize(body.groups.size());
        int innermost = static_cast<int>(body.groups.size()) - 1;
        for (int i = 0; i < static_cast<int>(body.aggregates.size()); ++i) {
            const AggregateDef& a = body.aggregates[i];
            switch (a.scope) {
                // Range totals are printed in headers, so computeRange fills them ahead; they stay
                // out of incremental, or their rows would be added twice.
                case AggScope::BodyRange:
                    r.bodyRange.push_back(i);
                    break;
                case AggScope::GroupRange:
                    r.rangeOfGroup[a.group].push_back(i);
                    break;
                case AggScope::Body:
                    r.incremental.push_back(i);
                    break;
                case AggScope::Group:
                    r.incremental.push_back(i);
                    r.resetOnGroup[a.group].push_back(i);
                    break;
                case AggScope::Running:
                    r.incremental.push_back(i);
                    if (innermost >= 0) r.resetOnGroup[innermost].push_back(i);
                    break;
                case AggScope::Page:
                    r.incremental.push_back(i);
                    r.pageScoped.push_back(i);
                    break;
            }
        }
        return r;
    }

    // The context only points into the Run and params_, so it must not outlive them. pages is left
    // at 0, unknown, until applyPatches sets it.
    EvalContext context(const Run& r, std::size_t row, bool hasRow) const {
        EvalContext c;
        c.rows = r.rows;
        c.row = row;
        c.hasRow = hasRow;
        c.columns = &r.columns;
        c.params = &params_;
        c.aggregates = &r.accs;
        c.page = static_cast<int>(doc_.pages.size());
        return c;
    }

    void feed(Run& r, const std::vector<int>& which, std::size_t row) {
        EvalContext c = context(r, row, true);
        for (int i : which) {
            const AggregateDef& a = r.body->aggregates[i];
            Value v = a.arg ? eval(*a.arg, c, a.line) : Value::integer(1);
            try {
                r.accs[i].add(v);
            } catch (const OverflowError& e) {
                fail(a.line, e.what());
            }
        }
    }

    // Header totals see the rows ahead: computed over [from, to) before the header prints.
    void computeRange(Run& r, const std::vector<int>& which, std::size_t from, std::size_t to) {
        if (which.empty()) return;
        for (int i : which) r.accs[i].reset();
        for (std::size_t k = from; k < to; ++k) feed(r, which, r.rowAt(k));
    }

    // ---- pages ----

    void newPage() {
        doc_.pages.emplace_back();
        // Reset after finishPage has printed the old page's totals and before the new header reads
        // them.
        for (int i : main_.pageScoped) main_.accs[i].reset();
        y_ = margins_.top;
        if (t_.pageHeader.present && visible(t_.pageHeader, main_, currentRow_, mainHasRow_))
            draw(t_.pageHeader, main_, currentRow_, mainHasRow_, margins_.left,
                 bandHeight(t_.pageHeader, main_, currentRow_, mainHasRow_));
        bodyTop_ = y_;
        // Draws directly instead of through emit, whose ensureSpace could start another page from
        // in here. The group totals computed ahead are still in the accumulators, so a repeated
        // header shows the same ones.
        for (int g = 0; g < openDepth_; ++g) {
            const Group& grp = t_.body.groups[g];
            if (grp.repeatHeader && grp.header.present &&
                visible(grp.header, main_, currentRow_, mainHasRow_))
                draw(grp.header, main_, currentRow_, mainHasRow_, margins_.left,
                     bandHeight(grp.header, main_, currentRow_, mainHasRow_));
        }
    }

    // The footer goes to its fixed place whatever y_ was, and reads the last row fed to the
    // totals, not the row that caused the break. Before any row has been fed it prints without
    // one.
    void finishPage() {
        if (!t_.pageFooter.present) return;
        y_ = doc_.paper.height - margins_.bottom - t_.pageFooter.height;
        std::size_t row = lastRow_ == kNoRow ? 0 : lastRow_;
        if (visible(t_.pageFooter, main_, row, lastRow_ != kNoRow))
            draw(t_.pageFooter, main_, row, lastRow_ != kNoRow, margins_.left, t_.pageFooter.height);
    }

    void breakPage() {
        finishPage();
        newPage();
    }

    // Starts a new page when `height` does not fit below the cursor, unless the page holds nothing
    // yet (a band taller than the page prints over the margin rather than looping).
    void ensureSpace(double height) {
        // The small tolerance keeps rounding in the summed heights from pushing a band that
        // exactly fits to the next page.
        if (y_ + height > bottom_ + 1e-6 && y_ > bodyTop_ + 1e-6) breakPage();
    }

    bool visible(const Band& b, const Run& r, std::size_t row, bool hasRow) const {
        return !b.visible || eval(*b.visible, context(r, row, hasRow), b.line).truthy();
    }

    // ---- bands ----

    void emit(const Band& b, Run& r, std::size_t row, bool hasRow, double x0, double keepWith = 0) {
        if (!b.present || !visible(b, r, row, hasRow)) return;
        double h = bandHeight(b, r, row, hasRow);
        // keepWith is only asked for, not used up: it moves the band to the next page together
        // with what has to follow it.
        ensureSpace(h + keepWith);
        draw(b, r, row, hasRow, x0, h);
        // Sub-reports start where the band ended and may run over pages, so they print only after
        // it is drawn; each one moves y_ down for the next.
        for (const Element& e : b.elements)
            if (e.kind == Element::Kind::Subreport) subreport(e, row, hasRow, x0);
    }

    // The band's height, grown to hold its wrapped texts.
    double bandHeight(const Band& b, const Run& r, std::size_t row, bool hasRow) {
        // Only visible wrapped texts make a band grow. Three lines from y 2 with line height 11,
        // ascent 8 and descent 3 need 2 + 22 + 11 = 35, so a band of 12 becomes 35 high.
        if (!b.grows) return b.height;
        double h = b.height;
        EvalContext c = context(r, row, hasRow);
        for (const Element& e : b.elements) {
            if (!e.wrap || (e.visible && !eval(*e.visible, c, e.line).truthy())) continue;
            std::size_t n = wrapLines(e, elementText(e, c)).size();
            const FontMetrics& fm = metrics_[e.font];
            if (n > 0) h = std::max(h, e.y + (n - 1) * fm.lineHeight + fm.ascent + fm.descent);
        }
        return h;
    }

    void subreport(const Element& e, std::size_t mainRow, bool hasRow, double x0) {
        const Subreport& s = t_.subreports[e.subreport];
        const RowSource* rows = nullptr;
        for (const auto& [name, src] : in_.sources)
            if (equalsIgnoreCase(name, s.source)) rows = src;
        if (!rows) fail(e.line, "faltan los datos \"" + s.source + "\" del subreporte \"" + s.name + "\"");
        if (!s.linkMain.empty() && !hasRow) return;
        Run r = makeRun(s.body, rows, &s, mainRow, e.line);
        walk(r, x0 + e.x, false);
    }

    // Prints one run: header, rows with their groups, footer. Only the main run sets currentRow_,
    // lastRow_ and openDepth_, so that page headers and footers drawn in the middle of a
    // sub-report still show main rows.
    void walk(Run& r, double x0, bool isMain) {
        const Body& body = *r.body;
        const int groups = static_cast<int>(body.groups.size());
        const std::size_t n = r.count;
        double detailHeight = body.detail.present ? body.detail.height : 0;

        computeRange(r, r.bodyRange, 0, n);
        emit(body.header, r, n ? r.rowAt(0) : 0, n > 0, x0);

        std::vector<Value> keys(groups), prevKeys(groups);
        std::vector<int> instances(groups, 0);
        std::size_t prevRow = 0;
        // A detail across the page fills a row of cells before it moves down.
        const int across = body.detail.columns;
        // Three columns with a gap of 9 on a usable width of 555 are (555 - 18) / 3 = 179 wide and
        // start at 0, 188 and 376.
        const double cellWidth =
            (doc_.paper.width - margins_.left - margins_.right - (across - 1) * body.detail.gap) / across;
        int cell = 0;
        double rowTop = 0, rowBottom = 0;
        // While a row of cells is being filled y_ sits at its top, so this must run before
        // anything else prints, or that would land on the cells.
        auto endRow = [&] {
            if (cell > 0) y_ = rowBottom;
            cell = 0;
        };
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t row = r.rowAt(i);
            if (isMain) currentRow_ = row;
            EvalContext c = context(r, row, true);
            // level becomes the outermost group whose key changed; groups means none did. That
            // group and all inside it close and open again, even those with an equal key: from (A,
            // 1) to (B, 1) both do. The loop goes on after a change because the next row compares
            // against every key.
            int level = groups;
            for (int g = 0; g < groups; ++g) {
                keys[g] = eval(*body.groups[g].key, c, body.groups[g].line);
                if (level == groups && (i == 0 || compareValues(keys[g], prevKeys[g]) != 0)) level = g;
            }
            if (level < groups) {
                endRow();
                if (i > 0)
                    for (int g = groups - 1; g >= level; --g) closeGroup(r, g, prevRow, x0, isMain);
                for (int g = level; g < groups; ++g) {
                    // Headers opening together stay together, with the first detail below them.
                    double keep = detailHeight;
                    // With headers of 14 and 12 and a detail of 10, the outer header asks for 22
                    // below itself and the inner one for 10.
                    for (int k = g + 1; k < groups; ++k)
                        if (body.groups[k].header.present) keep += body.groups[k].header.height;
                    openGroup(r, g, i, keys, instances[g]++, x0, isMain, keep);
                }
            }
            bool detail = body.detail.present && visible(body.detail, r, row, true);
            double h = detail ? bandHeight(body.detail, r, row, true) : 0;
            if (detail && cell == 0) {
                ensureSpace(h);
                rowTop = y_;
                rowBottom = y_;
            }
            // Fed after ensureSpace and before draw: a page footer printed by the break leaves
            // this row out, while a running total in the detail includes it. A row whose detail is
            // hidden is counted too.
            feed(r, r.incremental, row);
            if (isMain) lastRow_ = row;
            if (detail) {
                // Three cells of heights 10, 14 and 10 all start at a top of 100; y_ goes back
                // there after the first two and stays at 114, the lowest end, after the third.
                y_ = rowTop;
                draw(body.detail, r, row, true, x0 + cell * (cellWidth + body.detail.gap), h);
                rowBottom = std::max(rowBottom, y_);
                y_ = rowBottom;
                if (across > 1) {
                    cell = (cell + 1) % across;
                    if (cell != 0) y_ = rowTop;
                }
                bool sub = false;
                for (const Element& e : body.detail.elements)
                    if (e.kind == Element::Kind::Subreport) {
                        // A sub-report takes the space below the cells, so the next detail starts
                        // a new row of cells.
                        if (!sub) endRow();
                        sub = true;
                        subreport(e, row, true, x0);
                    }
            }
            prevKeys.swap(keys);
            prevRow = row;
        }
        endRow();
        if (n > 0)
            for (int g = groups - 1; g >= 0; --g) closeGroup(r, g, prevRow, x0, isMain);
        // No group is open any more, so a report footer that goes to a new page does not bring
        // back group headers.
        if (isMain) openDepth_ = 0;
        emit(body.footer, r, n ? prevRow : 0, n > 0, x0);
    }

    // Totals restart first, then comes a page break the group asks for, then the totals ahead,
    // then the header. openDepth_ holds g until the header has been printed, or a break on the way
    // would print it twice: once repeated and once by emit.
    void openGroup(Run& r, int g, std::size_t i, const std::vector<Value>& keys, int instance, double x0,
                   bool isMain, double keepWith) {
        const Group& grp = r.body->groups[g];
        for (int a : r.resetOnGroup[g]) r.accs[a].reset();
        std::size_t row = r.rowAt(i);
        if (isMain) openDepth_ = g;
        // instance is 0 for the first group, which stays where the body began; a page that is
        // still empty is not left behind blank.
        if (grp.newPage && instance > 0 && y_ > bodyTop_ + 1e-6) {
            bool when = !grp.newPageWhen || eval(*grp.newPageWhen, context(r, row, true), grp.line).truthy();
            if (when) breakPage();
        }
        if (!r.rangeOfGroup[g].empty()) {
            // end stops at the first row where a key of this or an outer group differs: for A, A,
            // B from row 0 it is 2, and the range is rows 0 and 1.
            std::size_t end = i + 1;
            for (; end < r.count; ++end) {
                EvalContext c = context(r, r.rowAt(end), true);
                bool same = true;
                for (int k = 0; k <= g && same; ++k)
                    same =
                        compareValues(eval(*r.body->groups[k].key, c, r.body->groups[k].line), keys[k]) == 0;
                if (!same) break;
            }
            computeRange(r, r.rangeOfGroup[g], i, end);
        }
        // A group header never stays alone at the foot of a page.
        emit(grp.header, r, row, true, x0, keepWith);
        if (isMain) openDepth_ = g + 1;
    }

    void closeGroup(Run& r, int g, std::size_t lastRow, double x0, bool isMain) {
        // Counted as closed before its footer prints: a footer moved to a new page has the outer
        // headers repeated above it, but not its own.
        if (isMain) openDepth_ = g;
        emit(r.body->groups[g].footer, r, lastRow, true, x0);
    }

    // ---- elements ----

    void draw(const Band& b, const Run& r, std::size_t row, bool hasRow, double x0, double height) {
        Page& page = doc_.pages.back();
        const double y0 = y_;
        EvalContext c = context(r, row, hasRow);
        for (const Element& e : b.elements) {
            if (e.visible && !eval(*e.visible, c, e.line).truthy()) continue;
            switch (e.kind) {
                case Element::Kind::Text:
                case Element::Kind::Field: {
                    // Noted before the item is added, so that items.size() is its index. The same
                    // flag makes placeText keep an empty text: without an item at that index the
                    // patch would overwrite a neighbour or fail in std::get.
                    if (e.usesPages)
                        patches_.push_back({doc_.pages.size() - 1, page.items.size(), &e, r.rows, r.columns,
                                            row, hasRow, c.page, r.accs, x0});
                    std::string s = elementText(e, c);
                    if (e.wrap) {
                        double lineY = y0;
                        for (std::string& line : wrapLines(e, s)) {
                            placeText(page, e, std::move(line), x0, lineY, false);
                            lineY += metrics_[e.font].lineHeight;
                        }
                    } else {
                        placeText(page, e, std::move(s), x0, y0, e.usesPages);
                    }
                    break;
                }
                // For a line, w and h are its end point within the band, not a size: x 10 and w
                // 200 run from 10 to 200.
                case Element::Kind::Line:
                    page.items.push_back(
                        LineItem{x0 + e.x, y0 + e.y, x0 + e.w, y0 + e.h, e.lineWidth, e.color});
                    break;
                case Element::Kind::Box:
                    page.items.push_back(BoxItem{x0 + e.x, y0 + e.y, e.w, e.h, e.lineWidth, e.fill, e.color});
                    break;
                case Element::Kind::Image: {
                    // A path that comes from an expression is taken relative to the template's
                    // folder, a fixed one is used as it stands. An empty path prints no image.
                    std::string path = e.path;
                    if (e.expr) {
                        path = eval(*e.expr, c, e.line).display();
                        if (!path.empty() && std::filesystem::path(path).is_relative())
                            path = (t_.folder / path).string();
                    }
                    if (!path.empty())
                        page.items.push_back(ImageItem{x0 + e.x, y0 + e.y, e.w, e.h, std::move(path)});
                    break;
                }
                case Element::Kind::Subreport:
                    break;
            }
        }
        y_ = y0 + height;
    }

    // Texts are measured the way the measurer adds them up: character by character, each width
    // added to the one before (advances are never negative). Extending a width by the next
    // character, rather than measuring the whole start of the text again, keeps wrapping and
    // cutting a long value linear and gives the very same widths.

    // The end of the character at s[i], stepping as the measurer does.
    static std::size_t charEnd(std::string_view s, std::size_t i) {
        std::size_t j = i + 1;
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;
        return j;
    }
    // A text is cut before a byte that does not continue a UTF-8 sequence, or at its end.
    static bool cutsAt(std::string_view s, std::size_t i) {
        return i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
    }

    double extend(const Font& font, double width, std::string_view s) {
        for (std::size_t i = 0; i < s.size();) {
            std::size_t j = charEnd(s, i);
            width += m_.width(font, s.substr(i, j - i));
            i = j;
        }
        return width;
    }

    // The longest start of s[from..] that fits in `limit`, ending where a text may be cut.
    struct Fit {
        std::size_t end;
        double width;  // of s[from..end)
        bool all;      // the whole rest fits
    };
    Fit fitting(const Font& font, std::string_view s, std::size_t from, double limit) {
        Fit f{from, 0, false};
        double w = 0;
        for (std::size_t i = from; i < s.size();) {
            std::size_t j = charEnd(s, i);
            w += m_.width(font, s.substr(i, j - i));
            i = j;
            // A stray continuation byte after an ASCII character is measured as a step of its own,
            // but no cut is allowed before it; the two fit together or not at all.
            if (!cutsAt(s, i)) continue;
            // f still holds the last end that fitted: four characters 10 wide with a limit of 25
            // give, from 0, end 2 and width 20. If not even the first fits, end equals from.
            if (w > limit) return f;
            f.end = i;
            f.width = w;
        }
        f.all = true;
        return f;
    }

    // Greedy word wrap within the element's width; line breaks in the value are kept, and a word
    // longer than the width is broken where it must. One field wraps into kMaxWrappedLines lines at
    // most (a band prints on one page, which holds far fewer): a longer text stops the report with a
    // message naming the template line, before more of it is measured or kept.
    std::vector<std::string> wrapLines(const Element& e, const std::string& text) {
        const Font& font = t_.fonts[e.font];
        // positioned allows the same tolerance, so a line accepted here is not cut there.
        const double limit = e.w + 1e-6;
        const double space = m_.width(font, " ");
        constexpr std::size_t npos = std::string_view::npos;
        std::vector<std::string> out;
        auto add = [&](auto&& line) {
            if (out.size() >= kMaxWrappedLines)
                fail(e.line, "el texto ajustado del campo necesita más de " +
                                 std::to_string(kMaxWrappedLines) + " renglones en su ancho; no se imprime");
            out.emplace_back(std::forward<decltype(line)>(line));
        };
        std::size_t start = 0;
        // A text ending in a line break, or an empty one, still gives one last empty paragraph,
        // hence the <=. The blank lines this leaves at the end are dropped below; those in the
        // middle stay.
        while (start <= text.size()) {
            std::size_t nl = text.find_first_of("\r\n", start);
            std::string_view para = std::string_view(text).substr(start, nl == npos ? npos : nl - start);
            std::string line;
            double lineWidth = 0;
            // Where the line's last word starts: a label ("Cta:") the line would end on goes down with
            // the value that follows it, so that the value is never read as missing.
            std::size_t lastWord = 0;
            std::size_t i = 0;
            while (i < para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string_view word = para.substr(i, sp == npos ? npos : sp - i);
                // Two blanks in a row give an empty word, which adds just its blank; at the start
                // of a line it adds nothing, so leading blanks disappear.
                double candidate = extend(font, line.empty() ? 0 : lineWidth + space, word);
                // With "Banco Cta:" on the line and a value that does not fit, "Banco" is printed
                // and the value is measured again after "Cta:". lastWord becomes 0, so a label
                // alone on its line is not moved again.
                if (candidate > limit && lastWord > 0 && line.size() > lastWord && line.back() == ':' &&
                    !word.empty()) {
                    std::string label = line.substr(lastWord);
                    add(line.substr(0, lastWord - 1));
                    line = std::move(label);
                    lineWidth = extend(font, 0, line);
                    lastWord = 0;
                    candidate = extend(font, lineWidth + space, word);
                }
                if (candidate <= limit) {
                    if (!line.empty()) line += ' ';
                    lastWord = line.size();
                    line += word;
                    lineWidth = candidate;
                } else {
                    if (!line.empty()) add(std::move(line));
                    line.clear();
                    lastWord = 0;
                    // Pieces of the word as long as fit; a first character wider than the line
                    // goes alone when it is one byte, and ends the breaking otherwise.
                    std::size_t pos = 0, leads = os::utf8Length(word);
                    Fit f = fitting(font, word, 0, limit);
                    // A word of 25 equally wide letters with room for 10 gives two lines of 10;
                    // the last 5 stay in line, where the next word can follow them.
                    while (!f.all && leads > 1) {
                        std::size_t end = f.end > pos ? f.end : cutsAt(word, pos + 1) ? pos + 1 : pos;
                        if (end == pos) break;
                        add(word.substr(pos, end - pos));
                        leads -= os::utf8Length(word.substr(pos, end - pos));
                        pos = end;
                        f = fitting(font, word, pos, limit);
                    }
                    line = std::string(word.substr(pos));
                    // If the breaking stopped early, f covers less than what is left, so the rest
                    // is measured whole.
                    lineWidth = f.all ? f.width : m_.width(font, line);
                }
                if (sp == npos) break;
                i = sp + 1;
            }
            add(std::move(line));
            if (nl == npos) break;
            start = nl + ((text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n') ? 2 : 1);
        }
        while (!out.empty() && out.back().empty()) out.pop_back();
        return out;
    }

    std::string elementText(const Element& e, const EvalContext& c) const {
        if (e.kind == Element::Kind::Field) return formatField(eval(*e.expr, c, e.line), e.mask);
        std::string s;
        for (const TextPiece& p : e.pieces) s += p.expr ? eval(*p.expr, c, e.line).display() : p.literal;
        return s;
    }

    // Positions a text in its element's box; a text wider than the box is cut at its end.
    TextRun positioned(const Element& e, std::string s, double x0, double y0) {
        const Font& font = t_.fonts[e.font];
        // Done before measuring, as replaced bytes change the width and the cut has to fall in the
        // text that prints.
        sanitize(s);
        double x = x0 + e.x;
        if (e.w > 0) {
            double w = m_.width(font, s);
            if (w > e.w + 1e-6) {
                Fit f = fitting(font, s, 0, e.w + 1e-6);
                s.resize(f.end);
                w = f.width;
            }
            if (e.align == Align::Right)
                x += e.w - w;
            else if (e.align == Align::Center)
                x += (e.w - w) / 2;
        }
        TextRun run;
        run.x = x;
        run.y = y0 + e.y + metrics_[e.font].ascent;
        run.text = std::move(s);
        run.font = fontMap_[e.font];
        run.color = e.color;
        return run;
    }

    // Control characters print as blanks and broken UTF-8 as U+FFFD: one bad byte in the data must
    // not stop the PDF writer.
    static void sanitize(std::string& s) {
        bool clean = true;
        for (unsigned char ch : s)
            if (ch < 0x20 || ch >= 0x80) clean = false;
        if (clean) return;
        std::string out;
        out.reserve(s.size());
        for (std::size_t i = 0; i < s.size();) {
            unsigned char ch = static_cast<unsigned char>(s[i]);
            if (ch < 0x80) {
                out += ch < 0x20 ? ' ' : static_cast<char>(ch);
                ++i;
                continue;
            }
            std::size_t len = ch >= 0xF0 && ch <= 0xF4 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC2 && ch < 0xE0 ? 2 : 0;
            bool ok = len > 0 && i + len <= s.size();
            for (std::size_t k = 1; ok && k < len; ++k)
                ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
            if (ok && len == 3) {
                unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
                ok = !(ch == 0xE0 && c1 < 0xA0) && !(ch == 0xED && c1 >= 0xA0);  // overlong, surrogates
            }
            if (ok && len == 4) {
                unsigned char c1 = static_cast<unsigned char>(s[i + 1]);
                ok = !(ch == 0xF0 && c1 < 0x90) && !(ch == 0xF4 && c1 >= 0x90);
            }
            if (ok) {
                out.append(s, i, len);
                i += len;
            } else {
                // Just this byte is replaced and the next one is looked at afresh: C3 followed by
                // A prints as U+FFFD and A.
                out += "\xEF\xBF\xBD";
                ++i;
            }
        }
        s = std::move(out);
    }

    void placeText(Page& page, const Element& e, std::string s, double x0, double y0, bool keepEmpty) {
        if (s.empty() && !keepEmpty) return;
        page.items.push_back(positioned(e, std::move(s), x0, y0));
    }

    // Runs after the last finishPage, when the count of pages is final. Each text is evaluated
    // with the row, page number and totals of its time and positioned anew, since a number of
    // another width moves a centred or right-aligned text.
    void applyPatches() {
        int pages = static_cast<int>(doc_.pages.size());
        for (Patch& p : patches_) {
            EvalContext c = context(main_, p.row, p.hasRow);
            c.rows = p.rows;
            c.columns = &p.columns;
            c.aggregates = &p.accs;
            c.page = p.pageNumber;
            c.pages = pages;
            TextRun& old = std::get<TextRun>(doc_.pages[p.page].items[p.item]);
            double y0 = old.y - metrics_[p.element->font].ascent - p.element->y;
            old = positioned(*p.element, elementText(*p.element, c), p.x0, y0);
        }
    }

    static constexpr std::size_t kNoRow = static_cast<std::size_t>(-1);

    const Template& t_;
    const ReportInput& in_;
    TextMeasurer& m_;
    Document doc_;
    Margins margins_;
    std::vector<int> fontMap_;
    std::vector<FontMetrics> metrics_;
    std::vector<Value> params_;
    Run main_;
    double y_ = 0, bodyTop_ = 0, bottom_ = 0;
    // Page headers see currentRow_, the row about to print; page footers see lastRow_, the last
    // one in the totals. They differ when a row moves to the next page.
    std::size_t currentRow_ = 0, lastRow_ = kNoRow;
    bool mainHasRow_ = false;
    // How many main groups, counted from the outermost, may repeat their header on a new page.
    int openDepth_ = 0;
    std::vector<Patch> patches_;
};

}  // namespace

Document layoutReport(const Template& tpl, const ReportInput& input, TextMeasurer& measurer) {
    return Layouter(tpl, input, measurer).run();
}

Document renderReport(const std::filesystem::path& templateFile, const ReportInput& input) {
    std::optional<std::filesystem::path> file =
        findTemplateFile(templateFile.parent_path(), templateFile.filename().string());
    if (!file)
        throw TemplateError(templateFile.filename().string(), 0,
                            "no se encuentra la plantilla \"" + templateFile.string() + "\"");
    Template tpl = loadTemplate(*file);
    CairoMeasurer measurer;
    return layoutReport(tpl, input, measurer);
}

}  // namespace print
