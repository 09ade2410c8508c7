/*
 * Runs the dialog that edits or shows one cheque or coupon line: the session's LineaValor is
 * copied to the controls step by step in LlenarCampo, and EscribirCamposPropios writes the
 * controls to a line again. Leaving a field goes through ValidarCampo, and ValidarDialogo repeats
 * the checks in a fixed order before it looks for duplicates and locks. The shared state is
 * RsCheque, the document row of the class, bank and number on screen: whether it holds a row
 * decides if the cheque is new or existing, which fields are open and which rules apply. It must
 * therefore be read again or dropped when one of those three changes. The line's direction, 1 in
 * and 2 out, selects the other half of the rules, and DialogoValor supplies the frame with
 * currency, amounts and rate.
 */
#include "treasury/library/value_lines/MFRMValorCheque.h"

#include "business/Cuit.h"
#include "business/DocumentosOrigen.h"
#include "data/Bloqueos.h"
#include "data/config/ErrorEjecucion.h"
#include "forms/Aperturas.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Chequeras.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/NumeroCheque.h"
#include "treasury/library/Parametros.h"

#include <initializer_list>
#include <optional>

namespace treasury {

namespace {

constexpr const char* kSalto = "\r\n";
// The pattern is used both to read and to fill the date fields, so dates travel as year, month,
// day text. `dia` and the month comparison on the first six characters depend on that order.
constexpr const char* kFecha = "AAAAMMDD";
// The lock is looked up and taken under this same name; with two different names a lock held by
// somebody else would not be found.
constexpr const char* kTablaBloqueo = "IEDOCUMENTOS";
constexpr std::int32_t kOpcionMismoDia = 70;
const char* const kChequeExiste = "El Cheque/Cupon ya existe";
const char* const kIngresoNoPermitido = "Ingreso de Cheque/Cupon no Permitido";
const char* const kEgresoNoPermitido = "Egreso de Cheque/Cupon no Permitido";
const char* const kFechaInvalida = "Fecha Invalida";

// A "yyyymmdd" text as a day number; raises a conversion error when it is no date.
long dia(const std::string& yyyymmdd) {
    const std::optional<db::DateTime> d = db::DateTime::parse(yyyymmdd);
    if (!d || !d->valid())
        throw config::ErrorEjecucion(config::kErrorTiposNoCoinciden, "Fecha no válida: " + yyyymmdd);
    // The time of day is dropped, so the difference of two results is a whole number of days, also
    // across a month end: 20241205 less 20241129 gives 6.
    return static_cast<long>(d->dateOnly().toSerial());
}

// Null and blank both come out as an empty text, so callers have one case to test.
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : os::Trim(v.toText());
}

// Selection goes by the code stored with the entry, not by its position, so the order in which
// entries were added does not matter.
void seleccionar(ui::ComboBox& combo, long dato) {
    combo.setListIndex(combo.findItemData(dato));
}

}  // namespace

// Sets captions, limits, rows, tab order and handlers. No line data is read here: the values
// arrive with the activation, in PrepararActivacion and CargarCamposPropios.
MFRMValorCheque::MFRMValorCheque(data::Session& s) : DialogoValor(s, "MFRMValorCheque") {
    setCaption("Cheque/Cupon");
    MlblClaseValor.setCaption("Tipo :");
    McboClaseValor.setStyle(ui::ComboBox::Style::DropDownList);
    MlblBanco.setCaption("Banco :");
    // The upper limit is the largest 16-bit signed number, the type in which BancoDialogo and the
    // queries handle the bank code.
    FintBanco.setRange("0", "32767");
    FintBanco.setWidthChars(6);
    ScmdAyuBanco.setCaption("...");
    ScmdChequeras.setCaption("Chequeras");
    MlblCheque.setCaption("Chq/Cup:");
    FtxtCheque.setMaxLength(30);
    FtxtCheque.setWidthChars(20);
    ScmdAyuCheque.setCaption("Cartera");
    MlblOrigenCheque.setCaption("Origen:");
    McboOrigenCheque.setStyle(ui::ComboBox::Style::DropDownList);
    // The number beside each text is what the rules compare and what EscribirCamposPropios stores;
    // the text is for display and can change without touching either.
    McboOrigenCheque.addItem("Terceros", kOrigenDocTerceros);
    McboOrigenCheque.addItem("Propio", kOrigenDocPropio);
    MlblClaseCheque.setCaption("Clase:");
    McboClaseCheque.setStyle(ui::ComboBox::Style::DropDownList);
    McboClaseCheque.addItem("Normal", kClaseDocNormal);
    McboClaseCheque.addItem("Diferido", kClaseDocDiferido);
    MlblEstadoCheque.setCaption("Estado:");
    MlblCuentaBanco.setCaption("Cuenta :");
    FtxtCuentaBanco.setMaxLength(20);
    ScmdAyuCuentaBanco.setCaption("...");
    MlblFechaEmi.setCaption("Fecha Emisión : ");
    MlblFechaVen.setCaption("Fecha Vencimiento : ");
    MlblEntregado.setCaption("Entregado por:");
    FtxtEntregado.setMaxLength(50);
    FtxtEntregado.setWidthChars(30);
    MlblCodigoPostal.setCaption("Localidad:");
    FtxtCodigoPostal.setMaxLength(10);
    ScmdAyuCodigoPostal.setCaption("...");
    MlblCuit.setCaption("Cuit Emisor:");
    ScmdCheque.setCaption("Chq/Cup");
    for (ui::Button* b : {&ScmdAyuBanco, &ScmdAyuCuentaBanco, &ScmdAyuCodigoPostal}) b->setWidthChars(3);
    // Display fields: filled by the dialog only, never a tab stop.
    for (ui::TextBox* t : {&FtxtTipoCheque, &FtxtBanco, &FtxtProximoChequeAutomatico, &FtxtEstadoCheque,
                           &Ftxtnombrectabanco, &FtxtLocalidad}) {
        t->setEnabled(false);
        t->setTabStop(false);
    }
    FtxtTipoCheque.setWidthChars(20);
    FtxtBanco.setWidthChars(30);
    FtxtProximoChequeAutomatico.setWidthChars(10);
    FtxtEstadoCheque.setWidthChars(14);
    Ftxtnombrectabanco.setWidthChars(30);
    FtxtLocalidad.setWidthChars(30);
    for (ui::Button* b :
         {&ScmdAyuBanco, &ScmdChequeras, &ScmdAyuCheque, &ScmdAyuCuentaBanco, &ScmdAyuCodigoPostal})
        b->setTabStop(false);

    // The rows between the frame's: class, bank, number, origin, account and dates above the
    // currency; delivered and postal code between the amounts and the observation; the CUIT after it.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblClaseValor, &McboClaseValor, &FtxtTipoCheque});
    fila(2, {&MlblBanco, &FintBanco, &FtxtBanco, &ScmdAyuBanco, &ScmdChequeras});
    fila(3, {&MlblCheque, &FtxtCheque, &FtxtProximoChequeAutomatico, &ScmdAyuCheque});
    fila(4, {&MlblOrigenCheque, &McboOrigenCheque, &MlblClaseCheque, &McboClaseCheque, &MlblEstadoCheque,
             &FtxtEstadoCheque});
    fila(5, {&MlblCuentaBanco, &FtxtCuentaBanco, &Ftxtnombrectabanco, &ScmdAyuCuentaBanco});
    fila(6, {&MlblFechaEmi, &FmskFechaEmi, &MlblFechaVen, &FmskFechaVen});
    fila(filavalor::Importes + 2, {&MlblEntregado, &FtxtEntregado});
    fila(filavalor::Importes + 4,
         {&MlblCodigoPostal, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &FtxtLocalidad});
    fila(filavalor::Observacion + 2, {&MlblCuit, &FmskCuit});
    fila(filavalor::Botones, {&ScmdCheque});

    // One sequence covers the dialog's own controls and the inherited ones, so that the currency,
    // amount and rate come between the dates and the delivery data. The position in this list is
    // the tab index, starting at 0.
    int orden = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &McboClaseValor, &FintBanco, &FtxtCheque, &McboOrigenCheque, &McboClaseCheque, &FtxtCuentaBanco,
             &FmskFechaEmi, &FmskFechaVen, &FintMoneda, &FdblTotalMoneda, &FdblCambio, &FtxtEntregado,
             &FtxtCodigoPostal, &FtxtObservacion, &FmskCuit, &ScmdGrabar, &ScmdCheque, &ScmdSalir})
        c->setTabIndex(orden++);

    // The text on entry is kept so that the exit handler can tell a change from a mere pass
    // through the field; without it, tabbing across the bank would wipe the cheque's data.
    FintBanco.onGotFocus = [this] { BancoAlEntrar = FintBanco.value(); };
    FtxtCheque.onGotFocus = [this] { ChequeAlEntrar = FtxtCheque.text(); };
    // The number is the case of ValidarCampo. Fields wired through SoloControl need the check
    // alone; the others have a handler of their own because they load or preset something before
    // or after it.
    McboClaseValor.onLostFocus = [this] { SoloControl(1, McboClaseValor, "Tipo de Valor"); };
    FintBanco.onLostFocus = [this] { FintBanco_LostFocus(); };
    FtxtCheque.onLostFocus = [this] { FtxtCheque_LostFocus(); };
    McboOrigenCheque.onLostFocus = [this] { SoloControl(7, McboOrigenCheque, "Origen de Cheque/Cupon"); };
    McboClaseCheque.onLostFocus = [this] { McboClaseCheque_LostFocus(); };
    FtxtCuentaBanco.onLostFocus = [this] { FtxtCuentaBanco_LostFocus(); };
    FmskFechaEmi.onLostFocus = [this] { FmskFechaEmi_LostFocus(); };
    FmskFechaVen.onLostFocus = [this] { SoloControl(14, FmskFechaVen, "Fecha de Vencimiento"); };
    FtxtEntregado.onLostFocus = [this] { FtxtEntregado_LostFocus(); };
    FtxtCodigoPostal.onLostFocus = [this] { FtxtCodigoPostal_LostFocus(); };
    FmskCuit.onLostFocus = [this] { FmskCuit_LostFocus(); };
    ScmdCheque.onClick = [this] { ScmdCheque_Click(); };
    ScmdChequeras.onClick = [this] { ScmdChequeras_Click(); };
    ScmdAyuCheque.onClick = [this] { ScmdAyuCheque_Click(); };
    ScmdAyuBanco.onClick = [this] { ScmdAyuBanco_Click(); };
    ScmdAyuCuentaBanco.onClick = [this] { ScmdAyuCuentaBanco_Click(); };
    ScmdAyuCodigoPostal.onClick = [this] { ScmdAyuCodigoPostal_Click(); };
}

