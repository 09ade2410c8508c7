/*
 * Drives the backup form MFRMBackup through a real session and checks what it leaves behind:
 * archives in a scratch folder, rows in AUDITORIA, and the form's own flags. SetUp builds the
 * folders, Sistema.ini and the parameter row before a form exists, and abrir() then opens a form
 * over them. A test queues the message box it expects, clicks a button, and afterwards reads the
 * disk and the database. Both the session and the folder tree are shared within a test, so a
 * second form sees the archives the first one wrote.
 */
#include "app/admin/MFRMBackup.h"
#include "platform/archive/Zip.h"
#include "platform/os/Files.h"
#include "tests/app/admin/AdminFixture.h"
#include "tests/support/Scratch.h"

#include <fstream>

namespace {
namespace fs = std::filesystem;

class MFRMBackupTest : public admintest::AdminTest {
  protected:
    void SetUp() override {
        AdminTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the session and connection are used.
        if (IsSkipped()) return;
        raiz_ = prueba::scratchFolder("mfrmbackup");
        fs::create_directories(raiz_ / "Backup");
        fs::create_directories(raiz_ / "programa");
        fs::create_directories(raiz_ / "resguardo");
        // No pause between tables here (the setting's own test gives it values).
        std::ofstream(raiz_ / "programa" / "Sistema.ini") << "[BACKUP]\r\nDelay=0\r\n";
        s().GLO_Path = raiz_.string();
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_ABREVIATURAZIP) VALUES (1, 'AB')");
        prueba::uen(*admin, 1, "Casa Central");
    }
    void TearDown() override {
        // The form works on the fixture's session, so it goes before the base class takes that
        // down. After a skipped SetUp raiz_ is empty and the removal below finds nothing.
        form_.reset();
        std::error_code ec;
        fs::remove_all(raiz_, ec);
        AdminTest::TearDown();
    }
    // Replaces the previous form, so a reference from an earlier call dangles once this runs
    // again. The folder and the flags are set before show(), which lets the form's first
    // activation find them in place.
    admin::MFRMBackup& abrir(bool nombrePorDia = true) {
        form_ = std::make_unique<admin::MFRMBackup>(s());
        form_->CarpetaPrograma = raiz_ / "programa";
        form_->PrimeraActivacion = true;
        form_->NombrePorDia = nombrePorDia;
        form_->show();
        return *form_;
    }
    std::string hoy() const { return db::DateTime::now().yyyymmdd(); }
    // The query has no ORDER BY, so comparing its result with a list is sound only while the table
    // holds at most one row, as it does wherever the tests call this.
    std::vector<std::string> auditoria() {
        std::vector<std::string> r;
        for (auto rs = admin->query("SELECT AUD_INFORMACION, AUD_TABLA, AUD_OPERACION FROM AUDITORIA");
             !rs.eof(); rs.moveNext())
            r.push_back(rs[0].toText() + "|" + rs[1].toText() + "|" + rs[2].toText());
        return r;
    }
    fs::path raiz_;
    std::unique_ptr<admin::MFRMBackup> form_;
};

TEST_P(MFRMBackupTest, FullBackupNamedByDayWritesTheArchiveAndItsAuditRow) {
    auto& f = abrir();
    EXPECT_EQ(f.MLBLDescripcion.caption(), "Presione Backup para comenzar...");
    EXPECT_TRUE(f.MOPTCompleto.value());
    f.clickControl(f.SCMDComenzar);
    // The name begins with the AB stored in PAR_ABREVIATURAZIP by SetUp, and ends with the date
    // and a digit that starts at 0 each day.
    std::string nombre = "ABB01" + hoy() + "0";
    EXPECT_TRUE(f.SeHizo);
    EXPECT_TRUE(fs::exists(raiz_ / "Backup" / (nombre + ".dat")));
    EXPECT_FALSE(f.isVisible());
    // The subject is cut to the column's 30 characters.
    std::string tema = ("Backup Completo " + nombre + ".dat").substr(0, 30);
    // "Backup Completo " takes 16 characters and the name 5 + 8 + 1 = 14, so the cut at 30 drops
    // exactly ".dat" and keeps the digit.
    EXPECT_EQ(auditoria(),
              std::vector<std::string>{"Se ha efectuado el backup correctamente|" + tema + "|A"});
    // The next one of the day takes the next digit.
    abrir().clickControl(form_->SCMDComenzar);
    EXPECT_TRUE(fs::exists(raiz_ / "Backup" / ("ABB01" + hoy() + "1.dat")));
}

