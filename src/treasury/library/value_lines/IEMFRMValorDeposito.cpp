/*
 * Runs the dialog for one bank deposit or interdeposit line, incoming or outgoing; a single class
 * serves both kinds, with interdeposito_ and Ingreso() choosing the variant. Values travel from
 * the shared s_.LineaValor into the controls (CargarCamposPropios) and back
 * (EscribirCamposPropios), with own and external account mapped to issuer or receiver by
 * direction. Leaving a field runs its rule through Validar, and ValidarDialogo chains the same
 * rules and ends with the duplicate-line test. The bank and account rules also open RsBancoPro,
 * RsCuentaPro and RsBancoExt, which the steps after them read for names and currency, so the check
 * has to come first.
 */
#include "treasury/library/value_lines/IEMFRMValorDeposito.h"

#include "data/Bloqueos.h"
#include "data/FuncionesAPIs.h"
#include "data/Numeradores.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/ConciliacionBancaria.h"
#include "treasury/library/DatosBancarios.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/value_lines/NumeracionBancaria.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace treasury {

namespace {

// Opens the required-field message built by obligatorio, so that its text starts on a new line.
constexpr const char* kSalto = "\r\n";
constexpr const char* kFechaInvalida = "Fecha Invalida";

// The layout rows of the dialog's own fields, between the frame's (filavalor::).
namespace fila {
inline constexpr int CtaPropia = 4, CtaExterna = 6, Fechas = 8, Numero = 25;
}

// The label goes out in capitals, so "Codigo de Banco" is passed to MensajeDatoObligatorio as
// "CODIGO DE BANCO".
std::string obligatorio(const std::string& etiqueta) {
    return kSalto + forms::MensajeDatoObligatorio(os::upperCase(etiqueta));
}

// A bank code typed in an integer field (its range keeps it within 16 bits); 0 when empty.
std::int16_t codigoBanco(const ui::Edit& campo) {
    // Going through db::Value lets blank or non-numeric text end as 0 instead of reaching the
    // conversion. The narrowing cast depends on the upper limit set in the constructor: 32767 is
    // the largest std::int16_t.
    const db::Value v(os::Trim(campo.value()));
    return v.isNumeric() ? static_cast<std::int16_t>(v.toInt32()) : std::int16_t{0};
}

// An empty bank field: blank, or the 0 a cleared field shows (no bank has code 0).
bool sinBanco(const ui::Edit& campo) {
    // Both starting values left by LimpiarCamposPropios, "0" and the empty text of an
    // interdeposit's external bank, give 0 here and so count as no bank.
    return codigoBanco(campo) == 0;
}

// Turns a year-month-day text of eight digits into a date, or nothing when it is empty or refused
// by ValidarFecha. Callers read "nothing" in two ways: a date's own check refuses the field, while
// a check on another field skips its comparison.
std::optional<db::DateTime> fecha(const std::string& yyyymmdd) {
    if (yyyymmdd.empty() || !forms::ValidarFecha("AAAAMMDD", yyyymmdd)) return std::nullopt;
    return db::DateTime::parse(yyyymmdd);
}

// Null entries are skipped on purpose: McboTipoCuenta has a control in the interdeposit alone, and
// the lists shared by both dialogs name it without testing.
void habilitar(std::initializer_list<ui::Control*> controles, bool habilitado) {
    for (ui::Control* c : controles)
        if (c) c->setEnabled(habilitado);
}

}  // namespace

// Builds both variants: controls, layout rows, tab order and handlers. The form name and the name
// of the number box depend on the variant. The initialisers test the parameter and not
// interdeposito_, so they do not depend on that member being set yet.
DialogoDepositoBancario::DialogoDepositoBancario(data::Session& s, bool interdeposito)
    : DialogoValor(s, interdeposito ? "IEMFRMValorInterdeposito" : "IEMFRMValorDeposito"),
      MlblNumero(addTo<ui::Label>(SfrmFondo, "MlblNumero")),
      FtxtNumero(addTo<ui::TextBox>(SfrmFondo, interdeposito ? "FtxtIntNumero" : "FtxtDepNumero")),
      interdeposito_(interdeposito) {
    setCaption(interdeposito ? "Interdepósito" : "Depósito");
    SfrmCtaPropia.setCaption("Cuenta Propia");
    SfrmCtaExterna.setCaption("Cuenta Externa");
    for (ui::Label* l : {&MlblBancoPro, &MlblBancoExt}) l->setCaption("Banco :");
    for (ui::Label* l : {&MlblCuentaBancoPro, &MlblCuentaBancoExt}) l->setCaption("Cuenta :");
    for (ui::IntegerBox* b : {&FintBancoPro, &FintBancoExt}) {
        // Raising this limit would break codigoBanco, which casts the typed code to 16 bits.
        b->setRange("0", "32767");
        b->setWidthChars(6);
    }
    for (ui::Button* b : {&ScmdAyuBancoPro, &ScmdAyuCuentaBancoPro, &ScmdAyuBancoExt, &ScmdAyuCuentaBanco}) {
        b->setCaption("...");
        b->setWidthChars(3);
        // The lookup buttons stay out of the tab order, so the keyboard moves from field to field;
        // an empty own account opens its lookup by itself on exit.
        b->setTabStop(false);
    }
    // These boxes show names read from the tables. No enabling helper below lists them, so they
    // stay disabled in edit mode too.
    for (ui::TextBox* nombre : {&FtxtBancoPro, &FtxtnombrectabancoPro, &FtxtBancoExt}) {
        nombre->setEnabled(false);
        nombre->setTabStop(false);
        nombre->setWidthChars(30);
    }
    FtxtCuentaBancoPro.setMaxLength(20);  // BCT_CODIGOCTACTE
    FtxtCuentaBancoExt.setMaxLength(30);  // VAL_REC_CODIGOCTACTE
    FtxtNumero.setMaxLength(30);          // VAL_NUMERODOC
    MlblFechaEmi.setCaption("Fecha Emisión : ");
    MlblFechaVen.setCaption("Fecha Vencimiento : ");
    MlblNumero.setCaption(interdeposito ? "Interdepósito Número:" : "Depósito Número:");

    putInRow({&MlblBancoPro, &FintBancoPro, &ScmdAyuBancoPro, &FtxtBancoPro});
    putInRow({&MlblCuentaBancoPro, &FtxtCuentaBancoPro, &ScmdAyuCuentaBancoPro, &FtxtnombrectabancoPro});
    putInRow({&MlblBancoExt, &FintBancoExt, &ScmdAyuBancoExt, &FtxtBancoExt});
    putInRow({&MlblCuentaBancoExt, &FtxtCuentaBancoExt, &ScmdAyuCuentaBanco});
    SfrmCtaPropia.setLayoutRow(fila::CtaPropia);
    SfrmCtaExterna.setLayoutRow(fila::CtaExterna);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MlblFechaEmi, &FmskFechaEmi, &MlblFechaVen, &FmskFechaVen})
        c->setLayoutRow(fila::Fechas);
    MlblNumero.setLayoutRow(fila::Numero);
    FtxtNumero.setLayoutRow(fila::Numero);
    // The external account's type belongs to the interdeposit. Code shared with the deposit has to
    // test McboTipoCuenta before using it, or pass it to habilitar, which does so.
    if (interdeposito) {
        MlblTipoCuenta = &addTo<ui::Label>(SfrmCtaExterna, "MlblTipoCuenta");
        McboTipoCuenta = &addTo<ui::ComboBox>(SfrmCtaExterna, "McboTipoCuenta");
        MlblTipoCuenta->setCaption("Tipo :");
        McboTipoCuenta->setWidthChars(30);
        putInRow({MlblTipoCuenta, McboTipoCuenta});
        McboTipoCuenta->onLostFocus = [this] { McboTipoCuenta_LostFocus(); };
    }

    // The tab order: both accounts, the dates, the frame's currency and amounts, the number, then the
    // observation and the buttons.
    int orden = 0;
    // Skipping the missing combo keeps the numbers consecutive: FmskFechaEmi gets index 5 in an
    // interdeposit, after the combo's 4, and index 4 in a deposit.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintBancoPro, &FtxtCuentaBancoPro, &FintBancoExt, &FtxtCuentaBancoExt, McboTipoCuenta,
             &FmskFechaEmi, &FmskFechaVen, &FintMoneda, &FdblTotalMoneda, &FdblCambio, &FtxtNumero,
             &FtxtObservacion, &ScmdGrabar, &ScmdSalir})
        if (c) c->setTabIndex(orden++);

    // The value on entry lets the exit handler tell a new bank from a mere visit. Without it,
    // passing through the field would clear the account already entered.
    FintBancoPro.onGotFocus = [this] { BancoProAlEntrar = FintBancoPro.value(); };
    FintBancoPro.onLostFocus = [this] { FintBancoPro_LostFocus(); };
    FtxtCuentaBancoPro.onLostFocus = [this] { FtxtCuentaBancoPro_LostFocus(); };
    FintBancoExt.onGotFocus = [this] { BancoExtAlEntrar = FintBancoExt.value(); };
    FintBancoExt.onLostFocus = [this] { FintBancoExt_LostFocus(); };
    FtxtCuentaBancoExt.onLostFocus = [this] { FtxtCuentaBancoExt_LostFocus(); };
    FmskFechaEmi.onLostFocus = [this] { FmskFechaEmi_LostFocus(); };
    FmskFechaVen.onLostFocus = [this] { FmskFechaVen_LostFocus(); };
    FtxtNumero.onGotFocus = [this] { FtxtNumero_GotFocus(); };
    FtxtNumero.onLostFocus = [this] { FtxtNumero_LostFocus(); };
    ScmdAyuBancoPro.onClick = [this] { ScmdAyuBancoPro_Click(); };
    ScmdAyuCuentaBancoPro.onClick = [this] { ScmdAyuCuentaBancoPro_Click(); };
    ScmdAyuBancoExt.onClick = [this] { ScmdAyuBancoExt_Click(); };
    ScmdAyuCuentaBanco.onClick = [this] { ScmdAyuCuentaBanco_Click(); };
}

