/*
 * Runs SQL text and stored procedures on the caller's connection variable, and turns a failed
 * command into a message box, a raised error or a false return. A procedure call starts in
 * IniciarSP and AgregarArgumentoSP, which fill lists kept in the session; llamarSP then reads
 * those lists, makes the call and writes the outputs back. Reads go through leerRecordset and
 * procedure runs through ejecutarSP, and both get their connection from abrirParaComando. A
 * failure inside a transaction puts the connection's address in fallidas_, which CommitTransaccion
 * consults before it commits, so the steps of a save must run on the connection that was begun.
 */
#include "data/CLS_SQLADO.h"

#include "data/Bloqueos.h"
#include "data/ConexionTrabajo.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "data/Procedimiento.h"
#include "data/Session.h"
#include "platform/os/Text.h"

#include <chrono>
#include <utility>

namespace data {

namespace {

constexpr std::int16_t kTiempoPorDefecto = 3600;
const std::string kCR = "\r";

// A command time-out other than the default, for one call: the connection goes back to 3600 s
// afterwards, so the common calls (time-out 0) never pay for setting it.
class TiempoComando {
  public:
    // Both 0 and 3600 leave the connection alone; a call with 60 sets the time-out twice, once
    // here and once in the destructor.
    TiempoComando(db::Connection& c, std::int16_t segundos)
        : c_(c), cambiado_(segundos != 0 && segundos != kTiempoPorDefecto) {
        if (cambiado_) c_.setTimeout(std::chrono::seconds(segundos));
    }
    ~TiempoComando() {
        // Errors are swallowed because this may run while a failed command's exception is
        // unwinding, and one leaving the destructor would end the program.
        if (cambiado_) try {
                c_.setTimeout(std::chrono::seconds(kTiempoPorDefecto));
            } catch (...) {
            }
    }
    TiempoComando(const TiempoComando&) = delete;
    TiempoComando& operator=(const TiempoComando&) = delete;

  private:
    db::Connection& c_;
    bool cambiado_;
};

// "Exec List_X 'a', 1" and "Execute ...": a listing procedure called by text.
bool esTextoExec(std::string_view texto) {
    // Only the first word is looked at: a read runs this on every statement, whatever its length.
    const std::string_view t = os::trimWhitespace(texto);
    auto empieza = [&](std::string_view palabra) {
        // The word must end the text or be followed by a space, so "EXECUTE X" fails the EXEC test
        // at its "U" and needs a test of its own.
        return t.size() >= palabra.size() && os::equalsNoCase(t.substr(0, palabra.size()), palabra) &&
               (t.size() == palabra.size() || t[palabra.size()] == ' ');
    };
    return empieza("EXEC") || empieza("EXECUTE");
}

// The number as the save box shows it: the object-error base 0x80040000 taken off, in 32 bits.
std::int32_t sinBaseObjeto(std::int32_t numero) {
    // Adding 0x7FFC0000 modulo 2^32 equals subtracting 0x80040000: 0x80040E14 becomes 0x0E14,
    // shown as 3604. The sum is unsigned because a positive number could overflow a signed one.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(numero) + 2147221504u);
}

}  // namespace

// ---- connections and transactions -----------------------------------------------------------

void CLS_SQLADO::ConectarASQL(ConexionADO& Conexion, bool CrearConexion) {
    if (!CrearConexion && !Conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "Variable de objeto o bloque With no establecido");
    AbrirConexion(Conexion, sesion_.GLO_Conexion);
}

void CLS_SQLADO::DesconectarDeSQL(ConexionADO& Conexion) {
    // An empty variable is accepted, so the failure paths can come here whether or not the opening
    // worked. The mark is erased first, while the address still belongs to this connection.
    if (Conexion) fallidas_->erase(Conexion.get());
    Conexion.reset();  // a transaction still open is rolled back with its hooks
}

void CLS_SQLADO::BeginTransaccion(ConexionADO& Conexion) {
    ConectarASQL(Conexion, true);
    // The connection leaves the variable for the by-value parameter, and the overload below puts
    // it back before using it.
    BeginTransaccion(Conexion, std::move(Conexion));
}

void CLS_SQLADO::BeginTransaccion(ConexionADO& Conexion, ConexionADO Abierta) {
    if (!Abierta)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "Variable de objeto o bloque With no establecido");
    // A connection the variable held until now is destroyed by this assignment.
    Conexion = std::move(Abierta);
    // Marks are kept by address, and a new connection can get the address of a destroyed one; a
    // leftover mark would make CommitTransaccion refuse a save that had no failed step.
    fallidas_->erase(Conexion.get());
    AtenderEsperasDeGrabacion(sesion_, *Conexion);
    Conexion->begin(db::TransactionMode::Save);
}

