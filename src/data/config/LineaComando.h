#pragma once
// The command line: "?" asks for the usage help; the switches "-A", "-d", "-C", "-S", "-E" and
// "-n" are followed directly by their value ("-E5"), compared exactly (upper and lower case
// matter). Of them this program uses -E, the company code of the start-up table; the others are
// read and kept for the automatic processes of the suite.
#include <string>
#include <string_view>
#include <vector>

namespace config {

// `OpcionesEjecucion`, in the original's order.
struct OpcionesEjecucion {
    std::string Autoproceso;    // -A
    std::string BaseDatos;      // -d
    std::string Carpeta;        // -C
    std::string Servidor;       // -S
    std::string Empresa;        // -E
    std::string NombreArchivo;  // -n
};

inline constexpr std::string_view kTituloAyudaUso = "Ayuda de uso del comando";
// The usage help box's text (information icon, title kTituloAyudaUso). Lines end with "\n".
const std::string& TextoAyudaUso();

// Splits one command-line text the original's way: at each blank, the text before it (trimmed)
// is the next piece and the rest (trimmed) remains; a non-empty remainder is the last piece. Only
// the first piece can be empty, when the line begins with a blank.
std::vector<std::string> PartirLineaComando(std::string_view linea);

// The pieces of a command line given as the program's arguments (argv[1..]): each argument is one
// piece, trimmed, so a value holding blanks (a folder name) stays whole.
std::vector<std::string> PiezasArgumentos(int argc, const char* const* argv);

// `LeerArgumentosEjecucion`: clears -A, -d, -C, -S and -E (-n keeps its value), then reads the
// pieces. Returns false when the first piece is "?": the caller shows the usage help. A first
// piece that is empty ends the reading (true). Pieces that are no switch are ignored; a repeated
// switch keeps its last value.
bool LeerArgumentosEjecucion(const std::vector<std::string>& piezas, OpcionesEjecucion& opciones);

}  // namespace config
