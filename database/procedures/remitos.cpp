// The remito's services: the link between a remito and the inputs weighing it was made from, the
// weighing's freight voucher (written and removed inside the remito's save) and the freight voucher's
// listing, which its print and the voucher reprint share.
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"
#include "platform/os/Text.h"

#include <string>
#include <vector>

namespace {

using db::Value;
using procedimientos::cero;
using procedimientos::fecha;
using procedimientos::Fila;

// The weighing named by the call does not exist (or the voucher to remove is not there).
constexpr std::int32_t kNoExiste = 1;

// "A" writes the remito's key into the weighing; "B" clears it, but only while the weighing still names
// this remito (another remito's link is not this one's to undo). A weighing that is not there fails.
const db::Registration kModiRemitoPesada{
    {"MODI_REMITOPESADA",
     {{"TIPOPESADA", db::adVarChar},
      {"OPERACIONPESADA", db::adVarChar},
      {"UENPESADA", db::adSmallInt},
      {"PESADA", db::adInteger},
      {"TIPOCOMPROBANTE", db::adVarChar},
      {"CODIGOCOMPROBANTE", db::adVarChar},
      {"LETRACOMPROBANTE", db::adVarChar},
      {"SUCURSALCOMPROBANTE", db::adSmallInt},
      {"NUMEROCOMPROBANTE", db::adInteger},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         db::Connection& cn = c.connection();
         const db::Params pesada = {c.arg(0), c.arg(1), c.arg(2), c.arg(3)};
         const std::string clave =
             " WHERE PES_TIPOPESADA = ? AND PES_OPERACION = ? AND PES_UENPESADA = ? AND PES_PESADA = ?";
         if (cn.scalar("SELECT COUNT(*) FROM PESADAS" + clave, pesada).toInt32() == 0) {
             c.setReturn(Value(kNoExiste));
             return;
         }
         const std::string operacion = c.arg(9).toText();
         if (operacion == "A") {
             db::Params p = {c.arg(4), c.arg(5), c.arg(6), c.arg(7), c.arg(8), c.arg(10)};
             p.insert(p.end(), pesada.begin(), pesada.end());
             cn.execute(
                 "UPDATE PESADAS SET PES_TIPOREMITO = ?, PES_CODIGOREMITO = ?, PES_LETRAREMITO = ?, "
                 "PES_SUCURSALREMITO = ?, PES_NUMEROREMITO = ?, TRA_OPERACION = 'M', TRA_SUCURSAL = ?" +
                     clave,
                 p);
         } else if (operacion == "B") {
             db::Params p = {c.arg(10)};
             p.insert(p.end(), pesada.begin(), pesada.end());
             for (int i = 4; i <= 8; ++i) p.push_back(c.arg(i));
             cn.execute(
                 "UPDATE PESADAS SET PES_TIPOREMITO = NULL, PES_CODIGOREMITO = NULL, PES_LETRAREMITO = "
                 "NULL, PES_SUCURSALREMITO = NULL, PES_NUMEROREMITO = NULL, TRA_OPERACION = 'M', "
                 "TRA_SUCURSAL = ?" +
                     clave +
                     " AND PES_TIPOREMITO = ? AND PES_CODIGOREMITO = ? AND PES_LETRAREMITO = ? AND "
                     "PES_SUCURSALREMITO = ? AND PES_NUMEROREMITO = ?",
                 p);
         }
         c.setReturn(cero());
     }}};

// The 48 values of a weighing's freight voucher, in call order: the column each fills ("" for the
// positions the voucher of an inputs weighing leaves empty or at 0).
struct ValorVale {
    const char* nombre;
    int tipo;
    const char* columna;
};
const std::vector<ValorVale>& valoresVale() {
    using procedimientos::kCorto;
    using procedimientos::kEntero;
    using procedimientos::kTexto;
    constexpr int kDoble = db::adDouble;
    static const std::vector<ValorVale> v = {
        {"ENTRADASALIDA", kTexto, "VAF_ENTRADASALIDA"},
        {"CODIGOUENVALE", kCorto, "VAF_CODIGOUENVALE"},
        {"NUMEROVALE", kEntero, "VAF_NUMEROVALE"},
        {"CODIGOCONVENIO", kCorto, "VAF_CODIGOCONVENIO"},
        {"UENTRANSPORTISTA", kCorto, "VAF_UENTRANSPORTISTA"},
        {"CODIGOTRANSPORTISTA", kEntero, "VAF_CODIGOTRANSPORTISTA"},
        {"CODIGOCONDUCTOR", kEntero, "VAF_CODIGOCONDUCTOR"},
        {"RESERVADO_1", kTexto, ""},
        {"RUBRO", kTexto, "VAF_RUBRO"},
        {"SUBRUBRO", kTexto, "VAF_SUBRUBRO"},
        {"RESERVADO_2", kEntero, ""},
        {"ARTICULO", kEntero, "VAF_ARTICULO"},
        {"TIPOREMITO", kTexto, "VAF_TIPOREMITO"},
        {"CODIGOREMITO", kTexto, "VAF_CODIGOREMITO"},
        {"LETRAREMITO", kTexto, "VAF_LETRAREMITO"},
        {"SUCURSALREMITO", kCorto, "VAF_SUCURSALREMITO"},
        {"NUMEROREMITO", kEntero, "VAF_NUMEROREMITO"},
        {"FECHA", kTexto, "VAF_FECHA"},
        {"PROCEDENCIA", kEntero, "VAF_PROCEDENCIA"},
        {"DESTINO", kEntero, "VAF_DESTINO"},
        {"RESERVADO_3", kEntero, ""},
        {"KMSRECORRIDO", kCorto, "VAF_KMSRECORRIDO"},
        {"KMSTIERRA", kCorto, "VAF_KMSTIERRA"},
        {"KGCARGA", kDoble, "VAF_KGCARGA"},
        {"KGDESCARGA", kDoble, "VAF_KGDESCARGA"},
        {"PORCENTAJEADICIONALCEREAL", kDoble, "VAF_PORCENTAJEADICIONALCEREAL"},
        {"TARIFA", kDoble, "VAF_TARIFA"},
        {"TARIFATIERRA", kDoble, "VAF_TARIFATIERRA"},
        {"IMPORTEFLETE", kDoble, "VAF_IMPORTEFLETE"},
        {"IMPORTEADICIONALCEREAL", kDoble, "VAF_IMPORTEADICIONALCEREAL"},
        {"IMPORTETIERRA", kDoble, "VAF_IMPORTETIERRA"},
        {"RESERVADO_4", kDoble, ""},
        {"RESERVADO_5", kDoble, ""},
        {"AFORADO", kCorto, "VAF_AFORADO"},
        {"KGAFORADO", kDoble, "VAF_KGAFORADO"},
        {"CAUSAAFORADO", kTexto, "VAF_CAUSAAFORADO"},
        {"TIPOVALE", kTexto, "VAF_TIPOVALE"},
        {"UENROMANEO", kCorto, "VAF_UENROMANEO"},
        {"ROMANEO", kEntero, "VAF_ROMANEO"},
        {"RESERVADO_6", kTexto, ""},
        {"RESERVADO_7", kDoble, ""},
        {"RESERVADO_8", kDoble, ""},
        {"RESERVADO_9", kDoble, ""},
        {"RESERVADO_10", kDoble, ""},
        {"RESERVADO_11", kDoble, ""},
        {"OBSERVACIONES", kTexto, "VAF_OBSERVACIONESFLETE"},
        {"OPERACION", kTexto, "TRA_OPERACION"},
        {"UEN", kCorto, "TRA_SUCURSAL"},
    };
    return v;
}

std::vector<db::Parameter> parametrosVale() {
    std::vector<db::Parameter> p;
    for (const ValorVale& v : valoresVale()) p.push_back({v.nombre, v.tipo});
    return p;
}

constexpr std::size_t kAnchoObservaciones = 80;

const db::Registration kAltaValeFleteInsumos{
    {"ALTA_VALEFLETEINSUMOS", parametrosVale(), db::adInteger, [](db::ProcedureCall& c) {
         Fila fila;
         const auto& valores = valoresVale();
         for (std::size_t i = 0; i < valores.size(); ++i) {
             const std::string columna = valores[i].columna;
             if (columna.empty()) continue;
             const Value& v = c.arg(static_cast<int>(i));
             fila.emplace_back(columna, columna == "VAF_FECHA" ? fecha(v) : v);
             // The reprint's description: the remark's first characters.
             if (columna == "VAF_OBSERVACIONESFLETE")
                 fila.emplace_back(
                     "VAF_OBSERVACIONES",
                     v.isNull() ? v : Value(std::string(os::utf8Prefix(v.toText(), kAnchoObservaciones))));
         }
         procedimientos::insertar(c, "VALEFLETE", fila);
         c.setReturn(cero());
     }}};

// Removes the voucher of the weighing; the carrier and driver name which voucher the caller means, so a
// voucher that no longer is the carrier's is not removed in its place.
const db::Registration kBajaValeFleteInsumos{
    {"BAJA_VALEFLETEINSUMOS",
     {{"ENTRADASALIDA", db::adVarChar},
      {"CODIGOUENVALE", db::adSmallInt},
      {"NUMEROVALE", db::adInteger},
      {"UENTRANSPORTISTA", db::adSmallInt},
      {"CODIGOTRANSPORTISTA", db::adInteger},
      {"CODIGOCONDUCTOR", db::adInteger},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         const std::size_t n = c.connection().execute(
             "DELETE FROM VALEFLETE WHERE VAF_ENTRADASALIDA = ? AND VAF_CODIGOUENVALE = ? AND VAF_NUMEROVALE "
             "= ? "
             "AND COALESCE(VAF_UENTRANSPORTISTA, 0) = COALESCE(?, 0) AND COALESCE(VAF_CODIGOTRANSPORTISTA, "
             "0) = "
             "COALESCE(?, 0) AND COALESCE(VAF_CODIGOCONDUCTOR, 0) = COALESCE(?, 0)",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(5)});
         c.setReturn(n == 0 ? Value(kNoExiste) : cero());
     }}};

