#pragma once
// A grain contract's kilos, read only: delivered and received on its weigh tickets, sold under its
// application contracts, and accounted by its settlements (VIST_CONTABCONTRATOS). A contract is its
// side ("V" sale; any other text a purchase), UEN and number; types 4 and 5 apply to a contract of
// type 2 and 3, whose tickets they count. A sum over no rows is 0; a failed read reaches the caller.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain {

std::int32_t ObtenerKilosEntregadosContrato(data::Session& s, const std::string& compraVenta,
                                            std::int16_t uen, std::int32_t numero, std::int16_t tipoContrato,
                                            std::int16_t uenAplicacion, std::int32_t numeroAplicacion);
std::int32_t ObtenerKilosRecibidosContrato(data::Session& s, const std::string& compraVenta, std::int16_t uen,
                                           std::int32_t numero, std::int16_t tipoContrato,
                                           std::int16_t uenAplicacion, std::int32_t numeroAplicacion);
// Types 2 and 3: the kilos of their application contracts; any other type `kilosContrato` as given.
std::int32_t ObtenerKilosVendidosContrato(data::Session& s, const std::string& compraVenta, std::int16_t uen,
                                          std::int32_t numero, std::int16_t tipoContrato,
                                          std::int16_t uenAplicacion, std::int32_t numeroAplicacion,
                                          std::int32_t kilosContrato);
// The partial plus the final kilos settled: of the application contracts for types 2 and 3, of the
// contract itself for any other type.
std::int32_t ObtenerKilosContabilizadosContrato(data::Session& s, const std::string& compraVenta,
                                                std::int16_t uen, std::int32_t numero,
                                                std::int16_t tipoContrato, std::int16_t uenAplicacion,
                                                std::int32_t numeroAplicacion);

}  // namespace grain
