/*
 * Moves rows between a database connection and delimited text files. Export runs a query and
 * writes each row as one line. Loading pulls lines from LineReader, cuts them into fields with
 * splitFields and passes them to the connection's bulk writer, finishing once the file ends. Lines
 * and fields are mostly views into reused buffers, so a row must be handed over before the next
 * line is read. The load also keeps track of line numbers, so that an error about a row can name
 * its line in the file.
 */
#include "platform/db/BulkLoad.h"

#include "platform/os/Text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace db {

namespace {

// The file's lines, read once in chunks of 1 MiB: a line is only copied when it crosses a chunk.
class LineReader {
  public:
    explicit LineReader(const std::filesystem::path& path) : path_(path) {
        in_ = std::fopen(path.c_str(), "rb");
        if (!in_) throw Error(ErrorKind::NotFound, "cannot open file to load: " + path.string());
        buffer_.resize(kChunk);
    }
    ~LineReader() { std::fclose(in_); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its "\n" and "\r"; false at the end.
    bool next(std::string_view& line) {
        while (true) {
            const char* nl = static_cast<const char*>(std::memchr(buffer_.data() + pos_, '\n', end_ - pos_));
            if (nl) {
                const size_t at = static_cast<size_t>(nl - buffer_.data());
                line = std::string_view(buffer_.data() + pos_, at - pos_);
                pos_ = at + 1;
                return trimmed(line);
            }
            // A last line without "\n" is still delivered, while a file that ends in "\n" gives no
            // extra empty line.
            if (eof_) {
                if (pos_ == end_) return false;
                line = std::string_view(buffer_.data() + pos_, end_ - pos_);
                pos_ = end_;
                return trimmed(line);
            }
            refill();
        }
    }

  private:
    static constexpr size_t kChunk = 1 << 20;
    // Always true, so that next() can return it directly.
    static bool trimmed(std::string_view& line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
    }
    void refill() {
        // The unfinished line moves to the front; a line longer than the buffer grows it.
        const size_t left = end_ - pos_;
        std::memmove(buffer_.data(), buffer_.data() + pos_, left);
        pos_ = 0;
        end_ = left;
        // Keeps at least half a chunk free, so a read of 0 bytes means the end or an error, never
        // a full buffer. With 600000 bytes left over, 448576 of the 1048576 are free, less than
        // 524288, and the buffer doubles to 2 MiB.
        if (buffer_.size() - end_ < kChunk / 2) buffer_.resize(buffer_.size() * 2);
        const size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, in_);
        if (got == 0) {
            if (std::ferror(in_))
                throw Error(ErrorKind::General, "cannot read file to load: " + path_.string());
            eof_ = true;
        }
        end_ += got;
    }
    std::filesystem::path path_;
    std::FILE* in_ = nullptr;
    std::vector<char> buffer_;
    size_t pos_ = 0, end_ = 0;
    bool eof_ = false;
};

// Splits `line` into exactly fields.size() fields; false when it holds another number.
bool splitFields(std::string_view line, char separator, std::vector<std::string_view>& fields,
                 size_t& found) {
    size_t n = 0, start = 0;
    while (true) {
        const char* sep =
            static_cast<const char*>(std::memchr(line.data() + start, separator, line.size() - start));
        const size_t end = sep ? static_cast<size_t>(sep - line.data()) : line.size();
        // One field too many stops the split at once, so `found` tells more or fewer but not the
        // full count. With two slots, "a|b|c" stops at "c" with found = 3; "a|" fills both, the
        // second one empty, and "a" gives found = 1.
        if (n == fields.size()) {
            found = n + 1;
            return false;
        }
        fields[n++] = line.substr(start, end - start);
        if (!sep) break;
        start = end + 1;
    }
    found = n;
    return n == fields.size();
}

bool isAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace

std::int64_t exportDelimitedFile(Connection& conn, std::string_view tableOrSelect,
                                 const std::filesystem::path& file, const ExportOptions& options) {
    std::string source(tableOrSelect);
    size_t first = source.find_first_not_of(" \t\r\n");
    // Text that starts with SELECT or select after blanks runs as it stands; anything else is put
    // after FROM as a table name.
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
                        // Adds nothing between the separators, so a null looks the same as empty
                        // text.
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
    // Buffered data may only reach the disk here, so a full disk can show up as late as this.
    if (std::fclose(out) != 0) throw Error(ErrorKind::General, "cannot write export file: " + file.string());
    return rows;
}

// The base class is built first, so the message copies `reason` before the last initialiser moves
// it away.
LineError::LineError(std::int64_t line, std::string reason)
    : Error(ErrorKind::BadArgument, "line " + std::to_string(line) + " of the file to load: " + reason),
      line_(line),
      reason_(std::move(reason)) {}

std::int64_t loadDelimitedFile(Connection& conn, const std::string& table,
                               const std::vector<std::string>& columns, const std::filesystem::path& file,
                               const DelimitedOptions& o) {
    // The reader cuts lines at "\n" and drops a closing "\r", so neither could separate fields
    // dependably; a backslash is refused as well.
    if (o.separator == '\\' || o.separator == '\n' || o.separator == '\r')
        throw Error(ErrorKind::BadArgument, "separator not allowed for a bulk load");
    LineReader reader(file);
    auto writer = conn.bulkWriter(table, columns);
    std::vector<std::string_view> fields(columns.size());
    std::vector<std::string> scratch(columns.size());
    std::string converted;
    std::int64_t number = 0, rows = 0;
    // The rows added before each line passed over: a row the engine refuses later is named by its line.
    std::vector<std::int64_t> passedOver;
    auto lineOf = [&](std::int64_t row) {
        return row + (std::upper_bound(passedOver.begin(), passedOver.end(), row - 1) - passedOver.begin());
    };
    // The writer may refuse an earlier row than the one just given, so its failed row decides the
    // line; without one, the current line is named.
    auto refused = [&](const Error& e) {
        const std::int64_t row = writer->failedRow();
        return Error(
            e.kind(),
            "line " + std::to_string(row > 0 ? lineOf(row) : number) + " of the file to load: " + e.what(),
            e.engineCode());
    };
    std::string_view line;
    while (reader.next(line)) {
        // Every line is counted, blank and skipped ones too. The mark is removed before the empty
        // test, so a first line holding only the mark is passed over.
        if (++number == 1 && o.utf8Mark && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (number <= o.skipLines || line.empty()) {
            passedOver.push_back(rows);
            continue;
        }
        // ASCII bytes are the same in both encodings, so only other lines pay for the conversion.
        // `converted` lives outside the loop because the fields will point into it.
        if (o.fromWindows1252 && !isAscii(line)) {
            converted = os::cp1252ToUtf8(line);
            line = converted;
        }
        // Removes one separator only: "a|b|" becomes "a|b", while "a||" becomes "a|" and keeps an
        // empty second field.
        if (o.trailingSeparator && !line.empty() && line.back() == o.separator) line.remove_suffix(1);
        size_t found = 0;
        // Thrown outside the try block below, so the line number isn't added twice.
        if (!splitFields(line, o.separator, fields, found))
            throw LineError(number, "it has " + std::string(found > fields.size() ? "more" : "fewer") +
                                        " than " + std::to_string(fields.size()) + " fields");
        if (o.checkLine) {
            std::string reason = o.checkLine(fields, scratch);
            if (!reason.empty()) throw LineError(number, reason);
        }
        try {
            writer->addRow(fields.data(), fields.size());
        } catch (const Error& e) {
            throw refused(e);
        }
        ++rows;
    }
    try {
        return writer->finish();
    } catch (const Error& e) {
        // Rows may be refused as late as here. Without a failed row the error concerns no single
        // line, and naming the last one read would mislead, so it goes on unchanged.
        if (writer->failedRow() > 0) throw refused(e);
        throw;
    }
}

}  // namespace db
