/*
 * Opens a connection from a text plus extra settings, turning a failure into a numbered error.
 */
#include "data/ConexionTrabajo.h"

#include "data/Errores.h"
#include "data/Session.h"
#include "platform/db/ConnectionString.h"

namespace data {

void AbrirConexion(ConexionADO& Conexion, std::string_view texto,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> ajustes) {
    try {
        db::ConnectionString datos = db::ConnectionString::parse(texto);
        // Set after parsing, so an adjustment is applied over the session's text.
        for (const auto& [clave, valor] : ajustes) datos.set(clave, std::string(valor));
        Conexion = db::open(datos);
    } catch (const std::exception& e) {
        // After a failure the variable is empty, even if it held a connection.
        Conexion.reset();
        throw ErrorDe(e, NumeroErrorADO(e));
    }
}

void ConectarParaTrabajo(const Session& s, ConexionADO& Conexion) {
    AbrirConexion(Conexion, s.GLO_Conexion, {{"temp_store", "memory"}});
}

}  // namespace data
