/*
 * Checks how a document reaches the printer through the lp command. lpArguments turns a PrintJob
 * into an argument list, printFile runs it on an existing file, and printDocument first writes a
 * PDF into a spool folder and clears it afterwards. No real printer is used: the job's program
 * points to a small script that records what it was given and ends with a chosen exit code.
 */
#include "TestSupport.h"
#include "platform/print/Printer.h"
#include "tests/support/Scratch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace print {
namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A stand-in for lp: records its arguments one per line and keeps a copy of the file printed.
std::filesystem::path fakeLp(const std::filesystem::path& dir, int exitCode) {
    std::filesystem::path p = dir / "lp";
    // The file to print is the last argument, which the second loop picks out. It is copied
    // because printDocument deletes its own PDF before the test can look at it.
    std::ofstream(p) << "#!/bin/sh\n"
                     << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (dir / "args.txt").string()
                     << "\"\n"
                     << "for a in \"$@\"; do last=\"$a\"; done\n"
                     << "cp \"$last\" \"" << (dir / "printed.pdf").string() << "\"\n"
                     << "exit " << exitCode << "\n";
    ::chmod(p.c_str(), 0755);
    return p;
}

TEST(Printing, ArgumentsCarryPrinterCopiesAndTitle) {
    PrintJob job;
    job.printer = "Laser Caja";
    job.copies = 3;
    job.title = "Impresión de VF-1-0001";
    EXPECT_EQ(lpArguments("/tmp/a b.pdf", job),
              (std::vector<std::string>{"lp", "-d", "Laser Caja", "-n", "3", "-o", "collate=true", "-t",
                                        "Impresión de VF-1-0001", "--", "/tmp/a b.pdf"}));
    PrintJob plain;
    plain.copies = 0;
    // A count of 0 is sent as one copy, and the collate option is left out. Options without a
    // value, such as printer and title, are not passed.
    EXPECT_EQ(lpArguments("/tmp/x.pdf", plain),
              (std::vector<std::string>{"lp", "-n", "1", "--", "/tmp/x.pdf"}));
    PrintJob pages;
    pages.fromPage = 3;
    pages.toPage = 5;
    EXPECT_EQ(lpArguments("/tmp/x.pdf", pages),
              (std::vector<std::string>{"lp", "-n", "1", "-o", "page-ranges=3-5", "--", "/tmp/x.pdf"}));
    pages.toPage = 0;  // from page 3 to the end
    EXPECT_EQ(lpArguments("/tmp/x.pdf", pages)[4], "page-ranges=3-");
}

TEST(Printing, SendsThePdfAndRemovesItAfterwards) {
    std::filesystem::path dir = prueba::scratchFolder("printing");
    std::filesystem::path spool = dir / "spool";
    std::filesystem::create_directories(spool);
    PrintJob job;
    job.program = fakeLp(dir, 0).string();
    job.printer = "caja; rm -rf /";  // reaches lp as one argument, nothing runs it
    job.copies = 2;
    Document doc;
    doc.fonts.push_back(Font{});
    doc.pages.emplace_back();
    doc.pages[0].addText(72, 72, "Recibo 0001-00001234");
    printDocument(doc, job, spool);

    std::string args = slurp(dir / "args.txt");
    // The script does not record its own name, so the list starts at -d. It is cut at "--" because
    // the spool file's name follows.
    EXPECT_EQ(args.substr(0, args.find("--")), "-d\ncaja; rm -rf /\n-n\n2\n-o\ncollate=true\n");
    EXPECT_NE(prueba::pdfText(dir / "printed.pdf").find("Recibo 0001-00001234"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(spool));
}

TEST(Printing, ARefusedJobIsAnError) {
    std::filesystem::path dir = prueba::scratchFolder("printing-refused");
    PrintJob job;
    job.program = fakeLp(dir, 3).string();
    job.printer = "apagada";
    std::ofstream(dir / "x.pdf") << "%PDF";
    try {
        printFile(dir / "x.pdf", job);
        FAIL();
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("La impresora no aceptó el trabajo (apagada)"),
                  std::string::npos)
            << e.what();
        // The script's exit code 3 has to reach the message along with the printer's name.
        EXPECT_NE(std::string(e.what()).find("código 3"), std::string::npos) << e.what();
    }
    // A program that cannot be started must also end in an Error, like a job that was refused.
    job.program = (dir / "no-existe").string();
    EXPECT_THROW(printFile(dir / "x.pdf", job), Error);
}

}  // namespace
}  // namespace print
