#include "platform/net/Credentials.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/proverr.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

namespace net {

struct Credentials::Impl {
    X509* certificate = nullptr;
    EVP_PKEY* key = nullptr;
    STACK_OF(X509) * chain = nullptr;
    ~Impl() {
        X509_free(certificate);
        EVP_PKEY_free(key);
        sk_X509_pop_free(chain, X509_free);
    }
};

namespace {

// OpenSSL's errors of the last call, for a message's detail: each reason once, in the order raised
// ("bad decrypt; pkcs12 cipherfinal error"), the queue emptied. Reasons never carry input data.
struct OpensslErrors {
    std::string reasons;
    bool badDecrypt = false;  // a wrong password (or none) for what is encrypted
    bool notPem = false;      // no PEM block of what was looked for, or nothing a decoder reads
};
OpensslErrors opensslErrors() {
    OpensslErrors out;
    while (const unsigned long code = ERR_get_error()) {
        const int lib = ERR_GET_LIB(code), reason = ERR_GET_REASON(code);
        out.badDecrypt = out.badDecrypt || (lib == ERR_LIB_PROV && reason == PROV_R_BAD_DECRYPT) ||
                         (lib == ERR_LIB_EVP && reason == EVP_R_BAD_DECRYPT) ||
                         (lib == ERR_LIB_PEM && reason == PEM_R_BAD_DECRYPT) ||
                         (lib == ERR_LIB_PKCS12 && reason == PKCS12_R_PKCS12_CIPHERFINAL_ERROR) ||
                         (lib == ERR_LIB_PKCS12 && reason == PKCS12_R_MAC_VERIFY_FAILURE);
        out.notPem = out.notPem || (lib == ERR_LIB_PEM && reason == PEM_R_NO_START_LINE) ||
                     (lib == ERR_LIB_OSSL_DECODER && reason == ERR_R_UNSUPPORTED);
        const char* text = ERR_reason_error_string(code);
        const std::string said = text ? text : "error " + std::to_string(reason) + " de OpenSSL";
        if (out.reasons.find(said) == std::string::npos)
            out.reasons += (out.reasons.empty() ? "" : "; ") + said;
    }
    return out;
}

// Why a file could not be opened, in the users' words for what is common; the system's own is the detail.
std::string openReason(int code) {
    switch (code) {
        case ENOENT:
            return ": no existe";
        case EACCES:
        case EPERM:
            return ": no hay permiso para leerlo";
        case EISDIR:
            return ": es una carpeta";
        default:
            return {};
    }
}

// Certificates exported from Windows are usually protected with RC2 or 3DES/SHA-1, which OpenSSL 3
// keeps in its legacy provider; load it (with the default one) once when a file needs it.
void loadLegacyProviders() {
    static OSSL_PROVIDER* base = nullptr;
    static OSSL_PROVIDER* legacy = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        base = OSSL_PROVIDER_load(nullptr, "default");
        legacy = OSSL_PROVIDER_load(nullptr, "legacy");
        std::atexit([] {
            if (legacy) OSSL_PROVIDER_unload(legacy);
            if (base) OSSL_PROVIDER_unload(base);
        });
    });
}

struct BioDeleter {
    void operator()(BIO* b) const { BIO_free(b); }
};
using BioPtr = std::unique_ptr<BIO, BioDeleter>;

std::string readFile(const std::filesystem::path& file, const char* what) {
    FILE* f = std::fopen(file.c_str(), "rb");
    int code = f ? 0 : errno;
    std::string data;
    if (f) {
        char buf[8192];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.append(buf, n);
        if (std::ferror(f)) code = errno;
        std::fclose(f);
    }
    if (code != 0)
        throw CredentialsError(
            std::string("No se pudo abrir ") + what + " " + file.string() + openReason(code),
            std::strerror(code));
    return data;
}

int passwordCallback(char* buf, int size, int, void* user) {
    auto* password = static_cast<const std::string*>(user);
    if (!password) return 0;
    int n = static_cast<int>(std::min<size_t>(password->size(), static_cast<size_t>(size)));
    std::memcpy(buf, password->data(), static_cast<size_t>(n));
    return n;
}

}  // namespace

