#include "platform/archive/Unpack.h"
#include "platform/archive/Zip.h"
#include "support/Craft.h"
#include "tests/support/Scratch.h"

#include <cstring>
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
    // Its end record alone, whole: every reader takes it as an archive with nothing in it.
    EXPECT_TRUE(archive::extractZip(dir / "vacio.zip", dir / "zip").empty());
    EXPECT_TRUE(archive::unpackArchive(dir / "vacio.zip", dir / "any").empty());
}

// A zip written by libzip with one entry "big.bin" and, when given, an archive comment.
std::string zipBytes(const fs::path& file, const std::string& contents, const char* comment = nullptr,
                     bool stored = false) {
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z) return {};
    zip_int64_t index =
        zip_file_add(z, "big.bin", zip_source_buffer(z, contents.data(), contents.size(), 0), 0);
    if (stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    if (comment) zip_set_archive_comment(z, comment, static_cast<zip_uint16_t>(std::strlen(comment)));
    zip_close(z);
    return readFile(file);
}

// A 7-Zip archive whose header is encrypted (AES), as 7-Zip writes it with "encrypt file names".
std::string encryptedHeader7z() {
    const char* hex =
        "377abcaf271c000455411080100000000000000018000000000000003e5dd00f0000000000000000000000000000000017"
        "060001091000070b0100012406f107010200000c100000";
    std::string out;
    for (const char* p = hex; p[0] && p[1]; p += 2)
        out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    return out;
}

// The libraries' faults are told in the program's words, never in their English: a text file, a zip
// cut short (in its data, in its end record, by one byte, in its comment), a compression method not
// read, data that fails its CRC, a 7-Zip whose names are encrypted, a path through a file, a file that
// is not there.
TEST(ArchiveReading, TheLibrariesFaultsAreToldInSpanish) {
    const fs::path dir = prueba::scratchFolder("archive");
    writeFile(dir / "Texto.zip", "this is plain text, not an archive");
    std::string bytes = zipBytes(dir / "entero.zip", noise(200000));
    writeFile(dir / "Cortado.zip", bytes.substr(0, bytes.size() / 2));
    writeFile(dir / "Cola.zip", bytes.substr(0, bytes.size() - 10));
    writeFile(dir / "Cola1.zip", bytes.substr(0, bytes.size() - 1));
    writeFile(dir / "Cola22.zip", bytes.substr(0, bytes.size() - 22));
    writeFile(dir / "Firma.zip", bytes.substr(0, 4));
    writeFile(dir / "Firma3.zip", bytes.substr(0, 3));
    // An empty zip is its end record alone: one byte short of it.
    writeFile(dir / "Vacio22.zip", std::string("PK\x05\x06", 4) + std::string(17, '\0'));
    // A comment longer than 255 bytes: its length takes both bytes of its field.
    const std::string comentario = "Backup del 02/01: " + std::string(300, '-');
    bytes = zipBytes(dir / "comentado.zip", "remito", comentario.c_str());
    writeFile(dir / "Comentario.zip", bytes.substr(0, bytes.size() - 1));
    // Stored, then marked with a method neither library reads (9, Deflate64) in both headers.
    bytes = zipBytes(dir / "guardado.zip", "payload", nullptr, true);
    for (auto [firma, campo] :
         {std::pair{std::string("PK\x03\x04"), 8}, std::pair{std::string("PK\x01\x02"), 10}})
        bytes[bytes.find(firma) + static_cast<std::size_t>(campo)] = 9;
    writeFile(dir / "Metodo.zip", bytes);
    // Stored, with one byte of its data changed.
    bytes = zipBytes(dir / "guardado.zip", "payload", nullptr, true);
    bytes[bytes.find("payload")] ^= 1;
    writeFile(dir / "Alterado.zip", bytes);
    writeFile(dir / "Clave.7z", encryptedHeader7z());
    const std::string cortado = "el archivo comprimido está cortado (incompleto)";
    const struct {
        const char* archivo;
        std::string zip, otros;  // the zip readers' reason, libarchive's
        bool listado = false;    // the zip's index reads: only reading the entry fails
    } casos[] = {
        {"Texto.zip", "no es un archivo ZIP",
         "no es un archivo comprimido de un formato que el programa lea"},
        // A zip cut short is told so by every reader, wherever it was cut.
        {"Cortado.zip", cortado, "el archivo comprimido"},
        // Its entries are whole, but what follows them is not: libarchive would read them by their own
        // headers.
        {"Cola.zip", cortado, cortado},
        {"Cola1.zip", cortado, cortado},
        {"Cola22.zip", cortado, cortado},
        {"Comentario.zip", cortado, cortado},
        // Its first four bytes are a zip's: cut anywhere after them, it is a zip cut short; before, no zip.
        {"Firma.zip", cortado, cortado},
        {"Firma3.zip", "no es un archivo ZIP",
         "no es un archivo comprimido de un formato que el programa lea"},
        {"Vacio22.zip", cortado, cortado},
        {"Metodo.zip", "usa un método de compresión que el programa no lee",
         "usa un método de compresión o una variante que el programa no lee", true},
        {"Alterado.zip", "los datos no coinciden con su control (CRC): el archivo comprimido está dañado",
         "los datos no coinciden con su control: el archivo comprimido está dañado", true},
        {"Clave.7z", "no es un archivo ZIP", "está protegido con contraseña"},
        {"Texto.zip/dentro.zip", "una parte de la ruta no es una carpeta",
         "una parte de la ruta no es una carpeta"},
        {"NoEsta.zip", "no existe", "no existe"},
    };
    const char* const kIngles[] = {"Unrecognized", "Not a zip",    "Truncated",       "inconsistent",
                                   "Premature",    "No such file", "Read error",      "Damaged",
                                   "Unsupported",  "encrypted",    "Not a directory", "bad CRC"};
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
        if (c.listado)
            EXPECT_EQ(archive::listZip(file).size(), 1u);
        else
            refused("listZip", c.zip, [&] { archive::listZip(file); });
        refused("readZipEntry", c.zip, [&] { archive::readZipEntry(file, "big.bin"); });
        refused("unpackArchive", c.otros, [&] { archive::unpackArchive(file, dir / "any"); });
        EXPECT_TRUE(tree(dir / "any").empty());
    }

    // A comment, or bytes after the end record (a tool that pads the file), leave the zip whole.
    bytes = readFile(dir / "comentado.zip");
    writeFile(dir / "Relleno.zip", bytes + std::string(100, '\0'));
    for (const char* archivo : {"comentado.zip", "Relleno.zip"}) {
        SCOPED_TRACE(archivo);
        EXPECT_EQ(archive::readZipEntry(dir / archivo, "big.bin"), "remito");
        EXPECT_EQ(archive::unpackArchive(dir / archivo, dir / "leido").size(), 1u);
        EXPECT_EQ(readFile(dir / "leido" / "big.bin"), "remito");
        fs::remove_all(dir / "leido");
    }
}

