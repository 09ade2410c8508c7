// The offscreen form table (FormulariosQt.h): the current accounts: statements, analytic query, selections,
// VAT adjustments, ageing and numerals.
#include "accounts/ageing/MFRMAnticuacion.h"
#include "accounts/analytic/IEMFRMCtaCteAnalitica.h"
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "accounts/due_dates/MFRMModificacionDescripcionVtos.h"
#include "accounts/due_dates/MFRMModificacionFechaVto.h"
#include "accounts/due_dates/MFRMVervtosdeuncomprobante.h"
#include "accounts/numerals/MFRMNovedadesTasaDiaria.h"
#include "accounts/numerals/MFRMNumerales.h"
#include "accounts/numerals/MFRMNumeralesDetalleDiario.h"
#include "accounts/opening_balance/MFRMSaldoApertura.h"
#include "accounts/projection/MFRMProyeccionDeuda.h"
#include "accounts/reminder/MFRMNotaAmigableDeReclamoDeuda.h"
#include "accounts/selection/IEMFRMSelComTerceros.h"
#include "accounts/selection/IEMFRMSelCtaCteAn.h"
#include "accounts/selection/IEMFRMSelCtaCtePops.h"
#include "accounts/selection/IEMFRMSelCtaCteVales.h"
#include "accounts/statement/MFRMVercuentacorriente.h"
#include "accounts/statement/MFRMVercuentacorrienteFlete.h"
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"
#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/library/Parametros.h"

#include <memory>
#include <string>

namespace formulariosqt {

namespace {

// Feeds a parameterised GoogleTest suite with named cases, so that the same test bodies run over
// many forms. Each row pairs a name with a lambda that takes the test environment, builds one form
// from the session `e.s` and hands its ownership back to the caller. Session values are written
// before construction, because the form receives the session in its constructor; the form's own
// fields can only be set afterwards. Rows that set nothing return the form just as its constructor
// left it. The unnamed namespace keeps this kCasos apart from the array of the same name in the
// account master table.
const Caso kCasos[] = {
    {"MFRMVercuentacorriente_C",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // Runs on the session before the form is built from it, so the constructor already meets
         // the state this call leaves. Moved below make_unique, it would come too late for
         // anything the constructor reads.
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "C";  // the menu's "Visualización Resúmen"
         auto f = std::make_unique<accounts::MFRMVercuentacorriente>(e.s);
         // This row pairs mode "C" with "V", and the next pairs "d" with "E". The same class
         // therefore appears twice, and the suffixes _C and _d keep the two case names distinct.
         f->VencEmi = "V";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMVercuentacorriente_d",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "d";  // discriminated by currency, by issue date
         auto f = std::make_unique<accounts::MFRMVercuentacorriente>(e.s);
         f->VencEmi = "E";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMVercuentacorrienteFlete_C",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         e.s.GLO_Modo = "C";  // the menu's "Resúmen Cuenta &Flete"
         auto f = std::make_unique<accounts::MFRMVercuentacorrienteFlete>(e.s);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMAnticuacion", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMAnticuacion>(e.s); }},
    {"IEMFRMGrillaAjustesIva",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         // The mode goes to the helper as a number: 6 here, 1 and 4 in the next two rows. With no
         // trailing return type, the lambda returns exactly the type that enModo returns.
         return enModo<accounts::IEMFRMGrillaAjustesIva>(e, 6);
     }},
    {"IEMFRMAjustesIva",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         return enModo<accounts::IEMFRMAjustesIva>(e, 1);
     }},
    {"IEMFRMCtaCteAnalitica",
     [](Entorno& e) {
         treasury::IECargarParametros(e.s);
         return enModo<accounts::IEMFRMCtaCteAnalitica>(e, 4);
     }},
    {"IEMFRMDetallePagosAplicados",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::IEMFRMDetallePagosAplicados>(e.s);
         f->LOC_Accion = 4;
         f->primeractivacion = true;
         // The braces fix the integer width handed to db::Value: 16 bits for three of these
         // fields, 32 for FI_CodigoMae. The value 1001 would also fit in 16 bits, so the wider
         // type is a deliberate part of the data and not forced by the number.
         f->FI_TipoEntidad = db::Value(std::int16_t{1});
         f->FI_CodigoSuc = db::Value(std::int16_t{1});
         f->FI_CodigoMae = db::Value(std::int32_t{1001});
         f->FI_CuotaCbante = db::Value(std::int16_t{1});
         return f;
     }},
    {"IEMFRMSelCtaCteAn",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::IEMFRMSelCtaCteAn>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         return f;
     }},
    {"IEMFRMSelComTerceros",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::IEMFRMSelComTerceros>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         return f;
     }},
    {"IEMFRMSelCtaCtePops",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::IEMFRMSelCtaCtePops>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         // Only this selection form needs a kind as well as an action. The constant comes from the
         // form's own class, so the row follows if its value changes.
         f->FI_TipoPops = accounts::IEMFRMSelCtaCtePops::kPopsVarios;
         return f;
     }},
    {"IEMFRMSelCtaCteVales",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::IEMFRMSelCtaCteVales>(e.s);
         f->Action = 5;
         f->primeractivacion = true;
         return f;
     }},
    // Its opening checks the mail service and asks for the account at once: shown as laid out.
    {"MFRMNotaAmigableDeReclamoDeuda",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMNotaAmigableDeReclamoDeuda>(e.s);
     }},
    {"MFRMProyeccionDeuda",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMProyeccionDeuda>(e.s); }},
    {"MFRMNumerales", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMNumerales>(e.s); }},
    {"MFRMNovedadesTasaDiaria",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMNovedadesTasaDiaria>(e.s);
         f->TipoTasa = "D";
         // The grid gets its 30 rows here, before the form is handed over, so the row does not
         // wait for rates to be read to have a grid of some height.
         f->FSPRTasas.setMaxRows(30);
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMNumeralesDetalleDiario",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMNumeralesDetalleDiario>(e.s);
         f->LOC_DeuAcr = "D";
         f->PrimeraActivacion = true;
         return f;
     }},
    // The statements' dialogs, as laid out before they read their movement.
    {"MFRMModificacionFechaVto",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // With no field to set, no local variable is needed: the temporary pointer converts
         // straight to a pointer to the base form. PrimeraActivacion is left as the constructor
         // set it, which the rows above do not do when they want the opening to run.
         return std::make_unique<accounts::MFRMModificacionFechaVto>(e.s);
     }},
    {"MFRMModificacionDescripcionVtos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMModificacionDescripcionVtos>(e.s);
     }},
    {"MFRMVervtosdeuncomprobante",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMVervtosdeuncomprobante>(e.s);
     }},
    {"MFRMSaldoApertura",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<accounts::MFRMSaldoApertura>(e.s);
     }},
    {"MFRMNovedadesVencimientos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         return std::make_unique<documents::MFRMNovedadesVencimientos>(e.s);
     }},
};

}  // namespace

// ValuesIn copies the rows, and each one becomes a parameter of every TEST_P in FormulariosQt.
// GoogleTest requires the names produced by nombreDelCaso to be unique within the instantiation
// and made of letters, digits and underscores, so keep to that when naming a new row.
INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
