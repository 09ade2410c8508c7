// The freight statement headless on both engines: a carrier's own movements net of the freight
// vouchers applied to them, the freight voucher lines in which it is the carrier with their group
// and running balances, the cancelled-voucher filter, the grid print, the secure-account check, the
// movement actions that differ from the account statement and the report print.
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "business/Cuit.h"
#include "platform/db/Dialect.h"
#include "platform/print/CairoOutput.h"
#include "reports/MFRMCrystalReportViewer.h"
#include "tests/accounts/statement/Resumen.h"
#include "tests/support/Aperturas.h"

#include <fstream>
#include <map>
#include <set>

namespace {

using accounts::MFRMVercuentacorrienteFlete;
namespace fs = std::filesystem;
using db::Value;
using resumentest::dia;
using resumentest::Movimiento;
using ui::MsgResult;

// One freight voucher line: the voucher (vale) and the current-account movement it applies to.
struct LineaFlete {
    // The defaults give one outgoing line of vale 1-7, carried by account 20 and applied to
    // invoice FT-A 0001-00000001 of account 10, so a test sets just the fields it is about.
    std::int16_t uenVale = 1;
    std::int32_t numeroVale = 7;
    // Part of the vale's identity: number 21 with "E" and number 21 with "S" are two vales with
    // separate balances.
    std::string entradaSalida = "S";
    db::DateTime fechaVale = dia(1, 2, 2024);
    // Sets the sign of the amount in the statement: "H" is subtracted, "D" is added, so 30 with
    // "H" shows as -30.00 and 15 with "D" as 15.00.
    std::string afectacion = "H";
    // Kept as text and parsed to currency in `linea`, so amounts such as 12.50 never pass through
    // a floating-point value.
    std::string importe = "0";
    // Ends up in the last hidden column of the grid, where the row's actions read it. Lines of the
    // same vale get different values here when a test has to tell them apart.
    std::int32_t identificacion = 0;
    // The movement: the account whose voucher it is, and the voucher (number 0: none).
    std::int32_t cuenta = 10;
    // Only "FT" lines take their due date from the invoice; a line with "NC" is listed with the
    // due date empty.
    std::string codigo = "FT";
    std::int32_t numero = 1;
    db::DateTime fechaCbte = dia(1, 2, 2024);
    // The account whose statement lists the line. It can differ from `cuenta`: account 20 sees the
    // vales it carried for account 10.
    std::int32_t transportista = 20;
    std::int16_t sucursal = 0;
    std::int32_t caratula = 0;
};

// Fills the two tables the statement is built from, the current-account movements through
// `factura` and the freight voucher lines through `linea`, and then drives the form as a user
// would. Rows have to be inserted before the account is chosen, or before a later rebuild, because
// the statement is read at those moments and the grid does not follow the tables by itself.
class ResumenFlete : public resumentest::Resumen {
  protected:
    // One test points the session at a catalogue that lives on its own stack. That object is gone
    // once the test body ends, so the session goes back to the global one before the base class
    // tears down. The session is checked first because this also runs when the set-up did not get
    // as far as creating it.
    void TearDown() override {
        if (s_) s().Catalogo = &db::Catalogue::global();
        Resumen::TearDown();
    }
    // Writes straight to the table through the admin connection, without the form's session. The
    // fixed values must agree with those of `factura` (unit 1, letter A, point of sale 1, type
    // FC), or a line would not find the invoice it applies to.
    void linea(const LineaFlete& l) {
        // The issue date is bound twice, as the voucher's date and as the line's own due date. A
        // line of an invoice due 20/02/2024 therefore carries 01/02/2024 here, and a test that
        // sees 20/02/2024 in the grid knows that the date came from the invoice.
        admin->execute(
            "INSERT INTO IECTASCTESFL (DFL_TIPOENTIDAD, DFL_CODIGOUEN, DFL_CODIGOMAE, DFL_CODIGOCTACTE, "
            "DFL_TIPOCONCTACTE, DFL_CONCEPTOCTACTE, DFL_LETRACBANTE, DFL_PUNTOVENTACBANTE, DFL_NUMEROCBANTE, "
            "DFL_FECHACBANTE, DFL_CUOTA, DFL_FECHADEUDA, DFL_IMPORTE, DFL_SUCURSAL, DFL_CARATULA, "
            "DFL_AFECTACION, DFL_ENTRADASALIDA, DFL_CODIGOUENVALE, DFL_NUMEROVALE, DFL_FECHAVALE, "
            "DFL_UENTRANSPORTISTA, DFL_CODIGOTRANSPORTISTA, TRA_IDENTIFICACION) VALUES (1, 1, ?, 100, 'FC', "
            "?, 'A', 1, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
            {Value(l.cuenta), Value(l.codigo), Value(l.numero), Value(l.fechaCbte), Value(l.fechaCbte),
             Value(*db::Currency::parse(l.importe)), Value(l.sucursal), Value(l.caratula),
             Value(l.afectacion), Value(l.entradaSalida), Value(l.uenVale), Value(l.numeroVale),
             Value(l.fechaVale), Value(l.transportista), Value(l.identificacion)});
    }
    // A freight invoice of `cuenta`, due on `vto`.
    void factura(std::int32_t cuenta, std::int32_t numero, db::DateTime vto, const std::string& importe,
                 const std::string& detalle = "Flete", std::int16_t cuota = 1) {
        // The issue date is fixed at 01/02/2024, the same as the default of
        // `LineaFlete::fechaCbte`, so that a line and its invoice share the whole voucher key. A
        // test that changes one of them has to change the other.
        Movimiento m;
        m.cuenta = cuenta;
        m.codigo = "FT";
        m.numero = numero;
        m.cuota = cuota;
        m.fechaCbte = dia(1, 2, 2024);
        m.fechaDeuda = vto;
        m.importe = importe;
        m.detalle = detalle;
        mov(m);
    }
    // Types the account as a user does. Each box is checked when the focus leaves it, so the order
    // is unit, account and then the currency box; leaving the account box is what loads the
    // statement. When the account is accepted the focus ends on the grid, and when it is refused
    // it stays on the account box.
    void elegir(MFRMVercuentacorrienteFlete& f, std::int32_t cuenta) {
        f.requestFocus(f.FPLIUen);
        f.FPLIUen.setText("1");
        f.requestFocus(f.FPLICuenta);
        f.FPLICuenta.setText(std::to_string(cuenta));
        f.requestFocus(f.MCBXMoneda);
    }
    // The shown texts of one column from top to bottom. Grid rows count from 1 and the vector from
    // 0, so element 3 is row 4.
    static std::vector<std::string> col(const MFRMVercuentacorrienteFlete& f, int c) {
        return columna(f.FSPRCuentascorrientes, c);
    }
};
// The tests of this fixture run against both database engines, so their expected rows, order and
// texts have to hold on either one.
ORV_ON_BOTH_ENGINES(ResumenFlete);

using V = std::vector<std::string>;

// Another account's freight invoice carried by account 20 (two lines of one vale, the second after
// the general date) and account 20's own invoice: the lines of the lower account come first.
TEST_P(ResumenFlete, AVoucherGroupShowsItsBalanceOnItsLastRowAndColoursFollowVtoReal) {
    // This invoice belongs to account 10, so it gives no row of its own in the statement of
    // account 20. It is there to supply the due date and the description of the two vale lines.
    factura(10, 1, dia(20, 2, 2024), "80", "Flete Rosario");
    factura(20, 5, dia(10, 2, 2024), "100", "Flete", 3);  // its third instalment
    LineaFlete a;
    a.importe = "30";
    a.identificacion = 5;
    a.sucursal = 3;
    a.caratula = 44;
    linea(a);
    // A copy that keeps vale 7 and the voucher, so both lines form one group. The later date of
    // the second line affects its colour and not its place in the group.
    LineaFlete b = a;
    b.importe = "12.50";
    b.identificacion = 6;
    b.fechaVale = dia(1, 4, 2024);
    linea(b);

    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    const ui::Grid& g = f.FSPRCuentascorrientes;
    // Two vale lines and one own invoice; the invoice of account 10 is not a row.
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(col(f, accounts::ColFleVale), (V{"01-000007", "01-000007", ""}));
    EXPECT_EQ(col(f, accounts::ColFleComprobante),
              (V{"FT-A 0001-00000001/01", "FT-A 0001-00000001/01", "FT-A 0001-00000005/03"}));
    EXPECT_EQ(col(f, accounts::ColFleVencimiento), (V{"20/02/2024", "20/02/2024", "10/02/2024"}))
        << "a freight invoice's line falls due with the invoice";
    EXPECT_EQ(col(f, accounts::ColFleDescripcion), (V{"Flete Rosario", "Flete Rosario", "Flete"}));
    EXPECT_EQ(col(f, accounts::ColFleImporte), (V{"-30.00", "-12.50", "100.00"}));
    // The group's balance appears on its last row: -30.00 - 12.50 = -42.50, with the first row
    // left empty. A row without a vale is a group by itself and shows its own 100.00.
    EXPECT_EQ(col(f, accounts::ColFleSaldoVale), (V{"", "-42.50", "100.00"}));
    // The running balance crosses the groups: -30.00, then -42.50, then -42.50 + 100.00 = 57.50.
    EXPECT_EQ(col(f, accounts::ColFleSaldo), (V{"-30.00", "-42.50", "57.50"}));
    // The key the row's actions read: type, issue date, current-account code, branch and carátula of
    // the line, the account whose voucher it is and the line's identification.
    std::vector<std::string> clave;
    // Walks the hidden columns from the type to the identification, which have to stay next to
    // each other and in this order. Between the carátula and the account comes the real due date,
    // which for a vale line is the vale's own date.
    for (int c = accounts::ColFleTipoCbte; c <= accounts::ColFleIdentificacion; ++c)
        clave.push_back(g.text(1, c));
    EXPECT_EQ(clave, (V{"FC", "01/02/2024", "100", "3", "44", "01/02/2024", "1", "10", "5"}));
    // The colour goes by the real due date and not by the one shown. Rows 1 and 2 both show
    // 20/02/2024, yet row 2 is black because its vale is dated 01/04/2024, after the general date
    // 05/03/2024.
    EXPECT_EQ(g.foreColor(1, accounts::ColFleSaldo), ui::colors::Blue);
    EXPECT_EQ(g.foreColor(2, accounts::ColFleSaldo), ui::colors::Black) << "its vale is dated after 05/03";
    EXPECT_EQ(g.foreColor(3, accounts::ColFleSaldo), ui::colors::Blue);
    // The balance box gives its value as a plain number, so 57.50 reads as "57.5" here while the
    // grid formats it with two decimals.
    EXPECT_EQ(f.FPDSSaldo.value(), "57.5");
    EXPECT_TRUE(f.SCMDImprimir.enabled());
    EXPECT_TRUE(f.SCMDAjustes.enabled());
    EXPECT_TRUE(f.FSPRCuentascorrientes.hasFocus());
}

// The carrier's own invoices net of the vales applied to them: a covered one leaves the first half,
// its vales stay in the second, of any date; a vale without voucher is "VALE FLETE" on its own date,
// a line of any voucher other than a freight invoice has no due date.
TEST_P(ResumenFlete, CoveredInvoicesLeaveTheOwnHalfAndTheirValesStayWhateverTheirDate) {
    // Invoice 6 is covered in full, 40 - 40 = 0, and drops out of the own half. Invoice 8 stays
    // with 50 - 20 = 30.
    factura(20, 6, dia(15, 2, 2024), "40");
    factura(20, 8, dia(15, 2, 2024), "50");
    factura(20, 9, dia(15, 1, 2024), "70");  // due before the closing: outside the period
    LineaFlete cubre{.numeroVale = 3, .importe = "40", .identificacion = 1, .cuenta = 20, .numero = 6};
    // Dated well before the period. An own invoice that old would be left out, but a vale line has
    // to be listed all the same.
    cubre.fechaVale = dia(1, 6, 2023);
    linea(cubre);
    LineaFlete parcial{.numeroVale = 4, .importe = "20", .identificacion = 2, .cuenta = 20, .numero = 8};
    linea(parcial);
    // Number 0 means that no voucher is attached, and "D" makes the amount add to the balance.
    LineaFlete sinComprobante{.numeroVale = 9, .afectacion = "D", .importe = "15", .cuenta = 20, .numero = 0};
    sinComprobante.fechaVale = dia(2, 3, 2024);
    linea(sinComprobante);
    // A line applied to a voucher that is not a freight invoice: it keeps the voucher's text, but
    // its due date stays empty.
    LineaFlete otro{.numeroVale = 11, .importe = "5", .cuenta = 20, .codigo = "NC", .numero = 12};
    linea(otro);
    // A vale of a freight invoice the current account no longer holds: listed without a due date.
    LineaFlete huerfana{.numeroVale = 13, .importe = "2", .cuenta = 20, .numero = 99};
    linea(huerfana);

    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    // The own half comes first, with just invoice 8 in it, followed by the vale lines in the order
    // of their numbers: 3, 4, 9, 11 and 13.
    EXPECT_EQ(col(f, accounts::ColFleComprobante),
              (V{"FT-A 0001-00000008/01", "FT-A 0001-00000006/01", "FT-A 0001-00000008/01",
                 "VALE 0001-00000009", "NC-A 0001-00000012/01", "FT-A 0001-00000099/01"}));
    // Invoice 8 shows what remains after its vale, 30.00, while that vale is still listed with its
    // -20.00. Together the rows give 30 - 40 - 20 + 15 - 5 - 2 = -22.
    EXPECT_EQ(col(f, accounts::ColFleImporte), (V{"30.00", "-40.00", "-20.00", "15.00", "-5.00", "-2.00"}));
    EXPECT_EQ(col(f, accounts::ColFleVale),
              (V{"", "01-000003", "01-000004", "01-000009", "01-000011", "01-000013"}));
    EXPECT_EQ(col(f, accounts::ColFleDescripcion)[3], "VALE FLETE");
    // The covered invoice 6 is no longer a row, yet its vale still takes the due date 15/02/2024
    // from it. The vale without voucher uses its own date, 02/03/2024.
    EXPECT_EQ(col(f, accounts::ColFleVencimiento),
              (V{"15/02/2024", "15/02/2024", "15/02/2024", "02/03/2024", "", ""}));
    // The vale's own date stays in the hidden column although the row shows the invoice's due
    // date, so the two columns cannot stand in for each other.
    EXPECT_EQ(col(f, accounts::ColFleVtoReal)[1], "01/06/2023");
    EXPECT_EQ(col(f, accounts::ColFleFechaCbte)[5], "01/02/2024") << "the key its actions read, kept";
    EXPECT_EQ(f.FPDSSaldo.value(), "-22");
    EXPECT_EQ(f.FPDSSaldo.foreColor(), ui::rgb(0, 128, 0)) << "a negative balance in green";
}

// "Excluir movimientos de vales cancelados": a vale whose lines net to 0 goes, one a cent away stays;
// the work table is built anew at each rebuild.
TEST_P(ResumenFlete, TheCancelledValesFilterDropsOnlyValesThatNetToZero) {
    struct Caso {
        std::int32_t vale;
        const char* debe;
        const char* haber;
    };
    // Vales 21 and 23 net to exactly 0. Vale 22 nets to 50.01 - 50.00 = 0.01, the smallest amount
    // that must keep a vale in the statement.
    for (const Caso& c : {Caso{21, "50.10", "50.10"}, Caso{22, "50.01", "50.00"}, Caso{23, "0.30", "0.30"}}) {
        linea({.numeroVale = c.vale, .afectacion = "D", .importe = c.debe, .identificacion = 1, .numero = 0});
        linea(
            {.numeroVale = c.vale, .afectacion = "H", .importe = c.haber, .identificacion = 2, .numero = 0});
    }
    // The same vale number on the other side of the scale is another vale.
    linea({.numeroVale = 21, .entradaSalida = "E", .afectacion = "D", .importe = "3", .numero = 0});

    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    // Three vales of two lines each, plus the incoming line of vale 21.
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 7);
    // A work table of another shape left behind on the connection is dropped first.
    s().GLO_SQLADO.ExecCmdSql(s().GLO_ConexionADO, db::mapTempTables("CREATE TABLE #CTACTE (X INTEGER)"));
    // The second round finds the work table that the first one left, so it fails if the rebuild
    // does not replace it. Switching the filter off has to bring back all seven rows.
    for (int vez = 0; vez < 2; ++vez) {
        // Setting the value is enough to read the statement again; no button is pressed in
        // between.
        f.MCHKExcluirValesCancelados.setValue(true);
        EXPECT_EQ(col(f, accounts::ColFleVale), (V{"01-000021", "01-000022", "01-000022"}));
        // Vale 21 has a single row left and shows 3.00 on it. Vale 22 shows its 0.01 on the second
        // of its two rows.
        EXPECT_EQ(col(f, accounts::ColFleSaldoVale), (V{"3.00", "", "0.01"}));
        EXPECT_EQ(f.FPDSSaldo.value(), "3.01");
        f.MCHKExcluirValesCancelados.setValue(false);
        EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 7);
    }
}

