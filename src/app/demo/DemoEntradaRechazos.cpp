// What a new cheque rejection takes on the demo.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The rejection's voucher codes by where the value had gone: "BA" back from the bank (a deposited
// value), "CU" back from an account it was delivered to, "VA" from a sundry payee; the account notes a
// rejection enters, "MC.RZCDB" (debit, the side it came in by) and "MC.RZCCR" (credit, the side it went
// out by), each with the grouping 1 as every code of the demo. Option 150 of the demo UEN is the
// transfer's. After poblarRechazos.
void poblarEntradaRechazos(db::Connection& c) {
    for (const CodigoDemo& k :
         {CodigoDemo{"RZ", "BA", "X", "Rechazo de Cheque Depositado", 17, "D", "RECHA"},
          CodigoDemo{"RZ", "CU", "X", "Rechazo de Cheque Entregado a Cuenta", 17, "D", "RECHA"},
          CodigoDemo{"RZ", "VA", "X", "Rechazo de Cheque Entregado a Varios", 17, "D", "RECHA"},
          CodigoDemo{"MC", "RZCDB", "D", "Débito por Rechazo de Cheque", 17, "D", "RECHA"},
          CodigoDemo{"MC", "RZCCR", "C", "Crédito por Rechazo de Cheque", 17, "H", "RECHA"}})
        codigoComprobante(c, k);
}

}  // namespace demo
