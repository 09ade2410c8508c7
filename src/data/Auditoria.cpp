/*
 * Writes audit rows through one stored procedure over three data paths, and reads them back
 * filtered for a viewer. The row writers build the same ten values in the same order, nine from
 * the row and an operation mark last, and differ in how the call travels: a statement kept in the
 * session, the gateway's argument list, or a direct catalogue call. The two direct writers share
 * ejecutarAlta and mostrarError, so a failure there becomes a box and false. The reader builds its
 * SQL and parameter list side by side on a separate connection.
 */
#include "data/Auditoria.h"

#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/Procedimiento.h"
#include "platform/os/Text.h"

#include <cctype>

namespace data {

namespace {

// Used by the direct catalogue calls only; the other two paths spell the procedure's name in their
// own text, so a rename must reach all three.
constexpr const char* kAltaAuditoria = "Alta_Auditoria_NUE";

// The first `ancho` characters: the widths are the columns' characters, and a cut inside an accented
// letter would leave a text PostgreSQL refuses, failing the audit row and with it the save.
std::string cortar(std::string_view t, std::size_t ancho) {
    return std::string(os::utf8Prefix(t, ancho));
}

// Tests the handle before dereferencing it. Both routes into ejecutarAlta call it inside a try, so
// a closed connection ends as an error box and false.
db::Connection& conexionAbierta(ConexionADO& conexion) {
    if (!conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
    return *conexion;
}

// Runs the procedure on a connection of the ADO path with its ten values, in declaration order.
void ejecutarAlta(Session& s, ConexionADO& conexion, std::vector<db::Value> valores) {
    db::Connection& c = conexionAbierta(conexion);
    // The call runs on the connection handed to the lambda, and `valores` is passed without being
    // moved from, so it stays intact after a call.
    EjecutarProcedimiento(c,
                          [&](db::Connection& en) { return s.Catalogo->call(en, kAltaAuditoria, valores); });
}

void mostrarError(Session& s, const std::string& encabezado, const std::exception& e) {
    PalabrasError p = PalabrasDe(e);
    s.host.msgBox(encabezado + "\r" + "Error Nº: " + std::to_string(NumeroErrorADO(e)) + p.tras("-"),
                  ui::msg::Critical, "Atención", p.delMotor);
}

}  // namespace

bool GrabarAuditoria(Session& s, const DatosAuditoria& f) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Object variable not set");
    // The statement lives in the session because Grabar receives only the session and the output
    // list. Preparing another one in ElQuery before Grabar runs would replace this call.
    s.ElQuery =
        rdoQuery(*s.Graba_conexion, "{? = call Alta_Auditoria_NUE(?,?,?,?,?,?,?,?,?,?)}", *s.Catalogo);
    // Index 0 belongs to the "? =" return value, so the ten arguments take 1 to 10 in placeholder
    // order.
    s.ElQuery(1).Value = f.Uen;
    s.ElQuery(2).Value = f.Usuario;
    s.ElQuery(3).Value = f.Informacion;
    s.ElQuery(4).Value = f.Fecha;
    s.ElQuery(5).Value = f.Tabla;
    s.ElQuery(6).Value = f.Operacion;
    s.ElQuery(7).Value = f.Subsistema;
    s.ElQuery(8).Value = f.SucursalAsiento;
    s.ElQuery(9).Value = f.NumeroAsiento;
    s.ElQuery(10).Value = "A";
    // Leaves exactly one Null slot, dropping whatever an earlier call left in the session's list.
    s.ParametrosSalida.assign(1, db::Value{});
    return Grabar(s, s.ParametrosSalida);
}

bool GrabarAuditoria_SQLADO(Session& s, const DatosAuditoria& f, bool Conectar) {
    return GrabarAuditoria_SQLADO(s, f, s.GLO_ConexionTransaccion, Conectar);
}

bool GrabarAuditoria_SQLADO(Session& s, const DatosAuditoria& f, ConexionADO& conexion, bool Conectar) {
    try {
        // Starts the call held in the session; the arguments carry no names, so their order here
        // must stay the procedure's order.
        IniciarSP(s, "ALTA_AUDITORIA_NUE");
        AgregarArgumentoSP(s, db::adSmallInt, 1, f.Uen);
        AgregarArgumentoSP(s, db::adVarChar, 1, f.Usuario);
        AgregarArgumentoSP(s, db::adVarChar, 1, f.Informacion);
        // The date travels as yyyymmdd text here and in the direct calls, while GrabarAuditoria
        // passes the date value itself.
        AgregarArgumentoSP(s, db::adVarChar, 1, f.Fecha.yyyymmdd());
        AgregarArgumentoSP(s, db::adVarChar, 1, f.Tabla);
        AgregarArgumentoSP(s, db::adVarChar, 1, f.Operacion);
        AgregarArgumentoSP(s, db::adVarChar, 1, f.Subsistema);
        AgregarArgumentoSP(s, db::adSmallInt, 1, f.SucursalAsiento);
        AgregarArgumentoSP(s, db::adInteger, 1, f.NumeroAsiento);
        AgregarArgumentoSP(s, db::adVarChar, 1, "A");
        return s.GLO_SQLADO.ExecSP(conexion, Conectar, 0);
    } catch (const std::exception&) {
        return false;
    }
}

bool GrabarAuditoria_ADO(Session& s, const DatosAuditoria& f) {
    try {
        // A 60-character Informacion is sent as its first 50, and an Operacion of "Alta" as "A".
        ejecutarAlta(
            s, s.GLO_ConexionNegocio,
            {f.Uen, cortar(f.Usuario, 20), cortar(f.Informacion, 50), f.Fecha.yyyymmdd(), cortar(f.Tabla, 30),
             cortar(f.Operacion, 1), cortar(f.Subsistema, 20), f.SucursalAsiento, f.NumeroAsiento, "A"});
        return true;
    } catch (const std::exception& e) {
        mostrarError(s, "Error al Procesar Grabar Auditoría - \rFunción GrabarAuditoria_ADO ", e);
        return false;
    }
}

// The row comes entirely from `a`; the object it is called on supplies only the session.
bool CLS_Auditoria::Alta_Auditoria(const CLS_Auditoria& a) {
    try {
        // An empty number is sent as 0, any other as the text it holds.
        db::Value asiento = a.NumeroAsiento.empty() ? db::Value(0) : db::Value(a.NumeroAsiento);
        ejecutarAlta(s_, s_.GLO_ConexionNegocio,
                     {a.Uen, a.Usuario, a.Informacion, a.Fecha.yyyymmdd(), a.TABLA, a.Operacion, a.Subsistema,
                      a.SUCURSALASIENTO, asiento, a.TRA_OPERACION});
        return true;
    } catch (const std::exception& e) {
        mostrarError(s_, "Error al Intentar Grabar Auditoría - \rFunción Alta_Auditoria", e);
        return false;
    }
}

bool CLS_Auditoria::Get_GrillaAuditoria(db::RecordSet& Auditoria_RS, std::int16_t Uen,
                                        std::string_view CodigoFiltro, std::string_view Usuario,
                                        std::string_view Tabla, std::string_view Informacion,
                                        const db::DateTime& FechaDesde, const db::DateTime& FechaHasta) {
    try {
        // The reader works on a connection of its own, opened for this query and released after.
        std::unique_ptr<db::Connection> aux = db::open(s_.GLO_Conexion);
        std::string sql =
            "SELECT AUD_FECHA, AUD_USUARIO, AUD_TABLA, AUD_OPERACION, AUD_INFORMACION, AUD_SUCURSAL, "
            "AUD_ASIENTO "
            "FROM AUDITORIA WHERE AUD_FECHA >= ? AND AUD_FECHA < ?";
        // The upper bound is the midnight after FechaHasta: for 31 December at 15:30 it is 1
        // January at 00:00, and the strict "<" keeps the whole last day.
        db::Params p{db::Value(FechaDesde.dateOnly()),
                     db::Value(db::DateTime::fromSerial(FechaHasta.dateOnly().toSerial() + 1))};
        // From here each optional condition adds its "?" and its value together, which keeps the
        // parameters in placeholder order.
        if (Uen != 0) {
            sql += " AND AUD_UEN = ?";
            p.emplace_back(Uen);
        }
        // Script rows are stored with "Q": the filter compares the upper-cased operation with it.
        if (CodigoFiltro == "N")
            sql += " AND UPPER(AUD_OPERACION) NOT IN ('I', '')";
        else if (CodigoFiltro == "A" || CodigoFiltro == "B") {
            // Only this branch binds a value; the others use fixed literals. A Null operation is
            // matched only by "I", because in SQL "=" and NOT IN are not true for Null.
            sql += " AND UPPER(AUD_OPERACION) = ?";
            p.emplace_back(std::string(CodigoFiltro));
        } else if (CodigoFiltro == "I")
            sql += " AND (UPPER(AUD_OPERACION) IN ('I', '') OR AUD_OPERACION IS NULL)";
        else if (CodigoFiltro == "S")
            sql += " AND UPPER(AUD_OPERACION) = 'Q'";
        else
            sql += " AND UPPER(AUD_OPERACION) NOT IN ('A', 'B', 'I', 'Q', '')";
        auto mayus = [](std::string_view t) {
            std::string out(t);
            // The cast matters: std::toupper is undefined for negative values, which bytes of
            // accented letters can give where char is signed.
            for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return out;
        };
        if (!Usuario.empty()) {
            sql += " AND UPPER(AUD_USUARIO) = ?";
            p.emplace_back(mayus(Usuario));
        }
        if (!Tabla.empty()) {
            sql += " AND UPPER(AUD_TABLA) = ?";
            p.emplace_back(mayus(Tabla));
        }
        if (!Informacion.empty()) {
            sql += " AND UPPER(AUD_INFORMACION) LIKE ?";
            // "fac" becomes "%FAC%", so the piece matches anywhere in the text.
            p.emplace_back("%" + mayus(Informacion) + "%");
        }
        sql += " ORDER BY AUD_FECHA DESC";
        // The caller's set is replaced even when no row matched; if the query throws, it keeps its
        // previous content.
        Auditoria_RS = aux->query(sql, p);
        return Auditoria_RS.recordCount() > 0;
    } catch (const std::exception& e) {
        PalabrasError p = PalabrasDe(e);
        s_.GLO_RespuestaMsg = static_cast<std::int32_t>(
            s_.host.msgBox("No se Pueden Obtener los Registro de la Tabla de Auditoría\rError: " +
                               std::to_string(NumeroErrorADO(e)) + p.tras("-"),
                           ui::msg::Critical, "Advertencia", p.delMotor));
        return false;
    }
}

}  // namespace data
