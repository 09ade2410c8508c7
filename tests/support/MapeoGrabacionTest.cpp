// The mapping helper on a stand-in save into a table of its own: a fixture with two fields of one kind
// alike, or a value not of its kind, is refused naming them, with nothing saved; a save that writes a
// field from its sibling fails each field involved once, naming the columns; a field that adds a row
// shows as "TABLE.*"; a row under its key is compared with the same row (not the one it differs
// from least); a derived value computed wrong but moving with its field, or a constant written wrong,
// fails the row that pins its value; the audit's day compared by its day pins the working day; the
// right table passes.
#include "tests/support/Engines.h"
#include "tests/support/MapeoGrabacion.h"

#include <gtest/gtest-spi.h>
#include <memory>

namespace {

using prueba::Clase;

struct Registro {
    std::string fecha = "2024-03-15", vencimiento = "2024-04-15";
    std::string importe = "1500.25", nota = "Arqueo";
    int cuotas = 1;
    std::string libro = "FA";
    std::string jornada = "2024-03-20";  // the session's working day, which dates the audit row
};

// A fault planted in the stand-in save.
enum class Falla {
    Ninguna,
    VencimientoDeLaFecha,
    PesosSinCambio,
    EtiquetaSinCeros,
    CuotaRepetida,
    AuditoriaDeLaFecha
};

class MapeoGrabacion : public prueba::EngineTest {
  protected:
    // Saves `r` into a fresh database, with the fault `falla` planted: the due date written from the
    // date, the amount in pesos without the rate (4.25), the label "00001" without its zeros, every
    // instalment numbered 1, the audit row dated with the record's date instead of the working day.
    db::Connection& grabar(const Registro& r, Falla falla = Falla::Ninguna) {
        const bool deLaFecha = falla == Falla::VencimientoDeLaFecha;
        conn.reset();
        fresh = std::make_unique<prueba::FreshDatabase>(GetParam());
        conn = fresh->open();
        conn->execute(
            "CREATE TABLE DOC (DOC_FECHA DATE, DOC_VTO DATE, DOC_IMPORTE NUMERIC(15,4), DOC_NOTA "
            "VARCHAR(20), DOC_PESOS NUMERIC(15,4), DOC_ETIQUETA VARCHAR(5))");
        conn->execute("CREATE TABLE CUOTA (CUO_NUMERO INTEGER)");
        // Two books under their key, the record's drawing its next number: changing the book moves
        // the number from one row to the other, whichever row has the closer values.
        conn->execute(
            "CREATE TABLE LIBRO (LIB_TIPO VARCHAR(2) PRIMARY KEY, LIB_PROXIMO INTEGER, LIB_ULTIMA DATE)");
        conn->execute("INSERT INTO LIBRO VALUES ('FA', 41, '2024-02-20'), ('FB', 61, '2024-02-20')");
        conn->execute("UPDATE LIBRO SET LIB_PROXIMO = LIB_PROXIMO + 1, LIB_ULTIMA = ? WHERE LIB_TIPO = ?",
                      {db::Value(r.fecha), db::Value(r.libro)});
        const db::Currency importe = *db::Currency::parse(r.importe);
        const db::Currency pesos =
            falla == Falla::PesosSinCambio ? importe : db::Currency::fromDouble(importe.toDouble() * 4.25);
        conn->execute("INSERT INTO DOC VALUES (?, ?, ?, ?, ?, ?)",
                      {db::Value(r.fecha), db::Value(deLaFecha ? r.fecha : r.vencimiento), db::Value(importe),
                       db::Value(r.nota), db::Value(pesos),
                       db::Value(falla == Falla::EtiquetaSinCeros ? "1" : "00001")});
        // The audit row as the audit writer dates it: the working day, at the clock's time of day.
        conn->execute("CREATE TABLE AUDITORIA (AUD_FECHA TIMESTAMP)");
        db::DateTime dia = *db::DateTime::parse(falla == Falla::AuditoriaDeLaFecha ? r.fecha : r.jornada);
        const db::DateTime ahora = db::DateTime::now();
        dia.hour = ahora.hour;
        dia.minute = ahora.minute;
        dia.second = ahora.second;
        conn->execute("INSERT INTO AUDITORIA VALUES (?)", {db::Value(dia)});
        for (int i = 1; i <= r.cuotas; ++i)
            conn->execute("INSERT INTO CUOTA VALUES (?)", {db::Value(falla == Falla::CuotaRepetida ? 1 : i)});
        return *conn;
    }
    static std::vector<prueba::CampoGrabado<Registro>> tabla() {
        return {
            {"the date",
             Clase::Fecha,
             "2024-03-15",
             [](Registro& r) { r.fecha = "2024-03-18"; },
             {"DOC.DOC_FECHA", "LIBRO.LIB_ULTIMA"}},
            {"the due date",
             Clase::Fecha,
             "2024-04-15",
             [](Registro& r) { r.vencimiento = "2024-04-19"; },
             {"doc.doc_vto"}},
            // 1600.35 x 4.25; the label is the same in both saves, pinned on the row the amount rewrote.
            {"the amount",
             Clase::Importe,
             "1500.25",
             [](Registro& r) { r.importe = "1600.35"; },
             {"DOC.DOC_IMPORTE", "DOC.DOC_PESOS"},
             {{"DOC.DOC_PESOS", "6801.4875"}, {"doc.doc_etiqueta", "00001"}}},
            {"the note", Clase::Texto, "Arqueo", [](Registro& r) { r.nota = "Cierre"; }, {"DOC.DOC_NOTA"}},
            {"the instalments",
             Clase::Opcion,
             "1",
             [](Registro& r) { r.cuotas = 2; },
             {"CUOTA.*"},
             {{"CUOTA.CUO_NUMERO", "2"}}},
            {"the book",
             Clase::Codigo,
             "FA",
             [](Registro& r) { r.libro = "FB"; },
             {"LIBRO.LIB_PROXIMO", "LIBRO.LIB_ULTIMA"}},
        };
    }
    // The failures `cuerpo` reports, each as its message.
    template <class F>
    static std::vector<std::string> fallas(F&& cuerpo) {
        ::testing::TestPartResultArray resultados;
        {
            ::testing::ScopedFakeTestPartResultReporter espia(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultados);
            cuerpo();
        }
        std::vector<std::string> textos;
        for (int i = 0; i < resultados.size(); ++i) {
            std::string t = resultados.GetTestPartResult(i).message();
            if (t.rfind("Failed\n", 0) == 0) t.erase(0, 7);  // ADD_FAILURE's own first line
            textos.push_back(t);
        }
        return textos;
    }

