/*
 * Shows and edits the bank voucher data of a value line in a modal window: code, number, division,
 * detail, dates and exchange rate. The caller's inputs land in plain members, the first activation
 * loads them into the controls, and only an accepted Grabar copies the controls back to the
 * members, from which the results are returned. The recordset of the voucher code is shared state:
 * it decides whether the code is numbered, and with that which fields are open and required, so
 * the code has to be read before the other fields are loaded or checked. The rate and the amount
 * in the account's currency are recomputed whenever the movement date or the rate is accepted.
 */
#include "treasury/library/value_lines/MFRMCompBancario.h"

#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "treasury/library/ConciliacionBancaria.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"
#include "treasury/library/value_lines/DialogoValor.h"
#include "treasury/library/value_lines/NumeracionBancaria.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace treasury {

namespace {

constexpr const char* kFecha = "AAAAMMDD";
constexpr const char* kFechaInvalida = "Fecha Invalida";

// Drops trailing spaces only. Leading ones stay, because in a voucher code the position counts:
// the first two characters are the type.
std::string recortar(std::string t) {
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

std::string texto(const db::Value& v) {
    return v.toText();
}

// A valid "yyyymmdd" date, or none.
std::optional<db::DateTime> fecha(const std::string& yyyymmdd) {
    // Blank text and text that fails the format check both give none, so a caller that must tell
    // "missing" from "invalid" tests for blank first.
    if (os::Trim(yyyymmdd).empty() || !forms::ValidarFecha(kFecha, yyyymmdd)) return std::nullopt;
    return db::DateTime::parse(yyyymmdd);
}

void habilitar(std::initializer_list<ui::Control*> controles, bool habilitado) {
    for (ui::Control* c : controles) c->setEnabled(habilitado);
}

void soloLectura(std::initializer_list<ui::TextBox*> campos) {
    for (ui::TextBox* c : campos) {
        c->setEnabled(false);
        c->setTabStop(false);
    }
}

}  // namespace

MFRMCompBancario::MFRMCompBancario(data::Session& s) : forms::Formulario(s.host, "MFRMCompBancario"), s_(s) {
    setCaption("Comprobante Bancario");
    PrepararVentanaValor(*this);
    // A place to park the focus: moving it here and then to a field makes that field's entry
    // happen anew, even if it held the focus before. It stays out of the tab order.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);

    MlblBanco.setCaption("Banco :");
    MlblCuenta.setCaption("Cuenta :");
    MlblMoneda.setCaption("Moneda :");
    MlblCodComp.setCaption("Código : ");
    MlblClaveComp.setCaption("Comprobante :");
    MlblDivComp.setCaption("División Comprobante :");
    MlblDetalle.setCaption("Detalle :");
    MlblFechaMov.setCaption("Fecha Movimiento : ");
    MlblFechaVen.setCaption("Fecha Vencimiento : ");
    MlblCambio.setCaption("Cambio:");
    MlblTotalMoneda.setCaption("Total Moneda:");
    MlblTotal.setCaption("Total Pesos:");
    for (ui::IntegerBox* b : {&FintBanco, &FintMoneda}) {
        b->setRange("0", "32767");
        b->setWidthChars(6);
    }
    FtxtCuenta.setMaxLength(20);  // BCT_CODIGOCTACTE
    FtxtCuenta.setWidthChars(20);
    // These names are filled from the lookups and never typed, so they are locked here once and no
    // later enabling touches them.
    soloLectura({&FtxtNombreBanco, &FtxtMoneda, &FtxtNombreCodComp});
    for (ui::TextBox* nombre : {&FtxtNombreBanco, &FtxtMoneda, &FtxtNombreCodComp}) nombre->setWidthChars(30);
    ScmdAyuCodComp.setCaption("...");
    ScmdAyuCodComp.setWidthChars(3);
    ScmdAyuCodComp.setTabStop(false);
    FtxtClaveComp.setMaxLength(50);
    FtxtClaveComp.setWidthChars(30);
    FtxtDivComp.setMaxLength(30);
    FtxtDivComp.setWidthChars(20);
    FtxtDetalle.setMaxLength(50);
    FtxtDetalle.setWidthChars(40);
    PrepararImportesValor({&FdblCambio, &FdblTotalMoneda, &FdblTotal});
    for (ui::DecimalBox* importe : {&FdblTotalMoneda, &FdblTotal}) {
        importe->setEnabled(false);
        importe->setTabStop(false);
    }
    ScmdGrabar.setCaption("Grabar");
    ScmdSalir.setCaption("&Salir");

    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblBanco, &FintBanco, &FtxtNombreBanco});
    fila(2, {&MlblCuenta, &FtxtCuenta, &MlblMoneda, &FintMoneda, &FtxtMoneda});
    fila(3, {&MlblCodComp, &FmskCodComp, &ScmdAyuCodComp, &FtxtNombreCodComp});
    fila(4, {&MlblClaveComp, &FtxtClaveComp, &MlblDivComp, &FtxtDivComp});
    fila(5, {&MlblDetalle, &FtxtDetalle});
    fila(6, {&MlblFechaMov, &FmskFechaMov, &MlblFechaVen, &FmskFechaVen});
    fila(7, {&MlblCambio, &FdblCambio, &MlblTotalMoneda, &FdblTotalMoneda});
    fila(8, {&ScmdGrabar, &MlblTotal, &FdblTotal, &ScmdSalir});
    int orden = 0;
    // The tab order follows the order of entry. The movement date comes before the due date and
    // the rate because leaving it can fill both.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintBanco, &FtxtCuenta, &FintMoneda, &FmskCodComp, &FtxtClaveComp, &FtxtDivComp, &FtxtDetalle,
             &FmskFechaMov, &FmskFechaVen, &FdblCambio, &ScmdGrabar, &ScmdSalir})
        c->setTabIndex(orden++);

    onActivate = [this] { Form_Activate(); };
    // Remembers the code on entry, so that leaving the field can tell a changed code from one
    // merely passed through.
    FmskCodComp.onGotFocus = [this] { CodigoAlEntrar = FmskCodComp.unFmtText(); };
    FmskCodComp.onLostFocus = [this] { FmskCodComp_LostFocus(); };
    ScmdAyuCodComp.onClick = [this] { ScmdAyuCodComp_Click(); };
    FtxtClaveComp.onGotFocus = [this] { FtxtClaveComp_GotFocus(); };
    FtxtClaveComp.onLostFocus = [this] { SoloValidar(kClave, FtxtClaveComp, "Comprobante"); };
    FtxtDivComp.onLostFocus = [this] { SoloValidar(kDivision, FtxtDivComp, "Division  de Comprobante"); };
    FtxtDetalle.onLostFocus = [this] { SoloValidar(kDetalle, FtxtDetalle, "Detalle"); };
    FmskFechaMov.onLostFocus = [this] { FmskFechaMov_LostFocus(); };
    FmskFechaVen.onLostFocus = [this] { SoloValidar(kFechaVen, FmskFechaVen, "Fecha de Vencimiento"); };
    FdblCambio.onLostFocus = [this] { FdblCambio_LostFocus(); };
    // Only the exit guard: it clears the Esc mark.
    ScmdGrabar.onLostFocus = [this] { forms::CMCancelLostFocus(*this, ScmdGrabar, {&ScmdSalir}); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
}

