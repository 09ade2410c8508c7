#pragma once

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

namespace detail {
// Creates the parent folders of target/relative and checks that, once links are resolved, the
// file still lies inside target. Gives the full path.
std::filesystem::path preparedDestination(const std::filesystem::path& target,
                                          const std::filesystem::path& relative,
                                          const std::string& archiveName);
}  // namespace detail

}  // namespace archive
