// A browse grid over 10,000 and over 1,000,000 rows shown by the Qt host (offscreen): time to
// show the first page and to jump to the last one. The view reads only the rows in sight, so both
// must cost the same whatever the row count. For scale, a bare loop reading every row once.
//
// Last line: "ratio: X", the slower of (first page, jump) at 1,000,000 rows over the same at
// 10,000 rows. Goal: within 2x.
#include "platform/qt/QtHost.h"
#include "platform/ui/Ui.h"

#include <QApplication>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Rows made on demand, as a paged result set hands them to the grid.
class RowsSource : public ui::GridSource {
  public:
    explicit RowsSource(int rows) : rows_(rows) {}
    int rowCount() const override { return rows_; }
    std::string text(int row, int col) const override {
        return col == 1 ? std::to_string(row) : "Cuenta " + std::to_string(row * 7 + col);
    }

  private:
    int rows_;
};

class BrowseForm : public ui::Form {
  public:
    explicit BrowseForm(ui::Host& host) : ui::Form(host, "MFRMGrillaPrueba") {
        setCaption("Grilla");
        FSPRGrilla.setMaxCols(4);
        FSPRGrilla.setVisibleRows(25);
    }
    ui::Grid& FSPRGrilla = add<ui::Grid>("FSPRGrilla");
};

struct Timing {
    double firstPage = 0, jump = 0, bareLoop = 0;
};

// Median of a few runs: the offscreen paint is short and a busy machine adds noise.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Timing measure(qthost::QtHost& host, BrowseForm& form, QTableView* view, int rows) {
    std::vector<double> first, jump;
    for (int run = 0; run < 7; ++run) {
        auto source = std::make_shared<RowsSource>(rows);
        auto start = Clock::now();
        form.FSPRGrilla.setSource(source);
        form.FSPRGrilla.setTopRow(1);
        host.sync();
        view->viewport()->repaint();
        first.push_back(msSince(start));

        start = Clock::now();
        form.FSPRGrilla.setTopRow(rows - form.FSPRGrilla.visibleRows() + 1);
        host.sync();
        view->viewport()->repaint();
        jump.push_back(msSince(start));
    }
    RowsSource bare(rows);
    auto start = Clock::now();
    std::size_t total = 0;
    for (int r = 1; r <= rows; ++r) total += bare.text(r, 2).size();
    Timing t{median(first), median(jump), msSince(start)};
    if (total == 0) std::printf("no rows\n");
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    qthost::QtHost host;
    BrowseForm form(host);
    form.show();
    host.sync();
    QApplication::processEvents();
    auto* view = qobject_cast<QTableView*>(host.widget(form.FSPRGrilla));
    if (!view) {
        std::fprintf(stderr, "the grid is not shown as a table view\n");
        return 1;
    }

    Timing small = measure(host, form, view, 10000);
    Timing large = measure(host, form, view, 1000000);
    for (auto [rows, t] : {std::pair{10000, small}, std::pair{1000000, large}}) {
        std::printf(
            "rows %7d: first page %.3f ms, jump to the end %.3f ms, bare loop over the rows %.1f ms\n", rows,
            t.firstPage, t.jump, t.bareLoop);
    }
    double firstRatio = large.firstPage / small.firstPage;
    double jumpRatio = large.jump / small.jump;
    std::printf("first page 1,000,000 / 10,000 rows: %.2f\n", firstRatio);
    std::printf("jump to the end 1,000,000 / 10,000 rows: %.2f\n", jumpRatio);
    std::printf("first page over the bare loop at 1,000,000 rows: %.5f\n", large.firstPage / large.bareLoop);
    std::printf("ratio: %.2f\n", std::max(firstRatio, jumpRatio));
    form.hide();
    return 0;
}
