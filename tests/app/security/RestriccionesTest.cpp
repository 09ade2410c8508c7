// The user restrictions editor and the restriction grid of a menu object, headless on both engines:
// rows of each kind added and removed and then honoured by the permission checks, the hand-over
// rules of transactions, the refusals, and a failed save that leaves nothing behind.
#include "app/security/MFRMGrillaUsuarioRestriccionesMenu.h"
#include "app/security/MFRMGrillaUsuariosRestricciones.h"
#include "app/security/MFRMNovedadesUsuariosRestricciones.h"
#include "security/Permisos.h"
#include "tests/app/security/Seguridad.h"
#include "tests/support/Aperturas.h"

#include <functional>
#include <gtest/gtest.h>

using db::Value;
using permisos::MFRMNovedadesUsuariosRestricciones;
using ui::MsgResult;

namespace {

using Editor = MFRMNovedadesUsuariosRestricciones;

// Base fixture: seeds two UENs, one ordinary and one secure account, a plant, a deposit and two
// users, then offers helpers to drive the editor and count rows. The counts asserted in the tests
// rely on SEG_USUARIOSRESTRICCIONES and the audit starting empty, so a seed row added here would
// shift them.
class Restricciones : public segtest::SesionSegura {
  protected:
    void SetUp() override {
        SesionSegura::SetUp();
        // A skip raised in the base SetUp ends just that function, not this one, so it has to be
        // tested before the connection is used.
        if (IsSkipped()) return;
        // The identification counter starts at 0, and the failed-save test compares against that
        // value to prove that the number taken was rolled back.
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 0)");
        prueba::uen(*admin, 1, "Central");
        prueba::uen(*admin, 2, "Sucursal Norte");
        // Account 100 has classifier 0 and is refused as a secure account, while account 200 with
        // classifier -4 is accepted as one. Both belong to UEN 2, so key field 1 is "2" for
        // accounts although the users belong to UEN 1.
        admin->execute(
            "INSERT INTO MAESTROCUENTAS (MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL, MAE_CLASIFICADOR) "
            "VALUES "
            "(2, 100, 'Acopio Cien', 0), (2, 200, 'Cuenta Reservada', -4)");
        admin->execute(
            "INSERT INTO PLANTAS (PTA_CODIGOUEN, PTA_CODIGO, PTA_DESCRIPCION) VALUES (2, 3, 'Planta Tres')");
        admin->execute(
            "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (4, 'Depósito Cuatro', "
            "1)");
        usuario("PEDRO", "Clave1");
        usuario("LUIS", "Clave2");
        s().GLO_UenProceso = 1;
        s().GLO_FechaResto = db::DateTime::parse("2026-12-21").value();
    }

    // The condition is pasted into the SQL as it stands, so callers pass literal column tests.
    // Without an argument it counts the whole table.
    int filas(const std::string& donde = "1 = 1") {
        return contar("SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE " + donde);
    }
    // Counts what the editor's saves logged. The rows that tests seed through restriccion() leave
    // no audit entry, so they do not add to this number.
    int auditorias() {
        return contar("SELECT COUNT(*) FROM AUDITORIA WHERE AUD_TABLA = 'SEG_UsuariosRestricciones'");
    }

    // The editor in a mode, with what the grids hand over, driven by `script` while shown modally.
    void editar(const std::string& modo, const std::string& tipo, const std::function<void(Editor&)>& script,
                const std::function<void(Editor&)>& antes = {}) {
        // The mode and the entity type travel through session globals and must be set before the
        // editor is built and loaded. An empty type leaves the choice to the script, while "7"
        // stands for the hand-over from a transaction grid.
        s().GLO_Modo = modo;
        s().GLO_RestriccionTipoEntidad = tipo;
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            // The editor may have closed itself while opening, as it does when the row to modify
            // is missing, and then there is no window left for the script to drive.
            if (e.isVisible()) script(e);
        });
        Editor e(s());
        e.load();
        // Runs between load and activation, which is where a caller can fill the key boxes that
        // the user does not type, such as the four that identify a menu object.
        if (antes) antes(e);
        e.PrimeraActivacion = true;
        e.showModal();
        EXPECT_EQ(s().GLO_Modo, modo) << "the mode is put back when the editor closes";
        e.unload();
    }
    // Selects an entity type by its code, types the boxes and saves.
    static void elegirTipo(Editor& e, const std::string& codigo) {
        // Selects the entries one after another and asks the form which code each stands for, so
        // the test does not depend on the order of the list. If no code matches, the last entry
        // stays selected and the script goes on after the recorded failure.
        for (int i = 0; i < e.MCBXTipoEntidad.listCount(); ++i) {
            e.MCBXTipoEntidad.setListIndex(i);
            if (e.TipoEntidadElegido() == codigo) return;
        }
        ADD_FAILURE() << "no entity type " << codigo;
    }
    // Focus goes to the box before the text is set, so the box left behind runs its validation
    // first. The new text itself is not checked until focus moves on, which is why tests follow
    // with another escribir, a requestFocus or a click.
    static void escribir(Editor& e, ui::Edit& caja, const std::string& t) {
        e.requestFocus(caja);
        caja.setText(t);
    }
    // Plays the part of a grid handing over its current row, and must run before editar in modes
    // "M" and "B". editar then overwrites the entity type with its own argument, so both calls
    // have to name the same type.
    void entregar(std::int16_t uen, const std::string& usuario, const std::string& tipo,
                  const std::string& c1, const std::string& c2, const std::string& c3, const std::string& c4,
                  const std::string& op) {
        s().GLO_RestriccionUen = uen;
        s().GLO_RestriccionUsuario = usuario;
        s().GLO_RestriccionTipoEntidad = tipo;
        s().GLO_RestriccionCampo1 = c1;
        s().GLO_RestriccionCampo2 = c2;
        s().GLO_RestriccionCampo3 = c3;
        s().GLO_RestriccionCampo4 = c4;
        s().GLO_RestriccionOperacion = op;
    }
    // Asks on behalf of PEDRO in UEN 1 with key fields 3 and 4 empty; true means the operation is
    // allowed.
    bool permitido(const std::string& tipo, const std::string& c1, const std::string& c2,
                   const std::string& op) {
        return permisos::VerificarRestriccionUsuario(s(), 1, "PEDRO", tipo, c1, c2, "", "", op);
    }
};
ORV_ON_BOTH_ENGINES(Restricciones);

