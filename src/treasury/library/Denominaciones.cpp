/*
 * Looks up names and other single values by code. Most functions only describe a table, its key
 * and one column, and leave the read and its default to the shared helpers. Two run their own
 * query inside a try: the postal code description, which needs two columns of one row, and the
 * ledger account check, which confirms that the account exists before handing it to
 * ClasificarCuentaContable. The functions share no state and can be called in any order.
 */
#include "treasury/library/Denominaciones.h"

#include "treasury/library/ClasificacionCuentas.h"
#include "treasury/library/LecturaCuentas.h"

namespace treasury {

namespace {

// One name by key, "" by default.
std::string nombre(data::Session& s, const Lectura& l) {
    return obtenerPorClave(s, l, std::string());
}

// The column goes into the select as text, not as a parameter, so callers pass literals. The key
// needs both parts: the same account number under another UEN is another account.
Lectura deCuenta(const char* columna, std::int16_t uen, std::int32_t cuenta) {
    return {"MAESTROCUENTAS", {{"MAE_CODIGOUEN", uen}, {"MAE_CODIGO", cuenta}}, columna};
}

}  // namespace

std::string ObtenerDescripcionAgrupacion(data::Session& s, std::int32_t agrupacion) {
    return nombre(s, {"AGRUPACIONES", {{"AGP_CODIGO", agrupacion}}, "AGP_DESCRIPCION"});
}

std::string ObtenerDenominacionSucursal(data::Session& s, std::int16_t sucursal) {
    // A branch of 0 or less answers "" without a read.
    if (sucursal <= 0) return {};
    return nombre(s, {"IESUCURSALES", {{"SUC_CODIGO", sucursal}}, "SUC_DENOMINACION"});
}

std::string ObtenerDenominacionCuenta(data::Session& s, const std::string& cuenta) {
    return nombre(s, {"IECTBPLANCUENTAS", {{"CTA_CODIGOCUENTA", cuenta}}, "CTA_DENOMINACION"});
}

std::string ObtenerDenominacionSubdiario(data::Session& s, db::Connection& conexion, std::uint8_t subdiario) {
    // The subdiario is a one-byte type, which C++ commonly treats as a character; widening it
    // makes the key a plain number, and 0 to 255 always fits.
    Lectura l{"IECTBTIPOSUBDIARIOS",
              {{"TSD_CODIGOSUBDIARIO", static_cast<std::int16_t>(subdiario)}},
              "TSD_DENOMINACION"};
    // Sends the read to the caller's connection. Only its address is kept, which is enough because
    // the read ends before this function returns.
    l.conexion = &conexion;
    return nombre(s, l);
}

std::string ObtenerDenominacionTarjeta(data::Session& s, std::int16_t tarjeta) {
    return nombre(s, {"IETARCREDITO", {{"TAR_CODIGO", tarjeta}}, "TAR_DENOMINACION"});
}

std::string ObtenerDenominacionClaseMovimiento(data::Session& s, std::uint8_t claseMovimiento) {
    return nombre(s, {"IECLASESMOVIMIENTOS",
                      {{"CMO_CODIGO", static_cast<std::int16_t>(claseMovimiento)}},
                      "CMO_DENOMINACION"});
}

std::string ObtenerDescripcionCarga(data::Session& s, std::int16_t carga) {
    return nombre(s, {"CARGAS", {{"CAR_CODIGO", carga}}, "CAR_DESCRIPCION"});
}

// The driver is looked up within its account, so driver 3 of one account is not confused with
// driver 3 of another.
std::string ObtenerNombreConductor(data::Session& s, std::int16_t uen, std::int32_t cuenta,
                                   std::int32_t conductor) {
    return nombre(s, {"CONDUCTORES",
                      {{"CDR_CODIGOUEN", uen}, {"CDR_CODIGOMAE", cuenta}, {"CDR_CODIGO", conductor}},
                      "CDR_NOMBRE"});
}

std::string ObtenerCuitCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return nombre(s, deCuenta("MAE_DNICUIT", uen, cuenta));
}

