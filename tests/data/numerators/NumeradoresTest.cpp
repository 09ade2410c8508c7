// Numerators and next numbers on both engines, with two processes as two stations.
#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "tests/support/Empresa.h"
#include "tests/support/EstacionAparte.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using data::kBaseDeDatos;
using db::Value;
using ui::MsgResult;

namespace {

// How the box of a numbering with no number left ends, whatever it names.
const std::string kPedirNumeros =
    "\r\nSolicite mas números a su Administrador y luego reintente.\r\nNo se grabó nada.";

// The box of a book or counter stored at `valor`, below 0, that would give a number below 1.
std::string menorQueUno(const std::string& numeracion, int valor) {
    return numeracion + " está en " + std::to_string(valor) + ": daría el número " +
           std::to_string(valor + 1) +
           ", y los números empiezan en 1.\r\nAvise por favor a su Administrador para que lo corrija.\r\nNo "
           "se "
           "grabó nada.";
}

const data::CondicionNumerador kAsientos{{"SUN_CODIGO", Value(std::int16_t{1})},
                                         {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}};

class Numeradores : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        admin->execute(
            "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
            "'NUMERADOR_ASIENTOS', 0)");
    }
    void fijar(const std::string& asignaciones, const db::Params& p = {}) {
        admin->execute("UPDATE IESUCURSALESNUM SET " + asignaciones + " WHERE SUN_CODIGO = 1", p);
    }
    int valor() { return contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = 1"); }
    static std::int32_t tomar(data::Session& s, db::Connection& c, std::string_view tope = "SUN_TOPE",
                              bool post = false, const data::CondicionNumerador& clave = kAsientos) {
        return data::IEObtenerNumerador(s, c, kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_ASIENTOS", clave,
                                        "Numeración de un Asiento", "SUN_VALOR", tope, post);
    }
    static std::int32_t tomar(prueba::Estacion& e, std::string_view tope = "SUN_TOPE", bool post = false) {
        return tomar(*e, *e.s->Graba_conexion, tope, post);
    }
};
ORV_ON_BOTH_ENGINES(Numeradores);

