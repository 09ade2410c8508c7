/*
 * Decides whether a user may authorise a purchase order by narrowing down one value, the user's
 * authoriser type. ValidarAutorizanteCompra reads that type, then the order, then the purchase
 * type's two flags, and stops with a warning box at the first read that finds no row. The flags
 * and the authorisations already stored on the order then decide which output is set. Nothing is
 * written to the database here: the caller gets the outputs and the result.
 */
#include "grain/library/AutorizantesCompra.h"

#include "data/Numeradores.h"
#include "data/config/ErrorEjecucion.h"
#include "platform/ui/Host.h"
#include "security/Permisos.h"

namespace grain {

namespace {

constexpr const char* kPrimeraInstancia = "Debe Autorizar la Orden en Primera Instancia";
constexpr const char* kNoHabilitado = "No está Habilitado para Autorizar esta Compra";

// Always returns False, so a refusal can show its box and leave the caller in one statement.
bool rehusar(data::Session& s, const std::string& texto) {
    s.host.msgBox(texto, ui::msg::Exclamation, "Advertencia");
    return false;
}

// Raises when the session has no connection, so the dereference never meets a null pointer.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

double importe(const db::Value& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

// A null flag becomes empty text and so counts as not "S"; a null authoriser type matches none of
// "1", "2" or "3".
std::string texto(const db::Value& v) {
    return v.isNull() ? std::string() : v.toText();
}

// The purchase type to apply: the one given, or for 4 the first whose amount range holds the order's
// net total (0 when none does).
std::int32_t tipoDeCompra(data::Session& s, const db::RecordSet& orden, std::int16_t tipoCompra) {
    if (tipoCompra != 4) return tipoCompra;
    // Null parts count as zero: 1000, null and 250.50 give 1250.50.
    const double total = importe(orden["OCC_NETONOGRAVADO"]) + importe(orden["OCC_NETOGRAVADO1"]) +
                         importe(orden["OCC_NETOGRAVADO2"]);
    db::RecordSet rs;
    s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO,
                       "SELECT TCL_CODIGO FROM TIPOCOMPRA WHERE TCL_LIMITEINFERIORCOMPRA <= ? AND "
                       "TCL_LIMITESUPERIORCOMPRA >= ? ORDER BY TCL_CODIGO",
                       {db::Value(total), db::Value(total)});
    // Where ranges overlap, the lowest code wins. A 0 is looked up by the caller like any other
    // code.
    return rs.eof() ? 0 : rs[0].toInt32();
}

// The area manager's authorisation given, under the implementation of the alternative budget, makes
// an area manager the final authoriser.
bool gerenteComoFinal(data::Session& s, const db::RecordSet& orden) {
    // All three conditions must hold: parameter 86 is not "1", the order date is on or after the
    // start date, and the fifth alternative budget is exactly 1.
    if (permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, 86) == "1") return false;
    const db::Value& fecha = orden["OCC_FECHAORDEN"];
    if (fecha.isNull() || fecha.toDate() < data::ObtenerFechaVigenciaImplementacion(s, 28)) return false;
    return importe(orden["OCC_PRESUPUESTOALTERNATIVO5"]) == 1;
}

}  // namespace

bool ValidarAutorizanteCompra(data::Session& s, std::int16_t uenUsuario, const std::string& usuario,
                              std::int16_t uenOrden, std::int32_t numeroOrden, std::int16_t tipoCompra,
                              std::string& autorizaSupervisor, std::string& autorizaGerenteArea,
                              std::string& autorizaFinal) {
    // Set before any read, so a refusal or an exception leaves all three at "N".
    autorizaSupervisor = autorizaGerenteArea = autorizaFinal = "N";
    const db::RecordSet autorizante = lectura(s).query(
        "SELECT AUC_TIPOAUTORIZANTE FROM AUTORIZANTESCOMPRA WHERE AUC_UENUSUARIO = ? AND "
        "AUC_USUARIO = ?",
        {db::Value(uenUsuario), db::Value(usuario)});
    if (autorizante.eof()) return rehusar(s, "El Usuario No es Autorizante de Compra");
    std::string tipo = texto(autorizante[0]);

    db::RecordSet orden;
    s.GLO_SQLADO.GetRS(
        orden, s.GLO_ConexionADO,
        "SELECT * FROM ORDENCOMPRACALIDADCABEZA WHERE OCC_UENORDEN = ? AND OCC_NUMEROORDEN = ?",
        {db::Value(uenOrden), db::Value(numeroOrden)});
    if (orden.eof()) return rehusar(s, "No se Pueden Obtener los Datos de la Orden de Compra");

    const db::RecordSet compra = lectura(s).query(
        "SELECT TCL_AUTORIZASUPERVISORCOMPRA, TCL_AUTORIZAGERENTEAREA FROM TIPOCOMPRA WHERE TCL_CODIGO = ?",
        {db::Value(tipoDeCompra(s, orden, tipoCompra))});
    if (compra.eof()) return rehusar(s, "No se Puede Leer de Compra");
    const bool pideSupervisor = texto(compra[0]) == "S";
    const bool pideGerente = texto(compra[1]) == "S";

    // The supervisor flag takes precedence: when both flags are "S", the area manager's
    // authorisation is not examined.
    if (pideSupervisor) {
        if (texto(orden["OCC_AUTORIZOSUPERVISORCOMPRA"]) != "S" && tipo != "3")
            return rehusar(s, std::string(kPrimeraInstancia) + " el Responsable de Administración");
    } else if (pideGerente) {
        const bool autorizoGerente = texto(orden["OCC_AUTORIZOGERENTEAREA"]) == "S";
        // Changes only the local type, so the final branch below accepts this area manager;
        // otherwise type "2" gets the area manager output again.
        if (autorizoGerente && tipo == "2" && gerenteComoFinal(s, orden)) tipo = "1";
        if (!autorizoGerente && tipo != "2")
            return rehusar(s, std::string(kPrimeraInstancia) + " el Responsable de Area");
    }
    if (tipo == "1") {
        autorizaFinal = "S";
        return true;
    }
    // Without a first level, only type "1" can authorise, and it has already returned.
    if (!pideSupervisor && !pideGerente) return rehusar(s, kNoHabilitado);
    if (!pideSupervisor && tipo == "2") {
        autorizaGerenteArea = "S";
        return true;
    }
    if (pideSupervisor && tipo == "3") {
        autorizaSupervisor = "S";
        return true;
    }
    return rehusar(s, kNoHabilitado);
}

}  // namespace grain
