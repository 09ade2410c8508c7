// What lets the stored canje 1-60 be printed with its certificate and mailed: the income-tax
// certificate of its withholding (the next id of the branch's certificate numerator, number 1 of the
// "RJ" book) and account 1-1001's fixed contact "F" "GENERAL" with an address.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarCanjes and poblarCertificadoRecibo (the numerator's value).
void poblarImpresionCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    const std::string mes =
        c.scalar("SELECT CAR_FECHAMOVIMIENTO FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = 60",
                 {uen})
            .toDate()
            .yyyymmdd()
            .substr(0, 6);
    insertar(
        c,
        "INSERT INTO IETIPOSENTRETEN (PRR_SUCURSAL, PRR_IDCERTIFICADO, PRR_TIPOENTIDAD, PRR_CODIGOUEN, "
        "PRR_CODIGOMAE, PRR_ANIOMES, PRR_TIPCOMRETENCION, PRR_CODCOMRETENCION, PRR_BASERETENCION, "
        "PRR_TASA, PRR_CONCEPTO, PRR_TOTALRETENCION, PRR_TIPOCONCTACTE, PRR_CONCEPTOCTACTE, PRR_CARATULA, "
        "PRR_NROIMPUTACION, PRR_NROCERTIFICADO, PRR_FECHACERTIFICADO, PRR_RAZONCERTIFICADO, "
        "TRA_OPERACION, TRA_SUCURSAL) SELECT CAR_SUCURSAL, SUN_VALOR + 1, 1, ?, 1001, ?, 'RJ', 'G2784', "
        "200000, 2, 0, 4000, CAR_TIPCONCTACTE, CAR_CODCONCTACTE, CAR_CARATULA, 1, 1, CAR_FECHAMOVIMIENTO, "
        "CAR_NOMBREENTIDAD, 'A', CAR_SUCURSAL FROM IECARATULAS INNER JOIN IESUCURSALESNUM ON SUN_CODIGO = "
        "CAR_SUCURSAL AND SUN_NUMERADOR = 'NUMERADOR_CERTIFICADOS' WHERE CAR_SUCURSAL = ? AND "
        "CAR_CARATULA = 60",
        {uen, db::Value(mes), uen});
    insertar(c,
             "UPDATE IESUCURSALESNUM SET SUN_VALOR = SUN_VALOR + 1 WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = "
             "'NUMERADOR_CERTIFICADOS'",
             {uen});
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
             "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO) VALUES (?, 1001, 'F', 'GENERAL', 'Aromos, Administración')",
             {uen});
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
             "EML_IDCONTACTO, EML_EMAIL) VALUES (?, 1001, 'F', 'GENERAL', 'administracion@losaromos.test')",
             {uen});
}

}  // namespace demo
