/*
 * Writes zip archives through libzip and reads them back, turning libzip's failures into
 * ArchiveError with Spanish text. ZipWriter only collects entries until commit(), which builds the
 * archive in a hidden folder beside the target and renames it into place. The readers open the
 * file through openForReading, whose handle is discarded with its scope. Entry data flows through
 * streamIndex, which meters each block before passing it to a sink in memory or on disk.
 * extractZip checks the names and kinds of all entries before it writes the first one.
 */
#include "platform/archive/Zip.h"

#include "platform/archive/LibarchiveReader.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace archive {

namespace {

// Why libzip failed, in the users' words (its own texts are English): its error code, with the
// system's where a call of the system failed.
std::string zipReason(int zipCode, int systemCode) {
    switch (zipCode) {
        case ZIP_ER_NOZIP:
            return "no es un archivo ZIP";
        case ZIP_ER_INCONS:
        case ZIP_ER_COMPRESSED_DATA:
        case ZIP_ER_ZLIB:
            return "el archivo comprimido está dañado";
        case ZIP_ER_CRC:
            return "los datos no coinciden con su control (CRC): el archivo comprimido está dañado";
        case ZIP_ER_EOF:
            return "el archivo comprimido está cortado (termina antes de lo que dice su índice)";
        case ZIP_ER_MULTIDISK:
            return "es parte de un archivo comprimido en varios volúmenes, que el programa no lee";
        case ZIP_ER_COMPNOTSUPP:
            return "usa un método de compresión que el programa no lee";
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return "está protegido con contraseña";
        case ZIP_ER_MEMORY:
            return "no hay memoria suficiente";
        case ZIP_ER_NOENT:
            return "no existe";
        case ZIP_ER_EXISTS:
            return "ya existe";
        case ZIP_ER_RDONLY:
            return "es de sólo lectura";
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
        case ZIP_ER_WRITE:
        case ZIP_ER_SEEK:
        case ZIP_ER_TELL:
        case ZIP_ER_CLOSE:
        case ZIP_ER_RENAME:
        case ZIP_ER_REMOVE:
        case ZIP_ER_TMPOPEN:
            // These codes stand for a failed system call, so the system's own reason says more; a
            // system code of 0 means none was recorded and the general text is used.
            return systemCode != 0 ? detail::systemReason(systemCode)
                                   : "falló la lectura o escritura del disco";
        default:
            return "falla " + std::to_string(zipCode) + " de la biblioteca ZIP";
    }
}

std::string zipErrorText(int code) {
    // zip_open gives back a bare code and leaves the system's reason in errno, so this must run
    // before another call can change errno. For the other codes errno may be left over from
    // something else, and 0 is passed instead.
    return zipReason(code, code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_SEEK ? errno : 0);
}

// Takes both codes from libzip's error object, so errno plays no part. The overloads for an
// archive and for an open entry end here; the object belongs to its handle, so the text must be
// made before that handle is closed.
std::string zipErrorText(zip_error_t* error) {
    return zipReason(zip_error_code_zip(error), zip_error_code_system(error));
}

std::string zipErrorText(zip_t* z) {
    return zipErrorText(zip_get_error(z));
}

std::string zipErrorText(zip_file_t* f) {
    return zipErrorText(zip_file_get_error(f));
}

struct ZipCloser {
    // Discarding drops pending changes without writing them, which suits a read-only handle and
    // also a commit() abandoned by an exception.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

ZipPtr openForReading(const std::filesystem::path& file) {
    detail::refuseEmptyFile(file);
    int code = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!z) {
        // Made before the checks below, since they read the file and could change the errno it
        // depends on.
        std::string reason = zipErrorText(code);
        // libzip finds no index in a zip cut before its end record and calls it no zip at all, or one
        // whose end record is cut damaged: such a file is told as the other reader tells it.
        if ((code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS) && orv_libarchive::startsAsZip(file) &&
            !orv_libarchive::zipEndRecordWhole(file))
            reason = orv_libarchive::kCutArchive;
        throw ArchiveError("No se pudo abrir el archivo comprimido " + file.string() + ": " + reason);
    }
    return ZipPtr(z);
}

// Zip keeps the Unix mode in the upper 16 bits of the external attributes, and only when the
// entry's system is Unix. A link with mode 0120777 has attributes 0xA1FF0000: shifted this gives
// 0xA1FF, masked with S_IFMT 0xA000, which is S_IFLNK. Entries from another system, or whose
// attributes can't be read, count as no link.
bool isLink(zip_t* z, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Sharing the target's parent folder lets the final rename stay on one file system. The process id
// separates processes and the atomic counter separates writers within one: the first call in
// process 812 for /data/a.zip gives /data/.a.zip.tmp-812-0.
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::atomic<int> counter{0};
    return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                   "-" + std::to_string(counter++));
}

