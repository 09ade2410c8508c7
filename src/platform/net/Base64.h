#pragma once
// Base64 encoding and decoding for mail bodies and the AFIP services.

#include <optional>
#include <string>
#include <string_view>

namespace net {

// Standard base64 (RFC 4648) with padding. lineLength > 0 breaks the output with CR LF every
// lineLength characters, as MIME bodies need; 0 gives one line.
std::string base64Encode(std::string_view bytes, std::size_t lineLength = 0);

// Decodes base64, ignoring ASCII white space (line breaks of wrapped bodies). Gives nothing on any
// other character outside the alphabet or on bad padding.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace net
