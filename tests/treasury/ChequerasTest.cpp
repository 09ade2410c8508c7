/*
 * Checks the library that finds a bank account's cheque format and reads that format's book and
 * chequebooks. The fixture's helpers insert rows through `admin`, and the readers look them up
 * through the session `s()`. One number ties three tables together (the account's default format,
 * the 'FC' voucher code and the book's TCO_SUCURSAL), so rows that belong together must be given
 * the same code. The tests go from choosing a format, through its numbering inside and outside a
 * save, to the lookups that start from a format or a cheque number.
 */
#include "data/Grabacion.h"
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/Chequeras.h"

#include <string>
#include <vector>

namespace {

class Chequeras : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        // A skip raised in the base SetUp returns only from that method, so without this test the
        // parameters would be loaded for a case that is not to run.
        if (IsSkipped()) return;
        cargarParametros();
    }
    void cuentaBancaria(std::int16_t banco, const char* cuenta, db::Value formato) {
        prueba::fila(
            *admin, "IEBANCOSCUENTA",
            {{"BCT_CODIGOBANCO", banco}, {"BCT_CODIGOCTACTE", cuenta}, {"BCT_CAUT_FORMATO", formato}});
    }
    // A chequebook format: an 'FC' voucher code of a UEN (0: none), a bank and a bank account.
    void formato(const char* codigo, std::int32_t uen, std::int32_t banco, const char* cuenta,
                 db::Value imprime = db::Value()) {
        // The numbering columns carry the binding: TCC_NUMERADOR the UEN, TCC_TOPENUMERADOR the
        // bank and TCC_FORPREIMPRESO the account. A null TCC_IMPRIME reads back as "N", as format
        // 15 shows.
        prueba::fila(*admin, "IETCOMPROBTCODIGO",
                     {{"TCC_TIPO", "FC"},
                      {"TCC_CODIGO", codigo},
                      {"TCC_NUMERADOR", uen},
                      {"TCC_TOPENUMERADOR", banco},
                      {"TCC_FORPREIMPRESO", cuenta},
                      {"TCC_IMPRIME", imprime}});
    }
    // The book of a format: its class, description and numbering.
    void libro(std::int16_t formato, const char* clase, const char* descripcion, db::Value impreso,
               db::Value proximo, db::Value ultimo) {
        // TCO_SUCURSAL holds the format's number, not a branch, and TCO_LETRA the cheque class as
        // a digit in text: "1" comes back as class 1.
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", formato},
                      {"TCO_LETRA", clase},
                      {"TCO_DESCRIPCION", descripcion},
                      {"TCO_NUMEROIMPRESO", impreso},
                      {"TCO_NUMEROINICIO", proximo},
                      {"TCO_NUMEROFINAL", ultimo}});
    }
    // `clase` is the class of the cheques in the book. `formato` decides which lookup class finds
    // it: 32767 answers to class 10, while null, 0 and 12 answer to class 2.
    void chequera(std::int16_t banco, const char* cuenta, const char* desde, const char* hasta,
                  std::int16_t clase, db::Value formato) {
        tesoreriatest::chequera(*admin, banco, cuenta, desde, hasta, clase, formato);
    }
    std::vector<std::string> numeracion(std::int32_t codigo) {
        // The outputs start as "?", so one the reader left unset fails the comparison.
        std::vector<std::string> n(3, "?");
        treasury::ObtenerNumeracionChequera(s(), codigo, n[0], n[1], n[2]);
        return n;
    }
    // Bank 7, account "123/4": its default format 12 (printed by the system); UEN 2 has format 15 of
    // its own (deferred cheques); format 13 is bound to no UEN.
    void formatosDeLaCuenta() {
        cuentaBancaria(7, "123/4", std::int16_t{12});
        formato("12", 0, 7, "123/4", "S");
        libro(12, "0", "CHEQUERA 7 123/4", std::int32_t{100}, std::int32_t{101}, std::int32_t{150});
        formato("15", 2, 7, "123/4");
        libro(15, "1", "UEN 2 CHEQUERA 7 123/4", std::int32_t{0}, std::int32_t{1}, std::int32_t{50});
        formato("13", 0, 7, "123/4", "S");
        libro(13, "1", "SIN UEN", std::int32_t{0}, std::int32_t{1}, std::int32_t{50});
    }
};

