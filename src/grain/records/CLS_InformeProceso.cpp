/*
 * Stores report lines through a catalogue procedure and reads them back with a direct query,
 * without the record engine. The write uses the caller's connection or the session's business one,
 * while the read opens an auxiliary connection for each call. Both catch their exceptions, show a
 * message box and return false, so callers test the result. `EscribirMensajeDesatendido` fills a
 * line from the session's values and sends it through the same write.
 */
#include "grain/records/CLS_InformeProceso.h"

#include "data/Errores.h"
#include "data/Procedimiento.h"
#include "grain/records/CLS_BusLogic.h"

namespace admin {

bool CLS_InformeProceso::Alta_InformeProceso(const CLS_InformeProceso& l, data::ConexionADO* Conexion) {
    try {
        data::ConexionADO& c = Conexion ? *Conexion : s_.GLO_ConexionNegocio;
        // Throwing inside the `try` sends a connection that is not set down the same path as a
        // database error: a box and false, instead of a dereference of `c` below.
        if (!c) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
        // The procedure takes its values by position, so this order matters. The date travels as
        // text, 5 March 2024 as "20240305", and the two 16-bit numbers are widened to 32 bits.
        std::vector<db::Value> args{db::Value(l.Subsistema),
                                    db::Value(l.NombrePC),
                                    db::Value(l.Fecha.yyyymmdd()),
                                    db::Value(std::int32_t{l.Proceso}),
                                    db::Value(std::int32_t{l.Secuencia}),
                                    db::Value(l.DETALLE)};
        data::EjecutarProcedimiento(
            *c, [&](db::Connection& en) { return s_.Catalogo->call(en, "Alta_LST_INFORMEPROCESO", args); });
        return true;
    } catch (const std::exception& e) {
        data::PalabrasError p = data::PalabrasDe(e);
        s_.host.msgBox("Error al Intentar Alta InformeProceso - \rFunción Alta_InformeProceso\rError Nº: " +
                           std::to_string(data::NumeroErrorADO(e)) + p.tras("-"),
                       ui::msg::Critical, "Atención", p.delMotor);
        return false;
    }
}

bool CLS_InformeProceso::Get_InformeProceso_Local(db::RecordSet& rs, const std::string& subsistema,
                                                  const std::string& nombrePC, const db::DateTime& fecha,
                                                  std::int16_t proceso, std::int16_t secuencia, std::int16_t,
                                                  std::int16_t, const std::string&) {
    try {
        data::ConexionADO aux;
        business::CLS_BusLogic negocio(s_);
        // A connection that cannot be opened returns false without reaching the handler below, and
        // `rs` stays as the caller passed it.
        if (!negocio.ConectarASQL_Aux(&aux) || !aux) return false;
        rs = aux->query(
            "SELECT * FROM LST_INFORMEPROCESO WHERE LST_SUBSISTEMA = ? AND LST_NOMBREPC = ? AND LST_FECHA = "
            "? "
            "AND LST_PROCESO = ? AND LST_SECUENCIA = ?",
            {db::Value(subsistema), db::Value(nombrePC), db::Value(fecha.yyyymmdd()),
             db::Value(std::int32_t{proceso}), db::Value(std::int32_t{secuencia})});
        // A query without a match also gives false, but by then `rs` has been replaced by the
        // empty set. The rows are used after `aux` has gone out of scope: `Get_InformeProceso`
        // copies its columns from them.
        return !rs.eof();
    } catch (const std::exception&) {
        s_.GLO_RespuestaMsg = db::Value(static_cast<std::int32_t>(
            s_.host.msgBox("No se Puede Leer el Registro de InformeProceso Seleccionado", ui::msg::Critical,
                           "Advertencia")));
        return false;
    }
}

bool CLS_InformeProceso::Get_InformeProceso(const std::string& subsistema, const std::string& nombrePC,
                                            const db::DateTime& fecha, std::int16_t proceso,
                                            std::int16_t secuencia) {
    if (!Get_InformeProceso_Local(rs_, subsistema, nombrePC, fecha, proceso, secuencia)) return false;
    Subsistema = rs_["LST_SUBSISTEMA"].toText();
    NombrePC = rs_["LST_NOMBREPC"].toText();
    // Text that does not parse as a date gives a default `DateTime`, and the read still succeeds.
    Fecha = db::DateTime::parse(rs_["LST_FECHA"].toText()).value_or(db::DateTime{});
    // The write widened a 16-bit number, so the cast back loses nothing for lines stored by this
    // class.
    Proceso = static_cast<std::int16_t>(rs_["LST_PROCESO"].toInt32());
    Secuencia = static_cast<std::int16_t>(rs_["LST_SECUENCIA"].toInt32());
    DETALLE = rs_["LST_DETALLE"].toText();
    return true;
}

bool EscribirMensajeDesatendido(data::Session& s, const std::string& mensaje) {
    CLS_InformeProceso linea(s);
    linea.Subsistema = s.GLO_Subsistema;
    linea.NombrePC = s.GLO_NombrePC;
    linea.Proceso = 1;
    linea.Secuencia = 1;
    linea.Fecha = s.GLO_FechaAuxiliar;
    linea.DETALLE = mensaje;
    // `linea` is both the receiver, which supplies the session, and the argument, which supplies
    // the values. No connection is passed, so the line goes out on `GLO_ConexionNegocio`.
    return linea.Alta_InformeProceso(linea);
}

}  // namespace admin
