#include "treasury/receipt/posting/BorrarRecibo.h"

#include "data/LlamadaListado.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/posting/BajaCaratula.h"
#include "documents/posting/ImputacionCtaCte.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/CuotasCtaCte.h"

#include <optional>

namespace treasury::receipt {

namespace {

using db::Value;

constexpr std::int32_t kOpcionValesFletes = 20;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}

// The two leading characters and the rest, each trimmed ("01" "123" of "01123").
std::string cabeza(const std::string& t) {
    return recortado(t.substr(0, 2));
}
std::string cola(const std::string& t) {
    return t.size() > 2 ? recortado(t.substr(2)) : std::string();
}

void paso(const char* nombre, const std::function<void()>& cuerpo) {
    documents::PasoCaratula(nombre, cuerpo);
}

// What this receipt paid on the instalment, in its currency, read inside the deletion before its
// payments go; none stops the deletion before anything of the instalment is reversed.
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

void bajaCuotas(data::Session& s, const ReciboABorrar& r) {
    std::optional<data::LlamadaListado> pagos, neto;
    for (const ClaveComprobanteCtaCte& k : r.cuotas) {
        const db::Currency p = pagadoPorRecibo(s, r, k);
        if (!pagos) pagos.emplace(s, "{? = call Baja_PagoAplicadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
        documents::PonerClaveCuota(*pagos, 1, k);
        pagos->poner(11, Value(k.Cuota.value_or(0)));
        pagos->ponerTexto(12, std::to_string(r.sucursal));
        pagos->ponerTexto(13, std::to_string(r.caratula));
        pagos->ponerTexto(14, "1");
        pagos->poner(15, Value(s.GLO_CodigoUEN));
        pagos->ejecutar();
        if (!neto) neto.emplace(s, "{? = call Modi_NetoImputadoCtaCte (?,?,?,?,?,?,?,?,?,?,?,?,?,?)}");
        documents::PonerClaveCuota(*neto, 1, k);
        neto->poner(11, Value(k.Cuota.value_or(0)));
        neto->poner(12, Value(db::Currency{} - p));
        neto->ponerTexto(13, "0");
        neto->poner(14, Value(s.GLO_CodigoUEN));
        neto->ejecutar();
    }
}

void bajaLineasDC(data::Session& s, const ReciboABorrar& r) {
    std::optional<data::LlamadaListado> q;
    for (const LineaDCABorrar& l : r.lineasDC) {
        if (!q) q.emplace(s, "{? = call Baja_Iectasctes (?,?,?,?,?,?,?,?,?,?,?,?)}");
        q->ponerTexto(1, std::to_string(l.tipoEntidad));
        q->poner(2, Value(cabeza(l.cuenta)));
        q->poner(3, Value(cola(l.cuenta)));
        q->ponerTexto(4, std::to_string(l.codigoCtaCte));
        q->poner(5, Value(cabeza(l.codigoDC)));
        q->poner(6, Value(cola(l.codigoDC)));
        q->ponerTexto(7, l.debeHaber == "D" ? "D" : "H");
        q->ponerTexto(8, std::to_string(r.sucursal));
        q->poner(9, Value(l.numero));
        q->poner(10, Value(r.fecha));
        q->ponerTexto(11, "1");
        q->poner(12, Value(s.GLO_CodigoUEN));
        q->ejecutar();
    }
}

void bajaMovimientoPropio(data::Session& s, const ReciboABorrar& r, const MovimientoPropioABorrar& m) {
    data::LlamadaListado q(s, "{? = call Baja_Iectasctes_Tot (?,?,?,?,?,?,?,?,?,?,?)}");
    q.ponerTexto(1, "1");
    q.poner(2, Value(m.uenCuenta));
    q.poner(3, Value(m.codigoCuenta));
    q.poner(4, Value(m.codigoCtaCte));
    q.poner(5, Value(m.tipo));
    q.poner(6, Value(m.codigo));
    q.ponerTexto(7, "R");
    q.ponerTexto(8, std::to_string(r.sucursal));
    q.ponerTexto(9, std::to_string(r.recibo));
    q.poner(10, Value(r.fecha));
    q.poner(11, Value(s.GLO_CodigoUEN));
    q.ejecutar();
}

}  // namespace

bool EsClaseDocumento(std::uint8_t clase) {
    return clase == 2 || clase == 10 || clase == 11 || clase == 12;
}

void BorrarMaestro(data::Session& s, const ReciboABorrar& r) {
    documents::BajaLogicaCaratula(s, r.sucursal, r.caratula);
}

void BajaCtaCte(data::Session& s, const ReciboABorrar& r) {
    bajaCuotas(s, r);
    bajaLineasDC(s, r);
    if (r.movimientoPropio) bajaMovimientoPropio(s, r, *r.movimientoPropio);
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
        paso("IEMFRMRecibos_BorrarMaestro", [&] { BorrarMaestro(s, r); });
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