// The two concrete dialogs add no behaviour here; the flag they hand to the shared class selects
// the variant.
IEMFRMValorDeposito::IEMFRMValorDeposito(data::Session& s) : DialogoDepositoBancario(s, false) {}

IEMFRMValorInterdeposito::IEMFRMValorInterdeposito(data::Session& s) : DialogoDepositoBancario(s, true) {}

bool DialogoDepositoBancario::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    // A null number becomes 0, which later steps read as "not given" because they test for values
    // above 0. The result is true for a name taken here and false for one refused; other names,
    // including TipoModificacion in a deposit, go to DialogoValor.
    if (nombre == "TipoModificacion" && interdeposito_)
        TipoModificacion = v.isNull() ? 0 : v.toByte();
    else if (nombre == "FechaEmisionControl")
        FechaEmisionControl = v.isNull() ? "" : os::Trim(v.toText());
    else if (nombre == "FI_UenCuenta")
        FI_UenCuenta = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "FI_CodigoCuenta")
        FI_CodigoCuenta = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_Beneficiario")
        FI_Beneficiario = v.toText();
    else if (nombre == "FI_BancoExt")
        FI_BancoExt = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "FI_BancoCuentaExt")
        FI_BancoCuentaExt = v.toText();
    else if (interdeposito_ &&
             (nombre == "FI_CodigoMoneda" || nombre == "FI_Cambio" || nombre == "FI_MonedaFija"))
        return false;  // its currency comes from the line and the own account only
    else
        return DialogoValor::AsignarPropiedad(nombre, v);
    return true;
}

// Reads the direction from the shared line at each call instead of keeping a copy, so titles,
// locks and checks follow the line currently loaded. A value other than 1 counts as outgoing.
bool DialogoDepositoBancario::Ingreso() const {
    return s_.LineaValor.VAL_VALORINGEGR == 1;
}

std::string DialogoDepositoBancario::Titulo(bool ingreso) const {
    if (interdeposito_) return ingreso ? "Ingreso de Interdepósito" : "Egreso de Interdepósito";
    return ingreso ? "Ingreso de Depósito" : "Egreso de Depósito";
}

// ---- first activation, loading and enabling

void DialogoDepositoBancario::PrepararActivacion() {
    // Clearing the number kept from an earlier opening lets this one take its own in
    // FtxtNumero_GotFocus. The recordsets are emptied so that a former bank or account cannot
    // supply a name or currency.
    NumeroTomado = 0;
    RsBancoPro.reset();
    RsCuentaPro.reset();
    RsBancoExt.reset();
    // An incoming deposit goes into the account the user names, whatever the document fixes.
    if (!interdeposito_ && Ingreso()) FI_MonedaFija = 0;
}

void DialogoDepositoBancario::CargarCamposPropios() {
    const data::LineaValor& l = s_.LineaValor;
    auto mostrar = [this](ui::Control& c, std::string valor, const std::string& formato = "") {
        forms::CMAsignaControl(*this, c, false, formato, valor);
    };
    // The order below matters: a bank code must be in its control before AbrirBanco reads it from
    // there, the row must be open before its name is shown, and the own bank must be set before
    // AbrirCuentaPropia, which searches by bank and account together.
    const bool ingreso = Ingreso();
    if (interdeposito_) {
        // The list has to be filled before SeleccionarTipoCuenta looks for the line's type in it
        // further down.
        LlenarComboTipoCuenta();
        McboTipoCuenta->setListIndex(-1);
        McboTipoCuenta->setText("");
    }
    // The own side: the receiver of an incoming line; of an outgoing one the issuer (interdeposit)
    // or nothing (deposit). The external side the other way round.
    std::string bancoPro = ingreso ? l.VAL_RECEPTOR : (interdeposito_ ? l.VAL_EMISOR : "0");
    // Example: with VAL_EMISOR "11" and VAL_RECEPTOR "72", an outgoing interdeposit shows 11 as
    // own bank and 72 as external, and an incoming one the reverse. A deposit uses the receiver
    // fields alone: 72 is the own bank when incoming, the external one when outgoing, and the
    // other side shows 0.
    std::string cuentaPro = ingreso ? l.VAL_REC_CODIGOCTACTE : (interdeposito_ ? l.VAL_EMI_CODIGOCTACTE : "");
    std::string bancoExt = !ingreso ? l.VAL_RECEPTOR : (interdeposito_ ? l.VAL_EMISOR : "0");
    std::string cuentaExt =
        !ingreso ? l.VAL_REC_CODIGOCTACTE : (interdeposito_ ? l.VAL_EMI_CODIGOCTACTE : "");
    mostrar(FintBancoPro, os::Trim(bancoPro));
    AbrirBanco(FintBancoPro, RsBancoPro);
    LlenarNombreBanco(RsBancoPro, FtxtBancoPro);
    mostrar(FtxtCuentaBancoPro, cuentaPro);
    AbrirCuentaPropia();
    // Without a denomination the name box is blanked, so it cannot keep the name of an account
    // shown before.
    const db::Value nombreCuenta = data::CampoSiHay(&RsCuentaPro, "BCT_DENOMINACION");
    FtxtnombrectabancoPro.setText(nombreCuenta.isNull() ? "" : os::Trim(nombreCuenta.toText()));
    mostrar(FintBancoExt, os::Trim(bancoExt));
    AbrirBanco(FintBancoExt, RsBancoExt);
    LlenarNombreBanco(RsBancoExt, FtxtBancoExt);
    mostrar(FtxtCuentaBancoExt, cuentaExt);
    // In an interdeposit VAL_CLASEDOC carries the type of the external account;
    // EscribirCamposPropios stores it there, with 0 for none chosen.
    if (interdeposito_) SeleccionarTipoCuenta(l.VAL_CLASEDOC);
    mostrar(FmskFechaEmi, l.VAL_FECHAEMISION, "AAAAMMDD");
    // An outgoing deposit has no due date.
    if (interdeposito_ || ingreso) mostrar(FmskFechaVen, l.VAL_FECHAVENCIMIENTO, "AAAAMMDD");
    // The rate as stored, also 0, but for an outgoing deposit (the frame's: the document's rate for
    // its currency, else 1).
    if (interdeposito_ || ingreso) mostrar(FdblCambio, l.VAL_CAMBIOMONEDA.toFixed());
    // Kept apart from the control so that ValidarNumero can recognise an unchanged number in the
    // restricted edit, where it is not looked up again.
    NumeroCargado = l.VAL_NUMERODOC;
    mostrar(FtxtNumero, l.VAL_NUMERODOC);
}

