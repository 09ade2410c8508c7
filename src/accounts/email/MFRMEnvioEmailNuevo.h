#pragma once
// "Envío de Email": one message with its attachments to one address. The e-mail service shows it
// automatically (`Automatico`: it sends at once and hides, the user sees only its messages); it also
// works as a visible dialog. Both values of behaviour option 46 go through the one SMTP client: "1"
// sends one message with copy and blind copy, any other value the main message and then a separate
// message to each copy box. The sending settings are read at each send; the account's password is
// used only to authenticate. Every address (recipient, copies, reply-to) is checked before anything
// is sent, and one that is not well formed is refused with a box that names it. GLO_Respuesta is
// True when the mail reached every recipient: the main message and each copy.
#include "data/Session.h"
#include "forms/Libreria.h"
#include "platform/net/Mail.h"
#include "platform/ui/Control.h"
#include "platform/ui/Edit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace accounts {

class MFRMEnvioEmailNuevo : public forms::Formulario {
  public:
    explicit MFRMEnvioEmailNuevo(data::Session& s);

    ui::Frame& SFRMLugares = add<ui::Frame>("SFRMLugares");
    ui::Label& MLBLCuenta = addTo<ui::Label>(SFRMLugares, "MLBLCuenta");
    ui::TextBox& FTXTCuenta = addTo<ui::TextBox>(SFRMLugares, "FTXTCuenta");
    ui::Label& MLBLPara = addTo<ui::Label>(SFRMLugares, "MLBLPara");
    ui::TextBox& FTXTPara = addTo<ui::TextBox>(SFRMLugares, "FTXTPara");
    ui::Label& MLBLCC = addTo<ui::Label>(SFRMLugares, "MLBLCC");
    ui::TextBox& FTXTCC = addTo<ui::TextBox>(SFRMLugares, "FTXTCC");
    ui::Label& MLBLCCO = addTo<ui::Label>(SFRMLugares, "MLBLCCO");
    ui::TextBox& FTXTCCO = addTo<ui::TextBox>(SFRMLugares, "FTXTCCO");
    ui::Label& MLBLAsunto = addTo<ui::Label>(SFRMLugares, "MLBLAsunto");
    ui::TextBox& FTXTAsunto = addTo<ui::TextBox>(SFRMLugares, "FTXTAsunto");
    ui::Label& MLBLArchivo = addTo<ui::Label>(SFRMLugares, "MLBLArchivo");
    ui::TextBox& FTXTArchivo = addTo<ui::TextBox>(SFRMLugares, "FTXTArchivo");
    ui::Label& MLBLCuerpo = addTo<ui::Label>(SFRMLugares, "MLBLCuerpo");
    ui::MemoBox& FPMEObservaciones = addTo<ui::MemoBox>(SFRMLugares, "FPMEObservaciones");
    ui::Frame& SFRMBotones = add<ui::Frame>("SFRMBotones");
    ui::Button& SCMDEnviar = addTo<ui::Button>(SFRMBotones, "SCMDEnviar");
    ui::Button& SCMDSalir = addTo<ui::Button>(SFRMBotones, "SCMDSalir");

    // ---- set by the caller before the showing
    bool PrimeraActivacion = false;
    bool Automatico = false;
    std::int16_t CuentaUen = 0;
    std::int32_t CuentaMae = 0;
    std::int16_t UenUsuario = 0;  // an authoriser, when no account is given
    std::string Usuario;
    std::int16_t TipoAutorizante = 0;  // 4 and 5 name fixed addressees
    std::string Carpeta;               // the attachments' folder
    std::string ArchivoPDF;            // their names joined by ";"; empty: none
    std::string DireccionRta;
    std::string EmailDestino;
    // The recipient is the installation's copy of a run ("C.C." or "C.C.O."): a failure names it.
    std::string Copia;

    // The message of a failed send as each transport has always shown it: text and title.
    static std::pair<std::string, std::string> MensajeError(std::int16_t transporte, const net::MailError& e);

  protected:
    // The older form's own name (MFRMEnvioEmail).
    MFRMEnvioEmailNuevo(data::Session& s, std::string nombre);
    // The addressee into the boxes (account, recipient, attachment); False after its message, the
    // form then closed as not sent.
    virtual bool PrepararDestinatario();
    // The full paths attached to each message.
    virtual std::vector<std::string> Adjuntos() const;
    void Cerrar(bool enviado);

    data::Session& s_;

  private:
    void Form_Activate();
    bool LeerDatosDestinatario(std::string& nombre);
    bool CargarDatosEnvio();
    void SCMDEnviar_Click();
    bool ValidarDatosEnvio();
    // One message; 0 when it went out, else the error number after its message. `comoCopia` names
    // the copy box a separate message goes to ("" for the main message).
    int EnviarMensaje(const net::SmtpSettings& servidor, const net::MailAddress& remitente,
                      const net::MailAddress& destino, const std::string& copia,
                      const std::string& copiaOculta, const std::string& comoCopia = {});
    void SCMDSalir_Click();

    std::int16_t transporte_ = 0;
    std::string modoLlamador_;
};

}  // namespace accounts
