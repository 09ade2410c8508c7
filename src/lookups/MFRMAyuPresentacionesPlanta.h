#pragma once
// "Consulta de Presentaciones Planta": a plant presentation of the grain side (PRESENTACIONESPLANTA),
// listed whole by its code. The plant-presentation check (business::ValidarPresentacionPlanta) opens
// it for a code that has no presentation and reads PPL_CODIGO; the voucher-book window takes the
// chosen presentation's plant number (PPL_CODIGOPLANTA).
#include "lookups/Ayuda.h"

namespace lookups {

class MFRMAyuPresentacionesPlanta : public Ayuda {
  public:
    explicit MFRMAyuPresentacionesPlanta(data::Session& s);

    ui::Grid& FSPRGrillaPresentaciones = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_Presentaciones = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
};

}  // namespace lookups
