#include "documents/due_dates/PlanVencimientos.h"

#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/os/Text.h"

#include <memory>

namespace documents {

namespace {

db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

}  // namespace

db::DateTime PlanVencimientos::PrimerVencimiento(const db::DateTime& defecto) const {
    if (Cuotas.empty() || Cuotas.front().Vencimiento.empty()) return defecto;
    std::optional<db::DateTime> fecha = db::DateTime::parse(Cuotas.front().Vencimiento);
    return fecha ? fecha->dateOnly() : defecto;
}

PlanVencimientos LeerPlanVencimientos(const data::Session& s) {
    PlanVencimientos plan;
    const auto editor = std::static_pointer_cast<MFRMNovedadesVencimientos>(s.GLO_EditorVencimientos);
    if (!editor) return plan;
    const MFRMNovedadesVencimientos& e = *editor;
    plan.Cargado = true;
    const ui::Grid& g = e.FSPRVencimientos;
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        plan.Cuotas.push_back({os::Trim(g.text(fila, e.ColVencimiento)),
                               importe(g.value(fila, e.ColImporteMoneda)),
                               importe(g.value(fila, e.ColImporte))});
    plan.Descripcion = e.FTXTDescripcion.text();
    plan.PrimerVencimientoCabecera = os::Trim(e.FPDT1erVto.text());
    plan.Total = os::Trim(e.FPDSTotal.value());
    plan.CantidadCuotas = os::Trim(e.FPLICuotas.value());
    plan.ImporteAcumulado = importe(e.FPDSImporteAcumulado.value());
    if (e.MCBXMoneda.listIndex() >= 0) plan.Moneda = e.MCBXMoneda.itemData(e.MCBXMoneda.listIndex());
    plan.Cotizacion = importe(e.FPDSCotizacionDolar.value());
    plan.CotizacionTexto = os::Trim(e.FPDSCotizacionDolar.text());
    return plan;
}

bool EditorVencimientosCargado(const data::Session& s) {
    return static_cast<bool>(s.GLO_EditorVencimientos);
}

}  // namespace documents
