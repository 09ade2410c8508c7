/*
 * Runs the common life of a value-line dialog, from the caller's inputs to the line it leaves in
 * the session. Preparar takes the inputs, and the first activation loads s_.LineaValor into the
 * controls. After that the controls hold the working copy: leaving a field checks it and
 * recomputes the amount in pesos. Grabar repeats the checks, writes the controls back into the
 * line and then leaves through the same path as Salir, which clears the controls. RsMoneda, the
 * currency row, is shared between the currency check and the display of the name, so it has to be
 * opened before either reads it.
 */
#include "treasury/library/value_lines/DialogoValor.h"

#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/db/Rounding.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LecturaCtaCte.h"

#include <initializer_list>
#include <optional>

namespace treasury {

namespace {

// Kept as text because setRange takes its limits as strings; the lower limit is the same text with
// a minus sign in front.
constexpr const char* kImporteMaximo = "9000000000";
constexpr const char* kSalto = "\r\n";

// The amount a decimal field holds, as the fixed-point value of its text; 0 when not a number.
db::Currency importeCampo(const ui::Edit& campo) {
    return db::Currency::parse(campo.value()).value_or(db::Currency{});
}

// Restores the default pointer however the handler ends.
struct PunteroEspera {
    ui::Form& f;
    explicit PunteroEspera(ui::Form& form) : f(form) { f.setMousePointer(ui::MousePointer::Hourglass); }
    ~PunteroEspera() { f.setMousePointer(ui::MousePointer::Default); }
};

}  // namespace

void PrepararVentanaValor(forms::Formulario& f) {
    f.setBorderStyle(ui::Form::BorderStyle::FixedDialog);
    f.setControlBox(false);
    f.setMinButton(false);
    f.setMaxButton(false);
    f.setStartPosition(ui::Form::StartPosition::CenterOwner);
    f.setKeyPreview(true);
    // 13 is Enter and 27 is Esc. The handler is stored in the form it captures by reference, so
    // the form is there whenever it runs.
    f.onKeyDown = [&f](int& k, int) {
        if (k == 13) forms::EnfocarControlSiguiente(k, f);
        if (k == 27) forms::EnfocarControlAnterior(f, nullptr, forms::SolapasVacias);
    };
}

// Keeps "no usable code" apart from a typed 0. The numeric test alone is not enough: "40000" is
// numeric but above 32767, so the conversion raises and the result is nullopt.
std::optional<std::int16_t> CodigoCampo16(const std::string& texto) {
    const db::Value v(os::Trim(texto));
    if (!v.isNumeric()) return std::nullopt;
    try {
        return v.toInt16();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A value that is numeric but too large for 32 bits also ends as 0, so a caller cannot tell a bad
// cell from one that holds 0.
std::int32_t NumeroCeldaValores(ui::Form& form, ui::Grid& grilla, std::int32_t fila, std::int32_t columna) {
    const db::Value v(forms::ObtenerCelda(form, grilla, fila, columna, false, ""));
    if (!v.isNumeric()) return 0;
    try {
        return v.toInt32();
    } catch (const std::exception&) {
        return 0;
    }
}

void PrepararImportesValor(std::initializer_list<ui::DecimalBox*> campos) {
    for (ui::DecimalBox* campo : campos) {
        campo->setRange(std::string("-") + kImporteMaximo, kImporteMaximo);
        campo->setAlignment(ui::Alignment::Right);
    }
}

// Builds the window and connects the events without reading the line or the database; both wait
// for the first activation, when the caller's inputs are already in place.
DialogoValor::DialogoValor(data::Session& s, std::string nombre)
    : forms::Formulario(s.host, std::move(nombre)), s_(s) {
    PrepararVentanaValor(*this);

    // The parking box can take the focus from code but is not reached with Tab. Form_Activate and
    // CopiarFechaVencimiento put the focus here for a moment so that a field can be entered again.
    ftxtprimerfoco.setFocusStop(true);
    ftxtprimerfoco.setTabStop(false);
    MlblMoneda.setCaption("Moneda :");
    // The upper limit is the largest signed 16-bit number, the type in which CodigoCampo16 and the
    // line hold the code.
    FintMoneda.setRange("0", "32767");
    FintMoneda.setWidthChars(6);
    ScmdAyuMoneda.setCaption("...");
    ScmdAyuMoneda.setWidthChars(3);
    ScmdAyuMoneda.setTabStop(false);
    FtxtMoneda.setEnabled(false);
    FtxtMoneda.setTabStop(false);
    FtxtMoneda.setWidthChars(30);
    MlblTotalMoneda.setCaption("Total Moneda:");
    MlblCambio.setCaption("Cambio:");
    MlblObservacion.setCaption("Observación:");
    FtxtObservacion.setMaxLength(200);  // the width of VAL_OBSERVACION
    FtxtObservacion.setWidthChars(50);
    MlblTotalPesos.setCaption("Total Pesos:");
    PrepararImportesValor({&FdblTotalMoneda, &FdblCambio, &FdbltotalPesos});
    FdbltotalPesos.setEnabled(false);
    FdbltotalPesos.setTabStop(false);
    ScmdGrabar.setCaption("Grabar");
    ScmdSalir.setCaption("&Salir");

    // The list type is spelled out because the addresses are of different control classes, from
    // which the compiler could not deduce one common pointer type.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MlblMoneda, &FintMoneda, &ScmdAyuMoneda, &FtxtMoneda})
        c->setLayoutRow(filavalor::Moneda);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&MlblTotalMoneda, &FdblTotalMoneda, &MlblCambio, &FdblCambio})
        c->setLayoutRow(filavalor::Importes);
    MlblObservacion.setLayoutRow(filavalor::Observacion);
    FtxtObservacion.setLayoutRow(filavalor::Observacion);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&ScmdGrabar, &MlblTotalPesos, &FdbltotalPesos, &ScmdSalir})
        c->setLayoutRow(filavalor::Botones);
    // The lookup button, the currency name and the amount in pesos get no index: their tab stop is
    // off.
    int orden = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FintMoneda, &FdblTotalMoneda, &FdblCambio,
                                                              &FtxtObservacion, &ScmdGrabar, &ScmdSalir})
        c->setTabIndex(orden++);

    onActivate = [this] { Form_Activate(); };
    // Remembers the code on entry so that FintMoneda_LostFocus can tell a changed currency from a
    // field that was just passed through.
    FintMoneda.onGotFocus = [this] { MonedaAlEntrar = FintMoneda.value(); };
    FintMoneda.onLostFocus = [this] { FintMoneda_LostFocus(); };
    ScmdAyuMoneda.onClick = [this] { ScmdAyuMoneda_Click(); };
    FdblTotalMoneda.onLostFocus = [this] { Importe_LostFocus(FdblTotalMoneda, "Total Moneda"); };
    FdblCambio.onLostFocus = [this] { Importe_LostFocus(FdblCambio, "Cambio"); };
    // Only the exit guard: it clears the Esc mark.
    FtxtObservacion.onLostFocus = [this] { forms::CMCancelLostFocus(*this, FtxtObservacion, {&ScmdSalir}); };
    ScmdGrabar.onLostFocus = [this] { forms::CMCancelLostFocus(*this, ScmdGrabar, {&ScmdSalir}); };
    ScmdGrabar.onClick = [this] { ScmdGrabar_Click(); };
    ScmdSalir.onClick = [this] { ScmdSalir_Click(); };
}

