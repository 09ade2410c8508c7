// The supervisor dialogs and the password change, headless.
#include "app/security/MFRMCambioContrasenia.h"
#include "platform/os/Text.h"
#include "security/IEMFRMSupervisor.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "tests/app/security/Seguridad.h"

#include <gtest/gtest.h>

using db::Value;
using ui::MsgResult;

namespace {

class Dialogos : public segtest::SesionSegura {
  protected:
    std::string clave(const std::string& usuario) {
        return admin
            ->scalar("SELECT USU_CONTRASENIA FROM SEG_USUARIOS WHERE USU_USUARIO = ?", {Value(usuario)})
            .toText();
    }
    data::ClaveGuardada guardada(const std::string& usuario) {
        auto rs = admin->query(
            "SELECT USU_CONTRASENIA, USU_CONTRASENIAMAYUSCULAS FROM SEG_USUARIOS WHERE USU_USUARIO = ?",
            {Value(usuario)});
        return {rs[0].toText(), rs[1].toText()};
    }
    std::string historial(const std::string& usuario) {
        return admin
            ->scalar("SELECT USU_ULTIMASCONTRASENIAS FROM SEG_USUARIOS WHERE USU_USUARIO = ?",
                     {Value(usuario)})
            .toText();
    }
};
ORV_ON_BOTH_ENGINES(Dialogos);

TEST_P(Dialogos, OnlyASupervisorOfTheUserTableAuthorises) {
    usuario("JEFE", "Clave1", "S");
    usuario("PEDRO", "Clave2", "JEFE");  // names his supervisor: not one himself
    usuario("SUPERVISOR", "Super1", "S");
    // Passwords set before the upper-case hash existed, and one set by a writer that knows only
    // USU_CONTRASENIA (the upper-case hash beside it is the old password's): compared as before.
    usuario("VIEJO", "Viejo1", "S");
    usuario("CAMBIADO", "Otra1", "S");
    admin->execute("UPDATE SEG_USUARIOS SET USU_CONTRASENIAMAYUSCULAS = NULL WHERE USU_USUARIO = 'VIEJO'");
    admin->execute("UPDATE SEG_USUARIOS SET USU_CONTRASENIA = ? WHERE USU_USUARIO = 'CAMBIADO'",
                   {Value(data::HashearClave("CAMBIADO", "Nueva1", 1000))});
    struct Caso {
        const char* usuario;
        const char* clave;
        const char* mensaje;  // nullptr: authorised
        const char* titulo;
        bool quedaUsuario;
    } casos[] = {
        {"JEFE", "Clave1", nullptr, "", false},
        {" JEFE ", "Clave1", nullptr, "", false},
        {"JEFE", "clave1", nullptr, "", false},  // any letter case, for every user
        {"JEFE", "CLAVE1", nullptr, "", false},
        {"SUPERVISOR", "sUpEr1", nullptr, "", false},
        {"PEDRO", "cLAVE2", "El usuario ingresado no puede autorizar esta transacción...", "Atención", false},
        {"JEFE", " Clave1", "Contraseña inválida", "Advertencia", true},  // a blank makes it differ
        {"JEFE", "clave1 ", "Contraseña inválida", "Advertencia", true},
        {"JEFE", "Clave", "Contraseña inválida", "Advertencia", true},
        {"JEFE", "", "Contraseña inválida", "Advertencia", true},
        {"NADIE", "Clave1", "Usuario inválido...", "Atención", false},
        {"VIEJO", "Viejo1", nullptr, "", false},
        {"VIEJO", "viejo1", "Contraseña inválida", "Advertencia", true},
        {"VIEJO", "Viejo1 ", "Contraseña inválida", "Advertencia", true},
        {"CAMBIADO", "Nueva1", nullptr, "", false},
        {"CAMBIADO", "nueva1", "Contraseña inválida", "Advertencia", true},
        {"CAMBIADO", "Otra1", "Contraseña inválida", "Advertencia", true},
        {"CAMBIADO", "OTRA1", "Contraseña inválida", "Advertencia", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + "/" + c.clave);
        permisos::MFRMAutorizaTransaccion d(s());
        d.TipoAutorizacion = 1;
        d.load();
        d.FTXTUsuario.setText(c.usuario);
        d.FTXTPassword.setText(c.clave);
        if (c.mensaje) host().expectMessage(c.mensaje, MsgResult::OK, c.titulo);
        d.clickControl(d.SCMDAceptar);
        EXPECT_EQ(s().GLO_Respuesta, Value(c.mensaje == nullptr));
        if (!c.mensaje) {
            EXPECT_EQ(d.UsuarioQueAutorizo, os::Trim(c.usuario));
            continue;
        }
        EXPECT_EQ(d.UsuarioQueAutorizo, "");
        EXPECT_EQ(d.FTXTPassword.text(), "");
        EXPECT_EQ(d.FTXTUsuario.text(), c.quedaUsuario ? c.usuario : "");
        EXPECT_EQ(d.activeControl(),
                  c.quedaUsuario ? static_cast<ui::Control*>(&d.FTXTPassword) : &d.FTXTUsuario);
    }
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(Dialogos, CancellingTheAuthorisationLeavesTheAnswerFalse) {
    s().GLO_Respuesta = Value(true);
    host().onModal("MFRMAutorizaTransaccion", [](ui::Form& f) {
        auto& d = static_cast<permisos::MFRMAutorizaTransaccion&>(f);
        d.clickControl(d.SCMDCancelar);
    });
    permisos::MFRMAutorizaTransaccion d(s());
    d.TipoAutorizacion = 1;
    d.showModal();
    EXPECT_EQ(s().GLO_Respuesta, Value(false));
    EXPECT_EQ(d.UsuarioQueAutorizo, "");
}

class Supervisor : public Dialogos {
  protected:
    void SetUp() override {
        Dialogos::SetUp();
        if (IsSkipped()) return;
        s().GLO_UenProceso = 3;
    }
    void operador(int sucursal, int grupo, int codigo, int supervisor) {
        admin->execute(
            "INSERT INTO IEOPERADORES (OPE_SUCURSAL, OPE_GRUPO, OPE_CODIGO, OPE_SUPERVISOR) VALUES (?, ?, ?, "
            "?)",
            {Value(std::int16_t(sucursal)), Value(std::int16_t(grupo)), Value(std::int16_t(codigo)),
             Value(std::int16_t(supervisor))});
    }
    void operadorDe(const std::string& u, int grupo, int codigo) {
        admin->execute(
            "UPDATE SEG_USUARIOS SET USU_GRUPOOPERADOR = ?, USU_CODIGOOPERADOR = ? WHERE USU_USUARIO = ?",
            {Value(std::int16_t(grupo)), Value(std::int16_t(codigo)), Value(u)});
    }
    bool acceso(const std::string& u, const std::string& c) {
        permisos::IEMFRMSupervisor d(s());
        d.load();
        d.FTXTUsuario.setText(u);
        d.FTXTPassword.setText(c);
        d.clickControl(d.SCMDAceptar);
        return d.EsSupervisor;
    }
};
ORV_ON_BOTH_ENGINES(Supervisor);

TEST_P(Supervisor, TheOperatorsMarkInTheUenBeingProcessedDecides) {
    usuario("CAJERO", "Caja1", "N");
    operadorDe("CAJERO", 1, 2);
    operador(3, 1, 2, 1);
    usuario("JEFE", "Clave1", "S");
    operadorDe("JEFE", 1, 5);
    operador(3, 1, 5, 0);
    operador(4, 1, 5, 1);  // a supervisor elsewhere
    usuario("SINOPERADOR", "Otra1", "N");
    operador(3, 0, 0, 1);  // no group and code are looked up as 0, 0
    EXPECT_TRUE(acceso("CAJERO", "Caja1"));
    host().expectMessage("Acceso no Permitido", MsgResult::OK, "Advertencia");
    EXPECT_FALSE(acceso("JEFE", "Clave1"));
    EXPECT_TRUE(acceso("SINOPERADOR", "Otra1"));
    EXPECT_TRUE(acceso("CAJERO", "caja1"));  // the password in any letter case
    host().expectMessage("Contraseña inválida", MsgResult::OK, "Advertencia");
    EXPECT_FALSE(acceso("CAJERO", "Caja1 "));
    host().expectMessage("Usuario inválido...", MsgResult::OK, "Atención");
    EXPECT_FALSE(acceso("NADIE", "x"));
}

TEST_P(Supervisor, ThePasswordCountsInAnyLetterCaseButAsTyped) {
    usuario("JEFE", "Clave1", "S");
    operadorDe("JEFE", 1, 5);
    operador(3, 1, 5, 1);
    struct Caso {
        const char* clave;
        bool acepta;
    } casos[] = {
        {"Clave1", true},   {"clave1", true},   {"CLAVE1", true}, {"cLAVE1", true},
        {" clave1", false}, {"clave1 ", false}, {"clave", false}, {"clave12", false},
    };
    for (const Caso& c : casos) {
        if (!c.acepta) host().expectMessage("Contraseña inválida", MsgResult::OK, "Advertencia");
        EXPECT_EQ(acceso("JEFE", c.clave), c.acepta) << "[" << c.clave << "]";
    }
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(Supervisor, TwentyIdleSecondsCloseTheDialogAndAKeystrokeStartsThemAgain) {
    bool abiertoA19 = false, abiertoTrasTeclear = false;
    host().onModal("IEMFRMSupervisor", [&](ui::Form& f) {
        auto& d = static_cast<permisos::IEMFRMSupervisor&>(f);
        host().advance(19000);
        abiertoA19 = d.isVisible();
        d.FTXTUsuario.setText("A");
        host().advance(19000);
        abiertoTrasTeclear = d.isVisible();
        host().advance(1000);
    });
    permisos::IEMFRMSupervisor d(s());
    d.EsSupervisor = true;
    d.showModal();
    EXPECT_TRUE(abiertoA19);
    EXPECT_TRUE(abiertoTrasTeclear);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(d.EsSupervisor);
}

TEST_P(Supervisor, AnEmptyUserBoxCannotBeLeft) {
    permisos::IEMFRMSupervisor d(s());
    d.load();
    d.FTXTUsuario.setFocus();
    d.pressKey(9);  // Tab
    EXPECT_EQ(d.activeControl(), &d.FTXTUsuario);
    d.FTXTUsuario.setText("JEFE");
    d.pressKey(9);
    EXPECT_EQ(d.activeControl(), &d.FTXTPassword);
    d.pressKey(9);  // an empty password box sends the focus back
    EXPECT_EQ(d.activeControl(), &d.FTXTUsuario);
    d.FTXTUsuario.setText("");
    d.EsSupervisor = true;
    d.clickControl(d.SCMDCancelar);  // giving up needs no user nor password
    EXPECT_FALSE(d.EsSupervisor);
}

// ---- password change

TEST(ReglasContrasenia, EachRuleOnlyWhenItIsOn) {
    permisos::ConfiguracionContrasenia todas{3, true, true, true, true, 8};
    struct Caso {
        permisos::ConfiguracionContrasenia reglas;
        const char* clave;
        const char* mensaje;  // nullptr: accepted
    } casos[] = {
        {{}, "x", nullptr},
        {todas, "abcdefg1*", "La Contraseña DEBE incluir alguna letra mayúscula."},
        {todas, "ABCDEFG1*", "La Contraseña DEBE incluir alguna letra minúscula."},
        {todas, "Abcdefgh*", "La Contraseña DEBE incluir algún número."},
        {todas, "Abcdefg12", "La Contraseña DEBE incluir algún signo."},
        {todas, "Ab1*", "La Contraseña DEBE tener al menos 8 caracteres de largo."},
        {todas, "Abcdef1¿", nullptr},  // "¿" is a sign and one character
        {todas, "Abcdef1*", nullptr},
        {{0, false, false, true, false, 0}, "abc", "La Contraseña DEBE incluir algún número."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        auto r = permisos::ReglaIncumplida(c.reglas, c.clave);
        if (c.mensaje)
            EXPECT_EQ(r.value_or("<accepted>"), c.mensaje);
        else
            EXPECT_FALSE(r) << *r;
    }
}

TEST(ReglasContrasenia, TheHistoryKeepsTheLastPasswords) {
    struct Caso {
        const char* historial;
        std::int16_t cantidad;
        const char* nuevo;
    } casos[] = {
        {"A|B|", 3, "B|X|"}, {"A|", 3, "A|X|"}, {"", 1, "X|"}, {"", 0, "X|"}, {"A|B|C|", 3, "A|B|C|X|"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(permisos::NuevoHistorial(c.historial, c.cantidad, "X"), c.nuevo) << c.historial;
}

class CambioContrasenia : public Dialogos {
  protected:
    // The script of one showing: what the user types and presses, in order.
    struct Paso {
        const char* actual;
        const char* nueva;
        const char* confirmada;
        bool salir = false;
    };
    bool cambiar(const std::string& u, std::vector<Paso> pasos, bool soloLectura = false) {
        host().onModal("MFRMCambioContraseña", [pasos](ui::Form& f) {
            auto& d = static_cast<permisos::MFRMCambioContraseña&>(f);
            for (const Paso& p : pasos) {
                if (p.salir) return d.clickControl(d.SCMDSalir);
                if (p.actual) d.FTXTContraseñaActual.setText(p.actual);
                d.FTXTContraseñaNueva.setText(p.nueva);
                d.FTXTContraseñaConfirmada.setText(p.confirmada);
                d.clickControl(d.SCMDGrabar);
                if (!d.isVisible()) return;
            }
            d.clickControl(d.SCMDSalir);
        });
        return permisos::MFRMCambioContraseña::Mostrar(s(), u, soloLectura);
    }
    void reglas(int cantidad, int largo = 0) {
        admin->execute(
            "INSERT INTO SEG_CONFIGURACIONCONTRASENIA (CCT_CANTIDADULTIMASCONTRASENIAS, CCT_EXIGEMAYUSCULAS, "
            "CCT_EXIGEMINUSCULAS, CCT_EXIGENUMEROS, CCT_EXIGESIGNOS, CCT_LARGOMINIMO) VALUES (?, 0, 0, 0, 0, "
            "?)",
            {Value(std::int16_t(cantidad)), Value(std::int16_t(largo))});
    }
};
ORV_ON_BOTH_ENGINES(CambioContrasenia);

TEST_P(CambioContrasenia, WithoutRulesAnyConfirmedNewPasswordIsStoredHashedWithTheHistory) {
    usuario("ANA", "Vieja1");
    std::string vieja = clave("ANA");
    s().GLO_Modo = "M";
    EXPECT_TRUE(cambiar("ANA", {{"Vieja1", " x ", "x"}}));
    EXPECT_EQ(s().GLO_Modo, "");  // the caller empties it; the dialog puts back what it found
    std::string nueva = clave("ANA");
    EXPECT_TRUE(data::EsClaveHasheada(nueva));
    EXPECT_TRUE(data::VerificarClave("ANA", "x", nueva));
    EXPECT_EQ(historial("ANA"), vieja + "|");
    auto rs = admin->query("SELECT * FROM SEG_USUARIOS WHERE USU_USUARIO = 'ANA'");
    EXPECT_EQ(rs["TRA_OPERACION"].toText(), "M");
    EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32(), 1);
    EXPECT_EQ(rs["USU_FECHAULTIMOCAMBIOCONTRASENIA"].toDate(), db::DateTime::now().dateOnly());
}

TEST_P(CambioContrasenia, TheLastPasswordsCannotBeRepeated) {
    usuario("ANA", "Vieja1");
    reglas(3);
    std::string uno = data::HashearClave("ANA", "Uno1", 1000), dos = data::HashearClave("ANA", "Dos2", 1000);
    admin->execute("UPDATE SEG_USUARIOS SET USU_ULTIMASCONTRASENIAS = ?", {Value(uno + "|" + dos + "|")});
    std::string vieja = clave("ANA");
    const char* repetida = "La Contraseña NO PUEDE ser alguna de las 3 últimas utilizadas.";
    for (int i = 0; i < 3; ++i) host().expectMessage(repetida, MsgResult::OK, "Advertencia");
    EXPECT_TRUE(cambiar("ANA", {{"Vieja1", "Uno1", "Uno1"},
                                {nullptr, "Dos2", "Dos2"},
                                {nullptr, " Vieja1", "Vieja1"},
                                {nullptr, "Tres3", "Tres3"}}));
    EXPECT_EQ(historial("ANA"), dos + "|" + vieja + "|");
    EXPECT_TRUE(data::VerificarClave("ANA", "Tres3", clave("ANA")));
}

TEST_P(CambioContrasenia, TheChecksComeInOrderAndSaveNothing) {
    usuario("ANA", "Vieja1");
    reglas(0, 6);
    struct Caso {
        Paso paso;
        const char* mensaje;
    } casos[] = {
        {{"Mala", "Nueva1", "Nueva1"}, "Contraseña Incorrecta"},
        {{"Vieja1", "", "x"}, "Debe Informar una Contraseña"},
        {{nullptr, "Corta", "Corta"}, "La Contraseña DEBE tener al menos 6 caracteres de largo."},
        {{nullptr, "Vieja1", "Vieja1"}, "La Contraseña NO PUEDE ser alguna de las 0 últimas utilizadas."},
        {{nullptr, "Nueva1", ""}, "Debe Confirmar la Contraseña"},
        {{nullptr, "Nueva1", "Nueva2"}, "La Contraseña Nueva Difiere de la Confirmada"},
    };
    std::vector<Paso> pasos;
    for (const Caso& c : casos) {
        pasos.push_back(c.paso);
        host().expectMessage(c.mensaje, MsgResult::OK, "Advertencia");
    }
    std::string antes = clave("ANA");
    EXPECT_FALSE(cambiar("ANA", pasos));
    ASSERT_EQ(host().messages().size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(host().messages()[i].box.text, casos[i].mensaje);
    EXPECT_EQ(clave("ANA"), antes);
}

// The current password is checked as the database compared it: letter case and blanks around it
// do not count.
TEST_P(CambioContrasenia, TheCurrentPasswordCountsInAnyLetterCase) {
    usuario("ANA", "Vieja1");
    usuario("LUIS", "Vieja1");  // set before the upper-case hash existed: the exact case, trimmed
    admin->execute("UPDATE SEG_USUARIOS SET USU_CONTRASENIAMAYUSCULAS = NULL WHERE USU_USUARIO = 'LUIS'");
    struct Caso {
        const char* usuario;
        const char* actual;
        bool acepta;
    } casos[] = {
        {"ANA", "Vieja1", true},  {"ANA", "vieja1", true},    {"ANA", "VIEJA1 ", true},
        {"ANA", " vIEJA1", true}, {"ANA", "Vieja", false},    {"ANA", "Vieja1x", false},
        {"ANA", "", false},       {"LUIS", " Vieja1 ", true}, {"LUIS", "vieja1", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + "/[" + c.actual + "]");
        if (!c.acepta) host().expectMessage("Contraseña Incorrecta", MsgResult::OK, "Advertencia");
        bool pasa = false;
        host().onModal("MFRMCambioContraseña", [&](ui::Form& f) {
            auto& d = static_cast<permisos::MFRMCambioContraseña&>(f);
            d.FTXTContraseñaActual.setText(c.actual);
            d.FTXTContraseñaNueva.setFocus();  // leaving the current box checks it
            pasa = d.activeControl() == &d.FTXTContraseñaNueva;
            d.clickControl(d.SCMDSalir);
        });
        EXPECT_FALSE(permisos::MFRMCambioContraseña::Mostrar(s(), c.usuario, false));
        EXPECT_EQ(pasa, c.acepta);
    }
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// A changed password gets both hashes: a row that had only the first one compares in any letter
// case from then on.
TEST_P(CambioContrasenia, TheChangeWritesTheUpperCaseHashToo) {
    usuario("LUIS", "Vieja1");
    admin->execute("UPDATE SEG_USUARIOS SET USU_CONTRASENIAMAYUSCULAS = NULL WHERE USU_USUARIO = 'LUIS'");
    const std::string vieja = clave("LUIS");
    EXPECT_TRUE(cambiar("LUIS", {{"Vieja1", "Nueva1", "Nueva1"}}));
    const data::ClaveGuardada g = guardada("LUIS");
    EXPECT_TRUE(data::VerificarClave("LUIS", "Nueva1", g.contrasenia));
    EXPECT_FALSE(data::VerificarClave("LUIS", "nueva1", g.contrasenia)) << "the login keeps the exact case";
    EXPECT_EQ(g.mayusculas.find("NUEVA1"), std::string::npos);
    EXPECT_EQ(data::VerificarClaveMayusculas("nUEVA1", g), std::optional<bool>(true));
    EXPECT_EQ(data::VerificarClaveMayusculas("Vieja1", g), std::optional<bool>(false));
    EXPECT_TRUE(cambiar("LUIS", {{"NUEVA1", "Otra1", "Otra1"}}));
    EXPECT_EQ(historial("LUIS"), vieja + "|" + g.contrasenia + "|") << "the history holds the login's hashes";
}

TEST_P(CambioContrasenia, ABlankedPasswordStartsInTheNewBox) {
    usuario("ANA", "");
    bool enNueva = false, soloLectura = false;
    ui::Color fondo = ui::colors::White;
    host().onModal("MFRMCambioContraseña", [&](ui::Form& f) {
        auto& d = static_cast<permisos::MFRMCambioContraseña&>(f);
        enNueva = d.activeControl() == &d.FTXTContraseñaNueva;
        soloLectura = d.FTXTContraseñaActual.readOnly();
        fondo = d.FTXTContraseñaActual.backColor();
        d.FTXTContraseñaNueva.setText("Nueva1");
        d.FTXTContraseñaConfirmada.setText("Nueva1");
        d.clickControl(d.SCMDGrabar);
    });
    EXPECT_TRUE(permisos::MFRMCambioContraseña::Mostrar(s(), "ANA", true));
    EXPECT_TRUE(enNueva);
    EXPECT_TRUE(soloLectura);
    EXPECT_EQ(fondo, ui::rgb(219, 244, 228));
    EXPECT_TRUE(data::VerificarClave("ANA", "Nueva1", clave("ANA")));
    EXPECT_EQ(historial("ANA"), "|");
}

TEST_P(CambioContrasenia, TheSupervisorMaySaveAnyPasswordWithoutConfirmation) {
    usuario("SUPERVISOR", "Super1", "S");
    reglas(3, 8);
    EXPECT_TRUE(cambiar("SUPERVISOR", {{"super1", "", ""}}));
    EXPECT_EQ(clave("SUPERVISOR"), "");
    EXPECT_EQ(guardada("SUPERVISOR").mayusculas, "");
    EXPECT_EQ(historial("SUPERVISOR"), "");
}

TEST_P(CambioContrasenia, LeavingReportsNoChangeAndRestoresTheMode) {
    usuario("ANA", "Vieja1");
    std::string antes = clave("ANA");
    s().GLO_Modo = "A";
    host().onModal("MFRMCambioContraseña", [&](ui::Form& f) {
        auto& d = static_cast<permisos::MFRMCambioContraseña&>(f);
        s().GLO_Modo = "X";  // changed meanwhile by something the dialog opened
        d.FTXTContraseñaActual.setText("Mala");
        d.clickControl(d.SCMDSalir);  // no validation of the box being left
    });
    permisos::MFRMCambioContraseña d(s());
    d.PrimeraActivacion = true;
    d.UsuarioLogin = "ANA";
    d.showModal();
    EXPECT_FALSE(d.CambioEfectuadoConExito);
    EXPECT_EQ(s().GLO_Modo, "A");
    EXPECT_TRUE(host().messages().empty());
    EXPECT_EQ(clave("ANA"), antes);
}

TEST_P(CambioContrasenia, OnlyTheAcceptedCharactersCanBeTyped) {
    usuario("ANA", "Vieja1");
    std::string tipeado;
    ui::Color fondo = ui::rgb(0, 0, 0);
    host().onModal("MFRMCambioContraseña", [&](ui::Form& f) {
        auto& d = static_cast<permisos::MFRMCambioContraseña&>(f);
        d.typeText("Ñandú¿1 é");  // into the current box, where the dialog starts
        tipeado = d.FTXTContraseñaActual.text();
        fondo = d.FTXTContraseñaActual.backColor();
        d.clickControl(d.SCMDSalir);
    });
    EXPECT_FALSE(permisos::MFRMCambioContraseña::Mostrar(s(), "ANA", false));
    EXPECT_EQ(tipeado, "and¿1");
    EXPECT_EQ(fondo, ui::colors::White) << "an editable current box keeps its colour";
}

}  // namespace

namespace {

// A reading that fails keeps the supervisor dialog open with its answer unchanged.
TEST_P(Supervisor, AFailedReadingIsShownAndTheDialogStaysOpen) {
    permisos::IEMFRMSupervisor d(s());
    d.load();
    d.show();
    d.FTXTUsuario.setText("JEFE");
    d.FTXTPassword.setText("x");
    s().conexion.reset();
    host().expectMessage("Numero: ", MsgResult::OK, "Mensaje de Error");
    d.clickControl(d.SCMDAceptar);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.EsSupervisor);
}

}  // namespace
