#include "platform/archive/ArchiveError.h"

#include <algorithm>
#include <cctype>

namespace archive {

std::optional<std::filesystem::path> safeEntryPath(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::string n(name);
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.front() == '/') return std::nullopt;  // absolute, or a UNC "\\server" name
    if (n.size() >= 2 && std::isalpha(static_cast<unsigned char>(n[0])) && n[1] == ':') return std::nullopt;
    std::filesystem::path out;
    std::size_t pos = 0;
    while (pos <= n.size()) {
        std::size_t slash = n.find('/', pos);
        std::string part = n.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") out /= part;
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

namespace detail {
std::filesystem::path preparedDestination(const std::filesystem::path& target,
                                          const std::filesystem::path& relative,
                                          const std::string& archiveName) {
    std::filesystem::path full = target / relative;
    std::filesystem::create_directories(full.parent_path());
    // A link already inside the target folder must not carry the file elsewhere.
    auto root = std::filesystem::canonical(target);
    auto parent = std::filesystem::canonical(full.parent_path());
    auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), parent.begin(), parent.end());
    (void)unused;
    if (rootEnd != root.end() || std::filesystem::is_symlink(full))
        throw ArchiveError("El archivo comprimido " + archiveName + " se extraería fuera de la carpeta " +
                           target.string() + ": " + relative.generic_string());
    return full;
}
}  // namespace detail

}  // namespace archive
