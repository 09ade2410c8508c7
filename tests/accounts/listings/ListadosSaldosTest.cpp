// The balance and due-date listings headless on both engines: the obligations' checks and the
// arguments each form's listing is called with, the pending orders' work table of each computer,
// and the previews read back from their PDFs.
#include "accounts/listings/MFRMListadosaldosctacte.h"
#include "accounts/listings/MFRMListadosaldosvencidos.h"
#include "accounts/listings/MFRMListadosaldosvencimientos.h"
#include "tests/accounts/listings/Listados.h"
#include "treasury/library/Parametros.h"

#include <set>

namespace {

using accounts::MFRMListadosaldosctacte;
using accounts::MFRMListadosaldosvencidos;
using accounts::MFRMListadosaldosvencimientos;
using db::Value;
using listadostest::dia;
using ui::MsgResult;

// Fixture for the listing tests. A print test fills in a form, arms either leerVistaPrevia() or an
// expected message, and only then clicks SCMDImprimir. Afterwards it reads what the click left
// behind: llamada() for a procedure's arguments, parametros_ for the report's parameters and
// texto_ for the text of the PDF. Arming comes first because the preview or the message box opens
// inside the click.
class ListadosSaldos : public listadostest::Listados {
  protected:
    // Opens the obligations form and shows it. The grouping flag goes in between abrir() and
    // show(), so the form already has it when it sets itself up. The reference points at the form
    // held by oblig_, so it must not be used once a later call has opened another one.
    MFRMListadosaldosvencimientos& obligaciones(bool agrupaciones = false) {
        MFRMListadosaldosvencimientos& f = abrir(oblig_);
        f.FiltroAgrupacionObligaciones = agrupaciones;
        f.show();
        return f;
    }
    // Types an account range as UEN and code at each end. "All accounts" is unticked first: while
    // it is ticked the listing goes out with 1-1 to 99-999999, whatever range the test is about.
    void rango(MFRMListadosaldosvencimientos& f, int uenD, int ctaD, int uenH, int ctaH) {
        f.SCHKTodosCuenta.setValue(false);
        f.FPLIUenDesde.setText(std::to_string(uenD));
        f.FPLICodigoDesde.setText(std::to_string(ctaD));
        f.FPLIUenHasta.setText(std::to_string(uenH));
        f.FPLICodigoHasta.setText(std::to_string(ctaH));
    }
    // The codes are 1 and 5 on purpose, so that a grouping's code differs from its place in the
    // combo: choosing index 1 must send 5. Call it before the form is shown, so the combo finds
    // the rows.
    void agrupaciones() {
        admin->execute(
            "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Clientes'), (5, 'Otros')");
    }
    // Kept in the fixture so that the form outlives obligaciones(), which hands out a reference to
    // it.
    std::unique_ptr<MFRMListadosaldosvencimientos> oblig_;
};
// Every TEST_P below runs once per engine, so the SQL written in these tests has to be valid on
// both of them.
ORV_ON_BOTH_ENGINES(ListadosSaldos);

// Calls ValidarObligaciones() directly, without printing, and checks three things per case:
// whether it accepts, which message it shows and which control gets the focus.
TEST_P(ListadosSaldos, TheObligationsCompareTheRangeUenFirstAndCheckDatesAndGrouping) {
    agrupaciones();
    // One way of filling in the form and its outcome. A null mensaje means the form must be
    // accepted without a message, and a null foco means the focus is not checked.
    struct Caso {
        const char* nombre;
        std::function<void(MFRMListadosaldosvencimientos&)> preparar;
        const char* mensaje;  // nullptr: accepted
        ui::Control* (*foco)(MFRMListadosaldosvencimientos&);
    };
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in Caso::foco.
    auto uenDesde = [](MFRMListadosaldosvencimientos& f) -> ui::Control* { return &f.FPLIUenDesde; };
    auto desde = [](MFRMListadosaldosvencimientos& f) -> ui::Control* { return &f.FPDTDesde; };
    auto hasta = [](MFRMListadosaldosvencimientos& f) -> ui::Control* { return &f.FPDTHasta; };
    auto combo = [](MFRMListadosaldosvencimientos& f) -> ui::Control* { return &f.MDBCAgrupaciones; };
    // The first two cases fix the order of comparison. From 2-1 to 1-999999 is refused because UEN
    // 2 is above UEN 1, although account 1 is below 999999. From 1-999999 to 2-1 is accepted for
    // the same reason, although its accounts run backwards. Comparing the codes alone would swap
    // both results.
    const Caso casos[] = {
        {"UEN 2 account 1 to UEN 1 account 999999", [this](auto& f) { rango(f, 2, 1, 1, 999999); },
         "Verifique el rango de cuentas solicitado", uenDesde},
        {"UEN 1 account 999999 to UEN 2 account 1", [this](auto& f) { rango(f, 1, 999999, 2, 1); }, nullptr,
         nullptr},
        {"no from-date", [](auto& f) { f.FPDTDesde.setText(""); }, "Verifique la fecha ingresada", desde},
        {"no to-date", [](auto& f) { f.FPDTHasta.setText(""); }, "Verifique la fecha ingresada", hasta},
        {"a to-date past 2100", [](auto& f) { f.FPDTHasta.setText("01/01/2101"); },
         "Verifique la fecha ingresada", hasta},
        {"inverted dates",
         [](auto& f) {
             // One day apart is the smallest inversion. Equal dates are a valid range: the form's
             // own proposal, 05/03/2024 to 05/03/2024, is printed in a later test.
             f.FPDTDesde.setText("10/03/2024");
             f.FPDTHasta.setText("09/03/2024");
         },
         "Verifique el rango de fechas solicitado", desde},
        {"a grouping option without a grouping", [](auto& f) { f.MOPTAgpSolo.setValue(true); },
         "Debe seleccionar una Agrupación", combo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new form for each case, so that an emptied date or a chosen option does not leak into
        // the next one.
        MFRMListadosaldosvencimientos& f = obligaciones(true);
        c.preparar(f);
        // Queued before the call, since the message box is answered while the validation is still
        // running.
        if (c.mensaje) host_.expectMessage(c.mensaje, MsgResult::OK, "Atención");
        EXPECT_EQ(f.ValidarObligaciones(), c.mensaje == nullptr);
        if (c.foco) {
            // The focus has to be read before unload() takes the form down.
            EXPECT_TRUE(c.foco(f)->hasFocus());
        }
        f.unload();
    }
}

// Prints the same form twice, first with both sides and one grouping, then with sales only and all
// groupings, and follows each choice into the procedure's arguments, the report's parameters and
// the printed text.
TEST_P(ListadosSaldos, TheObligationsPrintTheOpenInstalmentsOfTheChosenSideCurrencyAndGrouping) {
    agrupaciones();
    MFRMListadosaldosvencimientos& f = obligaciones(true);
    f.FPDTDesde.setText("01/02/2024");
    f.FPDTHasta.setText("30/04/2024");
    f.MOPTAgpSolo.setValue(true);
    // The option comes before the combo, which is enabled only once a grouping option other than
    // "all" is chosen. Index 0 is the grouping with code 1.
    f.MDBCAgrupaciones.setListIndex(0);
    f.MCHKSepararCuentasEnPaginaNueva.setValue(true);
    // indice() turns a currency code into its position in the combo, so the test does not depend
    // on the order of the list.
    f.MCBXMoneda.setListIndex(indice(f.MCBXMoneda, 1));
    // Must precede the click: it arranges for the preview to be read and closed, and the results
    // land in texto_ and parametros_.
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // Read in order: the account range 1-1 to 99-999999, the two dates, the sides as a range (1 to
    // 2 is both, 1 to 1 sales, 2 to 2 purchases), then 1 to 9999, currency 1, the grouping mode (1
    // is "only this one") and the grouping's code 1.
    EXPECT_EQ(llamada("List_SaldosVencimientos"),
              (std::vector<std::string>{"1", "1", "99", "999999", "20240201", "20240430", "1", "2", "1",
                                        "9999", "1", "1", "1", "0"}));
    // The heading is compared twice, as the report's last parameter and in the PDF's text, so a
    // heading cut short on the page fails even when the parameter is right.
    const std::string alcance =
        "Vencimientos: 01/02/2024 a 30/04/2024   Cuentas: 1-1 a 99-999999   Emitir por: Ambos   "
        "Agrupación: Solo Clientes   Clasificador: Todos...";
    EXPECT_EQ(parametros_,
              (std::vector<std::string>{f.MCBXMoneda.list(f.MCBXMoneda.listIndex()), "1", alcance}));
    EXPECT_TRUE(impreso(alcance)) << texto_;
    EXPECT_TRUE(impreso("Vto. Tipo Cpte. Letra Número Cuota Detalle Saldo")) << "every head whole" << texto_;
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("1,500.50"), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("Zeta S.A."), std::string::npos) << texto_;
    // The total nets the credit: 1,500.50 - 200.25 + 300.00 + 70.00 = 1,670.25.
    EXPECT_NE(texto_.find("1,670.25"), std::string::npos) << "the listing's total" << texto_;

    // Sales only, all groupings: the credit is no sales obligation.
    f.SOPTVenta.setValue(true);
    // Going back to all groupings must also drop the one chosen before, which is why both the mode
    // and the code are expected as 0 below.
    f.MOPTAgpTodas.setValue(true);
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // The first six arguments, accounts and dates, have not changed and are skipped. What follows
    // begins 1, 1, which is the range of sides narrowed to sales, where the first print sent 1, 2.
    const std::vector<std::string>& a = llamada("List_SaldosVencimientos");
    EXPECT_EQ((std::vector<std::string>(a.begin() + 6, a.end())),
              (std::vector<std::string>{"1", "1", "1", "9999", "1", "0", "0", "0"}));
    EXPECT_EQ(texto_.find("200.25"), std::string::npos) << texto_;
    // The button is held while a listing prints, so it has to be usable again once the click
    // returns.
    EXPECT_TRUE(f.SCMDImprimir.enabled());
}

// Follows pending orders from the procedure that reads them, through the work table
// LST_OBLIGACIONESPORPEDIDO, to the listing that prints that table. Rows in the table are told
// apart by computer name, and that is what keeps two computers' printouts from mixing.
TEST_P(ListadosSaldos, PendingOrdersListEveryGroupingAndEachComputerKeepsItsOwnRows) {
    agrupaciones();
    MFRMListadosaldosvencimientos& f = obligaciones(true);
    host_.expectMessage(std::string(forms::kFuncionNoDisponible), MsgResult::OK);
    f.MOPTPedidosPendientes.setValue(true);
    f.clickControl(f.SCMDImprimir);  // no pending-orders listing yet

    // One order of two lines, 10 pending invoicing in three instalments at 9; a line already
    // invoiced does not count; nothing pending a credit note.
    escucha_->sustituto("List_Pendientes", 20, [](db::ProcedureCall& c) -> std::string {
        const std::string linea =
            "'NV' AS RPE_TIPOCOMPROBANTE, 'PED' AS RPE_CODIGOCOMPROBANTE, 'X' AS RPE_LETRACOMPROBANTE, 1 AS "
            "RPE_SUCURSALCOMPROBANTE, 77 AS RPE_NUMEROCOMPROBANTE, ";
        const std::string resto =
            "'2024-03-01' AS PEDIDOFECHA, 1 AS CodigoUenMae, 10 AS CodigoMae, '2024-03-10' AS Fecha1erVto, "
            "1 AS RPE_MONEDA, 9 AS RPE_PRECIOARTICULO, 3 AS CantidadVto";
        // The form calls the procedure once with "F" and once for what is pending a credit note.
        // The second pass gets a line with zero quantities, which must add no row to the work
        // table.
        if (c.arg(0).toText() != "F")
            return "SELECT '1-10' AS cuenta, 77 AS Pedido, 0 AS RPE_CANTIDADPEDIDA, 0 AS CANTIDADFACTURADA, "
                   "0 "
                   "AS CANTIDADNC, 0 AS Cantidad, " +
                   linea + "1 AS RPE_RENGLON, " + resto;
        return "SELECT '1-10' AS cuenta, 77 AS Pedido, 10 AS RPE_CANTIDADPEDIDA, 0 AS CANTIDADFACTURADA, 0 "
               "AS "
               "CANTIDADNC, 10 AS Cantidad, " +
               linea + "1 AS RPE_RENGLON, " + resto +
               " UNION ALL SELECT '1-10', 77, 5, 5, 0, 5, 'NV', 'PED', 'X', 1, 77, 2, '2024-03-01', 1, 10, "
               "'2024-03-10', 1, 9, 3";
    });
    // Goes back to due dates and picks one grouping first, so that choosing pending orders is a
    // change again and has something to reset.
    f.MOPTVencimientos.setValue(true);
    f.MOPTAgpSolo.setValue(true);
    f.MDBCAgrupaciones.setListIndex(1);
    f.MOPTPedidosPendientes.setValue(true);
    EXPECT_TRUE(f.MOPTAgpTodas.value());
    EXPECT_FALSE(f.MOPTAgpSolo.enabled());
    // An index of -1 means nothing is selected: the grouping picked above was cleared, not merely
    // greyed out.
    EXPECT_EQ(f.MDBCAgrupaciones.listIndex(), -1);
    EXPECT_TRUE(f.MPBRProgreso.visible());
    f.FPDTDesde.setText("01/03/2024");
    f.FPDTHasta.setText("31/05/2024");

    // Counts the work table's rows of one computer.
    auto filas = [this](const char* pc) {
        return admin
            ->scalar("SELECT COUNT(*) FROM LST_OBLIGACIONESPORPEDIDO WHERE LST_NOMBREPC = ?", {Value(pc)})
            .toInt32();
    };
    // Another computer's rows of the same module are left alone.
    admin->execute(
        "INSERT INTO LST_OBLIGACIONESPORPEDIDO (LST_SUBSISTEMA, LST_NOMBREPC, LST_TIPO, LST_CODIGO, "
        "LST_LETRA, "
        "LST_SUCURSAL, LST_NUMERO, LST_RENGLON, LST_CUOTA, LST_UENCUENTA, LST_CODIGOMAE, LST_FECHAVTO) "
        "VALUES "
        "('Orvanel', 'PC-OTRA', 'FC', 'FAC', 'A', 1, 5, 1, 1, 1, 20, '2024-03-20')");
    // Printing twice is the point of the loop. If the second run added to the first there would be
    // 6 rows for this computer, and if the form emptied the table without looking at the computer
    // name the other one's row would be gone.
    for (int vez = 0; vez < 2; ++vez) {
        leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(filas("PC-ANA"), 3) << "one row per instalment, the run before replaced";
        EXPECT_EQ(filas("PC-OTRA"), 1);
    }
    // The subsystem and computer name go out with the range, so the procedure can pick this
    // computer's rows. "NV" is sent here; with the purchases' side chosen it is "NP", as a later
    // test checks.
    EXPECT_EQ(llamada("List_SaldosVencimientosPedidos"),
              (std::vector<std::string>{"1", "1", "99", "999999", "20240301", "20240531", "NV", "Orvanel",
                                        "PC-ANA", "0"}));
    // units holds ten-thousandths, so 300000 is 30.0000. MAX serves to read the amount of the
    // single row for instalment 3.
    EXPECT_EQ(
        admin
            ->scalar("SELECT MAX(LST_IMPORTE) FROM LST_OBLIGACIONESPORPEDIDO WHERE LST_NOMBREPC = 'PC-ANA' "
                     "AND LST_CUOTA = 3")
            .toCurrency()
            .units,
        300000)
        << "9 x 10 / 3";
    // The quantity is 10 and not 15 because the invoiced line of 5 stays out, and each row carries
    // the whole quantity but a third of the amount. LST_FCNC holds the letter of the pass that
    // produced the row.
    EXPECT_EQ(admin
                  ->scalar("SELECT COUNT(*) FROM LST_OBLIGACIONESPORPEDIDO WHERE LST_NOMBREPC = 'PC-ANA' AND "
                           "LST_IMPORTE = 30 AND LST_CANTIDAD = 10 AND LST_FCNC = 'F'")
                  .toInt32(),
              3);
    // llamada() gives the latest call, which is the "C" pass. The dates on the screen are not used
    // here: the orders are asked for from 19000101 to 21001231, and the due dates are limited
    // afterwards by List_SaldosVencimientosPedidos.
    EXPECT_EQ(llamada("List_Pendientes"),
              (std::vector<std::string>{"C", "NV", "T",    " ",      "1",        "ZZ",       "999999",
                                        "1", "1",  "99",   "999999", "19000101", "21001231", "0",
                                        "0", "99", "9999", "0",      "A",        "0"}));
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;
    // The first due date is 10/03/2024, so the instalments fall on 10/03, 10/04 and 10/05, all
    // within the range up to 31/05.
    EXPECT_NE(texto_.find("10/05/2024"), std::string::npos)
        << "the third instalment a month after the second";
    // The other computer's row is for account 20 and due 20/03/2024, inside both the account and
    // the date range. Its computer name is therefore what keeps it out.
    EXPECT_EQ(texto_.find("Martínez"), std::string::npos) << "the other computer's row is not listed";
}

// Each instalment of a pending order line falls on the same day of each following month, or on the
// month's last day when the month is shorter (February of leap years and of the century years by their
// rule, the 30-day months); each is the line's amount over its instalments, to the cent (amounts
// in ten-thousandths). An order's lines are summed under the
// key of its first line.
TEST_P(ListadosSaldos, PendingOrderInstalmentsFallOnEachMonthsDay) {
    // Six small orders in the "F" pass and the credit note pass, each aimed at one rule. The
    // results are read from the work table and not from the PDF, so that dates and amounts can be
    // compared exactly.
    escucha_->sustituto("List_Pendientes", 20, [](db::ProcedureCall& c) -> std::string {
        auto linea = [](int pedido, const char* vto, int cuotas, const char* codigo = "PED",
                        int cantidad = 10, int precio = 10, int facturada = 0) {
            const std::string n = std::to_string(pedido);
            return "SELECT '1-10' AS cuenta, " + n + " AS Pedido, 10 AS RPE_CANTIDADPEDIDA, " +
                   std::to_string(facturada) + " AS CANTIDADFACTURADA, 0 AS CANTIDADNC, " +
                   std::to_string(cantidad) + " AS Cantidad, 'NV' AS RPE_TIPOCOMPROBANTE, '" + codigo +
                   "' AS RPE_CODIGOCOMPROBANTE, 'X' AS RPE_LETRACOMPROBANTE, 1 AS RPE_SUCURSALCOMPROBANTE, " +
                   n +
                   " AS RPE_NUMEROCOMPROBANTE, 1 AS RPE_RENGLON, '2000-01-01' AS PEDIDOFECHA, 1 AS "
                   "CodigoUenMae, "
                   "10 AS CodigoMae, '" +
                   vto + "' AS Fecha1erVto, 1 AS RPE_MONEDA, " + std::to_string(precio) +
                   " AS RPE_PRECIOARTICULO, " + std::to_string(cuotas) + " AS CantidadVto";
        };
        // Pending a credit note: an order of two lines at two prices keeps its first line's.
        if (c.arg(0).toText() != "F")
            return linea(6, "2024-06-10", 1, "PED", 4, 10, 5) + " UNION ALL " +
                   linea(6, "2024-06-10", 1, "PED", 6, 20, 5);
        // Order 1 runs through a leap year: 31/01, 29/02, then 31/03 again, so the day comes from
        // the first due date and not from the month before. Order 2 ends on 28/02/2023. Order 3
        // crosses into 2100, which is not a leap year, and order 4 falls on 29/02/2000, which
        // exists because 2000 divides by 400.
        return linea(1, "2024-01-31", 12) + " UNION ALL " + linea(2, "2023-01-31", 2) + " UNION ALL " +
               linea(3, "2099-12-31", 3) + " UNION ALL " + linea(4, "2000-01-30", 2) + " UNION ALL " +
               linea(5, "2024-05-15", 1, "PEA") + " UNION ALL " + linea(5, "2024-05-15", 1, "PEB") +
               // A line that gives no quantity adds what is pending beyond what the order's lines gave.
               " UNION ALL " + linea(7, "2024-07-10", 1, "PED", 4) + " UNION ALL " +
               linea(7, "2024-07-10", 1, "PED", 0);
    });
    MFRMListadosaldosvencimientos& f = obligaciones();
    f.MOPTPedidosPendientes.setValue(true);
    // Wide enough for every due date above, from 30/01/2000 to 28/02/2100. The to-date is the last
    // one the form accepts, since 01/01/2101 is refused.
    f.FPDTDesde.setText("01/01/2000");
    f.FPDTHasta.setText("31/12/2100");
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    std::vector<std::string> cuotas;
    // Each row becomes "order/instalment date units", with the document code added for order 5
    // alone, where it matters which of two codes was kept. Sorting by number, instalment and code
    // makes the list the same on both engines.
    for (db::RecordSet rs =
             admin->query("SELECT LST_NUMERO, LST_CUOTA, LST_FECHAVTO, LST_IMPORTE, LST_CODIGO FROM "
                          "LST_OBLIGACIONESPORPEDIDO WHERE LST_NOMBREPC = 'PC-ANA' ORDER BY "
                          "LST_NUMERO, LST_CUOTA, LST_CODIGO");
         !rs.eof(); rs.moveNext())
        cuotas.push_back(rs[0].toText() + "/" + rs[1].toText() + " " + rs[2].toDate().yyyymmdd() + " " +
                         std::to_string(rs[3].toCurrency().units) +
                         (rs[0].toInt32() == 5 ? " " + rs[4].toText() : ""));
    // 100.00 in twelve is 8.33 each, 83300 units; they add up to 99.96 and no instalment takes the
    // remaining 0.04. Order 5 joins PEA and PEB as 200.00 under PEA. Order 6 is (4 + 6) at the
    // first line's price of 10, 100.00, where pricing each line apart would give 160.00. Order 7
    // takes 4 from its first line and the missing 10 - 4 = 6 from the second, 100.00 again.
    EXPECT_EQ(
        cuotas,
        (std::vector<std::string>{
            "1/1 20240131 83300",   "1/2 20240229 83300",  "1/3 20240331 83300",  "1/4 20240430 83300",
            "1/5 20240531 83300",   "1/6 20240630 83300",  "1/7 20240731 83300",  "1/8 20240831 83300",
            "1/9 20240930 83300",   "1/10 20241031 83300", "1/11 20241130 83300", "1/12 20241231 83300",
            "2/1 20230131 500000",  "2/2 20230228 500000", "3/1 20991231 333300", "3/2 21000131 333300",
            "3/3 21000228 333300",  "4/1 20000130 500000", "4/2 20000229 500000", "5/1 20240515 2000000 PEA",
            "6/1 20240610 1000000", "7/1 20240710 1000000"}));
}

// The obligations' form as a clerk meets it: its texts and rows, both currencies offered, what each kind
// of listing enables, the account fields' help, the button held while it prints, and the arguments of
// the purchases' side and of one grouping.
TEST_P(ListadosSaldos, TheObligationsFormAsAClerkMeetsIt) {
    agrupaciones();
    // Opened without being shown, because the flag has to be tried out and set before the form
    // sets itself up. That is why obligaciones() is not used here.
    MFRMListadosaldosvencimientos& f = abrir(oblig_);
    EXPECT_TRUE(f.AsignarPropiedad("FiltroAgrupacionObligaciones", Value(true)));
    // An empty value is accepted and counts as false. The return value says whether the property
    // is known, not whether it was turned on.
    EXPECT_TRUE(f.AsignarPropiedad("FiltroAgrupacionObligaciones", Value()));
    EXPECT_FALSE(f.FiltroAgrupacionObligaciones);
    f.FiltroAgrupacionObligaciones = true;
    f.show();
    EXPECT_EQ(f.caption(), "Listado de Obligaciones");
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen);
    EXPECT_EQ(f.MOPTPedidosPendientes.caption(), "Pedidos Pendientes");
    EXPECT_EQ(f.SCHKTodosCuenta.caption(), "");
    EXPECT_EQ(f.SCMDImprimir.caption(), "&Imprimir");
    // Each inner list is a set of controls that must stand on the same line, compared with the
    // first of them. The control's name is printed on failure because the loop gives no other
    // clue.
    for (const auto& fila : std::vector<std::vector<const ui::Control*>>{
             {&f.MLBLEmitirPor, &f.SOPTAmbos, &f.SOPTVenta, &f.SOPTCompra},
             {&f.MLBLCuentaHasta, &f.FPLIUenHasta, &f.FPLICodigoHasta, &f.FTXTRazonSocialHasta},
             {&f.MOPTAgpTodas, &f.MDBCAgrupaciones},
             {&f.SCMDImprimir, &f.SCMDCancelar}})
        for (const ui::Control* c : fila) EXPECT_EQ(c->layoutRow(), fila.front()->layoutRow()) << c->name();
    EXPECT_NE(f.MLBLCuentaHasta.layoutRow(), f.MLBLCuentaDesde.layoutRow());
    EXPECT_TRUE(f.FTXTRazonSocialDesde.readOnly());
    EXPECT_TRUE(f.FTXTRazonSocialHasta.readOnly());
    EXPECT_EQ(f.MDBCAgrupaciones.style(), ui::ComboBox::Style::DropDownList);
    EXPECT_FALSE(f.MPBRProgreso.visible());
    // Asserted, not just expected, because the next line reads the second entry.
    ASSERT_EQ(f.MCBXMoneda.listCount(), 2);
    EXPECT_EQ(f.MCBXMoneda.list(1), "DOLAR");
    // By order the currency and the groupings are not chosen and the progress shows; by due date again
    // the currency is chosen, every grouping listed and the progress hidden.
    f.MOPTAgpSolo.setValue(true);
    EXPECT_TRUE(f.MDBCAgrupaciones.enabled());
    // Everything checked after this line depends on the kind of listing. The grouping was enabled
    // a moment ago, so finding it disabled shows that the kind of listing did it.
    f.MOPTPedidosPendientes.setValue(true);
    EXPECT_FALSE(f.MCBXMoneda.enabled());
    EXPECT_FALSE(f.MDBCAgrupaciones.enabled());
    EXPECT_TRUE(f.MLBLProgreso.visible());
    // Set from code while pending orders are chosen, to leave a grouping option behind. Returning
    // to due dates must reset it to "all" and not bring back an enabled combo.
    f.MOPTAgpSolo.setValue(true);
    f.MOPTVencimientos.setValue(true);
    EXPECT_TRUE(f.MCBXMoneda.enabled());
    EXPECT_TRUE(f.MOPTAgpTodas.value());
    EXPECT_FALSE(f.MDBCAgrupaciones.enabled());
    EXPECT_FALSE(f.MLBLProgreso.visible());

