// Numbers drawn inside saves while several stations (processes of their own, each with its own
// connections) save at once, on both engines: the internal voucher of a book the system numbers by
// its highest (an input application), the application rows and the split row of a barter note, and the
// first weighing of a new counter. Every save goes through at its first try and no number is taken
// twice or skipped.
#include "platform/db/Catalogue.h"
#include "tests/support/Empresa.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using db::Value;

Value i16(int v) {
    return Value(static_cast<std::int16_t>(v));
}

class NumeracionEstaciones : public prueba::EmpresaTest {
  protected:
    static constexpr int kEstaciones = 8, kVeces = 10;

    // The call's arguments: every parameter of the procedure in its order, empty text or 0 by its type,
    // but for the positions given.
    static std::vector<Value> argumentos(const char* procedimiento, const std::map<int, Value>& dados) {
        const db::Procedure& p = db::Catalogue::global().require(procedimiento);
        std::vector<Value> a;
        for (std::size_t i = 0; i < p.parameters.size(); ++i) {
            if (auto d = dados.find(static_cast<int>(i)); d != dados.end()) {
                a.push_back(d->second);
                continue;
            }
            switch (p.parameters[i].type) {
                case db::adVarChar:
                    a.emplace_back(std::string());
                    break;
                case db::adSmallInt:
                    a.push_back(i16(0));
                    break;
                default:
                    a.emplace_back(std::int32_t{0});
            }
        }
        return a;
    }
    static db::CallResult llamar(db::Connection& c, const char* procedimiento,
                                 const std::map<int, Value>& dados) {
        db::CallResult r = db::Catalogue::global().call(c, procedimiento, argumentos(procedimiento, dados));
        if (r.returnValue.toInt32Or(-1) != 0)
            throw std::runtime_error(std::string(procedimiento) + " answered " + r.returnValue.toText());
        return r;
    }

    // `estaciones` processes start together; each runs `grabar` `veces` times, each time in a save of
    // its own on a connection of its own. Every save must commit at once.
    void aLaVez(int estaciones, int veces,
                const std::function<void(db::Connection&, int estacion, int vez)>& grabar) {
        prueba::Pipe salida;
        std::vector<pid_t> hijos;
        for (int i = 0; i < estaciones; ++i) {
            const pid_t h = fork();
            ASSERT_GE(h, 0);
            if (h != 0) {
                hijos.push_back(h);
                continue;
            }
            int rc = 0;
            try {
                auto c = db::open(cs());
                if (salida.receive() != 'G') _exit(3);
                for (int vez = 0; vez < veces; ++vez) {
                    db::Transaction t(*c);
                    grabar(*c, i, vez);
                    t.commit();
                }
            } catch (const std::exception& e) {
                std::fprintf(stderr, "station %d: %s\n", i, e.what());
                rc = 1;
            } catch (...) {
                rc = 2;
            }
            _exit(rc);
        }
        for (int i = 0; i < estaciones; ++i) salida.send('G');
        for (pid_t h : hijos) {
            const int status = prueba::terminarEstacion(h);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
        }
    }

    // The numbers of a column, in order; they must be 1 to `n`, each once.
    void contiguos(const std::string& sql, int n) {
        std::vector<int> vistos;
        for (db::RecordSet rs = admin->query(sql); !rs.eof(); rs.moveNext())
            vistos.push_back(rs.field(0).toInt32());
        ASSERT_EQ(static_cast<int>(vistos.size()), n) << sql;
        for (int i = 0; i < n; ++i) ASSERT_EQ(vistos[static_cast<std::size_t>(i)], i + 1) << sql;
    }