void DialogoDepositoBancario::HabilitarCamposPropios(bool edicion) {
    // Locks the dialog's own fields for consultation and returns before the presets, so that
    // viewing a line does not fill in accounts it does not hold.
    if (!edicion) {
        HabilitarLadoPropio(false);
        HabilitarLadoExterno(false);
        habilitar({&FmskFechaEmi, &FmskFechaVen, &FtxtNumero}, false);
        // The deposit's chooser still shows the registered accounts, for consultation.
        ScmdAyuCuentaBanco.setEnabled(!interdeposito_);
        return;
    }
    // Runs before the caller's presets. Both act on an empty external side alone, so the single
    // registered account, when there is one, takes precedence over FI_BancoExt and
    // FI_BancoCuentaExt.
    if (interdeposito_) PresetCuentaUnica();
    if (interdeposito_ ? !Restringida() : !Ingreso()) PresetsCuentaExterna();
    // The restricted edit leaves the external account and the number open. In an interdeposit
    // these are also the fields that ValidarDialogo checks in this mode, so the two methods must
    // be changed together.
    if (Restringida()) {
        HabilitarLadoPropio(false);
        habilitar({&FmskFechaEmi, &FmskFechaVen, &FintMoneda, &ScmdAyuMoneda, &FdblTotalMoneda, &FdblCambio,
                   &FtxtObservacion},
                  false);
        HabilitarLadoExterno(true);
        FtxtNumero.setEnabled(true);
        return;
    }
    // Lines that involve an own account keep the currency locked while it matches that account. An
    // outgoing deposit is left out because it has no own account.
    if ((interdeposito_ || Ingreso()) && MonedaFijadaPorCuenta())
        habilitar({&FintMoneda, &ScmdAyuMoneda}, false);
    if (interdeposito_) return;
    if (Ingreso()) {
        // An incoming deposit stores its own account as receiver and nothing from the external
        // side, so those fields are not open for typing.
        habilitar({&FintBancoExt, &ScmdAyuBancoExt, &FtxtCuentaBancoExt}, false);
    } else {
        // An outgoing deposit stores the external account as receiver; the own account and the due
        // date play no part in it.
        HabilitarLadoPropio(false);
        FmskFechaVen.setEnabled(false);
    }
}

void DialogoDepositoBancario::HabilitarLadoPropio(bool habilitado) {
    habilitar({&FintBancoPro, &ScmdAyuBancoPro, &FtxtCuentaBancoPro, &ScmdAyuCuentaBancoPro}, habilitado);
}

void DialogoDepositoBancario::HabilitarLadoExterno(bool habilitado) {
    habilitar({&FintBancoExt, &ScmdAyuBancoExt, &FtxtCuentaBancoExt, &ScmdAyuCuentaBanco, McboTipoCuenta},
              habilitado);
}

ui::Control& DialogoDepositoBancario::PrimerCampo() {
    // A restricted interdeposit and an outgoing deposit start at the external bank, because their
    // own side is locked and cannot take the focus.
    const bool externo = interdeposito_ ? Restringida() : !Ingreso();
    return externo ? static_cast<ui::Control&>(FintBancoExt) : FintBancoPro;
}

// The caller's presets of an empty external side (the documents pass none).
void DialogoDepositoBancario::PresetsCuentaExterna() {
    // A bank or an account already present stops the presets, so a partly filled side is not mixed
    // with values from elsewhere.
    if (!sinBanco(FintBancoExt) || !os::Trim(FtxtCuentaBancoExt.text()).empty()) return;
    if (FI_BancoExt > 0) PonerBancoExterno(FI_BancoExt, "");
    // Independent of the bank: the account text can be preset even when FI_BancoExt is 0. The call
    // above passes an empty account, which leaves this field as it was.
    if (!FI_BancoCuentaExt.empty()) FtxtCuentaBancoExt.setText(FI_BancoCuentaExt);
}

// The current account's only registered bank account, into an empty external side.
void DialogoDepositoBancario::PresetCuentaUnica() {
    if (!sinBanco(FintBancoExt) || !os::Trim(FtxtCuentaBancoExt.text()).empty()) return;
    // Without a complete current account, branch and code both above 0, there is nothing to look
    // up.
    if (FI_UenCuenta <= 0 || FI_CodigoCuenta <= 0) return;
    std::int16_t banco = 0;
    std::string numero, cbu;
    if (!ObtenerCtaBancariaUnicaMaestroCuentas(s_, FI_UenCuenta, FI_CodigoCuenta, banco, numero, cbu)) return;
    // Bank and number are taken as a pair; if one is missing the external side stays empty for the
    // user.
    if (banco > 0 && !os::Trim(numero).empty()) PonerBancoExterno(banco, os::Trim(numero));
}

void DialogoDepositoBancario::PonerBancoExterno(std::int16_t banco, const std::string& cuenta) {
    // AbrirBanco reads the code from the control, so the value is set first and the name comes
    // from the row opened afterwards. The code is not validated here:
    // SeguirTrasSeleccionCtaBancaria checks it after the chooser, and ValidarDialogo checks it
    // again.
    FintBancoExt.setValue(std::to_string(banco));
    AbrirBanco(FintBancoExt, RsBancoExt);
    LlenarNombreBanco(RsBancoExt, FtxtBancoExt);
    if (!cuenta.empty()) FtxtCuentaBancoExt.setText(cuenta);
}

void DialogoDepositoBancario::AbrirBanco(ui::IntegerBox& campo, data::Recordset& rs) {
    // Emptied before the test for a blank field, so that a field without a bank ends with no row
    // instead of the previous bank's.
    rs.reset();
    if (sinBanco(campo)) return;
    rs = conexionLectura(s_).query("SELECT BCO_CODIGO, BCO_DENOMINACION FROM IEBANCOS WHERE BCO_CODIGO = ?",
                                   {db::Value(codigoBanco(campo))});
}

