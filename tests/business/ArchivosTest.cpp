#include "business/Archivos.h"

#include "platform/os/ProfileFile.h"

#include <gtest/gtest.h>

namespace {

using namespace business;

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
    auto ini = os::ProfileFile::fromText(
        "[UNIDADBASEDATOS]\r\nServidor=padrones01\r\nCarpeta=/srv/padrones\r\nUsuario=u\r\nContrasenia=secreta\r\n");
    UnidadBaseDatos unidad;
    EXPECT_TRUE(ConectarUnidadBaseDatos(ini, unidad));
    EXPECT_EQ(unidad.GLO_ServidorUnidad, "padrones01");
    EXPECT_EQ(unidad.GLO_CarpetaUnidad, "/srv/padrones");
    EXPECT_EQ(CarpetaArchivosUnidad(unidad), "/srv/padrones/");
}

TEST(ConectarUnidadBaseDatos, SinCarpetaLosLlamadoresUsanSuRuta) {
    auto ini = os::ProfileFile::fromText("[UNIDADBASEDATOS]\r\nServidor=padrones01\r\n");
    UnidadBaseDatos unidad;
    EXPECT_FALSE(ConectarUnidadBaseDatos(ini, unidad));
    EXPECT_EQ(unidad.GLO_ServidorUnidad, "padrones01");
    EXPECT_FALSE(ConectarUnidadBaseDatos(os::ProfileFile::fromText(""), unidad));
}

}  // namespace
