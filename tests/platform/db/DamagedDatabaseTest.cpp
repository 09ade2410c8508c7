// A damaged SQLite file: the bounded check and the full one find the damage, a statement that meets a
// damaged page gives the message naming the file, and nothing more is written to it in the run.
#include "platform/db/Connection.h"
#include "platform/db/SqliteIntegrity.h"
#include "tests/support/Scratch.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using db::Value;

namespace {

constexpr int kFilas = 400;

db::ConnectionString conexion(const fs::path& file) {
    return db::ConnectionString::sqlite(file.string());
}

// A table spanning many pages with an index, and a second small table; closed, so that every page is
// in the file itself (the last connection folds the write-ahead log in).
fs::path crearBase(const fs::path& file) {
    db::createDatabase(conexion(file));
    auto c = db::open(conexion(file));
    c->execute(
        "CREATE TABLE MOVIMIENTOS (MOV_NUMERO INTEGER PRIMARY KEY, MOV_DETALLE VARCHAR(200), "
        "MOV_CUENTA INTEGER)");
    c->execute("CREATE INDEX IX_MOVIMIENTOS_CUENTA ON MOVIMIENTOS (MOV_CUENTA)");
    c->execute("CREATE TABLE CAJA (CAJ_NUMERO INTEGER PRIMARY KEY, CAJ_IMPORTE NUMERIC(14,4))");
    db::Transaction t(*c);
    for (int i = 1; i <= kFilas; ++i)
        c->execute("INSERT INTO MOVIMIENTOS VALUES (?, ?, ?)",
                   {Value(i), Value(std::string(150, static_cast<char>('a' + i % 26))), Value(i % 37)});
    c->execute("INSERT INTO CAJA VALUES (1, 10)");
    t.commit();
    return file;
}

// Pages of a b-tree, from its first leaf to its last.
std::vector<int> hojas(const fs::path& file, const std::string& nombre) {
    auto c = db::open(conexion(file));
    std::vector<int> out;
    db::RecordSet rs = c->query(
        "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path", {Value(nombre)});
    for (; !rs.eof(); rs.moveNext()) out.push_back(rs.field(0).toInt32());
    return out;
}

int raiz(const fs::path& file, const std::string& nombre) {
    return db::open(conexion(file))
        ->scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {Value(nombre)})
        .toInt32();
}

int tamanioPagina(const fs::path& file) {
    return db::open(conexion(file))->scalar("PRAGMA page_size").toInt32();
}

// Overwrites `bytes` bytes of page `page` (1-based) from `offset` with 0xFF, as a bad sector would.
void danarPagina(const fs::path& file, int page, int offset = 0, int bytes = -1) {
    int size = tamanioPagina(file);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(page - 1) * size + offset);
    std::string basura(static_cast<size_t>(bytes < 0 ? size - offset : bytes), '\xFF');
    f.write(basura.data(), static_cast<std::streamsize>(basura.size()));
}

void cortar(const fs::path& file, std::uintmax_t size) {
    fs::resize_file(file, size);
}

class DamagedDatabase : public prueba::ScratchTest {};

struct Danio {
    const char* nombre;
    std::function<void(const fs::path&)> danar;
    bool laMuestraLoVe;  // the bounded check reads that page too
};

