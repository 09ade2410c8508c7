/*
 * Looks up, by key, the concept, column and percentage an account has in an analysis, and the
 * cash-flow code of a movement together with the source that code was taken from. Rows come
 * through fila, which hands back a set standing on its first row, and texto keeps a null column
 * apart from an empty one. The cash-flow concept readers run inside conOrigen, so a failed read
 * leaves neither a code nor a source behind. The voucher lookup is shared: it answers on its own
 * and also as the fallback of the value lookup. The kind descriptions come from a fixed list and
 * need no session.
 */
#include "treasury/library/AnalisisCashFlow.h"

#include "treasury/library/Lectura.h"

#include <array>
#include <exception>
#include <optional>

namespace treasury {

namespace {

// Returned as the answer for no analysis concept, and treated like an empty text by the value
// lookup. The parentheses matter: with braces the string would hold two characters instead of 35
// zeros.
const std::string kConceptoVacio(35, '0');

// The first row of the reading, nullopt without one (or for an empty text key); raises what the
// read raises.
std::optional<db::RecordSet> fila(data::Session& s, const Lectura& l) {
    // Tested before the connection is asked for, so an empty key costs no query.
    if (l.claveVacia()) return std::nullopt;
    db::RecordSet rs = conexionLectura(s).query(l.sql(1), l.parametros());
    if (rs.eof()) return std::nullopt;
    return rs;
}

std::optional<db::RecordSet> cuentaAnalisis(data::Session& s, std::int32_t analisis,
                                            const std::string& cuenta, const char* columnas) {
    return fila(
        s, {"IECTBANALISISCUENTASCTA", {{"ACT_CODIGO", analisis}, {"ACT_CUENTAFISICA", cuenta}}, columnas});
}

// The column's text when it is not null.
std::optional<std::string> texto(const db::RecordSet& rs, const char* columna) {
    // The column must be one the caller listed in its query. A stored empty text comes back as a
    // present "", so a value_or at the caller replaces nulls only.
    const db::Value& v = rs[columna];
    return v.isNull() ? std::nullopt : std::optional<std::string>(v.toText());
}

// The voucher code's concept of the side (its own side when `lado` is empty), with its source;
// nullopt when it has none. Raises what the read raises.
std::optional<std::string> conceptoComprobante(data::Session& s, const std::string& tipo,
                                               const std::string& codigo, const std::string& lado,
                                               std::uint8_t& origen) {
    auto rs = fila(s, {"IETCOMPROBTCODIGO",
                       {{"TCC_TIPO", tipo}, {"TCC_CODIGO", codigo}},
                       "TCC_AFECTACION, TCC_CCA_CASHFLOW_DEBE, TCC_CCA_CASHFLOW_HABER"});
    if (!rs) return std::nullopt;
    // A null TCC_AFECTACION becomes "", which matches neither side below and so gives no concept.
    // The comparison is exact: "d" is not "D".
    const std::string elegido = lado.empty() ? texto(*rs, "TCC_AFECTACION").value_or("") : lado;
    std::optional<std::string> concepto;
    if (elegido == "D") {
        concepto = texto(*rs, "TCC_CCA_CASHFLOW_DEBE");
        // The source is written only along with a concept; otherwise the caller's value stays as
        // it was. With an empty lado and TCC_AFECTACION "H", the HABER column is read and the
        // source becomes 3.
        if (concepto) origen = kOrigenComprobanteDebe;
    } else if (elegido == "H") {
        concepto = texto(*rs, "TCC_CCA_CASHFLOW_HABER");
        if (concepto) origen = kOrigenComprobanteHaber;
    }
    return concepto;
}

// Runs a concept reader: source 0 and "" to begin with, and again when the reading fails.
template <class F>
std::string conOrigen(std::uint8_t& origen, F&& leer) {
    origen = kOrigenNinguno;
    try {
        return leer();
    } catch (const std::exception&) {
        // The reader may have set a source before it failed. For example, a value concept of 35
        // zeros sets source 4, and then the voucher read raises: without this line the empty text
        // would go out with source 4.
        origen = kOrigenNinguno;
        return {};
    }
}

}  // namespace

std::string ObtenerConceptoAnalisisCuenta(data::Session& s, std::int32_t analisis, const std::string& cuenta,
                                          const std::string& lado, std::string& columna) {
    // Cleared first so that the early returns never leave the caller's previous column in place.
    columna.clear();
    if (cuenta.empty()) return kConceptoVacio;
    try {
        auto rs = cuentaAnalisis(s, analisis, cuenta,
                                 "ACT_CONCEPTODEBE, ACT_CONCEPTOHABER, ACT_COLUMNADEBE, ACT_COLUMNAHABER");
        if (!rs || (lado != "D" && lado != "H")) return kConceptoVacio;
        const bool debe = lado == "D";
        // A null concept gives the 35 zeros but does not stop the column from being filled. With
        // side "D" and both columns null the result is 35 zeros and columna "D", which differs
        // from the empty column of an account that is not in the analysis.
        std::string concepto =
            texto(*rs, debe ? "ACT_CONCEPTODEBE" : "ACT_CONCEPTOHABER").value_or(kConceptoVacio);
        columna = texto(*rs, debe ? "ACT_COLUMNADEBE" : "ACT_COLUMNAHABER").value_or(lado);
        return concepto;
    } catch (const std::exception&) {
        // Keeps the pair consistent: a failure never returns the zeros with a column.
        columna.clear();
        return kConceptoVacio;
    }
}

db::Currency ObtenerPorcentajeAnalisisCuenta(data::Session& s, std::int32_t analisis,
                                             const std::string& cuenta, const std::string& lado) {
    // The side has to be checked here, because the choice of column below takes anything other
    // than "D" as "H".
    if (cuenta.empty() || (lado != "D" && lado != "H")) return {};
    return obtenerPorClave(s,
                           {"IECTBANALISISCUENTASCTA",
                            {{"ACT_CODIGO", analisis}, {"ACT_CUENTAFISICA", cuenta}},
                            lado == "D" ? "ACT_PORCENTAJEDEBE" : "ACT_PORCENTAJEHABER"},
                           db::Currency{});
}

// The row's presence is the answer, so the key column is enough to select.
bool ExisteCuentaAnalisis(data::Session& s, std::int32_t analisis, const std::string& cuenta) {
    return existePorClave(
        s,
        {"IECTBANALISISCUENTASCTA", {{"ACT_CODIGO", analisis}, {"ACT_CUENTAFISICA", cuenta}}, "ACT_CODIGO"});
}

// A missing concept and one whose denomination is null both give an empty text, so the result
// cannot serve as a test of existence.
std::string ObtenerDenominacionConceptoAnalisis(data::Session& s, std::int32_t analisis,
                                                const std::string& concepto) {
    return obtenerPorClave(s,
                           {"IECTBANALISISCUENTASCON",
                            {{"ACC_CODIGO", analisis}, {"ACC_CONCEPTO", concepto}},
                            "ACC_DENOMINACION"},
                           std::string());
}

// Only the presence of the row counts; the numerator's current value is not read.
bool TieneNumeradorAnalisisCuentas(data::Session& s, std::int16_t sucursal) {
    return existePorClave(s, {"IESUCURSALESNUM",
                              {{"SUN_CODIGO", sucursal}, {"SUN_NUMERADOR", "NUMERADOR_ANALISISCUENTAS"}},
                              "SUN_CODIGO"});
}

std::string ObtenerDenominacionCashFlow(data::Session& s, const std::string& codigo) {
    return obtenerPorClave(s, {"IECTBCASHFLOWDIS", {{"CFL_CASHFLOW", codigo}}, "CFL_DENOMINACION"},
                           std::string());
}

std::string ObtenerConceptoCashFlowManual(data::Session& s, std::int16_t grupo, std::int32_t codigo,
                                          std::uint8_t& origen) {
    return conOrigen(origen, [&]() -> std::string {
        auto v = primerValor(
            s,
            {"IECTBCASHFLOWMANCON", {{"CMF_GRUPO", grupo}, {"CMF_CODIGO", codigo}}, "CMF_CONCEPTOCASHFLOW"});
        // Leaves before the source is set, so a missing manual concept keeps source 0.
        if (!v) return {};
        origen = kOrigenManual;
        return v->toText();
    });
}

std::string ObtenerConceptoCashFlowComprobante(data::Session& s, const std::string& tipo,
                                               const std::string& codigo, const std::string& lado,
                                               std::uint8_t& origen) {
    // No concept becomes "" here, and the source is still 0 because conceptoComprobante leaves it
    // alone in that case.
    return conOrigen(origen, [&] { return conceptoComprobante(s, tipo, codigo, lado, origen).value_or(""); });
}

std::string ObtenerConceptoCashFlowValor(data::Session& s, const std::string& tipo, const std::string& codigo,
                                         std::uint8_t tablaValores, std::uint8_t claseValor,
                                         std::uint8_t propios, const std::string& lado,
                                         std::uint8_t& origen) {
    return conOrigen(origen, [&]() -> std::string {
        // Both lookups below need type and code, so one test serves for the two of them.
        if (tipo.empty() || codigo.empty()) return {};
        std::string concepto;
        auto rs = fila(s, {"IETCOMPROBTCODIGOVAL",
                           {{"CCV_TIPO", tipo},
                            {"CCV_CODIGO", codigo},
                            {"CCV_TABLAVALORES", std::int16_t{tablaValores}},
                            {"CCV_CLASEVALOR", std::int16_t{claseValor}}},
                           "CCV_CASHFLOW_TERCEROS, CCV_CASHFLOW_PROPIO"});
        if (rs) {
            auto valor = texto(*rs, propios != 0 ? "CCV_CASHFLOW_PROPIO" : "CCV_CASHFLOW_TERCEROS");
            if (valor) {
                concepto = *valor;
                // Set for any value that is not null, even an empty one or 35 zeros. That is the
                // source reported if the voucher code has nothing to offer instead.
                origen = propios != 0 ? kOrigenValorPropio : kOrigenValorTerceros;
            }
        }
        // With propios 1 and a stored value of 35 zeros, a voucher concept on side "D" replaces
        // the zeros and the source goes from 5 to 2. If the voucher code has none, the zeros stay
        // with source 5.
        if (concepto.empty() || concepto == kConceptoVacio) {
            // A separate source, copied only together with the concept, so that the two change as
            // a pair.
            std::uint8_t origenComprobante = kOrigenNinguno;
            if (auto delComprobante = conceptoComprobante(s, tipo, codigo, lado, origenComprobante)) {
                concepto = *delComprobante;
                origen = origenComprobante;
            }
        }
        return concepto;
    });
}

std::string ObtenerCodigoPlanCuenta(data::Session& s, const std::string& cuenta, std::uint8_t plan,
                                    std::uint8_t& origen) {
    return conOrigen(origen, [&]() -> std::string {
        auto rs = fila(s, {"IECTBPLANCUENTAS",
                           {{"CTA_CODIGOCUENTA", cuenta}},
                           "CTA_CASHFLOW, CTA_CUARESCODIGO, CTA_ANACUECODIGO"});
        if (!rs) return {};
        // The source chosen further down repeats these conditions; a new plan has to be added in
        // both places or the code would be reported under the wrong source.
        const char* columna = plan == 2   ? "CTA_CUARESCODIGO"
                              : plan == 3 ? "CTA_ANACUECODIGO"
                                          : "CTA_CASHFLOW";
        auto codigo = texto(*rs, columna);
        // A null column counts as no code, so the source stays 0.
        if (!codigo) return {};
        origen = plan == 2 ? kOrigenCuentaCuaRes : plan == 3 ? kOrigenCuentaAnalisis : kOrigenCuentaCashFlow;
        return *codigo;
    });
}

std::string ObtenerDescripcionTipoConceptoCashFlow(std::uint8_t tipo) {
    // The position is the kind, so a new text goes at the end and the size grows with it. A slot
    // without a text would hold a null pointer, from which no string can be built.
    static constexpr std::array<const char*, 15> kTipos{"No Definido",
                                                        "Valor",
                                                        "Comprobante",
                                                        "Cuenta Contable",
                                                        "Estimación Por Uen",
                                                        "Saldo Inicial de Caja Automático",
                                                        "Saldo Inicial de Banco Automático",
                                                        "Estimación Manual",
                                                        "Saldo Inicial de Caja Manual",
                                                        "Saldo Inicial de Banco Manual",
                                                        "Cuenta Bancaria",
                                                        "Valor de Comprobante",
                                                        "Agrupación de Cta. Cte.",
                                                        "Rubro de Artículos",
                                                        "Estimación Global"};
    // Kind 14 is the last text; 15 already falls outside and gives "".
    return tipo < kTipos.size() ? kTipos[tipo] : "";
}

}  // namespace treasury
