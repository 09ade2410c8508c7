// One suite on both engines: typed round trips, isolation, rollback, detached sets, injection,
// catalogue questions, collation, updatable sets, errors.
#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "tests/support/Engines.h"
#include "tests/support/EsperasEstacion.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using db::Value;

namespace {

// The fixture hides the name of db::Connection inside this namespace, so the class under test is
// written with its prefix. Tables are not created up front; each test builds the ones it needs.
class Connection : public prueba::EmptyDatabaseTest {
  protected:
    // Only the key is mandatory, which lets insertAccount fill two columns and leave the others
    // Null. The name column carries the es_ci collation that the comparison and ordering checks
    // rely on.
    void createAccounts() {
        conn->execute(
            "CREATE TABLE MAESTROCUENTAS (MAE_CUENTA INTEGER NOT NULL PRIMARY KEY, "
            "MAE_RAZONSOCIAL VARCHAR(40) COLLATE es_ci, MAE_UEN SMALLINT, MAE_SALDO NUMERIC(14,4), "
            "MAE_TASA DOUBLE PRECISION, MAE_ACTIVA SMALLINT, MAE_ALTA DATE, MAE_HORA TIMESTAMP, MAE_NIVEL "
            "SMALLINT)");
    }
    // The name arrives as a C string and would end at an embedded NUL. Texts holding one have to
    // be passed as a Value built from a std::string instead.
    void insertAccount(int cuenta, const char* nombre) {
        conn->execute("INSERT INTO MAESTROCUENTAS (MAE_CUENTA, MAE_RAZONSOCIAL) VALUES (?, ?)",
                      {Value(cuenta), Value(nombre)});
    }
    // The connection is a parameter so the same question can be put to the one that is saving and
    // to another one looking on.
    std::int64_t count(db::Connection& c) {
        return c.scalar("SELECT COUNT(*) FROM MAESTROCUENTAS").toInt32();
    }
};

ORV_ON_BOTH_ENGINES(Connection);

TEST_P(Connection, ValuesOfEveryKindRoundTripWithTheirTypes) {
    createAccounts();
    auto alta = db::DateTime::date(2024, 3, 5);
    db::DateTime hora{2024, 3, 5, 14, 30, 15};
    // There is no column list, so the nine values must follow the order of the columns in
    // createAccounts.
    conn->execute("INSERT INTO MAESTROCUENTAS VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {Value(7), Value("Pérez 'el gordo'"), Value(std::int16_t{3}),
                   Value(*db::Currency::parse("1234.5678")), Value(0.1), Value(true), Value(alta),
                   Value(hora), Value()});
    db::RecordSet rs = conn->query("SELECT * FROM MAESTROCUENTAS");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["MAE_CUENTA"].type(), db::Type::Int32);
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].text(), "Pérez 'el gordo'");
    EXPECT_EQ(rs["MAE_UEN"].type(), db::Type::Int16);
    EXPECT_EQ(rs["MAE_SALDO"].type(), db::Type::Currency);
    EXPECT_EQ(rs["MAE_SALDO"].toCurrency().toFixed(), "1234.5678");
    EXPECT_EQ(rs["MAE_TASA"].toDouble(), 0.1);
    // The boolean true is kept in a SMALLINT column and reads back as the number 1.
    EXPECT_EQ(rs["MAE_ACTIVA"].toInt32(), 1);
    EXPECT_EQ(rs["MAE_ALTA"].toDate(), alta);
    EXPECT_EQ(rs["MAE_HORA"].toDate(), hora);
    EXPECT_TRUE(rs["MAE_NIVEL"].isNull());
    EXPECT_EQ(
        conn->scalar("SELECT " + conn->dialect().yyyymmdd("MAE_ALTA") + " FROM MAESTROCUENTAS").toText(),
        "20240305");
    // The bound date must compare as a date with the stored one; being the same day, it satisfies
    // ">=" and the row is counted.
    EXPECT_EQ(
        conn->scalar("SELECT COUNT(*) FROM MAESTROCUENTAS WHERE MAE_ALTA >= ?", {Value(alta)}).toInt32(), 1);
}

// A money column holding a whole number beyond what an amount holds (SQLite keeps what it is given; the
// server refuses it at the write): read as that number, never as an amount wrapped around.
TEST_P(Connection, AWholeNumberBeyondAnAmountReadsAsTheNumberItIs) {
    createAccounts();
    const std::string alta =
        "INSERT INTO MAESTROCUENTAS (MAE_CUENTA, MAE_SALDO) VALUES (1, 10000000000000000)";
    if (!isSqlite()) {
        // NUMERIC(14,4) leaves ten digits before the decimal point and this number has seventeen,
        // so PostgreSQL rejects the insert.
        EXPECT_ANY_THROW(conn->execute(alta));
        return;
    }
    conn->execute(alta);
    db::RecordSet rs = conn->query("SELECT MAE_SALDO FROM MAESTROCUENTAS");
    ASSERT_EQ(rs.recordCount(), 1);
    // 1e16 is exactly representable as a double, so strict equality is right here and any rounding
    // or wrapping would show.
    EXPECT_EQ(rs["MAE_SALDO"].toDouble(), 1e16);
}

TEST_P(Connection, ATransactionIsInvisibleToOtherConnectionsUntilCommit) {
    createAccounts();
    auto other = fresh->open();
    db::Transaction save(*conn);
    insertAccount(1, "uno");
    EXPECT_EQ(count(*conn), 1);   // the save sees its own rows
    EXPECT_EQ(count(*other), 0);  // nobody else does
    save.commit();
    EXPECT_EQ(count(*other), 1);
}

TEST_P(Connection, RollbackLeavesNothingAndRunsItsHooksOnce) {
    createAccounts();
    int rolledBack = 0, committed = 0;
    {
        // The inner block exists for its end: the transaction is destroyed there without a commit,
        // and that is what rolls it back and runs the rollback hook.
        db::Transaction save(*conn);
        insertAccount(1, "uno");
        conn->onRollback([&] { ++rolledBack; });
        conn->onCommit([&] { ++committed; });
    }  // destroyed without commit
    EXPECT_EQ(count(*conn), 0);
    EXPECT_EQ(rolledBack, 1);
    EXPECT_EQ(committed, 0);
    EXPECT_FALSE(conn->inTransaction());
    // The second half uses begin and commit directly. Its hook must not fire, so the counter stays
    // at the 1 left by the first rollback.
    conn->begin();
    conn->onRollback([&] { ++rolledBack; });
    conn->commit();
    EXPECT_EQ(rolledBack, 1);  // a committed transaction forgets its rollback hooks
    // With no transaction open there is nothing a hook could belong to, so registering one is an
    // error and not silently ignored.
    EXPECT_THROW(conn->onRollback([] {}), db::Error);
}

