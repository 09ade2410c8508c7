// A new canje's header: the values remembered on entering a field, the fields' leave handlers (each
// skipped as CMCancelLostFocus says), the cash-desk, currency, account and voucher-code lookups, the
// account's groupings and its "Mail a Demanda" proposal, the re-valuation of the values at a new rate,
// and the voucher code applied (desk, accounting document, tabs, currency, print choice, model lines).
#include "business/ValidadoresCodigo.h"
#include "documents/EncabezadoCaratula.h"
#include "documents/EncabezadoTesoreria.h"
#include "documents/FormularioDocumento.h"
#include "documents/TotalesDocumento.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/canje/IEMFRMCanjes.h"
#include "treasury/canje/LectorCanje.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

namespace treasury::canje {

namespace {

std::string recortado(const std::string& t) {
    return std::string(os::trimSpaces(t));
}
std::int32_t numero(const ui::Edit& e) {
    return documents::NumeroTexto(e.value());
}
// Selects the entry by its item data, not its position, then passes the same number as text
// through CMAsignaControl. Automatic choices (first grouping, print option) share this one path.
void elegirDato(ui::Form& f, ui::ComboBox& c, long dato) {
    c.setListIndex(c.findItemData(dato));
    std::string valor = std::to_string(dato);
    forms::CMAsignaControl(f, c, false, "", valor);
}

// The desk and the voucher code on the canje's boxes.
documents::EncabezadoCaratula caratula(IEMFRMCanjes& f, data::Session& s) {
    // Each handler builds this bundle afresh and hands it to the shared carátula routines. The
    // three callbacks lead back into this form: validation, field filling and
    // AplicarCodComprobante. LOC_CodCompAnterior travels with it, so the shared code and this form
    // work with the same remembered code.
    return {f,
            s,
            f.SfrmFondo,
            f.StabSolapas,
            f.ScmdSalir,
            f.FintCaja,
            f.FtxtCaja,
            f.ScmdAyuCaja,
            f.FmskCodComp,
            f.ScmdAyuCodComp,
            f.FmskFechaIngreso,
            f.LOC_UenCanje,
            16,
            f.LOC_CodCompAnterior,
            [&f](int campo, ui::Control& c, const std::string& etiqueta) {
                return f.ValidarCampo(campo, c, etiqueta);
            },
            [&f](int campo, ui::Control* c) { f.LlenarCampo(campo, c); },
            [&f] { return f.AplicarCodComprobante(); },
            true};
}

}  // namespace

void IEMFRMCanjes::ConectarEncabezado() {
    // The focus handlers take a snapshot of the value before it is edited, and the leave handlers
    // compare against it to tell a real change from merely passing through. Removing a snapshot
    // would make its leave handler compare with an older visit's value.
    FintUenCuenta.onGotFocus = [this] {
        LOC_UenCuentaAnterior = static_cast<std::int16_t>(numero(FintUenCuenta));
    };
    FintCodigoCuenta.onGotFocus = [this] { LOC_CodigoCuentaAnterior = numero(FintCodigoCuenta); };
    FdblCambio.onGotFocus = [this] { LOC_CambioAnterior = FdblCambio.value(); };
    FmskCodComp.onGotFocus = [this] { LOC_CodCompAnterior = FmskCodComp.unFmtText(); };
    McboAgrupacion.onGotFocus = [this] { McboAgrupacion_GotFocus(); };
    McboImprime.onGotFocus = [this] { McboImprime_GotFocus(); };
    FintCaja.onLostFocus = [this] { FintCaja_LostFocus(); };
    FmskCodComp.onLostFocus = [this] { FmskCodComp_LostFocus(); };
    FmskFechaIngreso.onLostFocus = [this] { FmskFechaIngreso_LostFocus(); };
    FintUenCuenta.onLostFocus = [this] { FintUenCuenta_LostFocus(); };
    FintCodigoCuenta.onLostFocus = [this] { FintCodigoCuenta_LostFocus(); };
    McboAgrupacion.onLostFocus = [this] { SalirCampo(McboAgrupacion, {&ScmdSalir}, 19, "Agrupacion"); };
    FintMoneda.onLostFocus = [this] { FintMoneda_LostFocus(); };
    FdblCambio.onLostFocus = [this] { FdblCambio_LostFocus(); };
    // The tab of the active control is brought forward only once the reference has been checked
    // and accepted; a skipped or refused check leaves the tabs as they are.
    FtxtReferencia.onLostFocus = [this] {
        if (SalirCampo(FtxtReferencia, {&ScmdSalir}, 24, "Referencia"))
            forms::MostrarSolapaControlActivo(*this, StabSolapas, documents::SolapasDe(*this));
    };
    McboImprime.onLostFocus = [this] { SalirCampo(McboImprime, {&ScmdSalir}, 26, "Tipo de Impresión"); };
    ScmdAyuCaja.onClick = [this] { ScmdAyuCaja_Click(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    ScmdAyuCuenta.onClick = [this] { ScmdAyuCuenta_Click(); };
    ScmdAyuCodComp.onClick = [this] { ScmdAyuCodComp_Click(); };
}

bool IEMFRMCanjes::SalirCampo(ui::Control& control, std::vector<const ui::Control*> salidas, int campo,
                              const char* etiqueta) {
    // A skipped check returns false just as a failed one does, so callers that act on true, such
    // as the date and the reference, go on only with a value that was really checked and accepted.
    return forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, control, salidas)) return false;
        return ValidarCampo(campo, control, etiqueta);
    });
}

