/*
 * Reads one text of parameter row 1 through the session's `conexion`, falling back to
 * GLO_ConexionADO; without either, or on an exception, the result is empty.
 */
#include "data/ParametrosGenerales.h"

#include "platform/os/Text.h"

namespace data {

std::string ObtenerAbreviaturaZip(Session& s) {
    try {
        db::Connection* c = s.conexion ? s.conexion.get() : s.GLO_ConexionADO.get();
        if (!c) return {};
        db::Value v = c->scalar("SELECT PAR_ABREVIATURAZIP FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1");
        return os::Trim(v.toText());
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace data
