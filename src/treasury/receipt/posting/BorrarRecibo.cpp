#include "treasury/receipt/posting/BorrarRecibo.h"

#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/BajaCtaCteCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "security/Permisos.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/LineaValor.h"

#include <optional>

namespace treasury::receipt {

namespace {

using db::Value;

constexpr std::int32_t kOpcionValesFletes = 20;
// A cheque or coupon in the portfolio.
constexpr std::int32_t kEstadoEnCartera = 1;

void paso(const char* nombre, const std::function<void()>& cuerpo) {
    documents::PasoCaratula(nombre, cuerpo);
}

// What this receipt paid on the instalment, in its currency, read inside the deletion before its
// payments go; none stops the deletion with the receipt's own message before anything of the
// instalment is reversed.
db::Currency pagadoPorRecibo(data::Session& s, const ReciboABorrar& r, const ClaveComprobanteCtaCte& k) {
    db::Currency moneda;
    ObtenerTotalPagosCuotaCaratula(data::ConexionGrabacion(s), k, r.sucursal, r.caratula, 1, moneda);
    if (moneda <= db::Currency{})
        throw config::ErrorEjecucion(kErrorPagoNoEncontrado,
                                     "El pago de la cuota " + std::to_string(k.Cuota.value_or(0)) +
                                         " del comprobante " + k.TipoConcepto + " " + k.Concepto + " " +
                                         k.Letra + " " + std::to_string(k.PuntoVenta) + "-" +
                                         std::to_string(k.Numero) + " por este recibo no se encuentra.");
    return moneda;
}

// The receipt's own movement (letter "R", its number) under its account and code row.
documents::MovimientoABorrar movimientoPropio(const ReciboABorrar& r, const MovimientoPropioABorrar& m) {
    documents::MovimientoABorrar p;
    p.uenCuenta = m.uenCuenta;
    p.codigoCuenta = m.codigoCuenta;
    p.codigoCtaCte = m.codigoCtaCte;
    p.tipo = m.tipo;
    p.codigo = m.codigo;
    p.letra = "R";
    p.puntoVenta = std::to_string(r.sucursal);
    p.numero = std::to_string(r.recibo);
    p.fecha = r.fecha;
    return p;
}

}  // namespace

bool EsRechazoBaja(const std::exception& e) {
    const auto* error = dynamic_cast<const config::ErrorEjecucion*>(&e);
    return error && (error->numero() == kErrorPagoNoEncontrado || error->numero() == kErrorDocumentoMovido);
}

void VerificarDocumentos(data::Session& s, const ReciboABorrar& r) {
    for (const ValorABorrar& v : r.valores) {
        if (!EsClaseDocumento(v.clase) || v.origen != 0) continue;
        const db::Value estado = data::ConexionGrabacion(s).scalar(
            "SELECT DOC_ESTADODOC FROM IEDOCUMENTOS WHERE DOC_CLASEVALOR = ? AND DOC_EMISOR = ? AND "
            "DOC_NUMERODOC = ?",
            {Value(static_cast<std::int16_t>(v.clase)), Value(v.emisor), Value(v.numero)});
        const std::int32_t e = estado.isNull() ? -1 : estado.toInt32();
        if (e == kEstadoEnCartera) continue;
        const std::string nombre = "El Cheque/Cupon " + v.emisor + "-" + v.numero;
        throw config::ErrorEjecucion(
            kErrorDocumentoMovido, e < 0
                                       ? nombre + " no está registrado: no se puede eliminar el recibo."
                                       : nombre + " ya no está en cartera (estado " + std::to_string(e) +
                                             " " + ObtenerDescripcionEstadoDoc(static_cast<std::uint8_t>(e)) +
                                             "): no se puede eliminar el recibo.");
    }
}

bool EsClaseDocumento(std::uint8_t clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}

void BorrarMaestro(data::Session& s, const ReciboABorrar& r) {
    documents::BajaLogicaCaratula(s, r.sucursal, r.caratula);
}

void BajaCtaCte(data::Session& s, const ReciboABorrar& r) {
    documents::ReversionPagos pagos(s, r.sucursal, r.caratula);
    for (const ClaveComprobanteCtaCte& k : r.cuotas) {
        pagadoPorRecibo(s, r, k);
        pagos.Revertir(k);
    }
    // The receipt writes no tax detail for its D/C movements nor for its own one.
    for (const LineaDCABorrar& l : r.lineasDC)
        documents::BajaMovimientoCtaCte(s, documents::MovimientoLineaDC(l, r.sucursal, r.fecha), false);
    if (r.movimientoPropio)
        documents::BajaMovimientoPropio(s, movimientoPropio(r, *r.movimientoPropio), false);
    documents::BajaPorCaratula(s, "Baja_CtaCteDC_X_Caratula", r.sucursal, r.caratula);
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionValesFletes) == "1")
        documents::BajaPorCaratula(s, "Baja_IectasctesFLCaratula", r.sucursal, r.caratula);
}

void BajaCtaCteBancaria(data::Session& s, const ReciboABorrar& r) {
    documents::BajaPorCaratula(s, "Baja_CtaCteBancaria_X_Caratula", r.sucursal, r.caratula);
}

void BajaDocumentos(data::Session& s, const ReciboABorrar& r) {
    std::optional<data::LlamadaListado> q;
    for (const ValorABorrar& v : r.valores) {
        // Only what the receipt brought into the portfolio; own documents are not its to remove.
        if (!EsClaseDocumento(v.clase) || v.origen != 0) continue;
        if (!q) q.emplace(s, "{? = call Baja_Documento (?,?,?,?)}");
        q->ponerTexto(1, std::to_string(v.clase));
        q->poner(2, Value(v.emisor));
        q->poner(3, Value(v.numero));
        q->poner(4, Value(s.GLO_CodigoUEN));
        q->ejecutar();
    }
}

void BajaRetenciones(data::Session& s, const ReciboABorrar& r) {
    documents::BajaPorCaratula(s, "Baja_RetencionesMensuales", r.sucursal, r.caratula);
}

bool BorrarRecibo(data::Session& s, const ReciboABorrar& r, std::uint8_t& estado) {
    const auto pasos = [&] {
        // The header first: it is held until the deletion ends, so a receipt another station deleted
        // meanwhile is refused as such (its cheques are gone with it). Then the documents' step checks
        // its cheques, before anything else is reversed.
        paso("IEMFRMRecibos_BorrarMaestro", [&] { BorrarMaestro(s, r); });
        paso("IEMFRMRecibos_BajaDocumentos", [&] { VerificarDocumentos(s, r); });
        paso("IEMFRMRecibos_BajaCtaCte", [&] { BajaCtaCte(s, r); });
        paso("IEMFRMRecibos_BajaCtaCteBancaria", [&] { BajaCtaCteBancaria(s, r); });
        paso("IEMFRMRecibos_BajaDocumentos", [&] { BajaDocumentos(s, r); });
        paso("IEMFRMRecibos_BajaRetenciones", [&] { BajaRetenciones(s, r); });
        // The entry's errors come only under the deletion's own box.
        paso(kPasoGrabarForm, [&] {
            documents::BajaAsientoCaratula(s, r.sucursalAsiento, r.asiento, r.BajaLogicaAsiento,
                                           "del recibo");
        });
        paso("IEMFRMRecibos_Auditoria",
             [&] { Auditoria(s, "B", r.sucursal, InformacionAuditoria(r.auditoria, r.caratula, r.recibo)); });
        return true;
    };
    return documents::GrabarCaratulaEnTransaccion(s, pasos, estado, kPasoGrabarForm);
}

}  // namespace treasury::receipt