// Names are matched exactly, upper and lower case included, and an unknown one returns false. A
// null number or amount becomes 0 and a null flag false, so no input has to be present.
bool MFRMCompBancario::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = !v.isNull() && v.toBool();
    else if (nombre == "Action")
        Action = v.isNull() ? 0 : v.toByte();
    else if (nombre == "CuentaContable")
        CuentaContable = texto(v);
    else if (nombre == "afectacion")
        afectacion = texto(v);
    else if (nombre == "codigocomp")
        codigocomp = texto(v);
    else if (nombre == "clavecomp")
        clavecomp = texto(v);
    else if (nombre == "divcomp")
        divcomp = texto(v);
    else if (nombre == "detallecomp")
        detallecomp = texto(v);
    else if (nombre == "fechamov")
        fechamov = texto(v);
    else if (nombre == "FechaVen")
        FechaVen = texto(v);
    else if (nombre == "TOTALMONEDA")
        TOTALMONEDA = v.toCurrencyOr({});
    else if (nombre == "cambio")
        cambio = v.toCurrencyOr({});
    else if (nombre == "Total")
        Total = v.toCurrencyOr({});
    else if (nombre == "codigomonedabancaria")
        codigomonedabancaria = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "FechaEmisionControl")
        FechaEmisionControl = os::Trim(texto(v));
    else
        return false;
    return true;
}