    // A range of accounts: leaving a UEN with its code typed goes to the code; a code that is no account
    // asks the accounts' help, whose choice fills the field, and a help left without one changes nothing.
    f.SCHKTodosCuenta.setValue(false);
    // The code is typed before the UEN gets the focus. Leaving the UEN for the other end of the
    // range must then be diverted to the code beside it, not to the field that was asked for.
    f.FPLICodigoDesde.setText("1");
    f.FPLIUenDesde.setFocus();
    f.FPLIUenHasta.setFocus();
    EXPECT_EQ(f.activeControl(), &f.FPLICodigoDesde);
    // Two visits to the accounts' help: 1 stands for a chosen account and 0 for leaving without
    // choosing.
    for (const std::int32_t elegido : {1, 0}) {
        SCOPED_TRACE(elegido);
        bool ayuda = false;
        // Plays the help form. It leaves its answer in the session's GLO_ fields and hides, and
        // the calling form reads the answer from there. The UEN is 1 in both runs, so the code
        // alone tells a choice from none.
        host_.onModal("MFRMGrillaMaestroCuentas", [&](ui::Form& g) {
            ayuda = true;
            s().GLO_UenElegida = 1;
            s().GLO_CodigoElegido = elegido;
            s().GLO_NombreElegido = elegido ? "Uno S.A." : "";
            g.hide();
        });
        // 555 is no account, which is what opens the help. "antes" marks the name box, so that an
        // unwanted change shows up in the run where nothing is chosen.
        f.FPLIUenHasta.setText("1");
        f.FPLICodigoHasta.setText("555");
        f.FTXTRazonSocialHasta.setText("antes");
        // The code has to receive the focus and then lose it, since leaving the field is what
        // triggers the lookup.
        f.FPLICodigoHasta.setFocus();
        f.MCBXMoneda.setFocus();
        EXPECT_TRUE(ayuda);
        EXPECT_EQ(f.FPLICodigoHasta.text(), elegido ? "1" : "555");
        EXPECT_EQ(f.FTXTRazonSocialHasta.text(), elegido ? "Uno S.A." : "antes");
    }

