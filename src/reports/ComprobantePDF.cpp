/*
 * Produces a document's PDF, mails it and records the mailing. EnviarComprobantePDF drives the
 * sequence: it names and prints the file, optionally packs it with its quality protocols, builds
 * the subject and body, sends through a supplied form or directly by SMTP, and writes the record
 * only after a successful send. The document's identity comes from the session's GLO_ fields, so
 * these must be filled before the call and stay unchanged until it returns. Packing and mailing
 * report their failures in a message box and return false; failures to record are thrown.
 */
#include "reports/ComprobantePDF.h"

#include "platform/archive/Zip.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace reports {

namespace fs = std::filesystem;

namespace {
const std::string kCR = "\r";
const std::string kCrLf = "\r\n";

// Pads with zeros to at least ancho characters and never cuts: 12 with width 4 gives "0012", while
// 123456 stays "123456".
std::string digitos(long long v, int ancho) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", ancho, v);
    return buf;
}

// The paths built on the result add their own leading separator, so every trailing one is removed
// here. A path made only of separators becomes empty.
std::string sinBarraFinal(std::string p) {
    while (!p.empty() && (p.back() == '\\' || p.back() == '/')) p.pop_back();
    return p;
}

std::string carpetaMails(const Reportes& r) {
    return os::localPath(sinBarraFinal(r.sesion.GLO_Path), "\\Exportaciones\\Mails");
}

// The names of a comma-separated list, each as written less its trailing blanks: a protocol of a
// one-letter rubro starts with a blank (" 7-00012.pdf").
std::vector<std::string> separarComas(const std::string& lista) {
    std::vector<std::string> out;
    std::stringstream in(lista);
    for (std::string item; std::getline(in, item, ',');) {
        while (!item.empty() && item.back() == ' ') item.pop_back();
        // Items made only of blanks are dropped, so "a.pdf, ,b.pdf" gives two names. The trim is
        // just for this test; the stored name keeps its leading blanks, which archivoProtocolo
        // needs for its first lookup.
        if (!os::trimSpaces(item).empty()) out.push_back(item);
    }
    return out;
}

// A protocol's file: the name as written when there is such a file, else the name without its
// leading blanks (a list written "a.pdf, b.pdf").
std::string archivoProtocolo(const std::string& raiz, const std::string& protocolo) {
    const std::string carpeta = os::localPath(raiz, "\\Importaciones\\ProtocoloCalidad\\");
    std::error_code e;
    // With the error_code overload a path that can't be examined counts as not found instead of
    // throwing. The fallback path is returned unchecked, so a protocol missing under both names
    // only shows up when the zip tries to add it.
    if (fs::is_regular_file(carpeta + protocolo, e)) return carpeta + protocolo;
    return carpeta + std::string(os::trimSpaces(protocolo));
}
}  // namespace

// Returns false after showing a box, and true both when the zip was written and when the document
// is not one to pack. True therefore means that nothing failed, not that a zip exists.
bool ComprimirRemitoConProtocolos(Reportes& r, std::uint8_t claseMovimiento,
                                  const std::string& codigoComprobante, const std::string& carpeta,
                                  const std::string& nombre) {
    // Without a callback each option reads as empty, which differs from "1", so nothing is packed.
    auto opcion = [&](int n) {
        return r.ParametroComportamiento ? r.ParametroComportamiento(n) : std::string();
    };
    if (claseMovimiento != 9 || codigoComprobante != "RP" || opcion(73) != "1" || opcion(74) != "1")
        return true;
    const std::string& raiz = sinBarraFinal(r.sesion.GLO_Path);
    // A protocol is a file of the protocols' folder: a name that reaches elsewhere is refused before
    // anything is packed.
    for (const std::string& protocolo : separarComas(r.GLO_ProtocolosCalidad))
        if (protocolo.find_first_of("/\\") != std::string::npos ||
            protocolo.find("..") != std::string::npos) {
            r.sesion.host.msgBox(
                "Error de empaquetado de archivos" + kCR + "Nombre de protocolo no válido: " + protocolo,
                ui::msg::Critical, "Advertencia");
            return false;
        }
    try {
        archive::ZipWriter zip(os::localPath(carpeta, "\\", nombre, ".zip"));
        // The export writes ".PDF": the name is matched ignoring case, as it always was.
        fs::path mails = os::localPath(raiz, "\\Exportaciones\\Mails");
        // The PDF is looked up in the mail folder under GLO_Path, whatever carpeta says; carpeta
        // only decides where the zip goes. The export must have finished before this call.
        std::optional<fs::path> pdf = os::findFileNoCase(mails, nombre + ".pdf");
        if (!pdf) throw ErrorReporte("No se encuentra " + (mails / (nombre + ".pdf")).string());
        zip.addFile(*pdf);
        for (const std::string& protocolo : separarComas(r.GLO_ProtocolosCalidad))
            zip.addFile(archivoProtocolo(raiz, protocolo));
        zip.commit();
    } catch (const std::exception& e) {
        r.sesion.host.msgBox("Error de empaquetado de archivos" + kCR + e.what(), ui::msg::Critical,
                             "Advertencia");
        return false;
    }
    // Cleared only once the zip is committed, so a failed attempt keeps its protocols and the next
    // document does not inherit them after a good one.
    r.GLO_ProtocolosCalidad.clear();
    return true;
}