TEST_P(MFRMBackupTest, DataOnlyBackupForTheSupervisorIsPackedCopiedAndCleanedUp) {
    // Without the name by day the archive has the fixed name Backup.zip.
    auto& f = abrir(false);
    f.MOPTSoloDatos.setValue(true);
    f.MCHKResguardar.setValue(true);
    EXPECT_TRUE(f.MDLBCarpeta.enabled());
    f.MDLBCarpeta.setPath((raiz_ / "resguardo").string());
    f.clickControl(f.SCMDComenzar);
    EXPECT_TRUE(f.SeHizo);
    // The listing must match exactly: an exported table file left beside the archive would fail
    // here.
    EXPECT_EQ(os::listarArchivos(raiz_ / "Backup", "*"), std::vector<std::string>{"Backup.zip"});
    EXPECT_TRUE(fs::exists(raiz_ / "resguardo" / "Backup.zip"));
    std::string control =
        archive::readZipEntry(raiz_ / "resguardo" / "Backup.zip", "_DatosGeneracionZip.TXT");
    EXPECT_NE(control.find("0000000001"), std::string::npos);
    // 18 + 10 = 28 characters, so this subject fits the column and keeps its extension.
    EXPECT_EQ(auditoria(), std::vector<std::string>{
                               "Se ha efectuado el backup correctamente|Backup Solo Datos Backup.zip|A"});
}

TEST_P(MFRMBackupTest, OtherUsersCannotChooseTheDataOnlyBackup) {
    // Changed before the form is built, so that the form opens already knowing the user.
    s().GLO_Usuario = "ANA";
    auto& f = abrir();
    EXPECT_FALSE(f.MOPTSoloDatos.visible());
    EXPECT_TRUE(f.MOPTCompleto.value());
}

TEST_P(MFRMBackupTest, CancelCountsAsDone) {
    auto& f = abrir();
    f.clickControl(f.SCMDCancelar);
    // SeHizo is therefore no proof that an archive exists; the absent audit row is what tells a
    // cancel from a finished backup.
    EXPECT_TRUE(f.SeHizo);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(auditoria().empty());
}

TEST_P(MFRMBackupTest, ATableThatCannotBeExportedStopsTheBackupWithoutAuditRow) {
    // The space in the name is what the export cannot handle; the quotes let both engines create
    // the table anyway.
    admin->execute("CREATE TABLE \"MAL NOMBRE\" (X INTEGER)");
    auto& f = abrir();
    f.MOPTSoloDatos.setValue(true);
    // Queued before the click, because the box opens and needs its answer while clickControl is
    // still running.
    host().expectMessage("La tabla MAL NOMBRE no ha podido ser procesada.", ui::MsgResult::OK, "Atención");
    f.clickControl(f.SCMDComenzar);
    EXPECT_FALSE(f.SeHizo);
    EXPECT_TRUE(auditoria().empty());
    EXPECT_TRUE(os::listarArchivos(raiz_ / "Backup", "*.zip").empty());
    EXPECT_TRUE(fs::exists(raiz_ / "Backup" / "MAL NOMBRE.err"));
}

TEST_P(MFRMBackupTest, TenBackupsOfTheDayPackNothingButAFullBackupGoesOnAsX) {
    // Takes all the digits from 0 to 9, leaving none for the next backup of the day.
    for (int d = 0; d <= 9; ++d)
        std::ofstream(raiz_ / "Backup" / ("ABB01" + hoy() + std::to_string(d) + ".zip")) << "z";
    auto& f = abrir();
    f.MOPTSoloDatos.setValue(true);
    host().expectMessage("Ha generado 10 backups en este día", ui::MsgResult::OK, "Atención");
    f.clickControl(f.SCMDComenzar);
    EXPECT_FALSE(f.SeHizo);
    EXPECT_FALSE(fs::exists(raiz_ / "Backup" / "X.zip"));
    EXPECT_EQ(os::listarArchivos(raiz_ / "Backup", "*.txt"), std::vector<std::string>{}) << "exports left";
    // Unlike a table that fails to export, this refusal is audited, as an unsuccessful attempt
    // with an empty subject.
    EXPECT_EQ(auditoria(), std::vector<std::string>{"Se ha intentado sin éxito efectuar el backup||A"});

    // The form behind f is destroyed here. The ten .zip files count as used digits for a full
    // backup too, although it writes a .dat.
    auto& g = abrir();
    host().expectMessage("Ha generado 10 backups en este día", ui::MsgResult::OK, "Atención");
    g.clickControl(g.SCMDComenzar);
    EXPECT_TRUE(g.SeHizo);
    EXPECT_TRUE(fs::exists(raiz_ / "Backup" / "X.dat"));
}

