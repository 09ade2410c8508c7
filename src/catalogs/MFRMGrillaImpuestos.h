#pragma once
// "Tabla de Impuestos": the rates of one tax of IMPUESTOS (the tax in GLO_CodigoImpuesto, which the
// caller sets; tax 1 for the VAT-rate fields), by description. ValidarImpuesto opens it for a rate
// that does not exist. A choice sets GLO_TasaElegida, GLO_DescripcionElegida and
// GLO_PorcentajeElegido; Salir keeps the last choice, and the caller's second read decides.
#include "documents/catalog/GrillaCatalogo.h"

namespace catalogs {

class MFRMGrillaImpuestos : public GrillaCatalogo {
  public:
    explicit MFRMGrillaImpuestos(data::Session& s);

    ui::Grid& FSPRImpuestos = grilla;

  protected:
    lookups::ConsultaAyuda Consulta() override;
    void LeerFilaElegida() override;
};

}  // namespace catalogs
