// The payment order's checks: one header field by its number, the first failing check shown under the
// error state with the focus left on the control; the whole order before a save (the values and their
// cheques, the references, the net, the per-currency summary, the imputations and the months of the
// dated lines) and before a deletion (the closed period, the requests holding the order). A check that
// meets an unexpected error (a read that cannot run) refuses.
#include "documents/EncabezadoTesoreria.h"
#include "documents/TotalesDocumento.h"
#include "forms/Validacion.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/ClaveComprobanteCtaCte.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

namespace {

constexpr const char* kCrLf = "\r\n";
// Replaces the default title for the checks that set it through `titulo`.
constexpr const char* kTituloAcento = "Mensaje de Validación";
using documents::kComboRechazado;

using documents::MontoCaja;
using documents::NumeroTexto;
using documents::ObligatorioEncabezado;

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
// A range test, so it relies on the current-account kinds having consecutive values: a kind
// numbered between these two would be checked as a current account.
bool esCuenta(long pago) {
    return pago >= pagoa::CtaCteProveedores && pago <= pagoa::CtaCtePrestadores;
}

}  // namespace

// Runs the check of one field number and shows its message. An empty `falla` means the field
// passed; the checks write their message there instead of showing it, so a refusal is displayed in
// one place, at the end.
bool IEMFRMOrdenesPago::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    std::string titulo = forms::kTituloValidacion;
    std::string falla;
    // The checks of the field in order; the first that fails gives its message.
    const bool corrio = forms::ConManejoError(host(), false, [&] {
        const long pago = PagoAElegido();
        documents::EncabezadoTesoreria e = Encabezado();
        const documents::ReglasCampoEncabezado reglas{
            Action,        esCuenta(pago), true, pago == pagoa::Varios, 18, "Concepto de Egreso Inexistente",
            FtxtReferencia};
        // The header fields common to the treasury documents are settled here. When the call
        // returns true the switch is skipped, and `falla`, as the call left it, decides the
        // result.
        if (documents::ValidarCampoComun(e, reglas, campo, etiqueta, falla)) return true;
        const auto combo = [&](ui::ComboBox& c) { return documents::ComboObligatorio(*this, c, etiqueta); };
        switch (campo) {
            case 11:
                falla = combo(McboPagoa);
                return true;
            case 35:
                falla = documents::ValidarAnticipo(e, control);
                // The limit on requests is tested only when the general check found nothing, so
                // the first message is not overwritten.
                if (falla.empty()) falla = ValidarAnticipoPops();
                return true;
            case 48:
                // Outgoing values add up to a negative amount, so a total of 0, as with no values
                // entered, is refused as well. The comma stores the message and then returns true:
                // the check ran, and its verdict is in `falla`.
                if (MontoCaja(FdblValoresTotal) >= db::Currency{})
                    return falla = "El Total de Valores debe ser menor a cero", true;
                falla = ValidarSalidaCheques();
                return true;
            case 75:
                // The title goes by reference, since some of the totals' checks want the accented
                // one.
                falla = ValidarTotales(titulo);
                return true;
            case 76: {
                falla = combo(McboImprime);
                const long codigo =
                    McboImprime.listIndex() < 0 ? 0 : McboImprime.itemData(McboImprime.listIndex());
                // For a new order the codes 1 to 5 and 8 to 10 pass: 5 and 8 are accepted, 6, 7
                // and 11 refused. With no item chosen the code is 0, which fails too. In other
                // modes just the combo's own check applies.
                if (falla.empty() && Action == 1 && (codigo < 1 || codigo == 6 || codigo == 7 || codigo > 10))
                    falla = documents::MensajeInvalido(etiqueta);
                return true;
            }
            case 77:
                titulo = kTituloAcento;
                falla = ValidarPedidosPago();
                return true;
            default:
                // A field number without a check passes, so a new field listed in ValidarForm
                // needs its case here or in the common checks to be tested at all.
                return true;
        }
    });
    // Every path of the lambda returns true, even for a failed check, so false here stands for an
    // unexpected error, and the field is refused.
    if (!corrio) return false;
    if (falla.empty()) return true;
    // This text is a marker, not a message for the user: the field is refused without showing it.
    if (falla == kComboRechazado) return false;
    documents::RechazarCampo(*this, StabSolapas, solapa::Totales, SCMDGrabar, control, falla, titulo);
    return false;
}

