/*
 * Settles where a session's reports are read from and where their output goes, taking the
 * session's settings first and built-in defaults otherwise.
 */
#include "reports/Reportes.h"

#include "RutasProyecto.h"

#include <cstdlib>

namespace reports {

std::filesystem::path carpetaSalidaPorDefecto() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // A variable that is set but empty counts as unset; without HOME either, the system's
    // temporary folder is the base.
    if (xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local/share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "Kelvora" / "Reportes";
}

std::filesystem::path carpetaReportesPorDefecto() {
    return std::filesystem::path(ORV_RESOURCES_DIR) / "reports";
}

Reportes::Reportes(data::Session& s) : sesion(s) {
    GLO_PathReportes =
        s.Ini.GLO_PathReportes.empty() ? carpetaReportesPorDefecto().string() + "/" : s.Ini.GLO_PathReportes;
    GLO_VersionReportes = s.Ini.GLO_VersionReportes;
    CarpetaSalida = carpetaSalidaPorDefecto();
    ProgramaCBTE = carpetaReportesPorDefecto() / "CBTE.sh";
}

std::string Reportes::RutaReporte(std::string_view nombre) const {
    std::string carpeta = GLO_PathReportes;
    // Adds a separator only where one is lacking: "/rep" and "x.rpt" give "/rep/x.rpt". An empty
    // folder leaves the name relative.
    if (!carpeta.empty() && carpeta.back() != '/' && carpeta.back() != '\\') carpeta += '/';
    return carpeta + std::string(nombre);
}

void Reportes::pumpEvents() const {
    sesion.host.doEvents();
}

}  // namespace reports
