// The demo's egress concept of the payment order with its automatic accounting lines, so that a new
// payment order of "Conceptos de Egresos" can be filled by hand.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>

namespace demo {

// "CE.HON", fees paid (entity type PAR_ENT_CONINGEGR 7, class 18, document "ORDPA"): its voucher type
// "CE", and at the central branch its lines, "Honorarios Profesionales" (5.1.1.8.1) on the debit side,
// mandatory, and "Gastos Generales" (5.1.1.1.1) on either side; the values pay the credit. The payee of a
// current-account payment is the supplier 1-1004, with its address, CUIT and grouping 1, which the "OP"
// codes admit. After poblarOrdenesPago.
void poblarConceptosEgreso(db::Connection& c) {
    insertar(c,
             "INSERT INTO IETCOMPROB (TCB_TIPO, TCB_DENOMINACION, TCB_TIPOENTIDAD) VALUES ('CE', 'Conceptos "
             "de Egresos', 7)",
             {});
    const char* honorarios = "00005000010000100008000010000000000";
    const char* gastos = "00005000010000100001000010000000000";
    cuentaContableSiFalta(c, honorarios, "Honorarios Profesionales");
    cuentaContableSiFalta(c, gastos, "Gastos Generales");
    lineaCuentaCodigo(c, "CE", "HON", kUenCentral, 1, "D", honorarios, 1);
    lineaCuentaCodigo(c, "CE", "HON", kUenCentral, 2, "", gastos, 0);
}

}  // namespace demo
