#pragma once
// The current-account grid of a treasury document (the receipt's, the payment order's): the cells of
// the payment a user edits, written once. Both grids keep the debt in the same columns: 18 "Mo", 20
// "Deuda", 23 "Cambio" (the rate of the payment), 24 "Deuda $" and 25 "Pago $". A foreign row (its
// currency not the local one) pays "Deuda" × "Cambio"; a local row pays in pesos and has no rate.
//
//   documents::CeldasCtaCte c(form, s, SsprCtaCte, subArea, StabSolapas, [this] { LlenarCampo(37); });
//   ganchos.validarCelda = [&](int f, int col) { return c.ValidarCelda(f, col); };
//
// It also holds the imputation by age both documents offer: the chosen rows given back with their
// locks and the grid emptied.
#include "forms/DefinicionTabla.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace documents {

namespace colcuota {
inline constexpr int Moneda = 18, Deuda = 20, Cambio = 23, DeudaPesos = 24, Pago = 25;
// "Deuda" is in the debt's own currency: four decimals for a foreign one (its rate's precision), the two
// of every peso amount for a local one.
inline constexpr int DecimalesDeudaMoneda = 4, DecimalesPesos = 2;
}  // namespace colcuota

// Whether the currency code `moneda` (a cell's or a column's text) is the local one; empty or not a
// number counts as local.
bool EsMonedaPesos(const data::Session& s, const std::string& moneda);
// Shows the row's "Deuda" (`columna`) with the decimals of its currency (colcuota); the value is kept.
void FormatoDeuda(ui::Grid& g, int fila, bool local, int columna = colcuota::Deuda);

// Where a grid of instalments keeps a row's debt and payment, and the columns a click lands from on
// "Pago $" in a local row. `pagoSigueCambio`: a new rate makes the payment the whole debt at that rate
// (the current account's rule; the payment order's sundry grid recomputes only "Deuda $").
struct ColumnasCuota {
    int moneda = colcuota::Moneda, deuda = colcuota::Deuda, cambio = colcuota::Cambio,
        deudaPesos = colcuota::DeudaPesos, pago = colcuota::Pago;
    std::vector<int> haciaPago = {13, 14, 15, 17, 18, 20, 21, 22, 23};
    bool pagoSigueCambio = true;
};

// The sundry vouchers' grids (the payment order's, the canje's): 14 "Mo", 16 "Deuda", 19 "Cambio",
// 20 "Deuda $", 21 "Pago $", a click on 9 to 19 of a local row landing on the payment; a new rate
// recomputes only "Deuda $".
ColumnasCuota ColumnasCuotaVarios();

class CeldasCtaCte {
  public:
    // `totales`: the refresh of the grid's totals after a payment changed.
    CeldasCtaCte(ui::Form& form, data::Session& s, ui::Grid& grilla, int subArea, ui::TabControl& solapas,
                 std::function<void()> totales, ColumnasCuota columnas = {});

    std::int16_t MonedaPesos() const;
    // Column 18; empty or not a number counts as the local currency.
    bool EsMonedaLocal(int fila) const;
    // "Deuda" times "Cambio" (an unusable rate counts as 1).
    db::Currency DeudaAlCambio(int fila) const;
    // A validation message under the form's error state (the grid's tab forward, the grid focused).
    void Aviso(const std::string& mensaje) const;

    // "Cambio": present and above 0. "Pago $": present and not 0, not negative, and not above "Deuda $"
    // (in a foreign row recomputed first at the row's rate where the payment follows the rate). Other
    // cells pass. An unexpected error is shown and refuses the cell, so that nothing unchecked stays in
    // the grid.
    bool ValidarCelda(int fila, int columna) const;
    // A new "Cambio" in a foreign row recomputes "Deuda $" (and, where the payment follows the rate,
    // makes the payment that whole debt and refreshes the totals); a changed "Pago $" refreshes the
    // totals.
    void ActualizarCelda(int fila, int columna) const;
    // In a local row a click on the voucher's cells or the rate lands on "Pago $".
    int ColumnaDestino(int fila, int columna) const;

  private:
    forms::DefinicionTabla& tabla() const;

    ui::Form& form_;
    data::Session& s_;
    ui::Grid& grilla_;
    int subArea_;
    ui::TabControl& solapas_;
    std::function<void()> totales_;
    ColumnasCuota c_;
};

// The imputation by age of the current-account box `casilla`: unticked, the selection button comes
// back; ticked, the rows are given back with their locks (the lock table by each key) after the
// confirmation (Cancel unticks the box and keeps the grid), the grid emptied and `vaciada` run; then
// the selection button is disabled. Nothing is asked of an empty grid.
void ImputarPorAntiguedad(ui::Form& form, data::Session& s, ui::Grid& grilla, forms::DefinicionTabla& tabla,
                          int columnaClave, ui::CheckBox& casilla, ui::Button& seleccion,
                          const std::function<const char*(const std::string& clave)>& tablaBloqueo,
                          const std::function<void()>& vaciada);

}  // namespace documents
