/*
 * Looks up columns by name without regard to letter case and stores table rows in one flat list of
 * cells.
 */
#include "platform/print/RowSource.h"

namespace print {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Only a to z are folded, so accented letters must match byte for byte.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

std::string upperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return r;
}

int RowSource::findColumn(std::string_view name) const {
    // With duplicate names the first column wins.
    for (int i = 0, n = columnCount(); i < n; ++i)
        if (equalsIgnoreCase(columnName(i), name)) return i;
    return -1;
}

void TableRows::addRow(std::vector<Value> row) {
    // Short rows are filled up with default Values and long ones cut, so that each row takes
    // exactly one cell per column in the flat list.
    row.resize(columns_.size());
    for (auto& v : row) cells_.push_back(std::move(v));
    ++rows_;
}

}  // namespace print