TEST_P(Chequeras, TheBranchsFormatGoesBeforeTheAccountsDefault) {
    formatosDeLaCuenta();
    struct Caso {
        const char* nombre;
        std::int16_t sucursal;
        std::int32_t codigo;
        const char* descripcion;
        const char* imprime;
        std::uint8_t clase;
    };
    const Caso casos[] = {
        {"UEN 2: its own format", 2, 15, "UEN 2 CHEQUERA 7 123/4", "N", 1},
        {"UEN 1 has none: the account's default", 1, 12, "CHEQUERA 7 123/4", "S", 0},
        // A format bound to no UEN would answer branch 0; branch 0 never asks.
        {"branch 0: straight to the default", 0, 12, "CHEQUERA 7 123/4", "S", 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(treasury::ObtenerCodigoChequera(s(), 7, "123/4", c.sucursal), c.codigo) << c.nombre;
        EXPECT_EQ(treasury::ObtenerDescripcionChequera(s(), 7, "123/4", c.sucursal), c.descripcion)
            << c.nombre;
        EXPECT_EQ(treasury::ObtenerImprimeChequera(s(), 7, "123/4", c.sucursal), c.imprime) << c.nombre;
        EXPECT_EQ(treasury::ObtenerClaseChequeChequera(s(), 7, "123/4", c.sucursal), c.clase) << c.nombre;
    }
}

TEST_P(Chequeras, AnAccountWithoutAFormatHasNoneOfItsData) {
    formatosDeLaCuenta();
    cuentaBancaria(7, "999", db::Value());
    cuentaBancaria(7, "998", std::int16_t{0});
    // A book under code 0 is no format's.
    libro(0, "1", "NINGUNA", std::int32_t{1}, std::int32_t{2}, std::int32_t{3});
    // Three ways to have no format: a null default, a default of 0 and an account with no row. For
    // "998", a reader that looked up code 0 would find the book above and answer "NINGUNA" and
    // class 1.
    for (const char* cuenta : {"999", "998", "no existe"}) {
        EXPECT_EQ(treasury::ObtenerCodigoChequera(s(), 7, cuenta, 1), 0) << cuenta;
        EXPECT_EQ(treasury::ObtenerDescripcionChequera(s(), 7, cuenta, 1), "") << cuenta;
        EXPECT_EQ(treasury::ObtenerImprimeChequera(s(), 7, cuenta, 1), "N") << cuenta;
        EXPECT_EQ(treasury::ObtenerClaseChequeChequera(s(), 7, cuenta, 1), 0) << cuenta;
    }
    // A book whose class is no digit gives class 0.
    admin->execute("UPDATE IETCOMPROBSUC SET TCO_LETRA = 'X' WHERE TCO_SUCURSAL = 12");
    EXPECT_EQ(treasury::ObtenerClaseChequeChequera(s(), 7, "123/4", 1), 0);
}

TEST_P(Chequeras, TheNumberingOfAFormatsBook) {
    formatosDeLaCuenta();
    // One null number voids all three: with 5 and 9 stored, the answer is still "0", "0", "0".
    libro(20, "0", "INCOMPLETA", db::Value(), std::int32_t{5}, std::int32_t{9});
    EXPECT_EQ(numeracion(12), (std::vector<std::string>{"100", "101", "150"}));
    EXPECT_EQ(numeracion(20), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(numeracion(99), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(numeracion(0), (std::vector<std::string>{"0", "0", "0"}));
    // 70000 is above the 32767 that a 16-bit book code can hold; it gives the same zeros as a
    // format without a book, not an error.
    EXPECT_EQ(numeracion(70000), (std::vector<std::string>{"0", "0", "0"}));
}

// The saves number their own cheques inside their transaction: the readers, on the save's
// connection, see the numbering it advanced; a read that fails there reaches the save.
TEST_P(Chequeras, InsideASaveTheReadersSeeTheNumberingItAdvanced) {
    formatosDeLaCuenta();
    {
        // The block bounds the save. Nothing commits it, so leaving the block undoes the changes
        // made on Graba_conexion, the renaming of the table included, and the checks after it find
        // 101 and format 12 again.
        data::TransaccionGrabacion grabacion(s());
        s().Graba_conexion->execute(
            "UPDATE IETCOMPROBSUC SET TCO_NUMEROINICIO = 103 WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 12");
        s().Graba_conexion->execute(
            "UPDATE IEBANCOSCUENTA SET BCT_CAUT_FORMATO = 13 WHERE BCT_CODIGOBANCO = 7 AND "
            "BCT_CODIGOCTACTE = '123/4'");
        EXPECT_EQ(numeracion(12), (std::vector<std::string>{"100", "103", "150"}));
        EXPECT_EQ(treasury::ObtenerCodigoChequera(s(), 7, "123/4", 1), 13);
        EXPECT_EQ(treasury::ObtenerDescripcionChequera(s(), 7, "123/4", 1), "SIN UEN");
        // Comes last in the save because it breaks the reads of the books. The error has to reach
        // the caller here: the default zeros would pass for a real numbering.
        s().Graba_conexion->execute("ALTER TABLE IETCOMPROBSUC RENAME TO IETCOMPROBSUC_FUERA");
        std::string a, b, c;
        EXPECT_ANY_THROW(treasury::ObtenerNumeracionChequera(s(), 12, a, b, c));
    }
    EXPECT_EQ(numeracion(12), (std::vector<std::string>{"100", "101", "150"}));
    EXPECT_EQ(treasury::ObtenerCodigoChequera(s(), 7, "123/4", 1), 12);
    // Outside a save a failed read gives the defaults.
    admin->execute("ALTER TABLE IETCOMPROBSUC RENAME TO IETCOMPROBSUC_FUERA");
    EXPECT_EQ(numeracion(12), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(treasury::ObtenerDescripcionChequera(s(), 7, "123/4", 1), "");
    // The code is still 12 because it is found without the books, whose table is the one renamed.
    EXPECT_EQ(treasury::ObtenerCodigoChequera(s(), 7, "123/4", 1), 12);
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Chequeras, TheBankAccountOfAFormat) {
    formatosDeLaCuenta();
    formato("16", 0, 8, "555");
    // This account stores 0 as its default, so a plain match on that column would answer format 0
    // with bank 7 and "998" instead of 0 and "".
    cuentaBancaria(7, "998", std::int16_t{0});
    struct Caso {
        std::int32_t formato;
        std::int32_t banco;
        const char* cuenta;
    };
    const Caso casos[] = {
        {12, 7, "123/4"},  // the account whose default it is
        {16, 8, "555"},    // no account's default: the format's own bank account
        {99, 0, ""},
        {0, 0, ""},  // no format: not the accounts without one
    };
    for (const Caso& c : casos) {
        std::int32_t banco = -1;
        std::string cuenta = "?";
        treasury::ObtenerCuentaBancariaChequera(s(), c.formato, banco, cuenta);
        EXPECT_EQ(banco, c.banco) << c.formato;
        EXPECT_EQ(cuenta, c.cuenta) << c.formato;
    }
}

TEST_P(Chequeras, TheChequebookThatHoldsATypedNumber) {
    chequera(7, "123/4", "1000", "1049", 1, std::int16_t{0});
    chequera(7, "555", "1050", "1099", 0, db::Value());
    chequera(7, "E-1", "1000", "1099", 0, std::int16_t{32767});
    chequera(7, "MAL", "ABC", "XYZ", 0, db::Value());  // a range that is no number hides nothing
    chequera(8, "X", "1000", "1099", 1, std::int16_t{12});
    struct Caso {
        std::uint8_t clase;
        std::int16_t banco;
        const char* numero;
        const char* cuenta;
        std::uint8_t claseCheque;
    };
    // Both ends belong to the range: 1000 is in "123/4", and 1050 goes to "555" because the first
    // book ends at 1049. 1020 also lies in "E-1", which only class 10 reaches. Blanks around a
    // number are dropped, as " 1099 " shows. Class 10 finds nothing at bank 8, whose one book has
    // format 12.
    const Caso casos[] = {
        {2, 7, "1020", "123/4", 1}, {2, 7, "1000", "123/4", 1}, {2, 7, "1050", "555", 0},
        {2, 7, " 1099 ", "555", 0}, {10, 7, "1020", "E-1", 0},  {2, 8, "1020", "X", 1},
        {2, 7, "1100", "", 0},      {2, 7, "10A0", "", 0},      {2, 7, "", "", 0},
        {11, 7, "1020", "", 0},     {12, 7, "1020", "", 0},     {10, 8, "1020", "", 0},
    };
    for (const Caso& c : casos) {
        // No case expects 9, so a lookup that finds nothing must reset the output to 0.
        std::uint8_t clase = 9;
        EXPECT_EQ(treasury::ObtenerCuentaChequeraCheque(s(), c.clase, c.banco, c.numero, clase), c.cuenta)
            << int(c.clase) << " " << c.numero;
        EXPECT_EQ(clase, c.claseCheque) << int(c.clase) << " " << c.numero;
    }
    // Classes 11 and 12 and numbers with letters read nothing at all.
    admin->execute("ALTER TABLE IEBANCOSCHEQUERAS RENAME TO IEBANCOSCHEQUERAS_FUERA");
    std::uint8_t clase = 9;
    EXPECT_EQ(treasury::ObtenerCuentaChequeraCheque(s(), 11, 7, "1020", clase), "");
    EXPECT_EQ(clase, 0);
    EXPECT_EQ(treasury::ObtenerCuentaChequeraCheque(s(), 2, 7, "12AB", clase), "");
    EXPECT_TRUE(host().messages().empty());
}

TEST_P(Chequeras, WhetherABankAccountHasAChequebookOfTheClass) {
    // The format splits the books as it does for a typed number: 32767 counts for class 10 and not
    // for class 2, null and 12 the other way round. The bank is part of the key, so bank 8 does
    // not see the books of bank 7.
    chequera(7, "E-1", "1000", "1099", 0, std::int16_t{32767});
    chequera(7, "123/4", "1000", "1049", 0, db::Value());
    chequera(7, "124", "2000", "2049", 0, std::int16_t{12});
    EXPECT_FALSE(treasury::ExisteChequeraCuentaBancaria(s(), 2, 7, "E-1"));
    EXPECT_TRUE(treasury::ExisteChequeraCuentaBancaria(s(), 10, 7, "E-1"));
    EXPECT_TRUE(treasury::ExisteChequeraCuentaBancaria(s(), 2, 7, "123/4"));
    EXPECT_FALSE(treasury::ExisteChequeraCuentaBancaria(s(), 10, 7, "123/4"));
    EXPECT_TRUE(treasury::ExisteChequeraCuentaBancaria(s(), 2, 7, "124"));
    EXPECT_FALSE(treasury::ExisteChequeraCuentaBancaria(s(), 11, 7, "123/4"));
    EXPECT_FALSE(treasury::ExisteChequeraCuentaBancaria(s(), 2, 8, "123/4"));
}

TEST(CalcularCantidadCheques, TheChequesOfARange) {
    struct Caso {
        const char *desde, *hasta;
        std::int32_t cantidad;
    };
    // The count is last minus first plus one, and text that is empty or no number counts as 0:
    // "abc" to "10" gives 10 - 0 + 1 = 11, and "1" to "" gives 0 - 1 + 1 = 0. A reversed range is
    // not refused: 1 - 100 + 1 = -98.
    const Caso casos[] = {
        {"1", "50", 50}, {"", "50", 51}, {"100", "1", -98},       {"abc", "10", 11},
        {" 7 ", "7", 1}, {"1", "", 0},   {"1", "99999999999", 0},  // beyond a Long
    };
    for (const Caso& c : casos)
        EXPECT_EQ(treasury::CalcularCantidadCheques(c.desde, c.hasta), c.cantidad)
            << c.desde << ".." << c.hasta;
}

// TEST_P bodies run only through an instantiation of their fixture; the range count above is a
// plain TEST and does not depend on it.
ORV_ON_BOTH_ENGINES(Chequeras);

}  // namespace
