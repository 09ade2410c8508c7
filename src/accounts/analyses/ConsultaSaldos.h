#pragma once
// The SQL the ageing and the projection share: the accounts their filters pass, each with its
// current-account balance split into due-date bands, written into a temporary table of the
// connection (the original's "#ANTICUACION", "#PROYDE") that the grid's query then reads.
//
// A band is a signed sum of the account's IECTASCTES rows ("D" plus, "H" minus): DEU_IMPORTELOCAL in
// the local currency, else DEU_IMPORTEMONEDA of the rows in the chosen currency, whose due date lies
// in [desde, hasta). The sums are one grouped pass over the current accounts of the account range
// (the account + due-date index), not a correlated sum per band and account. Every value is bound.
#include "accounts/browse/LectorGrillaMaestroCuentas.h"
#include "platform/db/Connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace accounts {

// The account filters of the analyses.
struct FiltroCuentasSaldos {
    std::int16_t uen = 0;  // 0: every UEN
    std::int32_t cuentaDesde = 0, cuentaHasta = 999999;
    // "Todos..." ticked: every account whatever its groupings; otherwise the accounts in one of the
    // ticked groupings' codes, none when no grouping is ticked.
    bool todasLasAgrupaciones = true;
    std::vector<std::int32_t> agrupaciones;
    bool filtrarClasificador = false;
    std::int32_t clasificador = 0;
    FiltroResponsable responsable = FiltroResponsable::Todos;
    std::int16_t uenVendedor = 0;
    std::int32_t codigoVendedor = 0;
    std::int16_t moneda = 0;
    bool monedaLocal = true;
};

// One band: due on or after `desde` (when given) and before `hasta` (when given).
struct TramoSaldo {
    std::string columna;
    std::optional<db::DateTime> desde, hasta;
};

struct SentenciaSql {
    std::string sql;
    db::Params parametros;
};

// The temporary table of an analysis: its creation and its filling, already mapped to the
// connection's temporary table (db::mapTempTables). Columns: CUENTA, [MAE_LIMITECREDITO,] one per
// band, the `ceros` columns (0), VENDEDOR, MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL.
struct TablaSaldos {
    std::string borrar, crear;
    SentenciaSql llenar;
};
TablaSaldos ArmarTablaSaldos(std::string_view tabla, const FiltroCuentasSaldos& filtro,
                             const std::vector<TramoSaldo>& tramos, bool limiteCredito,
                             const std::vector<std::string>& ceros = {});

// "NOT (ROUND(a, 2) = 0 AND ROUND(b, 2) = 0 ...)": the rows where some column is not 0.00.
std::string CondicionAlgunoNoCero(const std::vector<std::string>& columnas);

// The temporary table's name on the connection ("#ANTICUACION" -> its mapped name).
std::string NombreTablaTemporal(std::string_view tabla);

}  // namespace accounts
