/*
 * Seeds the tables of accounts, vouchers, value classes and plans through admin, then checks what
 * the treasury lookups answer for them through s(). A lookup that has more to tell than its return
 * value writes it to an output argument, a column or an origin; the tests preset that argument
 * ("sin tocar", 99) so that one left unwritten shows up. Most cases stand in local tables of
 * inputs and expected results, and a failing row prints its inputs. The closing test takes the
 * connection away from s() and expects the documented defaults in place of the seeded data.
 */
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/AnalisisCashFlow.h"

#include <string>

namespace {

using namespace treasury;
using tesoreriatest::pesos;

// A code without any block filled in. ObtenerConceptoAnalisisCuenta answers this when it finds no
// concept, while the cash-flow lookups answer "", so the two cannot be swapped in the expected
// values.
const std::string kCeros(35, '0');

// A stored code of the cash-flow or analysis plan: the first blocks given, the rest zeros.
std::string codigo(const std::string& bloques) {
    // bloques must not exceed 35 characters, since the subtraction is unsigned and would wrap to a
    // huge length. For "0000200001" it appends 25 zeros to the 10 digits.
    return bloques + std::string(35 - bloques.size(), '0');
}

const std::string kCaja = codigo("0000100001");  // the ledger accounts
const std::string kBanco = codigo("0000100002");
const std::string kVentas = codigo("000040000100005");  // the concepts
const std::string kCompras = codigo("000040000200001");
const std::string kCobros = codigo("0000200001");

// The helpers put the key columns before those the caller passes and insert a single row, so a
// test names just the columns it is about.
class AnalisisCashFlow : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base SetUp leaves only that function; without this return
        // cargarParametros would still run on a fixture that was never made ready.
        if (IsSkipped()) return;
        cargarParametros();
    }
    void cuentaAnalisis(std::int32_t analisis, const std::string& cuenta, prueba::Columnas resto) {
        resto.insert(resto.begin(), {{"ACT_CODIGO", analisis}, {"ACT_CUENTAFISICA", cuenta}});
        prueba::fila(*admin, "IECTBANALISISCUENTASCTA", resto);
    }
    void codigoComprobante(const char* tipo, const char* cod, prueba::Columnas resto) {
        resto.insert(resto.begin(), {{"TCC_TIPO", tipo}, {"TCC_CODIGO", cod}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO", resto);
    }
    // The two concepts are db::Value and not text so that a case can store NULL, which must end
    // differently from a stored code of zeros.
    void claseValor(const char* tipo, const char* cod, std::int16_t tabla, std::int16_t clase,
                    const db::Value& terceros, const db::Value& propio) {
        prueba::fila(*admin, "IETCOMPROBTCODIGOVAL",
                     {{"CCV_TIPO", tipo},
                      {"CCV_CODIGO", cod},
                      {"CCV_TABLAVALORES", tabla},
                      {"CCV_CLASEVALOR", clase},
                      {"CCV_CASHFLOW_TERCEROS", terceros},
                      {"CCV_CASHFLOW_PROPIO", propio}});
    }
};

TEST_P(AnalisisCashFlow, TheConceptColumnAndPercentageOfAnAccountPerSide) {
    // Both sides are filled in by halves: debe has a concept and a percentage but no column, haber
    // a concept and a column but no percentage. Hence "D" expects column "D" and 50, and "H"
    // expects "C2" and 0.
    cuentaAnalisis(7, kCaja,
                   {{"ACT_CONCEPTODEBE", kVentas},
                    {"ACT_CONCEPTOHABER", kCompras},
                    {"ACT_COLUMNAHABER", "C2"},
                    {"ACT_PORCENTAJEDEBE", pesos("50")}});
    cuentaAnalisis(7, kBanco, {});  // every setting null

    struct {
        std::int32_t analisis;
        std::string cuenta;
        const char* lado;
        std::string concepto;
        const char* columna;
        const char* porcentaje;
    } casos[] = {
        {7, kCaja, "D", kVentas, "D", "50"},  // a null column takes the side's letter
        {7, kCaja, "H", kCompras, "C2", "0"},
        {7, kCaja, "X", kCeros, "", "0"},  // another side: nothing, although the row exists
        {7, kCaja, "", kCeros, "", "0"},
        {7, kBanco, "D", kCeros, "D", "0"},
        {7, kBanco, "H", kCeros, "H", "0"},
        {8, kCaja, "D", kCeros, "", "0"},  // not in that analysis
        {7, "", "D", kCeros, "", "0"},
    };
    for (const auto& c : casos) {
        // Set anew for each case: the rows that expect "" pass only if the lookup really clears
        // the argument.
        std::string columna = "sin tocar";
        EXPECT_EQ(ObtenerConceptoAnalisisCuenta(s(), c.analisis, c.cuenta, c.lado, columna), c.concepto)
            << c.analisis << " " << c.cuenta << " " << c.lado;
        EXPECT_EQ(columna, c.columna) << c.analisis << " " << c.cuenta << " " << c.lado;
        EXPECT_EQ(ObtenerPorcentajeAnalisisCuenta(s(), c.analisis, c.cuenta, c.lado), pesos(c.porcentaje))
            << c.analisis << " " << c.cuenta << " " << c.lado;
    }
    // The row of kBanco has nothing but its key, and that is enough: existence depends on the row,
    // not on its settings.
    EXPECT_TRUE(ExisteCuentaAnalisis(s(), 7, kBanco));
    EXPECT_FALSE(ExisteCuentaAnalisis(s(), 8, kBanco));
    EXPECT_FALSE(ExisteCuentaAnalisis(s(), 7, ""));
}

TEST_P(AnalisisCashFlow, NamesAndTheAnalysisNumerator) {
    prueba::fila(*admin, "IECTBANALISISCUENTASCON",
                 {{"ACC_CODIGO", std::int32_t{7}},
                  {"ACC_CONCEPTO", kVentas},
                  {"ACC_DENOMINACION", "Ventas de granos"}});
    // kCobros is named here and kVentas only in the analysis table, so asking the cash-flow name
    // of kVentas must give "" and not "Ventas de granos".
    prueba::fila(*admin, "IECTBCASHFLOWDIS", {{"CFL_CASHFLOW", kCobros}, {"CFL_DENOMINACION", "Cobranzas"}});
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", std::int16_t{3}}, {"SUN_NUMERADOR", "NUMERADOR_ANALISISCUENTAS"}});
    // Branch 4 has a numerator row, but of another name, and branch 5 has no row. Both must answer
    // false, which shows that the name counts too.
    prueba::fila(*admin, "IESUCURSALESNUM",
                 {{"SUN_CODIGO", std::int16_t{4}}, {"SUN_NUMERADOR", "NUMERADOR_CUENTAS"}});
    EXPECT_EQ(ObtenerDenominacionConceptoAnalisis(s(), 7, kVentas), "Ventas de granos");
    EXPECT_EQ(ObtenerDenominacionConceptoAnalisis(s(), 8, kVentas), "");
    EXPECT_EQ(ObtenerDenominacionConceptoAnalisis(s(), 7, ""), "");
    EXPECT_EQ(ObtenerDenominacionCashFlow(s(), kCobros), "Cobranzas");
    EXPECT_EQ(ObtenerDenominacionCashFlow(s(), kVentas), "");
    EXPECT_EQ(ObtenerDenominacionCashFlow(s(), ""), "");
    EXPECT_TRUE(TieneNumeradorAnalisisCuentas(s(), 3));
    EXPECT_FALSE(TieneNumeradorAnalisisCuentas(s(), 4));
    EXPECT_FALSE(TieneNumeradorAnalisisCuentas(s(), 5));

    // The position in the array is the type's code, from 0 "No Definido" to 14 "Estimación
    // Global", so reordering these lines changes what is expected.
    const char* tipos[] = {"No Definido",
                           "Valor",
                           "Comprobante",
                           "Cuenta Contable",
                           "Estimación Por Uen",
                           "Saldo Inicial de Caja Automático",
                           "Saldo Inicial de Banco Automático",
                           "Estimación Manual",
                           "Saldo Inicial de Caja Manual",
                           "Saldo Inicial de Banco Manual",
                           "Cuenta Bancaria",
                           "Valor de Comprobante",
                           "Agrupación de Cta. Cte.",
                           "Rubro de Artículos",
                           "Estimación Global"};
    // The message casts k to int because a std::uint8_t would be streamed as a character.
    for (std::uint8_t k = 0; k < 15; ++k)
        EXPECT_EQ(ObtenerDescripcionTipoConceptoCashFlow(k), tipos[k]) << int(k);
    EXPECT_EQ(ObtenerDescripcionTipoConceptoCashFlow(15), "");
}

TEST_P(AnalisisCashFlow, TheCashFlowConceptAndWhereItCameFrom) {
    prueba::fila(*admin, "IECTBCASHFLOWMANCON",
                 {{"CMF_GRUPO", std::int16_t{1}},
                  {"CMF_CODIGO", std::int32_t{10}},
                  {"CMF_CONCEPTOCASHFLOW", kCobros}});
    // Code 11 exists without a concept, whereas group 2 has no row at all; both must give "" and
    // kOrigenNinguno.
    prueba::fila(*admin, "IECTBCASHFLOWMANCON",
                 {{"CMF_GRUPO", std::int16_t{1}}, {"CMF_CODIGO", std::int32_t{11}}});
    // REC has a concept on both sides and "H" as its own, so an empty lado gives kCompras. ORP has
    // "D" as its own side but a concept only on haber: an empty lado must find nothing there and
    // not borrow the other side's.
    codigoComprobante(
        "RC", "REC",
        {{"TCC_AFECTACION", "H"}, {"TCC_CCA_CASHFLOW_DEBE", kVentas}, {"TCC_CCA_CASHFLOW_HABER", kCompras}});
    codigoComprobante("OP", "ORP", {{"TCC_AFECTACION", "D"}, {"TCC_CCA_CASHFLOW_HABER", kCompras}});
    codigoComprobante("OP", "SIN", {});

    struct {
        const char* tipo;
        const char* cod;
        const char* lado;
        std::string concepto;
        std::uint8_t origen;
    } comprobantes[] = {
        {"RC", "REC", "D", kVentas, kOrigenComprobanteDebe},
        {"RC", "REC", "H", kCompras, kOrigenComprobanteHaber},
        {"RC", "REC", "", kCompras, kOrigenComprobanteHaber},  // the voucher code's own side
        {"RC", "REC", "X", "", kOrigenNinguno},
        {"OP", "ORP", "", "", kOrigenNinguno},  // its own side "D" has no concept
        {"OP", "SIN", "", "", kOrigenNinguno},
        {"OP", "NOE", "D", "", kOrigenNinguno},
        {"", "REC", "D", "", kOrigenNinguno},
    };
    for (const auto& c : comprobantes) {
        std::uint8_t origen = 99;
        EXPECT_EQ(ObtenerConceptoCashFlowComprobante(s(), c.tipo, c.cod, c.lado, origen), c.concepto)
            << c.tipo << c.cod << " " << c.lado;
        EXPECT_EQ(origen, c.origen) << c.tipo << c.cod << " " << c.lado;
    }

    std::uint8_t origen = 99;
    EXPECT_EQ(ObtenerConceptoCashFlowManual(s(), 1, 10, origen), kCobros);
    EXPECT_EQ(origen, kOrigenManual);
    EXPECT_EQ(ObtenerConceptoCashFlowManual(s(), 1, 11, origen), "");
    EXPECT_EQ(origen, kOrigenNinguno);
    // The call before already left kOrigenNinguno, the value expected next; without this reset the
    // last check would pass even if origen were never written.
    origen = 99;
    EXPECT_EQ(ObtenerConceptoCashFlowManual(s(), 2, 10, origen), "");
    EXPECT_EQ(origen, kOrigenNinguno);
}

// A value class's own concept first; when it is empty or zeros the voucher code's concept of the side,
// and when that is missing too what the value class gave stays.
TEST_P(AnalisisCashFlow, AValueClassFallsBackOnItsVoucherCode) {
    // Only the debe side gets a concept, so the "H" cases below have nothing to fall back on.
    codigoComprobante("RC", "REC", {{"TCC_CCA_CASHFLOW_DEBE", kVentas}});
    // kBanco is used here as just another code, different from kCobros, so that reading the wrong
    // one of the two columns shows.
    claseValor("RC", "REC", 1, 1, kCobros, kBanco);
    claseValor("RC", "REC", 1, 2, kCeros, kCeros);
    claseValor("RC", "REC", 1, 3, db::Value::null(), db::Value::null());

    // propios at 0 reads the third parties' concept, at 1 or 5 the own one. Class 2 with "H" finds
    // zeros, then a null haber concept at the voucher code, and so keeps the zeros with the
    // value's origin; class 3 with "H" has null in both places and ends with "" and no origin.
    struct {
        std::uint8_t clase, propios;
        const char* lado;
        std::string concepto;
        std::uint8_t origen;
    } casos[] = {
        {1, 0, "D", kCobros, kOrigenValorTerceros},
        {1, 1, "D", kBanco, kOrigenValorPropio},
        {2, 0, "D", kVentas, kOrigenComprobanteDebe},  // zeros: the voucher code's concept
        {2, 1, "D", kVentas, kOrigenComprobanteDebe},
        {2, 0, "H", kCeros, kOrigenValorTerceros},  // none there: the zeros stay
        {2, 5, "H", kCeros, kOrigenValorPropio},
        {3, 0, "D", kVentas, kOrigenComprobanteDebe},  // a null concept
        {3, 0, "H", "", kOrigenNinguno},
        {9, 0, "D", kVentas, kOrigenComprobanteDebe},  // a class the voucher code has no row for
    };
    for (const auto& c : casos) {
        std::uint8_t origen = 99;
        EXPECT_EQ(ObtenerConceptoCashFlowValor(s(), "RC", "REC", 1, c.clase, c.propios, c.lado, origen),
                  c.concepto)
            << int(c.clase) << " " << int(c.propios) << " " << c.lado;
        EXPECT_EQ(origen, c.origen) << int(c.clase) << " " << int(c.propios) << " " << c.lado;
    }
    // Class 1 is seeded for table 1 only. Asked for table 2 it must not give kCobros but go on to
    // the voucher code's kVentas.
    std::uint8_t origen = 99;
    EXPECT_EQ(ObtenerConceptoCashFlowValor(s(), "RC", "REC", 2, 1, 0, "D", origen),
              kVentas);  // another table
    EXPECT_EQ(ObtenerConceptoCashFlowValor(s(), "", "REC", 1, 1, 0, "D", origen), "");
    EXPECT_EQ(origen, kOrigenNinguno);
}

TEST_P(AnalisisCashFlow, TheLedgerAccountsCodeInEachPlan) {
    // The three plan columns hold different codes, so a mix-up between plans is caught. Plans 0
    // and 9 are expected to read the same column as plan 1.
    prueba::fila(*admin, "IECTBPLANCUENTAS",
                 {{"CTA_CODIGOCUENTA", kCaja},
                  {"CTA_CASHFLOW", kCobros},
                  {"CTA_CUARESCODIGO", kVentas},
                  {"CTA_ANACUECODIGO", kCompras}});
    // An account with a row but no plan codes; kVentas in the cases has no account row. Both give
    // "" and no origin.
    prueba::fila(*admin, "IECTBPLANCUENTAS", {{"CTA_CODIGOCUENTA", kBanco}});
    struct {
        std::string cuenta;
        std::uint8_t plan;
        std::string codigo;
        std::uint8_t origen;
    } casos[] = {
        {kCaja, 1, kCobros, kOrigenCuentaCashFlow},
        {kCaja, 2, kVentas, kOrigenCuentaCuaRes},
        {kCaja, 3, kCompras, kOrigenCuentaAnalisis},
        {kCaja, 0, kCobros, kOrigenCuentaCashFlow},
        {kCaja, 9, kCobros, kOrigenCuentaCashFlow},
        {kBanco, 2, "", kOrigenNinguno},
        {kVentas, 1, "", kOrigenNinguno},
        {"", 1, "", kOrigenNinguno},
    };
    for (const auto& c : casos) {
        std::uint8_t origen = 99;
        EXPECT_EQ(ObtenerCodigoPlanCuenta(s(), c.cuenta, c.plan, origen), c.codigo)
            << c.cuenta << " " << int(c.plan);
        EXPECT_EQ(origen, c.origen) << c.cuenta << " " << int(c.plan);
    }
}

TEST_P(AnalisisCashFlow, AFailedReadGivesTheDefaultsAndNoSource) {
    // With a working connection these rows would give kVentas and 50, so the defaults expected
    // below can come only from the failed read.
    cuentaAnalisis(7, kCaja, {{"ACT_CONCEPTODEBE", kVentas}, {"ACT_PORCENTAJEDEBE", pesos("50")}});
    codigoComprobante("RC", "REC", {{"TCC_CCA_CASHFLOW_DEBE", kVentas}});
    // From here on s() has no connection to read through; a lookup must cope with that and still
    // write its output arguments.
    s().conexion.reset();
    std::string columna = "sin tocar";
    std::uint8_t origen = 99;
    EXPECT_EQ(ObtenerConceptoAnalisisCuenta(s(), 7, kCaja, "D", columna), kCeros);
    EXPECT_EQ(columna, "");
    EXPECT_EQ(ObtenerPorcentajeAnalisisCuenta(s(), 7, kCaja, "D"), pesos("0"));
    EXPECT_FALSE(ExisteCuentaAnalisis(s(), 7, kCaja));
    EXPECT_EQ(ObtenerConceptoCashFlowComprobante(s(), "RC", "REC", "D", origen), "");
    EXPECT_EQ(origen, kOrigenNinguno);
    // Back to 99 before each further call, as the previous one has left the very origin that is
    // expected again.
    origen = 99;
    EXPECT_EQ(ObtenerConceptoCashFlowValor(s(), "RC", "REC", 1, 1, 0, "D", origen), "");
    EXPECT_EQ(origen, kOrigenNinguno);
    origen = 99;
    EXPECT_EQ(ObtenerCodigoPlanCuenta(s(), kCaja, 1, origen), "");
    EXPECT_EQ(origen, kOrigenNinguno);
}

// A TEST_P body runs only when its suite is instantiated, so the name given here has to be the
// fixture's.
ORV_ON_BOTH_ENGINES(AnalisisCashFlow);

}  // namespace