// The grid prints as shown, with the company heading and a total row; then the statement is read
// again and the total rows are gone.
TEST_P(ResumenFlete, TheGridPrintAddsTheTotalRowsAndTheStatementIsRebuiltWithoutThem) {
    // The company name in the print heading comes from this row, so it has to exist before the
    // print.
    admin->execute(
        "INSERT INTO DATOSLISTADOS (DAT_CODIGO, DAT_EMPRESA, DAT_TELEFONOS) VALUES (1, 'Acopios SA', '555')");
    factura(20, 5, dia(10, 2, 2024), "100");
    // A vale without voucher, 30 on the "H" side, so the total the print has to show is 100 - 30 =
    // 70.00.
    linea({.importe = "30", .cuenta = 20, .numero = 0});
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    ASSERT_EQ(f.FSPRCuentascorrientes.maxRows(), 2);
    // The host keeps each grid print as a job instead of sending it to a printer, with the rows as
    // they were at that moment. The job can therefore be compared with the grid after its rebuild.
    f.clickControl(f.SCMDImprimirAmbasOpciones);
    ASSERT_EQ(host_.printedGrids().size(), 1u);
    const ui::GridPrintJob& job = host_.printedGrids()[0];
    EXPECT_NE(job.header.find("Acopios SA"), std::string::npos);
    EXPECT_NE(job.header.find("RESUMEN DE CUENTA"), std::string::npos);
    EXPECT_NE(job.header.find("Fecha: 05/03/2024"), std::string::npos);
    EXPECT_EQ(
        job.header.substr(job.header.find("/rFecha")),
        R"(/rFecha: 05/03/2024/n/n/n/fn"Times New Roman"/fz"14"/fb1/fi0/cRESUMEN DE CUENTA/n/n/n/fn"Arial")"
        R"(/fz"8"/fb0/fi0)")
        << "the title in bold, then the rows' font";
    EXPECT_EQ(job.footer, R"(/n/n/fn"Arial"/fz"10"/fb0/fi1/rPágina /p)");
    // Three rows are added; the last one is blank and the print ends at the total.
    ASSERT_EQ(job.rows.size(), 4u);
    // A job row holds just the shown columns. These are the first seven of the grid, which is why
    // a column constant less one is its position in the row.
    EXPECT_EQ(job.columnHeaders.size(), 7u) << "the shown columns only";
    EXPECT_EQ(job.rows[3][accounts::ColFleDescripcion - 1], "         S A L D O    T O T A L ");
    EXPECT_EQ(job.rows[3][accounts::ColFleSaldo - 1], "70.00");
    // The row between the last movement and the total is blank.
    EXPECT_EQ(job.rows[2], std::vector<std::string>(7));
    const ui::Grid& g = f.FSPRCuentascorrientes;
    // The rows added for the print are gone from the live grid, back from five to the two of the
    // statement.
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(col(f, accounts::ColFleSaldo), (V{"100.00", "70.00"}));
    // Row 0 is the header row. The print sets bold on cells, and a rebuild that left it there
    // would show in these three cells.
    EXPECT_FALSE(g.bold(0, 1)) << "the header row back to normal";
    EXPECT_FALSE(g.bold(1, 1));
    EXPECT_FALSE(g.bold(2, accounts::ColFleSaldo));
    EXPECT_TRUE(g.hasFocus());
}

