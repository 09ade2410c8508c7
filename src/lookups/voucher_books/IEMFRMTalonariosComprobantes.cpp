/*
 * Runs the window that adds, changes, deletes or shows one voucher book, with Action choosing
 * which: 1 adds, 2 changes, 3 deletes, and other values only show the book. The first activation
 * prepares the fields and, for a change or a deletion, locks the stored book. Each checked field
 * is tested when it loses the focus, and Aceptar repeats the checks before the save of an addition
 * or a change. The key properties (GS_Cla_ and the rest) carry the book in from the caller and
 * back out, while claveAbierta_ keeps the key as opened, so it must be set before locking or
 * saving.
 */
#include "lookups/voucher_books/IEMFRMTalonariosComprobantes.h"

#include "business/Cuit.h"
#include "business/ValidadoresCodigo.h"
#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "forms/RegistroFormulario.h"
#include "forms/Validacion.h"
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "treasury/library/Talonarios.h"

namespace lookups {

namespace {

// Bloquear and Desbloquear must name the same table, because the lock is released by the same
// table and key text it was taken with.
constexpr const char* kTablaBloqueo = "COMPROBANTES";
constexpr const char* kLetrasTodas = "ABCMTPRXabcmtprx";
constexpr ui::Color kFondoSoloLectura = ui::colors::ReadOnlyGreen;

// The whole number an integer field holds, or nothing when it is empty.
std::optional<long long> entero(const ui::Edit& e) {
    // Empty and "0" stay distinct here, so callers can report a missing number apart from a zero;
    // those that do not care use value_or(0). The text goes straight to stoll, which throws on
    // anything that is not a number.
    const std::string v = e.value();
    if (v.empty()) return std::nullopt;
    return std::stoll(v);
}

std::string crlf(const ui::Host& host) {
    const forms::Libreria* lib = forms::Libreria::de(host);
    return lib ? lib->GLO_CrLf : "\r\n";
}

// Sets the flag and the background together in both directions, so a field made writable again
// also goes back to white.
void soloLectura(ui::Edit& e, bool soloLectura) {
    e.setReadOnly(soloLectura);
    e.setBackColor(soloLectura ? kFondoSoloLectura : ui::colors::White);
}

}  // namespace

IEMFRMTalonariosComprobantes::IEMFRMTalonariosComprobantes(data::Session& s)
    : forms::Formulario(s.host, "IEMFRMTalonariosComprobantes"), s_(s) {
    setCaption("Talonarios de Comprobantes");
    setBorderStyle(BorderStyle::FixedDialog);
    setStartPosition(StartPosition::CenterScreen);
    setMinButton(false);
    setMaxButton(false);
    setKeyPreview(true);

    MLBLUen.setCaption("U.E.N. :");
    MLBLCuit.setCaption("Cuit :");
    MLBLTipo.setCaption("Tipo :");
    MLBLLetra.setCaption("Letra:   ");
    MLBLSucursal.setCaption("Punto de Venta:");
    MLBLPrimerComprobante.setCaption("Primer Número:");
    MLBLUltimoComprobante.setCaption("Ultimo Número:");
    MLBLCAI.setCaption("Número CAI/CAC :");
    MLBLFechaVencimiento.setCaption("Vencimiento CAI/CAC:");
    MLBLControladorFiscal.setCaption("Controlador Fiscal:   ");
    MLBLUENAsignada.setCaption("UEN Asignada:");
    MLBLNumeroPlantaONCCA.setCaption("Nº Planta ONCCA:");
    // These fields are filled by the code from a lookup, so they take no typing and are skipped by
    // the tab order.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FintUenCompro), static_cast<ui::Edit*>(&FtxtUenNombre),
                        static_cast<ui::Edit*>(&FtxtCuitDe), static_cast<ui::Edit*>(&FtxtEmisor),
                        static_cast<ui::Edit*>(&FTXTDescripcionUENAsignada)}) {
        e->setReadOnly(true);
        e->setTabStop(false);
    }
    FtxtUenNombre.setWidthChars(30);
    FtxtEmisor.setWidthChars(50);
    FtxtCuitDe.setWidthChars(16);
    FTXTDescripcionUENAsignada.setWidthChars(30);
    McboTipoComprobante.setWidthChars(50);
    FtxtLetra.setMaxLength(1);
    FtxtLetra.setAllowedChars(kLetrasTodas);
    // The upper limits match the types the values are cast to later: 32767 for the int16 point of
    // sale and 2147483647 for the int32 numbers. A wider range here would let those casts change
    // the number typed.
    FintSucursal.setRange("0", "32767");
    FintPrimerComprobante.setRange("0", "2147483647");
    FintUltimoComprobante.setRange("0", "2147483647");
    FtxtCAI.setMaxLength(14);
    McboControladorFiscal.setStyle(ui::ComboBox::Style::DropDownList);
    // The position in the list carries meaning: index 0 is "N" and index 1 is "S", both when a
    // book is loaded and when DatosDelFormulario reads the choice. Keep the order of these two
    // items.
    McboControladorFiscal.addItem("No", 0);
    McboControladorFiscal.addItem("Si", 1);
    SFRMCartaPorte.setCaption("Carta Porte:");
    SFRMMedioTransporte.setCaption("Medio Transporte");
    SOPTMedioTransporteFerrocarril.setCaption("&Ferrocarril");
    SOPTMedioTransporteAutomotor.setCaption("Auto&motor");
    SOPTMedioTransporteAutomotor.setValue(true);
    SCHKProduccionPropia.setCaption("&Producción Propia");
    FPLIUENAsignada.setRange("0", "99");
    FPLINumeroPlantaONCCA.setRange("0", "999999");
    SCMDGrabar.setCaption("&Aceptar");
    ScmdRehacer.setCaption("&Rehacer");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    // Shown when the type or the mode asks for them.
    SFRMCartaPorte.setVisible(false);
    MostrarUenAsignada(false);
    MostrarPlanta(false);

    putInRow({&MLBLUen, &FintUenCompro, &FtxtUenNombre});
    putInRow({&MLBLCuit, &FmskCuit, &FtxtCuitDe, &FtxtEmisor});
    putInRow({&MLBLTipo, &McboTipoComprobante});
    putInRow({&MLBLLetra, &FtxtLetra, &MLBLSucursal, &FintSucursal});
    putInRow(
        {&MLBLPrimerComprobante, &FintPrimerComprobante, &MLBLUltimoComprobante, &FintUltimoComprobante});
    putInRow({&MLBLCAI, &FtxtCAI, &MLBLFechaVencimiento, &FmskFechaVencimiento});
    putInRow({&MLBLControladorFiscal, &McboControladorFiscal});
    putInRow({&MLBLUENAsignada, &FPLIUENAsignada, &FTXTDescripcionUENAsignada, &MLBLNumeroPlantaONCCA,
              &FPLINumeroPlantaONCCA});
    putInRow({&SCMDGrabar, &ScmdRehacer, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    onKeyDown = [this](int& k, int shift) { Form_KeyDown(k, shift); };
    onUnload = [this](bool&) { Form_Unload(); };
    FmskCuit.onLostFocus = [this] { CampoLostFocus(Campo::Cuit, FmskCuit); };
    McboTipoComprobante.onGotFocus = [this] { McboTipoComprobante_GotFocus(); };
    McboTipoComprobante.onLostFocus = [this] {
        if (forms::CMCancelLostFocus(*this, McboTipoComprobante, {&SCMDSalir})) return;
        // The type is applied before it is checked, so the letters and the plant number already
        // follow the combo when a message appears. A letter is proposed only while adding.
        AplicarTipo(CodigoTipoComprobante(McboTipoComprobante.text()), Action == 1);
        ValidarCampo(Campo::Tipo);
    };
    FtxtLetra.onLostFocus = [this] { CampoLostFocus(Campo::Letra, FtxtLetra); };
    FintSucursal.onLostFocus = [this] { CampoLostFocus(Campo::PuntoVenta, FintSucursal); };
    FintPrimerComprobante.onLostFocus = [this] { CampoLostFocus(Campo::Primero, FintPrimerComprobante); };
    FintUltimoComprobante.onLostFocus = [this] { CampoLostFocus(Campo::Ultimo, FintUltimoComprobante); };
    FtxtCAI.onLostFocus = [this] { CampoLostFocus(Campo::Cai, FtxtCAI); };
    FmskFechaVencimiento.onLostFocus = [this] { CampoLostFocus(Campo::Vencimiento, FmskFechaVencimiento); };
    McboControladorFiscal.onLostFocus = [this] {
        CampoLostFocus(Campo::ControladorFiscal, McboControladorFiscal);
    };
    SCHKProduccionPropia.onClick = [this] { SCHKProduccionPropia_Click(); };
    FPLIUENAsignada.onLostFocus = [this] { FPLIUENAsignada_LostFocus(); };
    FPLINumeroPlantaONCCA.onLostFocus = [this] { FPLINumeroPlantaONCCA_LostFocus(); };
    SCMDGrabar.onClick = [this] { SCMDGrabar_Click(); };
    ScmdRehacer.onClick = [this] { ScmdRehacer_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Gives kTipoTodos both when nothing is selected and when the selected text yields no code, so the
// key of a new book never gets an empty type from here.
std::string IEMFRMTalonariosComprobantes::CodigoTipo() const {
    if (McboTipoComprobante.listIndex() < 0) return kTipoTodos;
    const std::string codigo = CodigoTipoComprobante(McboTipoComprobante.text());
    return codigo.empty() ? kTipoTodos : codigo;
}

// ---- first activation and the stored book

void IEMFRMTalonariosComprobantes::Form_Activate() {
    // Activation can happen again each time the window regains the focus. The flag makes the
    // preparation run once per opening, so the caller must set it to true before showing the
    // window or nothing is loaded.
    if (!primeractivacion) return;
    primeractivacion = false;
    try {
        forms::MostrarMensajeEstado(host(), "Un momento por favor. Cargando los datos ...");
        fare = forms::RegistrarFormulario(*this);
        forms::ArmarOrdenTabulacion(*this);
        // Starting letter for a new book; for a stored one LlenarCampos overwrites it.
        FtxtLetra.setText("A");
        if (Action == 1) {
            setCaption("Ingreso de Talonario");
            MostrarUen(s_.GLO_UenProceso);
            if (modo().alguno()) soloLectura(FmskCuit, true);
            if (!GS_Cla_CUIT.empty()) {
                FmskCuit.setText(GS_Cla_CUIT);
                MostrarTitularCuit(s_, DigitosCuit(FmskCuit), ParVarios, FtxtCuitDe, FtxtEmisor);
            }
            McboControladorFiscal.setListIndex(0);
            // The CUIT given by the caller stays, but the other four parts of the key are emptied.
            // If the user leaves without saving, the caller then finds no type, letter or numbers
            // that could pass for a saved book.
            GS_Cla_TIPO.clear();
            GS_Cla_LETRA.clear();
            GI_Cla_PUNTOVENTA = 0;
            GL_Cla_PRIMERNUMERO = 0;
            FmskCuit.setFocus();
        } else {
            setCaption(Action == 2   ? "Modificación de Talonario"
                       : Action == 3 ? "Eliminación de Talonario"
                                     : "Consulta de Talonario");
            // Rehacer clears the window for another new book, so it has no use in the other modes.
            // Salir makes both buttons visible again.
            ScmdRehacer.setVisible(false);
            if (Action == 4) SCMDGrabar.setVisible(false);
            CargarTalonario();
            // Must come after CargarTalonario, which fills the claveAbierta_ that the lock text is
            // built from. Showing a book takes no lock.
            if ((Action == 2 || Action == 3) && !Bloquear()) {
                // The lock routine has told the user who holds the book.
                Salir();
                return;
            }
            (Action == 2 ? static_cast<ui::Control&>(FintUltimoComprobante) : SCMDSalir).setFocus();
        }
        setMousePointer(ui::MousePointer::Default);
        forms::MostrarMensajeEstado(host());
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Form_Activate_");
    }
}

void IEMFRMTalonariosComprobantes::CargarTalonario() {
    // Copied before the read, because GrabarForm rewrites the key properties and can empty them
    // after an error. Later steps need the key the book had when it was opened.
    claveAbierta_ = {GS_Cla_CUIT, GS_Cla_TIPO, GS_Cla_LETRA, GI_Cla_PUNTOVENTA, GL_Cla_PRIMERNUMERO};
    try {
        libro_ = LeerTalonario(s_, claveAbierta_);
        if (libro_) LlenarCampos(*libro_);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    // The five fields of the key are closed in every mode but adding, even when the read failed. A
    // change is saved under claveAbierta_, so an edit made here would not reach the stored book.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&FmskCuit), static_cast<ui::Control*>(&McboTipoComprobante),
          static_cast<ui::Control*>(&FtxtLetra), static_cast<ui::Control*>(&FintSucursal),
          static_cast<ui::Control*>(&FintPrimerComprobante)})
        c->setEnabled(false);
    // A change leaves the last number, the CAI, its expiry and the fiscal controller open;
    // deleting and viewing close these too.
    if (Action == 3 || Action == 4)
        for (ui::Control* c :
             {static_cast<ui::Control*>(&FintUltimoComprobante), static_cast<ui::Control*>(&FtxtCAI),
              static_cast<ui::Control*>(&FmskFechaVencimiento),
              static_cast<ui::Control*>(&McboControladorFiscal)})
            c->setEnabled(false);
}

// Copies the row into the controls. The order matters: the CUIT goes in first because the holder
// and the list of types are looked up from it, the type is picked once the list is filled, and
// AplicarTipo runs last.
void IEMFRMTalonariosComprobantes::LlenarCampos(const db::RecordSet& rs) {
    // Holds cargando_ at true for the whole load and resets it in the destructor, so it also drops
    // back after an exception. The assignment in the braces yields the member itself, which is
    // what the reference binds to.
    struct Cargando {
        bool& b;
        ~Cargando() { b = false; }
    } marca{cargando_ = true};
    try {
        MostrarUen(rs["TRA_SUCURSAL"].isNull() ? std::int16_t{0} : rs["TRA_SUCURSAL"].toInt16());
        FmskCuit.setText(rs["CBT_CUIT"].toText());
        MostrarTitularCuit(s_, DigitosCuit(FmskCuit), ParVarios, FtxtCuitDe, FtxtEmisor);
        LlenarTiposComprobante(s_, McboTipoComprobante, DigitosCuit(FmskCuit), modo());
        const std::string tipo = rs["CBT_TIPO"].toText();
        // Cleared first, so a stored type that is missing from the list leaves the combo with no
        // selection instead of a wrong one.
        McboTipoComprobante.setListIndex(-1);
        for (int i = 0; i < McboTipoComprobante.listCount(); ++i)
            if (CodigoTipoComprobante(McboTipoComprobante.list(i)) == tipo)
                McboTipoComprobante.setListIndex(i);
        FtxtLetra.setText(rs["CBT_LETRA"].toText());
        FintSucursal.setValue(rs["CBT_PUNTOVENTA"].toText());
        FintPrimerComprobante.setValue(rs["CBT_PRIMERNUMERO"].toText());
        FintUltimoComprobante.setValue(rs["CBT_ULTIMONUMERO"].toText());
        FtxtCAI.setText(rs["CBT_CAI"].toText());
        // A null expiry becomes empty text, which leaves the date field blank instead of calling
        // toDate on a null.
        std::string vencimiento = rs["CBT_VTOCAI"].isNull() ? "" : rs["CBT_VTOCAI"].toDate().yyyymmdd();
        forms::CMAsignaControl(*this, FmskFechaVencimiento, false, "AAAAMMDD", vencimiento);
        McboControladorFiscal.setListIndex(rs["CBT_CONFIS"].toText() == "S" ? 1 : 0);
        // An empty value counts as road transport, the same as "A"; anything else selects rail. On
        // saving, the choice is written back as "A" or "F", so a changed book with an empty value
        // is saved with "A".
        const std::string medio = rs["CBT_MEDIOTRANSPORTE"].toText();
        (medio.empty() || medio == "A" ? SOPTMedioTransporteAutomotor : SOPTMedioTransporteFerrocarril)
            .setValue(true);
        FPLINumeroPlantaONCCA.setValue(std::to_string(rs["CBT_NUMEROPLANTAONCCA"].toInt32Or(0)));
        SCHKProduccionPropia.setValue(rs["CBT_PRODUCCIONPROPIA"].toText() == "S");
        const std::int16_t asignada =
            rs["CBT_UENASIGNADA"].isNull() ? std::int16_t{0} : rs["CBT_UENASIGNADA"].toInt16();
        FPLIUENAsignada.setValue(std::to_string(asignada));
        // The row is read only when the lookup succeeds; a book with UEN 0 or one that is not
        // found shows an empty name but keeps its number.
        db::RecordSet uen;
        FTXTDescripcionUENAsignada.setText(asignada != 0 && business::ValidarUen(s_, asignada, "L", "", uen)
                                               ? uen["UEN_NOMBRE"].toText()
                                               : "");
        // Uses the code from the row, not the combo, so it works even if the type was not in the
        // list. It comes after the own-production box because both set the visibility of the plant
        // number, and the type has the last word: a "CE" book shows it even when the box is
        // ticked.
        AplicarTipo(tipo, false);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "LlenarCampo - ");
    }
}

// Returns false when another holder has the book, and the window then closes. claveBloqueo_ is
// filled only once the lock is held, so a non-empty text there means there is something to
// release.
bool IEMFRMTalonariosComprobantes::Bloquear() {
    const std::string clave = claveAbierta_.TextoBloqueo();
    if (!data::IEBloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, clave,
                             Action == 2 ? "Modificacion de Talonario" : "Eliminacion de Talonario"))
        return false;
    claveBloqueo_ = clave;
    return true;
}

