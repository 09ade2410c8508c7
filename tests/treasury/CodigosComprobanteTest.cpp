/*
 * Tests the treasury library's lookups on voucher codes, numbering, manual receipts and field
 * mappings, plus the summing of a grid column. The database tests share one path: the fixture
 * prepares the session, a helper or a local lambda writes rows through `admin`, and the library
 * reads them back through `s()`. Several tests then rename or drop the table they have just used,
 * so those steps must follow the checks that need its rows. The mapping tests also pass a source
 * row built by `origen()`, whose columns are edge cases in themselves. The grid test needs no
 * database and runs on a form in a test host.
 */
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/TestHost.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/MapeoCampos.h"

#include <functional>
#include <string>

namespace {

// The helpers fix the columns that the tests do not vary, so a row written here differs from its
// neighbours just in what the test is about.
class CodigosComprobante : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base `SetUp` returns from that function alone, so this one must
        // check for it before loading parameters into a session that may not be ready.
        if (IsSkipped()) return;
        cargarParametros();
    }
    // `resto` is taken by value, so putting the two key columns in front leaves the caller's list
    // as it was. Called without `resto`, it writes a row with nothing but its key, which the tests
    // use as a code whose settings are null.
    void codigo(const char* tipo, const char* cod, prueba::Columnas resto = {}) {
        resto.insert(resto.begin(), {{"TCC_TIPO", tipo}, {"TCC_CODIGO", cod}});
        prueba::fila(*admin, "IETCOMPROBTCODIGO", resto);
    }
    // The association is a `db::Value` rather than a number so that a test can store a null. The
    // key defaults to the buy/sell one, and passing another makes a group that looks the same but
    // must not count.
    void grupo(std::int32_t codigo, const db::Value& asociacion, const char* clave = "COMPRAVENTA") {
        prueba::fila(*admin, "IETCOMPROBTCODIGOGRU",
                     {{"CCG_CLAVE", clave}, {"CCG_CODIGO", codigo}, {"CCG_ASOCIACION", asociacion}});
    }
    // One row describes one piece of a composed text, and `secuencia` gives its place. The context
    // table is fixed, so a lookup has to ask for IETERCEROSCOM to find these rows. A start and
    // length of 0 take the whole field, and `formato` is a `db::Value` so that it can be null.
    void mapeo(const char* tipo, const char* cod, std::int16_t secuencia, const char* campo,
               const char* tipoOrigen, std::int16_t comienzo, std::int16_t largo, const char* tipoDestino,
               const db::Value& formato) {
        prueba::fila(*admin, "IETCOMPROBTCODIGOMAE",
                     {{"TCA_TIPO", tipo},
                      {"TCA_CODIGO", cod},
                      {"TCA_TABLACONTEXTO", "IETERCEROSCOM"},
                      {"TCA_SECUENCIA", secuencia},
                      {"TCA_ORIGEN_CAMPO", campo},
                      {"TCA_ORIGEN_TIPOCAMPO", tipoOrigen},
                      {"TCA_COMIENZODATO", comienzo},
                      {"TCA_LARGODATO", largo},
                      {"TCA_MAE_TIPOCAMPO", tipoDestino},
                      {"TCA_GETFORMATO", formato}});
    }
    // A source row as the mapping routines receive it.
    data::Recordset origen() {
        // The values are picked for the conversions: 300 does not fit in a byte, BLANCOS holds
        // spaces where VACIO is empty, NADA is a typed null, and ENTIDAD is fifteen digits meant
        // to be cut into five and ten. Changing one of them changes expected results in more than
        // one test.
        return admin->query(
            "SELECT '' AS VACIO, 12 AS NUMERO, 1 AS PUNTO, 'A' AS LETRA, 'AB12' AS CODIGO, '   ' AS BLANCOS, "
            "300 AS GRANDE, CAST(NULL AS VARCHAR(5)) AS NADA, '000020000000345' AS ENTIDAD");
    }
};

