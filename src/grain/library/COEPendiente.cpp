/*
 * Keeps one pending COE request per certificate in its table, replacing, deleting and reading it
 * by the certificate's five-part key. The replacement is a delete and an insert in one transaction
 * of its own, while the delete alone joins whatever save the caller has open on Graba_conexion.
 */
#include "grain/library/COEPendiente.h"

#include "data/Grabacion.h"
#include "platform/os/Text.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace grain {

namespace {

constexpr const char* kAlta = "{? = call Alta_WSCGCOEPENDIENTE (?,?,?,?,?,?,?,?,?,?)}";
constexpr const char* kBaja = "{? = call Baja_WSCGCOEPENDIENTE (?,?,?,?,?)}";

// The order matters: both procedure calls and the WHERE of LeerCOEPendiente bind these five values
// by position.
std::vector<db::Value> clave(const COEPendiente& p) {
    return {db::Value(p.TipoComprobante), db::Value(p.CodigoComprobante), db::Value(p.LetraComprobante),
            db::Value(p.SucursalComprobante), db::Value(p.NumeroComprobante)};
}

}  // namespace

bool GuardarCOEPendiente(data::Session& s, const COEPendiente& p) {
    std::vector<db::Value> valores = clave(p);
    // Key first, then these five, to fill the ten placeholders of kAlta.
    valores.insert(valores.end(), {db::Value(p.PtoEmision), db::Value(p.NroOrden), db::Value(p.COE),
                                   db::Value(s.GLO_NombrePC), db::Value(s.GLO_Usuario)});
    // Emptied so that the handler below can tell a name set during this save from one left by an
    // earlier save.
    s.ProcesoGrabacion.clear();
    try {
        // What this row says must be on disk before AFIP is asked: a save already open would hold it
        // back until it commits, or lose it with its rollback.
        if (s.Graba_conexion && s.Graba_conexion->inTransaction())
            throw std::logic_error("el pedido de COE se guarda en una grabación propia, y hay otra abierta");
        data::TransaccionGrabacion grabacion(s);
        // Deleting first lets the insert replace an existing row; on a false return the commit is
        // never reached, so the old row stays.
        if (!QuitarCOEPendiente(s, p) || !data::GrabarLlamada(s, "GuardarCOEPendiente", kAlta, valores))
            return false;
        return grabacion.CommitTrans();
    } catch (const std::exception& e) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "GuardarCOEPendiente";
        s.Err.Number = 0;
        s.Err.Description = e.what();
        data::MostrarErrorGrabacion(s, 0);
        return false;
    }
}

bool QuitarCOEPendiente(data::Session& s, const COEPendiente& p) {
    return data::GrabarLlamada(s, "QuitarCOEPendiente", kBaja, clave(p));
}

std::optional<COEPendiente> LeerCOEPendiente(data::Session& s, const COEPendiente& c) {
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT WCG_PTOEMISION, WCG_NROORDEN, WCG_COE FROM WSCGCOEPENDIENTES WHERE "
        "WCG_TIPOCOMPROBANTE = ? AND WCG_CODIGOCOMPROBANTE = ? AND WCG_LETRACOMPROBANTE = ? AND "
        "WCG_SUCURSALCOMPROBANTE = ? AND WCG_NUMEROCOMPROBANTE = ?",
        clave(c));
    if (rs.eof()) return std::nullopt;
    // Starts from the caller's key, so only the three request fields come from the row.
    COEPendiente p = c;
    p.PtoEmision = rs.field("WCG_PTOEMISION").toInt16();
    p.NroOrden = rs.field("WCG_NROORDEN").toInt32();
    // Trimmed so that a COE stored as blanks reads as "", the mark of an answer not yet kept.
    p.COE = os::Trim(rs.field("WCG_COE").toText());
    return p;
}

}  // namespace grain
