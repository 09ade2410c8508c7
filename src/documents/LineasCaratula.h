#pragma once
// The stored lines of a carátula in a treasury document's grids (the receipt's, the payment order's
// where the columns agree): the loader every detail grid runs, and the cell fillers of the
// current-account, D/C current-account, D/C accounting and values grids. A filler writes one cell
// from a stored line (`linea`: the detail set positioned on the line) or, given no line (nullptr),
// only what the row itself and its lookups give; a line at its end, or a null column, writes the
// column's default. A failure inside a filler shows the error box and leaves that cell as it was.
//
//   documents::GrillaLineas g{form, grid, tabla, s};
//   documents::LlenarGrillaDetalle(g, [&] { abrir(); return &detalle; },
//                                  [&](int fila) { for (c...) LlenarCeldaCtaCte(g, fila, c, &detalle); },
//                                  true, false);
#include "business/CuentaContable.h"
#include "data/Recordset.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace documents {

// The grid a loader or filler writes, with its table definition.
struct GrillaLineas {
    ui::Form& form;
    ui::Grid& grid;
    forms::DefinicionTabla& tabla;
    data::Session& s;
};

// The frame of a stored-lines loader: hourglass and no repainting; `cargar` fills the grid and answers
// the number of stored lines; the definition's rows (first 1, offset 0, that count); `filaNueva` adds
// one empty row, `posicionar` activates row 1 (when there is one). A failure stops the load there with
// the error box; the grid is repainted and the pointer restored.
void CargarGrillaDetalle(const GrillaLineas& g, const std::function<std::int32_t()>& cargar, bool posicionar,
                         bool filaNueva);
// The lines of an open detail set (0 without an object or at its end).
std::int32_t ContarDetalle(data::Session& s, data::Recordset* detalle);
// The local currency's code (PAR_GEN_MONEDAPESOS); inside a loader it is read once for the whole load.
std::int32_t MonedaPesos(const data::Session& s);

// Loads a grid from its detail: hourglass and no repainting; the grid emptied; `abrir` opens the
// detail (and answers it; no object, or a set at its end, loads no row); MaxRows set once to the count;
// `llenarFila` for each stored row from 1, the set standing on it; the set back on its first row; the
// definition's rows; `filaNueva` adds one empty row, `posicionar` activates row 1 (when there is one).
// A failure stops the load there with the error box; the grid is repainted and the pointer restored.
void LlenarGrillaDetalle(const GrillaLineas& g, const std::function<data::Recordset*()>& abrir,
                         const std::function<void(int fila)>& llenarFila, bool posicionar, bool filaNueva);

// The stored columns of a line that LlenarFilaCtaCte and LlenarFilaDCContabilidad (and their cell
// fillers) read, every one by name: a detail set of only these shows each of their cells as a set of
// every column does.
std::span<const std::string_view> ColumnasLineaCtaCte();
std::span<const std::string_view> ColumnasLineaDCContabilidad();

// The lines paid ("Cta. Cte.", 29 columns): the instalment's entity and account, voucher, code data
// (columns 10 and 11 read cells 1 and 4 of the row), grouping, date, description, instalment, side,
// currency, debt, rates and payment.
void LlenarCeldaCtaCte(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea);
// Every cell of one row of that grid, in ascending order, each as LlenarCeldaCtaCte writes it (each
// failure shows its error box and leaves that cell alone), the line read once for the row; `propia`,
// when given, is asked first for each column and answers true when it wrote that cell itself.
void LlenarFilaCtaCte(const GrillaLineas& g, int fila, const data::Recordset* linea,
                      const std::function<bool(int columna)>& propia = {});

