#include "platform/os/Process.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace os {
namespace {

class FileActions {
  public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

  private:
    posix_spawn_file_actions_t actions_;
};

std::vector<char*> toArgv(const std::vector<std::string>& args) {
    std::vector<char*> out;
    out.reserve(args.size() + 1);
    for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// Starts the program; stdout goes to `stdoutFd` when it is >= 0, stderr to `stderrFile` when given
// (stdout then to /dev/null). Returns the pid or -1.
pid_t spawn(const std::vector<std::string>& args, int stdoutFd, bool discardStderr, char** envp,
            ResultadoProceso& result, const std::string& stderrFile = {}) {
    if (args.empty() || args[0].empty()) {
        result.error = "no program to run";
        return -1;
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(actions.get(), stdoutFd, STDOUT_FILENO);
    if (discardStderr)
        posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (!stderrFile.empty()) {
        if (stdoutFd < 0)
            posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(actions.get(), STDERR_FILENO, stderrFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Descriptors someone opened without close-on-exec stay with us.
    posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);
#endif
    std::vector<char*> argv = toArgv(args);
    pid_t pid = -1;
    bool search = args[0].find('/') == std::string::npos;
    int rc = search ? posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), envp)
                    : posix_spawn(&pid, argv[0], actions.get(), nullptr, argv.data(), envp);
    if (rc != 0) {
        result.error = args[0] + ": " + std::strerror(rc);
        return -1;
    }
    result.iniciado = true;
    return pid;
}

void record(int status, ResultadoProceso& result) {
    if (WIFEXITED(status)) result.codigoSalida = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.senal = WTERMSIG(status);
}

// Waits for the child; with a pump, polls so the caller's events keep flowing.
void wait(pid_t pid, const PumpEvents& pumpEvents, std::chrono::milliseconds pollInterval,
          ResultadoProceso& result) {
    for (;;) {
        int status = 0;
        pid_t rc = ::waitpid(pid, &status, pumpEvents ? WNOHANG : 0);
        if (rc == pid) {
            record(status, result);
            return;
        }
        if (rc < 0) {
            if (errno == EINTR) continue;
            result.error = std::string("waitpid: ") + std::strerror(errno);
            return;
        }
        pumpEvents();
        std::this_thread::sleep_for(pollInterval);
    }
}

}  // namespace

ResultadoProceso EjecutarYEsperar(const std::vector<std::string>& argv, EstiloVentana /*estilo*/,
                                  const PumpEvents& pumpEvents, std::chrono::milliseconds pollInterval) {
    ResultadoProceso result;
    pid_t pid = spawn(argv, -1, false, environ, result);
    if (pid > 0) wait(pid, pumpEvents, pollInterval, result);
    return result;
}

ResultadoProceso EjecutarYEsperar(const std::vector<std::string>& argv, const OpcionesProceso& opciones,
                                  const PumpEvents& pumpEvents, std::chrono::milliseconds pollInterval) {
    // The caller's environment, with the extra variables replacing any of the same name.
    std::vector<std::string> env;
    auto name = [](std::string_view v) { return v.substr(0, v.find('=') + 1); };
    for (char** e = environ; *e; ++e) {
        std::string_view v(*e);
        bool replaced = false;
        for (const std::string& x : opciones.entornoExtra) replaced = replaced || name(x) == name(v);
        if (!replaced) env.emplace_back(v);
    }
    env.insert(env.end(), opciones.entornoExtra.begin(), opciones.entornoExtra.end());
    std::vector<char*> envp = toArgv(env);
    ResultadoProceso result;
    pid_t pid = spawn(argv, -1, false, envp.data(), result, opciones.errores);
    if (pid > 0) wait(pid, pumpEvents, pollInterval, result);
    return result;
}

SalidaProceso EjecutarYCapturar(const std::vector<std::string>& argv) {
    SalidaProceso out;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        out.resultado.error = std::string("pipe: ") + std::strerror(errno);
        return out;
    }
    // The C locale, so that the program's texts are the fixed English ones we parse.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LC_", 3) != 0 && std::strncmp(*e, "LANG=", 5) != 0 &&
            std::strncmp(*e, "LANGUAGE=", 9) != 0)
            env.emplace_back(*e);
    env.emplace_back("LC_ALL=C");
    std::vector<char*> envp = toArgv(env);

    pid_t pid = spawn(argv, pipeFds[1], true, envp.data(), out.resultado);
    ::close(pipeFds[1]);
    if (pid > 0) {
        char buffer[4096];
        for (;;) {
            ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            out.salida.append(buffer, static_cast<std::size_t>(n));
        }
        wait(pid, {}, {}, out.resultado);
    }
    ::close(pipeFds[0]);
    return out;
}

void Esperar(std::chrono::milliseconds milliseconds, const PumpEvents& pumpEvents) {
    auto until = std::chrono::steady_clock::now() + milliseconds;
    for (;;) {
        if (pumpEvents) pumpEvents();
        auto now = std::chrono::steady_clock::now();
        if (now >= until) return;
        std::this_thread::sleep_for(
            std::min<std::chrono::steady_clock::duration>(until - now, std::chrono::milliseconds(10)));
    }
}

}  // namespace os