unsigned newFileMode(FileMode mode) {
    // The umask still takes bits away from these, and open() applies them only when it creates the
    // file.
    return mode == FileMode::Private ? 0600 : 0666;
}

// A file descriptor closed with its scope.
class Fd {
  public:
    // Takes ownership, and accepts the -1 of a failed open() so that the caller can test get()
    // afterwards.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool close() {
        int fd = fd_;
        // Cleared before closing, so the destructor can't close the same number again, even when
        // this close fails. The result matters because some write errors only show up at close.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

void writeAll(int fd, const char* data, std::size_t size, const std::filesystem::path& file) {
    while (size > 0) {
        // write() may take less than it was given: if it takes 40000 of 65536 bytes, the loop goes
        // on with the other 25536. An interrupted call wrote nothing and is simply repeated.
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw ArchiveError("No se pudo escribir " + file.string() + ": " + detail::systemReason(errno));
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// libzip writes no file for an archive without entries; an empty archive is its end record alone.
void writeEmptyZip(const std::filesystem::path& file, FileMode mode) {
    // The 18 bytes after the four given are zeroed by the initialisation, so the record counts no
    // entries.
    static const char record[22] = {'P', 'K', 5, 6};
    Fd out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, newFileMode(mode)));
    if (out.get() < 0)
        throw ArchiveError("No se pudo escribir " + file.string() + ": " + detail::systemReason(errno));
    writeAll(out.get(), record, sizeof record, file);
    // Closed by hand because the destructor has no way to report an error.
    if (!out.close())
        throw ArchiveError("No se pudo escribir " + file.string() + ": " + detail::systemReason(errno));
}

}  // namespace

ZipWriter::ZipWriter(std::filesystem::path target, FileMode mode) : target_(std::move(target)), mode_(mode) {}

// There is nothing on disk to undo here, since adding entries creates no file.
ZipWriter::~ZipWriter() = default;

// Applies the same name rule as extraction, so a name that extractZip would refuse for its path is
// refused before it gets into an archive.
void ZipWriter::add(Entry entry) {
    if (!safeEntryPath(entry.name))
        throw ArchiveError("Nombre inválido para un archivo comprimido: " + entry.name);
    entries_.push_back(std::move(entry));
}

void ZipWriter::addFile(const std::filesystem::path& source, const std::string& nameInArchive) {
    // Checked now for an early error, but the contents are read at commit(), so the file must
    // still be there then and later changes to it are what gets stored.
    if (!std::filesystem::is_regular_file(source))
        throw ArchiveError("No existe el archivo a comprimir " + source.string());
    add({nameInArchive.empty() ? source.filename().string() : nameInArchive, source});
}

void ZipWriter::addBytes(const std::string& nameInArchive, std::string data) {
    add({nameInArchive, std::move(data)});
}

void ZipWriter::addFolder(const std::filesystem::path& folder, const std::string& prefix) {
    if (!std::filesystem::is_directory(folder))
        throw ArchiveError("No existe la carpeta a comprimir " + folder.string());
    // Trailing slashes are dropped so that joining adds exactly one: "docs//" becomes "docs", its
    // folder entry is "docs/" and a file a/b.txt below it is stored as "docs/a/b.txt". A prefix of
    // slashes alone ends up empty, meaning the top.
    std::string base = prefix;
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (!base.empty()) add({base + "/", std::monostate{}});
    std::vector<std::filesystem::path> items;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
        items.push_back(item.path());
    std::sort(items.begin(), items.end());  // a stable order whatever the file system gives
    for (const auto& item : items) {
        std::string relative = std::filesystem::relative(item, folder).generic_string();
        std::string name = base.empty() ? relative : base + "/" + relative;
        // The closing slash is what marks a folder entry. An item that is neither a folder nor a
        // regular file, such as a socket, is left out without an error.
        if (std::filesystem::is_directory(item))
            add({name + "/", std::monostate{}});
        else if (std::filesystem::is_regular_file(item))
            add({name, item});
    }
}

