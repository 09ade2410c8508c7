/*
 * Sends one e-mail through a dialog that can also run unattended. The caller fills the public
 * fields and shows the form; the first activation resolves the addressee's name, picks the
 * transport and, in automatic mode, presses the send button itself. The send validates the boxes,
 * reads the server settings, builds one or more messages and hands each to the SMTP client. The
 * outcome goes back through the session's GLO_Respuesta, and the form is only hidden, so that the
 * same object can be shown again for the next recipient.
 */
#include "accounts/email/MFRMEnvioEmailNuevo.h"

#include "accounts/email/MOD_Emails.h"
#include "data/FuncionesAPIs.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <exception>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace accounts {

namespace {

constexpr std::int16_t kControlCorreo = 0, kCDO = 1;
// Both the place of "Error no esperado" in the texts of MensajeError and the number returned for a
// failure that is not a MailError.
constexpr int kErrorNoEsperado = 5;
constexpr std::int32_t kOpcionTransporte = 46;
constexpr const char* kTituloControl = "ERROR AL ENVIAR EL MAIL";

// The sending settings: the company as sender name, the server and the account. The password stays
// in the SMTP settings only.
struct DatosEnvio {
    std::string empresa;
    net::SmtpSettings servidor;
};

// LeerDatosEnvio reads these columns by position, 0 to 4, so their order must not change alone.
// The two tables are joined without a condition between them: if either lacks its row 1, there are
// no settings at all.
const char* const kConsultaDatosEnvio =
    "SELECT DAT_EMPRESA, PAR_ENVIOEMAILSERVIDORSMTP, PAR_ENVIOEMAILPUERTOSMTP, PAR_ENVIOEMAILCUENTA, "
    "PAR_ENVIOEMAILCONTRASENIA FROM PARAMETROSGRALES, DATOSLISTADOS WHERE PAR_REGISTRO = 1 AND DAT_CODIGO = "
    "1";

// Read at each send, so that a change of the settings takes effect at once. Peer checks stay on; the
// trust anchors are the system's unless [EMAIL] CertificadosConfianza names a file.
std::optional<DatosEnvio> LeerDatosEnvio(data::Session& s) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, kConsultaDatosEnvio);
    if (rs.eof()) return std::nullopt;
    DatosEnvio d;
    d.empresa = os::Trim(rs[0].toText());
    d.servidor.host = os::Trim(rs[1].toText());
    // A port of zero or less becomes 587. This has to be settled before the next step, because the
    // kind of security is derived from the port.
    const std::int32_t puerto = rs[2].toInt32Or(0);
    d.servidor.port = puerto > 0 ? puerto : 587;
    d.servidor.security = net::securityForPort(d.servidor.port);
    d.servidor.username = os::Trim(rs[3].toText());
    // Unlike the other texts the password is not trimmed, since a blank at either end may belong
    // to it.
    d.servidor.password = rs[4].toText();
    d.servidor.verifyPeer = true;
    d.servidor.caFile = os::Trim(LeerIniEmail(s, "CertificadosConfianza"));
    return d;
}

// Splits a list at ";" and drops blank items, but keeps the others untrimmed: "a.pdf; ;b.pdf"
// gives "a.pdf" and "b.pdf".
std::vector<std::string> separar(const std::string& lista) {
    std::vector<std::string> out;
    std::stringstream in(lista);
    for (std::string item; std::getline(in, item, ';');)
        if (!os::Trim(item).empty()) out.push_back(item);
    return out;
}

}  // namespace

MFRMEnvioEmailNuevo::MFRMEnvioEmailNuevo(data::Session& s) : MFRMEnvioEmailNuevo(s, "MFRMEnvioEmailNuevo") {}

