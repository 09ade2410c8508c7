// Permission checks, restrictions and behaviour options.
#include "app/security/MFRMGrillaTransacciones.h"
#include "app/security/MFRMGrillaUsuarioRestriccionesMenu.h"
#include "app/security/Registro.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "security/Permisos.h"
#include "tests/app/security/Seguridad.h"

#include <gtest/gtest.h>

using db::Value;
using ui::MsgResult;

namespace {

// The refusal by password is this same text with a second line added after "\r", so a test that
// must tell the two refusals apart compares the whole text.
constexpr const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";

// The fixture counts on a session of user ANA in UEN 1: the rows the tests write for that pair,
// for UEN 1 or for all UENs are the ones permiso must react to, though it names neither. Dialog
// handlers and expected messages are set up before the call that raises them.
class Permisos : public segtest::SesionSegura {
  protected:
    // The security definition opens the program's own grids, as the program registers them.
    Permisos() { permisos::RegistrarFormularios(); }
    // The subsystem and form are fixed, so a restriction row must carry "Cereales" and
    // "MFRMNovedadesAsientos" to match. Mode "I" may show a message or the authorisation dialog;
    // "B" answers by its result alone.
    bool permiso(const std::string& objeto, int indice = 0, const std::string& modo = "I") {
        return permisos::VerificarPermisoTransaccion(s(), "Cereales", "MFRMNovedadesAsientos", objeto, indice,
                                                     modo);
    }
    // The supervisor who answers the authorisation dialog (nullptr: the user cancels).
    void autorizaSupervisor(const char* usuario, const char* clave) {
        // The handler runs later, when the check opens the dialog and this method has already
        // returned. The two pointers are therefore captured by value, and the text they point to
        // must still exist then; string literals do.
        host().onModal("MFRMAutorizaTransaccion", [usuario, clave](ui::Form& f) {
            auto& a = static_cast<permisos::MFRMAutorizaTransaccion&>(f);
            // Leaving here also keeps a null pointer from reaching setText, which takes text.
            if (!usuario) return a.clickControl(a.SCMDCancelar);
            a.FTXTUsuario.setText(usuario);
            a.FTXTPassword.setText(clave);
            a.clickControl(a.SCMDAceptar);
        });
    }
    // Compares the levels the last check left in the session, in the order visible, enabled,
    // password. That is the order of the last three arguments of transaccion: a row written with
    // 1, 2, 3 reads back as niveles(1, 2, 3).
    void niveles(int v, int e, int c) {
        EXPECT_EQ(s().GLO_NivelVisible, v);
        EXPECT_EQ(s().GLO_NivelEnabled, e);
        EXPECT_EQ(s().GLO_NivelContrasenia, c);
    }
};
ORV_ON_BOTH_ENGINES(Permisos);

TEST_P(Permisos, AnObjectWithoutARowIsAllowedWithLevelsZero) {
    // A leftover value from an earlier check, so that the zero expected below proves the levels
    // are reset and not merely untouched.
    s().GLO_NivelVisible = 9;
    EXPECT_TRUE(permiso("SCMDAgregar"));
    niveles(0, 0, 0);
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Permisos, IndexMinusOneFindsTheObjectStoredWithIndexZero) {
    transaccion("SCMDAgregar", 0, 1, 2, 3);
    // A user level of 5 is above the row's 1, 2 and 3, so neither a dialog nor a refusal can
    // interfere with the search by index.
    s().GLO_NivelUsuario = 5;
    EXPECT_TRUE(permiso("SCMDAgregar", -1));
    niveles(1, 2, 3);
}

TEST_P(Permisos, APasswordLevelAboveTheUsersAsksASupervisorWhoseYesCoversTheEnabledLevel) {
    usuario("JEFE", "Clave1", "S");
    // With the user at level 3, the password level 4 calls for a supervisor, and the enabled level
    // 5 would refuse by itself. Once the supervisor accepts, the second comparison no longer stops
    // the user.
    transaccion("SCMDBorrar", 0, 1, 5, 4);
    s().GLO_NivelUsuario = 3;
    autorizaSupervisor("JEFE", "Clave1");
    EXPECT_TRUE(permiso("SCMDBorrar"));
    ASSERT_EQ(host().modalLog().size(), 1u);
    EXPECT_EQ(host().modalLog()[0], "MFRMAutorizaTransaccion");
    // After an authorisation the session keeps the row's own levels; a refusal leaves zeros
    // instead, as the next test shows.
    niveles(1, 5, 4);
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Permisos, NoAuthorisationRefusesWithThePasswordMessage) {
    transaccion("SCMDBorrar", 0, 1, 5, 4);
    s().GLO_NivelUsuario = 3;
    // The same row and user level as in the authorised case, so the cancelled dialog is the one
    // thing that turns the result into a refusal.
    autorizaSupervisor(nullptr, nullptr);
    host().expectMessage(std::string(kNoAutorizado) + "\rRequiere Autorización por Contraseña", MsgResult::OK,
                         "Advertencia");
    EXPECT_FALSE(permiso("SCMDBorrar"));
    niveles(0, 0, 0);
}

TEST_P(Permisos, AnEnabledLevelAboveTheUsersRefusesWithoutAnAuthorisation) {
    // Password level 2 is within the user's 5, so no supervisor is asked; enabled level 6 is above
    // it, so the refusal comes directly.
    transaccion("SCMDBorrar", 0, 1, 6, 2);
    s().GLO_NivelUsuario = 5;
    host().expectMessage(kNoAutorizado, MsgResult::OK, "Advertencia");
    EXPECT_FALSE(permiso("SCMDBorrar"));
    // The whole text is compared to show that the line about the password is not appended to this
    // refusal.
    EXPECT_EQ(host().messages()[0].box.text, kNoAutorizado);
    EXPECT_TRUE(host().modalLog().empty());
}

TEST_P(Permisos, SilentModeNeverAsksAndOnlyAnExclusionRefuses) {
    transaccion("SCMDBorrar", 0, 1, 6, 9);
    EXPECT_TRUE(permiso("SCMDBorrar", 0, "B"));
    // Silent mode still loads the row's levels into the session, even though it raises no question
    // about them.
    niveles(1, 6, 9);
    restriccion(1, "ANA", "7", "Cereales", "MFRMNovedadesAsientos", "SCMDBorrar", "0", "T", "E");
    EXPECT_FALSE(permiso("SCMDBorrar", 0, "B"));
    EXPECT_TRUE(host().messages().empty());
    EXPECT_TRUE(host().modalLog().empty());
}

// The transaction restrictions ("7"): the most specific level of users that has a row decides.
TEST_P(Permisos, TheMostSpecificRestrictionOfTheTransactionDecides) {
    // One restriction row: UEN 0 stands for all UENs and an empty user for all the users of the
    // UEN. "E" excludes and "I" includes.
    struct Fila {
        std::int16_t uen;
        const char* usuario;
        const char* ie;
    };
    // The order of precedence is user, then UEN, then all UENs, and the first level with a row
    // settles it. With ANA "I" and UEN 0 "E", the user's row is found first and the object is
    // allowed. LUIS's "E" belongs to none of ANA's levels, so it counts as no row.
    struct Caso {
        const char* nombre;
        std::vector<Fila> filas;
        bool permitido;
    } casos[] = {
        {"no rows", {}, true},
        {"user E over UEN I", {{1, "ANA", "E"}, {1, "", "I"}}, false},
        {"user I over UEN E", {{1, "ANA", "I"}, {1, "", "E"}}, true},
        {"user I over all-UEN E", {{1, "ANA", "I"}, {0, "", "E"}}, true},
        {"UEN E", {{1, "", "E"}}, false},
        {"all-UEN E", {{0, "", "E"}}, false},
        {"UEN I over all-UEN E", {{1, "", "I"}, {0, "", "E"}}, true},
        {"another user's E", {{1, "LUIS", "E"}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cases share one table, so a row left by the previous case could decide this one. The
        // object has no key either, which leaves the restrictions as the only possible cause of a
        // refusal.
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        for (const Fila& f : c.filas)
            restriccion(f.uen, f.usuario, "7", "Cereales", "MFRMNovedadesAsientos", "SCMDBorrar", "0", "T",
                        f.ie);
        // The message is announced only for the refused cases, since an allowed one shows nothing.
        if (!c.permitido) host().expectMessage(kNoAutorizado, MsgResult::OK, "Advertencia");
        EXPECT_EQ(permiso("SCMDBorrar"), c.permitido);
    }
}

TEST_P(Permisos, ASupervisorWhoDefinesSecurityPassesEveryEntityCheck) {
    // ANA herself gets both marks, supervisor and definer of security. The exclusion written next
    // would refuse her otherwise, and so would the lack of a row for the type "8" account.
    usuario("ANA", "x", "S", "S");
    restriccion(1, "ANA", "7", "Cereales", "MFRMNovedadesAsientos", "SCMDBorrar", "0", "T", "E");
    EXPECT_TRUE(permiso("SCMDBorrar"));
    EXPECT_TRUE(permisos::VerificarAutorizacionEntidad(s(), 1, "ANA", "8", "2", "100", "", "", "I"));
}

TEST_P(Permisos, SecureAccountsAndAuthorisationsNeedTheUsersOwnRow) {
    // These types work the other way round from the ordinary restrictions: having no row of one's
    // own refuses, and an "I" row is what grants.
    struct Caso {
        const char* tipo;
        const char* mensaje;
    } casos[] = {{"8", "Usuario NO AUTORIZADO a ingresar a una Cuenta Segura"},
                 {"9", "Usuario NO AUTORIZADO a autorizar POP's"},
                 {"0", "Usuario NO AUTORIZADO a autorizar SAR's"}};
    restriccion(1, "", "8", "2", "100", "", "", "T", "I");  // a UEN-wide row does not count
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Only type "8" names an account, here 2/100; the other two types are asked and stored
        // with empty fields.
        const char* c1 = *c.tipo == '8' ? "2" : "";
        const char* c2 = *c.tipo == '8' ? "100" : "";
        host().expectMessage(c.mensaje, MsgResult::OK, "Advertencia");
        EXPECT_FALSE(permisos::VerificarAutorizacionEntidad(s(), 1, "ANA", c.tipo, c1, c2, "", "", "I"));
        // The same question in silent mode is refused too, but without a message, so a single
        // message is expected per type.
        EXPECT_FALSE(permisos::VerificarAutorizacionEntidad(s(), 1, "ANA", c.tipo, c1, c2, "", "", "B"));
        restriccion(1, "ANA", c.tipo, c1, c2, "", "", "T", "I");
        EXPECT_TRUE(permisos::VerificarAutorizacionEntidad(s(), 1, "ANA", c.tipo, c1, c2, "", "", "I"));
    }
    // One message for each of the three types, from its first refusal in mode "I"; the silent
    // refusals and the granted checks add none.
    EXPECT_EQ(host().messages().size(), 3u);
}

TEST_P(Permisos, EntityRestrictionsAsATableOfCases) {
    restriccion(1, "ANA", "1", "2", "100", "", "", "C", "E");    // account 2/100 not to consult
    restriccion(1, "ANA", "1", "3", "200", "", "", "T", "E");    // account 3/200: nothing
    restriccion(1, "ANA", "1", "3", "200", "", "", "M", "I");    // ... but modify
    restriccion(1, "ANA", "1", "4", "TODAS", "", "", "C", "E");  // every account of UEN 4
    restriccion(1, "ANA", "1", "TODAS", "9", "", "", "A", "E");  // every UEN: no additions
    restriccion(1, "ANA", "2", "5", "7", "", "", "T", "E");      // plant 5/7
    restriccion(1, "ANA", "6", "Cereales", "", "", "", "T", "E");
    restriccion(1, "ANA", "6", "Tesoreria", "", "", "", "T", "E");
    // Tesoreria now has both an exclusion and an inclusion for the same operation, and the
    // inclusion wins. Cereales, with its exclusion alone, stays refused.
    restriccion(1, "ANA", "6", "Tesoreria", "", "", "", "T", "I");
    // The operation asked for is looked up against both its own letter and "T". For account 3/200,
    // "B" is refused through the "T" exclusion, while "M" is allowed because its own "I" row
    // outweighs it. "TODAS" rows count when the second field is asked empty: 4 with no account is
    // refused for "C", but 4/150 is allowed.
    struct Caso {
        const char* usuario;
        const char* tipo;
        const char* c1;
        const char* c2;
        const char* op;
        bool permitido;
    } casos[] = {
        {"ANA", "1", "2", "100", "C", false},    {"ANA", "1", "2", "100", "M", true},
        {"ANA", "1", "2", "101", "C", true},     {"ANA", "1", "3", "200", "B", false},
        {"ANA", "1", "3", "200", "M", true},     {"ANA", "1", "4", "", "C", false},  // field 2 "TODAS"
        {"ANA", "1", "4", "150", "C", true},  // both fields: exact rows only
        {"ANA", "1", "6", "", "A", false},    // field 1 "TODAS"
        {"ANA", "1", "6", "", "C", true},        {"ANA", "2", "5", "7", "C", false},
        {"ANA", "3", "5", "7", "C", true},     // another entity type
        {"", "1", "2", "100", "C", true},      // an empty user
        {"ANA", "1", "2", "100", "X", true},   // an operation outside A, B, M, C
        {"LUIS", "1", "2", "100", "C", true},  // only the user's own rows count
        {"ANA", "6", "Cereales", "", "", false}, {"ANA", "6", "Tesoreria", "", "", true},
        {"ANA", "6", "Contable", "", "", true},  {"ANA", "5", "1", "2", "C", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.tipo + " " + c.c1 + "/" + c.c2 + " " + c.op);
        EXPECT_EQ(permisos::VerificarRestriccionUsuario(s(), 1, c.usuario, c.tipo, c.c1, c.c2, "", "", c.op),
                  c.permitido);
    }
    // This check reports by its result alone, so even the refused cases must leave no message.
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Permisos, AFailedReadingRefusesTheEntity) {
    // Without a connection every reading below fails. The restriction checks then refuse and the
    // UEN counts as excluded, so a failure never widens what the user may do.
    s().conexion.reset();
    EXPECT_FALSE(permisos::VerificarRestriccionUsuario(s(), 1, "ANA", "1", "2", "100", "", "", "C"));
    EXPECT_FALSE(permisos::VerificarRestriccionUsuario(s(), 1, "ANA", "6", "Cereales", "", "", "", ""));
    EXPECT_TRUE(permisos::EsUenExcluidaUsuario(s(), 7));
    // An option that could not be read gives the same empty text as one that is missing, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(permisos::ObtenerParametroComportamiento(s(), 1, 51), "");
    EXPECT_THROW(permiso("SCMDBorrar"), db::Error);  // the form's own handler reports it; nothing runs
}

TEST_P(Permisos, BehaviourOptionsReadAsTextEmptyWhenMissing) {
    admin->execute(
        "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (1, 24, 'TN')");
    // An option is found by UEN and code together: 24 exists for UEN 1 only, so UEN 2 gets empty
    // text rather than the value of another UEN.
    EXPECT_EQ(permisos::ObtenerParametroComportamiento(s(), 1, 24), "TN");
    EXPECT_EQ(permisos::ObtenerParametroComportamiento(s(), 2, 24), "");
    EXPECT_EQ(permisos::ObtenerParametroComportamiento(s(), 1, 51), "");
}

TEST_P(Permisos, ExcludedUensOfTheSessionUser) {
    restriccion(1, "ANA", "1", "3", "", "", "", "C", "E");
    restriccion(1, "ANA", "1", "5", "", "", "", "C", "E");
    restriccion(1, "ANA", "1", "6", "10", "", "", "C", "E");  // one account, not the UEN
    restriccion(1, "ANA", "1", "7", "", "", "", "M", "E");    // not a consultation
    restriccion(1, "LUIS", "1", "8", "", "", "", "C", "E");
    std::vector<std::int16_t> uenes;
    std::int16_t cantidad = 0;
    ASSERT_TRUE(permisos::CargarUenesExcluidasUsuario(s(), uenes, cantidad));
    // Sorted before comparing, so the test does not depend on the order in which the UENs are
    // loaded.
    std::sort(uenes.begin(), uenes.end());
    // Only 3 and 5 remain: the row of 6 names account 10, that of 7 is for "M", and that of 8
    // belongs to LUIS.
    EXPECT_EQ(uenes, (std::vector<std::int16_t>{3, 5}));
    EXPECT_EQ(cantidad, 2);
    EXPECT_TRUE(permisos::EsUenExcluidaUsuario(s(), 5));
    EXPECT_FALSE(permisos::EsUenExcluidaUsuario(s(), 6));
}

TEST_P(Permisos, OnlyTheUserSupervisorPassesTheSupervisorCheck) {
    // Blanks around the name are ignored in the comparison.
    EXPECT_TRUE(permisos::VerificarUsuarioSupervisor(s(), " SUPERVISOR "));
    host().expectMessage("USUARIO NO AUTORIZADO\rPARA REALIZAR ESTA TRANSACCION", MsgResult::OK,
                         "Advertencia");
    EXPECT_FALSE(permisos::VerificarUsuarioSupervisor(s(), "ANA"));
}

TEST_P(Permisos, DefiningSecurityOpensTheCatalogueOrTheRestrictionsInsteadOfRunning) {
    // With this mark the permission check turns into a way of defining security: it asks about the
    // object and, on a Yes, opens a grid and returns false so that the object's own action does
    // not run.
    s().GLO_DefineSeguridad = "S";
    // The object has its key already: the catalogue shows it (an empty list would warn).
    transaccion("SCMDBorrar", 2, 0, 0, 0);
    // The handlers copy the texts out while the grids are open, and the checks come after the call
    // has returned.
    std::string formulario, objeto, indice, subsistema;
    host().onModal("MFRMGrillaTransacciones", [&](ui::Form& f) {
        auto& g = static_cast<permisos::MFRMGrillaTransacciones&>(f);
        // Its first activation has run: the object's key is listed.
        EXPECT_EQ(g.FSPRTransacciones.maxRows(), 1);
        EXPECT_EQ(g.LOC_Accion, "U");
        formulario = g.FTXTNombreFormulario.text();
        objeto = g.FTXTNombreObjeto.text();
        indice = g.FPLIIndexObjeto.text();
        g.hide();
    });
    host().onModal("MFRMGrillaUsuarioRestriccionesMenu", [&](ui::Form& f) {
        auto& g = static_cast<permisos::MFRMGrillaUsuarioRestriccionesMenu&>(f);
        subsistema = g.FTXTSubsistema.text();
        g.hide();
    });
    // Two questions in a row: whether to define security for this object, then whether to do it by
    // levels. Yes to the second opens the catalogue of keys; No opens the user restrictions.
    host().expectMessage("¿ Define Seguridad para éste Objeto ?\r\n\r\nNombre:SCMDBorrar\r\nIndice:2",
                         MsgResult::Yes, "Advertencia");
    host().expectMessage("¿ Define Seguridad por Niveles ?\r\n\r\nNombre:SCMDBorrar", MsgResult::Yes);
    EXPECT_FALSE(permiso("SCMDBorrar", 2));
    EXPECT_EQ(formulario, "MFRMNovedadesAsientos");
    EXPECT_EQ(objeto, "SCMDBorrar");
    EXPECT_EQ(indice, "2");

    // An object of the main menu gets its own wording for the first question. The No that follows
    // answers the question about levels, which leads to the restrictions grid.
    host().expectMessage("¿ Define Seguridad para esta Opción de Menú ?", MsgResult::Yes);
    host().answer(MsgResult::No);
    EXPECT_FALSE(permisos::VerificarPermisoTransaccion(s(), "Cereales", "MFRMMenuPrincipal", "MNUBackup", 0));
    EXPECT_EQ(subsistema, "Cereales");
    // Messages 0 and 1 came from the first object, so 2 is the first question of the menu option.
    EXPECT_EQ(host().messages()[2].box.text, "¿ Define Seguridad para esta Opción de Menú ?");
    EXPECT_EQ(host().messages()[2].box.defaultButton, 1);

    host().answer(MsgResult::No);  // not now: the object runs as usual
    EXPECT_TRUE(permiso("SCMDBorrar"));
}

TEST_P(Permisos, RegisteringAnObjectWritesItOnceWithLevelsZero) {
    admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 0)");
    // The second round finds the key already stored and still reports success, without adding a
    // row.
    for (int vez = 0; vez < 2; ++vez) {
        // The registration writes inside the caller's transaction on the session's writing
        // connection; the commit is what lets the admin connection see the row.
        db::Transaction grabacion(*s().Graba_conexion);
        ASSERT_TRUE(permisos::RegistrarTransaccion(s(), "Cereales", "MFRMMenuPrincipal", "MNUBackup", 0));
        grabacion.commit();
    }
    auto rs = admin->query("SELECT * FROM SEG_TRANSACCIONES");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["TNS_DESCRIPCION"].toText(), ".");
    EXPECT_EQ(rs["TNS_NIVELENABLED"].toInt32(), 0);
    EXPECT_EQ(rs["TRA_OPERACION"].toText(), "A");
    EXPECT_EQ(rs["TRA_SUCURSAL"].toInt32(), 1);
    // The counter in PARAMETROSGRALES started at 0, so the first record saved takes number 1.
    EXPECT_EQ(rs["TRA_IDENTIFICACION"].toInt32(), 1);
}

