// The header's handlers of a new VAT adjustment: each field, once its rule accepts it, fills what
// follows from it (the kind, the account's data and the sales letter, point of sale and number, the
// voucher code's name, groupings and currency, the rate, the VAT period, the totals); and the
// groupings combo.
#include "accounts/vat_adjustment/IEMFRMAjustesIva.h"
#include "business/ValidacionesComprobante.h"
#include "business/ValidadoresCodigo.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "lookups/Apertura.h"
#include "platform/os/Text.h"
#include "platform/ui/Types.h"
#include "treasury/library/CodigosComprobante.h"
#include "treasury/library/GrillaCambiosMonedas.h"
#include "treasury/library/Lectura.h"
#include "treasury/library/Monedas.h"
#include "treasury/library/Parametros.h"
#include "treasury/library/TablasReferencia.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace accounts {

namespace {

std::string texto(const db::Value& v) {
    return v.toText();
}

// The light yellow of a field the sale numbers by itself.
constexpr ui::Color kAmarilloClaro = ui::rgb(255, 255, 128);
constexpr ui::Color kBlanco = ui::colors::White;

void mostrar(IEMFRMAjustesIva& f, ui::Control& c, std::string valor) {
    forms::CMAsignaControl(f, c, false, "", valor);
}

}  // namespace

// Ties the fields to their handlers. They act only while Action is 1, so moving through the form
// in another mode neither checks nor recalculates anything.
void IEMFRMAjustesIva::ConectarEncabezado() {
    using Accion = void (IEMFRMAjustesIva::*)();
    // Wraps a handler so that it runs only when CMCancelLostFocus does not cancel it for the given
    // exit controls. Listing a field's lookup button there lets the user open the lookup without
    // the unfinished field being checked first.
    const auto alSalir = [this](ui::Control& c, std::vector<const ui::Control*> salidas, Accion accion) {
        // The control is captured by reference and must live as long as the handler, which holds
        // for the form's own members. The list of exits is moved into the closure because the
        // parameter is gone once alSalir returns.
        c.onLostFocus = [this, &c, salidas = std::move(salidas), accion] {
            forms::ConManejoError(host(), false, [&] {
                if (Action == 1 && !forms::CMCancelLostFocus(*this, c, salidas)) (this->*accion)();
                return true;
            });
        };
    };
    alSalir(McboAjustede, {&ScmdSalir}, &IEMFRMAjustesIva::McboAjustede_LostFocus);
    alSalir(FintUenCuenta, {&ScmdAyuCuenta, &ScmdSalir}, &IEMFRMAjustesIva::FintUenCuenta_LostFocus);
    alSalir(FintCodigoCuenta, {&ScmdAyuCuenta, &ScmdSalir}, &IEMFRMAjustesIva::FintCodigoCuenta_LostFocus);
    alSalir(McboTipoMovimiento, {&ScmdSalir}, &IEMFRMAjustesIva::McboTipoMovimiento_LostFocus);
    alSalir(FmskConcepto, {&ScmdAyuConcepto, &ScmdSalir}, &IEMFRMAjustesIva::FmskConcepto_LostFocus);
    alSalir(FintMoneda, {&ScmdAyuMoneda, &ScmdSalir}, &IEMFRMAjustesIva::FintMoneda_LostFocus);
    alSalir(FdblCambio, {&ScmdSalir}, &IEMFRMAjustesIva::FdblCambio_LostFocus);
    alSalir(FintSucursal, {&ScmdSalir}, &IEMFRMAjustesIva::FintSucursal_LostFocus);
    alSalir(FmskFechaEmision, {&ScmdSalir}, &IEMFRMAjustesIva::FmskFechaEmision_LostFocus);
    // The fields whose rule is all there is to leaving them.
    struct Solo {
        ui::Control* control;
        int campo;
        const char* etiqueta;
    };
    for (const Solo& s :
         {Solo{&McboAgrupacion, 20, "Agrupación"}, Solo{&FtxtLetra, 25, "Letra de Comprobante"},
          Solo{&FintComprobante, 27, "Número de Comprobante"},
          Solo{&FmskFechaVencimiento, 29, "Fecha de Vencimiento"}, Solo{&FtxtReferencia, 30, "Referencia"},
          Solo{&FmemDetalle, 31, "Detalle"}}) {
        ui::Control& c = *s.control;
        // Number and label are copied into the handler, because the Solo entries disappear when
        // the loop ends; the control itself belongs to the form.
        c.onLostFocus = [this, &c, campo = s.campo, etiqueta = std::string(s.etiqueta)] {
            forms::ConManejoError(host(), false, [&] {
                if (Action == 1 && !forms::CMCancelLostFocus(*this, c, {&ScmdSalir}))
                    ValidarCampo(campo, c, etiqueta);
                return true;
            });
        };
    }
    // Leaving the VAT amount runs no rule here; it renews the local total and the total in the
    // currency, both worked out from this box when there is no stored row.
    Fdbliva.onLostFocus = [this] {
        forms::ConManejoError(host(), false, [&] {
            if (Action == 1) {
                LlenarCampo(35);
                LlenarCampo(36);
            }
            return true;
        });
    };
    McboAgrupacion.onGotFocus = [this] {
        forms::ConManejoError(host(), false, [&] {
            // Usually the list is already there from AplicarConcepto. An empty one is loaded on
            // arrival, which covers a concept whose groupings were not loaded or were emptied
            // since.
            if (McboAgrupacion.listCount() == 0) CargarComboAgrupaciones();
            ElegirPrimeraAgrupacion();
            return true;
        });
    };
}

