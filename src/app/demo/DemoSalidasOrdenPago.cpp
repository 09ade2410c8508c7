// What lets the stored payment order 1-50 be mailed and its own cheque printed: the carrier's contact
// for supplier payments, and 30,000 of its 180,000 pesos paid with the own cheque 10013 of the peso
// chequebook, numbered by the order and not printed yet.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarLineasOrdenPago (the order's cash value) and poblarChequesImprimir (the chequebook's
// printed number).
void poblarSalidasOrdenPago(db::Connection& c) {
    const db::Value uen(kUenCentral);
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
             "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO) VALUES (?, 1004, 'F', 'PAGO_PROVEEDOR', 'Pereyra, Laura')",
             {uen});
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
             "EML_IDCONTACTO, EML_EMAIL) VALUES (?, 1004, 'F', 'PAGO_PROVEEDOR', 'pagos@litoral.test')",
             {uen});
    insertar(c,
             "UPDATE IECARATULASVAL SET VAL_TOTALMONEDA = 150000, VAL_TOTAL = 150000 WHERE VAL_SUCURSAL = ? "
             "AND VAL_CARATULA = 50 AND VAL_NROLINEA = 1",
             {uen});
    insertar(c,
             "INSERT INTO IECARATULASVAL (VAL_SUCURSAL, VAL_CARATULA, VAL_NROLINEA, VAL_VALORINGEGR, "
             "VAL_CLASEVALOR, VAL_NUMERODOC, VAL_EMISOR, VAL_EMI_CODIGOCTACTE, VAL_FECHAEMISION, "
             "VAL_FECHAVENCIMIENTO, VAL_CLASEDOC, VAL_ORIGENDOC, VAL_ESTADODOC, VAL_ENTREGADO, "
             "VAL_CODIGOMONEDA, VAL_TOTALMONEDA, VAL_CAMBIOMONEDA, VAL_TOTAL, TRA_OPERACION, TRA_SUCURSAL) "
             "SELECT CAR_SUCURSAL, CAR_CARATULA, 2, 2, 2, '10013', '11', '4417/21', CAR_FECHAMOVIMIENTO, "
             "CAR_FECHAMOVIMIENTO, 0, 1, 5, 'Transportes del Litoral S.A.', 1, 30000, 1, 30000, 'A', "
             "CAR_SUCURSAL FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 50",
             {uen});
    insertar(c,
             "INSERT INTO IEDOCUMENTOS (DOC_CLASEVALOR, DOC_EMISOR, DOC_NUMERODOC, DOC_ORIGENDOC, "
             "DOC_ESTADODOC, DOC_CLASEDOC, DOC_CODIGOCTACTE, DOC_FECHAEMISION, DOC_FECHAVENC, "
             "DOC_CODIGOMONEDA, DOC_TOTALMONEDA, DOC_CAMBIOMONEDA, DOC_TOTAL, DOC_SAL_SUCURSAL, "
             "DOC_SAL_CARATULA, DOC_SAL_ENTREGADOA) SELECT 2, '11', '10013', 1, 5, 0, '4417/21', "
             "CAR_FECHAMOVIMIENTO, CAR_FECHAMOVIMIENTO, 1, 30000, 1, 30000, CAR_SUCURSAL, CAR_CARATULA, "
             "'Transportes del Litoral S.A.' FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 50",
             {uen});
    insertar(c,
             "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 10014 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 11",
             {});
}

}  // namespace demo
