// What a new bank voucher checks on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The bank concept MB-GSBAN is the bank entity's, as the concept of a voucher made out to "Bancos" must
// be. After poblarFacturasBancos.
void poblarEntradaFacturasBancos(db::Connection& c) {
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = (SELECT PAR_ENT_BANCOS FROM IEPARAMETROS WHERE "
             "PAR_REGISTRO = 1) WHERE TCC_TIPO = 'MB' AND TCC_CODIGO = 'GSBAN'",
             {});
}

}  // namespace demo
