#include "business/ValidarControlesGeneral.h"

#include "business/CuentasAlertas.h"
#include "business/ValidadoresCodigo.h"
#include "data/ConexionPrestada.h"
#include "data/Errores.h"
#include "platform/db/ConnectionString.h"
#include "platform/os/Text.h"

#include <stdexcept>
#include <vector>

namespace business {

namespace {

db::Connection& lectura(data::Session& s) {
    if (s.conexion) return *s.conexion;
    if (s.GLO_ConexionADO) return *s.GLO_ConexionADO;
    throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
}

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

void aviso(data::Session& s, const std::string& texto) {
    s.GLO_RespuestaMsg = static_cast<std::int32_t>(s.host.msgBox(texto, ui::msg::Exclamation, "Advertencia"));
}

bool leerRegistro(data::Session& s, const char* sql, std::int16_t registro, std::string_view modo,
                  db::RecordSet& rs) {
    rs = lectura(s).query(sql, {db::Value(registro)});
    return !(rs.eof() && modo == "L");
}

// `texto` with the connection text's user and password blanked out: an engine's words may quote them.
std::string sinCredenciales(const data::Session& s, std::string texto) {
    std::vector<std::string> secretos;
    try {
        const db::ConnectionString cs = db::ConnectionString::parse(s.GLO_Conexion);
        secretos = {cs.value("password"), cs.value("user")};
    } catch (const std::exception&) {
        secretos = {s.GLO_Conexion};
    }
    for (const std::string& secreto : secretos) {
        if (secreto.empty()) continue;
        for (std::size_t p = texto.find(secreto); p != std::string::npos; p = texto.find(secreto, p + 3))
            texto.replace(p, secreto.size(), "***");
    }
    return texto;
}

// Whether `c` was opened with the connection text `texto` (false for a text that does not parse).
bool abiertaCon(const db::Connection& c, const std::string& texto) {
    try {
        return c.connectionString().text() == db::ConnectionString::parse(texto).text();
    } catch (const std::exception&) {
        return false;
    }
}

bool abrir(data::Session& s, data::ConexionADO* conexion, data::ConexionADO& compartida,
           const char* encabezado, const char* funcion) {
    data::ConexionADO& destino = conexion ? *conexion : compartida;
    try {
        destino = db::open(s.GLO_Conexion);
        return true;
    } catch (const std::exception& e) {
        data::PalabrasError p = data::PalabrasDe(e);
        s.host.msgBox(sinCredenciales(s, std::string(encabezado) + "\r" + funcion + "\rError Nº: " +
                                             std::to_string(data::NumeroErrorADO(e)) + p.tras("-")),
                      ui::msg::Critical, "Atención", sinCredenciales(s, p.delMotor));
        return false;
    }
}

}  // namespace

bool ValidarCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::string_view modo,
                   std::string_view operacion, db::RecordSet& rs) {
    if (uen != 0 && excluida(s, uen, cuenta, operacion)) {
        aviso(s, "Usted No está Autorizado a Trabajar con\rCuentas de la Uen Seleccionada");
        return false;
    }
    rs = leerCuenta(s, uen, cuenta);
    if (rs.eof()) {
        if (modo == "L") return false;
        AbrirAyudaSeleccion(s, "MFRMGrillaMaestroCuentas",
                            {{"FPLIUen", db::Value(uen)}, {"vision", db::Value(std::int16_t{0})}});
        rs = leerCuenta(s, s.GLO_UenElegida, s.GLO_CodigoElegido);
        if (rs.eof()) {
            aviso(s, "La Cuenta Seleccionada No Existe");
            rs = db::RecordSet();
            return false;
        }
        uen = s.GLO_UenElegida;
        cuenta = s.GLO_CodigoElegido;
    }
    if (modo != "L" && operacion == "A" && VerificarCuentaBloqueada(s, uen, cuenta)) return false;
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
    return v.isNull() ? 0 : v.toInt16();
}

