/*
 * Chooses the connection on which a listing's work-table rows are written and builds the insert
 * for them.
 */
#include "grain/library/TablaTrabajo.h"

#include <stdexcept>

namespace grain {

data::ConexionADO& ConexionTablaTrabajo(data::Session& s) {
    data::ConexionADO& cn = s.Graba_conexion ? s.Graba_conexion : s.GLO_ConexionADO;
    if (!cn) throw std::runtime_error("la conexión de las tablas de trabajo no está abierta");
    return cn;
}

std::unique_ptr<db::Statement> PrepararInsercion(data::ConexionADO& cn, const std::string& tabla,
                                                 const std::vector<std::string>& columnas) {
    std::string nombres, marcas;
    // Columns A and B give "A, B" and "?, ?", one mark for each name, so values must be bound in
    // column order. Table and column names go in as text because only values can be bound.
    for (const std::string& c : columnas) {
        nombres += (nombres.empty() ? "" : ", ") + c;
        marcas += marcas.empty() ? "?" : ", ?";
    }
    return cn->prepare("INSERT INTO " + tabla + " (" + nombres + ") VALUES (" + marcas + ")");
}

}  // namespace grain
