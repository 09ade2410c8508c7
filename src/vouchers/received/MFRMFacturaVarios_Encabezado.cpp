// The header fields' handlers: whom the voucher comes from and its account, the concept with its
// accounting document, currency, groupings and model lines, the currency with its exchange rate, the
// postal code, and the voucher's identity and dates with the CAI of its book and the VAT month.
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/CierreIva.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/Talonarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

#include <algorithm>

namespace vouchers {

namespace {
// The selected entry's item data, or -1 with nothing selected. The handlers work with these codes
// and not with list positions; McboTipoMovimiento_LostFocus is the one that compares positions.
long itemElegido(const ui::ComboBox& c) {
    return c.listIndex() < 0 ? -1 : c.itemData(c.listIndex());
}

// The movement class a movement type looks up its codes by ("con Leyenda" as its plain kind).
std::uint8_t claseMovimiento(long tipo) {
    // A plain kind and its pair give the same class: 2 and 57 both return 2. An empty combo
    // arrives as -1 and falls to the default, so the concept lookup then opens with class 0.
    switch (tipo) {
        case 1:
        case 56:
            return 1;
        case 2:
        case 57:
            return 2;
        case 3:
        case 58:
            return 3;
        default:
            return 0;
    }
}
}  // namespace

// Handlers connected directly here (concept and currency) carry their own error handling, and
// their leave handlers test CMCancelLostFocus themselves. The others are bare methods that count
// on the wrapper below, so connecting one of them directly would lose both protections.
void MFRMFacturaVarios::ConectarEncabezado() {
    FmskConcepto.onLostFocus = [this] { FmskConcepto_LostFocus(); };
    ScmdAyuConcepto.onClick = [this] { ScmdAyuConcepto_Click(); };
    FintMoneda.onLostFocus = [this] { FintMoneda_LostFocus(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    // Builds a leave handler that runs the method only when CMCancelLostFocus returns false for
    // the listed controls, so going to a lookup button or to the exit need not validate the field.
    // The list is moved into the handler because it outlives this call; the control is held by
    // reference and must live as long as its own event.
    const auto alSalir = [this](ui::Control& c, std::vector<const ui::Control*> salidas, auto accion) {
        c.onLostFocus = [this, &c, salidas = std::move(salidas), accion] {
            forms::ConManejoError(host(), false, [&] {
                if (!forms::CMCancelLostFocus(*this, c, salidas)) (this->*accion)();
                return true;
            });
        };
    };
    alSalir(McboFacturaa, {&ScmdSalir}, &MFRMFacturaVarios::McboFacturaa_LostFocus);
    alSalir(FintUenCuenta, {&ScmdAyuCuenta, &ScmdSalir}, &MFRMFacturaVarios::FintUenCuenta_LostFocus);
    alSalir(FintCodigoCuenta, {&ScmdAyuCuenta, &ScmdSalir}, &MFRMFacturaVarios::FintCodigoCuenta_LostFocus);
    alSalir(FtxtCodigoPostal, {&ScmdAyuCodigoPostal, &ScmdSalir},
            &MFRMFacturaVarios::FtxtCodigoPostal_LostFocus);
    alSalir(FtxtLetra, {&ScmdSalir}, &MFRMFacturaVarios::FtxtLetra_LostFocus);
    // The point of sale has no check of its own here: leaving it only repeats the book search,
    // since it is part of the search key together with the letter and the number.
    alSalir(FintSucursal, {&ScmdSalir}, &MFRMFacturaVarios::BuscarCai);
    alSalir(FintComprobante, {&ScmdSalir}, &MFRMFacturaVarios::FintComprobante_LostFocus);
    alSalir(FmskFechaEmision, {&ScmdSalir}, &MFRMFacturaVarios::FmskFechaEmision_LostFocus);
    alSalir(McboTipoMovimiento, {&ScmdSalir}, &MFRMFacturaVarios::McboTipoMovimiento_LostFocus);
    ScmdAyuCuenta.onClick = [this] {
        forms::ConManejoError(host(), false, [&] {
            ScmdAyuCuenta_Click();
            return true;
        });
    };
    ScmdAyuCodigoPostal.onClick = [this] {
        forms::ConManejoError(host(), false, [&] {
            ScmdAyuCodigoPostal_Click();
            return true;
        });
    };
}

// Assigns without a format; a date that needs one calls CMAsignaControl directly, as BuscarCai
// does with "AAAAMMDD". For a combo the text is the item data of the entry, not its position.
void MFRMFacturaVarios::Mostrar(ui::Control& control, std::string valor) {
    forms::CMAsignaControl(*this, control, false, "", valor);
}

// ---- the concept

void MFRMFacturaVarios::FmskConcepto_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FmskConcepto, {&ScmdAyuConcepto, &ScmdSalir})) return true;
        // An empty concept opens the lookup, which validates and applies the choice itself, so
        // nothing remains to be done here afterwards.
        if (FmskConcepto.unFmtText().empty()) {
            ScmdAyuConcepto_Click();
            return true;
        }
        if (!ValidarCampo(7, FmskConcepto, "Concepto de Egreso")) return false;
        // The same concept typed again recomputes nothing.
        if (FmskConcepto.unFmtText() == ConceptoAnterior) return true;
        // AplicarConcepto reads PR_CodComprobante without opening it, so it has to run after the
        // field's validation and not before.
        AplicarConcepto();
        return true;
    });
}

