#pragma once
// "&Vencimientos" of the adjustment notes (sales and purchase): the note's total handed to the
// accounts' instalment editor, which turns it into the note's due dates. The editor stays loaded
// after it closes (the save reads its grid); the note unloads it on cancel and after a save.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <cstdint>
#include <string>

namespace vouchers {

struct EntregaVencimientos {
    data::Session& s;
    ui::Form& nota;
    const ui::DecimalBox& cotizacion;
    const ui::ComboBox& moneda;
    std::string modo;         // the note's mode ("A", "C", "B")
    std::string fecha;        // the note date as its field shows it
    std::string descripcion;  // the instalments' description for a new plan
    double total = 0;
    std::string totalTexto{};  // the total as its field shows it (the editor's plan is kept by it)
    bool automatica = false;   // an automatic exchange-difference note
    double importeDiferencia = 0;
    // A plan whose instalments may be negative (the purchase exchange-difference notes).
    bool permiteNegativos = false;
    // True: another total replaces only the editor's total; false: it sets the plan up again.
    bool otroTotalSoloReemplaza = false;
    // False: the plan is set up without showing the editor (a voucher nobody types, batch invoicing).
    bool mostrar = true;
};

// The editor opened on the note's total; `totalEntregado` is the total it last took (as the field
// shows it), kept by the note and updated here. Nothing opens for a total not above 0 (a loaded
// editor is emptied). True when the editor was shown (or, not to be shown, its plan set up).
bool AbrirVencimientosNota(const EntregaVencimientos& e, std::string& totalEntregado);

}  // namespace vouchers
