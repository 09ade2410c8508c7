#include "tests/treasury/CtaCte.h"
#include "treasury/DifCotizacion.h"

namespace {

using ctactetest::factura;
using ctactetest::m;

class DifCotizacion : public ctactetest::CtaCte {
  protected:
    // A difference of an instalment produced by carátula 2/`caratula`.
    void dc(std::int16_t cuota, std::int16_t numero, std::int32_t caratula, const char* afectacion,
            const char* importe, std::int16_t cancelada = 1, std::int32_t voucher = 100) {
        diferencia(factura(voucher).conCuota(cuota), numero,
                   {{"DDC_SUCURSAL", std::int16_t{2}},
                    {"DDC_CARATULA", caratula},
                    {"DDC_AFECTACION", afectacion},
                    {"DDC_IMPORTEFINAL", m(importe)},
                    {"DDC_CANCELADA", cancelada}});
    }
};

TEST_P(DifCotizacion, TheNetCountsCancelledDifferencesDebitsPositive) {
    auto k = factura().conCuota(1);
    EXPECT_EQ(tesoreria::ObtenerMaxNroDifCotizacion(*s().conexion, k), 0);
    EXPECT_EQ(tesoreria::ObtenerTotalDifCotizacionCuota(*s().conexion, k), db::Currency{});
    dc(1, 1, 40, "D", "10.00");
    dc(1, 2, 40, "H", "4.00");
    dc(1, 3, 41, "D", "7.00", 0);
    EXPECT_EQ(tesoreria::ObtenerMaxNroDifCotizacion(*s().conexion, k), 3);
    EXPECT_EQ(tesoreria::ObtenerTotalDifCotizacionCuota(*s().conexion, k), m("6.00"));
    EXPECT_EQ(tesoreria::ObtenerTotalDifCotizacionCuotaCaratula(*s().conexion, k, 2, 40), m("6.00"));
    EXPECT_EQ(tesoreria::ObtenerTotalDifCotizacionCuotaCaratula(*s().conexion, k, 2, 41), db::Currency{});
    // A null side counts as a credit, a null amount as 0.
    dc(1, 4, 42, "D", "1");
    admin->execute("UPDATE IECTASCTESDC SET DDC_AFECTACION = NULL WHERE DDC_NUMERODC = 4");
    EXPECT_EQ(tesoreria::ObtenerTotalDifCotizacionCuota(*s().conexion, k), m("5.00"));
    admin->execute("UPDATE IECTASCTESDC SET DDC_IMPORTEFINAL = NULL WHERE DDC_NUMERODC = 4");
    EXPECT_EQ(tesoreria::ObtenerTotalDifCotizacionCuota(*s().conexion, k), m("6.00"));
    EXPECT_EQ(tesoreria::ObtenerMaxNroDifCotizacion(*s().conexion, factura().conCuota(2)), 0);
    EXPECT_EQ(tesoreria::ObtenerMaxNroDifCotizacion(*s().conexion, factura()), 0);  // no instalment
}

TEST_P(DifCotizacion, ADifferenceFollowedByALaterOneOfItsInstalment) {
    dc(1, 2, 40, "D", "1");
    dc(1, 3, 41, "D", "1");  // a later document on the same instalment
    dc(2, 1, 41, "D", "1");
    EXPECT_TRUE(tesoreria::ExisteDifCotizacionPosterior(s(), 2, 40));
    // The carátula's differences are the highest of every instalment they touch.
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionPosterior(s(), 2, 41));
    // The same instalment number of another voucher is another instalment.
    dc(1, 9, 42, "D", "1", 1, 101);
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionPosterior(s(), 2, 41));
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionPosterior(s(), 2, 43));
}

TEST_P(DifCotizacion, AnAppliedDifferenceNamesItsApplyingVoucher) {
    dc(1, 1, 40, "D", "1");
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = '', DDC_APL_CONCEPTOCTACTE = ''");
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_TIPOCONCTACTE = 'CC'");
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    admin->execute("UPDATE IECTASCTESDC SET DDC_APL_CONCEPTOCTACTE = 'NDDC'");
    EXPECT_TRUE(tesoreria::ExisteDifCotizacionAplicadaCaratula(s(), 2, 40));
    EXPECT_FALSE(tesoreria::ExisteDifCotizacionAplicadaCaratula(s(), 2, 41));
}

TEST_P(DifCotizacion, ADifferenceNumberTakenTwiceIsRefused) {
    dc(1, 1, 40, "D", "1");
    EXPECT_THROW(dc(1, 1, 41, "H", "2"), db::Error);
    dc(2, 1, 41, "H", "2");  // the numbers run per instalment
    EXPECT_EQ(contar("SELECT COUNT(*) FROM IECTASCTESDC"), 2);
}

ORV_ON_BOTH_ENGINES(DifCotizacion);

}  // namespace
