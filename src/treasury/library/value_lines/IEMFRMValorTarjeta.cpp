/*
 * Runs the credit card line of a treasury document on the shared value dialog: it loads the line
 * into the controls, checks them and writes them back. The session's LineaValor is both source and
 * target, and its VAL_VALORINGEGR direction decides which coupon origins are accepted. Field
 * checks go through ValidarCampo by field number, both when a control is left and when the whole
 * dialog is validated. RsTarjeta holds the row of the card last looked up, so AbrirTarjeta has to
 * run before the name is filled from it.
 */
#include "treasury/library/value_lines/IEMFRMValorTarjeta.h"

#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/DocumentosCheque.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/LineaValor.h"
#include "treasury/library/ResolucionCuentas.h"

#include <initializer_list>
#include <optional>

namespace treasury {

namespace {

// The line stores dates in this order, while the field check reads the control in the one below: 2
// December 2024 is 20241202 here and 02122024 there.
constexpr const char* kFecha = "AAAAMMDD";
constexpr const char* kFechaTexto = "DDMMAAAA";
constexpr std::size_t kLargoCuenta = 35;  // the internal code of a ledger account

}  // namespace

IEMFRMValorTarjeta::IEMFRMValorTarjeta(data::Session& s) : DialogoValor(s, "IEMFRMValorTarjeta") {
    setCaption("Tarjeta de Crédito");
    MlblTarjeta.setCaption("Tarjeta :");
    FintTarjeta.setRange("0", "32767");
    FintTarjeta.setWidthChars(6);
    ScmdAyuTarjeta.setCaption("...");
    ScmdAyuTarjeta.setWidthChars(3);
    ScmdAyuTarjeta.setTabStop(false);
    FtxtNombreTarjeta.setEnabled(false);
    FtxtNombreTarjeta.setTabStop(false);
    FtxtNombreTarjeta.setWidthChars(30);
    MlblNumeroTarjeta.setCaption("Número :");
    FtxtNumeroTarjeta.setMaxLength(30);
    FtxtNumeroTarjeta.setWidthChars(20);
    MlblOrigenCupon.setCaption("Origen:");
    // The list style rules out typed text, and each item carries its origin code as item data; the
    // code below works with that code and not with the list position.
    McboOrigenCupon.setStyle(ui::ComboBox::Style::DropDownList);
    McboOrigenCupon.addItem("Terceros", kOrigenDocTerceros);
    McboOrigenCupon.addItem("Propio", kOrigenDocPropio);
    MlblFechaEmi.setCaption("Fecha Emisión : ");
    MlblFechaVen.setCaption("Fecha Vencimiento : ");
    MlblCuponNumero.setCaption("Cupón Número:");
    FtxtCuponNumero.setMaxLength(30);
    FtxtCuponNumero.setWidthChars(20);

    // The card, its number and origin, and the dates above the currency; the coupon number beside
    // the rate.
    auto fila = [](int n, std::initializer_list<ui::Control*> cs) {
        for (ui::Control* c : cs) c->setLayoutRow(n);
    };
    fila(1, {&MlblTarjeta, &FintTarjeta, &FtxtNombreTarjeta, &ScmdAyuTarjeta});
    fila(2, {&MlblNumeroTarjeta, &FtxtNumeroTarjeta, &MlblOrigenCupon, &McboOrigenCupon});
    fila(3, {&MlblFechaEmi, &FmskFechaEmi, &MlblFechaVen, &FmskFechaVen});
    fila(filavalor::Importes, {&MlblCuponNumero, &FtxtCuponNumero});

    // Tab order follows this list from 0, so the inherited currency, total and rate (5 to 7) come
    // between the due date (4) and the coupon number (8). The lookup button is left out because it
    // is not a tab stop.
    int orden = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &FintTarjeta, &FtxtNumeroTarjeta, &McboOrigenCupon, &FmskFechaEmi, &FmskFechaVen, &FintMoneda,
             &FdblTotalMoneda, &FdblCambio, &FtxtCuponNumero, &FtxtObservacion, &ScmdGrabar, &ScmdSalir})
        c->setTabIndex(orden++);

    // The code present on entry is kept so that the exit can tell a real change of card from a
    // mere pass through the field.
    FintTarjeta.onGotFocus = [this] { TarjetaAlEntrar = FintTarjeta.value(); };
    FintTarjeta.onLostFocus = [this] { FintTarjeta_LostFocus(); };
    ScmdAyuTarjeta.onClick = [this] { ScmdAyuTarjeta_Click(); };
    FtxtNumeroTarjeta.onLostFocus = [this] { SoloControl(4, FtxtNumeroTarjeta, "Número de Tarjeta"); };
    McboOrigenCupon.onLostFocus = [this] { SoloControl(5, McboOrigenCupon, "Origen de Cupón"); };
    FmskFechaEmi.onLostFocus = [this] { FmskFechaEmi_LostFocus(); };
    FmskFechaVen.onLostFocus = [this] { SoloControl(7, FmskFechaVen, "Fecha de Vencimiento"); };
    FtxtCuponNumero.onLostFocus = [this] { SoloControl(13, FtxtCuponNumero, "Número de Cupón"); };
}

