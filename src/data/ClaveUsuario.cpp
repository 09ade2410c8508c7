/*
 * Hashes user passwords with PBKDF2-HMAC-SHA256, checks typed ones against stored entries and
 * generates random ones. A hashed entry is one text holding a prefix, the iterations, the salt and
 * the hash; hashear writes it and leerHash takes it apart. NormalizarClave is applied both when
 * hashing and when checking, so changing its rule would invalidate entries already stored.
 * HashearClaves adds an upper-case hash whose salt extends the first one's, and
 * VerificarClaveMayusculas uses that link to tell whether the two belong together.
 */
#include "data/ClaveUsuario.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>
#include <vector>

namespace data {

namespace {

constexpr std::string_view kPrefijo = "pbkdf2-sha256$";
constexpr int kLargoSal = 16;
constexpr int kLargoHash = 32;

std::string base64(const unsigned char* datos, int largo) {
    // Four characters for every three bytes begun: 16 bytes give 24 and 32 give 44.
    // EVP_EncodeBlock also writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((largo + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), datos, largo);
    out.resize(n);
    return out;
}

bool desdeBase64(std::string_view texto, std::vector<unsigned char>& out) {
    // The two tests also guarantee the last two characters that the padding count below looks at.
    if (texto.empty() || texto.size() % 4 != 0) return false;
    out.assign(3 * texto.size() / 4, 0);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(texto.data()),
                            static_cast<int>(texto.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as zero bytes: a 16-byte salt comes out of its 24 characters
    // as 18 bytes, and the two "=" signs bring it back to 16.
    size_t relleno = std::count(texto.end() - 2, texto.end(), '=');
    out.resize(static_cast<size_t>(n) - relleno);
    return true;
}

bool derivar(const std::string& clave, const unsigned char* sal, int largoSal, int iteraciones,
             unsigned char* out, int largo) {
    return PKCS5_PBKDF2_HMAC(clave.data(), static_cast<int>(clave.size()), sal, largoSal, iteraciones,
                             EVP_sha256(), largo, out) == 1;
}

// The upper-case hash's salt is the first hash's salt followed by this mark: the two hashes differ
// even when the password has no lower-case letter, and each second hash names the first it belongs to.
constexpr std::string_view kMarcaMayusculas = "USU_CONTRASENIAMAYUSCULAS";

struct Hash {
    int iteraciones = 0;
    std::vector<unsigned char> sal, valor;
};

std::optional<Hash> leerHash(std::string_view guardada) {
    if (!EsClaveHasheada(guardada)) return std::nullopt;
    std::string_view resto = guardada.substr(kPrefijo.size());
    size_t p1 = resto.find('$');
    if (p1 == std::string_view::npos) return std::nullopt;
    size_t p2 = resto.find('$', p1 + 1);
    if (p2 == std::string_view::npos) return std::nullopt;
    Hash h;
    auto [fin, ec] = std::from_chars(resto.data(), resto.data() + p1, h.iteraciones);
    // The number must fill its whole field, so "12x" is refused, as are 0 and negatives.
    if (ec != std::errc() || fin != resto.data() + p1 || h.iteraciones < 1) return std::nullopt;
    if (!desdeBase64(resto.substr(p1 + 1, p2 - p1 - 1), h.sal) || !desdeBase64(resto.substr(p2 + 1), h.valor))
        return std::nullopt;
    // This length decides how many bytes `coincide` derives, so it is held between 1 and 64.
    if (h.valor.empty() || h.valor.size() > 64) return std::nullopt;
    return h;
}

bool coincide(const std::string& texto, const Hash& h) {
    std::vector<unsigned char> calculado(h.valor.size());
    // Iterations, salt and length come from the stored entry, so entries made with another
    // iteration count still verify. A failed derivation counts as no match.
    if (!derivar(texto, h.sal.data(), static_cast<int>(h.sal.size()), h.iteraciones, calculado.data(),
                 static_cast<int>(calculado.size())))
        return false;
    // CRYPTO_memcmp takes the same time wherever the first difference lies.
    return CRYPTO_memcmp(calculado.data(), h.valor.data(), h.valor.size()) == 0;
}

std::vector<unsigned char> salNueva() {
    std::vector<unsigned char> sal(kLargoSal);
    if (RAND_bytes(sal.data(), kLargoSal) != 1)
        throw std::runtime_error("no random bytes for the password salt");
    return sal;
}

std::vector<unsigned char> salMayusculas(std::vector<unsigned char> sal) {
    // The parameter is a copy, so the caller's salt stays as it was; 16 bytes become 41.
    sal.insert(sal.end(), kMarcaMayusculas.begin(), kMarcaMayusculas.end());
    return sal;
}

std::string hashear(const std::string& texto, const std::vector<unsigned char>& sal, int iteraciones) {
    unsigned char hash[kLargoHash];
    if (!derivar(texto, sal.data(), static_cast<int>(sal.size()), iteraciones, hash, kLargoHash))
        throw std::runtime_error("password hashing failed");
    // With 100000 iterations the text is 90 characters for a 16-byte salt and 122 for the 41-byte
    // one; storage that cut it would break the check.
    return std::string(kPrefijo) + std::to_string(iteraciones) + "$" +
           base64(sal.data(), static_cast<int>(sal.size())) + "$" + base64(hash, kLargoHash);
}

}  // namespace

std::string NormalizarClave(std::string_view usuario, std::string_view clave) {
    std::string_view c = os::trimSpaces(clave);
    // Case is dropped for this one user, whose name is itself matched in any case: "abc " becomes
    // "ABC" for it and "abc" for others.
    return os::asciiUpper(os::trimSpaces(usuario)) == "SUPERVISOR" ? os::asciiUpper(c) : std::string(c);
}

bool EsClaveHasheada(std::string_view almacenada) {
    // Only the prefix is looked at, so a true answer does not mean that leerHash will accept the
    // rest.
    return almacenada.substr(0, kPrefijo.size()) == kPrefijo;
}

std::string HashearClave(std::string_view usuario, std::string_view clave, int iteraciones) {
    return hashear(NormalizarClave(usuario, clave), salNueva(), iteraciones);
}

ClaveGuardada HashearClaves(std::string_view usuario, std::string_view clave, int iteraciones) {
    std::string_view recortada = os::trimSpaces(clave);
    // A blank password gives two empty entries, which VerificarClave matches with a blank password
    // only.
    if (recortada.empty()) return {};
    // Drawn once for both hashes: with separate salts VerificarClaveMayusculas could not pair
    // them.
    const std::vector<unsigned char> sal = salNueva();
    return {hashear(NormalizarClave(usuario, recortada), sal, iteraciones),
            hashear(os::upperCase(recortada), salMayusculas(sal), iteraciones)};
}

bool VerificarClave(std::string_view usuario, std::string_view clave, std::string_view almacenada) {
    std::string_view guardada = os::trimSpaces(almacenada);
    const std::string normalizada = NormalizarClave(usuario, clave);
    // Both sides trimmed: an empty (or all-blank) stored password is the empty entry.
    if (guardada.empty()) return normalizada.empty();
    // An entry without the prefix is compared as text, normalised like the typed one. A prefixed
    // entry that leerHash cannot read fails instead of falling back to this comparison.
    if (!EsClaveHasheada(guardada)) return normalizada == NormalizarClave(usuario, guardada);
    std::optional<Hash> h = leerHash(guardada);
    return h && coincide(normalizada, *h);
}

std::optional<bool> VerificarClaveMayusculas(std::string_view clave, const ClaveGuardada& guardada) {
    std::optional<Hash> principal = leerHash(os::trimSpaces(guardada.contrasenia));
    std::optional<Hash> mayusculas = leerHash(os::trimSpaces(guardada.mayusculas));
    // No value means the pair cannot answer, which differs from a wrong password: if the first
    // hash is later replaced alone, its new salt no longer matches the second.
    if (!principal || !mayusculas || mayusculas->sal != salMayusculas(principal->sal)) return std::nullopt;
    return coincide(os::upperCase(clave), *mayusculas);
}

std::string GenerarClaveAleatoria(int largo) {
    // These 56 characters leave out I, O, l, o, 0 and 1, which are easily confused. Bytes from 224
    // up are discarded, as 224 is 4 times 56 and gives each character exactly four byte values.
    static constexpr std::string_view kAlfabeto = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::string out;
    // Discarded bytes can leave a batch of 32 short, so batches are drawn until the length is
    // reached; zero or a negative length gives an empty text.
    while (static_cast<int>(out.size()) < largo) {
        unsigned char b[32];
        if (RAND_bytes(b, sizeof b) != 1) throw std::runtime_error("no random bytes for the password");
        for (unsigned char c : b) {
            // Rejection sampling keeps every character equally likely.
            if (c >= 256 - 256 % kAlfabeto.size()) continue;
            out.push_back(kAlfabeto[c % kAlfabeto.size()]);
            if (static_cast<int>(out.size()) == largo) break;
        }
    }
    return out;
}

}  // namespace data
