/*
 * Resolves who receives an account's e-mails, prepares the body text and runs the send to each of
 * them. A caller first loads GLO_DestinatariosEmail from the contact tables or from a typed text,
 * then calls EnviarEmailCuenta, which shows the mail form once per recipient and logs each
 * success. Fixed copies from the [EMAIL] settings follow, and the recipient list is reset at the
 * end. The address checks here are also the ones the mail form applies before it sends.
 */
#include "accounts/email/MOD_Emails.h"

#include "accounts/email/MFRMEnvioEmailNuevo.h"
#include "data/config/SistemaIni.h"
#include "platform/archive/Unpack.h"
#include "platform/os/ControlesVisibles.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

namespace accounts {

namespace fs = std::filesystem;

namespace {

const std::string kCrLf = "\r\n";
constexpr std::int32_t kOpcionDesempaquetar = 153;

const char* const kConsultaDirecciones =
    "SELECT EML_EMAIL FROM MAD_MAESTROCUENTASCONTACTOSEMAILS WHERE EML_CODIGOUEN = ? AND EML_CODIGOMAE = ? "
    "AND EML_TIPOCONTACTO = ? AND EML_IDCONTACTO = ?";

// The flag of a fixed kind; a missing row or a read that fails answers False (it never mails).
bool FlagContactoFijo(data::Session& s, const char* columna, std::string_view denominacion) {
    try {
        if (!s.GLO_ConexionADO) return false;
        // A column name cannot be bound, so it is joined into the text; both callers pass a
        // literal. The denomination, which varies, is bound.
        const db::Value v = s.GLO_ConexionADO->scalar(
            std::string("SELECT ") + columna + " FROM MAD_CONTACTOSFIJOS WHERE FIJ_DENOMINACION = ?",
            {db::Value(std::string(denominacion))});
        return !v.isNull() && v.toInt32Or(0) != 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The addresses of one contact in row order; empty on a read that fails.
std::vector<std::string> LeerDirecciones(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                         std::string_view tipo, std::string_view id) {
    std::vector<std::string> out;
    try {
        if (!s.GLO_ConexionADO) return out;
        db::RecordSet rs = s.GLO_ConexionADO->query(
            kConsultaDirecciones,
            {db::Value(uen), db::Value(cuenta), db::Value(std::string(tipo)), db::Value(std::string(id))});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) out.push_back(rs[0].toText());
    } catch (const std::exception&) {
        // Drops the addresses already read: a read that breaks halfway must not pass for a
        // complete, shorter list.
        out.clear();
    }
    return out;
}

// Resolution shared by the list and the collection: the contact, else (its kind falling back) the
// account's "GENERAL" contact. Nothing when the service is off or the kind does not mail.
std::optional<std::vector<std::string>> Resolver(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                                 std::string_view tipo, std::string_view id,
                                                 bool fijarCarpeta) {
    // The service switch comes first, and only this refusal shows a message; the later ones return
    // nothing silently.
    if (s.GLO_EnvioEmail == "N") {
        s.host.msgBox(
            "Servicio de envío de emails, deshabilitado.\rPara habilitarlo debe cargar los datos del "
            "Servidor SMTP y su puerto, así como también una cuenta y contraseña desde donde enviar.",
            ui::msg::Exclamation, "Atención");
        return std::nullopt;
    }
    // Set before the contact checks, so the mail folder changes even when no address is found.
    if (fijarCarpeta) s.GLO_PathMails = os::Trim(s.GLO_Path) + "\\Exportaciones\\Mails\\";
    // The contact's id is also its denomination in MAD_CONTACTOSFIJOS, which is why one value
    // serves the flags and the address query.
    if (!ContactoFijoEnviaEmail(s, id)) return std::nullopt;
    std::vector<std::string> d = LeerDirecciones(s, uen, cuenta, tipo, id);
    if (d.empty() && ContactoFijoEnviaAGeneral(s, id))
        d = LeerDirecciones(s, uen, cuenta, tipo, kContactoGeneral);
    // An empty list becomes nullopt, so a caller that gets a value has at least one address.
    if (d.empty()) return std::nullopt;
    return d;
}

// Joins and parses again on purpose of one rule: a stored field holding several addresses with
// commas is split like a typed one. The fields "a,b" and "c" become "a,b;c" and then three
// recipients.
void LlenarDestinatariosEmail(data::Session& s, const std::vector<std::string>& direcciones) {
    std::string unidas;
    for (std::size_t i = 0; i < direcciones.size(); ++i) unidas += (i ? ";" : "") + direcciones[i];
    CargarDestinatariosTexto(s, unidas);
}

std::string mayusculas(std::string t) {
    return os::asciiUpper(t);
}

// Compares in capitals, so the extension must be passed in capitals: "Docs.zip " matches ".ZIP".
// The length test comes first because the subtraction would wrap around for a shorter name.
bool terminaEn(const std::string& nombre, const char* extension) {
    const std::string n = mayusculas(os::Trim(nombre)), e = extension;
    return n.size() >= e.size() && n.compare(n.size() - e.size(), e.size(), e) == 0;
}

// The files of the run's folder as the mail form takes them: their names joined by ";".
std::string ArmarListaAdjuntos(const std::vector<fs::path>& archivos, const fs::path& carpeta) {
    std::string nombres;
    for (const fs::path& f : archivos) {
        if (!nombres.empty()) nombres += ";";
        // Relative to the run's folder, with subfolders kept: "sub/a.pdf" remains so, and the mail
        // form can find it again under the folder.
        nombres += f.lexically_relative(carpeta).generic_string();
    }
    return nombres;
}

// The attachments of a run: as given, or the files of an unpacked archive in a private folder of the
// run, which goes when the run ends, whatever happened.
class AdjuntosEnvio {
  public:
    // Not copyable: the folder has one owner, and a copy's destructor would delete it while the
    // other still needs it.
    AdjuntosEnvio(const AdjuntosEnvio&) = delete;
    AdjuntosEnvio& operator=(const AdjuntosEnvio&) = delete;
    AdjuntosEnvio(std::string carpeta, std::string lista)
        : carpeta(std::move(carpeta)), lista(std::move(lista)) {}
    ~AdjuntosEnvio() {
        // Empty unless something was unpacked; the folder given by the caller is left untouched.
        if (temporal_.empty()) return;
        std::error_code ignorado;
        fs::remove_all(temporal_, ignorado);
    }
    // Unpacks the archive (no command line: the archive library, which refuses names that leave the
    // folder, links and devices). False after the message when it cannot be unpacked.
    bool Desempaquetar(ui::Host& host) {
        // Taken before lista and carpeta change below, since both still describe the archive
        // itself.
        const std::string archivo = os::localPath(carpeta, "\\", os::Trim(lista));
        try {
            // Stored in the member before unpacking, so the destructor also removes a folder left
            // half filled by a failure.
            temporal_ = os::createPrivateTempFolder("orvanel-adjuntos-");
            lista = ArmarListaAdjuntos(archive::unpackArchive(archivo, temporal_), temporal_);
            // The closing slash is needed because the form shows the folder and the names simply
            // joined.
            carpeta = temporal_.string() + "/";
            return true;
        } catch (const std::exception& e) {
            host.msgBox("No se pudo desempaquetar el archivo adjunto " +
                            fs::path(archivo).filename().string() + ". No se envió ningún email.\r" +
                            e.what(),
                        ui::msg::Critical, "Atención");
            return false;
        }
    }
    std::string carpeta, lista;

  private:
    fs::path temporal_;
};

// One log row; argument 2 chains the log number through the run.
bool GrabarEmailEnviado(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& tipo,
                        const std::string& id, const std::string& direccion, db::Value& numero) {
    char informacion[160];
    // Code "FC", branch 3, letter "A" and number 1234 give "FC-0003-A-00001234". A longer text is
    // cut to fit the buffer, with its terminator.
    std::snprintf(informacion, sizeof informacion, "%s-%04d-%s-%08d", s.GLO_CodigoComprobante.c_str(),
                  static_cast<int>(s.GLO_SucursalComprobante), s.GLO_LetraComprobante.c_str(),
                  static_cast<int>(s.GLO_NumeroComprobante));
    data::IniciarSP(s, "Alta_MAD_EmailsEnviados");
    // The session's unit, which can differ from uen, the unit of the account that was mailed.
    // Arguments carry no names here, so their order is what identifies them.
    const db::Value uenLog(static_cast<std::int16_t>(s.GLO_CodigoUEN));
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, uenLog);
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInputOutput, numero);
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, uenLog);
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, db::Value(s.GLO_Usuario));
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, db::Value(uen));
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, db::Value(cuenta));
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, db::Value(tipo));
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, db::Value(id));
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, db::Value(os::Trim(direccion)));
    data::AgregarArgumentoSP(s, db::adVarChar, data::ado::adParamInput, db::Value(std::string(informacion)));
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, uenLog);
    if (!s.GLO_SQLADO.ExecSP(s.GLO_ConexionADO)) return false;
    // The first row goes in with 0; the number that comes back is kept in the caller's variable
    // and passed with the next row of the same run.
    if (s.GLO_RetornosSP.size() > 1) numero = s.GLO_RetornosSP[1];  // the outputs are numbered from 1
    return true;
}

}  // namespace

