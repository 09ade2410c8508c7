// The save protocol on the write connection: ElQuery, the execution procedures and their return
// conventions, the save error box and the save transaction that never keeps a failed step.
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "tests/data/Prueba.h"
#include "tests/support/EstacionAparte.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

using gwtest::SesionConBase;

class Grabacion : public SesionConBase {
  protected:
    void preparar(const std::string& sql) { s().ElQuery = data::rdoQuery(*s().Graba_conexion, sql); }
    bool alta(int id) {
        preparar("{? = call GW_Alta (?, ?)}");
        s().ElQuery(1).Value = id;
        s().ElQuery(2).Value = "fila";
        s().IdentificacionGrabada = 0;
        return data::GrabarSP(s(), s().IdentificacionGrabada);
    }
};

TEST_P(Grabacion, AFailedStepRollsBackEverythingTheSaveWrote) {
    for (const char* procedimiento : {"GW_Falla", "GW_Rechazo"}) {
        SCOPED_TRACE(procedimiento);
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(alta(1));
        EXPECT_EQ(s().IdentificacionGrabada.toInt32(), 1);
        preparar(std::string("{? = call ") + procedimiento + " (?)}");
        s().ElQuery(1).Value = 2;
        host_.expectMessage("Ha Ocurrido un Error al Intentar Grabar en:  ", ui::MsgResult::OK,
                            "Error grave..!!!");
        db::Value id = 0;
        EXPECT_FALSE(data::GrabarSP(s(), id));
        EXPECT_FALSE(s().ElQuery.abierta());
        // A form that goes on and asks to commit is refused.
        EXPECT_FALSE(grabacion.CommitTrans());
        EXPECT_EQ(filas(), 0);
    }
    // The next save commits.
    data::TransaccionGrabacion grabacion(s());
    ASSERT_TRUE(alta(5));
    EXPECT_TRUE(grabacion.CommitTrans());
    EXPECT_EQ(filas(), 1);
}

TEST_P(Grabacion, AnAbandonedSaveRollsBack) {
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(alta(1));
    }
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(s().Graba_conexion->inTransaction());
    // A save once ended never reports a commit again: neither one rolled back nor one committed.
    {
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(alta(2));
        grabacion.RollbackTrans();
        EXPECT_FALSE(grabacion.CommitTrans());
    }
    EXPECT_EQ(filas(), 0);
    data::TransaccionGrabacion grabacion(s());
    ASSERT_TRUE(alta(3));
    EXPECT_TRUE(grabacion.CommitTrans());
    EXPECT_FALSE(grabacion.CommitTrans());
    grabacion.RollbackTrans();
    EXPECT_EQ(filas(), 1);
}

// A call prepared from its text: the values bound in order, the outputs of this call only (none left
// from an earlier one), and a call that cannot be prepared named by the routine unless a step named it.
TEST_P(Grabacion, GrabarLlamadaBindsInOrderAndNamesTheRoutineThatFailed) {
    s().ParametrosSalida = {db::Value(7), db::Value(8), db::Value(9)};
    ASSERT_TRUE(data::GrabarLlamada(s(), "Grabar Salidas", "{? = call GW_DosSalidas (?, ?, ?, ?)}",
                                    {db::Value(10), db::Value(), db::Value(20), db::Value()}));
    EXPECT_EQ(s().ParametrosSalida, (std::vector<db::Value>{db::Value(11), db::Value(21)}));
    for (const char* previo : {"", "Grabar Cabecera"}) {
        s().ProcesoGrabacion = previo;
        EXPECT_THROW(data::GrabarLlamada(s(), "Grabar Salidas", "{? = call GW_NoExiste (?)}", {db::Value(1)}),
                     db::Error);
        EXPECT_EQ(s().ProcesoGrabacion, *previo ? previo : "Grabar Salidas");
    }
    EXPECT_EQ(filas(), 0);
}

