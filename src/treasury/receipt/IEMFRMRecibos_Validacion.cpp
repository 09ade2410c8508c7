// The receipt's header checks: one field by its number, in a fixed order, the first failing check
// shown under the error state with the focus left on the control; the checks before a save (the
// totals, the per-currency summary and the current-account lines) and before a deletion (a
// payment-order request holding the receipt); the leave handlers that only check. A check that meets
// an unexpected error (a read that cannot run) refuses the field.
#include "business/Cuit.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/ImportesDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/DifCotizacion.h"
#include "treasury/library/Fechas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Operadores.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"

#include <cstdlib>
#include <optional>

namespace treasury::receipt {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTituloAcento = "Mensaje de Validación";
using documents::kComboRechazado;

using documents::MontoCaja;
using documents::NumeroTexto;
using documents::ObligatorioEncabezado;

// Blank-padded cells and fields come out empty, so the tests for an empty text below also catch
// text made only of spaces.
std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
std::string texto(const db::Value& v) {
    return v.toText();
}

}  // namespace

// An amount times a rate, to four decimals.
db::Currency ProductoCambio(db::Currency monto, db::Currency cambio) {
    // A tie goes to the even last digit: 0.0003 at 0.5 is 0.00015 and gives 0.0002, while 0.0001
    // at 0.5 is 0.00005 and gives 0.0000.
    return db::multiplyHalfEven(monto, cambio);
}

// With no row selected the index is negative and the result is 0, so itemData is not asked for a
// row that does not exist.
long IEMFRMRecibos::CobranzaElegida() const {
    return McboCobranzaa.listIndex() < 0 ? 0 : McboCobranzaa.itemData(McboCobranzaa.listIndex());
}

const forms::ListaSolapas& IEMFRMRecibos::Solapas() const {
    return documents::SolapasDe(const_cast<IEMFRMRecibos&>(*this));
}

// True lets the field through. The lambda's own result only says that the checks ran; whether the
// field passed is told by falla, which stays empty when no check objects. A new check must
// therefore set falla and still return true.
bool IEMFRMRecibos::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    std::string titulo = forms::kTituloValidacion;
    std::string falla;
    // The checks of the field in order; the first that fails gives its message.
    const bool corrio = forms::ConManejoError(host(), false, [&] {
        const long cobranza = CobranzaElegida();
        documents::EncabezadoTesoreria e = Encabezado();
        // These values are matched by position, so their order must follow the fields of
        // ReglasCampoEncabezado. The second is true for a customer's or grain debtor's account,
        // the fourth for a collection of type Varios.
        const documents::ReglasCampoEncabezado reglas{
            Action,
            cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal,
            false,
            cobranza == cobranza::Varios,
            5,
            "Concepto de Ingreso Inexistente",
            FtxtReferencia};
        // A true result ends the field here, with falla as the shared check left it; the switch
        // sees only the fields that check does not take.
        if (documents::ValidarCampoComun(e, reglas, campo, etiqueta, falla)) return true;
        const auto combo = [&](ui::ComboBox& c) { return documents::ComboObligatorio(*this, c, etiqueta); };
        switch (campo) {
            case 11: {
                falla = combo(McboCobranzaa);
                if (!falla.empty()) return true;
                // The signature is asked for only when the parameter is 1 and an operator row is
                // loaded. The first of the three texts found blank ends the check.
                if (ParametroIE(s_, "PAR_FIRMAOPERADOR").toInt32Or(0) == 1 && data::TieneFila(&PR_Operador))
                    for (const char* c : {"OPE_FIRMANOMBRE", "OPE_FIRMAIDENTIFICACION", "OPE_FIRMACARGO"})
                        if (recortado(texto(data::CampoSiHay(&PR_Operador, c))).empty())
                            return falla = "Operador sin firma completa", true;
                return true;
            }
            case 33: {
                const auto pv = static_cast<std::int16_t>(NumeroTexto(FintPuntoVentaReciboManual.value()));
                // Point of sale 0 stands for no manual receipt and passes without a lookup.
                if (pv != 0 && !ExisteNumeracionComprobante(s_, "RM", pv))
                    falla = "Punto de Venta de Recibo manual Inexistente";
                return true;
            }
            case 34: {
                const auto pv = static_cast<std::int16_t>(NumeroTexto(FintPuntoVentaReciboManual.value()));
                const std::int32_t numero = NumeroTexto(FintNumeroReciboManual.value());
                // The lookup is skipped only when both boxes are 0. Point of sale 0 with number 15
                // is still looked up as a possible duplicate.
                if ((pv != 0 || numero != 0) && ExisteReciboManual(s_, pv, numero))
                    falla = "Número de Recibo manual ya registrado";
                return true;
            }
            case 37:
                falla = documents::ValidarAnticipo(e, control);
                return true;
            case 48:
                // A value that is no number is named before the total it left at zero.
                falla = documents::CausaValoresGrilla(
                    SsprValores, documents::FilasDatos(*this, SsprValores, Tabla(solapa::Valores)), "Valores",
                    true);
                // The total is judged only when the grid raised nothing, so the more exact message
                // is not overwritten. A total of 0 is refused, 0.01 passes.
                if (falla.empty() && MontoCaja(FdblValoresTotal) <= db::Currency{})
                    falla = "El Total de Valores debe ser mayor a cero";
                return true;
            case 72:
                // titulo goes by reference because one of the failures inside changes the title of
                // the message box.
                falla = ValidarTotales(titulo);
                return true;
            case 73: {
                falla = combo(McboImprime);
                const long codigo =
                    McboImprime.listIndex() < 0 ? 0 : McboImprime.itemData(McboImprime.listIndex());
                // Only with Action 1 is the code itself restricted, to 1 to 5 and 7 to 9. The
                // combo's own failure is kept if there is one.
                if (falla.empty() && Action == 1 && (codigo < 1 || codigo > 9 || codigo == 6))
                    falla = documents::MensajeInvalido(etiqueta);
                return true;
            }
            case 74:
                titulo = kTituloAcento;
                falla = ValidarPedidosPago();
                return true;
            // A field number with no case here has no check of its own and passes.
            default:
                return true;
        }
    });
    // An error inside the checks refuses the field before falla is looked at, since falla may
    // still be empty at that point and would read as a pass.
    if (!corrio) return false;
    if (falla.empty()) return true;
    // This value is a marker, not a text for the user: the field is refused without going through
    // RechazarCampo. The test must stay ahead of that call, or the marker would be shown as the
    // message.
    if (falla == kComboRechazado) return false;
    documents::RechazarCampo(*this, StabSolapas, solapa::Totales, ScmdGrabar, control, falla, titulo);
    return false;
}