MFRMEnvioEmailNuevo::MFRMEnvioEmailNuevo(data::Session& s, std::string nombre)
    : forms::Formulario(s.host, std::move(nombre)), s_(s) {
    setCaption("Envío de Email");
    setKeyPreview(true);
    setStartPosition(StartPosition::CenterScreen);
    MLBLCuenta.setCaption("Cuenta");
    MLBLPara.setCaption("Para");
    MLBLCC.setCaption("C.C.");
    MLBLCCO.setCaption("C.C.O.");
    MLBLAsunto.setCaption("Asunto");
    MLBLArchivo.setCaption("Archivo");
    MLBLCuerpo.setCaption("Cuerpo del Email");
    FTXTCuenta.setReadOnly(true);
    FTXTCuenta.setTabStop(false);
    FTXTArchivo.setReadOnly(true);
    FTXTArchivo.setTabStop(false);
    for (ui::TextBox* t : {&FTXTCuenta, &FTXTPara, &FTXTCC, &FTXTCCO, &FTXTAsunto, &FTXTArchivo})
        t->setWidthChars(60);
    // Default subject and body for the visible dialog; a caller such as EnviarEmailCuenta
    // overwrites both before showing the form.
    FTXTAsunto.setText("Confirmación de operación comercial");
    FPMEObservaciones.setText(
        "Estimados: adjunto al presente le enviamos archivo con datos de la operación confirmada en el día "
        "de la fecha.");
    putInRow({&MLBLCuenta, &FTXTCuenta});
    putInRow({&MLBLPara, &FTXTPara});
    putInRow({&MLBLCC, &FTXTCC});
    putInRow({&MLBLCCO, &FTXTCCO});
    putInRow({&MLBLAsunto, &FTXTAsunto});
    putInRow({&MLBLArchivo, &FTXTArchivo});
    putInRow({&MLBLCuerpo, &FPMEObservaciones});
    SCMDEnviar.setCaption("&Enviar");
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    putInRow({&SCMDEnviar, &SCMDSalir});

    onActivate = [this] { Form_Activate(); };
    // Enter acts as Tab in the single-line boxes; in the body it must stay a line break, so the
    // key is left alone there.
    onKeyPress = [this](int& k) {
        if (activeControl() != &FPMEObservaciones) data::ConvertirEnterEnTab(*this, k);
    };
    SCMDEnviar.onClick = [this] { SCMDEnviar_Click(); };
    SCMDSalir.onClick = [this] { SCMDSalir_Click(); };
}

// Runs its work once per showing: the caller sets PrimeraActivacion before each one, and later
// activations of the same showing return at once. Without that flag the form neither loads the
// addressee nor sends.
void MFRMEnvioEmailNuevo::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    if (Automatico) setSize(1, 1);
    // Must be saved before PrepararDestinatario, which on failure calls Cerrar, and Cerrar writes
    // this value back to GLO_Modo.
    modoLlamador_ = s_.GLO_Modo;
    setMousePointer(ui::MousePointer::Default);
    if (!PrepararDestinatario()) return;
    const std::string opcion =
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, kOpcionTransporte));
    // Decided before the automatic send below, which uses it to choose between one message and
    // several.
    transporte_ = opcion == "1" ? kCDO : kControlCorreo;
    if (Automatico) SCMDEnviar_Click();
}

// Shows the addressee by the same precedence as LeerDatosDestinatario: account, then user, then
// fixed authoriser kind. Account 250 of unit 1 is shown as "(1-250) " and its name. If no case
// applies, the account box keeps its text. That text later travels as the recipient's display
// name.
bool MFRMEnvioEmailNuevo::PrepararDestinatario() {
    std::string nombre;
    if (!LeerDatosDestinatario(nombre)) {
        host().msgBox(
            "No se puede leer el registro de la cuenta corriente, usuario, autorizante o DatosListados.",
            ui::msg::Critical, "Atención");
        Cerrar(false);
        return false;
    }
    if (CuentaUen != 0 && CuentaMae != 0)
        FTXTCuenta.setText("(" + std::to_string(CuentaUen) + "-" + std::to_string(CuentaMae) + ") " + nombre);
    else if (UenUsuario != 0 && !Usuario.empty())
        FTXTCuenta.setText("(" + std::to_string(UenUsuario) + "-" + Usuario + ") " + nombre);
    else if (TipoAutorizante == 4 || TipoAutorizante == 5)
        FTXTCuenta.setText(nombre);
    return CargarDatosEnvio();
}