TEST_P(Numeradores, PreIncrementGivesTheNextValuePostIncrementTheStoredOne) {
    auto ana = estacion("ANA", "PC-ANA");
    struct Caso {
        bool post;
        int numero;
    } casos[] = {{false, 42}, {true, 41}};
    for (const Caso& c : casos) {
        fijar("SUN_VALOR = 41");
        EXPECT_EQ(tomar(*ana, "", c.post), c.numero);
        EXPECT_EQ(valor(), 42);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    EXPECT_TRUE(ana->host.messages().empty());
}

TEST_P(Numeradores, ALimitEqualToTheNumberIsAcceptedOneBelowIsExhausted) {
    auto ana = estacion("ANA", "PC-ANA");
    fijar("SUN_VALOR = 41, SUN_TOPE = 42");
    EXPECT_EQ(tomar(*ana), 42);
    ana->host.answer(MsgResult::Cancel);
    EXPECT_EQ(tomar(*ana), -1);
    ASSERT_EQ(ana->host.messages().size(), 1u);
    const ui::MessageBox& box = ana->host.messages()[0].box;
    EXPECT_EQ(box.title, "Numerador Agotado");
    EXPECT_EQ(box.buttons, ui::MsgButtons::RetryCancel);
    EXPECT_EQ(box.text,
              "El Numerador NUMERADOR_ASIENTOS supera el límite asignado.\r\n"
              "Solicite mas números a su Administrador y luego reintente.\r\n"
              "TABLA=IESUCURSALESNUM\r\nCLAVE=NUMERADOR_ASIENTOS\r\nCAMPO=SUN_VALOR");
    EXPECT_EQ(valor(), 42);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// A counter stored below what gives 1 gives no number, limit or not, inside a save and outside one: the
// box naming it, as at its final number, no question (only its correction helps), and the counter as it
// was.
TEST_P(Numeradores, ANumeratorThatWouldGiveANumberBelowOneIsRefusedNamingIt) {
    auto ana = estacion("ANA", "PC-ANA");
    struct Caso {
        const char* nombre;
        const char* asignaciones;
        bool post;
        int valor, numero;
    } casos[] = {
        {"at -5", "SUN_VALOR = -5", false, -5, -4},
        {"at -1", "SUN_VALOR = -1", false, -1, 0},
        {"at -1 under a limit", "SUN_VALOR = -1, SUN_TOPE = 100", false, -1, 0},
        {"at 0, post-increment", "SUN_VALOR = 0", true, 0, 0},
        {"at -3, post-increment", "SUN_VALOR = -3", true, -3, -3},
    };
    for (const Caso& c : casos)
        for (bool enGrabacion : {false, true}) {
            SCOPED_TRACE(std::string(c.nombre) + (enGrabacion ? " inside a save" : " outside a save"));
            fijar("SUN_TOPE = NULL");
            fijar(c.asignaciones);
            ana->host.expectMessage(
                ui::MsgIcon::Exclamation,
                "El Numerador NUMERADOR_ASIENTOS está en " + std::to_string(c.valor) + ": daría el número " +
                    std::to_string(c.numero) +
                    ", y los números empiezan en 1.\r\nAvise por favor a su Administrador "
                    "para que corrija el numerador.\r\nTABLA=IESUCURSALESNUM\r\n"
                    "CLAVE=NUMERADOR_ASIENTOS\r\nCAMPO=SUN_VALOR",
                MsgResult::OK, "Numerador Agotado");
            {
                std::optional<db::Transaction> grabacion;
                if (enGrabacion) grabacion.emplace(*ana->s->Graba_conexion);
                EXPECT_EQ(tomar(*ana, "SUN_TOPE", c.post), -1);
                if (grabacion) grabacion->commit();
            }
            EXPECT_EQ(ana->host.pendingAnswers(), 0u);
            EXPECT_EQ(valor(), c.valor);
        }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// A voucher book that keeps the next number to issue, drawn inside a save: the number it held, the book
// on the following one; at its final number that number is not issued (the numerator's limit box); at 0
// or below, where the number would be below 1, refused with the box naming the book, by its letter when
// the row is named by one, as the books' procedure names it; the book as it was.
TEST_P(Numeradores, ABookKeepingTheNextNumberIssuesItOrNamesItselfBelowOne) {
    auto ana = estacion("ANA", "PC-ANA");
    admin->execute(
        "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO) VALUES ('FC', 3, "
        "'A', "
        "0), ('ND', 2, 'B', 0)");
    const std::string kCorregir =
        ", y los números empiezan en 1.\r\nAvise por favor a su Administrador para que lo corrija.";
    struct Caso {
        const char* nombre;
        std::int32_t inicio;
        std::optional<std::int32_t> final;
        bool conLetra;
        std::int32_t numero;  // -1: none
        std::string texto;    // the box's, when none
    };
    const Caso casos[] = {
        {"at 15", 15, std::nullopt, true, 15, ""},
        {"at its final number", 41, 41, true, -1, "El Numerador FC00003 supera el límite asignado."},
        {"at 0", 0, std::nullopt, true, -1,
         "El talonario de comprobantes FC de la sucursal 3, letra A está en 0: daría el número 0" +
             kCorregir},
        {"at -3 under its final number", -3, 100, true, -1,
         "El talonario de comprobantes FC de la sucursal 3, letra A está en -3: daría el número -3" +
             kCorregir},
        {"at 0, named without its letter", 0, std::nullopt, false, -1,
         "El talonario de comprobantes ND de la sucursal 2 está en 0: daría el número 0" + kCorregir},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const char* tipo = c.conLetra ? "FC" : "ND";
        const std::int16_t sucursal = c.conLetra ? 3 : 2;
        const std::string libro =
            std::string("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = '") + tipo +
            "' AND TCO_LETRA = '" + (c.conLetra ? "A" : "B") + "'";
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ?, TCO_NUMEROFINAL = ? WHERE TCO_TIPO = ? AND "
            "TCO_LETRA = ?",
            {Value(c.inicio), c.final ? Value(*c.final) : Value(), Value(tipo),
             Value(c.conLetra ? "A" : "B")});
        data::CondicionNumerador condicion{{"TCO_TIPO", Value(tipo)}, {"TCO_SUCURSAL", Value(sucursal)}};
        if (c.conLetra) condicion.push_back({"TCO_LETRA", Value("A")});
        if (c.numero < 0) ana->host.expectMessage(c.texto, MsgResult::OK, "Numerador Agotado");
        {
            db::Transaction grabacion(*ana->s->Graba_conexion);
            EXPECT_EQ(data::NumeroPorEmitirTalonario(**ana, *ana->s->Graba_conexion, tipo, sucursal,
                                                     condicion, "Numeración de un Comprobante"),
                      c.numero);
            if (c.numero > 0) grabacion.commit();
        }
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_EQ(contar(libro), c.numero > 0 ? c.numero + 1 : c.inicio);
    }
    EXPECT_EQ(ana->host.messages().size(), 4u);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(Numeradores, RetryAfterTheAdministratorRaisedTheLimitTakesTheNumber) {
    auto ana = estacion("ANA", "PC-ANA");
    fijar("SUN_VALOR = 42, SUN_TOPE = 42");
    ana->host.answer(MsgResult::Retry);
    ana->host.alMostrar = [&](const ui::MessageBox&) { fijar("SUN_TOPE = 100"); };
    EXPECT_EQ(tomar(*ana), 43);
    EXPECT_EQ(ana->host.messages().size(), 1u);
}

TEST_P(Numeradores, TheRunningOutWarningComesEveryStepOfTheLastNumbers) {
    auto ana = estacion("ANA", "PC-ANA");
    fijar("SUN_TOPE = 100, SUN_CANTIDADEMISION = 500, SUN_ULTIMAEMISION = ?, SUN_VENCIMIENTO = ?",
          {Value(db::DateTime::date(2026, 11, 1)), Value(db::DateTime::date(2026, 12, 31))});
    struct Caso {
        int quedan, avisaQuedan, avisaCada;
        bool aviso;
    } casos[] = {{10, 10, 5, true}, {5, 10, 5, true},   {0, 10, 5, true},  {9, 10, 5, false},
                 {7, 10, 5, false}, {11, 10, 1, false}, {10, 0, 5, false}, {10, 10, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quedan);
        fijar("SUN_VALOR = ?, SUN_AVISAQUEDAN = ?, SUN_AVISACADA = ?",
              {Value(100 - c.quedan - 1), Value(c.avisaQuedan), Value(std::int16_t(c.avisaCada))});
        std::size_t antes = ana->host.messages().size();
        if (c.aviso) ana->host.answer(MsgResult::OK);
        EXPECT_EQ(tomar(*ana), 100 - c.quedan);
        ASSERT_EQ(ana->host.messages().size(), antes + (c.aviso ? 1 : 0));
        if (!c.aviso) continue;
        const ui::MessageBox& box = ana->host.messages().back().box;
        EXPECT_EQ(box.title, "Numerador por Agotarse");
        EXPECT_EQ(box.text,
                  "El Numerador NUMERADOR_ASIENTOS está por agotarse.\r\nSólo quedan " +
                      std::to_string(c.quedan) +
                      " disponibles.\r\nEl día 01/11/2026 se solicitaron 500 con Vencimiento el día "
                      "31/12/2026\r\nAvise por favor a su Administrador.\r\nTABLA=IESUCURSALESNUM\r\n"
                      "CLAVE=NUMERADOR_ASIENTOS\r\nCAMPO=SUN_VALOR");
    }
}

TEST_P(Numeradores, TheExpiryWarningComesWithEveryNumberOnceTheDateHasPassed) {
    auto ana = estacion("ANA", "PC-ANA");
    ana->s->GLO_FechaResto = db::DateTime::date(2026, 12, 21);
    fijar("SUN_TOPE = 1000, SUN_AVISAVENCIM = ?", {Value(db::DateTime::date(2026, 12, 21))});
    EXPECT_EQ(tomar(*ana), 1);  // not after it yet
    fijar("SUN_AVISAVENCIM = ?", {Value(db::DateTime::date(2026, 12, 20))});
    for (int n = 2; n <= 3; ++n) {
        ana->host.expectMessage(
            "El Numerador NUMERADOR_ASIENTOS está por vencer.\r\nEl día  se solicitaron 0", MsgResult::OK,
            "Numerador por Vencer");
        EXPECT_EQ(tomar(*ana), n);
    }
    EXPECT_EQ(ana->host.messages().size(), 2u);
    // Without a limit column no warning column is read.
    EXPECT_EQ(tomar(*ana, ""), 4);
    EXPECT_EQ(ana->host.messages().size(), 2u);
}

TEST_P(Numeradores, AnUnknownNumeratorChangesNothing) {
    auto ana = estacion("ANA", "PC-ANA");
    fijar("SUN_VALOR = 7");
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (2, 'NUMERADOR_ASIENTOS', "
        "0)");
    const char* asientos = "SUN_CODIGO = 1 and SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'";
    struct Caso {
        const char* tabla;
        const char* campo;
        data::CondicionNumerador clave;
        const char* tope;
        const char* condicion;
    } casos[] = {
        {"IESUCURSALESNUM",
         "SUN_VALOR",
         {{"SUN_CODIGO", Value(std::int16_t{1})}, {"SUN_NUMERADOR", Value("NO_EXISTE")}},
         "SUN_TOPE",
         "SUN_CODIGO = 1 and SUN_NUMERADOR = 'NO_EXISTE'"},
        {"IESUCURSALESNUM", "SUN_TOPE", kAsientos, "", asientos},  // not the counter of the table
        {"MAESTROCUENTAS", "SUN_VALOR", kAsientos, "", asientos},  // not a numerator table
        {"IESUCURSALESNUM",
         "SUN_VALOR",
         {{"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")}},
         "",
         "SUN_NUMERADOR = 'NUMERADOR_ASIENTOS'"},  // a key column missing
        {"IESUCURSALESNUM",
         "SUN_VALOR",
         {{"SUN_CODIGO", Value(std::int16_t{1})},
          {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")},
          {"1=1 OR SUN_CODIGO", Value(std::int16_t{2})}},
         "",
         "SUN_CODIGO = 1 and SUN_NUMERADOR = 'NUMERADOR_ASIENTOS' and 1=1 OR SUN_CODIGO = 2"},
        {"IESUCURSALESNUM", "SUN_VALOR", kAsientos, "SUN_TOPE; DROP TABLE IEBLOQUEOS", asientos},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla + std::string(" ") + c.campo);
        ana->host.answer(MsgResult::OK);
        EXPECT_EQ(data::IEObtenerNumerador(**ana, *ana->s->Graba_conexion, kBaseDeDatos, c.tabla,
                                           "NUMERADOR_ASIENTOS", c.clave, "t", c.campo, c.tope),
                  -1);
        const ui::MessageBox& box = ana->host.messages().back().box;
        EXPECT_EQ(box.title, "Mensaje de Error");
        EXPECT_EQ(box.text,
                  std::string("Numerador Inexistente\r\nCampo Numerador=") + c.tabla + " - " + c.condicion);
    }
    EXPECT_EQ(valor(), 7);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(Numeradores, ARolledBackSaveReturnsItsNumber) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    {
        db::Transaction grabacion(*ana->s->Graba_conexion);
        EXPECT_EQ(tomar(*ana), 1);
        EXPECT_EQ(tomar(*ana), 2);
    }  // rolled back
    EXPECT_EQ(valor(), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    db::Transaction grabacion(*luis->s->Graba_conexion);
    EXPECT_EQ(tomar(*luis), 1);
    grabacion.commit();
    EXPECT_EQ(valor(), 1);
}

// Inside a save the numerator's row is held until the save ends: a raised limit could not be seen,
// so the user is told and the save stops (on SQLite once the save has ended).
TEST_P(Numeradores, AnExhaustedNumeratorInsideASaveRefusesWithoutAQuestion) {
    auto ana = estacion("ANA", "PC-ANA");
    fijar("SUN_VALOR = 5, SUN_TOPE = 5");
    ana->host.expectMessage("supera el límite asignado", MsgResult::OK, "Numerador Agotado");
    {
        db::Transaction grabacion(*ana->s->Graba_conexion);
        EXPECT_EQ(tomar(*ana), -1);
        EXPECT_EQ(ana->host.messages().size(), isSqlite() ? 0u : 1u);
        // The numerator is let go at once, not when the save ends.
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
    }
    ASSERT_EQ(ana->host.messages().size(), 1u);
    EXPECT_EQ(ana->host.messages()[0].box.buttons, ui::MsgButtons::OK);
    EXPECT_EQ(valor(), 5);
}

TEST_P(Numeradores, BranchNumeratorReaders) {
    auto ana = estacion("ANA", "PC-ANA");
    fijar("SUN_VALOR = 5");
    EXPECT_TRUE(data::ExisteNumeradorSucursal(**ana, 1, "NUMERADOR_ASIENTOS"));
    EXPECT_FALSE(data::ExisteNumeradorSucursal(**ana, 2, "NUMERADOR_ASIENTOS"));
    EXPECT_EQ(data::ObtenerProximoNumeroSucursal(**ana, 1, "NUMERADOR_ASIENTOS"), 6);
    EXPECT_EQ(data::ObtenerProximoNumeroSucursal(**ana, 1, "NUMERADOR_CARATULAS"), 0);
    fijar("SUN_VALOR = NULL");
    EXPECT_EQ(data::ObtenerProximoNumeroSucursal(**ana, 1, "NUMERADOR_ASIENTOS"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

TEST_P(Numeradores, IdentificationsAreConsecutiveAndARollbackReturnsThem) {
    admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 10)");
    auto ana = estacion("ANA", "PC-ANA");
    {
        db::Transaction grabacion(*ana->s->Graba_conexion);
        ASSERT_TRUE(data::ObtenerIdentificacion(**ana, ana->s->GLO_Identificacion));
        EXPECT_EQ(ana->s->GLO_Identificacion, 11);
        ASSERT_TRUE(data::ObtenerIdentificacion(**ana, ana->s->GLO_Identificacion));
        EXPECT_EQ(ana->s->GLO_Identificacion, 12);
    }
    db::Transaction grabacion(*ana->s->Graba_conexion);
    ASSERT_TRUE(data::ObtenerIdentificacion(**ana, ana->s->GLO_Identificacion));
    EXPECT_EQ(ana->s->GLO_Identificacion, 11);
    grabacion.commit();
}

TEST_P(Numeradores, ImplementationDateOrTheStartOfTime) {
    admin->execute("INSERT INTO IMPLEMENTACIONESFECHA (IFH_CODIGO, IFH_FECHAVIGENCIA) VALUES (7, ?)",
                   {Value(db::DateTime::date(2021, 3, 1))});
    auto ana = estacion("ANA", "PC-ANA");
    EXPECT_EQ(data::ObtenerFechaVigenciaImplementacion(**ana, 7), db::DateTime::date(2021, 3, 1));
    ana->host.expectMessage("No se ha encontrado la fecha de vigencia de esta implementación.", MsgResult::OK,
                            "Atención");
    EXPECT_EQ(data::ObtenerFechaVigenciaImplementacion(**ana, 12), db::DateTime::date(1900, 1, 1));
}

// The next-number procedures of the voucher books and of the settlements: the number inside the
// caller's save, on the books of three types and letters (none used yet).
class ProximosNumeros : public Numeradores {
  protected:
    void SetUp() override {
        Numeradores::SetUp();
        if (IsSkipped()) return;
        admin->execute("INSERT INTO PARAMETROSGRALES (PAR_REGISTRO, PAR_IDENTIFICACION) VALUES (1, 100)");
        for (const char* nombre :
             {"GETS_PROX_IDENTIFICACION", "GETS_PROX_NRO_TIPOCOMPR", "GETS_PROX_NRO_LIQUIDACION"})
            catalogo.add(db::Catalogue::global().require(nombre));
        for (const auto& [tipo, sucursal, letra] :
             {std::tuple{"FC", 3, "A"}, std::tuple{"FC", 3, "B"}, std::tuple{"ND", 2, "B"}})
            admin->execute(
                "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_NUMEROINICIO) VALUES "
                "(?, ?, ?, 0)",
                {Value(tipo), Value(static_cast<std::int16_t>(sucursal)), Value(letra)});
        ana = estacion("ANA", "PC-ANA");
        ana->s->Catalogo = &catalogo;
    }
    db::Catalogue catalogo;
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ProximosNumeros);

TEST_P(ProximosNumeros, VoucherAndSettlementNumbersInsideTheSave) {
    data::Session& s = **ana;
    const db::DateTime fecha = db::DateTime::date(2026, 12, 21);
    std::int32_t numero = 0;
    {
        data::TransaccionGrabacion grabacion(s);
        ASSERT_TRUE(data::ObtenerNumeroComprobante(s, "FC", "A", 3, fecha, numero));
        EXPECT_EQ(numero, 1);
        ASSERT_TRUE(data::ObtenerNumeroComprobante(s, "FC", "A", 3, fecha, numero));
        EXPECT_EQ(numero, 2);
        ASSERT_TRUE(data::ObtenerNumeroLiquidacion(s, 1, numero));
        EXPECT_EQ(numero, 1);
    }  // rolled back
    data::TransaccionGrabacion grabacion(s);
    ASSERT_TRUE(data::ObtenerNumeroComprobante(s, "FC", "A", 3, fecha, numero));
    EXPECT_EQ(numero, 1);
    EXPECT_TRUE(grabacion.CommitTrans());
    EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_LETRA = 'A'"),
              1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LIQUIDACIONESNUM"), 0);
}

// A save's statement that meets a record another station's save holds (the voucher book's row, which
// GETS_PROX_NRO_TIPOCOMPR advances) waits only the company's lock wait, then shows the lock box naming
// the table and, on PostgreSQL, the holder's user and machine; "Reintentar" once the other save has
// ended sends that statement again inside the same save, which commits the next number; "Cancelar"
// fails the save with a box in the program's words (the book, its holder, nothing saved; the engine's
// text only as its detail) and leaves the book as it was. The box stays open past the server's idle
// limit without the save losing its session. On SQLite the save that waits is one starting while
// another station's holds the file.
TEST_P(ProximosNumeros, ARecordHeldByAnotherSaveShowsTheLockBoxAndRetriesTheStatement) {
    db::ConnectionString corta = cs();
    corta.set("lock_timeout", "1");
    corta.set("idle_timeout", "1");
    corta.set("busy_timeout", "300");
    prueba::Estacion luis(corta, "LUIS", "PC-LUIS");
    luis.s->Catalogo = &catalogo;
    data::Session& s = *luis.s;
    const db::DateTime fecha = db::DateTime::date(2026, 12, 21);
    const char* kLibro =
        "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_LETRA = 'A'";
    for (bool reintenta : {true, false}) {
        SCOPED_TRACE(reintenta ? "Reintentar" : "Cancelar");
        std::optional<data::TransaccionGrabacion> deAna(std::in_place, **ana);
        ana->s->Graba_conexion->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = TCO_NUMEROINICIO WHERE TCO_TIPO = 'FC' AND "
            "TCO_LETRA = 'A'");
        const auto inicio = std::chrono::steady_clock::now();
        double espera = 0;
        luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                reintenta ? MsgResult::Retry : MsgResult::Cancel, prueba::kCajaBloqueo);
        luis.host.alMostrar = [&](const ui::MessageBox& caja) {
            if (caja.text.rfind("El Recurso", 0) != 0) return;
            espera = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            if (!isSqlite()) {
                // The holder ends the box: no label follows without its value.
                const std::string quien = "\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA";
                EXPECT_NE(caja.text.find("\r\nOBJETO=IETCOMPROBSUC\r\n"), std::string::npos) << caja.text;
                EXPECT_EQ(caja.text.substr(caja.text.size() - std::min(caja.text.size(), quien.size())),
                          quien)
                    << caja.text;
            }
            // Left open past the server's idle limit for a save.
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            deAna->CommitTrans();  // the other station's save ends while the box is open
        };
        std::int32_t numero = 0;
        if (isSqlite() && !reintenta) {
            // Given up at the save's start: it fails as before, nothing begun.
            EXPECT_THROW(data::TransaccionGrabacion grabacion(s), db::LockTimeout);
        } else {
            if (!reintenta)
                luis.host.expectMessage(ui::MsgIcon::Exclamation,
                                        "Otra estación tiene tomado el talonario de comprobantes FC de la "
                                        "sucursal 3, letra A\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA\r\nNo se "
                                        "grabó nada. Reintente cuando la otra estación termine.",
                                        MsgResult::OK, prueba::kCajaBloqueo);
            data::TransaccionGrabacion grabacion(s);
            const bool numerado = data::ObtenerNumeroComprobante(s, "FC", "A", 3, fecha, numero);
            EXPECT_EQ(numerado, reintenta);
            EXPECT_EQ(grabacion.CommitTrans(), reintenta);
            if (!reintenta) {
                EXPECT_NE(luis.host.messages().back().box.detail.find("lock timeout"), std::string::npos);
            }
        }
        luis.host.alMostrar = nullptr;
        EXPECT_GE(espera, 0.25);
        EXPECT_LT(espera, 4.0);
        EXPECT_EQ(contar(kLibro), 1);
        if (reintenta) {
            EXPECT_EQ(numero, 1);
        }
    }
    // The connection goes on saving.
    std::int32_t numero = 0;
    data::TransaccionGrabacion grabacion(s);
    ASSERT_TRUE(data::ObtenerNumeroComprobante(s, "FC", "A", 3, fecha, numero));
    EXPECT_TRUE(grabacion.CommitTrans());
    EXPECT_EQ(numero, 2);
}

// Any step of a save given up on in the lock box gets the save's box in the program's words: what another
// station holds (the table, or the counter a number is drawn from), who holds it, and that nothing was
// saved; the engine's text is its detail.
TEST_P(ProximosNumeros, CancelInTheLockBoxFailsTheSaveInTheProgramsWords) {
    if (isSqlite()) GTEST_SKIP() << "a SQLite save holds the whole file: no second save runs meanwhile";
    admin->execute("INSERT INTO LIQUIDACIONESNUM (LNU_CODIGOUEN, LNU_VALOR) VALUES (1, 5)");
    db::ConnectionString corta = cs();
    corta.set("lock_timeout", "1");
    prueba::Estacion luis(corta, "LUIS", "PC-LUIS");
    luis.s->Catalogo = &catalogo;
    struct Caso {
        const char* nombre;
        const char* tomar;  // what the other station's save writes
        std::string tomado;
        std::function<bool(std::int32_t&)> pedir;
        const char* valor;
        int antes;
    };
    const Caso casos[] = {
        {"identification", "UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = 101",
         "un registro que esta grabación necesita (tabla PARAMETROSGRALES)",
         [&](std::int32_t& n) { return data::ObtenerIdentificacion(*luis.s, n); },
         "SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES", 100},
        {"settlement number", "UPDATE LIQUIDACIONESNUM SET LNU_VALOR = 6",
         "el numerador de liquidaciones de la UEN 1",
         [&](std::int32_t& n) { return data::ObtenerNumeroLiquidacion(*luis.s, 1, n); },
         "SELECT LNU_VALOR FROM LIQUIDACIONESNUM", 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        data::TransaccionGrabacion deAna(**ana);
        ana->s->Graba_conexion->execute(c.tomar);
        luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                MsgResult::Cancel, prueba::kCajaBloqueo);
        luis.host.expectMessage(ui::MsgIcon::Exclamation,
                                "Otra estación tiene tomado " + c.tomado +
                                    "\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA\r\nNo se grabó nada. Reintente "
                                    "cuando la otra estación termine.",
                                MsgResult::OK, prueba::kCajaBloqueo);
        {
            data::TransaccionGrabacion grabacion(*luis.s);
            std::int32_t numero = 0;
            EXPECT_FALSE(c.pedir(numero));
            EXPECT_FALSE(grabacion.CommitTrans());
        }
        EXPECT_EQ(luis.host.pendingAnswers(), 0u);
        EXPECT_NE(luis.host.messages().back().box.detail.find("lock timeout"), std::string::npos);
        deAna.RollbackTrans();
        EXPECT_EQ(contar(c.valor), c.antes);
    }
}

TEST_P(ProximosNumeros, TheGatewayTwinsOnTheirConnections) {
    data::Session& s = **ana;
    s.GLO_ConexionNegocio = base->open();
    std::int32_t numero = 0, identificacion = 0;
    ASSERT_TRUE(data::ObtenerNumeroComprobante_ADO(s, "ND", "B", 2, db::DateTime::date(2026, 1, 5), numero));
    EXPECT_EQ(numero, 1);
    ASSERT_TRUE(data::ObtenerIdentificacion_ADO(s, identificacion));
    EXPECT_EQ(identificacion, 101);
    s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
    ASSERT_TRUE(data::ObtenerIdentificacion_SQLADO(s, identificacion));
    EXPECT_EQ(identificacion, 102);
    ASSERT_TRUE(
        data::ObtenerNumeroComprobante_SQLADO(s, "ND", "B", 2, db::DateTime::date(2026, 1, 5), numero));
    EXPECT_EQ(numero, 2);
    s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
    ASSERT_TRUE(data::ObtenerIdentificacion_ADO(s, identificacion));
    EXPECT_EQ(identificacion, 102);  // the rolled-back save gave its number back
}

TEST_P(ProximosNumeros, NoIdentificationNoSave) {
    admin->execute("DELETE FROM PARAMETROSGRALES");
    data::Session& s = **ana;
    s.GLO_Identificacion = 0;
    ana->host.expectMessage("Función ObtenerIdentificacion_ADO", MsgResult::OK, "Atención");
    EXPECT_FALSE(data::ObtenerIdentificacion_ADO(s, s.GLO_Identificacion, s.Graba_conexion.get()));
    ana->host.answer(MsgResult::OK);  // the save error box
    data::TransaccionGrabacion grabacion(s);
    EXPECT_FALSE(data::ObtenerIdentificacion(s, s.GLO_Identificacion));
    EXPECT_EQ(s.GLO_Identificacion, 0);
}

// A procedure that runs well but hands back no number (Null): every form of the call shows its save
// error box (a voucher book's or the settlement counter's, one naming it), leaves the caller's number as it
// was and fails the save, which can then not be committed; what the save wrote before is rolled back. No
// number 0 ever reaches a row.
TEST_P(ProximosNumeros, NoNumberFromTheProcedureFailsTheSave) {
    db::Catalogue sinNumero;
    auto nulo = [](int salida) {
        return [salida](db::ProcedureCall& c) {
            c.setOutput(salida, Value());
            c.setReturn(Value(std::int32_t{0}));
        };
    };
    sinNumero.add({"GETS_PROX_IDENTIFICACION",
                   {{"CODIGO", db::adSmallInt}, {"IDENTIFICACION", db::adInteger, db::Direction::Output}},
                   db::adInteger,
                   nulo(1)});
    sinNumero.add({"GETS_PROX_NRO_TIPOCOMPR",
                   {{"TIPO", db::adVarChar},
                    {"LETRA", db::adVarChar},
                    {"SUCURSAL", db::adSmallInt},
                    {"FECHA", db::adVarChar},
                    {"NUMERO", db::adInteger, db::Direction::Output}},
                   db::adInteger,
                   nulo(4)});
    sinNumero.add({"GETS_PROX_NRO_LIQUIDACION",
                   {{"UEN", db::adSmallInt}, {"NUMERO", db::adInteger, db::Direction::Output}},
                   db::adInteger,
                   nulo(1)});
    data::Session& s = **ana;
    s.GLO_ConexionNegocio = base->open();
    const db::DateTime fecha = db::DateTime::date(2026, 12, 21);
    const std::string grabar = "Ha Ocurrido un Error al Intentar Grabar en:  ";
    // A voucher book's number is told naming the book.
    const std::string kNoSeObtuvo =
        "No se pudo obtener el próximo número del talonario de comprobantes FC de la sucursal 3, letra A.";
    enum class Grabacion { Rdo, Ado, Ninguna };
    struct Caso {
        const char* nombre;
        Grabacion grabacion;
        std::string caja, titulo;
        std::function<bool(std::int32_t&)> pedir;
    };
    const Caso casos[] = {
        {"identification", Grabacion::Rdo, grabar + "ObtenerIdentificacion", "Error grave..!!!",
         [&](std::int32_t& n) { return data::ObtenerIdentificacion(s, n); }},
        {"voucher number", Grabacion::Rdo, kNoSeObtuvo, "Mensaje de Error",
         [&](std::int32_t& n) { return data::ObtenerNumeroComprobante(s, "FC", "A", 3, fecha, n); }},
        {"settlement number", Grabacion::Rdo,
         "No se pudo obtener el próximo número del numerador de liquidaciones de la UEN 1.",
         "Mensaje de Error", [&](std::int32_t& n) { return data::ObtenerNumeroLiquidacion(s, 1, n); }},
        {"identification through the gateway", Grabacion::Ninguna, "Función ObtenerIdentificacion_ADO",
         "Atención", [&](std::int32_t& n) { return data::ObtenerIdentificacion_ADO(s, n); }},
        {"identification in a gateway save", Grabacion::Ado, "Función ObtenerIdentificacion_SQLADO",
         "Atención", [&](std::int32_t& n) { return data::ObtenerIdentificacion_SQLADO(s, n); }},
        {"voucher number through the gateway", Grabacion::Ninguna, kNoSeObtuvo, "Mensaje de Error",
         [&](std::int32_t& n) { return data::ObtenerNumeroComprobante_ADO(s, "FC", "A", 3, fecha, n); }},
        {"voucher number in a gateway save", Grabacion::Ado, kNoSeObtuvo, "Mensaje de Error",
         [&](std::int32_t& n) { return data::ObtenerNumeroComprobante_SQLADO(s, "FC", "A", 3, fecha, n); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        s.ProcesoGrabacion.clear();
        std::int32_t numero = 77;
        auto pedirSinNumero = [&] {
            s.Catalogo = &sinNumero;
            ana->host.expectMessage(c.caja, MsgResult::OK, c.titulo);
            EXPECT_FALSE(c.pedir(numero));
            s.Catalogo = &catalogo;
            EXPECT_EQ(numero, 77);
            EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        };
        switch (c.grabacion) {
            case Grabacion::Rdo: {
                data::TransaccionGrabacion grabacion(s);
                std::int32_t previo = 0;
                ASSERT_TRUE(data::ObtenerNumeroComprobante(s, "FC", "B", 3, fecha, previo));
                pedirSinNumero();
                EXPECT_FALSE(grabacion.CommitTrans());
                break;
            }
            case Grabacion::Ado: {
                s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
                std::int32_t previo = 0;
                ASSERT_TRUE(data::ObtenerNumeroComprobante_SQLADO(s, "FC", "B", 3, fecha, previo));
                pedirSinNumero();
                EXPECT_THROW(s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion),
                             config::ErrorEjecucion);
                break;
            }
            case Grabacion::Ninguna:
                pedirSinNumero();
                break;
        }
        EXPECT_EQ(contar("SELECT SUM(TCO_NUMEROINICIO) FROM IETCOMPROBSUC"), 0);
    }
}

// A book that cannot give a number says so naming the book, alike on both engines and in every form
// of the call: at its final number, at the highest number its column holds (never the engine's
// overflow), or missing. Nothing is written: the book stays as it was and the save cannot commit.
TEST_P(ProximosNumeros, ABookWithoutANumberLeftSaysWhichBookAndWritesNothing) {
    data::Session& s = **ana;
    s.GLO_ConexionNegocio = base->open();
    const db::DateTime fecha = db::DateTime::date(2026, 12, 21);
    const std::string kAgotado =
        "El talonario de comprobantes FC de la sucursal 3, letra A no tiene más números: ";
    struct Caso {
        const char* nombre;
        std::int32_t inicio;
        std::optional<std::int32_t> final;
        const char* letra;
        std::string texto, titulo;
    };
    const Caso casos[] = {
        {"at its final number", 41, 41, "A", kAgotado + "ya dio el 41, su número final." + kPedirNumeros,
         "Numerador Agotado"},
        {"at the highest number", 2147483647, std::nullopt, "A",
         kAgotado + "ya dio el 2147483647, el más alto que admite." + kPedirNumeros, "Numerador Agotado"},
        {"missing", 0, std::nullopt, "C",
         "No existe el talonario de comprobantes FC de la sucursal 3, letra C.\r\nAvise por favor a su "
         "Administrador para que lo dé de alta.\r\nNo se grabó nada.",
         "Talonario Inexistente"},
        {"stored below 0", -1, std::nullopt, "A",
         menorQueUno("El talonario de comprobantes FC de la sucursal 3, letra A", -1), "Numerador Agotado"},
        {"stored below 0 under its final number", -5, 100, "A",
         menorQueUno("El talonario de comprobantes FC de la sucursal 3, letra A", -5), "Numerador Agotado"},
    };
    enum class Forma { Rdo, AdoEnGrabacion, Ado };
    for (const Caso& c : casos) {
        admin->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ?, TCO_NUMEROFINAL = ? WHERE TCO_TIPO = 'FC' "
            "AND TCO_LETRA = 'A'",
            {Value(c.inicio), c.final ? Value(*c.final) : Value()});
        for (Forma forma : {Forma::Rdo, Forma::AdoEnGrabacion, Forma::Ado}) {
            SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(static_cast<int>(forma)));
            std::int32_t numero = 77;
            ana->host.expectMessage(ui::MsgIcon::Exclamation, c.texto, MsgResult::OK, c.titulo);
            switch (forma) {
                case Forma::Rdo: {
                    data::TransaccionGrabacion grabacion(s);
                    EXPECT_FALSE(data::ObtenerNumeroComprobante(s, "FC", c.letra, 3, fecha, numero));
                    EXPECT_FALSE(grabacion.CommitTrans());
                    break;
                }
                case Forma::AdoEnGrabacion:
                    s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
                    EXPECT_FALSE(data::ObtenerNumeroComprobante_SQLADO(s, "FC", c.letra, 3, fecha, numero));
                    EXPECT_THROW(s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion),
                                 config::ErrorEjecucion);
                    break;
                case Forma::Ado:
                    EXPECT_FALSE(data::ObtenerNumeroComprobante_ADO(s, "FC", c.letra, 3, fecha, numero));
                    break;
            }
            EXPECT_EQ(numero, 77);
            EXPECT_EQ(ana->host.pendingAnswers(), 0u);
            EXPECT_EQ(
                contar(
                    "SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_LETRA = 'A'"),
                c.inicio);
            EXPECT_EQ(contar("SELECT COUNT(*) FROM IETCOMPROBSUC"), 3);
        }
    }
}

// A settlement counter with no number left says so naming the UEN, as a voucher book does: at its limit
// or at the highest number its column holds. The counter stays as it was and the save cannot commit.
TEST_P(ProximosNumeros, ASettlementCounterWithoutANumberLeftSaysWhichAndWritesNothing) {
    data::Session& s = **ana;
    const std::string kAgotado = "El numerador de liquidaciones de la UEN 1 no tiene más números: ya dio el ";
    struct Caso {
        const char* nombre;
        std::int32_t valor;
        std::optional<std::int32_t> tope;
        std::string texto;
    } casos[] = {
        {"at its limit", 9, 9, kAgotado + "9, su número final." + kPedirNumeros},
        {"at the highest number", 2147483647, std::nullopt,
         kAgotado + "2147483647, el más alto que admite." + kPedirNumeros},
        {"at the highest number, its limit above", 2147483647, 0,
         kAgotado + "2147483647, el más alto que admite." + kPedirNumeros},
        {"stored below 0", -1, std::nullopt, menorQueUno("El numerador de liquidaciones de la UEN 1", -1)},
        {"stored below 0 under its limit", -3, 9,
         menorQueUno("El numerador de liquidaciones de la UEN 1", -3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        admin->execute("DELETE FROM LIQUIDACIONESNUM");
        admin->execute("INSERT INTO LIQUIDACIONESNUM (LNU_CODIGOUEN, LNU_VALOR, LNU_TOPE) VALUES (1, ?, ?)",
                       {Value(c.valor), c.tope ? Value(*c.tope) : Value()});
        ana->host.expectMessage(ui::MsgIcon::Exclamation, c.texto, MsgResult::OK, "Numerador Agotado");
        std::int32_t numero = 77;
        {
            data::TransaccionGrabacion grabacion(s);
            EXPECT_FALSE(data::ObtenerNumeroLiquidacion(s, 1, numero));
            EXPECT_FALSE(grabacion.CommitTrans());
        }
        EXPECT_EQ(numero, 77);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT LNU_VALOR FROM LIQUIDACIONESNUM WHERE LNU_CODIGOUEN = 1"), c.valor);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM LIQUIDACIONESNUM"), 1);
    }
}

// The identifications' counter stored below 0, whose next number would be below 1, gives none in every
// form of the call: the "Numerador Agotado" box naming it and no other (inside a save it says that
// nothing was saved; on a connection of the caller's the caller says what its save keeps), the caller's
// identification and the counter as they were, and a save that cannot commit.
TEST_P(ProximosNumeros, AnIdentificationCounterStoredBelowZeroGivesNoneNamingIt) {
    data::Session& s = **ana;
    s.GLO_ConexionNegocio = base->open();
    const std::string kNadaGrabado = "\r\nNo se grabó nada.";
    enum class Forma { Rdo, AdoEnGrabacion, Ado };
    for (const std::int32_t valor : {-1, -5})
        for (const Forma forma : {Forma::Rdo, Forma::AdoEnGrabacion, Forma::Ado}) {
            SCOPED_TRACE(std::to_string(valor) + " " + std::to_string(static_cast<int>(forma)));
            admin->execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = ?", {Value(valor)});
            std::string texto = menorQueUno("El numerador de identificaciones", valor);
            if (forma == Forma::Ado) texto.resize(texto.size() - kNadaGrabado.size());
            ana->host.expectMessage(ui::MsgIcon::Exclamation, texto, MsgResult::OK, "Numerador Agotado");
            const std::size_t antes = ana->host.messages().size();
            std::int32_t identificacion = 77;
            switch (forma) {
                case Forma::Rdo: {
                    data::TransaccionGrabacion grabacion(s);
                    EXPECT_FALSE(data::ObtenerIdentificacion(s, identificacion));
                    EXPECT_FALSE(grabacion.CommitTrans());
                    break;
                }
                case Forma::AdoEnGrabacion:
                    s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
                    EXPECT_FALSE(data::ObtenerIdentificacion_SQLADO(s, identificacion));
                    EXPECT_THROW(s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion),
                                 config::ErrorEjecucion);
                    break;
                case Forma::Ado:
                    EXPECT_FALSE(data::ObtenerIdentificacion_ADO(s, identificacion));
                    break;
            }
            EXPECT_EQ(identificacion, 77);
            EXPECT_EQ(ana->host.pendingAnswers(), 0u);
            EXPECT_EQ(ana->host.messages().size(), antes + 1);
            EXPECT_EQ(contar("SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES"), valor);
        }
    // At 0 the first identification is 1.
    admin->execute("UPDATE PARAMETROSGRALES SET PAR_IDENTIFICACION = 0");
    std::int32_t identificacion = 0;
    data::TransaccionGrabacion grabacion(s);
    ASSERT_TRUE(data::ObtenerIdentificacion(s, identificacion));
    EXPECT_TRUE(grabacion.CommitTrans());
    EXPECT_EQ(identificacion, 1);
}

