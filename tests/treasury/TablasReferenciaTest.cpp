// The reference-table openers: each reads its table by its keys on both engines; an empty text key
// closes the caller's set without reading; a missing key leaves an open set at its end; a failure
// leaves no object; the carátula's distribution table is the one reader that shows the error box.
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/TablasReferencia.h"

#include <functional>
#include <set>

namespace {

using namespace tesoreriatest;
using treasury::TablasReferencia;

// Parameterized fixture: every TEST_P below runs once for each engine named by the instantiation
// at the end of the file. Rows are written through admin, while the openers under test read
// through the session s().
class Aperturas : public BaseTesoreria {
  protected:
    // A set that is open and has rows, to see what an opener does with the caller's variable.
    data::Recordset abierto() { return admin->query("SELECT * FROM UEN"); }
};

using Abrir = std::function<void(data::Session&, data::Recordset&)>;

// Every opener, called with keys that match no row.
std::vector<std::pair<std::string, Abrir>> todos() {
    using namespace treasury;
    // Each name must be the rutina that TablasReferencia() gives for that opener, because the
    // first test looks it up there and through TablaDe. The keys (99, "ZZ", "NADA") match no row
    // of the base data. AbrirEscalaGanancias takes no key, so it comes back empty only while its
    // table has no rows.
    return {
        {"AbrirCaja", [](auto& s, auto& rs) { AbrirCaja(s, 1, 99, rs); }},
        {"AbrirDocContable", [](auto& s, auto& rs) { AbrirDocContable(s, 1, "NADA", rs); }},
        {"AbrirTipoSubdiario", [](auto& s, auto& rs) { AbrirTipoSubdiario(s, 99, rs); }},
        {"AbrirTipComprobante", [](auto& s, auto& rs) { AbrirTipComprobante(s, "ZZ", rs); }},
        {"AbrirNumeracionComprobante", [](auto& s, auto& rs) { AbrirNumeracionComprobante(s, "ZZ", 1, rs); }},
        {"AbrirCodComprobante", [](auto& s, auto& rs) { AbrirCodComprobante(s, "ZZ", "ZZZ", rs); }},
        {"AbrirCodComprobanteSuc", [](auto& s, auto& rs) { AbrirCodComprobanteSuc(s, "ZZ", "ZZZ", 1, rs); }},
        {"AbrirOperadorCodComprobante",
         [](auto& s, auto& rs) { AbrirOperadorCodComprobante(s, 1, 2, 3, "ZZ", "ZZZ", rs); }},
        {"AbrirValoresCodComprobante",
         [](auto& s, auto& rs) { AbrirValoresCodComprobante(s, "ZZ", "ZZZ", 1, rs); }},
        {"AbrirClaseValor", [](auto& s, auto& rs) { AbrirClaseValor(s, 99, rs); }},
        {"AbrirMoneda", [](auto& s, auto& rs) { AbrirMoneda(s, 99, rs); }},
        {"AbrirBanco", [](auto& s, auto& rs) { AbrirBanco(s, 99, rs); }},
        {"AbrirTarjeta", [](auto& s, auto& rs) { AbrirTarjeta(s, 99, rs); }},
        {"AbrirMaestroCuenta", [](auto& s, auto& rs) { AbrirMaestroCuenta(s, 1, 99, rs); }},
        {"AbrirComprobanteTerceros", [](auto& s, auto& rs) { AbrirComprobanteTerceros(s, 1, 99, rs); }},
        {"AbrirGrupoDocContable", [](auto& s, auto& rs) { AbrirGrupoDocContable(s, 1, "NADA", 1, rs); }},
        {"AbrirCuentaDocContable", [](auto& s, auto& rs) { AbrirCuentaDocContable(s, 1, "NADA", 1, rs); }},
        {"AbrirAsiento", [](auto& s, auto& rs) { AbrirAsiento(s, 1, 99, rs); }},
        {"AbrirImpuesto", [](auto& s, auto& rs) { AbrirImpuesto(s, 1, 99, rs); }},
        {"AbrirConceptoGanancias", [](auto& s, auto& rs) { AbrirConceptoGanancias(s, 99, rs); }},
        {"AbrirEscalaGanancias", [](auto& s, auto& rs) { AbrirEscalaGanancias(s, rs); }},
    };
}

// Checks the list above against TablasReferencia() and then runs each opener once, so a new opener
// needs an entry in both places.
TEST_P(Aperturas, EveryOpenerReadsItsTableOfTheSchemaByItsKeys) {
    auto aperturas = todos();
    // A routine added to only one of the two lists makes the sizes differ and stops the test here,
    // before any opener runs.
    ASSERT_EQ(aperturas.size(), TablasReferencia().size());
    std::set<std::string> nombres;
    for (const auto& t : TablasReferencia()) nombres.insert(std::string(t.rutina));
    for (const auto& [nombre, abrir] : aperturas) {
        SCOPED_TRACE(nombre);
        EXPECT_EQ(nombres.count(nombre), 1u);
        // The variable starts on a row of UEN. An opener that left it untouched would fail the
        // end-of-set check below, so that check proves the set was replaced.
        data::Recordset rs = abierto();
        abrir(s(), rs);
        // Not no object: the statement ran; at its end: the keys match nothing.
        ASSERT_TRUE(rs);
        EXPECT_TRUE(rs->eof());
        // An empty result has no values to tell which table was read, so its columns are checked
        // instead: the first key column, or GPR_HASTAMONTO for the scale, whose key list is empty
        // and has no element 0.
        EXPECT_TRUE(rs->hasColumn(treasury::TablaDe(nombre).claves.empty()
                                      ? "GPR_HASTAMONTO"
                                      : treasury::TablaDe(nombre).claves[0]));
    }
}

TEST_P(Aperturas, AKeyReadsItsRowAsStored) {
    // Both rows have code 3 and differ by branch. Asking for branch 1 must give 'CJ3', so an
    // opener that ignored the branch could return 'OTRA'.
    admin->execute(
        "INSERT INTO IECAJAS (CAJ_SUCURSAL, CAJ_CODIGO, CAJ_ABREVIATURA, CAJ_SUCURSALFISICA) VALUES (1, 3, "
        "'CJ3', "
        "2), (2, 3, 'OTRA', NULL)");
    admin->execute(
        "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('FC', 'Facturas', 1)");
    admin->execute(
        "INSERT INTO IEOPERCODCOMP (OCP_SUCURSAL, OCP_GRUPO, OCP_OPERADOR, OCP_TIPOCOMPROBANTE, "
        "OCP_CODIGOCOMPROBANTE, OCP_CAJA, OCP_DOCCONTABLE) VALUES (1, 2, 3, 'RC', 'RCA', 7, 'RECOM')");
    // Three value rows share type and code, two under values table 1 and one under table 2.
    // Opening with table 1 must therefore count 2.
    admin->execute(
        "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) VALUES "
        "('RC', 'RCA', 1, 1), ('RC', 'RCA', 1, 2), ('RC', 'RCA', 2, 3)");
    // One variable serves all the calls below, so each opener also has to replace the set left by
    // the one before it.
    data::Recordset rs;
    treasury::AbrirCaja(s(), 1, 3, rs);
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ((*rs)["CAJ_ABREVIATURA"].toText(), "CJ3");
    EXPECT_EQ((*rs)["CAJ_SUCURSALFISICA"].toInt16(), 2);
    treasury::AbrirOperadorCodComprobante(s(), 1, 2, 3, "RC", "RCA", rs);
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ((*rs)["OCP_CAJA"].toInt32(), 7);
    treasury::AbrirValoresCodComprobante(s(), "RC", "RCA", 1, rs);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->recordCount(), 2);
    // Keys are compared as stored: no trimming.
    treasury::AbrirTipComprobante(s(), "FC ", rs);
    // A key that matches nothing still leaves an object, unlike the empty key of the next test,
    // which leaves none.
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    treasury::AbrirTipComprobante(s(), "FC", rs);
    ASSERT_TRUE(rs && !rs->eof());
    EXPECT_EQ((*rs)["TCB_DENOMINACION"].toText(), "Facturas");
}

