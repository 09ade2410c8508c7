#pragma once
// The unpacking of a received archive into a folder, refused whole when an entry is unsafe.

#include "platform/archive/ArchiveError.h"

#include <filesystem>
#include <vector>

namespace archive {

// Unpacks a received archive of any format libarchive reads (zip, rar, 7z, tar with its
// compressions, ...) into targetFolder (created if missing) and gives the files written, in
// archive order. Regular files and folders only: the whole archive is refused, before anything
// is written, when an entry's name would leave the folder, or an entry is a link, a device or
// encrypted. An empty file is refused, and so is an entry past `limits` (the ratio is judged on what
// has been read of the archive so far: a stream of entries tells no compressed size of its own).
// A failure part-way removes the files already written.
std::vector<std::filesystem::path> unpackArchive(const std::filesystem::path& archiveFile,
                                                 const std::filesystem::path& targetFolder,
                                                 const Limits& limits = {});

}  // namespace archive