TEST_P(Connection, AConnectionClosedInsideASaveRollsItBackWithItsHooks) {
    createAccounts();
    auto station = fresh->open();
    int hooks = 0;
    station->begin();
    station->execute("INSERT INTO MAESTROCUENTAS (MAE_CUENTA) VALUES (1)");
    station->onRollback([&] { ++hooks; });
    // The connection is destroyed while its transaction is still open. The hook must run during
    // that destruction, and the row must not be visible to the other connection.
    station.reset();
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(count(*conn), 0);
}

TEST_P(Connection, AFailedStatementInsideASaveIsNeverReportedAsCommitted) {
    createAccounts();
    insertAccount(1, "uno");
    // The transaction is driven by hand because the test has to see what commit itself answers,
    // which a scoped object would keep out of reach once destroyed.
    conn->begin();
    insertAccount(2, "dos");
    EXPECT_THROW(insertAccount(1, "repetida"), db::Error);
    if (!isSqlite()) {
        // PostgreSQL aborts the transaction: its commit must fail, not answer success.
        EXPECT_THROW(conn->commit(), db::Error);
        EXPECT_EQ(count(*conn), 1);
    } else {
        // SQLite undoes just the failing statement and leaves the transaction open, so it takes an
        // explicit rollback to remove row 2. Both engines end with the single row written before
        // the save.
        conn->rollback();
        EXPECT_EQ(count(*conn), 1);
    }
    EXPECT_FALSE(conn->inTransaction());
}

TEST_P(Connection, ASavepointLetsASaveGoOnAfterAFailedStatement) {
    createAccounts();
    insertAccount(1, "uno");
    db::Transaction save(*conn);
    insertAccount(2, "dos");
    {
        // The savepoint is taken after row 2 and before the failing insert. PostgreSQL refuses
        // further statements after an error until it is rolled back to such a point, so without it
        // row 3 could not be written.
        db::Savepoint attempt(*conn);
        EXPECT_THROW(insertAccount(1, "repetida"), db::Error);
    }  // rolled back to the savepoint only
    insertAccount(3, "tres");
    save.commit();
    EXPECT_EQ(count(*conn), 3);
}

TEST_P(Connection, ACommandRunningPastItsTimeOutIsStopped) {
    conn->setTimeout(std::chrono::seconds(1));
    auto started = std::chrono::steady_clock::now();
    try {
        // Counting to a thousand million takes far longer than the one second allowed, and the
        // query touches no table, so the only thing that can end it early is the time-out.
        conn->query(
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 1000000000) "
            "SELECT COUNT(*) FROM c");
        FAIL() << "not stopped";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Busy) << e.what();
    }
    // The upper bound is loose on purpose: it shows that the query was interrupted without
    // depending on how quickly the engine notices.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    conn->setTimeout(std::chrono::seconds(0));
    EXPECT_EQ(conn->scalar("SELECT 1").toInt32(), 1);  // the connection goes on
}

TEST_P(Connection, TheTimeOutInForceCanBeReadBack) {
    EXPECT_EQ(conn->timeout(), std::chrono::seconds(3600));  // the default
    conn->setTimeout(std::chrono::seconds(1200));
    EXPECT_EQ(conn->timeout(), std::chrono::seconds(1200));
    // Zero does not mean "no limit": it puts the default of 3600 seconds back in force.
    conn->setTimeout(std::chrono::seconds(0));
    EXPECT_EQ(conn->timeout(), std::chrono::seconds(3600));
}

TEST_P(Connection, DuplicateKeysAreReportedAsSuch) {
    createAccounts();
    insertAccount(1, "uno");
    try {
        insertAccount(1, "otra");
        FAIL() << "duplicate accepted";
    } catch (const db::Error& e) {
        // Each engine reports a repeated key with its own code; callers need one question that
        // answers the same for both.
        EXPECT_TRUE(e.isUniqueViolation()) << e.what();
    }
}

TEST_P(Connection, RecordSetsStayReadableAfterTheirConnectionCloses) {
    createAccounts();
    insertAccount(1, "uno");
    insertAccount(2, "dos");
    db::RecordSet rs =
        conn->query("SELECT MAE_CUENTA, MAE_RAZONSOCIAL FROM MAESTROCUENTAS ORDER BY MAE_CUENTA");
    // The connection is gone before a single row is read, so the set must already hold all its
    // rows and column names by itself.
    conn.reset();
    rs.moveLast();
    EXPECT_EQ(rs["MAE_RAZONSOCIAL"].toText(), "dos");
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_P(Connection, ValuesThatLookLikeSqlStayData) {
    createAccounts();
    const char* evil = "x'); DROP TABLE MAESTROCUENTAS; --";
    insertAccount(1, evil);
    EXPECT_EQ(
        conn->scalar("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL = ?", {Value(evil)})
            .toText(),
        evil);
    // If this text were pasted into the statement the condition would be true for every row. Bound
    // as a value it is just a name nobody has, so no row is found.
    EXPECT_EQ(conn->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL = ?", {Value("' OR '1'='1")})
                  .recordCount(),
              0);
    EXPECT_TRUE(conn->tableExists("MAESTROCUENTAS"));
}

// How a text travels as a parameter, the same on both engines: whole, byte for byte, or refused at
// the binding. PostgreSQL would cut a text at a NUL ("SUPERVISOR\0X" found the SUPERVISOR row).
TEST_P(Connection, TextParametersAreBoundWholeOrRefused) {
    createAccounts();
    insertAccount(1, "SUPERVISOR");
    // The text is a std::string because several cases contain a NUL, and the flag says whether the
    // binding must take it or refuse it.
    struct Caso {
        const char* nombre;
        std::string texto;
        bool admitido;
    };
    // Texts with a NUL are built with an explicit length, since a bare literal would stop at the
    // first one. "Espa\xF1" and "a" are separate literals because the "a" would otherwise be read
    // as another hex digit of the escape.
    const Caso casos[] = {
        {"plain", "SUPERVISOR2", true},
        {"accents and ñ", "Ñandú Pérez", true},
        {"four-byte character", "grano \xF0\x9F\x8C\xBE", true},
        {"empty", "", true},
        {"embedded NUL", std::string("SUPERVISOR\0X", 12), false},
        {"only a NUL", std::string(1, '\0'), false},
        {"Windows-1252 byte",
         "Espa\xF1"
         "a",
         false},
        {"cut sequence", "SUPERVISOR\xC3", false},
        {"overlong encoding", "\xC0\xAF", false},
        {"UTF-16 surrogate", "\xED\xA0\x80", false},
        {"long plain text", "SUPERVISOR DE LA CASA CENTRAL", true},
        {"long text with accents", "Cooperativa Agrícola Ñandú de Pérez", true},
        {"NUL among the first eight bytes", std::string("SUPER\0VISOR DE LA CASA", 23), false},
        {"NUL at the eighth byte", std::string("SUPERVI\0SOR", 12), false},
        {"Windows-1252 byte in a long text",
         "Compa\xF1"
         "ia de granos del sur",
         false},
    };
    // Account 1 is the SUPERVISOR row inserted above. The number grows only for accepted texts, so
    // at the end it must equal the number of rows in the table.
    int cuenta = 1;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const char* buscar = "SELECT MAE_CUENTA FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL = ?";
        if (c.admitido) {
            insertAccount(++cuenta, c.texto.c_str());
            db::RecordSet rs = conn->query(buscar, {Value(c.texto)});
            // Exactly one row has to match. A text cut short on its way could meet the SUPERVISOR
            // row instead, and the account number checked next would give that away.
            ASSERT_EQ(rs.recordCount(), 1);
            EXPECT_EQ(rs.field(0).toInt32(), cuenta);
            EXPECT_EQ(conn->scalar("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CUENTA = ?",
                                   {Value(cuenta)})
                          .toText(),
                      c.texto);
            continue;
        }
        try {
            conn->query(buscar, {Value(c.texto)});
            ADD_FAILURE() << "looked up";
        } catch (const db::InvalidText& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::BadArgument);
            // Searching backwards from position 0 makes this a "starts with" check. The message
            // gives the position of the offending value, counted from 1.
            EXPECT_EQ(std::string(e.what()).rfind("Texto no admitido por la base de datos: el valor 1 ", 0),
                      0u)
                << e.what();
        }
        EXPECT_THROW(conn->execute("INSERT INTO MAESTROCUENTAS (MAE_CUENTA, MAE_RAZONSOCIAL) VALUES (?, ?)",
                                   {Value(99), Value(c.texto)}),
                     db::InvalidText);
        // The same refusal is expected from a prepared statement and from row-by-row reading, so
        // no route to the engine skips the check made for a plain query.
        EXPECT_THROW(conn->prepare(buscar)->query({Value(c.texto)}), db::InvalidText);
        EXPECT_THROW(conn->forEachRow(buscar, {Value(c.texto)}, [](const auto&, const auto&) {}),
                     db::InvalidText);
        // Account 99 was the number given together with each refused text; its absence shows that
        // the insert was stopped as a whole.
        EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM MAESTROCUENTAS WHERE MAE_CUENTA = 99").toInt32(), 0);
    }
    EXPECT_EQ(count(*conn), cuenta);
}