// Can be called more than once: Reinicializar, Salir and Form_Unload all do, and without a lock it
// returns at once. The key is forgotten only when the release reports success, so a later call can
// try again.
void IEMFRMTalonariosComprobantes::Desbloquear() {
    if (claveBloqueo_.empty()) return;
    if (data::IEDesbloquearReg(s_, data::kBaseDeDatos, kTablaBloqueo, claveBloqueo_)) claveBloqueo_.clear();
}

void IEMFRMTalonariosComprobantes::MostrarUen(std::int16_t uen) {
    FintUenCompro.setValue(std::to_string(uen));
    FtxtUenNombre.setText(NombreSucursal(s_, uen));
}

// ---- keys

void IEMFRMTalonariosComprobantes::Form_KeyDown(int& keyCode, int) {
    try {
        ui::Control* antes = activeControl();
        if (keyCode == ui::keys::Return) {
            forms::EnfocarControlSiguiente(keyCode, *this);
        } else if (keyCode == ui::keys::Escape) {
            forms::EnfocarControlAnterior(*this, nullptr, forms::SolapasVacias);
        } else {
            return;
        }
        // The key is swallowed only if the focus really moved. When it stays on the same control,
        // Enter or Escape is left for that control to handle.
        if (activeControl() != antes) keyCode = 0;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Form_KeyDown_");
    }
}

