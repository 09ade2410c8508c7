// The login dialog on the test host, inside the real start-up: the good login, the three ways a
// login ends without one, the password rules, the company list and the -E switch, the UEN choice.
#include "data/FuncionesAPIs.h"
#include "platform/os/ProfileFile.h"
#include "tests/app/login/LoginFixture.h"

#include <algorithm>
#include <chrono>

namespace logintest {
namespace {

// The two password warnings: an expired password and a blanked one.
constexpr const char* kCaducada =
    "Su contraseña ha caducado, para mantener seguro el sistema debe actualizarla ahora mismo";
constexpr const char* kBlanqueo =
    "El usuario ha sufrido un Blanqueo de Contraseña.\rA continuación deberá asociarle una, para poder "
    "ingresar al sistema.";

// True when `esperadas` appear in `lineas` in this order (other lines may come between).
bool enOrden(const std::vector<std::string>& lineas, const std::vector<std::string>& esperadas) {
    // One forward pass: the search for a line starts just after the previous match. With lines {B,
    // A} and expected {A, B}, A is found last, nothing is left for B and the result is false. The
    // ++it also makes a line expected twice need two separate entries. An empty list of expected
    // lines gives true.
    auto it = lineas.begin();
    for (const std::string& e : esperadas) {
        it = std::find(it, lineas.end(), e);
        if (it == lineas.end()) return false;
        ++it;
    }
    return true;
}

// The reference run for the demo company: it fixes the session values, the order of the log, the
// audit rows and the saved settings that a successful login leaves.
TEST_F(LoginTest, AGoodLoginSetsTheSessionWritesTheLogAndTheEntryRow) {
    alIngresar([this](login::MFRMPassword& d) {
        EXPECT_EQ(d.caption(), "Autenticación de Ingreso a Grenvola en Acopios del Sur S.A. (demo)");
        // The user box is already filled when the dialog opens, before the script has typed
        // anything.
        EXPECT_EQ(d.FTXTUsuario.text(), "SUPERVISOR");
        ingresar(d, "SUPERVISOR", clave_);
    });
    // Returns when the program has run to its end. The fixture replaces the main menu by a
    // function that just sets menu_, so the checks below see the session as the login left it.
    arrancar();

    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    EXPECT_TRUE(menu_);
    EXPECT_EQ(s_.GLO_Usuario, "SUPERVISOR");
    EXPECT_TRUE(s_.GLO_EsSupervisor);
    EXPECT_EQ(s_.GLO_CodigoUEN, 1);
    EXPECT_EQ(s_.GLO_UenProceso, 1);
    EXPECT_EQ(s_.GLO_TipoUenProceso, "C");
    EXPECT_EQ(s_.GLO_FiltroUen, 1);
    EXPECT_EQ(s_.GLO_FechaResto, db::DateTime::now().dateOnly());
    EXPECT_EQ(s_.GLO_Fechas.size(), 4u);
    EXPECT_EQ(s_.GLO_Empresa, "Acopios del Sur S.A. (demo)");
    EXPECT_EQ(s_.GLO_CuitEmpresa, "30-71234567-1");
    EXPECT_EQ(s_.GLO_MiEmpresa.Provincia, "Santa Fe");
    EXPECT_EQ(s_.GLO_Producto, "C");
    // The icon name ends in the product letter checked just above; a company of product T gets
    // icono_T.
    EXPECT_EQ(primero_->icon(), "images/icono_C");
    EXPECT_EQ(s_.GLO_NivelUsuario, 9);
    EXPECT_EQ(s_.GLO_CbzTipoOperacion, "M");
    EXPECT_TRUE(s_.GLO_ProcesoCentralizado);
    EXPECT_FALSE(s_.GLO_PathWSFE.empty());
    // The folder must exist on disk, not just be named in the session.
    EXPECT_TRUE(std::filesystem::is_directory(os::localPath(s_.GLO_PathWSFE)));

    const std::vector<std::string> log = lineasLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "INICIO DEL MODULO");
    EXPECT_EQ(log.back(), "Lanza MENU PRINCIPAL...");
    // enOrden() lets other lines come between these, so an added log line does not break the test,
    // but a moved or missing one does.
    EXPECT_TRUE(enOrden(log, {"INICIO DEL MODULO",
                              "Cargar Base Inicio - INI",
                              "   Abrir base CerealesIn",
                              "   Setear cantidad de bases de datos",
                              "Cargar Base Inicio - FIN",
                              "Cantidad de empresas = 1",
                              "Cargar INIs - INI",
                              "Cargar INIs - FIN",
                              "Iniciar SQL - INI",
                              "   Inicializa GLO_Pass",
                              "   Inicializa GLO_Conexion para version 90",
                              "   Realiza la conexion RDO 'conexion'",
                              "   ConectarASQL conexion 'GLO_ConexionADO' - FIN",
                              "Iniciar SQL - FIN",
                              "Verificar Nombre PC - INI",
                              "Verificar Nombre PC válido - FIN",
                              "Se Puede Ejecutar - INI",
                              "   Verifica que no este en medio de una Transmisión",
                              "Se Puede Ejecutar - FIN",
                              "Realiza la conexion RDO 'Graba_conexion'",
                              "Inicializa el time out de la conexion 'Graba_conexion'",
                              "CargarParametrosGrales - INI",
                              "   Inicializa GLO_Unidad",
                              "CargarParametrosGrales - FIN",
                              "Directorio COT",
                              "Lectura IEEmpresa",
                              "Verificar Integridad del Sistema - INI",
                              "Verificar Integridad del Sistema - FIN",
                              "Lectura ParametrosLiquidacion",
                              "Cargar Fechas - INI",
                              "Cargar Fechas exitoso - INI",
                              "Cargar Combo Uen p/ Proc.Centralizado - INI",
                              "CargarParametrosUen - INI",
                              "CargarParametrosUen - FIN",
                              "Cargar Combo Uen p/ Proc.Centralizado - FIN",
                              "Inicializa ParametrosTerminal - INI",
                              "Inicializa ParametrosTerminal - FIN",
                              "Código particulares de cada proyecto",
                              "Usuario Correcto - INI",
                              "Usuario Correcto - FIN",
                              "Lanza MENU PRINCIPAL..."}));
    EXPECT_EQ(textoLog().find(clave_), std::string::npos) << "the password never reaches the log";