void DialogoDepositoBancario::LlenarNombreBanco(const data::Recordset& rs, ui::TextBox& nombre) {
    const db::Value v = data::CampoSiHay(&rs, "BCO_DENOMINACION");
    nombre.setText(v.isNull() ? "" : os::Trim(v.toText()));
}

void DialogoDepositoBancario::AbrirCuentaPropia() {
    RsCuentaPro.reset();
    const std::string cuenta = os::Trim(FtxtCuentaBancoPro.text());
    if (cuenta.empty()) return;
    // The key is bank plus account, so the same account number at another bank does not match. The
    // row kept in RsCuentaPro later supplies both BCT_DENOMINACION and BCT_MONEDA.
    RsCuentaPro = conexionLectura(s_).query(
        "SELECT * FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
        {db::Value(codigoBanco(FintBancoPro)), db::Value(cuenta)});
}

std::int16_t DialogoDepositoBancario::MonedaCuentaPropia() {
    // An account without a currency counts as one in pesos. MonedaFijadaPorCuenta treats the same
    // null as "not fixed", so such an account starts the line in pesos and leaves the currency
    // open to change.
    const db::Value m = data::CampoSiHay(&RsCuentaPro, "BCT_MONEDA");
    return m.isNull() ? MonedaPesos() : m.toInt16();
}

// The own account is kept in the line's currency: the currency cannot change.
bool DialogoDepositoBancario::MonedaFijadaPorCuenta() const {
    // Example: an account in currency 2 fixes a line in currency 2; with the line in 3, or still
    // without a currency (0), it fixes nothing.
    const db::Value m = data::CampoSiHay(&RsCuentaPro, "BCT_MONEDA");
    const std::int16_t moneda = MonedaDialogo();
    return !m.isNull() && moneda > 0 && m.toInt16() == moneda;
}

void DialogoDepositoBancario::LlenarComboTipoCuenta() {
    ui::ComboBox& combo = *McboTipoCuenta;
    // The selection is remembered by its item data and not by its position, as positions can shift
    // when the list is read again.
    const int elegido = combo.listIndex();
    const long dato = elegido >= 0 ? combo.itemData(elegido) : 0;
    combo.clear();
    data::Recordset rs;
    AbrirClasesCuentasBancarias(rs);
    bool hubo = false;
    for (; data::TieneFila(&rs); rs->moveNext()) {
        hubo = true;
        const db::Value codigo = data::CampoSiHay(&rs, "CCB_CODIGO");
        // The item data is the numeric code that ends up in VAL_CLASEDOC; a code that is not
        // numeric gets 0, the value for no type.
        combo.addItem(forms::TextoItemCombo(codigo, data::CampoSiHay(&rs, "CCB_DENOMINACION"), 20),
                      codigo.isNumeric() ? codigo.toInt32() : 0);
    }
    combo.setListIndex(-1);
    combo.setText("");
    // Restores the earlier choice when there was one and rows were read; otherwise the combo stays
    // blank.
    if (hubo && elegido >= 0) combo.setListIndex(combo.findItemData(dato));
}

// The account types; on a failed read the error box, and no list.
void DialogoDepositoBancario::AbrirClasesCuentasBancarias(data::Recordset& rs) {
    // Emptied first, so that after a failed read the caller's loop finds no rows and leaves the
    // list empty.
    rs.reset();
    forms::ConManejoError(host(), false, [&] {
        rs = conexionLectura(s_).query(
            "SELECT CCB_CODIGO, CCB_DENOMINACION FROM IECLASESCUENTASBANC ORDER BY CCB_CODIGO");
        return true;
    });
}

void DialogoDepositoBancario::SeleccionarTipoCuenta(std::uint8_t tipo) {
    // Type 0 is not searched, because an item whose code is not numeric also carries 0 and would
    // be selected by mistake.
    const int i = tipo == 0 ? -1 : McboTipoCuenta->findItemData(tipo);
    McboTipoCuenta->setListIndex(i);
    if (i < 0) McboTipoCuenta->setText("");
}

// ---- the field checks

DialogoDepositoBancario::Campo DialogoDepositoBancario::CampoDeNumero(int numero) const {
    // Translates a field number into the shared Campo values. Deposit numbers, and those up to the
    // external account, pass unchanged. In an interdeposit 11 is the account type and the other
    // later numbers move down by one: 12 becomes Campo 11, which in a deposit is number 11 itself.
    // The test for 11 must therefore come before the subtraction.
    if (!interdeposito_ || numero <= kCuentaExt) return static_cast<Campo>(numero);
    if (numero == 11) return kTipoCuenta;
    return static_cast<Campo>(numero - 1);
}

bool DialogoDepositoBancario::ValidarCampo(int numero, ui::Control& control, const std::string& etiqueta) {
    return Validar(CampoDeNumero(numero), control, etiqueta);
}

// Runs the rule of one field inside AplicarReglaCampo and tells whether the value was accepted.
// For banks and the own account the rule also leaves the row it found open, and the exit handlers
// rely on that row right after a true result.
bool DialogoDepositoBancario::Validar(Campo campo, ui::Control& control, const std::string& etiqueta) {
    return forms::AplicarReglaCampo(*this, control, [&] {
        switch (campo) {
            case kBancoPro:
                return ValidarBanco(FintBancoPro, RsBancoPro, false, etiqueta);
            case kCuentaPro:
                return ValidarCuentaPropia(etiqueta);
            case kBancoExt:
                // An incoming interdeposit may come from an unnamed bank.
                return ValidarBanco(FintBancoExt, RsBancoExt, interdeposito_ && Ingreso(), etiqueta);
            case kTipoCuenta:
                return ValidarTipoCuenta(etiqueta);
            case kFechaEmi:
                return ValidarFechaEmision();
            case kFechaVen:
                return ValidarFechaVencimiento();
            case kMoneda:
                return ValidarCampoMoneda();
            case kTotalMoneda:
                return ValidarCampoImporte(FdblTotalMoneda, etiqueta);
            case kCambio:
                return ValidarCampoImporte(FdblCambio, etiqueta);
            case kNumero:
                return ValidarNumero(etiqueta);
            default:
                return true;  // the external account: any text
        }
    });
}

bool DialogoDepositoBancario::ValidarBanco(ui::IntegerBox& campo, data::Recordset& rs, bool opcional,
                                           const std::string& etiqueta) {
    // A blank bank passes or fails on opcional alone, without a query; a code that is given must
    // exist in IEBANCOS even where the bank is optional.
    if (sinBanco(campo)) return opcional || RechazarCampo(campo, obligatorio(etiqueta));
    AbrirBanco(campo, rs);
    return data::TieneFila(&rs) || RechazarCampo(campo, "Banco Inexistente");
}

bool DialogoDepositoBancario::ValidarCuentaPropia(const std::string& etiqueta) {
    if (os::Trim(FtxtCuentaBancoPro.text()).empty())
        return RechazarCampo(FtxtCuentaBancoPro, obligatorio(etiqueta));
    // The search uses the own bank's field as well, so the bank should be checked before the
    // account, the order ValidarDialogo follows.
    AbrirCuentaPropia();
    return data::TieneFila(&RsCuentaPro) || RechazarCampo(FtxtCuentaBancoPro, "Cuenta Inexistente");
}

