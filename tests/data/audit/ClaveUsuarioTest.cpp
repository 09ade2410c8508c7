// Stored passwords: salted slow hashes, compared by the login's rule, and the upper-case hash beside them.
#include "data/ClaveUsuario.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

constexpr int kPocas = 1000;  // fast hashes for the tests

struct CasoClave {
    const char* nombre;
    const char* usuario;
    const char* guardada;  // hashed for this user
    const char* tecleada;
    bool acepta;
};

const CasoClave kCasos[] = {
    {"ExactMatch", "OPERADOR", "Secreta9", "Secreta9", true},
    {"OtherUsersNeedTheExactCase", "OPERADOR", "Secreta9", "secreta9", false},
    {"BlanksAroundTheTypedPasswordAreIgnored", "OPERADOR", "Secreta9", "  Secreta9 ", true},
    {"SupervisorInAnyCase", "SUPERVISOR", "Clave.1", "cLAVE.1", true},
    {"SupervisorNameTypedInLowerCase", " supervisor", "Clave.1", "CLAVE.1", true},
    {"WrongPassword", "SUPERVISOR", "Clave.1", "Clave.2", false},
    {"EmptyTypedPassword", "OPERADOR", "Secreta9", "", false},
};

class Clave : public ::testing::TestWithParam<CasoClave> {};

TEST_P(Clave, HashedValueFollowsTheLoginRule) {
    const CasoClave& c = GetParam();
    std::string hash = data::HashearClave(c.usuario, c.guardada, kPocas);
    EXPECT_TRUE(data::EsClaveHasheada(hash));
    EXPECT_EQ(hash.find(c.guardada), std::string::npos);
    EXPECT_EQ(data::VerificarClave(c.usuario, c.tecleada, hash), c.acepta);
    // A row written before passwords were hashed follows the same rule.
    EXPECT_EQ(data::VerificarClave(c.usuario, c.tecleada, c.guardada), c.acepta);
}

INSTANTIATE_TEST_SUITE_P(Casos, Clave, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoClave>& i) {
                             return std::string(i.param.nombre);
                         });

TEST(ClaveUsuario, EachHashHasItsOwnSaltAndKeepsItsIterations) {
    std::string a = data::HashearClave("OPERADOR", "Secreta9", kPocas);
    std::string b = data::HashearClave("OPERADOR", "Secreta9", kPocas);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.rfind("pbkdf2-sha256$1000$", 0), 0u);
    EXPECT_TRUE(data::VerificarClave("OPERADOR", "Secreta9", b));
}

// The login trims both sides: an empty (or all-blank) stored password is the empty entry.
TEST(ClaveUsuario, AnEmptyStoredPasswordMatchesOnlyAnEmptyEntry) {
    for (const char* guardada : {"", "   "})
        for (const char* usuario : {"OPERADOR", "SUPERVISOR"}) {
            SCOPED_TRACE(std::string(usuario) + "/[" + guardada + "]");
            EXPECT_TRUE(data::VerificarClave(usuario, "", guardada));
            EXPECT_TRUE(data::VerificarClave(usuario, "  ", guardada));
            EXPECT_FALSE(data::VerificarClave(usuario, "x", guardada));
        }
}

TEST(ClaveUsuario, MalformedValuesNeverMatch) {
    for (const char* guardada : {"pbkdf2-sha256$", "pbkdf2-sha256$x$AAAA$AAAA", "pbkdf2-sha256$10$@@@@$AAAA",
                                 "pbkdf2-sha256$1000$AAAA"})
        EXPECT_FALSE(data::VerificarClave("OPERADOR", "", guardada)) << guardada;
    std::string hash = data::HashearClave("OPERADOR", "Secreta9", kPocas);
    std::string alterado = hash;
    alterado[alterado.size() - 3] = alterado[alterado.size() - 3] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(data::VerificarClave("OPERADOR", "Secreta9", alterado));
}

// The upper-case hash: any letter case, but the text as it is given (the supervisor dialogs do not
// trim it).
TEST(ClaveUsuario, TheUpperCaseHashTakesAnyLetterCaseAsGiven) {
    const data::ClaveGuardada g = data::HashearClaves("OPERADOR", " Secreta9 ", kPocas);
    EXPECT_TRUE(data::VerificarClave("OPERADOR", "Secreta9", g.contrasenia)) << "stored trimmed";
    EXPECT_FALSE(data::VerificarClave("OPERADOR", "SECRETA9", g.contrasenia)) << "the login's hash is exact";
    struct Caso {
        const char* tecleada;
        bool acepta;
    } casos[] = {
        {"Secreta9", true},   {"SECRETA9", true}, {"sECRETA9", true}, {" Secreta9", false},
        {"Secreta9 ", false}, {"Secreta", false}, {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(data::VerificarClaveMayusculas(c.tecleada, g), std::optional<bool>(c.acepta))
            << "[" << c.tecleada << "]";
}

// Without an upper-case hash that belongs to the row's USU_CONTRASENIA the caller keeps its own
// comparison: none written, the first hash replaced or blanked by a writer that knows only it, a
// clear-text row, a malformed value.
TEST(ClaveUsuario, AnUpperCaseHashThatDoesNotBelongCountsAsNone) {
    const data::ClaveGuardada g = data::HashearClaves("OPERADOR", "Secreta9", kPocas);
    const data::ClaveGuardada otra = data::HashearClaves("OPERADOR", "Secreta9", kPocas);
    const data::ClaveGuardada sinMayusculas[] = {
        {g.contrasenia, ""},
        {data::HashearClave("OPERADOR", "Otra1", kPocas), g.mayusculas},
        {otra.contrasenia, g.mayusculas},
        {"", g.mayusculas},
        {"Secreta9", g.mayusculas},
        {g.contrasenia, "pbkdf2-sha256$1000$AAAA"},
        {g.mayusculas, g.mayusculas},
    };
    for (const data::ClaveGuardada& x : sinMayusculas)
        EXPECT_FALSE(data::VerificarClaveMayusculas("SECRETA9", x).has_value()) << x.contrasenia;
}

TEST(ClaveUsuario, BothHashesOfAPasswordDifferAndAnEmptyOneHasNone) {
    for (const char* usuario : {"OPERADOR", "SUPERVISOR"}) {
        const data::ClaveGuardada g = data::HashearClaves(usuario, "CLAVE1", kPocas);
        EXPECT_NE(g.contrasenia, g.mayusculas) << usuario;
        EXPECT_TRUE(data::EsClaveHasheada(g.mayusculas));
        EXPECT_EQ(g.mayusculas.find("CLAVE1"), std::string::npos);
    }
    for (const char* vacia : {"", "   "}) {
        const data::ClaveGuardada g = data::HashearClaves("OPERADOR", vacia, kPocas);
        EXPECT_EQ(g.contrasenia, "");
        EXPECT_EQ(g.mayusculas, "");
    }
}

TEST(ClaveUsuario, GeneratedPasswordsUseTheAllowedCharacters) {
    std::string a = data::GenerarClaveAleatoria(12), b = data::GenerarClaveAleatoria(12);
    EXPECT_EQ(a.size(), 12u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789"),
              std::string::npos);
}

}  // namespace
