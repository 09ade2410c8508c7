/*
 * Checks, on rows the tests store themselves, how ledger accounts are found for cash desks,
 * voucher codes, currencies, banks, cards, groupings and document models, and how bank accounts
 * are searched for shared ledger accounts, emptiness and cheque formats. A test fills tables
 * through the fixture's helpers, calls the library with the session s() and compares the answer
 * with a stored cta(n), whose number tells which row answered. Where a test drops the connection
 * with s().conexion.reset(), it does so last, because the checks after it run without a database.
 */
#include "tests/treasury/Cuentas.h"
#include "treasury/library/ResolucionCuentas.h"

namespace {

using cuentastest::cta;

// Adds nothing to the base fixture; it exists to give these tests a suite name of their own, the
// one instantiated at the end.
class Resolucion : public cuentastest::Cuentas {};

// The lookup has two levels: the account stored for the key and currency, then the desk's general
// account. cta(2) in an answer means the first level was used, cta(1) the second.
TEST_P(Resolucion, CashDeskFallsBackToItsGeneralAccount) {
    caja(1, 1, db::Value(cta(1)));
    cuentaCaja(1, 1, 1, "CAJA_EFECTIVO", db::Value(cta(2)));
    // A null and an empty account are stored as rows of their own, since a row that is found but
    // holds nothing must fall back just like a row that is missing.
    cuentaCaja(1, 1, 1, "CAJA_TARJETA", db::Value());
    cuentaCaja(1, 1, 1, "CAJA_CHEQUE_NORMAL_TERCEROS", db::Value(""));
    // Desk 2 exists with a null general account and has no key rows, so both levels come up empty;
    // desk 3 has no row at all. Both must answer "".
    caja(1, 2, db::Value());
    struct Caso {
        const char* nombre;
        std::int32_t caja;
        std::int16_t moneda;
        const char* clave;
        std::string cuenta;
    };
    const Caso casos[] = {
        {"the key's account", 1, 1, "CAJA_EFECTIVO", cta(2)},
        {"a null account", 1, 1, "CAJA_TARJETA", cta(1)},
        {"an empty account", 1, 1, "CAJA_CHEQUE_NORMAL_TERCEROS", cta(1)},
        {"no row for the currency", 1, 2, "CAJA_EFECTIVO", cta(1)},
        {"neither sets one", 2, 1, "CAJA_EFECTIVO", ""},
        {"no cash desk", 3, 1, "CAJA_EFECTIVO", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(treasury::ObtenerCuentaCaja(s(), 1, c.caja, c.moneda, c.clave), c.cuenta) << c.nombre;
}

// A branch's own account for the voucher code wins over the code's general one. Branch 1 answers
// cta(11); branches 2, 3 and 4 have nothing usable and answer cta(10).
TEST_P(Resolucion, VoucherCodeFallsBackToItsGeneralAccount) {
    auto codigo = [&](const char* c, const db::Value& cuenta) {
        fila("IETCOMPROBTCODIGO",
             {{"TCC_TIPO", db::Value("CC")}, {"TCC_CODIGO", db::Value(c)}, {"TCC_CUENTAFISICA", cuenta}});
    };
    auto sucursal = [&](const char* c, std::int16_t suc, const db::Value& cuenta) {
        fila("IETCOMPROBTCODIGOSUC", {{"CCO_TIPO", db::Value("CC")},
                                      {"CCO_CODIGO", db::Value(c)},
                                      {"CCO_SUCURSAL", db::Value(suc)},
                                      {"CCO_CUENTAFISICA", cuenta}});
    };
    codigo("NDV", db::Value(cta(10)));
    sucursal("NDV", 1, db::Value(cta(11)));
    sucursal("NDV", 2, db::Value(""));
    sucursal("NDV", 3, db::Value());
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "CC", "NDV", 1), cta(11));
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "CC", "NDV", 2), cta(10));  // empty at the branch
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "CC", "NDV", 3), cta(10));  // null at the branch
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "CC", "NDV", 4), cta(10));  // no branch row
    // No table has a row for NCV, and an empty type or code finds nothing although NDV is stored:
    // the fallback never goes beyond the code asked for.
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "CC", "NCV", 1), "");
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "", "NDV", 1), "");
    EXPECT_EQ(treasury::ObtenerCuentaCodComprobante(s(), "CC", "", 1), "");
}

