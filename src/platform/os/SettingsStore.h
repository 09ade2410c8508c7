#pragma once
// The per-user settings store in place of the Windows registry (HKEY_CURRENT_USER). One
// private-profile file per user, `$XDG_CONFIG_HOME/Kelvora/settings.ini` (or
// `~/.config/Kelvora/settings.ini`); each registry key under the vendor key "Kelvora" is a
// section named by its path below it ("Kelvora\Loguin" is "[Loguin]"), each string value a
// "name=text" line. Keys and value names ignore case, as in the registry. Every write reaches
// the disk at once and atomically, so a crash never leaves a half-written file.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

class SettingsStore {
  public:
    // The vendor key every key of the program lives under, and the file's folder name.
    static constexpr std::string_view kVendorKey = "Kelvora";

    explicit SettingsStore(std::filesystem::path file);

    // The user's store: $XDG_CONFIG_HOME (when absolute) or $HOME/.config, else the account's
    // home folder from the password database.
    static std::filesystem::path defaultFile();

    const std::filesystem::path& file() const { return file_; }

    // `key` is a full key path below HKEY_CURRENT_USER ("Kelvora\Loguin"); an empty text when the
    // value is missing (the registry's rule for the program's reads).
    std::string read(std::string_view key, std::string_view valueName) const;

    // Writes the value now; creates the folder and file when needed (file mode 0600, since the
    // store is private to the user). Throws std::system_error or std::invalid_argument.
    void write(std::string_view key, std::string_view valueName, std::string_view text) const;

  private:
    std::filesystem::path file_;
};

// `LeerRegistro`: the value of `valueName` under the full key path `subKey` of the current user.
std::string LeerRegistro(const SettingsStore& store, std::string_view subKey, std::string_view valueName);

// `GrabarRegistro`: writes `text` under "Kelvora\" + `subKey` of the current user.
void GrabarRegistro(const SettingsStore& store, std::string_view subKey, std::string_view valueName,
                    std::string_view text);

}  // namespace os