bool MFRMValorCheque::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    // The dialog's own names are tried first and the rest go to the base class, whose answer tells
    // whether the name was taken. A null number is stored as 0, which for the postal code default
    // means that there is none.
    if (nombre == "FI_ClaseValor")
        FI_ClaseValor = v.isNull() ? 0 : v.toByte();
    else if (nombre == "FI_BloqueoTarea")
        FI_BloqueoTarea = texto(v);
    else if (nombre == "FI_DefaultEntregado")
        FI_DefaultEntregado = v.toText();
    else if (nombre == "FI_DefaultCodigoPostal")
        FI_DefaultCodigoPostal = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_EsquemaCheques")
        FI_EsquemaCheques = v.isNull() ? 0 : v.toByte();
    else if (nombre == "FechaEmisionControl")
        FechaEmisionControl = texto(v);
    else if (nombre == "FI_Uen")
        FI_Uen = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_Caja")
        FI_Caja = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_DefaultCuit")
        FI_DefaultCuit = texto(v);
    else
        return DialogoValor::AsignarPropiedad(nombre, v);
    return true;
}

std::string MFRMValorCheque::Titulo(bool ingreso) const {
    return ingreso ? "Ingreso de Cheque/Cupon" : "Egreso de Cheque/Cupon";
}

// ---- first activation and loading

void MFRMValorCheque::PrepararActivacion() {
    // Rows left from an earlier opening are dropped before anything else, otherwise Encontrado
    // could answer for the previous line's cheque.
    RsBanco.reset();
    RsCheque.reset();
    RsCuenta.reset();
    RsPostal.reset();
    LlenarComboClaseValor();
    // A class that is not one of the cheque classes falls back to the plain cheque, so the
    // selection below starts from a class this dialog handles.
    if (!EsClaseCheque(FI_ClaseValor)) FI_ClaseValor = kValorCheque;
    seleccionar(McboClaseValor, FI_ClaseValor);
    // The caller fixes the class; the user never changes it.
    McboClaseValor.setEnabled(false);
    // This step replaces the selection just made when the line carries a class of its own:
    // VAL_CLASEVALOR other than 0 wins over FI_ClaseValor.
    LlenarCampo(1);
    // Action 2 is edit and 4 is view. Under another action the captions and buttons below keep the
    // state they had.
    if (Action != 2 && Action != 4) return;
    const bool ingreso = s_.LineaValor.VAL_VALORINGEGR == 1;
    MlblEntregado.setCaption(ingreso ? "Entregado por:" : "Entregado a:");
    // Chequebooks concern cheques that go out, so the button is closed for an incoming line.
    // FintBanco_LostFocus and ScmdAyuBanco_Click set it again by the same rule.
    ScmdChequeras.setEnabled(!ingreso);
    if (Action == 2) {
        ScmdCheque.setVisible(false);
        return;
    }
    // Reached from the cheque record itself: no way back into it.
    bool desdeCheques = false;
    for (const ui::Form* f : host().openForms())
        if (f && f->name() == "IEMFRMCheques") desdeCheques = true;
    ScmdCheque.setVisible(!desdeCheques);
    ScmdCheque.setEnabled(!desdeCheques);
}

void MFRMValorCheque::LlenarComboClaseValor() {
    LlenarComboClasesCheque(s_, McboClaseValor);
}

void MFRMValorCheque::LlenarCampo(int numero) {
    // The numbered steps are of three kinds: copy a line field to its control, open the row that a
    // code names, or show a text of that row. They depend on each other: 2 puts the bank code, 3
    // opens its row and 4 shows its name, so 4 before 3 would show the former bank. Handlers run
    // single steps again after the user typed, and a number without a case does nothing.
    const data::LineaValor& l = s_.LineaValor;
    auto mostrar = [this](ui::Control& c, std::string valor, const std::string& formato = "") {
        forms::CMAsignaControl(*this, c, false, formato, valor);
    };
    db::Connection& lectura = conexionLectura(s_);
    switch (numero) {
        case 1: {
            // The class is taken from the line, then from the caller, then from the combo. With
            // VAL_CLASEVALOR 0 and FI_ClaseValor 0, ClaseValorDialogo supplies the combo's entry,
            // or the plain cheque when none is selected.
            std::uint8_t clase = l.VAL_CLASEVALOR != 0 ? l.VAL_CLASEVALOR : FI_ClaseValor;
            if (clase == 0) clase = ClaseValorDialogo();
            seleccionar(McboClaseValor, clase);
            FtxtTipoCheque.setText(ObtenerNombreClaseCheque(clase));
            break;
        }
        case 2:
            mostrar(FintBanco, l.VAL_EMISOR);
            break;
        case 3: {
            RsBanco.reset();
            // Without a code there is no query and RsBanco stays closed, which the bank check
            // reports as a bank that does not exist.
            if (os::Trim(FintBanco.value()).empty()) break;
            const std::optional<std::int16_t> banco = CodigoCampo16(FintBanco.value());
            // A text that yields no 16-bit code is searched as -1, a value the field's range from
            // 0 to 32767 does not admit, rather than as bank 0.
            RsBanco = lectura.query("SELECT BCO_DENOMINACION FROM IEBANCOS WHERE BCO_CODIGO = ?",
                                    {db::Value(banco.value_or(std::int16_t{-1}))});
            break;
        }
        case 4:
            FtxtBanco.setText(texto(data::CampoSiHay(&RsBanco, "BCO_DENOMINACION")));
            break;
        case 5:
            FtxtCheque.setText(l.VAL_NUMERODOC);
            break;
        case 6:
            // The key comes from the controls, not from the line, so the step must run after
            // class, bank and number are in place. Its result is what Encontrado, OrigenDialogo
            // and EstadoEncontrado read.
            AbrirDocumentoCheque(s_, ClaseValorDialogo(), os::Trim(FintBanco.value()),
                                 os::Trim(FtxtCheque.text()), RsCheque);
            break;
        case 7:
            MostrarOrigen(l.VAL_ORIGENDOC);
            break;
        case 8:
            seleccionar(McboClaseCheque, l.VAL_CLASEDOC);
            break;
        case 9:
            MostrarEstado(l.VAL_ESTADODOC);
            break;
        case 10:
            FtxtCuentaBanco.setText(l.VAL_EMI_CODIGOCTACTE);
            break;
        case 11: {
            // The account is looked up within the bank on screen, because the same account code
            // may exist at another bank. The row is used later for its class in ValidarCuenta and
            // for its currency in ValidarMonedaPropia, so clearing the account must also close it.
            RsCuenta.reset();
            const std::string cuenta = os::Trim(FtxtCuentaBanco.text());
            if (cuenta.empty()) break;
            RsCuenta = lectura.query(
                "SELECT * FROM IEBANCOSCUENTA WHERE BCT_CODIGOBANCO = ? AND BCT_CODIGOCTACTE = ?",
                {db::Value(BancoDialogo()), db::Value(cuenta)});
            break;
        }
        case 12:
            Ftxtnombrectabanco.setText(texto(data::CampoSiHay(&RsCuenta, "BCT_DENOMINACION")));
            break;
        case 13:
            mostrar(FmskFechaEmi, l.VAL_FECHAEMISION, kFecha);
            break;
        case 14:
            mostrar(FmskFechaVen, l.VAL_FECHAVENCIMIENTO, kFecha);
            break;
        case 21:
            FtxtEntregado.setText(l.VAL_ENTREGADO);
            break;
        case 22:
            // Searches by the internal code held in CodigoPostal, whereas step 24 searches by the
            // official code typed, which several localities may share. Both replace RsPostal, and
            // steps 23 and 25 show whichever ran last.
            RsPostal = lectura.query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
                                     {db::Value(std::int32_t{CodigoPostal})});
            break;
        case 23:
            FtxtCodigoPostal.setText(texto(data::CampoSiHay(&RsPostal, "CPT_CODIGOOFICIAL")));
            break;
        case 24:
            RsPostal = lectura.query("SELECT * FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ?",
                                     {db::Value(os::Trim(FtxtCodigoPostal.text()))});
            break;
        case 25:
            FtxtLocalidad.setText(texto(data::CampoSiHay(&RsPostal, "CPT_DESCRIPCION")));
            break;
        case 29:
            mostrar(FmskCuit, l.VAL_CUIT);
            break;
        default:
            break;
    }
}

