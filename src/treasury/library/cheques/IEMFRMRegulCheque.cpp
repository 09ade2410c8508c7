/*
 * Runs a modal dialog that finds a rejected cheque, locks it and hands its identity, reference and
 * amount back to the opener. AbrirRegulCheque fills the Reg values, shows the form and reads them
 * again once it closes; the first activation turns them into control contents and open recordsets.
 * A typed cheque and a looked-up one take the same path: check 5 opens RsCheque, AbrirMaestro
 * follows it to the carátula, MostrarCheque fills the boxes from both, and TomarCheque computes
 * from those boxes and locks. Grabar uses claveCargada_ and claveBloqueo_ to decide whether a lock
 * is still needed, then copies the controls into the Reg values before closing empties them.
 */
#include "treasury/library/cheques/IEMFRMRegulCheque.h"

#include "data/Bloqueos.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/cheques/FilaRegularizacion.h"
#include "treasury/library/value_lines/DialogoValor.h"

#include <initializer_list>
#include <stdexcept>

namespace treasury {

namespace {

// Bloquear releases and takes locks under this one name; a lock taken under one table name could
// not be released under another.
constexpr const char* kTablaBloqueo = "IEDOCUMENTOS";
constexpr int kAncho = 12;

// Text that does not parse counts as zero, so a bad total fails the "greater than zero" test of
// check 16 instead of raising an error.
db::Currency importe(const ui::Edit& campo) {
    return db::Currency::parse(campo.value()).value_or(db::Currency{});
}

void mostrarImporte(ui::Edit& campo, db::Currency valor) {
    campo.setValue(db::Value(valor).toText());
}

// Cuts after the last character that is not a space: in "REG. 7  " that is index 5, so the erase
// starts at 6. For a text of spaces only, the search returns npos, adding 1 wraps to 0 and the
// result is empty. Leading blanks stay.
std::string sinBlancosFinales(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// A null column reads as an empty string, so callers can put it in a control or compare it without
// a test of their own.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

}  // namespace

IEMFRMRegulCheque::IEMFRMRegulCheque(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMRegulCheque"), s_(s) {
    PrepararVentanaValor(*this);
    setCaption("Regularización de Cheque/Cupon");
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblTipo.setCaption("Tipo :");
    MlblBanco.setCaption("Banco :");
    MlblCheque.setCaption("Chq/Cup:");
    MlblMoneda.setCaption("Moneda :");
    MlblTotalMoneda.setCaption("Total Moneda:");
    MlblCambio.setCaption("Cambio:");
    MlblTotalPesos.setCaption("Total Pesos:");
    MlblOrigen.setCaption("Origen :");
    MlblClase.setCaption("Clase:");
    MlblComision.setCaption("Comisión:");
    MlblReferencia.setCaption("Referencia :");
    MlblValoresTotal.setCaption("Total Rechazo:");
    ScmdAyuBancos.setCaption("...");
    ScmdAyuCheques.setCaption("Chq/Cup");
    ScmdGrabar.setCaption("Grabar");
    ScmdSalir.setCaption("Salir");
    ScmdSalir.setTag("C");
    McboClaseValor.setWidthChars(16);
    FintBanco.setMaxLength(5);
    FtxtNombreBanco.setWidthChars(30);
    FtxtCheque.setMaxLength(30);
    FtxtCheque.setWidthChars(20);
    Ftxtmonedacheque.setWidthChars(20);
    FtxtReferencia.setMaxLength(60);
    FtxtReferencia.setWidthChars(40);
    PrepararImportesValor({&FdblTotalMoneda, &FdblCambio, &FdblTotalPesos, &FdblComision, &FdblValoresTotal});
    for (ui::DecimalBox* d :
         {&FdblTotalMoneda, &FdblCambio, &FdblTotalPesos, &FdblComision, &FdblValoresTotal})
        d->setWidthChars(kAncho);
    // What the cheque and its rejection say: shown, never typed.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FtxtNombreBanco, &FintMoneda, &Ftxtmonedacheque, &FdblTotalMoneda, &FdblCambio, &FdblTotalPesos,
             &FtxtOrigencheque, &Ftxtclasecheque, &FdblComision})
        c->setEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ScmdAyuBancos, &ScmdAyuCheques})
        c->setTabStop(false);

    const auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblTipo, &McboClaseValor});
    fila(2, {&MlblBanco, &FintBanco, &ScmdAyuBancos, &FtxtNombreBanco});
    fila(3, {&MlblCheque, &FtxtCheque, &ScmdAyuCheques});
    fila(4, {&MlblMoneda, &FintMoneda, &Ftxtmonedacheque});
    fila(5, {&MlblTotalMoneda, &FdblTotalMoneda, &MlblCambio, &FdblCambio, &MlblTotalPesos, &FdblTotalPesos});
    fila(6, {&MlblOrigen, &FtxtOrigencheque, &MlblClase, &Ftxtclasecheque});
    fila(7, {&MlblComision, &FdblComision});
    fila(8, {&MlblReferencia, &FtxtReferencia});
    fila(9, {&MlblValoresTotal, &FdblValoresTotal});
    fila(10, {&MlinSeparador});
    fila(11, {&ScmdGrabar, &ScmdSalir});
    int orden = 0;
    // The tab order runs from 0 for the class to 6 for Salir, following this list; a field
    // inserted here shifts those after it.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&McboClaseValor, &FintBanco, &FtxtCheque, &FtxtReferencia,
                                             &FdblValoresTotal, &ScmdGrabar, &ScmdSalir})
        c->setTabIndex(orden++);

    onActivate = [this] { Form_Activate(); };
    // Each lost-focus check is dropped when CMCancelLostFocus answers true for the buttons listed
    // with it. Salir is in each list, and the bank and cheque fields add lookup buttons. The total
    // has no handler here; Grabar checks it.
    McboClaseValor.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, McboClaseValor, {&ScmdSalir})) return;
        ValidarCampo(1, McboClaseValor, "Tipo de Valor");
    };
    FintBanco.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FintBanco, {&ScmdSalir, &ScmdAyuBancos, &ScmdAyuCheques})) return;
        // Check 2 leaves the bank's row in RsBanco, which is where the name comes from; a refused
        // code leaves the shown name as it was.
        if (ValidarCampo(2, FintBanco, "Codigo de Banco"))
            FtxtNombreBanco.setText(RsBanco.eof() ? std::string() : texto(RsBanco["BCO_DENOMINACION"]));
    };
    // Remembers the number on entry so that FtxtCheque_LostFocus can tell a mere pass through the
    // field from a new cheque.
    FtxtCheque.onGotFocus = [this] { chequeAlEntrar_ = FtxtCheque.text(); };
    FtxtCheque.onLostFocus = [this] { FtxtCheque_LostFocus(); };
    FtxtReferencia.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, FtxtReferencia, {&ScmdSalir})) return;
        ValidarCampo(15, FtxtReferencia, "Referencia");
    };
    ScmdAyuBancos.onClick = [this] { ScmdAyuBancos_Click(); };
    ScmdAyuCheques.onClick = [this] { ScmdAyuCheques_Click(); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
}

