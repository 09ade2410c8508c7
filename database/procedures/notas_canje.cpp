// The barter note's writers, inside the form's save: its header (NOTACANJECABEZA), its lines
// (NOTACANJERENGLON), the deletion of both, and the listing its print takes its rows from. Amounts the
// form sends as text (total kilos, price, rate, relation, grain and sale place codes) become numbers
// here; a text that is no number fails the save instead of storing a wrong value. A change or a
// deletion of a note or line that is not there answers 1, so that the save rolls back instead of
// passing for done.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using db::Value;
using procedimientos::fecha;

constexpr int kTexto = db::adVarChar, kCorto = db::adSmallInt, kEntero = db::adInteger, kDoble = db::adDouble;

Value uno() {
    return Value(std::int32_t{1});
}

// A number sent as text ("75", "1234.5", "1,25"): null when empty, a refusal when it is no number.
Value numeroTexto(const Value& v) {
    if (v.isNull()) return Value();
    std::string t = v.toText();
    for (char& ch : t)
        if (ch == ',') ch = '.';
    if (t.find_first_not_of(' ') == std::string::npos) return Value();
    const std::optional<double> d = db::parseDouble(t);
    if (!d) throw db::ProcedureRefusal(db::ErrorKind::General, "Valor numérico inválido: " + v.toText());
    return Value(*d);
}

std::vector<db::Parameter> parametros(const std::vector<std::pair<std::string, int>>& lista) {
    std::vector<db::Parameter> p;
    for (const auto& [nombre, tipo] : lista) p.push_back({nombre, tipo});
    return p;
}

// The key's eight columns of a table, in the order "tipo, codigo, letra, sucursal, numero, uen, cuenta,
// fecha".
std::string igualClave(const std::string& x) {
    std::string t;
    for (const char* c : {"TIPOCOMPROBANTE", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE", "SUCURSALCOMPROBANTE",
                          "NUMEROCOMPROBANTE", "CODIGOUENCTA", "CODIGOMAE", "FECHA"})
        t += (t.empty() ? "" : " AND ") + x + c + " = ?";
    return t;
}

// A book that is neither pre-numbered nor printed has no numerator of its own: the form proposes its
// TCO_NUMEROINICIO. Each note stored in it moves that past the note's number, so that the next note is
// proposed the following number instead of the one just taken. A number typed below it leaves it.
void avanzarLibroManual(db::Connection& cn, const Value& tipo, const Value& codigo, const Value& letra,
                        const Value& sucursal, const Value& numero) {
    if (numero.isNull()) return;
    const Value siguiente(std::int32_t{numero.toInt32() + 1});
    cn.execute(
        "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = ? WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ? AND TCO_LETRA "
        "= ? "
        "AND COALESCE(TCO_PRENUMERADO, 0) = 0 AND COALESCE(TCO_NUMEROINICIO, 0) <= ? AND NOT EXISTS (SELECT "
        "1 "
        "FROM IETCOMPROBTCODIGO WHERE TCC_TIPO = ? AND TCC_CODIGO = ? AND TCC_IMPRIME = 'S')",
        {siguiente, tipo, sucursal, letra, numero, tipo, codigo});
}

