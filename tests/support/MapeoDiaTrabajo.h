#pragma once
// A save's field table with the session's working date as one more field, for the writers whose every
// audit row is dated with that day (Alta_Auditoria_NUE: the working day, the clock's time of day): the
// record is held EnSesion beside the day, `grabar` saves it on that day (GLO_FechaResto, set after the fresh
// company's session is opened), and AUD_FECHA is compared by its day. The working date's row lists AUD_FECHA
// (and whatever else the writer dates with it) and pins the day on each audit row the change wrote, so an
// audit dated with a sibling date (the voucher's, the one another voucher left in the session) moves under
// that sibling's row and fails both.
//
//   prueba::VerificarConDiaDeTrabajo<A>(registro(), tabla, {"2024-03-20", "2024-03-22"},
//       [&](const A& a, const db::DateTime& dia) -> db::Connection& { return grabar(a, dia); });
#include "tests/support/MapeoGrabacion.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace prueba {

// The working day the record is saved on and the day its row changes it to ("yyyy-mm-dd"); `columnas`
// the other columns that day feeds besides the audit's, `filasAuditoria` how many audit rows it dates.
struct DiaDeTrabajo {
    std::string dia;
    std::string otro;
    std::vector<std::string> columnas = {};
    int filasAuditoria = 1;
};

template <class R>
void VerificarConDiaDeTrabajo(const R& registro, const std::vector<CampoGrabado<R>>& tabla,
                              const DiaDeTrabajo& d,
                              const std::function<db::Connection&(const R&, const db::DateTime&)>& grabar,
                              OpcionesMapeo opciones = {}) {
    using J = EnSesion<R, db::DateTime>;
    auto filas = EnSesionDe<R, db::DateTime>(tabla);
    std::vector<std::string> columnas = d.columnas;
    columnas.insert(columnas.begin(), "AUDITORIA.AUD_FECHA");
    std::vector<std::pair<std::string, std::string>> valores;
    for (int i = 0; i < d.filasAuditoria; ++i) valores.emplace_back("AUDITORIA.AUD_FECHA", d.otro);
    const auto otro = db::DateTime::parse(d.otro);
    const auto dia = db::DateTime::parse(d.dia);
    if (!otro || !dia) {
        ADD_FAILURE() << "the working day is written yyyy-mm-dd";
        return;
    }
    filas.push_back({"the session's working date", Clase::Fecha, d.dia, [o = *otro](J& j) { j.sesion = o; },
                     columnas, valores});
    opciones.diaAuditoria = true;
    VerificarMapeo<J>(
        J{registro, *dia}, filas, [&](const J& j) -> db::Connection& { return grabar(j.registro, j.sesion); },
        opciones);
}

}  // namespace prueba