TEST_P(Connection, WrongMarkerCountsAndBadSqlAreClearErrors) {
    createAccounts();
    // The statement has one marker and no values are passed. This must be an error and not a
    // search with a missing value taken as Null.
    EXPECT_THROW(conn->execute("SELECT * FROM MAESTROCUENTAS WHERE MAE_CUENTA = ?"), db::Error);
    EXPECT_THROW(conn->query("SELECT * FROM NO_EXISTE"), db::Error);
    try {
        conn->query("SELEC 1");
        FAIL();
    } catch (const db::Error& e) {
        // The message has to quote the statement that failed, so that the person reading it can
        // tell which one it was.
        EXPECT_NE(std::string(e.what()).find("SELEC 1"), std::string::npos) << e.what();
    }
}

TEST_P(Connection, NamesCompareAndSortInTheSpanishCollation) {
    createAccounts();
    int n = 0;
    // The names go in unordered, so the order read back comes from the collation: "álamo" sorts as
    // if unaccented, case is ignored, and ñ is a letter of its own between N and O.
    for (const char* name : {"Oso", "ñandú", "Nube", "álamo", "NANDU", "Zorro"}) insertAccount(++n, name);
    db::RecordSet rs = conn->query("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS ORDER BY MAE_RAZONSOCIAL");
    std::vector<std::string> got;
    for (; !rs.eof(); rs.moveNext()) got.push_back(rs[0].toText());
    EXPECT_EQ(got, (std::vector<std::string>{"álamo", "NANDU", "Nube", "ñandú", "Oso", "Zorro"}));
    EXPECT_EQ(
        conn->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL = ?", {Value("OSO")}).recordCount(),
        1);
    // Case is ignored but ñ is not taken for n: "Nandu" finds "NANDU" and leaves "ñandú" out,
    // hence one row and not two.
    EXPECT_EQ(
        conn->query("SELECT * FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL = ?", {Value("Nandu")}).recordCount(),
        1);
    // No name here that starts with a plain n sorts after "nz", so the first one greater must be
    // "ñandú". A collation treating ñ as n would answer "Oso".
    EXPECT_EQ(conn->query("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL > ? ORDER BY "
                          "MAE_RAZONSOCIAL",
                          {Value("nz")})
                  .field(0)
                  .toText(),
              "ñandú");
    // The dialect supplies the comparison for each engine. "nu%" must match "Nube" despite the
    // capital and must not match "ñandú" or "NANDU".
    EXPECT_EQ(conn->query("SELECT * FROM MAESTROCUENTAS WHERE " +
                              conn->dialect().likeInsensitive("MAE_RAZONSOCIAL"),
                          {Value("nu%")})
                  .recordCount(),
              1);
}

