#pragma once
// The start-up log: "<program folder>\logs\InicioModulo_<PC>!<title>.log", rewritten at every
// start, one line per step with CR LF. It opens with "INICIO DEL MODULO"; steps write
// "<step> - INI" and "<step> - FIN", sub-steps indented by three or six blanks; it ends with
// "Lanza MENU PRINCIPAL..." after a good login or "CIERRE DEL MODULO" when the module closes.
// Secrets are never written here.
#include "data/config/SistemaIni.h"
#include "platform/os/Files.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace app {

class LogInicio {
  public:
    static std::filesystem::path Ruta(const std::filesystem::path& carpetaPrograma, std::string_view nombrePC,
                                      std::string_view titulo);

    // Creates the logs folder when missing, replaces an older log and writes "INICIO DEL MODULO".
    // Throws std::system_error when the file cannot be written.
    void Abrir(const std::filesystem::path& carpetaPrograma, std::string_view nombrePC,
               std::string_view titulo);
    // One line; nothing when the log is not open.
    void Escribir(std::string_view linea);
    void Cerrar();
    // "CIERRE DEL MODULO", then closed.
    void Cierre();
    bool abierto() const { return archivo_ != nullptr; }
    const std::filesystem::path& ruta() const { return ruta_; }
    // The writer Cargar_INIs and the other steps take.
    config::RegistroInicio registro() {
        return [this](std::string_view linea) { Escribir(linea); };
    }

  private:
    std::unique_ptr<os::TextFileWriter> archivo_;
    std::filesystem::path ruta_;
};

}  // namespace app
