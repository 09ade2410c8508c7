/*
 * Wraps a family's save step and its audit row in a single transaction, so that neither is stored
 * without the other. The step reports a refusal by returning false and an unexpected failure by
 * throwing; both end in a rollback and a false result, but only the exception is shown from here.
 */
#include "accounts/subrecords/posting/GrabarSubregistro.h"

#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/Grabacion.h"

#include <exception>

namespace accounts {

namespace {

// Never lets a std::exception out, so it can be called from a catch block. Without an open
// connection it does nothing.
void deshacer(data::Session& s) {
    try {
        if (s.GLO_ConexionTransaccion) s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
    } catch (const std::exception&) {
        s.GLO_ConexionTransaccion.reset();  // a connection that cannot roll back is closed: nothing stays
    }
}

}  // namespace

// Arguments are appended, so the calls must follow the order of the procedure's parameters.
void EntradaSP(data::Session& s, int tipo, db::Value valor) {
    data::AgregarArgumentoSP(s, tipo, data::ado::adParamInput, std::move(valor));
}

bool EjecutarSP(data::Session& s) {
    return s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion);
}

bool EjecutarSPSucursal(data::Session& s) {
    const std::int32_t sucursal = s.GLO_CodigoUEN;
    EntradaSP(s, db::adInteger, db::Value(sucursal));
    return EjecutarSP(s);
}

bool GrabarSubregistro(data::Session& s, std::string_view modo, const char* nombrePaso,
                       const std::function<bool()>& paso, const AuditoriaSubregistro& auditoria) {
    // Capturing by reference is enough, as the lambda is used only during this call.
    return GrabarSubregistro(s, modo, nombrePaso, paso, [&auditoria] { return auditoria; });
}

bool GrabarSubregistro(data::Session& s, std::string_view modo, const char* nombrePaso,
                       const std::function<bool()>& paso,
                       const std::function<AuditoriaSubregistro()>& auditoria) {
    // Cleared so that a name left by an earlier save is not reported for this one.
    s.ProcesoGrabacion.clear();
    try {
        s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
        bool ok = false;
        try {
            ok = paso();
        } catch (...) {
            // A more precise name set by the step itself is kept; `nombrePaso` is only the
            // fallback.
            if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = nombrePaso;
            throw;
        }
        if (ok) {
            const AuditoriaSubregistro textos = auditoria();
            data::DatosAuditoria fila;
            fila.Uen = s.GLO_CodigoUEN;
            fila.Usuario = s.GLO_Usuario;
            fila.Informacion = textos.informacion;
            fila.Fecha = s.GLO_FechaResto;
            fila.Tabla = textos.tabla;
            fila.Operacion = std::string(modo);
            fila.Subsistema = s.GLO_Subsistema;
            ok = data::GrabarAuditoria_SQLADO(s, fila);
        }
        if (!ok) {
            deshacer(s);
            return false;
        }
        s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion);
        return true;
    } catch (const std::exception& e) {
        // Rolled back before the message, so the transaction is not held open while the user reads
        // it.
        deshacer(s);
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = nombrePaso;
        data::TomarError(s, e, data::NumeroErrorADO(e));
        data::MostrarErrorGrabacion(s, 0);
        return false;
    }
}

}  // namespace accounts
