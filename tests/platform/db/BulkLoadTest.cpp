// Loading a delimited roll file on both engines, and its errors.
#include "platform/db/BulkLoad.h"
#include "tests/support/Engines.h"
#include "tests/support/Scratch.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// Gives each test a PADRON table on the inherited connection and a path for its roll file. The
// base SetUp runs first because conn is used right after it, and the base TearDown runs last.
class BulkLoad : public prueba::EmptyDatabaseTest {
  protected:
    void SetUp() override {
        EmptyDatabaseTest::SetUp();
        // A skip raised in the base only leaves that function, so it has to be tested again here
        // before conn is used.
        if (IsSkipped()) return;
        conn->execute(
            "CREATE TABLE PADRON (PAD_REGIMEN VARCHAR(1), PAD_CUIT VARCHAR(11) NOT NULL, PAD_ALICUOTA "
            "VARCHAR(6), "
            "PAD_GRUPO SMALLINT)");
        file = prueba::scratchFolder("padron") / "padron.txt";
    }
    void TearDown() override {
        // remove returns false for a path that does not exist, so tests that never write the file,
        // or were skipped, still end normally.
        std::filesystem::remove(file);
        EmptyDatabaseTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // load() reads it.
    void write(const char* text) { std::ofstream(file, std::ios::binary) << text; }
    std::int64_t load(int skip = 0) {
        db::DelimitedOptions o;
        o.skipLines = skip;
        return db::loadDelimitedFile(*conn, "PADRON",
                                     {"PAD_REGIMEN", "PAD_CUIT", "PAD_ALICUOTA", "PAD_GRUPO"}, file, o);
    }
    std::filesystem::path file;
};

ORV_ON_BOTH_ENGINES(BulkLoad);

// The text mixes a header, CRLF and LF endings, an empty line and a last row with no line ending.
// With one line skipped and the empty one ignored, three rows remain.
TEST_P(BulkLoad, LoadsEveryLineDroppingTheTrailingSeparator) {
    write(
        "REGIMEN;CUIT;ALICUOTA;GRUPO;\r\nR;20123456786;1,50;03;\r\nP;27000000001;0,00;12;\n\nR;30712345671;"
        "a\\b;01;");
    EXPECT_EQ(load(1), 3);
    db::RecordSet rs = conn->query("SELECT * FROM PADRON ORDER BY PAD_CUIT");
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs["PAD_ALICUOTA"].toText(), "1,50");
    EXPECT_EQ(rs["PAD_GRUPO"].toInt32(), 3);
    rs.moveLast();
    EXPECT_EQ(rs["PAD_ALICUOTA"].toText(), "a\\b");  // a backslash is data, not an escape
}

TEST_P(BulkLoad, ABadLineLoadsNothingAndNamesTheLine) {
    write("R;20123456786;1,50;03;\nR;20123456787;1,50;\n");
    try {
        load();
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM PADRON").toInt32(), 0);
}

// SQLite takes the rows many a statement: a row the engine refuses, inside a full statement or among
// the last rows, is still named by its line (blank lines counted), and nothing is loaded.
TEST_P(BulkLoad, ARowTheEngineRefusesNamesItsLine) {
    conn->execute("CREATE UNIQUE INDEX PADRON_CUIT ON PADRON (PAD_CUIT)");
    struct Caso {
        const char* nombre;
        // Total lines, the line that repeats an earlier CUIT, and the blank line (0 for none, as
        // counting starts at 1). The positions named by the cases depend on how many rows go into
        // a statement, so a change there means choosing new numbers.
        int lineas, repetida, blanca;
    };
    for (const Caso& c :
         {Caso{"in a full statement", 400, 90, 40}, Caso{"among the last rows", 160, 150, 101},
          Caso{"on the first line of a statement", 200, 65, 0}}) {
        SCOPED_TRACE(c.nombre);
        {
            std::ofstream o(file, std::ios::binary);
            for (int i = 1; i <= c.lineas; ++i) {
                if (i == c.blanca) {
                    o << "\n";
                    continue;
                }
                o << "R;" << 20000000000LL + (i == c.repetida ? 5 : i) << ";1,50;1;\n";
            }
        }
        try {
            load();
            // ADD_FAILURE does not return, so the count below and the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const db::Error& e) {
            if (conn->engine() == db::Engine::SQLite) {
                EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.repetida) + " "),
                          std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM PADRON").toInt32(), 0);
    }
    // A good load on the same connection shows that the refused ones left nothing behind that
    // blocks it.
    write("R;20123456786;1,50;03;\nP;27000000001;0,00;12;\n");
    EXPECT_EQ(load(), 2);
}

// The caller's check sees every line's fields after the Windows-1252 conversion and may rewrite them;
// a refusal names the line and its reason, and nothing is loaded.
TEST_P(BulkLoad, TheLineCheckConvertsAndRefuses) {
    // The second CUIT is 11 bytes in Windows-1252 but 12 in UTF-8, so the length check refuses it
    // only if conversion comes first.
    write("R;20123456786;1,50;03;\r\nP;2700000000\xF1;0,00;12;\r\n");
    db::DelimitedOptions o;
    o.fromWindows1252 = true;
    o.checkLine = [](std::vector<std::string_view>& f, std::vector<std::string>& propios) {
        // The fields are read-only views, so the changed text needs an owner that outlives this
        // call: propios holds it and f[2] is pointed at it. An empty string returned accepts the
        // line.
        propios[2] = std::string(f[2]);
        for (char& c : propios[2])
            if (c == ',') c = '.';
        f[2] = propios[2];
        return f[1].size() == 11 ? std::string() : "CUIT " + std::string(f[1]);
    };
    const std::vector<std::string> columnas{"PAD_REGIMEN", "PAD_CUIT", "PAD_ALICUOTA", "PAD_GRUPO"};
    try {
        db::loadDelimitedFile(*conn, "PADRON", columnas, file, o);
        FAIL();
    } catch (const db::LineError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.reason(), "CUIT 2700000000\xC3\xB1");  // the text converted, 12 bytes
    }
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM PADRON").toInt32(), 0);
    write("R;20123456786;1,50;03;\nP;27000000001;0,00;12");
    EXPECT_EQ(db::loadDelimitedFile(*conn, "PADRON", columnas, file, o), 2);
    EXPECT_EQ(conn->scalar("SELECT PAD_ALICUOTA FROM PADRON WHERE PAD_GRUPO = 3").toText(), "1.50");
}

