// The stored-procedure catalogue on both engines: the three call paths, outputs and return values,
// result sets, the caller's transaction, and clear errors naming the procedure.
#include "platform/db/Catalogue.h"
#include "tests/support/Engines.h"

#include <gtest/gtest.h>

using db::Direction;
using db::Value;

namespace {

// A small catalogue of procedures shaped as the program's: an insert returning 0, a next-number
// with an output, a listing with a result set, and one with (in, out, in, in-out) parameters.
db::Catalogue makeCatalogue() {
    // The catalogue is returned by value, so each caller owns its own copy and whatever it adds
    // stays out of the other tests.
    db::Catalogue cat;
    cat.add(
        {"Alta_Bloqueo",
         {{"base", db::adVarChar},
          {"tabla", db::adVarChar},
          {"clave", db::adVarChar},
          {"usuario", db::adVarChar}},
         db::adInteger,
         [](db::ProcedureCall& c) {
             // Arguments are read both by position and by name. The parameter is declared as
             // "usuario" but asked for as "@usuario", so the lookup has to accept the leading at
             // sign.
             c.connection().execute(
                 "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO) VALUES (?, ?, ?, ?)",
                 {c.arg(0), c.arg(1), c.arg(2), c.arg("@usuario")});
             c.setReturn(0);
         }});
    cat.add({"GETS_PROX_NUMERO",
             {{"uen", db::adSmallInt}, {"numero", db::adInteger, Direction::Output}},
             db::adVarChar,
             [](db::ProcedureCall& c) {
                 auto& conn = c.connection();
                 // The increment comes before the read. Inside a transaction the row then stays
                 // held until commit or rollback, so a second caller waits instead of reading the
                 // same number.
                 conn.execute("UPDATE NUMERADOR SET NUM_VALOR = NUM_VALOR + 1 WHERE NUM_UEN = ?", {c.arg(0)});
                 int n =
                     conn.scalar("SELECT NUM_VALOR FROM NUMERADOR WHERE NUM_UEN = ?", {c.arg(0)}).toInt32();
                 c.setOutput(1, n);
                 // With n = 1234 the text is "1" followed by "00001234", that is "100001234".
                 // Sixteen bytes are enough for any 32-bit int: at most the prefix, eleven
                 // characters and the terminator.
                 char text[16];
                 std::snprintf(text, sizeof text, "1%08d", n);
                 c.setReturn(Value(text));
             }});
    // Only "cantidad" has a default, so this procedure takes two or three arguments. The error
    // text "expects 2 to 3 arguments" and the short calls further down both depend on that.
    cat.add({"List_Bloqueos",
             {{"usuario", db::adVarChar},
              {"desde", db::adVarChar},
              {"cantidad", db::adSmallInt, Direction::Input, Value(std::int16_t{100})}},
             std::nullopt,
             [](db::ProcedureCall& c) {
                 EXPECT_EQ(c.arg(1).type(),
                           db::Type::Text);  // dates arrive as text; the procedure parses them
                 EXPECT_TRUE(db::DateTime::parse(c.arg(1).text()));
                 // Result sets come back in the order they are added: index 0 holds the user's
                 // rows, cut at "cantidad", and index 1 the total over all users.
                 c.addResult(c.connection().query(
                     "SELECT * FROM IEBLOQUEOS WHERE BLO_USUARIO = ? ORDER BY BLO_CLAVE LIMIT ?",
                     {c.arg(0), c.arg(2)}));
                 c.addResult(c.connection().query("SELECT COUNT(*) AS TOTAL FROM IEBLOQUEOS"));
             }});
    cat.add({"Mezcla",
             {{"a", db::adInteger},
              {"b", db::adInteger, Direction::Output},
              {"c", db::adDouble},
              {"d", db::adSmallInt, Direction::InputOutput}},
             std::nullopt,
             [](db::ProcedureCall& c) {
                 // The caller passes Null in the place of this output. The body then sets one
                 // output by name and the other by zero-based position, which must both reach the
                 // right parameter.
                 EXPECT_TRUE(c.arg(1).isNull());
                 c.setOutput("b", c.arg(0).toInt32() * 2);
                 c.setOutput(3, c.arg(3).toInt32() + 1);
             }});
    // The body fails inside the engine, on a table that does not exist. That gives the error cases
    // a failure that arises during the run and not while arguments are checked.
    cat.add({"Falla", {}, db::adInteger, [](db::ProcedureCall& c) {
                 c.connection().execute("SELECT * FROM NO_EXISTE");
             }});
    return cat;
}

// Inside this namespace the plain name Catalogue means the fixture, so the class under test has to
// be written db::Catalogue throughout.
class Catalogue : public prueba::EmptyDatabaseTest {
  protected:
    void SetUp() override {
        EmptyDatabaseTest::SetUp();
        // A skip requested in the base SetUp only leaves that function, and control comes back
        // here. Without this return the statements below would run although the test was skipped.
        if (IsSkipped()) return;
        conn->execute(
            "CREATE TABLE IEBLOQUEOS (BLO_BASE VARCHAR(20), BLO_TABLA VARCHAR(30), BLO_CLAVE VARCHAR(50), "
            "BLO_USUARIO VARCHAR(20), PRIMARY KEY (BLO_BASE, BLO_TABLA, BLO_CLAVE))");
        conn->execute("CREATE TABLE NUMERADOR (NUM_UEN SMALLINT PRIMARY KEY, NUM_VALOR INTEGER)");
        // The counter starts at 1233, so the first number handed out is 1234. Several expectations
        // below are built on this pair.
        conn->execute("INSERT INTO NUMERADOR VALUES (1, 1233)");
    }
    db::Catalogue cat = makeCatalogue();
};

ORV_ON_BOTH_ENGINES(Catalogue);

TEST_P(Catalogue, PositionalCallsConvertArgumentsAndReturnTheValue) {
    // The name is given in lower case and the key as an integer. It is declared adVarChar, so 42
    // has to reach the column as the text "42".
    auto r = cat.call(*conn, "alta_bloqueo",
                      {Value("BASE_DE_DATOS"), Value("IECTBASIENTO"), Value(42), Value("ANA")});
    EXPECT_EQ(r.returnValue.type(), db::Type::Int32);
    EXPECT_EQ(r.returnValue.toInt32(), 0);
    EXPECT_EQ(conn->scalar("SELECT BLO_CLAVE FROM IEBLOQUEOS").toText(), "42");
    EXPECT_TRUE(r.resultSets.empty());
}

TEST_P(Catalogue, OutputsComeBackInDeclarationOrderWhateverTheirPositions) {
    // The text "21" is converted to the declared integer before the body doubles it to 42. The
    // in-out parameter enters as 9 and leaves as 10.
    auto r = cat.call(*conn, "MEZCLA", {Value("21"), Value(), Value(1.5), Value(std::int16_t{9})});
    ASSERT_EQ(r.outputs.size(), 2u);
    EXPECT_EQ(r.outputs[0].toInt32(), 42);  // argument 2
    EXPECT_EQ(r.outputs[1].toInt32(), 10);  // argument 4
    // The body stores a 32-bit 10, yet the output reads back as Int16: outputs are converted to
    // their declared type, here adSmallInt.
    EXPECT_EQ(r.outputs[1].type(), db::Type::Int16);
    EXPECT_TRUE(r.returnValue.isNull());
}

TEST_P(Catalogue, TheCallEscapeIsParsedOnceAndRunsInTheCallersTransaction) {
    auto esc = db::CallEscape::parse("{? = call GETS_PROX_NUMERO (?, ?)}");
    EXPECT_TRUE(esc.hasReturn());
    // The marker in "? =" stands for the return value and is not counted, so two values are
    // expected at run time, one of them a placeholder for the output.
    EXPECT_EQ(esc.markers(), 2);
    EXPECT_EQ(esc.procedure(), "GETS_PROX_NUMERO");
    {
        db::Transaction save(*conn);
        auto r = esc.run(cat, *conn, {Value(std::int16_t{1}), Value()});
        EXPECT_EQ(r.returnValue.toText(), "100001234");
        EXPECT_EQ(r.outputs.at(0).toInt32(), 1234);
        auto other = fresh->open();
        EXPECT_EQ(other->scalar("SELECT NUM_VALOR FROM NUMERADOR").toInt32(), 1233);  // not before commit
    }  // rolled back: the number goes back with the save
    EXPECT_EQ(conn->scalar("SELECT NUM_VALOR FROM NUMERADOR").toInt32(), 1233);
    // A literal may take the place of a marker: the 1 is fixed in the text and the single value
    // passed belongs to the output. The number is 1234 again because the rollback above gave it
    // back.
    auto compact = db::CallEscape::parse("{?=CALL GETS_PROX_NUMERO(1,?)}");
    EXPECT_EQ(compact.markers(), 1);
    EXPECT_EQ(compact.run(cat, *conn, {Value()}).outputs.at(0).toInt32(), 1234);
}

TEST_P(Catalogue, ExecTextIsConvertedByDeclaredTypesNeverRunAsSql) {
    cat.call(*conn, "Alta_Bloqueo", {Value("B"), Value("T"), Value("1"), Value("ANA")});
    cat.call(*conn, "Alta_Bloqueo", {Value("B"), Value("T"), Value("2"), Value("O'Brien")});
    auto r = cat.execText(*conn, "Exec List_Bloqueos 'ANA', '05/03/2024', '1'");
    ASSERT_EQ(r.resultSets.size(), 2u);
    EXPECT_EQ(r.resultSets[0].recordCount(), 1);
    EXPECT_EQ(r.resultSets[1]["TOTAL"].toInt32(), 2);
    // Quotes inside values stay data; the default fills the missing trailing argument.
    r = cat.execText(*conn, "EXECUTE dbo.list_bloqueos 'O''Brien', '20240305' ;");
    EXPECT_EQ(r.firstResult()["BLO_CLAVE"].toText(), "2");
    // The doubled quote does not end the literal, so everything up to the last quote before the
    // comma is one user name. It matches no row, and the count of 2 afterwards shows that no
    // DELETE ran.
    r = cat.execText(*conn, "exec List_Bloqueos 'x''; DELETE FROM IEBLOQUEOS; --', '20240305'");
    EXPECT_EQ(r.firstResult().recordCount(), 0);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM IEBLOQUEOS").toInt32(), 2);
}

// One rejected EXEC text with the error kind it must raise and a fragment that its message must
// contain.
struct BadCall {
    const char* text;
    db::ErrorKind kind;
    const char* mentions;
};

TEST_P(Catalogue, BadInputGivesClearErrorsNamingTheProcedure) {
    const BadCall cases[] = {
        {"Exec No_Existe 'a'", db::ErrorKind::NotFound, "No_Existe"},
        {"Exec Alta_Bloqueo 'a', 'b'", db::ErrorKind::BadArgument,
         "Alta_Bloqueo: expects 4 arguments, 2 given"},
        {"Exec GETS_PROX_NUMERO 'uno', NULL", db::ErrorKind::BadArgument,
         "GETS_PROX_NUMERO: parameter 1 (uen, adSmallInt)"},
        {"Exec List_Bloqueos 'a', 'b', 'c', 'd'", db::ErrorKind::BadArgument, "expects 2 to 3 arguments"},
        {"Exec List_Bloqueos 'a', 'sin cerrar", db::ErrorKind::BadArgument, "unclosed quote"},
        {"SELECT * FROM IEBLOQUEOS", db::ErrorKind::BadArgument, "EXEC expected"},
        {"Exec Falla", db::ErrorKind::General, "Falla: "},
    };
    for (const auto& c : cases) {
        try {
            cat.execText(*conn, c.text);
            // A non-fatal failure lets the loop go on, so one wrongly accepted text does not hide
            // the result of the others.
            ADD_FAILURE() << c.text << " accepted";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(db::CallEscape::parse("? = call X (?)"), db::Error);
    EXPECT_THROW(db::CallEscape::parse("{? call X (?)}"), db::Error);
    EXPECT_THROW(db::CallEscape::parse("{? = call X (?}"), db::Error);
    auto esc = db::CallEscape::parse("{call Alta_Bloqueo (?, ?, ?, ?)}");
    // The text itself is well formed with four markers, so parsing succeeds and the wrong number
    // of values is noticed only when it runs.
    EXPECT_THROW(esc.run(cat, *conn, {Value(1)}), db::Error);
    // Names are unique without regard to case, so this clashes with "Alta_Bloqueo" even though its
    // parameters differ.
    EXPECT_THROW(cat.add({"ALTA_BLOQUEO", {}, std::nullopt, [](db::ProcedureCall&) {}}), db::Error);
}

TEST(CatalogueNames, AreCaseInsensitiveAndListedOnce) {
    db::Catalogue cat = makeCatalogue();
    EXPECT_EQ(cat.size(), 5u);
    EXPECT_NE(cat.find(" gets_prox_numero "), nullptr);
    EXPECT_EQ(cat.find("Alta_Otra"), nullptr);
    EXPECT_EQ(cat.names().front(), "Alta_Bloqueo");
    EXPECT_EQ(cat.require("list_BLOQUEOS").parameters.size(), 3u);
}

// Names looked up in turns, long and short, known or not: each finds its own procedure or none.
TEST(CatalogueNames, EachLookupFindsItsOwnWhateverCameBefore) {
    db::Catalogue cat = makeCatalogue();
    const struct {
        const char* name;
        const char* found;  // nullptr: none
    } cases[] = {
        {"  GETS_PROX_NUMERO\t", "GETS_PROX_NUMERO"},
        {"Alta_Bloqueo", "Alta_Bloqueo"},
        {"alta_bloqueo_y_algo_mas_largo_que_todos", nullptr},
        {"list_bloqueos", "List_Bloqueos"},
        {"", nullptr},
        {"GETS_PROX", nullptr},
        {"gets_prox_numero", "GETS_PROX_NUMERO"},
    };
    // The second round makes the first name follow the last one and repeats every lookup,
    // including those that found nothing.
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (const auto& c : cases) {
            const db::Procedure* p = cat.find(c.name);
            if (c.found) {
                // This must be the fatal form: it leaves the test before a null pointer is
                // dereferenced on the next line.
                ASSERT_NE(p, nullptr) << c.name;
                EXPECT_EQ(p->name, c.found);
            } else {
                EXPECT_EQ(p, nullptr) << c.name;
            }
        }
}

// A procedure that never went through the catalogue's checks, with a type code that has no kind: every
// call refuses it the same way, the first and the next ones.
TEST_P(Catalogue, AnUnknownTypeCodeIsRefusedOnEveryCall) {
    for (int code : {250, 999, -1}) {
        const db::Procedure p{"X", {{"a", code}}, std::nullopt, [](db::ProcedureCall&) {}};
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_THROW(cat.call(*conn, p, {Value(1)}), db::ConversionError) << code << ", call " << vez;
    }
    // The text "7" becomes a 16-bit 7 for the parameter and a 32-bit 7 for the declared return
    // type, which is why the comparison is with an int32 value.
    const db::Procedure bien{
        "Y", {{"a", db::adSmallInt}}, db::adInteger, [](db::ProcedureCall& c) { c.setReturn(c.arg(0)); }};
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(cat.call(*conn, bien, {Value("7")}).returnValue, Value(std::int32_t{7}));
}

}  // namespace