// A null value resets the input to its empty state (0, false or a zero rate). The result tells a
// derived dialog whether the frame knew the name.
bool DialogoValor::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    if (nombre == "Action")
        Action = v.isNull() ? 0 : v.toByte();
    else if (nombre == "primeractivacion" || nombre == "PrimeraActivacion")
        primeractivacion = !v.isNull() && v.toBool();
    else if (nombre == "FI_Fila")
        FI_Fila = v.isNull() ? 0 : v.toInt32();
    else if (nombre == "FI_CodigoMoneda")
        FI_CodigoMoneda = v.isNull() ? 0 : v.toInt16();
    else if (nombre == "FI_Cambio")
        FI_Cambio = v.toCurrencyOr({});
    else if (nombre == "FI_MonedaFija")
        FI_MonedaFija = v.isNull() ? 0 : v.toInt16();
    else
        return false;
    return true;
}

void DialogoValor::Preparar(forms::Apertura& a) {
    FI_Formulario = a.llamador;
    for (const auto& [nombre, valor] : a.propiedades) {
        // The grid arrives as a control name, which can be resolved only against the caller's
        // form, so it is handled here and not in AsignarPropiedad. Without a caller or a name the
        // pointer stays null and the duplicate check finds nothing.
        if (nombre == "FI_SpreadValores") {
            FI_SpreadValores = nullptr;
            if (a.llamador && !valor.isNull() && !valor.toText().empty())
                FI_SpreadValores = &a.llamador->get<ui::Grid>(valor.toText());
            continue;
        }
        // The result is not looked at: a property that the dialog does not know is passed over
        // without a message.
        AsignarPropiedad(nombre, valor);
    }
}

