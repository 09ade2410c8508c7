#pragma once
// `CLS_InformeProceso`: one line of a process report (module, computer, date, process, sequence,
// text). Unattended processes write their messages as such lines through Alta_LST_INFORMEPROCESO
// instead of showing message boxes; a line can be read back.
// `CLS_Parametros`: a bag of parameter values whose two operations do nothing.
#include "data/Session.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <string>

namespace admin {

class CLS_InformeProceso {
  public:
    explicit CLS_InformeProceso(data::Session& s) : s_(s) {}

    std::string Subsistema;  // the first 50 characters are stored
    std::string NombrePC;    // 50
    db::DateTime Fecha;      // stored as "yyyymmdd"
    std::int16_t Proceso = 0;
    std::int16_t Secuencia = 0;
    std::string DETALLE;  // 1024

    // Writes `linea` on `Conexion`, or on GLO_ConexionNegocio when none is given. On error shows
    // "Error al Intentar Alta InformeProceso - " with the error and returns false.
    bool Alta_InformeProceso(const CLS_InformeProceso& linea, data::ConexionADO* Conexion = nullptr);
    // The line of that key into `rs`, read on an auxiliary connection of its own; true when it
    // exists. The three trailing arguments are not used. On error shows "No se Puede Leer el
    // Registro de InformeProceso Seleccionado" (answer in GLO_RespuestaMsg) and returns false.
    bool Get_InformeProceso_Local(db::RecordSet& rs, const std::string& subsistema,
                                  const std::string& nombrePC, const db::DateTime& fecha,
                                  std::int16_t proceso, std::int16_t secuencia, std::int16_t = 0,
                                  std::int16_t = 0, const std::string& = {});
    // Reads the line into this object's own set and, when found, its six columns into the
    // properties; false (properties unchanged) when there is no such line.
    bool Get_InformeProceso(const std::string& subsistema, const std::string& nombrePC,
                            const db::DateTime& fecha, std::int16_t proceso, std::int16_t secuencia);

  private:
    data::Session& s_;
    db::RecordSet rs_;
};

// The unattended-message writer of the grain processes: the message as a report line of this
// module and computer, process and sequence 1, on the session's auxiliary date.
bool EscribirMensajeDesatendido(data::Session& s, const std::string& mensaje);

class CLS_Parametros {
  public:
    db::Value codigoentidad, denominacion, Sigla, comision, tasaiva, TasaRetencionIva, PuestoVenta,
        UltimoTicket, UltimaFactRestitucion, Modalidad, CobraMonedas, DisketeraEnvio, DisketeraRecep,
        impresora, PathInstalacion, ClaveIngreso, SiglaCobros, numerocaratula, fechadia;
    // Kept and returned as written, like the others.
    db::Value ParametroId;
    db::RecordSet ParametrosRs;

    bool GetParametros() { return false; }
    bool ModParametros() { return false; }
};

}  // namespace admin
