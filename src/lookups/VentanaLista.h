#pragma once
// The window of one list: a background frame and a read-only grid over one static result set of the
// read connection, the grid routines of the lookup dialogs written once (InicializarSpread,
// AbrirDetalle, LlenarSpread, LlenarFila, LlenarCelda, PaginarSpread) with their keys, clicks and
// header sorting. The lookup dialogs (Ayuda.h) and the browse windows of this area
// (exchange_rates/IEMFRMGrillaCambiosMonedas) derive from it and state what differs: the design
// (DisenoAyuda), the query (Consulta), the first activation, what a load changes (the buttons) and
// what Enter or a double click on a row does.
//
// The grid is a window on the result set: grid row k shows result-set row k, MaxRows is the row
// count, and only what can be seen is written (a load writes at most V + 1 rows, a scroll the rows
// it uncovers, a jump one page). The cursor is a painted row that is also the set's current row.
// The list is read again every time the grid receives the focus; when a row's keys are remembered
// (forms::GuardarClaves), the load opens the page at that row.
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
// twips (-1 the grid's default, 0 hidden), type code of the column definition, the order list that
// a header double click puts in force (sortable only when it has one), and the date format code
// of a date column ("AAAAMMDD": the field goes to a date cell as "yyyymmdd").
struct ColumnaAyuda {
    std::string titulo = {};
    std::string campo = {};
    int ancho = -1;
    std::string tipo = "TXT";
    std::string orden = {};
    std::string formato = {};
};

// The key preview of the area's windows: Enter moves to the next input field, Escape to the previous
// one (without the check of the field it leaves); a key that moved the focus is taken (0).
void MoverFocoConTeclas(ui::Form& form, int& keyCode);

// What a list window is.
struct DisenoAyuda {
    std::string caption = {};
    std::string area = {};  // the grid's area name given to AgregarSubArea ("SAR_SPRBANCOS")
    int filasPagina = 14;   // V
    std::string ordenPorDefecto = {};
    std::vector<ColumnaAyuda> columnas = {};
    // The grid loads only while the load flag is set (a filter field that failed clears it).
    bool cargaCondicionada = false;
    // A list that can be the whole of a long table is read in pages of this many rows (its orders
    // end on a unique key); 0 reads it whole.
    int filasPorLectura = 0;
    // The fields of the chosen row that the session's choice globals take (GLO_UenElegida,
    // GLO_CodigoElegido, GLO_NombreElegido); "" leaves the global alone. Lookups only.
    std::string campoUen = {}, campoCodigo = {}, campoNombre = {};
    // The grid's kind: painted by whole rows, or from column 2 (a mark column left alone).
    std::uint8_t tipoGrilla = forms::kGrillaConsulta;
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

// The window's list, positioned by absolute position: a static, read-only result set read whole, or,
// for a list that can be the whole of a long table (DisenoAyuda::filasPorLectura), counted and read
// page by page (forms::ResultadoPaginado), so that a load costs a count and the page it shows.
class ResultadoAyuda : public forms::ResultadoGrilla {
  public:
    explicit ResultadoAyuda(db::RecordSet rs);
    explicit ResultadoAyuda(std::unique_ptr<forms::ResultadoPaginado> paginas);
    int CantidadFilas() override { return lista_->CantidadFilas(); }
    bool EsFin() const override { return lista_->EsFin(); }
    int AbsolutePosition() const override { return lista_->AbsolutePosition(); }
    void MoverA(int posicion) override { lista_->MoverA(posicion); }
    db::Value Campo(std::string_view nombre) override { return lista_->Campo(nombre); }
    db::Value CampoEn(int posicion, std::string_view nombre) override {
        return lista_->CampoEn(posicion, nombre);
    }
    // The names of the list's columns, as the query gives them.
    std::vector<std::string> Columnas();

  private:
    std::unique_ptr<forms::ResultadoGrilla> lista_;
    forms::ResultadoRecordSet* entera_ = nullptr;
    forms::ResultadoPaginado* paginada_ = nullptr;
};

class VentanaLista : public forms::Formulario {
  public:
    VentanaLista(data::Session& s, const std::string& formulario, const std::string& grilla,
                 DisenoAyuda diseno);

    std::uint8_t Action = 0;
    bool primeractivacion = false;
    // The list (the window's GR_Det_<X>); no object until the first load.
    std::unique_ptr<ResultadoAyuda> GR_Det;

    const DisenoAyuda& diseno() const { return diseno_; }
    // An input by its property name (Action, primeractivacion and the window's own); false for a
    // name the window does not have.
    virtual bool AsignarPropiedad(std::string_view nombre, const db::Value& valor);

    ui::Frame& SFRMFondo = add<ui::Frame>("SFRMFondo");
    ui::Grid& grilla;  // FSPRGrilla<X>, named by each window

  protected:
    // TabIndex of the search and filter fields (before the grid) and of the grid and its buttons.
    static constexpr int kTabCampos = 1;
    static constexpr int kTabGrilla = 20;

    data::Session& s_;

    // The member's query, from its inputs and its search or filter fields.
    virtual ConsultaAyuda Consulta() = 0;
    // The ORDER BY of a load: the active order list (ArmarOrderBy); a window with a fixed order
    // gives its own.
    virtual std::string Orden();
    // The first activation (only while primeractivacion is set, which is cleared before).
    virtual void PrimeraActivacion() = 0;
    // After each load the grid's focus made.
    virtual void DespuesDeCargar() {}
    // Enter in the grid, or a double click on a data row.
    virtual void ElegirFila() {}
    // The text LlenarCelda writes for a column from the list's current row ("" at its end).
    virtual std::string TextoCelda(int columna, const ColumnaAyuda& col);

    // The set-up every first activation makes: the registry entry and the grid's area, the grid
    // definition, the tab order, and no list yet.
    void PrepararLista();
    // The grid definition (area 1 of the window's registry entry); nullptr once the window closed.
    forms::DefinicionTabla* tabla() const;
    // The read connection every load reads on.
    db::Connection& conexion() const;
    // The focus routine of the grid: reload (when the load flag allows it), then DespuesDeCargar.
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

    DisenoAyuda diseno_;
};

}  // namespace lookups