// The freight voucher as it prints: the voucher with its carrier's name, the agreement, the places of
// origin and destination and the article.
const db::Registration kListComprobanteValeFlete{
    {"List_ComprobanteValeFlete",
     {{"CODIGOUENVALE", db::adSmallInt}, {"NUMEROVALE", db::adInteger}},
     std::nullopt,
     [](db::ProcedureCall& c) {
         c.addResult(c.connection().query(
             "SELECT V.*, T.MAE_RAZONSOCIAL AS TRANSPORTISTA, O.LUG_DESCRIPCION AS LUGARPROCEDENCIA, "
             "D.LUG_DESCRIPCION AS LUGARDESTINO, A.ART_DESCRIPCION AS ARTICULO FROM VALEFLETE V LEFT OUTER "
             "JOIN "
             "MAESTROCUENTAS T ON T.MAE_CODIGOUEN = V.VAF_UENTRANSPORTISTA AND T.MAE_CODIGO = "
             "V.VAF_CODIGOTRANSPORTISTA LEFT OUTER JOIN LUGARES O ON O.LUG_CODIGO = V.VAF_PROCEDENCIA LEFT "
             "OUTER "
             "JOIN LUGARES D ON D.LUG_CODIGO = V.VAF_DESTINO LEFT OUTER JOIN ARTICULOS A ON A.ART_RUBRO = "
             "V.VAF_RUBRO AND A.ART_SUBRUBRO = V.VAF_RUBRO AND A.ART_ARTICULO = V.VAF_ARTICULO WHERE "
             "V.VAF_CODIGOUENVALE = ? AND V.VAF_NUMEROVALE = ?",
             {c.arg(0), c.arg(1)}));
     }}};

}  // namespace