// The file is read in chunks: lines across a chunk's end load whole, and memory does not follow the
// file's size.
TEST_P(BulkLoad, AFileLargerThanAChunkStreams) {
    {
        std::ofstream o(file, std::ios::binary);
        // Rows take 23 or 24 bytes, about 35,000 kB in all, more than the 32,768 kB of growth
        // allowed below. Holding the whole file in memory would therefore fail the test.
        for (int i = 0; i < 1500000; ++i) o << "R;" << 20000000000LL + i << ";1,50;" << i % 100 << ";\r\n";
    }
    auto picoKb = [] {
        std::ifstream st("/proc/self/status");
        // Reads the peak resident size in kB; stol skips the blanks and stops before the unit.
        // Without that line the result is 0.
        for (std::string l; std::getline(st, l);)
            if (l.rfind("VmHWM:", 0) == 0) return std::stol(l.substr(6));
        return 0L;
    };
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    [[maybe_unused]] const long antes = picoKb();
    EXPECT_EQ(load(), 1500000);
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer keeps freed memory quarantined: no peak to read
    EXPECT_LT(picoKb() - antes, 32 * 1024) << "peak grew by " << picoKb() - antes << " kB for "
                                           << std::filesystem::file_size(file) / 1024 << " kB";
#endif
    // The last row written: i = 1499999 gives this CUIT and 99 as its remainder.
    EXPECT_EQ(conn->scalar("SELECT PAD_GRUPO FROM PADRON WHERE PAD_CUIT = '20001499999'").toInt32(), 99);
}

TEST_P(BulkLoad, AMissingFileIsAClearError) {
    EXPECT_THROW(db::loadDelimitedFile(*conn, "PADRON", {"PAD_CUIT"}, "/nonexistent/padron.txt"), db::Error);
}

TEST_P(BulkLoad, ExportWritesEveryRowAsTextWithTheChosenTerminators) {
    write("R;20123456786;1,50;03;\nP;27000000001;;12;\n");
    load();
    auto out = prueba::scratchFolder("export") / "export.TXT";
    db::ExportOptions o;
    o.rowTerminator = "\xC3\x82\n";  // "Â" and a line feed end each row, as the backup writes them
    EXPECT_EQ(db::exportDelimitedFile(
                  *conn, "SELECT PAD_CUIT, PAD_ALICUOTA, PAD_GRUPO FROM PADRON ORDER BY PAD_CUIT", out, o),
              2);
    std::ifstream in(out, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The 03 loaded into a SMALLINT comes back as 3, the empty rate leaves two tabs together, and
    // the last row gets its terminator too.
    EXPECT_EQ(text, "20123456786\t1,50\t3\xC3\x82\n27000000001\t\t12\xC3\x82\n");
    std::filesystem::remove(out);
}

TEST_P(BulkLoad, RowsStreamOneByOneAndAFailingHandlerLeavesTheConnectionUsable) {
    write("R;1;a;1;\nR;2;b;2;\nR;3;c;3;\n");
    load();
    std::vector<std::string> seen;
    EXPECT_EQ(
        conn->forEachRow("SELECT PAD_CUIT FROM PADRON WHERE PAD_GRUPO >= ? ORDER BY PAD_CUIT", {db::Value(2)},
                         [&](const std::vector<db::Column>& cols, const db::RecordSet::Row& row) {
                             EXPECT_EQ(cols.size(), 1u);
                             seen.push_back(row[0].toText());
                         }),
        2);
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "3"}));
    // The handler throws on the first of three rows, with the others still unread; the count that
    // follows needs the connection free again.
    EXPECT_THROW(conn->forEachRow("SELECT * FROM PADRON", {},
                                  [](const auto&, const auto&) { throw std::runtime_error("stop"); }),
                 std::exception);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM PADRON").toInt32(), 3);
}

}  // namespace
