#include "accounts/groupings/MFRMNovedadesAgrupacionesCbtes.h"

#include "accounts/groupings/LectorAgrupaciones.h"
#include "accounts/groupings/posting/GrabarAgrupaciones.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"

#include <exception>
#include <vector>

namespace accounts {

MFRMNovedadesAgrupacionesCbtes::MFRMNovedadesAgrupacionesCbtes(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesAgrupacionesCbtes"), s_(s) {
    setCaption("Habilitación de Comprobantes para una Agrupación");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MLBLAgrupacion.setCaption("Agrupación");
    MLBLAgrupacion.setLayoutRow(1);
    FPLICodigo.setLayoutRow(1);
    FPLICodigo.setWidthChars(6);
    FTXTDescripcion.setLayoutRow(1);
    FTXTDescripcion.setWidthChars(40);
    FTXTDescripcion.setReadOnly(true);
    FTXTDescripcion.setBackColor(ui::colors::ReadOnlyGreen);
    FTXTDescripcion.setTabStop(false);
    MLBLDisponibles.setCaption("Comprobantes existentes posibles de habilitar");
    MLBLDisponibles.setLayoutRow(2);
    MLBLHabilitados.setCaption("Comprobantes habilitados para la agrupación");
    MLBLHabilitados.setLayoutRow(2);
    MLBXDisponibles.setLayoutRow(3);
    SCMDHabilitar.setCaption("&>>");
    SCMDHabilitar.setLayoutRow(3);
    SCMDDeshabilitar.setCaption("&<<");
    SCMDDeshabilitar.setLayoutRow(3);
    MLBXHabilitados.setLayoutRow(3);
    MLBLCantidadDisponibles.setCaption("Disponibles :");
    MLBLCantidadDisponibles.setLayoutRow(4);
    FPLIDisponibles.setLayoutRow(4);
    MLBLCantidadAsociadas.setCaption("Asociadas :");
    MLBLCantidadAsociadas.setLayoutRow(4);
    FPLIAsociadas.setLayoutRow(4);
    for (ui::IntegerBox* b : {&FPLIDisponibles, &FPLIAsociadas}) {
        b->setWidthChars(5);
        b->setReadOnly(true);
        b->setBackColor(ui::colors::ReadOnlyGreen);
        b->setTabStop(false);
    }
    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setLayoutRow(5);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setLayoutRow(5);
    onActivate = [this] { Form_Activate(); };
    FPLICodigo.onLostFocus = [this] { FPLICodigo_LostFocus(); };
    SCMDHabilitar.onClick = [this] { Mover(MLBXDisponibles, MLBXHabilitados); };
    SCMDDeshabilitar.onClick = [this] { Mover(MLBXHabilitados, MLBXDisponibles); };
    MLBXDisponibles.onDblClick = [this] { Mover(MLBXDisponibles, MLBXHabilitados); };
    MLBXHabilitados.onDblClick = [this] { Mover(MLBXHabilitados, MLBXDisponibles); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDSalir.onClick = [this] {
        if (listo_) Cerrar();
    };
}

bool MFRMNovedadesAgrupacionesCbtes::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

void MFRMNovedadesAgrupacionesCbtes::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modo_ = s_.GLO_Modo;
    listo_ = true;
    Limpiar();
    FPLICodigo.setFocus();
}

void MFRMNovedadesAgrupacionesCbtes::FPLICodigo_LostFocus() {
    if (!listo_ || activeControl() == &SCMDSalir || forms::CMCancelLostFocus(*this, FPLICodigo, {&SCMDSalir}))
        return;
    const std::string texto = os::Trim(FPLICodigo.value());
    forms::ConManejoError(host(), false, [&] {
        const std::int32_t codigo = texto.empty() ? 0 : std::stoi(texto);
        db::RecordSet rs = LeerAgrupacion(s_, codigo);
        std::int32_t elegida = 0;
        std::string descripcion;
        if (!rs.eof()) {
            elegida = codigo;
            descripcion = rs["AGP_DESCRIPCION"].toText();
        } else {
            // A grouping that does not exist is chosen in the groupings lookup.
            s_.GLO_Respuesta = false;
            s_.GLO_Modo = std::string("S");
            forms::Apertura a{s_, "MFRMGrillaAgrupaciones"};
            a.llamador = this;
            a.propiedades.emplace_back("PrimeraActivacion", db::Value(true));
            const bool abierta = forms::AbrirFormularioOAvisar(a);
            s_.GLO_Modo = modo_;
            if (abierta && s_.GLO_Respuesta.toBoolOr(false)) {
                elegida = s_.GLO_AgrupacionElegida;
                descripcion = s_.GLO_DescripcionElegida;
            }
        }
        agrupacion_ = elegida;
        FPLICodigo.setText(elegida == 0 ? std::string() : std::to_string(elegida));
        FTXTDescripcion.setText(descripcion);
        CargarComprobantesHabilitados();
        CargarComprobantesDisponibles();
        MostrarCantidades();
        if (elegida == 0) FPLICodigo.setFocus();
        return true;
    });
}

void MFRMNovedadesAgrupacionesCbtes::CargarComprobantesHabilitados() {
    MLBXHabilitados.clear();
    if (agrupacion_ == 0) return;
    for (const ComprobanteAgrupacion& c : ComprobantesHabilitados(s_, agrupacion_))
        MLBXHabilitados.addItem(c.Texto());
}

bool MFRMNovedadesAgrupacionesCbtes::EstaHabilitado(const std::string& tipo,
                                                    const std::string& codigo) const {
    for (int i = 0; i < MLBXHabilitados.listCount(); ++i) {
        const ComprobanteAgrupacion c = ComprobanteAgrupacion::DeTexto(MLBXHabilitados.list(i));
        if (c.tipo == tipo && c.codigo == codigo) return true;
    }
    return false;
}

void MFRMNovedadesAgrupacionesCbtes::CargarComprobantesDisponibles() {
    MLBXDisponibles.clear();
    if (agrupacion_ == 0) return;
    for (const ComprobanteAgrupacion& c : ComprobantesDisponibles(s_))
        if (!EstaHabilitado(c.tipo, c.codigo)) MLBXDisponibles.addItem(c.Texto());
}

void MFRMNovedadesAgrupacionesCbtes::Mover(ui::ListBox& desde, ui::ListBox& hacia) {
    const int i = desde.listIndex();
    if (i < 0 || i >= desde.listCount()) return;
    hacia.addItem(desde.list(i));
    desde.removeItem(i);
    ui::Button& propio = &desde == &MLBXDisponibles ? SCMDHabilitar : SCMDDeshabilitar;
    ui::Button& opuesto = &desde == &MLBXDisponibles ? SCMDDeshabilitar : SCMDHabilitar;
    opuesto.setEnabled(true);
    if (desde.listCount() == 0) propio.setEnabled(false);
    MostrarCantidades();
}

void MFRMNovedadesAgrupacionesCbtes::MostrarCantidades() {
    FPLIAsociadas.setText(std::to_string(MLBXHabilitados.listCount()));
    FPLIDisponibles.setText(std::to_string(MLBXDisponibles.listCount()));
}

void MFRMNovedadesAgrupacionesCbtes::SCMDGrabar_Click() {
    if (agrupacion_ == 0) {
        host().msgBox("Debe indicar una agrupación.", ui::msg::Exclamation, "Atención");
        FPLICodigo.setFocus();
        return;
    }
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    bool ok = false;
    try {
        std::vector<ComprobanteAgrupacion> habilitados;
        for (int i = 0; i < MLBXHabilitados.listCount(); ++i)
            habilitados.push_back(ComprobanteAgrupacion::DeTexto(MLBXHabilitados.list(i)));
        ok = GuardarComprobantesAgrupacion(s_, modo_, agrupacion_, FTXTDescripcion.text(), habilitados);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    s_.GLO_Respuesta = ok;
    s_.GLO_Modo = modo_;
    SCMDGrabar.setEnabled(true);
    setMousePointer(ui::MousePointer::Default);
    // A failed save keeps the lists as the user left them.
    if (!ok) return;
    Limpiar();
    FPLICodigo.setFocus();
}

void MFRMNovedadesAgrupacionesCbtes::Limpiar() {
    listo_ = false;
    agrupacion_ = 0;
    MLBXDisponibles.clear();
    MLBXHabilitados.clear();
    FTXTDescripcion.setText("");
    FPLICodigo.setText("");
    FPLIDisponibles.setText("");
    FPLIAsociadas.setText("");
    SCMDHabilitar.setEnabled(true);
    SCMDDeshabilitar.setEnabled(true);
    listo_ = true;
}

void MFRMNovedadesAgrupacionesCbtes::Cerrar() {
    s_.GLO_Modo = modo_;
    hide();
}

}  // namespace accounts