// ALTA_NOTACANJECABEZA: the key (1 to 8), the account name, the total kilos to return (13), the
// observations (21), grain, campaign, price, currency, sale place and rate (22 to 27); the rest is
// passed by the form as empty or 0 and not stored.
const db::Registration kAltaNotaCanjeCabeza{
    {"ALTA_NOTACANJECABEZA",
     parametros({{"TIPOCOMPROBANTE", kTexto},
                 {"CODIGOCOMPROBANTE", kTexto},
                 {"LETRACOMPROBANTE", kTexto},
                 {"SUCURSALCOMPROBANTE", kCorto},
                 {"NUMEROCOMPROBANTE", kEntero},
                 {"FECHA", kTexto},
                 {"CODIGOUENCTA", kCorto},
                 {"CODIGOMAE", kEntero},
                 {"RAZONSOCIALMAE", kTexto},
                 {"RESERVADO_10", kTexto},
                 {"RESERVADO_11", kTexto},
                 {"RESERVADO_12", kCorto},
                 {"CANTIDADDEVOLVER", kTexto},
                 {"RESERVADO_14", kCorto},
                 {"RESERVADO_15", kTexto},
                 {"RESERVADO_16", kTexto},
                 {"RESERVADO_17", kTexto},
                 {"RESERVADO_18", kCorto},
                 {"RESERVADO_19", kCorto},
                 {"RESERVADO_20", kTexto},
                 {"OBSERVACIONES", kTexto},
                 {"CARGA", kTexto},
                 {"CAMPANIA", kEntero},
                 {"PRECIO", kTexto},
                 {"MONEDA", kEntero},
                 {"PLAZAVENTA", kTexto},
                 {"CAMBIO", kTexto},
                 {"TRA_OPERACION", kTexto},
                 {"TRA_SUCURSAL", kCorto}}),
     db::adInteger, [](db::ProcedureCall& c) {
         c.connection().execute(
             "INSERT INTO NOTACANJECABEZA (CNC_TIPOCOMPROBANTE, CNC_CODIGOCOMPROBANTE, CNC_LETRACOMPROBANTE, "
             "CNC_SUCURSALCOMPROBANTE, CNC_NUMEROCOMPROBANTE, CNC_FECHA, CNC_CODIGOUENCTA, CNC_CODIGOMAE, "
             "CNC_RAZONSOCIALMAE, CNC_CANTIDADDEVOLVER, CNC_OBSERVACIONES, CNC_CARGA, CNC_CAMPANIA, "
             "CNC_PRECIO, CNC_MONEDA, CNC_PLAZAVENTA, CNC_CAMBIO, TRA_OPERACION, TRA_SUCURSAL) VALUES (?, ?, "
             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), fecha(c.arg(5)), c.arg(6), c.arg(7), c.arg(8),
              numeroTexto(c.arg(12)), c.arg(20), numeroTexto(c.arg(21)), c.arg(22), numeroTexto(c.arg(23)),
              c.arg(24), numeroTexto(c.arg(25)), numeroTexto(c.arg(26)), c.arg(27), c.arg(28)});
         avanzarLibroManual(c.connection(), c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4));
         c.setReturn(procedimientos::cero());
     }}};

// MODI_NOTACANJECABEZA: the key (1 to 8, the date as "yyyymmdd"), the total kilos (14), observations,
// grain, campaign, price, currency, sale place and rate (16 to 22).
const db::Registration kModiNotaCanjeCabeza{
    {"MODI_NOTACANJECABEZA",
     parametros({{"TIPOCOMPROBANTE", kTexto},
                 {"CODIGOCOMPROBANTE", kTexto},
                 {"LETRACOMPROBANTE", kTexto},
                 {"SUCURSALCOMPROBANTE", kCorto},
                 {"NUMEROCOMPROBANTE", kEntero},
                 {"FECHA", kTexto},
                 {"CODIGOUENCTA", kCorto},
                 {"CODIGOMAE", kEntero},
                 {"RESERVADO_9", kTexto},
                 {"RESERVADO_10", kTexto},
                 {"RESERVADO_11", kTexto},
                 {"RESERVADO_12", kCorto},
                 {"RESERVADO_13", kCorto},
                 {"CANTIDADDEVOLVER", kTexto},
                 {"RESERVADO_15", kTexto},
                 {"OBSERVACIONES", kTexto},
                 {"CARGA", kTexto},
                 {"CAMPANIA", kEntero},
                 {"PRECIO", kTexto},
                 {"MONEDA", kEntero},
                 {"PLAZAVENTA", kTexto},
                 {"CAMBIO", kTexto},
                 {"TRA_OPERACION", kTexto},
                 {"TRA_SUCURSAL", kCorto}}),
     db::adInteger, [](db::ProcedureCall& c) {
         const std::int64_t n = c.connection().execute(
             "UPDATE NOTACANJECABEZA SET CNC_CANTIDADDEVOLVER = ?, CNC_OBSERVACIONES = ?, CNC_CARGA = ?, "
             "CNC_CAMPANIA = ?, CNC_PRECIO = ?, CNC_MONEDA = ?, CNC_PLAZAVENTA = ?, CNC_CAMBIO = ?, "
             "TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE " +
                 igualClave("CNC_"),
             {numeroTexto(c.arg(13)), c.arg(15), numeroTexto(c.arg(16)), c.arg(17), numeroTexto(c.arg(18)),
              c.arg(19), numeroTexto(c.arg(20)), numeroTexto(c.arg(21)), c.arg(22), c.arg(23), c.arg(0),
              c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(6), c.arg(7), fecha(c.arg(5))});
         c.setReturn(n == 0 ? uno() : procedimientos::cero());
     }}};

