// A new bank voucher's checks: the accounting lines on the carátula documents' line checker, the
// numbered field checks (ValidarCampo) with the emission-date rules, the whole check before the save
// (ValidarForm), and the header fields' events (movement type, dates, rate, taxes and the
// proposed number). A check that meets an unexpected error shows it and refuses.
#include "business/Cuit.h"
#include "data/Bloqueos.h"
#include "data/Numeradores.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/bank_voucher/IEMFRMFacturaBancos.h"
#include "treasury/library/CierreIva.h"
#include "treasury/library/ConciliacionBancaria.h"
#include "treasury/library/Parametros.h"

#include <cstdio>

namespace treasury::bank_voucher {

namespace {

// FtxtComprobante_GotFocus passes this name both as the counter to draw from and as the
// SUN_NUMERADOR key of its row, so one constant keeps the two equal.
constexpr const char* kNumerador = "NUMERADOR_DEBCRE_BANCARIOS";

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// Text made only of spaces counts as missing, so a box holding blanks fails the mandatory checks
// just as an empty one does.
bool vacio(const std::string& t) {
    return recortado(t).empty();
}
// A date box "dd/mm/yyyy" as a date; none when it is not a valid date.
std::optional<db::DateTime> fechaCaja(const ui::MaskBox& m) {
    // Works on the digits without the mask: "05032024" gives year 2024 from position 4, month 03
    // from position 2 and day 05 from position 0. The length test comes first because substr(4, 4)
    // throws on text shorter than four characters; a half-typed date therefore ends as no date.
    const std::string t = recortado(m.unFmtText());
    if (t.size() != 8 || !forms::ValidarFecha("DDMMAAAA", t)) return std::nullopt;
    return db::DateTime::date(std::atoi(t.substr(4, 4).c_str()), std::atoi(t.substr(2, 2).c_str()),
                              std::atoi(t.substr(0, 2).c_str()));
}

}  // namespace

// ---- the accounting lines

documents::ReglasLineaCaratula IEMFRMFacturaBancos::ReglasLinea() const {
    // Built anew on each call from the record in PR_Aux_CodComprobante, so the cell and row checks
    // follow the concept now loaded. Type and code stay empty when the record gives a null.
    documents::ReglasLineaCaratula r;
    r.tabla = 1;
    r.imputCaja = true;
    const auto texto = [&](const char* c) {
        const db::Value v = data::CampoSiHay(&PR_Aux_CodComprobante, c);
        return v.isNull() ? std::string() : recortado(v.toText());
    };
    r.tipo = texto("TCC_TIPO");
    r.codigo = texto("TCC_CODIGO");
    r.montoInvalido = "Importe inválido";
    return r;
}

// ConectarGrilla hands this method to grilla_ as its cell hook, and the method calls back into
// grilla_ with the voucher's line rules. grilla_ must exist by then; it is created in
// ConectarGrilla.
bool IEMFRMFacturaBancos::SsprDCContabilidad_ValidarCelda(int fila, int columna) {
    return grilla_->ValidarCeldaCaratula(fila, columna, ReglasLinea());
}

bool IEMFRMFacturaBancos::SsprDCContabilidad_ValidarFila(int fila) {
    return grilla_->ValidarFilaCaratula(fila, ReglasLinea());
}

// ---- the field checks

std::string IEMFRMFacturaBancos::FallaFechaEmision(const std::string& etiqueta) {
    // The steps run from cheap to costly, and each relies on the one before: text present, a real
    // date, the purchase date rules, then the search for an existing bank movement, which needs
    // the parsed date.
    const std::string t = recortado(FmskFechaEmision.unFmtText());
    if (t.empty()) return documents::ObligatorioEncabezado(etiqueta);
    const std::optional<db::DateTime> emision = fechaCaja(FmskFechaEmision);
    if (!emision) return "Fecha Invalida";
    if (std::string falla = FallaFechaEmisionCompras(s_, *emision); !falla.empty()) return falla;
    // Reads a column of the voucher code's record with a substitute for null: a missing type is
    // searched as "MB", a missing code as empty text.
    const auto columna = [&](const char* c, const char* nulo) {
        const db::Value v = data::CampoSiHay(&PR_Aux_CodComprobante, c);
        return v.isNull() ? std::string(nulo) : recortado(v.toText());
    };
    // The branch is padded to five digits and the number is joined as typed: letter A, branch 3
    // and number 123 give the key "A00003123". A change to this layout would stop the search from
    // matching movements stored with the same key.
    char puntoVenta[16];
    std::snprintf(puntoVenta, sizeof puntoVenta, "%05d", documents::NumeroTexto(FintSucursal.value()));
    const std::string clave = recortado(FtxtLetra.text()) + puntoVenta + recortado(FtxtComprobante.text());
    if (ExisteMovimientoBancario(s_, static_cast<std::int16_t>(documents::NumeroTexto(FintBanco.value())),
                                 FtxtCuentaBanco.text(), *emision, columna("TCC_TIPO", "MB"),
                                 columna("TCC_CODIGO", ""), clave))
        return "Comprobante Existente";
    return "";
}

// Returns empty text for an accepted field, the message for a refused one, or kComboRechazado when
// the user has already been told. It is more than a test: several cases call LlenarCampo before
// looking at a PR_Aux record, and other checks read those records later. A field number without a
// case is accepted.
std::string IEMFRMFacturaBancos::FallaCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    using documents::ObligatorioEncabezado;
    const auto obligatorio = [&](const std::string& valor) {
        return vacio(valor) ? ObligatorioEncabezado(etiqueta) : std::string();
    };
    switch (campo) {
        case 5:
        case 6:
        case 21:
        case 41:
            // The cast is to a reference, so a control that is not a combo box throws instead of
            // giving null; these four numbers must be passed with combos only.
            return documents::ComboObligatorio(*this, dynamic_cast<ui::ComboBox&>(control), etiqueta);
        case 7: {
            if (vacio(FmskConcepto.unFmtText())) return ObligatorioEncabezado(etiqueta);
            // The fill has to come before the test of PR_Aux_CodComprobante; otherwise the checks
            // below would judge the record of a concept typed earlier.
            LlenarCampo(8);
            if (!data::TieneFila(&PR_Aux_CodComprobante)) return "Concepto de Egreso Inexistente";
            const auto codigo = [&](const char* c) { return data::CampoSiHay(&PR_Aux_CodComprobante, c); };
            const char* noPermitido = "Concepto de Egreso no Permitido";
            if (recortado(codigo("TCC_TIPO").toText()) != "MB") return noPermitido;
            // The two fallbacks differ on purpose of the comparison: if both the concept's entity
            // type and the parameter are missing, -1 against -2 is still unequal and the concept
            // is refused. The test applies only when the selected "Factura a" item carries 1.
            if (McboFacturaa.listIndex() >= 0 && McboFacturaa.itemData(McboFacturaa.listIndex()) == 1 &&
                codigo("TCC_TIPOENTIDAD").toInt32Or(-1) != ParametroIE(s_, "PAR_ENT_BANCOS").toInt32Or(-2))
                return noPermitido;
            // With no movement type selected this test is skipped. With one selected, the
            // concept's class must equal the item's data, which is why
            // McboTipoMovimiento_LostFocus empties the concept when the type changes.
            if (McboTipoMovimiento.listIndex() >= 0 &&
                codigo("TCC_CLASEMOV").toInt32Or(-1) !=
                    McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex()))
                return noPermitido;
            return "";
        }
        case 10:
            if (vacio(FintBanco.value())) return ObligatorioEncabezado(etiqueta);
            LlenarCampo(11);
            return data::TieneFila(&PR_Aux_Banco) ? "" : "Banco Inexistente";
        case 13:
            if (vacio(FtxtCuentaBanco.text())) return ObligatorioEncabezado(etiqueta);
            LlenarCampo(14);
            return data::TieneFila(&PR_Aux_BancoCuenta) ? "" : "Cuenta Bancaria Inexistente";
        case 18:
            // An empty postal code is accepted, but both the record and CodigoPostalInterno must
            // be cleared: ArmarRetenciones takes the internal code when it is not 0 and the record
            // otherwise, so a leftover in either would reach the perception lines.
            PR_Aux_CodigoPostal.reset();
            if (vacio(FtxtCodigoPostal.text())) {
                CodigoPostalInterno = 0;
                return "";
            }
            LlenarCampo(17);
            return data::TieneFila(&PR_Aux_CodigoPostal) ? "" : "Codigo Postal Inexistente";
        case 22: {
            const std::string cuit = recortado(FmskCuit.unFmtText());
            if (cuit.empty()) return ObligatorioEncabezado(etiqueta);
            return cuit.size() != 11 || !business::ValidarCuit(cuit) ? "Cuit Invalido" : "";
        }
        case 24:
            // The rate must be above zero; a 0 is reported as a missing field, not as a wrong
            // value.
            return documents::MontoCaja(FdblCambio) > db::Currency{} ? "" : ObligatorioEncabezado(etiqueta);
        case 25:
            return obligatorio(FtxtLetra.text());
        case 27:
            return obligatorio(FtxtComprobante.text());
        case 30:
            return obligatorio(FtxtReferencia.text());
        case 28:
            return FallaFechaEmision(etiqueta);
        case 29:
            if (vacio(FmskFechaVencimiento.unFmtText())) return ObligatorioEncabezado(etiqueta);
            return fechaCaja(FmskFechaVencimiento) ? "" : "Fecha Invalida";
        // Only the last row is checked here, and only with Action 1 or 2; a grid with no rows
        // passes. The special return value makes ValidarCampo refuse without opening a second box.
        case 31:
            // The row check shows its own message.
            if ((Action == 1 || Action == 2) && SsprDCContabilidad.maxRows() > 0 &&
                !SsprDCContabilidad_ValidarFila(SsprDCContabilidad.maxRows()))
                return documents::kComboRechazado;
            return "";
        case 39:
            // The three records are tested before the amount, so a voucher lacking its accounting
            // document or codes is refused with that cause even when its total is right. The net
            // total must be strictly positive.
            if (!data::TieneFila(&PR_Aux_DocContable)) return "Documento Contable Inexistente";
            if (!data::TieneFila(&PR_Aux_TipComprobante)) return "Tipo de Comprobante Inexistente";
            if (!data::TieneFila(&PR_Aux_CodComprobante)) return "Codigo de Comprobante Inexistente";
            return documents::MontoCaja(FdblTotalesGenNeto) > db::Currency{} ? "" : "Total Inválido";
        default:
            return "";
    }
}

