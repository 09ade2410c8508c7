/*
 * Prints a document by way of a temporary PDF handed to an external print program. printDocument
 * writes the PDF and passes it to printFile, which builds the argument list with lpArguments, runs
 * the program and turns a failed start or a bad ending into an Error. The PDF is removed only
 * after the program has ended, whether or not it succeeded.
 */
#include "platform/print/Printer.h"

#include "platform/os/Process.h"
#include "platform/print/CairoOutput.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

namespace print {

std::vector<std::string> lpArguments(const std::filesystem::path& file, const PrintJob& job) {
    std::vector<std::string> args{job.program};
    if (!job.printer.empty()) args.insert(args.end(), {"-d", job.printer});
    int copies = job.copies < 1 ? 1 : job.copies;
    args.insert(args.end(), {"-n", std::to_string(copies)});
    // Copies of a voucher come out as whole sets (original, duplicate), not page by page.
    if (copies > 1) args.insert(args.end(), {"-o", "collate=true"});
    // Pages 3 to 0 give "3-", 0 to 5 give "1-5", and the default 1 to 0 adds no option at all.
    if (job.fromPage > 1 || job.toPage > 0) {
        std::string range = std::to_string(std::max(1, job.fromPage)) + "-";
        if (job.toPage > 0) range += std::to_string(job.toPage);
        args.insert(args.end(), {"-o", "page-ranges=" + range});
    }
    if (!job.title.empty()) args.insert(args.end(), {"-t", job.title});
    // The "--" ends the options, so a file name that starts with a dash is still read as a file.
    args.insert(args.end(), {"--", file.string()});
    return args;
}

void printFile(const std::filesystem::path& file, const PrintJob& job) {
    os::ResultadoProceso r =
        os::EjecutarYEsperar(lpArguments(file, job), os::EstiloVentana::Oculta, job.pumpEvents);
    if (!r.iniciado)
        throw Error("No se pudo ejecutar el programa de impresión \"" + job.program + "\"" +
                    (r.error.empty() ? "." : ": " + r.error));
    if (!r.ok()) {
        std::string who = job.printer.empty() ? std::string() : " (" + job.printer + ")";
        std::string why = r.senal ? "terminó por la señal " + std::to_string(r.senal)
                                  : "código " + std::to_string(r.codigoSalida);
        throw Error("La impresora no aceptó el trabajo" + who + ": \"" + job.program + "\" " + why + ".");
    }
}

void printDocument(const Document& doc, const PrintJob& job, const std::filesystem::path& scratchFolder) {
    // The process id keeps names apart between running programs, the atomic counter between jobs
    // and threads of this one.
    static std::atomic<int> serial{0};
    std::filesystem::path pdf =
        scratchFolder / ("impresion-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".pdf");
    writePdf(doc, pdf);
    try {
        printFile(pdf, job);
    } catch (...) {
        std::error_code ec;
        // The error_code form does not throw on a failed removal, so the printing error is the one
        // that reaches the caller.
        std::filesystem::remove(pdf, ec);
        throw;
    }
    std::error_code ec;
    std::filesystem::remove(pdf, ec);
}

}  // namespace print
