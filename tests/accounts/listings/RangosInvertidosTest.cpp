// An inverted range (its end below its start) in the range fields of every account listing, headless on
// both engines: each is refused at its form with the form's own words and a line naming the range, the
// focus goes to the range's start, and nothing is sent (no listing called, no preview, no statement).
#include "accounts/batch/MFRMListadoresumendecuenta.h"
#include "accounts/listings/MFRMListadoContactos.h"
#include "accounts/listings/MFRMListadoCuentas.h"
#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"
#include "accounts/listings/MFRMListadoMovimientosPorEmision.h"
#include "accounts/listings/MFRMListadosEntreFecha.h"
#include "accounts/listings/MFRMListadosGenerales.h"
#include "accounts/listings/MFRMListadosaldosctacte.h"
#include "accounts/listings/MFRMListadosaldosvencimientos.h"
#include "tests/accounts/listings/Listados.h"

#include <memory>

namespace {

using namespace accounts;
using db::Value;
using ui::MsgResult;

// Opens one listing form at a time, fills in a range, clicks the button that runs the listing and
// checks what the form did. The three tests below share this cycle: listado() builds and shows the
// form and keeps it in form_, a table row or the test types the range, and the click goes to the
// button of that form. Expected messages and the reading of a preview are set up before the click
// that brings them up. The listener inherited from the base fixture tells whether a listing
// procedure was called and with which arguments. Each test runs once per engine.
class RangosInvertidos : public listadostest::Listados {
  protected:
    void TearDown() override {
        // The form was built on the session and report objects of the base fixture, so it is
        // unloaded and destroyed before the base takes those down. A test that never opened a form
        // leaves form_ null, hence the check.
        if (form_) form_->unload();
        form_.reset();
        Listados::TearDown();
    }

