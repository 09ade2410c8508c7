/*
 * Runs the calls of a save and keeps its transaction whole. A Grabar routine executes the
 * session's prepared query, reads its return value and closes it; a failure does not throw but
 * raises PasosFallidos and normally shows a box. TransaccionGrabacion notes that counter when it
 * begins and refuses to commit if it has moved, so a caller that overlooks a false result still
 * cannot save half the work. GrabarLlamada prepares and runs one call, and
 * GrabarEnTransaccionPropia wraps a whole body in a transaction. The error travels between these
 * steps in s.Err and s.ProcesoGrabacion.
 */
#include "data/Grabacion.h"

#include "data/Bloqueos.h"
#include "data/ConexionPrestada.h"
#include "data/Errores.h"

#include <string>

namespace data {

namespace {

const std::string kCR = "\r";
constexpr std::int32_t kSinRetorno = 99999;
// The step a failed call names when no step named itself.
constexpr const char* kSinPaso = "Funcion Grabar: ElQuery = Null";

// Executes the query the way the protocol does (errors do not stop it): Err is cleared first and
// set by a failed execution, which leaves the return value Null.
std::exception_ptr ejecutar(Session& s, rdoQuery& q) {
    // Cleared so that a box shown for this call cannot carry the words of an earlier failure.
    s.Err.Clear();
    try {
        q.Execute();
    } catch (const std::exception& e) {
        TomarError(s, e, NumeroErrorRDO(e));
        // The exception is handed back as a pointer so that an InformeGrabacion can examine its
        // type; the callers here go on to read the return value.
        return std::current_exception();
    }
    return nullptr;
}

// The last n characters, or the whole text when it is shorter.
std::string derecha(const std::string& t, std::size_t n) {
    return t.size() <= n ? t : t.substr(t.size() - n);
}

// The return value as the number Grabar and GrabarSP_1 compare with 0.
std::int32_t comoNumero(const db::Value& v) {
    if (v.type() == db::Type::Text) return NumeroDeTexto(v.text());
    try {
        return v.toInt32();
    } catch (const std::exception&) {
        // A value that does not convert becomes 99999, which is not 0 and so counts as a failure.
        return kSinRetorno;
    }
}

// A failure of the protocol: counted (so the save cannot commit), and reported unless silent.
void fallo(Session& s, std::string proceso, std::int32_t numero, bool mostrar = true) {
    // Counted before the silent exit: a failure that shows no box still blocks the commit.
    ++s.PasosFallidos;
    if (!mostrar) return;
    s.ProcesoGrabacion = std::move(proceso);
    MostrarErrorGrabacion(s, numero);
}

// The same for a step that may tell its failure itself (`informar`, see InformeGrabacion).
void falloInformado(Session& s, std::string proceso, std::int32_t numero, const InformeGrabacion& informar,
                    const db::Value& retorno, const std::exception_ptr& error) {
    if (!informar) return fallo(s, std::move(proceso), numero);
    // Counts the failure without a box; the step's name is then set before `informar` runs, so
    // that it can read it. The standard box follows only when `informar` answers false.
    fallo(s, {}, numero, false);
    s.ProcesoGrabacion = std::move(proceso);
    if (!informar(retorno, error)) MostrarErrorGrabacion(s, numero);
}

// Null: the call gave no return value at all.
bool sinRetorno(Session& s, const char* proceso, bool mostrar = true) {
    ++s.PasosFallidos;
    if (!mostrar) return false;
    s.ProcesoGrabacion = proceso;
    MostrarErrorGrabacion(s, kSinRetorno);
    return false;
}

bool esCero(const db::Value& v) {
    return comoNumero(v) == 0;
}

}  // namespace

// For a procedure P with two parameters, Compacto gives "{?=CALL P(?,?)}", Espaciado "{? = call P
// (?,?)}" and Catalogo "{? = call P(?, ?)}". With n = 0 the parentheses stay, empty.
std::string LlamadaProcedimiento(std::string_view procedimiento, std::size_t n, EstiloLlamada estilo) {
    std::string t = estilo == EstiloLlamada::Compacto ? "{?=CALL " : "{? = call ";
    t += procedimiento;
    t += estilo == EstiloLlamada::Espaciado ? " (" : "(";
    const char* siguiente = estilo == EstiloLlamada::Catalogo ? ", ?" : ",?";
    for (std::size_t i = 0; i < n; ++i) t += i ? siguiente : "?";
    return t + ")}";
}

// Reads leading blanks, a sign and digits, and stops at the first other character: " -12ab" gives
// -12, and "00000123" gives 123. A text without digits gives 0.
std::int32_t NumeroDeTexto(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
    long long n = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        n = n * 10 + (texto[i] - '0');
        if (n > 2147483647LL) return 0;
    }
    return static_cast<std::int32_t>(negativo ? -n : n);
}