// Builds the paths from ArchivoPDF and Carpeta, not from the text of the file box, which is for
// display only. "a.pdf;b.pdf" gives two paths, both under Carpeta.
std::vector<std::string> MFRMEnvioEmailNuevo::Adjuntos() const {
    std::vector<std::string> rutas;
    for (const std::string& nombre : separar(ArchivoPDF))
        rutas.push_back(os::localPath(Carpeta, "\\", nombre));
    return rutas;
}

// Finds the display name; false means that the row is missing or the read failed, and the caller
// then closes the form. Each query also requires row 1 of DATOSLISTADOS, so an existing account
// still gives false when that row is absent.
bool MFRMEnvioEmailNuevo::LeerDatosDestinatario(std::string& nombre) {
    try {
        db::RecordSet rs;
        if (CuentaUen != 0 && CuentaMae != 0) {
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT MAE_RAZONSOCIAL FROM MAESTROCUENTAS, DATOSLISTADOS WHERE DAT_CODIGO = 1 "
                "AND MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                {db::Value(CuentaUen), db::Value(CuentaMae)});
            if (rs.eof()) return false;
            nombre = os::Trim(rs[0].toText());
        } else if (UenUsuario != 0 && !Usuario.empty()) {
            // The user must be listed in AUTORIZANTESCOMPRA as well as in SEG_USUARIOS; the inner
            // join gives no row otherwise.
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT USU_NOMBRE FROM AUTORIZANTESCOMPRA INNER JOIN SEG_USUARIOS ON "
                "USU_UENUSUARIO = AUC_UENUSUARIO AND USU_USUARIO = AUC_USUARIO, DATOSLISTADOS "
                "WHERE DAT_CODIGO = 1 AND AUC_UENUSUARIO = ? AND AUC_USUARIO = ?",
                {db::Value(UenUsuario), db::Value(Usuario)});
            if (rs.eof()) return false;
            nombre = os::Trim(rs[0].toText());
            // A user without a name is shown by the user code, so that the display name is not
            // blank.
            if (nombre.empty()) nombre = Usuario;
        } else {
            // No account or user to look up: only the DATOSLISTADOS row is checked, and the name
            // is a fixed text for kinds 4 and 5 and empty for the rest.
            s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                                "SELECT DAT_CODIGO FROM DATOSLISTADOS WHERE DAT_CODIGO = 1");
            if (rs.eof()) return false;
            nombre = TipoAutorizante == 4   ? "SAR DE CONDUCTOR POR DOC VENCIDA"
                     : TipoAutorizante == 5 ? "SAR DE CUENTA POR LIMITE DE CREDITO EXCEDIDO"
                                            : "";
        }
        return true;
    } catch (const std::exception&) {
        return false;  // the gateway said what failed
    }
}

bool MFRMEnvioEmailNuevo::CargarDatosEnvio() {
    FTXTArchivo.setText(ArchivoPDF.empty() ? std::string() : Carpeta + ArchivoPDF);
    FTXTPara.setText(EmailDestino);
    // Without a recipient the form closes here, before any settings are read or any send is tried.
    if (!FTXTPara.text().empty()) return true;
    host().msgBox("Debe cargar una dirección email a la Cuenta", ui::msg::Exclamation, "Atención");
    Cerrar(false);
    return false;
}

