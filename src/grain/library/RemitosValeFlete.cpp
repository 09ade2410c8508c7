/*
 * Applies the shared freight-voucher rubro rule to a stored remito by handing it a function that
 * reads the rubros of that remito's lines.
 */
#include "grain/library/RemitosValeFlete.h"

#include "grain/services/RemitosGranos.h"

namespace grain {

namespace {

std::function<std::vector<std::string>()> rubrosRemito(data::Session& s) {
    // The query runs when the rule calls this function, with the document-key globals as they
    // stand at that moment. The session is captured by reference, so the function must not outlive
    // it.
    return [&s] {
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(
            rs, s.GLO_ConexionADO,
            "SELECT RRE_RUBRO AS RUBRO FROM REMITOSRENGLON WHERE RRE_TIPOCOMPROBANTE = ? AND "
            "RRE_CODIGOCOMPROBANTE = ? AND RRE_LETRACOMPROBANTE = ? AND RRE_SUCURSALCOMPROBANTE = ? "
            "AND RRE_NUMEROCOMPROBANTE = ? AND RRE_CODIGOUENCTA = ? AND RRE_CODIGOMAE = ? ORDER BY "
            "RRE_RENGLON",
            {db::Value(s.GLO_TipoComprobante), db::Value(s.GLO_CodigoComprobante),
             db::Value(s.GLO_LetraComprobante), db::Value(s.GLO_SucursalComprobante),
             db::Value(s.GLO_NumeroComprobante), db::Value(s.GLO_UenCuentaComprobante),
             db::Value(s.GLO_CodigoCuentaComprobante)});
        std::vector<std::string> rubros;
        // Rubros are kept in line order with repeats; a remito without lines gives an empty list.
        for (; !rs.eof(); rs.moveNext()) rubros.push_back(rs["RUBRO"].toText());
        return rubros;
    };
}

}  // namespace

bool RemitoMezclaRubrosValeFlete(data::Session& s) {
    return MezclaRubrosValeFlete(s, rubrosRemito(s));
}

bool VerificarRubrosValeFleteRemito(data::Session& s) {
    return VerificarRubrosValeFlete(s, rubrosRemito(s));
}

}  // namespace grain
