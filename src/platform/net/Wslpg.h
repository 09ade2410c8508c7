#pragma once
// AFIP's grain-settlement service WSLPG (LpgService): the PDF of an authorised grain document by its
// COE, for a primary settlement (liquidacionXCoeConsultar), a secondary one (lsgConsultarXCoe), an
// adjustment (ajusteXCoeConsultar) and a grain certification (cgConsultarXCoe); and the grain
// certifications themselves: the last authorised order number of a point of emission
// (cgConsultarUltimoNroOrden), the authorisation (cgAutorizar), the query by order number
// (cgConsultarXNroOrden), the cancellation (cgSolicitarAnulacion) and the quality report
// (cgInformarCalidad); all over one HttpSession kept for the client's life.
//
//   net::WslpgClient wslpg(options);                     // one connection for every call
//   auto answer = wslpg.pdfByCoe(auth, net::wslpg::PdfQuery::Settlement, "330100012345");
//   if (answer.errors.empty() && !answer.pdf.empty()) ... the decoded PDF ...
//
// SOAP 1.1 document/literal: the body's root element is the request element of the operation's message
// (cgAutorizarReq, CgInformarCalidadReq, liqConsXCoeReq, ...), the only qualified one; `auth` (token,
// sign, cuit) is its first child and the elements follow AFIP's schema. The SOAPAction is the namespace
// followed by the operation's name. `operations()` holds both names of every request this program sends. An
// answer that arrives is returned, AFIP's errors and a SOAP fault included; a call whose answer did not
// arrive or cannot be read throws WsfeError, as for WSFEv1.
#include "platform/net/Http.h"
#include "platform/net/Soap.h"
#include "platform/net/Wsfe.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace net {

inline constexpr const char* kWslpgTestingUrl = "https://fwshomo.afip.gov.ar/wslpg/LpgService";
inline constexpr const char* kWslpgProductionUrl = "https://serviciosjava.afip.gob.ar/wslpg/LpgService";
inline constexpr const char* kWslpgNamespace = "http://serviciosjava.afip.gob.ar/wslpg/";