// Each case makes a full round trip: ask the check, add the row in the editor, ask again, delete
// the row and ask a third time. For "account" the answers run true, false, true; for "POP
// authorisation" they run false, true, false, since that kind grants something instead of taking
// it away.
TEST_P(Restricciones, EachKindAddedIsHonouredByTheChecksAndRemovedAgain) {
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* campo1;
        const char* campo2;
        const char* operacion;  // the option to choose; nullptr keeps the type's own
        bool habilita;
        const char* descripcion;
        std::function<bool()> permitido;  // what the check answers now
        bool conFila;                     // the answer once the row exists
    } casos[] = {
        {"account", "1", "2", "100", "C", false, "Accede a la cuenta Acopio Cien",
         [this] { return permitido("1", "2", "100", "C"); }, false},
        {"accounts of a UEN", "1", "2", "0", "C", false, "Todas las Cuentas de la Uen: 2",
         [this] {
             // EsUenExcluidaUsuario takes no user argument, so the session user is set first, and
             // the assignment outlasts the call. Its answer is negated to read as "allowed" like
             // the other cases.
             s().GLO_Usuario = "PEDRO";
             return !permisos::EsUenExcluidaUsuario(s(), 2);
         },
         false},
        {"plant", "2", "2", "3", "A", false, "Planta Tres", [this] { return permitido("2", "2", "3", "A"); },
         false},
        {"deposit", "3", "4", "", "B", false, "Depósito Cuatro",
         [this] { return permitido("3", "4", "", "B"); }, false},
        {"module", "6", "Contable", "", nullptr, false, "",
         [this] { return permitido("6", "Contable", "", ""); }, false},
        {"secure account", "8", "2", "200", nullptr, true, "Administra la Cuenta SeguraCuenta Reservada",
         [this] {
             // Secure accounts are closed until a row opens them, so this case expects false
             // without the row and true with it, the reverse of the exclusions above.
             return permisos::VerificarAutorizacionEntidad(s(), 1, "PEDRO", "8", "2", "200", "", "", "B");
         },
         true},
        {"POP authorisation", "9", "", "", nullptr, true, "",
         [this] { return permisos::VerificarAutorizacionEntidad(s(), 1, "PEDRO", "9", "", "", "", "", "B"); },
         true},
    };
    // The module case enters "Contable" as the subsystem, and this transaction is what gives the
    // database a subsystem of that name.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION) VALUES ('Contable', 'MFRMMenuPrincipal', 'MNUAsientos', 0, '.')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.permitido) {
            EXPECT_EQ(c.permitido(), !c.conFila) << "before the row";
        }
        editar("A", "", [&](Editor& e) {
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Actualizar");
            EXPECT_EQ(e.activeControl(), &e.MCBXTipoEntidad);
            // The type has to be chosen before the keys, because it decides how they are
            // validated: field 1 is looked up as a UEN for type "1" but as a deposit for type "3".
            elegirTipo(e, c.tipo);
            escribir(e, e.FPLIUenUsuario, "1");
            escribir(e, e.FTXTUsuario, "PEDRO");
            // A module is picked in the subsystem combo, not typed in the key boxes. The POP
            // authorisation has an empty first field and so skips both branches, leaving its key
            // blank.
            if (std::string(c.tipo) == "6") {
                e.MDBCNombreSubsistema.setText(c.campo1);
            } else if (*c.campo1) {
                escribir(e, e.FTXTCampo1Entidad, c.campo1);
                if (*c.campo2) escribir(e, e.FTXTCampo2Entidad, c.campo2);
            }
            if (c.operacion) {
                // The conditional yields a reference to one of the three option buttons, so
                // setValue acts on the real control. Any code other than "A" or "B" would fall
                // through to the query option.
                std::string op = c.operacion;
                (op == "A"   ? e.SOPTOperacionAlta
                 : op == "B" ? e.SOPTOperacionBaja
                             : e.SOPTOperacionConsulta)
                    .setValue(true);
            }
            (c.habilita ? e.SOPTHabilitaSi : e.SOPTHabilitaNo).setValue(true);
            e.clickControl(e.SCMDGrabar);
            // The form object lives until editar returns, so its boxes can still be read after the
            // save has closed the window.
            EXPECT_EQ(e.FTXTDescripcionEntidad.text(), c.descripcion);
            EXPECT_FALSE(e.isVisible()) << "a good save closes the editor";
        });
        EXPECT_EQ(filas(), 1);
        if (c.permitido) {
            EXPECT_EQ(c.permitido(), c.conFila) << "with the row";
        }
        // The first eight columns are listed in the order of entregar's parameters, because they
        // are passed on by position below. Reordering them would hand the wrong key to the
        // deletion.
        db::RecordSet r = admin->query(
            "SELECT SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, "
            "SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE, TRA_IDENTIFICACION "
            "FROM "
            "SEG_USUARIOSRESTRICCIONES");
        EXPECT_FALSE(r["TRA_IDENTIFICACION"].isNull());
        // The key is taken from the stored row and not from the case, so the deletion works with
        // the values the save really wrote, including the operation of cases that did not choose
        // one.
        entregar(r[0].toInt16(), r[1].toText(), r[2].toText(), r[3].toText(), r[4].toText(), r[5].toText(),
                 r[6].toText(), r[7].toText());
        editar("B", c.tipo, [&](Editor& e) {
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
            EXPECT_EQ(e.FTXTUsuario.text(), "PEDRO");
            EXPECT_EQ(e.activeControl(), &e.SCMDGrabar);
            e.clickControl(e.SCMDGrabar);
        });
        EXPECT_EQ(filas(), 0);
        if (c.permitido) {
            EXPECT_EQ(c.permitido(), !c.conFila) << "after the deletion";
        }
    }
    // Every case logs one addition and one deletion, so the seven cases give 2 * 7 = 14 audit
    // rows.
    EXPECT_EQ(auditorias(), 2 * static_cast<int>(std::size(casos)));
}

