/*
 * Stores, lists, marks and deletes rows of WSFECAEPENDIENTES, each holding a voucher's data with
 * its CAE, and looks up whether a CAE or number is already taken. Most writes pass through
 * grabarAparte, which joins the save open on Graba_conexion or runs a short one of its own; the
 * reads use GLO_ConexionADO. A row is addressed by station, voucher type, point of sale and
 * number. A row added inside an open save is written again if that save rolls back.
 */
#include "documents/wsfe/CAEPendiente.h"

#include "data/Grabacion.h"
#include "platform/os/Text.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

namespace documents {

namespace {

constexpr const char* kAlta =
    "{? = call Alta_WSFECAEPENDIENTE (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}";
constexpr const char* kModiAvisado = "{? = call Modi_WSFECAEPENDIENTEAvisado (?,?,?,?)}";
constexpr const char* kBaja = "{? = call Baja_WSFECAEPENDIENTE (?,?,?,?)}";

// An invalid date is sent as empty text, not as Null.
std::string fechaOVacia(const db::DateTime& d) {
    return d.valid() ? d.yyyymmdd() : std::string();
}

// The way back for a stored date: Null gives a default DateTime, and a time of day is dropped.
db::DateTime fechaOVacia(const db::Value& v) {
    return v.isNull() ? db::DateTime{} : v.toDate().dateOnly();
}

// Without a breakdown the amount goes as Null, not zero, because LeerCAEPendientes tells the two
// cases apart by a Null WCP_IMPNETO.
db::Value importe(const CAEPendiente& p, double valor) {
    return p.ConImportes ? db::Value(valor) : db::Value();
}

// The values are bound by position, so their order must follow the procedure's parameters. Both
// the first write and the rewrite after a rollback use this list.
std::vector<db::Value> valoresAlta(const CAEPendiente& p) {
    return {db::Value(p.CbteTipo),
            db::Value(p.PtoVta),
            db::Value(p.CbteNro),
            db::Value(p.DocTipo),
            db::Value(p.DocNro),
            db::Value(p.CbteFch),
            db::Value(p.ImpTotal),
            db::Value(p.MonId),
            db::Value(p.MonCotiz),
            db::Value(p.TipoComprobante),
            db::Value(p.CodigoComprobante),
            db::Value(p.LetraComprobante),
            db::Value(p.NombrePC),
            db::Value(p.Usuario),
            db::Value(fechaOVacia(p.FechaComprobante)),
            db::Value(p.CAE),
            db::Value(fechaOVacia(p.CAEFchVto)),
            importe(p, p.ImpTotConc),
            importe(p, p.ImpNeto),
            importe(p, p.ImpOpEx),
            importe(p, p.ImpTrib),
            importe(p, p.ImpIVA)};
}

// Shared by the delete and the mark as notified. The station comes first here, unlike in
// valoresAlta, where it follows the voucher's letter.
std::vector<db::Value> clave(const CAEPendiente& p) {
    return {db::Value(p.NombrePC), db::Value(p.CbteTipo), db::Value(p.PtoVta), db::Value(p.CbteNro)};
}

// A write that could not even run (no write connection, the procedure missing): the save error box,
// naming the routine when no step named itself.
bool fallo(data::Session& s, const char* rutina, const std::exception& e) {
    if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = rutina;
    s.Err.Number = 0;
    s.Err.Description = e.what();
    data::MostrarErrorGrabacion(s, 0);
    return false;
}

// One call in a short save of its own on Graba_conexion, or inside the save open on it.
bool grabarAparte(data::Session& s, const char* rutina, const char* llamada,
                  const std::vector<db::Value>& valores) {
    try {
        // Inside an open save the call is neither committed nor undone here: its fate is that of
        // the outer save.
        if (s.Graba_conexion && s.Graba_conexion->inTransaction())
            return data::GrabarLlamada(s, rutina, llamada, valores);
        // Emptied so that a step name left by an earlier save is not shown as the one that failed;
        // fallo puts the routine's name in when it is still empty.
        s.ProcesoGrabacion.clear();
        data::TransaccionGrabacion grabacion(s);
        if (!data::GrabarLlamada(s, rutina, llamada, valores)) return false;
        return grabacion.CommitTrans();
    } catch (const std::exception& e) {
        return fallo(s, rutina, e);
    }
}

}  // namespace

bool GuardarCAEPendiente(data::Session& s, const CAEPendiente& p) {
    db::Connection* graba = s.Graba_conexion.get();
    const bool enGrabacion = graba && graba->inTransaction();
    if (!grabarAparte(s, "GuardarCAEPendiente", kAlta, valoresAlta(p))) return false;
    // A row written in its own short save is already committed, and no later rollback can take it
    // away.
    if (!enGrabacion) return true;
    // A save is open: a rollback would take the row with it, so it is written again afterwards.
    const db::Catalogue* catalogo = s.Catalogo;
    // The values are copied into the handler because p may no longer exist when the rollback
    // comes. The connection and the catalogue are held as plain pointers, so both must still be
    // alive then. The procedure is called directly, with no save around it and no error box.
    graba->onRollback([graba, catalogo, valores = valoresAlta(p)] {
        try {
            catalogo->call(*graba, "Alta_WSFECAEPENDIENTE", valores);
        } catch (...) {
            // Nothing to tell after the rollback: the CAE can still be registered from AFIP's query.
        }
    });
    return true;
}

// Deletes by the station stored in the row, so it can remove another station's row, and opens a
// save when none is running. BajaCAEPendiente does neither.
bool QuitarCAEPendiente(data::Session& s, const CAEPendiente& p) {
    return grabarAparte(s, "QuitarCAEPendiente", kBaja, clave(p));
}

bool LeerCAEPendientes(data::Session& s, std::int16_t cbteTipo, std::int16_t ptoVta,
                       std::vector<CAEPendiente>& pendientes) {
    pendientes.clear();
    db::RecordSet rs;
    try {
        // Rows of all stations come back, ordered by number and then by station.
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                           "SELECT * FROM WSFECAEPENDIENTES WHERE WCP_CBTETIPO = ? AND WCP_PTOVTA = ? "
                           "ORDER BY WCP_CBTENRO, WCP_NOMBREPC",
                           {db::Value(cbteTipo), db::Value(ptoVta)});
        for (; !rs.eof(); rs.moveNext()) {
            CAEPendiente p;
            p.CbteTipo = rs.field("WCP_CBTETIPO").toInt16();
            p.PtoVta = rs.field("WCP_PTOVTA").toInt16();
            p.CbteNro = rs.field("WCP_CBTENRO").toInt32();
            p.DocTipo = rs.field("WCP_DOCTIPO").toInt16();
            p.DocNro = os::Trim(rs.field("WCP_DOCNRO").toText());
            p.CbteFch = os::Trim(rs.field("WCP_CBTEFCH").toText());
            p.ImpTotal = rs.field("WCP_IMPTOTAL").toDouble();
            // WCP_IMPNETO alone decides for the five amounts, which are written together or not at
            // all. When it is Null they keep their defaults and ConImportes stays false, so
            // storing the row again sends Null once more.
            p.ConImportes = !rs.field("WCP_IMPNETO").isNull();
            if (p.ConImportes) {
                p.ImpTotConc = rs.field("WCP_IMPTOTCONC").toDouble();
                p.ImpNeto = rs.field("WCP_IMPNETO").toDouble();
                p.ImpOpEx = rs.field("WCP_IMPOPEX").toDouble();
                p.ImpTrib = rs.field("WCP_IMPTRIB").toDouble();
                p.ImpIVA = rs.field("WCP_IMPIVA").toDouble();
            }
            p.MonId = os::Trim(rs.field("WCP_MONID").toText());
            p.MonCotiz = rs.field("WCP_MONCOTIZ").toDouble();
            p.TipoComprobante = os::Trim(rs.field("WCP_TIPOCOMPROBANTE").toText());
            p.CodigoComprobante = os::Trim(rs.field("WCP_CODIGOCOMPROBANTE").toText());
            p.LetraComprobante = os::Trim(rs.field("WCP_LETRACOMPROBANTE").toText());
            // Taken as stored, without trimming, and sent back that way as part of the key in
            // clave.
            p.NombrePC = rs.field("WCP_NOMBREPC").toText();
            p.Usuario = rs.field("WCP_USUARIO").toText();
            p.FechaComprobante = fechaOVacia(rs.field("WCP_FECHACOMPROBANTE"));
            p.CAE = os::Trim(rs.field("WCP_CAE").toText());
            p.CAEFchVto = fechaOVacia(rs.field("WCP_CAEFCHVTO"));
            // A Null mark counts as not yet notified.
            p.Avisado = rs.field("WCP_AVISADO").toInt32Or(0) != 0;
            pendientes.push_back(std::move(p));
        }
    } catch (const std::exception&) {
        // Rows read before the failure are dropped, so False comes with an empty list, never a
        // partial one. True with an empty list means nothing is pending.
        pendientes.clear();
        return false;
    }
    return true;
}

