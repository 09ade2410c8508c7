/*
 * Handles quality purchase order headers on the record engine, with a key of two values, UEN and
 * then number. Both reads pass them in that order; the insert, change and delete hand over the
 * whole object instead.
 */
#include "grain/records/CLS_OCCCabeza.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_OCCCabeza::CLS_OCCCabeza(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoOrdenCompraCalidadCabeza()) {}

bool CLS_OCCCabeza::Get_OCCCabeza(std::int16_t UENORDENCOMPRA, std::int32_t NUMEROORDENCOMPRA) {
    return Leer({db::Value(UENORDENCOMPRA), db::Value(NUMEROORDENCOMPRA)});
}

bool CLS_OCCCabeza::Get_OCCCabeza_Local(data::Recordset& rs, std::int16_t UENORDENCOMPRA,
                                        std::int32_t NUMEROORDENCOMPRA, std::int32_t, std::int32_t,
                                        const std::string&) {
    // The three unnamed arguments are accepted and ignored, so they have no effect on the rows
    // returned.
    return LeerLocal(rs, {db::Value(UENORDENCOMPRA), db::Value(NUMEROORDENCOMPRA)});
}

bool CLS_OCCCabeza::Alta_OCCCabeza(const CLS_OCCCabeza& OCCCabeza) {
    return Alta(OCCCabeza);
}

bool CLS_OCCCabeza::Modi_OCCCabeza(const CLS_OCCCabeza& OCCCabeza) {
    return Modi(OCCCabeza);
}

bool CLS_OCCCabeza::Baja_OCCCabeza(const CLS_OCCCabeza& OCCCabeza) {
    return Baja(OCCCabeza);
}

}  // namespace grain
