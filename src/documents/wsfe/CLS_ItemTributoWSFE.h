#pragma once
// `CLS_ItemTributoWSFE`: one other tax of an electronic voucher (a perception, for example).
// Each property reads as its type and takes any value that converts to it (PropiedadesWSFE.h).
#include "documents/wsfe/PropiedadesWSFE.h"

namespace documents {

class CLS_ItemTributoWSFE {
  public:
    // AFIP's tax id: 1 national taxes, 2 provincial gross-income perceptions ...
    std::int16_t TributoId() const { return TributoId_; }
    void TributoId(const db::Value& v) { TributoId_ = propiedad::Entero16(v); }
    const std::string& TributoDesc() const { return TributoDesc_; }
    void TributoDesc(const db::Value& v) { TributoDesc_ = propiedad::Texto(v); }
    double TributoBaseImp() const { return TributoBaseImp_; }
    void TributoBaseImp(const db::Value& v) { TributoBaseImp_ = propiedad::Doble(v); }
    double TributoAlic() const { return TributoAlic_; }
    void TributoAlic(const db::Value& v) { TributoAlic_ = propiedad::Doble(v); }
    double TributoImporte() const { return TributoImporte_; }
    void TributoImporte(const db::Value& v) { TributoImporte_ = propiedad::Doble(v); }

  private:
    std::int16_t TributoId_ = 0;
    std::string TributoDesc_;
    double TributoBaseImp_ = 0;
    double TributoAlic_ = 0;
    double TributoImporte_ = 0;
};

}  // namespace documents