// Within a week of the document's date, either way, and in its month.
bool DialogoDepositoBancario::ValidarFechaEmision() {
    const std::string t = forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, "AAAAMMDD");
    if (os::Trim(t).empty()) return RechazarCampo(FmskFechaEmi, obligatorio("Fecha de Emision"));
    const std::optional<db::DateTime> emision = fecha(t);
    if (!emision) return RechazarCampo(FmskFechaEmi, kFechaInvalida);
    // Without a document date there is no period to compare with, and a valid date is enough.
    if (FechaEmisionControl.empty()) return true;
    const std::optional<db::DateTime> control = db::DateTime::parse(FechaEmisionControl);
    // An unreadable document date is the caller's error and not the user's, so it is thrown
    // instead of being shown as a refusal of this field.
    if (!control) throw std::runtime_error("La fecha del comprobante no es válida: " + FechaEmisionControl);
    // The difference is in days. For a document of the 28th, the 21st passes (-7) and the 20th is
    // refused (-8); the 1st of the following month is refused as well, although it is less than a
    // week away.
    const double dias = emision->toSerial() - control->toSerial();
    if (dias < -7 || dias > 7 || emision->year != control->year || emision->month != control->month)
        return RechazarCampo(FmskFechaEmi, kFechaInvalida);
    return true;
}

// Not more than a week before the emission (checked against a valid emission date only: an invalid
// one is refused by its own check).
bool DialogoDepositoBancario::ValidarFechaVencimiento() {
    const std::string t = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, "AAAAMMDD");
    if (os::Trim(t).empty()) return RechazarCampo(FmskFechaVen, obligatorio("Fecha de Vencimiento"));
    const std::optional<db::DateTime> vencimiento = fecha(t);
    if (!vencimiento) return RechazarCampo(FmskFechaVen, kFechaInvalida);
    const std::optional<db::DateTime> emision =
        fecha(forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, "AAAAMMDD"));
    // There is no upper limit. With an emission on the 10th, a due date on the 3rd gives -7 and
    // passes, while the 2nd gives -8 and is refused.
    if (emision && vencimiento->toSerial() - emision->toSerial() < -7)
        return RechazarCampo(FmskFechaVen, kFechaInvalida);
    return true;
}

// Required; not booked already on the own account that day. An outgoing deposit goes to another's
// account and is not looked up; the restricted edit looks up a changed number only.
bool DialogoDepositoBancario::ValidarNumero(const std::string& etiqueta) {
    const std::string numero = os::Trim(FtxtNumero.text());
    if (numero.empty()) return RechazarCampo(FtxtNumero, obligatorio(etiqueta));
    if (!interdeposito_ && !Ingreso()) return true;
    // The number loaded with the line may already be booked by that same line, so looking it up
    // again would refuse an edit that left it alone.
    if (Restringida() && numero == os::Trim(NumeroCargado)) return true;
    const std::optional<db::DateTime> emision =
        fecha(forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, "AAAAMMDD"));
    // The lookup needs the day. Without a valid emission date the number passes here, and the date
    // is refused by its own rule.
    if (!emision) return true;
    // Outgoing deposits have already returned above, so a deposit reaching this point is incoming
    // and is searched under BDTER; an interdeposit uses IDTER when incoming and IDPRO when
    // outgoing.
    const char* concepto = !interdeposito_ ? "BDTER" : Ingreso() ? "IDTER" : "IDPRO";
    if (ExisteMovimientoBancario(s_, codigoBanco(FintBancoPro), os::Trim(FtxtCuentaBancoPro.text()), *emision,
                                 "MB", concepto, numero))
        return RechazarCampo(FtxtNumero, "Comprobante Existente");
    return true;
}

bool DialogoDepositoBancario::ValidarTipoCuenta(const std::string& etiqueta) {
    return forms::ValidarCombo(*this, *McboTipoCuenta, etiqueta);
}

// ---- the whole check and the duplicate line

bool DialogoDepositoBancario::ValidarDialogo() {
    // Each chain of && stops at the first refusal, so the user deals with one field at a time.
    // Banks come before accounts because the account search reads the bank, and the duplicate test
    // comes last because it compares values already checked. A restricted interdeposit skips its
    // locked fields and the duplicate test.
    if (interdeposito_) {
        const bool completa = !Restringida();
        return (!completa || (Validar(kBancoPro, FintBancoPro, "Codigo de Banco") &&
                              Validar(kCuentaPro, FtxtCuentaBancoPro, "Cuenta Bancaria"))) &&
               Validar(kBancoExt, FintBancoExt, "Codigo de Banco") &&
               Validar(kCuentaExt, FtxtCuentaBancoExt, "Cuenta Bancaria Externa") &&
               Validar(kTipoCuenta, *McboTipoCuenta, "Tipo Cuenta Bancaria Externa") &&
               (!completa || (Validar(kFechaEmi, FmskFechaEmi, "Fecha de Emision") &&
                              Validar(kFechaVen, FmskFechaVen, "Fecha de Vencimiento") &&
                              Validar(kMoneda, FintMoneda, "Codigo de Moneda") &&
                              Validar(kTotalMoneda, FdblTotalMoneda, "Total Moneda") &&
                              Validar(kCambio, FdblCambio, "Cambio"))) &&
               Validar(kNumero, FtxtNumero, "Numero de Interdeposito") &&
               (!completa || VerificarLineaExistente());
    }
    // An incoming deposit needs its own account and a due date, an outgoing one just the external
    // bank. Checking the due date ahead of the emission is harmless: its rule reads the emission
    // field itself and ignores an invalid date there.
    const bool lado = Ingreso() ? Validar(kBancoPro, FintBancoPro, "Codigo de Banco") &&
                                      Validar(kCuentaPro, FtxtCuentaBancoPro, "Cuenta Bancaria") &&
                                      Validar(kFechaVen, FmskFechaVen, "Fecha de Vencimiento")
                                : Validar(kBancoExt, FintBancoExt, "Codigo de Banco");
    return lado && Validar(kFechaEmi, FmskFechaEmi, "Fecha de Emision") &&
           Validar(kMoneda, FintMoneda, "Codigo de Moneda") &&
           Validar(kTotalMoneda, FdblTotalMoneda, "Total Moneda") && Validar(kCambio, FdblCambio, "Cambio") &&
           Validar(kNumero, FtxtNumero, "Número de Depósito Bancario") && VerificarLineaExistente();
}

