/*
 * Decides whether a remito's lines may go together, given which rubros have a freight-voucher
 * imputation. The shared lookup raises its errors, and each caller turns them into its own answer:
 * no imputation for the single query, a mix for the check over the lines. The option is tested
 * first, so the lines are not fetched when it is off.
 */
#include "grain/services/RemitosGranos.h"

#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <exception>

namespace grain {

namespace {

// Raises a failed read: the callers decide what a failure means.
bool leerImputacionValeFlete(data::Session& s, const std::string& rubro) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT 1 FROM VALEFLETEIMPUTACIONFAC WHERE VIF_TIPO = 'I' AND VIF_NIVEL2 = ?",
                       {db::Value(rubro)});
    return !rs.eof();
}

}  // namespace

bool TieneImputacionValeFlete(data::Session& s, const std::string& rubro) {
    try {
        return leerImputacionValeFlete(s, rubro);
    } catch (const std::exception&) {
        return false;
    }
}

bool MezclaRubrosValeFlete(data::Session& s, const std::function<std::vector<std::string>()>& rubros) {
    try {
        const std::vector<std::string> lineas = rubros();
        bool primeraConVale = false;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            // If "10" has an imputation, "10", "10", "20" mixes at the third line by comparison
            // alone; "20", "10" mixes when the second is looked up. No lines means no mix.
            if (i == 0)
                primeraConVale = leerImputacionValeFlete(s, lineas[i]);
            else if (primeraConVale ? lineas[i] != lineas[i - 1] : leerImputacionValeFlete(s, lineas[i]))
                return true;
        }
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

bool VerificarRubrosValeFlete(data::Session& s, const std::function<std::vector<std::string>()>& rubros) {
    if (os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 83)) != "1") return true;
    return !MezclaRubrosValeFlete(s, rubros);
}

}  // namespace grain