// ---- first activation and loading

void DialogoValor::Form_Activate() {
    if (!primeractivacion) return;
    // Cleared before the load, so a later activation does not load the line again over what the
    // user has typed, even if this load fails.
    primeractivacion = false;
    forms::ConManejoError(host(), false, [&] {
        SfrmFondo.refresh();
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        RsMoneda.reset();
        // Runs before the caption and the load, so Titulo and CargarCamposPropios can use whatever
        // the derived dialog prepares here.
        PrepararActivacion();
        if (Action == 2 || Action == 4) {
            setCaption(Titulo(s_.LineaValor.VAL_VALORINGEGR == 1));
            CargarFormulario();
            if (Action == 4) ScmdGrabar.setVisible(false);
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        if (Action == 2) {
            // Enfocar does nothing when the control is already active. Passing through the parking
            // box first makes the first field be entered anew, now with the loaded values, and the
            // currency's onGotFocus then records the loaded code.
            Enfocar(ftxtprimerfoco);
            Enfocar(PrimerCampo());
        } else if (Action == 4) {
            Enfocar(ScmdSalir);
        }
        return true;
    });
}

void DialogoValor::CargarFormulario() {
    CargarDatos();
}

void DialogoValor::CargarDatos() {
    const data::LineaValor& l = s_.LineaValor;
    auto mostrar = [this](ui::Control& c, std::string valor) {
        forms::CMAsignaControl(*this, c, false, "", valor);
    };
    // A locked currency wins over the line's own, and pesos are the last resort. With
    // FI_MonedaFija 0 and a line in currency 2 the field shows 2; with both at 0 it shows the peso
    // code.
    const std::int16_t moneda = FI_MonedaFija > 0        ? FI_MonedaFija
                                : l.VAL_CODIGOMONEDA > 0 ? l.VAL_CODIGOMONEDA
                                                         : MonedaPesos();
    mostrar(FintMoneda, std::to_string(moneda));
    // Reads the code back from the field, so the field must be filled first; LlenarMoneda then
    // takes the name from the row opened here.
    AbrirMonedaCampo();
    LlenarMoneda();
    mostrar(FdblTotalMoneda, l.VAL_TOTALMONEDA.toFixed());
    // kScale units are a rate of 1. The line's stored rate comes first, then the document's if the
    // currencies match. For a line without a rate and a document in currency 2 at 950.5, a line in
    // currency 2 gets 950.5 and one in currency 3 gets 1.
    db::Currency cambio = db::Currency::fromUnits(db::Currency::kScale);
    if (l.VAL_CAMBIOMONEDA > db::Currency{})
        cambio = l.VAL_CAMBIOMONEDA;
    else if (MonedaDialogo() == FI_CodigoMoneda && FI_Cambio > db::Currency{})
        cambio = FI_Cambio;
    mostrar(FdblCambio, cambio.toFixed());
    mostrar(FtxtObservacion, l.VAL_OBSERVACION);
    // As stored: the amount in pesos is not recomputed on loading.
    TotalPesos = l.VAL_TOTAL;
    mostrar(FdbltotalPesos, db::roundHalfAwayFromZero(l.VAL_TOTAL, 2).toFixed());
    CargarCamposPropios();

    const bool edicion = Action == 2;
    if (edicion) {
        if (FI_MonedaFija > 0) {
            FintMoneda.setEnabled(false);
            ScmdAyuMoneda.setEnabled(false);
        }
        FdblCambio.setEnabled(true);
        // A line in pesos shows rate 1 whatever rate was loaded above, and the user cannot change
        // it.
        if (MonedaDialogo() == MonedaPesos()) {
            mostrar(FdblCambio, "1");
            FdblCambio.setEnabled(false);
        }
    } else {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FintMoneda, &ScmdAyuMoneda, &FdblTotalMoneda, &FdblCambio, &FtxtObservacion})
            c->setEnabled(false);
    }
    // Comes after the frame's own enabling, so what a derived dialog sets here on a shared field
    // stands.
    HabilitarCamposPropios(edicion);
}