bool IEMFRMValorTarjeta::AsignarPropiedad(const std::string& nombre, const db::Value& v) {
    // A null turns FI_PorCupon off and sets FI_OrigenCupon to -1, which means that no origin is
    // imposed; any value from 0 up imposes one. Other names go to the base dialog, whose result
    // tells whether the property was known.
    if (nombre == "FI_PorCupon")
        FI_PorCupon = !v.isNull() && v.toBool();
    else if (nombre == "FI_OrigenCupon")
        FI_OrigenCupon = v.isNull() ? -1 : v.toInt32();
    else
        return DialogoValor::AsignarPropiedad(nombre, v);
    return true;
}

std::string IEMFRMValorTarjeta::Titulo(bool ingreso) const {
    return ingreso ? "Ingreso de Tarjeta de Crédito" : "Egreso de Tarjeta de Crédito";
}

void IEMFRMValorTarjeta::PrepararActivacion() {
    RsTarjeta.reset();
}

ui::Control& IEMFRMValorTarjeta::PrimerCampo() {
    return FintTarjeta;
}

// ---- loading

std::int16_t IEMFRMValorTarjeta::TarjetaDialogo() const {
    // Text that does not convert to a 16-bit code counts as card 0, so callers always get a number
    // to compare or look up.
    return CodigoCampo16(FintTarjeta.value()).value_or(std::int16_t{0});
}

int IEMFRMValorTarjeta::OrigenSeleccionado() const {
    const int i = McboOrigenCupon.listIndex();
    // No selection gives -1, which stays distinct from an origin code of 0.
    return i < 0 ? -1 : static_cast<int>(McboOrigenCupon.itemData(i));
}

void IEMFRMValorTarjeta::AbrirTarjeta() {
    // The old row is dropped first, so an empty or unconvertible code leaves no row behind and the
    // check that follows cannot accept the previous card.
    RsTarjeta.reset();
    if (os::Trim(FintTarjeta.value()).empty()) return;
    const std::optional<std::int16_t> tarjeta = CodigoCampo16(FintTarjeta.value());
    if (!tarjeta) return;
    RsTarjeta = conexionLectura(s_).query("SELECT TAR_DENOMINACION FROM IETARCREDITO WHERE TAR_CODIGO = ?",
                                          {db::Value(*tarjeta)});
}

void IEMFRMValorTarjeta::LlenarNombreTarjeta() {
    // Reads whatever AbrirTarjeta left in RsTarjeta; with no row or a null name the box is
    // emptied, so the name of an earlier card does not linger.
    const db::Value nombre = data::CampoSiHay(&RsTarjeta, "TAR_DENOMINACION");
    FtxtNombreTarjeta.setText(nombre.isNull() ? "" : os::Trim(nombre.toText()));
}