// Reads the members, not the controls, which are already cleared by the time the window has
// closed. After Salir without Grabar the members still hold the inputs, so the caller gets its own
// values back.
void MFRMCompBancario::Devolver(forms::Apertura& a) const {
    a.resultado["codigocomp"] = db::Value(codigocomp);
    a.resultado["clavecomp"] = db::Value(clavecomp);
    a.resultado["divcomp"] = db::Value(divcomp);
    a.resultado["detallecomp"] = db::Value(detallecomp);
    a.resultado["fechamov"] = db::Value(fechamov);
    a.resultado["FechaVen"] = db::Value(FechaVen);
    a.resultado["TOTALMONEDA"] = db::Value(TOTALMONEDA);
    a.resultado["cambio"] = db::Value(cambio);
    a.resultado["Total"] = db::Value(Total);
    a.resultado["codigomonedabancaria"] = db::Value(codigomonedabancaria);
}

// ---- first activation and loading

void MFRMCompBancario::Form_Activate() {
    if (!primeractivacion) return;
    // Cleared before the load, so that a later activation, such as the return from the code help,
    // does not load the inputs again over what the user has typed.
    primeractivacion = false;
    // No number has been taken yet in this opening; FtxtClaveComp_GotFocus relies on 0 meaning
    // that.
    NumeroTomado = 0;
    forms::ConManejoError(host(), false, [&] {
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        CerrarRecordsets();
        if (Action == 2 || Action == 4) {
            setCaption("Comprobante Bancario");
            CargarFormulario();
            if (Action == 4) ScmdGrabar.setVisible(false);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        if (Action == 2) {
            // Parked first because Enfocar does nothing on a control that is already active. The
            // code field is thus entered after the load, and CodigoAlEntrar gets the loaded code.
            Enfocar(ftxtprimerfoco);
            Enfocar(FmskCodComp);
        } else if (Action == 4) {
            Enfocar(ScmdSalir);
        }
        return true;
    });
}

void MFRMCompBancario::CargarFormulario() {
    AbrirCuentaBancaria(CuentaContable);
    // The bank data come first: the voucher part takes the currency from FintMoneda to decide on
    // the rate.
    CargarDatosBanco();
    CargarDatosComprobante();
}

void MFRMCompBancario::AbrirCuentaBancaria(const std::string& cuentaFisica) {
    PR_Mae_BancosCuenta.reset();
    // Without an account the set stays closed. The fields read from it are then null, which shows
    // an empty bank and account and the peso as currency.
    if (os::Trim(cuentaFisica).empty()) return;
    PR_Mae_BancosCuenta = conexionLectura(s_).query("SELECT * FROM IEBANCOSCUENTA WHERE BCT_CUENTAFISICA = ?",
                                                    {db::Value(cuentaFisica)});
}

void MFRMCompBancario::CargarDatosBanco() {
    auto mostrar = [this](ui::Control& c, std::string valor) {
        forms::CMAsignaControl(*this, c, false, "", valor);
    };
    mostrar(FintBanco, os::Trim(texto(data::CampoSiHay(&PR_Mae_BancosCuenta, "BCT_CODIGOBANCO"))));
    RsBanco.reset();
    // A bank field without a usable code leaves the set closed, and the name below it comes out
    // blank.
    if (const std::optional<std::int16_t> banco = CodigoCampo16(FintBanco.value()))
        AbrirBanco(s_, *banco, RsBanco);
    FtxtNombreBanco.setText(os::Trim(texto(data::CampoSiHay(&RsBanco, "BCO_DENOMINACION"))));
    mostrar(FtxtCuenta, os::Trim(texto(data::CampoSiHay(&PR_Mae_BancosCuenta, "BCT_CODIGOCTACTE"))));
    const db::Value moneda = data::CampoSiHay(&PR_Mae_BancosCuenta, "BCT_MONEDA");
    // An account with no currency of its own is treated as a peso account.
    mostrar(FintMoneda, moneda.isNull() ? std::to_string(MonedaPesos()) : moneda.toText());
    RsMoneda.reset();
    if (const std::optional<std::int16_t> m = MonedaCampo()) AbrirMoneda(s_, *m, RsMoneda);
    FtxtMoneda.setText(os::Trim(texto(data::CampoSiHay(&RsMoneda, "MON_DENOMINACION"))));
    if (Action == 2)
        MostrarCambio(CambioTabla());
    else
        habilitar({&FintBanco, &FtxtCuenta, &FintMoneda}, false);
}

void MFRMCompBancario::CargarDatosComprobante() {
    auto mostrar = [this](ui::Control& c, std::string valor, const std::string& formato = "") {
        forms::CMAsignaControl(*this, c, false, formato, valor);
    };
    FmskCodComp.setUnFmtText(codigocomp);
    // Needs the code already in its field, and must come before CodigoNumerado, which reads the
    // set opened here.
    AbrirComprobante();
    FtxtNombreCodComp.setText(os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "tcc_denominacion"))));
    const bool numerado = CodigoNumerado();
    // For a code that is not numbered, the number and division received are not shown, and a later
    // Grabar returns them empty.
    mostrar(FtxtClaveComp, numerado ? clavecomp : "");
    mostrar(FtxtDivComp, numerado ? divcomp : "");
    mostrar(FtxtDetalle, detallecomp);
    mostrar(FmskFechaMov, fechamov, kFecha);
    mostrar(FmskFechaVen, FechaVen, kFecha);
    const bool extranjera = MonedaExtranjera();
    // The line's rate, else the session date's.
    if (!extranjera)
        MostrarCambio(db::Currency::fromUnits(db::Currency::kScale));
    else if (cambio > db::Currency{})
        MostrarCambio(cambio);
    else
        MostrarCambio(ObtenerCotizacionMoneda(s_, *MonedaCampo(), s_.GLO_FechaResto.yyyymmdd(), ""));
    // Runs after the rate is in its field, since the amount is worked out from the field and not
    // from the member.
    CalcularTotalMoneda();
    // Only the display is rounded to two decimals; Total keeps its value and goes back to the
    // caller unchanged.
    FdblTotal.setValue(db::roundHalfAwayFromZero(Total, 2).toFixed());
    if (Action == 2) {
        if (!numerado) habilitar({&FtxtClaveComp, &FtxtDivComp}, false);
        // In pesos the rate is fixed at 1, so the field is open for a foreign currency only.
        FdblCambio.setEnabled(extranjera);
        if (extranjera) {
            // The table's rate of the movement date now loaded, and the amount at that rate.
            MostrarCambio(CambioTabla());
            CalcularTotalMoneda();
        }
        return;
    }
    // Reached in view mode alone: the edit branch has returned, and each entry field is locked
    // here.
    habilitar({&FmskCodComp, &ScmdAyuCodComp, &FtxtClaveComp, &FtxtDivComp, &FtxtDetalle, &FmskFechaMov,
               &FmskFechaVen, &FdblCambio},
              false);
}