TEST_F(DamagedDatabase, TheChecksFindTheDamageAndASoundFilePasses) {
    fs::path sana = crearBase(dir / "sana.db");
    EXPECT_TRUE(db::SqliteIntegrity::sample(sana).sound) << db::SqliteIntegrity::sample(sana).problem;
    EXPECT_TRUE(db::SqliteIntegrity::full(sana).sound) << db::SqliteIntegrity::full(sana).problem;
    EXPECT_NO_THROW(db::SqliteIntegrity::require(sana, db::SqliteIntegrity::sample(sana)));

    const Danio danios[] = {
        {"cabecera", [](const fs::path& f) { danarPagina(f, 1, 0, 16); }, true},
        {"esquema", [](const fs::path& f) { danarPagina(f, 1, 100); }, true},
        {"ultima_hoja", [](const fs::path& f) { danarPagina(f, hojas(f, "MOVIMIENTOS").back()); }, true},
        {"primera_hoja", [](const fs::path& f) { danarPagina(f, hojas(f, "MOVIMIENTOS").front()); }, true},
        {"raiz_indice", [](const fs::path& f) { danarPagina(f, raiz(f, "IX_MOVIMIENTOS_CUENTA")); }, true},
        {"hoja_del_medio",
         [](const fs::path& f) {
             auto h = hojas(f, "MOVIMIENTOS");
             danarPagina(f, h[h.size() / 2]);
         },
         false},
        {"media_pagina", [](const fs::path& f) { cortar(f, fs::file_size(f) - 1000); }, true},
        {"paginas_de_menos", [](const fs::path& f) { cortar(f, fs::file_size(f) / 2 / 4096 * 4096); }, true},
    };
    for (const Danio& d : danios) {
        SCOPED_TRACE(d.nombre);
        fs::path file = crearBase(dir / (std::string(d.nombre) + ".db"));
        ASSERT_GT(hojas(file, "MOVIMIENTOS").size(), 4u);
        d.danar(file);
        db::IntegrityVerdict completa = db::SqliteIntegrity::full(file);
        EXPECT_FALSE(completa.sound);
        EXPECT_FALSE(completa.problem.empty());
        if (d.laMuestraLoVe) {
            db::IntegrityVerdict muestra = db::SqliteIntegrity::sample(file);
            EXPECT_FALSE(muestra.sound);
            try {
                db::SqliteIntegrity::require(file, muestra);
                ADD_FAILURE() << "a damaged file passed";
            } catch (const db::CorruptDatabase& e) {
                EXPECT_EQ(e.file(), file.string());
                EXPECT_NE(std::string(e.what()).find("La base de datos " + file.string() + " está dañada"),
                          std::string::npos)
                    << e.what();
            }
        }
    }
}

// The check on the company's own connection (as the login opens it) leaves it as it was: its memory
// map for the browse grids, its command time-out.
TEST_F(DamagedDatabase, TheCheckOnAnOpenConnectionLeavesItAsItWas) {
    fs::path file = crearBase(dir / "empresa.db");
    auto c = db::open(conexion(file));
    const db::Value mapa = c->scalar("PRAGMA mmap_size");
    EXPECT_TRUE(db::SqliteIntegrity::sample(*c).sound);
    EXPECT_TRUE(db::SqliteIntegrity::full(*c).sound);
    EXPECT_EQ(c->scalar("PRAGMA mmap_size"), mapa);
    c->setTimeout(std::chrono::seconds(1));
    auto inicio = std::chrono::steady_clock::now();
    EXPECT_THROW(
        c->query("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 1000000000) "
                 "SELECT COUNT(*) FROM n"),
        db::Error);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
    c->execute("INSERT INTO CAJA VALUES (2, 20)");
}

