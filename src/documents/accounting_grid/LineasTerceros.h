#pragma once
// What the accounting grids of the received vouchers (the sundry voucher, the bank voucher) do alike
// on their stored lines of IETERCEROSCOMIMP and on their totals: the cells a stored line shows the
// same way in both, and the grid's sums by side and VAT rate. The column numbers are col::'s, with the
// VAT rate in column 23.
#include "business/CuentaContable.h"
#include "data/Session.h"
#include "forms/DefinicionTabla.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"

#include <optional>
#include <string>

namespace documents {

// The VAT rate column of a received voucher's grid.
inline constexpr int kColPorcIva = 23;

// The columns 1 to 23 of a received voucher's grid: the accounting grids' shared ones, the amounts in
// currency and in pesos (typed negative too), the currency and rate ranges, the VAT rate (0 to 100),
// the amount in currency hidden.
void FormatearColumnasTerceros(ui::Grid& g, const business::FormatoCuenta& formato);
// Its table definition: concept, account, side, amount in pesos and VAT rate typed.
void InicializarTablaTerceros(forms::DefinicionTabla& t, ui::Grid& g);

// The text of column `columna` for the current stored line `linea` of the voucher `cabecera` (either
// none or at its end: the empty defaults): the concept (1, "CT" lines: the group as "00" and the code),
// the account (4, "CB" lines: the display code without separators), the bank voucher's code (11),
// number (12) and detail (14), the side (17), the currency (18), the amounts (19, 21) and rate (20), the
// VAT rate (23, "0.00" when missing). A line of the side opposite the voucher's is stored negative: it
// shows that side with the amount positive. nullopt for the other columns, which each form fills.
std::optional<std::string> CeldaLineaTerceros(data::Session& s, int columna, const db::RecordSet* linea,
                                              const db::RecordSet* cabecera);

// The sums of a received voucher's grid, in pesos.
struct SumasGrillaContable {
    db::Currency gravado, noGravado, general, recargo;
};
// The data rows whose "Monto $" (21) holds a number: a row on the voucher's side (`lado` "D" or "H")
// adds, a row on the other side subtracts (with no side every row adds); rate 0 is not taxed; the
// VAT of a row (rounded to four decimals) goes to `recargo` when `modoRni` is "1", `alicuotaRni` is above
// 0 and the row's rate equals it, to `general` otherwise.
SumasGrillaContable SumarGrillaContable(const ui::Grid& g, const std::string& lado,
                                        const std::string& modoRni, db::Currency alicuotaRni);

}  // namespace documents
