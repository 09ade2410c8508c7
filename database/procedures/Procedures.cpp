// Anchor of the procedures library: the areas' files register their procedures beside it.
#include "database/procedures/Procedures.h"

namespace procedimientos {

db::Value fecha(const db::Value& v) {
    if (v.isNull()) return {};
    std::string t = v.toText();
    if (t.find_first_not_of(' ') == std::string::npos) return {};
    auto d = db::DateTime::parse(t);
    if (!d) throw db::ConversionError("fecha inválida: " + t);
    return db::Value(*d);
}

}  // namespace procedimientos