// The IEMONEDAS row of the currency field (none for an empty field or a code that is not one); a
// read that fails raises.
void DialogoValor::CopiarFechaVencimiento(ui::MaskBox& emision, ui::MaskBox& vencimiento) {
    // A due date that is already filled in is kept; the issue date goes only into an empty one.
    if (!os::Trim(vencimiento.unFmtText()).empty()) return;
    std::string valor = forms::CMObtieneValorControl(*this, emision, false, false, "AAAAMMDD");
    forms::CMAsignaControl(*this, vencimiento, false, "AAAAMMDD", valor);
    if (activeControl() != &vencimiento) return;
    forms::ActivarEstadoError(*this, vencimiento, nullptr, nullptr, forms::SolapasVacias);
    ftxtprimerfoco.setFocus();
    forms::DesactivarEstadoError(*this, vencimiento, nullptr, forms::SolapasVacias);
}

void DialogoValor::AbrirMonedaCampo() {
    // Dropped before the code is looked at, so an empty or unusable code leaves no row of the
    // previous currency behind.
    RsMoneda.reset();
    if (os::Trim(FintMoneda.value()).empty()) return;
    const std::optional<std::int16_t> moneda = CodigoCampo16(FintMoneda.value());
    if (!moneda) return;
    RsMoneda = conexionLectura(s_).query(
        "SELECT MON_CODIGO, MON_DENOMINACION, MON_TIPOUSO FROM IEMONEDAS WHERE MON_CODIGO = ?",
        {db::Value(*moneda)});
}

void DialogoValor::LlenarMoneda() {
    const db::Value nombre = data::CampoSiHay(&RsMoneda, "MON_DENOMINACION");
    FtxtMoneda.setText(nombre.isNull() ? "" : os::Trim(nombre.toText()));
}

ui::Control& DialogoValor::PrimerCampo() {
    // The cast gives both branches the common type ui::Control&; the two fields are of different
    // classes.
    return FintMoneda.enabled() ? static_cast<ui::Control&>(FintMoneda) : FdblTotalMoneda;
}

void DialogoValor::Enfocar(ui::Control& c) {
    if (activeControl() != &c) c.setFocus();
}

// ---- the fields

std::int16_t DialogoValor::MonedaDialogo() const {
    return CodigoCampo16(FintMoneda.value()).value_or(std::int16_t{0});
}

std::int16_t DialogoValor::MonedaPesos() {
    return ctacte::monedaPesos(s_);
}

