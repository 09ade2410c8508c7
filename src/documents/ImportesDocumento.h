#pragma once
// The amount rule every treasury document's save applies to what the user gave: an amount is an exact
// decimal with at most the field's decimals, within what the company's amount columns keep exactly on
// both engines (13 whole digits: 15 significant digits with the cents, which a binary double still
// carries exactly, where a procedure's parameter is a double and where SQLite stores the amount as
// one), and of the sign the field allows. A refused amount is named in one box, before anything is
// written.
//
//   if (!documents::VerificarImporteCaja(host(), FdblComision, "Comisión", SignoImporte::NoNegativo))
//       return false;
//
// The values grids' rows (receipt, payment order, canje, transfer, deposit) are checked with
// VerificarValoresGrilla: "Total Moneda" and "Total $" not negative (a cheque coming in above zero), and a
// cheque's or coupon's number
// by treasury::CausaNumeroChequeInvalido.
#include "forms/DefinicionTabla.h"
#include "platform/db/Value.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Host.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace documents {

enum class SignoImporte : std::uint8_t {
    Positivo,    // above zero (an empty field is refused)
    NoNegativo,  // zero (or empty) or above
    Cualquiera,  // either sign
};

// The largest amount a document takes, as it is shown.
inline constexpr std::string_view kImporteMaximo = "9,999,999,999,999.99";

// Why the amount in `texto` is refused ("no es un número", "no puede ser negativo", ...); empty when it
// passes. The text is read as ui::numberInput reads what is typed; an empty text is zero.
std::string CausaImporteInvalido(std::string_view texto, SignoImporte signo, int decimales = 2);
// The same within a field's own maximum (a canonical number, below the rule's): an amount above it, or
// too long for any amount, is refused naming that maximum ("supera el máximo de 999.999").
std::string CausaImporteInvalido(std::string_view texto, SignoImporte signo, int decimales,
                                 const std::string& maximo);
// The amount of a text that passed; zero for an empty one.
db::Currency ImporteExacto(std::string_view texto);

// The box "Importe inválido en <campo>: <causa>." when the amount is refused; true when it passes.
bool VerificarImporte(ui::Host& host, std::string_view texto, const std::string& campo, SignoImporte signo,
                      int decimales = 2);
// A number box: its text when it holds no number (so that "abc" is named, not read as zero), else its
// value.
bool VerificarImporteCaja(ui::Host& host, const ui::Edit& caja, const std::string& campo, SignoImporte signo,
                          int decimales = 2);
// The text of a number box or cell that the rule reads.
std::string TextoImporteCaja(const ui::Edit& caja);

// The rows 1 to `filas` of a values grid (the common layout of treasury::LineaValor): each row's
// "Total Moneda" (22) and "Total $" (25) not negative, with up to 4 decimals ("Total $" above zero for a
// cheque, e-cheque or coupon that comes in, `ingreso`: it enters the portfolio at that amount), and the
// document number (5) of a cheque, e-cheque or coupon by its class (1). `grilla` names the grid in the box
// ("Valores", "Valores Ingreso"). `aviso` shows the box (the document's validation state); unset: a plain box
// on the host.
bool VerificarValoresGrilla(ui::Host& host, const ui::Grid& g, int filas, const std::string& grilla,
                            bool ingreso, const std::function<void(const std::string& mensaje)>& aviso = {});
// What VerificarValoresGrilla would say of the rows, "" when they pass: a form's check of its values total
// asks it first, so that a value that is no number is named rather than summed as zero.
std::string CausaValoresGrilla(const ui::Grid& g, int filas, const std::string& grilla, bool ingreso);

}  // namespace documents
