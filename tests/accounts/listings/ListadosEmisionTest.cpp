// The listings by issue date headless on both engines: the movement listing's arguments, its voucher
// types kept apart per computer in LST_COMPROBANTESALISTAR, and the balances between two dates.
#include "accounts/listings/MFRMListadoMovimientosPorEmision.h"
#include "accounts/listings/MFRMListadosEntreFecha.h"
#include "reports/CampoVB.h"
#include "tests/accounts/listings/Listados.h"
#include "tests/support/Estacion.h"
#include "treasury/library/Parametros.h"

#include <set>

namespace {

using accounts::MFRMListadoMovimientosPorEmision;
using accounts::MFRMListadosEntreFecha;
using db::Value;
using listadostest::dia;
using ui::MsgResult;

// Gives the tests a database holding one printed and one received voucher type, a credit note
// beside the base fixture's movements, and a session whose report calls are recorded. A test opens
// a form, sets its controls and clicks print. It then compares the recorded arguments, the preview
// text in texto_ and the rows left in the types table.
class ListadosEmision : public listadostest::Listados {
  protected:
    void SetUp() override {
        Listados::SetUp();
        // A skip raised inside the base SetUp only returns from that function, so it has to be
        // checked again here before the session and the connection are used.
        if (IsSkipped()) return;
        // These are the procedures whose arguments the tests ask for through llamada.
        escucha_ = std::make_unique<listadostest::CatalogoEscucha>(std::vector<std::string>{
            "List_SaldosMovimientosEmi", "List_SaldosPorEmision", "List_SaldosPorEmisionPorClasif",
            "List_ComposicionLiquidacionNoPropia"});
        // The session keeps a plain pointer into escucha_, so escucha_ has to stay alive for as
        // long as forms print through this session.
        s().Catalogo = &escucha_->catalogo;
        // Invoices are printed on electronic books; credit notes are received.
        admin->execute(
            "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_INHABILITADO, TCC_DENOMINACION, "
            "TCC_IMPRIME) VALUES ('FC', 'FAC', 0, 'Factura', 'S'), ('NC', 'NCR', 0, 'Nota de Credito', 'N')");
        // FC gets two branches, 1 and 7, under a single code. That lets a test show that a type
        // with several branches still takes one row in the voucher grid.
        admin->execute(
            "INSERT INTO IETCOMPROBSUC (TCO_TIPO, TCO_SUCURSAL, TCO_LETRA, TCO_TIPOTALONARIO) VALUES ('FC', "
            "1, "
            "'A', 3), ('FC', 7, 'A', 3), ('NC', 1, 'A', 1)");
        // The credit note falls inside the 01/02 to 29/02 period the tests print. Its 321.00 marks
        // credit notes in the printed text, as 1,500.50 marks invoices, and it lowers the balance
        // checked later to 979.25.
        resumentest::Movimiento nc;
        nc.tipo = "NC";
        nc.codigo = "NCR";
        nc.numero = 9;
        nc.fechaDeuda = dia(20, 2, 2024);
        nc.afectacion = "H";
        nc.importe = "321";
        mov(nc);
        s().GLO_EsSupervisor = true;
    }
    // Opens the movement form in mov_ with the February 2024 period. The option is set before show
    // because the opening decides by it whether the voucher frame appears. The dates are set
    // afterwards because the opening puts the session date in both. Calls share mov_, so a test
    // that needs two forms at once keeps the second in its own pointer.
    MFRMListadoMovimientosPorEmision& movimientos(bool filtro = true) {
        MFRMListadoMovimientosPorEmision& f = abrir(mov_);
        f.FiltroComprobantesMovimientos = filtro;
        f.show();
        f.FPDTDesde.setText("01/02/2024");
        f.FPDTHasta.setText("29/02/2024");
        return f;
    }
    // Leaves only the voucher type `codigo` checked.
    static void soloTipo(MFRMListadoMovimientosPorEmision& f, const std::string& codigo) {
        // Grid rows count from 1. Each row is written, with "0" where the code differs, so marks
        // left by an earlier choice don't survive.
        for (int r = 1; r <= f.FSPRComprobantes.maxRows(); ++r)
            f.FSPRComprobantes.setValue(
                r, MFRMListadoMovimientosPorEmision::ColListar,
                f.FSPRComprobantes.text(r, MFRMListadoMovimientosPorEmision::ColCodigo) == codigo ? "1"
                                                                                                  : "0");
    }
    // Reads the stored types through the admin connection, apart from the form's own session. The
    // order by code lets the result be compared with a literal list.
    std::vector<std::string> tiposGuardados(const char* pc) {
        std::vector<std::string> out;
        db::RecordSet rs = admin->query(
            "SELECT LST_CODIGOCOMPROBANTE FROM LST_COMPROBANTESALISTAR WHERE LST_SUBSISTEMA = 'Orvanel' AND "
            "LST_NOMBREPC = ? ORDER BY 1",
            {Value(pc)});
        for (; !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText());
        return out;
    }
    std::unique_ptr<MFRMListadoMovimientosPorEmision> mov_;
};
ORV_ON_BOTH_ENGINES(ListadosEmision);

TEST_P(ListadosEmision, TheVoucherFrameIsOnlyForASupervisorWhereTheInstallationAsksForIt) {
    // lst is the tenth argument expected in the call, and it also tells whether the frame should
    // be visible: the case that expects LST is the one with both the option and a supervisor.
    struct Caso {
        bool filtro, supervisor;
        const char* lst;
    };
    for (const Caso& c : {Caso{false, true, ""}, Caso{true, false, ""}, Caso{true, true, "LST"}}) {
        SCOPED_TRACE(std::string(c.filtro ? "option" : "no option") + (c.supervisor ? ", supervisor" : ""));
        // Set before the form opens, because the frame's visibility is decided during the opening.
        s().GLO_EsSupervisor = c.supervisor;
        MFRMListadoMovimientosPorEmision& f = movimientos(c.filtro);
        EXPECT_EQ(f.SFRMComprobantes.visible(), *c.lst != 0);
        // The preview reader is prepared before the click, since the preview appears while the
        // click is being handled. texto_ is read afterwards.
        leerVistaPrevia();
        f.clickControl(f.SCMDImprimir);
        // "Todos..." sends its code 0, the local currency 0.
        EXPECT_EQ(llamada("List_SaldosMovimientosEmi"),
                  (std::vector<std::string>{"1", "1", "99", "999999", "20240201", "20240229", "0", "0", "0",
                                            c.lst, "Orvanel", "PC-ANA"}));
        EXPECT_NE(texto_.find("1,500.50"), std::string::npos) << texto_;
        f.unload();
    }
    // The last case printed with both types checked, and its rows are still there after unload.
    // Removing them belongs to Cancel, which another test covers.
    EXPECT_TRUE(tiposGuardados("PC-ANA") == (std::vector<std::string>{"FAC", "NCR"}));
}

TEST_P(ListadosEmision, TheOptionsNarrowTheTypesAndOnlyTheCheckedOnesAreListed) {
    MFRMListadoMovimientosPorEmision& f = movimientos();
    // Collects the codes in grid order and also requires each row to be checked, so every option
    // click has to refill the grid with its types already marked.
    auto codigos = [&f] {
        std::vector<std::string> out;
        for (int r = 1; r <= f.FSPRComprobantes.maxRows(); ++r) {
            EXPECT_EQ(f.FSPRComprobantes.value(r, MFRMListadoMovimientosPorEmision::ColListar), "1");
            out.push_back(f.FSPRComprobantes.text(r, MFRMListadoMovimientosPorEmision::ColCodigo));
        }
        return out;
    };
    EXPECT_TRUE(f.SOPTTodos.value());
    EXPECT_EQ(codigos(), (std::vector<std::string>{"FAC", "NCR"})) << "once each, by name";
    f.clickControl(f.SOPTEmitidos);
    EXPECT_EQ(codigos(), std::vector<std::string>{"FAC"});
    f.clickControl(f.SOPTRecibidos);
    EXPECT_EQ(codigos(), std::vector<std::string>{"NCR"});
    // Brings both types back into the grid, since soloTipo can only check a row that is present.
    f.clickControl(f.SOPTTodos);

    soloTipo(f, "NCR");
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    EXPECT_NE(texto_.find("321.00"), std::string::npos) << texto_;
    EXPECT_EQ(texto_.find("1,500.50"), std::string::npos) << texto_;
    // A second print lists what is checked now, not what the first one left.
    soloTipo(f, "FAC");
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    // The first print stored NCR. Finding FAC alone proves that a print replaces this computer's
    // rows instead of adding to them.
    EXPECT_EQ(tiposGuardados("PC-ANA"), std::vector<std::string>{"FAC"});
    EXPECT_EQ(texto_.find("321.00"), std::string::npos) << texto_;
    EXPECT_NE(texto_.find("1,500.50"), std::string::npos) << texto_;
}

TEST_P(ListadosEmision, TwoComputersListingAtOnceKeepTheirOwnTypesAndCancelRemovesOnlyItsOwn) {
    // A second session on the same database under another computer name, which is what separates
    // the two sets of rows. It is declared before the reports object and the form that use it, so
    // it is destroyed after them.
    std::unique_ptr<data::Session> luis = prueba::sesionIniciada(host_, base->cs(), "LUIS", "PC-LUIS");
    prepararSesion(*luis);
    treasury::IECargarParametros(*luis);
    luis->GLO_EsSupervisor = true;
    // A separate reports object with its own folder keeps this session's printed output apart from
    // the fixture's.
    reports::Reportes salidaLuis(*luis);
    salidaLuis.CarpetaSalida = tmp_ / "luis";

    MFRMListadoMovimientosPorEmision& ana = movimientos();
    // This form is set up by hand because it runs on the second session. Its report output is
    // redirected before loading, and the first-activation flag and the option are in place before
    // show, which acts on them.
    MFRMListadoMovimientosPorEmision otra(*luis);
    otra.Salida.Reportes = &salidaLuis;
    otra.load();
    otra.PrimeraActivacion = true;
    otra.FiltroComprobantesMovimientos = true;
    otra.show();
    otra.FPDTDesde.setText("01/02/2024");
    otra.FPDTHasta.setText("29/02/2024");

    // Both choices are made before either form prints, and the prints then alternate. A table
    // shared without the computer name would let the second print disturb the first form's repeat.
    soloTipo(ana, "FAC");
    soloTipo(otra, "NCR");
    leerVistaPrevia();
    ana.clickControl(ana.SCMDImprimir);
    leerVistaPrevia();
    otra.clickControl(otra.SCMDImprimir);
    EXPECT_NE(texto_.find("321.00"), std::string::npos) << texto_;
    EXPECT_EQ(texto_.find("1,500.50"), std::string::npos) << "the other computer's invoices" << texto_;
    // The first form prints again after the other has stored NCR. It must still list FAC alone, so
    // neither its rows nor its report may pick up the other computer's.
    leerVistaPrevia();
    ana.clickControl(ana.SCMDImprimir);
    EXPECT_EQ(texto_.find("321.00"), std::string::npos) << "the other computer's credit notes" << texto_;
    EXPECT_EQ(tiposGuardados("PC-ANA"), std::vector<std::string>{"FAC"});
    EXPECT_EQ(tiposGuardados("PC-LUIS"), std::vector<std::string>{"NCR"});

    // Cancel closes the form and deletes the rows stored under its own computer name. The other
    // computer's NCR row has to remain, as its form is still open.
    ana.clickControl(ana.SCMDCancelar);
    EXPECT_FALSE(ana.isVisible());
    EXPECT_TRUE(tiposGuardados("PC-ANA").empty());
    EXPECT_EQ(tiposGuardados("PC-LUIS"), std::vector<std::string>{"NCR"});
    // The form is unloaded while its session still has its connections. Only then are the
    // session's four connection handles released.
    otra.unload();
    luis->conexion.reset();
    luis->Graba_conexion.reset();
    luis->GLO_ConexionADO.reset();
    luis->GLO_ConexionTransaccion.reset();
}

TEST_P(ListadosEmision, TheMovementChecksStopThePrintInTheirOrder) {
    // foco names the control that must hold the focus after the refusal. The same message serves a
    // reversed UEN range and reversed dates, so the focus is what tells those two checks apart.
    struct Caso {
        const char* nombre;
        std::function<void(MFRMListadoMovimientosPorEmision&)> preparar;
        const char* mensaje;
        ui::Control* (*foco)(MFRMListadoMovimientosPorEmision&);
    };
    // The explicit return type turns the address of a specific box into a ui::Control*. With no
    // captures, the lambda can convert to the plain function pointer stored in Caso.
    auto uenDesde = [](MFRMListadoMovimientosPorEmision& f) -> ui::Control* { return &f.Rango.FPLIUendesde; };
    auto desde = [](MFRMListadoMovimientosPorEmision& f) -> ui::Control* { return &f.FPDTDesde; };
    auto hasta = [](MFRMListadoMovimientosPorEmision& f) -> ui::Control* { return &f.FPDTHasta; };
    // Fills the UEN range as a user would, moving the focus into each box before writing. The
    // final move to the from-date leaves the last UEN box, so whatever runs on leaving a box has
    // run before the print.
    auto rango = [](MFRMListadoMovimientosPorEmision& f, const char* d, const char* h) {
        f.Rango.SOPTRangouen.setValue(true);
        f.requestFocus(f.Rango.FPLIUendesde);
        f.Rango.FPLIUendesde.setText(d);
        f.requestFocus(f.Rango.FPLIUenhasta);
        f.Rango.FPLIUenhasta.setText(h);
        f.requestFocus(f.FPDTDesde);
    };
    // The first case breaks two rules at once, the range 7 to 1 and an empty from-date. The range
    // message with the focus on the from-UEN shows that the range is checked before the dates. In
    // the last case 01/03/2024 is later than the 29/02/2024 set by movimientos.
    const Caso casos[] = {
        {"a reversed UEN range with bad dates",
         [&](auto& f) {
             rango(f, "7", "1");
             f.FPDTDesde.setText("");
         },
         "Verifique el rango solicitado", uenDesde},
        {"no from-date", [](auto& f) { f.FPDTDesde.setText(""); }, "Verifique la fecha ingresada", desde},
        {"no to-date", [](auto& f) { f.FPDTHasta.setText(""); }, "Verifique la fecha ingresada", hasta},
        {"reversed dates", [](auto& f) { f.FPDTDesde.setText("01/03/2024"); },
         "Verifique el rango solicitado", desde},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new form for each case starts again from valid values, so one case's bad input can't
        // cause the next one's message.
        MFRMListadoMovimientosPorEmision& f = movimientos();
        c.preparar(f);
        // The expected message is queued before the click, because the form raises it while the
        // click is being handled.
        host_.expectMessage(c.mensaje, MsgResult::OK, "Atención");
        f.clickControl(f.SCMDImprimir);
        EXPECT_TRUE(c.foco(f)->hasFocus());
        EXPECT_TRUE(llamada("List_SaldosMovimientosEmi").empty()) << "nothing printed";
        f.unload();
    }
    // A UEN range starting at 0 lists from UEN 1.
    MFRMListadoMovimientosPorEmision& f = movimientos(false);
    rango(f, "0", "7");
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    const std::vector<std::string>& a = llamada("List_SaldosMovimientosEmi");
    // Stops the test before the indexing below if the call recorded too few arguments. Index 0 is
    // the from-UEN and index 2 the to-UEN, so the range 0 to 7 must arrive as 1 and 7.
    ASSERT_GE(a.size(), 3u);
    EXPECT_EQ(a[0], "1");
    EXPECT_EQ(a[2], "7");
}

TEST_P(ListadosEmision, TheBalancesBetweenDatesCallTheirVariantWithBareDates) {
    struct Caso {
        std::int16_t listado;
        std::function<void(MFRMListadosEntreFecha&)> elegir;
        const char* procedimiento;
        std::vector<std::string> argumentos;
        const char* caption;
    };
    // After the two dates come the currency, the kind of UENs, the classifier and a pair for the
    // account responsible. With the first entry chosen the pair is -99 and -9999, while list index
    // 1 sends 0 and 0. The settlements take the side first, C for purchases, and then just the
    // dates.
    const Caso casos[] = {
        {1,
         [](auto&) {},
         "List_SaldosPorEmision",
         {"20240201", "20240229", "0", "0", "0", "-99", "-9999"},
         "Saldos de Cta.Cte. por Fecha Emisión"},
        {3,
         [](MFRMListadosEntreFecha& f) {
             f.MOPTPropias.setValue(true);
             f.MCBXResponsableDeCuenta.setListIndex(1);
         },
         "List_SaldosPorEmisionPorClasif",
         {"20240201", "20240229", "0", "1", "0", "0", "0"},
         "Saldos de Cta.Cte. por Fecha Emisión Por Clasificador"},
        {4,
         [](MFRMListadosEntreFecha& f) { f.SOPTCompra.setValue(true); },
         "List_ComposicionLiquidacionNoPropia",
         {"C", "20240201", "20240229"},
         "Informe de Liquidaciones No Propias "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.procedimiento);
        std::unique_ptr<MFRMListadosEntreFecha> p;
        MFRMListadosEntreFecha& f = abrir(p);
        // The variant is chosen before show, since the opening uses it for the caption, for the
        // controls it hides and for the first focus.
        f.Listado = c.listado;
        f.show();
        EXPECT_EQ(f.caption(), c.caption);
        EXPECT_EQ(f.SSFRCompraVenta.visible(), c.listado == 4);
        EXPECT_EQ(f.MCBXResponsableDeCuenta.visible(), c.listado != 4);
        EXPECT_EQ(f.MCBXMoneda.visible(), c.listado != 4);
        EXPECT_EQ(f.FPDTFechadesde.text(), "05/03/2024");
        // The cast gives both branches of the conditional the common type ui::Control&, because
        // the option button and the date box are different classes.
        EXPECT_TRUE((c.listado == 4 ? static_cast<ui::Control&>(f.SOPTVenta) : f.FPDTFechadesde).hasFocus());
        f.FPDTFechadesde.setText("01/02/2024");
        f.FPDTFechahasta.setText("29/02/2024");
        c.elegir(f);
        // No settlement matches these dates, so a message is expected in place of a preview. The
        // procedure has been called by then, and its arguments are still checked below.
        if (c.listado == 4)
            host_.expectMessage("No hay datos para listar", MsgResult::OK);
        else
            leerVistaPrevia();
        f.clickControl(f.SCMDAceptar);
        EXPECT_EQ(llamada(c.procedimiento), c.argumentos);
        if (c.listado == 1) {
            EXPECT_NE(texto_.find("979.25"), std::string::npos) << "1500.50 less 200.25 and 321" << texto_;
            EXPECT_NE(texto_.find("Zeta S.A."), std::string::npos) << texto_;
            EXPECT_EQ(texto_.find("Martínez"), std::string::npos) << "nothing issued" << texto_;
        }
        f.unload();
    }
}

TEST_P(ListadosEmision, ReversedDatesAreRefusedAndALeftDateWithoutADayGetsTheSessionDate) {
    std::unique_ptr<MFRMListadosEntreFecha> p;
    MFRMListadosEntreFecha& f = abrir(p);
    f.Listado = 1;
    f.show();
    f.FPDTFechadesde.setText("10/03/2024");
    f.FPDTFechahasta.setText("09/03/2024");
    host_.expectMessage("Verifique las fechas seleccionadas", MsgResult::OK, "Atención");
    f.clickControl(f.SCMDAceptar);
    EXPECT_TRUE(f.FPDTFechadesde.hasFocus());
    EXPECT_TRUE(llamada("List_SaldosPorEmision").empty());

    // 31/02 isn't a day. Writing the text changes nothing by itself: moving the focus away runs
    // the box's check, which puts the session date, 05/03/2024, in its place and keeps the focus
    // on the box.
    f.FPDTFechadesde.setText("31/02/2024");
    f.requestFocus(f.FPDTFechahasta);
    EXPECT_EQ(f.FPDTFechadesde.text(), "05/03/2024");
    EXPECT_TRUE(f.FPDTFechadesde.hasFocus());
}

// The movement form as a user meets it: its words, the voucher grid's columns, its rows, the session
// date in both dates, the full range in the fields, the combos' entries with the first chosen, and
// the UEN of posting a choice sends by its code.
TEST_P(ListadosEmision, TheMovementFormOpensWithItsWordsTheFullRangeAndTheSessionDate) {
    using F = MFRMListadoMovimientosPorEmision;
    F& f = movimientos();
    // Dates that differ from the session date, so that a restart of the form on its second
    // activation would show up as a changed from-date.
    f.FPDTDesde.setText("10/02/2024");
    f.FPDTHasta.setText("10/02/2024");
    // The menu's way in: its two properties by name.
    std::unique_ptr<F> otra;
    F& g = abrir(otra);
    // Starts from false so that the assignment by name below has a visible effect: without it, the
    // opening would not fill in the values checked later.
    g.PrimeraActivacion = false;
    EXPECT_TRUE(g.AsignarPropiedad("FiltroComprobantesMovimientos", Value(false)));
    EXPECT_TRUE(g.AsignarPropiedad("PrimeraActivacion", Value(true)));
    // Listado is a property of the balances form, so this form has to answer that it doesn't know
    // the name.
    EXPECT_FALSE(g.AsignarPropiedad("Listado", Value(true)));
    g.show();
    // Coming back to the first form starts nothing afresh.
    host_.activateForm(f);
    EXPECT_EQ(f.FPDTDesde.text(), "10/02/2024");
    // Captions are read from f, but the opening values come from g, since f's dates have already
    // been overwritten.
    const std::pair<std::string, const char*> textos[] = {
        {f.caption(), "Listado de Movimientos por Fecha de Emisión"},
        {f.MLBLDesde.caption(), "Fecha desde"},
        {f.MLBLHasta.caption(), "hasta"},
        {f.MLBLClasificador.caption(), "Clasificador"},
        {f.MLBLUenContabilizacion.caption(), "Uen de Contabilización"},
        {f.MLBLMoneda.caption(), "Mostrar importes en "},
        {f.SFRMComprobantes.caption(), "Comprobantes"},
        {f.SOPTEmitidos.caption(), "Emitidos"},
        {f.SOPTRecibidos.caption(), "Recibidos"},
        {f.SOPTTodos.caption(), "Todos"},
        {f.SCMDImprimir.caption(), "&Imprimir"},
        {f.SCMDCancelar.caption(), "&Cancelar"},
        {g.FPDTDesde.text(), "05/03/2024"},
        {g.FPDTHasta.text(), "05/03/2024"},
        {g.Rango.FPLIUendesde.text(), "1"},
        {g.Rango.FPLIUenhasta.text(), "99"},
        {g.Rango.FPLICuentadesde.text(), "1"},
        {g.Rango.FPLICuentahasta.text(), "999999"},
        {g.MCBXUenContabilizacion.text(), "Todas"},
        {g.MCBXMoneda.text(), "PESOS"},
        {g.MCBXClasificador.text(), "Todos..."},
    };
    for (const auto& [visto, texto] : textos) EXPECT_EQ(visto, texto);
    EXPECT_FALSE(g.SFRMComprobantes.visible()) << "no option: no voucher frame";
    EXPECT_EQ(g.startPosition(), ui::Form::StartPosition::CenterScreen);
    // Enter moves on as Tab does.
    g.requestFocus(g.FPDTDesde);
    g.pressKey(ui::keys::Return);
    EXPECT_TRUE(g.FPDTHasta.hasFocus());

    const ui::Grid& t = f.FSPRComprobantes;
    const std::pair<const char*, int> columnas[] = {
        {"Tipo", 5}, {"Código", 7}, {"Descripción", 40}, {" ", 3}};
    // Checked with ASSERT because the loop below indexes columnas by the column number. Grid
    // columns count from 1 and the array from 0, hence c - 1.
    ASSERT_EQ(t.maxCols(), 4);
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(t.columnHeader(c), columnas[c - 1].first) << c;
        // Widths are declared in characters and compared in twips, so the description column must
        // measure 40 times TwipsPerChar.
        EXPECT_EQ(t.colWidth(c), columnas[c - 1].second * ui::Grid::TwipsPerChar) << c;
        EXPECT_EQ(t.cellType(1, c), c == F::ColListar ? ui::CellType::Check : ui::CellType::Static) << c;
    }
    EXPECT_EQ(t.visibleRows(), 8);
    // Each inner list holds the controls that must share one line of the window. They are compared
    // with the first control of the list, so the test doesn't depend on actual row numbers.
    for (const auto& fila :
         {std::vector<const ui::Control*>{&f.MLBLDesde, &f.FPDTDesde, &f.MLBLHasta, &f.FPDTHasta},
          std::vector<const ui::Control*>{&f.MLBLClasificador, &f.MCBXClasificador},
          std::vector<const ui::Control*>{&f.MLBLUenContabilizacion, &f.MCBXUenContabilizacion},
          std::vector<const ui::Control*>{&f.MLBLMoneda, &f.MCBXMoneda},
          std::vector<const ui::Control*>{&f.SOPTEmitidos, &f.SOPTRecibidos, &f.SOPTTodos},
          std::vector<const ui::Control*>{&f.SCMDImprimir, &f.SCMDCancelar}})
        for (const ui::Control* c : fila) EXPECT_EQ(c->layoutRow(), fila.front()->layoutRow()) << c->name();
    EXPECT_NE(f.MLBLClasificador.layoutRow(), f.MLBLUenContabilizacion.layoutRow());
    EXPECT_NE(f.MLBLUenContabilizacion.layoutRow(), f.MLBLMoneda.layoutRow());
    for (const ui::ComboBox* c : {&f.MCBXClasificador, &f.MCBXUenContabilizacion, &f.MCBXMoneda})
        EXPECT_EQ(c->style(), ui::ComboBox::Style::DropDownList) << c->name();

