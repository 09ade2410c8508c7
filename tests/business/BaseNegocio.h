// The business helpers that read tables, on a fresh company database of each engine.
#pragma once

#include "tests/support/Empresa.h"

namespace biztest {

class BaseNegocio : public prueba::EmpresaTest {
  protected:
    db::Connection& con() { return *admin; }
};

}  // namespace biztest
