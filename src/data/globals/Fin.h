#pragma once
// The session's globals of the end of the program, which Session::FinalizarPrograma acts on.
#include <functional>

namespace data {

struct GlobalesFin {
    // The original's End: code that shows a modal form checks `Finalizado` when it returns and
    // stops. `AlFinalizar` (set by the program) ends the event loop with the exit code.
    bool Finalizado = false;
    int CodigoSalida = 0;
    std::function<void(int codigo)> AlFinalizar;
};

}  // namespace data