bool DialogoValor::RechazarCampo(ui::Control& campo, const std::string& mensaje) {
    // The result is the fixed false of a failed check, which lets a rule refuse and finish in one
    // return statement.
    forms::MostrarErrorValidacion(*this, campo, mensaje);
    return false;
}

bool DialogoValor::Requerido(ui::Control& campo, const std::string& etiqueta) {
    return RechazarCampo(campo, kSalto + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
}

// Goes from the cheapest test to the most specific: empty field, unknown code, use type, then the
// derived dialog's rule. Success leaves RsMoneda on the accepted currency, which AceptarMoneda and
// ValidarMonedaPropia can rely on.
bool DialogoValor::ValidarCampoMoneda() {
    return forms::AplicarReglaCampo(*this, FintMoneda, [&] {
        const std::string valor = forms::CMObtieneValorControl(*this, FintMoneda, false, false, "");
        if (os::Trim(valor).empty())
            return RechazarCampo(FintMoneda, kSalto + forms::MensajeDatoObligatorio("CODIGO DE MONEDA"));
        AbrirMonedaCampo();
        if (!data::TieneFila(&RsMoneda)) return RechazarCampo(FintMoneda, "Moneda Inexistente");
        const db::Value uso = data::CampoSiHay(&RsMoneda, "MON_TIPOUSO");
        // A null use type, 0 and 2 are accepted; a currency with 1, for example, is refused.
        if (!uso.isNull() && uso.toInt32() != 0 && uso.toInt32() != 2)
            return RechazarCampo(FintMoneda, "Moneda no Permitida");
        return ValidarMonedaPropia();
    });
}

// By default 0 and -5 are both refused with the required-field message. Where AdmiteImporteCero
// holds, 0 passes and -5 gets the "es inválido" message instead.
bool DialogoValor::ValidarCampoImporte(ui::Edit& campo, const std::string& etiqueta) {
    return forms::AplicarReglaCampo(*this, campo, [&] {
        const std::string obligatorio = kSalto + forms::MensajeDatoObligatorio(os::upperCase(etiqueta));
        const std::string valor = forms::CMObtieneValorControl(*this, campo, false, false, "");
        if (os::Trim(valor).empty()) return RechazarCampo(campo, obligatorio);
        // Not a number counts as 0.
        const db::Currency importe = db::Currency::parse(valor).value_or(db::Currency{});
        if (AdmiteImporteCero(campo)) {
            if (importe >= db::Currency{}) return true;
            return RechazarCampo(
                campo, kSalto + std::string("El dato ") + os::upperCase(etiqueta) + " es inválido.");
        }
        if (importe <= db::Currency{}) return RechazarCampo(campo, obligatorio);
        return true;
    });
}

void DialogoValor::ReglaCambio() {
    const std::int16_t moneda = MonedaDialogo();
    if (moneda == MonedaPesos()) {
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        return;
    }
    // Undoes the lock left by an earlier choice of pesos. The rate in the field is then replaced,
    // even one typed by hand, which is why this rule runs on a new choice of currency and not on
    // each exit from the field.
    FdblCambio.setEnabled(true);
    const bool delDocumento = moneda == FI_CodigoMoneda && FI_Cambio > db::Currency{};
    FdblCambio.setValue(delDocumento ? FI_Cambio.toFixed() : "1");
}

// Expects ValidarCampoMoneda to have just passed, as the name comes from the row it opened. The
// rate rule must precede the total, which reads the rate field.
void DialogoValor::AceptarMoneda() {
    LlenarMoneda();
    ReglaCambio();
    CalcularTotalPesos();
}

// With amount 10.25 and rate 3.3333 the product is 34.166325: TotalPesos keeps 34.1663 and the
// field shows 34.17.
void DialogoValor::CalcularTotalPesos() {
    TotalPesos = ctacte::producto(importeCampo(FdblTotalMoneda), importeCampo(FdblCambio));
    FdbltotalPesos.setValue(db::roundHalfAwayFromZero(TotalPesos, 2).toFixed());
}

void DialogoValor::FintMoneda_LostFocus() {
    // Leaving towards the lookup or Salir must not demand a valid currency, or a user with an
    // empty field could neither search for a code nor leave.
    if (forms::CMCancelLostFocus(*this, FintMoneda, {&ScmdAyuMoneda, &ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampoMoneda()) return false;
        // An unchanged code keeps the rate as it is, so tabbing through the currency does not
        // discard a rate typed by hand.
        if (FintMoneda.value() != MonedaAlEntrar) AceptarMoneda();
        return true;
    });
}

void DialogoValor::Importe_LostFocus(ui::Edit& campo, const char* etiqueta) {
    if (forms::CMCancelLostFocus(*this, campo, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampoImporte(campo, etiqueta)) return false;
        // Reached only with a valid field; after a refusal the amount in pesos stays as last
        // computed.
        CalcularTotalPesos();
        return true;
    });
}

