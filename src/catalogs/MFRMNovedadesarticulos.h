#pragma once
// "Novedades de Artículos": one article of ARTICULOS (kind "A") added ("A"), modified ("M"), deleted
// ("B") or shown ("C"), the key from GLO_RubroElegido, GLO_SubrubroElegido and GLO_ArticuloElegido
// (the rubro also the sub-rubro of every row written). RDO protocol: ALTA_ARTICULOS, MODI_ARTICULOS,
// BAJA_ARTICULOS and the article's line of the current cost list (ALTA_LCOSTORENGLON on an add with a
// cost above 0, BAJA_LCOSTORENGLON on a delete of an article in the list) in the same transaction,
// then the audit row. A new article's number is the highest of its rubro + 1, read inside the save
// after the save's identification is drawn: the identification counter stays locked until the save
// ends (and SQLite's write lock is held throughout), so a second station's add waits and reads the
// number after the first one's. A number stored any other way is refused by the key and that save
// fails with its message, writing nothing. A failed save keeps the form open with what was typed.
//
// A silo bag keeps 9000 + its product in ART_GRADO, its diameter in ART_GERMINATIVO and its length
// in ART_PUREZA. An article with order lines cannot be deleted (Grabar disabled) and its
// presentation is locked but for the SUPERVISOR. With SetEnvaseContenidoTrazabilidad (the browse's
// correction) only the package quantity of a traceable article managed by content and without it
// is edited; any other article closes the form at once.
#include "business/CuentaContable.h"
#include "documents/catalog/NovedadesCatalogo.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <string>

namespace catalogs {

class MFRMNovedadesarticulos : public NovedadesCatalogo {
  public:
    explicit MFRMNovedadesarticulos(data::Session& s);
    // The browse's inputs by name (SetEnvaseContenidoTrazabilidad); false for another name.
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    static constexpr int kOtros = 25;

    bool SetEnvaseContenidoTrazabilidad = false;

