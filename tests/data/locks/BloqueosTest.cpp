// Logical record locks between stations, on both engines.
#include "data/Bloqueos.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Error.h"
#include "platform/os/ProcessIdentity.h"
#include "tests/support/Empresa.h"
#include "tests/support/EstacionAparte.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using data::kBaseDeDatos;
using db::Value;
using ui::MsgButtons;
using ui::MsgResult;

namespace {

class Bloqueos : public prueba::EmpresaTest {
  protected:
    int bloqueos(const std::string& clave) {
        return contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_TABLA = 'IECTBASIENTO' AND BLO_CLAVE = ?",
                      {Value(clave)});
    }
    std::string titular(const std::string& clave) {
        return admin
            ->scalar("SELECT BLO_USUARIO FROM IEBLOQUEOS WHERE BLO_TABLA = 'IECTBASIENTO' AND BLO_CLAVE = ?",
                     {Value(clave)})
            .toText();
    }
};
ORV_ON_BOTH_ENGINES(Bloqueos);

TEST_P(Bloqueos, AFreeRecordIsTakenWithoutAMessageAndNamesItsHolder) {
    auto ana = estacion("ANA", "PC-ANA");
    EXPECT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    EXPECT_TRUE(ana->host.messages().empty());
    auto rs = admin->query("SELECT * FROM IEBLOQUEOS");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["BLO_BASE"].toText(), "BASE_DE_DATOS");
    EXPECT_EQ(rs["BLO_USUARIO"].toText(), "ANA");
    EXPECT_EQ(rs["BLO_MAQUINA"].toText(), "PC-ANA");
    EXPECT_EQ(rs["BLO_TAREA"].toText(), "Modificación de Asiento");
    EXPECT_FALSE(rs["BLO_HORA"].isNull());
}

TEST_P(Bloqueos, AnotherUsersLockShowsItsHolderAndCancelLeavesItAlone) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    db::DateTime hora = admin->scalar("SELECT BLO_HORA FROM IEBLOQUEOS").toDate();
    luis->host.expectMessage(ui::MsgIcon::Exclamation,
                             "El Recurso se encuentra momentáneamente Bloqueado por la Red\r\n"
                             "RECURSO=BASE_DE_DATOS\r\nOBJETO=IECTBASIENTO\r\nIDENTIFICACION=0001\r\n"
                             "USUARIO=ANA\r\nMAQUINA=PC-ANA\r\nTAREA=Modificación de Asiento\r\nFECHA=" +
                                 data::FechaLargaBloqueo(hora) + "\r\nHORA=" + data::HoraBloqueo(hora),
                             MsgResult::Cancel, "Recurso Bloqueado por la Red");
    EXPECT_FALSE(
        data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0));
    ASSERT_EQ(luis->host.messages().size(), 1u);
    EXPECT_EQ(luis->host.messages()[0].box.buttons, MsgButtons::RetryCancel);
    EXPECT_EQ(titular("0001"), "ANA");
    EXPECT_LE(std::abs(hora.toSerial() - db::DateTime::now().toSerial()), 60.0 / 86400);  // taken just now
}

// A lock row written without its machine, task or time (by another program, or an older one): the box
// names what the row holds and leaves out the labels it has no value for.
TEST_P(Bloqueos, ALockRowWithoutItsDetailsShowsOnlyWhatItHolds) {
    admin->execute(
        "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO) VALUES ('BASE_DE_DATOS', "
        "'IECTBASIENTO', '0001', 'ROSA')");
    auto luis = estacion("LUIS", "PC-LUIS");
    luis->host.answer(MsgResult::Cancel);
    EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación", 0));
    ASSERT_EQ(luis->host.messages().size(), 1u);
    EXPECT_EQ(luis->host.messages()[0].box.text,
              "El Recurso se encuentra momentáneamente Bloqueado por la Red\r\nRECURSO=BASE_DE_DATOS\r\n"
              "OBJETO=IECTBASIENTO\r\nIDENTIFICACION=0001\r\nUSUARIO=ROSA");
    EXPECT_EQ(titular("0001"), "ROSA");
}

TEST_P(Bloqueos, RetryTakesTheLockOnceItsHolderLeftTheMenu) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0002", "Modificación de Asiento", 0));
    luis->host.answer(MsgResult::Retry);
    luis->host.answer(MsgResult::Retry);
    int vistos = 0;
    luis->host.alMostrar = [&](const ui::MessageBox&) {
        if (++vistos == 2) data::IEDesbloquearUsuario(**ana, "ANA");  // Ana leaves the main menu
    };
    EXPECT_TRUE(
        data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0));
    EXPECT_EQ(vistos, 2);
    EXPECT_EQ(titular("0001"), "LUIS");
    EXPECT_EQ(bloqueos("0002"), 0);
}