void MFRMValorCheque::CargarCamposPropios() {
    // Each code is on its control before the step that opens its row, and the row before the step
    // that shows its name, as in 2, 3, 4 and 10, 11, 12.
    for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 21}) LlenarCampo(n);
    // Step 22 searches with this member, so it has to be set first. Step 6 closes the second list,
    // when class, bank and number are all on the controls.
    CodigoPostal = s_.LineaValor.VAL_CODPOSTAL;
    for (int n : {22, 23, 25, 29, 6}) LlenarCampo(n);
    // The key the line already holds is carried along, so that saving without taking a new lock
    // writes back the same key and the lock stays tied to its line.
    ClaveBloqueo = s_.LineaValor.ClaveBloqueoCheque;
}

void MFRMValorCheque::HabilitarCamposPropios(bool edicion) {
    // This method disables and never enables, so it counts on finding the controls enabled;
    // LimpiarCamposPropios turns them on again. In view mode all of the dialog's own entry fields
    // are closed and nothing else is decided.
    if (!edicion) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &McboClaseValor, &FintBanco, &ScmdAyuBanco, &FtxtCheque, &ScmdAyuCheque, &McboOrigenCheque,
                 &McboClaseCheque, &FtxtCuentaBanco, &ScmdAyuCuentaBanco, &FmskFechaEmi, &FmskFechaVen,
                 &FtxtEntregado, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &FmskCuit})
            c->setEnabled(false);
        return;
    }
    // The account is asked for own cheques alone; ValidarCuenta skips it for the other origins, so
    // the field is closed to match.
    if (!OrigenListaPropio()) {
        FtxtCuentaBanco.setEnabled(false);
        ScmdAyuCuentaBanco.setEnabled(false);
    }
    if (Encontrado()) HabilitarDatosCheque(false);
    if (!PermiteExistentes()) ScmdAyuCheque.setEnabled(false);
}

ui::Control& MFRMValorCheque::PrimerCampo() {
    // PrepararActivacion closes the class, and then the bank is where typing starts.
    return McboClaseValor.enabled() ? static_cast<ui::Control&>(McboClaseValor) : FintBanco;
}

// The fields an existing cheque brings from its row.
void MFRMValorCheque::HabilitarDatosCheque(bool on) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &McboOrigenCheque, &McboClaseCheque, &FtxtCuentaBanco, &ScmdAyuCuentaBanco, &FmskFechaEmi,
             &FmskFechaVen, &FintMoneda, &ScmdAyuMoneda, &FdblTotalMoneda})
        c->setEnabled(on);
    // The rate can be locked here but not opened. With `on` true it stays as it was, and
    // ReglaCambio settles it where a cheque's data are loaded.
    if (!on) FdblCambio.setEnabled(false);
}

void MFRMValorCheque::MostrarEstado(std::uint8_t estado) {
    // This member, not the text beside it, is what EscribirCamposPropios saves. Setting
    // FtxtEstadoCheque alone changes the display and leaves the saved state as it was.
    EstadoCheque = estado;
    FtxtEstadoCheque.setText(ObtenerDescripcionEstadoDoc(estado));
}

void MFRMValorCheque::MostrarOrigen(int origen) {
    seleccionar(McboOrigenCheque, origen);
}

void MFRMValorCheque::MostrarFecha(ui::Edit& campo, const db::Value& fecha) {
    // Null gives an empty field; a date is turned into the text form that kFecha describes.
    std::string valor = fecha.isNull() ? std::string() : fecha.toDate().yyyymmdd();
    forms::CMAsignaControl(*this, campo, false, kFecha, valor);
}

// ---- the cheque's data

void MFRMValorCheque::LimpiarDatosCheque(bool conNumero) {
    // The fields come open first, since a cheque found earlier may have closed them. RsCheque is
    // left alone: after a new number it was just read and is needed by CargarDatosCheque, so a
    // caller that changed the bank has to drop it itself.
    HabilitarDatosCheque(true);
    McboOrigenCheque.setListIndex(-1);
    McboClaseCheque.setListIndex(-1);
    FtxtEstadoCheque.setText("");
    FtxtCuentaBanco.setText("");
    Ftxtnombrectabanco.setText("");
    RsCuenta.reset();
    FmskFechaEmi.setText("");
    FmskFechaVen.setText("");
    FintMoneda.setValue("0");
    FtxtMoneda.setText("");
    FdblTotalMoneda.setValue("0");
    // The neutral rate is 1, not 0: an amount in pesos equals its total at that rate.
    FdblCambio.setValue("1");
    FtxtEntregado.setText("");
    FtxtCodigoPostal.setText("");
    CodigoPostal = 0;
    FtxtLocalidad.setText("");
    FtxtObservacion.setText("");
    FdbltotalPesos.setValue("0");
    TotalPesos = {};
    FmskCuit.setText("");
    // A number belongs to its bank, so it goes when the bank changes (`true`) and stays when the
    // number itself is what changed (`false`).
    if (conNumero) FtxtCheque.setText("");
}

void MFRMValorCheque::CargarDatosCheque() {
    // Expects RsCheque to hold the answer for the number on screen, which the check of field 5
    // provides just before. Without a row the cheque is new and its origin follows from the
    // direction; with one the fields are copied from the row and closed.
    const std::uint8_t direccion = Direccion();
    if (direccion != 1 && direccion != 2) return;
    if (!Encontrado()) {
        MostrarEstado(kEstadoDocNoCartera);
        // Something new that comes in belongs to a third party, so origin and account are fixed
        // and closed. ReglasFlujo refuses a new incoming cheque of own origin for the same reason.
        if (direccion == 1) {
            MostrarOrigen(kOrigenDocTerceros);
            McboOrigenCheque.setEnabled(false);
            FtxtCuentaBanco.setEnabled(false);
            ScmdAyuCuentaBanco.setEnabled(false);
        } else {
            // A new cheque that goes out is one of the company's own, and the account stays open
            // because ValidarCuenta requires it for that origin.
            MostrarOrigen(kOrigenDocPropio);
            McboOrigenCheque.setEnabled(false);
            PresetChequePropio();
        }
        return;
    }
    const db::RecordSet& doc = *RsCheque;
    MostrarOrigen(doc["DOC_ORIGENDOC"].isNull() ? 0 : doc["DOC_ORIGENDOC"].toInt32());
    seleccionar(McboClaseCheque, doc["DOC_CLASEDOC"].isNull() ? 0 : doc["DOC_CLASEDOC"].toInt32());
    // The state is set from the direction and not copied from the row. The flow rules ran before
    // and refuse a found cheque that is not in transit when coming in, or not in the portfolio
    // when going out, so both agree here.
    MostrarEstado(direccion == 1 ? kEstadoDocTransito : kEstadoDocCartera);
    MostrarFecha(FmskFechaEmi, doc["DOC_FECHAEMISION"]);
    MostrarFecha(FmskFechaVen, doc["DOC_FECHAVENC"]);
    const db::Value moneda = doc["DOC_CODIGOMONEDA"];
    // A document without a currency counts as one in pesos.
    FintMoneda.setValue(moneda.isNull() ? std::to_string(MonedaPesos()) : moneda.toText());
    AbrirMonedaCampo();
    LlenarMoneda();
    const db::Value total = doc["DOC_TOTALMONEDA"];
    FdblTotalMoneda.setValue(total.isNull() ? "0" : total.toCurrency().toFixed());
    // The fields are closed before the rate rule runs, because closing them also locks the rate
    // and ReglaCambio has to have the last word on it. The total in pesos comes after both amount
    // and rate are in place.
    HabilitarDatosCheque(false);
    // Pesos at 1, locked; the document's rate for its currency; else 1.
    ReglaCambio();
    CalcularTotalPesos();
    std::string cuit = texto(doc["DOC_CUIT"]);
    forms::CMAsignaControl(*this, FmskCuit, false, "", cuit);
}