// One box per refused entry: trying to leave a field again with the value already refused keeps the
// focus on it with a beep.
bool IEMFRMFacturaBancos::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        const std::string falla = FallaCampo(campo, control, etiqueta);
        if (falla.empty()) {
            // The remembered refusal is dropped only when its own control passes; accepting
            // another field leaves it in place.
            if (rechazado_ && rechazado_->control == &control) rechazado_.reset();
            return true;
        }
        if (falla == documents::kComboRechazado) return false;
        // A refusal is known by control, value and message together. A wrong CUIT shows its box
        // once, and leaving again with the same digits only beeps; other wrong digits, or the same
        // ones refused for another reason, open a new box.
        Rechazo r{&control, forms::CMObtieneValorControl(*this, control, false, false, ""), falla};
        if (rechazado_ == r) {
            forms::ActivarEstadoError(*this, control, nullptr, nullptr, forms::SolapasVacias);
            host().beep();
            forms::DesactivarEstadoError(*this, control, nullptr, forms::SolapasVacias);
            return false;
        }
        rechazado_ = std::move(r);
        forms::MostrarErrorValidacion(*this, control, falla);
        return false;
    });
}

// The header in order, the last accounting row, then the total; an unexpected error refuses.
bool IEMFRMFacturaBancos::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        // Runs only while the save button is the active control; called from anywhere else, it
        // refuses without a message.
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        // The order matters: the concept goes before the emission date and the accounting lines
        // because both read the record its check loads. The loop stops at the first refusal, so
        // the user sees one problem at a time.
        const struct {
            int campo;
            ui::Control& control;
            const char* etiqueta;
        } campos[] = {{5, McboFacturaa, "Factura a"},
                      {7, FmskConcepto, "Concepto"},
                      {28, FmskFechaEmision, "Fecha de Emision"},
                      {29, FmskFechaVencimiento, "Fecha de Vencimiento"},
                      {10, FintBanco, "Banco"},
                      {13, FtxtCuentaBanco, "Cuenta Bancaria"},
                      {16, FtxtDomicilio, "Domicilio"},
                      {18, FtxtCodigoPostal, "Codigo Postal"},
                      {21, McboIva, "Codigo Iva"},
                      {22, FmskCuit, "Cuit"},
                      {25, FtxtLetra, "Letra"},
                      {27, FtxtComprobante, "Comprobante"},
                      {31, SsprDCContabilidad, "Imputaciones Contables"},
                      {36, Fdblivapercep, "Percepción de Iva"},
                      {38, Fdblingbrutos, "Percepción de Ing. Brutos"},
                      {41, McboDesglose, "Desglose"}};
        for (const auto& c : campos)
            if (!ValidarCampo(c.campo, c.control, c.etiqueta)) return false;
        if (ValidarCampo(39, FdblTotalesGenNeto, "Total Neto")) return true;
        ScmdGrabar.setEnabled(true);
        ScmdGrabar.setFocus();
        return false;
    });
}

