#pragma once
// "Listados de Cuentas de una Agrupación": the accounts of one grouping by account
// (List_AgrupacionesCuentasNum, "agrupacionescuentasnum.rpt") or by name
// (List_AgrupacionesCuentasAlf, "agrupacionescuentasalf.rpt"), previewed.
#include "accounts/listings/ImpresionListados.h"
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"
#include "platform/ui/Lists.h"

#include <string_view>

namespace accounts {

class MFRMListadoCuentasAgrupacion : public forms::Formulario {
  public:
    explicit MFRMListadoCuentasAgrupacion(data::Session& s);

    ui::Label& MLBLAgrupacion = add<ui::Label>("MLBLAgrupacion");
    ui::ComboBox& MDBCAgrupaciones = add<ui::ComboBox>("MDBCAgrupaciones");
    ui::Frame& SFRMOrden = add<ui::Frame>("SFRMOrden");
    ui::OptionButton& SOPTOrdencuenta = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdencuenta");
    ui::OptionButton& SOPTOrdennombre = addTo<ui::OptionButton>(SFRMOrden, "SOPTOrdennombre");
    ui::Button& SCMDImprimir = add<ui::Button>("SCMDImprimir");
    ui::Button& SCMDCancelar = add<ui::Button>("SCMDCancelar");

    bool PrimeraActivacion = false;
    SalidaListados Salida;

    bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

  private:
    void Form_Activate();
    void SCMDImprimir_Click();

    data::Session& s_;
};

}  // namespace accounts
