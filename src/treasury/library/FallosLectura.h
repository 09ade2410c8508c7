#pragma once
// The lenient readers of the tax tables answer their default when a read fails, which is what most of
// their callers want. A computation that must not go on with a half-read result (a document's
// withholdings) watches them instead: while a VigilanciaLecturas lives on this thread, every failure
// a lenient reader swallows is recorded in it.
//
//   treasury::VigilanciaLecturas v;
//   db::Currency w = treasury::CalcularRetencionIIBB(s, 4, item, base, 0, tasa, minimo);
//   v.Verificar();   // raises std::runtime_error with the first failure's text
#include <exception>
#include <string>

namespace treasury {

class VigilanciaLecturas {
  public:
    VigilanciaLecturas();
    ~VigilanciaLecturas();
    VigilanciaLecturas(const VigilanciaLecturas&) = delete;
    VigilanciaLecturas& operator=(const VigilanciaLecturas&) = delete;

    bool HuboFallo() const { return fallo_; }
    const std::string& Mensaje() const { return mensaje_; }
    // Raises the first recorded failure, if any.
    void Verificar() const;
    void Registrar(const std::string& mensaje);

  private:
    VigilanciaLecturas* anterior_;
    bool fallo_ = false;
    std::string mensaje_;
};

// Called by a lenient reader that swallowed `e`: recorded in the innermost watch of this thread.
void AvisarFalloLectura(const std::exception& e);

}  // namespace treasury
