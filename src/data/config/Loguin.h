#pragma once
// The last company and user chosen at login, kept in the settings store under "Kelvora\Loguin":
// `EmpresaLog`, the 0-based position of the company in the login's list, and `UserLog`, the user
// name in upper case. Missing or unusable values read as their defaults; nothing is reported.
#include "platform/os/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace config {

inline constexpr std::string_view kClaveLoguin = "Kelvora\\Loguin";
inline constexpr std::string_view kSubclaveLoguin = "Loguin";
inline constexpr std::string_view kUsuarioPorDefecto = "SUPERVISOR";

// The position to select in a list of `cantidadEmpresas` companies: empty reads as 0, and so does a
// position beyond the list (or a text that is no position).
int LeerEmpresaLog(const os::SettingsStore& store, int cantidadEmpresas);

// The user to put in the user box: "SUPERVISOR" when empty.
std::string LeerUserLog(const os::SettingsStore& store);

// At a good login: the company position (only when the company did not come from the -E switch;
// pass nullopt then) and the user name as typed, in upper case. Throws when the store cannot be
// written.
void GrabarLoguin(const os::SettingsStore& store, std::optional<int> empresaLog, std::string_view usuario);

}  // namespace config
