#pragma once
// The code validators a form's validation handler asks when the user types a code: each opens the
// code's row into `rs` (on the read connection `conexion`), which the form reads and closes. Mode
// "L" (a stored document being loaded) refuses a missing code silently, the empty set left in
// `rs`; any other mode opens the catalogue's lookup in selection mode and reads the picked row
// instead. `modoFormulario` is the
// form's own mode, passed along and not used.
#include "data/Session.h"
#include "forms/Aperturas.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace business {

// What a lookup handed back beside the chosen-row globals (forms::Apertura::resultado).
using ResultadoAyuda = std::map<std::string, db::Value, std::less<>>;

// The one place a validator's lookup grid opens, in selection mode (GLO_Modo "S"), through the form
// registry with PrimeraActivacion and the given properties; the choice comes back in
// GLO_UenElegida / GLO_CodigoElegido / GLO_NombreElegido (cleared first) and in what the lookup
// handed back. A lookup whose area is not built yet is not registered: the user is told so and
// nothing is chosen.
ResultadoAyuda AbrirAyudaSeleccion(data::Session& s, std::string_view formulario,
                                   std::vector<forms::PropiedadApertura> propiedades = {});

// The shape every catalogue validator shares, for a catalogue's own: the row of `clave` read by
// `sql` into `rs`; found is True; mode "L" is False; otherwise the catalogue's lookup `formulario`
// opens, the row of the chosen key (`elegido`, read from the lookup's chosen-row globals after it
// closed) is read again, and a row still missing shows `mensaje` ("Advertencia") and gives False.
// An empty `formulario` is a catalogue with no lookup: a missing row outside mode "L" is `mensaje`.
bool ValidarCodigoCatalogo(data::Session& s, const std::string& sql, const db::Params& clave,
                           std::string_view modo, std::string_view formulario,
                           const std::function<db::Params()>& elegido, const std::string& mensaje,
                           db::RecordSet& rs, std::vector<forms::PropiedadApertura> propiedades = {});

bool ValidarUen(data::Session& s, std::int16_t uen, std::string_view modo, std::string_view modoFormulario,
                db::RecordSet& rs);
// The rate of a tax; a missing one opens the tax-rate lookup on that tax (GLO_CodigoImpuesto) and
// reads the rate chosen there (GLO_TasaElegida).
bool ValidarImpuesto(data::Session& s, std::int16_t impuesto, std::int16_t tasa, std::string_view modo,
                     std::string_view modoFormulario, db::RecordSet& rs);
// The grain catalogues, each in the shape of ValidarCodigoCatalogo: a cereal (MFRMGrillaCereales,
// GLO_CerealElegido), a load type (MFRMGrillaTipoCargas, GLO_TipoCargaElegido), a load with the
// columns of its AFIP cereal, none without one (MFRMGrillaCargas, GLO_CargaElegida) and a product
// (MFRMGrillaProductos, GLO_ProductoElegido).
bool ValidarCereal(data::Session& s, std::int16_t cereal, std::string_view modo, db::RecordSet& rs);
bool ValidarTipoCarga(data::Session& s, std::int16_t tipoCarga, std::string_view modo, db::RecordSet& rs);
bool ValidarCarga(data::Session& s, std::int16_t carga, std::string_view modo, db::RecordSet& rs);
bool ValidarProducto(data::Session& s, std::int16_t producto, std::string_view modo, db::RecordSet& rs);
// A voucher item as a settlement line types it (a text that is no item number is no item): the row
// of ITEMSCOMPROBANTES of that code, of movement class `clase` when it is not 0 and of the
// classification filter ("*" any but "M", "DIC" the installation's own items, "LPG" only "M",
// another letter that one, "" none). A missing one opens the items lookup for that class, load and
// filter, and reads the item chosen there (GLO_ItemElegido) by its code alone.
bool ValidarItemComprobante(data::Session& s, const std::string& item, std::int32_t clase, std::int32_t carga,
                            const std::string& clasificacionNeto, std::string_view modo, db::RecordSet& rs);