void IEMFRMValorTarjeta::CargarCamposPropios() {
    const data::LineaValor& l = s_.LineaValor;
    auto mostrar = [this](ui::Control& c, std::string valor, const char* formato = "") {
        forms::CMAsignaControl(*this, c, false, formato, valor);
    };
    // The card code must be in its control before AbrirTarjeta, which reads the control and not
    // the line.
    mostrar(FintTarjeta, l.VAL_EMISOR);
    AbrirTarjeta();
    LlenarNombreTarjeta();
    mostrar(FtxtNumeroTarjeta, l.VAL_NUMEROTARJETA);
    McboOrigenCupon.setListIndex(McboOrigenCupon.findItemData(l.VAL_ORIGENDOC));
    mostrar(FmskFechaEmi, l.VAL_FECHAEMISION, kFecha);
    mostrar(FmskFechaVen, l.VAL_FECHAVENCIMIENTO, kFecha);
    mostrar(FtxtCuponNumero, l.VAL_NUMERODOC);
}

void IEMFRMValorTarjeta::HabilitarCamposPropios(bool edicion) {
    // Outside editing everything is locked, the lookup button included. When editing, only the
    // origin is decided here; the other fields keep the state they have.
    if (!edicion) {
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &FintTarjeta, &ScmdAyuTarjeta, &FtxtNumeroTarjeta, &McboOrigenCupon, &FmskFechaEmi,
                 &FmskFechaVen, &FtxtCuponNumero})
            c->setEnabled(false);
        return;
    }
    auto fijar = [this](int origen) {
        McboOrigenCupon.setListIndex(McboOrigenCupon.findItemData(origen));
        McboOrigenCupon.setEnabled(false);
    };
    // An incoming line is always fixed to third-party origin, replacing what was loaded. Otherwise
    // an origin imposed by the caller is fixed, and without one the user chooses, starting from
    // third-party when nothing is selected.
    if (s_.LineaValor.VAL_VALORINGEGR == 1) {
        fijar(kOrigenDocTerceros);
    } else if (FI_OrigenCupon >= 0) {
        fijar(FI_OrigenCupon);
    } else {
        if (McboOrigenCupon.listIndex() < 0)
            McboOrigenCupon.setListIndex(McboOrigenCupon.findItemData(kOrigenDocTerceros));
        McboOrigenCupon.setEnabled(true);
    }
}

// ---- the field checks

bool IEMFRMValorTarjeta::ValidarCampo(int numero, ui::Control& campo, const std::string& etiqueta) {
    // Currency, total and rate have their own checks in the base dialog and return before the
    // field rule below is applied. A number without a case passes.
    switch (numero) {
        case 8:
            return ValidarCampoMoneda();
        case 11:
            return ValidarCampoImporte(FdblTotalMoneda, etiqueta);
        case 12:
            return ValidarCampoImporte(FdblCambio, etiqueta);
        default:
            break;
    }
    return forms::AplicarReglaCampo(*this, campo, [&] {
        auto texto = [&](const std::string& formato = "") {
            return os::Trim(forms::CMObtieneValorControl(*this, campo, false, false, formato));
        };
        switch (numero) {
            case 1:
                if (texto().empty()) return Requerido(campo, etiqueta);
                // The lookup is repeated on every check and leaves its row in RsTarjeta, from
                // which the callers then fill the card's name.
                AbrirTarjeta();
                if (!data::TieneFila(&RsTarjeta)) return RechazarCampo(campo, "Tarjeta Inexistente");
                return true;
            case 4:
            case 13:
                // Card number and coupon number are required only when the caller set FI_PorCupon;
                // otherwise they may stay empty.
                if (FI_PorCupon && texto().empty()) return Requerido(campo, etiqueta);
                return true;
            case 5: {
                if (!forms::ValidarCombo(*this, McboOrigenCupon, etiqueta)) return false;
                const int origen = OrigenSeleccionado();
                if (origen < 0) return Requerido(campo, etiqueta);
                const std::uint8_t direccion = s_.LineaValor.VAL_VALORINGEGR;
                // An incoming line cannot carry an own coupon. An outgoing one takes either origin
                // unless FI_OrigenCupon imposes one: with own imposed, choosing third-party is
                // refused.
                if (direccion == 1 && origen == kOrigenDocPropio)
                    return RechazarCampo(campo, "Ingreso de Cupón no Permitido");
                if (direccion == 2 && ((origen != kOrigenDocTerceros && origen != kOrigenDocPropio) ||
                                       (FI_OrigenCupon >= 0 && origen != FI_OrigenCupon)))
                    return RechazarCampo(campo, "Egreso de Cupón no Permitido");
                // An own coupon also needs a ledger account for the card, and a result of any
                // length other than 35 characters counts as no account. The card is read from its
                // control, which is why the whole check validates the card before the origin.
                if (origen == kOrigenDocPropio &&
                    ObtenerCuentaTarjeta(s_, TarjetaDialogo()).size() != kLargoCuenta)
                    return RechazarCampo(campo, "Cuenta Contable Inexistente");
                return true;
            }
            case 6:
            case 7: {
                const std::string fecha = texto(kFechaTexto);
                if (fecha.empty()) return Requerido(campo, etiqueta);
                if (!forms::ValidarFecha(kFechaTexto, fecha)) return RechazarCampo(campo, "Fecha Invalida");
                return true;
            }
            default:
                return true;
        }
    });
}

