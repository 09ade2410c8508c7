// wrap_layout: the time to lay out a wrapped value grows with its length, not faster.
//
// A voucher's observations field wraps within its width; a value pasted without a single space
// (a transfer reference, a run of digits) is broken wherever a line is full. The report with
// one such row is laid out with a value of 20,000 characters and with one of 2,000, on the font
// metrics the PDF uses; the ratio of the two times is about 10 for linear wrapping.

#include "platform/print/CairoOutput.h"
#include "platform/print/Layout.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr const char* kTemplate = R"T(report "Comprobante"
paper A4
font default "Sans" 9
detail height=5mm
  field 0 0 NUMERO
  field 20mm 0 OBSERVACIONES width=90mm wrap
end
)T";

// `n` characters without a space, accented ones among them (two bytes in UTF-8).
std::string unbroken(int n) {
    static const char* kChars[] = {"T", "r", "i", "g", "o", "ñ", "a", "n", "d", "ú", "0", "1", "2", "3",
                                   "4", "5", "6", "7", "8", "9", "M", "A", "Í", "Z", "-", "/", "W", "x"};
    std::string s;
    for (int i = 0; i < n; ++i) s += kChars[i % (sizeof kChars / sizeof *kChars)];
    return s;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

struct Result {
    double seconds;     // one layout, the best of the rounds
    std::size_t lines;  // of the wrapped value
};

Result measure(const print::Template& tpl, print::CairoMeasurer& measurer, int chars, int repeats) {
    print::TableRows rows({"NUMERO", "OBSERVACIONES"});
    rows.addRow({print::Value::integer(1), print::Value::text(unbroken(chars))});
    print::ReportInput in;
    in.rows = &rows;
    Result r{1e9, 0};
    for (int round = 0; round < 5; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        print::Document doc;
        for (int k = 0; k < repeats; ++k) doc = print::layoutReport(tpl, in, measurer);
        r.seconds = std::min(r.seconds, seconds(std::chrono::steady_clock::now() - t0) / repeats);
        r.lines = 0;
        for (const print::Page& p : doc.pages) r.lines += p.items.size();
        r.lines -= 1;  // the number beside it
    }
    return r;
}

}  // namespace

int main() {
    const int kShort = 2000, kLong = 20000;
    print::Template tpl = print::parseTemplate(kTemplate, "Comprobante.rpt", ".");
    print::CairoMeasurer measurer;  // shared, so both sizes find the glyph widths cached
    measure(tpl, measurer, 100, 1);

    // The short value is laid out ten times as often, so that both timings run about as long.
    Result small = measure(tpl, measurer, kShort, 50);
    Result large = measure(tpl, measurer, kLong, 5);
    std::printf("%6d characters: %9.3f ms, %zu lines\n", kShort, small.seconds * 1e3, small.lines);
    std::printf("%6d characters: %9.3f ms, %zu lines\n", kLong, large.seconds * 1e3, large.lines);
    std::printf("ratio: %.2f\n", large.seconds / small.seconds);
    return 0;
}
