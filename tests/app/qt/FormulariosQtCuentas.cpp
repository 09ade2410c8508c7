// The offscreen form table (FormulariosQt.h): the account master: browse, edit, sub-records, groupings,
// mailings and listings.
#include "accounts/bank_accounts/MFRMGrillaMaestroCuentasCtasBancarias.h"
#include "accounts/bank_accounts/MFRMNovedadesMaestroCuentasCtasBancarias.h"
#include "accounts/batch/MFRMListadoresumendecuenta.h"
#include "accounts/browse/MFRMGrillaMaestroCuentas.h"
#include "accounts/classifiers/MFRMGrillaClasificador.h"
#include "accounts/classifiers/MFRMNovedadesClasificador.h"
#include "accounts/closing/MFRMCierreCtasCtes.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactos.h"
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactosEnvioEmail.h"
#include "accounts/contacts/MFRMNovedadesMaestroCuentasContactos.h"
#include "accounts/delivery_places/MFRMGrillaMaestroCuentasLugEntrega.h"
#include "accounts/delivery_places/MFRMNovedadesMaestroCuentasLugEntrega.h"
#include "accounts/edit/MFRMNovedadesCuentas.h"
#include "accounts/email/MFRMEnvioEmailNuevo.h"
#include "accounts/groupings/MFRMAgrupacionesXcta.h"
#include "accounts/groupings/MFRMGrillaAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupaciones.h"
#include "accounts/groupings/MFRMNovedadesAgrupacionesCbtes.h"
#include "accounts/incidents/MFRMGrillaMaestroCuentasIncidentes.h"
#include "accounts/incidents/MFRMNovedadesMaestroCuentasIncidentes.h"
#include "accounts/labels/MFRMMailing.h"
#include "accounts/labels/MFRMMailingImpresion.h"
#include "accounts/labels/MFRMMailingMarcadoAvanzado.h"
#include "accounts/listings/MFRMListadoContactos.h"
#include "accounts/listings/MFRMListadoCuentas.h"
#include "accounts/listings/MFRMListadoCuentasAgrupacion.h"
#include "accounts/listings/MFRMListadoDiferenciaCotizacionPendientes.h"
#include "accounts/listings/MFRMListadoMovimientosPorEmision.h"
#include "accounts/listings/MFRMListadoServiciosPendientesFacturar.h"
#include "accounts/listings/MFRMListadosEntreFecha.h"
#include "accounts/listings/MFRMListadosGenerales.h"
#include "accounts/listings/MFRMListadosaldosctacte.h"
#include "accounts/listings/MFRMListadosaldosvencidos.h"
#include "accounts/listings/MFRMListadosaldosvencimientos.h"
#include "accounts/mailing/MFRMEmailsEnviados.h"
#include "accounts/mailing/MFRMEnvioEmail.h"
#include "accounts/mailing/MFRMGrillaNotasModelo.h"
#include "accounts/mailing/MFRMNovedadesNotasModelo.h"
#include "accounts/mailing/MFRMSeleccionCuentas.h"
#include "accounts/marks/MFRMMaestroCuentasMarcas.h"
#include "accounts/potential_customers/MFRMGrillaPotencialesClientes.h"
#include "accounts/potential_customers/MFRMNovedadesPotencialesClientes.h"
#include "tests/app/qt/FormulariosQt.h"
#include "treasury/library/Parametros.h"

#include <memory>
#include <string>