bool IEMFRMValorTarjeta::VerificarLineaExistente() {
    const data::LineaValor& l = s_.LineaValor;
    const std::int16_t tarjeta = TarjetaDialogo();
    // A duplicate needs all three to match on another row of this class: card code, card number
    // and coupon number. Two coupons 12 and 13 of the same card are therefore separate lines. The
    // card is compared as a number, the other two as exact text.
    if (!ExisteOtraLineaGrilla(kValorTarjeta, [&](std::int32_t fila) {
            return NumeroCeldaGrilla(fila, l.COL_VAL_EMISOR) == tarjeta &&
                   CeldaGrilla(fila, l.COL_VAL_NUMEROTARJETA) == FtxtNumeroTarjeta.text() &&
                   CeldaGrilla(fila, l.COL_VAL_NUMERODOC) == FtxtCuponNumero.text();
        }))
        return true;
    return RechazarCampo(FtxtCuponNumero, "Linea de Tarjeta Existente");
}

bool IEMFRMValorTarjeta::ValidarDialogo() {
    // The chain stops at the first refusal, so one message is shown at a time. The base checks run
    // before the coupon number, and the duplicate search comes last, when its three fields have
    // passed.
    return ValidarCampo(1, FintTarjeta, "Codigo de Tarjeta") &&
           ValidarCampo(4, FtxtNumeroTarjeta, "Número de Tarjeta") &&
           ValidarCampo(5, McboOrigenCupon, "Origen de Cupón") &&
           ValidarCampo(6, FmskFechaEmi, "Fecha de Emision") &&
           ValidarCampo(7, FmskFechaVen, "Fecha de Vencimiento") && DialogoValor::ValidarDialogo() &&
           ValidarCampo(13, FtxtCuponNumero, "Numero de Cupón") && VerificarLineaExistente();
}

// ---- the exits and the card lookup

void IEMFRMValorTarjeta::SoloControl(int numero, ui::Control& campo, const char* etiqueta) {
    // Leaving towards the exit button skips the check, so a user can quit with the field
    // incomplete.
    if (forms::CMCancelLostFocus(*this, campo, {&ScmdSalir})) return;
    ValidarCampo(numero, campo, etiqueta);
}

void IEMFRMValorTarjeta::CambioTarjeta() {
    // A card number belongs to its card, so a changed card clears it. The name comes from the row
    // that the preceding check opened.
    LlenarNombreTarjeta();
    FtxtNumeroTarjeta.setEnabled(true);
    FtxtNumeroTarjeta.setText("");
}

