/*
 * Lets the shared import run for the agricultural withholding roll only if the company's flag
 * allows it and the user has ticked the withholding box. The first activation reads the flag, then
 * either closes the form or fills the file list; the base class asks for the other checks when the
 * user accepts.
 */
#include "vouchers/tax_rolls/MFRMDn4212.h"

namespace vouchers {

namespace {
constexpr const char* kAtencion = "Atención";
}

MFRMDn4212::MFRMDn4212(data::Session& s) : FormularioPadron(s, "MFRMDn4212") {
    setCaption("Actualización de Alícuotas Según ARBA Res.Normativa 42/2012 (IIBB Agropec. p/1116)");
    SCHKRetenciones.setCaption("Actualizar Alícuotas de Retención");
    onActivate = [this] { Form_Activate(); };
    MFILArchivos.onClick = [this] { MFILArchivos_Click(false); };
}

void MFRMDn4212::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FTXTArchivo.setText("");
    // Only "N" closes the form, so an empty flag goes on. The return leaves the file list without
    // its folder.
    if (DatoEmpresa("EMP_RETIIBBAGROPEC") == "N") {
        SCHKRetenciones.setEnabled(false);
        host().msgBox("La empresa no tiene habilitada la liquidación de este impuesto", ui::msg::Critical,
                      kAtencion);
        SalirActualizacion();
        return;
    }
    MFILArchivos.setPath(carpetaImportaciones());
}

bool MFRMDn4212::ValidarDatosActualizacion() {
    if (std::string(FTXTArchivo.text()).empty()) {
        host().msgBox("Debe seleccionar un archivo.", ui::msg::Critical, kAtencion);
        FTXTArchivo.setFocus();
        return false;
    }
    if (!SCHKRetenciones.value()) {
        host().msgBox("No ha seleccionado actualizar las alícuotas de retención.", ui::msg::Critical,
                      kAtencion);
        return false;
    }
    return true;
}

}  // namespace vouchers
