/*
 * Runs the modal window that adds, edits, deletes or shows one chequebook, the mode being given by
 * Action. The opener sets the properties by name, the first activation loads the controls and
 * takes the record lock, and leaving a field checks it. Aceptar repeats those checks for an
 * addition or an edit, hands the data to GrabarChequera and closes once it is saved. The stored
 * key in guardada_ ties these steps together: it decides which numbers count as changed, which
 * chequebook is excluded from conflicts and which one is removed. Closing goes through Cerrar,
 * which releases the lock and the registry slot.
 */
#include "treasury/library/chequebooks/IEMFRMChequeras.h"

#include "data/Bloqueos.h"
#include "forms/Aperturas.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/chequebooks/ComunChequeras.h"
#include "treasury/library/chequebooks/GrabarChequera.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace treasury {

namespace {

constexpr const char* kDatoObligatorio = "Dato Obligatorio";
constexpr const char* kDatoInvalido = "Dato Inválido";
constexpr const char* kPrimeroMayor = "El primer cheque de la chequera no puede ser mayor que el último";
constexpr const char* kConflicto = "Número de Cheque Inválido. Conflicto con otra chequera";
// Upper limit of the format codes accepted for a paper chequebook; the electronic class is checked
// against its own code instead.
constexpr std::int32_t kFormatoMaximoPapel = 32000;

}  // namespace

IEMFRMChequeras::IEMFRMChequeras(data::Session& s) : forms::Formulario(s.host, "IEMFRMChequeras"), s_(s) {
    setCaption("Chequeras");
    chequeras::VentanaFija(*this);

    // The box the window gives the first focus to, which sends it on; no host draws it.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblTipo.setCaption("Tipo :");
    McboClaseValor.setStyle(ui::ComboBox::Style::DropDownList);
    McboClaseValor.setWidthChars(14);
    McboClaseValor.setEnabled(false);
    MlblBanco.setCaption("Banco :");
    MlblCuenta.setCaption("Cuenta :");
    MlblDesde.setCaption("Desde Cheque :");
    MlblHasta.setCaption("Hasta Cheque :");
    MlblFormato.setCaption("Formato Cheques :");
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&FtxtTipoCheque), static_cast<ui::Edit*>(&FintBanco),
          static_cast<ui::Edit*>(&FtxtDenominacionBanco), static_cast<ui::Edit*>(&FtxtCodigoctacte),
          static_cast<ui::Edit*>(&FtxtDenominacionCuenta)}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    FtxtTipoCheque.setWidthChars(20);
    FintBanco.setWidthChars(6);
    FtxtDenominacionBanco.setWidthChars(40);
    FtxtCodigoctacte.setWidthChars(20);
    FtxtDenominacionCuenta.setWidthChars(40);
    for (ui::TextBox* t : {&FtxtDesdeCheque, &FtxtHastaCheque}) {
        t->setMaxLength(20);
        // Digits alone are accepted, which lets validarCampo compare the two ends as numbers.
        t->setAllowedChars("0123456789");
        t->setWidthChars(20);
    }
    McboFormatoCheques.setWidthChars(60);
    sfrmclase.setCaption("Clase Cheques");
    SoptClaseNormal.setCaption("Normal");
    SoptClaseDiferido.setCaption("Diferido");
    SoptClaseNormal.setValue(true);
    ScmdAceptar.setCaption("&Aceptar");
    ScmdCancelar.setCaption("&Cancelar");
    ScmdCancelar.setCausesValidation(false);

    putInRow({&MlblTipo, &McboClaseValor, &FtxtTipoCheque});
    putInRow({&MlblBanco, &FintBanco, &FtxtDenominacionBanco});
    putInRow({&MlblCuenta, &FtxtCodigoctacte, &FtxtDenominacionCuenta});
    putInRow({&MlblDesde, &FtxtDesdeCheque, &MlblHasta, &FtxtHastaCheque});
    putInRow({&MlblFormato, &McboFormatoCheques});
    putInRow({&sfrmclase});
    putInRow({&ScmdAceptar, &ScmdCancelar});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int) { chequeras::MoverFocoConTeclas(*this, k); };
    // Covers an unload that comes while the lock is still held; after Cerrar the key is already
    // empty.
    onUnload = [this](bool&) { forms::LiberarBloqueoAlDescargar(s_, kTablaChequeras, claveBloqueo_); };
    ftxtprimerfoco.onGotFocus = [this] {
        if (FtxtDesdeCheque.canTakeFocus()) FtxtDesdeCheque.setFocus();
    };
    // Hooks the check of a field to the loss of focus. Leaving towards Cancelar skips it, so the
    // user can abandon the window with a number still empty or wrong.
    auto alSalir = [this](ui::Control& c, Campo campo) {
        c.onLostFocus = [this, &c, campo] {
            if (forms::CMCancelLostFocus(*this, c, {&ScmdCancelar})) return;
            ValidarCampo(campo);
        };
    };
    alSalir(FtxtDesdeCheque, Campo::Desde);
    alSalir(FtxtHastaCheque, Campo::Hasta);
    alSalir(McboFormatoCheques, Campo::Formato);
    ScmdAceptar.onClick = [this] { ScmdAceptar_Click(); };
    ScmdCancelar.onClick = [this] { Cerrar(); };
}

