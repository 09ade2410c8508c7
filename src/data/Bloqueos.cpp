#include "data/Bloqueos.h"

#include "data/Errores.h"
#include "platform/os/ProcessIdentity.h"
#include "platform/os/Text.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>

namespace data {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kTituloBloqueo = "Recurso Bloqueado por la Red";

const char* kLeerBloqueo =
    "SELECT BLO_BASE, BLO_TABLA, BLO_CLAVE, BLO_USUARIO, BLO_MAQUINA, BLO_TAREA, BLO_HORA, BLO_SESION, "
    "BLO_PROCESO FROM IEBLOQUEOS WHERE BLO_BASE = ? AND BLO_TABLA = ? AND BLO_CLAVE = ?";
const char* kBorrarBloqueo = "DELETE FROM IEBLOQUEOS WHERE BLO_BASE = ? AND BLO_TABLA = ? AND BLO_CLAVE = ?";
// A rollback removes only this station's row: once released, the key may belong to another station.
const char* kBorrarBloqueoPropio =
    "DELETE FROM IEBLOQUEOS WHERE BLO_BASE = ? AND BLO_TABLA = ? AND BLO_CLAVE = ? AND BLO_USUARIO = ? "
    "AND BLO_MAQUINA = ?";
// Only the dead holder's row: another station may have taken the lock over since it was read.
const char* kBorrarBloqueoSesionVencida =
    "DELETE FROM IEBLOQUEOS WHERE BLO_BASE = ? AND BLO_TABLA = ? AND BLO_CLAVE = ? AND BLO_SESION = ?";
const char* kBorrarBloqueoProcesoTerminado =
    "DELETE FROM IEBLOQUEOS WHERE BLO_BASE = ? AND BLO_TABLA = ? AND BLO_CLAVE = ? AND BLO_PROCESO = ?";

// Lost races in a row (another station inserted the lock between our check and our insertion and had
// already released it when we checked again) before the user is asked, as if the lock were held.
constexpr int kCarrerasSeguidas = 50;

db::Connection& conexionBloqueos(Session& s) {
    if (!s.Graba_conexion)
        throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
    return s.Graba_conexion->lockConnection();
}

db::Params claveDe(std::string_view base, std::string_view tabla, std::string_view clave) {
    return {db::Value(base), db::Value(tabla), db::Value(clave)};
}

enum class Resultado { Tomado, Roto, Rechazado };

// A lock row whose holder is gone: its station died while holding it, and nobody is left to release
// it. On PostgreSQL its database session has ended; on SQLite, which has no sessions, its process no
// longer runs on this machine. A row of another machine's process, or without a holder recorded,
// is never stale.
bool vencido(db::Connection& bloqueos, db::RecordSet& rs) {
    if (bloqueos.engine() == db::Engine::SQLite) {
        const db::Value& proceso = rs["BLO_PROCESO"];
        return !proceso.isNull() && os::estadoProceso(proceso.toText()) == os::EstadoProceso::Terminado;
    }
    const db::Value& sesion = rs["BLO_SESION"];
    return !sesion.isNull() && !bloqueos.sessionAlive(sesion.toInt32());
}

// Removes a stale row read by `vencido`, only while it is still that holder's.
void borrarVencido(db::Connection& bloqueos, std::string_view base, std::string_view tabla,
                   std::string_view clave, db::RecordSet& rs) {
    const bool sqlite = bloqueos.engine() == db::Engine::SQLite;
    db::Params fila = claveDe(base, tabla, clave);
    fila.push_back(rs[sqlite ? "BLO_PROCESO" : "BLO_SESION"]);
    bloqueos.execute(sqlite ? kBorrarBloqueoProcesoTerminado : kBorrarBloqueoSesionVencida, fila);
}

// The holder recorded with a new row: this process on this machine (Null when it cannot be told).
db::Value procesoPropio() {
    std::string identidad = os::identidadProceso();
    return identidad.empty() ? db::Value() : db::Value(std::move(identidad));
}

// Inserts the lock row. False when another station inserted the same lock first.
bool insertarBloqueo(Session& s, db::Connection& bloqueos, std::string_view base, std::string_view tabla,
                     std::string_view clave, std::string_view tarea) {
    db::DateTime hora = db::DateTime::now();
    db::CallResult r;
    try {
        r = s.Catalogo->call(
            bloqueos, "Alta_BloqueoLogico",
            {db::Value(base), db::Value(tabla), db::Value(clave), db::Value(s.GLO_UsuarioBloqueo),
             db::Value(s.GLO_NombrePC), db::Value(tarea), db::Value(hora), procesoPropio()});
    } catch (const db::Error& e) {
        if (e.isUniqueViolation()) return false;
        throw;
    }
    std::int32_t retorno = r.returnValue.isNull() ? 0 : r.returnValue.toInt32();
    if (retorno != 0) throw config::ErrorEjecucion(retorno, "Alta_BloqueoLogico");
    return true;
}

// Host names as Windows compares them: blanks around and letter case do not count.
bool mismaMaquina(const db::Value& maquina, const std::string& nombrePC) {
    return os::upperCase(os::Trim(maquina.toText())) == os::upperCase(os::Trim(nombrePC));
}

// The check and the insertion. A race lost to another station's insertion is the signal to check
// again, which then shows the winner's lock with its choice: the engine's duplicate-key error never
// reaches the user.
Resultado intentarBloqueo(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                          std::string_view tarea, std::chrono::seconds espera, bool mismoPuesto) {
    db::Connection& bloqueos = conexionBloqueos(s);
    db::Connection& graba = *s.Graba_conexion;
    long long ultimoControl = s.host.now();
    int carreras = 0;
    for (;;) {
        db::RecordSet rs = bloqueos.query(kLeerBloqueo, claveDe(base, tabla, clave));
        std::string texto;
        bool propio = false;
        if (!rs.eof() && vencido(bloqueos, rs)) {
            // Its holder is gone: remove it and check again (another station may be faster).
            borrarVencido(bloqueos, base, tabla, clave, rs);
            continue;
        }
        if (!rs.eof()) {
            texto = MensajeRecursoBloqueado(base, tabla, clave, rs["BLO_USUARIO"], rs["BLO_MAQUINA"],
                                            rs["BLO_TAREA"], rs["BLO_HORA"]);
            propio = rs["BLO_USUARIO"].toText() == s.GLO_UsuarioBloqueo &&
                     rs["BLO_TAREA"].toText() == tarea &&
                     (!mismoPuesto || mismaMaquina(rs["BLO_MAQUINA"], s.GLO_NombrePC));
        } else if (insertarBloqueo(s, bloqueos, base, tabla, clave, tarea)) {
            break;
        } else if (++carreras < kCarrerasSeguidas) {
            continue;
        } else {
            // Taken and released again by the others every time we looked: busy all the same.
            texto = MensajeRecursoBloqueado(base, tabla, clave, {}, {}, {}, {});
        }
        carreras = 0;
        if (RetieneEscrituraSqlite(graba)) {
            // The holder cannot release while this save keeps the file: refuse now, tell afterwards.
            MostrarFueraDeGrabacion(s, graba, texto, ui::msg::Exclamation, kTituloBloqueo);
            return Resultado::Rechazado;
        }
        ui::MsgResult r = s.host.msgBox(
            texto, (propio ? ui::msg::AbortRetryIgnore : ui::msg::RetryCancel) | ui::msg::Exclamation,
            kTituloBloqueo);
        if (r == ui::MsgResult::Ignore) {
            if (!IEDesbloquearReg(s, base, tabla, clave)) return Resultado::Rechazado;
            return Resultado::Roto;
        }
        if (r != ui::MsgResult::Retry) return Resultado::Rechazado;
        // The pause counts from the previous check: a user slower than the pause retries at once.
        const long long pausa = std::chrono::milliseconds(espera).count();
        const long long transcurrido = std::max(s.host.now() - ultimoControl, 0LL);
        if (transcurrido < pausa) s.host.pause(pausa - transcurrido);
        ultimoControl = s.host.now();
    }

    if (&bloqueos != &graba && graba.inTransaction()) {
        db::Params propio = claveDe(base, tabla, clave);
        propio.insert(propio.end(), {db::Value(s.GLO_UsuarioBloqueo), db::Value(s.GLO_NombrePC)});
        graba.onRollback([&bloqueos, propio] { bloqueos.execute(kBorrarBloqueoPropio, propio); });
    }
    return Resultado::Tomado;
}

}  // namespace

