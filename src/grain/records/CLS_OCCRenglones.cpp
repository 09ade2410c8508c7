/*
 * Binds the record engine to the order-line catalogue and turns typed key arguments into the
 * values its reads take; the engine's true or false goes back to the caller unchanged.
 */
#include "grain/records/CLS_OCCRenglones.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_OCCRenglones::CLS_OCCRenglones(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoOrdenCompraCalidadRenglon()) {}

bool CLS_OCCRenglones::Get_OCCRenglon(std::int16_t UENORDENCOMPRA, std::int32_t NUMEROORDENCOMPRA,
                                      std::int16_t NUMERORENGLON) {
    // Position alone ties each value to its key column, so swapping two of them would still
    // compile and look for another line.
    return Leer({db::Value(UENORDENCOMPRA), db::Value(NUMEROORDENCOMPRA), db::Value(NUMERORENGLON)});
}

bool CLS_OCCRenglones::Get_OCCRenglon_Local(data::Recordset& rs, std::int16_t UENORDENCOMPRA,
                                            std::int32_t NUMEROORDENCOMPRA, std::int16_t NUMERORENGLON,
                                            std::int32_t, std::int32_t, const std::string&) {
    return LeerLocal(rs, {db::Value(UENORDENCOMPRA), db::Value(NUMEROORDENCOMPRA), db::Value(NUMERORENGLON)});
}

// The condition carries its own ORDER BY, so no further condition can be appended after it. The
// two values fill the question marks left to right: lines stored as 3, 1, 2 arrive as 1, 2, 3.
bool CLS_OCCRenglones::Get_OCCRenglones(std::int16_t UENORDENCOMPRA, std::int32_t NUMEROORDENCOMPRA,
                                        data::Recordset& rs, std::int32_t, std::int32_t, const std::string&) {
    // In line order, so that every caller walks them as the order lists them.
    return LeerLocal(rs, "OCR_UENORDEN = ? AND OCR_NUMEROORDEN = ? ORDER BY OCR_NUMERORENGLON",
                     {db::Value(UENORDENCOMPRA), db::Value(NUMEROORDENCOMPRA)});
}

bool CLS_OCCRenglones::Alta_OCCRenglon(const CLS_OCCRenglones& OCCRenglones) {
    // No connection can be passed in, so callers cannot redirect this write.
    return Alta(OCCRenglones);
}

bool CLS_OCCRenglones::Baja_OCCRenglon(const CLS_OCCRenglones& OCCRenglones) {
    return Baja(OCCRenglones);
}

}  // namespace grain
