#pragma once
// A Windows private-profile ("INI") file with the semantics the program was written against:
//   - "[section]" lines open sections; "key=value" lines inside them; names and values are
//     trimmed of spaces and tabs; a value wholly enclosed in a pair of matching single or double
//     quotes loses them; a line starting with ";" is a comment; lines before the first section
//     and lines that fit no rule are ignored;
//   - sections and keys are found ignoring case; when a name repeats, the first one counts;
//   - a read returns at most `maxChars` characters (255 for the usual 256-character buffer) and
//     the caller's default when the key is absent; a missing or unreadable file reads as empty;
//   - a line ends in LF, CR LF or CR CR LF (a CR LF file converted once more): the CRs before the LF
//     are no part of the line; a CR anywhere else is kept in it;
//   - the text is decoded from the Windows code page (Windows-1252), unless the file starts with
//     a UTF-8 byte-order mark or is well-formed UTF-8 throughout, which a Linux editor writes;
//   - a write replaces the key's line, or adds it at the end of its section, or adds the section
//     at the end of the file, keeping every other line (comments included) as it was, and saves
//     in the file's own code page with CR LF line ends, atomically.
#include "platform/os/Files.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace os {

class ProfileFile {
  public:
    static constexpr std::size_t kDefaultMaxChars = 255;

    // Reads the file; when it is missing or unreadable the result is empty and `error()` says why.
    // `newFileCodePage` is used when the file is saved and held nothing to decide from.
    static ProfileFile load(const std::filesystem::path& file, CodePage newFileCodePage = CodePage::Utf8);
    static ProfileFile fromText(std::string_view bytes);

    const std::filesystem::path& path() const { return path_; }
    const std::error_code& error() const { return error_; }
    CodePage codePage() const { return codePage_; }

    std::string read(std::string_view section, std::string_view key, std::string_view defaultText,
                     std::size_t maxChars = kDefaultMaxChars) const;
    bool contains(std::string_view section, std::string_view key) const;
    // The line (from 1) the key's value is read from; 0 when the key is absent.
    std::size_t lineOf(std::string_view section, std::string_view key) const;

    // Changes the value in memory. Names and values that would break the file's lines (CR, LF,
    // NUL; "=" or a leading "[" or ";" in a key; "]" in a section; empty names) are refused with
    // std::invalid_argument, so that a typed value can never add keys of its own.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // Saves to `path()`; a new file gets `newFileMode`. A file that existed but could not be read
    // is not overwritten: that would lose every line it holds. Throws std::system_error.
    void save(unsigned newFileMode = 0644) const;
    std::string serialize() const;

  private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
        std::size_t line;
    };
    struct SectionSpan {
        std::string name;
        std::size_t header;
        std::size_t last;  // last line that belongs to the section's entries
    };
    void parse();
    const Entry* find(std::string_view section, std::string_view key) const;

    std::filesystem::path path_;
    std::error_code error_;
    CodePage codePage_ = CodePage::Utf8;
    std::vector<std::string> lines_;
    std::vector<Entry> entries_;
    std::vector<SectionSpan> sections_;
};

}  // namespace os