// Alta_Notacanjerenglon: one line, in the form's order (the item group twice, as group and subgroup).
const std::vector<procedimientos::Argumento> kAltaRenglon = {
    {"RNC_TIPOCOMPROBANTE", kTexto},
    {"RNC_CODIGOCOMPROBANTE", kTexto},
    {"RNC_LETRACOMPROBANTE", kTexto},
    {"RNC_SUCURSALCOMPROBANTE", kCorto},
    {"RNC_NUMEROCOMPROBANTE", kEntero},
    {"RNC_NUMERORENGLON", kCorto},
    {"RNC_FECHA", kTexto, true},
    {"RNC_CODIGOUENCTA", kCorto},
    {"RNC_CODIGOMAE", kEntero},
    {"RNC_RUBRO", kTexto},
    {"RNC_SUBRUBRO", kTexto},
    {"RNC_ARTICULO", kEntero},
    {"RNC_UENVENDEDOR", kEntero},
    {"RNC_VENDEDOR", kEntero},
    {"RNC_CANTIDAD", kDoble},
    {"", kCorto},
    {"RNC_RELACIONCANJE", kTexto},
    {"RNC_PEDIDOTIPO", kTexto},
    {"RNC_PEDIDOCODIGO", kTexto},
    {"RNC_PEDIDOLETRA", kTexto},
    {"RNC_PEDIDOSUCURSAL", kEntero},
    {"RNC_PEDIDONUMERO", kEntero},
    {"RNC_PEDIDORENGLON", kEntero},
    {"RNC_PEDIDOFECHA", kTexto, true},
    {"RNC_REMITOENTRADASALIDA", kTexto},
    {"RNC_REMITOTIPO", kTexto},
    {"RNC_REMITOCODIGO", kTexto},
    {"RNC_REMITOLETRA", kTexto},
    {"RNC_REMITOSUCURSAL", kEntero},
    {"RNC_REMITONUMERO", kEntero},
    {"RNC_REMITORENGLON", kEntero},
    {"RNC_REMITOFECHA", kTexto, true},
    {"", kTexto},
    {"TRA_SUCURSAL", kCorto},
};
constexpr int kRelacion = 16;

const db::Registration kAltaNotaCanjeRenglon{
    {"Alta_Notacanjerenglon", procedimientos::parametros(kAltaRenglon), db::adInteger,
     [](db::ProcedureCall& c) {
         procedimientos::Fila fila;
         for (std::size_t i = 0; i < kAltaRenglon.size(); ++i) {
             const procedimientos::Argumento& a = kAltaRenglon[i];
             if (!*a.columna) continue;
             const Value& v = c.arg(static_cast<int>(i));
             fila.emplace_back(a.columna, a.esFecha                          ? fecha(v)
                                          : static_cast<int>(i) == kRelacion ? numeroTexto(v)
                                                                             : v);
         }
         fila.emplace_back("TRA_OPERACION", Value("A"));
         procedimientos::insertar(c, "NOTACANJERENGLON", fila);
         c.setReturn(procedimientos::cero());
     }}};

// Modi_NotaCanjeRenglon: only the relation of a stored line changes.
const db::Registration kModiNotaCanjeRenglon{
    {"Modi_NotaCanjeRenglon",
     parametros({{"TIPOCOMPROBANTE", kTexto},
                 {"CODIGOCOMPROBANTE", kTexto},
                 {"LETRACOMPROBANTE", kTexto},
                 {"SUCURSALCOMPROBANTE", kCorto},
                 {"NUMEROCOMPROBANTE", kEntero},
                 {"NUMERORENGLON", kEntero},
                 {"FECHA", kTexto},
                 {"CODIGOUENCTA", kCorto},
                 {"CODIGOMAE", kEntero},
                 {"RESERVADO_10", kCorto},
                 {"RELACIONCANJE", kDoble},
                 {"RESERVADO_12", kTexto},
                 {"TRA_OPERACION", kTexto},
                 {"TRA_SUCURSAL", kCorto}}),
     db::adInteger, [](db::ProcedureCall& c) {
         const std::int64_t n = c.connection().execute(
             "UPDATE NOTACANJERENGLON SET RNC_RELACIONCANJE = ?, TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE " +
                 igualClave("RNC_") + " AND RNC_NUMERORENGLON = ?",
             {c.arg(10), c.arg(12), c.arg(13), c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(7),
              c.arg(8), fecha(c.arg(6)), c.arg(5)});
         c.setReturn(n == 0 ? uno() : procedimientos::cero());
     }}};

