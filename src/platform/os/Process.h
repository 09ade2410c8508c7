#pragma once
// Starting other programs and waiting. A program is always started from an argument list, never
// through a shell, so file names with blanks (the PDF names carry a time stamp with blanks) and
// typed values reach it as one argument each and cannot run anything else. While a wait lasts, the
// caller's `pumpEvents` keeps running (the desktop host passes its event processing), as the
// original kept window messages flowing.
//
// A child never outlives the wait that started it: it runs in a process group of its own, which is
// killed when the wait is abandoned (an exception out of `pumpEvents`) or the program exits while it
// waits; on Linux the child is also killed by the kernel when the program dies of anything, a
// SIGKILL included (PR_SET_PDEATHSIG, set between fork and exec). A pg_dump left running would
// otherwise finish a hidden copy of the company database after the program is gone.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace os {

// The window style the original asked for. Programs started from here have no window of the
// program's own to place, so the style is kept for the callers' reading only.
enum class EstiloVentana {
    Oculta = 0,
    NormalConFoco = 1,
    MinimizadaConFoco = 2,
    MaximizadaConFoco = 3,
    NormalSinFoco = 4,
    MinimizadaSinFoco = 6
};

using PumpEvents = std::function<void()>;

struct ResultadoProceso {
    bool iniciado = false;  // false when the program could not be started (see `error`)
    int codigoSalida = -1;  // exit code, when it ended normally
    int senal = 0;          // the signal that ended it, or 0
    std::string error;      // why it could not be started or waited for
    bool ok() const { return iniciado && senal == 0 && codigoSalida == 0; }
};

// `EjecutarYEsperar`: starts `argv` (argv[0] is a path, or a name looked up in PATH) and returns
// when it has ended. Standard input is /dev/null; output goes where the program's own goes. The
// original ignored every error; the result tells what happened, and callers that must not fail
// silently look at it.
ResultadoProceso EjecutarYEsperar(const std::vector<std::string>& argv, EstiloVentana estilo,
                                  const PumpEvents& pumpEvents = {},
                                  std::chrono::milliseconds pollInterval = std::chrono::milliseconds(20));

// The same with what some programs need besides their arguments: variables added to (or replacing
// ones of) the environment, for secrets that must never be on a command line (a database
// password for pg_dump), and a file for the program's error output (its last line explains a
// failure). Standard output is discarded when `errores` is given.
struct OpcionesProceso {
    std::vector<std::string> entornoExtra;  // "NAME=value"
    std::string errores;                    // file for standard error (created 0600), or "" to keep it
};
ResultadoProceso EjecutarYEsperar(const std::vector<std::string>& argv, const OpcionesProceso& opciones,
                                  const PumpEvents& pumpEvents = {},
                                  std::chrono::milliseconds pollInterval = std::chrono::milliseconds(20));

// Runs `argv` with the C locale and returns its standard output (the printer queries read
// lpstat's fixed English texts this way). Standard error is discarded.
struct SalidaProceso {
    ResultadoProceso resultado;
    std::string salida;
};
SalidaProceso EjecutarYCapturar(const std::vector<std::string>& argv);

// `Esperar`: returns when at least `milliseconds` have passed, running `pumpEvents` meanwhile.
void Esperar(std::chrono::milliseconds milliseconds, const PumpEvents& pumpEvents = {});

}  // namespace os
