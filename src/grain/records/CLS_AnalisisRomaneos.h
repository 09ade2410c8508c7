#pragma once
// `CLS_AnalisisRomaneos`: one analysis item of a weighing (ANALISISROMANEOS) on the record engine, its
// properties named as the catalogue says (registros::CatalogoAnalisisRomaneos), read by the weighing's
// direction, UEN and number and the item; the writers on GLO_ConexionNegocio.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_AnalisisRomaneos : public ObjetoRegistro {
  public:
    explicit CLS_AnalisisRomaneos(data::Session& s);

    const data::Recordset& AnalisisRomaneos_RS() const { return RS(); }
    void AnalisisRomaneos_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_AnalisisRomaneos(const std::string& Operacion, std::int16_t UenRomaneo,
                              std::int32_t NumeroRomaneo, std::int16_t RubroObservacion);
    // `TipoOperacion` takes no part in the read.
    bool Get_AnalisisRomaneos_Local(data::Recordset& AnalisisRomaneos_RS, const std::string& Operacion,
                                    std::int16_t TipoOperacion, std::int16_t UenRomaneo,
                                    std::int32_t NumeroRomaneo, std::int16_t RubroObservacion,
                                    std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                                    const std::string& Match = {});
    bool Alta_AnalisisRomaneos(const CLS_AnalisisRomaneos& AnalisisRomaneo);
    bool Modi_AnalisisRomaneos(const CLS_AnalisisRomaneos& AnalisisRomaneo);
    bool Baja_AnalisisRomaneos(const CLS_AnalisisRomaneos& AnalisisRomaneo);
};

}  // namespace grain
