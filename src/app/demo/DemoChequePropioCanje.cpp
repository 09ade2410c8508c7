// The stored canje 1-60 gives 6,000 of its 46,000 pesos in the own cheque 10014 of the peso chequebook,
// numbered by the canje and not printed yet, so that its printing ends at the chequebook's cheques.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarCanjes (the canje's cash given) and poblarSalidasOrdenPago (the chequebook's next number).
void poblarChequePropioCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(
        c,
        "UPDATE IECARATULASVAL SET VAL_TOTALMONEDA = 40000, VAL_TOTAL = 40000 WHERE VAL_SUCURSAL = ? AND "
        "VAL_CARATULA = 60 AND VAL_NROLINEA = 2",
        {uen});
    insertar(c,
             "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
             "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_FECHAEMISION, "
             "VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_ENTREGADO, "
             "VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) "
             "SELECT CAR_SUCURSAL, CAR_CARATULA, 3, 2, 2, '10014', '11', '4417/21', CAR_FECHAMOVIMIENTO, "
             "CAR_FECHAMOVIMIENTO, 0, 1, 5, CAR_NOMBREENTIDAD, 1, 6000, 1, 6000, 'A', CAR_SUCURSAL FROM "
             "IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 60",
             {uen});
    insertar(c,
             "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, "
             "DOC_ESTADODOC, DOC_CLASEDOC, DOC_CODIGOCTACTE, DOC_FECHAEMISION, DOC_FECHAVENC, "
             "DOC_CODIGOMONEDA, DOC_TOTALMONEDA, DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_SAL_SUCURSAL, "
             "DOC_SAL_CARATULA, DOC_SAL_ENTREGADOA) SELECT 2, '11', '10014', 1, 5, 0, '4417/21', "
             "CAR_FECHAMOVIMIENTO, CAR_FECHAMOVIMIENTO, 1, 6000, 1, 6000, CAR_SUCURSAL, CAR_CARATULA, "
             "CAR_NOMBREENTIDAD FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 60",
             {uen});
    insertar(c,
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 10015 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 11",
             {});
}

}  // namespace demo