namespace formulariosqt {

namespace {

// Supplies the same parameterised suite with a second set of named form builders, each returning a
// newly built form that the caller owns. Context reaches a form by three routes: session globals
// written before construction, public fields set after it, and properties assigned by name once
// load() has run. Which route a row takes depends on the form, so a new row should be copied from
// one for a similar form. Rows that need only the first activation, or the common sub-record
// setup, delegate to the helper templates. Most account rows use unit 1 and code 1001, so they
// lean on the same test data.
const Caso kCasos[] = {
    {"MFRMGrillaMaestroCuentas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The mode is written even though it is empty, so the row does not depend on what the
         // session held before. The next row opens the same class with "S", and that one value is
         // the only difference between the two cases.
         e.s.GLO_Modo = "";  // from the menu: the browse
         auto f = std::make_unique<accounts::MFRMGrillaMaestroCuentas>(e.s);
         // The sequence is construct, load, then flag the first activation. Setting the flag last
         // means that nothing load() writes can undo it before the caller receives the form.
         f->load();
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaMaestroCuentas_S",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "S";  // an account field's lookup
         auto f = std::make_unique<accounts::MFRMGrillaMaestroCuentas>(e.s);
         f->load();
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMNovedadesCuentas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "A";  // the browse's "&Agregar"
         // Zero in both the unit and the code stands for no chosen account, which suits adding a
         // new one. Writing them explicitly keeps an earlier selection in the session from
         // reaching the form.
         e.s.GLO_UenElegida = 0;
         e.s.GLO_CodigoElegido = 0;
         return conPrimeraActivacion<accounts::MFRMNovedadesCuentas>(e.s);
     }},
    // The grain library's signer check on an account whose signer data is missing: modification.
    {"MFRMNovedadesCuentas_Firmante",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "M";
         // Modification needs an existing account, so unit and code are set together with the
         // mode, all before the form is built. The case shows the signer check only while account
         // 1/1001 in the test data still lacks its signer details; completing them there would
         // change what this row covers.
         e.s.GLO_UenElegida = 1;
         e.s.GLO_CodigoElegido = 1001;
         return conPrimeraActivacion<accounts::MFRMNovedadesCuentas>(e.s);
     }},
    {"MFRMEnvioEmailNuevo",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMEnvioEmailNuevo>(e.s);  // the visible dialog
         f->CuentaUen = 1;
         f->CuentaMae = 1001;
         // The recipient is under .test, a top-level domain reserved for testing, so it cannot
         // belong to a real mailbox. Keep any replacement under a reserved domain too.
         f->EmailDestino = "administracion@losaromos.test";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaMaestroCuentasContactos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "M";  // from the account browse's pop-up
         auto f = std::make_unique<accounts::MFRMGrillaMaestroCuentasContactos>(e.s);
         f->load();
         // Properties are assigned after load(), so load() cannot overwrite them. They are
         // addressed by strings, which the compiler does not check against the form: a misspelt
         // name still builds. The value types differ on purpose, with a 16-bit unit, a 32-bit
         // account code and a text name. The name is supplied here as a literal, so it has to be
         // kept in step with account 1/1001 by hand.
         f->AsignarPropiedad("FPLIUen", db::Value(std::int16_t{1}));
         f->AsignarPropiedad("FPLICodigoCuenta", db::Value(std::int32_t{1001}));
         f->AsignarPropiedad("FTXTNombre", db::Value("Agropecuaria Los Aromos S.R.L."));
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMNovedadesMaestroCuentasContactos",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "A";
         auto f = std::make_unique<accounts::MFRMNovedadesMaestroCuentasContactos>(e.s);
         f->load();
         // The edit form takes the same account through one call, with the unit and code as text,
         // where the browse above takes typed values property by property. Here too the call
         // follows load().
         f->AsignarCuenta("1", "1001", "Agropecuaria Los Aromos S.R.L.");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaMaestroCuentasContactosEnvioEmail",
     [](Entorno& e) {
         return conPrimeraActivacion<accounts::MFRMGrillaMaestroCuentasContactosEnvioEmail>(e.s);
     }},
    {"MFRMGrillaMaestroCuentasCtasBancarias",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaMaestroCuentasCtasBancarias>(e, "M"); }},
    {"MFRMNovedadesMaestroCuentasCtasBancarias",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesMaestroCuentasCtasBancarias>(e); }},
    {"MFRMGrillaMaestroCuentasLugEntrega",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaMaestroCuentasLugEntrega>(e, ""); }},
    {"MFRMNovedadesMaestroCuentasLugEntrega",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesMaestroCuentasLugEntrega>(e); }},
    {"MFRMGrillaMaestroCuentasIncidentes",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaMaestroCuentasIncidentes>(e, "M"); }},
    {"MFRMNovedadesMaestroCuentasIncidentes",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesMaestroCuentasIncidentes>(e); }},
    {"MFRMGrillaClasificador",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";
         auto f = std::make_unique<accounts::MFRMGrillaClasificador>(e.s);
         // Set explicitly, so the case does not rest on the constructor's default for this field.
         f->CuentasSeguras = false;
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesClasificador",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<accounts::MFRMNovedadesClasificador>(e.s);
     }},
    {"MFRMMaestroCuentasMarcas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";
         auto f = std::make_unique<accounts::MFRMMaestroCuentasMarcas>(e.s);
         f->load();
         // The same three properties and types as in the contacts browse, again after load(); a
         // change to the sample account has to be made in both rows.
         f->AsignarPropiedad("FPLIUen", db::Value(std::int16_t{1}));
         f->AsignarPropiedad("FPLICodigoCuenta", db::Value(std::int32_t{1001}));
         f->AsignarPropiedad("FTXTNombre", db::Value("Agropecuaria Los Aromos S.R.L."));
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaAgrupaciones",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";  // from the menu: the browse
         auto f = std::make_unique<accounts::MFRMGrillaAgrupaciones>(e.s);
         // This form spells the flag primeractivacion, while others use PrimeraActivacion. C++
         // names are case-sensitive, so check the form's own spelling when copying a row. The flag
         // is set directly here, without the conPrimeraActivacion helper.
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesAgrupaciones",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<accounts::MFRMNovedadesAgrupaciones>(e.s);
     }},
    {"MFRMNovedadesAgrupacionesCbtes",
     [](Entorno& e) {
         e.s.GLO_Modo = "";
         return conPrimeraActivacion<accounts::MFRMNovedadesAgrupacionesCbtes>(e.s);
     }},
    {"MFRMAgrupacionesXcta",
     [](Entorno& e) {
         // This form gets its account through the session and not through fields or properties, so
         // all three globals must be in place before the helper builds it. The name is set beside
         // the code and is not derived from it: changing 1001 alone would leave the old name in
         // the session.
         e.s.GLO_UenElegida = 1;
         e.s.GLO_CodigoElegido = 1001;
         e.s.GLO_NombreElegido = "Agropecuaria Los Aromos S.R.L.";
         return conPrimeraActivacion<accounts::MFRMAgrupacionesXcta>(e.s);
     }},
    {"MFRMGrillaPotencialesClientes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         e.s.GLO_Modo = "";  // from the account browse's pop-up
         auto f = std::make_unique<accounts::MFRMGrillaPotencialesClientes>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesPotencialesClientes",
     [](Entorno& e) {
         e.s.GLO_Modo = "A";
         return conPrimeraActivacion<accounts::MFRMNovedadesPotencialesClientes>(e.s);
     }},
    {"MFRMCierreCtasCtes",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMCierreCtasCtes>(e.s); }},
    {"MFRMMailing", [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMMailing>(e.s); }},
    {"MFRMMailingImpresion",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMMailingImpresion>(e.s); }},
    {"MFRMMailingMarcadoAvanzado",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMMailingMarcadoAvanzado>(e.s); }},
    {"MFRMSeleccionCuentas",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMSeleccionCuentas>(e.s); }},
    {"MFRMGrillaNotasModelo",
     [](Entorno& e) { return subregistros<accounts::MFRMGrillaNotasModelo>(e, ""); }},
    {"MFRMNovedadesNotasModelo",
     [](Entorno& e) { return edicionSubregistro<accounts::MFRMNovedadesNotasModelo>(e); }},
    {"MFRMEmailsEnviados",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMEmailsEnviados>(e.s); }},
    {"MFRMEnvioEmail",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMEnvioEmail>(e.s);  // the visible dialog
         f->CuentaUen = 1;
         f->CuentaMae = 1001;
         // Only the path is assigned; the row neither creates the file nor checks that it exists.
         // A test that went on to attach or send it would have to provide the file first.
         f->ArchivoPDF = "/tmp/FC-0003A00001234.PDF";
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoresumendecuenta",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::MFRMListadoresumendecuenta>(e.s);
         // Listado picks the variant of the listing, and its numbers belong to each form class: 5
         // is the widest here, whereas MFRMListadosEntreFecha uses 1 and MFRMListadosGenerales
         // uses 2. Do not carry a value from one row to another.
         f->Listado = 5;  // the widest: the two bases shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosaldosctacte",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadosaldosctacte>(e.s);
         f->tipo = 1;  // the widest: "Total Vencido" shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosaldosvencidos",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadosaldosvencidos>(e.s); }},
    {"MFRMListadosaldosvencimientos",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadosaldosvencimientos>(e.s); }},
    {"MFRMListadoCuentas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadoCuentas>(e.s);
         // Zero is a real choice of listing here and not a missing value, so it is written out
         // instead of being left to the default.
         f->Listado = 0;  // the general roll: VAT condition and marks shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoCuentasAgrupacion",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadoCuentasAgrupacion>(e.s); }},
    {"MFRMListadoDiferenciaCotizacionPendientes",
     [](Entorno& e) {
         return conPrimeraActivacion<accounts::MFRMListadoDiferenciaCotizacionPendientes>(e.s);
     }},
    {"MFRMListadoMovimientosPorEmision",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         // Supervisor status is a session value, so it is set before the form is built, next to
         // the parameters. The filter below belongs to the form and can only be set once the
         // object exists.
         e.s.GLO_EsSupervisor = true;
         auto f = std::make_unique<accounts::MFRMListadoMovimientosPorEmision>(e.s);
         f->FiltroComprobantesMovimientos = true;  // the widest: the voucher types shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosEntreFecha",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         treasury::IECargarParametros(e.s);
         auto f = std::make_unique<accounts::MFRMListadosEntreFecha>(e.s);
         f->Listado = 1;  // the widest: the responsible shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadosGenerales",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadosGenerales>(e.s);
         f->Listado = 2;  // the widest: item groups, type, commercialisation and order shown
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoServiciosPendientesFacturar",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         auto f = std::make_unique<accounts::MFRMListadoServiciosPendientesFacturar>(e.s);
         f->Uen = 1;
         f->cuenta = 1001;
         // The caption repeats by hand what the two fields above hold: unit 1 and account 1001
         // give "1-1001-" followed by a name. Nothing in the row ties them together, so changing
         // cuenta without this text would show one account and hold another.
         f->MLBLCuenta.setCaption("1-1001-Cuenta de prueba");
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMListadoContactos",
     [](Entorno& e) { return conPrimeraActivacion<accounts::MFRMListadoContactos>(e.s); }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