// Proposes the first grouping without touching a choice already made.
void IEMFRMAjustesIva::ElegirPrimeraAgrupacion() {
    if (McboAgrupacion.listCount() == 0 || McboAgrupacion.listIndex() >= 0) return;
    // The item's code is passed, not its position: if the first item is grouping 7, the value
    // assigned is "7".
    std::string primera = std::to_string(McboAgrupacion.itemData(0));
    forms::CMAsignaControl(*this, McboAgrupacion, false, "", primera);
}

// ---- the rate

void IEMFRMAjustesIva::ReglaCambio() {
    // The rate of the peso is fixed at 1 and its box locked. MonedaActual decides, so callers must
    // update it before calling.
    if (MonedaActual == MonedaPesos()) {
        FdblCambio.setValue("1");
        FdblCambio.setEnabled(false);
        return;
    }
    FdblCambio.setEnabled(true);
    const std::optional<db::DateTime> emision = FechaEmision();
    // The quotation is that of the issue date; while there is no such date, GLO_FechaResto is
    // used.
    const std::string fecha = (emision ? *emision : s_.GLO_FechaResto).yyyymmdd();
    // Replaces whatever rate the box held, including one typed by the user, so this rule belongs
    // after a change of currency, concept or issue date and not on leaving the rate itself.
    FdblCambio.setValue(treasury::ObtenerCotizacionMoneda(s_, MonedaActual, fecha, "").toString());
}

// ---- the kind

