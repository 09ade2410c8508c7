#pragma once
// The header of a carátula document whose kind is a voucher code of type "CB" of the accounting entity
// (the canje, the value transfer): the cash desk and its lookup, the voucher code and its lookup, and a
// code refused for its missing accounting document. Each form keeps its numbered checks and what a
// code accepted sets; these drive its boxes in the same steps.
#include "data/Session.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"

#include <cstdint>
#include <functional>
#include <string>

namespace documents {

struct EncabezadoCaratula {
    ui::Form& form;
    data::Session& s;
    ui::Frame& fondo;
    ui::TabControl& solapas;
    ui::Button& salir;
    ui::IntegerBox& caja;
    ui::TextBox& nombreCaja;
    ui::Button& ayudaCaja;
    ui::MaskBox& codigo;
    ui::Button& ayudaCodigo;
    ui::MaskBox& fechaIngreso;
    // The document's branch, the voucher codes' movement class and the code held when its box got
    // the focus (or last accepted).
    std::int16_t sucursal;
    std::int32_t claseMov;
    std::string& codigoAnterior;
    // The form's numbered check (desk 7, code 10), its field loader (the desk's name 9) and the
    // acceptance of a checked code (false when refused).
    std::function<bool(int, ui::Control&, const std::string&)> validarCampo;
    std::function<void(int, ui::Control*)> llenarCampo;
    std::function<bool()> aceptarCodigo;
    // After a code chosen in its lookup, the entry date is focused through the error state (its tab
    // shown) rather than directly.
    bool fechaConEstado = false;
};

// Leaving the desk: 0 opens its lookup; another is checked and named.
void SalirCajaCaratula(EncabezadoCaratula& e);
// The desks of the branch and the local physical UEN; the one chosen (or the one typed) checked and
// named, then the focus on the voucher code.
void AyudaCajaCaratula(EncabezadoCaratula& e);
// Leaving the code: empty opens its lookup; checked; a code other than the one held accepted.
void SalirCodigoCaratula(EncabezadoCaratula& e);
// The class's codes of the accounting entity; the one chosen (or what the box holds) checked, and a
// code chosen accepted again even when it is the one held; then the focus on the entry date.
void AyudaCodigoCaratula(EncabezadoCaratula& e);
// A code whose accounting document does not exist: said under the error state, and `anterior` back in
// its box and held.
void RechazarDocContable(EncabezadoCaratula& e, const std::string& documento, const std::string& anterior);

}  // namespace documents
