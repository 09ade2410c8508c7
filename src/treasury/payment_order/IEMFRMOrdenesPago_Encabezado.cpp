// The header of a new payment order: the payee kind and the egress concept with the voucher code they
// give, the concept's automatic accounting lines, and the fields that fill others (cash desk, egress
// date, account with the payee's data and groupings, postal code, currency and rate) with their
// lookups, opened by name; the side buttons. A kind or concept that cannot be resolved leaves the
// accepted one in force: its voucher code, accounting document and rows are resolved apart and kept
// only on success.
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Caratulas.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/payment_order/IEMFRMOrdenesPago.h"

namespace treasury::payment_order {

namespace {

// The print option an account with supplier-payment recipients proposes.
constexpr long kMailDemanda = 10;
// The observations button's caption: red when there are observations, navy when there are none.
constexpr ui::Color kConObservaciones = ui::rgb(255, 0, 0);
constexpr ui::Color kSinObservaciones = ui::rgb(0, 0, 128);

using documents::NumeroTexto;

}  // namespace

// Gathers the form's controls, members and callbacks for the shared header steps in documents. The
// values go by position, so a new one must be placed where EncabezadoTesoreria expects it.
// Handlers build it afresh for each event, and its callbacks capture this form, so it must not be
// kept beyond the form's life.
documents::EncabezadoTesoreria IEMFRMOrdenesPago::Encabezado() {
    return {*this,
            s_,
            SfrmFondo,
            StabSolapas,
            SCMDSalir,
            ftxtprimerfoco,
            FintUenOrdenPago,
            FintCaja,
            FtxtCaja,
            ScmdAyuCaja,
            FmskFechaIngreso,
            FmskFechaCaja,
            FintUenCuenta,
            FintCodigoCuenta,
            ScmdAyuCuenta,
            FtxtNombreCuenta,
            FtxtDomicilio,
            FtxtCodigoPostal,
            ScmdAyuCodigoPostal,
            FtxtLocalidad,
            McboIva,
            FmskCuit,
            McboAgrupacion,
            FmskConcepto,
            ScmdAyuConcepto,
            FtxtNombreConcepto,
            FintMoneda,
            ScmdAyuMoneda,
            FtxtMoneda,
            FdblCambio,
            McboImprime,
            FdblPagoAnticipado,
            FdblAnticipoMoneda,
            SucursalOrdenPago,
            GrupoOperador,
            CodigoOperador,
            TipoComprobante,
            CodigoComprobante,
            MonedaOrdenPago,
            CodigoPostalInterno,
            PR_Mae_Caja,
            PR_Mae_Cuenta,
            PR_Mae_CodigoPostal,
            PR_Mae_CodComprobante,
            PR_Mae_Moneda,
            "PAGO_PROVEEDOR",
            kMailDemanda,
            [this](int campo, ui::Control& c, const std::string& etiqueta) {
                // The callbacks lead the shared steps back to this form's own rules: a field is
                // checked by ValidarCampo and filled by LlenarCampo, under the same field numbers
                // used throughout the form.
                return ValidarCampo(campo, c, etiqueta);
            },
            [this](int campo, ui::Control* c) { LlenarCampo(campo, c); },
            solapa::DCContabilidad,
            SfrmDCContabilidad,
            [this](int n) { HabilitarSolapa(n); },
            [this](int n) { MarcarSolapaCargada(n); },
            [this](const std::string& tipo, const std::string& codigo) {
                // The branch is read when the callback runs, not when the bundle is built, so the
                // lines are loaded for the order's branch at that moment.
                SsprDCContabilidad_CargarConcepto(tipo, codigo, SucursalOrdenPago);
            },
            [this](documents::CodigoResuelto& r) { AdoptarCodigo(r); }};
}

// Ties each control to its method. The lambdas hold a pointer to this form, so the form must
// outlive any event its controls can still raise.
void IEMFRMOrdenesPago::ConectarEncabezado() {
    McboPagoa.onLostFocus = [this] { McboPagoa_LostFocus(); };
    FmskConcepto.onLostFocus = [this] { FmskConcepto_LostFocus(); };
    ScmdAyuConcepto.onClick = [this] { ScmdAyuConcepto_Click(); };
    FintCaja.onLostFocus = [this] { FintCaja_LostFocus(); };
    ScmdAyuCaja.onClick = [this] { ScmdAyuCaja_Click(); };
    FmskFechaIngreso.onLostFocus = [this] { FmskFechaIngreso_LostFocus(); };
    FintMoneda.onLostFocus = [this] { FintMoneda_LostFocus(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    FdblCambio.onLostFocus = [this] { FdblCambio_LostFocus(); };
    ScmdCambios.onClick = [this] { ScmdCambios_Click(); };
    FintUenCuenta.onLostFocus = [this] { FintUenCuenta_LostFocus(); };
    FintCodigoCuenta.onLostFocus = [this] { FintCodigoCuenta_LostFocus(); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    FtxtNombreCuenta.onLostFocus = [this] { FtxtNombreCuenta_LostFocus(); };
    FtxtCodigoPostal.onLostFocus = [this] { FtxtCodigoPostal_LostFocus(); };
    ScmdAyuCodigoPostal.onClick = [this] { ScmdAyuCodigoPostal_Click(); };
    McboIva.onLostFocus = [this] { McboIva_LostFocus(); };
    FmskCuit.onLostFocus = [this] { FmskCuit_LostFocus(); };
    McboAgrupacion.onLostFocus = [this] { McboAgrupacion_LostFocus(); };
    FtxtReferencia.onLostFocus = [this] { FtxtReferencia_LostFocus(); };
    FdblPagoAnticipado.onLostFocus = [this] { FdblPagoAnticipado_LostFocus(); };
    McboImprime.onLostFocus = [this] { McboImprime_LostFocus(); };
    SCMDObservaciones.onClick = [this] { SCMDObservaciones_Click(); };
    ScmdObservacionesComprobante.onClick = [this] { ScmdObservacionesComprobante_Click(); };
    ScmdDistribucion.onClick = [this] { ScmdDistribucion_Click(); };
}

// ---- the payee kind

long IEMFRMOrdenesPago::PagoAElegido() const {
    // Returns 0 when nothing is chosen. PagoAActual uses the same 0 for an order whose kind has
    // not been accepted yet, so no real kind may take that number.
    return McboPagoa.listIndex() < 0 ? 0 : McboPagoa.itemData(McboPagoa.listIndex());
}

void IEMFRMOrdenesPago::McboPagoa_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, McboPagoa, {&SCMDSalir})) return true;
        if (!ValidarCampo(11, McboPagoa, "Pago A")) return true;
        const long pago = PagoAElegido();
        // Leaving the box with the same kind changes nothing; otherwise just passing through it
        // would clear the payee already typed. The range test also guards the index into the code
        // table below, which has entries for 0 to 6 only.
        if (pago == PagoAActual || pago < pagoa::CtaCteProveedores || pago > pagoa::Varios) return true;
        documents::EncabezadoTesoreria e = Encabezado();
        if (pago == pagoa::ConceptosEgresos) {
            // The concept brings its voucher code and document; until then the order has none.
            DocContable.clear();
            // Resets the four rows together, so that no part of the former kind's voucher code
            // stays in use while the concept is still to be entered.
            for (data::Recordset* rs : {&PR_Mae_OperadorComprobante, &PR_Mae_DocContable,
                                        &PR_Mae_CodComprobante, &PR_Mae_CodComprobanteSuc})
                rs->reset();
        } else {
            // Indexed by the payee kind: 1 gives "PR", 2 "AC", 3 "TR", 4 "PT" and 6 "VA". Position
            // 0 is never reached, and 5 is empty because the concept kind takes the branch above.
            const char* codigos[] = {"", "PR", "AC", "TR", "PT", "", "VA"};
            documents::CodigoResuelto r;
            // Everything is resolved into the local `r`, and a text that is not empty means
            // failure. Up to this point no member of the order has changed, so a refusal has
            // nothing to undo.
            const std::string falla = documents::ResolverCodigo(
                s_, SucursalOrdenPago, GrupoOperador, CodigoOperador, "OP", codigos[pago], false, r);
            if (!falla.empty()) {
                // Hands over the last accepted kind as text so that the choice can go back to it.
                // If kind 1 was in force and 6 is refused, "1" is passed; with no kind accepted
                // yet there is nothing to go back to and nullopt is passed.
                RechazarEleccion(
                    McboPagoa, falla,
                    PagoAActual == 0 ? std::nullopt : std::optional(std::to_string(PagoAActual)));
                return true;
            }
            // The type and code are set here because AdoptarCodigo takes over only the document
            // and the rows.
            TipoComprobante = r.tipo;
            CodigoComprobante = r.codigo;
            AdoptarCodigo(r);
        }
        // The two flags say which payee data the new kind uses: an account for kinds 1 to 4, a
        // concept for kind 5, and neither for kind 6.
        documents::LimpiarPagador(e, pago <= pagoa::CtaCtePrestadores, pago == pagoa::ConceptosEgresos);
        AplicarSolapasPagoA(pago);
        // Recorded only after the payee is cleared and the tabs are set. If one of those steps
        // throws, the former kind stays here and the next exit from the box runs the change again
        // instead of taking it as done.
        PagoAActual = static_cast<std::int16_t>(pago);
        std::string elegido = std::to_string(pago);
        forms::CMAsignaControl(*this, McboPagoa, false, "", elegido);
        // A concept has no voucher code at this point, its row having just been reset, so the
        // order starts in local currency. The other kinds have their code row in place before
        // ImpresionMonedaCodigo is called.
        if (pago == pagoa::ConceptosEgresos)
            documents::MonedaLocal(e);
        else
            documents::ImpresionMonedaCodigo(e);
        return true;
    });
}

