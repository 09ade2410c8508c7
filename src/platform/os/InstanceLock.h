#pragma once
// The single-instance check: a second copy of the program for the same user is refused while the
// first runs. The first copy holds an exclusive flock() on "<name>.lock" in the user's runtime
// folder ($XDG_RUNTIME_DIR when it is a folder of this user, else a private folder
// "/tmp/<name>-<uid>" created 0700 and checked to be the user's own). The kernel drops the lock when the
// process ends, however it ends, so a crash never leaves a stale lock behind. The descriptor is
// close-on-exec, so programs started from here do not inherit the lock.
#include <filesystem>
#include <string>
#include <string_view>

namespace os {

class InstanceLock {
  public:
    enum class Estado { Adquirido, OtraInstancia, Error };

    // Tries to take the lock for `programName` (the executable name) in `runtimeFolder`, or in the
    // user's runtime folder when it is empty. Never blocks.
    static InstanceLock acquire(std::string_view programName,
                                const std::filesystem::path& runtimeFolder = {});

    static std::filesystem::path defaultRuntimeFolder(std::string_view programName);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    Estado estado() const { return estado_; }
    bool adquirido() const { return estado_ == Estado::Adquirido; }
    // Why the lock could not be checked (Estado::Error); the caller refuses to start then.
    const std::string& error() const { return error_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    InstanceLock() = default;
    Estado estado_ = Estado::Error;
    int fd_ = -1;
    std::filesystem::path file_;
    std::string error_;
};

}  // namespace os