void MFRMFacturaVarios::ScmdAyuConcepto_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        // The entity type narrows the lookup: a sundry payee takes it from the parameter
        // PAR_ENT_VARIOS, another kind from 1 up sends 1, and with no kind selected (-1) it stays
        // 0.
        const long a = itemElegido(McboFacturaa);
        std::int16_t entidad = 0;
        if (a == facturaa::Varios)
            entidad = treasury::ParametroIE(s_, "PAR_ENT_VARIOS").toInt16();
        else if (a >= 1)
            entidad = 1;
        forms::Apertura ayuda{s_, "MFRMAyuCodComprobante"};
        ayuda.llamador = this;
        ayuda.propiedades = {{"Action", db::Value::byte(5)},
                             {"primeractivacion", db::Value(true)},
                             {"tipocomp", db::Value("CT")},
                             {"tipoentidad", db::Value(entidad)},
                             {"visionctacte", db::Value(std::int32_t{0})},
                             {"origen", db::Value::byte(0)},
                             {"conceptocaja", db::Value::byte(0)},
                             {"ingresoegreso", db::Value::byte(0)},
                             {"afectacion", db::Value("")},
                             {"ClaseMov", db::Value::byte(claseMovimiento(itemElegido(McboTipoMovimiento)))}};
        const bool abierta = forms::AbrirFormulario(ayuda);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        bool elegido = false;
        // A missing "selfila" reads as -1, so a lookup closed without a choice leaves the field as
        // it was. The validation below still runs, on whatever the field holds.
        if (abierta && ayuda.resultado["selfila"].toInt32Or(-1) >= 1) {
            const auto parte = [&](const char* c) {
                const db::Value v = ayuda.resultado[c];
                return v.toText();
            };
            // Saved before the field is overwritten: if the chosen concept has no accounting
            // document, AplicarConcepto puts this value back.
            ConceptoAnterior = FmskConcepto.unFmtText();
            Mostrar(FmskConcepto, parte("TCC_TIPO") + parte("TCC_CODIGO"));
            elegido = true;
        }
        if (!ValidarCampo(7, FmskConcepto, "Concepto de Egreso")) return false;
        // The button applies a chosen code even when it is the same again.
        if (elegido && !AplicarConcepto()) return false;
        // The first enabled field takes the focus. An account voucher stops at the UEN, a sundry
        // payee at the name because the UEN is disabled, and a preset account, with both locked,
        // at the grouping if that is enabled.
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&FintUenCuenta, &FtxtNombreCuenta, &McboAgrupacion})
            if (c->enabled()) {
                c->setFocus();
                return true;
            }
        FtxtLetra.setFocus();
        return true;
    });
}

