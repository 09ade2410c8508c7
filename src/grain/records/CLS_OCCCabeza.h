#pragma once
// `CLS_OCCCabeza`: the header of a quality purchase order (ORDENCOMPRACALIDADCABEZA, key UEN and order
// number) on the record engine, its 88 properties named as the catalogue says
// (registros::CatalogoOrdenCompraCalidadCabeza). The reader runs on the auxiliary connection; the three
// writers always on GLO_ConexionNegocio, inside the transaction the caller opened there. Texts are cut
// to their width; OBSERVACIONES is the one property kept as given, null included.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_OCCCabeza : public ObjetoRegistro {
  public:
    explicit CLS_OCCCabeza(data::Session& s);

    const data::Recordset& OCCCabeza_RS() const { return RS(); }
    void OCCCabeza_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    // The order into the properties; false (properties as they were) when it is not stored.
    bool Get_OCCCabeza(std::int16_t UENORDENCOMPRA, std::int32_t NUMEROORDENCOMPRA);
    // `Template`, `ExpansionType` and `Match` are taken and not used: the reader has one query.
    bool Get_OCCCabeza_Local(data::Recordset& OCCCabeza_RS, std::int16_t UENORDENCOMPRA,
                             std::int32_t NUMEROORDENCOMPRA, std::int32_t Template = 0,
                             std::int32_t ExpansionType = 0, const std::string& Match = {});
    bool Alta_OCCCabeza(const CLS_OCCCabeza& OCCCabeza);
    bool Modi_OCCCabeza(const CLS_OCCCabeza& OCCCabeza);
    bool Baja_OCCCabeza(const CLS_OCCCabeza& OCCCabeza);
};

}  // namespace grain
