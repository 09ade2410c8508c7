#pragma once
// "Consulta Tipos de Subdiarios": the sub-journal types (IECTBTIPOSUBDIARIOS), by code, listed at
// once (the focus starts on the grid) and read again on every entry into it. The accounting-document
// lookup's "..." opens it and reads TSD_CODIGOSUBDIARIO.
#include "lookups/Ayuda.h"

namespace lookups {

class MFRMAyudasubdiario : public Ayuda {
  public:
    explicit MFRMAyudasubdiario(data::Session& s);

    ui::Frame& sfrmfondo = SFRMFondo;
    ui::Grid& SsprTabla = grilla;
    ui::Button& ScmdSeleccionar = SCMDSeleccionar;
    ui::Button& ScmdCerrar = SCMDCerrar;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Subdiario = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;
};

}  // namespace lookups