// Names are offered to AsignarPropiedadApertura first, and only those it does not take reach the
// Reg values. A RegTotal that is not numeric becomes zero. The answer is false for an unknown
// name, which AbrirRegulCheque ignores.
bool IEMFRMRegulCheque::AsignarPropiedad(std::string_view nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v, true)) return true;
    if (nombre == "RegTipo")
        RegTipo = v.toText();
    else if (nombre == "RegBanco")
        RegBanco = v.toText();
    else if (nombre == "RegCheque")
        RegCheque = v.toText();
    else if (nombre == "RegReferencia")
        RegReferencia = v.toText();
    else if (nombre == "RegTotal")
        RegTotal = v.isNumeric() ? v.toCurrency() : db::Currency{};
    else
        return false;
    return true;
}

// ---- loading

void IEMFRMRegulCheque::Form_Activate() {
    // The flag is cleared before any work, so a later activation, for instance on coming back from
    // a lookup, does not reload the row over what the user has entered.
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [&] {
        SFRMFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        PR_Mae_Caratulas = db::RecordSet();
        // The combo must be filled before CargarDatos, which selects the row's class by searching
        // the item data.
        LlenarComboClasesCheque(s_, McboClaseValor);
        setCaption("Regularización de Cheque");
        CargarDatos();
        if (Action == 4) ScmdGrabar.setVisible(false);
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        if (Action == 4) {
            ScmdSalir.setFocus();
        } else {
            ftxtprimerfoco.setFocus();
            McboClaseValor.setFocus();
        }
        return true;
    });
}