// ---- what the rules read

std::uint8_t MFRMValorCheque::Direccion() const {
    // Read from the session's line on each call: 1 is a value that comes in, 2 one that goes out.
    // The rules treat other values as neither.
    return s_.LineaValor.VAL_VALORINGEGR;
}

std::uint8_t MFRMValorCheque::ClaseValorDialogo() const {
    const int i = McboClaseValor.listIndex();
    return i < 0 ? kValorCheque : static_cast<std::uint8_t>(McboClaseValor.itemData(i));
}

std::int16_t MFRMValorCheque::BancoDialogo() const {
    // A bank field without a valid code counts as bank 0 here, while step 3 of LlenarCampo
    // searches -1 for it.
    return CodigoCampo16(FintBanco.value()).value_or(std::int16_t{0});
}

bool MFRMValorCheque::Encontrado() const {
    return data::TieneFila(&RsCheque);
}

int MFRMValorCheque::OrigenDialogo() const {
    // The origin stored with a found cheque wins over the combo. The result is -1 when there is no
    // row and nothing is selected; ValidarNumero relies on telling that apart from a chosen
    // origin.
    const db::Value guardado = data::CampoSiHay(&RsCheque, "DOC_ORIGENDOC");
    if (!guardado.isNull()) return guardado.toInt32();
    const int i = McboOrigenCheque.listIndex();
    return i < 0 ? -1 : static_cast<int>(McboOrigenCheque.itemData(i));
}

std::uint8_t MFRMValorCheque::EstadoEncontrado() const {
    const db::Value estado = data::CampoSiHay(&RsCheque, "DOC_ESTADODOC");
    // 0 stands for a cheque without a row or without a stored state.
    return estado.isNull() ? 0 : estado.toByte();
}

bool MFRMValorCheque::OrigenListaPropio() const {
    // Looks at the combo alone, unlike OrigenDialogo, which prefers the row. The account, currency
    // and CUIT rules follow this one.
    const int i = McboOrigenCheque.listIndex();
    return i >= 0 && McboOrigenCheque.itemData(i) == kOrigenDocPropio;
}

bool MFRMValorCheque::PermiteNuevos() const {
    // The second argument says what is asked of the scheme: 1 for new cheques, and 2 in
    // PermiteExistentes for existing ones.
    return VerificarEsquemaCheques(Direccion(), 1, FI_EsquemaCheques) == 1;
}

bool MFRMValorCheque::PermiteExistentes() const {
    return VerificarEsquemaCheques(Direccion(), 2, FI_EsquemaCheques) == 1;
}

bool MFRMValorCheque::EsChequeNuevo() const {
    // New means three things together: the scheme admits new cheques, no row was found, and the
    // origin fits the direction, third party in or own out. The stricter date rules and the date
    // preset hang on this answer.
    if (!PermiteNuevos() || Encontrado()) return false;
    const int origen = OrigenDialogo();
    return (Direccion() == 1 && origen == kOrigenDocTerceros) ||
           (Direccion() == 2 && origen == kOrigenDocPropio);
}

// ---- the field checks

void MFRMValorCheque::LeerChequeExigido() {
    // The row is read again each time, since class, bank or number may have changed after the last
    // read. A failed read must raise an error: Encontrado would answer false for it, and the
    // cheque would pass as a new one.
    LlenarCampo(6);
    // A key with every part holds a set, perhaps at its end; none means the read failed.
    if (!RsCheque && !os::Trim(FintBanco.value()).empty() && !os::Trim(FtxtCheque.text()).empty())
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "No se pudo leer el Cheque/Cupon");
}

bool MFRMValorCheque::ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta) {
    // Single entry for the exit handlers and for Grabar, so both apply the same rules; true means
    // the field is accepted. A number without a case is accepted as it is.
    return forms::AplicarReglaCampo(*this, campo, [&] {
        auto valor = [&](const std::string& formato = "") {
            return forms::CMObtieneValorControl(*this, campo, false, false, formato);
        };
        switch (numero) {
            case 1:
            case 8: {
                // The cast is not checked, so numbers 1 and 8 must come with a combo, just as 19
                // and 20 must come with an edit field.
                auto& combo = static_cast<ui::ComboBox&>(campo);
                if (!forms::ValidarCombo(*this, combo, etiqueta)) return false;
                if (combo.listIndex() < 0) return Requerido(campo, etiqueta);
                return true;
            }
            case 2:
                if (os::Trim(valor()).empty()) return Requerido(campo, etiqueta);
                // The row is opened again from the code typed, which also leaves it ready for step
                // 4 to show the name.
                LlenarCampo(3);
                if (!data::TieneFila(&RsBanco)) return RechazarCampo(campo, "Banco Inexistente");
                return true;
            case 5:
                return ValidarNumero(campo, etiqueta);
            case 7:
                if (!forms::ValidarCombo(*this, McboOrigenCheque, etiqueta)) return false;
                if (McboOrigenCheque.listIndex() < 0) return Requerido(campo, etiqueta);
                // The origin is judged together with the stored cheque, so the row is refreshed
                // first. With `true` the rules give the message about coming in or going out
                // instead of the one about an existing cheque.
                LeerChequeExigido();
                return ReglasFlujo(true, campo);
            case 10:
                return ValidarCuenta(campo, etiqueta);
            case 13:
                return ValidarFechaEmision(campo, etiqueta);
            case 14:
                return ValidarFechaVencimiento(campo, etiqueta);
            case 15:
                return ValidarCampoMoneda();
            case 19:
            case 20:
                return ValidarCampoImporte(static_cast<ui::Edit&>(campo), etiqueta);
            case 21:
                if (os::Trim(valor()).empty()) return Requerido(campo, etiqueta);
                return true;
            case 23:
                return ValidarCodigoPostal(campo);
            case 29: {
                const std::string cuit = Cuit();
                // The CUIT is optional: empty passes. Otherwise it needs 11 characters without the
                // mask and must pass ValidarCuit.
                if (cuit.empty()) return true;
                if (cuit.size() != 11 || !business::ValidarCuit(cuit))
                    return RechazarCampo(campo, "El número de Cuit del Emisor es inválido");
                return true;
            }
            default:
                return true;
        }
    });
}

std::string MFRMValorCheque::Cuit() const {
    // Read without the mask's separators, so that an untouched field counts as empty and the
    // length can be compared with 11.
    return os::Trim(FmskCuit.unFmtText());
}

// The in and out rules by scheme, origin and state. `mensajeUnico`: the origin's check, which says
// only whether the cheque may come in or go out.
bool MFRMValorCheque::ReglasFlujo(bool mensajeUnico, ui::Control& campo) {
    // The result depends on whether a row exists, its origin and its state. Example: an incoming
    // cheque found in the portfolio is not in transit, so the number check answers that it already
    // exists, while the origin check says that it may not come in. With no row and no origin
    // chosen yet, none of the rules applies and the number is accepted.
    const bool encontrado = Encontrado();
    const int origen = OrigenDialogo();
    const std::uint8_t estado = EstadoEncontrado();
    if (Direccion() == 1) {
        auto existe = [&] {
            return RechazarCampo(campo, mensajeUnico ? kIngresoNoPermitido : kChequeExiste);
        };
        if (!PermiteNuevos() && !encontrado && origen == kOrigenDocTerceros)
            return RechazarCampo(campo, kIngresoNoPermitido);
        // A third party's cheque in transit is the found cheque that may come in, and this line
        // closes that way when the scheme does not admit existing ones.
        if (!PermiteExistentes() && encontrado && origen == kOrigenDocTerceros &&
            estado == kEstadoDocTransito)
            return existe();
        // Own cheques never come in as new.
        if (!encontrado && origen == kOrigenDocPropio) return RechazarCampo(campo, kIngresoNoPermitido);
        // Whatever the scheme says, a found cheque of own origin, or one in a state other than
        // transit, does not come in.
        if (encontrado && (origen == kOrigenDocPropio || estado != kEstadoDocTransito)) return existe();
    } else if (Direccion() == 2) {
        auto existe = [&] { return RechazarCampo(campo, mensajeUnico ? kEgresoNoPermitido : kChequeExiste); };
        if (!PermiteNuevos() && !encontrado && origen == kOrigenDocPropio)
            return RechazarCampo(campo, kEgresoNoPermitido);
        if (!PermiteExistentes() && encontrado && origen == kOrigenDocTerceros && estado == kEstadoDocCartera)
            return existe();
        // A third party's cheque must be in the portfolio.
        if (!encontrado && origen == kOrigenDocTerceros) return RechazarCampo(campo, kEgresoNoPermitido);
        // A found cheque leaves from the portfolio and not as an own one: an own cheque with a row
        // was already registered once, so its number cannot be used again.
        if (encontrado && (estado != kEstadoDocCartera || origen == kOrigenDocPropio)) return existe();
    }
    return true;
}

