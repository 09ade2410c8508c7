#include "data/Numeradores.h"

#include "data/Bloqueos.h"
#include "data/CLS_SQLADO.h"
#include "data/Errores.h"
#include "data/Grabacion.h"
#include "platform/db/Error.h"
#include "platform/os/Text.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <limits>
#include <optional>

namespace data {
namespace {

constexpr const char* kCrLf = "\r\n";
// The error a next-number procedure's missing number is reported with.
constexpr const char* kSinNumero = "Uso no válido de Null";
// The number of a refusal to give a number, as the saves keep it.
constexpr std::int32_t kErrorSinNumero = 3;

// The counters the program advances: table, key columns in their declared order, counter column,
// and the prefix of the six warning columns (only the three numbered ranges have them).
struct ParNumerador {
    std::string_view tabla;
    std::array<std::string_view, 2> claves;
    std::size_t cantidadClaves;
    std::string_view contador;
    std::string_view avisos;
};

constexpr std::array<ParNumerador, 8> kNumeradores{{
    {"IENUMERADORES", {"NUM_CLAVE", ""}, 1, "NUM_VALOR", "NUM_"},
    {"IESUCURSALESNUM", {"SUN_CODIGO", "SUN_NUMERADOR"}, 2, "SUN_VALOR", "SUN_"},
    {"IETCOMPROBSUC", {"TCO_TIPO", "TCO_SUCURSAL"}, 2, "TCO_NUMEROINICIO", "TCO_"},
    {"IECONCONTABLESGRU", {"GCT_CODIGO", ""}, 1, "GCT_NUMERADOR", ""},
    {"IECTBCASHFLOWMANGRU", {"GMF_CODIGO", ""}, 1, "GMF_NUMERADOR", ""},
    {"IECTBCASHFLOWVAL", {"CFV_NUMEROCASHFLOW", ""}, 1, "CFV_NUMERADOR", ""},
    {"IECAJAS", {"CAJ_SUCURSAL", "CAJ_CODIGO"}, 2, "CAJ_NUMERADOR", ""},
    {"NUMERADORES", {"NUM_CODIGO", ""}, 1, "NUM_PROXIMACUENTA", ""},
}};

bool igualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const ParNumerador* buscarNumerador(std::string_view tabla, std::string_view contador) {
    for (const ParNumerador& p : kNumeradores)
        if (igualesSinMayusculas(p.tabla, tabla) && igualesSinMayusculas(p.contador, contador)) return &p;
    return nullptr;
}

// The limit column reaches the SQL text as a name: only a plain column name is accepted.
bool esNombreDeColumna(std::string_view nombre) {
    if (nombre.empty() || nombre.size() > 64) return false;
    for (char c : nombre)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return !std::isdigit(static_cast<unsigned char>(nombre.front()));
}

// The condition as the message shows it ("SUN_CODIGO = 1 and SUN_NUMERADOR = 'X'").
std::string textoCondicion(const CondicionNumerador& condicion) {
    std::string t;
    for (const auto& [columna, valor] : condicion) {
        if (!t.empty()) t += " and ";
        t += columna + " = " + (valor.type() == db::Type::Text ? "'" + valor.toText() + "'" : valor.toText());
    }
    return t;
}

// Plain column names that include every key column of the numerator.
bool condicionValida(const ParNumerador& par, const CondicionNumerador& condicion) {
    for (const auto& c : condicion)
        if (!esNombreDeColumna(c.first)) return false;
    for (std::size_t i = 0; i < par.cantidadClaves; ++i) {
        bool esta = false;
        for (const auto& c : condicion) esta = esta || igualesSinMayusculas(c.first, par.claves[i]);
        if (!esta) return false;
    }
    return true;
}

std::string whereDe(const CondicionNumerador& condicion) {
    std::string w;
    for (const auto& c : condicion) w += (w.empty() ? "" : " AND ") + c.first + " = ?";
    return w;
}

std::int64_t numeroONulo(const db::Value& v) {
    return v.isNull() ? 0 : v.toInt32();
}
std::string fechaONada(const db::Value& v) {
    return v.isNull() ? std::string() : v.toDate().ddmmyyyy();
}

std::string lineasTablaClaveCampo(std::string_view tabla, std::string_view clave, std::string_view campo) {
    return std::string(kCrLf) + "TABLA=" + std::string(tabla) + kCrLf + "CLAVE=" + std::string(clave) +
           kCrLf + "CAMPO=" + std::string(campo);
}

struct Aviso {
    std::string texto, titulo;
};

// The advance warnings after a number was taken from a numbered range.
std::vector<Aviso> avisosNumerador(const Session& s, const db::RecordSet& rs, const ParNumerador& par,
                                   std::int64_t limite, std::int64_t numero, std::string_view claveBloqueo,
                                   std::string_view campo) {
    std::vector<Aviso> avisos;
    std::string p(par.avisos);
    std::int64_t quedan = limite - numero;
    std::int64_t avisaQuedan = numeroONulo(rs[p + "AVISAQUEDAN"]);
    std::int64_t avisaCada = numeroONulo(rs[p + "AVISACADA"]);
    std::string cantidad = std::to_string(numeroONulo(rs[p + "CANTIDADEMISION"]));
    std::string ultima = fechaONada(rs[p + "ULTIMAEMISION"]);
    std::string vencimiento = fechaONada(rs[p + "VENCIMIENTO"]);
    const db::Value& avisaVencim = rs[p + "AVISAVENCIM"];
    std::string emision = "El día " + ultima + " se solicitaron " + cantidad + " con Vencimiento el día " +
                          vencimiento + kCrLf + "Avise por favor a su Administrador." +
                          lineasTablaClaveCampo(par.tabla, claveBloqueo, campo);
    if (avisaQuedan > 0 && avisaCada > 0 && quedan <= avisaQuedan && quedan % avisaCada == 0)
        avisos.push_back({"El Numerador " + std::string(claveBloqueo) + " está por agotarse." + kCrLf +
                              "Sólo quedan " + std::to_string(quedan) + " disponibles." + kCrLf + emision,
                          "Numerador por Agotarse"});
    if (!avisaVencim.isNull() && s.GLO_FechaResto.dateOnly() > avisaVencim.toDate().dateOnly())
        avisos.push_back({"El Numerador " + std::string(claveBloqueo) + " está por vencer." + kCrLf + emision,
                          "Numerador por Vencer"});
    return avisos;
}

// The numerator's row locked for this transaction (PostgreSQL). False when the wait for another
// station's save ran out (PostgreSQL's lock_timeout, the seconds of the company's connection,
// Sistema.ini [POSTGRESQL] EsperaBloqueo), with the holder's client name when the server told it:
// inside a transaction only the statement is undone (a savepoint, which also keeps the wait the
// numerator's to answer), the save goes on.
bool filaTomada(db::Connection& conexion, bool enTransaccion, const ParNumerador& par,
                const std::string& where, const db::Params& clave, std::string& tenedor) {
    std::optional<db::Savepoint> punto;
    if (enTransaccion) punto.emplace(conexion, "orv_numerador");
    try {
        conexion.query("SELECT " + std::string(par.contador) + " FROM " + std::string(par.tabla) + " WHERE " +
                           where + " FOR UPDATE",
                       clave);
    } catch (const db::LockTimeout& e) {
        tenedor = e.holder();
        return false;
    }
    if (punto) punto->release();
    return true;
}

// The box of a counter at the highest number its column holds: no administrator can give it more.
std::string textoSinMasNumeros(std::string_view claveBloqueo, std::string_view tabla,
                               std::string_view campo) {
    return "El Numerador " + std::string(claveBloqueo) + " llegó al número más alto que admite (" +
           std::to_string(std::numeric_limits<std::int32_t>::max()) + "): no le quedan números." + kCrLf +
           "Avise por favor a su Administrador." + lineasTablaClaveCampo(tabla, claveBloqueo, campo);
}

// The first line of the box of a counter stored below what it may give (`nombre` as the box names it):
// the number it would give (`numero`, from the stored `valor`) is below 1, the first number of every
// numbering, and only its correction helps.
std::string lineaMenorQueUno(std::string_view nombre, std::int64_t valor, std::int64_t numero) {
    return "El " + std::string(nombre) + " está en " + std::to_string(valor) + ": daría el número " +
           std::to_string(numero) + ", y los números empiezan en 1." + kCrLf;
}

// That box for a numerator, named by its lock key.
std::string textoMenorQueUno(std::string_view claveBloqueo, std::int64_t valor, std::int64_t numero,
                             std::string_view tabla, std::string_view campo) {
    return lineaMenorQueUno("Numerador " + std::string(claveBloqueo), valor, numero) +
           "Avise por favor a su Administrador para que corrija el numerador." +
           lineasTablaClaveCampo(tabla, claveBloqueo, campo);
}

// That box for a voucher book or a settlement counter, named as its other boxes name it ("talonario de
// comprobantes FC de la sucursal 3, letra A").
std::string textoNumeracionMenorQueUno(std::string_view nombre, std::int64_t valor, std::int64_t numero) {
    return lineaMenorQueUno(nombre, valor, numero) +
           "Avise por favor a su Administrador para que lo corrija.";
}

// A voucher book of IETCOMPROBSUC as its boxes name it: its type and branch, and its letter when the
// book is named by one (blank: "sin letra").
std::string nombreTalonario(std::string_view tipo, std::int16_t sucursal, const db::Value* letra) {
    std::string nombre =
        "talonario de comprobantes " + std::string(tipo) + " de la sucursal " + std::to_string(sucursal);
    if (letra) {
        const std::string l = letra->isNull() ? std::string() : os::Trim(letra->toText());
        nombre += l.empty() ? ", sin letra" : ", letra " + l;
    }
    return nombre;
}

// IEObtenerNumerador, and for a voucher book whose counter keeps the next number to issue (`talonario`,
// its name; postIncremento false, so that its limit counts on the advanced value) the same draw, but
// refused naming the book when the value it held, the number it issues, is below 1.
std::int32_t obtenerNumerador(Session& s, db::Connection& conexion, std::string_view base,
                              std::string_view tabla, std::string_view claveBloqueo,
                              const CondicionNumerador& condicion, std::string_view tarea,
                              std::string_view campoNumerador, std::string_view campoTope,
                              bool postIncremento, const std::string* talonario) {
    const ParNumerador* par = buscarNumerador(tabla, campoNumerador);
    auto inexistente = [&] {
        MostrarFueraDeGrabacion(s, conexion,
                                std::string("Numerador Inexistente") + kCrLf + "Campo Numerador=" +
                                    std::string(tabla) + " - " + textoCondicion(condicion),
                                ui::msg::Critical, "Mensaje de Error");
    };
    if (!par || !condicionValida(*par, condicion) || (!campoTope.empty() && !esNombreDeColumna(campoTope))) {
        inexistente();
        return -1;
    }
    const bool enGrabacion = conexion.inTransaction();
    const bool postgres = conexion.engine() == db::Engine::PostgreSQL;
    const std::string where = whereDe(condicion);
    db::Params clave;
    std::vector<std::string> columnas;
    for (const auto& [columna, valor] : condicion) {
        columnas.push_back(columna);
        clave.push_back(valor);
    }
    bool tomoBloqueo = false;
    auto liberar = [&] {
        if (tomoBloqueo) IEDesbloquearReg(s, base, tabla, claveBloqueo);
        tomoBloqueo = false;
    };
    try {
        for (;;) {
            // Outside a save the read and the write are one short transaction of their own. On SQLite
            // it begins after the logical lock (no question while holding the file); on PostgreSQL
            // the row is locked first, as inside a save, so every station takes the two locks in
            // the same order and none waits on the other's.
            std::optional<db::Transaction> propia;
            if (!enGrabacion && postgres) propia.emplace(conexion);
            // The name another station's lock box gives this one while it holds the row.
            if (!s.GLO_UsuarioBloqueo.empty()) conexion.setClientName(NombreClienteEstacion(s));
            std::string tenedor;
            // Under a savepoint also in its own transaction, which the station's write connection
            // would otherwise answer with the general lock box: the numerator's row is told by name.
            if (postgres && !filaTomada(conexion, conexion.inTransaction(), *par, where, clave, tenedor)) {
                // Another station's save holds the row past the lock wait: the lock box, as for a
                // lock row, and on Reintentar the row is asked for again.
                propia.reset();
                if (!ReintentarRecursoOcupado(s, base, tabla, claveBloqueo, tenedor)) return -1;
                continue;
            }
            if (!IEBloquearReg(s, base, tabla, claveBloqueo, tarea)) return -1;
            tomoBloqueo = true;
            if (!enGrabacion && !postgres) propia.emplace(conexion);

            db::RecordSet rs = conexion.openForUpdate(par->tabla, columnas, where, clave);
            if (rs.recordCount() != 1) {  // none, or a condition that does not name one row
                propia.reset();
                liberar();
                inexistente();
                return -1;
            }
            std::int64_t valor = rs[par->contador].toInt32();
            std::int64_t numero = postIncremento ? valor : valor + 1;
            std::int64_t siguiente = postIncremento ? numero + 1 : numero;
            if (siguiente > std::numeric_limits<std::int32_t>::max()) {
                propia.reset();
                liberar();
                MostrarFueraDeGrabacion(s, conexion, textoSinMasNumeros(claveBloqueo, tabla, campoNumerador),
                                        ui::msg::Exclamation, "Numerador Agotado");
                return -1;
            }
            // A counter stored below 0 (below 1 counting on; a book that keeps the next number, at 0 or
            // below) gives no number, under a limit or not: a number below 1 would be stored, and 0
            // reads as "none" wherever a number is kept.
            const std::int64_t emitido = talonario ? valor : numero;
            if (emitido < 1) {
                propia.reset();
                liberar();
                MostrarFueraDeGrabacion(
                    s, conexion,
                    talonario ? textoNumeracionMenorQueUno(*talonario, valor, emitido)
                              : textoMenorQueUno(claveBloqueo, valor, numero, tabla, campoNumerador),
                    ui::msg::Exclamation, "Numerador Agotado");
                return -1;
            }

            std::optional<std::int64_t> limite;
            if (!campoTope.empty() && !rs[campoTope].isNull()) limite = rs[campoTope].toInt32();
            if (limite && *limite < numero) {
                std::string texto = "El Numerador " + std::string(claveBloqueo) +
                                    " supera el límite asignado." + kCrLf +
                                    "Solicite mas números a su Administrador y luego reintente." +
                                    lineasTablaClaveCampo(tabla, claveBloqueo, campoNumerador);
                if (enGrabacion) {
                    // The save holds the numerator's row: a raised limit could not be seen before it ends.
                    MostrarFueraDeGrabacion(s, conexion, texto, ui::msg::Exclamation, "Numerador Agotado");
                    liberar();
                    return -1;
                }
                propia.reset();
                liberar();
                if (s.host.msgBox(texto, ui::msg::RetryCancel | ui::msg::Exclamation, "Numerador Agotado") !=
                    ui::MsgResult::Retry)
                    return -1;
                continue;
            }
            rs.setField(par->contador, db::Value(static_cast<std::int32_t>(siguiente)));
            rs.update();
            std::vector<Aviso> avisos;
            if (limite && !par->avisos.empty())
                avisos = avisosNumerador(s, rs, *par, *limite, numero, claveBloqueo, campoNumerador);
            if (propia) propia->commit();
            for (const Aviso& a : avisos)
                MostrarFueraDeGrabacion(s, conexion, a.texto, ui::msg::Exclamation, a.titulo);
            liberar();
            return static_cast<std::int32_t>(numero);
        }
    } catch (const std::exception& e) {
        liberar();
        PalabrasError p = PalabrasDe(e);
        MostrarFueraDeGrabacion(s, conexion, "Numero: " + std::to_string(NumeroErrorRDO(e)) + p.tras(kCrLf),
                                ui::msg::Critical, "Mensaje de Error", p.delMotor);
        return -1;
    }
}

}  // namespace

std::int32_t IEObtenerNumerador(Session& s, db::Connection& conexion, std::string_view base,
                                std::string_view tabla, std::string_view claveBloqueo,
                                const CondicionNumerador& condicion, std::string_view tarea,
                                std::string_view campoNumerador, std::string_view campoTope,
                                bool postIncremento) {
    return obtenerNumerador(s, conexion, base, tabla, claveBloqueo, condicion, tarea, campoNumerador,
                            campoTope, postIncremento, nullptr);
}

std::int32_t NumeroPorEmitirTalonario(Session& s, db::Connection& conexion, std::string_view tipo,
                                      std::int16_t sucursal, const CondicionNumerador& condicion,
                                      std::string_view tarea) {
    const db::Value* letra = nullptr;
    for (const auto& [columna, valor] : condicion)
        if (igualesSinMayusculas(columna, "TCO_LETRA")) letra = &valor;
    const std::string nombre = nombreTalonario(tipo, sucursal, letra);
    char sucursalCinco[16];
    std::snprintf(sucursalCinco, sizeof sucursalCinco, "%05d", static_cast<int>(sucursal));
    const std::int32_t siguiente =
        obtenerNumerador(s, conexion, kBaseDeDatos, "IETCOMPROBSUC", std::string(tipo) + sucursalCinco,
                         condicion, tarea, "TCO_NUMEROINICIO", "TCO_NUMEROFINAL", false, &nombre);
    return siguiente < 1 ? -1 : siguiente - 1;
}

void AvisarNumeracionMenorQueUno(Session& s, db::Connection& conexion, std::string_view nombre,
                                 std::int64_t valor, std::int64_t numero, bool nadaGrabado) {
    MostrarFueraDeGrabacion(s, conexion,
                            textoNumeracionMenorQueUno(nombre, valor, numero) +
                                (nadaGrabado ? std::string(kCrLf) + "No se grabó nada." : std::string()),
                            ui::msg::Exclamation, "Numerador Agotado");
}

void AvisarNumeradorMenorQueUno(Session& s, db::Connection& conexion, std::string_view tabla,
                                std::string_view clave, std::string_view campo, std::int64_t valor,
                                std::int64_t numero) {
    MostrarFueraDeGrabacion(s, conexion, textoMenorQueUno(clave, valor, numero, tabla, campo),
                            ui::msg::Exclamation, "Numerador Agotado");
}

void AvisarNumeroOcupado(Session& s, db::Connection& conexion, const std::string& que,
                         const std::string& numerador) {
    MostrarFueraDeGrabacion(s, conexion,
                            que + " ya existe: " + numerador +
                                " quedó atrás de lo grabado.\rNo se grabó nada. Avise por favor a su "
                                "Administrador para que corrija el numerador.",
                            ui::msg::Exclamation, "Numerador atrasado");
}

bool ExisteNumeradorSucursal(Session& s, std::int16_t sucursal, std::string_view numerador) {
    try {
        if (!s.GLO_ConexionADO) return false;
        return !s.GLO_ConexionADO
                    ->query(
                        "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?",
                        {db::Value(sucursal), db::Value(numerador)})
                    .eof();
    } catch (const std::exception&) {
        return false;
    }
}

std::int32_t ObtenerProximoNumeroSucursal(Session& s, std::int16_t sucursal, std::string_view numerador) {
    try {
        if (!s.GLO_ConexionADO) return 0;
        db::Value v = s.GLO_ConexionADO->scalar(
            "SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?",
            {db::Value(sucursal), db::Value(numerador)});
        return v.isNull() ? 0 : v.toInt32() + 1;
    } catch (const std::exception&) {
        return 0;
    }
}

namespace {

// A numbering that can run out, as its boxes name it ("talonario de comprobantes FC de la sucursal 3,
// letra A", "numerador de liquidaciones de la UEN 1") and as it is read again to tell why it gave no
// number: `consulta` gives its last number and its final one (0 or Null: none) by `clave`.
struct Numeracion {
    std::string nombre;
    std::string_view consulta;
    db::Params clave;
    // A voucher book is given by the Administrator; a settlement counter is created by its first number.
    bool inexistenteEsFalta;
    // Told in its own words only when it stands below 0 (the identifications' counter): any other failure
    // is the save's, told by the save error box.
    bool soloMenorQueUno = false;
};

Numeracion libroComprobantes(std::string_view tipo, std::string_view letra, std::int16_t sucursal) {
    const db::Value conLetra{std::string(letra)};
    return {nombreTalonario(tipo, sucursal, &conLetra),
            "SELECT TCO_NUMEROINICIO, TCO_NUMEROFINAL FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND "
            "TCO_SUCURSAL = ? AND TCO_LETRA = ?",
            {db::Value(tipo), db::Value(sucursal), db::Value(letra)},
            true};
}

Numeracion numeradorLiquidaciones(std::int16_t uen) {
    return {"numerador de liquidaciones de la UEN " + std::to_string(uen),
            "SELECT LNU_VALOR, LNU_TOPE FROM LIQUIDACIONESNUM WHERE LNU_CODIGOUEN = ?",
            {db::Value(uen)},
            false};
}

const Numeracion& numeradorIdentificaciones() {
    static const Numeracion n{"numerador de identificaciones",
                              "SELECT PAR_IDENTIFICACION FROM PARAMETROSGRALES WHERE PAR_REGISTRO = 1",
                              {},
                              false,
                              true};
    return n;
}

// A numbering read again on the lock connection of `conexion` that stands below 0: told in its box
// ("No se grabó nada." after it when `nadaGrabado`), true. False, with nothing shown, when it does not or
// cannot be read.
bool avisarSiBajoCero(Session& s, db::Connection& conexion, const Numeracion& numeracion, bool nadaGrabado) {
    std::int64_t ultimo = 0;
    try {
        db::RecordSet rs =
            conexion.lockConnection().query(std::string(numeracion.consulta), numeracion.clave);
        if (rs.eof()) return false;
        ultimo = numeroONulo(rs.field(0));
    } catch (const std::exception&) {
        return false;
    }
    if (ultimo >= 0) return false;
    AvisarNumeracionMenorQueUno(s, conexion, numeracion.nombre, ultimo, ultimo + 1, nadaGrabado);
    return true;
}

// Why a numbering gave no number, in the program's words naming it: another station holds it, it
// does not exist, it has no number left, or anything else (then the engine's words are the detail).
// It is read on the lock connection of `conexion` (nullptr: none to read on): after a failed
// statement a PostgreSQL save answers nothing more. Nothing is written.
void avisarSinNumero(Session& s, db::Connection* conexion, const Numeracion& numeracion,
                     std::exception_ptr error) {
    const std::string& nombre = numeracion.nombre;
    std::string detalle;
    if (error) try {
            std::rethrow_exception(error);
        } catch (const db::LockTimeout& e) {
            MostrarRegistroTomado(s, TextoRegistroTomado(e, "el " + nombre), e.what());
            return;
        } catch (const std::exception& e) {
            const PalabrasError p = PalabrasDe(e);
            detalle = p.delMotor.empty() ? p.propias : p.delMotor;
        }
    const std::string noSeGrabo = std::string(kCrLf) + "No se grabó nada.";
    try {
        if (conexion) {
            db::RecordSet rs =
                conexion->lockConnection().query(std::string(numeracion.consulta), numeracion.clave);
            if (rs.eof() && numeracion.inexistenteEsFalta) {
                s.host.msgBox("No existe el " + nombre + "." + kCrLf +
                                  "Avise por favor a su Administrador para que lo dé de alta." + noSeGrabo,
                              ui::msg::Exclamation, "Talonario Inexistente");
                return;
            }
            const std::int64_t ultimo = rs.eof() ? 0 : numeroONulo(rs.field(0));
            const std::int64_t final = rs.eof() ? 0 : numeroONulo(rs.field(1));
            const bool alFinal = final != 0 && ultimo >= final;
            if (alFinal || ultimo >= std::numeric_limits<std::int32_t>::max()) {
                s.host.msgBox("El " + nombre + " no tiene más números: ya dio el " + std::to_string(ultimo) +
                                  (alFinal ? ", su número final." : ", el más alto que admite.") + kCrLf +
                                  "Solicite mas números a su Administrador y luego reintente." + noSeGrabo,
                              ui::msg::Exclamation, "Numerador Agotado");
                return;
            }
            if (!rs.eof() && ultimo < 0) {
                s.host.msgBox(textoNumeracionMenorQueUno(nombre, ultimo, ultimo + 1) + noSeGrabo,
                              ui::msg::Exclamation, "Numerador Agotado");
                return;
            }
        }
    } catch (const std::exception& e) {
        if (detalle.empty()) detalle = e.what();
    }
    s.host.msgBox("No se pudo obtener el próximo número del " + nombre + "." + noSeGrabo +
                      " Avise por favor a su Administrador.",
                  ui::msg::Critical, "Mensaje de Error", detalle);
}

// Inside a save on Graba_conexion, a numbering that stands below 0 told in its box, which says that
// nothing was saved: the failure is the last run-time error, told (no box of the save repeats it).
bool marcarAvisado(Session& s, const Numeracion& numeracion) {
    if (!s.Graba_conexion || !avisarSiBajoCero(s, *s.Graba_conexion, numeracion, true)) return false;
    s.Err.Number = kErrorSinNumero;
    s.Err.Description = "No se obtuvo el número del " + numeracion.nombre;
    s.Err.Avisado = true;
    return true;
}

// A next-number procedure through the save protocol: prepared in ElQuery, run by Grabar, its one
// output in ParametrosSalida. An error while preparing is raised with the procedure's name. The
// number of a numbering that can run out (`numeracion`) that cannot be drawn is told naming it (the
// identifications only when their counter stands below 0); the others with the save error box.
bool proximoNumeroRdo(Session& s, const char* proceso, std::string_view sql,
                      const std::vector<db::Value>& entradas, std::int32_t& numero,
                      const Numeracion* numeracion = nullptr) {
    try {
        if (!s.Graba_conexion)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "Graba_conexion no está abierta");
        s.ElQuery = rdoQuery(*s.Graba_conexion, sql, *s.Catalogo);
        for (std::size_t i = 0; i < entradas.size(); ++i)
            s.ElQuery(static_cast<int>(i) + 1).Value = entradas[i];
    } catch (const std::exception& e) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = proceso;
        throw ErrorDe(e, NumeroErrorRDO(e));
    }
    s.ParametrosSalida.assign(1, db::Value{});
    InformeGrabacion informar;
    if (numeracion)
        informar = [&s, numeracion](const db::Value&, std::exception_ptr error) {
            if (numeracion->soloMenorQueUno) return marcarAvisado(s, *numeracion);
            avisarSinNumero(s, s.Graba_conexion.get(), *numeracion, error);
            return true;
        };
    if (!Grabar(s, s.ParametrosSalida, informar)) return false;
    if (s.ParametrosSalida[0].isNull()) {
        // No number, no save: the procedure said success (internal number 0) but gave none, and a 0
        // must never be written in its place.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = proceso;
        s.Err.Number = config::kErrorUsoNoValidoDeNull;
        s.Err.Description = kSinNumero;
        ++s.PasosFallidos;
        if (numeracion && !numeracion->soloMenorQueUno)
            avisarSinNumero(
                s, s.Graba_conexion.get(), *numeracion,
                std::make_exception_ptr(config::ErrorEjecucion(config::kErrorUsoNoValidoDeNull, kSinNumero)));
        else
            MostrarErrorGrabacion(s, 0);
        return false;
    }
    const std::int32_t dado = s.ParametrosSalida[0].toInt32();
    if (numeracion && dado < 1) {
        // A numbering's numbers begin at 1: one below is none, told naming it, and the save cannot commit.
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = proceso;
        ++s.PasosFallidos;
        if (!numeracion->soloMenorQueUno) {
            avisarSinNumero(s, s.Graba_conexion.get(), *numeracion, nullptr);
        } else if (!marcarAvisado(s, *numeracion)) {
            s.Err.Number = kErrorRdo;
            s.Err.Description = "El número dado es menor que 1";
            MostrarErrorGrabacion(s, 0);
        }
        return false;
    }
    numero = dado;
    return true;
}

