// The drive, folder and file lists over a scratch tree: the drives of this system (the root and the
// home folder), the folder list that shows the way up and walks up and down by mouse and keyboard,
// and the file list's hidden files and absolute path.
#include "platform/ui/TestHost.h"
#include "platform/ui/Ui.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
namespace fs = std::filesystem;

// The form every test here drives: three lists whose events are turned into text in one log, so a
// test can compare which events came and in what order with a single vector.
class ListasForm : public ui::Form {
  public:
    // The control references declared below are bound by their initialisers before this body runs,
    // so the handlers can be attached here. They capture this form and read the list's state at
    // the moment of the event.
    explicit ListasForm(ui::Host& host) : ui::Form(host, "MFRMListas") {
        MDRLDrive.onChange = [this] { log.push_back("drive:" + MDRLDrive.path()); };
        MDLBCarpeta.onChange = [this] { log.push_back("dir:" + MDLBCarpeta.path()); };
        MDLBCarpeta.onClick = [this] { log.push_back("click:" + std::to_string(MDLBCarpeta.listIndex())); };
    }
    ui::DriveListBox& MDRLDrive = add<ui::DriveListBox>("MDRLDrive");
    ui::DirListBox& MDLBCarpeta = add<ui::DirListBox>("MDLBCarpeta");
    ui::FileListBox& MFILArchivos = add<ui::FileListBox>("MFILArchivos");
    ui::TextBox& FTXTOtro = add<ui::TextBox>("FTXTOtro");
    // Tests clear this after their set-up moves, so that only the events of the steps under test
    // are compared.
    std::vector<std::string> log;
};