std::string ClaveBloqueoSucursalNumero(std::int16_t sucursal, std::int32_t numero) {
    char clave[32];
    std::snprintf(clave, sizeof clave, "%03d%010ld", static_cast<int>(sucursal), static_cast<long>(numero));
    return clave;
}

bool RetieneEscrituraSqlite(db::Connection& conexion) {
    return conexion.engine() == db::Engine::SQLite && conexion.inTransaction();
}

void MostrarFueraDeGrabacion(Session& s, db::Connection& conexion, const std::string& texto, int flags,
                             const std::string& titulo, const std::string& detalle) {
    if (!RetieneEscrituraSqlite(conexion)) {
        s.host.msgBox(texto, flags, titulo, detalle);
        return;
    }
    auto pendiente = std::make_shared<bool>(true);
    ui::Host* host = &s.host;
    auto mostrar = [pendiente, host, texto, flags, titulo, detalle] {
        if (!*pendiente) return;
        *pendiente = false;
        host->msgBox(texto, flags, titulo, detalle);
    };
    conexion.onCommit(mostrar);
    conexion.onRollback(mostrar);
}

std::string FechaLargaBloqueo(const db::DateTime& d) {
    static constexpr std::array<const char*, 7> dias{"domingo", "lunes",   "martes", "miércoles",
                                                     "jueves",  "viernes", "sábado"};
    static constexpr std::array<const char*, 12> meses{"ene", "feb", "mar", "abr", "may", "jun",
                                                       "jul", "ago", "sep", "oct", "nov", "dic"};
    using namespace std::chrono;
    year_month_day ymd{year{d.year}, month{static_cast<unsigned>(d.month)},
                       day{static_cast<unsigned>(d.day)}};
    if (!ymd.ok()) return {};
    unsigned dia = weekday{sys_days{ymd}}.c_encoding();
    return std::string(dias[dia]) + ", " + meses[d.month - 1] + " " + std::to_string(d.day) + " " +
           std::to_string(d.year);
}

