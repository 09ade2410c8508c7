// The printing of the demo's sales vouchers: the invoice "FC" "FV" and the remito "RA" "RP" print on the
// shipped templates (ComprobanteFV.rpt fed by List_ComprobanteFactVenta, ComprobanteRemito.rpt by
// List_ComprobanteRemito), so that a voucher saved by hand, or its reprint, shows its page. After
// poblarFacturacion (both codes).
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarImpresionFacturacion(db::Connection& c) {
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = 'ComprobanteFV.rpt', TCC_IMPRIME = 'S' WHERE "
             "TCC_TIPO = 'FC' AND TCC_CODIGO = 'FV'",
             {});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_REPORTE = 'ComprobanteRemito.rpt', TCC_IMPRIME = 'S' WHERE "
             "TCC_TIPO = 'RA' AND TCC_CODIGO = 'RP'",
             {});
}

}  // namespace demo