// The seeded row ends in operation "A" and "E" for exclude; the save must turn that last letter
// into "I" for include without touching the key.
TEST_P(Restricciones, ModifyingTurnsAnExclusionIntoAnInclusion) {
    restriccion(1, "PEDRO", "1", "2", "100", "", "", "A", "E");
    entregar(1, "PEDRO", "1", "2", "100", "", "", "A");
    EXPECT_FALSE(permitido("1", "2", "100", "A"));
    editar("M", "1", [&](Editor& e) {
        EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
        // When modifying, the key is shown but cannot be edited: the user's UEN is read-only with
        // its own background and the entity type is disabled. What stays open is the operation and
        // the yes or no answer.
        EXPECT_TRUE(e.FPLIUenUsuario.readOnly());
        EXPECT_EQ(e.FPLIUenUsuario.backColor(), ui::rgb(219, 244, 228));
        EXPECT_FALSE(e.MCBXTipoEntidad.isEffectivelyEnabled());
        EXPECT_TRUE(e.SOPTOperacionAlta.value());
        EXPECT_TRUE(e.SOPTHabilitaNo.value());
        EXPECT_EQ(e.FTXTDescripcionEntidad.text(), "Acopio Cien");
        e.SOPTHabilitaSi.setValue(true);
        e.clickControl(e.SCMDGrabar);
    });
    // The two counts work together: the first shows that the new value was written, the second
    // that the old row was changed in place instead of gaining a companion.
    EXPECT_EQ(filas("SUC_INCLUYEEXCLUYE = 'I' AND SUC_OPERACION = 'A'"), 1);
    EXPECT_EQ(filas(), 1);
}

