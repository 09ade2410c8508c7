#include "platform/os/ProfileFile.h"
#include "platform/os/Text.h"
#include "tests/support/Scratch.h"

namespace {

using prueba::readFile;
using prueba::writeFile;

constexpr const char* kNoExiste = "<No Existe>";

const char* const kSample =
    "; configuración de la estación\r\n"
    "[PATHS]\r\n"
    "reportes = /srv/rep/ \r\n"
    "Datos=\t/srv/inicio.db\r\n"
    "[Sql]\n"
    "Version=80\n"
    "version=70\n"
    "  ;Comentado=1\n"
    "Vacia=\n"
    "Citada=\"  con blancos  \"\n"
    "MediaCita=\"abierta\n"
    "SoloNombre\n"
    "[paths]\n"
    "extra=sí\n";

TEST(ProfileFile, ReadsAsWindowsDoes) {
    os::ProfileFile ini = os::ProfileFile::fromText(kSample);
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"PATHS", "reportes", "/srv/rep/"},    // blanks around the value go
        {"paths", "REPORTES", "/srv/rep/"},    // names ignore case
        {"PATHS", "datos", "/srv/inicio.db"},  // tabs too
        {"SQL", "Version", "80"},              // the first of a repeated key counts
        {"SQL", "Comentado", kNoExiste},       // a ";" line is a comment
        {"SQL", "Vacia", ""},                  // present and empty is not the default
        {"SQL", "Citada", "  con blancos  "},  // a quoted value keeps its inside
        {"SQL", "MediaCita", "\"abierta"},     // an unmatched quote stays
        {"SQL", "SoloNombre", ""},
        {"PATHS", "extra", "sí"},  // a repeated section adds to the first
        {"TIPOCOMPROBANTES", "ComprobanteVentaA", kNoExiste},
        {"  PATHS ", " reportes", "/srv/rep/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.read(c.section, c.key, kNoExiste), c.expected) << c.section << "/" << c.key;
    EXPECT_TRUE(ini.contains("sql", "VACIA"));
    EXPECT_FALSE(ini.contains("sql", "Comentado"));
}

// The line ends a file may come with: LF, CR LF, CR CR LF (a CR LF file converted once more) read the
// same values and lines; a CR elsewhere is the value's own (the reader of the file refuses it).
TEST(ProfileFile, LineEndsAreLfCrLfOrCrCrLf) {
    for (const char* fin : {"\n", "\r\n", "\r\r\n", "\r\r\r\n"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(fin)));
        const std::string f = fin;
        os::ProfileFile ini = os::ProfileFile::fromText("[A]" + f + "k=5" + f + "; nota" + f + "n = x " + f +
                                                        "[B]" + f + "m=y");
        EXPECT_EQ(ini.read("A", "k", kNoExiste), "5");
        EXPECT_EQ(ini.read("A", "n", kNoExiste), "x");
        EXPECT_EQ(ini.read("B", "m", kNoExiste), "y");
        EXPECT_EQ(ini.lineOf("A", "n"), 4u);
        EXPECT_EQ(ini.lineOf("B", "m"), 6u);
    }
    // The last line's CRs without an LF after them end it too.
    EXPECT_EQ(os::ProfileFile::fromText("[A]\r\r\nk=5\r\r").read("A", "k", kNoExiste), "5");
    // A CR inside a line stays where it is.
    os::ProfileFile ini = os::ProfileFile::fromText("[A]\r\nk=5\r6\r\n");
    EXPECT_EQ(ini.read("A", "k", kNoExiste), "5\r6");
    // Saved, every line ends in CR LF.
    ini = os::ProfileFile::fromText("[A]\r\r\nk=5\r\r\n");
    EXPECT_EQ(ini.serialize(), "[A]\r\nk=5\r\n");
}

TEST(ProfileFile, CutsValuesAt255Characters) {
    std::string longValue(300, 'x');
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "ñ";
    os::ProfileFile ini = os::ProfileFile::fromText("[A]\nk=" + longValue + "\nn=" + accented + "\n");
    EXPECT_EQ(ini.read("A", "k", kNoExiste), std::string(255, 'x'));
    EXPECT_EQ(os::utf8Length(ini.read("A", "n", kNoExiste)), 255u);  // characters, not bytes
    EXPECT_EQ(ini.read("A", "k", kNoExiste, 10), std::string(10, 'x'));
}