// A seller code 0 counts as missing even when such a row exists.
bool ValidarVendedor(data::Session& s, std::int16_t uenVendedor, std::int32_t codigoVendedor,
                     std::string_view modo, std::string_view modoFormulario, db::RecordSet& rs);
// The driver with its account, postal code, province and VAT condition (SEGUIBLE: trackable).
// Outside mode "L" a found driver must be enabled, have its papers in date (or the user goes on
// past the question, as options 17 and 59 say), no incidents unless option 18 is "1" or the user
// goes on, and a route card.
bool ValidarConductor(data::Session& s, std::int16_t uenConductor, std::int32_t cuentaConductor,
                      std::int32_t codigoConductor, std::string_view modo, std::string_view modoFormulario,
                      db::RecordSet& rs);
// No lookup: a missing grouping outside mode "L" gives True with an empty `rs`.
bool ValidarAgrupacion(data::Session& s, std::int32_t agrupacion, std::string_view modo,
                       std::string_view modoFormulario, db::RecordSet& rs);
// CODIGO and DESCRIPCION of the account's farm; no lookup (True outside mode "L").
bool ValidarExplotacionCuenta(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                              std::int32_t explotacion, std::string_view modo,
                              std::string_view modoFormulario, db::RecordSet& rs);
// The farm's description as AGP_DESCRIPCION, so a farm can stand where a grouping is read.
bool ValidarExplotacionComoAgrupacion(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                      std::int32_t explotacion, std::string_view modo,
                                      std::string_view modoFormulario, db::RecordSet& rs);
// The voucher books of a type at a branch; no lookup in any mode.
bool ValidarTalonario(data::Session& s, const std::string& tipo, std::int16_t sucursal, std::string_view modo,
                      std::string_view modoFormulario, db::RecordSet& rs);
// The plant presentation of the grain side (PPL_CODIGOPLANTA, its plant); outside mode "L" a missing
// one opens the plant-presentation lookup.
bool ValidarPresentacionPlanta(data::Session& s, std::int32_t presentacion, std::string_view modo,
                               db::RecordSet& rs);
// True when the account has own farms; otherwise says so.
bool VerificarCuentaExplotacionPropia(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta);

// The ledger account (ASL_IMPUTACION) of one line of a settlement or invoice: by voucher and item,
// narrowed by UEN and cereal, then by the item group alone; a type with "*" stops there, types
// "C" and "V" fall back to the article's and its group's purchase or sales account. True when
// `rs` holds a row.
bool ObtenerImputacionLiquidacion(data::Session& s, const std::string& rubro, std::int32_t articulo,
                                  const std::string& tipoComprobante, const std::string& codigoComprobante,
                                  std::int32_t cereal, std::string item, std::int32_t uen, db::RecordSet& rs);

// ---- grain master data
// The grain forms' catalogues. These catalogues have no lookup grid in this program: a missing key
// outside mode "L" says the member's message ("Advertencia") and gives False, `rs` released, with
// no lookup opened. Only the grain contract has one (the contract lookup, as in ValidarContrato).
// Contract-type codes are stored as text: they are bound as their digits ("4").

bool ValidarHumedimetro(data::Session& s, std::int16_t codigo, std::string_view modo, db::RecordSet& rs);
bool ValidarTipoContrato(data::Session& s, std::int16_t codigo, std::string_view modo, db::RecordSet& rs);
bool ValidarCabezalBalanza(data::Session& s, std::int16_t cabezal, std::string_view modo, db::RecordSet& rs);
// Only CCA_CODIGO and CCA_DESCRIPCION.
bool ValidarCondicionCalidad(data::Session& s, std::int32_t condicion, std::string_view modo,
                             db::RecordSet& rs);
bool ValidarLaboratorio(data::Session& s, std::int16_t laboratorio, std::string_view modo, db::RecordSet& rs);
bool ValidarCamaraArbitral(data::Session& s, std::int16_t camara, std::string_view modo, db::RecordSet& rs);
bool ValidarPlazaVenta(data::Session& s, std::int16_t plaza, std::string_view modo, db::RecordSet& rs);
// The place with its postal code and province (a place without a postal code still counts).
bool ValidarLugar(data::Session& s, std::int16_t lugar, std::string_view modo, db::RecordSet& rs);
bool ValidarRubroObservacion(data::Session& s, std::int16_t cereal, std::int16_t rubro, std::string_view modo,
                             db::RecordSet& rs);
