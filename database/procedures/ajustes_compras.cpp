// The writers of a purchase adjustment note of their own: its header, under the supplier's voucher
// key, and the header's deletion. The note's movements, tax detail, register rows and exchange
// differences go through the writers the sales notes registered (ajustes_ventas.cpp).
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace {

using db::Value;
using procedimientos::Argumento;
using procedimientos::fecha;
using procedimientos::kMoneda;

// The 44 values of the header in call order; the positions no column keeps are left empty.
const std::vector<Argumento> kCabeza = {
    {"FCO_TIPOCOMPROBANTE", db::adVarChar},
    {"FCO_CODIGOCOMPROBANTE", db::adVarChar},
    {"FCO_LETRACOMPROBANTE", db::adVarChar},
    {"FCO_SUCURSALCOMPROBANTE", db::adSmallInt},
    {"FCO_NUMEROCOMPROBANTE", db::adInteger},
    {"FCO_FECHA", db::adVarChar, true},
    {"FCO_CODIGOUENCTA", db::adSmallInt},
    {"FCO_CODIGOMAE", db::adInteger},
    {"FCO_RAZONSOCIALMAE", db::adVarChar},
    {"FCO_CALLEMAE", db::adVarChar},
    {"FCO_NUMEROMAE", db::adVarChar},
    {"FCO_BLOQUEMAE", db::adVarChar},
    {"FCO_PISOMAE", db::adVarChar},
    {"FCO_DEPTOMAE", db::adVarChar},
    {"FCO_CODIGOPOSTALMAE", db::adInteger},
    {"FCO_CODIGOIDENTIFICACIONMAE", db::adSmallInt},
    {"FCO_DNICUITMAE", db::adVarChar},
    {"FCO_SITUACIONIVAMAE", db::adSmallInt},
    {"", db::adSmallInt},
    {"", db::adSmallInt},
    {"", db::adSmallInt},
    {"", db::adSmallInt},
    {"FCO_IMPORTEIVA", kMoneda},
    {"FCO_IMPORTEACRIVA", kMoneda},
    {"FCO_IMPORTEPERIVA", kMoneda},
    {"FCO_TASAIIBB", db::adDouble},
    {"FCO_IMPORTEPERIIBB", kMoneda},
    {"FCO_IMPORTETOTAL", kMoneda},
    {"FCO_CODIGOAGP", db::adInteger},
    {"FCO_CAMBIO", kMoneda},
    {"FCO_CONDICIONCOMPRA", db::adVarChar},
    {"", db::adSmallInt},
    {"FCO_IMPUESTOIMPORTE01", kMoneda},
    {"", db::adSmallInt},
    {"", db::adSmallInt},
    {"FCO_OBSERVACIONES", db::adVarChar},
    {"FCO_MONEDA", db::adInteger},
    {"FCO_SUCURSAL", db::adSmallInt},
    {"FCO_ASIENTO", db::adInteger},
    {"FCO_CAI", db::adVarChar},
    {"FCO_VTOCAI", db::adVarChar, true},
    {"FCO_CONFIS", db::adVarChar},
    {"", db::adVarChar},  // the mode ("A"): the row is stamped for transmission as added
    {"TRA_SUCURSAL", db::adSmallInt},
};

const db::Registration kAltaFacturaCompraCabeza{
    {"ALTA_FACTURACOMPRACABEZA", procedimientos::parametros(kCabeza), db::adInteger,
     [](db::ProcedureCall& c) { procedimientos::insertar(c, "FACTURACOMPRACABEZA", kCabeza); }}};

// Type, code, letter, point of sale, number, account UEN, account, date, installation UEN. The header
// goes with its lines (a supplier's invoice of order lines would otherwise leave them behind, and the
// same voucher entered again would find its line numbers taken); a voucher that is not there is no
// deletion (1).
const db::Registration kBajaFacturaCompra{
    {"BAJA_FACTURACOMPRA",
     {{"TIPOCOMPROBANTE", db::adVarChar},
      {"CODIGOCOMPROBANTE", db::adVarChar},
      {"LETRACOMPROBANTE", db::adVarChar},
      {"SUCURSALCOMPROBANTE", db::adInteger},
      {"NUMEROCOMPROBANTE", db::adInteger},
      {"CODIGOUENCTA", db::adInteger},
      {"CODIGOMAE", db::adInteger},
      {"FECHA", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         c.connection().execute(
             "DELETE FROM FACTURACOMPRARENGLON WHERE RCO_TIPOCOMPROBANTE = ? AND RCO_CODIGOCOMPROBANTE = ? "
             "AND "
             "RCO_LETRACOMPROBANTE = ? AND RCO_SUCURSALCOMPROBANTE = ? AND RCO_NUMEROCOMPROBANTE = ? AND "
             "RCO_CODIGOUENCTA = ? AND RCO_CODIGOMAE = ? AND RCO_FECHA = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), fecha(c.arg(7))});
         const std::int64_t filas = c.connection().execute(
             "DELETE FROM FACTURACOMPRACABEZA WHERE FCO_TIPOCOMPROBANTE = ? AND FCO_CODIGOCOMPROBANTE = ? "
             "AND "
             "FCO_LETRACOMPROBANTE = ? AND FCO_SUCURSALCOMPROBANTE = ? AND FCO_NUMEROCOMPROBANTE = ? AND "
             "FCO_CODIGOUENCTA = ? AND FCO_CODIGOMAE = ? AND FCO_FECHA = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5), c.arg(6), fecha(c.arg(7))});
         c.setReturn(Value(std::int32_t{filas > 0 ? 0 : 1}));
     }}};

}  // namespace
