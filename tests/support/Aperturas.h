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
          soloSeleccion_(forms::Aperturas::global().EsSoloSeleccion(formulario_)),
          anterior_(forms::Aperturas::global().Registrar(formulario_, std::move(abridor))) {}
    ~AperturaSustituta() {
        forms::Aperturas& registro = forms::Aperturas::global();
        if (!anterior_)
            registro.Quitar(formulario_);
        else if (soloSeleccion_)
            registro.RegistrarSeleccion(formulario_, std::move(anterior_));
        else
            registro.Registrar(formulario_, std::move(anterior_));
    }
    AperturaSustituta(const AperturaSustituta&) = delete;
    AperturaSustituta& operator=(const AperturaSustituta&) = delete;

  private:
    std::string formulario_;
    bool soloSeleccion_;
    forms::Abridor anterior_;
};

}  // namespace prueba