// ---- the field checks

void IEMFRMTalonariosComprobantes::CampoLostFocus(Campo campo, ui::Control& control) {
    // A true result ends the handler without a check. Each lost-focus handler of the window passes
    // Salir here, the button that is also set not to cause validation, so that leaving is not held
    // up by a half-filled field.
    if (forms::CMCancelLostFocus(*this, control, {&SCMDSalir})) return;
    if (!ValidarCampo(campo)) return;
    if (campo == Campo::Cuit) FmskCuit_Valido();
}

// The types offered depend on the CUIT, so the list is rebuilt after each valid one. In the
// own-books and CAC modes the CUIT is read-only, so an addition moves on to the type, unless the
// focus is already there.
void IEMFRMTalonariosComprobantes::FmskCuit_Valido() {
    LlenarTiposComprobante(s_, McboTipoComprobante, DigitosCuit(FmskCuit), modo());
    if (modo().alguno() && Action == 1 && activeControl() != &McboTipoComprobante)
        McboTipoComprobante.setFocus();
}

// Wraps validarCampo, which does the checks, and turns an exception into a message and a refusal.
// enFormulario is true when Aceptar repeats the checks, and it only alters the wording of some
// labels.
bool IEMFRMTalonariosComprobantes::ValidarCampo(Campo campo, bool enFormulario) {
    try {
        return validarCampo(campo, enFormulario);
    } catch (const std::exception& e) {
        // A check that could not be made does not let the field through.
        forms::MostrarError(host(), e);
        return false;
    }
}

