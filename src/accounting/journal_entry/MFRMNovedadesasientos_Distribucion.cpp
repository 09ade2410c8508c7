// The own-farm distribution of a manual entry: "Distribución" on a row of a bridge account, the loading
// of the lines stored with the entry, and the check of the lines against the grid before the save
// (the totals field). The lines live in the form's own list until the save writes them.
#include "accounting/journal_entry/LectorAsientos.h"
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "business/CuentaContable.h"
#include "documents/accounting_grid/GrillaRenglonesContables.h"
#include "documents/distribution/GrabacionDistribucionEP.h"
#include "documents/distribution/MFRMFacturaVariosEPDetalle.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "security/Permisos.h"
#include "treasury/ClasificacionCuentas.h"
#include "treasury/ComprobantesTerceros.h"

#include <set>

namespace accounting {

namespace {
constexpr const char* kTituloValidacion = "Validación";
constexpr const char* kTituloVerificacion = "Mensaje de Validación";
constexpr const char* kTotalGeneral = "TOTAL GENERAL DISTRIBUIDO";

std::string mensajeVerificacion(std::int16_t codigo) {
    switch (codigo) {
        case 186:
            return "La cuenta no es puente de Explotaciones Propias y tiene Distribución: ";
        case 187:
            return "La cuenta es puente de Explotaciones Propias y no tiene Distribución: ";
        case 188:
            return "La cuenta puente de Explotaciones Propias tiene Comprobante de Distribución con signo "
                   "cruzado: ";
        case 189:
            return "La cuenta puente de Explotaciones Propias no coincide con cuenta Distribuída: ";
        default:
            return "El importe puente de Explotaciones Propias no coincide con importe Distribuído: ";
    }
}

// The voucher a line must carry for the side of its row.
bool comprobanteDelLado(const data::DistribucionEP& d, const std::string& lado) {
    return d.TEP_TIPOCOMPROBANTE == "DI" && ((lado == "D" && d.TEP_CODIGOCOMPROBANTE == "DAS") ||
                                             (lado == "H" && d.TEP_CODIGOCOMPROBANTE == "CAS"));
}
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

std::int16_t MFRMNovedadesasientos::VerificarDistribucionEP(std::string& cuenta, int& fila) {
    cuenta.clear();
    fila = 0;
    if (permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 49) == "1") return 0;
    const std::set<std::string> puentes = LeerCuentasExplotacion(s_);
    ui::Grid& g = SsprDCContabilidad;
    int filas = g.dataRowCnt();
    if (filas > 0 && forms::EsFilaVacia(*this, g, Tabla(), filas)) --filas;
    auto interna = [&](int j) { return CuentaInterna(Celda(j, col::Cuenta)); };
    auto esPuente = [&](const std::string& c) { return puentes.count(c) > 0; };
    auto veredicto = [&](std::int16_t codigo, const std::string& interna, int j) {
        cuenta = business::FormatearCuentaContable(Formato(), interna, true);
        fila = j;
        return codigo;
    };
    for (int j = 1; j <= filas; ++j) {
        const std::string a = interna(j);
        if (!esPuente(a)) {
            for (const data::DistribucionEP& d : RenglonDistribucionEP)
                if (d.TEP_LINEA == j && CuentaInterna(d.TEP_IMPUTACIONCONCEPTO) == a)
                    return veredicto(186, a, j);
            continue;
        }
        const db::Currency monto = ImporteCelda(j, col::Monto);
        if (!(monto > db::Currency{})) return veredicto(190, a, j);
        db::Currency total;
        bool hay = false;
        for (const data::DistribucionEP& d : RenglonDistribucionEP) {
            if (d.TEP_LINEA != j) continue;
            if (CuentaInterna(d.TEP_IMPUTACIONCONCEPTO) != a) return veredicto(189, a, j);
            total = total + d.TEP_IMPORTE;
            hay = true;
        }
        if (!hay) return veredicto(187, a, j);
        if (monto != total) return veredicto(190, a, j);
        const std::string lado = Celda(j, col::DH);
        for (const data::DistribucionEP& d : RenglonDistribucionEP)
            if (d.TEP_LINEA == j && !comprobanteDelLado(d, lado)) return veredicto(188, a, j);
    }
    db::Currency distribuido, puente;
    for (const data::DistribucionEP& d : RenglonDistribucionEP) {
        if (d.TEP_LINEA == 0) continue;
        const std::string a = interna(d.TEP_LINEA);
        if (!esPuente(a)) return veredicto(186, a, d.TEP_LINEA);
        distribuido = distribuido + d.TEP_IMPORTE;
    }
    for (int j = 1; j <= filas; ++j)
        if (esPuente(interna(j))) puente = puente + ImporteCelda(j, col::Monto);
    if (distribuido != puente) {
        cuenta = kTotalGeneral;
        fila = 1;
        return 190;
    }
    return 0;
}

// The totals field's own-farm rule (add and modify): option 151 of the entry's UEN decides whether a
// disagreement is refused, confirmed, or confirmed after a supervisor.
bool MFRMNovedadesasientos::ValidarDistribucion(ui::Control& control) {
    const std::string opcion = permisos::ObtenerParametroComportamiento(s_, Uen(), 151);
    if (opcion == "2") return true;
    std::string cuenta;
    int fila = 0;
    const std::int16_t codigo = VerificarDistribucionEP(cuenta, fila);
    if (codigo == 0) return true;
    const std::string mensaje = mensajeVerificacion(codigo) + cuenta;
    if (codigo == 187 || codigo == 190) {
        if (opcion == "1") return ConfirmarDistribucion(mensaje);
        if (opcion.empty() || opcion == "0") return AutorizaSupervisor() && ConfirmarDistribucion(mensaje);
    }
    AvisarDistribucion(control, mensaje, fila, col::Cuenta, kTituloVerificacion);
    return false;
}

bool MFRMNovedadesasientos::ConfirmarDistribucion(const std::string& mensaje) {
    return host().msgBox(mensaje +
                             "\r\rTenga en cuenta que puede haber algún otro caso similar\r\r¿Desea "
                             "continuar o cancelar y corregir?\r",
                         ui::msg::OKCancel, "Distribución Explotaciones") == ui::MsgResult::OK;
}

}  // namespace accounting
