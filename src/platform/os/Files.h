#pragma once
// Files and paths. The program builds its paths as the original did, by joining texts with "\"
// (`GLO_Path` + "\Exportaciones\Mails\"); `localPath` turns such a join into a path of this
// system. Windows ignores letter case in file names and the program's names are not steady in
// case ("CertifB4396.rpt", "CERTIFB4396.RPT"), so templates and layouts are found with
// `findFileNoCase`.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Joins the pieces as written ("a\" + "b.txt"), turns every "\" into "/" and collapses repeated
// separators. Nothing else is changed: no case, no drive letters, no "." or "..".
std::string localPath(std::initializer_list<std::string_view> pieces);

template <class... Pieces>
std::string localPath(const Pieces&... pieces) {
    return localPath({std::string_view(pieces)...});
}

// The file of `folder` whose name equals `name` ignoring case (Windows' rule, `equalsNoCase`).
// An exact match wins; among several that differ only in case the lowest in byte order is taken,
// so the answer does not depend on the directory order. Empty when there is none or the folder
// cannot be read.
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name);

// The folder of the running executable (the original's program folder, `App.Path`).
std::filesystem::path programFolder();

// When the file was created: its birth time where the file system keeps one, else its last
// modification (a file copied in, as the tax rolls are, has both at the copy). Empty when the file
// cannot be examined.
std::optional<std::chrono::system_clock::time_point> fechaCreacionArchivo(const std::filesystem::path& file);

// The files of `folder` (not its sub-folders) whose names match one of the ";"-separated
// patterns ("*.txt;*.lst", "?" and "*" wildcards, letter case ignored), sorted by name ignoring
// case, as a file list box shows them. Empty when the folder cannot be read.
std::vector<std::string> listarArchivos(const std::filesystem::path& folder, std::string_view patrones);

// The whole file, or empty when it cannot be opened or read (`error` says why).
std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::error_code& error);

// Replaces the file with `bytes` so that readers see the old or the new content, never a part:
// a temporary file in the same folder is written, flushed to disk and renamed over the target.
// The target keeps its permissions; a new file gets `newFileMode`. Throws std::system_error.
// `durable` false skips the two syncs, for records the next write replaces (a copy of an exchange):
// readers still never see a part, but a power cut may leave the previous content.
void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, unsigned newFileMode = 0644,
                     bool durable = true);

// A new folder only the owner may enter (0700), under the system's temporary folder, named
// `prefix` followed by random characters: no other run or user shares it. Throws std::system_error.
std::filesystem::path createPrivateTempFolder(std::string_view prefix);

enum class CodePage { Utf8, Windows1252 };

// A text file written line by line with CR LF line ends, in UTF-8 or in the Windows code page
// (dot-matrix pages, COT files and CSV exports). Text given to it is UTF-8. Opening replaces an
// earlier file. Every failure throws std::system_error, including the last flush on `close`;
// closing in the destructor after an error does not throw, so call `close` to learn the outcome.
class TextFileWriter {
  public:
    TextFileWriter(const std::filesystem::path& file, CodePage codePage);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    void write(std::string_view text);      // as given; LF becomes CR LF
    void writeLine(std::string_view text);  // text, then CR LF
    // Hands what was written so far to the file (a log that must survive a crash of the program).
    void flush();
    void close();

  private:
    std::filesystem::path file_;
    CodePage codePage_;
    int fd_ = -1;
    std::string buffer_;
    bool lastWasCr_ = false;
};

// Writes a whole text at once with CR LF line ends in the given code page (atomically).
void writeTextFileCrLf(const std::filesystem::path& file, std::string_view text, CodePage codePage);

}  // namespace os
