// What the comparisons of a document saved through its form and the same document saved from records
// share: each save on a demo of its own copied from the same model (so both start from the same rows and
// draw the same numbers), then every row the save added to the tables it writes, the audit's moment as
// set.
#pragma once

#include "tests/app/demo/Demo.h"
#include "tests/app/demo/DocumentosDemo.h"
#include "tests/support/FilasEscritas.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace pruebademo {

class DemoRegistros : public Demo {
  protected:
    // The rows `guardar` added to `tablas` on a new demo copied from the model (Demo::filasNuevas); a box
    // besides the question of the imputation by age and `cajaEsperada` (the start of its text) fails the
    // test.
    std::vector<std::string> filasNuevas(const std::vector<std::string>& tablas,
                                         const std::function<void(ui::TestHost&, data::Session&)>& guardar,
                                         const std::string& cajaEsperada = "") {
        return Demo::filasNuevas(tablas, [&](ui::TestHost& host, data::Session& s) {
            guardar(host, s);
            for (const std::string& m : otrasCajas(host))
                if (cajaEsperada.empty() || m.rfind(cajaEsperada, 0) != 0) ADD_FAILURE() << m;
        });
    }
};

}  // namespace pruebademo