    // The purchases' side, one grouping chosen: each reaches its argument; the button waits while the
    // preview is open and the pointer comes back after.
    f.SCHKTodosCuenta.setValue(true);
    // The dates are still the proposed ones, a single day. With purchases chosen nothing falls on
    // it, so a message is queued and no preview; the call is recorded all the same.
    f.SOPTCompra.setValue(true);
    f.MOPTAgpSolo.setValue(true);
    f.MDBCAgrupaciones.setListIndex(1);
    bool esperando = false;
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDImprimir);
    // Purchases go out as the range 2 to 2, the mode as 1, and the grouping as its code 5 although
    // it is at index 1 of the combo.
    EXPECT_EQ(llamada("List_SaldosVencimientos"),
              (std::vector<std::string>{"1", "1", "99", "999999", "20240305", "20240305", "2", "2", "1",
                                        "9999", "1", "1", "5", "0"}));
    // All but one grouping; empty "from" boxes are the lowest account.
    f.SCHKTodosCuenta.setValue(false);
    // The "to" boxes are left alone on purpose. They last held 1 and 555, but "all accounts" has
    // been ticked and unticked since.
    f.FPLIUenDesde.setText("");
    f.FPLICodigoDesde.setText("");
    f.MOPTAgpMenos.setValue(true);
    f.MDBCAgrupaciones.setListIndex(1);
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDImprimir);
    // The emptied boxes are sent as 0 and 0. The upper end is 99-999999 and not 1-555, so ticking
    // "all accounts" rewrites the boxes and unticking it leaves them so. Mode -1 means every
    // grouping but the one with code 5.
    EXPECT_EQ(llamada("List_SaldosVencimientos"),
              (std::vector<std::string>{"0", "0", "99", "999999", "20240305", "20240305", "2", "2", "1",
                                        "9999", "1", "-1", "5", "0"}));
    f.SCHKTodosCuenta.setValue(true);
    f.SOPTVenta.setValue(true);
    // Starting the range in January brings in sales that are due, so this time the viewer opens.
    f.FPDTDesde.setText("01/01/2024");
    f.MOPTAgpTodas.setValue(true);
    // Used in place of leerVistaPrevia() because the form has to be looked at while the viewer is
    // open. The handler must close the viewer itself, or the click would not return. The cast to a
    // reference throws if the modal form is not the viewer.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& v) {
        esperando = !f.SCMDImprimir.enabled();
        v.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(v).SCMDSalir);
    });
    f.clickControl(f.SCMDImprimir);
    EXPECT_TRUE(esperando);
    EXPECT_TRUE(f.SCMDImprimir.enabled());
    EXPECT_EQ(f.mousePointer(), ui::MousePointer::Default);
    // Pending orders of the purchases' side.
    escucha_->sustituto("List_Pendientes", 20, [](db::ProcedureCall&) -> std::string {
        // A result with a column but no rows. The form must still call the second listing, whose
        // arguments are checked below, before saying there is nothing to list.
        return "SELECT '1-10' AS cuenta WHERE 1 = 0";
    });
    f.SOPTCompra.setValue(true);
    f.MOPTPedidosPendientes.setValue(true);
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(llamada("List_SaldosVencimientosPedidos").at(6), "NP");
    // None of the messages queued along the test was left unshown.
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// "Pedidos Pendientes" from the program's listing: the order line of 10 at 9 with nothing invoiced is
// one instalment of 90.00 due on the order's estimated due date.
TEST_P(ListadosSaldos, PendingOrdersFromTheProgramsListing) {
    escucha_->real("List_Pendientes");
    prueba::renglonPedido(*admin, 77, 10, dia(1, 3, 2024), 10, 9);
    // The order is dated 01/03/2024 and this column is moved to 10/04/2024. The printed due date
    // is the second one, which shows that it comes from here and not from the order's date.
    admin->execute("UPDATE PEDIDOSCABEZA SET CPE_COMERCIALIZACION = ? WHERE CPE_NUMEROCOMPROBANTE = 77",
                   {Value(dia(10, 4, 2024))});
    MFRMListadosaldosvencimientos& f = obligaciones(true);
    f.MOPTPedidosPendientes.setValue(true);
    f.FPDTDesde.setText("01/03/2024");
    f.FPDTHasta.setText("31/05/2024");
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(llamada("List_Pendientes")[0], "C") << "the credit notes' pass last";
    // A single row with the whole 10 x 9 = 90 and the "F" of the first pass. A row from the credit
    // notes' pass would not match, and a split into instalments would change the amount.
    EXPECT_EQ(admin
                  ->scalar("SELECT COUNT(*) FROM LST_OBLIGACIONESPORPEDIDO WHERE LST_NOMBREPC = 'PC-ANA' AND "
                           "LST_IMPORTE = 90 AND LST_CANTIDAD = 10 AND LST_FCNC = 'F'")
                  .toInt32(),
              1);
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("10/04/2024"), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("90.00"), std::string::npos) << texto_;
}