// Field 72: a withholding computation that ran through, the rows the save reads, the net total, the
// current-account applications and imputations, and the month of the bank lines' and deposits' dates.
std::string IEMFRMRecibos::ValidarTotales(std::string& titulo) {
    // A withholding computation that failed left rows that cannot be trusted.
    if (Action == 1 && RetencionesFallidas) return documents::kRetencionesNoCalculadas;
    documents::EncabezadoTesoreria e = Encabezado();
    // The totals are checked in sequence and the first message found is returned, so later checks
    // may count on the earlier ones having passed.
    if (std::string m = documents::ValidarReferencias(e, PR_Operador, PR_DocContable, PR_TipoComprobante,
                                                      FdblTotalesGenNeto);
        !m.empty())
        return m;
    const auto uen = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
    const std::int32_t cuenta = NumeroTexto(FintCodigoCuenta.value());
    // The current-account checks need a full account; with either box at 0 they are skipped and
    // the month checks follow directly.
    if (uen > 0 && cuenta > 0) {
        if (!ValidarAplicacionesMoneda())
            return std::string("Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.") + kCrLf +
                   "Debe cargar un Pago por un lado y un Recibo por otro.";
        std::string detalle;
        // Result 0 goes on to the next check, 2 is a payment above the debt, and 4 is an
        // instalment of another UEN, listed in detalle. Any other number ends as several accounts
        // mixed.
        switch (ValidarImputacionesCtaCte(uen, cuenta, true, detalle)) {
            case 0:
                break;
            case 2:
                return "El Pago no debe ser mayor a la deuda";
            case 4:
                titulo = kTituloAcento;
                return std::string("No se permite imputar cuotas de otra UEN") + kCrLf + kCrLf + detalle;
            default:
                return "Imputaciones a Múltiples Orvanel";
        }
    }
    const std::string mesIngreso = documents::MesIngreso(FmskFechaIngreso);
    for (int fila = 1; fila <= SsprDCContabilidad.maxRows(); ++fila) {
        // Only rows marked "B" in column 10 are bank lines; the date in column 15 of the others is
        // not looked at.
        if (SsprDCContabilidad.value(fila, 10) != "B") continue;
        const std::optional<std::string> mes = documents::MesFecha(SsprDCContabilidad.value(fila, 15));
        // A date that yields no month is passed over here. With a receipt entered in March, a bank
        // line dated in April is refused.
        if (mes && *mes != mesIngreso) return "La Fecha de Emisión de un D/C Contable afecta otro mes";
    }
    for (int fila = 1; fila <= SsprValores.maxRows(); ++fila) {
        const std::int32_t clase = NumeroTexto(SsprValores.value(fila, 1));
        const std::string origen = recortado(SsprValores.value(fila, 13));
        // The month matters for classes 3 and 9 when the origin is blank or "0". A class 3 row
        // with origin "1" is skipped, whatever its date.
        if ((clase != 3 && clase != 9) || !(origen.empty() || origen == "0")) continue;
        const std::optional<std::string> mes = documents::MesFecha(SsprValores.value(fila, 10));
        if (mes && *mes != mesIngreso) return "La Fecha de Emisión de un Valor de Ingreso afecta otro mes";
    }
    // The net of the current account has a meaning only with an account, so a receipt without one
    // has passed by now.
    if (uen < 1 || cuenta < 1) return "";
    const db::Currency debe = MontoCaja(FdblCtaCteDebe), haber = MontoCaja(FdblCtaCteHaber);
    // Credit must exceed debit once either is above zero: debit 40 against credit 100 passes, 100
    // against 100 is refused, and 0 against 0 passes because nothing was applied.
    if ((debe > db::Currency{} || haber > db::Currency{}) && debe >= haber)
        return "Neto imputado de Cuenta Corriente a Pagar";
    return "";
}

