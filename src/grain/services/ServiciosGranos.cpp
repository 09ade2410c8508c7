/*
 * Gathers grain services for the forms: checks and proposals of official numbers, the campaign
 * combo, the SENASA notice before a remito is removed, and the download of AFIP documents as PDF.
 * The number checks pick a table by form letter and ask only whether a row exists, on the
 * session's reading connection. Failures are handled differently by each: some return false, some
 * raise to the caller, and the download also hands back a text.
 */
#include "grain/services/ServiciosGranos.h"

#include "business/TicketAccesoAFIP.h"
#include "business/ValidarControlesGeneral.h"
#include "data/Errores.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "platform/ui/Host.h"

#include <filesystem>

namespace grain {

namespace {

// Raises the object-not-set error when the session has no connection, instead of dereferencing
// null; each query made through hayFila passes here.
db::Connection& lectura(data::Session& s) {
    if (!s.conexion) throw config::ErrorEjecucion(config::kErrorObjetoNoEstablecido, "conexion");
    return *s.conexion;
}

bool hayFila(data::Session& s, const std::string& sql, const db::Params& p) {
    return !lectura(s).query(sql, p).eof();
}

// The ONCCA type of a form letter in ELIMINADOSPARAONCCA; 0 for a letter of none.
int tipoOncca(const std::string& letra) {
    if (letra == "A") return 1;
    if (letra == "R" || letra == "T") return 2;
    if (letra == "B") return 3;
    if (letra == "C") return 4;
    if (letra == "P") return 5;
    return 0;
}

// The parameters must follow the order of the question marks: `rama` for tables that serve one
// kind of form, `conLetra` for those that B and C share and tell apart by the letter column. For B
// and C the partial settlements are queried only if the final ones have no match. Another letter
// gives false without a query.
bool NumeroOficialUsado(data::Session& s, const std::string& letra, std::int32_t sucursal,
                        std::int32_t numero) {
    const db::Params rama{db::Value(sucursal), db::Value(numero)};
    const db::Params conLetra{db::Value(letra), db::Value(sucursal), db::Value(numero)};
    if (letra == "A")
        return hayFila(s, "SELECT * FROM CERTIFICADOS WHERE CDO_UENOFICIAL = ? AND CDO_NUMEROOFICIAL = ?",
                       rama);
    if (letra == "B" || letra == "C")
        return hayFila(s,
                       "SELECT * FROM FINALCOMPRA WHERE FIC_AFECTAF1116B = ? AND FIC_UENOFICIAL = ? AND "
                       "FIC_NUMEROOFICIAL = ?",
                       conLetra) ||
               hayFila(s,
                       "SELECT * FROM PARCIALCOMPRA WHERE PAC_AFECTAF1116B = ? AND PAC_UENOFICIAL = ? AND "
                       "PAC_NUMEROOFICIAL = ?",
                       conLetra);
    if (letra == "P")
        return hayFila(s, "SELECT * FROM CARTAPORTE WHERE POR_SUCUCARTAPORTE = ? AND POR_NUMECARTAPORTE = ?",
                       rama);
    if (letra == "T" || letra == "R")
        return hayFila(
            s, "SELECT * FROM C1116RT WHERE CRT_SUCUC1116RTOFICIAL = ? AND CRT_NUMEC1116RTOFICIAL = ?", rama);
    return false;
}

}  // namespace

bool FormularioAnulado(data::Session& s, const std::string& letra, std::int16_t sucursal,
                       std::int32_t numero) {
    const int tipo = tipoOncca(letra);
    // A letter without a type stops here, so no query runs for it. R and T share type 2, so an
    // annulled number under one also counts for the other.
    return tipo != 0 &&
           hayFila(
               s,
               "SELECT * FROM ELIMINADOSPARAONCCA WHERE EPO_TIPOONCCACOMPROBANTE = ? AND EPO_UENOFICIAL = ? "
               "AND EPO_NUMEROOFICIAL = ?",
               {db::Value(static_cast<std::int16_t>(tipo)), db::Value(sucursal), db::Value(numero)});
}

// The form of the check for callers that cannot take an exception: false may mean not annulled or
// that the read failed. FormularioAnulado lets the two be told apart.
bool EsFormularioAnulado(data::Session& s, const std::string& letra, std::int16_t sucursal,
                         std::int32_t numero) {
    try {
        return FormularioAnulado(s, letra, sucursal, numero);
    } catch (const std::exception&) {
        return false;
    }
}

// Does two jobs. With a mode other than "N" it tells whether the given number is used and leaves
// both references alone; with "N" it overwrites them with a proposal, and true then means that a
// proposal was made.
bool ExisteNumeroOficial(data::Session& s, std::string_view modo, const std::string& letra,
                         std::int32_t& sucursal, std::int32_t& numero) {
    if (modo != "N") return NumeroOficialUsado(s, letra, sucursal, numero);
    // Starting values, which also remain in the caller's variables if the parameters cannot be
    // read and false is returned.
    sucursal = 1;
    numero = 0;
    db::RecordSet par;
    if (!business::LeerParametrosLiquidacion(s, 1, "L", "", par) || par.eof()) return false;
    // Only these letters have stored numbers, in columns whose names end in the letter. Any other
    // keeps branch 1 and number 0, and so ends up proposing 1.
    if (letra == "A" || letra == "B" || letra == "C") {
        sucursal = par["PAL_FPLISUCURSALOFICIAL1116" + letra].toInt32Or(0);
        numero = par["PAL_FPLINUMEROOFICIAL1116" + letra].toInt32Or(0);
    }
    if (!letra.empty() && numero == 0)
        s.host.msgBox(
            "Falta definir en Parámetros Liquidación, el Número Oficial a proponer.\rSi desea puede "
            "seguir consignando aquí la Sucursal y el Número Oficial y se actualizará automáticamente "
            "al grabar el comprobante",
            ui::msg::Exclamation, "Atención");
    // The stored number is the last one used up to now, as far as the proposal goes: 1500 gives
    // 1501, and 0 gives 1 after the warning.
    ++numero;
    return true;
}

// Mode 2 reads open campaigns only, mode 1 lists all of them, and other values list the open ones
// plus the one asked for, whatever its state. Returns the combo's text after filling.
std::string LlenarComboCampanias(data::Session& s, std::int16_t campania, ui::ComboBox& combo,
                                 std::int16_t modo, bool todas) {
    combo.clear();
    db::RecordSet rs =
        lectura(s).query(std::string("SELECT * FROM CAMPANIAS") +
                         (modo == 2 ? " WHERE CAM_ESTADO = 'A'" : "") + " ORDER BY CAM_CODIGO DESC");
    // Tested before "TODAS" is added, so with no campaigns the combo stays empty. In mode 2 this
    // also happens when campaigns exist but none is open.
    if (rs.eof()) {
        s.GLO_RespuestaMsg = db::Value(std::to_string(static_cast<int>(s.host.msgBox(
            "No Hay Campañas Habilitadas\r Debe Habilitar una Campaña", ui::msg::Critical, "Advertencia"))));
        return "";
    }
    if (todas) combo.addItem("TODAS", 0);
    int elegida = -1;
    for (; !rs.eof(); rs.moveNext()) {
        const std::int32_t codigo = rs["CAM_CODIGO"].toInt32Or(0);
        const std::string estado = rs["CAM_ESTADO"].toText();
        if (codigo == campania) {
            combo.addItem(std::to_string(codigo), codigo);
            // Remembers the position just filled: with "TODAS" at 0 and 2024 at 1, asking for 2023
            // gives 2.
            elegida = combo.listCount() - 1;
            // In mode 2 the query has already dropped closed campaigns, so this warning cannot
            // appear there.
            if (estado == "C")
                s.GLO_RespuestaMsg = db::Value(std::to_string(static_cast<int>(s.host.msgBox(
                    "La Campaña seleccionada se encuentra Cerrada", ui::msg::Critical, "Advertencia"))));
        } else if (estado == "A" || modo == 1) {
            combo.addItem(std::to_string(codigo), codigo);
        }
    }
    // Mode 0 leaves the selection to the caller. Otherwise a campaign not found falls back to the
    // first entry: "TODAS" if present, else the highest code, since the rows come in descending
    // order.
    if (modo != 0 && combo.listCount() > 0) combo.setListIndex(elegida >= 0 ? elegida : 0);
    return combo.text();
}

// Takes the remito's key from the session's GLO_ fields, which must be set beforehand. False means
// only that the query failed; finding transactions shows the notice and still returns true, so the
// removal can go on.
bool CancelarTransaccionesSenasa(data::Session& s) {
    db::RecordSet rs;
    try {
        s.GLO_SQLADO.GetRS(
            rs, s.GLO_ConexionADO,
            "SELECT SRR_CODIGOTRANSACCION AS CODIGOTRANSACCION, SRR_FECHAHORAINFORME AS FECHAHORAINFORME "
            "FROM "
            "SNSAREMITOSRENGLON WHERE SRR_ENTRADASALIDA = ? AND SRR_TIPOCOMPROBANTE = ? AND "
            "SRR_CODIGOCOMPROBANTE = ? AND SRR_LETRACOMPROBANTE = ? AND SRR_SUCURSALCOMPROBANTE = ? AND "
            "SRR_NUMEROCOMPROBANTE = ? AND SRR_CODIGOUENCTA = ? AND SRR_CODIGOMAE = ? AND SRR_FECHA = ? AND "
            "SRR_CODIGOTRANSACCION IS NOT NULL ORDER BY SRR_RENGLON",
            {db::Value(s.GLO_EntradaSalidaRemito), db::Value(s.GLO_TipoComprobante),
             db::Value(s.GLO_CodigoComprobante), db::Value(s.GLO_LetraComprobante),
             db::Value(s.GLO_SucursalComprobante), db::Value(s.GLO_NumeroComprobante),
             db::Value(s.GLO_UenCuentaComprobante), db::Value(s.GLO_CodigoCuentaComprobante),
             db::Value(s.GLO_FechaComprobante.dateOnly())});
    } catch (const std::exception&) {
        return false;
    }
    if (rs.eof()) return true;
    // None is cancelled here: every transaction found is one the user must regularise at SENASA.
    std::string canceladas, fallidas;
    for (; !rs.eof(); rs.moveNext()) fallidas += rs["CODIGOTRANSACCION"].toText() + ", ";
    s.host.msgBox(
        "No se pudo eliminar del Senasa todas las transacciones asociadas al remito.\rLas "
        "transacciones que se pudieron eliminar son las siguientes: (" +
            canceladas + ") mientras que las que no, son (" + fallidas +
            "), se procederá a dar de baja el remito solicitado, pero Ud. DEBERA REGULARIZAR EN LA "
            "PAGINA DE SENASA LAS TRANSACCIONES QUE NO SE PUDIERON ELIMINAR AUTOMATICAMENTE.",
        ui::msg::Exclamation, "Atención");
    return true;
}

// Takes the last 13 characters and drops the hyphens: "LPG_3301-12345678" gives "3301-12345678"
// and then "330112345678". A shorter name is used whole.
std::string CoeDeNombre(const std::string& nombre) {
    std::string coe = nombre.size() > 13 ? nombre.substr(nombre.size() - 13) : nombre;
    std::erase(coe, '-');
    return coe;
}

namespace {

// A name the caller gives: a plain file name, never a path.
bool nombreSimple(const std::string& nombre) {
    // The name becomes part of a path under GLO_PathMails, where a separator or ".." could lead to
    // another folder.
    return !nombre.empty() && nombre.find_first_of("/\\") == std::string::npos &&
           nombre.find("..") == std::string::npos;
}

// Always returns false, so a caller can record the text and leave in one expression; a null
// `error` just drops the text.
bool fallar(std::string* error, const std::string& texto) {
    if (error) *error = texto;
    return false;
}

}  // namespace

// Checks the name and type before touching disk or network, then obtains the access ticket, sets
// the target file and asks for the PDF, in that order. `error` is written only on failure, and
// `detalle` only when the service raises a WsfeError.
bool DescargarPdfComprobanteAFIP(data::Session& s, const std::string& nombre, const std::string& tipo,
                                 const std::string& servicio, std::string* error, std::string* detalle) {
    using Consulta = business::ComponenteWSAFIP::ConsultaPdf;
    if (!nombreSimple(nombre))
        return fallar(error, "El nombre del archivo del comprobante no es válido: " + nombre);
    Consulta consulta;
    if (tipo == "AJU")
        consulta = servicio == "LPG" ? Consulta::Ajuste : Consulta::Liquidacion;
    else if (tipo == "LIQ")
        consulta = Consulta::Liquidacion;
    else if (tipo == "CG")
        consulta = Consulta::Certificacion;
    else
        return fallar(error, "No hay consulta de AFIP para el comprobante de tipo " + tipo);
    const std::filesystem::path carpeta = os::localPath(s.GLO_PathMails);
    std::error_code ec;
    // The error code overload keeps a folder that cannot be created from raising here; the result
    // is not examined and the query goes ahead.
    std::filesystem::create_directories(carpeta, ec);
    const std::string servicioAfip = os::Trim(servicio);
    business::ComponenteWSAFIP afip(business::ConfiguracionWSAFIPVigente());
    if (!business::ObtenerTicketAccesoAFIP(s, servicioAfip, afip, 1)) return fallar(error, "");
    afip.ArchivoPDF = (carpeta / (nombre + ".PDF")).string();
    const std::string coe = CoeDeNombre(nombre);
    try {
        bool ok = afip.ConsultarPdf(servicioAfip, consulta, coe);
        // A document asked for as a settlement may turn out to be an adjustment. Only that reply
        // earns a second query, made as an adjustment for LPG; any other error is reported as it
        // came.
        if (!ok && tipo == "LIQ" && afip.ErrorPDF() == net::wslpg::kCoeDeAjuste)
            ok = afip.ConsultarPdf(servicioAfip,
                                   servicioAfip == "LPG" ? Consulta::Ajuste : Consulta::Liquidacion, coe);
        return ok || fallar(error, afip.TextoErrorPDF());
    } catch (const net::WsfeError& e) {
        if (detalle) *detalle = e.detail();
        return fallar(error, e.what());
    }
}

}  // namespace grain
