#pragma once
// `CLS_OCCRenglones`: the lines of a quality purchase order (ORDENCOMPRACALIDADRENGLON, key UEN, order
// number and line) on the record engine (registros::CatalogoOrdenCompraCalidadRenglon): one line into the
// properties, every line of an order into the caller's record set (in line order), and the insert and
// delete on GLO_ConexionNegocio inside the caller's transaction. Lines are never updated.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_OCCRenglones : public ObjetoRegistro {
  public:
    explicit CLS_OCCRenglones(data::Session& s);

    // The set of the last single-line read; Get_OCCRenglones leaves it alone.
    const data::Recordset& OCCRenglones_RS() const { return RS(); }
    void OCCRenglones_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_OCCRenglon(std::int16_t UENORDENCOMPRA, std::int32_t NUMEROORDENCOMPRA,
                        std::int16_t NUMERORENGLON);
    // `Template`, `ExpansionType` and `Match` are taken and not used by both readers.
    bool Get_OCCRenglon_Local(data::Recordset& OCCRenglones_RS, std::int16_t UENORDENCOMPRA,
                              std::int32_t NUMEROORDENCOMPRA, std::int16_t NUMERORENGLON,
                              std::int32_t Template = 0, std::int32_t ExpansionType = 0,
                              const std::string& Match = {});
    bool Get_OCCRenglones(std::int16_t UENORDENCOMPRA, std::int32_t NUMEROORDENCOMPRA,
                          data::Recordset& OCCRenglones_RS, std::int32_t Template = 0,
                          std::int32_t ExpansionType = 0, const std::string& Match = {});
    bool Alta_OCCRenglon(const CLS_OCCRenglones& OCCRenglones);
    bool Baja_OCCRenglon(const CLS_OCCRenglones& OCCRenglones);
};

}  // namespace grain