// Whether some other process holds a shared lock on the file where an SQLite connection in WAL mode
// keeps one while it is open. Asked from a child process: a process never sees its own locks.
bool otroProcesoVeLaConexion(const fs::path& file) {
    pid_t hijo = ::fork();
    if (hijo == 0) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct flock consulta {};
        consulta.l_type = F_WRLCK;
        consulta.l_whence = SEEK_SET;
        consulta.l_start = 0x40000000 + 2;  // the shared-lock range above the pending byte
        consulta.l_len = 510;
        const bool visto = fd >= 0 && ::fcntl(fd, F_GETLK, &consulta) == 0 && consulta.l_type != F_UNLCK;
        ::_exit(visto ? 0 : 1);
    }
    int estado = -1;
    ::waitpid(hijo, &estado, 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// The checks read the file's header beside an open connection. Opening and closing the file outside
// SQLite would drop the connection's locks, and another station closing its own connection would take
// itself for the last one and remove the write-ahead log under this one.
TEST_F(DamagedDatabase, TheChecksKeepTheOpenConnectionsLockOnTheFile) {
    fs::path file = crearBase(dir / "empresa.db");
    auto c = db::open(conexion(file));
    c->execute("INSERT INTO CAJA VALUES (2, 20)");
    ASSERT_TRUE(otroProcesoVeLaConexion(file));
    EXPECT_TRUE(db::SqliteIntegrity::sample(*c).sound);
    EXPECT_TRUE(db::SqliteIntegrity::full(*c).sound);
    EXPECT_TRUE(db::SqliteIntegrity::sample(file).sound);
    EXPECT_EQ(db::readDatabaseStart(file, 16), std::string("SQLite format 3\0", 16));
    EXPECT_TRUE(otroProcesoVeLaConexion(file));
    EXPECT_THROW(db::readDatabaseStart(dir / "no-existe.db", 16), db::Error);
}

TEST_F(DamagedDatabase, AStatementThatMeetsADamagedPageStopsEveryWriteToTheFile) {
    fs::path file = crearBase(dir / "empresa.db");
    auto h = hojas(file, "MOVIMIENTOS");
    danarPagina(file, h[h.size() / 2]);  // beyond what the bounded check reads
    auto lectura = db::open(conexion(file));
    auto estacion = db::open(conexion(file));
    estacion->begin();  // a save in progress on another connection
    estacion->execute("INSERT INTO CAJA VALUES (2, 20)");

    try {
        lectura->query("SELECT SUM(LENGTH(MOV_DETALLE)) FROM MOVIMIENTOS");
        FAIL() << "the damaged page was read without an error";
    } catch (const db::CorruptDatabase& e) {
        const std::string texto = e.what();
        EXPECT_EQ(texto.rfind("La base de datos " + file.string() + " está dañada", 0), 0u) << texto;
        EXPECT_NE(texto.find("No se grabará nada más"), std::string::npos) << texto;
    }

    // The save in progress cannot commit, and no other write starts, on any connection.
    EXPECT_THROW(estacion->commit(), db::CorruptDatabase);
    EXPECT_FALSE(estacion->inTransaction());
    EXPECT_THROW(estacion->begin(), db::CorruptDatabase);
    EXPECT_THROW(estacion->execute("INSERT INTO CAJA VALUES (3, 30)"), db::CorruptDatabase);
    auto nueva = db::open(conexion(file));
    EXPECT_THROW(nueva->execute("UPDATE CAJA SET CAJ_IMPORTE = 0"), db::CorruptDatabase);
    EXPECT_THROW(nueva->prepare("DELETE FROM CAJA")->execute(), db::CorruptDatabase);
    EXPECT_THROW(nueva->bulkWriter("CAJA", {"CAJ_NUMERO", "CAJ_IMPORTE"})->addRow({"4", "40"}),
                 db::CorruptDatabase);
    EXPECT_THROW(nueva->executeScript("CREATE TABLE NUEVA (X INTEGER)"), db::CorruptDatabase);
    // Reads of what is still sound go on.
    EXPECT_EQ(nueva->scalar("SELECT COUNT(*) FROM CAJA").toInt32(), 1);
    db::Transaction lecturaConsistente(*nueva, db::TransactionMode::Read);
    EXPECT_EQ(nueva->scalar("SELECT CAJ_IMPORTE FROM CAJA").toInt32(), 10);
}

TEST_F(DamagedDatabase, AFileThatIsNoDatabaseIsRefusedWhenOpened) {
    fs::path file = crearBase(dir / "empresa.db");
    danarPagina(file, 1, 0, 16);
    try {
        db::open(conexion(file));
        FAIL() << "opened";
    } catch (const db::CorruptDatabase& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
}

TEST_F(DamagedDatabase, AZeroByteFileIsRefusedAndStaysAsItIs) {
    fs::path file = dir / "vacia.db";
    prueba::writeFile(file, "");
    try {
        db::open(conexion(file));
        FAIL() << "an empty file was opened as a database";
    } catch (const db::CorruptDatabase& e) {
        EXPECT_NE(std::string(e.what()).find("El archivo de base de datos " + file.string() + " está vacío"),
                  std::string::npos)
            << e.what();
    }
    db::IntegrityVerdict v = db::SqliteIntegrity::sample(file);
    EXPECT_FALSE(v.sound);
    EXPECT_TRUE(v.empty);
    EXPECT_THROW(db::SqliteIntegrity::require(file, v), db::CorruptDatabase);
    EXPECT_EQ(fs::file_size(file), 0u);
}

}  // namespace
