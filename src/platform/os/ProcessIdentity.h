#pragma once
// Who a running process is, in a form that another process can check later: whether the process
// that wrote it still runs. A process number alone is not enough (numbers are reused, and a machine
// that restarted starts counting again), so the identity also carries the process's start time, the
// machine's boot and its process namespace.
//
//   std::string yo = os::identidadProceso();           // kept beside what the process holds
//   if (os::estadoProceso(guardada) == os::EstadoProceso::Terminado) ... // nobody holds it any more
#include <string>
#include <string_view>

namespace os {

// This process: "<host>|<boot>|<namespace>|<pid>|<start>" (at most 200 characters), the host name
// as `ObtenerNombrePC` gives it. Empty when the system cannot tell (no /proc): such a holder is
// never judged gone.
std::string identidadProceso();

enum class EstadoProceso {
    Vivo,         // it still runs, or it cannot be told from here that it does not
    Terminado,    // it ran on this machine and has ended (killed, crashed, or the machine restarted)
    OtraMaquina,  // it runs or ran on another machine: nothing can be known of it here
};

// What became of the process of an identity taken by `identidadProceso` (here or elsewhere). An
// identity that cannot be read (empty, of another format) is `Vivo`: only a certain end counts.
EstadoProceso estadoProceso(std::string_view identidad);

}  // namespace os
