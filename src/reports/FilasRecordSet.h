#pragma once
// A record set as the rows of a report: the rows the set's filter lets through, in its sort order,
// converted once to the report engine's values (a layout reads every cell, often more than once).
#include "platform/db/RecordSet.h"
#include "platform/print/RowSource.h"

#include <vector>

namespace reports {

class FilasRecordSet final : public print::RowSource {
  public:
    explicit FilasRecordSet(const db::RecordSet& rs);
    int columnCount() const override { return static_cast<int>(columnas_.size()); }
    std::string columnName(int column) const override { return columnas_.at(column); }
    std::size_t rowCount() const override { return filas_; }
    print::Value cell(std::size_t row, int column) const override {
        return celdas_.at(row * columnas_.size() + column);
    }

  private:
    std::vector<std::string> columnas_;
    std::vector<print::Value> celdas_;
    std::size_t filas_ = 0;
};

}  // namespace reports