std::string HoraBloqueo(const db::DateTime& d) {
    int h12 = d.hour % 12 == 0 ? 12 : d.hour % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %s", h12, d.minute, d.second,
                  d.hour < 12 ? "a.m." : "p.m.");
    return buf;
}

std::string MensajeRecursoBloqueado(std::string_view base, std::string_view tabla, std::string_view clave,
                                    const db::Value& usuario, const db::Value& maquina,
                                    const db::Value& tarea, const db::Value& hora) {
    // Only what is known is said: a label without its value tells the user nothing (a row written
    // without its holder, a record held inside another station's save, which names no key, no task nor
    // time, and on SQLite not even the table or the holder).
    std::string lineas;
    const auto linea = [&lineas](const char* etiqueta, const std::string& valor) {
        if (!valor.empty()) lineas += kCrLf + std::string(etiqueta) + valor;
    };
    linea("OBJETO=", std::string(tabla));
    linea("IDENTIFICACION=", std::string(clave));
    linea("USUARIO=", usuario.toText());
    linea("MAQUINA=", maquina.toText());
    linea("TAREA=", tarea.toText());
    const db::DateTime h = hora.isNull() ? db::DateTime{} : hora.toDate();
    linea("FECHA=", hora.isNull() ? std::string() : FechaLargaBloqueo(h));
    linea("HORA=", hora.isNull() ? std::string() : HoraBloqueo(h));
    std::string t = "El Recurso se encuentra momentáneamente Bloqueado por la Red";
    // The resource group is every record's: alone it names nothing.
    if (!lineas.empty() && !base.empty()) t += kCrLf + std::string("RECURSO=") + std::string(base);
    return t + lineas;
}

namespace {
constexpr std::string_view kPrefijoCliente = "Orvanel:";
constexpr const char* kOtroGrabando = "Otra estación u otro programa está grabando en la base de datos.";

db::Value textoONulo(const std::string& t) {
    return t.empty() ? db::Value() : db::Value(t);
}
}  // namespace

std::string NombreClienteEstacion(const Session& s) {
    return std::string(kPrefijoCliente) + s.GLO_UsuarioBloqueo + "@" + s.GLO_NombrePC;
}

TenedorRegistro TenedorDeCliente(std::string_view cliente) {
    if (cliente.substr(0, kPrefijoCliente.size()) != kPrefijoCliente) return {};
    cliente.remove_prefix(kPrefijoCliente.size());
    // A user name may hold an "@"; a machine's never does.
    const std::size_t arroba = cliente.rfind('@');
    if (arroba == std::string_view::npos) return {std::string(cliente), {}};
    return {std::string(cliente.substr(0, arroba)), std::string(cliente.substr(arroba + 1))};
}

std::string TextoRegistroTomado(const db::LockTimeout& e, std::string_view que) {
    const TenedorRegistro quien = TenedorDeCliente(e.holder());
    // SQLite names no holder, nor does a session of another program on the server: the box does not
    // say that a station holds it.
    const bool nombrado = !quien.usuario.empty();
    std::string t = nombrado ? "Otra estación tiene tomado " : "Otra estación u otro programa tiene tomado ";
    if (!que.empty()) {
        t += que;
    } else {
        t += "un registro que esta grabación necesita";
        if (!e.table().empty()) t += " (tabla " + os::upperCase(e.table()) + ")";
    }
    if (nombrado) t += std::string(kCrLf) + "USUARIO=" + quien.usuario;
    if (!quien.maquina.empty()) t += std::string(kCrLf) + "MAQUINA=" + quien.maquina;
    return t + kCrLf +
           (nombrado ? "No se grabó nada. Reintente cuando la otra estación termine."
                     : "No se grabó nada. Reintente cuando termine.");
}

