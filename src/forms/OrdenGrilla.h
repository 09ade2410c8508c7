#pragma once
// Ordering, remembered keys and keyboard paging of browse grids. A grid row number is the
// position of that row in the grid's result set. The order comes from the active order list of
// the table definition (`OrdenPorDefecto` while `ColumnaOrden` <= 0, else the `Orden` of that
// column): entries "<column>¶<field>" separated by "²".
//
// GrillaConsulta drives a browse grid through the whole cycle once for every form: it reads the
// result set with the active order, fills only the rows the grid shows, re-sorts on a header
// double click keeping the selected row (found again by its keys), and pages with the keys.
#include "forms/DefinicionTabla.h"
#include "forms/ResultadoGrilla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// One entry of an order list.
struct EntradaOrden {
    int columna = 0;
    std::string campo;
};
// The entries of an order list that count (column number above 0), in list order.
std::vector<EntradaOrden> EntradasOrden(const std::string& lista);
// The active order list of the definition.
const std::string& OrdenActivo(const DefinicionTabla& tabla);

std::string ArmarOrderBy(ui::Form& form, DefinicionTabla& tabla);
bool LimpiarClaves(ui::Form& form, DefinicionTabla& tabla);
bool GuardarClaves(ui::Form& form, DefinicionTabla& tabla, ResultadoGrilla* resultado);
bool ExisteClaveGuardada(ui::Form& form, DefinicionTabla& tabla);
std::string CompararClave(ui::Form& form, DefinicionTabla& tabla, ResultadoGrilla& resultado);
std::int32_t BuscarPosicionClave(ui::Form& form, DefinicionTabla& tabla, std::int32_t cantidad,
                                 ResultadoGrilla& resultado);
void SeleccionarFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, ResultadoGrilla& resultado,
                     int fila);
void NavegarGrilla(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, ResultadoGrilla& resultado,
                   int keyCode);
// What NavegarGrilla leaves to the grid, for a form that spends the key: between the ends Up, Down,
// Page Up and Page Down scroll the list under the cursor, which keeps its place on the screen (the
// top-row change loads the rows uncovered and moves the cursor). `top`, `visibles` and `maximo` are
// the grid's as they were before the key.
void DesplazarEntreExtremos(ui::Grid& grid, int keyCode, int top, int visibles, int maximo);
void MostrarAyudaOrden(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, float x, float y);

class GrillaConsulta {
  public:
    // Opens the result set for an ORDER BY text (from ArmarOrderBy).
    using Abrir = std::function<std::unique_ptr<ResultadoGrilla>(const std::string& orderBy)>;
    // `campos[c-1]` is the result-set field shown in grid column c ("" for none).
    GrillaConsulta(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, std::vector<std::string> campos,
                   Abrir abrir);

    // Reads the grid (again): the remembered keys, when there are, choose the selected row.
    void Leer();
    // A header double click on a sortable column: sorts by it, keeping the selected row.
    void OrdenarPorColumna(int columna);
    // Remembers the keys of the selected row (before a dialog on it or a change of data).
    void RecordarFilaSeleccionada();
    int FilaSeleccionada() const { return seleccionada_; }
    ResultadoGrilla* resultado() const { return resultado_.get(); }
    // Hooks the grid's header double click, clicks, paging keys and pointer moves; handlers the
    // form set before run first (a key it sets to 0 is not moved on).
    void EnlazarEventos();

  private:
    class Fuente;
    ui::Form& form_;
    ui::Grid& grid_;
    DefinicionTabla& tabla_;
    std::vector<std::string> campos_;
    Abrir abrir_;
    std::unique_ptr<ResultadoGrilla> resultado_;
    std::shared_ptr<Fuente> fuente_;
    int seleccionada_ = 0;
};

}  // namespace forms