// What a listing's heading says it covers: a range of one value is that value, a label ending in a blank
// runs into its value, and a part without a value says nothing.
TEST(AlcanceListado, NamesEachRangeAndLeavesOutWhatHasNoValue) {
    // These functions only build text and need no form or database, so this is a plain TEST that
    // runs once, not once per engine.
    EXPECT_EQ(accounts::RangoImpreso(1001, 1004), "1001 a 1004");
    EXPECT_EQ(accounts::RangoImpreso(7, 7), "7");
    // A value made of blanks counts as none, so the grouping disappears together with its label
    // and its separator. The parts that remain are joined by three spaces.
    EXPECT_EQ(accounts::AlcanceListado({{"Fecha de vencimiento", "05/03/2024"},
                                        {"U.E.N.", "1 a 7"},
                                        {"Agrupación", "  "},
                                        {"Clasificador", "Todos..."}}),
              "Fecha de vencimiento: 05/03/2024   U.E.N.: 1 a 7   Clasificador: Todos...");
    // The first label ends in a blank and gets no colon. The second ends in a letter and gets ": "
    // before its value.
    EXPECT_EQ(accounts::AlcanceListado({{"Saldos al cierre del ", "05/03/2024"}, {"Cuenta", "30"}}),
              "Saldos al cierre del 05/03/2024   Cuenta: 30");
    // With no part left the result is an empty string, without a stray label or separator.
    EXPECT_EQ(accounts::AlcanceListado({{"U.E.N.", ""}}), "");
}