    ui::Frame& SFRMContenedor = SFRMCampos;
    ui::Frame& SFRMArticulo = addTo<ui::Frame>(SFRMCampos, "SFRMArticulo");
    ui::Label& MLBLRubro = addTo<ui::Label>(SFRMArticulo, "MLBLRubro");
    ui::TextBox& FTXTRubro = addTo<ui::TextBox>(SFRMArticulo, "FTXTRubro");
    ui::Label& MLBLArticulo = addTo<ui::Label>(SFRMArticulo, "MLBLArticulo");
    ui::IntegerBox& FPLIArticulo = addTo<ui::IntegerBox>(SFRMArticulo, "FPLIArticulo");
    ui::Label& MLBLDescripcion = addTo<ui::Label>(SFRMArticulo, "MLBLDescripcion");
    ui::TextBox& FTXTDescripcion = addTo<ui::TextBox>(SFRMArticulo, "FTXTDescripcion");
    ui::CheckBox& SCHKActivo = addTo<ui::CheckBox>(SFRMArticulo, "SCHKActivo");
    // Two columns of frames between the article's and the accounting one, so that the window fits
    // the screen.
    ui::Panel& SPNLIzquierda = addTo<ui::Panel>(SFRMCampos, "SPNLIzquierda");
    ui::Panel& SPNLDerecha = addTo<ui::Panel>(SFRMCampos, "SPNLDerecha");
    ui::Frame& SFRMCantidades = addTo<ui::Frame>(SPNLIzquierda, "SFRMCantidades");
    ui::Label& MLBLPuntopedido = addTo<ui::Label>(SFRMCantidades, "MLBLPuntopedido");
    ui::DecimalBox& FPLIPuntopedido = addTo<ui::DecimalBox>(SFRMCantidades, "FPLIPuntopedido");
    ui::Label& MLBLExistenciacritica = addTo<ui::Label>(SFRMCantidades, "MLBLExistenciacritica");
    ui::DecimalBox& FPLIExistenciacritica = addTo<ui::DecimalBox>(SFRMCantidades, "FPLIExistenciacritica");
    ui::Frame& SFRMPresentacion = addTo<ui::Frame>(SPNLIzquierda, "SFRMPresentacion");
    ui::Label& MLBLTipoenvase = addTo<ui::Label>(SFRMPresentacion, "MLBLTipoenvase");
    ui::IntegerBox& FPLICodigoenvase = addTo<ui::IntegerBox>(SFRMPresentacion, "FPLICodigoenvase");
    ui::TextBox& FTXTTipoenvase = addTo<ui::TextBox>(SFRMPresentacion, "FTXTTipoenvase");
    ui::Label& MLBLCantidadenvase = addTo<ui::Label>(SFRMPresentacion, "MLBLCantidadenvase");
    ui::IntegerBox& FPLICantidadenvase = addTo<ui::IntegerBox>(SFRMPresentacion, "FPLICantidadenvase");
    ui::Label& MLBLUnidad = addTo<ui::Label>(SFRMPresentacion, "MLBLUnidad");
    ui::IntegerBox& FPLICodigoUnidad = addTo<ui::IntegerBox>(SFRMPresentacion, "FPLICodigoUnidad");
    ui::TextBox& FTXTUnidad = addTo<ui::TextBox>(SFRMPresentacion, "FTXTUnidad");
    ui::Frame& SFRMAdministracion = addTo<ui::Frame>(SFRMPresentacion, "SFRMAdministracion");
    ui::OptionButton& SOPTEnvase = addTo<ui::OptionButton>(SFRMAdministracion, "SOPTEnvase");
    ui::OptionButton& SOPTContenido = addTo<ui::OptionButton>(SFRMAdministracion, "SOPTContenido");
    ui::Frame& SFRMContables = addTo<ui::Frame>(SFRMCampos, "SFRMContables");
    ui::Label& MLBLTasaIVA = addTo<ui::Label>(SFRMContables, "MLBLTasaIVA");
    ui::IntegerBox& FPLICodigoTasaIVA = addTo<ui::IntegerBox>(SFRMContables, "FPLICodigoTasaIVA");
    ui::DecimalBox& FPDSValorIVA = addTo<ui::DecimalBox>(SFRMContables, "FPDSValorIVA");
    ui::Label& MLBLTipoBien = addTo<ui::Label>(SFRMContables, "MLBLTipoBien");
    ui::ComboBox& MCBXTipoBien = addTo<ui::ComboBox>(SFRMContables, "MCBXTipoBien");
    ui::Frame& SFRMImputacion = addTo<ui::Frame>(SFRMContables, "SFRMImputacion");
    ui::Label& MLBLImputacionCompra = addTo<ui::Label>(SFRMImputacion, "MLBLImputacionCompra");
    ui::MaskBox& FMSKImputacionCompra = addTo<ui::MaskBox>(SFRMImputacion, "FMSKImputacionCompra");
    ui::TextBox& FTXTImputacionCompra = addTo<ui::TextBox>(SFRMImputacion, "FTXTImputacionCompra");
    ui::Label& MLBLImputacionVenta = addTo<ui::Label>(SFRMImputacion, "MLBLImputacionVenta");
    ui::MaskBox& FMSKImputacionVenta = addTo<ui::MaskBox>(SFRMImputacion, "FMSKImputacionVenta");
    ui::TextBox& FTXTImputacionVenta = addTo<ui::TextBox>(SFRMImputacion, "FTXTImputacionVenta");
    ui::Frame& SFRMPrecio = addTo<ui::Frame>(SPNLDerecha, "SFRMPrecio");
    ui::Label& MLBLPrecioVenta = addTo<ui::Label>(SFRMPrecio, "MLBLPrecioVenta");
    ui::DecimalBox& FPDSPrecioVenta = addTo<ui::DecimalBox>(SFRMPrecio, "FPDSPrecioVenta", 4);
    ui::Label& MLBLPrecioCompra = addTo<ui::Label>(SFRMPrecio, "MLBLPrecioCompra");
    ui::DecimalBox& FPDSPrecioCompra = addTo<ui::DecimalBox>(SFRMPrecio, "FPDSPrecioCompra", 4);
    ui::ComboBox& MCBXMoneda = addTo<ui::ComboBox>(SFRMPrecio, "MCBXMoneda");
    ui::CheckBox& SCHKListacosto = addTo<ui::CheckBox>(SFRMPrecio, "SCHKListacosto");
    ui::Label& MLBLListaCosto = addTo<ui::Label>(SFRMPrecio, "MLBLListaCosto");
    ui::IntegerBox& FPLILIstaCosto = addTo<ui::IntegerBox>(SFRMPrecio, "FPLILIstaCosto");
    ui::Label& MLBLCosto = addTo<ui::Label>(SFRMPrecio, "MLBLCosto");
    ui::DecimalBox& FPDSCosto = addTo<ui::DecimalBox>(SFRMPrecio, "FPDSCosto", 4);
    ui::Label& MLBLMensajeListaCosto = addTo<ui::Label>(SFRMPrecio, "MLBLMensajeListaCosto");
    ui::Frame& SFRMOtros = addTo<ui::Frame>(SPNLDerecha, "SFRMOtros");
    ui::Label& MLBLPrincipioactivo = addTo<ui::Label>(SFRMOtros, "MLBLPrincipioactivo");
    ui::TextBox& FTXTPrincipioactivo = addTo<ui::TextBox>(SFRMOtros, "FTXTPrincipioactivo");
    ui::Label& MLBLCodigobarra = addTo<ui::Label>(SFRMOtros, "MLBLCodigobarra");
    ui::TextBox& FTXTCodigobarra = addTo<ui::TextBox>(SFRMOtros, "FTXTCodigobarra");
    ui::CheckBox& SCHKCuentayorden = addTo<ui::CheckBox>(SFRMOtros, "SCHKCuentayorden");
    ui::Frame& SFRMSemillas = addTo<ui::Frame>(SPNLIzquierda, "SFRMSemillas");
    ui::Label& MLBLGrado = addTo<ui::Label>(SFRMSemillas, "MLBLGrado");
    ui::IntegerBox& FPLIGrado = addTo<ui::IntegerBox>(SFRMSemillas, "FPLIGrado");
    ui::ComboBox& MCBXProducto = addTo<ui::ComboBox>(SFRMSemillas, "MCBXProducto");
    ui::Label& MLBLGerminativo = addTo<ui::Label>(SFRMSemillas, "MLBLGerminativo");
    ui::IntegerBox& FPLIGerminativo = addTo<ui::IntegerBox>(SFRMSemillas, "FPLIGerminativo");
    ui::Label& MLBLPureza = addTo<ui::Label>(SFRMSemillas, "MLBLPureza");
    ui::IntegerBox& FPLIPureza = addTo<ui::IntegerBox>(SFRMSemillas, "FPLIPureza");
    ui::CheckBox& SSCKSiloBolsa = addTo<ui::CheckBox>(SFRMSemillas, "SSCKSiloBolsa");
    ui::Frame& SFRMBalanza = addTo<ui::Frame>(SPNLDerecha, "SFRMBalanza");
    ui::CheckBox& SCHKPesadas = addTo<ui::CheckBox>(SFRMBalanza, "SCHKPesadas");
    ui::Label& MLBLRelacion = addTo<ui::Label>(SFRMBalanza, "MLBLRelacion");
    ui::DecimalBox& FPDSRelacionpesada = addTo<ui::DecimalBox>(SFRMBalanza, "FPDSRelacionpesada", 4);
    ui::Label& MLBLRelacionpesada = addTo<ui::Label>(SFRMBalanza, "MLBLRelacionpesada");
    ui::Label& MLBLCodigoCot = addTo<ui::Label>(SFRMCampos, "MLBLCodigoCot");
    ui::TextBox& FTXTCodigoCot = addTo<ui::TextBox>(SFRMCampos, "FTXTCodigoCot");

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
    std::string TablaAuditoria() override { return "Articulo"; }
    void DespuesDeGrabar() override;
    bool ConfirmarSalida() override;
    ui::Control* PrimerCampo() override;