// A numerator at the highest number its column holds has no number left: its own box, inside a save
// and outside one, and the counter as it was.
TEST_P(Numeradores, ANumeratorAtTheHighestNumberIsExhausted) {
    auto ana = estacion("ANA", "PC-ANA");
    // The highest number itself is still given.
    fijar("SUN_VALOR = 2147483646");
    EXPECT_EQ(tomar(*ana), 2147483647);
    EXPECT_TRUE(ana->host.messages().empty());
    fijar("SUN_VALOR = 2147483647");
    const std::string texto =
        "El Numerador NUMERADOR_ASIENTOS llegó al número más alto que admite (2147483647): no le quedan "
        "números.\r\nAvise por favor a su Administrador.\r\nTABLA=IESUCURSALESNUM\r\nCLAVE=NUMERADOR_ASIENTOS"
        "\r\nCAMPO=SUN_VALOR";
    for (bool enGrabacion : {false, true}) {
        SCOPED_TRACE(enGrabacion ? "inside a save" : "outside a save");
        ana->host.expectMessage(ui::MsgIcon::Exclamation, texto, MsgResult::OK, "Numerador Agotado");
        {
            std::optional<db::Transaction> grabacion;
            if (enGrabacion) grabacion.emplace(*ana->s->Graba_conexion);
            EXPECT_EQ(tomar(*ana), -1);
        }
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_EQ(valor(), 2147483647);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// Two separate processes take 1,000 numbers each from the same numerator at once, each number in a
// save of its own, and every seventh save rolls back after taking its number. The committed numbers
// are 2,000 distinct consecutive numbers: a rollback leaves no gap.
TEST_P(Numeradores, TwoProcessesTakingNumbersAtOnceGetDistinctConsecutiveNumbers) {
    constexpr int kPorEstacion = 1000;
    const auto carpeta = prueba::scratchFolder("numeros");
    auto archivo = [&](int i) { return (carpeta / ("numeros_" + std::to_string(i))).string(); };
    std::string archivos[2] = {archivo(0), archivo(1)};
    prueba::Pipe salida;
    pid_t hijos[2];
    for (int i = 0; i < 2; ++i) {
        hijos[i] = fork();
        ASSERT_GE(hijos[i], 0);
        if (hijos[i] != 0) continue;
        int rc = 0;
        try {
            auto cs = base->cs();
            cs.set("busy_timeout", "30000");
            prueba::Estacion e(cs, i == 0 ? "ANA" : "LUIS", i == 0 ? "PC-ANA" : "PC-LUIS");
            std::ofstream out(archivos[i]);
            if (salida.receive() != 'G') _exit(3);
            db::Connection& graba = *e.s->Graba_conexion;
            for (int tomados = 0, intento = 0; tomados < kPorEstacion; ++intento) {
                db::Transaction grabacion(graba);
                std::int32_t n = tomar(*e.s, graba, "SUN_TOPE");
                if (n <= 0) _exit(4);
                if (intento % 7 == 6) continue;  // rolled back by the destructor
                grabacion.commit();
                out << n << '\n';
                ++tomados;
            }
            if (!e.host.messages().empty()) rc = 5;
        } catch (const std::exception& ex) {
            std::fprintf(stderr, "station %d: %s\n", i, ex.what());
            rc = 1;
        } catch (...) {
            rc = 2;
        }
        _exit(rc);
    }
    salida.send('G');
    salida.send('G');
    for (pid_t h : hijos) {
        const int status = prueba::terminarEstacion(h);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    }
    std::vector<int> numeros;
    std::vector<int> estacionDe(2 * kPorEstacion + 2, -1);
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(archivos[i]);
        for (int n; in >> n;) {
            numeros.push_back(n);
            if (n > 0 && n < static_cast<int>(estacionDe.size())) estacionDe[n] = i;
        }
        std::filesystem::remove(archivos[i]);
    }
    ASSERT_EQ(numeros.size(), 2u * kPorEstacion);
    // How often the numbering passed from one station to the other: the two really ran at once.
    int alternancias = 0;
    for (int n = 2; n <= 2 * kPorEstacion; ++n) alternancias += estacionDe[n] != estacionDe[n - 1];
    RecordProperty("alternancias", alternancias);
    std::sort(numeros.begin(), numeros.end());
    for (int i = 0; i < 2 * kPorEstacion; ++i) ASSERT_EQ(numeros[i], i + 1) << "gap or repeat at " << i;
    EXPECT_EQ(valor(), 2 * kPorEstacion);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// A station killed inside a numerator's lock (the bank vouchers' numerator, which a deposit or a bank
// voucher draws outside its save) leaves the lock's row behind; it does not stop the numerator: the
// next station's save draws the next number without a box.
TEST_P(Numeradores, AStationKilledHoldingTheNumeratorsLockDoesNotStopTheNextSave) {
    admin->execute(
        "INSERT INTO IESUCURSALESNUM (SUN_CODIGO, SUN_NUMERADOR, SUN_VALOR) VALUES (1, "
        "'NUMERADOR_DEBCRE_BANCARIOS', 7)");
    const data::CondicionNumerador bancarios{{"SUN_CODIGO", Value(std::int16_t{1})},
                                             {"SUN_NUMERADOR", Value("NUMERADOR_DEBCRE_BANCARIOS")}};
    auto tomarBancario = [&bancarios](data::Session& s, db::Connection& c) {
        return data::IEObtenerNumerador(s, c, kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_DEBCRE_BANCARIOS",
                                        bancarios, "Comprobante Bancario", "SUN_VALOR", "SUN_TOPE");
    };
    const pid_t ana = prueba::estacionQueMuere(
        base->cs(), "ANA", "PC-ANA", [&](prueba::Estacion& e, const std::function<void()>& retenido) {
            // The station dies right after its lock row is written, before the numerator moves on.
            const db::Procedure& real = db::Catalogue::global().require("Alta_BloqueoLogico");
            db::Procedure muere = real;
            muere.body = [&real, &retenido](db::ProcedureCall& c) {
                real.body(c);
                retenido();
            };
            db::Catalogue catalogo;
            catalogo.add(muere);
            e.s->Catalogo = &catalogo;
            tomarBancario(*e, *e.s->Graba_conexion);
            return false;
        });
    ASSERT_GT(ana, 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_CLAVE = 'NUMERADOR_DEBCRE_BANCARIOS'"), 1);
    prueba::matarEstacion(*admin, ana);

    auto luis = estacion("LUIS", "PC-LUIS");
    db::Connection& graba = *luis->s->Graba_conexion;
    db::Transaction grabacion(graba);
    EXPECT_EQ(tomarBancario(**luis, graba), 8);
    grabacion.commit();
    EXPECT_TRUE(luis->host.messages().empty());
    EXPECT_EQ(
        contar("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_NUMERADOR = 'NUMERADOR_DEBCRE_BANCARIOS'"),
        8);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// PostgreSQL: a station whose save holds the numerator's row keeps the next station waiting only the
// company's lock wait (here 1 s), which then shows the lock box; "Reintentar" once the first save has
// committed takes the next number, inside the second station's own save, which goes on.
TEST_P(Numeradores, ARowHeldByAnotherSaveShowsTheLockBoxWithinTheLockWait) {
    if (isSqlite()) GTEST_SKIP() << "a SQLite save holds the whole file: no second save runs meanwhile";
    db::ConnectionString corta = cs();
    corta.set("lock_timeout", "1");
    auto ana = estacion("ANA", "PC-ANA");
    prueba::Estacion luis(corta, "LUIS", "PC-LUIS");
    std::int32_t siguiente = 1;
    for (bool dentroDeGrabacion : {true, false}) {
        SCOPED_TRACE(dentroDeGrabacion ? "inside a save" : "outside a save");
        std::optional<db::Transaction> deAna(std::in_place, *ana->s->Graba_conexion);
        ASSERT_EQ(tomar(*ana), siguiente++);
        std::optional<db::Transaction> deLuis;
        if (dentroDeGrabacion) deLuis.emplace(*luis.s->Graba_conexion);
        const auto inicio = std::chrono::steady_clock::now();
        double espera = 0;
        luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                MsgResult::Retry, prueba::kCajaBloqueo);
        luis.host.alMostrar = [&](const ui::MessageBox& caja) {
            espera = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            EXPECT_NE(caja.text.find("IDENTIFICACION=NUMERADOR_ASIENTOS"), std::string::npos) << caja.text;
            deAna->commit();  // the first station's save ends while the box is open
        };
        EXPECT_EQ(tomar(luis), siguiente);
        EXPECT_GE(espera, 0.9);
        EXPECT_LT(espera, 4.0);
        luis.host.alMostrar = nullptr;
        if (deLuis) deLuis->commit();
        EXPECT_EQ(valor(), siguiente++);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

// A draw whose numerator's row cannot be read (its condition names a column the table lacks) tells its
// error, gives -1 and leaves no lock of its own; a lock another station holds stays (on PostgreSQL
// the row is read before the logical lock is taken; on SQLite the lock box comes first).
TEST_P(Numeradores, ADrawThatFailsLeavesNoLockOfItsOwnAndAnotherStationsLock) {
    auto ana = estacion("ANA", "PC-ANA");
    auto luis = estacion("LUIS", "PC-LUIS");
    const data::CondicionNumerador fallida{{"SUN_CODIGO", Value(std::int16_t{1})},
                                           {"SUN_NUMERADOR", Value("NUMERADOR_ASIENTOS")},
                                           {"SUN_NOEXISTE", Value(1)}};
    for (bool otraLoTiene : {false, true}) {
        SCOPED_TRACE(otraLoTiene ? "held by another station" : "free");
        if (otraLoTiene) {
            ASSERT_TRUE(data::IEBloquearReg(**luis, kBaseDeDatos, "IESUCURSALESNUM", "NUMERADOR_ASIENTOS",
                                            "Numeración de un Asiento", 0));
        }
        if (otraLoTiene && isSqlite())
            ana->host.expectMessage("USUARIO=LUIS", MsgResult::Cancel, prueba::kCajaBloqueo);
        else
            ana->host.expectMessage("Numero: ", MsgResult::OK, "Mensaje de Error");
        EXPECT_EQ(tomar(**ana, *ana->s->Graba_conexion, "SUN_TOPE", false, fallida), -1);
        EXPECT_EQ(ana->host.pendingAnswers(), 0u);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), otraLoTiene ? 1 : 0);
        EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS WHERE BLO_USUARIO = 'LUIS'"), otraLoTiene ? 1 : 0);
        EXPECT_EQ(valor(), 0);
    }
}

// Inside a save of the save protocol, whose other statements wait on with the lock box, the numerator's
// row stays the numerator's to answer: one box of its own, naming the numerator and the user and
// machine of the save that holds it, then the row asked for again and the next number taken.
TEST_P(Numeradores, ANumeratorRowHeldInsideASaveOfTheProtocolShowsItsOwnBox) {
    if (isSqlite()) GTEST_SKIP() << "a SQLite save holds the whole file: no second save runs meanwhile";
    db::ConnectionString corta = cs();
    corta.set("lock_timeout", "1");
    auto ana = estacion("ANA", "PC-ANA");
    prueba::Estacion luis(corta, "LUIS", "PC-LUIS");
    std::optional<data::TransaccionGrabacion> deAna(std::in_place, **ana);
    ASSERT_EQ(tomar(*ana), 1);
    luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red", MsgResult::Retry,
                            prueba::kCajaBloqueo);
    luis.host.alMostrar = [&](const ui::MessageBox& caja) {
        EXPECT_EQ(
            caja.text,
            "El Recurso se encuentra momentáneamente Bloqueado por la Red\r\nRECURSO=BASE_DE_DATOS\r\n"
            "OBJETO=IESUCURSALESNUM\r\nIDENTIFICACION=NUMERADOR_ASIENTOS\r\nUSUARIO=ANA\r\nMAQUINA=PC-ANA");
        deAna->CommitTrans();
    };
    data::TransaccionGrabacion grabacion(*luis.s);
    EXPECT_EQ(tomar(luis), 2);
    EXPECT_TRUE(grabacion.CommitTrans());
    luis.host.alMostrar = nullptr;
    EXPECT_EQ(luis.host.messages().size(), 1u);
    EXPECT_EQ(valor(), 2);
}

}  // namespace

namespace {

// PostgreSQL: a station frozen (SIGSTOP) inside its save right after drawing a numerator's number keeps
// the numerator's row for as long as it is frozen and its session lives. The next station's save hears
// of it in the lock box within its lock wait (here 1 s), whichever its answer: "Cancelar" draws no
// number (its save fails), "Reintentar" waits on and draws the next number once the frozen save has
// committed. Only the server's idle limit ends a frozen save (the keepalives of a stopped process are
// still answered by its system): its number was never committed, the next station draws it, with no
// box, and the frozen save cannot commit it once let go. No number is ever given twice.
TEST_P(Numeradores, AFrozenStationHoldingANumberIsHeardOfWithinTheLockWaitAndNoNumberIsGivenTwice) {
    if (isSqlite()) GTEST_SKIP() << "a SQLite save holds the whole file: no second save runs meanwhile";
    struct Caso {
        const char* nombre;
        MsgResult respuesta;
        bool terminadaPorElServidor;  // Ana's save left idle past its limit (1 s), Luis waiting up to 3 s
    };
    const Caso casos[] = {
        {"Cancelar", MsgResult::Cancel, false},
        {"Reintentar", MsgResult::Retry, false},
        {"ended by the server's idle limit", MsgResult::Cancel, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        db::ConnectionString deAnaCs = cs(), deLuisCs = cs();
        if (c.terminadaPorElServidor) deAnaCs.set("idle_timeout", "1");
        deLuisCs.set("lock_timeout", c.terminadaPorElServidor ? "3" : "1");
        const int antes = valor();
        prueba::Pipe numero;
        const pid_t ana = fork();
        ASSERT_GE(ana, 0);
        if (ana == 0) {
            int rc = 1;
            try {
                prueba::Estacion e(deAnaCs, "ANA", "PC-ANA");
                data::TransaccionGrabacion grabacion(*e);
                numero.send(static_cast<char>(tomar(e)));
                raise(SIGSTOP);  // frozen holding the row, until the test lets it go
                rc = grabacion.CommitTrans() && e.host.messages().empty() ? 0 : 4;
            } catch (...) {
                rc = 2;
            }
            _exit(rc);
        }
        const int deAna = numero.receive();
        ASSERT_EQ(deAna, antes + 1);
        int status = 0;
        ASSERT_EQ(waitpid(ana, &status, WUNTRACED), ana);
        ASSERT_TRUE(WIFSTOPPED(status));

        prueba::Estacion luis(deLuisCs, "LUIS", "PC-LUIS");
        std::vector<double> cajas;
        const auto inicio = std::chrono::steady_clock::now();
        luis.host.alMostrar = [&](const ui::MessageBox& caja) {
            cajas.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
            EXPECT_NE(caja.text.find("IDENTIFICACION=NUMERADOR_ASIENTOS"), std::string::npos) << caja.text;
            EXPECT_NE(caja.text.find("\r\nUSUARIO=ANA\r\nMAQUINA="), std::string::npos) << caja.text;
            // Answered "Reintentar": the frozen save is let go and commits while the box is up.
            if (c.respuesta == MsgResult::Retry) kill(ana, SIGCONT);
        };
        if (!c.terminadaPorElServidor)
            luis.host.expectMessage("El Recurso se encuentra momentáneamente Bloqueado por la Red",
                                    c.respuesta, prueba::kCajaBloqueo);
        std::int32_t deLuis = 0;
        {
            data::TransaccionGrabacion grabacion(*luis);
            deLuis = tomar(luis);
            if (deLuis > 0) {
                EXPECT_TRUE(grabacion.CommitTrans());
            }
        }
        const double tardo = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        if (c.terminadaPorElServidor) {
            EXPECT_TRUE(cajas.empty());
            EXPECT_EQ(deLuis, deAna);  // never committed by Ana
            EXPECT_LT(tardo, 3.0);
        } else {
            ASSERT_EQ(cajas.size(), 1u);
            EXPECT_GE(cajas[0], 0.9);
            EXPECT_LT(cajas[0], 3.0);
            EXPECT_EQ(deLuis, c.respuesta == MsgResult::Cancel ? -1 : deAna + 1);
        }
        if (c.respuesta == MsgResult::Cancel) {
            // Still frozen, or ended: let go, it commits its own number, or nothing.
            EXPECT_EQ(valor(), c.terminadaPorElServidor ? antes + 1 : antes);
            kill(ana, SIGCONT);
        }
        status = prueba::terminarEstacion(ana);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status) == 0, !c.terminadaPorElServidor) << "exit " << WEXITSTATUS(status);
        luis.host.alMostrar = nullptr;
        if (deLuis <= 0) {
            data::TransaccionGrabacion grabacion(*luis);
            EXPECT_EQ(tomar(luis), deAna + 1);
            EXPECT_TRUE(grabacion.CommitTrans());
        }
        EXPECT_EQ(valor(), c.terminadaPorElServidor ? antes + 1 : antes + 2);
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IEBLOQUEOS"), 0);
}

}  // namespace
