/*
 * Drives the dialog that changes one instalment's due date, from loading to saving. The first
 * activation loads the instalment, works out the limits from its neighbours and, where needed,
 * obtains a supervisor's consent; any refusal there closes the dialog. The save button then parses
 * the typed date, checks it against those stored limits and writes it together with its audit
 * rows. The steps share member state: the closing date, the voucher date, both limits and the
 * authorising user are set while loading and only read while saving. The flag listo_ keeps the
 * buttons inert until loading has succeeded and again while a save runs.
 */
#include "accounts/due_dates/MFRMModificacionFechaVto.h"

#include "accounts/due_dates/LectorVencimientos.h"
#include "accounts/statement/LectorResumenCuenta.h"
#include "data/Auditoria.h"
#include "data/Bloqueos.h"
#include "data/FuncionesAPIs.h"
#include "forms/RegistroFormulario.h"
#include "platform/os/Text.h"
#include "security/MFRMAutorizaTransaccion.h"
#include "treasury/library/CuotasCtaCte.h"

#include <exception>

namespace accounts {

namespace {

// Open ends for an instalment with no neighbour on one side. They are ordinary valid dates, so
// ValidarFecha compares against them without a special case for the first or last instalment.
const db::DateTime kSinLimiteInferior = db::DateTime::date(1900, 1, 1);
const db::DateTime kSinLimiteSuperior = db::DateTime::date(2100, 12, 31);
constexpr const char* kCRLF = "\r\n";

}  // namespace

MFRMModificacionFechaVto::MFRMModificacionFechaVto(data::Session& s)
    : forms::Formulario(s.host, "MFRMModificacionFechaVto"), s_(s) {
    setCaption("Modificacion de Fecha de Vencimiento");
    // The form must see keys before its controls do, or the onKeyPress handler below could not
    // turn Enter into Tab.
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    SFRMComprobante.setCaption("Comprobante / Cuota");
    MLBLCodigo.setCaption("Cbte");
    MLBLLetra.setCaption("Letra");
    MLBLSucursal.setCaption("Suc");
    MLBLNumero.setCaption("Número");
    MLBLCuota.setCaption("Cta");
    FPLICuota.setRange("0", "999");
    // These fields only identify the instalment and show its present date. Read only and out of
    // the tab order, they leave the new date as the only field to edit.
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FTXTCodigoComprobante), static_cast<ui::Edit*>(&FTXTLetracomprobante),
          static_cast<ui::Edit*>(&FPLISucursal), static_cast<ui::Edit*>(&FPLINumeroComprobante),
          static_cast<ui::Edit*>(&FPLICuota), static_cast<ui::Edit*>(&FPDTFechadeuda)}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    putInRow({&MLBLCodigo, &FTXTCodigoComprobante, &MLBLLetra, &FTXTLetracomprobante, &MLBLSucursal,
              &FPLISucursal, &MLBLNumero, &FPLINumeroComprobante, &MLBLCuota, &FPLICuota});
    MLBLFechadeuda.setCaption("Vto. Actual");
    MLBLFecha.setCaption("Vto. Nuevo");
    putInRow({&MLBLFechadeuda, &FPDTFechadeuda, &MLBLFecha, &FPDTFecha});
    SCMDGrabar.setCaption("&Grabar");
    SCMDCancelar.setCaption("&Cancelar");
    // Leaving the date field for this button must not trigger validation, so a half-typed date
    // cannot stop the user from cancelling.
    SCMDCancelar.setCausesValidation(false);
    putInRow({&SCMDGrabar, &SCMDCancelar});

    onActivate = [this] { Form_Activate(); };
    onKeyPress = [this](int& k) { data::ConvertirEnterEnTab(*this, k); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    // Ignored while listo_ is false, so the dialog cannot be hidden by this button in the middle
    // of loading or of a save.
    SCMDCancelar.onClick = [this] {
        if (listo_) Cerrar();
    };
}

// Lets an opener set the public fields by name before showing the dialog; an unknown name returns
// false and changes nothing. PrimeraActivacion has to be set to true, because otherwise
// Form_Activate returns at once and no instalment is loaded.
bool MFRMModificacionFechaVto::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre == "PrimeraActivacion")
        PrimeraActivacion = valor.toBoolOr(false);
    else if (nombre == "LOC_ClaveCuotaComprobante")
        LOC_ClaveCuotaComprobante = static_cast<std::int16_t>(valor.toInt32Or(0));
    else if (nombre == "LOC_CodigoCtaCte")
        LOC_CodigoCtaCte = static_cast<std::int16_t>(valor.toInt32Or(0));
    else
        return false;
    return true;
}

