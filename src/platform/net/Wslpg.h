#pragma once
// AFIP's grain-settlement service WSLPG (LpgService): the PDF of an authorised grain document by its
// COE, for a primary settlement (liquidacionXCoeConsultar), a secondary one (lsgConsultarXCoe), an
// adjustment (ajusteXCoeConsultar) and a grain certification (cgConsultarXCoe), over one HttpSession
// kept for the client's life.
//
//   net::WslpgClient wslpg(options);                     // one connection for every call
//   auto answer = wslpg.pdfByCoe(auth, net::wslpg::PdfQuery::Settlement, "330100012345");
//   if (answer.errors.empty() && !answer.pdf.empty()) ... the decoded PDF ...
//
// SOAP 1.1 document/literal: only the body's root element is qualified, `auth` (token, sign, cuit)
// is its first child and the elements follow AFIP's schema. An answer that arrives is returned,
// AFIP's errors and a SOAP fault included; a call whose answer did not arrive or cannot be read
// throws WsfeError, as for WSFEv1.
#include "platform/net/Http.h"
#include "platform/net/Soap.h"
#include "platform/net/Wsfe.h"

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

// The four PDF queries by COE: their operation and request element.
enum class PdfQuery {
    Settlement,           // liquidacionXCoeConsultar (liqConsXCoeReq)
    SecondarySettlement,  // lsgConsultarXCoe
    Adjustment,           // ajusteXCoeConsultar (ajusteXCoeConsReq)
    Certification,        // cgConsultarXCoe (cgConsultarXCoeReq)
};
const char* operationName(PdfQuery query);

struct PdfAnswer {
    int httpStatus = 0;
    std::optional<SoapFault> fault;
    std::vector<Message> errors;        // errores/error
    std::vector<Message> formatErrors;  // erroresFormato/error
    std::vector<Message> events;        // eventos/evento
    std::string pdf;                    // decoded; empty when none came
    // The first error's code ("" = none), and every error as "code - text", "; " between them.
    std::string errorCode() const;
    std::string errorText() const;
};

// The request's envelope, and the answer read; WsfeError when the text is not a readable answer.
std::string pdfEnvelope(const wsfe::Auth& auth, PdfQuery query, const std::string& coe);
PdfAnswer parsePdfAnswer(const HttpResponse& response);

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

    const WslpgOptions& options() const { return options_; }

  private:
    HttpResponse exchange(const char* operation, const std::string& envelope);

    WslpgOptions options_;
    HttpSession session_;
    std::string requestFile_, answerFile_;
};

}  // namespace net