    // An input application's voucher of account `cuenta`: its header with number 0 (the book is not
    // pre-numbered: the save numbers it) and its application row.
    static void aplicacionInsumos(db::Connection& c, int cuenta) {
        const db::CallResult r = llamar(c, "ALTA_FACTURAVENTACABEZA",
                                        {{0, Value("AI")},
                                         {1, Value("AIVEN")},
                                         {2, Value("X")},
                                         {3, i16(1)},
                                         {4, Value(0)},
                                         {5, i16(1)},
                                         {6, Value(cuenta)},
                                         {7, Value("Cuenta")},
                                         {19, Value("05/03/2024")},
                                         {32, Value("AI")},
                                         {42, Value("01/01/1900")},
                                         {44, Value("A")},
                                         {45, i16(1)}});
        const Value numero = r.outputs.at(0);
        llamar(c, "ALTA_APLICFACVTAREMITO",
               {{0, i16(1)},
                {1, Value(cuenta)},
                {9, Value("AI")},
                {10, Value("AIVEN")},
                {11, Value("X")},
                {12, Value(1)},
                {13, numero},
                {14, Value(1)},
                {15, Value("05/03/2024")},
                {16, Value(10.0)},
                {26, Value("01")},
                {27, Value("01")},
                {28, Value(5)},
                {29, Value("H")},
                {30, Value("A")},
                {31, i16(1)}});
    }
    // A remito line of account `cuenta` waiting for its invoice part: 100 kilos.
    void remitoPendiente(int cuenta) {
        llamar(*admin, "ALTA_APLICFACVTAREMITO",
               {{0, i16(1)},
                {1, Value(cuenta)},
                {17, Value("E")},
                {18, Value("RM")},
                {19, Value("RMCOM")},
                {20, Value("R")},
                {21, Value(1)},
                {22, Value(cuenta)},
                {23, Value(1)},
                {24, Value("01/03/2024")},
                {25, Value(100.0)},
                {26, Value("01")},
                {27, Value("01")},
                {28, Value(5)},
                {30, Value("A")},
                {31, i16(1)}});
    }
    // A barter note of account `cuenta` in the pre-numbered book "NK" 1 "X": its number from the book,
    // its header, and 10 kilos of the account's pending remito line, whose rest goes on pending in a
    // new row.
    static void notaCanje(db::Connection& c, int cuenta) {
        const Value numero = llamar(c, "GETS_PROX_NRO_TIPOCOMPR",
                                    {{0, Value("NK")}, {1, Value("X")}, {2, i16(1)}, {3, Value("20240305")}})
                                 .outputs.at(0);
        llamar(c, "ALTA_NOTACANJECABEZA",
               {{0, Value("NK")},
                {1, Value("NKCAN")},
                {2, Value("X")},
                {3, i16(1)},
                {4, numero},
                {5, Value("05/03/2024")},
                {6, i16(1)},
                {7, Value(cuenta)},
                {8, Value("Cuenta")},
                {12, Value("10")},
                {27, Value("A")},
                {28, i16(1)}});
        const Value pendiente = c.scalar(
            "SELECT TRA_IDENTIFICACION FROM APLIFACVTAREMITO WHERE ARF_CODIGOMAE = ? AND ARF_FACTURALETRA IS "
            "NULL",
            {Value(cuenta)});
        llamar(c, "MODI_APLICFACVTAREMITO",
               {{0, Value("H")},
                {1, Value("NK")},
                {2, Value("NKCAN")},
                {3, Value("X")},
                {4, i16(1)},
                {5, numero},
                {6, Value(1)},
                {7, Value("05/03/2024")},
                {8, Value(10.0)},
                {9, Value(10.0)},
                {10, Value("F")},
                {11, pendiente},
                {12, i16(1)}});
    }
};
ORV_ON_BOTH_ENGINES(NumeracionEstaciones);

TEST_P(NumeracionEstaciones, EightStationsSavingInputApplicationsAllSaveWithContiguousNumbers) {
    aLaVez(kEstaciones, kVeces,
           [](db::Connection& c, int estacion, int) { aplicacionInsumos(c, 100 + estacion); });
    contiguos(
        "SELECT FVE_NUMEROCOMPROBANTE FROM FACTURAVENTACABEZA WHERE FVE_CODIGOCOMPROBANTE = 'AIVEN' ORDER BY "
        "1",
        kEstaciones * kVeces);
    contiguos("SELECT ARF_IDENTIFICACION FROM APLIFACVTAREMITO ORDER BY 1", kEstaciones * kVeces);
    // Each row names its own voucher.
    EXPECT_EQ(contar("SELECT COUNT(DISTINCT ARF_FACTURANUMERO) FROM APLIFACVTAREMITO"), kEstaciones * kVeces);
}

// Input applications and barter notes at once: the barter notes' numbers come from their pre-numbered
// book, but their split rows and the input applications' rows share one identification.
TEST_P(NumeracionEstaciones, EightStationsSavingInputApplicationsAndBarterNotesAllSaveWithContiguousNumbers) {
    prueba::fila(*admin, "IETCOMPROBSUC",
                 {{"TCO_TIPO", "NK"},
                  {"TCO_SUCURSAL", std::int16_t{1}},
                  {"TCO_LETRA", "X"},
                  {"TCO_NUMEROINICIO", std::int32_t{0}},
                  {"TCO_PRENUMERADO", std::int16_t{1}}});
    for (int i = 0; i < kEstaciones; ++i) remitoPendiente(100 + i);
    aLaVez(kEstaciones, 2 * kVeces, [](db::Connection& c, int estacion, int vez) {
        if (vez % 2 == 0)
            notaCanje(c, 100 + estacion);
        else
            aplicacionInsumos(c, 200 + estacion);
    });
    contiguos("SELECT CNC_NUMEROCOMPROBANTE FROM NOTACANJECABEZA ORDER BY 1", kEstaciones * kVeces);
    contiguos("SELECT FVE_NUMEROCOMPROBANTE FROM FACTURAVENTACABEZA ORDER BY 1", kEstaciones * kVeces);
    // Every account's remito line of 100 kilos: ten notes of 10, each on a row of its own (the first
    // nine split their row, the last takes what was left), nothing pending; and one row per input
    // application.
    contiguos("SELECT ARF_IDENTIFICACION FROM APLIFACVTAREMITO ORDER BY 1", 2 * kEstaciones * kVeces);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM APLIFACVTAREMITO WHERE ARF_FACTURALETRA IS NULL"), 0);
}

