// The header of a new receipt: the receipt kind and the income concept with the voucher code they
// give, the concept's automatic accounting lines, and the fields that fill others (cash desk, entry
// date, account with the payer's data and groupings, postal code, currency and rate) with their
// lookups, opened by name. A kind or concept that cannot be resolved leaves the accepted one in force:
// its voucher code, accounting document and rows are resolved apart and kept only on success.
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/receipt/IEMFRMRecibos.h"
#include "treasury/receipt/LectorRecibo.h"

#include <initializer_list>
#include <optional>

namespace treasury::receipt {

namespace {

// The print option an account with mail recipients proposes.
constexpr long kMailDemanda = 9;

using documents::NumeroTexto;

}  // namespace

// Gathers the form's controls, codes, recordsets and callbacks for the header steps of the
// documents library. The items are matched by position, so their order must follow
// EncabezadoTesoreria: two neighbours of the same type, if swapped, would still compile and reach
// the wrong control. The callbacks capture this, so the bundle must not outlive the form; the
// methods here build a new one for each step and let it go.
documents::EncabezadoTesoreria IEMFRMRecibos::Encabezado() {
    return {*this,
            s_,
            SfrmFondo,
            StabSolapas,
            ScmdSalir,
            ftxtprimerfoco,
            FintUenRecibo,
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
            SucursalRecibo,
            GrupoOperador,
            CodigoOperador,
            TipoComprobante,
            CodigoComprobante,
            CodigoMoneda,
            CodigoPostal,
            PR_Caja,
            PR_Cuenta,
            PR_CodigoPostal,
            PR_CodComprobante,
            PR_Moneda,
            "GENERAL",
            kMailDemanda,
            [this](int campo, ui::Control& c, const std::string& etiqueta) {
                return ValidarCampo(campo, c, etiqueta);
            },
            [this](int campo, ui::Control* c) { LlenarCampo(campo, c); },
            solapa::DCContabilidad,
            SfrmDCContabilidad,
            [this](int n) { HabilitarSolapa(n); },
            [this](int n) { MarcarSolapaCargada(n); },
            [this](const std::string& tipo, const std::string& codigo) {
                // SucursalRecibo is read when the callback runs and not when the bundle is built,
                // so the lines are loaded for the branch in force at that moment.
                SsprDCContabilidad_CargarConcepto(tipo, codigo, SucursalRecibo);
            },
            [this](documents::CodigoResuelto& r) { AdoptarCodigo(r); }};
}

void IEMFRMRecibos::ConectarEncabezado() {
    McboCobranzaa.onLostFocus = [this] { McboCobranzaa_LostFocus(); };
    // Where a GotFocus is connected beside the LostFocus for the concept, the account or the rate,
    // it stores the value found on entry, which the leave step then receives as the earlier one.
    // Without it that step would work with the value of some older visit to the field.
    FmskConcepto.onGotFocus = [this] { FmskConcepto_GotFocus(); };
    FmskConcepto.onLostFocus = [this] { FmskConcepto_LostFocus(); };
    ScmdAyuConcepto.onClick = [this] { ScmdAyuConcepto_Click(); };
    FintCaja.onLostFocus = [this] { FintCaja_LostFocus(); };
    ScmdAyuCaja.onClick = [this] { ScmdAyuCaja_Click(); };
    FmskFechaIngreso.onLostFocus = [this] { FmskFechaIngreso_LostFocus(); };
    FintUenCuenta.onGotFocus = [this] { FintUenCuenta_GotFocus(); };
    FintCodigoCuenta.onGotFocus = [this] { FintCodigoCuenta_GotFocus(); };
    FintUenCuenta.onLostFocus = [this] { FintUenCuenta_LostFocus(); };
    FintCodigoCuenta.onLostFocus = [this] { FintCodigoCuenta_LostFocus(); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    FtxtCodigoPostal.onLostFocus = [this] { FtxtCodigoPostal_LostFocus(); };
    ScmdAyuCodigoPostal.onClick = [this] { ScmdAyuCodigoPostal_Click(); };
    FintMoneda.onLostFocus = [this] { FintMoneda_LostFocus(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    FdblCambio.onGotFocus = [this] { FdblCambio_GotFocus(); };
    FdblCambio.onLostFocus = [this] { FdblCambio_LostFocus(); };
    McboAgrupacion.onGotFocus = [this] { McboAgrupacion_GotFocus(); };
    McboAgrupacion.onLostFocus = [this] { McboAgrupacion_LostFocus(); };
    FmskCuit.onLostFocus = [this] { FmskCuit_LostFocus(); };
    McboIva.onLostFocus = [this] { McboIva_LostFocus(); };
    FtxtNombreCuenta.onLostFocus = [this] { FtxtNombreCuenta_LostFocus(); };
    FintPuntoVentaReciboManual.onLostFocus = [this] { FintPuntoVentaReciboManual_LostFocus(); };
    FintNumeroReciboManual.onLostFocus = [this] { FintNumeroReciboManual_LostFocus(); };
    FtxtReferencia.onLostFocus = [this] { FtxtReferencia_LostFocus(); };
    McboImprime.onLostFocus = [this] { McboImprime_LostFocus(); };
    FdblPagoAnticipado.onLostFocus = [this] { FdblPagoAnticipado_LostFocus(); };
}

// ---- the receipt kind

void IEMFRMRecibos::McboCobranzaa_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // When this returns true the handler ends at once: the choice is neither checked nor
        // applied, and CobranzaAnterior keeps the kind accepted before.
        if (forms::CMCancelLostFocus(*this, McboCobranzaa, {&ScmdSalir})) return true;
        if (!ValidarCampo(11, McboCobranzaa, "Cobranza A")) return true;
        const long cobranza = CobranzaElegida();
        // Leaving the list with the accepted kind still chosen must change nothing. Without this
        // exit, just passing through the control would run LimpiarPagador and set the tabs again
        // over what the user has typed.
        if (cobranza == CobranzaAnterior) return true;
        // Voucher codes by the number of the kind, so the entries must stay in step with the
        // cobranza constants: a kind numbered 2 resolves "RC" with "DC". Only the three kinds of
        // the first case index the table, which keeps any other number away from it.
        const char* codigos[] = {"", "CL", "DC", "", "VA"};
        switch (cobranza) {
            case cobranza::CtaCteClientes:
            case cobranza::CtaCteDeudoresCereal:
            case cobranza::Varios: {
                documents::CodigoResuelto r;
                const std::string falla = documents::ResolverCodigo(
                    s_, SucursalRecibo, GrupoOperador, CodigoOperador, "RC", codigos[cobranza], false, r);
                if (!falla.empty()) {
                    // CobranzaAnterior is left as it was, so choosing the refused kind again
                    // differs from it and is resolved anew. A value of 0 means no kind has been
                    // accepted yet and travels as an empty text, which RechazarEleccion turns into
                    // no earlier choice.
                    RechazarEleccion(
                        McboCobranzaa, falla,
                        CobranzaAnterior == 0 ? std::string() : std::to_string(CobranzaAnterior));
                    return true;
                }
                // The type, the code and the rows go into the members before the steps below,
                // because each of those builds its bundle from the members: run earlier, they
                // would work with the voucher code of the previous kind.
                TipoComprobante = r.tipo;
                CodigoComprobante = r.codigo;
                AdoptarCodigo(r);
                AplicarEncabezadoCobranza(cobranza);
                // The mask 4 opens tab 3 and the two tabs that are open under every mask; see
                // AplicarSolapasCobranza for the bits.
                AplicarSolapasCobranza(cobranza == cobranza::Varios ? 4 : imput_cuentas);
                // Recorded only after the header and the tabs are applied. Should one of those
                // steps throw, the kind still counts as changed and the next leave runs the whole
                // change again.
                CobranzaAnterior = static_cast<std::int16_t>(cobranza);
                ImpresionMonedaCodigo();
                break;
            }
            case cobranza::ConceptosIngresos:
                // This kind resolves no voucher code of its own here; the code arrives later with
                // the concept, through the AdoptarCodigo callback of the bundle. Until then the
                // accounting document and the rows of the previous kind must not remain, or they
                // would pass for those of this receipt.
                DocContable.clear();
                for (data::Recordset* rs :
                     {&PR_OperadorConcepto, &PR_CodComprobanteSuc, &PR_CodComprobante, &PR_DocContable})
                    rs->reset();
                AplicarEncabezadoCobranza(cobranza);
                AplicarSolapasCobranza(imput_conceptos);
                CobranzaAnterior = static_cast<std::int16_t>(cobranza);
                {
                    // With PR_CodComprobante just reset, this branch calls MonedaLocal where the
                    // other kinds call ImpresionMonedaCodigo.
                    documents::EncabezadoTesoreria e = Encabezado();
                    documents::MonedaLocal(e);
                }
                break;
            // Any other number changes nothing, CobranzaAnterior included.
            default:
                break;
        }
        return true;
    });
}

// Takes over a resolved code for both the receipt kind and the income concept. The rows are moved
// out of r, so the caller must not read them from r afterwards; r.tipo and r.codigo are left
// intact, and storing them in TipoComprobante and CodigoComprobante is up to the caller.
void IEMFRMRecibos::AdoptarCodigo(documents::CodigoResuelto& r) {
    DocContable = r.documento;
    PR_CodComprobante = std::move(r.codigoRow);
    PR_CodComprobanteSuc = std::move(r.sucursal);
    PR_OperadorConcepto = std::move(r.operador);
    PR_DocContable = std::move(r.docContable);
    // A result may come without a type row, and then the one already held stays in place.
    if (r.tipoRow) PR_TipoComprobante = std::move(r.tipoRow);
}

void IEMFRMRecibos::RechazarEleccion(ui::Control& control, const std::string& mensaje,
                                     const std::string& anterior) {
    // An empty earlier text means two things. For the receipt kind it says that none was accepted
    // before, so nullopt is passed; for any other control it is a real earlier value, an empty
    // field, and is passed as such. With kind 2 accepted before, the text is "2".
    documents::RechazarEleccion(
        *this, StabSolapas, control, mensaje,
        &control == &McboCobranzaa && anterior.empty() ? std::nullopt : std::optional(anterior));
}

void IEMFRMRecibos::AplicarEncabezadoCobranza(long cobranza) {
    documents::EncabezadoTesoreria e = Encabezado();
    // The first flag marks the kinds that work on an account, the second the income concepts. For
    // cobranza::Varios both are false.
    documents::LimpiarPagador(
        e, cobranza == cobranza::CtaCteClientes || cobranza == cobranza::CtaCteDeudoresCereal,
        cobranza == cobranza::ConceptosIngresos);
}

void IEMFRMRecibos::AplicarSolapasCobranza(int mascara) {
    // A mask outside the three bits counts as 0, which leaves only tabs 5 and 6 open.
    if (mascara < 0 || mascara > 7) mascara = 0;
    // One entry per tab, in tab order: bit 1 opens tabs 1 and 4, bit 2 opens tab 2, bit 4 opens
    // tab 3, and tabs 5 and 6 are open in every case. A mask of 5 is 4 + 1, so tabs 1, 3, 4, 5 and
    // 6 open and tab 2 closes.
    const bool abiertas[] = {
        (mascara & 1) != 0, (mascara & 2) != 0, (mascara & 4) != 0, (mascara & 1) != 0, true, true};
    // The loop runs to solapa::Cantidad over the six entries above, so a tab added to that count
    // needs its entry there too. Each tab is set one way or the other, which also closes those
    // that the previous kind had opened.
    for (int n = 1; n <= solapa::Cantidad; ++n) {
        if (abiertas[n - 1])
            HabilitarSolapa(n);
        else
            DeshabilitarSolapa(n);
    }
}

void IEMFRMRecibos::ImpresionMonedaCodigo() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::ImpresionMonedaCodigo(e);
}