void CLS_SQLADO::CommitTransaccion(ConexionADO& Conexion) {
    if (!Conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "Variable de objeto o bloque With no establecido");
    if (fallidas_->count(Conexion.get())) {
        // A step of this save failed: what it wrote must not be kept.
        Conexion->rollback();
        // The variable is already empty when the refusal is raised, so a handler that then calls
        // RollbackTransaccion gets the not-set error.
        DesconectarDeSQL(Conexion);
        throw config::ErrorEjecucion(
            kErrorComando, "La grabación tuvo un paso con error y fue deshecha; no se puede confirmar.");
    }
    // If the commit itself raises, the variable keeps its connection and the caller can still pass
    // it to RollbackTransaccion.
    Conexion->commit();
    DesconectarDeSQL(Conexion);
}

void CLS_SQLADO::RollbackTransaccion(ConexionADO& Conexion) {
    if (!Conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "Variable de objeto o bloque With no establecido");
    // The variable ends up empty whether or not the rollback works, and the rollback's own error
    // still reaches the caller.
    try {
        Conexion->rollback();
    } catch (...) {
        DesconectarDeSQL(Conexion);
        throw;
    }
    DesconectarDeSQL(Conexion);
}

void CLS_SQLADO::marcarFallida(db::Connection* conexion) {
    // Outside a transaction nothing is marked, since there is no commit to refuse. The insertion
    // reports false for a connection already marked, so two failed steps in one save register the
    // hooks once.
    if (!conexion || !conexion->inTransaction() || !fallidas_->insert(conexion).second) return;
    std::weak_ptr<std::set<const db::Connection*>> marcas = fallidas_;
    // The pointer serves only as a key here and is not dereferenced; once the set is gone the hook
    // does nothing.
    auto olvidar = [marcas, conexion] {
        if (auto m = marcas.lock()) m->erase(conexion);
    };
    conexion->onRollback(olvidar);
    conexion->onCommit(olvidar);
}

db::Connection& CLS_SQLADO::abrirParaComando(ConexionADO& Conexion, bool Conectar) {
    if (Conectar) ConectarASQL(Conexion, true);
    if (!Conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "Variable de objeto o bloque With no establecido");
    // The reference is good only until the variable is emptied or given another connection.
    return *Conexion;
}

// ---- commands --------------------------------------------------------------------------------

db::CallResult CLS_SQLADO::llamarSP(db::Connection& conexion) {
    // The session's lists count from 1, with slot 0 a filler left by IniciarSP, whereas this
    // vector and the result's arguments count from 0.
    std::vector<db::Value> argumentos;
    argumentos.reserve(static_cast<std::size_t>(CantArgumentos));
    for (std::int32_t i = 1; i <= CantArgumentos; ++i) {
        const ArgumentoSP& a = sesion_.GLO_ArgumentosSP.at(static_cast<std::size_t>(i));
        // A pure output goes in as an empty value, whatever was appended for it; an input-output
        // argument sends its own.
        argumentos.push_back(a.Direccion == ado::adParamOutput ? db::Value()
                                                               : db::Value::ofAdo(a.Tipo, a.Valor));
    }
    db::CallResult resultado = EjecutarProcedimiento(conexion, [&](db::Connection& c) {
        // The arguments are moved into the call, so this body serves for a single run.
        return sesion_.Catalogo->call(c, NombreSP, std::move(argumentos));
    });
    // Each entry holds an argument position and is overwritten with that argument's value: for in,
    // out, in, out the entries are 2 and 4 and take arguments[1] and arguments[3]. They are
    // positions no longer afterwards, so a call with outputs must be prepared again from IniciarSP
    // before it is repeated. If the call raises, this loop is not reached and the entries still
    // hold positions, not results.
    for (std::int32_t k = 1; k <= CantRetorno; ++k) {
        db::Value& entrada = sesion_.GLO_RetornosSP.at(static_cast<std::size_t>(k));
        entrada = resultado.arguments.at(static_cast<std::size_t>(entrada.toInt32() - 1));
    }
    return resultado;
}

void CLS_SQLADO::GetRS(db::RecordSet& rs, ConexionADO& Conexion, std::string_view CommandText, int, int, int,
                       int, bool Conectar, std::int16_t TimeOut) {
    // The four unnamed integers, from command type to lock type, have no effect on the read.
    GetRS(rs, Conexion, CommandText, db::Params{}, Conectar, TimeOut);
}