// Offers each property first to the general opening ones, then to the chequebook key, and last to
// the bank and account that an addition starts from. False means that no one took the name.
bool IEMFRMChequeras::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (AsignarPropiedadApertura(nombre, v) || AsignarClaveAbierta(nombre, v)) return true;
    if (nombre == "codigobanco")
        codigobanco = chequeras::Texto(v);
    else if (nombre == "codigoctacte")
        codigoctacte = chequeras::Texto(v);
    else
        return false;
    return true;
}

// The class given by the opener wins; with 0 the class list decides, and it answers 2 when nothing
// is chosen there.
std::uint8_t IEMFRMChequeras::ClaseValor() const {
    return FI_ClaseValor != 0 ? FI_ClaseValor : chequeras::ClaseElegida(McboClaseValor);
}

// ---- first activation and loading

void IEMFRMChequeras::Form_Activate() {
    // Activation can happen again while the window is open, for instance after a message box;
    // loading twice would overwrite what the user has typed.
    if (!primeractivacion) return;
    primeractivacion = false;
    forms::ConManejoError(host(), false, [this] {
        chequeras::RefrescarFondo(TABLA);
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        // Must come before LlenarCampoClase, which selects the class by searching this list.
        LlenarComboClaseValorChequera(s_, McboClaseValor);
        switch (Action) {
            case 1:
                setCaption("Alta de Chequera");
                LlenarCampoClase();
                // The bank goes before the account, because MostrarCuenta takes the bank code from
                // the field that MostrarBanco fills.
                MostrarBanco(codigobanco);
                MostrarCuenta(codigoctacte);
                LlenarComboFormatoCheques();
                break;
            case 2:
            case 3:
            case 4:
            case 7:
                setCaption(Action == 2   ? "Modificación de Chequera"
                           : Action == 3 ? "Eliminación de Chequera"
                           : Action == 4 ? "Consulta de Chequera"
                                         : "Rehabilitación de Chequera");
                if (Action == 4) ScmdAceptar.setVisible(false);
                LlenarForm();
                // A query takes no lock. For the other modes a refused lock closes the window at
                // once, before the user can change anything, and the lambda ends here so that the
                // focus is not moved on a hidden form.
                if (Action != 4 && !Bloquear(Action == 2   ? "Modificación de una Chequera"
                                             : Action == 3 ? "Eliminación de una Chequera"
                                                           : "Rehabilitación de una Chequera")) {
                    setMousePointer(ui::MousePointer::Default);
                    forms::MostrarMensajeEstado(host());
                    Cerrar();
                    return true;
                }
                break;
            default:
                break;
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        // The number fields are editable only when adding or editing; in the other modes the focus
        // starts on Cancelar.
        ui::Control& foco = Action == 1 || Action == 2 ? static_cast<ui::Control&>(FtxtDesdeCheque)
                                                       : static_cast<ui::Control&>(ScmdCancelar);
        if (activeControl() != &foco && foco.canTakeFocus()) foco.setFocus();
        return true;
    });
}

void IEMFRMChequeras::LlenarCampoClase() {
    const std::uint8_t clase = ClaseValor();
    McboClaseValor.setListIndex(McboClaseValor.findItemData(clase));
    McboClaseValor.setEnabled(false);
    FtxtTipoCheque.setText(clase == kClaseValorChequeElectronico ? "CHEQUE ELECTRONICO" : "CHEQUE FISICO");
}

void IEMFRMChequeras::LlenarComboFormatoCheques() {
    // Keeps the selected format by its code, since positions lose their meaning once the list is
    // cleared and filled again.
    const long anterior = McboFormatoCheques.listIndex() >= 0
                              ? McboFormatoCheques.itemData(McboFormatoCheques.listIndex())
                              : -1;
    McboFormatoCheques.clear();
    db::RecordSet rs = conexionLectura(s_).query(
        "SELECT TCC_CODIGO, TCC_DENOMINACION FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'FC'");
    std::vector<std::pair<long, db::Value>> codigos;
    // The codes arrive as text. Those that do not parse as numbers are left out of the list, and
    // the rest are sorted by value, so 9 comes before 10, which a text order would reverse.
    for (; !rs.eof(); rs.moveNext())
        if (std::optional<double> n = db::parseDouble(os::Trim(chequeras::Texto(rs[0]))))
            codigos.emplace_back(static_cast<long>(*n), rs[1]);
    std::sort(codigos.begin(), codigos.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [codigo, nombre] : codigos)
        McboFormatoCheques.addItem(
            forms::TextoItemCombo(db::Value(static_cast<std::int32_t>(codigo)), nombre, 50), codigo);
    // With no earlier choice the list stays unselected, which FormatoElegido reports as 0.
    McboFormatoCheques.setListIndex(anterior >= 0 ? McboFormatoCheques.findItemData(anterior) : -1);
}

void IEMFRMChequeras::MostrarBanco(const std::string& banco) {
    FintBanco.setValue(os::Trim(banco));
    // A bank code that is empty or out of range leaves the name blank without querying.
    const std::optional<std::int16_t> codigo = chequeras::CodigoBanco(banco);
    FtxtDenominacionBanco.setText(codigo ? chequeras::NombreBanco(s_, *codigo).value_or("") : "");
}

void IEMFRMChequeras::MostrarCuenta(const std::string& cuenta) {
    FtxtCodigoctacte.setText(cuenta);
    const std::optional<std::int16_t> banco = chequeras::CodigoBanco(FintBanco.value());
    // The row stays in cuenta_ because the format check later needs the account's own format.
    // Without a valid bank or a matching row it is empty, and that check then treats the account
    // as having no format.
    cuenta_ = banco ? chequeras::LeerCuentaBancaria(s_, *banco, cuenta) : std::nullopt;
    FtxtDenominacionCuenta.setText(cuenta_ ? chequeras::Texto((*cuenta_)["BCT_DENOMINACION"]) : "");
}

// Loads the stored chequebook named by the GS_Cla_BCQ_ key. The class and the format list are
// filled first, as the format can only be selected once its list exists. An incomplete key or a
// missing row returns false with the remaining fields not loaded.
bool IEMFRMChequeras::LlenarForm() {
    const std::optional<std::int16_t> banco = chequeras::CodigoBanco(GS_Cla_BCQ_CODIGOBANCO);
    LlenarCampoClase();
    LlenarComboFormatoCheques();
    if (!banco || GS_Cla_BCQ_DESDECHEQUE.empty() || GS_Cla_BCQ_HASTACHEQUE.empty()) return false;
    db::RecordSet rs = conexionLectura(s_).query(
        "SELECT * FROM IEBANCOSCHEQUERAS WHERE BCQ_CODIGOBANCO = ? AND BCQ_DESDECHEQUE = ? AND "
        "BCQ_HASTACHEQUE = ?",
        {db::Value(*banco), db::Value(GS_Cla_BCQ_DESDECHEQUE), db::Value(GS_Cla_BCQ_HASTACHEQUE)});
    if (rs.eof()) return false;
    // The reference copy of the key is taken from the row itself, not from the fields, which the
    // user may change afterwards.
    guardada_ = {*banco, chequeras::Texto(rs["BCQ_DESDECHEQUE"]), chequeras::Texto(rs["BCQ_HASTACHEQUE"])};
    MostrarBanco(chequeras::Texto(rs["BCQ_CODIGOBANCO"]));
    MostrarCuenta(chequeras::Texto(rs["BCQ_CODIGOCTACTE"]));
    FtxtDesdeCheque.setText(guardada_.desde);
    FtxtHastaCheque.setText(guardada_.hasta);
    const db::Value ingreso = rs.hasColumn("BCQ_FECHAINGRESO") ? rs["BCQ_FECHAINGRESO"] : db::Value();
    // Kept for the save: an edit inserts the chequebook again and must give it back this date. A
    // row without one takes the session's date.
    fechaIngreso_ = ingreso.isNull() ? s_.GLO_FechaResto.ddmmyyyy() : ingreso.toDate().ddmmyyyy();
    (CodigoGuardado(rs["BCQ_CLASECHEQUE"]) != 0 ? SoptClaseDiferido : SoptClaseNormal).setValue(true);
    // On a database without the format column the list simply stays unselected.
    if (rs.hasColumn("BCQ_CAUT_FORMATO"))
        McboFormatoCheques.setListIndex(
            McboFormatoCheques.findItemData(CodigoGuardado(rs["BCQ_CAUT_FORMATO"])));
    // Deletion, query and rehabilitation show the chequebook without letting it be changed.
    if (Action != 2)
        for (ui::Control* c :
             {static_cast<ui::Control*>(&FtxtDesdeCheque), static_cast<ui::Control*>(&FtxtHastaCheque),
              static_cast<ui::Control*>(&sfrmclase), static_cast<ui::Control*>(&McboFormatoCheques)})
            c->setEnabled(false);
    return true;
}

// The lock key is built from the key received by the window, so two stations opening the same
// chequebook ask for the same lock.
bool IEMFRMChequeras::Bloquear(const char* tarea) {
    const std::optional<std::int16_t> banco = chequeras::CodigoBanco(GS_Cla_BCQ_CODIGOBANCO);
    const std::string clave =
        ClaveBloqueoChequera({banco.value_or(0), GS_Cla_BCQ_DESDECHEQUE, GS_Cla_BCQ_HASTACHEQUE});
    if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaChequeras, clave, tarea)) return false;
    // Stored only once the lock is granted, so that Desbloquear cannot release a lock that another
    // station holds.
    claveBloqueo_ = clave;
    return true;
}

