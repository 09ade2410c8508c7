/*
 * Builds the mail dialog and decides when it may close with a yes. Its handlers pick a file, close
 * without sending or check the input; the last path ends by splitting the attachment path into two
 * public strings. The outcome travels in GLO_Respuesta, and both exits only hide the form, so its
 * text stays readable afterwards. Nothing is mailed here.
 */
#include "accounts/contacts/MFRMGrillaMaestroCuentasContactosEnvioEmail.h"

#include "data/FuncionesAPIs.h"
#include "platform/os/Text.h"

namespace accounts {

MFRMGrillaMaestroCuentasContactosEnvioEmail::MFRMGrillaMaestroCuentasContactosEnvioEmail(data::Session& s)
    : forms::Formulario(s.host, "MFRMGrillaMaestroCuentasContactosEnvioEmail"), s_(s) {
    setCaption("Envío de Email");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLPara.setCaption("Para");
    MLBLAsunto.setCaption("Asunto");
    MLBLAdjunto.setCaption("Adjunto");
    MLBLCuerpo.setCaption("Cuerpo");
    for (ui::TextBox* t : {&FTXTPara, &FTXTAsunto, &FTXTAdjunto}) t->setWidthChars(60);
    SCMDBuscarArchivo.setCaption("Adjuntar Archivo");
    SCMDEnviar.setCaption("Enviar");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&MLBLPara, &FTXTPara});
    putInRow({&MLBLAsunto, &FTXTAsunto});
    putInRow({&MLBLAdjunto, &FTXTAdjunto, &SCMDBuscarArchivo});
    putInRow({&MLBLCuerpo, &FMEMCuerpo});
    putInRow({&SCMDEnviar, &SCMDSalir});

    onActivate = [this] {
        // The flag starts False, so this reset runs only after a caller raises it, and once per
        // raise.
        if (!PrimeraActivacion) return;
        PrimeraActivacion = false;
        CarpetaAdjunto.clear();
        ArchivoAdjunto.clear();
    };
    onKeyPress = [this](int& k) {
        // The body is left out so that Enter can still break a line there.
        if (activeControl() != &FMEMCuerpo) data::ConvertirEnterEnTab(*this, k);
    };
    SCMDBuscarArchivo.onClick = [this] {
        ui::FileDialog d;
        d.title = "Adjuntar Archivo";
        d.filter = "Todos (*.*)|*.*";
        // A cancelled picker gives no value, and the path already in the box stays.
        if (std::optional<std::string> ruta = host().openFileDialog(d)) FTXTAdjunto.setText(*ruta);
    };
    SCMDEnviar.onClick = [this] { SCMDEnviar_Click(); };
    SCMDSalir.onClick = [this] {
        s_.GLO_Respuesta = false;
        hide();
    };
}

std::pair<std::string, std::string> MFRMGrillaMaestroCuentasContactosEnvioEmail::SepararAdjunto(
    const std::string& ruta) {
    // "C:\docs\a.pdf" is cut at index 7 into "C:\docs\" and "a.pdf"; a bare "a.pdf" gets an empty
    // folder.
    const std::size_t corte = ruta.find_last_of("\\/");
    if (corte == std::string::npos) return {"", ruta};
    return {ruta.substr(0, corte + 1), ruta.substr(corte + 1)};
}

void MFRMGrillaMaestroCuentasContactosEnvioEmail::SCMDEnviar_Click() {
    if (os::Trim(FTXTAsunto.text()).empty()) {
        host().msgBox("El Asunto no puede estar vacío", ui::msg::Exclamation, "Advertencia");
        FTXTAsunto.setFocus();
        return;
    }
    if (os::Trim(FMEMCuerpo.text()).empty()) {
        host().msgBox("El Cuerpo del email no puede estar vacío", ui::msg::Exclamation, "Advertencia");
        FMEMCuerpo.setFocus();
        return;
    }
    const std::string adjunto = os::Trim(FTXTAdjunto.text());
    // The question comes up only for a blank path; any answer but Yes keeps the dialog open.
    if (adjunto.empty() &&
        host().msgBox("No ha ingresado un archivo para adjuntar al email.\rDesea continuar..?",
                      ui::msg::YesNo | ui::msg::Question, "Advertencia") != ui::MsgResult::Yes) {
        FTXTAdjunto.setFocus();
        return;
    }
    // Emptied first, so a send without a file doesn't carry the parts of an earlier one.
    CarpetaAdjunto.clear();
    ArchivoAdjunto.clear();
    if (!adjunto.empty()) std::tie(CarpetaAdjunto, ArchivoAdjunto) = SepararAdjunto(adjunto);
    s_.GLO_Respuesta = true;
    hide();
}

}  // namespace accounts
