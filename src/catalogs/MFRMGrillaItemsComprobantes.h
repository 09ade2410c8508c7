#pragma once
// "Tabla de Items de Comprobantes": the voucher items of ITEMSCOMPROBANTES whose movement class lies in
// the caller's range, by description. The caller gives the origin (VienedelMenu: "R" withholdings
// and perceptions, "H*" livestock settlements of others, "H", "C", "LPG", "I", or "" for a lookup),
// the class range, the load (selection mode: the load's items and those of none), the
// net-classification filter (LOC_CLASIFICACIONNETO) and the voucher's side (afectacion: its items
// lie on the other side). The origin's Venta / Compra options write GLO_CompraVenta and switch the
// title and the range. Away from the central installation, and in selection mode, only the process
// UEN's items and those of every UEN are listed. The edit form MFRMNovedadesItemsComprobantes opens
// from Agregar, Modificar and Borrar in any mode (away from the central installation Agregar and
// Borrar are disabled). A choice sets GLO_ItemElegido, GLO_DescripcionElegida and GLO_Respuesta
// True; Salir sets GLO_Respuesta False and keeps the item.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaItemsComprobantes : public GrillaCatalogo {
  public:
    explicit MFRMGrillaItemsComprobantes(data::Session& s);

    std::string VienedelMenu;
    std::int32_t LOC_ClaseMovimientoInicial = 0;
    std::int32_t LOC_ClaseMovimientoFinal = 0;
    std::int32_t LOC_Carga = 0;
    std::string LOC_CLASIFICACIONNETO;
    std::string afectacion;

    ui::Grid& FSPRItems = grilla;
    ui::Frame& SSFRCompraVenta = addTo<ui::Frame>(SFRMFondo, "SSFRCompraVenta");
    ui::OptionButton& SOPTVenta = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTVenta");
    ui::OptionButton& SOPTCompra = addTo<ui::OptionButton>(SSFRCompraVenta, "SOPTCompra");

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    std::string Orden() override { return " ORDER BY ITC_DESCRIPCION, ITC_CODIGO"; }
    void Presets() override;
    void LeerFilaElegida() override;
    void SalirSinElegir() override;
    void ListaCargada(bool vacia) override;
    std::vector<forms::PropiedadApertura> PropiedadesEdicion() override;

  private:
    void Elegir(bool venta);
    void Titulo(const std::string& sufijo);
};

}  // namespace catalogs