bool ContactoFijoEnviaEmail(data::Session& s, std::string_view denominacion) {
    return FlagContactoFijo(s, "FIJ_ENVIAMAIL", denominacion);
}

bool ContactoFijoEnviaAGeneral(data::Session& s, std::string_view denominacion) {
    return FlagContactoFijo(s, "FIJ_ENVIARAGENERALSINOTIENEEMAILS", denominacion);
}

bool CargarDestinatariosEmail(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::string_view tipo,
                              std::string_view id) {
    // On failure GLO_DestinatariosEmail keeps what it had.
    std::optional<std::vector<std::string>> d = Resolver(s, uen, cuenta, tipo, id, true);
    if (!d) return false;
    LlenarDestinatariosEmail(s, *d);
    return true;
}

bool CargarDestinatariosEmailColeccion(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                       std::string_view tipo, std::string_view id,
                                       std::vector<std::string>& coleccion) {
    std::optional<std::vector<std::string>> d = Resolver(s, uen, cuenta, tipo, id, false);
    if (!d) return false;
    // Adds to the caller's collection without clearing it, and takes the addresses as stored, with
    // no splitting at commas. GLO_PathMails is not changed on this path.
    coleccion.insert(coleccion.end(), d->begin(), d->end());
    return true;
}

// Replaces the session's list. ";" separates first; a part without commas is kept exactly as it
// is, even empty, while a part with commas is split, trimmed and cleared of blanks. "a;b, c,;d"
// gives a, b, c and d. An empty text gives one empty entry, not an empty list.
void CargarDestinatariosTexto(data::Session& s, std::string_view texto) {
    std::vector<std::string> lista;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t hasta = texto.find(';', desde);
        const std::string_view parte =
            texto.substr(desde, hasta == std::string_view::npos ? hasta : hasta - desde);
        if (parte.find(',') == std::string_view::npos) {
            lista.emplace_back(parte);
        } else {
            // A list typed with commas: each of its addresses is a recipient of its own.
            std::size_t d = 0;
            for (;;) {
                const std::size_t h = parte.find(',', d);
                const std::string una = os::Trim(parte.substr(d, h == std::string_view::npos ? h : h - d));
                if (!una.empty()) lista.push_back(una);
                if (h == std::string_view::npos) break;
                d = h + 1;
            }
        }
        if (hasta == std::string_view::npos) break;
        desde = hasta + 1;
    }
    s.GLO_DestinatariosEmail = std::move(lista);
}

