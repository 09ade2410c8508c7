/*
 * Decides whether a user may run an object or handle an entity, from restriction rows, level rows
 * and, when a level asks for it, a supervisor's password. The check of an object goes through the
 * security-definition prompt, the type "7" restriction and the levels, in that order, and the
 * first refusal ends it. The supervisor dialog hands its answer back through GLO_Respuesta in the
 * session. Checks read through the session's read connection, while the registration of objects
 * works on Graba_conexion inside a transaction that must already be open.
 */
#include "security/Permisos.h"

#include "data/ClaveUsuario.h"
#include "data/Grabacion.h"
#include "data/Numeradores.h"
#include "forms/Aperturas.h"
#include "platform/os/Text.h"
#include "security/MFRMAutorizaTransaccion.h"

#include <memory>
#include <optional>

namespace permisos {
namespace {

constexpr const char* kAdvertencia = "Advertencia";
constexpr const char* kNoAutorizado = "Usuario NO AUTORIZADO a ejecutar la Transaccion Seleccionada";

db::Connection& lectura(data::Session& s) {
    return ConexionLectura(s);
}

void advertir(data::Session& s, const std::string& texto) {
    s.host.msgBox(texto, ui::msg::Critical, kAdvertencia);
}

// A null level counts as 0, the value the level check also reports for an object without a row.
std::int16_t nivel(const db::Value& v) {
    return v.isNull() ? std::int16_t{0} : v.toInt16();
}

// The first restriction row of the entity at one level of users, or nothing.
std::optional<std::string> restriccionEntidad(db::Connection& c, std::int16_t uen, std::string_view usuario,
                                              std::string_view tipo, std::string_view c1, std::string_view c2,
                                              std::string_view c3, std::string_view c4) {
    db::RecordSet rs = c.query(
        "SELECT SUC_INCLUYEEXCLUYE FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND SUC_USUARIO = "
        "? "
        "AND SUC_TIPOENTIDAD = ? AND SUC_CAMPO1ENTIDAD = ? AND SUC_CAMPO2ENTIDAD = ? AND SUC_CAMPO3ENTIDAD = "
        "? "
        "AND SUC_CAMPO4ENTIDAD = ?",
        {db::Value(uen), db::Value(usuario), db::Value(tipo), db::Value(c1), db::Value(c2), db::Value(c3),
         db::Value(c4)});
    // No value means that this level of users says nothing about the entity, so the caller may ask
    // a wider one. A row that exists ends that search, whatever its text.
    if (rs.eof()) return std::nullopt;
    return rs[0].toText();
}

// A row of the user's own restrictions of one entity type; nullopt fields match any value.
bool existeRestriccion(db::Connection& c, std::int16_t uen, std::string_view usuario, std::string_view tipo,
                       std::optional<std::string_view> c1, std::optional<std::string_view> c2,
                       std::string_view operacion, std::string_view incluyeExcluye) {
    std::string sql =
        "SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND SUC_USUARIO = ? AND "
        "SUC_TIPOENTIDAD = ? AND SUC_OPERACION = ? AND SUC_INCLUYEEXCLUYE = ?";
    db::Params p{db::Value(uen), db::Value(usuario), db::Value(tipo), db::Value(operacion),
                 db::Value(incluyeExcluye)};
    // Parameters bind by position, so each optional condition adds its text and its value in the
    // same step, after the five fixed ones. With field 1 = "TODAS" and field 2 left open, only the
    // first block runs and the query has six values.
    if (c1) {
        sql += " AND SUC_CAMPO1ENTIDAD = ?";
        p.emplace_back(*c1);
    }
    if (c2) {
        sql += " AND SUC_CAMPO2ENTIDAD = ?";
        p.emplace_back(*c2);
    }
    return c.scalar(sql, p).toInt32() > 0;
}

// Types "1", "2", "3" and "7": an exclusion of the operation (or of every operation, "T") that an
// inclusion of the same fields lifts.
bool restriccionPorCampos(db::Connection& c, std::int16_t uen, std::string_view usuario,
                          std::string_view tipo, std::string_view c1, std::string_view c2,
                          std::string_view operacion) {
    using Campos = std::pair<std::optional<std::string_view>, std::optional<std::string_view>>;
    // With both fields given, only the exact pair is looked up. With field 1 = "5" and field 2
    // empty, three keys are tried: "5" with "TODAS", "5" with an empty field 2, and "TODAS" with
    // whatever field 2 holds.
    std::vector<Campos> claves;
    if (!c1.empty() && !c2.empty())
        claves = {{c1, c2}};
    else  // a deposit has one field: its rows are stored with field 2 empty and must match too
        claves = {{c1, std::string_view("TODAS")},
                  {c1, std::string_view()},
                  {std::string_view("TODAS"), std::nullopt}};
    // Tries each key with the requested operation and then with "T", stopping at the first row
    // found. Three keys therefore cost up to six queries for one value of ie.
    auto buscar = [&](std::string_view ie) {
        for (const Campos& k : claves)
            for (std::string_view op : {operacion, std::string_view("T")})
                if (existeRestriccion(c, uen, usuario, tipo, k.first, k.second, op, ie)) return true;
        return false;
    };
    // Without an exclusion the answer is allowed and the second search does not run. For operation
    // "B", an "E" row stored for "T" refuses; adding an "I" row for "B" on the same fields makes
    // the second search succeed and allows it again.
    return !buscar("E") || buscar("I");
}

}  // namespace

bool VerificarPermisoTransaccion(data::Session& s, std::string_view modulo, std::string_view formulario,
                                 std::string_view objeto, std::int32_t indice, std::string_view modo) {
    std::string m = modo.empty() ? "I" : std::string(modo);
    // True here means that the user chose to define the object's security instead of running it,
    // so the object must not run this time.
    if (DefinirSeguridadObjeto(s, modulo, formulario, objeto, indice)) return false;
    if (!VerificarAutorizacionEntidad(s, s.GLO_CodigoUEN, s.GLO_Usuario, "7", modulo, formulario, objeto,
                                      std::to_string(indice), m))
        return false;
    // The three session levels are passed by reference: a passed check leaves the object's levels
    // in them and a refusal here leaves zeros. A refusal in the steps above returns before this
    // call, which then does not touch them.
    return VerificarNivelTransaccion(s, modulo, formulario, objeto, indice, s.GLO_NivelUsuario,
                                     s.GLO_NivelVisible, s.GLO_NivelEnabled, s.GLO_NivelContrasenia, m);
}

bool DefinirSeguridadObjeto(data::Session& s, std::string_view modulo, std::string_view formulario,
                            std::string_view objeto, std::int32_t indice) {
    // Sessions not marked "S" leave before any box is shown, and the permission check goes on as
    // usual.
    if (s.GLO_DefineSeguridad != "S") return false;
    const bool menu = formulario == "MFRMMenuPrincipal";
    const std::string detalle =
        menu ? std::string()
             : std::string("\r\n\r\nNombre:") + std::string(objeto) + "\r\nIndice:" + std::to_string(indice);
    // The second button is the default, so pressing Enter by reflex answers No and the object's
    // normal check continues.
    const int flags = ui::msg::YesNo | ui::msg::Critical | ui::msg::DefaultButton2;
    std::string pregunta =
        menu ? "¿ Define Seguridad para esta Opción de Menú ?" : "¿ Define Seguridad para éste Objeto ?";
    if (s.host.msgBox(pregunta + detalle, flags, kAdvertencia) != ui::MsgResult::Yes) return false;
    // This second question only chooses the form: Yes opens the levels of the object, anything
    // else opens the restrictions by user. Both receive the object's identity as initial
    // properties, matched by name, so a renamed field in either form must be renamed here too.
    if (s.host.msgBox("¿ Define Seguridad por Niveles ?" + detalle, flags, kAdvertencia) ==
        ui::MsgResult::Yes) {
        forms::Apertura a{s, "MFRMGrillaTransacciones"};
        a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                         {"LOC_Accion", db::Value("U")},
                         {"FTXTNombreFormulario", db::Value(std::string(formulario))},
                         {"FTXTNombreObjeto", db::Value(std::string(objeto))},
                         {"FPLIIndexObjeto", db::Value(std::to_string(indice))}};
        forms::AbrirFormularioOAvisar(a);
    } else {
        s.GLO_Modo.clear();
        forms::Apertura a{s, "MFRMGrillaUsuarioRestriccionesMenu"};
        a.propiedades = {{"PrimeraActivacion", db::Value(true)},
                         {"FTXTSubsistema", db::Value(std::string(modulo))},
                         {"FTXTNombreFormulario", db::Value(std::string(formulario))},
                         {"FTXTNombreObjeto", db::Value(std::string(objeto))},
                         {"FPLIIndexObjeto", db::Value(std::to_string(indice))}};
        forms::AbrirFormularioOAvisar(a);
    }
    // One Yes to the first question is enough for this answer, whichever form was opened.
    return true;
}