void DialogoValor::ScmdAyuMoneda_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<FilaElegida> fila =
            ElegirEnAyuda("MFRMAyuMonedas", {{"TipoUso", db::Value::byte(2)}});
        if (fila && fila->count("MON_CODIGO")) {
            const db::Value m = fila->at("MON_CODIGO");
            FintMoneda.setValue(m.toText());
        }
        // Also runs when nothing was chosen, on the code already in the field, since the exit
        // guard lets the move to this button pass unchecked. Unlike the exit from the field, it
        // applies the rate rule even if the code did not change.
        if (!ValidarCampoMoneda()) return false;
        AceptarMoneda();
        Enfocar(FdblTotalMoneda);
        return true;
    });
}

// The caller's entries go after the two fixed properties. The hourglass object restores the
// pointer on each way out, an exception included.
std::optional<FilaElegida> DialogoValor::ElegirEnAyuda(const std::string& formulario,
                                                       std::vector<forms::PropiedadApertura> entradas) {
    PunteroEspera espera(*this);
    forms::Apertura ayuda{s_, formulario};
    ayuda.llamador = this;
    ayuda.propiedades = {{"Action", db::Value::byte(5)}, {"primeractivacion", db::Value(true)}};
    for (auto& e : entradas) ayuda.propiedades.push_back(std::move(e));
    const bool abierta = forms::AbrirFormularioOAvisar(ayuda);
    SfrmFondo.refresh();
    // A lookup that sets no "selfila" reads as -1, so it counts as no choice, as does 0; a chosen
    // row has a number above 0.
    if (!abierta || ayuda.resultado["selfila"].toInt32Or(-1) <= 0) return std::nullopt;
    return std::move(ayuda.resultado);
}

// ---- the caller's values grid

ui::Form& DialogoValor::DocumentoGrilla() {
    // Without a caller the form that owns the grid stands in. This and the two cell readers below
    // need a grid, so test FI_SpreadValores first, as ExisteOtraLineaGrilla does.
    return FI_Formulario ? *FI_Formulario : FI_SpreadValores->form();
}

std::string DialogoValor::CeldaGrilla(std::int32_t fila, std::int32_t columna) {
    return forms::ObtenerCelda(DocumentoGrilla(), *FI_SpreadValores, fila, columna, false, "");
}

std::int32_t DialogoValor::NumeroCeldaGrilla(std::int32_t fila, std::int32_t columna) {
    return NumeroCeldaValores(DocumentoGrilla(), *FI_SpreadValores, fila, columna);
}