// The IETCOMPROB row of the code's type (its first two characters) and the IETCOMPROBTCODIGO row of
// the type and the code (the rest); a read that fails leaves no set.
void MFRMCompBancario::AbrirComprobante() {
    const std::string t = FmskCodComp.unFmtText();
    const std::string tipo = os::Trim(t.substr(0, std::min<std::size_t>(2, t.size())));
    const std::string codigo = t.size() > 2 ? os::Trim(t.substr(2)) : std::string();
    AbrirTipComprobante(s_, tipo, RsTipComprobante);
    // Closed before the test, so that a missing type or code cannot leave the row of the previous
    // code deciding whether this one is numbered.
    RsCodComprobante.reset();
    if (!tipo.empty() && !codigo.empty()) AbrirCodComprobante(s_, tipo, codigo, RsCodComprobante);
}

// Movement classes 21 and 35 carry a number and a division and are looked up among the movements.
bool MFRMCompBancario::CodigoNumerado() const {
    const db::Value clase = data::CampoSiHay(&RsCodComprobante, "TCC_CLASEMOV");
    // No row, or a row without a class, counts as not numbered: number and division are then not
    // required.
    if (clase.isNull()) return false;
    const std::int32_t c = clase.toInt32();
    return c == 21 || c == 35;
}

// A code just accepted: its name, and number and division open for a numbered code, else emptied
// and locked.
void MFRMCompBancario::HabilitarNumeracion() {
    FtxtNombreCodComp.setText(os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "tcc_denominacion"))));
    const bool numerado = CodigoNumerado();
    for (ui::TextBox* c : {&FtxtClaveComp, &FtxtDivComp}) {
        // Only a code that is not numbered loses its contents; changing from one numbered code to
        // another keeps the number and division already typed.
        if (!numerado) c->setText("");
        c->setEnabled(numerado);
    }
}

// ---- currency, rate and the amount in the account's currency

std::int16_t MFRMCompBancario::MonedaPesos() {
    return ctacte::monedaPesos(s_);
}

std::optional<std::int16_t> MFRMCompBancario::MonedaCampo() const {
    return CodigoCampo16(FintMoneda.value());
}

bool MFRMCompBancario::MonedaExtranjera() {
    const std::optional<std::int16_t> m = MonedaCampo();
    // An empty or 0 currency is not foreign, so the amount stays in pesos and the rate is 1.
    return m && *m > 0 && *m != MonedaPesos();
}