void IEMFRMRecibos::ReglaCambio() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::ReglaCambio(e);
}

// ---- the income concept

void IEMFRMRecibos::FmskConcepto_GotFocus() {
    // Both ways of changing the concept, typing it and choosing it from the lookup, receive this
    // text as the earlier concept.
    ConceptoAnterior = FmskConcepto.unFmtText();
}

void IEMFRMRecibos::FmskConcepto_LostFocus() {
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::SalirConcepto(e, "Concepto de Ingreso", ConceptoAnterior);
    });
}

void IEMFRMRecibos::ScmdAyuConcepto_Click() {
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::AyudaConcepto(e, "Concepto de Ingreso", "RC", ConceptoAnterior, FintMoneda);
    });
}

// The concept's automatic lines, one row each from row 1: the concept or ledger account locked, the
// side it allows, "O" on the mandatory ones, "A" and the amount 0 to type.
void IEMFRMRecibos::SsprDCContabilidad_CargarConcepto(const std::string& tipo, const std::string& codigo,
                                                      std::int16_t sucursal) {
    forms::ConManejoError(host(), false, [&] {
        // The callback fills each cell through the same filler as the stored lines, with a null
        // line because nothing is stored yet.
        documents::CargarLineasConcepto(
            *this, s_, SsprDCContabilidad, Tabla(solapa::DCContabilidad), tipo, codigo, sucursal,
            [this](int fila, int columna) { SsprDCContabilidad_LlenarCelda(fila, columna, nullptr); });
        return true;
    });
}

