/*
 * Reads and writes withdrawal or transfer certificates through the record engine and builds the
 * query of their grid. Single-record reads and the writers forward to the engine, the reads with a
 * five-part key. The grid starts from a fixed SELECT and appends a condition for each filter in
 * use, collecting the bound values alongside. Text and values must grow together, because each
 * value is matched to its question mark by position.
 */
#include "grain/records/CLS_C1116RT.h"

#include "database/procedures/granos/CatalogosGranos.h"
#include "grain/records/TextoConCeros.h"

namespace grain {

namespace {

// Type, code, letter, branch and number, in the order the engine receives them; both single-record
// reads build their key here.
db::Params clave(const std::string& tipo, const std::string& codigo, const std::string& letra,
                 std::int16_t sucursal, std::int32_t numero) {
    return {db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(sucursal), db::Value(numero)};
}

// The arguments are column names and the result is SQL text, not a formatted number. Since ||
// yields null when either side is null, one part that does not fit blanks the whole number.
std::string numeroCompleto(const std::string& sucursal, const std::string& numero) {
    return ConCeros(sucursal, 4) + " || '-' || " + ConCeros(numero, 8);
}

// `uen` and `codigo` are column names of the outer row, spliced in as SQL, so pass only fixed
// names and never user input. Being a subquery and not a join, it keeps the certificate in the
// grid when the account is missing.
std::string cuenta(const std::string& uen, const std::string& codigo) {
    return "(SELECT " + ConCeros("MAE_CODIGOUEN", 2) + " || '-' || " + ConCeros("MAE_CODIGO", 6) +
           " || ' - ' || RTRIM(MAE_RAZONSOCIAL) FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = " + uen +
           " AND MAE_CODIGO = " + codigo + ")";
}

const std::string& sqlGrilla() {
    // Built once and shared. It ends inside a WHERE, so every filter can be added with AND, and
    // its last five columns are the key in the order Get_C1116RT takes it.
    static const std::string sql =
        "SELECT CRT_FECHAEMISION, " + numeroCompleto("CRT_SUCUC1116RT", "CRT_NUMEC1116RT") +
        " AS NUMEROINTERNO, " + numeroCompleto("CRT_SUCUC1116RTOFICIAL", "CRT_NUMEC1116RTOFICIAL") +
        " AS NUMEROOFICIAL, " + cuenta("CRT_UENDEPOSITANTE", "CRT_CODIGODEPOSITANTE") + " AS DEPOSITANTE, " +
        cuenta("CRT_UENRECEPTOR", "CRT_CODIGORECEPTOR") + " AS RECEPTOR, " +
        numeroCompleto("CRT_SUCUC1116A", "CRT_NUMEC1116A") +
        " AS NUMEROC1116A, CRT_KILOSAFECTADOSC1116A, CRT_TIPOC1116RT, CRT_CODIGOC1116RT, CRT_LETRAC1116RT, "
        "CRT_SUCUC1116RT, CRT_NUMEC1116RT FROM C1116RT WHERE CRT_TIPOC1116RT <> ''";
    return sql;
}

}  // namespace

CLS_C1116RT::CLS_C1116RT(data::Session& s) : ObjetoRegistro(s, registros::CatalogoC1116RT()) {}

bool CLS_C1116RT::Get_C1116RT(const std::string& Tipo, const std::string& Codigo, const std::string& Letra,
                              std::int16_t Sucursal, std::int32_t Numero) {
    return Leer(clave(Tipo, Codigo, Letra, Sucursal, Numero));
}

bool CLS_C1116RT::Get_C1116RT_Local(data::Recordset& rs, const std::string& Tipo, const std::string& Codigo,
                                    const std::string& Letra, std::int16_t Sucursal, std::int32_t Numero) {
    return LeerLocal(rs, clave(Tipo, Codigo, Letra, Sucursal, Numero));
}

bool CLS_C1116RT::Get_GrillaC1116RT(data::Recordset& rs, std::int16_t UenDepositante,
                                    std::int32_t CodigoDepositante, std::int16_t Carga, std::int16_t Campania,
                                    const std::string& Uso, const db::DateTime& FechaDesde,
                                    const db::DateTime& FechaHasta) {
    // A copy, as the shared text must not gather the filters of one call for the next.
    std::string sql = sqlGrilla();
    db::Params v;
    // Each filter adds its text and its value in the same step. With load 0, campaign 24 and
    // depositor 0, the query has four marks: campaign, use and the two dates.
    if (Carga != 0) {
        sql += " AND CRT_CARGA = ?";
        v.emplace_back(Carga);
    }
    if (Campania != 0) {
        sql += " AND CRT_CAMPANIA = ?";
        v.emplace_back(Campania);
    }
    if (CodigoDepositante != 0) {
        sql += " AND CRT_UENDEPOSITANTE = ? AND CRT_CODIGODEPOSITANTE = ?";
        v.emplace_back(UenDepositante);
        v.emplace_back(CodigoDepositante);
    }
    sql += " AND CRT_USORETIROTRANSF = ? AND CRT_FECHAEMISION BETWEEN ? AND ? ORDER BY CRT_FECHAEMISION DESC";
    v.emplace_back(Uso);
    // The time of day is dropped: a start of 5 March 14:30 would otherwise leave out a certificate
    // dated 5 March at midnight. A start after the end matches no rows.
    v.emplace_back(FechaDesde.dateOnly());
    v.emplace_back(FechaHasta.dateOnly());
    return LeerEn(rs, nullptr, sql, v);
}

bool CLS_C1116RT::Alta_C1116RT(const CLS_C1116RT& C1116RT) {
    return Alta(C1116RT);
}

bool CLS_C1116RT::Modi_C1116RT(const CLS_C1116RT& C1116RT) {
    return Modi(C1116RT);
}

bool CLS_C1116RT::Baja_C1116RT(const CLS_C1116RT& C1116RT) {
    return Baja(C1116RT);
}

}  // namespace grain