// Only the general secure-account authorisation opens a secure account here: one for the single
// account is not enough.
TEST_P(ResumenFlete, ASecureAccountNeedsTheGeneralAuthorisation) {
    // The class with code -1 marks an account as secure, and account 40 is created with it.
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (-1, 'Cuenta Segura')");
    cuenta(1, 40, "Transportes Seguros", 0, 0, -1);
    struct Caso {
        const char* nombre;
        const char* campo1;
        const char* campo2;
        bool abre;
    };
    for (const Caso& c : {Caso{"solo la 40", "1", "40", false}, Caso{"general", "", "", true}}) {
        SCOPED_TRACE(c.nombre);
        // Leaves one authorisation at a time. With the rows of both cases present, the second
        // would not show that the general one is enough by itself.
        admin->execute("DELETE FROM SEG_USUARIOSRESTRICCIONES");
        admin->execute(
            "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
            "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_CAMPO3ENTIDAD, SUC_CAMPO4ENTIDAD, SUC_INCLUYEEXCLUYE, "
            "SUC_OPERACION) VALUES (1, 'ANA', '8', ?, ?, '', '', 'I', 'C')",
            {Value(c.campo1), Value(c.campo2)});
        // A new form for each case, opened after its authorisation is stored.
        MFRMVercuentacorrienteFlete& f = abrirFlete();
        // The message has to be announced before `elegir`, because it comes up while the focus
        // leaves the account box.
        if (!c.abre)
            host_.expectMessage(ui::MsgIcon::Critical, "Usuario NO AUTORIZADO a ingresar a una Cuenta Segura",
                                MsgResult::OK, "Advertencia");
        elegir(f, 40);
        EXPECT_EQ(f.FPLICuenta.hasFocus(), !c.abre) << "a refused account keeps the field";
        EXPECT_EQ(f.FTXTNombre.text(), c.abre ? "Transportes Seguros" : "");
        // An announced message that never came up would still be pending here, so this also proves
        // that the refusal was shown.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

// The key is parsed from the voucher text; a vale without voucher has none and its actions open
// nothing. Anyone may change a due date here, without a supervisor, in mode "C" only.
TEST_P(ResumenFlete, AnyUserChangesDueDatesAndAValeWithoutVoucherOpensNothing) {
    // Row 1 will be this invoice and row 2 the vale without voucher; the right clicks below count
    // on that order.
    factura(20, 5, dia(10, 2, 2024), "100");
    linea({.importe = "30", .cuenta = 20, .numero = 0});
    s().GLO_EsSupervisor = false;
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    int cambios = 0;
    // The handler plays the user's part while the dialog is open. It runs within the right click
    // below, so the session's mode can be checked at the moment the dialog sees it, "M".
    host_.onModal("MFRMModificacionFechaVto", [&](ui::Form& d) {
        ++cambios;
        EXPECT_EQ(s().GLO_Modo, "M");
        EXPECT_EQ(static_cast<accounts::MFRMModificacionFechaVto&>(d).FPDTFechadeuda.text(), "10/02/2024")
            << "opened on its first activation";
        // The change as the dialog saves it: the statement is read again after.
        admin->execute("UPDATE IECTASCTES SET DEU_FECHADEUDA = ?", {Value(dia(20, 2, 2024))});
        // Ends the dialog; the form goes on from there and reads the changed due date.
        d.hide();
    });
    // The menu choice is queued before the right click, because the menu opens and is answered
    // within that call.
    host_.answerPopup("MNUModificarfechavto");
    f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(col(f, accounts::ColFleVencimiento)[0], "20/02/2024");
    EXPECT_EQ(host_.modalLog(), (V{"MFRMModificacionFechaVto"})) << "no supervisor's authorisation";
    // The fields below come from splitting the row's text "FT-A 0001-00000005/01" and from its
    // hidden columns: code FT, letter A, point of sale 1 and number 5. The instalment is not part
    // of the text left in the answer.
    EXPECT_EQ(s().GLO_CodigoComprobante, "FT");
    EXPECT_EQ(s().GLO_LetraComprobante, "A");
    EXPECT_EQ(s().GLO_SucursalComprobante, 1);
    EXPECT_EQ(s().GLO_NumeroComprobante, 5);
    EXPECT_EQ(s().GLO_TipoComprobante, "FC");
    EXPECT_EQ(s().GLO_FechaComprobante, dia(1, 2, 2024));
    EXPECT_EQ(s().GLO_Respuesta.toText(), "FT-A 0001-00000005");
    // The mode is put back after the dialog. Left at "M", it would change what the form's next
    // action does.
    EXPECT_EQ(s().GLO_Modo, "C");

    // Row 2 reads "VALE 0001-00000007", which has no letter to split off. The action has to stop
    // before any dialog, so the counter and the modal log stay as they were.
    host_.answerPopup("MNUModificarfechavto");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    host_.answerPopup("MNUVencimientosdelcomprobante");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(cambios, 1) << "\"VALE 0001-00000007\" names no voucher";
    EXPECT_EQ(host_.modalLog().size(), 1u);

    // Applied to a real voucher on purpose. Row 2 of the next form then has a key that can be
    // split, so what stops its action is the mode and not a missing voucher.
    linea({.numeroVale = 8, .importe = "10", .identificacion = 3, .cuenta = 20, .numero = 5});
    // In mode "h" the own invoices are left out, so invoice 5 is not a row here although its vale
    // is.
    MFRMVercuentacorrienteFlete& h = abrirFlete("h");
    h.FPLIUen.setText("1");
    h.requestFocus(h.FPLICuenta);
    h.FPLICuenta.setText("20");
    h.requestFocus(h.MCBXMoneda);
    EXPECT_EQ(col(h, accounts::ColFleVale), (V{"01-000007", "01-000008"})) << "no period: only the vales";
    EXPECT_FALSE(h.SCMDAjustes.enabled());
    EXPECT_FALSE(h.SCMDApertura.enabled());
    host_.answerPopup("MNUModificarfechavto");
    // Queued after the menu choice, in the order in which the form asks for them.
    host_.expectMessage("Servicio disponible solo desde la opción 'Visualización Resúmen'", MsgResult::OK,
                        "Atención");
    h.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// A description saved in the dialog shows in the row at once; left with Salir or by the window's
// frame it changes nothing, and a vale without voucher opens no dialog.
TEST_P(ResumenFlete, ASavedDescriptionShowsInTheRowAndAValeWithoutVoucherOpensNoDialog) {
    factura(20, 5, dia(10, 2, 2024), "100");
    linea({.importe = "30", .cuenta = 20, .numero = 0});
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    struct Caso {
        std::string cierre;
        const char* fila;
    };
    // The order matters: "Grabar" is last because it changes the stored description. The dialog
    // has to open with "Flete" in all three cases.
    for (const Caso& c : {Caso{"Salir", "Flete"}, Caso{"marco", "Flete"}, Caso{"Grabar", "Flete Rosario"}}) {
        SCOPED_TRACE(c.cierre);
        // Set again in each round, as the handler refers to that round's case. It types the new
        // text before closing in each of the three ways, so the first two show that typed text is
        // dropped unless it is saved.
        host_.onModal("MFRMModificacionDescripcionVtos", [&](ui::Form& d) {
            auto& dialogo = static_cast<accounts::MFRMModificacionDescripcionVtos&>(d);
            EXPECT_EQ(dialogo.FTXTDescripcion.text(), "Flete") << "opened on its first activation";
            dialogo.FTXTDescripcion.setText("Flete Rosario");
            if (c.cierre == "Salir")
                d.clickControl(dialogo.SCMDSalir);
            else if (c.cierre == "marco")
                d.hide();
            else
                d.clickControl(dialogo.SCMDGrabar);
        });
        host_.answerPopup("mnuModificardescripcion");
        f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
        // Read straight after the dialog closes, with no account chosen again in between.
        EXPECT_EQ(f.FSPRCuentascorrientes.text(1, accounts::ColFleDescripcion), c.fila);
    }
    EXPECT_EQ(admin->scalar("SELECT DEU_DETALLE FROM IECTASCTES").toText(), "Flete Rosario");
    // The form keeps its own list of rows beside the grid, and the two have to agree after the
    // change.
    EXPECT_EQ(f.Renglones()[0].detalle, "Flete Rosario");
    host_.answerPopup("mnuModificardescripcion");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    // Three dialogs from the three rounds and none from the vale's row.
    EXPECT_EQ(host_.modalLog().size(), 3u) << "\"VALE 0001-00000007\" names no voucher";

    // The voucher's due dates open on their first activation, titled with the voucher.
    std::vector<std::string> vencimientos;
    // Takes the place of the due-dates window for as long as this object lives, so it has to exist
    // before the click. It notes the properties with which the window was to be opened.
    prueba::AperturaSustituta vtos("MFRMVervtosdeuncomprobante", [&](forms::Apertura& a) {
        vencimientos.push_back(std::to_string(a.propiedadBool("PrimeraActivacion", false)) + "[" +
                               a.propiedad("SufijoCaption").toText() + "]");
    });
    host_.answerPopup("MNUVencimientosdelcomprobante");
    f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
    // The leading 1 is the flag for the first activation. The suffix starts with three blanks
    // because it is added after the window's own caption.
    EXPECT_EQ(vencimientos, (V{"1[   FT-A 0001-00000005]"}));
}

// A saved note and an opening balance rebuild the freight statement in mode "C"; an opening-balance
// row offers its menu, any other row (a vale without voucher too) adds one at once.
TEST_P(ResumenFlete, ASavedNoteAndAnOpeningBalanceRebuildTheStatementInModeC) {
    factura(20, 5, dia(10, 2, 2024), "100");
    linea({.importe = "30", .cuenta = 20, .numero = 0});
    // An opening balance due within the period, so it is one more own row beside the invoice and
    // the vale.
    Movimiento sa;
    sa.cuenta = 20;
    sa.tipo = "SA";
    sa.codigo = "SA";
    sa.letra = "X";
    sa.numero = 5;
    sa.fechaDeuda = dia(12, 2, 2024);
    sa.importe = "3";
    mov(sa);
    prueba::AperturaSustituta ventas("MFRMVentasAjustes",
                                     [&](forms::Apertura&) { s().GLO_Respuesta = Value(true); });
    prueba::AperturaSustituta compras("MFRMComprasAjustes", [](forms::Apertura&) {});
    std::vector<std::string> modos;
    // Notes the mode in which the window is opened: "M" to change an opening balance, "A" to add
    // one.
    prueba::AperturaSustituta apertura("MFRMSaldoApertura",
                                       [&](forms::Apertura&) { modos.push_back(s().GLO_Modo); });
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    ui::Grid& g = f.FSPRCuentascorrientes;
    ASSERT_EQ(g.maxRows(), 3);
    // Finds a row by the start of its voucher text, because rows move when the statement is
    // rebuilt. The result counts from 1 as the grid does, and 0 means that no row matches.
    auto fila = [&](const std::string& comienzo) {
        const V textos = col(f, accounts::ColFleComprobante);
        for (std::size_t i = 0; i < textos.size(); ++i)
            if (textos[i].rfind(comienzo, 0) == 0) return static_cast<int>(i) + 1;
        return 0;
    };
    int otros = 10;
    // Adds a movement to the table without telling the form. It shows up in the grid only after a
    // rebuild, so the row count tells whether one took place. Counting the number up keeps the
    // vouchers different.
    auto otro = [&] { mov(++otros, dia(13, 2, 2024), "D", "1", 20); };

    // The movement is already stored when the first note is left unsaved, so a rebuild at that
    // point would give four rows instead of three.
    otro();
    host_.answerPopup("mnuNotacreditocompra");
    f.clickControl(f.SCMDAjustes);
    EXPECT_EQ(g.maxRows(), 3) << "a note left without saving: no rebuild";
    EXPECT_TRUE(g.hasFocus());
    host_.answerPopup("mnuNotadebitoventa");
    f.clickControl(f.SCMDAjustes);
    EXPECT_EQ(g.maxRows(), 4) << "a saved note: rebuilt";

    // The active row decides what the button does. On the opening-balance row it opens a menu, so
    // a choice is queued; for the two rows after it none is, because the window opens at once.
    g.setActiveCell(fila("SA-X"), 1);
    host_.answerPopup("MNUModificacionapertura");
    f.clickControl(f.SCMDApertura);
    g.setActiveCell(fila("VALE"), 1);
    f.clickControl(f.SCMDApertura);
    g.setActiveCell(fila("FT-A"), 1);
    f.clickControl(f.SCMDApertura);
    EXPECT_EQ(modos, (V{"M", "A", "A"}));
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // Added after the last rebuild, so the fifth row can only come from the return of the
    // opening-balance window below.
    otro();
    f.clickControl(f.SCMDApertura);
    EXPECT_EQ(g.maxRows(), 5) << "rebuilt in mode C";
}

// The journal entry is looked up by a key built from the row's voucher and the account in the
// header. The test goes through a missing window, a row without voucher, an entry that is found
// and one that has been deleted.
TEST_P(ResumenFlete, TheJournalEntryOfARowIsFoundByItsVoucherAndTheHeaderAccount) {
    factura(20, 5, dia(10, 2, 2024), "100");
    linea({.importe = "30", .cuenta = 20, .numero = 0});
    // The stored key starts with the type FC, the code FT padded with blanks, the letter A, 0001
    // and 00000005, and ends with account 000020 and the issue date 20240201. A change in any
    // width or in the order would stop the lookup from finding the entry.
    admin->execute(
        "INSERT INTO IECTBASIENTO (ASE_SUCURSAL, ASE_NUMEROASIENTOINT, ASE_TIPOCONCTACTE, "
        "ASE_CONCEPTOCTACTE, "
        "ASE_CLAVEMOVIMIENTO) VALUES (3, 77, 'FC', 'FT', 'FCFT   A0001000000050100002020240201')");
    int abiertas = 0;
    std::map<std::string, db::Value> propiedades;
    // Copies the properties out, since the opening they belong to does not outlast the call.
    prueba::AperturaSustituta vista("MFRMNovedadesasientos", [&](forms::Apertura& a) {
        ++abiertas;
        for (const auto& [n, v] : a.propiedades) propiedades[n] = v;
    });
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    {
        prueba::AperturaAusente sinVista("MFRMNovedadesasientos");
        host_.answerPopup("mnu_Asientocontable");
        host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
        f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(2, 2, 0, 0);
    EXPECT_EQ(abiertas, 0) << "a vale without voucher has no entry";
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
    ASSERT_EQ(abiertas, 1);
    EXPECT_EQ(propiedades["Action"], db::Value(std::int16_t{4}));
    // Branch 3 and entry 77 are those of the stored row, which shows that the entry was found and
    // not made up from the voucher. The number is passed as text.
    EXPECT_EQ(propiedades["GS_Cla_ASE_SUCURSAL"], db::Value(std::int16_t{3}));
    EXPECT_EQ(propiedades["GS_Cla_ASE_NUMEROASIENTOINT"], db::Value("77"));
    // A voucher without its entry opens nothing.
    admin->execute("DELETE FROM IECTBASIENTO");
    host_.answerPopup("mnu_Asientocontable");
    f.FSPRCuentascorrientes.userRightClick(1, 2, 0, 0);
    EXPECT_EQ(abiertas, 1);
}

// The statement report by due date in the chosen currency; the discriminated print is one print
// and the currency chosen stays for the next.
TEST_P(ResumenFlete, TheReportPrintKeepsTheChosenCurrencyAfterADiscriminatedPrint) {
    factura(20, 5, dia(10, 2, 2024), "100");
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    // The steps below choose the second currency, so with fewer than two the test has to stop
    // here.
    ASSERT_GE(f.MCBXMoneda.listCount(), 2);
    // Stored while the statement is already on screen with one row; the second row appears once a
    // change of currency has read it again.
    factura(20, 6, dia(11, 2, 2024), "5");
    f.MCBXMoneda.setListIndex(1);
    EXPECT_EQ(f.FSPRCuentascorrientes.maxRows(), 2) << "another currency: the statement is read again";
    const std::int16_t elegida = f.MonedaElegida();
    // The value is the currency's code and not its place in the list: the second entry gives 2,
    // and the first gives 0 further down.
    EXPECT_EQ(elegida, 2);
    std::vector<std::string> textos;
    // Stays in place for all the prints of this test. The report is written as a PDF and read back
    // as text; the number of texts so far names the file, so no print overwrites an earlier one.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(v);
        fs::path pdf = tmp_ / ("vista" + std::to_string(textos.size()) + ".pdf");
        print::writePdf(*visor.Report, pdf);
        textos.push_back(prueba::pdfText(pdf));
        v.clickControl(visor.SCMDSalir);
    });
    f.MCBXMoneda.setListIndex(0);
    f.clickControl(f.SCMDImprimir);
    // One print each for the two buttons: had the discriminated print opened a viewer for each
    // currency, there would be more than two texts.
    f.clickControl(f.SCMDImprimirDiscriminado);
    EXPECT_EQ(f.MonedaElegida(), 0);
    ASSERT_EQ(textos.size(), 2u);
    for (const std::string& t : textos) {
        EXPECT_NE(t.find("RESUMEN DE CUENTA AL 05/03/2024"), std::string::npos) << t;
        EXPECT_NE(t.find("Vencimientos desde el 01/02/2024"), std::string::npos) << t;
        EXPECT_NE(t.find("100.00"), std::string::npos) << t;
    }
    // Without the local currency's parameter (no currency to choose either) the local currency is the
    // first one.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = NULL");
    // The session holds the parameters in memory, so the change in the table has no effect until
    // they are loaded again.
    treasury::IECargarParametros(s());
    // Queued before the form is opened, as the missing parameter is reported from then on.
    host_.expectMessage("Numero: 5", MsgResult::OK, "Mensaje de Error");
    MFRMVercuentacorrienteFlete& sin = abrirFlete();
    elegir(sin, 20);
    // With no currency to choose, the print still has to give the amount of the invoice, 100.00.
    sin.clickControl(sin.SCMDImprimir);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_NE(textos[2].find("100.00"), std::string::npos) << textos[2];
    // A user below the print's level prints nothing.
    admin->execute(
        "INSERT INTO SEG_TRANSACCIONES (TNS_NOMBRESUBSISTEMA, TNS_NOMBREFORMULARIO, TNS_NOMBREOBJETO, "
        "TNS_INDEXOBJETO, TNS_DESCRIPCION, TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA) VALUES "
        "('Orvanel', 'MFRMVercuentacorrienteFlete', 'SCMDImprimir', 0, 'x', 0, 9, 0)");
    host_.expectMessage(ui::MsgIcon::Critical, "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada",
                        MsgResult::OK, "Advertencia");
    sin.clickControl(sin.SCMDImprimir);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // The refused print did not reach the viewer.
    EXPECT_EQ(textos.size(), 3u);
}

// The two listings of other areas as stand-ins of a catalogue of the test: each keeps the arguments
// it was given, and the report shows its parameters.
TEST_P(ResumenFlete, ThePendingsNameTheFreightOriginAndTheObligationsTheChosenCurrencyAsItIs) {
    // The two procedures are taken out of the catalogue so that the ones added below answer in
    // their place.
    db::Catalogue catalogo = resumentest::catalogoSin({"List_Pendientes", "List_SaldosVencimientos"});
    std::vector<std::string> recibidos, parametros;
    // The counts of 20 and 14 have to match the arguments the form passes; the expected lists
    // below have the same lengths.
    for (auto [nombre, argumentos] :
         {std::pair{"List_Pendientes", 20}, std::pair{"List_SaldosVencimientos", 14}}) {
        std::vector<db::Parameter> p;
        for (int i = 0; i < argumentos; ++i) p.push_back({"A" + std::to_string(i + 1), db::adVarChar});
        // Keeps the arguments of the latest call only, so each check sees its own listing. The
        // result has one column, A, which is the field the report template prints.
        catalogo.add({nombre, p, std::nullopt, [&recibidos](db::ProcedureCall& c) {
                          recibidos.clear();
                          for (int i = 0; i < c.argumentCount(); ++i) recibidos.push_back(c.arg(i).toText());
                          c.addResult(c.connection().query("SELECT 1 AS A"));
                      }});
    }
    // From here on the session refers to a local object; `TearDown` points it back to the global
    // catalogue.
    s().Catalogo = &catalogo;
    fs::create_directories(tmp_ / "plantillas");
    // Both templates declare two parameters, the second with a default, because the pendings
    // report is given one and the obligations report two.
    for (const char* archivo : {"Pendientes.rpt", "saldosvencimientos.rpt"})
        std::ofstream(tmp_ / "plantillas" / archivo)
            << "report \"Listado\"\nparam 1 P1 text\nparam 2 P2 text "
               "default=\"\"\ndetail height=5mm\n  field 0 0 A\nend\n";
    reportes_->GLO_PathReportes = (tmp_ / "plantillas").string() + "/";
    // Reads the report's parameters while the viewer is open and then closes it, so that the click
    // below can return.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        parametros.clear();
        for (const auto& c : reportes_->GLO_ParametrosReporte) parametros.push_back(c.valor.toText());
        v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
    });

    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    host_.answerPopup("MNUPendientefacturarventa");
    f.clickControl(f.SCMDConsultasVarias);
    // The first argument, "F", is the freight origin. The account goes as a range from 1-20 to
    // 1-20, which limits the listing to the chosen account.
    EXPECT_EQ(recibidos, (V{"F",  "NV",       "T",        " ", "0", "ZZ", "9999", "1", "20", "1",
                            "20", "20240101", "21001231", "0", "0", "99", "9999", "0", "A",  "0"}));
    EXPECT_EQ(parametros, (V{"N"}));
    f.MCBXMoneda.setListIndex(1);
    host_.answerPopup("MNUObligaciones");
    f.clickControl(f.SCMDConsultasVarias);
    // The second currency was chosen just before, and its code 2 reaches both the procedure and
    // the report, without being turned into another value.
    EXPECT_EQ(recibidos,
              (V{"1", "20", "1", "20", "19000101", "20501231", "1", "2", "1", "9999", "2", "0", "0", "0"}));
    EXPECT_EQ(parametros, (V{"2", "0"}));
}
}  // namespace

