/*
 * Checks how a value line (cash, cheque, deposit, card, ledger account) becomes a LineaValor
 * record and how that record becomes text. The record is filled from a grid row or from a stored
 * database row, and both fills first bring it back to a cleared state with the common column
 * layout, so nothing of the previous line survives. The text builders then read the filled record
 * and look up bank, card, currency, class and account names in the company's tables. The tests
 * therefore plant stale data before a fill and compare whole strings after it. Tests of grids,
 * layouts and schemes run without a database, while those of TextosValor need one with its
 * reference rows.
 */
#include "forms/Libreria.h"
#include "platform/os/Text.h"
#include "tests/support/ColumnasEnOrden.h"
#include "tests/treasury/CtaCte.h"
#include "treasury/library/LineaValor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using data::LineaValor;
using tesoreriatest::pesos;

// A values grid of 27 text columns, as the documents lay them out.
class FormaValores : public forms::Formulario {
  public:
    // Column -1 applies the text format to the whole grid rather than to one column. The width is
    // a parameter so that a test can build a grid that ends before the last column of the layout,
    // 27.
    explicit FormaValores(ui::Host& host, int columnas = 27) : Formulario(host, "IEMFRMRecibos") {
        FSPRValores.setMaxCols(columnas);
        FSPRValores.setMaxRows(3);
        ui::CellFormat texto;
        texto.type = ui::CellType::Edit;
        FSPRValores.setColumnFormat(-1, texto);
    }
    // Created by a member initializer, which C++ runs after the base Formulario is built and
    // before the constructor's body, so the body can already size the grid although the member is
    // declared below it.
    ui::Grid& FSPRValores = add<ui::Grid>("FSPRValores");
};

// Members are built in this order and destroyed in reverse: the form and the library both use the
// host, so it must come first. The record is a member too, and keeps its contents from one
// cargar() to the next within a test.
class RegistroValorGrilla : public testing::Test {
  protected:
    ui::TestHost host;
    forms::Libreria lib{host};
    FormaValores form{host};
    LineaValor linea;

    // Writes to row 2, the row cargar() reads; the two must stay in step.
    void celda(int columna, const std::string& texto) { form.FSPRValores.setText(2, columna, texto); }
    // The 3 comes back in the record as VAL_SUCURSAL. The two 2s are the grid row and the
    // direction, which comes back as VAL_VALORINGEGR.
    void cargar() { treasury::CargarRegistroValorGrilla(form, form.FSPRValores, 3, 0, 0, 2, 2, linea); }
};

// Fills a row with a different text in nearly every column, spoils the record, and expects the
// fill to repair both its values and its column numbers.
TEST_F(RegistroValorGrilla, TheRowIsReadThroughTheCommonColumnsWhateverTheRecordHeld) {
    // Has 28 entries so that the index is the grid's column number; index 0 is unused. Entries
    // left null are skipped by the loop below, so those cells stay empty.
    const char* celdas[28] = {};
    celdas[1] = "2";
    // Columns 2, 4 and 24 have no field in the record. Their texts are there to show up in a field
    // if the fill read the wrong column.
    celdas[2] = "no es del registro";
    celdas[4] = "CHEQUE FISICO";
    celdas[5] = "00012345";
    celdas[6] = "7";
    celdas[7] = "123-456/7";
    celdas[10] = "20240310";
    celdas[11] = "20240410";
    celdas[12] = "1";
    celdas[13] = "0";
    celdas[14] = "1";
    celdas[15] = "48";
    celdas[16] = "Juan Pérez";
    celdas[17] = "2000";
    celdas[22] = "1234.5678";
    celdas[23] = "1";
    celdas[24] = "el detalle";
    celdas[25] = "1234.5678";
    celdas[26] = "020000700012345";
    celdas[27] = "20123456786";
    for (int c = 1; c <= 27; ++c)
        if (celdas[c]) celda(c, celdas[c]);
    // A record left pointing at other columns by the previous fill.
    linea.COL_VAL_NUMERODOC = 24;
    // Were this number still in force, the total would be read from the text in column 2, and the
    // document number from "el detalle" in column 24. The fill has to restore 25 and 5 before it
    // reads any cell.
    linea.COL_VAL_TOTAL = 2;
    linea.VAL_OBSERVACION = "de la línea anterior";
    cargar();
    EXPECT_EQ(linea.VAL_SUCURSAL, 3);
    EXPECT_EQ(linea.VAL_VALORINGEGR, 2);
    EXPECT_EQ(linea.VAL_CLASEVALOR, 2);
    EXPECT_EQ(linea.VAL_NUMERODOC, "00012345");
    EXPECT_EQ(linea.VAL_EMISOR, "7");
    EXPECT_EQ(linea.VAL_EMI_CODIGOCTACTE, "123-456/7");
    EXPECT_EQ(linea.VAL_FECHAEMISION, "20240310");
    EXPECT_EQ(linea.VAL_FECHAVENCIMIENTO, "20240410");
    EXPECT_EQ(linea.VAL_CLASEDOC, 1);
    EXPECT_EQ(linea.VAL_ESTADODOC, 1);
    EXPECT_EQ(linea.VAL_CLEARING, 48);
    EXPECT_EQ(linea.VAL_ENTREGADO, "Juan Pérez");
    EXPECT_EQ(linea.VAL_CODPOSTAL, 2000);
    // Column 18 was left empty, so the text planted before the fill must give way to an empty one
    // instead of staying.
    EXPECT_EQ(linea.VAL_OBSERVACION, "");
    // All four decimals are kept: the amount is not rounded to cents on its way from the cell.
    EXPECT_EQ(linea.VAL_TOTALMONEDA, pesos("1234.5678"));
    EXPECT_EQ(linea.VAL_CAMBIOMONEDA, pesos("1"));
    EXPECT_EQ(linea.VAL_TOTAL, pesos("1234.5678"));
    EXPECT_EQ(linea.ClaveBloqueoCheque, "020000700012345");
    EXPECT_EQ(linea.VAL_CUIT, "20123456786");
    // The column numbers are part of the record, and the fill leaves them at the common layout for
    // whoever uses the record next.
    EXPECT_EQ(linea.COL_VAL_NUMERODOC, 5);
    EXPECT_EQ(linea.COL_VAL_TOTAL, 25);
    EXPECT_EQ(linea.COL_VAL_CUIT, 27);
    EXPECT_TRUE(host.messages().empty());
}

