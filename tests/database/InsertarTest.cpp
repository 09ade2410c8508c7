// The insert procedures' common writer (procedimientos::insertar) on both engines: the insert it finds
// again for a table and its columns, and the call's arguments as they came, whether the row went in or not;
// and the dates the procedures read from their texts.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"
#include "tests/support/Engines.h"

#include <exception>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using procedimientos::Argumento;

class Insertar : public prueba::EmptyDatabaseTest {
  protected:
    void SetUp() override {
        prueba::EmptyDatabaseTest::SetUp();
        if (IsSkipped()) return;
        conn->execute(
            "CREATE TABLE INS_PRUEBA (INS_CODIGO INTEGER PRIMARY KEY, INS_NOMBRE VARCHAR(30), INS_DETALLE "
            "VARCHAR(30), INS_FECHA DATE, TRA_OPERACION VARCHAR(1))");
    }
    // One call of an insert with these arguments, as the catalogue makes it; its arguments after it.
    std::vector<db::Value> insertar(const std::vector<Argumento>& args, std::vector<db::Value> valores) {
        const db::Procedure proc{"Alta_Prueba", procedimientos::parametros(args), db::adInteger, {}};
        db::ProcedureCall c(proc, *conn, std::move(valores));
        try {
            procedimientos::insertar(c, "INS_PRUEBA", args);
        } catch (const std::exception&) {
            refusals_++;
        }
        return c.arguments();
    }
    std::string fila(int codigo) {
        db::RecordSet rs =
            conn->query("SELECT INS_NOMBRE, INS_DETALLE, TRA_OPERACION FROM INS_PRUEBA WHERE INS_CODIGO = ?",
                        {db::Value(codigo)});
        if (rs.eof()) return "(none)";
        std::string t;
        for (int i = 0; i < 3; ++i)
            t += (i ? "|" : "") + (rs.field(i).isNull() ? std::string("NULL") : rs.field(i).toText());
        return t;
    }
    int refusals_ = 0;
};

ORV_ON_BOTH_ENGINES(Insertar);

// The names of one insert, given as literals, as texts at other addresses, and a shorter list of the
// same table: each call's row takes its own columns.
TEST_P(Insertar, EachListOfColumnsWritesItsOwnColumns) {
    // Kept for the program's life, as the names an insert is given must be.
    static const std::string codigo = "INS_CODIGO", nombre = "INS_NOMBRE", detalle = "INS_DETALLE";
    const std::vector<Argumento> literales = {
        {"INS_CODIGO", procedimientos::kEntero}, {"INS_NOMBRE", procedimientos::kTexto}, {"", db::adInteger}};
    const std::vector<Argumento> copias = {{codigo.c_str(), procedimientos::kEntero},
                                           {nombre.c_str(), procedimientos::kTexto},
                                           {"", db::adInteger}};
    const std::vector<Argumento> otra = {{"INS_CODIGO", procedimientos::kEntero},
                                         {detalle.c_str(), procedimientos::kTexto},
                                         {"", db::adInteger}};
    const std::vector<Argumento> corta = {{"INS_CODIGO", procedimientos::kEntero}};
    const struct {
        const std::vector<Argumento>* args;
        std::vector<db::Value> valores;
        int codigo;
        std::string escrita;
    } casos[] = {
        {&literales, {db::Value(1), db::Value("Uno"), db::Value(7)}, 1, "Uno|NULL|A"},
        {&copias, {db::Value(2), db::Value("Dos"), db::Value(7)}, 2, "Dos|NULL|A"},
        {&otra, {db::Value(3), db::Value("Tres"), db::Value(7)}, 3, "NULL|Tres|A"},
        {&corta, {db::Value(4)}, 4, "NULL|NULL|A"},
        {&literales, {db::Value(5), db::Value("Cinco"), db::Value(7)}, 5, "Cinco|NULL|A"},
        {&otra, {db::Value(6), db::Value("Seis"), db::Value(7)}, 6, "NULL|Seis|A"},
    };
    for (const auto& caso : casos) {
        insertar(*caso.args, caso.valores);
        EXPECT_EQ(fila(caso.codigo), caso.escrita) << "row " << caso.codigo;
    }
    EXPECT_EQ(refusals_, 0);
}

