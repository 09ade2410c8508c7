/*
 * Finds the accounts that have no label row, adds the missing rows and sets marks over a range.
 * Counting is a plain query, while both writers load a stored procedure call into the session's
 * shared ElQuery, fill its parameters from 1 and hand the session to GrabarSP, so nothing else may
 * replace ElQuery between those steps.
 */
#include "accounts/labels/MaestroEtiquetas.h"

#include "data/Grabacion.h"
#include "data/rdoQuery.h"

#include <exception>
#include <string>

namespace accounts {

using db::Value;

std::int64_t ContarEtiquetasFaltantes(data::Session& s, std::int16_t uen) {
    try {
        std::string sql =
            "SELECT COUNT(*) FROM MAESTROCUENTAS M WHERE NOT EXISTS (SELECT 1 FROM MAESTROETIQUETAS E "
            "WHERE E.MET_CODIGOUEN = M.MAE_CODIGOUEN AND E.MET_CODIGO = M.MAE_CODIGO)";
        db::Params p;
        if (uen != kTodasLasUen) {
            sql += " AND M.MAE_CODIGOUEN = ?";
            p.push_back(Value(uen));
        }
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
        return rs.eof() ? 0 : rs[0].toInt32Or(0);
    } catch (const std::exception&) {
        // The negative value keeps a failed read apart from 0, which means that no label is
        // missing.
        return -1;
    }
}

bool CompletarMaestroEtiquetas(data::Session& s, std::int16_t uen, std::int32_t& agregadas) {
    // Zeroed first, so a failed save leaves 0 and not the caller's earlier value.
    agregadas = 0;
    s.ElQuery = data::rdoQuery(*s.Graba_conexion, "{?=CALL Alta_MaestroEtiquetasFaltantes(?)}", *s.Catalogo);
    s.ElQuery(1).Value = Value(uen);
    s.ProcesoGrabacion = "Alta_MaestroEtiquetasFaltantes";
    Value resultado(std::int32_t{0});
    if (!data::GrabarSP(s, resultado)) return false;
    agregadas = resultado.toInt32Or(0);
    return true;
}

bool MarcarEtiquetasRango(data::Session& s, std::int16_t uenDesde, std::int32_t cuentaDesde,
                          std::int16_t uenHasta, std::int32_t cuentaHasta, bool marca) {
    s.ElQuery =
        data::rdoQuery(*s.Graba_conexion, "{?=CALL Modi_MaestroEtiquetasRango(?,?,?,?,?,?)}", *s.Catalogo);
    s.ElQuery(1).Value = Value(uenDesde);
    s.ElQuery(2).Value = Value(cuentaDesde);
    s.ElQuery(3).Value = Value(uenHasta);
    s.ElQuery(4).Value = Value(cuentaHasta);
    s.ElQuery(5).Value = Value(marca);
    s.ElQuery(6).Value = Value(std::int16_t{0});
    s.ProcesoGrabacion = "Modi_MaestroEtiquetasRango";
    Value resultado;
    return data::GrabarSP(s, resultado);
}

}  // namespace accounts
