/*
 * Reads account, authoriser and tax-roll data and tells the user what matters, through message
 * boxes and filled combos. Direct queries go through lectura, which needs the session's
 * connection. The notices for marked accounts share one path: a switch is tested, then the
 * account's mark, and only then is the box shown and an audit row saved in a transaction on the
 * session's transaction connection. The combo fillers empty the list and reload it from the
 * database.
 */
#include "business/CuentasAlertas.h"

#include "business/ValidarControlesGeneral.h"
#include "data/Auditoria.h"
#include "data/Errores.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Host.h"
#include "platform/ui/Lists.h"
#include "security/Permisos.h"

#include <exception>

namespace business {

namespace {

constexpr const char* kAtencion = "Atención";

// Raises a run-time error when the session has no connection, so that the queries below do not use
// an empty one.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

// "!@@@@@@@@": left-aligned, padded with blanks to 8.
std::string alineado(std::string t) {
    if (t.size() < 8) t.append(8 - t.size(), ' ');
    return t;
}

std::string cuentaTexto(std::int16_t uen, std::int32_t cuenta) {
    return std::to_string(uen) + "-" + std::to_string(cuenta);
}

// The alert's audit row in its own short save; a row that cannot be written leaves the alert as shown.
void AuditarAlerta(data::Session& s, const std::string& informacion) {
    try {
        s.GLO_SQLADO.BeginTransaccion(s.GLO_ConexionTransaccion);
        data::DatosAuditoria fila;
        fila.Uen = s.GLO_CodigoUEN;
        fila.Usuario = s.GLO_Usuario;
        fila.Informacion = informacion;
        fila.Fecha = s.GLO_FechaResto;
        fila.Tabla = "General";
        fila.Operacion = "I";
        fila.Subsistema = s.GLO_Subsistema;
        // A false result is rolled back at once, so the transaction does not stay open when the
        // row was not saved.
        if (data::GrabarAuditoria_SQLADO(s, fila))
            s.GLO_SQLADO.CommitTransaccion(s.GLO_ConexionTransaccion);
        else
            s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
    } catch (const std::exception&) {
        // The exception may come from BeginTransaccion itself, so the connection is tested before
        // the rollback.
        if (s.GLO_ConexionTransaccion) s.GLO_SQLADO.RollbackTransaccion(s.GLO_ConexionTransaccion);
    }
}

// Returns true in every case, so that an alert can hand the result on as "shown". The transaction
// begins only after msgBox returns.
bool Avisar(data::Session& s, const std::string& primera, const std::string& segunda,
            const std::string& informacion) {
    s.host.msgBox(primera + "\r" + segunda, ui::msg::Information, kAtencion);
    AuditarAlerta(s, informacion);
    return true;
}

bool AlertasActivas(data::Session& s) {
    // Only the text "1" turns the alerts on; the option is looked up for the session's UEN, not
    // for the account's.
    return permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 123) == "1";
}

}  // namespace

bool VerificarCuentaBloqueada(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    db::Value v = lectura(s).scalar(
        "SELECT MAE_DESHABILITADO FROM MAESTROCUENTAS WHERE MAE_CODIGOUEN = ? AND MAE_CODIGO = ?",
        {db::Value(uen), db::Value(cuenta)});
    if (!v.toBoolOr(false)) return false;
    s.host.msgBox("La cuenta esta bloqueada.\rConsulte con su supervisor para habilitarla.",
                  ui::msg::Exclamation, kAtencion);
    return true;
}

bool DetectarCambioCuenta(ui::Control& uen, ui::Control* cuenta) {
    auto valor = [](ui::Control& c) {
        if (auto* e = dynamic_cast<ui::Edit*>(&c)) return e->text();
        return c.tag();
    };
    // UEN 1 and account 250 give "1", seven blanks, "/", "250" and five blanks. The padding makes
    // "250" with or without a trailing blank the same key.
    std::string clave = alineado(valor(uen));
    if (cuenta) clave += "/" + alineado(valor(*cuenta));
    // Only the UEN control's tag is compared, as it holds the whole pair. A key has at least eight
    // characters, so a tag that is still empty reports a change.
    if (uen.tag() == clave) return false;
    uen.setTag(clave);
    if (cuenta) cuenta->setTag(clave);
    return true;
}

bool TieneExplotacionesPropias(data::Session& s, std::int16_t uen, std::int32_t cuenta) {
    return lectura(s)
               .scalar(
                   "SELECT COUNT(*) FROM EXPLOTACIONESCUENTA WHERE EXC_CODIGOUENCTA = ? AND EXC_CODIGOMAE = "
                   "?",
                   {db::Value(uen), db::Value(cuenta)})
               .toInt32Or(0) > 0;
}

