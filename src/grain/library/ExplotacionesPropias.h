#pragma once
// The own farms' results for their reports: the budget (master plan) beside the actual amounts of the
// period with the farms' hectares per grain (LST_EP1MASTERPLANCOMPARATIVO and ...HASXCEREAL), and the
// vouchers charged to the farms in pesos and dollars (LST_EP1CONSUMOS). Each run replaces the
// workstation's rows (NOMBREPC) in one transaction on the write connection; an error rolls it back and
// reaches the caller, the rows of the run before kept.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain {

// The farms, grains, campaigns, classifier (0: all) and dates ("yyyymmdd") of a run.
struct RangoExplotaciones {
    std::int16_t uenDesde = 0;
    std::int32_t cuentaDesde = 0;
    std::int32_t explotacionDesde = 0;
    std::int16_t uenHasta = 0;
    std::int32_t cuentaHasta = 0;
    std::int32_t explotacionHasta = 0;
    std::int16_t granoDesde = 0, granoHasta = 0;
    std::int16_t campaniaDesde = 0, campaniaHasta = 0;
    std::int16_t clasificador = 0;
    std::string fechaDesde, fechaHasta;
};

// The master plan: the farm range is one range of keys "UUUCCCCCCEEEEE" (UEN, account, farm).
void GenerarMasterPlanComparativo(data::Session& s, const RangoExplotaciones& r);
// The consumption: the UEN, account and farm are three separate ranges.
void GenerarConsumosExplotaciones(data::Session& s, const RangoExplotaciones& r);

// The farm key of the master plan's range, as the database builds it from the three columns.
std::string ClaveExplotacion(std::int32_t uen, std::int32_t cuenta, std::int32_t explotacion);
// The database expressions of the original's formatcon003ceros, formatcon005ceros and formatcon006ceros.
std::string formatcon003ceros(const std::string& expr);
std::string formatcon005ceros(const std::string& expr);
std::string formatcon006ceros(const std::string& expr);

}  // namespace grain
