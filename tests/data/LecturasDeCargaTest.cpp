// The reference rows a load keeps: a read is kept for the same connection, statement and values, each
// value of the same kind; any other read goes to the database.
#include "data/LecturasDeCarga.h"
#include "tests/support/Engines.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Fills a two-row table, reads it during a load, then rewrites LC_VALOR in both rows, so that the
// text of a later read tells where it came from: the old text means kept rows, the new text the
// database. A LecturasDeCarga object on the stack marks the load, and the block it lives in sets
// how long the rows are kept. To show that a read is kept, a test must make it once before the
// change and again after it, with that object alive throughout.
class LecturasDeCargaTest : public prueba::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip in the base SetUp only returns from that function; without this check the lines
        // below would still run for a skipped test.
        if (IsSkipped()) return;
        base_ = std::make_unique<prueba::FreshDatabase>(engine());
        c_ = base_->open();
        c_->execute(
            "CREATE TABLE LC_REFERENCIAS (LC_CLAVE VARCHAR(10), LC_NUMERO INTEGER, LC_VALOR VARCHAR(20))");
        c_->execute("INSERT INTO LC_REFERENCIAS VALUES ('a', 1, 'uno'), ('', 2, 'vacia')");
    }
    // LC_VALOR of the rows the read gives, joined; "-" for none.
    static std::string valores(db::RecordSet rs) {
        std::string t;
        // The texts are joined with no separator, so the two starting rows give "unovacia", and a
        // row with an empty text looks the same as no row.
        for (; !rs.eof(); rs.moveNext()) t += rs["LC_VALOR"].toText();
        return t.empty() ? "-" : t;
    }
    std::string porNumero(db::Connection& c, db::Value numero) {
        return valores(data::LeerEnCarga(c, "SELECT * FROM LC_REFERENCIAS WHERE LC_NUMERO = ?", {numero}));
    }
    std::string porClave(db::Value clave) {
        return valores(data::LeerEnCarga(*c_, "SELECT * FROM LC_REFERENCIAS WHERE LC_CLAVE = ?", {clave}));
    }
    // With no WHERE, both rows take the new text.
    void cambiar(const char* valor) {
        c_->execute(std::string("UPDATE LC_REFERENCIAS SET LC_VALOR = '") + valor + "'");
    }

    // Declared before c_ and so destroyed after it: the connection goes before the database it was
    // opened from.
    std::unique_ptr<prueba::FreshDatabase> base_;
    std::unique_ptr<db::Connection> c_;
};

TEST_P(LecturasDeCargaTest, AReadIsKeptForTheSameStatementAndValuesOfTheSameKind) {
    const data::LecturasDeCarga carga;
    // Only these three reads come before the change, so only their repeats may give the old text
    // below.
    EXPECT_EQ(porNumero(*c_, db::Value(std::int32_t{1})), "uno");
    EXPECT_EQ(porClave(db::Value("")), "vacia");
    EXPECT_EQ(porClave(db::Value("a")), "uno");
    cambiar("otro");
    struct Caso {
        const char* lectura;
        std::string leido, esperado;
    };
    auto otra = base_->open();
    // The reads run here, in list order, with the table already changed; the loop below only
    // compares. A null key equals no row in SQL, hence "-"; if it were taken for the empty key,
    // the kept "vacia" would come back.
    const Caso casos[] = {
        {"the same number", porNumero(*c_, db::Value(std::int32_t{1})), "uno"},
        {"the same number as a small integer", porNumero(*c_, db::Value(std::int16_t{1})), "otro"},
        {"another number", porNumero(*c_, db::Value(std::int32_t{2})), "otro"},
        {"the same number on another connection", porNumero(*otra, db::Value(std::int32_t{1})), "otro"},
        {"the same empty key", porClave(db::Value("")), "vacia"},
        {"the same key", porClave(db::Value("a")), "uno"},
        {"a null key", porClave(db::Value()), "-"},
        {"another key", porClave(db::Value("A")), "-"},
    };
    for (const Caso& caso : casos) EXPECT_EQ(caso.leido, caso.esperado) << caso.lectura;
}

TEST_P(LecturasDeCargaTest, EachReadGetsItsOwnCopyAtItsFirstRowAndNothingOutlivesTheLoad) {
    const char* sql = "SELECT * FROM LC_REFERENCIAS WHERE LC_NUMERO >= ? ORDER BY LC_NUMERO";
    {
        const data::LecturasDeCarga carga;
        db::RecordSet primera = data::LeerEnCarga(*c_, sql, {db::Value(std::int32_t{1})});
        ASSERT_EQ(primera.recordCount(), 2);
        // Were the position shared between copies, segunda would start at "vacia".
        primera.moveLast();
        db::RecordSet segunda = data::LeerEnCarga(*c_, sql, {db::Value(std::int32_t{1})});
        ASSERT_FALSE(segunda.eof());
        EXPECT_EQ(segunda["LC_VALOR"].toText(), "uno");
        cambiar("otro");
        EXPECT_EQ(valores(data::LeerEnCarga(*c_, sql, {db::Value(std::int32_t{1})})), "unovacia");
    }
    // The load has ended, so the same statement and value now find "otro" in each of the two rows.
    EXPECT_EQ(valores(data::LeerEnCarga(*c_, sql, {db::Value(std::int32_t{1})})), "otrootro");
}

// A reader of one name gets the kept rows themselves, at their first row whatever the copies did;
// outside a load it reads the table each time.
TEST_P(LecturasDeCargaTest, AOneNameReaderSeesTheKeptRowsAtTheirFirstRow) {
    const char* sql = "SELECT * FROM LC_REFERENCIAS WHERE LC_NUMERO >= ? ORDER BY LC_NUMERO";
    // Returns the text and not the row, because leidas ends with the lambda and filas may refer to
    // it.
    const auto primerValor = [&] {
        db::RecordSet leidas;
        const db::RecordSet& filas = data::FilasDeCarga(*c_, sql, {db::Value(std::int32_t{1})}, leidas);
        return filas.eof() ? std::string("-") : filas["LC_VALOR"].toText();
    };
    {
        const data::LecturasDeCarga carga;
        db::RecordSet copia = data::LeerEnCarga(*c_, sql, {db::Value(std::int32_t{1})});
        copia.moveLast();
        cambiar("otro");
        EXPECT_EQ(primerValor(), "uno");
        EXPECT_EQ(valores(data::LeerEnCarga(*c_, sql, {db::Value(std::int32_t{1})})), "unovacia");
    }
    EXPECT_EQ(primerValor(), "otro");
    // A second change tells a fresh read from one kept by the check just above, which would still
    // give "otro".
    cambiar("tercero");
    EXPECT_EQ(primerValor(), "tercero");
}

ORV_ON_BOTH_ENGINES(LecturasDeCargaTest);

}  // namespace
