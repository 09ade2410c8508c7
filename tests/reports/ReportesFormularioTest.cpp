#include "Prueba.h"
#include "reports/ReportesFormulario.h"

namespace rtest {
namespace {

using ReportesFormularioTest = ReportesTest;

// A form prints through the output its caller lent; without one it makes its own once, and what a
// print left there (the parameters, the configuration loaded) is what the next print starts from.
TEST_P(ReportesFormularioTest, LentOutputElseItsOwnKeptForTheNextPrint) {
    reports::ReportesFormulario salida;
    reports::Reportes* prestados = &r();
    EXPECT_EQ(&salida.obtener(s(), prestados), &r());
    EXPECT_EQ(prestados, &r());

    reports::ReportesFormulario propia;
    reports::Reportes* ninguno = nullptr;
    reports::Reportes& primera = propia.obtener(s(), ninguno);
    EXPECT_NE(&primera, &r());
    EXPECT_EQ(ninguno, &primera);
    reports::AgregarParametroReporte(primera.GLO_ParametrosReporte, 1, "1", "CAJA1");
    reports::Reportes& segunda = propia.obtener(s(), ninguno);
    EXPECT_EQ(&segunda, &primera);
    EXPECT_EQ(segunda.GLO_ParametrosReporte.size(), 1u);
}

ORV_ON_BOTH_ENGINES(ReportesFormularioTest);

}  // namespace
}  // namespace rtest
