/*
 * Reads potential customers and the tables their forms look up, and decides which form layout
 * applies. The SELECTs go through lectura, which raises before any SQL is sent when the session
 * has no read connection. Existence checks and totals share contar, single descriptions share
 * texto, and whole rows go back as a RecordSet for the caller to test for eof. Nothing is kept
 * between calls, so a repeated question reads the database again.
 */
#include "accounts/potential_customers/LectorPotencialesClientes.h"

#include "data/config/ErrorEjecucion.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

namespace accounts {

namespace {

db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// A null scalar counts as 0. The number passes through a double, which holds whole counts exactly
// up to 2^53.
std::int64_t contar(data::Session& s, const std::string& sql, const db::Params& p) {
    const db::Value v = lectura(s).scalar(sql, p);
    return v.isNull() ? 0 : static_cast<std::int64_t>(v.toDouble());
}

// Keeps two cases apart: no row gives nullopt, while a row whose column is null gives an empty
// string. Callers can therefore accept a code that exists without a description and still detect
// one that does not exist.
std::optional<std::string> texto(data::Session& s, const std::string& sql, const db::Params& p) {
    db::RecordSet rs = lectura(s).query(sql, p);
    if (rs.eof()) return std::nullopt;
    return rs[0].isNull() ? std::string() : rs[0].toText();
}

}  // namespace

int IndiceTipoCliente(const std::string& tipo) {
    const std::string t = os::Trim(tipo);
    // Starts at 1 because item 0 is the empty one, which is also the answer for no match. The
    // comparison is exact as to case: "Nuevo" gives 4, "nuevo" gives 0.
    for (std::size_t i = 1; i < kTiposCliente.size(); ++i)
        if (t == kTiposCliente[i]) return static_cast<int>(i);
    return 0;
}

bool DisenoZonaSegmento(data::Session& s) {
    const std::string v = permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 75);
    // Only the first character counts: "1" and "10" choose the layout, while "0", "01" and an
    // empty value do not. The empty test must come first.
    return !v.empty() && v[0] == '1';
}

db::RecordSet LeerPotencialCliente(data::Session& s, std::int16_t uen, std::int32_t codigo,
                                   bool zonaSegmento) {
    std::string sql = "SELECT POTENCIALESCLIENTES.* ";
    if (zonaSegmento) sql += ",CEC_ESTABLECIMIENTO, CEC_CAMPANIA ";
    sql += "FROM POTENCIALESCLIENTES ";
    // The outer join still returns a customer that has no ESTABLECIMIENTOSCAMPANIA row, with both
    // CEC columns null; an inner join would make that customer look missing.
    if (zonaSegmento)
        sql +=
            " LEFT OUTER JOIN ESTABLECIMIENTOSCAMPANIA ON CEC_UENPOTENCIALCLIENTE = PCL_UENCLIENTEPOTENCIAL "
            "AND CEC_CODIGOPOTENCIALCLIENTE = PCL_CODIGOCLIENTEPOTENCIAL ";
    sql += "WHERE PCL_UENCLIENTEPOTENCIAL = ? AND PCL_CODIGOCLIENTEPOTENCIAL = ?";
    return lectura(s).query(sql, {db::Value(uen), db::Value(codigo)});
}

bool ExistePotencialCliente(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    return contar(s,
                  "SELECT COUNT(*) FROM POTENCIALESCLIENTES WHERE PCL_UENCLIENTEPOTENCIAL = ? AND "
                  "PCL_CODIGOCLIENTEPOTENCIAL = ?",
                  {db::Value(uen), db::Value(codigo)}) > 0;
}

bool TieneCuentaCorriente(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    return contar(s, "SELECT COUNT(*) FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                  {db::Value(uen), db::Value(codigo)}) > 0;
}

std::int64_t ContarEntrevistas(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    return contar(
        s, "SELECT COUNT(*) FROM ENTREVISTASPRODUCTOR WHERE ENT_UENPRODUCTOR = ? AND ENT_CODIGOPRODUCTOR = ?",
        {db::Value(uen), db::Value(codigo)});
}

std::int64_t ContarObjetivos(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    return contar(s,
                  "SELECT COUNT(*) FROM ESTIMACIONVENTA WHERE EVT_UENCLIENTE = ? AND EVT_CODIGOCLIENTE = ?",
                  {db::Value(uen), db::Value(codigo)});
}

db::RecordSet LeerCodigoPostalPotencial(data::Session& s, std::int16_t codigo) {
    return lectura(s).query(
        "SELECT CPT_CODIGO, CPT_CODIGOOFICIAL, CPT_DESCRIPCION, CPT_CODIGOTELEDISCADO, CPT_PROVINCIA FROM "
        "CODIGOPOSTAL WHERE CPT_CODIGO = ?",
        {db::Value(codigo)});
}

bool ExisteCodigoOficial(data::Session& s, const std::string& oficial) {
    return contar(s, "SELECT COUNT(*) FROM CODIGOPOSTAL WHERE CPT_CODIGOOFICIAL = ?",
                  {db::Value(os::Trim(oficial))}) > 0;
}

std::optional<std::string> NombreUen(data::Session& s, std::int16_t uen) {
    return texto(s, "SELECT UEN_NOMBRE FROM UEN WHERE UEN_CODIGO = ?", {db::Value(uen)});
}

std::optional<std::string> DescripcionActividad(data::Session& s, std::int32_t codigo) {
    return texto(s, "SELECT ACT_DESCRIPCION FROM ACTIVIDADES WHERE ACT_CODIGOACTIVIDAD = ?",
                 {db::Value(codigo)});
}

std::optional<std::string> DescripcionZona(data::Session& s, std::int32_t codigo) {
    return texto(s, "SELECT ZAG_DESCRIPCION FROM ZONASAGRICOLAS WHERE ZAG_CODIGO = ?", {db::Value(codigo)});
}

}  // namespace accounts