// The readers stream an entry in blocks and meter it to the byte: around a block's size, around the
// size limit and around the bytes free of the ratio limit, every reader gives the whole entry or
// refuses it, leaving nothing.
TEST(ArchiveReading, EveryReaderHoldsTheLimitsToTheByte) {
    constexpr std::size_t kBloque = 65536, kLimite = 2u << 20, kLibres = 1u << 20;
    archive::Limits limites;
    limites.maxEntryBytes = kLimite;
    limites.ratioFreeBytes = kLibres;
    const struct {
        std::size_t bytes;
        bool ceros;         // zeros expand far past the ratio; noise does not compress
        const char* texto;  // nullptr: read whole
    } casos[] = {
        {0, false, nullptr},
        {1, false, nullptr},
        {kBloque - 1, false, nullptr},
        {kBloque, false, nullptr},
        {kBloque + 1, false, nullptr},
        {kLimite - 1, false, nullptr},
        {kLimite, false, nullptr},
        {kLimite + 1, false, "supera el tamaño permitido (2 MB)"},
        {kLibres - 1, true, nullptr},
        {kLibres, true, nullptr},
        {kLibres + 1, true, "se expande más de 200 veces"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.bytes) + (c.ceros ? " zeros" : " noise"));
        const fs::path dir = prueba::scratchFolder("archive");
        const std::string contenido = c.ceros ? std::string(c.bytes, '\0') : noise(c.bytes);
        {
            archive::ZipWriter zip(dir / "entrada.zip");
            zip.addBytes("big.bin", contenido);
            zip.commit();
        }
        if (c.texto) {
            everyReaderRefuses(dir, dir / "entrada.zip", limites, c.texto);
            continue;
        }
        EXPECT_EQ(archive::readZipEntry(dir / "entrada.zip", "big.bin", limites), contenido);
        archive::extractZipEntry(dir / "entrada.zip", "big.bin", dir / "one.bin", limites);
        EXPECT_EQ(readFile(dir / "one.bin"), contenido);
        archive::extractZip(dir / "entrada.zip", dir / "zip", limites);
        EXPECT_EQ(readFile(dir / "zip" / "big.bin"), contenido);
        archive::unpackArchive(dir / "entrada.zip", dir / "any", limites);
        EXPECT_EQ(readFile(dir / "any" / "big.bin"), contenido);
    }
}

// A sparse entry comes out with its holes as zeros, written in blocks and metered like data: the holes
// of a small archive count against the size limit. Its holes (1 byte first, then a block and a byte,
// then 1 byte last) each end in a block's last byte.
TEST(ArchiveUnpack, ASparseEntryComesOutWithItsHolesMetered) {
    constexpr std::int64_t kSegunda = 11 + 65537, kTamano = kSegunda + 10 + 1;
    std::string esperado(kTamano, '\0');
    esperado.replace(1, 10, std::string(10, 'a'));
    esperado.replace(kSegunda, 10, std::string(10, 'b'));
    for (std::int64_t limite : {kTamano - 1, kTamano, kTamano + 1}) {
        SCOPED_TRACE(limite);
        const fs::path dir = prueba::scratchFolder("archive");
        craft::writeSparseTar(dir / "disperso.tar", "disperso.bin", esperado, {{1, 10}, {kSegunda, 10}});
        archive::Limits limites;
        limites.maxEntryBytes = static_cast<std::uint64_t>(limite);
        limites.maxRatio = 0;
        if (limite < kTamano) {
            try {
                archive::unpackArchive(dir / "disperso.tar", dir / "out", limites);
                ADD_FAILURE() << "unpacked past the limit";
            } catch (const archive::ArchiveError& e) {
                EXPECT_NE(std::string(e.what()).find("disperso.bin supera el tamaño permitido"),
                          std::string::npos)
                    << e.what();
            }
            EXPECT_TRUE(tree(dir / "out").empty());
            continue;
        }
        EXPECT_EQ(archive::unpackArchive(dir / "disperso.tar", dir / "out", limites).size(), 1u);
        const std::string leido = readFile(dir / "out" / "disperso.bin");
        EXPECT_EQ(leido.size(), esperado.size());
        EXPECT_TRUE(leido == esperado) << "the holes are not zeros, or the data not in its place";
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
