#pragma once
// The saves of a potential customer, without the form:
// - GuardarPotencialCliente: one transaction of Graba_conexion with the mode's procedure
//   (Alta_/Modi_/Baja_PotencialesClientes, through the save protocol's Grabar), in the
//   zone-and-segment layout its row of ESTABLECIMIENTOSCAMPANIA (Alta_/Baja_EstablecimientosCampania:
//   written only when the pair changed), and the audit row "POTENCIALESCLIENTES". A new potential
//   customer goes with code 0: the insert numbers it from the account counter and the code is read
//   back on Graba_conexion inside the transaction, before the pair is written.
// - AbrirCuentaCorrientePotencial: the account opened for a potential customer, with its UEN and code,
//   its grouping and its audit row, through the account record's save (GuardarCuentaConCodigo).
// Both commit only when every step succeeded; on any failure everything is rolled back, the save
// error was shown, GLO_Respuesta is False and `p` is as it was.
#include "accounts/master/Cuenta.h"
#include "accounts/potential_customers/LectorPotencialesClientes.h"
#include "data/Session.h"

#include <string>
#include <string_view>

namespace accounts {

// "(01-000123) ACME": the audit information of a potential customer.
std::string InformacionAuditoriaPotencial(std::int16_t uen, std::int32_t codigo, const std::string& nombre);

bool GuardarPotencialCliente(data::Session& s, std::string_view modo, DatosPotencial& p, bool zonaSegmento);

// The account of a potential customer, as the conversion writes it: urban address, identification 80,
// the postal code in both addresses, no tax data (dates "19000101"), its seller.
DatosCuenta CuentaDePotencial(const DatosPotencial& p, std::int32_t agrupacion);
bool AbrirCuentaCorrientePotencial(data::Session& s, const DatosPotencial& p, std::int32_t agrupacion);

}  // namespace accounts
