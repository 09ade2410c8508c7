// orvanel-demo [--postgresql CONNINFO] [program folder]: creates the demo company where it is missing
// (run by scripts/run before the program starts) and says how to log into it. The program folder,
// whose Sistema.ini names the demo, is this tool's own folder unless given. With --postgresql (or
// ORV_DEMO_POSTGRESQL in the environment) the company database is on that PostgreSQL server, for
// several stations to share: libpq's connection data, the password in PGPASSWORD (a password on
// the command line would show in the process list, so it is refused there).
#include "app/demo/EmpresaDemo.h"
#include "platform/os/Files.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

struct Argumentos {
    std::optional<db::ConnectionString> servidor = demo::ServidorDemoDelEntorno();
    std::filesystem::path carpetaPrograma = os::programFolder();
};

Argumentos leerArgumentos(int argc, char** argv) {
    Argumentos a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg != "--postgresql") {
            a.carpetaPrograma = arg;
            continue;
        }
        if (++i == argc)
            throw std::invalid_argument("--postgresql necesita los datos de conexión del servidor");
        a.servidor = demo::ServidorDemo(argv[i]);
        if (a.servidor->get("password"))
            throw std::invalid_argument(
                "la contraseña del servidor no va en la línea de comandos: póngala en PGPASSWORD");
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Argumentos a = leerArgumentos(argc, argv);
        const demo::ResultadoDemo r = demo::CrearDemo(demo::CarpetaDemo(), a.carpetaPrograma, a.servidor);
        const std::string carpeta = r.baseInicio.parent_path().string();
        if (r.creada) {
            std::printf("demo: empresa de demostración creada en %s\n", carpeta.c_str());
        } else if (r.delServidor) {
            std::printf("demo: empresa de demostración del servidor nombrada en %s\n", carpeta.c_str());
        } else {
            std::printf("demo: empresa de demostración en %s\n", carpeta.c_str());
        }
        std::printf("demo: base de datos de la empresa: %s\n", r.baseEmpresa.c_str());
        if (r.creada) std::printf("demo: usuario %s, contraseña %s\n", demo::kUsuarioDemo, r.clave.c_str());
        if (std::filesystem::exists(r.archivoClave))
            std::printf("demo: la contraseña de %s está en %s (solo su dueño puede leerlo)\n",
                        demo::kUsuarioDemo, r.archivoClave.c_str());
        else if (r.delServidor)
            std::printf("demo: la contraseña de %s es la que recibió la estación que creó la empresa\n",
                        demo::kUsuarioDemo);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo: no se pudo crear la empresa de demostración: %s\n", e.what());
        return 1;
    }
}