// The accepted concept's accounting document (the branch's before the code's general one), currency,
// rate, groupings and model lines. False when its document is missing: the previous concept is
// back and nothing else changed.
bool MFRMFacturaVarios::AplicarConcepto() {
    // The field holds type and code run together, the first two characters being the type: "CT105"
    // gives type "CT" and code "105". A text of two characters or fewer leaves the code empty.
    const std::string concepto = FmskConcepto.unFmtText();
    const std::string tipo = concepto.substr(0, std::min<std::size_t>(2, concepto.size()));
    const std::string codigo = concepto.size() > 2 ? concepto.substr(2) : "";
    // The clearing matters for the order of precedence below: the general code's document is taken
    // only while DocContable is empty, so a value left by the previous concept would block it.
    DocContable.clear();
    PR_DocContable.reset();
    PR_CodComprobanteSuc.reset();
    treasury::AbrirCodComprobanteSuc(s_, tipo, codigo, SucursalComprobante, PR_CodComprobanteSuc);
    if (const db::Value d = data::CampoSiHay(&PR_CodComprobanteSuc, "CCO_DOCCONTABLE"); !d.isNull())
        DocContable = os::Trim(d.toText());
    // A branch document that is null or only blanks leaves DocContable empty after the trim, and
    // so also falls back to the general code's document.
    if (const db::Value d = data::CampoSiHay(&PR_CodComprobante, "TCC_DOCCONTABLE");
        DocContable.empty() && !d.isNull())
        DocContable = os::Trim(d.toText());
    treasury::AbrirDocContable(s_, SucursalComprobante, DocContable, PR_DocContable);
    if (!data::TieneFila(&PR_DocContable)) {
        // The field's focus takes the text it holds as the previous concept: keep the real one.
        const std::string anterior = ConceptoAnterior;
        forms::ActivarEstadoError(*this, FmskConcepto, nullptr, nullptr, forms::SolapasVacias);
        host().msgBox("Documento Contable Inexistente: " + DocContable, ui::msg::Critical,
                      "Mensaje de Error");
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host(), "");
        ConceptoAnterior = anterior;
        Mostrar(FmskConcepto, anterior);
        forms::DesactivarEstadoError(*this, FmskConcepto, nullptr, forms::SolapasVacias);
        return false;
    }
    // The concept counts as accepted from here. Recording it as the previous one makes a later
    // leave with the same text return early, which keeps a rate or lines the user has since
    // edited.
    ConceptoAnterior = concepto;
    CodigoComprobante = codigo;
    LlenarCampo(9);
    // Only these kinds have their groupings reloaded by a change of concept. When the fill leaves
    // nothing selected, the first grouping is proposed; an empty list stays without a selection.
    if (const long a = itemElegido(McboFacturaa); a >= facturaa::Proveedores && a <= facturaa::Prestadores) {
        VaciarAgrupaciones();
        LlenarComboAgrupacion();
        if (McboAgrupacion.listCount() > 0 && McboAgrupacion.listIndex() < 0)
            Mostrar(McboAgrupacion, std::to_string(McboAgrupacion.itemData(0)));
    }
    // The member is set before the rate is worked out because CambioDelDia asks for the quotation
    // of MonedaComprobante, not of the currency field.
    MonedaComprobante = treasury::ObtenerMonedaCodComprobante(s_, tipo, codigo);
    Mostrar(FintMoneda, std::to_string(MonedaComprobante));
    Mostrar(FtxtMoneda, treasury::ObtenerDenominacionMoneda(s_, MonedaComprobante));
    if (MonedaComprobante == MonedaPesos())
        ReglaPesos();
    else
        CambioDelDia();
    HabilitarCuerpo();
    SsprDCContabilidad_CargarConcepto(tipo, codigo, SucursalComprobante);
    CargoGrillaPercepcion();
    return true;
}

void MFRMFacturaVarios::VaciarAgrupaciones() {
    McboAgrupacion.clear();
    McboAgrupacion.setListIndex(-1);
    McboAgrupacion.setText("");
}

// ---- the currency and its rate

// Pesos carry the rate 1, which the user may not change.
void MFRMFacturaVarios::ReglaPesos() {
    // The field is opened for the write and locked again afterwards, so it ends disabled whatever
    // its state was. Paths that change to a foreign currency must therefore enable it again, as
    // CambioDelDia does.
    FdblCambio.setEnabled(true);
    Mostrar(FdblCambio, "1");
    FdblCambio.setEnabled(false);
}