Credentials::Credentials(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Credentials::Credentials(Credentials&&) noexcept = default;
Credentials& Credentials::operator=(Credentials&&) noexcept = default;
Credentials::~Credentials() = default;

Credentials Credentials::fromPkcs12(const std::filesystem::path& file,
                                    const std::optional<std::string>& password) {
    std::string data = readFile(file, "el certificado");
    auto parse = [&](const char* pass, Impl& out) {
        BioPtr bio(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
        PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
        if (!p12) return false;
        bool ok = PKCS12_parse(p12, pass, &out.key, &out.certificate, &out.chain) == 1;
        PKCS12_free(p12);
        return ok;
    };
    auto impl = std::make_unique<Impl>();
    const char* pass = password && !password->empty() ? password->c_str() : nullptr;
    bool ok = parse(pass, *impl);
    if (!ok && !pass) ok = parse("", *impl);
    if (!ok) {
        ERR_clear_error();
        loadLegacyProviders();
        ok = parse(pass, *impl) || (!pass && parse("", *impl));
    }
    if (!ok) {
        const std::string reasons = opensslErrors().reasons;
        bool isPkcs12;
        {
            BioPtr bio(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
            PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
            isPkcs12 = p12 != nullptr;
            PKCS12_free(p12);
        }
        ERR_clear_error();
        throw CredentialsError("No se pudo leer el certificado " + file.string() + ": " +
                                   (isPkcs12 ? "la clave del certificado no es correcta"
                                             : "el archivo no es un certificado PKCS#12 (.pfx)"),
                               reasons);
    }
    if (!impl->certificate || !impl->key)
        throw CredentialsError("El certificado " + file.string() +
                               " no contiene el certificado y su clave privada");
    if (X509_check_private_key(impl->certificate, impl->key) != 1)
        throw CredentialsError("La clave privada de " + file.string() + " no corresponde a su certificado",
                               opensslErrors().reasons);
    return Credentials(std::move(impl));
}

Credentials Credentials::fromPem(const std::filesystem::path& certificateFile,
                                 const std::filesystem::path& keyFile,
                                 const std::optional<std::string>& password) {
    auto impl = std::make_unique<Impl>();
    {
        std::string data = readFile(certificateFile, "el certificado");
        BioPtr bio(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
        impl->certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr);
        if (!impl->certificate) {
            const OpensslErrors errors = opensslErrors();
            throw CredentialsError("No se pudo leer el certificado " + certificateFile.string() + ": " +
                                       (errors.notPem ? "el archivo no es un certificado en formato PEM"
                                                      : "el certificado está dañado o no se puede leer"),
                                   errors.reasons);
        }
        impl->chain = sk_X509_new_null();
        while (X509* extra = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr))
            sk_X509_push(impl->chain, extra);
        ERR_clear_error();  // the end of the file reads as an error
    }
    {
        std::string data = readFile(keyFile, "la clave privada");
        BioPtr bio(BIO_new_mem_buf(data.data(), static_cast<int>(data.size())));
        std::string pass = password.value_or("");
        impl->key = PEM_read_bio_PrivateKey(bio.get(), nullptr, passwordCallback, &pass);
        OPENSSL_cleanse(pass.data(), pass.size());
        if (!impl->key) {
            const OpensslErrors errors = opensslErrors();
            const bool withPassword = password && !password->empty();
            // A wrong password decrypts an encrypted key to noise that passes the padding check about once
            // in 256 tries; OpenSSL then blames the decoder, not the password. An encrypted block that
            // does not read is the password's fault either way.
            const bool encrypted = data.find("-----BEGIN ENCRYPTED PRIVATE KEY-----") != std::string::npos ||
                                   data.find("Proc-Type: 4,ENCRYPTED") != std::string::npos;
            throw CredentialsError(
                "No se pudo leer la clave privada " + keyFile.string() + ": " +
                    (errors.badDecrypt || encrypted
                         ? (withPassword ? "la contraseña de la clave no es correcta"
                                         : "la clave está protegida con contraseña y no se dio ninguna")
                     : errors.notPem ? "el archivo no es una clave privada en formato PEM"
                                     : "la clave está dañada o no se puede leer"),
                errors.reasons);
        }
    }
    if (X509_check_private_key(impl->certificate, impl->key) != 1)
        throw CredentialsError("La clave privada " + keyFile.string() + " no corresponde al certificado " +
                                   certificateFile.string(),
                               opensslErrors().reasons);
    return Credentials(std::move(impl));
}

TimePoint Credentials::notAfter() const {
    const ASN1_TIME* t = X509_get0_notAfter(impl_->certificate);
    std::tm tm{};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1) return TimePoint{};
    return TimePoint{std::chrono::seconds(timegm(&tm))};
}

std::string Credentials::subject() const {
    BioPtr bio(BIO_new(BIO_s_mem()));
    X509_NAME_print_ex(bio.get(), X509_get_subject_name(impl_->certificate), 0,
                       XN_FLAG_ONELINE & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(n));
}

std::string Credentials::signCms(const std::string& content) const {
    BioPtr in(BIO_new_mem_buf(content.data(), static_cast<int>(content.size())));
    // CMS_BINARY: the request is signed byte for byte, without MIME line-end translation.
    unsigned flags = CMS_BINARY | CMS_PARTIAL;
    CMS_ContentInfo* cms = CMS_sign(nullptr, nullptr, impl_->chain, nullptr, flags);
    if (!cms) throw CredentialsError("No se pudo firmar el pedido de acceso", opensslErrors().reasons);
    std::string der;
    bool ok = CMS_add1_signer(cms, impl_->certificate, impl_->key, EVP_sha256(), flags) != nullptr &&
              CMS_final(cms, in.get(), nullptr, flags) == 1;
    if (ok) {
        BioPtr out(BIO_new(BIO_s_mem()));
        ok = i2d_CMS_bio(out.get(), cms) == 1;
        char* data = nullptr;
        long n = BIO_get_mem_data(out.get(), &data);
        if (ok) der.assign(data, static_cast<size_t>(n));
    }
    CMS_ContentInfo_free(cms);
    if (!ok) throw CredentialsError("No se pudo firmar el pedido de acceso", opensslErrors().reasons);
    return der;
}

}  // namespace net
