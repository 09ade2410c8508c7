#pragma once
// "Actualización de Alícuotas Según DN 70/07": the ARBA perception or withholding roll (DN 70/07), or,
// with MonotributistaLocal, the list of local monotributo taxpayers, which sets both groups of the
// listed accounts to 0. Opened by the main menu at the central installation.
#include "vouchers/tax_rolls/FormularioPadron.h"

namespace vouchers {

class MFRMDn7007ActualizacionAlicuota : public FormularioPadron {
  public:
    explicit MFRMDn7007ActualizacionAlicuota(data::Session& s);

    ui::OptionButton& MOPTRetencion = addTo<ui::OptionButton>(SFRMDatosListados, "MOPTRetencion");
    ui::OptionButton& MOPTPercepcion = addTo<ui::OptionButton>(SFRMDatosListados, "MOPTPercepcion");

    bool MonotributistaLocal = false;

  protected:
    bool ValidarDatosActualizacion() override;
    TipoActualizacion tipo() const override;
    std::string informacionAuditoria() const override;
    std::string mensajeIncorporacion() const override {
        return "No se pudo incorporar la información del archivo de ARBA.";
    }

  private:
    void Form_Activate();
};

}  // namespace vouchers
