// The pre-existing deposit certificates authorised at AFIP: the insert of the new certificate of letter
// "P" (Alta_Certificado, 33 values in the order the generation gives them), and the COEs kept until
// their certificate's save stores them (WSCGCOEPENDIENTES). Each returns 0.
#include "database/procedures/Procedures.h"

#include <string>
#include <vector>

namespace {

// Writes call arguments straight into CERTIFICADOS and WSCGCOEPENDIENTES, matching them to columns
// by position alone. The certificate's date arrives as text and goes through fecha, which drops
// any time of day and raises a conversion error on text it cannot parse, before anything is
// inserted. The pending COEs are added and removed under the same five-part voucher key, declared
// once in kClave so that both calls agree on its order. None of the three looks at the number of
// rows affected, so the 0 they return says only that the statement ran without raising.
db::Value fecha(const db::Value& v) {
    auto d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida: " + v.toText());
    return db::Value(d->dateOnly());
}

// Parameters, columns and placeholders are three lists of 33 in the same order, and nothing but
// that order ties them together. A new column needs a place in each of them and a new loop limit
// below. The letter is not fixed here: it is stored as the caller sends it. SUCURSAL, the last
// argument, goes into TRA_SUCURSAL, not into a CDO_ column.
const db::Registration kAltaCertificado{
    {"Alta_Certificado",
     {{"TIPOCERTIFICADO", db::adVarChar},
      {"CODIGOCERTIFICADO", db::adVarChar},
      {"LETRACERTIFICADO", db::adVarChar},
      {"SUCURSALCERTIFICADO", db::adSmallInt},
      {"NUMEROCERTIFICADO", db::adInteger},
      {"FECHACERTIFICADO", db::adVarChar},
      {"UENPRODUCTOR", db::adSmallInt},
      {"CODIGOPRODUCTOR", db::adInteger},
      {"TIPOIDENTIFICACION", db::adSmallInt},
      {"CUITPRODUCTOR", db::adVarChar},
      {"INGBRUTOSPROD", db::adVarChar},
      {"RAZONSOCIAL", db::adVarChar},
      {"SITUACIONIVA", db::adSmallInt},
      {"DIRECCIONCALLE", db::adVarChar},
      {"DIRECCIONNUMERO", db::adSmallInt},
      {"DIRECCIONBLOQUE", db::adVarChar},
      {"DIRECCIONPISO", db::adVarChar},
      {"DIRECCIONDEPTO", db::adVarChar},
      {"CODIGOPOSTAL", db::adSmallInt},
      {"UENOFICIAL", db::adSmallInt},
      {"NUMEROOFICIAL", db::adInteger},
      {"UENBOLETIN", db::adSmallInt},
      {"NUMEROBOLETIN", db::adInteger},
      {"ESTADO", db::adVarChar},
      {"LUGARENTREGA", db::adVarChar},
      {"KILOSCERTIFICADOS", db::adDouble},
      {"GRADO", db::adDouble},
      {"FACTOR", db::adDouble},
      {"CARGA", db::adSmallInt},
      {"CAMPANIA", db::adSmallInt},
      {"NROORDENWS", db::adInteger},
      {"UENPROCESO", db::adSmallInt},
      {"SUCURSAL", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         std::vector<db::Value> v;
         // Position 5 is FECHACERTIFICADO, the one argument converted on the way; the others are
         // bound as received. If a parameter is added before it, this index has to move too, or
         // the wrong argument would be parsed as a date.
         for (int i = 0; i < 33; ++i) v.push_back(i == 5 ? fecha(c.arg(i)) : c.arg(i));
         c.connection().execute(
             "INSERT INTO CERTIFICADOS (CDO_TIPOCERTIFICADO, CDO_CODIGOCERTIFICADO, CDO_LETRACERTIFICADO, "
             "CDO_SUCURSALCERTIFICADO, CDO_NUMEROCERTIFICADO, CDO_FECHACERTIFICADO, CDO_UENPRODUCTOR, "
             "CDO_CODIGOPRODUCTOR, CDO_TIPOIDENTIFICACION, CDO_CUITPRODUCTOR, CDO_INGBRUTOSPROD, "
             "CDO_RAZONSOCIAL, "
             "CDO_SITUACIONIVA, CDO_DIRECCIONCALLE, CDO_DIRECCIONNUMERO, CDO_DIRECCIONBLOQUE, "
             "CDO_DIRECCIONPISO, "
             "CDO_DIRECCIONDEPTO, CDO_CODIGOPOSTAL, CDO_UENOFICIAL, CDO_NUMEROOFICIAL, CDO_UENBOLETIN, "
             "CDO_NUMEROBOLETIN, CDO_ESTADO, CDO_LUGARENTREGA, CDO_KILOSCERTIFICADOS, CDO_GRADO, CDO_FACTOR, "
             "CDO_CARGA, CDO_CAMPANIA, CDO_NROORDENWS, CDO_UENPROCESO, TRA_SUCURSAL) VALUES (?, ?, ?, ?, ?, "
             "?, ?, "
             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             v);
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// The five parts that identify a voucher. The deletion uses the list as it is and the insert adds
// its own fields after it. It has to stay above both registrations, because globals in one source
// file are set up in the order they are written.
const std::vector<db::Parameter> kClave{{"TIPOCOMPROBANTE", db::adVarChar},
                                        {"CODIGOCOMPROBANTE", db::adVarChar},
                                        {"LETRACOMPROBANTE", db::adVarChar},
                                        {"SUCURSALCOMPROBANTE", db::adSmallInt},
                                        {"NUMEROCOMPROBANTE", db::adInteger}};

// The parameter list is built by a function called on the spot, since it is the shared key plus
// five more fields. Key parts therefore sit at positions 0 to 4 in this call and in the deletion
// alike.
const db::Registration kAltaCOEPendiente{{"Alta_WSCGCOEPENDIENTE",
                                          [] {
                                              // Works on a copy, so the added fields do not reach
                                              // the deletion's parameters.
                                              auto p = kClave;
                                              p.insert(p.end(), {{"PTOEMISION", db::adSmallInt},
                                                                 {"NROORDEN", db::adInteger},
                                                                 {"COE", db::adVarChar},
                                                                 {"NOMBREPC", db::adVarChar},
                                                                 {"USUARIO", db::adVarChar}});
                                              return p;
                                          }(),
                                          db::adInteger,
                                          [](db::ProcedureCall& c) {
                                              std::vector<db::Value> v;
                                              // Ten values: the five of the key, then emission
                                              // point, order number, COE, PC name and user. The
                                              // INSERT below lists its columns in that order.
                                              for (int i = 0; i < 10; ++i) v.push_back(c.arg(i));
                                              c.connection().execute(
                                                  "INSERT INTO WSCGCOEPENDIENTES (WCG_TIPOCOMPROBANTE, "
                                                  "WCG_CODIGOCOMPROBANTE, WCG_LETRACOMPROBANTE, "
                                                  "WCG_SUCURSALCOMPROBANTE, WCG_NUMEROCOMPROBANTE, "
                                                  "WCG_PTOEMISION, WCG_NROORDEN, WCG_COE, WCG_NOMBREPC, "
                                                  "WCG_USUARIO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                                  v);
                                              c.setReturn(db::Value(std::int32_t{0}));
                                          }}};

// A row already gone is no error: the save only makes sure none is left.
const db::Registration kBajaCOEPendiente{
    {"Baja_WSCGCOEPENDIENTE", kClave, db::adInteger, [](db::ProcedureCall& c) {
         // The five parts are compared together. With one left out, the delete could also take the
         // COEs of other vouchers that share the rest of the key. In SQL a null part equals
         // nothing, so such a call removes no row and still returns 0.
         c.connection().execute(
             "DELETE FROM WSCGCOEPENDIENTES WHERE WCG_TIPOCOMPROBANTE = ? AND WCG_CODIGOCOMPROBANTE = ? AND "
             "WCG_LETRACOMPROBANTE = ? AND WCG_SUCURSALCOMPROBANTE = ? AND WCG_NUMEROCOMPROBANTE = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