void IEMFRMAjustesIva::McboAjustede_LostFocus() {
    // A change between purchases and sales restarts the header: account, movement type, concept,
    // groupings, currency, letter and number go back to their starting values, since they depend
    // on the kind.
    if (!ValidarCampo(4, McboAjustede, "Ajuste De")) return;
    const long ajuste = ItemElegido(McboAjustede);
    // Leaving the combo with the same kind must not wipe what has been entered, so the reset runs
    // only on a real change.
    if (ajuste == AjusteDeActual) return;
    for (ui::IntegerBox* i : {&FintUenCuenta, &FintCodigoCuenta}) {
        i->setEnabled(true);
        i->setValue("0");
    }
    ScmdAyuCuenta.setEnabled(true);
    for (ui::TextBox* t : {&FtxtNombreCuenta, &FtxtDomicilio, &FtxtCodigoPostal, &FtxtLocalidad})
        t->setText("");
    // The postal code and the result sets are emptied together with the boxes, because LlenarCampo
    // would otherwise fill the fields again from the old account.
    CodigoPostalCuenta = 0;
    RsCuenta.reset();
    RsCondicionIva.reset();
    McboIva.setListIndex(-1);
    McboIva.setText("");
    McboIva.setEnabled(false);
    FmskCuit.setUnFmtText("");
    McboTipoMovimiento.setEnabled(true);
    McboTipoMovimiento.setListIndex(McboTipoMovimiento.findItemData(1));
    // Holds the position in the list, not the item's code, as McboTipoMovimiento_LostFocus
    // compares positions. Without this line the reset itself would look like a change by the user
    // and ask for confirmation.
    TipoMovimientoAnterior = static_cast<std::int16_t>(McboTipoMovimiento.listIndex());
    FmskConcepto.setUnFmtText("");
    FtxtNombreConcepto.setText("");
    ConceptoAnterior.clear();
    RsCodComprobante.reset();
    VaciarAgrupaciones();
    // Order matters from here: the member and the box first, then field 22 opens the currency of
    // the box, field 23 shows its name, and ReglaCambio sets the rate from the member.
    MonedaActual = MonedaPesos();
    FintMoneda.setValue(std::to_string(MonedaActual));
    LlenarCampo(22);
    LlenarCampo(23);
    ReglaCambio();
    AjusteDeActual = static_cast<std::int16_t>(ajuste);
    McboAjustede.setListIndex(McboAjustede.findItemData(ajuste));
    // For purchases the user copies letter and number from the voucher received, so both are open.
    // For a sale they are worked out from the customer and the numbering, so they are locked and
    // yellow; the point of sale stays open for both kinds.
    const bool compras = ajuste == ajustede::Compras;
    FtxtLetra.setText("");
    FtxtLetra.setEnabled(compras);
    FtxtLetra.setBackColor(compras ? kBlanco : kAmarilloClaro);
    FintSucursal.setEnabled(true);
    FintSucursal.setBackColor(kBlanco);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FtxtLetra, &FintSucursal, &FintComprobante})
        c->setForeColor(ui::colors::Black);
    FintSucursal.setValue("0");
    FintComprobante.setValue("0");
    FintComprobante.setEnabled(compras);
    FintComprobante.setBackColor(compras ? kBlanco : kAmarilloClaro);
    Enfocar(FintUenCuenta);
}

// ---- the account

// An account field left at "0" asks for the account in the lookup first.
void IEMFRMAjustesIva::FintUenCuenta_LostFocus() {
    // The lookup gives false only when the account chosen in it was refused by the rule. Closed
    // without a choice it gives true, and the 0 goes on to the rule below.
    if (os::Trim(FintUenCuenta.value()) == "0" && !ScmdAyuCuenta_Click()) return;
    ValidarCampo(5, FintUenCuenta, "Uen de Cuenta");
}

// Accepts the account in steps: lookup if the box is at 0, then the rule, then the account's data,
// and last the letter and numbering, which need the VAT condition just loaded.
void IEMFRMAjustesIva::FintCodigoCuenta_LostFocus() {
    if (os::Trim(FintCodigoCuenta.value()) == "0" && !ScmdAyuCuenta_Click()) return;
    if (!ValidarCampo(6, FintCodigoCuenta, "Codigo de Cuenta")) return;
    const auto uen = static_cast<std::int16_t>(std::atoi(FintUenCuenta.value().c_str()));
    const auto cuenta = static_cast<std::int32_t>(std::atol(FintCodigoCuenta.value().c_str()));
    // An account equal to the last one accepted is not processed again, so merely passing through
    // the field does not overwrite a letter or point of sale typed since.
    if (uen == UenCuentaAnterior && cuenta == CodigoCuentaAnterior) return;
    UenCuentaAnterior = uen;
    CodigoCuentaAnterior = cuenta;
    MostrarCuenta();
    DerivarNumeracionVenta();
}

// The caller's account written and checked as the user's would be; one the form's rule refuses (its
// message shown) leaves the boxes at 0, to be typed.
void IEMFRMAjustesIva::ProponerCuenta() {
    // The proposal is taken and zeroed in one step, so it is used once: a second call finds 0 and
    // returns without touching the boxes.
    const std::int16_t uen = std::exchange(UenCuentaPropuesta, std::int16_t{0});
    const std::int32_t codigo = std::exchange(CodigoCuentaPropuesta, 0);
    if (uen <= 0 || codigo <= 0) return;
    FintUenCuenta.setValue(std::to_string(uen));
    FintCodigoCuenta.setValue(std::to_string(codigo));
    // The UEN is checked before the account code; if it is refused, the second rule is not run and
    // the user sees one message.
    if (!ValidarCampo(5, FintUenCuenta, "Uen de Cuenta") ||
        !ValidarCampo(6, FintCodigoCuenta, "Codigo de Cuenta")) {
        FintUenCuenta.setValue("0");
        FintCodigoCuenta.setValue("0");
        return;
    }
    // Remembered as accepted, so leaving the account box later with the same values does not show
    // and number it all again.
    UenCuentaAnterior = uen;
    CodigoCuentaAnterior = codigo;
    MostrarCuenta();
    DerivarNumeracionVenta();
}

