#pragma once
// Ledger-account codes. Stored everywhere in one internal form of 35 characters, seven blocks of
// five, one per level of the chart, each level's digits right-aligned and left-filled with "0";
// shown and typed in a short form whose shape the company sets: N levels of d1..dN digits, joined
// directly or with "." between them. With the layout 1-2-2-2-2, "1.01.02.03.04" (or "101020304")
// is "00001000010000200003000040000000000".
//
// The cash-flow plan and the analysis plans store their codes in the same form with layouts of
// their own; the split by levels below is the one every plan uses (treasury/library/CodigosNivel.h).
#include "platform/db/RecordSet.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace business {

inline constexpr int kNivelesCuenta = 7;
inline constexpr int kAnchoBloqueCuenta = 5;

// A plan's layout; for the chart PAR_CTB_NIVELCODCTA and PAR_CTB_DIGITOSNIVEL1..7 of IEPARAMETROS.
struct FormatoCuenta {
    int niveles = 0;                            // N, 1 to 7
    std::array<int, kNivelesCuenta> digitos{};  // digits of levels 1..7; 0 beyond N
    int totalDigitos() const;
    // The layout of the loaded parameter row (its current record).
    static FormatoCuenta desdeParametros(const db::RecordSet& parametros);
    // The same from the session's parameter row, which may not be loaded: no layout then.
    static FormatoCuenta desdeParametros(const std::optional<db::RecordSet>& parametros);
    // The layout read column by column: `columnaNiveles` and `prefijoDigitos` + "1".."7" (a null
    // counts 0); what `columna` raises reaches the caller.
    static FormatoCuenta desdeColumnas(const std::function<db::Value(const std::string&)>& columna,
                                       const std::string& columnaNiveles, const std::string& prefijoDigitos);
};

// ---- the split by levels, shared by every plan

// The typed code split by the layout's levels, one "." dropped after each; the typed text comes
// back as the levels' digits joined (without what follows level N). The stored code, or "" when
// those digits do not fill the layout. The characters are not checked to be digits.
std::string CodificarCodigoNiveles(const FormatoCuenta& formato, std::string& tipeada);

// The display form of the first `niveles` levels of a stored code (the rightmost digits of each
// block, blanks stripped), with "." between levels when `puntos`. An empty code gives the dots alone.
std::string FormatearCodigoNiveles(const FormatoCuenta& formato, std::string_view interna, bool puntos,
                                   int niveles);

// The level of a stored code less one: the position of its last block that is not "00000" among the
// blocks of the levels in use (those whose width is not 0), 0 for a first-level code and for a code
// of zeros. Blocks beyond the levels in use are not looked at; the blocks a short code lacks count
// as levels of zeros.
std::uint8_t ObtenerNivelCodigo(const FormatoCuenta& formato, std::string_view interna);

// ---- the chart of accounts

// The typed code comes back without its dots (and without what follows level N). `interna` is the
// internal code, or "" when the typed digits do not fill the layout (an invalid account). The
// characters are not checked to be digits.
void CodificarCuentaContable(const FormatoCuenta& formato, std::string& tipeada, std::string& interna);

// The display form of an internal code, with or without dots; "" for "".
std::string FormatearCuentaContable(const FormatoCuenta& formato, std::string_view interna, bool puntos);

// The screen mask of a ledger account in the chart's layout: `digito` for each digit of each level,
// "." between levels ("9.9.99.99.999" for 1-1-2-2-3), so that a masked field or cell shows the display
// code as FormatearCuentaContable(..., true) does. Without a layout, "9.99.99.99.99".
std::string MascaraCuentaContable(const FormatoCuenta& formato, char digito = '9');

}  // namespace business