// The pause before each new check counts from the previous check, on the station's clock: 3 seconds
// when the caller names none; a user slower than the pause retries at once.
TEST_P(Bloqueos, RetryChecksAgainOnlyAfterThePauseSinceThePreviousCheck) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    for (int i = 0; i < 3; ++i) luis->host.answer(MsgResult::Retry);
    const long long inicio = luis->host.now();
    std::vector<long long> vistos;
    luis->host.alMostrar = [&](const ui::MessageBox&) {
        vistos.push_back(luis->host.now() - inicio);
        if (vistos.size() == 2) luis->host.advance(5000);  // five seconds to answer the second box
        if (vistos.size() == 3) data::IEDesbloquearUsuario(**ana, "ANA");
    };
    EXPECT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento",
                                    std::nullopt));
    EXPECT_EQ(vistos, (std::vector<long long>{0, 3000, 8000}));
    EXPECT_EQ(luis->host.now() - inicio, 11000);
    EXPECT_EQ(titular("0001"), "LUIS");
}

// The insertion's procedure refusing the lock: its number is shown and nothing is locked.
TEST_P(Bloqueos, ANonZeroReturnOfTheInsertionRefusesTheLock) {
    auto luis = estacion("LUIS", "PC-LUIS");
    db::Catalogue rechazo;
    db::Procedure alta = db::Catalogue::global().require("Alta_BloqueoLogico");
    alta.body = [](db::ProcedureCall& c) { c.setReturn(Value(std::int32_t{547})); };
    rechazo.add(alta);
    luis->s->Catalogo = &rechazo;
    luis->host.expectMessage(ui::MsgIcon::Critical, "Numero: 547\r\nAlta_BloqueoLogico", MsgResult::OK,
                             "Mensaje de Error");
    EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "t", 0));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// The insertion's procedure on its own: each value in its column, the hour read from the text the
// call brings (day first), none kept as none, and a text that is no date refused, inserting nothing.
TEST_P(Bloqueos, TheInsertionStoresEachValueInItsColumnAndReadsItsHour) {
    const struct {
        const char* clave;
        Value hora;
        const char* guardado;  // the row read back, or the refusal
    } casos[] = {
        {"0001", Value("05/03/2024 10:15:30"),
         "BASE_DE_DATOS|IECTBASIENTO|0001|ANA|PC-ANA|Alta|2024-03-05 10:15:30|p-7"},
        {"0002", Value(), "BASE_DE_DATOS|IECTBASIENTO|0002|ANA|PC-ANA|Alta|<null>|p-7"},
        {"0003", Value("no es fecha"), "Alta_BloqueoLogico: fecha inválida"},
    };
    for (const auto& k : casos) {
        std::string guardado;
        try {
            db::Catalogue::global().call(
                *admin, "Alta_BloqueoLogico",
                {Value(kBaseDeDatos), Value("IECTBASIENTO"), Value(k.clave), Value("ANA"), Value("PC-ANA"),
                 Value("Alta"), k.hora, Value("p-7")});
            db::RecordSet r = admin->query(
                "SELECT BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA, BLO_HORA, "
                "BLO_PROCESO "
                "FROM IEBLOQUEOS WHERE BLO_CLAVE = ?",
                {Value(k.clave)});
            for (int i = 0; i < 8; ++i)
                guardado += (i ? "|" : "") + (r.field(i).isNull() ? std::string("<null>")
                                              : i == 6            ? r.field(i).toDate().iso()
                                                                  : r.field(i).toText());
        } catch (const db::Error& e) {
            guardado = e.what();
        }
        EXPECT_EQ(guardado, k.guardado);
    }
    EXPECT_EQ(bloqueos("0003"), 0);
}

