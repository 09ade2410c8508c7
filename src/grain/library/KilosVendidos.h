#pragma once
// The kilos-sold listing and the days of a period: per-workstation work tables (LST_KILOSVENDIDOS,
// LST_DIASPERIODO) that a report reads. Each run replaces the rows of the running module and
// workstation in one transaction on the write connection: a failure leaves the rows of the run before.
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace grain {

// One row of LST_KILOSVENDIDOS after the module and workstation; exactly one kilos column holds the kilos.
struct RenglonKilosVendidos {
    std::int16_t uenProductor = 0;
    std::int32_t codigoProductor = 0;
    std::int16_t carga = 0;
    std::int16_t campania = 0;
    db::DateTime fecha;
    std::string tipo, codigo, letra;
    std::int16_t sucursal = 0;
    std::int32_t numero = 0;
    std::int16_t moneda = 0;
    db::Value cotizacion, precioReferencia;
    std::int32_t kilosChacra = 0, kilosCanje = 0, kilosDisponible = 0;
    db::Value detalle;
    std::string tipoDisponible;  // "S" export use, "A" otherwise
};

// For one load and campaign, the producers of a UEN range and a period of operation dates: every order
// (settled or not) and every settlement of the period without order. True when the rows were committed;
// false, with the workstation's earlier rows kept, after a failure (its box shown).
bool GenerarListadoKilosVendidos(data::Session& s, std::int16_t uenDesde, std::int16_t uenHasta,
                                 std::int16_t carga, std::int16_t campania, const db::DateTime& primerDia,
                                 const db::DateTime& ultimoDia);
// Deletes the module's and workstation's rows of the load, campaign and UEN range (on `cn` when given,
// inside the caller's transaction). False on an error, after the gateway's box.
bool BorrarListadoKilosVendidos(data::Session& s, const std::string& subsistema, const std::string& nombrePC,
                                std::int16_t uenDesde, std::int16_t uenHasta, std::int16_t carga,
                                std::int16_t campania, data::ConexionADO* cn = nullptr);
// One row through the run's prepared insert (module and workstation of the session in front; the date
// as "yyyymmdd"). A database error reaches the caller.
bool AgregarRenglonKilosVendidos(data::Session& s, db::Statement& inserta, const RenglonKilosVendidos& r);

// One row per calendar day from the first day to the last ("yyyymmdd" or "dd/mm/yyyy"); none when the
// first is after the last. False for a text that is not a date, or after a failure (rows kept).
bool GenerarDiasPeriodo(data::Session& s, const std::string& primerDia, const std::string& ultimoDia);
bool BorrarDiasPeriodo(data::Session& s, const std::string& subsistema, const std::string& nombrePC,
                       data::ConexionADO* cn = nullptr);
bool AgregarDiaPeriodo(data::Session& s, db::Statement& inserta, const db::DateTime& dia);

// The next calendar day.
db::DateTime DiaSiguiente(const db::DateTime& d);

}  // namespace grain