// Copies what the boxes need out of the exception, because MostrarErrorGrabacion runs later, when
// the exception may be gone. Each field is set anew, so nothing of an earlier error remains.
void TomarError(Session& s, const std::exception& e, std::int32_t numero) {
    PalabrasError p = PalabrasDe(e);
    s.Err.Number = numero;
    s.Err.Description = p.propias;
    s.Err.Detalle = p.delMotor;
    s.Err.RegistroTomado = dynamic_cast<const db::LockTimeout*>(&e) != nullptr;
    const auto* bd = dynamic_cast<const db::Error*>(&e);
    s.Err.ClaveRepetida = bd && bd->isUniqueViolation();
    // A refusal that has already had its own box is marked, and MostrarErrorGrabacion then stays
    // silent.
    s.Err.Avisado = dynamic_cast<const GrabacionRehusada*>(&e) != nullptr || (bd && bd->told());
    s.Err.Procedimiento.clear();
    if (const auto* repetida = dynamic_cast<const db::DuplicateKey*>(&e))
        s.Err.Procedimiento = repetida->procedure();
    else if (const auto* rechazo = dynamic_cast<const db::ProcedureRefusal*>(&e))
        s.Err.Procedimiento = rechazo->procedure();
}

// The cases go from the most particular to the general: already told, record held by another
// station, repeated key, and last the internal error with its numbers. The answer to the box shown
// is left in GLO_Respuesta; when the user was told before, GLO_Respuesta keeps its value.
void MostrarErrorGrabacion(Session& s, std::int32_t numeroInterno) {
    if (s.Err.Avisado) return;  // its box has told the user
    if (s.Err.RegistroTomado) {
        s.GLO_Respuesta =
            static_cast<std::int32_t>(MostrarRegistroTomado(s, s.Err.Description, s.Err.Detalle));
        return;
    }
    if (s.Err.ClaveRepetida) {
        // A plain condition, not an internal error: the step, the table and that nothing was saved.
        // A procedure's own words (a number already taken) say what was met; the save says the rest.
        const std::string texto =
            ConNadaGrabado(s.Err.Description.empty() ? TextoClaveRepetida({}) : s.Err.Description);
        // A step that did not name itself is the procedure that met the row.
        const std::string& paso =
            (s.ProcesoGrabacion.empty() || s.ProcesoGrabacion == kSinPaso) && !s.Err.Procedimiento.empty()
                ? s.Err.Procedimiento
                : s.ProcesoGrabacion;
        s.GLO_Respuesta = static_cast<std::int32_t>(
            s.host.msgBox("No se pudo grabar en:  " + paso + kCR + kCR + texto, ui::msg::Exclamation,
                          "Registro Existente", s.Err.Detalle));
        return;
    }
    // Rebuilt from s.Err so that tras() leaves out the " - " when the words are all the engine's,
    // which go to the detail.
    PalabrasError p{s.Err.Description, s.Err.Detalle};
    ui::MsgResult r =
        s.host.msgBox("Ha Ocurrido un Error al Intentar Grabar en:  " + s.ProcesoGrabacion + kCR + kCR +
                          "Error: (" + std::to_string(s.Err.Number) + ")" + p.tras(" - ") + kCR +
                          "Error Interno: " + std::to_string(numeroInterno) + kCR + kCR +
                          "Consulte con Kelvora - Te. " + s.TelefonoSoporte,
                      ui::msg::Critical, "Error grave..!!!", p.delMotor);
    s.GLO_Respuesta = static_cast<std::int32_t>(r);
}