// Only hides the dialog; the object and its fields stay alive for whoever opened it.
void MFRMModificacionFechaVto::Cerrar() {
    hide();
}

// Runs its body once per opening: the flag is cleared before any message box or modal dialog can
// cause another activation, which would otherwise start the load again.
void MFRMModificacionFechaVto::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    // The mode is copied now because GrabarFechaVto writes it to the audit rows later, when the
    // global may have changed.
    modo_ = s_.GLO_Modo;
    // Consent belongs to one opening. A name left from an earlier one would be audited as having
    // authorised this change.
    usuarioAutorizo_.clear();
    try {
        // The order matters: the supervisor is asked only after the instalment has been found and
        // has passed the checks that refuse it outright.
        if (!CargarCuota() || !AutorizarRetencionesVencidas()) {
            Cerrar();
            return;
        }
    } catch (const std::exception& e) {
        // A check that cannot read refuses: the instalment is not offered for change.
        host().msgBox(e.what(), ui::msg::Critical, "Atención");
        Cerrar();
        return;
    }
    listo_ = true;
    FPDTFecha.setFocus();
}

// Finds the instalment, fills the fields and derives the limits from the rows around it, then
// applies the refusals that no consent can lift. The limits are right only if the rows arrive in
// instalment order. With due dates 10/03, 10/04 and 10/05, changing instalment 2 gives the limits
// 10/03 and 10/05.
bool MFRMModificacionFechaVto::CargarCuota() {
    std::optional<db::DateTime> cierre = treasury::LeerCierreCtasCtes(s_);
    // An empty date stands for no closing; every comparison with cierre_ tests valid() first.
    cierre_ = cierre ? *cierre : db::DateTime();
    db::RecordSet cuotas = LeerCuotasComprobante(s_);
    if (cuotas.eof()) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    bool hallada = false;
    db::DateTime anterior = kSinLimiteInferior;
    for (cuotas.moveFirst(); !cuotas.eof(); cuotas.moveNext()) {
        if (cuotas["DEU_CUOTA"].toInt32Or(0) == LOC_ClaveCuotaComprobante) {
            hallada = true;
            break;
        }
        // Holds the due date of the row just passed, so when the loop breaks it is the one before
        // the wanted instalment.
        anterior = cuotas["DEU_FECHADEUDA"].toDate().dateOnly();
    }
    if (!hallada) {
        host().msgBox("No se Puede Leer el Registro Seleccionado", ui::msg::Critical, "Advertencia");
        return false;
    }
    // Instalment 1 has no lower neighbour, so here only the voucher date and the closing bound it
    // from below.
    inferior_ = LOC_ClaveCuotaComprobante == 1 ? kSinLimiteInferior : anterior;
    const db::DateTime actual = cuotas["DEU_FECHADEUDA"].toDate().dateOnly();
    fechaCbte_ = cuotas["DEU_FECHACBANTE"].toDate().dateOnly();
    FTXTCodigoComprobante.setText(os::Trim(cuotas["DEU_CONCEPTOCTACTE"].toText()));
    FTXTLetracomprobante.setText(cuotas["DEU_LETRACBANTE"].toText());
    FPLISucursal.setText(cuotas["DEU_PUNTOVENTACBANTE"].toText());
    FPLINumeroComprobante.setText(cuotas["DEU_NUMEROCBANTE"].toText());
    FPLICuota.setText(cuotas["DEU_CUOTA"].toText());
    FPDTFechadeuda.setText(actual.ddmmyyyy());
    // The new date starts as the current one, so the user edits from the stored value.
    FPDTFecha.setText(actual.ddmmyyyy());
    const std::int32_t caratula = cuotas["DEU_CARATULA"].toInt32Or(0);
    // Steps on to the following instalment for the upper limit. Everything needed from the wanted
    // row must be read before this point, since the cursor leaves it here; that is why caratula is
    // taken one line earlier.
    cuotas.moveNext();
    superior_ = cuotas.eof() ? kSinLimiteSuperior : cuotas["DEU_FECHADEUDA"].toDate().dateOnly();
    // A null DEU_CARATULA was read as 0 and does not block the change; only a positive value does.
    if (caratula > 0) {
        host().msgBox(std::string("Imposible modificar la fecha de vencimiento de este movimiento") + kCRLF +
                          "El comprobante afecta a caja",
                      ui::msg::Exclamation, "Atención");
        return false;
    }
    // The closing day itself counts as closed: with a closing on 31/03, an instalment due 31/03 is
    // refused and one due 01/04 can be changed.
    if (cierre_.valid() && actual <= cierre_) {
        host().msgBox("Orvanel esta cerrada a una fecha posterior a la que se desea modificar",
                      ui::msg::Exclamation, "Atencion");
        return false;
    }
    return true;
}

