// The VAT adjustment list's buttons on its rows: add, view (also a double click or Enter), delete,
// the payments applied, the branch lookup and leaving.
#include "accounts/analytic/IEMFRMDetallePagosAplicados.h"
#include "accounts/vat_adjustment/IEMFRMGrillaAjustesIva.h"
#include "forms/OrdenGrilla.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Parametros.h"

#include <cstdlib>

namespace accounts {

namespace {

// A "yyyymm" period as a number; 0 when it is not one.
std::int32_t periodo(const db::Value& v) {
    // Only the first six characters count and all must be digits, so "202403" and "20240315" both
    // give 202403, while "2024", "03/2024" or a blank gives 0. The digit check also keeps
    // std::stoi from throwing on other text.
    const std::string t = os::Trim(v.toText());
    if (t.size() < 6 || t.substr(0, 6).find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stoi(t.substr(0, 6));
}

}  // namespace

// The highlighted adjustment is the row the list's result set stands on. The pointer leads into
// that result, not to a copy, so moving or reloading the list changes what it reads. Null with no
// result or past its end; callers must test it.
const db::RecordSet* IEMFRMGrillaAjustesIva::FilaActual() const {
    forms::ResultadoRecordSet* r = PR_Det_CtaCte();
    if (!r || r->EsFin()) return nullptr;
    return &r->recordSet();
}

// Leaves both outputs untouched when it returns false, so callers start them at 0 and stop on
// false. A null branch or number is read as 0.
bool IEMFRMGrillaAjustesIva::ClaveFila(std::int16_t& sucursal, std::int32_t& id) {
    const db::RecordSet* rs = FilaActual();
    if (!rs) return false;
    sucursal = (*rs)["TCE_SUCURSAL"].isNull() ? std::int16_t{0} : (*rs)["TCE_SUCURSAL"].toInt16();
    id = (*rs)["TCE_IDCOMPROBANTE"].toInt32Or(0);
    return true;
}

void IEMFRMGrillaAjustesIva::VolverAGrilla() {
    SfrmFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    Ssprtabla.setFocus();
}

void IEMFRMGrillaAjustesIva::MostrarAjuste(std::uint8_t accion, ui::Form* tabla, std::int16_t sucursal,
                                           std::int32_t id) {
    // The instance is reused from one opening to the next, so each field below is set every time;
    // one left out would keep the mode or key of the previous opening.
    if (!ajuste_) {
        ajuste_ = std::make_unique<IEMFRMAjustesIva>(s_);
        ajuste_->load();
    }
    IEMFRMAjustesIva& f = *ajuste_;
    f.Action = accion;
    f.primeractivacion = true;
    f.TABLA = tabla;
    f.GI_Cla_CAR_SUCURSAL = sucursal;
    f.GL_Cla_CAR_COMPROBA = id;
    // A new adjustment starts on the account the list shows, once its check passed.
    const bool cuenta = accion == 1 && CuentaVerificada();
    // Viewing and deleting pass 0 and 0, which also clears an account proposed by an earlier add.
    f.UenCuentaPropuesta = cuenta ? static_cast<std::int16_t>(std::atoi(FintUenCuenta.value().c_str())) : 0;
    f.CodigoCuentaPropuesta =
        cuenta ? static_cast<std::int32_t>(std::atol(FintCodigoCuenta.value().c_str())) : 0;
    f.showModal();
}

void IEMFRMGrillaAjustesIva::SCMDAgregar_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDAgregar", 0)) return;
        // With the list active but not yet queried, it is loaded first, so that there is a result
        // whose keys can be kept below.
        if (!PR_Det_CtaCte() && Activa()) Recargar();
        setMousePointer(ui::MousePointer::Hourglass);
        // The keys are kept before the document opens, while the result still stands on the
        // highlighted row.
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, PR_Det_CtaCte());
        MostrarAjuste(1, nullptr, 0, 0);
        // The document clears its key after every save: the list reloads where it was.
        VolverAGrilla();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "ScmdAgregarClick - ");
    }
}

void IEMFRMGrillaAjustesIva::SCMDConsultar_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDConsultar", 0)) return;
        std::int16_t sucursal = 0;
        std::int32_t id = 0;
        // Without a row it leaves before the hourglass is set, so there is no pointer to restore.
        if (!ClaveFila(sucursal, id)) return;
        setMousePointer(ui::MousePointer::Hourglass);
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, PR_Det_CtaCte());
        MostrarAjuste(4, this, sucursal, id);
        VolverAGrilla();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "ScmdConsultarClick - ");
    }
}