// The same between two processes: the lock of a station refuses the other with the holder's
// details, and goes when its user leaves the main menu.
TEST_P(Bloqueos, AnotherProcessesLockRefusesUntilItsUserLeavesTheMenu) {
    prueba::Pipe haciaAna, haciaLuis;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int rc = 0;
        try {
            prueba::Estacion ana(base->cs(), "ANA", "PC-ANA");
            if (!data::IEBloquearReg(*ana, kBaseDeDatos, "IECAMBIOSDIARIOS", "20261221",
                                     "Modificación de Cambio", 0))
                rc = 3;
            haciaLuis.send('L');
            if (haciaAna.receive() != 'G') rc = 4;
            if (!data::IEDesbloquearUsuario(*ana, "ANA")) rc = 5;
            haciaLuis.send('R');
        } catch (...) {
            rc = 1;
            haciaLuis.send('X');
        }
        _exit(rc);
    }
    ASSERT_EQ(haciaLuis.receive(), 'L');
    auto luis = estacion("LUIS", "PC-LUIS");
    db::DateTime hora = admin->scalar("SELECT BLO_HORA FROM IEBLOQUEOS").toDate();
    luis->host.expectMessage(ui::MsgIcon::Exclamation,
                             "El Recurso se encuentra momentáneamente Bloqueado por la Red\r\n"
                             "RECURSO=BASE_DE_DATOS\r\nOBJETO=IECAMBIOSDIARIOS\r\nIDENTIFICACION=20261221\r\n"
                             "USUARIO=ANA\r\nMAQUINA=PC-ANA\r\nTAREA=Modificación de Cambio\r\nFECHA=" +
                                 data::FechaLargaBloqueo(hora) + "\r\nHORA=" + data::HoraBloqueo(hora),
                             MsgResult::Cancel, "Recurso Bloqueado por la Red");
    try {
        EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECAMBIOSDIARIOS", "20261221",
                                         "Eliminación de Cambio", 0));
    } catch (const ui::TestHostFailure& f) {
        ADD_FAILURE() << f.message;  // and Ana is still told to go on: she must not wait forever
    }
    haciaAna.send('G');
    EXPECT_EQ(haciaLuis.receive(), 'R');
    const int status = prueba::terminarEstacion(pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
    EXPECT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECAMBIOSDIARIOS", "20261221",
                                    "Eliminación de Cambio", 0));
    EXPECT_EQ(luis->host.messages().size(), 1u);
}

TEST_P(Bloqueos, TheUsersOwnLockOfTheSameTaskCanBeBrokenWithIgnore) {
    auto ana = estacion("ANA", "PC-ANA");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    auto otraSesion = estacion("ANA", "PC-ANA");
    otraSesion->host.answer(MsgResult::Ignore);
    EXPECT_TRUE(data::IEBloquearReg(**otraSesion, kBaseDeDatos, "IECTBASIENTO", "0001",
                                    "Modificación de Asiento", 0));
    ASSERT_EQ(otraSesion->host.messages().size(), 1u);
    EXPECT_EQ(otraSesion->host.messages()[0].box.buttons, MsgButtons::AbortRetryIgnore);
    EXPECT_EQ(bloqueos("0001"), 0);  // broken, no new row

    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    otraSesion->host.answer(MsgResult::Abort);
    EXPECT_FALSE(data::IEBloquearReg(**otraSesion, kBaseDeDatos, "IECTBASIENTO", "0001",
                                     "Modificación de Asiento", 0));
    EXPECT_EQ(bloqueos("0001"), 1);
}

TEST_P(Bloqueos, TheSameUserWithAnotherTaskMayOnlyRetryOrCancel) {
    auto ana = estacion("ANA", "PC-ANA");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    ana->host.answer(MsgResult::Cancel);
    EXPECT_FALSE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0));
    EXPECT_EQ(ana->host.lastMessage()->buttons, MsgButtons::RetryCancel);
}

TEST_P(Bloqueos, ReleasingAMissingLockSucceedsAndAnEmptyUserReleasesEveryone) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    EXPECT_TRUE(data::IEDesbloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "9999"));
    ASSERT_TRUE(data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "t", 0));
    ASSERT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0002", "t", 0));
    EXPECT_TRUE(data::IEDesbloquearUsuario(**luis, "LUIS"));
    EXPECT_EQ(bloqueos("0001"), 1);
    EXPECT_EQ(bloqueos("0002"), 0);
    ASSERT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0002", "t", 0));
    EXPECT_TRUE(data::IEDesbloquearUsuario(**luis, ""));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(Bloqueos, ConsultingALockGivesItsHolderAndTask) {
    auto ana = estacion("ANA", "PC-ANA");
    std::string usuario = "x", tarea = "y";
    EXPECT_FALSE(data::IEConsultarBloqueoReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", usuario, tarea));
    EXPECT_EQ(usuario, "");
    EXPECT_EQ(tarea, "");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    EXPECT_TRUE(data::IEConsultarBloqueoReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", usuario, tarea));
    EXPECT_EQ(usuario, "ANA");
    EXPECT_EQ(tarea, "Modificación de Asiento");
    std::string maquina;
    EXPECT_TRUE(
        data::IEConsultarBloqueoReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", usuario, tarea, maquina));
    EXPECT_EQ(maquina, "PC-ANA");
}

// A station that inserts the same lock between the check and the insertion: the duplicate is the
// signal to check once more, which now shows the winner.
TEST_P(Bloqueos, LosingTheRaceToInsertChecksAgainAndShowsTheWinner) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    db::Catalogue carrera;
    const db::Procedure& real = db::Catalogue::global().require("Alta_BloqueoLogico");
    db::Procedure conCarrera = real;
    bool primera = true;
    conCarrera.body = [&](db::ProcedureCall& c) {
        if (std::exchange(primera, false))
            data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0);
        real.body(c);
    };
    carrera.add(conCarrera);
    luis->s->Catalogo = &carrera;
    luis->host.answer(MsgResult::Cancel);
    EXPECT_FALSE(
        data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0));
    ASSERT_EQ(luis->host.messages().size(), 1u);
    EXPECT_NE(luis->host.messages()[0].box.text.find("USUARIO=ANA"), std::string::npos);
    EXPECT_EQ(titular("0001"), "ANA");
}

