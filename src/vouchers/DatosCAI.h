#pragma once
// The supplier's voucher-book data on the header of a voucher received from others (the livestock
// settlement, the purchase adjustment note): the CAI, its due date and the fiscal-printer flag, filled
// from the registered book of the supplier's CUIT, letter, point of sale and number, or chosen in the
// voucher-book register ("&Registrar CAI"). Written once for every form that carries the three fields.
#include "data/Session.h"
#include "platform/ui/Ui.h"

#include <functional>

namespace vouchers {

struct CamposCAI {
    data::Session& s;
    ui::Form& form;
    ui::TextBox& cai;
    ui::DateBox& vencimiento;
    ui::TextBox& fiscal;
    ui::DateBox& fecha;  // the voucher date the due date is held against
    ui::Button& grabar;  // disabled while the CAI is past due
    ui::MaskBox& cuit;   // the supplier's CUIT as the account frame shows it
    ui::TextBox& letra;
    ui::IntegerBox& puntoVenta;
    ui::IntegerBox& numero;
};

// The checks of the three fields when they are left ("Valor invalido" for an empty CAI or a flag
// other than "S"/"N", the due date by ValidarVencimientoCAI); none runs while `saliendo` says the
// user is leaving the form.
void ConectarCamposCAI(const CamposCAI& c, std::function<bool()> saliendo);

// True when the due date is a valid date not before the voucher date; otherwise its message, and a
// past-due CAI disables saving. A valid one enables saving.
bool ValidarVencimientoCAI(const CamposCAI& c);

// The book that holds the typed number fills the three fields; no book leaves them as they were.
void CompletarCAITalonario(const CamposCAI& c);

// "&Registrar CAI": the voucher-book register in selection mode for the supplier's book; its chosen
// CAI, due date (unless not set) and flag are taken back. Nothing opens while the CAI is empty unless
// `sinCAI` (the purchase note, where the register is where an unknown CAI is chosen). An error shows
// "Numero: <n>" and its description ("Mensaje de Error") and leaves the fields as they were. The focus
// then goes to the voucher date.
void RegistrarCAI(const CamposCAI& c, bool sinCAI = false);

}  // namespace vouchers