bool VerificarAutorizacionEntidad(data::Session& s, std::int16_t uenUsuario, std::string_view usuario,
                                  std::string_view tipoEntidad, std::string_view campo1,
                                  std::string_view campo2, std::string_view campo3, std::string_view campo4,
                                  std::string_view modo) {
    db::Connection& c = lectura(s);
    db::RecordSet u = c.query(
        "SELECT USU_SUPERVISOR, USU_DEFINESEGURIDAD FROM SEG_USUARIOS WHERE USU_UENUSUARIO = ? AND "
        "USU_USUARIO = ?",
        {db::Value(uenUsuario), db::Value(usuario)});
    // Both marks are needed to pass without looking at restrictions; a supervisor who does not
    // define security goes through the normal search. This skips only the entity check:
    // VerificarPermisoTransaccion still compares the levels afterwards.
    if (!u.eof() && u[0].toText() == "S" && u[1].toText() == "S") return true;
    // Mode "B" suppresses the messages and does not change the answer.
    const bool silencioso = modo == "B";

    // For these three types the default is reversed: without a row the answer is refused, and rows
    // of the UEN or of everyone are not looked up.
    if (tipoEntidad == "8" || tipoEntidad == "9" || tipoEntidad == "0") {
        // Only the user's own row authorises these.
        if (restriccionEntidad(c, uenUsuario, usuario, tipoEntidad, campo1, campo2, campo3, campo4))
            return true;
        if (!silencioso)
            advertir(s, tipoEntidad == "8"   ? "Usuario NO AUTORIZADO a ingresar a una Cuenta Segura"
                        : tipoEntidad == "9" ? "Usuario NO AUTORIZADO a autorizar POP's"
                                             : "Usuario NO AUTORIZADO a autorizar SAR's");
        return false;
    }
    // The most specific level that mentions the entity decides: the user, the user's UEN, everyone.
    std::optional<std::string> fila =
        restriccionEntidad(c, uenUsuario, usuario, tipoEntidad, campo1, campo2, campo3, campo4);
    // Wider levels are read only while nothing has been found, so the order of these lookups is
    // the rule itself. If the user has an "I" row and the UEN an "E" row, the first lookup already
    // answered and the user is allowed; swapping them would cancel personal exceptions.
    if (!fila) fila = restriccionEntidad(c, uenUsuario, "", tipoEntidad, campo1, campo2, campo3, campo4);
    if (!fila) fila = restriccionEntidad(c, 0, "", tipoEntidad, campo1, campo2, campo3, campo4);
    // Only "E" refuses. An entity that none of the three levels mentions falls through to allowed.
    if (fila && *fila == "E") {
        if (!silencioso) advertir(s, kNoAutorizado);
        return false;
    }
    return true;
}

