#pragma once
// The SENASA web-service password of a deposit, kept in DEPOSITOS only in an encrypted form:
// AES-256-GCM (authenticated: a changed or foreign value never decrypts into a wrong password) with a
// fresh random nonce per value, stored as "v1:" and the base64 of nonce, ciphertext and tag. The key
// never goes into the database: each station keeps it in its protected settings store (file mode
// 0600), value "ClaveContrasenias" of "Kelvora\Senasa", 64 hexadecimal characters. The deposit form
// and the SENASA client use this one scheme.
#include "platform/os/SettingsStore.h"

#include <array>
#include <optional>
#include <string>

namespace business {

using ClaveSenasa = std::array<unsigned char, 32>;

// The station's key; nothing when it has none or the value is malformed.
std::optional<ClaveSenasa> LeerClaveSenasa(const os::SettingsStore& almacen);
// Gives the station a new random key unless it has one (the installation copies it to the other
// stations); the key it keeps.
ClaveSenasa CrearClaveSenasa(const os::SettingsStore& almacen);

// The stored form of a password ("" stays ""); raises when the random source fails.
std::string CifrarContraseniaSenasa(const ClaveSenasa& clave, const std::string& contrasenia);
// The password of a stored form; nothing when the value was not made with this key or was altered.
std::optional<std::string> DescifrarContraseniaSenasa(const ClaveSenasa& clave, const std::string& guardada);

}  // namespace business
