#include "platform/db/Collation.h"

#include <memory>
#include <stdexcept>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

namespace db {

namespace {

// One collator for the process: ucol_strcollUTF8 only reads it, which ICU allows from any thread.
// Closed at exit, or when the loadable extension that holds this copy is unloaded with its
// connection (else every load would leave one collator behind).
const UCollator* spanishCollator() {
    static const std::unique_ptr<UCollator, void (*)(UCollator*)> collator(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            UCollator* c = ucol_open("es", &status);
            if (U_FAILURE(status)) throw std::runtime_error("ICU Spanish collator not available");
            ucol_setStrength(c, UCOL_SECONDARY);  // case-insensitive, accent-sensitive
            return c;
        }(),
        ucol_close);
    return collator.get();
}

}  // namespace

int compareSpanish(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(spanishCollator(), a.data(), static_cast<int32_t>(a.size()),
                                          b.data(), static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) return a < b ? -1 : (a > b ? 1 : 0);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int collateSpanish(void*, int lengthA, const void* a, int lengthB, const void* b) {
    return compareSpanish(std::string_view(static_cast<const char*>(a), static_cast<size_t>(lengthA)),
                          std::string_view(static_cast<const char*>(b), static_cast<size_t>(lengthB)));
}

std::string spanishSortKey(std::string_view text) {
    // ICU builds sort keys from UTF-16.
    UErrorCode status = U_ZERO_ERROR;
    std::u16string wide(text.size() + 1, u'\0');
    int32_t length = 0;
    u_strFromUTF8(reinterpret_cast<UChar*>(wide.data()), static_cast<int32_t>(wide.size()), &length,
                  text.data(), static_cast<int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return std::string(text);
    std::string key(static_cast<size_t>(length) * 4 + 16, '\0');
    int32_t n = ucol_getSortKey(spanishCollator(), reinterpret_cast<const UChar*>(wide.data()), length,
                                reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (n > static_cast<int32_t>(key.size())) {
        key.resize(static_cast<size_t>(n));
        n = ucol_getSortKey(spanishCollator(), reinterpret_cast<const UChar*>(wide.data()), length,
                            reinterpret_cast<uint8_t*>(key.data()), n);
    }
    key.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);  // without the closing zero byte
    return key;
}

}  // namespace db