// Field 35: an advance paid against authorised requests may not exceed 5% of their net. The rows that
// count are those of a request (its UEN and carátula above 0), as the other request checks count them.
std::string IEMFRMOrdenesPago::ValidarAnticipoPops() {
    const db::Currency anticipo = MontoCaja(FdblPagoAnticipado);
    // No limit applies without an advance, or when the advance itself stands for a request, which
    // the two fields then identify.
    if (anticipo <= db::Currency{} || CodigoUenPopASaldo_ != 0 || NumeroCaratulaPopASaldo_ != 0) return "";
    ui::Grid& g = SsprCtaCte_;
    const int filas = documents::FilasDatos(*this, g, Tabla(subarea::CtaCte));
    db::Currency neto;
    for (int fila = 1; fila <= filas; ++fila) {
        if (NumeroTexto(g.value(fila, colctacte::UenPop)) <= 0 ||
            NumeroTexto(g.value(fila, colctacte::CaratulaPop)) <= 0)
            continue;
        const db::Currency pago =
            db::Currency::parse(g.value(fila, colctacte::Pago)).value_or(db::Currency{});
        // Rows marked "H" add to the net and the others reduce it. With "H" rows of 10000 and
        // another row of 2000 the net is 8000, so the limit is 400.00: an advance of 400.00 passes
        // and 400.01 is refused.
        neto = g.value(fila, colctacte::DH) == "H" ? neto + pago : neto - pago;
    }
    // With no request rows, or a net of 0 or less, there is no amount to take 5% of and the
    // advance is let through.
    if (neto > db::Currency{} && db::multiplyHalfEven(neto, *db::Currency::parse("0.05")) < anticipo)
        return "El anticipo no puede superar el 5% del neto autorizado";
    return "";
}

// Field 48: a third party's cheque leaves only the cash desk that holds it.
std::string IEMFRMOrdenesPago::ValidarSalidaCheques() {
    const ui::Grid& g = SsprValores;
    const std::int32_t uen = NumeroTexto(FintUenOrdenPago.value()), caja = NumeroTexto(FintCaja.value());
    for (int fila = 1; fila <= g.maxRows(); ++fila) {
        const std::int32_t clase = NumeroTexto(g.value(fila, 1));
        // Column 13 at 0 marks the third parties' cheques; ValidarTotales looks at the rows where
        // it is 1. Other classes and rows do not come out of a cash desk's holdings and are passed
        // over.
        if ((clase != 2 && clase != 10 && clase != 11 && clase != 12) || NumeroTexto(g.value(fila, 13)) != 0)
            continue;
        const std::string banco = recortado(g.value(fila, 6)), numero = recortado(g.value(fila, 5));
        // Both start at 0 and must come back as 1 or more, so a cheque for which the lookup gives
        // no cash desk is refused. A cheque held at branch 1, desk 4 passes for an order of branch
        // 1, desk 4, but not for desk 5.
        std::int16_t sucursalCheque = 0;
        std::int32_t cajaCheque = 0;
        ObtenerCajaChequeCartera(s_, static_cast<std::uint8_t>(clase),
                                 static_cast<std::int16_t>(NumeroTexto(banco)), numero, sucursalCheque,
                                 cajaCheque);
        if (sucursalCheque >= 1 && cajaCheque >= 1 && sucursalCheque == uen && cajaCheque == caja) continue;
        // The branch and desk in the message are those where the cheque is held, not those of the
        // order.
        return "La Caja seleccionada no puede darle Salida al Cheque " + banco + "-" + numero + kCrLf +
               "CAJA ACTUAL -> " + "Sucursal : " + std::to_string(sucursalCheque) + " " +
               "Caja : " + std::to_string(cajaCheque);
    }
    return "";
}