// HOME set to a value of the test's, put back afterwards.
class ConHome {
  public:
    explicit ConHome(std::optional<std::string> valor) {
        // The text is copied at once, because setenv may invalidate the pointer getenv gave.
        if (const char* h = std::getenv("HOME")) antes_ = h;
        if (valor)
            ::setenv("HOME", valor->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    ~ConHome() {
        if (antes_)
            ::setenv("HOME", antes_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }

  private:
    // Empty means HOME was not set at all, which is restored by unsetting it; a HOME set to an
    // empty text is kept as such.
    std::optional<std::string> antes_;
};

class FileSystemLists : public ::testing::Test {
  protected:
    FileSystemLists() {
        const char* tmp = std::getenv("ORV_TEST_TMP");
        // One tree per test and process: ctest runs the cases side by side.
        const std::string caso = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Resolves links in the part that exists, although the last folder is not there yet. The
        // tests compare paths as text, so the expected ones must already be in resolved form.
        raiz_ = fs::weakly_canonical(fs::path(tmp ? tmp : "/tmp") /
                                     ("ui-lists-" + caso + "-" + std::to_string(::getpid())));
        fs::remove_all(raiz_);
        for (const char* d : {"casa/Documentos", "casa/musica", "casa/.cache", "casa/Backup/2026", "otra"})
            fs::create_directories(raiz_ / d);
        // Each stream is a temporary, so its file is written and closed before the next one is
        // opened.
        for (const char* f : {"casa/notas.txt", "casa/.oculto.txt"}) std::ofstream(raiz_ / f) << "x";
    }
    ~FileSystemLists() override { fs::remove_all(raiz_); }
    std::string casa() const { return (raiz_ / "casa").string(); }
    // Takes the base list type, so it reads the rows of the folder list and of the file list
    // alike.
    std::vector<std::string> filas(const ui::FileSystemList& l) const {
        std::vector<std::string> r;
        for (int i = 0; i < l.listCount(); ++i) r.push_back(l.list(i));
        return r;
    }

    fs::path raiz_;
    ui::TestHost host_;
};

TEST_F(FileSystemLists, TheDrivesAreTheRootAndTheHomeFolder) {
    // HOME for one form and the drives expected from it. The first case ends HOME in a slash that
    // the drive's path must not keep; the third must not list the root twice.
    struct Caso {
        const char* nombre;
        std::optional<std::string> home;
        std::vector<std::string> unidades;
    } casos[] = {
        {"home folder", casa() + "/", {"/", casa()}},
        {"no HOME", std::nullopt, {"/"}},
        {"HOME is the root", std::string("/"), {"/"}},
        {"HOME is gone", (raiz_ / "no-esta").string(), {"/"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Set before the form is built, since the drives are read from a new form in each case;
        // declared first, it is also put back after the form is gone.
        ConHome home(c.home);
        ListasForm f(host_);
        std::vector<std::string> unidades;
        for (int i = 0; i < f.MDRLDrive.listCount(); ++i) unidades.push_back(f.MDRLDrive.drive(i));
        EXPECT_EQ(unidades, c.unidades);
        EXPECT_EQ(f.MDRLDrive.list(0), "Sistema de archivos (/)");
        if (unidades.size() > 1) {
            EXPECT_EQ(f.MDRLDrive.list(1), "Carpeta personal (" + casa() + ")");
        }
        // Always one drive chosen: the one of the current folder.
        ASSERT_GE(f.MDRLDrive.listIndex(), 0);
        // The ASSERT before this ends the test on -1, which the cast would turn into a huge index.
        EXPECT_EQ(f.MDRLDrive.path(), unidades[static_cast<size_t>(f.MDRLDrive.listIndex())]);
    }
}

TEST_F(FileSystemLists, ChoosingADriveMovesThePathAndRaisesChangeOnce) {
    ConHome home(casa());
    ListasForm f(host_);
    f.MDRLDrive.setPath("/usr/lib");
    EXPECT_EQ(f.MDRLDrive.path(), "/");
    // Whether the move to the root raised a change depends on the folder the test was started
    // from, so it is not compared.
    f.log.clear();
    f.MDRLDrive.setListIndex(1);
    EXPECT_EQ(f.MDRLDrive.path(), casa());
    EXPECT_TRUE(f.MDRLDrive.readable());
    f.MDRLDrive.setListIndex(1);
    // A path inside the home folder is on that drive; anything else on the root.
    f.MDRLDrive.setPath(casa() + "/Documentos");
    EXPECT_EQ(f.MDRLDrive.listIndex(), 1);
    // Begins with the same text as the home folder but is a sibling of it: a match must end at a
    // folder boundary.
    f.MDRLDrive.setPath(casa() + "-otra");
    EXPECT_EQ(f.MDRLDrive.listIndex(), 0);
    // Four moves, two entries: choosing row 1 again and going to Documentos both stay on the home
    // drive and raise nothing.
    EXPECT_EQ(f.log, (std::vector<std::string>{"drive:" + casa(), "drive:/"}));
    // The keyboard moves between the drives.
    f.show();
    f.MDRLDrive.setFocus();
    f.pressKey(ui::keys::Down);
    EXPECT_EQ(f.MDRLDrive.path(), casa());
}

TEST_F(FileSystemLists, TheFolderListShowsTheWayUpAndTheFoldersInside) {
    ListasForm f(host_);
    f.MDLBCarpeta.setPath(casa() + "/./Backup/../");
    EXPECT_EQ(f.MDLBCarpeta.path(), casa());
    EXPECT_TRUE(f.MDLBCarpeta.readable());
    // Builds the expected rows, two spaces deeper per level. For /tmp/t/casa they are "/", "tmp"
    // after two spaces, "t" after four and "casa" after six, so the open row is 3 and the folders
    // inside have eight.
    std::vector<std::string> esperadas{"/"};
    std::string sangria;
    for (const fs::path& parte : fs::path(casa()).relative_path()) {
        sangria += "  ";
        esperadas.push_back(sangria + parte.string());
    }
    const int abierta = static_cast<int>(esperadas.size()) - 1;
    for (const char* d : {"Backup", "Documentos", "musica"}) esperadas.push_back(sangria + "  " + d);
    EXPECT_EQ(filas(f.MDLBCarpeta), esperadas) << "hidden folders and files are left out";
    EXPECT_EQ(f.MDLBCarpeta.openRow(), abierta);
    EXPECT_EQ(f.MDLBCarpeta.listIndex(), abierta);
    EXPECT_EQ(f.MDLBCarpeta.folder(0), "/");
    EXPECT_EQ(f.MDLBCarpeta.folder(abierta - 1), raiz_.string());
    EXPECT_EQ(f.MDLBCarpeta.folder(abierta + 1), casa() + "/Backup");

    f.MDLBCarpeta.setPath("/");
    EXPECT_EQ(f.MDLBCarpeta.openRow(), 0);
    EXPECT_EQ(f.MDLBCarpeta.list(0), "/");
    ASSERT_GT(f.MDLBCarpeta.listCount(), 1);
    EXPECT_EQ(f.MDLBCarpeta.list(1).substr(0, 2), "  ");
    // The last slash is also the first character: a folder under the root reads "/x", not "//x".
    EXPECT_EQ(f.MDLBCarpeta.folder(1).rfind('/'), 0u);

    // A folder that is not there keeps the way up and reads as not readable.
    f.MDLBCarpeta.setPath(casa() + "/no-esta");
    EXPECT_FALSE(f.MDLBCarpeta.readable());
    // The missing folder is itself the last row, with nothing listed below it.
    EXPECT_EQ(f.MDLBCarpeta.listCount(), f.MDLBCarpeta.openRow() + 1);
    EXPECT_EQ(f.MDLBCarpeta.folder(f.MDLBCarpeta.openRow() - 1), casa());
}

TEST_F(FileSystemLists, TheFolderListWalksUpAndDown) {
    ListasForm f(host_);
    f.MDLBCarpeta.setPath(casa());
    // Finds a row by its full path. It has to be asked again after each move, because opening a
    // folder changes the rows.
    auto fila = [&](const std::string& carpeta) {
        for (int i = 0; i < f.MDLBCarpeta.listCount(); ++i)
            if (f.MDLBCarpeta.folder(i) == carpeta) return i;
        ADD_FAILURE() << "no row for " << carpeta;
        return -1;
    };
    f.log.clear();
    // A click only selects; a double click opens.
    f.MDLBCarpeta.setListIndex(fila(casa() + "/Backup"));
    EXPECT_EQ(f.MDLBCarpeta.path(), casa());
    f.dblClickControl(f.MDLBCarpeta);
    EXPECT_EQ(f.MDLBCarpeta.path(), casa() + "/Backup");
    EXPECT_EQ(f.MDLBCarpeta.folder(f.MDLBCarpeta.openRow() + 1), casa() + "/Backup/2026");
    // Up through the way shown above it.
    f.MDLBCarpeta.setListIndex(fila(raiz_.string()));
    f.dblClickControl(f.MDLBCarpeta);
    EXPECT_EQ(f.MDLBCarpeta.path(), raiz_.string());
    // Double-clicking the open folder changes nothing.
    f.dblClickControl(f.MDLBCarpeta);
    EXPECT_EQ(f.MDLBCarpeta.path(), raiz_.string());
    // The rows are worked out with the scratch folder open, but Backup was clicked with casa open,
    // two rows below the scratch folder: if that is row 2, casa was 3 and Backup 4. Opening a
    // folder moves the selection without a click entry.
    EXPECT_EQ(f.log, (std::vector<std::string>{
                         "click:" + std::to_string(fila(raiz_.string()) + 2), "dir:" + casa() + "/Backup",
                         "click:" + std::to_string(fila(raiz_.string())), "dir:" + raiz_.string()}));

    // The keyboard: Down selects the first folder inside, Right opens it, Left goes up again.
    struct Paso {
        // The key and the path expected after it. The steps build on each other: Down and End only
        // move the selection, so the path stays; the second pair of Downs passes Backup to reach
        // Documentos, and End reaches otra, the last row.
        int tecla;
        std::string queda;
    } pasos[] = {
        {ui::keys::Down, raiz_.string()},
        {ui::keys::Right, casa()},
        {ui::keys::Down, casa()},
        {ui::keys::Down, casa()},
        {ui::keys::Return, casa() + "/Documentos"},
        {ui::keys::Left, casa()},
        {ui::keys::Back, raiz_.string()},
        {ui::keys::End, raiz_.string()},
        {ui::keys::Return, raiz_.string() + "/otra"},
    };
    f.show();
    f.MDLBCarpeta.setFocus();
    for (const Paso& p : pasos) {
        f.pressKey(p.tecla);
        EXPECT_EQ(f.MDLBCarpeta.path(), p.queda) << "key " << p.tecla;
    }
    EXPECT_TRUE(f.MDLBCarpeta.hasFocus());
}

TEST_F(FileSystemLists, TheFileListKeepsAnAbsolutePathAndLeavesHiddenFilesOut) {
    ListasForm f(host_);
    EXPECT_EQ(f.MFILArchivos.path(), fs::current_path().string()) << "starts on the current folder";
    // The pattern also fits .oculto.txt, so its absence below comes from being hidden and not from
    // the pattern.
    f.MFILArchivos.setPattern("*.txt");
    f.MFILArchivos.setPath(casa() + "/Documentos/..");
    EXPECT_EQ(f.MFILArchivos.path(), casa());
    EXPECT_EQ(filas(f.MFILArchivos), std::vector<std::string>{"notas.txt"});
    f.MFILArchivos.setListIndex(0);
    EXPECT_EQ(f.MFILArchivos.fileName(), "notas.txt");
}

}  // namespace