// The account's name, address, locality, VAT condition and CUIT, from the row the account rule read.
void IEMFRMAjustesIva::MostrarCuenta() {
    LlenarCampo(8);
    LlenarCampo(9);
    // Must come between the account row and the loop: field 10 queries the postal code by this
    // member. A missing or NULL code becomes 0.
    CodigoPostalCuenta = data::CampoSiHay(&RsCuenta, "MAE_CODIGOPOSTAL").toInt32Or(0);
    // Field 10 opens the postal code's row that 11 and 13 show, so it has to stay ahead of them.
    for (int campo : {10, 11, 13, 14, 15}) LlenarCampo(campo);
}

// The account browser in selection mode on the UEN typed; an account chosen is checked and shown
// (its letter and numbering follow when its field is left).
bool IEMFRMAjustesIva::ScmdAyuCuenta_Click() {
    // Stays true unless the rule refuses a chosen account, so closing the browser without a choice
    // is no refusal for the handlers that call this.
    bool aceptada = true;
    forms::ConManejoError(host(), false, [&] {
        s_.GLO_FiltroUen = static_cast<std::int16_t>(std::atoi(FintUenCuenta.value().c_str()));
        business::AbrirAyudaSeleccion(s_, "MFRMGrillaMaestroCuentas", {{"SoloEP", db::Value(false)}});
        SfrmFondo.refresh();
        // Both parts must be above 0 to count as a choice; otherwise the boxes keep what they had.
        if (s_.GLO_UenElegida > 0 && s_.GLO_CodigoElegido > 0) {
            mostrar(*this, FintUenCuenta, std::to_string(s_.GLO_UenElegida));
            mostrar(*this, FintCodigoCuenta, std::to_string(s_.GLO_CodigoElegido));
            aceptada = ValidarCampo(6, FintCodigoCuenta, "Codigo de Cuenta");
            if (aceptada) MostrarCuenta();
        }
        setMousePointer(ui::MousePointer::Default);
        // After a refusal the focus is not moved on, which leaves the user with the account to
        // correct.
        if (aceptada) Enfocar(McboTipoMovimiento);
        return true;
    });
    return aceptada;
}

// The letter by the account's VAT condition; for a sale, the lowest point of sale numbered for the
// voucher type of that letter and movement, and that book's next number.
void IEMFRMAjustesIva::DerivarNumeracionVenta() {
    bool discrimina = false;
    // DiscriminaIva answers two things: its result says whether the condition is known, and its
    // argument whether VAT is itemized. Without a known condition the letter falls to "B".
    const bool conCondicion = DiscriminaIva(discrimina);
    FtxtLetra.setText(conCondicion && discrimina ? "A" : "B");
    FintSucursal.setValue("0");
    // Purchases stop here, with the letter proposed and the point of sale at 0; the number in the
    // box is left alone because the user types it.
    if (ItemElegido(McboAjustede) != ajustede::Ventas) return;
    FintComprobante.setValue("0");
    const long movimiento = ItemElegido(McboTipoMovimiento);
    // A sale without a known VAT condition or without a movement type has no voucher type to
    // number, so point of sale and number both stay at 0.
    if (!conCondicion || movimiento < 1) return;
    // The type comes first because the point of sale is looked up by it, and the number by the two
    // together.
    const std::string tipo = TipoVenta(discrimina, movimiento);
    const std::int16_t puntoVenta = treasury::ObtenerSucursalNumeracion(s_, tipo);
    FintSucursal.setValue(std::to_string(puntoVenta));
    FintComprobante.setValue(std::to_string(treasury::ObtenerNumeroInicioComprobante(s_, tipo, puntoVenta)));
}