void IEMFRMChequeras::Desbloquear() {
    // An empty key means no lock is held, which makes a second call harmless.
    if (claveBloqueo_.empty()) return;
    data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaChequeras, claveBloqueo_);
    claveBloqueo_.clear();
}

// ---- checks

bool IEMFRMChequeras::ValidarCampo(Campo campo) {
    try {
        return validarCampo(campo);
    } catch (const std::exception& e) {
        // A check that could not be made refuses the field.
        ui::Control& c = campo == Campo::Desde   ? static_cast<ui::Control&>(FtxtDesdeCheque)
                         : campo == Campo::Hasta ? static_cast<ui::Control&>(FtxtHastaCheque)
                                                 : static_cast<ui::Control&>(McboFormatoCheques);
        forms::MostrarError(host(), e);
        if (c.canTakeFocus()) c.setFocus();
        return false;
    }
}

// Returns the conflict text, empty when there is none. Both ends as typed go along with the
// number, and on an edit the stored chequebook is excluded so that it does not clash with itself.
std::string IEMFRMChequeras::ConflictoNumero(const std::string& numero) {
    const std::optional<std::int16_t> banco = chequeras::CodigoBanco(FintBanco.value());
    return ConflictoChequera(conexionLectura(s_), ClaseValor(), banco.value_or(0), numero,
                             os::Trim(FtxtDesdeCheque.text()), os::Trim(FtxtHastaCheque.text()),
                             Action == 2 ? &guardada_ : nullptr);
}

