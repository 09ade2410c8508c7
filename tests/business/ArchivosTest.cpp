/*
 * Checks how a path is split into folder and name, how the file unit is read from an ini text, and
 * how a file's bytes go into a table column and come back. The first two groups work on plain
 * values and run once. The column tests run on each engine through a fixture that creates its own
 * table and opens a transaction on the session, which saving requires. Failed saves are checked by
 * both the false result and the message shown on the test host.
 */
#include "business/Archivos.h"
#include "platform/os/ProfileFile.h"

#include <gtest/gtest.h>

namespace {

using namespace business;

// The folder keeps its trailing backslash, so where a path has one, folder and name joined give
// the path back.
TEST(ObtenerCarpetaYNombreArchivo, PartesDeUnaRuta) {
    struct {
        const char* ruta;
        const char* carpeta;
        const char* nombre;
    } casos[] = {
        {"C:\\Mails\\Nota.pdf", "C:\\Mails\\", "Nota.pdf"},
        {"\\\\server\\share\\a\\b.txt", "\\\\server\\share\\a\\", "b.txt"},
        {"Nota.pdf", "", ""},  // a bare file name gives no name either
        {"C:\\Mails\\", "C:\\Mails\\", ""},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ObtenerCarpetaArchivo(c.ruta), c.carpeta) << c.ruta;
        EXPECT_EQ(ObtenerNombreArchivo(c.ruta), c.nombre) << c.ruta;
    }
}

TEST(ConectarUnidadBaseDatos, CarpetaConfigurada) {
    // Carpeta has no trailing slash here; CarpetaArchivosUnidad adds it, so callers can append a
    // file name directly.
    auto ini = os::ProfileFile::fromText(
        "[UNIDADBASEDATOS]\r\nServidor=padrones01\r\nCarpeta=/srv/"
        "padrones\r\nUsuario=u\r\nContrasenia=secreta\r\n");
    UnidadBaseDatos unidad;
    EXPECT_TRUE(ConectarUnidadBaseDatos(ini, unidad));
    EXPECT_EQ(unidad.GLO_ServidorUnidad, "padrones01");
    EXPECT_EQ(unidad.GLO_CarpetaUnidad, "/srv/padrones");
    EXPECT_EQ(CarpetaArchivosUnidad(unidad), "/srv/padrones/");
}

// The result tells whether there is a folder, not whether anything was read: the server name is
// filled in although the call returns false.
TEST(ConectarUnidadBaseDatos, SinCarpetaLosLlamadoresUsanSuRuta) {
    auto ini = os::ProfileFile::fromText("[UNIDADBASEDATOS]\r\nServidor=padrones01\r\n");
    UnidadBaseDatos unidad;
    EXPECT_FALSE(ConectarUnidadBaseDatos(ini, unidad));
    EXPECT_EQ(unidad.GLO_ServidorUnidad, "padrones01");
    EXPECT_FALSE(ConectarUnidadBaseDatos(os::ProfileFile::fromText(""), unidad));
}

}  // namespace

#include "data/Session.h"
#include "platform/ui/TestHost.h"
#include "tests/business/BaseNegocio.h"
#include "tests/support/Scratch.h"

#include <fstream>

