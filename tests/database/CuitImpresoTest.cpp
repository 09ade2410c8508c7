// The CUIT every printout shows, as the listings hand it to their reports: eleven digits get their
// dashes; what is already written with them, a DNI, a half-typed or empty text, stays as it is.
#include "database/procedures/Procedures.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CuitImpreso, ElevenDigitsGetTheirDashesAnyOtherTextStaysAsItIs) {
    const struct {
        const char *guardado, *impreso;
    } casos[] = {{"30711223343", "30-71122334-3"},   {" 20301112223 ", "20-30111222-3"},
                 {"30-71122334-3", "30-71122334-3"}, {"12345678", "12345678"},
                 {"3071122334", "3071122334"},       {"307112233430", "307112233430"},
                 {"3071122334A", "3071122334A"},     {"", ""}};
    for (const auto& c : casos) EXPECT_EQ(procedimientos::CuitImpreso(c.guardado), c.impreso) << c.guardado;
}

// A listing's rows keep their order and every other column; only the named CUIT columns change, and a
// null stays null.
TEST(CuitImpreso, AListingsNamedColumnsPrintTheirCuits) {
    db::RecordSet rs({{"RET_CUIT", db::Type::Text}, {"NOMBRE", db::Type::Text}},
                     {{db::Value("30700112256"), db::Value("30700112256")}, {db::Value(), db::Value("b")}});
    db::RecordSet impreso = procedimientos::ConCuitsImpresos(std::move(rs), {"RET_CUIT", "FALTA"});
    ASSERT_EQ(impreso.recordCount(), 2);
    impreso.moveFirst();
    EXPECT_EQ(impreso["RET_CUIT"].toText(), "30-70011225-6");
    EXPECT_EQ(impreso["NOMBRE"].toText(), "30700112256");
    impreso.moveNext();
    EXPECT_TRUE(impreso["RET_CUIT"].isNull());
}

}  // namespace
