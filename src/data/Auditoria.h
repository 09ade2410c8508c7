#pragma once
// Audit rows (AUDITORIA) through the stored procedure Alta_Auditoria_NUE, one writer per data path:
//   GrabarAuditoria         the write connection Graba_conexion, through the save protocol (Grabar)
//   GrabarAuditoria_SQLADO  the gateway's save connection GLO_ConexionTransaccion (ExecSP)
//   GrabarAuditoria_ADO     the business objects' connection GLO_ConexionNegocio
// Inside a save the row rides on the save's transaction, so a rolled-back save leaves no row;
// log-in, log-out and warning rows are written outside any save.
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

// The nine values of a row as the callers give them (TRAOPERACION is always "A").
struct DatosAuditoria {
    std::int16_t Uen = 0;
    std::string Usuario;
    std::string Informacion;
    db::DateTime Fecha;  // the session's general date GLO_FechaResto
    std::string Tabla;
    std::string Operacion;   // "A", "B", "M", "I", "Q"
    std::string Subsistema;  // GLO_Subsistema
    std::int16_t SucursalAsiento = 0;
    std::int32_t NumeroAsiento = 0;
};

// False after the save error box (the caller rolls its save back). An error while preparing the
// call is raised to the caller.
bool GrabarAuditoria(Session& s, const DatosAuditoria& fila);
// False after the gateway's box, or silently on any other error.
bool GrabarAuditoria_SQLADO(Session& s, const DatosAuditoria& fila, bool Conectar = false);
// The same on another connection of the gateway (one whose transaction the caller holds).
bool GrabarAuditoria_SQLADO(Session& s, const DatosAuditoria& fila, ConexionADO& conexion,
                            bool Conectar = false);
// Cuts the texts to their widths first; on error shows "Error al Procesar Grabar Auditoría - " with
// the error and returns false.
bool GrabarAuditoria_ADO(Session& s, const DatosAuditoria& fila);

// `CLS_Auditoria`: one audit row with its properties, its writer and the filtered reader of the
// audit viewer.
class CLS_Auditoria {
  public:
    explicit CLS_Auditoria(Session& s) : s_(s) {}

    std::int16_t Uen = 0;
    std::string Usuario;
    std::string Informacion;
    db::DateTime Fecha;
    std::string TABLA;
    std::string Operacion;
    std::string Subsistema;
    std::int16_t SUCURSALASIENTO = 0;
    std::string NumeroAsiento;
    std::string TRA_OPERACION;
    std::int32_t TRA_IDENTIFICACION = 0;
    std::int16_t TRA_SUCURSAL = 0;

    // Writes the row held by `auditoria` on GLO_ConexionNegocio, its values as they are. On error
    // shows "Error al Intentar Grabar Auditoría - " with the error and returns false.
    bool Alta_Auditoria(const CLS_Auditoria& auditoria);
    // The rows of the viewer, newest first: date range (both ends included), UEN (0 = all), the
    // operation filter code ("N" not information, "A", "B", "I", "S" scripts, other = the rest),
    // and user, table and a piece of the information when given (letter case ignored). True when
    // a row matched; false when none did or after the error box.
    bool Get_GrillaAuditoria(db::RecordSet& Auditoria_RS, std::int16_t Uen, std::string_view CodigoFiltro,
                             std::string_view Usuario, std::string_view Tabla, std::string_view Informacion,
                             const db::DateTime& FechaDesde, const db::DateTime& FechaHasta);

  private:
    Session& s_;
};

}  // namespace data
