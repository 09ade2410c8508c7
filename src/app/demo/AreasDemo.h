#pragma once
// The demo company's rows, one filler per business area, each in its own Demo<Area>.cpp built with the
// pieces of FilasDemo.h. PoblarEmpresaDemo (EmpresaDemo.cpp) calls them in one transaction, in the order
// their rows' foreign keys need. A new document adds its rows in a new file of its own, declares its
// filler here and adds one line to PoblarEmpresaDemo after the fillers whose rows it names (accounts,
// voucher codes, accounting documents, ledger accounts); its current-account and received vouchers get
// their journal entries from poblarAsientosComprobantes, which stays last.
#include "data/ClaveUsuario.h"
#include "platform/db/Connection.h"

#include <string>

namespace demo {

// DemoParametros.cpp
void poblarParametros(db::Connection& c, const std::string& carpeta);
void poblarSupervisor(db::Connection& c, const data::ClaveGuardada& claveAlmacenada);

// DemoTesoreria.cpp
void poblarTesoreria(db::Connection& c);
void poblarBancos(db::Connection& c);
// After poblarDiferenciaCambio, whose stored receipt brought the cheque in.
void poblarChequesCartera(db::Connection& c);
// After poblarBancos: the bank movements' voucher codes.
void poblarComprobantesBancarios(db::Connection& c);
// After poblarBancos: the peso bank account's chequebooks, its format and book, and its own cheques.
void poblarChequeras(db::Connection& c);
// After poblarBancos (its bank 11).
void poblarChequeRechazado(db::Connection& c);
// After poblarChequesCartera: the receipt's voucher type, codes, books, operator desks and stored receipt.
void poblarRecibos(db::Connection& c);
// After poblarChequeras: its numbered own cheques waiting to be printed and the cheque layouts.
void poblarChequesImprimir(db::Connection& c);

// DemoComprobantesTerceros.cpp
void poblarComprobantesTerceros(db::Connection& c);
void poblarModelosTerceros(db::Connection& c);

// DemoCuentas.cpp
void poblarCondicionesIva(db::Connection& c);
void poblarCuentas(db::Connection& c);
void poblarZonasActividades(db::Connection& c);

// DemoAsientos.cpp
void poblarAsientos(db::Connection& c);
void poblarAsientosComprobantes(db::Connection& c);

// DemoCuentasCorrientes.cpp
void poblarMovimientos(db::Connection& c);

// DemoNotasAjuste.cpp
void poblarNotasAjuste(db::Connection& c);

// DemoDiferenciaCambio.cpp
void poblarDiferenciaCambio(db::Connection& c);

// DemoRetenciones.cpp
void poblarRetenciones(db::Connection& c);

// DemoHacienda.cpp
void poblarHacienda(db::Connection& c);

// DemoCereales.cpp
void poblarCereales(db::Connection& c);

// DemoMovimientosGranos.cpp: after poblarCereales and poblarCuentas (the loads' cereals, the producers).
void poblarMovimientosGranos(db::Connection& c);

// DemoConveniosGranos.cpp: after poblarMovimientosGranos (the campaigns) and poblarCereales.
void poblarConveniosGranos(db::Connection& c);

// DemoCertificados.cpp
// After poblarMovimientosGranos (its producer and loads).
void poblarCertificados(db::Connection& c);

// DemoOrdenesPago.cpp
// After poblarRecibos and poblarComprobantesTerceros: the payment order's voucher type, codes, books and
// stored payment order.
void poblarOrdenesPago(db::Connection& c);
// DemoDCRecibo.cpp: after poblarRecibos, poblarBancos and poblarComprobantesBancarios.
void poblarDCRecibo(db::Connection& c);
// DemoLineasRecibo.cpp: after poblarRecibos and poblarChequesCartera.
void poblarLineasRecibo(db::Connection& c);
// DemoLineasRecibo.cpp: after poblarLineasRecibo and poblarRetenciones.
void poblarCertificadoRecibo(db::Connection& c);
// DemoLineasOrdenPago.cpp: after poblarOrdenesPago.
void poblarLineasOrdenPago(db::Connection& c);
// DemoLineasOrdenPago.cpp: after poblarLineasOrdenPago, before poblarAsientosComprobantes (which gives the
// bill its entry); the sundry bill the order 50 pays.
void poblarReparacionOrdenPago(db::Connection& c);
// DemoDCOrdenPago.cpp: after poblarOrdenesPago and poblarDCRecibo.
void poblarDCOrdenPago(db::Connection& c);
// DemoContabilidadOrdenPago.cpp: after poblarDCOrdenPago, poblarLineasOrdenPago and
// poblarComprobantesBancarios.
void poblarContabilidadOrdenPago(db::Connection& c);
// DemoVariosOrdenPago.cpp: after poblarDCOrdenPago and poblarSeleccionesOrdenPago.
void poblarVariosOrdenPago(db::Connection& c);
// DemoSeleccionesOrdenPago.cpp: after poblarLineasOrdenPago, before poblarAsientosComprobantes.
void poblarSeleccionesOrdenPago(db::Connection& c);
// DemoTransferencias.cpp: after poblarChequesCartera and poblarAsientos, before
// poblarAsientosComprobantes.
void poblarTransferencias(db::Connection& c);
// DemoDepositos.cpp: after poblarComprobantesBancarios, poblarChequesCartera and poblarAsientos, before
// poblarAsientosComprobantes.
void poblarDepositos(db::Connection& c);
// DemoCanjes.cpp: after poblarMovimientos, poblarComprobantesTerceros and poblarRecibos; before
// poblarAsientosComprobantes, which gives its current-account movement its journal entry.
void poblarCanjes(db::Connection& c);
// DemoValoresCanje.cpp: after poblarCanjes.
void poblarValoresCanje(db::Connection& c);
// DemoContabilidadCanje.cpp: after poblarCanjes.
void poblarContabilidadCanje(db::Connection& c);
// DemoImpresionCanje.cpp: after poblarCanjes and poblarCertificadoRecibo.
void poblarImpresionCanje(db::Connection& c);
// DemoChequePropioCanje.cpp: after poblarCanjes and poblarSalidasOrdenPago; the canje's own cheque.
void poblarChequePropioCanje(db::Connection& c);
// DemoRetencionesCanje.cpp: after poblarRetencionesRecibo; a canje's withholdings by hand.
void poblarRetencionesCanje(db::Connection& c);
// DemoGrillaCanje.cpp: after poblarCanjes, poblarContabilidadCanje, poblarComprobantesBancarios and
// poblarRechazos.
void poblarGrillaCanje(db::Connection& c);
// DemoSeleccionesCanje.cpp: after poblarMovimientos.
void poblarSeleccionesCanje(db::Connection& c);
// DemoEntradaFacturasBancos.cpp: after poblarFacturasBancos.
void poblarEntradaFacturasBancos(db::Connection& c);
// DemoGrabacionFacturasBancos.cpp: after poblarEntradaFacturasBancos.
void poblarGrabacionFacturasBancos(db::Connection& c);
// DemoEncabezadoCanje.cpp: after poblarContabilidadCanje and poblarValoresCanje.
void poblarEncabezadoCanje(db::Connection& c);
// DemoDistribucionCanje.cpp: after poblarContabilidadCanje.
void poblarDistribucionCanje(db::Connection& c);
// DemoEntradaTransferencias.cpp: after poblarTransferencias and poblarValoresCanje.
void poblarEntradaTransferencias(db::Connection& c);
// DemoContabilidadTransferencias.cpp: after poblarTransferencias, poblarDCOrdenPago, poblarDCRecibo and
// poblarFacturasBancos.
void poblarContabilidadTransferencias(db::Connection& c);
// DemoRechazos.cpp: after poblarChequeRechazado, poblarOrdenesPago and poblarCuentas, before
// poblarAsientosComprobantes.
void poblarRechazos(db::Connection& c);
// DemoEntradaRechazos.cpp: after poblarRechazos.
void poblarEntradaRechazos(db::Connection& c);
void poblarGrabacionRechazos(db::Connection& c);

// DemoFacturasBancos.cpp: after poblarAsientosComprobantes (its voucher keeps its own bank entry).
void poblarFacturasBancos(db::Connection& c);

// DemoFacturacion.cpp: after poblarNotasAjuste.
void poblarFacturacion(db::Connection& c);
// DemoConceptosIngreso.cpp: after poblarRecibos.
void poblarConceptosIngreso(db::Connection& c);

// DemoConceptosEgreso.cpp: after poblarOrdenesPago.
void poblarConceptosEgreso(db::Connection& c);

// DemoPagosAplicados.cpp: after poblarOrdenesPago and poblarCanjes, before poblarAsientosComprobantes.
void poblarPagosAplicados(db::Connection& c);
// DemoRenglonesFacturacion.cpp: after poblarFacturacion.
void poblarRenglonesFacturacion(db::Connection& c);
// DemoNumeracionFacturacion.cpp: after poblarFacturacion, poblarRemitos, poblarNotasAjuste and
// poblarRetenciones.
void poblarNumeracionFacturacion(db::Connection& c);
// DemoNumeracionRecibos.cpp: last, after every stored carátula and entry.
void poblarNumeracionRecibos(db::Connection& c);
// DemoNumeracionLineasRecibo.cpp: after poblarLineasRecibo and poblarRechazos.
void poblarNumeracionLineasRecibo(db::Connection& c);
void poblarValoresOrdenPago(db::Connection& c);
// DemoGrabacionValoresCanje.cpp: after poblarComprobantesBancarios.
void poblarGrabacionValoresCanje(db::Connection& c);
// DemoRemitos.cpp: after poblarRenglonesFacturacion.
void poblarRemitos(db::Connection& c);

// DemoRetencionesRecibo.cpp: after poblarMovimientos and poblarParametros; what a new receipt of
// account 1-1001 computes its withholdings with.
void poblarRetencionesRecibo(db::Connection& c);
// DemoRetencionesOrdenPago.cpp: after poblarRetencionesRecibo, before poblarAsientosComprobantes.
void poblarRetencionesOrdenPago(db::Connection& c);
// DemoPedidos.cpp: after poblarRenglonesFacturacion (the articles and the account it names).
void poblarPedidos(db::Connection& c);
// DemoFacturacionPedidos.cpp: after poblarPedidos; a common order to invoice from its lines.
void poblarFacturacionPedidos(db::Connection& c);
// DemoNotasCanje.cpp: after poblarPedidos and poblarMovimientosGranos; the barter notes' book, a sale
// place and one stored note on the order's remittance.
void poblarNotasCanje(db::Connection& c);
// DemoAplicacionInsumos.cpp: after poblarFacturacion and poblarPedidos; the input application's
// code, books and an invoice not delivered on the order's first line.
void poblarAplicacionInsumos(db::Connection& c);

// DemoMailRecibo.cpp: after poblarCuentas; the demo receipt's account mail contact.
void poblarMailRecibo(db::Connection& c);

// DemoImpresionFacturacion.cpp: after poblarFacturacion; the templates of the invoice and the remito.
void poblarImpresionFacturacion(db::Connection& c);
// The purchase voucher of the order lines: a supplier, his pending order and the purchase code.
void poblarFacturacionCompra(db::Connection& c);

// DemoSalidasOrdenPago.cpp: after poblarLineasOrdenPago and poblarChequesImprimir.
void poblarSalidasOrdenPago(db::Connection& c);

// DemoImputacionCtaCte.cpp: after poblarDiferenciaCambio; the codes whose debts make exchange differences.
void poblarImputacionCtaCte(db::Connection& c);

// DemoAsientoRecibo.cpp: after poblarAsientos and poblarChequesCartera; the receipts' entry model.
void poblarAsientoRecibo(db::Connection& c);

// DemoAsientoOrdenPago.cpp: after poblarOrdenesPago and poblarAsientoRecibo; the payment orders' entry
// model.
void poblarAsientoOrdenPago(db::Connection& c);
// DemoAsientoCanje.cpp: after poblarAsientoOrdenPago; the canjes' entry model.
void poblarAsientoCanje(db::Connection& c);
// DemoAntiguedadOrdenPago.cpp: before poblarAsientosComprobantes (its invoices' entries); a supplier's
// invoices to pay by age.
void poblarAntiguedadOrdenPago(db::Connection& c);
// DemoOrdenesCompraOrdenPago.cpp: after poblarComprobantesTerceros; the carrier's quality purchase
// order linked to its freight invoice, and the options that link payment orders to it.
void poblarOrdenesCompraOrdenPago(db::Connection& c);
// DemoEvaluacionProveedores.cpp: after poblarOrdenesCompraOrdenPago (its order is evaluated); the aptitude
// ranges and the carrier's incidents.
void poblarEvaluacionProveedores(db::Connection& c);
// DemoAjustesRomaneo.cpp: after poblarRenglonesFacturacion and poblarMovimientosGranos; the toll
// processing's dictionary article and the sequences its "RP" remitos write weigh tickets by.
void poblarAjustesRomaneo(db::Connection& c);
// DemoPlanillasPesadas.cpp: after poblarAjustesRomaneo (the central plant) and poblarMovimientosGranos (the
// producer, the load); the weighing operation types and the central plant's weighings without a sheet.
void poblarPlanillasPesadas(db::Connection& c);
// DemoAperturas.cpp: last; the audit rows that name the stored documents' entries.
void poblarAperturas(db::Connection& c);

}  // namespace demo
