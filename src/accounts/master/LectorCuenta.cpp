/*
 * Answers whether other records name an account, by probing a fixed list of tables for its UEN and
 * code. UsosCuenta holds the tables, their column pairs and their messages; consultaUso turns one
 * entry into a query with its bound values. VerificarCuentaEnUso walks the whole list and explains
 * the refusal, while TieneMovimientosCuenta probes the first three entries on another connection.
 * Both stop at the first match and treat a failed read as a yes.
 */
#include "accounts/master/LectorCuenta.h"

#include "data/Errores.h"
#include "forms/Libreria.h"

#include <cctype>
#include <exception>

namespace accounts {

namespace {

// Builds column pairs that differ only in their ending: prefixes "CTO_UEN" and "CTO_CODIGO" with
// role "CORREDOR" give CTO_UENCORREDOR and CTO_CODIGOCORREDOR.
std::vector<std::pair<std::string, std::string>> pares(const std::string& prefijoUen,
                                                       const std::string& prefijoCodigo,
                                                       const std::vector<std::string>& roles) {
    std::vector<std::pair<std::string, std::string>> p;
    for (const std::string& r : roles) p.emplace_back(prefijoUen + r, prefijoCodigo + r);
    return p;
}

// "SELECT 1 FROM T WHERE (U1 = ? AND C1 = ?) OR ... LIMIT 1" with the account bound once per pair:
// one row or none says whether the table names the account.
std::string consultaUso(const UsoCuenta& u, const db::Params& cuenta, db::Params& p) {
    std::string donde;
    for (const auto& [columnaUen, columnaCodigo] : u.pares) {
        if (!donde.empty()) donde += " OR ";
        donde += "(" + columnaUen + " = ? AND " + columnaCodigo + " = ?)";
        // The values are appended in step with the placeholders. ORDENCOMPRACEREAL has two pairs,
        // so account 3-45 binds 3, 45, 3, 45. Table and column names are joined into the text, so
        // they must come from the fixed list and not from input.
        p.insert(p.end(), cuenta.begin(), cuenta.end());
    }
    return "SELECT 1 FROM " + u.tabla + " WHERE " + donde + " LIMIT 1";
}

// UEN first, then code: the order of the placeholders in consultaUso.
db::Params claveCuenta(std::int16_t uen, std::int32_t codigo) {
    return {db::Value(uen), db::Value(codigo)};
}

}  // namespace

const std::vector<UsoCuenta>& UsosCuenta() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order matters twice: it decides which message is shown when several tables
    // match, and TieneMovimientosCuenta relies on the first three positions.
    static const std::vector<UsoCuenta> usos = {
        {"IECTASCTES",
         {{"DEU_CODIGOUEN", "DEU_CODIGOMAE"}},
         "La cuenta figura en registros de cuenta corriente"},
        {"PEDIDOSCABEZA",
         {{"CPE_CODIGOUENCTA", "CPE_CODIGOMAE"}},
         "La cuenta figura en registros de pedidos"},
        {"ROMANEOSENTRADA",
         {{"ROE_UENPRODUCTOR", "ROE_CODIGOPRODUCTOR"}},
         "La cuenta figura en registros de romaneos de entrada"},
        {"ROMANEOSSALIDA",
         {{"SAL_UENPRODUCTOR", "SAL_CODIGOPRODUCTOR"}},
         "La cuenta figura en registros de romaneos de salida"},
        {"ORDENCOMPRACEREAL",
         {{"ORD_PRODUCTORUEN", "ORD_PRODUCTORCODIGO"}, {"ORD_CORREDORUEN", "ORD_CORREDORCODIGO"}},
         "La cuenta figura en registros de orden de compra de cereal"},
        {"CONTRATOS",
         pares("CTO_UEN", "CTO_CODIGO",
               {"CORREDOR", "COMPRADOR", "ENTREGADOR", "CUENTAYORDEN1", "CUENTAYORDEN2", "CUENTAYORDEN3",
                "DESTINATARIO", "INTERMEDIARIO", "REMITENTECOMERCIAL", "CUENTADESTINO"}),
         "La cuenta figura en registros de contratos"},
        {"CARTAPORTE",
         pares("POR_UEN", "POR_CODIGO",
               {"CARGADOR", "CORREDOR", "REPRESENTANTE", "DESTINATARIO", "TRANSPORTISTA", "CUENTACUPO",
                "CUENTAYORDEN1", "CUENTAYORDEN2", "CUENTAYORDEN3", "FLETECONTRATADO", "RESPONSABLEFC",
                "PAGADORFLETE", "INTERMEDIARIO", "REMITENTECOMERCIAL", "CUENTADESTINO", "CAMBIODESTINO",
                "CUENTAORDENTRASLADO"}),
         "La cuenta figura en registros de cartas de porte"},
    };
    return usos;
}

bool VerificarCuentaEnUso(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    const db::Params cuenta = claveCuenta(uen, codigo);
    for (const UsoCuenta& u : UsosCuenta()) {
        // Fresh for each table, since consultaUso only appends and leftovers would no longer match
        // the placeholders.
        db::Params p;
        const std::string sql = consultaUso(u, cuenta, p);
        db::RecordSet rs;
        try {
            s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, sql, p);
        } catch (const std::exception&) {
            return true;  // the gateway showed the failure; nothing is deleted unchecked
        }
        if (rs.eof()) continue;
        s.host.msgBox(u.mensaje, ui::msg::Exclamation, "IMPOSIBLE ELIMINAR");
        return true;
    }
    return false;
}

bool TieneMovimientosCuenta(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    const db::Params cuenta = claveCuenta(uen, codigo);
    try {
        // Thrown inside the try so that a connection that is not open ends like a failed read:
        // error box, then True.
        if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
        // Entries 0 to 2 are IECTASCTES, PEDIDOSCABEZA and ROMANEOSENTRADA; inserting a table
        // before them in UsosCuenta would change this answer.
        for (std::size_t i = 0; i < 3; ++i) {
            db::Params p;
            const std::string sql = consultaUso(UsosCuenta()[i], cuenta, p);
            if (!s.conexion->query(sql, p).eof()) return true;
        }
        return false;
    } catch (const std::exception& e) {
        forms::MostrarError(s.host, e);
        return true;
    }
}

}  // namespace accounts