// Moves the rows out of `r`, so the caller must not use them afterwards. Call it only with a
// result that was resolved in full, because it replaces the document and rows in force without
// checking them.
void IEMFRMOrdenesPago::AdoptarCodigo(documents::CodigoResuelto& r) {
    DocContable = r.documento;
    PR_Mae_CodComprobante = std::move(r.codigoRow);
    PR_Mae_CodComprobanteSuc = std::move(r.sucursal);
    PR_Mae_OperadorComprobante = std::move(r.operador);
    PR_Mae_DocContable = std::move(r.docContable);
    // The type row is replaced only when the result brings one; without it the row already open
    // stays in force.
    if (r.tipoRow) PR_Mae_TipComprobante = std::move(r.tipoRow);
}

void IEMFRMOrdenesPago::RechazarEleccion(ui::Control& control, const std::string& mensaje,
                                         const std::optional<std::string>& anterior) {
    documents::RechazarEleccion(*this, StabSolapas, control, mensaje, anterior);
}

// Kinds 1 to 5 pay current-account items or a concept (tabs 1, 2 and 4 by their mask), kind 6 sundry
// vouchers and ledger lines (tabs 3 and 4 by its own); every kind withholds, pays values and totals.
void IEMFRMOrdenesPago::AplicarSolapasPagoA(long pago) {
    // Every tab is set explicitly to open or closed, because the former kind may have left it the
    // other way.
    const auto abrir = [this](int n, bool abierta) {
        if (abierta)
            HabilitarSolapa(n);
        else
            DeshabilitarSolapa(n);
    };
    if (pago == pagoa::Varios) {
        abrir(solapa::CtaCte, false);
        abrir(solapa::DCCtaCte, false);
        abrir(solapa::Retenciones, true);
        // The setting picks the tabs for sundry payments: 8 opens only the vouchers, 4 only the
        // ledger lines, and any other value opens both.
        if (imput_varios == 8) {
            abrir(solapa::DCContabilidad, false);
            abrir(solapa::Varios, true);
        } else if (imput_varios == 4) {
            abrir(solapa::Varios, false);
            abrir(solapa::DCContabilidad, true);
        } else {
            abrir(solapa::Varios, true);
            abrir(solapa::DCContabilidad, true);
        }
    } else {
        abrir(solapa::Varios, false);
        abrir(solapa::Retenciones, true);
        // The mask is read bit by bit: 1 for the current account, 2 for its debits and credits, 4
        // for the ledger. A mask of 5 opens the first and the third and closes the second.
        const int mascara = pago == pagoa::ConceptosEgresos ? imput_conceptos : imput_cuentas;
        // A mask above 7 is not read by its bits but closes all three tabs: 9 has the bit for the
        // current account set and still opens nothing.
        const bool valida = mascara <= 7;
        abrir(solapa::CtaCte, valida && (mascara & 1) != 0);
        abrir(solapa::DCCtaCte, valida && (mascara & 2) != 0);
        abrir(solapa::DCContabilidad, valida && (mascara & 4) != 0);
    }
    abrir(solapa::Valores, true);
    abrir(solapa::Totales, true);
}

