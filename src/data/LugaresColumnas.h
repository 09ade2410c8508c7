#pragma once
// The places of a fixed list of columns in the sets a loader walks row by row. A grid's load reads
// the same few columns of every row of one set; looking each up by name in every cell costs more than
// the cell. A place found by name is kept and taken again while the set still has that name there
// (exactly, or case-blind as PostgreSQL names its columns), so another set, or the same one read
// again in another order, finds its own places. A column the set lacks is looked up again each time.
//
//   thread_local data::LugaresColumnas<2> lugares({"IMD_MONEDA", "IMD_CAMBIO"});
//   const int i = lugares.lugar(rs, 1);   // -1: the set has no IMD_CAMBIO
#include "platform/db/RecordSet.h"
#include "platform/os/Text.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace data {

template <std::size_t N>
class LugaresColumnas {
  public:
    // The names must outlive the object (literals).
    explicit LugaresColumnas(const std::array<std::string_view, N>& nombres) : nombres_(nombres) {
        lugar_.fill(-1);
    }

    // The place of column `k` of the list in `rs`; -1 when the set has no column of that name.
    int lugar(const db::RecordSet& rs, std::size_t k) {
        int& i = lugar_[k];
        const std::vector<db::Column>& columnas = rs.columns();
        if (i >= 0 && static_cast<std::size_t>(i) < columnas.size()) {
            const std::string& nombre = columnas[static_cast<std::size_t>(i)].name;
            if (nombre == nombres_[k] || os::equalsNoCase(nombre, nombres_[k])) return i;
        }
        i = rs.columnIndex(nombres_[k]);
        return i;
    }

    const std::string_view& nombre(std::size_t k) const { return nombres_[k]; }

  private:
    std::array<std::string_view, N> nombres_;
    std::array<int, N> lugar_{};
};

}  // namespace data
