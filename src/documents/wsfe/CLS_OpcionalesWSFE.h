#pragma once
// `CLS_OpcionalesWSFE`: one optional datum that AFIP asks for some voucher types (2101 the CBU,
// 2102 its alias, 22, 27, 5 ...). Each property reads as its type and takes any value that
// converts to it (PropiedadesWSFE.h).
#include "documents/wsfe/PropiedadesWSFE.h"

namespace documents {

class CLS_OpcionalesWSFE {
  public:
    std::int16_t DetalleOpcionalId() const { return DetalleOpcionalId_; }
    void DetalleOpcionalId(const db::Value& v) { DetalleOpcionalId_ = propiedad::Entero16(v); }
    const std::string& DetalleOpcionalValor() const { return DetalleOpcionalValor_; }
    void DetalleOpcionalValor(const db::Value& v) { DetalleOpcionalValor_ = propiedad::Texto(v); }

  private:
    std::int16_t DetalleOpcionalId_ = 0;
    std::string DetalleOpcionalValor_;
};

}  // namespace documents
