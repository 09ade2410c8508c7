#pragma once
// "Actualización de Alícuotas Según ARBA Res.Normativa 42/2012 (IIBB Agropec. p/1116)": the ARBA DN 42/12
// roll, which sets each account's agricultural IIBB withholding group. A company that does not withhold
// agricultural IIBB cannot use it: the form closes after its message.
#include "vouchers/tax_rolls/FormularioPadron.h"

namespace vouchers {

class MFRMDn4212 : public FormularioPadron {
  public:
    explicit MFRMDn4212(data::Session& s);

    ui::CheckBox& SCHKRetenciones = addTo<ui::CheckBox>(SFRMDatosListados, "SCHKRetenciones");

  protected:
    bool ValidarDatosActualizacion() override;
    TipoActualizacion tipo() const override { return TipoActualizacion::Agropecuario; }
    std::string informacionAuditoria() const override { return LOC_ArchivoPadron + "Ret."; }
    std::string mensajeIncorporacion() const override {
        return "No se pudo incorporar la información del archivo de ARBA.";
    }
    std::string mensajeProceso() const override {
        return "No se pudo procesar la información el archivo de ARBA.";
    }

  private:
    void Form_Activate();
};

}  // namespace vouchers
