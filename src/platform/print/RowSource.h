#pragma once
// The data a report is filled from: named columns and random-access rows of typed cells.
// The database layer's record sets are adapted to this interface; TableRows holds rows in
// memory for callers that build their data themselves and for tests.

#include "platform/print/Value.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace print {

class RowSource {
  public:
    virtual ~RowSource() = default;
    virtual int columnCount() const = 0;
    virtual std::string columnName(int column) const = 0;
    virtual std::size_t rowCount() const = 0;
    virtual Value cell(std::size_t row, int column) const = 0;

    // Column index by name, letter case ignored; -1 when absent.
    int findColumn(std::string_view name) const;
};

class TableRows final : public RowSource {
  public:
    explicit TableRows(std::vector<std::string> columns) : columns_(std::move(columns)) {}
    void addRow(std::vector<Value> row);  // padded or cut to the column count
    void reserve(std::size_t rows) { cells_.reserve(rows * columns_.size()); }

    int columnCount() const override { return static_cast<int>(columns_.size()); }
    std::string columnName(int column) const override { return columns_.at(column); }
    std::size_t rowCount() const override {
        return columns_.empty() ? rows_ : cells_.size() / columns_.size();
    }
    Value cell(std::size_t row, int column) const override {
        return cells_.at(row * columns_.size() + column);
    }

  private:
    std::vector<std::string> columns_;
    std::vector<Value> cells_;
    std::size_t rows_ = 0;
};

// ASCII case-insensitive comparison, the rule for column, parameter and template names.
bool equalsIgnoreCase(std::string_view a, std::string_view b);
std::string upperAscii(std::string_view s);

}  // namespace print
