#include "platform/db/Collation.h"

#include <unicode/ucol.h>

#include <stdexcept>

namespace db {

namespace {

// One collator for the process: ucol_strcollUTF8 only reads it, which ICU allows from any thread.
const UCollator* spanishCollator() {
    static UCollator* collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open("es", &status);
        if (U_FAILURE(status)) throw std::runtime_error("ICU Spanish collator not available");
        ucol_setStrength(c, UCOL_SECONDARY);  // case-insensitive, accent-sensitive
        return c;
    }();
    return collator;
}

}  // namespace

int compareSpanish(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = ucol_strcollUTF8(spanishCollator(), a.data(), static_cast<int32_t>(a.size()),
                                          b.data(), static_cast<int32_t>(b.size()), &status);
    if (U_FAILURE(status)) return a < b ? -1 : (a > b ? 1 : 0);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace db
