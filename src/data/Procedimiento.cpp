/*
 * Runs `llamada` once on either path; when it throws, the commit is skipped and `propia` leaves
 * scope uncommitted.
 */
#include "data/Procedimiento.h"

namespace data {

db::CallResult EjecutarProcedimiento(db::Connection& conexion,
                                     const std::function<db::CallResult(db::Connection&)>& llamada) {
    if (conexion.inTransaction()) return llamada(conexion);
    db::Transaction propia(conexion);
    db::CallResult resultado = llamada(conexion);
    propia.commit();
    return resultado;
}

}  // namespace data