TEST_P(Connection, CatalogueQuestionsAreAnsweredWithoutSystemTables) {
    createAccounts();
    EXPECT_TRUE(conn->tableExists("maestrocuentas"));
    EXPECT_FALSE(conn->tableExists("IEBLOQUEOS"));
    EXPECT_TRUE(conn->columnExists("MAESTROCUENTAS", "mae_razonsocial"));
    EXPECT_FALSE(conn->columnExists("MAESTROCUENTAS", "MAE_FORMATO"));
    // Table names written with "#" are translated before they are sent, and questions about such a
    // table must use the name that tempTableName gives.
    conn->execute(
        db::mapTempTables("CREATE TABLE #VTOS (FECHADEUDA DATE NOT NULL, SALDOCUOTA NUMERIC(14,4))"));
    EXPECT_TRUE(conn->tableExists(db::tempTableName("#VTOS")));
    EXPECT_TRUE(conn->columnExists(db::tempTableName("#VTOS"), "SALDOCUOTA"));
    auto other = fresh->open();
    EXPECT_FALSE(other->tableExists(db::tempTableName("#VTOS")));  // temporary tables are per connection
    auto tables = conn->tables();
    // The temporary table exists at this point, so a count of 1 also shows that the list leaves it
    // out.
    EXPECT_EQ(tables.size(), 1u);
    EXPECT_TRUE(conn->triggers().empty());
    conn->execute("CREATE TABLE AUDITORIA (AUD_TABLA VARCHAR(30))");
    // SQLite takes the trigger's body inline, while PostgreSQL needs a function first and then a
    // trigger calling it, hence two statements sent as a script.
    if (isSqlite())
        conn->execute(
            "CREATE TRIGGER TRA_MAESTROCUENTAS AFTER INSERT ON MAESTROCUENTAS BEGIN "
            "INSERT INTO AUDITORIA VALUES ('MAESTROCUENTAS'); END");
    else
        conn->executeScript(
            "CREATE FUNCTION tra_f() RETURNS trigger AS $$ BEGIN INSERT INTO AUDITORIA VALUES "
            "('MAESTROCUENTAS'); "
            "RETURN NEW; END $$ LANGUAGE plpgsql; CREATE TRIGGER TRA_MAESTROCUENTAS AFTER INSERT ON "
            "MAESTROCUENTAS FOR EACH ROW EXECUTE FUNCTION tra_f()");
    auto triggers = conn->triggers();
    ASSERT_EQ(triggers.size(), 1u);
    // PostgreSQL folds unquoted names to lower case and SQLite keeps them as written, so either
    // spelling is right.
    EXPECT_TRUE(triggers[0] == "TRA_MAESTROCUENTAS" || triggers[0] == "tra_maestrocuentas") << triggers[0];
    conn->execute(db::mapTempTables("DROP TABLE #VTOS"));
}

TEST_P(Connection, PreparedStatementsRunManyTimes) {
    createAccounts();
    auto insert = conn->prepare("INSERT INTO MAESTROCUENTAS (MAE_CUENTA, MAE_RAZONSOCIAL) VALUES (?, ?)");
    // The statement was prepared before the transaction began and is run inside it, so preparing
    // must not tie it to the state of that moment.
    db::Transaction save(*conn);
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(insert->execute({Value(i), Value("c" + std::to_string(i))}), 1);
    save.commit();
    auto select = conn->prepare("SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CUENTA = ?");
    EXPECT_EQ(select->query({Value(42)}).field(0).toText(), "c42");
    // The answer is the number of rows changed: 50 were inserted and those numbered 1 to 10
    // satisfy the condition.
    EXPECT_EQ(
        conn->execute("UPDATE MAESTROCUENTAS SET MAE_UEN = ? WHERE MAE_CUENTA <= ?", {Value(1), Value(10)}),
        10);
}

// One insert run row after row: each row reads back as it was given, whatever the row before held at
// each marker (the same value, another one, another kind, Null), also after a row refused halfway and
// after the table changed between two rows.
TEST_P(Connection, EachRowOfAnInsertRunAgainIsWrittenAsGiven) {
    createAccounts();
    const std::string alta =
        "INSERT INTO MAESTROCUENTAS (MAE_CUENTA, MAE_RAZONSOCIAL, MAE_UEN, MAE_SALDO, MAE_TASA, MAE_ALTA) "
        "VALUES (?, ?, ?, ?, ?, ?)";
    const Value diez(*db::Currency::parse("10")), fecha(db::DateTime::date(2024, 3, 5));
    const Value uno(std::int16_t{1}), dos(std::int16_t{2});
    // The rows are chosen by what changes from one to the next: 2 repeats everything but the key,
    // 3 turns values into Null, 4 turns Null back into values and values into Null, and 5 and 6
    // repeat 4 around the two disturbances below.
    const std::vector<db::Params> filas = {{Value(1), Value("uno"), uno, diez, Value(0.5), fecha},
                                           {Value(2), Value("uno"), uno, diez, Value(0.5), fecha},
                                           {Value(3), Value(), Value(), Value(*db::Currency::parse("10.25")),
                                            Value(), Value(db::DateTime::date(2024, 3, 6))},
                                           {Value(4), Value("cuatro"), dos, Value(), Value(0.25), Value()},
                                           {Value(5), Value("cuatro"), dos, Value(), Value(0.25), Value()},
                                           {Value(6), Value("cuatro"), dos, Value(), Value(0.25), Value()},
                                           {Value(7), Value("siete"), dos, diez, Value(0.25), fecha}};
    for (const db::Params& fila : filas) {
        // The refused row offers 50 as its key and fails at the second value. If that 50 stayed
        // behind at its marker, row 5 would be written under the wrong number.
        if (fila[0].toInt32() == 5) {
            // Refused at its name, after its number was given: the next row is written whole.
            EXPECT_THROW(conn->execute(
                             alta, {Value(50), Value(std::string("ma\0l", 4)), uno, diez, Value(0.5), fecha}),
                         db::Error);
        }
        // A new index changes the schema between two runs of the same text, so a statement kept
        // prepared has to survive it or be prepared again.
        if (fila[0].toInt32() == 6)
            conn->execute("CREATE INDEX MAESTROCUENTAS_UEN ON MAESTROCUENTAS (MAE_UEN)");
        conn->execute(alta, fila);
    }
    db::RecordSet rs = conn->query(
        "SELECT MAE_CUENTA, MAE_RAZONSOCIAL, MAE_UEN, MAE_SALDO, MAE_TASA, MAE_ALTA FROM MAESTROCUENTAS "
        "ORDER BY MAE_CUENTA");
    // Seven rows exactly: the refused one with key 50 must not be among them.
    ASSERT_EQ(rs.recordCount(), static_cast<int>(filas.size()));
    for (const db::Params& fila : filas) {
        for (int c = 0; c < static_cast<int>(fila.size()); ++c) {
            // Whole values are compared, so a Null must come back as Null and not as zero or an
            // empty text.
            EXPECT_EQ(rs.field(c), fila[static_cast<std::size_t>(c)])
                << "row " << fila[0].toInt32() << ", column " << c;
        }
        rs.moveNext();
    }
}

// A text run again finds its own statement whatever ran between: the same text row after row, two
// texts in turns, and more texts than the connection keeps prepared before the first ones come back.
TEST_P(Connection, ATextRunAgainRunsItsOwnStatement) {
    createAccounts();
    for (int i = 1; i <= 3; ++i) insertAccount(i, ("c" + std::to_string(i)).c_str());
    const std::string nombre = "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS WHERE MAE_CUENTA = ?";
    const std::string cuenta = "SELECT MAE_CUENTA FROM MAESTROCUENTAS WHERE MAE_RAZONSOCIAL = ?";
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(conn->scalar(nombre, {Value(i)}).toText(), "c" + std::to_string(i));
    // Alternating the two texts means that each run follows a different statement. One returns a
    // name and the other a number, so a mix-up cannot go unnoticed.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(conn->scalar(nombre, {Value(i)}).toText(), "c" + std::to_string(i));
        EXPECT_EQ(conn->scalar(cuenta, {Value("c" + std::to_string(i))}).toInt32(), i);
    }
    // Two hundred different texts push the earlier ones out of whatever is kept. Each adds its own
    // k to the count of 3, so the answer tells which text really ran.
    for (int k = 0; k < 200; ++k)
        EXPECT_EQ(conn->scalar("SELECT COUNT(*) + " + std::to_string(k) + " FROM MAESTROCUENTAS").toInt32(),
                  3 + k);
    EXPECT_EQ(conn->scalar(cuenta, {Value("c2")}).toInt32(), 2);
    EXPECT_EQ(conn->scalar(nombre, {Value(3)}).toText(), "c3");
    // This is the first of those two hundred texts, asked again after all the others.
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) + 0 FROM MAESTROCUENTAS").toInt32(), 3);
}

