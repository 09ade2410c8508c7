#pragma once
// "Modificación de Descripción de Vencimientos": replaces the description of one instalment of the
// voucher of the document-key globals through Nove_IectasctesDetalle. GLO_Respuesta True when it was
// saved; the statement then writes FTXTDescripcion into its row. A failed save keeps the dialog
// open with the text typed.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string_view>

namespace accounts {

class MFRMModificacionDescripcionVtos : public forms::Formulario {
  public:
    explicit MFRMModificacionDescripcionVtos(data::Session& s);

    ui::Label& MLBLVencimiento = add<ui::Label>("MLBLVencimiento");
    ui::Label& MLBLDescripcionActual = add<ui::Label>("MLBLDescripcionActual");
    ui::Label& MLBLDescripcion = add<ui::Label>("MLBLDescripcion");
    ui::Label& MLBLNuevaDescripcion = add<ui::Label>("MLBLNuevaDescripcion");
    ui::TextBox& FTXTDescripcion = add<ui::TextBox>("FTXTDescripcion");
    ui::Button& SCMDGrabar = add<ui::Button>("SCMDGrabar");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");

    bool PrimeraActivacion = false;
    std::int32_t LOC_CodigoCtaCte = 0;
    std::int32_t LOC_Cuota = 0;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

  private:
    void Form_Activate();
    void SCMDGrabar_Click();
    bool GrabarDescripcion();

    data::Session& s_;
    bool grabando_ = false;
};

}  // namespace accounts
