#pragma once
// A value shown as it came, for a message: its control characters named, so that nothing after
// them is lost (a NUL ends a C text) and no value breaks the message's lines.
#include <string>
#include <string_view>

namespace os {

// NUL "<NUL>", CR "<CR>", LF "<LF>", tab "<TAB>", any other control character "<0xNN>"; the rest as is.
std::string controlesVisibles(std::string_view text);

}  // namespace os