bool VerificarNivelTransaccion(data::Session& s, std::string_view modulo, std::string_view formulario,
                               std::string_view objeto, std::int32_t indice, std::int16_t nivelUsuario,
                               std::int16_t& nivelVisible, std::int16_t& nivelEnabled,
                               std::int16_t& nivelContrasenia, std::string_view modo) {
    // Cleared before reading, so a refusal or an object without a row does not leave the caller
    // with the levels of the object checked before.
    nivelVisible = nivelEnabled = nivelContrasenia = 0;
    // An index of -1 is looked up as 0, the same value RegistrarTransaccionesMenu stores for a
    // menu item with a negative index. The two conversions must stay alike or such items would not
    // find their row.
    db::RecordSet rs = lectura(s).query(
        "SELECT TNS_NIVELVISIBLE, TNS_NIVELENABLED, TNS_NIVELCONTRASENIA FROM SEG_TRANSACCIONES WHERE "
        "TNS_NOMBRESUBSISTEMA = ? AND TNS_NOMBREFORMULARIO = ? AND TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO "
        "= ?",
        {db::Value(modulo), db::Value(formulario), db::Value(objeto),
         db::Value(static_cast<std::int16_t>(indice == -1 ? 0 : indice))});
    if (rs.eof()) return true;
    std::int16_t visible = nivel(rs[0]), enabled = nivel(rs[1]), contrasenia = nivel(rs[2]);
    // Outside mode "I" the levels refuse nothing: they are handed back and the answer is true, so
    // a silent caller has to compare them itself.
    if (modo == "I") {
        // The password level is compared first and shuts out the other comparison. With user level
        // 4, password level 5 and enabled level 6, the dialog opens and an authorisation is
        // enough. With password level 2 and enabled level 6, the user is refused outright, with no
        // dialog.
        if (contrasenia > nivelUsuario) {
            // A supervisor's authorisation also covers the enabled level.
            s.GLO_Respuesta = db::Value(false);
            {
                // The inner block ends the dialog's life before the answer is examined; the answer
                // outlives it because it is kept in the session.
                MFRMAutorizaTransaccion autoriza(s);
                autoriza.PrimeraActivacion = true;
                autoriza.TipoAutorizacion = 1;
                autoriza.setCaption("Autoriza la transacción solicitada");
                autoriza.showModal();
                autoriza.unload();
            }
            // The type is tested before the conversion, so anything but a Bool holding true counts
            // as not authorised.
            if (!(s.GLO_Respuesta.type() == db::Type::Bool && s.GLO_Respuesta.toBool())) {
                advertir(s, std::string(kNoAutorizado) + "\rRequiere Autorización por Contraseña");
                return false;
            }
        } else if (enabled > nivelUsuario) {
            advertir(s, kNoAutorizado);
            return false;
        }
    }
    // The levels are published only on this path, once the comparisons have let the user through.
    nivelVisible = visible;
    nivelEnabled = enabled;
    nivelContrasenia = contrasenia;
    return true;
}