// Field 75: the references the save reads, the net total, the current-account applications and
// imputations, the months of the bank lines' and the own values' dates, requests and hand-typed lines
// not mixed, and a current account that is paid, not collected.
std::string IEMFRMOrdenesPago::ValidarTotales(std::string& titulo) {
    // Returns the first message that applies, or "" when all is in order. The order of the checks
    // decides which problem the user sees first, and `titulo` changes only for the messages that
    // set it.
    documents::EncabezadoTesoreria e = Encabezado();
    if (std::string m = documents::ValidarReferencias(e, PR_Mae_Operador, PR_Mae_DocContable,
                                                      PR_Mae_TipComprobante, FdblTotalesGenNeto);
        !m.empty())
        return m;
    auto uen = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
    std::int32_t cuenta = NumeroTexto(FintCodigoCuenta.value());
    // An account needs both its UEN and its code. Half an account is treated as none: both parts
    // are then zeroed before the imputations are checked.
    const bool conCuenta = uen > 0 && cuenta > 0;
    if (conCuenta && !ValidarAplicacionesPorMoneda())
        return std::string("Resumen de Aplicaciones de Cta. Cte. por Moneda con signo cruzado.") + kCrLf +
               "Debe cargar un Recibo por un lado y un Pago por otro.";
    if (!conCuenta) uen = 0, cuenta = 0;
    std::string detalle;
    // 0 is the pass; the other codes pick the message, and 1 lands in the default case. For 4,
    // `detalle` brings the text that names what belongs to another UEN.
    switch (ValidarImputacionesCtaCte(uen, cuenta, true, detalle)) {
        case 0:
            break;
        case 2:
            return "El Pago no debe ser mayor a la deuda";
        case 3:
            titulo = kTituloAcento;
            return "No se permiten imputaciones de Cta Cte manuales y por Pop simultaneamente";
        case 4:
            titulo = kTituloAcento;
            return std::string("No se permite imputar cuotas de otra UEN") + kCrLf + detalle;
        default:
            return "Imputaciones a Múltiples Orvanel";
    }
    // Months are compared as text, so the entry date and the lines' dates must go through the
    // kit's functions that give the same form.
    const std::string mesIngreso = documents::MesIngreso(FmskFechaIngreso);
    const ui::Grid& contable = SsprDCContabilidad;
    bool popContable = false;
    for (int fila = 1; fila <= contable.maxRows(); ++fila) {
        if (contable.value(fila, 10) == "B") {
            const std::optional<std::string> mes = documents::MesFecha(contable.value(fila, 15));
            // A date from which no month can be read is not refused here; the comparison needs a
            // month on both sides.
            if (mes && *mes != mesIngreso) return "La Fecha de Emisión de un D/C Contable afecta otro mes";
        }
        if (recortado(contable.value(fila, 4)).empty()) continue;
        const bool pop = NumeroTexto(contable.value(fila, coldccontab::UenPop)) > 0 &&
                         NumeroTexto(contable.value(fila, coldccontab::CaratulaPop)) > 0;
        if (!pop && popContable) {
            titulo = kTituloAcento;
            return "No se permiten imputaciones de Contabilidad manuales y por Pop simultaneamente";
        }
        popContable = popContable || pop;
    }
    for (int fila = 1; fila <= SsprValores.maxRows(); ++fila) {
        const std::int32_t clase = NumeroTexto(SsprValores.value(fila, 1));
        // The counterpart of ValidarSalidaCheques: column 13 at 1 instead of 0, and class 9 is
        // included, which the cheque check does not cover.
        if (NumeroTexto(SsprValores.value(fila, 13)) != 1 ||
            (clase != 2 && clase != 9 && clase != 10 && clase != 11 && clase != 12))
            continue;
        const std::optional<std::string> mes = documents::MesFecha(SsprValores.value(fila, 10));
        if (mes && *mes != mesIngreso) return "La Fecha de Emisión de un Valor de Egreso afecta otro mes";
    }
    // The rows with data only: the empty row left for typing is no hand-typed line.
    if (documents::MezclaPops(SsprVarios_, documents::FilasDatos(*this, SsprVarios_, Tabla(subarea::Varios)),
                              colvarios::UenPop, colvarios::CaratulaPop)) {
        titulo = kTituloAcento;
        return "No se permiten imputaciones de Varios manuales y por Pop simultaneamente";
    }
    if (!conCuenta) return "";
    const db::Currency debe = MontoCaja(FdblCtaCteDebe), haber = MontoCaja(FdblCtaCteHaber);
    // What is paid must exceed what is collected. Debe 500 with haber 300 passes and 500 with 500
    // is refused, while 0 with 0 passes, since an order may have no imputations.
    if ((debe > db::Currency{} || haber > db::Currency{}) && haber >= debe)
        return "Neto imputado de Cuenta Corriente a Cobrar";
    return "";
}

