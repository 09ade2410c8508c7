// The receipt header's side buttons. Only the observations change the receipt, and only while it is
// entered; the others show what other windows keep. The rate grid's and the withholding list's openers
// ask their permissions themselves, once per click; a refusal opens nothing.
#include "documents/BotonesDocumento.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/receipt/IEMFRMRecibos.h"

namespace treasury::receipt {

// "Cot.": the dollar's rates of the entry date; an empty or invalid date shows them without limits.
void IEMFRMRecibos::ScmdCambios_Click() {
    forms::ConManejoError(host(), false, [&] {
        AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaIngreso.text());
        return true;
    });
}

void IEMFRMRecibos::ScmdObservaciones_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::ObservacionesDocumento(s_, *this, edicion(), ObservacionesRecibo);
        return true;
    });
}

void IEMFRMRecibos::ScmdObservacionesComprobante_Click() {
    documents::ObservacionesComprobanteCtaCte(s_, *this, SsprCtaCte, SsprCtaCte.activeRow());
}

// "&RET.": the sales side's withholding and perception vouchers, of the receipt's account when both its
// parts are above 0, else of any account.
void IEMFRMRecibos::ScmdRetencionesVentas_Click() {
    forms::ConManejoError(host(), false, [&] {
        auto uen = static_cast<std::int16_t>(documents::NumeroTexto(FintUenCuenta.value()));
        std::int32_t cuenta = documents::NumeroTexto(FintCodigoCuenta.value());
        if (uen <= 0 || cuenta <= 0) uen = 0, cuenta = 0;
        forms::Apertura a{s_, "MFRMGrillaComprobantesRetenciones"};
        a.llamador = this;
        a.propiedades = {{"ParCompraVenta", db::Value("V")},
                         {"PrimeraActivacion", db::Value(true)},
                         {"FPLIcodigoUencuenta", db::Value(uen)},
                         {"FPLICodigoCuenta", db::Value(cuenta)}};
        forms::AbrirFormularioOAvisar(a);
        return true;
    });
}

}  // namespace treasury::receipt
