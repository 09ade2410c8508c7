/*
 * Copies the account's and postal code's columns into a plain record, then hands out the groups of
 * values that voucher writers append to their parameter lists. Missing data becomes a null value
 * instead of an error, so the lists keep their length and positions.
 */
#include "documents/posting/CuentaComprobante.h"

namespace documents {

db::Value ColumnaLeida(const db::RecordSet& rs, const char* nombre) {
    // The end of the set is tested first, since without a row there is no value to read.
    if (rs.eof() || !rs.hasColumn(nombre)) return {};
    return rs[nombre];
}

CuentaComprobanteAGrabar LeerCuentaComprobante(const db::RecordSet& cuenta,
                                               const db::RecordSet& codigoPostal) {
    CuentaComprobanteAGrabar c;
    c.calle = ColumnaLeida(cuenta, "MAE_CALLE");
    c.numero = ColumnaLeida(cuenta, "MAE_NUMERO");
    c.bloque = ColumnaLeida(cuenta, "MAE_BLOQUE");
    c.piso = ColumnaLeida(cuenta, "MAE_PISO");
    c.depto = ColumnaLeida(cuenta, "MAE_DEPTO");
    c.codigoPostal = ColumnaLeida(cuenta, "MAE_CODIGOPOSTAL");
    c.provincia = ColumnaLeida(cuenta, "MAE_PROVINCIA");
    c.identificacion = ColumnaLeida(cuenta, "MAE_CODIGOIDENTIFICACION");
    c.dniCuit = ColumnaLeida(cuenta, "MAE_DNICUIT");
    c.situacionIva = ColumnaLeida(cuenta, "MAE_SITUACIONIVA");
    c.regProductores = ColumnaLeida(cuenta, "MAE_REGPRODUCTORES");
    c.conceptoGcias = ColumnaLeida(cuenta, "MAE_CONCEPTOGCIAS");
    c.razonSocial = ColumnaLeida(cuenta, "MAE_RAZONSOCIAL");
    c.postalCodigo = ColumnaLeida(codigoPostal, "CPT_CODIGO");
    c.postalOficial = ColumnaLeida(codigoPostal, "CPT_CODIGOOFICIAL");
    c.postalDescripcion = ColumnaLeida(codigoPostal, "CPT_DESCRIPCION");
    return c;
}

void AgregarDomicilioCuenta(std::vector<db::Value>& p, const CuentaComprobanteAGrabar& c) {
    // The values are positional, so their order must not change. The province is not among them: a
    // header that needs it adds it separately.
    p.insert(p.end(), {c.calle, c.numero, c.bloque, c.piso, c.depto, c.codigoPostal, c.identificacion,
                       c.dniCuit, c.situacionIva});
}

std::vector<db::Value> PartesCalle(const CuentaComprobanteAGrabar& c) {
    return {c.calle, c.numero, c.bloque, c.piso, c.depto};
}

}  // namespace documents
