#pragma once
// Ledger-account codes. Stored everywhere in one internal form of 35 characters, seven blocks of
// five, one per level of the chart, each level's digits right-aligned and left-filled with "0";
// shown and typed in a short form whose shape the company sets: N levels of d1..dN digits, joined
// directly or with "." between them. With the layout 1-2-2-2-2, "1.01.02.03.04" (or "101020304")
// is "00001000010000200003000040000000000".
#include "platform/db/RecordSet.h"

#include <array>
#include <string>
#include <string_view>

namespace business {

inline constexpr int kNivelesCuenta = 7;
inline constexpr int kAnchoBloqueCuenta = 5;

// The chart's layout: PAR_CTB_NIVELCODCTA and PAR_CTB_DIGITOSNIVEL1..7 of IEPARAMETROS.
struct FormatoCuenta {
    int niveles = 0;                            // N, 1 to 7
    std::array<int, kNivelesCuenta> digitos{};  // digits of levels 1..7; 0 beyond N
    int totalDigitos() const;
    // The layout of the loaded parameter row (its current record).
    static FormatoCuenta desdeParametros(const db::RecordSet& parametros);
};

// The typed code comes back without its dots (and without what follows level N). `interna` is the
// internal code, or "" when the typed digits do not fill the layout (an invalid account). The
// characters are not checked to be digits.
void CodificarCuentaContable(const FormatoCuenta& formato, std::string& tipeada, std::string& interna);

// The display form of an internal code, with or without dots; "" for "".
std::string FormatearCuentaContable(const FormatoCuenta& formato, std::string_view interna, bool puntos);

}  // namespace business