bool DialogoValor::ExisteOtraLineaGrilla(std::int32_t clase,
                                         const std::function<bool(std::int32_t fila)>& igual) {
    if (!FI_SpreadValores) return false;
    for (std::int32_t fila = 1; fila <= FI_SpreadValores->maxRows(); ++fila) {
        // Rows count from 1, so with five rows and FI_Fila 3 rows 1, 2, 4 and 5 are compared, and
        // FI_Fila 0 skips none. Since an empty class cell reads as 0, `igual` sees blank rows only
        // if `clase` is 0.
        if (fila == FI_Fila || NumeroCeldaGrilla(fila, s_.LineaValor.COL_VAL_CLASEVALOR) != clase) continue;
        if (igual(fila)) return true;
    }
    return false;
}

// ---- saving and leaving

bool DialogoValor::ValidarFormulario() {
    // A click that arrives after a field's check moved the focus elsewhere saves nothing.
    if (!forms::EsControlActivo(*this, ScmdGrabar)) return false;
    return ValidarDialogo();
}

bool DialogoValor::ValidarDialogo() {
    // Stops at the first field that fails, so the user gets one message and the focus stays on
    // that field.
    return ValidarCampoMoneda() && ValidarCampoImporte(FdblTotalMoneda, "Total Moneda") &&
           ValidarCampoImporte(FdblCambio, "Cambio");
}

// Permission and checks come before the first write, so a refusal leaves the line untouched and
// the dialog open. In a mode other than 2 nothing is written and the button just leaves.
void DialogoValor::ScmdGrabar_Click() {
    forms::ConManejoError(host(), false, [&] {
        if (Action == 2) {
            if (!permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, name(), "SCMDGrabar", 0))
                return false;
            if (!ValidarFormulario()) return false;
            data::LineaValor& l = s_.LineaValor;
            l.VAL_CODIGOMONEDA = MonedaDialogo();
            l.VAL_TOTALMONEDA = importeCampo(FdblTotalMoneda);
            l.VAL_CAMBIOMONEDA = importeCampo(FdblCambio);
            l.VAL_OBSERVACION = FtxtObservacion.text();
            // Taken from the two-decimal field and not from TotalPesos: 34.17 in the example
            // above, not 34.1663.
            l.VAL_TOTAL = importeCampo(FdbltotalPesos);
            EscribirCamposPropios(l);
        }
        // Must follow the writes, because leaving sets the controls they read back to 0.
        ScmdSalir_Click();
        return true;
    });
}

// The order matters: the caller is refreshed while FI_Formulario still points to it, and the
// pointer is dropped afterwards. The session's line is not touched, so after Grabar it keeps the
// new values and after a plain exit the old ones.
void DialogoValor::ScmdSalir_Click() {
    forms::ConManejoError(host(), false, [&] {
        hide();
        RefrescarLlamador();
        LimpiarCamposPropios();
        LimpiarControles();
        FI_Formulario = nullptr;
        forms::LiberarFormulario(fare, *this);
        CerrarRecordsets();
        return true;
    });
}

void DialogoValor::RefrescarLlamador() {
    if (!FI_Formulario) return;
    // The background frame is looked up under two spellings of its name. If neither gives a
    // container, the whole form is refreshed.
    for (const char* fondo : {"SfrmFondo", "SFRMFondo"})
        if (auto* c = dynamic_cast<ui::Container*>(FI_Formulario->findControl(fondo))) {
            c->refresh();
            return;
        }
    FI_Formulario->refresh();
}

void DialogoValor::LimpiarControles() {
    // View mode, a locked currency or a peso rate may have disabled these inputs, so they are
    // enabled again for the next use. The amount in pesos stays disabled because it is computed.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FintMoneda, &ScmdAyuMoneda, &FdblTotalMoneda,
                                                              &FdblCambio, &FtxtObservacion})
        c->setEnabled(true);
    FintMoneda.setValue("0");
    FdblTotalMoneda.setValue("0");
    FdblCambio.setValue("0");
    FdbltotalPesos.setValue("0");
    FtxtMoneda.setText("");
    FtxtObservacion.setText("");
}

void DialogoValor::CerrarRecordsets() {
    RsMoneda.reset();
    CerrarRecordsetsPropios();
}

}  // namespace treasury
