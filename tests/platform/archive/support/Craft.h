#pragma once

// Archives written entry by entry, bad ones included, for the unpacking tests. Kept apart from
// the archive namespace because libarchive declares a global struct of that name.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace craft {

struct Entry {
    enum Kind { File, Folder, Symlink, Hardlink } kind = File;
    std::string name;
    std::string data;  // File: contents; Symlink/Hardlink: the target
};

// format: "tar" (ustar), "tar.gz", "zip" or "7z".
void writeArchive(const std::filesystem::path& file, const std::string& format,
                  const std::vector<Entry>& entries);

// A tar holding one sparse file `name` with these contents: only the regions (offset, length) are
// stored, the rest are holes.
void writeSparseTar(const std::filesystem::path& file, const std::string& name, const std::string& contents,
                    const std::vector<std::pair<std::int64_t, std::int64_t>>& regions);

}  // namespace craft
