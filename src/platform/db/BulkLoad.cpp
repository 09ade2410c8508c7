#include "platform/db/BulkLoad.h"

#include "platform/db/PostgresCopy.h"

#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

class MappedFile {
  public:
    explicit MappedFile(const std::filesystem::path& path) {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) throw Error(ErrorKind::NotFound, "cannot open file to load: " + path.string());
        struct stat st {};
        if (fstat(fd_, &st) != 0)
            throw Error(ErrorKind::General, "cannot read file to load: " + path.string());
        size_ = static_cast<size_t>(st.st_size);
        if (size_ > 0) {
            void* p = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
            if (p == MAP_FAILED) throw Error(ErrorKind::General, "cannot map file to load: " + path.string());
            data_ = static_cast<const char*>(p);
            madvise(p, size_, MADV_SEQUENTIAL);
        }
    }
    ~MappedFile() {
        if (data_) munmap(const_cast<char*>(data_), size_);
        if (fd_ >= 0) ::close(fd_);
    }
    std::string_view text() const { return {data_ ? data_ : "", size_}; }

  private:
    int fd_ = -1;
    const char* data_ = nullptr;
    size_t size_ = 0;
};

// Calls each(line, number) for every line (without "\r\n"), after the skipped ones; empty lines skipped.
template <class F>
void forEachLine(std::string_view text, int skip, F&& each) {
    std::int64_t number = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const char* nl = static_cast<const char*>(std::memchr(text.data() + pos, '\n', text.size() - pos));
        size_t end = nl ? static_cast<size_t>(nl - text.data()) : text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++number;
        if (number > skip && !line.empty()) each(line, number);
        pos = end + 1;
    }
}

std::string_view withoutTrailing(std::string_view line, const DelimitedOptions& o) {
    if (o.trailingSeparator && !line.empty() && line.back() == o.separator) line.remove_suffix(1);
    return line;
}

std::int64_t loadSqlite(Connection& conn, const std::string& table, const std::vector<std::string>& columns,
                        std::string_view text, const DelimitedOptions& o) {
    auto writer = conn.bulkWriter(table, columns);
    std::vector<std::string_view> fields(columns.size());
    forEachLine(text, o.skipLines, [&](std::string_view line, std::int64_t number) {
        line = withoutTrailing(line, o);
        size_t n = 0, start = 0;
        while (true) {
            const char* sep =
                static_cast<const char*>(std::memchr(line.data() + start, o.separator, line.size() - start));
            size_t end = sep ? static_cast<size_t>(sep - line.data()) : line.size();
            if (n == fields.size()) {
                n = fields.size() + 1;
                break;
            }
            fields[n++] = line.substr(start, end - start);
            if (!sep) break;
            start = end + 1;
        }
        if (n != fields.size())
            throw Error(ErrorKind::BadArgument, "line " + std::to_string(number) +
                                                    " of the file to load has " +
                                                    (n > fields.size() ? "more" : "fewer") + " than " +
                                                    std::to_string(fields.size()) + " fields");
        try {
            writer->addRow(fields.data(), fields.size());
        } catch (const Error& e) {
            throw Error(e.kind(), "line " + std::to_string(number) + " of the file to load: " + e.what(),
                        e.engineCode());
        }
    });
    return writer->finish();
}

std::int64_t loadPostgres(Connection& conn, const std::string& table, const std::vector<std::string>& columns,
                          std::string_view text, const DelimitedOptions& o) {
    if (o.separator == '\\' || o.separator == '\n' || o.separator == '\r')
        throw Error(ErrorKind::BadArgument, "separator not allowed for a bulk load");
    std::string sql = "COPY " + table + " (";
    for (size_t i = 0; i < columns.size(); ++i) sql += (i ? ", " : "") + columns[i];
    sql += ") FROM STDIN WITH (FORMAT text, DELIMITER E'";
    if (o.separator == '\'')
        sql += "\\'";
    else
        sql += o.separator;
    sql += "')";

    // Lines go to the server as they are, except that the trailing separator and "\r" are removed and a
    // backslash (an escape in COPY's text form) is doubled.
    size_t pos = 0;
    std::int64_t number = 0;
    auto next = [&](std::string& chunk) {
        constexpr size_t kChunk = 1 << 20;
        while (pos < text.size() && chunk.size() < kChunk) {
            const char* nl =
                static_cast<const char*>(std::memchr(text.data() + pos, '\n', text.size() - pos));
            size_t end = nl ? static_cast<size_t>(nl - text.data()) : text.size();
            std::string_view line = text.substr(pos, end - pos);
            pos = end + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (++number <= o.skipLines || line.empty()) continue;
            line = withoutTrailing(line, o);
            if (line.find('\\') == std::string_view::npos) {
                chunk.append(line);
            } else {
                for (char c : line) {
                    if (c == '\\') chunk += '\\';
                    chunk += c;
                }
            }
            chunk += '\n';
        }
        return !chunk.empty();
    };
    return detail::postgresCopyIn(conn, sql, next);
}

}  // namespace

std::int64_t exportDelimitedFile(Connection& conn, std::string_view tableOrSelect,
                                 const std::filesystem::path& file, const ExportOptions& options) {
    std::string source(tableOrSelect);
    size_t first = source.find_first_not_of(" \t\r\n");
    bool isSelect = first != std::string::npos &&
                    (source.compare(first, 6, "SELECT") == 0 || source.compare(first, 6, "select") == 0);
    std::string sql = isSelect ? source : "SELECT * FROM " + source;
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw Error(ErrorKind::General, "cannot write export file: " + file.string());
    std::string line;
    std::int64_t rows = 0;
    try {
        rows = conn.forEachRow(sql, {}, [&](const std::vector<Column>&, const RecordSet::Row& row) {
            line.clear();
            for (size_t i = 0; i < row.size(); ++i) {
                if (i) line += options.fieldSeparator;
                const Value& v = row[i];
                switch (v.type()) {
                    case Type::Null:
                        break;
                    case Type::Date:
                        line += v.toDate().iso();
                        break;
                    case Type::Bool:
                        line += v.toBool() ? "1" : "0";
                        break;
                    default:
                        line += v.toText();
                }
            }
            line += options.rowTerminator;
            if (std::fwrite(line.data(), 1, line.size(), out) != line.size())
                throw Error(ErrorKind::General, "cannot write export file: " + file.string());
        });
    } catch (...) {
        std::fclose(out);
        throw;
    }
    if (std::fclose(out) != 0) throw Error(ErrorKind::General, "cannot write export file: " + file.string());
    return rows;
}

std::int64_t loadDelimitedFile(Connection& conn, const std::string& table,
                               const std::vector<std::string>& columns, const std::filesystem::path& file,
                               const DelimitedOptions& options) {
    MappedFile mapped(file);
    if (conn.engine() == Engine::SQLite) return loadSqlite(conn, table, columns, mapped.text(), options);
    return loadPostgres(conn, table, columns, mapped.text(), options);
}

}  // namespace db