TEST_P(CodigosComprobante, EachSettingOfACodeAndItsDefaults) {
    codigo("RC", "REC",
           {{"TCC_DENOMINACION", "Recibo de cobro"},
            {"TCC_AFECTACION", "H"},
            {"TCC_COPIAS", std::int16_t{3}},
            {"TCC_TCB_COM_TABLAMAESTRA", "IETERCEROSCOM"},
            {"TCC_REPORTE", "Recibo.rpt"},
            {"TCC_DIFERENCIACAMBIO", std::int16_t{1}},
            {"TCC_CLASEMOV", std::int16_t{5}},
            {"TCC_MONEDA", std::int16_t{2}}});
    codigo("RC", "NUL");  // every setting null
    EXPECT_EQ(treasury::ObtenerDenominacionCodComprobante(s(), "RC", "REC"), "Recibo de cobro");
    EXPECT_EQ(treasury::ObtenerAfectacionCodComprobante(s(), "RC", "REC"), "H");
    EXPECT_EQ(treasury::ObtenerCopiasCodComprobante(s(), "RC", "REC"), 3);
    EXPECT_EQ(treasury::ObtenerTablaMaestraCodComprobante(s(), "RC", "REC"), "IETERCEROSCOM");
    EXPECT_EQ(treasury::ObtenerReporteCodComprobante(s(), "RC", "REC"), "Recibo.rpt");
    EXPECT_EQ(treasury::ObtenerDiferenciaCambioCodComprobante(s(), "RC", "REC"), 1);
    EXPECT_EQ(treasury::ObtenerClaseMovCodComprobante(s(), "RC", "REC"), 5);
    EXPECT_EQ(treasury::ObtenerMonedaCodComprobante(s(), "RC", "REC"), 2);

    // A null setting, a missing code and an empty key: the defaults; the currency is the local one.
    for (auto [tipo, cod] : {std::pair{"RC", "NUL"}, {"RC", "NOE"}, {"", "REC"}, {"RC", ""}}) {
        EXPECT_EQ(treasury::ObtenerDenominacionCodComprobante(s(), tipo, cod), "") << tipo << cod;
        EXPECT_EQ(treasury::ObtenerAfectacionCodComprobante(s(), tipo, cod), "") << tipo << cod;
        EXPECT_EQ(treasury::ObtenerCopiasCodComprobante(s(), tipo, cod), 0) << tipo << cod;
        EXPECT_EQ(treasury::ObtenerTablaMaestraCodComprobante(s(), tipo, cod), "") << tipo << cod;
        EXPECT_EQ(treasury::ObtenerReporteCodComprobante(s(), tipo, cod), "") << tipo << cod;
        EXPECT_EQ(treasury::ObtenerDiferenciaCambioCodComprobante(s(), tipo, cod), 0) << tipo << cod;
        EXPECT_EQ(treasury::ObtenerClaseMovCodComprobante(s(), tipo, cod), 0) << tipo << cod;
        EXPECT_EQ(treasury::ObtenerMonedaCodComprobante(s(), tipo, cod), 1) << tipo << cod;
    }
}