// ---- the movement type

void IEMFRMAjustesIva::McboTipoMovimiento_LostFocus() {
    // A change of movement type is confirmed first, because it discards the concept, its groupings
    // and the VAT amounts.
    if (!ValidarCampo(16, McboTipoMovimiento, "Tipo de Movimiento")) return;
    const int posicion = McboTipoMovimiento.listIndex();
    // Compares positions; the same one means that nothing was changed, and the question is not
    // asked.
    if (posicion == TipoMovimientoAnterior) return;
    if (host().msgBox("Confirma elección del Tipo de Movimiento?", ui::msg::OKCancel | ui::msg::Question,
                      "Advertencia Tipo de Movimiento") == ui::MsgResult::OK) {
        // The new position is stored only after the user confirms, so that a refusal still has the
        // old one to go back to.
        TipoMovimientoAnterior = static_cast<std::int16_t>(posicion);
        FmskConcepto.setUnFmtText("");
        FtxtNombreConcepto.setText("");
        ConceptoAnterior.clear();
        RsCodComprobante.reset();
        VaciarAgrupaciones();
        LimpiarImportesIva();
        return;
    }
    // Without confirmation the combo returns to the position last accepted, and concept and
    // amounts stay as they were.
    McboTipoMovimiento.setListIndex(TipoMovimientoAnterior);
    if (!forms::EsControlActivo(*this, FmskConcepto) && isVisible()) {
        forms::ActivarEstadoError(*this, FmskConcepto, &ftxtprimerfoco, nullptr, forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FmskConcepto, nullptr, forms::SolapasVacias);
    }
}

// ---- the voucher code

void IEMFRMAjustesIva::FmskConcepto_LostFocus() {
    // The lookup checks and applies the concept by itself, so the handler ends here whether or not
    // one was chosen.
    if (os::Trim(FmskConcepto.unFmtText()).empty()) {
        ScmdAyuConcepto_Click();
        return;
    }
    if (!ValidarCampo(17, FmskConcepto, "Concepto de Egreso")) return;
    // Applying the same concept again would drop the chosen grouping and the VAT amounts, and
    // reset currency and rate.
    if (FmskConcepto.unFmtText() == ConceptoAnterior) return;
    AplicarConcepto();
}

// The voucher-code lookup on the adjustment's voucher type: "CT" for purchases, the customer's sales
// type for a sale (every type while the customer's VAT condition says nothing).
void IEMFRMAjustesIva::ScmdAyuConcepto_Click() {
    forms::ConManejoError(host(), false, [&] {
        setMousePointer(ui::MousePointer::Hourglass);
        std::string tipo;
        const long ajuste = ItemElegido(McboAjustede);
        bool discrimina = false;
        if (ajuste == ajustede::Compras)
            tipo = kTipoAjusteCompras;
        else if (ajuste == ajustede::Ventas && DiscriminaIva(discrimina))
            tipo = TipoVenta(discrimina, ItemElegido(McboTipoMovimiento));
        forms::Apertura ayuda{s_, "MFRMAyuCodComprobante"};
        ayuda.llamador = this;
        ayuda.propiedades = {{"Action", db::Value::byte(5)},
                             {"primeractivacion", db::Value(true)},
                             {"tipocomp", db::Value(tipo)},
                             {"tipoentidad", db::Value(std::int16_t{1})},
                             {"visionctacte", db::Value(std::int32_t{0})},
                             {"origen", db::Value::byte(0)},
                             {"conceptocaja", db::Value::byte(0)},
                             {"ingresoegreso", db::Value::byte(0)},
                             {"afectacion", db::Value("")},
                             {"ClaseMov", db::Value::byte(static_cast<std::uint8_t>(ClaseMovimiento()))}};
        const bool abierta = forms::AbrirFormularioOAvisar(ayuda);
        SfrmFondo.refresh();
        setMousePointer(ui::MousePointer::Default);
        bool elegido = false;
        // A result without "selfila" reads as -1, so a lookup that was closed or returned nothing
        // counts as no choice.
        if (abierta && ayuda.resultado["selfila"].toInt32Or(-1) >= 1) {
            const auto parte = [&](const char* c) { return texto(ayuda.resultado[c]); };
            // Saved before the box is overwritten, so that AplicarConcepto can bring it back: with
            // "CT05" shown and "CT09" chosen, a missing accounting document returns the box to
            // "CT05".
            ConceptoAnterior = FmskConcepto.unFmtText();
            mostrar(*this, FmskConcepto, parte("TCC_TIPO") + parte("TCC_CODIGO"));
            elegido = true;
        }
        // The rule also runs when nothing was chosen, on the concept that was already in the box.
        // The focus moves to the groupings only if it accepts.
        if (!ValidarCampo(17, FmskConcepto, "Concepto de iva")) return true;
        // A code chosen is applied even when it is the one shown before.
        if (elegido && !AplicarConcepto()) return true;
        Enfocar(McboAgrupacion);
        return true;
    });
}

