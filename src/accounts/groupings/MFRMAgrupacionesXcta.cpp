/*
 * Shows one account's groupings beside those still available and saves each change at once, with
 * no final accept step. The first activation takes the account from the session and fills both
 * lists; after that, adding, removing and ticking go through the Guardar functions, and the lists
 * change only to match what was stored. `cargando_` marks changes made by code, so that the tick
 * handler does not save them as the user's. Row data in both lists holds the grouping code, which
 * every operation uses.
 */
#include "accounts/groupings/MFRMAgrupacionesXcta.h"

#include "accounts/groupings/LectorAgrupaciones.h"
#include "accounts/groupings/posting/GrabarAgrupaciones.h"
#include "platform/os/Text.h"

#include <exception>

namespace accounts {

namespace {

std::string mayusculas(const std::string& t) {
    return os::upperCase(t);
}

}  // namespace

MFRMAgrupacionesXcta::MFRMAgrupacionesXcta(data::Session& s)
    : forms::Formulario(s.host, "MFRMAgrupacionesXcta"), s_(s) {
    setCaption("Novedades de Agrupaciones por Cuenta Corriente");
    setBorderStyle(BorderStyle::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartPosition(StartPosition::CenterOwner);
    SFRMCuenta.setCaption("Cuenta");
    MLBLUen.setCaption("U.E.N.");
    MLBLCodigo.setCaption("Código");
    MLBLNombre.setCaption("Razon Social");
    for (ui::Control* c : {static_cast<ui::Control*>(&MLBLUen), static_cast<ui::Control*>(&FPLICodigouen),
                           static_cast<ui::Control*>(&MLBLCodigo), static_cast<ui::Control*>(&FPLICodigo),
                           static_cast<ui::Control*>(&MLBLNombre), static_cast<ui::Control*>(&FTXTNombre)})
        c->setLayoutRow(1);
    FPLICodigouen.setWidthChars(4);
    FPLICodigo.setWidthChars(8);
    FTXTNombre.setWidthChars(40);
    // These boxes are filled by code alone. Uen and Cuenta read the account back from two of them,
    // so the user must not be able to edit them.
    for (ui::Edit* e : {static_cast<ui::Edit*>(&FPLICodigouen), static_cast<ui::Edit*>(&FPLICodigo),
                        static_cast<ui::Edit*>(&FTXTNombre), static_cast<ui::Edit*>(&FPLIDisponibles),
                        static_cast<ui::Edit*>(&FPLIAsociadas)}) {
        e->setReadOnly(true);
        e->setBackColor(ui::colors::ReadOnlyGreen);
        e->setTabStop(false);
    }
    MLBLTodas.setCaption("Todas las Agrupaciones");
    MLBLTodas.setLayoutRow(2);
    MLBLCuenta.setCaption("Agrupaciones de la Cuenta");
    MLBLCuenta.setLayoutRow(2);
    MLBXAgrupacionesTodas.setLayoutRow(3);
    SCMDAgregar.setCaption("&Agregar  >>");
    SCMDAgregar.setLayoutRow(3);
    SCMDQuitar.setCaption("<< &Quitar");
    SCMDQuitar.setLayoutRow(3);
    MLBXAgrupacionesCta.setLayoutRow(3);
    // A tick means disabled, the reverse of the usual reading; the legend below the lists says so.
    MLBXAgrupacionesCta.setStyle(ui::ListBox::Style::CheckBox);
    MLBLDisponibles.setCaption("Disponibles :");
    MLBLDisponibles.setLayoutRow(4);
    FPLIDisponibles.setLayoutRow(4);
    FPLIDisponibles.setWidthChars(5);
    MLBLAsociadas.setCaption("Asociadas :");
    MLBLAsociadas.setLayoutRow(4);
    FPLIAsociadas.setLayoutRow(4);
    FPLIAsociadas.setWidthChars(5);
    MLBLLeyenda.setCaption("Marcado = Deshabilitado");
    MLBLLeyenda.setLayoutRow(5);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setLayoutRow(6);

    onActivate = [this] { Form_Activate(); };
    // The button and a double click on the list share one handler, so both follow the same checks
    // and the same save.
    SCMDAgregar.onClick = [this] { SCMDAgregar_Click(); };
    MLBXAgrupacionesTodas.onDblClick = [this] { SCMDAgregar_Click(); };
    SCMDQuitar.onClick = [this] { SCMDQuitar_Click(); };
    MLBXAgrupacionesCta.onDblClick = [this] { SCMDQuitar_Click(); };
    MLBXAgrupacionesCta.onItemCheck = [this](int i) { MLBXAgrupacionesCta_ItemCheck(i); };
    MLBXAgrupacionesTodas.onClick = [this] {
        SCMDAgregar.setEnabled(true);
        SCMDQuitar.setEnabled(false);
    };
    // A selection does not outlive the list's focus, unless the focus goes to its button.
    MLBXAgrupacionesTodas.onLostFocus = [this] {
        // The focus has already moved when this is tested. Without the exception for the button,
        // pressing it would clear the selection its handler is about to read.
        if (activeControl() != &SCMDAgregar && MLBXAgrupacionesTodas.listIndex() >= 0) {
            cargando_ = true;
            MLBXAgrupacionesTodas.setListIndex(-1);
            cargando_ = false;
        }
    };
    MLBXAgrupacionesCta.onLostFocus = [this] {
        if (activeControl() != &SCMDQuitar && MLBXAgrupacionesCta.listIndex() >= 0) {
            // MLBXAgrupacionesCta_ItemCheck returns early while this flag is set, so dropping the
            // selection cannot write a state.
            cargando_ = true;
            MLBXAgrupacionesCta.setListIndex(-1);
            cargando_ = false;
        }
    };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Lets the form be prepared by property name. Setting PrimeraActivacion to true makes the next
// activation load the account again; a null value counts as false, and an unknown name is refused
// with false.
bool MFRMAgrupacionesXcta::AsignarPropiedad(std::string_view nombre, const db::Value& valor) {
    if (nombre != "PrimeraActivacion") return false;
    PrimeraActivacion = valor.toBoolOr(false);
    return true;
}

// An empty box gives 0. std::stoi throws on text that is not a number, which the box does not
// receive here, as Form_Activate writes it with std::to_string.
std::int16_t MFRMAgrupacionesXcta::Uen() const {
    const std::string v = FPLICodigouen.value();
    return v.empty() ? std::int16_t{0} : static_cast<std::int16_t>(std::stoi(v));
}

std::int32_t MFRMAgrupacionesXcta::Cuenta() const {
    const std::string v = FPLICodigo.value();
    return v.empty() ? 0 : std::stoi(v);
}

// The order matters: the account boxes come first because the reads take the account from them,
// then the account's list, because the available list leaves out what is in it, and the counts
// last. Later activations only set the focus.
void MFRMAgrupacionesXcta::Form_Activate() {
    if (PrimeraActivacion) {
        forms::ConManejoError(host(), false, [&] {
            FPLICodigouen.setText(std::to_string(s_.GLO_UenElegida));
            FPLICodigo.setText(std::to_string(s_.GLO_CodigoElegido));
            FTXTNombre.setText(s_.GLO_NombreElegido);
            CargarAgrupacionesCuenta();
            CargarAgrupacionesDisponibles();
            MostrarCantidades();
            return true;
        });
        // Cleared after the load, since the tick handler also ignores events while it is true.
        PrimeraActivacion = false;
    }
    MLBXAgrupacionesTodas.setFocus();
}

// Setting the stored ticks must not count as the user ticking them, hence the flag around the
// whole fill.
void MFRMAgrupacionesXcta::CargarAgrupacionesCuenta() {
    cargando_ = true;
    MLBXAgrupacionesCta.clear();
    for (const AgrupacionCuenta& a : AgrupacionesDeCuenta(s_, Uen(), Cuenta())) {
        MLBXAgrupacionesCta.addItem(mayusculas(a.descripcion), a.codigo);
        // The row just added is taken to be the last one, so this list has to stay unsorted.
        if (a.deshabilitada) MLBXAgrupacionesCta.setSelected(MLBXAgrupacionesCta.listCount() - 1, true);
    }
    cargando_ = false;
}

bool MFRMAgrupacionesXcta::EstaAsociada(std::int32_t agrupacion) const {
    for (int i = 0; i < MLBXAgrupacionesCta.listCount(); ++i)
        if (MLBXAgrupacionesCta.itemData(i) == agrupacion) return true;
    return false;
}

// Needs the account's list already filled. With groupings 1, 2 and 3 stored and 2 associated, it
// offers 1 and 3.
void MFRMAgrupacionesXcta::CargarAgrupacionesDisponibles() {
    MLBXAgrupacionesTodas.clear();
    for (const AgrupacionCuenta& a : TodasLasAgrupaciones(s_))
        if (!EstaAsociada(a.codigo)) MLBXAgrupacionesTodas.addItem(mayusculas(a.descripcion), a.codigo);
}

// Counts rows on screen and does not query, so it is called after every move between lists.
void MFRMAgrupacionesXcta::MostrarCantidades() {
    FPLIDisponibles.setText(std::to_string(MLBXAgrupacionesTodas.listCount()));
    FPLIAsociadas.setText(std::to_string(MLBXAgrupacionesCta.listCount()));
}

// Text and code are copied before the removal, because afterwards index `i` points to the next row
// or past the end. The row goes to the end of the other list, so description order returns only
// with a new load.
void MFRMAgrupacionesXcta::Mover(ui::ListBox& desde, int i, ui::ListBox& hacia, bool marcada) {
    const std::string texto = desde.list(i);
    const long codigo = desde.itemData(i);
    desde.removeItem(i);
    hacia.addItem(texto, codigo);
    if (marcada) hacia.setSelected(hacia.listCount() - 1, true);
}

static CuentaAgrupaciones cuentaDe(const MFRMAgrupacionesXcta& f, std::int16_t uen, std::int32_t codigo) {
    return {uen, codigo, f.FTXTNombre.text()};
}

// A double click can arrive with nothing selected, and index -1 then ends the call. The row moves
// only after the save succeeds; on failure both lists stay as they were.
void MFRMAgrupacionesXcta::SCMDAgregar_Click() {
    const int i = MLBXAgrupacionesTodas.listIndex();
    if (i < 0) return;
    SCMDAgregar.setEnabled(false);
    SCMDQuitar.setEnabled(true);
    setMousePointer(ui::MousePointer::Hourglass);
    const std::int32_t agrupacion = static_cast<std::int32_t>(MLBXAgrupacionesTodas.itemData(i));
    if (GuardarAltaAgrupacionCuenta(s_, cuentaDe(*this, Uen(), Cuenta()), agrupacion)) {
        cargando_ = true;
        Mover(MLBXAgrupacionesTodas, i, MLBXAgrupacionesCta, false);
        cargando_ = false;
    }
    // Both buttons end disabled because the moved row is no longer selected; a new click on a list
    // row starts the next operation.
    SCMDAgregar.setEnabled(false);
    SCMDQuitar.setEnabled(false);
    MostrarCantidades();
    setMousePointer(ui::MousePointer::Default);
    MLBXAgrupacionesTodas.setFocus();
}

// Current-account movements of the grouping block the removal. The check runs before buttons or
// pointer change, so a refusal leaves the form as it was.
void MFRMAgrupacionesXcta::SCMDQuitar_Click() {
    const int i = MLBXAgrupacionesCta.listIndex();
    if (i < 0) return;
    const std::int32_t agrupacion = static_cast<std::int32_t>(MLBXAgrupacionesCta.itemData(i));
    const bool seguir = forms::ConManejoError(host(), false, [&] {
        if (!TieneVencimientosAgrupacion(s_, Uen(), Cuenta(), agrupacion)) return true;
        host().msgBox("Imposible eliminar el registro porque existen vencimientos de esa agrupacion.",
                      ui::msg::Exclamation, "Atención");
        return false;
    });
    if (!seguir) return;
    SCMDAgregar.setEnabled(true);
    SCMDQuitar.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    if (GuardarBajaAgrupacionCuenta(s_, cuentaDe(*this, Uen(), Cuenta()), agrupacion)) {
        cargando_ = true;
        // The tick is not carried over: the available list has no check boxes, and a grouping
        // added again starts enabled.
        Mover(MLBXAgrupacionesCta, i, MLBXAgrupacionesTodas, false);
        cargando_ = false;
    }
    SCMDAgregar.setEnabled(false);
    SCMDQuitar.setEnabled(false);
    MostrarCantidades();
    setMousePointer(ui::MousePointer::Default);
    MLBXAgrupacionesCta.setFocus();
}

// Saves a tick as soon as it changes. Ticks set by code, those made during the first load and
// indexes outside the list are ignored.
void MFRMAgrupacionesXcta::MLBXAgrupacionesCta_ItemCheck(int indice) {
    if (cargando_ || PrimeraActivacion || indice < 0 || indice >= MLBXAgrupacionesCta.listCount()) return;
    SCMDAgregar.setEnabled(false);
    SCMDQuitar.setEnabled(true);
    // The list already holds the new state here, so this is the value to store, not the previous
    // one.
    const bool deshabilitada = MLBXAgrupacionesCta.selected(indice);
    bool escrito = false;
    const std::int32_t agrupacion = static_cast<std::int32_t>(MLBXAgrupacionesCta.itemData(indice));
    if (!GuardarEstadoAgrupacionCuenta(s_, cuentaDe(*this, Uen(), Cuenta()), agrupacion, deshabilitada,
                                       escrito)) {
        // The list shows what is stored.
        cargando_ = true;
        // Undoes the tick after a failed save: a row just ticked has `deshabilitada` true and goes
        // back to unticked. The flag keeps this reversal from being saved in turn.
        MLBXAgrupacionesCta.setSelected(indice, !deshabilitada);
        cargando_ = false;
    }
}

// This button does not leave an account without groupings: with an empty list it shows the message
// and the form stays open. Ticked rows count as well, so an account whose groupings are all
// disabled can be left. The form is hidden, not destroyed, so its controls keep their contents.
void MFRMAgrupacionesXcta::SCMDSalir_Click() {
    if (MLBXAgrupacionesCta.listCount() == 0) {
        host().msgBox("No ha definico ninguna agrupación para esta cuenta", ui::msg::Critical, "Atención");
        return;
    }
    hide();
}

}  // namespace accounts
