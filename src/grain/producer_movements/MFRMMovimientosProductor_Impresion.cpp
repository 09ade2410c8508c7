// The printout: the "Planilla de Cereal por Cliente" of the filters, after their checks.
#include "grain/producer_movements/MFRMMovimientosProductor.h"
#include "platform/ui/Host.h"
#include "reports/ImprimirReporte.h"

namespace grain {

// Checks the three required filters in the order of the table and stops at the first one missing,
// so the user sees one message at a time: with neither account nor load chosen, only the account
// is asked for. A value of 0 counts as not chosen.
bool MFRMMovimientosProductor::VerificarFiltros() {
    const movimientos_granos::Filtro f = Filtro();
    struct Falta {
        bool falta;
        const char* mensaje;
        ui::Button* boton;
    };
    for (const Falta& c : {Falta{f.cuenta == 0, "Debe Informar una Cuenta de Productor", &SCMDCuenta},
                           Falta{f.carga == 0, "Debe Informar una Carga", &SCMDCarga},
                           Falta{f.campania == 0, "Debe Informar una Campañaa", &SCMDCampania}}) {
        if (!c.falta) continue;
        host().msgBox(c.mensaje, ui::msg::Exclamation, "Atención");
        // The button hands the focus back to its filter.
        c.boton->setFocus();
        return false;
    }
    return true;
}

// Does nothing unless the filters pass.
void MFRMMovimientosProductor::SCMDImprimir_Click() {
    if (!VerificarFiltros()) return;
    const movimientos_granos::Filtro f = Filtro();
    reports::Reportes& r = reportesPropios_.obtener(s_, Reportes);
    // The report object's own collection is emptied before the request points to it, so parameters
    // left there do not travel with this report. The values below go into the separate `valores`,
    // which serves only to build the SQL text.
    reports::VaciarColeccion(r.GLO_ParametrosReporte);
    reports::ColeccionCampos valores;
    // Every plant unless the plant condition applies.
    const std::int16_t desde = f.uenPlanta.value_or(0), hasta = f.uenPlanta.value_or(999);
    reports::AgregarParametroReporte(valores, 1, "1",
                                     db::Value(movimientos_granos::LetraTipo(f.tipoMovimiento)));
    reports::AgregarParametroReporte(valores, 2, "2", db::Value(f.uenCuenta));
    reports::AgregarParametroReporte(valores, 3, "3", db::Value(f.cuenta));
    reports::AgregarParametroReporte(valores, 4, "2", db::Value(f.carga));
    reports::AgregarParametroReporte(valores, 5, "2", db::Value(f.campania));
    reports::AgregarParametroReporte(valores, 6, "2", db::Value(desde));
    reports::AgregarParametroReporte(valores, 7, "2", db::Value(hasta));
    reports::SolicitudReporte p;
    p.ArchivoReporte = r.RutaReporte("PlanillaCerealCliente.rpt");
    p.Destino = "P";
    p.Copias = 1;
    p.DesasignarRecordSet = "S";
    p.Parametros = &r.GLO_ParametrosReporte;
    p.OrigenDatos = "OLEDB";
    p.TextoSQL = reports::ArmarExecReporte("List_PlanillaClienteCereal", valores);
    p.Titulo = "Planilla de Cereal por Cliente";
    try {
        reports::ImprimirReporte(r, p);
    } catch (const std::exception&) {
        // The report window said why.
    }
}

}  // namespace grain
