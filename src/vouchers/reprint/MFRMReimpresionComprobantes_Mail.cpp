// The reprint's mail (each voucher exported as a PDF and sent to its account's contacts, an invoice
// of services with its waybills in one archive) and the change of a grain voucher's official number.
#include "business/journal/Comprobantes.h"
#include "data/ParametrosGenerales.h"
#include "data/config/ErrorEjecucion.h"
#include "documents/ServicioEmailCuenta.h"
#include "platform/archive/Zip.h"
#include "platform/os/Files.h"
#include "platform/os/Text.h"
#include "reports/ComprobantePDF.h"
#include "reports/ImprimirReporte.h"
#include "security/Permisos.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vouchers {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFormulario = "MFRMReimpresionComprobantes";
constexpr const char* kAtencion = "Atención";

// Pads with zeros on the left to at least `ancho` characters and never cuts: 42 at width 8 gives
// "00000042", while 12345 at width 4 stays "12345". The buffer has room for any 64-bit number at
// the widths used here, 4 and 8.
std::string ceros(long long n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

// A null column counts as 0. The value passes through a double, so whole numbers stay exact up to
// 2^53 and a fraction is dropped.
long long numero(const db::Value& v) {
    return v.isNull() ? 0 : static_cast<long long>(v.toDouble());
}

std::string texto(const db::Value& v) {
    return os::Trim(v.toText());
}

}  // namespace

// Runs in a fixed order: recipients, export, rename, optional archive, sending. Without a mail
// service, or when the recipients' lookup returns false, it ends before anything is exported.
void MFRMReimpresionComprobantes::EnviarPorMail() {
    const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
    std::string carpeta;
    if (!correo ||
        !correo.CargarDestinatariosEmail(s_, s_.GLO_UenCuentaComprobante, s_.GLO_CodigoCuentaComprobante, "F",
                                         ContactoMail, carpeta))
        return;
    reports::Reportes& r = reportes();
    std::string archivoMail = reports::NombreArchivoMail(
        data::ObtenerAbreviaturaZip(s_), reports::NombreArchivoComprobante(r, db::DateTime::now()));
    const fs::path destino = os::localPath(s_.GLO_PathMails, archivoMail);
    // Exported under a name of its own first, so that a half-written PDF never goes out under the voucher's.
    const fs::path temporal = destino.parent_path() / (".tmp-" + archivoMail);
    std::error_code ec;
    fs::create_directories(destino.parent_path(), ec);
    // A temporary file left by an earlier run has to go first: the exists() test after imprimir()
    // would otherwise take it for this voucher's export. The error code overloads keep these file
    // calls from throwing.
    fs::remove(temporal, ec);
    ArchivoPDF = temporal.string();
    if (!imprimir() || !fs::exists(temporal)) return;  // printed on paper, or the export said why
    // Both names are in the same folder, so this is a plain rename, and it replaces an earlier PDF
    // of the same name.
    fs::rename(temporal, destino, ec);
    if (ec) {
        host().msgBox("No se puede guardar el archivo " + destino.string(), ui::msg::Exclamation, kAtencion,
                      ec.message());
        // This call writes to `ec` again, so it has to come after the message that shows the
        // rename's error.
        fs::remove(temporal, ec);
        return;
    }
    // From here the member names the finished PDF. ComprimirCartasPorte puts `ArchivoPDF` into the
    // archive, so this has to be set before that call.
    ArchivoPDF = destino.string();
    const std::string codigo = os::Trim(s_.GLO_CodigoComprobante);
    // The tests run from left to right, so the archive is built only for these two codes and with
    // the parameter at "S". On success `archivoMail` comes back as the .zip name; on false the
    // reason has been shown and nothing is mailed.
    if ((codigo == "FS" || codigo == "NCRES") &&
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 79)) == "S" &&
        !ComprimirCartasPorte(archivoMail))
        return;
    // Serves as the subject and is handed to the body's builder: code "FS", branch 3, letter "A"
    // and number 1234 give "FS 0003-A-00001234".
    const std::string descripcion = codigo + " " + ceros(s_.GLO_SucursalComprobante, 4) + "-" +
                                    s_.GLO_LetraComprobante + "-" + ceros(s_.GLO_NumeroComprobante, 8);
    documents::EnvioEmailCuenta envio;
    envio.uen = s_.GLO_UenCuentaComprobante;
    envio.cuenta = s_.GLO_CodigoCuentaComprobante;
    envio.tipoContacto = "F";
    envio.idContacto = ContactoMail;
    envio.carpeta = s_.GLO_PathMails;
    envio.archivo = archivoMail;
    envio.asunto = descripcion;
    envio.cuerpo =
        correo.ArmarCuerpoEmailComprobante ? correo.ArmarCuerpoEmailComprobante(s_, descripcion) : "";
    correo.EnviarEmailCuenta(s_, envio);
}

