#pragma once
// `CLS_C1116RT`: one withdrawal or transfer certificate (C1116RT) on the record engine, its properties
// named as the catalogue says (registros::CatalogoC1116RT): the read on the five-part key, the
// writers on GLO_ConexionNegocio each ending with the output RETORNO (the update without the
// receiver's role code and the replication identity), and the grid of certificates.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_C1116RT : public ObjetoRegistro {
  public:
    explicit CLS_C1116RT(data::Session& s);

    const data::Recordset& C1116RT_RS() const { return RS(); }
    void C1116RT_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_C1116RT(const std::string& TIPOC1116RT, const std::string& CODIGOC1116RT,
                     const std::string& LETRAC1116RT, std::int16_t SucursalC1116RT,
                     std::int32_t NumeroC1116RT);
    bool Get_C1116RT_Local(data::Recordset& C1116RT_RS, const std::string& TIPOC1116RT,
                           const std::string& CODIGOC1116RT, const std::string& LETRAC1116RT,
                           std::int16_t SUCUC1116RT, std::int32_t NUMEC1116RT);
    // The certificates of a use issued between two dates (both included), newest first, with their
    // numbers as "0001-00000042" (null when a part has more digits), depositor and receiver as
    // "01-001001 - NAME" (null for an account not in the master), the C1116A drawn on, its kilos and
    // the key. A load, campaign or depositor code 0 does not filter (the depositor's UEN is only
    // compared with a code).
    bool Get_GrillaC1116RT(data::Recordset& C1116RT_RS, std::int16_t UenDepositante,
                           std::int32_t CodigoDepositante, std::int16_t Carga, std::int16_t Campania,
                           const std::string& Uso, const db::DateTime& FechaDesde,
                           const db::DateTime& FechaHasta);
    bool Alta_C1116RT(const CLS_C1116RT& C1116RT);
    bool Modi_C1116RT(const CLS_C1116RT& C1116RT);
    bool Baja_C1116RT(const CLS_C1116RT& C1116RT);
};

}  // namespace grain