// Cells that hold no number give zero, both for the small integer of the class and for a currency
// amount, and the fill carries on.
TEST_F(RegistroValorGrilla, ANumberFieldTakesOnlyANumericCell) {
    struct Caso {
        const char* clase;
        std::uint8_t esperada;
    };
    // Empty, letters and a lone blank all count as not numeric. The last case, "9", shows that a
    // numeric cell does pass, so the zeros are not just the record's cleared state.
    for (const Caso& c : {Caso{"", 0}, Caso{"abc", 0}, Caso{" ", 0}, Caso{"9", 9}}) {
        celda(1, c.clase);
        celda(22, "no es importe");
        cargar();
        EXPECT_EQ(linea.VAL_CLASEVALOR, c.esperada) << '"' << c.clase << '"';
        EXPECT_EQ(linea.VAL_TOTALMONEDA, db::Currency{});
    }
}

// A grid without the CUIT column: the record read back from it has none.
TEST(RegistroValorGrillaCorta, AColumnBeyondTheGridIsEmpty) {
    ui::TestHost host;
    forms::Libreria lib{host};
    // One column short: the layout puts the CUIT in column 27 and this grid ends at 26.
    FormaValores form{host, 26};
    form.FSPRValores.setText(1, 1, "1");
    // Column 21 is the currency code, close to the missing column, which shows that the columns
    // the grid does have are still read.
    form.FSPRValores.setText(1, 21, "2");
    LineaValor linea;
    // Planted so that the empty CUIT expected below can only come from the fill, not from a record
    // that never had one.
    linea.VAL_CUIT = "20123456786";
    treasury::CargarRegistroValorGrilla(form, form.FSPRValores, 1, 0, 0, 1, 1, linea);
    EXPECT_EQ(linea.VAL_CLASEVALOR, 1);
    EXPECT_EQ(linea.VAL_CODIGOMONEDA, 2);
    EXPECT_EQ(linea.VAL_CUIT, "");
}

// Clearing does two jobs: it empties the values and it sets the COL_ numbers that the grid fill
// reads by. A record must go through it before its column numbers mean anything.
TEST(LimpiarRegistroValor, SetsTheLayoutOfEveryValuesGrid) {
    LineaValor linea;
    linea.VAL_TOTAL = pesos("5");
    linea.VAL_NUMERODOC = "1";
    treasury::LimpiarRegistroValor(linea);
    EXPECT_EQ(linea.VAL_TOTAL, db::Currency{});
    EXPECT_EQ(linea.VAL_NUMERODOC, "");
    // Listed in the same order as the expected numbers below. A field added here needs its number
    // at the same position there: the loop runs over this array's length and would read past the
    // end of a shorter one.
    const std::int32_t columnas[] = {linea.COL_VAL_CLASEVALOR,   linea.COL_VAL_NUMERODOC,
                                     linea.COL_VAL_EMISOR,       linea.COL_VAL_EMI_CODIGOCTACTE,
                                     linea.COL_VAL_RECEPTOR,     linea.COL_VAL_REC_CODIGOCTACTE,
                                     linea.COL_VAL_FECHAEMISION, linea.COL_VAL_FECHAVENCIMIENTO,
                                     linea.COL_VAL_CLASEDOC,     linea.COL_VAL_ORIGENDOC,
                                     linea.COL_VAL_ESTADODOC,    linea.COL_VAL_CLEARING,
                                     linea.COL_VAL_ENTREGADO,    linea.COL_VAL_CODPOSTAL,
                                     linea.COL_VAL_OBSERVACION,  linea.COL_VAL_NUMEROTARJETA,
                                     linea.COL_VAL_CUENTAFISICA, linea.COL_VAL_CODIGOMONEDA,
                                     linea.COL_VAL_TOTALMONEDA,  linea.COL_VAL_CAMBIOMONEDA,
                                     linea.COL_VAL_TOTAL,        linea.COL_ClaveBloqueoCheque,
                                     linea.COL_VAL_CUIT};
    // The gaps are deliberate: 2, 3, 4 and 24 belong to no field of the record, so the numbers
    // jump from 1 to 5 and from 23 to 25.
    const std::int32_t esperadas[] = {1,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                      16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27};
    for (std::size_t i = 0; i < std::size(columnas); ++i) EXPECT_EQ(columnas[i], esperadas[i]) << i;
}

