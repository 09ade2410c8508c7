#include "app/Programa.h"

#include "app/MFRMPrimero.h"
#include "platform/os/Files.h"
#include "platform/os/HostName.h"
#include "platform/os/SettingsStore.h"

namespace app {

namespace {

// The support line from the user's settings; the built-in one when unset or unreadable.
std::string telefonoSoporte() {
    try {
        os::SettingsStore store(os::SettingsStore::defaultFile());
        std::string tel = store.read(kClaveSoporte, kValorTelefonoSoporte);
        if (!tel.empty()) return tel;
    } catch (const std::exception&) {
    }
    return std::string(data::kTelefonoSoportePorDefecto);
}

}  // namespace

int Ejecutar(ui::Host& host, int argc, const char* const* argv,
             const std::function<void(Programa&)>& conectar) {
    data::Session sesion(host);
    sesion.TelefonoSoporte = telefonoSoporte();
    try {
        sesion.GLO_NombrePC = os::ObtenerNombrePC();
    } catch (const std::exception&) {
        // Left empty: the login's computer-name check refuses it.
    }
    Programa programa(sesion);
    programa.argumentos = config::PiezasArgumentos(argc, argv);
    programa.carpetaPrograma = os::programFolder();
    if (conectar) conectar(programa);

    MFRMPrimero primero(programa);
    primero.show();
    return sesion.CodigoSalida;
}

}  // namespace app
