// The one check of the fields (ValidarCampo, by field number: header, amounts, lines and totals), its
// failure step, the check before saving (ValidarForm), the leaving handlers that only pass their
// field on, and the supplier's evaluation when an account is entered.
#include "business/Calendario.h"
#include "business/CuentasAlertas.h"
#include "business/Cuit.h"
#include "documents/distribution/VerificacionDistribucionEP.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/CierreIva.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/CuotasCtaCte.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/PedidosOrdenPago.h"
#include "treasury/library/TablasReferencia.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <cstdio>
#include <limits>

namespace vouchers {

namespace {
constexpr const char* kCrLf = "\r\n";

// Empty text, signs, blanks and decimal points are all refused, so what passes holds digits alone.
bool esNumero(const std::string& t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos;
}

// A numeric text within 32 bits; anything else names no account.
std::optional<std::int32_t> entero(const std::string& t) {
    // Ten digits are as many as the largest 32-bit value has, and they fit a long long, so
    // std::stoll cannot overflow. 2147483647 passes; 2147483648 is refused on the next test, and
    // "-5" here.
    if (!esNumero(t) || t.size() > 10) return std::nullopt;
    const long long v = std::stoll(t);
    if (v > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// No selection gives -1, which keeps it apart from an item whose data is 0. Callers test for 0 or
// more before they rely on the value.
long itemElegido(const ui::ComboBox& c) {
    return c.listIndex() < 0 ? -1 : c.itemData(c.listIndex());
}

// An amount that cannot be read counts as zero, so the rules below treat it like an empty one.
db::Currency importe(const ui::DecimalBox& d) {
    return db::Currency::parse(d.value()).value_or(db::Currency{});
}
}  // namespace

// Returns false after showing the message, so that a rule can report and refuse in a single
// return.
bool MFRMFacturaVarios::RechazarCampo(ui::Control& control, const std::string& mensaje) {
    forms::MostrarErrorValidacion(*this, control, mensaje);
    return false;
}

// The first two characters of the concept are one part of the key and the rest is the other: AB12
// is looked up as AB and 12. The length test is needed because substr(2) throws on a one-character
// text. The record is reset first, so a failed search does not leave the former concept in place.
void MFRMFacturaVarios::AbrirConcepto() {
    const std::string c = FmskConcepto.unFmtText();
    PR_CodComprobante.reset();
    treasury::AbrirCodComprobante(s_, c.substr(0, 2), c.size() > 2 ? c.substr(2) : "", PR_CodComprobante);
}

// The leaving handlers and ValidarForm both come through here, so a field is held to the same rule
// when it is left and when the voucher is saved. True accepts the field; false stops the caller.
bool MFRMFacturaVarios::ValidarCampo(int campo, ui::Control& control, const std::string& etiqueta) {
    return forms::AplicarReglaCampo(*this, control, [&] { return ReglaCampo(campo, control, etiqueta); });
}

// Chooses the rule by field number. Some rules also load records that others read: 7 loads the
// voucher code, 11 the account, 16 the postal code and 22 the currency. The concept should
// therefore be checked before the currency. A number without a case, such as 14, is accepted.
bool MFRMFacturaVarios::ReglaCampo(int campo, ui::Control& c, const std::string& etiqueta) {
    const std::string mayusculas = os::upperCase(etiqueta);
    const auto obligatorio = [&] {
        return RechazarCampo(c, kCrLf + forms::MensajeDatoObligatorio(mayusculas));
    };
    const auto invalido = [&] {
        return RechazarCampo(c, kCrLf + ("El dato " + mayusculas + " es Inválido."));
    };
    const auto valor = [&](const std::string& formato = "") {
        return forms::CMObtieneValorControl(*this, c, false, false, formato);
    };
    // The combo's own check runs in both cases; requerido only decides whether leaving it without
    // a selection is refused, which is not so for field 32.
    const auto combo = [&](ui::ComboBox& cb, bool requerido) {
        if (!forms::ValidarCombo(*this, cb, etiqueta)) return false;
        if (requerido && cb.listIndex() < 0) return obligatorio();
        return true;
    };
    switch (campo) {
        case 5:
            return combo(McboFacturaa, true);
        case 6:
            return combo(McboTipoMovimiento, true);
        case 19:
            return combo(McboIva, true);
        case 21:
            return combo(McboAgrupacion, true);
        case 32:
            return combo(McboControladorFiscal, false);
        case 7:
            return ReglaConcepto(c, obligatorio);
        case 10: {
            const std::string uen = valor();
            if (uen.empty()) return obligatorio();
            // Text that is not a 32-bit number is refused with the same message as an unknown uen,
            // and without a query.
            const std::optional<std::int32_t> n = entero(uen);
            if (!n || LeerUen(s_, *n).eof()) return RechazarCampo(c, "Uen Inexistente");
            return true;
        }
        case 11:
            return ReglaCuenta(c, obligatorio);
        case 13:
        case 35:
        case 36:
            return valor().empty() ? obligatorio() : true;
        case 16:
            // The former record is dropped before anything else, so that neither an empty nor an
            // unknown code leaves it behind.
            PR_CodigoPostal.reset();
            if (valor().empty()) {
                // The postal code is optional. Clearing the field also clears the code kept beside
                // it, which would otherwise go on naming the former place.
                CodigoPostalEntidad = 0;
                return true;
            }
            // The search goes by CodigoPostalEntidad and not by the text in the control, so that
            // member has to be up to date before this rule runs.
            PR_CodigoPostal = LeerCodigoPostal(s_, CodigoPostalEntidad);
            if (PR_CodigoPostal->eof()) return RechazarCampo(c, "Codigo Postal Inexistente");
            return true;
        case 20: {
            const std::string cuit = valor();
            if (cuit.empty()) return obligatorio();
            if (cuit.size() != 11 || !business::ValidarCuit(cuit)) return RechazarCampo(c, "Cuit Invalido");
            return true;
        }
        case 22: {
            const std::string moneda = valor();
            if (moneda.empty()) return obligatorio();
            const std::optional<std::int32_t> n = entero(moneda);
            PR_Moneda.reset();
            // The limit is tested before the cast to 16 bits, which would otherwise turn a large
            // number into the code of another currency: 65537 would become 1. Beyond the limit
            // PR_Moneda stays empty and the next test refuses it.
            if (n && *n <= std::numeric_limits<std::int16_t>::max())
                PR_Moneda = LeerMoneda(s_, static_cast<std::int16_t>(*n));
            if (!PR_Moneda || PR_Moneda->eof()) return RechazarCampo(c, "Moneda Inexistente");
            // A null usage type counts as 0 and is accepted; 2 or more is refused.
            if ((*PR_Moneda)["MON_TIPOUSO"].toInt32Or(0) > 1) return RechazarCampo(c, "Moneda no Permitida");
            // A voucher code bound to one currency allows no other.
            const db::Value propia = data::CampoSiHay(&PR_CodComprobante, "TCC_MONEDA");
            // Reading *n is valid here: without a number PR_Moneda is empty, and the rule has
            // already returned.
            if (!propia.isNull() && propia.toInt32Or(0) > 0 && propia.toInt32Or(0) != *n)
                return RechazarCampo(c, "Moneda no Permitida");
            return true;
        }
        case 25: {
            const std::optional<db::Currency> cambio = db::Currency::parse(os::Trim(FdblCambio.value()));
            // A rate that cannot be read, zero and a negative rate are all reported as missing
            // data.
            if (!cambio || cambio->units <= 0) return obligatorio();
            return true;
        }
        case 26: {
            const std::string letra = os::upperCase(valor());
            if (letra.empty()) return obligatorio();
            // With VAT item 4 the voucher must carry letter C or E. The follow-up of McboIva in
            // ConectarValidacion uses the same condition to correct the letter.
            if (itemElegido(McboIva) == 4 && letra != "C" && letra != "E") return invalido();
            // Letter C goes with no VAT: an amount of 21 in the VAT field, with the additional VAT
            // at 0, is refused here.
            if (letra == "C" && (importe(Fdbliva) + importe(Fdblivarni)).units != 0)
                return RechazarCampo(c, "Tasa de Iva Inválida");
            const long movimiento = itemElegido(McboTipoMovimiento);
            // Movement types 56, 57 and 58 exist for letter A alone.
            if ((movimiento == 56 || movimiento == 57 || movimiento == 58) && letra != "A") return invalido();
            return true;
        }
        case 30: {
            const std::string cai = valor();
            // The number may be left empty; once typed it must have exactly 14 characters.
            if (!cai.empty() && cai.size() != 14) return invalido();
            return true;
        }
        case 28:
            return ReglaNumero(c);
        case 33:
            return ReglaFechaEmision(c, obligatorio);
        case 34:
            return ReglaVencimiento(c);
        case 37:
            return ReglaGrilla();
        case 39:
        case 40:
        case 42:
            return ReglaImpuesto(campo, c);
        case 44:
            // A gross-income perception needs a base, taxed or not. With a perception of 10, a
            // subtotal of 0 and 100 not taxed pass, while 0 and 0 are refused.
            if (importe(Fdblingbrutos).units != 0 &&
                (importe(FdblSubtotal) + importe(fdblnogravado)).units == 0)
                return RechazarCampo(c, "Subtotal Inválido");
            return true;
        case 45:
            return ReglaTotal(c, invalido);
        case 47:
            return ReglaPop(c);
        case 48:
            // Without perception lines the amount is typed in the header, and there is no grid to
            // check.
            return FSPRPercepciones.maxRows() == 0 || ValidarPercepciones();
        case 49:
            return ReglaOrdenes(c);
        case 31: {
            // The expiry date may be empty. A typed one must be a real date, but it is compared
            // with no other date here.
            const std::string vencimiento = valor("AAAAMMDD");
            if (!vencimiento.empty() && !forms::ValidarFecha("AAAAMMDD", vencimiento))
                return RechazarCampo(c, "Fecha Invalida");
            return true;
        }
        default:
            return true;
    }
}

// The issue date of a new voucher: at most the end of the month after the work date's, within an
// open purchases-VAT month and after the central VAT closing.
bool MFRMFacturaVarios::ReglaFechaEmision(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string fecha = forms::CMObtieneValorControl(*this, c, false, false, "DDMMAAAA");
    if (fecha.empty()) return obligatorio();
    if (!forms::ValidarFecha("DDMMAAAA", fecha)) return RechazarCampo(c, "Fecha Invalida");
    // Only a new voucher has its date held against the VAT periods; in the other actions a real
    // date is enough.
    if (Action != 1) return true;
    const std::optional<db::DateTime> emision = FechaEmision();
    if (!emision) return RechazarCampo(c, "Fecha Invalida");
    // The function answers with the reason for the refusal, and empty text means that the date is
    // accepted.
    const std::string falla = treasury::FallaFechaEmisionCompras(s_, *emision);
    if (!falla.empty()) return RechazarCampo(c, falla);
    return true;
}

// The due date: a real date; for a new account voucher outside the closed current-account period;
// for every new voucher from a week before the issue date to five years after it.
bool MFRMFacturaVarios::ReglaVencimiento(ui::Control& c) {
    const std::string texto = forms::CMObtieneValorControl(*this, c, false, false, "AAAAMMDD");
    if (texto.empty() || !forms::ValidarFecha("AAAAMMDD", texto))
        return RechazarCampo(c, "Vencimiento Inválido");
    const long a = itemElegido(McboFacturaa);
    // In other actions, or while no payee kind is chosen, being a real date is all that is asked.
    if (Action != 1 || a < 0) return true;
    const std::optional<db::DateTime> vencimiento = db::DateTime::parse(texto);
    if (!vencimiento) return RechazarCampo(c, "Vencimiento Inválido");
    // Sundry payees are left out of the closed-period test, which concerns current accounts.
    if (a != facturaa::Varios && treasury::EsPeriodoCerradoCtaCte(s_, ConexionLectura(s_), *vencimiento))
        return RechazarCampo(c, "Vencimiento corresponde a período cerrado de Cuenta Corriente");
    if (const std::optional<db::DateTime> emision = FechaEmision()) {
        const double dias = vencimiento->toSerial() - emision->toSerial();
        // Serial values differ by one per day. For an issue date of 10 March, a due date of 3
        // March gives -7 and passes, while 2 March gives -8 and is refused. The upper end is 5 x
        // 365 = 1825 days. Without an issue date neither end is tested.
        if (dias < -7 || dias > 1825) return RechazarCampo(c, "Vencimiento Inválido");
    }
    return true;
}

// ---- amounts, lines and totals

// The last row of the lines in entry and modification (the others were checked when left).
bool MFRMFacturaVarios::ReglaGrilla() {
    if (Action != 1 && Action != 2) return true;
    ui::Grid& g = SsprDCContabilidad;
    // The row check comes before the distribution check and shows its own failure, so nothing is
    // added here. An empty grid goes straight on to the distribution.
    if (g.maxRows() > 0 && !SsprDCContabilidad_ValidarFila(g.maxRows())) return false;
    std::string texto;
    std::int32_t fila = 0;
    const std::int32_t codigo = ValidarDistribucionEP(texto, fila);
    // Code 0 means that the distribution is accepted. Any other code selects the message, texto
    // completes it and fila tells which row is at fault.
    if (codigo == 0) return true;
    forms::MostrarErrorValidacion(*this, g, documents::MensajeDistribucionEP(codigo) + texto,
                                  "Mensaje de Validación");
    // The row may fall outside the grid, as the initial 0 does when no row is named; then the
    // message is shown without moving to a cell.
    if (fila >= 1 && fila <= g.maxRows())
        forms::PosicionarCelda(*this, g, Tabla(), fila, false, colfv::Cuenta);
    return false;
}

// A VAT amount (39), additional VAT (40) or VAT perception (42) needs a base; on a not-taxed base
// alone the user confirms it.
bool MFRMFacturaVarios::ReglaImpuesto(int campo, ui::Control& c) {
    // The three fields share the rule and differ just in the amount read and the question asked. A
    // zero amount needs no base and is accepted at once.
    const ui::DecimalBox& d = campo == 39 ? Fdbliva : campo == 40 ? Fdblivarni : Fdblivapercep;
    if (importe(d).units == 0) return true;
    const db::Currency subtotal = importe(FdblSubtotal);
    // The sum of both bases decides first, then the taxed one alone. VAT of 21 with 0 taxed and 0
    // not taxed is refused; with 100 taxed it passes; with 0 taxed and 100 not taxed the user is
    // asked.
    if ((subtotal + importe(fdblnogravado)).units == 0) return RechazarCampo(c, "Subtotal Inválido");
    if (subtotal.units != 0) return true;
    const char* pregunta = campo == 39   ? "Importe de Iva y Subtotal gravado cero."
                           : campo == 40 ? "Importe de Iva adicional y Subtotal gravado cero."
                                         : "Percepción de Iva y Subtotal gravado cero.";
    // The second button, No, is the default, so a hasty Enter does not accept the unusual amounts.
    if (host().msgBox(std::string(pregunta) + " ¿ Es correcto y desea continuar ?",
                      ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                      "Mensaje de Advertencia") == ui::MsgResult::Yes)
        return true;
    // The user has already answered a question, so the field is refused through the error state
    // alone, without a second message.
    forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
    forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
    return false;
}

// The due dates typed agree with the header: the same total (whatever its sign), currency and rate.
// Without the editor there is nothing that agrees.
bool MFRMFacturaVarios::CuotasCoinciden() {
    const documents::PlanVencimientos plan = documents::LeerPlanVencimientos(s_);
    if (!plan.Cargado) return false;
    // Zero minus the amount turns a negative one positive: -50 becomes 50. Applied to both sides,
    // a plan of -50 agrees with a net total of 50.
    const auto absoluto = [](db::Currency c) { return c.units < 0 ? db::Currency{} - c : c; };
    if (absoluto(plan.ImporteAcumulado) != absoluto(importe(FdblTotalesGenNeto))) return false;
    // A plan without a currency does not agree, whatever the voucher's currency is.
    if (!plan.Moneda || *plan.Moneda != ValorEntero(FintMoneda)) return false;
    return plan.Cotizacion == importe(FdblCambio);
}

// The net total, the last check before saving.
bool MFRMFacturaVarios::ReglaTotal(ui::Control& c, const std::function<bool()>& invalido) {
    if (!data::TieneFila(&PR_DocContable)) return RechazarCampo(c, "Documento Contable Inexistente");
    if (!data::TieneFila(&PR_TipComprobante)) return RechazarCampo(c, "Tipo de Comprobante Inexistente");
    if (!data::TieneFila(&PR_CodComprobante)) return RechazarCampo(c, "Codigo de Comprobante Inexistente");
    const db::Currency neto = importe(FdblTotalesGenNeto), subtotal = importe(FdblSubtotal),
                       noGravado = importe(fdblnogravado);
    // The net total must be above zero, so a voucher of 0 cannot be saved.
    if (neto.units <= 0) return RechazarCampo(c, "Total Incorrecto");
    if (Action == 2 && PeriodoIvaCerrado) {
        // A voucher of a closed VAT month keeps its amounts.
        if (subtotal != SubtotalAnterior || noGravado != NoGravadoAnterior || neto != TotalAnterior)
            return RechazarCampo(c, "Total Incorrecto");
    } else if ((Action == 1 || Action == 2) && ValorEntero(FintCuotas) > 1 && !CuotasCoinciden()) {
        // Due dates are compared only in entry and modification, and only with more than one
        // instalment; a voucher with a single one needs no plan.
        return RechazarCampo(c, "Cuotas Incorrectas");
    }
    // The sum of the two bases is what counts. A subtotal of -20 with 50 not taxed passes; -50
    // with 20 does not.
    if ((subtotal + noGravado).units < 0) return RechazarCampo(c, "Gravado/No Gravado Negativo");
    // A voucher started on a preset account stays on it.
    if (FI_UenCuenta > 0 && FI_CodigoCuenta > 0) {
        const std::int32_t uen = ValorEntero(FintUenCuenta), cuenta = ValorEntero(FintCodigoCuenta);
        // The account is compared only when both of its parts are typed and both preset parts are
        // set; a preset with either part at 0 binds nothing.
        if (uen > 0 && cuenta > 0 && (uen != FI_UenCuenta || cuenta != FI_CodigoCuenta)) return invalido();
    }
    return true;
}

// A voucher a live payment-order request includes is not deleted.
bool MFRMFacturaVarios::ReglaPop(ui::Control& c) {
    const auto campo = [this](const char* nombre) {
        return data::CampoSiHay(&PR_Mae_ComprobTerceros, nombre);
    };
    const auto texto = [&](const char* nombre) {
        const db::Value v = campo(nombre);
        return v.toText();
    };
    // Without a stored record there is no voucher that a request could include.
    if (!data::TieneFila(&PR_Mae_ComprobTerceros)) return true;
    treasury::ClaveComprobanteCtaCte k;
    k.TipoEntidad = static_cast<std::int16_t>(campo("TCE_TIPOENTIDAD").toInt32Or(0));
    k.TipoConcepto = texto("TCE_TIPOCONCTACTE");
    k.Concepto = texto("TCE_CONCEPTOCTACTE");
    k.Letra = texto("TCE_LETRA");
    const db::Value emision = campo("TCE_FECHAEMISION");
    const db::DateTime fecha = emision.isNull() ? db::DateTime{} : emision.toDate().dateOnly();
    // A null issue date goes into the key as empty text, whereas the message further down uses the
    // default date.
    k.Fecha = emision.isNull() ? "" : fecha.ddmmyyyy();
    // The stored entity type decides the shape of the key: one that differs from PAR_ENT_VARIOS is
    // identified by account, point of sale and number.
    if (k.TipoEntidad != treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0)) {
        k.UenCuenta = static_cast<std::int16_t>(ValorEntero(FintUenCuenta));
        k.CodigoCuenta = ValorEntero(FintCodigoCuenta);
        k.PuntoVenta = static_cast<std::int16_t>(campo("TCE_PUNTOVENTA").toInt32Or(0));
        k.Numero = campo("TCE_COMPROBANTE").toInt32Or(0);
    } else {
        // A sundry payee's voucher is requested by its own branch and id.
        k.PuntoVenta = static_cast<std::int16_t>(campo("TCE_SUCURSAL").toInt32Or(0));
        k.Numero = campo("TCE_IDCOMPROBANTE").toInt32Or(0);
    }
    std::int16_t uenPop = 0;
    std::int32_t numeroPop = 0, caratulaPop = 0;
    // Nothing found means that the deletion may go on; the request's numbers are used only past
    // this point.
    if (!treasury::BuscarPopMovimiento(s_, k, 0, uenPop, numeroPop, caratulaPop)) return true;
    const db::Value numero = campo("TCE_COMPROBANTE");
    // The message shows the point of sale and number of the voucher for both kinds of payee, and
    // not the branch and id by which a sundry payee's voucher was searched.
    const std::string mensaje = business::TextoMovimientoEnPop(
        k.TipoConcepto, k.Concepto, k.Letra, std::to_string(campo("TCE_PUNTOVENTA").toInt32Or(0)),
        numero.toText(), fecha, std::int16_t{0},
        business::DatosPop{uenPop, numeroPop, std::to_string(caratulaPop)});
    forms::MostrarErrorValidacion(*this, c, mensaje, "Mensaje de Validación");
    return false;
}

// The quality purchase orders behaviour setting 90 asks for: "3" exactly one, "4" at least one.
bool MFRMFacturaVarios::ReglaOrdenes(ui::Control& c) {
    // The setting is read again at each check and stored before CondicionesOrdenes is called,
    // because that method tests the stored mode. An empty setting is kept as "0", which takes no
    // orders.
    const std::string modo = permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 90);
    ModoOrdenesCalidad = modo.empty() ? "0" : modo;
    // Modes 1 and 2 admit orders without demanding any, so there is nothing to check for them.
    if (ModoOrdenesCalidad != "3" && ModoOrdenesCalidad != "4") return true;
    // A voucher that cannot take orders is not asked for one.
    if (!CondicionesOrdenes()) return true;
    // The marks are counted in the dialog's own grid. A dialog that was never created counts as no
    // marks, so the voucher is refused until the user chooses an order.
    int marcadas = 0;
    if (SelOrdenCompraCalidad) {
        const ui::Grid& t = SelOrdenCompraCalidad->Ssprtabla;
        for (int fila = 1; fila <= t.maxRows(); ++fila)
            if (t.value(fila, colocc::Marca) == "x") ++marcadas;
    }
    if (marcadas == 0) return RechazarCampo(c, "Orden de Compra Obligatoria");
    // Two marked orders pass in mode 4 and are refused in mode 3.
    if (ModoOrdenesCalidad == "3" && marcadas > 1) return RechazarCampo(c, "Orden de Compra Múltiple");
    return true;
}

// ---- the check before saving

bool MFRMFacturaVarios::ValidarForm() {
    try {
        // The check goes on only while the save button is the active control; otherwise it answers
        // false without running any rule.
        if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
        const long a = itemElegido(McboFacturaa);
        const bool cuenta = a >= facturaa::Proveedores && a <= facturaa::Prestadores;
        // A deletion stores none of the typed fields, so they are not checked. What counts is the
        // account, its closed current-account period and the payment-order requests; a sundry
        // payee's voucher goes straight to the requests.
        if (Action == 3) {
            if (cuenta) {
                if (!ValidarCampo(11, FintCodigoCuenta, "Codigo de Cuenta")) return false;
                const std::optional<db::DateTime> vencimiento = db::DateTime::parse(
                    forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "AAAAMMDD"));
                // A due date that is empty or cannot be read skips the closed-period test instead
                // of blocking the deletion.
                if (vencimiento && treasury::EsPeriodoCerradoCtaCte(s_, ConexionLectura(s_), *vencimiento)) {
                    host().msgBox("Vencimiento corresponde a período cerrado de Cuenta Corriente",
                                  ui::msg::Exclamation, forms::kTituloValidacion);
                    return false;
                }
            }
            return ValidarCampo(47, FdblTotalesGenNeto, "Existencia Pop");
        }
        struct Paso {
            int campo;
            ui::Control* control;
            const char* etiqueta;
        };
        // These steps hold for every kind of payee. The kind itself comes first, because the
        // concept's rule depends on it.
        std::vector<Paso> pasos = {{5, &McboFacturaa, "Factura a"},
                                   {7, &FmskConcepto, "Concepto de Egreso"},
                                   {26, &FtxtLetra, "Letra de Comprobante"},
                                   {30, &FtxtCAI, "Cai de Talonario"},
                                   {31, &FmskVencimientoCai, "Vto. Cai de Talonario"},
                                   {32, &McboControladorFiscal, "Con. Fis. de Talonario"},
                                   {33, &FmskFechaEmision, "Fecha de Emision"},
                                   {34, &FmskFechaVencimiento, "Fecha de Vencimiento"},
                                   {22, &FintMoneda, "Moneda"},
                                   {25, &FdblCambio, "Cambio"}};
        // A voucher on an account is checked by its account and grouping, and one for a sundry
        // payee by the typed personal data. Any other kind adds no steps of its own.
        if (cuenta)
            pasos.insert(pasos.end(), {{10, &FintUenCuenta, "Uen de Cuenta"},
                                       {11, &FintCodigoCuenta, "Codigo de Cuenta"},
                                       {21, &McboAgrupacion, "Agrupación"}});
        else if (a == facturaa::Varios)
            pasos.insert(pasos.end(), {{13, &FtxtNombreCuenta, "Beneficiario"},
                                       {14, &FtxtDomicilio, "Domicilio"},
                                       {16, &FtxtCodigoPostal, "Codigo Postal"},
                                       {19, &McboIva, "Codigo Iva"},
                                       {20, &FmskCuit, "Cuit"}});
        // The number comes after the payee's fields because ReglaNumero searches by CUIT and
        // letter, and the amounts come after the grid.
        pasos.insert(pasos.end(), {{28, &FintComprobante, "Comprobante"},
                                   {36, &FtxtReferencia, "Referencia"},
                                   {37, &SsprDCContabilidad, "Imputaciones Contables"},
                                   {39, &Fdbliva, "Importe de Iva"},
                                   {40, &Fdblivarni, "Importe de Iva Adicional"},
                                   {42, &Fdblivapercep, "Percepción de Iva"},
                                   {44, &Fdblingbrutos, "Percepción de Ing. Brutos"}});
        for (const Paso& p : pasos)
            if (!ValidarCampo(p.campo, *p.control, p.etiqueta)) return false;
        // The totals' failures leave the save button ready for another try.
        for (const Paso& p : {Paso{49, &FdblTotalesGenNeto, "Ordenes de Compra Vinculadas"},
                              Paso{45, &FdblTotalesGenNeto, "Total Neto"}})
            if (!ValidarCampo(p.campo, *p.control, p.etiqueta)) {
                ScmdGrabar.setEnabled(true);
                ScmdGrabar.setFocus();
                return false;
            }
        return true;
    } catch (const std::exception& e) {
        // A check that could not be made keeps the voucher from being saved.
        forms::MostrarError(host(), e);
        return false;
    }
}

