#pragma once

// libarchive declares a global `struct archive`, which cannot live beside our namespace of the
// same name; this reader keeps the library in one translation unit of its own.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace orv_libarchive {

enum class EntryKind { File, Folder, Link, Other };

struct EntryInfo {
    std::string name;
    EntryKind kind = EntryKind::Other;
    bool encrypted = false;
};

// Sequential reading of an archive of any format libarchive knows. Throws std::runtime_error
// with a message naming the file.
class Reader {
  public:
    explicit Reader(const std::filesystem::path& file);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The next entry's header; false at the end of the archive.
    bool next(EntryInfo& info);
    // The current entry's data, sparse holes written as zeros. `before(bytes)` is told of every
    // block before it is written (and may throw to stop there).
    void copyData(std::ostream& out, const std::function<void(std::uint64_t bytes)>& before = {});
    // Bytes read of the archive file so far.
    std::uint64_t bytesRead() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orv_libarchive
