// The offscreen form table (FormulariosQt.h): the master-data catalogues: their lookup grids and edit forms.
#include "catalogs/MFRMGrillaActividades.h"
#include "catalogs/MFRMGrillaArticulo.h"
#include "catalogs/MFRMGrillaArticuloGtin.h"
#include "catalogs/MFRMGrillaArticuloSeleccion.h"
#include "catalogs/MFRMGrillaArticulosImpuestos.h"
#include "catalogs/MFRMGrillaBanco.h"
#include "catalogs/MFRMGrillaCargas.h"
#include "catalogs/MFRMGrillaCereales.h"
#include "catalogs/MFRMGrillaCodigopostal.h"
#include "catalogs/MFRMGrillaComprobantesPuertos.h"
#include "catalogs/MFRMGrillaConceptoFacturacion.h"
#include "catalogs/MFRMGrillaConductores.h"
#include "catalogs/MFRMGrillaContratosSeleccion.h"
#include "catalogs/MFRMGrillaDepositos.h"
#include "catalogs/MFRMGrillaEnvases.h"
#include "catalogs/MFRMGrillaImpuestos.h"
#include "catalogs/MFRMGrillaItemsComprobantes.h"
#include "catalogs/MFRMGrillaLocalidades.h"
#include "catalogs/MFRMGrillaPaises.h"
#include "catalogs/MFRMGrillaPartidos.h"
#include "catalogs/MFRMGrillaPlantas.h"
#include "catalogs/MFRMGrillaProductos.h"
#include "catalogs/MFRMGrillaProvincias.h"
#include "catalogs/MFRMGrillaRubros.h"
#include "catalogs/MFRMGrillaTipoCargas.h"
#include "catalogs/MFRMGrillaTipoComprobantes.h"
#include "catalogs/MFRMGrillaUnidades.h"
#include "catalogs/MFRMGrillaVendedores.h"
#include "catalogs/MFRMGrillaZonasAgricolas.h"
#include "catalogs/MFRMNovedadesActividades.h"
#include "catalogs/MFRMNovedadesArticuloGtin.h"
#include "catalogs/MFRMNovedadesArticulosImpuestos.h"
#include "catalogs/MFRMNovedadesCargas.h"
#include "catalogs/MFRMNovedadesCereales.h"
#include "catalogs/MFRMNovedadesCodigoPostal.h"
#include "catalogs/MFRMNovedadesComprobantesPuertos.h"
#include "catalogs/MFRMNovedadesConceptoFacturacion.h"
#include "catalogs/MFRMNovedadesConductores.h"
#include "catalogs/MFRMNovedadesDepositos.h"
#include "catalogs/MFRMNovedadesEP1Presupuesto.h"
#include "catalogs/MFRMNovedadesItemsComprobantes.h"
#include "catalogs/MFRMNovedadesPlantas.h"
#include "catalogs/MFRMNovedadesTipoCargas.h"
#include "catalogs/MFRMNovedadesTipoComprobantes.h"
#include "catalogs/MFRMNovedadesVendedores.h"
#include "catalogs/MFRMNovedadesZA.h"
#include "catalogs/MFRMNovedadesarticulos.h"
#include "catalogs/MFRMNovedadesrubroart.h"
#include "tests/app/qt/FormulariosQt.h"

#include <memory>
#include <string>