    // The exit row shows that the program went on to its normal end after the menu. The name in
    // brackets is the row's AUD_USUARIO column.
    EXPECT_EQ(auditoria(),
              (std::vector<std::string>{"Ingreso de SUPERVISOR al módulo Orvanel [SUPERVISOR]",
                                        "Salida de SUPERVISOR del módulo Orvanel [SUPERVISOR]"}));
    EXPECT_EQ(leerConfiguracion("UserLog"), "SUPERVISOR");
    // This is the position in the company list, not the company's code: with two companies the one
    // of code 2 is saved as "1".
    EXPECT_EQ(leerConfiguracion("EmpresaLog"), "0");
}

// The ways a login ends without a user: each writes the invalid-attempt row and ends the program.
struct CasoFallido {
    const char* nombre;
    // The script takes the base fixture because LoginFallido is declared after this struct; the
    // scripts that need the host cast down to it.
    std::function<void(LoginTest&, login::MFRMPassword&)> script;
};

// Opens the protected host to the scripts in the table, which are plain lambdas and not members of
// the fixture.
class LoginFallido : public LoginTest, public ::testing::WithParamInterface<CasoFallido> {
  public:
    ui::TestHost& host() { return host_; }
    const std::string& clave() const { return clave_; }
};

const CasoFallido kFallidos[] = {
    {"Cancel", [](LoginTest&, login::MFRMPassword& d) { d.clickControl(d.SCMDCancelar); }},
    {"IdleTimeout",
     [](LoginTest& t, login::MFRMPassword& d) {
         auto& h = static_cast<LoginFallido&>(t).host();
         // The host's clock is moved by hand, in milliseconds. A tick is 10 s, so 90000 gives nine
         // ticks, and the next 10000 brings the tenth, which closes the dialog.
         h.advance(90000);
         EXPECT_TRUE(d.isVisible()) << "nine ticks without typing leave the dialog open";
         h.advance(10000);
         EXPECT_FALSE(d.isVisible());
     }},
    {"TypingRestartsTheIdleCount",
     [](LoginTest& t, login::MFRMPassword& d) {
         auto& h = static_cast<LoginFallido&>(t).host();
         h.advance(90000);
         // typeText() needs a focused box to type into; setText() would not be a key press.
         d.FTXTPassword.setFocus();
         d.typeText("x");
         // 180 s have passed since the dialog opened, but just 90 s since the key, so it must
         // still be open. The tenth tick after the key closes it.
         h.advance(90000);
         EXPECT_TRUE(d.isVisible());
         h.advance(10000);
         EXPECT_FALSE(d.isVisible());
     }},
    {"WrongPasswordThenCancel",
     [](LoginTest& t, login::MFRMPassword& d) {
         auto& h = static_cast<LoginFallido&>(t).host();
         // The answer is queued before the action that shows the box, since the box comes up
         // inside ingresar().
         h.expectMessage(ui::MsgIcon::Critical, "Contraseña inválida", ui::MsgResult::OK, "Advertencia");
         ingresar(d, "SUPERVISOR", "otra-cosa");
         EXPECT_TRUE(d.isVisible());
         // A refused password is wiped from its box, while the dialog stays for another try.
         EXPECT_EQ(d.FTXTPassword.text(), "");
         // An unknown user gets another text and another title than a wrong password.
         h.expectMessage(ui::MsgIcon::Critical, "Usuario inválido...", ui::MsgResult::OK, "Atención");
         ingresar(d, "NADIE", "x");
         // Refusals do not end the dialog, so the script has to. The test body then expects a
         // single audit row: the two refusals add none of their own.
         d.clickControl(d.SCMDCancelar);
     }},
};

TEST_P(LoginFallido, EndsWithTheInvalidAttemptRow) {
    // The script runs as the dialog's modal handler, within arrancar().
    alIngresar([this](login::MFRMPassword& d) { GetParam().script(*this, d); });
    arrancar();
    // The fallback is true, so a response that was left unset fails the check; it has to read as
    // false.
    EXPECT_FALSE(s_.GLO_Respuesta.toBoolOr(true));
    EXPECT_FALSE(menu_);
    EXPECT_TRUE(s_.Finalizado);
    // The brackets are empty because no user was validated: the name that was typed does not reach
    // the row.
    EXPECT_EQ(auditoria(), (std::vector<std::string>{"Intento NO VALIDADO de ingreso al módulo Orvanel []"}));
    // No queued answer may be left over, or one of the expected boxes did not appear.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    p_.logInicio.Cerrar();  // the log stays open until the program ends
    const std::vector<std::string> log = lineasLog();
    // Stops the test on an empty log, because back() needs at least one line.
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back(), "Lanza MENU PRINCIPAL...");
}

INSTANTIATE_TEST_SUITE_P(Finales, LoginFallido, ::testing::ValuesIn(kFallidos),
                         [](const ::testing::TestParamInfo<CasoFallido>& i) {
                             return std::string(i.param.nombre);
                         });

struct CasoClave {
    const char* nombre;
    // The name as the table knows it, used for the row whose date is changed; it is also what gets
    // typed when tecleado is empty.
    const char* usuario;
    // Separate from usuario so that a case can type the name with blanks around it.
    const char* tecleado;
    const char* clave;  // nullptr: the demo supervisor's password in lower case
    bool acepta;
    // Months since the user's last change (0: never changed), passwords lasting 12 months (option 51);
    // an expired one is refused when its change is not made.
    int mesesDesdeElCambio = 0;
    bool caducada = false;
};

class ReglaClave : public LoginTest, public ::testing::WithParamInterface<CasoClave> {};

// The cases share one set of users and differ in what is typed. The demo supervisor is accepted in
// any letter case, while users of the table must match exactly, apart from blanks at the ends. The
// ages of 11 and 13 months lie on either side of the 12 that a password lasts.
const CasoClave kClaves[] = {
    {"SupervisorInAnyLetterCase", "supervisor", "", nullptr, true},
    {"OtherUserExactCase", "OPERADOR", "OPERADOR", "Secreta9", true},
    {"OtherUserBlanksIgnored", "OPERADOR", " OPERADOR ", "  Secreta9 ", true},
    {"OtherUserWrongCase", "OPERADOR", "OPERADOR", "secreta9", false},
    // A supervisor of the user table authorises in any letter case, but logs in with the exact one.
    {"TableSupervisorExactCase", "JEFE", "JEFE", "Clave1", true},
    {"TableSupervisorWrongCase", "JEFE", "JEFE", "clave1", false},
    // A stored password of blanks is no blanked password: trimmed, it is the empty entry.
    {"BlankStoredMatchesAnEmptyEntry", "BLANCO", "BLANCO", "", true},
    {"BlankStoredRefusesAPassword", "BLANCO", "BLANCO", "x", false},
    {"ChangedElevenMonthsAgoStillValid", "OPERADOR", "OPERADOR", "Secreta9", true, 11},
    {"ChangedThirteenMonthsAgoExpired", "OPERADOR", "OPERADOR", "Secreta9", false, 13, true},
};

// The date `meses` months before today (a day that every month has).
db::DateTime mesesAtras(int meses) {
    // Counts in whole months so that the year carries over by itself. With today 2026-03-31 and
    // meses 13, total is 2026 * 12 + 3 - 1 - 13 = 24301, which gives year 2025 and month 1 + 1,
    // and the day is cut to 28: 2025-02-28.
    const db::DateTime hoy = db::DateTime::now();
    const int total = hoy.year * 12 + hoy.month - 1 - meses;
    return db::DateTime::date(total / 12, total % 12 + 1, std::min(hoy.day, 28));
}

