#include "platform/os/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {
namespace {

std::string errnoText(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The /tmp fallback is shared by every user: the folder must be a real folder, ours, and closed
// to others, or someone could pre-create it or plant a link in it.
bool ensurePrivateFolder(const std::filesystem::path& folder, std::string& error) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = errnoText("mkdir " + folder.string());
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        error = errnoText("lstat " + folder.string());
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        error = folder.string() + " is not a private folder of this user";
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path InstanceLock::defaultRuntimeFolder(std::string_view programName) {
    // A runtime folder inherited from another account (after su) is not ours: use the fallback.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    if (runtime && *runtime == '/' && ::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode) &&
        st.st_uid == ::getuid())
        return runtime;
    return std::filesystem::path("/tmp") / (std::string(programName) + "-" + std::to_string(::getuid()));
}

InstanceLock InstanceLock::acquire(std::string_view programName, const std::filesystem::path& runtimeFolder) {
    InstanceLock lock;
    std::filesystem::path folder = runtimeFolder.empty() ? defaultRuntimeFolder(programName) : runtimeFolder;
    bool shared = runtimeFolder.empty() && folder.parent_path() == "/tmp";
    if (shared && !ensurePrivateFolder(folder, lock.error_)) return lock;
    lock.file_ = folder / (std::string(programName) + ".lock");
    lock.fd_ = ::open(lock.file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock.fd_ < 0) {
        lock.error_ = errnoText("open " + lock.file_.string());
        return lock;
    }
    int rc;
    do rc = ::flock(lock.fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        lock.estado_ = Estado::Adquirido;
        // The holder's pid, for whoever looks at the file; the lock itself is what counts.
        std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(lock.fd_, 0) == 0) (void)!::write(lock.fd_, pid.data(), pid.size());
    } else if (errno == EWOULDBLOCK) {
        lock.estado_ = Estado::OtraInstancia;
        ::close(lock.fd_);
        lock.fd_ = -1;
    } else {
        lock.error_ = errnoText("flock " + lock.file_.string());
        ::close(lock.fd_);
        lock.fd_ = -1;
    }
    return lock;
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : estado_(other.estado_), fd_(other.fd_), file_(std::move(other.file_)), error_(std::move(other.error_)) {
    other.fd_ = -1;
    other.estado_ = Estado::Error;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        estado_ = other.estado_;
        fd_ = other.fd_;
        file_ = std::move(other.file_);
        error_ = std::move(other.error_);
        other.fd_ = -1;
        other.estado_ = Estado::Error;
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace os
