/*
 * Prepares and checks an ARBA import in one of two modes: perception or withholding, chosen with
 * the option buttons, or the local monotributo list, chosen by a flag. The first activation fits
 * the controls to the company's flags and the mode. The base class then calls the validation and,
 * if it passes, asks for the type and the audit text, which test the mode before the buttons.
 */
#include "vouchers/tax_rolls/MFRMDn7007ActualizacionAlicuota.h"

#include <cctype>

namespace vouchers {

namespace {
constexpr const char* kAtencion = "Atención";

}  // namespace

MFRMDn7007ActualizacionAlicuota::MFRMDn7007ActualizacionAlicuota(data::Session& s)
    : FormularioPadron(s, "MFRMDn7007ActualizacionAlicuota") {
    setCaption("Actualización de Alícuotas Según DN 70/07");
    MLBLActualizar.setCaption("Actualizar Alícuotas de:");
    MOPTRetencion.setCaption("Retención");
    MOPTPercepcion.setCaption("Percepción");
    putInRow({&MLBLActualizar, &MOPTPercepcion, &MOPTRetencion});  // the caption beside its choices
    onActivate = [this] { Form_Activate(); };
    MFILArchivos.onClick = [this] { MFILArchivos_Click(true); };
}

void MFRMDn7007ActualizacionAlicuota::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    FTXTArchivo.setText("");
    const bool sinRetencion = DatoEmpresa("EMP_RETENCIONIBR") == "N";
    const bool sinPercepcion = DatoEmpresa("EMP_PERCIIBB3895") == "N";
    // A tax the company does not handle has its button disabled and the other one chosen, so the
    // usual case needs no click.
    if (sinRetencion) {
        MOPTRetencion.setEnabled(false);
        MOPTPercepcion.setValue(true);
    }
    if (sinPercepcion) {
        MOPTPercepcion.setEnabled(false);
        MOPTRetencion.setValue(true);
    }
    // Read only in the first activation, so the mode must be set before the form is shown; setting
    // it later would leave the captions and buttons of the other mode. One of the two taxes is
    // enough here, as the list resets both groups.
    if (MonotributistaLocal) {
        if (sinRetencion && sinPercepcion) {
            host().msgBox(
                "Solo se puede actualizar Monotributista Local, si la empresa Retiene o Percibe IIBB ARBA",
                ui::msg::Exclamation, kAtencion);
            hide();
            return;
        }
        MOPTRetencion.setVisible(false);
        MOPTPercepcion.setVisible(false);
        MOPTRetencion.setValue(false);
        MOPTPercepcion.setValue(false);
        setCaption("Exención de Perc y Ret IIBB ARBA a Monotributistas Locales");
        MLBLActualizar.setCaption("Actualización de Percepción y Retención a Alícuota 0 (cero)");
    }
    MFILArchivos.setPath(carpetaImportaciones());
}

bool MFRMDn7007ActualizacionAlicuota::ValidarDatosActualizacion() {
    // Asked before the file is checked, because the order of the imports matters: a perception or
    // withholding roll loaded afterwards would set the groups again over the zeros. Answering No
    // leaves the form open.
    if (MonotributistaLocal &&
        host().msgBox(
            "Esta Actualización DEBE ser hecha DESPUES de cada Actualización del padron de Retención o de "
            "Percepción, ya que redefine a CERO la alícuota de ambos para los CUITS incluídos en el Padrón "
            "NOMINA MONOTRIBUTISTAS LOCALES.\rTambién es mensual como los Padrones de Retención y "
            "Percepción de IIBB ARBA.\rSi no Actualizó el Padrón de RET y de Perc, SE RECOMIENDA NO "
            "SEGUIR.\r\rDesea continuar..?",
            ui::msg::YesNo | ui::msg::Question, kAtencion) == ui::MsgResult::No)
        return false;
    if (std::string(FTXTArchivo.text()).empty()) {
        host().msgBox("Debe seleccionar un archivo.", ui::msg::Critical, kAtencion);
        FTXTArchivo.setFocus();
        return false;
    }
    // Must come before the button check: this mode clears both buttons, which would refuse every
    // run.
    if (MonotributistaLocal) return true;
    if (!MOPTRetencion.value() && !MOPTPercepcion.value()) {
        host().msgBox("No se ha seleccionado una alícuota a actualizar.", ui::msg::Critical, kAtencion);
        return false;
    }
    // ARBA names its files with "Per" or "Ret" at position 10, before the month and year.
    std::string marca = LOC_ArchivoPadron.size() >= 10 ? LOC_ArchivoPadron.substr(9, 3) : std::string();
    // "PadronRGSPerMMAAAA.txt" gives "Per" from index 9, then "PER". A name under 10 characters
    // gives an empty mark, which matches neither choice. The cast matters because toupper is
    // undefined for a negative char, as an accented letter can be.
    for (char& c : marca) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const bool correcto = MOPTPercepcion.value() ? marca == "PER" : marca == "RET";
    // A mismatch only warns: the user may go on, but No is the default button, so a hasty Enter
    // does not load the other roll.
    if (!correcto &&
        host().msgBox(
            "El archivo seleccionado parece no ser el correcto.\rAntes del mes/año MMAAAA (en el nombre del "
            "mismo), debería aparecer Per o Ret según Ud haya seleccionado Percepción ó Retención\rDesea "
            "continuar de todas formas..?",
            ui::msg::YesNo | ui::msg::Question | ui::msg::DefaultButton2, kAtencion) == ui::MsgResult::No)
        return false;
    return true;
}

TipoActualizacion MFRMDn7007ActualizacionAlicuota::tipo() const {
    if (MonotributistaLocal) return TipoActualizacion::MonotributoLocal;
    return MOPTPercepcion.value() ? TipoActualizacion::PercepcionARBA : TipoActualizacion::RetencionARBA;
}

std::string MFRMDn7007ActualizacionAlicuota::informacionAuditoria() const {
    if (MonotributistaLocal) return LOC_ArchivoPadron + " " + " Monotrib.Local";
    return LOC_ArchivoPadron + " " + (MOPTPercepcion.value() ? "Perc." : "Ret.");
}

}  // namespace vouchers
