/*
 * Checks how report parameters are collected, converted to typed values and written out as the
 * text of a procedure call. The table-driven suite feeds each row through AgregarParametroReporte
 * and ArmarExecReporte, while the single tests look at the collection and the conversions
 * directly.
 */
#include "reports/CampoVB.h"

#include <gtest/gtest.h>

namespace reports {
namespace {

// nombre becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores.
struct CasoExec {
    const char* nombre;
    const char* procedimiento;
    std::vector<std::pair<const char*, db::Value>> valores;  // type code, value
    const char* texto;
};

class ArmarExec : public ::testing::TestWithParam<CasoExec> {};

TEST_P(ArmarExec, GivesTheCallText) {
    ColeccionCampos c;
    int pos = 1;
    // Numbering starts at 1, the position that begins a new collection; a row without values never
    // enters the loop and leaves c empty.
    for (auto& [tipo, valor] : GetParam().valores) AgregarParametroReporte(c, pos++, tipo, valor);
    EXPECT_EQ(ArmarExecReporte(GetParam().procedimiento, c), GetParam().texto);
}

// Values are quoted whatever their type, and an inner quote is doubled: D'Angelo becomes
// 'D''Angelo'. An unknown type code keeps its place as '', and an empty procedure name gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArmarExec,
    ::testing::Values(
        CasoExec{"DosEnteros", "List_Caratula", {{"2", 5}, {"3", 1234}}, "Exec List_Caratula '5', '1234'"},
        CasoExec{"SinValores", "List_Caratula", {}, "Exec List_Caratula"},
        CasoExec{"SinNombre", "", {{"2", 5}}, ""},
        CasoExec{"ComillaDuplicada", "List_X", {{"1", "D'Angelo"}}, "Exec List_X 'D''Angelo'"},
        CasoExec{"InyeccionQuedaLiteral",
                 "List_X",
                 {{"1", "x'; DROP TABLE T; --"}},
                 "Exec List_X 'x''; DROP TABLE T; --'"},
        CasoExec{"MonedaYByte", "List_X", {{"4", "1234.5"}, {"5", 7}}, "Exec List_X '1234.5', '7'"},
        CasoExec{"TipoDesconocidoVacio", "List_X", {{"9", "algo"}, {"1", "b"}}, "Exec List_X '', 'b'"},
        CasoExec{"TextoAEntero", "List_X", {{"2", "12"}}, "Exec List_X '12'"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ParametrosReporte, PositionOneStartsANewCollection) {
    ColeccionCampos c;
    AgregarParametroReporte(c, 1, "1", "a");
    AgregarParametroReporte(c, 2, "2", 2);
    AgregarParametroReporte(c, 1, "3", 9);
    // Stops the test here if the size is wrong, before c[0] is read.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].TipoDato, "3");
}

TEST(ParametrosReporte, ValuesConvertByTypeAndAnUnknownCodeGivesZero) {
    ColeccionCampos c;
    AgregarParametroReporte(c, 1, "2", "5");
    AgregarParametroReporte(c, 2, "4", "1.25");
    AgregarParametroReporte(c, 3, "7", "algo");
    AgregarParametroReporte(c, 4, "1", "S");
    EXPECT_EQ(ValorParametroReporte(c[0]), print::Value::integer(5));
    // Currency is counted in ten-thousandths, so 1.25 is 12500 units.
    EXPECT_EQ(ValorParametroReporte(c[1]), print::Value::currencyUnits(12500));
    EXPECT_EQ(ValorParametroReporte(c[2]), print::Value::text("0"));
    EXPECT_EQ(ValorParametroReporte(c[3]), print::Value::text("S"));
}

TEST(ParametrosReporte, AValueOutsideItsTypeIsRefused) {
    // 70000 does not fit in 16 bits, whereas the 5 used with the same code above converts.
    CLS_CampoVB campo{"", "2", 0, 0, db::Value(70000)};
    EXPECT_THROW(ConvertirCampo(campo), db::ConversionError);
}

TEST(ParametrosReporte, VaciarColeccionByKeyOrWhole) {
    ColeccionCampos c{{"A", "1", 0, 0, "x"}, {"B", "1", 0, 0, "y"}};
    VaciarColeccion(c, "A");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].NombreCampo, "B");
    VaciarColeccion(c);
    EXPECT_TRUE(c.empty());
}

}  // namespace
}  // namespace reports