// Field 77: the order itself, then each D/C line, among the live payment-order requests; then the later
// rate differences of its instalments.
std::string IEMFRMOrdenesPago::ValidarPedidosPago() {
    // ValidarForm asks for this check when an order on a current account is deleted, not when one
    // is saved.
    documents::EncabezadoTesoreria e = Encabezado();
    return documents::ValidarPedidosPago(
        s_, documents::ClaveDocumentoPropio(e, "OP", "PR", "P", FintOrdenPago), *this, SsprDCCtaCte,
        Tabla(subarea::DCCtaCte), coldcctacte::DH, GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_CARATULA);
}

bool IEMFRMOrdenesPago::ValidarAplicacionesPorMoneda() {
    documents::EncabezadoTesoreria e = Encabezado();
    return documents::ValidarAplicacionesPorMoneda(e, SsprCtaCte_, Tabla(subarea::CtaCte), "D");
}

int IEMFRMOrdenesPago::ValidarImputacionesCtaCte(std::int16_t uen, std::int32_t cuenta, bool unica,
                                                 std::string& texto) {
    documents::EncabezadoTesoreria e = Encabezado();
    // The columns are given by position, so their order must match the fields of
    // ColumnasImputacion; swapping two would compile and read the wrong cells.
    const documents::ColumnasImputacion c{
        colctacte::Moneda, colctacte::Cambio,     20, 24, colctacte::Pago, 38,
        colctacte::UenPop, colctacte::CaratulaPop};
    // The kit's check of the current-account rows goes first and its code is returned unchanged.
    // The sundry rows are looked at only if it gave 0, so its message has priority.
    const int resultado = documents::ValidarImputacionesCtaCte(e, SsprCtaCte_, Tabla(subarea::CtaCte), c, uen,
                                                               cuenta, unica, texto);
    if (resultado != 0) return resultado;
    try {
        ui::Grid& g = SsprVarios_;
        const int filas = documents::FilasDatos(*this, g, Tabla(subarea::Varios));
        for (int fila = 1; fila <= filas; ++fila) {
            // A non-empty text means that the row belongs to another UEN. It stays in `texto` for
            // the caller's message, and the code is the same 4 that ValidarTotales handles for the
            // current-account rows.
            texto = documents::UenAjena(s_, g.value(fila, 26), g.value(fila, 10));
            if (!texto.empty()) return 4;
        }
        return 0;
    } catch (const std::exception&) {
        // A failed read must not pass as 0: any code other than 0 makes ValidarTotales refuse the
        // order.
        return 1;
    }
}