    std::vector<std::string> uens, monedas;
    for (int i = 0; i < g.MCBXUenContabilizacion.listCount(); ++i)
        uens.push_back(g.MCBXUenContabilizacion.list(i));
    for (int i = 0; i < g.MCBXMoneda.listCount(); ++i) monedas.push_back(g.MCBXMoneda.list(i));
    EXPECT_EQ(uens, (std::vector<std::string>{"Todas", "CASA CENTRAL", "PLANTA SIETE", "SUCURSAL DOCE",
                                              "Distinta de la Uen de la Cuenta"}));
    EXPECT_EQ(monedas, (std::vector<std::string>{"PESOS", "DOLAR"}));
    // Index 4 is the last entry, for a posting UEN other than the account's own, which travels as
    // 9999. Index 2, chosen further down, is PLANTA SIETE and travels as its code 7, not as its
    // place in the list.
    g.MCBXUenContabilizacion.setListIndex(4);
    g.MCBXMoneda.setListIndex(1);
    // Builds the arguments anew on each call, so it reflects the choices made just before. An
    // index past the end gives "?", which fails the comparison instead of reading out of bounds.
    // Index 6 is the currency and 7 the posting UEN.
    auto argumento = [&g](std::size_t i) {
        const reports::ColeccionCampos a = g.ArgumentosMovimientosEmision().valores;
        return i < a.size() ? a[i].valor.toText() : std::string("?");
    };
    EXPECT_EQ(argumento(6), "2") << "the dollar by its code";
    EXPECT_EQ(argumento(7), "9999");
    g.MCBXUenContabilizacion.setListIndex(2);
    EXPECT_EQ(argumento(7), "7");

