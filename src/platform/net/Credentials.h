#pragma once
// The company certificate and private key that sign the AFIP login requests.

#include "platform/net/Error.h"
#include "platform/net/IsoTime.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace net {

// A certificate or key that could not be read, or a signature that could not be made. The text
// names the file and the reason in the program's words; the library's or the system's own (OpenSSL's
// reasons, English) are the detail, for a box's details. Neither holds a password or key material.
class CredentialsError : public Error {
  public:
    using Error::Error;
};

// The company certificate with its private key (and any intermediate certificates), as read once
// from a .pfx/.p12 file or from PEM files, kept in memory for signing.
class Credentials {
  public:
    // A PKCS#12 file; password empty or absent = a file without one.
    static Credentials fromPkcs12(const std::filesystem::path& file,
                                  const std::optional<std::string>& password);
    // A PEM certificate (optionally followed by its chain) and a PEM private key, which may be
    // encrypted with password.
    static Credentials fromPem(const std::filesystem::path& certificateFile,
                               const std::filesystem::path& keyFile,
                               const std::optional<std::string>& password = std::nullopt);

    Credentials(Credentials&&) noexcept;
    Credentials& operator=(Credentials&&) noexcept;
    ~Credentials();

    // The certificate's last day of validity (notAfter).
    TimePoint notAfter() const;
    // The certificate's subject, one line ("CN=..., serialNumber=CUIT ...").
    std::string subject() const;

    // CMS SignedData over content with the content attached, signed with SHA-256 and carrying the
    // signer certificate, DER-encoded.
    std::string signCms(const std::string& content) const;

  private:
    struct Impl;
    explicit Credentials(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace net