TEST_P(Aperturas, AnEmptyTextKeyClosesTheCallersSetWithoutReading) {
    const std::vector<std::pair<const char*, Abrir>> vacias{
        {"document", [](auto& s, auto& rs) { treasury::AbrirDocContable(s, 1, "", rs); }},
        {"type", [](auto& s, auto& rs) { treasury::AbrirTipComprobante(s, "", rs); }},
        {"type of a numbering",
         [](auto& s, auto& rs) { treasury::AbrirNumeracionComprobante(s, "", 1, rs); }},
        {"code", [](auto& s, auto& rs) { treasury::AbrirCodComprobante(s, "FC", "", rs); }},
        {"type of a code", [](auto& s, auto& rs) { treasury::AbrirCodComprobanteSuc(s, "", "FCA", 1, rs); }},
        {"operator's code",
         [](auto& s, auto& rs) { treasury::AbrirOperadorCodComprobante(s, 1, 1, 1, "RC", "", rs); }},
        {"code of the values",
         [](auto& s, auto& rs) { treasury::AbrirValoresCodComprobante(s, "", "RCA", 1, rs); }},
        {"document of the groups",
         [](auto& s, auto& rs) { treasury::AbrirGrupoDocContable(s, 1, "", 1, rs); }},
        {"document of the accounts",
         [](auto& s, auto& rs) { treasury::AbrirCuentaDocContable(s, 1, "", 1, rs); }},
    };
    for (const auto& [nombre, abrir] : vacias) {
        SCOPED_TRACE(nombre);
        // Starting from an open set matters: with an empty variable the check below would pass
        // even if the opener did nothing.
        data::Recordset rs = abierto();
        abrir(s(), rs);
        // Reading "= ''" would have left an open set at its end.
        EXPECT_FALSE(rs);
    }
}

