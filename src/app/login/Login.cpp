/*
 * Sets the program's two login callbacks: one shows the password dialog, the other copies a
 * background-window audit row into the data layer's form and saves it.
 */
#include "app/login/Login.h"

#include "app/login/MFRMPassword.h"
#include "data/Auditoria.h"

namespace login {

void InstalarLogin(app::Programa& programa, OpcionesLogin opciones) {
    // The options are captured by value because the callback outlives this call.
    programa.MostrarLogin = [opciones](app::Programa& p, app::MFRMFondo& fondo) {
        MFRMPassword::Mostrar(p, &fondo, opciones.archivoConfiguracion);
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
    // A failed save becomes false, so an audit error does not interrupt the window that asked for
    // it.
    try {
        return data::GrabarAuditoria(s, fila);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace login
