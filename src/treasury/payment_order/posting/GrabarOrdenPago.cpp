/*
 * Saves a payment order and deletes one, each as a fixed sequence of named steps handed to
 * GrabarCaratulaEnTransaccion. The save draws the order's numbers first, then writes the header,
 * the lines of each grid, the values, the settlements, the entry, the purchase-order links and the
 * audit record. The steps share the order's data `o` and the numbers `n`: cheque and note numbers,
 * the bank movement counter and the applied advance are left there by one step for a later one, so
 * their order matters. A step with a writer or reversal supplied by the caller runs that one in
 * place of its own.
 */
#include "treasury/payment_order/posting/GrabarOrdenPago.h"

#include "data/Bloqueos.h"
#include "data/LlamadaListado.h"
#include "documents/CopiaCaratula.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/ChequesPropios.h"
#include "treasury/library/ListadoCaratula.h"
#include "treasury/library/Monedas.h"
#include "treasury/payment_order/posting/EstadoPop.h"

#include <exception>

namespace treasury::payment_order {

namespace {

using db::Value;
using documents::FallaPasoCaratula;
using documents::PasoCaratula;

constexpr const char* kLibroOrdenesPago = "OP";
// Values of `pagoA` that change the save: 6 writes the sundry lines and settles their instalments,
// 5 settles nothing, and any other value posts to the current accounts.
constexpr long kPagoConcepto = 5, kPagoVarios = 6;
// The values row's detail, which names an own cheque's number.
constexpr std::size_t kColDetalleValor = 24;

// For a step with nothing of its own to fall back on: with an empty function the step is passed
// over without being entered.
void escritor(const char* nombre, const std::function<void()>& w) {
    if (w) PasoCaratula(nombre, w);
}

// A step written from the order's rows, or by the writer a test put in its place.
void escritor(const char* nombre, const std::function<void()>& w, const std::function<void()>& deFilas) {
    PasoCaratula(nombre, w ? w : deFilas);
}

bool grabarEnTransaccion(data::Session& s, OrdenPagoAGrabar& o, documents::NumerosCaratula& n,
                         std::uint8_t& estado) {
    const auto pasos = [&] {
        // The numbers come first because the later steps key what they write by n.caratula. When
        // they can't be taken, false ends the sequence before any other step runs.
        if (!documents::TomarNumerosCaratula(s, o.sucursal, kLibroOrdenesPago,
                                             "Numeración de una Orden de Pago", n))
            return false;
        const EscritoresOrdenPago& w = o.escritores;
        // Own cheques are numbered before the current-account step, which takes the value sources
        // this step puts the numbers into.
        escritor("IEMFRMOrdenesPago_GenerarNroCheques", w.GenerarNroCheques,
                 [&] { GenerarNroCheques(s, o); });
        if (o.numerados) o.numerados(n);
        PasoCaratula("IEMFRMOrdenesPago_GrabarMaestro", [&] {
            // An error kept from preparing the header is raised here, inside the step, so it fails
            // as the header's own and before the header is written.
            if (o.errorCabecera) std::rethrow_exception(o.errorCabecera);
            documents::GrabarCabeceraCaratula(s, o.cabecera, o.sucursal, n);
        });
        // The order is both the owner of the lines and the payer of the requests they settle, so
        // its carátula goes in twice: UEN 3, branch 1 and carátula 500 give {3, 500, 1, 500}.
        const ClaveLineasOrdenPago clave{o.uen, n.caratula, o.sucursal, n.caratula};
        escritor("IEMFRMOrdenesPago_SsprCtaCte_GrabarDetalle", w.SsprCtaCte_GrabarDetalle,
                 [&] { GrabarLineasCtaCte(s, o.ctaCte, clave, o.uenPopASaldo, o.caratulaPopASaldo); });
        escritor("IEMFRMOrdenesPago_SsprDCCtaCte_GrabarDetalle", w.SsprDCCtaCte_GrabarDetalle, [&] {
            // The note numbers drawn go to the notes the current-account posting writes, and to the form.
            const auto numerada = [&](int fila, const std::string& numero) {
                // Rows count from 1 and the vector from 0, so row 3 fills notas[2]. A row past the
                // notes held changes none of them but is still reported to the form.
                std::vector<documents::NotaDCCtaCte>& notas = o.ctasCtes.notas;
                if (fila >= 1 && fila <= static_cast<int>(notas.size()))
                    notas[static_cast<std::size_t>(fila - 1)].numero = numero;
                if (o.notaNumerada) o.notaNumerada(fila, numero);
            };
            GrabarLineasDCCtaCte(s, o.dcCtaCte, clave, {o.sucursal, o.fecha, o.agrupacion, numerada});
        });
        escritor("IEMFRMOrdenesPago_SsprDCContabilidad_GrabarDetalle", w.SsprDCContabilidad_GrabarDetalle,
                 [&] {
                     // The bank movement counter is passed by reference and goes on in the values
                     // step: if the accounting rows leave it at 2, the first movement numbered
                     // there is 3.
                     GrabarLineasContablesOrdenPago(s, o.contables, clave, o.fecha, n.externo,
                                                    o.movimientosBancarios);
                 });
        if (o.pagoA == kPagoVarios)
            escritor("IEMFRMOrdenesPago_SsprVarios_GrabarDetalle", w.SsprVarios_GrabarDetalle,
                     [&] { GrabarLineasVarios(s, o.varios, clave); });
        escritor("IEMFRMOrdenesPago_SsprRetenciones_GrabarDetalle", w.SsprRetenciones_GrabarDetalle,
                 [&] { GrabarRetencionesOrdenPago(s, o.retenciones, clave, o.retencionNumerada); });
        escritor("IEMFRMOrdenesPago_SsprValores_GrabarDetalle", w.SsprValores_GrabarDetalle,
                 [&] { GrabarValoresOrdenPago(s, o, n); });
        // This choice must agree with the one for the sundry lines above: both test for 6, so
        // instalments are settled just for orders that wrote those lines.
        if (o.pagoA == kPagoVarios)
            escritor("IEMFRMOrdenesPago_ActPagosVarios", w.ActPagosVarios, [&] {
                if (o.errorPagosVarios) std::rethrow_exception(o.errorPagosVarios);
                ActPagosVariosOrdenPago(s, o.pagosVarios, {o.sucursal, n.caratula, o.fecha});
            });
        else if (o.pagoA != kPagoConcepto)
            escritor("IEMFRMOrdenesPago_ActCtasCtes", w.ActCtasCtes, [&] {
                // Kept in the order because the entry below takes it, so this step has to run
                // before GrabarAsiento. For payments of kind 5 or 6, or with a supplied writer, it
                // stays as the caller set it.
                o.anticipoAplicado =
                    ActCtasCtesOrdenPago(s, o.ctasCtes, o.ctaCte, {n.caratula, n.externo}).aplicado;
            });
        escritor("IEMFRMOrdenesPago_GrabarAsiento", w.GrabarAsiento, [&] {
            // An order with no entry prepared still passes through the step, which then writes
            // nothing.
            if (o.asiento)
                GrabarAsientoOrdenPago(s, *o.asiento,
                                       {o.sucursal, n.caratula, n.caratula, n.asiento, n.externo},
                                       o.anticipoAplicado);
        });
        escritor("IEMFRMOrdenesPago_GrabarOCC", w.GrabarOCC,
                 [&] { GrabarVinculosOrdenesCompra(s, o.vinculos, o.sucursal, n.caratula); });
        PasoCaratula("IEMFRMOrdenesPago_Auditoria", [&] {
            Auditoria(s, "A", o.sucursal, InformacionAuditoria(o.comprobante, n.caratula, n.externo));
        });
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace

std::string InformacionAuditoria(const ComprobanteAuditoria& c, std::int32_t caratula,
                                 std::int32_t ordenPago) {
    // Carátula 1200 and order number 345 give the prefix followed by "-C:1200-P:345". Saving and
    // deleting both build the text here, so the two audit records of an order read alike.
    return documents::PrefijoAuditoria(c.tipo, c.codigo) + "-C:" + std::to_string(caratula) +
           "-P:" + std::to_string(ordenPago);
}

void Auditoria(data::Session& s, const std::string& operacion, std::int16_t sucursal,
               const std::string& informacion) {
    documents::AuditoriaCaratula(s, operacion, sucursal, informacion, "Orden de Pago");
}

void BorrarMaestro(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaLogicaCaratula(s, sucursal, caratula);
}

void BloquearChequesPropios(data::Session& s) {
    documents::BloquearChequesPropios(s);
}

void DesbloquearChequesPropios(data::Session& s) {
    documents::DesbloquearChequesPropios(s);
}

void GrabarValoresOrdenPago(data::Session& s, OrdenPagoAGrabar& o, const documents::NumerosCaratula& n) {
    if (o.valores.empty()) return;
    documents::DocumentoValoresCaratula d{
        o.textoUen, o.sucursal, n.caratula, o.fecha, o.referenciaValores, std::to_string(n.externo), [&o] {
            // Raised before it is returned, so the number given out is always one above the last
            // one used.
            return ++o.movimientosBancarios;
        }};
    // The row numbered is kept in the order's rows too: the copy reads the same number.
    d.numerarFila = [&](int fila, documents::FilaValor& f) {
        const std::string numero = documents::NumerarChequeFila(s, f);
        o.valores[static_cast<std::size_t>(fila) - 1] = f;
        if (o.chequeNumerado) o.chequeNumerado(fila, numero, f.celdas[kColDetalleValor]);
    };
    // The values are written before they are copied: writing may number a row through
    // `numerarFila`, and the copy must read that number from o.valores.
    documents::GrabarValoresEgreso(s, o.valores, d);
    documents::CopiarValores(o.valores, {s, o.textoUen, n.caratula, o.sucursal, o.fecha, FechaVaciaLst(s)},
                             2);
}

void GenerarNroCheques(data::Session& s, OrdenPagoAGrabar& o) {
    for (std::size_t i = 0; i < o.valores.size(); ++i) {
        // A reference into the order's rows, not a copy, so the row GrabarValoresOrdenPago later
        // writes is the same one numbered here.
        documents::FilaValor& f = o.valores[i];
        if (!documents::ChequePropioSinNumero(f)) continue;
        const std::string numero = documents::NumerarChequeFila(s, f);
        // The value sources and the form count rows from 1, so index 0 is row 1. Every source
        // pointing at that row takes the number, as the loop below doesn't stop at the first
        // match.
        const int fila = static_cast<int>(i) + 1;
        // The own movement's detail of the value names the cheque's number.
        for (FuenteValorOrdenPago& v : o.ctasCtes.fuentesValores)
            if (v.fuente.filaValores == fila) v.registro.VAL_NUMERODOC = numero;
        if (o.chequeNumerado) o.chequeNumerado(fila, numero, f.celdas[kColDetalleValor]);
    }
}

void ActPagosVariosOrdenPago(data::Session& s, const std::vector<documents::CuotaImputada>& cuotas,
                             const OrdenPagoVarios& orden) {
    documents::ActPagosVarios(s, cuotas, {{orden.sucursal, orden.caratula, orden.fecha, "D"}, {}});
}

void BajaPagosVariosOrdenPago(data::Session& s, const std::vector<PagoVarioABorrar>& pagos,
                              const OrdenPagoVarios& orden) {
    std::vector<treasury::ClaveComprobanteCtaCte> claves;
    // The keys keep the order of `pagos`, which lets the callback below find a payment by its row:
    // row 2 is pagos[1]. Leaving one out here would shift the rows after it.
    for (const PagoVarioABorrar& p : pagos) claves.push_back(p.clave);
    documents::PagosVarios v{{orden.sucursal, orden.caratula, orden.fecha, "D"}, {}};
    v.filaRevertida = [&](int fila) {
        const PagoVarioABorrar& p = pagos[static_cast<std::size_t>(fila) - 1];
        // A payment that came from no request has 0 in its key and gives nothing back. Otherwise
        // the request returns to state 3, with 0 and 0 as there is no longer a paying order.
        if (p.uenPop > 0 && p.caratulaPop > 0)
            CambiarEstadoPop(s, p.uenPop, p.caratulaPop, kPopPagable, 0, 0);
    };
    documents::BajaPagosVarios(s, claves, v);
}

void BajaCtaCteBancariaOrdenPago(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaPorCaratula(s, "Baja_CtaCteBancaria_X_Caratula", sucursal, caratula);
}

void BajaRetencionesOrdenPago(data::Session& s, std::int16_t sucursal, std::int32_t caratula) {
    documents::BajaPorCaratula(s, "Baja_RetencionesMensuales", sucursal, caratula);
}

bool GrabarOrdenPago(data::Session& s, OrdenPagoAGrabar& o, documents::NumerosCaratula& n,
                     std::uint8_t& estado) {
    // `n` belongs to the caller and may hold the numbers of an earlier attempt, so it is cleared
    // before the save starts.
    n = documents::NumerosCaratula{};
    return documents::GrabarConChequesPropios(
        s, o.chequesSinNumero, kPasoGrabarForm, [&] { return grabarEnTransaccion(s, o, n, estado); },
        o.imprimir);
}

bool BorrarOrdenPago(data::Session& s, OrdenPagoABorrar& o, std::uint8_t& estado) {
    // The deletion mirrors the save by carátula. Steps given no function of their own here
    // (current account, accounting, documents, purchase orders) run just when the caller supplies
    // a reversal.
    const auto pasos = [&] {
        PasoCaratula("IEMFRMOrdenesPago_BorrarMaestro", [&] { BorrarMaestro(s, o.sucursal, o.caratula); });
        const ReversionesOrdenPago& r = o.reversiones;
        escritor("IEMFRMOrdenesPago_BajaCtaCte", r.BajaCtaCte);
        escritor("IEMFRMOrdenesPago_BajaPagosVarios", r.BajaPagosVarios, [&] {
            // What failed while the payments were being read is raised before any instalment is
            // reverted, so a partial list is never used.
            if (o.errorPagosVarios) std::rethrow_exception(o.errorPagosVarios);
            BajaPagosVariosOrdenPago(s, o.pagosVarios, {o.sucursal, o.caratula, o.fecha});
        });
        escritor("IEMFRMOrdenesPago_BajaContabilidad", r.BajaContabilidad);
        escritor("IEMFRMOrdenesPago_BajaCtaCteBancaria", r.BajaCtaCteBancaria,
                 [&] { BajaCtaCteBancariaOrdenPago(s, o.sucursal, o.caratula); });
        escritor("IEMFRMOrdenesPago_BajaDocumentos", r.BajaDocumentos);
        escritor("IEMFRMOrdenesPago_BajaRetenciones", r.BajaRetenciones,
                 [&] { BajaRetencionesOrdenPago(s, o.sucursal, o.caratula); });
        // An order without an entry (its branch numbers none) has none to delete.
        PasoCaratula("IEMFRMOrdenesPago_BajaLogicaAsiento", [&] {
            documents::BajaAsientoCaratula(s, o.sucursalAsiento, o.asiento, o.BajaLogicaAsiento,
                                           "de la orden de pago");
        });
        escritor("IEMFRMOrdenesPago_BorrarOCC", r.BorrarOCC);
        PasoCaratula("IEMFRMOrdenesPago_Auditoria", [&] {
            // Uses the numbers the order already has, since a deletion draws none; "B" marks it
            // where the save writes "A".
            Auditoria(s, "B", o.sucursal, InformacionAuditoria(o.comprobante, o.caratula, o.ordenPago));
        });
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace treasury::payment_order