// ---- the leave handlers

void IEMFRMCanjes::FintCaja_LostFocus() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::SalirCajaCaratula(e);
}

void IEMFRMCanjes::FmskFechaIngreso_LostFocus() {
    // An accepted date runs MostrarCambioMoneda again, except when the canje is in the pesos
    // currency set by the parameter. SalirCampo comes first in the condition, so the date is
    // checked whatever the currency.
    if (SalirCampo(FmskFechaIngreso, {&ScmdSalir}, 14, "Fecha de Ingreso") &&
        LOC_Moneda != ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16())
        MostrarCambioMoneda();
}

void IEMFRMCanjes::FintUenCuenta_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintUenCuenta, {&ScmdAyuCuenta, &ScmdSalir})) return true;
        // A "0" means no account yet and opens the account lookup, which can fill both the UEN and
        // the account. The check after it therefore runs on what the lookup left in the box, not
        // on the typed zero.
        if (recortado(FintUenCuenta.value()) == "0") ScmdAyuCuenta_Click();
        ValidarCampo(15, FintUenCuenta, "Uen de Cuenta");
        return true;
    });
}

void IEMFRMCanjes::FintCodigoCuenta_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // Moving back to the account's UEN, or leaving by its lookup or Salir, skips the account's check.
        if (forms::CMCancelLostFocus(*this, FintUenCuenta, {&FintCodigoCuenta, &ScmdAyuCuenta, &ScmdSalir}))
            return true;
        if (recortado(FintCodigoCuenta.value()) == "0") ScmdAyuCuenta_Click();
        if (!ValidarCampo(16, FintCodigoCuenta, "Codigo de Cuenta")) return true;
        // Both halves of the key are compared. Going from 1-500 to 2-500 leaves the account number
        // equal, but the UEN differs from the one remembered, so everything is reloaded. With both
        // unchanged, the chosen grouping and any edited reference text are kept.
        if (numero(FintUenCuenta) != LOC_UenCuentaAnterior ||
            numero(FintCodigoCuenta) != LOC_CodigoCuentaAnterior) {
            // The order matters: the old list is replaced before a first grouping is proposed,
            // because ElegirPrimeraAgrupacion does nothing while an entry is still selected.
            DatosCuenta();
            CargarComboAgrupaciones();
            ElegirPrimeraAgrupacion();
        }
        if (!forms::EsControlActivo(*this, McboAgrupacion)) {
            // The error state is set and lifted as a pair, so no error mark stays on the grouping.
            // Both calls are left out when the grouping is already the active control.
            forms::ActivarEstadoError(*this, McboAgrupacion, &ftxtprimerfoco, &StabSolapas,
                                      documents::SolapasDe(*this));
            forms::DesactivarEstadoError(*this, McboAgrupacion, &StabSolapas, documents::SolapasDe(*this));
        }
        return true;
    });
}

void IEMFRMCanjes::FintMoneda_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        if (forms::CMCancelLostFocus(*this, FintMoneda, {&ScmdAyuMoneda, &ScmdSalir})) return true;
        if (recortado(FintMoneda.value()) == "0") {
            // Returns straight after the lookup because its click handler already validates field
            // 20 and calls AceptarMoneda. Falling through would do both a second time.
            ScmdAyuMoneda_Click();
            return true;
        }
        if (ValidarCampo(20, FintMoneda, "Codigo de Moneda")) AceptarMoneda();
        return true;
    });
}

