/*
 * Runs the accounting-account value line on the shared value-dialog frame: the user types or looks
 * up an account, and the line keeps its internal code. CodificarCuenta turns typed text into that
 * code and MostrarCuenta turns it back for display, so searches, duplicate checks and saving
 * compare one form. BuscarCuentaContable leaves the matching chart row in RsCuenta, which the
 * account check and the name display read afterwards, so a search must come before either.
 * CuentaAlEntrar links entering the field to leaving it: it decides whether the account is checked
 * again. Currency, amount and rate checks are passed on to the frame.
 */
#include "treasury/library/value_lines/MFRMValorCuentaContable.h"

#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/Parametros.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace treasury {

namespace {

// Length of a complete internal code, levels times digits per level. BuscarCuentaContable uses it
// to turn down a partial code before querying.
constexpr std::size_t kLargoCuenta = business::kNivelesCuenta * business::kAnchoBloqueCuenta;

// The kinds of account another document owns, as the classification names them, with the message
// that refuses each.
constexpr std::pair<const char*, const char*> kCuentasRechazadas[] = {
    {"B", "Cuenta Contable Bancaria"},   {"J", "Cuenta Contable Caja"},
    {"C", "Cuenta Contable Cta. Cte."},  {"I", "Cuenta Contable Impositiva"},
    {"A", "Cuenta Contable Automática"}, {"R", "Cuenta Contable Rechazos"},
};

}  // namespace

MFRMValorCuentaContable::MFRMValorCuentaContable(data::Session& s)
    : DialogoValor(s, "MFRMValorCuentaContable") {
    setCaption("Cuenta Contable");
    MlblCuenta.setCaption("Cuenta :");
    SCMDAyuPlanCuentas.setCaption("...");
    SCMDAyuPlanCuentas.setWidthChars(3);
    SCMDAyuPlanCuentas.setTabStop(false);
    FTXTDenominacionCuenta.setReadOnly(true);
    FTXTDenominacionCuenta.setTabStop(false);
    FTXTDenominacionCuenta.setWidthChars(30);
    FtxtObservacion.setMaxLength(50);

    // The account above the currency.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&MlblCuenta, &FMSKCodigoCuentaAux,
                                                              &SCMDAyuPlanCuentas, &FTXTDenominacionCuenta})
        c->setLayoutRow(1);
    // Tab positions run from 0 for the account to 6 for Salir. The lookup button and the name are
    // left out, so the keyboard goes from the account straight to the currency.
    int orden = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&FMSKCodigoCuentaAux, &FintMoneda, &FdblTotalMoneda, &FdblCambio,
                                             &FtxtObservacion, &ScmdGrabar, &ScmdSalir})
        c->setTabIndex(orden++);

    // Keeps the text as it stood on entry; the exit handler compares against it.
    FMSKCodigoCuentaAux.onGotFocus = [this] { CuentaAlEntrar = FMSKCodigoCuentaAux.text(); };
    FMSKCodigoCuentaAux.onLostFocus = [this] { FMSKCodigoCuentaAux_LostFocus(); };
    SCMDAyuPlanCuentas.onClick = [this] { SCMDAyuPlanCuentas_Click(); };
}

// Takes the one input this dialog adds and hands any other name to the frame, whose answer is
// returned. A null value counts as false, so zero amounts must be allowed explicitly.
bool MFRMValorCuentaContable::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (nombre != "FI_ImporteCero") return DialogoValor::AsignarPropiedad(nombre, v);
    FI_ImporteCero = !v.isNull() && v.toBool();
    return true;
}

std::string MFRMValorCuentaContable::Titulo(bool ingreso) const {
    return ingreso ? "Ingreso de Cuenta Contable" : "Egreso de Cuenta Contable";
}

// The chart's mask when the company sets one; without it the field takes the code's digits, with or
// without the dots between levels.
void MFRMValorCuentaContable::PrepararActivacion() {
    // Drops the row of an earlier activation, so its name cannot be shown for the new line.
    RsCuenta.reset();
    const db::Value& mascara = ParametroIE(s_, "PAR_CTB_MASCARA");
    const std::string codigo = business::MascaraCuentaContable(Formato());
    // A mask made only of blanks counts as none and leads to the plain field.
    if (!mascara.isNull() && !os::Trim(mascara.toText()).empty()) {
        FMSKCodigoCuentaAux.setMask(mascara.toText());
    } else {
        FMSKCodigoCuentaAux.setAllowedChars("0123456789.");
        FMSKCodigoCuentaAux.setMaxLength(static_cast<int>(codigo.size()));
    }
    // Wide enough for the longer of mask and display code, plus two, and never under 14. With 15
    // characters the width is 17; with 9 it would be 11, so 14 is used.
    const int ancho = std::max(FMSKCodigoCuentaAux.mask().slotCount(), static_cast<int>(codigo.size()));
    FMSKCodigoCuentaAux.setWidthChars(std::max(14, ancho + 2));
}

