/*
 * Runs a form's save as one transaction on the session's save connection and reports what failed.
 * The steps come as a callable: true commits, false rolls back with no further box, and an
 * exception rolls back and shows the error box. The failing place travels in ProcesoGrabacion,
 * where the first name written stays, so the innermost EnPaso names it and lugar is the fallback.
 */
#include "accounts/posting/GrabacionADO.h"

#include "data/Errores.h"
#include "data/Grabacion.h"

#include <exception>

namespace accounts {

bool GuardarADO(data::Session& s, const char* lugar, const std::function<bool()>& pasos) {
    // A name left by an earlier save would count as already set and be reported for this one.
    s.ProcesoGrabacion.clear();
    try {
        s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
        if (pasos()) {
            s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion);
            return true;
        }
        s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
        return false;
    } catch (const std::exception& e) {
        // The rollback has its own try so that a second failure cannot escape before e is reported
        // below.
        try {
            if (s.GLO_ConexionTransaccion) s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
        } catch (const std::exception&) {
            // The connection is gone with its transaction.
        }
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = lugar;
        data::TomarError(s, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s, 0);
        return false;
    }
}

data::DatosAuditoria FilaAuditoria(const data::Session& s, std::string_view tabla, std::string_view operacion,
                                   std::string informacion) {
    data::DatosAuditoria fila;
    fila.Uen = s.GLO_CodigoUEN;
    fila.Usuario = s.GLO_Usuario;
    fila.Informacion = std::move(informacion);
    fila.Fecha = s.GLO_FechaResto;
    fila.Tabla = std::string(tabla);
    fila.Operacion = std::string(operacion);
    fila.Subsistema = s.GLO_Subsistema;
    return fila;
}

bool EnPaso(data::Session& s, const char* nombre, const std::function<bool()>& paso) {
    try {
        return paso();
    } catch (...) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = nombre;
        throw;
    }
}

}  // namespace accounts
