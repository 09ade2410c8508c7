#pragma once
// What a test waits for from the stations it sets to work (processes it forks, threads of its own):
// a byte through a Pipe, a process's end, a thread's end. Every such wait is bounded by kPlazoEstacion,
// so that a station that hangs fails its test in seconds instead of holding the run until the runner's
// limit. Station tests wait through these, never with a bare read, waitpid or join.
//
//   prueba::Pipe salida;                       // before the fork
//   ... children: if (salida.receive() != 'G') _exit(3); ...
//   for (pid_t h : hijos) salida.send('G');
//   for (int status : prueba::terminarEstaciones(hijos)) EXPECT_TRUE(WIFEXITED(status) ...);
#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace prueba {

// How long a test waits for one of its stations to answer or to end: far beyond any save a test makes,
// far short of the runner's limit.
inline constexpr std::chrono::seconds kPlazoEstacion{30};

// One byte at a time between a test and the processes it forks (stations at work elsewhere).
struct Pipe {
    int fd[2];
    Pipe();
    void send(char c);
    // The next byte; 0 when the other end is closed, or when none came within `plazo` (a failure of the
    // test, naming the wait). After one such wait the stations are taken as gone: later calls give 0
    // at once.
    char receive(std::chrono::milliseconds plazo = kPlazoEstacion);

  private:
    bool callada_ = false;
};

// Waits for the station processes `pids` (forked by the test) to end, all within `plazo`; one still
// running then is killed (SIGKILL) and is a failure of the test. Each one's status as waitpid gives it,
// in their order (a killed one's says so: WIFEXITED is false).
std::vector<int> terminarEstaciones(const std::vector<pid_t>& pids,
                                    std::chrono::milliseconds plazo = kPlazoEstacion);
int terminarEstacion(pid_t pid, std::chrono::milliseconds plazo = kPlazoEstacion);

// A station at work on a thread of the test's own process, started at once (typically from inside
// another station's open save). `terminar` waits for it within `plazo` and rethrows what it raised; a
// thread cannot be stopped, so one still at work then ends the test program with the failure, as the
// runner would at its own limit, only sooner. The destructor waits the same way if `terminar` was not
// called.
class EstacionEnHilo {
  public:
    explicit EstacionEnHilo(std::function<void()> trabajo);
    ~EstacionEnHilo();
    EstacionEnHilo(const EstacionEnHilo&) = delete;
    EstacionEnHilo& operator=(const EstacionEnHilo&) = delete;
    void terminar(std::chrono::milliseconds plazo = kPlazoEstacion);

  private:
    struct Estado {
        std::mutex m;
        std::condition_variable cv;
        bool hecho = false;
        std::exception_ptr error;
    };
    void esperar(std::chrono::milliseconds plazo);
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    std::thread hilo_;
};

}  // namespace prueba