void IEMFRMCanjes::FdblCambio_LostFocus() {
    forms::ConManejoError(host(), false, [&] {
        // In pesos the rate is neither checked nor used to revalue anything, so this test comes
        // before the others.
        if (LOC_Moneda == ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16()) return true;
        if (forms::CMCancelLostFocus(*this, FdblCambio, {&ScmdSalir})) return true;
        if (!ValidarCampo(23, FdblCambio, "Cambio")) return true;
        // Compared with the value held on entering the box. Passing through without a change
        // leaves the values of both grids untouched.
        if (FdblCambio.value() == LOC_CambioAnterior) return true;
        ReexpresarValoresCanje();
        return true;
    });
}

// The values in the canje's currency at the new rate, with every total after them.
void IEMFRMCanjes::ReexpresarValoresCanje() {
    // The incoming and the outgoing values are converted with the same rate and currency. The
    // callback refills cell 24 of the row it is given through that grid's own fill routine, so
    // each grid has to be paired with its own callback.
    documents::ReexpresarValores(*this, s_, FdblCambio, LOC_Moneda, SsprValoresIng,
                                 Tabla(subarea::ValoresIng),
                                 [this](int fila) { SsprValoresIng_LlenarCelda(fila, 24, nullptr); });
    documents::ReexpresarValores(*this, s_, FdblCambio, LOC_Moneda, SsprValoresEgr,
                                 Tabla(subarea::ValoresEgr),
                                 [this](int fila) { SsprValoresEgr_LlenarCelda(fila, 24, nullptr); });
    // Both totals come after both conversions; run earlier, they would add up amounts still at the
    // old rate.
    TotalesValores(1);
    TotalesValores(2);
}

void IEMFRMCanjes::AceptarMoneda() {
    // Callers validate field 20 first. LOC_Moneda, not the box, is what the date, rate and lookup
    // handlers compare with the pesos parameter, so a currency left only in the box would have
    // them follow the rules of the previous one.
    LOC_Moneda = static_cast<std::int16_t>(numero(FintMoneda));
    LlenarCampo(22, &FtxtMoneda);
    MostrarCambioMoneda();
}

// ---- the account, its groupings and the print proposal

void IEMFRMCanjes::DatosCuenta() {
    // The name has to be filled first because the reference text is built from it: account 500 of
    // UEN 1 named ACOPIO gives "Imput. Cta Cte 1-500 ACOPIO". This replaces whatever reference was
    // there.
    LlenarCampo(18, &FtxtNombreCuenta);
    CargarDestinatariosCuenta();
    FtxtReferencia.setText("Imput. Cta Cte " + FintUenCuenta.value() + "-" + FintCodigoCuenta.value() + " " +
                           FtxtNombreCuenta.text());
}

void IEMFRMCanjes::CargarDestinatariosCuenta() {
    documents::ProponerMailADemanda(s_, FintUenCuenta, FintCodigoCuenta, McboImprime, "GENERAL",
                                    impresion::Mail);
}

void IEMFRMCanjes::McboAgrupacion_GotFocus() {
    forms::ConManejoError(host(), false, [&] {
        // A list already filled is kept together with its choice, so coming back to the box does
        // not read the groupings again.
        if (McboAgrupacion.listCount() > 0) return true;
        CargarComboAgrupaciones();
        ElegirPrimeraAgrupacion();
        return true;
    });
}

void IEMFRMCanjes::ElegirPrimeraAgrupacion() {
    // With an empty list there is no first entry to read, and an entry already selected is
    // respected.
    if (McboAgrupacion.listCount() == 0 || McboAgrupacion.listIndex() >= 0) return;
    elegirDato(*this, McboAgrupacion, McboAgrupacion.itemData(0));
}

void IEMFRMCanjes::CargarComboAgrupaciones() {
    std::optional<db::RecordSet> filas;
    AbrirAgrupacionesCuenta(filas);
    forms::LlenarComboCodigos(McboAgrupacion, filas, "DEU_AGRUPACION", "AGP_DESCRIPCION", 30);
    // With nothing selected the visible text is blanked, so the box does not show a grouping that
    // is not chosen.
    if (McboAgrupacion.listIndex() < 0) McboAgrupacion.setText("");
}

