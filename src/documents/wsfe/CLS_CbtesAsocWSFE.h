#pragma once
// `CLS_CbtesAsocWSFE`: one voucher that an electronic voucher refers to (the invoice a credit note
// adjusts). Each property reads as its type and takes any value that converts to it
// (PropiedadesWSFE.h); the date is kept as day/month/year text and sent as "yyyymmdd".
#include "documents/wsfe/PropiedadesWSFE.h"

namespace documents {

class CLS_CbtesAsocWSFE {
  public:
    // AFIP's voucher-type code of the associated voucher (its book's TCO_DOCCONTABLE).
    std::int16_t DetalleCbtesAsocTipo() const { return DetalleCbtesAsocTipo_; }
    void DetalleCbtesAsocTipo(const db::Value& v) { DetalleCbtesAsocTipo_ = propiedad::Entero16(v); }
    std::int16_t DetalleCbtesAsocPtoVta() const { return DetalleCbtesAsocPtoVta_; }
    void DetalleCbtesAsocPtoVta(const db::Value& v) { DetalleCbtesAsocPtoVta_ = propiedad::Entero16(v); }
    std::int32_t DetalleCbtesAsocNro() const { return DetalleCbtesAsocNro_; }
    void DetalleCbtesAsocNro(const db::Value& v) { DetalleCbtesAsocNro_ = propiedad::Entero32(v); }
    // The issuer's CUIT (the company's own, GLO_CuitEmpresa).
    const std::string& DetalleCbtesAsocCUIT() const { return DetalleCbtesAsocCUIT_; }
    void DetalleCbtesAsocCUIT(const db::Value& v) { DetalleCbtesAsocCUIT_ = propiedad::Texto(v); }
    const std::string& DetalleCbtesAsocFecha() const { return DetalleCbtesAsocFecha_; }
    void DetalleCbtesAsocFecha(const db::Value& v) { DetalleCbtesAsocFecha_ = propiedad::Texto(v); }

  private:
    std::int16_t DetalleCbtesAsocTipo_ = 0;
    std::int16_t DetalleCbtesAsocPtoVta_ = 0;
    std::int32_t DetalleCbtesAsocNro_ = 0;
    std::string DetalleCbtesAsocCUIT_;
    std::string DetalleCbtesAsocFecha_;
};

}  // namespace documents