// A barter note's book that is neither pre-numbered nor printed: each stored note moves the number the
// next one is proposed; a pre-numbered or printed book's number is the numerator's, left alone here.
TEST_P(NumeracionEstaciones, ABarterNoteInAManualBookMovesItsProposedNumberOn) {
    struct Caso {
        const char* letra;
        std::int16_t prenumerado;
        const char* imprime;
        int despues;
    } casos[] = {{"X", 0, "N", 8}, {"A", 1, "N", 5}, {"B", 0, "S", 5}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.letra);
        const std::string codigo = std::string("NK") + k.letra;
        prueba::fila(
            *admin, "IETCOMPROBTCODIGO",
            {{"TCC_TIPO", "N" + std::string(k.letra)}, {"TCC_CODIGO", codigo}, {"TCC_IMPRIME", k.imprime}});
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "N" + std::string(k.letra)},
                      {"TCO_SUCURSAL", std::int16_t{1}},
                      {"TCO_LETRA", k.letra},
                      {"TCO_NUMEROINICIO", std::int32_t{5}},
                      {"TCO_PRENUMERADO", k.prenumerado}});
        for (int numero : {5, 7, 6}) {
            db::Transaction t(*admin);
            llamar(*admin, "ALTA_NOTACANJECABEZA",
                   {{0, Value("N" + std::string(k.letra))},
                    {1, Value(codigo)},
                    {2, Value(k.letra)},
                    {3, i16(1)},
                    {4, Value(numero)},
                    {5, Value("05/03/2024")},
                    {6, i16(1)},
                    {7, Value(100)},
                    {8, Value("Cuenta")},
                    {12, Value("10")},
                    {27, Value("A")},
                    {28, i16(1)}});
            t.commit();
        }
        EXPECT_EQ(contar("SELECT TCO_NUMEROINICIO FROM IETCOMPROBSUC WHERE TCO_LETRA = ?", {Value(k.letra)}),
                  k.despues);
    }
}

// The first weighing of a counter nobody has used yet, saved by two stations at once: the second
// station's save waits for the first one's and both go through, with 1 and 2.
TEST_P(NumeracionEstaciones, TwoStationsStartingAWeighingCounterGetOneAndTwo) {
    prueba::Pipe numeros;
    aLaVez(2, 1, [&numeros](db::Connection& c, int, int) {
        const db::CallResult r = db::Catalogue::global().call(c, "GETS_NUMEROPESADA",
                                                              {Value("P"), Value("E"), Value(7), Value(0)});
        // Held a moment inside the save: the other station's first number comes meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        numeros.send(static_cast<char>(r.outputs.at(0).toInt32()));
    });
    std::set<int> vistos{numeros.receive(), numeros.receive()};
    EXPECT_EQ(vistos, (std::set<int>{1, 2}));
    EXPECT_EQ(contar("SELECT PNU_ULTIMONUMERO FROM PESADASNUMERACION WHERE PNU_UEN = 7"), 2);
}

// The catalogues whose codes the database gives (load types, loads, voucher items), added by every
// station at once: each add goes through at its first try, with the next code after the highest.
TEST_P(NumeracionEstaciones, EightStationsAddingLoadTypesLoadsAndVoucherItemsAllSaveWithContiguousCodes) {
    const auto agregar = [](db::Connection& c, const char* procedimiento, const std::map<int, Value>& dados) {
        db::Catalogue::global().call(c, procedimiento, argumentos(procedimiento, dados));
    };
    aLaVez(kEstaciones, 3, [&agregar](db::Connection& c, int estacion, int) {
        const Value nombre("Estación " + std::to_string(estacion));
        agregar(c, "Nove_TipoCarga", {{1, nombre}, {2, Value("A")}, {6, Value("TIPOCARGA")}});
        agregar(c, "Alta_Cargas", {{1, nombre}, {16, Value("A")}});
        agregar(c, "Nove_ItemsComprobantes",
                {{1, nombre}, {13, Value("A")}, {17, Value("ITEMS_COMPROBANTES")}});
    });
    contiguos("SELECT TCA_CODIGO FROM TIPOCARGA ORDER BY 1", kEstaciones * 3);
    contiguos("SELECT CAR_CODIGO FROM CARGAS ORDER BY 1", kEstaciones * 3);
    contiguos("SELECT ITC_CODIGO FROM ITEMSCOMPROBANTES ORDER BY 1", kEstaciones * 3);
}

}  // namespace
