/*
 * Finds, lists, reads and replaces files through POSIX calls and std::filesystem. A folder that
 * cannot be read gives an empty result in lookups and listings, readFileBytes reports through its
 * error argument, and the writing side throws std::system_error. Whole-file writes go to a
 * temporary file that is renamed over the target. TextFileWriter instead truncates its target on
 * opening and gathers encoded text in a buffer, which goes out once it holds 64 KiB, on flush or
 * on close.
 */
#include "platform/os/Files.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace os {
namespace {

[[noreturn]] void throwErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// write() may accept fewer bytes than offered, so the view is shortened by what was taken until
// nothing is left. An interrupted call repeats the same piece.
void writeAll(int fd, std::string_view bytes, const std::string& what) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throwErrno(what);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string encode(std::string_view text, CodePage codePage) {
    return codePage == CodePage::Windows1252 ? utf8ToCp1252(text) : std::string(text);
}

}  // namespace

std::string localPath(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (std::string_view piece : pieces) {
        for (char c : piece) {
            if (c == '\\') c = '/';
            // The test looks at what was already joined, not at the current piece, so separators
            // also collapse across a join: "a\" + "\b.txt" gives "a/b.txt".
            if (c == '/' && !out.empty() && out.back() == '/') continue;
            out += c;
        }
    }
    return out;
}

std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& folder,
                                                    std::string_view name) {
    std::error_code ec;
    std::filesystem::path exact = folder / std::string(name);
    if (std::filesystem::exists(exact, ec)) return exact;
    std::optional<std::filesystem::path> best;
    // A folder that cannot be opened and a step that fails both set `ec` and end the loop, so
    // neither throws.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (!equalsNoCase(candidate, name)) continue;
        if (!best || candidate < best->filename().string()) best = it->path();
    }
    return best;
}

std::filesystem::path programFolder() {
    std::error_code ec;
    // The kernel keeps this link on the running executable, so the answer depends neither on the
    // working directory nor on how the program was called.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::system_error(ec, "program folder");
    return exe.parent_path();
}

std::vector<std::string> listarArchivos(const std::filesystem::path& folder, std::string_view patrones) {
    std::vector<std::string> patterns;
    // `end` is capped at the text's size, so after the last piece `start` is size + 1 and the loop
    // ends. "*.txt; *.lst;" gives two patterns: blanks are trimmed and the empty piece after the
    // last ";" is dropped.
    for (std::size_t start = 0; start <= patrones.size();) {
        std::size_t end = std::min(patrones.find(';', start), patrones.size());
        std::string_view p = trimWhitespace(patrones.substr(start, end - start));
        if (!p.empty()) patterns.emplace_back(p);
        start = end + 1;
    }
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A failed check sets `ec`, but the increment that follows resets it, so one entry that
        // cannot be examined does not end the listing.
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().filename().string();
        // FNM_PERIOD keeps wildcards from matching a leading dot: "*" leaves out ".x", while ".*"
        // finds it.
        for (const std::string& pattern : patterns)
            if (::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) {
                names.push_back(std::move(name));
                // Leaving here lists a name once even if several patterns match, and `name` has
                // just been moved from.
                break;
            }
    }
    auto key = [](const std::string& name) { return upperCase(name); };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        std::string ka = key(a), kb = key(b);
        // Names that differ only in case fall back to byte order, so "A.txt" comes before "a.txt"
        // whatever the directory order.
        return ka != kb ? ka < kb : a < b;
    });
    return names;
}

std::optional<std::chrono::system_clock::time_point> fechaCreacionArchivo(const std::filesystem::path& file) {
    struct statx st {};
    if (::statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &st) != 0) return std::nullopt;
    // statx can succeed without a birth time; only the returned mask tells whether stx_btime was
    // filled.
    const struct statx_timestamp& t = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_mtime;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(t.tv_sec) +
                                                                        std::chrono::nanoseconds(t.tv_nsec)));
}

