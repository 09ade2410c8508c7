#pragma once
// `CLS_RomaneosEntrada`: one incoming weigh ticket (ROMANEOSENTRADA) on the record engine, its properties
// named as the catalogue says (registros::CatalogoRomaneosEntrada), identified by UEN, number and sequence.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_RomaneosEntrada : public ObjetoRegistro {
  public:
    explicit CLS_RomaneosEntrada(data::Session& s);

    const data::Recordset& RomaneoEntrada_RS() const { return RS(); }
    void RomaneoEntrada_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_RomaneoEntrada(std::int16_t UenRomaneo, std::int32_t NumeroRomaneo,
                            std::int16_t SecuenciaRomaneo);
    bool Get_RomaneoEntrada_Local(data::Recordset& RomaneoEntrada_RS, std::int16_t UenRomaneo,
                                  std::int32_t NumeroRomaneo, std::int16_t SecuenciaRomaneo,
                                  std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                                  const std::string& Match = {});
    bool Alta_RomaneoEntrada(const CLS_RomaneosEntrada& RomaneoEntrada,
                             data::ConexionADO* Conexion = nullptr);
    bool Modi_RomaneoEntrada(const CLS_RomaneosEntrada& RomaneoEntrada,
                             data::ConexionADO* Conexion = nullptr);
    bool Baja_RomaneoEntrada(const CLS_RomaneosEntrada& RomaneoEntrada,
                             data::ConexionADO* Conexion = nullptr);
    // The delete of a ticket that was transferred (Baja_RomaneosEntradaTransf), with the same values.
    bool Baja_RomaneoEntradaTransferido(const CLS_RomaneosEntrada& RomaneoEntrada,
                                        data::ConexionADO* Conexion = nullptr);
};

}  // namespace grain
