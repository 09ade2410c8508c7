#include "platform/os/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <thread>

extern char** environ;

namespace os {
namespace {

std::vector<char*> toArgv(const std::vector<std::string>& args) {
    std::vector<char*> out;
    out.reserve(args.size() + 1);
    for (const std::string& a : args) out.push_back(const_cast<char*>(a.c_str()));
    out.push_back(nullptr);
    return out;
}

// ---- The process groups of the children being waited for, killed if the program exits meanwhile.

// Never destroyed: the exit handler is among the last to use them.
std::mutex& gruposMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::set<pid_t>& grupos() {
    static auto* g = new std::set<pid_t>;
    return *g;
}
void matarGrupos() {
    std::lock_guard<std::mutex> lock(gruposMutex());
    for (pid_t g : grupos()) ::kill(-g, SIGKILL);
}
void anotarGrupo(pid_t g) {
    static const bool registrado = [] { return std::atexit(matarGrupos) == 0; }();
    (void)registrado;
    std::lock_guard<std::mutex> lock(gruposMutex());
    grupos().insert(g);
}
void olvidarGrupo(pid_t g) {
    std::lock_guard<std::mutex> lock(gruposMutex());
    grupos().erase(g);
}

// A started child, the leader of its group. Abandoned before it was reaped, the whole group is
// killed and the child reaped.
class Hijo {
  public:
    explicit Hijo(pid_t pid) : pid_(pid) { anotarGrupo(pid_); }
    ~Hijo() {
        if (pid_ <= 0) return;
        ::kill(-pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        olvidarGrupo(pid_);
    }
    Hijo(const Hijo&) = delete;
    Hijo& operator=(const Hijo&) = delete;
    pid_t pid() const { return pid_; }
    // Reaped (or gone): its number may be another process's from now on.
    void terminado() {
        olvidarGrupo(pid_);
        pid_ = -1;
    }

  private:
    pid_t pid_;
};

// The program's path: argv[0] itself when it names a path, else the first executable file of that
// name along PATH (looked up here, since between fork and exec only the simplest calls are safe).
std::string buscarPrograma(const std::string& nombre, int& error) {
    error = 0;
    if (nombre.find('/') != std::string::npos) return nombre;
    const char* env = std::getenv("PATH");
    std::string_view path = env ? env : "/bin:/usr/bin";
    error = ENOENT;
    for (std::size_t pos = 0; pos <= path.size();) {
        std::size_t fin = std::min(path.find(':', pos), path.size());
        std::string dir(path.substr(pos, fin - pos));
        std::string candidato = (dir.empty() ? "." : dir) + "/" + nombre;
        struct stat st {};
        if (::stat(candidato.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            if (::access(candidato.c_str(), X_OK) == 0) {
                error = 0;
                return candidato;
            }
            error = EACCES;
        }
        pos = fin + 1;
    }
    return {};
}

// Child side, between fork and exec: async-signal-safe calls only. Put `fd`, or `file` opened, on
// `target`; false on failure.
bool duplicarEn(int target, int fd) {
    if (fd == target) return ::fcntl(fd, F_SETFD, 0) == 0;
    return ::dup2(fd, target) >= 0;
}
bool abrirEn(int target, const char* file, int flags) {
    int fd = ::open(file, flags | O_CLOEXEC, 0600);
    return fd >= 0 && duplicarEn(target, fd);
}

void cerrarRango(int desde, int hasta, int maximo) {
    if (desde > hasta) return;
#ifdef __linux__
    if (::close_range(static_cast<unsigned>(desde), static_cast<unsigned>(hasta), 0) == 0) return;
#endif
    for (int fd = desde; fd <= hasta && fd < maximo; ++fd) ::close(fd);
}

[[noreturn]] void fallarHijo(int aviso) {
    int e = errno;
    ssize_t escrito = ::write(aviso, &e, sizeof e);
    (void)escrito;
    ::_exit(127);
}

// Starts the program; stdout goes to `stdoutFd` when it is >= 0, stderr to `stderrFile` when given
// (stdout then to /dev/null). Returns the child, or one with no pid (see result.error).
std::unique_ptr<Hijo> spawn(const std::vector<std::string>& args, int stdoutFd, bool discardStderr,
                            char** envp, ResultadoProceso& result, const std::string& stderrFile = {}) {
    if (args.empty() || args[0].empty()) {
        result.error = "no program to run";
        return nullptr;
    }
    int error = 0;
    std::string programa = buscarPrograma(args[0], error);
    if (error != 0) {
        result.error = args[0] + ": " + std::strerror(error);
        return nullptr;
    }
    std::vector<char*> argv = toArgv(args);
    int aviso[2];
    if (::pipe2(aviso, O_CLOEXEC) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return nullptr;
    }
    long abiertos = ::sysconf(_SC_OPEN_MAX);
    int maximo = abiertos > 0 && abiertos < 65536 ? static_cast<int>(abiertos) : 65536;
    pid_t padre = ::getpid();

    // No handler of ours may run in the child: every signal is blocked across the fork, and the
    // child puts the caught ones back to their default before it lets them in again.
    sigset_t todas, antes;
    sigfillset(&todas);
    ::pthread_sigmask(SIG_SETMASK, &todas, &antes);
    pid_t pid = ::fork();
    if (pid == 0) {
        for (int sig = 1; sig < NSIG; ++sig) {
            struct sigaction sa {};
            if (::sigaction(sig, nullptr, &sa) != 0) continue;
            if (sa.sa_handler == SIG_IGN || sa.sa_handler == SIG_DFL) continue;
            sa.sa_handler = SIG_DFL;
            sa.sa_flags = 0;
            sigemptyset(&sa.sa_mask);
            ::sigaction(sig, &sa, nullptr);
        }
        ::setpgid(0, 0);
#ifdef __linux__
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) fallarHijo(aviso[1]);
        if (::getppid() != padre) ::_exit(127);  // the program died before the line above
#endif
        if (!abrirEn(STDIN_FILENO, "/dev/null", O_RDONLY)) fallarHijo(aviso[1]);
        if (stdoutFd >= 0 && !duplicarEn(STDOUT_FILENO, stdoutFd)) fallarHijo(aviso[1]);
        if (discardStderr && !abrirEn(STDERR_FILENO, "/dev/null", O_WRONLY)) fallarHijo(aviso[1]);
        if (!stderrFile.empty()) {
            if (stdoutFd < 0 && !abrirEn(STDOUT_FILENO, "/dev/null", O_WRONLY)) fallarHijo(aviso[1]);
            if (!abrirEn(STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC))
                fallarHijo(aviso[1]);
        }
        // Descriptors someone opened without close-on-exec stay with us (a lock's above all).
        cerrarRango(STDERR_FILENO + 1, aviso[1] - 1, maximo);
        cerrarRango(aviso[1] + 1, ~0U >> 1, maximo);
        ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
        ::execve(programa.c_str(), argv.data(), envp);
        fallarHijo(aviso[1]);
    }
    int forkError = errno;
    if (pid > 0) ::setpgid(pid, pid);  // also here, so that the group exists before we may kill it
    ::pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    ::close(aviso[1]);
    if (pid < 0) {
        ::close(aviso[0]);
        result.error = args[0] + ": " + std::strerror(forkError);
        return nullptr;
    }
    auto hijo = std::make_unique<Hijo>(pid);
    int childError = 0;
    ssize_t n;
    while ((n = ::read(aviso[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
    }
    ::close(aviso[0]);
    if (n == static_cast<ssize_t>(sizeof childError)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        hijo->terminado();
        result.error = args[0] + ": " + std::strerror(childError);
        return nullptr;
    }
    result.iniciado = true;
    return hijo;
}

void record(int status, ResultadoProceso& result) {
    if (WIFEXITED(status)) result.codigoSalida = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.senal = WTERMSIG(status);
}

// Waits for the child; with a pump, polls so the caller's events keep flowing.
void wait(Hijo& hijo, const PumpEvents& pumpEvents, std::chrono::milliseconds pollInterval,
          ResultadoProceso& result) {
    for (;;) {
        int status = 0;
        pid_t rc = ::waitpid(hijo.pid(), &status, pumpEvents ? WNOHANG : 0);
        if (rc == hijo.pid()) {
            hijo.terminado();
            record(status, result);
            return;
        }
        if (rc < 0) {
            int e = errno;
            if (e == EINTR) continue;
            if (e == ECHILD) hijo.terminado();  // reaped by someone else: nothing left to kill
            result.error = std::string("waitpid: ") + std::strerror(e);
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
    auto hijo = spawn(argv, -1, false, environ, result);
    if (hijo) wait(*hijo, pumpEvents, pollInterval, result);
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
    auto hijo = spawn(argv, -1, false, envp.data(), result, opciones.errores);
    if (hijo) wait(*hijo, pumpEvents, pollInterval, result);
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

    auto hijo = spawn(argv, pipeFds[1], true, envp.data(), out.resultado);
    ::close(pipeFds[1]);
    if (hijo) {
        char buffer[4096];
        for (;;) {
            ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            out.salida.append(buffer, static_cast<std::size_t>(n));
        }
        wait(*hijo, {}, {}, out.resultado);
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