// ---- the egress concept

void IEMFRMOrdenesPago::FmskConcepto_LostFocus() {
    // The exit and the help button share ConceptoAnterior, so both start from the same earlier
    // concept whichever way the new one is entered.
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::SalirConcepto(e, "Concepto de Egreso", ConceptoAnterior);
    });
}

void IEMFRMOrdenesPago::ScmdAyuConcepto_Click() {
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::AyudaConcepto(e, "Concepto de Egreso", "OP", ConceptoAnterior, FtxtReferencia);
    });
}

void IEMFRMOrdenesPago::SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                                          std::int16_t sucursal) {
    forms::ConManejoError(host(), false, [&] {
        // The type and code come as arguments and are not read from TipoComprobante and
        // CodigoComprobante, so the lines can be loaded for a code other than the one those
        // members hold. The callback fills the grid's cells through the form's own method.
        documents::CargarLineasConcepto(
            *this, s_, SsprDCContabilidad, Tabla(subarea::DCContabilidad), tipo, codigo, sucursal,
            [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); });
        return true;
    });
}

// ---- the cash desk, the egress date, the currency and its rate

void IEMFRMOrdenesPago::FintCaja_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirCaja(e, McboPagoa); });
}

void IEMFRMOrdenesPago::ScmdAyuCaja_Click() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::AyudaCaja(e, McboPagoa); });
}

