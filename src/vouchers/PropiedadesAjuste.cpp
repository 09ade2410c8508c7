#include "vouchers/PropiedadesAjuste.h"

#include <utility>

namespace vouchers {

bool PropiedadesNotaAjuste::AsignarPropiedadNota(std::string_view nombre, const db::Value& v) {
    const std::pair<std::string_view, bool*> banderas[] = {
        {"PrimeraActivacion", &PrimeraActivacion},
        {"LOC_SolounComprobante", &LOC_SolounComprobante},
        {"LOC_DiferenciaCambio", &LOC_DiferenciaCambio},
        {"DifCambio_Automatica", &DifCambio_Automatica},
        {"LOC_ComprasConMultipleAplicacion", &LOC_ComprasConMultipleAplicacion}};
    for (const auto& [n, b] : banderas)
        if (n == nombre) {
            *b = v.toBoolOr(false);
            return true;
        }
    if (nombre == "DifCambio_Moneda")
        DifCambio_Moneda = v.toInt32Or(0);
    else if (nombre == "DifCambio_Importe")
        DifCambio_Importe = v.toDoubleOr(0);
    else if (nombre == "DifCambio_DebeHaberGrilla")
        DifCambio_DebeHaberGrilla = v.toText();
    else if (nombre == "DifCambio_DescripcionCtaCte")
        DifCambio_DescripcionCtaCte = v.toText();
    else
        return false;
    return true;
}

}  // namespace vouchers
