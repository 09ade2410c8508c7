#include "app/menu/MFRMCambioUenProceso.h"

#include "app/MFRMFondo.h"
#include "app/login/ParametrosSesion.h"
#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/FuncionesAPIs.h"
#include "data/Grabacion.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"
#include "treasury/library/Monedas.h"

namespace menu {

MFRMCambioUenProceso::MFRMCambioUenProceso(data::Session& s, app::MFRMFondo* fondo)
    : forms::Formulario(s.host, "MFRMCambioUenProceso"), s_(s), fondo_(fondo) {
    setCaption("Cambio Uen de Proceso");
    setBorderStyle(BorderStyle::FixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterScreen);
    setKeyPreview(true);
    SFRMUen.setCaption("Procesar como Uen...");
    MLBLUen.setCaption("&Uen a Procesar");
    MCBXUen.setStyle(ui::ComboBox::Style::DropDownList);
    MLBLFechaResto.setCaption("Fecha &General");
    MLBLFechaCaja.setCaption("Fecha de Ca&ja");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    MLBLUen.setLayoutRow(1);
    MCBXUen.setLayoutRow(1);
    MLBLFechaResto.setLayoutRow(2);
    FPDTFechaResto.setLayoutRow(2);
    MLBLFechaCaja.setLayoutRow(3);
    FPDTFechaCaja.setLayoutRow(3);
    SCMDGrabar.setLayoutRow(10);
    SCMDSalir.setLayoutRow(10);

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    MCBXUen.onClick = [this] { MCBXUen_Click(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] {
        host().setScreenPointer(ui::MousePointer::Default);
        SCMDGrabar.setEnabled(true);
    };
    SCMDSalir.onClick = [this] { hide(); };
}

void MFRMCambioUenProceso::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        CargarUenes();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
        hide();
    }
}

void MFRMCambioUenProceso::CargarUenes() {
    if (!s_.GLO_ProcesoCentralizado) {
        host().msgBox("No se puede cambiar la Uen de Proceso", ui::msg::Exclamation, "Atención");
        hide();
        return;
    }
    if (s_.GLO_UenPreseleccionada != 0) {
        host().msgBox(
            "El usuario actual no puede cambiar la Uen de Proceso, porque está obligado a trabajar como "
            "una uen específica.",
            ui::msg::Exclamation, "Atención");
        hide();
        return;
    }
    if (!s_.GLO_ConexionADO) throw db::Error(db::ErrorKind::Connection, "GLO_ConexionADO no está abierta");
    db::RecordSet rs = s_.GLO_ConexionADO->query(
        "SELECT UEN_CODIGO, UEN_NOMBRE FROM UEN WHERE UEN_PROCESOCENTRALIZADO = 1 OR UEN_CODIGO = ? ORDER BY "
        "UEN_NOMBRE",
        {db::Value(s_.GLO_CodigoUEN)});
    MCBXUen.clear();
    for (; !rs.eof(); rs.moveNext())
        MCBXUen.addItem(os::Trim(rs["UEN_NOMBRE"].toText()), rs["UEN_CODIGO"].toInt16());
    if (MCBXUen.listCount() > 0) {
        const int propia = MCBXUen.findItemData(s_.GLO_CodigoUEN);
        MCBXUen.setListIndex(propia >= 0 ? propia : 0);
    }
    if (s_.GLO_Fechas.size() > 0 && !s_.GLO_Fechas[0].FEH_FECHA.isNull())
        FPDTFechaResto.setText(s_.GLO_Fechas[0].FEH_FECHA.toDate().ddmmyyyy());
    if (s_.GLO_Fechas.size() > 1 && !s_.GLO_Fechas[1].FEH_FECHA.isNull())
        FPDTFechaCaja.setText(s_.GLO_Fechas[1].FEH_FECHA.toDate().ddmmyyyy());
}

void MFRMCambioUenProceso::fijarFechas(bool editables) {
    for (ui::DateBox* f : {&FPDTFechaResto, &FPDTFechaCaja}) {
        f->setReadOnly(!editables);
        f->setBackColor(editables ? ui::colors::White : kColorFechaFija);
    }
}

