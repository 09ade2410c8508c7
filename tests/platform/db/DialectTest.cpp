// SQL text helpers: temporary-table names, marker numbering, statement splitting, the dialect.
#include "platform/db/Dialect.h"

#include <gtest/gtest.h>

namespace {

// Compares the SQL text helpers with exact expected strings, so no database is opened and even a
// changed space or letter case fails. The inputs put the marker characters inside literals, quoted
// names and comments, where the helpers must leave them alone. Statement splitting and the dialect
// are run for both engines from the same input.
TEST(TempTables, MapsTheOriginalNamesOutsideQuotes) {
    // The hyphen in PC-01 turns into an underscore too, as an unquoted SQL identifier cannot
    // contain one.
    EXPECT_EQ(db::tempTableName("#PEND_PC-01_202401"), "tmp_PEND_PC_01_202401");
    EXPECT_EQ(db::mapTempTables("CREATE TABLE #VTOS (FECHADEUDA DATE NOT NULL)"),
              "CREATE TEMP TABLE tmp_VTOS (FECHADEUDA DATE NOT NULL)");
    EXPECT_EQ(db::mapTempTables("SELECT * FROM #SALDOS s JOIN #VTOS v ON s.A = v.A WHERE x = '#no'"),
              "SELECT * FROM tmp_SALDOS s JOIN tmp_VTOS v ON s.A = v.A WHERE x = '#no'");
    EXPECT_EQ(db::mapTempTables("DROP TABLE #PROYDE"), "DROP TABLE tmp_PROYDE");
}

TEST(Markers, AreNumberedOutsideLiteralsAndComments) {
    int n = 0;
    EXPECT_EQ(db::numberMarkers("SELECT '?', \"a?\" FROM t WHERE a = ? AND b = ? -- ?\n", &n),
              "SELECT '?', \"a?\" FROM t WHERE a = $1 AND b = $2 -- ?\n");
    EXPECT_EQ(n, 2);
    // The doubled quote does not end the literal, so the marker behind it stays. Numbering starts
    // again at $1 and n is overwritten, going from 2 to 1.
    EXPECT_EQ(db::numberMarkers("SELECT 'it''s ?' , ? /* ? */", &n), "SELECT 'it''s ?' , $1 /* ? */");
    EXPECT_EQ(n, 1);
}

TEST(SplitStatements, KeepsTheEngineLinesAndTriggerBodies) {
    const char* sql =
        "-- comment; with a semicolon\n"
        "CREATE TABLE A (X VARCHAR(5) DEFAULT ';');\n"
        "--@sqlite CREATE INDEX A_X ON A (X);\n"
        "--@postgresql CREATE INDEX A_X ON A USING btree (X);\n"
        "CREATE TRIGGER T AFTER INSERT ON A BEGIN UPDATE A SET X = 'y'; DELETE FROM A WHERE X = 'z'; END;\n"
        "  ;\n";
    auto lite = db::splitStatements(sql, db::Engine::SQLite);
    // The lone semicolon gives no statement, and the line tagged for the other engine is dropped.
    ASSERT_EQ(lite.size(), 3u);
    EXPECT_EQ(lite[0], "-- comment; with a semicolon\nCREATE TABLE A (X VARCHAR(5) DEFAULT ';')");
    EXPECT_EQ(lite[1], "CREATE INDEX A_X ON A (X)");
    // The semicolons inside the trigger body do not split it; only the one after END does, and it
    // is removed.
    EXPECT_EQ(lite[2].substr(lite[2].size() - 3), "END");
    auto pg = db::splitStatements(sql, db::Engine::PostgreSQL);
    ASSERT_EQ(pg.size(), 3u);
    EXPECT_EQ(pg[1], "CREATE INDEX A_X ON A USING btree (X)");
}

TEST(Dialect, WritesTheFewDifferencesOnce) {
    db::Dialect lite(db::Engine::SQLite), pg(db::Engine::PostgreSQL);
    EXPECT_EQ(lite.yyyymmdd("DEU_FECHA"), "strftime('%Y%m%d', DEU_FECHA)");
    EXPECT_EQ(pg.yyyymmdd("DEU_FECHA"), "to_char(DEU_FECHA, 'YYYYMMDD')");
    EXPECT_EQ(lite.truncate("PADRON"), "DELETE FROM PADRON");
    EXPECT_EQ(pg.truncate("PADRON"), "TRUNCATE TABLE PADRON");
    // The key column K is the conflict target and is left out of the SET list.
    EXPECT_EQ(lite.upsert("T", {"K", "V"}, {"K"}),
              "INSERT INTO T (K, V) VALUES (?, ?) ON CONFLICT (K) DO UPDATE SET V = excluded.V");
}

}  // namespace
