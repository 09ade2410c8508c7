#pragma once
// Rows a test writes into a fresh company database before it starts: the ones many areas need.
//
//   prueba::uen(*admin, 1, "CASA CENTRAL");
//   prueba::opcion(*admin, 1, 140, "2");
//   prueba::usuario(*admin, "ANA", "clave");
//   prueba::fila(*admin, "PARAMETROSGRALES", {{"PAR_REGISTRO", 1}, {"PAR_IDENTIFICACION", 0}});
#include "platform/db/Connection.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

// Column names and their values; the other columns take their defaults.
using Columnas = std::vector<std::pair<std::string, db::Value>>;

// One row of a table.
void fila(db::Connection& c, const std::string& tabla, const Columnas& columnas);

// A UEN (a branch of the company), processed by the central UEN or on its own.
void uen(db::Connection& c, std::int16_t codigo, const std::string& nombre, int procesoCentralizado = 0);

// The company's parameter row (IEPARAMETROS, PAR_REGISTRO 1) with the columns the test needs.
void parametrosEmpresa(db::Connection& c, const Columnas& columnas = {});

// A behaviour option (PARAMETROSCOMPORTAMIENTO) of a UEN.
void opcion(db::Connection& c, std::int16_t uen, std::int32_t codigo, const std::string& valor);

// An account of a UEN, named "Cuenta <codigo>"; the tax id is NULL when empty.
void cuenta(db::Connection& c, std::int16_t uen, std::int32_t codigo, const std::string& cuit = "",
            int deshabilitada = 0);

// An order line X-1-<numero>/1 of the account 1-<cuenta> (sales "NV" or purchase "NP") with its header,
// of trading kind "COM", article 01-01-15, in pesos.
void renglonPedido(db::Connection& c, std::int32_t numero, std::int32_t cuenta, const db::DateTime& fecha,
                   double cantidad, double precio, const std::string& codigo = "NV");
// A remittance RP R-1-<remito>/1 of that sales order line, sent and not invoiced yet (application row
// `identificacion`).
void remitoPedido(db::Connection& c, std::int32_t identificacion, std::int32_t numero, std::int32_t cuenta,
                  const db::DateTime& fechaPedido, std::int32_t remito, const db::DateTime& fecha,
                  double cantidad);

// A user of a UEN with its password hashed as the login checks it (few hash rounds keep the tests
// quick); an empty password is stored empty, a blanked one.
void usuario(db::Connection& c, const std::string& nombre, const std::string& clave,
             const std::string& supervisor = "N", const std::string& defineSeguridad = "N",
             std::int16_t uen = 1);

}  // namespace prueba