// The document's lookups a D/C row keeps open while it is filled: the account (MAESTROCUENTAS) and the
// D/C code (IETCOMPROBTCODIGO); the accounting concept (IECONCONTABLES) and the ledger account. The
// row filler closes them after the row.
struct BusquedasDCCtaCte {
    data::Recordset& cuenta;
    data::Recordset& codigo;
    void cerrar() { cuenta.reset(), codigo.reset(); }
};
struct BusquedasDCContabilidad {
    data::Recordset& concepto;
    data::Recordset& cuenta;
    // The ledger's account layout, read from the parameters at its first use, and the internal code of
    // each account typed, coded by that layout at its first row: kept past `cerrar`, as the parameters
    // do not change while one grid's lines are loaded, copied or saved, and its lines name a handful
    // of accounts.
    mutable std::optional<business::FormatoCuenta> formato{};
    mutable std::unordered_map<std::string, std::string> internas{};
    void cerrar() { concepto.reset(), cuenta.reset(); }
};

// The D/C lines on accounts (16 columns).
void LlenarCeldaDCCtaCte(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                         const BusquedasDCCtaCte& b);
// The ledger's account layout, read from the parameters once while `b` lives.
const business::FormatoCuenta& FormatoDCContabilidad(const GrillaLineas& g, const BusquedasDCContabilidad& b);
// The internal code of an account typed on a ledger line (business::CodificarCuentaContable by the
// ledger's layout), worked out once per typed text while `b` lives.
const std::string& CodigoCuentaDCContabilidad(const GrillaLineas& g, const BusquedasDCContabilidad& b,
                                              const std::string& tipeada);
// The D/C lines on the ledger (22 columns): a concept line ("CT") or an account line ("CB") and the bank
// voucher it carries; the concept is the branch's (`sucursal`, the document's shown in its header).
void LlenarCeldaDCContabilidad(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                               std::int16_t sucursal, const BusquedasDCContabilidad& b);
// Cells 1 to `hasta` of one row of that grid, in ascending order, each as LlenarCeldaDCContabilidad
// writes it (each failure shows its error box and leaves that cell alone), the line's columns found once
// for the row; the account's name is read alone, and `b.cuenta` is left closed.
void LlenarFilaDCContabilidad(const GrillaLineas& g, int fila, int hasta, const data::Recordset* linea,
                              std::int16_t sucursal, const BusquedasDCContabilidad& b);
// The values (26 columns): the class with its lookup `claseValor`, the value line's fields, its detail
// (from the stored line, or rebuilt from the row for the document's branch and direction) and an empty
// lock key.
void LlenarCeldaValores(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                        std::int16_t sucursal, std::uint8_t ingresoEgreso, data::Recordset& claseValor);
// Cells 1 to `hasta` of one row of that grid, in ascending order, each as LlenarCeldaValores writes it
// (each failure shows its error box and leaves that cell alone), the line's columns found once for the
// row; the class's name is read alone, and `claseValor` is left closed.
void LlenarFilaValores(const GrillaLineas& g, int fila, int hasta, const data::Recordset* linea,
                       std::int16_t sucursal, std::uint8_t ingresoEgreso, data::Recordset& claseValor);

// The payment order's current-account grid (40 columns): the receipt's columns where they agree; the
// stored amounts and rate as they are (empty without them); the vale the line belongs to (27 to 29,
// from IMD_BAN_CLAVEMOVIMIENTO) and its prefix "(V-letter-UEN-number)" before the description; the
// request (35 to 37); 38 to 40 "0". Columns 16, 26 and 30 to 34 are never written.
void LlenarCeldaCtaCtePago(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea);

// The payment-order request a stored line came from, in three cells from `primera`: its branch
// (IMD_POPSUCURSAL), carátula (IMD_POPNUMERO) and number (read when both are above 0); "0" each without.
// Other columns are left as they are.
void LlenarCeldaPop(const GrillaLineas& g, int fila, int columna, int primera, const data::Recordset* linea);

// The sundry vouchers paid (29 columns): the voucher's branch and id from the line's key, its type and
// code, its letter, point of sale and number (and the columns 26 to 29) from the voucher record
// `comprobante`, which column 6 opens and the row filler closes after the row; the date, description,
// instalment, side, currency and amounts; the request in 23 to 25. Columns 12 and 22 are never written.
void LlenarCeldaVarios(const GrillaLineas& g, int fila, int columna, const data::Recordset* linea,
                       data::Recordset& comprobante);

}  // namespace documents
