#pragma once
// A stand-in opener for one form of the registry, for the life of the object: the opener it
// replaced (or none) is back when it goes.
//
//   prueba::AperturaSustituta cambio("MFRMCambioContraseña", [&](forms::Apertura& a) { ... });
#include "forms/Aperturas.h"

#include <string>
#include <utility>

namespace prueba {

class AperturaSustituta {
  public:
    AperturaSustituta(std::string formulario, forms::Abridor abridor)
        : formulario_(std::move(formulario)),
          anterior_(forms::Aperturas::global().Registrar(formulario_, std::move(abridor))) {}
    ~AperturaSustituta() {
        if (anterior_)
            forms::Aperturas::global().Registrar(formulario_, std::move(anterior_));
        else
            forms::Aperturas::global().Quitar(formulario_);
    }
    AperturaSustituta(const AperturaSustituta&) = delete;
    AperturaSustituta& operator=(const AperturaSustituta&) = delete;

  private:
    std::string formulario_;
    forms::Abridor anterior_;
};

}  // namespace prueba
