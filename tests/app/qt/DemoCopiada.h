#pragma once
// The demo company for a test process that logs into it as the program does. Making it runs the
// whole schema and the demo's rows (seconds); the offscreen form table starts one process per form,
// so the demo is made once per run and schema, beside the template databases, and each process
// copies it into its own folder.
#include "app/demo/EmpresaDemo.h"
#include "database/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "tests/support/Empresa.h"
#include "tests/support/Engines.h"
#include "tests/support/Scratch.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace prueba {

// The demo in `carpeta`/demo with the program folder `carpeta`, as demo::CrearDemo leaves it, and
// its supervisor's password. The copy's shared folder is its own.
inline demo::ResultadoDemo DemoCopiada(const std::filesystem::path& carpeta) {
    namespace fs = std::filesystem;
    // The demo's rows are the program's code: another build of this test program, another demo.
    struct stat programa {};
    ::stat("/proc/self/exe", &programa);
    const std::string nombre = "demo_" + Esquema().huella() + "_" + std::to_string(programa.st_size) + "_" +
                               std::to_string(programa.st_mtim.tv_sec);
    const fs::path modelo = templateFolder(nombre, [](const fs::path& dir) {
        const demo::ResultadoDemo r = demo::CrearDemo(dir / "demo", dir);
        writeFile(dir / "clave", r.clave);
    });
    fs::copy(modelo / "demo", carpeta / "demo", fs::copy_options::recursive);
    // Finds the company in place: writes this folder's Sistema.ini and shared folders.
    demo::ResultadoDemo r = demo::CrearDemo(carpeta / "demo", carpeta);
    r.clave = readFile(modelo / "clave");
    const std::string compartida = demo::CarpetaCompartida(carpeta / "demo").string();
    auto base = database::openCompanyDatabase(
        db::ConnectionString::sqlite((carpeta / "demo" / demo::kArchivoEmpresa).string()));
    base->execute("UPDATE PARAMETROSGRALES SET PAR_DIRECTORIO = ?, PAR_DIRECTORIOCOT = ?",
                  {db::Value(compartida), db::Value(compartida + "\\COT")});
    return r;
}

}  // namespace prueba
