// Client-side record sets: navigation, bookmarks, find, filter, sort and editing, without a database.
#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/RecordSet.h"

#include <gtest/gtest.h>

using db::RecordSet;
using db::Type;
using db::Value;

namespace {

// The rows stand in the order 3, 1, 2, 4, so a test can tell the order given from a sorted one.
// Account 2 has a Null date.
RecordSet accounts() {
    return RecordSet({{"MAE_CUENTA", Type::Int32}, {"MAE_RAZONSOCIAL", Type::Text}, {"MAE_ALTA", Type::Date}},
                     {{Value(3), Value("Ñandú SA"), Value(*db::DateTime::parse("2024-01-05"))},
                      {Value(1), Value("nube srl"), Value(*db::DateTime::parse("2023-06-01"))},
                      {Value(2), Value("Oso y Cía"), Value()},
                      {Value(4), Value("Álamo"), Value(*db::DateTime::parse("2024-02-10"))}});
}

// Lists the accounts in the order the set shows them, under the sort or filter in force. It moves
// the cursor and leaves it at eof, so a caller must reposition before it reads a field.
std::vector<int> order(RecordSet& rs) {
    std::vector<int> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs["MAE_CUENTA"].toInt32());
    return out;
}

TEST(RecordSet, NavigatesWithBofEofAbsolutePositionAndBookmarks) {
    RecordSet rs = accounts();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.moveLast();
    EXPECT_EQ(rs["mae_cuenta"].toInt32(), 4);  // names are case-insensitive
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Rows count from 1, so 0 means there is no current row, and reading a field then throws.
    EXPECT_EQ(rs.absolutePosition(), 0);
    EXPECT_THROW(rs.field(0), db::Error);
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    rs.setAbsolutePosition(3);
    EXPECT_EQ(rs[1].toText(), "Oso y Cía");
    RecordSet::Bookmark mark = rs.bookmark();
    // Descending gives 4, 3, 2, 1: the bookmark must lead back to account 2, which is third again.
    rs.sort("MAE_CUENTA DESC");
    rs.setBookmark(mark);
    EXPECT_EQ(rs["MAE_CUENTA"].toInt32(), 2);
    EXPECT_EQ(rs.absolutePosition(), 3);
    EXPECT_THROW(rs.field("NO_EXISTE"), db::Error);
    // Columns count from 0, unlike row positions.
    EXPECT_EQ(rs.column(2).type, Type::Date);
}

TEST(RecordSet, EmptySetIsAtBofAndEof) {
    RecordSet rs({{"A", Type::Int32}}, {});
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_FALSE(rs.find("A = 1"));
}

