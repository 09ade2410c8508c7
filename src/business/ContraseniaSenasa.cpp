/*
 * Turns a deposit's password into its stored text and back, under a 32-byte key that the station's
 * settings hold as hexadecimal. Callers first read or create the key and then hand it to the
 * cipher functions, which keep no state between calls. Decryption takes apart the byte layout that
 * encryption builds, so the prefix, the sizes and the order of the parts must change on both sides
 * together.
 */
#include "business/ContraseniaSenasa.h"

#include "platform/net/Base64.h"

#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace business {

namespace {

constexpr const char* kClave = "Kelvora\\Senasa";
constexpr const char* kValor = "ClaveContrasenias";
constexpr const char* kPrefijo = "v1:";
constexpr int kNonce = 12;
constexpr int kEtiqueta = 16;

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Contexto nuevoContexto() {
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw std::runtime_error("No se pudo preparar el cifrado de la contraseña.");
    return ctx;
}

int valorHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<ClaveSenasa> LeerClaveSenasa(const os::SettingsStore& almacen) {
    const std::string hex = almacen.read(kClave, kValor);
    ClaveSenasa clave{};
    // A value of any other length ends here, which also keeps the index 2 * i + 1 below inside the
    // text.
    if (hex.size() != clave.size() * 2) return std::nullopt;
    for (std::size_t i = 0; i < clave.size(); ++i) {
        const int alto = valorHex(hex[2 * i]), bajo = valorHex(hex[2 * i + 1]);
        if (alto < 0 || bajo < 0) return std::nullopt;
        // The high digit comes first: "a7" gives 10 * 16 + 7 = 167.
        clave[i] = static_cast<unsigned char>(alto * 16 + bajo);
    }
    return clave;
}

ClaveSenasa CrearClaveSenasa(const os::SettingsStore& almacen) {
    // A malformed value reads as no key and is therefore replaced by a new one.
    if (auto existente = LeerClaveSenasa(almacen)) return *existente;
    ClaveSenasa clave{};
    if (RAND_bytes(clave.data(), static_cast<int>(clave.size())) != 1)
        throw std::runtime_error("No se pudo generar la clave de las contraseñas de Senasa.");
    static const char* kDigitos = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : clave) {
        hex += kDigitos[b >> 4];
        hex += kDigitos[b & 15];
    }
    almacen.write(kClave, kValor, hex);
    return clave;
}

std::string CifrarContraseniaSenasa(const ClaveSenasa& clave, const std::string& contrasenia) {
    if (contrasenia.empty()) return {};
    // GCM ciphertext is as long as its plaintext: an 8-byte password takes 12 + 8 + 16 = 36 bytes.
    std::string datos(kNonce + contrasenia.size() + kEtiqueta, '\0');
    auto* p = reinterpret_cast<unsigned char*>(datos.data());
    // GCM loses secrecy and authentication when a nonce repeats under the same key.
    if (RAND_bytes(p, kNonce) != 1) throw std::runtime_error("No se pudo cifrar la contraseña.");
    Contexto ctx = nuevoContexto();
    int n = 0;
    // No nonce length is set because 12 bytes is OpenSSL's default for GCM. The tag can be read
    // only after the final call.
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, clave.data(), p) != 1 ||
        EVP_EncryptUpdate(ctx.get(), p + kNonce, &n,
                          reinterpret_cast<const unsigned char*>(contrasenia.data()),
                          static_cast<int>(contrasenia.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), p + kNonce + n, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kEtiqueta, p + kNonce + contrasenia.size()) != 1)
        throw std::runtime_error("No se pudo cifrar la contraseña.");
    return kPrefijo + net::base64Encode(datos);
}

std::optional<std::string> DescifrarContraseniaSenasa(const ClaveSenasa& clave, const std::string& guardada) {
    if (guardada.empty()) return std::string();
    if (guardada.rfind(kPrefijo, 0) != 0) return std::nullopt;
    std::optional<std::string> datos = net::base64Decode(guardada.substr(3));
    // With fewer than 28 bytes largo would be negative.
    if (!datos || datos->size() < static_cast<std::size_t>(kNonce + kEtiqueta)) return std::nullopt;
    auto* p = reinterpret_cast<unsigned char*>(datos->data());
    const int largo = static_cast<int>(datos->size()) - kNonce - kEtiqueta;
    std::string claro(static_cast<std::size_t>(largo), '\0');
    Contexto ctx = nuevoContexto();
    int n = 0;
    // The tag has to be set before the final call, which checks it; until then claro holds
    // unverified text.
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, clave.data(), p) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(claro.data()), &n, p + kNonce, largo) !=
            1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kEtiqueta, p + kNonce + largo) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(claro.data()) + n, &n) != 1)
        return std::nullopt;
    return claro;
}

}  // namespace business
