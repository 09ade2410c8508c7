#pragma once
// "Novedades Clasificador": adds ("A"), modifies ("M") or deletes ("B") one classifier, as GLO_Modo
// says; the browse gives CuentasSeguras (adding: a secured account's classifier, with a negative
// code) or the classifier in GLO_ClasificadorElegido. The code box is always locked: new codes come
// from the insert procedure. Saving asks for confirmation and is one transaction with its audit row
// (posting/GrabarClasificador.h). A failed save keeps the form open with what was typed and leaves
// GLO_Respuesta False; the form writes its mode back into GLO_Modo when it closes.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace accounts {

class MFRMNovedadesClasificador : public forms::Formulario {
  public:
    explicit MFRMNovedadesClasificador(data::Session& s);

    bool PrimeraActivacion = false;
    bool CuentasSeguras = false;
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMDatos = add<ui::Frame>("SFRMDatos");
    ui::Label& MLBLCodigo = addTo<ui::Label>(SFRMDatos, "MLBLCodigo");
    ui::IntegerBox& FPLICodigo = addTo<ui::IntegerBox>(SFRMDatos, "FPLICodigo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMDatos, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMDatos, "FTXTDescripcion");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

  private:
    void Form_Activate();
    // The classifier of GLO_ClasificadorElegido into the fields; false (after the message) when it
    // cannot be read.
    bool LeerClasificador();
    void SCMDGrabar_Click();
    void Cerrar();

    data::Session& s_;
    std::string modo_;
    // The real code of the classifier worked on (modify, delete).
    std::int32_t codigo_ = 0;
};

}  // namespace accounts