TEST(RecordSet, SortsNamesInSpanishOrderIgnoringCase) {
    RecordSet rs = accounts();
    // A plain byte comparison would put both accented names after "Oso y Cía".
    rs.sort("MAE_RAZONSOCIAL");
    EXPECT_EQ(order(rs), (std::vector<int>{4, 1, 3, 2}));  // Álamo, nube, Ñandú, Oso
    rs.sort("MAE_ALTA DESC, MAE_CUENTA");
    EXPECT_EQ(order(rs), (std::vector<int>{4, 3, 1, 2}));  // Null last when descending
    rs.sort("");
    EXPECT_EQ(order(rs), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_THROW(rs.sort("NO_EXISTE"), db::Error);
}

// The expected rows are in the set's own order, not sorted: a filter that keeps accounts 1 and 3
// lists 3 first.
struct CriteriaCase {
    const char* criteria;
    std::vector<int> rows;
};

class Filter : public ::testing::TestWithParam<CriteriaCase> {};

TEST_P(Filter, KeepsTheMatchingRows) {
    RecordSet rs = accounts();
    rs.setFilter(GetParam().criteria);
    EXPECT_EQ(order(rs), GetParam().rows);
    rs.clearFilter();
    EXPECT_EQ(rs.recordCount(), 4);
}

// AND binds tighter than OR: read from left to right, the sixth case would keep only account 4. A
// Null date fails "<" but matches "= NULL", which is why account 2 appears in the one case and not
// in the other.
INSTANTIATE_TEST_SUITE_P(
    Criteria, Filter,
    ::testing::Values(CriteriaCase{"MAE_CUENTA >= 3", {3, 4}},
                      CriteriaCase{"MAE_RAZONSOCIAL = 'NUBE SRL'", {1}},
                      CriteriaCase{"MAE_RAZONSOCIAL LIKE 'o*'", {2}},
                      CriteriaCase{"MAE_ALTA < #2024-01-31#", {3, 1}}, CriteriaCase{"MAE_ALTA = NULL", {2}},
                      CriteriaCase{"MAE_CUENTA = 1 OR MAE_CUENTA = 4 AND MAE_RAZONSOCIAL = 'Álamo'", {1, 4}},
                      CriteriaCase{"MAE_RAZONSOCIAL = 'Oso y Cía' AND MAE_CUENTA <> 2", {}}));

TEST(RecordSet, BadCriteriaAreClearErrors) {
    RecordSet rs = accounts();
    EXPECT_THROW(rs.setFilter("NO_EXISTE = 1"), db::Error);
    EXPECT_THROW(rs.setFilter("MAE_CUENTA 1"), db::Error);
    // The closing quote is absent, and that throws instead of counting as no match.
    EXPECT_THROW(rs.find("MAE_RAZONSOCIAL = 'sin cerrar"), db::Error);
}

TEST(RecordSet, FindMovesFromTheCurrentRowBothWays) {
    RecordSet rs = accounts();
    // The search includes the current row: account 3 already matches, so the cursor stays. A
    // caller that wants the next match must call moveNext() first, as below.
    EXPECT_TRUE(rs.find("MAE_CUENTA > 1"));
    EXPECT_EQ(rs["MAE_CUENTA"].toInt32(), 3);
    rs.moveNext();
    EXPECT_TRUE(rs.find("MAE_CUENTA > 1"));
    EXPECT_EQ(rs["MAE_CUENTA"].toInt32(), 2);
    rs.moveLast();
    // false searches backwards: from account 4 the first match is 2.
    EXPECT_TRUE(rs.find("MAE_CUENTA < 3", false));
    EXPECT_EQ(rs["MAE_CUENTA"].toInt32(), 2);
    EXPECT_FALSE(rs.find("MAE_CUENTA = 99"));
    EXPECT_TRUE(rs.eof());
}

TEST(RecordSet, UnboundEditsStayInMemory) {
    RecordSet rs = accounts();
    rs.setField("MAE_RAZONSOCIAL", Value("Nuevo"));
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Nuevo");  // the pending edit shows
    rs.cancelUpdate();
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "Ñandú SA");
    rs.addNew();
    rs.setField("MAE_CUENTA", Value("9"));  // converted to the column's kind
    rs.update();
    EXPECT_EQ(rs.recordCount(), 5);
    EXPECT_EQ(rs["MAE_CUENTA"].type(), Type::Int32);
    rs.moveFirst();
    // After the delete the following row, account 1, is current without a move.
    rs.deleteCurrent();
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs["MAE_CUENTA"].toInt32(), 1);
    EXPECT_FALSE(rs.updatable());
}

}  // namespace

namespace {

// Each pair is compared in both orders and with itself. Checking "less" and "equal" is enough,
// since whatever is neither must be greater on both sides.
TEST(Collation, SortKeysOrderAsTheCollation) {
    const char* names[] = {"álamo", "Alamo", "NANDU", "nandu", "Nube", "ñandú",
                           "Ñandu", "Oso",   "oso ",  "Zorro", ""};
    for (const char* a : names)
        for (const char* b : names) {
            int byCollator = db::compareSpanish(a, b);
            int byKey = db::spanishSortKey(a).compare(db::spanishSortKey(b));
            EXPECT_EQ(byCollator < 0, byKey < 0) << a << " / " << b;
            EXPECT_EQ(byCollator == 0, byKey == 0) << a << " / " << b;
        }
    EXPECT_EQ(db::compareSpanish("JUAN", "juan"), 0);
    EXPECT_NE(db::compareSpanish("Pérez", "Perez"), 0);
}

}  // namespace