ui::MsgResult MostrarRegistroTomado(Session& s, const std::string& texto, const std::string& detalle) {
    return MostrarRegistroTomado(s.host, texto, detalle);
}

ui::MsgResult MostrarRegistroTomado(ui::Host& host, const std::string& texto, const std::string& detalle) {
    return host.msgBox(texto, ui::msg::Exclamation, kTituloBloqueo, detalle);
}

bool AvisarRegistroTomado(ui::Host& host, const std::exception& e) {
    const auto* tomado = dynamic_cast<const db::LockTimeout*>(&e);
    if (!tomado) return false;
    if (tomado->told()) return true;
    MostrarRegistroTomado(host, TextoRegistroTomado(*tomado), tomado->what());
    tomado->markTold();
    return true;
}

bool ReintentarRecursoOcupado(Session& s, std::string_view base, std::string_view tabla,
                              std::string_view clave, std::string_view cliente) {
    const TenedorRegistro quien = TenedorDeCliente(cliente);
    // The table as the save's refusal names it.
    std::string texto = MensajeRecursoBloqueado(base, os::upperCase(tabla), clave, textoONulo(quien.usuario),
                                                textoONulo(quien.maquina), {}, {});
    // SQLite tells no holder, nor does a session of another program on the server: the user still
    // learns why he waits.
    if (quien.usuario.empty()) texto += std::string(kCrLf) + kOtroGrabando;
    return s.host.msgBox(texto, ui::msg::RetryCancel | ui::msg::Exclamation, kTituloBloqueo) ==
           ui::MsgResult::Retry;
}

namespace {

bool bloquear(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
              std::string_view tarea, std::optional<std::int16_t> espera, bool mismoPuesto) {
    std::chrono::seconds pausa{espera ? *espera : 3};
    try {
        return intentarBloqueo(s, base, tabla, clave, tarea, pausa, mismoPuesto) != Resultado::Rechazado;
    } catch (const std::exception& e) {
        MostrarErrorRDO(s, e);
        return false;
    }
}

}  // namespace

bool IEBloquearReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                   std::string_view tarea, std::optional<std::int16_t> espera) {
    return bloquear(s, base, tabla, clave, tarea, espera, false);
}

bool IEBloquearRegPuesto(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                         std::string_view tarea, std::optional<std::int16_t> espera) {
    return bloquear(s, base, tabla, clave, tarea, espera, true);
}

bool IEDesbloquearReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave) {
    try {
        conexionBloqueos(s).execute(kBorrarBloqueo, claveDe(base, tabla, clave));
        return true;
    } catch (const std::exception& e) {
        MostrarErrorRDO(s, e, "IEDesbloquearReg_Numero: ");
        return false;
    }
}

bool IEDesbloquearUsuario(Session& s, std::string_view usuario) {
    try {
        if (usuario.empty())
            conexionBloqueos(s).execute("DELETE FROM IEBLOQUEOS");
        else
            conexionBloqueos(s).execute("DELETE FROM IEBLOQUEOS WHERE BLO_USUARIO = ?", {db::Value(usuario)});
        return true;
    } catch (const std::exception& e) {
        MostrarErrorRDO(s, e);
        return false;
    }
}

bool IEConsultarBloqueoReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                           std::string& usuario, std::string& tarea) {
    std::string maquina;
    return IEConsultarBloqueoReg(s, base, tabla, clave, usuario, tarea, maquina);
}

bool IEConsultarBloqueoReg(Session& s, std::string_view base, std::string_view tabla, std::string_view clave,
                           std::string& usuario, std::string& tarea, std::string& maquina) {
    usuario.clear();
    tarea.clear();
    maquina.clear();
    try {
        db::Connection& bloqueos = conexionBloqueos(s);
        db::RecordSet rs = bloqueos.query(kLeerBloqueo, claveDe(base, tabla, clave));
        // A dead holder's lock is nobody's: the next station to lock the record takes it over.
        if (rs.eof() || vencido(bloqueos, rs)) return false;
        usuario = rs["BLO_USUARIO"].toText();
        tarea = rs["BLO_TAREA"].toText();
        maquina = rs["BLO_MAQUINA"].toText();
        return true;
    } catch (const std::exception& e) {
        usuario.clear();
        tarea.clear();
        maquina.clear();
        MostrarErrorRDO(s, e);
        return false;
    }
}

std::int32_t ContarRegistros(Session&, db::RecordSet& rs) {
    // The client-side set knows its count: counting never moves the caller's row.
    return rs.recordCount();
}

}  // namespace data
