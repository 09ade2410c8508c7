// The listings a printed sales voucher and remito take their rows from: one row per line of the
// voucher (its header's columns repeated on each, the article's description and the line's amount),
// by the voucher's key as the printing sends it (type, code, letter, point of sale, number, the date
// "yyyymmdd", account UEN, account), a remito's direction first. A voucher without lines still gives
// its header row.
#include "database/procedures/Procedures.h"

#include <string>
#include <vector>

namespace {

using procedimientos::fecha;

std::vector<db::Parameter> parametrosClave(bool conDireccion) {
    std::vector<db::Parameter> p;
    if (conDireccion) p.push_back({"ENTRADASALIDA", db::adVarChar});
    const std::vector<db::Parameter> clave = {
        {"TIPOCOMPROBANTE", db::adVarChar},   {"CODIGOCOMPROBANTE", db::adVarChar},
        {"LETRACOMPROBANTE", db::adVarChar},  {"SUCURSALCOMPROBANTE", db::adSmallInt},
        {"NUMEROCOMPROBANTE", db::adInteger}, {"FECHA", db::adVarChar},
        {"CODIGOUENCTA", db::adSmallInt},     {"CODIGOMAE", db::adInteger}};
    p.insert(p.end(), clave.begin(), clave.end());
    return p;
}

// "<x>TIPOCOMPROBANTE = ? AND ... <x>CODIGOMAE = ?" over the key's eight columns.
std::string igualClave(const std::string& x) {
    std::string t;
    for (const char* c : {"TIPOCOMPROBANTE", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE", "SUCURSALCOMPROBANTE",
                          "NUMEROCOMPROBANTE", "FECHA", "CODIGOUENCTA", "CODIGOMAE"})
        t += (t.empty() ? "" : " AND ") + x + c + " = ?";
    return t;
}

// The same key column by column between the header `c` and its lines `r`.
std::string unirClave(const std::string& c, const std::string& r) {
    std::string t;
    for (const char* k : {"TIPOCOMPROBANTE", "CODIGOCOMPROBANTE", "LETRACOMPROBANTE", "SUCURSALCOMPROBANTE",
                          "NUMEROCOMPROBANTE", "FECHA", "CODIGOUENCTA", "CODIGOMAE"})
        t += (t.empty() ? "" : " AND ") + c + k + " = " + r + k;
    return t;
}

db::Params valoresClave(db::ProcedureCall& c, int desde) {
    db::Params p;
    for (int i = desde; i < desde + 5; ++i) p.push_back(c.arg(i));
    p.insert(p.end(), {fecha(c.arg(desde + 5)), c.arg(desde + 6), c.arg(desde + 7)});
    return p;
}

const db::Registration kListComprobanteFactVenta{
    {"List_ComprobanteFactVenta", parametrosClave(false), std::nullopt, [](db::ProcedureCall& c) {
         c.addResult(procedimientos::ConCuitsImpresos(
             c.connection().query(
                 "SELECT C.*, R.RVE_RENGLON, R.RVE_RUBRO, R.RVE_ARTICULO, R.RVE_CANTIDAD, R.RVE_PRECIOVENTA, "
                 "R.RVE_PORCENTAJEIVA, A.ART_DESCRIPCION, ROUND(COALESCE(R.RVE_CANTIDAD, 0) * "
                 "COALESCE(R.RVE_PRECIOVENTA, 0), 2) AS RVE_IMPORTE FROM FACTURAVENTACABEZA C LEFT JOIN "
                 "FACTURAVENTARENGLON R ON " +
                     unirClave("R.RVE_", "C.FVE_") +
                     " LEFT JOIN ARTICULOS A ON A.ART_RUBRO = R.RVE_RUBRO AND A.ART_SUBRUBRO = "
                     "R.RVE_SUBRUBRO "
                     "AND "
                     "A.ART_ARTICULO = R.RVE_ARTICULO WHERE " +
                     igualClave("C.FVE_") + " ORDER BY R.RVE_RENGLON",
                 valoresClave(c, 0)),
             {"FVE_DNICUITMAE"}));
     }}};

const db::Registration kListComprobanteRemito{
    {"List_ComprobanteRemito", parametrosClave(true), std::nullopt, [](db::ProcedureCall& c) {
         db::Params p{c.arg(0)};
         const db::Params k = valoresClave(c, 1);
         p.insert(p.end(), k.begin(), k.end());
         c.addResult(procedimientos::ConCuitsImpresos(
             c.connection().query(
                 "SELECT C.*, R.RRE_RENGLON, R.RRE_RUBRO, R.RRE_ARTICULO, R.RRE_CANTIDAD, R.RRE_DEPOSITO, "
                 "A.ART_DESCRIPCION FROM REMITOSCABEZA C LEFT JOIN REMITOSRENGLON R ON R.RRE_ENTRADASALIDA = "
                 "C.CRE_ENTRADASALIDA AND " +
                     unirClave("R.RRE_", "C.CRE_") +
                     " LEFT JOIN ARTICULOS A ON A.ART_RUBRO = R.RRE_RUBRO AND A.ART_SUBRUBRO = "
                     "R.RRE_SUBRUBRO "
                     "AND "
                     "A.ART_ARTICULO = R.RRE_ARTICULO WHERE C.CRE_ENTRADASALIDA = ? AND " +
                     igualClave("C.CRE_") + " ORDER BY R.RRE_RENGLON",
                 p),
             {"CRE_DNICUITMAE", "CRE_DNICUITTTE"}));
     }}};

}  // namespace