// The accounting document of the branch's code (else the code's own); without one the previous
// concept comes back.
bool IEMFRMAjustesIva::AplicarConcepto() {
    const std::string concepto = FmskConcepto.unFmtText();
    // The first two characters are the type and the rest is the code: "CT12" splits into "CT" and
    // "12". A text of two characters or fewer has an empty code.
    const std::string tipo = concepto.substr(0, std::min<std::size_t>(2, concepto.size()));
    const std::string codigo = concepto.size() > 2 ? concepto.substr(2) : "";
    // The previous concept's document and rows are dropped first, so none of them can be mistaken
    // for this one's if an opening finds nothing.
    DocContable.clear();
    RsDocContable.reset();
    RsCodComprobanteSuc.reset();
    treasury::AbrirCodComprobanteSuc(s_, tipo, codigo, UenComprobante, RsCodComprobanteSuc);
    // The branch's own setting wins; a missing row and a blank document are treated alike, and
    // both fall back to the document of the general code.
    DocContable = os::Trim(texto(data::CampoSiHay(&RsCodComprobanteSuc, "CCO_DOCCONTABLE")));
    if (DocContable.empty())
        DocContable = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_DOCCONTABLE")));
    treasury::AbrirDocContable(s_, UenComprobante, DocContable, RsDocContable);
    // Checked before the fields below are changed, so on a refusal the name, groupings, currency,
    // rate and amounts are still those from before.
    if (!data::TieneFila(&RsDocContable)) {
        forms::ActivarEstadoError(*this, FmskConcepto, nullptr, nullptr, forms::SolapasVacias);
        host().msgBox("Documento Contable Inexistente: " + DocContable, ui::msg::Critical,
                      "Mensaje de Error");
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
        FmskConcepto.setUnFmtText(ConceptoAnterior);
        forms::DesactivarEstadoError(*this, FmskConcepto, nullptr, forms::SolapasVacias);
        return false;
    }
    // From here the concept is accepted. Storing it earlier would lose the value that the refusal
    // above restores.
    ConceptoAnterior = concepto;
    CodigoComprobante = codigo;
    LlenarCampo(19);
    // Emptying comes before loading because the loader keeps an existing selection. With none
    // left, the first grouping of the new concept is proposed.
    VaciarAgrupaciones();
    CargarComboAgrupaciones();
    ElegirPrimeraAgrupacion();
    // The concept brings its own currency. As after a change of kind, member and box are set
    // before fields 22 and 23 and the rate rule, which read them.
    MonedaActual = treasury::ObtenerMonedaCodComprobante(s_, tipo, codigo);
    FintMoneda.setValue(std::to_string(MonedaActual));
    LlenarCampo(22);
    LlenarCampo(23);
    ReglaCambio();
    LimpiarImportesIva();
    return true;
}

// Leaves no items, no selection and no text. The empty list is also what makes the combo's focus
// handler load it again.
void IEMFRMAjustesIva::VaciarAgrupaciones() {
    McboAgrupacion.clear();
    McboAgrupacion.setListIndex(-1);
    McboAgrupacion.setText("");
}

