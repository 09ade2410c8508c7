#pragma once
// Printing through the system print service: the PDF of the pages goes to `lp` as an argument
// list (never through a shell), with the printer name and the copies as separate arguments.

#include "platform/print/PageModel.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace print {

struct PrintJob {
    std::string printer;  // CUPS queue; empty = the default printer
    int copies = 1;
    int fromPage = 1, toPage = 0;      // pages to print; toPage 0 = up to the last one
    std::string title;                 // job name shown in the queue
    std::string program = "lp";        // looked up on PATH when it has no "/"
    std::function<void()> pumpEvents;  // keeps the desktop responsive while lp runs
};

// The argument list for `lp`, program name first.
std::vector<std::string> lpArguments(const std::filesystem::path& file, const PrintJob& job);

// Runs the print program on a file and waits for it (its own messages go to the program's error
// output). Throws Error when it cannot be started or ends with a failure.
void printFile(const std::filesystem::path& file, const PrintJob& job);

// Writes the pages to a PDF in `scratchFolder`, prints it, and removes the file again.
void printDocument(const Document& doc, const PrintJob& job, const std::filesystem::path& scratchFolder);

}  // namespace print