std::string NombreArchivoComprobante(const Reportes& r, const db::DateTime& t) {
    const data::Session& s = r.sesion;
    return NombreArchivoComprobante(s.GLO_TipoComprobante, s.GLO_CodigoComprobante, s.GLO_LetraComprobante,
                                    s.GLO_SucursalComprobante, s.GLO_NumeroComprobante, t);
}

std::string NombreArchivoComprobante(const std::string& tipo, const std::string& codigo,
                                     const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                                     const db::DateTime& t) {
    // The usual form has no time stamp, so the same document gets the same name each time: type
    // "fc", letter "A", branch 3, number 1234 give "FC-0003A00001234". The comparisons are
    // case-sensitive and run before the upper-casing.
    if (codigo != "OL" && tipo != "PG")
        return ParteNombreArchivo(os::upperCase(tipo)) + "-" + digitos(sucursal, 4) +
               ParteNombreArchivo(letra) + digitos(numero, 8);
    // For code "OL" or type "PG" the name starts with the code, leaves out the letter and ends in
    // the stamp, so it changes from one second to the next: "OL-0003-00001234  05-03-2024 09hrs
    // 07min 02seg ".
    return ParteNombreArchivo(os::upperCase(codigo)) + "-" + digitos(sucursal, 4) + "-" + digitos(numero, 8) +
           "  " + SelloArchivo(t);
}

// Day first and without colons, which Windows does not accept in file names. The text ends in a
// blank, which ends up just before the extension.
std::string SelloArchivo(const db::DateTime& t) {
    return digitos(t.day, 2) + "-" + digitos(t.month, 2) + "-" + digitos(t.year, 4) + " " +
           digitos(t.hour, 2) + "hrs " + digitos(t.minute, 2) + "min " + digitos(t.second, 2) + "seg ";
}

// Only the prefix is cleaned here; nombreBase goes in as given, so it should already be a valid
// file name without extension.
std::string NombreArchivoMail(const std::string& prefijo, const std::string& nombreBase) {
    return ParteNombreArchivo(prefijo) + "-" + nombreBase + ".pdf";
}

// Makes a text usable as one component of a file name. Separators are replaced first, then each
// pair of dots: "../x" becomes ".._x" and then "__x".
std::string ParteNombreArchivo(std::string texto) {
    for (char& c : texto)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    // Each replacement shortens the text by one character and adds no dot, so the loop ends. A
    // single dot is kept.
    for (std::size_t i; (i = texto.find("..")) != std::string::npos;) texto.replace(i, 2, "_");
    return texto;
}

std::string CuerpoEmailComprobante(const Reportes& r, const std::string& direccionRta) {
    std::string cuerpo = "Estimado (a):  " + kCrLf;
    cuerpo += "Se adjunta Comprobante " + digitos(r.sesion.GLO_SucursalComprobante, 4) + "-" +
              r.sesion.GLO_LetraComprobante + "-" + digitos(r.sesion.GLO_NumeroComprobante, 8) +
              " en formato PDF.";
    // A reply address counts only when more than one character is left after trimming.
    // EnviarEmailComprobante applies the same test before setting replyTo; keep both alike, or the
    // body could mention an address that the message does not carry.
    if (os::trimSpaces(direccionRta).size() > 1)
        cuerpo +=
            kCrLf +
            " Este es un email generado automáticamente desde una casilla de correo de uso exclusivo para "
            "este fin, por lo tanto NO RESPONDA sobre el mismo. Cualquier inquietud cúrsela sobre el mail de "
            "su vendedor " +
            direccionRta + kCR + kCR;
    cuerpo += kCrLf + kCrLf + "Por favor no responder a este correo." + kCrLf + kCrLf + "Atentamente" +
              kCrLf + kCrLf + r.sesion.GLO_Empresa;
    return cuerpo;
}