// Turns the row's values into screen state. A bank that gives no code or code 0, or a blank cheque
// number, leaves the fields unfilled, as for a new row.
void IEMFRMRegulCheque::CargarDatos() {
    const std::string banco = os::Trim(RegBanco);
    const std::optional<std::int16_t> codigo = CodigoCampo16(banco);
    if (codigo && *codigo != 0 && !os::Trim(RegCheque).empty()) {
        // Class, bank and number go into the controls first because ClaseElegida and ClaveCheque
        // read them from there, not from the Reg values.
        McboClaseValor.setListIndex(McboClaseValor.findItemData(ClaseValorRegularizacion(RegTipo)));
        FintBanco.setValue(std::to_string(*codigo));
        RsBanco = s_.conexion->query("SELECT * FROM IEBANCOS WHERE BCO_CODIGO = ?", {db::Value(*codigo)});
        FtxtNombreBanco.setText(RsBanco.eof() ? std::string() : texto(RsBanco["BCO_DENOMINACION"]));
        FtxtCheque.setText(RegCheque);
        AbrirDocumentoCheque(s_, ClaseElegida(), std::to_string(*codigo), os::Trim(RegCheque), RsCheque);
        AbrirMaestro();
        MostrarCheque();
        FtxtReferencia.setText(RegReferencia);
        // The net already contains the commission: with a cheque of 1000.00 and a net of 1050.00,
        // MostrarCheque shows a commission of 50.00 and the total here is 1050.00, the same sum
        // TomarCheque reaches.
        const db::Value neto = PR_Mae_Caratulas.eof() ? db::Value() : PR_Mae_Caratulas["CAR_NETOLOCAL"];
        mostrarImporte(FdblValoresTotal, neto.toCurrencyOr(db::Currency{}));
        // Set only when the cheque was found. While the controls still give this key,
        // ValidarFormulario asks for no lock.
        if (RsCheque && !RsCheque->eof()) claveCargada_ = ClaveCheque();
    }
    if (Action == 4)
        for (ui::Control* c :
             std::initializer_list<ui::Control*>{&McboClaseValor, &FintBanco, &ScmdAyuBancos, &FtxtCheque,
                                                 &ScmdAyuCheques, &FtxtReferencia, &FdblValoresTotal})
            c->setEnabled(false);
}

// Opens the carátula that the cheque in RsCheque points to. The old one is dropped first, so
// without a cheque the recordset is left empty and cannot supply the net of an earlier cheque.
void IEMFRMRegulCheque::AbrirMaestro() {
    PR_Mae_Caratulas = db::RecordSet();
    if (!RsCheque || RsCheque->eof()) return;
    // A null branch or number is searched as 0.
    const auto numero = [&](const char* columna) {
        const db::Value v = (*RsCheque)[columna];
        return v.isNull() ? std::int32_t{0} : v.toInt32Or(0);
    };
    PR_Mae_Caratulas =
        s_.conexion->query("SELECT * FROM IECARATULAS WHERE CAR_SUCURSAL = ? AND CAR_CARATULA = ?",
                           {db::Value(static_cast<std::int16_t>(numero("DOC_REC_SUCURSAL"))),
                            db::Value(numero("DOC_REC_CARATULA"))});
}