// Stops at the first fault, shows it and returns false; nothing has been sent at that point.
bool MFRMEnvioEmailNuevo::ValidarDatosEnvio() {
    // Returns false so that each check can end with "return falta(...)". Focus moves only in the
    // visible dialog, as an automatic run has no user to correct the box.
    auto falta = [&](ui::Edit& campo, const char* mensaje) {
        host().msgBox(mensaje, ui::msg::Exclamation, "Atención");
        if (!Automatico) campo.setFocus();
        return false;
    };
    if (FTXTPara.text().empty()) return falta(FTXTPara, "Debe especificar una dirección email de destino");
    // Each address goes into the mail's envelope and headers as it is: a line break, an angle bracket
    // or a list would change what is sent, or to whom.
    const std::pair<ui::Edit*, std::string> direcciones[] = {{&FTXTPara, os::Trim(FTXTPara.text())},
                                                             {&FTXTCC, os::Trim(FTXTCC.text())},
                                                             {&FTXTCCO, os::Trim(FTXTCCO.text())},
                                                             {&FTXTPara, os::Trim(DireccionRta)}};
    // The recipient, at index 0, is mandatory, so a text made of blanks is refused there; the
    // copies and the reply address are optional and skipped when blank. The reply address has no
    // box of its own, so a fault in it moves the focus to the recipient's.
    for (std::size_t i = 0; i < std::size(direcciones); ++i) {
        const auto& [campo, direccion] = direcciones[i];
        if (i > 0 && direccion.empty()) continue;
        const std::string motivo = MotivoDireccionEmail(direccion);
        if (!motivo.empty()) return falta(*campo, motivo.c_str());
    }
    if (FTXTAsunto.text().empty()) return falta(FTXTAsunto, "Debe especificar un asunto");
    if (FPMEObservaciones.text().empty())
        return falta(FPMEObservaciones, "Debe especificar un Cuerpo del Email");
    return true;
}

// Runs a whole send, from the button or from Form_Activate. After a validation fault the visible
// dialog stays open for correction; the other endings go through Cerrar.
void MFRMEnvioEmailNuevo::SCMDEnviar_Click() {
    // Both buttons are off during the send, so a second click can neither start another one nor
    // leave halfway; habilitar turns them on again before each way out.
    SCMDEnviar.setEnabled(false);
    SCMDSalir.setEnabled(false);
    setMousePointer(ui::MousePointer::Hourglass);
    auto habilitar = [this] {
        SCMDEnviar.setEnabled(true);
        SCMDSalir.setEnabled(true);
        setMousePointer(ui::MousePointer::Default);
    };
    if (!ValidarDatosEnvio()) {
        habilitar();
        // Shrunk to nothing, an automatic send cannot wait for the user: it did not go out.
        if (Automatico) Cerrar(false);
        return;
    }
    std::optional<DatosEnvio> datos;
    try {
        datos = LeerDatosEnvio(s_);
    } catch (const std::exception&) {
        // the gateway said what failed
    }
    // Empty both when the read raised and when the settings row is missing.
    if (!datos) {
        habilitar();
        Cerrar(false);
        return;
    }
    // The SMTP user name doubles as the sender's address, with the company as its display name.
    const net::MailAddress remitente{datos->servidor.username, datos->empresa};
    const net::MailAddress destino{os::Trim(FTXTPara.text()), FTXTCuenta.text()};
    const std::string cc = os::Trim(FTXTCC.text()), cco = os::Trim(FTXTCCO.text());
    int resultado = 0;
    if (transporte_ == kCDO) {
        // One message carries both copies, so a single result covers all recipients.
        resultado = EnviarMensaje(datos->servidor, remitente, destino, cc, cco, Copia);
    } else {
        // The main message's own result decides: a copy that goes out after it failed does not make
        // the mail sent.
        resultado = EnviarMensaje(datos->servidor, remitente, destino, {}, {}, Copia);
        // A copy that does not go out is told, and the mail is not sent to everyone.
        for (const auto& [copia, caja] : {std::pair{cc, "C.C."}, std::pair{cco, "C.C.O."}})
            if (!copia.empty()) {
                const int r = EnviarMensaje(datos->servidor, remitente, {copia, " "}, {}, {}, caja);
                // Keeps the first error. If the main message returns 4 and the copy 0, the result
                // stays 4; if the main gives 0 and the copy 6, it becomes 6. The copies are tried
                // even after the main message failed.
                if (resultado == 0) resultado = r;
            }
    }
    habilitar();
    Cerrar(resultado == 0);
}

