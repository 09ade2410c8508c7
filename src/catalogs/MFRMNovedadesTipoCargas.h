#pragma once
// "Actualización de Tipo de Carga": one load type added (the code is the database's, its box
// hidden), changed or deleted, in the mode of GLO_Modo and the key of GLO_TipoCargaElegido. The save
// is one call of Nove_TipoCarga, which writes its own audit row (single-call protocol,
// NovedadesCatalogo.h); after it GLO_TipoCargaElegido holds the code the procedure gave.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMNovedadesTipoCargas : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesTipoCargas(data::Session& s);

    ui::Frame& SFRMTipoCarga = addTo<ui::Frame>(SFRMCampos, "SFRMTipoCarga");
    ui::Label& MLBLCodigoTipoCarga = addTo<ui::Label>(SFRMTipoCarga, "MLBLCodigoTipoCarga");
    ui::IntegerBox& FPLICodigoTipoCarga = addTo<ui::IntegerBox>(SFRMTipoCarga, "FPLICodigoTipoCarga");
    ui::Label& MLBLDescripcionTipoCarga = addTo<ui::Label>(SFRMTipoCarga, "MLBLDescripcionTipoCarga");
    ui::TextBox& FTXTDescripcionTipoCarga = addTo<ui::TextBox>(SFRMTipoCarga, "FTXTDescripcionTipoCarga");

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    bool ValidarFormulario() override;
    bool GrabarAlta() override { return Nove_TipoCarga("A"); }
    bool GrabarModificacion() override { return Nove_TipoCarga("M"); }
    bool GrabarBaja() override { return Nove_TipoCarga("B"); }
    void DespuesDeGrabar() override;
    ui::Control* PrimerCampo() override { return &FTXTDescripcionTipoCarga; }

  private:
    bool Nove_TipoCarga(const char* modo);

    db::RecordSet registro_;
};

}  // namespace catalogs
