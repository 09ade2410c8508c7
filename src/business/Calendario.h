#pragma once
// The calendar of the ledger and the documents: month ends, stepping days with or without the
// non-working days of IEDIANOLABORABLE, and fiscal-year bounds. Dates are "yyyymmdd" text.
//
// Holiday modes of SumarDiasFecha and SiguienteDiaHabil: 1 skips every listed day; 0 skips them too
// except the company's own holidays (DNL_FERIADOEMPRESA = "S"), which are working days for the
// company's documents. The treasury's working-day count has modes of its own on the same reader
// (treasury/library/Fechas.h).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace db {
class Connection;
}

namespace business {

// A listed day's two flags, nullopt for a null one: DNL_FERIADOEMPRESA (as the company sees the day)
// and DNL_FERIADORESTO (as everyone else does).
struct DiaNoLaborable {
    std::optional<std::string> FeriadoEmpresa;
    std::optional<std::string> FeriadoResto;
};

// The non-working days: the row of a listed day, nullopt for a day the table does not list.
using ConsultaDiaNoLaborable = std::function<std::optional<DiaNoLaborable>(const std::string& fecha)>;

// The look-up on the read connection, one read per day asked (IEDIANOLABORABLE by DNL_FECHA).
ConsultaDiaNoLaborable DiasNoLaborables(db::Connection& conexion);

// The last day of the month of a date (at least "yyyymm") as two characters: "31", "30", "29", "28".
std::string UltimoDiaMes(std::string_view fecha);

// The day after a date.
std::string DiaSiguiente(std::string_view fecha);

// The date `dias` days later. With `verificarNoLaborables` and mode 1 a step that lands on a
// non-working day goes on to the next working day; other modes do not skip. 0 days (or fewer)
// give the date itself.
std::string SumarDiasFecha(std::string_view fecha, std::int16_t dias, bool verificarNoLaborables,
                           std::uint8_t modoFeriado, const ConsultaDiaNoLaborable& noLaborable);

// The first working day after the date.
std::string SiguienteDiaHabil(std::string_view fecha, std::uint8_t modoFeriado,
                              const ConsultaDiaNoLaborable& noLaborable);

// The bounds of the fiscal year holding the date, with the year-end PAR_CTB_FINEJERCICIO ("MMDD"):
// the previous year-end and this year's end, both "yyyymmdd".
void LimitesEjercicioFecha(std::string_view fecha, std::string_view finEjercicio, std::string& cierreAnterior,
                           std::string& cierre);

// `ObtenerEjercicioContable`: the fiscal year holding the date, as the date checks of the documents
// take it: from the 1st of the month after the previous year-end's month to this year's end (with
// the year-end "0630", 30/06/2021 lies in 20200701-20210630 and 01/07/2021 in 20210701-20220630).
// A year-end that is not a month and day of that year raises.
void ObtenerEjercicioContable(std::string_view fecha, std::string_view finEjercicio, std::string& inicio,
                              std::string& fin);

// The fiscal year that begins in `anio`: its first and last day. Both "" when the year-end is not
// a month and day.
void LimitesEjercicioAnio(std::int32_t anio, std::string_view finEjercicio, std::string& primerDia,
                          std::string& ultimoDia);

// Stores the current fiscal year in PAR_CTB_EJERCICIO of the IEPARAMETROS row (nothing when the row
// is missing). Errors reach the caller. The loaded parameter row is not refreshed.
void GrabarEjercicioContable(db::Connection& grabaConexion, std::int32_t anio);

}  // namespace business