// Three small lookups that need no database: the name of a document state, and two checks of a bit
// against a mask.
TEST(EstadosYEsquemas, StateNamesAndTheChequeSchemes) {
    const char* nombres[] = {"NO EN CARTERA", "EN CARTERA", "DEPOSITADO", "RECHAZADO",
                             "REGULARIZADO",  "SALIDA",     "ANULADO",    "TRANSITO"};
    // The state code is the index into the names, 0 to 7. The first code past the table, 8, and
    // the largest a byte holds, 255, both give an empty text.
    for (std::uint8_t e = 0; e < 8; ++e) EXPECT_EQ(treasury::ObtenerDescripcionEstadoDoc(e), nombres[e]);
    EXPECT_EQ(treasury::ObtenerDescripcionEstadoDoc(8), "");
    EXPECT_EQ(treasury::ObtenerDescripcionEstadoDoc(255), "");

    // Each cheque kind is one bit, so a scheme can admit one kind or both: 3 is 1 + 2.
    constexpr std::uint8_t kNuevo = 1, kRegistrado = 2;
    struct Caso {
        const char* nombre;
        std::uint8_t direccion, bit, esquema;
        std::int16_t resultado;
    };
    // For directions 1 and 2 the results follow from whether the scheme has the cheque's bit:
    // scheme 2 with bit 1 gives 2 & 1 = 0, refused, while scheme 2 with bit 2 gives 2, accepted.
    // The last two rows are the exceptions: without a direction, or with a bit other than these
    // two, the answer is 1 even under scheme 0.
    const Caso casos[] = {
        {"transfer, incoming: a new cheque of third parties is refused", 1, kNuevo, 2, 0},
        {"transfer, incoming: a cheque in transit is accepted", 1, kRegistrado, 2, 1},
        {"receipt: a cheque in transit is refused", 1, kRegistrado, 1, 0},
        {"receipt: a new cheque is accepted", 1, kNuevo, 1, 1},
        {"payment order: own new and portfolio cheques", 2, kNuevo, 3, 1},
        {"payment order: portfolio cheques", 2, kRegistrado, 3, 1},
        {"deposit, outgoing: a new own cheque is refused", 2, kNuevo, 2, 0},
        {"no direction", 0, kNuevo, 0, 1},
        {"another bit", 1, 4, 0, 1},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(treasury::VerificarEsquemaCheques(c.direccion, c.bit, c.esquema), c.resultado) << c.nombre;

    // Each of the six bits is tried against an empty mask, the full one (63 = 1 + 2 + 4 + 8 + 16 +
    // 32) and the full one without that bit. For bit 4 the last is 59, which must be refused
    // although the other five are set.
    for (std::uint8_t bit : {1, 2, 4, 8, 16, 32}) {
        EXPECT_EQ(treasury::VerificarImputacionCanje(bit, 0), 0) << int(bit);
        EXPECT_EQ(treasury::VerificarImputacionCanje(bit, 63), 1) << int(bit);
        EXPECT_EQ(treasury::VerificarImputacionCanje(bit, static_cast<std::uint8_t>(63 & ~bit)), 0)
            << int(bit);
    }
    // Only a single bit of those six is checked against the mask. 64 lies outside them and 3 is
    // two bits at once, so both get 1 even with an empty mask.
    EXPECT_EQ(treasury::VerificarImputacionCanje(64, 0), 1);
    EXPECT_EQ(treasury::VerificarImputacionCanje(3, 0), 1);
}

// ---- the texts, on the reference rows of a company

class TextosValor : public tesoreriatest::BaseTesoreria {
  protected:
    // A skip raised in the base SetUp returns only from that function, so it is asked about here;
    // otherwise the inserts below would run for a test already skipped.
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        // The chart in levels of 1, 2 and 3 digits: 00001 00012 00123 ... shows as "1.12.123".
        cargarParametros({{"PAR_CTB_NIVELCODCTA", db::Value(std::int16_t{3})},
                          {"PAR_CTB_DIGITOSNIVEL1", db::Value(std::int16_t{1})},
                          {"PAR_CTB_DIGITOSNIVEL2", db::Value(std::int16_t{2})},
                          {"PAR_CTB_DIGITOSNIVEL3", db::Value(std::int16_t{3})}});
        // Each bank serves an edge: blanks around the abbreviation (5), names and abbreviation
        // that are null (7), and letters of two bytes in UTF-8 (8). Bank 99 must stay absent, as
        // the tests use it for a code without a row.
        admin->execute(
            "INSERT INTO IEBANCOS (BCO_CODIGO, BCO_ABREVIATURA, BCO_DENOMINACION) VALUES (5, ' NAC ', "
            "'BANCO DE LA NACION ARGENTINA'), (6, 'GAL', 'GALICIA'), (7, NULL, NULL), (8, 'ÑAN', "
            "'BANCO ÑANDÚ DEL SUR SOCIEDAD')");
        admin->execute(
            "INSERT INTO IETARCREDITO (TAR_CODIGO, TAR_ABREVIATURA, TAR_DENOMINACION) VALUES (3, 'VIS', "
            "'VISA "
            "ARGENTINA INTERNACIONAL')");
        admin->execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION) VALUES (2, '  DOLARES  ')");
        // Class 10 has a null abbreviation on purpose, and class 5 has no row. Adding or
        // completing either would change what the texts below expect.
        admin->execute(
            "INSERT INTO IECLASESVALORES (CVA_CODIGO, CVA_DENOMINACION, CVA_ABREVIATURA) VALUES (1, "
            "'EFECTIVO', "
            "'EFE'), (2, 'CHEQUE FISICO', 'CHE '), (3, 'DEPOSITO', 'DEP'), (4, 'TARJETA', 'TAR'), (8, "
            "'CUENTA', "
            "'CTA'), (9, 'INTERDEPOSITO', 'INT'), (10, 'CHEQUE ELECTRONICO', NULL)");
        prueba::fila(
            *admin, "IECTBPLANCUENTAS",
            {{"CTA_CODIGOCUENTA", db::Value(kCuenta)}, {"CTA_DENOMINACION", db::Value("Caja en pesos")}});
    }
    // Clears first and sets the class and direction afterwards, since clearing would wipe them.
    // Direction 1 is the incoming one; a test of an outgoing line changes it to 2.
    static LineaValor linea(std::uint8_t clase) {
        LineaValor l;
        treasury::LimpiarRegistroValor(l);
        l.VAL_CLASEVALOR = clase;
        l.VAL_VALORINGEGR = 1;
        return l;
    }
    // One group of five digits per level. The chart has three levels, so the zero groups after the
    // third do not appear in the shown code.
    static constexpr const char* kCuenta = "00001000120012300000000000000000000";
};

