/*
 * Checks text split at three nested levels: ß separates fields, ² subfields and ¶ elements,
 * numbered from 1. Two case tables drive the extraction with an explicit separator and the writing
 * of fields and subfields, while the plain tests cover reading, counting and small text helpers.
 * Positions and lengths are expected in characters, not UTF-8 bytes; ß, ² and ¶ take two bytes
 * each, so counting bytes would give other numbers.
 */
#include "forms/Cadenas.h"
#include "platform/os/Text.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

struct Extraccion {
    const char* nombre;
    const char* texto;
    int n;
    const char* sep;
    const char* campo;
    int inicio;  // the returned start position
};

class ExtraerCampoCadenaTest : public testing::TestWithParam<Extraccion> {};

TEST_P(ExtraerCampoCadenaTest, FieldStartAndLength) {
    const Extraccion& c = GetParam();
    // Both outputs start with junk, so a case that expects an empty field also proves that they
    // are overwritten.
    std::string campo = "basura";
    std::int16_t largo = -1;
    // The 1 is the position where the search starts. A number past the last field gives an empty
    // text and the start of the last field: field 4 of AßBßC returns 5, where C begins.
    EXPECT_EQ(ExtraerCampoCadena(c.texto, c.n, 1, c.sep, campo, largo), c.inicio);
    EXPECT_EQ(campo, c.campo);
    // Ñandú is 7 bytes but 5 characters, and largo has to be 5.
    EXPECT_EQ(static_cast<size_t>(largo), os::utf8Length(campo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExtraerCampoCadenaTest,
    testing::Values(
        Extraccion{"Primero", "AßBßC", 1, "ß", "A", 1}, Extraccion{"Ultimo", "AßBßC", 3, "ß", "C", 5},
        Extraccion{"MasAllaDelUltimo", "AßBßC", 4, "ß", "", 5},
        Extraccion{"VacioAlFinal", "Aßß", 2, "ß", "", 3}, Extraccion{"VacioAlPrincipio", "ßB", 1, "ß", "", 1},
        Extraccion{"SeparadorAlPrincipio", "ßB", 2, "ß", "B", 2}, Extraccion{"TextoVacio", "", 1, "ß", "", 1},
        Extraccion{"ListaDeOrden", "1¶CCO_TIPO²2¶CCO_CODIGO", 2, "²", "2¶CCO_CODIGO", 12},
        Extraccion{"SoloSuSeparador", "AáB", 2, "ß", "", 1},
        Extraccion{"CampoConAcentos", "ÁrbolßÑandú", 2, "ß", "Ñandú", 7}),
    [](const testing::TestParamInfo<Extraccion>& i) { return std::string(i.param.nombre); });

TEST(ExtraerCampoCadena, StartOfZeroOrBelowIsTheErrorResult) {
    std::string campo = "x";
    std::int16_t largo = 5;
    EXPECT_EQ(ExtraerCampoCadena("AßB", 1, 0, "ß", campo, largo), 0);
    EXPECT_EQ(campo, "");
    EXPECT_EQ(largo, 0);
}

TEST(CamposDelimitados, CountAndRead) {
    EXPECT_EQ(ContarCampos(""), 1);
    EXPECT_EQ(ContarCampos("AßBß"), 3);
    EXPECT_EQ(ObtenerCampo("AßßC", 2), "");
    EXPECT_EQ(ObtenerCampo("AßßC", 3), "C");
    // Number 0 reads the whole level above: the full text here, the full field for a subfield. A
    // negative number or one past the end reads as empty.
    EXPECT_EQ(ObtenerCampo("AßßC", 0), "AßßC");
    EXPECT_EQ(ObtenerCampo("AßßC", -1), "");
    EXPECT_EQ(ObtenerCampo("AßßC", 9), "");
    EXPECT_EQ(ObtenerCampo("ßB", 1), "");
    EXPECT_EQ(ObtenerSubcampo("A²BßC", 1, 2), "B");
    EXPECT_EQ(ObtenerSubcampo("A²BßC", 1, 0), "A²B");
    EXPECT_EQ(ObtenerSubcampo("A²BßC", 2, 2), "");
    EXPECT_EQ(ContarSubcampos("A²BßC", 1), 2);
    // Field 0 is refused with -1, which can't be mistaken for an empty text, since that counts as
    // 1.
    EXPECT_EQ(ContarSubcampos("A²BßC", 0), -1);
    EXPECT_EQ(ContarElementos("A¶B¶C²D", 1, 1), 3);
    EXPECT_EQ(ContarElementos("A¶B¶C²D", 1, 2), 1);
    EXPECT_EQ(ObtenerElemento("A¶B¶C²D", 1, 1, 3), "C");
    // Unlike the field and subfield readers, the element reader takes 0 as the first element.
    EXPECT_EQ(ObtenerElemento("A¶B¶C²D", 1, 1, 0), "A");
    EXPECT_EQ(ObtenerElemento("A¶B¶C²D", 1, 2, 2), "");
}

TEST(CamposDelimitados, AlternativeSeparatorsSplitTheirOwnLevelOnly) {
    // á, ý and ã are second separators for fields, subfields and elements. ExtraerCampoCadena has
    // no such pairs: it splits at the separator it is given, so AáB with ß has no second field.
    EXPECT_EQ(ObtenerCampo("AáB", 2), "B");
    EXPECT_EQ(ObtenerSubcampo("AýB", 1, 2), "B");
    EXPECT_EQ(ObtenerElemento("AãB", 1, 1, 2), "B");
    EXPECT_EQ(ContarCampos("AýBãC"), 1);
}

struct Asignacion {
    const char* nombre;
    const char* antes;
    int p, q;  // q 0: the field operation
    const char* valor;
    const char* despues;
};

class AsignarTest : public testing::TestWithParam<Asignacion> {};

TEST_P(AsignarTest, WritesTheText) {
    const Asignacion& c = GetParam();
    std::string texto = c.antes;
    // Writing adds the separators that are missing: field 3 of A needs two ß and gives AßßX. An
    // empty value clears the text but keeps its separators, so the fields after it keep their
    // numbers.
    EXPECT_TRUE(c.q == 0 ? AsignarCampo(texto, c.p, c.valor) : AsignarSubcampo(texto, c.p, c.q, c.valor));
    EXPECT_EQ(texto, c.despues);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AsignarTest,
    testing::Values(Asignacion{"CampoMasAllaDelFinal", "A", 3, 0, "X", "AßßX"},
                    Asignacion{"CampoVacioEnMedio", "AßßC", 2, 0, "X", "AßXßC"},
                    Asignacion{"CampoBorradoConservaSeparadores", "AßBßC", 2, 0, "", "AßßC"},
                    Asignacion{"CampoReemplazado", "AßBßC", 3, 0, "Z", "AßBßZ"},
                    Asignacion{"TextoVacioCampoUno", "", 1, 0, "X", "X"},
                    Asignacion{"VacioSobreVacioNoCambia", "Aßß", 2, 0, "", "Aßß"},
                    Asignacion{"SubcampoMasAllaDelCampo", "AßC", 1, 3, "X", "A²²XßC"},
                    Asignacion{"SubcampoEnTextoVacio", "", 2, 2, "X", "ß²X"},
                    Asignacion{"SubcampoReemplazado", "A²BßC", 1, 2, "Y", "A²YßC"},
                    Asignacion{"SubcampoBorrado", "A²B²CßD", 1, 2, "", "A²²CßD"},
                    Asignacion{"SubcampoEnCampoVacio", "AßßC", 2, 2, "X", "Aß²XßC"}),
    [](const testing::TestParamInfo<Asignacion>& i) { return std::string(i.param.nombre); });

TEST(CamposDelimitados, InvalidNumbersRefuse) {
    std::string t = "A";
    // Writing refuses number 0, although reading accepts it, and leaves the text as it was.
    EXPECT_FALSE(AsignarCampo(t, 0, "X"));
    EXPECT_FALSE(AsignarSubcampo(t, 1, 0, "X"));
    EXPECT_EQ(t, "A");
}

TEST(UtilidadesTexto, SmallHelpers) {
    EXPECT_EQ(DescripcionOperador(">="), "MAYOR O IGUAL");
    EXPECT_EQ(DescripcionOperador("<>"), "DISTINTO");
    EXPECT_EQ(DescripcionOperador("=<"), "");
    EXPECT_EQ(QuitarCorchetes("[Mi Columna]"), "Mi Columna");
    EXPECT_EQ(QuitarCorchetes("["), "");
    EXPECT_EQ(QuitarCorchetes("Columna"), "Columna");
    EXPECT_EQ(PonerCorchetes("Mi Columna"), "[Mi Columna]");
    EXPECT_EQ(PonerCorchetes("Columna"), "Columna");
    EXPECT_EQ(ObtenerDirectorio("C:\\Sistema\\Datos\\a.txt"), "C:\\Sistema\\Datos");
    EXPECT_EQ(ObtenerDirectorio("a.txt"), "");
    // The tab and the ñ become one space each: ñ is two bytes, so replacing byte by byte would
    // leave three spaces.
    EXPECT_EQ(ReemplazarNoImprimibles("a\tñb"), "a  b");
    EXPECT_EQ(TextoBooleano(db::Value(true)), "True");
    EXPECT_EQ(TextoBooleano(db::Value::null()), "False");
    EXPECT_EQ(TextoBooleano(db::Value("xyz")), "True");
}

}  // namespace
}  // namespace forms