TEST_P(ReglaClave, ComparesAsTheLoginDoes) {
    const CasoClave& c = GetParam();
    agregarUsuario("OPERADOR", "Secreta9");
    agregarUsuario("JEFE", "Clave1", "S");
    agregarUsuario("BLANCO", "");
    // Three blanks are stored directly, because an empty password would be a blanked one and open
    // the password change instead of being compared.
    empresa()->execute("UPDATE SEG_USUARIOS SET USU_CONTRASENIA = '   ' WHERE USU_USUARIO = 'BLANCO'");
    // Sets the lifetime of 12 months for the two cases with an age. It is stored before
    // arrancar(), since the login reads the company's data during the start-up.
    prueba::opcion(*empresa(), 1, 51, "12");
    if (c.mesesDesdeElCambio > 0)
        empresa()->execute(
            "UPDATE SEG_USUARIOS SET USU_FECHAULTIMOCAMBIOCONTRASENIA = ? WHERE USU_USUARIO = ?",
            {db::Value(mesesAtras(c.mesesDesdeElCambio)), db::Value(c.usuario)});
    int cambios = 0;
    // Stands in for the password change form and reports that no change was made, so an expired
    // password ends in a refusal. It also counts how often the form is asked for.
    prueba::AperturaSustituta sinCambio("MFRMCambioContraseña", [&](forms::Apertura& a) {
        ++cambios;
        a.resultado["CambioEfectuadoConExito"] = db::Value(false);
    });
    bool vioError = false;
    alIngresar([&](login::MFRMPassword& d) {
        std::string usuario = *c.tecleado ? c.tecleado : c.usuario;
        std::string clave;
        if (c.clave) {
            clave = c.clave;
        } else {
            // The demo's password is known only at run time, so the case cannot hold it. The
            // lambda takes an unsigned char because std::tolower is undefined for a negative char
            // value.
            clave = clave_;
            std::transform(clave.begin(), clave.end(), clave.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
        }
        // An expired password is a right one, so its warning takes the place of "Contraseña
        // inválida"; accepted cases queue no box.
        if (c.caducada)
            host_.expectMessage(ui::MsgIcon::Exclamation, kCaducada, ui::MsgResult::OK, "Atención");
        else if (!c.acepta)
            host_.expectMessage(ui::MsgIcon::Critical, "Contraseña inválida", ui::MsgResult::OK,
                                "Advertencia");
        d.FTXTUsuario.setFocus();  // Accept is pressed from the user box, which is left
        ingresar(d, usuario, clave);
        // Read before the Cancel below, because it is the state right after Accept that tells
        // refused from accepted: an accepted login has already closed the dialog.
        vioError = d.isVisible();
        if (d.isVisible()) d.clickControl(d.SCMDCancelar);
    });
    arrancar();
    EXPECT_EQ(s_.GLO_Respuesta.toBoolOr(false), c.acepta);
    EXPECT_EQ(vioError, !c.acepta);
    // The change form may be opened for the expired case alone, and there once.
    EXPECT_EQ(cambios, c.caducada ? 1 : 0);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // Matters for the BLANCO cases: a stored password of blanks must not be announced as a blanked
    // one.
    for (const auto& m : host_.messages())
        EXPECT_EQ(m.box.text.find("Blanqueo"), std::string::npos) << "no blanked password here";
}

INSTANTIATE_TEST_SUITE_P(Casos, ReglaClave, ::testing::ValuesIn(kClaves),
                         [](const ::testing::TestParamInfo<CasoClave>& i) {
                             return std::string(i.param.nombre);
                         });

// Sistema.ini's lock wait ([POSTGRESQL] EsperaBloqueo) is the company's on either engine: on a company
// file too, a save begun on the session's write connection, however it was begun, waits that long for
// another station's save and then shows the lock box.
TEST_F(LoginTest, SistemaInisLockWaitBringsTheLockBoxOnACompanyFileToo) {
    // Must be saved before arrancar(), because the start-up takes the wait from the file when it
    // builds the connection.
    os::ProfileFile ini = os::ProfileFile::load(demo_.sistemaIni);
    ini.write("POSTGRESQL", "EsperaBloqueo", "1");
    ini.save();
    alIngresar([this](login::MFRMPassword& d) { ingresar(d, "SUPERVISOR", clave_); });
    // A value that fails the lower bound below if the menu function does not run.
    double espera = -1;
    // At the main menu, the session as the login left it.
    p_.MostrarMenuPrincipal = [&](app::Programa&, app::MFRMFondo&) {
        // This function replaces the one the fixture installed, so it has to set menu_ itself.
        menu_ = true;
        // The wait reaches the company's connection as its lock_timeout setting, in seconds.
        EXPECT_EQ(db::ConnectionString::parse(s_.GLO_Conexion).value("lock_timeout"), "1");
        // Plays the other station: a second connection to the same company file that holds an open
        // transaction while the session tries to begin its own.
        auto otra = empresa();
        otra->begin();
        // Cancel gives up the save, and begin() then ends in LockTimeout, which the check below
        // requires.
        host_.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                            ui::MsgResult::Cancel, "Recurso Bloqueado por la Red");
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_THROW(s_.Graba_conexion->begin(), db::LockTimeout);
        espera = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // Lets go of the file before the program runs on to its end.
        otra->rollback();
    };
    arrancar();
    EXPECT_TRUE(menu_);
    // At least the second that was asked for, with 2.5 as an upper bound that leaves room for a
    // slow machine.
    EXPECT_GE(espera, 1.0);
    EXPECT_LT(espera, 2.5);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// A Sistema.ini the start-up cannot read as written: a wait that is not whole seconds in its range, a NUL
// in the start-up database's path or in a UEN's reports folder, a CR alone inside a value. The box says
// which line (error icon, "Atención!!!!"), the log too, and the module ends before any key is taken from
// the file: the start-up database is not opened, no company is connected, no audit row.
struct CasoIniRefusado {
    const char* nombre;
    // Changes the file's bytes; returns the line the box must name.
    std::function<std::size_t(std::string&)> romper;
    // Its first character selects the check: a blank means that the whole box text is known, and a
    // semicolon that just its beginning and its end are.
    std::string falla;  // the box's text after "... en la línea N" / "... la línea N [POSTGRESQL] ..."
};

// Appends `linea` to the file as a line of its own; returns its number.
std::size_t agregarLinea(std::string& bytes, const std::string& linea) {
    // Ends an unfinished last line first; otherwise the new text would become part of it and the
    // number returned would be that of a mixed line.
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    bytes += linea + "\r\n";
    // The added line ends in the last LF, so the count of LFs is its number: after three finished
    // lines the new one gives 4.
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// Puts `que` inside the value of the first line starting with `clave`; returns that line's number.
std::size_t dentroDe(std::string& bytes, const std::string& clave, const std::string& que) {
    // The LF in front ties the key to the start of a line, so the same word inside a value does
    // not match. A key on the file's first line has no LF before it and is not found.
    std::size_t inicio = bytes.find("\n" + clave);
    // A missing key is a mistake in the test's data, so it throws instead of leaving the file
    // unchanged.
    if (inicio == std::string::npos) throw std::logic_error(clave);
    // Skips the equals sign and one character, so the text goes inside the value and not at its
    // edge: "datos=/srv" becomes "datos=/", then que, then "srv".
    const std::size_t valor = bytes.find('=', inicio) + 2;
    bytes.insert(valor, que);
    return static_cast<std::size_t>(
        1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(inicio) + 1, '\n'));
}

// The comma operator in the cases that add two lines runs the section first and the key second,
// and returns the second number, which is the line the box must name.
const CasoIniRefusado kInisRefusados[] = {
    {"LockWaitWithAUnit",
     [](std::string& b) { return agregarLinea(b, "[POSTGRESQL]"), agregarLinea(b, "EsperaBloqueo=5s"); },
     " [POSTGRESQL] EsperaBloqueo=\"5s\", que no es un número entero de segundos de 1 a 86400; corríjalo, o "
     "déjelo vacío para la espera predeterminada."},
    {"IdleWaitPastADay",
     [](std::string& b) {
         // One second more than the 86400 of a day, the highest value allowed.
         return agregarLinea(b, "[POSTGRESQL]"), agregarLinea(b, "TransaccionInactiva=86401");
     },
     " [POSTGRESQL] TransaccionInactiva=\"86401\", que no es un número entero de segundos de 1 a 86400; "
     "corríjalo, o déjelo vacío para la espera predeterminada."},
    {"NegativeKeepalive",
     [](std::string& b) { return agregarLinea(b, "[POSTGRESQL]"), agregarLinea(b, "Keepalive=-1"); },
     " [POSTGRESQL] Keepalive=\"-1\", que no es un número entero de segundos de 0 (sin keepalives) a 86400; "
     "corríjalo, o déjelo vacío para la espera predeterminada."},
    {"NulInTheStartUpDatabasesPath",
     [](std::string& b) { return dentroDe(b, "datos", std::string(1, '\0')); },
     "; quítelo y guarde el archivo como texto ANSI o UTF-8."},
    {"NulInAUensReportsFolder",
     [](std::string& b) {
         // The length is given because a string built from the bare literal would stop at the NUL.
         // It is 11 for "reportes01=", 8 for "/srv/rep", 1 for the NUL and 3 for "/01", 23 in all.
         // The slash after \0 also keeps the digits out of the escape.
         return agregarLinea(b, "[PATHS]"), agregarLinea(b, std::string("reportes01=/srv/rep\0/01", 23));
     },
     "; quítelo y guarde el archivo como texto ANSI o UTF-8."},
    {"CrInsideAValue", [](std::string& b) { return dentroDe(b, "datos", "\r"); },
     "; quítelo y guarde el archivo con fin de línea CR LF (Windows) o LF."},
};

class IniRefusado : public LoginTest, public ::testing::WithParamInterface<CasoIniRefusado> {};

TEST_P(IniRefusado, TheBoxNamesTheLineAndNothingIsRead) {
    const CasoIniRefusado& c = GetParam();
    std::string bytes = prueba::readFile(demo_.sistemaIni);
    const std::size_t linea = c.romper(bytes);
    prueba::writeFile(demo_.sistemaIni, bytes);
    // For a bad wait the box is known word for word: this beginning, the line number and falla.
    // For a stray character comienzo stays empty, and the box is checked by its first words and by
    // "la línea N" followed by falla.
    const std::string comienzo = c.falla.front() == ' '
                                     ? "   El archivo Sistema.ini tiene en la línea " + std::to_string(linea)
                                     : std::string();
    // The script fails the test if the dialog is still shown: the module has to end before the
    // user can type.
    alIngresar([](login::MFRMPassword&) { ADD_FAILURE() << "the dialog must not stay open"; });
    host_.answer(ui::MsgResult::OK);
    arrancar();
    // One box for the whole run; the assertion also guards the dereference below.
    ASSERT_EQ(host_.messages().size(), 1u);
    const ui::MessageBox& box = *host_.lastMessage();
    EXPECT_EQ(box.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(box.title, "Atención!!!!");
    if (!comienzo.empty())
        EXPECT_EQ(box.text, comienzo + c.falla);
    else
        EXPECT_TRUE(box.text.find(" la línea " + std::to_string(linea) + c.falla) != std::string::npos &&
                    box.text.starts_with("   El archivo Sistema.ini tiene un "))
            << box.text;
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_FALSE(menu_);
    const std::vector<std::string> log = lineasLog();
    // The box's text is found in the log as one complete line, leading blanks included.
    EXPECT_NE(std::find(log.begin(), log.end(), box.text), log.end()) << textoLog();
    EXPECT_EQ(log.back(), "CIERRE DEL MODULO");
    // Nothing taken from the file: no start-up database, no keys, no company.
    EXPECT_EQ(std::find(log.begin(), log.end(), "Cargar Base Inicio - INI"), log.end()) << textoLog();
    // The step's first log line must be missing, which shows that the keys were not even begun,
    // rather than read and then dropped.
    EXPECT_EQ(std::find(log.begin(), log.end(), "Cargar INIs - INI"), log.end()) << textoLog();
    EXPECT_EQ(s_.GLO_PathBaseInicio, "");
    EXPECT_EQ(s_.Ini.GLO_PathReportes, "");
    EXPECT_FALSE(s_.conexion);
    // Read through a connection of the test's own, as the session has none.
    EXPECT_TRUE(auditoria().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, IniRefusado, ::testing::ValuesIn(kInisRefusados),
                         [](const ::testing::TestParamInfo<CasoIniRefusado>& i) {
                             return std::string(i.param.nombre);
                         });

// The same file with CR CR LF line ends (a CR LF file converted once more) and its waits written right:
// the login goes on as with CR LF, the waits taken (an empty one the default).
TEST_F(LoginTest, ASistemaIniWithCrCrLfLineEndsLogsIn) {
    std::string bytes = prueba::readFile(demo_.sistemaIni);
    agregarLinea(bytes, "[POSTGRESQL]");
    // Written with blanks around the equals sign and in quotes; the check below expects a plain 2.
    agregarLinea(bytes, "EsperaBloqueo = \"2\"");
    agregarLinea(bytes, "Keepalive=");
    agregarLinea(bytes, "TransaccionInactiva=600");
    // Puts one more CR before each CR LF. After an insertion at i the text there is CR CR LF, and
    // the CR LF inside it starts at i + 1, so the step of 3 is what keeps the loop from finding it
    // again without end.
    for (std::size_t i = 0; (i = bytes.find("\r\n", i)) != std::string::npos; i += 3) bytes.insert(i, "\r");
    prueba::writeFile(demo_.sistemaIni, bytes);
    alIngresar([this](login::MFRMPassword& d) { ingresar(d, "SUPERVISOR", clave_); });
    arrancar();
    EXPECT_TRUE(menu_);
    // The text after << is evaluated only when the check fails, so lastMessage() is not
    // dereferenced when there is no message.
    EXPECT_TRUE(host_.messages().empty()) << host_.lastMessage()->text;
    EXPECT_EQ(db::ConnectionString::parse(s_.GLO_Conexion).value("lock_timeout"), "2");
    // The empty Keepalive adds no setting to the connection, which leaves the default in force.
    EXPECT_FALSE(db::ConnectionString::parse(s_.GLO_Conexion).get("keepalive"));
    // A company file takes the lock wait only: the server's waits are a server's.
    EXPECT_FALSE(db::ConnectionString::parse(s_.GLO_Conexion).get("idle_timeout"));
    EXPECT_FALSE(s_.Ini.GLO_PathReportes.empty());
    // The extra CR of the line end must not stay at the end of a value, where it would spoil the
    // path.
    EXPECT_EQ(s_.Ini.GLO_PathReportes.find('\r'), std::string::npos);
}

// The sizes are read inside the script, while the dialog is shown; the run then ends by Cancel, as
// no login is needed.
TEST_F(LoginTest, OneCompanyHidesTheCompanyFrameAndTheDialogShrinks) {
    int alto = 0;
    alIngresar([&](login::MFRMPassword& d) {
        EXPECT_FALSE(d.MFRMEmpresa.visible());
        ASSERT_EQ(d.MCBXEmpresa.listCount(), 1);
        // The single entry is a dash and not the company's name: the list is hidden, but it still
        // has an item to select.
        EXPECT_EQ(d.MCBXEmpresa.list(0), "-");
        EXPECT_LT(d.SFRMUsuario.geometry().top, 400);
        alto = d.height();
        d.clickControl(d.SCMDCancelar);
    });
    arrancar();
    // alto starts at 0, so this also proves that the script ran to the point where the height is
    // read.
    EXPECT_GT(alto, 0);
}

// The second company is a copy of the demo, so the supervisor exists there with the same password;
// its name and product tell the two apart.
TEST_F(LoginTest, SeveralCompaniesAreListedAndTheChosenOneIsConnected) {
    agregarEmpresa(2, "Semillas del Oeste S.A.");
    alIngresar([this](login::MFRMPassword& d) {
        EXPECT_TRUE(d.MFRMEmpresa.visible());
        ASSERT_EQ(d.MCBXEmpresa.listCount(), 2);
        EXPECT_EQ(d.MCBXEmpresa.list(1), "Semillas del Oeste S.A.");
        EXPECT_EQ(d.MCBXEmpresa.itemData(1), 2);
        // Choosing in the list switches the session at once: name, product and icon are checked
        // before anyone has logged in.
        d.MCBXEmpresa.setListIndex(1);
        EXPECT_EQ(s_.GLO_Empresa, "Semillas del Oeste S.A.");
        EXPECT_EQ(s_.GLO_Producto, "T");
        EXPECT_EQ(primero_->icon(), "images/icono_T");
        ingresar(d, "SUPERVISOR", clave_);
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    // The position in the list is saved, 1, while the code of the same company is 2.
    EXPECT_EQ(leerConfiguracion("EmpresaLog"), "1");
}

// With two companies on file, the switch cuts the list down to the one of code 2, and the company
// frame is hidden as it is with a single company.
TEST_F(LoginTest, TheESwitchSelectsOneCompanyAndIsNotRemembered) {
    agregarEmpresa(2, "Semillas del Oeste S.A.");
    p_.argumentos = {"-E2"};
    alIngresar([this](login::MFRMPassword& d) {
        EXPECT_FALSE(d.MFRMEmpresa.visible());
        EXPECT_EQ(d.MCBXEmpresa.listCount(), 1);
        EXPECT_EQ(s_.GLO_Empresa, "Semillas del Oeste S.A.");
        ingresar(d, "SUPERVISOR", clave_);
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    // Stays empty because the choice came from the command line: saving it would change the
    // company offered at the next start without the switch. The user's name is saved as usual.
    EXPECT_EQ(leerConfiguracion("EmpresaLog"), "");
    EXPECT_EQ(leerConfiguracion("UserLog"), "SUPERVISOR");
}

TEST_F(LoginTest, AnUnknownESwitchCodeIsTheInitialisationError) {
    p_.argumentos = {"-E9"};
    // The queued text is the first line of the box; the number and the cause that follow it are
    // checked for this same input in CausasInicioTest.cpp.
    host_.expectMessage("Se ha encontrado un error de inicialización", ui::MsgResult::OK, "ERROR");
    arrancar();
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_FALSE(menu_);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// With the user's own UEN the session dates are locked. Choosing another one opens them, and what
// is chosen and typed must reach the session after Accept.
TEST_F(LoginTest, AnotherUenUnlocksTheDatesAndIsProcessedAfterAccept) {
    alIngresar([this](login::MFRMPassword& d) {
        EXPECT_TRUE(d.SFRMUen.visible());
        ASSERT_EQ(d.MCBXUen.listCount(), 2);
        EXPECT_EQ(d.MCBXUen.text(), "Casa Central");
        EXPECT_FALSE(d.FPDTFechaResto.enabled());
        // Looks the entry up by the UEN's code, 2, so the test does not depend on the order of the
        // list.
        d.MCBXUen.setListIndex(d.MCBXUen.findItemData(2));
        EXPECT_TRUE(d.FPDTFechaResto.enabled());
        EXPECT_TRUE(d.FPDTFechaCaja.enabled());
        // Day first: this is 2 January 2026, as the session date checked below shows.
        d.FPDTFechaResto.setText("02/01/2026");
        ingresar(d, "SUPERVISOR", clave_);
    });
    arrancar();
    EXPECT_EQ(s_.GLO_UenProceso, 2);
    EXPECT_EQ(s_.GLO_TipoUenProceso, "S");
    EXPECT_EQ(s_.GLO_FechaResto, db::DateTime::date(2026, 1, 2));
    EXPECT_TRUE(data::SimulaOtraUen(s_));
    // The caption is compared with the blank at its end.
    EXPECT_EQ(primero_->fondo()->SSSPanelDerecho.caption(), "Sucursal Norte ");
}

// The dates are read before the dialog can be used, so the module closes by itself; no one
// attempted a login, hence no audit row, not even the one for an invalid attempt.
TEST_F(LoginTest, MissingSessionDatesCloseTheModuleWithoutAnAuditRow) {
    empresa()->execute("DELETE FROM FECHAS");
    host_.expectMessage(ui::MsgIcon::Critical, "No se ha podido encontrar la tabla de Fechas del Sistema.",
                        ui::MsgResult::OK, "Atención");
    // The script is installed just to catch a dialog that stays open when it should have closed.
    alIngresar([](login::MFRMPassword&) { ADD_FAILURE() << "the dialog must not stay open"; });
    arrancar();
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_EQ(lineasLog().back(), "CIERRE DEL MODULO");
    EXPECT_TRUE(auditoria().empty());
}

TEST_F(LoginTest, AnExpiredPasswordMustBeChangedBeforeEntering) {
    agregarUsuario("OPERADOR", "Secreta9");
    empresa()->execute(
        "UPDATE SEG_USUARIOS SET USU_FECHAULTIMOCAMBIOCONTRASENIA = '2020-01-01' WHERE USU_USUARIO = "
        "'OPERADOR'");
    bool cambio = false;
    prueba::AperturaSustituta sustituta("MFRMCambioContraseña", [&](forms::Apertura& a) {
        a.resultado["CambioEfectuadoConExito"] = db::Value(cambio);
    });
    alIngresar([&](login::MFRMPassword& d) {
        host_.expectMessage(ui::MsgIcon::Exclamation, kCaducada, ui::MsgResult::OK, "Atención");
        ingresar(d, "OPERADOR", "Secreta9");
        // The password was right, but the change was not made: the user stays outside and has to
        // type it again.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.FTXTPassword.text(), "");
        // From here the form reports success. It stores nothing, so the warning comes up again at
        // the second Accept, and the same password is still the right one.
        cambio = true;
        host_.expectMessage(ui::MsgIcon::Exclamation, kCaducada, ui::MsgResult::OK, "Atención");
        ingresar(d, "OPERADOR", "Secreta9");
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    // agregarUsuario() creates the user without the supervisor flag unless told otherwise.
    EXPECT_FALSE(s_.GLO_EsSupervisor);
}

// An empty entry matches a stored password of blanks at Accept, and the password's age still counts.
TEST_F(LoginTest, ABlankStoredPasswordMatchesAnEmptyEntryAndStillExpires) {
    // Created with an empty password and then given blanks and an old date, so that the comparison
    // and the expiry meet in one user.
    agregarUsuario("BLANCO", "");
    empresa()->execute(
        "UPDATE SEG_USUARIOS SET USU_CONTRASENIA = '  ', USU_FECHAULTIMOCAMBIOCONTRASENIA = '2020-01-01' "
        "WHERE USU_USUARIO = 'BLANCO'");
    bool cambio = false;
    int cambios = 0;
    prueba::AperturaSustituta sustituta("MFRMCambioContraseña", [&](forms::Apertura& a) {
        ++cambios;
        // The fallback is true, so the form must have been passed the property as false. The
        // change that follows a blanking passes true.
        EXPECT_FALSE(a.propiedadBool("ActualSoloLectura", true)) << "the expiry's change, not the blanking's";
        a.resultado["CambioEfectuadoConExito"] = db::Value(cambio);
    });
    alIngresar([&](login::MFRMPassword& d) {
        // The focus starts in the user box, so Accept makes the user leave it; that is the moment
        // when a blanked password would be announced.
        d.FTXTUsuario.setFocus();
        host_.expectMessage(ui::MsgIcon::Exclamation, kCaducada, ui::MsgResult::OK, "Atención");
        ingresar(d, "BLANCO", "");
        EXPECT_TRUE(d.isVisible());
        // The form was opened once by the first attempt, so the 2 at the end means once per
        // attempt.
        EXPECT_EQ(cambios, 1);
        cambio = true;
        d.FTXTUsuario.setFocus();
        host_.expectMessage(ui::MsgIcon::Exclamation, kCaducada, ui::MsgResult::OK, "Atención");
        ingresar(d, "BLANCO", "");
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(s_.GLO_Usuario, "BLANCO");
    EXPECT_EQ(cambios, 2);
    // The two boxes are the two expiry warnings queued above.
    EXPECT_EQ(host_.messages().size(), 2u) << "no blanked-password message";
}

TEST_F(LoginTest, TwoCashOperatorRowsWarnAndGiveNoOperator) {
    // Beside the demo's own operator row of the supervisor (group 1, code 1), a second one.
    empresa()->execute(
        "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_UENUSUARIO, OPE_USUARIO) "
        "VALUES (1, 1, 2, 1, 'SUPERVISOR')");
    alIngresar([this](login::MFRMPassword& d) {
        // The warning comes up during Accept, after the password has been taken, and does not stop
        // the login.
        host_.expectMessage(ui::MsgIcon::Exclamation,
                            "Existe más de un registro de Operador de Uen 1, para el usuario 1-SUPERVISOR.\r"
                            "NO se habilitará esta sesión como operador de caja.",
                            ui::MsgResult::OK, "Póngase en contacto con Kelvora..!");
        ingresar(d, "SUPERVISOR", clave_);
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    // Group and code both stay 0 although each of the two rows has values: with two candidates
    // neither is picked.
    EXPECT_EQ(s_.GLO_OperadorGrupo, 0);
    EXPECT_EQ(s_.GLO_OperadorCodigo, 0);
}

// The password is right and the refusal comes from the restriction row, so it shows a different
// box from that of a wrong password.
TEST_F(LoginTest, AUserRestrictedFromTheModuleIsRefused) {
    empresa()->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (1, 'SUPERVISOR', '6', 'Orvanel', "
        "'T', 'E')");
    alIngresar([this](login::MFRMPassword& d) {
        host_.expectMessage(ui::MsgIcon::Critical, "El Usuario No Está Autorizado a Operar con este Módulo",
                            ui::MsgResult::OK, "Advertencia");
        ingresar(d, "SUPERVISOR", clave_);
        EXPECT_TRUE(d.isVisible());
        // The refusal leaves the dialog open for another user, so the script has to cancel it for
        // the program to end.
        d.clickControl(d.SCMDCancelar);
    });
    arrancar();
    EXPECT_FALSE(s_.GLO_Respuesta.toBoolOr(true));
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

// Company data the login cannot do without, and the start refused by the transmission check: the
// module closes ("CIERRE DEL MODULO") after the message, with no audit row.
enum class Transmision { Libre, EnProceso, SinRespuesta, SinProcedimiento };

struct CasoCierre {
    const char* nombre;
    // Run on the company database before the start-up; an empty text skips the step.
    const char* sql;      // "" = none
    const char* mensaje;  // the whole text, shown with the error icon
    const char* titulo;
    // What GETS_USO_DE_TRANSMISION answers: the real one, or a stand-in.
    Transmision transmision = Transmision::Libre;
    // What the user does in the dialog before it closes (none: it closes before it is shown).
    std::function<void(db::Connection& empresa, login::MFRMPassword&)> enElDialogo = nullptr;
};

class CierreDelModulo : public LoginTest, public ::testing::WithParamInterface<CasoCierre> {};

// Most cases remove or change a row that the start-up reads, and the transmission cases replace
// the answer of one procedure. A case without enElDialogo must close the module before the dialog
// can be used.
const CasoCierre kCierres[] = {
    {"NoGeneralParameters", "DELETE FROM PARAMETROSGRALES",
     "No se ha podido encontrar la tabla de Parámetros Generales del Sistema.", "Atención"},
    {"NoCompanyLocation", "DELETE FROM CODIGOPOSTAL",
     "No se ha podido encontrar la tabla de Parámetros Generales del Sistema.", "Atención"},
    {"NoStructureTable", "DELETE FROM CONFIGURACIONBASEDATOS",
     "Falta la Tabla de Estructuras del Sistema.\rAvise URGENTE al administrador del sistema", "Atención"},
    {"TransmissionNotReceived",
     "UPDATE PARAMETROSGRALES SET PAR_INHIBEINGRESOSINOFINTRX = 1, PAR_INTRX = '1'",
     "No se puede ejecutar ORVANEL dado que aún no ha recibido la transmisión de Central", "Atención"},
    {"TransmissionInProcess", "",
     "No se puede ejecutar ORVANEL porque otro puesto esta procesando la Transmisión de Información",
     "Atención", Transmision::EnProceso},
    {"TransmissionCheckWithoutAnswer", "",
     "No se puede verificar la información de uso de la base de datos.\rIntente nuevamente más tarde o "
     "consulte con el Administrador del Sistema.",
     "Atención", Transmision::SinRespuesta},
    {"TransmissionCheckMissing", "",
     "Falta SP en Base de Datos, sin este componente es imposible controlar la concurrencia a la misma.\r"
     "Por favor póngase en contacto con el programador.",
     "ERROR GRAVE...", Transmision::SinProcedimiento},
    {"UnknownWeighbridgeHead", "DELETE FROM CABEZALESBALANZA",
     "No se Puede Leer el Registro de Cabezales Seleccionado", "Advertencia"},
    // Another station removed the UEN after the list was read.
    {"ChosenUenWithoutItsRow", "", "No se ha podido encontrar la tabla de Uen del Sistema.", "Atención",
     Transmision::Libre,
     [](db::Connection& empresa, login::MFRMPassword& d) {
         // The list is already filled at this point, so the entry can still be chosen, and it is
         // the read of its row that fails. The connection is the test's own, as another station's
         // would be.
         empresa.execute("DELETE FROM UEN WHERE UEN_CODIGO = 2");
         d.MCBXUen.setListIndex(d.MCBXUen.findItemData(2));
     }},
};

// The procedures of the company with GETS_USO_DE_TRANSMISION answering as the case says.
void sustituirTransmision(Transmision t, db::Catalogue& catalogo) {
    // The global catalogue is read and not changed; the replacement is built in the catalogue
    // passed in, so other tests keep the real procedure.
    const db::Catalogue& global = db::Catalogue::global();
    for (const std::string& nombre : global.names())
        if (nombre != "GETS_USO_DE_TRANSMISION") catalogo.add(global.require(nombre));
    // A copy of the real procedure: its declaration is kept and just the body is replaced.
    db::Procedure uso = global.require("GETS_USO_DE_TRANSMISION");
    switch (t) {
        case Transmision::EnProceso:
            uso.body = [](db::ProcedureCall& c) {
                c.setOutput(1, db::Value("1"));
                c.setOutput(2, db::Value(3));
                c.setReturn(db::Value(0));
            };
            break;
        case Transmision::SinRespuesta:
            // Sets both outputs but no return value, unlike the case above, which returns 0.
            uso.body = [](db::ProcedureCall& c) {
                c.setOutput(1, db::Value("0"));
                c.setOutput(2, db::Value(0));
            };
            break;
        // Leaves before the add() below, so the catalogue holds the company's other procedures and
        // lacks this one. Libre does not get here from the test, which then keeps the session's
        // own catalogue.
        case Transmision::SinProcedimiento:
        case Transmision::Libre:
            return;
    }
    catalogo.add(uso);
}

TEST_P(CierreDelModulo, ShowsItsMessageAndEnds) {
    const CasoCierre& c = GetParam();
    if (*c.sql) empresa()->execute(c.sql);
    // Declared outside the if because the session keeps a pointer to it: it has to live for the
    // whole of arrancar().
    db::Catalogue catalogo;
    if (c.transmision != Transmision::Libre) {
        sustituirTransmision(c.transmision, catalogo);
        s_.Catalogo = &catalogo;
    }
    host_.expectMessage(ui::MsgIcon::Critical, c.mensaje, ui::MsgResult::OK, c.titulo);
    alIngresar([&](login::MFRMPassword& d) {
        // An empty std::function tests as false: the case expected the module to close before the
        // dialog was shown.
        if (!c.enElDialogo) {
            ADD_FAILURE() << "the dialog must not stay open";
            return;
        }
        c.enElDialogo(*empresa(), d);
    });
    arrancar();
    EXPECT_TRUE(s_.Finalizado);
    EXPECT_FALSE(menu_);
    // The box queued above did appear, with its icon, whole text and title.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(lineasLog().back(), "CIERRE DEL MODULO");
    // Not even the row of an invalid attempt: the module closed on its own, not because a user
    // gave up.
    EXPECT_TRUE(auditoria().empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, CierreDelModulo, ::testing::ValuesIn(kCierres),
                         [](const ::testing::TestParamInfo<CasoCierre>& i) {
                             return std::string(i.param.nombre);
                         });

TEST_F(LoginTest, ACompanyThatCannotBeConnectedGoesBackToTheFirstOne) {
    agregarEmpresa(2, "Semillas del Oeste S.A.");
    // The row in the start-up database stays, so the company is still listed and its connection
    // fails when it is chosen.
    std::filesystem::remove(carpeta_ / "demo" / "empresa2.db");
    alIngresar([this](login::MFRMPassword& d) {
        // The failed connection is dealt with inside this call: when it returns, the list and the
        // session are back at the first company.
        d.MCBXEmpresa.setListIndex(1);
        EXPECT_EQ(d.MCBXEmpresa.listIndex(), 0);
        EXPECT_EQ(s_.GLO_Empresa, "Acopios del Sur S.A. (demo)");
        ingresar(d, "SUPERVISOR", clave_);
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    // Differs from a start-up whose single company cannot be connected, which shows the error box
    // with number 91.
    EXPECT_TRUE(host_.messages().empty()) << "a failed connection shows nothing";
}

TEST_F(LoginTest, ABlankedPasswordMustBeSetOnLeavingTheUserBox) {
    agregarUsuario("OPERADOR", "");
    int cambios = 0;
    bool soloLectura = false;
    prueba::AperturaSustituta sustituta("MFRMCambioContraseña", [&](forms::Apertura& a) {
        EXPECT_EQ(a.propiedad("UsuarioLogin").toText(), "OPERADOR");
        ++cambios;
        soloLectura = a.propiedadBool("ActualSoloLectura", false);
        // Checked at the moment the form is opened, which is when the form would read the mode
        // from the session.
        EXPECT_EQ(a.sesion.GLO_Modo, "");
        // Reports that no change was made, so the user must not get past the user box.
        a.resultado["CambioEfectuadoConExito"] = db::Value(false);
    });
    alIngresar([&](login::MFRMPassword& d) {
        // The focus is put in the user box first, because the check runs on leaving it: moving to
        // the password box below is what triggers it.
        d.FTXTUsuario.setFocus();
        d.FTXTUsuario.setText("OPERADOR");
        host_.expectMessage(ui::MsgIcon::Exclamation, kBlanqueo, ui::MsgResult::OK, "Atención");
        d.FTXTPassword.setFocus();
        // The form was opened by the change of focus alone, without Accept.
        EXPECT_EQ(cambios, 1);
        // The current password cannot be edited in the form: after a blanking there is none for
        // the user to type.
        EXPECT_TRUE(soloLectura);
        EXPECT_EQ(d.activeControl(), &d.FTXTUsuario) << "no change: the focus stays in the user box";
        d.clickControl(d.SCMDCancelar);
    });
    arrancar();
    EXPECT_FALSE(s_.GLO_Respuesta.toBoolOr(true));
}

TEST_F(LoginTest, ASecurityAdministratorIsAskedAndAPreselectedUenWins) {
    // There is no WHERE, so the update reaches all the users of the table, the supervisor
    // included.
    empresa()->execute("UPDATE SEG_USUARIOS SET USU_DEFINESEGURIDAD = 'S', USU_UENPROCESOCENTRALIZADO = 2");
    alIngresar([this](login::MFRMPassword& d) {
        // Answered No: the session records "N" as the answer, but still knows that the user may
        // define security.
        host_.expectMessage(ui::MsgIcon::Question, "¿Ingresa al Sistema para Definir Seguridad?",
                            ui::MsgResult::No, "Advertencia");
        ingresar(d, "SUPERVISOR", clave_);
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(s_.GLO_DefineSeguridad, "N");
    EXPECT_TRUE(s_.GLO_UsuarioDefineSeguridad);
    EXPECT_EQ(s_.GLO_UenPreseleccionada, 2);
    // The script did not touch the UEN list, so the 2 comes from the user's own row and not from a
    // choice in the dialog.
    EXPECT_EQ(s_.GLO_UenProceso, 2);
    EXPECT_EQ(host_.messages().front().box.defaultButton, 1) << "No is the default answer";
}

TEST_F(LoginTest, CambiarOpensThePasswordChangeAndReturnsToTheUserBox) {
    int cambios = 0;
    prueba::AperturaSustituta sustituta("MFRMCambioContraseña", [&](forms::Apertura& a) {
        // The user asked for the change here, so the current password stays editable; a blanking
        // passes true instead.
        EXPECT_FALSE(a.propiedadBool("ActualSoloLectura", true));
        // The increment comes before the comparison, so this counts the opening and reports
        // success in one step.
        a.resultado["CambioEfectuadoConExito"] = db::Value(++cambios > 0);
    });
    alIngresar([&](login::MFRMPassword& d) {
        d.clickControl(d.SCMDCambiar);
        EXPECT_EQ(cambios, 1);
        // Even after a successful change the login is not done: the user is back at the first box.
        EXPECT_EQ(d.activeControl(), &d.FTXTUsuario);
        d.clickControl(d.SCMDCancelar);
    });
    arrancar();
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

TEST_F(LoginTest, ABlankedUserSetsAPasswordWithTheRealChangeDialogAndLogsIn) {
    agregarUsuario("OPERADOR", "");
    host_.onModal("MFRMCambioContraseña", [](ui::Form& f) {
        f.get<ui::TextBox>("FTXTContraseñaNueva").setText("Nueva123");
        f.get<ui::TextBox>("FTXTContraseñaConfirmada").setText("Nueva123");
        f.clickControl(f.get<ui::Button>("SCMDGrabar"));
    });
    alIngresar([this](login::MFRMPassword& d) {
        d.FTXTUsuario.setFocus();
        d.FTXTUsuario.setText("OPERADOR");
        host_.expectMessage(ui::MsgIcon::Exclamation, kBlanqueo, ui::MsgResult::OK, "Atención");
        // Leaving the user box shows the warning and runs the whole change dialog before this call
        // returns, so the new password is stored by the next line.
        d.FTXTPassword.setFocus();
        ingresar(d, "OPERADOR", "Nueva123");
    });
    arrancar();
    EXPECT_TRUE(s_.GLO_Respuesta.toBoolOr(false));
    EXPECT_EQ(s_.GLO_Usuario, "OPERADOR");
    // Read back from the company database to see what the form really stored: a hash, not the text
    // that was typed.
    const std::string guardada =
        empresa()->scalar("SELECT USU_CONTRASENIA FROM SEG_USUARIOS WHERE USU_USUARIO = 'OPERADOR'").toText();
    EXPECT_TRUE(data::EsClaveHasheada(guardada));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

}  // namespace
}  // namespace logintest

namespace logintest {
namespace {

// PostgreSQL: the demo copied again and again from its model on the server (a template database,
// CREATE DATABASE ... TEMPLATE), with another build tree's model made on the same server meanwhile,
// and the supervisor logging in to each copy with the password its model keeps: the login reads the
// user's row once, as stored, and compares the whole hash, so the right password opens every copy and
// a wrong one none.
TEST(LoginServidor, TheRightPasswordOpensEveryCopyOfTheDemo) {
    ORV_SKIP_WITHOUT_ENGINE(db::Engine::PostgreSQL);
    // The fixture's constructor does this for the other tests; this one uses plain TEST and has to
    // do it itself.
    permisos::RegistrarFormularios();
    // The other tree's models, made anew each run (its template keeps its name from run to run).
    const std::filesystem::path otroArbol = prueba::scratchRoot() / "otro-arbol";
    // Removing the folder before the run makes that tree's model be built again, which is the
    // event the test wants between two copies.
    std::filesystem::remove_all(otroArbol);
    int rechazos = 0;
    // Logs in to a new copy; true when the dialog let the user in.
    auto copiarEIngresar = [&](const std::filesystem::path& modelos, bool claveCorrecta) {
        // Each call works in a folder and a database of its own, so the passes share nothing but
        // the model they are copied from.
        const std::filesystem::path carpeta = prueba::scratchFolder("login-servidor");
        const std::string conninfo =
            std::string(std::getenv("ORV_PG_CONNINFO")) + " dbname=" + prueba::uniqueName("orv_login_");
        ::setenv(demo::kVariableServidor, conninfo.c_str(), 1);
        // Read while the environment variable is set; the demo made on the next line takes its
        // server and database name from the same variable, which is cleared right after so that
        // later code does not see it.
        const db::ConnectionString base = *demo::ServidorDemoDelEntorno();
        const demo::ResultadoDemo r = prueba::DemoCopiada(carpeta / "demo", carpeta, modelos);
        ::unsetenv(demo::kVariableServidor);
        bool entro = false;
        {
            // The braces end the life of the dialog, the program, the session and the host before
            // the database is dropped.
            ui::TestHost host;
            data::Session s(host);
            app::Programa p(s);
            p.carpetaPrograma = carpeta;
            p.carpetaInstancia = carpeta;
            // The dialog is built directly, without the background window and the rest of the
            // start-up, with a settings file in the scratch folder.
            login::MFRMPassword d(p, nullptr, carpeta / "settings.ini");
            // Set before show(), because it concerns the first activation, which show() brings
            // about.
            d.PrimeraActivacion = true;
            d.show();
            if (!claveCorrecta)
                host.expectMessage(ui::MsgIcon::Critical, "Contraseña inválida", ui::MsgResult::OK,
                                   "Advertencia");
            // A host failure is turned into a test failure here, so the clean-up below still runs
            // and the copy does not stay on the server.
            try {
                ingresar(d, "SUPERVISOR", claveCorrecta ? r.clave : r.clave + "x");
            } catch (const ui::TestHostFailure& f) {
                ADD_FAILURE() << f.message;
            }
            // Both conditions are needed: a closed dialog alone does not prove that the user was
            // let in.
            entro = !d.isVisible() && s.GLO_Usuario == "SUPERVISOR";
            EXPECT_TRUE(host.failures().empty()) << host.failures().front();
            d.unload();
            // The session's connections are released by hand once the dialog is unloaded, so that
            // they do not hold the copy open.
            s.conexion.reset();
            s.Graba_conexion.reset();
            s.GLO_ConexionADO.reset();
        }
        db::ConnectionString servidor = base;
        // PostgreSQL does not drop the database one is connected to, so the command is sent from
        // the "postgres" database.
        servidor.set("dbname", "postgres");
        // FORCE ends any session still connected to the copy, which would otherwise make the drop
        // fail.
        db::open(servidor)->execute("DROP DATABASE IF EXISTS " + base.value("dbname") + " WITH (FORCE)");
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
        return entro;
    };
    const std::filesystem::path propios = prueba::scratchRoot() / "templates";
    // vez counts from 0: passes 0, 1, 3, 4 and 5 copy this tree's model, and the one with vez 2
    // copies the other tree's.
    for (int vez = 0; vez < 6; ++vez) {
        SCOPED_TRACE(vez);
        // The other tree's model is made on the second pass, between two copies of this one's.
        const std::filesystem::path modelos = vez == 2 ? otroArbol / "templates" : propios;
        // Refusals are counted and the loop goes on, so one run shows how many of the six copies
        // refused the right password.
        if (!copiarEIngresar(modelos, true)) ++rechazos;
    }
    EXPECT_EQ(rechazos, 0);
    // The control case: the right password with an "x" added must be refused, which shows that the
    // passes above did not succeed by accepting anything.
    EXPECT_FALSE(copiarEIngresar(propios, false));
    std::filesystem::remove_all(otroArbol);
}

}  // namespace
}  // namespace logintest
