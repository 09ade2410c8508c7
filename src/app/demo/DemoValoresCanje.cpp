// The values a new canje takes.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The canje code CB-CJ takes cash, cheques, deposits, cards and interdeposits among the values it
// receives and those it gives, so that each value dialog opens from both values grids; the outgoing
// grid's "Cartera Cheques" lists the third parties' cheques of the portfolio (poblarChequesCartera).
// After poblarCanjes.
void poblarValoresCanje(db::Connection& c) {
    for (std::int16_t grilla : {1, 2})
        for (std::int16_t clase : {1, 2, 3, 4, 9})
            insertar(
                c,
                "INSERT INTO IETCOMPROBTCODIGOVAL (CCV_TIPO, CCV_CODIGO, CCV_TABLAVALORES, CCV_CLASEVALOR) "
                "VALUES ('CB', 'CJ', ?, ?)",
                {db::Value(grilla), db::Value(clase)});
    // The portfolio's peso cheques carry their amount in pesos, as a receipt stores them.
    insertar(
        c,
        "UPDATE IEDOCUMENTOS SET DOC_TOTAL = DOC_TOTALMONEDA, DOC_CAMBIOMONEDA = 1 WHERE DOC_ESTADODOC = 1 "
        "AND DOC_CODIGOMONEDA = 1 AND DOC_TOTAL IS NULL",
        {});
}

}  // namespace demo
