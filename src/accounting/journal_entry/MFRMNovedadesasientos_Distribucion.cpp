// The own-farm distribution of a manual entry: "Distribución" on a row of a bridge account, the loading
// of the lines stored with the entry, and the check of the lines against the grid before the save
// (the totals field). The lines live in the form's own list until the save writes them.
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "business/CuentaContable.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "documents/distribution/VerificacionDistribucionEP.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "security/Permisos.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/ComprobantesTerceros.h"

#include <algorithm>
#include <set>

namespace accounting {

namespace {
constexpr const char* kTituloValidacion = "Validación";
constexpr const char* kTituloVerificacion = "Mensaje de Validación";
}  // namespace

// ---- the button

void MFRMNovedadesasientos::AvisarDistribucion(ui::Control& control, const std::string& mensaje, int fila,
                                               int columna, const char* titulo) {
    forms::ActivarEstadoError(*this, control, nullptr, nullptr, forms::SolapasVacias);
    host().msgBox(mensaje, ui::msg::Exclamation, titulo);
    forms::DesactivarEstadoError(*this, control, nullptr, forms::SolapasVacias);
    if (fila > 0) {
        documents::MovimientoPropio m(moviendo_);
        forms::PosicionarCeldaEdicion(*this, SsprDCContabilidad, Tabla(), fila, columna, true);
    }
}

void MFRMNovedadesasientos::ScmdDistribucion_Click() {
    try {
        if (ModoMoneda() == 2) {
            AvisarDistribucion(ScmdDistribucion, "Distribución no permitida en Moneda Funcional", 0, 0,
                               kTituloValidacion);
            return;
        }
        ui::Grid& g = SsprDCContabilidad;
        const int fila = g.activeRow();
        const std::string cuenta = CuentaInterna(Celda(fila, col::Cuenta));
        if (const auto r = documents::RevisarFilaDistribucion(s_, Celda(fila, col::Monto),
                                                              Celda(fila, col::DH), cuenta)) {
            AvisarDistribucion(g, r->mensaje, fila, r->enCuenta ? col::Cuenta : col::Monto,
                               kTituloValidacion);
            return;
        }
        AbrirDistribucionFila(fila, cuenta);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdDistribucion_Numero: ");
    }
}

void MFRMNovedadesasientos::AbrirDistribucionFila(int fila, const std::string& cuenta) {
    documents::PedidoDistribucionEP p;
    p.Action = Action;
    p.parOrigenMovimiento = documents::OrigenAsientoManual().parOrigenMovimiento;
    p.parafectacion = Celda(fila, col::DH);
    p.parImputacion = cuenta;
    p.ImputacionMostrada = Celda(fila, col::Cuenta);
    p.parImporteADistribuir = ImporteCelda(fila, col::Monto);
    p.parI = fila;
    p.ParComprobante = FtxtReferencia.text();
    const std::string estado = documents::MostrarDistribucionEP(s_, RenglonDistribucionEP, p);
    if (estado == "G")
        Asignar(fila, col::Distribucion, "Dist");
    else if (estado == "N")
        Asignar(fila, col::Distribucion, "");
}

// ---- the stored lines

void MFRMNovedadesasientos::CargarDistribucionEP() {
    try {
        const db::Value numero(GS_Cla_ASE_NUMEROASIENTOINT);
        if (GS_Cla_ASE_NUMEROASIENTOINT.empty() || !numero.isNumeric()) return;
        db::RecordSet rs = LeerDistribucionDocumento(s_, GS_Cla_ASE_SUCURSAL, numero.toInt32(), "DAS", "CAS");
        for (; !rs.eof(); rs.moveNext())
            RenglonDistribucionEP.push_back(treasury::RenglonDistribucionEP(s_, rs));
    } catch (const std::exception& e) {
        // The lines read so far stay; a modification saved now would drop the others, so it is refused.
        distribucionIncompleta_ = true;
        forms::MostrarError(host(), e, "CargarDistribucionEP_Numero: ");
    }
}

// ---- the check against the grid

documents::ResultadoDistribucionEP MFRMNovedadesasientos::VerificarDistribucionEP() {
    if (documents::DistribucionEPDesactivada(s_)) return {};
    const std::set<std::string> puentes = LeerCuentasExplotacion(s_);
    int n = SsprDCContabilidad.dataRowCnt();
    if (n > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), n)) --n;
    // A line may name a row past those in use: its account is read there.
    std::vector<documents::FilaContableEP> filas;
    for (int j = 1; j <= std::max(n, SsprDCContabilidad.maxRows()); ++j)
        filas.push_back(
            {CuentaInterna(Celda(j, col::Cuenta)), ImporteCelda(j, col::Monto), Celda(j, col::DH)});
    return documents::VerificarDistribucionEP(
        filas, n, RenglonDistribucionEP,
        {[&](const std::string& c) { return puentes.count(c) > 0; }, "DAS", "CAS", Formato()});
}

std::int16_t MFRMNovedadesasientos::VerificarDistribucionEP(std::string& cuenta, int& fila) {
    const documents::ResultadoDistribucionEP r = VerificarDistribucionEP();
    cuenta = r.cuenta;
    fila = r.fila;
    return static_cast<std::int16_t>(r.codigo);
}

// The totals field's own-farm rule (add and modify): option 151 of the entry's UEN decides whether a
// disagreement is refused, confirmed, or confirmed after a supervisor.
bool MFRMNovedadesasientos::ValidarDistribucion(ui::Control& control) {
    const std::string opcion = permisos::ObtenerParametroComportamiento(s_, Uen(), 151);
    if (opcion == "2") return true;
    const documents::ResultadoDistribucionEP r = VerificarDistribucionEP();
    switch (documents::DecidirDistribucionEP(s_, opcion, r)) {
        case documents::DecisionDistribucionEP::Aceptada:
            return true;
        case documents::DecisionDistribucionEP::Cancelada:
            return false;
        case documents::DecisionDistribucionEP::Rechazada:
            break;
    }
    AvisarDistribucion(control, documents::MensajeDistribucionEP(r.codigo) + r.cuenta, r.fila, col::Cuenta,
                       kTituloVerificacion);
    return false;
}

}  // namespace accounting
