#pragma once
// The value line of a treasury document (data::LineaValor, one on the session: s.LineaValor): its
// three fillers, its two texts, the abbreviations those texts use, the names of a cheque's states,
// and the two bit tests of the cheque dialog and the canje.
//
//   treasury::CargarRegistroValor(rs, s.LineaValor);                 // a stored IECARATULASVAL row
//   grid.setText(fila, 24, treasury::ArmarDetalleValor(s, s.LineaValor));
//   treasury::CargarRegistroValorGrilla(form, grid, uen, 0, 0, 1, fila, s.LineaValor);
//   ... the value dialog of the class edits s.LineaValor, the form copies it back into the row
//
// Every values grid has the same layout: class in column 1, the fields from the document number to
// the rate in 5 to 23, 25 the amount in pesos, 26 the cheque's lock key, 27 the CUIT (2 is the
// class button, 3 holds nothing, 4 the class name, 24 the detail text). The grid fill always reads
// that layout: it clears the record first, which sets the column numbers.
//
// Nothing here shows a message: a filler stops where it fails, keeping what it read; a text that
// cannot be built is the empty text; the bit tests answer 1.
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <string>

namespace treasury {

// Value classes (VAL_CLASEVALOR).
inline constexpr std::uint8_t kValorEfectivo = 1;
inline constexpr std::uint8_t kValorCheque = 2;
inline constexpr std::uint8_t kValorDeposito = 3;
inline constexpr std::uint8_t kValorTarjeta = 4;
inline constexpr std::uint8_t kValorCuentaContable = 8;
inline constexpr std::uint8_t kValorInterdeposito = 9;
inline constexpr std::uint8_t kValorChequeElectronico = 10;
inline constexpr std::uint8_t kValorCuponCredito = 11;
inline constexpr std::uint8_t kValorCuponDebito = 12;
// The classes that share the cheque dialog, texts and document rows (2, 10, 11, 12).
bool EsClaseCheque(std::uint8_t claseValor);

// Numbers 0, texts empty, amounts 0; the grid-column numbers to the common layout.
void LimpiarRegistroValor(data::LineaValor& linea);
// From the current row of a set of IECARATULASVAL: the key as stored, every other field from its
// column when it is not null (dates as "yyyymmdd"). Without a set, or at its end, the record stays
// clear; the lock key stays empty.
void CargarRegistroValor(const data::Recordset& rs, data::LineaValor& linea);
// From one row of a values grid: branch, carátula, line and direction from the arguments, every
// other field from its cell as text; a number field takes a cell that is numeric, else 0.
void CargarRegistroValorGrilla(ui::Form& ventana, ui::Grid& grilla, std::int16_t sucursal,
                               std::int32_t caratula, std::int16_t linea, std::uint8_t ingresoEgreso,
                               std::int32_t fila, data::LineaValor& registro);

// The values-grid side of a value dialog (value_lines/LineaValorGrilla.h): whether the dialog changed
// a field of the line (the key and the grid columns are not fields), and the cells of a row rewritten
// with the fields in which `nuevo` differs from `anterior`, each at its column; the other cells of the
// row stay. Answers the number of cells written.
bool DifiereRegistroValor(const data::LineaValor& anterior, const data::LineaValor& nuevo);
// `columnas`: only the fields of these grid columns (unset: every field).
int EscribirCambiosRegistroValorGrilla(ui::Form& ventana, ui::Grid& grilla, forms::DefinicionTabla& tabla,
                                       std::int32_t fila, const data::LineaValor& anterior,
                                       const data::LineaValor& nuevo,
                                       const std::function<bool(int columna)>& columnas = {});

// The detail text of the value (column 24 of the values grids and the documents' value listings):
// per class, names of banks, cards and currencies, numbers and accounts. Parts are joined with their
// separators even when empty; an interdeposit's text is cut to 80 characters.
std::string ArmarDetalleValor(data::Session& s, const data::LineaValor& linea);
// The short text of the value, for the detail of the current-account movement of a value line:
// class abbreviation, then the bank or card abbreviation and the document number, each after
// " - " and only when not empty.
std::string ArmarDetalleAbreviadoValor(data::Session& s, const data::LineaValor& linea);

// Trimmed abbreviations of a value class, a bank, a card; "" when missing or on failure.
std::string ObtenerAbreviaturaClaseValor(data::Session& s, std::uint8_t claseValor);
std::string ObtenerAbreviaturaBanco(data::Session& s, std::int16_t banco);
std::string ObtenerAbreviaturaTarjeta(data::Session& s, std::int16_t tarjeta);

// The name of a cheque or coupon state: 0 "NO EN CARTERA" ... 7 "TRANSITO"; "" for any other.
std::string ObtenerDescripcionEstadoDoc(std::uint8_t estado);

// Whether a cheque scheme allows a situation: 0 when the direction is 1 or 2, the bit is 1 (a cheque
// new to the system) or 2 (a cheque already recorded) and the scheme lacks that bit; 1 otherwise.
// Schemes: receipt and canje incoming 1, payment order and canje outgoing 3, transfers and deposit 2.
std::int16_t VerificarEsquemaCheques(std::uint8_t ingresoEgreso, std::uint8_t bitSituacion,
                                     std::uint8_t esquema);
// Whether the canje enables an imputation section: 0 when the bit is one of 1, 2, 4, 8, 16, 32 and
// the mask lacks it; 1 otherwise.
std::int16_t VerificarImputacionCanje(std::uint8_t bitSeccion, std::uint8_t mascara);

}  // namespace treasury