// A key is handed over but no row is seeded, as if the row had vanished between the grid and the
// editor. The script would run only if the window were still visible, so reaching it is the
// failure.
TEST_P(Restricciones, AMissingRowClosesTheEditorWithItsMessage) {
    entregar(1, "PEDRO", "1", "2", "100", "", "", "A");
    host().expectMessage("No se Puede Leer el Registro Seleccionado", MsgResult::OK, "Advertencia");
    editar("M", "1", [](Editor&) { ADD_FAILURE() << "the editor stayed open"; });
    // Nothing left pending proves that the message was really shown; closing silently would leave
    // the expected answer unused.
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(Restricciones, RefusalsKeepTheEditorOpenAndWriteNothing) {
    // The first row is the duplicate that the "same row twice" case runs into.
    restriccion(1, "PEDRO", "1", "2", "100", "", "", "C", "E");
    // Type "8" with empty key fields means that LUIS administers all secure accounts, which makes
    // a row for the single account 200 superfluous.
    restriccion(1, "LUIS", "8", "", "", "", "", "C", "I");
    struct Caso {
        const char* nombre;
        const char* tipo;
        const char* usuario;
        const char* campo1;
        const char* campo2;
        const char* mensaje;
    } casos[] = {
        {"no user", "1", "", "2", "100", "Debe Informar un Usuario"},
        {"no entity", "2", "PEDRO", "", "", "Debe Informar al menos el Campo de la Entidad"},
        {"the same row twice", "1", "PEDRO", "2", "100", "La Restricción que Intenta dar de Alta\rYa Existe"},
        {"secure account with one field", "8", "PEDRO", "2", "", "Debe informar, o bien ambos campos"},
        {"an account that is not secure", "8", "PEDRO", "2", "100",
         "La cuenta ingresada NO es una cuenta segura."},
        {"one secure account for who administers them all", "8", "LUIS", "2", "200",
         "El usuario administra cuentas seguras por lo que NO hace falta"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        editar("A", "", [&](Editor& e) {
            elegirTipo(e, c.tipo);
            escribir(e, e.FPLIUenUsuario, "1");
            escribir(e, e.FTXTUsuario, c.usuario);
            if (*c.campo1) escribir(e, e.FTXTCampo1Entidad, c.campo1);
            if (*c.campo2) escribir(e, e.FTXTCampo2Entidad, c.campo2);
            // Operation and answer are set to "C" and exclude so that the duplicate case matches
            // the seeded row on its complete key. With another operation the key would differ from
            // that row. The comma joins both settings under the one condition.
            if (std::string(c.tipo) == "1")
                e.SOPTOperacionConsulta.setValue(true), e.SOPTHabilitaNo.setValue(true);
            host().expectMessage(c.mensaje, MsgResult::OK);
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            EXPECT_EQ(e.FTXTUsuario.text(), c.usuario);
            // A refusal leaves the window open, so the script has to close it itself before the
            // next case opens another editor.
            e.clickControl(e.SCMDSalir);
        });
    }
    // Just the two seeded rows remain, and the audit stays empty because no refused save got as
    // far as logging.
    EXPECT_EQ(filas(), 2);
    EXPECT_EQ(auditorias(), 0);
}

// The mirror of the LUIS refusal above: PEDRO already holds the specific account 2/200, so a row
// with empty key fields, which would cover all secure accounts, is turned down.
TEST_P(Restricciones, SecureAccountsAdministeredNeedNoSpecificOnesAndTheReverse) {
    restriccion(1, "PEDRO", "8", "2", "200", "", "", "C", "I");
    editar("A", "", [&](Editor& e) {
        elegirTipo(e, "8");
        // Choosing type "8" settles everything but the key: the operation is fixed to query, its
        // frame is disabled and the "No" answer is hidden, so such a row can only grant.
        EXPECT_TRUE(e.SOPTOperacionConsulta.value());
        EXPECT_FALSE(e.SFRMOperacion.isEffectivelyEnabled());
        EXPECT_FALSE(e.SOPTHabilitaNo.visible());
        escribir(e, e.FPLIUenUsuario, "1");
        escribir(e, e.FTXTUsuario, "PEDRO");
        host().expectMessage("El usuario tiene habilitaciones para ver cuentas seguras específicas",
                             MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        e.clickControl(e.SCMDSalir);
    });
    EXPECT_EQ(filas(), 1);
}

// The transaction grid hands the object over; the user list and the rows of every user of every
// UEN and of the UEN decide what may be added.
class RestriccionesTransaccion : public Restricciones {
  protected:
    // Shared by the seeded rows, the grid and the permission check, which must agree on it to the
    // letter. The editor opened by the grid is also expected to show the name uncut.
    static constexpr const char* kObjeto = "MNUBackupDatosDelSistemaConCopiaAOtraCarpeta";
    // Who the row reaches depends on the first two arguments: UEN 0 with an empty user is
    // everyone, UEN 1 with an empty user is everybody in that UEN, and UEN 1 with "PEDRO" is that
    // user alone.
    void fila(std::int16_t uen, const std::string& usuario, const std::string& ie) {
        restriccion(uen, usuario, "7", "Orvanel", "MFRMMenuPrincipal", kObjeto, "0", "T", ie);
    }
    // With no rows at all the answer is true: a transaction is open until excluded, unlike types
    // "8" and "9", which the same function denies until a row includes the user. The key must
    // match the one fila writes.
    bool puede(const std::string& usuario) {
        return permisos::VerificarAutorizacionEntidad(s(), 1, usuario, "7", "Orvanel", "MFRMMenuPrincipal",
                                                      kObjeto, "0", "B");
    }
    // The grid of the object, with its rows loaded.
    void grilla(const std::function<void(permisos::MFRMGrillaUsuarioRestriccionesMenu&)>& script) {
        // The four boxes that identify the object are filled before the grid is shown, since its
        // rows are loaded for that key.
        s().GLO_Modo = "";
        permisos::MFRMGrillaUsuarioRestriccionesMenu g(s());
        g.PrimeraActivacion = true;
        g.FTXTSubsistema.setText("Orvanel");
        g.FTXTNombreFormulario.setText("MFRMMenuPrincipal");
        g.FTXTNombreObjeto.setText(kObjeto);
        g.FPLIIndexObjeto.setText("0");
        host().onModal("MFRMGrillaUsuarioRestriccionesMenu", [&](ui::Form&) {
            script(g);
            // The exit button is clicked whatever the script did, so a script for this helper must
            // leave the grid open.
            g.clickControl(g.SCMDSalir);
        });
        g.showModal();
        g.unload();
        EXPECT_EQ(s().GLO_Modo, "");
    }
};
ORV_ON_BOTH_ENGINES(RestriccionesTransaccion);

// Follows the intended order of work: first exclude everyone, then let single users back in. Each
// addition goes through the grid's own button, so the hand-over of the object and the refresh of
// the rows are covered as well.
TEST_P(RestriccionesTransaccion, AnExclusionForEveryoneThenAnInclusionForOneUserThroughTheGrid) {
    EXPECT_TRUE(puede("PEDRO"));
    grilla([&](permisos::MFRMGrillaUsuarioRestriccionesMenu& g) {
        EXPECT_EQ(g.caption(), "Restricciones Asociadas a la Opción de Menú");
        // Entering the grid while it has no rows raises this notice, so the answer must be queued
        // before the focus moves.
        host().expectMessage("No Hay Registros para Visualizar", MsgResult::OK, "Advertencia");
        g.requestFocus(g.FSPRRestricciones);
        // Every user of every UEN: only "No" is offered.
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            EXPECT_EQ(e.TipoEntidadElegido(), "7");
            EXPECT_FALSE(e.MCBXTipoEntidad.isEffectivelyEnabled());
            EXPECT_EQ(e.FTXTCampo3Entidad.text(), kObjeto);
            EXPECT_EQ(e.MLBLEntidad.caption(), "Subsistema: ");
            EXPECT_EQ(e.activeControl(), &e.FPLIUenUsuario);
            escribir(e, e.FPLIUenUsuario, "0");
            e.requestFocus(e.SCMDGrabar);
            EXPECT_EQ(e.FTXTDescripcionUenUsuario.text(), "TODOS");
            EXPECT_FALSE(e.SOPTHabilitaSi.visible());
            EXPECT_TRUE(e.SOPTHabilitaNo.value());
            EXPECT_FALSE(e.MDBCUsuarios.isEffectivelyEnabled());
            EXPECT_EQ(e.MDBCUsuarios.text(), "TODOS");
            EXPECT_NE(e.MLBLTipoEntidad7.caption().find("La UNICA opción para todos los usuarios"),
                      std::string::npos);
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDAgregar);
        // The row is expected as soon as the click returns, so the grid must reload itself after
        // the editor closes. Rows and columns count from 1.
        EXPECT_EQ(g.FSPRRestricciones.maxRows(), 1);
        EXPECT_EQ(g.FSPRRestricciones.text(1, 1), "TODAS");
        EXPECT_EQ(g.FSPRRestricciones.text(1, 2), "TODOS");
        EXPECT_EQ(g.FSPRRestricciones.text(1, 4), "E");
        // One user of UEN 1: with the exclusion for everyone only "Sí" is left.
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            escribir(e, e.FPLIUenUsuario, "1");
            e.requestFocus(e.MDBCUsuarios);
            EXPECT_EQ(e.FTXTDescripcionUenUsuario.text(), "Central");
            // Asserted, not just expected, because the next check reads entries 0 to 2. They are
            // the entry for everyone followed by the two users by name, although PEDRO was created
            // before LUIS.
            ASSERT_EQ(e.MDBCUsuarios.listCount(), 3);
            EXPECT_EQ(e.MDBCUsuarios.list(0) + e.MDBCUsuarios.list(1) + e.MDBCUsuarios.list(2),
                      "TODOSLUISPEDRO");
            e.MDBCUsuarios.setText("PEDRO");
            e.requestFocus(e.SCMDGrabar);
            EXPECT_TRUE(e.SOPTHabilitaSi.value());
            EXPECT_FALSE(e.SOPTHabilitaNo.visible());
            EXPECT_NE(e.MLBLTipoEntidad7.caption().find(
                          "pero existe EXCLUYE para todos los usuarios de todas las uen"),
                      std::string::npos);
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDAgregar);
        EXPECT_EQ(g.FSPRRestricciones.maxRows(), 2);
    });
    // Both users meet the exclusion for everyone, but PEDRO also has an inclusion of his own and
    // the narrower row wins.
    EXPECT_FALSE(puede("LUIS"));
    EXPECT_TRUE(puede("PEDRO"));
    // This check receives no user, so the session user has to be LUIS. Unlike puede, it also tells
    // the user about the refusal in a message box.
    s().GLO_Usuario = "LUIS";
    host().expectMessage("Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada", MsgResult::OK);
    EXPECT_FALSE(permisos::VerificarPermisoTransaccion(s(), "Orvanel", "MFRMMenuPrincipal", kObjeto, 0));

    // Deleting the exclusion for everyone through the grid lets everyone in again.
    grilla([&](permisos::MFRMGrillaUsuarioRestriccionesMenu& g) {
        g.requestFocus(g.FSPRRestricciones);
        // Row 1 holds the exclusion for everyone, which the editor confirms by showing UEN 0.
        // Deleting PEDRO's row instead would leave LUIS locked out.
        g.FSPRRestricciones.setActiveCell(1, 1);
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
            EXPECT_EQ(e.FPLIUenUsuario.text(), "0");
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDBorrar);
        EXPECT_EQ(g.FSPRRestricciones.maxRows(), 1);
    });
    EXPECT_TRUE(puede("LUIS"));
    // Two additions and one deletion, each logged once.
    EXPECT_EQ(auditorias(), 3);
}

