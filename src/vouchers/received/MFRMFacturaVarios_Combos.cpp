// The header combos filled from the database: the VAT conditions and the groupings the voucher's
// account and concept allow. A refill keeps the item chosen before it when it is still listed.
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

namespace vouchers {

void MFRMFacturaVarios::LlenarComboIva() {
    std::optional<db::RecordSet> filas;
    try {
        filas = LeerCondicionesIva(s_);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    forms::ConManejoError(host(), false, [&] {
        forms::LlenarComboCodigos(McboIva, filas, "IVA_CODIGO", "IVA_SITUACION", 20);
        return true;
    });
}

void MFRMFacturaVarios::LlenarComboAgrupacion() {
    std::optional<db::RecordSet> filas;
    const std::string concepto = FmskConcepto.unFmtText();
    const std::string tipo = os::Trim(concepto.substr(0, std::min<std::size_t>(2, concepto.size())));
    const std::string codigo = concepto.size() > 2 ? os::Trim(concepto.substr(2)) : "";
    const std::string uen = os::Trim(FintUenCuenta.value()), cuenta = os::Trim(FintCodigoCuenta.value());
    // Without account or concept there is nothing to list, and nothing to say.
    if (!tipo.empty() && !codigo.empty() && !uen.empty() && !cuenta.empty()) {
        try {
            filas = LeerAgrupaciones(s_, tipo, codigo, db::Value(uen).toInt16(), db::Value(cuenta).toInt32());
        } catch (const std::exception& e) {
            forms::MostrarError(host(), e);
        }
    }
    forms::ConManejoError(host(), false, [&] {
        forms::LlenarComboCodigos(McboAgrupacion, filas, "AGP_CODIGO", "AGP_DESCRIPCION", 30);
        return true;
    });
}

// Entering an empty grouping list fills it and takes the lowest code.
void MFRMFacturaVarios::McboAgrupacion_GotFocus() {
    if (McboAgrupacion.listCount() > 0) return;
    LlenarComboAgrupacion();
    if (McboAgrupacion.listCount() > 0 && McboAgrupacion.listIndex() < 0) {
        std::string primera = std::to_string(McboAgrupacion.itemData(0));
        forms::CMAsignaControl(*this, McboAgrupacion, false, "", primera);
    }
}

}  // namespace vouchers
