// The work table of the pending-items generation filled in one statement (SQLite's functions) against
// the row-by-row fill of the same listing: the same rows, values and storage, column by column, over
// listing rows at each conversion's edge; a value the rule refuses stops both, with nothing kept; an
// engine without functions leaves the fill to the row-by-row way.
#include "database/procedures/Pendientes.h"
#include "tests/support/Engines.h"
#include "vouchers/order_lines/CargaPendientes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using db::Value;
namespace pe = vouchers::pendientes;

class CargaPendientes : public prueba::EmptyDatabaseTest {
  protected:
    // A listing row as SQL literals: a usual remittance row, with `cambios` over it.
    static std::string fila(const std::map<std::string, std::string>& cambios) {
        static const std::vector<std::pair<std::string, std::string>> base = {
            {"ARTICULO", "'(01-000015) Semilla de soja'"},
            {"cuenta", "'O''Neil, Hnos.'"},
            {"Cantidad", "10"},
            {"ENVAUNID", "'Tn'"},
            {"CodigoUenMae", "1"},
            {"CodigoMae", "100"},
            {"RPE_TIPOCOMPROBANTE", "'PE'"},
            {"RPE_CODIGOCOMPROBANTE", "'NV'"},
            {"RPE_LETRACOMPROBANTE", "'X'"},
            {"RPE_SUCURSALCOMPROBANTE", "1"},
            {"RPE_NUMEROCOMPROBANTE", "7"},
            {"RPE_RENGLON", "1"},
            {"PEDIDOFECHA", "'2024-02-01 00:00:00'"},
            {"Pedido", "'NV-01-000007/1'"},
            {"ENTRADASALIDA", "'S'"},
            {"ComprobanteTipo", "'RG'"},
            {"ComprobanteCodigo", "'RP'"},
            {"ComprobanteLetra", "'R'"},
            {"ComprobanteSucursal", "2"},
            {"ComprobanteNumero", "55"},
            {"COMPROBANTERENGLON", "1"},
            {"ComprobanteFecha", "'2024-02-03 00:00:00'"},
            {"Comprobante", "'RP-0002-00000055/1'"},
            {"RPE_CANTIDADPEDIDA", "12.5"},
            {"CANTIDADFACTURADA", "0.0"},
            {"CANTIDADNC", "0.0"},
            {"marca", "0"},
            {"RPE_COMERCIALIZACION", "'CON'"},
            {"TRAIDENTIFICACION3N", "0"}};
        std::string sql;
        for (const auto& [campo, valor] : base) {
            const auto c = cambios.find(campo);
            sql += sql.empty() ? "SELECT " : ", ";
            sql += (c == cambios.end() ? valor : c->second) + " AS " + campo;
        }
        return sql;
    }
    static procedimientos::ConsultaPendientes listado(
        const std::vector<std::map<std::string, std::string>>& filas) {
        procedimientos::ConsultaPendientes q;
        for (const auto& f : filas) q.sql += (q.sql.empty() ? "" : " UNION ALL ") + fila(f);
        return q;
    }
    void tabla(const std::string& nombre) {
        conn->execute("CREATE TEMP TABLE " + nombre + " (" + procedimientos::kColumnasTrabajoPendientes +
                      ")");
    }
    // Every row of a work table in FILA's order, each column as SQLite stores it.
    std::vector<std::string> guardadas(const std::string& nombre) {
        db::RecordSet columnas = conn->query("SELECT name FROM pragma_table_info('" + nombre + "')");
        std::string sql;
        for (columnas.moveFirst(); !columnas.eof(); columnas.moveNext()) {
            const std::string c = columnas[0].toText();
            sql += sql.empty() ? "SELECT " : " || '|' || ";
            sql += "typeof(" + c + ") || ':' || quote(" + c + ")";
        }
        std::vector<std::string> filas;
        db::RecordSet rs = conn->query(sql + " FROM " + nombre + " ORDER BY FILA");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) filas.push_back(rs[0].toText());
        return filas;
    }
    int filaPorFila(const std::string& nombre, const procedimientos::ConsultaPendientes& q) {
        db::RecordSet rs = conn->query(q.sql, q.parametros);
        return pe::CargarFilaPorFila(*conn, nombre, rs, [](int) {});
    }
};
ORV_ON_BOTH_ENGINES(CargaPendientes);