void IEMFRMRegulCheque::MostrarCheque() {
    // With no cheque open the boxes keep what they show. Otherwise PR_Mae_Caratulas must already
    // belong to this cheque, since the commission is computed from it.
    if (!RsCheque || RsCheque->eof()) return;
    const db::RecordSet& ch = *RsCheque;
    const db::Value moneda = ch["DOC_CODIGOMONEDA"];
    FintMoneda.setValue(texto(moneda));
    Ftxtmonedacheque.setText("");
    if (moneda.isNumeric()) {
        db::RecordSet m = s_.conexion->query("SELECT MON_DENOMINACION FROM IEMONEDAS WHERE MON_CODIGO = ?",
                                             {db::Value(moneda.toInt16())});
        if (!m.eof()) Ftxtmonedacheque.setText(texto(m["MON_DENOMINACION"]));
    }
    mostrarImporte(FdblTotalMoneda, ch["DOC_TOTALMONEDA"].toCurrencyOr(db::Currency{}));
    const db::Currency cambio = ch["DOC_CAMBIOMONEDA"].toCurrencyOr(db::Currency{});
    // A rate of zero or below is shown as 1, which leaves an amount unchanged when multiplied.
    FdblCambio.setValue(cambio > db::Currency{} ? db::Value(cambio).toText() : std::string("1"));
    const db::Currency pesos = ch["DOC_TOTAL"].toCurrencyOr(db::Currency{});
    mostrarImporte(FdblTotalPesos, pesos);
    const auto nombre = [&](const char* columna, std::string (*describir)(std::uint8_t)) {
        // The range is tested before narrowing to eight bits, because a code such as 257 would
        // otherwise turn into 1 and get a description. Codes other than 0 and 1 show blank.
        const std::int32_t n = ch[columna].toInt32Or(-1);
        return n == 0 || n == 1 ? describir(static_cast<std::uint8_t>(n)) : std::string();
    };
    FtxtOrigencheque.setText(nombre("DOC_ORIGENDOC", ObtenerDescripcionOrigenDoc));
    Ftxtclasecheque.setText(nombre("DOC_CLASEDOC", ObtenerDescripcionClaseDoc));
    const db::Value neto = PR_Mae_Caratulas.eof() ? db::Value() : PR_Mae_Caratulas["CAR_NETOLOCAL"];
    // Net less pesos: 1050.00 - 1000.00 gives 50.00. TomarCheque reads this box and FdblTotalPesos
    // back to form the total.
    mostrarImporte(FdblComision, neto.toCurrencyOr(db::Currency{}) - pesos);
}

// ---- checks

std::uint8_t IEMFRMRegulCheque::ClaseElegida() const {
    // With nothing selected the class counts as an ordinary cheque, so callers get a usable class
    // even with an empty combo.
    const int i = McboClaseValor.listIndex();
    return i < 0 ? kValorCheque : static_cast<std::uint8_t>(McboClaseValor.itemData(i));
}

// Built from the controls as they stand now, so it changes when the user changes class, bank or
// number. A bank that gives no code enters as 0.
std::string IEMFRMRegulCheque::ClaveCheque() const {
    const std::optional<std::int16_t> banco = CodigoCampo16(FintBanco.value());
    return ArmarClaveBloqueoCheque(ClaseElegida(), banco.value_or(std::int16_t{0}), FtxtCheque.text());
}

