#pragma once
// A station of another process that dies holding what it took, killed by SIGKILL as a station is
// when its machine or its program fails: what it held must not keep the other stations out.
//
//   pid_t ana = prueba::estacionQueMuere(base->cs(), "ANA", "PC-ANA", [](prueba::Estacion& e, auto&) {
//       return data::IEBloquearReg(*e, ...);             // true: it holds it now
//   });
//   prueba::matarEstacion(*admin, ana);
#include "platform/db/Connection.h"
#include "tests/support/Estacion.h"

#include <functional>
#include <string>
#include <sys/types.h>

namespace prueba {

// `tomar` takes what the station is to hold and calls `retenido` once it holds it (or returns true
// then); the station then waits, where it is, to be killed. The process's id once it holds it, or -1
// (a failure of the test) when it took nothing.
using TomaEstacion = std::function<bool(Estacion&, const std::function<void()>& retenido)>;
pid_t estacionQueMuere(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina,
                       const TomaEstacion& tomar);
// The same, where the station may also be held from outside it: whatever else sends 'L' on `aviso` (a
// fake service that has stopped answering the station, from its own thread) holds it where it stands.
pid_t estacionQueMuere(const db::ConnectionString& cs, const std::string& usuario, const std::string& maquina,
                       const TomaEstacion& tomar, Pipe& aviso);

// Kills that station and waits until it is gone; on PostgreSQL also until the server has ended the
// sessions that hold lock rows (the test's own stations hold none then), as it does on its own
// shortly after. `admin` is a connection to the company outside any station.
void matarEstacion(db::Connection& admin, pid_t pid);

}  // namespace prueba
