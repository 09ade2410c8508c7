// CLS_SQLADO on both engines: calls prepared in the argument list, reads, commands, the ADO save and
// the exact texts of its boxes.
#include "data/Bloqueos.h"
#include "data/CLS_SQLADO.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "platform/db/Error.h"
#include "platform/db/TextTooLong.h"
#include "platform/db/Value.h"
#include "tests/data/Prueba.h"
#include "tests/support/Estacion.h"

#include <memory>
#include <system_error>

namespace {

using data::AgregarArgumentoSP;
using data::IniciarSP;
using gwtest::SesionConBase;

// Drives CLS_SQLADO through a session with a test database. A call is prepared in the session by
// IniciarSP and AgregarArgumentoSP, then run by ExecSP or GetRSFromSP on the connection passed in.
// GLO_ConexionADO carries single calls, while GLO_ConexionTransaccion carries the steps of a save
// between BeginTransaccion and its commit or rollback. The scripted host_ answers the boxes and
// keeps them for checking, and filas() shows what was really stored. ExecSP reports a failure by
// returning false, whereas reads, commands and connecting raise an error.
class Gateway : public SesionConBase {};

// Only prepares the call; the test picks the connection by running ExecSP itself. IniciarSP has to
// come first because it empties the argument list of the previous call. The 1 passed with each
// argument is its direction, input.
void prepararAlta(data::Session& s, int id, const char* txt) {
    IniciarSP(s, "GW_Alta");
    AgregarArgumentoSP(s, db::adInteger, 1, id);
    AgregarArgumentoSP(s, db::adVarChar, 1, txt);
}

TEST_P(Gateway, OutputsComeBackInTheOrderAppended) {
    IniciarSP(s(), "  GW_Salidas  ");
    AgregarArgumentoSP(s(), db::adInteger, 1, 7);
    // Directions follow ADO's numbering: 1 input, 2 output, 3 input and output. Arguments 2 and 4
    // are therefore the ones that give something back, which makes CantRetorno 2 out of 4
    // arguments.
    AgregarArgumentoSP(s(), db::adInteger, 2, 0);
    AgregarArgumentoSP(s(), db::adVarChar, 1, "abc");
    AgregarArgumentoSP(s(), db::adInteger, 3, 5);
    EXPECT_EQ(s().GLO_SQLADO.NombreSP, "GW_Salidas");
    EXPECT_EQ(s().GLO_SQLADO.CantArgumentos, 4);
    // Stops the test here if the count is wrong, because entries 1 and 2 are indexed next. Entry 0
    // is not an output: the list already holds one element when no output has been appended.
    ASSERT_EQ(s().GLO_SQLADO.CantRetorno, 2);
    // Before the call each entry names its argument.
    EXPECT_EQ(s().GLO_RetornosSP[1], db::Value(2));
    EXPECT_EQ(s().GLO_RetornosSP[2], db::Value(4));

    // A non-zero return value without an error is a success.
    ASSERT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));
    // The same entries now hold results in place of argument positions: 7 gives 70, and the in/out
    // argument goes from 5 to 8, its own value plus the three characters of "abc".
    EXPECT_EQ(s().GLO_RetornosSP[1].toInt32(), 70);
    EXPECT_EQ(s().GLO_RetornosSP[2].toInt32(), 8);

    // A new call starts empty.
    IniciarSP(s(), "GW_Lista");
    // A size of 1 means empty, since only the unused element 0 remains. Leftovers from GW_Salidas
    // would be passed on to GW_Lista, which takes no arguments here.
    EXPECT_EQ(s().GLO_ArgumentosSP.size(), 1u);
    EXPECT_EQ(s().GLO_RetornosSP.size(), 1u);
    EXPECT_EQ(s().GLO_SQLADO.CantArgumentos + s().GLO_SQLADO.CantRetorno, 0);
    EXPECT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));
}