namespace formulariosqt {

namespace {

// Supplies the master-data rows, lookup grids and edit forms, to the FormulariosQt parameterised
// suite. Most rows go through a helper: `catalogo` puts the session in mode "S" before building a
// grid, `novedades` puts it in the mode given before building an edit form, and `ayuda` and
// `enModo` set the form's own `Action` and leave the session's mode alone. Rows that need other
// inputs build the form by hand. Session values written by a factory stay there afterwards, so a
// row must set those its form depends on.
const Caso kCasos[] = {
    {"MFRMGrillaCodigopostal", catalogo<catalogs::MFRMGrillaCodigopostal>},
    {"MFRMGrillaVendedores", catalogo<catalogs::MFRMGrillaVendedores>},
    {"MFRMGrillaVendedores_R",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The mode is written before the constructor runs, because the form receives the session
         // there and may read it at once. The same grid has its own row above in mode "S".
         e.s.GLO_Modo = "";  // the main menu's account managers
         // Built by its concrete type instead of through `catalogo`, which returns a ui::Form and
         // would need a cast to reach `Figura` and `LOC_UEN`.
         auto f = std::make_unique<catalogs::MFRMGrillaVendedores>(e.s);
         f->Figura = "R";
         f->LOC_UEN = -1;
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesVendedores",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesVendedores>(e, "A"); }},
    {"MFRMGrillaTipoComprobantes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // Same steps as `catalogo` but with another session mode, which that helper fixes at "S".
         e.s.GLO_Modo = "";
         auto f = std::make_unique<catalogs::MFRMGrillaTipoComprobantes>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesTipoComprobantes",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The book to edit is named through the session, since the form's constructor takes
         // nothing else. These values must be in place before `novedades` builds the form, and
         // must match a book in the demo data.
         e.s.GLO_TipoComprobante = "SA";  // a book of the demo company
         e.s.GLO_SucursalComprobante = 1;
         return novedades<catalogs::MFRMNovedadesTipoComprobantes>(e, "M");
     }},
    {"MFRMGrillaConductores",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // What `catalogo` does, written out so that the UEN can be set on the concrete type.
         e.s.GLO_Modo = "S";
         auto f = std::make_unique<catalogs::MFRMGrillaConductores>(e.s);
         // Set before the form is returned, so it is there by the time anything shows it. The edit
         // form's row below uses the same UEN, 1.
         f->LOC_CDRCodigoUEN = 1;
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesConductores",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // `novedades` has already set mode "A" and the first activation when it returns, and the
         // form is not shown yet, so the UEN can still be added.
         auto f = novedades<catalogs::MFRMNovedadesConductores>(e, "A");
         // The static_cast is unchecked: its class must stay the same as the template argument in
         // the line above, or the write is undefined behaviour.
         static_cast<catalogs::MFRMNovedadesConductores&>(*f).LOC_CDRCodigoUEN = 1;
         return f;
     }},
    {"MFRMGrillaBanco", catalogo<catalogs::MFRMGrillaBanco>},
    {"MFRMGrillaZonasAgricolas", catalogo<catalogs::MFRMGrillaZonasAgricolas>},
    {"MFRMGrillaActividades", catalogo<catalogs::MFRMGrillaActividades>},
    {"MFRMGrillaRubros", catalogo<catalogs::MFRMGrillaRubros>},
    {"MFRMGrillaArticulo", catalogo<catalogs::MFRMGrillaArticulo>},
    {"MFRMGrillaConceptoFacturacion", catalogo<catalogs::MFRMGrillaConceptoFacturacion>},
    {"MFRMGrillaCargas", catalogo<catalogs::MFRMGrillaCargas>},
    {"MFRMGrillaDepositos", catalogo<catalogs::MFRMGrillaDepositos>},
    {"MFRMGrillaCodigopostal_Mantenimiento",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // Second row for this grid, which the table's first row opens in mode "S". The suffix in
         // the name keeps the two tests apart.
         e.s.GLO_Modo = "";  // the main menu's "Códigos Postales"
         auto f = std::make_unique<catalogs::MFRMGrillaCodigopostal>(e.s);
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesCodigoPostal",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // The same steps as `novedades` with "M", plus the record to open.
         e.s.GLO_Modo = "M";
         // Chosen before the form is built, as the session is its only input. The code must exist
         // in the demo data, so changing that data means changing this number.
         e.s.GLO_CodigoPostalElegido = 2600;  // the demo company's
         auto f = std::make_unique<catalogs::MFRMNovedadesCodigoPostal>(e.s);
         // The edit forms spell this flag `PrimeraActivacion` and the grids `primeractivacion`, so
         // `novedades` and `catalogo` cannot be swapped between the two kinds.
         f->PrimeraActivacion = true;
         return f;
     }},
    {"MFRMGrillaLocalidades", ayuda<catalogs::MFRMGrillaLocalidades>},
    {"MFRMGrillaPartidos", ayuda<catalogs::MFRMGrillaPartidos>},
    {"MFRMGrillaProvincias", ayuda<catalogs::MFRMGrillaProvincias>},
    {"MFRMGrillaPaises", ayuda<catalogs::MFRMGrillaPaises>},
    {"MFRMGrillaCereales", catalogo<catalogs::MFRMGrillaCereales>},
    {"MFRMGrillaTipoCargas", catalogo<catalogs::MFRMGrillaTipoCargas>},
    {"MFRMGrillaProductos", catalogo<catalogs::MFRMGrillaProductos>},
    {"MFRMGrillaEnvases", catalogo<catalogs::MFRMGrillaEnvases>},
    {"MFRMGrillaImpuestos", catalogo<catalogs::MFRMGrillaImpuestos>},
    {"MFRMGrillaUnidades", catalogo<catalogs::MFRMGrillaUnidades>},
    {"MFRMGrillaItemsComprobantes", catalogo<catalogs::MFRMGrillaItemsComprobantes>},
    {"MFRMNovedadesCereales", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesCereales>(e, "A"); }},
    {"MFRMNovedadesTipoCargas",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesTipoCargas>(e, "A"); }},
    {"MFRMNovedadesCargas", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesCargas>(e, "A"); }},
    {"MFRMNovedadesItemsComprobantes",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesItemsComprobantes>(e, "A"); }},
    {"MFRMGrillaPlantas",
     [](Entorno& e) -> std::unique_ptr<ui::Form> {
         // `catalogo` would do these steps but returns the form as its base type, and the UEN has
         // to be assigned in between.
         e.s.GLO_Modo = "S";
         auto f = std::make_unique<catalogs::MFRMGrillaPlantas>(e.s);
         // As the plant validator opens it: on a UEN that exists (an unknown one opens the UEN lookup).
         f->AsignarPropiedad("FPLIUENPlanta", db::Value(e.s.GLO_UenProceso));
         // The flag goes on after the UEN, so the form is complete when it is returned. The UEN
         // comes from the session's `GLO_UenProceso` and not from a fixed number, so it follows
         // the company in use.
         f->primeractivacion = true;
         return f;
     }},
    {"MFRMNovedadesPlantas", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesPlantas>(e, "A"); }},
    {"MFRMNovedadesZA", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesZA>(e, "A"); }},
    {"MFRMNovedadesActividades",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesActividades>(e, "A"); }},
    {"MFRMGrillaContratosSeleccion", catalogo<catalogs::MFRMGrillaContratosSeleccion>},
    {"MFRMGrillaComprobantesPuertos",
     [](Entorno& e) { return enModo<catalogs::MFRMGrillaComprobantesPuertos>(e, 0); }},
    {"MFRMNovedadesComprobantesPuertos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesComprobantesPuertos>(e, "A"); }},
    {"MFRMNovedadesDepositos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesDepositos>(e, "A"); }},
    {"MFRMNovedadesrubroart", [](Entorno& e) { return novedades<catalogs::MFRMNovedadesrubroart>(e, "A"); }},
    {"MFRMNovedadesarticulos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesarticulos>(e, "A"); }},
    {"MFRMGrillaArticuloSeleccion", catalogo<catalogs::MFRMGrillaArticuloSeleccion>},
    {"MFRMGrillaArticulosImpuestos",
     [](Entorno& e) {
         // `enModo` sets only the form's `Action`, so the session's mode is written here;
         // otherwise the grid would see whatever an earlier case had left, such as the "S" of
         // `catalogo`.
         e.s.GLO_Modo = "";
         return enModo<catalogs::MFRMGrillaArticulosImpuestos>(e, 0);
     }},
    {"MFRMNovedadesArticulosImpuestos",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesArticulosImpuestos>(e, "A"); }},
    {"MFRMGrillaArticuloGtin",
     [](Entorno& e) {
         // Written for the same reason as in the article tax grid above, and before `enModo`
         // because that call constructs the form.
         e.s.GLO_Modo = "";
         return enModo<catalogs::MFRMGrillaArticuloGtin>(e, 0);
     }},
    {"MFRMNovedadesArticuloGtin",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesArticuloGtin>(e, "A"); }},
    {"MFRMNovedadesConceptoFacturacion",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesConceptoFacturacion>(e, "A"); }},
    // An own farm's budget entry on no node: every field shown, rubro and article locked.
    {"MFRMNovedadesEP1Presupuesto",
     [](Entorno& e) { return novedades<catalogs::MFRMNovedadesEP1Presupuesto>(e, "A"); }},
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Todos, FormulariosQt, ::testing::ValuesIn(kCasos), nombreDelCaso);

}  // namespace formulariosqt
