// A scanned label read for a remito: parsed, with its GTIN, batch and dates; a reading of no known
// start is no label.
#include "grain/library/EtiquetasSenasa.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

class EtiquetaRemitoSenasa : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        ana = estacion("ANA", "PC-ANA");
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(EtiquetaRemitoSenasa);

TEST_P(EtiquetaRemitoSenasa, TheReadingIsSplitUp) {
    const std::string lectura = std::string("01") + "07790000000099" + "11210307" + "17230307" + "10LOTE-1";
    const grain::CLS_SNSA e = grain::LeerEtiquetaSNSA(**ana, lectura);
    EXPECT_TRUE(e.EtiquetaValida);
    EXPECT_EQ(e.LECTURA, lectura);
    EXPECT_EQ(e.Gtin, "07790000000099");
    EXPECT_EQ(e.LOTE, "LOTE-1");
    EXPECT_EQ(e.FELABORACION, db::DateTime::date(2021, 3, 7));
    EXPECT_EQ(e.FVENCIMIENTO, db::DateTime::date(2023, 3, 7));
    EXPECT_EQ(e.RUBRO, "");  // a GTIN mapped to no article
    EXPECT_FALSE(grain::LeerEtiquetaSNSA(**ana, "99" + lectura).EtiquetaValida);
}

}  // namespace
