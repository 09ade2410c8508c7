#include "reports/FilasRecordSet.h"

#include "reports/CampoVB.h"

namespace reports {

FilasRecordSet::FilasRecordSet(const db::RecordSet& original) {
    for (const auto& c : original.columns()) columnas_.push_back(c.name);
    db::RecordSet rs = original;  // a copy: walking it must not move the caller's current row
    filas_ = static_cast<std::size_t>(rs.recordCount());
    celdas_.reserve(filas_ * columnas_.size());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        for (int i = 0; i < rs.fieldCount(); ++i) celdas_.push_back(ValorImpresion(rs.field(i)));
}

}  // namespace reports
