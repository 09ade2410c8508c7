#include "vouchers/sales_invoicing/RutinasGranos.h"

#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdlib>

namespace vouchers {

std::function<bool(data::Session&, const AjusteRomaneo&)> GenerarAjusteRomaneo =
    [](data::Session&, const AjusteRomaneo&) { return true; };
std::function<bool(data::Session&, const std::string&)> GrabarModiPesada =
    [](data::Session&, const std::string&) { return true; };
std::function<void(data::Session&)> ImprimirValeFlete = [](data::Session&) {};

namespace {

bool opcion(data::Session& s, std::int32_t codigo) {
    return os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, codigo)) == "1";
}

bool hayFila(data::Session& s, const std::string& sql, const db::Params& p) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return !rs.eof();
}

}  // namespace

bool EsRemitoConEnvioMail(data::Session& s, std::uint8_t clase, const std::string& codigo) {
    return clase == 9 && codigo == "RP" && opcion(s, 73);
}

bool TieneLugaresEntrega(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    try {
        return hayFila(s,
                       "SELECT 1 FROM MAESTROCUENTASLUGENTREGA WHERE LEG_CODIGOUEN = ? AND LEG_CODIGOMAE = ?",
                       {db::Value(uen), db::Value(cuenta)});
    } catch (const std::exception&) {
        return false;
    }
}

bool RequiereLugarEntrega(data::Session& s, const ui::Grid& g, int colRubro, int colSubrubro, int colArticulo,
                          std::int16_t uen, std::int32_t cuenta) {
    for (int fila = 1; fila <= g.maxRows(); ++fila)
        if (hayFila(
                s,
                "SELECT 1 FROM DICARTICULOS INNER JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
                "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV WHERE DAR_RUBRO = ? AND DAR_SUBRUBRO "
                "= ? "
                "AND DAR_ARTICULO = ? AND DMA_CATEGORIA IN ('S', 'Y')",
                {db::Value(os::Trim(g.text(fila, colRubro))), db::Value(os::Trim(g.text(fila, colSubrubro))),
                 db::Value(static_cast<std::int32_t>(std::atol(g.text(fila, colArticulo).c_str())))}))
            return true;
    return TieneLugaresEntrega(s, uen, cuenta);
}

bool TieneImputacionValeFlete(data::Session& s, const std::string& rubro) {
    try {
        return hayFila(s, "SELECT 1 FROM VALEFLETEIMPUTACIONFAC WHERE VIF_TIPO = 'I' AND VIF_NIVEL2 = ?",
                       {db::Value(rubro)});
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

// True when the lines mix rubros under an automatic freight-voucher imputation; any error too.
bool MezclaRubrosConValeFlete(data::Session& s, const ui::Grid& g, int colRubro) {
    try {
        bool primeraConVale = false;
        for (int fila = 1; fila <= g.maxRows(); ++fila) {
            const std::string rubro = os::Trim(g.text(fila, colRubro));
            if (fila == 1) {
                primeraConVale = TieneImputacionValeFlete(s, rubro);
                continue;
            }
            if (primeraConVale ? rubro != os::Trim(g.text(fila - 1, colRubro))
                               : TieneImputacionValeFlete(s, rubro))
                return true;
        }
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

bool VerificarRubrosValeFlete(data::Session& s, const ui::Grid& g, int colRubro) {
    if (!opcion(s, 83)) return true;
    return !MezclaRubrosConValeFlete(s, g, colRubro);
}

double ObtenerExistenciaArticulo(data::Session& s, const std::string& rubro, const std::string& subrubro,
                                 std::int32_t articulo, std::int32_t deposito) {
    db::Params p{db::Value(rubro), db::Value(subrubro), db::Value(articulo)};
    std::string sql =
        "SELECT SUM(CASE RRE_ENTRADASALIDA WHEN 'E' THEN RRE_CANTIDAD WHEN 'S' THEN -RRE_CANTIDAD ELSE 0 "
        "END) AS "
        "EXISTENCIA FROM REMITOSRENGLON WHERE RRE_RUBRO = ? AND RRE_SUBRUBRO = ? AND RRE_ARTICULO = ?";
    if (deposito != 0) {
        sql += " AND RRE_DEPOSITO = ?";
        p.push_back(db::Value(deposito));
    }
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
    return rs.eof() ? 0 : rs["EXISTENCIA"].toDoubleOr(0);
}

bool EsRubroDiccionarioPT(data::Session& s, const std::string& rubro) {
    try {
        return hayFila(s,
                       "SELECT 1 FROM DICARTICULOS INNER JOIN DICMAESTROCUENTAS ON DMA_CODIGOUENPROV = "
                       "DAR_CODIGOUENPROV AND DMA_CODIGOPROV = DAR_CODIGOPROV WHERE DMA_CATEGORIA = 'Y' AND "
                       "DAR_CODIGOPROVEEDOR = 'PT' AND DAR_RUBRO = ?",
                       {db::Value(rubro)});
    } catch (const std::exception&) {
        return false;
    }
}

std::int32_t ObtenerCargaDiccionario(data::Session& s, const std::string& rubro, std::int32_t articulo) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT OOPP_DIC_CARGA FROM OOPPDICCIONARIO WHERE OOPP_DIC_RUBRO = ? AND OOPP_DIC_SUBRUBRO = ? "
        "AND OOPP_DIC_ARTICULO = ?",
        {db::Value(rubro), db::Value(rubro), db::Value(articulo)});
    return rs.eof() ? 0 : rs[0].toInt32Or(0);
}

}  // namespace vouchers