// Each conversion's edges, in one listing (a column is typed by its first value in the record set the
// row-by-row fill reads): nulls, a date with its time, a barter note's article, a rubro of one two-byte
// letter, an article too short for its codes, a unit and an account cut inside accented letters, the
// quantities whose fourth decimal rounds half to even, a numeric text, a fractional identification.
TEST_P(CargaPendientes, OneStatementWritesTheRowsOfTheRowByRowFill) {
    if (!isSqlite()) GTEST_SKIP() << "the one-statement fill is SQLite's";
    const procedimientos::ConsultaPendientes q = listado({
        {},
        {{"ENVAUNID", "NULL"},
         {"cuenta", "NULL"},
         {"Pedido", "NULL"},
         {"ENTRADASALIDA", "NULL"},
         {"ComprobanteTipo", "NULL"},
         {"ComprobanteSucursal", "NULL"},
         {"ComprobanteNumero", "NULL"},
         {"COMPROBANTERENGLON", "NULL"},
         {"ComprobanteFecha", "NULL"},
         {"Comprobante", "NULL"},
         {"Cantidad", "0"},
         {"RPE_CANTIDADPEDIDA", "NULL"},
         {"CANTIDADFACTURADA", "NULL"},
         {"CANTIDADNC", "NULL"},
         {"marca", "NULL"},
         {"TRAIDENTIFICACION3N", "NULL"},
         {"ARTICULO", "NULL"}},
        {{"PEDIDOFECHA", "'2024-02-29 13:45:10'"}, {"ComprobanteFecha", "'2023-12-31'"}},
        {{"ARTICULO", "'NK-01-000003/1  **|**  (02-000020) Maíz'"}},
        {{"ARTICULO", "'(Ñ-000001) Ñandú'"}},
        {{"ARTICULO", "'(1'"}},
        {{"ENVAUNID", "'Bolsón 50 kg'"},
         {"cuenta", "'Agropecuaria Ñandubay, S.A. de los Señores Peñaloza y Muñoz, Hnos.'"}},
        {{"Cantidad", "0.00005"}},
        {{"Cantidad", "0.00015"}},
        {{"Cantidad", "-0.00025"}},
        {{"Cantidad", "1.00035"}},
        {{"Cantidad", "2.5"}, {"CANTIDADNC", "1"}},
        {{"Cantidad", "'7'"}, {"marca", "'1'"}},
        {{"TRAIDENTIFICACION3N", "12.9"}, {"ComprobanteSucursal", "'3'"}},
    });
    tabla("carga_una");
    tabla("carga_filas");
    EXPECT_EQ(pe::CargarEnUnaSentencia(*conn, "carga_una", q), std::optional<int>(14));
    EXPECT_EQ(filaPorFila("carga_filas", q), 14);
    const std::vector<std::string> una = guardadas("carga_una"), filas = guardadas("carga_filas");
    ASSERT_EQ(una.size(), filas.size());
    for (std::size_t i = 0; i < una.size(); ++i) EXPECT_EQ(una[i], filas[i]) << "row " << i + 1;
    // What the edges come to, as the rule has them.
    EXPECT_EQ(conn->scalar("SELECT RUBRO || '/' || CODARTICULO || '/' || UMA FROM carga_una WHERE FILA = 5")
                  .toText(),
              "Ñ/1/Tn");
    EXPECT_EQ(conn->scalar("SELECT UMA || '|' || CUENTA FROM carga_una WHERE FILA = 7").toText(),
              "Bolsó|Agropecuaria Ñandubay  S.A. de los Señores Peñaloz");
    EXPECT_EQ(conn->scalar("SELECT PEDFECHA || '|' || CBTEFECHA FROM carga_una WHERE FILA = 2").toText(),
              "2024-02-01|1900-01-01");
}

// A value the rule refuses (a mark that is no number, a rubro cut inside a letter, a quantity or a
// date that is none): the one statement fails and keeps nothing; the row-by-row fill then stops at it.
TEST_P(CargaPendientes, RefusedValueStopsBothAndKeepsNothing) {
    if (!isSqlite()) GTEST_SKIP() << "the one-statement fill is SQLite's";
    const std::map<std::string, std::string> casos[] = {
        {{"marca", "'x'"}},
        {{"ARTICULO", "'(AÑ-000001) Ñandú'"}},
        {{"Cantidad", "'diez'"}},
        {{"PEDIDOFECHA", "'mañana'"}},
    };
    tabla("carga_una");
    tabla("carga_filas");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.begin()->first + " = " + caso.begin()->second);
        const procedimientos::ConsultaPendientes q = listado({{}, caso, {}});
        EXPECT_EQ(pe::CargarEnUnaSentencia(*conn, "carga_una", q), std::nullopt);
        EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM carga_una").toInt32(), 0);
        EXPECT_ANY_THROW(filaPorFila("carga_filas", q));
        EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM carga_filas").toInt32(), 0);
    }
}

// An engine without SQL functions: nothing is filled, the caller goes row by row.
TEST_P(CargaPendientes, WithoutFunctionsNothingIsFilled) {
    if (isSqlite()) GTEST_SKIP() << "SQLite has the functions";
    tabla("carga_una");
    procedimientos::ConsultaPendientes q;
    q.sql = "SELECT 1 AS FILA";
    EXPECT_EQ(pe::CargarEnUnaSentencia(*conn, "carga_una", q), std::nullopt);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM carga_una").toInt32(), 0);
}

}  // namespace
