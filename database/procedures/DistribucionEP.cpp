/*
 * Deletes a document's internal sales vouchers, items first and headers after, then the
 * IETERCEROSCOMEP rows that tie them to the document. One quoted list of voucher codes limits
 * every statement, and each binds the call's arguments 0 and 1.
 */
#include "database/procedures/DistribucionEP.h"

#include <string>
#include <utility>

namespace procedimientos {

void BorrarDistribucionDocumento(db::ProcedureCall& c, std::initializer_list<const char*> codigos) {
    // The codes are the procedures' own constants, never outside input.
    std::string lista;
    // Codes X and Y give 'X', 'Y': the comma is added once the list has text.
    for (const char* codigo : codigos) lista += std::string(lista.empty() ? "'" : ", '") + codigo + "'";
    const std::string lineas =
        " FROM IETERCEROSCOMEP T WHERE T.TEP_SUCURSAL = ? AND T.TEP_IDCOMPROBANTE = ? AND "
        "T.TEP_CODIGOCOMPROBANTE IN (" +
        lista + ")";
    db::Connection& cn = c.connection();
    for (const auto& [tabla, prefijo] : {std::pair<const char*, const char*>{"FACTURAVENTARENGLON", "RVE_"},
                                         {"FACTURAVENTACABEZA", "FVE_"}}) {
        const std::string p(prefijo);
        // The prefix completes the column names, so RVE_ gives RVE_TIPOCOMPROBANTE; all seven key
        // columns must match.
        cn.execute(std::string("DELETE FROM ") + tabla + " WHERE EXISTS (SELECT 1" + lineas + " AND " + p +
                       "TIPOCOMPROBANTE = T.TEP_TIPOCOMPROBANTE AND " + p +
                       "CODIGOCOMPROBANTE = T.TEP_CODIGOCOMPROBANTE AND " + p +
                       "LETRACOMPROBANTE = T.TEP_LETRACOMPROBANTE AND " + p +
                       "SUCURSALCOMPROBANTE = T.TEP_SUCURSALCOMPROBANTE AND " + p +
                       "NUMEROCOMPROBANTE = T.TEP_NUMEROCOMPROBANTE AND " + p +
                       "CODIGOUENCTA = T.TEP_UEN AND " + p + "CODIGOMAE = T.TEP_CUENTA)",
                   {c.arg(0), c.arg(1)});
    }
    // Runs last because the deletes above find their vouchers through these rows; with the rows
    // gone, EXISTS would match nothing and the vouchers would stay.
    cn.execute(
        "DELETE FROM IETERCEROSCOMEP WHERE TEP_SUCURSAL = ? AND TEP_IDCOMPROBANTE = ? AND "
        "TEP_CODIGOCOMPROBANTE IN (" +
            lista + ")",
        {c.arg(0), c.arg(1)});
}

}  // namespace procedimientos
