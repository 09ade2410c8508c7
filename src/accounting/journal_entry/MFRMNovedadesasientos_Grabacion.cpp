// "Aceptar": the entry's record read from the form once and saved by mode through
// posting/GrabarAsientoManual, in one transaction on Graba_conexion with its audit row and the own-farm
// steps. A save that fails or rolls back leaves the form open as the user left it, lock held, so that it
// can be corrected and accepted again.
#include "accounting/journal_entry/MFRMNovedadesasientos.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "treasury/library/Parametros.h"

namespace accounting {

void MFRMNovedadesasientos::ScmdAceptar_Click() {
    try {
        switch (Action) {
            case 1:
            case 2:
                if (!ValidarForm()) return;
                break;
            case 3:
                if (!ValidarCampo(17, nullptr, "Ultimo Cierre")) return;
                break;
            case 7:
                break;
            default:
                return;
        }
        const ResultadoGrabacion r = GrabarForm();
        if (r == ResultadoGrabacion::Fallida) return;  // the form keeps what was typed, and its lock
        // A closing entry of the company's branch changes the fiscal-year parameters.
        if (r == ResultadoGrabacion::Grabada && (Action == 1 || Action == 3 || Action == 7) &&
            FtxtDocumcontab.text() == "ASCIM" && Uen() == SucursalEmpresa())
            treasury::IECargarParametros(s_);
        Cerrar();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdAceptarClick - ");
    }
}

MFRMNovedadesasientos::ResultadoGrabacion MFRMNovedadesasientos::GrabarForm() {
    const std::string uen = std::to_string(GS_Cla_ASE_SUCURSAL);
    const std::string asiento = "\r\nUEN= " + uen + "\r\nASIENTO= " + GS_Cla_ASE_NUMEROASIENTOINT;
    if (Action == 3 && host().msgBox("Está a punto de Eliminar el siguiente Asiento." + asiento,
                                     ui::msg::OKCancel, "Eliminar Asientos") != ui::MsgResult::OK)
        return ResultadoGrabacion::Cancelada;
    if (Action == 7) {
        if (!RenglonDistribucionEP.empty()) {
            host().msgBox("No se permite Rehabilitar un Asiento con Explotaciones Propias" + asiento,
                          ui::msg::OKCancel, "Rehabilitar Asientos");
            return ResultadoGrabacion::Cancelada;
        }
        if (host().msgBox("Está a punto de Rehabilitar el siguiente Asiento" + asiento, ui::msg::OKCancel,
                          "Rehabilitar Asientos") != ui::MsgResult::OK)
            return ResultadoGrabacion::Cancelada;
    }
    // A date that cannot be read is refused before anything is written (never the session's in its place).
    if (!FechaTipeada()) {
        RechazarCampo(FmskFechaAsi, "Fecha Invalida");
        return ResultadoGrabacion::Fallida;
    }
    try {
        // A mode that writes nothing answers so without a transaction.
        if (Action != 1 && Action != 2 && Action != 3 && Action != 7) return ResultadoGrabacion::Cancelada;
        const AsientoManualAGrabar a = ArmarAsientoManualAGrabar();
        AsientoManualGrabado g;
        const bool grabado = GrabarAsientoManual(s_, a, g);
        cabecera_ = g.cabecera;
        renglones_ = g.renglones;
        if (!grabado) return ResultadoGrabacion::Fallida;
        if (Action == 1) MostrarNumeroGrabado(g);
        return ResultadoGrabacion::Grabada;
    } catch (const std::exception& e) {
        // The save has rolled back and the form shows what it showed before: the number is only shown
        // once committed.
        forms::MostrarError(host(), e, "MFRMNovedadesasientosGrabarForm - ");
        return ResultadoGrabacion::Fallida;
    }
}

// The number a new entry drew, and the entry's key, once its save has committed.
void MFRMNovedadesasientos::MostrarNumeroGrabado(const AsientoManualGrabado& g) {
    FintNroAsientoInt.setValue(g.numero);
    FintNroAsientoExt.setValue("0");
    GS_Cla_ASE_SUCURSAL = g.sucursal;
    GS_Cla_ASE_NUMEROASIENTOINT = g.numero;
}

AsientoManualAGrabar MFRMNovedadesasientos::ArmarAsientoManualAGrabar() {
    AsientoManualAGrabar a;
    a.accion = Action;
    a.sucursal = Uen();
    a.uenTexto = FintUenAsiento.value();
    a.numeroTexto = FintNroAsientoInt.value();
    a.claveSucursal = GS_Cla_ASE_SUCURSAL;
    a.claveNumero = GS_Cla_ASE_NUMEROASIENTOINT;
    a.fecha = FechaAsiento();
    a.docContable = FtxtDocumcontab.text();
    a.referencia = FtxtReferencia.text();
    a.importe = FdblDCContabilidadDebe.value();
    a.modoMoneda = ModoMoneda();
    a.cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    for (int fila = 1, filas = FilasAsiento(); fila <= filas; ++fila)
        a.renglones.push_back({Celda(fila, col::DH), Celda(fila, col::Concepto),
                               CuentaInterna(Celda(fila, col::Cuenta)), ImporteCelda(fila, col::Monto),
                               ImporteCelda(fila, col::MontoUss)});
    a.distribucion = RenglonDistribucionEP;
    a.distribucionIncompleta = distribucionIncompleta_;
    return a;
}

int MFRMNovedadesasientos::FilasAsiento() {
    if (!SsprDCContabilidad.enabled()) return 0;
    int filas = SsprDCContabilidad.dataRowCnt();
    if (filas > 0 && forms::EsFilaVacia(*this, SsprDCContabilidad, Tabla(), filas)) --filas;
    return filas;
}

void MFRMNovedadesasientos::ArmarRenglonesAsiento() {
    renglones_ = RenglonesAsientoManual(s_, ArmarAsientoManualAGrabar());
}

}  // namespace accounting
