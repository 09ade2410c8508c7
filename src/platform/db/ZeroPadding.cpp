/*
 * Builds SQL text without running it: for 3 digits, 7 becomes 1007 and SUBSTR leaves "007".
 */
#include "platform/db/ZeroPadding.h"

namespace db {

std::string zeroPadded(std::string_view expr, int digits) {
    const std::string potencia = "1" + std::string(static_cast<std::size_t>(digits), '0');
    return "SUBSTR(CAST(" + potencia + " + CAST(COALESCE(" + std::string(expr) +
           ", 0) AS BIGINT) AS VARCHAR(20)), 2)";
}

}  // namespace db
