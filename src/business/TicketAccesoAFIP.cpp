/*
 * Obtains the ticket that AFIP's login service, WSAA, grants for a web service, and reuses the
 * stored one while it is valid. ObtenerTicketAccesoAFIP drives the sequence: it reads the stored
 * text through AlmacenTicketsAFIP, initialises the component, tries that text, logs in only when
 * it will not do, and stores the new ticket. The component keeps tickets by the program's service
 * code, whereas the database keeps them by WSAA name, so LPG, LSG and CG share one stored ticket.
 * Inicializar must precede loading or login, because it discards the tickets and credentials held.
 */
#include "business/TicketAccesoAFIP.h"

#include "data/config/SistemaIni.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"

#include <chrono>
#include <ctime>
#include <fstream>

namespace business {

namespace {

using namespace std::chrono_literals;

// Ours: the first four characters, as a number, are 97 or more (the associated period is sent).
constexpr const char* kVersionComponente = "0100 Orvanel WSAFIP";

// Where a service's ticket is stored. The three texts are joined straight into the SQL of load and
// save, so they must remain constants of this program.
struct ColumnaTicket {
    const char* tabla;
    const char* columna;
    const char* condicion;  // empty: the table holds one row
};

std::optional<ColumnaTicket> columnaDe(const std::string& servicioWsaa) {
    if (servicioWsaa == "wsfe") return ColumnaTicket{"PARAMETROSGRALES", "PAR_TICKETACCESOWSFE", ""};
    if (servicioWsaa == "wsctg")
        return ColumnaTicket{"PARAMETROSGRALES", "PAR_TICKETACCESOWSCTG", " WHERE PAR_REGISTRO = 1"};
    if (servicioWsaa == "wslpg") return ColumnaTicket{"PARAMETROSLIQUIDACION", "PAL_TICKETACCESOWS", ""};
    return std::nullopt;
}

bool esSi(const std::string& texto) {
    std::string t = os::Trim(texto);
    return t == "S" || t == "s";
}

// Accepts only a positive whole number of up to six digits, a limit that also keeps std::stol from
// overflowing. "45" gives 45 seconds; "", "0", "-5" and "1.5" give the default.
std::chrono::seconds segundos(const std::string& texto, std::chrono::seconds porDefecto) {
    std::string t = os::Trim(texto);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 6)
        return porDefecto;
    long n = std::stol(t);
    return n > 0 ? std::chrono::seconds(n) : porDefecto;
}

std::tm local(net::TimePoint t) {
    // The count is taken as seconds since the epoch, so net::TimePoint must keep a resolution of
    // one second.
    std::time_t c = static_cast<std::time_t>(t.time_since_epoch().count());
    std::tm tm{};
    localtime_r(&c, &tm);
    return tm;
}

db::DateTime fechaLocal(net::TimePoint t) {
    std::tm tm = local(t);
    return db::DateTime::date(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// The start of a local calendar day.
net::TimePoint medianoche(const db::DateTime& fecha) {
    std::tm tm{};
    tm.tm_year = fecha.year - 1900;
    tm.tm_mon = fecha.month - 1;
    tm.tm_mday = fecha.day;
    // Lets mktime decide whether summer time applies on that date; a fixed value could move the
    // result an hour away from midnight.
    tm.tm_isdst = -1;
    return net::TimePoint{std::chrono::seconds(static_cast<long long>(std::mktime(&tm)))};
}

// Reads the stored tickets for the component's recovery after WSAA refuses a second login; the
// caller stores the ticket itself, so nothing is written here.
class SoloLectura : public net::TicketStore {
  public:
    explicit SoloLectura(net::TicketStore& guardados) : guardados_(guardados) {}
    std::string load(const std::string& servicio) override { return guardados_.load(servicio); }
    void save(const std::string&, const std::string&) override {}

  private:
    net::TicketStore& guardados_;
};

// Stands in when the caller of IniciarSesion gives no store: a recovery then finds no ticket.
class SinGuardados : public net::TicketStore {
  public:
    std::string load(const std::string&) override { return {}; }
    void save(const std::string&, const std::string&) override {}
};

}  // namespace

// An empty result means the service is unknown; CargarTicket and IniciarSesion refuse it, and
// ObtenerTicketAccesoAFIP skips the ticket steps.
std::string ServicioWSAA(const std::string& servicio) {
    if (servicio == "F1") return "wsfe";
    if (servicio == "LPG" || servicio == "LSG" || servicio == "CG") return "wslpg";
    if (servicio == "CTG") return "wsctg";
    return {};
}

ConfiguracionWSAFIP LeerConfiguracionWSAFIP(const os::ProfileFile& ini) {
    ConfiguracionWSAFIP c;
    c.ConClave = esSi(config::LeerIni(ini, "CERTIFICADOAFIP", "ConClave"));
    std::string entorno = os::asciiUpper(os::Trim(config::LeerIni(ini, "WSAFIP", "Entorno")));
    // Any Entorno other than PRODUCCION, a missing one included, selects the testing addresses.
    // Each service's own Url key, when not blank, overrides the choice for that service alone.
    c.wsaa.endpoint = entorno == "PRODUCCION" ? net::kWsaaProductionUrl : net::kWsaaTestingUrl;
    std::string url = os::Trim(config::LeerIni(ini, "WSAFIP", "UrlWSAA"));
    if (!url.empty()) c.wsaa.endpoint = url;
    c.wsaa.http.connectTimeout = segundos(config::LeerIni(ini, "WSAFIP", "TiempoConexion"), 30s);
    c.wsaa.http.timeout = segundos(config::LeerIni(ini, "WSAFIP", "TiempoRespuesta"), 60s);
    c.wsaa.http.cipherList = os::Trim(config::LeerIni(ini, "WSAFIP", "Cifrado"));
    c.wsaa.http.caFile = os::Trim(config::LeerIni(ini, "WSAFIP", "CertificadosConfianza"));
    c.wsfe.endpoint = entorno == "PRODUCCION" ? net::kWsfeProductionUrl : net::kWsfeTestingUrl;
    std::string urlWsfe = os::Trim(config::LeerIni(ini, "WSAFIP", "UrlWSFE"));
    if (!urlWsfe.empty()) c.wsfe.endpoint = urlWsfe;
    // Copies the timeouts, ciphers and certificate file read above, so it must stay after them;
    // the same holds for wslpg below.
    c.wsfe.http = c.wsaa.http;
    c.wslpg.endpoint = entorno == "PRODUCCION" ? net::kWslpgProductionUrl : net::kWslpgTestingUrl;
    std::string urlWslpg = os::Trim(config::LeerIni(ini, "WSAFIP", "UrlWSLPG"));
    if (!urlWslpg.empty()) c.wslpg.endpoint = urlWslpg;
    c.wslpg.http = c.wsaa.http;
    return c;
}

ConfiguracionWSAFIP LeerConfiguracionWSAFIP() {
    return LeerConfiguracionWSAFIP(os::ProfileFile::load(config::RutaSistemaIni(os::programFolder())));
}

namespace {
// Holds the configuration that replaces the ini file's. Being a local static, it is built on first
// use, whatever the initialisation order of other globals.
std::optional<ConfiguracionWSAFIP>& configuracionSustituta() {
    static std::optional<ConfiguracionWSAFIP> sustituta;
    return sustituta;
}
}  // namespace

// Without a replacement the ini file is read again at each call, so an edited setting counts from
// the next call on.
ConfiguracionWSAFIP ConfiguracionWSAFIPVigente() {
    if (configuracionSustituta()) return *configuracionSustituta();
    return LeerConfiguracionWSAFIP();
}

// Passing std::nullopt brings the ini file's settings back.
void SustituirConfiguracionWSAFIP(std::optional<ConfiguracionWSAFIP> configuracion) {
    configuracionSustituta() = std::move(configuracion);
}

std::string ArchivoCertificadoAFIP(const data::Session& s) {
    return os::localPath(s.GLO_Path, "\\CTG\\Certificados\\", s.GLO_CuitEmpresa, ".pfx");
}

// ---- the component -----------------------------------------------------------------------------

ComponenteWSAFIP::ComponenteWSAFIP(ConfiguracionWSAFIP configuracion)
    : configuracion_(std::move(configuracion)) {
    // Expiry checks and the WSAA client must share one clock, so a missing one is filled in before
    // anything can use it.
    if (!configuracion_.reloj) configuracion_.reloj = net::systemNow;
}

// Starts afresh for a company: credentials and tickets of an earlier call are dropped so that they
// cannot serve another CUIT. A key given through UsarClaveCertificado is kept.
bool ComponenteWSAFIP::Inicializar(std::int16_t modo, const std::string& cuit, const std::string& archivo) {
    textoError_.clear();
    codigoError_ = 0;
    credenciales_.reset();
    tickets_.clear();
    modo_ = modo;
    cuit_ = os::Trim(cuit);
    archivo_ = archivo;
    if (cuit_.empty()) {
        textoError_ = "Falta la CUIT de la empresa";
        return false;
    }
    // Only proves that the file can be opened. Its contents and key are first tried in
    // credenciales(), so a damaged file or a wrong key shows up there.
    std::ifstream f(archivo_, std::ios::binary);
    if (!f) {
        textoError_ = "No se puede abrir el certificado AFIP " + archivo_;
        return false;
    }
    return true;
}

void ComponenteWSAFIP::UsarClaveCertificado(const std::string& clave) {
    clave_ = clave;
    // Credentials already opened used the former key; dropping them makes the next use open the
    // file again.
    credenciales_.reset();
}

std::string ComponenteWSAFIP::Version() const {
    return kVersionComponente;
}

void ComponenteWSAFIP::fallar(const std::exception& e) {
    textoError_ = errorConDetalle_ = e.what();
    detalleError_ = net::detailOf(e);
}

// Opens the certificate on first need and keeps it. The pointer is good until Inicializar or
// UsarClaveCertificado resets the credentials. A failure is not remembered, so the next call tries
// the file again.
const net::Credentials* ComponenteWSAFIP::credenciales() {
    if (credenciales_) return &*credenciales_;
    if (archivo_.empty()) {
        textoError_ = "El componente AFIP no está inicializado";
        return nullptr;
    }
    try {
        credenciales_.emplace(net::Credentials::fromPkcs12(archivo_, clave_));
    } catch (const net::CredentialsError& e) {
        // The text names the file and why in the program's words, never the key; OpenSSL's reason is
        // the detail.
        fallar(e);
        return nullptr;
    }
    return &*credenciales_;
}

std::string ComponenteWSAFIP::VencimientoCertificado() {
    const net::Credentials* c = credenciales();
    if (!c) return {};
    return fechaLocal(c->notAfter()).ddmmyyyy();
}

// Takes a stored ticket only when it parses and names the WSAA service that `servicio` maps to: a
// "wsfe" ticket is refused for LPG. Expiry is not looked at here; TicketVigente does that.
bool ComponenteWSAFIP::CargarTicket(const std::string& servicio, const std::string& texto) {
    std::string nombre = ServicioWSAA(servicio);
    auto ticket = net::AccessTicket::parse(texto);
    if (nombre.empty() || !ticket || ticket->service != nombre) {
        textoError_ = "El ticket de acceso guardado no es del servicio " + servicio;
        return false;
    }
    tickets_[servicio] = *ticket;
    return true;
}

const net::AccessTicket* ComponenteWSAFIP::Ticket(const std::string& servicio) const {
    auto it = tickets_.find(servicio);
    return it == tickets_.end() ? nullptr : &it->second;
}

bool ComponenteWSAFIP::TicketVigente(const std::string& servicio) const {
    const net::AccessTicket* t = Ticket(servicio);
    return t && t->validAt(Ahora());
}

net::TimePoint ComponenteWSAFIP::VencimientoTicket(const std::string& servicio) const {
    const net::AccessTicket* t = Ticket(servicio);
    // Without a ticket the result is the epoch, which compares as long expired.
    return t ? t->expirationTime : net::TimePoint{};
}

std::string ComponenteWSAFIP::TicketAcceso(const std::string& servicio) const {
    const net::AccessTicket* t = Ticket(servicio);
    return t ? t->serialize() : std::string();
}

// Logs in and keeps the ticket in the component only; writing it to the database is left to the
// caller. `guardados` may be null and is only read.
bool ComponenteWSAFIP::IniciarSesion(const std::string& servicio, net::TicketStore* guardados) {
    std::string nombre = ServicioWSAA(servicio);
    if (nombre.empty()) {
        textoError_ = "Servicio AFIP desconocido: " + servicio;
        return false;
    }
    const net::Credentials* c = credenciales();
    if (!c) return false;
    net::WsaaClient cliente(*c, configuracion_.wsaa, configuracion_.reloj);
    SinGuardados ninguno;
    // Declared at this level because `almacen` refers to it until the login ends.
    std::optional<SoloLectura> lectura;
    if (guardados) lectura.emplace(*guardados);
    // The two stores are unrelated types, so one side has to be cast to the base for the
    // conditional to compile.
    net::TicketStore& almacen = lectura ? static_cast<net::TicketStore&>(*lectura) : ninguno;
    bool ok = true;
    try {
        // The right side is evaluated first, so a login that throws adds no empty entry and leaves
        // an earlier ticket of the service in place.
        tickets_[servicio] = net::obtainTicket(almacen, cliente, nombre, Ahora()).ticket;
    } catch (const std::exception& e) {
        // A WSAA fault, an answer that did not arrive (libcurl's words the detail), or the stored
        // tickets unreadable while recovering from one.
        fallar(e);
        ok = false;
    }
    // Copied after success and failure alike, since the client is gone once this method returns.
    ultimoPedido_ = cliente.lastRequest();
    ultimaRespuesta_ = cliente.lastAnswer();
    return ok;
}

// ---- the stored tickets ------------------------------------------------------------------------

std::string AlmacenTicketsAFIP::load(const std::string& servicioWsaa) {
    auto col = columnaDe(servicioWsaa);
    // An unknown service and a table without rows both give "", which the access routine treats as
    // no stored ticket. A failed read throws instead.
    if (!col) return {};
    db::RecordSet rs;
    s_.GLO_SQLADO.GetRS(rs, s_.GLO_ConexionADO,
                        std::string("SELECT ") + col->columna + " FROM " + col->tabla + col->condicion);
    if (rs.eof()) return {};
    const db::Value& v = rs.field(col->columna);
    return v.toText();
}

void AlmacenTicketsAFIP::save(const std::string& servicioWsaa, const std::string& texto) {
    auto col = columnaDe(servicioWsaa);
    if (!col) return;
    std::string sql = std::string("UPDATE ") + col->tabla + " SET " + col->columna + " = ?" + col->condicion;
    s_.GLO_SQLADO.ExecCmdSql(s_.Graba_conexion, sql, {db::Value(texto)});
    db::Connection* graba = s_.Graba_conexion.get();
    // Inside a transaction a later rollback would also undo this UPDATE and lose a ticket WSAA has
    // already granted, so the hook writes it once more. It holds copies of the statement and text
    // because it runs after save has returned.
    if (graba && graba->inTransaction())
        graba->onRollback([graba, sql, texto] {
            try {
                graba->execute(sql, {db::Value(texto)});
            } catch (...) {
                // Written at the next login instead; nothing to tell the user after a rollback.
            }
        });
}

// ---- the access routine ------------------------------------------------------------------------

namespace {

void MostrarVersion(data::Session& s, const ComponenteWSAFIP& c) {
    s.GLO_VersionWSAFIP = c.Version();
    s.GLO_CodigoWSAFIP = std::to_string(c.CodigoComponente);
}

bool Reutilizable(ComponenteWSAFIP& c, const std::string& servicio, const std::string& guardado) {
    if (os::Trim(guardado).empty()) return false;
    if (servicio == "LSG") c.CodigoComponente = 1;
    // A ticket that is refused here is no failure for the user: the caller goes on to log in.
    if (!c.CargarTicket(servicio, guardado)) return false;
    // Expiring at the clock's very second it is expired already (net::AccessTicket::validAt).
    return c.TicketVigente(servicio) && c.VencimientoTicket(servicio) > c.Ahora();
}

void AvisarVencimientoCertificado(data::Session& s, ComponenteWSAFIP& c) {
    std::string texto = os::Trim(c.VencimientoCertificado());
    // The text is empty when the certificate could not be opened; the warning is then skipped and
    // the session's date stays as it was.
    if (texto.empty()) return;
    auto fecha = db::DateTime::parse(texto);
    if (!fecha) return;
    s.GLO_VenceCertificadoAFIP = *fecha;
    // Compares the start of the expiry day with the moment 31 days from now. For a certificate
    // ending on 31 January, noon on 30 December gives 30 January and no warning, while noon on 31
    // December gives 31 January and warns. One that has already expired warns too.
    if (medianoche(*fecha) < c.Ahora() + std::chrono::days(31))
        s.host.msgBox(
            "En proximos días expira Certificado AFIP: " + texto + "\r\r" + "Realizar Renovación!!! ",
            ui::msg::OKOnly);
}

}  // namespace

// True only when the component holds a valid or newly granted ticket. An unknown service returns
// false without a message, although the component is initialised and the certificate's expiry is
// still checked.
bool ObtenerTicketAccesoAFIP(data::Session& s, const std::string& servicio, ComponenteWSAFIP& componente,
                             std::int16_t modo, std::string* falla) {
    // With `falla` given, the text goes there and no box is shown; the certificate warning is
    // shown either way.
    auto fallar = [&](const std::string& texto) {
        if (falla)
            *falla = texto;
        else
            s.host.msgBox(texto, ui::msg::OKOnly, "", componente.DetalleError());
        return false;
    };
    AlmacenTicketsAFIP almacen(s);
    std::string nombre = ServicioWSAA(servicio);
    std::string guardado;
    try {
        if (!nombre.empty()) guardado = almacen.load(nombre);
    } catch (const std::exception&) {
        // `falla` is left untouched on this path.
        return false;  // the gateway has shown why the parameters could not be read
    }

    // Must come before Reutilizable, as it clears the tickets that one loads.
    if (!componente.Inicializar(modo, s.GLO_CuitEmpresa, ArchivoCertificadoAFIP(s))) {
        MostrarVersion(s, componente);
        return fallar("Fallo al Iniciar: " + componente.TextoError());
    }
    if (componente.Configuracion().ConClave) componente.UsarClaveCertificado(os::Trim(s.GLO_CuitEmpresa));
    MostrarVersion(s, componente);

    bool resultado = false;
    if (!nombre.empty()) {
        if (Reutilizable(componente, servicio, guardado)) {
            resultado = true;
        } else if (!componente.IniciarSesion(servicio, &almacen)) {
            // Leaves before the certificate warning, so a failed login shows only its own message.
            return fallar("Fallo de Acceso: " + componente.TextoError());
        } else {
            // The login has already succeeded, so a ticket that cannot be stored does not turn the
            // result into a failure; a later run finds the old text and has to log in again.
            try {
                almacen.save(nombre, componente.TicketAcceso(servicio));
            } catch (const std::exception&) {
                // The gateway has shown the failure; the new ticket stays in the component.
            }
            resultado = true;
        }
    }
    AvisarVencimientoCertificado(s, componente);
    return resultado;
}

}  // namespace business
