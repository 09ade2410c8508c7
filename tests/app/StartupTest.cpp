// The program binary starts on the offscreen platform, shows its window and exits when told.
#include "tests/support/Scratch.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Child {
    pid_t pid = -1;
    int stderrFd = -1;
};

// A private runtime folder (the single-instance lock) and an offscreen screen as wide as the
// program asks for (Qt's offscreen default is 800 pixels), so the background window comes up.
std::string prepararEntorno() {
    std::filesystem::path dir = prueba::scratchFolder("startup");
    std::filesystem::create_directories(dir / "run");
    std::filesystem::permissions(dir / "run", std::filesystem::perms::owner_all);
    std::ofstream(dir / "screen.json")
        << R"({"screens": [{"name": "s1", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96,)"
        << R"( "logicalBaseDpi": 96, "dpr": 1}]})";
    return dir.string();
}

// The platform comes from the environment or, as scripts/run gives it, from the command line.
Child startOrvanel(bool platformAsArgument = false) {
    const std::string entorno = prepararEntorno();
    const std::string plataforma = "offscreen:configfile=" + entorno + "/screen.json";
    const std::string runtime = entorno + "/run";
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        if (platformAsArgument) {
            unsetenv("QT_QPA_PLATFORM");
            execl(ORVANEL_BINARY, ORVANEL_BINARY, "-platform", plataforma.c_str(),
                  static_cast<char*>(nullptr));
        } else {
            setenv("QT_QPA_PLATFORM", plataforma.c_str(), 1);
            execl(ORVANEL_BINARY, ORVANEL_BINARY, static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

// Reads the child's stderr until `marker` appears or the time runs out.
bool waitForOutput(int fd, const std::string& marker, std::chrono::milliseconds limit) {
    std::string seen;
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buffer[512];
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen.append(buffer, static_cast<size_t>(n));
            if (seen.find(marker) != std::string::npos) return true;
        }
    }
    return false;
}

// Waits for the child to end; returns its exit status or -1 when it had to be killed.
int waitForExit(pid_t pid, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

}  // namespace

TEST(Startup, StartsOffscreenAndExitsCleanlyOnTerminate) {
    for (bool platformAsArgument : {false, true}) {
        SCOPED_TRACE(platformAsArgument ? "-platform on the command line" : "platform from the environment");
        Child child = startOrvanel(platformAsArgument);
        ASSERT_GT(child.pid, 0);
        ASSERT_TRUE(waitForOutput(child.stderrFd, "orvanel: ready", std::chrono::seconds(20)));
        kill(child.pid, SIGTERM);
        EXPECT_EQ(waitForExit(child.pid, std::chrono::seconds(10)), 0);
        close(child.stderrFd);
    }
}
