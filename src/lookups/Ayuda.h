#pragma once
// The lookup dialogs ("Ayu"): one modal window design every lookup shares, told once here; each
// dialog (one file per dialog in this folder) states only what differs: its caption, grid, page
// size V, columns and order lists (DisenoAyuda), its query (Consulta), its inputs (AsignarPropiedad)
// and its presets; search dialogs derive from AyudaBusqueda, filter dialogs from AyudaFiltros.
//
// A caller sets Action 5, primeractivacion and the dialog's inputs, shows it modally, and reads
// `selfila` (-1 without a choice) and the current row of `GR_Det` (the dialog's GR_Det_<X>), which
// it closes (resets) before it unloads the dialog. The opener of the form registry does exactly
// that (MostrarAyuda, Apertura.h), so other areas open a lookup by its name.
//
// The grid is a window on the result set: grid row k shows result-set row k, MaxRows is the row
// count, and only what can be seen is written (a load writes at most V + 1 rows, a scroll the rows
// it uncovers, a jump one page). The cursor is a painted row that is also the set's current row.
// The list is read again every time the grid receives the focus.
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "forms/Libreria.h"
#include "forms/ResultadoGrilla.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lookups {

// One grid column: header, the field LlenarCelda writes ("" none: the cell stays empty), width in
// twips (-1 the grid's default, 0 hidden), type code of the column definition, and the order list
// that a header double click puts in force (sortable only when it has one).
struct ColumnaAyuda {
    std::string titulo = {};
    std::string campo = {};
    int ancho = -1;
    std::string tipo = "TXT";
    std::string orden = {};
};

// What a lookup is.
struct DisenoAyuda {
    std::string caption = {};
    std::string area = {};  // the grid's area name given to AgregarSubArea ("SAR_SPRBANCOS")
    int filasPagina = 14;   // V
    std::string ordenPorDefecto = {};
    std::vector<ColumnaAyuda> columnas = {};
    // The grid loads only while the load flag is set (a filter field that failed clears it).
    bool cargaCondicionada = false;
    // The fields of the chosen row that the session's choice globals take (GLO_UenElegida,
    // GLO_CodigoElegido, GLO_NombreElegido); "" leaves the global alone.
    std::string campoUen = {}, campoCodigo = {}, campoNombre = {};
};

// The query of one load: the SELECT and its conditions (no ORDER BY), every value bound.
struct ConsultaAyuda {
    std::string sql = {};                       // SELECT ... FROM ...
    std::vector<std::string> condiciones = {};  // joined by AND
    db::Params parametros = {};                 // in the order of their markers

    // Adds a condition and the values of its markers.
    ConsultaAyuda& Donde(std::string condicion, db::Params valores = {});
    // The statement without its ORDER BY.
    std::string Texto() const;
};

// The dialog's list: a static, read-only result set read whole, positioned by absolute position.
using ResultadoAyuda = forms::ResultadoRecordSet;

class Ayuda : public forms::Formulario {
  public:
    Ayuda(data::Session& s, const std::string& formulario, const std::string& grilla, DisenoAyuda diseno);

    // ---- public members of every lookup
    std::uint8_t Action = 0;  // 5: select mode
    bool primeractivacion = false;
    std::int32_t selfila = -1;
    // GR_Det_<X>: never closed by the dialog; the caller reads it and resets it.
    std::unique_ptr<ResultadoAyuda> GR_Det;

    const DisenoAyuda& diseno() const { return diseno_; }
    // An input by its property name (Action, primeractivacion and the dialog's own); false for a
    // name the dialog does not have.
    virtual bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    // ---- the window
    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Grid& grilla;  // FSPRGrilla<X>, named by each dialog
    ui::Button& SCMDSeleccionar;
    ui::Button& SCMDCerrar;

  protected:
    // TabIndex of the search and filter fields (before the grid) and of the grid and its buttons.
    static constexpr int kTabCampos = 1;
    static constexpr int kTabGrilla = 20;

    data::Session& s_;

    // The member's query, from its inputs and its search or filter fields.
    virtual ConsultaAyuda Consulta() = 0;
    // The ORDER BY of a load: the active order list (ArmarOrderBy); a dialog with a fixed order
    // gives its own.
    virtual std::string Orden();
    // First activation, before anything else: a dialog driven by the session's mode takes it
    // (and its select mode) here.
    virtual void TomarModo() {}
    // First activation, after the grid is set up: the member's presets of its fields (step 7).
    virtual void Presets() {}
    // On closing: the filter rows.
    virtual void CerrarRecordsets() {}
    // On closing, last: what the dialog hands back beyond its list (a row was chosen when selfila
    // is above 0; it is the list's current row).
    virtual void Devolver() {}

    // The grid definition (area 1 of the dialog's registry entry); nullptr once the dialog closed.
    forms::DefinicionTabla* tabla() const;
    // The read connection every load and filter row reads on.
    db::Connection& conexion() const;
    // The empty date of the parameter row (PAR_GEN_FECHASINI) as a date: a row holding it is not
    // deleted. Raises when the parameter row is not loaded or holds no date.
    db::Value FechaVacia() const;
    // The focus routine of the grid: reload (when the load flag allows it) and the choice button.
    void Grilla_GotFocus();
    // Puts the focus on the grid (which reloads the list), unless it holds it already.
    void EnfocarGrilla();

  private:
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void InicializarSpread();
    void AbrirDetalle();
    void LlenarSpread(bool colocarCursor);
    void LlenarFila(int fila);
    void LlenarCelda(int fila, int columna);
    void PaginarSpread(int topAnterior, int topNuevo);
    void ColocarCursor(int fila);
    void Grilla_KeyDown(int& keyCode, int shift);
    void Grilla_TopLeftChange(int izquierdaAnterior, int topAnterior, int izquierdaNueva, int topNuevo);
    void Grilla_Click(int columna, int fila);
    void Grilla_DblClick(int columna, int fila);
    void Grilla_MouseMove(int x, int y);
    void SCMDSeleccionar_Click();
    void SCMDCerrar_Click();
    // Chooses the current row of the list when there is one; true when it did (the dialog closed).
    bool Elegir();
    void Cerrar();

    DisenoAyuda diseno_;
};

}  // namespace lookups