// Races lost twice in a row (the winner releases and takes the lock again between our check and
// our insertion): every lost race checks again, and the lock is taken once it is free.
TEST_P(Bloqueos, LosingTheRaceTwiceInARowStillTakesTheLockWhenItIsFree) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    db::Catalogue carrera;
    const db::Procedure& real = db::Catalogue::global().require("Alta_BloqueoLogico");
    db::Procedure conCarrera = real;
    int carreras = 2;
    conCarrera.body = [&](db::ProcedureCall& c) {
        if (carreras > 0) {
            --carreras;
            // ANA takes the lock between LUIS's check and his insertion, which then fails...
            data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Resumen", 0);
            try {
                real.body(c);
            } catch (...) {
                // ...and she lets it go again before LUIS checks once more.
                data::IEDesbloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001");
                throw;
            }
            return;
        }
        real.body(c);
    };
    carrera.add(conCarrera);
    luis->s->Catalogo = &carrera;
    EXPECT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Resumen", 0));
    EXPECT_EQ(carreras, 0);
    EXPECT_TRUE(luis->host.messages().empty());
    EXPECT_EQ(titular("0001"), "LUIS");
}

// Another station always takes the lock between our check and our insertion and has released it again
// when we check once more: after a bound the user is asked as for a held lock, never shown the engine's
// duplicate-key error.
TEST_P(Bloqueos, RacesLostOverAndOverEndInTheLocksBoxNeverInTheEnginesError) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    db::Catalogue carrera;
    const db::Procedure& real = db::Catalogue::global().require("Alta_BloqueoLogico");
    db::Procedure siemprePierde = real;
    int carreras = 0;
    siemprePierde.body = [&](db::ProcedureCall& c) {
        ++carreras;
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Resumen", 0);
        try {
            real.body(c);
        } catch (...) {
            data::IEDesbloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001");
            throw;
        }
    };
    carrera.add(siemprePierde);
    luis->s->Catalogo = &carrera;
    // Nobody holds it when we look: the box names no holder.
    luis->host.expectMessage(
        "El Recurso se encuentra momentáneamente Bloqueado por la Red\r\n"
        "RECURSO=BASE_DE_DATOS\r\nOBJETO=IECTBASIENTO\r\nIDENTIFICACION=0001",
        MsgResult::Retry, "Recurso Bloqueado por la Red");
    luis->host.answer(MsgResult::Cancel);
    EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Resumen", 0));
    ASSERT_EQ(luis->host.messages().size(), 2u);
    // No label without its value.
    EXPECT_EQ(luis->host.messages()[0].box.text,
              "El Recurso se encuentra momentáneamente Bloqueado por la Red\r\n"
              "RECURSO=BASE_DE_DATOS\r\nOBJETO=IECTBASIENTO\r\nIDENTIFICACION=0001");
    for (const auto& shown : luis->host.messages()) EXPECT_EQ(shown.box.buttons, MsgButtons::RetryCancel);
    EXPECT_GT(carreras, 2);
    EXPECT_EQ(bloqueos("0001"), 0);
}