TEST_P(MFRMBackupTest, FailureOfTheServerShowsTheErrorAndWritesNoAuditRow) {
    db::ConnectionString cs = base->cs();
    if (isSqlite())
        cs.set("path", (raiz_ / "no-existe.db").string());
    else
        cs.set("dbname", "no_existe_orvanel");
    // Only the session's connection text changes; admin stays on the good database, so the audit
    // table can still be read below.
    s().GLO_Conexion = cs.text();
    auto& f = abrir();
    host().expectMessage("Se ha producido un error.", ui::MsgResult::OK, "Atención");
    f.clickControl(f.SCMDComenzar);
    EXPECT_FALSE(f.SeHizo);
    // What failed in Spanish; the engine's own words (SQLite's, pg_dump's) are the box's detail.
    const ui::MessageBox* box = host().lastMessage();
    ASSERT_NE(box, nullptr);
    std::string queFallo =
        isSqlite() ? "No se puede abrir la base de datos para el backup" : "pg_dump terminó con error";
    EXPECT_NE(box->text.find(queFallo), std::string::npos) << box->text;
    // Checked before the search for it: an empty detail would be found at position 0 and make the
    // next check fail for the wrong reason.
    EXPECT_FALSE(box->detail.empty());
    EXPECT_EQ(box->text.find(box->detail), std::string::npos) << box->text;
    EXPECT_TRUE(auditoria().empty());
    EXPECT_TRUE(os::listarArchivos(raiz_ / "Backup", "*").empty());
}

// A backup folder or copy folder that is not there stops the start before any file is written:
// the message names the folder, no audit row, nothing done.
TEST_P(MFRMBackupTest, AMissingFolderGivesItsMessageAndWritesNothing) {
    struct Caso {
        const char* nombre;
        bool soloDatos;
        bool sinCarpetaBackup;  // else the copy's folder is gone
    } casos[] = {
        {"full backup, no backup folder", false, true},
        {"data only, no backup folder", true, true},
        {"full backup, copy folder gone", false, false},
        {"data only, copy folder gone", true, false},
    };
    const fs::path ida = raiz_ / "pendrive";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each pass starts from a fresh Backup folder, so files from an earlier case cannot hide
        // or cause a failure.
        fs::remove_all(raiz_ / "Backup");
        if (!c.sinCarpetaBackup) fs::create_directories(raiz_ / "Backup");
        auto& f = abrir();
        if (c.soloDatos) f.MOPTSoloDatos.setValue(true);
        if (!c.sinCarpetaBackup) {
            fs::create_directories(ida);
            f.MCHKResguardar.setValue(true);
            f.MDLBCarpeta.setPath(ida.string());
            fs::remove_all(ida);  // the device went away after it was chosen
        }
        const fs::path falta = c.sinCarpetaBackup ? raiz_ / "Backup" : ida;
        host().expectMessage(
            "Se ha producido un error.\r(76) No existe la carpeta de destino del backup: " + falta.string(),
            ui::MsgResult::OK, "Atención");
        f.clickControl(f.SCMDComenzar);
        // Zero means the box did appear; an unused answer would otherwise be waiting for the next
        // case.
        EXPECT_EQ(host().pendingAnswers(), 0u);
        EXPECT_FALSE(f.SeHizo);
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(auditoria().empty());
        // The form must not create the missing folder itself, here or for the copy below.
        EXPECT_EQ(fs::exists(raiz_ / "Backup"), !c.sinCarpetaBackup);
        if (!c.sinCarpetaBackup) {
            EXPECT_TRUE(os::listarArchivos(raiz_ / "Backup", "*").empty());
        }
        EXPECT_FALSE(fs::exists(ida));
    }
}

TEST_P(MFRMBackupTest, DelayAfterEachTableComesFromSistemaIni) {
    // Opening the stream truncates the file SetUp wrote, and the temporary closes it at the end of
    // the statement, before the form reads it. The seconds become a count in milliseconds: 2.5
    // gives 2500, and text that is no number falls back to 1000.
    std::ofstream(raiz_ / "programa" / "Sistema.ini") << "[BACKUP]\r\nDelay=2.5\r\n";
    EXPECT_EQ(abrir().demora().count(), 2500);
    std::ofstream(raiz_ / "programa" / "Sistema.ini") << "[BACKUP]\r\nDelay=pronto\r\n";
    EXPECT_EQ(abrir().demora().count(), 1000);
}

ORV_ON_BOTH_ENGINES(MFRMBackupTest);

}  // namespace