// Texts of one length in turns, more of them than a save's writers use: each runs its own statement.
TEST_P(Connection, TextsOfOneLengthInTurnsRunTheirOwnStatements) {
    createAccounts();
    for (int i = 1; i <= 3; ++i) insertAccount(i, ("c" + std::to_string(i)).c_str());
    // From 10 to 21 every number has two digits, so the twelve texts have the same length and
    // differ only in those digits. The answers run from 13 to 24, one for each text.
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int k = 10; k < 22; ++k)
            EXPECT_EQ(
                conn->scalar("SELECT COUNT(*) + " + std::to_string(k) + " FROM MAESTROCUENTAS").toInt32(),
                3 + k);
}

TEST_P(Connection, UpdatableSetsWriteThrough) {
    createAccounts();
    insertAccount(1, "uno");
    insertAccount(2, "dos");
    // The set is opened with the table, its key columns, a condition and the values for it. The
    // key columns tell which row of the table a change belongs to.
    db::RecordSet rs = conn->openForUpdate("MAESTROCUENTAS", {"MAE_CUENTA"}, "MAE_CUENTA >= ?", {Value(1)});
    ASSERT_TRUE(rs.find("MAE_CUENTA = 2"));
    // A field set here is a pending edit; the table receives it when update is called.
    rs.setField("MAE_RAZONSOCIAL", Value("DOS"));
    rs.update();
    rs.addNew();
    rs.setField("MAE_CUENTA", Value(3));
    rs.setField("MAE_RAZONSOCIAL", Value("tres"));
    rs.update();
    // After the new row was added the set has to be moved back explicitly, because the deletion
    // applies to the current row, here account 1.
    rs.moveFirst();
    rs.deleteCurrent();
    // The changes are read through another connection, which proves that they reached the table
    // and not just the set in memory. No transaction is open, so they are visible at once.
    auto other = fresh->open();
    db::RecordSet check =
        other->query("SELECT MAE_CUENTA, MAE_RAZONSOCIAL FROM MAESTROCUENTAS ORDER BY MAE_CUENTA");
    ASSERT_EQ(check.recordCount(), 2);
    EXPECT_EQ(check["MAE_RAZONSOCIAL"].toText(), "DOS");
    check.moveNext();
    EXPECT_EQ(check["MAE_CUENTA"].toInt32(), 3);
    // A value another station changed meanwhile is not overwritten.
    rs.moveFirst();
    // The set still holds "DOS" for this row while the table now says "otra". The update must
    // notice the difference and fail, or the other station's change would be lost.
    other->execute("UPDATE MAESTROCUENTAS SET MAE_RAZONSOCIAL = 'otra' WHERE MAE_CUENTA = 2");
    rs.setField("MAE_RAZONSOCIAL", Value("mía"));
    EXPECT_THROW(rs.update(), db::Error);
    // The failed edit is still pending; it is dropped here so that the set can move on to another
    // row.
    rs.cancelUpdate();
    // A row another station deleted meanwhile is not silently "updated".
    other->execute("DELETE FROM MAESTROCUENTAS WHERE MAE_CUENTA = 3");
    // The last row of the set is account 3, which it still holds although the table no longer has
    // it.
    rs.moveLast();
    rs.setField("MAE_RAZONSOCIAL", Value("x"));
    EXPECT_THROW(rs.update(), db::Error);
}

TEST_P(Connection, TwoStationsAdvancingOneCounterInTheirSavesGetDifferentNumbers) {
    conn->execute("CREATE TABLE IESUCURSALESNUM (SUN_UEN SMALLINT PRIMARY KEY, SUN_VALOR INTEGER)");
    conn->execute("INSERT INTO IESUCURSALESNUM VALUES (1, 1233)");
    // The transaction opens before the counter is read, so reading, adding one and writing form
    // one unit. Were the read outside it, both stations could start from 1233 and take the same
    // number.
    auto take = [](db::Connection& c, std::chrono::milliseconds holdBeforeCommit) {
        db::Transaction save(c);
        db::RecordSet rs = c.openForUpdate("IESUCURSALESNUM", {"SUN_UEN"}, "SUN_UEN = ?", {Value(1)});
        int next = rs["SUN_VALOR"].toInt32() + 1;
        rs.setField("SUN_VALOR", Value(next));
        rs.update();
        std::this_thread::sleep_for(holdBeforeCommit);
        save.commit();
        return next;
    };
    auto other = fresh->open();
    int first = 0, second = 0;
    // The first station runs on its own thread and uses conn, while this thread uses the other
    // connection. Neither touches the other's connection until the thread has ended.
    prueba::EstacionEnHilo station([&] { first = take(*conn, std::chrono::milliseconds(300)); });
    // A head start of 100 ms falls inside the 300 ms that the first save is held open, so the
    // second one normally arrives while the counter is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    second = take(*other, std::chrono::milliseconds(0));  // waits for the first save
    // The thread has to be finished before its result is read, otherwise "first" could still be 0
    // or be written at the same moment.
    station.terminar();
    // Smallest and largest are compared because the order in which the two got through does not
    // matter, just that the numbers are 1234 and 1235.
    EXPECT_EQ(std::min(first, second), 1234);
    EXPECT_EQ(std::max(first, second), 1235);
    EXPECT_EQ(conn->scalar("SELECT SUN_VALOR FROM IESUCURSALESNUM").toInt32(), 1235);
}

