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

// An archive that ends before its own records say, in the same words from every reader.
inline constexpr const char* kCutArchive = "el archivo comprimido está cortado (incompleto)";

// Whether the file starts as a zip does (a local header's signature, or an empty zip's end record).
bool startsAsZip(const std::filesystem::path& file);
// Whether a zip's end record (22 bytes and a comment of up to 65,535) is whole somewhere in its last
// bytes; bytes after it are allowed, as the zip readers allow them.
bool zipEndRecordWhole(const std::filesystem::path& file);

enum class EntryKind { File, Folder, Link, Other };

struct EntryInfo {
    std::string name;
    EntryKind kind = EntryKind::Other;
    bool encrypted = false;
};

// A failure of a call of the system under the library: the message up to the reason, and the errno,
// which the archive layer tells in the users' words.
class SystemFailure : public std::runtime_error {
  public:
    SystemFailure(const std::string& prefix, int code)
        : std::runtime_error(prefix + "error del sistema " + std::to_string(code)),
          prefix_(prefix),
          code_(code) {}
    const std::string& prefix() const { return prefix_; }
    int code() const { return code_; }

  private:
    std::string prefix_;
    int code_;
};

// Sequential reading of an archive of any format libarchive knows. Throws std::runtime_error
// with a message naming the file and, in the users' words, the library's fault (never its English
// text), or SystemFailure.
class Reader {
  public:
    explicit Reader(const std::filesystem::path& file);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The next entry's header; false at the end of the archive. A zip whose end record is missing or
    // cut short (its entries read by their own headers) is refused there, as the zip readers refuse it.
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
