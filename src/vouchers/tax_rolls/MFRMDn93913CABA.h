#pragma once
// "Actualización de Alícuotas Según DN 939/13 (CABA)": the City of Buenos Aires roll, which sets each
// account's CABA IIBB perception or withholding group (from the roll's rate) with its contributor type.
#include "vouchers/tax_rolls/FormularioPadron.h"

namespace vouchers {

class MFRMDn93913CABA : public FormularioPadron {
  public:
    explicit MFRMDn93913CABA(data::Session& s);

    ui::OptionButton& MOPTRetencion = addTo<ui::OptionButton>(SFRMDatosListados, "MOPTRetencion");
    ui::OptionButton& MOPTPercepcion = addTo<ui::OptionButton>(SFRMDatosListados, "MOPTPercepcion");

  protected:
    bool ValidarDatosActualizacion() override;
    TipoActualizacion tipo() const override {
        return MOPTPercepcion.value() ? TipoActualizacion::PercepcionCABA : TipoActualizacion::RetencionCABA;
    }
    std::string informacionAuditoria() const override {
        return LOC_ArchivoPadron + " " + (MOPTPercepcion.value() ? "Perc." : "Ret.");
    }
    std::string mensajeIncorporacion() const override {
        return "No se pudo incorporar la información del archivo de IIBB CABA.";
    }

  private:
    void Form_Activate();
};

}  // namespace vouchers
