/*
 * Checks the full backup, the data-only backup and the restore by running them on a company
 * database and on files in scratch folders, once per engine. A full backup is a zip holding one
 * database image named after the archive; a data-only one goes through export, packing and removal
 * of the text files, in that order. The tests judge the result by comparing tables, and by the
 * names, permissions and messages left behind. The interruption tests fork a child, wait until it
 * is part-way through and kill it. The tests at the end cover names, arguments and settings and
 * need no database.
 */
#include "app/admin/Backup.h"
#include "data/Errores.h"
#include "platform/archive/Zip.h"
#include "platform/os/Files.h"
#include "tests/app/admin/AdminFixture.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using admintest::AdminTest;

// Compared for equality, so a missing owner bit or an extra execute bit fails as well as access
// for others.
constexpr fs::perms kSoloDueno = fs::perms::owner_read | fs::perms::owner_write;
// A mask: `p & kAjenos` is none when neither the group nor others have any right.
constexpr fs::perms kAjenos = fs::perms::group_all | fs::perms::others_all;

fs::perms permisos(const fs::path& p) {
    // `symlink_status` looks at a link itself rather than at its target, and the mask drops the
    // set-user, set-group and sticky bits.
    return fs::symlink_status(p).permissions() & fs::perms::all;
}

// Every name of the folder, hidden ones too, sorted.
std::vector<std::string> nombres(const fs::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    // The directory iterator promises no order, and the tests compare with fixed lists.
    std::sort(r.begin(), r.end());
    return r;
}

// Every file below the folder (hidden ones and those of sub-folders too) with its permissions.
std::map<std::string, fs::perms> archivos(const fs::path& carpeta) {
    // Keys are paths relative to `carpeta`. A sub-folder has an entry of its own beside those of
    // its files.
    std::map<std::string, fs::perms> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta))
        r[fs::relative(e.path(), carpeta).string()] = permisos(e.path());
    return r;
}

// The processes whose command line names `texto` (a pg_dump writing into a folder), once the
// stragglers have had `plazo` to go.
std::vector<std::string> procesosCon(const std::string& texto, std::chrono::milliseconds plazo = 5s) {
    auto hasta = std::chrono::steady_clock::now() + plazo;
    for (;;) {
        std::vector<std::string> vivos;
        std::error_code ec;
        // With the error code, a system that has no `/proc` gives an empty list instead of an
        // exception.
        for (const auto& e : fs::directory_iterator("/proc", ec)) {
            std::string cmd = prueba::readFile(e.path() / "cmdline");
            // The arguments in `cmdline` are separated by zero bytes; blanks make the list
            // readable when a test prints it.
            std::replace(cmd.begin(), cmd.end(), '\0', ' ');
            if (cmd.find(texto) != std::string::npos)
                vivos.push_back(e.path().filename().string() + ": " + cmd);
        }
        // The list is rebuilt on each pass, so it returns as soon as nothing matches, and returns
        // names only when the time has run out.
        if (vivos.empty() || std::chrono::steady_clock::now() > hasta) return vivos;
        std::this_thread::sleep_for(20ms);
    }
}

// Gone, or a zombie nobody waits for.
bool terminoAntesDe(pid_t pid, std::chrono::milliseconds plazo) {
    auto hasta = std::chrono::steady_clock::now() + plazo;
    for (;;) {
        std::string stat = prueba::readFile("/proc/" + std::to_string(pid) + "/stat");
        // The line reads like "42 (sleep) Z 1", and the command name may itself hold blanks or
        // brackets, so the search is for the last one. The state letter stands two places after
        // it: here ")" is at 9 and "Z" at 11.
        auto fin = stat.rfind(')');
        // An empty text means the process has gone. A zombie has ended too, but stays listed until
        // its parent collects it.
        if (stat.empty() || (fin != std::string::npos && fin + 2 < stat.size() && stat[fin + 2] == 'Z'))
            return true;
        if (std::chrono::steady_clock::now() > hasta) return false;
        std::this_thread::sleep_for(10ms);
    }
}

// Bytes that do not compress.
std::string ruido(std::size_t n) {
    std::string s(n, '\0');
    // The fixed seed gives the same bytes in each run. The unsigned product wraps by definition,
    // and the top byte is taken because the low bits of such a generator repeat after a short
    // cycle.
    std::uint32_t x = 7;
    for (char& c : s) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return s;
}