// A valid new voucher goes to its posting; until the posting is built, the form says so and keeps what
// it shows.
// ---- the header's events

void IEMFRMFacturaBancos::ConectarValidacion() {
    const struct {
        ui::Control& control;
        int campo;
        const char* etiqueta;
    } simples[] = {{FmskFechaVencimiento, 29, "Fecha de Vencimiento"},
                   {FtxtLetra, 25, "Letra"},
                   {FtxtComprobante, 27, "Comprobante"},
                   {FtxtReferencia, 30, "Referencia"},
                   {FmskCuit, 22, "Cuit"},
                   {McboIva, 21, "Codigo Iva"},
                   {McboDesglose, 41, "Desglose"}};
    // The handlers outlive this local table. Each binds its reference to the form's own control,
    // not to the table entry, and copies the number and the label pointer, which points to a
    // string literal; capturing c itself would dangle.
    for (const auto& c : simples)
        c.control.onLostFocus = [this, &control = c.control, campo = c.campo, etiqueta = c.etiqueta] {
            SalirCampo(control, campo, etiqueta);
        };
    // The index held on entry is what the lost-focus handler compares with and restores.
    McboTipoMovimiento.onGotFocus = [this] {
        TipoMovimientoAnterior = static_cast<std::int16_t>(McboTipoMovimiento.listIndex());
    };
    McboTipoMovimiento.onLostFocus = [this] { McboTipoMovimiento_LostFocus(); };
    FmskFechaEmision.onLostFocus = [this] { FmskFechaEmision_LostFocus(); };
    FdblCambio.onGotFocus = [this] { CambioAnterior = FdblCambio.text(); };
    FdblCambio.onLostFocus = [this] { FdblCambio_LostFocus(); };
    FtxtComprobante.onGotFocus = [this] { FtxtComprobante_GotFocus(); };
    for (ui::DecimalBox* d : {&Fdbliva, &Fdblivarni, &Fdblimpuestos})
        d->onLostFocus = [this] { RecalcularTotales(); };
    // The totals are recalculated whether or not the check accepts the value, since the result of
    // SalirCampo is not used.
    Fdblivapercep.onLostFocus = [this] {
        SalirCampo(Fdblivapercep, 36, "Percepción de Iva");
        RecalcularTotales();
    };
    Fdblingbrutos.onLostFocus = [this] {
        SalirCampo(Fdblingbrutos, 38, "Percepción de Ing. Brutos");
        RecalcularTotales();
    };
}