// Gives nothing when the field is empty or the date cannot be read. ReglaFechaEmision then
// refuses, ReglaVencimiento leaves out the distance test and ReglaNumero treats no stored voucher
// as one of the same date.
std::optional<db::DateTime> MFRMFacturaVarios::FechaEmision() {
    const std::string t = forms::CMObtieneValorControl(*this, FmskFechaEmision, false, false, "AAAAMMDD");
    return t.empty() ? std::nullopt : db::DateTime::parse(t);
}

// The same voucher of the same CUIT already stored or in a current account: refused with the same
// issue date, confirmed by the user with another.
bool MFRMFacturaVarios::ReglaNumero(ui::Control& c) {
    // In modification the voucher would find itself among the stored ones, so the search is
    // skipped.
    if (Action == 2) return true;
    const std::string cuit = FmskCuit.unFmtText();
    const long clase = itemElegido(McboTipoMovimiento);
    // Without a CUIT or a movement type there is no complete key to search by, and the number is
    // accepted.
    if (os::Trim(cuit).empty() || clase < 0) return true;
    const std::string letra = FtxtLetra.text();
    const auto puntoVenta = static_cast<std::int16_t>(ValorEntero(FintSucursal));
    const std::int32_t numero = ValorEntero(FintComprobante);
    const auto claseMov = static_cast<std::int16_t>(clase);
    const std::optional<db::DateTime> emision = FechaEmision();
    // Handles one voucher found and tells whether the entry may go on. The same issue date ends in
    // a plain message and a refusal; another date leaves the decision to the user, with No as the
    // default.
    const auto revisar = [&](std::int32_t uen, std::int32_t cuenta, const db::Value& tipo,
                             const db::Value& codigo, const db::Value& fecha) {
        // A null stored date counts as 1 January 1900, so it normally leads to the question and
        // not to the refusal.
        const db::DateTime f = fecha.isNull() ? db::DateTime::date(1900, 1, 1) : fecha.toDate().dateOnly();
        const std::string datos = "Uen=" + std::to_string(uen) + " - Cuenta=" + std::to_string(cuenta) +
                                  " - Tipo=" + (tipo.toText()) + " - Codigo=" + (codigo.toText()) +
                                  " - Fecha=" + f.ddmmyyyy();
        bool sigue = false;
        // The dates are compared as year, month and day, so a time of day makes no difference.
        if (emision && f.yyyymmdd() == emision->yyyymmdd())
            host().msgBox("El Comprobante está duplicado: " + datos, ui::msg::Exclamation,
                          "Mensaje de Advertencia");
        else
            sigue = host().msgBox("El Comprobante ya existe: " + datos + kCrLf + kCrLf +
                                      "¿ Es correcto y desea continuar ?",
                                  ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                                  "Mensaje de Advertencia") == ui::MsgResult::Yes;
        if (!sigue) {
            forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
        }
        return sigue;
    };
    // The user is asked about each voucher found in turn, and the first refusal ends the rule.
    for (db::RecordSet a = LeerComprobantesRepetidos(s_, letra, puntoVenta, numero, cuit, claseMov); !a.eof();
         a.moveNext()) {
        const std::string entidad = a["TCE_CODIGOENTIDAD"].toText();
        // The entity code holds the uen in its first five characters and the account in the next
        // ten: 000010000001234 gives uen 1 and account 1234. A part that is absent or not numeric
        // gives 0, and this only affects the text of the message.
        const auto parte = [&](std::size_t desde, std::size_t largo) {
            return entidad.size() > desde ? entero(entidad.substr(desde, largo)).value_or(0) : 0;
        };
        if (!revisar(parte(0, 5), parte(5, 10), a["TCE_TIPOCONCTACTE"], a["TCE_CONCEPTOCTACTE"],
                     a["TCE_FECHAEMISION"]))
            return false;
    }
    // The second search covers the current accounts and starts only when every voucher of the
    // first was accepted. Here uen and account are separate columns, so nothing has to be split.
    for (db::RecordSet b =
             business::LeerComprobantesCuit(s_, letra, puntoVenta, numero, claseMov, cuit, true);
         !b.eof(); b.moveNext())
        if (!revisar(b["DEU_CODIGOUEN"].toInt32Or(0), b["DEU_CODIGOMAE"].toInt32Or(0), b["DEU_TIPOCONCTACTE"],
                     b["DEU_CONCEPTOCTACTE"], b["DEU_FECHACBANTE"]))
            return false;
    return true;
}

