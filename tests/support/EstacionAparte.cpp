/*
 * Forks a station that takes something and stays paused until it is killed, then kills it and
 * waits for its traces to go. The pipe carries the outcome to the parent: 'L' for held, 'X' for
 * nothing taken.
 */
#include "tests/support/EstacionAparte.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace prueba {

pid_t estacionQueMuere(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina,
                       const TomaEstacion& tomar) {
    Pipe aviso;
    return estacionQueMuere(cs, usuario, maquina, tomar, aviso);
}

pid_t estacionQueMuere(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina,
                       const TomaEstacion& tomar, Pipe& aviso) {
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork";
        return -1;
    }
    // The child leaves only by _exit or by being killed, so it never returns into the test code it
    // was forked from.
    if (pid == 0) {
        try {
            Estacion e(cs, usuario, maquina);
            auto retenido = [&aviso] {
                aviso.send('L');
                for (;;) pause();
            };
            // `retenido` never returns, so the 'X' below is reached only when `tomar` returned
            // false or something threw.
            if (tomar(e, retenido)) retenido();
        } catch (...) {
        }
        aviso.send('X');
        _exit(1);
    }
    if (aviso.receive() == 'L') return pid;
    ADD_FAILURE() << "the station that was to die took nothing";
    terminarEstacion(pid);
    return -1;
}

void matarEstacion(db::Connection& admin, pid_t pid) {
    // Read before the kill, because the lock rows that name these sessions may be gone afterwards.
    std::vector<std::int32_t> sesiones;
    if (admin.engine() == db::Engine::PostgreSQL)
        for (db::RecordSet rs = admin.query("SELECT BLO_SESION FROM IEBLOQUEOS WHERE BLO_SESION IS NOT NULL");
             !rs.eof(); rs.moveNext())
            sesiones.push_back(rs[0].toInt32());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // The 20 s are shared by all the sessions; when they run out the function returns without
    // reporting a failure.
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (std::int32_t sesion : sesiones)
        while (admin.sessionAlive(sesion) && std::chrono::steady_clock::now() < hasta)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace prueba
