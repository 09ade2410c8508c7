// orvanel-demo [program folder]: creates the demo company where it is missing (run by scripts/run
// before the program starts) and says how to log into it. The program folder, whose Sistema.ini
// names the demo, is this tool's own folder unless given.
#include "app/demo/EmpresaDemo.h"
#include "platform/os/Files.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    try {
        const demo::ResultadoDemo r = demo::CrearDemo(
            demo::CarpetaDemo(), argc > 1 ? std::filesystem::path(argv[1]) : os::programFolder());
        if (r.creada) {
            std::printf("demo: empresa de demostración creada en %s\n", r.baseInicio.parent_path().c_str());
            std::printf("demo: usuario %s, contraseña %s\n", demo::kUsuarioDemo, r.clave.c_str());
        } else {
            std::printf("demo: empresa de demostración en %s\n", r.baseInicio.parent_path().c_str());
        }
        std::printf("demo: la contraseña de %s está en %s (solo su dueño puede leerlo)\n", demo::kUsuarioDemo,
                    r.archivoClave.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo: no se pudo crear la empresa de demostración: %s\n", e.what());
        return 1;
    }
}
