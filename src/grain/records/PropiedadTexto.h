#pragma once
// A property held as text: assigning converts the value given to its text by the ordinary rules (a
// number is kept in its text form); a null raises the conversion error and the text stays as it was.
#include "database/procedures/CatalogoRegistros.h"
#include "platform/db/Value.h"

#include <string>

namespace grain {

class PropiedadTexto {
  public:
    PropiedadTexto& operator=(const db::Value& v) {
        texto_ = registros::Convertir(registros::Tipo::Texto, v).text();
        return *this;
    }
    operator const std::string&() const { return texto_; }
    const std::string& texto() const { return texto_; }

  private:
    std::string texto_;
};

}  // namespace grain
