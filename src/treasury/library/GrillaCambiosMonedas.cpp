/*
 * Opens the exchange-rate table by its form name for a calling window, once the permission check
 * has passed, and hands it the range and currency as named properties. The one-day variant turns
 * its text into a pair of equal days, or of empty ones, and goes through the same path.
 */
#include "treasury/library/GrillaCambiosMonedas.h"

#include "forms/Aperturas.h"
#include "forms/Libreria.h"
#include "forms/Validacion.h"
#include "security/Permisos.h"
#include "treasury/library/Parametros.h"

namespace treasury {

bool AbrirGrillaCambiosMonedas(data::Session& s, ui::Form& llamador, const std::string& fechaDesde,
                               const std::string& fechaHasta) {
    return forms::ConManejoError(s.host, false, [&] {
        if (!permisos::VerificarPermisoTransaccion(s, s.GLO_Subsistema, llamador.name(), "ScmdCambios", 0))
            return false;
        forms::Apertura a{s, "IEMFRMGrillaCambiosMonedas"};
        a.llamador = &llamador;
        a.propiedades = {{"primeractivacion", db::Value(true)},
                         {"Action", db::Value::byte(4)},
                         {"ParFechaDesde", db::Value(fechaDesde)},
                         {"ParFechaHasta", db::Value(fechaHasta)},
                         {"parmoneda", db::Value(ParametroIE(s, "PAR_GEN_MONEDADOLARES").toInt16())}};
        return forms::AbrirFormularioOAvisar(a);
    });
}

bool AbrirGrillaCambiosMonedasDelDia(data::Session& s, ui::Form& llamador, const std::string& fecha) {
    // The mask is checked first, so parse sees only text that ValidarFecha accepted, and both must
    // agree before the day is used.
    const bool valida = forms::ValidarFecha("DD/MM/AAAA", fecha) && db::DateTime::parse(fecha).has_value();
    const std::string dia = valida ? fecha : std::string();
    return AbrirGrillaCambiosMonedas(s, llamador, dia, dia);
}

}  // namespace treasury
