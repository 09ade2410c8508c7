#pragma once
// `CLS_OOPPAJUSTEAFIP`: one weigh-ticket adjustment to report to AFIP (OOPPAJUSTEAFIP) on the record
// engine, its properties named as the catalogue says (registros::CatalogoOOPPAjusteAFIP): the ticket
// ("E" incoming or "S" outgoing, its UEN, number and sequence), its date and kilos, a reference to the
// source document and `GENERADOENAFIP` ("N" until it is generated at AFIP). Read by query mode ("UnReg"
// the ticket of the record given, "TodasCargasDeUnaSec" every row with a direction letter); the writers
// on the connection given or GLO_ConexionNegocio, inside the caller's transaction.
#include "grain/records/ObjetoRegistro.h"

#include <string>

namespace grain {

class CLS_OOPPAJUSTEAFIP : public ObjetoRegistro {
  public:
    explicit CLS_OOPPAJUSTEAFIP(data::Session& s);

    const data::Recordset& OOPPAJUSTEAFIP_RS() const { return RS(); }
    void OOPPAJUSTEAFIP_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_OOPPAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP);
    bool Get_OOPPAJUSTEAFIP_Local(data::Recordset& OOPPAJUSTEAFIP_RS,
                                  const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP, const std::string& tipo);
    bool Alta_OOPPPTESAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                 data::ConexionADO* Conexion = nullptr);
    bool Baja_OOPPPTESAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                 data::ConexionADO* Conexion = nullptr);
    bool Modi_OOPPPTESAJUSTEAFIP(const CLS_OOPPAJUSTEAFIP& RomaneoAjusteAFIP,
                                 data::ConexionADO* Conexion = nullptr);
};

}  // namespace grain