std::int32_t IEMFRMChequeras::FormatoElegido() const {
    const int i = McboFormatoCheques.listIndex();
    return i >= 0 ? static_cast<std::int32_t>(McboFormatoCheques.itemData(i)) : 0;
}

std::optional<db::RecordSet> IEMFRMChequeras::LeerFormato(std::int32_t codigo) {
    // The aliases rename what the format's row holds: TCC_TOPENUMERADOR is read as the bank code
    // and TCC_FORPREIMPRESO as the bank account. The checks below use the aliases, so changing one
    // here means changing it there too.
    db::RecordSet rs = conexionLectura(s_).query(
        "SELECT TCC_CODIGO, TCC_DENOMINACION, COALESCE(TCC_NUMERADOR, 0) AS TCC_UEN, "
        "COALESCE(TCC_TOPENUMERADOR, 0) AS TCC_CODIGOBANCO, COALESCE(TCC_FORPREIMPRESO, '') AS "
        "TCC_CUENTABANCO FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = 'FC' AND TCC_CODIGO = ?",
        {db::Value(std::to_string(codigo))});
    if (rs.eof()) return std::nullopt;
    return rs;
}

// Checks one field and, on refusal, shows the message on that control. Both numbers are read
// whichever field is checked, because the order of the range depends on the two.
bool IEMFRMChequeras::validarCampo(Campo campo) {
    auto rechazar = [&](ui::Control& c, const std::string& mensaje) {
        forms::MostrarErrorValidacion(*this, c, mensaje);
        return false;
    };
    const std::string desde = os::Trim(FtxtDesdeCheque.text()), hasta = os::Trim(FtxtHastaCheque.text());
    if (campo == Campo::Desde || campo == Campo::Hasta) {
        const bool esDesde = campo == Campo::Desde;
        ui::TextBox& c = esDesde ? FtxtDesdeCheque : FtxtHastaCheque;
        const std::string& numero = esDesde ? desde : hasta;
        if (numero.empty()) return rechazar(c, kDatoObligatorio);
        const std::string& guardado = esDesde ? guardada_.desde : guardada_.hasta;
        // An addition looks for conflicts for any number, an edit only for one that differs from
        // the stored one. In an edit of 101-150, retyping 101 runs no conflict query.
        if (Action == 1 || (Action == 2 && numero != guardado)) {
            const std::string choque = ConflictoNumero(numero);
            if (!choque.empty()) return rechazar(c, kConflicto + chequeras::SaltoLinea(host()) + choque);
        }
        // Compared by value: as text "99" would come after "100" and a valid range would be
        // refused. If either end does not parse, the order is not judged yet.
        const std::optional<double> d = db::parseDouble(desde), h = db::parseDouble(hasta);
        if (d && h && *d > *h) return rechazar(c, kPrimeroMayor);
        return true;
    }
    if (!forms::ValidarCombo(*this, McboFormatoCheques, "Formato Cheques")) return false;
    const bool elegido = McboFormatoCheques.listIndex() >= 0;
    const std::int32_t codigo = FormatoElegido();
    // An electronic chequebook must have a format, it must be the one reserved for that class, and
    // its row must exist.
    if (ClaseValor() == kClaseValorChequeElectronico) {
        if (!elegido) return rechazar(McboFormatoCheques, kDatoObligatorio);
        if (codigo != kFormatoChequeElectronico) return rechazar(McboFormatoCheques, kDatoInvalido);
        if (!LeerFormato(codigo)) return rechazar(McboFormatoCheques, "Formato Cheques Inexistente");
        return true;
    }
    // For paper the format is optional, so an empty choice or a code of 0 or less is accepted
    // without reading anything.
    if (!elegido) return true;
    if (codigo > kFormatoMaximoPapel) return rechazar(McboFormatoCheques, kDatoInvalido);
    if (codigo <= 0) return true;
    const std::optional<db::RecordSet> formato = LeerFormato(codigo);
    if (!formato) return rechazar(McboFormatoCheques, "Formato Cheques Inexistente");
    // A missing account row and an account with no format both give 0 and are refused alike.
    const std::int32_t formatoCuenta = cuenta_ ? CodigoGuardado((*cuenta_)["BCT_CAUT_FORMATO"]) : 0;
    if (formatoCuenta == 0)
        return rechazar(McboFormatoCheques, "Cuenta Bancaria sin Impresión de Cheques asociada");
    // The account's own format passes directly. Another one passes only if its row names this same
    // account and bank: with 5 on the account, choosing 7 is valid when the row of 7 carries both,
    // and refused if either differs.
    if (formatoCuenta != codigo &&
        (chequeras::Texto((*formato)["TCC_CUENTABANCO"]) != os::Trim(FtxtCodigoctacte.text()) ||
         CodigoGuardado((*formato)["TCC_CODIGOBANCO"]) !=
             chequeras::CodigoBanco(FintBanco.value()).value_or(0)))
        return rechazar(McboFormatoCheques, "Formato de cheques de otra Cuenta Bancaria");
    return true;
}

