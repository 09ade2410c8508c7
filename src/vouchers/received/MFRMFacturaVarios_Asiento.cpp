// The voucher's journal entry, written inside the save by the posting (posting/GrabarFacturaVarios.h):
// the header from the voucher, one line per accounting-grid row, the tax lines, the gross-income
// perceptions (by jurisdiction when the grid of perceptions has rows) and the voucher-total line,
// handed to the journal-entry engine, which matches them with the accounting document's model.
#include "vouchers/received/MFRMFacturaVarios.h"
#include "vouchers/received/posting/GrabarFacturaVarios.h"

namespace vouchers {

bool MFRMFacturaVarios::EsVarios() const {
    return McboFacturaa.listIndex() >= 0 &&
           McboFacturaa.itemData(McboFacturaa.listIndex()) == facturaa::Varios;
}

void MFRMFacturaVarios::GrabarAsiento() {
    PasoGrabacion([&](received::FacturaVariosAGrabar& r, received::EstadoFacturaVarios& e) {
        received::GrabarAsiento(s_, r, e);
    });
}

}  // namespace vouchers
