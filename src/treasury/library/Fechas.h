#pragma once
// Calendar and text utilities of the treasury library: Spanish day and month names, working days on
// the non-working days of IEDIANOLABORABLE, counts of weekdays, half-months and months in a range,
// the window a treasury document's entry date must lie in, and the digits of a text. Reads go to
// the read connection with every value bound; nothing is written and nothing is shown.
//
//   db::DateTime vence = treasury::SumarDiasHabiles(s, fecha, 0, 5);   // five company working days on
//   if (!treasury::VerificarFechaIngresoCaratula(s, sucursal, caratula)) ... refuse the document
//
// Holiday modes of SumarDiasHabiles (a day the table does not list is always a working day; a null
// flag counts as "N"): 0, and any mode but 1 and 2, a listed day is working when DNL_FERIADOEMPRESA
// is "N"; 1 when DNL_FERIADORESTO is "N"; 2 when both are. These are not the modes of the shared
// calendar's SumarDiasFecha (business/Calendario.h), which only share its day reader.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace treasury {

// "DOM" ... "SAB" for 1 (Sunday) to 7; "Enero" ... "Diciembre" and "ENE" ... "DIC" for 1 to 12; ""
// for any other number.
std::string ObtenerAbreviaturaDia(std::int16_t dia);
std::string ObtenerNombreMes(std::int16_t mes);
std::string ObtenerAbreviaturaMes(std::int16_t mes);
// "Domingo" ... "Sábado"; "" for a date that is not valid.
std::string ObtenerNombreDia(const db::DateTime& fecha);

// The weekday of a date, 1 = Sunday to 7 = Saturday.
std::uint8_t diaDeLaSemana(const db::DateTime& fecha);

// The n-th working day after the date (before it when n < 0), then, also for n = 0, on to the next
// working day while the day reached is not one. Weekends are working days unless the table lists
// them. The date itself when a day cannot be read.
db::DateTime SumarDiasHabiles(data::Session& s, const db::DateTime& fecha, std::uint8_t modoFeriado,
                              std::int32_t dias);

// Counts over desde..hasta, both included; 0 when desde is after hasta or a date is not valid.
// The days whose weekday (1 = Sunday) is `diaSemana`:
std::int32_t ContarDiasSemana(const db::DateTime& desde, const db::DateTime& hasta, std::uint8_t diaSemana);
// The half-months (1st-15th, 16th-end) the range touches:
std::int32_t ContarQuincenas(const db::DateTime& desde, const db::DateTime& hasta);
// The months the range touches:
std::int32_t ContarMeses(const db::DateTime& desde, const db::DateTime& hasta);

// Whether the carátula's entry date lies no more than W days before the cash date GLO_FechaCaja and
// no more than 7 days after it, W by behaviour option 150 of GLO_UenProceso: "0" or "1" 7, "2" 14,
// "3" 30, "4" 90, "5" 180, "6" 365, any other value (also none) 7. False when it cannot tell.
bool VerificarFechaIngresoCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula);
// The same window for a date typed in a document's header. False for a date that is not valid.
bool VerificarFechaIngreso(data::Session& s, const db::DateTime& ingreso);

// The decimal digits of the text, in order ("20-12345678-9" -> "20123456789").
std::string ExtraerDigitos(std::string_view texto);

}  // namespace treasury
