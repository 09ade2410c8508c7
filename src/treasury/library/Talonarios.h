#pragma once
// The register of voucher books (COMPROBANTES): the book that holds a voucher number with its
// authorisation code (CAI, or the CAC of grain documents) and expiry, the overlap test of a new or
// changed range, and who holds a CUIT. A book is one issuer's (CBT_CUIT, 11 digits) range of numbers
// of one voucher type ("**": any type), letter and point of sale; its key ends in its first number.
//
// The lookups read on the read connection with their values bound. A failed lookup shows the
// library's error box and gives the defaults (no CAI, expiry 01/01/1900); a failed overlap test shows
// it and answers True, so that a range that could not be checked is refused; the holder of a CUIT
// answers 0 on a failure.
#include "data/Session.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace treasury {

// The expiry that stands for "not set".
db::DateTime VencimientoSinFijar();

// The book of any type that holds the number: its CAI, expiry and fiscal-controller flag ("S"/"N").
// Of several overlapping books, the one with the lowest first number. The outputs keep their
// defaults (empty, 01/01/1900, empty) when no book holds the number or the CUIT is empty.
void ObtenerCaiTalonario(data::Session& s, const std::string& cuit, const std::string& letra,
                         std::int16_t puntoVenta, std::int32_t numero, std::string& cai, db::DateTime& vtoCai,
                         std::string& controladorFiscal);

// The same for a book of one type (an empty type is "**", which finds only "**" books), with its
// waybill and grain settings: means of transport ("A" road by default, "F" rail), ONCCA plant
// number, own production ("N" by default) and assigned UEN. After a failed read the code, the
// expiry and the controller go back to their defaults; the other outputs keep what they held.
void ObtenerDatosTalonario(data::Session& s, const std::string& cuit, const std::string& tipo,
                           const std::string& letra, std::int32_t puntoVenta, std::int32_t numero,
                           std::string& cai, db::DateTime& vtoCai, std::string& controladorFiscal,
                           std::string& medioTransporte, std::int32_t& numeroPlantaOncca,
                           std::string& produccionPropia, std::int16_t& uenAsignada);

// True when a registered book of the same CUIT, type (empty: "**"), letter and point of sale shares
// a number with the range primero..ultimo: the one holding either end and the one lying wholly
// inside it alike. A book being changed passes its own first number in `primeroPropio`, so that it
// never collides with itself. False for an empty CUIT.
bool ExisteTalonarioSuperpuesto(data::Session& s, const std::string& cuit, const std::string& tipo,
                                const std::string& letra, std::int16_t puntoVenta, std::int32_t primero,
                                std::int32_t ultimo,
                                std::optional<std::int32_t> primeroPropio = std::nullopt);

// Who holds a CUIT, and the description the register windows show beside it.
enum TitularCuit : std::uint8_t {
    kSinTitular = 0,
    kTitularEmpresa = 1,  // the company: its name
    kTitularCuenta = 2,   // an account: "<name> - Código: <uen>-<code> - Cantidad: Una|Muchas"
    kTitularVarios = 3,   // a sundry third party: "<name> - Domicilio: <address> - Cantidad: Uno|Muchos"
};
// The company, else the accounts of the master (the lowest UEN and code), else the sundry third
// parties with vouchers not deleted; else "VARIOS - Cantidad: Uno" (3) when `variosPermitido`. A CUIT
// matches whether it was stored with its dashes or without them.
std::uint8_t IdentificarTitularCuit(data::Session& s, const std::string& cuit, std::string& descripcion,
                                    bool variosPermitido);

}  // namespace treasury
