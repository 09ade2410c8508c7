// The demo's income concept of the receipt: a voucher code of the receipts' own type, so that the
// receipt's concept lookup lists it, with its automatic accounting lines at the central branch.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

#include <cstdint>

namespace demo {

// "RC.ALQUI", rents collected: an income concept (entity type PAR_ENT_CONINGEGR 7, class 5) on the
// document "RECIB", allowed at both branches; at the central one its lines are the cash desk (1.1.1.1.1)
// on the debit side and "Alquileres Ganados" (4.1.1.5.1) on the credit side, mandatory, so a new
// receipt of that concept only takes the amounts. The accounts 1-1 to 1-1003 already carry an address
// and the grouping 1 that the customers' code admits. After poblarRecibos.
void poblarConceptosIngreso(db::Connection& c) {
    CodigoDemo concepto{"RC", "ALQUI", "X", "Alquileres Cobrados", 5, "H", "RECIB"};
    concepto.imprime = "S";
    codigoComprobante(c, concepto);
    insertar(
        c, "UPDATE IETCOMPROBTCODIGO SET TCC_TIPOENTIDAD = 7 WHERE TCC_TIPO = 'RC' AND TCC_CODIGO = 'ALQUI'",
        {});
    for (std::int16_t uen : {kUenCentral, kUenSucursal})
        insertar(
            c,
            "INSERT INTO IETCOMPROBTCODIGOSUC (CCO_TIPO, CCO_CODIGO, CCO_SUCURSAL, CCO_DOCCONTABLE) VALUES "
            "('RC', 'ALQUI', ?, 'RECIB')",
            {db::Value(uen)});
    const char* alquileres = "00004000010000100005000010000000000";
    cuentaContableSiFalta(c, alquileres, "Alquileres Ganados");
    lineaCuentaCodigo(c, "RC", "ALQUI", kUenCentral, 1, "D", "00001000010000100001000010000000000", 0);
    lineaCuentaCodigo(c, "RC", "ALQUI", kUenCentral, 2, "H", alquileres, 1);
}

}  // namespace demo