bool numeroComprobanteAdo(Session& s, ConexionADO& conexion, const char* proceso, std::string_view tipo,
                          std::string_view letra, std::int16_t sucursal, const db::DateTime& fecha,
                          std::int32_t& numero) {
    try {
        IniciarSP(s, "GETS_PROX_NRO_TIPOCOMPR");
        AgregarArgumentoSP(s, db::adVarChar, 1, db::Value(tipo));
        AgregarArgumentoSP(s, db::adVarChar, 1, db::Value(letra));
        AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(sucursal));
        AgregarArgumentoSP(s, db::adVarChar, 1, db::Value(fecha.yyyymmdd()));
        AgregarArgumentoSP(s, db::adInteger, 2, db::Value(numero));
        const Numeracion libro = libroComprobantes(tipo, letra, sucursal);
        std::exception_ptr error;
        if (!s.GLO_SQLADO.ExecSP(conexion, false, 0, error)) {
            avisarSinNumero(s, conexion.get(), libro, error);
            return false;
        }
        if (s.GLO_RetornosSP.size() < 2 || s.GLO_RetornosSP[1].isNull()) {
            const config::ErrorEjecucion sinNumero(config::kErrorUsoNoValidoDeNull, kSinNumero);
            s.GLO_SQLADO.FallaSP(conexion, sinNumero, false);
            avisarSinNumero(s, conexion.get(), libro, std::make_exception_ptr(sinNumero));
            return false;
        }
        const std::int32_t dado = s.GLO_RetornosSP[1].toInt32();
        if (dado < 1) {
            const config::ErrorEjecucion menor(kErrorRdo, "El número dado es menor que 1");
            s.GLO_SQLADO.FallaSP(conexion, menor, false);
            avisarSinNumero(s, conexion.get(), libro, nullptr);
            return false;
        }
        numero = dado;
        return true;
    } catch (const std::exception& e) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = proceso;
        throw ErrorDe(e, NumeroErrorADO(e));
    }
}