// The groupings of the account's open items; none for no account, and none (the box said why) when
// they cannot be read.
void IEMFRMCanjes::AbrirAgrupacionesCuenta(std::optional<db::RecordSet>& rs) {
    // Emptied before anything else, so that no account and a failed read both hand the caller no
    // rows instead of the previous account's.
    rs.reset();
    // The key comes from the LOC_ members, not from the boxes, so they must already hold the
    // account when the combo is loaded. VaciarCuenta sets them to 0, which ends here without a
    // query.
    if (LOC_UenCuenta <= 0 || LOC_CodigoCuenta <= 0) return;
    try {
        rs.emplace(LeerAgrupacionesAbiertas(s_, LOC_UenCuenta, LOC_CodigoCuenta));
    } catch (const std::exception& e) {
        // The error is shown and goes no further; the caller carries on and fills the combo from
        // no rows.
        forms::MostrarError(host(), e);
    }
}

void IEMFRMCanjes::McboImprime_GotFocus() {
    // Entering the box with nothing chosen proposes not printing; a choice already made is left
    // alone.
    if (McboImprime.listIndex() < 0) elegirDato(*this, McboImprime, impresion::NoImprime);
}

// ---- the lookups

void IEMFRMCanjes::ScmdAyuCaja_Click() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::AyudaCajaCaratula(e);
}

void IEMFRMCanjes::ScmdAyuMoneda_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        const auto fila =
            documents::ElegirEnAyuda(s_, *this, "MFRMAyuMonedas", {{"TipoUso", db::Value::byte(1)}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        // Leaving the lookup without a row keeps the number already in the box, and that number
        // still goes through the validation below.
        if (fila) FintMoneda.setValue(documents::ColumnaAyuda(*fila, "MON_CODIGO"));
        if (!ValidarCampo(20, FintMoneda, "Codigo de Moneda")) return true;
        // Must run before the focus is placed, since the choice below reads the LOC_Moneda it
        // sets. In pesos the focus jumps over the rate to the reference; in another currency it
        // goes to the rate.
        AceptarMoneda();
        (LOC_Moneda == ParametroIE(s_, "PAR_GEN_MONEDAPESOS").toInt16()
             ? static_cast<ui::Control&>(FtxtReferencia)
             : FdblCambio)
            .setFocus();
        return true;
    });
}

void IEMFRMCanjes::ScmdAyuCuenta_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The lookup gets its UEN filter through the session and gives its answer back the same
        // way, in GLO_UenElegida and GLO_CodigoElegido. An empty box sends 0.
        s_.GLO_FiltroUen =
            static_cast<std::int16_t>(recortado(FintUenCuenta.value()).empty() ? 0 : numero(FintUenCuenta));
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        // An account needs both numbers above 0. With either missing, the boxes keep what they had
        // and the focus returns to the UEN.
        if (s_.GLO_UenElegida <= 0 || s_.GLO_CodigoElegido <= 0) {
            FintUenCuenta.setFocus();
            return true;
        }
        FintUenCuenta.setValue(std::to_string(s_.GLO_UenElegida));
        FintCodigoCuenta.setValue(std::to_string(s_.GLO_CodigoElegido));
        // Both boxes are written before this check, because the account number has meaning only
        // within its UEN. A refused account stops here, before its name and reference are filled
        // in.
        if (!ValidarCampo(16, FintCodigoCuenta, "Codigo de Cuenta")) return true;
        DatosCuenta();
        // Entering the grouping box loads its list if it is empty, through
        // McboAgrupacion_GotFocus.
        McboAgrupacion.setFocus();
        return true;
    });
}

// ---- the voucher code

void IEMFRMCanjes::FmskCodComp_LostFocus() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::SalirCodigoCaratula(e);
}

void IEMFRMCanjes::ScmdAyuCodComp_Click() {
    documents::EncabezadoCaratula e = caratula(*this, s_);
    documents::AyudaCodigoCaratula(e);
}