TEST_P(Grabacion, AFailingCallOutsideASaveLeavesNothing) {
    preparar("{? = call GW_Falla (?)}");
    s().ElQuery(1).Value = 3;
    host_.answer(ui::MsgResult::OK);
    db::Value id = 0;
    EXPECT_FALSE(data::GrabarSP(s(), id));
    EXPECT_EQ(s().Err.Number, data::kErrorRdo);
    EXPECT_EQ(filas(), 0);
    // The box says in Spanish what failed; the engine's own words are its detail, not its text.
    const ui::MessageBox* box = host_.lastMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->text.find("\r\rError: (40002)\rError Interno: "), std::string::npos) << box->text;
    EXPECT_EQ(box->text.find("fallo provocado"), std::string::npos) << box->text;
    EXPECT_NE(box->detail.find("fallo provocado"), std::string::npos) << box->detail;
    EXPECT_EQ(s().Err.Detalle, box->detail);
}

TEST_P(Grabacion, GrabarFillsOutputsInParameterOrder) {
    preparar("{? = call GW_DosSalidas (?, ?, ?, ?)}");
    ASSERT_EQ(s().ElQuery.cantidadParametros(), 5);
    EXPECT_EQ(s().ElQuery(0).Direction, data::rdParamReturnValue);
    EXPECT_EQ(s().ElQuery(2).Direction, data::rdParamOutput);
    EXPECT_EQ(s().ElQuery(1).Type, data::odbc::Integer);
    s().ElQuery(1).Value = 10;
    s().ElQuery(3).Value = 20;
    s().ParametrosSalida.assign(1, db::Value());
    ASSERT_TRUE(data::Grabar(s(), s().ParametrosSalida));
    ASSERT_EQ(s().ParametrosSalida.size(), 2u);
    EXPECT_EQ(s().ParametrosSalida[0], db::Value(11));
    EXPECT_EQ(s().ParametrosSalida[1], db::Value(21));
}

// The save of a document that shows its own errors: an error in the middle, a body that gives up and
// a step that failed on the way all leave nothing and the state at "not started"; only a whole save
// commits.
TEST_P(Grabacion, ASaveOfItsOwnEndsWhole) {
    std::uint8_t estado = data::kGrabacionSinComenzar;
    const auto enTransaccion = [&] {
        EXPECT_EQ(estado, data::kGrabacionEnTransaccion);
        return alta(1);
    };
    EXPECT_THROW(data::GrabarEnTransaccionPropia(
                     s(),
                     [&]() -> bool {
                         enTransaccion();
                         throw std::runtime_error("en el medio");
                     },
                     &estado),
                 std::runtime_error);
    EXPECT_EQ(estado, data::kGrabacionSinComenzar);
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(s().Graba_conexion->inTransaction());

    EXPECT_EQ(data::GrabarEnTransaccionPropia(
                  s(), [&] { return enTransaccion() && false; }, &estado),
              data::FinGrabacion::Desistida);
    EXPECT_EQ(estado, data::kGrabacionSinComenzar);
    EXPECT_EQ(filas(), 0);

    // A step whose box was shown and a body that goes on: the commit is refused.
    host_.answer(ui::MsgResult::OK);
    const auto conPasoFallido = [&] {
        enTransaccion();
        preparar("{? = call GW_Falla (?)}");
        s().ElQuery(1).Value = 2;
        db::Value id = 0;
        data::GrabarSP(s(), id);
        return true;
    };
    EXPECT_EQ(data::GrabarEnTransaccionPropia(s(), conPasoFallido, &estado), data::FinGrabacion::Rechazada);
    EXPECT_EQ(estado, data::kGrabacionSinComenzar);
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(s().Graba_conexion->inTransaction());

    EXPECT_EQ(data::GrabarEnTransaccionPropia(s(), enTransaccion, &estado), data::FinGrabacion::Confirmada);
    EXPECT_EQ(estado, data::kGrabacionSinComenzar);
    EXPECT_EQ(filas(), 1);
    // A form that keeps no state saves the same way.
    EXPECT_EQ(data::GrabarEnTransaccionPropia(s(), [&] { return alta(2); }), data::FinGrabacion::Confirmada);
    EXPECT_EQ(filas(), 2);
}

