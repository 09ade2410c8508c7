#include "documents/wsfe/PropiedadesWSFE.h"

#include "platform/os/Text.h"

namespace documents::propiedad {

namespace {
// A text with blanks around a number converts as the number does.
db::Value sinBlancos(const db::Value& v) {
    return v.type() == db::Type::Text ? db::Value(os::Trim(v.text())) : v;
}
}  // namespace

std::int16_t Entero16(const db::Value& v) {
    return sinBlancos(v).toInt16();
}
std::int32_t Entero32(const db::Value& v) {
    return sinBlancos(v).toInt32();
}
double Doble(const db::Value& v) {
    return sinBlancos(v).toDouble();
}
std::string Texto(const db::Value& v) {
    if (v.type() == db::Type::Date) return v.toDate().ddmmyyyy();
    return v.toText();
}

}  // namespace documents::propiedad