namespace {

// What the freight statement shows as it opens: its captions, the account's data boxes it only
// shows, and the grid's shown columns with their widths, the money ones right-aligned.
TEST_P(ResumenFlete, TheWindowShowsItsCaptionsAndTheGridsShownColumns) {
    factura(20, 5, dia(10, 2, 2024), "100");
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    // Compared as one list, so a changed caption shows up beside its neighbours. The & marks the
    // letter that works as the shortcut.
    EXPECT_EQ((V{f.caption(),
                 f.SFRMCuenta.caption(),
                 f.MLBLUen.caption(),
                 f.MLBLCuenta.caption(),
                 f.MLBLNombre.caption(),
                 f.MLBLDnicuit.caption(),
                 f.MLBLCondicioniva.caption(),
                 f.MLBLDireccion.caption(),
                 f.MLBLCiudad.caption(),
                 f.MLBLMoneda.caption(),
                 f.MLBLDesde.caption(),
                 f.MLBLHasta.caption(),
                 f.MCHKExcluirValesCancelados.caption(),
                 f.MLBLSaldoCUenta.caption(),
                 f.MLBLBuscar.caption(),
                 f.MOPTComprobante.caption(),
                 f.MOPTDescripcion.caption(),
                 f.MOPTDebe.caption(),
                 f.SCMDBuscar.caption(),
                 f.SCMDSalir.caption(),
                 f.SCMDAjustes.caption(),
                 f.SCMDApertura.caption(),
                 f.SCMDConsultasVarias.caption(),
                 f.SCMDImprimir.caption(),
                 f.SCMDImprimirDiscriminado.caption(),
                 f.SCMDImprimirAmbasOpciones.caption(),
                 f.mnu_popupcuentacorriente.caption(),
                 f.mnu_Asientocontable.caption(),
                 f.mnuModificardescripcion.caption(),
                 f.MNUVencimientosdelcomprobante.caption(),
                 f.MNUModificarfechavto.caption()}),
              (V{"Visualización de Cuenta Corriente Fletes",
                 " Cuenta ",
                 "Uen",
                 "Cuenta",
                 "Razón Social",
                 "DNI/CUIT",
                 "Situación IVA",
                 "Dirección",
                 "Ciudad",
                 "Moneda",
                 "Desde",
                 "Hasta",
                 "Excluir movimientos de vales cancelados",
                 "Saldo de la Cuenta",
                 "Buscar:",
                 "Comprobante/Cta",
                 "Descripcion",
                 "Importe",
                 "B&uscar",
                 "&Salir",
                 "&Ajustes",
                 "A&pertura",
                 "&Consultas Vs.",
                 "&Imprimir en la moneda seleccionada",
                 "&Imprimir discriminado por moneda",
                 "&Imprimir",
                 "PopUp",
                 "Asien&to Contable",
                 "&Modificar Descripción",
                 "&Vencimientos del Comprobante",
                 "Modificar Fec&ha de Vencimiento"}));
    // These boxes show data of the account and take no input, so the Tab key has to pass over
    // them.
    for (const ui::TextBox* t : {&f.FTXTNombre, &f.FTXTCondicioniva, &f.FTXTDireccion, &f.FTXTCiudad}) {
        EXPECT_TRUE(t->readOnly()) << t->name();
        EXPECT_FALSE(t->tabStop()) << t->name();
    }
    EXPECT_TRUE(f.FMSKDnicuit.readOnly());
    EXPECT_FALSE(f.FMSKDnicuit.tabStop());
    EXPECT_TRUE(f.FPDSSaldo.readOnly());
    EXPECT_FALSE(f.FPDSSaldo.tabStop());
    EXPECT_EQ((std::vector<int>{f.FTXTNombre.widthChars(), f.FTXTDireccion.widthChars(),
                                f.FTXTCiudad.widthChars()}),
              (std::vector<int>{32, 36, 24}));
    EXPECT_EQ(f.MCBXMoneda.style(), ui::ComboBox::Style::DropDownList);
    // The window's lines: the controls of each share one, and no two lines are one.
    const std::vector<std::vector<const ui::Control*>> lineas = {
        {&f.MLBLUen, &f.FPLIUen, &f.MLBLCuenta, &f.FPLICuenta, &f.MLBLNombre, &f.FTXTNombre},
        {&f.MLBLDnicuit, &f.FMSKDnicuit, &f.MLBLCondicioniva, &f.FTXTCondicioniva},
        {&f.MLBLDireccion, &f.FTXTDireccion, &f.MLBLCiudad, &f.FTXTCiudad},
        {&f.MLBLMoneda, &f.MCBXMoneda, &f.MLBLDesde, &f.FPDTDesde, &f.MLBLHasta, &f.FPDTHasta,
         &f.MCHKExcluirValesCancelados},
        {&f.MLBLSaldoCUenta, &f.FPDSSaldo},
        {&f.MLBLBuscar, &f.FTXTBuscar, &f.MOPTComprobante, &f.MOPTDescripcion, &f.MOPTDebe, &f.SCMDBuscar},
        {&f.SCMDImprimirAmbasOpciones, &f.SCMDImprimir, &f.SCMDImprimirDiscriminado, &f.SCMDAjustes,
         &f.SCMDApertura, &f.SCMDConsultasVarias, &f.SCMDSalir}};
    // Collects the layout row of each line's first control. As many different rows as lines means
    // that no two lines share one, which comparing within a line would not show.
    std::set<int> distintas;
    for (const auto& linea : lineas) {
        distintas.insert(linea[0]->layoutRow());
        for (const ui::Control* c : linea) EXPECT_EQ(c->layoutRow(), linea[0]->layoutRow()) << c->name();
    }
    EXPECT_EQ(distintas.size(), lineas.size());
    // Neither a text nor an option has been given yet, so there is nothing to search for.
    EXPECT_FALSE(f.SCMDBuscar.enabled());
    EXPECT_FALSE(f.SCMDSalir.causesValidation()) << "Salir leaves a box without its check";
    EXPECT_FALSE(f.mnu_popupcuentacorriente.visible());
    EXPECT_FALSE(f.MFRMImprimiendo.visible());

    elegir(f, 20);
    const ui::Grid& g = f.FSPRCuentascorrientes;
    // Seven shown columns and nine hidden ones.
    ASSERT_EQ(g.maxCols(), 16);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(f.FPDSSaldo.foreColor(), ui::rgb(255, 0, 0)) << "a balance of 100 in red";

    V titulos, ocultas;
    // The header goes to one list or the other according to whether its column is hidden, so both
    // lists keep the order of the grid.
    for (int c = 1; c <= g.maxCols(); ++c) (g.colHidden(c) ? ocultas : titulos).push_back(g.columnHeader(c));
    EXPECT_EQ(titulos, (V{"Venci miento", "Vale Flete", "Comprobante/Cuota", "Descripción", "Importe",
                          "Saldo Vale/Cbte", "Saldo"}));
    EXPECT_EQ(ocultas, (V{"TipoCbte", "FechaCbte", "Cod.Cta.Cte", "Sucursal", "Caratula", "VtoReal",
                          "CuentaUen", "CuentaMae", "Identificacion"}));
    std::vector<int> anchos;
    for (int c = 1; c <= accounts::ColFleSaldo; ++c) anchos.push_back(g.colWidth(c));
    // The widths are 120 units a character: 10 × 120 = 1200 for the due date and 23 × 120 = 2760
    // for the voucher.
    EXPECT_EQ(anchos, (std::vector<int>{1200, 1080, 2760, 2280, 1320, 1440, 1440}))
        << "10, 9, 23, 19, 11, 12, 12 characters";
    for (int c = 1; c <= accounts::ColFleSaldo; ++c)
        EXPECT_EQ(g.cellFormat(1, c).alignment == ui::Alignment::Right, c == accounts::ColFleImporte ||
                                                                            c == accounts::ColFleSaldoVale ||
                                                                            c == accounts::ColFleSaldo)
            << c;
    // Account 10 has no movements here. A balance of 0 is red like a positive one; green is kept
    // for negative balances.
    elegir(f, 10);
    EXPECT_EQ(f.FPDSSaldo.value(), "0");
    EXPECT_EQ(f.FPDSSaldo.foreColor(), ui::rgb(255, 0, 0)) << "a balance of 0 in red";
}

}  // namespace