TEST_P(Resolucion, CurrencyBankCardGroupingAndModelAccounts) {
    cuentaMoneda(1, 2, "DIFERENCIA_COTIZACION", db::Value(cta(20)));
    // Stored under the empty key so that the read with "" has a row to find; if empty keys were
    // turned away early, the answer would be "" and not cta(21).
    cuentaMoneda(1, 2, "", db::Value(cta(21)));
    EXPECT_EQ(treasury::ObtenerCuentaMoneda(s(), 1, 2, "DIFERENCIA_COTIZACION"), cta(20));
    EXPECT_EQ(treasury::ObtenerCuentaMoneda(s(), 1, 1, "DIFERENCIA_COTIZACION"), "");
    EXPECT_EQ(treasury::ObtenerCuentaMoneda(s(), 0, 2, "DIFERENCIA_COTIZACION"), "");  // exactly that branch
    EXPECT_EQ(treasury::ObtenerCuentaMoneda(s(), 1, 2, ""), cta(21));  // an empty key is read too

    // The preprinted-form account takes two steps: the bank's row names a bank account code, and
    // that bank account gives the ledger account. For bank 7 this goes from CC-2 to cta(23), not
    // to the cta(22) of CC-1.
    fila("IEBANCOS",
         {{"BCO_CODIGO", db::Value(std::int16_t{7})}, {"BCO_CAUT_FORPREIMPRESO", db::Value("CC-2")}});
    fila("IEBANCOS", {{"BCO_CODIGO", db::Value(std::int16_t{8})}, {"BCO_CAUT_FORPREIMPRESO", db::Value("")}});
    cuentaBancaria(7, "CC-1", cta(22));
    cuentaBancaria(7, "CC-2", cta(23));
    // Bank 8 does have a bank account with an empty code, which a direct lookup finds. The
    // preprinted-form lookup must still answer "", because an empty code in the bank's row means
    // none is named.
    cuentaBancaria(8, "", cta(24));
    EXPECT_EQ(treasury::ObtenerCuentaBanco(s(), 7, "CC-1"), cta(22));
    EXPECT_EQ(treasury::ObtenerCuentaBanco(s(), 8, ""), cta(24));
    EXPECT_EQ(treasury::ObtenerCuentaPreimpresoBanco(s(), 7), cta(23));
    EXPECT_EQ(treasury::ObtenerCuentaPreimpresoBanco(s(), 8), "");  // names no bank account
    EXPECT_EQ(treasury::ObtenerCuentaPreimpresoBanco(s(), 9), "");

    fila("IETARCREDITO",
         {{"TAR_CODIGO", db::Value(std::int16_t{3})}, {"TAR_CUENTAFISICA", db::Value(cta(25))}});
    EXPECT_EQ(treasury::ObtenerCuentaTarjeta(s(), 3), cta(25));
    EXPECT_EQ(treasury::ObtenerCuentaTarjeta(s(), 4), "");

    // Grouping 1 has its own account, which wins over the current account code. Grouping 2 leaves
    // the column null, so the account of code 5 for entity type 1 is used instead.
    fila("AGRUPACIONES", {{"AGP_CODIGO", db::Value(1)}, {"AGP_IMPUTACION", db::Value(cta(26))}});
    fila("AGRUPACIONES", {{"AGP_CODIGO", db::Value(2)}});
    fila("IECTACTECODIGOS", {{"CCC_TIPOENTIDAD", db::Value(std::int16_t{1})},
                             {"CCC_CODIGOCTACTE", db::Value(5)},
                             {"CCC_CUENTAFISICA", db::Value(cta(27))}});
    EXPECT_EQ(treasury::ObtenerCuentaAgrupacion(s(), 1, 1, 5), cta(26));
    EXPECT_EQ(treasury::ObtenerCuentaAgrupacion(s(), 2, 1, 5), cta(27));  // the grouping has none
    EXPECT_EQ(treasury::ObtenerCuentaAgrupacion(s(), 3, 1, 5), cta(27));  // no grouping
    EXPECT_EQ(treasury::ObtenerCuentaAgrupacion(s(), 3, 1, 6), "");

    // The column is part of the search: the same branch, code and key answer cta(28) for "D" and
    // "" for "H", which has no row.
    fila("IECTBDOCCONTABLESMOD", {{"CTM_SUCURSAL", db::Value(std::int16_t{1})},
                                  {"CTM_CODIGO", db::Value("RECH")},
                                  {"CTM_COLUMNA", db::Value("D")},
                                  {"CTM_NROSECUENCIA", db::Value(std::int16_t{1})},
                                  {"CTM_CLAVELOGICA", db::Value("COMISION")},
                                  {"CTM_CUENTAFISICA", db::Value(cta(28))}});
    EXPECT_EQ(treasury::ObtenerCuentaClaveDocContable(s(), 1, "RECH", "COMISION", "D"), cta(28));
    EXPECT_EQ(treasury::ObtenerCuentaClaveDocContable(s(), 1, "RECH", "COMISION", "H"), "");
    s().conexion.reset();  // an empty text gives "" before any read
    EXPECT_EQ(treasury::ObtenerCuentaClaveDocContable(s(), 1, "RECH", "COMISION", ""), "");
    EXPECT_EQ(treasury::ObtenerCuentaCaja(s(), 1, 1, 1, "CAJA_EFECTIVO"), "");  // a failed read is ""
}