// False means either a refused value or a lost focus that CMCancelLostFocus set aside without any
// check, so a caller cannot tell the two apart.
bool IEMFRMFacturaBancos::SalirCampo(ui::Control& control, int campo, const char* etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, control, {&ScmdSalir})) return false;
        return ValidarCampo(campo, control, etiqueta);
    });
}

void IEMFRMFacturaBancos::RecalcularTotales() {
    forms::ConManejoError(host(), false, [&] {
        LlenarCampo(39, &FdblTotalesGenNeto);
        LlenarCampo(40, &FdblTotalesGenNetoMoneda);
        return true;
    });
}

// A new movement type, confirmed, empties the concept, the lines and the taxes; not confirmed, the old
// one comes back.
void IEMFRMFacturaBancos::McboTipoMovimiento_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, McboTipoMovimiento, {&ScmdSalir})) return true;
        if (!ValidarCampo(6, McboTipoMovimiento, "Tipo de Movimiento")) return true;
        if (McboTipoMovimiento.listIndex() == TipoMovimientoAnterior) return true;
        if (host().msgBox("Confirma elección del Tipo de Movimiento?", ui::msg::OKCancel | ui::msg::Question,
                          "Advertencia Tipo de Movimiento") != ui::MsgResult::OK) {
            // The old choice is put back by its item data, not its index; an earlier index of -1,
            // nothing selected, becomes empty text.
            std::string anterior = TipoMovimientoAnterior >= 0
                                       ? std::to_string(McboTipoMovimiento.itemData(TipoMovimientoAnterior))
                                       : std::string();
            forms::CMAsignaControl(*this, McboTipoMovimiento, false, "", anterior);
            if (!forms::EsControlActivo(*this, FmskConcepto)) {
                forms::ActivarEstadoError(*this, FmskConcepto, &ftxtprimerfoco, nullptr,
                                          forms::SolapasVacias);
                forms::DesactivarEstadoError(*this, FmskConcepto, nullptr, forms::SolapasVacias);
            }
            return true;
        }
        std::string nuevo = std::to_string(McboTipoMovimiento.itemData(McboTipoMovimiento.listIndex()));
        forms::CMAsignaControl(*this, McboTipoMovimiento, false, "", nuevo);
        FmskConcepto.setUnFmtText("");
        FmskConcepto.setText("");
        FtxtNombreConcepto.setText("");
        HabilitarCuerpo();
        // Stores the confirmed choice, so losing the focus again without a new change does not ask
        // again or empty the lines a second time.
        TipoMovimientoAnterior = static_cast<std::int16_t>(McboTipoMovimiento.listIndex());
        return true;
    });
}