// ---- the cash desk and the entry date

void IEMFRMRecibos::FintCaja_LostFocus() {
    documents::PasoEncabezado(
        Encabezado(), [&](documents::EncabezadoTesoreria& e) { documents::SalirCaja(e, McboCobranzaa); });
}

void IEMFRMRecibos::ScmdAyuCaja_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaCaja();
        return true;
    });
}

// Has no error handling of its own: an exception goes up to the caller, and ScmdAyuCaja_Click runs
// it inside ConManejoError for that reason. The account, postal code and currency lookups are
// split from their buttons in the same way.
void IEMFRMRecibos::AyudaCaja() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AyudaCaja(e, McboCobranzaa);
}

void IEMFRMRecibos::FmskFechaIngreso_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirFechaIngreso(e); });
}

// ---- the account

void IEMFRMRecibos::FintUenCuenta_GotFocus() {
    // The earlier account is kept in two halves, each stored on entry to its own field. With 1 and
    // 50 shown, a user who changes the UEN to 2 and moves on to the code leaves 1 and 50 stored,
    // so SalirCodigoCuenta receives the pair as it was before both edits.
    UenCuentaAnterior = static_cast<std::int16_t>(NumeroTexto(FintUenCuenta.value()));
}

void IEMFRMRecibos::FintCodigoCuenta_GotFocus() {
    CodigoCuentaAnterior = NumeroTexto(FintCodigoCuenta.value());
}