// Rows of the same class with this line's bank, account and number (each as it is stored: the
// number and the account trimmed); the row being edited is not compared. Without a grid, none.
bool DialogoDepositoBancario::VerificarLineaExistente() {
    if (!FI_SpreadValores) return true;
    return forms::AplicarReglaCampo(*this, FtxtNumero, [&] {
        const data::LineaValor& l = s_.LineaValor;
        // The side compared is the one that identifies the line: the external account for an
        // outgoing deposit, the own account otherwise.
        const bool propio = interdeposito_ || Ingreso();
        const std::int16_t banco = codigoBanco(propio ? FintBancoPro : FintBancoExt);
        const std::string cuenta = os::Trim((propio ? FtxtCuentaBancoPro : FtxtCuentaBancoExt).text());
        const std::string numero = os::Trim(FtxtNumero.text());
        // The columns must follow EscribirCamposPropios. An outgoing interdeposit stores its own
        // account as issuer; in the other three cases the compared account is stored as receiver,
        // including the external one of an outgoing deposit.
        const bool emisor = interdeposito_ && !Ingreso();
        const std::int32_t colBanco = emisor ? l.COL_VAL_EMISOR : l.COL_VAL_RECEPTOR;
        const std::int32_t colCuenta = emisor ? l.COL_VAL_EMI_CODIGOCTACTE : l.COL_VAL_REC_CODIGOCTACTE;
        const std::int32_t clase = interdeposito_ ? kValorInterdeposito : kValorDeposito;
        // Bank, account and number must coincide together. Number 45 on account 123 of bank 11
        // does not clash with number 45 on another account of that bank.
        if (!ExisteOtraLineaGrilla(clase, [&](std::int32_t f) {
                return NumeroCeldaGrilla(f, colBanco) == banco &&
                       os::Trim(CeldaGrilla(f, colCuenta)) == cuenta &&
                       os::Trim(CeldaGrilla(f, l.COL_VAL_NUMERODOC)) == numero;
            }))
            return true;
        // The refusal is placed on the number, or on the Grabar button when the number is disabled
        // and cannot take the focus.
        return RechazarCampo(
            FtxtNumero.enabled() ? static_cast<ui::Control&>(FtxtNumero) : ScmdGrabar,
            interdeposito_ ? "Linea de Interdeposito Existente" : "Linea de Deposito Existente");
    });
}

// ---- Grabar and Salir

void DialogoDepositoBancario::EscribirCamposPropios(data::LineaValor& l) {
    // The reverse of CargarCamposPropios: a change in how one maps the sides to issuer and
    // receiver has to be made in the other, or a saved line would reopen with its accounts
    // swapped. Trimming here also matches the trimmed comparison in VerificarLineaExistente.
    const std::string bancoPro = os::Trim(FintBancoPro.value());
    const std::string cuentaPro = os::Trim(FtxtCuentaBancoPro.text());
    const std::string bancoExt = os::Trim(FintBancoExt.value());
    const std::string cuentaExt = os::Trim(FtxtCuentaBancoExt.text());
    // A deposit has one account to store and writes the receiver fields, leaving VAL_EMISOR and
    // VAL_EMI_CODIGOCTACTE untouched.
    if (!interdeposito_) {
        l.VAL_RECEPTOR = Ingreso() ? bancoPro : bancoExt;
        l.VAL_REC_CODIGOCTACTE = Ingreso() ? cuentaPro : cuentaExt;
    } else if (Ingreso()) {
        l.VAL_EMISOR = bancoExt;
        l.VAL_EMI_CODIGOCTACTE = cuentaExt;
        l.VAL_RECEPTOR = bancoPro;
        l.VAL_REC_CODIGOCTACTE = cuentaPro;
    } else {
        l.VAL_EMISOR = bancoPro;
        l.VAL_EMI_CODIGOCTACTE = cuentaPro;
        l.VAL_RECEPTOR = bancoExt;
        l.VAL_REC_CODIGOCTACTE = cuentaExt;
    }
    if (interdeposito_) {
        // With no item selected the type is stored as 0, which SeleccionarTipoCuenta shows again
        // as a blank combo.
        const int i = McboTipoCuenta->listIndex();
        l.VAL_CLASEDOC = static_cast<std::uint8_t>(i >= 0 ? McboTipoCuenta->itemData(i) : 0);
    }
    // Read in the same format that CargarCamposPropios uses to show the dates, so a stored date
    // survives being loaded and saved.
    l.VAL_FECHAEMISION = forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, "AAAAMMDD");
    l.VAL_FECHAVENCIMIENTO = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, "AAAAMMDD");
    l.VAL_NUMERODOC = os::Trim(FtxtNumero.text());
}

void DialogoDepositoBancario::LimpiarCamposPropios() {
    // Lifts the locks that an earlier line may have left; HabilitarCamposPropios sets those that
    // suit the line and the mode.
    HabilitarLadoPropio(true);
    HabilitarLadoExterno(true);
    habilitar({&FmskFechaEmi, &FmskFechaVen, &FtxtNumero}, true);
    FintBancoPro.setValue("0");
    FintBancoExt.setValue(interdeposito_ ? "" : "0");
    // The casts give the list one element type: the controls belong to different classes, and the
    // language cannot deduce a common base from mixed pointers.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FtxtBancoPro), static_cast<ui::Edit*>(&FtxtCuentaBancoPro),
                        static_cast<ui::Edit*>(&FtxtnombrectabancoPro), static_cast<ui::Edit*>(&FtxtBancoExt),
                        static_cast<ui::Edit*>(&FtxtCuentaBancoExt), static_cast<ui::Edit*>(&FmskFechaEmi),
                        static_cast<ui::Edit*>(&FmskFechaVen), static_cast<ui::Edit*>(&FtxtNumero)})
        e->setText("");
    if (McboTipoCuenta) {
        McboTipoCuenta->setListIndex(-1);
        McboTipoCuenta->setText("");
    }
}

void DialogoDepositoBancario::CerrarRecordsetsPropios() {
    RsBancoPro.reset();
    RsCuentaPro.reset();
    RsBancoExt.reset();
}

// ---- the exits

void DialogoDepositoBancario::FintBancoPro_LostFocus() {
    // The lookup and Salir buttons are the ways out of a field with a wrong value, so they are
    // handed to CMCancelLostFocus; when it answers true the exit runs no check.
    if (forms::CMCancelLostFocus(*this, FintBancoPro, {&ScmdAyuBancoPro, &ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!Validar(kBancoPro, FintBancoPro, "Codigo de Banco")) return false;
        // Reached after Validar has opened RsBancoPro for the typed code, which is where
        // CambioBancoPropio takes the new name from.
        if (FintBancoPro.value() != BancoProAlEntrar) CambioBancoPropio();
        return true;
    });
}

// Another own bank: its name, and its account to be chosen again.
void DialogoDepositoBancario::CambioBancoPropio() {
    // An account belongs to its bank, so the number, its name and its row are dropped together. If
    // RsCuentaPro were kept, MonedaFijadaPorCuenta would go on answering for the former account.
    LlenarNombreBanco(RsBancoPro, FtxtBancoPro);
    habilitar({&FtxtCuentaBancoPro, &ScmdAyuCuentaBancoPro}, true);
    FtxtCuentaBancoPro.setText("");
    FtxtnombrectabancoPro.setText("");
    RsCuentaPro.reset();
}

void DialogoDepositoBancario::FtxtCuentaBancoPro_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCuentaBancoPro, {&ScmdAyuCuentaBancoPro, &ScmdSalir})) return;
    // An empty account is not refused at once: the lookup opens, and its handler then checks and
    // accepts whatever the field holds.
    if (os::Trim(FtxtCuentaBancoPro.text()).empty()) {
        ScmdAyuCuentaBancoPro_Click();
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        if (!Validar(kCuentaPro, FtxtCuentaBancoPro, "Codigo de Cuenta Bancaria")) return false;
        AceptarCuentaPropia();
        return true;
    });
}

// The accepted own account: its name, and the line in its currency (locked when the account has
// one), pesos at 1.
void DialogoDepositoBancario::AceptarCuentaPropia() {
    // Needs RsCuentaPro open on the accepted account, which Validar(kCuentaPro) has just done in
    // both callers.
    const db::Value nombre = data::CampoSiHay(&RsCuentaPro, "BCT_DENOMINACION");
    FtxtnombrectabancoPro.setText(nombre.isNull() ? "" : os::Trim(nombre.toText()));
    FintMoneda.setValue(std::to_string(MonedaCuentaPropia()));
    AbrirMonedaCampo();
    LlenarMoneda();
    // Asked after FintMoneda has received the account's currency, since the answer compares the
    // two. An account without a currency gives false: the line is set to pesos, but the user can
    // change it.
    const bool fija = MonedaFijadaPorCuenta();
    habilitar({&FintMoneda, &ScmdAyuMoneda}, !fija);
    // For another currency the rate keeps its present value and is opened for typing.
    if (MonedaDialogo() == MonedaPesos()) {
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
    } else {
        FdblCambio.setEnabled(true);
    }
    // Last, once currency and rate are settled, so that the total in pesos does not stay at the
    // figure for the previous ones.
    CalcularTotalPesos();
}