std::string MensajeErrorCorreo(const net::MailError& e) {
    switch (e.failure()) {
        case net::MailFailure::Unreachable:
            return "No hay conexión a internet. Proceso cancelado.";
        case net::MailFailure::Login:
            return "Dirección de correo o contraseña incorrecto";
        case net::MailFailure::Timeout:
            return "Ha transcurrido demasiado tiempo";
        case net::MailFailure::Attachment:
            return "Imposible cargar el archivo temporal";
        default:
            // Failure kinds without a fixed text show the exception's own message, so a kind added
            // later still tells the user something.
            return std::string("Error no esperado") + kCR + e.what();
    }
}

// Returns true only when send() came back without throwing. A missing recipient or a failed send
// is shown in a box and gives false, so callers need not show it again.
bool EnviarEmailComprobante(Reportes& r, CorreoSaliente& correo, const EnvioEmail& envio) {
    ui::Host& host = r.sesion.host;
    std::vector<std::string> direcciones;
    // An unset callback leaves the list empty and ends in the same warning as an account without
    // addresses.
    if (correo.DireccionesCuenta) direcciones = correo.DireccionesCuenta(envio.CuentaUen, envio.CuentaMae);
    if (direcciones.empty()) {
        host.msgBox("Debe cargar una dirección email a la Cuenta", ui::msg::Exclamation, "Advertencia");
        return false;
    }
    net::MailMessage m;
    m.from = correo.remitente;
    for (auto& d : direcciones) m.to.push_back({d, {}});
    m.cc = correo.copia;
    m.bcc = correo.copiaOculta;
    if (os::trimSpaces(envio.DireccionRta).size() > 1) m.replyTo = net::MailAddress{envio.DireccionRta, {}};
    m.subject = envio.Asunto;
    m.body = envio.Cuerpo;
    // An empty path sends the message without an attachment.
    if (!envio.ArchivoPDF.empty()) m.attachments.push_back({envio.ArchivoPDF, {}, {}});
    try {
        net::SmtpClient(correo.servidor).send(m);
        return true;
    } catch (const net::MailError& e) {
        // libcurl's words (the server's reply, OpenSSL's reason) are the box's detail.
        host.msgBox(MensajeErrorCorreo(e), ui::msg::Critical, "Advertencia", e.detail());
    } catch (const std::exception& e) {
        host.msgBox(std::string("Error no esperado") + kCR + e.what(), ui::msg::Critical, "Advertencia");
    }
    return false;
}

