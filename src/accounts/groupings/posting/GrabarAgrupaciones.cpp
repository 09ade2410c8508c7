#include "accounts/groupings/posting/GrabarAgrupaciones.h"

#include "accounts/posting/GrabacionADO.h"
#include "data/Auditoria.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/config/ErrorEjecucion.h"
#include "data/rdoQuery.h"

#include <exception>
#include <functional>

namespace accounts {

namespace {

constexpr std::string_view kNoveAgrupaciones =
    "{? = call Nove_Agrupaciones(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}";
constexpr std::string_view kBajaComprobantes = "{?=CALL BAJA_IECTACTEAGRCCOD(?,?)}";
constexpr std::string_view kAltaComprobante = "{?=CALL ALTA_IECTACTEAGRCCOD(?,?,?,?,?)}";

// One save of the save protocol on Graba_conexion: committed when `pasos` answers True; an error raised
// inside rolls back and shows the save error naming the step (or `lugar`).
bool GuardarRDO(data::Session& s, const char* lugar, const std::function<bool()>& pasos) {
    s.ProcesoGrabacion.clear();
    try {
        if (!s.Graba_conexion)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
        data::TransaccionGrabacion transaccion(s);
        return pasos() && transaccion.CommitTrans();
    } catch (const std::exception& e) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = lugar;
        data::TomarError(s, e, data::NumeroErrorRDO(e));
        data::MostrarErrorGrabacion(s, 0);
        return false;
    }
}

std::string informacionCuenta(const CuentaAgrupaciones& c, std::int32_t agrupacion) {
    std::string nombre = c.nombre;
    const std::size_t a = nombre.find_first_not_of(' '), b = nombre.find_last_not_of(' ');
    nombre = a == std::string::npos ? std::string() : nombre.substr(a, b - a + 1);
    return std::to_string(c.uen) + "-" + std::to_string(c.codigo) + " " + nombre + "       " +
           std::to_string(agrupacion);
}

bool EjecutarAgrupacionCuenta(data::Session& s, const char* procedimiento, const CuentaAgrupaciones& c,
                              std::int32_t agrupacion) {
    data::IniciarSP(s, procedimiento);
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, db::Value(c.uen));
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, db::Value(c.codigo));
    data::AgregarArgumentoSP(s, db::adInteger, data::ado::adParamInput, db::Value(agrupacion));
    data::AgregarArgumentoSP(s, db::adSmallInt, data::ado::adParamInput, db::Value(s.GLO_CodigoUEN));
    return s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion);
}

bool CambiarAgrupacionCuenta(data::Session& s, const char* procedimiento, const char* operacion,
                             const CuentaAgrupaciones& c, std::int32_t agrupacion) {
    return GuardarADO(s, "SCMDGrabar", [&] {
        return EjecutarAgrupacionCuenta(s, procedimiento, c, agrupacion) &&
               data::GrabarAuditoria_SQLADO(
                   s, FilaAuditoria(s, "AGRUPACIONESCUENTAS", operacion, informacionCuenta(c, agrupacion)));
    });
}

}  // namespace

bool GuardarAgrupacion(data::Session& s, std::string_view modo, Agrupacion& a) {
    db::Value resultado(std::int32_t{0});
    const bool ok = GuardarRDO(s, "SCMDGrabar", [&] {
        s.ElQuery = data::rdoQuery(*s.Graba_conexion, kNoveAgrupaciones, *s.Catalogo);
        const db::Value valores[] = {db::Value(std::to_string(modo == "A" ? 0 : a.codigo)),
                                     db::Value(a.descripcion),
                                     db::Value(a.imputacion.empty() ? std::string(" ") : a.imputacion),
                                     db::Value(std::int16_t{1}),
                                     db::Value(a.vision),
                                     db::Value(std::string(modo)),
                                     db::Value(std::int16_t{0}),
                                     db::Value(s.GLO_CodigoUEN),
                                     db::Value(s.GLO_Usuario),
                                     db::Value("AGRUPACIONES"),
                                     db::Value(s.GLO_Subsistema),
                                     db::Value(a.descripcion),
                                     db::Value(std::int16_t{1})};
        int i = 1;
        for (const db::Value& v : valores) s.ElQuery(i++).Value = v;
        return data::GrabarSP(s, resultado);
    });
    if (ok && modo == "A") a.codigo = resultado.toInt32Or(0);
    return ok;
}