void CLS_SQLADO::GetRS(db::RecordSet& rs, ConexionADO& Conexion, std::string_view CommandText,
                       const db::Params& Parametros, bool Conectar, std::int16_t TimeOut) {
    leerRecordset(rs, Conexion, Conectar, TimeOut, [&](db::Connection& c) {
        // Text with bound values goes to `query` even when it starts with Exec.
        if (Parametros.empty() && esTextoExec(CommandText))
            return EjecutarProcedimiento(
                       c, [&](db::Connection& cc) { return sesion_.Catalogo->execText(cc, CommandText); })
                .firstResult();
        return c.query(CommandText, Parametros);
    });
}

void CLS_SQLADO::GetRSFromSP(db::RecordSet& rs, ConexionADO& Conexion, std::string_view, int, int, int, int,
                             bool Conectar, std::int16_t TimeOut) {
    leerRecordset(rs, Conexion, Conectar, TimeOut,
                  [&](db::Connection& c) { return llamarSP(c).firstResult(); });
}

// What GetRS and GetRSFromSP share: the connection for the call, its time-out, the box and the
// error raised again when the read fails.
void CLS_SQLADO::leerRecordset(db::RecordSet& rs, ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut,
                               const std::function<db::RecordSet(db::Connection&)>& leer) {
    // Stays null until the connection is open, so a failed opening marks nothing.
    db::Connection* usada = nullptr;
    try {
        db::Connection& c = abrirParaComando(Conexion, Conectar);
        usada = &c;
        db::RecordSet leido;
        {
            // The block ends before the disconnect below, so the time-out is put back while the
            // connection still exists.
            TiempoComando tiempo(c, TimeOut);
            leido = leer(c);
        }
        if (Conectar) DesconectarDeSQL(Conexion);
        // Assigned last, after the read and the disconnect, which is what leaves the caller's set
        // untouched on failure.
        rs = std::move(leido);
    } catch (const std::exception& e) {
        std::int32_t numero = NumeroErrorADO(e);
        // Marking precedes the disconnect because it asks the connection whether a transaction is
        // open, and `usada` dangles once the connection is closed. With `Conectar` false the
        // connection stays open for the caller to roll back.
        marcarFallida(usada);
        if (Conectar) DesconectarDeSQL(Conexion);
        PalabrasError p = PalabrasDe(e);
        sesion_.host.msgBox(
            "No se puede obtener el ADO Recorset" + kCR + "Error: " + std::to_string(numero) + p.tras("-"),
            ui::msg::Critical, "Advertencia", p.delMotor);
        throw ErrorDe(e, numero);
    }
}

bool CLS_SQLADO::ExecSP(ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut) {
    return ejecutarSP(Conexion, Conectar, TimeOut, nullptr);
}

bool CLS_SQLADO::ExecSP(ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut,
                        std::exception_ptr& error) {
    // On success `error` is left as the caller passed it.
    return ejecutarSP(Conexion, Conectar, TimeOut, &error);
}

bool CLS_SQLADO::ejecutarSP(ConexionADO& Conexion, bool Conectar, std::int16_t TimeOut,
                            std::exception_ptr* error) {
    // A null `error` asks for the box; otherwise the exception is handed over and no box appears.
    // Unlike the reads, a standard exception from the call ends in a false return, so the caller
    // must test it.
    db::Connection* usada = nullptr;
    try {
        db::Connection& c = abrirParaComando(Conexion, Conectar);
        usada = &c;
        {
            TiempoComando tiempo(c, TimeOut);
            llamarSP(c);
        }
        if (Conectar) DesconectarDeSQL(Conexion);
        return true;
    } catch (const std::exception& e) {
        fallo(usada, e, error == nullptr);
        if (error) *error = std::current_exception();
        if (Conectar) DesconectarDeSQL(Conexion);
        return false;
    }
}

void CLS_SQLADO::FallaSP(ConexionADO& Conexion, const std::exception& error, bool mostrar) {
    fallo(Conexion.get(), error, mostrar);
}

void CLS_SQLADO::fallo(db::Connection* conexion, const std::exception& e, bool mostrar) {
    // These three steps come before `mostrar` is looked at, so a failure the caller tells in its
    // own words still counts and still blocks the commit. The pointer may be null when the opening
    // failed, which marcarFallida accepts.
    marcarFallida(conexion);
    sesion_.ProcesoGrabacion = NombreSP;
    ++sesion_.PasosFallidos;
    if (!mostrar) return;
    // True means the user has already been told, so the box below would be a second one.
    if (AvisarRegistroTomado(sesion_.host, e)) return;
    PalabrasError p = PalabrasDe(e);
    // The number is shown without its base here but whole in the read box: the same error reads
    // 3604 here and -2147217900 there.
    sesion_.host.msgBox("Ha Ocurrido un Error al Intentar Grabar en:  " + NombreSP + kCR + kCR + "Error: (" +
                            std::to_string(sinBaseObjeto(NumeroErrorADO(e))) + ")" + p.tras(" - ") + kCR +
                            kCR + kCR + "Consulte con Kelvora - Te. " + sesion_.TelefonoSoporte,
                        ui::msg::Critical, "Error grave..!!!", p.delMotor);
}