namespace {

// Opened from the menu: the UEN of the process proposed and focused, the statement's currencies with
// the first chosen; the account's data boxes: its identification, condition, address and city.
TEST_P(ResumenFlete, TheAccountShowsItsIdentificationConditionAddressAndCity) {
    admin->execute("INSERT INTO IDENTIFICACION (IDE_CODIGO, IDE_DESCRIPCION) VALUES (80, 'CUIT')");
    admin->execute(
        "INSERT INTO CONDICIONIVA (IVA_CODIGO, IVA_SITUACION) VALUES (1, 'Responsable Inscripto')");
    // The blanks around the city's name are on purpose: the box has to show it without them.
    admin->execute(
        "INSERT INTO CODIGOPOSTAL (CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION) VALUES (2600, 'S2600', "
        "' Venado Tuerto ')");
    // The street ends in a blank and the block is empty. Joined as they stand, they would leave
    // double blanks in the address, where "Belgrano 455 3 4C" has single ones.
    admin->execute(
        "UPDATE MAESTROCUENTAS SET MAE_CODIGOIDENTIFICACION = 80, MAE_DNICUIT = '20145556667', "
        "MAE_SITUACIONIVA = 1, MAE_CALLE = 'Belgrano ', MAE_NUMERO = 455, MAE_BLOQUE = '', MAE_PISO = "
        "'3', MAE_DEPTO = '4C', MAE_CODIGOPOSTAL = 2600 WHERE MAE_CODIGO = 20");
    // Has to be set before the form is opened, since the unit is proposed at that point.
    s().GLO_UenProceso = 1;
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    EXPECT_EQ(f.FPLIUen.text(), "1");
    EXPECT_TRUE(f.FPLIUen.hasFocus());
    V monedas;
    for (int i = 0; i < f.MCBXMoneda.listCount(); ++i) monedas.push_back(f.MCBXMoneda.list(i));
    EXPECT_EQ(monedas, (V{"PESOS", "DOLAR"}));
    EXPECT_EQ(f.MCBXMoneda.listIndex(), 0);
    // Account 10 goes first, while the label still has its opening text. In the other order, the
    // label would also have to change back from "CUIT".
    elegir(f, 10);
    EXPECT_EQ(f.MLBLDnicuit.caption(), "DNI/CUIT") << "an account without identification keeps the label";
    elegir(f, 20);
    EXPECT_EQ(f.FTXTNombre.text(), "Martínez, Juan");
    EXPECT_EQ(f.MLBLDnicuit.caption(), "CUIT");
    EXPECT_EQ(f.FMSKDnicuit.mask().pattern(), business::kMascaraCuit);
    // The digits without the separators that the mask shows.
    EXPECT_EQ(f.FMSKDnicuit.unFmtText(), "20145556667");
    EXPECT_EQ(f.FTXTCondicioniva.text(), "Responsable Inscripto");
    EXPECT_EQ(f.FTXTDireccion.text(), "Belgrano 455 3 4C") << "the empty part leaves no blank";
    EXPECT_EQ(f.FTXTCiudad.text(), "Venado Tuerto");
}

// A year after the start of the current data only the supervisor may add opening balances.
TEST_P(ResumenFlete, AYearAfterTheStartOnlyTheSupervisorSeesTheOpeningBalance) {
    struct Caso {
        const char* usuario;
        db::DateTime fecha;
        bool apertura;
    };
    // The first two dates are the two sides of the limit: 31/12/2024 is the last day on which any
    // user sees the button, and 01/01/2025 the first on which it is hidden. The third case repeats
    // that day with the supervisor.
    for (const Caso& c : {Caso{"ANA", dia(31, 12, 2024), true}, Caso{"ANA", dia(1, 1, 2025), false},
                          Caso{"SUPERVISOR", dia(1, 1, 2025), true}}) {
        SCOPED_TRACE(std::string(c.usuario) + " " + c.fecha.ddmmyyyy());
        s().GLO_Usuario = c.usuario;
        // User and date are set before the form is opened, because the button's visibility is
        // checked right after opening, with no account chosen.
        s().GLO_FechaResto = c.fecha;
        MFRMVercuentacorrienteFlete& f = abrirFlete();
        EXPECT_EQ(f.SCMDApertura.visible(), c.apertura);
    }
}

}  // namespace

