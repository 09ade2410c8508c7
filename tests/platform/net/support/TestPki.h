#pragma once

#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace testnet {

struct X509Free {
    void operator()(X509* x) const { X509_free(x); }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using CertPtr = std::unique_ptr<X509, X509Free>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

struct Identity {
    KeyPtr key;
    CertPtr cert;
};

// Keys and certificates made for the tests: a CA (standing in for AFIP's), a company certificate
// it issued, and a stranger's self-signed one.
class TestPki {
  public:
    static const TestPki& instance();  // generated once per test run

    const Identity& ca() const { return ca_; }
    const Identity& company() const { return company_; }
    const Identity& stranger() const { return stranger_; }
    // A TLS server certificate for 127.0.0.1 and localhost, issued by ca().
    const Identity& server() const { return server_; }
    // A loopback server's TLS context with server(), made once per test process.
    static SSL_CTX* serverTls();
    // PEM texts, for files and TLS contexts.
    static std::string certPem(const X509* cert);
    static std::string keyPem(const EVP_PKEY* key);

    // Certificate signed by issuer (or self-signed when issuer is null), valid for validDays.
    static Identity makeIdentity(const std::string& commonName, const Identity* issuer, int validDays);

    static void writeCertPem(const X509* cert, const std::filesystem::path& file);
    // Unencrypted when password is empty.
    static void writeKeyPem(const EVP_PKEY* key, const std::filesystem::path& file,
                            const std::string& password = {});
    // Without its certificate when withCertificate is false (an export of the key alone).
    static void writePkcs12(const Identity& id, const std::filesystem::path& file,
                            const std::string& password, bool withCertificate = true);
    // As older Windows exports do: RC2-40 for the certificate, 3DES for the key, which OpenSSL 3
    // keeps in its legacy provider (loaded here in a private library context only).
    static void writeLegacyPkcs12(const Identity& id, const std::filesystem::path& file,
                                  const std::string& password);

  private:
    TestPki();
    Identity ca_, company_, stranger_, server_;
};

}  // namespace testnet