TEST_P(TextosValor, TheDetailOfEachClass) {
    auto efectivo = [](std::int16_t moneda, const char* importe, const char* cambio) {
        LineaValor l = linea(1);
        l.VAL_CODIGOMONEDA = moneda;
        l.VAL_TOTALMONEDA = pesos(importe);
        l.VAL_CAMBIOMONEDA = pesos(cambio);
        return l;
    };
    // The number has blanks at both ends and 17 digits. The blanks go before the cut to 15, giving
    // 000123456789012; cutting first would lose two more digits to the leading blanks.
    auto cheque = [](std::uint8_t clase, const char* banco, std::uint8_t claseDoc, std::uint8_t origen) {
        LineaValor l = linea(clase);
        l.VAL_EMISOR = banco;
        l.VAL_CLASEDOC = claseDoc;
        l.VAL_ORIGENDOC = origen;
        l.VAL_NUMERODOC = "  00012345678901234  ";
        l.VAL_EMI_CODIGOCTACTE = "123-456";
        return l;
    };
    // A deposit is described by its receiving bank and account, so the issuing fields are left
    // empty here.
    LineaValor deposito = linea(3);
    deposito.VAL_RECEPTOR = "6";
    deposito.VAL_REC_CODIGOCTACTE = "987";
    deposito.VAL_NUMERODOC = "55";
    // Both the card's name and its number are cut to 15 characters where the fifteenth is a blank.
    // It is not trimmed again, which is why the expected text has two spaces before each following
    // separator.
    LineaValor tarjeta = linea(4);
    tarjeta.VAL_EMISOR = "3";
    tarjeta.VAL_ORIGENDOC = 1;
    tarjeta.VAL_NUMEROTARJETA = "4509 1234 5678 9012";
    tarjeta.VAL_NUMERODOC = "881";
    LineaValor cuenta = linea(8);
    // The trailing blanks check that a padded account still finds its row in the chart.
    cuenta.VAL_CUENTAFISICA = std::string(kCuenta) + "   ";
    LineaValor sinCuenta = linea(8);

    struct Caso {
        const char* nombre;
        LineaValor linea;
        const char* detalle;
    };
    // In the cheque rows, document class 0 reads "Nor." and 1 "Dif.", origin 0 "Ter." and 1
    // "Pro."; other codes leave the part empty. An empty part keeps its separator in this long
    // text, so parts hold their positions. Classes 2, 10, 11 and 12 all share the cheque form.
    const Caso casos[] = {
        {"cash", efectivo(2, "1234567.5", "1250.5"), "DOLARES - 1,234,567.50 - Cambio: 1,250.50"},
        {"cash in a currency without a row", efectivo(9, "10", "1"), " - 10.00 - Cambio: 1.00"},
        // A rate reads as every amount does: the kept decimals past the second only when they say something.
        {"cash at a rate of four decimals", efectivo(2, "10", "1250.1234"),
         "DOLARES - 10.00 - Cambio: 1,250.1234"},
        {"cheque: names and numbers cut to 15", cheque(2, "5", 1, 0),
         "Dif. - Ter. - BANCO DE LA NAC - 000123456789012 - Cta: 123-456"},
        {"cheque without bank: both separators stay", cheque(2, "", 0, 1),
         "Nor. - Pro. -  - 000123456789012 - Cta: 123-456"},
        {"cheque of a bank without a row", cheque(11, "99", 0, 1),
         "Nor. - Pro. -  - 000123456789012 - Cta: 123-456"},
        {"e-cheque of another class and origin", cheque(10, "6", 5, 7),
         " -  - GALICIA - 000123456789012 - Cta: 123-456"},
        {"a name is cut by characters", cheque(12, "8", 0, 0),
         "Nor. - Ter. - BANCO ÑANDÚ DEL - 000123456789012 - Cta: 123-456"},
        {"deposit", deposito, "GALICIA - Cta: 987 - Nro: 55"},
        {"card", tarjeta, "Pro. - VISA ARGENTINA  - Num: 4509 1234 5678  - Cup: 881"},
        {"ledger account", cuenta, "1.12.123 - Caja en pesos"},
        {"ledger account without account", sinCuenta, " - "},
        {"no class", linea(0), ""},
        {"a class without text", linea(5), ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(treasury::ArmarDetalleValor(s(), c.linea), c.detalle) << c.nombre;
}

// An incoming interdeposit names the receiving bank and its account. An outgoing one names the
// issuing bank first and adds the receiving side after "Ext:", with the bank's abbreviation, and
// that makes it long enough to reach the limit.
TEST_P(TextosValor, AnInterdepositIsCutAt80AndNoOtherClassIs) {
    LineaValor entrada = linea(9);
    entrada.VAL_RECEPTOR = "5";
    entrada.VAL_REC_CODIGOCTACTE = "0001-0002-000333";
    entrada.VAL_EMISOR = "6";
    entrada.VAL_EMI_CODIGOCTACTE = "9999";
    entrada.VAL_NUMERODOC = "77";
    EXPECT_EQ(treasury::ArmarDetalleValor(s(), entrada), "BANCO DE LA NAC - Cta: 0001-0002-00033 - Nro: 77");

    LineaValor salida = entrada;
    salida.VAL_VALORINGEGR = 2;
    salida.VAL_NUMERODOC = "123456789012345";
    const std::string completo =
        "GALICIA - Cta: 9999 - Nro: 123456789012345 - Ext: NAC - Cta: 0001-0002-00033";
    // Guards the premise: this text has 76 characters, so it has to come back uncut. The next one
    // has 95 and does not fit.
    ASSERT_LT(completo.size(), 80u);
    EXPECT_EQ(treasury::ArmarDetalleValor(s(), salida), completo);
    salida.VAL_EMISOR = "8";
    salida.VAL_EMI_CODIGOCTACTE = "123456789012345";
    std::string largo =
        "BANCO ÑANDÚ DEL - Cta: 123456789012345 - Nro: 123456789012345 - Ext: NAC - Cta: 0001-0002-00033";
    // The limit is applied with a UTF-8 prefix, not a plain substring, because Ñ and Ú take two
    // bytes each and a cut must not split a letter.
    EXPECT_EQ(treasury::ArmarDetalleValor(s(), salida), std::string(os::utf8Prefix(largo, 80)));

    // A cash line's detail of more than 80 characters stays whole.
    admin->execute("INSERT INTO IEMONEDAS (MON_CODIGO, MON_DENOMINACION) VALUES (3, ?)",
                   {db::Value(std::string(40, 'M'))});
    LineaValor efectivo = linea(1);
    efectivo.VAL_CODIGOMONEDA = 3;
    efectivo.VAL_TOTALMONEDA = pesos("123456789012.5");
    efectivo.VAL_CAMBIOMONEDA = pesos("1250.5");
    EXPECT_EQ(treasury::ArmarDetalleValor(s(), efectivo),
              std::string(40, 'M') + " - 123,456,789,012.50 - Cambio: 1,250.50");
}

// Unlike the long text, a bank or number that is empty here takes its separator with it.
TEST_P(TextosValor, TheAbbreviatedTextLeavesOutWhatIsEmpty) {
    // Emitter and receiver get different banks in most cases, so the abbreviation in the result
    // tells which side was read.
    auto con = [](std::uint8_t clase, const char* emisor, const char* receptor, const char* numero,
                  std::uint8_t direccion = 1) {
        LineaValor l = linea(clase);
        l.VAL_EMISOR = emisor;
        l.VAL_RECEPTOR = receptor;
        l.VAL_NUMERODOC = numero;
        l.VAL_VALORINGEGR = direccion;
        return l;
    };
    struct Caso {
        const char* nombre;
        LineaValor linea;
        const char* texto;
    };
    // The class decides which code is looked up: the emitter for cheques and cards, the receiver
    // for deposits, and for interdeposits the receiver when incoming and the emitter when
    // outgoing. A bank that is not a number, or has no abbreviation, is left out like an empty
    // one. The class's own abbreviation is the exception: when null, its separator still stands,
    // as in " - GAL - 1".
    const Caso casos[] = {
        {"cash: the class alone", con(1, "5", "6", "9"), "EFE"},
        {"ledger account: the class alone", con(8, "5", "", "9"), "CTA"},
        {"cheque", con(2, "5", "6", "  00012345678901234 "), "CHE - NAC - 000123456789012"},
        {"cheque without bank", con(2, "", "", "123"), "CHE - 123"},
        {"cheque of a bank not a number", con(2, "x", "", "123"), "CHE - 123"},
        {"cheque of a bank without abbreviation", con(2, "7", "", "123"), "CHE - 123"},
        {"deposit: the receiving bank", con(3, "5", "6", "55"), "DEP - GAL - 55"},
        {"incoming interdeposit: the receiving bank", con(9, "5", "6", "1"), "INT - GAL - 1"},
        {"outgoing interdeposit: the issuing bank", con(9, "5", "6", "1", 2), "INT - NAC - 1"},
        {"card: the card", con(4, "3", "", ""), "TAR - VIS"},
        {"a class without abbreviation", con(10, "6", "", "1"), " - GAL - 1"},
        {"no class", con(0, "5", "6", "1"), ""},
        {"a class without text", con(5, "5", "6", "1"), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(treasury::ArmarDetalleAbreviadoValor(s(), c.linea), c.texto) << c.nombre;

    // The lookups trim what is stored (' NAC ', 'CHE ') and give an empty text for a code without
    // a row.
    EXPECT_EQ(treasury::ObtenerAbreviaturaBanco(s(), 5), "NAC");
    EXPECT_EQ(treasury::ObtenerAbreviaturaBanco(s(), 99), "");
    EXPECT_EQ(treasury::ObtenerAbreviaturaTarjeta(s(), 3), "VIS");
    EXPECT_EQ(treasury::ObtenerAbreviaturaClaseValor(s(), 2), "CHE");
}

// A record read from a row whose cells are empty or not numbers: class 0, and neither text.
TEST_P(TextosValor, AGridRowWithoutAClassHasNoTexts) {
    forms::Libreria lib(host());
    FormaValores form(host());
    form.FSPRValores.setText(1, 1, "abc");
    form.FSPRValores.setText(1, 5, "123");
    form.FSPRValores.setText(1, 6, "5");
    // Fills the session's own record, the one passed on to both text builders. The row does have a
    // number and a bank, but class 0 selects no text, so neither of them appears.
    treasury::CargarRegistroValorGrilla(form, form.FSPRValores, 1, 0, 0, 1, 1, s().LineaValor);
    EXPECT_EQ(s().LineaValor.VAL_CLASEVALOR, 0);
    EXPECT_EQ(treasury::ArmarDetalleValor(s(), s().LineaValor), "");
    EXPECT_EQ(treasury::ArmarDetalleAbreviadoValor(s(), s().LineaValor), "");
}

TEST_P(TextosValor, AStoredRowFillsTheRecordAndItsNullsStayClear) {
    // Two columns are stored as explicit nulls, a date and a number, to see them read as an empty
    // text and as 0. The columns not named here are expected back clear as well.
    prueba::fila(*admin, "IECARATULASVAL",
                 {{"VAL_SUCURSAL", std::int16_t{1}},
                  {"VAL_CARATULA", std::int32_t{700}},
                  {"VAL_NROLINEA", std::int16_t{2}},
                  {"VAL_VALORINGEGR", std::int16_t{1}},
                  {"VAL_CLASEVALOR", std::int16_t{2}},
                  {"VAL_NUMERODOC", "00012345"},
                  {"VAL_EMISOR", "5"},
                  {"VAL_FECHAEMISION", db::DateTime::date(2024, 3, 10)},
                  {"VAL_FECHAVENCIMIENTO", db::Value()},
                  {"VAL_CLASEDOC", std::int16_t{1}},
                  {"VAL_ESTADODOC", db::Value()},
                  {"VAL_CLEARING", std::int16_t{48}},
                  {"VAL_CODPOSTAL", std::int16_t{2000}},
                  {"VAL_CODIGOMONEDA", std::int16_t{1}},
                  {"VAL_TOTALMONEDA", pesos("1500.25")},
                  {"VAL_CAMBIOMONEDA", pesos("1")},
                  {"VAL_TOTAL", pesos("1500.25")},
                  {"VAL_CUIT", "20123456786"}});
    data::Recordset rs = admin->query("SELECT * FROM IECARATULASVAL");
    LineaValor& l = s().LineaValor;
    // Left over from an imagined earlier line: a value the row does not give, the lock key, which
    // is not among the table's columns, and a column number. The fill has to reset all three.
    l.VAL_OBSERVACION = "de antes";
    l.ClaveBloqueoCheque = "de antes";
    l.COL_VAL_TOTAL = 3;
    treasury::CargarRegistroValor(rs, l);
    EXPECT_EQ(l.VAL_SUCURSAL, 1);
    EXPECT_EQ(l.VAL_CARATULA, 700);
    EXPECT_EQ(l.VAL_NROLINEA, 2);
    EXPECT_EQ(l.VAL_VALORINGEGR, 1);
    EXPECT_EQ(l.VAL_CLASEVALOR, 2);
    EXPECT_EQ(l.VAL_NUMERODOC, "00012345");
    // Dates travel in the record as "yyyymmdd" text, the same form the grid fill yields, so the
    // text builders need not know where the record came from.
    EXPECT_EQ(l.VAL_FECHAEMISION, "20240310");
    EXPECT_EQ(l.VAL_FECHAVENCIMIENTO, "");
    EXPECT_EQ(l.VAL_CLASEDOC, 1);
    EXPECT_EQ(l.VAL_ESTADODOC, 0);
    EXPECT_EQ(l.VAL_CLEARING, 48);
    EXPECT_EQ(l.VAL_CODPOSTAL, 2000);
    EXPECT_EQ(l.VAL_TOTALMONEDA, pesos("1500.25"));
    EXPECT_EQ(l.VAL_TOTAL, pesos("1500.25"));
    EXPECT_EQ(l.VAL_CUIT, "20123456786");
    EXPECT_EQ(l.VAL_OBSERVACION, "");
    EXPECT_EQ(l.ClaveBloqueoCheque, "");
    EXPECT_EQ(l.COL_VAL_TOTAL, 25);
    // The origin was not stored and reads as 0, hence "Ter."; the account is empty too, but its
    // label stays at the end.
    EXPECT_EQ(treasury::ArmarDetalleValor(s(), l), "Dif. - Ter. - BANCO DE LA NAC - 00012345 - Cta: ");

    // At the end of the set, or without one, the record is left clear.
    rs->moveNext();
    // The set had a single row, so it is now past its end. The record still holds caratula 700 at
    // this point, and the 0 shows that the fill clears before it looks for a row.
    treasury::CargarRegistroValor(rs, l);
    EXPECT_EQ(l.VAL_CARATULA, 0);
    // Set to something other than 0 again, so that the next check does not pass on the previous
    // clearing.
    l.VAL_CARATULA = 9;
    treasury::CargarRegistroValor(data::Recordset(), l);
    EXPECT_EQ(l.VAL_CARATULA, 0);
}

// Stored value lines from sets of other layouts, one after another: each row is read from its own set's
// columns, whatever order, letter case or gaps the set read before had (a set may also take the place
// in memory of the one before it).
TEST(RegistroValorGuardado, EachSetIsReadByItsOwnColumns) {
    using Orden = prueba::OrdenColumnas;
    struct Caso {
        const char* nombre;
        Orden orden;
        const char* falta;  // a column the set lacks, or nullptr
        std::int32_t n;     // the row: VAL_CARATULA n, VAL_NUMERODOC "N<n>", VAL_EMISOR "<n>",
                            // VAL_TOTAL n.5, VAL_CUIT "C<n>", the rest null
        // What the record reads (a column the set lacks stops the fill there, keeping what was read).
        std::string numero, emisor, total, cuit;
    };
    // The sequence matters: each layout follows a different one, so column positions kept from an
    // earlier set would pick wrong cells, and n differs per case so that a leftover value is
    // noticed. Without the emitter, the total and the CUIT stay clear though the set has them.
    // That holds for the reversed set as well, where they come first, because the fill goes by its
    // own order of fields and not by the set's.
    const std::vector<Caso> casos = {
        {"table order", Orden::Lista, nullptr, 10, "N10", "10", "10.5", "C10"},
        {"reversed", Orden::Inverso, nullptr, 20, "N20", "20", "20.5", "C20"},
        {"table order again", Orden::Lista, nullptr, 30, "N30", "30", "30.5", "C30"},
        {"lower case, as PostgreSQL names them", Orden::Minusculas, nullptr, 40, "N40", "40", "40.5", "C40"},
        {"another column first", Orden::OtraPrimero, nullptr, 50, "N50", "50", "50.5", "C50"},
        {"without the CUIT", Orden::Lista, "VAL_CUIT", 60, "N60", "60", "60.5", ""},
        {"without the emitter", Orden::Lista, "VAL_EMISOR", 70, "N70", "", "0", ""},
        {"reversed, without the emitter", Orden::Inverso, "VAL_EMISOR", 75, "N75", "", "0", ""},
        {"table order at the end", Orden::Lista, nullptr, 80, "N80", "80", "80.5", "C80"},
    };
    // The base order from which the layouts are derived. VAL_NUMERODOC stands before VAL_EMISOR
    // and VAL_CUIT is last.
    const std::vector<std::string> tabla = {"VAL_SUCURSAL",     "VAL_CARATULA",
                                            "VAL_NROLINEA",     "VAL_VALORINGEGR",
                                            "VAL_CLASEVALOR",   "VAL_NUMERODOC",
                                            "VAL_EMISOR",       "VAL_EMI_CODIGOCTACTE",
                                            "VAL_RECEPTOR",     "VAL_REC_CODIGOCTACTE",
                                            "VAL_FECHAEMISION", "VAL_FECHAVENCIMIENTO",
                                            "VAL_CLASEDOC",     "VAL_ORIGENDOC",
                                            "VAL_ESTADODOC",    "VAL_CLEARING",
                                            "VAL_ENTREGADO",    "VAL_CODPOSTAL",
                                            "VAL_OBSERVACION",  "VAL_NUMEROTARJETA",
                                            "VAL_CUENTAFISICA", "VAL_CODIGOMONEDA",
                                            "VAL_TOTALMONEDA",  "VAL_CAMBIOMONEDA",
                                            "VAL_TOTAL",        "VAL_CUIT"};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<db::Column> columnas;
        db::RecordSet::Row fila;
        const std::string n = std::to_string(caso.n);
        for (const prueba::ColumnaEnOrden& c : prueba::ColumnasEnOrden(tabla, caso.orden, caso.falta)) {
            const std::string& nombre = c.nombre;
            // The column carries the name as this layout spells it, perhaps in lower case, while
            // the cell's value is chosen by the plain name. Cells and columns are added in the
            // same pass so that their positions match.
            columnas.push_back({c.comoLaNombra, db::Type::Text});
            if (nombre == "VAL_SUCURSAL" || nombre == "VAL_NROLINEA" || nombre == "VAL_VALORINGEGR")
                fila.emplace_back(std::int16_t{1});
            else if (nombre == "VAL_CARATULA")
                fila.emplace_back(caso.n);
            else if (nombre == "VAL_NUMERODOC")
                fila.emplace_back("N" + n);
            else if (nombre == "VAL_EMISOR")
                fila.emplace_back(n);
            else if (nombre == "VAL_TOTAL")
                fila.emplace_back(pesos((n + ".5").c_str()));
            else if (nombre == "VAL_CUIT")
                fila.emplace_back("C" + n);
            else
                fila.emplace_back();
        }
        // Built anew and released in each pass, after its columns and row have been moved into it.
        const data::Recordset rs = db::RecordSet(std::move(columnas), {std::move(fila)});
        // A fresh record for each set, so a field expected to be empty was not filled by an
        // earlier case.
        LineaValor l;
        treasury::CargarRegistroValor(rs, l);
        EXPECT_EQ(l.VAL_SUCURSAL, 1);
        EXPECT_EQ(l.VAL_CARATULA, caso.n);
        EXPECT_EQ(l.VAL_NUMERODOC, caso.numero);
        EXPECT_EQ(l.VAL_EMISOR, caso.emisor);
        EXPECT_EQ(l.VAL_TOTAL, pesos(caso.total.c_str()));
        EXPECT_EQ(l.VAL_CUIT, caso.cuit);
    }
}

// Gives the TEST_P cases of TextosValor the engines they run on; a parameterized test has nothing
// to run with until its suite is instantiated.
ORV_ON_BOTH_ENGINES(TextosValor);

}  // namespace
