/*
 * Puts a canje through the kit's current-account rules: as the paying document when an exchange
 * difference arises, and on deletion through reversals that run from the single payments and D/C
 * movements to the bulk removals by carátula.
 */
#include "treasury/canje/posting/CtaCteCanje.h"

#include "documents/posting/BajaCaratula.h"
#include "documents/posting/BajaCtaCteCaratula.h"
#include "security/Permisos.h"

namespace treasury::canje {

namespace {

constexpr std::int32_t kOpcionValesFletes = 20;

}  // namespace

void ComprobanteDiferenciaCotizacion(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                     const documents::CuotaImputada& cuota,
                                     const documents::PagoCuota& pago) {
    documents::DocumentoImputador d;
    d.sucursal = sucursal;
    d.caratula = caratula;
    documents::ComprobanteDiferenciaCotizacion(s, d, cuota, pago);
}

void BajaCtaCte(data::Session& s, const CtaCteCanjeABorrar& c) {
    documents::ReversionPagos pagos(s, c.sucursal, c.caratula);
    // Each applied payment is read back to lower the instalment's paid total, so this runs before
    // the removals by carátula.
    for (const ClaveComprobanteCtaCte& k : c.cuotas) pagos.Revertir(k);
    for (const LineaDCCanje& l : c.lineasDC)
        documents::BajaMovimientoCtaCte(s, documents::MovimientoLineaDC(l, c.sucursal, c.fecha), true);
    documents::BajaPorCaratula(s, "Baja_CtaCte_X_Caratula", c.sucursal, c.caratula);
    documents::BajaPorCaratula(s, "Baja_CtaCteDC_X_Caratula", c.sucursal, c.caratula);
    // The option is looked up for the session's UEN, not the canje's branch; any text but "1"
    // leaves freight applications untouched.
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionValesFletes) == "1")
        documents::BajaPorCaratula(s, "Baja_IectasctesFLCaratula", c.sucursal, c.caratula);
}

}  // namespace treasury::canje
