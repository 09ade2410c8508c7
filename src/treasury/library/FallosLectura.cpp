/*
 * Keeps the live watches of a thread as a chain linked through anterior_, so that a swallowed read
 * failure reaches the innermost one.
 */
#include "treasury/library/FallosLectura.h"

#include <stdexcept>

namespace treasury {

namespace {
thread_local VigilanciaLecturas* vigente = nullptr;
}

VigilanciaLecturas::VigilanciaLecturas() : anterior_(vigente) {
    vigente = this;
}

VigilanciaLecturas::~VigilanciaLecturas() {
    // Gives the place back to the enclosing watch, so watches must end in reverse order of
    // creation.
    vigente = anterior_;
}

void VigilanciaLecturas::Registrar(const std::string& mensaje) {
    if (fallo_) return;
    fallo_ = true;
    mensaje_ = mensaje;
}

void VigilanciaLecturas::Verificar() const {
    if (fallo_) throw std::runtime_error(mensaje_);
}

void AvisarFalloLectura(const std::exception& e) {
    if (vigente) vigente->Registrar(e.what());
}

}  // namespace treasury