void IEMFRMValorTarjeta::FintTarjeta_LostFocus() {
    // Going to the lookup button is exempt as well, since its click handler checks the card itself
    // after the choice.
    if (forms::CMCancelLostFocus(*this, FintTarjeta, {&ScmdAyuTarjeta, &ScmdSalir})) return;
    if (!ValidarCampo(1, FintTarjeta, "Codigo de Tarjeta")) return;
    if (FintTarjeta.value() != TarjetaAlEntrar) CambioTarjeta();
}

void IEMFRMValorTarjeta::FmskFechaEmi_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FmskFechaEmi, {&ScmdSalir})) return;
    forms::ConManejoError(host(), false, [&] {
        if (!ValidarCampo(6, FmskFechaEmi, "Fecha de Emision")) return false;
        // Reached only once the emission date has passed its check, so a refused date is not
        // carried over to the due date.
        CopiarFechaVencimiento(FmskFechaEmi, FmskFechaVen);
        return true;
    });
}

void IEMFRMValorTarjeta::ScmdAyuTarjeta_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<FilaElegida> fila = ElegirEnAyuda("MFRMAyuTarcredito");
        if (fila) {
            const auto it = fila->find("TAR_CODIGO");
            // A chosen row without a usable code gives empty text, which the check below then
            // refuses as a missing card.
            const std::string codigo =
                it == fila->end() || it->second.isNull() ? std::string() : os::Trim(it->second.toText());
            // Choosing the card already in the field keeps the number typed for it; a different
            // one clears it, as a typed change does.
            if (codigo != FintTarjeta.value()) {
                FintTarjeta.setValue(codigo);
                FtxtNumeroTarjeta.setEnabled(true);
                FtxtNumeroTarjeta.setText("");
            }
        }
        // Runs even when the lookup was closed without a choice, because the field's own exit
        // check was skipped on the way to the button. Focus moves to the card number only if the
        // card is accepted.
        if (!ValidarCampo(1, FintTarjeta, "Codigo de Tarjeta")) return false;
        LlenarNombreTarjeta();
        Enfocar(FtxtNumeroTarjeta);
        return true;
    });
}

// ---- saving and leaving

void IEMFRMValorTarjeta::EscribirCamposPropios(data::LineaValor& l) {
    l.VAL_EMISOR = FintTarjeta.value();
    l.VAL_NUMEROTARJETA = os::Trim(FtxtNumeroTarjeta.text());
    const int origen = OrigenSeleccionado();
    // With no origin selected 0 is stored: casting -1 to the unsigned byte would give 255.
    l.VAL_ORIGENDOC = origen < 0 ? 0 : static_cast<std::uint8_t>(origen);
    // Dates are written in the same year-first order in which CargarCamposPropios reads them back.
    l.VAL_FECHAEMISION = forms::CMObtieneValorControl(*this, FmskFechaEmi, false, false, kFecha);
    l.VAL_FECHAVENCIMIENTO = forms::CMObtieneValorControl(*this, FmskFechaVen, false, false, kFecha);
    l.VAL_NUMERODOC = os::Trim(FtxtCuponNumero.text());
}

void IEMFRMValorTarjeta::LimpiarCamposPropios() {
    // Undoes the locks set by HabilitarCamposPropios, including a fixed origin, so the next line
    // does not start with controls disabled by the previous one.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FintTarjeta, &ScmdAyuTarjeta,
                                                              &FtxtNumeroTarjeta, &McboOrigenCupon,
                                                              &FmskFechaEmi, &FmskFechaVen, &FtxtCuponNumero})
        c->setEnabled(true);
    FintTarjeta.setValue("0");
    FtxtNombreTarjeta.setText("");
    FtxtNumeroTarjeta.setText("");
    McboOrigenCupon.setListIndex(-1);
    FmskFechaEmi.setText("");
    FmskFechaVen.setText("");
    FtxtCuponNumero.setText("");
}

void IEMFRMValorTarjeta::CerrarRecordsetsPropios() {
    RsTarjeta.reset();
}

}  // namespace treasury