void IEMFRMOrdenesPago::FmskFechaIngreso_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirFechaIngreso(e); });
}

void IEMFRMOrdenesPago::FintMoneda_LostFocus() {
    documents::PasoEncabezado(
        Encabezado(), [&](documents::EncabezadoTesoreria& e) { documents::SalirMoneda(e, FtxtReferencia); });
}

void IEMFRMOrdenesPago::ScmdAyuMoneda_Click() {
    documents::PasoEncabezado(
        Encabezado(), [&](documents::EncabezadoTesoreria& e) { documents::AyudaMoneda(e, FtxtReferencia); });
}

// A new rate restates the values in the order's currency; the other currencies keep theirs.
void IEMFRMOrdenesPago::FdblCambio_LostFocus() {
    // The shared step gets the values grid with two callbacks: one refills column 24 of a given
    // row, the other refreshes the section through RefrescarValores. CambioAnterior carries the
    // earlier rate from one exit to the next.
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::SalirCambio(
            e, CambioAnterior, SsprValores, Tabla(subarea::Valores),
            [this](int fila) { SsprValores_LlenarCelda(fila, 24, nullptr); }, [this] { RefrescarValores(); });
    });
}

void IEMFRMOrdenesPago::ScmdCambios_Click() {
    // The rates are opened for the egress date typed in the header and not for today; the date
    // goes over as the text in the box.
    AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaIngreso.text());
}

// ---- the account and the payee

void IEMFRMOrdenesPago::FintUenCuenta_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirUenCuenta(e); });
}

void IEMFRMOrdenesPago::FintCodigoCuenta_LostFocus() {
    // The earlier account is kept as a pair, branch and code, because the same code under another
    // branch is another account.
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::SalirCodigoCuenta(e, UenCuentaAnterior, CodigoCuentaAnterior);
    });
}

void IEMFRMOrdenesPago::ScmdAyuCuenta_Click() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::AyudaCuenta(e); });
}

// A way into the shared step for code that has no header bundle at hand. The bundle carries the
// contact key "PAGO_PROVEEDOR" and the print option kMailDemanda, so those two are set in one
// place, in Encabezado.
void IEMFRMOrdenesPago::ProponerMailADemanda() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::ProponerMailADemanda(e);
}

void IEMFRMOrdenesPago::FtxtCodigoPostal_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirCodigoPostal(e); });
}

void IEMFRMOrdenesPago::ScmdAyuCodigoPostal_Click() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::AyudaCodigoPostal(e); });
}

// ---- the fields that only check