void IEMFRMAjustesIva::CargarComboAgrupaciones() {
    forms::ConManejoError(host(), false, [this] {
        const int elegido = McboAgrupacion.listIndex();
        // The selected code is taken before the list is emptied and looked for again after
        // loading, so a reload keeps the choice even if its position changes.
        const long dato = elegido >= 0 ? McboAgrupacion.itemData(elegido) : 0;
        McboAgrupacion.clear();
        const std::string concepto = FmskConcepto.unFmtText();
        const std::string tipo = os::Trim(concepto.substr(0, std::min<std::size_t>(2, concepto.size())));
        const std::string codigo = os::Trim(concepto.size() > 2 ? concepto.substr(2) : "");
        std::optional<db::RecordSet> rs;
        // Both parts of the concept are needed for the search; without them no query is made and
        // the list stays empty.
        if (!tipo.empty() && !codigo.empty()) try {
                // A grouping is offered only if it is linked both to the account and to the
                // voucher code. A link to the account whose disabled mark is NULL counts as
                // enabled.
                rs = treasury::conexionLectura(s_).query(
                    "SELECT A.AGP_CODIGO, A.AGP_DESCRIPCION FROM AGRUPACIONES A INNER JOIN "
                    "AGRUPACIONESCUENTA U "
                    "ON A.AGP_CODIGO = U.ACU_CODIGOAGP INNER JOIN IECTACTEAGRCCOD C ON A.AGP_CODIGO = "
                    "C.ACO_CODIGOAGP WHERE C.ACO_TIPO = ? AND C.ACO_CODIGO = ? AND U.ACU_CODIGOUEN = ? AND "
                    "U.ACU_CODIGOMAE = ? AND (U.ACU_DESHABILITADO IS NULL OR U.ACU_DESHABILITADO = 0) ORDER "
                    "BY A.AGP_CODIGO",
                    {db::Value(tipo), db::Value(codigo), db::Value(UenCuentaAjuste()),
                     db::Value(CuentaAjuste())});
            } catch (const std::exception&) {
                rs.reset();  // the combo stays empty
            }
        for (; rs && !rs->eof(); rs->moveNext()) {
            const db::Value c = (*rs)["AGP_CODIGO"];
            // A grouping with a NULL or non-numeric code is listed with item data 0.
            McboAgrupacion.addItem(forms::TextoItemCombo(c, (*rs)["AGP_DESCRIPCION"], 30),
                                   !c.isNull() && c.isNumeric() ? c.toInt32() : 0);
        }
        McboAgrupacion.setListIndex(-1);
        McboAgrupacion.setText("");
        if (elegido >= 0 && McboAgrupacion.listCount() > 0)
            McboAgrupacion.setListIndex(McboAgrupacion.findItemData(dato));
        return true;
    });
}

// ---- the currency and its rate

void IEMFRMAjustesIva::FintMoneda_LostFocus() {
    AceptarMoneda();
}

// Shared by leaving the box and by the lookup; the result tells the lookup whether it may move the
// focus on.
bool IEMFRMAjustesIva::AceptarMoneda() {
    if (!ValidarCampo(21, FintMoneda, "Codigo de Moneda")) return false;
    // Set before ReglaCambio, which decides by this member whether the rate is locked at 1 or
    // quoted. Field 23 shows the name from RsMoneda, which is not opened here and so must already
    // hold the accepted currency.
    MonedaActual = static_cast<std::int16_t>(std::atoi(FintMoneda.value().c_str()));
    LlenarCampo(23);
    ReglaCambio();
    // Comes after the rate, which it divides by: with VAT of 1000, a change from pesos to a
    // currency quoted at 250 takes the total from 1000 to 4.
    LlenarCampo(36);
    return true;
}

// The currency lookup of the currencies in use; the currency shown is checked whether or not one was
// chosen.
void IEMFRMAjustesIva::ScmdAyuMoneda_Click() {
    forms::ConManejoError(host(), false, [&] {
        const std::optional<db::Value> moneda = lookups::ElegirEnAyuda(
            *this, &SfrmFondo, s_, "MFRMAyuMonedas", "MON_CODIGO", {{"TipoUso", db::Value::byte(1)}});
        if (moneda) mostrar(*this, FintMoneda, texto(*moneda));
        if (!AceptarMoneda()) return true;
        // The next stop is the first box the user can still change: the rate unless the currency
        // is the peso, then the letter, which is locked for a sale, and otherwise the point of
        // sale.
        if (MonedaActual != MonedaPesos())
            Enfocar(FdblCambio);
        else if (FtxtLetra.enabled())
            Enfocar(FtxtLetra);
        else
            Enfocar(FintSucursal);
        return true;
    });
}

