// The freight-voucher rubro check of a stored remito: a remito mixing a rubro with an automatic
// imputation and one without, option 83 switching the check on, and a failed read counted as a mix.
#include "grain/library/RemitosValeFlete.h"
#include "tests/support/Empresa.h"

#include <gtest/gtest.h>

namespace {

using db::Value;

class RemitosValeFlete : public prueba::EmpresaTest {
  protected:
    void SetUp() override {
        EmpresaTest::SetUp();
        if (IsSkipped()) return;
        prueba::fila(*admin, "VALEFLETEIMPUTACIONFAC",
                     {{"VIF_TIPO", Value("I")}, {"VIF_NIVEL2", Value("A")}});
        ana = estacion("ANA", "PC-ANA");
        s().GLO_CodigoUEN = 1;
        s().GLO_TipoComprobante = "PG";
        s().GLO_CodigoComprobante = "RP";
        s().GLO_LetraComprobante = "R";
        s().GLO_SucursalComprobante = 1;
        s().GLO_UenCuentaComprobante = 1;
        s().GLO_CodigoCuentaComprobante = 300;
    }
    data::Session& s() { return **ana; }
    void renglon(std::int32_t numero, int renglon, const char* rubro) {
        prueba::fila(*admin, "REMITOSRENGLON",
                     {{"RRE_TIPOCOMPROBANTE", Value("PG")},
                      {"RRE_CODIGOCOMPROBANTE", Value("RP")},
                      {"RRE_LETRACOMPROBANTE", Value("R")},
                      {"RRE_SUCURSALCOMPROBANTE", Value(std::int16_t{1})},
                      {"RRE_NUMEROCOMPROBANTE", Value(numero)},
                      {"RRE_RENGLON", Value(static_cast<std::int16_t>(renglon))},
                      {"RRE_CODIGOUENCTA", Value(std::int16_t{1})},
                      {"RRE_CODIGOMAE", Value(300)},
                      {"RRE_RUBRO", Value(rubro)}});
    }
    std::unique_ptr<prueba::Estacion> ana;
};
ORV_ON_BOTH_ENGINES(RemitosValeFlete);

TEST_P(RemitosValeFlete, ARemitoThatMixesRubrosWithAnImputation) {
    // 1: A (imputed) then B; 2: B, C then A; 3: A twice; 4: B and C; 5: no line.
    renglon(1, 1, "A");
    renglon(1, 2, "B");
    renglon(2, 1, "B");
    renglon(2, 2, "C");
    renglon(2, 3, "A");
    renglon(3, 1, "A");
    renglon(3, 2, "A");
    renglon(4, 1, "B");
    renglon(4, 2, "C");
    struct Caso {
        std::int32_t numero;
        bool mezcla;
    } casos[] = {{1, true}, {2, true}, {3, false}, {4, false}, {5, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        s().GLO_NumeroComprobante = c.numero;
        EXPECT_EQ(grain::RemitoMezclaRubrosValeFlete(s()), c.mezcla);
        EXPECT_TRUE(grain::VerificarRubrosValeFleteRemito(s()));  // option 83 off
    }
    prueba::opcion(*admin, 1, 83, "1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        s().GLO_NumeroComprobante = c.numero;
        EXPECT_EQ(grain::VerificarRubrosValeFleteRemito(s()), !c.mezcla);
    }

    // A read that fails is a mix: the check refuses.
    s().GLO_NumeroComprobante = 3;
    admin->execute("DROP TABLE VALEFLETEIMPUTACIONFAC");
    ana->host.expectMessage("No se puede obtener el ADO Recorset", ui::MsgResult::OK);
    EXPECT_FALSE(grain::VerificarRubrosValeFleteRemito(s()));
    EXPECT_EQ(ana->host.pendingAnswers(), 0u);
}

}  // namespace