void IEMFRMOrdenesPago::FtxtNombreCuenta_LostFocus() {
    // The numbers in this group are the ones LlenarCampo uses for the same boxes, 16 being the
    // payee's name in both. Renumbering a field means changing it in the two places.
    ValidarAlSalir(FtxtNombreCuenta, 16, "Beneficiario");
}
void IEMFRMOrdenesPago::McboIva_LostFocus() {
    ValidarAlSalir(McboIva, 22, "Codigo Iva");
}
void IEMFRMOrdenesPago::FmskCuit_LostFocus() {
    ValidarAlSalir(FmskCuit, 23, "Cuit");
}
void IEMFRMOrdenesPago::McboAgrupacion_LostFocus() {
    ValidarAlSalir(McboAgrupacion, 24, "Agrupacion");
}
void IEMFRMOrdenesPago::FtxtReferencia_LostFocus() {
    // The tab of the active control is brought forward only after a good check; on a refusal or a
    // cancelled exit the tabs stay as they are.
    if (ValidarAlSalir(FtxtReferencia, 32, "Referencia"))
        forms::MostrarSolapaControlActivo(*this, StabSolapas, documents::SolapasDe(*this));
}
void IEMFRMOrdenesPago::McboImprime_LostFocus() {
    if (ValidarAlSalir(McboImprime, 76, "Imprime"))
        forms::MostrarSolapaControlActivo(*this, StabSolapas, documents::SolapasDe(*this));
}
void IEMFRMOrdenesPago::FdblPagoAnticipado_LostFocus() {
    // A cancelled exit or a refused amount ends here, so the counterpart in the order's currency
    // is not worked out from an amount that was not accepted.
    if (!ValidarAlSalir(FdblPagoAnticipado, 35, "Pago a Saldo")) return;
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AnticipoMoneda(e, false);
}

// Shared exit check of the boxes above. False covers both a cancelled exit and a refused value, so
// a caller with more to do must stop on it without assuming that the value is wrong.
bool IEMFRMOrdenesPago::ValidarAlSalir(ui::Control& control, int campo, const char* etiqueta) {
    return forms::ConManejoError(host(), false, [&] {
        // Asked before the validation, with the exit button as the one control named, so that a
        // cancelled exit does not raise a message about the field being left.
        if (forms::CMCancelLostFocus(*this, control, {&SCMDSalir})) return false;
        return ValidarCampo(campo, control, etiqueta);
    });
}

// ---- the side buttons

void IEMFRMOrdenesPago::SCMDObservaciones_Click() {
    forms::ConManejoError(host(), false, [&] {
        documents::ObservacionesDocumento(s_, *this, edicion(), Observaciones);
        // The colour is set again after the call because the text may have changed in it.
        // LlenarCampo follows the same rule for a stored order with its own copy of the two
        // colours, so a change of colour has to be made in both.
        SCMDObservaciones.setForeColor(Observaciones.empty() ? kSinObservaciones : kConObservaciones);
        return true;
    });
}

// The observations of the receipt or payment order a current-account row pays, read-only.
void IEMFRMOrdenesPago::ScmdObservacionesComprobante_Click() {
    forms::ConManejoError(host(), false, [&] {
        const ui::Grid& g = SsprCtaCte_;
        const int fila = g.activeRow();
        // With no row active, or with one outside the grid's rows, the button does nothing and
        // shows no message.
        if (fila < 1 || fila > g.maxRows()) return true;
        const std::string tipo(os::trimSpaces(g.value(fila, 5))), codigo(os::trimSpaces(g.value(fila, 6)));
        const std::int32_t sucursal = NumeroTexto(g.value(fila, 8)), numero = NumeroTexto(g.value(fila, 9));
        // Only receipts ("RC") and payment orders ("OP") with a code, a branch and a number can be
        // looked up. Rows of any other voucher type are passed over in silence.
        if ((tipo != "RC" && tipo != "OP") || codigo.empty() || sucursal <= 0 || numero <= 0) return true;
        // Set only after the checks, so that their early returns never leave the hourglass
        // showing.
        setMousePointer(ui::MousePointer::Hourglass);
        const std::string texto = ObtenerDetalleCaratulaNroExterno(
            s_, tipo, codigo, static_cast<std::int16_t>(sucursal), std::to_string(numero));
        forms::Apertura a{s_, "IEMFRMObservaciones"};
        a.llamador = this;
        // The title repeats the voucher's key: type OP, code PR, branch 1 and number 2500 give
        // "Observaciones (OP-PR-1-2500)". The text goes over as a property, and nothing is read
        // back from the form afterwards.
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_TituloObservaciones",
                          db::Value("Observaciones (" + tipo + "-" + codigo + "-" + std::to_string(sucursal) +
                                    "-" + std::to_string(numero) + ")")},
                         {"FI_Observaciones", db::Value(texto)}};
        forms::AbrirFormulario(a);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        return true;
    });
}

void IEMFRMOrdenesPago::ScmdDistribucion_Click() {
    forms::ConManejoError(host(), false, [&] {
        // This form has no distribution to open: the button leads straight to the shared refusal,
        // which is given the button and the tabs.
        documents::RechazarDistribucion(*this, StabSolapas, ScmdDistribucion);
        return true;
    });
}

}  // namespace treasury::payment_order
