// The withholdings grid: the stored lines of a payment order with their certificate data (on the
// kit's documents/GrillaRetenciones.h), the row finder, and a withholding added by hand through the
// manual-withholding dialog, with the income-tax categories a sundry payment allows and the concepts
// that wait for a regime change to be in force.
#include "documents/CalculoRetenciones.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Validacion.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

documents::GrillaLineas IEMFRMOrdenesPago::GrillaRetenciones() {
    return {*this, SsprRetenciones, Tabla(subarea::Retenciones), s_};
}

void IEMFRMOrdenesPago::SsprRetenciones_LlenarSpread(bool posicionar, bool filaNueva, int modo) {
    HabilitarSolapa(solapa::Retenciones);
    ScmdAgregarRetencion.setEnabled(false);
    documents::LlenarRetencionesCaratula(GrillaRetenciones(), PR_Det_Retenciones,
                                         {GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA}, modo, posicionar,
                                         filaNueva);
}

int IEMFRMOrdenesPago::SsprRetenciones_BuscarFila(const std::string& tipo, const std::string& codigo,
                                                  int concepto) {
    return documents::BuscarFilaRetencion(GrillaRetenciones(), tipo, codigo, concepto);
}

// "Agregar Retención": the dialog's type, regime and concept as a new row, unless the row is already
// there, the payee kind forbids the income-tax category, or the concept's regime change is not yet in
// force on the payment order's date.
void IEMFRMOrdenesPago::ScmdAgregarRetencion_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<documents::RetencionElegida> elegida = documents::PedirRetencionManual(*this, s_);
        if (!elegida) return true;
        SfrmFondo.refresh();
        const long pago = McboPagoa.listIndex() < 0 ? 0 : McboPagoa.itemData(McboPagoa.listIndex());
        if ((pago == pagoa::ConceptosEgresos || pago == pagoa::Varios) &&
            !documents::PermitidaEnVarios(*elegida)) {
            host().msgBox(documents::kCategoriaNoPermitidaEnVarios, ui::msg::Exclamation,
                          "Mensaje de Validación");
            SsprRetenciones.setFocus();
            return true;
        }
        documents::AgregarRetencionElegida(GrillaRetenciones(), *elegida,
                                           db::DateTime::parse(FmskFechaIngreso.text()));
        SsprRetenciones.setFocus();
        return true;
    });
}

}  // namespace treasury::payment_order
