// The mapping helper on a stand-in save into a table of its own: a fixture with two fields of one kind
// alike, or a value not of its kind, is refused naming them, with nothing saved; a save that writes a
// field from its sibling fails each field involved once, naming the columns; a field that adds a row
// shows as "TABLE.*"; a row under its key is compared with the same row (not the one it differs
// from least); the right table passes.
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
};

class MapeoGrabacion : public prueba::EngineTest {
  protected:
    // Saves `r` into a fresh database; `deLaFecha` writes the due date from the date, as a fault would.
    db::Connection& grabar(const Registro& r, bool deLaFecha = false) {
        conn.reset();
        fresh = std::make_unique<prueba::FreshDatabase>(GetParam());
        conn = fresh->open();
        conn->execute(
            "CREATE TABLE DOC (DOC_FECHA DATE, DOC_VTO DATE, DOC_IMPORTE NUMERIC(15,4), DOC_NOTA "
            "VARCHAR(20))");
        conn->execute("CREATE TABLE CUOTA (CUO_NUMERO INTEGER)");
        // Two books under their key, the record's drawing its next number: changing the book moves
        // the number from one row to the other, whichever row has the closer values.
        conn->execute(
            "CREATE TABLE LIBRO (LIB_TIPO VARCHAR(2) PRIMARY KEY, LIB_PROXIMO INTEGER, LIB_ULTIMA DATE)");
        conn->execute("INSERT INTO LIBRO VALUES ('FA', 41, '2024-02-20'), ('FB', 61, '2024-02-20')");
        conn->execute("UPDATE LIBRO SET LIB_PROXIMO = LIB_PROXIMO + 1, LIB_ULTIMA = ? WHERE LIB_TIPO = ?",
                      {db::Value(r.fecha), db::Value(r.libro)});
        conn->execute("INSERT INTO DOC VALUES (?, ?, ?, ?)",
                      {db::Value(r.fecha), db::Value(deLaFecha ? r.fecha : r.vencimiento),
                       db::Value(*db::Currency::parse(r.importe)), db::Value(r.nota)});
        for (int i = 1; i <= r.cuotas; ++i) conn->execute("INSERT INTO CUOTA VALUES (?)", {db::Value(i)});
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
            {"the amount",
             Clase::Importe,
             "1500.25",
             [](Registro& r) { r.importe = "1600.35"; },
             {"DOC.DOC_IMPORTE"}},
            {"the note", Clase::Texto, "Arqueo", [](Registro& r) { r.nota = "Cierre"; }, {"DOC.DOC_NOTA"}},
            {"the instalments", Clase::Opcion, "1", [](Registro& r) { r.cuotas = 2; }, {"CUOTA.*"}},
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
        prueba::VerificarMapeo<Registro>(
            Registro{}, tabla(), [&](const Registro& r) -> db::Connection& { return grabar(r, true); });
    });
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0], "the date (date \"2024-03-15\"):\n  changed, not listed: DOC.DOC_VTO");
    EXPECT_EQ(textos[1], "the due date (date \"2024-04-15\"):\n  listed, unchanged: DOC.DOC_VTO");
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