// Wraps any bytes in a well-formed zip, so that a restore gets past the archive itself and has to
// judge the entry inside.
void zipCon(const fs::path& zip, const std::string& entrada, const std::string& datos) {
    archive::ZipWriter z(zip);
    z.addBytes(entrada, datos);
    z.commit();
}

// Overwrites the root page of `tabla` in an SQLite file: a damaged page, as a failing disk leaves.
void danarPagina(const fs::path& archivo, const std::string& tabla) {
    std::int64_t pagina = 0, tamano = 0;
    {
        // The connection ends with this block, so SQLite does not have the file open while its
        // bytes are overwritten.
        auto conn = db::open("engine=sqlite;path=" + archivo.string());
        pagina =
            conn->scalar("SELECT rootpage FROM sqlite_master WHERE name = ?", {db::Value(tabla)}).toInt32();
        tamano = conn->scalar("PRAGMA page_size").toInt32();
    }
    // Page 1 holds the file header; damaging it would make the file no database at all instead of
    // a database with one bad table.
    ASSERT_GT(pagina, 1);
    // Opened for reading as well as writing because writing alone would empty the file.
    std::fstream f(archivo, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1: page 3 of 4096 bytes starts at 2 * 4096 = 8192.
    f.seekp((pagina - 1) * tamano);
    std::string basura(static_cast<std::size_t>(tamano), '\xA5');
    f.write(basura.data(), static_cast<std::streamsize>(basura.size()));
    ASSERT_TRUE(f.good());
}

// Adds to the company database a scratch folder for the archives, and remembers the PostgreSQL
// databases a test creates so that they can be dropped at the end.
class BackupTest : public AdminTest {
  protected:
    void SetUp() override {
        AdminTest::SetUp();
        // A skip in the base method returns only from that method, so without this check the lines
        // below would go on without a database.
        if (IsSkipped()) return;
        carpeta_ = prueba::scratchFolder("backup");
        fs::create_directories(carpeta_);
        prueba::uen(*admin, 1, "Casa Central");
        prueba::uen(*admin, 2, "Ñandú");
        // A listing table: the data-only export must leave it out, while the full backup must
        // carry it like the others.
        admin->execute("CREATE TABLE LST_TEMPORAL (X INTEGER)");
        admin->execute("INSERT INTO LST_TEMPORAL VALUES (1)");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(carpeta_, ec);
        AdminTest::TearDown();
    }
    // Enough rows that copying them takes many steps.
    void llenar(int filas) {
        admin->execute("CREATE TABLE GRANDE (ID INTEGER PRIMARY KEY, TEXTO VARCHAR(300))");
        // One transaction and one prepared statement for all rows; otherwise each insert would be
        // a commit of its own.
        db::Transaction t(*admin);
        auto ins = admin->prepare("INSERT INTO GRANDE (ID, TEXTO) VALUES (?, ?)");
        for (int i = 0; i < filas; ++i)
            ins->execute({db::Value(i), db::Value(std::string(250, char('a' + i % 26)))});
        t.commit();
    }
    // A new, empty database of the same engine.
    db::ConnectionString nuevaBase() {
        db::ConnectionString cs = base->cs();
        if (isSqlite()) {
            // Only the path is set and no file is made, which lets the bad-archive test check that
            // a refused restore created none.
            cs.set("path", (carpeta_ / "restaurada.db").string());
        } else {
            std::string nombre = prueba::uniqueName("restaurada_");
            cs.set("dbname", nombre);
            // A PostgreSQL restore connects to a database that is already there, so it is created
            // here and noted for the destructor.
            db::createDatabase(cs);
            basesCreadas_.push_back(nombre);
        }
        return cs;
    }
    ~BackupTest() override {
        // Runs after `TearDown`. FORCE ends sessions still open on the database, which would
        // otherwise block the drop, and the catch keeps a failure from leaving the destructor and
        // from stopping the remaining drops.
        for (const auto& nombre : basesCreadas_) try {
                db::open(prueba::postgresServer())
                    ->execute("DROP DATABASE IF EXISTS " + nombre + " WITH (FORCE)");
            } catch (...) {
            }
    }

    fs::path carpeta_;
    std::vector<std::string> basesCreadas_;
};

TEST_P(BackupTest, FullBackupRestoredIntoANewDatabaseEqualsTheOriginalTableByTable) {
    llenar(300);
    // The quotes and the tab are there because they are the characters a text-based copy would
    // most easily spoil.
    admin->execute(
        "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, AUD_OPERACION) "
        "VALUES (1, 'ANA', 'Con ''comillas'' y tabs\t', '2026-12-20 10:11:12', 'UEN', 'A')");
    fs::path dat = carpeta_ / "Backup.dat";
    admin::BackupCompleto(base->cs(), dat);
    ASSERT_TRUE(fs::exists(dat));
    EXPECT_EQ(os::listarArchivos(carpeta_, "*"), std::vector<std::string>{"Backup.dat"})
        << "no temporary left";

    db::ConnectionString destino = nuevaBase();
    admin::RestaurarBackupCompleto(dat, destino);
    auto restaurada = db::open(destino);
    auto original = admintest::contenido(*admin);
    // Guards against a comparison that passes because there was little or nothing to compare.
    EXPECT_GT(original.size(), 10u);
    // PostgreSQL folds unquoted names to lower case.
    EXPECT_EQ(original[isSqlite() ? "GRANDE" : "grande"].size(), 300u);
    auto copia = admintest::contenido(*restaurada);
    for (const auto& [tabla, filas] : original) {
        ASSERT_TRUE(copia.count(tabla)) << tabla;
        EXPECT_TRUE(copia[tabla] == filas)
            << tabla << ": " << copia[tabla].size() << " rows, expected " << filas.size();
    }
    // The loop only looks for the original's tables; the equal count also rules out extra ones in
    // the copy.
    EXPECT_EQ(copia.size(), original.size());
}

TEST_P(BackupTest, FullBackupOfAnUnreachableDatabaseFailsAndLeavesNoArchive) {
    db::ConnectionString cs = base->cs();
    // SQLite by default creates a missing file when it opens one, so the empty listing below also
    // shows that the backup did not bring this one into being.
    if (isSqlite())
        cs.set("path", (carpeta_ / "no-existe.db").string());
    else
        cs.set("dbname", "no_existe_orvanel");
    fs::path dat = carpeta_ / "Backup.dat";
    EXPECT_ANY_THROW(admin::BackupCompleto(cs, dat));
    EXPECT_TRUE(os::listarArchivos(carpeta_, "*").empty());
}

// Every step refuses a folder that is not there with the same clear message, creating nothing: not the
// folder, not a temporary file beside it.
TEST_P(BackupTest, EveryStepRefusesAMissingFolderAndCreatesNothing) {
    const fs::path falta = carpeta_ / "Backup";
    // The copy step needs a real source, so that the missing folder is the only thing it can
    // complain about.
    std::ofstream(carpeta_ / "hecho.dat") << "z";
    struct Caso {
        const char* paso;
        std::function<void()> correr;
    } casos[] = {
        {"full backup", [&] { admin::BackupCompleto(base->cs(), falta / "B.dat"); }},
        {"export", [&] { admin::ExportarTablas(*admin, falta); }},
        {"pack", [&] { admin::CompactarBackup(falta, "B"); }},
        {"copy", [&] { admin::ResguardarBackup(carpeta_ / "hecho.dat", falta); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.paso);
        try {
            c.correr();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), "No existe la carpeta de destino del backup: " + falta.string());
            // Callers tell errors apart by number, so the number is held as well as the text.
            EXPECT_EQ(data::NumeroErrorADO(e), 76);
        }
        EXPECT_FALSE(fs::exists(falta));
        EXPECT_EQ(os::listarArchivos(carpeta_, "*"), std::vector<std::string>{"hecho.dat"});
    }
}

