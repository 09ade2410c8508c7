#pragma once
// " Maestro de Tipos de Comprobantes": the voucher books (IETCOMPROBSUC), one row per voucher type
// and point of sale, from the typed description on (the list follows every change of the text);
// the point-of-sale filter, when not 0, keeps only that point of sale and takes effect at the next
// load. Books are only corrected here: Modificar (or a double click) hands the type and point of
// sale in GLO_TipoComprobante and GLO_SucursalComprobante to MFRMNovedadesTipoComprobantes.
// "Copiar al Portapapeles" copies the whole list with its headers. The list is never a lookup: a
// selection mode left by another lookup is kept for the caller but not taken.
#include "documents/catalog/GrillaCatalogo.h"
#include "platform/ui/Edit.h"

namespace catalogs {

class MFRMGrillaTipoComprobantes : public GrillaCatalogo {
  public:
    explicit MFRMGrillaTipoComprobantes(data::Session& s);

    ui::Grid& FSPRGrillaTipoComprobantes = grilla;
    ui::Label& MLBLUENComprobante = addTo<ui::Label>(SFRMFondo, "MLBLUENComprobante");
    ui::IntegerBox& FPLIUENComprobante = addTo<ui::IntegerBox>(SFRMFondo, "FPLIUENComprobante");
    ui::Button& SCMDCopiarAlPortapapeles = addTo<ui::Button>(SFRMFondo, "SCMDCopiarAlPortapapeles");

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void Presets() override;
    void LeerFilaElegida() override;

  private:
    void SCMDCopiarAlPortapapeles_Click();
};

}  // namespace catalogs
