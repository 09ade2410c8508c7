#pragma once
// The toll-processing services the sales invoicing calls after an "RP" remito's save, for each line:
// whether the line's rubro is a finished-product rubro, the grain the article is made of (the product
// dictionary, CLS_OOPPDiccionario) and the weigh tickets that move that grain through a configured
// sequence of steps, with the AFIP adjustments of the tickets the configuration marks.
//
// A sequence code's steps (OOPPSECUENCIAROMANEOS, in step order): "E" makes incoming tickets, "S"
// outgoing ones, of the step's entry or exit type, with the customer's account when it asks for it ("S")
// and an adjustment after each ticket when it asks for one ("S"). A step takes place, for a grain, at
// every plant and silo OOPPSECUENCIACEREALPLANTA gives it: one ticket per place, each with its own
// weighing number and identification. Every record carries the same positive kilos: the kind of
// ticket tells whether the grain enters or leaves.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace grain {

// The arguments of GenerarAjusteRomaneo: the sequence code, the customer's account, the grain, the
// campaign (0: the year of the date), the kilos, the date, the detail text, the remito's key and line,
// and the contract (its kind is not used).
struct AjusteRomaneo {
    std::int32_t Secuencia = 0;
    std::int16_t UenProductor = 0;
    std::int32_t Productor = 0, Carga = 0, Campania = 0;
    double Kilos = 0;
    db::DateTime Fecha;
    std::string Observacion, TipoRemito, CodigoRemito, LetraRemito;
    std::int16_t SucursalRemito = 0;
    std::int32_t NumeroRemito = 0;
    std::int16_t Renglon = 0;
    std::string Contrato;
    std::int16_t UenContrato = 0;
    std::int32_t NumeroContrato = 0;
};

// The rubro belongs to the dictionary of a supplier "PT" of category 'Y' (DICARTICULOS with
// DICMAESTROCUENTAS), read on `conexion` or GLO_ConexionADO; False on any error.
bool EsRubroDiccionarioPT(data::Session& s, const std::string& rubro, data::ConexionADO* conexion = nullptr);
// The grain the article is made of: the dictionary's first row for the rubro (as rubro and sub-rubro)
// and article; 0 when there is none or the read failed (its box shown).
std::int32_t ObtenerCargaDiccionario(data::Session& s, const std::string& rubro, std::int32_t articulo);

// Writes the weigh tickets and adjustments of the sequence `a.Secuencia` for `a.Carga` on `conexion`, all
// or none: in a transaction of its own, or inside the caller's (a savepoint) when one is open there; a
// failure rolls back every record and weighing number it took. True when everything was written
// (nothing at all for a sequence without steps or places for the grain); False at the first failure
// (the failing identification, number or insert shows its own box) or any other error. `romaneos`,
// when given, receives the number of tickets written.
bool GenerarAjusteRomaneo(data::Session& s, const AjusteRomaneo& a, data::ConexionADO& conexion,
                          int* romaneos = nullptr);

}  // namespace grain