void CLS_SQLADO::ExecCmdSql(ConexionADO& Conexion, std::string_view CommandText, bool Conectar,
                            std::int16_t TimeOut) {
    ExecCmdSql(Conexion, CommandText, db::Params{}, Conectar, TimeOut);
}

void CLS_SQLADO::ExecCmdSql(ConexionADO& Conexion, std::string_view CommandText, const db::Params& Parametros,
                            bool Conectar, std::int16_t TimeOut) {
    db::Connection* usada = nullptr;
    try {
        db::Connection& c = abrirParaComando(Conexion, Conectar);
        usada = &c;
        {
            TiempoComando tiempo(c, TimeOut);
            if (Parametros.empty() && esTextoExec(CommandText))
                EjecutarProcedimiento(
                    c, [&](db::Connection& cc) { return sesion_.Catalogo->execText(cc, CommandText); });
            else
                c.execute(CommandText, Parametros);
        }
        if (Conectar) DesconectarDeSQL(Conexion);
    } catch (const std::exception& e) {
        std::int32_t numero = NumeroErrorADO(e);
        // Only the connection is marked: unlike `fallo`, this path leaves ProcesoGrabacion and
        // PasosFallidos as they were.
        marcarFallida(usada);
        if (Conectar) DesconectarDeSQL(Conexion);
        PalabrasError p = PalabrasDe(e);
        // A record another station holds ends the caller's save as a refusal told once.
        if (AvisarRegistroTomado(sesion_.host, e)) throw GrabacionRehusada(numero, p.propias, p.delMotor);
        sesion_.host.msgBox(
            "No se puede ejecutar el comando SQL" + kCR + "Error: " + std::to_string(numero) + p.tras("-"),
            ui::msg::Critical, "Advertencia", p.delMotor);
        throw ErrorDe(e, numero);
    }
}

// ---- the argument list -----------------------------------------------------------------------

void IniciarSP(Session& s, std::string_view nombre) {
    s.GLO_SQLADO.NombreSP = std::string(os::trimSpaces(nombre));
    // Must run before the first AgregarArgumentoSP of a call, or the new arguments pile up behind
    // the previous call's. The counts exist in the session and in the gateway, and llamarSP reads
    // the gateway's, so both are cleared.
    s.GLO_ArgumentosSP.assign(1, ArgumentoSP{});
    s.GLO_RetornosSP.assign(1, db::Value{});
    s.GLO_CantArgumentosSP = 0;
    s.GLO_CantRetornoSP = 0;
    s.GLO_SQLADO.CantArgumentos = 0;
    s.GLO_SQLADO.CantRetorno = 0;
}

void AgregarArgumentoSP(Session& s, std::int32_t Tipo, std::int32_t Direccion, db::Value Valor) {
    ++s.GLO_CantArgumentosSP;
    // One more than the count, to allow for slot 0: the first argument makes the size 2 and lands
    // at index 1.
    s.GLO_ArgumentosSP.resize(static_cast<std::size_t>(s.GLO_CantArgumentosSP) + 1);
    ArgumentoSP& a = s.GLO_ArgumentosSP.back();
    a.Tipo = Tipo;
    a.Direccion = Direccion;
    a.Valor = std::move(Valor);
    s.GLO_SQLADO.CantArgumentos = s.GLO_CantArgumentosSP;
    if (Direccion == ado::adParamOutput || Direccion == ado::adParamInputOutput) {
        ++s.GLO_CantRetornoSP;
        s.GLO_RetornosSP.resize(static_cast<std::size_t>(s.GLO_CantRetornoSP) + 1);
        // Stores where the output sits among the arguments, not a value: an output appended after
        // two inputs makes GLO_RetornosSP[1] equal 3 until llamarSP replaces it.
        s.GLO_RetornosSP.back() = db::Value(s.GLO_CantArgumentosSP);
        s.GLO_SQLADO.CantRetorno = s.GLO_CantRetornoSP;
    }
}

void CerrarRecordsetADO(db::RecordSet& rs) {
    rs = db::RecordSet();
}

}  // namespace data
