// What the current-account posting of the treasury documents needs on the demo: the sales invoices'
// code makes exchange differences, so that a receipt paying the dollar invoice 1-1002 FC 125 at another
// rate records its difference.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

void poblarImputacionCtaCte(db::Connection& c) {
    insertar(
        c,
        "UPDATE IETCOMPROBTCODIGO SET TCC_DIFERENCIACAMBIO = 1 WHERE TCC_TIPO = 'FC' AND TCC_CODIGO = 'FAC'",
        {});
}

}  // namespace demo