void errorIdentificacion(Session& s, const char* funcion, const std::exception& e) {
    PalabrasError p = PalabrasDe(e);
    s.host.msgBox(std::string("Error al Procesar Obtener Identificación - ") + "\r" + "Función " + funcion +
                      " " + "\r" + "Error Nº: " + std::to_string(NumeroErrorADO(e)) + p.tras("-"),
                  ui::msg::Critical, "Atención", p.delMotor);
}

}  // namespace

bool ObtenerIdentificacion(Session& s, std::int32_t& identificacion) {
    return proximoNumeroRdo(s, "ObtenerIdentificacion", "{? = call GETS_PROX_IDENTIFICACION (?, ?)}",
                            {db::Value(std::int16_t{1}), db::Value(identificacion)}, identificacion,
                            &numeradorIdentificaciones());
}

bool ObtenerIdentificacion_ADO(Session& s, std::int32_t& identificacion, db::Connection* conexion) {
    try {
        db::Connection* c = conexion ? conexion : s.GLO_ConexionNegocio.get();
        if (!c)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido,
                                         "GLO_ConexionNegocio no está abierta");
        db::CallResult r = s.Catalogo->call(*c, "GETS_PROX_IDENTIFICACION",
                                            {db::Value(std::int16_t{1}), db::Value(identificacion)});
        if (r.outputs.empty() || r.outputs[0].isNull() || r.outputs[0].toInt32() < 1) {
            // The caller's save goes on or not as it decides: its box says what was saved.
            if (avisarSiBajoCero(s, *c, numeradorIdentificaciones(), false)) return false;
            throw config::ErrorEjecucion(kErrorRdo, "GETS_PROX_IDENTIFICACION no devolvió la identificación");
        }
        identificacion = r.outputs[0].toInt32();
        return true;
    } catch (const std::exception& e) {
        errorIdentificacion(s, "ObtenerIdentificacion_ADO", e);
        return false;
    }
}

