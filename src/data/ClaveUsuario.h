#pragma once
// User passwords as SEG_USUARIOS keeps them: salted slow hashes in text values,
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
// never the password itself. Two hashes of each password, because the program compares it in two
// ways:
// - USU_CONTRASENIA, for the login: the typed password is trimmed, and for the user "SUPERVISOR"
//   it is taken in upper case (so that user logs in in any letter case); every other user needs
//   the exact case.
// - USU_CONTRASENIAMAYUSCULAS, the password in upper case, for the supervisor dialogs (the text as
//   typed, in upper case: any letter case, but a blank before or after it makes it differ) and for
//   the password change's current-password check (trimmed and in upper case, as the database's
//   text comparison took it). Its salt is the first hash's salt with a fixed mark after it, so a
//   second hash left beside a first one written without it (by a writer that knows only
//   USU_CONTRASENIA) is seen not to belong to it; a row without a second hash that belongs keeps the
//   comparison of the first hash until the password is changed.
// Whoever writes a password (the demo company, the password change) hashes it with HashearClaves
// and writes both values.
//
// An empty stored value is a blanked password (the user must set one on leaving the login's user
// box); compared, it is the empty text, so an empty entry matches it. A stored value that is not a
// hash is a row written before passwords were hashed: it is compared as the clear text it is, by
// the same rule, until the user changes it.
#include <optional>
#include <string>
#include <string_view>

namespace data {

inline constexpr int kIteracionesClave = 210000;

// The text actually hashed for this user: trimmed, upper case for "SUPERVISOR".
std::string NormalizarClave(std::string_view usuario, std::string_view clave);

// A new hash of the password (random salt). Throws std::runtime_error when the system offers no
// random bytes.
std::string HashearClave(std::string_view usuario, std::string_view clave,
                         int iteraciones = kIteracionesClave);

// True when `clave` typed by `usuario` matches the stored value. An empty (or all-blank) stored
// value matches an empty (or all-blank) entry only; a malformed hash never matches.
bool VerificarClave(std::string_view usuario, std::string_view clave, std::string_view almacenada);

// Both stored values of one password.
struct ClaveGuardada {
    std::string contrasenia;  // USU_CONTRASENIA
    std::string mayusculas;   // USU_CONTRASENIAMAYUSCULAS; empty (or Null): none
};

// The two hashes of a new password, with one new salt. An empty (or all-blank) password is stored
// as two empty values. Throws as HashearClave does.
ClaveGuardada HashearClaves(std::string_view usuario, std::string_view clave,
                            int iteraciones = kIteracionesClave);

// `clave` in upper case, as it is given (the caller trims it or not), against the upper-case hash:
// nullopt when the row has no upper-case hash that belongs to its USU_CONTRASENIA, so that the
// caller keeps the comparison the row had.
std::optional<bool> VerificarClaveMayusculas(std::string_view clave, const ClaveGuardada& guardada);

// True when the stored value is a hash of this format.
bool EsClaveHasheada(std::string_view almacenada);

// A random password of `largo` letters and digits (no look-alike characters), for new accounts.
std::string GenerarClaveAleatoria(int largo = 12);

}  // namespace data
