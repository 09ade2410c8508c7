// Postal codes and geography: the change of one postal code, which writes its own audit row.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The district comes as the text shown beside the locality: an empty text is no district.
db::Value partido(const db::Value& v) {
    if (v.isNull()) return v;
    const std::string t = v.toText();
    if (t.find_first_not_of(' ') == std::string::npos) return db::Value();
    return db::Value::ofAdo(db::adSmallInt, v);
}

// Updates the row (description, dialling prefix, AFIP locality and district, province, country) and
// writes its audit row; a postal code that is not there fails the save instead of passing for done.
// Returns "1" and the code in eight digits. The fourth argument belongs to the call's shape and
// changes nothing.
const db::Registration kModiCodigoPostal{
    {"Modi_CodigoPostal",
     {{"CPT_CODIGO", db::adSmallInt},
      {"CPT_DESCRIPCION", db::adVarChar},
      {"CPT_CODIGOTELEDISCADO", db::adVarChar},
      {"CPT_RESERVADO", db::adSmallInt},
      {"CPT_LOCALIDAD3789", db::adSmallInt},
      {"CPT_PARTIDO3789", db::adVarChar},
      {"CPT_PROVINCIA", db::adSmallInt},
      {"CPT_PAIS", db::adSmallInt},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt},
      {"USUARIO", db::adVarChar},
      {"TABLA", db::adVarChar},
      {"SUBSISTEMA", db::adVarChar},
      {"CONTROL", db::adSmallInt}},
     db::adVarChar,
     [](db::ProcedureCall& c) {
         db::Connection& conn = c.connection();
         const std::int64_t filas = conn.execute(
             "UPDATE CODIGOPOSTAL SET CPT_DESCRIPCION = ?, CPT_CODIGOTELEDISCADO = ?, CPT_LOCALIDAD3789 = ?, "
             "CPT_PARTIDO3789 = ?, CPT_PROVINCIA = ?, CPT_PAIS = ? WHERE CPT_CODIGO = ?",
             {c.arg(1), c.arg(2), c.arg(4), partido(c.arg(5)), c.arg(6), c.arg(7), c.arg(0)});
         if (filas == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "El código postal " + c.arg(0).toText() + " no existe.");
         conn.execute(
             "INSERT INTO AUDITORIA (AUD_UEN, AUD_USUARIO, AUD_INFORMACION, AUD_FECHA, AUD_TABLA, "
             "AUD_OPERACION, AUD_SUBSISTEMA, AUD_SUCURSAL, AUD_ASIENTO, TRA_OPERACION) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 'A')",
             {c.arg(9).isNull() ? db::Value(std::int16_t{0}) : c.arg(9), c.arg(10),
              db::Value("Codigo Postal: " + c.arg(0).toText()), db::Value(db::DateTime::now()), c.arg(11),
              c.arg(8), c.arg(12)});
         char texto[16];
         std::snprintf(texto, sizeof texto, "1%08d", static_cast<int>(c.arg(0).toInt16()));
         c.setReturn(db::Value(std::string(texto)));
     }}};

}  // namespace