// Repeats the field checks in screen order, stopping at the first refusal, and then makes those
// that concern the chequebook as a whole: its size and the state of the format book. Aceptar needs
// this because a field that never had the focus was never checked.
bool IEMFRMChequeras::ValidarFormulario() {
    for (Campo c : {Campo::Desde, Campo::Hasta, Campo::Formato})
        if (!ValidarCampo(c)) return false;
    const std::int32_t cantidad = CalcularCantidadCheques(FtxtDesdeCheque.text(), FtxtHastaCheque.text());
    if (cantidad - 1 > 100 &&
        host().msgBox("La chequera tiene más de 100 cheques", ui::msg::OKCancel + ui::msg::Question,
                      "Chequera") != ui::MsgResult::OK) {
        // Declining the question is not an error: the focus goes back to the first number and the
        // save does not start.
        forms::ActivarEstadoError(*this, FtxtDesdeCheque, nullptr, nullptr, forms::SolapasVacias);
        FtxtDesdeCheque.setFocus();
        forms::DesactivarEstadoError(*this, FtxtDesdeCheque, nullptr, forms::SolapasVacias);
        return false;
    }
    const std::int32_t formato = FormatoElegido();
    // Only a paper chequebook with a format has a book to verify.
    if (ClaseValor() == kClaseValorChequeElectronico || formato <= 0) return true;
    try {
        const std::optional<LibroFormato> libro = LeerLibroFormato(conexionLectura(s_), formato);
        // With no book yet, or one whose cheque class (normal or deferred) differs from the chosen
        // one, there is no previous chequebook to hold against this one.
        if (!libro || !ClaseLibroCoincide(*libro, SoptClaseDiferido.value() ? 1 : 0)) return true;
        const std::string rechazo = VerificarChequeraAnterior(*libro, chequeras::SaltoLinea(host()));
        if (rechazo.empty()) return true;
        forms::MostrarErrorValidacion(*this, ScmdCancelar, rechazo);
        return false;
    } catch (const std::exception& e) {
        // A book that could not be read blocks the save, just as an unreadable field check does.
        forms::MostrarError(host(), e);
        return false;
    }
}