bool ObtenerIdentificacion_SQLADO(Session& s, std::int32_t& identificacion) {
    try {
        IniciarSP(s, "GETS_PROX_IDENTIFICACION");
        AgregarArgumentoSP(s, db::adSmallInt, 1, db::Value(std::int16_t{1}));
        AgregarArgumentoSP(s, db::adInteger, 2, db::Value(identificacion));
        if (!s.GLO_SQLADO.ExecSP(s.GLO_ConexionTransaccion, false)) return false;
        if (s.GLO_RetornosSP.size() < 2 || s.GLO_RetornosSP[1].isNull() ||
            s.GLO_RetornosSP[1].toInt32() < 1) {
            // The save cannot go on with the identification it holds: it can no longer be committed.
            const config::ErrorEjecucion sinNumero(config::kErrorUsoNoValidoDeNull, kSinNumero);
            s.GLO_SQLADO.FallaSP(s.GLO_ConexionTransaccion, sinNumero, false);
            if (!s.GLO_ConexionTransaccion ||
                !avisarSiBajoCero(s, *s.GLO_ConexionTransaccion, numeradorIdentificaciones(), true))
                errorIdentificacion(s, "ObtenerIdentificacion_SQLADO", sinNumero);
            return false;
        }
        identificacion = s.GLO_RetornosSP[1].toInt32();
        return true;
    } catch (const std::exception& e) {
        errorIdentificacion(s, "ObtenerIdentificacion_SQLADO", e);
        return false;
    }
}

