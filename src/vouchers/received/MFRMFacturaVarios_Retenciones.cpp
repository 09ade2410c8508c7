// The perceptions a supplier charged on the voucher, recorded in the withholding register besides
// the journal entry by the posting (posting/GrabarFacturaVarios.h): the VAT perception, then the
// gross-income perception as one record or, when the perception grid has rows, one record per
// jurisdiction; each with its own certificate number from the branch's numerator, taken inside the
// save. Only branches that keep journal entries record them.
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace vouchers {

void MFRMFacturaVarios::GrabarRetenciones() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        received::GrabarRetenciones(s_, r, e);
    });
}

}  // namespace vouchers