// Returns true when the field may stand; each refusal goes through one of the lambdas below, which
// show the message on the control at fault and return false. Some checks also write to the window,
// as the CUIT one does with its holder.
bool IEMFRMTalonariosComprobantes::validarCampo(Campo campo, bool enFormulario) {
    const std::string salto = crlf(host());
    auto obligatorio = [&](ui::Control& c, const std::string& etiqueta) {
        forms::MostrarErrorValidacion(*this, c,
                                      salto + forms::MensajeDatoObligatorio(os::upperCase(etiqueta)));
        return false;
    };
    auto invalido = [&](ui::Control& c, const std::string& etiqueta) {
        forms::MostrarErrorValidacion(*this, c,
                                      salto + "El dato " + os::upperCase(etiqueta) + " es Inválido.");
        return false;
    };
    auto rechazar = [&](ui::Control& c, const std::string& mensaje) {
        forms::MostrarErrorValidacion(*this, c, mensaje);
        return false;
    };
    // The other books of the CUIT, type, letter and point of sale may not share a number with the
    // range; a book being changed is left out of its own test.
    auto superpuesto = [&]() {
        // With either end empty there is no range to test, so this reports no overlap and leaves
        // the missing number to that field's own check.
        const auto primero = entero(FintPrimerComprobante), ultimo = entero(FintUltimoComprobante);
        if (!primero || !ultimo) return false;
        if (Action == 1)
            return treasury::ExisteTalonarioSuperpuesto(
                s_, DigitosCuit(FmskCuit), CodigoTipo(), os::upperCase(os::Trim(FtxtLetra.text())),
                static_cast<std::int16_t>(entero(FintSucursal).value_or(0)),
                static_cast<std::int32_t>(*primero), static_cast<std::int32_t>(*ultimo));
        // The range runs from the stored first number to the new last one. If book 1 to 100 is
        // stretched to 150, the numbers 1 to 150 are tested, and the final argument names book 1
        // as the one to leave out.
        if (Action == 2)
            return treasury::ExisteTalonarioSuperpuesto(
                s_, claveAbierta_.cuit, claveAbierta_.tipo, claveAbierta_.letra, claveAbierta_.puntoVenta,
                claveAbierta_.primero, static_cast<std::int32_t>(*ultimo), claveAbierta_.primero);
        return false;
    };
    switch (campo) {
        case Campo::Cuit: {
            // The length is tested before the check on the number itself, and the holder is looked
            // up only for a CUIT that passed both. That lookup also fills the name fields.
            const std::string cuit = DigitosCuit(FmskCuit);
            if (cuit.size() != 11 || !business::ValidarCuit(cuit)) return rechazar(FmskCuit, "Cuit Inválido");
            if (MostrarTitularCuit(s_, cuit, ParVarios, FtxtCuitDe, FtxtEmisor) == treasury::kSinTitular)
                return rechazar(FmskCuit, "Cuit sin Titular");
            return true;
        }
        case Campo::Tipo:
            // A CUIT that is not the company's has no types: its books are for any type.
            return McboTipoComprobante.listCount() == 0 ||
                   forms::ValidarCombo(*this, McboTipoComprobante, "Tipo");
        case Campo::Letra:
            if (os::Trim(FtxtLetra.text()).empty())
                return obligatorio(FtxtLetra, enFormulario ? "Letra" : "Letra de Comprobante");
            return true;
        case Campo::PuntoVenta: {
            const std::string etiqueta = enFormulario ? "Punto de Venta" : "Punto Venta de Comprobante";
            const auto puntoVenta = entero(FintSucursal);
            if (!puntoVenta) return obligatorio(FintSucursal, etiqueta);
            // Outside the own-books mode any number is accepted here, 0 included; only an empty
            // field is refused.
            if (LOC_Propios) {
                // Own books: the type must be numbered at that point of sale.
                db::RecordSet numeracion;
                if (!business::ValidarTalonario(s_, CodigoTipoComprobante(McboTipoComprobante.text()),
                                                static_cast<std::int16_t>(*puntoVenta), "", "", numeracion))
                    return obligatorio(FintSucursal, etiqueta);
            }
            return true;
        }
        case Campo::Primero: {
            // A cleared window holds 0 in this field, not nothing, so an untouched field is
            // stopped by the test below 1 and not by the one for a missing number. The overlap
            // test belongs to adding, since otherwise the first number cannot change.
            const auto primero = entero(FintPrimerComprobante);
            if (!primero) return obligatorio(FintPrimerComprobante, "Primer Comprobante");
            if (*primero < 1) return invalido(FintPrimerComprobante, "Primer Comprobante");
            if (Action == 1 && superpuesto()) return invalido(FintPrimerComprobante, "Primer Comprobante");
            return true;
        }
        case Campo::Ultimo: {
            const auto ultimo = entero(FintUltimoComprobante);
            if (!ultimo) return obligatorio(FintUltimoComprobante, "Ultimo Comprobante");
            // With 101 as the first number, 100 is refused and 101 is accepted, which makes a book
            // of a single form. The cheap comparisons come first, so the overlap query runs only
            // on a range that makes sense.
            if (*ultimo < 1 || *ultimo < entero(FintPrimerComprobante).value_or(0) || superpuesto())
                return invalido(FintUltimoComprobante, "Ultimo Comprobante");
            return true;
        }
        case Campo::Cai: {
            const std::string cai = FtxtCAI.text();
            if (os::Trim(cai).empty()) return obligatorio(FtxtCAI, "CAI");
            // The field already stops typing at 14 characters, so in practice this catches a
            // shorter CAI. Spaces count toward the length, because only the test for an empty
            // field trims.
            if (os::utf8Length(cai) != 14) return rechazar(FtxtCAI, "CAI Invalido");
            return true;
        }
        case Campo::Vencimiento: {
            const std::string fecha =
                forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "AAAAMMDD");
            if (!forms::ValidarFecha("AAAAMMDD", fecha))
                return rechazar(FmskFechaVencimiento, "Vencimiento Inválido");
            return true;
        }
        case Campo::ControladorFiscal:
            if (!forms::ValidarCombo(*this, McboControladorFiscal, "Controlador Fiscal")) return false;
            if (McboControladorFiscal.listIndex() < 0)
                return obligatorio(McboControladorFiscal, "Controlador Fiscal");
            return true;
    }
    return true;
}

