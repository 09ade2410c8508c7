#pragma once
// The shell verbs the program used on documents ("open" and "print" on a PDF, "open" on a
// workbook): the desktop's opener (xdg-open) and the print spooler (lp), each run from an argument
// list, never a shell, with the file as one argument after "--" so that no file name can be read
// as an option.
#include "platform/os/Process.h"

#include <filesystem>
#include <string_view>

namespace os {

// Opens the file with the desktop's program for its type; waits for the opener (which returns
// once the viewer is started) and runs `pumpEvents` meanwhile.
ResultadoProceso AbrirDocumento(const std::filesystem::path& file, const PumpEvents& pumpEvents = {});

// Prints the file on `impresora` (a queue name), or on the default printer when it is empty.
ResultadoProceso ImprimirDocumento(const std::filesystem::path& file, std::string_view impresora = {},
                                   const PumpEvents& pumpEvents = {});

// The argument lists used above, apart for callers that run them their own way (and tests).
std::vector<std::string> argumentosAbrir(const std::filesystem::path& file);
std::vector<std::string> argumentosImprimir(const std::filesystem::path& file, std::string_view impresora);

}  // namespace os
