#pragma once
// AFIP's electronic-invoicing service WSFEv1: the last number authorised for a point of sale and
// voucher type (FECompUltimoAutorizado), the CAE request of vouchers (FECAESolicitar) and the query
// of an authorised voucher (FECompConsultar), over one HttpSession kept for the client's life.
//
//   net::WsfeClient wsfe(options);                       // one connection for every call
//   wsfe.setCopyFiles(".../WSFE_03_enviado.xml", ".../WSFE_03_recibido.xml");
//   auto last = wsfe.lastAuthorised(auth, 3, 1);         // last.cbteNro, last.errors
//   auto answer = wsfe.requestCae(auth, request);        // answer.detalle[0].cae ...
//
// Elements are written in the order of AFIP's published schema: the service drops elements out of
// order. An answer that arrives is returned, AFIP's errors and a SOAP fault included; a call
// whose answer did not arrive or cannot be read throws WsfeError, as AFIP may have processed it.
#include "platform/net/Http.h"
#include "platform/net/Soap.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace net {

inline constexpr const char* kWsfeTestingUrl = "https://wswhomo.afip.gov.ar/wsfev1/service.asmx";
inline constexpr const char* kWsfeProductionUrl = "https://servicios1.afip.gov.ar/wsfev1/service.asmx";
inline constexpr const char* kWsfeNamespace = "http://ar.gov.afip.dif.FEV1/";