bool MFRMValorCheque::ValidarNumero(ui::Control& campo, const std::string& etiqueta) {
    const std::string numero = os::Trim(FtxtCheque.text());
    // The suggested number is set back at each check, because it belonged to an account that may
    // no longer apply; MostrarProximoChequeAutomatico shows it again once an account is accepted.
    FtxtProximoChequeAutomatico.setText("0");
    if (numero.empty()) {
        // An empty number is allowed under scheme 3 alone, where the chequebook gives it; under
        // the others the field is required.
        if (FI_EsquemaCheques != 3) return Requerido(campo, etiqueta);
        return ValidarNumeroAutomatico(etiqueta);
    }
    // The form of the number is checked before the database is read, since it depends on the class
    // and the text alone.
    if (const std::string causa = CausaNumeroChequeInvalido(ClaseValorDialogo(), numero); !causa.empty())
        return RechazarCampo(campo, causa);
    LeerChequeExigido();
    if (!ReglasFlujo(false, campo)) return false;
    if (Direccion() != 2) return true;
    const int origen = OrigenDialogo();
    // Origin -1 counts as own here: right after a new outgoing number is typed the combo may still
    // be empty, and CargarDatosCheque sets the own origin afterwards.
    if (!Encontrado() && (origen == kOrigenDocPropio || origen == -1)) return ValidarChequePropioNuevo();
    // A third party's cheque can leave from the cash desk that holds it and no other. With caller
    // branch 1 and desk 3, a cheque held by branch 1, desk 2 is refused. When the caller gives no
    // branch or no desk, the comparison is skipped.
    if (origen == kOrigenDocTerceros && FI_Uen > 0 && FI_Caja > 0) {
        std::int16_t sucursal = 0;
        std::int32_t caja = 0;
        ObtenerCajaChequeCartera(s_, ClaseValorDialogo(), BancoDialogo(), numero, sucursal, caja);
        if (sucursal < 1 || caja < 1 || sucursal != FI_Uen || caja != FI_Caja)
            return RechazarCampo(campo, "La Caja seleccionada no puede darle Salida al Cheque/Cupon " +
                                            os::Trim(FintBanco.value()) + "-" + numero + kSalto +
                                            "CAJA ACTUAL -> " + "Sucursal : " + std::to_string(sucursal) +
                                            " " + "Caja : " + std::to_string(caja));
    }
    return true;
}

bool MFRMValorCheque::ValidarCuenta(ui::Control& campo, const std::string& etiqueta) {
    // Other origins are accepted unread: their account is closed in the dialog and has no row to
    // be compared with.
    if (!OrigenListaPropio()) return true;
    FtxtProximoChequeAutomatico.setText("0");
    if (os::Trim(FtxtCuentaBanco.text()).empty()) return Requerido(campo, etiqueta);
    LlenarCampo(11);
    if (!data::TieneFila(&RsCuenta)) return RechazarCampo(campo, "Cuenta Inexistente");
    const db::Value claseCuenta = data::CampoSiHay(&RsCuenta, "BCT_CLASECUENTA");
    const int clase = claseCuenta.isNull() ? 0 : claseCuenta.toInt32();
    bool valida = false;
    // The class of the account has to suit the class of the value: 1 or 2 for both kinds of
    // cheque, 11 for a credit coupon, 12 for a debit coupon. A debit coupon on an account of class
    // 11 is refused, and so is an account without a class, which counts as 0.
    switch (ClaseValorDialogo()) {
        case kValorCheque:
        case kValorChequeElectronico:
            valida = clase == 1 || clase == 2;
            break;
        case kValorCuponCredito:
            valida = clase == 11;
            break;
        case kValorCuponDebito:
            valida = clase == 12;
            break;
        default:
            break;
    }
    if (!valida) return RechazarCampo(campo, "Clase de Cuenta inválida");
    // Comes last, because the next number is that of the account just accepted.
    MostrarProximoChequeAutomatico();
    return true;
}

bool MFRMValorCheque::MismoDiaOpcion70() {
    // The option is on when the parameter of the session's branch is "1" once trimmed; another
    // text, or none, leaves it off. ValidarFechaEmision then asks a new normal cheque for the very
    // date of the document.
    return os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_UenProceso, kOpcionMismoDia)) == "1";
}

bool MFRMValorCheque::ValidarFechaEmision(ui::Control& campo, const std::string& etiqueta) {
    const std::string emision = forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, kFecha);
    if (os::Trim(emision).empty()) return Requerido(campo, etiqueta);
    if (!forms::ValidarFecha(kFecha, emision)) return RechazarCampo(campo, kFechaInvalida);
    // Without a document date there is nothing to measure against, and a valid date is enough.
    if (FechaEmisionControl.empty()) return true;
    const long documento = dia(FechaEmisionControl), fecha = dia(emision);
    // Negative when the cheque was issued before the document, positive when after it.
    const long lapso = fecha - documento;
    const std::uint8_t direccion = Direccion();
    const int origen = OrigenDialogo();
    // An own cheque that goes out must be dated in the document's month and at most 7 days before
    // it. For a document of 20241205, 20241201 passes with -4, but 20241129 fails although it is
    // just 6 days earlier, because the month differs.
    if (direccion == 2 && origen == kOrigenDocPropio &&
        (lapso < -7 || lapso > 0 || emision.substr(0, 6) != FechaEmisionControl.substr(0, 6)))
        return RechazarCampo(campo, kFechaInvalida);
    const bool nuevo = EsChequeNuevo();
    const int claseCheque =
        McboClaseCheque.listIndex() < 0 ? 0 : McboClaseCheque.itemData(McboClaseCheque.listIndex());
    if (nuevo && claseCheque == kClaseDocNormal) {
        // A new normal cheque may be 30 days old coming in and 7 going out, and not later than the
        // document. For an incoming document of 20241215 the first date accepted is 20241115. With
        // option 70 on, the only difference accepted is 0.
        const long desde = direccion == 1 ? -30 : -7;
        const bool valida = MismoDiaOpcion70() ? lapso == 0 : lapso >= desde && lapso <= 0;
        if (!valida) return RechazarCampo(campo, kFechaInvalida);
    }
    // A deferred cheque has no lower limit of its own here; it just may not be issued after the
    // document.
    if (nuevo && claseCheque == kClaseDocDiferido && lapso > 0) return RechazarCampo(campo, kFechaInvalida);
    return true;
}

bool MFRMValorCheque::ValidarFechaVencimiento(ui::Control& campo, const std::string& etiqueta) {
    const std::string vence = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, kFecha);
    if (os::Trim(vence).empty()) return Requerido(campo, etiqueta);
    if (!forms::ValidarFecha(kFecha, vence)) return RechazarCampo(campo, kFechaInvalida);
    const std::string emision = forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, kFecha);
    const long fecha = dia(vence);
    // Without an issue date the spans wait for it: its own check requires it.
    if (!forms::ValidarFecha(kFecha, emision)) return true;
    const long desdeEmision = fecha - dia(emision);
    // The due date may not precede the issue date nor lie more than 1095 days after it, three
    // years of 365. For an issue date of 20240101 the last day accepted is 20261231, since 2024
    // has 366 days.
    if (desdeEmision < 0 || desdeEmision > 1095) return RechazarCampo(campo, kFechaInvalida);
    if (!EsChequeNuevo()) return true;
    const int claseCheque =
        McboClaseCheque.listIndex() < 0 ? 0 : McboClaseCheque.itemData(McboClaseCheque.listIndex());
    // These two lines separate the classes: a new normal cheque falls due on the day it is issued,
    // a new deferred one at least a day later. Cheques already registered were let through above
    // with the general span.
    if (claseCheque == kClaseDocNormal && desdeEmision != 0) return RechazarCampo(campo, kFechaInvalida);
    if (claseCheque == kClaseDocDiferido && desdeEmision < 1) return RechazarCampo(campo, kFechaInvalida);
    // A due date 31 days or more before the document asks for a confirmation instead of being
    // refused. For a document of 20241215 the question comes up at 20241114 and not at 20241115.
    // The preselected answer is No, so pressing Enter does not accept the old cheque by accident.
    if (!FechaEmisionControl.empty() && fecha - dia(FechaEmisionControl) <= -31) {
        const ui::MsgResult r = host().msgBox(
            std::string("Cheque/Cupon Vencido a la Fecha de Contabilización.") + kSalto + kSalto +
                "¿Desea Continuar?",
            ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2, "Mensaje de Advertencia");
        if (r != ui::MsgResult::Yes) {
            // Back on the due date, without a further message.
            forms::ActivarEstadoError(*this, campo, nullptr, nullptr, forms::SolapasVacias);
            forms::DesactivarEstadoError(*this, campo, nullptr, forms::SolapasVacias);
            return false;
        }
    }
    return true;
}

