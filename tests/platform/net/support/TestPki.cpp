#include "support/TestPki.h"

#include "support/LoopbackServer.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <unistd.h>

namespace testnet {

namespace {
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test PKI: ") + what);
}

FILE* openOut(const std::filesystem::path& file) {
    FILE* f = std::fopen(file.c_str(), "wb");
    check(f != nullptr, "open output");
    return f;
}
}  // namespace

const TestPki& TestPki::instance() {
    static TestPki pki;
    return pki;
}

SSL_CTX* TestPki::serverTls() {
    static SSL_CTX* ctx =
        makeServerTlsContext(certPem(instance().server().cert.get()), keyPem(instance().server().key.get()));
    return ctx;
}

TestPki::TestPki() {
    ca_ = makeIdentity("Test AC Raiz", nullptr, 3650);
    company_ = makeIdentity("orvanel test 20111111112", &ca_, 365);
    stranger_ = makeIdentity("stranger", nullptr, 365);
    server_ = makeIdentity("localhost", &ca_, 365);
    // Writing to a peer that already hung up must fail, not end the test run.
    std::signal(SIGPIPE, SIG_IGN);
}

std::string TestPki::certPem(const X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, const_cast<X509*>(cert));
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

std::string TestPki::keyPem(const EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(n));
    BIO_free(bio);
    return out;
}

Identity TestPki::makeIdentity(const std::string& commonName, const Identity* issuer, int validDays) {
    Identity id;
    id.key.reset(EVP_RSA_gen(2048));
    check(id.key != nullptr, "key");
    id.cert.reset(X509_new());
    X509* x = id.cert.get();
    static std::atomic<long> serial{1000};
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), serial++);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), long(validDays) * 86400);
    X509_set_pubkey(x, id.key.get());
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer->cert.get()) : name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer ? issuer->cert.get() : x, x, nullptr, nullptr, 0);
    const char* constraints = issuer ? "critical,CA:FALSE" : "critical,CA:TRUE";
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, constraints)) {
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    if (!issuer || commonName == "localhost") {
        // Self-signed ones double as TLS server certificates for 127.0.0.1.
        if (X509_EXTENSION* ext =
                X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")) {
            X509_add_ext(x, ext, -1);
            X509_EXTENSION_free(ext);
        }
    }
    check(X509_sign(x, issuer ? issuer->key.get() : id.key.get(), EVP_sha256()) > 0, "sign");
    return id;
}

void TestPki::writeCertPem(const X509* cert, const std::filesystem::path& file) {
    FILE* f = openOut(file);
    PEM_write_X509(f, const_cast<X509*>(cert));
    std::fclose(f);
}

void TestPki::writeKeyPem(const EVP_PKEY* key, const std::filesystem::path& file,
                          const std::string& password) {
    FILE* f = openOut(file);
    if (password.empty())
        PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    else
        PEM_write_PrivateKey(f, key, EVP_aes_256_cbc(),
                             reinterpret_cast<const unsigned char*>(password.data()),
                             static_cast<int>(password.size()), nullptr, nullptr);
    std::fclose(f);
}

void TestPki::writePkcs12(const Identity& id, const std::filesystem::path& file, const std::string& password,
                          bool withCertificate) {
    PKCS12* p12 = PKCS12_create(password.empty() ? nullptr : password.c_str(), "company", id.key.get(),
                                withCertificate ? id.cert.get() : nullptr, nullptr, 0, 0, 0, 0, 0);
    check(p12 != nullptr, "pkcs12");
    FILE* f = openOut(file);
    i2d_PKCS12_fp(f, p12);
    std::fclose(f);
    PKCS12_free(p12);
}

void TestPki::writeLegacyPkcs12(const Identity& id, const std::filesystem::path& file,
                                const std::string& password) {
    OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(ctx, "legacy");
    OSSL_PROVIDER* base = OSSL_PROVIDER_load(ctx, "default");
    check(legacy && base, "legacy provider");
    PKCS12* p12 = PKCS12_create_ex(password.c_str(), "company", id.key.get(), id.cert.get(), nullptr,
                                   NID_pbe_WithSHA1And3_Key_TripleDES_CBC, NID_pbe_WithSHA1And40BitRC2_CBC,
                                   2048, 1, 0, ctx, nullptr);
    check(p12 != nullptr, "legacy pkcs12");
    FILE* f = openOut(file);
    i2d_PKCS12_fp(f, p12);
    std::fclose(f);
    PKCS12_free(p12);
    OSSL_PROVIDER_unload(legacy);
    OSSL_PROVIDER_unload(base);
    OSSL_LIB_CTX_free(ctx);
}

}  // namespace testnet