// A step refused in a box of its own (a numerator that gave no number) ends the save with nothing
// written and no box of the save's: the frame ends it as desisted, the refusal kept as the last error,
// and its "No se grabó nada." comes after the numerator's box (on SQLite, as that box, once the save has
// ended); the save error box after it tells nothing more.
TEST_P(Grabacion, ARefusalItsBoxToldEndsTheSaveWithNothingMoreThanNothingSaved) {
    host_.expectMessage(ui::MsgIcon::Exclamation, "No se grabó nada.", ui::MsgResult::OK, "Atención");
    std::uint8_t estado = data::kGrabacionSinComenzar;
    const auto rehusada = [&]() -> bool {
        EXPECT_TRUE(alta(1));
        data::AvisarNadaGrabado(s());
        EXPECT_EQ(host_.messages().size(), isSqlite() ? 0u : 1u);
        s().ProcesoGrabacion = "GrabarAltaCabeza";
        throw data::GrabacionRehusada(3, "No se obtuvo el número del asiento");
    };
    EXPECT_EQ(data::GrabarEnTransaccionPropia(s(), rehusada, &estado), data::FinGrabacion::Desistida);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    EXPECT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(estado, data::kGrabacionSinComenzar);
    EXPECT_EQ(filas(), 0);
    EXPECT_FALSE(s().Graba_conexion->inTransaction());
    EXPECT_EQ(s().Err.Number, 3);
    EXPECT_EQ(s().Err.Description, "No se obtuvo el número del asiento");
    data::MostrarErrorGrabacion(s(), 3);
    EXPECT_EQ(host_.messages().size(), 1u);
}

// A step that meets a row already stored under its key is a plain condition told in the program's words:
// the step, the table, and that nothing was saved; the save is rolled back whole.
TEST_P(Grabacion, ADuplicateKeyInsideASaveNamesTheStepAndTheTable) {
    for (bool conProceso : {false, true}) {
        SCOPED_TRACE(conProceso ? "a step that names itself" : "a step that does not");
        s().ProcesoGrabacion = conProceso ? "GrabarAplicacion" : "";
        data::TransaccionGrabacion grabacion(s());
        ASSERT_TRUE(alta(1));
        s().ElQuery = data::rdoQuery(*s().Graba_conexion, "{? = call GW_Alta (?, ?)}");
        s().ElQuery(1).Value = 1;
        s().ElQuery(2).Value = "otra";
        host_.expectMessage(ui::MsgIcon::Exclamation,
                            std::string("No se pudo grabar en:  ") +
                                (conProceso ? "GrabarAplicacion" : "GW_Alta") +
                                "\r\rYa existe un registro grabado con la misma identificación en la tabla "
                                "GW_PRUEBA.\r\nNo se grabó nada.",
                            ui::MsgResult::OK, "Registro Existente");
        std::vector<db::Value> salidas;
        EXPECT_FALSE(data::Grabar(s(), salidas));
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_NE(host_.lastMessage()->detail.find("GW_PRUEBA"), std::string::npos);
        EXPECT_FALSE(grabacion.CommitTrans());
        EXPECT_EQ(filas(), 0);
    }
}

// SQLite: another station's save keeps the file; answered "Cancelar", the save that waited for it ends
// in the lock box's words, as a row held on PostgreSQL does: another station or program (SQLite names
// no holder) holds what the save needs, nothing was saved, retry; the engine's words are only the detail.
TEST_P(Grabacion, ALockAnsweredCancelEndsInTheLockBoxsWords) {
    if (!isSqlite()) GTEST_SKIP() << "PostgreSQL waits for rows, not for the file";
    // The station's write connection, then one opened as the forms' library opens its own (1 s wait),
    // which no login told how to answer a wait: the save itself asks.
    for (bool deLaLibreria : {false, true}) {
        SCOPED_TRACE(deLaLibreria ? "a connection of the library" : "the station's connection");
        if (deLaLibreria) {
            db::ConnectionString corta = fresh->cs();
            corta.set("lock_timeout", "1");
            s().Graba_conexion = db::open(corta);
        }
        auto otra = fresh->open();
        otra->begin(db::TransactionMode::Save);
        host_.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                            ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        try {
            data::GrabarEnTransaccionPropia(s(), [&] { return alta(1); });
            ADD_FAILURE() << "saved";
        } catch (const std::exception& e) {
            data::TomarError(s(), e, data::NumeroErrorRDO(e));
            host_.expectMessage(
                ui::MsgIcon::Exclamation,
                "Otra estación u otro programa tiene tomado un registro que esta grabación necesita\r\nNo "
                "se grabó nada. Reintente cuando termine.",
                ui::MsgResult::OK, prueba::kCajaBloqueo);
            data::MostrarErrorGrabacion(s(), 0);
            EXPECT_EQ(host_.lastMessage()->detail, "SQLite: database is locked");
        }
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        otra->rollback();
        EXPECT_EQ(filas(), 0);
    }
}

