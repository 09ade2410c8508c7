/*
 * Checks that a process can be named by a text of five fields joined with '|', and that this text
 * later tells whether the process still lives. identidadDeHijo forks a child that names itself, so
 * the tests hold the identity of a process they can kill and reap when they choose. campos and
 * unir take an identity apart and put it back, which lets the last test change one field at a
 * time.
 */
#include "platform/os/ProcessIdentity.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using os::EstadoProceso;

// An identity's fields: host, boot, namespace, number, start.
std::vector<std::string> campos(const std::string& identidad) {
    std::vector<std::string> p;
    std::stringstream in(identidad);
    // getline yields nothing after a final '|', so an empty last field would go missing and the
    // count would be 4.
    for (std::string parte; std::getline(in, parte, '|');) p.push_back(parte);
    return p;
}

std::string unir(const std::vector<std::string>& p) {
    std::string out;
    // The '|' goes in only once `out` has text, so the first field must not be empty: {"", "b"}
    // would give "b".
    for (const std::string& c : p) out += (out.empty() ? "" : "|") + c;
    return out;
}

// The identity of a child process, taken in the child and sent back through a pipe; the child then
// ends at once (`esperar` false) or waits for its SIGKILL.
std::string identidadDeHijo(pid_t& pid, bool esperar) {
    int fd[2];
    EXPECT_EQ(::pipe(fd), 0);
    pid = fork();
    if (pid == 0) {
        const std::string id = os::identidadProceso();
        if (::write(fd[1], id.data(), id.size()) < 0) _exit(2);
        ::close(fd[1]);
        if (esperar)
            for (;;) pause();
        _exit(0);
    }
    ::close(fd[1]);
    std::string id;
    char buf[256];
    // read() returns 0 only when no process holds the write end. That is why the parent closes its
    // copy first and the child closes its own before pause(); otherwise this loop would never end.
    for (ssize_t n; (n = ::read(fd[0], buf, sizeof buf)) > 0;) id.append(buf, static_cast<std::size_t>(n));
    ::close(fd[0]);
    return id;
}

TEST(ProcessIdentity, NamesThisProcessOnThisMachineAndEachForkedChildApart) {
    const std::string yo = os::identidadProceso();
    const std::vector<std::string> p = campos(yo);
    ASSERT_EQ(p.size(), 5u) << yo;
    EXPECT_EQ(p[3], std::to_string(::getpid()));
    EXPECT_LE(yo.size(), 200u);
    EXPECT_EQ(os::estadoProceso(yo), EstadoProceso::Vivo);

    pid_t pid = 0;
    const std::string hijo = identidadDeHijo(pid, true);
    EXPECT_EQ(campos(hijo).at(3), std::to_string(pid)) << "a child does not keep its parent's";
    EXPECT_EQ(os::estadoProceso(hijo), EstadoProceso::Vivo);
    kill(pid, SIGKILL);
    // Killed but not reaped yet: a zombie holds nothing.
    for (int i = 0; i < 200 && os::estadoProceso(hijo) == EstadoProceso::Vivo; ++i) usleep(10000);
    // kill() returns before the child is dead, so the loop above gives it up to 200 x 10 ms = 2 s.
    EXPECT_EQ(os::estadoProceso(hijo), EstadoProceso::Terminado);
    waitpid(pid, nullptr, 0);
    // Once reaped, the number has left the process table, and the verdict must stay the same.
    EXPECT_EQ(os::estadoProceso(hijo), EstadoProceso::Terminado);

    const std::string terminado = identidadDeHijo(pid, false);
    waitpid(pid, nullptr, 0);
    EXPECT_EQ(os::estadoProceso(terminado), EstadoProceso::Terminado);
}

// Only a certain end counts: what cannot be checked from here is taken to live.
TEST(ProcessIdentity, OnlyAProcessCertainlyGoneFromThisMachineIsTerminated) {
    const std::vector<std::string> yo = campos(os::identidadProceso());
    ASSERT_EQ(yo.size(), 5u);
    // Changes one field in a copy of this living process's identity, so the verdict of a case can
    // only come from that field.
    auto con = [&yo](std::size_t campo, const std::string& valor) {
        std::vector<std::string> p = yo;
        p[campo] = valor;
        return unir(p);
    };
    struct Caso {
        const char* que;
        std::string identidad;
        EstadoProceso estado;
    } casos[] = {
        {"another machine", con(0, "OTRA-PC"), EstadoProceso::OtraMaquina},
        {"this machine before it restarted", con(1, "otro-arranque"), EstadoProceso::Terminado},
        {"another process namespace (a container)", con(2, "1"), EstadoProceso::Vivo},
        {"this number started at another time", con(4, "1"), EstadoProceso::Terminado},
        {"a number no process has", con(3, "999999999"), EstadoProceso::Terminado},
        {"an empty identity", "", EstadoProceso::Vivo},
        {"another format", "1234", EstadoProceso::Vivo},
        {"a number that is none", con(3, "12ab"), EstadoProceso::Vivo},
    };
    for (const Caso& c : casos) EXPECT_EQ(os::estadoProceso(c.identidad), c.estado) << c.que;
}

}  // namespace