// One form serves several listings, chosen by tipo and VencEmi. For each variant the test checks
// what the form shows and then what it sends, with the same range of UENs 1 to 7 in all of them.
TEST_P(ListadosSaldos, EachBalanceVariantCallsItsListingWithItsArgumentsInOrder) {
    // One variant of the form. For a variant that prints, parametros must not be empty, because
    // its last entry is also looked for in the printed page as the heading.
    struct Caso {
        std::int16_t tipo;
        const char* vencEmi;
        const char* listado;
        std::vector<std::string> argumentos;
        const char* caption;
        const char* fecha;  // the date's label
        // Shown: the due sign, the posting UEN, the order frame, the zero balances, the order by
        // balance, the currency and the grouping.
        std::vector<bool> visibles;
        // The option chosen and the letter sent differ in the default case: leaving the order by
        // account sends "N", while "S" and "A" are sent as they are.
        const char* orden = "";  // the order option chosen: "S" balance, "A" name, "" account
        std::vector<std::string> parametros = {};
    };
    // The first two cases differ only in the order, so "S" against "N" is isolated in both the
    // arguments and the parameters. The last two differ only in VencEmi, which changes the caption
    // and one argument. Where the grouping is hidden, as in variant 4, the heading does not
    // mention it either.
    const Caso casos[] = {
        {1,
         "V",
         "List_SaldosCuentas",
         {"1", "1", "7", "999999", "20240305", "0", "1", "9999", "0", "0", "S"},
         "Saldos de Cuenta Corriente",
         "Fecha de vencimiento",
         {true, false, true, true, true, true, true},
         "S",
         {"PESOS", "S", "0",
          "Fecha de vencimiento: 05/03/2024   U.E.N.: 1 a 7   Cuenta: 1 a 999999   Agrupación: Todas   "
          "Clasificador: Todos..."}},
        {1,
         "V",
         "List_SaldosCuentas",
         {"1", "1", "7", "999999", "20240305", "0", "1", "9999", "0", "0", "N"},
         "Saldos de Cuenta Corriente",
         "Fecha de vencimiento",
         {true, false, true, true, true, true, true},
         "",
         {"PESOS", "N", "0",
          "Fecha de vencimiento: 05/03/2024   U.E.N.: 1 a 7   Cuenta: 1 a 999999   Agrupación: Todas   "
          "Clasificador: Todos..."}},
        // One grouping and the posting UEN other than the account's.
        {2,
         "V",
         "List_SaldosMovimientos",
         {"1", "1", "7", "999999", "20240305", "2", "2", "0", "9999", "0"},
         "Movimientos de Cuenta Corriente",
         "Fecha de emisión",
         {false, true, false, false, true, true, true},
         "",
         {"PESOS",
          "Fecha de emisión: 05/03/2024   U.E.N.: 1 a 7   Cuenta: 1 a 999999   Agrupación: Insumos   "
          "Clasificador: Todos...   U.E.N. de Contabilización: Distinta de la Uen de la Cuenta"}},
        {3,
         "V",
         "List_SaldosCuentasPorMoneda",
         {"1", "1", "7", "999999", "20240305", "1", "9999", "0", "0", "A"},
         "Saldos de Cuenta Corriente por Moneda",
         "Corte Vdo/A Vencer y Emisión",
         {false, false, true, true, false, false, true},
         "A",
         {"A",
          "Corte Vdo/A Vencer y Emisión: 05/03/2024   U.E.N.: 1 a 7   Cuenta: 1 a 999999   Agrupación: Todas "
          "  "
          "Clasificador: Todos..."}},
        {4,
         "E",
         "List_ResumenSaldosPorCuenta",
         {"1", "1", "7", "999999", "20240305", "0", "E", "N"},
         "Resúmen de Saldos por Cuenta (por Emisión)",
         "Saldos al cierre del ",
         {false, false, true, false, false, false, false},
         "",
         {"Saldos al cierre del 05/03/2024   U.E.N.: 1 a 7   Cuenta: 1 a 999999   Clasificador: Todos..."}},
        {4,
         "V",
         "List_ResumenSaldosPorCuenta",
         {"1", "1", "7", "999999", "20240305", "0", "V", "N"},
         "Resúmen de Saldos por Cuenta (por Vencimiento)",
         "Saldos al cierre del ",
         {false, false, true, false, false, false, false},
         "",
         {"Saldos al cierre del 05/03/2024   U.E.N.: 1 a 7   Cuenta: 1 a 999999   Clasificador: Todos..."}},
    };
    admin->execute(
        "INSERT INTO AGRUPACIONES (AGP_CODIGO, AGP_DESCRIPCION) VALUES (1, 'Granos'), (2, 'Insumos')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<MFRMListadosaldosctacte> p;
        MFRMListadosaldosctacte& f = abrir(p);
        // Both are set before show(), where the form picks its caption, its date label and the
        // controls it displays.
        f.tipo = c.tipo;
        f.VencEmi = c.vencEmi;
        f.show();
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.MLBLFecha.caption(), c.fecha);
        // The order of this list must be that of Caso::visibles, since the comparison is by
        // position.
        EXPECT_EQ((std::vector<bool>{f.MCBXSignos.visible(), f.MCBXUenContabilizacion.visible(),
                                     f.SFRMOrden.visible(), f.SCHKMuestrasaldocero.visible(),
                                     f.SOPTOrdensaldo.visible(), f.MCBXMoneda.visible(),
                                     f.MDBCAgrupaciones.visible()}),
                  c.visibles);
        // A label has to come and go with its control, or a hidden combo would leave its words
        // behind.
        EXPECT_EQ(f.MLBLSignos.visible(), f.MCBXSignos.visible());
        EXPECT_EQ(f.MLBLUenContabilizacion.visible(), f.MCBXUenContabilizacion.visible());
        EXPECT_EQ(f.MLBLMoneda.visible(), f.MCBXMoneda.visible());
        EXPECT_EQ(f.MLBLAgrupaciones.visible(), f.MDBCAgrupaciones.visible());
        // This variant is given one grouping and a posting UEN other than the account's. No
        // movement meets that, so the listing is empty: its arguments can be checked, but there is
        // no page to read. The grouping is found by its code, the posting UEN by being last in the
        // list.
        if (c.tipo == 2) {
            f.MDBCAgrupaciones.setListIndex(f.MDBCAgrupaciones.findItemData(2));
            f.MCBXUenContabilizacion.setListIndex(f.MCBXUenContabilizacion.listCount() - 1);
            EXPECT_EQ(f.MCBXUenContabilizacion.text(), "Distinta de la Uen de la Cuenta");
            host_.expectMessage("No hay datos para listar", ui::MsgResult::OK);
        }
        if (std::string(c.orden) == "S") f.SOPTOrdensaldo.setValue(true);
        if (std::string(c.orden) == "A") f.SOPTOrdennombre.setValue(true);
        // The field is entered, filled in and left before printing, as a clerk would do, so that
        // whatever the form does on gaining and losing the focus has happened by then.
        f.Rango.SOPTRangouen.setValue(true);
        f.requestFocus(f.Rango.FPLIUenhasta);
        f.Rango.FPLIUenhasta.setText("7");
        f.requestFocus(f.FPDTDesde);
        leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(llamada(c.listado), c.argumentos);
        // Without a preview parametros_ and texto_ hold nothing of this case, so they are compared
        // only for the variants that print.
        if (c.tipo != 2) {
            EXPECT_EQ(parametros_, c.parametros);
            // The page says what it lists: the date and the ranges, whole under its title.
            EXPECT_TRUE(impreso(c.parametros.back())) << texto_;
        }
        f.unload();
    }
    EXPECT_EQ(host_.messages().size(), 1u) << "only the empty listing's";

    // A date that is none, or none at all, is refused and goes back to its field.
    for (const char* fecha : {"31/02/2024", ""}) {
        // 31/02/2024 has the shape of a date but no such day exists, and the empty text is no date
        // at all. Both must end the same way.
        SCOPED_TRACE(fecha);
        std::unique_ptr<MFRMListadosaldosctacte> p;
        MFRMListadosaldosctacte& f = abrir(p);
        f.tipo = 1;
        f.show();
        f.FPDTDesde.setText(fecha);
        // This form of expectMessage also checks the icon, which the shorter ones used elsewhere
        // leave open.
        host_.expectMessage(ui::MsgIcon::Exclamation, "Verifique la fecha ingresada", ui::MsgResult::OK,
                            "Atención");
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(f.activeControl(), &f.FPDTDesde);
        f.unload();
    }
}