// The table's rate: 1 for pesos (or no currency); for another currency its general rate on the
// movement date, or on the session date while the line has none.
db::Currency MFRMCompBancario::CambioTabla() {
    const std::optional<std::int16_t> m = MonedaCampo();
    if (!m || *m <= 0 || *m == MonedaPesos()) return db::Currency::fromUnits(db::Currency::kScale);
    // The date is read from the control, not from the member fechamov, so the rate follows what
    // the user has just typed.
    std::string dia = os::Trim(forms::CMObtieneValorControl(*this, FmskFechaMov, false, false, kFecha));
    if (dia.empty()) dia = s_.GLO_FechaResto.yyyymmdd();
    return ObtenerCotizacionMoneda(s_, *m, dia, "");
}

void MFRMCompBancario::MostrarCambio(db::Currency tasa) {
    FdblCambio.setValue(tasa.toFixed());
}

// Total / rate to four decimals, half to even, for a foreign currency and a rate above 0; else the
// pesos themselves. The field shows it with two decimals.
void MFRMCompBancario::CalcularTotalMoneda() {
    // Text that is not a number counts as 0, which takes the peso branch and avoids dividing by
    // it.
    const db::Currency tasa = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
    TotalMonedaCalculado =
        MonedaExtranjera() && tasa > db::Currency{} ? db::divideHalfEven(Total, tasa) : Total;
    // The field is for display; Grabar returns the member. With Total 1000 and a rate of 3 the
    // member holds 333.3333 and the field shows 333.33.
    FdblTotalMoneda.setValue(db::roundHalfAwayFromZero(TotalMonedaCalculado, 2).toFixed());
}

void MFRMCompBancario::Enfocar(ui::Control& c) {
    if (activeControl() != &c) c.setFocus();
}

// ---- the field checks

bool MFRMCompBancario::Rechazar(ui::Control& campo, const std::string& mensaje) {
    // The false result lets a check report and refuse in one return statement.
    forms::MostrarErrorValidacion(*this, campo, mensaje);
    return false;
}