void MFRMCambioUenProceso::MCBXUen_Click() {
    if (MCBXUen.listIndex() < 0) return;
    if (MCBXUen.itemData(MCBXUen.listIndex()) != s_.GLO_CodigoUEN) {
        fijarFechas(true);
        return;
    }
    // The own UEN works with the dates read at the company choice, not with typed ones.
    if (s_.GLO_Fechas.size() > 0 && !s_.GLO_Fechas[0].FEH_FECHA.isNull())
        FPDTFechaResto.setText(s_.GLO_Fechas[0].FEH_FECHA.toDate().ddmmyyyy());
    if (s_.GLO_Fechas.size() > 1 && !s_.GLO_Fechas[1].FEH_FECHA.isNull())
        FPDTFechaCaja.setText(s_.GLO_Fechas[1].FEH_FECHA.toDate().ddmmyyyy());
    fijarFechas(false);
}

bool MFRMCambioUenProceso::ValidarFechas() {
    for (ui::DateBox* f : {&FPDTFechaResto, &FPDTFechaCaja}) {
        if (!f->isEmpty() && f->isValidDate() && db::DateTime::parse(f->text())) continue;
        host().msgBox("Fecha Inválida", ui::msg::Exclamation, "Atención");
        f->setFocus();
        return false;
    }
    return true;
}

void MFRMCambioUenProceso::terminar() {
    host().setScreenPointer(ui::MousePointer::Default);
    SCMDGrabar.setEnabled(true);
}

void MFRMCambioUenProceso::AsignarOperadorCaja() {
    login::AsignarOperadorCaja(s_);
}

void MFRMCambioUenProceso::SCMDGrabar_Click() {
    SCMDGrabar.setEnabled(false);
    host().setScreenPointer(ui::MousePointer::Hourglass);
    if (!ValidarFechas()) {
        terminar();
        return;
    }
    try {
        s_.ProcesoGrabacion.clear();
        if (MCBXUen.listIndex() < 0) throw db::Error(db::ErrorKind::General, "No hay una Uen elegida");
        s_.GLO_SQLADO.BeginTransaccion(s_.GLO_ConexionTransaccion);
        const auto uen = static_cast<std::int16_t>(MCBXUen.itemData(MCBXUen.listIndex()));
        s_.GLO_UenProceso = uen;
        s_.GLO_FiltroUen = uen;
        s_.GLO_MonedaAsientos = treasury::ObtenerModoMonedaAsientos(s_, uen);
        if (fondo_) {
            fondo_->SSSPanelDerecho.setCaption(MCBXUen.text() + " ");
            fondo_->SSSPanelDerecho.setForeColor(data::SimulaOtraUen(s_) ? ui::rgb(0, 0, 255)
                                                                         : ui::colors::White);
        }
        s_.GLO_FechaResto = *db::DateTime::parse(FPDTFechaResto.text());
        s_.GLO_FechaCaja = *db::DateTime::parse(FPDTFechaCaja.text());
        AsignarOperadorCaja();
        data::DatosAuditoria fila;
        fila.Uen = s_.GLO_CodigoUEN;
        fila.Usuario = s_.GLO_Usuario;
        fila.Informacion = "Cambio Uen Proceso a : " + MCBXUen.text();
        fila.Fecha = s_.GLO_FechaResto;
        fila.Tabla = "CAMBIO_UEN_PROCESO";
        fila.Operacion = "I";
        fila.Subsistema = s_.GLO_Subsistema;
        if (data::GrabarAuditoria_SQLADO(s_, fila))
            s_.GLO_SQLADO.CommitTransaccion(s_.GLO_ConexionTransaccion);
        else
            s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
        terminar();
        hide();
    } catch (const std::exception& e) {
        try {
            if (s_.GLO_ConexionTransaccion) s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
        } catch (const std::exception&) {
            // The save error box below tells what went wrong first.
        }
        if (s_.ProcesoGrabacion.empty()) s_.ProcesoGrabacion = "SCMDGrabar";
        data::TomarError(s_, e, data::NumeroErrorADO(e));
        data::MostrarErrorGrabacion(s_, s_.Err.Number);
        s_.GLO_Respuesta = false;
        hide();
        terminar();
    }
}

}  // namespace menu