// ---- Aceptar, the save and closing

bool IEMFRMChequeras::GrabarForm(bool& cancelado) {
    cancelado = false;
    DatosChequera d;
    d.clave = {chequeras::CodigoBanco(FintBanco.value()).value_or(0), os::Trim(FtxtDesdeCheque.text()),
               os::Trim(FtxtHastaCheque.text())};
    d.guardada = guardada_;
    d.cuenta = FtxtCodigoctacte.text();
    // An edit sends back the date read by LlenarForm, so editing does not alter when the
    // chequebook was registered.
    d.fechaIngreso = Action == 1 ? s_.GLO_FechaResto.ddmmyyyy() : fechaIngreso_;
    d.claseValor = ClaseValor();
    d.claseCheque = SoptClaseDiferido.value() ? 1 : 0;
    d.formato = FormatoElegido();
    OperacionChequera operacion = OperacionChequera::Alta;
    if (Action == 2) operacion = OperacionChequera::Modificacion;
    if (Action == 3) {
        operacion = OperacionChequera::Baja;
        // A deletion works with the stored key throughout, so the lock on the bank's row and the
        // audit text refer to the chequebook really removed.
        d.clave = guardada_;
        const std::string pregunta = "Está a punto de Eliminar la siguiente Chequera." +
                                     chequeras::SaltoLinea(host()) + "CHEQUERA= " + guardada_.desde + " al " +
                                     guardada_.hasta;
        if (host().msgBox(pregunta, ui::msg::OKCancel + ui::msg::Question, "Eliminar Chequera") !=
            ui::MsgResult::OK) {
            cancelado = true;
            return false;
        }
    }
    setMousePointer(ui::MousePointer::Hourglass);
    bool grabado = false;
    try {
        grabado = GrabarChequera(s_, operacion, d, chequeras::SaltoLinea(host()));
    } catch (const RechazoChequera& r) {
        // The pointer is restored before the message in both handlers; otherwise the hourglass
        // would stay on while the box waits. A broken rule is shown as a validation message, any
        // other failure as an error.
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarErrorValidacion(*this, ScmdCancelar, r.what());
        return false;
    } catch (const std::exception& e) {
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarError(host(), e);
        return false;
    }
    setMousePointer(ui::MousePointer::Default);
    // Publishes the key as saved, which AbrirIEMFRMChequeras hands to the caller: after changing
    // 101-150 to 101-200 the caller receives 101 and 200. A deletion or a failed save leaves the
    // key as it was received.
    if (grabado && Action != 3) {
        GS_Cla_BCQ_CODIGOBANCO = std::to_string(d.clave.banco);
        GS_Cla_BCQ_DESDECHEQUE = d.clave.desde;
        GS_Cla_BCQ_HASTACHEQUE = d.clave.hasta;
    }
    return grabado;
}