bool Grabar(Session& s, std::vector<db::Value>& ParametrosSalida) {
    return Grabar(s, ParametrosSalida, nullptr);
}

// Success is a return value of 0. Null means that no answer came and is reported as 99999 under
// the step's name; another value is reported as the error number under the call's text. Output
// parameters are copied only on success, so after a failure ParametrosSalida holds what the caller
// put there.
bool Grabar(Session& s, std::vector<db::Value>& ParametrosSalida, const InformeGrabacion& informar) {
    rdoQuery& q = s.ElQuery;
    const std::exception_ptr error = ejecutar(s, q);
    // Taken as a value of its own before the query is closed, because the report needs it.
    db::Value retorno = q.valorRetorno();
    bool ok = false;
    auto fallido = [&](std::string proceso, std::int32_t numero) {
        falloInformado(s, std::move(proceso), numero, informar, retorno, error);
    };
    if (retorno.isNull()) {
        std::string proceso = s.ProcesoGrabacion.empty() ? kSinPaso : s.ProcesoGrabacion;
        fallido(proceso, kSinRetorno);
    } else if (!esCero(retorno)) {
        fallido(q.SQL, comoNumero(retorno));
    } else {
        std::size_t k = 0;
        // Parameter 0 is the return value when the call has one, and is not an output of the
        // procedure.
        for (int i = q.tieneRetorno() ? 1 : 0; i < q.cantidadParametros(); ++i) {
            const rdoParameter& p = q(i);
            // Input parameters are skipped without using up a place: with outputs at 2 and 5, the
            // results go to places 0 and 1.
            if (p.Direction != rdParamOutput) continue;
            if (k >= ParametrosSalida.size()) ParametrosSalida.resize(k + 1);
            try {
                ParametrosSalida[k] = db::Value(p.Value.toInt32());
            } catch (const std::exception&) {
                // An output that is no integer is left Null in its place, so the ones after it
                // keep their positions.
                ParametrosSalida[k] = db::Value();
            }
            ++k;
        }
        ok = true;
    }
    q.Close();
    return ok;
}

// The return value carries a flag and a number: a text starting with "1" is success, and its last
// eight characters are the number. So 100000123 succeeds with 123, while 200000050 fails with
// error 50.
bool GrabarSP(Session& s, db::Value& resultado, bool silencioso) {
    rdoQuery& q = s.ElQuery;
    ejecutar(s, q);
    db::Value retorno = q.valorRetorno();
    bool ok = false;
    if (retorno.isNull()) {
        sinRetorno(s, "Funcion GrabarSP", !silencioso);
    } else {
        std::string texto = retorno.toText();
        if (!texto.empty() && texto[0] == '1') {
            // A number already in `resultado` is kept; it is filled only while it counts as 0.
            if (esCero(resultado)) resultado = db::Value(NumeroDeTexto(derecha(texto, 8)));
            ok = true;
        } else {
            // A silent failure shows nothing but is still counted against the transaction.
            fallo(s, q.SQL, NumeroDeTexto(derecha(texto, 8)), !silencioso);
        }
    }
    q.Close();
    return ok;
}

// Follows the same rule as Grabar, 0 being success, but copies no outputs and leaves its second
// argument unused.
bool GrabarSP_1(Session& s, db::Value&) {
    rdoQuery& q = s.ElQuery;
    ejecutar(s, q);
    db::Value retorno = q.valorRetorno();
    bool ok = false;
    if (retorno.isNull())
        sinRetorno(s, "Funcion GrabarSP_1");
    else if (!esCero(retorno))
        fallo(s, q.SQL, comoNumero(retorno));
    else
        ok = true;
    q.Close();
    return ok;
}

