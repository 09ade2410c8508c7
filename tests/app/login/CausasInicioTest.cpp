// Bad start-up inputs on the whole start-up: each ends with the box and number it has always shown,
// plus a line naming the file and what is wrong with it, and the start-up log names it too.
#include "data/Errores.h"
#include "platform/os/HostName.h"
#include "platform/os/ProfileFile.h"
#include "tests/app/login/LoginFixture.h"

#include <algorithm>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace logintest {
namespace {

// Permission bits bind the test as they bind a user: as root the capabilities that pass over them
// are left out of the effective set (this thread only) until the end of the scope.
class ComoUsuario {
  public:
    // capget and capset act on the calling thread, so the checks bind the thread that runs the
    // start-up. If the current sets cannot be read, activo_ stays false and nothing is changed,
    // then or in the destructor.
    ComoUsuario() {
        if (::syscall(SYS_capget, &cabecera_, antes_) != 0) return;
        // Version 3 of the capability interface carries 64 bits in two 32-bit halves.
        // CAP_DAC_OVERRIDE is 1 and CAP_DAC_READ_SEARCH is 2, so both are bits of the first half
        // and the mask cleared is binary 110.
        __user_cap_data_struct sin[2] = {antes_[0], antes_[1]};
        sin[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        // The permitted set keeps both bits, which is what lets the destructor raise them again in
        // the effective set.
        activo_ = ::syscall(SYS_capset, &cabecera_, sin) == 0;
    }
    ~ComoUsuario() {
        if (activo_) ::syscall(SYS_capset, &cabecera_, antes_);
    }
    ComoUsuario(const ComoUsuario&) = delete;
    ComoUsuario& operator=(const ComoUsuario&) = delete;

  private:
    // The 0 is the pid field and means the calling thread.
    __user_cap_header_struct cabecera_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct antes_[2]{};
    bool activo_ = false;
};

// The table fills this struct by position: "91, true, true" sets numero, hayLog and llegaAlLogin,
// and causaInicial keeps its default.
struct CasoInicio {
    const char* nombre;
    // Breaks the input; returns the cause line the box and the log must show.
    std::function<std::string(LoginTest&)> romper;
    std::int32_t numero;
    bool hayLog = true;         // false: the log itself cannot be written
    bool llegaAlLogin = false;  // the dialog opens and the user accepts (the company did not connect)
    bool causaInicial = false;  // the cause line begins so (the engine's own text follows)
};

// The functions in kEntradas receive a LoginTest&, whose members are protected, and cast it down
// to this class to reach them through the public accessors. The cast is valid because TEST_P
// passes its own fixture object.
class EntradaInvalida : public LoginTest, public ::testing::WithParamInterface<CasoInicio> {
  public:
    const std::filesystem::path& carpeta() const { return carpeta_; }
    const demo::ResultadoDemo& demo() const { return demo_; }
    std::filesystem::path empresaDemo() const { return baseEmpresa(); }
    app::Programa& programa() { return p_; }
    // Runs before ~LoginTest(), which deletes the folder: with the folder still read-only its
    // entries could not be removed. The error_code overloads keep a Sistema.ini that the case
    // deleted from throwing here.
    ~EntradaInvalida() override {
        std::error_code ec;
        std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_all, ec);
        std::filesystem::permissions(
            demo_.sistemaIni, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    }
};

// Ends in a blank because the company file's path is joined straight on to it.
constexpr const char* kEmpresa = "Base de datos de la empresa \"Acopios del Sur S.A. (demo)\" ";

const CasoInicio kEntradas[] = {
    {"MissingSistemaIni",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         std::filesystem::remove(e.demo().sistemaIni);
         return "Archivo de configuración " + e.demo().sistemaIni.string() + ": no existe.";
     },
     380},
    {"UnreadableSistemaIni",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         // With no permission bits the file is still there, so the cause must be the denied access
         // and not "no existe". It takes effect for root through ComoUsuario.
         std::filesystem::permissions(e.demo().sistemaIni, std::filesystem::perms::none);
         return "Archivo de configuración " + e.demo().sistemaIni.string() + ": permiso denegado.";
     },
     380},
    {"SistemaIniNamesNoStartupDatabase",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         os::ProfileFile ini = os::ProfileFile::load(e.demo().sistemaIni);
         // The section and the file stay valid and the database file stays in its place; what is
         // gone is the path that leads to it.
         ini.write("PATHS", "datos", "");
         ini.save();
         return "Archivo de configuración " + e.demo().sistemaIni.string() +
                ": no indica la base de inicio ([PATHS] datos).";
     },
     380},
    {"MissingStartupDatabase",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         std::filesystem::remove(e.demo().baseInicio);
         return "Base de inicio " + e.demo().baseInicio.string() + ": no existe.";
     },
     380},
    {"StartupDatabaseThatIsNoDatabase",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         prueba::writeFile(e.demo().baseInicio, std::string(4096, 'x'));
         return "Base de inicio " + e.demo().baseInicio.string() +
                ": no es una base de datos (archivo dañado o de otro tipo).";
     },
     380},
    {"StartupDatabaseWithoutCompanies",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         // The StartupDatabase is a temporary, so it is destroyed at the end of this statement,
         // before the start-up opens the same file.
         database::StartupDatabase(e.demo().baseInicio).connection().execute("DELETE FROM CerealesIn");
         return "Base de inicio " + e.demo().baseInicio.string() +
                ": no tiene empresas (la tabla CerealesIn está vacía).";
     },
     380},
    {"UnknownCompanyCode",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         // No file is changed here: the switch asks for code 9, which the demo's start-up database
         // does not have.
         e.programa().argumentos = {"-E9"};
         return "Base de inicio " + e.demo().baseInicio.string() + ": no tiene la empresa de código 9.";
     },
     380},
    {"MissingCompanyFile",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         std::filesystem::remove(e.empresaDemo());
         return kEmpresa + e.empresaDemo().string() + ": no existe.";
     },
     91, true, true},
    {"CompanyFileThatIsNoDatabase",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         // The file exists and can be read, so the start-up has to judge it by its contents.
         prueba::writeFile(e.empresaDemo(), std::string(8192, '\x5a'));
         return kEmpresa + e.empresaDemo().string() +
                ": no es una base de datos (archivo dañado o de otro tipo).";
     },
     91, true, true},
    {"UnreachableCompanyServer",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         // The row is turned into a server company whose server is a path in the scratch folder
         // that this case does not create. The password written here is the text that the test
         // body then looks for in the box and in the log.
         database::StartupDatabase(e.demo().baseInicio)
             .connection()
             .execute(
                 "UPDATE CerealesIn SET IN_MOTOR = 'postgresql', IN_SERVIDOR = ?, "
                 "IN_BASESQL = 'acopio', IN_UIDBASESQL = 'acopio', "
                 "IN_CLAVEBASESQL = 'Secreta-de-la-base'",
                 {db::Value((e.carpeta() / "sin-servidor").string())});
         // Stops at the open parenthesis, where the engine's own text begins; causaInicial makes
         // the test compare this much as a prefix.
         return "Base de datos de la empresa \"Acopios del Sur S.A. (demo)\" (acopio en " +
                (e.carpeta() / "sin-servidor").string() + "): no se puede conectar (";
     },
     91, true, true, true},
    {"ReadOnlyProgramFolder",
     [](LoginTest& t) {
         auto& e = static_cast<EntradaInvalida&>(t);
         // The single-instance lock lives elsewhere: only the log needs the program folder.
         e.programa().carpetaInstancia = prueba::scratchFolder("instancia");
         // Without the owner's write bit no file can be created in the folder, while read and
         // execute still let the start-up reach Sistema.ini and the demo.
         std::filesystem::permissions(
             e.carpeta(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         return "Registro de inicio " +
                app::LogInicio::Ruta(e.carpeta(), os::ObtenerNombrePC(), app::kTituloAplicacion).string() +
                ": permiso denegado.";
     },
     data::kErrorComando, false},
};

TEST_P(EntradaInvalida, TheBoxKeepsItsNumberAndNamesTheCause) {
    const CasoInicio& c = GetParam();
    // The input is broken before arrancar() reads it, and outside the ComoUsuario scope, so the
    // breaking itself keeps the full capabilities.
    const std::string causa = c.romper(*this);
    bool dialogo = false;
    alIngresar([&](login::MFRMPassword& d) {
        dialogo = true;
        if (c.llegaAlLogin) ingresar(d, "SUPERVISOR", clave_);
    });
    host_.answer(ui::MsgResult::OK);
    {
        // Covers the start-up alone; the log is read afterwards with the capabilities given back.
        ComoUsuario usuario;
        arrancar();
    }
    // Works both ways: a 380 case must end before the dialog opens, and a 91 case must have opened
    // it.
    EXPECT_EQ(dialogo, c.llegaAlLogin);
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_FALSE(menu_);
    // An assertion that stops the test, because lastMessage() is dereferenced next.
    ASSERT_EQ(host_.messages().size(), 1u);
    const ui::MessageBox& box = *host_.lastMessage();
    const std::string numero =
        "Se ha encontrado un error de inicialización\r(" + std::to_string(c.numero) + ") ";
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(box.text.rfind(numero, 0), 0u) << box.text;
    // Takes what follows the last CR: "a\r(91) b\rcausa" gives "causa". Without a CR, npos + 1
    // wraps to 0 and the whole text is taken.
    const std::string linea = box.text.substr(std::min(box.text.rfind('\r') + 1, box.text.size()));
    if (c.causaInicial)
        EXPECT_TRUE(linea.rfind(causa, 0) == 0 && linea.ends_with(").")) << box.text;
    else
        EXPECT_EQ(linea, causa) << box.text;
    // The company's password is a protected setting: never in a box or in the log.
    EXPECT_EQ(box.text.find("Secreta-de-la-base"), std::string::npos) << box.text;
    EXPECT_EQ(box.title, "ERROR");
    EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
    if (c.hayLog) {
        // The program keeps its log open until it ends, so it is closed before being read back.
        p_.logInicio.Cerrar();
        const std::vector<std::string> log = lineasLog();
        // In the log the cause is a line of its own, indented by three blanks.
        auto nombraLaCausa = [&](const std::string& l) {
            return c.causaInicial ? l.rfind("   " + causa, 0) == 0 : l == "   " + causa;
        };
        EXPECT_NE(std::find_if(log.begin(), log.end(), nombraLaCausa), log.end()) << textoLog();
        EXPECT_EQ(textoLog().find("Secreta-de-la-base"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EntradaInvalida, ::testing::ValuesIn(kEntradas),
                         [](const ::testing::TestParamInfo<CasoInicio>& i) {
                             return std::string(i.param.nombre);
                         });

}  // namespace
}  // namespace logintest
