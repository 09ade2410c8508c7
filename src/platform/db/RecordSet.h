// A client-side static record set: every row of a query, held in memory and detached from its
// connection, so it stays readable after the connection closes. Navigation follows the original's
// record sets (BOF/EOF, absolute position from 1, bookmarks), fields are read by name
// (case-insensitive) or index, and find/filter/sort work on the client copy.
//
//   db::RecordSet rs = conn.query("SELECT MAE_CUENTA, MAE_RAZONSOCIAL FROM MAESTROCUENTAS");
//   for (rs.moveFirst(); !rs.eof(); rs.moveNext()) use(rs["MAE_RAZONSOCIAL"].toText());
//
// Updatable sets: Connection::openForUpdate binds a set to its table and key columns; addNew/update/
// deleteCurrent then write through at once. An update checks the key and the old values of the
// columns it changes (a row another station changed or deleted meanwhile throws, nothing is
// overwritten); inside a PostgreSQL transaction the rows are also locked when read.
// An unbound set keeps the edits in memory only.
#pragma once

#include "platform/db/Value.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class Connection;

struct Column {
    std::string name;
    Type type = Type::Text;
};

class RecordSet {
  public:
    using Row = std::vector<Value>;
    using Bookmark = std::size_t;
    using Predicate = std::function<bool(const RecordSet&)>;  // tested on the current row

    RecordSet() = default;
    RecordSet(std::vector<Column> columns, std::vector<Row> rows);

    // ---- shape
    int fieldCount() const { return static_cast<int>(columns_.size()); }
    const Column& column(int index) const;
    const std::vector<Column>& columns() const { return columns_; }
    int columnIndex(std::string_view name) const;  // -1 when absent
    bool hasColumn(std::string_view name) const { return columnIndex(name) >= 0; }

    // ---- navigation (over the rows the filter lets through, in sort order)
    int recordCount() const { return static_cast<int>(view_.size()); }
    bool eof() const { return pos_ >= static_cast<long>(view_.size()); }
    bool bof() const { return pos_ < 0 || view_.empty(); }
    void moveFirst() { pos_ = 0; }
    void moveLast() { pos_ = view_.empty() ? 0 : static_cast<long>(view_.size()) - 1; }
    void moveNext();
    void movePrevious();
    void move(long count);
    // 1-based position of the current row; 0 when before the first or after the last row.
    int absolutePosition() const;
    void setAbsolutePosition(int position);  // out of range -> EOF
    Bookmark bookmark() const;               // identifies the current row across sort/filter changes
    void setBookmark(Bookmark mark);         // throws when the row is filtered out or deleted

    // ---- fields of the current row (throw db::Error naming the column, or at BOF/EOF)
    const Value& field(int index) const;
    const Value& field(std::string_view name) const;
    const Value& operator[](std::string_view name) const { return field(name); }
    const Value& operator[](int index) const { return field(index); }

    // ---- find, filter, sort
    // Criteria as the original writes them: "COL = 5", "NAME >= 'Pé'", "D < #2024-01-05#",
    // "NAME LIKE 'AB*'". Find moves from the current row (included) forward, or backward, and
    // stops at EOF (BOF) when nothing matches.
    bool find(std::string_view criteria, bool forward = true);
    bool find(const Predicate& match, bool forward = true);
    // Filter: simple criteria joined by AND / OR (AND binds first); "" clears it. Moves to the first row.
    void setFilter(std::string_view criteria);
    void setFilter(Predicate match);
    void clearFilter() { setFilter(std::string_view{}); }
    // Sort: "COL1, COL2 DESC"; "" restores the query order. Stable; texts in the Spanish collation.
    void sort(std::string_view order);

    // ---- editing
    void addNew();                                      // a new empty row becomes current
    void setField(std::string_view name, Value value);  // on the row being edited (or the current row)
    void setField(int index, Value value);
    void update();         // writes the edited/new row (through the connection when bound)
    void cancelUpdate();   // forgets the pending edit
    void deleteCurrent();  // deletes the current row (through the connection when bound)
    bool editing() const { return editing_; }

    // Binds the set for write-through; done by Connection::openForUpdate. The connection must
    // outlive the set's edits.
    void bindForUpdate(Connection* connection, std::string table, std::vector<std::string> keyColumns);
    bool updatable() const { return conn_ != nullptr; }

    // The raw row of the current position (for copying whole rows).
    const Row& currentRow() const;

  private:
    struct Stored {
        Row values;
        bool deleted = false;
    };
    const Stored& current() const;
    std::size_t currentIndex() const;
    void rebuildView();
    Predicate compileCriteria(std::string_view criteria) const;
    void writeThrough(std::size_t index, const Row& before, bool isNew);
    int requireColumn(std::string_view name) const;

    std::vector<Column> columns_;
    // The columns found by name, keyed by where the name's text lies: the readers of a loop ask for
    // the same named columns (literals) of every row. A hit is checked against the column's name, so a
    // text reused at one place finds its own column; the table starts afresh when it fills up. Like the
    // position, it belongs to the thread that reads the set.
    struct SeenName {
        const char* text = nullptr;
        std::uint32_t size = 0;
        std::int32_t index = -1;
    };
    static constexpr std::size_t kSeenNames = 64;
    int scanColumns(std::string_view name) const;
    mutable std::array<SeenName, kSeenNames> seen_{};
    mutable std::size_t seenCount_ = 0;
    std::vector<Stored> rows_;
    std::vector<std::size_t> view_;
    long pos_ = 0;
    long probe_ = -1;  // the row a filter is testing, standing in for the current row
    Predicate filter_;
    std::vector<std::pair<int, bool>> order_;  // column, descending

    bool editing_ = false;
    bool adding_ = false;
    Row edit_;

    Connection* conn_ = nullptr;
    std::string table_;
    std::vector<std::string> keys_;
};

}  // namespace db
