#include "platform/archive/LibarchiveReader.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <locale.h>
#include <string_view>

namespace orv_libarchive {

namespace {
// libarchive converts entry names through the character set of the current locale; under the
// "C" locale every accented name would be lost. Names are read as UTF-8 by switching this
// thread's character classification to C.UTF-8 for the duration of each call.
class Utf8NamesScope {
  public:
    Utf8NamesScope() {
        static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (utf8) previous_ = uselocale(utf8);
    }
    ~Utf8NamesScope() {
        if (previous_) uselocale(previous_);
    }
    Utf8NamesScope(const Utf8NamesScope&) = delete;
    Utf8NamesScope& operator=(const Utf8NamesScope&) = delete;

  private:
    locale_t previous_ = nullptr;
};

}  // namespace

bool startsAsZip(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char start[4] = {};
    if (!in.read(start, sizeof start)) return false;
    const std::string_view s(start, sizeof start);
    return s == "PK\x03\x04" || s == "PK\x05\x06";
}

// libarchive reads a zip by its index when the end record is whole and, when it finds none, by the
// entries' own headers: a zip cut short inside its index would pass for a whole one.
bool zipEndRecordWhole(const std::filesystem::path& file) {
    constexpr std::size_t kRecord = 22, kMaxComment = 65535;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size < static_cast<std::streamoff>(kRecord)) return false;
    const auto tail = static_cast<std::size_t>(std::min<std::streamoff>(size, kRecord + kMaxComment));
    std::string bytes(tail, '\0');
    in.seekg(size - static_cast<std::streamoff>(tail));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(tail))) return false;
    for (std::size_t at = tail - kRecord + 1; at-- > 0;) {
        if (bytes.compare(at, 4, "PK\x05\x06") != 0) continue;
        const std::size_t comment = static_cast<unsigned char>(bytes[at + 20]) |
                                    static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 21])) << 8;
        if (at + kRecord + comment <= tail) return true;
    }
    return false;
}

struct Reader::Impl {
    struct archive* a = nullptr;
    std::filesystem::path file;
    std::string fileName;
    ~Impl() { archive_read_free(a); }

    [[noreturn]] void fail(const char* what) {
        const std::string prefix = std::string(what) + " " + fileName + ": ";
        const int code = archive_errno(a);
        const std::string why = razon(archive_error_string(a));
        // ARCHIVE_ERRNO_FILE_FORMAT is EILSEQ and ARCHIVE_ERRNO_PROGRAMMER EINVAL; any other positive
        // code is the system's.
        if (why.empty() && code > 0 && code != EILSEQ && code != EINVAL) throw SystemFailure(prefix, code);
        throw std::runtime_error(prefix + (why.empty() ? razonGeneral(archive_error_string(a)) : why));
    }

    // A plain zip read to its end whose end record is missing or cut.
    bool zipCortado() {
        return (archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP &&
               archive_filter_count(a) == 1 && archive_filter_code(a, 0) == ARCHIVE_FILTER_NONE &&
               !zipEndRecordWhole(file);
    }

    static bool dice(const char* text, std::string_view what) {
        const std::string_view t = text ? text : "";
        auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
        return std::search(t.begin(), t.end(), what.begin(), what.end(),
                           [&](char x, char y) { return lower(x) == lower(y); }) != t.end();
    }

    static constexpr const char* kCortado = kCutArchive;

    // Why libarchive failed, in the users' words: its texts are English and many, so its own faults
    // are told by their kind; "" when the text names none (a system call's errno may then tell).
    static std::string razon(const char* text) {
        if (dice(text, "truncated") || dice(text, "premature end") || dice(text, "unexpected end"))
            return kCortado;
        if (dice(text, "passphrase") || dice(text, "encrypt")) return "está protegido con contraseña";
        if (dice(text, "crc") || dice(text, "checksum"))
            return "los datos no coinciden con su control: el archivo comprimido está dañado";
        return {};
    }

    static std::string razonGeneral(const char* text) {
        if (dice(text, "unrecognized archive format"))
            return "no es un archivo comprimido de un formato que el programa lea";
        if (dice(text, "unsupported") || dice(text, "not supported"))
            return "usa un método de compresión o una variante que el programa no lee";
        return "el archivo comprimido está dañado o no se puede leer";
    }
};

Reader::Reader(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    Utf8NamesScope namesAsUtf8;
    impl_->file = file;
    impl_->fileName = file.string();
    impl_->a = archive_read_new();
    archive_read_support_filter_all(impl_->a);
    archive_read_support_format_all(impl_->a);
    if (archive_read_open_filename(impl_->a, file.c_str(), 65536) != ARCHIVE_OK)
        impl_->fail("No se pudo abrir el archivo comprimido");
}

Reader::~Reader() {
    Utf8NamesScope namesAsUtf8;
    impl_.reset();
}

bool Reader::next(EntryInfo& info) {
    Utf8NamesScope namesAsUtf8;
    struct archive_entry* e = nullptr;
    int rc = archive_read_next_header(impl_->a, &e);
    if (rc == ARCHIVE_EOF) {
        if (impl_->zipCortado())
            throw std::runtime_error("No se pudo leer el archivo comprimido " + impl_->fileName + ": " +
                                     Impl::kCortado);
        return false;
    }
    if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) impl_->fail("No se pudo leer el archivo comprimido");
    const char* utf8 = archive_entry_pathname_utf8(e);
    const char* raw = archive_entry_pathname(e);
    info.name = utf8 ? utf8 : raw ? raw : "";
    auto type = archive_entry_filetype(e);
    if (archive_entry_hardlink(e) || archive_entry_symlink(e) || type == AE_IFLNK)
        info.kind = EntryKind::Link;
    else if (type == AE_IFREG)
        info.kind = EntryKind::File;
    else if (type == AE_IFDIR)
        info.kind = EntryKind::Folder;
    else
        info.kind = EntryKind::Other;
    info.encrypted = archive_entry_is_encrypted(e) != 0;
    return true;
}

void Reader::copyData(std::ostream& out, const std::function<void(std::uint64_t)>& before) {
    Utf8NamesScope namesAsUtf8;
    static const std::string zeros(65536, '\0');
    // A hole is written in blocks, not made in memory whole: its size comes from the archive.
    auto hole = [&](la_int64_t size) {
        while (size > 0) {
            auto n =
                static_cast<std::size_t>(std::min<la_int64_t>(size, static_cast<la_int64_t>(zeros.size())));
            if (before) before(n);
            out.write(zeros.data(), static_cast<std::streamsize>(n));
            size -= static_cast<la_int64_t>(n);
        }
    };
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0, position = 0;
    int rc;
    while ((rc = archive_read_data_block(impl_->a, &block, &size, &offset)) == ARCHIVE_OK) {
        if (offset > position) hole(offset - position);
        if (before) before(size);
        out.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
        position = offset + static_cast<la_int64_t>(size);
    }
    if (rc != ARCHIVE_EOF) impl_->fail("No se pudo leer el archivo comprimido");
    if (offset > position) hole(offset - position);
}

std::uint64_t Reader::bytesRead() const {
    la_int64_t n = archive_filter_bytes(impl_->a, -1);
    return n > 0 ? static_cast<std::uint64_t>(n) : 0;
}

}  // namespace orv_libarchive