// A code that cannot be read is taken as a debit one, while a code that does not exist has no side.
TEST_P(CodigosComprobante, AFailedReadGivesTheDebitSideAndTheLocalCurrency) {
    // The stored values H, 2 and 3 all differ from the fallbacks D, 1 and 0, so a read that still
    // reached the row would fail the checks below.
    codigo("RC", "REC",
           {{"TCC_AFECTACION", "H"}, {"TCC_MONEDA", std::int16_t{2}}, {"TCC_COPIAS", std::int16_t{3}}});
    // Renaming the table makes the query itself fail, which is a different case from a missing
    // row: the side is then D, where a missing code gives an empty text.
    admin->execute("ALTER TABLE IETCOMPROBTCODIGO RENAME TO IETCOMPROBTCODIGO_FUERA");
    EXPECT_EQ(treasury::ObtenerAfectacionCodComprobante(s(), "RC", "REC"), "D");
    EXPECT_EQ(treasury::ObtenerMonedaCodComprobante(s(), "RC", "REC"), 1);
    EXPECT_EQ(treasury::ObtenerCopiasCodComprobante(s(), "RC", "REC"), 0);
    // The fallbacks are silent: the failed reads put no message box in front of the user.
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(CodigosComprobante, OnlyCodesOfAnAssociatedBuySellGroupAreBuySellVouchers) {
    // A group has to pass on two counts. Group 1 has association 1 under the buy/sell key; group 2
    // fails on its association, group 3 on a null one, and group 4 has association 1 but sits
    // under another key.
    grupo(1, std::int16_t{1});
    grupo(2, std::int16_t{2});
    grupo(3, db::Value());
    grupo(4, std::int16_t{1}, "OTRA");
    codigo("CV", "ASO", {{"TCC_GRUPOCOMPRASVENTAS", 1}});
    codigo("CV", "NOA", {{"TCC_GRUPOCOMPRASVENTAS", 2}});
    codigo("CV", "NUL", {{"TCC_GRUPOCOMPRASVENTAS", 3}});
    codigo("CV", "OTR", {{"TCC_GRUPOCOMPRASVENTAS", 4}});
    codigo("CV", "SIN");
    codigo("FC", "ASO", {{"TCC_GRUPOCOMPRASVENTAS", 1}});  // invoices never are
    EXPECT_TRUE(treasury::EsComprobanteCompraVenta(s(), "CV", "ASO"));
    // SIN has a row without a group and NOE has no row at all; both answer false, just as the
    // codes of the wrong groups do.
    for (const char* c : {"NOA", "NUL", "OTR", "SIN", "NOE"})
        EXPECT_FALSE(treasury::EsComprobanteCompraVenta(s(), "CV", c)) << c;
    // This code points at the same group 1 as CV/ASO, so the voucher type alone makes the
    // difference.
    EXPECT_FALSE(treasury::EsComprobanteCompraVenta(s(), "FC", "ASO"));
    EXPECT_FALSE(treasury::EsComprobanteCompraVenta(s(), "", "ASO"));
    // With the group table gone the answer is false and nothing is raised.
    admin->execute("DROP TABLE IETCOMPROBTCODIGOGRU");
    EXPECT_FALSE(treasury::EsComprobanteCompraVenta(s(), "CV", "ASO"));
}

TEST_P(CodigosComprobante, TheNumberingOfAVoucherType) {
    // A branch may hold several rows, one for each letter, and the start number may be null, hence
    // the `db::Value`.
    auto numeracion = [&](std::int16_t sucursal, const char* letra, const db::Value& inicio) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "RM"},
                      {"TCO_SUCURSAL", sucursal},
                      {"TCO_LETRA", letra},
                      {"TCO_NUMEROINICIO", inicio}});
    };
    // The rows go in out of order on purpose: branch 7 before 3, and letter B before A. The
    // expected 3 and 301 therefore come from the lowest branch and the first letter, not from the
    // order of insertion.
    numeracion(7, "X", 700);
    numeracion(3, "B", 300);
    numeracion(3, "A", 301);
    numeracion(9, "X", db::Value());
    EXPECT_EQ(treasury::ObtenerSucursalNumeracion(s(), "RM"), 3);
    EXPECT_EQ(treasury::ObtenerSucursalNumeracion(s(), "NC"), 0);
    EXPECT_EQ(treasury::ObtenerNumeroInicioComprobante(s(), "RM", 7), 700);
    EXPECT_EQ(treasury::ObtenerNumeroInicioComprobante(s(), "RM", 3), 301);  // letter A first
    // A null start number (branch 9) and a branch without a row (branch 4) both give 0, so this
    // function cannot tell them apart. `ExisteNumeracionComprobante` can: it looks for the row and
    // answers true for 9 and false for 4.
    EXPECT_EQ(treasury::ObtenerNumeroInicioComprobante(s(), "RM", 9), 0);
    EXPECT_EQ(treasury::ObtenerNumeroInicioComprobante(s(), "RM", 4), 0);
    EXPECT_TRUE(treasury::ExisteNumeracionComprobante(s(), "RM", 9));
    EXPECT_FALSE(treasury::ExisteNumeracionComprobante(s(), "RM", 4));
    EXPECT_FALSE(treasury::ExisteNumeracionComprobante(s(), "", 3));
    admin->execute("DROP TABLE IETCOMPROBSUC");
    EXPECT_EQ(treasury::ObtenerSucursalNumeracion(s(), "RM"), 0);
    EXPECT_FALSE(treasury::ExisteNumeracionComprobante(s(), "RM", 3));  // the receipt window refuses
}