// Besides answering, checks 2 and 5 have a lasting effect: they reload RsBanco and RsCheque, which
// callers read straight afterwards. A number without a case passes.
bool IEMFRMRegulCheque::ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta) {
    // Returns false after showing the message, so "condition || obligatorio()" both reports the
    // missing value and fails the check.
    const auto obligatorio = [&] {
        forms::MostrarErrorValidacion(*this, campo,
                                      "\n" + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
        return false;
    };
    return forms::AplicarReglaCampo(*this, campo, [&] {
        switch (numero) {
            case 1:
                if (!forms::ValidarCombo(*this, McboClaseValor, etiqueta)) return false;
                return McboClaseValor.listIndex() >= 0 || obligatorio();
            case 2: {
                // Emptied first, so a rejected code does not leave the previous bank's row behind.
                // A text that gives no code gets the same message as an unknown bank, without a
                // query.
                RsBanco = db::RecordSet();
                const std::string banco = os::Trim(FintBanco.value());
                if (banco.empty()) return obligatorio();
                const std::optional<std::int16_t> codigo = CodigoCampo16(banco);
                if (codigo)
                    RsBanco = s_.conexion->query("SELECT * FROM IEBANCOS WHERE BCO_CODIGO = ?",
                                                 {db::Value(*codigo)});
                if (codigo && !RsBanco.eof()) return true;
                forms::MostrarErrorValidacion(*this, campo, "Banco Inexistente");
                return false;
            }
            case 5: {
                const std::string numeroCheque = os::Trim(FtxtCheque.text());
                if (numeroCheque.empty()) return obligatorio();
                // The search uses the class and bank on screen, so the bank has to be set and
                // checked before the cheque.
                AbrirDocumentoCheque(s_, ClaseElegida(), os::Trim(FintBanco.value()), numeroCheque, RsCheque);
                // No recordset at all, although a bank was given, is treated as a failed read and
                // thrown; the calls in this class arrive here through ConManejoError. With a blank
                // bank the case falls through to "Cheque Inexistente".
                if (!RsCheque && !os::Trim(FintBanco.value()).empty())
                    throw std::runtime_error("No se pudo leer el Cheque/Cupon.");
                if (!RsCheque || RsCheque->eof()) {
                    forms::MostrarErrorValidacion(*this, campo, "Cheque Inexistente");
                    return false;
                }
                // Existing is not enough: only a cheque in the rejected state can be settled. A
                // state that cannot be read as a number becomes -1 and is refused.
                if ((*RsCheque)["DOC_ESTADODOC"].toInt32Or(-1) == kEstadoDocRechazado) return true;
                forms::MostrarErrorValidacion(*this, campo, "Valor no Permitido");
                return false;
            }
            case 15:
                return !os::Trim(FtxtReferencia.text()).empty() || obligatorio();
            case 16:
                // An empty box is told apart from a zero amount so that each gets its own message.
                if (os::Trim(FdblValoresTotal.value()).empty()) return obligatorio();
                if (importe(FdblValoresTotal) > db::Currency{}) return true;
                forms::MostrarErrorValidacion(*this, campo, "Total Rechazo Incorrecto");
                return false;
            default:
                return true;
        }
    });
}

bool IEMFRMRegulCheque::ValidarFormulario() {
    if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
    // The || chain stops at the first failure, so one error is shown at a time. Check 5 runs again
    // here, which opens the cheque anew and tests its state just before saving, with the bank and
    // class now on screen.
    if (!ValidarCampo(2, FintBanco, "Codigo de Banco") || !ValidarCampo(5, FtxtCheque, "Numero de Cheque") ||
        !ValidarCampo(15, FtxtReferencia, "Referencia") ||
        !ValidarCampo(16, FdblValoresTotal, "Total Regularización"))
        return false;
    // A cheque taken here is settled only under this dialog's lock; the row's own cheque needs none.
    const std::string clave = ClaveCheque();
    // Three cases: the cheque the row came with, one already locked by this dialog, or one whose
    // lock was refused or never asked for. Only the last goes on to Bloquear, and a second refusal
    // stops the save.
    if (clave == claveCargada_ || clave == claveBloqueo_) return true;
    if (Bloquear(clave)) return true;
    RechazarCheque();
    return false;
}

// ---- the cheque

void IEMFRMRegulCheque::FtxtCheque_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCheque, {&ScmdSalir, &ScmdAyuCheques})) return;
    // An unchanged number returns before any query, so a reference or total the user has edited is
    // not overwritten and the lock is not released and taken again.
    if (FtxtCheque.text() == chequeAlEntrar_) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(5, FtxtCheque, "Numero de Cheque")) return false;
        AbrirMaestro();
        MostrarCheque();
        // On a refused lock the cheque's data stay on screen, but claveBloqueo_ is empty, so
        // Grabar will ask for the lock again.
        if (!TomarCheque(false)) RechazarCheque();
        return true;
    });
}

// Joins prefix, origin, bank and number, so an electronic cheque of the firm's own chosen in the
// lookup gives "REG. ECHQ.-PRO-7-00012345". With prefijoPorClase false the prefix is "REG. CH."
// for all classes.
std::string IEMFRMRegulCheque::Referencia(bool prefijoPorClase) const {
    std::string r = "REG. CH.";
    if (prefijoPorClase) switch (ClaseElegida()) {
            case kValorChequeElectronico:
                r = "REG. ECHQ.";
                break;
            case kValorCuponCredito:
                r = "REG. TACR.";
                break;
            case kValorCuponDebito:
                r = "REG. TADB.";
                break;
            default:
                break;
        }
    const std::int32_t origen =
        RsCheque && !RsCheque->eof() ? (*RsCheque)["DOC_ORIGENDOC"].toInt32Or(-1) : -1;
    // The origin part also brings the dash before the bank; for any other origin nothing is
    // inserted and the bank follows the prefix directly.
    if (origen == kOrigenDocTerceros) r += "-TER-";
    if (origen == kOrigenDocPropio) r += "-PRO-";
    return r + os::Trim(FintBanco.value()) + "-" + os::Trim(FtxtCheque.text());
}

// Overwrites reference and total with proposed values, which the user may still edit, and then
// locks. Both are filled even when the lock is refused.
bool IEMFRMRegulCheque::TomarCheque(bool prefijoPorClase) {
    FtxtReferencia.setText(Referencia(prefijoPorClase));
    // Reads the amounts back from the boxes, so MostrarCheque must have run for this cheque:
    // 1000.00 + 50.00 proposes 1050.00.
    mostrarImporte(FdblValoresTotal, importe(FdblTotalPesos) + importe(FdblComision));
    return Bloquear(ClaveCheque());
}