std::string LeerIniEmail(const data::Session& s, std::string_view clave) {
    // A path set in the session takes precedence over the one derived from the program's folder.
    const fs::path ini =
        s.ArchivoSistemaIni.empty() ? config::RutaSistemaIni(os::programFolder()) : s.ArchivoSistemaIni;
    try {
        return config::LeerIni(ini, "EMAIL", clave);
    } catch (const std::exception&) {
        // A read that raises counts as an empty value, so callers treat it like a setting left
        // blank.
        return {};
    }
}

void ArmarCuerpoEmailComprobante(data::Session& s, std::string_view descripcion) {
    const std::string saludo = "Estimado (a):  " + kCrLf;
    const std::string cierre = "Atentamente" + kCrLf + kCrLf + s.GLO_Empresa;
    const std::string propio = os::Trim(LeerIniEmail(s, "TextoEmailComprobante"));
    if (!propio.empty()) {
        // The installation's text, with "<DESCRIPCION>" standing for the document.
        std::ifstream in(fs::path(os::localPath(propio)), std::ios::binary);
        std::stringstream texto;
        texto << in.rdbuf();
        std::string t = texto.str();
        // A file that is missing or empty falls through to the standard text below.
        if (in && !t.empty()) {
            const std::string marca = "<DESCRIPCION>";
            // The search goes on after the inserted description, so a description that contains
            // the mark itself is not replaced again and the loop ends.
            for (std::size_t p = t.find(marca); p != std::string::npos;
                 p = t.find(marca, p + descripcion.size()))
                t.replace(p, marca.size(), descripcion);
            s.GLO_CuerpoEmail = saludo + os::toCrLf(t) + kCrLf + kCrLf + cierre;
            return;
        }
    }
    s.GLO_CuerpoEmail = saludo + "Se adjunta " + std::string(descripcion) + " en formato PDF." + kCrLf +
                        kCrLf + "Por favor no responder a este correo." + kCrLf + kCrLf + cierre;
}