TEST_P(Permisos, TheMainMenusItemsAndButtonsAreRegisteredEachInItsOwnSave) {
    admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 0)");
    // A small menu built in memory, with one control of each kind: a plain item, an item with
    // index 3, a separator (caption "-") and a button.
    ui::Form menu(host(), "MFRMMenuPrincipal");
    auto& archivo = menu.add<ui::MenuItem>("MNUArchivo");
    menu.addIndexed<ui::MenuItem>(nullptr, "MNUListados", 3, &archivo);
    menu.add<ui::MenuItem>("MNUSeparador1", &archivo).setCaption("-");
    menu.add<ui::Button>("SCMDSalir");
    // Unlike the single registration above, no transaction is opened here by the caller.
    ASSERT_TRUE(permisos::RegistrarTransaccionesMenu(s(), menu, "Cereales"));
    auto rs = admin->query(
        "SELECT TNS_NOMBREOBJETO, TNS_INDEXOBJETO FROM SEG_TRANSACCIONES WHERE "
        "TNS_NOMBRESUBSISTEMA = 'Cereales' AND TNS_NOMBREFORMULARIO = 'MFRMMenuPrincipal' "
        "ORDER BY TNS_NOMBREOBJETO");
    std::vector<std::string> objetos;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        objetos.push_back(rs[0].toText() + ":" + std::to_string(rs[1].toInt32()));
    // Controls without an index are stored with 0 and the indexed item keeps its 3. The separator
    // is left out, as it has nothing to permit.
    EXPECT_EQ(objetos, (std::vector<std::string>{"MNUArchivo:0", "MNUListados:3", "SCMDSalir:0"}));
}

}  // namespace