// Keeps at most one lock per dialog by releasing the old one before asking for the new.
bool IEMFRMRegulCheque::Bloquear(const std::string& clave) {
    if (!claveBloqueo_.empty()) {
        data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, claveBloqueo_);
        // Cleared before the new request, so that after a refusal ValidarFormulario does not take
        // the released key for a lock still held.
        claveBloqueo_.clear();
    }
    if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, kTareaRegularizacion))
        return false;
    claveBloqueo_ = clave;
    return true;
}

void IEMFRMRegulCheque::RechazarCheque() {
    forms::ActivarEstadoError(*this, FtxtCheque, nullptr, nullptr, forms::SolapasVacias);
    forms::DesactivarEstadoError(*this, FtxtCheque, nullptr, forms::SolapasVacias);
}

// Opens a lookup form and returns its result values, or nothing when it did not open or no row was
// chosen. A selfila that is missing, zero or negative counts as no choice.
std::optional<std::map<std::string, db::Value, std::less<>>> IEMFRMRegulCheque::Elegir(
    const std::string& formulario, std::vector<forms::PropiedadApertura> p) {
    setMousePointer(ui::MousePointer::Hourglass);
    forms::Apertura ayuda{s_, formulario};
    ayuda.llamador = this;
    ayuda.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
    // The caller's properties are added after the two common ones and moved out of p, which is
    // this method's own copy.
    for (auto& e : p) ayuda.propiedades.push_back(std::move(e));
    const bool abierta = forms::AbrirFormularioOAvisar(ayuda);
    SFRMFondo.refresh();
    setMousePointer(ui::MousePointer::Default);
    if (!abierta || ayuda.resultado["selfila"].toInt32Or(-1) <= 0) return std::nullopt;
    return std::move(ayuda.resultado);
}

void IEMFRMRegulCheque::ScmdAyuBancos_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (const auto fila = Elegir("MFRMAyuBancos", {})) {
            const auto it = fila->find("BCO_CODIGO");
            const std::string banco = it == fila->end() ? std::string() : texto(it->second);
            if (!banco.empty() && banco != FintBanco.value()) FintBanco.setValue(banco);
        }
        // The check runs even when the lookup was closed without a choice, so an empty or unknown
        // bank is reported and the focus does not move on to the cheque.
        if (!ValidarCampo(2, FintBanco, "Codigo de Banco")) return false;
        FtxtNombreBanco.setText(RsBanco.eof() ? std::string() : texto(RsBanco["BCO_DENOMINACION"]));
        FtxtCheque.setFocus();
        return true;
    });
}

void IEMFRMRegulCheque::ScmdAyuCheques_Click() {
    forms::ConManejoError(host(), false, [&] {
        // A bank field that gives no code is passed to the lookup as 0.
        const std::optional<std::int16_t> bancoCampo = CodigoCampo16(FintBanco.value());
        const auto fila =
            Elegir("MFRMAyuCheques", {{"FI_ClaseValor", db::Value::byte(ClaseElegida())},
                                      {"Sucursal", db::Value(std::int16_t{0})},
                                      {"codigobanco", db::Value(bancoCampo.value_or(std::int16_t{0}))},
                                      {"clasecheque", db::Value(std::int16_t{-1})},
                                      {"origencheque", db::Value(std::int16_t{-1})},
                                      {"Contexto", db::Value::byte(4)}});
        // Starts true so that closing the lookup without a choice, or choosing the cheque already
        // on screen, still moves the focus below. Only a refused lock turns it false.
        bool tomado = true;
        if (fila) {
            const auto columna = [&](const char* nombre) {
                const auto it = fila->find(nombre);
                return it == fila->end() ? std::string() : texto(it->second);
            };
            const std::string banco = columna("DOC_EMISOR"), numero = columna("DOC_NUMERODOC");
            // Choosing the same bank and number again skips the whole block, which keeps an edited
            // reference and total and the lock as they are.
            if (banco != os::Trim(FintBanco.value()) || numero != os::Trim(FtxtCheque.text())) {
                FintBanco.setValue(banco);
                // The bank must pass before the number is set, because check 5 searches with the
                // bank field.
                if (!ValidarCampo(2, FintBanco, "Codigo de Banco")) return false;
                FtxtNombreBanco.setText(RsBanco.eof() ? std::string() : texto(RsBanco["BCO_DENOMINACION"]));
                FtxtCheque.setText(numero);
                if (!ValidarCampo(5, FtxtCheque, "Numero de Cheque")) return false;
                AbrirMaestro();
                MostrarCheque();
                tomado = TomarCheque(true);
                if (!tomado) RechazarCheque();
            }
        }
        if (tomado) {
            // An empty number means nothing was chosen yet, so the user goes back to the cheque;
            // otherwise the next thing to fill in is the reference.
            if (os::Trim(FtxtCheque.text()).empty())
                FtxtCheque.setFocus();
            else
                FtxtReferencia.setFocus();
        }
        return true;
    });
}