// The editor offers a single answer, which follows from the nearest wider row. If that row
// excludes, only "Sí" makes sense; if it includes, or there is none, only "No" does. For one user
// with "E" on UEN 1 the form shows "Sí"; with "I" there, or no rows at all, it shows "No".
TEST_P(RestriccionesTransaccion, WhatTheRowsOfEveryoneAndOfTheUenLeaveOpen) {
    struct Caso {
        const char* nombre;
        const char* todas;  // the row for every UEN ("" none)
        const char* uen;    // the row for every user of UEN 1
        const char* usuario;
        bool si;           // the only answer left
        const char* nota;  // nullptr: refused with the "Existe una restricción" box
    } casos[] = {
        {"nothing yet, everyone of the UEN", "", "", "TODOS", false,
         "NO existe una restricción para todos los usuarios de todas las uen, entonces la única posibilidad "
         "es "
         "EXCLUYE para todos los usuarios de la uen seleccionada\""},
        {"excluded everywhere, everyone of the UEN", "E", "", "TODOS", true,
         "Como existe EXCLUYE para todos los usuarios de todas las uen"},
        {"the UEN has its row", "", "I", "TODOS", false, nullptr},
        {"excluded in the UEN, one user", "", "E", "PEDRO", true,
         "Como existe EXCLUYE para todos los usuarios de la uen"},
        {"included in the UEN, one user", "", "I", "PEDRO", false,
         "Como existe INCLUYE para todos los usuarios de la uen"},
        {"nothing at all, one user", "", "", "PEDRO", false,
         "ni para todos los usuarios de una uen particular"},
        {"included everywhere, one user", "I", "", "PEDRO", false,
         "pero existe INCLUYE para todos los usuarios"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Rows left from the previous case would change which answer remains, so each case starts
        // from an empty table.
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        if (*c.todas) fila(0, "", c.todas);
        if (*c.uen) fila(1, "", c.uen);
        editar(
            "A", "7",
            [&](Editor& e) {
                escribir(e, e.FPLIUenUsuario, "1");
                e.requestFocus(e.MDBCUsuarios);
                e.MDBCUsuarios.setText(c.usuario);
                if (!c.nota) {
                    host().expectMessage(
                        "Existe una restricción 'Incluye' para esta opción, para todos los usuarios de la "
                        "uen selecionada ",
                        MsgResult::OK, "Atención");
                    e.requestFocus(e.SCMDGrabar);
                    EXPECT_EQ(e.activeControl(), &e.MDBCUsuarios);
                } else {
                    // Leaving the user list triggers the decision; setting its text alone does
                    // not. Exactly one of the two answers may stay visible, and the green picture
                    // goes with "Sí".
                    e.requestFocus(e.SCMDGrabar);
                    EXPECT_EQ(e.SOPTHabilitaSi.value(), c.si);
                    EXPECT_EQ(e.SOPTHabilitaSi.visible(), c.si);
                    EXPECT_EQ(e.SOPTHabilitaNo.visible(), !c.si);
                    EXPECT_EQ(e.MPICVerde.visible(), c.si);
                    EXPECT_NE(e.MLBLTipoEntidad7.caption().find(c.nota), std::string::npos)
                        << e.MLBLTipoEntidad7.caption();
                }
                // Closed without saving, so a case tests the offer alone and writes no row.
                e.clickControl(e.SCMDSalir);
            },
            [&](Editor& e) {
                // For type "7" the object's key comes from the grid, so the test fills these boxes
                // itself before the window is activated.
                e.FTXTCampo1Entidad.setText("Orvanel");
                e.FTXTCampo2Entidad.setText("MFRMMenuPrincipal");
                e.FTXTCampo3Entidad.setText(kObjeto);
                e.FTXTCampo4Entidad.setText("0");
            });
    }
}

TEST_P(Restricciones, AFailedSaveRollsBackAndKeepsWhatWasTyped) {
    // The audit row is the last step of the save: without its table the whole save must undo.
    admin->execute("ALTER TABLE AUDITORIA RENAME TO AUDITORIA_FUERA");
    editar("A", "", [&](Editor& e) {
        elegirTipo(e, "1");
        escribir(e, e.FPLIUenUsuario, "1");
        escribir(e, e.FTXTUsuario, "PEDRO");
        escribir(e, e.FTXTCampo1Entidad, "2");
        escribir(e, e.FTXTCampo2Entidad, "100");
        e.SOPTHabilitaNo.setValue(true);
        // Queued before the click, since the message is shown from inside the save.
        host().expectMessage("Ha Ocurrido un Error al Intentar Grabar", MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.FTXTUsuario.text(), "PEDRO");
        EXPECT_EQ(e.FTXTCampo2Entidad.text(), "100");
        EXPECT_TRUE(e.SOPTHabilitaNo.value());
        EXPECT_EQ(filas(), 0);
        // The save takes its number from this counter, so finding it back at 0 shows that the
        // rollback covers the counter as well as the restriction row.
        EXPECT_EQ(contar("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES"), 0)
            << "the identification is given back";
        // Put right, the same window saves what it kept.
        admin->execute("ALTER TABLE AUDITORIA_FUERA RENAME TO AUDITORIA");
        // Nothing is typed again before this second click: the window must still hold the complete
        // input and be able to start a new save after the failed one.
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(filas("SUC_CAMPO2ENTIDAD = '100' AND SUC_INCLUYEEXCLUYE = 'E'"), 1);
    // One entry for two attempts: the failed save left no trace in the audit.
    EXPECT_EQ(auditorias(), 1);
}

// Modifying and deleting go through the same logging step as adding, so the missing audit table
// must undo them too. The row has to end up with its original "E" and "A" in both modes.
TEST_P(Restricciones, AFailedModificationOrDeletionLeavesTheRowAsItWas) {
    for (const char* modo : {"M", "B"}) {
        SCOPED_TRACE(modo);
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        restriccion(1, "PEDRO", "2", "2", "3", "", "", "A", "E");
        entregar(1, "PEDRO", "2", "2", "3", "", "", "A");
        admin->execute("ALTER TABLE AUDITORIA RENAME TO AUDITORIA_FUERA");
        editar(modo, "2", [&](Editor& e) {
            EXPECT_EQ(e.FTXTDescripcionEntidad.text(), "Planta Tres");
            // Only the modification changes something on the form; for the deletion the row itself
            // is what is at stake.
            if (std::string(modo) == "M") e.SOPTHabilitaSi.setValue(true);
            host().expectMessage("Ha Ocurrido un Error al Intentar Grabar", MsgResult::OK);
            e.clickControl(e.SCMDGrabar);
            EXPECT_TRUE(e.isVisible());
            if (std::string(modo) == "M") {
                EXPECT_TRUE(e.SOPTHabilitaSi.value());
            }
            e.clickControl(e.SCMDSalir);
        });
        // The table must be back before the next round renames it again, and before auditorias()
        // queries it by name at the end.
        admin->execute("ALTER TABLE AUDITORIA_FUERA RENAME TO AUDITORIA");
        EXPECT_EQ(filas("SUC_INCLUYEEXCLUYE = 'E' AND SUC_OPERACION = 'A'"), 1);
        EXPECT_EQ(filas(), 1);
    }
    EXPECT_EQ(auditorias(), 0);
}

// The operation is part of what identifies a row, so choosing another one changes the key. With a
// single row for the entity the editor can move it: the row handed over with "A" ends up as "C"
// and no second row appears.
TEST_P(Restricciones, ChangingTheOperationMovesTheOnlyRowOfTheEntity) {
    restriccion(1, "PEDRO", "1", "2", "100", "", "", "A", "E");
    entregar(1, "PEDRO", "1", "2", "100", "", "", "A");
    editar("M", "1", [&](Editor& e) {
        e.SOPTOperacionConsulta.setValue(true);
        e.clickControl(e.SCMDGrabar);
        EXPECT_FALSE(e.isVisible());
    });
    EXPECT_EQ(filas("SUC_OPERACION = 'C' AND SUC_INCLUYEEXCLUYE = 'E'"), 1);
    EXPECT_EQ(filas(), 1);
    // The exclusion moved along with the operation: querying the account is now refused, while
    // adding, refused until then, is free again.
    EXPECT_FALSE(permitido("1", "2", "100", "C"));
    EXPECT_TRUE(permitido("1", "2", "100", "A"));
    // With two rows of the entity, which one a new operation replaces cannot be told: nothing changes.
    restriccion(1, "PEDRO", "1", "2", "100", "", "", "B", "E");
    // The first row is handed over under "C", the operation it has held since the save above; the
    // row just seeded holds "B".
    entregar(1, "PEDRO", "1", "2", "100", "", "", "C");
    editar("M", "1", [&](Editor& e) {
        e.SOPTOperacionModificacion.setValue(true);
        host().expectMessage("Ha Ocurrido un Error al Intentar Grabar", MsgResult::OK);
        e.clickControl(e.SCMDGrabar);
        EXPECT_TRUE(e.isVisible());
        e.clickControl(e.SCMDSalir);
    });
    // No row took the new operation and both old ones survive, so the refused change neither
    // replaced nor duplicated anything.
    EXPECT_EQ(filas("SUC_OPERACION = 'M'"), 0);
    EXPECT_EQ(filas(), 2);
}

TEST_P(Restricciones, InvalidKeysEmptyTheirBoxAndKeepTheFocus) {
    // queda is the text left in the box after the refusal. An unknown key in the UEN box or in
    // field 1 becomes "0", an unknown plant or account in field 2 is emptied, and text that is not
    // a number stays as typed, like "abc".
    struct Caso {
        const char* tipo;
        int campo;  // 0: the UEN box
        const char* valor;
        const char* mensaje;
        const char* queda;
    } casos[] = {
        {"1", 0, "9", "La UEN seleccionada No Existe", "0"},
        {"1", 1, "9", "La UEN seleccionada No Existe", "0"},
        {"3", 1, "7", "El Depósito seleccionado No Existe", "0"},
        {"1", 2, "abc", "Este debe ser Numérico para el Tipo de Entidad Seleccionado", "abc"},
        {"2", 2, "8", "La Planta Seleccionada No Existe", ""},
        {"1", 2, "555", "La Cuenta Seleccionada No Existe", ""},
    };
    // The lookups a missing key opens, closed without a choice.
    const auto nada = [](forms::Apertura&) {};
    prueba::AperturaSustituta uenes("MFRMGrillaUen", nada), plantas("MFRMGrillaPlantas", nada),
        depositos("MFRMGrillaDepositos", nada), cuentas("MFRMGrillaMaestroCuentas", nada);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + "/" + c.valor);
        editar("A", "", [&](Editor& e) {
            elegirTipo(e, c.tipo);
            // Plants and accounts are looked up within the UEN of field 1, so a valid one must be
            // there before field 2 is tested. When field 1 is itself the box under test, the "2"
            // is overwritten before focus leaves it.
            escribir(e, e.FTXTCampo1Entidad, "2");
            // The boxes are of different classes, so each branch is cast to the common base. The
            // result is still a reference to the control on the form, which lets its address be
            // compared with the active control below.
            ui::Edit& caja = c.campo == 0   ? static_cast<ui::Edit&>(e.FPLIUenUsuario)
                             : c.campo == 1 ? static_cast<ui::Edit&>(e.FTXTCampo1Entidad)
                                            : static_cast<ui::Edit&>(e.FTXTCampo2Entidad);
            escribir(e, caja, c.valor);
            host().expectMessage(c.mensaje, MsgResult::OK, "Advertencia");
            // Trying to move on is what runs the check; the form must then pull the focus back to
            // the offending box.
            e.requestFocus(e.FTXTUsuario);
            EXPECT_EQ(e.activeControl(), &caja);
            EXPECT_EQ(caja.text(), c.queda);
            e.clickControl(e.SCMDSalir);
        });
    }
    EXPECT_EQ(filas(), 0);
}

}  // namespace

