/*
 * Holds the accumulator and classification tables of the voucher items, turns either into an SQL
 * CASE expression, and tests class ranges. Both CASE builders go through one template, so a new
 * table entry reaches the grid text without further change.
 */
#include "catalogs/ItemsComprobantes.h"

namespace catalogs {

const std::vector<Acumulador>& AcumuladoresItem() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<Acumulador> a = {{"O", "No Gravado"},
                                              {"N", "Gravado"},
                                              {"I", "IVA"},
                                              {"ICER", "IVA Cereal"},
                                              {"A", "Acr. IVA"},
                                              {"P", "Perc. IVA Sufrida"},
                                              {"PE", "Perc. IVA Efectuada"},
                                              {"B", "Perc. II.BB. Bs. As. Sufrida"},
                                              {"BE", "Perc. II.BB. Bs. As. Efectuada"},
                                              {"BCABA", "Perc. II.BB. CABA Sufrida"},
                                              {"BECAB", "Perc. II.BB. CABA Efectuada"},
                                              {"RETIV", "Ret. IVA RG2300"},
                                              {"RETIB", "Ret. IIBB Agrop. "},
                                              {"RETGA", "Ret. Gan. RG2118"}};
    return a;
}

const std::vector<Clasificacion>& ClasificacionesItem() {
    static const std::vector<Clasificacion> c = {
        {"N", "Ninguno"},    {"M", "Mercadería"}, {"C", "Comisión"}, {"F", "Flete"},        {"U", "Fumigado"},
        {"A", "Almacenaje"}, {"S", "Servicios"},  {"G", "Gastos"},   {"B", "Bonificación"}, {"O", "Otros"}};
    return c;
}

namespace {
// For a column X the result starts "CASE X WHEN 'O' THEN 'No Gravado'" and ends "ELSE '' END", so
// an unknown code shows as blank. Codes and texts go between the quotes as they stand; a table
// entry must not contain a single quote.
template <typename T, typename F>
std::string caso(const std::string& columna, const std::vector<T>& filas, F texto) {
    std::string sql = "CASE " + columna;
    for (const T& f : filas) sql += std::string(" WHEN '") + f.codigo + "' THEN '" + texto(f) + "'";
    return sql + " ELSE '' END";
}
}  // namespace

std::string CasoAcumulador(const std::string& columna) {
    return caso(columna, AcumuladoresItem(), [](const Acumulador& a) { return a.textoGrilla; });
}

std::string CasoClasificacion(const std::string& columna) {
    return caso(columna, ClasificacionesItem(), [](const Clasificacion& c) { return c.texto; });
}

bool EsRangoRetenciones(long inicial, long final) {
    // Both ends must lie in the same block: 202 to 225 passes, 210 to 230 fails because it spans
    // 226, and 225 to 202 fails because it is reversed.
    return (inicial >= 202 && final <= 225 && inicial <= final) ||
           (inicial >= 227 && final <= 249 && inicial <= final);
}

}  // namespace catalogs
