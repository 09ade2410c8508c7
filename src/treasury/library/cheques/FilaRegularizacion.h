#pragma once
// The regularisation of a rejected cheque as a row of the canje's accounting grid: the type letter,
// the rejected value and the amount that settles it. The canje reads a row into the five values the
// regularisation dialog (IEMFRMRegulCheque) edits, opens the dialog by name with them, and rewrites
// the row when it gave back other values:
//
//   treasury::Regularizacion antes = treasury::LeerFilaRegularizacion(grilla, fila);
//   forms::Apertura a{s, "IEMFRMRegulCheque"};
//   a.propiedades = treasury::PropiedadesRegularizacion(antes, 2);
//   forms::AbrirFormulario(a);
//   treasury::Regularizacion despues = treasury::RegularizacionDevuelta(a, antes);
//   if (despues != antes) treasury::EscribirFilaRegularizacion(grilla, fila, despues, fecha, pesos);
//
// The letter carries the value class and the side of the row: "D"/"A" a cheque, "E"/"C" an
// e-cheque, "T"/"U" a credit-card coupon, "V"/"W" a debit-card coupon; the first of each pair on
// credit ("H") rows, the second on debit ("D") rows.
#include "forms/Aperturas.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace treasury {

// The grid's columns a regularisation row uses.
namespace colregularizacion {
inline constexpr int Tipo = 10, Comprobante = 11, Valor = 12, Division = 13, Detalle = 14,
                     FechaMovimiento = 15, FechaVencimiento = 16, Moneda = 18, Monto = 19, Cambio = 20,
                     MontoPesos = 21;
}

struct Regularizacion {
    std::string RegTipo;
    std::string RegBanco;  // "0" or empty: no value yet
    std::string RegCheque;
    std::string RegReferencia;
    db::Currency RegTotal{};
    friend bool operator==(const Regularizacion&, const Regularizacion&) = default;
};

// The value class of a type letter: 2, 10, 11 or 12; 2 for a letter outside the table.
std::uint8_t ClaseValorRegularizacion(const std::string& tipo);
// The letter of the value class on the letter's side ("A" for class 11 is "U", "V" is "T"); a letter
// outside the table stays as it is.
std::string TipoRegularizacion(const std::string& tipo, std::uint8_t claseValor);
// The regularisation voucher code of a letter ("RGDEU", "RGACR", "RGDEC", "RGAEC", "RGDTC", "RGATC",
// "RGDTB", "RGATB"); "" outside the table.
std::string CodigoRegularizacion(const std::string& tipo);

// The mark of a stored ledger line with a bank voucher, by the voucher's movement class and the line's
// side: a regularisation voucher (class 37 a cheque, 60 an e-cheque, 63 a credit-card coupon, 64 a
// debit-card coupon) gives the kind letter of that side, "D"/"E"/"T"/"V" on "H" rows; any other class
// a bank line, "B".
std::string TipoLineaBancaria(std::int32_t claseMovimiento, const std::string& afectacion);

// The five values of a row: the letter, the bank (characters 1 to 5 of the value's key) and the
// number (6 to 35, trimmed), "0" and "" without a key, the reference and the amount in pesos (0 when
// not a number).
Regularizacion LeerFilaRegularizacion(const ui::Grid& grilla, int fila);
// The properties of the dialog's opening: Action (2 edit, 4 view), primeractivacion, the five values.
std::vector<forms::PropiedadApertura> PropiedadesRegularizacion(const Regularizacion& r, std::uint8_t accion);
// What the dialog gave back (its opening's result), `antes` where it gave nothing.
Regularizacion RegularizacionDevuelta(const forms::Apertura& a, const Regularizacion& antes);
// Rewrites the row: the letter, "RZ" and the letter's code, the bank in five digits and the number,
// division "0", the reference, the entry date ("yyyymmdd") as movement and due date, the local
// currency at rate 1, and the total as the amount and the amount in pesos.
void EscribirFilaRegularizacion(ui::Grid& grilla, int fila, const Regularizacion& r, const std::string& fecha,
                                std::int16_t monedaLocal);

}  // namespace treasury
