#include "app/login/ServiciosLogin.h"

namespace login {

namespace {

db::Connection* lectura(data::Session& s) {
    if (s.conexion) return s.conexion.get();
    return s.GLO_ConexionADO.get();
}

}  // namespace

std::string ObtenerParametroComportamiento(const ServiciosLogin& sv, data::Session& s, std::int16_t uen,
                                           std::int32_t codigo) {
    if (sv.ObtenerParametroComportamiento) return sv.ObtenerParametroComportamiento(s, uen, codigo);
    try {
        db::Connection* c = lectura(s);
        if (!c) return {};
        db::Value v =
            c->scalar("SELECT PAR_VALOR FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_UEN = ? AND PAR_CODIGO = ?",
                      {db::Value(uen), db::Value(codigo)});
        return v.isNull() ? std::string() : v.toText();
    } catch (const std::exception&) {
        return {};
    }
}

bool VerificarRestriccionUsuario(const ServiciosLogin& sv, data::Session& s, std::int16_t uen,
                                 const std::string& usuario, const std::string& tipoEntidad,
                                 const std::string& campo1) {
    if (sv.VerificarRestriccionUsuario)
        return sv.VerificarRestriccionUsuario(s, uen, usuario, tipoEntidad, campo1, "", "", "", "");
    if (tipoEntidad != "6" || usuario.empty()) return true;
    try {
        db::Connection* c = lectura(s);
        if (!c) return false;
        auto existe = [&](const char* incluyeExcluye) {
            return c->scalar(
                        "SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND "
                        "SUC_USUARIO = ? AND SUC_TIPOENTIDAD = ? AND SUC_CAMPO1ENTIDAD = ? AND "
                        "SUC_INCLUYEEXCLUYE = ?",
                        {db::Value(uen), db::Value(usuario), db::Value(tipoEntidad), db::Value(campo1),
                         db::Value(incluyeExcluye)})
                       .toInt32() > 0;
        };
        return !existe("E") || existe("I");
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace login