ui::Control& MFRMValorCuentaContable::PrimerCampo() {
    if (FMSKCodigoCuentaAux.enabled()) return FMSKCodigoCuentaAux;
    return DialogoValor::PrimerCampo();
}

// Compares addresses, not values: the exception covers the total box alone, and the rate gets no
// zero allowance from it.
bool MFRMValorCuentaContable::AdmiteImporteCero(const ui::Edit& campo) const {
    return FI_ImporteCero && &campo == &FdblTotalMoneda;
}

// ---- the account

business::FormatoCuenta MFRMValorCuentaContable::Formato() const {
    return business::FormatoCuenta::desdeParametros(s_.GLO_ParametrosIE);
}

// Blank text gives an empty code without calling the encoder. The encoder's own result is not
// consulted here; BuscarCuentaContable judges the code by its length.
std::string MFRMValorCuentaContable::CodificarCuenta(const std::string& texto) const {
    std::string tipeada = os::Trim(texto);
    std::string interna;
    if (!tipeada.empty()) business::CodificarCuentaContable(Formato(), tipeada, interna);
    return interna;
}

std::string MFRMValorCuentaContable::CuentaInterna() const {
    return CodificarCuenta(FMSKCodigoCuentaAux.unFmtText());
}

void MFRMValorCuentaContable::MostrarCuenta(const std::string& interna) {
    // A mask shows the dots itself: it takes the digits; a plain field the display code.
    if (FMSKCodigoCuentaAux.mask().empty())
        FMSKCodigoCuentaAux.setText(business::FormatearCuentaContable(Formato(), interna, true));
    else
        FMSKCodigoCuentaAux.setUnFmtText(business::FormatearCuentaContable(Formato(), interna, false));
}

// The old row goes first, so a code of the wrong length leaves RsCuenta empty instead of holding
// the previous account. Only accounts with CTA_IMPUTCONTAB = 1 are found, which makes a
// non-imputable account look the same as a missing one.
bool MFRMValorCuentaContable::BuscarCuentaContable(const std::string& texto) {
    RsCuenta.reset();
    return forms::ConManejoError(host(), false, [&] {
        const std::string interna = CodificarCuenta(texto);
        if (interna.size() != kLargoCuenta) return false;  // no account has such a code
        RsCuenta = conexionLectura(s_).query(
            "SELECT CTA_CODIGOCUENTA, CTA_DENOMINACION FROM IECTBPLANCUENTAS "
            "WHERE CTA_CODIGOCUENTA = ? AND CTA_IMPUTCONTAB = 1",
            {db::Value(interna)});
        return data::TieneFila(&RsCuenta);
    });
}

void MFRMValorCuentaContable::LlenarDenominacion() {
    const db::Value nombre = data::CampoSiHay(&RsCuenta, "CTA_DENOMINACION");
    FTXTDenominacionCuenta.setText(nombre.isNull() ? "" : os::Trim(nombre.toText()));
}

// The stored code is shown first and then read back from the field, so loading follows the same
// path as typing. The search result is ignored: a line whose account is not found still opens,
// without a name.
void MFRMValorCuentaContable::CargarCamposPropios() {
    const std::string cuenta = os::Trim(s_.LineaValor.VAL_CUENTAFISICA);
    FMSKCodigoCuentaAux.setText("");
    if (!cuenta.empty()) MostrarCuenta(cuenta);
    BuscarCuentaContable(FMSKCodigoCuentaAux.unFmtText());
    LlenarDenominacion();
}

void MFRMValorCuentaContable::HabilitarCamposPropios(bool edicion) {
    FMSKCodigoCuentaAux.setEnabled(edicion);
    SCMDAyuPlanCuentas.setEnabled(edicion);
}

// ---- the field checks

bool MFRMValorCuentaContable::ValidarCampo(int numero) {
    switch (numero) {
        case 1:
            break;
        case 3:
            return ValidarCampoMoneda();
        case 6:
            return ValidarCampoImporte(FdblTotalMoneda, "Total Moneda");
        case 7:
            return ValidarCampoImporte(FdblCambio, "Cambio");
        default:
            return true;
    }
    return forms::AplicarReglaCampo(*this, FMSKCodigoCuentaAux, [&] {
        // An empty, missing or non-imputable account: refused without a word (the lookup follows).
        if (!BuscarCuentaContable(FMSKCodigoCuentaAux.unFmtText())) return false;
        // Classifies the code from the row just read, not the typed text, so dots or mask
        // characters play no part.
        const std::string tipo = ClasificarCuentaContable(
            s_, data::CampoRecordset(RsCuenta, "CTA_CODIGOCUENTA").toText(), 0, "", "", "SSSSSS");
        // Kinds outside the table are accepted. A result of "J", for example, stops here with
        // "Cuenta Contable Caja".
        for (const auto& [clase, mensaje] : kCuentasRechazadas)
            if (tipo == clase) return RechazarCampo(FMSKCodigoCuentaAux, mensaje);
        return true;
    });
}