bool MFRMCompBancario::Requerido(ui::Control& campo, const std::string& etiqueta) {
    return Rechazar(campo, "\r\n" + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
}

bool MFRMCompBancario::ValidarCampo(Campo campo, ui::Control& control, const std::string& etiqueta) {
    return forms::AplicarReglaCampo(*this, control, [&] {
        // Taken from the set the last code check or load left open. The number, division and
        // detail rules are therefore right only once the current code has been read.
        const bool numerado = CodigoNumerado();
        auto vacio = [](const ui::TextBox& c) { return os::Trim(c.text()).empty(); };
        switch (campo) {
            case kCodigo:
                return ValidarCodigo(etiqueta);
            case kClave:
                return !numerado || !vacio(FtxtClaveComp) || Requerido(FtxtClaveComp, etiqueta);
            case kDivision:
                return !numerado || !vacio(FtxtDivComp) || Requerido(FtxtDivComp, etiqueta);
            case kDetalle:
                // The reverse of the two rules above: a numbered code is identified by its number
                // and division, so the detail is required only for the others.
                return numerado || !vacio(FtxtDetalle) || Requerido(FtxtDetalle, etiqueta);
            case kFechaMov:
                return ValidarFechaMovimiento(etiqueta);
            case kFechaVen:
                return ValidarFechaVencimiento(etiqueta);
            // A zero or negative rate is refused with the same message as an empty field. The peso
            // passes, as its rate is set to 1.
            case kCambio: {
                const std::string valor =
                    os::Trim(forms::CMObtieneValorControl(*this, FdblCambio, false, false, ""));
                // Not a number counts as 0.
                if (valor.empty() || db::Currency::parse(valor).value_or(db::Currency{}) <= db::Currency{})
                    return Requerido(FdblCambio, etiqueta);
                return true;
            }
        }
        return true;
    });
}

// An existing type and code, of the line's side or of none. The sets opened here decide whether the
// code is numbered; a read that fails refuses the code.
bool MFRMCompBancario::ValidarCodigo(const std::string& etiqueta) {
    const std::string t = FmskCodComp.unFmtText();
    if (os::Trim(t).empty()) return Requerido(FmskCodComp, etiqueta);
    AbrirComprobante();
    // AbrirComprobante does not open the code set when there is no code part, so a closed set
    // means a failed read only if something follows the type. "MB" alone goes on to the row tests
    // instead of raising.
    const bool hayCodigo = t.size() > 2 && !os::Trim(t.substr(2)).empty();
    if (!RsTipComprobante || (hayCodigo && !RsCodComprobante))
        throw std::runtime_error("No se pudieron leer los códigos de comprobante");
    if (!data::TieneFila(&RsTipComprobante)) return Rechazar(FmskCodComp, "Tipo de Comprobante Inexistente");
    if (!data::TieneFila(&RsCodComprobante))
        return Rechazar(FmskCodComp, "Codigo de Comprobante Inexistente");
    const std::string lado = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_AFECTACION")));
    // A code with a blank side is allowed on both sides; one with a side must match the line's
    // exactly.
    if (!lado.empty() && lado != afectacion)
        return Rechazar(FmskCodComp, "Codigo de Comprobante no Permitido");
    return true;
}

// Required and valid; with a document date, in its year and month and not more than a week after it;
// a numbered voucher not booked already on the account that day.
bool MFRMCompBancario::ValidarFechaMovimiento(const std::string& etiqueta) {
    const std::string t = forms::CMObtieneValorControl(*this, FmskFechaMov, false, false, kFecha);
    if (os::Trim(t).empty()) return Requerido(FmskFechaMov, etiqueta);
    const std::optional<db::DateTime> movimiento = fecha(t);
    if (!movimiento) return Rechazar(FmskFechaMov, kFechaInvalida);
    if (!FechaEmisionControl.empty()) {
        // The control date comes from the caller, not from the user. One that cannot be parsed
        // raises an error instead of blaming the field on screen.
        const std::optional<db::DateTime> control = db::DateTime::parse(FechaEmisionControl);
        if (!control)
            throw std::runtime_error("La fecha del comprobante no es válida: " + FechaEmisionControl);
        // With a control date of 20240110, the 17th passes (7 days) and the 18th is refused. With
        // 20240128, 20240202 is refused although only 5 days later, because the month differs. An
        // earlier day of the same month passes, as the difference is negative.
        if (movimiento->toSerial() - control->toSerial() > 7 || movimiento->year != control->year ||
            movimiento->month != control->month)
            return Rechazar(FmskFechaMov, kFechaInvalida);
    }
    if (!CodigoNumerado()) return true;
    const db::Value tipo = data::CampoSiHay(&RsCodComprobante, "TCC_TIPO");
    const std::string concepto = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_CODIGO")));
    // The lookup uses the number as it stands in the field now. If the number is changed after the
    // date was accepted, the check made by Grabar looks it up again.
    if (ExisteMovimientoBancario(s_, CodigoCampo16(FintBanco.value()).value_or(std::int16_t{0}),
                                 os::Trim(FtxtCuenta.text()), *movimiento,
                                 tipo.isNull() ? std::string("MB") : os::Trim(tipo.toText()), concepto,
                                 os::Trim(FtxtClaveComp.text())))
        return Rechazar(FmskFechaMov, "Comprobante Existente");
    return true;
}

// Required and valid; not more than a week before a valid movement date.
bool MFRMCompBancario::ValidarFechaVencimiento(const std::string& etiqueta) {
    const std::string t = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, kFecha);
    if (os::Trim(t).empty()) return Requerido(FmskFechaVen, etiqueta);
    const std::optional<db::DateTime> vencimiento = fecha(t);
    if (!vencimiento) return Rechazar(FmskFechaVen, kFechaInvalida);
    // A missing or invalid movement date gives none and the comparison is skipped; that date is
    // refused by its own check.
    const std::optional<db::DateTime> movimiento =
        fecha(forms::CMObtieneValorControl(*this, FmskFechaMov, false, false, kFecha));
    // For a movement on 20240315, a due date of 20240308 passes (-7) and 20240307 is refused (-8).
    // There is no limit on how late it may be.
    if (movimiento && vencimiento->toSerial() - movimiento->toSerial() < -7)
        return Rechazar(FmskFechaVen, kFechaInvalida);
    return true;
}

bool MFRMCompBancario::ValidarFormulario() {
    // A click that arrives after a field's check moved the focus elsewhere saves nothing.
    if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
    // The code goes first because its check opens the sets the following rules read. The chain
    // stops at the first refusal, so the user sees one message at a time.
    return ValidarCampo(kCodigo, FmskCodComp, "Codigo de Comprobante") &&
           ValidarCampo(kClave, FtxtClaveComp, "Comprobante") &&
           ValidarCampo(kDivision, FtxtDivComp, "Division Comprobante") &&
           ValidarCampo(kDetalle, FtxtDetalle, "Detalle") &&
           ValidarCampo(kFechaMov, FmskFechaMov, "Fecha de Comprobante") &&
           ValidarCampo(kFechaVen, FmskFechaVen, "Fecha de Vencimiento") &&
           ValidarCampo(kCambio, FdblCambio, "Cambio");
}