TEST_P(BackupTest, PasswordNeverReachesPgDumpCommandLine) {
    if (isSqlite()) GTEST_SKIP() << "PostgreSQL only";
    // A wrong password on a trust server is simply not asked for; what matters is that the dump
    // still runs and the archive holds no trace of the secret.
    db::ConnectionString cs = base->cs();
    cs.set("password", "s3cr3t-clave");
    fs::path dat = carpeta_ / "Backup.dat";
    admin::BackupCompleto(cs, dat);
    std::error_code ec;
    std::string bytes = os::readFileBytes(dat, ec).value_or("");
    EXPECT_EQ(bytes.find("s3cr3t-clave"), std::string::npos);
}

TEST_P(BackupTest, DataOnlyBackupExportsEveryTableButListingsAndPacksTheTextFiles) {
    admin::OpcionesSoloDatos op;
    std::vector<std::string> vistas;
    op.avance = [&](const std::string& t, int) { vistas.push_back(t); };
    // A text file from before the export: it must not get into the zip, and it must be gone at the
    // end.
    std::ofstream(carpeta_ / "viejo.txt") << "de antes";
    admin::ExportarTablas(*admin, carpeta_, op);
    admin::CompactarBackup(carpeta_, "DATOS");

    std::vector<std::string> tablas = admin::TablasBackup(*admin);
    EXPECT_EQ(vistas, tablas);
    for (const auto& t : tablas) EXPECT_NE(t.substr(0, 4), "LST_");
    std::vector<std::string> entradas;
    for (const auto& e : archive::listZip(carpeta_ / "DATOS.zip")) entradas.push_back(e.name);
    // One text file for each table, and the control file.
    EXPECT_EQ(entradas.size(), tablas.size() + 1);
    EXPECT_EQ(std::count(entradas.begin(), entradas.end(), "viejo.txt"), 0);

    std::string control = archive::readZipEntry(carpeta_ / "DATOS.zip", admin::kArchivoControl);
    std::string uen = isSqlite() ? "UEN" : "uen";
    // A control line is the table's name filled with blanks to 40 places, then its row count in
    // ten digits. "UEN" takes 37 blanks, and the 2 counts the rows added in `SetUp`.
    std::string esperada = uen + std::string(40 - uen.size(), ' ') + "0000000002\r\n";
    EXPECT_NE(control.find(esperada), std::string::npos) << control;
    EXPECT_EQ(control.find("LST_"), std::string::npos);
    EXPECT_EQ(control.find("lst_"), std::string::npos);
    std::string filas = archive::readZipEntry(carpeta_ / "DATOS.zip", uen + ".TXT");
    EXPECT_NE(filas.find("1\tCasa Central\t"), std::string::npos);
    EXPECT_NE(filas.find(admin::kFinDeFila), std::string::npos);

    admin::BorrarTemporalesBackup(carpeta_);
    EXPECT_EQ(os::listarArchivos(carpeta_, "*"), std::vector<std::string>{"DATOS.zip"});
}

