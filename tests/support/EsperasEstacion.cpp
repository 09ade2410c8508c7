/*
 * Waits on other processes and threads that give up at a deadline and report a test failure
 * instead of blocking. Each wait fixes its end on the steady clock at entry. A silent pipe yields
 * 0 and a slow process is killed, so the test goes on, but a slow thread ends the whole program.
 * The thread class shares one heap state between the worker, which fills it under the mutex, and
 * the owner, which waits on it and then joins.
 */
#include "tests/support/EsperasEstacion.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace prueba {

Pipe::Pipe() {
    EXPECT_EQ(::pipe(fd), 0);
}

void Pipe::send(char c) {
    EXPECT_EQ(::write(fd[1], &c, 1), 1);
}

char Pipe::receive(std::chrono::milliseconds plazo) {
    // Without this flag a test reading from several dead stations would spend the full `plazo` on
    // each read.
    if (callada_) return 0;
    const auto hasta = std::chrono::steady_clock::now() + plazo;
    for (;;) {
        // Recomputed on each pass, so a signal that interrupts poll does not start the time over:
        // with 30 s given and a signal after 10 s, the next poll gets about 20 s.
        const auto queda =
            std::chrono::duration_cast<std::chrono::milliseconds>(hasta - std::chrono::steady_clock::now());
        pollfd p{fd[0], POLLIN, 0};
        // A negative timeout makes poll wait forever, so an overrun deadline is clamped to 0.
        const int r = ::poll(&p, 1, static_cast<int>(std::max<std::int64_t>(queda.count(), 0)));
        if (r < 0 && errno == EINTR) continue;
        if (r == 0) {
            ADD_FAILURE() << "no station answered within " << plazo.count() << " ms";
            callada_ = true;
            return 0;
        }
        char c = 0;
        return r > 0 && ::read(fd[0], &c, 1) == 1 ? c : 0;
    }
}

std::vector<int> terminarEstaciones(const std::vector<pid_t>& pids, std::chrono::milliseconds plazo) {
    std::vector<int> estados(pids.size(), 0);
    // A process already reaped must not be asked for again: waitpid would fail and its real status
    // would be overwritten with -1.
    std::vector<bool> terminada(pids.size(), false);
    const auto hasta = std::chrono::steady_clock::now() + plazo;
    for (std::size_t quedan = pids.size(); quedan > 0;) {
        for (std::size_t i = 0; i < pids.size(); ++i) {
            if (terminada[i]) continue;
            const pid_t r = ::waitpid(pids[i], &estados[i], WNOHANG);
            if (r == 0) continue;
            if (r < 0) estados[i] = -1;  // not a child of ours: nothing to wait for
            terminada[i] = true;
            --quedan;
        }
        if (quedan == 0) break;
        // One deadline covers the whole list, so three hung processes cost one `plazo`, not three.
        // It is checked after a full pass, so even a zero `plazo` collects those that have already
        // ended.
        if (std::chrono::steady_clock::now() >= hasta) {
            for (std::size_t i = 0; i < pids.size(); ++i) {
                if (terminada[i]) continue;
                ::kill(pids[i], SIGKILL);
                ::waitpid(pids[i], &estados[i], 0);
                ADD_FAILURE() << "station process " << pids[i] << " did not end within " << plazo.count()
                              << " ms: killed";
            }
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return estados;
}

int terminarEstacion(pid_t pid, std::chrono::milliseconds plazo) {
    return terminarEstaciones({pid}, plazo).front();
}

EstacionEnHilo::EstacionEnHilo(std::function<void()> trabajo)
    : hilo_([estado = estado_, trabajo = std::move(trabajo)] {
          std::exception_ptr error;
          try {
              trabajo();
          } catch (...) {
              error = std::current_exception();
          }
          std::lock_guard<std::mutex> l(estado->m);
          estado->error = error;
          estado->hecho = true;
          estado->cv.notify_all();
      }) {}

void EstacionEnHilo::esperar(std::chrono::milliseconds plazo) {
    std::unique_lock<std::mutex> l(estado_->m);
    // The predicate covers work that finished before this wait began as well as spurious wakeups.
    if (!estado_->cv.wait_for(l, plazo, [&] { return estado_->hecho; })) {
        ADD_FAILURE() << "a station thread did not end within " << plazo.count()
                      << " ms: the test program ends here";
        // _Exit does not flush the stdio buffers, so the failure just reported could be lost
        // without these two calls.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }
    l.unlock();
    hilo_.join();
}

void EstacionEnHilo::terminar(std::chrono::milliseconds plazo) {
    // After a join the thread is no longer joinable, which makes a second call, and the destructor
    // after it, do nothing.
    if (!hilo_.joinable()) return;
    esperar(plazo);
    if (estado_->error) std::rethrow_exception(std::exchange(estado_->error, nullptr));
}

EstacionEnHilo::~EstacionEnHilo() {
    if (!hilo_.joinable()) return;
    esperar(kPlazoEstacion);
    // Reported rather than rethrown, since an exception leaving a destructor ends the program.
    if (estado_->error) ADD_FAILURE() << "a station thread ended with an exception";
}

}  // namespace prueba