TEST(ProfileFile, DecodesTheWindowsCodePageUnlessTheFileIsUtf8) {
    os::ProfileFile ansi = os::ProfileFile::fromText(
        "[A]\nk=Campa\xF1"
        "a\n");
    EXPECT_EQ(ansi.read("A", "k", ""), "Campaña");
    EXPECT_EQ(ansi.codePage(), os::CodePage::Windows1252);
    os::ProfileFile utf8 = os::ProfileFile::fromText("[A]\nk=Campaña\n");
    EXPECT_EQ(utf8.read("A", "k", ""), "Campaña");
    os::ProfileFile bom = os::ProfileFile::fromText("\xEF\xBB\xBF[A]\nk=v\n");
    EXPECT_EQ(bom.read("A", "k", ""), "v");  // the mark does not become part of the first section
}

class ProfileFileDisk : public prueba::ScratchTest {};

TEST_F(ProfileFileDisk, MissingFileReadsAsEmptyWithItsReason) {
    os::ProfileFile ini = os::ProfileFile::load(dir / "Sistema.ini");
    EXPECT_EQ(ini.read("PATHS", "reportes", kNoExiste), kNoExiste);
    EXPECT_EQ(ini.error(), std::errc::no_such_file_or_directory);
}

TEST_F(ProfileFileDisk, WritesKeepEveryOtherLine) {
    auto file = dir / "a.ini";
    writeFile(file, "; cabecera\r\n[Loguin]\r\nEmpresaLog=1\r\n; nota\r\n[Otra]\r\nx=1\r\n");
    os::ProfileFile ini = os::ProfileFile::load(file);
    ini.write("LOGUIN", "empresalog", "3");        // replaces, whatever the case
    ini.write("Loguin", "UserLog", "SUPERVISOR");  // added after the section's last key
    ini.write("Nueva", "k", "v");                  // new section at the end
    ini.save();
    EXPECT_EQ(readFile(file),
              "; cabecera\r\n[Loguin]\r\nempresalog=3\r\nUserLog=SUPERVISOR\r\n; nota\r\n[Otra]\r\nx=1\r\n"
              "\r\n[Nueva]\r\nk=v\r\n");
    os::ProfileFile again = os::ProfileFile::load(file);
    EXPECT_EQ(again.read("loguin", "EMPRESALOG", ""), "3");
    EXPECT_EQ(again.read("nueva", "k", ""), "v");
}

TEST_F(ProfileFileDisk, SavesInTheFilesOwnCodePage) {
    auto file = dir / "Sistema.ini";
    writeFile(file,
              "[PATHS]\r\nreportes=C:\\Campa\xF1"
              "a\r\n");
    os::ProfileFile ini = os::ProfileFile::load(file);
    ini.write("PATHS", "datos", "año");
    ini.save();
    EXPECT_EQ(readFile(file),
              "[PATHS]\r\nreportes=C:\\Campa\xF1"
              "a\r\ndatos=a\xF1o\r\n");
}

TEST(ProfileFile, RefusesWritesThatWouldAddLines) {
    os::ProfileFile ini = os::ProfileFile::fromText("");
    const std::tuple<const char*, const char*, const char*> bad[] = {
        {"A", "k", "x\r\n[TIPOCOMPROBANTES]"},
        {"A", "k", "x\ny=1"},
        {"A\n", "k", "v"},
        {"A]", "k", "v"},
        {"A", "k=1", "v"},
        {"A", "[k", "v"},
        {"A", ";k", "v"},
        {"", "k", "v"},
        {"A", "", "v"},
    };
    for (const auto& [section, key, value] : bad)
        EXPECT_THROW(ini.write(section, key, value), std::invalid_argument) << section << "/" << key;
    EXPECT_EQ(ini.serialize(), "");
}

}  // namespace