    std::unique_ptr<prueba::FreshDatabase> fresh;
    std::unique_ptr<db::Connection> conn;
};
ORV_ON_BOTH_ENGINES(MapeoGrabacion);

TEST_P(MapeoGrabacion, TheRightTablePasses) {
    prueba::VerificarMapeo<Registro>(Registro{}, tabla(),
                                     [&](const Registro& r) -> db::Connection& { return grabar(r); });
}

TEST_P(MapeoGrabacion, AFieldWrittenFromItsSiblingFailsBothFieldsNamingTheColumns) {
    const auto textos = fallas([&] {
        prueba::VerificarMapeo<Registro>(Registro{}, tabla(), [&](const Registro& r) -> db::Connection& {
            return grabar(r, Falla::VencimientoDeLaFecha);
        });
    });
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0], "the date (date \"2024-03-15\"):\n  changed, not listed: DOC.DOC_VTO");
    EXPECT_EQ(textos[1], "the due date (date \"2024-04-15\"):\n  listed, unchanged: DOC.DOC_VTO");
}

// What the columns hold: each fault moves or keeps its columns as the right save does, and only the
// value the row gives names it.
TEST_P(MapeoGrabacion, AValueComputedOrWrittenWrongFailsTheRowThatPinsIt) {
    const struct {
        Falla falla;
        const char* texto;
    } casos[] = {
        {Falla::PesosSinCambio,
         "the amount (amount \"1500.25\"):\n  DOC.DOC_PESOS holds 1600.35, expected 6801.4875"},
        {Falla::EtiquetaSinCeros,
         "the amount (amount \"1500.25\"):\n  DOC.DOC_ETIQUETA holds 1, expected 00001"},
        {Falla::CuotaRepetida, "the instalments (option \"1\"):\n  CUOTA.CUO_NUMERO holds 1, expected 2"},
    };
    for (const auto& caso : casos) {
        const auto textos = fallas([&] {
            prueba::VerificarMapeo<Registro>(Registro{}, tabla(), [&](const Registro& r) -> db::Connection& {
                return grabar(r, caso.falla);
            });
        });
        EXPECT_EQ(textos, std::vector<std::string>{caso.texto});
    }
}