// A foreign currency's rate on the issue date, or on the work date while there is none.
void MFRMFacturaVarios::CambioDelDia() {
    FdblCambio.setEnabled(true);
    const std::optional<db::DateTime> emision = FechaEmision();
    const std::string fecha = (emision ? *emision : s_.GLO_FechaResto).yyyymmdd();
    Mostrar(FdblCambio, treasury::ObtenerCotizacionMoneda(s_, MonedaComprobante, fecha, "").toString());
}

void MFRMFacturaVarios::FintMoneda_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintMoneda, {&ScmdAyuMoneda, &ScmdSalir})) return true;
        AceptarMoneda();
        return true;
    });
}

// The currency field checked and applied: pesos at 1, another currency's rate of the day when it
// changed (an unchanged one keeps the rate typed), the total in the currency, the focus on the rate.
bool MFRMFacturaVarios::AceptarMoneda() {
    if (!ValidarCampo(22, FintMoneda, "Codigo de Moneda")) return false;
    MonedaComprobante = static_cast<std::int16_t>(ValorEntero(FintMoneda));
    LlenarCampo(24);
    const bool pesos = MonedaComprobante == MonedaPesos();
    if (pesos) {
        ReglaPesos();
    } else {
        FdblCambio.setEnabled(true);
        // MonedaAnterior decides whether the typed rate survives. Going from one foreign currency
        // to another fetches a new rate; accepting the same one again leaves the rate alone.
        if (MonedaComprobante != MonedaAnterior) CambioDelDia();
    }
    LlenarCampo(46, &FdblTotalesGenNetoMoneda);
    // With pesos this is skipped, since ReglaPesos has just locked the rate field and it could not
    // take the focus.
    if (!pesos) {
        forms::ActivarEstadoError(*this, FdblCambio, nullptr, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FdblCambio, nullptr, forms::SolapasVacias);
    }
    return true;
}

void MFRMFacturaVarios::ScmdAyuMoneda_Click() {
    forms::ConManejoError(host(), false, [&] {
        // Recorded before the lookup can change the field, so that AceptarMoneda can tell whether
        // the choice is really another currency.
        MonedaAnterior = ValorEntero(FintMoneda);
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura ayuda{s_, "MFRMAyuMonedas"};
        ayuda.llamador = this;
        ayuda.propiedades = {{"Action", db::Value::byte(5)},
                             {"primeractivacion", db::Value(true)},
                             {"TipoUso", db::Value::byte(1)}};
        const bool abierta = forms::AbrirFormulario(ayuda);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        if (abierta && ayuda.resultado["selfila"].toInt32Or(-1) > 0) {
            const db::Value m = ayuda.resultado["MON_CODIGO"];
            Mostrar(FintMoneda, m.toText());
        }
        // Runs even when nothing was chosen, so the currency already typed is checked and applied
        // as if the field had been left. On success the focus goes to the reference for pesos and
        // to the rate otherwise.
        if (!AceptarMoneda()) return false;
        (MonedaComprobante == MonedaPesos() ? static_cast<ui::Control&>(FtxtReferencia) : FdblCambio)
            .setFocus();
        return true;
    });
}

// ---- whom the voucher comes from, and the account

void MFRMFacturaVarios::McboFacturaa_LostFocus() {
    if (!ValidarCampo(5, McboFacturaa, "Factura A")) return;
    const long tipo = itemElegido(McboFacturaa);
    // Leaving the combo with the same kind must stop here: AplicarFacturaa clears the concept, the
    // account and the groupings, and would wipe data already typed.
    if (tipo == FacturaaAnterior) return;
    AplicarFacturaa(tipo);
}