// Answers who holds the CAE or the number, as a phrase for a message, or an empty text when nobody
// does. This station's own pending rows are left out. If station B has number 120 pending and A
// asks for it, A gets "lo pidió la estación B" even when the CAEs differ. A closed connection
// raises an error, so it cannot be mistaken for a free number.
std::string TitularCAE(data::Session& s, const std::string& nombrePC, std::int16_t cbteTipo,
                       std::int16_t ptoVta, std::int32_t cbteNro, const std::string& cae) {
    if (!s.GLO_ConexionADO) throw std::runtime_error("GLO_ConexionADO no está abierta");
    db::Connection& c = *s.GLO_ConexionADO;
    db::RecordSet rs = c.query(
        "SELECT WCP_NOMBREPC FROM WSFECAEPENDIENTES WHERE WCP_CBTETIPO = ? AND WCP_PTOVTA = ? AND "
        "WCP_NOMBREPC <> ? "
        "AND (WCP_CBTENRO = ? OR WCP_CAE = ?)",
        {db::Value(cbteTipo), db::Value(ptoVta), db::Value(nombrePC), db::Value(cbteNro), db::Value(cae)});
    if (!rs.eof()) return "lo pidió la estación " + os::Trim(rs.field("WCP_NOMBREPC").toText());
    if (CAEGrabado(s, cae)) return "su C.A.E. ya está grabado en otro comprobante";
    return {};
}

