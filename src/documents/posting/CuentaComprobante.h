#pragma once
// The account's row and its postal code as a voucher's save takes them from the form at "Grabar":
// each column as read (the database null when there is no row or no such column), so the save writes
// what the master held, never a box's text. The sales and purchase adjustment notes, the purchase
// and sales invoices and the withholding voucher keep one in their records.
//
//   r.cuenta = documents::LeerCuentaComprobante(RsCuenta, RsCodigoPostal);
//   documents::AgregarDomicilioCuenta(p, r.cuenta);  // the header's address and tax data
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <vector>

namespace documents {

struct CuentaComprobanteAGrabar {
    // The account's row (RsCuenta).
    db::Value calle;           // MAE_CALLE
    db::Value numero;          // MAE_NUMERO
    db::Value bloque;          // MAE_BLOQUE
    db::Value piso;            // MAE_PISO
    db::Value depto;           // MAE_DEPTO
    db::Value codigoPostal;    // MAE_CODIGOPOSTAL
    db::Value provincia;       // MAE_PROVINCIA
    db::Value identificacion;  // MAE_CODIGOIDENTIFICACION
    db::Value dniCuit;         // MAE_DNICUIT
    db::Value situacionIva;    // MAE_SITUACIONIVA
    db::Value regProductores;  // MAE_REGPRODUCTORES
    db::Value conceptoGcias;   // MAE_CONCEPTOGCIAS
    db::Value razonSocial;     // MAE_RAZONSOCIAL, the register rows' certificate name
    // The account's postal code (RsCodigoPostal).
    db::Value postalCodigo;       // CPT_CODIGO
    db::Value postalOficial;      // CPT_CODIGOOFICIAL
    db::Value postalDescripcion;  // CPT_DESCRIPCION
};

// A column of a row as read: null when the row or the column is not there.
db::Value ColumnaLeida(const db::RecordSet& rs, const char* nombre);

// Every column above from the account's row and its postal code's (an empty record set for none).
CuentaComprobanteAGrabar LeerCuentaComprobante(const db::RecordSet& cuenta,
                                               const db::RecordSet& codigoPostal);

// The account's address and tax data in the order every voucher header's procedure takes them:
// MAE_CALLE to MAE_SITUACIONIVA (nine values).
void AgregarDomicilioCuenta(std::vector<db::Value>& p, const CuentaComprobanteAGrabar& c);

// The street's parts, MAE_CALLE to MAE_DEPTO, which the register rows' address joins.
std::vector<db::Value> PartesCalle(const CuentaComprobanteAGrabar& c);

}  // namespace documents
