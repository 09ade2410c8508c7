// The note's journal entry on the form: its input lines as the save builds them from the note's record
// (purchase_adjustment/posting/GrabarAjusteCompra), which writes the entry last.
#include "vouchers/purchase_adjustment/MFRMComprasAjustes.h"
#include "vouchers/purchase_adjustment/posting/GrabarAjusteCompra.h"

namespace vouchers {

void MFRMComprasAjustes::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    RenglonesAsiento = purchase_adjustment::LineasAsientoAjusteCompra(s_, ArmarAjusteCompraAGrabar());
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

}  // namespace vouchers