TEST_P(Gateway, FailedStepOfAnAdoSaveRollsBackEverythingItWrote) {
    // Fills GLO_ConexionTransaccion. Only calls given that variable belong to the save, so both
    // ExecSP calls below must receive it rather than GLO_ConexionADO.
    s().GLO_SQLADO.BeginTransaccion(s().GLO_ConexionTransaccion);
    prepararAlta(s(), 1, "uno");
    ASSERT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionTransaccion));
    IniciarSP(s(), "GW_Falla");
    AgregarArgumentoSP(s(), db::adInteger, 1, 2);
    host_.expectMessage("GW_Falla", ui::MsgResult::OK, "Error grave..!!!");
    EXPECT_FALSE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionTransaccion));
    // The failing step leaves its procedure's name in the session, so the save can tell which step
    // stopped it.
    EXPECT_EQ(s().ProcesoGrabacion, "GW_Falla");
    // Not visible to others while the save is open, and gone after its rollback.
    EXPECT_EQ(filas(), 0);
    s().GLO_SQLADO.RollbackTransaccion(s().GLO_ConexionTransaccion);
    // Ending the save also empties the variable, so an empty GLO_ConexionTransaccion means that no
    // save is open.
    EXPECT_FALSE(s().GLO_ConexionTransaccion);
    EXPECT_EQ(filas(), 0);
}

// Covers a caller that ignores the false from ExecSP and commits anyway. Row 1 was written
// correctly, yet it must go too, because a save is kept whole or not at all.
TEST_P(Gateway, CommitAfterAFailedStepIsRefusedAndRolledBack) {
    s().GLO_SQLADO.BeginTransaccion(s().GLO_ConexionTransaccion);
    prepararAlta(s(), 1, "uno");
    ASSERT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionTransaccion));
    IniciarSP(s(), "GW_Falla");
    AgregarArgumentoSP(s(), db::adInteger, 1, 2);
    host_.answer(ui::MsgResult::OK);
    ASSERT_FALSE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionTransaccion));
    // The refused commit does the rollback itself: the variable is already empty on the next line
    // although RollbackTransaccion was not called.
    EXPECT_THROW(s().GLO_SQLADO.CommitTransaccion(s().GLO_ConexionTransaccion), config::ErrorEjecucion);
    EXPECT_FALSE(s().GLO_ConexionTransaccion);
    EXPECT_EQ(filas(), 0);

    // The next save starts clean and commits.
    s().GLO_SQLADO.BeginTransaccion(s().GLO_ConexionTransaccion);
    prepararAlta(s(), 3, "tres");
    ASSERT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionTransaccion));
    s().GLO_SQLADO.CommitTransaccion(s().GLO_ConexionTransaccion);
    // One row, the one with ID 3. This shows both that row 1 did not survive and that the mark of
    // the failed step does not carry over to a new save.
    EXPECT_EQ(filas(), 1);
}

TEST_P(Gateway, AFailingProcedureOutsideASaveLeavesNothing) {
    IniciarSP(s(), "GW_Falla");
    AgregarArgumentoSP(s(), db::adInteger, 1, 9);
    host_.answer(ui::MsgResult::OK);
    EXPECT_FALSE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));
    EXPECT_EQ(filas(), 0);
    // The same connection variable is used again after the failure, so a failed call must not
    // leave behind an open transaction that would hide or lose this row.
    prepararAlta(s(), 4, "cuatro");
    EXPECT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));
    EXPECT_EQ(filas(), 1);
}

TEST_P(Gateway, ExecSpErrorBoxText) {
    IniciarSP(s(), "GW_Falla");
    AgregarArgumentoSP(s(), db::adInteger, 1, 1);
    // A provider error 0x80040E14 shows as 3604; the engine's own words are the box's detail.
    host_.expectMessage(ui::MsgIcon::Critical,
                        "Ha Ocurrido un Error al Intentar Grabar en:  GW_Falla\r\rError: (3604)"
                        "\r\r\rConsulte con Kelvora - Te. 0800-555-0199",
                        ui::MsgResult::OK, "Error grave..!!!");
    ASSERT_FALSE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));
    // The engine's text is kept apart from the Spanish text, so the exact comparison above holds
    // on both engines.
    EXPECT_EQ(host_.lastMessage()->detail, "GW_Falla: fallo provocado");

    // The support line is a setting; an unknown procedure is 0x80040E37.
    s().TelefonoSoporte = "(0341) 444-1234";
    IniciarSP(s(), "GW_NoExiste");
    host_.answer(ui::MsgResult::OK);
    ASSERT_FALSE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO, true));
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix. The number is the low 16 bits of the provider error: 0x0E37 is 14 * 256 + 55 = 3639,
    // just as 0x0E14 gives the 3604 above.
    EXPECT_EQ(host_.lastMessage()->text.rfind(
                  "Ha Ocurrido un Error al Intentar Grabar en:  GW_NoExiste\r\rError: (3639)\r\r\r", 0),
              0u);
    EXPECT_FALSE(host_.lastMessage()->detail.empty());
    EXPECT_NE(host_.lastMessage()->text.find("Consulte con Kelvora - Te. (0341) 444-1234"),
              std::string::npos);
    EXPECT_FALSE(s().GLO_ConexionTransaccion);
}

