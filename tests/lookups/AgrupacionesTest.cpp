// The groupings of an account enabled for a voucher code: only those not disabled for the account
// and enabled for the voucher, always by grouping code, the header shown and disabled.
#include "lookups/IEMFRMAyuAgrupaciones.h"
#include "tests/lookups/Ayudas.h"

namespace {

class Agrupaciones : public ayudastest::Ayudas {};

TEST_P(Agrupaciones, TheAccountsEnabledGroupingsForTheVoucherListByCodeWhateverTheHeader) {
    // Codes 20, 40 and 50 each miss one condition: 20 is disabled, 40 has no row for the account,
    // 50 none for the voucher. Code 10 has NULL in the flag and must count as enabled, which
    // leaves 10, 30 and 60. The rows go in out of code order, so the listed order cannot come from
    // the inserts.
    const struct {
        int codigo;
        const char* nombre;
        int deshabilitada;  // -1: NULL
        bool cuenta, comprobante;
    } filas[] = {
        {30, "Agricultura", 0, true, true}, {10, "Zafra", -1, true, true},  {20, "Hacienda", 1, true, true},
        {40, "Fletes", 0, false, true},     {50, "Granos", 0, true, false}, {60, "Acopio", 0, true, true},
    };
    for (const auto& f : filas) {
        prueba::fila(*admin, "AGRUPACIONES",
                     {{"AGP_CODIGO", db::Value(f.codigo)}, {"AGP_DESCRIPCION", db::Value(f.nombre)}});
        if (f.cuenta)
            prueba::fila(
                *admin, "AGRUPACIONESCUENTA",
                {{"ACU_CODIGOUEN", db::Value(std::int16_t{1})},
                 {"ACU_CODIGOMAE", db::Value(500)},
                 {"ACU_CODIGOAGP", db::Value(f.codigo)},
                 {"ACU_DESHABILITADO",
                  f.deshabilitada < 0 ? db::Value::null() : db::Value(std::int16_t(f.deshabilitada))}});
        if (f.comprobante)
            prueba::fila(*admin, "IECTACTEAGRCCOD",
                         {{"ACO_CODIGOAGP", db::Value(f.codigo)},
                          {"ACO_TIPO", db::Value("CJ")},
                          {"ACO_CODIGO", db::Value("00001")}});
    }
    // Another account's and another voucher's rows do not count.
    prueba::fila(*admin, "AGRUPACIONESCUENTA",
                 {{"ACU_CODIGOUEN", db::Value(std::int16_t{2})},
                  {"ACU_CODIGOMAE", db::Value(500)},
                  {"ACU_CODIGOAGP", db::Value(40)}});
    // These two rows supply what the loop withheld, but under UEN 2 for code 40 and voucher number
    // 00002 for code 50. A query that compared just the account number, or just the voucher type,
    // would list them.
    prueba::fila(*admin, "IECTACTEAGRCCOD",
                 {{"ACO_CODIGOAGP", db::Value(50)},
                  {"ACO_TIPO", db::Value("CJ")},
                  {"ACO_CODIGO", db::Value("00002")}});

    lookups::IEMFRMAyuAgrupaciones d(s());
    d.codigouen = 1;
    d.CodigoMae = 500;
    d.nombremae = "Cuenta 500";
    d.TipoCbante = "CJ";
    d.codigocbante = "00001";
    d.nombrecbante = "Canje";
    abrir(d);
    EXPECT_EQ(d.activeControl(), &d.grilla) << "the header is disabled: the list opens at once";
    EXPECT_FALSE(d.FintCodigoCuenta.enabled());
    EXPECT_EQ(d.FintCodigoCuenta.text(), "500");
    EXPECT_EQ(d.FmskComprobante.unFmtText(), "CJ00001");
    EXPECT_EQ(columna(d.grilla, 1, 1, d.grilla.maxRows()), (std::vector<std::string>{"10", "30", "60"}));

    // Row 0 is the header. The cursor is first moved to row 3, so that its return to row 1 after
    // the double click can be seen.
    d.grilla.userClickCell(3, 1);
    d.grilla.userDblClickCell(0, 2);
    EXPECT_EQ(columna(d.grilla, 1, 1, d.grilla.maxRows()), (std::vector<std::string>{"10", "30", "60"}));
    esperarCursor(d, 1);  // only the position went back to the first row

    // Row 2 holds code 30. After Return, GR_Det must still stand on that row, because the chosen
    // record is read from it.
    d.grilla.userClickCell(2, 1);
    d.pressKey(ui::keys::Return);
    EXPECT_EQ(d.selfila, 2);
    EXPECT_EQ(d.GR_Det->Campo("AGP_CODIGO").toInt32(), 30);
}

ORV_ON_BOTH_ENGINES(Agrupaciones);

}  // namespace
