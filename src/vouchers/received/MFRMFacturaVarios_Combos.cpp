// The header combos filled from the database: the VAT conditions and the groupings the voucher's
// account and concept allow. A refill keeps the item chosen before it when it is still listed.
#include "forms/ValorControl.h"
#include "platform/os/Text.h"
#include "vouchers/received/LectorFacturaVarios.h"
#include "vouchers/received/MFRMFacturaVarios.h"

namespace vouchers {

namespace {
void refill(ui::ComboBox& combo, const std::optional<db::RecordSet>& filas, const char* codigo,
            const char* nombre, std::size_t ancho) {
    const int elegido = combo.listIndex();
    const long dato = elegido >= 0 ? combo.itemData(elegido) : 0;
    combo.clear();
    if (!filas) return;
    db::RecordSet rs = *filas;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const db::Value c = rs[codigo];
        const long numero = !c.isNull() && c.isNumeric() ? c.toInt32() : 0;
        combo.addItem(TextoItemCombo(c, rs[nombre], ancho), numero);
    }
    combo.setListIndex(-1);
    if (elegido >= 0 && combo.listCount() > 0) combo.setListIndex(combo.findItemData(dato));
}
}  // namespace

void MFRMFacturaVarios::LlenarComboIva() {
    std::optional<db::RecordSet> filas;
    try {
        filas = LeerCondicionesIva(s_);
    } catch (const std::exception& e) {
        forms::MostrarError(host(), e);
    }
    forms::ConManejoError(host(), false, [&] {
        refill(McboIva, filas, "IVA_CODIGO", "IVA_SITUACION", 20);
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
        refill(McboAgrupacion, filas, "AGP_CODIGO", "AGP_DESCRIPCION", 30);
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