TEST_P(Gateway, GetRsReadsSqlAndListingTextsAndStaysReadableAfterDisconnect) {
    // Each row needs its own preparation, because the values belong to the prepared call and
    // IniciarSP clears them.
    prepararAlta(s(), 1, "uno");
    ASSERT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));
    prepararAlta(s(), 2, "dos");
    ASSERT_TRUE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionADO));

    db::RecordSet rs;
    s().GLO_SQLADO.GetRS(rs, s().GLO_ConexionADO, "SELECT ID, TXT FROM GW_PRUEBA ORDER BY ID");
    // Disconnects before anything is read from rs, so the rows must already be held by the record
    // set and not fetched through the connection.
    s().GLO_SQLADO.DesconectarDeSQL(s().GLO_ConexionADO);
    EXPECT_FALSE(s().GLO_ConexionADO);
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs["TXT"].toText(), "uno");

    // Conectar: a connection for this call only, the variable left empty.
    db::RecordSet lista;
    // A listing can also be run as command text. The last two arguments are the request for a
    // connection of its own and the time-out.
    s().GLO_SQLADO.GetRS(lista, s().GLO_ConexionADO, "Exec GW_Lista", data::ado::adCmdText,
                         data::ado::adUseClient, data::ado::adOpenStatic, data::ado::adLockReadOnly, true,
                         600);
    EXPECT_FALSE(s().GLO_ConexionADO);
    EXPECT_EQ(lista.recordCount(), 2);

    IniciarSP(s(), "GW_Lista");
    db::RecordSet desdeSP;
    // The procedure is not named here: it is the GW_Lista call prepared in the session by
    // IniciarSP, so that call has to come first.
    s().GLO_SQLADO.GetRSFromSP(desdeSP, s().GLO_ConexionADO, {}, data::ado::adCmdStoredProc,
                               data::ado::adUseClient, data::ado::adOpenStatic, data::ado::adLockReadOnly,
                               true);
    desdeSP.moveLast();
    EXPECT_EQ(desdeSP["ID"].toInt32(), 2);
}

TEST_P(Gateway, ReadAndCommandErrorsShowTheirBoxAndRaiseTheNumber) {
    // Starts with one row so that the failed read can be told apart from one that cleared or
    // replaced the record set.
    db::RecordSet rs({{"X", db::Type::Int32}}, {{db::Value(1)}});
    host_.answer(ui::MsgResult::OK);
    try {
        s().GLO_SQLADO.GetRS(rs, s().GLO_ConexionADO, "SELECT * FROM NO_HAY_TABLA");
        // FAIL() returns from the test without throwing, so it does not end up in the catch below.
        FAIL() << "no error raised";
    } catch (const config::ErrorEjecucion& e) {
        // The box says in Spanish what failed; the engine's own words are its detail and travel on
        // with the error.
        const ui::MessageBox* box = host_.lastMessage();
        // Here the number is shown whole, with its sign, unlike the box of ExecSP, which shows
        // only the low part of it.
        EXPECT_EQ(box->text, "No se puede obtener el ADO Recorset\rError: " + std::to_string(e.numero()));
        EXPECT_NE(box->detail.find("NO_HAY_TABLA"), std::string::npos) << box->detail;
        EXPECT_EQ(e.detalle(), box->detail);
        EXPECT_EQ(e.what(), box->detail);
        EXPECT_EQ(box->title, "Advertencia");
        EXPECT_EQ(box->icon, ui::MsgIcon::Critical);
        // A failing HRESULT has its top bit set, so it is negative as a signed 32-bit number:
        // 0x80040E14 reads as -2147217900.
        EXPECT_LT(e.numero(), 0);  // a provider HRESULT
    }
    EXPECT_EQ(rs.recordCount(), 1);  // not replaced

    host_.answer(ui::MsgResult::OK);
    try {
        // The first insert has to succeed and stay stored for the second, with the same ID, to
        // break the key. Only one answer is queued, for the box of the second.
        s().GLO_SQLADO.ExecCmdSql(s().GLO_ConexionADO, "INSERT INTO GW_PRUEBA (ID, TXT) VALUES (1, 'a')",
                                  true);
        s().GLO_SQLADO.ExecCmdSql(s().GLO_ConexionADO, "INSERT INTO GW_PRUEBA (ID, TXT) VALUES (1, 'b')",
                                  true);
        FAIL() << "no error raised";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), data::kErrorIntegridad);
        // A key met twice is told in the program's words, the table named.
        EXPECT_EQ(host_.lastMessage()->text,
                  "No se puede ejecutar el comando SQL\rError: " + std::to_string(data::kErrorIntegridad) +
                      "-" + data::TextoClaveRepetida("GW_PRUEBA"));
        EXPECT_FALSE(host_.lastMessage()->detail.empty());
        EXPECT_EQ(e.detalle(), host_.lastMessage()->detail);
        EXPECT_EQ(host_.lastMessage()->title, "Advertencia");
    }
    EXPECT_FALSE(s().GLO_ConexionADO);
    // The row of the first command remains, since outside a save each command stands on its own.
    EXPECT_EQ(filas(), 1);
}