// Loads the concept and holds it against the selections made so far. A payee kind or movement type
// that is not chosen yet skips its test, so the concept can be typed first; checking again on
// saving covers the later choice.
bool MFRMFacturaVarios::ReglaConcepto(ui::Control& c, const std::function<bool()>& obligatorio) {
    if (FmskConcepto.unFmtText().empty()) return obligatorio();
    AbrirConcepto();
    if (!data::TieneFila(&PR_CodComprobante)) return RechazarCampo(c, "Concepto de Egreso Inexistente");
    const auto noPermitido = [&] { return RechazarCampo(c, "Concepto de Egreso no Permitido"); };
    if (os::Trim(data::CampoSiHay(&PR_CodComprobante, "TCC_TIPO").toText()) != "CT") return noPermitido();
    const db::Value entidad = data::CampoSiHay(&PR_CodComprobante, "TCC_TIPOENTIDAD");
    if (const long a = itemElegido(McboFacturaa); a >= 0) {
        // A sundry payee needs a concept of the entity type given by PAR_ENT_VARIOS; every other
        // kind needs type 1. A concept with a null entity type is refused for both.
        const std::int32_t requerida =
            a == facturaa::Varios ? treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt32Or(0) : 1;
        if (entidad.isNull() || entidad.toInt32Or(0) != requerida) return noPermitido();
    }
    if (const long m = itemElegido(McboTipoMovimiento); m >= 0) {
        // Movement types go in pairs to one class: 1 and 56 to 1, 2 and 57 to 2, 3 and 58 to 3.
        // Type 57 thus needs a concept whose TCC_CLASEMOV is 2. Any other type leaves 0 here and
        // admits no concept.
        std::int32_t clase = 0;
        if (m == 1 || m == 56)
            clase = 1;
        else if (m == 3 || m == 58)
            clase = 3;
        else if (m == 2 || m == 57)
            clase = 2;
        const db::Value propia = data::CampoSiHay(&PR_CodComprobante, "TCC_CLASEMOV");
        if (clase == 0 || propia.isNull() || propia.toInt32Or(0) != clase) return noPermitido();
    }
    return true;
}