  public:  // for the table's rows, which take the fixture
    // The form of a listing as its menu item shows it; `preparar` sets its members before the showing.
    template <class F>
    F& listado(const std::function<void(F&)>& preparar = {}) {
        // A table opens one form after another, so the previous one is unloaded here. Its object
        // is destroyed only when form_ is assigned at the end, which ends the life of any
        // reference an earlier call returned.
        if (form_) form_->unload();
        auto f = std::make_unique<F>(s());
        F& r = *f;
        // Some forms reach the reports through a Salida member and others hold Reportes
        // themselves. The test depends on F, so only the branch that fits is compiled, and a form
        // with neither member fails to compile.
        if constexpr (requires { r.Salida; })
            r.Salida.Reportes = reportes_.get();
        else
            r.Reportes = reportes_.get();
        r.load();
        // Runs after load() and before show(), so loading cannot replace what it sets and the form
        // is already the chosen listing (its tipo or Listado) when it appears.
        if (preparar) preparar(r);
        r.PrimeraActivacion = true;
        r.show();
        // Moving the pointer does not move the form, so r stays valid after this line and can be
        // returned. It is good until the next call of listado() or the teardown.
        form_ = std::move(f);
        return r;
    }
    // Types into a field and leaves it, as the clerk does (the range panel keeps a value when its field
    // loses the focus).
    static void tipear(ui::Form& f, ui::Edit& campo, const std::string& texto, ui::Control& siguiente) {
        // The field needs the focus first, because the last step only counts as leaving it if it
        // was the active one. Setting the text alone would not make the range panel take the
        // value.
        f.requestFocus(campo);
        campo.setText(texto);
        f.requestFocus(siguiente);
    }
    // A range of the shared panel, typed from `d` to `h`.
    static void rangoPanel(ui::Form& f, PanelRangoCuentas& p, bool uen, const char* d, const char* h) {
        // One flag picks the pair of fields, so the same call serves UEN ranges and account
        // ranges. The other pair keeps what the form opened with.
        ui::IntegerBox& desde = uen ? p.FPLIUendesde : p.FPLICuentadesde;
        ui::IntegerBox& hasta = uen ? p.FPLIUenhasta : p.FPLICuentahasta;
        tipear(f, desde, d, hasta);
        // The check box is only a place to move the focus to: without it the end of the range
        // would still be the active field and its value would not yet be kept.
        tipear(f, hasta, h, p.SCHKTodaslascuentas);
    }
    // Owns the form on show through its base type, while listado() hands out the concrete type.
    // The tests click through this pointer because a table row returns only controls, not the
    // form.
    std::unique_ptr<ui::Form> form_;
};
ORV_ON_BOTH_ENGINES(RangosInvertidos);

TEST_P(RangosInvertidos, EachListingRefusesItsInvertedRangeNamingItAndSendsNothing) {
    // Warehouses the warehouse fields find (an unknown one opens their lookup).
    admin->execute(
        "INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (3, 'Norte', 1), (9, 'Sur', "
        "1)");
    // Set before any form is opened, since each form is built on this session.
    s().GLO_UsaDepositosAjenos = true;
    struct Caso {
        const char* nombre;
        // Opens the form, types the inverted range and names the button that runs the listing and the
        // field the focus must go back to.
        std::function<std::pair<ui::Button*, ui::Control*>(RangosInvertidos&)> preparar;
        const char* mensaje;
    };
    // Builds the row function for the balances form, which serves four listings told apart by
    // tipo. The inner function captures tipo and uen by value because it runs later, from the
    // loop, when these parameters are gone. With uen true it types 7 to 1, otherwise 1004 to 1001.
    auto saldos = [](std::int16_t tipo, bool uen) {
        return [tipo, uen](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
            auto& f = t.listado<MFRMListadosaldosctacte>([tipo](auto& l) { l.tipo = tipo; });
            rangoPanel(f, f.Rango, uen, uen ? "7" : "1004", uen ? "1" : "1001");
            return {&f.SCMDImprimir, uen ? &f.Rango.FPLIUendesde : &f.Rango.FPLICuentadesde};
        };
    };
    // The rows keep bare pointers into these two strings, so both must outlive the table. The
    // first line is the form's own wording and the second names the range, which is how a UEN
    // refusal is told from an account refusal.
    const std::string panelUen = "Verifique el rango solicitado\r\nU.E.N.: el hasta es menor que el desde.";
    const std::string panelCuenta =
        "Verifique el rango solicitado\r\nCuenta: el hasta es menor que el desde.";
    // Each row inverts a single range and leaves or sets the others in order, so the message can
    // only come from the range under test. A row only prepares the form; the loop below does the
    // click and the checks.
    const Caso casos[] =
        {
            {"detailed balances, UEN", saldos(1, true), panelUen.c_str()},
            {"detailed balances, accounts 1004 to 1001", saldos(1, false), panelCuenta.c_str()},
            {"movements by due date", saldos(2, false), panelCuenta.c_str()},
            {"balances by currency", saldos(3, true), panelUen.c_str()},
            {"balance summary per account", saldos(4, false), panelCuenta.c_str()},
            {"account roll",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoCuentas>([](auto& l) { l.Listado = 1; });
                 rangoPanel(f, f.Rango, false, "30", "10");
                 return {&f.SCMDImprimir, &f.Rango.FPLICuentadesde};
             },
             panelCuenta.c_str()},
            {"exemptions about to expire, dates",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoCuentas>([](auto& l) { l.Listado = 4; });
                 // Inverted by a single day, the smallest date range that must be refused.
                 f.FPDTDesde.setText("10/03/2024");
                 f.FPDTHasta.setText("09/03/2024");
                 return {&f.SCMDImprimir, &f.FPDTDesde};
             },
             "Verifique el rango solicitado\r\nFechas: el hasta es anterior al desde."},
            {"contacts",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoContactos>();
                 rangoPanel(f, f.Rango, true, "7", "1");
                 return {&f.SCMDImprimir, &f.Rango.FPLIUendesde};
             },
             panelUen.c_str()},
            {"movements by issue date, accounts",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoMovimientosPorEmision>();
                 // February 2024 in full, a range in order, so the dates pass and the refusal must
                 // come from the accounts typed next.
                 f.FPDTDesde.setText("01/02/2024");
                 f.FPDTHasta.setText("29/02/2024");
                 rangoPanel(f, f.Rango, false, "1004", "1001");
                 return {&f.SCMDImprimir, &f.Rango.FPLICuentadesde};
             },
             panelCuenta.c_str()},
            {"movements by issue date, dates",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoMovimientosPorEmision>();
                 // Dates are day first, so this runs from 1 March back to 29 February. Compared as
                 // text, "01" sorts before "29" and the range would look right; only a comparison
                 // as dates finds it inverted.
                 f.FPDTDesde.setText("01/03/2024");
                 f.FPDTHasta.setText("29/02/2024");
                 return {&f.SCMDImprimir, &f.FPDTDesde};
             },
             "Verifique el rango solicitado\r\nFechas: el hasta es anterior al desde."},
            {"obligations, accounts",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 // Two accounts the fields find (an unknown one opens the account lookup): 7-30 to 1-10.
                 auto& f = t.listado<MFRMListadosaldosvencimientos>();
                 f.FPDTDesde.setText("01/02/2024");
                 f.FPDTHasta.setText("30/04/2024");
                 // The box for all accounts is cleared first so that the range typed below is the
                 // one asked for.
                 f.SCHKTodosCuenta.setValue(false);
                 // An account here is a UEN and a code, typed in four fields. Each step moves the
                 // focus to the next field and the last one to the currency box, so every field is
                 // left once. The focus must return to the UEN of the start, the first of the
                 // four.
                 tipear(f, f.FPLIUenDesde, "7", f.FPLICodigoDesde);
                 tipear(f, f.FPLICodigoDesde, "30", f.FPLIUenHasta);
                 tipear(f, f.FPLIUenHasta, "1", f.FPLICodigoHasta);
                 tipear(f, f.FPLICodigoHasta, "10", f.MCBXMoneda);
                 return {&f.SCMDImprimir, &f.FPLIUenDesde};
             },
             "Verifique el rango de cuentas solicitado\r\nCuentas: el hasta es menor que el desde."},
            {"obligations, dates",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadosaldosvencimientos>();
                 f.FPDTDesde.setText("10/03/2024");
                 f.FPDTHasta.setText("09/03/2024");
                 return {&f.SCMDImprimir, &f.FPDTDesde};
             },
             "Verifique el rango de fechas solicitado\r\nFechas: el hasta es anterior al desde."},
            {"pending exchange differences, dates",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoDiferenciaCotizacionPendientes>();
                 f.FPDTFechadesde.setText("01/03/2024");
                 f.FPDTFechahasta.setText("29/02/2024");
                 return {&f.SCMDAceptar, &f.FPDTFechadesde};
             },
             "La fecha final no puede ser menor que la inicial\r\nFechas: el hasta es anterior al desde."},
            {"pending exchange differences, UEN",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadoDiferenciaCotizacionPendientes>();
                 f.FPDTFechadesde.setText("01/02/2024");
                 f.FPDTFechahasta.setText("29/02/2024");
                 // A click flips the box, so it is clicked only while ticked; a click without the
                 // check could turn it on again.
                 if (f.SCHKTodasuen.value()) f.clickControl(f.SCHKTodasuen);
                 f.FPLIUeninicial.setText("7");
                 f.FPLIUenfinal.setText("1");
                 return {&f.SCMDAceptar, &f.FPLIUeninicial};
             },
             "La uen final no puede ser menor que la inicial\r\nU.E.N.: el hasta es menor que el desde."},
            {"balances between dates",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 // Listado selects the listing this form runs, and it is set before the form is
                 // shown.
                 auto& f = t.listado<MFRMListadosEntreFecha>([](auto& l) { l.Listado = 1; });
                 f.FPDTFechadesde.setText("01/03/2024");
                 f.FPDTFechahasta.setText("29/02/2024");
                 return {&f.SCMDAceptar, &f.FPDTFechadesde};
             },
             "Verifique las fechas seleccionadas\r\nFechas: el hasta es anterior al desde."},
            {"invoicing between dates",
             [](
                 RangosInvertidos& t) -> std::
                                          pair<ui::Button*, ui::Control*> {
                                              auto& f = t.listado<MFRMListadosGenerales>(
                                                  [](auto& l) { l.Listado = 19; });
                                              // The same kind of dates as in the other forms, but
                                              // this listing names its range "Período" in the
                                              // second line of the message, not "Fechas".
                                              f.FPDTFechadesde.setText("01/03/2024");
                                              f.FPDTFechahasta.setText("29/02/2024");
                                              return {&f.SCMDAceptar, &f.FPDTFechadesde};
                                          },
             "Verifique las fechas seleccionadas\r\nPeríodo: el hasta es anterior al desde."},
            {"warehouse movements, warehouses",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadosGenerales>([](auto& l) { l.Listado = 6; });
                 // Both warehouses are among those inserted at the top of the test, so no lookup
                 // opens and the order, 9 down to 3, is the only thing wrong.
                 f.FPLIDeposito.setText("9");
                 f.FPLIDepositofinal.setText("3");
                 return {&f.SCMDAceptar, &f.FPLIDeposito};
             },
             "Verifique los depósitos seleccionados\r\nDepósitos: el hasta es menor que el desde."},
            {"warehouse movements, item groups",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadosGenerales>([](auto& l) { l.Listado = 6; });
                 if (f.SCHKTodos.value()) f.clickControl(f.SCHKTodos);
                 // Item groups are text, so their order is alphabetical: VS comes after AG, which
                 // puts the end below the start.
                 f.FTXTRubroInicial.setText("VS");
                 f.FTXTRubroFinal.setText("AG");
                 return {&f.SCMDAceptar, &f.FTXTRubroInicial};
             },
             "El Rubro Inicial no puede ser mayor que el Final\r\nRubros: el hasta es menor que el desde."},
            {"movements for stock, concepts",
             [](RangosInvertidos& t) -> std::pair<ui::Button*, ui::Control*> {
                 auto& f = t.listado<MFRMListadosGenerales>([](auto& l) { l.Listado = 23; });
                 f.FPLIArticuloDesde.setText("500");
                 f.FPLIArticuloHasta.setText("20");
                 return {&f.SCMDAceptar, &f.FPLIArticuloDesde};
             },
             "Verifique el rango solicitado\r\nConcepto: el hasta es menor que el desde."},
            {"batch statements, accounts",
             [](RangosInvertidos& t) -> std::
                                         pair<ui::Button*, ui::Control*> {
                                             auto& f = t.listado<MFRMListadoresumendecuenta>(
                                                 [](auto& l) { l.Listado = 3; });
                                             rangoPanel(f, f.Rango, false, "1004", "1001");
                                             return {&f.SCMDImprimir, &f.Rango.FPLICuentadesde};
                                         },
             panelCuenta.c_str()},
            {"batch statements, dates",
             [](RangosInvertidos& t) -> std::
                                         pair<ui::Button*, ui::Control*> {
                                             auto& f = t.listado<MFRMListadoresumendecuenta>(
                                                 [](auto& l) { l.Listado = 3; });
                                             f.FPDTDesde.setText("10/03/2024");
                                             f.FPDTHasta.setText("09/03/2024");
                                             return {&f.SCMDImprimir, &f.FPDTDesde};
                                         },
             "Verifique las fechas solicitadas\r\nVencimientos: el hasta es anterior al desde."},
        };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Preparing comes before the two counts below, so whatever opening the form and typing add
        // to them is not charged to the click.
        const auto [boton, desde] = c.preparar(*this);
        // The log and the call counter run on from row to row, so each row compares them with
        // their values just before its click instead of with zero.
        const std::size_t mostrados = host_.modalLog().size();
        const int llamadas = escucha_->cantidad;
        // Queued before the click because the message comes up while the click is still running.
        host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, MsgResult::OK, "Atención");
        form_->clickControl(*boton);
        EXPECT_EQ(host_.pendingAnswers(), 0u) << "the refusal was shown";
        // Compares addresses: the active control must be the very start field the row returned,
        // not just a field of the same range.
        EXPECT_EQ(form_->activeControl(), desde);
        EXPECT_EQ(escucha_->cantidad, llamadas) << "no listing called";
        EXPECT_EQ(host_.modalLog().size(), mostrados) << "no preview nor statement shown";
    }
}

