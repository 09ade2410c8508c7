/*
 * Finds the tax group that one of the provincial rolls gives a CUIT. A caller first obtains a
 * connection, either the session's own or a separate one held in the caller's variable, and passes
 * it to the lookup. The lookup turns the regime key into a table and a column through a constant
 * table, then uses a fixed group when no row applies.
 */
#include "accounts/edit/Padrones.h"

#include "platform/db/Connection.h"

#include <exception>
#include <stdexcept>

namespace accounts {

namespace {

struct RegimenPadron {
    const char* clave;
    const char* tabla;
    const char* columna;
    bool fechado;
    std::int16_t sinFila;  // the group without a row (IVA conditions 2 and 7 aside)
};

constexpr RegimenPadron kRegimenes[] = {
    {"RetIIBB", "PADRON_DN7007RET", "GRUPO", true, 23},
    {"PercIIBB", "PADRON_DN7007PER", "GRUPO", true, 26},
    {"RetIIBBAgrop", "PADRON_DN4212", "GRUPORET", false, 1},
    {"PercCABA", "PADRON_DN93913", "GRUPOPERC", true, 1},
    {"RetCABA", "PADRON_DN93913", "GRUPORET", true, 1},
};

const RegimenPadron& regimenPadron(std::string_view clave) {
    for (const RegimenPadron& r : kRegimenes)
        if (clave == r.clave) return r;
    throw std::logic_error("ObtenerGrupoPadron: no roll regime " + std::string(clave));
}

// A "ddmmyyyy" column as "yyyymmdd", so that it compares with a date as text.
std::string comoAnioMesDia(const std::string& columna) {
    // "31012024" becomes "20240131": with the year first, the order of the texts is the order of
    // the dates.
    return "SUBSTR(" + columna + ", 5, 4) || SUBSTR(" + columna + ", 3, 2) || SUBSTR(" + columna + ", 1, 2)";
}

}  // namespace

data::ConexionADO* ConexionLecturaPadrones(data::Session& s, data::ConexionADO& propia,
                                           std::string_view nombre) {
    if (!business::PadronesSeparados(s)) return &s.GLO_ConexionADO;
    if (!s.GLO_ConexionADO) throw std::runtime_error("GLO_ConexionADO no está abierta");
    const db::ConnectionString cs = ConexionPadrones(s.GLO_ConexionADO->connectionString(), nombre);
    try {
        propia = db::open(cs);
        return &propia;
    } catch (const std::exception& e) {
        // The caller gets nullptr, so nothing half opened may stay in its variable.
        propia.reset();
        s.host.msgBox("No se pudo abrir la base de datos de padrones \"" + std::string(nombre) +
                          "\"; los grupos de impuestos quedan como estaban.\r" +
                          business::SinClave(e.what(), cs),
                      ui::msg::Critical, "Atención");
        return nullptr;
    }
}

std::int16_t ObtenerGrupoPadron(data::Session& s, data::ConexionADO& conexion, std::string_view regimen,
                                const std::string& cuit, long condicionIva) {
    const RegimenPadron& r = regimenPadron(regimen);
    // Table and column names cannot be bound, so they come from kRegimenes alone; the CUIT and the
    // dates are bound in the order of their question marks.
    std::string sql =
        std::string("SELECT ") + r.columna + " AS GRUPOASIGNADO FROM " + r.tabla + " WHERE CUIT = ?";
    db::Params p{db::Value(cuit)};
    if (r.fechado) {
        const std::string hoy = s.GLO_FechaResto.yyyymmdd();
        sql += " AND " + comoAnioMesDia("FECHAVIGDESDE") + " <= ? AND " + comoAnioMesDia("FECHAVIGHASTA") +
               " >= ?";
        p.emplace_back(hoy);
        p.emplace_back(hoy);
    }
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, conexion, sql, p);
    // A row whose group is null counts as no row.
    if (!rs.eof() && !rs["GRUPOASIGNADO"].isNull()) return rs["GRUPOASIGNADO"].toInt16();
    // Without a row, "RetIIBB" gives 1 for condition 2 but 23 for condition 1; "PercCABA" gives 1
    // for both.
    const bool ivaSinGrupo = condicionIva == 2 || condicionIva == 7;
    return ivaSinGrupo ? std::int16_t{1} : r.sinFila;
}

}  // namespace accounts
