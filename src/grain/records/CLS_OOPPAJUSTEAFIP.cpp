/*
 * Forwards reads and writes of adjustment rows to the record engine, with the search values and
 * the row to write both taken from a record the caller fills beforehand.
 */
#include "grain/records/CLS_OOPPAJUSTEAFIP.h"

#include "database/procedures/granos/CatalogosGranos.h"

namespace grain {

CLS_OOPPAJUSTEAFIP::CLS_OOPPAJUSTEAFIP(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoOOPPAjusteAFIP()) {}

bool CLS_OOPPAJUSTEAFIP::Get_OOPPAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP) {
    // Only what Clave() gives takes part in the search; the argument's other properties have no
    // effect on which row is read.
    return Leer(RomaneoAjusteAFIP.Clave());
}

bool CLS_OOPPAJUSTEAFIP::Get_OOPPAJUSTEAFIP_Local(data::Recordset& rs,
                                                  const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                                  const std::string& tipo) {
    // The whole record is handed over, not just its key, because tipo decides how the rows are
    // chosen.
    return LeerLocal(rs, RomaneoAjusteAFIP, tipo);
}

bool CLS_OOPPAJUSTEAFIP::Alta_OOPPPTESAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                                 data::ConexionADO* Conexion) {
    // A null Conexion is passed on as it is; choosing the default connection is left to the
    // engine.
    return Alta(RomaneoAjusteAFIP, Conexion);
}

bool CLS_OOPPAJUSTEAFIP::Baja_OOPPPTESAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                                 data::ConexionADO* Conexion) {
    return Baja(RomaneoAjusteAFIP, Conexion);
}

bool CLS_OOPPAJUSTEAFIP::Modi_OOPPPTESAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                                 data::ConexionADO* Conexion) {
    return Modi(RomaneoAjusteAFIP, Conexion);
}

}  // namespace grain