TEST_P(Resolucion, CurrentAccountCodeReaders) {
    fila("IECTACTECODIGOS", {{"CCC_TIPOENTIDAD", db::Value(std::int16_t{2})},
                             {"CCC_CODIGOCTACTE", db::Value(1)},
                             {"CCC_DENOMINACION", db::Value("Proveedores en dólares")},
                             {"CCC_CUENTAFISICA", db::Value(cta(30))},
                             {"CCC_MONEDA", db::Value(std::int16_t{2})},
                             {"CCC_VISIONCTACTE", db::Value("H")},
                             {"CCC_ANTICIPOCUENTA", db::Value(cta(31))}});
    // Has its key columns and nothing else, so the loop below meets null values with code 2 and a
    // missing row with code 3, and expects the same defaults from both.
    fila("IECTACTECODIGOS",
         {{"CCC_TIPOENTIDAD", db::Value(std::int16_t{2})}, {"CCC_CODIGOCTACTE", db::Value(2)}});
    EXPECT_EQ(treasury::ObtenerCuentaCtaCteCodigo(s(), 2, 1), cta(30));
    EXPECT_EQ(treasury::ObtenerMonedaCtaCteCodigo(s(), 2, 1), 2);
    EXPECT_EQ(treasury::ObtenerVisionCtaCteCodigo(s(), 2, 1), "H");
    EXPECT_EQ(treasury::ObtenerDenominacionCtaCteCodigo(s(), 2, 1), "Proveedores en dólares");
    EXPECT_EQ(treasury::ObtenerCuentaAnticipoCtaCteCodigo(s(), 2, 1), cta(31));
    // Nulls and missing codes give the defaults; the view of the account is "D" by default.
    for (std::int32_t codigo : {2, 3}) {
        EXPECT_EQ(treasury::ObtenerCuentaCtaCteCodigo(s(), 2, codigo), "") << codigo;
        EXPECT_EQ(treasury::ObtenerMonedaCtaCteCodigo(s(), 2, codigo), 0) << codigo;
        EXPECT_EQ(treasury::ObtenerVisionCtaCteCodigo(s(), 2, codigo), "D") << codigo;
        EXPECT_EQ(treasury::ObtenerDenominacionCtaCteCodigo(s(), 2, codigo), "") << codigo;
    }
    s().conexion.reset();
    // The stored view of this account is "H", so "D" here comes from the default after a failed
    // read.
    EXPECT_EQ(treasury::ObtenerVisionCtaCteCodigo(s(), 2, 1), "D");
}