// The panel puts a refused range back to the whole range, in its fields and in what it lists: the
// next run of the balances lists UEN 1 to 99 and accounts 1 to 999999, as the fields show.
TEST_P(RangosInvertidos, ARefusedPanelRangeListsTheWholeRangeNext) {
    // Both pairs of the panel are tried, each on a newly opened form, so the second pass does not
    // inherit fields the first one reset.
    for (const bool uen : {true, false}) {
        SCOPED_TRACE(uen ? "UEN" : "accounts");
        auto& f = listado<MFRMListadosaldosctacte>([](auto& l) { l.tipo = 1; });
        rangoPanel(f, f.Rango, uen, uen ? "7" : "1004", uen ? "1" : "1001");
        // Gives just the first line of the message; the table of the test above checks the full
        // text.
        host_.expectMessage("Verifique el rango solicitado", MsgResult::OK, "Atención");
        f.clickControl(f.SCMDImprimir);
        leerVistaPrevia();
        // Nothing is typed between the two clicks, so this run uses exactly what the refusal left
        // in the panel.
        f.clickControl(f.SCMDImprimir);
        const std::vector<std::string>& a = llamada("List_SaldosCuentas");
        // Stops the test if there are fewer than four arguments, since the next check copies the
        // first four by iterator.
        ASSERT_GE(a.size(), 4u);
        // Both starts come first and then both ends: UEN from 1, account from 1, UEN to 99,
        // account to 999999. The pair that was not typed must be whole as well.
        EXPECT_EQ((std::vector<std::string>(a.begin(), a.begin() + 4)),
                  (std::vector<std::string>{"1", "1", "99", "999999"}));
        // What was listed and what is shown are checked apart, since the panel could reset one and
        // not the other. Only the refused pair is read: 1-99 for UEN, 1-999999 for accounts.
        EXPECT_EQ(uen ? f.Rango.FPLIUendesde.text() + "-" + f.Rango.FPLIUenhasta.text()
                      : f.Rango.FPLICuentadesde.text() + "-" + f.Rango.FPLICuentahasta.text(),
                  uen ? "1-99" : "1-999999");
    }
}