// Looks only at the user's own rows, without the wider levels that VerificarAutorizacionEntidad
// searches, and lets an inclusion lift an exclusion. The two unnamed parameters take no part in
// the decision.
bool VerificarRestriccionUsuario(data::Session& s, std::int16_t uenUsuario, std::string_view usuario,
                                 std::string_view tipoEntidad, std::string_view campo1,
                                 std::string_view campo2, std::string_view, std::string_view,
                                 std::string_view operacion) {
    try {
        if (tipoEntidad == "6") {
            if (usuario.empty()) return true;
            db::Connection& c = lectura(s);
            auto modulo = [&](std::string_view ie) {
                return c.scalar(
                            "SELECT COUNT(*) FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND "
                            "SUC_USUARIO = ? AND SUC_TIPOENTIDAD = '6' AND SUC_CAMPO1ENTIDAD = ? AND "
                            "SUC_INCLUYEEXCLUYE = ?",
                            {db::Value(uenUsuario), db::Value(usuario), db::Value(campo1), db::Value(ie)})
                           .toInt32() > 0;
            };
            // For type "6" only field 1 identifies the entity; neither field 2 nor the operation
            // is compared. An exclusion refuses unless an inclusion of the same field 1 exists.
            return !modulo("E") || modulo("I");
        }
        if (tipoEntidad == "1" || tipoEntidad == "2" || tipoEntidad == "3" || tipoEntidad == "7") {
            if (usuario.empty()) return true;
            // Restrictions of these types are kept for operations "A", "B", "M" and "C"; another
            // code is allowed without reading the table.
            if (operacion != "A" && operacion != "B" && operacion != "M" && operacion != "C") return true;
            return restriccionPorCampos(lectura(s), uenUsuario, usuario, tipoEntidad, campo1, campo2,
                                        operacion);
        }
        return true;
    } catch (const std::exception&) {
        return false;  // never allowed on a failed reading
    }
}