// The check asks whether a bank account other than the given one already uses the ledger account.
// cta(40) belongs to one bank account and cta(41) to two, so excluding the given one leaves none
// for cta(40) and one for cta(41).
TEST_P(Resolucion, LedgerAccountUsedByAnotherBankAccount) {
    cuentaBancaria(1, "CC-1", cta(40));
    cuentaBancaria(1, "CC-2", cta(41));
    cuentaBancaria(2, "CC-9", cta(41));
    struct Caso {
        const char* nombre;
        const char* banco;
        const char* codigo;
        std::string cuenta;
        bool existe;
    };
    // The bank arrives as text. When it is empty, zero or not a number, or when the code is empty,
    // the answer is false even though bank 1 uses cta(40). In the last case substr(1) drops one
    // character of a 35-character account.
    const Caso casos[] = {
        {"exactly the given bank account", "1", "CC-1", cta(40), false},
        {"another code of the bank", "1", "CC-3", cta(40), true},
        {"another bank", "2", "CC-1", cta(40), true},
        {"two bank accounts, one the given", "1", "CC-2", cta(41), true},
        {"no bank account", "1", "CC-1", cta(42), false},
        {"a bank that is no number", "Nación", "CC-3", cta(40), false},
        {"no bank given", "", "CC-3", cta(40), false},
        {"no account code given", "2", "", cta(40), false},
        {"bank 0", "0", "CC-3", cta(40), false},
        {"an account of 34 characters", "2", "CC-3", cta(40).substr(1), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(treasury::ExisteCuentaEnOtraCuentaBancaria(s(), c.banco, c.codigo, c.cuenta), c.existe)
            << c.nombre;
    // A check that cannot read refuses the account.
    s().conexion.reset();
    // These are the arguments of the first case, which answered false while the database could be
    // read.
    EXPECT_TRUE(treasury::ExisteCuentaEnOtraCuentaBancaria(s(), "1", "CC-1", cta(40)));
}

TEST_P(Resolucion, BanksWithoutAccountsAndChequeFormats) {
    // Bank 1 has an account with a null deletion date and one deleted in 2023. With the flag true
    // neither counts, so the bank has no accounts; with false both do.
    cuentaBancaria(1, "CC-1", cta(50), db::Value(std::int16_t{1}), db::Value(), db::Value(std::int16_t{3}));
    cuentaBancaria(1, "CC-2", cta(51), db::Value(std::int16_t{1}), db::Value(db::DateTime::date(2023, 5, 2)),
                   db::Value(std::int16_t{3}));
    // A deletion date of 1 January 1900 marks a live account, which is why bank 2 is not empty
    // even when the flag is true.
    cuentaBancaria(2, "CC-1", cta(52), db::Value(std::int16_t{1}), db::Value(db::DateTime::date(1900, 1, 1)),
                   db::Value(std::int16_t{3}));
    cuentaBancaria(3, "CC-1", cta(53), db::Value(std::int16_t{1}), db::Value(db::DateTime::date(1900, 1, 1)));
    EXPECT_TRUE(treasury::EsBancoSinCuentas(s(), 1, true));  // a null deletion date is not live
    EXPECT_FALSE(treasury::EsBancoSinCuentas(s(), 1, false));
    EXPECT_FALSE(treasury::EsBancoSinCuentas(s(), 2, true));
    EXPECT_TRUE(treasury::EsBancoSinCuentas(s(), 4, false));

    // Both outputs start with values no stored row has, so a call that leaves them untouched is
    // noticed.
    std::int16_t banco = 9;
    std::string codigo = "x";
    // Format 3 is on 1/CC-1, 1/CC-2 and 2/CC-1. The count of 3 includes the given account and the
    // deleted one, while the outputs skip the given one.
    EXPECT_EQ(treasury::ContarCuentasBancoFormato(s(), 1, "CC-1", 3, banco, codigo), 3);
    EXPECT_EQ(banco, 2);  // the last one that is not the given one
    EXPECT_EQ(codigo, "CC-1");
    EXPECT_EQ(treasury::ContarCuentasBancoFormato(s(), 2, "CC-1", 3, banco, codigo), 3);
    EXPECT_EQ(banco, 1);
    EXPECT_EQ(codigo, "CC-2");
    // Account 3/CC-1 is stored without a format and must not match 0. The outputs still hold 1 and
    // CC-2 from the call before, so this also shows that they are cleared.
    EXPECT_EQ(treasury::ContarCuentasBancoFormato(s(), 3, "CC-1", 0, banco, codigo),
              0);  // format 0 is no format
    EXPECT_EQ(banco, 0);
    EXPECT_EQ(codigo, "");
    EXPECT_EQ(treasury::ContarCuentasBancoFormato(s(), 2, "CC-1", 4, banco, codigo), 0);
    s().conexion.reset();
    EXPECT_FALSE(treasury::EsBancoSinCuentas(s(), 4, false));  // unread, a bank is not taken for empty
}

// Gives the TEST_P cases above their engine parameter; googletest has nothing to run them with
// otherwise.
ORV_ON_BOTH_ENGINES(Resolucion);

}  // namespace
