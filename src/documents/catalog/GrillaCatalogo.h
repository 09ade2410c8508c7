#pragma once
// The browse grids of the master-data catalogues (MFRMGrilla<X>), written once: the window and its
// list are those of the lookup dialogs (lookups::AyudaBusqueda: the search field, the grid,
// "Se&leccionar" and "&Salir"); the protocol is the catalogues' own. A grid opens in one of two
// modes, taken from GLO_Modo at its first activation (ModoFormulario, written back on closing):
//
// - selection ("S"): the grid is a lookup. The caller sets GLO_Modo "S", PrimeraActivacion and the
//   grid's inputs, shows it modally, reads the chosen row from the session's globals and unloads it
//   (the registry's opener, lookups::AbrirAyuda, does all of that). Enter, a double click or
//   Seleccionar choose the row into the catalogue's globals (LeerFilaElegida); Salir clears or keeps
//   them as the catalogue says (SalirSinElegir).
// - maintenance (any other mode, the main menu's): a catalogue with an edit form (EdicionCatalogo)
//   shows Agregar, Modificar and Borrar; a double click or Enter on the grid modify (Enter on the
//   grid is the grid's own: no button is made the default for it). Each editing button runs
//   the same steps: the central-installation rule, the supervisor rule, the button's permission
//   (asked once per click), the re-entry flag (a second click while the edit form opens is ignored),
//   the chosen row into the globals, GLO_Modo "A", "M" or "B" and the edit form opened by name with
//   PrimeraActivacion; when it closes the grid reads its list again.
//
// The search lists the rows from the typed text on (a bound parameter); a catalogue that sorts by
// header (OrdenCatalogo) sorts by the clicked column and, on its code column, searches numbers only.
// A catalogue may search on a timer (the list follows the typed text a tick after each change) or
// at every keystroke, and say what an empty list shows.
#include "documents/catalog/BanderaTemporal.h"
#include "forms/Aperturas.h"
#include "lookups/AyudaBusqueda.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogs {

// How a catalogue's browse edits its rows; no edit form: the grid is a lookup only.
struct EdicionCatalogo {
    std::string formulario = {};  // MFRMNovedades<X>
    bool agregar = true, modificar = true, borrar = true;
    bool agregarEnSeleccion = false;  // Agregar also in selection mode
    bool editarEnSeleccion = false;   // Modificar and Borrar also in selection mode
    bool salirEnSeleccion = true;     // false: a lookup ends only by choosing a row
    // The editing buttons only at the central installation (GLO_Unidad "C"), with the message shown
    // elsewhere.
    bool soloCentral = false;
    std::string mensajeCentral = "No está habilitado para efectuar esta operación";
    bool soloSupervisor = false;       // and only for the user SUPERVISOR
    std::string supervisorEn = "AMB";  // the modes ("A", "M", "B") the supervisor rule covers
    // A view (mode "C") also asks its button's permission.
    bool permisoConsulta = false;
};

// Sorting by a click on a header: the ORDER BY of each grid column ("" not sortable; "{d}" stands for
// the direction), the code column (1 on: the search is then a number, code from it on; 0 none) and
// the column and direction the grid opens with.
struct OrdenCatalogo {
    std::vector<std::string> columnas = {};
    int columnaCodigo = 0;
    std::string campoCodigo = {};
    int columnaInicial = 2;
    bool ascendenteInicial = true;
    // A click on another column inverts the direction too (otherwise it keeps it).
    bool invierteAlCambiar = false;
    // False: a left click on a header sorts nothing (the catalogue sorts from its own menu).
    bool clicEncabezado = true;
};

class GrillaCatalogo : public lookups::AyudaBusqueda {
  public:
    GrillaCatalogo(data::Session& s, const std::string& formulario, const std::string& grilla,
                   lookups::DisenoAyuda diseno);

    std::string ModoFormulario;
    // Re-entry flag of the buttons: False while one of them runs.
    bool LOC_Habilitado = true;
    // Re-entry flag of the grid's loads: False while one runs (a box it shows gives the focus back).
    bool LOC_FocoHabilitado = true;
    // The sort column (1 on) and direction of a catalogue that sorts by header.
    int LOC_ColumnaOrden = 0;
    bool LOC_Ascendente = true;