void ZipWriter::commit() {
    if (committed_) throw ArchiveError("El archivo comprimido " + target_.string() + " ya fue escrito");
    // libzip writes its own temporary beside the file it is given and makes the result readable by
    // all; inside a folder only we may enter, neither is ever seen by anyone else.
    std::filesystem::path folder = temporaryBeside(target_);
    std::filesystem::path temporary = folder / target_.filename();
    // Doesn't return: it clears the hidden folder and throws, and the code after each call relies
    // on that, for instance to use raw as non-null. The reason is already text when the folder is
    // removed, so the removal can't disturb it, and a failed removal doesn't hide it.
    auto fail = [&](const std::string& why) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        throw ArchiveError("No se pudo escribir el archivo comprimido " + target_.string() + ": " + why);
    };
    // Giving the mode at creation leaves no moment in which the folder is open to others.
    if (::mkdir(folder.c_str(), 0700) != 0) fail(detail::systemReason(errno));
    if (entries_.empty()) {
        try {
            writeEmptyZip(temporary, mode_);
        } catch (const ArchiveError& e) {
            fail(e.what());
        }
    } else {
        int code = 0;
        zip_t* raw = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!raw) fail(zipErrorText(code));
        ZipPtr z(raw);
        // This loop only registers sources; libzip reads the files and buffers in zip_close(). The
        // strings in entries_ are referred to, not copied (the last argument 0 leaves them ours to
        // free), so entries_ must not change before then.
        for (const auto& e : entries_) {
            zip_int64_t index = -1;
            if (std::holds_alternative<std::monostate>(e.content)) {
                index = zip_dir_add(z.get(), e.name.c_str(), ZIP_FL_ENC_UTF_8);
            } else {
                zip_source_t* source = nullptr;
                if (const auto* file = std::get_if<std::filesystem::path>(&e.content)) {
                    // Start 0 and length -1 mean the whole file.
                    source = zip_source_file(z.get(), file->c_str(), 0, -1);
                } else {
                    const auto& bytes = std::get<std::string>(e.content);
                    source = zip_source_buffer(z.get(), bytes.data(), bytes.size(), 0);
                }
                if (!source) fail(zipErrorText(z.get()));
                // With ZIP_FL_OVERWRITE a later file of the same name replaces the earlier one
                // instead of failing.
                index = zip_file_add(z.get(), e.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
                // Only a successful add hands the source over to the archive; after a failed one
                // it is still ours to free.
                if (index < 0) zip_source_free(source);
            }
            if (index < 0) fail(e.name + ": " + zipErrorText(z.get()));
        }
        // The compression and writing happen here. On failure the handle stays valid, so its error
        // can still be read and ZipPtr discards it afterwards.
        if (zip_close(z.get()) != 0) fail(zipErrorText(z.get()));
        z.release();  // closed: nothing left to discard
        // Done before the rename, so the final name never shows a private archive with wider
        // permissions.
        if (mode_ == FileMode::Private && ::chmod(temporary.c_str(), 0600) != 0)
            fail(detail::systemReason(errno));
    }
    std::error_code ec;
    // Replaces an existing archive in one step; if it fails, that archive is still in place.
    std::filesystem::rename(temporary, target_, ec);
    if (ec) fail(ec.message());
    // The archive is already in place, so failing to remove the empty folder isn't an error.
    std::filesystem::remove_all(folder, ec);
    // Set only on success: after a failed attempt the entries are still held and commit() may be
    // called again.
    committed_ = true;
}

std::vector<ZipEntry> listZip(const std::filesystem::path& file) {
    ZipPtr z = openForReading(file);
    std::vector<ZipEntry> out;
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        // An entry that can't be described is skipped, so the list may be shorter than the count.
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) != 0) continue;
        std::string name = st.name;
        out.push_back({name, st.size, !name.empty() && name.back() == '/'});
    }
    return out;
}

namespace {

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Streams entry `index` into `sink` in blocks, metered against the limits before each block.
void streamIndex(zip_t* z, zip_uint64_t index, const std::string& archiveName, const Limits& limits,
                 const std::function<void(const char*, std::size_t)>& sink) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0)
        throw ArchiveError("No se pudo leer " + archiveName + ": " + zipErrorText(z));
    detail::EntryMeter meter(limits, archiveName);
    // An entry without a name is reported by its position, such as "#3"; a size the archive
    // doesn't tell is passed on as unknown, not as 0.
    meter.start((st.valid & ZIP_STAT_NAME) && st.name ? st.name : "#" + std::to_string(index),
                (st.valid & ZIP_STAT_SIZE) ? std::optional<std::uint64_t>(st.size) : std::nullopt);
    if (st.valid & ZIP_STAT_COMP_SIZE) meter.setCompressed(st.comp_size);
    std::unique_ptr<zip_file_t, FileCloser> f(zip_fopen_index(z, index, 0));
    if (!f) throw ArchiveError("No se pudo leer " + archiveName + ": " + zipErrorText(z));
    char buf[65536];
    zip_int64_t n;
    // Zero ends the entry and a negative value is a failure. A wrong CRC is only found once the
    // data has been read, so the sink may already hold the entire contents when this throws;
    // callers must drop what they received.
    while ((n = zip_fread(f.get(), buf, sizeof buf)) > 0) {
        meter.add(static_cast<std::uint64_t>(n));
        sink(buf, static_cast<std::size_t>(n));
    }
    if (n < 0) throw ArchiveError("No se pudo leer " + archiveName + ": " + zipErrorText(f.get()));
}

