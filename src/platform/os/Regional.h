#pragma once
// The regional formats of the program. The original checked the Windows regional settings at
// start-up and then forced them; here the program never reads nor changes the system locale
// (LC_NUMERIC stays "C") and formats numbers, amounts and dates with these fixed rules, which are
// the ones the original forced, so the start-up check passes by construction:
//
//   numbers      decimal separator ".", thousands separator ",", groups of 3 digits (grouping
//                "3;0"), 2 decimals unless asked otherwise, a leading "-" for negatives:
//                1234.5 -> "1,234.50", -0.5 -> "-0.50"; a value that rounds to zero has no sign
//   currency     "$ " (the symbol and a blank) before the amount, 2 decimals: "$ 1,234.50";
//                negatives "-$ 1,234.50"
//   rounding     half away from zero, on the decimal value: a double is first written as the
//                shortest decimal text that reads back as the same double (2.675 -> "2.675"),
//                then rounded (-> "2.68")
//   list         separator ";"
//   short date   "dd/MM/yyyy" (31/12/2000)
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace os {

inline constexpr char kSeparadorDecimal = '.';
inline constexpr char kSeparadorMiles = ',';
inline constexpr char kSeparadorLista = ';';
inline constexpr std::string_view kAgrupamiento = "3;0";
inline constexpr int kDecimales = 2;
inline constexpr std::string_view kSimboloMoneda = "$";
inline constexpr std::string_view kFormatoFechaCorta = "dd/MM/yyyy";

// Numbers. `decimalText` is an exact decimal ("-1234.5678", "12", ".5"); anything else throws
// std::invalid_argument, as does a double that is not finite.
std::string formatearNumero(double value, int decimales = kDecimales, bool agrupar = true);
std::string formatearNumero(std::string_view decimalText, int decimales = kDecimales, bool agrupar = true);
std::string formatearMoneda(double value);
std::string formatearMoneda(std::string_view decimalText);

// Dates as "dd/mm/yyyy", and the strict reading of that form (two-digit day and month, four-digit
// year, a real calendar day).
std::string formatearFecha(std::chrono::year_month_day date);
std::optional<std::chrono::year_month_day> leerFecha(std::string_view text);

// The original's checks, run against the rules above. Each gives its verdict and, when it fails,
// the warning the original showed, for the caller to show.
struct VerificacionRegional {
    bool ok = true;
    std::string aviso;
};
VerificacionRegional VerificarFormatoMoneda(std::string_view tipo);
VerificacionRegional VerificarFormatoNumerico(std::string_view tipo);
bool VerificarFormatoFecha(std::string_view tipo);

// Nothing to set: the rules are fixed. Always true.
bool EstablecerConfiguracionRegional();

// The locale items the original asked for, by their Windows numbers, answered from the rules.
enum class DatoRegional : unsigned {
    SeparadorLista = 0x0C,          // LOCALE_SLIST
    SeparadorDecimal = 0x0E,        // LOCALE_SDECIMAL
    SeparadorMiles = 0x0F,          // LOCALE_STHOUSAND
    Agrupamiento = 0x10,            // LOCALE_SGROUPING
    Decimales = 0x11,               // LOCALE_IDIGITS
    SimboloMoneda = 0x14,           // LOCALE_SCURRENCY
    SeparadorDecimalMoneda = 0x16,  // LOCALE_SMONDECIMALSEP
    SeparadorMilesMoneda = 0x17,    // LOCALE_SMONTHOUSANDSEP
    AgrupamientoMoneda = 0x18,      // LOCALE_SMONGROUPING
    DecimalesMoneda = 0x19,         // LOCALE_ICURRDIGITS
    PosicionMoneda = 0x1B,          // LOCALE_ICURRENCY: 2 = symbol, blank, amount
    FechaCorta = 0x1F,              // LOCALE_SSHORTDATE
};
// `ObtenerDatoRegional`: the text of the item; an empty text for an item the rules do not hold.
// The locale id is accepted and ignored: every locale answers with the same rules.
std::string ObtenerDatoRegional(unsigned long localeId, unsigned item);

}  // namespace os
