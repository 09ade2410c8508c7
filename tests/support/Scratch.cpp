/*
 * Gives tests throwaway folders, unique names, small file helpers and text pulled out of PDFs and
 * QR pictures. Each folder from scratchFolder is noted with a gtest listener, which deletes it
 * once the running test ends without failure and leaves it on disk otherwise. Process id plus a
 * counter keeps names apart between parallel test programs and within one.
 */
#include "tests/support/Scratch.h"

#include "platform/os/Process.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace prueba {

namespace fs = std::filesystem;

namespace {

// Removes the folders handed out during a test when it ends well.
class Limpieza : public ::testing::EmptyTestEventListener {
  public:
    static Limpieza& instancia() {
        // gtest owns the listener once appended; it lives until the program ends.
        static Limpieza* l = [] {
            auto* nuevo = new Limpieza;
            ::testing::UnitTest::GetInstance()->listeners().Append(nuevo);
            return nuevo;
        }();
        return *l;
    }
    void anotar(const fs::path& dir) {
        std::lock_guard<std::mutex> g(m_);
        carpetas_.push_back(dir);
    }
    // The list is emptied even when the test failed; otherwise the next passing test would delete
    // the folders kept for inspection. Deletion runs outside the lock.
    void OnTestEnd(const ::testing::TestInfo& info) override {
        std::vector<fs::path> carpetas;
        {
            std::lock_guard<std::mutex> g(m_);
            carpetas.swap(carpetas_);
        }
        if (info.result() && info.result()->Failed()) return;
        for (const auto& dir : carpetas) {
            // With an error code, a folder that can't be removed is skipped instead of throwing
            // out of the listener.
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    }

  private:
    std::mutex m_;
    std::vector<fs::path> carpetas_;
};

}  // namespace

fs::path scratchRoot() {
    static const fs::path root = [] {
        const char* env = std::getenv("ORV_TEST_TMP");
        fs::path r = env && *env ? fs::path(env) : fs::path(ORV_TEST_TMP_DEFAULT);
        fs::create_directories(r);
        return r;
    }();
    return root;
}

// With process id 4711, prefix "db" gives "db4711_1", then "db4711_2".
std::string uniqueName(std::string_view prefix) {
    static std::atomic<int> counter{0};
    return std::string(prefix) + std::to_string(::getpid()) + "_" + std::to_string(++counter);
}

fs::path scratchFolder(std::string_view name) {
    static std::atomic<int> counter{0};
    fs::path dir = scratchRoot() /
                   (std::string(name) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // Process ids get reused, so a failed test of an earlier run may have left a folder of this
    // very name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Limpieza::instancia().anotar(dir);
    return dir;
}

// Needs a running test, since current_test_info() is null outside one. Parameterized names contain
// "/", which nests the folder; create_directories makes the parents.
ScratchTest::ScratchTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = scratchFolder(std::string(info->test_suite_name()) + "." + info->name());
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeScript(const fs::path& file, std::string_view body) {
    writeFile(file, "#!/bin/sh\n" + std::string(body));
    // Replaces the mode with 0700, so the script can be executed directly.
    fs::permissions(file, fs::perms::owner_all);
}

std::string pdfText(const fs::path& pdf) {
    os::SalidaProceso out = os::EjecutarYCapturar({"pdftotext", "-layout", pdf.string(), "-"});
    // A failure comes back as text, so a comparison in the test shows the reason.
    return out.resultado.ok() ? out.salida : "<pdftotext failed: " + out.resultado.error + ">";
}

std::string qrText(const fs::path& picture) {
    os::SalidaProceso out = os::EjecutarYCapturar({"zbarimg", "--quiet", "--raw", picture.string()});
    if (!out.resultado.ok()) return "<zbarimg failed: " + out.resultado.error + ">";
    std::string text = out.salida;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Matches don't overlap: "aa" in "aaaa" counts 2, as the search resumes after each match.
int countOf(std::string_view text, std::string_view what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string_view::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

}  // namespace prueba
