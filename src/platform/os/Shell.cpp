/*
 * Builds the argument lists for xdg-open and lp and runs them through EjecutarYEsperar, whose
 * result goes back to the caller unchanged.
 */
#include "platform/os/Shell.h"

namespace os {

std::vector<std::string> argumentosAbrir(const std::filesystem::path& file) {
    // xdg-open takes no "--"; an absolute path cannot start with "-".
    return {"xdg-open", std::filesystem::absolute(file).string()};
}

std::vector<std::string> argumentosImprimir(const std::filesystem::path& file, std::string_view impresora) {
    std::vector<std::string> args{"lp"};
    // The option and the queue name are separate arguments, so a name with blanks stays whole.
    if (!impresora.empty()) {
        args.emplace_back("-d");
        args.emplace_back(impresora);
    }
    // The path is passed as given, not made absolute as in argumentosAbrir, so a relative "-x.pdf"
    // depends on this marker.
    args.emplace_back("--");
    args.push_back(file.string());
    return args;
}

ResultadoProceso AbrirDocumento(const std::filesystem::path& file, const PumpEvents& pumpEvents) {
    return EjecutarYEsperar(argumentosAbrir(file), EstiloVentana::NormalSinFoco, pumpEvents);
}

ResultadoProceso ImprimirDocumento(const std::filesystem::path& file, std::string_view impresora,
                                   const PumpEvents& pumpEvents) {
    return EjecutarYEsperar(argumentosImprimir(file, impresora), EstiloVentana::NormalConFoco, pumpEvents);
}

}  // namespace os
