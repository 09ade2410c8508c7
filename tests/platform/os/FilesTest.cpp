#include "platform/os/Files.h"
#include "tests/support/Scratch.h"

#include <sys/stat.h>

namespace {

using prueba::readFile;
using prueba::writeFile;

TEST(LocalPath, JoinsBackslashPiecesIntoOnePath) {
    EXPECT_EQ(os::localPath("/srv/orvanel", "\\Exportaciones\\Mails\\", "XY-OP 05-03-2021 .PDF"),
              "/srv/orvanel/Exportaciones/Mails/XY-OP 05-03-2021 .PDF");
    EXPECT_EQ(os::localPath("/srv/rep\\", "\\CBTE.BAT"), "/srv/rep/CBTE.BAT");
    EXPECT_EQ(os::localPath("relativo\\a"), "relativo/a");
    EXPECT_EQ(os::localPath(std::string("/x/"), "\\Sistema.ini"), "/x/Sistema.ini");
}

TEST(ProgramFolder, IsTheExecutablesFolder) {
    auto folder = os::programFolder();
    EXPECT_TRUE(std::filesystem::exists(folder / "test_platform_os"));
}

class FilesTest : public prueba::ScratchTest {};

TEST_F(FilesTest, FindsFilesIgnoringCase) {
    writeFile(dir / "CertifB4396.rpt", "a");
    writeFile(dir / "ServiciosFacturadosCerealCampaña.rpt", "b");
    EXPECT_EQ(os::findFileNoCase(dir, "CERTIFB4396.RPT"), dir / "CertifB4396.rpt");
    EXPECT_EQ(os::findFileNoCase(dir, "CertifB4396.rpt"), dir / "CertifB4396.rpt");
    EXPECT_EQ(os::findFileNoCase(dir, "SERVICIOSFACTURADOSCEREALCAMPAÑA.RPT"),
              dir / "ServiciosFacturadosCerealCampaña.rpt");
    EXPECT_FALSE(os::findFileNoCase(dir, "Sobre.RPT"));
    EXPECT_FALSE(os::findFileNoCase(dir / "no-such-folder", "x"));
}

TEST_F(FilesTest, SeveralCaseVariantsGiveTheLowestInByteOrder) {
    writeFile(dir / "sobre.rpt", "a");
    writeFile(dir / "SOBRE.rpt", "b");
    EXPECT_EQ(os::findFileNoCase(dir, "Sobre.RPT"), dir / "SOBRE.rpt");
}

TEST_F(FilesTest, AtomicWriteReplacesKeepsModeAndLeavesNoTemporary) {
    auto file = dir / "a.ini";
    os::writeFileAtomic(file, "one", 0600);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ::chmod(file.c_str(), 0640);
    os::writeFileAtomic(file, "two");
    EXPECT_EQ(readFile(file), "two");
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(FilesTest, AtomicWriteIntoMissingFolderThrows) {
    EXPECT_THROW(os::writeFileAtomic(dir / "none" / "a.ini", "x"), std::system_error);
}

TEST_F(FilesTest, TextWriterWritesCrLfInTheCodePage) {
    auto file = dir / "PCFACTURA.TXT";
    os::TextFileWriter writer(file, os::CodePage::Windows1252);
    writer.writeLine("Señor");
    writer.write("a\nb\r");
    writer.writeLine("");  // pairs with the CR just written
    writer.writeLine("\x1BJ\x05");
    writer.close();
    EXPECT_EQ(readFile(file), "Se\xF1or\r\na\r\nb\r\n\x1BJ\x05\r\n");
}

TEST_F(FilesTest, TextWriterReportsFailures) {
    EXPECT_THROW(os::TextFileWriter(dir / "none" / "x.txt", os::CodePage::Utf8), std::system_error);
    os::TextFileWriter full("/dev/full", os::CodePage::Utf8);
    full.writeLine("datos");
    EXPECT_THROW(full.close(), std::system_error);
}

TEST_F(FilesTest, ListsFilesByPatternsIgnoringCase) {
    for (const char* name : {"padron.TXT", "Alta.lst", "b.txt", "notas.doc", ".oculto.txt", "c.txt.bak"})
        writeFile(dir / name, "x");
    std::filesystem::create_directory(dir / "carpeta.txt");
    EXPECT_EQ(os::listarArchivos(dir, "*.txt;*.lst"),
              (std::vector<std::string>{"Alta.lst", "b.txt", "padron.TXT"}));
    EXPECT_EQ(os::listarArchivos(dir, "?.txt"), (std::vector<std::string>{"b.txt"}));
    EXPECT_TRUE(os::listarArchivos(dir, "").empty());
    EXPECT_TRUE(os::listarArchivos(dir / "none", "*.txt").empty());
}

TEST_F(FilesTest, CreationDateOfAFile) {
    auto before = std::chrono::system_clock::now() - std::chrono::seconds(5);
    writeFile(dir / "padron.txt", "x");
    auto created = os::fechaCreacionArchivo(dir / "padron.txt");
    ASSERT_TRUE(created);
    EXPECT_GE(*created, before);
    EXPECT_LE(*created, std::chrono::system_clock::now() + std::chrono::seconds(5));
    EXPECT_FALSE(os::fechaCreacionArchivo(dir / "missing.txt"));
}

TEST_F(FilesTest, WholeTextFileAndRead) {
    auto file = dir / "InfoContacto.txt";
    os::writeTextFileCrLf(file, "uno\ndós\n", os::CodePage::Utf8);
    std::error_code ec;
    EXPECT_EQ(os::readFileBytes(file, ec), "uno\r\ndós\r\n");
    EXPECT_FALSE(os::readFileBytes(dir / "missing", ec));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

}  // namespace
