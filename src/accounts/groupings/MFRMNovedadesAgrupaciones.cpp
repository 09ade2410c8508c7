/*
 * Edits one grouping in the mode found in GLO_Modo. The first activation builds the ledger mask,
 * loads the fields and locks those the mode does not allow to change. Leaving the ledger box
 * checks the account, and Grabar checks the remaining fields, gathers them into an Agrupacion and
 * closes the form only if the save succeeds. listo_ is the gate the handlers share: while it is
 * false, Grabar, Salir and the ledger check do nothing.
 */
#include "accounts/groupings/MFRMNovedadesAgrupaciones.h"

#include "accounts/groupings/LectorAgrupaciones.h"
#include "accounts/groupings/posting/GrabarAgrupaciones.h"
#include "business/LectoresComprobante.h"
#include "forms/Validacion.h"
#include "platform/os/Text.h"
#include "treasury/library/ClasificacionCuentas.h"

#include <exception>

namespace accounts {

namespace {

constexpr const char* kAtencion = "Atención";

// The ledger box's mask: one "#" per digit of each level of the chart, "." between levels.
std::string mascaraCuenta(const business::FormatoCuenta& f) {
    // Three levels of 1, 2 and 3 digits give "#.##.###"; no levels give an empty mask.
    std::string m;
    for (int n = 0; n < f.niveles; ++n) {
        if (n > 0) m += '.';
        m.append(static_cast<std::size_t>(f.digitos[static_cast<std::size_t>(n)]), '#');
    }
    return m;
}

}  // namespace

// listo_ starts false, so the buttons stay without effect until Form_Activate has run with
// PrimeraActivacion set.
MFRMNovedadesAgrupaciones::MFRMNovedadesAgrupaciones(data::Session& s)
    : forms::Formulario(s.host, "MFRMNovedadesAgrupaciones"), s_(s) {
    setCaption("Actualización de Agrupaciones");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    // Key preview lets the form see a key before the focused control does, which enterAsTab
    // depends on.
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    MLBLCodigo.setCaption("Código");
    MLBLCodigo.setLayoutRow(1);
    FPLICodigo.setLayoutRow(1);
    FPLICodigo.setWidthChars(6);
    FPLICodigo.setTabStop(false);
    MLBLDescripcion.setCaption("Descripción");
    MLBLDescripcion.setLayoutRow(2);
    FTXTDescripcion.setLayoutRow(2);
    FTXTDescripcion.setMaxLength(60);
    FTXTDescripcion.setWidthChars(40);
    MLBLImputacion.setCaption("Imputación Contable");
    MLBLImputacion.setLayoutRow(3);
    FMSKImputacion.setLayoutRow(3);
    FMSKImputacion.setWidthChars(16);
    FTXTImputacion.setLayoutRow(3);
    FTXTImputacion.setWidthChars(30);
    FTXTImputacion.setReadOnly(true);
    FTXTImputacion.setBackColor(ui::colors::ReadOnlyGreen);
    FTXTImputacion.setTabStop(false);
    MLBLVision.setCaption("Visión de cuenta corriente ");
    MLBLVision.setLayoutRow(4);
    MCBXVision.setLayoutRow(4);
    MCBXVision.setStyle(ui::ComboBox::Style::DropDownList);
    MCBXVision.setWidthChars(30);
    MLBLComprobantes.setCaption("Comprobantes habilitados para la agrupación");
    MLBLComprobantes.setLayoutRow(5);
    MLBXComprobantes.setLayoutRow(6);
    MLBXComprobantes.setTabStop(false);
    SCMDGrabar.setCaption("&Grabar");
    SCMDGrabar.setLayoutRow(7);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setLayoutRow(7);
    onActivate = [this] { Form_Activate(); };
    FMSKImputacion.onLostFocus = [this] { FMSKImputacion_LostFocus(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] {
        listo_ = true;
        setMousePointer(ui::MousePointer::Default);
    };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Sets the flag by name for a caller that does not use the member directly; false means the name
// is not known here.
bool MFRMNovedadesAgrupaciones::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

void MFRMNovedadesAgrupaciones::Form_Activate() {
    // A window can be activated many times. Clearing the flag makes the load run once, so a later
    // activation does not overwrite what the user has typed.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    modo_ = s_.GLO_Modo;
    listo_ = true;
    const bool ok = forms::ConManejoError(host(), false, [&] {
        formato_ = s_.GLO_ParametrosIE ? business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE)
                                       : business::FormatoCuenta{};
        // The format and the mask come before LeerAgrupacion, which writes the stored account into
        // the box in that format.
        FMSKImputacion.setMask(mascaraCuenta(formato_));
        if (modo_ == "A") {
            setCaption("Alta de Agrupaciones");
            FPLICodigo.setText("0");
            // SCMDGrabar_Click takes the code from this global, so the row last chosen in the
            // browse must not remain in it.
            s_.GLO_AgrupacionElegida = 0;
            CargarVisiones(0);
            return true;
        }
        if (!LeerAgrupacion()) return false;
        CargarComprobantesPermitidos();
        if (modo_ == "B") {
            setCaption("Baja de Agrupaciones");
            BloquearCamposAgrupacion();
            SCMDGrabar.setCaption("&Borrar");
        } else if (modo_ == "M") {
            setCaption("Modificación de Agrupaciones");
            FPLICodigo.setEnabled(false);
        } else if (modo_ == "C") {
            setCaption("Consulta de Agrupaciones");
            BloquearCamposAgrupacion();
            SCMDGrabar.setVisible(false);
        }
        return true;
    });
    // A grouping that could not be loaded leaves nothing to edit, so the form closes during its
    // own activation.
    if (!ok) {
        Cerrar();
        return;
    }
    FPLICodigo.setReadOnly(true);
    FPLICodigo.setBackColor(ui::colors::ReadOnlyGreen);
    // Deleting and consulting have nothing to type, so the focus starts on Salir.
    if (modo_ == "A" || modo_ == "M")
        FTXTDescripcion.setFocus();
    else
        SCMDSalir.setFocus();
}

bool MFRMNovedadesAgrupaciones::LeerAgrupacion() {
    db::RecordSet rs = accounts::LeerAgrupacion(s_, s_.GLO_AgrupacionElegida);
    if (rs.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    FPLICodigo.setText(rs["AGP_CODIGO"].toText());
    FTXTDescripcion.setText(rs["AGP_DESCRIPCION"].toText());
    // A null account is read as one blank, and a blank or empty account leaves both ledger boxes
    // unfilled.
    const std::string imputacion = rs["AGP_IMPUTACION"].isNull() ? " " : rs["AGP_IMPUTACION"].toText();
    if (imputacion != " " && !imputacion.empty()) {
        FTXTImputacion.setText(DenominacionCuentaContable(s_, imputacion));
        FMSKImputacion.setUnFmtText(business::FormatearCuentaContable(formato_, imputacion, false));
        // An account that journal lines post to stays as it is.
        if (CuentaContableConAsientos(s_, imputacion)) {
            // Read-only also makes FMSKImputacion_LostFocus skip the box, so the stored account is
            // not checked against the chart again.
            FMSKImputacion.setReadOnly(true);
            FMSKImputacion.setBackColor(ui::colors::ReadOnlyGreen);
        }
    }
    CargarVisiones(rs["AGP_CODIGOCTACTE"].toInt32Or(0));
    return true;
}

void MFRMNovedadesAgrupaciones::CargarVisiones(std::int32_t vision) {
    MCBXVision.clear();
    // The blank first item carries 0, the value ValidarAgrupacion refuses, so a view has to be
    // picked before saving.
    MCBXVision.addItem("", 0);
    for (const auto& [codigo, nombre] : LeerVisiones(s_)) MCBXVision.addItem(nombre, codigo);
    const int i = MCBXVision.findItemData(vision);
    // A view code that is no longer in the list falls back to the blank item: if 7 is stored and
    // not found, index 0 is selected.
    MCBXVision.setListIndex(i < 0 ? 0 : i);
}

// For information only: nothing in this list goes into the Agrupacion that is saved.
void MFRMNovedadesAgrupaciones::CargarComprobantesPermitidos() {
    MLBXComprobantes.clear();
    for (const ComprobanteAgrupacion& c : ComprobantesHabilitados(s_, s_.GLO_AgrupacionElegida))
        MLBXComprobantes.addItem(c.Texto());
}

void MFRMNovedadesAgrupaciones::BloquearCamposAgrupacion() {
    FTXTDescripcion.setReadOnly(true);
    FTXTDescripcion.setBackColor(ui::colors::ReadOnlyGreen);
    FMSKImputacion.setReadOnly(true);
    FMSKImputacion.setBackColor(ui::colors::ReadOnlyGreen);
    MCBXVision.setEnabled(false);
}

// interna starts empty, so a coding that writes nothing gives the same result as an empty box, and
// ValidarAgrupacion reports both as a missing account.
std::string MFRMNovedadesAgrupaciones::ImputacionInterna() {
    std::string tipeada = os::Trim(FMSKImputacion.unFmtText()), interna;
    if (tipeada.empty()) return {};
    business::CodificarCuentaContable(formato_, tipeada, interna);
    return interna;
}

void MFRMNovedadesAgrupaciones::FMSKImputacion_LostFocus() {
    // Leaving for Salir is not checked, otherwise a wrong account would keep the user from
    // quitting.
    if (!listo_ || FMSKImputacion.readOnly() || activeControl() == &SCMDSalir ||
        forms::CMCancelLostFocus(*this, FMSKImputacion, {&SCMDSalir}))
        return;
    if (os::Trim(FMSKImputacion.unFmtText()).empty()) {
        // An empty box may be left; only the name is cleared here, and the missing account is
        // reported on saving.
        FTXTImputacion.setText("");
        return;
    }
    bool bien = false;
    try {
        bien = ValidarImputacion();
    } catch (const std::exception& e) {
        // A check that could not be made refuses.
        forms::MostrarError(host(), e);
    }
    // This is the only place that calls ValidarImputacion. ValidarAgrupacion just tests that the
    // box holds an account, so keeping the focus here is what holds back an account the chart
    // check refused.
    if (!bien) FMSKImputacion.setFocus();
}

bool MFRMNovedadesAgrupaciones::ValidarImputacion() {
    std::string tipeada = os::Trim(FMSKImputacion.unFmtText());
    db::RecordSet rs;
    const bool bien = business::ValidarCuentaContable(
        s_, formato_, treasury::ClasificadorCuentaContable(s_, 0, "", "", "SSNSSS"), tipeada, "", rs);
    if (!rs.eof()) {
        // The account chosen in the chart's lookup takes the box.
        const std::string cuenta = rs["CTA_CODIGOCUENTA"].toText();
        FMSKImputacion.setUnFmtText(business::FormatearCuentaContable(formato_, cuenta, false));
        FTXTImputacion.setText(rs["CTA_DENOMINACION"].toText());
    }
    // An account can be found in the chart and still be refused for its kind. Its number then
    // stays in the box without a name, so a name is shown only for an accepted account.
    if (!bien) FTXTImputacion.setText("");
    return bien;
}

bool MFRMNovedadesAgrupaciones::ValidarAgrupacion() {
    if (modo_ == "B") {
        // Usage is the only condition for deleting; the field checks below do not apply, as the
        // fields are locked.
        if (CuentasConAgrupacion(s_, s_.GLO_AgrupacionElegida) > 0) {
            host().msgBox("La Agrupacion esta definida para alguna Cuenta Corriente.\rImposible eliminarla.",
                          ui::msg::Exclamation, kAtencion);
            SCMDSalir.setFocus();
            return false;
        }
        return true;
    }
    // Holds the first field that failed. Each failure shows its message, but the focus goes to the
    // first: with no description and no ledger account the user sees two messages and ends in the
    // description.
    ui::Control* foco = nullptr;
    auto falla = [&](const char* mensaje, ui::Control& campo) {
        host().msgBox(mensaje, ui::msg::Exclamation, kAtencion);
        if (!foco) foco = &campo;
    };
    if (os::Trim(FTXTDescripcion.text()).empty()) falla("Debe ingresar una descripción", FTXTDescripcion);
    // The view is looked at only when there is a ledger account, so a missing account hides the
    // message about the view.
    if (ImputacionInterna().empty())
        falla("Debe indicar una cuenta contable.", FMSKImputacion);
    else if (MCBXVision.listIndex() < 0 || MCBXVision.itemData(MCBXVision.listIndex()) == 0)
        falla("No ha definido ninguna visión para la Agrupación", MCBXVision);
    if (!foco) return true;
    // With the gate closed, a ledger box that loses the focus through this move does not start its
    // own check.
    listo_ = false;
    foco->setFocus();
    listo_ = true;
    return false;
}

void MFRMNovedadesAgrupaciones::SCMDGrabar_Click() {
    // A second click while a save is running is ignored.
    if (!listo_) return;
    listo_ = false;
    setMousePointer(ui::MousePointer::Hourglass);
    bool ok = false;
    try {
        if (ValidarAgrupacion()) {
            Agrupacion a;
            // This is 0 for a new grouping, set by Form_Activate, and the chosen row's code in the
            // other modes.
            a.codigo = s_.GLO_AgrupacionElegida;
            a.descripcion = FTXTDescripcion.text();
            a.imputacion = ImputacionInterna();
            a.vision = MCBXVision.listIndex() < 0
                           ? 0
                           : static_cast<std::int32_t>(MCBXVision.itemData(MCBXVision.listIndex()));
            // One call serves adding, modifying and deleting; modo_ tells it which.
            ok = GuardarAgrupacion(s_, modo_, a);
            // After an add the code is taken back from the record, so the global names the new
            // grouping instead of 0.
            if (ok && modo_ == "A") s_.GLO_AgrupacionElegida = static_cast<std::int16_t>(a.codigo);
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    // Reached after an exception too, since the catch above ends normally; otherwise the form
    // would stay locked under the hourglass.
    listo_ = true;
    setMousePointer(ui::MousePointer::Default);
    // A refused or failed save keeps the form as the user left it.
    if (ok) Cerrar();
}

void MFRMNovedadesAgrupaciones::SCMDSalir_Click() {
    if (listo_) Cerrar();
}

void MFRMNovedadesAgrupaciones::Cerrar() {
    // The browse reads this after the form closes: DespuesDeCargar enables its buttons again when
    // it finds "A" or "M". The form is only hidden here, and Abrir unloads it.
    s_.GLO_Modo = modo_;
    hide();
}

}  // namespace accounts
