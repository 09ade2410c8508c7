/*
 * Reads report settings and laser margins from the database and controls the printing of numbered
 * vouchers. Reads go through the connection that conexionLectura picks from the session, and the
 * settings land in the shared Reportes object. A numbered print runs in a fixed order: check the
 * number against the book, ask, print, ask whether it came out well, then store the number. The
 * form reports a failed job through a flag in Reportes, while the user's answer is left in the
 * session.
 */
#include "reports/ConfiguracionReporte.h"

#include "data/Bloqueos.h"
#include "data/Grabacion.h"
#include "platform/os/Text.h"

namespace reports {

// Returns a reference into the session, which keeps owning the connection. The session's own
// connection wins over the global one when both are set, and having neither raises an error
// instead of returning null.
db::Connection& conexionLectura(data::Session& s) {
    if (s.conexion) return *s.conexion;
    if (s.GLO_ConexionADO) return *s.GLO_ConexionADO;
    throw ErrorReporte("No hay conexión con la base de datos de la empresa");
}

void CargarConfiguracionReporte(Reportes& r, const std::string& nombreReporte) {
    ConfiguracionReporte& c = r.GLO_ConfigReporte;
    // Resetting first keeps the settings of the previously loaded report from showing through when
    // a row or a column is missing.
    c = ConfiguracionReporte{};
    db::Connection& cn = conexionLectura(r.sesion);
    db::RecordSet bat = cn.query("SELECT REB_PUERTO FROM REPORTESBAT WHERE REB_REPORTE = ?", {nombreReporte});
    if (bat.recordCount() == 0) return;
    c.Puerto = bat["REB_PUERTO"].toText();
    db::RecordSet pc = cn.query(
        "SELECT REP_DESTINO, REP_NOMBREIMPRESORA, REP_PUERTO, REP_COPIAS, REP_NOMBREARCHIVO, "
        "REP_TIPOARCHIVO, "
        "REP_MARGENIZQ, REP_MARGENTOP FROM REPORTES WHERE REP_PC = ? AND REP_REPORTE = ?",
        {r.sesion.GLO_NombrePC, nombreReporte});
    // Without a row for this workstation, the port just read from REPORTESBAT stays in force with
    // the other defaults.
    if (pc.recordCount() == 0) return;
    auto texto = [&](const char* col, std::string& campo) {
        if (!pc[col].isNull()) campo = pc[col].toText();
    };
    auto entero = [&](const char* col, std::int16_t& campo) {
        if (!pc[col].isNull()) campo = pc[col].toInt16();
    };
    entero("REP_DESTINO", c.Destino);
    texto("REP_NOMBREIMPRESORA", c.NombreImpresora);
    // The workstation's port replaces the general one only when it is not null: with LPT1 in
    // REPORTESBAT, a null here keeps LPT1, while "P" turns the print into a preview.
    texto("REP_PUERTO", c.Puerto);
    entero("REP_COPIAS", c.Copias);
    texto("REP_NOMBREARCHIVO", c.NombreArchivo);
    texto("REP_TIPOARCHIVO", c.TipoArchivo);
    entero("REP_MARGENIZQ", c.MargenIzquierdo);
    entero("REP_MARGENTOP", c.MargenSuperior);
}

namespace {
const std::string kCR = "\r";

// The printed number as the voucher book knows it; nullopt when it cannot be read.
std::optional<std::int32_t> ultimoNumeroImpreso(data::Session& s, const std::string& tipo,
                                                std::int16_t sucursal) {
    db::RecordSet rs = conexionLectura(s).query(
        "SELECT TCO_NUMEROIMPRESO FROM IETCOMPROBSUC WHERE TCO_TIPO = ? AND TCO_SUCURSAL = ?",
        {tipo, sucursal});
    if (rs.recordCount() == 0) return std::nullopt;
    // The fallback of 0 makes 1 the first number the book accepts.
    return rs["TCO_NUMEROIMPRESO"].toInt32Or(0);
}
}  // namespace

void ImprimirComprobanteNumerado(Reportes& r, DocumentoImprimible& formulario, bool controlarNumeracion,
                                 bool unSoloBoton, std::int16_t sucursal, std::int32_t numero,
                                 const std::string&, const std::string& tipoComprobante, const std::string&,
                                 std::int16_t, std::int32_t, const db::DateTime&, bool reimpresion) {
    data::Session& s = r.sesion;
    ui::Host& host = s.host;
    std::string cola = unSoloBoton ? "Seleccione Aceptar cuando esté listo" : "Desea continuar...?";
    int botones =
        unSoloBoton ? (ui::msg::OKOnly | ui::msg::Exclamation) : (ui::msg::YesNo | ui::msg::Question);
    if (controlarNumeracion && !reimpresion) {
        // A number that cannot be checked is not printed: the forms would go out of order.
        std::optional<std::int32_t> ultimo;
        try {
            ultimo = ultimoNumeroImpreso(s, tipoComprobante, sucursal);
        } catch (const std::exception& e) {
            host.msgBox("No se puede leer el último número impreso" + kCR + e.what(), ui::msg::Critical,
                        "Atención");
            return;
        }
        // Only the direct successor passes: after 41, number 42 prints, while 41 again or 43 is
        // refused. A type and branch without a row in the book is refused with the same message.
        if (!ultimo || numero != *ultimo + 1) {
            host.msgBox("Falta imprimir numeros anteriores al actual." + kCR +
                            "Imprímalos antes de imprimir este comprobante.",
                        ui::msg::Exclamation, "Atención");
            return;
        }
    }
    std::string denominacion(os::trimSpaces(r.sesion.GLO_DenominacionComprobante));
    // Each No to the final question starts again from the first one, so the user can reload the
    // form or give up there. Giving up leaves the book's counter as it was.
    for (;;) {
        ui::MsgResult resp = host.msgBox(
            "Se va a imprimir: " + denominacion + " Nº " + std::to_string(numero) + "." + kCR + cola, botones,
            "Atención");
        // Which of the two answers means consent depends on the button set chosen above, so both
        // are accepted.
        s.GLO_Respuesta = resp == ui::MsgResult::OK || resp == ui::MsgResult::Yes;
        if (resp != ui::MsgResult::OK && resp != ui::MsgResult::Yes) return;
        // Cleared before each attempt because a failing print only ever sets it; a leftover true
        // would end a good retry as failed.
        r.ImpresionFallida = false;
        try {
            formulario.Imprimir();
        } catch (const std::exception&) {
            // the form has shown its own failure; asking whether it printed well covers it
        }
        if (r.ImpresionFallida) {
            // The print job failed and the user was told why: nothing came out, nothing to ask.
            s.GLO_Respuesta = false;
            return;
        }
        if (host.msgBox("Se ha impreso correctamente...?", ui::msg::YesNo | ui::msg::Question, "Atención") ==
            ui::MsgResult::Yes)
            break;
    }
    // Same condition as the check above: reprinting 41 when the book stands at 50 must not take
    // the counter back to 41. The result is not examined because the call shows its own failures.
    if (controlarNumeracion && !reimpresion)
        ActualizarUltimoNumeroImpreso(r, tipoComprobante, sucursal, numero);
}

bool ActualizarUltimoNumeroImpreso(Reportes& r, const std::string& tipoComprobante, std::int16_t sucursal,
                                   std::int32_t numero) {
    data::Session& s = r.sesion;
    try {
        db::CallResult res = s.Catalogo->call(conexionLectura(s), "Modi_IetcomprobsucNumero",
                                              {tipoComprobante, sucursal, numero});
        // The procedure returns 0 for success; any other value is the error code handed to the
        // save error box.
        if (res.returnValue.toInt32Or(0) == 0) return true;
        s.ProcesoGrabacion = "ActualizarUltimoNumeroImpreso";
        data::MostrarErrorGrabacion(s, res.returnValue.toInt32());
    } catch (const std::exception& e) {
        s.ProcesoGrabacion = "ActualizarUltimoNumeroImpreso";
        // A record another station holds is told as every save tells it.
        if (data::AvisarRegistroTomado(s.host, e)) return false;
        s.host.msgBox("No se puede registrar el último número impreso" + kCR + e.what(), ui::msg::Critical,
                      "Advertencia");
    }
    return false;
}

void RegistrarDSN() {}

void ObtenerMargenesLaser(Reportes& r, const std::string& nombreReporte, const std::string& presentacion,
                          std::int32_t& margenSuperior, std::int32_t& margenIzquierdo) {
    // Zeroed before the query so that a missing row or a failed read still leaves the caller with
    // defined margins.
    margenSuperior = 0;
    margenIzquierdo = 0;
    try {
        db::RecordSet rs = conexionLectura(r.sesion).query(
            "SELECT RLS_MARGINTOP, RLS_MARGINLEFT FROM REPORTESLASER WHERE RLS_NOMBREREPORTE = ? AND "
            "RLS_PRESENTACION = ?",
            {nombreReporte, presentacion});
        if (rs.recordCount() == 0) return;
        margenSuperior = rs["RLS_MARGINTOP"].toInt32Or(0);
        margenIzquierdo = rs["RLS_MARGINLEFT"].toInt32Or(0);
    } catch (const std::exception&) {
        // margins are a refinement: the layout prints with the ones read so far
    }
}

}  // namespace reports