TEST_P(BackupTest, DamagedDatabaseIsRefusedAndEarlierBackupsAreKept) {
    if (!isSqlite()) GTEST_SKIP() << "pg_dump itself stops at a damaged table";
    fs::path otra = prueba::scratchFolder("danada");
    fs::path empresa = otra / "empresa.db";
    // Works on a copy in a folder of its own, so the damage does not touch the fixture's database
    // and `carpeta_` holds nothing but backups.
    admin->execute("VACUUM INTO ?", {db::Value(empresa.string())});
    db::ConnectionString cs = base->cs();
    cs.set("path", empresa.string());
    fs::path dat = carpeta_ / "Backup.dat";
    admin::BackupCompleto(cs, dat);  // yesterday's, of the sound file
    std::string anterior = prueba::readFile(dat);

    danarPagina(empresa, "UEN");
    try {
        admin::BackupCompleto(cs, dat);
        ADD_FAILURE() << "backed up a damaged database";
    } catch (const std::runtime_error& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("La base de datos " + empresa.string() + " está dañada"), std::string::npos) << m;
        EXPECT_NE(m.find("se conservan los anteriores"), std::string::npos) << m;
    }
    // Compared byte by byte: a refused backup must not have replaced or touched the earlier
    // archive, even though it was asked for under the same name.
    EXPECT_EQ(prueba::readFile(dat), anterior);
    EXPECT_EQ(nombres(carpeta_), std::vector<std::string>{"Backup.dat"});
}