// The balance listings as the forms call them, read back: each account's balance, its due part and
// what is not yet due, in local currency, in one currency, or one row per currency; and the open
// instalments with their open amounts. Martínez holds a dollar instalment only.
TEST_P(ListadosSaldos, EachBalanceListingGivesItsAccountsAmounts) {
    // Gives account 20 a debt of 10 dollars carried at 1800 in local currency. The two amounts are
    // far apart, so a listing that shows the wrong one is noticed. It is dated 20/02/2024, before
    // the cut of 05/03/2024, and counts as due.
    resumentest::Movimiento d;
    d.cuenta = 20;
    d.numero = 9;
    d.fechaDeuda = dia(20, 2, 2024);
    d.moneda = 2;
    d.importe = "1800";
    d.importeMoneda = "10";
    mov(d);
    const std::vector<const char*> saldos = {"SALDO", "VENCIDO", "AVENCER"};
    const std::vector<const char*> cuotas = {"DEU_NUMEROCBANTE", "SALDO"};
    // Arguments and expected rows of one direct call. The rows are compared in order, so a case
    // also checks how the procedure sorts.
    struct Caso {
        const char* listado;
        std::vector<const char*> argumentos;
        std::vector<const char*> columnas;
        std::vector<std::string> filas;  // UEN-account: the columns' amounts
    } casos[] = {
        {"List_SaldosCuentas",
         {"1", "1", "7", "999999", "20240305", "0", "1", "9999", "0", "0", "N"},
         saldos,
         {"1-10: 1600.25 1300.25 300", "1-20: 1800 1800 0", "7-30: 70 70 0"}},
        {"List_SaldosCuentas",
         {"1", "1", "7", "999999", "20240305", "2", "1", "9999", "0", "0", "N"},
         saldos,
         {"1-20: 10 10 0"}},
        {"List_SaldosCuentas",
         {"1", "1", "7", "999999", "20240305", "0", "1", "9999", "0", "0", "S"},
         saldos,
         {"1-20: 1800 1800 0", "1-10: 1600.25 1300.25 300", "7-30: 70 70 0"}},
        {"List_SaldosCuentasPorMoneda",
         {"1", "1", "7", "999999", "20240305", "1", "9999", "0", "0", "N"},
         {"SALDO", "VENCIDO", "AVENCER", "DEU_MONEDA"},
         {"1-10: 1600.25 1300.25 300 1", "1-20: 10 10 0 2", "7-30: 70 70 0 1"}},
        {"List_ResumenSaldosPorCuenta",
         {"1", "1", "7", "999999", "20240305", "0", "V", "N"},
         saldos,
         {"1-10: 1600.25 1300.25 300", "1-20: 1800 1800 0", "7-30: 70 70 0"}},
        {"List_ResumenSaldosPorCuenta",
         {"1", "1", "7", "999999", "20240305", "0", "E", "A"},
         saldos,
         {"1-10: 1600.25 1600.25 0", "1-20: 1800 1800 0", "7-30: 70 70 0"}},
        {"List_SaldosMovimientos",
         {"1", "1", "7", "999999", "20240305", "1", "9999", "0", "0", "0"},
         {"DEU_NUMEROCBANTE", "SALDOMONEDA", "SALDO"},
         {"1-10: 1 1500.5 1500.5", "1-10: 3 -200.25 -200.25", "1-10: 2 300 300", "1-20: 9 10 1800",
          "7-30: 4 70 70"}},
        {"List_SaldosVencimientos",
         {"1", "1", "7", "999999", "20240101", "20241231", "1", "2", "1", "99", "2", "0", "0", "0"},
         cuotas,
         {"1-20: 9 10"}},
    };
    // The procedures are called through the catalogue, without a form. Account 10 shows the
    // arithmetic: 1500.50 - 200.25 = 1300.25 is due, 300 is not, and the balance is 1600.25. By
    // issue ("E") all 1600.25 falls in the due column. Account 20 is 1800 in local currency (0)
    // and 10 in dollars (2), and ordering by balance puts it first.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.listado) + " " + c.argumentos.back());
        std::vector<Value> a;
        // Everything is passed as text, numbers and dates included, in the same form in which the
        // listings receive it from the screens.
        for (const char* x : c.argumentos) a.emplace_back(x);
        db::RecordSet rs = db::Catalogue::global().call(*s().conexion, c.listado, a).firstResult();
        std::vector<std::string> filas;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            std::string f = rs["MAE_CODIGOUEN"].toText() + "-" + rs["MAE_CODIGO"].toText() + ":";
            // A null amount is read as zero. Document numbers and currency codes go through the
            // same conversion, which is why they appear among the amounts as plain numbers.
            for (const char* n : c.columnas) f += " " + rs[n].toCurrencyOr({}).toString();
            filas.push_back(f);
        }
        EXPECT_EQ(filas, c.filas);
    }
}