TEST_P(CodigosComprobante, AManualReceiptNumberIsTakenByLiveCaratulasOnly) {
    // The deletion date decides whether a carátula is live: 1900-01-01 marks one that is not
    // deleted, and a later date such as 2024-05-02 frees its receipt number.
    auto caratula = [&](std::int32_t numero, std::int32_t recibo, db::DateTime baja) {
        prueba::fila(*admin, "IECARATULAS",
                     {{"CAR_SUCURSAL", std::int16_t{1}},
                      {"CAR_CARATULA", numero},
                      {"CAR_PUNTOVENTARECIBO", std::int16_t{5}},
                      {"CAR_NUMERORECIBO", recibo},
                      {"CAR_FECHABAJA", baja}});
    };
    caratula(1, 100, db::DateTime::date(1900, 1, 1));
    caratula(2, 101, db::DateTime::date(2024, 5, 2));  // deleted
    EXPECT_TRUE(treasury::ExisteReciboManual(s(), 5, 100));
    EXPECT_FALSE(treasury::ExisteReciboManual(s(), 5, 101));
    EXPECT_FALSE(treasury::ExisteReciboManual(s(), 5, 102));
    // Number 100 is taken at point of sale 5 but free at 6, so the two values are matched
    // together.
    EXPECT_FALSE(treasury::ExisteReciboManual(s(), 6, 100));
    EXPECT_TRUE(host().messages().empty());
}

// The original let the number through when it could not read the carátulas; here the receipt
// window refuses it after the library's error box.
TEST_P(CodigosComprobante, AManualReceiptThatCannotBeCheckedIsTakenAsUsed) {
    admin->execute("ALTER TABLE IECARATULAS RENAME TO IECARATULAS_FUERA");
    // The expectation must be set before the call, because the box is shown and answered while the
    // library function is running.
    host().expectMessage("Numero: ", ui::MsgResult::OK, "Mensaje de Error");
    EXPECT_TRUE(treasury::ExisteReciboManual(s(), 5, 100));
}