// ---- the exits

void MFRMCompBancario::SoloValidar(Campo campo, ui::Control& control, const char* etiqueta) {
    // When the guard reports a cancelled exit, such as one towards Salir, the check is skipped;
    // otherwise a wrong field would keep the user from leaving the window.
    if (forms::CMCancelLostFocus(*this, control, {&ScmdSalir})) return;
    ValidarCampo(campo, control, etiqueta);
}

void MFRMCompBancario::FmskCodComp_LostFocus() {
    // The help button is listed too, so that a half-typed code is not refused while the user is on
    // the way to look one up.
    if (forms::CMCancelLostFocus(*this, FmskCodComp, {&ScmdAyuCodComp, &ScmdSalir})) return;
    if (os::Trim(FmskCodComp.unFmtText()).empty()) {
        // Leaving the field empty opens the help, which ends with the same check and enabling as
        // below.
        ScmdAyuCodComp_Click();
        return;
    }
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(kCodigo, FmskCodComp, "Codigo de Comprobante")) return false;
        // A code left as it was does not touch the number and division.
        if (FmskCodComp.unFmtText() != CodigoAlEntrar) HabilitarNumeracion();
        return true;
    });
}

// The codes of the bank entity, of origin 2 and of the line's side; whether or not one was chosen,
// the code field is checked and decides on number and division.
void MFRMCompBancario::ScmdAyuCodComp_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura ayuda{s_, "MFRMAyuCodComprobante"};
        ayuda.llamador = this;
        ayuda.propiedades = {{"Action", db::Value::byte(5)},
                             {"primeractivacion", db::Value(true)},
                             {"tipocomp", db::Value("")},
                             {"tipoentidad", db::Value(ParametroIE(s_, "PAR_ENT_BANCOS").toInt32Or(0))},
                             {"visionctacte", db::Value(std::int32_t{0})},
                             {"origen", db::Value::byte(2)},
                             {"conceptocaja", db::Value::byte(0)},
                             {"ingresoegreso", db::Value::byte(0)},
                             {"afectacion", db::Value(afectacion)},
                             {"ClaseMov", db::Value::byte(0)}};
        const bool abierta = forms::AbrirFormularioOAvisar(ayuda);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        // Without a chosen row the answer is missing or not above 0, and the code field keeps what
        // it had.
        if (abierta && ayuda.resultado["selfila"].toInt32Or(-1) > 0)
            FmskCodComp.setUnFmtText(texto(ayuda.resultado["TCC_TIPO"]) +
                                     texto(ayuda.resultado["TCC_CODIGO"]));
        if (!ValidarCampo(kCodigo, FmskCodComp, "Codigo de Comprobante")) return false;
        HabilitarNumeracion();
        // The number is locked for a code that is not numbered and cannot take the focus, so the
        // detail is next.
        Enfocar(FtxtClaveComp.enabled() ? static_cast<ui::Control&>(FtxtClaveComp) : FtxtDetalle);
        return true;
    });
    // Repeated outside the handler, because an error raised inside skips the reset above and would
    // leave the hourglass on.
    setMousePointer(ui::MousePointer::Default);
}

// The empty number of a numbered code takes the branch's next bank number, once an opening: the
// numerator keeps it at once. Without one (its message was shown) the user types the number.
void MFRMCompBancario::FtxtClaveComp_GotFocus() {
    if (Action != 2 || !CodigoNumerado() || !os::Trim(FtxtClaveComp.text()).empty()) return;
    forms::ConManejoError(host(), false, [&] {
        // A number once taken is reused: if 120 was taken and the user empties the field, the next
        // entry shows 120 again instead of using up another. When none was obtained the value
        // stays 0, and the next entry asks again.
        if (NumeroTomado == 0) {
            const std::int32_t n = TomarNumeroDebCreBancario(s_, "Numeración de un Comprobante Bancario");
            if (n > 0) NumeroTomado = n;
        }
        if (NumeroTomado > 0) FtxtClaveComp.setText(std::to_string(NumeroTomado));
        return true;
    });
}