  private:
    void SSCKSiloBolsa_Click();
    void MCBXProducto_Click();
    void SCHKPesadas_Click();
    void SCHKListacosto_Click();
    // Each field check: one that cannot be made (an error) refuses.
    void FTXTRubro_Validate(bool& cancel);
    void Obligatorio_Validate(const ui::Edit& campo, bool decimal, bool& cancel);
    void CodigoConAyuda(ui::IntegerBox& codigo, ui::TextBox& descripcion, const char* consulta,
                        const char* ayuda, const std::int16_t& elegido, bool& cancel);
    void FPLICodigoTasaIVA_Validate(bool& cancel);
    void ValidarCuentaImputacion(ui::MaskBox& campo, ui::TextBox& nombre, bool& cancel);
    void EtiquetaRelacion();
    bool Rechazar(const std::string& mensaje, ui::Control& foco);
    bool EsSiloBolsa() const { return SSCKSiloBolsa.value(); }
    int Producto() const;
    bool TieneGtin() const;
    std::int32_t ListaCostoVigente();
    std::vector<db::Value> ArgumentosComunes(std::int32_t numero);
    std::vector<db::Value> ArgumentosSemillas(bool altaOrden);

    db::RecordSet registro_;
    std::int32_t numero_ = 0;
    int tagProducto_ = kOtros;
    std::string tagGrado_ = "0", tagGerminativo_ = "0", tagPureza_ = "0";
    bool tienePedidos_ = false;
};

}  // namespace catalogs