// Field 74: the receipt itself, then each D/C line, looked for among the live payment-order requests;
// then the later rate differences its instalments carry.
std::string IEMFRMRecibos::ValidarPedidosPago() {
    documents::EncabezadoTesoreria e = Encabezado();
    return documents::ValidarPedidosPago(s_, documents::ClaveDocumentoPropio(e, "RC", "CL", "R", FintRecibo),
                                         *this, SsprDCCtaCte, Tabla(solapa::DCCtaCte), coldcctacte::DH,
                                         GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

// False makes ValidarTotales refuse the receipt with the crossed-sign message, before the
// imputations are looked at.
bool IEMFRMRecibos::ValidarAplicacionesMoneda() {
    documents::EncabezadoTesoreria e = Encabezado();
    return documents::ValidarAplicacionesPorMoneda(e, SsprCtaCte, Tabla(solapa::CtaCte), "H");
}

// Returns the code that ValidarTotales turns into a message; texto is filled for the caller to
// append to it.
int IEMFRMRecibos::ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica,
                                             std::string& texto) {
    documents::EncabezadoTesoreria e = Encabezado();
    // Grid columns given by position: a column moved in the grid must be changed here too, in the
    // same order as the fields of ColumnasImputacion.
    const documents::ColumnasImputacion c{colctacte::Moneda, colctacte::Cambio, 20, 24, colctacte::Pago, 27};
    return documents::ValidarImputacionesCtaCte(e, SsprCtaCte, Tabla(solapa::CtaCte), c, uen, cuenta, unica,
                                                texto);
}

// ---- the leave handlers that only check

void IEMFRMRecibos::FmskCuit_LostFocus() {
    // In this and the handlers below, the number selects the check in ValidarCampo and the text
    // names the field in its message, so both must belong to the control passed.
    ValidarAlSalir(FmskCuit, 23, "Cuit");
}
void IEMFRMRecibos::McboIva_LostFocus() {
    ValidarAlSalir(McboIva, 22, "Codigo Iva");
}
void IEMFRMRecibos::FtxtNombreCuenta_LostFocus() {
    ValidarAlSalir(FtxtNombreCuenta, 16, "Beneficiario");
}
void IEMFRMRecibos::FintPuntoVentaReciboManual_LostFocus() {
    ValidarAlSalir(FintPuntoVentaReciboManual, 33, "Punto Venta Recibo Manual");
}
void IEMFRMRecibos::McboAgrupacion_LostFocus() {
    ValidarAlSalir(McboAgrupacion, 24, "Agrupacion");
}
void IEMFRMRecibos::FintNumeroReciboManual_LostFocus() {
    // Field 34 reads the point of sale as well as the number, so the duplicate is looked for when
    // the second box is left.
    ValidarAlSalir(FintNumeroReciboManual, 34, "Número Recibo Manual");
}
void IEMFRMRecibos::FtxtReferencia_LostFocus() {
    // The tab follows the active control only after the field passed; on a refusal the focus stays
    // on the failing control.
    if (ValidarAlSalir(FtxtReferencia, 32, "Referencia"))
        forms::MostrarSolapaControlActivo(*this, StabSolapas, Solapas());
}
void IEMFRMRecibos::McboImprime_LostFocus() {
    if (ValidarAlSalir(McboImprime, 73, "Imprime"))
        forms::MostrarSolapaControlActivo(*this, StabSolapas, Solapas());
}
void IEMFRMRecibos::FdblPagoAnticipado_LostFocus() {
    // The advance is worked out in its currency only from an accepted amount.
    if (ValidarAlSalir(FdblPagoAnticipado, 37, "Cobro a Saldo")) AnticipoMoneda(false);
}

// True means that the check ran and passed. A cancelled check and an error both give false, so the
// handlers do nothing further in either case.
bool IEMFRMRecibos::ValidarAlSalir(ui::Control& control, int campo, const char* etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        // Leaving the field for ScmdSalir can cancel the check, so the user is able to quit the
        // form with an invalid value in the box.
        if (forms::CMCancelLostFocus(*this, control, {&ScmdSalir})) return false;
        return ValidarCampo(campo, control, etiqueta);
    });
}

void IEMFRMRecibos::AnticipoMoneda(bool soloPositivo) {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AnticipoMoneda(e, soloPositivo);
}

}  // namespace treasury::receipt
