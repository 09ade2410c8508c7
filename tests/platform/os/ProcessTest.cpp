/*
 * Runs real commands through os::EjecutarYEsperar and os::EjecutarYCapturar and checks what
 * reaches the child, what comes back and how the wait behaves. The last test ends the waiting
 * program in three ways and looks for survivors, using the pid that a small script leaves in a
 * file. Those survivors are not children of this process, so waitpid cannot follow them; alive,
 * goneWithin and pidFrom poll instead.
 */
#include "platform/os/Process.h"
#include "tests/support/Scratch.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

TEST(Process, ArgumentsArriveOneByOneWithoutAShell) {
    // printf repeats its format for each argument left, so every argument shows up in its own
    // brackets; one split at a blank or expanded by a shell would be seen at once.
    auto out = os::EjecutarYCapturar(
        {"printf", "[%s]", "XY-OP-0003  05-03-2021 14hrs .PDF", "a;rm -rf x", "$HOME", "`id`"});
    ASSERT_TRUE(out.resultado.ok()) << out.resultado.error;
    EXPECT_EQ(out.salida, "[XY-OP-0003  05-03-2021 14hrs .PDF][a;rm -rf x][$HOME][`id`]");
}

TEST(Process, ExitCodesAndFailuresAreReported) {
    EXPECT_TRUE(os::EjecutarYEsperar({"true"}, os::EstiloVentana::Oculta).ok());
    auto failed = os::EjecutarYEsperar({"false"}, os::EstiloVentana::MinimizadaSinFoco);
    // `iniciado` tells a command that ran and failed from one that never started, such as a
    // missing path or an empty argument list.
    EXPECT_TRUE(failed.iniciado);
    EXPECT_EQ(failed.codigoSalida, 1);
    auto missing = os::EjecutarYEsperar({"/no/such/CBTE"}, os::EstiloVentana::Oculta);
    EXPECT_FALSE(missing.iniciado);
    EXPECT_NE(missing.error.find("/no/such/CBTE"), std::string::npos);
    EXPECT_FALSE(os::EjecutarYEsperar({}, os::EstiloVentana::Oculta).iniciado);
}

TEST(Process, WaitingKeepsTheEventsFlowing) {
    int pumped = 0;
    auto start = std::chrono::steady_clock::now();
    auto result = os::EjecutarYEsperar(
        {"sleep", "0.2"}, os::EstiloVentana::Oculta, [&] { ++pumped; }, 10ms);
    EXPECT_TRUE(result.ok());
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    // About 20 calls fit in 200 ms at 10 ms each; asking for 5 leaves room for a slow machine.
    EXPECT_GE(pumped, 5);
}

TEST(Process, ChildReadsNothingFromOurInput) {
    // Without arguments cat copies its input until the end, so an inherited terminal would hang
    // the test here.
    auto out = os::EjecutarYCapturar({"cat"});
    EXPECT_TRUE(out.resultado.ok());
    EXPECT_EQ(out.salida, "");
}

TEST(Process, CaptureRunsInTheCLocale) {
    auto out = os::EjecutarYCapturar({"printenv", "LC_ALL"});
    // LC_ALL outranks LANG and the other LC_ variables, so this value alone settles the child's
    // locale.
    EXPECT_EQ(out.salida, "C\n");
}

TEST(Process, EsperarWaitsAtLeastAndPumps) {
    int pumped = 0;
    auto start = std::chrono::steady_clock::now();
    os::Esperar(50ms, [&] { ++pumped; });
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
    EXPECT_GE(pumped, 2);
    os::Esperar(0ms);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// Alive and not a zombie waiting for a parent that no longer cares.
bool alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    // The state letter stands two places after the ')' that closes the command name. The name may
    // hold a ')' itself, so the last one counts: in "12 (a) b) Z" it is at 8 and the state at 10.
    // A line that cannot be read this way counts as alive.
    auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] != 'Z';
}

bool goneWithin(pid_t pid, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (alive(pid)) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The number a script wrote into `file`, once it is there.
pid_t pidFrom(const fs::path& file) {
    auto until = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < until) {
        std::string text = prueba::readFile(file);
        // The final line break shows that the whole number has arrived; without this check "12"
        // could be read out of a half-written "1234".
        if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::stol(text));
        std::this_thread::sleep_for(10ms);
    }
    return -1;
}

// The program, a child process here, ends in the middle of a wait: what it started ends with it,
// however it ends. The script's own child shows the whole group going.
TEST(Process, ChildrenDoNotOutliveTheProgram) {
    enum class End { Killed, Exits, PumpThrows };
    // In the first script exec keeps the shell's pid, so the direct child is watched. In the other
    // two $! is the sleep started by the script, a grandchild that dies only if the whole group is
    // ended.
    struct Case {
        const char* name;
        End end;
        const char* script;  // writes the pid that must go into "pid"
    } cases[] = {
        {"killed with SIGKILL", End::Killed, "echo $$ > \"$1/pid\"; exec sleep 60\n"},
        {"exit() while waiting", End::Exits, "sleep 60 & echo $! > \"$1/pid\"; wait\n"},
        {"the pump throws", End::PumpThrows, "sleep 60 & echo $! > \"$1/pid\"; wait\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = prueba::scratchFolder("process");
        prueba::writeScript(dir / "child.sh", c.script);
        std::vector<std::string> argv = {(dir / "child.sh").string(), dir.string()};
        if (c.end == End::PumpThrows) {
            EXPECT_THROW(os::EjecutarYEsperar(argv, os::EstiloVentana::Oculta,
                                              [&] {
                                                  // Asking for the file first keeps the pump short, as
                                                  // pidFrom alone could block it for up to 10 s.
                                                  if (fs::exists(dir / "pid") && pidFrom(dir / "pid") > 0)
                                                      throw std::runtime_error("window closed");
                                              }),
                         std::runtime_error);
            pid_t grandchild = pidFrom(dir / "pid");
            ASSERT_GT(grandchild, 0);
            EXPECT_TRUE(goneWithin(grandchild, 5s));
            continue;
        }
        // fork() copies unwritten stdio buffers, and std::exit in the child would print them a
        // second time.
        std::fflush(nullptr);
        pid_t program = fork();
        ASSERT_GE(program, 0);
        if (program == 0) {
            os::EjecutarYEsperar(argv, os::EstiloVentana::Oculta, [&] {
                if (c.end == End::Exits && fs::exists(dir / "pid") && pidFrom(dir / "pid") > 0) std::exit(3);
            });
            // Reached only if the wait came back by itself; status 0 then fails the check on how
            // the program ended, and the child never runs on into the remaining tests.
            _exit(0);
        }
        pid_t left = pidFrom(dir / "pid");
        // A -1 would make goneWithin look for a process that cannot exist and pass without testing
        // anything.
        ASSERT_GT(left, 0);
        if (c.end == End::Killed) kill(program, SIGKILL);
        int status = 0;
        waitpid(program, &status, 0);
        EXPECT_TRUE(c.end == End::Killed ? WIFSIGNALED(status) : WEXITSTATUS(status) == 3);
        EXPECT_TRUE(goneWithin(left, 5s)) << "pid " << left << " outlived the program";
        // After a failure, leaves no sleep running for the rest of its 60 s.
        if (alive(left)) kill(left, SIGKILL);
    }
}

}  // namespace