std::string LlenarComboClasesValores(data::Session& s, std::int32_t claseValor, ui::ComboBox& combo,
                                     std::int16_t seleccionar) {
    combo.clear();
    combo.addItem("", 0);
    db::RecordSet rs =
        lectura(s).query("SELECT CVA_CODIGO, CVA_DENOMINACION FROM IECLASESVALORES ORDER BY CVA_CODIGO");
    if (rs.eof()) {
        s.host.msgBox("No Hay Clases de Valores Habilitadas", ui::msg::Critical, "Advertencia");
        return {};
    }
    // Index 0 is the blank item, which stays the choice when the class is not in the table.
    int elegido = 0;
    for (; !rs.eof(); rs.moveNext()) {
        std::int32_t codigo = rs["CVA_CODIGO"].toInt32();
        combo.addItem(rs["CVA_DENOMINACION"].toText(), codigo);
        if (codigo == claseValor) elegido = combo.listCount() - 1;
    }
    if (seleccionar != 0) combo.setListIndex(elegido);
    return combo.text();
}

void LlenarComboClasificador(data::Session& s, ui::ComboBox& combo) {
    db::Connection& c = lectura(s);
    // This read and the permission check run before the list is cleared, so an error in them
    // leaves the combo as it was. The permission is asked only when a negative classifier exists.
    bool reservados =
        c.scalar("SELECT COUNT(*) FROM MAESTROCUENTASCLASIF WHERE MCC_CODIGO < 0").toInt32Or(0) > 0;
    bool todos = !reservados || permisos::VerificarAutorizacionEntidad(s, s.GLO_CodigoUEN, s.GLO_Usuario, "8",
                                                                       "", "", "", "", "B");
    combo.clear();
    if (todos) combo.addItem("Todos...", 0);
    db::RecordSet rs = c.query(std::string("SELECT MCC_CODIGO, MCC_DESCRIPCION FROM MAESTROCUENTASCLASIF") +
                               (todos ? "" : " WHERE MCC_CODIGO > 0") + " ORDER BY MCC_CODIGO");
    for (; !rs.eof(); rs.moveNext())
        combo.addItem(rs["MCC_DESCRIPCION"].toText(), rs["MCC_CODIGO"].toInt32());
    if (combo.listCount() == 0) throw config::ErrorEjecucion(380, "No hay clasificadores que mostrar");
    combo.setListIndex(0);
}

namespace {
// Serves the two fillers below, which differ only in the authoriser type and the message. A named
// user narrows the list itself, not just the selection.
std::string LlenarComboAutorizantes(data::Session& s, const char* tipo, const char* mensaje,
                                    std::int16_t uenUsuario, const std::string& usuario, ui::ComboBox& combo,
                                    std::int16_t seleccionar) {
    combo.clear();
    db::Params p{db::Value(uenUsuario), db::Value(tipo)};
    std::string sql =
        "SELECT AUC_USUARIO FROM AUTORIZANTESCOMPRA WHERE AUC_UENUSUARIO = ? AND AUC_TIPOAUTORIZANTE = ?";
    if (!usuario.empty()) {
        sql += " AND AUC_USUARIO = ?";
        p.push_back(db::Value(usuario));
    }
    db::RecordSet rs = lectura(s).query(sql + " ORDER BY AUC_USUARIO", p);
    // The blank item is added after this test, unlike in the value-class combo, so with no rows
    // nothing is added to the list.
    if (rs.eof()) {
        s.host.msgBox(mensaje, ui::msg::Critical, "Advertencia");
        return {};
    }
    combo.addItem("", 0);
    int elegido = 0;
    for (; !rs.eof(); rs.moveNext()) {
        combo.addItem(rs["AUC_USUARIO"].toText());
        if (rs["AUC_USUARIO"].toText() == usuario) elegido = combo.listCount() - 1;
    }
    if (seleccionar != 0) combo.setListIndex(elegido);
    return combo.text();
}
}  // namespace

std::string LlenarComboMaquinistas(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                                   ui::ComboBox& combo, std::int16_t seleccionar) {
    return LlenarComboAutorizantes(s, "8", "No se Definbieron Maquinistaes", uenUsuario, usuario, combo,
                                   seleccionar);
}

std::string LlenarComboCaladores(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                                 ui::ComboBox& combo, std::int16_t seleccionar) {
    return LlenarComboAutorizantes(s, "7", "No se Definbieron Caladores", uenUsuario, usuario, combo,
                                   seleccionar);
}

bool ObtenerProveedorDiccionario(data::Session& s, db::RecordSet& rs) {
    // Aggregates without GROUP BY give one row even when nothing matches, with CANTIDAD 0 and null
    // maxima, so the count and not eof tells whether there is a supplier. With CANTIDAD 1 the
    // three values come from the same entry; with more, each maximum is taken on its own.
    rs = lectura(s).query(
        "SELECT COUNT(*) AS CANTIDAD, MAX(D.DMA_CODIGOUENPROV) AS DMA_CODIGOUENPROV, MAX(D.DMA_CODIGOPROV) "
        "AS "
        "DMA_CODIGOPROV, MAX(M.MAE_RAZONSOCIAL) AS MAE_RAZONSOCIAL FROM DICMAESTROCUENTAS D INNER JOIN "
        "MAESTROCUENTAS M ON M.MAE_CODIGOUEN = D.DMA_CODIGOUENPROV AND M.MAE_CODIGO = D.DMA_CODIGOPROV "
        "WHERE D.DMA_CATEGORIA = 'C' AND D.DMA_CODIGOPROV <> 0");
    return !rs.eof() && rs["CANTIDAD"].toInt32Or(0) >= 1;
}