// Exports nothing itself: `nombre` is the name, without extension, of a PDF that must already be
// in GLO_PathMails. The contact is fixed here, where EnviarPorMail takes it from `ContactoMail`.
void MFRMReimpresionComprobantes::mailAFIP(const std::string& nombre) {
    const documents::ServicioEmailCuenta& correo = documents::ServicioEmail();
    std::string carpeta;
    const std::string contacto = "COMERCIALIZACION_CEREAL";
    if (!correo || !correo.CargarDestinatariosEmail(s_, s_.GLO_UenCuentaComprobante,
                                                    s_.GLO_CodigoCuentaComprobante, "F", contacto, carpeta))
        return;
    documents::EnvioEmailCuenta envio;
    envio.uen = s_.GLO_UenCuentaComprobante;
    envio.cuenta = s_.GLO_CodigoCuentaComprobante;
    envio.tipoContacto = "F";
    envio.idContacto = contacto;
    envio.carpeta = s_.GLO_PathMails;
    envio.archivo = nombre + ".PDF";
    envio.asunto = nombre;
    envio.cuerpo = correo.ArmarCuerpoEmailComprobante ? correo.ArmarCuerpoEmailComprobante(s_, nombre) : "";
    correo.EnviarEmailCuenta(s_, envio);
}

