#pragma once
// Shared helpers of the report-engine tests: a scratch folder and reading a PDF back as text.

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/os/Process.h"
#include "platform/print/Value.h"

namespace print {
// Readable values in test failures.
inline void PrintTo(const Value& v, std::ostream* os) {
    static const char* kTypes[] = {"null", "text", "integer", "double", "currency", "bool", "date"};
    *os << kTypes[static_cast<int>(v.type())] << " \"" << v.display() << "\"";
}
}  // namespace print

namespace print::test {

inline std::filesystem::path scratch(const std::string& name) {
    const char* base = std::getenv("ORV_TEST_TMP");
    std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / "print" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The text of a PDF as pdftotext lays it out (one line of the page per line).
inline std::string pdfText(const std::filesystem::path& pdf) {
    os::SalidaProceso out = os::EjecutarYCapturar({"pdftotext", "-layout", pdf.string(), "-"});
    return out.resultado.ok() ? out.salida : "<pdftotext failed: " + out.resultado.error + ">";
}

inline int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

}  // namespace print::test
