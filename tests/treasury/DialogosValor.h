// Stand-ins for the value-line dialogs a values grid opens: each one records its name and the
// properties it was given, then answers as the test set (none: it is left without accepting).
#pragma once

#include "data/Session.h"
#include "tests/support/Aperturas.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tesoreriatest {

class DialogosValor {
  protected:
    void sustituirDialogos(data::Session& s, const std::vector<const char*>& nombres) {
        for (const char* d : nombres)
            dialogos_.emplace_back(
                std::make_unique<prueba::AperturaSustituta>(d, [this, d, &s](forms::Apertura& a) {
                    abiertos_.push_back(d);
                    dado_.clear();
                    for (const auto& [n, v] : a.propiedades) dado_[n] = v.toText();
                    if (respuesta_) respuesta_(s.LineaValor);
                }));
    }

    std::vector<std::unique_ptr<prueba::AperturaSustituta>> dialogos_;
    std::vector<std::string> abiertos_;
    std::map<std::string, std::string> dado_;
    std::function<void(data::LineaValor&)> respuesta_;
};

}  // namespace tesoreriatest