// ---- closing

void IEMFRMRegulCheque::ScmdGrabar_Click() {
    forms::ConManejoError(host(), false, [&] {
        // In view mode this only closes, so the Reg values go back as they came.
        if (Action == 4) {
            ScmdSalir_Click();
            return true;
        }
        if (!ValidarFormulario()) return false;
        // All five values are copied before ScmdSalir_Click, which empties the controls and
        // deselects the class that ClaseElegida reads.
        RegTipo = TipoRegularizacion(RegTipo, ClaseElegida());
        RegBanco = os::Trim(FintBanco.value());
        RegCheque = os::Trim(FtxtCheque.text());
        RegReferencia = sinBlancosFinales(FtxtReferencia.text());
        RegTotal = importe(FdblValoresTotal);
        ScmdSalir_Click();
        return true;
    });
}

// Shared exit of Salir and Grabar. It touches neither the Reg values nor claveBloqueo_, which
// AbrirRegulCheque still reads after the form has closed.
void IEMFRMRegulCheque::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        hide();
        // The opener may be absent or have no such frame; the dynamic_cast gives null for a
        // missing control as well as for one of another kind, and the refresh is skipped.
        if (TABLA)
            if (auto* c = dynamic_cast<ui::Container*>(TABLA->findControl("SFRMFondo"))) c->refresh();
        // The five values stay as they came (or as Grabar set them): leaving never changes the row.
        LimpiarControles();
        ScmdGrabar.setVisible(true);
        ScmdGrabar.setEnabled(true);
        TABLA = nullptr;
        forms::LiberarFormulario(fare, *this);
        CerrarRecordsets();
        return true;
    });
}

void IEMFRMRegulCheque::LimpiarControles() {
    McboClaseValor.setListIndex(-1);
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FintBanco, &FtxtNombreBanco, &FtxtCheque, &FintMoneda, &Ftxtmonedacheque, &FdblTotalMoneda,
             &FdblCambio, &FdblTotalPesos, &FtxtOrigencheque, &Ftxtclasecheque, &FdblComision,
             &FtxtReferencia, &FdblValoresTotal})
        e->setText("");
    // Undoes the disabling that CargarDatos applies in view mode. The boxes the constructor
    // disabled are left out, so they stay read-only.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&McboClaseValor, &FintBanco, &ScmdAyuBancos, &FtxtCheque,
                                             &ScmdAyuCheques, &FtxtReferencia, &FdblValoresTotal})
        c->setEnabled(true);
}

void IEMFRMRegulCheque::CerrarRecordsets() {
    RsBanco = db::RecordSet();
    RsCheque.reset();
    PR_Mae_Caratulas = db::RecordSet();
}

// The dialog lives only for this call, so everything the opener needs is copied into the result
// after showModal returns and before unload.
void AbrirRegulCheque(forms::Apertura& a) {
    IEMFRMRegulCheque d(a.sesion);
    d.TABLA = a.llamador;
    // The properties must be set before showModal, since the first activation loads the screen
    // from them.
    for (const auto& [nombre, valor] : a.propiedades) d.AsignarPropiedad(nombre, valor);
    d.showModal();
    a.resultado["RegTipo"] = db::Value(d.RegTipo);
    a.resultado["RegBanco"] = db::Value(d.RegBanco);
    a.resultado["RegCheque"] = db::Value(d.RegCheque);
    a.resultado["RegReferencia"] = db::Value(d.RegReferencia);
    a.resultado["RegTotal"] = db::Value(d.RegTotal);
    // Passed on after Salir as well as after Grabar, so the opener learns of a lock that is still
    // held; it is empty when there is none.
    a.resultado["ClaveBloqueo"] = db::Value(d.ClaveBloqueo());
    d.unload();
}

}  // namespace treasury
