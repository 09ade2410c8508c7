/*
 * Checks the functions that turn free text into printable pieces: cleaning, splitting into eight
 * lines, and formatting a value to a fixed width. The two splitters fill the same line type, read
 * from index 1, and put one blank in lines without text, but they treat long lines differently.
 * DividirObservaciones cuts and drops the rest, while DividirDetalle carries it over to the next
 * line.
 */
#include "business/Textos.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestHost.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace {

using business::DividirObservaciones;
using business::FormatearCampoFijo;
using business::LimpiarTextoObservaciones;
using business::LineasObservaciones;

TEST(LimpiarTextoObservaciones, QuitaTabulacionesSaltosYComillas) {
    // The characters are removed and not replaced by blanks, so the letters around them join up.
    // The blank before ñ was in the text and stays.
    EXPECT_EQ(LimpiarTextoObservaciones(db::Value("a\tb\r\nc\"d'e ñ")), "abcde ñ");
    EXPECT_EQ(LimpiarTextoObservaciones(db::Value::null()), "");
    EXPECT_EQ(LimpiarTextoObservaciones(db::Value("")), "");
}

TEST(DividirObservaciones, CortaLineasDeLaLongitudPorDefecto) {
    std::string sesenta(60, 'x');
    LineasObservaciones lineas;
    std::int16_t longitud = 0;
    // The literal is split after \xBF because a hex escape takes in as many hex digits as follow,
    // and the "ce" of "cera" would count as such.
    DividirObservaciones(sesenta +
                             "\r\n\r\nsegunda\nter\xC3\xBF"
                             "cera\n4\n5\n6\n7\n8\nnueve",
                         longitud, lineas);
    // A length of 0 asks for the default, which is also handed back to the caller.
    EXPECT_EQ(longitud, 42);
    EXPECT_EQ(lineas[1], std::string(42, 'x'));
    EXPECT_EQ(lineas[2], " ");  // an empty line is one blank
    EXPECT_EQ(lineas[3], "segunda");
    EXPECT_EQ(lineas[4], "ter");  // cut before the character of code 255
    EXPECT_EQ(lineas[8], "7");    // "8" and "nueve" are lines 9 and 10: ignored
}

TEST(DividirObservaciones, LongitudDadaYLineasQueFaltan) {
    LineasObservaciones lineas;
    std::int16_t longitud = 5;
    DividirObservaciones("señor cliente", longitud, lineas);
    EXPECT_EQ(longitud, 5);
    EXPECT_EQ(lineas[1], "señor");  // characters, not bytes
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(lineas[i], " ");
}

TEST(DividirObservaciones, SoloConUnMemo) {
    ui::TestHost host;
    ui::Form form(host, "MFRMPrueba");
    auto& memo = form.add<ui::MemoBox>("FMEMObservaciones");
    auto& texto = form.add<ui::TextBox>("FTXTObservaciones");
    memo.setText("uno\r\ndos");
    texto.setText("otro");
    LineasObservaciones lineas;
    lineas[1] = "sin tocar";
    std::int16_t longitud = 0;
    // A text box is not a memo, so the call changes neither the lines nor the length, which stays
    // 0 instead of becoming 42.
    DividirObservaciones(texto, longitud, lineas);
    EXPECT_EQ(lineas[1], "sin tocar");
    EXPECT_EQ(longitud, 0);
    DividirObservaciones(memo, longitud, lineas);
    EXPECT_EQ(lineas[1], "uno");
    EXPECT_EQ(lineas[2], "dos");
}

struct CasoCampo {
    db::Value valor;
    const char* formato;
    const char* campo;
};

// The VAT adjustment's detail: lines of 42 that break after the last space that fits.
TEST(DividirDetalle, TablaDeCasos) {
    const std::string palabras = "Ajuste de alicuota por diferencia del periodo marzo";  // 51
    const std::string palabra(50, 'x');
    struct Caso {
        const char* nombre;
        std::string texto;
        std::array<const char*, 8> lineas;
    };
    // In the 51-character case, "periodo" would end at column 45, so the line breaks after the
    // blank at column 38 and keeps that blank. A word of 50 has no blank to break at and is split
    // 42 + 8. Text beyond the eighth line is dropped.
    const Caso casos[] = {
        {"nine lines print the first eight",
         "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9",
         {"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8"}},
        {"a line break", "Ajuste\r\nX", {"Ajuste", "X", " ", " ", " ", " ", " ", " "}},
        {"one character", "Y", {"Y", " ", " ", " ", " ", " ", " ", " "}},
        {"empty", "", {" ", " ", " ", " ", " ", " ", " ", " "}},
        {"a break at the start leaves line 1 empty", "\n\nA", {" ", "A", " ", " ", " ", " ", " ", " "}},
        {"words break after the last space within 42",
         palabras,
         {"Ajuste de alicuota por diferencia del ", "periodo marzo", " ", " ", " ", " ", " ", " "}},
        {"a word longer than 42 is cut at 42",
         palabra,
         {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "xxxxxxxx", " ", " ", " ", " ", " ", " "}},
        {"a full line followed by a space",
         std::string(42, 'a') + " b",
         {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", " b", " ", " ", " ", " ", " ", " "}},
        {"a break right after a full line leaves the next one empty",
         std::string(42, 'a') + "\r\nb",
         {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", " ", "b", " ", " ", " ", " ", " "}},
        {"accented letters count once",
         std::string(41, 'a') + "ó c",
         {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaó", " c", " ", " ", " ", " ", " ", " "}},
    };
    for (const Caso& c : casos) {
        LineasObservaciones lineas;
        // Old content in the lines shows that those the text does not reach are overwritten with a
        // blank.
        lineas.fill("viejo");
        business::DividirDetalle(c.texto, lineas);
        // The lines count from 1 and the expected array from 0.
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(lineas[i], c.lineas[i - 1]) << c.nombre << ", line " << i;
    }
}

TEST(FormatearCampoFijo, TablaDeCasos) {
    // The first character of the format chooses the rule. "0" pads with zeros on the left, "@"
    // with blanks on the left, and "!" with blanks on the right. The "!" itself is not part of the
    // width, so "!xxx" is 3 wide and "abcdefg" becomes "abc". Date formats work in either case,
    // and a null date gives zeros.
    const CasoCampo casos[] = {
        {db::Value(123), "00000", "00123"},
        {db::Value("abc"), "@@@@@", "  abc"},
        {db::Value("abcdefg"), "!xxx", "abc"},
        {db::Value("ab"), "!xxxx", "ab  "},
        {db::Value(" ab "), "!xxxx", "ab  "},  // trimmed before padding
        {db::Value("123456"), "000", "123"},   // cut to the width
        {db::Value::null(), "00000", "00000"},
        {db::Value("   "), "@@@", "   "},
        {db::Value(db::DateTime::date(2024, 3, 5)), "ddmmyyyy", "05032024"},
        {db::Value(db::DateTime::date(2024, 3, 5)), "YYYYMMDD", "20240305"},
        {db::Value(db::DateTime::date(2024, 3, 5)), "DDMMYY00", "05032400"},  // zeros after up to the length
        {db::Value::null(), "ddmmyyyy", "00000000"},
        {db::Value("abc"), "#####", ""},  // another first character: width 0
    };
    for (const auto& caso : casos)
        EXPECT_EQ(FormatearCampoFijo(caso.valor, caso.formato), caso.campo) << caso.formato;
}

}  // namespace
