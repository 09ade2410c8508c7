#pragma once
// Control and cell value binding. Forms move values between the database and the screen as
// unformatted text (an amount as its digits and ".", a date in its stored layout such as
// "yyyymmdd", a flag as "1"/"0"); these operations translate between that text and what a control
// or a grid cell shows, by control kind (cell type) and date format code.
//
// Format codes name the stored layout of a date; masked controls and pattern cells hold the date
// as digits in display order (day, month, year):
//   "DDMMAAAA"  ddmmyyyy     "DD/MM/AAAA"  dd/mm/yyyy    "AAAAMMDD"  yyyymmdd
//   "AAAAMM"    yyyymm       "AAAA/MM/DD"  yyyy/mm/dd
// A value of another length than the code names passes unchanged. The partial codes ("DD",
// "MM", "AAAA", "DDMM", "MMAAAA", "DD/MM", "MM/AAAA", "MMDD", "MM/DD", "AAAA/MM") neither write nor
// read; no code (or an unknown one) passes the value unchanged.
//
// Type codes of the read operations: "TXT" text, "LNG" whole number, "CUR" amount, "BYT" option
// index, "BOO" flag.
#include "forms/DefinicionTabla.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Lists.h"

#include <cstdint>
#include <optional>
#include <string>

namespace forms {

// Shows a stored value in a control; `valor` comes back empty when the operation blanked it.
void CMAsignaControl(ui::Form& form, ui::Control& control, bool blanquearCero, const std::string& formato,
                     std::string& valor);
// The control's value as stored text; the type code goes to `tipo` when given.
std::string CMObtieneValorControl(ui::Form& form, ui::Control& control, bool textoCombo, bool ceroSiVacio,
                                  const std::string& formato, std::int16_t indiceOpcion = -1,
                                  bool comillas = false, std::string* tipo = nullptr);
// Shows a stored value in a cell and marks the table definition modified.
void AsignarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                  bool blanquearCero, const std::string& formato, std::string& valor);
// The same for a value the caller gives up (a load's cells): it goes into the cell without a copy.
void AsignarCelda(ui::Form& form, ui::Grid& grid, DefinicionTabla& tabla, int fila, int columna,
                  bool blanquearCero, const std::string& formato, std::string&& valor);
std::string ObtenerCelda(ui::Form& form, ui::Grid& grid, int fila, int columna, bool ceroSiVacio,
                         const std::string& formato, bool comillas = false, std::string* tipo = nullptr);

// ObtenerCelda's plain read (no zero for an empty cell, no format, no quotes, no type code) into
// `destino`, whose room is kept from read to read: a cell holding its own value is copied from where
// it stands (a listing copy reads thousands of cells).
void ObtenerCeldaEn(ui::Form& form, ui::Grid& grid, int fila, int columna, std::string& destino);
// The same read without its copy: the text where it stands (in the grid, valid until the grid changes,
// or one of the fixed texts of the read) when it stands somewhere, else built into `respaldo`, which
// is then what is returned.
const std::string& LeerCeldaPlana(ui::Form& form, ui::Grid& grid, int fila, int columna,
                                  std::string& respaldo);

std::int32_t CMBuscaItemDataCombo(ui::Form& form, ui::Control& control, const std::string& itemData);
std::int32_t ObtenerItemDataCombo(const ui::ComboBox& combo);
// The text of a combo item read from a table: the code as "###" padded to three characters, " - ",
// and the name in capitals padded to `ancho` characters; a longer name is shown whole.
std::string TextoItemCombo(const db::Value& codigo, const db::Value& nombre, std::size_t ancho);
// Refills a combo with one item per row (TextoItemCombo of the two columns; the item data the code,
// 0 when null or not numeric), with no selection; the item chosen before is chosen again when it is
// still listed. Without rows (a failed read) the combo stays empty.
void LlenarComboCodigos(ui::ComboBox& combo, const std::optional<db::RecordSet>& filas, const char* codigo,
                        const char* nombre, std::size_t ancho);
// A control by name (and class) on the given form, or on the first open form named `nombreFormulario`.
// Option buttons match by their index, or, with index -1, the one that is set.
bool BuscarControl(ui::Host& host, ui::Form* form, const std::string& nombreFormulario,
                   const std::string& nombreControl, const std::string& clase, ui::Control*& encontrado,
                   std::int16_t indiceOpcion = -1);

void DescomponerFecha(const std::string& fecha, const std::string& formato, std::int16_t& dia,
                      std::int16_t& mes, std::int16_t& anio);
std::string ComponerFecha(std::int16_t dia, std::int16_t mes, std::int16_t anio, const std::string& formato);
db::Value NuloATexto(const db::Value& valor);
// A cell through the grid: kind "S" reads the stored value, anything else the shown text; Null
// outside the grid.
db::Value LeerCeldaGrilla(const ui::Grid& grid, int columna, int fila, const std::string& tipo);

// The conversions by format code, for callers that hold the digits themselves.
std::string FechaAControl(const std::string& valor, const std::string& formato);
std::string FechaDeControl(const std::string& digitos, const std::string& formato);
// The text a read returns for an empty masked control or pattern cell with the zero flag.
std::string ValorVacioFormato(const std::string& formato);
// Wrapped in single quotes with inner quotes doubled (the read operations' quote flag).
std::string EntreComillas(const std::string& texto);

}  // namespace forms