// Eight stations (processes) take and release one lock over and over, each retrying at once with no
// pause: every station gets the lock each time, seeing at most the lock's box on its way.
TEST_P(Bloqueos, EightStationsContendingWithoutAPauseSeeOnlyTheLocksBox) {
    constexpr int kEstaciones = 8, kVueltas = 100;
    // Lock boxes are answered Retry; any other box (an error) fails the station.
    struct HostReintenta : ui::TestHost {
        ui::MsgResult showMessage(const ui::MessageBox& box) override {
            if (box.title != "Recurso Bloqueado por la Red" || box.buttons != MsgButtons::RetryCancel)
                return ui::TestHost::showMessage(box);
            return MsgResult::Retry;
        }
    };
    prueba::Pipe salida;
    pid_t hijos[kEstaciones];
    for (int i = 0; i < kEstaciones; ++i) {
        hijos[i] = fork();
        ASSERT_GE(hijos[i], 0);
        if (hijos[i] != 0) continue;
        int rc = 0;
        try {
            auto cs = base->cs();
            cs.set("busy_timeout", "30000");
            HostReintenta host;
            data::Session s(host);
            s.Graba_conexion = db::open(cs);
            s.GLO_UsuarioBloqueo = "U" + std::to_string(i);
            s.GLO_NombrePC = "PC-U" + std::to_string(i);
            if (salida.receive() != 'G') _exit(3);
            for (int vuelta = 0; vuelta < kVueltas && rc == 0; ++vuelta) {
                if (!data::IEBloquearReg(s, kBaseDeDatos, "IECTBASIENTO", "RESUMEN", "Resumen", 0)) rc = 4;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (!data::IEDesbloquearReg(s, kBaseDeDatos, "IECTBASIENTO", "RESUMEN")) rc = 5;
            }
            s.Graba_conexion.reset();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "station %d: %s\n", i, e.what());
            rc = 1;
        } catch (const ui::TestHostFailure& f) {
            std::fprintf(stderr, "station %d: %s\n", i, f.message.c_str());
            rc = 2;
        }
        _exit(rc);
    }
    for (int i = 0; i < kEstaciones; ++i) salida.send('G');
    for (pid_t h : hijos) {
        const int status = prueba::terminarEstacion(h);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    }
    EXPECT_EQ(bloqueos("RESUMEN"), 0);
}