namespace {
// The mailing recorded against the order tables.
void registrarEnvio(Reportes& r) {
    data::Session& s = r.sesion;
    // The date recorded is the document's, not the day of sending.
    std::string fecha = r.sesion.GLO_FechaComprobante.yyyymmdd();
    auto ejecutar = [&] {
        if (!s.GLO_SQLADO.ExecSP(s.GLO_ConexionADO))
            throw ErrorReporte("No se puede registrar el envío del comprobante: " + s.GLO_SQLADO.NombreSP);
    };
    if (r.sesion.GLO_TipoComprobante != "PG") {
        db::Value enviados = conexionLectura(s).scalar(
            "SELECT COUNT(*) FROM PEDIDOSRENGLONAUTORIZADO WHERE RPA_TIPOCOMPROBANTE = ? AND "
            "RPA_CODIGOCOMPROBANTE = ? AND RPA_LETRACOMPROBANTE = 'M' AND RPA_SUCURSALCOMPROBANTE = ? AND "
            "RPA_NUMEROCOMPROBANTE = ? AND RPA_RENGLON = 1",
            {r.sesion.GLO_TipoComprobante, r.sesion.GLO_CodigoComprobante, r.sesion.GLO_SucursalComprobante,
             r.sesion.GLO_NumeroComprobante});
        if (enviados.toInt32Or(0) != 0) return;
        data::IniciarSP(s, "Alta_PEDIDOSRENGLONAUTORIZADO");
        data::AgregarArgumentoSP(s, db::adVarChar, 1, r.sesion.GLO_TipoComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, r.sesion.GLO_CodigoComprobante);
        // The letter is the fixed "M", as in the query above, not the document's own letter.
        // Change both together, or the check for an earlier record will look for a different key.
        data::AgregarArgumentoSP(s, db::adVarChar, 1, "M");
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, r.sesion.GLO_SucursalComprobante);
        data::AgregarArgumentoSP(s, db::adInteger, 1, r.sesion.GLO_NumeroComprobante);
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, std::int16_t(1));
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, r.sesion.GLO_UenCuentaComprobante);
        data::AgregarArgumentoSP(s, db::adInteger, 1, r.sesion.GLO_CodigoCuentaComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, fecha);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, "M");
        data::AgregarArgumentoSP(s, db::adVarChar, 1, "A");
        data::AgregarArgumentoSP(s, db::adInteger, 1, std::int32_t(s.GLO_CodigoUEN));
        ejecutar();
    } else {
        // No earlier record is looked for here, so the procedure runs on each successful send, and
        // it receives the document's real letter.
        data::IniciarSP(s, "Modi_PedidosCabezaEmail");
        data::AgregarArgumentoSP(s, db::adVarChar, 1, r.sesion.GLO_TipoComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, r.sesion.GLO_CodigoComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, r.sesion.GLO_LetraComprobante);
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, r.sesion.GLO_SucursalComprobante);
        data::AgregarArgumentoSP(s, db::adInteger, 1, r.sesion.GLO_NumeroComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, fecha);
        data::AgregarArgumentoSP(s, db::adSmallInt, 1, r.sesion.GLO_UenCuentaComprobante);
        data::AgregarArgumentoSP(s, db::adInteger, 1, r.sesion.GLO_CodigoCuentaComprobante);
        data::AgregarArgumentoSP(s, db::adVarChar, 1, "M");
        data::AgregarArgumentoSP(s, db::adInteger, 1, std::int32_t(s.GLO_CodigoUEN));
        ejecutar();
    }
}
}  // namespace

void EnviarComprobantePDF(Reportes& r, CorreoSaliente& correo, bool automatico,
                          const std::string& direccionRta, DocumentoPDF& formulario, std::string& archivoPDF,
                          std::int16_t& empaquetar) {
    data::Session& s = r.sesion;
    // archivoPDF works both ways: when blank, the file is produced and its path handed back; when
    // filled, that file is attached as it is, with no printing or packing.
    if (os::trimSpaces(archivoPDF).empty()) {
        std::string carpeta = carpetaMails(r);
        fs::create_directories(carpeta);
        // The name is computed once and shared by the PDF and the packing step. Reading the clock
        // again could give a stamped name a different second, and the packer would not find the
        // PDF.
        std::string nombre = NombreArchivoComprobante(r, db::DateTime::now());
        archivoPDF = os::localPath(carpeta, "\\", nombre, ".PDF");
        // The target path must be set before Imprimir() runs.
        formulario.ArchivoPDF = archivoPDF;
        formulario.Imprimir();
        if (empaquetar) {
            // The packer has already shown its message when it returns false; the exception then
            // stops the process before any mail is sent.
            if (!ComprimirRemitoConProtocolos(r, r.sesion.GLO_ClaseMovimiento, r.sesion.GLO_CodigoComprobante,
                                              carpeta + "\\", nombre))
                throw ErrorReporte("Error de empaquetado de archivos");
            archivoPDF = os::localPath(carpeta, "\\", nombre, ".zip");
        }
    }
    EnvioEmail envio;
    envio.CuentaUen = r.sesion.GLO_UenCuentaComprobante;
    envio.CuentaMae = r.sesion.GLO_CodigoCuentaComprobante;
    envio.ArchivoPDF = archivoPDF;
    envio.DireccionRta = direccionRta;
    envio.Automatico = automatico;
    envio.Asunto = "Envío de Comprobante Electrónico";
    envio.Cuerpo = CuerpoEmailComprobante(r, direccionRta);
    // Set before sending, so an exception thrown by the sending step leaves the session's answer
    // at false.
    s.GLO_Respuesta = false;
    // A supplied form replaces the direct send completely, and its result alone decides whether
    // the mailing is recorded.
    bool enviado = correo.FormularioEnvioEmail ? correo.FormularioEnvioEmail(envio)
                                               : EnviarEmailComprobante(r, correo, envio);
    s.GLO_Respuesta = enviado;
    // The mail has already left at this point. An exception from here means that the record
    // failed, and repeating the whole call would send the mail again.
    if (enviado) registrarEnvio(r);
    s.GLO_Respuesta = true;
}

}  // namespace reports
