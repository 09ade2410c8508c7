#include "data/Errores.h"

#include "data/Session.h"
#include "platform/db/Error.h"
#include "platform/db/Value.h"

namespace data {

std::int32_t NumeroErrorADO(const std::exception& e) {
    if (auto* propio = dynamic_cast<const config::ErrorEjecucion*>(&e)) return propio->numero();
    if (auto* bd = dynamic_cast<const db::Error*>(&e)) {
        switch (bd->kind()) {
            case db::ErrorKind::UniqueViolation:
                return kErrorIntegridad;
            case db::ErrorKind::Busy:
                return kErrorTiempoAgotado;
            case db::ErrorKind::NotFound:
                return kErrorNoExiste;
            case db::ErrorKind::BadArgument:
                return kErrorParametros;
            case db::ErrorKind::Connection:
                return kErrorConexion;
            case db::ErrorKind::General:
                return kErrorComando;
        }
        return kErrorComando;
    }
    if (dynamic_cast<const db::ConversionError*>(&e)) return config::kErrorTiposNoCoinciden;
    return kErrorComando;
}

std::int32_t NumeroErrorRDO(const std::exception& e) {
    if (dynamic_cast<const db::Error*>(&e)) return kErrorRdo;
    return NumeroErrorADO(e);
}

config::ErrorEjecucion ErrorDe(const std::exception& e, std::int32_t numero) {
    return config::ErrorEjecucion(numero, e.what());
}

void MostrarErrorRDO(Session& s, const std::exception& e, std::string_view prefijo) {
    s.host.msgBox(std::string(prefijo) + std::to_string(NumeroErrorRDO(e)) + "\r\n" + e.what(),
                  ui::msg::Critical, "Mensaje de Error");
}

}  // namespace data
