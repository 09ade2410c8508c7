#pragma once
// A zip archive written under a hidden name and put in place only once complete.

#include "platform/archive/ArchiveError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace archive {

// Builds a zip archive. Nothing appears under the final name until commit(): the archive is
// written in a hidden folder of its own beside it (".<name>.tmp-<pid>-<n>", mode 0700, so that not
// even its half-written state is readable by others) and renamed over the final name, so a failure
// or an abandoned writer leaves the final name as it was (absent or the previous archive). A process
// killed part-way leaves that hidden folder; its owner sweeps it later.
class ZipWriter {
  public:
    explicit ZipWriter(std::filesystem::path target, FileMode mode = FileMode::Default);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // A file, stored under nameInArchive ("folder/name" with forward slashes; empty = its own
    // file name). The file is read at commit().
    void addFile(const std::filesystem::path& source, const std::string& nameInArchive = {});
    void addBytes(const std::string& nameInArchive, std::string data);
    // Everything below folder (empty folders too), stored under prefix ("" = at the top).
    void addFolder(const std::filesystem::path& folder, const std::string& prefix = {});

    // Writes the archive and moves it to the final name. Throws ArchiveError.
    void commit();

  private:
    struct Entry {
        std::string name;
        std::variant<std::filesystem::path, std::string, std::monostate> content;  // file, bytes, folder
    };
    void add(Entry entry);
    std::filesystem::path target_;
    FileMode mode_;
    std::vector<Entry> entries_;
    bool committed_ = false;
};

struct ZipEntry {
    std::string name;
    std::uint64_t size = 0;
    bool directory = false;
};

// Reading refuses an empty file (it is no archive, not an empty one) and, entry by entry, what
// passes `limits`; every failure is an ArchiveError naming the archive.
std::vector<ZipEntry> listZip(const std::filesystem::path& zip);
// The contents of one entry, by its exact name.
std::string readZipEntry(const std::filesystem::path& zip, const std::string& name,
                         const Limits& limits = {});
// The same streamed into `destination` (created or replaced; a new file gets `mode`), never held in
// memory whole. A failure leaves no file at `destination`.
void extractZipEntry(const std::filesystem::path& zip, const std::string& name,
                     const std::filesystem::path& destination, const Limits& limits = {},
                     FileMode mode = FileMode::Default);

// Extracts every entry below targetFolder (created if missing) and gives the files written.
// Refuses the whole archive, before writing anything, when an entry's name would leave the folder
// or an entry is a link; a failure part-way removes the files already written.
std::vector<std::filesystem::path> extractZip(const std::filesystem::path& zip,
                                              const std::filesystem::path& targetFolder,
                                              const Limits& limits = {});

}  // namespace archive