    ui::Button& SCMDSalir = SCMDCerrar;
    ui::Button& SCMDAgregar = addTo<ui::Button>(SFRMFondo, "SCMDAgregar");
    ui::Button& SCMDModificar = addTo<ui::Button>(SFRMFondo, "SCMDModificar");
    ui::Button& SCMDBorrar = addTo<ui::Button>(SFRMFondo, "SCMDBorrar");
    ui::Timer& MTMRBuscar = add<ui::Timer>("MTMRBuscar");

  protected:
    // The chosen row, the list's current row, into the catalogue's globals.
    virtual void LeerFilaElegida() = 0;
    // Salir: the globals the catalogue clears (none unless it says so).
    virtual void SalirSinElegir() {}
    // What the catalogue sets before its edit form opens, beyond GLO_Modo and the chosen row.
    virtual void AntesDeEditar(std::string_view /*modo*/) {}
    // After the button's permission: whether the edit form may open (False after the catalogue's
    // message).
    virtual bool EdicionPermitida(std::string_view /*modo*/) { return true; }
    // The inputs the edit form gets beside PrimeraActivacion.
    virtual std::vector<forms::PropiedadApertura> PropiedadesEdicion() { return {}; }
    // After the edit form closed, with what its opener read back from it (before the list reloads).
    virtual void DespuesDeEditar(const forms::Apertura& /*apertura*/) {}
    // After each load of the list (its empty-list message shown), with whether it came out empty.
    virtual void ListaCargada(bool /*vacia*/) {}

    void Presets() override;
    std::string Orden() override;

    // The design pieces a catalogue gives in its constructor.
    void Edicion(EdicionCatalogo e) { edicion_ = std::move(e); }
    void Ordenar(OrdenCatalogo o) { orden_ = std::move(o); }
    // The message of an empty list when the grid gets the focus ("" none), and its icon.
    void ListaVacia(std::string mensaje, int icono) {
        mensajeVacia_ = std::move(mensaje);
        iconoVacia_ = icono;
    }
    // The search on the timer MTMRBuscar every `ms` milliseconds (0: at the next load only).
    void BusquedaTemporizada(int ms) { intervaloBusqueda_ = ms; }
    // The list read again at every change of the search text (silently: an empty list says nothing
    // while the user types).
    void BusquedaAlEscribir() { alEscribir_ = true; }

    bool EnModoSeleccion() const { return Action == 5; }
    bool TieneEdicion() const { return !edicion_.formulario.empty(); }
    // The search condition: the description from the typed text on, or the code from the typed
    // number on when the grid is sorted by its code column.
    void CondicionBusqueda(lookups::ConsultaAyuda& c, const std::string& campoDescripcion);
    // Whether the list has a current row to choose or edit.
    bool HayFilaElegida() const;
    // What an editing button runs (a catalogue's own editing buttons too): the rules, the permission
    // of `boton` (none for a view, mode "C"), the chosen row, GLO_Modo `modo` and the edit form opened
    // by name (`formulario` names another form the button opens the same way).
    void Editar(std::string_view modo, ui::Button& boton, const std::string& formulario = {});
    // Reloads the list as the grid's focus does (the empty-list message unless `silencioso`).
    void RecargarLista(bool silencioso = false);

    // A field of the chosen row: its text ("" for null) and its whole number (0 for null).
    std::string Texto(std::string_view campo) const;
    std::int32_t Entero(std::string_view campo) const;
    std::int16_t Entero16(std::string_view campo) const;

  private:
    void TomarModo() override;
    void Devolver() override;
    void ElegirFila() override;
    void AplicarBotones();
    void DespuesDeListar(bool silencioso);
    void Grilla_HeaderClick(int columna);
    void FTXTBuscar_Change();
    void MTMRBuscar_Timer();

    EdicionCatalogo edicion_;
    OrdenCatalogo orden_;
    std::string mensajeVacia_;
    int iconoVacia_ = ui::msg::Exclamation;
    int intervaloBusqueda_ = 0;
    bool alEscribir_ = false;
    std::string ultimaBusqueda_;
    int contadorBusqueda_ = 0;
};

}  // namespace catalogs
