#pragma once
// The save protocol on the write connection: the form prepares one call in the session's
// `ElQuery` and hands it to one of these execution procedures, which run it, read the stored
// procedure's return value by that procedure's convention, show the save error box on a failure,
// close the query and say whether the write succeeded.
//
//   Grabar                  return 0 = success; outputs into ParametrosSalida (element 0 on)
//   GrabarSP                text "1" + number in the right 8 characters = success, "2..." failure
//   GrabarSP_1              0 = success
//   GrabarSP_Especial       any non-Null value = success, handed back as the number
//   GrabarSP_CierreBalanza  as GrabarSP, number in the right 9 characters
//   GrabarSP_Merma          any non-Null text = success, number in the right 8 characters (ElQueryMerma)
//
// None of them raises: a failed execution leaves the return value Null and is reported. A save is
// one transaction of Graba_conexion; TransaccionGrabacion begins it and commits only when no step
// failed since, so a form that goes on after a False can never keep half a save:
//
//   data::TransaccionGrabacion grabacion(s);
//   s.ElQuery = data::rdoQuery(*s.Graba_conexion, "{? = call Alta_Banco (?, ?)}");
//   ...
//   if (!data::GrabarSP(s, s.IdentificacionGrabada)) return;  // the destructor rolls back
//   grabacion.CommitTrans();
#include "data/Session.h"
#include "data/config/ErrorEjecucion.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// How a call text is spelled. The texts reach the save error box and the logs, so each writer keeps
// its own spelling.
enum class EstiloLlamada {
    Compacto,   // "{?=CALL NAME(?,?)}": the vouchers' writers
    Espaciado,  // "{? = call NAME (?,?)}": the received voucher's, the VAT adjustment's and the own-farm
                // writers
    Catalogo,   // "{? = call NAME(?, ?)}": the catalogues' calls
};

// The call text of a stored procedure with a return value and `n` parameters.
std::string LlamadaProcedimiento(std::string_view procedimiento, std::size_t n,
                                 EstiloLlamada estilo = EstiloLlamada::Compacto);

bool Grabar(Session& s, std::vector<db::Value>& ParametrosSalida);
// Grabar for a step that tells its own failure in its own words: the same run, the step counted and
// named in ProcesoGrabacion, but before the save error box `informar` is given the return value (Null
// when the call failed) and what the call raised (nullptr when it ran): true when it has told the
// failure, false to leave it to the save error box.
using InformeGrabacion = std::function<bool(const db::Value& retorno, std::exception_ptr error)>;
bool Grabar(Session& s, std::vector<db::Value>& ParametrosSalida, const InformeGrabacion& informar);
bool GrabarSP(Session& s, db::Value& resultado, bool silencioso = false);
bool GrabarSP_1(Session& s, db::Value& resultado);
bool GrabarSP_Especial(Session& s, db::Value& resultado);
// With `informar`, a failure is told as Grabar's is.
bool GrabarSP_CierreBalanza(Session& s, db::Value& resultado, const InformeGrabacion& informar = {});
bool GrabarSP_Merma(Session& s, db::Value& resultado);

// One step of a save: `llamada` prepared in ElQuery on Graba_conexion, `parametros` from 1, run by
// Grabar (the outputs into ParametrosSalida; a failure told by `informar` first, when given). An error
// of the data layer (no write connection, a procedure that cannot be prepared) names `rutina` in
// ProcesoGrabacion, unless it already names a step, and reaches the caller.
bool GrabarLlamada(Session& s, const char* rutina, std::string_view llamada,
                   const std::vector<db::Value>& parametros, const InformeGrabacion& informar = {});

// The save error box: "Ha Ocurrido un Error al Intentar Grabar en:  " + ProcesoGrabacion, the last
// run-time error (Err), the internal number and the support line; an engine's words are its
// detail. A record another station holds shows the lock's box instead, and a row already stored under
// the key a step wrote "Registro Existente": the step, the table and that nothing was saved. An error a
// box has told already (Err.Avisado) shows nothing more. The answer goes to GLO_Respuesta.
void MostrarErrorGrabacion(Session& s, std::int32_t numeroInterno);
// Keeps an error as the last run-time error (Err) with the number given.
void TomarError(Session& s, const std::exception& e, std::int32_t numero);