bool MFRMValorCheque::ValidarCodigoPostal(ui::Control& campo) {
    RsPostal.reset();
    // The postal code is optional. Emptying the field also sets the internal code to 0, so that
    // the former locality is not kept behind a blank field.
    if (os::Trim(FtxtCodigoPostal.text()).empty()) {
        CodigoPostal = 0;
        return true;
    }
    // Searches by the internal code and not by the text typed. ResolverCodigoPostal or the lookup
    // must have settled the locality before this check.
    LlenarCampo(22);
    if (!data::TieneFila(&RsPostal)) return RechazarCampo(campo, "Codigo Postal Inexistente");
    return true;
}

bool MFRMValorCheque::ValidarMonedaPropia() {
    // An own cheque has to be in the currency of its account. Without an account row, or with no
    // currency stored in it, there is nothing to compare and the check passes. The message is
    // attached to the currency field, where the correction is made.
    if (!OrigenListaPropio()) return true;
    const db::Value monedaCuenta = data::CampoSiHay(&RsCuenta, "BCT_MONEDA");
    if (monedaCuenta.isNull() || monedaCuenta.toInt32() == MonedaDialogo()) return true;
    return RechazarCampo(FintMoneda, "Moneda no Permitida");
}

// ---- the exit handlers

void MFRMValorCheque::SoloControl(int numero, ui::Control& campo, const char* etiqueta) {
    // When CMCancelLostFocus answers true the field is left without a check. The buttons named are
    // those that must work while the field is still wrong: the exit here, and also the field's own
    // lookups in the other handlers.
    if (forms::CMCancelLostFocus(*this, campo, {&ScmdSalir})) return;
    ValidarCampo(numero, campo, etiqueta);
}

void MFRMValorCheque::FintBanco_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FintBanco, {&ScmdAyuBanco, &ScmdAyuCheque, &ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(2, FintBanco, "Codigo de Banco")) return false;
        // Another bank makes number, data and row of the former cheque meaningless, so all of them
        // go. RsCheque is dropped apart because LimpiarDatosCheque does not touch it.
        if (FintBanco.value() != BancoAlEntrar) {
            LlenarCampo(4);
            LimpiarDatosCheque(true);
            RsCheque.reset();
        }
        ScmdChequeras.setEnabled(Direccion() != 1);
        return true;
    });
}

void MFRMValorCheque::FtxtCheque_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCheque, {&ScmdAyuCheque, &ScmdChequeras, &ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(5, FtxtCheque, "Numero de Cheque/Cupon")) return false;
        // The check above has just read RsCheque for the new number; clearing the fields keeps
        // that row, and CargarDatosCheque then fills them from it. With an unchanged number the
        // user's entries stay.
        if (FtxtCheque.text() != ChequeAlEntrar) {
            LimpiarDatosCheque(false);
            CargarDatosCheque();
        }
        // A cheque numbered by its chequebook: its account chosen in the lookup.
        if (os::Trim(FtxtCheque.text()).empty()) ScmdAyuCuentaBanco_Click();
        return true;
    });
}

void MFRMValorCheque::McboClaseCheque_LostFocus() {
    if (forms::CMCancelLostFocus(*this, McboClaseCheque, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(8, McboClaseCheque, "Clase de Cheque/Cupon")) return false;
        // Runs once the class is accepted, because the preset depends on it.
        PresetFechas();
        return true;
    });
}

// A new normal cheque with a document date: empty dates take the document's.
void MFRMValorCheque::PresetFechas() {
    if (FechaEmisionControl.empty() || !EsChequeNuevo()) return;
    const int i = McboClaseCheque.listIndex();
    // Deferred cheques get no preset: their due date must be later than the issue date, so the
    // document's date cannot serve for both.
    if (i < 0 || McboClaseCheque.itemData(i) != kClaseDocNormal) return;
    for (ui::MaskBox* campo : {&FmskFechaEmi, &FmskFechaVen})
        if (os::Trim(campo->unFmtText()).empty()) {
            std::string valor = FechaEmisionControl;
            forms::CMAsignaControl(*this, *campo, false, kFecha, valor);
        }
}

void MFRMValorCheque::FtxtCuentaBanco_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCuentaBanco, {&ScmdAyuCuentaBanco, &ScmdSalir})) return;
    // An empty account is chosen in the lookup first.
    if (os::Trim(FtxtCuentaBanco.text()).empty()) ScmdAyuCuentaBanco_Click();
    forms::ConManejoError(host(), false, [&] {
        // The check follows even when the lookup was cancelled. By then the lookup has set the
        // origin to own, so an account still empty is refused as required.
        if (!ValidarCampo(10, FtxtCuentaBanco, "Codigo de Cuenta Bancaria/Tarjeta")) return false;
        LlenarCampo(12);
        return true;
    });
}

void MFRMValorCheque::FmskFechaEmi_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FmskFechaEmi, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(13, FmskFechaEmi, "Fecha de Emision")) return false;
        // Works from the issue date, so it waits until that date has been accepted.
        CopiarFechaVencimiento(FmskFechaEmi, FmskFechaVen);
        return true;
    });
}

void MFRMValorCheque::FtxtEntregado_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtEntregado, {&ScmdSalir})) return;
    if (os::Trim(FtxtEntregado.text()).empty() && !FI_DefaultEntregado.empty())
        FtxtEntregado.setText(FI_DefaultEntregado);
    ValidarCampo(21, FtxtEntregado, "Entregado");
}

void MFRMValorCheque::FtxtCodigoPostal_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FtxtCodigoPostal, {&ScmdAyuCodigoPostal, &ScmdSalir})) return;
    forms::AplicarReglaCampo(*this, FtxtCodigoPostal, [&] {
        ResolverCodigoPostal();
        return true;
    });
}

// The official code typed: its one locality, or the default postal code for an empty field. A code
// several localities share names none, and Grabar refuses it until one is chosen.
void MFRMValorCheque::ResolverCodigoPostal() {
    // Opens the localities of the official code typed. Exactly one gives the internal code; with
    // none or several CodigoPostal stays 0, so no locality is picked by chance.
    LlenarCampo(24);
    CodigoPostal = 0;
    if (data::TieneFila(&RsPostal) && RsPostal->recordCount() == 1)
        CodigoPostal = RsPostal->field("CPT_CODIGO").toInt32();
    const bool vacio = os::Trim(FtxtCodigoPostal.text()).empty();
    if (!vacio && CodigoPostal == 0) {
        // None or several localities: the user picks one.
        FtxtLocalidad.setText("");
        ScmdAyuCodigoPostal_Click();
        return;
    }
    // The default is an internal code. Its row is read through step 22 so that the official code
    // and the name shown below belong to the same locality.
    if (vacio && FI_DefaultCodigoPostal != 0) {
        CodigoPostal = FI_DefaultCodigoPostal;
        LlenarCampo(22);
    }
    LlenarCampo(23);
    LlenarCampo(25);
}

void MFRMValorCheque::FmskCuit_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FmskCuit, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        // An empty CUIT is proposed before the check, so the proposal is checked as well: the
        // company's own for an own cheque, the caller's default for another cheque that comes in.
        // A third party's cheque that goes out stays empty.
        if (Cuit().empty()) {
            if (OrigenListaPropio()) {
                std::string cuit = texto(DatoEmpresa(s_, "EMP_CUIT"));
                if (!cuit.empty()) forms::CMAsignaControl(*this, FmskCuit, false, "", cuit);
            } else if (Direccion() == 1 && !FI_DefaultCuit.empty()) {
                std::string cuit = FI_DefaultCuit;
                forms::CMAsignaControl(*this, FmskCuit, false, "", cuit);
            }
        }
        return ValidarCampo(29, FmskCuit, "Cuit Emisor");
    });
}

// ---- saving