void DialogoDepositoBancario::FintBancoExt_LostFocus() {
    // The account chooser is in the list too because it can fill in the bank itself; going to it
    // from an empty bank field should not be refused.
    if (forms::CMCancelLostFocus(*this, FintBancoExt, {&ScmdAyuBancoExt, &ScmdAyuCuentaBanco, &ScmdSalir}))
        return;
    forms::ConManejoError(host(), false, [&] {
        if (!Validar(kBancoExt, FintBancoExt, "Codigo de Banco")) return false;
        if (FintBancoExt.value() != BancoExtAlEntrar) CambioBancoExterno();
        return true;
    });
}

// Another external bank: its name, and its account (and type) to be given again.
void DialogoDepositoBancario::CambioBancoExterno() {
    // Expects RsBancoExt already open on the new bank; both callers see to that, one through
    // Validar and the other through AbrirBanco.
    LlenarNombreBanco(RsBancoExt, FtxtBancoExt);
    FtxtCuentaBancoExt.setEnabled(true);
    FtxtCuentaBancoExt.setText("");
    // A deposit has no type combo, so it must leave before the lines that use the pointer.
    if (!interdeposito_) return;
    habilitar({&ScmdAyuCuentaBanco, McboTipoCuenta}, true);
    McboTipoCuenta->setListIndex(-1);
    McboTipoCuenta->setText("");
}

void DialogoDepositoBancario::FtxtCuentaBancoExt_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCuentaBancoExt, {&ScmdAyuCuentaBanco, &ScmdSalir})) return;
    Validar(kCuentaExt, FtxtCuentaBancoExt, "Codigo de Cuenta Bancaria");
}

void DialogoDepositoBancario::McboTipoCuenta_LostFocus() {
    if (forms::CMCancelLostFocus(*this, *McboTipoCuenta, {&ScmdSalir})) return;
    Validar(kTipoCuenta, *McboTipoCuenta, "Tipo de Cuenta Bancaria Externa");
}

// A valid emission date is the due date of a line that has none yet (not the outgoing deposit's);
// a due-date field that already holds the focus is entered afresh with it.
void DialogoDepositoBancario::FmskFechaEmi_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FmskFechaEmi, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!Validar(kFechaEmi, FmskFechaEmi, "Fecha de Emision")) return false;
        if (!interdeposito_ && !Ingreso()) return true;
        // A due date already entered is left alone, even when the emission date has changed.
        if (!os::Trim(forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, "AAAAMMDD")).empty())
            return true;
        // The raw text is copied, without the display format, between the two date fields.
        FmskFechaVen.setUnFmtText(FmskFechaEmi.unFmtText());
        if (forms::EsControlActivo(*this, FmskFechaVen)) {
            forms::ActivarEstadoError(*this, ftxtprimerfoco, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, FmskFechaVen, nullptr, forms::SolapasVacias);
        }
        return true;
    });
}

void DialogoDepositoBancario::FmskFechaVen_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FmskFechaVen, {&ScmdSalir})) return;
    Validar(kFechaVen, FmskFechaVen, "Fecha de Vencimiento");
}

// The empty number field takes the branch's next bank number, once an opening: the numerator keeps
// it at once. Without a number (no numerator, exhausted, failed: its message was shown) the user
// types one.
void DialogoDepositoBancario::FtxtNumero_GotFocus() {
    // Only edit mode (2) takes a number, and a number already in the field is kept.
    if (Action != 2 || !os::Trim(FtxtNumero.text()).empty()) return;
    forms::ConManejoError(host(), false, [&] {
        // The number is remembered because taking one uses it up. If 1250 was taken and the user
        // clears the field and returns, 1250 is offered again instead of a further one. After a
        // failure NumeroTomado stays at 0, so the next entry into the field tries again.
        if (NumeroTomado == 0) {
            const std::int32_t n =
                TomarNumeroDebCreBancario(s_, interdeposito_ ? "Numeración de un Interdepósito Bancario"
                                                             : "Numeración de un Depósito Bancario");
            if (n > 0) NumeroTomado = n;
        }
        if (NumeroTomado > 0) FtxtNumero.setText(std::to_string(NumeroTomado));
        return true;
    });
}

void DialogoDepositoBancario::FtxtNumero_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtNumero, {&ScmdSalir})) return;
    Validar(kNumero, FtxtNumero, interdeposito_ ? "Número de Interdepósito" : "Número de Depósito Bancario");
}

// ---- the rate rule

// Pesos at 1, locked. An outgoing deposit in the document's currency takes the document's rate,
// locked; any other currency starts at 1, to be typed.
void DialogoDepositoBancario::ReglaCambio() {
    const std::int16_t moneda = MonedaDialogo();
    // Tested before the document's rate, so pesos get 1 whatever FI_Cambio holds.
    if (moneda == MonedaPesos()) {
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        return;
    }
    // Example for an outgoing deposit in a document with currency 2 at 950.5: choosing 2 sets
    // 950.5 and locks it, choosing 3 sets 1 and leaves it open. A document rate of 0 does not
    // count, and the line starts at 1 as well.
    const bool delDocumento =
        !interdeposito_ && !Ingreso() && moneda == FI_CodigoMoneda && FI_Cambio > db::Currency{};
    FdblCambio.setValue(delDocumento ? FI_Cambio.toFixed() : "1");
    FdblCambio.setEnabled(!delDocumento);
}

// ---- the lookups and the chooser

void DialogoDepositoBancario::ElegirBanco(ui::IntegerBox& campo) {
    setMousePointer(ui::MousePointer::Hourglass);
    forms::Apertura ayuda{s_, "MFRMAyuBancos"};
    ayuda.llamador = this;
    ayuda.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
    const bool abierta = forms::AbrirFormularioOAvisar(ayuda);
    setMousePointer(ui::MousePointer::Default);
    SfrmFondo.refresh();
    // A missing or non-positive selfila means that nothing was chosen, and the field keeps its
    // value. The presence of BCO_CODIGO is tested before it is read.
    if (!abierta || ayuda.resultado["selfila"].toInt32Or(-1) <= 0 || !ayuda.resultado.count("BCO_CODIGO"))
        return;
    const db::Value codigo = ayuda.resultado["BCO_CODIGO"];
    const std::string texto = codigo.isNull() ? "" : os::Trim(codigo.toText());
    // Choosing the bank that is already there must not clear the account entered for it.
    if (texto == campo.value()) return;
    campo.setValue(texto);
    // The own bank's name is not set here; ScmdAyuBancoPro_Click shows it once Validar has opened
    // the row. The external branch opens its row first because CambioBancoExterno reads the name
    // from it.
    if (&campo == &FintBancoPro) {
        habilitar({&FtxtCuentaBancoPro, &ScmdAyuCuentaBancoPro}, true);
        FtxtCuentaBancoPro.setText("");
        FtxtnombrectabancoPro.setText("");
        RsCuentaPro.reset();
    } else {
        AbrirBanco(FintBancoExt, RsBancoExt);
        CambioBancoExterno();
    }
}

