/*
 * Checks the treasury reads on bank data: the clearing between two postal codes, the transfer a
 * value line belongs to, and the bank accounts of an account. Each test writes its rows through
 * admin and reads them back through s(). The fixture's reading helpers join a call's output
 * arguments into one text, so a single comparison covers them together. They preload those outputs
 * with values that no row holds, so an expected 0 or empty text proves that the call itself
 * cleared them.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/DatosBancarios.h"

#include <string>

namespace {

class DatosBancarios : public tesoreriatest::BaseTesoreria {
  protected:
    void cuentaBancaria(std::int32_t item, db::Value banco, db::Value numero, db::Value cbu,
                        std::int32_t cuenta = 500) {
        prueba::fila(*admin, "MAESTROCUENTASCTASBANCARIAS",
                     {{"MCB_CODIGOUEN", std::int16_t{1}},
                      {"MCB_CODIGOMAE", cuenta},
                      {"MCB_ITEM", item},
                      {"MCB_CUENTAENBANCO", banco},
                      {"MCB_NUMEROCUENTA", numero},
                      {"MCB_CBU", cbu}});
    }
    void transferencia(std::int32_t numero, std::int16_t linea, std::int16_t direccion, std::int16_t estado) {
        prueba::fila(*admin, "IEBANCOSTRANSFERENCIASDET",
                     {{"BTD_SUCURSALGENERACION", std::int16_t{3}},
                      {"BTD_NROTRANSFERENCIA", numero},
                      {"BTD_VAL_SUCURSAL", std::int16_t{1}},
                      {"BTD_VAL_CARATULA", std::int32_t{60}},
                      {"BTD_VAL_NROLINEA", linea},
                      {"BTD_VAL_VALORINGEGR", direccion},
                      {"BTD_ESTADO", estado}});
    }
    // In "si 3/901" the 3 is BTD_SUCURSALGENERACION, the branch that generated the transfer, not
    // the value's own branch 1 passed in the lookup.
    std::string transferida(std::int16_t linea, std::int16_t direccion, std::int32_t caratula = 60) {
        std::int16_t sucursal = -1;
        std::int32_t numero = -1;
        bool hay =
            treasury::ObtenerTransferenciaBancariaValor(s(), 1, caratula, linea, direccion, sucursal, numero);
        return std::string(hay ? "si " : "no ") + std::to_string(sucursal) + "/" + std::to_string(numero);
    }
    struct Cuenta {
        bool ok;
        std::string texto;
    };
    // Every call runs the read again. With null columns the text is "0" and two spaces: bank 0,
    // then two empty strings.
    Cuenta item(std::int32_t i) {
        std::int16_t banco = -1;
        std::string numero = "?", cbu = "?";
        bool ok = treasury::ObtenerCtaBancariaMaestroCuentas(s(), 1, 500, i, banco, numero, cbu);
        return {ok, std::to_string(banco) + " " + numero + " " + cbu};
    }
    Cuenta unica(std::int32_t cuenta) {
        std::int16_t banco = -1;
        std::string numero = "?", cbu = "?";
        bool ok = treasury::ObtenerCtaBancariaUnicaMaestroCuentas(s(), 1, cuenta, banco, numero, cbu);
        return {ok, std::to_string(banco) + " " + numero + " " + cbu};
    }
};

TEST_P(DatosBancarios, TheClearingBetweenTwoPlaces) {
    prueba::fila(*admin, "IEBANCOSCLEARING",
                 {{"BCG_CODIGOBANCO", std::int16_t{7}},
                  {"BCG_CODIGOPOSTAL", std::int16_t{2000}},
                  {"BCG_CODIGOPOSTALDESTINO", std::int16_t{1000}},
                  {"BCG_CLEARING", std::int16_t{48}}});
    EXPECT_EQ(treasury::ObtenerClearingBanco(s(), 7, 2000, 1000), 48);
    // The pair has a direction: the row goes from 2000 to 1000, so the way back finds nothing and
    // gives 0.
    EXPECT_EQ(treasury::ObtenerClearingBanco(s(), 7, 1000, 2000), 0);
    EXPECT_EQ(treasury::ObtenerClearingBanco(s(), 8, 2000, 1000), 0);
}

TEST_P(DatosBancarios, TheLiveTransferOfAValueLine) {
    transferencia(900, 1, 2, 3);  // state 3: not live
    transferencia(901, 2, 2, 12);
    EXPECT_EQ(transferida(2, 2), "si 3/901");
    EXPECT_EQ(transferida(1, 2), "no 0/0");
    EXPECT_EQ(transferida(2, 1), "no 0/0");
    EXPECT_EQ(transferida(0, 0), "si 3/901") << "line 0: any line of the carátula";
    EXPECT_EQ(transferida(2, 0), "si 3/901") << "no direction: any line";
    EXPECT_EQ(transferida(2, 2, 61), "no 0/0");
    for (std::int16_t estado : {1, 2, 4}) {
        admin->execute("UPDATE IEBANCOSTRANSFERENCIASDET SET BTD_ESTADO = ? WHERE BTD_NROTRANSFERENCIA = 900",
                       {db::Value(estado)});
        EXPECT_EQ(transferida(1, 2), "si 3/900") << estado;
    }
}

TEST_P(DatosBancarios, TheBankAccountsOfAnAccount) {
    cuentaBancaria(1, std::int32_t{7}, "123-456/7", "0070001230000004567890");
    cuentaBancaria(2, db::Value(), db::Value(), db::Value());
    // Item 1 again, under account 501: item numbers repeat between accounts, and 501 is the
    // account with a single row.
    cuentaBancaria(1, std::int32_t{8}, "9", "", 501);

    EXPECT_TRUE(item(1).ok);
    EXPECT_EQ(item(1).texto, "7 123-456/7 0070001230000004567890");
    EXPECT_TRUE(item(2).ok);
    EXPECT_EQ(item(2).texto, "0  ");
    EXPECT_TRUE(item(3).ok) << "an item that does not exist: the read ran";
    EXPECT_EQ(item(3).texto, "0  ");

    // True needs exactly one row: 500 has two and 502 none. With two, the outputs are cleared, not
    // filled from either row.
    EXPECT_FALSE(unica(500).ok) << "two bank accounts";
    EXPECT_EQ(unica(500).texto, "0  ");
    EXPECT_TRUE(unica(501).ok);
    EXPECT_EQ(unica(501).texto, "8 9 ");
    EXPECT_FALSE(unica(502).ok);

    EXPECT_EQ(treasury::ObtenerItemCtaBancariaMaestroCuentas(s(), 1, 500, "0070001230000004567890"), 1);
    EXPECT_EQ(treasury::ObtenerItemCtaBancariaMaestroCuentas(s(), 1, 500, "1"), 0);
    // An empty CBU gives 0 even though item 2 has a null one: the two do not match.
    EXPECT_EQ(treasury::ObtenerItemCtaBancariaMaestroCuentas(s(), 1, 500, ""), 0);

    // Only a failed read answers False.
    admin->execute("ALTER TABLE MAESTROCUENTASCTASBANCARIAS RENAME TO MCB_FUERA");
    // These same arguments gave True before the rename, so False comes from the failed read. The
    // table stays renamed, so these checks must come last.
    EXPECT_FALSE(item(1).ok);
    EXPECT_EQ(item(1).texto, "0  ");
    EXPECT_FALSE(unica(501).ok);
    EXPECT_TRUE(host().messages().empty());
}

ORV_ON_BOTH_ENGINES(DatosBancarios);

}  // namespace
