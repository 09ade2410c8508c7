#pragma once
// The quality bulletins on the record engine, their properties named as the catalogues say:
// `CLS_BoletinCabeza`, a bulletin's header (CONJUNTOBOLETINCABEZA), with the next bulletin number of a UEN;
// `CLS_BoletinAnalisis`, its analysis lines (CONJUNTOBOLETINANALISIS): the read gives every line of the
// bulletin, the key read copies the first line's measured values and stamps. Both read by the bulletin's
// UEN and number and mark nothing when they find no row; their writers run on GLO_ConexionNegocio inside
// the caller's transaction, and their updates send no identification stamp.
#include "grain/records/ObjetoRegistro.h"

#include <cstdint>

namespace grain {

class CLS_BoletinCabeza : public ObjetoRegistro {
  public:
    explicit CLS_BoletinCabeza(data::Session& s);

    const data::Recordset& BoletinCabeza_RS() const { return RS(); }
    void BoletinCabeza_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_BoletinCabeza(std::int16_t UENBOLETIN, std::int32_t NUMEROBOLETIN);
    bool Get_BoletinCabeza_Local(data::Recordset& BoletinCabeza_RS, std::int16_t UENBOLETIN,
                                 std::int32_t NUMEROBOLETIN);
    // The gateway's next number of the UEN (business::CLS_BusLogic::Get_NumeroBoletin), as it answers.
    bool Get_NumeroBoletin(std::int16_t UENBOLETIN, std::int32_t& NUMEROBOLETIN);
    bool Alta_BoletinCabeza(const CLS_BoletinCabeza& registro);
    bool Modi_BoletinCabeza(const CLS_BoletinCabeza& registro);
    bool Baja_BoletinCabeza(const CLS_BoletinCabeza& registro);
};

class CLS_BoletinAnalisis : public ObjetoRegistro {
  public:
    explicit CLS_BoletinAnalisis(data::Session& s);

    const data::Recordset& BoletinAnalisis_RS() const { return RS(); }
    void BoletinAnalisis_RS(db::RecordSet rs) { AsignarRS(std::move(rs)); }

    bool Get_BoletinAnalisis(std::int16_t UENBOLETIN, std::int32_t NUMEROBOLETIN);
    bool Get_BoletinAnalisis_Local(data::Recordset& BoletinAnalisis_RS, std::int16_t UENBOLETIN,
                                   std::int32_t NUMEROBOLETIN);
    // The calculated values stored are the bonus, the discount and the grade given.
    bool Alta_BoletinAnalisis(const CLS_BoletinAnalisis& registro);
    // The line of the bulletin's analysis item; the calculated values stay as stored.
    bool Modi_BoletinAnalisis(const CLS_BoletinAnalisis& registro);
    // Every line of the bulletin.
    bool Baja_BoletinAnalisis(const CLS_BoletinAnalisis& registro);
};

}  // namespace grain