// The callback returns true on a match. Both sides are internal codes, so the same account typed
// with or without dots is still a duplicate.
bool MFRMValorCuentaContable::VerificarLineaExistente() {
    const std::string cuenta = CuentaInterna();
    if (!ExisteOtraLineaGrilla(kValorCuentaContable, [&](std::int32_t fila) {
            return CeldaGrilla(fila, s_.LineaValor.COL_VAL_CUENTAFISICA) == cuenta;
        }))
        return true;
    return RechazarCampo(FMSKCodigoCuentaAux, "Linea de Cuenta Contable Existente");
}

// The account first: a refused one says so and is then named invalid; the frame's checks; the
// duplicate line.
bool MFRMValorCuentaContable::ValidarDialogo() {
    if (!ValidarCampo(1)) return RechazarCampo(FMSKCodigoCuentaAux, "Cuenta Contable Inválida");
    // The grid is searched only after the frame's checks have passed.
    return DialogoValor::ValidarDialogo() && VerificarLineaExistente();
}

// ---- the exit and the lookup

// An unchanged account is not looked up again; an accepted one shows its name; an empty or refused one
// is emptied and the chart's lookup opens. A refused account is never taken for unchanged: typed
// again, it is checked again.
void MFRMValorCuentaContable::FMSKCodigoCuentaAux_LostFocus() {
    // Going to the lookup button or to Salir skips the check; otherwise an empty account would
    // open the lookup while the user is leaving or opening it already.
    if (forms::CMCancelLostFocus(*this, FMSKCodigoCuentaAux, {&SCMDAyuPlanCuentas, &ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        // With a blank entry text the comparison is skipped, so a field entered and left empty
        // goes on to the lookup.
        if (!os::Trim(CuentaAlEntrar).empty()) {
            if (FMSKCodigoCuentaAux.text() == CuentaAlEntrar) return true;
            FTXTDenominacionCuenta.setText("");
        }
        // A refused account is emptied before the lookup opens, so closing the lookup without a
        // choice cannot bring it back.
        if (!os::Trim(FMSKCodigoCuentaAux.unFmtText()).empty()) {
            if (ValidarCampo(1)) {
                LlenarDenominacion();
                return true;
            }
            FMSKCodigoCuentaAux.setText("");
        }
        FTXTDenominacionCuenta.setText("");
        CuentaAlEntrar.clear();
        SCMDAyuPlanCuentas_Click();
        return true;
    });
}

// The check runs whether or not a row was chosen. Without a choice the field keeps its text, so an
// account that was already valid passes and the focus still moves on.
void MFRMValorCuentaContable::SCMDAyuPlanCuentas_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<FilaElegida> fila =
            ElegirEnAyuda("MFRMAyuPlanCuentas", {{"ImputCaja", db::Value(false)}});
        if (fila) {
            const auto it = fila->find("CTA_CODIGOCUENTA");
            if (it != fila->end() && !it->second.isNull()) {
                FMSKCodigoCuentaAux.setText("");
                MostrarCuenta(os::Trim(it->second.toText()));
            }
        }
        if (!ValidarCampo(1)) {
            // The focus stays on the account, and leaving it checks the account again.
            forms::ActivarEstadoError(*this, FMSKCodigoCuentaAux, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, FMSKCodigoCuentaAux, nullptr, forms::SolapasVacias);
            CuentaAlEntrar.clear();
            return false;
        }
        LlenarDenominacion();
        // The currency may be locked; the focus then goes to the total.
        Enfocar(FintMoneda.enabled() ? static_cast<ui::Control&>(FintMoneda) : FdblTotalMoneda);
        return true;
    });
}

// ---- saving and leaving

void MFRMValorCuentaContable::EscribirCamposPropios(data::LineaValor& l) {
    // Stores the internal code, the form CargarCamposPropios expects when the line is opened
    // again.
    l.VAL_CUENTAFISICA = CuentaInterna();
}

// Enables the account and its button again, since HabilitarCamposPropios may have locked them for
// the previous line.
void MFRMValorCuentaContable::LimpiarCamposPropios() {
    FMSKCodigoCuentaAux.setEnabled(true);
    SCMDAyuPlanCuentas.setEnabled(true);
    FMSKCodigoCuentaAux.setText("");
    FTXTDenominacionCuenta.setText("");
}

void MFRMValorCuentaContable::CerrarRecordsetsPropios() {
    RsCuenta.reset();
}

}  // namespace treasury