// The dollar's daily rates around the issue date; the adjustment's rate stays as it is.
void IEMFRMAjustesIva::ScmdCambios_Click() {
    treasury::AbrirGrillaCambiosMonedasDelDia(s_, *this, FmskFechaEmision.text());
}

void IEMFRMAjustesIva::FdblCambio_LostFocus() {
    // For pesos the rate is fixed by ReglaCambio, so there is nothing to check or recalculate.
    if (MonedaActual == MonedaPesos()) return;
    if (!ValidarCampo(24, FdblCambio, "Cambio")) return;
    // The comparison is between texts, so the same rate written in another way also recalculates
    // the total, with the same result.
    if (FdblCambio.value() != CambioAnterior) LlenarCampo(36);
}

// ---- the sale's point of sale and the issue date

void IEMFRMAjustesIva::FintSucursal_LostFocus() {
    if (!ValidarCampo(26, FintSucursal, "Punto de Venta de Comprobante")) return;
    // For purchases the number was typed from the voucher and must survive a change of point of
    // sale, so only a sale goes on.
    if (ItemElegido(McboAjustede) != ajustede::Ventas) return;
    // The old number belongs to another point of sale's book. It goes to 0 first and stays there
    // if the VAT condition is unknown or no voucher code is loaded.
    FintComprobante.setValue("0");
    bool discrimina = false;
    if (!DiscriminaIva(discrimina) || !data::TieneFila(&RsCodComprobante)) return;
    // The type is that of the voucher code loaded, not the one derived from letter and movement as
    // in DerivarNumeracionVenta, since by now the concept may have been chosen.
    const std::string tipo = os::Trim(texto(data::CampoSiHay(&RsCodComprobante, "TCC_TIPO")));
    FintComprobante.setValue(std::to_string(treasury::ObtenerNumeroInicioComprobante(
        s_, tipo, static_cast<std::int16_t>(std::atoi(FintSucursal.value().c_str())))));
}

// An accepted issue date proposes the due date and the VAT period and, in a foreign currency,
// quotes the rate again.
void IEMFRMAjustesIva::FmskFechaEmision_LostFocus() {
    if (!ValidarCampo(28, FmskFechaEmision, "Fecha de Emision")) return;
    const std::optional<db::DateTime> emision = FechaEmision();
    if (!emision) return;
    // The issue date is proposed as due date only while that box is empty, so a date already
    // entered is kept.
    if (forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "AAAAMMDD").empty())
        FmskFechaVencimiento.setUnFmtText(emision->ddmmyyyy().substr(0, 2) +
                                          emision->ddmmyyyy().substr(3, 2) +
                                          emision->ddmmyyyy().substr(6, 4));
    // The later of the issue month and the first open month; the purchases month serves both kinds.
    std::string mes = emision->yyyymmdd().substr(0, 6);
    const db::Value cerrado = treasury::ParametroIE(s_, "PAR_GEN_ANIOMESIVACOMPRAS");
    // A setting that is no month proposes the issue month (the date's rule names the setting).
    if (const auto abierto = business::PrimerPeriodoAbiertoSiHay(cerrado.isNull() ? "" : cerrado.toText());
        abierto && *abierto > mes)
        mes = *abierto;
    // The mask wants the month first, so "202403" is written as "032024", the same turn that field
    // 34 makes for a stored row.
    Fmskfechaiva.setUnFmtText(mes.substr(4, 2) + mes.substr(0, 4));
    // The rate depends on the issue date, so it is set again once the date is accepted; for pesos
    // it simply stays at 1.
    ReglaCambio();
    if (forms::EsControlActivo(*this, FmskFechaVencimiento) && isVisible()) {
        forms::ActivarEstadoError(*this, FmskFechaVencimiento, &ftxtprimerfoco, nullptr,
                                  forms::SolapasVacias);
        forms::DesactivarEstadoError(*this, FmskFechaVencimiento, nullptr, forms::SolapasVacias);
    }
}

}  // namespace accounts
