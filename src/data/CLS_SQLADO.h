#pragma once
// The database gateway: the one object through which the program reads the company database and
// runs its stored procedures by name (`GLO_SQLADO` of the session). Every operation takes the
// connection variable to work on (`GLO_ConexionADO` for reads and writes outside a save,
// `GLO_ConexionTransaccion` inside one), a `Conectar` flag (true: open a fresh connection in that
// variable for this call only and close it afterwards, leaving it empty) and a time-out in seconds
// (0 = 3600).
//
// A stored-procedure call is prepared in the session's argument list, then run:
//
//   IniciarSP(s, "Alta_Banco");
//   AgregarArgumentoSP(s, db::adSmallInt, 1, uen);          // in declaration order
//   AgregarArgumentoSP(s, db::adInteger, 2, 0);             // an output
//   if (!s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion)) { /* box shown; roll back */ }
//   db::Value numero = s.GLO_RetornosSP[1];                 // outputs in the order appended
//
// An ADO save: BeginTransaccion(GLO_ConexionTransaccion), its steps on that connection, each
// stopping the save when it returns false, then CommitTransaccion or RollbackTransaccion. A commit
// after a step that failed on that connection is refused: the save is rolled back and the refusal
// raised, so a failed step can never be committed by mistake. On SQLite the save holds the
// database's write lock from BeginTransaccion on: every write of the save goes on
// GLO_ConexionTransaccion (a write on another connection meanwhile would wait for the save).
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace data {

struct Session;

using ConexionADO = std::unique_ptr<db::Connection>;

// One argument of a stored-procedure call, as appended by AgregarArgumentoSP.
struct ArgumentoSP {
    std::string Nombre;          // never set or read
    std::int32_t Tipo = 0;       // ADO type code (db::AdoType)
    std::int32_t Direccion = 1;  // 1 input, 2 output, 3 input-output
    db::Value Valor;
};

// ADO codes the callers pass.
namespace ado {
inline constexpr int adCmdText = 1, adCmdStoredProc = 4;
inline constexpr int adUseServer = 2, adUseClient = 3;
inline constexpr int adOpenForwardOnly = 0, adOpenDynamic = 2, adOpenStatic = 3;
inline constexpr int adLockReadOnly = 1, adLockOptimistic = 3;
inline constexpr int adParamInput = 1, adParamOutput = 2, adParamInputOutput = 3;
}  // namespace ado

// The support desk's line shown after "Te. " in the save error boxes, unless the settings name
// another (Session::TelefonoSoporte).
inline constexpr std::string_view kTelefonoSoportePorDefecto = "0800-555-0199";

class CLS_SQLADO {
  public:
    explicit CLS_SQLADO(Session& sesion) : sesion_(sesion) {}
    CLS_SQLADO(const CLS_SQLADO&) = delete;
    CLS_SQLADO& operator=(const CLS_SQLADO&) = delete;

    std::string NombreSP;
    std::int32_t CantArgumentos = 0;
    std::int32_t CantRetorno = 0;

    // Opens `Conexion` with the session's GLO_Conexion (command time-out 3600 s). Without
    // `CrearConexion` the variable must already hold a connection, which is opened anew. Errors
    // are raised to the caller as ErrorEjecucion; nothing is shown.
    void ConectarASQL(ConexionADO& Conexion, bool CrearConexion = false);
    // Closes the connection when open (an open transaction rolls back) and empties the variable.
    void DesconectarDeSQL(ConexionADO& Conexion);
    // A fresh connection in `Conexion` with a save transaction begun on it.
    void BeginTransaccion(ConexionADO& Conexion);
    // The same on `Abierta`, a connection opened earlier with ConectarASQL, which goes into `Conexion`:
    // for a save that copies from the temporary work tables filled on it (no other connection sees
    // them).
    void BeginTransaccion(ConexionADO& Conexion, ConexionADO Abierta);
    void CommitTransaccion(ConexionADO& Conexion);
    void RollbackTransaccion(ConexionADO& Conexion);

    // Reads the rows of an SQL text ("Exec List_X ..." texts run the listing procedure) into `rs`,
    // a client-side set that stays readable after the connection closes. On failure shows "No se
    // puede obtener el ADO Recorset" and raises the error; `rs` is left as it was.
    void GetRS(db::RecordSet& rs, ConexionADO& Conexion, std::string_view CommandText,
               int CommandType = ado::adCmdText, int CursorLocation = ado::adUseClient,
               int CursorType = ado::adOpenStatic, int LockType = ado::adLockReadOnly, bool Conectar = false,
               std::int16_t TimeOut = 0);
    // The same with the values of the text's "?" markers bound as parameters: values typed by users
    // never go into the SQL text itself.
    void GetRS(db::RecordSet& rs, ConexionADO& Conexion, std::string_view CommandText,
               const db::Params& Parametros, bool Conectar = false, std::int16_t TimeOut = 0);
    // The same for the prepared procedure `NombreSP` (CommandText and CommandType are ignored): its
    // first result set.
    void GetRSFromSP(db::RecordSet& rs, ConexionADO& Conexion, std::string_view CommandText = {},
                     int CommandType = ado::adCmdStoredProc, int CursorLocation = ado::adUseClient,
                     int CursorType = ado::adOpenStatic, int LockType = ado::adLockReadOnly,
                     bool Conectar = false, std::int16_t TimeOut = 0);
    // Runs the prepared procedure; copies the outputs into GLO_RetornosSP. False after the save
    // error box (nothing raised); the caller rolls its transaction back.
    bool ExecSP(ConexionADO& Conexion, bool Conectar = false, std::int16_t TimeOut = 0);
    // ExecSP for a caller that tells the failure in its own words: counted and named alike, no box,
    // what the call raised in `error`.
    bool ExecSP(ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut, std::exception_ptr& error);
    // A call that ran but whose result cannot be used (a next-number procedure that handed back no
    // number) fails as a failed ExecSP does: the step is counted, the save open on `Conexion` can no
    // longer be committed, and ExecSP's box shows `error` unless the caller shows its own.
    void FallaSP(ConexionADO& Conexion, const std::exception& error, bool mostrar = true);
    // Runs SQL text that returns no rows. On failure shows "No se puede ejecutar el comando SQL"
    // and raises the error; a record another station holds is told as every save's refusal
    // (AvisarRegistroTomado) and raised as a GrabacionRehusada, which no box tells again.
    void ExecCmdSql(ConexionADO& Conexion, std::string_view CommandText, bool Conectar = false,
                    std::int16_t TimeOut = 0);
    // The same with the values of the text's "?" markers bound as parameters.
    void ExecCmdSql(ConexionADO& Conexion, std::string_view CommandText, const db::Params& Parametros,
                    bool Conectar = false, std::int16_t TimeOut = 0);

  private:
    db::Connection& abrirParaComando(ConexionADO& Conexion, bool Conectar);
    db::CallResult llamarSP(db::Connection& conexion);
    void leerRecordset(db::RecordSet& rs, ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut,
                       const std::function<db::RecordSet(db::Connection&)>& leer);
    void marcarFallida(db::Connection* conexion);
    void fallo(db::Connection* conexion, const std::exception& e, bool mostrar);
    bool ejecutarSP(ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut, std::exception_ptr* error);
    Session& sesion_;
    // Connections whose open save had a failed step. The connections' end-of-transaction hooks take
    // their entry out; they hold it weakly, as a connection may outlive the gateway.
    std::shared_ptr<std::set<const db::Connection*>> fallidas_ =
        std::make_shared<std::set<const db::Connection*>>();
};

// Starts a stored-procedure call: the trimmed name, an empty argument list and no outputs.
void IniciarSP(Session& s, std::string_view nombre);
// Appends one argument; an output (2) or input-output (3) one is also listed in GLO_RetornosSP.
void AgregarArgumentoSP(Session& s, std::int32_t Tipo, std::int32_t Direccion, db::Value Valor);
// Closes a record set and releases it.
void CerrarRecordsetADO(db::RecordSet& rs);

}  // namespace data
