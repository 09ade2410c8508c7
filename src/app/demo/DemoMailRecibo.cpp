// The mail contact of the demo receipt's account, so that "Mail a Demanda" of the stored receipt
// reaches a mail server on this machine.
#include "app/demo/AreasDemo.h"
#include "app/demo/FilasDemo.h"

namespace demo {

// The general fixed contact ("F"/"GENERAL") of account 1-1002 with one address. After poblarCuentas.
void poblarMailRecibo(db::Connection& c) {
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOS (MCC_CODIGOUEN, MCC_CODIGOMAE, MCC_TIPOCONTACTO, "
             "MCC_IDCONTACTO, MCC_NOMBRECOMPLETO) VALUES (?, 1002, 'F', 'GENERAL', 'Martínez, Juan Carlos')",
             {db::Value(kUenCentral)});
    insertar(c,
             "INSERT INTO MAD_MAESTROCUENTASCONTACTOSEMAILS (EML_CODIGOUEN, EML_CODIGOMAE, EML_TIPOCONTACTO, "
             "EML_IDCONTACTO, EML_EMAIL) VALUES (?, 1002, 'F', 'GENERAL', 'jcmartinez@correo.test')",
             {db::Value(kUenCentral)});
}

}  // namespace demo
