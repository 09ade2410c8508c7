#include "platform/net/Http.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace net {

namespace detail {
void ensureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool connectionCut(int curlCode) {
    switch (curlCode) {
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_PARTIAL_FILE:
            return true;
        default:
            return false;
    }
}
}  // namespace detail

namespace {

std::string hostOf(const std::string& url) {
    std::string rest = url;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
    rest = rest.substr(0, rest.find(':'));
    std::transform(rest.begin(), rest.end(), rest.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!rest.empty() && rest.back() == '.') rest.pop_back();
    return rest;
}

bool endsWithDomain(const std::string& host, const std::string& domain) {
    if (host == domain) return true;
    return host.size() > domain.size() &&
           host.compare(host.size() - domain.size(), domain.size(), domain) == 0 &&
           host[host.size() - domain.size() - 1] == '.';
}

// The answer body as it arrives, up to its bound: past it the transfer stops (libcurl ends it when
// fewer bytes are taken than given).
struct Collector {
    std::string* body;
    std::size_t limit;
    bool tooLarge = false;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* c = static_cast<Collector*>(user);
    const std::size_t n = size * count;
    if (n > c->limit - c->body->size()) {
        c->tooLarge = true;
        return 0;
    }
    c->body->append(data, n);
    return n;
}

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// "8 MB", or the bytes of a bound that is not whole megabytes.
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMegabyte = 1024 * 1024;
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB"
                                  : std::to_string(bytes) + " bytes";
}

TransportFailure classify(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return TransportFailure::Unreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return TransportFailure::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return TransportFailure::Tls;
        default:
            return TransportFailure::Other;
    }
}

}  // namespace

bool isAfipHost(const std::string& url) {
    std::string host = hostOf(url);
    return endsWithDomain(host, "afip.gov.ar") || endsWithDomain(host, "afip.gob.ar");
}

HttpOptions withAfipTls(HttpOptions options, const std::string& url) {
    if (options.cipherList.empty() && isAfipHost(url)) options.cipherList = kAfipCipherList;
    return options;
}

HttpSession::HttpSession(HttpOptions options) : options_(std::move(options)) {
    detail::ensureCurlInitialised();
    curl_ = curl_easy_init();
    if (!curl_) throw TransportError(TransportFailure::Other, "No se pudo preparar la conexión HTTP");
}

HttpSession::~HttpSession() {
    curl_easy_cleanup(static_cast<CURL*>(curl_));
}

HttpResponse postSoap(const std::string& url, const std::string& soapAction, const std::string& envelope,
                      const HttpOptions& options) {
    HttpSession session(options);
    return session.postSoap(url, soapAction, envelope);
}

HttpResponse HttpSession::postSoap(const std::string& url, const std::string& soapAction,
                                   const std::string& envelope) {
    HttpOptions options = withAfipTls(options_, url);

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto addHeader = [&](const std::string& h) {
        headers.reset(curl_slist_append(headers.release(), h.c_str()));
    };
    addHeader("Content-Type: text/xml; charset=utf-8");
    addHeader("SOAPAction: \"" + soapAction + "\"");
    addHeader("Expect:");  // no 100-continue round trip

    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    CURL* c = static_cast<CURL*>(curl_);
    curl_easy_reset(c);  // keeps the open connections and TLS sessions
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, envelope.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(envelope.size()));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    Collector collector{&response.body, options.maxAnswerBytes};
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &collector);
    // An announced length past the bound is refused before the body is read.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxAnswerBytes));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, options.verifyPeer ? 1L : 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, options.verifyPeer ? 2L : 0L);
    if (!options.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str());
    if (!options.cipherList.empty()) curl_easy_setopt(c, CURLOPT_SSL_CIPHER_LIST, options.cipherList.c_str());

    CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        // libcurl's words (with OpenSSL's reason for a certificate) are the detail; the text says in the
        // program's words what failed with which server.
        std::string words = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        const TransportFailure failure =
            collector.tooLarge || rc == CURLE_FILESIZE_EXCEEDED ? TransportFailure::TooLarge : classify(rc);
        const std::string host = hostOf(url);
        std::string text;
        switch (failure) {
            case TransportFailure::Unreachable:
                text = "No se pudo conectar con el servidor " + host;
                break;
            case TransportFailure::Timeout:
                text = "El servidor " + host + " no respondió a tiempo";
                break;
            case TransportFailure::Tls:
                text = "Falló la conexión segura con " + host;
                if (rc == CURLE_PEER_FAILED_VERIFICATION)
                    text += ": el certificado del servidor no pudo verificarse";
                break;
            case TransportFailure::TooLarge:
                text = "La respuesta de " + host + " supera los " + sizeText(options.maxAnswerBytes) +
                       " que admite una respuesta: se dejó de recibirla sin leerla";
                words.clear();  // the program's own bound: nothing the library adds
                break;
            case TransportFailure::Other:
                text = "Falló la comunicación con " + host;
                if (detail::connectionCut(rc)) text += ": la conexión se cortó antes de la respuesta";
                break;
        }
        throw TransportError(failure, text, words);
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    char* type = nullptr;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) response.contentType = type;
    return response;
}

}  // namespace net
