// The change of a grain voucher's official branch and number (the number of the pre-numbered form it
// was issued on): one procedure per place the number is kept, each inside the caller's save. Their
// arguments are the voucher's key (type, code, letter, branch, number, date, account UEN and
// account), the new official branch and number, the operation and the installation's UEN; the
// C1116RT certificate's are its five-part key, the new number, the operation and the UEN. The
// voucher is found by its key and account (the date is no part of the match). A voucher that is not
// stored is refused, so that a save never reports a change it did not make.
#include "database/procedures/Procedures.h"
#include "platform/db/Error.h"

#include <string>

namespace {

using db::Value;

std::vector<db::Parameter> parametrosVoucher() {
    return {
        {"TIPO", db::adVarChar},          {"CODIGO", db::adVarChar},    {"LETRA", db::adVarChar},
        {"SUCURSAL", db::adSmallInt},     {"NUMERO", db::adInteger},    {"FECHA", db::adVarChar},
        {"UENCUENTA", db::adSmallInt},    {"CUENTA", db::adInteger},    {"SUCURSALOFICIAL", db::adSmallInt},
        {"NUMEROOFICIAL", db::adInteger}, {"OPERACION", db::adVarChar}, {"UEN", db::adSmallInt}};
}

void refusarSinFila(std::int64_t filas, const std::string& que) {
    if (filas == 0)
        throw db::ProcedureRefusal(db::ErrorKind::NotFound,
                                   "No existe " + que + " cuyo número oficial se cambia");
}

// The rows of `tabla` (column prefix `p`, key columns <p>_TIPO<w> ... <p>_NUMERO<w>) of the voucher
// get the new official branch and number; how many there were.
std::int64_t cambiarOficial(db::ProcedureCall& c, const std::string& tabla, const std::string& p,
                            const std::string& w) {
    db::Params v{c.arg(8), c.arg(9)};
    for (int i : {0, 1, 2, 3, 4, 6, 7}) v.push_back(c.arg(i));
    return c.connection().execute("UPDATE " + tabla + " SET " + p + "_UENOFICIAL = ?, " + p +
                                      "_NUMEROOFICIAL = ? WHERE " + p + "_TIPO" + w + " = ? AND " + p +
                                      "_CODIGO" + w + " = ? AND " + p + "_LETRA" + w + " = ? AND " + p +
                                      "_SUCURSAL" + w + " = ? AND " + p + "_NUMERO" + w + " = ? AND " + p +
                                      "_UENPRODUCTOR = ? AND " + p + "_CODIGOPRODUCTOR = ?",
                                  v);
}

bool hayFinal(db::ProcedureCall& c) {
    return !c.connection()
                .query(
                    "SELECT 1 FROM FINALCOMPRA WHERE FIC_TIPOCOMPROBANTE = ? AND FIC_CODIGOCOMPROBANTE = ? "
                    "AND "
                    "FIC_LETRACOMPROBANTE = ? AND FIC_SUCURSALCOMPROBANTE = ? AND FIC_NUMEROCOMPROBANTE = ? "
                    "AND "
                    "FIC_UENPRODUCTOR = ? AND FIC_CODIGOPRODUCTOR = ?",
                    {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(6), c.arg(7)})
                .eof();
}

const db::Registration kModiCertificadoOficial{
    {"MODI_CERTIFICADOOFICIAL", parametrosVoucher(), db::adInteger, [](db::ProcedureCall& c) {
         refusarSinFila(cambiarOficial(c, "CERTIFICADOS", "CDO", "CERTIFICADO"),
                        "el certificado de depósito");
         c.setReturn(procedimientos::cero());
     }}};

const db::Registration kModiFinalOficial{
    {"MODI_FINALOFICIAL", parametrosVoucher(), db::adInteger, [](db::ProcedureCall& c) {
         refusarSinFila(cambiarOficial(c, "FINALCOMPRA", "FIC", "COMPROBANTE"), "la liquidación final");
         c.setReturn(procedimientos::cero());
     }}};

// The partial rows of the voucher: a final settlement may have none, a partial one must be stored.
const db::Registration kModiParcialOficial{
    {"MODI_PARCIALOFICIAL", parametrosVoucher(), db::adInteger, [](db::ProcedureCall& c) {
         if (cambiarOficial(c, "PARCIALCOMPRA", "PAC", "COMPROBANTE") == 0 && !hayFinal(c))
             refusarSinFila(0, "la liquidación parcial");
         c.setReturn(procedimientos::cero());
     }}};

// This program's withholding rows and journal entries name the settlement by its own key, never by
// its official number: there is nothing of theirs to change.
const db::Registration kModiRetencionesOficial{
    {"MODI_RETENCIONESOFICIAL", parametrosVoucher(), db::adInteger,
     [](db::ProcedureCall& c) { c.setReturn(procedimientos::cero()); }}};

const db::Registration kModiAsientoOficial{
    {"MODI_ASIENTOOFICIAL", parametrosVoucher(), db::adInteger,
     [](db::ProcedureCall& c) { c.setReturn(procedimientos::cero()); }}};

// The certificate's own stamp records the change (operation and UEN).
const db::Registration kModiC1116RTOficial{
    {"MODI_C1116RTOFICIAL",
     {{"TIPO", db::adVarChar},
      {"CODIGO", db::adVarChar},
      {"LETRA", db::adVarChar},
      {"SUCURSAL", db::adSmallInt},
      {"NUMERO", db::adInteger},
      {"SUCURSALOFICIAL", db::adSmallInt},
      {"NUMEROOFICIAL", db::adInteger},
      {"OPERACION", db::adVarChar},
      {"UEN", db::adSmallInt}},
     db::adInteger,
     [](db::ProcedureCall& c) {
         refusarSinFila(
             c.connection().execute(
                 "UPDATE C1116RT SET CRT_SUCUC1116RTOFICIAL = ?, CRT_NUMEC1116RTOFICIAL = ?, "
                 "TRA_OPERACION = ?, TRA_SUCURSAL = ? WHERE CRT_TIPOC1116RT = ? AND CRT_CODIGOC1116RT = ? "
                 "AND CRT_LETRAC1116RT = ? AND CRT_SUCUC1116RT = ? AND CRT_NUMEC1116RT = ?",
                 {c.arg(5), c.arg(6), c.arg(7), c.arg(8), c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4)}),
             "el certificado C1116RT");
         c.setReturn(procedimientos::cero());
     }}};

}  // namespace
