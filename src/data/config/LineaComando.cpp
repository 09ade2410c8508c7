/*
 * Turns the program's command line into option values in two steps. The text is first cut into
 * trimmed pieces, from one whole line or from an argument array, and the pieces are then matched
 * against a switch table whose rows point at the struct members to fill. The usage text is
 * separate, for the caller to show when the reading returns false.
 */
#include "data/config/LineaComando.h"

#include "platform/os/Text.h"

namespace config {
namespace {

// Each switch must be exactly two characters, since the reader compares it with the first two of a
// piece. A new row does not clear its member: the reader does that by name.
const std::pair<std::string_view, std::string OpcionesEjecucion::*> kInterruptores[] = {
    {"-A", &OpcionesEjecucion::Autoproceso}, {"-d", &OpcionesEjecucion::BaseDatos},
    {"-C", &OpcionesEjecucion::Carpeta},     {"-S", &OpcionesEjecucion::Servidor},
    {"-E", &OpcionesEjecucion::Empresa},     {"-n", &OpcionesEjecucion::NombreArchivo},
};

}  // namespace

const std::string& TextoAyudaUso() {
    static const std::string texto =
        "Autoproceso [-A -d -C -S -E -P]\n\n"
        "  -AFechaServidor = ejecuta Modi_FechaDelDia para actualizar la tabla "
        "                                         FECHAS a la fecha del equipo servidor\n\n"
        "  -ABackup  = ejecuta un backup completo de la/s base/s indicada/s\n"
        "               -CCarpeta   = carpeta usada para guardar el backup, debe ser la\n"
        "                                       contenedora de la carpeta Backup y terminar en \\\n"
        "               -dBaseDatos = debe indicarse tal como figura en la access y si \n"
        "                                         se deja en blanco hace backup de todas las\n"
        "                                         bases de la access\n"
        "               -SServidor = acompaña si se ingresa el operador -d\n"
        "                                      debe figurar tal como en la access\n\n"
        "               -nNombreArchivo = acompaña si se ingresa el operador -d\n"
        "                                      reemplaza la función que arma el nombre con fecha y hora\n\n"
        "  -ABandeja = deja la grilla de consulta del módulo de consultas en la barra de tareas\n"
        "  -AActualizar = ejecuta la actualización por lotes del módulo de consultas\n"
        "  -ECodigo = codigo de la empresa tal como figura en tabla de inicio\n\n";
    return texto;
}

std::vector<std::string> PartirLineaComando(std::string_view linea) {
    std::vector<std::string> piezas;
    std::string_view resto = linea;
    for (std::size_t blanco; (blanco = resto.find(' ')) != resto.npos;) {
        piezas.emplace_back(os::trimSpaces(resto.substr(0, blanco)));
        // Trimming the remainder swallows runs of blanks, so "-E5  -dX" gives "-E5" and "-dX" with
        // no empty piece between.
        resto = os::trimSpaces(resto.substr(blanco + 1));
    }
    if (!os::trimSpaces(resto).empty()) piezas.emplace_back(os::trimSpaces(resto));
    return piezas;
}

std::vector<std::string> PiezasArgumentos(int argc, const char* const* argv) {
    std::vector<std::string> piezas;
    for (int i = 1; i < argc; ++i) piezas.emplace_back(os::trimSpaces(argv[i]));
    return piezas;
}

bool LeerArgumentosEjecucion(const std::vector<std::string>& piezas, OpcionesEjecucion& opciones) {
    opciones.Autoproceso.clear();
    opciones.BaseDatos.clear();
    opciones.Carpeta.clear();
    opciones.Servidor.clear();
    opciones.Empresa.clear();
    if (piezas.empty()) return true;
    // Tested after the clearing, so asking for help still empties those options. A "?" further on
    // is too short to be a switch and is skipped.
    if (piezas.front() == "?") return false;
    if (piezas.front().empty()) return true;  // the line began with a blank: nothing more is read
    for (const std::string& pieza : piezas) {
        std::string_view p = pieza;
        if (p.size() < 2) continue;
        // For "-E5" the first two characters match the "-E" row and "5" goes to Empresa; a bare
        // "-E" stores an empty value.
        for (const auto& [interruptor, destino] : kInterruptores)
            if (p.substr(0, 2) == interruptor) opciones.*destino = p.substr(2);
    }
    return true;
}

}  // namespace config
