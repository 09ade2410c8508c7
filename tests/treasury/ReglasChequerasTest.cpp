// The chequebook rules: the cleaned cheque number, the overlap of two chequebooks of a bank, the
// previous chequebook of a format and the reset of its book, and which chequebooks may not be deleted;
// on a database with and without the format column.
#include "tests/treasury/Tesoreria.h"
#include "treasury/library/ReglasChequeras.h"

#include <optional>
#include <string>

namespace {

using db::Value;

// Works on bank 7 and format 12 throughout: chequera plants chequebooks, libro the numbering book
// of the format, and the remaining helpers turn each rule's answer into a text that a case table
// can compare.
class ReglasChequeras : public tesoreriatest::BaseTesoreria {
  protected:
    void SetUp() override {
        BaseTesoreria::SetUp();
        if (IsSkipped()) return;
        cargarParametros();
    }
    void chequera(const char* cuenta, const char* desde, const char* hasta, Value formato,
                  std::int16_t clase = 0) {
        tesoreriatest::chequera(*admin, 7, cuenta, desde, hasta, clase, formato);
    }
    // The book of a format is the "FC" row whose branch column holds the format number, here 12.
    // Its letter column holds the class of chequebook, "0" normal or "1" deferred.
    void libro(const char* letra, Value proximo, Value ultimo, Value impreso) {
        prueba::fila(*admin, "IETCOMPROBSUC",
                     {{"TCO_TIPO", "FC"},
                      {"TCO_SUCURSAL", std::int16_t{12}},
                      {"TCO_LETRA", letra},
                      {"TCO_NUMEROINICIO", proximo},
                      {"TCO_NUMEROFINAL", ultimo},
                      {"TCO_NUMEROIMPRESO", impreso}});
    }
    // An empty text means no overlap; otherwise the answer names the range of the chequebook that
    // is in the way. An excluded key keeps a chequebook from clashing with itself while it is
    // edited.
    std::string conflicto(std::uint8_t clase, const char* n, const char* desde, const char* hasta,
                          const treasury::ClaveChequera* excluida = nullptr) {
        return treasury::ConflictoChequera(*admin, clase, 7, n, desde, hasta, excluida);
    }
    // The book's numbering after a save renewed it: next, last, printed and class.
    std::string numeracion() {
        db::RecordSet rs = admin->query(
            "SELECT TCO_NUMEROINICIO, TCO_NUMEROFINAL, TCO_NUMEROIMPRESO, TCO_LETRA FROM IETCOMPROBSUC WHERE "
            "TCO_TIPO = 'FC' AND TCO_SUCURSAL = 12");
        if (rs.eof()) return "none";
        return rs[0].toText() + "/" + rs[1].toText() + "/" + rs[2].toText() + "/" + rs[3].toText();
    }
    // RenovarLibroFormato inside a save of ANA's write connection: "" or the refusal.
    std::string renovar(const char* desde, const char* hasta, std::uint8_t clase) {
        db::Connection& c = *s().Graba_conexion;
        c.begin();
        // A refusal undoes the transaction and becomes the returned text, so a caller can compare
        // it directly with what VerificarChequeraAnterior says.
        try {
            treasury::RenovarLibroFormato(c, {7, "123/4", desde, hasta, clase, 12},
                                          db::DateTime::date(2024, 12, 1), "\r\n");
        } catch (const treasury::RechazoChequera& r) {
            c.rollback();
            return r.what();
        }
        c.commit();
        return "";
    }
};
ORV_ON_BOTH_ENGINES(ReglasChequeras);

TEST(NumeroChequeLimpio, SeparatorsAndMarksGoAnyOtherCharacterIsNoNumber) {
    struct Caso {
        const char* numero;
        // An empty optional keeps "no number" apart from 0. "CH 1,005/2" loses its letters, comma
        // and slash and gives 10052, "N.-" has nothing left once its marks are gone, and the B of
        // "12B4" is not a mark and spoils the whole text.
        std::optional<double> limpio;
    } casos[] = {{"1005", 1005},        {"1.005", 1005},        {"00-1005", 1005},      {"Nº 1005", 1005},
                 {"CH 1,005/2", 10052}, {"+10 05*", 1005},      {"12B4", std::nullopt}, {"", std::nullopt},
                 {"N.-", std::nullopt}, {"1005x", std::nullopt}};
    for (const Caso& c : casos) EXPECT_EQ(treasury::NumeroChequeLimpio(c.numero), c.limpio) << c.numero;
}

TEST_P(ReglasChequeras, RangesOverlapWithinOneBankAndKind) {
    chequera("123/4", "1000", "1049", Value(std::int16_t{0}));
    // Format 32767 makes this an e-cheque chequebook: class 10 finds it, while class 2 is compared
    // with the other one.
    chequera("555/0", "2000", "2099", Value(std::int16_t{32767}));
    chequera("555/0", "abc", "xyz", Value());  // not numeric: passed over
    // The key is made of bank and range, without the account.
    const treasury::ClaveChequera propia{7, "1000", "1049"};
    struct Caso {
        const char* que;
        std::uint8_t clase;
        const char* n;
        const char* desde;
        const char* hasta;
        const treasury::ClaveChequera* excluida;
        const char* esperado;
    } casos[] = {
        {"a number inside, another account", 2, "1040", "1040", "1100", nullptr, "Desde:1000-Hasta:1049"},
        {"the same range as an e-cheque chequebook", 10, "1040", "1040", "1100", nullptr, ""},
        {"a first number alone before the range", 2, "990", "990", "", nullptr, ""},
        {"a range that covers another", 2, "1100", "900", "1100", nullptr, "Desde:1000-Hasta:1049"},
        {"numbers compare as numbers, not text", 2, "999", "999", "999", nullptr, ""},
        {"an e-cheque range inside the e-cheque chequebook", 10, "2050", "2050", "2060", nullptr,
         "Desde:2000-Hasta:2099"},
        {"an edit leaves its own chequebook out", 2, "1040", "1000", "1040", &propia, ""},
    };
    // The case from 900 to 1100 has neither end inside 1000 to 1049 and still overlaps, so
    // checking the ends alone would miss it. A blank last number leaves the first to be checked
    // alone, as with 990.
    for (const Caso& c : casos)
        EXPECT_EQ(conflicto(c.clase, c.n, c.desde, c.hasta, c.excluida), c.esperado) << c.que;
}

TEST_P(ReglasChequeras, WithoutTheFormatColumnBothKindsAreOne) {
    chequera("123/4", "1000", "1049", Value(std::int16_t{0}));
    admin->execute("ALTER TABLE IEBANCOSCHEQUERAS DROP COLUMN BCQ_CAUT_FORMATO");
    EXPECT_FALSE(treasury::TieneFormatoChequeras(*admin));
    // The same question had no conflict while the column existed. Without it nothing separates
    // e-cheques from the rest, so the range of the ordinary chequebook now counts.
    EXPECT_EQ(conflicto(10, "1040", "1040", "1100"), "Desde:1000-Hasta:1049");
    // The format comes from the bank account alone.
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", std::int16_t{7}},
                  {"BCT_CODIGOCTACTE", "123/4"},
                  {"BCT_CAUT_FORMATO", std::int16_t{12}}});
    // The account leads to format 12 and this is its book; its letter "0" agrees with the normal
    // class asked for below.
    libro("0", Value(1050), Value(1049), Value(1049));
    EXPECT_TRUE(
        treasury::EsChequeraFormatoAutomatico(*admin, 2, 7, "123/4", Value(), Value(std::int16_t{0})));
}

