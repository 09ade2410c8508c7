#include "data/Session.h"

#include "platform/ui/Form.h"

namespace data {

void Session::FinalizarPrograma(int codigo) {
    if (Finalizado) return;
    Finalizado = true;
    CodigoSalida = codigo;
    // Top first, so each modal loop returns into a form that is itself closing.
    std::vector<ui::Form*> abiertas = host.openForms();
    for (auto it = abiertas.rbegin(); it != abiertas.rend(); ++it) (*it)->hide();
    if (AlFinalizar) AlFinalizar(codigo);
}

}  // namespace data
