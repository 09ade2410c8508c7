#pragma once
// `CLS_ItemIvaWSFE`: one VAT rate of an electronic voucher. Each property reads as its type and
// takes any value that converts to it (PropiedadesWSFE.h); a new item holds zeros.
#include "documents/wsfe/PropiedadesWSFE.h"

namespace documents {

class CLS_ItemIvaWSFE {
  public:
    // The rate in percent (21, 10.5 ...): the request derives AFIP's VAT id from it.
    double IvaAlic() const { return IvaAlic_; }
    void IvaAlic(const db::Value& v) { IvaAlic_ = propiedad::Doble(v); }
    // Room for AFIP's VAT id; the request does not read it.
    std::int16_t IvaId() const { return IvaId_; }
    void IvaId(const db::Value& v) { IvaId_ = propiedad::Entero16(v); }
    double IvaBaseImp() const { return IvaBaseImp_; }
    void IvaBaseImp(const db::Value& v) { IvaBaseImp_ = propiedad::Doble(v); }
    double IvaImporte() const { return IvaImporte_; }
    void IvaImporte(const db::Value& v) { IvaImporte_ = propiedad::Doble(v); }

  private:
    double IvaAlic_ = 0;
    std::int16_t IvaId_ = 0;
    double IvaBaseImp_ = 0;
    double IvaImporte_ = 0;
};

}  // namespace documents