// The desk (the operator's own, else the operator's for the code, else the code's) and the accounting
// document (the operator's for the code, else the branch's, else the code's); without that document
// the previous code comes back and nothing else changes. Then the tabs by the imputation mask and the
// code (each opened or closed starts empty), the account emptied, the currency and its rate, the print
// choice by the copies, and the code's model lines.
bool IEMFRMCanjes::AplicarCodComprobante() {
    const std::string valor = FmskCodComp.unFmtText();
    // Kept now: the box's focus coming back with the error box takes the refused code as its own.
    const std::string anterior = LOC_CodCompAnterior;
    FtxtReferencia.setText("");
    // The first two characters are the type and the rest is the code: "AB12" gives "AB" and "12".
    // The size checks let a shorter text through, so "A" gives type "A" and an empty code.
    LOC_TipoComprobante = recortado(valor.substr(0, std::min<std::size_t>(2, valor.size())));
    LOC_CodigoComprobante = recortado(valor.size() > 2 ? valor.substr(2) : "");
    LOC_Caja = 0;
    LOC_DocContable.clear();
    // The rows of the previous code are dropped before the new reads, so that a lookup without a
    // match cannot leave an old desk or document behind.
    PR_Aux_OperadorCodComp.reset();
    PR_Aux_DocContable.reset();
    PR_Aux_CodComprobanteSuc.reset();
    // Fills the target only while it is still empty, so the order of the three calls below is the
    // order of precedence; moving one changes which accounting document wins.
    const auto tomar = [](const data::Recordset& rs, const char* columna, std::string& destino) {
        const db::Value v = data::CampoSiHay(&rs, columna);
        if (destino.empty() && !v.isNull()) destino = recortado(v.toText());
    };
    AbrirOperadorCodComprobante(s_, LOC_UenCanje, LOC_GrupoOperador, LOC_CodigoOperador, LOC_TipoComprobante,
                                LOC_CodigoComprobante, PR_Aux_OperadorCodComp);
    if (const db::Value c = data::CampoSiHay(&PR_Aux_OperadorCodComp, "OCP_CAJA"); !c.isNull())
        LOC_Caja = c.toInt32Or(0);
    tomar(PR_Aux_OperadorCodComp, "OCP_DOCCONTABLE", LOC_DocContable);
    AbrirCodComprobanteSuc(s_, LOC_TipoComprobante, LOC_CodigoComprobante, LOC_UenCanje,
                           PR_Aux_CodComprobanteSuc);
    tomar(PR_Aux_CodComprobanteSuc, "CCO_DOCCONTABLE", LOC_DocContable);
    // Unlike the document, the desk is overwritten here: with 5 for the operator and code and 3
    // for the operator, the result is 3, while a null OPE_CAJA leaves the 5. The code's own desk
    // is taken only if the result is still 0.
    if (const db::Value c = data::CampoSiHay(&PR_Aux_Operador, "OPE_CAJA"); !c.isNull())
        LOC_Caja = c.toInt32Or(0);
    if (const db::Value c = data::CampoSiHay(&PR_Aux_CodComprobante, "TCC_CCA_CAJA");
        LOC_Caja == 0 && !c.isNull())
        LOC_Caja = c.toInt32Or(0);
    tomar(PR_Aux_CodComprobante, "TCC_DOCCONTABLE", LOC_DocContable);
    AbrirDocContable(s_, LOC_UenCanje, LOC_DocContable, PR_Aux_DocContable);
    // This is the gate of the whole method: the tabs, account, currency and print choice change
    // only below it. False tells the caller that the code was refused.
    if (!data::TieneFila(&PR_Aux_DocContable)) {
        documents::EncabezadoCaratula e = caratula(*this, s_);
        documents::RechazarDocContable(e, LOC_DocContable, anterior);
        return false;
    }
    // From here the new code counts as the accepted one, the one to return to if a later code is
    // refused.
    LOC_CodCompAnterior = valor;
    LlenarCampo(13, &FtxtNombreCodComp);
    // The tabs are set before the account is emptied, because LimpiarCuenta enables the account's
    // fields according to the state of the current account tab.
    SolapasPorCodigo();
    LimpiarCuenta();
    LOC_Moneda = ObtenerMonedaCodComprobante(s_, LOC_TipoComprobante, LOC_CodigoComprobante);
    FintMoneda.setValue(std::to_string(LOC_Moneda));
    FtxtMoneda.setText(ObtenerDenominacionMoneda(s_, LOC_Moneda));
    MostrarCambioMoneda();
    LOC_CopiasComprobante = ObtenerCopiasCodComprobante(s_, LOC_TipoComprobante, LOC_CodigoComprobante);
    // The copy count serves directly as the print option when it is 1 or 2; 0, 3 or any other
    // count selects not printing.
    elegirDato(*this, McboImprime,
               LOC_CopiasComprobante == 1 || LOC_CopiasComprobante == 2 ? LOC_CopiasComprobante
                                                                        : impresion::NoImprime);
    // The solapa constants count from 1 and the tab control from 0, hence the subtraction. With
    // the tab closed, the model lines are not loaded at all.
    if (StabSolapas.tabEnabled(solapa::DCContabilidad - 1)) {
        SsprDCContabilidad_CargarConcepto(LOC_TipoComprobante, LOC_CodigoComprobante);
        // Marked loaded first: showing the tab would load it again and drop the model lines.
        MarcarSolapaCargada(solapa::DCContabilidad);
        StabSolapas.setTab(solapa::DCContabilidad - 1);
        SfrmFondo.refresh();
        SfrmDCContabilidad.refresh();
    }
    return true;
}

