#pragma once
// "Observaciones": the observation of a treasury document in a memo, editable while the document is
// entered (Action 6, with "&Aceptar") or read-only (Action 4, only "&Salir"). It reads and writes no
// table: the text comes in and goes back through FI_Observaciones. Registered by name in the area's
// Registro.cpp; the documents open it from their observations buttons:
//
//   forms::Apertura a{s, "IEMFRMObservaciones"};
//   a.propiedades = {{"Action", byte(6)}, {"primeractivacion", true}, {"FI_Observaciones", texto},
//                    {"FI_TituloObservaciones", ""}};         // empty: the caption "Observaciones"
//   if (forms::AbrirFormulario(a)) texto = a.resultado["FI_Observaciones"].toText();
//
// Salir gives the text back as it came; "&Aceptar" the memo's whole text, line breaks included, also
// when emptied. Enter inside the memo is a new line; elsewhere it moves on, Esc back.
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>

namespace treasury {

class IEMFRMObservaciones : public forms::Formulario {
  public:
    explicit IEMFRMObservaciones(data::Session& s);

    std::uint8_t Action = 0;  // 6 editable, 4 read-only; any other loads nothing
    bool primeractivacion = false;
    std::string FI_Observaciones;        // in: the text shown; out: the accepted text
    std::string FI_TituloObservaciones;  // the caption; empty: "Observaciones"

    ui::Frame& SfrmFondo = add<ui::Frame>("SfrmFondo");
    ui::TextBox& ftxtprimerfoco = addTo<ui::TextBox>(SfrmFondo, "ftxtprimerfoco");
    ui::MemoBox& FmemObservaciones = addTo<ui::MemoBox>(SfrmFondo, "FmemObservaciones");
    ui::Line& MlinSeparador = addTo<ui::Line>(SfrmFondo, "MlinSeparador");
    ui::Button& ScmdGrabar = addTo<ui::Button>(SfrmFondo, "ScmdGrabar");
    ui::Button& ScmdSalir = addTo<ui::Button>(SfrmFondo, "ScmdSalir");

    void ScmdGrabar_Click();
    void ScmdSalir_Click();

  private:
    void Form_Activate();
};

// The opener for the registry: the opening's inputs in, FI_Observaciones back in its result.
void AbrirObservaciones(forms::Apertura& a);

}  // namespace treasury