// The emission date checked; the due date proposed; the VAT month shown.
void IEMFRMFacturaBancos::FmskFechaEmision_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FmskFechaEmision, {&ScmdSalir})) return true;
        if (!ValidarCampo(28, FmskFechaEmision, "Fecha de Emision")) return true;
        // Proposed only into an empty box, so a due date already typed survives a later change of
        // the emission date.
        if (vacio(FmskFechaVencimiento.unFmtText()))
            FmskFechaVencimiento.setUnFmtText(FmskFechaEmision.unFmtText());
        if (const std::optional<db::DateTime> emision = fechaCaja(FmskFechaEmision)) {
            // The period comes as year then month and the box shows month then year: "202403"
            // becomes "032024". ArmarRetenciones turns it back, so both must change together.
            const std::string periodo = PeriodoIvaCompras(s_, *emision);
            Fmskfechaiva.setUnFmtText(periodo.substr(4, 2) + periodo.substr(0, 4));
        }
        // The due date is entered afresh with the date just proposed.
        if (forms::EsControlActivo(*this, FmskFechaVencimiento)) {
            forms::ActivarEstadoError(*this, ftxtprimerfoco, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, FmskFechaVencimiento, nullptr, forms::SolapasVacias);
        }
        return true;
    });
}

// The local currency's rate is never checked; a foreign one's, changed, restates the total.
void IEMFRMFacturaBancos::FdblCambio_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FdblCambio, {&ScmdSalir})) return true;
        if (MonedaComprobante == ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16()) return true;
        if (!ValidarCampo(24, FdblCambio, "Cambio")) return true;
        if (FdblCambio.text() == CambioAnterior) return true;
        // Only field 40 is refilled, since the rate does not enter the net total of field 39; an
        // unchanged rate has already returned above.
        LlenarCampo(40, &FdblTotalesGenNetoMoneda);
        return true;
    });
}

// The next number of the process UEN's bank vouchers, drawn once, outside the voucher's save, in a
// short transaction of its own on the write connection (the read one may be read-only).
void IEMFRMFacturaBancos::FtxtComprobante_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (!vacio(FtxtComprobante.text())) return true;
        // NumeroPropuesto keeps the drawn number for the form, so clearing the box and entering it
        // again offers the same number instead of using up another. A result of 0 or less leaves
        // it at 0, and the next focus tries again.
        if (NumeroPropuesto == 0 && s_.Graba_conexion) {
            const std::int32_t n = data::IEObtenerNumerador(
                s_, *s_.Graba_conexion, data::kBaseDeDatos, "IESUCURSALESNUM", kNumerador,
                {{"SUN_CODIGO", db::Value(s_.GLO_UenProceso)}, {"SUN_NUMERADOR", db::Value(kNumerador)}},
                "Numeración de un Comprobante Bancario", "SUN_VALOR", "SUN_TOPE");
            if (n > 0) NumeroPropuesto = n;
        }
        if (NumeroPropuesto > 0) FtxtComprobante.setText(std::to_string(NumeroPropuesto));
        return true;
    });
}

}  // namespace treasury::bank_voucher