bool CAEGrabado(data::Session& s, const std::string& cae) {
    if (!s.GLO_ConexionADO) throw std::runtime_error("GLO_ConexionADO no está abierta");
    db::Connection& c = *s.GLO_ConexionADO;
    // The vouchers the program stores with their CAE (the CAI columns of the electronic books).
    static const std::pair<const char*, const char*> kGrabados[] = {{"FACTURAVENTACABEZA", "FVE_CAI"},
                                                                    {"RETENCIONESCABEZA", "REC_CAI"},
                                                                    {"PARCIALCABEZA", "PAV_CAI"},
                                                                    {"FINALCABEZA", "FIV_CAI"},
                                                                    {"LIQUIDACIONCTAORDENCABEZA", "LCA_CAI"},
                                                                    {"FACTURACOMPRACABEZA", "FCO_CAI"},
                                                                    {"IETERCEROSCOM", "TCE_CAI"}};
    // The search stops at the first table that has the CAE. Table and column names cannot be bound
    // as parameters, so they are joined into the text from the fixed list above; the CAE itself is
    // bound.
    for (const auto& [tabla, columna] : kGrabados)
        if (c.scalar(std::string("SELECT COUNT(*) FROM ") + tabla + " WHERE " + columna + " = ?",
                     {db::Value(cae)})
                .toInt32() > 0)
            return true;
    return false;
}

bool MarcarCAEPendienteAvisado(data::Session& s, const CAEPendiente& p) {
    return grabarAparte(s, "MarcarCAEPendienteAvisado", kModiAvisado, clave(p));
}

// Runs the bare delete for this station's row, with no save of its own and no catch: the caller
// provides the save and handles what is raised.
bool BajaCAEPendiente(data::Session& s, std::int16_t cbteTipo, std::int16_t ptoVta, std::int32_t cbteNro) {
    return data::GrabarLlamada(
        s, "BajaCAEPendiente", kBaja,
        {db::Value(s.GLO_NombrePC), db::Value(cbteTipo), db::Value(ptoVta), db::Value(cbteNro)});
}

void AvisarCAESinGrabar(ui::Host& host, std::int16_t ptoVta, std::int32_t cbteNro, const std::string& cae) {
    char numero[32];
    // Point of sale 3 and number 1250 give "0003-00001250". The casts make the arguments match %d
    // and %ld whatever the width of the fixed-size types.
    std::snprintf(numero, sizeof numero, "%04d-%08ld", static_cast<int>(ptoVta), static_cast<long>(cbteNro));
    host.msgBox("AFIP autorizó el comprobante " + std::string(numero) + " con C.A.E. " + cae +
                    ", pero no se pudo grabar.\rAl volver a grabarlo se usará esa misma autorización.",
                ui::msg::Exclamation, "Atención");
}

}  // namespace documents