// A station killed (SIGKILL) while it holds a lock inside its save does not block the next one, which
// takes the lock without a box: on SQLite the row went with the save; on PostgreSQL the row stays,
// but the session that held it is gone.
TEST_P(Bloqueos, AStationKilledWhileHoldingALockInItsSaveDoesNotBlockTheNext) {
    prueba::Pipe haciaLuis;
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        try {
            prueba::Estacion ana(base->cs(), "ANA", "PC-ANA");
            db::Transaction grabacion(*ana.s->Graba_conexion);
            if (data::IEBloquearReg(*ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Resumen", 0))
                haciaLuis.send('L');
            for (;;) pause();
        } catch (...) {
        }
        haciaLuis.send('X');
        _exit(1);
    }
    char senal = haciaLuis.receive();
    db::Value sesion;
    if (senal == 'L' && !isSqlite()) sesion = admin->scalar("SELECT BLO_SESION FROM IEBLOQUEOS");
    kill(pid, SIGKILL);
    prueba::terminarEstacion(pid);
    ASSERT_EQ(senal, 'L');
    if (!isSqlite()) {
        ASSERT_FALSE(sesion.isNull());
        // The server notices the station's end on its own: wait until it has.
        auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (admin->sessionAlive(sesion.toInt32()) && std::chrono::steady_clock::now() < hasta)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    auto luis = estacion("LUIS", "PC-LUIS");
    EXPECT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación", 0));
    EXPECT_TRUE(luis->host.messages().empty());
    EXPECT_EQ(bloqueos("0001"), 1);
    EXPECT_EQ(titular("0001"), "LUIS");
}

// A station killed (SIGKILL) while it holds a lock outside any save leaves its row behind. While the
// station lives its lock refuses the others; once it is gone the next user takes the lock without a
// box: on PostgreSQL its session has ended, on SQLite its process no longer runs on this machine.
TEST_P(Bloqueos, ALiveStationsLockHoldsAndAKilledStationsLockIsTakenOver) {
    const pid_t ana =
        prueba::estacionQueMuere(base->cs(), "ANA", "PC-ANA", [](prueba::Estacion& e, const auto&) {
            return data::IEBloquearReg(*e, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento",
                                       0);
        });
    ASSERT_GT(ana, 0);
    auto luis = estacion("LUIS", "PC-LUIS");
    luis->host.answer(MsgResult::Cancel);
    EXPECT_FALSE(
        data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0));
    EXPECT_EQ(luis->host.messages().size(), 1u);
    std::string usuario, tarea;
    EXPECT_TRUE(data::IEConsultarBloqueoReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", usuario, tarea));
    EXPECT_EQ(usuario, "ANA");

    prueba::matarEstacion(*admin, ana);
    EXPECT_FALSE(data::IEConsultarBloqueoReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", usuario, tarea))
        << "a dead holder's lock is nobody's";
    EXPECT_TRUE(
        data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0));
    EXPECT_EQ(luis->host.messages().size(), 1u) << "no second box";
    EXPECT_EQ(bloqueos("0001"), 1);
    EXPECT_EQ(titular("0001"), "LUIS");
}

// On SQLite a lock row names its holder's process and machine (BLO_PROCESO): only a process of this
// machine that has certainly ended gives its lock up. A live holder, another machine's holder and a
// row without a process (written before it was recorded) keep their lock, as every lock did before.
TEST_P(Bloqueos, OnACompanyFileOnlyALockOfAProcessGoneFromThisMachineIsTakenOver) {
    if (!isSqlite()) GTEST_SKIP() << "PostgreSQL tells a dead holder by its session";
    const std::string yo = os::identidadProceso();
    ASSERT_FALSE(yo.empty());
    // This process's identity (host|boot|namespace|number|start) with one field changed.
    auto con = [&yo](int campo, const std::string& valor) {
        std::vector<std::string> p;
        std::stringstream in(yo);
        for (std::string parte; std::getline(in, parte, '|');) p.push_back(parte);
        p.at(campo) = valor;
        return p[0] + "|" + p[1] + "|" + p[2] + "|" + p[3] + "|" + p[4];
    };
    struct Caso {
        const char* que;
        Value proceso;
        bool tomado;
    } casos[] = {
        {"a live holder (this process)", Value(yo), false},
        {"this machine before it restarted", Value(con(1, "otro-arranque")), true},
        {"its number now another process's", Value(con(4, "1")), true},
        {"another machine's holder", Value(con(0, "OTRA-PC")), false},
        {"a row without its process", Value(), false},
    };
    auto luis = estacion("LUIS", "PC-LUIS");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        admin->execute("DELETE FROM IEBLOQUEOS");
        admin->execute(
            "INSERT INTO IEBLOQUEOS (BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA, "
            "BLO_HORA, BLO_PROCESO) VALUES ('BASE_DE_DATOS', 'IECTBASIENTO', '0001', 'ANA', 'PC-ANA', "
            "'Modificación de Asiento', ?, ?)",
            {Value(db::DateTime::now()), c.proceso});
        const std::size_t cajas = luis->host.messages().size();
        if (!c.tomado) luis->host.answer(MsgResult::Cancel);
        EXPECT_EQ(
            data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación de Asiento", 0),
            c.tomado);
        EXPECT_EQ(luis->host.messages().size() - cajas, c.tomado ? 0u : 1u);
        EXPECT_EQ(bloqueos("0001"), 1);
        EXPECT_EQ(titular("0001"), c.tomado ? "LUIS" : "ANA");
    }
}

// The rule that matters to users: a lock taken inside a save is honoured by the others at once and
// the save's rollback removes it.
TEST_P(Bloqueos, ALockTakenInsideASaveIsHonouredAtOnceAndGoesWithItsRollback) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS", "200");
    {
        db::Transaction grabacion(*ana->s->Graba_conexion);
        ASSERT_TRUE(
            data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
        if (isSqlite()) {
            // One writer: the other station cannot write its lock while the save runs, and is refused
            // in the words of every save another station keeps waiting, not as an internal error.
            luis->host.answer(MsgResult::OK);
            EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación", 0));
            ASSERT_EQ(luis->host.messages().size(), 1u);
            EXPECT_EQ(luis->host.messages()[0].box.title, "Recurso Bloqueado por la Red");
            EXPECT_EQ(luis->host.messages()[0].box.text,
                      "Otra estación u otro programa tiene tomado un registro que esta grabación "
                      "necesita\r\nNo se grabó nada. Reintente cuando termine.");
        } else {
            luis->host.answer(MsgResult::Cancel);
            EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación", 0));
            ASSERT_EQ(luis->host.messages().size(), 1u);
            EXPECT_NE(luis->host.messages()[0].box.text.find("USUARIO=ANA"), std::string::npos);
        }
        grabacion.rollback();
    }
    EXPECT_EQ(bloqueos("0001"), 0);
    EXPECT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación", 0));
    EXPECT_EQ(titular("0001"), "LUIS");
}

TEST_P(Bloqueos, ALockTakenInsideACommittedSaveStaysUntilReleased) {
    auto ana = estacion("ANA", "PC-ANA");
    {
        db::Transaction grabacion(*ana->s->Graba_conexion);
        ASSERT_TRUE(data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "t", 0));
        grabacion.commit();
    }
    EXPECT_EQ(bloqueos("0001"), 1);
    EXPECT_TRUE(data::IEDesbloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001"));
    EXPECT_EQ(bloqueos("0001"), 0);
}

// The rollback of a save takes back only its own lock, never the one another station took after it
// was released inside the save.
TEST_P(Bloqueos, ARollbackNeverRemovesAnotherStationsLock) {
    if (isSqlite()) GTEST_SKIP() << "one writer: nobody else can lock while the save runs";
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    db::Transaction grabacion(*ana->s->Graba_conexion);
    ASSERT_TRUE(data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "t", 0));
    ASSERT_TRUE(data::IEDesbloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001"));
    ASSERT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "t", 0));
    grabacion.rollback();
    EXPECT_EQ(titular("0001"), "LUIS");
}

