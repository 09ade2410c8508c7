#include "app/login/Login.h"

#include "app/login/MFRMPassword.h"
#include "app/permisos/MFRMCambioContrasenia.h"
#include "app/permisos/Permisos.h"
#include "data/Auditoria.h"

namespace login {

ServiciosLogin ServiciosSeguridad(ServiciosLogin sv) {
    if (!sv.ObtenerParametroComportamiento)
        sv.ObtenerParametroComportamiento = permisos::ObtenerParametroComportamiento;
    if (!sv.VerificarRestriccionUsuario)
        sv.VerificarRestriccionUsuario = [](data::Session& s, std::int16_t uen, const std::string& usuario,
                                            const std::string& tipo, const std::string& c1,
                                            const std::string& c2, const std::string& c3,
                                            const std::string& c4, const std::string& op) {
            return permisos::VerificarRestriccionUsuario(s, uen, usuario, tipo, c1, c2, c3, c4, op);
        };
    if (!sv.MostrarCambioContrasenia) sv.MostrarCambioContrasenia = permisos::MFRMCambioContraseña::Mostrar;
    return sv;
}

void InstalarLogin(app::Programa& programa, OpcionesLogin opciones) {
    opciones.servicios = ServiciosSeguridad(std::move(opciones.servicios));
    programa.MostrarLogin = [opciones](app::Programa& p, app::MFRMFondo& fondo) {
        MFRMPassword::Mostrar(p, &fondo, opciones.servicios, opciones.archivoConfiguracion);
    };
    programa.GrabarAuditoria = GrabarAuditoriaFondo;
}

bool GrabarAuditoriaFondo(app::Programa& programa, const app::FilaAuditoria& f) {
    data::Session& s = programa.sesion;
    if (!s.Graba_conexion) return false;
    data::DatosAuditoria fila;
    fila.Uen = f.uen;
    fila.Usuario = f.usuario;
    fila.Informacion = f.informacion;
    fila.Fecha = f.fecha;
    fila.Tabla = f.tabla;
    fila.Operacion = f.operacion;
    fila.Subsistema = f.modulo;
    fila.SucursalAsiento = f.sucursalAsiento;
    fila.NumeroAsiento = f.numeroAsiento;
    try {
        return data::GrabarAuditoria(s, fila);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace login