// A new kind starts the voucher's beneficiary over: pesos at 1, no concept; an account's fields open
// (a selection's account shown and locked, not checked), or the sundry payee's.
void MFRMFacturaVarios::AplicarFacturaa(long tipo) {
    MonedaComprobante = MonedaPesos();
    Mostrar(FintMoneda, std::to_string(MonedaComprobante));
    Mostrar(FtxtMoneda, treasury::ObtenerDenominacionMoneda(s_, MonedaComprobante));
    ReglaPesos();
    FmskConcepto.setUnFmtText("");
    FtxtNombreConcepto.setText("");
    // The two groups of fields are opposites: account numbers and their browser are open for an
    // account, while name, address, postal code, VAT condition and CUIT are open for a sundry
    // payee. Exactly one group is enabled at this point.
    const bool cuenta = tipo != facturaa::Varios;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta})
        c->setEnabled(cuenta);
    // Zero is the "no account" value: leaving either field with 0 opens the account browser.
    FintUenCuenta.setValue("0");
    FintCodigoCuenta.setValue("0");
    for (ui::TextBox* t : {&FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal}) {
        t->setText("");
        t->setEnabled(!cuenta);
    }
    CodigoPostalEntidad = 0;
    FtxtLocalidad.setText("");
    ScmdAyuCodigoPostal.setEnabled(!cuenta);
    McboIva.setEnabled(!cuenta);
    FmskCuit.setUnFmtText("");
    FmskCuit.setEnabled(!cuenta);
    VaciarAgrupaciones();
    FacturaaAnterior = static_cast<std::int16_t>(tipo);
    Mostrar(McboFacturaa, std::to_string(tipo));
    if (cuenta) {
        McboIva.setListIndex(-1);
        McboIva.setText("");
        // Both parts of the preset account must be above zero; with either at 0 the fields stay
        // open for typing. LlenarCampo(12) takes the place that the validation of the code has on
        // the typed path, ahead of MostrarDatosCuenta, which reads PR_MaestroCuentas.
        if (altaseleccion && FI_UenCuenta > 0 && FI_CodigoCuenta > 0) {
            Mostrar(FintUenCuenta, std::to_string(FI_UenCuenta));
            Mostrar(FintCodigoCuenta, std::to_string(FI_CodigoCuenta));
            LlenarCampo(12);
            MostrarDatosCuenta();
            for (ui::Control* c : std::initializer_list<ui::Control*>{
                     &FintUenCuenta, &FintCodigoCuenta, &ScmdAyuCuenta, &FtxtNombreCuenta, &FtxtDomicilio,
                     &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &McboIva, &FmskCuit})
                c->setEnabled(false);
            // The groupings are loaded but none is proposed, unlike LlenarDatosCuenta, which
            // selects the first one.
            LlenarComboAgrupacion();
            McboAgrupacion.setListIndex(-1);
            McboAgrupacion.setText("");
        }
    } else {
        Mostrar(McboIva, "2");
        McboAgrupacion.setEnabled(false);
        // Preset data fills the sundry payee's fields. Empty texts and a zero postal code are
        // passed over, while the VAT condition is assigned in any case and replaces the default of
        // 2 set above.
        if (altaseleccion) {
            if (!FI_Beneficiario.empty()) FtxtNombreCuenta.setText(FI_Beneficiario);
            if (!FI_Domicilio.empty()) FtxtDomicilio.setText(FI_Domicilio);
            if (FI_CodigoPostal != 0) {
                CodigoPostalEntidad = FI_CodigoPostal;
                LlenarCampo(15);
                LlenarCampo(16);
                LlenarCampo(18);
            }
            Mostrar(McboIva, std::to_string(FI_CodigoIva));
            if (!FI_Cuit.empty()) Mostrar(FmskCuit, FI_Cuit);
            if (!FI_Referencia.empty()) FtxtReferencia.setText(FI_Referencia);
            // The focus leaves before the combo is disabled, so that the control being locked is
            // not the one holding it. The early return avoids moving the focus a second time.
            McboTipoMovimiento.setFocus();
            McboFacturaa.setEnabled(false);
            return;
        }
    }
    McboTipoMovimiento.setFocus();
}

// Name, address, postal code with its locality, VAT condition and CUIT of the account in
// PR_MaestroCuentas.
void MFRMFacturaVarios::MostrarDatosCuenta() {
    LlenarCampo(13);
    LlenarCampo(14);
    // The internal postal code is set before fields 16 and 18 are filled, the order that the other
    // postal code paths keep too. An account without one gives 0.
    CodigoPostalEntidad = data::CampoSiHay(&PR_MaestroCuentas, "MAE_CODIGOPOSTAL").toInt32Or(0);
    LlenarCampo(15);
    LlenarCampo(16);
    LlenarCampo(18);
    LlenarCampo(19);
    LlenarCampo(20);
}

