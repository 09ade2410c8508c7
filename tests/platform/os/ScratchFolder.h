/*
 * Gives each test a place on disk and reads and writes raw bytes there. ScratchTest makes the
 * folder in SetUp and removes it in TearDown, so a fixture that overrides either must call the
 * base version.
 */
#pragma once
// A fresh folder per test under $ORV_TEST_TMP (or the system's temporary folder), removed after.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace ostest {

inline std::filesystem::path makeScratchFolder() {
    const char* base = std::getenv("ORV_TEST_TMP");
    std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
    // Null outside a running test, so this may only be called from within one.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder =
        root / "os" /
        (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(::getpid()));
    // An earlier run with the same pid may have left files here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::filesystem::path& file) {
    // A file that cannot be opened reads as "".
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScratchTest : public ::testing::Test {
  protected:
    void SetUp() override { dir = makeScratchFolder(); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

}  // namespace ostest