// Whatever the insert does with them, the call's arguments are afterwards what the call gave: a
// long text, a number, a date still as its text, a position no column takes (or none); after a row
// written and after a row refused (its key taken, a date that is none).
TEST_P(Insertar, TheCallsArgumentsStayAsTheyCame) {
    const std::vector<Argumento> conHueco = {{"INS_CODIGO", procedimientos::kEntero},
                                             {"INS_NOMBRE", procedimientos::kTexto},
                                             {"", procedimientos::kTexto},
                                             {"INS_FECHA", procedimientos::kTexto, true},
                                             {"INS_DETALLE", procedimientos::kTexto}};
    const std::vector<Argumento> sinHueco = {{"INS_CODIGO", procedimientos::kEntero},
                                             {"INS_FECHA", procedimientos::kTexto, true},
                                             {"INS_NOMBRE", procedimientos::kTexto},
                                             {"INS_DETALLE", procedimientos::kTexto}};
    const std::string largo = "Un texto de mas de quince letras";
    const db::Value fecha("26/06/2015");
    const struct {
        const std::vector<Argumento>* args;
        std::vector<db::Value> valores;
        int rechazos;
    } casos[] = {
        {&conHueco,
         {db::Value(1), db::Value(largo.substr(0, 30)), db::Value("sin columna"), fecha, db::Value("x")},
         0},
        {&conHueco,
         {db::Value(1), db::Value("otra vez"), db::Value(largo), db::Value("27/06/2015"), db::Value()},
         1},
        {&conHueco,
         {db::Value(9), db::Value("mala fecha"), db::Value(), db::Value("no es fecha"), db::Value(largo)},
         2},
        {&sinHueco, {db::Value(2), fecha, db::Value(largo.substr(0, 30)), db::Value("y")}, 2},
        {&sinHueco, {db::Value(2), db::Value("27/06/2015"), db::Value("otra vez"), db::Value()}, 3},
        {&sinHueco, {db::Value(9), db::Value("no es fecha"), db::Value("mala fecha"), db::Value()}, 4},
        {&sinHueco, {db::Value(2), db::Value(), db::Value(largo), db::Value("otra vez")}, 5},
    };
    for (const auto& caso : casos) {
        const std::vector<db::Value> despues = insertar(*caso.args, caso.valores);
        EXPECT_EQ(refusals_, caso.rechazos);
        ASSERT_EQ(despues.size(), caso.valores.size());
        for (std::size_t i = 0; i < despues.size(); ++i) {
            EXPECT_EQ(despues[i].type(), caso.valores[i].type()) << "argument " << i;
            EXPECT_EQ(despues[i].toText(), caso.valores[i].toText()) << "argument " << i;
        }
    }
    EXPECT_EQ(fila(1), "Un texto de mas de quince letr|x|A");
    EXPECT_EQ(fila(2), "Un texto de mas de quince letr|y|A");
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM INS_PRUEBA WHERE INS_CODIGO IN (1, 2) AND INS_FECHA = ?",
                           {db::Value(db::DateTime::date(2015, 6, 26))})
                  .toInt32(),
              2);
    EXPECT_EQ(fila(9), "(none)");
}

// Texts that come back after others, more of them than a save sends, each read as the date it names
// whatever was read before it: blank texts are none, and a text that is no date is refused every time.
TEST(FechaProcedimiento, EachTextIsTheDateItNames) {
    const char* textos[] = {"26/06/2015", "01/07/2015", "26/06/2015", "01/01/1900",  "20150626",
                            "  ",         "31/12/2024", "2/3/2024",   "no es fecha", "26/06/2015",
                            "01/07/2015", "",           "20241231",   "01/01/1900",  "no es fecha",
                            "2/3/2024",   "31/12/2024", "29/02/2023"};
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        const std::optional<db::DateTime> esperada = db::DateTime::parse(t);
        const bool blanco = std::string(t).find_first_not_of(' ') == std::string::npos;
        if (blanco) {
            EXPECT_TRUE(procedimientos::fecha(db::Value(t)).isNull());
        } else if (!esperada) {
            EXPECT_THROW(procedimientos::fecha(db::Value(t)), db::ConversionError);
        } else {
            EXPECT_EQ(procedimientos::fecha(db::Value(t)).toDate(), *esperada);
        }
    }
    EXPECT_TRUE(procedimientos::fecha(db::Value()).isNull());
    EXPECT_EQ(procedimientos::fecha(db::Value(db::DateTime::date(2015, 6, 26))).toDate(),
              db::DateTime::date(2015, 6, 26));
}

}  // namespace