TEST_P(ReglasChequeras, ThePreviousChequebookMustBeUsedUpBeforeTheBookIsReset) {
    struct Caso {
        const char* que;
        const char* letra;
        // Next number to give, last number of the book and last one printed. With 1050 after 1049
        // the book is used up; with 1049 and 1049 one number remains; printed up to 1045 leaves
        // four cheques unprinted.
        std::int32_t proximo, ultimo, impreso;
        std::uint8_t clase;
        const char* rechazo;
        const char* libroDespues;
    } casos[] = {
        {"used up and printed", "0", 1050, 1049, 1049, 0, "", "2000/2049/1999/0"},
        {"used up, not all printed", "0", 1050, 1049, 1045, 0,
         "La chequera ANTERIOR AUN TIENE Números SIN IMPRIMIR\r\nFormato:12", "1050/1049/1045/0"},
        {"the last number still to give, printed or not", "0", 1049, 1049, 1049, 0,
         "La chequera ANTERIOR AUN TIENE Números DISPONIBLES\r\nFormato:12", "1049/1049/1049/0"},
        {"a deferred book and a normal chequebook", "1", 1020, 1049, 1019, 0, "", "1020/1049/1019/1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The previous case leaves its book behind, changed or not, and a second row for format 12
        // would confuse the reading.
        admin->execute("DELETE FROM IETCOMPROBSUC");
        libro(c.letra, Value(c.proximo), Value(c.ultimo), Value(c.impreso));
        std::optional<treasury::LibroFormato> l = treasury::LeerLibroFormato(*admin, 12);
        ASSERT_TRUE(l);
        // The previous chequebook is checked only if its class matches the new one. In the last
        // case a deferred book meets a normal chequebook, so there is no refusal even though
        // numbers remain.
        const std::string previa =
            treasury::ClaseLibroCoincide(*l, c.clase) ? treasury::VerificarChequeraAnterior(*l, "\r\n") : "";
        EXPECT_EQ(previa, c.rechazo);
        EXPECT_EQ(renovar("2000", "2049", c.clase), c.rechazo);
        // An accepted renewal starts at 2000 with 1999 as the last printed, one less than the
        // first. A refused one leaves the book as it was, and so does one for a different class.
        EXPECT_EQ(numeracion(), c.libroDespues);
    }
}

TEST_P(ReglasChequeras, ANewFormatBookTakesTheChequebooksRange) {
    prueba::fila(*admin, "IETCOMPROBTCODIGO",
                 {{"TCC_TIPO", "FC"}, {"TCC_CODIGO", "12"}, {"TCC_NUMERADOR", 3}, {"TCC_TOPENUMERADOR", 7}});
    // There is no book yet, so there is no previous chequebook to check and a row is inserted.
    EXPECT_EQ(renovar("501", "600", 1), "");
    db::RecordSet rs =
        admin->query("SELECT * FROM IETCOMPROBSUC WHERE TCO_TIPO = 'FC' AND TCO_SUCURSAL = 12");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs["TCO_LETRA"].toText(), "1");
    // The 3 after "UEN" comes from the numerator of the format's code row planted above.
    EXPECT_EQ(rs["TCO_DESCRIPCION"].toText(), "UEN 3 CHEQUERA 7 123/4");
    EXPECT_EQ(rs["TCO_NUMEROINICIO"].toInt32(), 501);
    EXPECT_EQ(rs["TCO_NUMEROFINAL"].toInt32(), 600);
    // One less than the first number, 501 - 1, which means that nothing has been printed yet.
    EXPECT_EQ(rs["TCO_NUMEROIMPRESO"].toInt32(), 500);
    // Both ends count: 600 - 501 + 1 = 100.
    EXPECT_EQ(rs["TCO_CANTIDADEMISION"].toInt32(), 100);
    EXPECT_EQ(rs["TCO_VENCIMIENTO"].toDate().dateOnly(), db::DateTime::date(2050, 12, 31));
    EXPECT_EQ(rs["TCO_ULTIMAEMISION"].toDate().dateOnly(), db::DateTime::date(2024, 12, 1));
    EXPECT_EQ(rs["TCO_PRENUMERADO"].toInt32(), 1);
    // The description stops at 30 characters: the first 18 are taken by the text before the
    // account, which leaves room for 12 of its 19 digits.
    EXPECT_EQ(treasury::DescripcionLibroFormato(12, 7, "1234567890123456789"),
              "UEN 12 CHEQUERA 7 123456789012");
}