    // Each type shows its name; an option no type answers empties the grid.
    EXPECT_EQ(t.text(1, F::ColDescripcion), "Factura");
    EXPECT_EQ(t.text(2, F::ColDescripcion), "Nota de Credito");
    admin->execute("UPDATE IETCOMPROBTCODIGO SET TCC_INHABILITADO = 1 WHERE TCC_CODIGO = 'NCR'");
    f.clickControl(f.SOPTRecibidos);
    EXPECT_EQ(t.maxRows(), 0);
    f.clickControl(f.SOPTTodos);
    // One day is a period; the report is told the currency it shows.
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    const std::vector<std::string>& llamado = llamada("List_SaldosMovimientosEmi");
    ASSERT_EQ(llamado.size(), 12u);
    EXPECT_EQ(llamado[4], "20240210");
    EXPECT_EQ(llamado[5], "20240210");
    // With both dates equal, the scope text names the day once, without the "a" it puts between
    // the two ends of a range.
    const std::string alcance =
        "Emisión: 10/02/2024   U.E.N.: 1 a 99   Cuenta: 1 a 999999   Clasificador: Todos...   U.E.N. de "
        "Contabilización: Todas";
    EXPECT_EQ(parametros_, (std::vector<std::string>{"PESOS", alcance}));
    EXPECT_TRUE(impreso(alcance)) << texto_;
    db::RecordSet d = admin->query(
        "SELECT LST_TIPOCOMPROBANTE, LST_DESCRIPCIONCOMPROBANTE FROM LST_COMPROBANTESALISTAR ORDER BY 1");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d[0].toText() + " " + d[1].toText(), "FC Factura");
    // Cancel leaves whatever a field holds; the dates are checked at the print only.
    EXPECT_FALSE(f.SCMDCancelar.causesValidation());
    // A parameter row without its local currency takes currency 1 as the local one.
    admin->execute("UPDATE IEPARAMETROS SET PAR_GEN_MONEDAPESOS = NULL");
    // The session works from parameters already loaded, so the changed row has no effect until
    // they are loaded again.
    treasury::IECargarParametros(s());
    g.MCBXMoneda.setListIndex(0);
    EXPECT_EQ(argumento(6), "0");
    g.unload();
}

