// The listing of a waybill mailed with the invoice of services that names it (the voucher reprint):
// the weighing ticket's row of the waybill, by the waybill's key and the ticket's.
#include "database/procedures/Procedures.h"
#include "platform/db/Value.h"

#include <string>
#include <vector>

namespace {

// Registers a read-only lookup on ROMANEOSENTRADA that matches waybill key and ticket key
// together. The parameter list built here is declared at registration, and the handler then reads
// the call's arguments by position, so the two must keep the same order.
std::vector<db::Parameter> parametrosCartaPorte() {
    std::vector<db::Parameter> p;
    // Position is the contract: UENROMANEO is the eighth entry, hence c.arg(7) in the query. An
    // entry inserted before it would shift the ticket's key to the wrong arguments.
    for (auto [nombre, tipo] :
         std::initializer_list<std::pair<const char*, int>>{{"TIPOCARTAPORTE", db::adVarChar},
                                                            {"CODIGOCARTAPORTE", db::adVarChar},
                                                            {"LETRACARTAPORTE", db::adVarChar},
                                                            {"SUCUCARTAPORTE", db::adSmallInt},
                                                            {"NUMECARTAPORTE", db::adInteger},
                                                            {"ENTRADASALIDA", db::adVarChar},
                                                            {"TIPOENTRADA", db::adSmallInt},
                                                            {"UENROMANEO", db::adSmallInt},
                                                            {"NUMEROROMANEO", db::adInteger},
                                                            {"SECUENCIA", db::adSmallInt}})
        p.push_back({nombre, tipo});
    return p;
}

const db::Registration kListComprobanteCartaPorteEmail{
    {"List_ComprobanteCartaPorte_Email", parametrosCartaPorte(), std::nullopt, [](db::ProcedureCall& c) {
         // The eight values follow the order of the placeholders: 0 to 4 the waybill, 7 to 9 the
         // ticket. Every condition is a plain equality, so a null in any of them matches no row.
         c.addResult(c.connection().query(
             "SELECT * FROM ROMANEOSENTRADA WHERE ROE_TIPOCARTAPORTE = ? AND ROE_CODIGOCARTAPORTE = ? AND "
             "ROE_LETRACARTAPORTE = ? AND ROE_SUCUCARTAPORTE = ? AND ROE_NUMECARTAPORTE = ? AND "
             "ROE_UENROMANEO = ? AND ROE_NUMEROROMANEO = ? AND ROE_SECUENCIA = ?",
             {c.arg(0), c.arg(1), c.arg(2), c.arg(3), c.arg(4), c.arg(7), c.arg(8), c.arg(9)}));
     }}};

}  // namespace
