/*
 * Converts, displays and compares plan codes made of fixed five-character blocks, with zero blocks
 * filling the unused levels. For levels, typed codes and display, a layout is first built from
 * parameter columns or from a plan row, then passed to the shared routines in business. The branch
 * tests need no layout, since they compare blocks as stored. Errors take two paths: the level and
 * section-limit functions catch them and give a fallback, while the coding and display functions
 * let them reach the caller.
 */
#include "treasury/library/CodigosNivel.h"

#include "business/CuentaContable.h"
#include "platform/db/Value.h"
#include "treasury/library/Parametros.h"

#include <exception>

namespace treasury {

namespace {

using business::FormatoCuenta;

// The lambda lets FormatoCuenta ask for columns by name, so one builder serves both the parameter
// row and a plan's recordset. digitos is only the start of a name, completed with the level
// number.
FormatoCuenta formatoParametros(data::Session& s, const char* niveles, const char* digitos) {
    return FormatoCuenta::desdeColumnas([&](const std::string& c) { return ParametroIE(s, c); }, niveles,
                                        digitos);
}

FormatoCuenta formatoContable(data::Session& s) {
    return formatoParametros(s, "PAR_CTB_NIVELCODCTA", "PAR_CTB_DIGITOSNIVEL");
}

FormatoCuenta formatoCashFlow(data::Session& s) {
    return formatoParametros(s, "PAR_CTB_CF_NIVELCODCTA", "PAR_CTB_CF_DIGITOSNIVEL");
}

// Raises 91 without a set and 3021 at its end, as every reader of a shared row.
FormatoCuenta formatoAnalisis(const data::Recordset& plan) {
    return FormatoCuenta::desdeColumnas([&](const std::string& c) { return data::CampoRecordset(plan, c); },
                                        "ACU_NIVELESPLAN", "ACU_DIGITOSNIVEL");
}

// Takes a callable and not a finished layout, so that the layout is read inside the try. A layout
// built by the caller would raise before this function could turn the error into 0.
template <class F>
std::uint8_t nivelCallado(F&& formato, std::string_view codigo) {
    try {
        return business::ObtenerNivelCodigo(formato(), codigo);
    } catch (const std::exception&) {
        return 0;
    }
}

// Compares block by block until the branch runs out of levels. Branch 00001 00002 00000... holds
// 00001 00002 00007...: two blocks match and the third block of the branch ends the loop. The
// branch must carry its zero blocks, because a cut-off branch yields empty blocks, which do not
// end the loop and differ from the code's digits.
bool perteneceRama(std::string_view rama, std::string_view codigo) {
    constexpr std::string_view kVacio = "00000";
    bool comparado = false;
    for (std::size_t inicio = 0; inicio < business::kNivelesCuenta * business::kAnchoBloqueCuenta;
         inicio += business::kAnchoBloqueCuenta) {
        auto bloque = [inicio](std::string_view c) {
            // The bound test is needed because substr raises when the start lies beyond the end of
            // the text.
            return inicio < c.size() ? c.substr(inicio, business::kAnchoBloqueCuenta) : std::string_view{};
        };
        if (bloque(rama) == kVacio) break;
        if (bloque(codigo) != bloque(rama)) return false;
        comparado = true;
    }
    // Stays false when the first block of the branch is already zeros, so such a branch does not
    // hold the whole plan.
    return comparado;
}

bool perteneceCuenta(std::string_view rama, std::string_view codigo) {
    // Without the first test two empty texts would match, since their seven empty blocks compare
    // equal.
    return !codigo.empty() && perteneceRama(rama, codigo);
}

// w nines written with at least five digits; raises for a width that makes no block.
std::string nueves(const db::Value& ancho) {
    int w = ancho.toInt32Or(0);
    // The upper bound also protects the next line, where a width above five would make the count
    // of zeros negative. A width of 3 gives "00999".
    if (w < 1 || w > business::kAnchoBloqueCuenta) throw db::ConversionError("Ancho de nivel inválido");
    return std::string(business::kAnchoBloqueCuenta - w, '0') + std::string(w, '9');
}

std::string ceros(int bloques) {
    return std::string(static_cast<std::size_t>(bloques) * business::kAnchoBloqueCuenta, '0');
}

}  // namespace

std::uint8_t ObtenerNivelCuentaContable(data::Session& s, std::string_view codigo) {
    return nivelCallado([&] { return formatoContable(s); }, codigo);
}

std::uint8_t ObtenerNivelCuentaCashFlow(data::Session& s, std::string_view codigo) {
    return nivelCallado([&] { return formatoCashFlow(s); }, codigo);
}

std::uint8_t ObtenerNivelCuentaAnalisis(const data::Recordset& plan, std::string_view codigo) {
    return nivelCallado([&] { return formatoAnalisis(plan); }, codigo);
}

std::string CodificarCuentaCashFlow(data::Session& s, std::string& tipeado) {
    return business::CodificarCodigoNiveles(formatoCashFlow(s), tipeado);
}

std::string CodificarCuentaAnalisis(const data::Recordset& plan, std::string& tipeado) {
    return business::CodificarCodigoNiveles(formatoAnalisis(plan), tipeado);
}

std::string FormatearCuentaCashFlow(data::Session& s, std::string_view codigo, bool puntos) {
    // Tested before the layout is read, so an empty code cannot raise for a missing parameter row.
    if (codigo.empty()) return {};
    FormatoCuenta formato = formatoCashFlow(s);
    return business::FormatearCodigoNiveles(formato, codigo, puntos, formato.niveles);
}

std::string FormatearCuentaAnalisis(const data::Recordset& plan, std::string_view codigo, bool puntos) {
    FormatoCuenta formato = formatoAnalisis(plan);
    return business::FormatearCodigoNiveles(formato, codigo, puntos, formato.niveles);
}

// The level count comes from the length alone: 10 characters give 12 / 5 = 2 levels, 12 give 14 /
// 5 = 2, and 13 give 15 / 5 = 3.
std::string FormatearCodigoParcialCashFlow(data::Session& s, std::string_view codigo, bool puntos) {
    if (codigo.empty()) return {};
    // The nearest whole number of blocks: a remainder of one or two characters is left out.
    int niveles = static_cast<int>((codigo.size() + 2) / business::kAnchoBloqueCuenta);
    return business::FormatearCodigoNiveles(formatoCashFlow(s), codigo, puntos, niveles);
}

bool PerteneceCuentaCashFlow(std::string_view rama, std::string_view codigo) {
    return perteneceCuenta(rama, codigo);
}

bool PerteneceCodigoCashFlow(std::string_view rama, std::string_view codigo) {
    return perteneceRama(rama, codigo);
}

bool PerteneceCuentaAnalisis(std::string_view rama, std::string_view codigo) {
    return perteneceCuenta(rama, codigo);
}

bool PerteneceCodigoAnalisis(std::string_view rama, std::string_view codigo) {
    return perteneceRama(rama, codigo);
}

std::string ObtenerTopeSeccionCashFlow(data::Session& s, std::uint8_t tipo) {
    const std::string kTodoNueves(business::kNivelesCuenta * business::kAnchoBloqueCuenta, '9');
    try {
        // Lambdas, so that only the width the chosen kind needs is read: a bad third-level width
        // does not disturb kinds 4 and 5. Each result has 35 characters, 10 + 5 + 20 here and 5 +
        // 5 + 25 for the second level. Kind 0 with a width of 2 gives 0000100001, then 00099, then
        // twenty zeros.
        auto nivel3 = [&] { return nueves(ParametroIE(s, "PAR_CTB_CF_DIGITOSNIVEL3")) + ceros(4); };
        auto nivel2 = [&] { return nueves(ParametroIE(s, "PAR_CTB_CF_DIGITOSNIVEL2")) + ceros(5); };
        switch (tipo) {
            case 0:
                return "0000100001" + nivel3();
            case 1:
                return "0000100002" + nivel3();
            case 2:
                return "0000200001" + nivel3();
            case 3:
                return "0000300001" + nivel3();
            case 4:
                return "00002" + nivel2();
            case 5:
                return "00003" + nivel2();
            default:
                return kTodoNueves;
        }
    } catch (const std::exception&) {
        // No 35-digit code sorts after this value, so as an upper limit it leaves the section open
        // at its end.
        return kTodoNueves;
    }
}

bool EsSoloDigitos(std::string_view texto) {
    // Tests the plain character range, so signs, dots, blanks and accented characters all fail,
    // whatever the locale.
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace treasury