// Fills the list if it is still empty on arrival, for example when the user reaches the combo
// before a CUIT check has filled it. A list with entries is kept, and so is its selection.
void IEMFRMTalonariosComprobantes::McboTipoComprobante_GotFocus() {
    if (McboTipoComprobante.listCount() > 0) return;
    forms::ConManejoError(host(), false, [&] {
        LlenarTiposComprobante(s_, McboTipoComprobante, DigitosCuit(FmskCuit), modo());
        return true;
    });
}

// What the type narrows: the letters (and, for grain books being added, the letter proposed), and
// the waybill frame and plant number.
void IEMFRMTalonariosComprobantes::AplicarTipo(const std::string& codigo, bool proponerLetra) {
    struct Letra {
        const char* tipo;
        const char* propuesta;
        const char* aceptadas;
        bool soloLectura;
    };
    // Each row gives a type, the letter proposed, the letters accepted and whether the letter is
    // then fixed. Adding an "LF" book proposes C but still accepts B, while "CD" sets A and closes
    // the field.
    static const Letra kLetrasCAC[] = {
        {"CD", "A", "Aa", true}, {"CE", "P", "P", true}, {"RT", "X", "X", true}, {"LF", "C", "BCbc", false}};
    if (LOC_Propios) {
        FtxtLetra.setAllowedChars("ABabRr");
    } else if (LOC_CAC) {
        // All letters are allowed first, so a type missing from the table is not left with the
        // narrower set of the type chosen before it.
        FtxtLetra.setAllowedChars(kLetrasTodas);
        for (const Letra& l : kLetrasCAC) {
            if (codigo != l.tipo) continue;
            FtxtLetra.setAllowedChars(l.aceptadas);
            if (proponerLetra) {
                FtxtLetra.setText(l.propuesta);
                soloLectura(FtxtLetra, l.soloLectura);
            }
        }
    }
    if (codigo == "CE") {
        SFRMCartaPorte.setVisible(true);
        MostrarPlanta(true);
    } else if (codigo == "RT") {
        MostrarPlanta(true);
    } else {
        SFRMCartaPorte.setVisible(false);
        MostrarPlanta(false);
    }
}

