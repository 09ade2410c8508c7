/*
 * Feeds a grid from a record set on demand: MostrarEnGrilla installs a FuenteFilas, which fetches
 * each cell's text when asked and shares ownership of the set.
 */
#include "forms/GrillaRecordset.h"

namespace forms {

namespace {

class FuenteFilas : public ui::GridSource {
  public:
    FuenteFilas(std::shared_ptr<db::RecordSet> rs, FormatoCelda formato)
        : rs_(std::move(rs)), formato_(std::move(formato)) {}
    int rowCount() const override { return rs_->recordCount(); }
    std::string text(int row, int col) const override {
        if (col < 1 || col > rs_->fieldCount()) return {};
        // Reading a cell moves the set's current record, so other users of the same set cannot
        // rely on its position. Cell (5, 2) reads record 5, field 1.
        rs_->setAbsolutePosition(row);
        if (rs_->eof() || rs_->field(col - 1).isNull()) return {};
        return formato_ ? formato_(col, rs_->field(col - 1)) : rs_->field(col - 1).toText();
    }

  private:
    std::shared_ptr<db::RecordSet> rs_;
    FormatoCelda formato_;
};

}  // namespace

void MostrarEnGrilla(ui::Grid& g, std::shared_ptr<db::RecordSet> filas, FormatoCelda formato) {
    g.setReDraw(false);
    g.clear(ui::Block::all());
    g.setSource(std::make_shared<FuenteFilas>(std::move(filas), std::move(formato)));
    g.setTopRow(1);
    if (g.maxRows() > 0) g.setActiveCell(1, 1);
    g.setReDraw(true);
}

}  // namespace forms