bool IEMFRMOrdenesPago::ValidarForm() {
    return forms::ConManejoError(host(), false, [&] {
        // Nothing is checked, and the form is not accepted, unless the save button is the active
        // control. That is why the focus is put back on it when the totals are refused.
        if (!forms::EsControlActivo(*this, SCMDGrabar)) return false;
        const long pago = PagoAElegido();
        // A deletion has its own short list and returns within this block, so the checks of a save
        // do not run for it. An order that is not on a current account needs just its cash desk
        // checked.
        if (Action == 3) {
            if (!ValidarCampo(8, FintCaja, "Codigo de Caja")) return false;
            if (!esCuenta(pago)) return true;
            if (!ValidarCampo(14, FintCodigoCuenta, "Codigo de Cuenta")) return false;
            if (TieneVencimientoCerradoCaratula(s_, conexionLectura(s_), GI_Cla_CAR_SUCURSAL,
                                                GL_Cla_CAR_CARATULA)) {
                // Shown directly, as this refusal concerns the stored instalments and not a
                // control that ValidarCampo could leave the focus on.
                host().msgBox("Vencimiento corresponde a período cerrado de Cuenta Corriente",
                              ui::msg::Exclamation, forms::kTituloValidacion);
                return false;
            }
            return ValidarCampo(77, FdblTotalesGenNeto, "Existencia Pop");
        }
        struct Campo {
            int numero;
            ui::Control* control;
            const char* etiqueta;
        };
        // The list is walked from the start and stops at the first refusal, so its order is the
        // order in which the user meets the messages. Fields that depend on the payee kind are
        // added in the blocks below.
        std::vector<Campo> campos{{8, &FintCaja, "Codigo de Caja"},
                                  {11, &McboPagoa, "Pago a"},
                                  {12, &FmskFechaIngreso, "Fecha de Ingreso"},
                                  {28, &FintMoneda, "Moneda"},
                                  {31, &FdblCambio, "Cambio"}};
        if (esCuenta(pago)) {
            campos.insert(campos.end(), {{13, &FintUenCuenta, "Uen de Cuenta"},
                                         {14, &FintCodigoCuenta, "Codigo de Cuenta"},
                                         {24, &McboAgrupacion, "Agrupacion de Cuenta"}});
        } else if (pago == pagoa::ConceptosEgresos || pago == pagoa::Varios) {
            // Here the beneficiary's data is typed in the order itself, not taken from an account,
            // so name, address and tax fields are checked one by one.
            campos.insert(campos.end(), {{16, &FtxtNombreCuenta, "Beneficiario"},
                                         {17, &FtxtDomicilio, "Domicilio"},
                                         {19, &FtxtCodigoPostal, "Codigo Postal"},
                                         {22, &McboIva, "Codigo Iva"},
                                         {23, &FmskCuit, "Cuit"}});
            if (pago == pagoa::ConceptosEgresos) campos.push_back({25, &FmskConcepto, "Concepto de Egreso"});
        }
        campos.insert(campos.end(), {{32, &FtxtReferencia, "Referencia"},
                                     {76, &McboImprime, "Imprime"},
                                     {35, &FdblPagoAnticipado, "Pago a Saldo"}});
        for (const Campo& c : campos)
            if (!ValidarCampo(c.numero, *c.control, c.etiqueta)) return false;
        // Comes before the totals, because the net rests on the withholdings: after a failed
        // computation there is no use in checking sums built on a half-filled grid.
        if (!ValidarRetenciones()) return false;
        // The totals refused: the save button is given back for the next try.
        for (const Campo& c :
             {Campo{48, &FdblValoresTotal, "Total de Valores"}, Campo{75, &FdblTotalesGenNeto, "Total Neto"}})
            if (!ValidarCampo(c.numero, *c.control, c.etiqueta)) {
                SCMDGrabar.setEnabled(true);
                SCMDGrabar.setFocus();
                return false;
            }
        return true;
    });
}

}  // namespace treasury::payment_order
