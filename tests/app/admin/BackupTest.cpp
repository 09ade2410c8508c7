#include "app/admin/Backup.h"
#include "data/Errores.h"
#include "platform/archive/Zip.h"
#include "platform/os/Files.h"
#include "tests/app/admin/AdminFixture.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using admintest::AdminTest;

class BackupTest : public AdminTest {
  protected:
    void SetUp() override {
        AdminTest::SetUp();
        if (IsSkipped()) return;
        carpeta_ = prueba::scratchFolder("backup");
        fs::create_directories(carpeta_);
        prueba::uen(*admin, 1, "Casa Central");
        prueba::uen(*admin, 2, "Ñandú");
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
            cs.set("path", (carpeta_ / "restaurada.db").string());
        } else {
            std::string nombre = prueba::uniqueName("restaurada_");
            cs.set("dbname", nombre);
            db::createDatabase(cs);
            basesCreadas_.push_back(nombre);
        }
        return cs;
    }
    ~BackupTest() override {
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
    EXPECT_GT(original.size(), 10u);
    EXPECT_EQ(original[isSqlite() ? "GRANDE" : "grande"].size(), 300u);
    auto copia = admintest::contenido(*restaurada);
    for (const auto& [tabla, filas] : original) {
        ASSERT_TRUE(copia.count(tabla)) << tabla;
        EXPECT_TRUE(copia[tabla] == filas)
            << tabla << ": " << copia[tabla].size() << " rows, expected " << filas.size();
    }
    EXPECT_EQ(copia.size(), original.size());
}

TEST_P(BackupTest, FullBackupOfAnUnreachableDatabaseFailsAndLeavesNoArchive) {
    db::ConnectionString cs = base->cs();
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
    std::ofstream(carpeta_ / "viejo.txt") << "de antes";
    admin::ExportarTablas(*admin, carpeta_, op);
    admin::CompactarBackup(carpeta_, "DATOS");

    std::vector<std::string> tablas = admin::TablasBackup(*admin);
    EXPECT_EQ(vistas, tablas);
    for (const auto& t : tablas) EXPECT_NE(t.substr(0, 4), "LST_");
    std::vector<std::string> entradas;
    for (const auto& e : archive::listZip(carpeta_ / "DATOS.zip")) entradas.push_back(e.name);
    EXPECT_EQ(entradas.size(), tablas.size() + 1);
    EXPECT_EQ(std::count(entradas.begin(), entradas.end(), "viejo.txt"), 0);

    std::string control = archive::readZipEntry(carpeta_ / "DATOS.zip", admin::kArchivoControl);
    std::string uen = isSqlite() ? "UEN" : "uen";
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

// The backup runs in a child process that is killed once it is part-way through.
enum class Modo { Completo, SoloDatos };
struct CasoInterrumpido {
    Modo modo;
    const char* nombre;
};

class BackupInterrumpido : public BackupTest {};

TEST_P(BackupInterrumpido, KilledHalfWayLeavesNoArchiveUnderTheFinalName) {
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
                if (++llamadas == 2) {
                    aviso.send('x');
                    pause();  // killed here, part-way through
                }
            };
            try {
                if (caso.modo == Modo::Completo) {
                    admin::BackupCompleto(cs, final, avance);
                } else {
                    auto conn = db::open(cs);
                    admin::OpcionesSoloDatos op;
                    op.avance = avance;
                    admin::ExportarTablas(*conn, carpeta_, op);
                    admin::CompactarBackup(carpeta_, "B");
                }
            } catch (...) {
            }
            _exit(0);
        }
        ASSERT_EQ(aviso.receive(), 'x');
        kill(hijo, SIGKILL);
        int estado = 0;
        waitpid(hijo, &estado, 0);
        EXPECT_TRUE(WIFSIGNALED(estado));
        EXPECT_FALSE(fs::exists(final));
        EXPECT_TRUE(os::listarArchivos(carpeta_, "*.zip;*.dat").empty());
    }
}

ORV_ON_BOTH_ENGINES(BackupTest);
ORV_ON_BOTH_ENGINES(BackupInterrumpido);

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
    EXPECT_EQ(admin::NombreBackup(true, "ABC", 1, hoy, carpeta), "ABCB01202612010");
    std::ofstream(carpeta / "ABCB01202612010.zip") << "z";
    EXPECT_EQ(admin::NombreBackup(true, "ABC", 1, hoy, carpeta), "ABCB01202612011");
    std::ofstream(carpeta / "ABCB01202612019.dat") << "z";
    EXPECT_EQ(admin::NombreBackup(true, "ABC", 1, hoy, carpeta), "X");
    fs::remove_all(carpeta);
}

TEST(DemoraBackup, SecondsFromTheSettingOrOneSecond) {
    struct Caso {
        const char* valor;
        long long ms;
    } casos[] = {{"2.5", 2500}, {"2,5", 2500}, {"0", 0},    {" 3 ", 3000},
                 {"", 1000},    {"abc", 1000}, {"-1", 1000}};
    for (const auto& c : casos) EXPECT_EQ(admin::DemoraBackup(c.valor).count(), c.ms) << c.valor;
}

}  // namespace
