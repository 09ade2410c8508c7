/*
 * Builds archive files on disk through libarchive from descriptions held in memory. Both writers
 * follow one sequence: choose the format, open the file, send an entry's header and then its data,
 * close, free. In the general writer an entry's kind decides whether its data string becomes
 * contents or a link target.
 */
#include "support/Craft.h"

#include <archive.h>
#include <archive_entry.h>
#include <locale.h>
#include <stdexcept>

namespace craft {

void writeArchive(const std::filesystem::path& file, const std::string& format,
                  const std::vector<Entry>& entries) {
    // Names go out as UTF-8 whatever the test's locale.
    static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    // uselocale affects the calling thread alone; the locale it returns is kept for the last step
    // to restore.
    locale_t previous = uselocale(utf8);
    struct archive* a = archive_write_new();
    if (format == "tar" || format == "tar.gz") archive_write_set_format_pax_restricted(a);
    // "tar.gz" also matched the line above: it is the tar format plus this filter, both set before
    // the open.
    if (format == "tar.gz") archive_write_add_filter_gzip(a);
    if (format == "zip") archive_write_set_format_zip(a);
    if (format == "7z") archive_write_set_format_7zip(a);
    if (archive_write_open_filename(a, file.c_str()) != ARCHIVE_OK) throw std::runtime_error("craft: open");
    for (const auto& e : entries) {
        struct archive_entry* entry = archive_entry_new();
        archive_entry_update_pathname_utf8(entry, e.name.c_str());
        archive_entry_set_perm(entry, 0644);
        switch (e.kind) {
            case Entry::File:
                archive_entry_set_filetype(entry, AE_IFREG);
                // The header carries the size and goes out before the data, so it is set here.
                archive_entry_set_size(entry, static_cast<la_int64_t>(e.data.size()));
                break;
            case Entry::Folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                // Replaces the 0644 set above, since a folder needs execute bits to be entered.
                archive_entry_set_perm(entry, 0755);
                break;
            case Entry::Symlink:
                archive_entry_set_filetype(entry, AE_IFLNK);
                archive_entry_update_symlink_utf8(entry, e.data.c_str());
                break;
            case Entry::Hardlink:
                // A hard link is a regular file with a target and no data of its own.
                archive_entry_set_filetype(entry, AE_IFREG);
                archive_entry_update_hardlink_utf8(entry, e.data.c_str());
                break;
        }
        archive_write_header(a, entry);
        if (e.kind == Entry::File) archive_write_data(a, e.data.data(), e.data.size());
        archive_entry_free(entry);
    }
    archive_write_close(a);
    archive_write_free(a);
    uselocale(previous);
}

void writeSparseTar(const std::filesystem::path& file, const std::string& name, const std::string& contents,
                    const std::vector<std::pair<std::int64_t, std::int64_t>>& regions) {
    struct archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    if (archive_write_open_filename(a, file.c_str()) != ARCHIVE_OK) throw std::runtime_error("craft: open");
    struct archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, name.c_str());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0644);
    // The full logical length, holes included: 1000 bytes with one region (0, 100) still declare
    // 1000.
    archive_entry_set_size(entry, static_cast<la_int64_t>(contents.size()));
    for (const auto& [offset, length] : regions) archive_entry_sparse_add_entry(entry, offset, length);
    archive_write_header(a, entry);
    archive_write_data(a, contents.data(), contents.size());  // whole: the writer leaves the holes out
    archive_entry_free(entry);
    archive_write_close(a);
    archive_write_free(a);
}

}  // namespace craft
