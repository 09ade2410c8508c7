// The writers and removers of the voucher's header and lines, one step each of the posting
// (posting/GrabarFacturaVarios.h) from the voucher as it stands on screen: each shows its own box
// ("<procedure>_Numero: ") and raises the error again, for the save it runs in to roll back.
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace vouchers {

void MFRMFacturaVarios::GrabarMaestro() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        received::GrabarMaestro(s_, r, e);
    });
}

void MFRMFacturaVarios::SsprDCContabilidad_GrabarDetalle() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        received::GrabarDetalle(s_, r, e);
    });
}

void MFRMFacturaVarios::BorrarMaestro() {
    PasoGrabacion([&](received::FacturaVariosAGrabar&, received::EstadoFacturaVarios& e) {
        received::BorrarMaestro(s_, e);
    });
}

void MFRMFacturaVarios::BorrarDetalle() {
    PasoGrabacion([&](received::FacturaVariosAGrabar&, received::EstadoFacturaVarios& e) {
        received::BorrarDetalle(s_, e);
    });
}

}  // namespace vouchers