bool GrabarSP_Especial(Session& s, db::Value& resultado) {
    rdoQuery& q = s.ElQuery;
    ejecutar(s, q);
    db::Value retorno = q.valorRetorno();
    // The return value was taken before, so the query can be closed ahead of both exits.
    q.Close();
    if (retorno.isNull()) return sinRetorno(s, "Funcion GrabarSP_Especial");
    // Here a return value other than Null is a success and is itself the result, with no flag to
    // test.
    if (esCero(resultado)) resultado = db::Value(comoNumero(retorno));
    return true;
}

// Works as GrabarSP does, but with nine characters after the flag: 1000000123 gives 123. A failure
// goes through `informar` first, if there is one.
bool GrabarSP_CierreBalanza(Session& s, db::Value& resultado, const InformeGrabacion& informar) {
    rdoQuery& q = s.ElQuery;
    const std::exception_ptr error = ejecutar(s, q);
    db::Value retorno = q.valorRetorno();
    bool ok = false;
    if (retorno.isNull()) {
        falloInformado(s, "Funcion GrabarSP Cierre Balanza", kSinRetorno, informar, retorno, error);
    } else {
        std::string texto = retorno.toText();
        if (!texto.empty() && texto[0] == '1') {
            if (esCero(resultado)) resultado = db::Value(NumeroDeTexto(derecha(texto, 9)));
            ok = true;
        } else {
            falloInformado(s, q.SQL, NumeroDeTexto(derecha(texto, 9)), informar, retorno, error);
        }
    }
    q.Close();
    return ok;
}

// Uses a query of its own, ElQueryMerma, so ElQuery is left as it was. The number is the last
// eight characters, and the first one is not tested as a flag.
bool GrabarSP_Merma(Session& s, db::Value& resultado) {
    rdoQuery& q = s.ElQueryMerma;
    ejecutar(s, q);
    db::Value retorno = q.valorRetorno();
    q.Close();
    if (retorno.isNull()) return sinRetorno(s, "Funcion GrabarSP_Merma");
    if (esCero(resultado)) resultado = db::Value(NumeroDeTexto(derecha(retorno.toText(), 8)));
    return true;
}

// ---- the save transaction --------------------------------------------------------------------

namespace {
// An unopened write connection is raised as an error here, before a null pointer could be
// followed.
db::Connection& conexionDeGrabacion(Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                     "La conexión de grabación no está abierta");
    return *s.Graba_conexion;
}
}  // namespace

bool GrabarLlamada(Session& s, const char* rutina, std::string_view llamada,
                   const std::vector<db::Value>& parametros, const InformeGrabacion& informar) {
    try {
        s.ElQuery = rdoQuery(conexionDeGrabacion(s), llamada, *s.Catalogo);
        // Values go in from place 1, since place 0 belongs to the return value: parametros[0] is
        // the first "?" inside the parentheses.
        for (std::size_t i = 0; i < parametros.size(); ++i)
            s.ElQuery(static_cast<int>(i) + 1).Value = parametros[i];
        s.ParametrosSalida.assign(1, db::Value{});
        return Grabar(s, s.ParametrosSalida, informar);
    } catch (...) {
        // A step that had already named itself keeps its name; otherwise the routine is named, and
        // the exception goes on to the caller unchanged.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = rutina;
        throw;
    }
}

void AvisarNadaGrabado(Session& s) {
    constexpr const char* kNadaGrabado = "No se grabó nada.";
    if (s.Graba_conexion)
        MostrarFueraDeGrabacion(s, *s.Graba_conexion, kNadaGrabado, ui::msg::Exclamation, "Atención");
    else
        s.host.msgBox(kNadaGrabado, ui::msg::Exclamation, "Atención");
}