// The accepted account's data; the quality orders chosen for another account go.
void MFRMFacturaVarios::LlenarDatosCuenta() {
    // The orders go first, while the form still shows the old account's groupings and data.
    DescargarOrdenesCalidad();
    MostrarDatosCuenta();
    LlenarComboAgrupacion();
    if (McboAgrupacion.listCount() > 0 && McboAgrupacion.listIndex() < 0)
        Mostrar(McboAgrupacion, std::to_string(McboAgrupacion.itemData(0)));
    // VAT condition 4 admits only the letters C and E here: "A" or an empty letter becomes "C",
    // while a typed "e" passes the comparison in upper case and is left as it stands.
    const std::string letra = os::upperCase(FtxtLetra.text());
    if (itemElegido(McboIva) == 4 && letra != "C" && letra != "E") FtxtLetra.setText("C");
}

// The account browser in selection mode, on the UEN typed; true when the account chosen was accepted
// or none was chosen.
bool MFRMFacturaVarios::ScmdAyuCuenta_Click() {
    // The browser and this form talk through the session: the UEN typed goes in as a filter, and
    // the choice is read back from GLO_UenElegida and GLO_CodigoElegido. Both must be above zero
    // to count as a choice.
    s_.GLO_FiltroUen = static_cast<std::int16_t>(ValorEntero(FintUenCuenta));
    business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
    SfrmFondo.refresh();
    bool aceptada = true;
    if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
        Mostrar(FintUenCuenta, std::to_string(s_.GLO_UenElegida));
        Mostrar(FintCodigoCuenta, std::to_string(s_.GLO_CodigoElegido));
        aceptada = ValidarCampo(11, FintCodigoCuenta, "Codigo de Cuenta");
        if (aceptada) LlenarDatosCuenta();
    }
    setMousePointer(ui::MousePointer::Default);
    if (aceptada) McboAgrupacion.setFocus();
    return aceptada;
}

void MFRMFacturaVarios::FintUenCuenta_LostFocus() {
    // The browser opens only for a UEN of 0. Closing it without a choice returns true, so the
    // validation below still judges the field; false means that the chosen account was rejected,
    // and the handler stops.
    if (ValorEntero(FintUenCuenta) == 0 && !ScmdAyuCuenta_Click()) return;
    if (!ValidarCampo(10, FintUenCuenta, "Uen de Cuenta")) return;
    // A changed UEN already means another account, so its quality orders are dropped at once. The
    // name and the other data wait until the account code is accepted.
    if (ValorEntero(FintUenCuenta) != UenCuentaAnterior) DescargarOrdenesCalidad();
}

void MFRMFacturaVarios::FintCodigoCuenta_LostFocus() {
    if (ValorEntero(FintCodigoCuenta) == 0 && !ScmdAyuCuenta_Click()) return;
    if (!ValidarCampo(11, FintCodigoCuenta, "Codigo de Cuenta")) return;
    // Either half of the key makes it a different account: the same code under another UEN reloads
    // the data too. An unchanged account keeps the grouping and the letter the user chose.
    if (ValorEntero(FintUenCuenta) != UenCuentaAnterior ||
        ValorEntero(FintCodigoCuenta) != CodigoCuentaAnterior)
        LlenarDatosCuenta();
    if (!forms::EsControlActivo(*this, McboAgrupacion)) {
        forms::ActivarEstadoError(*this, McboAgrupacion, &ftxtprimerfoco, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, McboAgrupacion, nullptr, forms::SolapasVacias);
    }
}

// ---- the postal code