// A record another station holds, met by a procedure of an ADO save or by a command: told once in the
// words of every save's refusal (who holds what, nothing was saved), not as an internal error; the
// command raises the refusal as told, for no box of the save to tell it again.
TEST_P(Gateway, ARecordAnotherStationHoldsIsToldAsEverySavesRefusal) {
    // Expected word for word in all three places below: the procedure, the command and the read
    // routines' box.
    const std::string refusal =
        "Otra estación tiene tomado un registro que esta grabación necesita (tabla GW_PRUEBA)\r\n"
        "USUARIO=ANA\r\nMAQUINA=PC-ANA\r\nNo se grabó nada. Reintente cuando la otra estación termine.";
    s().GLO_SQLADO.BeginTransaccion(s().GLO_ConexionTransaccion);
    IniciarSP(s(), "GW_Tomado");
    AgregarArgumentoSP(s(), db::adInteger, 1, 1);
    host_.expectMessage(ui::MsgIcon::Exclamation, refusal, ui::MsgResult::OK, prueba::kCajaBloqueo);
    EXPECT_FALSE(s().GLO_SQLADO.ExecSP(s().GLO_ConexionTransaccion));
    EXPECT_EQ(host_.lastMessage()->detail, "GW_Tomado: canceling statement due to lock timeout");
    s().GLO_SQLADO.RollbackTransaccion(s().GLO_ConexionTransaccion);
    // Still one box after the rollback: ending the save does not tell the refusal a second time.
    EXPECT_EQ(host_.messages().size(), 1u);

    host_.expectMessage(ui::MsgIcon::Exclamation, refusal, ui::MsgResult::OK, prueba::kCajaBloqueo);
    try {
        s().GLO_SQLADO.ExecCmdSql(s().GLO_ConexionADO, "EXEC GW_Tomado 1", true);
        // Unlike FAIL(), this records the failure and goes on, so the read routines' box below is
        // still checked.
        ADD_FAILURE() << "no error raised";
    } catch (const data::GrabacionRehusada& e) {
        // A lock wait that ran out carries the same number as a command stopped by its time-out,
        // so callers tell the two apart by the exception's type and not by its number.
        EXPECT_EQ(e.numero(), data::kErrorTiempoAgotado);
        EXPECT_EQ(e.descripcion(), refusal);
        EXPECT_EQ(e.detalle(), "GW_Tomado: canceling statement due to lock timeout");
    }
    EXPECT_EQ(host_.messages().size(), 2u);

    // The read routines' box the same way.
    host_.expectMessage(ui::MsgIcon::Exclamation, refusal, ui::MsgResult::OK, prueba::kCajaBloqueo);
    // The holder's text is taken apart for the box: in "Orvanel:ANA@PC-ANA" the part between the
    // colon and the @ becomes USUARIO=ANA and the rest MAQUINA=PC-ANA.
    data::MostrarErrorRDO(
        s(), db::LockTimeout("canceling statement due to lock timeout", "GW_PRUEBA", "Orvanel:ANA@PC-ANA"));
    EXPECT_EQ(host_.messages().size(), 3u);
    // No scripted box is left over, so each of the three expected ones was really shown.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

TEST_P(Gateway, ValuesTravelAsBoundParameters) {
    const std::string raro = "O'Brien'); DELETE FROM GW_PRUEBA; --";
    // The first 20 characters are O'Brien'); DELETE FR, which still hold both quotes. Pasted into
    // the statement they would end the literal early; bound to the marker, they come back
    // unchanged.
    s().GLO_SQLADO.ExecCmdSql(s().GLO_ConexionADO, "INSERT INTO GW_PRUEBA (ID, TXT) VALUES (?, ?)",
                              {db::Value(1), db::Value(raro.substr(0, 20))});
    db::RecordSet rs;
    s().GLO_SQLADO.GetRS(rs, s().GLO_ConexionADO, "SELECT TXT FROM GW_PRUEBA WHERE ID = ?", {db::Value(1)});
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["TXT"].toText(), raro.substr(0, 20));
}