TEST_P(Connection, BulkWriterLoadsRowsWithNullsAndSpecialCharacters) {
    conn->execute(
        "CREATE TABLE PADRON (PAD_CUIT VARCHAR(11), PAD_TEXTO VARCHAR(40), PAD_ALICUOTA NUMERIC(6,2))");
    auto writer = conn->bulkWriter("PADRON", {"PAD_CUIT", "PAD_TEXTO", "PAD_ALICUOTA"});
    // Tab and backslash have a meaning of their own in PostgreSQL's bulk text format, so they must
    // be escaped on the way in and come back unchanged.
    writer->addRow({"20123456789", "tab\there \\ back", "1.50"});
    // A default-constructed string_view, which has no data pointer, stands for Null; the last
    // check of this test reads it back as such.
    writer->addRow({"27000000001", std::string_view{}, "0"});
    // A row with too few fields is refused on its own: the writer stays usable, and finish counts
    // the two good rows.
    EXPECT_THROW(writer->addRow({"only one"}), db::Error);
    EXPECT_EQ(writer->finish(), 2);
    db::RecordSet rs = conn->query("SELECT * FROM PADRON ORDER BY PAD_CUIT");
    EXPECT_EQ(rs["PAD_TEXTO"].toText(), "tab\there \\ back");
    // The column stores 1.50, but as plain text the amount drops the trailing zero.
    EXPECT_EQ(rs["PAD_ALICUOTA"].toCurrency().toString(), "1.5");
    rs.moveNext();
    EXPECT_TRUE(rs["PAD_TEXTO"].isNull());
}

TEST_P(Connection, SiblingConnectionsShareTheDatabase) {
    createAccounts();
    auto sibling = conn->openSibling();
    sibling->execute("INSERT INTO MAESTROCUENTAS (MAE_CUENTA) VALUES (1)");
    EXPECT_EQ(count(*conn), 1);
    EXPECT_EQ(conn->connectionString().engine(), GetParam());
}

TEST_P(Connection, AColumnAnotherConnectionAddsIsSeenByTheNextRead) {
    createAccounts();
    insertAccount(1, "Uno");
    const char* todas = "SELECT * FROM MAESTROCUENTAS";
    // This first run matters: it lets the connection meet the text while the table still has its
    // old columns, so the later run can reveal a stale shape.
    EXPECT_FALSE(conn->query(todas).hasColumn("MAE_ORDENCHEQUE"));
    auto sibling = conn->openSibling();
    sibling->execute("ALTER TABLE MAESTROCUENTAS ADD COLUMN MAE_ORDENCHEQUE VARCHAR(60)");
    sibling->execute("UPDATE MAESTROCUENTAS SET MAE_ORDENCHEQUE = 'Juan'");
    db::RecordSet rs = conn->query(todas);  // the same text again
    ASSERT_TRUE(rs.hasColumn("MAE_ORDENCHEQUE"));
    EXPECT_EQ(rs["MAE_ORDENCHEQUE"].toText(), "Juan");
    sibling->execute("DELETE FROM MAESTROCUENTAS");
    EXPECT_TRUE(conn->query(todas).hasColumn("MAE_ORDENCHEQUE"));  // the shape of an empty result too
}

// A connection that fills large work tables keeps them in memory when its connection data asks so;
// PostgreSQL, which has no such setting, opens as ever. The company's data is written as on any other.
TEST_P(Connection, TemporaryTablesCanBeKeptInMemory) {
    conn->execute("CREATE TABLE T (X INTEGER)");
    // This works on a copy of the connection data, so the setting affects the connection opened
    // from it and not conn.
    auto cs = fresh->cs();
    cs.set("temp_store", "memory");
    auto enMemoria = db::open(cs);
    enMemoria->execute("CREATE TEMP TABLE W (X INTEGER)");
    enMemoria->execute("INSERT INTO W (X) VALUES (7)");
    // The row goes from the temporary table into a lasting one, and is then read through the
    // ordinary connection to show that it was really written to the shared database.
    enMemoria->execute("INSERT INTO T (X) SELECT X FROM W");
    EXPECT_EQ(conn->scalar("SELECT X FROM T").toInt32(), 7);
    if (!isSqlite()) return;
    EXPECT_EQ(enMemoria->scalar("PRAGMA temp_store").toInt32(), 2);  // MEMORY
    EXPECT_EQ(conn->scalar("PRAGMA temp_store").toInt32(), 0);       // the engine's own: a file
    // A value other than the accepted ones makes the opening fail instead of being ignored.
    cs.set("temp_store", "disk");
    EXPECT_THROW(db::open(cs), db::Error);
}

TEST(ConnectionErrors, MissingFileAndBadConnectionStringsAreClearErrors) {
    try {
        db::open("engine=sqlite;path=/nonexistent/folder/empresa.db");
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NotFound);
        EXPECT_NE(std::string(e.what()).find("/nonexistent/folder/empresa.db"), std::string::npos);
    }
    // A text without an engine and one naming an unknown engine are both refused; no engine is
    // assumed by default.
    EXPECT_THROW(db::open("path=/tmp/x.db"), db::Error);
    EXPECT_THROW(db::open("engine=oracle;path=x"), db::Error);
}

// A company's connection text is written once and read at every login: every password, whatever its
// characters (braces and semicolons together, blanks around it, every byte), reads back as it was.
TEST(ConnectionStrings, EveryPasswordReadsBackAsWritten) {
    // The hand-picked passwords gather the characters that have a meaning in the text format:
    // braces, semicolons, equals signs and blanks at either end, alone and combined.
    std::vector<std::string> claves = {"",    "}",     "{", ";",   "};",  "{;}", "}}",   "a}b;c",
                                       " a ", "\t}x ", "=", "a=b", "}{;", "{}",  "p;w}", "}}}};{{"};
    std::string todos;
    for (int c = 0; c < 256; ++c) {
        // Each of the 256 byte values is tried alone and then on both sides of a closing brace,
        // where a mistake in quoting would swallow or split it. All of them together form one more
        // password.
        claves.emplace_back(1, static_cast<char>(c));
        claves.push_back("x" + std::string(1, static_cast<char>(c)) + "}" +
                         std::string(1, static_cast<char>(c)));
        todos += static_cast<char>(c);
    }
    claves.push_back(todos);
    for (const std::string& clave : claves) {
        // The password may hold unprintable bytes, so it is turned into a readable form for the
        // failure message.
        SCOPED_TRACE(::testing::PrintToString(clave));
        db::ConnectionString cs = db::ConnectionString::postgresql("host=db1 dbname=e1 user=orv");
        cs.set("password", clave);
        // The same text is used for a second key, so two difficult values stand in one connection
        // text; host and user are checked as well to see that neither spilled over into them.
        cs.set("schema", clave);
        const db::ConnectionString leida = db::ConnectionString::parse(cs.text());
        EXPECT_EQ(leida.value("password"), clave);
        EXPECT_EQ(leida.value("schema"), clave);
        EXPECT_EQ(leida.value("host"), "db1");
        EXPECT_EQ(leida.value("user"), "orv");
        // Comparing all the items also catches a key that appeared or vanished, which the single
        // lookups would miss.
        EXPECT_EQ(leida.items(), cs.items());
    }
    // Texts written before: a braced value without a "}" and a bare one with it read as they did.
    EXPECT_EQ(db::ConnectionString::parse("engine=sqlite;password={a;b};path=x").value("password"), "a;b");
    EXPECT_EQ(db::ConnectionString::parse("engine=sqlite;password=a}b;path=x").value("password"), "a}b");
    EXPECT_THROW(db::ConnectionString::parse("engine=sqlite;password={a}}"), db::Error);
}

