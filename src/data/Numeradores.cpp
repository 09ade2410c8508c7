#include "data/Numeradores.h"

#include "data/Bloqueos.h"
#include "data/Errores.h"
#include "data/Grabacion.h"

#include <array>
#include <cctype>
#include <limits>
#include <optional>

namespace data {
namespace {

constexpr const char* kCrLf = "\r\n";

// The counters the program advances: table, key columns in their declared order, counter column,
// and the prefix of the six warning columns (only the three numbered ranges have them).
struct ParNumerador {
    std::string_view tabla;
    std::array<std::string_view, 2> claves;
    std::size_t cantidadClaves;
    std::string_view contador;
    std::string_view avisos;
};

constexpr std::array<ParNumerador, 7> kNumeradores{{
    {"IENUMERADORES", {"NUM_CLAVE", ""}, 1, "NUM_VALOR", "NUM_"},
    {"IESUCURSALESNUM", {"SUN_CODIGO", "SUN_NUMERADOR"}, 2, "SUN_VALOR", "SUN_"},
    {"IETCOMPROBSUC", {"TCO_TIPO", "TCO_SUCURSAL"}, 2, "TCO_NUMEROINICIO", "TCO_"},
    {"IECONCONTABLESGRU", {"GCT_CODIGO", ""}, 1, "GCT_NUMERADOR", ""},
    {"IECTBCASHFLOWMANGRU", {"GMF_CODIGO", ""}, 1, "GMF_NUMERADOR", ""},
    {"IECTBCASHFLOWVAL", {"CFV_NUMEROCASHFLOW", ""}, 1, "CFV_NUMERADOR", ""},
    {"IECAJAS", {"CAJ_SUCURSAL", "CAJ_CODIGO"}, 2, "CAJ_NUMERADOR", ""},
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

// The row's condition as the message shows it ("SUN_CODIGO = 1 and SUN_NUMERADOR = 'X'").
std::string textoCondicion(const ParNumerador* par, const std::vector<db::Value>& clave) {
    std::string t;
    for (std::size_t i = 0; i < clave.size(); ++i) {
        if (i) t += " and ";
        if (par && i < par->cantidadClaves) t += std::string(par->claves[i]) + " = ";
        t += clave[i].type() == db::Type::Text ? "'" + clave[i].toText() + "'" : clave[i].toText();
    }
    return t;
}

std::string whereDe(const ParNumerador& par) {
    std::string w;
    for (std::size_t i = 0; i < par.cantidadClaves; ++i) {
        if (i) w += " AND ";
        w += std::string(par.claves[i]) + " = ?";
    }
    return w;
}

std::int64_t numeroONulo(const db::Value& v) { return v.isNull() ? 0 : v.toInt32(); }
std::string fechaONada(const db::Value& v) { return v.isNull() ? std::string() : v.toDate().ddmmyyyy(); }

std::string lineasTablaClaveCampo(std::string_view tabla, std::string_view clave, std::string_view campo) {
    return std::string(kCrLf) + "TABLA=" + std::string(tabla) + kCrLf + "CLAVE=" + std::string(clave) + kCrLf +
           "CAMPO=" + std::string(campo);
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

}  // namespace

std::int32_t IEObtenerNumerador(Session& s, db::Connection& conexion, std::string_view base, std::string_view tabla,
                                std::string_view claveBloqueo, const std::vector<db::Value>& claveNumerador,
                                std::string_view tarea, std::string_view campoNumerador, std::string_view campoTope,
                                bool postIncremento) {
    const ParNumerador* par = buscarNumerador(tabla, campoNumerador);
    auto inexistente = [&] {
        MostrarFueraDeGrabacion(s, conexion,
                                std::string("Numerador Inexistente") + kCrLf + "Campo Numerador=" +
                                    std::string(tabla) + " - " + textoCondicion(par, claveNumerador),
                                ui::msg::Critical, "Mensaje de Error");
    };
    if (!par || claveNumerador.size() != par->cantidadClaves || (!campoTope.empty() && !esNombreDeColumna(campoTope))) {
        inexistente();
        return -1;
    }
    const bool enGrabacion = conexion.inTransaction();
    const bool postgres = conexion.engine() == db::Engine::PostgreSQL;
    const std::string where = whereDe(*par);
    const db::Params clave(claveNumerador.begin(), claveNumerador.end());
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
            if (postgres)
                conexion.query("SELECT " + std::string(par->contador) + " FROM " + std::string(par->tabla) +
                                   " WHERE " + where + " FOR UPDATE",
                               clave);
            if (!IEBloquearReg(s, base, tabla, claveBloqueo, tarea)) return -1;
            tomoBloqueo = true;
            if (!enGrabacion && !postgres) propia.emplace(conexion);

            std::vector<std::string> claves(par->claves.begin(), par->claves.begin() + par->cantidadClaves);
            db::RecordSet rs = conexion.openForUpdate(par->tabla, claves, where, clave);
            if (rs.eof()) {
                propia.reset();
                liberar();
                inexistente();
                return -1;
            }
            std::int64_t valor = rs[par->contador].toInt32();
            std::int64_t numero = postIncremento ? valor : valor + 1;
            std::int64_t siguiente = postIncremento ? numero + 1 : numero;
            if (siguiente > std::numeric_limits<std::int32_t>::max()) throw ErrorEjecucion(6, "Desbordamiento");

            std::optional<std::int64_t> limite;
            if (!campoTope.empty() && !rs[campoTope].isNull()) limite = rs[campoTope].toInt32();
            if (limite && *limite < numero) {
                std::string texto = "El Numerador " + std::string(claveBloqueo) + " supera el límite asignado." +
                                    kCrLf + "Solicite mas números a su Administrador y luego reintente." +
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
            for (const Aviso& a : avisos) MostrarFueraDeGrabacion(s, conexion, a.texto, ui::msg::Exclamation, a.titulo);
            liberar();
            return static_cast<std::int32_t>(numero);
        }
    } catch (const std::exception& e) {
        liberar();
        MostrarFueraDeGrabacion(s, conexion,
                                "Numero: " + std::to_string(NumeroErrorRDO(e)) + kCrLf + e.what(),
                                ui::msg::Critical, "Mensaje de Error");
        return -1;
    }
}

bool ExisteNumeradorSucursal(Session& s, std::int16_t sucursal, std::string_view numerador) {
    try {
        if (!s.GLO_ConexionADO) return false;
        return !s.GLO_ConexionADO
                    ->query("SELECT SUN_VALOR FROM IESUCURSALESNUM WHERE SUN_CODIGO = ? AND SUN_NUMERADOR = ?",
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

bool ObtenerIdentificacion(Session& s, std::int32_t& identificacion) {
    try {
        s.ElQuery = rdoQuery(*s.Graba_conexion, "{? = call GETS_PROX_IDENTIFICACION (?, ?)}", *s.Catalogo);
        s.ElQuery(1).Value = db::Value(std::int16_t{1});
        s.ElQuery(2).Value = db::Value(identificacion);
    } catch (const std::exception& e) {
        if (s.ProcesoGrabacion.empty()) s.ProcesoGrabacion = "ObtenerIdentificacion";
        throw ErrorDe(e, NumeroErrorRDO(e));
    }
    s.ParametrosSalida.assign(1, db::Value{});
    if (!Grabar(s, s.ParametrosSalida)) return false;
    identificacion = s.ParametrosSalida[0].toInt32();
    return true;
}

db::DateTime ObtenerFechaVigenciaImplementacion(Session& s, std::int16_t codigo) {
    try {
        db::Value v = s.conexion->scalar("SELECT IFH_FECHAVIGENCIA FROM IMPLEMENTACIONESFECHA WHERE IFH_CODIGO = ?",
                                         {db::Value(codigo)});
        if (!v.isNull()) return v.toDate();
    } catch (const std::exception&) {
    }
    s.host.msgBox(std::string("No se ha encontrado la fecha de vigencia de esta implementación.") + "\r" +
                      "Se habilitará la vigencia desde el inicio del sistema, pero dependiendo de los períodos "
                      "que utilice, podrá obtener datos incorrectos o errores del sistema y comportamientos no "
                      "deseados." +
                      "\r\r" + "Avise esta situación a Kelvora " + s.TelefonoSoporte,
                  ui::msg::Critical, "Atención");
    return db::DateTime::date(1900, 1, 1);
}

}  // namespace data
