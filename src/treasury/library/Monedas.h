#pragma once
// Currencies and exchange rates of the treasury library: the rate of a currency at a date (the rate
// source of the whole program), currency names, the dollar amount of a local amount for the second
// currency of journal-entry lines, the journal-entry currency mode of a UEN, the currency a stored
// entry is shown in, the rate a carátula used, and the per-currency totals of a document's imputed
// lines. The local currency and the dollar are PAR_GEN_MONEDAPESOS and PAR_GEN_MONEDADOLARES of the
// parameter row. The readers follow the library's reading conventions (treasury/library/Lectura.h): no
// message, and every failure answers the routine's default.
//
// The shared business library reaches these routines through its seams, plugged here:
//
//   business::LAPL_NORAX motor(s, treasury::ParametrosContablesSesion(s));   // dollars in mode "2"
//   business::ContextoMonedas ctx = treasury::ContextoMonedasSesion(s, &fondo.sb);
#include "business/Monedas.h"
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace ui {
class StatusBar;
}

namespace treasury {

// The rate of a currency on a date ("yyyymmdd"; empty: the newest of all): CMD_CAMBIO, or with kind
// "C" the buying rate CMD_CAMBIOCOMPRA, of the newest row on or before the date, as stored (0
// included); 1 without a row, for a null value (no older row is looked at) and on any failure.
db::Currency ObtenerCotizacionMoneda(data::Session& s, std::int16_t moneda, const std::string& fecha,
                                     const std::string& tipo);
// CMD_CAMBIO of exactly that day ("yyyymmdd"); 0 for an empty date, without a row, null or failure.
db::Currency ObtenerCotizacionMonedaDia(data::Session& s, std::int16_t moneda, const std::string& fecha);
// MON_DENOMINACION of the currency; the empty text when missing, null or on failure.
std::string ObtenerDenominacionMoneda(data::Session& s, std::int16_t moneda);
// The lowest-coded currency whose name occurs anywhere in the text (case-sensitive); the local
// currency when none does or on failure (a null name met before a match included).
std::int16_t ObtenerMonedaPorDenominacion(data::Session& s, const std::string& texto);

// The dollar rate and dollar amount of a local amount: a document in dollars keeps its own rate,
// any other takes the dollar's rate of the date; a rate of 0 or less counts as 1. The amount is the
// quotient to four decimals, then to two, both half to even. True; on a failure rate 1, the local
// amount as dollars, False.
bool CalcularImporteEnDolares(data::Session& s, std::int16_t moneda, db::Currency cambioDocumento,
                              db::Currency importeLocal, const db::DateTime& fecha, db::Currency& cambio,
                              db::Currency& importeDolares);

// The journal-entry currency mode of a UEN: behaviour option 140 ("1" when empty); a UEN that says
// "1" and is not the company's central branch (EMP_CODSUCURSAL of the login's company row) takes the
// central branch's option. "2" gives journal-entry lines dollars as their second currency. Any
// failure: "1".
std::string ObtenerModoMonedaAsientos(data::Session& s, std::int16_t uen);

// The currency choice of a stored entry's windows: 1 "En Moneda Local" (local currency, rate 1),
// 2 "En Moneda Funcional" (dollar lines, header amount 0: dollar, rate 0), 3 "En Moneda Local y
// Funcional" (dollar lines: dollar, the lines' rate, or the carátula's: its own rate when it is in
// dollars, else the dollar's rate of its movement date). Any failure: 1, local currency, rate 1; with
// the parameter row unreadable the local currency is unknown and the out currency stays 0. The windows
// take only the result and the rate; the lines of an entry take their currency where they are built.
std::int16_t ObtenerMonedaAsiento(data::Session& s, std::int16_t sucursal, std::int32_t numeroInterno,
                                  std::int16_t& moneda, db::Currency& cambio);

// CCB_CAMBIO of the carátula's rate for the currency; 1 when missing, null or on failure.
db::Currency ObtenerCambioCaratula(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                   std::int16_t moneda);

// Empties GLO_AcumuladosMoneda before a document's lines are accumulated.
void vaciarAcumuladosMoneda(data::Session& s);
// Adds one imputed line to its currency's entry of GLO_AcumuladosMoneda (a new entry keeps the list
// ordered by currency, highest first): amounts negated when the document's side and the line's are
// the same "D" or "H"; CambioPromedio follows the totals; the entry takes the document's side. A
// total beyond the range raises error 6 and leaves the entry as it was.
void AcumularAplicacionMoneda(data::Session& s, std::int16_t moneda, db::Currency importeMoneda,
                              db::Currency importeLocal, const std::string& afectacionDocumento,
                              const std::string& afectacionRenglon);

// ---- the seams of the shared business library

// ObtenerCotizacionMoneda on the session, for business::ContextoMonedas.
business::ObtenerCotizacion CotizacionMonedaSesion(data::Session& s);
// CalcularImporteEnDolares on the session, for the journal-entry engine.
business::CalculoDolares CalculoDolaresSesion(data::Session& s);
// The engine's parameters from the session's parameter row and company row, the dollars plugged.
business::ParametrosContables ParametrosContablesSesion(data::Session& s);
// The currency context of a voucher form on the session: the read connection, the local currency
// and the dollar, behaviour option 56 of the installation's UEN as the default currency, the rate.
// Raises when the read connection is closed or the parameter row is not loaded.
business::ContextoMonedas ContextoMonedasSesion(data::Session& s, ui::StatusBar* barraEstado = nullptr);

}  // namespace treasury
