/*
 * Loads a carátula's imputation and value lines into a caller's Recordset. The three openers share
 * one helper, which closes the set, checks the key list and binds its values by position, so the
 * order of a key list must match the order of the placeholders. A flag kept per thread, raised by
 * a guard object, widens the imputation select list to every column. The two lookups at the end
 * bypass that helper and return their rows straight from the read connection.
 */
#include "treasury/library/DetalleCaratula.h"

#include "treasury/library/Lectura.h"

#include <string>

namespace treasury {

namespace {

// Per thread, so a guard alive on one thread leaves the select lists built on another unchanged.
thread_local bool tLecturaCompleta = false;

// The select list of `columnas`: "*" for every column.
std::string listaColumnas(ColumnasDetalle columnas) {
    // Column names cannot be bound, so they enter the SQL as written: {A, B} gives "A, B".
    if (columnas.empty() || tLecturaCompleta) return "*";
    std::string lista;
    for (std::string_view c : columnas) {
        if (!lista.empty()) lista += ", ";
        lista += c;
    }
    return lista;
}

// A key list with a null or empty-text value opens nothing.
bool claveCompleta(const std::vector<db::Value>& clave, std::size_t posiciones) {
    // Only the first `posiciones` values count; a longer list passes and its tail is ignored.
    if (clave.size() < posiciones) return false;
    for (std::size_t i = 0; i < posiciones; ++i)
        if (clave[i].isEmpty()) return false;
    return true;
}

void abrir(db::Connection& c, const std::vector<db::Value>& clave, std::size_t posiciones,
           const std::string& sql, data::Recordset& rs) {
    // Closing comes first, so an incomplete key or a query that raises cannot leave the previous
    // rows in `rs`.
    rs.reset();
    if (!claveCompleta(clave, posiciones)) return;
    rs.emplace(c.query(sql, db::Params(clave.begin(), clave.begin() + static_cast<long>(posiciones))));
}

}  // namespace

// Keeping the earlier value lets guards nest: an inner one puts back true, and the outermost puts
// back false.
LecturaCompletaDetalle::LecturaCompletaDetalle() : anterior_(tLecturaCompleta) {
    tLecturaCompleta = true;
}
LecturaCompletaDetalle::~LecturaCompletaDetalle() {
    tLecturaCompleta = anterior_;
}

std::vector<db::Value> ClaveDetalleImputaciones(std::int16_t sucursal, std::int32_t caratula,
                                                std::int16_t imputacion, RangoGrupos rango) {
    return {db::Value(sucursal), db::Value(caratula), db::Value(imputacion), db::Value(rango.desde),
            db::Value(rango.hasta)};
}

void AbrirDetalleImputaciones(db::Connection& c, int /*modo*/, const std::vector<db::Value>& clave,
                              data::Recordset& rs, ColumnasDetalle columnas) {
    abrir(c, clave, 5,
          "SELECT " + listaColumnas(columnas) +
              " FROM IECARATULASIMPDET WHERE IMD_SUCURSAL = ? AND IMD_CARATULA = ? AND "
              "IMD_NROIMPUTACION = ? AND IMD_GRUPOLINEA >= ? AND IMD_GRUPOLINEA <= ? ORDER BY IMD_GRUPOLINEA",
          rs);
}

void AbrirDetalleValores(db::Connection& c, int /*modo*/, const std::vector<db::Value>& clave,
                         data::Recordset& rs) {
    // A third value that is null opens nothing; it does not fall back to both directions.
    if (clave.size() >= 3) {
        abrir(c, clave, 3,
              "SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? AND VAL_VALORINGEGR "
              "= ? "
              "ORDER BY VAL_NROLINEA",
              rs);
        return;
    }
    abrir(c, clave, 2,
          "SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? ORDER BY "
          "VAL_VALORINGEGR, VAL_NROLINEA",
          rs);
}

void AbrirDetalleValoresSentido(db::Connection& c, int /*modo*/, const std::vector<db::Value>& clave,
                                data::Recordset& rs) {
    // Unlike AbrirDetalleValores, a key of two values opens nothing here.
    abrir(c, clave, 3,
          "SELECT * FROM IECARATULASVAL WHERE VAL_SUCURSAL = ? AND VAL_CARATULA = ? AND VAL_VALORINGEGR = ? "
          "ORDER BY VAL_NROLINEA",
          rs);
}

db::RecordSet LeerCtaCteCodigo(data::Session& s, std::int16_t tipoEntidad, std::int32_t codigoCtaCte) {
    return conexionLectura(s).query(
        "SELECT CCC_VISIONCTACTE, CCC_MONEDA FROM IECTACTECODIGOS WHERE CCC_TIPOENTIDAD = ? AND "
        "CCC_CODIGOCTACTE = ?",
        {db::Value(tipoEntidad), db::Value(codigoCtaCte)});
}

db::RecordSet LeerCuentaMaestro(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    return conexionLectura(s).query("SELECT * FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                                    {db::Value(uen), db::Value(codigo)});
}

}  // namespace treasury