std::string ObtenerParametroComportamiento(data::Session& s, std::int16_t uen, std::int32_t codigo) {
    try {
        db::Value v = lectura(s).scalar(
            "SELECT PAR_VALOR FROM PARAMETROSCOMPORTAMIENTO WHERE PAR_UEN = ? AND PAR_CODIGO = ?",
            {db::Value(uen), db::Value(codigo)});
        return v.toText();
    } catch (const std::exception&) {
        return {};
    }
}

// Compares the name itself and reads no table, so a user whose row has USU_SUPERVISOR = "S" but
// who has another name is refused. The comparison is case-sensitive and ignores surrounding
// blanks.
bool VerificarUsuarioSupervisor(data::Session& s, std::string_view usuario) {
    if (os::Trim(usuario) == "SUPERVISOR") return true;
    advertir(s, "USUARIO NO AUTORIZADO\rPARA REALIZAR ESTA TRANSACCION");
    return false;
}

// Start with an empty vector and a count of 0: rows are appended without clearing, and cantidad is
// written only when there is at least one row. After False the vector may hold part of the list
// and must not be used as complete.
bool CargarUenesExcluidasUsuario(data::Session& s, std::vector<std::int16_t>& uenes, std::int16_t& cantidad) {
    try {
        db::RecordSet rs = lectura(s).query(
            "SELECT SUC_CAMPO1ENTIDAD FROM SEG_USUARIOSRESTRICCIONES WHERE SUC_UENUSUARIO = ? AND "
            "SUC_USUARIO = ? "
            "AND SUC_TIPOENTIDAD = '1' AND SUC_CAMPO1ENTIDAD <> '0' AND SUC_CAMPO2ENTIDAD = '' AND "
            "SUC_OPERACION = 'C' AND SUC_INCLUYEEXCLUYE = 'E'",
            {db::Value(s.GLO_CodigoUEN), db::Value(s.GLO_Usuario)});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            uenes.push_back(rs[0].toInt16());
            cantidad = static_cast<std::int16_t>(uenes.size());
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reads the whole list from the database on each call; a caller testing many UENs should load it
// once with CargarUenesExcluidasUsuario.
bool EsUenExcluidaUsuario(data::Session& s, std::int16_t uen) {
    std::vector<std::int16_t> uenes;
    std::int16_t cantidad = 0;
    if (!CargarUenesExcluidasUsuario(s, uenes, cantidad)) return true;  // unknown: keep the accounts out
    for (std::int16_t u : uenes)
        if (u == uen) return true;
    return false;
}

bool RegistrarTransaccion(data::Session& s, std::string_view modulo, std::string_view formulario,
                          std::string_view objeto, std::int16_t indice) {
    db::Params clave{db::Value(modulo), db::Value(formulario), db::Value(objeto), db::Value(indice)};
    if (!s.Graba_conexion) throw db::Error(db::ErrorKind::Connection, "Graba_conexion no está abierta");
    // Asked on the saving connection rather than the read one, so that an object inserted earlier
    // in the same open transaction is also found and not inserted twice.
    if (s.Graba_conexion
            ->scalar("SELECT COUNT(*) FROM SEG_TRANSACCIONES WHERE TNS_NOMBRESUBSISTEMA = ? AND "
                     "TNS_NOMBREFORMULARIO = ? AND TNS_NOMBREOBJETO = ? AND TNS_INDEXOBJETO = ?",
                     clave)
            .toInt32() > 0)
        return true;
    // Requested only once the object is known to be absent, so registering an existing object
    // stops before this step.
    if (!data::ObtenerIdentificacion(s, s.GLO_Identificacion)) return false;
    // The first mark is the procedure's return value and the other twelve are its arguments.
    s.ElQuery =
        data::rdoQuery(*s.Graba_conexion,
                       "{? = call Alta_SEG_Transacciones(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}", *s.Catalogo);
    db::Value valores[] = {db::Value(modulo),
                           db::Value(formulario),
                           db::Value(objeto),
                           db::Value(indice),
                           db::Value("."),
                           db::Value(std::int16_t{0}),
                           db::Value(std::int16_t{0}),
                           db::Value(std::int16_t{0}),
                           db::Value(s.GLO_Identificacion),
                           db::Value("A"),
                           db::Value(s.GLO_CodigoUEN),
                           db::Value(std::int16_t{1})};
    // Parameter 0 belongs to the return value, so valores[0] goes to parameter 1 and valores[11]
    // to parameter 12. The array, this limit and the marks in the call must change together, and
    // the array's order is the order of the procedure's arguments.
    for (int i = 0; i < 12; ++i) s.ElQuery(i + 1).Value = valores[i];
    db::Value resultado;
    return data::GrabarSP(s, resultado);
}

bool RegistrarTransaccionesMenu(data::Session& s, const ui::Form& menuPrincipal, std::string_view proyecto) {
    for (const ui::Control* c : menuPrincipal.controls()) {
        bool menu = c->kind() == ui::Kind::Menu;
        if (!menu && c->kind() != ui::Kind::Button) continue;
        if (menu && static_cast<const ui::MenuItem*>(c)->isSeparator()) continue;
        // Buttons, and menu items with a negative index, are registered as 0; a menu item with
        // index 3 keeps 3.
        std::int16_t indice =
            menu && c->index() >= 0 ? static_cast<std::int16_t>(c->index()) : std::int16_t{0};
        // Created anew for each control, so controls committed in earlier rounds stay registered
        // when a later one fails. The whole run can be repeated, because RegistrarTransaccion
        // answers true for those already there.
        data::TransaccionGrabacion grabacion(s);
        if (!RegistrarTransaccion(s, proyecto, "MFRMMenuPrincipal", c->name(), indice)) return false;
        if (!grabacion.CommitTrans()) return false;
    }
    return true;
}

}  // namespace permisos

namespace permisos {

// Throws instead of returning a null pointer, so callers can use the reference without testing it.
// Inside a check, the exception keeps a closed connection from being read as a missing row, which
// would mean allowed.
db::Connection& ConexionLectura(data::Session& s) {
    if (!s.conexion) throw db::Error(db::ErrorKind::Connection, "conexion no está abierta");
    return *s.conexion;
}

db::Connection& ConexionADO(data::Session& s) {
    if (!s.GLO_ConexionADO) throw db::Error(db::ErrorKind::Connection, "GLO_ConexionADO no está abierta");
    return *s.GLO_ConexionADO;
}

bool ClaveAutorizacionCoincide(std::string_view usuario, std::string_view tipeada,
                               const data::ClaveGuardada& guardada) {
    // The condition tests whether there is an answer, not whether it is true: a mismatch is
    // returned here as final, and only an empty optional goes on to the older comparison.
    if (std::optional<bool> r = data::VerificarClaveMayusculas(tipeada, guardada)) return *r;
    // On the older path an empty password, or one typed with blanks around it, is refused before
    // the stored value is compared.
    if (tipeada.empty() || os::Trim(tipeada) != tipeada) return false;
    return data::VerificarClave(os::Trim(usuario), tipeada, guardada.contrasenia);
}

data::ClaveGuardada ClaveDeUsuario(const db::RecordSet& rs) {
    return {rs["USU_CONTRASENIA"].toText(), rs["USU_CONTRASENIAMAYUSCULAS"].toText()};
}

}  // namespace permisos