namespace wslpg {

// AFIP's error code 1861: the COE asked for as a settlement is an adjustment's.
inline constexpr const char* kCoeDeAjuste = "1861";
// AFIP's error code 1021: the PDF could not be made.
inline constexpr const char* kPdfNoGenerado = "1021";

// One entry of errores, erroresFormato or eventos.
struct Message {
    std::string codigo;
    std::string descripcion;
    bool operator==(const Message&) const = default;
};

// Every WSLPG request this program sends.
enum class Operation {
    PdfSettlement,           // the PDF queries by COE
    PdfSecondarySettlement,  //
    PdfAdjustment,           //
    PdfCertification,        //
    LastOrderNumber,         // the grain certifications
    Authorise,               //
    QueryByOrderNumber,      //
    RequestCancellation,     //
    ReportQuality,           //
};

// One row of AFIP's WSDL for an operation: its name (the SOAPAction is the namespace followed by it)
// and the element its request message puts in the body. The names are AFIP's, capitals included.
struct OperationRow {
    Operation operation;
    const char* name;            // "cgConsultarXNroOrden"
    const char* requestElement;  // "CgConsultarXNroOrdenReq"
};
const std::vector<OperationRow>& operations();
const OperationRow& operationRow(Operation operation);
std::string soapAction(Operation operation);

// The four PDF queries by COE.
enum class PdfQuery {
    Settlement,           // liquidacionXCoeConsultar
    SecondarySettlement,  // lsgConsultarXCoe
    Adjustment,           // ajusteXCoeConsultar
    Certification,        // cgConsultarXCoe
};
Operation operationOf(PdfQuery query);
const char* operationName(PdfQuery query);

struct PdfAnswer {
    int httpStatus = 0;
    std::optional<SoapFault> fault;
    std::vector<Message> errors;        // errores/error
    std::vector<Message> formatErrors;  // erroresFormato/error
    std::vector<Message> events;        // eventos/evento
    // The entries of each list past the kMaxAnswerMessages kept.
    std::size_t moreErrors = 0, moreFormatErrors = 0, moreEvents = 0;
    std::string pdf;  // decoded; empty when none came
    // The first error's code ("" = none), and the errors as "code - text", "; " between them: the
    // first kMaxJoinedMessages, then "y N errores más".
    std::string errorCode() const;
    std::string errorText() const;
};

// The request's envelope, and the answer read; WsfeError when the text is not a readable answer.
std::string pdfEnvelope(const wsfe::Auth& auth, PdfQuery query, const std::string& coe);
// The PDF is taken only when it decodes and is one (it starts with "%PDF"); WsfeError otherwise.
PdfAnswer parsePdfAnswer(const HttpResponse& response, PdfQuery query);

// ---- grain certifications ---------------------------------------------------------------------

// AFIP's error code 3501: the certificate is already cancelled (or its cancellation requested).
inline constexpr const char* kAnulacionYaSolicitada = "3501";

// One value of a certification request, by its element's path below the request ("cabecera/
// ptoEmision", "primaria/ctg/nroCTG") and, for an element below a repeated one (ctg,
// detalleMuestraAnalisis, certificadoDeposito), the place of that item from 0.
struct Field {
    std::string path;
    int index = 0;
    std::string value;
};

// One element of a request as sent.
struct Element {
    std::string name;
    std::string text;
    std::vector<Element> children;
};

// The elements of `fields` in AFIP's schema order (the order of the fields does not matter), each
// value in AFIP's type: integers as digits, decimals with a point (kilos included where AFIP's type
// takes decimals: "300.00"), dates "yyyy-mm-dd" (given as "yyyymmdd" or "yyyy-mm-dd", a day the calendar
// has), texts as given. An empty value is not sent. A path outside the schema or a value that does not
// convert leaves the reason in `problem` and nothing else.
std::vector<Element> certificationElements(const std::vector<Field>& fields, std::string& problem);
// The path of a dotted name of the schema, its parts in any case ("Primaria.ctg.NroCartaDePorte" ->
// "primaria/ctg/nroCartaDePorte"); "" for a name outside it, or one of a group.
std::string certificationPath(const std::string& dottedName);

// The answer of a certification operation: AFIP's messages, and every element below the answer's
// return element by its path ("autorizacion/coe", "cabecera/cuitDepositante", "nroOrden",
// "estadoCertificado"; the first one of a repeated element).
struct CgAnswer {
    int httpStatus = 0;
    std::optional<SoapFault> fault;
    std::vector<Message> errors;        // errores/error
    std::vector<Message> formatErrors;  // erroresFormato/error
    std::vector<Message> events;        // eventos/evento
    // The entries of each list past the kMaxAnswerMessages kept.
    std::size_t moreErrors = 0, moreFormatErrors = 0, moreEvents = 0;
    // At most 1000 values: an answer with more is refused.
    std::map<std::string, std::string> fields;
    std::string field(const std::string& path) const;
    // errors then formatErrors.
    std::vector<Message> allErrors() const;
};

// The request of a certification operation: `auth` first, then `content`.
std::string certificationEnvelope(const wsfe::Auth& auth, Operation operation,
                                  const std::vector<Element>& content);
// Every COE the answer carries (coe, coeCertificadoDeposito, repeated ones included) is 12 digits, not
// all zeros, or empty; any other refuses the whole answer with WsfeError ("La respuesta de AFIP no tiene
// la forma esperada (cgAutorizar): autorizacion/coe = ...").
CgAnswer parseCertificationAnswer(const HttpResponse& response, Operation operation);

}  // namespace wslpg

struct WslpgOptions {
    std::string endpoint = kWslpgTestingUrl;
    HttpOptions http;  // AFIP hosts get kAfipCipherList unless it is set here
};

class WslpgClient {
  public:
    explicit WslpgClient(WslpgOptions options);
    WslpgClient(const WslpgClient&) = delete;
    WslpgClient& operator=(const WslpgClient&) = delete;

    // Each exchange writes its request (token and sign masked) and its answer over the previous
    // copies, mode 0600; "" (the default) writes no copy.
    void setCopyFiles(std::string requestFile, std::string answerFile);

    wslpg::PdfAnswer pdfByCoe(const wsfe::Auth& auth, wslpg::PdfQuery query, const std::string& coe);

    // The certifications. `certificate` is the request after auth (cabecera and the section of its
    // kind), `quality` the calidad element, as certificationElements makes them.
    wslpg::CgAnswer lastOrderNumber(const wsfe::Auth& auth, const std::string& ptoEmision);
    wslpg::CgAnswer authorise(const wsfe::Auth& auth, const std::vector<wslpg::Element>& certificate);
    wslpg::CgAnswer queryByOrderNumber(const wsfe::Auth& auth, const std::string& ptoEmision,
                                       const std::string& nroOrden);
    wslpg::CgAnswer requestCancellation(const wsfe::Auth& auth, const std::string& coe);
    wslpg::CgAnswer reportQuality(const wsfe::Auth& auth, const std::string& coe,
                                  const std::vector<wslpg::Element>& quality);

    const WslpgOptions& options() const { return options_; }

  private:
    HttpResponse exchange(wslpg::Operation operation, const std::string& envelope);
    wslpg::CgAnswer certification(const wsfe::Auth& auth, wslpg::Operation operation,
                                  const std::vector<wslpg::Element>& content);

    WslpgOptions options_;
    HttpSession session_;
    std::string requestFile_, answerFile_;
};

}  // namespace net