bool MFRMValorCheque::ValidarDialogo() {
    // The delivered-by default goes in before the field is required, as it does when the field is
    // left: a Grabar without passing through the field is not refused for it.
    if (os::Trim(FtxtEntregado.text()).empty() && !FI_DefaultEntregado.empty())
        FtxtEntregado.setText(FI_DefaultEntregado);
    struct Control {
        int numero;
        ui::Control* campo;
        const char* etiqueta;
    };
    // The order matters, and the first refusal ends the run. The bank comes before the number
    // because the cheque is read by both; origin and class come before the dates, whose limits
    // depend on them; and the issue date comes before the due date measured from it.
    const Control orden[] = {
        {1, &McboClaseValor, "Tipo de Valor"},
        {2, &FintBanco, "Codigo de Banco"},
        {5, &FtxtCheque, "Numero de Cheque/Cupon"},
        {7, &McboOrigenCheque, "Origen de Cheque/Cupon"},
        {8, &McboClaseCheque, "Clase de Cheque/Cupon"},
        {10, &FtxtCuentaBanco, "Cuenta Bancaria/Tarjeta"},
        {13, &FmskFechaEmi, "Fecha de Emision"},
        {14, &FmskFechaVen, "Fecha de Vencimiento"},
        {15, &FintMoneda, "Codigo de Moneda"},
        {19, &FdblTotalMoneda, "Total Moneda"},
        {20, &FdblCambio, "Cambio"},
        {23, &FtxtCodigoPostal, "Codigo Postal"},
        {21, &FtxtEntregado, "Entregado"},
        {29, &FmskCuit, "Cuit Emisor"},
    };
    for (const Control& c : orden)
        if (!ValidarCampo(c.numero, *c.campo, c.etiqueta)) return false;
    // Without a number there is nothing to compare with other lines or to lock, so the check
    // concerns the chequebook that will give the number.
    if (os::Trim(FtxtCheque.text()).empty()) return VerificarCapacidadChequera();
    return VerificarLineaExistente();
}

bool MFRMValorCheque::VerificarLineaExistente() {
    return forms::AplicarReglaCampo(*this, FtxtCheque, [&] {
        const std::uint8_t clase = ClaseValorDialogo();
        const std::int16_t banco = BancoDialogo();
        const data::LineaValor& l = s_.LineaValor;
        // The duplicate search needs the grid; a caller without one goes straight to the lock. The
        // bank is compared as a number and the cheque as exact text, so 0012 and 12 are two
        // different cheques here.
        if (FI_SpreadValores) {
            if (ExisteOtraLineaGrilla(clase, [&](std::int32_t fila) {
                    return NumeroCeldaGrilla(fila, l.COL_VAL_EMISOR) == banco &&
                           CeldaGrilla(fila, l.COL_VAL_NUMERODOC) == FtxtCheque.text();
                }))
                return RechazarCampo(FtxtCheque, "Linea de Cheque Existente");
            // The key the row already holds is picked up again, so that a line whose lock is still
            // valid keeps it when it is saved.
            ClaveBloqueo = CeldaGrilla(FI_Fila, l.COL_ClaveBloqueoCheque);
        }
        // New cheques are not locked.
        if (!Encontrado()) return true;
        const std::string clave = ArmarClaveBloqueoCheque(clase, banco, FtxtCheque.text());
        std::string usuario, tarea, maquina;
        // The lock counts as taken when both user and task come back filled. It belongs to this
        // line if user, task and workstation all match: the same user in another task, or on
        // another machine, is refused like a stranger. The machine name is compared trimmed and in
        // capitals.
        if (data::IEConsultarBloqueoReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, usuario, tarea,
                                        maquina) &&
            !usuario.empty() && !tarea.empty()) {
            // The user's own lock of this task, taken on this workstation: already held by the line.
            const bool propio = usuario == s_.GLO_Usuario && tarea == FI_BloqueoTarea &&
                                os::upperCase(os::Trim(maquina)) == os::upperCase(os::Trim(s_.GLO_NombrePC));
            if (!propio) return RechazarCampo(FtxtCheque, "Cheque en Proceso");
            return true;
        }
        // The key is kept after the lock was obtained and not before, so the line does not carry a
        // key for a lock it failed to get.
        if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave, FI_BloqueoTarea)) return false;
        ClaveBloqueo = clave;
        return true;
    });
}

void MFRMValorCheque::EscribirCamposPropios(data::LineaValor& l) {
    // Writes the controls to the line given, with 0 for an origin or class without a selection. It
    // can still fill delivery, postal code and CUIT with their defaults, so those controls may
    // change too.
    l.VAL_CLASEVALOR = ClaseValorDialogo();
    l.VAL_EMISOR = FintBanco.value();
    l.VAL_NUMERODOC = os::Trim(FtxtCheque.text());
    const int origen = McboOrigenCheque.listIndex();
    l.VAL_ORIGENDOC = origen < 0 ? 0 : static_cast<std::uint8_t>(McboOrigenCheque.itemData(origen));
    const int clase = McboClaseCheque.listIndex();
    l.VAL_CLASEDOC = clase < 0 ? 0 : static_cast<std::uint8_t>(McboClaseCheque.itemData(clase));
    l.VAL_ESTADODOC = EstadoCheque;
    l.VAL_EMI_CODIGOCTACTE = os::Trim(FtxtCuentaBanco.text());
    l.VAL_FECHAEMISION = forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, kFecha);
    l.VAL_FECHAVENCIMIENTO = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, kFecha);
    if (os::Trim(FtxtEntregado.text()).empty() && !FI_DefaultEntregado.empty())
        FtxtEntregado.setText(FI_DefaultEntregado);
    l.VAL_ENTREGADO = FtxtEntregado.text();
    // The default's row must be opened as well as its code set, because the value saved below is
    // read from RsPostal and not from CodigoPostal.
    if (os::Trim(FtxtCodigoPostal.text()).empty() && FI_DefaultCodigoPostal != 0) {
        CodigoPostal = FI_DefaultCodigoPostal;
        LlenarCampo(22);
    }
    const db::Value postal = data::CampoSiHay(&RsPostal, "CPT_CODIGO");
    l.VAL_CODPOSTAL = postal.isNull() ? 0 : postal.toInt16();
    l.ClaveBloqueoCheque = ClaveBloqueo;
    // The same proposals as on leaving the field, for a user who saved without passing through it.
    // They go through the control, so that Cuit reads proposed and typed numbers in the same form.
    if (Cuit().empty()) {
        std::string cuit;
        if (!OrigenListaPropio()) {
            if (Direccion() == 1) cuit = FI_DefaultCuit;
        } else {
            cuit = texto(DatoEmpresa(s_, "EMP_CUIT"));
        }
        if (!cuit.empty()) forms::CMAsignaControl(*this, FmskCuit, false, "", cuit);
    }
    l.VAL_CUIT = Cuit();
}

// ---- the lookups

namespace {
db::Value columna(const FilaElegida& fila, const char* nombre) {
    // A column the lookup did not return gives an empty value, and searching with `find` leaves
    // the chosen row without an added entry.
    const auto it = fila.find(nombre);
    return it == fila.end() ? db::Value() : it->second;
}
}  // namespace

void MFRMValorCheque::ScmdAyuCheque_Click() {
    if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdAyuCheque", 0)) return;
    const std::uint8_t direccion = Direccion();
    if (direccion != 1 && direccion != 2) return;
    forms::ConManejoError(host(), false, [&] {
        std::uint8_t contexto = 1;  // an outgoing line takes cheques of the portfolio
        // Where the scheme does not admit existing cheques, the incoming lookup opens with context
        // 0 instead of 3.
        if (direccion == 1) contexto = PermiteExistentes() ? 3 : 0;  // third parties' in transit
        const std::optional<FilaElegida> fila =
            ElegirEnAyuda("MFRMAyuCheques", {{"FI_ClaseValor", db::Value::byte(ClaseValorDialogo())},
                                             {"Sucursal", db::Value(std::int16_t{0})},
                                             {"codigobanco", db::Value(BancoDialogo())},
                                             {"clasecheque", db::Value(std::int16_t{-1})},
                                             {"origencheque", db::Value(std::int16_t{0})},
                                             {"Contexto", db::Value::byte(contexto)}});
        bool nuevo = false;
        if (fila) {
            const db::Value emisor = columna(*fila, "DOC_EMISOR");
            const std::int16_t banco = CodigoCampo16(texto(emisor)).value_or(std::int16_t{0});
            const db::Value numeroDoc = columna(*fila, "DOC_NUMERODOC");
            const std::string numero = numeroDoc.toText();
            // Choosing the cheque already on screen changes nothing, so what the user typed stays.
            // Another one replaces bank and number, and the old row is dropped before the checks
            // below read the new one.
            if (banco != BancoDialogo() || numero != FtxtCheque.text()) {
                nuevo = true;
                FintBanco.setValue(std::to_string(banco));
                LlenarCampo(3);
                LlenarCampo(4);
                FtxtCheque.setText(numero);
                LimpiarDatosCheque(false);
                RsCheque.reset();
            }
        }
        // The checks run after a cancelled lookup too, on the fields as they stand. Their order
        // matters: the bank first, then the number, which reads RsCheque and lets
        // CargarDatosCheque fill the rest.
        if (!ValidarCampo(2, FintBanco, "Codigo de Banco")) return false;
        if (!ValidarCampo(5, FtxtCheque, "Numero de Cheque/Cupon")) return false;
        if (!nuevo) return true;
        CargarDatosCheque();
        // The focus goes to the first field still open. For a found cheque in pesos the document's
        // fields and the rate are locked, so that is FtxtEntregado.
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &McboOrigenCheque, &McboClaseCheque, &FtxtCuentaBanco, &FmskFechaEmi, &FmskFechaVen,
                 &FintMoneda, &FdblTotalMoneda, &FdblCambio, &FtxtEntregado})
            if (c->enabled()) {
                Enfocar(*c);
                break;
            }
        return true;
    });
}

