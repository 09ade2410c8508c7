#include "accounts/analyses/ConsultaSaldos.h"

#include "platform/db/Dialect.h"

namespace accounts {
namespace {

// A number as `n` digits with its sign ("-05"), as the account and seller texts show them.
std::string digitos(const std::string& expr, int n) {
    const std::string base = "1" + std::string(static_cast<std::size_t>(n), '0');
    const std::string e = "COALESCE(" + expr + ", 0)";
    auto relleno = [&](const std::string& v) {
        return "SUBSTR(CAST(" + v + " + " + base + " AS VARCHAR(20)), 2, " + std::to_string(n) + ")";
    };
    return "(CASE WHEN " + e + " < 0 THEN '-' || " + relleno("-" + e) + " ELSE " + relleno(e) + " END)";
}

std::string importeFirmado(bool local) {
    const char* importe = local ? "DEU_IMPORTELOCAL" : "DEU_IMPORTEMONEDA";
    return std::string("(CASE DEU_AFECTACION WHEN 'D' THEN COALESCE(") + importe +
           ", 0) WHEN 'H' THEN -COALESCE(" + importe + ", 0) ELSE 0 END)";
}

}  // namespace

std::string NombreTablaTemporal(std::string_view tabla) {
    return db::tempTableName(tabla);
}

TablaSaldos ArmarTablaSaldos(std::string_view tabla, const FiltroCuentasSaldos& f,
                             const std::vector<TramoSaldo>& tramos, bool limiteCredito,
                             const std::vector<std::string>& ceros) {
    const std::string t(tabla);
    TablaSaldos r;
    r.borrar = db::mapTempTables("DROP TABLE IF EXISTS " + t);
    std::string columnas = "CUENTA VARCHAR(120)";
    if (limiteCredito) columnas += ", MAE_LIMITECREDITO NUMERIC(18,2)";
    for (const TramoSaldo& b : tramos) columnas += ", " + b.columna + " NUMERIC(18,4)";
    for (const std::string& c : ceros) columnas += ", " + c + " NUMERIC(18,4)";
    columnas +=
        ", VENDEDOR VARCHAR(120), MAE_CODIGOUEN SMALLINT, MAE_CODIGO INTEGER, MAE_RAZONSOCIAL VARCHAR(60) "
        "COLLATE es_ci";
    r.crear = db::mapTempTables("CREATE TABLE " + t + " (" + columnas + ")");

    SentenciaSql& s = r.llenar;
    s.sql = "INSERT INTO " + t + " SELECT " + digitos("MAE_CODIGOUEN", 2) + " || '-' || " +
            digitos("MAE_CODIGO", 6) + " || '-' || COALESCE(MAE_RAZONSOCIAL, '')";
    if (limiteCredito) s.sql += ", COALESCE(MAE_LIMITECREDITO, 0)";
    for (std::size_t i = 0; i < tramos.size(); ++i)
        s.sql += ", COALESCE(SALDOS.T" + std::to_string(i) + ", 0)";
    for (std::size_t i = 0; i < ceros.size(); ++i) s.sql += ", 0";
    s.sql += ", " + digitos("MAE_UENVENDEDOR", 2) + " || '-' || " + digitos("MAE_CODIGOVENDEDOR", 6) +
             " || ' ' || COALESCE(VEN_RAZONSOCIAL, ''), MAE_CODIGOUEN, MAE_CODIGO, MAE_RAZONSOCIAL "
             "FROM MAESTROCUENTAS LEFT JOIN MAESTROVENDEDORES ON VEN_UENVENDEDOR = MAE_UENVENDEDOR AND "
             "VEN_CODIGOVENDEDOR = MAE_CODIGOVENDEDOR LEFT JOIN (SELECT DEU_CODIGOUEN AS SALDO_UEN, "
             "DEU_CODIGOMAE AS SALDO_MAE";
    const std::string importe = importeFirmado(f.monedaLocal);
    for (std::size_t i = 0; i < tramos.size(); ++i) {
        const TramoSaldo& b = tramos[i];
        std::string condicion;
        if (b.desde) {
            condicion = "DEU_FECHADEUDA >= ?";
            s.parametros.emplace_back(b.desde->dateOnly());
        }
        if (b.hasta) {
            condicion += std::string(condicion.empty() ? "" : " AND ") + "DEU_FECHADEUDA < ?";
            s.parametros.emplace_back(b.hasta->dateOnly());
        }
        s.sql += condicion.empty() ? ", SUM(" + importe + ")"
                                   : ", SUM(CASE WHEN " + condicion + " THEN " + importe + " ELSE 0 END)";
        s.sql += " AS T" + std::to_string(i);
    }
    // The same account range and UEN narrow the pass over the current accounts.
    s.sql += " FROM IECTASCTES WHERE DEU_CODIGOMAE >= ? AND DEU_CODIGOMAE <= ?";
    s.parametros.emplace_back(f.cuentaDesde);
    s.parametros.emplace_back(f.cuentaHasta);
    if (f.uen != 0) {
        s.sql += " AND DEU_CODIGOUEN = ?";
        s.parametros.emplace_back(f.uen);
    }
    if (!f.monedaLocal) {
        s.sql += " AND DEU_MONEDA = ?";
        s.parametros.emplace_back(f.moneda);
    }
    s.sql +=
        " GROUP BY DEU_CODIGOUEN, DEU_CODIGOMAE) SALDOS ON SALDO_UEN = MAE_CODIGOUEN AND SALDO_MAE = "
        "MAE_CODIGO WHERE MAE_CODIGO >= ? AND MAE_CODIGO <= ?";
    s.parametros.emplace_back(f.cuentaDesde);
    s.parametros.emplace_back(f.cuentaHasta);
    if (f.uen != 0) {
        s.sql += " AND MAE_CODIGOUEN = ?";
        s.parametros.emplace_back(f.uen);
    }
    if (!f.todasLasAgrupaciones && f.agrupaciones.empty()) {
        // No grouping ticked: nothing to list, and no empty IN list for the engine to refuse.
        s.sql += " AND 1 = 0";
    } else if (!f.todasLasAgrupaciones) {
        // One row per account whatever the number of its groupings that match.
        s.sql +=
            " AND EXISTS (SELECT 1 FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = MAE_CODIGOUEN AND "
            "ACU_CODIGOMAE = MAE_CODIGO AND ACU_CODIGOAGP IN (";
        for (std::size_t i = 0; i < f.agrupaciones.size(); ++i) {
            s.sql += i ? ", ?" : "?";
            s.parametros.emplace_back(f.agrupaciones[i]);
        }
        s.sql += "))";
    }
    if (f.filtrarClasificador) {
        s.sql += " AND MAE_CLASIFICADOR = ?";
        s.parametros.emplace_back(f.clasificador);
    }
    if (f.responsable == FiltroResponsable::SinAsignar) {
        s.sql += " AND COALESCE(MAE_UENVENDEDOR, 0) = 0 AND COALESCE(MAE_CODIGOVENDEDOR, 0) = 0";
    } else if (f.responsable == FiltroResponsable::Vendedor) {
        s.sql += " AND MAE_UENVENDEDOR = ? AND MAE_CODIGOVENDEDOR = ?";
        s.parametros.emplace_back(f.uenVendedor);
        s.parametros.emplace_back(f.codigoVendedor);
    }
    s.sql = db::mapTempTables(s.sql);
    return r;
}

std::string CondicionAlgunoNoCero(const std::vector<std::string>& columnas) {
    std::string c = "NOT (";
    for (std::size_t i = 0; i < columnas.size(); ++i)
        c += (i ? " AND ROUND(" : "ROUND(") + columnas[i] + ", 2) = 0";
    return c + ")";
}

}  // namespace accounts
