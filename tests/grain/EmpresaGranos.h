#pragma once
// The grain tests' company: the station ANA and the business connection's one transaction, begun and
// committed as a save does.
#include "grain/records/CLS_BusLogic.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>
#include <memory>

namespace prueba {

class EmpresaGranosTest : public EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    data::Session& s() { return **ana; }
    void empezar() {
        ASSERT_TRUE(business::CLS_BusLogic(s()).ConectarASQL());
        s().GLO_ConexionNegocio->begin();
    }
    void terminar() {
        s().GLO_ConexionNegocio->commit();
        s().GLO_ConexionNegocio.reset();
    }
    std::unique_ptr<Estacion> ana;
};

}  // namespace prueba
