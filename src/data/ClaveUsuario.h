#pragma once
// User passwords as SEG_USUARIOS keeps them: a salted slow hash in one text value,
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>"
// never the password itself. The login's comparison rule is kept: the typed password is trimmed,
// and for the user "SUPERVISOR" it is taken in upper case (so that user logs in in any letter
// case); every other user needs the exact case. Whoever writes a password (the demo company,
// the password change) hashes it with HashearClave so the same rule applies.
//
// An empty stored value is a blanked password (the user must set one on leaving the login's user
// box); compared, it is the empty text, so an empty entry matches it. A stored value that is not a
// hash is a row written before passwords were hashed: it is compared as the clear text it is, by
// the same rule, until the user changes it.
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

// True when the stored value is a hash of this format.
bool EsClaveHasheada(std::string_view almacenada);

// A random password of `largo` letters and digits (no look-alike characters), for new accounts.
std::string GenerarClaveAleatoria(int largo = 12);

}  // namespace data
