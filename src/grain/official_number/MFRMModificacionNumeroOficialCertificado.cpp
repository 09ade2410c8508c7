/*
 * Runs the dialog that takes a new official branch and number for the voucher named by the
 * session's document key. The caller's properties fill the current number and the kind, and the
 * first activation shows the voucher and sets the operation code. Leaving a box runs its check,
 * and saving gathers key, letter and typed values into one record that the posting functions check
 * again and write. The kind decides where the letter comes from and whether there is anything to
 * save. The document-key globals must stay unchanged while the form is open, since they are read
 * afresh for each check and save.
 */
#include "grain/official_number/MFRMModificacionNumeroOficialCertificado.h"

#include "data/Errores.h"
#include "data/Grabacion.h"
#include "documents/GrabacionComprobante.h"
#include "forms/Libreria.h"
#include "platform/os/Text.h"

namespace grain::official_number {

namespace {

constexpr const char* kAtencion = "Atención";
constexpr const char* kCero = "No puede ingresar un valor cero";

}  // namespace

MFRMModificacionNumeroOficialCertificado::MFRMModificacionNumeroOficialCertificado(data::Session& s)
    : ui::Form(s.host, "MFRMModificacionNumeroOficialCertificado"), s_(s) {
    setCaption("Modificación del Número Oficial");
    setKeyPreview(true);
    onKeyPress = [this](int& key) { enterAsTab(key); };
    SFRMActual.setCaption("Número actual");
    SFRMNuevo.setCaption("Nuevo Número");
    SCMDGrabar.setCaption("&Grabar");
    SCMDSalir.setCaption("&Salir");
    // Leaving asks first; it does not check the field it leaves.
    SCMDSalir.setCausesValidation(false);
    MLBLCertificado.setWidthChars(36);
    // The letters are the caller's (shown for the kinds that have one); the current number is shown only.
    for (ui::TextBox* letra : {&FTXTF1116, &FTXTF1116Nuevo}) {
        letra->setWidthChars(2);
        letra->setReadOnly(true);
        letra->setVisible(false);
    }
    for (ui::IntegerBox* viejo : {&FPLISucursalviejo, &FPLINumeroviejo}) viejo->setReadOnly(true);
    for (ui::IntegerBox* sucursal : {&FPLISucursalviejo, &FPLISucursalnuevo}) {
        // The limits keep the later narrowing exact: 9999 fits the 16-bit branch and 99999999 the
        // 32-bit number.
        sucursal->setRange("0", "9999");
        sucursal->setWidthChars(5);
    }
    for (ui::IntegerBox* numero : {&FPLINumeroviejo, &FPLINumeronuevo}) {
        numero->setRange("0", "99999999");
        numero->setWidthChars(9);
    }
    int fila = 0;
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLCertificado), static_cast<ui::Control*>(&SFRMActual),
          static_cast<ui::Control*>(&SFRMNuevo), static_cast<ui::Control*>(&SCMDGrabar)})
        c->setLayoutRow(++fila);
    putInRow({&FTXTF1116, &FPLISucursalviejo, &FPLINumeroviejo});
    putInRow({&FTXTF1116Nuevo, &FPLISucursalnuevo, &FPLINumeronuevo});
    putInRow({&SCMDGrabar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    FPLISucursalnuevo.onValidate = [this](bool& c) { FPLISucursalnuevo_Validate(c); };
    FPLINumeronuevo.onValidate = [this](bool& c) { FPLINumeronuevo_Validate(c); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    SCMDGrabar.onLostFocus = [this] { setMousePointer(ui::MousePointer::Default); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

bool MFRMModificacionNumeroOficialCertificado::AsignarPropiedad(std::string_view nombre,
                                                                const db::Value& valor) {
    if (nombre == "PrimeraActivacion") {
        PrimeraActivacion = valor.toBool();
    } else if (nombre == "TIPOCOMPROBANTE") {
        // Trimmed because the kind is later compared whole: "LP " with a trailing blank would
        // match neither the letter lookup nor an audit table.
        TIPOCOMPROBANTE = os::Trim(valor.toText());
    } else if (nombre == "FTXTF1116" || nombre == "FTXTF1116Nuevo") {
        ui::TextBox& letra = nombre == "FTXTF1116" ? FTXTF1116 : FTXTF1116Nuevo;
        letra.setText(valor.toText());
        letra.setVisible(true);
    } else if (nombre == "FPLISucursalviejo" || nombre == "FPLINumeroviejo") {
        (nombre == "FPLISucursalviejo" ? FPLISucursalviejo : FPLINumeroviejo).setText(valor.toText());
    } else {
        return false;
    }
    return true;
}

void MFRMModificacionNumeroOficialCertificado::Form_Activate() {
    // The caller has to pass PrimeraActivacion as true, since it starts false; otherwise the
    // caption stays unset and the operation code stays empty. Later activations stop here, so the
    // focus is not pulled back to the branch.
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    MLBLCertificado.setCaption("Comprobante Nº " + os::Trim(s_.GLO_TipoComprobante) + "-" +
                               os::Trim(s_.GLO_LetraComprobante) + "-" +
                               documents::ConCeros(s_.GLO_SucursalComprobante, 4) + "-" +
                               documents::ConCeros(s_.GLO_NumeroComprobante, 8));
    operacion_ = "M";
    FPLISucursalnuevo.setFocus();
}

void MFRMModificacionNumeroOficialCertificado::avisar(const std::string& texto) {
    host().msgBox(texto, ui::msg::Exclamation, kAtencion);
}

std::int16_t MFRMModificacionNumeroOficialCertificado::sucursalNueva() const {
    // Text without leading digits converts to 0, so an empty box is refused by the same test as a
    // typed zero.
    return static_cast<std::int16_t>(std::atoi(FPLISucursalnuevo.value().c_str()));
}

std::int32_t MFRMModificacionNumeroOficialCertificado::numeroNuevo() const {
    return static_cast<std::int32_t>(std::atol(FPLINumeronuevo.value().c_str()));
}

// Gives the caller's letter for each kind but "LP", which costs a query on the read connection. It
// can therefore throw, and both paths that reach it, leaving the number box and saving, catch the
// error.
std::string MFRMModificacionNumeroOficialCertificado::letraFormulario() {
    if (TIPOCOMPROBANTE != "LP") return os::Trim(FTXTF1116.text());
    // The caller has no letter for a partial settlement: the one it was issued on is stored with it.
    if (!s_.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    const db::RecordSet rs = s_.conexion->query(
        "SELECT PAC_AFECTAF1116B FROM PARCIALCOMPRA WHERE PAC_TIPOCOMPROBANTE = ? AND PAC_CODIGOCOMPROBANTE "
        "= ? "
        "AND PAC_LETRACOMPROBANTE = ? AND PAC_SUCURSALCOMPROBANTE = ? AND PAC_NUMEROCOMPROBANTE = ?",
        {db::Value(s_.GLO_TipoComprobante), db::Value(s_.GLO_CodigoComprobante),
         db::Value(s_.GLO_LetraComprobante), db::Value(s_.GLO_SucursalComprobante),
         db::Value(s_.GLO_NumeroComprobante)});
    // No stored row and a null letter both give an empty letter rather than an error.
    return rs.eof() || rs[0].isNull() ? std::string() : os::Trim(rs[0].toText());
}

std::string MFRMModificacionNumeroOficialCertificado::RechazoSucursal() const {
    return sucursalNueva() == 0 ? kCero : "";
}

NumeroOficialAGrabar MFRMModificacionNumeroOficialCertificado::ArmarNumeroOficialAGrabar() {
    NumeroOficialAGrabar n;
    n.tipo = TIPOCOMPROBANTE;
    n.clave = business::ClaveDeSesion(s_);
    n.letra = letraFormulario();
    n.sucursal = sucursalNueva();
    n.numero = numeroNuevo();
    // The typed text travels beside the converted values because refusal messages quote it: branch
    // 3 and number 45 read "3-45".
    n.sucursalTipeada = FPLISucursalnuevo.text();
    n.numeroTipeado = FPLINumeronuevo.text();
    n.operacion = operacion_;
    return n;
}

std::string MFRMModificacionNumeroOficialCertificado::RechazoNumero() {
    // Zero is answered before the record is built, so an empty number costs no letter query or
    // number checks.
    if (numeroNuevo() == 0) return kCero;
    return RechazoNumeroOficial(s_, ArmarNumeroOficialAGrabar());
}

void MFRMModificacionNumeroOficialCertificado::FPLISucursalnuevo_Validate(bool& cancel) {
    const std::string rechazo = RechazoSucursal();
    if (rechazo.empty()) return;
    avisar(rechazo);
    cancel = true;
}

void MFRMModificacionNumeroOficialCertificado::FPLINumeronuevo_Validate(bool& cancel) {
    std::string rechazo;
    try {
        rechazo = RechazoNumero();
    } catch (const std::exception& e) {
        // A failed read counts as a refusal: the number could not be checked, so the focus is held
        // as for a bad one.
        data::MostrarErrorRDO(s_, e);
        cancel = true;
        return;
    }
    if (rechazo.empty()) return;
    avisar(rechazo);
    cancel = true;
}

void MFRMModificacionNumeroOficialCertificado::SCMDSalir_Click() {
    // While a save runs there is nothing to leave from.
    if (!SCMDGrabar.enabled()) return;
    // Hiding ends the modal showing; the opener then unloads the form.
    if (forms::ConfirmarDescartarModificaciones(host())) hide();
}

void MFRMModificacionNumeroOficialCertificado::SCMDGrabar_Click() {
    // The disabled button also marks a save in progress, which the exit button tests before it
    // does anything.
    SCMDGrabar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    const bool cerrar = grabar();
    s_.GLO_Modo = "M";
    setMousePointer(ui::MousePointer::Default);
    SCMDGrabar.setEnabled(true);
    if (cerrar) hide();
}

// True when the form closes: the change saved, or a kind with nothing to change.
bool MFRMModificacionNumeroOficialCertificado::grabar() {
    // Repeated here because a box's check runs only on leaving it: saving straight from the branch
    // box may find the number never checked.
    if (!RechazoSucursal().empty() || numeroNuevo() == 0) {
        avisar(kCero);
        FPLISucursalnuevo.setFocus();
        return false;
    }
    // A kind without an audit table has no writers either, so the form closes with nothing stored
    // and no message.
    if (!TablaAuditoriaNumeroOficial(TIPOCOMPROBANTE)) return true;
    NumeroOficialAGrabar n;
    try {
        n = ArmarNumeroOficialAGrabar();
    } catch (const std::exception& e) {
        // The letter a partial settlement keeps could not be read: the save did not start.
        s_.ProcesoGrabacion = "SCMDGrabar";
        data::TomarError(s_, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s_, s_.Err.Number);
        return false;
    }
    std::string rechazo;
    // False comes in two forms: with a reason in `rechazo`, shown here with the focus back on the
    // number, or with it empty, when a writing step failed and has shown its own error box.
    const bool grabado = GrabarNumeroOficial(s_, n, rechazo);
    if (!rechazo.empty()) {
        avisar(rechazo);
        FPLINumeronuevo.setFocus();
    }
    return grabado;
}

// Fills just the fields the audit text uses. Leaving out the letter avoids its query, so a partial
// settlement's text needs no read.
std::string MFRMModificacionNumeroOficialCertificado::InformacionAuditoria() const {
    NumeroOficialAGrabar n;
    n.clave = business::ClaveDeSesion(s_);
    n.sucursal = sucursalNueva();
    n.numero = numeroNuevo();
    return InformacionAuditoriaNumeroOficial(n);
}

}  // namespace grain::official_number
