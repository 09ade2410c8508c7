// What the lock layer stands on, with two processes as two stations: lock rows written through
// lockConnection() and removed by a rollback hook of the save.
#include "tests/support/Engines.h"
#include "tests/support/EsperasEstacion.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using db::Value;

namespace {

const char* kInsertLock = "INSERT INTO IEBLOQUEOS (BLO_TABLA, BLO_CLAVE, BLO_USUARIO) VALUES (?, ?, ?)";
const char* kDeleteLock = "DELETE FROM IEBLOQUEOS WHERE BLO_TABLA = ? AND BLO_CLAVE = ?";

// The protocol the lock layer follows: write on the lock connection; when a save is open, its
// rollback deletes the row again (on SQLite the row is part of the save and goes with it anyway).
void takeLock(db::Connection& save, const std::string& table, const std::string& key,
              const std::string& user) {
    db::Connection& locks = save.lockConnection();
    locks.execute(kInsertLock, {Value(table), Value(key), Value(user)});
    if (save.inTransaction())
        save.onRollback([&locks, table, key] { locks.execute(kDeleteLock, {Value(table), Value(key)}); });
}

bool lockSeen(db::Connection& conn, const std::string& key) {
    return !conn.query(
                    "SELECT BLO_USUARIO FROM IEBLOQUEOS WHERE BLO_TABLA = 'IECTBASIENTO' AND BLO_CLAVE = ?",
                    {Value(key)})
                .eof();
}

class LockSupport : public prueba::EmptyDatabaseTest {
  protected:
    void SetUp() override {
        EmptyDatabaseTest::SetUp();
        if (IsSkipped()) return;
        conn->execute(
            "CREATE TABLE IEBLOQUEOS (BLO_TABLA VARCHAR(30) NOT NULL, BLO_CLAVE VARCHAR(50) NOT NULL, "
            "BLO_USUARIO VARCHAR(20), PRIMARY KEY (BLO_TABLA, BLO_CLAVE))");
    }
};

ORV_ON_BOTH_ENGINES(LockSupport);

TEST_P(LockSupport, ALockTakenInASaveOfAnotherStationIsHonouredAndItsRollbackRemovesIt) {
    prueba::Pipe toChild, toParent;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int rc = 0;
        try {
            auto station = fresh->open();
            takeLock(*station, "IECTBASIENTO", "before", "ANA");  // outside any save: committed at once
            station->begin();
            takeLock(*station, "IECTBASIENTO", "0001", "ANA");
            toParent.send('L');
            if (toChild.receive() != 'G') rc = 2;
            station->rollback();
            toParent.send('R');
        } catch (const std::exception& e) {
            std::fprintf(stderr, "station A: %s\n", e.what());
            rc = 1;
            toParent.send('X');
        }
        _exit(rc);
    }
    ASSERT_EQ(toParent.receive(), 'L');
    auto cs = fresh->cs();
    cs.set("busy_timeout", "300");
    auto other = db::open(cs);
    EXPECT_TRUE(lockSeen(*other, "before"));
    if (isSqlite()) {
        // One writer: the save holds the file, so the other station cannot write its own lock meanwhile.
        try {
            takeLock(*other, "IECTBASIENTO", "0001", "LUIS");
            ADD_FAILURE() << "second writer admitted during a save";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::Busy) << e.what();
        }
    } else {
        // Seen at once although the save is still open, and a second taker is refused without waiting.
        EXPECT_TRUE(lockSeen(*other, "0001"));
        try {
            takeLock(*other, "IECTBASIENTO", "0001", "LUIS");
            ADD_FAILURE() << "lock taken twice";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.isUniqueViolation()) << e.what();
        }
    }
    toChild.send('G');
    EXPECT_EQ(toParent.receive(), 'R');
    const int status = prueba::terminarEstacion(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(lockSeen(*other, "0001"));  // the rollback removed it
    EXPECT_TRUE(lockSeen(*other, "before"));
    takeLock(*other, "IECTBASIENTO", "0001", "LUIS");
    EXPECT_TRUE(lockSeen(*conn, "0001"));
}

TEST_P(LockSupport, ACommittedSaveKeepsItsLocksUntilReleased) {
    {
        db::Transaction save(*conn);
        takeLock(*conn, "IECTBASIENTO", "0002", "ANA");
        save.commit();
    }
    auto other = fresh->open();
    EXPECT_TRUE(lockSeen(*other, "0002"));
    conn->lockConnection().execute(kDeleteLock, {Value("IECTBASIENTO"), Value("0002")});
    EXPECT_FALSE(lockSeen(*other, "0002"));
    EXPECT_EQ(&conn->lockConnection() == conn.get(), isSqlite());
}

// The test a stale lock rests on: a session is alive while its connection is open and gone once it
// closes, also to a connection that asked before inside a transaction still open. SQLite has no
// sessions: every one is alive.
TEST_P(LockSupport, ASessionIsAliveUntilItsConnectionCloses) {
    if (isSqlite()) {
        EXPECT_TRUE(conn->sessionAlive(12345));
        return;
    }
    auto station = fresh->open();
    std::int32_t session = station->lockConnection().scalar("SELECT pg_backend_pid()").toInt32();
    db::Transaction read(*conn, db::TransactionMode::Read);
    EXPECT_TRUE(conn->sessionAlive(session));
    station.reset();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (conn->sessionAlive(session) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(conn->sessionAlive(session));
}

}  // namespace