// On SQLite a save holds the file: nobody is asked anything meanwhile. The lock of another station
// refuses at once and the message comes when the save has ended.
TEST_P(Bloqueos, InsideASqliteSaveAHeldLockRefusesAtOnceAndTellsAfterTheRollback) {
    if (!isSqlite()) GTEST_SKIP() << "PostgreSQL asks at once: the holder can release meanwhile";
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    ASSERT_TRUE(
        data::IEBloquearReg(**ana, kBaseDeDatos, "IECTBASIENTO", "0001", "Modificación de Asiento", 0));
    // Told once the save has ended, whether it is rolled back or its form goes on and commits it.
    for (bool confirmada : {false, true}) {
        SCOPED_TRACE(confirmada ? "committed" : "rolled back");
        const std::size_t antes = luis->host.messages().size();
        {
            db::Transaction grabacion(*luis->s->Graba_conexion);
            luis->host.answer(MsgResult::OK);
            EXPECT_FALSE(data::IEBloquearReg(**luis, kBaseDeDatos, "IECTBASIENTO", "0001", "Eliminación", 0));
            EXPECT_EQ(luis->host.messages().size(), antes);
            if (confirmada) grabacion.commit();
        }
        ASSERT_EQ(luis->host.messages().size(), antes + 1);
        EXPECT_EQ(luis->host.messages()[antes].box.buttons, MsgButtons::OK);
        EXPECT_NE(luis->host.messages()[antes].box.text.find("USUARIO=ANA"), std::string::npos);
        EXPECT_EQ(titular("0001"), "ANA");
    }
}

// The client name a station's connection gives the server, and the holder read back from it.
TEST(ClienteEstacion, TheStationsNameCarriesItsUserAndMachine) {
    ui::TestHost host;
    data::Session s(host);
    s.GLO_UsuarioBloqueo = "ANA";
    s.GLO_NombrePC = "PC-ANA";
    EXPECT_EQ(data::NombreClienteEstacion(s), "Orvanel:ANA@PC-ANA");
    // The holder as the boxes name it: the save's refusal, and the lock box a save waits in, which
    // says only what it knows (no label without its value).
    const std::string kCabecera = "El Recurso se encuentra momentáneamente Bloqueado por la Red";
    const std::string kOtroGrabando = "\r\nOtra estación u otro programa está grabando en la base de datos.";
    const std::string kRegistro = kCabecera + "\r\nRECURSO=BASE_DE_DATOS\r\nOBJETO=IECTBASIENTO";
    struct Caso {
        const char* cliente;
        const char* tabla;  // as the waiting statement named it
        const char* clave;
        const char* usuario;
        const char* maquina;
        const char* rehusada;  // the refusal's text between "tiene tomado el asiento" and "No se grabó"
        std::string caja;      // the lock box
    } casos[] = {
        {"Orvanel:ANA@PC-ANA", "IECTBASIENTO", "0001", "ANA", "PC-ANA",
         "\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA\r\n",
         kRegistro + "\r\nIDENTIFICACION=0001\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA"},
        {"Orvanel:ana@sur@PC-2", "IECTBASIENTO", "0001", "ana@sur", "PC-2",
         "\r\nUSUARIO=ana@sur\r\nMAQUINA=PC-2\r\n",
         kRegistro + "\r\nIDENTIFICACION=0001\r\nUSUARIO=ana@sur\r\nMAQUINA=PC-2"},  // a user's "@" stays his
        {"Orvanel:ANA", "IECTBASIENTO", "0001", "ANA", "", "\r\nUSUARIO=ANA\r\n",
         kRegistro + "\r\nIDENTIFICACION=0001\r\nUSUARIO=ANA"},
        // Another program names no station.
        {"psql", "IECTBASIENTO", "0001", "", "", "\r\n",
         kRegistro + "\r\nIDENTIFICACION=0001" + kOtroGrabando},
        // A save's statement on PostgreSQL names its table as it was written, and no key.
        {"Orvanel:ANA@PC-ANA", "iectbasiento", "", "ANA", "PC-ANA", "\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA\r\n",
         kRegistro + "\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA"},
        // SQLite names neither the table nor the holder: the one line it can say.
        {"", "", "", "", "", "\r\n", kCabecera + kOtroGrabando},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cliente) + " " + c.tabla);
        const data::TenedorRegistro quien = data::TenedorDeCliente(c.cliente);
        EXPECT_EQ(quien.usuario, c.usuario);
        EXPECT_EQ(quien.maquina, c.maquina);
        const std::string rehusada = data::TextoRegistroTomado(
            db::LockTimeout("lock timeout", "IECTBASIENTO", c.cliente), "el asiento");
        EXPECT_NE(rehusada.find(std::string("tiene tomado el asiento") + c.rehusada + "No se grabó nada."),
                  std::string::npos)
            << rehusada;
        host.answer(MsgResult::Retry);
        EXPECT_TRUE(data::ReintentarRecursoOcupado(s, kBaseDeDatos, c.tabla, c.clave, c.cliente));
        EXPECT_EQ(host.lastMessage()->text, c.caja);
    }
}

