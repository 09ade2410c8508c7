// A stand-in of the company's procedures in which one answers an error number: a save's step that
// fails where the test says, so that what it leaves behind can be checked.
//
//   prueba::CatalogoConFalla catalogo("Nove_Auditoria", 547);
//   s.Catalogo = catalogo.get();
#pragma once

#include "platform/db/Catalogue.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <utility>

namespace prueba {

class CatalogoConFalla {
  public:
    CatalogoConFalla(const std::string& falla, std::int32_t numero) {
        for (const std::string& n : db::Catalogue::global().names()) {
            db::Procedure p = *db::Catalogue::global().find(n);
            if (n == falla) p.body = [numero](db::ProcedureCall& c) { c.setReturn(db::Value(numero)); };
            catalogo_.add(std::move(p));
        }
    }
    const db::Catalogue* get() const { return &catalogo_; }

  private:
    db::Catalogue catalogo_;
};

}  // namespace prueba