bool ObtenerNumeroComprobante(Session& s, std::string_view tipo, std::string_view letra,
                              std::int16_t sucursal, const db::DateTime& fecha, std::int32_t& numero) {
    const Numeracion libro = libroComprobantes(tipo, letra, sucursal);
    return proximoNumeroRdo(
        s, "ObtenerNumeroComprobante", "{?=CALL GETS_PROX_NRO_TIPOCOMPR(?,?,?,?,?)}",
        {db::Value(tipo), db::Value(letra), db::Value(sucursal), db::Value(fecha), db::Value(numero)}, numero,
        &libro);
}

bool ObtenerNumeroComprobante_ADO(Session& s, std::string_view tipo, std::string_view letra,
                                  std::int16_t sucursal, const db::DateTime& fecha, std::int32_t& numero) {
    return numeroComprobanteAdo(s, s.GLO_ConexionNegocio, "ObtenerNumeroComprobante_ADO", tipo, letra,
                                sucursal, fecha, numero);
}

bool ObtenerNumeroComprobante_SQLADO(Session& s, std::string_view tipo, std::string_view letra,
                                     std::int16_t sucursal, const db::DateTime& fecha, std::int32_t& numero) {
    return numeroComprobanteAdo(s, s.GLO_ConexionTransaccion, "ObtenerNumeroComprobante_SQLADO", tipo, letra,
                                sucursal, fecha, numero);
}