// A range whose ends meet is in order: its listing is called (and previews, or says it has nothing to
// list) without a refusal.
TEST_P(RangosInvertidos, ARangeWhoseEndsMeetIsListed) {
    admin->execute("INSERT INTO DEPOSITOS (DEP_DEPOSITO, DEP_DESCRIPCION, DEP_UEN) VALUES (3, 'Norte', 1)");
    s().GLO_UsaDepositosAjenos = true;
    // Replaces the fixture's listener with one for the six procedures the rows below expect. A row
    // for another listing needs its procedure added here.
    escucha_ = std::make_unique<listadostest::CatalogoEscucha>(std::vector<std::string>{
        "List_SaldosCuentas", "List_SaldosMovimientosEmi", "List_FacturacionPeriodoCabeza",
        "List_SaldosPorEmision", "List_StockxFacturacion", "List_MovimientosDeposito"});
    // The assignment above destroyed the earlier listener, so the session must point to the new
    // one's catalogue before any form is opened on it.
    s().Catalogo = &escucha_->catalogo;
    struct Caso {
        const char* nombre;
        const char* procedimiento;
        bool vacio;  // the listing has nothing for the fixture: it says so instead of the preview
        std::function<ui::Button*(RangosInvertidos&)> preparar;
    };
    const Caso casos[] = {
        {"balances of UEN 7 alone", "List_SaldosCuentas", false,
         [](RangosInvertidos& t) -> ui::Button* {
             auto& f = t.listado<MFRMListadosaldosctacte>([](auto& l) { l.tipo = 1; });
             // A range is inverted only when its end is below its start; 7 is not below 7, so this
             // one must go through.
             rangoPanel(f, f.Rango, true, "7", "7");
             return &f.SCMDImprimir;
         }},
        {"movements by issue date of one day", "List_SaldosMovimientosEmi", false,
         [](RangosInvertidos& t) -> ui::Button* {
             auto& f = t.listado<MFRMListadoMovimientosPorEmision>();
             f.FPDTDesde.setText("10/02/2024");
             f.FPDTHasta.setText("10/02/2024");
             return &f.SCMDImprimir;
         }},
        {"invoicing of one day", "List_FacturacionPeriodoCabeza", true,
         [](RangosInvertidos& t) -> ui::Button* {
             auto& f = t.listado<MFRMListadosGenerales>([](auto& l) { l.Listado = 19; });
             f.FPDTFechadesde.setText("01/03/2024");
             f.FPDTFechahasta.setText("01/03/2024");
             return &f.SCMDAceptar;
         }},
        {"balances between dates of one day", "List_SaldosPorEmision", false,
         [](RangosInvertidos& t) -> ui::Button* {
             auto& f = t.listado<MFRMListadosEntreFecha>([](auto& l) { l.Listado = 1; });
             f.FPDTFechadesde.setText("01/03/2024");
             f.FPDTFechahasta.setText("01/03/2024");
             return &f.SCMDAceptar;
         }},
        {"warehouse movements of one warehouse", "List_MovimientosDeposito", true,
         [](RangosInvertidos& t) -> ui::Button* {
             auto& f = t.listado<MFRMListadosGenerales>([](auto& l) { l.Listado = 6; });
             f.FPLIDeposito.setText("3");
             f.FPLIDepositofinal.setText("3");
             // The item groups are a second range of this listing. Ending it at ZZ keeps it in
             // order even for a start such as VS, so only the warehouses, 3 to 3, are on trial.
             f.FTXTRubroFinal.setText("ZZ");
             return &f.SCMDAceptar;
         }},
        {"movements for stock of one concept", "List_StockxFacturacion", true,
         [](RangosInvertidos& t) -> ui::Button* {
             auto& f = t.listado<MFRMListadosGenerales>([](auto& l) { l.Listado = 23; });
             f.FPLIArticuloDesde.setText("20");
             f.FPLIArticuloHasta.setText("20");
             return &f.SCMDAceptar;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ui::Button* boton = c.preparar(*this);
        // Cleared after the form is ready, so the count below speaks for this click and not for an
        // earlier row.
        escucha_->llamadas.clear();
        // Either way the reply is arranged before the click: an empty listing answers with a
        // message, the others open a preview that has to be read.
        if (c.vacio)
            host_.expectMessage("No hay datos para listar", MsgResult::OK);
        else
            leerVistaPrevia();
        form_->clickControl(*boton);
        EXPECT_EQ(escucha_->llamadas.count(c.procedimiento), 1u) << "its listing was called";
        // Nothing queued is left over, so in the empty rows the message about having no data did
        // appear.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
    }
}

}  // namespace
