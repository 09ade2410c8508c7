#include "documents/due_dates/PlanVencimientos.h"

#include "documents/due_dates/MFRMNovedadesVencimientos.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"

#include <memory>

namespace documents {

namespace {

db::Currency importe(const std::string& t) {
    return db::Currency::parse(os::Trim(t)).value_or(db::Currency{});
}

db::Currency absoluto(db::Currency c) {
    return c.units < 0 ? db::Currency{} - c : c;
}

std::string dosDecimales(db::Currency c) {
    const std::string t = db::roundHalfEven(c, 2).toFixed();
    return t.substr(0, t.size() - 2);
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

bool VencimientoValido(const std::string& vencimiento) {
    const std::optional<db::DateTime> d = db::DateTime::parse(os::Trim(vencimiento));
    if (!d) return false;
    const db::DateTime dia = d->dateOnly();
    return !(dia < db::DateTime::date(1900, 1, 1)) && !(db::DateTime::date(2100, 1, 1) < dia);
}

std::string AvisoCuotaSinVencimiento(std::size_t cuota) {
    return "Fecha Vencimiento Inválida en Cuota " + std::to_string(cuota);
}

std::optional<std::string> ErrorPlanVencimientos(const PlanVencimientos& plan, const std::string& total,
                                                 SignoTotal signo) {
    db::Currency suma;
    for (std::size_t i = 0; i < plan.Cuotas.size(); ++i) {
        if (!VencimientoValido(plan.Cuotas[i].Vencimiento)) return AvisoCuotaSinVencimiento(i + 1);
        suma = suma + db::roundHalfEven(plan.Cuotas[i].Importe, 2);
    }
    const std::optional<db::Currency> leido = db::Currency::parse(os::Trim(total));
    db::Currency facturado = leido ? db::roundHalfEven(*leido, 2) : db::Currency{};
    if (signo == SignoTotal::SinSigno) {
        facturado = absoluto(facturado);
        suma = absoluto(suma);
    }
    // A total that is no number agrees with no plan.
    if (leido && suma == facturado) return std::nullopt;
    return "No coincide Total Facturado con Total Vencimientos\rTotal Facturado: " +
           (leido ? dosDecimales(facturado) : os::Trim(total)) +
           "\rTotal Vencimientos: " + dosDecimales(suma);
}

}  // namespace documents
