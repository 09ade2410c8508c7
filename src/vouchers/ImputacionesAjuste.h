#pragma once
// The imputation grid of the adjustment notes (sales and purchase alike): one row per ledger
// account charged on the debit or credit side, whose net is the note's net. The grid's layout, the
// checks of a cell left, of a typed account and of the whole grid, and the net summed in cents live
// here once; each note keeps its own defaults and totals.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <functional>
#include <string>

namespace vouchers {

struct ColumnasImputacion {
    static constexpr int Cuenta = 1, Descripcion = 2, Lado = 3, Importe = 4;
};

// Headings, widths and formats of the four columns; the name column is locked.
void PrepararGrillaImputaciones(ui::Grid& g);
// Column 1 edited with the ledger-account mask of the treasury parameters (when loaded).
void AplicarMascaraCuenta(const data::Session& s, ui::Grid& g);

// The refusal of an account class a note may not impute; nullptr for an accepted class.
const char* MensajeClaseCuenta(const std::string& clase);

// The account typed in a row: found in the chart (its name shown), else chosen in the chart lookup;
// then refused when it belongs to another module. True = the cell keeps the focus. The account
// found or chosen is written into `colCuenta` in its dotted display form, the name into
// `colDescripcion` (0: not shown).
bool ValidarCuentaImputacion(data::Session& s, ui::Form& form, ui::Grid& g, int fila,
                             const std::string& codigo, const std::string& codigoComprobante,
                             int colCuenta = ColumnasImputacion::Cuenta,
                             int colDescripcion = ColumnasImputacion::Descripcion);

// The check of a cell left (side "D"/"H" upper-cased, amount above 0); the account column through
// `validarCuenta` (True = stay).
void ValidarCeldaImputacion(ui::Host& host, ui::Grid& g, int col, int fila, bool& cancel,
                            const std::function<bool(int, const std::string&)>& validarCuenta);

// Every row from `desde` to the last has an account, a side and an amount above 0.
bool RenglonesCompletos(const ui::Grid& g, int desde = 1);

// The grid's net (debits minus credits), summed in cents so that amounts that cancel give exactly
// zero; refused (False, with its message) when zero or on the note's own side `afectacion`. The
// absolute net goes to `neto` when accepted.
bool CalcularNetoImputaciones(ui::Host& host, const ui::Grid& g, const std::string& afectacion, double& neto);

}  // namespace vouchers