TEST_P(Gateway, ATimeOutStopsALongCommand) {
    db::RecordSet rs;
    host_.answer(ui::MsgResult::OK);
    try {
        // The recursion has no stopping condition, so only the time-out, the final 1, can end it.
        // The false before it keeps the call on GLO_ConexionADO, so the read that follows can show
        // that the short limit did not stay on that connection.
        s().GLO_SQLADO.GetRS(
            rs, s().GLO_ConexionADO,
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT COUNT(*) FROM c",
            data::ado::adCmdText, data::ado::adUseClient, data::ado::adOpenStatic, data::ado::adLockReadOnly,
            false, 1);
        FAIL() << "no error raised";
    } catch (const config::ErrorEjecucion& e) {
        EXPECT_EQ(e.numero(), data::kErrorTiempoAgotado);
    }
    // The connection is back to the default for the next call.
    s().GLO_SQLADO.GetRS(rs, s().GLO_ConexionADO, "SELECT 1 AS UNO");
    EXPECT_EQ(rs["UNO"].toInt32(), 1);
}

TEST_P(Gateway, ConnectErrorsReachTheCallerWithoutABox) {
    // Replaces the session's connection text with a SQLite path whose folder does not exist, so
    // opening fails the same way whichever engine the test is running for.
    s().GLO_Conexion = "engine=sqlite;path=/nonexistent/folder/none.db";
    data::ConexionADO c;
    EXPECT_THROW(s().GLO_SQLADO.ConectarASQL(c, true), config::ErrorEjecucion);
    // A failed attempt must leave the variable empty, because callers test it to learn whether
    // they are connected.
    EXPECT_FALSE(c);
    // Without creation there must be a connection to open again.
    EXPECT_THROW(s().GLO_SQLADO.ConectarASQL(c), config::ErrorEjecucion);
    // Connecting only raises, so whoever asked for the connection decides what to show. No answer
    // was queued for a box here.
    EXPECT_TRUE(host_.messages().empty());
}

// TEST_P bodies run only for the parameters they are instantiated with, so a new Gateway test is
// covered on both engines through this line.
ORV_ON_BOTH_ENGINES(Gateway);