TEST(ConnectionErrors, ConnectionStringsKeepPasswordsOutOfLogs) {
    // Blanks around the separators are not part of keys or values, and the braces let the password
    // contain a semicolon. They are stripped on reading, so the value is "a;b".
    auto cs = db::ConnectionString::parse("engine=postgresql; host=db1 ;password={a;b}; dbname=e1");
    EXPECT_EQ(cs.engine(), db::Engine::PostgreSQL);
    EXPECT_EQ(cs.value("password"), "a;b");
    EXPECT_EQ(cs.value("HOST"), "db1");
    EXPECT_EQ(cs.redacted().find("a;b"), std::string::npos);
    EXPECT_EQ(db::ConnectionString::parse(cs.text()).value("password"), "a;b");
    try {
        // The host does not exist, so opening must fail. The message is likely to end up in a log,
        // which is why it is searched for the password.
        db::open(db::ConnectionString::parse(
            "engine=postgresql;host=/nonexistent;port=1;password=secreto;dbname=x"));
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Connection);
        EXPECT_EQ(std::string(e.what()).find("secreto"), std::string::npos) << e.what();
    }
}

// A commit is on stable storage when it returns: the write-ahead log is synced at every commit.
TEST(SqliteSaves, CommitsAreSyncedUnlessMeasuringTheCost) {
    prueba::FreshDatabase fresh(db::Engine::SQLite);
    EXPECT_EQ(fresh.open()->scalar("PRAGMA synchronous").toInt32(), 2);  // FULL
    auto cs = fresh.cs();
    cs.set("synchronous", "normal");
    EXPECT_EQ(db::open(cs)->scalar("PRAGMA synchronous").toInt32(), 1);
    // The weaker "normal" is allowed on request, but switching the syncing off altogether is
    // refused when the connection opens.
    cs.set("synchronous", "off");
    EXPECT_THROW(db::open(cs), db::Error);
}

TEST(SqliteSaves, ASecondSaveWaitsForTheFirstAndGivesUpAfterTheBusyTimeOut) {
    prueba::FreshDatabase fresh(db::Engine::SQLite);
    auto cs = fresh.cs();
    // A short wait of 200 ms keeps the test quick; both connections are opened with it, though
    // only the second one has to wait.
    cs.set("busy_timeout", "200");
    auto a = db::open(cs), b = db::open(cs);
    a->execute("CREATE TABLE T (X INTEGER)");
    a->begin();  // BEGIN IMMEDIATE: the write lock is taken at once
    auto started = std::chrono::steady_clock::now();
    try {
        b->begin();
        FAIL() << "two saves at once";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Busy) << e.what();
    }
    // The bound is 150 and not 200 ms to allow for coarse timers. What matters is that the second
    // save waited and did not give up at once.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(150));
    EXPECT_EQ(b->scalar("SELECT COUNT(*) FROM T").toInt32(), 0);  // reads go on meanwhile
    a->commit();
    // Once the first save is committed the same connection gets its turn, so the failed begin left
    // nothing half open on it.
    b->begin();
    b->commit();
}

// A save whose lock waits are answered (its own handler, or the connection's for every save) waits for
// another station's save the company's lock wait (lock_timeout, whole seconds, as on PostgreSQL), then
// asks; one that asks no one waits the busy time-out; a text that names only a busy time-out keeps it
// for both, as does a lock wait that is no whole number of seconds.
TEST(SqliteSaves, ASaveAskedAboutItsWaitWaitsTheLockWaitAnyOtherTheBusyTimeOut) {
    prueba::FreshDatabase fresh(db::Engine::SQLite);
    // Who is asked when the wait runs out: nobody, a handler given for this save, or one given for
    // every save of the connection.
    enum class Quien { Nadie, EstaGrabacion, TodaGrabacion };
    // Each row has the two settings as text, with a null pointer for a key left out, who is asked,
    // and the seconds the wait should last. In the last row a lock wait of "0" does not count, so
    // the busy time-out of 400 ms applies.
    const struct {
        const char *busy, *bloqueo;
        Quien pregunta;
        double segundos;
    } casos[] = {
        {"2000", "1", Quien::TodaGrabacion, 1.0},    {"2000", "1", Quien::EstaGrabacion, 1.0},
        {"400", nullptr, Quien::EstaGrabacion, 0.4}, {"400", "1", Quien::Nadie, 0.4},
        {"400", "0", Quien::EstaGrabacion, 0.4},
    };
    auto a = fresh.open();
    a->execute("CREATE TABLE T (X INTEGER)");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.busy) + "/" + (c.bloqueo ? c.bloqueo : "-"));
        auto cs = fresh.cs();
        cs.set("busy_timeout", c.busy);
        if (c.bloqueo) cs.set("lock_timeout", c.bloqueo);
        // The waits are taken from the connection text, so every case opens a connection of its
        // own.
        auto b = db::open(cs);
        int preguntas = 0;
        // The handler counts how often it is asked and answers false, that is, stop waiting. One
        // question is therefore expected before begin throws.
        auto preguntar = [&](const db::LockWait&) {
            ++preguntas;
            return false;
        };
        if (c.pregunta == Quien::TodaGrabacion) b->answerLockWaitsOfEverySave(preguntar);
        if (c.pregunta == Quien::EstaGrabacion) b->answerLockWaits(preguntar);
        a->begin();
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_THROW(b->begin(), db::LockTimeout);
        const double espera =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        EXPECT_EQ(preguntas, c.pregunta == Quien::Nadie ? 0 : 1);
        // The margins keep the two settings apart: in the first case the wait must end between
        // 0.95 and 1.5 seconds, well short of the 2 seconds of the busy time-out.
        EXPECT_GE(espera, c.segundos - 0.05);
        EXPECT_LT(espera, c.segundos + 0.5);
        // Comparing addresses picks out the first case, which works because the loop takes its
        // elements by reference. There the handler is set for the whole connection, so the plain
        // write could wrongly use it.
        if (&c == &casos[0]) {
            // A write of no save waits the busy time-out again, asking no one.
            const auto desde = std::chrono::steady_clock::now();
            EXPECT_THROW(b->execute("INSERT INTO T VALUES (1)"), db::LockTimeout);
            EXPECT_GE(std::chrono::steady_clock::now() - desde, std::chrono::milliseconds(1950));
            EXPECT_EQ(preguntas, 1);
        }
        // The write lock has to be released here, or the next case could not begin its save on
        // this connection.
        a->rollback();
    }
}

}  // namespace

