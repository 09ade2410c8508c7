#pragma once
// "Tabla de Depósitos": a deposit of DEPOSITOS. In selection mode it lists the deposits of
// UenDeposito when the caller gives one; otherwise, where the installation does not use other
// UENs' deposits (GLO_UsaDepositosAjenos, or IgnoraUsoDepositosAjenos for one opening) and the
// process UEN keeps automatic journal entries, only the process UEN's; otherwise every deposit.
// A choice sets GLO_DepositoElegido, GLO_DescripcionElegida and GLO_Respuesta True; Salir keeps
// the chosen deposit and sets GLO_Respuesta False in selection mode (True in any other). Opened for
// maintenance it lists every deposit; Agregar, Modificar and Borrar (MFRMNovedadesDepositos) work at
// the central installation only.
#include "documents/catalog/GrillaCatalogo.h"

#include <cstdint>

namespace catalogs {

class MFRMGrillaDepositos : public GrillaCatalogo {
  public:
    explicit MFRMGrillaDepositos(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int32_t UenDeposito = 0;
    bool IgnoraUsoDepositosAjenos = false;

    ui::Grid& FSPRDepositos = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void DespuesDeCargar() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
};

}  // namespace catalogs
