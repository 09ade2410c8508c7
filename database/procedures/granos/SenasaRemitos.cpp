// A remito's SENASA traceability: whether it still has lines to complete with their scanned labels,
// and the SENASA state its header is marked with. The remito is named by its in/out flag, type, code,
// letter, point of sale, number, date ("yyyymmdd") and account.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <string>

namespace {

using db::Value;

std::vector<db::Parameter> claveRemito() {
    return {{"ENTRADASALIDA", db::adVarChar}, {"TIPO", db::adVarChar},       {"CODIGO", db::adVarChar},
            {"LETRA", db::adVarChar},         {"SUCURSAL", db::adSmallInt},  {"NUMERO", db::adInteger},
            {"FECHA", db::adVarChar},         {"UENCUENTA", db::adSmallInt}, {"CUENTA", db::adInteger}};
}

// The key's values in column order (in/out, type, code, letter, point of sale, number, account UEN,
// account, date) from the arguments, the date parsed; `fecha` is the date's argument, the account's
// two follow or precede it.
db::Params clave(db::ProcedureCall& c, int fecha, int uenCuenta) {
    return {c.arg(0),
            c.arg(1),
            c.arg(2),
            c.arg(3),
            c.arg(4),
            c.arg(5),
            c.arg(uenCuenta),
            c.arg(uenCuenta + 1),
            procedimientos::fecha(c.arg(fecha))};
}

// One row, `Pendiente`: "N" while a line of an article traced by GTIN (SNSAARTICULOS) has no scanned
// label, "S" when every such line has one (or none is traced). No row for a remito that is not stored.
const db::Registration kFuncSNSARtoPteCompletar{
    {"Func_SNSARtoPteCompletar", claveRemito(), std::nullopt, [](db::ProcedureCall& c) {
         const db::Params k = clave(c, 6, 7);
         db::Params p = k;
         p.insert(p.end(), k.begin(), k.end());
         c.addResult(c.connection().query(
             "SELECT CASE WHEN EXISTS (SELECT 1 FROM REMITOSRENGLON R WHERE R.RRE_ENTRADASALIDA = ? AND "
             "R.RRE_TIPOCOMPROBANTE = ? AND R.RRE_CODIGOCOMPROBANTE = ? AND R.RRE_LETRACOMPROBANTE = ? AND "
             "R.RRE_SUCURSALCOMPROBANTE = ? AND R.RRE_NUMEROCOMPROBANTE = ? AND R.RRE_CODIGOUENCTA = ? AND "
             "R.RRE_CODIGOMAE = ? AND R.RRE_FECHA = ? AND EXISTS (SELECT 1 FROM SNSAARTICULOS A WHERE "
             "A.SAR_RUBRO = R.RRE_RUBRO AND A.SAR_SUBRUBRO = R.RRE_SUBRUBRO AND A.SAR_ARTICULO = "
             "R.RRE_ARTICULO) AND NOT EXISTS (SELECT 1 FROM SNSAREMITOSRENGLON E WHERE E.SRR_ENTRADASALIDA = "
             "R.RRE_ENTRADASALIDA AND E.SRR_TIPOCOMPROBANTE = R.RRE_TIPOCOMPROBANTE AND "
             "E.SRR_CODIGOCOMPROBANTE = R.RRE_CODIGOCOMPROBANTE AND E.SRR_LETRACOMPROBANTE = "
             "R.RRE_LETRACOMPROBANTE AND E.SRR_SUCURSALCOMPROBANTE = R.RRE_SUCURSALCOMPROBANTE AND "
             "E.SRR_NUMEROCOMPROBANTE = R.RRE_NUMEROCOMPROBANTE AND E.SRR_CODIGOUENCTA = R.RRE_CODIGOUENCTA "
             "AND E.SRR_CODIGOMAE = R.RRE_CODIGOMAE AND E.SRR_FECHA = R.RRE_FECHA AND E.SRR_RENGLON = "
             "R.RRE_RENGLON)) THEN 'N' ELSE 'S' END AS Pendiente FROM REMITOSCABEZA WHERE "
             "CRE_ENTRADASALIDA = ? AND CRE_TIPOCOMPROBANTE = ? AND CRE_CODIGOCOMPROBANTE = ? AND "
             "CRE_LETRACOMPROBANTE = ? AND CRE_SUCURSALCOMPROBANTE = ? AND CRE_NUMEROCOMPROBANTE = ? AND "
             "CRE_CODIGOUENCTA = ? AND CRE_CODIGOMAE = ? AND CRE_FECHA = ?",
             p));
     }}};

// The header's SENASA state (one character; the arguments: the key with the account before the date,
// the value and the UEN), stamped as modified by the installation's UEN. A remito
// that is not stored is refused: the caller's save must not report a mark it did not make.
const db::Registration kModiRemitosCabezaSNSA{
    {"Modi_RemitosCabezaSNSA",
     {{"ENTRADASALIDA", db::adVarChar},
      {"TIPO", db::adVarChar},
      {"CODIGO", db::adVarChar},
      {"LETRA", db::adVarChar},
      {"SUCURSAL", db::adSmallInt},
      {"NUMERO", db::adInteger},
      {"UENCUENTA", db::adSmallInt},
      {"CUENTA", db::adInteger},
      {"FECHA", db::adVarChar},
      {"SNSA", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::string valor = c.arg(9).isNull() ? "" : c.arg(9).toText();
         if (valor.size() > 1)
             throw db::ProcedureRefusal(db::ErrorKind::BadArgument,
                                        "El estado SENASA del remito es de un carácter: " + valor);
         db::Params p{Value(valor), c.arg(10)};
         const db::Params k = clave(c, 8, 6);
         p.insert(p.end(), k.begin(), k.end());
         if (c.connection().execute(
                 "UPDATE REMITOSCABEZA SET CRE_SNSA = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ? WHERE "
                 "CRE_ENTRADASALIDA = ? AND CRE_TIPOCOMPROBANTE = ? AND CRE_CODIGOCOMPROBANTE = ? AND "
                 "CRE_LETRACOMPROBANTE = ? AND CRE_SUCURSALCOMPROBANTE = ? AND CRE_NUMEROCOMPROBANTE = ? AND "
                 "CRE_CODIGOUENCTA = ? AND CRE_CODIGOMAE = ? AND CRE_FECHA = ?",
                 p) == 0)
             throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                        "No existe el remito cuyo estado SENASA se graba");
         c.setReturn(procedimientos::cero());
     }}};

}  // namespace