// Prints the detailed balances twice, first as the form proposes them and then with zero balances
// included and the due sign set to negative.
TEST_P(ListadosSaldos, TheDetailedBalancesShowDueAndNotYetDueAndFilterTheDueSign) {
    std::unique_ptr<MFRMListadosaldosctacte> p;
    MFRMListadosaldosctacte& f = abrir(p);
    f.tipo = 1;
    f.show();
    EXPECT_TRUE(f.MCBXSignos.visible());
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;
    // 1,300.25 is the part already due and 1,600.25 the whole balance, the 300.00 between them
    // being not yet due.
    EXPECT_NE(texto_.find("1,300.25"), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("1,600.25"), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("Zeta S.A."), std::string::npos) << texto_;
    EXPECT_EQ(texto_.find("Martínez"), std::string::npos) << "no zero balances unless asked";

    f.SCHKMuestrasaldocero.setValue(true);
    f.MCBXSignos.setListIndex(2);  // negative due balances only
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // This account's due balance is 1,300.25, a positive amount, so the filter has to remove it
    // although it was listed a moment before.
    EXPECT_EQ(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;
    // The third report parameter carries the due sign as the index chosen in the combo.
    EXPECT_EQ(parametros_[2], "2");
}

// The procedure takes 0 for amounts in local currency and a currency's code for any other.
// Currency 1 is the local one here, so choosing it must send 0 and not 1.
TEST_P(ListadosSaldos, OverdueBalancesSendTheLocalCurrencyAsZeroAndAnotherByItsCode) {
    std::unique_ptr<MFRMListadosaldosvencidos> p;
    MFRMListadosaldosvencidos& f = abrir(p);
    f.show();
    ASSERT_EQ(f.MCBXUen.list(0), "CASA CENTRAL");
    for (auto [moneda, enviada] : {std::pair{1, "0"}, std::pair{2, "2"}}) {
        f.MCBXMoneda.setListIndex(indice(f.MCBXMoneda, moneda));
        // Each round arms exactly what its click will bring up: a message when nothing is listed,
        // the preview otherwise.
        if (moneda == 2)
            host_.expectMessage("No hay datos para listar", MsgResult::OK);  // no instalment in dollars
        else
            leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(llamada("List_SaldosVencidos"), (std::vector<std::string>{"1", "20240305", enviada}));
    }
    // The loop ended on dollars, with no page printed, so the local currency is chosen again
    // before the text is checked.
    f.MCBXMoneda.setListIndex(indice(f.MCBXMoneda, 1));
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    EXPECT_NE(texto_.find("Agro Norte S.A."), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("1,300.25"), std::string::npos) << texto_;
    // The listing covers the one UEN chosen, 1, and this account belongs to UEN 7.
    EXPECT_EQ(texto_.find("Zeta S.A."), std::string::npos) << "another UEN's account";
}

// The overdue balances' form as a clerk meets it: its texts and rows, what it proposes, the UENs the user
// may see, each refusal and failure told, and the currency the preview's header names.
TEST_P(ListadosSaldos, TheOverdueBalancesFormAsAClerkMeetsIt) {
    // Keeps the user from UEN 7. It goes in before the form is shown, because the list of UENs is
    // filled then.
    admin->execute(
        "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
        "SUC_CAMPO1ENTIDAD, "
        "SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (?, 'ANA', '1', '7', '', 'C', 'E')",
        {Value(s().GLO_CodigoUEN)});
    std::unique_ptr<MFRMListadosaldosvencidos> p;
    MFRMListadosaldosvencidos& f = abrir(p);
    // PrimeraActivacion tells the form whether to fill itself in when shown. An unknown name
    // returns false and leaves the flag alone, and an empty value is accepted as false. The flag
    // ends up true, which the checks after show() need.
    f.PrimeraActivacion = false;
    EXPECT_FALSE(f.AsignarPropiedad("Otra", Value(true)));
    EXPECT_FALSE(f.PrimeraActivacion);
    f.PrimeraActivacion = true;
    EXPECT_TRUE(f.AsignarPropiedad("PrimeraActivacion", Value()));
    EXPECT_FALSE(f.PrimeraActivacion);
    EXPECT_TRUE(f.AsignarPropiedad("PrimeraActivacion", Value(true)));
    EXPECT_TRUE(f.PrimeraActivacion);
    f.show();
    EXPECT_EQ(f.caption(), "Listado Saldos Vencidos");
    EXPECT_TRUE(f.keyPreview());
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen);
    // Each label is paired with the control it describes. The loop gathers the captions in order
    // and the row numbers in a set.
    const std::vector<std::pair<const ui::Label*, const ui::Control*>> filas = {
        {&f.MLBLFecha, &f.FPDTFecha}, {&f.MLBLUen, &f.MCBXUen}, {&f.MLBLMoneda, &f.MCBXMoneda}};
    std::vector<std::string> rotulos;
    std::set<int> renglones;
    for (const auto& [rotulo, control] : filas) {
        rotulos.push_back(rotulo->caption());
        EXPECT_EQ(rotulo->layoutRow(), control->layoutRow()) << rotulo->caption();
        renglones.insert(control->layoutRow());
    }
    EXPECT_EQ(rotulos, (std::vector<std::string>{"Fecha", "U.E.N.", "Mostrar importes en "}));
    EXPECT_EQ(f.SCMDImprimir.caption(), "&Imprimir");
    EXPECT_EQ(f.SCMDCancelar.caption(), "&Cancelar");
    EXPECT_EQ(f.SCMDImprimir.layoutRow(), f.SCMDCancelar.layoutRow());
    // The set drops repeated rows, so three pairs plus the buttons give 4 only if no two of them
    // share a line.
    renglones.insert(f.SCMDCancelar.layoutRow());
    EXPECT_EQ(renglones.size(), 4u) << "each pair on a row of its own";
    // The clerk can therefore cancel while a field holds something invalid, without its validation
    // getting in the way.
    EXPECT_FALSE(f.SCMDCancelar.causesValidation());
    EXPECT_EQ(f.MCBXUen.style(), ui::ComboBox::Style::DropDownList);
    EXPECT_EQ(f.MCBXMoneda.style(), ui::ComboBox::Style::DropDownList);
    // The general date, the UENs the user is not kept from with the first chosen, currencies by name.
    EXPECT_EQ(f.FPDTFecha.text(), "05/03/2024");
    // UENs 1 and 12 remain once 7 is excluded. Asserted because the second entry is read next.
    ASSERT_EQ(f.MCBXUen.listCount(), 2);
    EXPECT_EQ(f.MCBXUen.list(1), "SUCURSAL DOCE");
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
    EXPECT_EQ(f.MCBXMoneda.list(0), "PESOS");
    EXPECT_EQ(f.MCBXMoneda.list(1), "DOLAR");
    // Activated again it keeps what it holds; asked to start anew it fills its lists once.
    EXPECT_FALSE(f.PrimeraActivacion);
    // A date other than the proposed one, so that a form which filled itself in again on the
    // second show() would give itself away.
    f.FPDTFecha.setText("04/03/2024");
    f.hide();
    f.show();
    EXPECT_EQ(f.FPDTFecha.text(), "04/03/2024");
    f.hide();
    f.PrimeraActivacion = true;
    f.show();
    // Still 2 and not 4: filling in again starts from empty lists and does not append to them.
    EXPECT_EQ(f.MCBXUen.listCount(), 2);

    // No date, and one beyond what the form accepts. Each must use up its message within its own
    // round.
    for (const char* fecha : {"", "01/01/2200"}) {
        SCOPED_TRACE(fecha);
        f.FPDTFecha.setText(fecha);
        host_.expectMessage("Verifique la fecha ingresada", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDImprimir);
        EXPECT_EQ(f.activeControl(), &f.FPDTFecha);
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
    f.FPDTFecha.setText("05/03/2024");
    // The header names the currency of this printout, whatever the one before asked for.
    f.MCBXMoneda.setListIndex(indice(f.MCBXMoneda, 2));
    // The dollar listing is empty but still gets as far as the procedure, so it could leave its
    // currency behind. The next print must name PESOS all the same.
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDImprimir);
    f.MCBXMoneda.setListIndex(indice(f.MCBXMoneda, 1));
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    EXPECT_NE(texto_.find("Importes en PESOS"), std::string::npos) << texto_;
    EXPECT_EQ(parametros_,
              (std::vector<std::string>{"PESOS", "Vencido al 05/03/2024   U.E.N.: CASA CENTRAL"}));
    EXPECT_TRUE(impreso("Vencido al 05/03/2024   U.E.N.: CASA CENTRAL")) << texto_;
    // A company that names no local currency takes currency 1 for it.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = NULL");
    // The session works with parameters already loaded, so the change in the table has no effect
    // until they are read again. With no local currency named, currency 1 is still sent as 0.
    treasury::IECargarParametros(s());
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(llamada("List_SaldosVencidos"), (std::vector<std::string>{"1", "20240305", "0"}));
    // A listing that fails is told by the read and then by the form, which stays.
    admin->execute("DROP TABLE IECTASCTES");
    // messages() keeps the earlier boxes of the test, so the failure is measured as an increase of
    // two over this count.
    std::size_t cajas = host_.messages().size();
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK, "Advertencia");
    host_.expectMessage("", MsgResult::OK, "Mensaje de Error");
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(host_.messages().size(), cajas + 2);
    EXPECT_EQ(host_.pendingAnswers(), 0u);
    // A failed print leaves the form open with what the clerk had chosen.
    EXPECT_TRUE(f.isVisible());
    f.unload();
}