// Packs the PDF at `ArchivoPDF` with one exported PDF for each waybill row of the session's
// document. `archivoMail` enters as the PDF's name and is changed only on success; each false
// return comes after a message box.
bool MFRMReimpresionComprobantes::ComprimirCartasPorte(std::string& archivoMail) {
    // Cuts the last four characters, the ".pdf" of the name: "X_0001.pdf" becomes "X_0001.zip".
    const std::string nombreZip = archivoMail.substr(0, archivoMail.size() - 4) + ".zip";
    const business::ClaveDocumento k = business::ClaveDeSesion(s_);
    db::RecordSet rs;
    // Invoice lines with order type 'RO' hold the key of their grain receipt in the three order
    // columns, which the join uses. The values are bound by position, so their order must follow
    // the question marks. With no such lines the loop is skipped and the archive holds the voucher
    // alone.
    s_.GLO_SQLADO.GetRS(
        rs, s_.GLO_ConexionADO,
        "SELECT ROE_UENROMANEO, ROE_NUMEROROMANEO, ROE_SECUENCIA, ROE_TIPOENTRADA, ROE_TIPOCARTAPORTE, "
        "ROE_CODIGOCARTAPORTE, ROE_LETRACARTAPORTE, ROE_SUCUCARTAPORTE, ROE_NUMECARTAPORTE FROM "
        "FACTURAVENTARENGLON "
        "INNER JOIN ROMANEOSENTRADA ON ROE_UENROMANEO = RVE_PEDIDOSUCURSAL AND ROE_NUMEROROMANEO = "
        "RVE_PEDIDONUMERO "
        "AND ROE_SECUENCIA = RVE_PEDIDORENGLON WHERE RVE_PEDIDOTIPO = 'RO' AND RVE_TIPOCOMPROBANTE = ? AND "
        "RVE_CODIGOCOMPROBANTE = ? AND RVE_LETRACOMPROBANTE = ? AND RVE_SUCURSALCOMPROBANTE = ? AND "
        "RVE_NUMEROCOMPROBANTE = ? AND RVE_CODIGOUENCTA = ? AND RVE_CODIGOMAE = ? AND RVE_FECHA = ?",
        {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
         db::Value(k.Numero), db::Value(k.UenCuenta), db::Value(k.CodigoCuenta),
         db::Value(k.Fecha.dateOnly())});
    reports::Reportes& r = reportes();
    // Files are added as they are exported, but commit() is reached only when no waybill is
    // missing.
    archive::ZipWriter zip(os::localPath(s_.GLO_PathMails, nombreZip));
    zip.addFile(ArchivoPDF);
    std::vector<std::string> faltantes;
    const std::string prefijo = reports::ParteNombreArchivo(data::ObtenerAbreviaturaZip(s_));
    for (; !rs.eof(); rs.moveNext()) {
        const long long suc = numero(rs["ROE_SUCUCARTAPORTE"]), nro = numero(rs["ROE_NUMECARTAPORTE"]);
        // The collection belongs to the shared report object, so it is emptied for each waybill;
        // otherwise the parameters of the report before would still be in it.
        reports::VaciarColeccion(r.GLO_ParametrosReporte);
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", db::Value("3"));
        reports::ColeccionCampos v;
        int i = 0;
        // Numbers the arguments from 1 in the order of the calls, so moving or inserting a call
        // shifts the position of those after it. The type codes used below pair "1" with text, "2"
        // with 16-bit and "3" with 32-bit numbers.
        auto poner = [&v, &i](const char* tipo, db::Value valor) {
            reports::AgregarParametroReporte(v, ++i, tipo, std::move(valor));
        };
        poner("1", db::Value(texto(rs["ROE_TIPOCARTAPORTE"])));
        poner("1", db::Value(texto(rs["ROE_CODIGOCARTAPORTE"])));
        poner("1", db::Value(texto(rs["ROE_LETRACARTAPORTE"])));
        poner("2", db::Value(static_cast<std::int16_t>(suc)));
        poner("3", db::Value(static_cast<std::int32_t>(nro)));
        poner("1", db::Value("E"));
        poner("2", db::Value(static_cast<std::int16_t>(numero(rs["ROE_TIPOENTRADA"]))));
        poner("2", db::Value(static_cast<std::int16_t>(numero(rs["ROE_UENROMANEO"]))));
        poner("3", db::Value(static_cast<std::int32_t>(numero(rs["ROE_NUMEROROMANEO"]))));
        poner("2", db::Value(static_cast<std::int16_t>(numero(rs["ROE_SECUENCIA"]))));
        // With prefix "ABC", branch 5 and number 123 the file is "ABC-CP_0005_00000123.pdf".
        const std::string archivo =
            os::localPath(s_.GLO_PathMails, prefijo + "-CP_" + ceros(suc, 4) + "_" + ceros(nro, 8) + ".pdf");
        reports::SolicitudReporte pedido;
        pedido.ArchivoReporte = r.RutaReporte("ComprobanteCartaPorte_Email.rpt");
        pedido.Destino = "E";
        pedido.FormatoExportacion = reports::kFormatoPDF;
        pedido.DestinoExportacion = reports::kDestinoArchivo;
        pedido.ArchivoExportacion = archivo;
        pedido.Parametros = &r.GLO_ParametrosReporte;
        pedido.OrigenDatos = "OLEDB";
        pedido.TextoSQL = reports::ArmarExecReporte("List_ComprobanteCartaPorte_Email", v);
        pedido.Titulo = " ";
        // A waybill that could not be exported (the report or the gateway said why) is reported below.
        try {
            reports::ImprimirReporte(r, pedido);
        } catch (const reports::ErrorReporte&) {
        } catch (const config::ErrorEjecucion&) {
        }
        std::error_code ec;
        // The file on disk decides whether the waybill counts as exported, not how ImprimirReporte
        // ended. The loop goes on after a missing one so that the message can name them all.
        if (!fs::exists(archivo, ec)) {
            faltantes.push_back(ceros(suc, 4) + "-" + ceros(nro, 8));
            continue;
        }
        zip.addFile(archivo);
    }
    const std::string comprobante = os::Trim(s_.GLO_CodigoComprobante) + " " +
                                    ceros(s_.GLO_SucursalComprobante, 4) + "-" + s_.GLO_LetraComprobante +
                                    "-" + ceros(s_.GLO_NumeroComprobante, 8);
    if (!faltantes.empty()) {
        // An invoice goes with all its waybills or not at all.
        std::string lista;
        for (const std::string& f : faltantes) lista += (lista.empty() ? "" : ", ") + f;
        host().msgBox("No se envía el comprobante " + comprobante +
                          ": no se pudo exportar la carta de porte " + lista + ".",
                      ui::msg::Exclamation, kAtencion);
        return false;
    }
    // A failure while the archive is written arrives as an exception. It becomes a message and
    // false, with `archivoMail` still holding the PDF's name.
    try {
        zip.commit();
    } catch (const std::exception& e) {
        host().msgBox(
            "No se envía el comprobante " + comprobante + ": no se pudo armar el archivo " + nombreZip + ".",
            ui::msg::Exclamation, kAtencion, e.what());
        return false;
    }
    archivoMail = nombreZip;
    return true;
}

