#include "platform/os/ProfileFile.h"

#include "platform/os/Text.h"

#include <stdexcept>

namespace os {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool hasLineBreak(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

}  // namespace

ProfileFile ProfileFile::load(const std::filesystem::path& file, CodePage newFileCodePage) {
    std::error_code error;
    std::optional<std::string> bytes = readFileBytes(file, error);
    ProfileFile profile = fromText(bytes ? *bytes : std::string());
    if (!bytes || bytes->empty()) profile.codePage_ = newFileCodePage;
    profile.path_ = file;
    profile.error_ = error;
    return profile;
}

ProfileFile ProfileFile::fromText(std::string_view bytes) {
    ProfileFile profile;
    std::string text;
    if (bytes.starts_with(kUtf8Bom)) {
        text = bytes.substr(kUtf8Bom.size());
    } else if (isValidUtf8(bytes)) {
        text = bytes;
    } else {
        profile.codePage_ = CodePage::Windows1252;
        text = cp1252ToUtf8(bytes);
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        // CR CR LF (a CR LF file converted to CR LF once more) ends a line as CR LF does.
        while (line.ends_with('\r')) line.remove_suffix(1);
        profile.lines_.emplace_back(line);
        start = end + 1;
    }
    profile.parse();
    return profile;
}

void ProfileFile::parse() {
    entries_.clear();
    sections_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view line = trimWhitespace(lines_[i]);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            std::size_t close = line.find(']');
            std::string_view name = line.substr(1, close == line.npos ? line.npos : close - 1);
            sections_.push_back({std::string(trimWhitespace(name)), i, i});
            continue;
        }
        if (sections_.empty()) continue;
        std::size_t eq = line.find('=');
        std::string_view key = trimWhitespace(line.substr(0, eq));
        std::string_view value =
            eq == line.npos ? std::string_view() : unquote(trimWhitespace(line.substr(eq + 1)));
        entries_.push_back({sections_.back().name, std::string(key), std::string(value), i});
        sections_.back().last = i;
    }
}

const ProfileFile::Entry* ProfileFile::find(std::string_view section, std::string_view key) const {
    std::string_view wantedSection = trimWhitespace(section);
    std::string_view wantedKey = trimWhitespace(key);
    for (const Entry& entry : entries_)
        if (equalsNoCase(entry.section, wantedSection) && equalsNoCase(entry.key, wantedKey)) return &entry;
    return nullptr;
}

std::string ProfileFile::read(std::string_view section, std::string_view key, std::string_view defaultText,
                              std::size_t maxChars) const {
    const Entry* entry = find(section, key);
    return std::string(utf8Prefix(entry ? std::string_view(entry->value) : defaultText, maxChars));
}

bool ProfileFile::contains(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::size_t ProfileFile::lineOf(std::string_view section, std::string_view key) const {
    const Entry* entry = find(section, key);
    return entry ? entry->line + 1 : 0;
}

void ProfileFile::write(std::string_view section, std::string_view key, std::string_view value) {
    section = trimWhitespace(section);
    key = trimWhitespace(key);
    if (section.empty() || key.empty() || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
        section.find(']') != section.npos || key.find('=') != key.npos || key.front() == '[' ||
        key.front() == ';')
        throw std::invalid_argument("profile name or value cannot be written as one line");

    std::string line = std::string(key) + "=" + std::string(value);
    if (const Entry* entry = find(section, key)) {
        lines_[entry->line] = line;
    } else {
        const SectionSpan* span = nullptr;
        for (const SectionSpan& s : sections_)
            if (equalsNoCase(s.name, section)) {
                span = &s;
                break;
            }
        if (span) {
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(span->last + 1), line);
        } else {
            if (!lines_.empty() && !trimWhitespace(lines_.back()).empty()) lines_.emplace_back();
            lines_.push_back("[" + std::string(section) + "]");
            lines_.push_back(line);
        }
    }
    parse();
}

std::string ProfileFile::serialize() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return codePage_ == CodePage::Windows1252 ? utf8ToCp1252(text) : text;
}

void ProfileFile::save(unsigned newFileMode) const {
    if (error_ && error_ != std::errc::no_such_file_or_directory)
        throw std::system_error(error_, "not overwriting unreadable " + path_.string());
    writeFileAtomic(path_, serialize(), newFileMode);
}

}  // namespace os
