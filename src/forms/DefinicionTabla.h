#pragma once
// The grid engine: the table definition each browse or edit grid is described by, and the
// operations on its rows, columns and cells as shapes (painting the active and the marked row,
// finding editable columns, activating a cell, clearing and locking blocks, the empty-row test).
// Every operation but LimpiarDefinicionTabla takes the owning form first; its host shows the
// error messages. Rows and columns are the grid's (0 is the header).
#include "forms/DefinicionColumna.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {

// Grid kinds (`TipoGrilla`).
inline constexpr std::uint8_t kGrillaConsulta = 1;        // browse grid painted by whole rows
inline constexpr std::uint8_t kGrillaEdicion = 2;         // edit grid
inline constexpr std::uint8_t kGrillaConsultaDesde2 = 3;  // browse grid painted from column 2

namespace colores {
inline constexpr ui::Color FilaActiva = ui::rgb(0, 0, 0);
inline constexpr ui::Color TextoFilaActiva = ui::rgb(255, 255, 255);
inline constexpr ui::Color FilaMarcada = ui::rgb(0, 0, 128);
inline constexpr ui::Color TextoFilaMarcada = ui::rgb(255, 255, 255);
inline constexpr ui::Color FilaNoMarcada = ui::rgb(255, 255, 255);
inline constexpr ui::Color TextoFilaNoMarcada = ui::rgb(0, 0, 0);
}  // namespace colores

struct DefinicionTabla {
    std::uint8_t TipoGrilla = 0;
    std::int16_t ColumnaOrden = 0;
    std::int32_t PrimeraFila = 0;
    std::int32_t Desplazamiento = 0;
    std::int32_t CantidadFilas = 0;
    std::int32_t FilaMarcada = 0;
    std::int32_t FilaEnEdicion = 0;
    // The row a browse grid shows highlighted: the host moves the active cell before the click
    // handler runs, so the active row is no longer the one to repaint plain.
    std::int32_t FilaResaltada = 0;
    bool PrimerIngreso = false;
    bool Modificada = false;
    bool RecargaHabilitada = false;
    std::string OrdenPorDefecto;
    bool PermiteAgregar = false;
    bool PermiteBorrar = false;
    std::int32_t MaximoFilas = 0;
    std::vector<DefinicionColumna> Columnas;  // entry n-1 describes grid column n

    std::int16_t CantidadColumnas() const { return static_cast<std::int16_t>(Columnas.size()); }
    // Column n (from 1); throws std::out_of_range outside 1..CantidadColumnas.
    DefinicionColumna& Columna(int n);
    const DefinicionColumna& Columna(int n) const;
};

// Empties every field (numbers and flags 0, texts and the column list empty).
void LimpiarDefinicionTabla(DefinicionTabla& tabla);
// The set-up values of a browse (kind 1 or 3) or edit (kind 2) grid, one "TXT" column per grid
// column; the form then sets the columns that differ.
void InicializarDefinicionTabla(DefinicionTabla& tabla, const ui::Grid& grid, std::uint8_t tipoGrilla,
                                const std::string& ordenPorDefecto = "");

bool EsColumnaEditable(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int columna);
int BuscarPrimeraColumna(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla);
int BuscarUltimaColumna(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla);
int BuscarColumnaSiguiente(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int columna);
int BuscarColumnaAnterior(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int columna);

bool DesactivarFilaActiva(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla);
// A browse grid activates and paints row `fila`; an edit grid activates the editable cell
// reached from `columna` in the direction "DER" (default) or "IZQ" (no column: the first one).
bool PosicionarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila,
                     bool editModePermanent = false, std::optional<int> columna = std::nullopt,
                     const std::string& direccion = "DER");
bool PosicionarCeldaEdicion(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                            bool editModePermanent);
void PosicionarCursorGrilla(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla);

void MarcarFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila);
void DesmarcarFila(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla);

bool LimpiarGrilla(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla);
void LimpiarBloque(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna, int fila2,
                   int columna2);
void BloquearCeldas(ui::Form& form, ui::Grid& grid, int fila, int columna, int fila2, int columna2);
void DesbloquearCeldas(ui::Form& form, ui::Grid& grid, int fila, int columna, int fila2, int columna2);
// Locks the cells of one row named by three-digit column numbers at characters 1, 5, 9, ...
void BloquearColumnasFila(ui::Form& form, ui::Grid& grid, int fila, const std::string& columnas);

// True when no visible editable cell of the row holds a value.
bool EsFilaVacia(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila);

// The block of LimpiarBloque and BloquearCeldas: a row range with fila <= 0 or fila2 < fila is
// every row, a column range with columna <= 0 or columna2 < columna every column.
ui::Block BloqueDeRango(int fila, int columna, int fila2, int columna2);

}  // namespace forms