namespace wsfe {

// The highest voucher number AFIP's schema has (N(8)): the last of a point of sale and type.
inline constexpr long long kMaxVoucherNumber = 99999999;

// The access ticket's token and sign with the represented CUIT (digits).
struct Auth {
    std::string token;
    std::string sign;
    std::string cuit;
};

// One entry of Errors, Events or Observaciones.
struct Message {
    int code = 0;
    std::string msg;
    bool operator==(const Message&) const = default;
};

struct CbteAsoc {
    int tipo = 0;
    int ptoVta = 0;
    long long nro = 0;
    std::string cuit;
    std::string cbteFch;  // "yyyymmdd"; "" = not sent
};

struct Tributo {
    int id = 0;
    std::string desc;
    double baseImp = 0, alic = 0, importe = 0;
};

struct AlicIva {
    int id = 0;
    double baseImp = 0, importe = 0;
};

struct Opcional {
    std::string id;
    std::string valor;
};

struct Periodo {
    std::string fchDesde, fchHasta;  // "yyyymmdd"
};

// One voucher of a CAE request (FECAEDetRequest). Dates are "yyyymmdd"; empty optional texts
// and empty lists are not sent; condicionIvaReceptorId 0 is not sent.
struct DetRequest {
    int concepto = 0;
    int docTipo = 0;
    long long docNro = 0;
    long long cbteDesde = 0, cbteHasta = 0;
    std::string cbteFch;
    double impTotal = 0, impTotConc = 0, impNeto = 0, impOpEx = 0, impTrib = 0, impIva = 0;
    std::string fchServDesde, fchServHasta, fchVtoPago;
    std::string monId;
    double monCotiz = 0;
    int condicionIvaReceptorId = 0;
    std::vector<CbteAsoc> cbtesAsoc;
    std::vector<Tributo> tributos;
    std::vector<AlicIva> iva;
    std::vector<Opcional> opcionales;
    std::optional<Periodo> periodoAsoc;
};

// FeCAEReq: the header (CantReg is the number of vouchers) and the vouchers.
struct CaeRequest {
    int ptoVta = 0;
    int cbteTipo = 0;
    std::vector<DetRequest> detalle;
};

// What every answer carries. fault: the service answered with a SOAP fault (it did not process
// the request); httpStatus is then its status (500).
// errors and events hold the first kMaxAnswerMessages of their lists, moreErrors and moreEvents
// count the rest.
struct Answer {
    long httpStatus = 0;
    std::optional<SoapFault> fault;
    std::vector<Message> errors;
    std::vector<Message> events;
    std::size_t moreErrors = 0, moreEvents = 0;
};

struct LastAuthorisedAnswer : Answer {
    int ptoVta = 0, cbteTipo = 0;
    long long cbteNro = 0;
};

struct DetResponse {
    int concepto = 0, docTipo = 0;
    long long docNro = 0, cbteDesde = 0, cbteHasta = 0;
    std::string cbteFch, resultado;
    std::vector<Message> observaciones;
    std::size_t moreObservaciones = 0;  // beyond the kMaxAnswerMessages kept
    std::string cae, caeFchVto;
};

struct CaeAnswer : Answer {
    // FeCabResp
    std::string cuit;
    int ptoVta = 0, cbteTipo = 0;
    std::string fchProceso, resultado, reproceso;
    std::vector<DetResponse> detalle;
};

// ResultGet of a voucher query.
struct QueriedVoucher {
    int concepto = 0, docTipo = 0;
    long long docNro = 0, cbteDesde = 0, cbteHasta = 0;
    std::string cbteFch;
    double impTotal = 0, impTotConc = 0, impNeto = 0, impOpEx = 0, impTrib = 0, impIva = 0;
    std::string fchServDesde, fchServHasta, fchVtoPago;
    std::string monId;
    double monCotiz = 0;
    std::vector<CbteAsoc> cbtesAsoc;
    std::vector<Tributo> tributos;
    std::vector<AlicIva> iva;
    std::vector<Opcional> opcionales;
    std::string resultado;
    std::string codAutorizacion;
    std::string emisionTipo;  // "CAE" or "CAEA"
    std::string fchVto, fchProceso;
    std::vector<Message> observaciones;
    std::size_t moreObservaciones = 0;  // beyond the kMaxAnswerMessages kept
    int ptoVta = 0, cbteTipo = 0;
};

struct QueryAnswer : Answer {
    std::optional<QueriedVoucher> resultGet;
};

// The envelopes, as sent.
std::string lastAuthorisedEnvelope(const Auth& auth, int ptoVta, int cbteTipo);
std::string caeRequestEnvelope(const Auth& auth, const CaeRequest& request);
std::string queryEnvelope(const Auth& auth, int cbteTipo, long long cbteNro, int ptoVta);

// The text with the content of every Token and Sign element (token and sign in WSLPG) replaced by
// "***", for copies that others may read: the two are bearer credentials. The content is what lies
// between the start tag and its closing tag, whatever it holds (text, CDATA, comments, processing
// instructions, child elements with any attributes), whatever the names and prefixes (non-ASCII ones
// included); in a well-formed text no credential's text is left. An element that does not end, or whose
// content cannot be read as XML, is copied as it came. One pass over the text, in a time linear in its
// size whatever it holds.
std::string maskCredentials(const std::string& xml);

// Writes a copy file of an exchange with maskCredentials, mode 0600, replacing the previous one;
// "" writes none, and a copy that cannot be written does not stop the exchange.
void writeMaskedCopy(const std::string& file, const std::string& text);

// The answers read; WsfeError when the text is not a readable answer of the operation: not XML,
// nested deeper than kMaxAnswerDepth, a value that is not one text or is outside what AFIP's schema
// gives it (numbers in their ranges, amounts finite, a CAE of 14 digits), the element and the
// operation named.
// Each answer is also refused when it is not the answer to its question, on every field both carry:
// the refusal names the element, the value answered and the value asked ("PtoVta = 9, y se pidió 3").
// Dates are "yyyymmdd" of the calendar the program keeps (isAfipDate).
// The last number: unless AFIP answers errors, the point of sale and type asked, and a CbteNro that is
// there (absent or empty it is refused, never read as 0).
LastAuthorisedAnswer parseLastAuthorised(const HttpResponse& response, int ptoVta, int cbteTipo);
// The CAE answer, to `request` sent with `auth`: unless AFIP refused the request whole (errors and no
// voucher's detail), the header carries the company's CUIT, the request's point of sale and type and a
// Resultado A, R or P, and there is one detail per voucher asked, in its order, with its CbteDesde and
// CbteHasta, its Concepto, DocTipo, DocNro and CbteFch (when the request sent one; else a date), a
// Resultado A, R or P, a CAE that is not all zeros and, with a CAE, a CAEFchVto that is a date.
CaeAnswer parseCaeAnswer(const HttpResponse& response, const Auth& auth, const CaeRequest& request);
// The voucher query, of voucher `cbteNro` of that type and point of sale: a ResultGet, when there is
// one, of that type and point of sale with CbteDesde and CbteHasta that number, a Resultado A, R or
// P, a CbteFch that is a date, a CodAutorizacion that is not all zeros and, with one, a FchVto that is
// a date.
QueryAnswer parseQueryAnswer(const HttpResponse& response, int cbteTipo, long long cbteNro, int ptoVta);

// The content of AFIP's voucher QR code (RG 4892): the address followed by the base64 of the JSON
// object, in one line.
struct QrData {
    std::string fecha;  // "yyyy-mm-dd"
    std::string cuit;   // digits
    int ptoVta = 0;
    int tipoCmp = 0;
    long long nroCmp = 0;
    double importe = 0;
    std::string moneda;
    double ctz = 1;
    int tipoDocRec = 0;
    long long nroDocRec = 0;
    std::string tipoCodAut = "E";  // "E" CAE, "A" CAEA
    std::string codAut;            // 14 digits
};
inline constexpr const char* kQrAddress = "https://www.afip.gob.ar/fe/qr/?p=";
std::string qrJson(const QrData& data);
std::string qrUrl(const QrData& data);

}  // namespace wsfe