TEST_P(Aperturas, AFailedOpenLeavesNoObject) {
    data::Recordset rs = abierto();
    // Only the session loses its connection. abierto() reads through admin, so it can still hand
    // out an open set for the second half of the test.
    s().conexion.reset();
    treasury::AbrirCaja(s(), 1, 3, rs);
    EXPECT_FALSE(rs);
    // The failed AbrirCaja emptied the variable, so it is opened again to show that AbrirAsiento
    // clears it too.
    rs = abierto();
    EXPECT_FALSE(treasury::AbrirAsiento(s(), 1, 1, rs));
    EXPECT_FALSE(rs);
    // The openers fail silently. A caller learns of the failure only from the missing object, or
    // from the false that AbrirAsiento returns.
    EXPECT_TRUE(host().messages().empty());
}

// AbrirAsiento returns false both for a missing entry and for a failure. The set tells them apart:
// open at its end when the entry is missing, no object when the read failed.
TEST_P(Aperturas, AnEntryIsFoundOrLeftOpenAtItsEnd) {
    admin->execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_IMPORTE) VALUES (1, 10, 250)");
    data::Recordset rs;
    EXPECT_FALSE(treasury::AbrirAsiento(s(), 1, 11, rs));
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    // On true the set already stands on the entry, so its fields can be read without moving.
    EXPECT_TRUE(treasury::AbrirAsiento(s(), 1, 10, rs));
    EXPECT_EQ((*rs)["ASE_IMPORTE"].toCurrency(), pesos("250"));
}

TEST_P(Aperturas, TheIncomeTaxScaleComesInAscendingOrder) {
    data::Recordset rs;
    treasury::AbrirEscalaGanancias(s(), rs);
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->eof());
    // Inserted out of order on purpose: rows returned in insertion order would give 90000, 10000,
    // 50000 and fail the comparison below.
    for (const char* hasta : {"90000", "10000", "50000"})
        prueba::fila(*admin, "IEGANPROFESIONALES", {{"GPR_HASTAMONTO", db::Value(pesos(hasta))}});
    treasury::AbrirEscalaGanancias(s(), rs);
    ASSERT_TRUE(rs);
    std::vector<std::string> orden;
    for (; !rs->eof(); rs->moveNext()) orden.push_back((*rs)["GPR_HASTAMONTO"].toCurrency().toString());
    EXPECT_EQ(orden, (std::vector<std::string>{"10000", "50000", "90000"}));
}

TEST_P(Aperturas, TheDistributionTableOfACaratulaShowsTheErrorBoxOnAFailureOrANullName) {
    // Carátula 5 stores its table name with spaces on both sides, which the reader must trim;
    // carátula 6 stores a null.
    admin->execute(
        "INSERT INTO IECARATDISTRIB (CAD_SUCURSAL, CAD_CARATULA, CAD_TABLACARATULAS) VALUES (1, 5, '  "
        "IECARATULASIMPDET '), (1, 6, NULL)");
    EXPECT_EQ(treasury::ObtenerTablaCaratulaDistribucion(s(), 1, 5), "IECARATULASIMPDET");
    // Carátula 7 has no row. That is not an error: the name comes back empty and no box appears,
    // as the next check confirms.
    EXPECT_EQ(treasury::ObtenerTablaCaratulaDistribucion(s(), 1, 7), "");
    EXPECT_TRUE(host().messages().empty());
    // The expected box is queued before the call, because the reader shows it while it runs and
    // needs its answer then.
    host().expectMessage(ui::MsgIcon::Critical, "Numero: 94\r\nUso no válido de Null", ui::MsgResult::OK,
                         "Mensaje de Error");
    EXPECT_EQ(treasury::ObtenerTablaCaratulaDistribucion(s(), 1, 6), "");
    // Carátula 5 was read correctly above, so the empty name and error 91 below can come only from
    // the lost connection.
    s().conexion.reset();
    host().expectMessage("Numero: 91\r\n", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_EQ(treasury::ObtenerTablaCaratulaDistribucion(s(), 1, 5), "");
    // Both queued answers must have been used, which proves that the null name and the lost
    // connection each showed their box.
    EXPECT_EQ(host().pendingAnswers(), 0u);
}

// TEST_P bodies do not run until their fixture is instantiated. The position does not matter to
// GoogleTest, so this may stand after the tests or before them.
ORV_ON_BOTH_ENGINES(Aperturas);

}  // namespace