// A column given once per changed row holds one value for each, in any order; a value given for a
// table the change did not touch is named as such.
TEST_P(MapeoGrabacion, AValuePerChangedRowAndNoChangedRowAreTold) {
    auto t = tabla();
    t[4].cambiar = [](Registro& r) { r.cuotas = 3; };
    t[4].valores = {{"CUOTA.CUO_NUMERO", "3"}, {"CUOTA.CUO_NUMERO", "2"}};
    t[3].valores = {{"CUOTA.CUO_NUMERO", "1"}};
    const auto textos = fallas([&] {
        prueba::VerificarMapeo<Registro>(Registro{}, t,
                                         [&](const Registro& r) -> db::Connection& { return grabar(r); });
    });
    EXPECT_EQ(textos,
              std::vector<std::string>{
                  "the note (text \"Arqueo\"):\n  CUOTA.CUO_NUMERO holds no changed row, expected 1"});
}

// The audit's moment is compared as set or not, so a working day that dates it passes unseen; where
// the writer dates it with that day, comparing AUD_FECHA by its day lets the working day's row list it
// and pin it, and a day taken from another date fails both fields involved.
TEST_P(MapeoGrabacion, TheAuditDayComparedByItsDayPinsTheWorkingDay) {
    auto t = tabla();
    t.push_back({"the working day",
                 Clase::Fecha,
                 "2024-03-20",
                 [](Registro& r) { r.jornada = "2024-03-22"; },
                 {"AUDITORIA.AUD_FECHA"},
                 {{"AUDITORIA.AUD_FECHA", "2024-03-22"}}});
    const struct {
        bool porDia;
        Falla falla;
        std::vector<std::string> textos;
    } casos[] = {
        {true, Falla::Ninguna, {}},
        {true,
         Falla::AuditoriaDeLaFecha,
         {"the date (date \"2024-03-15\"):\n  changed, not listed: AUDITORIA.AUD_FECHA",
          "the working day (date \"2024-03-20\"):\n  listed, unchanged: AUDITORIA.AUD_FECHA\n  "
          "AUDITORIA.AUD_FECHA holds no changed row, expected 2024-03-22"}},
        {false,
         Falla::Ninguna,
         {"the working day (date \"2024-03-20\"):\n  listed, unchanged: AUDITORIA.AUD_FECHA\n  "
          "AUDITORIA.AUD_FECHA holds no changed row, expected 2024-03-22"}},
    };
    for (const auto& caso : casos) {
        prueba::OpcionesMapeo o;
        o.diaAuditoria = caso.porDia;
        const auto textos = fallas([&] {
            prueba::VerificarMapeo<Registro>(
                Registro{}, t, [&](const Registro& r) -> db::Connection& { return grabar(r, caso.falla); },
                o);
        });
        EXPECT_EQ(textos, caso.textos) << (caso.porDia ? "by its day" : "as set or not");
    }
}

TEST_P(MapeoGrabacion, AMissingOrWrongEntryIsNamed) {
    auto t = tabla();
    t[3].columnas = {"DOC.DOC_NOTA", "DOC.DOC_NOTAS"};
    t[4].columnas = {};
    const auto textos = fallas([&] {
        prueba::VerificarMapeo<Registro>(Registro{}, t,
                                         [&](const Registro& r) -> db::Connection& { return grabar(r); });
    });
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0], "the note (text \"Arqueo\"):\n  listed, no such stored column: DOC.DOC_NOTAS");
    EXPECT_EQ(textos[1], "the instalments (option \"1\"):\n  changed, not listed: CUOTA.*");
}

TEST_P(MapeoGrabacion, AFixtureWithTwoFieldsOfAKindAlikeIsRefusedBeforeAnySave) {
    auto t = tabla();
    t[1].valor = "2024-03-15";
    t[2].valor = "1500";
    t[3].valor = "";
    int grabaciones = 0;
    const auto textos = fallas([&] {
        prueba::VerificarMapeo<Registro>(Registro{}, t, [&](const Registro& r) -> db::Connection& {
            ++grabaciones;
            return grabar(r);
        });
    });
    EXPECT_EQ(grabaciones, 0);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(
        textos[0],
        "the fixture gives the date and the due date the same date \"2024-03-15\": a field written from the "
        "other would pass");
    EXPECT_EQ(textos[1], "the fixture's value of the amount (\"1500\") is no amount: an amount has cents");
    EXPECT_EQ(textos[2], "the fixture's value of the note (\"\") is no text: empty");
}

// An amount is judged by its size: a line of the other side stored negative is an amount of its kind.
TEST(MapeoGrabacionClases, AnAmountIsJudgedByItsSize) {
    const std::pair<const char*, const char*> casos[] = {
        {"1051.45", ""},
        {"-1051.45", ""},
        {"-999.50", "an amount is above 1,000"},
        {"-1500", "an amount has cents"},
    };
    for (const auto& [valor, por] : casos)
        EXPECT_EQ(prueba::mapeo::FueraDeClase(prueba::Clase::Importe, valor), por) << valor;
}

}  // namespace
