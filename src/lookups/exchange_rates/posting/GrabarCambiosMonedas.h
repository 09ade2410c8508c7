#pragma once
// The saves of the exchange-rate entry windows, each one transaction of Graba_conexion through the
// save protocol: the rate procedures (Alta_CambiosMonedas, Modi_CambiosMonedas,
// Baja_CambiosMonedas, every call with the installation's UEN GLO_CodigoUEN) and the audit row
// (Nove_Auditoria, "Cotizacion de Monedas", "Caja y Contabilidad"). Any failure, a procedure's
// return other than 0 among them (raised as that number), rolls the whole save back and reaches the
// caller, which shows it: no day of a range, and no audit row, stays written.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace lookups {

// What a rate window saves: the day as its date field shows it ("dd/mm/yyyy"), the currency and
// the two rates.
struct CambioMoneda {
    std::string fecha = {};
    std::int16_t moneda = 0;
    db::Currency cambio = {};
    db::Currency cambioCompra = {};
};

// The operation, also the audit row's letter.
enum class OperacionCambio : char { Alta = 'A', Modificacion = 'M', Baja = 'B' };

// Alta: the day and currency's row deleted, then inserted (a stored rate is replaced); Modificacion:
// the row's rates replaced; Baja: the row deleted. One audit row, informing "-" + the day's text +
// the currency.
void GrabarCambioMoneda(data::Session& s, OperacionCambio operacion, const CambioMoneda& c);

// The rate of `c` for every day from c.fecha to `hasta` ("dd/mm/yyyy"), both included: every day's
// row deleted, then every day inserted, with one audit row "A" informing "-" + both days' texts + "-"
// + the currency. A range that ends before it begins writes nothing.
void GrabarCambiosEntreFechas(data::Session& s, const CambioMoneda& c, const std::string& hasta);

}  // namespace lookups