std::pair<std::string, std::string> MFRMEnvioEmailNuevo::MensajeError(std::int16_t transporte,
                                                                      const net::MailError& e) {
    if (transporte == kCDO) {
        // This transport gives texts of its own to two causes only; the rest show the exception's
        // own message.
        switch (e.failure()) {
            case net::MailFailure::Unreachable:
                return {"No hay conexión a internet. Proceso cancelado.", "Error al enviar correo"};
            case net::MailFailure::Login:
                return {"Dirección de correo o contraseña incorrecto", " No se envió el correo "};
            default:
                return {e.what(), " No se envió el correo. "};
        }
    }
    static const char* const textos[] = {"",
                                         "Se ha cancelado el envío",
                                         "Imposible cargar el archivo temporal",
                                         "Error de empaquetado de archivos",
                                         "Error en la conexión",
                                         "Error no esperado",
                                         "Ha transcurrido demasiado tiempo"};
    // The code is an index into the table above: 4 gives "Error en la conexión". Anything outside
    // 1 to 6 is shown as number 5, which also keeps the index within the array and skips the empty
    // entry 0.
    const int codigo = net::mailControlCode(e.failure());
    return {textos[codigo >= 1 && codigo <= 6 ? codigo : kErrorNoEsperado], kTituloControl};
}

// Builds the message from the arguments plus the form's subject, body, reply address and
// attachments, so a separate copy has the same content as the main message. Failures end here:
// they are shown and turned into a number, and the caller can go on with the next message.
int MFRMEnvioEmailNuevo::EnviarMensaje(const net::SmtpSettings& servidor, const net::MailAddress& remitente,
                                       const net::MailAddress& destino, const std::string& copia,
                                       const std::string& copiaOculta, const std::string& comoCopia) {
    net::MailMessage m;
    m.from = remitente;
    m.to.push_back(destino);
    if (!copia.empty()) m.cc.push_back({copia, {}});
    if (!copiaOculta.empty()) m.bcc.push_back({copiaOculta, {}});
    if (!os::Trim(DireccionRta).empty()) m.replyTo = net::MailAddress{os::Trim(DireccionRta), {}};
    m.subject = FTXTAsunto.text();
    m.body = FPMEObservaciones.text();
    for (const std::string& ruta : Adjuntos()) m.attachments.push_back({ruta, {}, {}});
    // A copy's failure says which copy did not go out before the transport's own words.
    const std::string cual = comoCopia.empty()
                                 ? std::string()
                                 : "No se envió la copia (" + comoCopia + ") a " + destino.address + ".\r";
    try {
        net::SmtpClient(servidor).send(m);
        return 0;
    } catch (const net::MailError& e) {
        const auto [texto, titulo] = MensajeError(transporte_, e);
        // libcurl's words (the server's reply, OpenSSL's reason) are the box's detail.
        host().msgBox(cual + texto, ui::msg::Critical, titulo, e.detail());
        // SCMDEnviar_Click only compares this with 0 to decide whether the mail counts as sent.
        return transporte_ == kCDO ? -1 : net::mailControlCode(e.failure());
    } catch (const std::exception& e) {
        // Failures other than a MailError, which carry no detail for the box.
        host().msgBox(cual + (transporte_ == kCDO ? e.what() : "Error no esperado"), ui::msg::Critical,
                      transporte_ == kCDO ? " No se envió el correo. " : kTituloControl);
        return transporte_ == kCDO ? -1 : kErrorNoEsperado;
    }
}

// Common ending of a send, a failure or a cancelled dialog. The answer is set before hiding
// because EnviarEmailCuenta reads GLO_Respuesta as soon as showModal returns, and the caller's
// mode is restored with it.
void MFRMEnvioEmailNuevo::Cerrar(bool enviado) {
    s_.GLO_Respuesta = enviado;
    s_.GLO_Modo = modoLlamador_;
    setMousePointer(ui::MousePointer::Default);
    hide();
}

void MFRMEnvioEmailNuevo::SCMDSalir_Click() {
    Cerrar(false);
}

}  // namespace accounts