// An official code of one locality is taken; one of several, or none, opens the lookup.
void MFRMFacturaVarios::FtxtCodigoPostal_LostFocus() {
    // PR_CodigoPostal is read right after this fill. With one row its CPT_CODIGO is taken; with
    // two localities under the same official code the internal code stays 0 and the lookup below
    // opens.
    LlenarCampo(17);
    CodigoPostalEntidad = 0;
    if (PR_CodigoPostal && PR_CodigoPostal->recordCount() == 1)
        CodigoPostalEntidad = (*PR_CodigoPostal)["CPT_CODIGO"].toInt32Or(0);
    // Blank text is the exception: it opens no lookup and goes on with internal code 0.
    if (!os::Trim(FtxtCodigoPostal.text()).empty() && CodigoPostalEntidad == 0) {
        ScmdAyuCodigoPostal_Click();
        return;
    }
    LlenarCampo(16);
    LlenarCampo(18);
}

void MFRMFacturaVarios::ScmdAyuCodigoPostal_Click() {
    setMousePointer(ui::MousePointer::Hourglass);
    const std::string oficial = os::Trim(FtxtCodigoPostal.text());
    forms::Apertura ayuda{s_, "IEMFRMAyuCodigoPostal"};
    ayuda.llamador = this;
    ayuda.propiedades = {{"Action", db::Value::byte(5)},
                         {"primeractivacion", db::Value(true)},
                         {"parcodigooficial", db::Value(data::TieneFila(&PR_CodigoPostal) ? oficial : "")}};
    const bool abierta = forms::AbrirFormulario(ayuda);
    SfrmFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    if (abierta && ayuda.resultado["selfila"].toInt32Or(-1) > 0) {
        CodigoPostalEntidad = ayuda.resultado["CPT_CODIGO"].toInt32Or(0);
        const db::Value v = ayuda.resultado["CPT_CODIGOOFICIAL"];
        Mostrar(FtxtCodigoPostal, v.toText());
    }
    // Checked also when the lookup was closed without a choice, so a code that is still not valid
    // stops here and the focus does not move on to the VAT condition.
    if (!ValidarCampo(16, FtxtCodigoPostal, "Codigo Postal")) return;
    LlenarCampo(16);
    LlenarCampo(18);
    McboIva.setFocus();
}

// ---- the voucher's identity and dates

void MFRMFacturaVarios::FtxtLetra_LostFocus() {
    if (ValidarCampo(26, FtxtLetra, "Letra de Comprobante")) BuscarCai();
}

void MFRMFacturaVarios::FintComprobante_LostFocus() {
    if (!ValidarCampo(28, FintComprobante, "Número de Comprobante")) return;
    BuscarCai();
    // The CAI field is entered afresh with what the book brought.
    if (forms::EsControlActivo(*this, FtxtCAI)) {
        ftxtprimerfoco.setFocus();
        forms::ActivarEstadoError(*this, FtxtCAI, nullptr, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FtxtCAI, nullptr, forms::SolapasVacias);
    }
}

// The CAI, its expiry and the fiscal controller of the issuer's registered book that holds the number.
void MFRMFacturaVarios::BuscarCai() {
    // Emptied before the search, so a number that belongs to no registered book does not keep the
    // CAI, expiry or controller of the one looked up before.
    FtxtCAI.setText("");
    FmskVencimientoCai.setUnFmtText("");
    FmskVencimientoCai.setText("");
    McboControladorFiscal.setListIndex(-1);
    McboControladorFiscal.setText("");
    std::string cai, controlador, medio, propia;
    db::DateTime vencimiento;
    std::int32_t planta = 0;
    std::int16_t uen = 0;
    treasury::ObtenerDatosTalonario(s_, FmskCuit.unFmtText(), "**", FtxtLetra.text(),
                                    ValorEntero(FintSucursal), ValorEntero(FintComprobante), cai, vencimiento,
                                    controlador, medio, planta, propia, uen);
    if (cai.empty()) return;
    FtxtCAI.setText(cai);
    std::string vence = vencimiento.yyyymmdd();
    forms::CMAsignaControl(*this, FmskVencimientoCai, false, "AAAAMMDD", vence);
    // "S" selects the entry with item data 1 and anything else the one with 0; the save reads back
    // 1 as a fiscal controller.
    Mostrar(McboControladorFiscal, controlador == "S" ? "1" : "0");
}

