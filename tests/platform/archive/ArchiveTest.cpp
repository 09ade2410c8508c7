#include "platform/archive/Unpack.h"
#include "platform/archive/Zip.h"
#include "support/Craft.h"
#include "tests/support/Scratch.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <zip.h>

namespace fs = std::filesystem;

namespace {

using prueba::readFile;
using prueba::writeFile;

// Every file below folder, as "relative path" -> contents.
std::map<std::string, std::string> tree(const fs::path& folder) {
    std::map<std::string, std::string> out;
    if (!fs::exists(folder)) return out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        out[fs::relative(e.path(), folder).generic_string() + (e.is_directory() ? "/" : "")] =
            e.is_directory() ? "" : readFile(e.path());
    return out;
}

std::string binary() {
    std::string s;
    for (int i = 0; i < 70000; ++i) s += static_cast<char>((i * 31) & 0xFF);
    return s;
}

// A zip with exactly these raw entry names, written with libzip as a foreign tool would.
void rawZip(const fs::path& file, const std::vector<std::string>& names, bool lastIsSymlink = false) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    static const char data[] = "payload";
    for (std::size_t i = 0; i < names.size(); ++i) {
        zip_source_t* s = zip_source_buffer(z, data, sizeof data - 1, 0);
        zip_int64_t index = zip_file_add(z, names[i].c_str(), s, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << names[i];
        if (lastIsSymlink && i + 1 == names.size())
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             (0120777u) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST(ArchiveSafeEntryPath, KeepsNamesInsideTheFolder) {
    struct Case {
        const char* name;
        const char* path;  // nullptr = refused
    } cases[] = {
        {"a.pdf", "a.pdf"},
        {"Remito 0001/Protocolo Año.pdf", "Remito 0001/Protocolo Año.pdf"},
        {"docs\\sub\\b.txt", "docs/sub/b.txt"},
        {"./a//b/./c", "a/b/c"},
        {"folder/", "folder"},
        {"..a/b..", "..a/b.."},
        {"../evil", nullptr},
        {"a/../../evil", nullptr},
        {"a\\..\\..\\evil", nullptr},
        {"a/..", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\server\\share\\x", nullptr},
        {"C:\\Windows\\x.dll", nullptr},
        {"c:x", nullptr},
        {"", nullptr},
        {"./", nullptr},
    };
    for (const auto& c : cases) {
        auto p = archive::safeEntryPath(c.name);
        if (c.path) {
            ASSERT_TRUE(p) << c.name;
            EXPECT_EQ(p->generic_string(), c.path) << c.name;
        } else {
            EXPECT_FALSE(p) << c.name << " -> " << p->generic_string();
        }
    }
}

TEST(ArchiveZip, FilesFoldersAndBytesRoundTrip) {
    const fs::path dir = prueba::scratchFolder("archive");
    std::string bin = binary();
    writeFile(dir / "src/Remito 0003-00001234.PDF", bin);
    writeFile(dir / "src/protocolos/Protocolo Año ñ.pdf", "protocolo");
    fs::create_directories(dir / "src/vacía");
    writeFile(dir / "single.txt", "uno");

    {
        archive::ZipWriter zip(dir / "out/paquete.zip");
        fs::create_directories(dir / "out");
        zip.addFile(dir / "single.txt");
        zip.addFile(dir / "single.txt", "renamed/dos.txt");
        zip.addBytes("notas.txt", "hola\r\n");
        zip.addFolder(dir / "src", "remito");
        zip.commit();
    }
    auto entries = archive::listZip(dir / "out/paquete.zip");
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name + (e.directory ? " (dir)" : ""));
    EXPECT_EQ(names,
              (std::vector<std::string>{"single.txt", "renamed/dos.txt", "notas.txt", "remito/ (dir)",
                                        "remito/Remito 0003-00001234.PDF", "remito/protocolos/ (dir)",
                                        "remito/protocolos/Protocolo Año ñ.pdf", "remito/vacía/ (dir)"}));
    EXPECT_EQ(archive::readZipEntry(dir / "out/paquete.zip", "remito/Remito 0003-00001234.PDF"), bin);

    auto written = archive::extractZip(dir / "out/paquete.zip", dir / "x");
    EXPECT_EQ(written.size(), 5u);
    auto files = tree(dir / "x");
    EXPECT_EQ(files["remito/Remito 0003-00001234.PDF"], bin);
    EXPECT_EQ(files["remito/protocolos/Protocolo Año ñ.pdf"], "protocolo");
    EXPECT_EQ(files["renamed/dos.txt"], "uno");
    EXPECT_EQ(files["notas.txt"], "hola\r\n");
    EXPECT_TRUE(files.count("remito/vacía/"));

    // The same archive through the general unpacker.
    archive::unpackArchive(dir / "out/paquete.zip", dir / "y");
    EXPECT_EQ(tree(dir / "y"), files);
}

TEST(ArchiveZip, NothingPartialIsLeftUnderTheFinalName) {
    const fs::path dir = prueba::scratchFolder("archive");
    writeFile(dir / "a.txt", "a");
    auto target = dir / "backup.zip";
    {
        archive::ZipWriter first(target);
        first.addFile(dir / "a.txt");
        first.commit();
    }
    {
        archive::ZipWriter abandoned(target);  // never committed
        abandoned.addBytes("b.txt", "b");
    }
    writeFile(dir / "vanishing.txt", "v");
    {
        archive::ZipWriter failing(target);
        failing.addBytes("b.txt", "b");
        failing.addFile(dir / "vanishing.txt");
        fs::remove(dir / "vanishing.txt");
        EXPECT_THROW(failing.commit(), archive::ArchiveError);
    }
    EXPECT_THROW(archive::ZipWriter(target).addFile(dir / "missing.txt"), archive::ArchiveError);
    EXPECT_THROW(archive::ZipWriter(target).addBytes("../up.txt", "x"), archive::ArchiveError);
    // The first archive is intact and no temporary file stayed behind.
    ASSERT_EQ(archive::listZip(target).size(), 1u);
    EXPECT_EQ(archive::readZipEntry(target, "a.txt"), "a");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.txt", "backup.zip"}));

    // An archive with no entries is still a valid, empty zip.
    archive::ZipWriter empty(dir / "empty.zip");
    empty.commit();
    EXPECT_TRUE(archive::listZip(dir / "empty.zip").empty());
}

TEST(ArchiveZip, ExtractionRefusesEscapingNamesAndLinksWritingNothing) {
    struct Case {
        std::vector<std::string> names;
        bool symlink;
        const char* text;
    } cases[] = {
        {{"ok.txt", "../evil.txt"}, false, "ruta no permitida: ../evil.txt"},
        {{"ok.txt", "sub/../../evil.txt"}, false, "ruta no permitida"},
        {{"ok.txt", "..\\evil.txt"}, false, "ruta no permitida"},
        {{"ok.txt", "/tmp/evil.txt"}, false, "ruta no permitida"},
        {{"ok.txt", "C:\\evil.txt"}, false, "ruta no permitida"},
        {{"ok.txt", "link"}, true, "contiene un vínculo: link"},
    };
    for (const auto& c : cases) {
        const fs::path dir = prueba::scratchFolder("archive");
        rawZip(dir / "bad.zip", c.names, c.symlink);
        try {
            archive::extractZip(dir / "bad.zip", dir / "target/inner");
            ADD_FAILURE() << "extracted " << c.names.back();
        } catch (const archive::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
        EXPECT_TRUE(tree(dir / "target").empty()) << c.names.back();
        EXPECT_FALSE(fs::exists(dir / "evil.txt"));
        EXPECT_FALSE(fs::exists(dir / "target/evil.txt"));
    }
}

// An entry the file system cannot take (a name of 5,000 characters, or folders deeper than a path may
// be) is an archive error in Spanish like every other, its name cut for the box, nothing left behind.
TEST(ArchiveZip, AnEntryTheFileSystemCannotTakeIsAnArchiveError) {
    std::string hondo;
    for (int i = 0; i < 25; ++i) hondo += std::string(200, 'd') + "/";
    for (const std::string& nombre : {std::string(5000, 'n') + ".txt", hondo + "x.txt"}) {
        SCOPED_TRACE(nombre.size());
        const fs::path dir = prueba::scratchFolder("archive");
        rawZip(dir / "largo.zip", {"ok.txt", nombre}, false);
        try {
            archive::extractZip(dir / "largo.zip", dir / "target");
            ADD_FAILURE() << "extracted";
        } catch (const archive::ArchiveError& e) {
            const std::string texto = e.what();
            EXPECT_NE(texto.find("el nombre es demasiado largo"), std::string::npos) << texto;
            EXPECT_NE(texto.find("No se pudo"), std::string::npos) << texto;
            EXPECT_LT(texto.size(), 600u) << texto;
        }
        EXPECT_FALSE(fs::exists(dir / "target/ok.txt"));
    }
}

TEST(ArchiveZip, ExtractionDoesNotFollowALinkAlreadyInTheTarget) {
    const fs::path dir = prueba::scratchFolder("archive");
    fs::create_directories(dir / "target");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", dir / "target/sub");
    rawZip(dir / "a.zip", {"sub/x.txt"});
    EXPECT_THROW(archive::extractZip(dir / "a.zip", dir / "target"), archive::ArchiveError);
    EXPECT_TRUE(tree(dir / "outside").empty());
}

TEST(ArchiveUnpack, ReadsCommonFormats) {
    std::string bin = binary();
    std::vector<craft::Entry> entries = {{craft::Entry::Folder, "Remito/", ""},
                                         {craft::Entry::File, "Remito/Factura Año.pdf", bin},
                                         {craft::Entry::File, "Remito/protocolos/p1.pdf", "p1"},
                                         {craft::Entry::File, "vacío.txt", ""}};
    for (const char* format : {"tar", "tar.gz", "zip", "7z"}) {
        const fs::path dir = prueba::scratchFolder("archive");
        craft::writeArchive(dir / "in.pkg", format, entries);
        auto written = archive::unpackArchive(dir / "in.pkg", dir / "out");
        EXPECT_EQ(written.size(), 3u) << format;
        auto files = tree(dir / "out");
        EXPECT_EQ(files["Remito/Factura Año.pdf"], bin) << format;
        EXPECT_EQ(files["Remito/protocolos/p1.pdf"], "p1") << format;
        EXPECT_TRUE(files.count("vacío.txt")) << format;
    }
}

TEST(ArchiveUnpack, RefusesUnsafeEntriesWritingNothing) {
    using K = craft::Entry;
    struct Case {
        craft::Entry bad;
        const char* text;
    } cases[] = {
        {{K::File, "../evil.txt", "x"}, "ruta no permitida: ../evil.txt"},
        {{K::File, "a/../../evil.txt", "x"}, "ruta no permitida"},
        {{K::File, "/tmp/evil.txt", "x"}, "ruta no permitida"},
        {{K::Symlink, "link", "/etc"}, "contiene un vínculo: link"},
        {{K::Symlink, "up", "../.."}, "contiene un vínculo"},
        {{K::Hardlink, "hard", "ok.txt"}, "contiene un vínculo"},
    };
    for (const auto& c : cases) {
        const fs::path dir = prueba::scratchFolder("archive");
        craft::writeArchive(dir / "bad.tar", "tar",
                            {{K::File, "ok.txt", "fine"}, c.bad, {K::File, "later.txt", "l"}});
        try {
            archive::unpackArchive(dir / "bad.tar", dir / "target");
            ADD_FAILURE() << "unpacked " << c.bad.name;
        } catch (const archive::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.text), std::string::npos) << e.what();
        }
        EXPECT_TRUE(tree(dir / "target").empty()) << c.bad.name;
        EXPECT_FALSE(fs::exists(dir / "evil.txt"));
    }

    const fs::path dir = prueba::scratchFolder("archive");
    writeFile(dir / "not-an-archive.rar", "this is plain text, not an archive");
    try {
        archive::unpackArchive(dir / "not-an-archive.rar", dir / "target");
        ADD_FAILURE() << "unpacked plain text";
    } catch (const archive::ArchiveError& e) {
        EXPECT_NE(std::string(e.what()).find("not-an-archive.rar"), std::string::npos) << e.what();
    }
    EXPECT_THROW(archive::unpackArchive(dir / "missing.zip", dir / "target"), archive::ArchiveError);
}

}  // namespace

namespace {

// Bytes that do not compress.
std::string noise(std::size_t size) {
    std::string s(size, '\0');
    std::uint32_t x = 1;
    for (char& c : s) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    return s;
}

// Every reader refuses the archive with `text` and leaves nothing behind.
void everyReaderRefuses(const fs::path& dir, const fs::path& file, const archive::Limits& limits,
                        const char* text, bool unpackToo = true) {
    auto refused = [&](const char* what, auto&& read) {
        try {
            read();
            ADD_FAILURE() << what << " read " << file.filename();
        } catch (const archive::ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(file.filename().string()), std::string::npos) << e.what();
        }
    };
    refused("readZipEntry", [&] { archive::readZipEntry(file, "big.bin", limits); });
    refused("extractZipEntry", [&] { archive::extractZipEntry(file, "big.bin", dir / "one.bin", limits); });
    refused("extractZip", [&] { archive::extractZip(file, dir / "zip", limits); });
    if (unpackToo) refused("unpackArchive", [&] { archive::unpackArchive(file, dir / "any", limits); });
    EXPECT_FALSE(fs::exists(dir / "one.bin"));
    EXPECT_TRUE(tree(dir / "zip").empty());
    EXPECT_TRUE(tree(dir / "any").empty());
}

TEST(ArchiveReading, AnEmptyFileIsNoArchive) {
    const fs::path dir = prueba::scratchFolder("archive");
    writeFile(dir / "Backup.dat", "");
    everyReaderRefuses(dir, dir / "Backup.dat", {}, "está vacío");
    EXPECT_THROW(archive::listZip(dir / "Backup.dat"), archive::ArchiveError);
    // An archive without entries is not an empty file.
    archive::ZipWriter(dir / "vacio.zip").commit();
    EXPECT_TRUE(archive::listZip(dir / "vacio.zip").empty());
}

// The libraries' faults are told in the program's words, never in their English: a text file, a zip
// cut short, a tar cut short, a file that is not there.
TEST(ArchiveReading, TheLibrariesFaultsAreToldInSpanish) {
    const fs::path dir = prueba::scratchFolder("archive");
    writeFile(dir / "Texto.zip", "this is plain text, not an archive");
    {
        archive::ZipWriter w(dir / "entero.zip");
        w.addBytes("big.bin", noise(200000));
        w.commit();
    }
    std::string bytes;
    {
        std::ifstream in(dir / "entero.zip", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    writeFile(dir / "Cortado.zip", bytes.substr(0, bytes.size() / 2));
    writeFile(dir / "Cola.zip", bytes.substr(0, bytes.size() - 10));
    const struct {
        const char* archivo;
        std::string zip, otros;  // the zip readers' reason, libarchive's ("": it reads the file)
    } casos[] = {
        {"Texto.zip", "no es un archivo ZIP",
         "no es un archivo comprimido de un formato que el programa lea"},
        {"Cortado.zip", "no es un archivo ZIP", "el archivo comprimido"},
        // Its entries are whole: libarchive reads them by their own headers.
        {"Cola.zip", "no es un archivo ZIP", ""},
        {"NoEsta.zip", "no existe", "no existe"},
    };
    const char* const kIngles[] = {"Unrecognized", "Not a zip",    "Truncated",  "inconsistent",
                                   "Premature",    "No such file", "Read error", "Damaged"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        const fs::path file = dir / c.archivo;
        auto refused = [&](const char* what, const std::string& reason, auto&& read) {
            try {
                read();
                ADD_FAILURE() << what << " read it";
            } catch (const archive::ArchiveError& e) {
                const std::string text = e.what();
                EXPECT_NE(text.find(c.archivo), std::string::npos) << what << ": " << text;
                EXPECT_NE(text.find(": " + reason), std::string::npos) << what << ": " << text;
                for (const char* ingles : kIngles)
                    EXPECT_EQ(text.find(ingles), std::string::npos) << what << ": " << text;
            }
        };
        refused("listZip", c.zip, [&] { archive::listZip(file); });
        refused("readZipEntry", c.zip, [&] { archive::readZipEntry(file, "big.bin"); });
        if (c.otros.empty()) continue;
        refused("unpackArchive", c.otros, [&] { archive::unpackArchive(file, dir / "any"); });
        EXPECT_TRUE(tree(dir / "any").empty());
    }
}

// Entries are streamed and metered: what passes the size or the ratio limit is refused before it
// fills the memory or the disk, by every reader, with nothing left behind.
TEST(ArchiveReading, EntriesPastTheLimitsAreRefusedLeavingNothing) {
    archive::Limits small;
    small.maxEntryBytes = 4u << 20;
    small.ratioFreeBytes = 1u << 20;
    struct Case {
        const char* name;
        std::string contents;  // of the entry "big.bin"
        const char* text;
    } cases[] = {
        {"3 MB of zeros", std::string(3u << 20, '\0'), "se expande más de 200 veces"},
        {"5 MB of noise", noise(5u << 20), "supera el tamaño permitido (4 MB)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = prueba::scratchFolder("archive");
        writeFile(dir / "in" / "big.bin", c.contents);
        archive::ZipWriter zip(dir / "bomb.zip");
        zip.addFile(dir / "in" / "big.bin");
        zip.commit();
        everyReaderRefuses(dir, dir / "bomb.zip", small, c.text);
    }

    // Below the limits the same readers give the whole entry.
    const fs::path dir = prueba::scratchFolder("archive");
    std::string text;
    while (text.size() < (900u << 10)) text += "Cereales del Sur S.A.;Trigo;1234,50\r\n";
    writeFile(dir / "in" / "big.bin", text);
    archive::ZipWriter zip(dir / "ok.zip");
    zip.addFile(dir / "in" / "big.bin");
    zip.commit();
    EXPECT_EQ(archive::readZipEntry(dir / "ok.zip", "big.bin", small), text);
    archive::extractZipEntry(dir / "ok.zip", "big.bin", dir / "one.bin", small, archive::FileMode::Private);
    EXPECT_EQ(readFile(dir / "one.bin"), text);
    EXPECT_EQ(fs::status(dir / "one.bin").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(archive::unpackArchive(dir / "ok.zip", dir / "any", small).size(), 1u);
}

TEST(ArchiveZip, APrivateArchiveIsTheOwnersOnlyWhateverTheUmask) {
    const fs::path dir = prueba::scratchFolder("archive");
    mode_t before = ::umask(022);
    for (auto mode : {archive::FileMode::Private, archive::FileMode::Default}) {
        archive::ZipWriter full(dir / "full.zip", mode);
        full.addBytes("a.txt", "a");
        full.commit();
        archive::ZipWriter empty(dir / "empty.zip", mode);
        empty.commit();
        auto expected = mode == archive::FileMode::Private
                            ? fs::perms::owner_read | fs::perms::owner_write
                            : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read;
        EXPECT_EQ(fs::status(dir / "full.zip").permissions() & fs::perms::all, expected);
        EXPECT_EQ(fs::status(dir / "empty.zip").permissions() & fs::perms::all, expected);
    }
    ::umask(before);
}

}  // namespace
