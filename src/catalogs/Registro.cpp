/*
 * Connects form names to the functions that open them, so that other modules can open a catalogue
 * by name without including its class. `RegistrarFormularios` fills the registry; each opener
 * later receives a `forms::Apertura` with the session, the caller's properties and a place for
 * results. Most entries use shared templates, while the two driver forms have openers of their own
 * because they return values through `resultado`. Nothing is constructed at registration: a form
 * exists only while its opener runs.
 */
#include "catalogs/Registro.h"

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
#include "lookups/Apertura.h"

namespace catalogs {

namespace {

// An edit form that takes its caller's inputs beside PrimeraActivacion (the item form the browse's
// origin, class range and classification filter; the article form the correction flag).
template <class F>
void AbrirConPropiedades(forms::Apertura& a) {
    // A new object for each opening, so no typed text or flag survives from the previous one; what
    // must outlive the form goes through the session.
    F f(a.sesion);
    // Must be true before the form is shown: a form based on NovedadesCatalogo does its whole
    // set-up on the first activation and, with the flag false, would keep its frames hidden.
    f.PrimeraActivacion = true;
    // Assigned before `showModal`, because the set-up that depends on these inputs runs during
    // that call.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    // Returns only when the form has been hidden, as `SalirFormulario` does after a save, a
    // confirmed exit or a failed set-up.
    f.showModal();
    f.unload();
}

// The drivers hand their key back in their own properties, read before the form is unloaded.
void AbrirGrillaConductores(forms::Apertura& a) {
    MFRMGrillaConductores g(a.sesion);
    lookups::MostrarAyuda(g, a);
    // Copied while `g` is still alive, since it is destroyed at the end of this function. The keys
    // are the property names, so the caller has to ask for exactly these spellings.
    a.resultado["LOC_CDRCodigoUEN"] = db::Value(g.LOC_CDRCodigoUEN);
    a.resultado["LOC_CDRCodigoMAE"] = db::Value(g.LOC_CDRCodigoMAE);
    a.resultado["LOC_CDRCodigo"] = db::Value(g.LOC_CDRCodigo);
    a.resultado["LOC_CDRNombre"] = db::Value(g.LOC_CDRNombre);
    a.resultado["LOC_CDRRazonSocialTransportista"] = db::Value(g.LOC_CDRRazonSocialTransportista);
}

// Follows the same steps as `AbrirConPropiedades`, except that it does not set `PrimeraActivacion`
// itself and collects results between showing and unloading.
void AbrirNovedadesConductores(forms::Apertura& a) {
    MFRMNovedadesConductores f(a.sesion);
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    // `CmdGrabar` goes back beside the three parts of the driver's key. The name and the carrier,
    // which the grid also returns, are not among these results.
    a.resultado["CmdGrabar"] = db::Value(f.CmdGrabar);
    a.resultado["LOC_CDRCodigoUEN"] = db::Value(f.LOC_CDRCodigoUEN);
    a.resultado["LOC_CDRCodigoMAE"] = db::Value(f.LOC_CDRCodigoMAE);
    a.resultado["LOC_CDRCodigo"] = db::Value(f.LOC_CDRCodigo);
    f.unload();
}

}  // namespace

// Has to run before any of these forms is opened by name. Each registered string is spelled
// exactly like the class it opens, irregular capitals included (`MFRMGrillaCodigopostal` but
// `MFRMNovedadesCodigoPostal`), so a new entry should copy the class name rather than normalise
// it.
void RegistrarFormularios(forms::Aperturas& registro) {
    using lookups::AbrirAyuda;
    using lookups::AbrirVentana;
    // A grid and its edit form are separate entries, because the grid's maintenance buttons open
    // the edit form by name too. Registering only the grid would leave those buttons without a
    // form to open.
    registro.Registrar("MFRMGrillaCodigopostal", AbrirAyuda<MFRMGrillaCodigopostal>);
    registro.Registrar("MFRMNovedadesCodigoPostal",
                       forms::AbrirConPrimeraActivacion<MFRMNovedadesCodigoPostal>);
    // The four geography lists are read-only, so no edit form is registered beside them.
    registro.Registrar("MFRMGrillaLocalidades", AbrirVentana<MFRMGrillaLocalidades>);
    registro.Registrar("MFRMGrillaPartidos", AbrirVentana<MFRMGrillaPartidos>);
    registro.Registrar("MFRMGrillaProvincias", AbrirVentana<MFRMGrillaProvincias>);
    registro.Registrar("MFRMGrillaPaises", AbrirVentana<MFRMGrillaPaises>);
    registro.Registrar("MFRMGrillaVendedores", AbrirAyuda<MFRMGrillaVendedores>);
    // Uses the opener with properties because this form takes inputs from its caller;
    // `AbrirConPrimeraActivacion` serves the forms that need nothing beyond the session and the
    // flag.
    registro.Registrar("MFRMNovedadesVendedores", AbrirConPropiedades<MFRMNovedadesVendedores>);
    // `RegistrarSeleccion` limits a grid to being opened for a choice. An opening for maintenance
    // finds it not available, even where an edit form is registered separately further down.
    registro.RegistrarSeleccion("MFRMGrillaZonasAgricolas", AbrirAyuda<MFRMGrillaZonasAgricolas>);
    registro.RegistrarSeleccion("MFRMGrillaActividades", AbrirAyuda<MFRMGrillaActividades>);
    registro.RegistrarSeleccion("MFRMGrillaArticulo", AbrirAyuda<MFRMGrillaArticulo>);
    registro.Registrar("MFRMGrillaCargas", AbrirAyuda<MFRMGrillaCargas>);
    registro.Registrar("MFRMNovedadesCargas", forms::AbrirConPrimeraActivacion<MFRMNovedadesCargas>);
    registro.Registrar("MFRMGrillaCereales", AbrirAyuda<MFRMGrillaCereales>);
    registro.Registrar("MFRMNovedadesCereales", forms::AbrirConPrimeraActivacion<MFRMNovedadesCereales>);
    registro.Registrar("MFRMGrillaTipoCargas", AbrirAyuda<MFRMGrillaTipoCargas>);
    registro.Registrar("MFRMNovedadesTipoCargas", forms::AbrirConPrimeraActivacion<MFRMNovedadesTipoCargas>);
    // Products, packaging types, taxes and units are lookups that no catalogue here edits, so they
    // use plain `Registrar` and have no edit form beside them.
    registro.Registrar("MFRMGrillaProductos", AbrirAyuda<MFRMGrillaProductos>);
    registro.Registrar("MFRMGrillaEnvases", AbrirAyuda<MFRMGrillaEnvases>);
    registro.Registrar("MFRMGrillaImpuestos", AbrirAyuda<MFRMGrillaImpuestos>);
    registro.Registrar("MFRMGrillaUnidades", AbrirAyuda<MFRMGrillaUnidades>);
    registro.Registrar("MFRMGrillaItemsComprobantes", AbrirAyuda<MFRMGrillaItemsComprobantes>);
    // The properties matter here: the browse hands over its origin, class range and classification
    // filter, which the session does not supply to this opener.
    registro.Registrar("MFRMNovedadesItemsComprobantes", AbrirConPropiedades<MFRMNovedadesItemsComprobantes>);
    registro.Registrar("MFRMGrillaBanco", AbrirAyuda<MFRMGrillaBanco>);
    // Plants, deposits and article categories: lookups and maintenance.
    registro.Registrar("MFRMGrillaPlantas", AbrirAyuda<MFRMGrillaPlantas>);
    registro.Registrar("MFRMNovedadesPlantas", forms::AbrirConPrimeraActivacion<MFRMNovedadesPlantas>);
    registro.Registrar("MFRMGrillaDepositos", AbrirAyuda<MFRMGrillaDepositos>);
    registro.Registrar("MFRMNovedadesDepositos", forms::AbrirConPrimeraActivacion<MFRMNovedadesDepositos>);
    registro.Registrar("MFRMGrillaRubros", AbrirAyuda<MFRMGrillaRubros>);
    // Needs no properties: the form reads its mode from `GLO_Modo` and its row from
    // `GLO_RubroElegido`, so the caller must set both before opening it.
    registro.Registrar("MFRMNovedadesrubroart", forms::AbrirConPrimeraActivacion<MFRMNovedadesrubroart>);
    // Articles: the edit form of the article browse.
    registro.Registrar("MFRMNovedadesarticulos", AbrirConPropiedades<MFRMNovedadesarticulos>);
    // Zones and activities: their edit forms (the grids open as lookups only).
    registro.Registrar("MFRMNovedadesZA", forms::AbrirConPrimeraActivacion<MFRMNovedadesZA>);
    // Unlike the zone form just above, this one receives its caller's properties, so the two
    // openers are not interchangeable.
    registro.Registrar("MFRMNovedadesActividades", AbrirConPropiedades<MFRMNovedadesActividades>);
    // The contract lookup of the contract fields (business::ValidarContrato).
    registro.RegistrarSeleccion("MFRMGrillaContratosSeleccion", AbrirAyuda<MFRMGrillaContratosSeleccion>);
    // The printer ports of this workstation's dot-matrix reports (main menu).
    registro.Registrar("MFRMGrillaComprobantesPuertos", AbrirVentana<MFRMGrillaComprobantesPuertos>);
    registro.Registrar("MFRMNovedadesComprobantesPuertos",
                       AbrirConPropiedades<MFRMNovedadesComprobantesPuertos>);
    // The article selection dialog, the internal taxes, the GTINs and the billing concepts.
    registro.Registrar("MFRMGrillaArticuloSeleccion", AbrirAyuda<MFRMGrillaArticuloSeleccion>);
    registro.Registrar("MFRMGrillaArticulosImpuestos", AbrirAyuda<MFRMGrillaArticulosImpuestos>);
    registro.Registrar("MFRMNovedadesArticulosImpuestos",
                       AbrirConPropiedades<MFRMNovedadesArticulosImpuestos>);
    registro.Registrar("MFRMGrillaArticuloGtin", AbrirAyuda<MFRMGrillaArticuloGtin>);
    registro.Registrar("MFRMNovedadesArticuloGtin",
                       forms::AbrirConPrimeraActivacion<MFRMNovedadesArticuloGtin>);
    registro.Registrar("MFRMGrillaConceptoFacturacion", AbrirAyuda<MFRMGrillaConceptoFacturacion>);
    registro.Registrar("MFRMNovedadesConceptoFacturacion",
                       AbrirConPropiedades<MFRMNovedadesConceptoFacturacion>);
    // The voucher books and their numbering (main menu).
    registro.Registrar("MFRMGrillaTipoComprobantes", AbrirAyuda<MFRMGrillaTipoComprobantes>);
    registro.Registrar("MFRMNovedadesTipoComprobantes",
                       forms::AbrirConPrimeraActivacion<MFRMNovedadesTipoComprobantes>);
    // The drivers of the carriers: the lookup of the driver fields and its edit form.
    registro.Registrar("MFRMGrillaConductores", AbrirGrillaConductores);
    // Needs its own opener because `AbrirConPropiedades` unloads the form without copying anything
    // into `a.resultado`, and the caller would lose the saved driver's key.
    registro.Registrar("MFRMNovedadesConductores", AbrirNovedadesConductores);
    // One entry of an own farm's budget; its caller gives the farm, the levels and the entry.
    registro.Registrar("MFRMNovedadesEP1Presupuesto", AbrirConPropiedades<MFRMNovedadesEP1Presupuesto>);
}

}  // namespace catalogs
