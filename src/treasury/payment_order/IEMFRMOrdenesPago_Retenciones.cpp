// The withholdings grid: the stored lines of a payment order with their certificate data (on the
// kit's documents/GrillaRetenciones.h), the row finder, and a withholding added by hand through the
// manual-withholding dialog, with the income-tax categories a sundry payment allows and the concepts
// that wait for a regime change to be in force.
#include "data/Numeradores.h"
#include "documents/GrillaRetenciones.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "security/Permisos.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

#include <optional>
#include <string>

namespace treasury::payment_order {

namespace {

// The implementation whose date a concept of a type needs, 0 for none.
std::int16_t ImplementacionConcepto(const std::string& tipo, int concepto) {
    if (tipo == "RJ") {
        if (concepto == 101) return 13;
        if (concepto == 104 || concepto == 105) return 12;
        if (concepto == 201 || concepto == 301) return 32;
    } else if (tipo == "RH") {
        if (concepto == 101) return 13;
        if (concepto == 102 || concepto == 103) return 12;
        if (concepto == 201 || concepto == 301) return 32;
    }
    return 0;
}

}  // namespace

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
        const int clase = elegida->clase;
        const std::string& tipo = elegida->tipo;
        const std::string& codigo = elegida->codigo;
        const int concepto = elegida->concepto;
        const long pago = McboPagoa.listIndex() < 0 ? 0 : McboPagoa.itemData(McboPagoa.listIndex());
        if ((pago == pagoa::ConceptosEgresos || pago == pagoa::Varios) && tipo == "RJ" && concepto != 101 &&
            concepto != 201 && concepto != 301) {
            host().msgBox("Categoría de Ganancias no permitida en Varios", ui::msg::Exclamation,
                          "Mensaje de Validación");
            SsprRetenciones.setFocus();
            return true;
        }
        if (AgregarRetencionPermitida(clase, tipo, codigo, concepto)) {
            const documents::ClaseRetencion* k = documents::ClasePorTipo(tipo);
            documents::AgregarFilaRetencion(GrillaRetenciones(), *k, concepto,
                                            documents::DescripcionRetencion(s_, *k, concepto));
        }
        SsprRetenciones.setFocus();
        return true;
    });
}

bool IEMFRMOrdenesPago::AgregarRetencionPermitida(int clase, const std::string& tipo,
                                                  const std::string& codigo, int concepto) {
    if (clase <= 0 || tipo.empty() || codigo.empty() || concepto < 0) return false;
    if (!documents::ClasePorTipo(tipo)) return false;
    if (SsprRetenciones_BuscarFila(tipo, codigo, concepto) > 0) return false;
    const std::int16_t implementacion = ImplementacionConcepto(tipo, concepto);
    if (implementacion == 0) return true;
    const db::DateTime vigencia = data::ObtenerFechaVigenciaImplementacion(s_, implementacion);
    if (vigencia.yyyymmdd() == "19000101") return false;
    const std::optional<db::DateTime> ingreso = db::DateTime::parse(FmskFechaIngreso.text());
    return ingreso && vigencia.yyyymmdd() <= ingreso->yyyymmdd();
}

}  // namespace treasury::payment_order
