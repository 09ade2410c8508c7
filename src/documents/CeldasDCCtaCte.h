#pragma once
// The D/C current-account grid of a treasury document (the receipt's, the payment order's) in entry
// mode, written once: the cell checks of a note (the account with the user's restrictions, the D/C
// code with its ledger account, the side and the amount), the refill of the cells that follow a
// changed account or code, and the two "..." lookups. Both grids lay the notes out alike: 2 "Cuenta"
// (UEN in two digits and the account), 4 and 5 the account's record and name, 6 "Código D/C" (type and
// code), 8 to 13 the code's record and data, 14 "Detalle", 15 the side and 16 "Monto $".
//
//   documents::CeldasDCCtaCte c(form, s, Grilla(2), StabSolapas, SfrmFondo, {PR_CuentaDC, PR_CodigoDC},
//                               Action, [this] { LlenarCampo(40); });
//   ganchos.validarCelda = [&](int f, int col) { return c.ValidarCelda(f, col); };
#include "data/Session.h"
#include "documents/GrillaDocumento.h"
#include "documents/LineasCaratula.h"
#include "forms/Libreria.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace documents {

namespace coldc {
inline constexpr int Cuenta = 2, BotonCuenta = 3, RecordCuenta = 4, Nombre = 5, Codigo = 6, BotonCodigo = 7,
                     RecordCodigo = 8, Denominacion = 9, Vision = 13, Detalle = 14, DH = 15, Monto = 16;
}

// The account lookup (MFRMGrillaMaestroCuentas, every account), `fondo` repainted after it: the chosen
// account as a D/C cell shows it (the UEN in two digits and the code); nullopt when none was chosen.
std::optional<std::string> ElegirCuentaDC(data::Session& s, ui::Container& fondo);
// The D/C code lookup (MFRMAyuCodComprobante of entity type 1 and origin 2): the chosen row's type and
// code; nullopt when the lookup was closed without a choice.
std::optional<std::string> ElegirCodigoDC(forms::Formulario& form, data::Session& s, ui::Container& fondo);

class CeldasDCCtaCte {
  public:
    // `accion`: the form's mode (its operation letter for the restrictions); `fondo`: the frame
    // repainted after a lookup; `totales`: the refresh of the grid's debit and credit totals.
    CeldasDCCtaCte(forms::Formulario& form, data::Session& s, GrillaDocumento& grilla,
                   ui::TabControl& solapas, ui::Container& fondo, BusquedasDCCtaCte busquedas,
                   std::uint8_t accion, std::function<void()> totales);

    // True when the cell may stay; otherwise its message was shown under the form's error state.
    // "Cuenta": required; with both parts the user's restrictions on entity type 1 (a check that
    // cannot read them refuses), then the account's row. "Código D/C": required, its row, its ledger
    // account. The side "D" or "H"; the amount required and not 0, of any sign. An unexpected error is
    // shown and refuses the cell, so that no unchecked note reaches the save.
    bool ValidarCelda(int fila, int columna);
    // An accepted account or code that differs from its text on entry refills its dependent cells (the
    // code's side among them); the amount refreshes the totals.
    void ActualizarCelda(int fila, int columna);
    // The "..." of columns 3 (account lookup) and 7 (D/C code lookup of entity type 1 and origin 2) on
    // a row up to the first empty one: a choice is written and checked (refused: the former text back
    // and the cell in edit); the code's lookup closed without a choice checks the cell too.
    void ButtonClicked(int columna, int fila);

  private:
    void Llenar(int fila, int columna);
    bool Rechazar(const std::string& mensaje);

    forms::Formulario& form_;
    data::Session& s_;
    GrillaDocumento& grilla_;
    ui::TabControl& solapas_;
    ui::Container& fondo_;
    BusquedasDCCtaCte busquedas_;
    std::uint8_t accion_;
    std::function<void()> totales_;
};

}  // namespace documents
