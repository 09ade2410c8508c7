#pragma once
// The values grid's side of a value dialog, written once for every values grid (receipt, payment
// order, canje, transfer, deposit): the row into the session's value line (CargarRegistroValorGrilla),
// a copy kept, the dialog of the line's class opened by name, the line compared with the copy and only
// the changed fields written back into the row's cells; the document then recomputes its totals.
//
//   treasury::PedidoValorGrilla p{documento, SsprValores, tablaValores, fila, uenRecibo, 1};
//   p.propiedades = {{"FI_CodigoMoneda", moneda}, {"FI_Cambio", cambio}, {"FI_MonedaFija", 0}};
//   if (treasury::EditarValorGrilla(s, p)) RecalcularTotales();
#include "data/Session.h"
#include "forms/Aperturas.h"
#include "forms/DefinicionTabla.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace treasury {

// The dialog of a value class: 1 MFRMValorEfectivo; 2, 10, 11, 12 MFRMValorCheque; 3
// IEMFRMValorDeposito; 4 IEMFRMValorTarjeta; 8 MFRMValorCuentaContable; 9 IEMFRMValorInterdeposito;
// "" for any other class.
std::string FormularioClaseValor(std::uint8_t claseValor);

// What a values grid hands the dialog of one of its rows.
struct PedidoValorGrilla {
    ui::Form& documento;  // FI_Formulario
    ui::Grid& grilla;
    forms::DefinicionTabla& tabla;
    std::int32_t fila;           // FI_Fila
    std::int16_t sucursal;       // the document's branch, into the line
    std::uint8_t ingresoEgreso;  // 1 an incoming values grid, 2 an outgoing one
    std::uint8_t Action = 2;     // 2 edit, 4 view
    bool pasarGrilla = false;    // FI_SpreadValores: the grid itself, or none (the cash line's)
    // The dialog's other inputs (FI_CodigoMoneda, FI_Cambio, FI_MonedaFija and its own).
    std::vector<forms::PropiedadApertura> propiedades = {};
    // The check of the row's class once the dialog's answer has put the columns that decide it into
    // the row (the currency of a cash line, a cheque's document class and origin, a ledger line's
    // account); unset: none.
    std::function<bool()> validarClase = {};
};

// What a dialog did to its row.
enum class ResultadoValorGrilla {
    SinCambios,  // left without accepting, or accepted without a change; the row as it was
    Aceptado,    // the changed fields in the row (a deposit or interdeposit line of origin "0" incoming, "1"
                 // outgoing)
    Rechazado,   // the class refused with the new columns: those columns emptied again
};

// Opens the dialog of the row's class on the row; true when it changed the line, whose changed fields
// are then in the row. A class without a dialog opens nothing; a dialog not built yet says so.
bool EditarValorGrilla(data::Session& s, const PedidoValorGrilla& pedido);
// The same with the class checked in between: the columns that decide it written first, then
// `validarClase`; refused, those columns are emptied and nothing else is written.
ResultadoValorGrilla EditarValorGrillaClase(data::Session& s, const PedidoValorGrilla& pedido);

}  // namespace treasury