// The tests go from permission to existence, then to blocking and last to the supplier's
// evaluation. A user without access is therefore told nothing about whether the account exists.
bool MFRMFacturaVarios::ReglaCuenta(ui::Control& c, const std::function<bool()>& obligatorio) {
    const std::string uenTexto = os::Trim(FintUenCuenta.text());
    const std::string cuentaTexto = os::Trim(FintCodigoCuenta.text());
    // Only the account number is asked for as missing data; an empty uen finds no account below
    // and is reported as such.
    if (cuentaTexto.empty()) return obligatorio();
    // The restriction rows that cannot be read refuse as a restriction does.
    if (!permisos::VerificarRestriccionUsuario(s_, s_.GLO_CodigoUEN, s_.GLO_Usuario, "1", uenTexto,
                                               cuentaTexto, "", "", treasury::ObtenerLetraAccion(Action)))
        return RechazarCampo(c, "Acceso Denegado por Módulo de Seguridad");
    const std::optional<std::int32_t> uen = entero(uenTexto), cuenta = entero(cuentaTexto);
    // Dropped before the search, so that a refused account does not leave the former one loaded.
    // As with the currency, a uen above 32767 is not cast but treated as not found.
    PR_MaestroCuentas.reset();
    if (uen && cuenta && *uen <= std::numeric_limits<std::int16_t>::max())
        PR_MaestroCuentas = LeerMaestroCuenta(s_, static_cast<std::int16_t>(*uen), *cuenta);
    if (!data::TieneFila(&PR_MaestroCuentas)) return RechazarCampo(c, "Cuenta Inexistente");
    if (!uen || !cuenta) return true;
    const auto u = static_cast<std::int16_t>(*uen);
    if (business::VerificarCuentaBloqueada(s_, u, *cuenta)) return RechazarCampo(c, "Cuenta Deshabilitada");
    // The supplier is evaluated only on entry; modifying or deleting a stored voucher does not ask
    // again.
    if (Action != 1) return true;
    return AceptarEvaluacion(c, u, *cuenta);
}