TEST_P(ReglasChequeras, TheWorkingChequebookOfAnAutomaticFormatIsNotDeleted) {
    prueba::fila(*admin, "IEBANCOSCUENTA",
                 {{"BCT_CODIGOBANCO", std::int16_t{7}},
                  {"BCT_CODIGOCTACTE", "123/4"},
                  {"BCT_CAUT_FORMATO", std::int16_t{12}}});
    libro("0", Value(1050), Value(1049), Value(1049));
    const Value normal(std::int16_t{0}), diferido(std::int16_t{1});
    // The chequebook's own format is 0, so the 12 of its bank account decides.
    EXPECT_TRUE(treasury::EsChequeraFormatoAutomatico(*admin, 2, 7, "123/4", Value(std::int16_t{0}), normal));
    EXPECT_TRUE(
        treasury::EsChequeraFormatoAutomatico(*admin, 2, 7, "123/4", Value(std::int16_t{12}), normal));
    // The book's letter is "0", so a deferred chequebook is not the one it is working through.
    EXPECT_FALSE(treasury::EsChequeraFormatoAutomatico(*admin, 2, 7, "123/4", Value(), diferido));
    EXPECT_FALSE(
        treasury::EsChequeraFormatoAutomatico(*admin, 10, 7, "123/4", Value(std::int16_t{12}), normal));
    // This account has no row with a format and the chequebook brings none, so no automatic format
    // applies.
    EXPECT_FALSE(treasury::EsChequeraFormatoAutomatico(*admin, 2, 7, "999/9", Value(), normal));
}

}  // namespace
