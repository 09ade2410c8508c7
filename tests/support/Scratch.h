#pragma once
// Scratch folders and files of the tests.
//
//   std::filesystem::path dir = prueba::scratchFolder("printing");   // fresh and empty
//   prueba::writeFile(dir / "a.txt", "bytes");
//   EXPECT_EQ(prueba::readFile(dir / "a.txt"), "bytes");
//
// Everything lives below scratchRoot(): $ORV_TEST_TMP, else the build tree's test-tmp, so that
// worktrees and parallel test processes never share a folder.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace prueba {

// The root of every scratch folder and test database file (created on first use).
std::filesystem::path scratchRoot();

// prefix + the process id + a counter: unique among the test processes running at once.
std::string uniqueName(std::string_view prefix);

// A fresh, empty folder <root>/<name>-<pid>-<n>. It is removed when the running test ends without
// failures, and kept for a look when it failed.
std::filesystem::path scratchFolder(std::string_view name);

// A suite whose tests each get `dir`, a scratch folder named after the test.
class ScratchTest : public ::testing::Test {
  protected:
    ScratchTest();
    std::filesystem::path dir;
};

// Bytes of a file as they are ("" when it cannot be read).
std::string readFile(const std::filesystem::path& file);
// Writes the bytes as they are, creating the folders on the way.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// An executable shell script (a stand-in for lp or another program the code runs).
void writeScript(const std::filesystem::path& file, std::string_view body);

// The text of a PDF as pdftotext lays it out (one line of the page per line).
std::string pdfText(const std::filesystem::path& pdf);
// The text of the QR code in a picture as zbarimg reads it (without its line end).
std::string qrText(const std::filesystem::path& picture);
// How many times `what` occurs in `text`.
int countOf(std::string_view text, std::string_view what);

}  // namespace prueba
