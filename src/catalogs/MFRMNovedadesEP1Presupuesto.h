#pragma once
// One entry of an own farm's budget, the "Master Plan" (EP1PRESUPUESTO), added ("A"), modified ("M")
// or deleted ("B"): for the own-farm account and subaccount and the node of the presentation model
// (EP1MODELOPRESENTACION) that the caller fixes, an article or own-farm expense concept with a
// quantity and an amount in dollars. The caller sets the properties before showing it (by name
// through the registry: CuentaUen, CuentaMae, Subcuenta, Nivel0 to Nivel3, -1 meaning not given,
// and for "M" and "B" the entry's Rubro and Articulo), GLO_Modo holds the mode.
//
// The node's group (MP1_GRUPODELCOMPROBANTE) says what the entry is: 1 an article of any rubro, 2 an
// own-farm expense concept of rubro "EX" whose own levels (EP1ARTICULOSNIVELES) must be the form's.
// A level the caller gives that the model has no row for is told and chosen nowhere; without a
// group there is nothing an entry could be, so an add is refused. The entry of "M" and "B" is read
// by its whole key, levels included. ADO protocol: Alta_/Modi_/Baja_EP1Presupuesto, then the audit
// row, in one transaction; a failed save keeps the form open as typed.
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogs {

class MFRMNovedadesEP1Presupuesto : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesEP1Presupuesto(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    static constexpr const char* kRubroConcepto = "EX";

    std::int16_t CuentaUen = 0;
    std::int32_t CuentaMae = 0;
    std::int16_t Subcuenta = 0;
    std::int16_t Nivel0 = -1;
    std::int16_t Nivel1 = -1;
    std::int16_t Nivel2 = -1;
    std::int16_t Nivel3 = -1;
    std::string Rubro;
    std::int32_t Articulo = 0;

    // 1 the entry is an article, 2 an own-farm expense concept, 0 the node has no row.
    std::int16_t GrupoDelComprobante = 0;

    ui::Label& MLBLNivel = addTo<ui::Label>(SFRMCampos, "MLBLNivel");
    ui::ComboBox& MCBXNivel0 = addTo<ui::ComboBox>(SFRMCampos, "MCBXNivel0");
    ui::ComboBox& MCBXNivel1 = addTo<ui::ComboBox>(SFRMCampos, "MCBXNivel1");
    ui::ComboBox& MCBXNivel2 = addTo<ui::ComboBox>(SFRMCampos, "MCBXNivel2");
    ui::ComboBox& MCBXNivel3 = addTo<ui::ComboBox>(SFRMCampos, "MCBXNivel3");
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMCampos, "MLBLArticulo");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMCampos, "FTXTRubro");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMCampos, "FPLIArticulo");
    ui::TextBox& FTXTArticulo = addTo<ui::TextBox>(SFRMCampos, "FTXTArticulo");
    ui::TextBox& FTXTUnidad = addTo<ui::TextBox>(SFRMCampos, "FTXTUnidad");
    ui::Label& MLBLCantidad = addTo<ui::Label>(SFRMCampos, "MLBLCantidad");
    ui::DecimalBox& FPDSCantidad = addTo<ui::DecimalBox>(SFRMCampos, "FPDSCantidad", 4);
    ui::Label& MLBLImporte = addTo<ui::Label>(SFRMCampos, "MLBLImporte");
    ui::DecimalBox& FPDSImporte = addTo<ui::DecimalBox>(SFRMCampos, "FPDSImporte", 4);

  protected:
    void PrepararAlta() override;
    bool LeerRegistro() override;
    bool MostrarRegistro() override;
    void PrepararModificacion() override;
    void PrepararBaja() override;
    bool ValidarFormulario() override;
    bool ConfirmarGrabacion() override;
    bool GrabarAlta() override;
    bool GrabarModificacion() override;
    bool GrabarBaja() override;
    std::string InformacionAuditoria() override;
    std::string TablaAuditoria() override { return "EP1PRESUPUESTO"; }
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override;
    ui::Control* FocoBaja() override { return &SCMDSalir; }

  private:
    // The caller's level, 0 when not given.
    static std::int16_t Nivel(std::int16_t dado) { return dado < 0 ? std::int16_t{0} : dado; }
    void PrepararNiveles();
    void PrepararGrupo();
    void FTXTRubro_Validate(bool& cancel);
    void FPLIArticulo_Validate(bool& cancel);
    bool ValidarArticulo();
    bool RechazarArticulo();
    // The article or concept of the fields with its package, unit and own levels.
    db::RecordSet LeerArticulo();
    void MostrarUnidad(const db::RecordSet& rs);
    std::vector<data::ArgumentoSP> Clave(int tipoSubcuenta);
    bool Grabar(const char* rutina, const char* procedimiento, int tipoSubcuenta);
    // A mode other than "A", "M" and "B": the levels are set up and shown, nothing is saved.
    bool SoloMuestra() const;
};

}  // namespace catalogs