// Works on exactly one selected row: the permission is checked first, and the row's voucher is
// read only when the range starts and ends on the same row. The focus goes back to the grid in
// every case.
void MFRMReimpresionComprobantes::SCMDNumerooficial_Click() {
    const auto [desde, hasta] = RangoSeleccionado();
    if (permisos::VerificarPermisoTransaccion(s_, s_.GLO_Subsistema, kFormulario, "SCMDNumerooficial", 0) &&
        desde == hasta && LeerFilaComprobante(desde)) {
        // The official text: the word, the letter, a blank, the branch, "-" and the number.
        const std::string oficial = FSPRComprobantes.text(desde, ColDescripcion);
        // For "CP A 0001-00012345" the blanks are at 2 and 4 and the dash at 9, which gives letter
        // "A", branch "0001" and number "00012345". A separator not found passes npos on to the
        // next search, so the three texts stay empty and the numbers become 0.
        const std::size_t b1 = oficial.find(' ');
        const std::size_t b2 = b1 == std::string::npos ? std::string::npos : oficial.find(' ', b1 + 1);
        const std::size_t guion = b2 == std::string::npos ? std::string::npos : oficial.find('-', b2);
        std::string letra, sucursal, numeroViejo;
        if (guion != std::string::npos) {
            letra = oficial.substr(b1 + 1, b2 - b1 - 1);
            sucursal = os::Trim(oficial.substr(b2 + 1, guion - b2 - 1));
            numeroViejo = os::Trim(oficial.substr(guion + 1));
        }
        // std::stoi throws on text that does not start with a number and on one too large for an
        // int; both give 0, as does an empty text.
        auto entero = [](const std::string& t) {
            try {
                return t.empty() ? 0 : std::stoi(t);
            } catch (const std::exception&) {
                return 0;
            }
        };
        // With no book chosen the pointer is null and the type is sent as an empty text.
        const TalonarioReimpresion* t = talonarioElegido();
        const std::string tipo = t ? t->Tipo : "";
        const bool conF1116 = tipo == "CD" || tipo == "LF" || tipo == "RT";
        forms::Apertura a{s_,
                          "MFRMModificacionNumeroOficialCertificado",
                          {{"PrimeraActivacion", db::Value(true)}},
                          {},
                          this};
        // Only these three types pass the letter on, as both the old and the proposed new value,
        // so the form starts with the two equal.
        if (conF1116) {
            a.propiedades.emplace_back("FTXTF1116", db::Value(letra));
            a.propiedades.emplace_back("FTXTF1116Nuevo", db::Value(letra));
        }
        a.propiedades.emplace_back("FPLISucursalviejo",
                                   db::Value(static_cast<std::int32_t>(entero(sucursal))));
        a.propiedades.emplace_back("FPLINumeroviejo",
                                   db::Value(static_cast<std::int32_t>(entero(numeroViejo))));
        a.propiedades.emplace_back("TIPOCOMPROBANTE", db::Value(tipo));
        forms::AbrirFormularioOAvisar(a);
    }
    FSPRComprobantes.setFocus();
}

}  // namespace vouchers
