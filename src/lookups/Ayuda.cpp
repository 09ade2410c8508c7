/*
 * Adds choosing a row to the list window: the first activation prepares the list and its presets,
 * loading enables or disables the select button, and a choice records the row's position in
 * `selfila` before closing. Closing without choosing goes through the same Cerrar and leaves
 * `selfila` at -1. Action 5 is the mode in which a row can be chosen.
 */
#include "lookups/Ayuda.h"

#include "data/config/ErrorEjecucion.h"
#include "forms/RegistroFormulario.h"
#include "platform/os/Text.h"
#include "treasury/library/Parametros.h"

namespace lookups {

Ayuda::Ayuda(data::Session& s, const std::string& formulario, const std::string& nombreGrilla,
             DisenoAyuda diseno)
    : VentanaLista(s, formulario, nombreGrilla, std::move(diseno)) {
    SCMDSeleccionar.setCaption("Se&leccionar");
    SCMDSeleccionar.setTabIndex(kTabGrilla + 1);
    SCMDSeleccionar.setLayoutRow(11);
    SCMDCerrar.setCaption("&Salir");
    SCMDCerrar.setTag("C");
    SCMDCerrar.setTabIndex(kTabGrilla + 2);
    SCMDCerrar.setLayoutRow(11);

    SCMDSeleccionar.onClick = [this] { SCMDSeleccionar_Click(); };
    SCMDCerrar.onClick = [this] { SCMDCerrar_Click(); };
}

// A parameter already held as a date just loses its time. Text must parse and have exactly eight
// characters once trimmed, so a ten-character date with a four-digit year raises the error.
db::Value Ayuda::FechaVacia() const {
    const db::Value& v = treasury::ParametroIE(s_, "PAR_GEN_FECHASINI");
    if (v.type() == db::Type::Date) return db::Value(v.toDate().dateOnly());
    const std::string texto = os::Trim(v.toText());
    auto fecha = db::DateTime::parse(texto);
    if (!fecha || texto.size() != 8)
        throw config::ErrorEjecucion(
            config::kErrorTiposNoCoinciden,
            "La fecha vacía de los parámetros (PAR_GEN_FECHASINI) no es válida: \"" + texto + "\"");
    return db::Value(fecha->dateOnly());
}

void Ayuda::PrimeraActivacion() {
    // Cleared first, so a dialog shown again cannot hand back the row of an earlier choice.
    selfila = -1;
    TomarModo();
    SFRMFondo.refresh();
    PrepararLista();
    if (Action == 5) {
        SCMDSeleccionar.setEnabled(false);
        SCMDSeleccionar.setVisible(true);
    }
    // After the button: a preset that puts the focus on the grid loads the list, which enables it.
    Presets();
    setMousePointer(ui::MousePointer::Default);
    forms::MostrarMensajeEstado(host());
}

void Ayuda::DespuesDeCargar() {
    forms::DefinicionTabla* t = tabla();
    if (Action != 5 || !t) return;
    if (t->CantidadFilas <= 0) {
        SCMDSeleccionar.setEnabled(false);
        // With no rows there is nothing to select, so the focus goes to the button that leaves.
        SCMDCerrar.setFocus();
    } else {
        SCMDSeleccionar.setEnabled(true);
    }
}

void Ayuda::ElegirFila() {
    if (Action == 5) Elegir();
}

// Returns false and keeps the dialog open when there is no list or no current row. The position is
// taken before Cerrar, which closes the recordsets.
bool Ayuda::Elegir() {
    if (!GR_Det || GR_Det->EsFin() || GR_Det->AbsolutePosition() <= 0) return false;
    selfila = GR_Det->AbsolutePosition();
    Cerrar();
    return true;
}

void Ayuda::SCMDSeleccionar_Click() {
    forms::ConManejoError(host(), false, [&] { return Elegir(); });
}

void Ayuda::SCMDCerrar_Click() {
    forms::ConManejoError(host(), false, [&] {
        Cerrar();
        return true;
    });
}

// Both ways out, with and without a choice, end here. Hiding comes last because it returns control
// to the code that showed the dialog, and the clean-up must be done by then.
void Ayuda::Cerrar() {
    forms::LiberarFormulario(fare, *this);
    forms::MostrarMensajeEstado(host());
    CerrarRecordsets();
    Devolver();
    hide();
}

}  // namespace lookups