// A save given up on for a refusal a box has told the user already (a numerator or a voucher book: its
// lock box answered "Cancelar", no number left, none it may give): the save rolls back and no box of the
// save tells it again (the save error box, the library's error box, GrabarEnTransaccionPropia pass
// over it). Its number and words stay the last run-time error's (Err), for the callers that read them.
class GrabacionRehusada : public config::ErrorEjecucion {
  public:
    using config::ErrorEjecucion::ErrorEjecucion;
};

// What a save that such a refusal ends adds when the refusal's box did not say it: "No se grabó
// nada.", after that box (inside a SQLite save, as the numerators' own boxes, once the save has ended).
// The caller then ends its save with no box of its own.
void AvisarNadaGrabado(Session& s);

// The number in a return text the way the program reads it: leading blanks skipped, then digits
// (with an optional sign); 0 when it starts with anything else.
std::int32_t NumeroDeTexto(std::string_view texto);

// A save's statement that waits for a record another station's save holds (past the company's lock
// wait, Sistema.ini [POSTGRESQL] EsperaBloqueo, 5 s, on both engines; on SQLite the save's start)
// shows the lock box "Recurso Bloqueado por la Red" instead of failing: "Reintentar" waits on (on
// SQLite, starts the save again), "Cancelar" fails that statement as a lock time-out does, and the save
// with it (rolled back, the form as the user left it). The box may stay up as long as a statement may
// run (an hour) without the server ending the save. For the save about to begin on `conexion` (see
// db::Connection::answerLockWaits; a borrowed connection, ConexionPrestada, is answered on the one it
// lends); TransaccionGrabacion and the gateway's BeginTransaccion call it.
void AtenderEsperasDeGrabacion(Session& s, db::Connection& conexion);
// The same for every save begun on `conexion` from now on, for its life: the station's write
// connection, so that a save begun straight on it (a record written on the business connection that
// borrows it, a procedure's own transaction) waits as long and shows the same box. The login and the
// gateway call it when they open the connection.
void AtenderEsperasDeEstacion(Session& s, db::Connection& conexion);

// One save on Graba_conexion: begun by the constructor, rolled back by the destructor unless
// committed; its lock waits are answered with the lock box (AtenderEsperasDeGrabacion). CommitTrans refuses
// (rolls back and returns false) when a step of the save protocol failed after the save began.
class TransaccionGrabacion {
  public:
    explicit TransaccionGrabacion(Session& s);
    ~TransaccionGrabacion();
    TransaccionGrabacion(const TransaccionGrabacion&) = delete;
    TransaccionGrabacion& operator=(const TransaccionGrabacion&) = delete;

    bool CommitTrans();
    void RollbackTrans();
    bool terminada() const { return terminada_; }

  private:
    Session& s_;
    db::Connection& conexion_;
    std::uint64_t fallidosAlComenzar_;
    bool terminada_ = false;
};

// The 0/1/2 state of a save the forms keep: not started, its transaction begun, every step written
// (the commit comes next).
inline constexpr std::uint8_t kGrabacionSinComenzar = 0;
inline constexpr std::uint8_t kGrabacionEnTransaccion = 1;
inline constexpr std::uint8_t kGrabacionCompleta = 2;

// How GrabarEnTransaccionPropia ended.
enum class FinGrabacion {
    Confirmada,  // committed
    Desistida,   // the body said not everything was written (it has said why), or raised a refusal
                 // its box told (GrabacionRehusada): rolled back
    Rechazada,   // a step of the save protocol failed on the way (its box was shown): rolled back
};

// The save of a document that shows its own errors: a TransaccionGrabacion around `cuerpo`, with the
// form's state (when it keeps one) at 1 while the steps run and at 2 once `cuerpo` says every step was
// written, then the commit. An error rolls the whole save back and reaches the caller, which shows
// it; a GrabacionRehusada, told already, ends it as Desistida with the refusal kept in Err. The state
// is back at 0 however the save ends.
FinGrabacion GrabarEnTransaccionPropia(Session& s, const std::function<bool()>& cuerpo,
                                       std::uint8_t* estado = nullptr);

}  // namespace data
