/*
 * Guards the extraction of archives: it turns entry names into relative paths, meters the bytes
 * that come out and prepares each destination on disk. The name check works on text alone, while
 * preparedDestination looks at the real folders and their links, so neither replaces the other.
 * EntryMeter keeps running counts between calls: start opens an entry, setCompressed gives the
 * base for the ratio, and add has to be called before each block is written. Refusals are thrown
 * as ArchiveError, except that a bad name gives an empty optional.
 */
#include "platform/archive/ArchiveError.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

namespace archive {

std::optional<std::filesystem::path> safeEntryPath(std::string_view name) {
    // System calls end a name at its first NUL, so the path opened would differ from the one
    // checked here.
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::string n(name);
    // Done before the checks below, so that "..\x" is split and refused just like "../x".
    for (char& c : n)
        if (c == '\\') c = '/';
    if (n.front() == '/') return std::nullopt;  // absolute, or a UNC "\\server" name
    // Refuses "C:x" as well as "C:/x"; a colon in any other position is let through.
    if (n.size() >= 2 && std::isalpha(static_cast<unsigned char>(n[0])) && n[1] == ':') return std::nullopt;
    std::filesystem::path out;
    std::size_t pos = 0;
    // Goes component by component: "a/./b//c.txt" becomes a/b/c.txt. Any ".." refuses the whole
    // name, even in "a/../b", which would stay inside the target.
    while (pos <= n.size()) {
        std::size_t slash = n.find('/', pos);
        std::string part = n.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") out /= part;
        // Has to leave before the next line: npos + 1 wraps to 0 and the loop would start over.
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    // Names such as "." or "./" lose all their components and leave no file to write.
    if (out.empty()) return std::nullopt;
    return out;
}

namespace detail {

EntryMeter::EntryMeter(const Limits& limits, std::string archiveName)
    : limits_(limits), archive_(std::move(archiveName)) {}

void EntryMeter::refuse(const std::string& why) const {
    throw ArchiveError("El archivo comprimido " + archive_ + " no se descomprime: la entrada " + entry_ +
                       " " + why);
}

void EntryMeter::checkSize(std::uint64_t bytes) const {
    // An entry of exactly the limit passes. The message shows whole megabytes, rounded down.
    if (bytes > limits_.maxEntryBytes)
        refuse("supera el tamaño permitido (" + std::to_string(limits_.maxEntryBytes >> 20) + " MB)");
}

// Only the entry's own count restarts; totalBytes_ carries on, so the ratio covers many small
// entries together. A declared size is just an early test, since add counts the real bytes anyway.
void EntryMeter::start(std::string entryName, std::optional<std::uint64_t> declaredBytes) {
    entry_ = std::move(entryName);
    entryBytes_ = 0;
    if (declaredBytes) checkSize(*declaredBytes);
}

void EntryMeter::add(std::uint64_t bytes) {
    entryBytes_ += bytes;
    totalBytes_ += bytes;
    checkSize(entryBytes_);
    // Also keeps the division below from dividing by 0.
    if (limits_.maxRatio == 0) return;
    // Dividing first detects a product that would overflow 64 bits, and the allowance then becomes
    // the largest value. With the default limits, 1 MiB compressed allows 200 MiB, while 10 KiB
    // would allow only about 2 MiB and so gets the 16 MiB free amount.
    std::uint64_t allowed = compressed_ > ~std::uint64_t{0} / limits_.maxRatio
                                ? ~std::uint64_t{0}
                                : std::max(limits_.ratioFreeBytes, compressed_ * limits_.maxRatio);
    if (totalBytes_ > allowed)
        refuse("se expande más de " + std::to_string(limits_.maxRatio) +
               " veces su tamaño comprimido: el archivo está dañado o fue armado para llenar el disco");
}

void refuseEmptyFile(const std::filesystem::path& file) {
    std::error_code ec;
    // A file that is missing or cannot be examined passes without an error here; only a regular
    // file known to hold 0 bytes is refused.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec)
        throw ArchiveError("El archivo comprimido " + file.string() +
                           " está vacío (0 bytes): no es un archivo comprimido");
}

std::string systemReason(int code) {
    switch (code) {
        case ENAMETOOLONG:
            return "el nombre es demasiado largo";
        case ENOSPC:
            return "no queda espacio en el disco";
#ifdef EDQUOT
        case EDQUOT:
            return "se superó la cuota del disco";
#endif
        case EACCES:
        case EPERM:
            return "no hay permiso";
        case ENOENT:
            return "no existe";
        case EEXIST:
            return "ya existe";
        case ENOTDIR:
            return "una parte de la ruta no es una carpeta";
        case EISDIR:
            return "es una carpeta";
        case EROFS:
            return "el disco es de sólo lectura";
        case EMFILE:
        case ENFILE:
            return "hay demasiados archivos abiertos";
        case EIO:
            return "falló la lectura o escritura del disco";
        case ELOOP:
            return "la ruta tiene demasiados vínculos";
        default:
            return "error del sistema " + std::to_string(code);
    }
}

std::string shownName(std::string_view name) {
    constexpr std::size_t kShown = 120;
    if (name.size() <= kShown) return std::string(name);
    // Steps back while the first byte cut off is a continuation byte. If a two-byte character
    // fills positions 119 and 120, the cut moves from 120 to 119 and the character is dropped
    // whole.
    std::size_t n = kShown;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;  // a whole UTF-8 character
    return std::string(name.substr(0, n)) + "...";
}

std::filesystem::path preparedDestination(const std::filesystem::path& target,
                                          const std::filesystem::path& relative,
                                          const std::string& archiveName) {
    // Expects relative to be truly relative, as safeEntryPath gives it: joining an absolute path
    // would discard target.
    std::filesystem::path full = target / relative;
    try {
        // Comes first because canonical fails on a path that does not exist.
        std::filesystem::create_directories(full.parent_path());
        // A link already inside the target folder must not carry the file elsewhere.
        auto root = std::filesystem::canonical(target);
        auto parent = std::filesystem::canonical(full.parent_path());
        // Compares whole components, not characters, so /data/out2 does not count as lying inside
        // /data/out. Reaching root.end() means every component of the target was matched.
        auto [rootEnd, unused] = std::mismatch(root.begin(), root.end(), parent.begin(), parent.end());
        (void)unused;
        // The file itself is tested apart, because only its parent was resolved and writing
        // through an existing link would land elsewhere. The ArchiveError thrown here is not a
        // filesystem_error, so the handler below does not catch it.
        if (rootEnd != root.end() || std::filesystem::is_symlink(full))
            throw ArchiveError("El archivo comprimido " + archiveName + " se extraería fuera de la carpeta " +
                               target.string() + ": " + shownName(relative.generic_string()));
    } catch (const std::filesystem::filesystem_error& e) {
        // The file system's words are English and may hold the whole (hostile) name: the archive's own.
        throw ArchiveError("No se pudo extraer " + shownName(relative.generic_string()) +
                           " del archivo comprimido " + archiveName + ": " + systemReason(e.code().value()));
    }
    return full;
}
}  // namespace detail

}  // namespace archive