void IEMFRMTalonariosComprobantes::MostrarUenAsignada(bool visible) {
    for (ui::Control* c :
         {static_cast<ui::Control*>(&MLBLUENAsignada), static_cast<ui::Control*>(&FPLIUENAsignada),
          static_cast<ui::Control*>(&FTXTDescripcionUENAsignada)})
        c->setVisible(visible);
}

void IEMFRMTalonariosComprobantes::MostrarPlanta(bool visible) {
    MLBLNumeroPlantaONCCA.setVisible(visible);
    FPLINumeroPlantaONCCA.setVisible(visible);
}

// Own production needs no assigned UEN or plant, so both are hidden and set to zero. Unticking
// shows them again but does not bring back the earlier values.
void IEMFRMTalonariosComprobantes::SCHKProduccionPropia_Click() {
    const bool propia = SCHKProduccionPropia.value();
    MostrarUenAsignada(!propia);
    MostrarPlanta(!propia);
    // A stored book keeps what it holds while it is shown.
    if (cargando_) return;
    FPLIUENAsignada.setValue("0");
    FTXTDescripcionUENAsignada.setText("");
    FPLINumeroPlantaONCCA.setValue("0");
}

void IEMFRMTalonariosComprobantes::FPLIUENAsignada_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FPLIUENAsignada, {&SCMDSalir})) return;
    try {
        // 0: the book is assigned to no UEN.
        const std::int16_t uen = static_cast<std::int16_t>(entero(FPLIUENAsignada).value_or(0));
        // Also covers an emptied field, and clears the name of the UEN shown before.
        if (uen == 0) {
            FTXTDescripcionUENAsignada.setText("");
            return;
        }
        db::RecordSet rs;
        if (business::ValidarUen(s_, uen, "V", "", rs)) {
            FPLIUENAsignada.setValue(rs["UEN_CODIGO"].toText());
            FTXTDescripcionUENAsignada.setText(rs["UEN_NOMBRE"].toText());
            return;
        }
        // Reached when the UEN was not accepted: the value goes back to 0 and the focus returns to
        // the field. After an exception the focus returns too, but the number typed stays.
        FPLIUENAsignada.setValue("0");
        FTXTDescripcionUENAsignada.setText("");
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    FPLIUENAsignada.setFocus();
}