// A conditional or unfit supplier stops the entry: Yes goes on, No shows the detail, Cancel stays.
bool MFRMFacturaVarios::AceptarEvaluacion(ui::Control& c, std::int16_t uen, std::int32_t cuenta) {
    // The first call only calculates the verdict, without showing the detail.
    const std::string veredicto = EvaluarProveedor(uen, cuenta, true);
    // Any other verdict lets the entry go on, and so does the empty text that a failed evaluation
    // gives.
    if (veredicto != "APTO CONDICIONAL" && veredicto != "NO APTO") return true;
    const ui::MsgResult r =
        host().msgBox("Evaluación de Proveedor " + veredicto + kCrLf + kCrLf +
                          "¿ Desea continuar normalmente (SI), Ver Detalle (NO) o Cancelar ?",
                      ui::msg::YesNoCancel | ui::msg::Exclamation, "Mensaje de Advertencia");
    if (r == ui::MsgResult::Yes) return true;
    // Seeing the detail is not an acceptance: the account is still refused afterwards, and the
    // user has to leave the field again and answer Yes.
    if (r == ui::MsgResult::No) EvaluarProveedor(uen, cuenta, false);
    forms::ActivarEstadoError(*this, c, nullptr, nullptr, forms::SolapasVacias);
    forms::DesactivarEstadoError(*this, c, nullptr, forms::SolapasVacias);
    return false;
}

