#pragma once
// The checks and lookups that the grain and freight documents share: the truck plate, the ledger
// imputation of a freight voucher, the tariff agreement of a freight, the driver of a plate, the
// freight weight tolerance and the tariff of a route. Mode "L" (a stored document being loaded)
// never opens a lookup. Every key goes to the queries bound; a failed read reaches the caller unless
// said otherwise. Messages have the title "Advertencia".
#include "business/Fletes.h"
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grain {

// The plate with its blanks removed, checked by `modo`: "3" the old six-character form (its length and
// its last three digits), "4" the old form (three letters, three digits) or the new one (two letters,
// three digits, two letters), "1" only refuses blanks (the plate is then left as typed); any other
// mode only removes the blanks. Each fault shows its own message; True when none was shown.
bool ValidarPatente(data::Session& s, std::string& patente, std::string_view modo);

// The ledger account a freight voucher is imputed to (VALEFLETEIMPUTACIONFAC), found by the kind of the
// voucher: an inputs voucher by its remito code and waybill code, a grain voucher by its weigh ticket's
// entry or exit kind and grain, a goods delivery note ("RG") by its first line's rubro. Format "N" as
// stored, "S" the display code without dots, "F" with dots; empty when there is none, for any other
// format and on any error.
std::string ObtenerImputacionValeFlete(data::Session& s, const std::string& entradaSalida,
                                       std::int16_t uenVale, std::int32_t numeroVale,
                                       std::string_view formato);

// The freight tariff agreement: 98 "Importe Manual" and 99 "Tarifa Manual" have no row (False, `rs`
// untouched); a stored one gives its code and description and True. There is no lookup of agreements:
// a missing one outside mode "L" says so, clears the code and description and gives False.
bool ValidarConvenioTarifaFlete(data::Session& s, std::int16_t& convenio, std::string& descripcion,
                                std::string_view modo, db::RecordSet& rs);

// Warnings about the drivers of a chassis plate (only for a company of type "A"): none known, more than
// one, a driver without its route card. Always True; `rs` holds the drivers read.
bool ValidarConductorPatente(data::Session& s, const std::string& patente, db::RecordSet& rs);

// The driver of a chassis plate with its account. Not exactly one: the drivers' lookup opens (with the
// plate in PATENTE) and the chosen driver's plate replaces the argument (kept when none was chosen);
// its drivers are read again. True.
bool ObtenerConductorPatente(data::Session& s, std::string& patente, db::RecordSet& rs);

// True when the kilos exceed the tolerance of the freight parameters (equal is within it). Without the
// parameters' row a message and False.
bool SuperaToleranciaKilosFlete(data::Session& s, std::int32_t kilos, db::RecordSet& rs);

// The tariff's amount at the distance the three kilometre values add up to (a sum that does not fit a
// 16-bit integer is an overflow error); a missing one shows "No se Encontró la Tarifa" and gives False.
bool ObtenerTarifaFlete(data::Session& s, const business::TarifasFlete& tarifas,
                        const std::string& codigoTarifa, std::int16_t kilometros1, std::int16_t kilometros2,
                        std::int16_t kilometros3, double& monto);
// The same on the session's read connection.
bool ObtenerTarifaFlete(data::Session& s, const std::string& codigoTarifa, std::int16_t kilometros1,
                        std::int16_t kilometros2, std::int16_t kilometros3, double& monto);

}  // namespace grain
