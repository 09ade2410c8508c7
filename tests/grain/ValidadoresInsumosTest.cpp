// The inputs' validators with their lookups stood in for: an article of the input type, typed or
// chosen, and a rubro, whose lookup left without a choice never counts an earlier lookup's choice.
#include "business/ValidadoresCodigo.h"
#include "grain/library/ValidadoresInsumos.h"
#include "tests/support/Aperturas.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

class ValidadoresInsumos : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        articulo("SE", 1, "P");  // a weighing service
        articulo("SE", 2, "F");  // a billing concept of type F
        prueba::fila(*admin, "RUBROARTICULO",
                     {{"RUB_CODIGO", Value("SE")}, {"RUB_DESCRIPCION", Value("SERVICIOS")}});
        ana = estacion("ANA", "PC-ANA");
    }
    void articulo(const char* rubro, std::int32_t numero, const char* tipo) {
        prueba::fila(*admin, "ARTICULOS",
                     {{"ART_RUBRO", Value(rubro)},
                      {"ART_SUBRUBRO", Value(rubro)},
                      {"ART_ARTICULO", Value(numero)},
                      {"ART_DESCRIPCION", Value("CONCEPTO")},
                      {"ART_TIPOINSUMO", Value(tipo)}});
    }
    data::Session& s() { return **ana; }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(ValidadoresInsumos);

// Typed right; of another input type (missing, silent in mode "L"); the lookup on that type left
// without a choice, then with one.
TEST_P(ValidadoresInsumos, AConceptOfAnotherInputTypeIsMissing) {
    int abiertas = 0;
    std::int32_t eleccion = 0;
    prueba::AperturaSustituta ayuda("MFRMGrillaConceptoFacturacion", [&](forms::Apertura& a) {
        ++abiertas;
        EXPECT_EQ(a.sesion.GLO_Modo, "S");
        EXPECT_EQ(a.propiedad("FacturacionExplotacion", Value()).toText(), "F");
        EXPECT_EQ(a.sesion.GLO_RubroElegido, "SE");  // the lookup starts on the typed rubro
        a.sesion.GLO_RubroElegido = eleccion ? "SE" : "";
        a.sesion.GLO_SubrubroElegido = eleccion ? "SE" : "";
        a.sesion.GLO_ArticuloElegido = eleccion;
    });
    db::RecordSet rs;
    EXPECT_TRUE(grain::ValidarConceptoInsumo(s(), "SE", "SE", 2, "V", "F", rs));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["ART_ARTICULO"].toInt32(), 2);
    EXPECT_FALSE(grain::ValidarConceptoInsumo(s(), "SE", "SE", 1, "L", "F", rs));
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(abiertas, 0);

    ana->host.expectMessage("No asigna Concepto", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(grain::ValidarConceptoInsumo(s(), "SE", "SE", 1, "V", "F", rs));
    EXPECT_EQ(rs.fieldCount(), 0);
    EXPECT_EQ(abiertas, 1);

    // A choice of the service of type P is still no concept of type F.
    eleccion = 1;
    ana->host.expectMessage("No asigna Concepto", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(grain::ValidarConceptoInsumo(s(), "SE", "SE", 1, "V", "F", rs));
    eleccion = 2;
    EXPECT_TRUE(grain::ValidarConceptoInsumo(s(), "SE", "SE", 1, "V", "F", rs));
    EXPECT_EQ(rs["ART_ARTICULO"].toInt32(), 2);
    EXPECT_EQ(abiertas, 3);
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

// The rubro lookup leaves the chosen rubro as it was when the user leaves it: a rubro chosen in an
// earlier lookup does not count.
TEST_P(ValidadoresInsumos, ARubroNotChosenIsNotTaken) {
    bool elige = true;
    prueba::AperturaSustituta ayuda("MFRMGrillaRubros", [&](forms::Apertura& a) {
        if (elige) a.sesion.GLO_RubroElegido = "SE";
    });
    db::RecordSet rs;
    EXPECT_TRUE(business::ValidarRubro(s(), "XX", "V", rs));
    EXPECT_EQ(rs["RUB_CODIGO"].toText(), "SE");
    elige = false;
    ana->host.expectMessage("El Rubro seleccionado No Existe", ui::MsgResult::OK, "Advertencia");
    EXPECT_FALSE(business::ValidarRubro(s(), "XX", "V", rs));
    EXPECT_EQ(rs.fieldCount(), 0);
    EXPECT_FALSE(business::ValidarRubro(s(), "XX", "L", rs));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