bool TieneMarcaCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, std::int32_t marca) {
    try {
        if (!s.GLO_ConexionADO) return false;
        return s.GLO_ConexionADO
                   ->scalar(
                       "SELECT COUNT(*) FROM MAESTROCUENTASMARCASON WHERE MCM_CODIGOUEN = ? AND "
                       "MCM_CODIGOMAE = ? "
                       "AND MCM_MARCA = ?",
                       {db::Value(uen), db::Value(cuenta), db::Value(marca)})
                   .toInt32() > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool CLS_BusLogic::ConectarASQL_Aux(data::ConexionADO* Conexion) {
    return abrir(s_, Conexion, s_.GLO_ConexionAux, "Error de Conexion a SQL Aux - ",
                 "Function ConectarASQL_Aux()");
}

bool CLS_BusLogic::ConectarASQL(data::ConexionADO* Conexion) {
    if (!Conexion && s_.Graba_conexion) {
        s_.GLO_ConexionNegocio = std::make_unique<data::ConexionPrestada>(*s_.Graba_conexion);
        return true;
    }
    return abrir(s_, Conexion, s_.GLO_ConexionNegocio, "Error de Conexion a SQL - ",
                 "Function ConectarASQL()");
}

db::Connection* CLS_BusLogic::ConexionLectura() {
    // A connection opened for another company's text (a new login in the same run) is not reused.
    if (s_.GLO_ConexionAux && !abiertaCon(*s_.GLO_ConexionAux, s_.GLO_Conexion)) s_.GLO_ConexionAux.reset();
    if (!s_.GLO_ConexionAux) ConectarASQL_Aux();
    return s_.GLO_ConexionAux.get();
}

bool CLS_BusLogic::Get_ParametrosGrales(db::RecordSet& ParametrosGrales, std::int16_t Registro, std::int32_t,
                                        std::int32_t, const std::string&) {
    try {
        db::Connection* lectura = ConexionLectura();
        if (!lectura) return false;
        ParametrosGrales =
            lectura->query("Select * from PARAMETROSGRALES Where PAR_REGISTRO = ?", {db::Value(Registro)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool CLS_BusLogic::Get_PresentacionesPlanta(db::RecordSet&) {
    return false;
}

bool CLS_BusLogic::Get_NumeroBoletin(std::int16_t UENBOLETIN, std::int32_t& NUMEROBOLETIN,
                                     data::ConexionADO* Conexion, std::int32_t, std::int32_t,
                                     const std::string&) {
    try {
        data::ConexionADO& c = Conexion ? *Conexion : s_.GLO_ConexionNegocio;
        if (!c || !c->inTransaction())
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        db::RecordSet rs = c->query(
            "SELECT COALESCE(MAX(CON_NUMEROBOLETIN), 0) + 1 AS PROX_NUMEROBOLETIN FROM CONJUNTOBOLETINCABEZA "
            "WHERE CON_UENBOLETIN = ?",
            {db::Value(UENBOLETIN)});
        if (rs.eof()) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "sin fila");
        NUMEROBOLETIN = rs["PROX_NUMEROBOLETIN"].toInt32();
        return true;
    } catch (const std::exception&) {
        s_.GLO_RespuestaMsg = db::Value(static_cast<std::int32_t>(
            s_.host.msgBox("No se Puede Obtener el Próximo Número de ConjuntoBoletinCabeza",
                           ui::msg::Critical, "Advertencia")));
        return false;
    }
}

std::string ObtenerClaseRemito(std::string_view codigo) {
    if (codigo == "RP" || codigo == "PP" || codigo == "RN") return "E";
    if (codigo == "DC" || codigo == "DP" || codigo == "DN") return "D";
    if (codigo == "RT") return "T";
    if (codigo == "CG") return "C";
    if (codigo == "SI") return "I";
    return {};
}

}  // namespace business