// Opens the evaluation form by name, hands it the account through its properties and reads the
// verdict from Eval_Aptitud in the result. A form that does not open gives empty text, which
// AceptarEvaluacion takes as no objection.
std::string MFRMFacturaVarios::EvaluarProveedor(std::int16_t uen, std::int32_t cuenta, bool soloCalculo) {
    try {
        forms::Apertura a{s_, "MFRMEvaluacionProveedor"};
        a.llamador = this;
        a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                         {"CuentaUen", db::Value(uen)},
                         {"CuentaCod", db::Value(cuenta)},
                         {"SoloCalculo", db::Value(soloCalculo)}};
        if (!forms::AbrirFormulario(a)) return "";
        const db::Value v = a.resultado["Eval_Aptitud"];
        return v.toText();
    } catch (const std::exception&) {
        // An evaluation that cannot be made does not hold the voucher back.
        return "";
    }
}

// Used after a change of amount, which affects both totals. A change of rate refills only 46, as
// the follow-up of FdblCambio does.
void MFRMFacturaVarios::RecalcularTotales() {
    LlenarCampo(45, &FdblTotalesGenNeto);
    LlenarCampo(46, &FdblTotalesGenNetoMoneda);
}

// The fields whose leaving handler is their check and, once it passes, a small follow-up.
void MFRMFacturaVarios::ConectarValidacion() {
    // One row per control. Leaving towards a control in salidas skips both the check and the
    // follow-up; despues runs only after the check has passed.
    struct Paso {
        ui::Control* control;
        int campo;
        const char* etiqueta;
        std::vector<const ui::Control*> salidas;
        std::function<void()> despues;
    };
    // Going back from the expiry date to the CAI itself is not checked, so that the user can
    // correct the number first.
    const std::vector<const ui::Control*> cai = {&FtxtCAI, &ScmdRegistrarCai, &ScmdSalir};
    const auto totales = [this] { RecalcularTotales(); };
    // Field number 0 means that there is no rule to run, only a follow-up, as for Fdblimpuestos.
    std::vector<Paso> pasos = {
        {&FtxtNombreCuenta, 13, "Beneficiario", {&ScmdSalir}, {}},
        {&McboAgrupacion, 21, "Agrupación", {&ScmdSalir}, {}},
        {&FmskCuit, 20, "Cuit", {&ScmdSalir}, {}},
        {&FmskFechaVencimiento, 34, "Fecha de Vencimiento", {&FmskFechaEmision, &ScmdSalir}, {}},
        {&FtxtCAI, 30, "Cai de Talonario", {&ScmdRegistrarCai, &ScmdSalir}, {}},
        {&FmskVencimientoCai, 31, "Vto. Cai de Talonario", cai, {}},
        {&McboControladorFiscal,
         32,
         "Con. Fis. de Talonario",
         {&FmskVencimientoCai, &FtxtCAI, &ScmdRegistrarCai, &ScmdSalir},
         {}},
        {&Fdblimpuestos, 0, "", {&ScmdSalir}, totales},
        {&FintCuotas,
         35,
         "Cuotas de Comprobante",
         {&ScmdSalir},
         [this] { ScmdVencimientos.setEnabled(ValorEntero(FintCuotas) >= 2); }},
        {&Fdbliva, 39, "Importe de Iva", {&ScmdSalir}, totales},
        {&Fdblivarni, 40, "Importe de Iva Adicional", {&ScmdSalir}, totales},
        {&Fdblivapercep, 42, "Percepción de Iva", {&ScmdSalir}, totales},
        {&Fdblingbrutos, 44, "Percepción de Ing. Brutos", {&ScmdSalir}, totales},
        {&FdblCambio,
         25,
         "Cambio",
         {&ScmdSalir},
         [this] {
             // Passing through the field without changing the rate leaves the total in currency as
             // it is.
             if (FdblCambio.value() != CambioAnterior) LlenarCampo(46, &FdblTotalesGenNetoMoneda);
         }},
        {&McboIva,
         19,
         "Codigo Iva",
         {&ScmdSalir},
         [this] {
             const std::string letra = os::upperCase(FtxtLetra.text());
             // The letter is put right at once instead of being refused later by rule 26: with VAT
             // item 4, A becomes C, while E stays.
             if (itemElegido(McboIva) == 4 && letra != "C" && letra != "E") FtxtLetra.setText("C");
         }},
        {&FtxtReferencia,
         36,
         "Referencia",
         {&FdblCambio, &ScmdSalir},
         [this] {
             // On to the quality orders when the voucher takes them.
             if (!ScmdOCC.visible() || !ScmdOCC.enabled()) return;
             ftxtprimerfoco.setFocus();
             // Nothing is wrong at this point: the pair of calls is used to bring the user to the
             // orders button.
             forms::ActivarEstadoError(*this, ScmdOCC, nullptr, nullptr, forms::SolapasVacias);
             forms::DesactivarEstadoError(*this, ScmdOCC, nullptr, forms::SolapasVacias);
         }},
    };
    for (Paso& p : pasos) {
        ui::Control* control = p.control;
        // The handler outlives pasos, so everything it needs is captured by value: the label as
        // its own string, and the exits and the follow-up moved out of the row. The control is
        // held as a pointer and has to live as long as its handler.
        p.control->onLostFocus = [this, control, campo = p.campo, etiqueta = std::string(p.etiqueta),
                                  salidas = std::move(p.salidas), despues = std::move(p.despues)] {
            forms::ConManejoError(host(), false, [&] {
                if (forms::CMCancelLostFocus(*this, *control, salidas)) return true;
                // A refused field ends here, so its follow-up never works with a value that failed
                // its rule.
                if (campo != 0 && !ValidarCampo(campo, *control, etiqueta)) return false;
                if (despues) despues();
                return true;
            });
        };
    }
}

}  // namespace vouchers
