/*
 * Reads the distinct non-zero points of sale in the type's voucher books: a single one is proposed
 * whatever preferida says, and among several only preferida itself can be.
 */
#include "vouchers/SucursalTalonario.h"

namespace vouchers {

std::int16_t SucursalPropuestaTalonario(data::Session& s, const std::string& tipo, std::int16_t preferida) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT DISTINCT TCO_SUCURSAL FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL <> 0",
        {db::Value(tipo)});
    const auto sucursal = [&] { return static_cast<std::int16_t>(rs[0].toInt32Or(0)); };
    if (rs.recordCount() == 1) return sucursal();
    for (; preferida != 0 && !rs.eof(); rs.moveNext())
        if (sucursal() == preferida) return preferida;
    // Reached with no books, or several without preferida.
    return 0;
}

}  // namespace vouchers
