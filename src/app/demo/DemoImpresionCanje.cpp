// What lets the stored canje 1-60 be printed with its certificate and mailed: the income-tax
// certificate of its withholding (the next id of the branch's certificate numerator, number 1 of the
// "RJ" book) and account 1-1001's fixed contact "F" "GENERAL" with an address.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// After poblarCanjes and poblarCertificadoRecibo (the numerator's value).
void poblarImpresionCanje(db::Connection& c) {
    const db::Value uen(kUenCentral);
    certificadoCaratula(c, {60, 1001, "RJ", "G2784", "200000", "2", 0, "4000"});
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
