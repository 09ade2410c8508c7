#pragma once
// The errors of the network clients: a text in the program's own words (Spanish, what failed and with
// which server or file) and, apart, the words of the library that failed (libcurl's, OpenSSL's, the
// system's; English, technical), for a box's detail. The text never ends in them.

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace net {

class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message, std::string detail = {})
        : std::runtime_error(message), detail_(std::move(detail)) {}
    const std::string& detail() const { return detail_; }

  private:
    std::string detail_;
};

// The library's words of an error of the network clients, for a box's detail; empty for any other.
inline std::string detailOf(const std::exception& e) {
    const auto* n = dynamic_cast<const Error*>(&e);
    return n ? n->detail() : std::string();
}

}  // namespace net