namespace {

// Fixture for the grid that lists the restrictions of a chosen user, on top of the seeded data and
// helpers of the base.
class GrillaUsuario : public Restricciones {
  protected:
    using Grilla = permisos::MFRMGrillaUsuariosRestricciones;
    void grilla(const std::string& modo, const std::function<void(Grilla&)>& script) {
        s().GLO_Modo = modo;
        Grilla g(s());
        g.PrimeraActivacion = true;
        host().onModal("MFRMGrillaUsuariosRestricciones", [&](ui::Form&) {
            script(g);
            // The script may already have closed the grid, as choosing a row does in selection
            // mode, and only an open one needs the exit button.
            if (g.isVisible()) g.clickControl(g.SCMDSalir);
        });
        g.showModal();
        g.unload();
        EXPECT_EQ(s().GLO_Modo, modo);
    }
    // The UEN goes in before the user, whose list belongs to it. Neither text loads anything by
    // itself: the rows arrive when focus enters the grid, so that last step cannot be dropped.
    static void elegirUsuario(Grilla& g, const std::string& uen, const std::string& usuario) {
        escribir(g, g.FPLIUenUsuario, uen);
        g.requestFocus(g.MDBCUsuarios);
        g.MDBCUsuarios.setText(usuario);
        g.requestFocus(g.FSPRRestricciones);
    }
    // Declaring this name hides the base's escribir for the editor inside this class; code here
    // that needs that one must qualify it with Restricciones.
    static void escribir(Grilla& g, ui::Edit& caja, const std::string& t) {
        g.requestFocus(caja);
        caja.setText(t);
    }
};
ORV_ON_BOTH_ENGINES(GrillaUsuario);

// Nine rows are seeded, of which seven are PEDRO's. The other two, one for every UEN and one of
// LUIS, are there to show up wrongly if the filter by UEN or by user is too wide.
TEST_P(GrillaUsuario, ListsTheUsersRowsWithTheirNamesAndNeverTheRowsOfEveryUen) {
    restriccion(1, "PEDRO", "1", "2", "100", "", "", "C", "E");
    restriccion(1, "PEDRO", "1", "2", "", "", "", "T", "E");
    restriccion(1, "PEDRO", "2", "2", "3", "", "", "A", "I");
    restriccion(1, "PEDRO", "6", "Contable", "", "", "", "T", "E");
    restriccion(1, "PEDRO", "7", "Orvanel", "MFRMMenuPrincipal", "MNUBackup", "0", "T", "E");
    restriccion(1, "PEDRO", "9", "", "", "", "", "C", "I");
    restriccion(1, "PEDRO", "F", "", "", "", "", "M", "I");
    restriccion(0, "", "7", "Orvanel", "MFRMMenuPrincipal", "MNUBackup", "0", "T", "E");
    restriccion(1, "LUIS", "8", "", "", "", "", "C", "I");
    // Listed in display order, which is not the order of insertion: the row for all accounts of
    // UEN 2 comes before account 100 although it was added after it.
    const char* esperado[][5] = {
        {"Cta. Cte.", "Cuentas de la uen: 2", "Todas", "Exc", "1"},
        {"Cta. Cte.", "Acopio Cien", "Consulta", "Exc", "1"},
        {"Planta", "Planta Tres", "Alta", "Inc", "2"},
        {"Módulo", "Módulo: Contable", "Todas", "Exc", "6"},
        {"Transacción", "Objeto: Orvanel/MFRMMenuPrincipal-MNUBackup-0", "Todas", "Exc", "7"},
        {"Pop", "Administra POPs", "Consulta", "Inc", "9"},
        {"Borra Dif.Cbio.", "Autorizado a borrar Dif.de Cambio indiscriminadamente.", "Modifición", "Inc",
         "F"},
    };
    grilla("", [&](Grilla& g) {
        EXPECT_EQ(g.SPNLRestricciones.caption(), "Tabla de Restricciones para un Usuario");
        EXPECT_EQ(g.MDBCUsuarios.text(), "Todos");
        elegirUsuario(g, "1", "PEDRO");
        EXPECT_EQ(g.FTXTDescripcionUenUsuario.text(), "Central");
        EXPECT_TRUE(g.SCMDModificar.isDefault());
        // The loop below uses the grid's row count to index the expected table, so a different
        // count has to stop here or it would read past the end.
        ASSERT_EQ(g.FSPRRestricciones.maxRows(), static_cast<int>(std::size(esperado)));
        for (int f = 1; f <= g.FSPRRestricciones.maxRows(); ++f) {
            SCOPED_TRACE(f);
            const auto& e = esperado[f - 1];
            EXPECT_EQ(g.FSPRRestricciones.text(f, Grilla::Entidad), e[0]);
            EXPECT_EQ(g.FSPRRestricciones.text(f, Grilla::DescripcionEntidad), e[1]);
            EXPECT_EQ(g.FSPRRestricciones.text(f, Grilla::Operacion), e[2]);
            EXPECT_EQ(g.FSPRRestricciones.text(f, Grilla::IncExc), e[3]);
            EXPECT_EQ(g.FSPRRestricciones.text(f, Grilla::TipoEntidad), e[4]);
            EXPECT_TRUE(g.FSPRRestricciones.colHidden(Grilla::TipoEntidad));
        }
        // Every user of UEN 1: the rows of every UEN stay out.
        g.requestFocus(g.MDBCUsuarios);
        g.MDBCUsuarios.setText("Todos");
        g.requestFocus(g.FSPRRestricciones);
        // Seven rows of PEDRO plus the one of LUIS make eight; a ninth would be the row of UEN 0.
        EXPECT_EQ(g.FSPRRestricciones.maxRows(), static_cast<int>(std::size(esperado)) + 1);
    });
}

TEST_P(GrillaUsuario, AddsModifiesAndDeletesThroughTheEditor) {
    restriccion(1, "PEDRO", "1", "2", "100", "", "", "C", "E");
    grilla("", [&](Grilla& g) {
        // No user has been chosen yet, so the grid itself refuses to add and no editor opens. That
        // is why no handler for it is registered at this point.
        host().expectMessage("Debe Informar un Usuario", MsgResult::OK, "Advertencia");
        g.clickControl(g.SCMDAgregar);
        elegirUsuario(g, "1", "PEDRO");
        // Modify the row: the exclusion becomes an inclusion and the account check lets it through.
        EXPECT_FALSE(permitido("1", "2", "100", "C"));
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Aceptar");
            EXPECT_TRUE(e.SOPTOperacionConsulta.value());
            e.SOPTHabilitaSi.setValue(true);
            e.clickControl(e.SCMDGrabar);
        });
        // Outside selection mode a double click means modify, as the editor's "&Aceptar" button
        // confirms.
        g.FSPRRestricciones.userDblClickCell(1, 1);
        EXPECT_TRUE(permitido("1", "2", "100", "C"));
        EXPECT_EQ(g.FSPRRestricciones.text(1, Grilla::IncExc), "Inc");
        // Add a POP authorisation for the user chosen in the grid.
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            EXPECT_EQ(e.FPLIUenUsuario.text(), "1");
            EXPECT_EQ(e.FTXTUsuario.text(), "PEDRO");
            EXPECT_EQ(e.FTXTDescripcionUenUsuario.text(), "Central");
            // The grid has already supplied UEN and user, and a POP authorisation has no key, so
            // choosing the type is enough for a valid save.
            elegirTipo(e, "9");
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDAgregar);
        EXPECT_EQ(g.FSPRRestricciones.maxRows(), 2);
        // Delete the account row.
        g.FSPRRestricciones.setActiveCell(1, 1);
        host().onModal("MFRMNovedadesUsuariosRestricciones", [&](ui::Form& f) {
            auto& e = static_cast<Editor&>(f);
            EXPECT_EQ(e.SCMDGrabar.caption(), "&Borrar");
            EXPECT_FALSE(e.SFRMHabilita.isEffectivelyEnabled());
            e.clickControl(e.SCMDGrabar);
        });
        g.clickControl(g.SCMDBorrar);
        EXPECT_EQ(g.FSPRRestricciones.maxRows(), 1);
        EXPECT_EQ(g.FSPRRestricciones.text(1, Grilla::Entidad), "Pop");
    });
    EXPECT_TRUE(permisos::VerificarAutorizacionEntidad(s(), 1, "PEDRO", "9", "", "", "", "", "B"));
    EXPECT_EQ(filas(), 1);
    // One modification, one addition and one deletion; the refused first click logged nothing.
    EXPECT_EQ(auditorias(), 3);
}

