#pragma once
// A stored procedure of a save's writer that answered other than 0 (99999: no answer at all): "El
// procedimiento <name> devolvió el error <n>." under that number, with the procedure's name in the
// company's catalogue and the call's text. The printouts' calls (LlamadaListado) and the postings'
// writers (documents/posting) raise it; each save shows it in its own box.
#include "data/config/ErrorEjecucion.h"

#include <cstdint>
#include <string>
#include <utility>

namespace data {

class ErrorProcedimiento : public config::ErrorEjecucion {
  public:
    static constexpr std::int32_t kSinRetorno = 99999;
    ErrorProcedimiento(std::int32_t retorno, const std::string& procedimiento, std::string llamada,
                       bool sinRetorno)
        : config::ErrorEjecucion(retorno, "El procedimiento " + procedimiento + " devolvió el error " +
                                              std::to_string(retorno) + "."),
          procedimiento_(procedimiento),
          llamada_(std::move(llamada)),
          sinRetorno_(sinRetorno) {}
    const std::string& procedimiento() const { return procedimiento_; }
    const std::string& llamada() const { return llamada_; }
    bool sinRetorno() const { return sinRetorno_; }

  private:
    std::string procedimiento_, llamada_;
    bool sinRetorno_;
};

}  // namespace data
