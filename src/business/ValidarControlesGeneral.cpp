/*
 * Decides whether a user may work with an account, and reads the parameter, level and mark rows.
 * ValidarCuenta drives the helpers in a fixed order: the user's restrictions, the account row, the
 * lookup form when no row came back, the blocked check, and the restrictions again for the account
 * finally chosen. The reads go through lectura, except the mark readers, which use GLO_ConexionADO
 * directly. A false return is not always accompanied by a message, so callers must go by the
 * result.
 */
#include "business/ValidarControlesGeneral.h"

#include "business/CuentasAlertas.h"
#include "business/ValidadoresCodigo.h"
#include "data/Errores.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <stdexcept>

namespace business {

namespace {

// Falls back from conexion to GLO_ConexionADO and raises when neither is set, so the callers need
// no null test.
db::Connection& lectura(data::Session& s) {
    if (s.conexion) return *s.conexion;
    if (s.GLO_ConexionADO) return *s.GLO_ConexionADO;
    throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
}

// One 'E' row for the user, account and operation is enough to exclude. The two account keys are
// compared as text: UEN 1 and account 250 travel as "1" and "250".
bool excluida(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::string_view operacion) {
    return lectura(s)
               .scalar(
                   "SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND SUC_USUARIO "
                   "= ? "
                   "AND SUC_TIPOENTIDAD = '1' AND SUC_CAMPO1ENTIDAD = ? AND SUC_CAMPO2ENTIDAD = ? AND "
                   "SUC_OPERACION = ? AND SUC_INCLUYEEXCLUYE = 'E'",
                   {db::Value(s.GLO_CodigoUEN), db::Value(s.GLO_Usuario), db::Value(std::to_string(uen)),
                    db::Value(std::to_string(cuenta)), db::Value(std::string(operacion))})
               .toInt32() > 0;
}

db::RecordSet leerCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return lectura(s).query("SELECT * FROM VIST_MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
                            {db::Value(uen), db::Value(cuenta)});
}

// The button pressed replaces whatever answer GLO_RespuestaMsg held before.
void aviso(data::Session& s, const std::string& texto) {
    s.GLO_RespuestaMsg = static_cast<std::int32_t>(s.host.msgBox(texto, ui::msg::Exclamation, "Advertencia"));
}

// Outside mode "L" an empty result still returns true, so the caller must test rs.eof() before it
// reads a column.
bool leerRegistro(data::Session& s, const char* sql, std::int16_t registro, std::string_view modo,
                  db::RecordSet& rs) {
    rs = lectura(s).query(sql, {db::Value(registro)});
    return !(rs.eof() && modo == "L");
}

}  // namespace

bool ValidarCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::string_view modo,
                   std::string_view operacion, db::RecordSet& rs) {
    // UEN 0 skips this first check; the second one, further down, still judges the account.
    if (uen != 0 && excluida(s, uen, cuenta, operacion)) {
        aviso(s, "Usted No está Autorizado a Trabajar con\rCuentas de la Uen Seleccionada");
        return false;
    }
    rs = leerCuenta(s, uen, cuenta);
    if (rs.eof()) {
        if (modo == "L") return false;
        AbrirAyudaSeleccion(s, "MFRMGrillaMaestroCuentas",
                            {{"FPLIUen", db::Value(uen)}, {"vision", db::Value(std::int16_t{0})}});
        // The lookup leaves its choice in the session, not in a return value, so the row is read
        // again with those two fields.
        rs = leerCuenta(s, s.GLO_UenElegida, s.GLO_CodigoElegido);
        if (rs.eof()) {
            aviso(s, "La Cuenta Seleccionada No Existe");
            rs = db::RecordSet();
            return false;
        }
        // Without this the checks below would judge the account that was typed, not the one
        // chosen.
        uen = s.GLO_UenElegida;
        cuenta = s.GLO_CodigoElegido;
    }
    if (modo != "L" && operacion == "A" && VerificarCuentaBloqueada(s, uen, cuenta)) return false;
    // A refusal here leaves rs loaded with the account's row; only the return value tells that it
    // may not be used.
    if (excluida(s, uen, cuenta, operacion)) {
        aviso(s, "Usted no está Autorizado a Trabajar con\rLa Cuenta Seleccionada");
        return false;
    }
    return true;
}

bool LeerEmpresa(data::Session& s, std::string_view, std::string_view modo, std::string_view,
                 db::RecordSet& rs) {
    rs = lectura(s).query("SELECT * FROM IEEMPRESA");
    return !(rs.eof() && modo == "L");
}

bool LeerParametrosLiquidacion(data::Session& s, std::int16_t registro, std::string_view modo,
                               std::string_view, db::RecordSet& rs) {
    return leerRegistro(s, "SELECT * FROM PARAMETROSLIQUIDACION WHERE PAL_REGISTRO = ?", registro, modo, rs);
}

std::string ParametroLiquidacion(const data::Session& s, const std::string& columna) {
    const db::RecordSet& liq = s.GLO_RsParametrosLiquidacion;
    // The column and the row are tested before the value, because indexing comes last in the
    // chain.
    if (!liq.hasColumn(columna) || liq.eof() || liq[columna].isNull()) return "";
    return os::Trim(liq[columna].toText());
}

bool LeerParametrosFletes(data::Session& s, std::int16_t registro, std::string_view modo, std::string_view,
                          db::RecordSet& rs) {
    return leerRegistro(s, "SELECT * FROM PARAMETROSFLETES WHERE PVF_REGISTRO = ?", registro, modo, rs);
}

std::int16_t ObtenerNivelAutorizado(data::Session& s, std::int16_t uen, const std::string& usuario,
                                    const std::string& modulo) {
    db::Value v = lectura(s).scalar(
        "SELECT USN_NIVELAUTORIZADO FROM SEG_USUARIOSNIVELES WHERE USN_UENUSUARIO = ? AND USN_USUARIO = ? "
        "AND "
        "USN_MODULO = ?",
        {db::Value(uen), db::Value(usuario), db::Value(modulo)});
    // A null level counts as 0, the same as a missing row.
    return v.isNull() ? 0 : v.toInt16();
}

bool TieneMarcaCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t marca) {
    try {
        if (!s.GLO_ConexionADO) return false;
        return LeerMarcaCuenta(s, uen, cuenta, marca);
    } catch (const std::exception&) {
        return false;
    }
}

// Has no fallback to conexion, unlike lectura: the marks are read on GLO_ConexionADO or not at
// all.
bool LeerMarcaCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t marca) {
    if (!s.GLO_ConexionADO) throw db::Error(db::ErrorKind::Connection, "GLO_ConexionADO no está abierta");
    return s.GLO_ConexionADO
               ->scalar(
                   "SELECT COUNT(*) FROM MAESTROCUENTASMARCASON WHERE MCM_CODIGOUEN = ? AND "
                   "MCM_CODIGOMAE = ? "
                   "AND MCM_MARCA = ?",
                   {db::Value(uen), db::Value(cuenta), db::Value(marca)})
               .toInt32() > 0;
}

// The match is exact, so "rp" or "RP " gives the empty class.
std::string ObtenerClaseRemito(std::string_view codigo) {
    if (codigo == "RP" || codigo == "PP" || codigo == "RN") return "E";
    if (codigo == "DC" || codigo == "DP" || codigo == "DN") return "D";
    if (codigo == "RT") return "T";
    if (codigo == "CG") return "C";
    if (codigo == "SI") return "I";
    return {};
}

}  // namespace business