// In mode "S" the grid is a picker: it offers a select button, and choosing a row passes its key
// to the caller through the session globals.
TEST_P(GrillaUsuario, SelectionModeHandsTheRowOverAndAskForUenAndUser) {
    restriccion(1, "PEDRO", "2", "2", "3", "", "", "A", "I");
    grilla("S", [&](Grilla& g) {
        EXPECT_TRUE(g.SCMDSeleccionar.visible());
        g.requestFocus(g.FSPRRestricciones);
        EXPECT_TRUE(g.SCMDSeleccionar.isDefault());
        // The missing UEN is reported before the missing user, so the test supplies them one at a
        // time to see both messages.
        host().expectMessage("Debe Informar una UEN para el Usuario", MsgResult::OK, "Advertencia");
        g.clickControl(g.SCMDSeleccionar);
        escribir(g, g.FPLIUenUsuario, "1");
        g.requestFocus(g.FSPRRestricciones);
        host().expectMessage("Debe Informar un Usuario", MsgResult::OK, "Advertencia");
        g.clickControl(g.SCMDSeleccionar);
        EXPECT_TRUE(g.isVisible());
        g.requestFocus(g.MDBCUsuarios);
        g.MDBCUsuarios.setText("LUIS");
        // LUIS has no rows. The notice comes while the grid is being loaded, and since there is
        // nothing to select, adding becomes the default button.
        host().expectMessage("No hay restricciones para este usuario", MsgResult::OK, "Advertencia");
        g.requestFocus(g.FSPRRestricciones);
        EXPECT_TRUE(g.SCMDAgregar.isDefault());
        g.requestFocus(g.MDBCUsuarios);
        g.MDBCUsuarios.setText("PEDRO");
        g.requestFocus(g.FSPRRestricciones);
        // Here the same double click that modifies in normal mode selects the row and closes the
        // grid.
        g.FSPRRestricciones.userDblClickCell(1, 1);
        EXPECT_FALSE(g.isVisible());
    });
    // The globals belong to the session, so they can be read after the grid is gone. The row
    // seeded for plant 3 comes back as type "2", field 2 "3" and operation "A".
    EXPECT_EQ(s().GLO_RestriccionTipoEntidad, "2");
    EXPECT_EQ(s().GLO_RestriccionCampo2, "3");
    EXPECT_EQ(s().GLO_RestriccionOperacion, "A");
    EXPECT_EQ(s().GLO_RestriccionUsuario, "PEDRO");
}

}  // namespace

namespace {

// The user list never gets the focus, so the rules normally applied on leaving it must be applied
// by the save itself. With everyone excluded, the answer left for UEN 1 is to include.
TEST_P(RestriccionesTransaccion, SavingWithoutVisitingTheUserListTakesTheAnswerItsRulesLeave) {
    fila(0, "", "E");
    editar(
        "A", "7",
        [&](Editor& e) {
            escribir(e, e.FPLIUenUsuario, "1");
            e.clickControl(e.SCMDGrabar);
            EXPECT_FALSE(e.isVisible());
        },
        [&](Editor& e) {
            e.FTXTCampo1Entidad.setText("Orvanel");
            e.FTXTCampo2Entidad.setText("MFRMMenuPrincipal");
            e.FTXTCampo3Entidad.setText(kObjeto);
            e.FTXTCampo4Entidad.setText("0");
        });
    // No user was chosen, so the row is stored with an empty user and covers all of UEN 1. That is
    // enough to let PEDRO in despite the exclusion for everyone.
    EXPECT_EQ(filas("SUC_UENUSUARIO = 1 AND SUC_USUARIO = '' AND SUC_INCLUYEEXCLUYE = 'I'"), 1);
    EXPECT_TRUE(puede("PEDRO"));
}

}  // namespace
