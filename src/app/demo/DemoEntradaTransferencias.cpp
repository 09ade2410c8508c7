// What a new value transfer checks on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The transfer codes CB-ENVAL and CB-RCVAL are the accounting entity's, as a transfer's code must be;
// the entry date may lie up to 14 days before the cash date (option 150 "2"). The portfolio's peso
// cheques lie two in the treasury desk (brought in by the receipt 1-1) and two in the collections desk
// (received by the transfer 1-3), as poblarChequesCartera stores them, so that an outgoing transfer from
// the treasury desk takes the first two and refuses the others with the desk they are in. After
// poblarTransferencias and poblarValoresCanje.
void poblarEntradaTransferencias(db::Connection& c) {
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = (SELECT PAR_ENT_CONTABILIDAD FROM IEPARAMETROS "
             "WHERE PAR_REGISTRO = 1) WHERE TCC_TIPO = 'CB' AND TCC_CODIGO IN ('ENVAL', 'RCVAL')",
             {});
    insertar(c, "INSERT INTO PARAMETROSCOMPORTAMIENTO (PAR_UEN, PAR_CODIGO, PAR_VALOR) VALUES (?, 150, '2')",
             {db::Value(kUenCentral)});
}

}  // namespace demo
