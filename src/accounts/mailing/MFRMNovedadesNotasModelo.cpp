#include "accounts/mailing/MFRMNovedadesNotasModelo.h"

#include "platform/os/Text.h"

#include <string>

namespace accounts {

namespace {

const std::string kCR = "\r";

}  // namespace

MFRMNovedadesNotasModelo::MFRMNovedadesNotasModelo(data::Session& s)
    : EdicionSubregistro(s, "MFRMNovedadesNotasModelo") {
    setCaption("Actualización de Notas Modelo");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&FPLIUen, &FPLICodigoCuenta, &FTXTNombre})
        c->setVisible(false);
    MLBLItem.setCaption("Nota Nro.");
    FPLIItem.setRange("0", "99999999");
    FPLIItem.setReadOnly(true);
    FPLIItem.setTabStop(false);
    MLBLDescripcion.setCaption("Descripción");
    MLBLAsunto.setCaption("Asunto");
    MLBLCuerpo.setCaption("Cuerpo");
    MLBLAdjunto.setCaption("Adjunto");
    SCMDBuscarArchivo.setCaption("...");
    for (ui::TextBox* t : {&FTXTDescripcion, &FTXTAsunto}) t->setWidthChars(60);
    FTXTDescripcion.setMaxLength(100);
    FTXTAsunto.setMaxLength(200);
    FTXTAdjunto.setMaxLength(255);
    FTXTAdjunto.setWidthChars(55);
    FMEMCuerpo.setWidthChars(60);
    putInRow({&MLBLItem, &FPLIItem});
    putInRow({&MLBLDescripcion, &FTXTDescripcion});
    putInRow({&MLBLAsunto, &FTXTAsunto});
    putInRow({&MLBLCuerpo, &FMEMCuerpo});
    putInRow({&MLBLAdjunto, &FTXTAdjunto, &SCMDBuscarArchivo});
    putInRow({&SCMDGrabar, &SCMDSalir});
    SCMDBuscarArchivo.onClick = [this] { SCMDBuscarArchivo_Click(); };
    Enlazar({FPLIUen, FPLICodigoCuenta, FTXTNombre, SFRMLugares, SFRMBotones, SCMDGrabar, SCMDSalir});
}

bool MFRMNovedadesNotasModelo::CargarRegistro() {
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        "SELECT NML_IDNUMERO, NML_DESCRIPCION, NML_ASUNTO, NML_ADJUNTO, NML_CUERPO FROM "
                        "MAD_NOTASMODELO WHERE NML_IDNUMERO = ?",
                        {db::Value(NroNotaModelo)});
    if (rs.eof()) return false;
    FPLIItem.setText(rs[0].toText());
    ui::Edit* campos[] = {&FTXTDescripcion, &FTXTAsunto, &FTXTAdjunto, &FMEMCuerpo};
    for (int i = 0; i < 4; ++i) campos[i]->setText(rs[i + 1].isNull() ? std::string() : rs[i + 1].toText());
    return true;
}

void MFRMNovedadesNotasModelo::SCMDBuscarArchivo_Click() {
    ui::FileDialog dialogo;
    dialogo.title = "Adjunto";
    dialogo.filter = "Todos (*.*)|*.*";
    dialogo.fileName = FTXTAdjunto.text();
    if (const auto elegido = host().openFileDialog(dialogo)) FTXTAdjunto.setText(*elegido);
}

bool MFRMNovedadesNotasModelo::ValidarDatos() {
    if (os::Trim(FTXTDescripcion.text()).empty())
        return Advertir(FTXTDescripcion, "La Descripción no puede estar vacía", "Advertencia");
    if (os::Trim(FTXTAsunto.text()).empty())
        return Advertir(FTXTAsunto, "El Asunto no puede estar vacío", "Advertencia");
    if (os::Trim(FMEMCuerpo.text()).empty())
        return Advertir(FMEMCuerpo, "El Cuerpo del email no puede estar vacío", "Advertencia");
    if (!os::Trim(FTXTAdjunto.text()).empty()) return true;
    const std::string pregunta =
        "Desea continuar..?" + kCR + "No ha ingresado un archivo para adjuntar al email.";
    if (host().msgBox(pregunta, ui::msg::YesNo + ui::msg::Question, "Advertencia") == ui::MsgResult::Yes)
        return true;
    FTXTAdjunto.setFocus();
    return false;
}

// Description, subject, body and attachment path, in the procedures' order.
void MFRMNovedadesNotasModelo::ArgumentosNota() {
    for (const ui::Edit* e :
         std::initializer_list<const ui::Edit*>{&FTXTDescripcion, &FTXTAsunto, &FMEMCuerpo, &FTXTAdjunto})
        EntradaSP(s_, db::adVarChar, db::Value(e->text()));
}

bool MFRMNovedadesNotasModelo::GrabarAlta() {
    data::IniciarSP(s_, "Alta_Mad_NotasModelo");
    ArgumentosNota();
    return EjecutarSPSucursal(s_);
}

bool MFRMNovedadesNotasModelo::GrabarModificacion() {
    data::IniciarSP(s_, "Modi_Mad_NotasModelo");
    EntradaSP(s_, db::adInteger, db::Value(NroNotaModelo));
    ArgumentosNota();
    return EjecutarSPSucursal(s_);
}

bool MFRMNovedadesNotasModelo::GrabarBaja() {
    data::IniciarSP(s_, "Baja_Mad_NotasModelo");
    EntradaSP(s_, db::adInteger, db::Value(NroNotaModelo));
    return EjecutarSPSucursal(s_);
}

AuditoriaSubregistro MFRMNovedadesNotasModelo::Auditoria() const {
    return {"MAD_NOTASMODELO", FPLIItem.text() + "-" + FTXTDescripcion.text()};
}

}  // namespace accounts
