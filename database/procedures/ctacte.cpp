// Current-account procedures: the payments applied to instalments.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <string>

namespace {

using procedimientos::fecha;
using procedimientos::kMoneda;

// A number the program sends as text; empty or null is 0.
db::Value entero(const db::Value& v, int tipo) {
    return db::Value::ofAdo(tipo, db::Value(v.toText()));
}

// One payment applied to one instalment. The payment number is the voucher's highest so far + 1,
// taken by the save inside its transaction; when another station's save took the same number
// first, the key of IECTASCTESPG refuses it and the save fails with this procedure's message.
const db::Registration kAltaPagoAplicadoCtaCte{
    {"Alta_PagoAplicadoCtaCte",
     {{"PAG_TIPOENTIDAD", db::adSmallInt},
      {"PAG_CODIGOUEN", db::adSmallInt},
      {"PAG_CODIGOMAE", db::adInteger},
      {"PAG_CODIGOCTACTE", db::adInteger},
      {"PAG_TIPOCONCTACTE", db::adVarChar},
      {"PAG_CONCEPTOCTACTE", db::adVarChar},
      {"PAG_LETRACBANTE", db::adVarChar},
      {"PAG_PUNTOVENTACBANTE", db::adSmallInt},
      {"PAG_NUMEROCBANTE", db::adInteger},
      {"PAG_FECHACBANTE", db::adVarChar},
      {"PAG_NROPAGO", db::adVarChar},
      {"PAG_FECHAPAGO", db::adVarChar},
      {"FECHAPAGO2", db::adVarChar},
      {"FECHAGRABACION", db::adVarChar},
      {"PAG_CUOTA", db::adSmallInt},
      {"PAG_MONEDA", db::adSmallInt},
      {"PAG_CAMBIO", kMoneda},
      {"PAG_IMPORTEMONEDA", kMoneda},
      {"PAG_IMPORTELOCAL", kMoneda},
      {"VACIO", db::adVarChar},
      {"PAG_SUCURSAL", db::adVarChar},
      {"PAG_CARATULA", db::adVarChar},
      {"PAG_NROIMPUTACION", db::adVarChar},
      {"CERO", db::adVarChar},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Value numero = entero(c.arg(10), db::adSmallInt);
         try {
             c.connection().execute(
                 "INSERT INTO IECTASCTESPG (PAG_TIPOENTIDAD, PAG_CODIGOUEN, PAG_CODIGOMAE, PAG_CODIGOCTACTE, "
                 "PAG_TIPOCONCTACTE, PAG_CONCEPTOCTACTE, PAG_LETRACBANTE, PAG_PUNTOVENTACBANTE, "
                 "PAG_NUMEROCBANTE, "
                 "PAG_FECHACBANTE, PAG_NROPAGO, PAG_FECHAPAGO, PAG_CUOTA, PAG_MONEDA, PAG_CAMBIO, "
                 "PAG_IMPORTEMONEDA, PAG_IMPORTELOCAL, PAG_SUCURSAL, PAG_CARATULA, PAG_NROIMPUTACION, "
                 "TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "?, ?, "
                 "'A', ?)",
                 {c.arg(0),
                  c.arg(1),
                  c.arg(2),
                  c.arg(3),
                  c.arg(4),
                  c.arg(5),
                  c.arg(6),
                  c.arg(7),
                  c.arg(8),
                  fecha(c.arg(9)),
                  numero,
                  fecha(c.arg(11)),
                  c.arg(14),
                  c.arg(15),
                  c.arg(16),
                  c.arg(17),
                  c.arg(18),
                  entero(c.arg(20), db::adSmallInt),
                  entero(c.arg(21), db::adInteger),
                  entero(c.arg(22), db::adSmallInt),
                  c.arg(24)});
         } catch (const db::Error& e) {
             if (!e.isUniqueViolation()) throw;
             throw db::ProcedureRefusal(
                 db::ErrorKind::UniqueViolation,
                 "el pago número " + numero.toText() + " del comprobante " + c.arg(4).toText() + " " +
                     c.arg(5).toText() + " " + c.arg(6).toText() + " " + c.arg(7).toText() + "-" +
                     c.arg(8).toText() + " del " + c.arg(9).toText() +
                     " ya fue registrado por otra grabación. Vuelva a grabar el documento.");
         }
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
