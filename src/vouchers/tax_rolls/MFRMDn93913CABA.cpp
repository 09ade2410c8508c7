/*
 * Prepares and checks the City's import, where the user picks perception or withholding. The first
 * activation disables the choice the company does not handle, selects the other and fills the file
 * list. Accepting goes through the base class, which starts the update only if the validation here
 * finds a file and a choice.
 */
#include "vouchers/tax_rolls/MFRMDn93913CABA.h"

namespace vouchers {

namespace {
constexpr const char* kAtencion = "Atención";
}

MFRMDn93913CABA::MFRMDn93913CABA(data::Session& s) : FormularioPadron(s, "MFRMDn93913CABA") {
    setCaption("Actualización de Alícuotas Según DN 939/13 (CABA)");
    MLBLActualizar.setCaption("Actualizar Alícuotas de:");
    MOPTRetencion.setCaption("Retención");
    MOPTPercepcion.setCaption("Percepción");
    putInRow({&MLBLActualizar, &MOPTPercepcion, &MOPTRetencion});  // the caption beside its choices
    onActivate = [this] { Form_Activate(); };
    MFILArchivos.onClick = [this] { MFILArchivos_Click(true); };
}

void MFRMDn93913CABA::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FTXTArchivo.setText("");
    // Only "N" disables a choice; a missing or null flag reads as "" and leaves both buttons as
    // they were.
    if (DatoEmpresa("EMP_RBARCIBA939") == "N") {
        MOPTRetencion.setEnabled(false);
        MOPTPercepcion.setValue(true);
    }
    if (DatoEmpresa("EMP_PBARCIBA939") == "N") {
        MOPTPercepcion.setEnabled(false);
        MOPTRetencion.setValue(true);
    }
    MFILArchivos.setPath(carpetaImportaciones());
}

bool MFRMDn93913CABA::ValidarDatosActualizacion() {
    if (std::string(FTXTArchivo.text()).empty()) {
        host().msgBox("Debe seleccionar un archivo.", ui::msg::Critical, kAtencion);
        FTXTArchivo.setFocus();
        return false;
    }
    // Needed because a company that handles both taxes gets no choice made for it in the
    // activation.
    if (!MOPTRetencion.value() && !MOPTPercepcion.value()) {
        host().msgBox("No se ha seleccionado una alícuota a actualizar.", ui::msg::Critical, kAtencion);
        return false;
    }
    return true;
}

}  // namespace vouchers
