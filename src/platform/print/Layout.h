#pragma once
// Template + rows + parameters -> pages.

#include "platform/print/PageModel.h"
#include "platform/print/RowSource.h"
#include "platform/print/Template.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace print {

struct ReportInput {
    const RowSource* rows = nullptr;  // null: a report with no rows (headers and footers only)
    std::vector<Value> parameters;    // by position: index 0 is parameter 1
    // Row sources of the sub-report blocks, by the name their `source=` gives (case ignored).
    std::vector<std::pair<std::string, const RowSource*>> sources;
    // Paper and margins the request imposes over the template's (forms printed on special paper
    // and pre-printed forms aligned by the workstation's margins).
    std::optional<PaperSize> paper;
    std::optional<double> marginTop, marginLeft;
};

// Throws Error when a column the template uses is not in the rows, or a sub-report's rows are
// missing; the message names the template and its line.
Document layoutReport(const Template& tpl, const ReportInput& input, TextMeasurer& measurer);

// The usual road: load the template file (its name matched ignoring case, as the callers write
// names in any case) and lay it out with cairo's font metrics (the ones the
// PDF and the printer use). Throws TemplateError / Error as above.
Document renderReport(const std::filesystem::path& templateFile, const ReportInput& input);

}  // namespace print