// A double click on a data row and Enter in the grid view the adjustment as "&Consultar" does, with
// the same permission, and leave the focus where it is.
void IEMFRMGrillaAjustesIva::AbrirFila(int fila) {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDConsultar", 0)) return;
        forms::ResultadoRecordSet* r = PR_Det_CtaCte();
        // Data rows count from 1, so a header row (0) or a row past the last one is ignored.
        if (!r || fila < 1 || fila > r->CantidadFilas()) return;
        // The move must come before ClaveFila, which takes no row number and reads whichever row
        // the result stands on.
        r->MoverA(fila);
        std::int16_t sucursal = 0;
        std::int32_t id = 0;
        if (!ClaveFila(sucursal, id)) return;
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, r);
        MostrarAjuste(4, this, sucursal, id);
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "SsprtablaDblClick - ");
    }
}

// Payments are tested first: an adjustment both paid and in a closed month gives the payments
// reason. The texts go straight into the message box of SCMDEliminar_Click.
std::string IEMFRMGrillaAjustesIva::MotivoNoEliminable(const db::RecordSet& rs) {
    if (treasury::ctacte::importe(rs["DEU_IMPORTEPAGADO"]) > db::Currency{})
        return "Movimiento con Pagos Aplicados";
    // Every listed adjustment is measured against the closed purchases month.
    const db::Value iva = rs["TCE_ANIOMESIVA"];
    // With 202403 closed, an adjustment of 202402 or 202403 is refused and one of 202404 passes. A
    // null month passes, but a month that is present and unreadable becomes 0 and is refused.
    if (!iva.isNull() && periodo(iva) <= periodo(treasury::ParametroIE(s_, "PAR_GEN_ANIOMESIVACOMPRAS")))
        return "Movimiento perteneciente a Subdiario de Iva Cerrado";
    return "";
}

void IEMFRMGrillaAjustesIva::SCMDEliminar_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdEliminar", 0)) return;
        const db::RecordSet* rs = FilaActual();
        std::int16_t sucursal = 0;
        std::int32_t id = 0;
        if (!rs || !ClaveFila(sucursal, id)) return;
        const std::string motivo = MotivoNoEliminable(*rs);
        setMousePointer(ui::MousePointer::Hourglass);
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, PR_Det_CtaCte());
        // Action 3 opens the document to delete; a refusal turns it into 4, so the same call below
        // only shows the adjustment.
        std::uint8_t accion = 3;
        if (!motivo.empty()) {
            const ui::MsgResult r = host().msgBox(motivo + "\r\n\r\n¿ Desea Consultarlo ?", ui::msg::OKCancel,
                                                  "No es posible Eliminar el Comprobante");
            // Declining the view leaves early, so the hourglass set above and the focus are put
            // back here instead of in VolverAGrilla.
            if (r != ui::MsgResult::OK) {
                setMousePointer(ui::MousePointer::Default);
                Ssprtabla.setFocus();
                return;
            }
            accion = 4;
        }
        MostrarAjuste(accion, this, sucursal, id);
        VolverAGrilla();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e, "ScmdEliminarClick - ");
    }
}

void IEMFRMGrillaAjustesIva::ScmdDetallePagos_Click() {
    try {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdDetallePagos", 0))
            return;
        const db::RecordSet* rs = FilaActual();
        if (!rs) return;
        setMousePointer(ui::MousePointer::Hourglass);
        if (forms::DefinicionTabla* t = tabla()) forms::GuardarClaves(*this, *t, PR_Det_CtaCte());
        // The opening is filled from the current row, so it must be built while the result still
        // stands on that row.
        forms::Apertura a = AperturaDetallePagos(s_, *this, *rs, Modo(), MonedaPesos(), MonedaDolares());
        forms::AbrirFormularioOAvisar(a);
        VolverAGrilla();
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

void IEMFRMGrillaAjustesIva::ScmdAyuSucursal_Click() {
    try {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "MFRMAyuSucursales"};
        a.llamador = this;
        a.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
        forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        // A missing "selfila" counts as -1, so closing the lookup without a choice keeps the code
        // already typed.
        if (a.resultado["selfila"].toInt32Or(-1) > 0)
            FintUenCompras.setText(a.resultado["SUC_CODIGO"].toText());
        setMousePointer(ui::MousePointer::Default);
        // Runs whether or not a branch was picked, since a code typed before pressing the lookup
        // button was left unchecked. The name is filled and the focus moves on only if the code
        // passes.
        if (ValidarCampo(1, FintUenCompras, "Codigo de Sucursal")) {
            FtxtUenNombre.setText(NombreSucursal());
            McboComprasa.setFocus();
        }
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
    }
}

// Unloads the kept document before destroying it, and does nothing when there is none. A later
// MostrarAjuste would build a new one.
void IEMFRMGrillaAjustesIva::ScmdSalir_Click() {
    if (!ajuste_) return;
    ajuste_->unload();
    ajuste_.reset();
}

}  // namespace accounts