namespace {

// What is wrong with an address, in the order of the checks; "" when nothing is.
std::string FaltaDireccion(std::string_view direccion) {
    if (os::Trim(direccion).empty()) return "está en blanco";
    // Read as unsigned: with a signed char, bytes from 0x80 up would be negative and count as
    // control characters.
    for (unsigned char c : direccion)
        if (c < 0x20 || c == 0x7F) return "tiene un salto de línea u otro carácter de control";
    // Tested before the blanks, so that "a, b" is reported as two addresses and not as one with
    // spaces.
    if (direccion.find_first_of(",;") != std::string_view::npos)
        return "tiene más de una dirección (separadas por coma o punto y coma); escriba una sola";
    if (direccion.find(' ') != std::string_view::npos) return "tiene espacios";
    if (direccion.find_first_of("<>") != std::string_view::npos) return "tiene los signos < o >";
    // The first "@" divides the address; a second one falls into the domain and is refused there.
    // The domain also needs a dot.
    const std::size_t arroba = direccion.find('@');
    const std::string_view dominio = arroba == std::string_view::npos ? "" : direccion.substr(arroba + 1);
    if (arroba == std::string_view::npos || os::Trim(direccion.substr(0, arroba)).empty() ||
        os::Trim(dominio).empty() || dominio.find('@') != std::string_view::npos ||
        dominio.find('.') == std::string_view::npos)
        return "no tiene la forma nombre@dominio";
    if (direccion.size() > 254) return "tiene más de 254 caracteres";
    // The position of "@" equals the number of bytes before it: 64 passes, 65 is refused.
    if (arroba > 64) return "tiene más de 64 caracteres antes de la @";
    return {};
}

}  // namespace

bool ValidarDireccionEmail(std::string_view direccion) {
    return FaltaDireccion(direccion).empty();
}

std::string MotivoDireccionEmail(std::string_view direccion) {
    const std::string falta = FaltaDireccion(direccion);
    if (falta.empty()) return {};
    // The faulty address is quoted with its control characters made visible, as a line break would
    // otherwise distort the message.
    return "La dirección de email \"" + os::controlesVisibles(direccion) + "\" no es válida: " + falta + ".";
}

