/*
 * Copies operator, voucher code and session values into fixed slots of the caller's 42-value
 * parameter array; a null row is left to CampoSiHay.
 */
#include "documents/posting/PosicionesCaratula.h"

#include "treasury/library/ListadoCaratula.h"

namespace documents {

void PosicionesOperadorCodigo(const data::Session& s, const data::Recordset* operador,
                              const data::Recordset* codComprobante, std::array<db::Value, 42>& v) {
    // Slots are addressed by index: 6, 11 and 12 are not touched and keep what they held.
    v[4] = data::CampoSiHay(operador, "OPE_GRUPO");
    v[5] = data::CampoSiHay(operador, "OPE_CODIGO");
    v[7] = data::CampoSiHay(codComprobante, "TCC_CLASEMOV");
    v[8] = data::CampoSiHay(codComprobante, "TCC_CCA_IMPUTACIONUNICA");
    v[9] = data::CampoSiHay(codComprobante, "TCC_TIPO");
    v[10] = data::CampoSiHay(codComprobante, "TCC_CODIGO");
    v[13] = db::Value(s.GLO_NombrePC);
    v[14] = db::Value(treasury::FechaVaciaLst(s));
}

}  // namespace documents
