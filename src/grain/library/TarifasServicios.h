#pragma once
// The plant services' tariffs of a batch of grain (drying, humidity excess, cleaning, fumigation,
// mixing and the paritarias charge) and the commercial terms of a customer-grain agreement, read from
// CONVENIOSCLIENTECEREAL, the grain's own tariffs in CEREALES and the per-point drying bands
// (TarifasSecadaXPuntoCli, TarifasSecadaXPunto). Every value is bound; the reads run on the read
// connection `conexion` and a read error reaches the caller.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain {

// The tariff classes of a batch: the customer's, the third parties' and (any other value) internal.
inline constexpr std::int16_t kClaseTarifaCliente = 1;
inline constexpr std::int16_t kClaseTarifaTerceros = 4;

// The agreement that applies, for a producer other than 0, is the first stored of: the producer's own,
// his UEN's for all its customers (UEN not 0), the general one (UEN 0, producer 0); without one the
// grain's tariffs of the class apply. Outputs in pairs, the class's tariff and the internal one, each
// rounded to three decimals (halves away from zero); `Moneda` the tariffs' currency. `ModoSecada` "P"
// charges drying by the per-point bands, anything else by the humidity limits. Flags are true when
// not 0. A grain not stored, or no per-point band at any level in mode "P", shows its warning and
// leaves the tariff outputs as they were (the currency may already be set).
void ObtenerTarifasServicios(data::Session& s, std::int16_t UenProductor, std::int32_t CodigoProductor,
                             std::int16_t Cereal, std::int16_t Campania, const std::string& ModoSecada,
                             std::int16_t ClaseTarifa, double Humedad, std::int16_t Zarandeo,
                             double ValorZarandeo, std::int16_t Fumigado, double& TarifaParitarias,
                             double& TarifaParitariasInt, double& TarifaSecado, double& TarifaSecadoInt,
                             double& TarifaExceso, double& TarifaExcesoInt, double& TarifaZarandeo,
                             double& TarifaZarandeoInt, double& TarifaFumigado, double& TarifaFumigadoInt,
                             double& TarifaMezcla, double& TarifaMezclaInt, std::int16_t& Moneda,
                             std::int16_t Mezcla);

// The terms of the producer's own agreement, else of the general one (the UEN's is not consulted):
// true with `ConvenioProductor` or `ConvenioGeneral` set (-1); false for producer 0 or no agreement.
// Every output is cleared first (numbers 0, the date 30/12/1899, the flags 0). A freight tariff code
// that is not a number gives code and percentage 0; a null storage date the zero date.
bool ObtenerCondicionesConvenio(data::Session& s, std::int16_t UenProductor, std::int32_t CodigoProductor,
                                std::int16_t Cereal, std::int16_t Campania, double& ComisionCompra,
                                double& PorcentajeFleteCorto, std::int16_t& CodigoFleteCorto,
                                double& PorcentajeFleteDestino, std::int16_t& CodigoFleteDestino,
                                double& Volatilidad, db::DateTime& FechaAlmacenajeDesde,
                                std::int16_t& DiasLibresAlmacenaje, double& TarifaAlmacenaje,
                                double& PorcentajeALiquidar, std::int16_t& ConvenioProductor,
                                std::int16_t& ConvenioGeneral);

}  // namespace grain