void DialogoDepositoBancario::ScmdAyuBancoPro_Click() {
    forms::ConManejoError(host(), false, [&] {
        ElegirBanco(FintBancoPro);
        // Runs whether or not a bank was chosen, so closing the lookup over an empty field still
        // ends in the refusal, and the focus does not move on to the account.
        if (!Validar(kBancoPro, FintBancoPro, "Codigo de Banco")) return false;
        LlenarNombreBanco(RsBancoPro, FtxtBancoPro);
        Enfocar(FtxtCuentaBancoPro);
        return true;
    });
}

void DialogoDepositoBancario::ScmdAyuCuentaBancoPro_Click() {
    forms::ConManejoError(host(), false, [&] {
        {
            // The inner block ends the lifetime of the opening before the account is checked and
            // the focus moves.
            setMousePointer(ui::MousePointer::Hourglass);
            forms::Apertura ayuda{s_, "MFRMAyuBancosCuentas"};
            ayuda.llamador = this;
            // The lookup receives the own bank's code, or 0 when that field is blank.
            ayuda.propiedades = {{"Automatico", db::Value(false)},
                                 {"codigobanco", db::Value(codigoBanco(FintBancoPro))},
                                 {"Action", db::Value::byte(5)},
                                 {"primeractivacion", db::Value(true)}};
            const bool abierta = forms::AbrirFormularioOAvisar(ayuda);
            setMousePointer(ui::MousePointer::Default);
            SfrmFondo.refresh();
            if (abierta && ayuda.resultado["selfila"].toInt32Or(-1) > 0 &&
                ayuda.resultado.count("BCT_CODIGOCTACTE")) {
                const db::Value c = ayuda.resultado["BCT_CODIGOCTACTE"];
                const std::string cuenta = c.isNull() ? "" : os::Trim(c.toText());
                if (cuenta != FtxtCuentaBancoPro.text()) FtxtCuentaBancoPro.setText(cuenta);
            }
        }
        // Whatever the field now holds is checked, chosen or typed, so leaving the lookup without
        // a choice keeps a valid typed account and refuses an empty one.
        if (!Validar(kCuentaPro, FtxtCuentaBancoPro, "Cuenta Bancaria")) return false;
        AceptarCuentaPropia();
        // In a deposit the external side is passed over, because a line with an open own account
        // is incoming and has that side locked.
        Enfocar(interdeposito_ ? static_cast<ui::Control&>(FintBancoExt) : FmskFechaEmi);
        return true;
    });
}

void DialogoDepositoBancario::ScmdAyuBancoExt_Click() {
    forms::ConManejoError(host(), false, [&] {
        ElegirBanco(FintBancoExt);
        // An incoming interdeposit passes here with no bank, so the focus goes on to the account
        // even when nothing was chosen.
        if (!Validar(kBancoExt, FintBancoExt, "Codigo de Banco")) return false;
        LlenarNombreBanco(RsBancoExt, FtxtBancoExt);
        Enfocar(FtxtCuentaBancoExt);
        return true;
    });
}

bool DialogoDepositoBancario::PrepararSeleccionCtaBancaria() {
    // The chooser reports its choice through this session field. Clearing it first keeps an item
    // from an earlier use from being taken as the present one.
    s_.GLO_ItemCtaBancariaElegida = 0;
    return true;
}

// The registered bank accounts of the document's current account: the one chosen (with a bank and
// a number) becomes the external account.
void DialogoDepositoBancario::ScmdAyuCuentaBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The list belongs to a current account, so without one the handler ends here and the
        // focus step below is not reached.
        if (FI_UenCuenta <= 0 || FI_CodigoCuenta <= 0) {
            s_.GLO_Respuesta = db::Value(static_cast<std::int32_t>(
                host().msgBox("Debe tener una cta. cte. seleccionada", ui::msg::Critical, "Atención")));
            return false;
        }
        // Without the permission the chooser is not opened, but in edit mode the focus still moves
        // on at the end.
        if (permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCuentaBanco", 0)) {
            // The mode is passed through the session: "S" in edit mode, where a choice is taken,
            // and "C" otherwise.
            s_.GLO_Modo = Action == 2 ? "S" : "C";
            PrepararSeleccionCtaBancaria();
            // While another branch is simulated, the chooser opens just when the account's branch
            // has the NUMERADOR_CUENTAS numerator.
            if (data::SimulaOtraUen(s_) &&
                !data::ExisteNumeradorSucursal(s_, FI_UenCuenta, "NUMERADOR_CUENTAS")) {
                s_.GLO_Respuesta = db::Value(static_cast<std::int32_t>(
                    host().msgBox("Mientras simula otra Uen no se puede realizar la operación solicitada",
                                  ui::msg::Critical, "Atención")));
            } else {
                forms::Apertura grilla{s_, "MFRMGrillaMaestroCuentasCtasBancarias"};
                grilla.llamador = this;
                grilla.propiedades = {{"PrimeraActivacion", db::Value(true)},
                                      {"FPLIUen", db::Value(FI_UenCuenta)},
                                      {"FPLICodigoCuenta", db::Value(FI_CodigoCuenta)},
                                      {"FTXTNombre", db::Value(FI_Beneficiario)}};
                const bool abierta = forms::AbrirFormularioOAvisar(grilla);
                const db::Value& respuesta = s_.GLO_Respuesta;
                // A choice counts when the grid opened, the dialog is in edit mode, an item was
                // marked and the answer left in GLO_Respuesta is true. In consultation the list is
                // shown and the line stays as it was.
                if (abierta && Action == 2 && s_.GLO_ItemCtaBancariaElegida > 0 && !respuesta.isNull() &&
                    respuesta.toBool()) {
                    std::int16_t banco = 0;
                    std::string numero, cbu;
                    // The grid returns just the item's number, so bank and account are read from
                    // the register. Unless both are present, the external side keeps its former
                    // values.
                    if (ObtenerCtaBancariaMaestroCuentas(s_, FI_UenCuenta, FI_CodigoCuenta,
                                                         s_.GLO_ItemCtaBancariaElegida, banco, numero, cbu) &&
                        banco > 0 && !os::Trim(numero).empty())
                        PonerBancoExterno(banco, os::Trim(numero));
                }
            }
        }
        // In consultation the focus is left where it is, as the fields it would move to are
        // locked.
        if (Action == 2) SeguirTrasSeleccionCtaBancaria();
        return true;
    });
}

// Where the focus goes after the chooser, in edit mode.
void DialogoDepositoBancario::SeguirTrasSeleccionCtaBancaria() {
    ui::Control* siguiente = interdeposito_ ? static_cast<ui::Control*>(McboTipoCuenta) : &FmskFechaEmi;
    // A disabled bank is not checked, since the user could not correct it. An enabled one that is
    // blank takes the focus, and one that fails its rule stops the move to the next field.
    if (FintBancoExt.enabled()) {
        if (sinBanco(FintBancoExt)) {
            Enfocar(FintBancoExt);
            return;
        }
        if (!Validar(kBancoExt, FintBancoExt, "Codigo de Banco")) return;
        LlenarNombreBanco(RsBancoExt, FtxtBancoExt);
    }
    // The next field is tested because a lock may have disabled it, and then it cannot receive the
    // focus.
    if (siguiente->enabled()) Enfocar(*siguiente);
}

}  // namespace treasury