// The analysis type of a grain, with the grain's columns.
bool ValidarTipoAnalisis(data::Session& s, std::int16_t cereal, std::int16_t tipo, std::string_view modo,
                         db::RecordSet& rs);
bool ValidarSolicitudServicios(data::Session& s, std::int16_t uenSolicitante, std::int32_t solicitante,
                               std::int16_t carga, std::int16_t uenSolicitud, std::int32_t numeroSolicitud,
                               std::string_view modo, db::RecordSet& rs);
// A potential customer's establishment, by its number within the customer.
bool ValidarEstablecimiento(data::Session& s, std::int16_t uen, std::int32_t clientePotencial,
                            std::int32_t establecimiento, std::string_view modo, db::RecordSet& rs);
// A field plot with its establishment's columns.
bool ValidarLote(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t establecimiento,
                 std::int32_t lote, std::string_view modo, db::RecordSet& rs);
// A quota number of blanks is no quota chosen: False in every mode, no message.
bool ValidarCupoContrato(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                         std::int32_t numeroContrato, const std::string& cupo, std::string_view modo,
                         db::RecordSet& rs);
// The order by its UEN and number; the producer, load, state and campaign are what a lookup would
// start from, and are not read.
bool ValidarOrdenCompraCereal(data::Session& s, std::int16_t uenOrden, std::int32_t numeroOrden,
                              const std::string& estado, std::int16_t uenProductor, std::int32_t productor,
                              const std::string& razonSocial, std::int16_t carga,
                              const std::string& descripcionCarga, std::int32_t campania,
                              std::string_view modo, db::RecordSet& rs);
// The silo with its plant and the plant's presentations.
bool ValidarSilo(data::Session& s, std::int16_t uenPlanta, std::int16_t planta, std::int16_t silo,
                 std::string_view modo, db::RecordSet& rs);
// The toll contract, of that load when it is not 0; the account is what a lookup would start from.
bool ValidarContratoMaquila(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                            std::int32_t numeroContrato, std::int16_t carga, std::int32_t noUsado,
                            std::int16_t uenCuenta, std::int32_t cuenta, std::string_view modo,
                            db::RecordSet& rs);
// The grain contract with its type, load and cereal, of that load when it is not 0. A missing one
// outside mode "L" opens the contract lookup MFRMGrillaContratosSeleccion on the kind and reads the
// contract chosen there (GLO_UenElegida, GLO_NumeroContratoElegido) whatever its load.
bool ValidarContratoCereal(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                           std::int32_t numeroContrato, std::int16_t carga, std::int16_t campania,
                           std::string_view modo, db::RecordSet& rs);
// A field's distance to a plant ('P'); `soloAsignada` not 0 asks for the plant assigned to the field.
bool ValidarDistanciaPlanta(data::Session& s, std::int16_t uenProductor, std::int16_t productor,
                            std::int16_t establecimiento, std::int16_t lote, std::int16_t uenPlanta,
                            std::int16_t planta, std::int16_t soloAsignada, std::string_view modo,
                            db::RecordSet& rs);
// A field's distance to a destination ('D', of no UEN).
bool ValidarDistanciaDestino(data::Session& s, std::int16_t uenProductor, std::int16_t productor,
                             std::int16_t establecimiento, std::int16_t lote, std::int16_t destino,
                             std::int16_t soloAsignada, std::string_view modo, db::RecordSet& rs);
// A bulletin set. Mode "P" (a purchase settlement) asks besides for the producer's set of that
// load and campaign, in state 'B', whose certified gross kilos (KILOSCERTIFICADOS) exceed the kilos
// already settled. A missing one whose load, producer UEN or account is unknown gives False with
// no message.
bool ValidarBoletin(data::Session& s, std::int16_t uenBoletin, std::int32_t numeroBoletin, std::int16_t carga,
                    std::int16_t campania, std::int16_t uenProductor, std::int32_t cuenta,
                    std::string_view modo, db::RecordSet& rs);

