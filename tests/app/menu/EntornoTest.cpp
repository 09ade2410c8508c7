// The start-up checks of the menu's surroundings: the program file's date and size, the
// transmission packages waiting to be received, the development-or-server test and the users list.
#include "app/menu/Entorno.h"
#include "platform/os/HostName.h"
#include "tests/app/menu/SesionMenu.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <fstream>

namespace {

// Each test gets a folder tree of its own, set as GLO_Path, so the functions that search under
// that path find just what the test wrote with archivo. The database side comes from SesionMenu,
// and admin prepares the rows.
class Entorno : public menutest::SesionMenu {
  protected:
    void SetUp() override {
        SesionMenu::SetUp();
        // A skip in the base SetUp returns only from that function, so this one has to stop by
        // itself before it uses the session.
        if (IsSkipped()) return;
        raiz_ = prueba::scratchFolder("menu_raiz");
        std::filesystem::create_directories(raiz_);
        s().GLO_Path = raiz_.string();
        admin->execute("UPDATE PARAMETROSGRALES SET PAR_ABREVIATURAZIP = 'AB'");
    }
    void TearDown() override {
        // The error_code overload keeps remove_all from throwing, so the base TearDown still runs
        // when a file cannot be deleted.
        std::error_code ec;
        std::filesystem::remove_all(raiz_, ec);
        SesionMenu::TearDown();
    }
    void archivo(const std::filesystem::path& relativo, const std::string& contenido = "x") {
        // An ofstream creates the file but not its folders, so the missing parents are made first.
        std::filesystem::create_directories((raiz_ / relativo).parent_path());
        std::ofstream(raiz_ / relativo) << contenido;
    }
    int avisos() { return contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_INFORMACION LIKE 'A V I S O%'"); }

    std::filesystem::path raiz_;
};

TEST_P(Entorno, TheVersionLabelShowsTheProgramFilesDateTimeAndSize) {
    ui::Form f(host_, "f");
    ui::Label& etiqueta = f.add<ui::Label>("MLBLVersion");
    // Without a copy in the shared folder the label describes the running program's own file.
    menu::MostrarVersionEjecutable(s(), etiqueta);
    // On Linux this link leads to the running binary. The size starts at position 19 of the
    // caption: 10 characters of date, 4 spaces and 5 of time come before it.
    const auto propio = std::filesystem::file_size(std::filesystem::read_symlink("/proc/self/exe"));
    EXPECT_EQ(etiqueta.caption().substr(19), "    (" + std::to_string(propio) + " Bytes)");

    archivo("Ejecutables/Orvanel.EXE", std::string(1234, 'x'));
    const auto t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm hoy{};
    localtime_r(&t, &hoy);
    menu::MostrarVersionEjecutable(s(), etiqueta);
    char fecha[32];
    // tm_mon counts from 0 and tm_year from 1900, so 5 March 2024 is held as 2 and 124 and prints
    // as 05/03/2024.
    std::snprintf(fecha, sizeof fecha, "%02d/%02d/%04d", hoy.tm_mday, hoy.tm_mon + 1, hoy.tm_year + 1900);
    EXPECT_EQ(etiqueta.caption().substr(0, 10), fecha);
    EXPECT_EQ(etiqueta.caption().substr(10, 4), "    ");
    EXPECT_EQ(etiqueta.caption().substr(19), "    (1234 Bytes)");
}

TEST_P(Entorno, OnlyPackagesWithThePrefixAndPatternCount) {
    struct Caso {
        const char* nombre;
        bool cuenta;
    };
    // A package counts when its name is AB, T, six digits, an underscore, eight digits and .zip,
    // in either letter case. Each refused name breaks one of these parts: the prefix, the
    // underscore, the number of digits or the T.
    const Caso casos[] = {
        {"ABT123456_12345678.zip", true}, {"abt123456_12345678.ZIP", true}, {"XYT123456_12345678.zip", false},
        {"ABT12345612345678.zip", false}, {"ABT12345_12345678.zip", false}, {"ABX123456_12345678.zip", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A package left by an earlier case would make the next refused name seem to count.
        std::filesystem::remove_all(raiz_ / "Tran");
        archivo(std::filesystem::path("Tran/Recibir/ARecibir") / c.nombre);
        EXPECT_EQ(menu::HayEnviosPendientes(s()), c.cuenta);
    }
}

TEST_P(Entorno, PendingPackagesWarnOnceAndWriteOneAuditRow) {
    // The Tran folder does not exist yet, and that must pass in silence too.
    menu::AvisarEnviosPendientes(s());
    EXPECT_TRUE(host_.messages().empty());
    EXPECT_EQ(avisos(), 0);

    archivo("Tran/Recibir/ARecibir/ABT000001_20240305.zip");
    archivo("Tran/Recibir/ARecibir/ABT000002_20240305.zip");
    host_.expectMessage(
        "Existen envíos de transmisión pendientes de recibir !!!\rSe recomienda procesarlos antes de "
        "efectuar cualquier operación.",
        ui::MsgResult::OK, "Atención");
    menu::AvisarEnviosPendientes(s());
    EXPECT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(avisos(), 1);
}

TEST_P(Entorno, TransmissionFolders) {
    EXPECT_EQ(menu::CarpetaTransmision(s(), "R"), raiz_.string() + "\\Tran\\Recibir");
    EXPECT_EQ(menu::CarpetaTransmision(s(), "E"), raiz_.string() + "\\Tran\\Enviar");
    EXPECT_EQ(menu::UnidadCarpetaTransmision(s(), "R"), raiz_.string().substr(0, 1));
}

TEST_P(Entorno, DevelopmentMarkerOrServerName) {
    // With a foreign server name only the marker folder can give true; further down the folder is
    // removed so that only the name can.
    s().GLO_ServidorHost = "otro-servidor";
    std::filesystem::create_directories(raiz_ / "%Desarrollo%");
    EXPECT_FALSE(menu::EsEquipoDesarrolloOServidor(s()));  // an empty folder does not count
    archivo("%Desarrollo%/marca.txt");
    EXPECT_TRUE(menu::EsEquipoDesarrolloOServidor(s()));
    std::filesystem::remove_all(raiz_ / "%Desarrollo%");
    s().GLO_ServidorHost = os::ObtenerNombrePC();
    EXPECT_TRUE(menu::EsEquipoDesarrolloOServidor(s()));
}

TEST_P(Entorno, UsersListOfAUen) {
    admin->execute("INSERT INTO SEG_USUARIOS (USU_UENUSUARIO, USU_USUARIO) VALUES (1, 'LUIS'), (2, 'PEDRO')");
    ui::Form f(host_, "f");
    ui::ListBox& lista = f.add<ui::ListBox>("lista");
    // The result is the wanted name when the list holds it, otherwise an empty text. The last
    // argument adds the empty first entry; without it, UEN 9 leaves the list with no entries.
    EXPECT_EQ(menu::CargarComboUsuarios(s(), 1, "LUIS", lista, true), "LUIS");
    EXPECT_EQ(lista.listCount(), 3);
    EXPECT_EQ(lista.list(0), "");
    EXPECT_EQ(menu::CargarComboUsuarios(s(), 1, "NADIE", lista, true), "");
    host_.expectMessage("No Hay Usuarios para Cargar", ui::MsgResult::OK, "Advertencia");
    EXPECT_EQ(menu::CargarComboUsuarios(s(), 9, "", lista), "");
    EXPECT_EQ(lista.listCount(), 0);
}

TEST_P(Entorno, TheDataAccessVersionBoxAlwaysAnswersFalse) {
    host_.expectMessage("Su Versión Actual de MDAC es: \r\r", ui::MsgResult::OK, "Información");
    EXPECT_FALSE(menu::MostrarVersionMDAC(s(), os::SettingsStore(raiz_ / "settings.ini")));
}

ORV_ON_BOTH_ENGINES(Entorno);

}  // namespace
