#pragma once
// "Consulta de Documentos Contables": the accounting documents (IECTBDOCCONTABLES, the models a
// journal entry follows) of the branch `Sucursal`, by name. The caller's fixed filters: `Automatico`
// (-1 any, else that CTD_AUTOMATICO), `tipoentidad` (above 0: that entity type), `clasemovimiento`
// (not 0: that movement class), `origensucursal` (above 0: documents of any UEN or of that one) and
// `subdiario` (255: the user's choice; any other value preset and fixed). The user's: the sub-journal
// (FtxtSubdiario, with its name and the sub-journal lookup "..."; an unknown one is refused, emptied
// and the lookup opens), the VAT side (McboIva: "Todos", "Compras", "Ventas") and the name from a text
// on (FTXTBuscar). The journal-entry form's document button opens it and reads CTD_DOCCONTABLE.
#include "lookups/AyudaFiltros.h"
#include "platform/ui/Lists.h"

#include <cstdint>

namespace lookups {

class MFRMAyuDocContable : public AyudaFiltros {
  public:
    explicit MFRMAyuDocContable(data::Session& s);
    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor) override;

    std::int16_t tipoentidad = 0;
    std::int16_t Automatico = -1;
    std::int16_t Sucursal = 0;
    std::uint8_t subdiario = 255;
    std::uint8_t clasemovimiento = 0;
    std::int16_t origensucursal = 0;

    ui::Label& MLBLSubdiario = addTo<ui::Label>(SFRMFondo, "MLBLSubdiario");
    ui::TextBox& FtxtSubdiario = addTo<ui::TextBox>(SFRMFondo, "FtxtSubdiario");
    ui::Button& ScmdAyuSubdiario = addTo<ui::Button>(SFRMFondo, "ScmdAyuSubdiario");
    ui::TextBox& FtxtDescSubdiario = addTo<ui::TextBox>(SFRMFondo, "FtxtDescSubdiario");
    ui::Label& MLBLIva = addTo<ui::Label>(SFRMFondo, "MLBLIva");
    ui::ComboBox& McboIva = addTo<ui::ComboBox>(SFRMFondo, "McboIva");
    ui::Button& SCMDBuscar = addTo<ui::Button>(SFRMFondo, "SCMDBuscar");
    ui::TextBox& FTXTBuscar = addTo<ui::TextBox>(SFRMFondo, "FTXTBuscar");

    ui::Grid& FSPRGrillaDocContab = grilla;
    std::unique_ptr<ResultadoAyuda>& GR_Det_DocContable = GR_Det;

  protected:
    ConsultaAyuda Consulta() override;
    void Presets() override;
    std::string TextoCelda(int columna, const ColumnaAyuda& col) override;

  private:
    db::RecordSet AbrirSubdiario(const std::string& codigo, const std::string& columnas);
    void ScmdAyuSubdiario_Click();
    void McboIva_LostFocus();
    CampoFiltro& subdiario_;
};

}  // namespace lookups
