// A company database made before the current accounts had their instalments and entity types,
// brought up to date.
#include "database/CompanyDatabase.h"
#include "platform/db/Schema.h"
#include "tests/support/Engines.h"

#include <gtest/gtest.h>

namespace {

// Brings an empty database only up to the scripts that come before the current-account one, so
// that a test can store rows in the old tables and then apply the full set over them.
class EsquemaCtaCte : public prueba::EmptyDatabaseTest {
  protected:
    void SetUp() override {
        EmptyDatabaseTest::SetUp();
        if (IsSkipped()) return;
        todos = db::SchemaRunner::scan(database::schemaFolder());
        std::vector<db::SchemaFile> anteriores;
        // Names are compared as text, which follows the script order because the numbers are
        // padded with zeros. The named script itself is left out.
        for (const auto& f : todos)
            if (f.name < "081_ctacte.sql") anteriores.push_back(f);
        db::SchemaRunner::apply(*conn, anteriores);
    }
    // A due date of a voucher as the first cut of the table stored it.
    void vencimiento(std::int32_t numero, const char* vence, double importe, double pagado) {
        // This old layout has a single amount and no instalment number, so only DEU_FECHADEUDA
        // tells two due dates of a voucher apart. The amounts used are exact in binary, so a
        // double does not disturb the comparisons made later.
        conn->execute(
            "INSERT INTO IECTASCTES (DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, DEU_CONCEPTOCTACTE, "
            "DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, DEU_FECHADEUDA, "
            "DEU_MONEDA, DEU_CAMBIO, DEU_DETALLE, DEU_IMPORTE, DEU_IMPORTEPAGADO) VALUES (1, 500, 'CC', "
            "'FCV', "
            "'A', 1, ?, '2024-03-10', ?, 2, 850.5, 'Factura', ?, ?)",
            {numero, vence, importe, pagado});
    }
    std::vector<db::SchemaFile> todos;
};

TEST_P(EsquemaCtaCte, TheRebuiltTableKeepsEveryStoredDueDate) {
    // May is stored before April. The instalments must be numbered by due date, not by order of
    // entry, so April becomes 1 and May becomes 2.
    vencimiento(100, "2024-05-10", 60.25, 0);
    vencimiento(100, "2024-04-10", 40, 40);
    vencimiento(101, "2024-04-10", 12, 1.5);
    // No columns are named, so the eight values depend on the column order of the old table.
    conn->execute("INSERT INTO iectasctesdc VALUES (1, 500, 'CC', 'NCDC', 'A', 1, 4, '2024-03-12')");
    db::SchemaRunner::apply(*conn, todos);

    db::RecordSet rs = conn->query(
        "SELECT DEU_TIPOENTIDAD, DEU_NUMEROCBANTE, DEU_CUOTA, DEU_FECHADEUDA, DEU_IMPORTEMONEDA, "
        "DEU_IMPORTELOCAL, DEU_IMPORTEPAGADO, DEU_MONEDA, DEU_CAMBIO, DEU_DETALLE, DEU_CANCELADA, "
        "DEU_CARATULA "
        "FROM IECTASCTES ORDER BY DEU_NUMEROCBANTE, DEU_CUOTA");
    struct Fila {
        std::int32_t numero;
        std::int16_t cuota;
        db::DateTime vence;
        const char* importe;
        const char* pagado;
    };
    const Fila esperadas[] = {
        {100, 1, db::DateTime::date(2024, 4, 10), "40", "40"},
        {100, 2, db::DateTime::date(2024, 5, 10), "60.25", "0"},
        {101, 1, db::DateTime::date(2024, 4, 10), "12", "1.5"},
    };
    // The loop below moves through exactly these rows, so a different count has to stop the test
    // here.
    ASSERT_EQ(rs.recordCount(), 3);
    for (const auto& e : esperadas) {
        SCOPED_TRACE(std::to_string(e.numero) + "/" + std::to_string(e.cuota));
        EXPECT_EQ(rs["DEU_TIPOENTIDAD"].toInt16(), 1);
        EXPECT_EQ(rs["DEU_NUMEROCBANTE"].toInt32(), e.numero);
        EXPECT_EQ(rs["DEU_CUOTA"].toInt16(), e.cuota);
        EXPECT_EQ(rs["DEU_FECHADEUDA"].toDate(), e.vence);
        EXPECT_EQ(rs["DEU_IMPORTEMONEDA"].toCurrency(), *db::Currency::parse(e.importe));
        // The old amount goes into both columns unchanged: currency 2 at 850.5 is not converted,
        // so 40 stays 40 in local money too.
        EXPECT_EQ(rs["DEU_IMPORTELOCAL"].toCurrency(), *db::Currency::parse(e.importe));
        EXPECT_EQ(rs["DEU_IMPORTEPAGADO"].toCurrency(), *db::Currency::parse(e.pagado));
        EXPECT_EQ(rs["DEU_MONEDA"].toInt16(), 2);
        EXPECT_EQ(rs["DEU_CAMBIO"].toCurrency(), *db::Currency::parse("850.5"));
        EXPECT_EQ(rs["DEU_DETALLE"].toText(), "Factura");
        // The first row was paid in full, 40 of 40, and still comes out as not cancelled: the
        // rebuild does not work this out from the amounts.
        EXPECT_EQ(rs["DEU_CANCELADA"].toInt16(), 0);
        EXPECT_EQ(rs["DEU_CARATULA"].toInt32(), 0);
        rs.moveNext();
    }
    EXPECT_FALSE(conn->columnExists("IECTASCTES", "DEU_IMPORTE"));
    // The old concept must land in the applying voucher's column.
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM IECTASCTESDC WHERE DDC_APL_CONCEPTOCTACTE = 'NCDC' AND "
                           "DDC_CODIGOMAE = 500")
                  .toInt32(),
              1);

    // Two instalments of one voucher may fall due on the same day; one instalment number is one row.
    const char* cuota =
        "INSERT INTO IECTASCTES (DEU_TIPOENTIDAD, DEU_CODIGOUEN, DEU_CODIGOMAE, DEU_TIPOCONCTACTE, "
        "DEU_CONCEPTOCTACTE, DEU_LETRACBANTE, DEU_PUNTOVENTACBANTE, DEU_NUMEROCBANTE, DEU_FECHACBANTE, "
        "DEU_CUOTA, "
        "DEU_FECHADEUDA) VALUES (1, 1, 500, 'CC', 'FCV', 'A', 1, 102, '2024-03-10', ?, '2024-04-10')";
    conn->execute(cuota, {std::int16_t{1}});
    conn->execute(cuota, {std::int16_t{2}});
    // The due date is the same in all three inserts, so only the repeated instalment 2 can be what
    // is refused.
    EXPECT_THROW(conn->execute(cuota, {std::int16_t{2}}), db::Error);
    EXPECT_EQ(conn->scalar("SELECT COUNT(*) FROM IECTASCTES WHERE DEU_NUMEROCBANTE = 102").toInt32(), 2);
}

ORV_ON_BOTH_ENGINES(EsquemaCtaCte);

}  // namespace