void IEMFRMChequeras::ScmdAceptar_Click() {
    forms::ConManejoError(host(), false, [this] {
        // In rehabilitation Aceptar saves nothing; it closes the window and so releases the lock.
        if (Action == 7) {
            Cerrar();
            return true;
        }
        // A deletion skips the field checks, since its fields are disabled and show stored values.
        if ((Action == 1 || Action == 2) && !ValidarFormulario()) return false;
        if (Action != 1 && Action != 2 && Action != 3) return false;
        bool cancelado = false;
        // A failed save keeps the window as the user left it, with its lock, for another try.
        if (GrabarForm(cancelado) || cancelado) Cerrar();
        return true;
    });
}

// Undoes the disabling done by LlenarForm as well as clearing the values.
void IEMFRMChequeras::LimpiarControles() {
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FtxtDesdeCheque), static_cast<ui::Control*>(&FtxtHastaCheque),
          static_cast<ui::Control*>(&sfrmclase), static_cast<ui::Control*>(&McboFormatoCheques)})
        c->setEnabled(true);
    FtxtDesdeCheque.setText("");
    FtxtHastaCheque.setText("");
    SoptClaseNormal.setValue(true);
    McboFormatoCheques.setListIndex(-1);
}

// The way out for Cancelar, a refused lock and a finished save. The calling form is refreshed
// while TABLA still points to it, and only then is the pointer dropped. The lock is released here
// and not left to the unload.
void IEMFRMChequeras::Cerrar() {
    forms::ConManejoError(host(), false, [this] {
        hide();
        chequeras::RefrescarFondo(TABLA);
        LimpiarControles();
        Desbloquear();
        TABLA = nullptr;
        forms::LiberarFormulario(fare, *this);
        cuenta_.reset();
        return true;
    });
}

// Opens the window for a caller and returns the resulting key. The properties are assigned before
// showModal because the first activation reads them, and the results are copied after it, when the
// window has closed. Cancelling returns the key just as it came in.
void AbrirIEMFRMChequeras(forms::Apertura& a) {
    IEMFRMChequeras f(a.sesion);
    f.TABLA = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) f.AsignarPropiedad(nombre, valor);
    f.showModal();
    a.resultado["GS_Cla_BCQ_CODIGOBANCO"] = db::Value(f.GS_Cla_BCQ_CODIGOBANCO);
    a.resultado["GS_Cla_BCQ_DESDECHEQUE"] = db::Value(f.GS_Cla_BCQ_DESDECHEQUE);
    a.resultado["GS_Cla_BCQ_HASTACHEQUE"] = db::Value(f.GS_Cla_BCQ_HASTACHEQUE);
    f.unload();
}

}  // namespace treasury
