#pragma once
// Logical record locks: a row of IEBLOQUEOS names a record (base, table, key) and its holder. A
// station takes the lock before it modifies a shared record or advances a numerator; another
// station that finds the row is told who holds it and may retry, give up or, for its own lock of
// the same task, break it.
//
//   if (!data::IEBloquearReg(s, data::kBaseDeDatos, "IECTBASIENTO", clave, "Modificación de Asiento"))
//       return;
//   ... the work, the save ...
//   data::IEDesbloquearReg(s, data::kBaseDeDatos, "IECTBASIENTO", clave);  // also when the work failed
//
// Every row is read and written through the write connection's lock connection, so that a lock is
// seen by the other stations at once: on PostgreSQL an autocommit sibling of Graba_conexion (a lock
// taken inside an open save is deleted again by the save's rollback); on SQLite Graba_conexion
// itself (a lock taken inside a save is part of it). On SQLite a save holds the database's write
// lock, so inside a save nobody is asked anything: a lock held by another station refuses at once
// and its message is shown when the save has ended.
//
// A station that dies while holding a lock leaves its row behind, and the next station that meets it
// removes it and takes the lock without asking anyone. On PostgreSQL each row carries the session of
// the lock connection that took it (BLO_SESION), which the server ends with the station. On SQLite
// each row carries its holder's process and machine (BLO_PROCESO, os::identidadProceso): a row whose
// process no longer runs on this machine is taken over; a row of another machine's process lasts
// until its user breaks it or leaves the main menu, as every row did before. A race lost to another
// station between the check and the insertion only means checking again: the user gets the lock's
// box, never the engine's duplicate-key error.
#include "data/Session.h"
#include "platform/db/Error.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace data {

// The resource group every caller passes.
inline constexpr std::string_view kBaseDeDatos = "BASE_DE_DATOS";

// True when the caller may proceed (the lock was taken, or the user broke his own earlier lock of
// the same task); False when the user gave up or an error was shown. `espera` is the pause in
// seconds between a Retry and the next check (3 when not given).
bool IEBloquearReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                   std::string_view tarea, std::optional<std::int16_t> espera = std::nullopt);
// The same for a record one user must not take twice from two stations (a portfolio cheque): his own
// lock of the same task counts as his, and may be broken, only when it was taken on this workstation
// (BLO_MAQUINA); from another one it is asked about as anyone else's.
bool IEBloquearRegPuesto(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                         std::string_view tarea, std::optional<std::int16_t> espera = std::nullopt);
// Deletes the lock row; True also when there was none.
bool IEDesbloquearReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave);
// Deletes every lock of the user; an empty user deletes every row of the table.
bool IEDesbloquearUsuario(Session& s, std::string_view usuario);
// True when the lock exists, with its holder and task (empty when Null). A dead holder's row (see
// above) does not count: the next lock of the record takes it over.
bool IEConsultarBloqueoReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                           std::string& usuario, std::string& tarea);
// The same with the station that took it (BLO_MAQUINA, empty when Null).
bool IEConsultarBloqueoReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                           std::string& usuario, std::string& tarea, std::string& maquina);
// The number of rows of a result set; its position is kept.
std::int32_t ContarRegistros(Session& s, db::RecordSet& rs);

// The 13-character lock key of a row named by a branch and a number (a third-party voucher of
// IETERCEROSCOM, a carátula of IECARATULAS): the branch as "000" and the number as "0000000000".
std::string ClaveBloqueoSucursalNumero(std::int16_t sucursal, std::int32_t numero);
inline std::string ClaveBloqueoComprobanteTerceros(std::int16_t sucursal, std::int32_t idComprobante) {
    return ClaveBloqueoSucursalNumero(sucursal, idComprobante);
}

// The lock message for a held row (the lines of the box): the heading, then RECURSO, OBJETO,
// IDENTIFICACION, USUARIO, MAQUINA, TAREA, FECHA and HORA, each only when it has a value (RECURSO only
// beside another line).
std::string MensajeRecursoBloqueado(std::string_view base, std::string_view tabla, std::string_view clave,
                                    const db::Value& usuario, const db::Value& maquina,
                                    const db::Value& tarea, const db::Value& hora);
// The lock box for a record another station's save holds in the database itself (no lock row):
// "Reintentar" or "Cancelar"; true for Reintentar. `cliente` is the name the holder's session gave
// the server (db::LockWait::holder); its user and machine fill USUARIO and MAQUINA when it is this
// program's (NombreClienteEstacion). Without a holder it can name (SQLite, another program's session)
// the box ends saying that another station or program is saving; on SQLite, which names neither the
// table nor the holder, that is the one line under the heading.
bool ReintentarRecursoOcupado(Session& s, std::string_view base, std::string_view tabla,
                              std::string_view clave, std::string_view cliente = {});

// Who a station is to the server: "Orvanel:" + user + "@" + machine, the name its write connections
// give their sessions (db::Connection::setClientName) so that another station's lock box can name
// them.
std::string NombreClienteEstacion(const Session& s);
// The user and machine of such a name; both empty for any other name.
struct TenedorRegistro {
    std::string usuario, maquina;
};
TenedorRegistro TenedorDeCliente(std::string_view cliente);
// The program's words for a save that gave up waiting for a record another station holds: what was
// held (`que`, e.g. "el talonario de comprobantes FC de la sucursal 3, letra A"; by default the
// record's table), by whom when the server told (where it names none, SQLite or a session of another
// program, "another station or program"), and that nothing was saved.
std::string TextoRegistroTomado(const db::LockTimeout& e, std::string_view que = {});
// The box of a save refused that way (TextoRegistroTomado's text, the engine's as its detail): the
// lock box's title, a warning, not an internal error.
ui::MsgResult MostrarRegistroTomado(Session& s, const std::string& texto, const std::string& detalle);
ui::MsgResult MostrarRegistroTomado(ui::Host& host, const std::string& texto, const std::string& detalle);
// The one way every error box tells such a refusal (db::LockTimeout: the lock box answered "Cancelar",
// or the wait given up on): MostrarRegistroTomado with TextoRegistroTomado's words, once. The error is
// marked told (db::Error::told), so that the step's box, the save's and the form's it is raised again
// through say nothing more. True when `e` is such a refusal (shown now or before); false, with nothing
// shown, for any other error, which the caller's box tells.
bool AvisarRegistroTomado(ui::Host& host, const std::exception& e);
// "dddd, mmm d yyyy" and "hh:mm:ss AMPM" in the program's language.
std::string FechaLargaBloqueo(const db::DateTime& d);
std::string HoraBloqueo(const db::DateTime& d);

// A box of the lock layer: shown at once, or, while `conexion` holds SQLite's write lock inside a
// save, when that save ends (nobody else could write meanwhile). Numerators share it.
void MostrarFueraDeGrabacion(Session& s, db::Connection& conexion, const std::string& texto, int flags,
                             const std::string& titulo, const std::string& detalle = "");
// True while `conexion` is inside a SQLite save: a question now would keep every station waiting.
bool RetieneEscrituraSqlite(db::Connection& conexion);

}  // namespace data