// Another station's save keeps what a save needs (on SQLite the whole file, held by a station in another
// process): the lock box comes after the company's lock wait, the same on both engines (5 s where the
// connection names none, as a login leaves it without Sistema.ini's EsperaBloqueo), and names the
// holder where the engine can tell it, or says that another station or program is saving (SQLite; a
// session of another program on the server). "Cancelar" ends the save with nothing written, the refusal
// naming the station that holds the row, or "another station or program" where no holder is named.
TEST_P(Grabacion, TheLockBoxComesAfterTheCompanysLockWaitOnBothEngines) {
    conn->execute("INSERT INTO GW_PRUEBA (ID, TXT) VALUES (1, 'fila')");
    // The company's connection as the login makes it: no wait of the tests' own.
    const db::ConnectionString empresa =
        isSqlite() ? db::ConnectionString::sqlite(fresh->cs().value("path")) : fresh->cs();
    const char* kTomar = "UPDATE GW_PRUEBA SET TXT = 'otra' WHERE ID = 1";
    const char* kOtroGrabando = "\r\nOtra estación u otro programa está grabando en la base de datos.";
    const char* kCabecera = "El Recurso se encuentra momentáneamente Bloqueado por la Red";
    const struct {
        const char* nombre;
        const char* esperaBloqueo;  // the connection's lock_timeout, none for the default
        bool otroPrograma;          // held by a connection of no station instead
        double segundos;
    } casos[] = {
        {"the default wait, a station of another process", nullptr, false, 5.0},
        {"a wait of 1 s, a station of another process", "1", false, 1.0},
        {"a wait of 1 s, another program", "1", true, 1.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        db::ConnectionString cs = empresa;
        if (c.esperaBloqueo) cs.set("lock_timeout", c.esperaBloqueo);
        std::unique_ptr<db::Connection> programa;
        pid_t ana = -1;
        if (c.otroPrograma) {
            programa = fresh->open();
            programa->begin();
            programa->execute(kTomar);
        } else {
            ana = prueba::estacionQueMuere(empresa, "ANA", "PC-ANA",
                                           [&](prueba::Estacion& e, const std::function<void()>& retenido) {
                                               data::TransaccionGrabacion grabacion(*e);
                                               e.s->Graba_conexion->execute(kTomar);
                                               retenido();
                                               return false;
                                           });
            ASSERT_GT(ana, 0);
        }
        prueba::Estacion luis(cs, "LUIS", "PC-LUIS");
        const auto inicio = std::chrono::steady_clock::now();
        double espera = -1;
        std::string texto;
        luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                ui::MsgResult::Cancel, prueba::kCajaBloqueo);
        luis.host.alMostrar = [&](const ui::MessageBox& caja) {
            espera = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            texto = caja.text;
        };
        std::string rehusada;
        try {
            data::TransaccionGrabacion grabacion(*luis);
            luis.s->Graba_conexion->execute("UPDATE GW_PRUEBA SET TXT = 'luis' WHERE ID = 1");
            grabacion.CommitTrans();
            ADD_FAILURE() << "saved";
        } catch (const db::LockTimeout& e) {
            rehusada = data::TextoRegistroTomado(e);
        }
        EXPECT_GE(espera, c.segundos);
        EXPECT_LT(espera, c.segundos + 1.5);
        const bool nombrado = !isSqlite() && !c.otroPrograma;
        EXPECT_EQ(rehusada,
                  nombrado ? "Otra estación tiene tomado un registro que esta grabación necesita (tabla "
                             "GW_PRUEBA)\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA\r\nNo se grabó nada. Reintente "
                             "cuando la otra estación termine."
                           : std::string("Otra estación u otro programa tiene tomado un registro que esta "
                                         "grabación necesita") +
                                 (isSqlite() ? "" : " (tabla GW_PRUEBA)") +
                                 "\r\nNo se grabó nada. Reintente cuando termine.");
        // The box says only what the engine told: on SQLite nothing but that someone is saving; on
        // PostgreSQL the table and, for a station, who holds it; never a label without its value.
        EXPECT_EQ(texto, std::string(kCabecera) +
                             (isSqlite() ? "" : "\r\nRECURSO=BASE_DE_DATOS\r\nOBJETO=GW_PRUEBA") +
                             (nombrado ? "\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA" : kOtroGrabando));
        if (programa) programa->rollback();
        if (ana > 0) {
            kill(ana, SIGKILL);
            prueba::terminarEstacion(ana);
            // The server ends the station's session, and lets its row go, once it finds it gone.
            for (int i = 0; i < 500 && !isSqlite() &&
                            conn->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = "
                                         "'Orvanel:ANA@PC-ANA'")
                                    .toInt32() > 0;
                 ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(conn->scalar("SELECT TXT FROM GW_PRUEBA WHERE ID = 1").toText(), "fila");
    }
}

ORV_ON_BOTH_ENGINES(Grabacion);

// ---- the call text of a stored procedure, in each writer's spelling

TEST(LlamadaProcedimiento, SpellsTheCallInEachStyle) {
    using data::EstiloLlamada;
    const struct {
        const char* procedimiento;
        std::size_t n;
        EstiloLlamada estilo;
        const char* texto;
    } casos[] = {
        {"GETS_PROX_NRO_TIPOCOMPR", 5, EstiloLlamada::Compacto,
         "{?=CALL GETS_PROX_NRO_TIPOCOMPR(?,?,?,?,?)}"},
        {"BAJA_IECTASCTESDCAPL", 1, EstiloLlamada::Compacto, "{?=CALL BAJA_IECTASCTESDCAPL(?)}"},
        {"Baja_AplicacionComprobantes", 3, EstiloLlamada::Espaciado,
         "{? = call Baja_AplicacionComprobantes (?,?,?)}"},
        {"Alta_Banco", 2, EstiloLlamada::Catalogo, "{? = call Alta_Banco(?, ?)}"},
        {"Baja_Lst", 0, EstiloLlamada::Compacto, "{?=CALL Baja_Lst()}"},
        {"Baja_Lst", 0, EstiloLlamada::Espaciado, "{? = call Baja_Lst ()}"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(data::LlamadaProcedimiento(c.procedimiento, c.n, c.estilo), c.texto) << c.procedimiento;
    EXPECT_EQ(data::LlamadaProcedimiento("ALTA_IECTASCTESIM", 2), "{?=CALL ALTA_IECTASCTESIM(?,?)}");
}

// The number a procedure's return text starts with, read as the protocol reads it: blanks and a sign
// before the figures, anything after them ignored, 0 for no figures or more than a 32-bit number holds.
TEST(NumeroDeTexto, ReadsTheLeadingNumber) {
    const struct {
        const char* texto;
        std::int32_t numero;
    } casos[] = {
        {"547", 547},
        {"00000547", 547},
        {"  -547", -547},
        {"\t+12", 12},
        {"7 de 9", 7},
        {"12x", 12},
        {"", 0},
        {"   ", 0},
        {"x12", 0},
        {"- 5", 0},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"-2147483647", -2147483647},
    };
    for (const auto& c : casos) EXPECT_EQ(data::NumeroDeTexto(c.texto), c.numero) << '"' << c.texto << '"';
}

// ---- return conventions, as a table (one engine is enough: nothing here depends on it)

enum class Ejecutor { Grabar, SP, SPSilencioso, SP1, Especial, CierreBalanza, Merma };

struct CasoRetorno {
    const char* nombre;
    Ejecutor ejecutor;
    db::Value retorno;
    std::int32_t inicial;  // the result argument before the call
    bool ok;
    std::int32_t resultado;  // the result argument after it
    std::int32_t interno;    // the internal number in the box; -1: no box
    const char* proceso;     // ProcesoGrabacion in the box ("" = the call text)
};

const CasoRetorno kCasos[] = {
    {"Grabar_Cero", Ejecutor::Grabar, "0", 0, true, 0, -1, ""},
    {"Grabar_NoCero", Ejecutor::Grabar, "7", 0, false, 0, 7, ""},
    {"SP_Exito", Ejecutor::SP, "100001234", 0, true, 1234, -1, ""},
    {"SP_ExitoConResultadoPrevio", Ejecutor::SP, "100001234", 55, true, 55, -1, ""},
    {"SP_Fallo", Ejecutor::SP, "200000547", 0, false, 0, 547, ""},
    {"SP_FalloSilencioso", Ejecutor::SPSilencioso, "200000547", 0, false, 0, -1, ""},
    {"SP_OtroPrimerCaracter", Ejecutor::SP, "X00000012", 0, false, 0, 12, ""},
    {"SP_Nulo", Ejecutor::SP, db::Value(), 0, false, 0, 99999, "Funcion GrabarSP"},
    {"SP_NuloSilencioso", Ejecutor::SPSilencioso, db::Value(), 0, false, 0, -1, ""},
    {"CierreBalanza_NueveDigitos", Ejecutor::CierreBalanza, "1000001234", 0, true, 1234, -1, ""},
    {"CierreBalanza_Fallo", Ejecutor::CierreBalanza, "2000000547", 0, false, 0, 547, ""},
    {"CierreBalanza_Nulo", Ejecutor::CierreBalanza, db::Value(), 0, false, 0, 99999,
     "Funcion GrabarSP Cierre Balanza"},
    {"SP1_Cero", Ejecutor::SP1, "0", 0, true, 0, -1, ""},
    {"SP1_NoCero", Ejecutor::SP1, "7", 0, false, 0, 7, ""},
    {"SP1_Nulo", Ejecutor::SP1, db::Value(), 0, false, 0, 99999, "Funcion GrabarSP_1"},
    {"Especial_Cinco", Ejecutor::Especial, "5", 0, true, 5, -1, ""},
    {"Especial_ConResultadoPrevio", Ejecutor::Especial, "5", 3, true, 3, -1, ""},
    {"Especial_Nulo", Ejecutor::Especial, db::Value(), 0, false, 0, 99999, "Funcion GrabarSP_Especial"},
    {"Merma_OchoDigitos", Ejecutor::Merma, "100000321", 0, true, 321, -1, ""},
    {"Merma_Nulo", Ejecutor::Merma, db::Value(), 0, false, 0, 99999, "Funcion GrabarSP_Merma"},
};

class Retorno : public ::testing::TestWithParam<CasoRetorno> {
  protected:
    Retorno() : base_(db::Engine::SQLite), conexion_(base_.open()), s_(host_) {}
    prueba::FreshDatabase base_;
    std::unique_ptr<db::Connection> conexion_;
    ui::TestHost host_;
    data::Session s_;
};

TEST_P(Retorno, ReadByTheProceduresConvention) {
    const CasoRetorno& c = GetParam();
    const std::string sql = "{? = call GW_Devuelve (?)}";
    data::rdoQuery& q = c.ejecutor == Ejecutor::Merma ? s_.ElQueryMerma : s_.ElQuery;
    q = data::rdoQuery(*conexion_, sql);
    q(1).Value = c.retorno;
    // A failure without a run-time error shows error 0 and no description.
    if (c.interno >= 0)
        host_.expectMessage(
            ui::MsgIcon::Critical,
            "Ha Ocurrido un Error al Intentar Grabar en:  " + std::string(*c.proceso ? c.proceso : sql) +
                "\r\rError: (0) - \rError Interno: " + std::to_string(c.interno) +
                "\r\rConsulte con Kelvora - Te. 0800-555-0199",
            ui::MsgResult::OK, "Error grave..!!!");
    db::Value resultado = c.inicial;
    bool ok = false;
    switch (c.ejecutor) {
        case Ejecutor::Grabar:
            ok = data::Grabar(s_, s_.ParametrosSalida);
            break;
        case Ejecutor::SP:
            ok = data::GrabarSP(s_, resultado);
            break;
        case Ejecutor::SPSilencioso:
            ok = data::GrabarSP(s_, resultado, true);
            break;
        case Ejecutor::SP1:
            ok = data::GrabarSP_1(s_, resultado);
            break;
        case Ejecutor::Especial:
            ok = data::GrabarSP_Especial(s_, resultado);
            break;
        case Ejecutor::CierreBalanza:
            ok = data::GrabarSP_CierreBalanza(s_, resultado);
            break;
        case Ejecutor::Merma:
            ok = data::GrabarSP_Merma(s_, resultado);
            break;
    }
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(resultado.toInt32(), c.resultado);
    EXPECT_FALSE(q.abierta());
    EXPECT_EQ(s_.PasosFallidos, c.ok ? 0u : 1u);
    if (c.interno < 0) {
        EXPECT_TRUE(host_.messages().empty());
        return;
    }
    ASSERT_EQ(host_.messages().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Convenciones, Retorno, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoRetorno>& i) {
                             return std::string(i.param.nombre);
                         });

TEST(GrabarNulo, KeepsTheProcessNamedByTheForm) {
    prueba::FreshDatabase base(db::Engine::SQLite);
    auto conexion = base.open();
    ui::TestHost host;
    data::Session s(host);
    for (const char* previo : {"", "Grabar Cabecera"}) {
        s.ProcesoGrabacion = previo;
        s.ElQuery = data::rdoQuery(*conexion, "{? = call GW_Devuelve (?)}");
        host.answer(ui::MsgResult::OK);
        EXPECT_FALSE(data::Grabar(s, s.ParametrosSalida));
        EXPECT_NE(host.lastMessage()->text.find(std::string("Grabar en:  ") +
                                                (*previo ? previo : "Funcion Grabar: ElQuery = Null") + "\r"),
                  std::string::npos);
        EXPECT_NE(host.lastMessage()->text.find("Error Interno: 99999"), std::string::npos);
    }
    EXPECT_EQ(s.GLO_Respuesta, db::Value(static_cast<std::int32_t>(ui::MsgResult::OK)));
}

// ---- the save's error box from the error taken, as a table (the box is the host's: no database)

enum class ErrorTomado { ClaveDeProcedimiento, ClaveSinProcedimiento, Ajeno, YaAvisado, Rehusada };

struct CasoErrorGrabacion {
    const char* nombre;
    bool antesClaveDeProcedimiento;  // a duplicate key of a procedure was taken first
    ErrorTomado error;
    const char* proceso;  // ProcesoGrabacion when the box is shown
    const char* titulo;   // nullptr: no box, its own box told it
    const char* inicio;   // how the box's text begins
};

const CasoErrorGrabacion kErroresGrabacion[] = {
    {"ClaveDeUnProcedimientoSinPasoNombrado", false, ErrorTomado::ClaveDeProcedimiento, "",
     "Registro Existente", "No se pudo grabar en:  Alta_Asiento\r\r"},
    {"ClaveDeUnProcedimientoDeUnPasoNombrado", false, ErrorTomado::ClaveDeProcedimiento, "Grabar Cabecera",
     "Registro Existente", "No se pudo grabar en:  Grabar Cabecera\r\r"},
    // The next save's key of no procedure does not name the previous one's procedure.
    {"ClaveSinProcedimientoTrasOtraQueLoNombro", true, ErrorTomado::ClaveSinProcedimiento, "",
     "Registro Existente", "No se pudo grabar en:  \r\r"},
    {"ErrorQueNoEsDeLaBase", false, ErrorTomado::Ajeno, "Grabar Cabecera", "Error grave..!!!",
     "Ha Ocurrido un Error al Intentar Grabar en:  Grabar Cabecera\r\rError: (5) - disco lleno\r"},
    {"ErrorDeLaBaseYaAvisado", false, ErrorTomado::YaAvisado, "Grabar Cabecera", nullptr, ""},
    {"GrabacionRehusada", false, ErrorTomado::Rehusada, "Grabar Cabecera", nullptr, ""},
};

class ErrorGrabacion : public ::testing::TestWithParam<CasoErrorGrabacion> {
  protected:
    ErrorGrabacion() : s_(host_) {}
    void tomar(ErrorTomado error) {
        switch (error) {
            case ErrorTomado::ClaveDeProcedimiento:
                return data::TomarError(
                    s_, db::DuplicateKey("UNIQUE constraint failed", "IECTBASIENTO", 0, "Alta_Asiento"), 5);
            case ErrorTomado::ClaveSinProcedimiento:
                return data::TomarError(
                    s_, db::Error(db::ErrorKind::UniqueViolation, "UNIQUE constraint failed"), 5);
            case ErrorTomado::Ajeno:
                return data::TomarError(s_, std::runtime_error("disco lleno"), 5);
            case ErrorTomado::YaAvisado: {
                const db::Error avisado(db::ErrorKind::General, "database is locked");
                avisado.markTold();
                return data::TomarError(s_, avisado, 5);
            }
            case ErrorTomado::Rehusada:
                return data::TomarError(s_, data::GrabacionRehusada(5, "No se obtuvo el número del asiento"),
                                        5);
        }
    }
    ui::TestHost host_;
    data::Session s_;
};

TEST_P(ErrorGrabacion, TheBoxNamesTheStepFromTheErrorTaken) {
    const CasoErrorGrabacion& c = GetParam();
    if (c.antesClaveDeProcedimiento) tomar(ErrorTomado::ClaveDeProcedimiento);
    tomar(c.error);
    s_.ProcesoGrabacion = c.proceso;
    if (c.titulo) host_.answer(ui::MsgResult::OK);
    data::MostrarErrorGrabacion(s_, 7);
    if (!c.titulo) {
        EXPECT_TRUE(host_.messages().empty());
        return;
    }
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(host_.lastMessage()->title, c.titulo);
    EXPECT_EQ(host_.lastMessage()->text.rfind(c.inicio, 0), 0u) << host_.lastMessage()->text;
}

INSTANTIATE_TEST_SUITE_P(Casos, ErrorGrabacion, ::testing::ValuesIn(kErroresGrabacion),
                         [](const ::testing::TestParamInfo<CasoErrorGrabacion>& i) {
                             return std::string(i.param.nombre);
                         });

TEST(ElQuery, MarkersBesideLiteralsTakeTheirDeclaredParameters) {
    prueba::FreshDatabase base(db::Engine::SQLite);
    auto conexion = base.open();
    data::rdoQuery q(*conexion, "{call GW_Salidas ('3', ?, 'a,b', ?)}");
    EXPECT_FALSE(q.tieneRetorno());
    ASSERT_EQ(q.cantidadParametros(), 2);
    EXPECT_EQ(q(0).Name, "b");
    EXPECT_EQ(q(0).Direction, data::rdParamOutput);
    EXPECT_EQ(q(1).Name, "d");
    EXPECT_EQ(q(1).Direction, data::rdParamInputOutput);
    q(1).Value = 1;
    q.Execute();
    EXPECT_EQ(q(0).Value.toInt32(), 30);
    EXPECT_EQ(q(1).Value.toInt32(), 4);  // 1 + the three characters of "a,b"
    EXPECT_THROW(q(2), config::ErrorEjecucion);
    EXPECT_THROW(data::rdoQuery(*conexion, "{? = call GW_NoExiste (?)}"), db::Error);
}

}  // namespace
