/*
 * Checks how an accounting account is classified as bank (B), cash desk (J), grouping or
 * current-account code (C), tax (I), automatic (A) or rejected cheques (R), and which accounts and
 * groups an accounting document admits. The tests insert the rows that own an account and then ask
 * the classifier, or the single test of one kind, through the session. The classifier goes through
 * a mask of six letters from left to right, "S" asking a kind and "N" skipping it, and answers the
 * first kind that matches or an empty text.
 */
#include "business/CuentaContable.h"
#include "business/LectoresComprobante.h"
#include "tests/treasury/Cuentas.h"
#include "treasury/library/ClasificacionCuentas.h"

namespace {

using cuentastest::cta;
using treasury::ClasificarCuentaContable;

class Clasificacion : public cuentastest::Cuentas {
  protected:
    // By default it asks all six kinds with no voucher, so no exception applies. It passes branch
    // 0, which reads the settings of every branch.
    std::string clasificar(const std::string& cuenta, const std::string& mascara = "SSSSSS",
                           const std::string& tipo = "", const std::string& codigo = "") {
        return ClasificarCuentaContable(s(), cuenta, 0, tipo, codigo, mascara);
    }
    void lineaModelo(const std::string& clave, const std::string& cuenta, std::int16_t secuencia = 1) {
        fila("IECTBDOCCONTABLESMOD", {{"CTM_SUCURSAL", db::Value(std::int16_t{1})},
                                      {"CTM_CODIGO", db::Value("FCV")},
                                      {"CTM_COLUMNA", db::Value("D")},
                                      {"CTM_NROSECUENCIA", db::Value(secuencia)},
                                      {"CTM_CLAVELOGICA", db::Value(clave)},
                                      {"CTM_CUENTAFISICA", db::Value(cuenta)}});
    }
    // `acumulador` decides whether the item's account is a tax account: "ICER" and "P" make it
    // one, "N" does not.
    void item(std::int16_t codigo, const std::string& acumulador, const std::string& cuenta,
              std::int16_t uen = 0) {
        fila("ITEMSCOMPROBANTES", {{"ITC_CODIGO", db::Value(codigo)},
                                   {"ITC_ACUMULADOR", db::Value(acumulador)},
                                   {"ITC_UEN", db::Value(uen)},
                                   {"ITC_IMPUTACION", db::Value(cuenta)}});
    }
};

TEST_P(Clasificacion, NoReadForABadAccountOrAnEmptyMask) {
    // This row makes the account a bank account, so the empty answers below come from the early
    // refusals and not from a table without rows.
    cuentaBancaria(1, "CC-1", cta(1));
    s().conexion.reset();  // any read would now raise
    // Without its first character the account has 34 of the 35 it needs and is refused before any
    // read.
    EXPECT_EQ(clasificar(cta(1).substr(1)), "");
    EXPECT_EQ(clasificar(""), "");
    EXPECT_EQ(clasificar(cta(1), ""), "");
    EXPECT_EQ(clasificar(cta(1), "NNNNNN"), "");
    // A classification that cannot read does not pass the account as free.
    EXPECT_THROW(clasificar(cta(1), "S"), std::exception);
    EXPECT_FALSE(treasury::EsCuentaBancaria(s(), cta(1)));  // the single test answers its default
}

TEST_P(Clasificacion, MaskOrderDecidesForAnAccountOfSeveralKinds) {
    cuentaBancaria(1, "CC-1", cta(1));
    caja(1, 1, db::Value(cta(1)));
    // The last argument is the class of the bank account; 90 and null both keep it from counting
    // as one. Account 3 is also a desk's, so the full mask goes on to "J".
    cuentaBancaria(1, "CC-90", cta(2), db::Value(std::int16_t{90}));
    cuentaBancaria(1, "CC-0", cta(3), db::Value());
    caja(1, 2, db::Value(cta(3)));
    struct Caso {
        const char* nombre;
        std::string cuenta;
        const char* mascara;
        const char* tipo;
    };
    // Account 1 belongs to a bank account and to a desk: the bank position comes first and gives
    // "B", and with "N" there the second position gives "J". Positions past the end of a short
    // mask are not asked, so "S" leaves account 3 without a kind.
    const Caso casos[] = {
        {"bank and cash desk", cta(1), "SSSSSS", "B"},
        {"bank not asked", cta(1), "NSSSSS", "J"},
        {"only the bank test", cta(1), "S", "B"},
        {"a one-letter mask tests nothing else", cta(3), "S", ""},
        {"class 90 is no bank account", cta(2), "SSSSSS", ""},
        {"no class is no bank account", cta(3), "SSSSSS", "J"},
        {"nothing asked", cta(1), "NNNNNN", ""},
    };
    for (const auto& c : casos) EXPECT_EQ(clasificar(c.cuenta, c.mascara), c.tipo) << c.nombre;
}

TEST_P(Clasificacion, EachKindFromTheRowsThatOwnIt) {
    cuentaCaja(1, 5, 1, "CAJA_CHEQUE_DIFERIDO_TERCEROS", db::Value(cta(10)));
    fila("AGRUPACIONES", {{"AGP_CODIGO", db::Value(3)}, {"AGP_IMPUTACION", db::Value(cta(11))}});
    fila("IECTACTECODIGOS", {{"CCC_TIPOENTIDAD", db::Value(std::int16_t{1})},
                             {"CCC_CODIGOCTACTE", db::Value(2)},
                             {"CCC_CUENTAFISICA", db::Value(cta(12))}});
    cuentaMoneda(1, 1, "RETENCION_IVA18_VENTAS", db::Value(cta(13)));  // the last tax key
    cuentaMoneda(1, 2, "DEBITO_IVA", db::Value(cta(14)));              // not the local currency
    item(1, "ICER", cta(15));
    item(2, "N", cta(16));  // a taxed item is no tax item
    lineaModelo("IVA_PERCEPCION", cta(17));
    lineaModelo("IVA", cta(900), 2);  // the balancing-difference account stays automatic
    cuentaMoneda(2, 1, "FACTURAS_A_PAGAR", db::Value(cta(18)));
    cuentaMoneda(1, 1, "DEUDORES_CHEQUES_RECHAZADOS", db::Value(cta(19)));
    cuentaMoneda(1, 1, "ACREEDORES_CHEQUES_RECHAZADOS", db::Value(cta(20)));
    struct Caso {
        std::string cuenta;
        const char* tipo;
        const char* mascaraQueLaSalta;
    };
    // The third column puts the "N" on the expected kind: position 2 for "J", 3 for "C", 4 for
    // "I", 5 for "A" and 6 for "R". Accounts 14 and 16 have no kind, so their mask skips nothing.
    const Caso casos[] = {
        {cta(10), "J", "SNSSSS"}, {cta(11), "C", "SSNSSS"}, {cta(12), "C", "SSNSSS"},
        {cta(13), "I", "SSSNSS"}, {cta(14), "", "SSSSSS"},  {cta(15), "I", "SSSNSS"},
        {cta(16), "", "SSSSSS"},  {cta(17), "I", "SSSNSS"}, {cta(900), "A", "SSSSNS"},
        {cta(18), "A", "SSSSNS"}, {cta(19), "R", "SSSSSN"}, {cta(20), "R", "SSSSSN"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(clasificar(c.cuenta), c.tipo) << c.cuenta;
        // For account 900 this also shows that the tax test passes it over: "SSSSNS" still asks
        // position 4, and the model line under "IVA" must not turn the account into "I".
        EXPECT_EQ(clasificar(c.cuenta, c.mascaraQueLaSalta), "") << c.cuenta;
    }
    // These letters tell the two rejection accounts apart, "D" for the debtors' key and "A" for
    // the creditors'; this "A" is not the classifier's automatic kind.
    EXPECT_EQ(treasury::ObtenerTipoCuentaRechazo(s(), cta(19), 0, "", ""), "D");
    EXPECT_EQ(treasury::ObtenerTipoCuentaRechazo(s(), cta(20), 0, "", ""), "A");
    EXPECT_FALSE(treasury::EsCuentaImpositiva(s(), cta(900), 0, "", ""));
    // The VAT test asks only the VAT keys.
    cuentaMoneda(1, 1, "CREDITO_IVA_NOINSCRIPTO", db::Value(cta(21)));
    EXPECT_TRUE(treasury::EsCuentaIva(s(), cta(21), 0, "", ""));
    // The classifier gives "I" for both of these accounts, but the narrower VAT test must refuse
    // them.
    EXPECT_FALSE(treasury::EsCuentaIva(s(), cta(13), 0, "", ""));
    EXPECT_FALSE(treasury::EsCuentaIva(s(), cta(15), 0, "", ""));
    // A branch limits the settings read to that branch.
    EXPECT_TRUE(treasury::EsCuentaAutomatica(s(), cta(18), 2, "", ""));
    EXPECT_FALSE(treasury::EsCuentaAutomatica(s(), cta(18), 1, "", ""));
    EXPECT_FALSE(treasury::EsCuentaImpositivaItem(s(), 4, cta(15), "", ""));  // an item of every UEN is 0
}

TEST_P(Clasificacion, VoucherExceptionsReleaseAnAccount) {
    // An exception ties a voucher type and code to a settings key and frees the account for that
    // voucher. Its UEN must be 0 or the one being processed, so the three pairs below differ in
    // it: 0 applies, 7 does not, 1 does.
    cuentaMoneda(1, 1, "CREDITO_IVA", db::Value(cta(30)));
    excepcion(1, "CREDITO_IVA", "CC", "FCV", 0);
    cuentaMoneda(1, 1, "DEBITO_IVA", db::Value(cta(31)));
    excepcion(1, "DEBITO_IVA", "CC", "FCV", 7);  // entered at branch 7, not the UEN being processed
    cuentaMoneda(1, 1, "PERCEPCION_IVA3337_VENTAS", db::Value(cta(32)));
    excepcion(1, "PERCEPCION_IVA3337_VENTAS", "CC", "FCV", 1);  // the UEN being processed
    struct Caso {
        std::string cuenta;
        const char* tipo;
        const char* codigo;
        bool impositiva;
    };
    // Type and code must both match: "CC" with "NCV", or with no code, leaves account 30 a tax
    // account.
    const Caso casos[] = {
        {cta(30), "", "", true},   {cta(30), "CC", "FCV", false}, {cta(30), "CC", "NCV", true},
        {cta(30), "CC", "", true}, {cta(31), "CC", "FCV", true},  {cta(32), "CC", "FCV", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(treasury::EsCuentaImpositiva(s(), c.cuenta, 0, c.tipo, c.codigo), c.impositiva)
            << c.cuenta << " " << c.tipo << c.codigo;
        EXPECT_EQ(clasificar(c.cuenta, "SSSSSS", c.tipo, c.codigo), c.impositiva ? "I" : "")
            << c.cuenta << " " << c.tipo << c.codigo;
    }

    // Branch 0 reads every branch: one that holds the account with an exception releases it.
    cuentaMoneda(1, 1, "FACTURAS_A_PAGAR", db::Value(cta(33)));
    cuentaMoneda(2, 1, "FACTURAS_A_PAGAR", db::Value(cta(33)));
    excepcion(2, "FACTURAS_A_PAGAR", "CC", "FCV", 0);
    // Over all branches, the exception of branch 2 outweighs the plain row of branch 1. Limited to
    // branch 1 it is not seen, without a voucher it does not apply, and an empty key matches
    // nothing.
    EXPECT_FALSE(treasury::EsCuentaMonedaClave(s(), 0, 1, "FACTURAS_A_PAGAR", cta(33), "CC", "FCV"));
    EXPECT_TRUE(treasury::EsCuentaMonedaClave(s(), 1, 1, "FACTURAS_A_PAGAR", cta(33), "CC", "FCV"));
    EXPECT_TRUE(treasury::EsCuentaMonedaClave(s(), 0, 1, "FACTURAS_A_PAGAR", cta(33), "", ""));
    EXPECT_FALSE(treasury::EsCuentaMonedaClave(s(), 0, 1, "", cta(33), "", ""));
    // The key test takes accounts of any length; only an empty one is refused.
    cuentaMoneda(1, 1, "CLAVE_CORTA", db::Value("123"));
    EXPECT_TRUE(treasury::EsCuentaMonedaClave(s(), 0, 1, "CLAVE_CORTA", "123", "", ""));

    // Items and model lines: a local-currency exception of the voucher under any key releases them.
    item(1, "P", cta(34));
    fila("IECTBDOCCONTABLESMOD", {{"CTM_SUCURSAL", db::Value(std::int16_t{1})},
                                  {"CTM_CODIGO", db::Value("FCV")},
                                  {"CTM_COLUMNA", db::Value("H")},
                                  {"CTM_NROSECUENCIA", db::Value(std::int16_t{1})},
                                  {"CTM_CLAVELOGICA", db::Value("RETENCION_IVA")},
                                  {"CTM_CUENTAFISICA", db::Value(cta(35))}});
    // The exceptions entered above for CC FCV are enough, although neither account is set under
    // their keys. None names NCV, so for that voucher both stay tax accounts.
    for (const auto& cuenta : {cta(34), cta(35)}) {
        EXPECT_TRUE(treasury::EsCuentaImpositiva(s(), cuenta, 0, "CC", "NCV")) << cuenta;
        EXPECT_FALSE(treasury::EsCuentaImpositiva(s(), cuenta, 0, "CC", "FCV")) << cuenta;
    }
    excepcion(1, "OTRA", "CC", "NDV", 0, 2);  // another currency's exception does not count
    EXPECT_TRUE(treasury::EsCuentaImpositivaItem(s(), 0, cta(34), "CC", "NDV"));
}

TEST_P(Clasificacion, SecondDifferenceAccountOnlyWhereTheDatabaseHasIt) {
    // Without the column the two automatic accounts are invoices to pay and the difference account.
    EXPECT_TRUE(treasury::EsCuentaAutomatica(s(), cta(900), 0, "", ""));
    EXPECT_FALSE(treasury::EsCuentaAutomatica(s(), cta(901), 0, "", ""));
    EXPECT_EQ(clasificar(cta(901)), "");

    admin->execute("ALTER TABLE IEPARAMETROS ADD COLUMN PAR_CTB_CUENTADIFERENCIABM VARCHAR(35)");
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIABM = ?", {db::Value(cta(901))});
    EXPECT_EQ(clasificar(cta(901)), "");  // the column is looked for once per load of the parameters
    recargarParametros();
    EXPECT_EQ(clasificar(cta(901)), "A");
    EXPECT_EQ(clasificar(cta(900)), "A");

    // A null difference account is neither equal to the second one nor different from it.
    admin->execute("UPDATE IEPARAMETROS SET PAR_CTB_CUENTADIFERENCIA = NULL");
    recargarParametros();
    // The second account counts only when it differs from the first. A comparison with null is not
    // true, so 901 loses its kind although its own column still holds it.
    EXPECT_EQ(clasificar(cta(901)), "");
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

TEST_P(Clasificacion, FarmBridgeAndInflationAdjustment) {
    fila("EXPLOTACIONESCUENTA", {{"EXC_CODIGOUENCTA", db::Value(std::int16_t{1})},
                                 {"EXC_CODIGOMAE", db::Value(500)},
                                 {"EXC_CODIGOEXP", db::Value(1)},
                                 {"EXC_IMPUTACION", db::Value(cta(40))}});
    // Differs from the row above in being disabled; a row that leaves EXC_DESHABILITADO out counts
    // as enabled.
    fila("EXPLOTACIONESCUENTA", {{"EXC_CODIGOUENCTA", db::Value(std::int16_t{1})},
                                 {"EXC_CODIGOMAE", db::Value(500)},
                                 {"EXC_CODIGOEXP", db::Value(2)},
                                 {"EXC_IMPUTACION", db::Value(cta(41))},
                                 {"EXC_DESHABILITADO", db::Value(std::int16_t{1})}});
    EXPECT_TRUE(treasury::EsCuentaExplotacion(s(), cta(40)));
    EXPECT_FALSE(treasury::EsCuentaExplotacion(s(), cta(41)));

    admin->execute("INSERT INTO IEEMPRESA (EMP_NOMBRE, EMP_CODSUCURSAL) VALUES ('Acopios', 1)");
    // The session keeps the company as loaded rows, so it is queried again after the insert.
    s().GLO_RsEmpresa = admin->query("SELECT * FROM IEEMPRESA");
    cuentaMoneda(1, 1, "AJUSTE_POR_INFLACION", db::Value(cta(42)));
    cuentaMoneda(1, 1, "DESAJUSTE_POR_INFLACION", db::Value(cta(43)));
    planCuentas(cta(42), "Ajuste", db::Value(std::int16_t{5}));
    planCuentas(cta(43), "Desajuste", db::Value(std::int16_t{5}));
    planCuentas(cta(44), "Tipo 2", db::Value(std::int16_t{2}));
    planCuentas(cta(45), "Tipo 25", db::Value(std::int16_t{25}));
    planCuentas(cta(46), "Sin tipo");
    struct Caso {
        std::string cuenta;
        std::uint8_t modo;
        bool conOpcion3, ajusta;
    };
    // Mode 1 takes the adjustment account, mode 2 the de-adjustment one, and mode 0 accepts the
    // latter too. Other accounts go by their type in the chart, and option 3 turns the answer
    // round: type 2 passes with it and not without it, type 25 the reverse. With the option an
    // account that has no type passes as well, provided the chart holds it.
    const Caso casos[] = {
        {cta(42), 1, false, true},
        {cta(43), 2, false, true},
        {cta(43), 0, false, true},
        {cta(43), 1, false, false},  // the de-adjustment account falls through to its type, 5
        {cta(44), 1, true, true},
        {cta(44), 1, false, false},
        {cta(45), 2, false, true},
        {cta(45), 2, true, false},
        {cta(46), 1, true, true},
        {cta(47), 1, true, false},  // not in the chart
    };
    for (const auto& c : casos) {
        // Clears the option of the case before. Type 2 is asked with option 3 and then without it,
        // and a row left over would make the second answer true.
        admin->execute("DELETE FROM PARAMETROSCOMPORTAMIENTO");
        if (c.conOpcion3) prueba::opcion(*admin, 1, 126, "3");
        EXPECT_EQ(treasury::EsCuentaAjusteInflacion(s(), c.cuenta, c.modo), c.ajusta)
            << c.cuenta << " mode " << int(c.modo) << (c.conOpcion3 ? " option 3" : "");
    }
}

TEST_P(Clasificacion, AccountsAnAccountingDocumentAdmits) {
    // Stores one account that a document of branch 1 admits. The restriction holds per document
    // and accounting table; `uso` 1 reads back as "O" and 0 as an empty text.
    auto permitida = [&](const std::string& doc, std::uint8_t tabla, const db::Value& cuenta,
                         const db::Value& columna = db::Value(), std::int16_t uso = 0) {
        fila("IECTBDOCCONTABLESCTA", {{"CTC_SUCURSAL", db::Value(std::int16_t{1})},
                                      {"CTC_DOCCONTABLE", db::Value(doc)},
                                      {"CTC_TABLACONTABLE", db::Value(static_cast<std::int16_t>(tabla))},
                                      {"CTC_CUENTAFISICA", cuenta},
                                      {"CTC_COLUMNA", columna},
                                      {"CTC_TIPOUSO", db::Value(uso)}});
    };
    // Rows without a 35-character account still restrict the document: CORTA refuses account 50
    // instead of passing for a document without rows.
    permitida("CORTA", 1, db::Value(cta(50).substr(1)));
    permitida("CORTA", 1, db::Value());
    // The entry of 35 asterisks admits the account but lends it neither side nor use, so the "D"
    // and 1 stored here come back empty. In MIXTA the exact row of account 50 prevails and gives
    // "H" and "O".
    permitida("TODAS", 1, db::Value(std::string(35, '*')), db::Value("D"), 1);
    permitida("MIXTA", 1, db::Value(std::string(35, '*')));
    permitida("MIXTA", 1, db::Value(cta(50)), db::Value("H"), 1);
    permitida("UNICA", 2, db::Value(cta(50)));
    struct Caso {
        const char* nombre;
        const char* doc;
        std::uint8_t tabla;
        std::string cuenta;
        bool admite;
        const char* columna;
        const char* uso;
    };
    const Caso casos[] = {
        {"rows but none of 35 characters", "CORTA", 1, cta(50), false, "", ""},
        {"an entry that is no code alone", "TODAS", 1, cta(50), true, "", ""},
        {"that entry, then the exact match", "MIXTA", 1, cta(50), true, "H", "O"},
        {"the exact match without side", "UNICA", 2, cta(50), true, "", ""},
        {"another account", "UNICA", 2, cta(51), false, "", ""},
        {"no rows on that table", "UNICA", 1, cta(51), true, "", ""},
        {"a document without rows", "LIBRE", 1, cta(51), true, "", ""},
        {"an account of 34 characters", "LIBRE", 1, cta(51).substr(1), false, "x", "x"},
        {"an empty document", "", 1, cta(51), false, "x", "x"},
    };
    for (const auto& c : casos) {
        // "x" shows whether the outputs were touched: a short account or an empty document is
        // refused before they are cleared, while the other cases leave them empty or filled from
        // the matching row.
        std::string columna = "x", uso = "x";
        EXPECT_EQ(treasury::EsCuentaPermitidaDocContable(s(), 1, c.doc, c.tabla, c.cuenta, columna, uso),
                  c.admite)
            << c.nombre;
        EXPECT_EQ(columna, c.columna) << c.nombre;
        EXPECT_EQ(uso, c.uso) << c.nombre;
    }
    // A failed read refuses the account instead of taking the document for one without rows.
    s().conexion.reset();
    std::string columna, uso;
    EXPECT_FALSE(treasury::EsCuentaPermitidaDocContable(s(), 1, "LIBRE", 1, cta(51), columna, uso));
}

TEST_P(Clasificacion, ConceptGroupsAnAccountingDocumentAdmits) {
    fila("IECTBDOCCONTABLESGRU", {{"CTG_SUCURSAL", db::Value(std::int16_t{1})},
                                  {"CTG_DOCCONTABLE", db::Value("FCV")},
                                  {"CTG_TABLACONTABLE", db::Value(std::int16_t{1})},
                                  {"CTG_GRUPOCONCEPTOS", db::Value(std::int16_t{4})},
                                  {"CTG_COLUMNA", db::Value("D")},
                                  {"CTG_TIPOUSO", db::Value(std::int16_t{1})}});
    struct Caso {
        const char* doc;
        std::int16_t grupo;
        bool admite;
        const char* columna;
        const char* uso;
    };
    // The row for FCV closes that document to other groups, so 5 is refused there but admitted for
    // NCV, which has no row. As in the account check, an empty document leaves the outputs
    // untouched.
    const Caso casos[] = {
        {"FCV", 4, true, "D", "O"},
        {"FCV", 5, false, "", ""},
        {"NCV", 5, true, "", ""},  // no restriction
        {"", 4, false, "x", "x"},  // an empty document, even where nothing is restricted
    };
    for (const auto& c : casos) {
        std::string columna = "x", uso = "x";
        EXPECT_EQ(treasury::EsGrupoPermitidoDocContable(s(), 1, c.doc, 1, c.grupo, columna, uso), c.admite)
            << c.doc << " " << c.grupo;
        EXPECT_EQ(columna, c.columna) << c.doc << " " << c.grupo;
        EXPECT_EQ(uso, c.uso) << c.doc << " " << c.grupo;
    }
}

TEST_P(Clasificacion, AccountCheckRefusesABankAccountOfTheChart) {
    // Seven levels of five digits make the 35 characters. The format below has three levels of 1,
    // 2 and 2 digits, so "1.01.01" becomes 00001 00001 00001 followed by four groups of zeros, and
    // "1.01.02" differs in the third group.
    planCuentas("00001000010000100000000000000000000", "Banco Nación cta. cte.");
    planCuentas("00001000010000200000000000000000000", "Gastos");
    cuentaBancaria(1, "CC-1", "00001000010000100000000000000000000");
    business::FormatoCuenta formato;
    formato.niveles = 3;
    formato.digitos = {1, 2, 2, 0, 0, 0, 0};
    // This local name hides the fixture's method. It is the classifier bound to branch 0, no
    // voucher and the full mask, to be handed to the account validation.
    auto clasificar = treasury::ClasificadorCuentaContable(s(), 0, "", "", "SSSSSS");
    // Queued before the call because the box is raised inside it. Only the first account is a bank
    // account, and the count of pending answers at the end shows that its box did appear.
    host().expectMessage("La Cuenta ingresada es una Cuenta Bancaria", ui::MsgResult::OK);
    std::string tipeada = "1.01.01";
    db::RecordSet rs;
    EXPECT_FALSE(business::ValidarCuentaContable(s(), formato, clasificar, tipeada, "A", rs));
    tipeada = "1.01.02";
    EXPECT_TRUE(business::ValidarCuentaContable(s(), formato, clasificar, tipeada, "A", rs));
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

ORV_ON_BOTH_ENGINES(Clasificacion);

}  // namespace