// A failure reading the UENs at the opening is shown and the form goes; one writing the voucher types
// is shown, prints nothing and keeps the form for another try.
TEST_P(ListadosEmision, AFailureOpeningOrWritingTheTypesIsShown) {
    // Renaming the table makes reading it fail, and the reverse rename brings it back with its
    // rows for the second half. The messages are queued first because the failure happens inside
    // show.
    admin->execute("ALTER TABLE UEN RENAME TO UEN_APARTE");
    host_.expectMessage("No se puede obtener el ADO Recorset", MsgResult::OK);
    host_.expectMessage("", MsgResult::OK);
    MFRMListadoMovimientosPorEmision& f = movimientos();
    EXPECT_FALSE(f.isVisible());
    f.unload();
    admin->execute("ALTER TABLE UEN_APARTE RENAME TO UEN");

    MFRMListadoMovimientosPorEmision& g = movimientos();
    ASSERT_TRUE(g.isVisible());
    // Renamed only after the form has opened, so the opening succeeds and the failure falls on the
    // writing of the types during the print.
    admin->execute("ALTER TABLE LST_COMPROBANTESALISTAR RENAME TO LST_APARTE");
    host_.expectMessage("", MsgResult::OK);
    g.clickControl(g.SCMDImprimir);
    EXPECT_TRUE(llamada("List_SaldosMovimientosEmi").empty()) << "nothing printed";
    EXPECT_TRUE(g.isVisible());
    admin->execute("ALTER TABLE LST_APARTE RENAME TO LST_COMPROBANTESALISTAR");
}

}  // namespace