enum class WsfeFailure {
    Unreachable,      // no connection to the endpoint
    Timeout,          // no answer in time (the request may have been processed)
    Tls,              // secure connection failed
    Transport,        // the connection broke, or an HTTP error without a SOAP answer
    MalformedAnswer,  // an answer that is not the operation's
};

// The text is the program's words; the detail the library's (a transport's).
class WsfeError : public Error {
  public:
    WsfeError(WsfeFailure failure, const std::string& message, std::string detail = {})
        : Error(message, std::move(detail)), failure_(failure) {}
    WsfeFailure failure() const { return failure_; }

  private:
    WsfeFailure failure_;
};

namespace wsfe {
// The error an AFIP exchange raises when its answer did not arrive.
WsfeError transportError(const TransportError& e);
}  // namespace wsfe

struct WsfeOptions {
    std::string endpoint = kWsfeTestingUrl;
    HttpOptions http;  // AFIP hosts get kAfipCipherList unless it is set here
};

class WsfeClient {
  public:
    explicit WsfeClient(WsfeOptions options);
    // Writes the copy a run of coalesced copies still holds.
    ~WsfeClient();
    WsfeClient(const WsfeClient&) = delete;
    WsfeClient& operator=(const WsfeClient&) = delete;

    // Each exchange writes its request (Token and Sign masked) and its answer over the previous
    // copies, mode 0600; "" writes no copy. A copy that cannot be written does not stop the call.
    void setCopyFiles(std::string requestFile, std::string answerFile);
    // Coalesced copies: the copies of consecutive exchanges to one file are written once, when a
    // copy goes to another file, at flushCopies, when coalescing ends or when the client goes. Each
    // file ends with the same content, for a run of many queries that writes one file hundreds of
    // times; until then it may hold an earlier exchange.
    void setCoalescedCopies(bool on);
    void flushCopies();

    wsfe::LastAuthorisedAnswer lastAuthorised(const wsfe::Auth& auth, int ptoVta, int cbteTipo);
    wsfe::CaeAnswer requestCae(const wsfe::Auth& auth, const wsfe::CaeRequest& request);
    wsfe::QueryAnswer queryVoucher(const wsfe::Auth& auth, int cbteTipo, long long cbteNro, int ptoVta);

    const WsfeOptions& options() const { return options_; }

  private:
    HttpResponse exchange(const char* operation, const std::string& envelope);
    void copy(const std::string& file, const std::string& text);
    static void writeCopy(const std::string& file, const std::string& text);

    WsfeOptions options_;
    HttpSession session_;
    std::string requestFile_, answerFile_;
    bool coalesce_ = false;
    // The copies not written yet, one per file, in the order they came (at most two: request, answer).
    std::vector<std::pair<std::string, std::string>> pending_;
};

}  // namespace net
