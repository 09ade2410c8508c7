// The CAEs kept between AFIP's answer and their voucher's save (WSFECAEPENDIENTES): the row written
// before the request is sent (no CAE yet, every amount sent) and again with AFIP's CAE, its deletion by the
// voucher's save, and the mark that the user was told of a CAE that will not be used. Each returns 0.
#include "database/procedures/Procedures.h"

namespace {

// An empty date is Null (a request whose answer has not arrived).
db::Value fecha(const db::Value& v) {
    if (v.isEmpty()) return db::Value();
    if (v.type() == db::Type::Date) return db::Value(v.toDate().dateOnly());
    auto d = db::DateTime::parse(v.toText());
    if (!d) throw db::ConversionError("fecha inválida: " + v.toText());
    return db::Value(d->dateOnly());
}

// An amount in cents; Null stays Null (a row kept without its amounts).
db::Value importe(const db::Value& v) {
    return v.isNull() ? db::Value() : db::Value(db::Currency::fromDouble(v.toDouble()));
}

// The workstation and the voucher.
const std::vector<db::Parameter> kClave = {{"WCP_NOMBREPC", db::adVarChar},
                                           {"WCP_CBTETIPO", db::adSmallInt},
                                           {"WCP_PTOVTA", db::adSmallInt},
                                           {"WCP_CBTENRO", db::adInteger}};
constexpr const char* kCondicion =
    " WHERE WCP_NOMBREPC = ? AND WCP_CBTETIPO = ? AND WCP_PTOVTA = ? AND WCP_CBTENRO = ?";

const db::Registration kAltaCAEPendiente{
    {"Alta_WSFECAEPENDIENTE",
     {{"WCP_CBTETIPO", db::adSmallInt},
      {"WCP_PTOVTA", db::adSmallInt},
      {"WCP_CBTENRO", db::adInteger},
      {"WCP_DOCTIPO", db::adSmallInt},
      {"WCP_DOCNRO", db::adVarChar},
      {"WCP_CBTEFCH", db::adVarChar},
      {"WCP_IMPTOTAL", db::adDouble},
      {"WCP_MONID", db::adVarChar},
      {"WCP_MONCOTIZ", db::adDouble},
      {"WCP_TIPOCOMPROBANTE", db::adVarChar},
      {"WCP_CODIGOCOMPROBANTE", db::adVarChar},
      {"WCP_LETRACOMPROBANTE", db::adVarChar},
      {"WCP_NOMBREPC", db::adVarChar},
      {"WCP_USUARIO", db::adVarChar},
      {"WCP_FECHACOMPROBANTE", db::adVarChar},
      {"WCP_CAE", db::adVarChar},
      {"WCP_CAEFCHVTO", db::adVarChar},
      {"WCP_IMPTOTCONC", db::adDouble},
      {"WCP_IMPNETO", db::adDouble},
      {"WCP_IMPOPEX", db::adDouble},
      {"WCP_IMPTRIB", db::adDouble},
      {"WCP_IMPIVA", db::adDouble}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         // Replaces the row of the voucher: the one written before the request gains its CAE.
         c.connection().execute(std::string("DELETE FROM WSFECAEPENDIENTES") + kCondicion,
                                {c.arg(12), c.arg(0), c.arg(1), c.arg(2)});
         c.connection().execute(
             "INSERT INTO WSFECAEPENDIENTES (WCP_CBTETIPO, WCP_PTOVTA, WCP_CBTENRO, WCP_DOCTIPO, WCP_DOCNRO, "
             "WCP_CBTEFCH, WCP_IMPTOTAL, WCP_MONID, WCP_MONCOTIZ, WCP_TIPOCOMPROBANTE, "
             "WCP_CODIGOCOMPROBANTE, "
             "WCP_LETRACOMPROBANTE, WCP_NOMBREPC, WCP_USUARIO, WCP_FECHACOMPROBANTE, WCP_CAE, WCP_CAEFCHVTO, "
             "WCP_AVISADO, WCP_FECHAALTA, WCP_IMPTOTCONC, WCP_IMPNETO, WCP_IMPOPEX, WCP_IMPTRIB, WCP_IMPIVA) "
             "VALUES "
             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)",
             {c.arg(0),           c.arg(1),           c.arg(2),
              c.arg(3),           c.arg(4),           c.arg(5),
              importe(c.arg(6)),  c.arg(7),           c.arg(8),
              c.arg(9),           c.arg(10),          c.arg(11),
              c.arg(12),          c.arg(13),          fecha(c.arg(14)),
              c.arg(15),          fecha(c.arg(16)),   db::Value(db::DateTime::now()),
              importe(c.arg(17)), importe(c.arg(18)), importe(c.arg(19)),
              importe(c.arg(20)), importe(c.arg(21))});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

// A row already gone is no error: the voucher's save only makes sure none is left.
const db::Registration kBajaCAEPendiente{
    {"Baja_WSFECAEPENDIENTE", kClave, db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(std::string("DELETE FROM WSFECAEPENDIENTES") + kCondicion,
                                {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

const db::Registration kModiCAEPendienteAvisado{
    {"Modi_WSFECAEPENDIENTEAvisado", kClave, db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(std::string("UPDATE WSFECAEPENDIENTES SET WCP_AVISADO = 1") + kCondicion,
                                {c.arg(0), c.arg(1), c.arg(2), c.arg(3)});
         c.setReturn(db::Value(std::int32_t{0}));
     }}};

}  // namespace