// An accepted movement date: the due date of a line without one, the table's rate of the day and
// the amount at it; a due-date field that already holds the focus is entered afresh with the date.
void MFRMCompBancario::FmskFechaMov_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FmskFechaMov, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(kFechaMov, FmskFechaMov, "Fecha de Comprobante")) return false;
        // A due date already present is kept, even if the movement date has changed.
        if (os::Trim(forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, kFecha)).empty())
            FmskFechaVen.setUnFmtText(FmskFechaMov.unFmtText());
        // The table's rate replaces the one in the field, including one typed by hand, and the
        // amount has to be recomputed after it.
        MostrarCambio(CambioTabla());
        CalcularTotalMoneda();
        if (forms::EsControlActivo(*this, FmskFechaVen)) {
            forms::ActivarEstadoError(*this, ftxtprimerfoco, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, FmskFechaVen, nullptr, forms::SolapasVacias);
        }
        return true;
    });
}

void MFRMCompBancario::FdblCambio_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FdblCambio, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(kCambio, FdblCambio, "Cambio")) return false;
        // Only an accepted rate reaches the amount; after a refusal the previous amount stays on
        // screen.
        CalcularTotalMoneda();
        return true;
    });
}

// ---- Grabar and Salir

void MFRMCompBancario::ScmdGrabar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action == 2) {
            // A refusal returns before any member is written, so the results never mix old and new
            // values.
            if (!ValidarFormulario()) return false;
            codigocomp = recortar(FmskCodComp.unFmtText());
            clavecomp = recortar(FtxtClaveComp.text());
            divcomp = recortar(FtxtDivComp.text());
            detallecomp = recortar(FtxtDetalle.text());
            fechamov = forms::CMObtieneValorControl(*this, FmskFechaMov, false, false, kFecha);
            FechaVen = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, kFecha);
            // The four-decimal value is returned, not the two-decimal text of the field.
            TOTALMONEDA = TotalMonedaCalculado;
            cambio = db::Currency::parse(FdblCambio.value()).value_or(db::Currency{});
            // An empty currency field is returned as the peso, in line with how the rate treats
            // it.
            codigomonedabancaria = MonedaCampo().value_or(MonedaPesos());
        }
        // Must come after the copies above, as it empties the controls they read from. A view
        // writes no member and simply closes.
        ScmdSalir_Click();
        return true;
    });
}

void MFRMCompBancario::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        // Hiding the window lets showModal return to AbrirCompBancario. The clean-up below touches
        // controls and sets but not the members that hold the results.
        hide();
        // Goes before LimpiarControles: with the currency back at 0, the rate reset there is 1 and
        // needs no table lookup.
        LimpiarDatosBanco();
        LimpiarControles();
        forms::LiberarFormulario(fare, *this);
        CerrarRecordsets();
        return true;
    });
}

void MFRMCompBancario::LimpiarDatosBanco() {
    habilitar({&FintBanco, &FtxtCuenta, &FintMoneda}, true);
    FintBanco.setValue("0");
    FintMoneda.setValue("0");
    for (ui::TextBox* c : {&FtxtNombreBanco, &FtxtCuenta, &FtxtMoneda}) c->setText("");
}

void MFRMCompBancario::LimpiarControles() {
    // Undoes the locks that the view mode or a code that is not numbered had set.
    habilitar({&FmskCodComp, &ScmdAyuCodComp, &FtxtClaveComp, &FtxtDivComp, &FtxtDetalle, &FmskFechaMov,
               &FmskFechaVen, &FdblCambio},
              true);
    FmskCodComp.setUnFmtText("");
    FmskFechaMov.setUnFmtText("");
    FmskFechaVen.setUnFmtText("");
    for (ui::TextBox* c : {&FtxtNombreCodComp, &FtxtClaveComp, &FtxtDivComp, &FtxtDetalle}) c->setText("");
    MostrarCambio(CambioTabla());
    TotalMonedaCalculado = db::Currency{};
    FdblTotalMoneda.setValue("0");
    FdblTotal.setValue("0");
}

// Also called before the first load, so that loading starts with no set open.
void MFRMCompBancario::CerrarRecordsets() {
    PR_Mae_BancosCuenta.reset();
    RsBanco.reset();
    RsMoneda.reset();
    RsTipComprobante.reset();
    RsCodComprobante.reset();
}

void AbrirCompBancario(forms::Apertura& a) {
    MFRMCompBancario f(a.sesion);
    // Inputs are assigned before showModal because the first activation loads from them. The
    // returned flag is ignored, so a property the form does not know is passed over silently.
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    // Read after the modal loop ends and before the form is unloaded; it runs for Salir as well as
    // for Grabar.
    f.Devolver(a);
    f.unload();
}

}  // namespace treasury