// A restore installs nothing from a bad archive, and leaves nothing of it behind.
TEST_P(BackupTest, RestoreRefusesABadArchiveInstallingNothing) {
    fs::path bueno = carpeta_ / "Bueno.dat";
    admin::BackupCompleto(base->cs(), bueno);
    std::string extension = isSqlite() ? ".db" : ".dump";
    // The entry has the archive's own name with the engine's extension: "Bueno.db" inside
    // "Bueno.dat". The cases below therefore need an entry named after "Backup".
    std::string imagen = archive::readZipEntry(bueno, "Bueno" + extension);
    // The length is given because the SQLite header ends in a zero byte, at which a plain literal
    // would stop.
    std::string encabezado = isSqlite() ? std::string("SQLite format 3\0", 16) : std::string("PGDMP");
    fs::path dat = carpeta_ / "Backup.dat";
    std::string entrada = "Backup" + extension;
    struct Caso {
        const char* nombre;
        std::function<void()> armar;
        const char* sqlite;  // what the message says
        const char* postgres;
    } casos[] = {
        {"random bytes", [&] { prueba::writeFile(dat, ruido(70000)); },
         "No se pudo abrir el archivo comprimido", "No se pudo abrir el archivo comprimido"},
        {"truncated archive", [&] { prueba::writeFile(dat, prueba::readFile(bueno).substr(0, 3000)); },
         "No se pudo abrir el archivo comprimido", "No se pudo abrir el archivo comprimido"},
        {"empty file", [&] { prueba::writeFile(dat, ""); }, "está vacío", "está vacío"},
        {"zip without the image", [&] { zipCon(dat, "otra.txt", "x"); }, "no contiene Backup",
         "no contiene Backup"},
        {"zip with a garbage entry", [&] { zipCon(dat, entrada, ruido(70000)); },
         "no contiene una base de datos válida (no es una base de datos SQLite)",
         "no contiene una base de datos válida (no es un volcado de PostgreSQL)"},
        {"zip with the image cut short", [&] { zipCon(dat, entrada, imagen.substr(0, imagen.size() / 2)); },
         "no contiene una base de datos válida", "pg_restore"},
        {"zip with a damaged image",
         [&] {
             // Half-way in, 8192 bytes are overwritten. Length, header and zip checksum all stay
             // right, so only a check of the database's content can find it.
             std::string danada = imagen;
             for (std::size_t i = danada.size() / 2; i < danada.size() / 2 + 8192; ++i) danada[i] = '\x5A';
             zipCon(dat, entrada, danada);
         },
         "la verificación de integridad falló", "pg_restore"},
        {"zip bomb-like ratio",
         [&] {
             fs::path ceros = carpeta_ / "ceros";
             prueba::writeFile(ceros, encabezado);
             // Extends the file with zeros to 64 MiB behind a valid header. Zeros deflate to far
             // less than a 200th of their size, so it is the ratio that stops this one.
             fs::resize_file(ceros, std::uintmax_t{64} << 20);
             archive::ZipWriter z(dat);
             z.addFile(ceros, entrada);
             z.commit();
             fs::remove(ceros);
         },
         "se expande más de 200 veces", "se expande más de 200 veces"},
    };
    // The same destination serves all the cases, so anything one of them left there would show in
    // the checks that follow it.
    db::ConnectionString destino = nuevaBase();
    auto antes = admintest::contenido(*admin);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        c.armar();
        try {
            admin::RestaurarBackupCompleto(dat, destino);
            ADD_FAILURE() << "restored " << c.nombre;
        } catch (const std::exception& e) {
            std::string texto = isSqlite() ? c.sqlite : c.postgres;
            EXPECT_NE(std::string(e.what()).find(texto), std::string::npos) << e.what();
        }
        // The destination did not exist for SQLite and must still not; for PostgreSQL the database
        // exists and must still have no tables.
        if (isSqlite())
            EXPECT_FALSE(fs::exists(destino.value("path")));
        else
            EXPECT_TRUE(db::open(destino)->tables().empty());
        EXPECT_EQ(nombres(carpeta_), (std::vector<std::string>{"Backup.dat", "Bueno.dat"}));
    }
    EXPECT_TRUE(admintest::contenido(*admin) == antes) << "the company database changed";
    // The sound archive still restores, into a file of the owner's only.
    admin::RestaurarBackupCompleto(bueno, destino);
    EXPECT_FALSE(db::open(destino)->tables().empty());
    if (isSqlite()) {
        EXPECT_EQ(permisos(destino.value("path")), kSoloDueno);
    }
}