// Each failure's number on both paths and its words in a box: the program's own (Spanish) in the text,
// an engine's or the system's as the detail.
TEST(Errores, EachFailureHasItsNumberAndItsWords) {
    using E = std::shared_ptr<const std::exception>;
    // Kept as a variable because the table needs it twice: as the error and as the source of the
    // expected words. Its empty holder gives the wording that names nobody.
    const db::LockTimeout tomado("database is locked", "clientes", "");
    const std::string repetida =
        "Ya existe un registro grabado con la misma identificación en la tabla CLIENTES.\r\nNo se grabó "
        "nada.";
    // One failure with its number on the ADO path, its number on the RDO path, the program's own
    // words and the engine's. In the rows below, database errors share kErrorRdo on the RDO path,
    // except a refused value and a failed conversion, which are a type mismatch on both.
    struct Caso {
        const char* nombre;
        E error;
        std::int32_t ado, rdo;
        std::string propias, delMotor;
    } casos[] = {
        {"propio", std::make_shared<config::ErrorEjecucion>(91, "Sin objeto", "detalle"), 91, 91,
         "Sin objeto", "detalle"},
        {"tomado", std::make_shared<db::LockTimeout>(tomado), data::kErrorTiempoAgotado, data::kErrorRdo,
         data::TextoRegistroTomado(tomado), "database is locked"},
        {"repetida", std::make_shared<db::DuplicateKey>("UNIQUE constraint failed", "CLIENTES"),
         data::kErrorIntegridad, data::kErrorRdo, repetida, "UNIQUE constraint failed"},
        {"dañada", std::make_shared<db::CorruptDatabase>(db::CorruptDatabase::empty("/x/base.db")),
         data::kErrorComando, data::kErrorRdo, db::CorruptDatabase::empty("/x/base.db").what(), ""},
        {"texto inválido", std::make_shared<db::InvalidText>(2, true), data::kErrorParametros,
         data::kErrorRdo, db::InvalidText(2, true).what(), ""},
        {"texto largo", std::make_shared<db::TextTooLong>("CLIENTES", "NOMBRE", 30), data::kErrorParametros,
         data::kErrorRdo, db::TextTooLong("CLIENTES", "NOMBRE", 30).what(), ""},
        {"entero grande", std::make_shared<db::IntegerOutOfRange>("CLIENTES", "CODIGO", 32767),
         data::kErrorParametros, data::kErrorRdo, db::IntegerOutOfRange("CLIENTES", "CODIGO", 32767).what(),
         ""},
        {"negativa", std::make_shared<db::ProcedureRefusal>(db::ErrorKind::General, "El número ya fue usado"),
         data::kErrorComando, data::kErrorRdo, "El número ya fue usado", ""},
        {"valor rechazado", std::make_shared<db::ValueRefused>("Valor inválido en Kilos"),
         config::kErrorTiposNoCoinciden, config::kErrorTiposNoCoinciden, "Valor inválido en Kilos", ""},
        {"conversión", std::make_shared<db::ConversionError>("not a number"), config::kErrorTiposNoCoinciden,
         config::kErrorTiposNoCoinciden, "", "not a number"},
        {"motor", std::make_shared<db::Error>(db::ErrorKind::NotFound, "no such table: X"),
         data::kErrorNoExiste, data::kErrorRdo, "", "no such table: X"},
        {"argumentos", std::make_shared<db::Error>(db::ErrorKind::BadArgument, "bad"), data::kErrorParametros,
         data::kErrorRdo, "", "bad"},
        {"conexión", std::make_shared<db::Error>(db::ErrorKind::Connection, "gone"), data::kErrorConexion,
         data::kErrorRdo, "", "gone"},
        {"sistema", std::make_shared<std::system_error>(std::make_error_code(std::errc::io_error), "write"),
         data::kErrorComando, data::kErrorComando, "",
         std::system_error(std::make_error_code(std::errc::io_error), "write").what()},
        {"otra", std::make_shared<std::runtime_error>("Falta el archivo"), data::kErrorComando,
         data::kErrorComando, "Falta el archivo", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The error is passed as a std::exception reference, so its kind has to be found from its
        // dynamic type. A copy made as the base class would lose it.
        EXPECT_EQ(data::NumeroErrorADO(*c.error), c.ado);
        EXPECT_EQ(data::NumeroErrorRDO(*c.error), c.rdo);
        // Whose words they are depends on the type: a plain std::runtime_error counts as the
        // program's own, but std::system_error, though derived from it, counts as the system's.
        // Testing for the base class first would mix them up.
        const data::PalabrasError p = data::PalabrasDe(*c.error);
        EXPECT_EQ(p.propias, c.propias);
        EXPECT_EQ(p.delMotor, c.delMotor);
        // Raised again: the same words under the number given.
        const config::ErrorEjecucion otra = data::ErrorDe(*c.error, 5);
        EXPECT_EQ(otra.numero(), 5);
        EXPECT_EQ(otra.descripcion(), c.propias);
        EXPECT_EQ(otra.detalle(), c.delMotor);
        // After what failed: the program's words on a line of their own, nothing when all are the engine's.
        EXPECT_EQ(p.tras("\r\n"), c.propias.empty() && !c.delMotor.empty() ? "" : "\r\n" + c.propias);
    }
    // With both kinds of words only the program's are appended, and "disk" stays out. With
    // neither, the separator still comes back alone, a case no row of the table covers.
    EXPECT_EQ((data::PalabrasError{"Falta", "disk"}).tras(": "), ": Falta");
    EXPECT_EQ((data::PalabrasError{"", ""}).tras(": "), ": ");
    // Without a table name the whole "en la tabla" phrase is dropped, so the sentence does not end
    // in a blank name.
    EXPECT_EQ(data::TextoClaveRepetida(""),
              "Ya existe un registro grabado con la misma identificación.\r\nNo se grabó nada.");
}

}  // namespace
