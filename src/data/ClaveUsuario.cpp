#include "data/ClaveUsuario.h"
#include "platform/os/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace data {

namespace {

constexpr std::string_view kPrefijo = "pbkdf2-sha256$";
constexpr int kLargoSal = 16;
constexpr int kLargoHash = 32;

std::string base64(const unsigned char* datos, int largo) {
    std::string out(4 * ((largo + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), datos, largo);
    out.resize(n);
    return out;
}

bool desdeBase64(std::string_view texto, std::vector<unsigned char>& out) {
    if (texto.empty() || texto.size() % 4 != 0) return false;
    out.assign(3 * texto.size() / 4, 0);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(texto.data()),
                            static_cast<int>(texto.size()));
    if (n < 0) return false;
    size_t relleno = std::count(texto.end() - 2, texto.end(), '=');
    out.resize(static_cast<size_t>(n) - relleno);
    return true;
}

bool derivar(const std::string& clave, const unsigned char* sal, int largoSal, int iteraciones,
             unsigned char* out, int largo) {
    return PKCS5_PBKDF2_HMAC(clave.data(), static_cast<int>(clave.size()), sal, largoSal, iteraciones,
                             EVP_sha256(), largo, out) == 1;
}

}  // namespace

std::string NormalizarClave(std::string_view usuario, std::string_view clave) {
    std::string_view c = os::trimSpaces(clave);
    return os::asciiUpper(os::trimSpaces(usuario)) == "SUPERVISOR" ? os::asciiUpper(c) : std::string(c);
}

bool EsClaveHasheada(std::string_view almacenada) {
    return almacenada.substr(0, kPrefijo.size()) == kPrefijo;
}

std::string HashearClave(std::string_view usuario, std::string_view clave, int iteraciones) {
    unsigned char sal[kLargoSal];
    if (RAND_bytes(sal, kLargoSal) != 1) throw std::runtime_error("no random bytes for the password salt");
    unsigned char hash[kLargoHash];
    if (!derivar(NormalizarClave(usuario, clave), sal, kLargoSal, iteraciones, hash, kLargoHash))
        throw std::runtime_error("password hashing failed");
    return std::string(kPrefijo) + std::to_string(iteraciones) + "$" + base64(sal, kLargoSal) + "$" +
           base64(hash, kLargoHash);
}

bool VerificarClave(std::string_view usuario, std::string_view clave, std::string_view almacenada) {
    std::string_view guardada = os::trimSpaces(almacenada);
    const std::string normalizada = NormalizarClave(usuario, clave);
    // Both sides trimmed: an empty (or all-blank) stored password is the empty entry.
    if (guardada.empty()) return normalizada.empty();
    if (!EsClaveHasheada(guardada)) return normalizada == NormalizarClave(usuario, guardada);

    std::string_view resto = guardada.substr(kPrefijo.size());
    size_t p1 = resto.find('$');
    if (p1 == std::string_view::npos) return false;
    size_t p2 = resto.find('$', p1 + 1);
    if (p2 == std::string_view::npos) return false;
    int iteraciones = 0;
    auto [fin, ec] = std::from_chars(resto.data(), resto.data() + p1, iteraciones);
    if (ec != std::errc() || fin != resto.data() + p1 || iteraciones < 1) return false;
    std::vector<unsigned char> sal, esperado;
    if (!desdeBase64(resto.substr(p1 + 1, p2 - p1 - 1), sal) || !desdeBase64(resto.substr(p2 + 1), esperado))
        return false;
    if (esperado.empty() || esperado.size() > 64) return false;
    std::vector<unsigned char> calculado(esperado.size());
    if (!derivar(normalizada, sal.data(), static_cast<int>(sal.size()), iteraciones, calculado.data(),
                 static_cast<int>(calculado.size())))
        return false;
    return CRYPTO_memcmp(calculado.data(), esperado.data(), esperado.size()) == 0;
}

std::string GenerarClaveAleatoria(int largo) {
    static constexpr std::string_view kAlfabeto = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    std::string out;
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