namespace {

using V = std::vector<std::string>;

// The balances between dates as the user reads the window: captions, lists, lines and what each
// variant hides.
TEST_P(ListadosEmision, TheBalancesBetweenDatesWindowShowsItsCaptionsListsAndLines) {
    // This seller becomes the third entry of the account responsible list, which is counted below.
    // It is inserted before the form opens and fills its lists.
    admin->execute(
        "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_NOMBRE, VEN_RAZONSOCIAL) "
        "VALUES (5, 12, 'Gómez, Ricardo', 'Gómez, Ricardo')");
    MFRMListadosEntreFecha propiedades(s());
    // Starting from 4 makes the fall back to listing 1 visible when the value assigned holds no
    // number.
    propiedades.Listado = 4;
    EXPECT_TRUE(propiedades.AsignarPropiedad("Listado", Value()));
    EXPECT_EQ(propiedades.Listado, 1) << "no number is the first listing";
    EXPECT_TRUE(propiedades.AsignarPropiedad("Listado", Value(3)));
    EXPECT_TRUE(propiedades.AsignarPropiedad("PrimeraActivacion", Value(true)));
    EXPECT_FALSE(propiedades.AsignarPropiedad("Caption", Value("Otro")));
    EXPECT_EQ(propiedades.Listado, 3);
    EXPECT_TRUE(propiedades.PrimeraActivacion);

    std::unique_ptr<MFRMListadosEntreFecha> p;
    MFRMListadosEntreFecha& f = abrir(p);
    f.show();
    EXPECT_EQ(
        (V{f.SOPTVenta.caption(), f.SOPTCompra.caption(), f.MLBLFechadesde.caption(),
           f.MLBLFechahasta.caption(), f.MLBLResponsableDeCuenta.caption(), f.MLBLClasificador.caption(),
           f.SFRMUenes.caption(), f.MOPTPropias.caption(), f.MOPTVtadirecta.caption(), f.MOPTTodas.caption(),
           f.MLBLMoneda.caption(), f.SCMDAceptar.caption(), f.SCMDSalir.caption()}),
        (V{"Venta", "Compra", "Desde", "Hasta", "Resp.de Cuentas", "Clasificador", "Uens",
           "Uens propias (1,2,3,...)", "Uens de venta directa (51,52,53,...)", "Todas",
           "Mostrar importes en ", "&Imprimir", "&Salir"}));
    EXPECT_EQ(f.startPosition(), ui::Form::StartPosition::CenterScreen);
    EXPECT_TRUE(f.keyPreview());
    for (const ui::ComboBox* c : {&f.MCBXResponsableDeCuenta, &f.MCBXClasificador, &f.MCBXMoneda})
        EXPECT_EQ(c->style(), ui::ComboBox::Style::DropDownList) << c->name();
    EXPECT_FALSE(f.SCMDSalir.causesValidation());
    EXPECT_TRUE(f.MOPTTodas.value());
    EXPECT_TRUE(f.SOPTVenta.value());
    auto items = [](const ui::ComboBox& c) {
        V out;
        for (int i = 0; i < c.listCount(); ++i) out.push_back(c.list(i));
        return out;
    };
    EXPECT_EQ(items(f.MCBXResponsableDeCuenta).size(), 3u);
    EXPECT_EQ(f.MCBXResponsableDeCuenta.listIndex(), 0);
    EXPECT_EQ(items(f.MCBXMoneda), (V{"PESOS", "DOLAR"}));
    EXPECT_EQ(f.MCBXMoneda.listIndex(), 0);
    EXPECT_TRUE(f.MLBLResponsableDeCuenta.visible());
    EXPECT_EQ(f.FPDTFechahasta.text(), "05/03/2024");
    // Only the first activation starts the selection.
    f.FPDTFechadesde.setText("01/02/2024");
    f.FPDTFechahasta.setText("29/02/2024");
    // Activates the form a second time directly. If the opening ran again, both dates would go
    // back to 05/03/2024.
    f.activated();
    EXPECT_EQ(f.FPDTFechadesde.text(), "01/02/2024");
    EXPECT_EQ(f.FPDTFechahasta.text(), "29/02/2024");
    // A date emptied by code, out of its box's check, is no period.
    for (ui::DateBox* vacia : {&f.FPDTFechadesde, &f.FPDTFechahasta}) {
        // The focus is moved off the dates first, so the text set below isn't corrected on leaving
        // the box and the empty date reaches the print check.
        f.requestFocus(f.MCBXMoneda);
        const std::string antes = vacia->text();
        vacia->setText("");
        host_.expectMessage("Verifique las fechas seleccionadas", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDAceptar);
        EXPECT_TRUE(f.FPDTFechadesde.hasFocus()) << vacia->name();
        // Puts the date back so that the second pass tests the other box alone. In both passes the
        // focus goes to the from-date, whichever date was empty.
        vacia->setText(antes);
    }
    EXPECT_TRUE(llamada("List_SaldosPorEmision").empty()) << "nothing printed";
    const std::vector<std::vector<const ui::Control*>> lineas = {
        {&f.SOPTVenta, &f.SOPTCompra},
        {&f.MLBLFechadesde, &f.FPDTFechadesde, &f.MLBLFechahasta, &f.FPDTFechahasta},
        {&f.MLBLResponsableDeCuenta, &f.MCBXResponsableDeCuenta},
        {&f.MLBLClasificador, &f.MCBXClasificador},
        {&f.MOPTPropias, &f.MOPTVtadirecta, &f.MOPTTodas},
        {&f.MLBLMoneda, &f.MCBXMoneda},
        {&f.SCMDAceptar, &f.SCMDSalir}};
    // Collects the row of each line. Two lines placed on the same row would make the set smaller
    // than the list, so equal sizes mean seven separate rows.
    std::set<int> distintas;
    for (const auto& linea : lineas) {
        distintas.insert(linea[0]->layoutRow());
        for (const ui::Control* c : linea) EXPECT_EQ(c->layoutRow(), linea[0]->layoutRow()) << c->name();
    }
    EXPECT_EQ(distintas.size(), lineas.size());
    f.clickControl(f.SCMDSalir);
    EXPECT_FALSE(f.isVisible());
    f.unload();

    // The settlements not of the company show only the side and the dates.
    MFRMListadosEntreFecha& n = abrir(p);
    n.Listado = 4;
    n.show();
    EXPECT_TRUE(n.SSFRCompraVenta.visible());
    for (const ui::Control* c : std::initializer_list<const ui::Control*>{
             &n.MLBLMoneda, &n.MCBXMoneda, &n.SFRMUenes, &n.MLBLClasificador, &n.MCBXClasificador,
             &n.MLBLResponsableDeCuenta, &n.MCBXResponsableDeCuenta})
        EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(n.FPDTFechadesde.visible());
}

// What the balances pass for each choice: the currency (the local one as 0) and its name as the
// report's text parameter, the UENs' kind, the classifier and the account responsible; the settlements
// pass the side and no parameter.
TEST_P(ListadosEmision, TheBalancesBetweenDatesPassEveryChoice) {
    admin->execute(
        "INSERT INTO MAESTROVENDEDORES (VEN_UENVENDEDOR, VEN_CODIGOVENDEDOR, VEN_NOMBRE, VEN_RAZONSOCIAL) "
        "VALUES (5, 12, 'Gómez, Ricardo', 'Gómez, Ricardo')");
    // The classifier list begins with its entry for all, so index 1 is Productores and index 2
    // Acopios.
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (1, 'Productores'), (2, "
        "'Acopios')");
    struct Caso {
        const char* nombre;
        std::int16_t listado;
        std::function<void(MFRMListadosEntreFecha&)> elegir;
        const char* procedimiento;
        V argumentos, parametros;
    };
    // The kind of UENs travels as -1 for direct sale and 1 for own ones. The seller at list index
    // 2 is sent as the pair 5 and 12, and the scope text shows it padded as 005/0012. Expected
    // parameters are written as type, colon and value.
    const Caso casos[] = {
        {"dollars, direct-sale UENs, a classifier and a seller",
         1,
         [](MFRMListadosEntreFecha& f) {
             f.MCBXMoneda.setListIndex(1);
             f.MOPTVtadirecta.setValue(true);
             f.MCBXClasificador.setListIndex(2);
             f.MCBXResponsableDeCuenta.setListIndex(2);
         },
         "List_SaldosPorEmision",
         {"20240201", "20240229", "2", "-1", "2", "5", "12"},
         {"1:DOLAR",
          "1:Emisión: 01/02/2024 a 29/02/2024   U.E.N.: Uens de venta directa (51,52,53,...)   Resp.de "
          "Cuentas: Vendedor 005/0012 Gómez, Ricardo   Clasificador: Acopios"}},
        {"by classifier, own UENs",
         3,
         [](MFRMListadosEntreFecha& f) {
             f.MOPTPropias.setValue(true);
             f.MCBXClasificador.setListIndex(1);
         },
         "List_SaldosPorEmisionPorClasif",
         {"20240201", "20240229", "0", "1", "1", "-99", "-9999"},
         {"1:PESOS",
          "1:Emisión: 01/02/2024 a 29/02/2024   U.E.N.: Uens propias (1,2,3,...)   Resp.de Cuentas: "
          "Todos...   Clasificador: Productores"}},
        {"the settlements' sales",
         4,
         [](auto&) {},
         "List_ComposicionLiquidacionNoPropia",
         {"V", "20240201", "20240229"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<MFRMListadosEntreFecha> p;
        MFRMListadosEntreFecha& f = abrir(p);
        f.Listado = c.listado;
        f.show();
        f.FPDTFechadesde.setText("01/02/2024");
        f.FPDTFechahasta.setText("29/02/2024");
        c.elegir(f);
        // Plants a parameter as if another listing had left it behind. It appears in none of the
        // expected lists, so each print has to clear the old parameters first, including the
        // settlements, which add none of their own.
        reports::AgregarParametroReporte(reportes_->GLO_ParametrosReporte, 1, "1", Value("de otro listado"));
        // None of these choices finds data, so the message takes the place of the preview. The
        // recorded call and the report parameters can still be compared.
        host_.expectMessage("No hay datos para listar", MsgResult::OK);
        f.clickControl(f.SCMDAceptar);
        EXPECT_EQ(llamada(c.procedimiento), c.argumentos);
        V parametros;
        for (const auto& q : reportes_->GLO_ParametrosReporte)
            parametros.push_back(q.TipoDato + ":" + q.valor.toText());
        EXPECT_EQ(parametros, c.parametros);
        f.unload();
    }
}

}  // namespace

namespace {

// Classifiers that are all reserved, for a user who may not see them: nothing to choose, so the
// window says so and closes.
TEST_P(ListadosEmision, TheBalancesBetweenDatesCloseWhenNoClassifierCanBeChosen) {
    admin->execute(
        "INSERT INTO MAESTROCUENTASCLASIF (MCC_CODIGO, MCC_DESCRIPCION) VALUES (-1, 'Cuenta Segura')");
    std::unique_ptr<MFRMListadosEntreFecha> p;
    MFRMListadosEntreFecha& f = abrir(p);
    // Queued before show, because the form notices the lack of classifiers while it is opening.
    host_.expectMessage("No hay clasificadores que mostrar", MsgResult::OK);
    f.show();
    EXPECT_FALSE(f.isVisible());
}

// A UEN range whose fields were emptied lists from UEN 1 to UEN 1.
TEST_P(ListadosEmision, AUenRangeLeftEmptyListsUenOne) {
    MFRMListadoMovimientosPorEmision& f = movimientos();
    for (ui::IntegerBox* c : {&f.Rango.FPLIUendesde, &f.Rango.FPLIUenhasta}) {
        f.requestFocus(*c);  // the focus chooses the range
        c->setText("");
    }
    // Moves the focus out of the last emptied box, so its own leaving check has run before the
    // print reads the range.
    f.requestFocus(f.SCMDImprimir);
    leerVistaPrevia();
    f.clickControl(f.SCMDImprimir);
    ASSERT_GE(llamada("List_SaldosMovimientosEmi").size(), 4u);
    // Both iterators must belong to one vector, so this relies on llamada returning a reference to
    // the same stored list each time. The four values are from-UEN, from-account, to-UEN and
    // to-account: both UEN ends become 1 and the account range stays whole.
    EXPECT_EQ((std::vector<std::string>(llamada("List_SaldosMovimientosEmi").begin(),
                                        llamada("List_SaldosMovimientosEmi").begin() + 4)),
              (std::vector<std::string>{"1", "1", "1", "999999"}));
}

}  // namespace