std::string ObtenerRazonSocialCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return nombre(s, deCuenta("MAE_RAZONSOCIAL", uen, cuenta));
}

std::string ObtenerOrdenChequeCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return nombre(s, deCuenta("MAE_ORDENCHEQUE", uen, cuenta));
}

// An operator code is matched together with its branch and group; the code alone does not select
// the row.
std::string ObtenerDenominacionOperador(data::Session& s, std::int16_t sucursal, std::int16_t grupo,
                                        std::int16_t operador) {
    return nombre(s, {"IEOPERADORES",
                      {{"OPE_SUCURSAL", sucursal}, {"OPE_GRUPO", grupo}, {"OPE_CODIGO", operador}},
                      "OPE_DENOMINACION"});
}

std::string ObtenerCuitBanco(data::Session& s, std::int16_t banco) {
    return nombre(s, {"IEBANCOS", {{"BCO_CODIGO", banco}}, "BCO_CUIT"});
}

// Answers the number held in BCO_CAUT_FORMATO, not a yes or no. A NULL column and a missing bank
// both give 0.
std::int16_t ObtenerBancoOficial(data::Session& s, std::int16_t banco) {
    return obtenerPorClave(
        s, {"IEBANCOS", {{"BCO_CODIGO", banco}}, "COALESCE(BCO_CAUT_FORMATO, 0) AS BANCOOFICIAL"},
        std::int16_t{0});
}

// 0 stands for an unknown postal code as well as for one with no province set.
std::int32_t ObtenerProvinciaCodigoPostal(data::Session& s, std::int32_t codigoPostal) {
    return obtenerPorClave(
        s, {"CODIGOPOSTAL", {{"CPT_CODIGO", codigoPostal}}, "COALESCE(CPT_PROVINCIA, 0) AS CPT_PROVINCIA"},
        std::int32_t{0});
}

bool ExisteBanco(data::Session& s, std::int16_t banco) {
    return existePorClave(s, {"IEBANCOS", {{"BCO_CODIGO", banco}}, "BCO_CODIGO"});
}

std::string ObtenerDescripcionCodigoPostal(data::Session& s, std::int32_t codigoPostal,
                                           std::string& codigoOficial) {
    // Cleared before the read, so that an unknown postal code leaves it empty.
    codigoOficial.clear();
    try {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT CPT_DESCRIPCION, CPT_CODIGOOFICIAL FROM CODIGOPOSTAL WHERE CPT_CODIGO = ?",
            {db::Value(codigoPostal)});
        if (rs.eof()) return {};
        codigoOficial = rs["CPT_CODIGOOFICIAL"].toText();
        return rs["CPT_DESCRIPCION"].toText();
    } catch (const std::exception&) {
        // The failure may come after the official code was taken, while the description is being
        // read; clearing it again keeps the two answers empty together.
        codigoOficial.clear();
        return {};
    }
}

// Answers "X" for a code of the wrong length, an account not in the plan or a failed read;
// otherwise the answer is the one ClasificarCuentaContable gives.
std::string VerificarCuentaContable(data::Session& s, const std::string& cuenta, std::int16_t sucursal,
                                    const std::string& tipoComprobante, const std::string& codigoComprobante,
                                    const std::string& mascara, std::string& denominacion) {
    // The length is tested first, so a half-typed code costs no query. This exit leaves
    // `denominacion` as the caller passed it.
    if (cuenta.size() != cuentas::kLargoCuenta) return "X";
    denominacion.clear();
    try {
        db::RecordSet rs = conexionLectura(s).query(
            "SELECT CTA_DENOMINACION FROM IECTBPLANCUENTAS WHERE CTA_CODIGOCUENTA = ?", {db::Value(cuenta)});
        if (rs.eof()) return "X";
        denominacion = rs["CTA_DENOMINACION"].toText();
        // Runs inside the try, so an exception from the classification also ends in "X", with the
        // name already filled in.
        return ClasificarCuentaContable(s, cuenta, sucursal, tipoComprobante, codigoComprobante, mascara);
    } catch (const std::exception&) {
        return "X";
    }
}

}  // namespace treasury
