/*
 * Unpacks an archive into a folder in two passes over the same file. Both passes go through
 * forEachEntry, which applies the entry checks and hands each accepted entry to a callback. The
 * first pass has an empty callback and so only checks; the second creates the folders and files
 * under one shared meter. When the second pass fails, the files it had listed are removed before
 * the error goes on.
 */
#include "platform/archive/Unpack.h"

#include "platform/archive/LibarchiveReader.h"

#include <fstream>
#include <functional>

namespace archive {

namespace {

using orv_libarchive::EntryInfo;
using orv_libarchive::EntryKind;

// Walks every entry, refusing the archive at the first one that may not be written.
void forEachEntry(const std::filesystem::path& file,
                  const std::function<void(orv_libarchive::Reader&, const EntryInfo&,
                                           const std::filesystem::path&)>& visit) {
    detail::refuseEmptyFile(file);
    try {
        orv_libarchive::Reader reader(file);
        EntryInfo info;
        while (reader.next(info)) {
            std::string prefix = "El archivo comprimido " + file.string();
            auto relative = safeEntryPath(info.name);
            if (!relative) throw ArchiveError(prefix + " contiene una ruta no permitida: " + info.name);
            if (info.kind == EntryKind::Link)
                throw ArchiveError(prefix + " contiene un vínculo: " + info.name);
            if (info.kind == EntryKind::Other)
                throw ArchiveError(prefix + " contiene un elemento que no es un archivo: " + info.name);
            if (info.encrypted) throw ArchiveError(prefix + " está protegido con contraseña: " + info.name);
            visit(reader, info, *relative);
        }
    } catch (const ArchiveError&) {
        // Already worded for the user, so it leaves unchanged; the handlers below translate the
        // other errors.
        throw;
    } catch (const orv_libarchive::SystemFailure& e) {
        throw ArchiveError(e.prefix() + detail::systemReason(e.code()));
    } catch (const std::runtime_error& e) {
        // A std::filesystem error thrown inside visit lands here too, since filesystem_error
        // derives from runtime_error.
        throw ArchiveError(e.what());
    }
}

}  // namespace

std::vector<std::filesystem::path> unpackArchive(const std::filesystem::path& file,
                                                 const std::filesystem::path& targetFolder,
                                                 const Limits& limits) {
    // First pass: check every entry, so that a refused archive writes nothing.
    forEachEntry(file, [](orv_libarchive::Reader&, const EntryInfo&, const std::filesystem::path&) {});

    std::filesystem::create_directories(targetFolder);
    std::vector<std::filesystem::path> written;
    detail::EntryMeter meter(limits, file.string());
    try {
        forEachEntry(file, [&](orv_libarchive::Reader& reader, const EntryInfo& info,
                               const std::filesystem::path& relative) {
            if (info.kind == EntryKind::Folder) {
                // The added "x" stands for a file inside the folder entry; the path given back is
                // dropped and no such file is written here.
                detail::preparedDestination(targetFolder, relative / "x", file.string());
                return;
            }
            auto destination = detail::preparedDestination(targetFolder, relative, file.string());
            std::ofstream out(destination, std::ios::binary | std::ios::trunc);
            // Listed before any data is copied, so the cleanup below also reaches a file left half
            // written.
            written.push_back(destination);
            meter.start(info.name);
            reader.copyData(out, [&](std::uint64_t bytes) {
                // Refreshed before add(), so each block is weighed against the archive bytes read
                // up to then.
                meter.setCompressed(reader.bytesRead());
                meter.add(bytes);
            });
            if (!out) throw ArchiveError("No se pudo escribir " + destination.string());
        });
    } catch (...) {
        // Removal errors are ignored so that the first failure is the one reported; folders
        // already created stay.
        std::error_code ec;
        for (const auto& w : written) std::filesystem::remove(w, ec);
        throw;
    }
    return written;
}

}  // namespace archive
