/*
 * Answers the sales voucher form's checks on its lines, mostly with existence queries on the
 * session's GLO_ConexionADO. Grid cells are read as trimmed text and bound as query parameters,
 * while the rubro mixing rules are handed to the grain library through a callback that reads the
 * grid. The two delivery-place checks share one query but answer a failed read in opposite ways,
 * so they are not interchangeable.
 */
#include "vouchers/sales_invoicing/RutinasGranos.h"

#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdlib>

namespace vouchers {

std::function<bool(data::Session&, const AjusteRomaneo&)> GenerarAjusteRomaneo = [](data::Session& s,
                                                                                    const AjusteRomaneo& a) {
    // The count separates a run that wrote nothing from a real adjustment: success with 0 romaneos
    // still answers false.
    int romaneos = 0;
    return grain::GenerarAjusteRomaneo(s, a, s.GLO_ConexionADO, &romaneos) && romaneos > 0;
};

namespace {

bool opcion(data::Session& s, std::int32_t codigo) {
    return os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, codigo)) == "1";
}

// Errors are not caught here, so each caller decides what a failed read means.
bool hayFila(data::Session& s, const std::string& sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return !rs.eof();
}

bool leerLugaresEntrega(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return hayFila(s, "SELECT 1 FROM MAESTROCUENTASLUGENTREGA WHERE LEG_CODIGOUEN = ? AND LEG_CODIGOMAE = ?",
                   {db::Value(uen), db::Value(cuenta)});
}

// A cell that cannot be read is an empty text.
std::string celda(const ui::Grid& g, int fila, int col) {
    try {
        return os::Trim(g.text(fila, col));
    } catch (const std::exception&) {
        return {};
    }
}

// The rubros of the grid's rows 1 on.
std::function<std::vector<std::string>()> rubrosGrilla(const ui::Grid& g, int colRubro) {
    // The grid is captured by reference and read only when the callback runs, so it must outlive
    // the callback. An unreadable cell still adds an empty rubro, which keeps the list in step
    // with the rows.
    return [&g, colRubro] {
        std::vector<std::string> rubros;
        for (int fila = 1; fila <= g.maxRows(); ++fila) rubros.push_back(celda(g, fila, colRubro));
        return rubros;
    };
}

}  // namespace

bool EsRemitoConEnvioMail(data::Session& s, std::uint8_t clase, const std::string& codigo) {
    return clase == 9 && codigo == "RP" && opcion(s, 73);
}

bool TieneLugaresEntrega(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    try {
        return leerLugaresEntrega(s, uen, cuenta);
    } catch (const std::exception&) {
        return false;
    }
}

bool RequiereLugarEntrega(data::Session& s, const ui::Grid& g, int colRubro, int colSubrubro, int colArticulo,
                          std::int16_t uen, std::int32_t cuenta) {
    // A check must not let the voucher through on a failed read (its box was shown): the place is then
    // asked for.
    try {
        // One query per row, stopping at the first match. atol turns an empty article cell into 0
        // and "12A" into 12.
        for (int fila = 1; fila <= g.maxRows(); ++fila)
            if (hayFila(
                    s,
                    "SELECT 1 FROM DICARTICULOS INNER JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
                    "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV WHERE DAR_RUBRO = ? AND "
                    "DAR_SUBRUBRO = ? AND DAR_ARTICULO = ? AND DMA_CATEGORIA IN ('S', 'Y')",
                    {db::Value(celda(g, fila, colRubro)), db::Value(celda(g, fila, colSubrubro)),
                     db::Value(static_cast<std::int32_t>(std::atol(celda(g, fila, colArticulo).c_str())))}))
                return true;
        // Reached when no line matched, or at once for an empty grid: the account alone then
        // decides.
        return leerLugaresEntrega(s, uen, cuenta);
    } catch (const std::exception&) {
        return true;
    }
}

bool MezclaRubrosConValeFlete(data::Session& s, const ui::Grid& g, int colRubro) {
    return grain::MezclaRubrosValeFlete(s, rubrosGrilla(g, colRubro));
}

bool VerificarRubrosValeFlete(data::Session& s, const ui::Grid& g, int colRubro) {
    return grain::VerificarRubrosValeFlete(s, rubrosGrilla(g, colRubro));
}

double ObtenerExistenciaArticulo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                                 std::int32_t articulo, std::int32_t deposito) {
    db::Params p{db::Value(rubro), db::Value(subrubro), db::Value(articulo)};
    std::string sql = std::string("SELECT ") + kExistenciaRemitos +
                      " AS EXISTENCIA FROM REMITOSRENGLON WHERE RRE_RUBRO = ? AND RRE_SUBRUBRO = ? AND "
                      "RRE_ARTICULO = ?";
    if (deposito != 0) {
        // The condition goes last because parameters bind by position. Entries of 10 and 4 with an
        // exit of 3 give 11.
        sql += " AND RRE_DEPOSITO = ?";
        p.push_back(db::Value(deposito));
    }
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs.eof() ? 0 : rs["EXISTENCIA"].toDoubleOr(0);
}

}  // namespace vouchers