bool GuardarComprobantesAgrupacion(data::Session& s, std::string_view modo, std::int32_t agrupacion,
                                   const std::string& descripcion,
                                   const std::vector<ComprobanteAgrupacion>& habilitados) {
    return GuardarRDO(s, "SCMDGrabar", [&] {
        const db::Value grupo(std::to_string(agrupacion));
        if (!data::GrabarLlamada(s, "GrabarBajaIeCtaCteAgrCcod", kBajaComprobantes,
                                 {grupo, db::Value(s.GLO_CodigoUEN)}))
            return false;
        for (const ComprobanteAgrupacion& c : habilitados)
            if (!data::GrabarLlamada(s, "GrabarAltaIeCtaCteAgrCcod", kAltaComprobante,
                                     {grupo, db::Value(c.tipo), db::Value(c.codigo), db::Value("A"),
                                      db::Value(s.GLO_CodigoUEN)}))
                return false;
        return data::GrabarAuditoria(
            s, FilaAuditoria(s, "IeCtasCtesAgrCcod", modo,
                             "Habil.Cbtes Agrup. " + std::to_string(agrupacion) + "-" + descripcion));
    });
}

bool GuardarAltaAgrupacionCuenta(data::Session& s, const CuentaAgrupaciones& c, std::int32_t agrupacion) {
    return CambiarAgrupacionCuenta(s, "Alta_AgrupacionesCuenta", "A", c, agrupacion);
}

bool GuardarBajaAgrupacionCuenta(data::Session& s, const CuentaAgrupaciones& c, std::int32_t agrupacion) {
    return CambiarAgrupacionCuenta(s, "Baja_AgrupacionesCuenta", "B", c, agrupacion);
}

bool GuardarEstadoAgrupacionCuenta(data::Session& s, const CuentaAgrupaciones& c, std::int32_t agrupacion,
                                   bool deshabilitada, bool& escrito) {
    escrito = false;
    return GuardarADO(s, "MLBXAgrupacionesCta_ItemCheck", [&] {
        const db::Params clave{db::Value(c.uen), db::Value(c.codigo), db::Value(agrupacion)};
        db::RecordSet rs;
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionTransaccion,
                           "SELECT ACU_DESHABILITADO FROM AGRUPACIONESCUENTA WHERE ACU_CODIGOUEN = ? AND "
                           "ACU_CODIGOMAE = ? AND ACU_CODIGOAGP = ?",
                           clave);
        if (rs.eof() || (rs[0].toInt32Or(0) != 0) == deshabilitada) return true;
        db::Params p{db::Value(static_cast<std::int16_t>(deshabilitada ? 1 : 0)), db::Value(s.GLO_CodigoUEN)};
        p.insert(p.end(), clave.begin(), clave.end());
        s.GLO_SQLADO.ExecCmdSql(
            s.GLO_ConexionTransaccion,
            "UPDATE AGRUPACIONESCUENTA SET ACU_DESHABILITADO = ?, TRA_OPERACION = 'M', "
            "TRA_SUCURSAL = ? WHERE ACU_CODIGOUEN = ? AND ACU_CODIGOMAE = ? AND ACU_CODIGOAGP = ?",
            p);
        const std::string informacion = "Cta: " + std::to_string(c.uen) + "-" + std::to_string(c.codigo) +
                                        "  Agrup: " + std::to_string(agrupacion) + " / " +
                                        (deshabilitada ? "INHabilitada" : "Habilitada");
        if (!data::GrabarAuditoria_SQLADO(s, FilaAuditoria(s, "AGRUPACIONESCUENTAS", "M", informacion)))
            return false;
        escrito = true;
        return true;
    });
}

}  // namespace accounts
