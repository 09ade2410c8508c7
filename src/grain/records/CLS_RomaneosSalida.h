#pragma once
// `CLS_RomaneosSalida`: one outgoing weigh ticket (ROMANEOSSALIDA) on the record engine, its properties
// named as the catalogue says (registros::CatalogoRomaneosSalida), identified by UEN, number and sequence.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_RomaneosSalida : public ObjetoRegistro {
  public:
    explicit CLS_RomaneosSalida(data::Session& s);

    const data::Recordset& RomaneoSalida_RS() const { return RS(); }
    void RomaneoSalida_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_RomaneoSalida(std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                           std::int16_t SecuenciaRomaneo);
    bool Get_RomaneoSalida_Local(data::Recordset& RomaneoSalida_RS, std::int16_t UenRomaneo,
                                 std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo,
                                 std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                                 const std::string& Match = {});
    bool Alta_RomaneoSalida(const CLS_RomaneosSalida& RomaneoSalida, data::ConexionADO* Conexion = nullptr);
    bool Modi_RomaneoSalida(const CLS_RomaneosSalida& RomaneoSalida, data::ConexionADO* Conexion = nullptr);
    bool Baja_RomaneoSalida(const CLS_RomaneosSalida& RomaneoSalida, data::ConexionADO* Conexion = nullptr);
};

}  // namespace grain
