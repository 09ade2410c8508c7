#pragma once
// Codes of the plans by levels: the chart of accounts, the cash-flow plan and the analysis plans all
// store a code as seven blocks of five characters (business/CuentaContable.h). The chart's layout is
// PAR_CTB_NIVELCODCTA / PAR_CTB_DIGITOSNIVEL1..7 of the parameter row, the cash-flow plan's
// PAR_CTB_CF_NIVELCODCTA / PAR_CTB_CF_DIGITOSNIVEL1..7, an analysis plan's ACU_NIVELESPLAN /
// ACU_DIGITOSNIVEL1..7 of its IECTBANALISISCUENTAS row, which the caller gives as a set positioned on
// that row. The layouts are read on every call.
//
//   std::string tipeado = "1.1.01.01.001";
//   std::string codigo = treasury::CodificarCuentaCashFlow(s, tipeado);  // "" when it does not fill
//   mostrar(treasury::FormatearCuentaCashFlow(s, codigo, true));          // "1.1.01.01.001"
//
// The conversions and formatters raise what they cannot read (a parameter row not loaded, a plan set
// that is no object or at its end); the levels, the branch tests, the section limits and
// EsSoloDigitos answer 0, False or 35 nines instead.
#include "data/Recordset.h"
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace treasury {

// The level of a stored code less one (0 for a first-level code and for a code of zeros), on the
// widths of the chart, of the cash-flow plan or of the analysis plan's row (without a row every width
// counts 0, and so the level). 0 when the widths cannot be read.
std::uint8_t ObtenerNivelCuentaContable(data::Session& s, std::string_view codigo);
std::uint8_t ObtenerNivelCuentaCashFlow(data::Session& s, std::string_view codigo);
std::uint8_t ObtenerNivelCuentaAnalisis(const data::Recordset& plan, std::string_view codigo);

// The typed code to the stored code, "" when its digits do not fill the plan's layout; the typed
// text comes back as those digits without dots.
std::string CodificarCuentaCashFlow(data::Session& s, std::string& tipeado);
std::string CodificarCuentaAnalisis(const data::Recordset& plan, std::string& tipeado);

// The stored code as displayed, with "." between levels when `puntos`. The cash-flow form gives ""
// for ""; the analysis form does not test the code (an empty one gives the dots alone).
std::string FormatearCuentaCashFlow(data::Session& s, std::string_view codigo, bool puntos);
std::string FormatearCuentaAnalisis(const data::Recordset& plan, std::string_view codigo, bool puntos);
// The leading blocks of a stored code (a parent's prefix) as displayed, as many levels as the code
// holds blocks (a remainder of three or four characters a last, short one); "" for "".
std::string FormatearCodigoParcialCashFlow(data::Session& s, std::string_view codigo, bool puntos);

// Whether `codigo` lies under `rama`: it repeats every block of the branch up to the branch's first
// "00000"; a code lies under itself, and a branch of zeros holds nothing. The "Cuenta" forms answer
// False for an empty code at once; the four behave alike.
bool PerteneceCuentaCashFlow(std::string_view rama, std::string_view codigo);
bool PerteneceCodigoCashFlow(std::string_view rama, std::string_view codigo);
bool PerteneceCuentaAnalisis(std::string_view rama, std::string_view codigo);
bool PerteneceCodigoAnalisis(std::string_view rama, std::string_view codigo);

// The last stored code of a fixed section of the cash-flow plan: kinds 0 to 3 a third-level code of
// nines under 1.1, 1.2, 2.1 and 3.1; 4 and 5 a second-level code of nines under 2 and 3; any other
// kind, and a width that makes no code (0 or above 5, or no parameter row), 35 nines.
std::string ObtenerTopeSeccionCashFlow(data::Session& s, std::uint8_t tipo);

// True when every character is "0" to "9" (also for "").
bool EsSoloDigitos(std::string_view texto);

}  // namespace treasury