void IEMFRMTalonariosComprobantes::FPLINumeroPlantaONCCA_LostFocus() {
    if (forms::CMCancelLostFocus(*this, FPLINumeroPlantaONCCA, {&SCMDSalir})) return;
    try {
        // The number typed names the presentation; 0 is a book without a plant.
        const std::int32_t presentacion =
            static_cast<std::int32_t>(entero(FPLINumeroPlantaONCCA).value_or(0));
        if (presentacion == 0) return;
        db::RecordSet rs;
        // The field then shows the plant code found, and that code, not the number typed, is what
        // DatosDelFormulario saves. A null code becomes 0.
        if (business::ValidarPresentacionPlanta(s_, presentacion, "V", rs)) {
            FPLINumeroPlantaONCCA.setValue(std::to_string(rs["PPL_CODIGOPLANTA"].toInt32Or(0)));
            return;
        }
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    FPLINumeroPlantaONCCA.setFocus();
}

// Stops at the first field that fails, so the user sees one message at a time. The fields of the
// key are checked only when adding, because in a change they are closed and come from the stored
// book.
bool IEMFRMTalonariosComprobantes::ValidarForm() {
    try {
        // A lost-focus handler may have taken the focus back to its field, as the one of the
        // assigned UEN does for an unknown number. Aceptar is then no longer the active control
        // and the save stops here.
        if (activeControl() != &SCMDGrabar) return false;
        if (Action == 1)
            for (Campo c : {Campo::Cuit, Campo::Tipo, Campo::Letra, Campo::PuntoVenta, Campo::Primero})
                if (!ValidarCampo(c, true)) return false;
        for (Campo c : {Campo::Ultimo, Campo::Cai, Campo::Vencimiento})
            if (!ValidarCampo(c, true)) return false;
        if (!modo().alguno()) {
            const std::string vencimiento =
                forms::CMObtieneValorControl(*this, FmskFechaVencimiento, false, false, "AAAAMMDD");
            // Both texts are year first and of equal length, so comparing them as text gives date
            // order. A CAI that expires on the system date itself still passes. The own-books and
            // CAC modes skip this test.
            if (vencimiento < s_.GLO_FechaResto.yyyymmdd()) {
                forms::MostrarErrorValidacion(
                    *this, FmskFechaVencimiento,
                    "El CAI está vencido: su Fecha de Vencimiento es anterior a la fecha "
                    "del sistema.");
                return false;
            }
        }
        return ValidarCampo(Campo::ControladorFiscal, true);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ValidarForm_");
        return false;
    }
}

// ---- Aceptar and the save

DatosTalonario IEMFRMTalonariosComprobantes::DatosDelFormulario() const {
    DatosTalonario d;
    // Takes the key from the properties and not from the fields, so GrabarForm must fill them
    // before it calls this.
    d.clave = {GS_Cla_CUIT, GS_Cla_TIPO, GS_Cla_LETRA, GI_Cla_PUNTOVENTA, GL_Cla_PRIMERNUMERO};
    d.ultimo = static_cast<std::int32_t>(entero(FintUltimoComprobante).value_or(0));
    d.cai = FtxtCAI.text();
    const std::string digitos = FmskFechaVencimiento.unFmtText();
    // Cuts the digits into groups of 2, 2 and 4: 12345678 becomes 12/34/5678. With any other
    // length the expiry keeps its initial value.
    if (os::Trim(digitos).size() == 8)
        d.vencimiento = digitos.substr(0, 2) + "/" + digitos.substr(2, 2) + "/" + digitos.substr(4, 4);
    d.controladorFiscal = McboControladorFiscal.listIndex() == 1 ? "S" : "N";
    d.medioTransporte = SOPTMedioTransporteAutomotor.value() ? "A" : "F";
    d.plantaOncca = static_cast<std::int32_t>(entero(FPLINumeroPlantaONCCA).value_or(0));
    d.produccionPropia = SCHKProduccionPropia.value() ? "S" : "N";
    d.uenAsignada = static_cast<std::int16_t>(entero(FPLIUENAsignada).value_or(0));
    return d;
}

void IEMFRMTalonariosComprobantes::VaciarClave() {
    GS_Cla_CUIT.clear();
    GS_Cla_TIPO.clear();
    GS_Cla_LETRA.clear();
    GI_Cla_PUNTOVENTA = 0;
    GL_Cla_PRIMERNUMERO = 0;
}

// Returns true only when the write went through. A false result with cancelado set means the user
// refused the deletion; without it, an error was already shown. On success the key properties keep
// the book written, for the caller and for Reinicializar.
bool IEMFRMTalonariosComprobantes::GrabarForm(bool& cancelado) {
    cancelado = false;
    try {
        OperacionTalonario operacion = OperacionTalonario::Alta;
        if (Action == 1) {
            GS_Cla_CUIT = DigitosCuit(FmskCuit);
            GS_Cla_TIPO = CodigoTipo();
            GS_Cla_LETRA = os::upperCase(os::Trim(FtxtLetra.text()));
            GI_Cla_PUNTOVENTA = static_cast<std::int16_t>(entero(FintSucursal).value_or(0));
            GL_Cla_PRIMERNUMERO = static_cast<std::int32_t>(entero(FintPrimerComprobante).value_or(0));
        } else {
            // Changes and deletions go by the key of the book as opened.
            GS_Cla_CUIT = claveAbierta_.cuit;
            GS_Cla_TIPO = claveAbierta_.tipo;
            GS_Cla_LETRA = claveAbierta_.letra;
            GI_Cla_PUNTOVENTA = claveAbierta_.puntoVenta;
            GL_Cla_PRIMERNUMERO = claveAbierta_.primero;
            operacion = Action == 2 ? OperacionTalonario::Modificacion : OperacionTalonario::Baja;
        }
        if (operacion == OperacionTalonario::Baja &&
            host().msgBox("Está a punto de Eliminar el siguiente Talonario." + crlf(host()) +
                              "Del: " + FintPrimerComprobante.text() + " al " + FintUltimoComprobante.text(),
                          ui::msg::OKCancel + ui::msg::Question, "Eliminar Talonario") != ui::MsgResult::OK) {
            cancelado = true;
            return false;
        }
        GrabarTalonarioComprobante(s_, operacion, DatosDelFormulario());
        return true;
    } catch (const std::exception& e) {
        // Nothing was written; what the user typed stays in the window for another try.
        VaciarClave();
        // Showing the error may itself fail, so it runs under its own handler and the method still
        // returns false.
        forms::ConManejoError(host(), false, [&] {
            data::MostrarErrorRDO(s_, e, "GrabarForm_Numero: ");
            return true;
        });
        return false;
    }
}

// Switches the three buttons together, so none of them can be pressed while a save is under way.
// Each path out of the save must turn them on again, the exception handler included.
void IEMFRMTalonariosComprobantes::HabilitarBotones(bool habilitados) {
    for (ui::Control* c : {static_cast<ui::Control*>(&SCMDGrabar), static_cast<ui::Control*>(&ScmdRehacer),
                           static_cast<ui::Control*>(&SCMDSalir)})
        c->setEnabled(habilitados);
}

void IEMFRMTalonariosComprobantes::SCMDGrabar_Click() {
    try {
        if (Action == 3) {
            bool cancelado = false;
            // A finished or refused deletion closes the window; a failed one leaves it open with
            // the book still locked, ready for another try.
            if (GrabarForm(cancelado) || cancelado) Salir();
            return;
        }
        if ((Action != 1 && Action != 2) || !ValidarForm()) return;
        HabilitarBotones(false);
        bool cancelado = false;
        const bool grabado = GrabarForm(cancelado);
        HabilitarBotones(true);
        if (!grabado) {
            // ValidarForm goes on only when this button is the active control, so the focus is put
            // back for the next attempt.
            SCMDGrabar.setFocus();
            return;
        }
        // Adding keeps the window open for the next book, with the CUIT of the one just saved; a
        // change ends here.
        if (Action == 1) {
            Reinicializar();
            FmskCuit.setFocus();
        } else {
            Salir();
        }
    } catch (const std::exception& e) {
        HabilitarBotones(true);
        forms::MostrarError(host(), e, "ScmdGrabar_Click_");
    }
}

// ---- clearing, Rehacer and Salir

void IEMFRMTalonariosComprobantes::HabilitarEncabezado() {
    try {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&FmskCuit), static_cast<ui::Control*>(&McboTipoComprobante),
              static_cast<ui::Control*>(&FtxtLetra), static_cast<ui::Control*>(&FintSucursal),
              static_cast<ui::Control*>(&FintPrimerComprobante),
              static_cast<ui::Control*>(&FintUltimoComprobante), static_cast<ui::Control*>(&FtxtCAI),
              static_cast<ui::Control*>(&FmskFechaVencimiento),
              static_cast<ui::Control*>(&McboControladorFiscal)})
            c->setEnabled(true);
        // The CUIT is emptied below but stays read-only in the own-books and CAC modes, where the
        // caller supplies it and Reinicializar writes it back.
        soloLectura(FmskCuit, modo().alguno());
        FmskCuit.setText("");
        FtxtCuitDe.setText("");
        FtxtEmisor.setText("");
        McboTipoComprobante.clear();
        FtxtCAI.setText("");
        FtxtLetra.setText("A");
        for (ui::Edit* e : {&FintSucursal, &FintPrimerComprobante, &FintUltimoComprobante}) e->setValue("0");
        FmskFechaVencimiento.setText("");
        McboControladorFiscal.setListIndex(-1);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "HabilitarEncabezado - ");
    }
}