// BAJA_NOTACANJE (type, code, letter, branch, number, account UEN, account, date, UEN): the note with
// its lines. A note that is not there is not deleted (1).
const db::Registration kBajaNotaCanje{
    {"BAJA_NOTACANJE",
     parametros({{"TIPOCOMPROBANTE", kTexto},
                 {"CODIGOCOMPROBANTE", kTexto},
                 {"LETRACOMPROBANTE", kTexto},
                 {"SUCURSALCOMPROBANTE", kEntero},
                 {"NUMEROCOMPROBANTE", kEntero},
                 {"CODIGOUENCTA", kEntero},
                 {"CODIGOMAE", kEntero},
                 {"FECHA", kTexto},
                 {"TRA_SUCURSAL", kCorto}}),
     db::adInteger, [](db::ProcedureCall& c) {
         const db::Params k{c.arg(0), c.arg(1), c.arg(2), c.arg(3),
                            c.arg(4), c.arg(5), c.arg(6), fecha(c.arg(7))};
         c.connection().execute("DELETE FROM NOTACANJERENGLON WHERE " + igualClave("RNC_"), k);
         const std::int64_t n =
             c.connection().execute("DELETE FROM NOTACANJECABEZA WHERE " + igualClave("CNC_"), k);
         c.setReturn(n == 0 ? uno() : procedimientos::cero());
     }}};

// List_ComprobanteNotaCanje (type, code, letter, branch, number, date "yyyymmdd", account UEN,
// account): one row per line with the header's columns, the grain, the sale place, the article and the
// line's kilos to return (exchanged × package content × relation, whole kilos).
const db::Registration kListComprobanteNotaCanje{
    {"List_ComprobanteNotaCanje",
     parametros({{"TIPOCOMPROBANTE", kTexto},
                 {"CODIGOCOMPROBANTE", kTexto},
                 {"LETRACOMPROBANTE", kTexto},
                 {"SUCURSALCOMPROBANTE", kCorto},
                 {"NUMEROCOMPROBANTE", kEntero},
                 {"FECHA", kTexto},
                 {"CODIGOUENCTA", kCorto},
                 {"CODIGOMAE", kEntero}}),
     std::nullopt, [](db::ProcedureCall& c) {
         std::string unir;
         for (const char* k :
              {"TIPOCOMPROBANTE", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE", "SUCURSALCOMPROBANTE",
               "NUMEROCOMPROBANTE", "CODIGOUENCTA", "CODIGOMAE", "FECHA"})
             unir += std::string(unir.empty() ? "" : " AND ") + "R.RNC_" + k + " = C.CNC_" + k;
         c.addResult(c.connection().query(
             "SELECT C.*, G.CAR_DESCRIPCION, P.PLA_DESCRIPCION, R.RNC_NUMERORENGLON, R.RNC_RUBRO, "
             "R.RNC_ARTICULO, R.RNC_CANTIDAD, R.RNC_RELACIONCANJE, R.RNC_REMITOCODIGO, R.RNC_REMITOSUCURSAL, "
             "R.RNC_REMITONUMERO, A.ART_DESCRIPCION, ROUND(COALESCE(R.RNC_CANTIDAD, 0) * (CASE WHEN "
             "A.ART_ENVASECONTENIDO = 'E' AND COALESCE(A.ART_CANTIDADENVASE, 0) <> 0 THEN "
             "A.ART_CANTIDADENVASE "
             "ELSE 1 END) * COALESCE(R.RNC_RELACIONCANJE, 0), 0) AS RNC_DEVOLVER FROM NOTACANJECABEZA C LEFT "
             "JOIN NOTACANJERENGLON R ON " +
                 unir +
                 " LEFT JOIN ARTICULOS A ON A.ART_RUBRO = R.RNC_RUBRO AND A.ART_SUBRUBRO = R.RNC_SUBRUBRO "
                 "AND "
                 "A.ART_ARTICULO = R.RNC_ARTICULO LEFT JOIN CARGAS G ON G.CAR_CODIGO = C.CNC_CARGA LEFT JOIN "
                 "PLAZASVENTA P ON P.PLA_CODIGO = C.CNC_PLAZAVENTA WHERE " +
                 igualClave("C.CNC_") + " ORDER BY R.RNC_NUMERORENGLON",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(6), c.arg(7), fecha(c.arg(5))}));
     }}};

}  // namespace