std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::error_code& error) {
    error.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    std::string out;
    char buffer[65536];
    // Reads until end of file. A failure part-way discards what was read, so a returned text is
    // the content up to the end; an empty file gives an empty string, not nullopt.
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is taken before close(), which may change it.
            error.assign(errno, std::generic_category());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

void writeFileAtomic(const std::filesystem::path& file, std::string_view bytes, unsigned newFileMode,
                     bool durable) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent; "." keeps the temporary file in the folder where the
    // rename will land.
    if (folder.empty()) folder = ".";
    // rename() works only within one file system, hence the same folder. For "datos.txt" the
    // template is ".datos.txt.XXXXXX", and mkstemp writes the final name into `temp` itself.
    std::string temp = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) throwErrno("create temporary file in " + folder.string());
    try {
        struct stat st {};
        mode_t mode =
            ::stat(file.c_str(), &st) == 0 ? (st.st_mode & 07777) : static_cast<mode_t>(newFileMode);
        // mkstemp creates the file for its owner only. fchmod is not subject to the umask, and it
        // comes before the rename so that the target never appears with the temporary permissions.
        if (::fchmod(fd, mode) != 0) throwErrno("chmod " + temp);
        writeAll(fd, bytes, "write " + temp);
        // The content has to be on disk before the rename, or a power cut could leave the target's
        // name on incomplete data.
        if (durable && ::fsync(fd) != 0) throwErrno("fsync " + temp);
        if (::close(fd) != 0) {
            // Linux releases the descriptor even when close() reports an error, so the handler
            // below must not close it again.
            fd = -1;
            throwErrno("close " + temp);
        }
        fd = -1;
        if (::rename(temp.c_str(), file.c_str()) != 0) throwErrno("rename to " + file.string());
    } catch (...) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (!durable) return;
    // The rename is durable only once the folder itself reaches the disk.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

TextFileWriter::TextFileWriter(const std::filesystem::path& file, CodePage codePage)
    : file_(file), codePage_(codePage) {
    fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) throwErrno("open " + file.string());
}

TextFileWriter::~TextFileWriter() {
    if (fd_ < 0) return;
    try {
        close();
    } catch (const std::system_error&) {
        // Reported only to callers of close(); a destructor must not throw.
    }
}

void TextFileWriter::write(std::string_view text) {
    if (fd_ < 0) throw std::system_error(EBADF, std::generic_category(), "write " + file_.string());
    // Straight into the buffer: large exports write hundreds of thousands of lines, mostly plain ASCII.
    std::string encoded;
    if (codePage_ == CodePage::Windows1252 &&
        !std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        encoded = utf8ToCp1252(text);
        // `text` now views `encoded`, which is declared outside this block because it must last
        // through the loop below.
        text = encoded;
    }
    // CR and LF are single bytes in every code page here, so the line ends can follow the encoding.
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        const std::string_view tramo = text.substr(0, lf);
        if (!tramo.empty()) {
            buffer_.append(tramo);
            lastWasCr_ = tramo.back() == '\r';
        }
        if (lf == std::string_view::npos) break;
        // lastWasCr_ survives between calls, so a CR LF split over two writes stays one line end:
        // "a\r" and then "\n" give "a\r\n", not "a\r\r\n".
        if (!lastWasCr_) buffer_ += '\r';
        buffer_ += '\n';
        lastWasCr_ = false;
        text.remove_prefix(lf + 1);
    }
    if (buffer_.size() >= 65536) flush();
}

void TextFileWriter::writeLine(std::string_view text) {
    write(text);
    write("\n");
}

void TextFileWriter::flush() {
    if (fd_ < 0 || buffer_.empty()) return;
    writeAll(fd_, buffer_, "write " + file_.string());
    buffer_.clear();
}

void TextFileWriter::close() {
    if (fd_ < 0) return;
    int fd = fd_;
    try {
        flush();
    } catch (...) {
        ::close(fd);
        fd_ = -1;
        throw;
    }
    // Cleared before the descriptor is closed, so a failure here does not make the destructor
    // close it a second time.
    fd_ = -1;
    if (::close(fd) != 0) throwErrno("close " + file_.string());
}

void writeTextFileCrLf(const std::filesystem::path& file, std::string_view text, CodePage codePage) {
    writeFileAtomic(file, encode(toCrLf(text), codePage));
}

std::filesystem::path createPrivateTempFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp replaces the X's in `pattern` itself, so after success it holds the real folder
    // name.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

}  // namespace os
