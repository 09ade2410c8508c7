#include "business/Archivos.h"

#include "app/config/SistemaIni.h"
#include "platform/os/Files.h"
#include "platform/os/ProfileFile.h"

namespace business {

std::string ObtenerCarpetaArchivo(std::string_view ruta) {
    auto barra = ruta.rfind('\\');
    return barra == std::string_view::npos ? std::string() : std::string(ruta.substr(0, barra + 1));
}

std::string ObtenerNombreArchivo(std::string_view ruta) {
    auto barra = ruta.rfind('\\');
    return barra == std::string_view::npos ? std::string() : std::string(ruta.substr(barra + 1));
}

bool ConectarUnidadBaseDatos(const os::ProfileFile& sistemaIni, UnidadBaseDatos& unidad) {
    unidad.GLO_ServidorUnidad = config::LeerIni(sistemaIni, "UNIDADBASEDATOS", "Servidor");
    unidad.GLO_CarpetaUnidad = config::LeerIni(sistemaIni, "UNIDADBASEDATOS", "Carpeta");
    return !unidad.GLO_CarpetaUnidad.empty();
}

std::string CarpetaArchivosUnidad(const UnidadBaseDatos& unidad) {
    return os::localPath(unidad.GLO_CarpetaUnidad, "\\");
}

}  // namespace business