// Instalment 1 only: the first expired withholding or perception of the voucher asks a supervisor.
bool MFRMModificacionFechaVto::AutorizarRetencionesVencidas() {
    if (LOC_ClaveCuotaComprobante != 1) return true;
    db::RecordSet r = LeerRetencionesComprobante(s_);
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        const db::Value vence = r["PRR_FECHAVENCIMIENTO"];
        // Rows without an expiry date are skipped, and one that expires on GLO_FechaResto itself
        // is not yet expired. Both sides drop the time of day so that only the dates are compared.
        if (vence.isNull() || !(vence.toDate().dateOnly() < s_.GLO_FechaResto.dateOnly())) continue;
        host().msgBox(
            std::string("Se está intentando modificar la Fecha de Vencimiento de un comprobante que tiene "
                        "al menos una Retención/Percepción vencida") +
                kCRLF + os::Trim(r["PRR_TIPCOMRETENCION"].toText()) + "-" +
                os::Trim(r["PRR_CODCOMRETENCION"].toText()) + " (" + vence.toDate().ddmmyyyy() + ")",
            ui::msg::Exclamation, "Advertencia");
        // Cleared before the modal dialog, so closing it without an answer reads as a refusal
        // rather than as a leftover True from an earlier dialog.
        s_.GLO_Respuesta = db::Value(false);
        std::string quien;
        {
            permisos::MFRMAutorizaTransaccion autoriza(s_);
            autoriza.PrimeraActivacion = true;
            autoriza.TipoAutorizacion = 1;
            autoriza.setCaption("Autoriza modif.fecha c/impuestos vencidos");
            autoriza.showModal();
            // The name must be taken out before the dialog is unloaded and destroyed at the end of
            // this block.
            quien = autoriza.UsuarioQueAutorizo;
            autoriza.unload();
        }
        if (s_.Finalizado || !s_.GLO_Respuesta.toBoolOr(false)) return false;
        usuarioAutorizo_ = quien;
        // One consent covers the whole voucher; further expired rows are not asked about.
        return true;
    }
    return true;
}

// Reports the first rule broken and returns the focus to the date. The closing date is excluded,
// while the voucher date and both neighbour dates are allowed. With a closing on 31/03, a voucher
// of 15/03 and limits 10/04 and 10/06, 31/03 fails as closed, 10/04 passes and 11/06 fails against
// the upper limit.
bool MFRMModificacionFechaVto::ValidarFecha(const db::DateTime& fecha) {
    const char* texto = nullptr;
    if (!fecha.valid())
        texto = "Fecha inválida";
    else if (cierre_.valid() && fecha <= cierre_)
        texto = "La fecha no puede corresponder a un período cerrado de cuentas corrientes";
    else if (fecha < fechaCbte_)
        texto = "La fecha no puede ser anterior a la del comprobante";
    else if (fecha < inferior_ || superior_ < fecha)
        texto =
            "La fecha no puede ser menor que la de la cuota anterior ni mayor que la de la cuota posterior";
    if (!texto) return true;
    host().msgBox(texto, ui::msg::Exclamation, "Atención");
    if (FPDTFecha.canTakeFocus()) FPDTFecha.setFocus();
    return false;
}

// Builds the voucher reference for the audit text, without zero padding: code FC, letter A, branch
// 1, number 1234 and instalment 2 give "FC A 1-1234/2".
std::string MFRMModificacionFechaVto::TextoComprobante() const {
    return os::Trim(s_.GLO_CodigoComprobante) + " " + s_.GLO_LetraComprobante + " " +
           std::to_string(s_.GLO_SucursalComprobante) + "-" + std::to_string(s_.GLO_NumeroComprobante) + "/" +
           std::to_string(LOC_ClaveCuotaComprobante);
}

