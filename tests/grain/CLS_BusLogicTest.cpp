/*
 * Checks on both engines how bulletin numbers are handed out and what the business object answers
 * without its connection. One helper asks for the next number and rolls back, the other stores a
 * bulletin and commits, so a number is only a proposal until it is saved. Two stations may hold
 * the same one, and the table's unique key decides which bulletin is kept.
 */
#include "grain/records/CLS_BusLogic.h"
#include "platform/db/Error.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

class BusLogic : public prueba::EmpresaTest {
  protected:
    // The bulletin a station saves with the number it was given, in its own business transaction.
    static void grabarBoletin(data::Session& s, std::int16_t uen, std::int32_t numero) {
        // In a helper ASSERT leaves only the helper; the calling test goes on.
        ASSERT_TRUE(business::CLS_BusLogic(s).ConectarASQL());
        db::Transaction t(*s.GLO_ConexionNegocio);
        s.GLO_ConexionNegocio->execute(
            "INSERT INTO CONJUNTOBOLETINCABEZA (CON_UENBOLETIN, CON_NUMEROBOLETIN) VALUES (?, ?)",
            {db::Value(uen), db::Value(numero)});
        t.commit();
    }
    static std::int32_t proximo(data::Session& s, std::int16_t uen) {
        std::int32_t n = -1;
        EXPECT_TRUE(business::CLS_BusLogic(s).ConectarASQL());
        s.GLO_ConexionNegocio->begin();
        EXPECT_TRUE(business::CLS_BusLogic(s).Get_NumeroBoletin(uen, n));
        s.GLO_ConexionNegocio->rollback();
        // Drops the connection, so every helper call starts by opening its own.
        s.GLO_ConexionNegocio.reset();
        return n;
    }
};
ORV_ON_BOTH_ENGINES(BusLogic);

TEST_P(BusLogic, TheBulletinNumberIsNotRepeatedAcrossStations) {
    auto ana = estacion("ANA", "PC-ANA");
    auto beto = estacion("BETO", "PC-BETO");
    EXPECT_EQ(proximo(**ana, 3), 1);
    // Asked before Ana saves, so Beto holds 1 as well.
    const std::int32_t deBeto = proximo(**beto, 3);
    EXPECT_EQ(deBeto, 1);
    grabarBoletin(**ana, 3, 1);
    EXPECT_EQ(proximo(**ana, 3), 2);
    // Numbering runs separately for each unit: unit 4 still starts at 1.
    EXPECT_EQ(proximo(**ana, 4), 1);
    // Beto saves the number he was given before Ana's save: the unique key refuses it.
    try {
        grabarBoletin(**beto, 3, deBeto);
        ADD_FAILURE() << "a second bulletin of one number was stored";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.what();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONJUNTOBOLETINCABEZA"), 1);
}

TEST_P(BusLogic, WithoutABusinessConnectionItGivesNoNumberAndSaysSo) {
    auto ana = estacion("ANA", "PC-ANA");
    business::CLS_BusLogic negocio(**ana);
    // A refused call must leave this value alone.
    std::int32_t n = 77;
    ana->host.expectMessage(ui::MsgIcon::Critical,
                            "No se Puede Obtener el Próximo Número de ConjuntoBoletinCabeza",
                            ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(negocio.Get_NumeroBoletin(1, n));
    EXPECT_EQ(n, 77);

    db::RecordSet rs;
    EXPECT_TRUE(negocio.Get_ParametrosGrales(rs, 999));
    EXPECT_TRUE(rs.eof());
    // Holds one row, so a failed call that cleared it would show at once.
    db::RecordSet intacto({{"X", db::Type::Int32}}, {{db::Value(std::int32_t{1})}});
    EXPECT_FALSE(negocio.Get_PresentacionesPlanta(intacto));
    EXPECT_FALSE(intacto.eof());
}

}  // namespace
