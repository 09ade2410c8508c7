#pragma once
// `CLS_AplicacionCbantes`: one application of a voucher (the first) to another (the second) for a
// quantity (APLICACIONCOMPROBANTES, found by its replication identification TRA_IDENTIFICACION) on the
// record engine (registros::CatalogoAplicacionComprobantes). Besides the reader by identification, two
// finders hand the caller every application of a voucher on its first or its second side without
// touching the properties: the voucher's type, code, letter, branch and number always, its date (the
// day, whatever time is stored) unless it is 01/01/1980, its account's UEN and code unless 0; any
// line. The insert and the delete are the procedures the voucher saves call too; the insert runs on
// the connection given when `ConexionEspecial`, else on GLO_ConexionNegocio, and gives the record the
// identification it stored. The update changes only both vouchers' dates and accounts.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_AplicacionCbantes : public ObjetoRegistro {
  public:
    explicit CLS_AplicacionCbantes(data::Session& s);

    const data::Recordset& AplicacionComprobantes_RS() const { return RS(); }
    void AplicacionComprobantes_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    // False (properties as they were) when no row has the identification.
    bool Get_AplicacionComprobantes(std::int32_t Identificacion);
    bool Get_AplicacionComprobantes_Local(data::Recordset& AplicacionComprobantes_RS,
                                          std::int32_t Identificacion);
    bool Get_AplicacionComprobante_1(const std::string& ComprobanteTipo, const std::string& ComprobanteCodigo,
                                     const std::string& ComprobanteLetra, std::int16_t ComprobanteSucursal,
                                     std::int32_t ComprobanteNumero,
                                     data::Recordset& ComprobanteAplicacion_RS,
                                     const db::DateTime& ComprobanteFecha, std::int16_t ComprobanteUenCuenta,
                                     std::int32_t ComprobanteCodigoCuenta);
    bool Get_AplicacionComprobante_2(const std::string& ComprobanteTipo, const std::string& ComprobanteCodigo,
                                     const std::string& ComprobanteLetra, std::int16_t ComprobanteSucursal,
                                     std::int32_t ComprobanteNumero,
                                     data::Recordset& ComprobanteAplicacion_RS,
                                     const db::DateTime& ComprobanteFecha, std::int16_t ComprobanteUenCuenta,
                                     std::int32_t ComprobanteCodigoCuenta);
    bool Alta_AplicacionComprobantes(CLS_AplicacionCbantes& AplicacionComprobantes, bool ConexionEspecial,
                                     data::ConexionADO& Conexion);
    bool Baja_AplicacionComprobantes(const CLS_AplicacionCbantes& AplicacionComprobantes);
    bool Modi_AplicacionComprobantes_X_Identificacion(const CLS_AplicacionCbantes& AplicacionComprobantes);

  private:
    bool porComprobante(char lado, const std::string& tipo, const std::string& codigo,
                        const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                        data::Recordset& rs, const db::DateTime& fecha, std::int16_t uenCuenta,
                        std::int32_t codigoCuenta);
};

}  // namespace grain