// The checks of the module with no lookup and no message. A tariff of a code and kilometre.
bool ValidarTarifa(data::Session& s, const std::string& tarifa, std::int16_t kilometro, std::string_view modo,
                   db::RecordSet& rs);
// A missing weighing operation type is False only in mode "L": elsewhere True with an empty `rs`,
// which the caller looks at before reading it.
bool ValidarTipoOperacionPesada(data::Session& s, const std::string& operacion, std::int16_t codigo,
                                std::string_view modo, db::RecordSet& rs);
// True when the plant has at least one presentation.
bool ValidarPlantaConPresentaciones(data::Session& s, std::int16_t uenPlanta, std::int16_t planta,
                                    std::string_view modo, db::RecordSet& rs);
// Whether a weigh ticket may still be confirmed with its weighing date: with behaviour option 34 at
// "1", not once the session date (GLO_FechaAuxiliar) is past the weighing day plus
// Ini.GLO_DiasToleranciaConfirmacion days (the user is told it is confirmed with the established date).
bool ValidarToleranciaConfirmacion(data::Session& s, const db::DateTime& fechaPesada);

// ---- plants, deposits and article categories

// The plant of a UEN with its presentations (PLANTASPRESENTACION, PRESENTACIONESPLANTA) joined; a
// missing one outside mode "L" opens MFRMGrillaPlantas preset with the UEN and reads the plant chosen
// there (GLO_UenElegida, GLO_PlantaElegida).
bool ValidarPlanta(data::Session& s, std::int16_t uen, std::int16_t planta, std::string_view modo,
                   db::RecordSet& rs);
// A deposit counts when it is the process UEN's, of no UEN, or the installation uses other UENs' deposits;
// otherwise, or when missing outside mode "L", MFRMGrillaDepositos opens and the chosen deposit is
// read (whatever its UEN).
bool ValidarDeposito(data::Session& s, std::int16_t deposito, std::string_view modo, db::RecordSet& rs);
// A GLN: digits only, 13 or 14 of them.
bool ValidarGLN(const std::string& texto);
// The article category (RUBROARTICULO) of the code; a missing one outside mode "L" opens
// MFRMGrillaRubros and reads GLO_RubroElegido.
bool ValidarRubro(data::Session& s, const std::string& rubro, std::string_view modo, db::RecordSet& rs);

// ---- articles

// The article (ARTICULOS) of the key; a missing one outside mode "L" opens MFRMGrillaArticulo on the
// rubro (GLO_RubroElegido) and reads the article chosen there (its Salir chooses none).
bool ValidarArticulo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                     std::int32_t articulo, std::string_view modo, db::RecordSet& rs);

// The grain contract of a kind ("C" purchase, "V" sale), UEN and number (CONTRATOS, with its load,
// state, opening date and campaign), of that load and campaign when they are not 0; a missing one
// outside mode "L" opens the contract lookup MFRMGrillaContratosSeleccion with the kind and the
// account, and reads the contract chosen there (GLO_UenElegida, GLO_NumeroContratoElegido) of the
// kind, whatever its load and campaign.
bool ValidarContrato(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                     std::int32_t numeroContrato, std::int16_t carga, std::int32_t campania,
                     std::int16_t uenCuenta, std::int32_t cuenta, std::string_view modo,
                     std::string_view operacion, db::RecordSet& rs);

// The freight tariff agreement (CONVENIOTARIFA) of the code while it is enabled, only one of an
// official tariff (TARIFASOFICIAL) when `soloTarifaOficial`. There is no lookup of agreements: a
// missing one outside mode "L" says so ("Advertencia") and gives False with no set.
bool ValidarConvenioTarifa(data::Session& s, std::int16_t convenio, std::string_view modo, db::RecordSet& rs,
                           bool& soloTarifaOficial);

}  // namespace business
