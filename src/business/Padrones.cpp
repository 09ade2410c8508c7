/*
 * Decides whether the tax rolls have their own database, derives its connection data from a copy
 * of the company's, and masks passwords in error texts.
 */
#include "business/Padrones.h"

#include "security/Permisos.h"

#include <filesystem>

namespace business {

bool PadronesSeparados(data::Session& s) {
    return permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, kOpcionPadronesSeparados) == "1";
}

db::ConnectionString ConexionPadrones(const db::ConnectionString& empresa, std::string_view nombre,
                                      bool escritura) {
    db::ConnectionString cs = empresa;
    if (empresa.engine() == db::Engine::SQLite) {
        const std::filesystem::path archivo(empresa.value("path"));
        // For example, "datos/empresa.db" becomes "datos/Padrones.db".
        cs.set("path",
               (archivo.parent_path() / (std::string(nombre) + archivo.extension().string())).string());
        // When writing, the company's own mode setting stays in force.
        if (!escritura) cs.set("mode", "ro");
    } else {
        cs.set("dbname", std::string(nombre));
    }
    return cs;
}

std::string SinClave(std::string texto, const db::ConnectionString& cs) {
    const std::string clave = cs.value("password");
    // An empty search text matches at position 0 every time, so the loop below would never end.
    if (clave.empty()) return texto;
    for (std::size_t p; (p = texto.find(clave)) != std::string::npos;) texto.replace(p, clave.size(), "***");
    return texto;
}

}  // namespace business