void ObtenerGruposPadron(data::Session& s, const std::string& cuit, const std::string& padron,
                         GruposPadron& g) {
    g = GruposPadron{};
    struct Rol {
        const char* nombre;
        const char* consulta;
        std::int16_t GruposPadron::*destino;
    };
    // Each row ties a selector name to its query and to the field that gets the answer, so a new
    // roll needs a field and a row here. PADRON_DN93913 has two rows because its two groups are
    // separate columns.
    static const Rol kRoles[] = {
        {"DN7007Per", "SELECT GRUPO FROM PADRON_DN7007PER WHERE CUIT = ?", &GruposPadron::DN7007Per},
        {"DN7007Ret", "SELECT GRUPO FROM PADRON_DN7007RET WHERE CUIT = ?", &GruposPadron::DN7007Ret},
        {"DN4212", "SELECT GRUPORET FROM PADRON_DN4212 WHERE CUIT = ?", &GruposPadron::DN4212},
        {"DN93913Per", "SELECT GRUPOPERC FROM PADRON_DN93913 WHERE CUIT = ?", &GruposPadron::DN93913Per},
        {"DN93913Ret", "SELECT GRUPORET FROM PADRON_DN93913 WHERE CUIT = ?", &GruposPadron::DN93913Ret},
    };
    for (const Rol& r : kRoles) {
        // The match is exact, case included; a name that is not in the table reads nothing and
        // leaves all groups at 0.
        if (padron != "Todos" && padron != r.nombre) continue;
        db::RecordSet rs = lectura(s).query(r.consulta, {db::Value(cuit)});
        g.*r.destino = rs.eof() ? std::int16_t{-1} : rs[0].toInt16();
    }
}

void PosicionarGrilla(ui::Grid&, forms::ResultadoGrilla*, const std::vector<ClaveGrilla>&) {}

bool AlertaCobroServiciosConKilos(data::Session& s, const OpcionesAlertas& op, std::string_view contexto,
                                  std::int16_t uen, std::int32_t cuenta) {
    // The account's mark is read only in the plant's context with the switch on. Option 123 plays
    // no part here, unlike in the four alerts below.
    if (contexto == op.contextoPlanta && op.AvisoCobroServiciosConKilos &&
        business::TieneMarcaCuenta(s, uen, cuenta, 1))
        Avisar(s, "El Cliente Permite Cobrar Servicios con Kilos", "Inicie la Gestión",
               "Cobro Servicios con Kilos " + cuentaTexto(uen, cuenta));
    return true;
}

bool AlertaMorosidad(data::Session& s, std::string_view, std::int16_t uen, std::int32_t cuenta) {
    // The option is tested first, so with the alerts off the mark is not read. For account 250 of
    // UEN 1 the audit text is "Verificar Morosidad Cuenta: 1-250".
    if (!AlertasActivas(s) || !business::TieneMarcaCuenta(s, uen, cuenta, 4)) return false;
    return Avisar(s, "Cliente con Elevada Morosidad", "Consulte con el Sector de Administración",
                  "Verificar Morosidad Cuenta: " + cuentaTexto(uen, cuenta));
}

// Same path as AlertaMorosidad with mark 12; the context is not used, and false means that nothing
// was shown.
bool AlertaGestionAnticipada(data::Session& s, std::string_view, std::int16_t uen, std::int32_t cuenta) {
    if (!AlertasActivas(s) || !business::TieneMarcaCuenta(s, uen, cuenta, 12)) return false;
    return Avisar(s, "Cliente - Gestión Anticipada de Cobranza", "Consulte con el Sector de Administración",
                  "Cliente: " + cuentaTexto(uen, cuenta) + " Gestión Anticipada de Cobranza");
}

bool AlertaConsultarCobroKilos(data::Session& s, std::string_view, std::int16_t uen, std::int32_t cuenta) {
    if (!AlertasActivas(s) || !business::TieneMarcaCuenta(s, uen, cuenta, 11)) return false;
    return Avisar(s, "Consultar al Cliente Cobro con Kilos", "Consulte con el Sector de Administración",
                  "Consultar Cliente: " + cuentaTexto(uen, cuenta) + " Cobro con Kilos");
}

// Marks 10 and 11 are tested apart, so an account with both gets two notices when a caller runs
// both alerts.
bool AlertaCobroKilosObligado(data::Session& s, std::string_view, std::int16_t uen, std::int32_t cuenta) {
    if (!AlertasActivas(s) || !business::TieneMarcaCuenta(s, uen, cuenta, 10)) return false;
    return Avisar(s, "Cliente - Cobro con Kilos Obligado", "Consulte con el Sector de Administración",
                  "Cliente: " + cuentaTexto(uen, cuenta) + " Cobro con Kilos Obligado");
}

}  // namespace business
