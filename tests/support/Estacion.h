#pragma once
// A station: a session connected to the company as after a login, and the host its boxes go to.
//
//   auto ana = estacion("ANA", "PC-ANA");        // EmpresaTest, or Estacion(cs, "ANA", "PC-ANA")
//   ana->host.answer(ui::MsgResult::Retry);
//   data::IEBloquearReg(**ana, ...);
//
// Every wait of a test for a station of its own (a byte through a Pipe, a process's end, a thread's end)
// is bounded by kPlazoEstacion: a station that hangs fails its test in seconds, not at the runner's limit.
#include "data/Session.h"
#include "platform/db/ConnectionString.h"
#include "platform/ui/TestHost.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace prueba {

// The title of the box a lock held by another station shows.
inline constexpr const char* kCajaBloqueo = "Recurso Bloqueado por la Red";

// The test host of a station. A test may act while a box is open (another station releasing its
// lock meanwhile), and may answer every lock box with one button instead of a script.
class HostEstacion : public ui::TestHost {
  public:
    // Runs after each scripted box was answered.
    std::function<void(const ui::MessageBox&)> alMostrar;
    // When set, lock boxes get this button without a script; they are counted, not recorded.
    std::optional<ui::MsgResult> respuestaBloqueo;
    int cajasBloqueo = 0;

    ui::MsgResult showMessage(const ui::MessageBox& box) override;
};

// Leaves a session as a login does: the company's connection text, the read, write and ADO
// connections open, the user (also the lock holder) and the host name. The area's globals (UEN,
// dates, subsystem) are the test's.
void iniciarSesion(data::Session& s, const db::ConnectionString& cs, const std::string& usuario = "",
                   const std::string& maquina = "");
// A new session on `host`, as iniciarSesion leaves it.
std::unique_ptr<data::Session> sesionIniciada(ui::Host& host, const db::ConnectionString& cs,
                                              const std::string& usuario = "",
                                              const std::string& maquina = "");

// One station working on the company: its host and its session.
struct Estacion {
    HostEstacion host;
    std::unique_ptr<data::Session> s;

    Estacion(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina);
    // Checks that no box went unanswered.
    ~Estacion();
    Estacion(const Estacion&) = delete;
    Estacion& operator=(const Estacion&) = delete;

    data::Session& operator*() { return *s; }
};

// How long a test waits for one of its stations to answer or to end: far beyond any save a test makes,
// far short of the runner's limit.
inline constexpr std::chrono::seconds kPlazoEstacion{30};

// One byte at a time between a test and the processes it forks (stations at work elsewhere).
struct Pipe {
    int fd[2];
    Pipe();
    void send(char c);
    // The next byte; 0 when the other end is closed, or when none came within `plazo` (a failure of the
    // test, naming the wait).
    char receive(std::chrono::milliseconds plazo = kPlazoEstacion);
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
