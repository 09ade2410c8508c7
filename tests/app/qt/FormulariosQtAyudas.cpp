// The offscreen form table (FormulariosQt.h): the lookup dialogs, the exchange-rate tables and the voucher
// books.
#include "lookups/IEMFRMAyuAgrupaciones.h"
#include "lookups/IEMFRMAyuAnalisisCuentas.h"
#include "lookups/IEMFRMAyuCodigoPostal.h"
#include "lookups/IEMFRMAyuConceptosSucursal.h"
#include "lookups/IEMFRMSelCheques.h"
#include "lookups/MFRMAyuBancos.h"
#include "lookups/MFRMAyuBancosCuentas.h"
#include "lookups/MFRMAyuCajas.h"
#include "lookups/MFRMAyuCheques.h"
#include "lookups/MFRMAyuConContables.h"
#include "lookups/MFRMAyuDocContable.h"
#include "lookups/MFRMAyuGruContables.h"
#include "lookups/MFRMAyuMonedas.h"
#include "lookups/MFRMAyuPlanCuentas.h"
#include "lookups/MFRMAyuPresentacionesPlanta.h"
#include "lookups/MFRMAyuSucursales.h"
#include "lookups/MFRMAyuTarcredito.h"
#include "lookups/MFRMAyuTipComprobante.h"
#include "lookups/MFRMAyuValores.h"
#include "lookups/MFRMAyudasubdiario.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedas.h"
#include "lookups/exchange_rates/IEMFRMCambiosMonedasFechas.h"
#include "lookups/exchange_rates/IEMFRMGrillaCambiosMonedas.h"
#include "lookups/voucher_books/IEMFRMGrillaTalonariosComprobantes.h"
#include "lookups/voucher_books/IEMFRMTalonariosComprobantes.h"
#include "lookups/vouchers/MFRMAyuCodComprobante.h"
#include "tests/app/qt/FormulariosQt.h"

#include <memory>
#include <string>

namespace formulariosqt {

namespace {

// Supplies the lookup, exchange-rate and voucher-book rows to the FormulariosQt parameterised
// suite. A row holds a test name and a factory, so no form exists until `crear` is called with the
// environment. Forms that need only selection mode use `ayuda<T>` directly. `enModo` takes a
// second argument, the mode, so those rows wrap it in a lambda, and rows that need more inputs set
// them on the finished form before handing it over.
const Caso kCasos[] = {
    {"MFRMAyuBancos", ayuda<lookups::MFRMAyuBancos>},
    {"MFRMAyuBancosCuentas", ayuda<lookups::MFRMAyuBancosCuentas>},
    {"MFRMAyuCajas", ayuda<lookups::MFRMAyuCajas>},
    {"MFRMAyuMonedas", ayuda<lookups::MFRMAyuMonedas>},
    {"MFRMAyuTarcredito", ayuda<lookups::MFRMAyuTarcredito>},
    {"MFRMAyuSucursales", ayuda<lookups::MFRMAyuSucursales>},
    {"MFRMAyuValores", ayuda<lookups::MFRMAyuValores>},
    {"IEMFRMAyuConceptosSucursal", ayuda<lookups::IEMFRMAyuConceptosSucursal>},
    {"IEMFRMAyuCodigoPostal", ayuda<lookups::IEMFRMAyuCodigoPostal>},
    {"IEMFRMAyuAgrupaciones", ayuda<lookups::IEMFRMAyuAgrupaciones>},
    {"IEMFRMAyuAnalisisCuentas", ayuda<lookups::IEMFRMAyuAnalisisCuentas>},
    {"MFRMAyuTipComprobante", ayuda<lookups::MFRMAyuTipComprobante>},
    {"MFRMAyuCodComprobante", ayuda<lookups::MFRMAyuCodComprobante>},
    {"IEMFRMGrillaCambiosMonedas",
     [](Entorno& e) { return enModo<lookups::IEMFRMGrillaCambiosMonedas>(e, 6); }},
    // The dollar's rates of one day read-only, as a document's "Cot." opens them.
    {"IEMFRMGrillaCambiosMonedas_Cot",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // `enModo` returns the form as its base type, with `Action` 4 and the first activation
         // already set. The fields below belong to the concrete class, hence the cast.
         auto f = enModo<lookups::IEMFRMGrillaCambiosMonedas>(e, 4);
         // `g` is only a view of the form: `f` keeps ownership and is what the factory returns. A
         // reference cast to the wrong class throws std::bad_cast instead of giving a null to
         // test.
         auto& g = dynamic_cast<lookups::IEMFRMGrillaCambiosMonedas&>(*f);
         // Both ends take the text of one `now()` call, so the range is exactly one day even if
         // the case runs across midnight.
         g.ParFechaDesde = g.ParFechaHasta = db::DateTime::now().ddmmyyyy();
         g.parmoneda = 2;
         return f;
     }},
    {"IEMFRMCambiosMonedas", [](Entorno& e) { return enModo<lookups::IEMFRMCambiosMonedas>(e, 1); }},
    {"IEMFRMCambiosMonedasFechas",
     [](Entorno& e) { return enModo<lookups::IEMFRMCambiosMonedasFechas>(e, 1); }},
    {"IEMFRMGrillaTalonariosComprobantes",
     [](Entorno& e) { return enModo<lookups::IEMFRMGrillaTalonariosComprobantes>(e, 0); }},
    {"IEMFRMTalonariosComprobantes",
     [](Entorno& e) { return enModo<lookups::IEMFRMTalonariosComprobantes>(e, 1); }},
    {"MFRMAyuPresentacionesPlanta", ayuda<lookups::MFRMAyuPresentacionesPlanta>},
    {"MFRMAyuPlanCuentas", ayuda<lookups::MFRMAyuPlanCuentas>},
    {"MFRMAyuConContables", ayuda<lookups::MFRMAyuConContables>},
    {"MFRMAyuGruContables", ayuda<lookups::MFRMAyuGruContables>},
    {"MFRMAyuDocContable", ayuda<lookups::MFRMAyuDocContable>},
    {"MFRMAyudasubdiario", ayuda<lookups::MFRMAyudasubdiario>},
    // "Cartera" of an outgoing cheque line: the portfolio's cheques, listed.
    {"MFRMAyuCheques",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // `ayuda` leaves `Action` at 5; the lines below add what the opener passes, before the
         // form can be shown.
         auto f = ayuda<lookups::MFRMAyuCheques>(e);
         auto& d = dynamic_cast<lookups::MFRMAyuCheques&>(*f);
         d.FI_ClaseValor = 2;
         d.origencheque = 0;
         // This separates the row from IEMFRMSelCheques below, which gets the same `FI_ClaseValor`
         // and `origencheque` but no `Contexto`.
         d.Contexto = lookups::contextocheques::Cartera;
         return f;
     }},
    // The portfolio button of a bank deposit in pesos: several of the portfolio's cheques at once.
    {"IEMFRMSelCheques",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = ayuda<lookups::IEMFRMSelCheques>(e);
         auto& d = dynamic_cast<lookups::IEMFRMSelCheques&>(*f);
         d.FI_ClaseValor = 2;
         d.origencheque = 0;
         // Currency 1 goes with the deposit in pesos, where the "Cot." row above passes 2 for the
         // dollar.
         d.parmoneda = 1;
         d.parestado = 1;
         return f;
     }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
