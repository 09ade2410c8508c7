// The note's journal entry on the form: its input lines as the save builds them from the note's record
// (sales_adjustment/posting/GrabarAjusteVenta), which writes the entry last.
#include "vouchers/sales_adjustment/MFRMVentasAjustes.h"
#include "vouchers/sales_adjustment/posting/GrabarAjusteVenta.h"

namespace vouchers {

void MFRMVentasAjustes::Llenar_Linea_Asiento(std::int32_t& cantidad) {
    RenglonesAsiento = sales_adjustment::LineasAsientoAjusteVenta(s_, ArmarAjusteVentaAGrabar());
    cantidad = static_cast<std::int32_t>(RenglonesAsiento.size());
}

}  // namespace vouchers
