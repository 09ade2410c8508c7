/*
 * Loads the groupings through a single query and reports by its result whether the combo has one
 * to choose.
 */
#include "vouchers/AgrupacionesComprobante.h"

namespace vouchers {

bool LlenarAgrupacionesComprobante(data::Session& s, ui::ComboBox& combo, std::int16_t uen,
                                   std::int32_t cuenta, const std::string& tipo, const std::string& codigo) {
    db::RecordSet rs;
    // A null ACU_DESHABILITADO counts as enabled, through the COALESCE.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT ACU_CODIGOAGP, AGP_DESCRIPCION FROM AGRUPACIONESCUENTA INNER JOIN AGRUPACIONES ON "
        "ACU_CODIGOAGP = AGP_CODIGO WHERE ACU_CODIGOUEN = ? AND ACU_CODIGOMAE = ? AND "
        "COALESCE(ACU_DESHABILITADO, 0) = 0 AND ACU_CODIGOAGP IN (SELECT ACO_CODIGOAGP FROM IECTACTEAGRCCOD "
        "WHERE ACO_TIPO = ? AND ACO_CODIGO = ?) ORDER BY ACU_CODIGOAGP",
        {db::Value(uen), db::Value(cuenta), db::Value(tipo), db::Value(codigo)});
    // Cleared before the check for rows, so a failed search does not leave the groupings of an
    // earlier account in the list.
    combo.clear();
    if (rs.eof()) {
        s.host.msgBox(" Agrupaciones No Existentes para este Comprobante ", ui::msg::Exclamation, "Atención");
        return false;
    }
    for (; !rs.eof(); rs.moveNext()) combo.addItem(rs[1].toText(), rs[0].toInt32());
    // Index 0 exists here, because an empty result has already returned.
    combo.setListIndex(0);
    return true;
}

}  // namespace vouchers
