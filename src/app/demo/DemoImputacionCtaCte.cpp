// What the current-account posting of the treasury documents needs on the demo: the sales invoices'
// code and the received invoices' code make exchange differences, so that a receipt paying the dollar
// invoice 1-1002 FC 125, or a payment order paying the carrier's dollar invoice CT FACPR 3-15902, at
// another rate records its difference.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarImputacionCtaCte(db::Connection& c) {
    insertar(
        c,
        "INSERT INTO IETCOMPROBTCODIGO (TCC_TIPO, TCC_CODIGO, TCC_DENOMINACION, TCC_AFECTACION) SELECT 'CT', "
        "'FACPR', 'Factura de Compra', 'H' WHERE NOT EXISTS (SELECT 1 FROM IETCOMPROBTCODIGO WHERE "
        "TCC_TIPO = 'CT' AND TCC_CODIGO = 'FACPR')",
        {});
    insertar(c,
             "UPDATE IETCOMPROBTCODIGO SET TCC_DIFERENCIACAMBIO = 1 WHERE (TCC_TIPO = 'FC' AND TCC_CODIGO = "
             "'FAC') OR (TCC_TIPO = 'CT' AND TCC_CODIGO = 'FACPR')",
             {});
}

}  // namespace demo
