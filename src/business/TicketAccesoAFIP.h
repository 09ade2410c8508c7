#pragma once
// Access to AFIP's web services: the component every exchange goes through (`ComponenteWSAFIP`,
// initialised with the company certificate, holding one access ticket per service) and
// `ObtenerTicketAccesoAFIP`, which makes it ready for one service, reusing the ticket stored in the
// company database while it is valid and storing a new one after a login.
//
//   business::ComponenteWSAFIP afip(business::LeerConfiguracionWSAFIP(s));
//   if (!business::ObtenerTicketAccesoAFIP(s, "F1", afip, 1)) return false;  // message shown
//   const net::AccessTicket* ta = afip.Ticket("F1");                        // token and sign
//
// Service codes and where their tickets live: "F1" (WSFE) PARAMETROSGRALES.PAR_TICKETACCESOWSFE,
// "CTG" PARAMETROSGRALES.PAR_TICKETACCESOWSCTG (row PAR_REGISTRO = 1), and "LPG", "LSG", "CG" one
// shared column PARAMETROSLIQUIDACION.PAL_TICKETACCESOWS. The three grain services log in to WSAA
// under one service name ("wslpg"), so that the ticket in the shared column is the one AFIP holds
// for all three: a ticket stored by one of them is valid for the others, and WSAA's refusal of a
// second ticket is answered by reading the stored one again.
#include "data/Session.h"
#include "platform/net/AccessTicket.h"
#include "platform/net/Credentials.h"
#include "platform/net/TicketProvider.h"
#include "platform/net/Wsaa.h"
#include "platform/os/ProfileFile.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace business {

// The WSAA service name of a service code ("F1" -> "wsfe", "LPG"/"LSG"/"CG" -> "wslpg",
// "CTG" -> "wsctg"); empty for a code of none.
std::string ServicioWSAA(const std::string& servicio);

// How the component reaches AFIP, from Sistema.ini:
//   [CERTIFICADOAFIP] ConClave = "S" (any case): the .pfx is protected by the company CUIT.
//   [WSAFIP] Entorno = "PRODUCCION" or "HOMOLOGACION" (the default), UrlWSAA (replaces the
//   endpoint of the environment), TiempoConexion and TiempoRespuesta (seconds), Cifrado (the
//   OpenSSL cipher list; AFIP's hosts get "DEFAULT:!DH" when empty), VerificarServidor ("N" turns
//   the server-certificate check off), CertificadosConfianza (extra trusted CAs, PEM).
struct ConfiguracionWSAFIP {
    bool ConClave = false;
    net::WsaaOptions wsaa;
    net::WsaaClient::ClockFn reloj = net::systemNow;
};
ConfiguracionWSAFIP LeerConfiguracionWSAFIP(const os::ProfileFile& sistemaIni);
// The same from Sistema.ini in the program folder.
ConfiguracionWSAFIP LeerConfiguracionWSAFIP();

// The certificate file of a company: GLO_Path + "\CTG\Certificados\" + CUIT + ".pfx".
std::string ArchivoCertificadoAFIP(const data::Session& s);

class ComponenteWSAFIP {
  public:
    explicit ComponenteWSAFIP(ConfiguracionWSAFIP configuracion = {});

    // Takes the company CUIT and its certificate file; false (TextoError says why) when the CUIT
    // is blank or the file cannot be read. The certificate itself is opened when first needed, so
    // that UsarClaveCertificado can still give its key.
    bool Inicializar(std::int16_t modo, const std::string& cuit, const std::string& archivoCertificado);
    // The key of the certificate file. Kept only in memory; never shown or written anywhere.
    void UsarClaveCertificado(const std::string& clave);

    std::string Version() const;
    std::int16_t CodigoComponente = 0;
    const std::string& TextoError() const { return textoError_; }
    // The certificate's last day as "dd/mm/yyyy" (local date); empty when it cannot be read.
    std::string VencimientoCertificado();

    // Per service code: takes a stored ticket text; false when it is not a ticket of the service.
    bool CargarTicket(const std::string& servicio, const std::string& texto);
    // True while the service's ticket holds token and sign and has not expired.
    bool TicketVigente(const std::string& servicio) const;
    // The service's ticket expiry (the epoch when it holds none).
    net::TimePoint VencimientoTicket(const std::string& servicio) const;
    // Logs in to WSAA for the service. When WSAA answers that it already issued a valid ticket,
    // the ticket stored meanwhile (by another station) is read from `guardados` and taken.
    // False with TextoError on failure.
    bool IniciarSesion(const std::string& servicio, net::TicketStore* guardados = nullptr);
    // The service's ticket as text to store; empty when it holds none.
    std::string TicketAcceso(const std::string& servicio) const;
    // The service's ticket for the calls that follow; null when it holds none.
    const net::AccessTicket* Ticket(const std::string& servicio) const;

    net::TimePoint Ahora() const { return configuracion_.reloj(); }
    const ConfiguracionWSAFIP& Configuracion() const { return configuracion_; }
    // The last WSAA exchange, for the request and answer copy files.
    const std::string& UltimoPedido() const { return ultimoPedido_; }
    const std::string& UltimaRespuesta() const { return ultimaRespuesta_; }

  private:
    const net::Credentials* credenciales();

    ConfiguracionWSAFIP configuracion_;
    std::int16_t modo_ = 0;
    std::string cuit_;
    std::string archivo_;
    std::optional<std::string> clave_;
    std::optional<net::Credentials> credenciales_;
    std::string textoError_;
    std::map<std::string, net::AccessTicket> tickets_;  // by service code
    std::string ultimoPedido_, ultimaRespuesta_;
};

// The stored tickets in the company database, by WSAA service name: read on GLO_ConexionADO and
// written on the write connection (Graba_conexion), the text always a bound parameter. A ticket
// written inside a save that is then rolled back is written again after the rollback: WSAA will
// not issue another while it is valid, so losing it would stop the service until it expires.
class AlmacenTicketsAFIP : public net::TicketStore {
  public:
    explicit AlmacenTicketsAFIP(data::Session& s) : s_(s) {}
    std::string load(const std::string& servicioWsaa) override;
    void save(const std::string& servicioWsaa, const std::string& texto) override;

  private:
    data::Session& s_;
};

// Makes `componente` ready for one service (mode 1 in this system). True: initialised and holding
// a valid ticket of the service. False: a message has been shown ("Fallo al Iniciar: ",
// "Fallo de Acceso: "), or the service code is none of the five. Sets GLO_VersionWSAFIP,
// GLO_CodigoWSAFIP and GLO_VenceCertificadoAFIP, and warns when the certificate expires within 31
// days.
bool ObtenerTicketAccesoAFIP(data::Session& s, const std::string& servicio, ComponenteWSAFIP& componente,
                             std::int16_t modo);

}  // namespace business