// A save's refusal for a record another station holds is told once, however many boxes it is raised
// again through (the step's, the save's, the form's); any other error is left to the caller's box.
TEST(RegistroTomado, TheRefusalIsToldOnceAndOtherErrorsAreLeftToTheCaller) {
    ui::TestHost host;
    const db::LockTimeout tomado("SQLite: database is locked", "", "");
    host.answer(MsgResult::OK);
    EXPECT_TRUE(data::AvisarRegistroTomado(host, tomado));
    ASSERT_EQ(host.messages().size(), 1u);
    EXPECT_EQ(host.lastMessage()->title, "Recurso Bloqueado por la Red");
    EXPECT_EQ(host.lastMessage()->text,
              "Otra estación u otro programa tiene tomado un registro que esta grabación necesita\r\nNo se "
              "grabó nada. Reintente cuando termine.");
    EXPECT_EQ(host.lastMessage()->detail, "SQLite: database is locked");
    EXPECT_TRUE(tomado.told());
    // Raised again through another box: nothing more.
    EXPECT_TRUE(data::AvisarRegistroTomado(host, tomado));
    EXPECT_EQ(host.messages().size(), 1u);
    EXPECT_FALSE(data::AvisarRegistroTomado(host, db::Error(db::ErrorKind::Busy, "otro")));
    EXPECT_FALSE(data::AvisarRegistroTomado(host, std::runtime_error("otro")));
    EXPECT_EQ(host.messages().size(), 1u);
}

// The resource group alone names nothing: without it, or with nothing else known, the box has no
// RECURSO line.
TEST(MensajeBloqueo, TheResourceGroupComesOnlyWithWhatItGroups) {
    const std::string kCabecera = "El Recurso se encuentra momentáneamente Bloqueado por la Red";
    EXPECT_EQ(data::MensajeRecursoBloqueado("", "IECTBASIENTO", "", {}, {}, {}, {}),
              kCabecera + "\r\nOBJETO=IECTBASIENTO");
    EXPECT_EQ(data::MensajeRecursoBloqueado(kBaseDeDatos, "", "", {}, {}, {}, {}), kCabecera);
    EXPECT_EQ(data::MensajeRecursoBloqueado(kBaseDeDatos, "", "", Value(""), Value(""), Value(""), {}),
              kCabecera);
}

TEST(SinConexion, EveryLockCallRefusesWithItsMessage) {
    ui::TestHost host;
    data::Session s(host);
    for (int i = 0; i < 3; ++i) host.answer(MsgResult::OK);
    EXPECT_FALSE(data::IEBloquearReg(s, kBaseDeDatos, "IECTBASIENTO", "0001", "t", 0));
    EXPECT_FALSE(data::IEDesbloquearReg(s, kBaseDeDatos, "IECTBASIENTO", "0001"));
    EXPECT_FALSE(data::IEDesbloquearUsuario(s, "ANA"));
    ASSERT_EQ(host.messages().size(), 3u);
    EXPECT_EQ(host.messages()[0].box.title, "Mensaje de Error");
    EXPECT_EQ(host.messages()[1].box.text.rfind("IEDesbloquearReg_Numero: ", 0), 0u);
}

TEST(FormatoBloqueo, DateAndTimeOfTheLockAsTheMessageShowsThem) {
    struct Caso {
        db::DateTime hora;
        const char* fecha;
        const char* reloj;
    } casos[] = {
        {{2026, 12, 21, 0, 5, 9}, "lunes, dic 21 2026", "12:05:09 a.m."},
        {{2024, 3, 6, 12, 0, 0}, "miércoles, mar 6 2024", "12:00:00 p.m."},
        {{2000, 1, 1, 23, 59, 59}, "sábado, ene 1 2000", "11:59:59 p.m."},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(data::FechaLargaBloqueo(c.hora), c.fecha);
        EXPECT_EQ(data::HoraBloqueo(c.hora), c.reloj);
    }
}

TEST(ContarRegistros, CountsWithoutMovingTheRow) {
    ui::TestHost host;
    data::Session s(host);
    std::vector<db::RecordSet::Row> filas;
    for (int i = 1; i <= 10; ++i) filas.push_back({Value(i)});
    db::RecordSet rs({{"N", db::Type::Int32}}, filas);
    rs.setAbsolutePosition(5);
    EXPECT_EQ(data::ContarRegistros(s, rs), 10);
    EXPECT_EQ(rs.absolutePosition(), 5);
    db::RecordSet vacio({{"N", db::Type::Int32}}, {});
    EXPECT_EQ(data::ContarRegistros(s, vacio), 0);
}

}  // namespace