// Backups and exports carry password hashes and the AFIP ticket: nobody but their owner reads them,
// whatever the umask gives other files.
TEST_P(BackupTest, BackupsExportsAndCopiesAreTheOwnersOnly) {
    // With this mask new files would normally be readable by everybody, so the narrow permissions
    // must come from the backup code. The old mask is put back before the checks.
    mode_t umaskAntes = ::umask(022);
    fs::path carpeta = carpeta_ / "Backup";  // the shared folder's, made private as the demo makes it
    fs::create_directories(carpeta);
    fs::permissions(carpeta, fs::perms::owner_all);
    fs::path copias = carpeta_ / "copias";
    fs::create_directories(copias);
    admin::BackupCompleto(base->cs(), carpeta / "B.dat");
    admin::ResguardarBackup(carpeta / "B.dat", copias);
    admin::ExportarTablas(*admin, carpeta);
    // Taken before packing, while the exported text files lie in the folder.
    auto exportados = archivos(carpeta);
    admin::CompactarBackup(carpeta, "D");
    // The blank in the name makes the export fail and write its .err file, whose permissions are
    // checked as well.
    admin->execute("CREATE TABLE \"MAL NOMBRE\" (X INTEGER)");
    EXPECT_THROW(admin::ExportarTablas(*admin, carpeta), admin::ErrorTabla);
    ::umask(umaskAntes);

    EXPECT_EQ(permisos(carpeta), fs::perms::owner_all);
    EXPECT_GT(exportados.size(), 10u);
    EXPECT_TRUE(exportados.count(admin::kArchivoControl));
    for (const auto& [nombre, p] : exportados) EXPECT_EQ(p, kSoloDueno) << nombre;
    for (fs::path f : {carpeta / "B.dat", carpeta / "D.zip", copias / "B.dat", carpeta / "MAL NOMBRE.err"})
        EXPECT_EQ(permisos(f), kSoloDueno) << f;
}

TEST_P(BackupTest, AFailedDataOnlyBackupRemovesTheExportsItWrote) {
    admin->execute("CREATE TABLE \"MAL NOMBRE\" (X INTEGER)");
    admin::OpcionesSoloDatos op;
    int tablas = 0;
    op.avance = [&](const std::string&, int) { ++tablas; };
    EXPECT_THROW(admin::ExportarTablas(*admin, carpeta_, op), admin::ErrorTabla);
    // Without this the test could pass with a failure at the first table, when there would be
    // nothing to remove.
    EXPECT_GT(tablas, 3) << "tables before the bad one were exported";
    // The reason stays; the exports, a plain copy of every table, do not.
    EXPECT_EQ(nombres(carpeta_), std::vector<std::string>{"MAL NOMBRE.err"});
}

// The backup runs in a child process that is killed once it is part-way through.
enum class Modo { Completo, SoloDatos };
struct CasoInterrumpido {
    Modo modo;
    const char* nombre;
};

class BackupInterrumpido : public BackupTest {};

// The backup of either mode, as the window makes it when it succeeds.
void hacerBackup(Modo modo, const db::ConnectionString& cs, const fs::path& final,
                 const admin::AvanceBackup& avance) {
    if (modo == Modo::Completo) {
        admin::BackupCompleto(cs, final, avance);
        return;
    }
    auto conn = db::open(cs);
    admin::OpcionesSoloDatos op;
    op.avance = avance;
    // The zip step takes the name without extension, "B" for "B.zip", and the text files may go
    // only once they have been packed.
    admin::ExportarTablas(*conn, final.parent_path(), op);
    admin::CompactarBackup(final.parent_path(), final.stem().string());
    admin::BorrarTemporalesBackup(final.parent_path());
}

TEST_P(BackupInterrumpido, KilledHalfWayLeavesNoArchiveUnderTheFinalName) {
    // Enough rows that the second progress call comes while there is still work to do.
    llenar(2000);
    for (CasoInterrumpido caso :
         {CasoInterrumpido{Modo::Completo, "B.dat"}, CasoInterrumpido{Modo::SoloDatos, "B.zip"}}) {
        SCOPED_TRACE(caso.nombre);
        fs::path final = carpeta_ / caso.nombre;
        prueba::Pipe aviso;
        db::ConnectionString cs = base->cs();
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            int llamadas = 0;
            auto avance = [&](const std::string&, int) {
                // At the second call the child reports and stops, so the parent's kill falls at a
                // known point instead of depending on timing.
                if (++llamadas == 2) {
                    aviso.send('x');
                    pause();  // killed here, part-way through
                }
            };
            // Finished or failed before it was killed: say so rather than leave the test waiting.
            try {
                hacerBackup(caso.modo, cs, final, avance);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "backup failed: %s\n", e.what());
            }
            // Reached only if the backup ended before it was stopped; the parent then reads "-"
            // and fails at once instead of waiting for an "x".
            aviso.send('-');
            // `_exit` leaves without running destructors or the rest of the test, which in the
            // child would act on the parent's database and folder.
            _exit(0);
        }
        ASSERT_EQ(aviso.receive(), 'x');
        kill(hijo, SIGKILL);
        int estado = 0;
        waitpid(hijo, &estado, 0);
        EXPECT_TRUE(WIFSIGNALED(estado));
        EXPECT_FALSE(fs::exists(final));
        EXPECT_TRUE(os::listarArchivos(carpeta_, "*.zip;*.dat").empty());

        // Nothing it started goes on (the pg_dump writing into the folder), what it could not
        // remove is the owner's only, and the next backup sweeps it.
        EXPECT_EQ(procesosCon(carpeta_.string()), std::vector<std::string>{});
        // Only the rights of group and others are checked, because a sub-folder may rightly have
        // the owner's execute bit.
        for (const auto& [nombre, p] : archivos(carpeta_)) EXPECT_EQ(p & kAjenos, fs::perms::none) << nombre;
        hacerBackup(caso.modo, cs, final, {});
        EXPECT_EQ(nombres(carpeta_), std::vector<std::string>{caso.nombre});
        fs::remove(final);
    }
}

