#pragma once
// Readable report-engine values in test failures. Scratch folders and reading a PDF back as text:
// tests/support/Scratch.h.

#include "platform/print/Value.h"

#include <ostream>

namespace print {
inline void PrintTo(const Value& v, std::ostream* os) {
    static const char* kTypes[] = {"null", "text", "integer", "double", "currency", "bool", "date"};
    *os << kTypes[static_cast<int>(v.type())] << " \"" << v.display() << "\"";
}
}  // namespace print