// The mapping of references, window modes and source fields, with the texts composed from them.
TEST_P(CodigosComprobante, TheMappingCases) {
    // The pieces here are an empty text, 12 and A, and the expected text is "-12-A": an empty
    // first piece still leaves a separator before the next one. In FA2 the empty piece is in the
    // middle, and the result "0001-A" has no doubled separator.
    codigo("CT", "FAC");  // separator null: "-"
    mapeo("CT", "FAC", 1, "VACIO", "TXT", 0, 0, "TXT", "");
    mapeo("CT", "FAC", 2, " NUMERO ", "INT", 0, 0, "INT", "");  // names are trimmed
    mapeo("CT", "FAC", 3, "LETRA", "TXT", 0, 0, "TXT", "");
    codigo("CT", "FA2", {{"TCC_TCB_COM_SEPARADOR", "-"}});
    mapeo("CT", "FA2", 1, "PUNTO", "LNG", 0, 0, "LNG", "0000");
    mapeo("CT", "FA2", 2, "VACIO", "TXT", 0, 0, "TXT", "");
    mapeo("CT", "FA2", 3, "LETRA", "TXT", 0, 0, "TXT", "");
    codigo("CT", "BAR", {{"TCC_TCB_COM_SEPARADOR", "/"}});
    // The second piece is inserted first, so "12/A" can come out just by ordering on the sequence.
    mapeo("CT", "BAR", 2, "LETRA", "TXT", 0, 0, "TXT", "");  // in sequence order
    mapeo("CT", "BAR", 1, "NUMERO", "INT", 0, 0, "INT", "");
    codigo("CT", "NUL");
    // This piece alone would give "12". The null format in the next row empties the whole text,
    // not just its own piece.
    mapeo("CT", "NUL", 1, "NUMERO", "INT", 0, 0, "INT", "");
    mapeo("CT", "NUL", 2, "LETRA", "TXT", 0, 0, "TXT", db::Value());  // a null in a mapping row
    data::Recordset fila = origen();
    // Positions count from 1: on "AB12", start 3 with length 2 gives "12", start 3 with length 0
    // runs to the end and gives "12" too, and start 0 with length 2 reads from the first character
    // and gives "AB". The result is turned into text for the table below, which hides its type;
    // the typed checks come after the loop.
    auto convertir = [&](const char* campo, const char* tipoOrigen, std::uint8_t comienzo, std::uint8_t largo,
                         const char* tipoDestino, const char* formato, std::int32_t comillas = 0) {
        return treasury::ConvertirCampoOrigen(fila, campo, tipoOrigen, comienzo, largo, tipoDestino, formato,
                                              comillas)
            .toText();
    };
    // The mapping rows are read from the database at each call, so they must be stored before the
    // loop runs.
    auto componer = [&](const char* cod) {
        return treasury::ComponerTextoCodComprobante(s(), "CT", cod, "IETERCEROSCOM", fila);
    };
    // One table serves four library functions, each case holding a name, a call and the expected
    // text. Where a conversion cannot be done the text is empty, as for 300 into a byte, a null or
    // a missing column, but letters or blanks into an integer give 0. Quoting is applied even to
    // an empty result, so an unhandled source type with quotes on gives two apostrophes.
    struct {
        const char* caso;
        // The call is stored and not run while the table is built, so each case is evaluated in
        // the loop, next to the name that is printed if it fails.
        std::function<std::string()> calculado;
        const char* esperado;
    } casos[] = {
        {"CT reference of sundry vouchers",
         [] { return treasury::FiltrarReferenciaComprobante("CT", "COMPR. VARIOS-CT 0001-00000012"); }, ""},
        {"CT reference with its type", [] { return treasury::FiltrarReferenciaComprobante("CT", "CT 12"); },
         ""},
        {"FC reference with its type",
         [] { return treasury::FiltrarReferenciaComprobante("FC", "FC A-0001"); }, ""},
        {"FC other reference", [] { return treasury::FiltrarReferenciaComprobante("FC", "Anticipo"); },
         "Anticipo"},
        {"empty type", [] { return treasury::FiltrarReferenciaComprobante("", "FC A-0001"); }, ""},
        {"mode 1", [] { return treasury::ObtenerLetraAccion(1); }, "A"},
        {"mode 2", [] { return treasury::ObtenerLetraAccion(2); }, "M"},
        {"mode 3", [] { return treasury::ObtenerLetraAccion(3); }, "B"},
        {"mode 4", [] { return treasury::ObtenerLetraAccion(4); }, "C"},
        {"mode 6", [] { return treasury::ObtenerLetraAccion(6); }, "M"},
        {"mode 7", [] { return treasury::ObtenerLetraAccion(7); }, "M"},
        {"mode 0", [] { return treasury::ObtenerLetraAccion(0); }, "C"},
        {"pieces (empty, 12, A)", [&] { return componer("FAC"); }, "-12-A"},
        {"pieces (0001, empty, A)", [&] { return componer("FA2"); }, "0001-A"},
        {"pieces in sequence order", [&] { return componer("BAR"); }, "12/A"},
        {"a null in a mapping row", [&] { return componer("NUL"); }, ""},
        {"a code without a row", [&] { return componer("NOE"); }, ""},
        {"text piece to a formatted integer", [&] { return convertir("CODIGO", "TXT", 3, 2, "INT", "000"); },
         "012"},
        {"text piece quoted", [&] { return convertir("CODIGO", "TXT", 3, 2, "TXT", "", 1); }, "'12'"},
        {"text piece not quoted", [&] { return convertir("CODIGO", "TXT", 3, 0, "TXT", ""); }, "12"},
        {"text from the first character", [&] { return convertir("CODIGO", "TXT", 0, 2, "TXT", ""); }, "AB"},
        {"blanks to an integer", [&] { return convertir("BLANCOS", "TXT", 0, 0, "INT", ""); }, "0"},
        {"letters to an integer", [&] { return convertir("CODIGO", "TXT", 0, 0, "LNG", ""); }, "0"},
        {"a number out of a byte's range", [&] { return convertir("GRANDE", "INT", 0, 0, "BYT", ""); }, ""},
        {"a null source", [&] { return convertir("NADA", "TXT", 0, 0, "TXT", ""); }, ""},
        {"a missing source column", [&] { return convertir("FALTA", "TXT", 0, 0, "TXT", ""); }, ""},
        {"another source type", [&] { return convertir("NUMERO", "DBL", 0, 0, "TXT", "", 1); }, "''"},
        {"another target type", [&] { return convertir("NUMERO", "INT", 0, 0, "DBL", ""); }, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(c.calculado(), c.esperado) << c.caso;

    // Blanks give the number 0 of the target's type, not a text.
    EXPECT_EQ(treasury::ConvertirCampoOrigen(fila, "BLANCOS", "TXT", 0, 0, "INT", "", 0),
              db::Value(std::int16_t{0}));
    // Comparing `db::Value` objects checks the type as well: BYT must give a byte, not merely
    // something that reads as 12.
    EXPECT_EQ(treasury::ConvertirCampoOrigen(fila, "NUMERO", "INT", 0, 0, "BYT", "", 0), db::Value::byte(12));
}

TEST_P(CodigosComprobante, TheAccountOfAnEntityAndTheDivisionOfACode) {
    auto entidad = [&](std::int16_t secuencia, const char* campo, std::int16_t comienzo, std::int16_t largo,
                       const char* destino) {
        prueba::fila(*admin, "IETIPOSENTCMAE",
                     {{"TMA_TIPOENTIDAD", std::int16_t{1}},
                      {"TMA_TABLACONTEXTO", "IETERCEROSCOM"},
                      {"TMA_SECUENCIA", secuencia},
                      {"TMA_ORIGEN_CAMPO", campo},
                      {"TMA_ORIGEN_TIPOCAMPO", "TXT"},
                      {"TMA_COMIENZODATO", comienzo},
                      {"TMA_LARGODATO", largo},
                      {"TMA_MAE_TIPOCAMPO", destino}});
    };
    // On ENTIDAD, "000020000000345", five characters from position 1 are "00002", so the UEN is 2,
    // and ten from position 6 are "0000000345", so the account is 345. The first row in sequence
    // feeds the UEN and the second the account.
    entidad(1, "ENTIDAD", 1, 5, "INT");
    entidad(2, "ENTIDAD", 6, 10, "LNG");
    entidad(3, "NADA", 0, 0, "LNG");  // further rows are not read
    data::Recordset fila = origen();
    // Both start at -1, a value no expectation uses, so an output the function left untouched
    // would show.
    std::int16_t uen = -1;
    std::int32_t cuenta = -1;
    treasury::ObtenerCuentaTipoEntidad(s(), 1, "IETERCEROSCOM", fila, uen, cuenta);
    EXPECT_EQ(uen, 2);
    EXPECT_EQ(cuenta, 345);
    // Entity type 9 has no mapping rows. Both outputs must go back to 0 instead of keeping the 2
    // and 345 of the call before.
    treasury::ObtenerCuentaTipoEntidad(s(), 9, "IETERCEROSCOM", fila, uen, cuenta);
    EXPECT_EQ(uen, 0);
    EXPECT_EQ(cuenta, 0);
    // The account's field cannot be converted: the UEN read before it stays.
    admin->execute("UPDATE IETIPOSENTCMAE SET TMA_ORIGEN_CAMPO = 'FALTA' WHERE TMA_SECUENCIA = 2");
    treasury::ObtenerCuentaTipoEntidad(s(), 1, "IETERCEROSCOM", fila, uen, cuenta);
    EXPECT_EQ(uen, 2);
    EXPECT_EQ(cuenta, 0);

    // The division takes the first two characters of "AB12", hence "AB". A code without a row and
    // a failed read both end in an empty text.
    prueba::fila(*admin, "IETCOMPROBTCODIGODIV",
                 {{"TCV_TIPO", "CT"},
                  {"TCV_CODIGO", "FAC"},
                  {"TCV_TABLACONTEXTO", "IETERCEROSCOM"},
                  {"TCV_SECUENCIA", std::int16_t{1}},
                  {"TCV_ORIGEN_CAMPO", "CODIGO"},
                  {"TCV_ORIGEN_TIPOCAMPO", "TXT"},
                  {"TCV_COMIENZODATO", std::int16_t{1}},
                  {"TCV_LARGODATO", std::int16_t{2}},
                  {"TCV_MAE_TIPOCAMPO", "TXT"}});
    EXPECT_EQ(treasury::ObtenerValorDivCodComprobante(s(), "CT", "FAC", "IETERCEROSCOM", fila), "AB");
    EXPECT_EQ(treasury::ObtenerValorDivCodComprobante(s(), "CT", "OTR", "IETERCEROSCOM", fila), "");
    admin->execute("DROP TABLE IETCOMPROBTCODIGODIV");
    EXPECT_EQ(treasury::ObtenerValorDivCodComprobante(s(), "CT", "FAC", "IETERCEROSCOM", fila), "");
}

TEST(SumarColumnaGrilla, SumsTheNumericCellsOfANumberColumn) {
    ui::TestHost host;
    ui::Form form{host, "MFRMGrilla"};
    ui::Grid& grilla = form.add<ui::Grid>("FSPRDetalle");
    grilla.setMaxCols(3);
    grilla.setMaxRows(10);
    ui::CellFormat numero, moneda;
    numero.type = ui::CellType::Number;
    moneda.type = ui::CellType::Currency;
    // Both formats have the same decimals, so the cell type is the one thing that separates column
    // 2 from column 3.
    numero.decimals = moneda.decimals = 2;
    grilla.setColumnFormat(2, numero);
    grilla.setColumnFormat(3, moneda);
    grilla.setValue(1, 2, "10.25");
    grilla.setValue(2, 2, "-0.25");
    // The format of a single cell overrides that of its column, so row 3 is passed over although
    // column 2 is numeric.
    grilla.setCellFormat(ui::Block::cell(3, 2), {});  // a text cell in the column
    grilla.setValue(3, 2, "abc");
    grilla.setValue(5, 2, "1000.5");  // row 4 empty
    grilla.setValue(1, 3, "7");
    grilla.setValue(1, 1, "7");
    // Rows 1, 2 and 5 count: 10.25 - 0.25 + 1000.5 = 1010.5. The text cell and the empty row add
    // nothing.
    EXPECT_EQ(treasury::SumarColumnaGrilla(&grilla, 2), tesoreriatest::pesos("1010.5"));
    EXPECT_EQ(treasury::SumarColumnaGrilla(&grilla, 3), tesoreriatest::pesos("0"));  // currency cells
    // Column 1 holds a "7" but was given no number format, so it sums to 0. Column 0 and a null
    // grid also give 0 and raise nothing.
    EXPECT_EQ(treasury::SumarColumnaGrilla(&grilla, 1), tesoreriatest::pesos("0"));
    EXPECT_EQ(treasury::SumarColumnaGrilla(&grilla, 0), tesoreriatest::pesos("0"));
    EXPECT_EQ(treasury::SumarColumnaGrilla(nullptr, 2), tesoreriatest::pesos("0"));
}

// The `TEST_P` bodies above need this line to run; the grid test is a plain `TEST` and does not
// depend on it.
ORV_ON_BOTH_ENGINES(CodigosComprobante);

}  // namespace