// pg_dump run by a backup ends with the program, however it ends: here a stand-in that writes part
// of a dump and sleeps, its program killed. The next backup into the folder sweeps the part.
TEST(BackupMatado, NoPgDumpOutlivesItsProgram) {
    fs::path raiz = prueba::scratchFolder("pgdump");
    fs::path carpeta = raiz / "Backup";
    fs::create_directories(carpeta);
    fs::create_directories(raiz / "bin");
    prueba::writeScript(raiz / "bin" / "pg_dump", R"sh(d="$(dirname "$0")/.."
for a; do case "$a" in --file=*) f="${a#--file=}";; esac; done
if [ -e "$d/lento" ]; then printf 'PGDMP parte' > "$f"; echo $$ > "$d/pid"; exec sleep 60; fi
printf 'PGDMP entero' > "$f"
)sh");
    prueba::writeFile(raiz / "lento", "");
    // The stand-in comes first along PATH for this test only.
    struct PathPropio {
        // A member with an initialiser is set before the constructor's body runs, so the old PATH
        // is saved before it is changed, and the destructor puts it back however the test ends.
        std::string antes = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
        explicit PathPropio(const fs::path& bin) {
            ::setenv("PATH", (bin.string() + ":" + antes).c_str(), 1);
        }
        ~PathPropio() { ::setenv("PATH", antes.c_str(), 1); }
    } path(raiz / "bin");
    auto cs = db::ConnectionString::parse("engine=postgresql;host=/sin-servidor;dbname=empresa;user=orv");

    // Empties the output buffers before the fork, so the child does not start with a copy of text
    // still waiting to be written.
    std::fflush(nullptr);
    pid_t programa = fork();
    ASSERT_GE(programa, 0);
    if (programa == 0) {
        try {
            admin::BackupCompleto(cs, carpeta / "B1.dat");
        } catch (...) {
        }
        _exit(0);
    }
    pid_t volcado = -1;
    for (auto hasta = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < hasta;) {
        std::string t = prueba::readFile(raiz / "pid");
        // The newline shows that the whole number has been written; a half-written one could name
        // another process.
        if (!t.empty() && t.back() == '\n') {
            volcado = static_cast<pid_t>(std::stol(t));
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_GT(volcado, 0);
    // This signal cannot be caught, so the program gets no chance to stop its dump: the dump's end
    // must not depend on the program's own clean-up.
    kill(programa, SIGKILL);
    waitpid(programa, nullptr, 0);
    EXPECT_TRUE(terminoAntesDe(volcado, 5s)) << "pg_dump " << volcado << " outlived its program";
    // A failed check must not leave the sleeper running for the rest of its minute.
    if (!terminoAntesDe(volcado, 0ms)) kill(volcado, SIGKILL);
    // What it left is hidden and the owner's only.
    auto restos = archivos(carpeta);
    EXPECT_FALSE(restos.empty());
    for (const auto& [nombre, p] : restos) {
        EXPECT_EQ(nombre[0], '.') << nombre;
        EXPECT_EQ(p, kSoloDueno) << nombre;
    }

    fs::remove(raiz / "lento");
    admin::BackupCompleto(cs, carpeta / "B2.dat");
    EXPECT_EQ(nombres(carpeta), std::vector<std::string>{"B2.dat"});
    EXPECT_EQ(archive::readZipEntry(carpeta / "B2.dat", "B2.dump"), "PGDMP entero");
}

ORV_ON_BOTH_ENGINES(BackupTest);
// A TEST_P suite runs only once it is instantiated, and the derived suite does not inherit that
// from `BackupTest`.
ORV_ON_BOTH_ENGINES(BackupInterrumpido);

// The host holds a blank and the database name a quote, so both must be quoted inside the
// connection text, the quote with a backslash. The schema becomes a switch of its own,
// `busy_timeout` stays out of the connection text, and the password is in none of the arguments.
TEST(ArgumentosPgDump, ConnectionWithoutPasswordQuotedAsOneArgument) {
    auto cs = db::ConnectionString::parse(
        "engine=postgresql;host=/tmp/pg "
        "x;port=5432;dbname=emp'1;user=orv;password={s3cr3t;x};schema=e1;busy_timeout=5");
    std::vector<std::string> a = admin::ArgumentosPgDump(cs, "/b/Backup.dat.db");
    for (const auto& x : a) EXPECT_EQ(x.find("s3cr3t"), std::string::npos) << x;
    EXPECT_EQ(a.front(), "pg_dump");
    EXPECT_NE(std::find(a.begin(), a.end(), "--file=/b/Backup.dat.db"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "--schema=e1"), a.end());
    EXPECT_NE(
        std::find(a.begin(), a.end(), "--dbname=dbname='emp\\'1' host='/tmp/pg x' port='5432' user='orv'"),
        a.end());
}

// ---- names and settings

TEST(NombreBackup, SequenceDigitOfTheDay) {
    // The result is the highest digit in use plus one, without filling gaps: 0 and 3 give 4. Case
    // is ignored, a non-digit in that place does not count, and after 9 the answer is -1.
    struct Caso {
        std::vector<std::string> archivos;
        int digito;
    } casos[] = {
        {{}, 0},
        {{"ABCB0120261221"
          "0.zip"},
         1},
        {{"ABCB01202612210.zip", "abcb01202612213.ZIP"}, 4},
        {{"ABCB01202612214.dat"}, 5},              // full backups of the day count too
        {{"ABCB01202612201.zip", "OTRO.zip"}, 0},  // another day, another name
        {{"ABCB01202612219.zip"}, -1},             // the tenth of the day
        {{"ABCB0120261221X.zip"}, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(admin::SiguienteDigitoBackup(c.archivos, "ABCB0120261221"), c.digito);
}

TEST(NombreBackup, NamedByDayFixedOrX) {
    fs::path carpeta = prueba::scratchFolder("nombre");
    fs::create_directories(carpeta);
    db::DateTime hoy = db::DateTime::date(2026, 12, 1);
    EXPECT_EQ(admin::NombreBackup(false, "ABC", 1, hoy, carpeta), "Backup");
    // The company code, the UEN in two digits, the day and the sequence digit are in the name:
    // "ABC", 1 and 1 December 2026 end in "01202612010".
    EXPECT_EQ(admin::NombreBackup(true, "ABC", 1, hoy, carpeta), "ABCB01202612010");
    std::ofstream(carpeta / "ABCB01202612010.zip") << "z";
    EXPECT_EQ(admin::NombreBackup(true, "ABC", 1, hoy, carpeta), "ABCB01202612011");
    std::ofstream(carpeta / "ABCB01202612019.dat") << "z";
    // The digits 2 to 8 are free, but a file with 9 already ends the day's sequence, and the name
    // falls back to "X".
    EXPECT_EQ(admin::NombreBackup(true, "ABC", 1, hoy, carpeta), "X");
    fs::remove_all(carpeta);
}

// A point or a comma marks the decimals and blanks around the number are ignored. Zero is a valid
// setting and means no wait, whereas an empty, non-numeric or negative one gives 1000 ms.
TEST(DemoraBackup, SecondsFromTheSettingOrOneSecond) {
    struct Caso {
        const char* valor;
        long long ms;
    } casos[] = {{"2.5", 2500}, {"2,5", 2500}, {"0", 0},    {" 3 ", 3000},
                 {"", 1000},    {"abc", 1000}, {"-1", 1000}};
    for (const auto& c : casos) EXPECT_EQ(admin::DemoraBackup(c.valor).count(), c.ms) << c.valor;
}

}  // namespace
