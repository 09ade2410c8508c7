/*
 * Keeps the start-up log as one open text file. Abrir derives the path, starts the file and writes
 * its first line; Escribir and Cierre work on that same writer, and with no open writer they do
 * nothing.
 */
#include "app/LogInicio.h"

namespace app {

std::filesystem::path LogInicio::Ruta(const std::filesystem::path& carpetaPrograma, std::string_view nombrePC,
                                      std::string_view titulo) {
    return os::localPath(carpetaPrograma.string(), "\\logs\\InicioModulo_", nombrePC, "!", titulo, ".log");
}

void LogInicio::Abrir(const std::filesystem::path& carpetaPrograma, std::string_view nombrePC,
                      std::string_view titulo) {
    // Closes a log left open, so a second Abrir starts afresh.
    Cerrar();
    ruta_ = Ruta(carpetaPrograma, nombrePC, titulo);
    std::filesystem::create_directories(ruta_.parent_path());
    archivo_ = std::make_unique<os::TextFileWriter>(ruta_, os::CodePage::Utf8);
    Escribir("INICIO DEL MODULO");
}

void LogInicio::Escribir(std::string_view linea) {
    if (!archivo_) return;
    // Line by line: when a start-up step crashes the program, the log must show how far it got.
    archivo_->writeLine(linea);
    archivo_->flush();
}

void LogInicio::Cerrar() {
    if (!archivo_) return;
    // The member is emptied before close(), so abierto() is already false if closing throws.
    auto archivo = std::move(archivo_);
    archivo->close();
}

void LogInicio::Cierre() {
    Escribir("CIERRE DEL MODULO");
    Cerrar();
}

}  // namespace app