// A user kept from every UEN but one gets that one; from all of them, is told so and nothing is listed.
// A form that cannot read the UENs says so and closes.
TEST_P(ListadosSaldos, TheOverdueBalancesFollowTheUensTheUserMaySee) {
    // Adds one restriction for one UEN. Calls accumulate in the table, and a form takes them into
    // account when it is next opened.
    auto excluir = [&](const char* uen) {
        admin->execute(
            "INSERT INTO SEG_USUARIOSRESTRICCIONES (SUC_UENUSUARIO, SUC_USUARIO, SUC_TIPOENTIDAD, "
            "SUC_CAMPO1ENTIDAD, SUC_CAMPO2ENTIDAD, SUC_OPERACION, SUC_INCLUYEEXCLUYE) VALUES (?, 'ANA', '1', "
            "?, '', "
            "'C', 'E')",
            {Value(s().GLO_CodigoUEN), Value(uen)});
    };
    // With 1 and 7 excluded, UEN 12 is the only one left. It has nothing to list, so the argument
    // 12 in the recorded call is the proof that it was chosen.
    excluir("1");
    excluir("7");
    std::unique_ptr<MFRMListadosaldosvencidos> p;
    MFRMListadosaldosvencidos& f = abrir(p);
    f.show();
    ASSERT_EQ(f.MCBXUen.listCount(), 1);
    EXPECT_EQ(f.MCBXUen.listIndex(), 0);
    host_.expectMessage("No hay datos para listar", MsgResult::OK);
    f.clickControl(f.SCMDImprimir);
    EXPECT_EQ(llamada("List_SaldosVencidos"), (std::vector<std::string>{"12", "20240305", "0"}));
    f.unload();

    excluir("12");
    // The number of procedure calls so far. It must be the same after the refused print, which
    // shows that the form stopped before asking for any data.
    const int llamadas = escucha_->cantidad;
    MFRMListadosaldosvencidos& g = abrir(p);
    g.show();
    // With the list empty nothing is selected, and that must lead to the message and not to a call
    // without a UEN.
    EXPECT_EQ(g.MCBXUen.listIndex(), -1);
    host_.expectMessage("El usuario tiene inhabilitadas todas las uens..!", MsgResult::OK, "Atención");
    g.clickControl(g.SCMDImprimir);
    EXPECT_EQ(escucha_->cantidad, llamadas);
    g.unload();

    // The form reads the UENs while it is being shown, so the failure occurs inside show() and
    // both messages have to be queued before it.
    admin->execute("DROP TABLE UEN");
    MFRMListadosaldosvencidos& h = abrir(p);
    const std::size_t cajas = host_.messages().size();
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK, "Advertencia");
    host_.expectMessage("", MsgResult::OK, "Mensaje de Error");
    h.show();
    EXPECT_EQ(host_.messages().size(), cajas + 2);
    // Unlike a failed print, a failure to read the UENs leaves nothing to choose from, so the form
    // does not stay open.
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(host_.pendingAnswers(), 0u);
}

// The UEN and account range of the balance listings as the clerk meets it: its words and limits, "Todas"
// chosen, and a range field that gets the focus choosing "En el rango de"; an account field emptied
// lists from account 0.
TEST_P(ListadosSaldos, TheRangePanelShowsItsWordsAndTheFocusChoosesTheRange) {
    std::unique_ptr<MFRMListadosaldosctacte> p;
    MFRMListadosaldosctacte& f = abrir(p);
    f.tipo = 1;
    f.show();
    accounts::PanelRangoCuentas& r = f.Rango;
    EXPECT_EQ(
        (std::vector<std::string>{r.SFRMUen.caption(), r.SOPTTodasuen.caption(), r.SOPTPropiauen.caption(),
                                  r.SOPTRangouen.caption(), r.MLBLUenhasta.caption(), r.SFRMCuenta.caption(),
                                  r.SOPTTodascuentas.caption(), r.SOPTRangocuentas.caption(),
                                  r.MLBLCuentahasta.caption(), r.SCHKTodaslascuentas.caption()}),
        (std::vector<std::string>{" U.E.N.", "Todas", "Solo la propia", "En el rango de", "hasta", " Cuenta ",
                                  "Todas", "En el rango de", "hasta", "Todas las cuentas"}));
    // The limits match the widest range the listings are called with, 99 for a UEN and 999999 for
    // an account, and let 0 through at the lower end.
    for (ui::IntegerBox* c : {&r.FPLIUendesde, &r.FPLIUenhasta})
        EXPECT_EQ(c->minValue() + " " + c->maxValue(), "0 99");
    for (ui::IntegerBox* c : {&r.FPLICuentadesde, &r.FPLICuentahasta})
        EXPECT_EQ(c->minValue() + " " + c->maxValue(), "0 999999");
    EXPECT_TRUE(r.SOPTTodasuen.value());
    EXPECT_TRUE(r.SOPTTodascuentas.value());
    // Each frame's options and fields stand on one line.
    for (const std::vector<const ui::Control*>& linea :
         {std::vector<const ui::Control*>{&r.SOPTTodasuen, &r.SOPTPropiauen, &r.SOPTRangouen, &r.FPLIUendesde,
                                          &r.MLBLUenhasta, &r.FPLIUenhasta},
          std::vector<const ui::Control*>{&r.SOPTTodascuentas, &r.SOPTRangocuentas, &r.FPLICuentadesde,
                                          &r.MLBLCuentahasta, &r.FPLICuentahasta}})
        for (const ui::Control* c : linea) EXPECT_EQ(c->layoutRow(), linea[0]->layoutRow()) << c->name();
    // Here the focus alone chooses a field's range.
    f.requestFocus(r.FPLIUenhasta);
    // The option was "all" until now and nobody clicked it, so the focus alone made the change.
    // The same is then checked for the accounts.
    EXPECT_TRUE(r.SOPTRangouen.value());
    r.FPLIUenhasta.setText("7");
    f.requestFocus(r.FPLICuentahasta);
    EXPECT_TRUE(r.SOPTRangocuentas.value());
    r.FPLICuentahasta.setText("900");
    f.requestFocus(r.FPLICuentadesde);
    // Emptied after being entered, to tell an empty field from one never touched, which would send
    // account 1.
    r.FPLICuentadesde.setText("");
    // Moves the focus out of the panel, so that the last field is finished before the print.
    f.requestFocus(f.FPDTDesde);
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // Guards the begin() + 4 below, which would run past the end of a shorter list.
    ASSERT_GE(llamada("List_SaldosCuentas").size(), 4u);
    // The arguments alternate UEN and account: from 1-0 to 7-900. The emptied account arrives as 0
    // and the untouched UEN keeps its 1. Both iterators must belong to the same vector, so this
    // relies on llamada() returning a reference to the stored call and not a copy.
    EXPECT_EQ((std::vector<std::string>(llamada("List_SaldosCuentas").begin(),
                                        llamada("List_SaldosCuentas").begin() + 4)),
              (std::vector<std::string>{"1", "0", "7", "900"}));
}

}  // namespace
