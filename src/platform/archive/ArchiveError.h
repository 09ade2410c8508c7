#pragma once
// The archive layer's error, the safe path of an entry and the limits that keep a damaged or
// hostile archive from filling the memory or the disk.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace archive {

class ArchiveError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The relative path an archive entry may be written to, or nothing when the name could reach
// outside the target folder: absolute, with a drive or UNC prefix, with a ".." component, or
// empty. Backslashes count as separators (archives made on Windows); "." and empty components
// are dropped.
std::optional<std::filesystem::path> safeEntryPath(std::string_view entryName);

// What reading one entry may produce, so that a damaged or hostile archive fills neither the memory
// nor the disk: an entry of more than `maxEntryBytes`, or one that expands more than `maxRatio`
// times its compressed size once past `ratioFreeBytes`, is refused with a message that names it.
// Deflate of real files (a database image, text exports, PDFs) stays far below that ratio; a few
// megabytes made to expand into gigabytes do not.
struct Limits {
    std::uint64_t maxEntryBytes = std::uint64_t{4} << 30;
    std::uint64_t maxRatio = 200;  // 0: no ratio limit
    std::uint64_t ratioFreeBytes = std::uint64_t{16} << 20;
};

// Who may read a file the module writes: as the process's umask gives (0644 as a rule), or the
// owner only (0600), for archives that carry what nobody else may read (a database backup).
enum class FileMode { Default, Private };

namespace detail {
// Counts the bytes of an archive's entries as they come out and throws ArchiveError, before they
// are written, when they pass the limits: the size limit is each entry's, the ratio is judged on
// all that came out so far against `compressedBytes`, what it all comes from (an entry's
// compressed size, or for a stream of entries what has been read of the archive).
class EntryMeter {
  public:
    EntryMeter(const Limits& limits, std::string archiveName);
    // The next entry; one that says it is larger than the limit is refused before it is read.
    void start(std::string entryName, std::optional<std::uint64_t> declaredBytes = std::nullopt);
    void setCompressed(std::uint64_t compressedBytes) { compressed_ = compressedBytes; }
    void add(std::uint64_t bytes);

  private:
    [[noreturn]] void refuse(const std::string& why) const;
    void checkSize(std::uint64_t bytes) const;
    Limits limits_;
    std::string archive_, entry_;
    std::uint64_t compressed_ = 0;
    std::uint64_t entryBytes_ = 0;
    std::uint64_t totalBytes_ = 0;
};

// An empty file is no archive at all (libzip and libarchive would read it as one without entries):
// a backup cut to nothing must not pass for an empty one.
void refuseEmptyFile(const std::filesystem::path& file);

// Why a call of the system failed, in the users' words (the system's own are English).
std::string systemReason(int code);
// An entry's name for a message: a long one (a hostile archive's) cut to its start.
std::string shownName(std::string_view name);

// Creates the parent folders of target/relative and checks that, once links are resolved, the
// file still lies inside target. Gives the full path. Every failure is an ArchiveError.
std::filesystem::path preparedDestination(const std::filesystem::path& target,
                                          const std::filesystem::path& relative,
                                          const std::string& archiveName);
}  // namespace detail

}  // namespace archive
