/*
 * Finds the quality protocol PDFs for a remito's articles and mails the remito with them. The
 * search leaves its result in the shared reports object and answers whether anything was found;
 * the mailing function turns that answer into the packing flag. The search must therefore run
 * before the mail call.
 */
#include "grain/library/ProtocolosCalidad.h"

#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "security/Permisos.h"

#include <cstdio>
#include <filesystem>

namespace grain {

namespace {

// The option is looked up for the session's current UEN, and blanks around the stored "1" do not
// matter.
bool opcion(data::Session& s, std::int32_t codigo) {
    return os::Trim(permisos::ObtenerParametroComportamiento(s, s.GLO_CodigoUEN, codigo)) == "1";
}

}  // namespace

std::string NombreProtocoloCalidad(const std::string& rubro, std::int32_t articulo) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%05d", static_cast<int>(articulo));
    // The subtraction is guarded because size() is unsigned: for a rubro of three characters, 2 -
    // 3 would wrap to a huge count. Longer rubros go in uncut.
    return std::string(rubro.size() < 2 ? 2 - rubro.size() : 0, ' ') + rubro + "-" + numero + ".pdf";
}

bool ObtenerProtocolosCalidadRemito(reports::Reportes& r, std::uint8_t claseMovimiento, const std::string&,
                                    const std::string& tipo, const std::string& codigo,
                                    const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                                    const db::DateTime& fecha, std::int16_t uenCuenta, std::int32_t cuenta) {
    data::Session& s = r.sesion;
    if (claseMovimiento != 9 || codigo != "RP" || !opcion(s, 73) || !opcion(s, 74)) return false;
    // Emptied before the query, so an error raised further on leaves no names from an earlier
    // remito.
    r.GLO_ProtocolosCalidad.clear();
    db::RecordSet rs;
    // The time of day is dropped from the date before it is compared. The ORDER BY is needed by
    // the duplicate test below, which looks only at the previous line.
    s.GLO_SQLADO.GetRS(
        rs, s.GLO_ConexionADO,
        "SELECT RRE_RUBRO, RRE_ARTICULO FROM REMITOSRENGLON WHERE RRE_TIPOCOMPROBANTE = ? AND "
        "RRE_CODIGOCOMPROBANTE = ? AND RRE_LETRACOMPROBANTE = ? AND RRE_SUCURSALCOMPROBANTE = ? AND "
        "RRE_NUMEROCOMPROBANTE = ? AND RRE_CODIGOUENCTA = ? AND RRE_CODIGOMAE = ? AND RRE_FECHA = ? "
        "ORDER BY RRE_RUBRO, RRE_ARTICULO",
        {db::Value(tipo), db::Value(codigo), db::Value(letra), db::Value(sucursal), db::Value(numero),
         db::Value(uenCuenta), db::Value(cuenta),
         db::Value(db::DateTime::date(fecha.year, fecha.month, fecha.day))});
    const std::string carpeta = os::localPath(s.GLO_Path, "\\Importaciones\\ProtocoloCalidad\\");
    std::string rubroAnterior, lista;
    std::int32_t articuloAnterior = 0;
    // The first-line flag keeps a first line with an empty rubro and article 0 from being taken
    // for a repeat of the initial values.
    for (bool primera = true; !rs.eof(); rs.moveNext(), primera = false) {
        const std::string rubro = rs["RRE_RUBRO"].toText();
        const std::int32_t articulo = rs["RRE_ARTICULO"].toInt32Or(0);
        if (!primera && rubro == rubroAnterior && articulo == articuloAnterior) continue;
        rubroAnterior = rubro;
        articuloAnterior = articulo;
        const std::string nombre = NombreProtocoloCalidad(rubro, articulo);
        std::error_code e;
        // With the error code argument, a missing folder or file counts as not found instead of
        // throwing.
        if (std::filesystem::is_regular_file(carpeta + nombre, e))
            lista += (lista.empty() ? "" : ",") + nombre;
    }
    r.GLO_ProtocolosCalidad = lista;
    return !lista.empty();
}

void EnviarRemitoPDF(reports::Reportes& r, reports::CorreoSaliente& correo, bool automatico,
                     const std::string& direccionRta, reports::DocumentoPDF& formulario,
                     std::string& archivoPDF) {
    const data::Session& s = r.sesion;
    // When the search declines the document, the shared list may still hold older names, so the
    // flag, not the list, decides whether to pack.
    std::int16_t empaquetar =
        ObtenerProtocolosCalidadRemito(
            r, s.GLO_ClaseMovimiento, "", s.GLO_TipoComprobante, s.GLO_CodigoComprobante,
            s.GLO_LetraComprobante, s.GLO_SucursalComprobante, s.GLO_NumeroComprobante,
            s.GLO_FechaComprobante, s.GLO_UenCuentaComprobante, s.GLO_CodigoCuentaComprobante)
            ? 1
            : 0;
    reports::EnviarComprobantePDF(r, correo, automatico, direccionRta, formulario, archivoPDF, empaquetar);
}

}  // namespace grain
