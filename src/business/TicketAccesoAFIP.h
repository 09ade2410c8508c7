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
// The same component serves electronic invoicing (WSFEv1, service "F1"): the last authorised number,
// the CAE request and the query of a voucher, each exchange copied to the copy files, the QR
// image written after a CAE (ComponenteWSAFIP_WSFE.cpp).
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
#include "platform/net/Wsfe.h"
#include "platform/net/Wslpg.h"
#include "platform/os/ProfileFile.h"
#include "platform/print/QrImage.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace business {

// The WSAA service name of a service code ("F1" -> "wsfe", "LPG"/"LSG"/"CG" -> "wslpg",
// "CTG" -> "wsctg"); empty for a code of none.
std::string ServicioWSAA(const std::string& servicio);

// How the component reaches AFIP, from Sistema.ini:
//   [CERTIFICADOAFIP] ConClave = "S" (any case): the .pfx is protected by the company CUIT.
//   [WSAFIP] Entorno = "PRODUCCION" or "HOMOLOGACION" (the default), UrlWSAA, UrlWSFE and UrlWSLPG
//   (replace the endpoints of the environment), TiempoConexion and TiempoRespuesta (seconds), Cifrado (the
//   OpenSSL cipher list; AFIP's hosts get "DEFAULT:!DH" when empty), CertificadosConfianza (extra
//   trusted CAs, PEM). The server's certificate is always checked: the ticket's token and sign
//   are bearer credentials, so there is no setting that turns the check off.
struct ConfiguracionWSAFIP {
    bool ConClave = false;
    net::WsaaOptions wsaa;
    net::WsfeOptions wsfe;
    net::WslpgOptions wslpg;
    net::WsaaClient::ClockFn reloj = net::systemNow;
};
ConfiguracionWSAFIP LeerConfiguracionWSAFIP(const os::ProfileFile& sistemaIni);
// The same from Sistema.ini in the program folder.
ConfiguracionWSAFIP LeerConfiguracionWSAFIP();
// What the program's own components are made with: Sistema.ini of the program folder, unless a
// configuration was put in its place (tests, against their loopback servers) until it is taken
// away with nullopt.
ConfiguracionWSAFIP ConfiguracionWSAFIPVigente();
void SustituirConfiguracionWSAFIP(std::optional<ConfiguracionWSAFIP> configuracion);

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
    // The library's own words (OpenSSL's and libcurl's, English) of the error TextoError holds (the
    // certificate's, the login's that did not reach AFIP), for a box's detail; empty for any other error.
    std::string DetalleError() const { return textoError_ == errorConDetalle_ ? detalleError_ : ""; }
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

    // ---- electronic invoicing (WSFEv1), on the ticket of "F1" ----------------------------------
    // A request is built by setting values, then sent; the answer is read right after. The calls
    // of one component go over one connection. An operation whose answer did not arrive or cannot
    // be read throws net::WsfeError (AFIP may have processed it); anything that arrives is answer.

    // Copy files: the request sent (Token and Sign masked) and the answer received by each
    // exchange, each replacing the previous copy; "" = no copy.
    std::string ArchivoCopiaPedido, ArchivoCopiaRespuesta;
    // Copies grouped: consecutive exchanges to one copy file write it once, with the last one, when
    // the copies go to another file or the component goes (net::WsfeClient::setCoalescedCopies).
    // For a run of many queries; a CAE request keeps every copy written at once.
    bool CopiasAgrupadas = false;
    // Item room: the most items a list of a voucher may hold.
    int CantidadMaximaItems = 10;
    // The request: number of vouchers, header, and the voucher and item the setters below reach.
    int CantidadComprobantes = 1;
    std::int16_t PuntoVenta = 0;
    std::int16_t TipoComprobante = 0;
    int IndiceComprobante = 0;
    int IndiceItem = 0;
    // The voucher at IndiceComprobante (concept, document, numbers, dates, amounts, currency, the
    // receiver's VAT condition, associated period), made when first selected.
    net::wsfe::DetRequest& Comprobante();
    // The lists of that voucher: the count, then each item at IndiceItem. An item outside its
    // list, or a list longer than the item room, keeps the request from being sent (error 1).
    void CantidadTributos(int cantidad);
    void Tributo(const net::wsfe::Tributo& item);
    void CantidadIva(int cantidad);
    void Iva(const net::wsfe::AlicIva& item);
    void CantidadOpcionales(int cantidad);
    void Opcional(const net::wsfe::Opcional& item);
    void CantidadCbtesAsoc(int cantidad);
    void CbteAsoc(const net::wsfe::CbteAsoc& item);
    // The QR image written after a CAE is obtained ("" = none) and its three settings: module
    // size, margin and JPEG quality (0 = the default quality).
    std::string ArchivoQR;
    void ConfigurarImagenQR(int tamanioModulo, int margen, int calidad);
    // Writes AFIP's QR code of `datos` into ArchivoQR; false when there is no file or it cannot
    // be written.
    bool EscribirImagenQR(const net::wsfe::QrData& datos);

    // The operations.
    std::int32_t UltimoComprobanteAutorizado(std::int16_t puntoVenta, std::int16_t tipoComprobante);
    void EnviarSolicitudCAE();
    void ConsultarComprobante(std::int16_t puntoVenta, std::int16_t tipoComprobante, std::int32_t numero);

    // The answer of the last operation. Errors and observations are those at IndiceItem; each list
    // holds AFIP's first net::kMaxAnswerMessages entries, the rest are only counted.
    int CantidadErrores() const;
    int ErroresNoLeidos() const;
    int CodigoErrorItem() const;
    std::string MensajeErrorItem() const;
    int CantidadEventos() const;
    int CodigoEventoItem() const;
    std::string MensajeEventoItem() const;
    // The general error (TextoError): a SOAP fault answered by the service (its HTTP status as the
    // code), no access ticket for the service, a failed start or login. After an operation
    // without one, TextoError holds AFIP's errors ("code - message", "; " between them; the first
    // net::kMaxJoinedMessages, then "y N errores más").
    int CodigoError() const { return codigoError_; }
    // Further errors: 1, the request was not sent (an item outside its list, a list longer than
    // the item room, vouchers that do not match their count); 2, the answer does not answer the
    // vouchers sent (missing, or under another number).
    int CodigoErrorAdicional1() const { return adicional1_.code; }
    const std::string& TextoErrorAdicional1() const { return adicional1_.msg; }
    int CodigoErrorAdicional2() const { return adicional2_.code; }
    const std::string& TextoErrorAdicional2() const { return adicional2_.msg; }
    // The voucher at IndiceComprobante of a CAE answer, or the voucher queried. A CAE answer whose
    // header refused the request (R) refuses every voucher, whatever its detail says.
    std::string Resultado() const;
    // A CAE answer whose header refused the request while the voucher's detail approved it (or gave a
    // CAE): the answer contradicts itself, and AFIP may hold the voucher authorised.
    bool RechazoConDetalleAprobado() const;
    std::string CAE() const;
    // "E" for a CAE, "A" for a CAEA (the kind the QR code names).
    std::string TipoCodigoAutorizacion() const;
    // "yyyymmdd".
    std::string FechaComprobanteRespuesta() const;
    std::string FechaVencimientoCAE() const;
    int CantidadObservaciones() const;
    int ObservacionesNoLeidas() const;
    int CodigoObservacion() const;
    std::string MensajeObservacion() const;
    // The voucher queried: document, amounts, currency, lists; null when the query found none.
    const net::wsfe::QueriedVoucher* ComprobanteConsultado() const;

    // ---- grain documents (WSLPG), on the ticket of a grain service ("LPG", "LSG", "CG") ---------
    // The file the PDF queries write (they write no copy files).
    std::string ArchivoPDF;
    enum class ConsultaPdf { Ajuste, Liquidacion, Certificacion };
    // AFIP's PDF of the grain document `coe` (12 digits) written into ArchivoPDF; the settlement
    // query of service "LSG" is the secondary one. True when the file was written; otherwise
    // ErrorPDF (AFIP's first error code, "" when it gave none) and TextoErrorPDF say why, and no
    // file is left. An answer that did not arrive throws net::WsfeError.
    bool ConsultarPdf(const std::string& servicio, ConsultaPdf consulta, const std::string& coe);
    const std::string& ErrorPDF() const { return errorPdf_; }
    const std::string& TextoErrorPDF() const { return textoErrorPdf_; }

    // ---- grain certifications (WSLPG), on the ticket of "CG" ------------------------------------
    // A request is loaded field by field under the certification's dotted names, in any case
    // ("cabecera.ptoEmision", "Preexistente.pesoneto", "Primaria.ctg.nroCTG" with the item's place
    // from 0), then sent; AFIP's schema order is the component's business, not the loading's. "LIMPIAR"
    // empties the request and TextoError. A flag named as its field followed by "NO" set to "t"
    // leaves that field out; item counts ("...itemCantidad") are taken and not sent (each item is one
    // element). A name the certification does not have, or a value that does not convert to AFIP's
    // type, leaves TextoError set, and the authorisation is not sent while it is. Each exchange is
    // copied to ArchivoCopiaPedido and ArchivoCopiaRespuesta.
    void CargarCampoCG(const std::string& campo, const std::string& valor, int indice = 0);
    // The last authorised order number of the point of emission (0 with ErroresCG when it failed).
    std::int32_t UltimoNroOrdenCG(const std::string& ptoEmision);
    // Sends the loaded certificate. True when AFIP answered it; false when the request was not sent
    // (TextoError), AFIP answered with a fault, or the answer did not arrive (RespuestaPerdidaCG:
    // AFIP may have authorised it).
    bool AutorizarCG();
    bool RespuestaPerdidaCG() const { return perdidaCG_; }
    // The COE of the last authorisation or query: 12 digits, or "" when it brought none (an answer
    // whose COE is not one is refused whole: an unreadable answer, as RespuestaPerdidaCG says).
    std::string CoeCG() const;
    // The certificate AFIP holds under that order number; its fields through CampoRespuestaCG.
    void ConsultarXNroOrdenCG(const std::string& ptoEmision, const std::string& nroOrden);
    // A field of the last answer by its dotted name ("cabecera.cuitDepositante", "autorizacion.coe").
    std::string CampoRespuestaCG(const std::string& campo) const;
    // Asks AFIP to cancel the certificate; the state it gives (estadoCertificado).
    std::string SolicitarAnulacionCG(const std::string& coe);
    // Reports the loaded calidad of the certificate; true when AFIP answered.
    bool InformarCalidadCG(const std::string& coe);
    // The errors of the last answer: AFIP's errores, then its erroresFormato; a fault or an answer
    // that did not arrive count as one error.
    const std::vector<net::wslpg::Message>& ErroresCG() const { return erroresCG_; }
    // The library's own words (libcurl's, OpenSSL's) of the last exchange's answer that did not arrive,
    // for a box's detail; empty for any other.
    const std::string& DetalleErrorCG() const { return detalleCG_; }
    // The last error's text and code ("" when none).
    std::string MensajeErrorCG() const;
    std::string CodigoErrorCG() const;

  private:
    enum class OperacionWSFE { Ninguna, UltimoAutorizado, SolicitudCAE, Consulta };
    const net::Credentials* credenciales();
    // TextoError the error's text, DetalleError its library's words.
    void fallar(const std::exception& e);
    net::WsfeClient& clienteWSFE();
    // Empties the answer before an operation; false (the general error set) without a ticket.
    bool iniciarOperacion(OperacionWSFE operacion, net::wsfe::Auth& auth);
    void leerGeneral(const net::wsfe::Answer& respuesta);
    bool pedidoValido();
    void verificarRespuestaCAE(const net::wsfe::CaeRequest& pedido);
    const net::wsfe::Answer* respuesta() const;
    const net::wsfe::DetResponse* detalleRespuesta() const;
    const std::vector<net::wsfe::Message>* observaciones() const;
    template <class T>
    void ponerItem(std::vector<T>& lista, const T& item, const char* nombre);

    ConfiguracionWSAFIP configuracion_;
    std::int16_t modo_ = 0;
    std::string cuit_;
    std::string archivo_;
    std::optional<std::string> clave_;
    std::optional<net::Credentials> credenciales_;
    std::string textoError_;
    // The last error that came with the library's words, and those words.
    std::string errorConDetalle_, detalleError_;
    std::map<std::string, net::AccessTicket> tickets_;  // by service code
    std::string ultimoPedido_, ultimaRespuesta_;
    // WSFE
    std::unique_ptr<net::WsfeClient> wsfe_;
    net::wsfe::CaeRequest pedido_;
    std::string errorPedido_;  // an item set outside its list
    print::QrImageSettings imagenQR_;
    OperacionWSFE operacion_ = OperacionWSFE::Ninguna;
    net::wsfe::LastAuthorisedAnswer ultimo_;
    net::wsfe::CaeAnswer respuestaCAE_;
    net::wsfe::QueryAnswer consulta_;
    int codigoError_ = 0;
    net::wsfe::Message adicional1_, adicional2_;
    // WSLPG
    std::unique_ptr<net::WslpgClient> wslpg_;
    std::string errorPdf_, textoErrorPdf_;
    template <class Llamada>
    bool intercambioCG(Llamada llamada);
    std::vector<net::wslpg::Element> elementosCG(const char* raiz);
    std::vector<net::wslpg::Field> camposCG_;
    std::map<std::pair<std::string, int>, bool> omitidosCG_;  // by path and place
    net::wslpg::CgAnswer respuestaCG_;
    std::vector<net::wslpg::Message> erroresCG_;
    std::string detalleCG_;
    bool perdidaCG_ = false;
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
// "Fallo de Acceso: "), or, when `falla` is given, that text is left there for the caller to tell
// instead; or the service code is none of the five. Sets GLO_VersionWSAFIP, GLO_CodigoWSAFIP and
// GLO_VenceCertificadoAFIP, and warns when the certificate expires within 31 days.
bool ObtenerTicketAccesoAFIP(data::Session& s, const std::string& servicio, ComponenteWSAFIP& componente,
                             std::int16_t modo, std::string* falla = nullptr);

}  // namespace business