void MFRMValorCheque::ScmdAyuBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (const std::optional<FilaElegida> fila = ElegirEnAyuda("MFRMAyuBancos")) {
            const std::string banco = texto(columna(*fila, "BCO_CODIGO"));
            // Bank, number and row are changed together here, as in FintBanco_LostFocus, which is
            // passed over while the focus goes to this button.
            if (banco != FintBanco.value()) {
                FintBanco.setValue(banco);
                LimpiarDatosCheque(true);
                RsCheque.reset();
            }
        }
        if (!ValidarCampo(2, FintBanco, "Codigo de Banco")) return false;
        LlenarCampo(4);
        ScmdChequeras.setEnabled(Direccion() != 1);
        Enfocar(FtxtCheque);
        return true;
    });
}

void MFRMValorCheque::ScmdAyuCuentaBanco_Click() {
    forms::ConManejoError(host(), false, [&] {
        // The plain cheque is the class whose normal or deferred kind comes from the chequebook;
        // for electronic cheques and coupons the user chooses it.
        const bool fisico = ClaseValorDialogo() == kValorCheque;
        if (const std::optional<FilaElegida> fila = ElegirEnAyuda(
                "MFRMAyuBancosCuentas",
                {{"Automatico", db::Value(fisico)}, {"codigobanco", db::Value(BancoDialogo())}})) {
            const std::string cuenta = texto(columna(*fila, "BCT_CODIGOCTACTE"));
            if (cuenta != FtxtCuentaBanco.text()) FtxtCuentaBanco.setText(cuenta);
        }
        // Chosen or not, the line is an own cheque of the account: a new one, in state 0 (also the
        // state Grabar keeps, not the state of a portfolio cheque the line held before).
        MostrarOrigen(kOrigenDocPropio);
        McboOrigenCheque.setEnabled(false);
        MostrarEstado(kEstadoDocNoCartera);
        McboClaseCheque.setEnabled(true);
        if (fisico) {
            // The account's text was set above, and it is what finds the chequebook. The kind it
            // gives is then closed, since a cheque cannot differ from its book.
            seleccionar(McboClaseCheque,
                        ObtenerClaseChequeChequera(s_, BancoDialogo(), os::Trim(FtxtCuentaBanco.text()),
                                                   s_.GLO_UenProceso));
            McboClaseCheque.setEnabled(false);
        }
        TomarCuentaPropia();
        MostrarProximoChequeAutomatico();
        Enfocar(FmskFechaEmi);
        return true;
    });
}

void MFRMValorCheque::ScmdAyuCodigoPostal_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::string codigo = os::Trim(FtxtCodigoPostal.text());
        // The official code filters the list when it has localities, as when several share it. A
        // code that was not found opens the whole list, because filtering by it would show
        // nothing.
        const std::string filtro = data::TieneFila(&RsPostal) && !codigo.empty() ? codigo : std::string();
        if (const std::optional<FilaElegida> fila =
                ElegirEnAyuda("IEMFRMAyuCodigoPostal", {{"parcodigooficial", db::Value(filtro)}})) {
            CodigoPostal = columna(*fila, "CPT_CODIGO").toInt32Or(0);
            FtxtCodigoPostal.setText(texto(columna(*fila, "CPT_CODIGOOFICIAL")));
        }
        // The check searches again by the internal code, so RsPostal holds the one locality chosen
        // before code and name are shown. After a cancelled choice that code is still 0 for a text
        // that named no single locality, and the text is refused.
        if (!ValidarCampo(23, FtxtCodigoPostal, "Codigo Postal")) return false;
        LlenarCampo(23);
        LlenarCampo(25);
        Enfocar(FtxtObservacion);
        return true;
    });
}

// ---- leaving and the two record buttons

void MFRMValorCheque::LimpiarCamposPropios() {
    // Opening all the fields here is the counterpart of HabilitarCamposPropios and
    // HabilitarDatosCheque: a line shown in view mode, or a found cheque, would otherwise leave
    // its locks to the next line.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &McboClaseValor, &FintBanco, &ScmdAyuBanco, &FtxtCheque, &ScmdAyuCheque, &McboOrigenCheque,
             &McboClaseCheque, &FtxtCuentaBanco, &ScmdAyuCuentaBanco, &FmskFechaEmi, &FmskFechaVen,
             &FtxtEntregado, &FtxtCodigoPostal, &ScmdAyuCodigoPostal, &FmskCuit})
        c->setEnabled(true);
    for (ui::ComboBox* c : {&McboClaseValor, &McboOrigenCheque, &McboClaseCheque}) c->setListIndex(-1);
    FintBanco.setValue("0");
    for (ui::Edit* e : std::initializer_list<ui::Edit*>{
             &FtxtTipoCheque, &FtxtBanco, &FtxtCheque, &FtxtProximoChequeAutomatico, &FtxtEstadoCheque,
             &FtxtCuentaBanco, &Ftxtnombrectabanco, &FmskFechaEmi, &FmskFechaVen, &FtxtEntregado,
             &FtxtCodigoPostal, &FtxtLocalidad, &FmskCuit})
        e->setText("");
    CodigoPostal = 0;
}

void MFRMValorCheque::CerrarRecordsetsPropios() {
    RsBanco.reset();
    RsCheque.reset();
    RsCuenta.reset();
    RsPostal.reset();
}

// The cheque record of the line's key, with no way on to the documents; a cheque not registered yet
// (typed on a new line) has no record to open, and the user is told so.
void MFRMValorCheque::ScmdCheque_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdCheque", 0))
            return false;
        const int i = McboClaseValor.listIndex();
        const long clase = i >= 0 ? McboClaseValor.itemData(i) : kValorCheque;
        {
            // A recordset of its own is used, so that asking about the record does not replace
            // RsCheque, on which the checks depend. The block closes it before the other window
            // opens.
            data::Recordset registro;
            if (clase > 0 && clase <= 255)
                treasury::AbrirDocumentoCheque(s_, static_cast<std::uint8_t>(clase), FintBanco.value(),
                                               os::Trim(FtxtCheque.text()), registro);
            if (!data::TieneFila(&registro)) {
                business::AvisarSinDocumentoOrigen(
                    host(), "El cheque no está registrado todavía: no tiene movimientos que consultar.");
                return true;
            }
        }
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "IEMFRMCheques"};
        a.llamador = this;
        // Action 4 opens the record in view mode, and class, bank and number are the key by which
        // it finds its row.
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"ConsultaSinVinculos", db::Value(true)},
                         {"GS_Cla_DOC_CLASEVALOR", db::Value(std::to_string(clase))},
                         {"GS_Cla_DOC_EMISOR", db::Value(FintBanco.value())},
                         {"GS_Cla_DOC_NUMERODOC", db::Value(os::Trim(FtxtCheque.text()))}};
        forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        return true;
    });
    // Placed after the guarded block, so the pointer returns to normal whichever way the block
    // ended.
    setMousePointer(ui::MousePointer::Default);
}

// The chequebooks of the line's bank (and account, when typed) of its class; card coupons have none.
void MFRMValorCheque::ScmdChequeras_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "ScmdChequeras", 0))
            return false;
        const std::uint8_t clase = ClaseValorDialogo();
        if (clase != kValorCheque && clase != kValorChequeElectronico) return false;
        setMousePointer(ui::MousePointer::Hourglass);
        forms::Apertura a{s_, "IEMFRMConChequeras"};
        a.llamador = this;
        // The bank and the class narrow the list; the account is passed as it stands and may be
        // empty.
        a.propiedades = {{"Action", db::Value::byte(4)},
                         {"primeractivacion", db::Value(true)},
                         {"FI_ClaseValor", db::Value::byte(clase)},
                         {"GS_Cla_DOC_EMISOR", db::Value(FintBanco.value())},
                         {"GS_Cla_DOC_CODIGOCTACTE", db::Value(FtxtCuentaBanco.text())}};
        forms::AbrirFormularioOAvisar(a);
        SfrmFondo.refresh();
        return true;
    });
    setMousePointer(ui::MousePointer::Default);
}

}  // namespace treasury