void MFRMModificacionFechaVto::SCMDGrabar_Click() {
    if (!listo_) return;
    std::optional<db::DateTime> leida = db::DateTime::parse(FPDTFecha.text());
    // Text that does not parse, or that the control itself rejects, becomes an empty date, which
    // ValidarFecha reports as invalid.
    const db::DateTime fecha = leida && FPDTFecha.isValidDate() ? leida->dateOnly() : db::DateTime();
    if (!ValidarFecha(fecha)) return;
    // Blocks a second save and the cancel button until the transaction has ended; both are
    // released below whether or not the save succeeded.
    listo_ = false;
    SCMDGrabar.setEnabled(false);
    host().setScreenPointer(ui::MousePointer::Hourglass);
    const bool grabado = GrabarFechaVto(fecha);
    host().setScreenPointer(ui::MousePointer::Default);
    SCMDGrabar.setEnabled(true);
    listo_ = true;
    // A failed save keeps the dialog with the date typed; the instalment is as it was.
    if (grabado) Cerrar();
}

// Returns true only after the commit. The stored procedure and each audit row must succeed in
// turn; the first one to return false skips the rest and leads to the rollback.
bool MFRMModificacionFechaVto::GrabarFechaVto(const db::DateTime& fecha) {
    data::DatosAuditoria fila;
    fila.Uen = s_.GLO_CodigoUEN;
    fila.Usuario = s_.GLO_Usuario;
    fila.Fecha = s_.GLO_FechaResto;
    fila.Tabla = "IECTASCTES";
    fila.Operacion = modo_;
    fila.Subsistema = s_.GLO_Subsistema;
    try {
        s_.GLO_SQLADO.BeginTransaccion(s_.GLO_ConexionTransaccion);
        data::IniciarSP(s_, "MODI_IECTASCTES_FECHADEUDA");
        // Arguments carry no names, so their order identifies them and must match the procedure.
        // The voucher key comes from the globals, followed by the instalment and the new date;
        // dates travel as yyyymmdd text.
        data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(std::int16_t{1}));
        data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(s_.GLO_UenCuentaComprobante));
        data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(s_.GLO_CodigoCuentaComprobante));
        data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(std::int32_t{1}));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(s_.GLO_TipoComprobante));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(s_.GLO_CodigoComprobante));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(s_.GLO_LetraComprobante));
        data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(s_.GLO_SucursalComprobante));
        data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(s_.GLO_NumeroComprobante));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(s_.GLO_FechaComprobante.yyyymmdd()));
        data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(LOC_ClaveCuotaComprobante));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(fecha.yyyymmdd()));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value("M"));
        data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(std::int32_t{0}));
        data::AgregarArgumentoSP(s_, db::adSmallInt, 1, db::Value(s_.GLO_CodigoUEN));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(s_.GLO_Usuario));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value("Vencimientos"));
        data::AgregarArgumentoSP(s_, db::adVarChar, 1, db::Value(s_.GLO_Subsistema));
        data::AgregarArgumentoSP(s_, db::adInteger, 1, db::Value(std::int32_t{1}));
        bool hecho = s_.GLO_SQLADO.ExecSP(s_.GLO_ConexionTransaccion);
        // The supervisor's consent is part of the change: without its row nothing is committed.
        if (hecho && !usuarioAutorizo_.empty()) {
            fila.Informacion = os::Trim(usuarioAutorizo_) + " autorizó cambio fecha de " + TextoComprobante();
            hecho = data::GrabarAuditoria_SQLADO(s_, fila);
        }
        if (hecho) {
            // The same audit row is reused with only its text changed, so the consent and the
            // change share user, date, table and operation.
            fila.Informacion = "Cambio fecha de " + TextoComprobante() + ": " + fecha.ddmmyyyy();
            hecho = data::GrabarAuditoria_SQLADO(s_, fila);
        }
        if (hecho) {
            s_.GLO_SQLADO.CommitTransaccion(s_.GLO_ConexionTransaccion);
            return true;
        }
        s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
        return false;
    } catch (const std::exception& e) {
        // Also reached when the begin or the commit throws. A failure of the rollback is swallowed
        // so that the original error is the one reported.
        if (s_.GLO_ConexionTransaccion) try {
                s_.GLO_SQLADO.RollbackTransaccion(s_.GLO_ConexionTransaccion);
            } catch (...) {
            }
        // A record another station holds is told as every save tells it.
        if (!data::AvisarRegistroTomado(host(), e)) host().msgBox(e.what(), ui::msg::Critical, "Atención");
        return false;
    }
}

}  // namespace accounts
