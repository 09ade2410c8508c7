/*
 * Checks how a db::RecordSet is presented to the report engine as print::Value cells. Each test
 * builds a set in memory, wraps it and reads cells by row and column counted from 0: one covers
 * the conversion of the column types and of nulls, the other the set's filter, sort and current
 * row.
 */
#include "reports/FilasRecordSet.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

TEST(FilasRecordSet, CellsKeepTheirKindsForTheReportEngine) {
    db::RecordSet rs(
        {{"TXT", db::Type::Text},
         {"I16", db::Type::Int16},
         {"IMP", db::Type::Currency},
         {"FEC", db::Type::Date},
         {"FLAG", db::Type::Bool},
         {"D", db::Type::Double},
         {"B", db::Type::Byte}},
        {{"Peña", std::int16_t(7), db::Currency::fromUnits(12345), db::DateTime::date(2026, 3, 5), true, 0.5,
          db::Value::byte(9)},
         {db::Value(), db::Value(), db::Value(), db::Value(), db::Value(), db::Value(), db::Value()}});
    FilasRecordSet f(rs);
    ASSERT_EQ(f.rowCount(), 2u);
    ASSERT_EQ(f.columnCount(), 7);
    // The lookup ignores letter case: "imp" finds the column declared as "IMP".
    EXPECT_EQ(f.findColumn("imp"), 2);
    EXPECT_EQ(f.cell(0, 0), print::Value::text("Peña"));
    EXPECT_EQ(f.cell(0, 1), print::Value::integer(7));
    // Currency units are ten-thousandths, so 12345 is 1.2345 and must arrive unrounded.
    EXPECT_EQ(f.cell(0, 2), print::Value::currencyUnits(12345));
    EXPECT_EQ(f.cell(0, 3), print::Value::date("2026-03-05"));
    EXPECT_EQ(f.cell(0, 4), print::Value::boolean(true));
    EXPECT_EQ(f.cell(0, 5), print::Value::real(0.5));
    EXPECT_EQ(f.cell(0, 6), print::Value::integer(9));
    for (int c = 0; c < 7; ++c) EXPECT_TRUE(f.cell(1, c).isNull()) << c;
}

TEST(FilasRecordSet, FollowsTheSetsFilterAndOrderWithoutMovingItsCurrentRow) {
    db::RecordSet rs({{"N", db::Type::Int32}}, {{3}, {1}, {2}, {4}});
    rs.setFilter("N < 4");
    rs.sort("N DESC");
    // Parks the current row on the last one, so that moving it while reading the cells would show
    // in the final check, where positions count from 1.
    rs.moveLast();
    FilasRecordSet f(rs);
    ASSERT_EQ(f.rowCount(), 3u);
    EXPECT_EQ(f.cell(0, 0), print::Value::integer(3));
    EXPECT_EQ(f.cell(2, 0), print::Value::integer(1));
    EXPECT_EQ(rs.absolutePosition(), 3);
}

}  // namespace
}  // namespace reports
