#pragma once
// The internal grain contracts of one side (GLO_CompraVenta, or the caller's CompraVenta), newest
// first, to choose one: its UEN and number go to GLO_UenElegida and GLO_NumeroContratoElegido;
// Cancelar leaves 0 in both and GLO_Respuesta False. The caller may filter by an account that holds
// the contract's current account as its broker or its buyer (FPLIUENCorredor, FPLICodigoCorredor,
// or UenCuenta and CodigoCuenta), by that party's contract number (ContratoCorredor), by state
// (SeleccionKilosContable "K" open contracts, "C" those that post to the accounts and are not
// finished) and by load (CodigoCarga, or CodigoCargaDGI of the load).
#include "lookups/Ayuda.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMGrillaContratosSeleccion : public lookups::Ayuda {
  public:
    explicit MFRMGrillaContratosSeleccion(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::string ContratoCorredor;
    std::string SeleccionKilosContable;
    std::int32_t CodigoCarga = 0;
    std::int32_t CodigoCargaDGI = 0;
    std::string ModoFormulario;
    // The side listed: the caller's, else GLO_CompraVenta.
    std::string LOC_CompraVenta;

    ui::Grid& FSPRContratos = grilla;
    ui::Button& SCMDSalir = SCMDCerrar;
    ui::Label& MLBLCorredor = addTo<ui::Label>(SFRMFondo, "MLBLCorredor");
    ui::IntegerBox& FPLIUENCorredor = addTo<ui::IntegerBox>(SFRMFondo, "FPLIUENCorredor");
    ui::IntegerBox& FPLICodigoCorredor = addTo<ui::IntegerBox>(SFRMFondo, "FPLICodigoCorredor");
    ui::Button& SCMDAyudaCorredor = addTo<ui::Button>(SFRMFondo, "SCMDAyudaCorredor");
    ui::TextBox& FTXTRazonSocialCorredor = addTo<ui::TextBox>(SFRMFondo, "FTXTRazonSocialCorredor");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override { return " ORDER BY CTO_FECHAAPERTURA DESC"; }
    void TomarModo() override;
    void Presets() override;
    void Devolver() override;

  private:
    std::int16_t UenCuenta() const;
    std::int32_t CodigoCuenta() const;
    void FPLICodigoCorredor_LostFocus();
    void SCMDAyudaCorredor_Click();
};

}  // namespace catalogs