namespace {

// Two connections are in play: con() prepares the table, and the session's own connection, with
// its transaction begun, does the saving and reading.
class ArchivoEnCampo : public biztest::BaseNegocio {
  protected:
    void SetUp() override {
        BaseNegocio::SetUp();
        if (IsSkipped()) return;
        // The engines name their binary column type differently.
        std::string blob = GetParam() == db::Engine::PostgreSQL ? "BYTEA" : "BLOB";
        con().execute("CREATE TABLE COMPROBANTESPDF (CPD_NUMERO INTEGER PRIMARY KEY, CPD_ARCHIVO " + blob +
                      ")");
        // Only the key is given, so the file column starts as Null. Row 1 is the only row; number
        // 2 serves as the missing one.
        con().execute("INSERT INTO COMPROBANTESPDF (CPD_NUMERO) VALUES (1)");
        sesion_ = std::make_unique<data::Session>(host_);
        sesion_->GLO_Subsistema = "Orvanel";
        sesion_->GLO_ConexionTransaccion = base->open();
        sesion_->GLO_ConexionTransaccion->begin();
    }
    // Binary mode keeps line ends as given. The temporary stream closes at the end of its
    // statement, so the bytes are on disk before the path is returned.
    std::string archivo(const std::string& contenido) {
        auto ruta = prueba::scratchFolder("adjunto") / "adjunto.pdf";
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta.string();
    }
    // Reads on the transaction's connection, where an uncommitted save is visible. A Null column
    // comes back as nullopt, an empty file as an empty string.
    std::optional<std::string> guardado(int numero = 1) {
        return LeerArchivoDeCampo(*sesion_->GLO_ConexionTransaccion, "COMPROBANTESPDF", "CPD_ARCHIVO",
                                  "CPD_NUMERO = ?", {db::Value(numero)});
    }
    bool guardar(std::string_view ruta, int numero = 1, std::string_view columna = "CPD_ARCHIVO") {
        return GuardarArchivoEnCampo(*sesion_, "COMPROBANTESPDF", columna, "CPD_NUMERO = ?",
                                     {db::Value(numero)}, ruta);
    }
    ui::TestHost host_;
    std::unique_ptr<data::Session> sesion_;
};

TEST_P(ArchivoEnCampo, GuardaLosBytesDelArchivo) {
    // The explicit length keeps the bytes after the embedded zero; without it the string would end
    // after the 8 characters of %PDF-1.4.
    const std::string contenido("%PDF-1.4\0\xff\xfe\r\n\x80 fin", 18);
    EXPECT_TRUE(guardar(archivo(contenido)));
    EXPECT_EQ(guardado(), std::optional<std::string>(contenido));
    EXPECT_TRUE(guardar(archivo("")));  // an empty file is an empty value, not Null
    EXPECT_EQ(guardado(), std::optional<std::string>(""));
    EXPECT_TRUE(guardar(""));  // no path: Null
    EXPECT_EQ(guardado(), std::nullopt);
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(ArchivoEnCampo, LosFallosSeMuestranYDevuelvenFalso) {
    struct {
        std::string ruta;
        int numero;
        std::string columna;
        std::string mensaje;
    } casos[] = {
        {"/no/existe/nota.pdf", 1, "CPD_ARCHIVO",
         "3002  No se puede abrir el archivo /no/existe/nota.pdf: No such file or directory"},
        {archivo("x"), 2, "CPD_ARCHIVO", "3021  No existe el registro donde guardar el archivo"},
        {archivo("x"), 1, "CPD_ARCHIVO = NULL; DROP TABLE COMPROBANTESPDF; --",
         "-2147217904  Nombre de tabla o columna inválido: CPD_ARCHIVO = NULL; DROP TABLE "
         "COMPROBANTESPDF; --"},
    };
    for (const auto& c : casos) {
        // Queued before the call, because the message is shown and answered while guardar runs.
        host_.expectMessage(ui::MsgIcon::Exclamation, c.mensaje, ui::MsgResult::OK, "Orvanel");
        EXPECT_FALSE(guardar(c.ruta, c.numero, c.columna)) << c.mensaje;
    }
    // The last case's column text contains a DROP TABLE; the table still being there shows it was
    // not executed.
    EXPECT_TRUE(con().tableExists("COMPROBANTESPDF"));
}

TEST_P(ArchivoEnCampo, SinGrabacionEnCursoNoGuarda) {
    // An empty path would otherwise succeed by storing Null, so the false result here comes from
    // the missing connection alone.
    sesion_->GLO_ConexionTransaccion.reset();
    host_.expectMessage("No hay una grabación en curso", ui::MsgResult::OK, "Orvanel");
    EXPECT_FALSE(guardar(""));
}

ORV_ON_BOTH_ENGINES(ArchivoEnCampo);

}  // namespace
