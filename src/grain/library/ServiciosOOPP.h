#pragma once
// The production-order and toll-processing services of the grain library: the OOPP parameters, a
// customer's open toll-processing contract for a grain or a final product, whether a contract is open
// or already received grain, the grain names of imported files read through the product dictionary,
// and the accounts behind the article dictionary's suppliers of category "Y" and behind an order.
// Reads are read-only on GLO_ConexionADO with every value bound; a final product is one rubro code
// used as rubro and subrubro.
#include "data/Session.h"

#include <cstdint>
#include <string>

namespace grain {

// The parameter's OOPP_PAR_VALOR; "0" when there is no such row or the read fails.
std::string ObtenerParametroOOPP(data::Session& s, const std::string& superClave, std::int16_t uen,
                                 const std::string& clave);

// True when the contract is stored and its reception has not ended.
bool EsContratoMaquilaAbierto(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                              std::int32_t numeroContrato);

// The key of the account's first open contract for the grain; the outputs untouched when none.
bool BuscarContratoMaquilaAbiertoCarga(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                       std::int32_t carga, std::string& compraVenta,
                                       std::int16_t& uenContrato, std::int32_t& numeroContrato);
// The same for the final product (and the grain), with the contract's campaign.
bool BuscarContratoMaquilaAbiertoProducto(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                          const std::string& rubro, std::int32_t articulo,
                                          std::string& compraVenta, std::int16_t& uenContrato,
                                          std::int32_t& numeroContrato, std::int16_t& campania);
bool BuscarContratoMaquilaAbiertoProductoCarga(data::Session& s, std::int16_t uenCuenta, std::int32_t cuenta,
                                               const std::string& rubro, std::int32_t articulo,
                                               std::int32_t carga, std::string& compraVenta,
                                               std::int16_t& uenContrato, std::int32_t& numeroContrato,
                                               std::int16_t& campania);

// True when an incoming ticket of the entry type of parameter MAQUILA / 0 / TOP-ENTRADA is recorded
// under the contract (weigh tickets carry no purchase/sale kind, so `compraVenta` is not used).
bool TieneRomaneosEntradaMaquila(data::Session& s, const std::string& compraVenta, std::int16_t uenContrato,
                                 std::int32_t numeroContrato);

// The grain of the dictionary row of a file's grain name; 0 when there is none.
std::int32_t ObtenerCargaCerealEnArchivo(data::Session& s, const std::string& cerealEnArchivo);

// A file's grain name: a dictionary row gives kind "C" with its product (empty rubro and 0 without one),
// grain and the name; otherwise two characters and a number give kind "I", that rubro and article and
// grain 0. False (outputs untouched) for anything else.
bool InterpretarCerealEnArchivo(data::Session& s, const std::string& cerealEnArchivo, std::string& tipo,
                                std::string& rubro, std::int32_t& articulo, std::int32_t& carga,
                                std::string& cerealDiccionario);

// True when a supplier of category "Y" has articles in the article dictionary.
bool ExistenArticulosDiccionarioY(data::Session& s);
// The first supplier of category "Y" when both its UEN and account are set; 0/0 and False otherwise or
// on any error.
bool ObtenerCuentaDiccionarioY(data::Session& s, std::int16_t& uenProveedor, std::int32_t& proveedor);
// The account of the line for the rubro and article of the customer's sales note ("NV") the order comes
// from; 0/0 and False when there is none or on any error.
bool ObtenerCuentaClientePedido(data::Session& s, const std::string& codigo, std::int16_t sucursal,
                                std::int32_t numero, const std::string& rubro, std::int32_t articulo,
                                std::int16_t& uenCuenta, std::int32_t& cuenta);

}  // namespace grain
