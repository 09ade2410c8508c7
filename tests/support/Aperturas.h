#pragma once
// A stand-in opener for one form of the registry, for the life of the object: the opener it
// replaced (or none) is back when it goes. Tests share the registry of their process, so a test that
// needs a form opened, or not, says so here rather than lean on what earlier tests registered.
//
//   prueba::AperturaSustituta cambio("MFRMCambioContraseña", [&](forms::Apertura& a) { ... });
#include "forms/Aperturas.h"
#include "platform/ui/Form.h"

#include <gtest/gtest.h>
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

// No opener for one form, for the life of the object: the form reads as not built yet whatever another
// test of the process registered for it.
//
//   prueba::AperturaAusente ventas("MFRMVentasAjustes");  // opening it says kFuncionNoDisponible
class AperturaAusente : public AperturaSustituta {
  public:
    explicit AperturaAusente(std::string formulario) : AperturaSustituta(std::move(formulario), nullptr) {}
};

// Escape as a user meets it in a window opened by name: from the second field it steps back to the
// first, and from there (through the form's own first-focus box, where it has one), with nothing
// typed, it closes the window. True when it closed; a window that stays is unloaded.
inline bool EscapeCierraDesdeElPrimerCampo(ui::Form& f) {
    const ui::Control* primero = f.activeControl();
    EXPECT_NE(primero, nullptr);
    f.pressKey(ui::keys::Return);
    EXPECT_NE(f.activeControl(), primero);
    f.pressKey(ui::keys::Escape);
    EXPECT_EQ(f.activeControl(), primero);
    EXPECT_TRUE(f.isVisible());
    for (int i = 0; i < 3 && f.isVisible(); ++i) f.pressKey(ui::keys::Escape);
    const bool cerrado = !f.isVisible();
    if (!cerrado) f.unload();
    return cerrado;
}

}  // namespace prueba
