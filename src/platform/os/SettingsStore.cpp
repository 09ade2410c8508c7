/*
 * Keeps settings as named values in sections of a profile file. Each read or write loads the file
 * again, so the object holds only the path and no cached contents; a write changes one value and
 * saves the profile at once. Both turn the key into a section name through sectionFor, so they
 * agree on where a value lives.
 */
#include "platform/os/SettingsStore.h"

#include "platform/os/ProfileFile.h"
#include "platform/os/Text.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace os {
namespace {

constexpr std::string_view kNoValue = "\x01";  // a default no file can hold, to tell "absent"

// "Kelvora\Loguin" -> "Loguin"; a path outside the vendor key keeps its full name.
std::string sectionFor(std::string_view key) {
    std::string path = localPath(key);  // "\" separators become "/"
    while (!path.empty() && path.front() == '/') path.erase(0, 1);
    while (!path.empty() && path.back() == '/') path.pop_back();
    std::string_view view(path);
    std::size_t slash = view.find('/');
    // The vendor part is dropped only when a slash follows it, so the key "Kelvora" alone keeps
    // its name as the section. The comparison ignores case.
    if (slash != view.npos && equalsNoCase(view.substr(0, slash), SettingsStore::kVendorKey))
        view.remove_prefix(slash + 1);
    std::string section(view);
    // Deeper levels get their backslashes back: "Kelvora\A\B" is stored under "A\B".
    for (char& c : section)
        if (c == '/') c = '\\';
    return section;
}

std::filesystem::path homeFolder() {
    // An empty HOME counts as unset and falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    throw std::system_error(ENOENT, std::generic_category(), "no home folder for the settings store");
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path SettingsStore::defaultFile() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative value is ignored, since it would make the location depend on the working
    // directory.
    if (xdg && *xdg == '/')
        base = xdg;
    else
        base = homeFolder() / ".config";
    return base / std::string(kVendorKey) / "settings.ini";
}

std::string SettingsStore::read(std::string_view key, std::string_view valueName) const {
    ProfileFile profile = ProfileFile::load(file_);
    std::string value = profile.read(sectionFor(key), valueName, kNoValue, std::string::npos);
    return value == kNoValue ? std::string() : value;
}

void SettingsStore::write(std::string_view key, std::string_view valueName, std::string_view text) const {
    // The folder must exist before the save; nothing happens when it is already there.
    std::filesystem::create_directories(file_.parent_path());
    ProfileFile profile = ProfileFile::load(file_);
    profile.write(sectionFor(key), valueName, text);
    profile.save(0600);
}

std::string LeerRegistro(const SettingsStore& store, std::string_view subKey, std::string_view valueName) {
    return store.read(subKey, valueName);
}

void GrabarRegistro(const SettingsStore& store, std::string_view subKey, std::string_view valueName,
                    std::string_view text) {
    // sectionFor strips this prefix again, so "Loguin" written here is read back by LeerRegistro
    // as "Kelvora\Loguin". Pass subKey without the vendor key.
    store.write(std::string(SettingsStore::kVendorKey) + "\\" + std::string(subKey), valueName, text);
}

}  // namespace os