// Writes the entry into `destination`; a failure removes what was written.
void extractIndex(zip_t* z, zip_uint64_t index, const std::string& archiveName, const Limits& limits,
                  const std::filesystem::path& destination, FileMode mode) {
    // O_NOFOLLOW makes the open fail when the destination itself is a symbolic link, instead of
    // writing to what it points at. This stands outside the try block, so a failed open removes
    // nothing that was already there.
    Fd out(::open(destination.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                  newFileMode(mode)));
    if (out.get() < 0)
        throw ArchiveError("No se pudo escribir " + detail::shownName(destination.string()) + ": " +
                           detail::systemReason(errno));
    try {
        streamIndex(z, index, archiveName, limits, [&](const char* data, std::size_t size) {
            writeAll(out.get(), data, size, destination);
        });
        // Inside the try block so that an error reported at close removes the file too.
        if (!out.close())
            throw ArchiveError("No se pudo escribir " + detail::shownName(destination.string()) + ": " +
                               detail::systemReason(errno));
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(destination, ec);
        throw;
    }
}

zip_uint64_t locate(zip_t* z, const std::filesystem::path& file, const std::string& name) {
    // The match is exact, including case and folders. The index is meaningful only for this open
    // archive.
    zip_int64_t index = zip_name_locate(z, name.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) throw ArchiveError("El archivo comprimido " + file.string() + " no contiene " + name);
    return static_cast<zip_uint64_t>(index);
}

}  // namespace

std::string readZipEntry(const std::filesystem::path& file, const std::string& name, const Limits& limits) {
    ZipPtr z = openForReading(file);
    std::string data;
    // The contents grow in memory block by block, with `limits` as the bound; if streaming throws,
    // the partial text goes with it.
    streamIndex(z.get(), locate(z.get(), file, name), file.string(), limits,
                [&](const char* block, std::size_t size) { data.append(block, size); });
    return data;
}

void extractZipEntry(const std::filesystem::path& file, const std::string& name,
                     const std::filesystem::path& destination, const Limits& limits, FileMode mode) {
    ZipPtr z = openForReading(file);
    // The name is looked up before extractIndex opens the destination, so a missing entry leaves
    // an existing file there untouched.
    extractIndex(z.get(), locate(z.get(), file, name), file.string(), limits, destination, mode);
}

std::vector<std::filesystem::path> extractZip(const std::filesystem::path& file,
                                              const std::filesystem::path& targetFolder,
                                              const Limits& limits) {
    ZipPtr z = openForReading(file);
    struct Planned {
        zip_uint64_t index;
        std::filesystem::path relative;
        bool directory;
    };
    // Filled completely before the first write. The same handle serves both loops, which keeps the
    // stored indexes valid.
    std::vector<Planned> plan;
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(z.get(), index, ZIP_FL_ENC_GUESS);
        std::string name = raw ? raw : "";
        auto relative = safeEntryPath(name);
        if (!relative)
            throw ArchiveError("El archivo comprimido " + file.string() +
                               " contiene una ruta no permitida: " + detail::shownName(name));
        if (isLink(z.get(), index))
            throw ArchiveError("El archivo comprimido " + file.string() +
                               " contiene un vínculo: " + detail::shownName(name));
        // A backslash at the end also marks a folder here, besides the usual slash.
        bool directory = name.back() == '/' || name.back() == '\\';
        plan.push_back({index, *relative, directory});
    }

    std::filesystem::create_directories(targetFolder);
    std::vector<std::filesystem::path> written;
    try {
        for (const auto& p : plan) {
            if (p.directory) {
                // The "x" is a made-up file name inside the folder, so that the entry's own folder
                // is treated as a parent; the result is unused.
                detail::preparedDestination(targetFolder, p.relative / "x", file.string());
                continue;
            }
            auto destination = detail::preparedDestination(targetFolder, p.relative, file.string());
            // Each call starts a meter of its own, so the limits are counted afresh for each
            // entry.
            extractIndex(z.get(), p.index, file.string(), limits, destination, FileMode::Default);
            // Listed only after success, because extractIndex removes its own unfinished file.
            written.push_back(destination);
        }
    } catch (...) {
        std::error_code ec;
        for (const auto& w : written) std::filesystem::remove(w, ec);
        throw;
    }
    return written;
}

}  // namespace archive
