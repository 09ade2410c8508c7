#include "platform/archive/Zip.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace archive {

namespace {

std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

ZipPtr openForReading(const std::filesystem::path& file) {
    int code = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &code);
    if (!z)
        throw ArchiveError("No se pudo abrir el archivo comprimido " + file.string() + ": " +
                           zipErrorText(code));
    return ZipPtr(z);
}

bool isLink(zip_t* z, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::atomic<int> counter{0};
    return target.parent_path() / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) +
                                   "-" + std::to_string(counter++));
}

// libzip writes no file for an archive without entries; an empty archive is its end record alone.
void writeEmptyZip(const std::filesystem::path& file) {
    static const char record[22] = {'P', 'K', 5, 6};
    std::ofstream out(file, std::ios::binary);
    out.write(record, sizeof record);
    if (!out) throw ArchiveError("No se pudo escribir " + file.string());
}

}  // namespace

ZipWriter::ZipWriter(std::filesystem::path target) : target_(std::move(target)) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::add(Entry entry) {
    if (!safeEntryPath(entry.name))
        throw ArchiveError("Nombre inválido para un archivo comprimido: " + entry.name);
    entries_.push_back(std::move(entry));
}

void ZipWriter::addFile(const std::filesystem::path& source, const std::string& nameInArchive) {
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
        if (std::filesystem::is_directory(item))
            add({name + "/", std::monostate{}});
        else if (std::filesystem::is_regular_file(item))
            add({name, item});
    }
}

void ZipWriter::commit() {
    if (committed_) throw ArchiveError("El archivo comprimido " + target_.string() + " ya fue escrito");
    std::filesystem::path temporary = temporaryBeside(target_);
    auto fail = [&](const std::string& why) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        throw ArchiveError("No se pudo escribir el archivo comprimido " + target_.string() + ": " + why);
    };
    if (entries_.empty()) {
        writeEmptyZip(temporary);
    } else {
        int code = 0;
        zip_t* raw = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!raw) fail(zipErrorText(code));
        ZipPtr z(raw);
        for (const auto& e : entries_) {
            zip_int64_t index = -1;
            if (std::holds_alternative<std::monostate>(e.content)) {
                index = zip_dir_add(z.get(), e.name.c_str(), ZIP_FL_ENC_UTF_8);
            } else {
                zip_source_t* source = nullptr;
                if (const auto* file = std::get_if<std::filesystem::path>(&e.content)) {
                    source = zip_source_file(z.get(), file->c_str(), 0, -1);
                } else {
                    const auto& bytes = std::get<std::string>(e.content);
                    source = zip_source_buffer(z.get(), bytes.data(), bytes.size(), 0);
                }
                if (!source) fail(zip_strerror(z.get()));
                index = zip_file_add(z.get(), e.name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
                if (index < 0) zip_source_free(source);
            }
            if (index < 0) fail(e.name + ": " + zip_strerror(z.get()));
        }
        if (zip_close(z.get()) != 0) fail(zip_strerror(z.get()));
        z.release();  // closed: nothing left to discard
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target_, ec);
    if (ec) fail(ec.message());
    committed_ = true;
}

std::vector<ZipEntry> listZip(const std::filesystem::path& file) {
    ZipPtr z = openForReading(file);
    std::vector<ZipEntry> out;
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) != 0) continue;
        std::string name = st.name;
        out.push_back({name, st.size, !name.empty() && name.back() == '/'});
    }
    return out;
}

namespace {
std::string readIndex(zip_t* z, zip_uint64_t index, const std::string& archiveName) {
    zip_stat_t st;
    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f || zip_stat_index(z, index, 0, &st) != 0) {
        if (f) zip_fclose(f);
        throw ArchiveError("No se pudo leer " + archiveName + ": " + zip_strerror(z));
    }
    std::string data;
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_fread(f, buf, sizeof buf)) > 0) data.append(buf, static_cast<size_t>(n));
    bool ok = n == 0;
    std::string why = ok ? "" : zip_file_strerror(f);
    zip_fclose(f);
    if (!ok) throw ArchiveError("No se pudo leer " + archiveName + ": " + why);
    return data;
}
}  // namespace

std::string readZipEntry(const std::filesystem::path& file, const std::string& name) {
    ZipPtr z = openForReading(file);
    zip_int64_t index = zip_name_locate(z.get(), name.c_str(), ZIP_FL_ENC_GUESS);
    if (index < 0) throw ArchiveError("El archivo comprimido " + file.string() + " no contiene " + name);
    return readIndex(z.get(), static_cast<zip_uint64_t>(index), file.string());
}

std::vector<std::filesystem::path> extractZip(const std::filesystem::path& file,
                                              const std::filesystem::path& targetFolder) {
    ZipPtr z = openForReading(file);
    struct Planned {
        zip_uint64_t index;
        std::filesystem::path relative;
        bool directory;
    };
    std::vector<Planned> plan;
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(z.get(), index, ZIP_FL_ENC_GUESS);
        std::string name = raw ? raw : "";
        auto relative = safeEntryPath(name);
        if (!relative)
            throw ArchiveError("El archivo comprimido " + file.string() +
                               " contiene una ruta no permitida: " + name);
        if (isLink(z.get(), index))
            throw ArchiveError("El archivo comprimido " + file.string() + " contiene un vínculo: " + name);
        bool directory = name.back() == '/' || name.back() == '\\';
        plan.push_back({index, *relative, directory});
    }

    std::filesystem::create_directories(targetFolder);
    std::vector<std::filesystem::path> written;
    try {
        for (const auto& p : plan) {
            if (p.directory) {
                detail::preparedDestination(targetFolder, p.relative / "x", file.string());
                continue;
            }
            auto destination = detail::preparedDestination(targetFolder, p.relative, file.string());
            std::string data = readIndex(z.get(), p.index, file.string());
            std::ofstream out(destination, std::ios::binary | std::ios::trunc);
            written.push_back(destination);
            out.write(data.data(), static_cast<std::streamsize>(data.size()));
            if (!out) throw ArchiveError("No se pudo escribir " + destination.string());
        }
    } catch (...) {
        std::error_code ec;
        for (const auto& w : written) std::filesystem::remove(w, ec);
        throw;
    }
    return written;
}

}  // namespace archive
