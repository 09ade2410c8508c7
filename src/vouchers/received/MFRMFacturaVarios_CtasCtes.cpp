// The current-account movements of a received voucher, inside its save: one movement per due date and
// the voucher's tax bases once (read later by the withholdings on payment), a step of the posting
// (posting/GrabarFacturaVarios.h). An account payee's movements are keyed by the printed letter, point
// of sale and number; a "Varios" payee's by the voucher's branch and internal number, with account 0.
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace vouchers {

void MFRMFacturaVarios::ActCtasCtes() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        r.varios = false;
        received::ActCtasCtes(s_, r, e);
    });
}

void MFRMFacturaVarios::ActCtasCtesVarios() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        r.varios = true;
        received::ActCtasCtes(s_, r, e);
    });
}

}  // namespace vouchers