void IEMFRMTalonariosComprobantes::CerrarCursores() {
    libro_.reset();
}

// Readies the window for another new book. HabilitarEncabezado has to run first, since it blanks
// the CUIT and the fiscal controller that the later lines fill in again.
void IEMFRMTalonariosComprobantes::Reinicializar() {
    try {
        HabilitarEncabezado();
        Desbloquear();
        CerrarCursores();
        MostrarUen(s_.GLO_UenProceso);
        // After a save this is the CUIT of that book, so several books of one holder can be
        // entered in a row without typing it again.
        if (!GS_Cla_CUIT.empty()) {
            if (LOC_CAC) MostrarUenAsignada(true);
            FmskCuit.setText(GS_Cla_CUIT);
            MostrarTitularCuit(s_, DigitosCuit(FmskCuit), ParVarios, FtxtCuitDe, FtxtEmisor);
        }
        McboControladorFiscal.setListIndex(0);
        // The key properties keep the book saved last: the register puts its cursor on it.
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "Reinicializar_");
    }
}

void IEMFRMTalonariosComprobantes::ScmdRehacer_Click() {
    try {
        if (Action != 1) return;
        Reinicializar();
        FmskCuit.setFocus();
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdRehacer_");
    }
}

void IEMFRMTalonariosComprobantes::SCMDSalir_Click() {
    Salir();
}

// Undoes what Form_Activate and CargarTalonario hid or disabled, so the same window object starts
// clean if it is shown again. The lock is released before the window hides, and the key properties
// are left alone for the caller to read.
void IEMFRMTalonariosComprobantes::Salir() {
    try {
        HabilitarEncabezado();
        SCMDGrabar.setVisible(true);
        ScmdRehacer.setVisible(true);
        HabilitarBotones(true);
        Desbloquear();
        hide();
        forms::LiberarFormulario(fare, *this);
        CerrarCursores();
        // TABLA may be null, and the frame may be missing or of another kind; in each case there
        // is simply nothing to redraw. The pointer is then dropped, so a later exit does not use
        // the caller's window again.
        if (TABLA)
            if (auto* fondo = dynamic_cast<ui::Container*>(TABLA->findControl("SFRMFondo"))) fondo->refresh();
        TABLA = nullptr;
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e, "ScmdSalir_Click_");
    }
}

void IEMFRMTalonariosComprobantes::Form_Unload() {
    // Closed by its close box or unloaded by the caller: the book's lock goes with the window.
    try {
        // After a normal Salir the lock is usually gone already and this does nothing. An error is
        // swallowed so that it cannot stop the window from closing.
        Desbloquear();
    } catch (const std::exception&) {
    }
}

}  // namespace lookups