// Each section's tab by its bit of the imputation mask, closed when the code's column for it is 0;
// withholdings with the current account or Varios; the totals always.
void IEMFRMCanjes::SolapasPorCodigo() {
    const struct {
        int solapa;
        std::uint8_t bit;
        const char* columna;
    } secciones[] = {{solapa::CtaCte, imputacion::CtaCte, "TCC_TABLA_CTACTE"},
                     {solapa::DCCtaCte, imputacion::DCCtaCte, "TCC_TABLA_DCCTACTE"},
                     {solapa::Varios, imputacion::Varios, "TCC_TABLA_VARIOS"},
                     {solapa::DCContabilidad, imputacion::DCContabilidad, "TCC_TABLA_CONTAB"},
                     {solapa::ValoresIng, imputacion::ValoresIng, "TCC_CCA_VAL_TABLAENTRADA"},
                     {solapa::ValoresEgr, imputacion::ValoresEgr, "TCC_CCA_VAL_TABLASALIDA"}};
    for (const auto& sec : secciones) {
        // A section whose bit is not set in the mask is closed without looking at the code's
        // column, so the code can close a section the mask allows but cannot open one it denies.
        if (VerificarImputacionCanje(sec.bit, imput_canjes) != 1) {
            DeshabilitarSolapa(sec.solapa);
            continue;
        }
        HabilitarSolapa(sec.solapa);
        const db::Value v = data::CampoSiHay(&PR_Aux_CodComprobante, sec.columna);
        // Only an explicit 0 closes the tab. A null column leaves it open, and so does a value
        // that cannot be read as a number, which becomes -1.
        if (!v.isNull() && v.toInt32Or(-1) == 0) DeshabilitarSolapa(sec.solapa);
    }
    // Has to follow the loop, since it reads the final state of two tabs set there. Either one
    // open is enough for withholdings.
    const bool retenciones =
        StabSolapas.tabEnabled(solapa::CtaCte - 1) || StabSolapas.tabEnabled(solapa::Varios - 1);
    retenciones ? HabilitarSolapa(solapa::Retenciones) : DeshabilitarSolapa(solapa::Retenciones);
    HabilitarSolapa(solapa::Totales);
}

void IEMFRMCanjes::VaciarCuenta() {
    // Clears only the account data held in memory; the boxes are LimpiarCuenta's part. The two
    // must go together, or the screen and the key used to read the groupings would disagree.
    LOC_UenCuenta = 0;
    LOC_CodigoCuenta = 0;
    LOC_CodigoCtaCteAgrupacion = 0;
    LOC_Agrupacion = 0;
    LOC_CodigoPostal = 0;
    for (std::string* t :
         {&LOC_NombreCuenta, &LOC_Domicilio, &LOC_CodigoOficialPostal, &LOC_Localidad, &LOC_Cuit})
        t->clear();
}

// The account of the previous code gone; its fields usable only with the current account's tab.
void IEMFRMCanjes::LimpiarCuenta() {
    // The value is "0" and not blank because the leave handlers take "0" as the sign to open the
    // account lookup.
    FintUenCuenta.setValue("0");
    FintCodigoCuenta.setValue("0");
    FtxtNombreCuenta.setText("");
    McboAgrupacion.clear();
    McboAgrupacion.setText("");
    McboAgrupacion.setListIndex(-1);
    VaciarCuenta();
    // Read once, after SolapasPorCodigo has set the tabs. The lookup button follows the same state
    // as the fields, so an account cannot be picked through it while they are disabled.
    const bool ctaCte = SolapaCtaCteHabilitada();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FintUenCuenta, &FintCodigoCuenta,
                                                              &ScmdAyuCuenta, &McboAgrupacion})
        c->setEnabled(ctaCte);
}

}  // namespace treasury::canje
