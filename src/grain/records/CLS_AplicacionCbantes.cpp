/*
 * Finds, inserts, updates and deletes applications of one voucher to another. Reads and writes by
 * identification go straight to the record engine, while the searches by voucher share one routine
 * that builds its SQL for the side asked for. An insert must succeed before the record takes back
 * its new identification, which a later update or delete relies on.
 */
#include "grain/records/CLS_AplicacionCbantes.h"

#include "database/procedures/granos/CatalogosGranos.h"

#include <cmath>

namespace grain {

namespace {

// The date that stands for "no date" in the finders.
const db::DateTime kSinFecha = db::DateTime::date(1980, 1, 1);

}  // namespace

CLS_AplicacionCbantes::CLS_AplicacionCbantes(data::Session& s)
    : ObjetoRegistro(s, registros::CatalogoAplicacionComprobantes()) {}

bool CLS_AplicacionCbantes::Get_AplicacionComprobantes(std::int32_t Identificacion) {
    return Leer({db::Value(Identificacion)});
}

bool CLS_AplicacionCbantes::Get_AplicacionComprobantes_Local(data::Recordset& rs,
                                                             std::int32_t Identificacion) {
    return LeerLocal(rs, {db::Value(Identificacion)});
}

// Builds the search for either side of the application. Each optional condition adds its text and
// its value together, so the placeholders and `valores` keep the same count and order.
bool CLS_AplicacionCbantes::porComprobante(char lado, const std::string& tipo, const std::string& codigo,
                                           const std::string& letra, std::int16_t sucursal,
                                           std::int32_t numero, data::Recordset& rs,
                                           const db::DateTime& fecha, std::int16_t uenCuenta,
                                           std::int32_t codigoCuenta) {
    // The side becomes part of the column names: '1' gives ACP_COMPROBANTE1TIPO,
    // ACP_COMPROBANTE1CODIGO and so on. It is the only argument that enters the SQL text, and both
    // callers pass a literal; the rest are bound as parameters.
    const std::string c = std::string("ACP_COMPROBANTE") + lado;
    std::string sql = "SELECT * FROM APLICACIONCOMPROBANTES WHERE " + c + "TIPO = ? AND " + c +
                      "CODIGO = ? AND " + c + "LETRA = ? AND " + c + "SUCURSAL = ? AND " + c + "NUMERO = ?";
    db::Params valores{db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(sucursal),
                       db::Value(numero)};
    if (fecha.dateOnly() != kSinFecha) {
        // The day as a range: a stored time of day still matches, and the column's index serves.
        const db::DateTime dia = fecha.dateOnly();
        sql += " AND " + c + "FECHA >= ? AND " + c + "FECHA < ?";
        valores.push_back(db::Value(dia));
        // A serial counts days, with the time as its fraction, so the limit is the next midnight
        // and is excluded: for day 45000, a row stored at 45000.75 matches and one at 45001 does
        // not.
        valores.push_back(db::Value(db::DateTime::fromSerial(std::floor(dia.toSerial()) + 1)));
    }
    // UEN and account code are filtered independently, so either can be given without the other.
    if (uenCuenta != 0) {
        sql += " AND " + c + "UENCUENTA = ?";
        valores.push_back(db::Value(uenCuenta));
    }
    if (codigoCuenta != 0) {
        sql += " AND " + c + "CODIGOCUENTA = ?";
        valores.push_back(db::Value(codigoCuenta));
    }
    return LeerEn(rs, nullptr, sql, valores, "No se pueden Leer los Registros de APLICACIONCOMPROBANTES");
}

// Searches for the voucher on the first side of the applications.
bool CLS_AplicacionCbantes::Get_AplicacionComprobante_1(
    const std::string& ComprobanteTipo, const std::string& ComprobanteCodigo,
    const std::string& ComprobanteLetra, std::int16_t ComprobanteSucursal, std::int32_t ComprobanteNumero,
    data::Recordset& ComprobanteAplicacion_RS, const db::DateTime& ComprobanteFecha,
    std::int16_t ComprobanteUenCuenta, std::int32_t ComprobanteCodigoCuenta) {
    return porComprobante('1', ComprobanteTipo, ComprobanteCodigo, ComprobanteLetra, ComprobanteSucursal,
                          ComprobanteNumero, ComprobanteAplicacion_RS, ComprobanteFecha, ComprobanteUenCuenta,
                          ComprobanteCodigoCuenta);
}

// The same search on the second side; only the side character differs.
bool CLS_AplicacionCbantes::Get_AplicacionComprobante_2(
    const std::string& ComprobanteTipo, const std::string& ComprobanteCodigo,
    const std::string& ComprobanteLetra, std::int16_t ComprobanteSucursal, std::int32_t ComprobanteNumero,
    data::Recordset& ComprobanteAplicacion_RS, const db::DateTime& ComprobanteFecha,
    std::int16_t ComprobanteUenCuenta, std::int32_t ComprobanteCodigoCuenta) {
    return porComprobante('2', ComprobanteTipo, ComprobanteCodigo, ComprobanteLetra, ComprobanteSucursal,
                          ComprobanteNumero, ComprobanteAplicacion_RS, ComprobanteFecha, ComprobanteUenCuenta,
                          ComprobanteCodigoCuenta);
}

bool CLS_AplicacionCbantes::Alta_AplicacionComprobantes(CLS_AplicacionCbantes& AplicacionComprobantes,
                                                        bool ConexionEspecial, data::ConexionADO& Conexion) {
    std::vector<db::Value> salidas;
    // `Conexion` is ignored unless `ConexionEspecial` is set. A failed insert returns here, before
    // the record is touched.
    if (!Alta(AplicacionComprobantes, ConexionEspecial ? &Conexion : nullptr, &salidas)) return false;
    // The identification the insert drew, so that the record can be updated or deleted next.
    AplicacionComprobantes.TomarSalidas(salidas);
    return true;
}

bool CLS_AplicacionCbantes::Baja_AplicacionComprobantes(const CLS_AplicacionCbantes& AplicacionComprobantes) {
    return Baja(AplicacionComprobantes);
}

// Despite the suffix, the identification is not an argument: it travels inside the record, which
// must already carry it.
bool CLS_AplicacionCbantes::Modi_AplicacionComprobantes_X_Identificacion(
    const CLS_AplicacionCbantes& AplicacionComprobantes) {
    return Modi(AplicacionComprobantes);
}

}  // namespace grain