// Returns true only when every recipient and every configured copy went out and every log row was
// written. Exceptions do not leave this function; they count as not all sent.
bool EnviarEmailCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                       const std::string& tipoContacto, const std::string& idContacto,
                       const std::string& carpetaAdjunto, const std::string& archivoAdjunto,
                       const std::string& asunto, const std::string& cuerpo, const std::string& direccionRta,
                       std::int16_t uenUsuario, const std::string& usuario, std::int16_t tipoAutorizante) {
    bool todosEnviados = true;
    try {
        // Declared before the form, so it is destroyed after it and the unpacked files exist
        // during all the sends.
        AdjuntosEnvio adjuntos(os::Trim(carpetaAdjunto), os::Trim(archivoAdjunto));
        // The option is looked up only for .ZIP and .RAR names. With any value other than "1" the
        // archive is attached as it is.
        const bool desempaquetar = (terminaEn(archivoAdjunto, ".ZIP") || terminaEn(archivoAdjunto, ".RAR")) &&
                                   os::Trim(permisos::ObtenerParametroComportamiento(
                                       s, s.GLO_UenProceso, kOpcionDesempaquetar)) == "1";
        if (desempaquetar && !adjuntos.Desempaquetar(s.host)) {
            CargarDestinatariosTexto(s, "");
            return false;
        }
        MFRMEnvioEmailNuevo envio(s);
        envio.load();
        // Sets every field again for each message, because one form object serves the whole run
        // and would otherwise carry over values such as the reply address or the copy's name.
        auto enviar = [&](const std::string& destino, const std::string& rta, const std::string& copia) {
            envio.CuentaUen = uen;
            envio.CuentaMae = cuenta;
            envio.UenUsuario = uenUsuario;
            envio.Usuario = usuario;
            envio.TipoAutorizante = tipoAutorizante;
            envio.Carpeta = adjuntos.carpeta;
            envio.ArchivoPDF = adjuntos.lista;
            envio.DireccionRta = rta;
            envio.EmailDestino = destino;
            envio.Copia = copia;
            envio.FTXTAsunto.setText(asunto);
            envio.FPMEObservaciones.setText(cuerpo);
            // Form_Activate clears this flag, so without setting it again the second showing would
            // not send.
            envio.PrimeraActivacion = true;
            envio.Automatico = true;
            // Cleared before the showing, so an earlier mail's success cannot be taken for this
            // one's.
            s.GLO_Respuesta = false;
            envio.showModal();
            return s.GLO_Respuesta.toBoolOr(false);
        };
        db::Value numero(std::int32_t{0});
        // A copy of its own, so the loop does not depend on the session's list while the modal
        // form runs.
        const std::vector<std::string> destinatarios = s.GLO_DestinatariosEmail;
        for (const std::string& destino : destinatarios) {
            if (!enviar(destino, direccionRta, {})) {
                todosEnviados = false;  // not logged; the others still go, the caller is told
                continue;
            }
            // A failed log ends the run: the remaining recipients and the copies are not mailed,
            // although this message already went out.
            if (!GrabarEmailEnviado(s, uen, cuenta, tipoContacto, idContacto, destino, numero)) {
                envio.unload();
                CargarDestinatariosTexto(s, "");
                return false;
            }
        }
        // One copy each per run, not per recipient, sent without a reply address and not logged.
        // They go out even when some recipient failed.
        for (const char* clave : {"CC", "CCO"}) {
            const std::string copia = os::Trim(LeerIniEmail(s, clave));
            // The form's box names a copy that does not go out; the run is then not all sent.
            if (!copia.empty() && !enviar(copia, "", std::string(clave) == "CC" ? "C.C." : "C.C.O."))
                todosEnviados = false;
        }
        envio.unload();
    } catch (const std::exception&) {
        todosEnviados = false;
    }
    // The next run must load its own recipients instead of finding these.
    CargarDestinatariosTexto(s, "");
    return todosEnviados;
}

}  // namespace accounts
