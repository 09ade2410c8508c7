/*
 * Reads the whole import table into the caller's record set or the object's own, and passes
 * inserts to the record engine.
 */
#include "grain/records/CLS_AnalisisCamaraBB.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_AnalisisCamaraBB::CLS_AnalisisCamaraBB(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoAnalisisCamaraBahia()) {}

bool CLS_AnalisisCamaraBB::Get_AnalisisCamaraBahia() {
    // A read that fails leaves `rs` empty, and the previous read's rows stay.
    data::Recordset rs;
    const bool hay = Get_AnalisisCamaraBahia_Local(rs);
    // Only a record set that was really obtained replaces the stored one.
    if (rs.has_value()) AsignarRS(std::move(*rs));
    return hay;
}

// The unnamed parameters have no effect: every call reads all rows.
bool CLS_AnalisisCamaraBB::Get_AnalisisCamaraBahia_Local(data::Recordset& rs, std::int32_t, std::int32_t,
                                                         const std::string&) {
    return LeerEn(rs, &s_.GLO_ConexionNegocio,
                  "SELECT * FROM IMP_ANALISISCAMARABAHIA ORDER BY IMP_CARTAPORTE, IMP_NUMERORESULTADO", {});
}

bool CLS_AnalisisCamaraBB::Alta_AnalisisCamaraBahia(const CLS_AnalisisCamaraBB& AnalisisCamaraBahia) {
    return Alta(AnalisisCamaraBahia);
}

}  // namespace grain