bool ObtenerNumeroLiquidacion(Session& s, std::int16_t uen, std::int32_t& numero) {
    const Numeracion contador = numeradorLiquidaciones(uen);
    return proximoNumeroRdo(s, "ObtenerNumeroLiquidacion", "{?=CALL GETS_PROX_NRO_LIQUIDACION(?,?)}",
                            {db::Value(uen), db::Value(numero)}, numero, &contador);
}

db::DateTime ObtenerFechaVigenciaImplementacion(Session& s, std::int16_t codigo) {
    try {
        if (!s.conexion)
            throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion no está abierta");
        db::Value v = s.conexion->scalar(
            "SELECT IFH_FECHAVIGENCIA FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = ?", {db::Value(codigo)});
        if (!v.isNull()) return v.toDate();
    } catch (const std::exception&) {
    }
    s.host.msgBox(
        std::string("No se ha encontrado la fecha de vigencia de esta implementación.") + "\r" +
            "Se habilitará la vigencia desde el inicio del sistema, pero dependiendo de los períodos "
            "que utilice, podrá obtener datos incorrectos o errores del sistema y comportamientos no "
            "deseados." +
            "\r\r" + "Avise esta situación a Kelvora " + s.TelefonoSoporte,
        ui::msg::Critical, "Atención");
    return db::DateTime::date(1900, 1, 1);
}

CondicionNumerador CondicionLibro(db::Connection& conexion, std::string_view tipo, std::int16_t sucursal) {
    CondicionNumerador libro{{"TCO_TIPO", db::Value(std::string(tipo))},
                             {"TCO_SUCURSAL", db::Value(sucursal)}};
    const db::Value letra =
        conexion.scalar("SELECT MIN(TCO_LETRA) FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
                        {libro[0].second, libro[1].second});
    if (!letra.isNull()) libro.push_back({"TCO_LETRA", letra});
    return libro;
}

}  // namespace data
