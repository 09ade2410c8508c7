#pragma once
// `CLS_RemitosCarga`: one grain load remittance (REMITOSCARGACEREAL) on the record engine, its properties
// named as the catalogue says (registros::CatalogoRemitosCargaCereal): the texts cut to their width on
// insert and update (the tax ids and the key as they are), `MEMO` a variant (null kept), the read on the
// five key parts; the writers on GLO_ConexionNegocio.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>
#include <string>

namespace grain {

class CLS_RemitosCarga : public ObjetoRegistro {
  public:
    explicit CLS_RemitosCarga(data::Session& s);

    const data::Recordset& RemitoCargaCereal_RS() const { return RS(); }
    void RemitoCargaCereal_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    // The date and the account take no part in the read.
    bool Get_RemitosCargaCereal(const std::string& TipoRemitoCargaCereal,
                                const std::string& CodigoRemitoCargaCereal,
                                const std::string& LetraRemitoCargaCereal,
                                std::int16_t SucursalRemitoCargaCereal, std::int32_t NumeroRemitoCargaCereal,
                                const db::DateTime& FechaRemitoCargaCereal, std::int16_t UenCuenta,
                                std::int32_t CodigoCuenta);
    bool Get_RemitosCargaCereal_Local(
        data::Recordset& RemitosCargaCereal_RS, const std::string& TipoRemitoCargaCereal,
        const std::string& CodigoRemitoCargaCereal, const std::string& LetraRemitoCargaCereal,
        std::int16_t SucursalRemitoCargaCereal, std::int32_t NumeroRemitoCargaCereal,
        const db::DateTime& FechaRemitoCargaCereal, std::int16_t UenCuenta, std::int32_t CodigoCuenta,
        std::int32_t Template = 0, std::int32_t ExpansionType = 0, const std::string& Match = {});
    bool Alta_RemitosCargaCereal(const CLS_RemitosCarga& RemitoCargaCereal);
    bool Modi_RemitosCargaCereal(const CLS_RemitosCarga& RemitoCargaCereal);
    bool Baja_RemitosCargaCereal(const CLS_RemitosCarga& RemitoCargaCereal);
};

}  // namespace grain