namespace {

// PostgreSQL: how long a company connection waits for another station, from its connection keys
// (whole seconds; anything else keeps the default): a lock, a transaction left idle, a silent peer.
TEST_P(Connection, ThePostgresWaitsComeFromTheConnectionKeysOrTheirDefaults) {
    if (isSqlite()) GTEST_SKIP() << "SQLite waits by its busy time-out";
    // The first three fields are the keys as written, null meaning that the key is left out; the
    // other two are what the server must then report. A negative number, a trailing blank, an
    // exponent and an excessive number all fall back to the default.
    struct Caso {
        const char *bloqueo, *inactiva, *keepalive;
        const char *lockTimeout, *idleTimeout;
    } casos[] = {
        {nullptr, nullptr, nullptr, "5s", "5min"},
        {"2", "30", "45", "2s", "30s"},
        {"0", "0", "0", "5s", "5min"},  // 0 would be no limit: the defaults stand
        {"abc", "-1", "1e3", "5s", "5min"},
        {"99999999", "5 ", "", "5s", "5min"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.bloqueo ? k.bloqueo : "-") + "/" + (k.inactiva ? k.inactiva : "-"));
        db::ConnectionString cs = fresh->cs();
        if (k.bloqueo) cs.set("lock_timeout", k.bloqueo);
        if (k.inactiva) cs.set("idle_timeout", k.inactiva);
        if (k.keepalive) cs.set("keepalive", k.keepalive);
        auto c = db::open(cs);
        // The server reports these settings in its own units, so the expectations are texts: 300
        // seconds appear as "5min" and the 3600 of the default statement time-out as "1h".
        EXPECT_EQ(c->scalar("SHOW lock_timeout").toText(), k.lockTimeout);
        EXPECT_EQ(c->scalar("SHOW idle_in_transaction_session_timeout").toText(), k.idleTimeout);
        EXPECT_EQ(c->scalar("SHOW statement_timeout").toText(), "1h");
    }
}

// An insert sent again and again runs the same on its first, second and later runs (on PostgreSQL it
// goes prepared from its second), beside updates that are not: across a rollback, after its table
// gained a column, and its failure is the same error as the first run's, the connection usable after.
TEST_P(Connection, AnInsertSentAgainRunsAsItsFirstRunDid) {
    conn->execute("CREATE TABLE REPETIDA (R_CLAVE INTEGER PRIMARY KEY, R_TEXTO VARCHAR(10))");
    const char* alta = "INSERT INTO REPETIDA (R_CLAVE, R_TEXTO) VALUES (?, ?)";
    const char* cambio = "UPDATE REPETIDA SET R_TEXTO = ? WHERE R_CLAVE = ?";
    // Three runs cover the plain first one, the second that goes prepared on PostgreSQL and one
    // that reuses it.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(conn->execute(alta, {Value(i), Value("uno")}), 1);
    {
        db::Transaction t(*conn);
        EXPECT_EQ(conn->execute(alta, {Value(4), Value("cuatro")}), 1);
        EXPECT_EQ(conn->execute(cambio, {Value("otro"), Value(1)}), 1);
        EXPECT_EQ(conn->execute(cambio, {Value("otro"), Value(2)}), 1);
    }  // rolled back
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM REPETIDA").toInt32(), 3);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM REPETIDA WHERE R_TEXTO = 'otro'").toInt32(), 0);
    // Key 4 was used in the transaction that was rolled back, so it is free again and the same
    // insert must now succeed.
    EXPECT_EQ(conn->execute(alta, {Value(4), Value("cuatro")}), 1);
    // The insert names its columns, so the added one does not change its meaning and is simply
    // left Null; a prepared copy must cope with the altered table.
    conn->execute("ALTER TABLE REPETIDA ADD R_OTRA INTEGER");
    EXPECT_EQ(conn->execute(alta, {Value(5), Value("cinco")}), 1);
    EXPECT_EQ(conn->execute(cambio, {Value("dos"), Value(2)}), 1);
    // Changing no row is not an error; the count of 0 is how the caller learns of it.
    EXPECT_EQ(conn->execute(cambio, {Value("nadie"), Value(99)}), 0);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // Each attempt has its own transaction, rolled back at the end of the round. PostgreSQL
        // would otherwise refuse the second attempt because of the first error and not because of
        // the repeated key.
        db::Transaction t(*conn);
        try {
            conn->execute(alta, {Value(1), Value("repetida")});
            ADD_FAILURE() << "a repeated key was taken";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::UniqueViolation) << e.what();
        }
    }
    EXPECT_EQ(conn->execute(alta, {Value(6), Value("seis")}), 1);
    EXPECT_EQ(conn->scalar("SELECT R_TEXTO FROM REPETIDA WHERE R_CLAVE = 2").toText(), "dos");
    // Rows 1 to 3 from the first runs, then 4, 5 and 6; neither the rollback nor the two refused
    // inserts left a trace.
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM REPETIDA").toInt32(), 6);
}

// A row another connection's transaction holds: the wait ends after the lock wait, as Busy.
TEST_P(Connection, APostgresLockWaitEndsAfterItsSecondsAsBusy) {
    if (isSqlite()) GTEST_SKIP() << "SQLite waits by its busy time-out";
    conn->execute("CREATE TABLE CONTADOR (C_CLAVE INTEGER PRIMARY KEY, C_VALOR INTEGER)");
    conn->execute("INSERT INTO CONTADOR VALUES (1, 0)");
    db::ConnectionString cs = fresh->cs();
    // The one-second wait is set for the connection that will have to wait; the one holding the
    // row keeps its defaults.
    cs.set("lock_timeout", "1");
    auto otra = db::open(cs);
    db::Transaction t(*conn);
    // From this update until its transaction ends, conn holds the row, so the other update has to
    // wait for it.
    conn->execute("UPDATE CONTADOR SET C_VALOR = 1 WHERE C_CLAVE = 1");
    const auto inicio = std::chrono::steady_clock::now();
    try {
        otra->execute("UPDATE CONTADOR SET C_VALOR = 2 WHERE C_CLAVE = 1");
        ADD_FAILURE() << "the update did not wait";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::Busy) << e.what();
    }
    const double espera = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    EXPECT_GE(espera, 0.9);
    // The upper bound stays below the default lock wait of 5 seconds, so passing shows that the
    // configured second was used.
    EXPECT_LT(espera, 4.0);
}

}  // namespace
