/*
 * Describes each select as a Lectura (table, keys, columns) and runs it through the shared helpers
 * or directly on the reading connection. The bank-account readers start from one builder for table
 * and key, and two of them also share a column list and its row reader. Readers with several outs
 * blank them first and fill them only after a read that ran, so a False answer never leaves a
 * caller's old values behind. Nothing is kept between calls.
 */
#include "treasury/library/DatosBancarios.h"

#include "treasury/library/LecturaCtaCte.h"

#include <exception>
#include <optional>
#include <tuple>
#include <utility>

namespace treasury {

namespace {

struct CuentaBancaria {
    std::int16_t banco = 0;
    std::string numero, cbu;
};

// The order matters: cuentaBancaria takes these columns by position. COALESCE turns a NULL into 0
// or "".
const char* kColumnasCuentaBancaria =
    "COALESCE(MCB_CUENTAENBANCO, 0), COALESCE(MCB_NUMEROCUENTA, ''), COALESCE(MCB_CBU, '')";

// No row gives the same blanks as a row with nothing set, so a caller that must tell them apart
// tests eof itself.
CuentaBancaria cuentaBancaria(const db::RecordSet& rs) {
    if (rs.eof()) return {};
    return {rs[0].toInt16(), rs[1].toText(), rs[2].toText()};
}

// UEN and account alone can match several bank accounts; callers narrow the read by item or CBU,
// or count the rows first.
Lectura cuentasBancarias(std::int16_t uen, std::int32_t cuenta, const char* columnas) {
    return {"MAESTROCUENTASCTASBANCARIAS", {{"MCB_CODIGOUEN", uen}, {"MCB_CODIGOMAE", cuenta}}, columnas};
}

// The outs of a bank-account reader, set only from a read that ran.
bool devolver(bool ok, const CuentaBancaria& c, std::int16_t& banco, std::string& numero, std::string& cbu) {
    // Copies whatever `ok` says: the readers call it with False and an empty account to blank
    // their outs.
    std::tie(banco, numero, cbu) = std::tie(c.banco, c.numero, c.cbu);
    return ok;
}

}  // namespace

std::int16_t ObtenerClearingBanco(data::Session& s, std::int16_t banco, std::int16_t codigoPostal,
                                  std::int16_t codigoPostalDestino) {
    return obtenerPorClave(s,
                           {"IEBANCOSCLEARING",
                            {{"BCG_CODIGOBANCO", banco},
                             {"BCG_CODIGOPOSTAL", codigoPostal},
                             {"BCG_CODIGOPOSTALDESTINO", codigoPostalDestino}},
                            "BCG_CLEARING"},
                           std::int16_t{0});
}

bool ObtenerTransferenciaBancariaValor(data::Session& s, std::int16_t sucursal, std::int32_t caratula,
                                       std::int16_t linea, std::int16_t direccion,
                                       std::int16_t& sucursalGeneracion, std::int32_t& nroTransferencia) {
    sucursalGeneracion = 0;
    nroTransferencia = 0;
    Lectura l{"IEBANCOSTRANSFERENCIASDET",
              {{"BTD_VAL_SUCURSAL", sucursal}, {"BTD_VAL_CARATULA", caratula}},
              "BTD_SUCURSALGENERACION, BTD_NROTRANSFERENCIA"};
    l.donde({"BTD_ESTADO IN (1, 2, 4, 12)", {}});
    if (linea > 0 && direccion > 0)
        l.donde(
            {"BTD_VAL_NROLINEA = ? AND BTD_VAL_VALORINGEGR = ?", {db::Value(linea), db::Value(direccion)}});
    // With several matching transfers the first in this order answers: branch 1 number 900 comes
    // before branch 2 number 15.
    l.orden = "BTD_SUCURSALGENERACION, BTD_NROTRANSFERENCIA";
    using Transferencia = std::pair<std::int16_t, std::int32_t>;
    // The empty optional is both the default given to the helper and the answer for no row, so
    // either one ends in False with the outs at 0.
    auto t = ctacte::leer(s, std::optional<Transferencia>(),
                          [&](db::Connection& c) -> std::optional<Transferencia> {
                              db::RecordSet rs = c.query(l.sql(1), l.parametros());
                              if (rs.eof()) return std::nullopt;
                              return Transferencia{rs[0].toInt16(), rs[1].toInt32()};
                          });
    if (!t) return false;
    sucursalGeneracion = t->first;
    nroTransferencia = t->second;
    return true;
}

bool ObtenerCtaBancariaMaestroCuentas(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                      std::int32_t item, std::int16_t& banco, std::string& numeroCuenta,
                                      std::string& cbu) {
    devolver(false, {}, banco, numeroCuenta, cbu);
    if (!s.conexion) return false;
    try {
        Lectura l = cuentasBancarias(uen, cuenta, kColumnasCuentaBancaria);
        l.donde({"MCB_ITEM = ?", {db::Value(item)}});
        // A missing item comes back as blanks with True. A read that throws never reaches this
        // call's copy, so the outs keep the blanks set at the start.
        return devolver(true, cuentaBancaria(conexionLectura(s).query(l.sql(1), l.parametros())), banco,
                        numeroCuenta, cbu);
    } catch (const std::exception&) {
        return false;
    }
}

bool ObtenerCtaBancariaUnicaMaestroCuentas(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                           std::int16_t& banco, std::string& numeroCuenta, std::string& cbu) {
    devolver(false, {}, banco, numeroCuenta, cbu);
    // With 0 or 2 accounts the answer is False and no account is read.
    if (contarPorClave(s, cuentasBancarias(uen, cuenta, "*")) != 1) return false;
    auto unica = ctacte::leer(s, std::optional<CuentaBancaria>(), [&](db::Connection& c) {
        Lectura l = cuentasBancarias(uen, cuenta, kColumnasCuentaBancaria);
        db::RecordSet rs = c.query(l.sql(1), l.parametros());
        // The count and this read are separate queries; if the row is gone by now, the empty
        // optional gives False instead of True with blanks.
        return rs.eof() ? std::optional<CuentaBancaria>() : cuentaBancaria(rs);
    });
    return unica && devolver(true, *unica, banco, numeroCuenta, cbu);
}

std::int32_t ObtenerItemCtaBancariaMaestroCuentas(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                                  const std::string& cbu) {
    Lectura l = cuentasBancarias(uen, cuenta, "COALESCE(MCB_ITEM, 0)");
    l.claves.push_back({"COALESCE(MCB_CBU, '')", cbu});
    // If two items carry the same CBU, say 2 and 5, the lower one, 2, is the answer.
    l.orden = "MCB_ITEM";
    return obtenerPorClave(s, l, std::int32_t{0});
}

}  // namespace treasury