namespace {

// The search looks in the column of the option chosen, from the active row on; without an option or
// a text there is nothing to search.
TEST_P(ResumenFlete, TheSearchLooksInTheChosenOptionsColumn) {
    factura(20, 5, dia(10, 2, 2024), "100", "Flete Rosario");
    factura(20, 6, dia(11, 2, 2024), "250", "Flete Junín");
    MFRMVercuentacorrienteFlete& f = abrirFlete();
    elegir(f, 20);
    ASSERT_EQ(f.FSPRCuentascorrientes.maxRows(), 2);
    struct Caso {
        ui::OptionButton* opcion;
        const char* texto;
        int fila;
    };
    // "junín" finds "Flete Junín", so upper and lower case do not matter. "100.00" is found on row
    // 1, where the search starts, so the active row itself is looked at. The option `MOPTDebe`
    // searches the amount column.
    for (const Caso& c : {Caso{&f.MOPTComprobante, "00000006", 2}, Caso{&f.MOPTDescripcion, "junín", 2},
                          Caso{&f.MOPTDebe, "100.00", 1}}) {
        SCOPED_TRACE(c.texto);
        // Clears the option left by the case before, so that the text alone can be seen not to
        // enable the button.
        for (ui::OptionButton* o : {&f.MOPTComprobante, &f.MOPTDescripcion, &f.MOPTDebe}) o->setValue(false);
        f.FTXTBuscar.setText(c.texto);
        EXPECT_FALSE(f.SCMDBuscar.enabled()) << "no option chosen";
        c.opcion->setValue(true);
        // The option's click is run by hand after its value is set, so that the form reacts to the
        // choice.
        c.opcion->onClick();
        EXPECT_TRUE(f.SCMDBuscar.enabled());
        // A case before this one may have left the active row on 2, and a search from there would
        // not start at the top.
        f.FSPRCuentascorrientes.setActiveCell(1, 1);
        f.clickControl(f.SCMDBuscar);
        EXPECT_EQ(f.FSPRCuentascorrientes.activeRow(), c.fila);
        f.FTXTBuscar.setText(" ");
        EXPECT_FALSE(f.SCMDBuscar.enabled()) << "a blank text";
    }
}

}  // namespace
