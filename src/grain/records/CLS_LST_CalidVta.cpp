#include "grain/records/CLS_LST_CalidVta.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_LST_CalidVta::CLS_LST_CalidVta(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoLSTCalidadesVenta()) {}

bool CLS_LST_CalidVta::Alta_LST_CalidadesVenta(const CLS_LST_CalidVta& registro) {
    return Alta(registro);
}

bool CLS_LST_CalidVta::Baja_LST_CalidadesVenta(const CLS_LST_CalidVta*) {
    // The record is not read: the procedure takes no value.
    return Baja(*this);
}

}  // namespace grain