void MFRMFacturaVarios::FmskFechaEmision_LostFocus() {
    if (!ValidarCampo(33, FmskFechaEmision, "Fecha de Emision")) return;
    const std::optional<db::DateTime> emision = FechaEmision();
    if (!emision) return;
    // Both dates are compared as year, month and day text, so the order of the texts is the order
    // of the dates: an issue on 20240315 with expiry 20240310 asks, and the same day does not.
    // Without an expiry there is no question, and the default answer is No.
    const std::optional<db::DateTime> vencimientoCai = db::DateTime::parse(FmskVencimientoCai.text());
    if (!FmskVencimientoCai.unFmtText().empty() && vencimientoCai &&
        emision->yyyymmdd() > vencimientoCai->yyyymmdd() &&
        host().msgBox("El CAI del Comprobante se encuentra vencido. ¿ Desea Continuar ?",
                      ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                      "Mensaje de Advertencia") != ui::MsgResult::Yes) {
        // A refusal returns the user to the issue date and ends the handler, so the due date, the
        // VAT month and the rate keep their earlier values.
        forms::ActivarEstadoError(*this, FmskFechaEmision, nullptr, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FmskFechaEmision, nullptr, forms::SolapasVacias);
        return;
    }
    if (FmskFechaVencimiento.unFmtText().empty())
        FmskFechaVencimiento.setUnFmtText(FmskFechaEmision.unFmtText());
    // The VAT month: the issue month, or the first open one when the issue falls in a closed month.
    const std::string periodo = treasury::PeriodoIvaCompras(s_, *emision);
    // The period comes as year and month and the field wants month first: "202403" is entered as
    // "032024".
    Fmskfechaiva.setUnFmtText(periodo.substr(4, 2) + periodo.substr(0, 4));
    if (MonedaComprobante == MonedaPesos()) {
        ReglaPesos();
    } else {
        FdblCambio.setEnabled(true);
        // The rate follows the issue date only when the date's text has changed; passing through
        // the field again keeps a rate typed by hand.
        if (FmskFechaEmision.unFmtText() != FechaEmisionAnterior) CambioDelDia();
    }
    // The due date is entered afresh with the date just proposed.
    if (forms::EsControlActivo(*this, FmskFechaVencimiento)) {
        forms::ActivarEstadoError(*this, ftxtprimerfoco, nullptr, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FmskFechaVencimiento, nullptr, forms::SolapasVacias);
    }
}

// Another movement type asks first: its concept and lines go.
void MFRMFacturaVarios::McboTipoMovimiento_LostFocus() {
    if (!ValidarCampo(6, McboTipoMovimiento, "Tipo de Movimiento")) return;
    // This compares list positions, not item data, so TipoMovimientoAnterior has to be kept as a
    // position; the restore below turns it into item data by looking it up in the list.
    if (McboTipoMovimiento.listIndex() == TipoMovimientoAnterior) return;
    if (host().msgBox("Confirma elección del Tipo de Movimiento?", ui::msg::OKCancel | ui::msg::Question,
                      "Advertencia Tipo de Movimiento") != ui::MsgResult::OK) {
        // With no earlier selection the position is negative and nothing is put back; the upper
        // bound guards against a list that has become shorter.
        if (TipoMovimientoAnterior >= 0 && TipoMovimientoAnterior < McboTipoMovimiento.listCount())
            Mostrar(McboTipoMovimiento, std::to_string(McboTipoMovimiento.itemData(TipoMovimientoAnterior)));
        if (!forms::EsControlActivo(*this, FmskConcepto)) {
            forms::ActivarEstadoError(*this, FmskConcepto, &ftxtprimerfoco, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, FmskConcepto, nullptr, forms::SolapasVacias);
        }
        return;
    }
    Mostrar(McboTipoMovimiento, std::to_string(itemElegido(McboTipoMovimiento)));
    // The concept cannot stay because its code is looked up by movement class. Left empty, it
    // makes the next leave of the field open the lookup for the new class.
    FmskConcepto.setUnFmtText("");
    FmskConcepto.setText("");
    FtxtNombreConcepto.setText("");
    if (const long a = itemElegido(McboFacturaa); a >= facturaa::Proveedores && a <= facturaa::Prestadores)
        VaciarAgrupaciones();
    HabilitarCuerpo();
}

}  // namespace vouchers