void IEMFRMRecibos::FintUenCuenta_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirUenCuenta(e); });
}

void IEMFRMRecibos::FintCodigoCuenta_LostFocus() {
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::SalirCodigoCuenta(e, UenCuentaAnterior, CodigoCuentaAnterior);
    });
}

void IEMFRMRecibos::ScmdAyuCuenta_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaCuenta();
        return true;
    });
}

// The account browser in selection mode on the UEN typed; an account chosen and accepted brings the
// payer's data, and the focus goes to its grouping.
void IEMFRMRecibos::AyudaCuenta() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AyudaCuenta(e);
}

// The payer's data of the account accepted; the grouping list only when the account was typed.
void IEMFRMRecibos::DatosCuenta(bool agrupaciones) {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::DatosCuenta(e, agrupaciones);
}

void IEMFRMRecibos::VerificarEmailCuenta() {
    documents::EncabezadoTesoreria e = Encabezado();
    // The option proposed is kMailDemanda, which Encabezado puts in the bundle; the voucher step
    // and this one therefore share a single definition of it.
    documents::ProponerMailADemanda(e);
}

void IEMFRMRecibos::CargarAgrupaciones() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::CargarAgrupaciones(e);
}

void IEMFRMRecibos::ElegirPrimeraAgrupacion() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::ElegirPrimeraAgrupacion(e);
}

void IEMFRMRecibos::McboAgrupacion_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        // A list already loaded is left alone, so coming back to the field neither reads it again
        // nor moves the user's choice to the first grouping. An account taken from the lookup can
        // arrive here with the list still empty, and this is where it gets loaded.
        if (McboAgrupacion.listCount() > 0) return true;
        CargarAgrupaciones();
        // Must follow the load, since it picks from the list just filled.
        ElegirPrimeraAgrupacion();
        return true;
    });
}

// ---- the postal code

void IEMFRMRecibos::FtxtCodigoPostal_LostFocus() {
    documents::PasoEncabezado(Encabezado(),
                              [&](documents::EncabezadoTesoreria& e) { documents::SalirCodigoPostal(e); });
}

void IEMFRMRecibos::ScmdAyuCodigoPostal_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaCodigoPostal();
        return true;
    });
}

// The postal-code lookup, filtered by the official code typed when postal codes share it.
void IEMFRMRecibos::AyudaCodigoPostal() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AyudaCodigoPostal(e);
}

// ---- the currency and its rate

void IEMFRMRecibos::FintMoneda_LostFocus() {
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        documents::SalirMoneda(e, FintPuntoVentaReciboManual);
    });
}

void IEMFRMRecibos::ScmdAyuMoneda_Click() {
    forms::ConManejoError(host(), false, [&] {
        AyudaMoneda();
        return true;
    });
}

void IEMFRMRecibos::AyudaMoneda() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AyudaMoneda(e, FintPuntoVentaReciboManual);
}

void IEMFRMRecibos::AceptarMoneda() {
    documents::EncabezadoTesoreria e = Encabezado();
    documents::AceptarMoneda(e);
}

void IEMFRMRecibos::FdblCambio_GotFocus() {
    // Kept as the control's value on entry, and handed to SalirCambio as the rate before the edit.
    CambioAnterior = FdblCambio.value();
}

// A new rate restates the values in the receipt's currency; the other currencies keep theirs.
void IEMFRMRecibos::FdblCambio_LostFocus() {
    documents::PasoEncabezado(Encabezado(), [&](documents::EncabezadoTesoreria& e) {
        // The first callback refills column 24 of one row of the values grid, with no stored line
        // behind it; the second refreshes the totals. Both belong to the form because the library
        // knows neither the column nor the field numbers.
        documents::SalirCambio(
            e, CambioAnterior, SsprValores, Tabla(solapa::Valores),
            [this](int fila) { SsprValores_LlenarCelda(fila, 24, nullptr); },
            [this] {
                // The order matters for what each field finds: the total of values first, then the
                // totals tab, and the net and the difference last, when both of those are already
                // up to date.
                LlenarCampo(48, &FdblValoresTotal);
                LlenarSolapa(solapa::Totales);
                LlenarCampo(49, &FdblValoresNeto);
                LlenarCampo(50, &FdblDiferenciaValores);
            });
    });
}

}  // namespace treasury::receipt