namespace {
// The connection whose waits are answered: a borrowed one waits on the one it borrows. Named with the
// station's name, for the lock box of another station its save keeps waiting.
db::Connection& conexionQueEspera(Session& s, db::Connection& dada) {
    // The handler must sit on the connection that really runs the statements, so a borrowed one is
    // followed one level to its lender.
    auto* prestada = dynamic_cast<ConexionPrestada*>(&dada);
    db::Connection& conexion = prestada ? prestada->prestada() : dada;
    if (!s.GLO_UsuarioBloqueo.empty()) conexion.setClientName(NombreClienteEstacion(s));
    return conexion;
}
db::LockWaitHandler cajaDeBloqueo(Session& s) {
    // The session is captured by reference, so it must outlive the handler left on the connection.
    return [&s](const db::LockWait& espera) {
        return ReintentarRecursoOcupado(s, kBaseDeDatos, espera.table, {}, espera.holder);
    };
}
}  // namespace

void AtenderEsperasDeGrabacion(Session& s, db::Connection& dada) {
    conexionQueEspera(s, dada).answerLockWaits(cajaDeBloqueo(s));
}

void AtenderEsperasDeEstacion(Session& s, db::Connection& dada) {
    conexionQueEspera(s, dada).answerLockWaitsOfEverySave(cajaDeBloqueo(s));
}

// The failure count is noted before anything is written. The lock handler is put in place before
// begin, so that a wait met while beginning is answered too.
TransaccionGrabacion::TransaccionGrabacion(Session& s)
    : s_(s), conexion_(conexionDeGrabacion(s)), fallidosAlComenzar_(s.PasosFallidos) {
    AtenderEsperasDeGrabacion(s, conexion_);
    conexion_.begin(db::TransactionMode::Save);
}

TransaccionGrabacion::~TransaccionGrabacion() {
    // Reached on an early return or an exception. An error from the rollback is swallowed, because
    // one leaving a destructor would end the program.
    if (!terminada_) try {
            conexion_.rollback();
        } catch (...) {
        }
}

bool TransaccionGrabacion::CommitTrans() {
    if (terminada_) return false;
    // Marked before the rollback or commit runs, so the destructor does not attempt another
    // rollback if that call throws.
    terminada_ = true;
    // Compared with the count at the beginning, not with 0, so failures of earlier saves do not
    // matter: 2 at the start and 3 now means one step failed in this save, and it is undone.
    if (s_.PasosFallidos != fallidosAlComenzar_) {
        conexion_.rollback();
        return false;
    }
    conexion_.commit();
    return true;
}

void TransaccionGrabacion::RollbackTrans() {
    if (terminada_) return;
    terminada_ = true;
    conexion_.rollback();
}

// Runs `cuerpo` in one transaction and tells three ends apart: Desistida when the body answers
// false or refuses, Rechazada when it answers true but a step failed, Confirmada when the commit
// is done. `estado`, if given, follows the progress for whoever watches it.
FinGrabacion GrabarEnTransaccionPropia(Session& s, const std::function<bool()>& cuerpo,
                                       std::uint8_t* estado) {
    std::uint8_t sinEstado = kGrabacionSinComenzar;
    std::uint8_t& e = estado ? *estado : sinEstado;
    // Declared before the transaction, so it is destroyed after it: if the body throws, the
    // rollback ends first and `estado` goes back to its initial value afterwards.
    struct AlTerminar {
        std::uint8_t& e;
        ~AlTerminar() { e = kGrabacionSinComenzar; }
    } alTerminar{e};
    e = kGrabacionSinComenzar;
    TransaccionGrabacion grabacion(s);
    e = kGrabacionEnTransaccion;
    bool escrito = false;
    try {
        escrito = cuerpo();
    } catch (const GrabacionRehusada& rehusada) {
        // A refusal is kept in s.Err, marked as told, and ends as Desistida because `escrito` is
        // still false. Other exceptions pass to the caller, and the transaction's destructor rolls
        // back.
        TomarError(s, rehusada, rehusada.numero());
    }
    if (!escrito) {
        grabacion.RollbackTrans();
        return FinGrabacion::Desistida;
    }
    // Set once the body has finished and before the commit, so it says that the writing is
    // complete, not that it is confirmed.
    e = kGrabacionCompleta;
    return grabacion.CommitTrans() ? FinGrabacion::Confirmada : FinGrabacion::Rechazada;
}

}  // namespace data
