// The reprint's print button: each row of the range through the PDF AFIP keeps for it, its report
// template fed by its listing, or its dot-matrix layout; a first print records the book's printed
// number once the voucher was printed.
#include "business/Textos.h"
#include "business/ValidarControlesGeneral.h"
#include "data/config/ErrorEjecucion.h"
#include "data/config/SistemaIni.h"
#include "documents/ImpresionComprobante.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/os/Text.h"
#include "reports/ConfiguracionReporte.h"
#include "reports/ImprimirReporte.h"
#include "reports/ReporteMatricial.h"
#include "security/Permisos.h"
#include "vouchers/reprint/MFRMReimpresionComprobantes.h"

#include <charconv>
#include <cstdio>

namespace vouchers {
namespace {

constexpr const char* kAtencion = "Atención";

// Pads with zeros to a minimum width and never cuts: ceros(12, 4) gives "0012", while 123456 at
// width 4 stays "123456". The buffer holds any 64-bit number with its sign, as long as the width
// asked for stays below 24.
std::string ceros(long long n, int ancho) {
    char b[24];
    std::snprintf(b, sizeof b, "%0*lld", ancho, n);
    return b;
}

// A text shorter than the prefix simply compares unequal, so "LA" against "LAS" is false and an
// empty text needs no check of its own.
bool empiezaCon(const std::string& t, std::string_view p) {
    return t.compare(0, p.size(), p) == 0;
}

// The size test has to come first: with a shorter text the subtraction would wrap around and
// compare would throw.
bool terminaCon(const std::string& t, std::string_view p) {
    return t.size() >= p.size() && t.compare(t.size() - p.size(), p.size(), p) == 0;
}

// Only A to Z change; accented letters and other bytes pass through as they are, which is enough
// for the plain report names compared here.
std::string minusculas(std::string t) {
    for (char& c : t)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return t;
}

}  // namespace

// The key comes from the session, so the values belong to whichever voucher the session holds at
// the moment of the call.
reports::ColeccionCampos MFRMReimpresionComprobantes::valoresComprobante() const {
    return documents::ValoresListadoComprobante(business::ClaveDeSesion(s_));
}

// Settles the destination and the range once for the whole click, then hands the rows one by one
// to imprimirFila. A copy goes on past a row that failed.
void MFRMReimpresionComprobantes::SCMDImprimir_Click() {
    if (!ImpresionHabilitada) return;
    // Lowered before any work starts, so a click that arrives while rows are still printing
    // returns at once.
    ImpresionHabilitada = false;
    const bool primeraImpresion = !ModoCopia();
    // 0 shows on screen and 1 goes to the printer. The screen option counts only while its frame
    // is visible; with the frame hidden the printer is used whatever the option holds.
    DestinoImpresion = SSFRPantallaImpresora.visible() && SOPTPantalla.value() ? 0 : 1;
    TextoSQL.clear();
    // imprimir passes this shared collection to the report by pointer, so parameters left by an
    // earlier report would otherwise reach this one.
    reports::VaciarColeccion(reportes().GLO_ParametrosReporte);
    const auto [desde, hasta] = RangoSeleccionado();
    // A first print must start at row 1, so that no earlier voucher is skipped: rows 1 to 5 are
    // accepted, 2 to 5 are refused. Copies may start anywhere.
    if (primeraImpresion && desde != 1) {
        host().msgBox(
            "El bloque seleccionado debe ser único y comenzar por la primera fila indefectiblemente.",
            ui::msg::Exclamation, kAtencion);
    } else {
        const TalonarioReimpresion* t = talonarioElegido();
        // The question is asked once per click, not per row, and only a No changes the destination
        // already chosen.
        if (t && t->Tipo == "CD" &&
            config::OpcionInstalacion(s_.ArchivoSistemaIni, "PreguntarDestinoCertificados") &&
            host().msgBox(
                "Desea imprimir directamente a la impresora o desea que se previsualice en pantalla..?\r"
                "Haga click en SI para imprimir o en NO para visualizar",
                ui::msg::YesNo + ui::msg::Question, kAtencion) == ui::MsgResult::No)
            DestinoImpresion = 0;
        // A first print goes in the book's order: it stops at the first voucher that did not print.
        for (int fila = desde; fila <= hasta; ++fila)
            if (!imprimirFila(fila, primeraImpresion) && primeraImpresion) break;
    }
    if (primeraImpresion && hasta >= FSPRComprobantes.maxRows()) {
        vaciarGrilla();
        MCBXTipoAutorizacionAFIP.setFocus();
    } else {
        FSPRComprobantes.setFocus();
    }
}

// The result says whether the row was dealt with, and a false ends a first print. The row is read
// before anything else because the steps after it work on the authorization and report name held
// in members.
bool MFRMReimpresionComprobantes::imprimirFila(int fila, bool primeraImpresion) {
    if (!LeerFilaComprobante(fila)) return false;
    // These rows print a downloaded PDF, so they branch off before any report configuration or
    // listing is prepared.
    if (AutorizacionFila == "COE") return rutaAFIP(primeraImpresion);
    reports::Reportes& r = reportes();
    // Loaded under the row's own report name, before prepararReporte replaces that name with the
    // template's.
    reports::CargarConfiguracionReporte(r, ReporteFila);
    // A report configured for preview overrides the printer chosen on the form.
    if (reports::PrevisualizaEnLugarDeImprimir(r.GLO_ConfigReporte)) DestinoImpresion = 0;
    if (!prepararReporte()) {
        host().msgBox("No se puede procesar la impresión del comprobante", ui::msg::Exclamation, kAtencion);
        return false;
    }
    // Mailing ends the row here as done, before registrarImpreso, so on this route it leaves the
    // book's printed number alone.
    if (MailElegido()) {
        EnviarPorMail();
        return true;
    }
    // A voucher that did not print keeps its place in the book.
    if (!imprimir()) return false;
    if (primeraImpresion) registrarImpreso();
    return true;
}

// Both the frame and the option must be visible, since a hidden option can still hold a true
// value.
bool MFRMReimpresionComprobantes::MailElegido() const {
    return SSFRPantallaImpresora.visible() && SOPTMail.visible() && SOPTMail.value();
}

// Stores the number first and touches the list in memory only if that worked, so the two do not
// drift apart.
void MFRMReimpresionComprobantes::registrarImpreso() {
    if (!reports::ActualizarUltimoNumeroImpreso(reportes(), s_.GLO_TipoComprobante,
                                                s_.GLO_SucursalComprobante, s_.GLO_NumeroComprobante))
        return;
    // The combo's entries are one ahead of the vector: index 3 updates Talonarios[2]. Index 0, or
    // no selection, matches no book and changes nothing.
    const int i = MDBCComprobante.listIndex();
    if (i >= 1 && i <= static_cast<int>(Talonarios.size()))
        Talonarios[i - 1].NumeroImpreso = s_.GLO_NumeroComprobante;
}

// Turns the row's report name into what imprimir needs: the final name, the listing's SQL for
// templates, the joined literals for dot-matrix layouts and the report parameters. It must run
// before imprimir. It returns false for a blank name, a name with no known listing, or a VAT
// adjustment without its row.
bool MFRMReimpresionComprobantes::prepararReporte() {
    using A = ArgumentosReimpresion;
    if (os::Trim(ReporteFila).empty()) return false;
    const NombresReporte n =
        NombresReporteReimpresion(ReporteFila, s_.GLO_TipoComprobante, s_.GLO_TipoTalonario);
    // The listing is looked up by the base name, while the name that gets printed is the
    // template's.
    const std::optional<ListadoReimpresion> l = ListadoDeReporte(n.Base);
    if (!l) {
        ReporteFila.clear();
        return false;
    }
    ReporteFila = n.Plantilla;
    ContactoMail = l->Contacto;
    // True for an .rpt template, false for a dot-matrix layout. The adjustment case below renames
    // the report and fills its observations differently for each.
    const bool plantilla = documents::TerminaEnRPT(ReporteFila);
    reports::ColeccionCampos v = valoresComprobante();
    std::string procedimiento = l->Procedimiento;
    auto texto = [](const std::string& t) {
        return reports::CLS_CampoVB{{}, std::string("1"), 0, 0, db::Value(t)};
    };
    // Each case shapes the values the listing receives. They are joined in order for the
    // dot-matrix layout, so a value inserted or dropped shifts those after it.
    switch (l->Argumentos) {
        case A::Comprobante:
            break;
        case A::PrimerosCinco:
            v.resize(5);
            break;
        case A::MarcaYComprobante:
            v.insert(v.begin(), texto(s_.GLO_EntradaSalidaComprobante));
            break;
        case A::MarcaYPrimerosSeis:
            // Cut first, then prefix: the listing gets seven values, the mark and the voucher's
            // first six. In the other order only five of the voucher's would survive.
            v.resize(6);
            v.insert(v.begin(), texto(s_.GLO_EntradaSalidaComprobante));
            break;
        case A::Certificado:
        case A::Vale:
            // A voucher slip is looked up by the session's own branch and number, a certificate by
            // the certificate's branch and number.
            v = l->Argumentos == A::Vale
                    ? documents::ValoresListadoCertificado(s_.GLO_SucursalComprobante,
                                                           s_.GLO_NumeroComprobante)
                    : documents::ValoresListadoCertificado(SucursalCertificado, NumeroCertificado);
            break;
        case A::Ninguno:
            v.clear();
            break;
        case A::Ajuste: {
            // The whole eight-part key is matched, because a number alone can repeat across types,
            // letters, branches or accounts. The date goes without its time.
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            db::Params clave = {db::Value(k.Tipo),         db::Value(k.Codigo),
                                db::Value(k.Letra),        db::Value(k.Sucursal),
                                db::Value(k.Numero),       db::Value(k.UenCuenta),
                                db::Value(k.CodigoCuenta), db::Value(k.Fecha.dateOnly())};
            db::RecordSet rs;
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT COUNT(*) FROM FACTURAVENTARENGLON WHERE RVE_TIPOCOMPROBANTE = ? AND "
                "RVE_CODIGOCOMPROBANTE = ? AND RVE_LETRACOMPROBANTE = ? AND "
                "RVE_SUCURSALCOMPROBANTE = ? AND RVE_NUMEROCOMPROBANTE = ? AND RVE_CODIGOUENCTA = ? "
                "AND RVE_CODIGOMAE = ? AND RVE_FECHA = ?",
                clave);
            // No row, a null and a zero all count as a note without lines.
            const bool conRenglones = !rs.eof() && !rs[0].isNull() && rs[0].toDouble() > 0;
            if (conRenglones) {
                // A note with lines prints as an invoice.
                const std::size_t g = ReporteFila.find('_');
                // The web template is tested first, since its name could also match the next test.
                // Otherwise only the part before the first underscore changes:
                // "ComprobanteAjuste_A.rpt" becomes "ComprobanteFV_A.rpt". A name that matches no
                // test is kept, but the invoice listing is still used.
                if (plantilla && terminaCon(os::upperCase(ReporteFila), "WEB.RPT"))
                    ReporteFila = "ComprobanteFVWEB.rpt";
                else if (plantilla && g != std::string::npos &&
                         minusculas(ReporteFila.substr(0, g)) == "comprobanteajuste")
                    ReporteFila = "ComprobanteFV" + ReporteFila.substr(g);
                else if (!plantilla && minusculas(os::Trim(ReporteFila)) == "comprobanteajuste")
                    ReporteFila = "ComprobanteFV";
                procedimiento = "List_ComprobanteFactVenta";
                // Leaves the switch with the plain voucher values; the observation lines below are
                // only for a note without lines.
                break;
            }
            db::RecordSet cabeza;
            s_.GLO_SQLADO.GetRS(
                cabeza, s_.GLO_ConexionADO,
                "SELECT FVE_OBSERVACIONES FROM FACTURAVENTACABEZA WHERE FVE_TIPOCOMPROBANTE = ? AND "
                "FVE_CODIGOCOMPROBANTE = ? AND FVE_LETRACOMPROBANTE = ? AND "
                "FVE_SUCURSALCOMPROBANTE = ? AND FVE_NUMEROCOMPROBANTE = ? AND FVE_CODIGOUENCTA = ? "
                "AND FVE_CODIGOMAE = ? AND FVE_FECHA = ?",
                clave);
            // A missing header or a null observation becomes a single space. The text is then read
            // back from the control to be split.
            FPMEObservaciones.setText(cabeza.eof() || cabeza[0].isNull() ? " " : cabeza[0].toText());
            business::LineasObservaciones partes;
            std::int16_t longitud = 0;
            business::DividirObservaciones(FPMEObservaciones.text(), longitud, partes);
            // The pieces are counted from 1. Eight values are added in both cases, so the argument
            // count stays the same: a template gets them empty, a dot-matrix layout gets the
            // trimmed text.
            for (int i = 1; i <= 8; ++i) {
                v.push_back(texto(plantilla ? "" : os::Trim(partes[i])));
            }
            break;
        }
        case A::AjusteIva: {
            const business::ClaveDocumento k = business::ClaveDeSesion(s_);
            db::RecordSet rs;
            // The entity code is the account's unit in five digits followed by its code in ten: 3
            // and 1250 give "000030000001250". The padding must match the stored text for the row
            // to be found.
            s_.GLO_SQLADO.GetRS(
                rs, s_.GLO_ConexionADO,
                "SELECT TCE_SUCURSAL, TCE_IDCOMPROBANTE, TCE_DETALLE FROM IETERCEROSCOM WHERE "
                "TCE_TIPOCONCTACTE = ? AND TCE_CONCEPTOCTACTE = ? AND TCE_LETRA = ? AND "
                "TCE_PUNTOVENTA = ? AND TCE_COMPROBANTE = ? AND TCE_CODIGOENTIDAD = ? AND "
                "TCE_FECHAEMISION = ?",
                {db::Value(k.Tipo), db::Value(k.Codigo), db::Value(k.Letra), db::Value(k.Sucursal),
                 db::Value(k.Numero), db::Value(ceros(k.UenCuenta, 5) + ceros(k.CodigoCuenta, 10)),
                 db::Value(k.Fecha.dateOnly())});
            // Without its row there is nothing to print it from.
            if (rs.eof()) return false;
            FmemDetalle.setText(rs[2].isNull() ? " " : rs[2].toText());
            business::LineasObservaciones partes;
            std::int16_t longitud = 0;
            business::DividirObservaciones(FmemDetalle.text(), longitud, partes);
            // The voucher's values are dropped: this listing takes ten others, the row's branch
            // and identifier followed by eight pieces of its detail.
            v.clear();
            reports::AgregarParametroReporte(v, 1, "2",
                                             db::Value(static_cast<std::int16_t>(rs[0].toInt32())));
            reports::AgregarParametroReporte(v, 2, "3", db::Value(rs[1].toInt32()));
            for (int i = 1; i <= 8; ++i) v.push_back(texto(os::Trim(partes[i])));
            break;
        }
    }
    // A listing without a procedure leaves the SQL text empty. Both texts are built after the
    // switch, so they carry the values as the case left them.
    TextoSQL = procedimiento.empty() ? "" : reports::ArmarExecReporte(procedimiento, v);
    ArgumentosMatricial =
        l->Argumentos == A::Vale ? "" : documents::UnirLiterales(documents::LiteralesListado(v), ", ");
    reports::Reportes& r = reportes();
    // The copy mark is sent only when all of these hold: the listing takes it, the report is a
    // template, behaviour parameter 15 of the unit is "1" and the book is of type 1.
    if (l->Copia && plantilla &&
        os::Trim(permisos::ObtenerParametroComportamiento(s_, s_.GLO_CodigoUEN, 15)) == "1" &&
        s_.GLO_TipoTalonario == 1)
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", db::Value(CopiaFiel ? "S" : "N"));
    if (l->ParametroValeFL)
        reports::AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "2", db::Value(std::int16_t{1}));
    return true;
}

// Runs imprimir and drops its result; a caller that must know whether the voucher printed has to
// call the lowercase one.
void MFRMReimpresionComprobantes::Imprimir() {
    imprimir();
}

// A grain settlement's "B" and "C" forms print on the settlement parameters' own templates; an internal
// settlement that is its own official one prints once.
void MFRMReimpresionComprobantes::ajustarLiquidacionGranos() {
    const std::string& tipo = s_.GLO_TipoComprobante;
    if (tipo == "LI") {
        std::int32_t oficial = 0;
        const std::string es = os::Trim(s_.GLO_EntradaSalidaComprobante);
        // The mark is read as a number and compared with the voucher's own: a mark of "123" on
        // voucher 123 gives one copy and keeps the template. An empty mark or one that is not a
        // number goes on to the choice by letter.
        if (!es.empty() && std::from_chars(es.data(), es.data() + es.size(), oficial).ec == std::errc() &&
            oficial == s_.GLO_NumeroComprobante) {
            CopiasFila = 1;
            return;
        }
    }
    if (tipo != "LF" && tipo != "LI") return;
    const std::string letra = os::Trim(LetraCertificado);
    const std::string propio = letra == "B"   ? business::ParametroLiquidacion(s_, "PAL_REPORTEB")
                               : letra == "C" ? business::ParametroLiquidacion(s_, "PAL_REPORTEC")
                                              : std::string();
    // Another letter or an empty parameter keeps the template already set. Only the name changes
    // here; the SQL text prepared earlier stays.
    if (!propio.empty()) ReporteFila = propio;
}

// Sends the prepared voucher to the dot-matrix printer or to the report output, and returns false
// on failure so that imprimirFila does not record the number.
bool MFRMReimpresionComprobantes::imprimir() {
    reports::Reportes& r = reportes();
    ajustarLiquidacionGranos();
    const std::string nombre = os::upperCase(os::Trim(ReporteFila));
    // The dot-matrix route needs all three: a book type other than 3, a name that does not end as
    // a template and one that does not begin with "LAS" in either case.
    if (s_.GLO_TipoTalonario != 3 && !documents::TerminaEnRPT(ReporteFila) && !empiezaCon(nombre, "LAS")) {
        std::string archivo;
        if (!reports::GenerarReporteMatricial(r, ReporteFila, ArgumentosMatricial, archivo)) return false;
        return reports::ImprimirArchivoMatricial(r, archivo, CopiasFila, r.GLO_ConfigReporte.Puerto);
    }
    // The extra-copy box wins over copy mode. With CopiasFila at 2, the box gives 3, copy mode
    // without the box gives 1, and a first print without it gives 2.
    std::int16_t copias = SCHKCopiaAdicional.visible() && SCHKCopiaAdicional.value()
                              ? static_cast<std::int16_t>(CopiasFila + 1)
                              : (ModoCopia() ? std::int16_t{1} : CopiasFila);
    // A row with zero or negative copies still prints once.
    if (copias < 1) copias = 1;
    reports::SolicitudReporte pedido;
    pedido.ArchivoReporte = r.RutaReporte(ReporteFila);
    pedido.OrigenDatos = "OLEDB";
    pedido.TextoSQL = TextoSQL;
    pedido.Titulo = "Impresión de " + s_.GLO_CodigoComprobante + "-" + s_.GLO_LetraComprobante + "-" +
                    std::to_string(s_.GLO_SucursalComprobante) + "-" +
                    std::to_string(s_.GLO_NumeroComprobante);
    pedido.Parametros = &r.GLO_ParametrosReporte;
    pedido.DesasignarRecordSet = "S";
    // "Mail" always exports the voucher: a mail without its PDF would be no mail at all.
    if (MailElegido()) {
        // Tested before the other destinations, so neither the screen or printer choice nor the
        // number of copies affects the exported file.
        pedido.Destino = "E";
        pedido.Copias = 1;
        pedido.FormatoExportacion = reports::kFormatoPDF;
        pedido.DestinoExportacion = reports::kDestinoArchivo;
        pedido.ArchivoExportacion = ArchivoPDF;
    } else if (copias > 1 || CopiaFiel) {
        // "I" prints and "P" previews. With several copies or CopiaFiel, even the preview keeps
        // the copy count and has all its controls switched off.
        pedido.Destino = DestinoImpresion == 1 ? "I" : "P";
        pedido.Copias = copias;
        pedido.Controles.fill(false);
    } else if (DestinoImpresion == 1) {
        pedido.Destino = "I";
        pedido.Copias = copias;
        pedido.Controles.fill(false);
    } else {
        // A plain single preview is the one case that leaves the controls at their defaults.
        pedido.Destino = "P";
        pedido.Copias = 1;
    }
    // Both failures become a plain false here, so one voucher's error does not escape the loop
    // over the rows.
    try {
        reports::ImprimirReporte(r, pedido);
    } catch (const reports::ErrorReporte&) {
        return false;  // the report output said why
    } catch (const config::ErrorEjecucion&) {
        return false;  // the listing could not be read: the gateway said why
    }
    return true;
}

// Has another form download the PDF, then mails, prints or opens the file. Each failure it detects
// returns before the printed number is recorded.
bool MFRMReimpresionComprobantes::rutaAFIP(bool primeraImpresion) {
    // Branch 3 and number 1234 with code "X" give "X_0003-00001234". The download form receives
    // this name and the file is later sought under it, so both uses must stay the same.
    const std::string nombre =
        s_.GLO_CodigoComprobante + "_" + ceros(SucursalCertificado, 4) + "-" + ceros(NumeroCertificado, 8);
    forms::Apertura a{s_,
                      "DescargarPdfComprobanteAFIP",
                      {{"NombreArchivo", db::Value(nombre)},
                       {"TipoComprobanteAFIP", db::Value(TipoComprobanteAFIP)},
                       {"ServicioAFIP", db::Value(ServicioAFIP)}},
                      {},
                      this};
    if (!forms::AbrirFormularioOAvisar(a)) return false;
    // A missing, null or false answer all mean there is no file to go on with.
    const auto descargado = a.resultado.find("Descargado");
    if (descargado == a.resultado.end() || descargado->second.isNull() || !descargado->second.toBool())
        return false;
    const std::string archivo = os::localPath(s_.GLO_PathMails, nombre, ".PDF");
    reports::Reportes& r = reportes();
    if (MailElegido()) {
        mailAFIP(nombre);
    } else {
        // Events are pumped through the callback during either call, so the form can keep
        // responding.
        const os::ResultadoProceso res =
            DestinoImpresion == 1
                ? os::ImprimirDocumento(archivo, r.ImpresoraReportes, [&r] { r.pumpEvents(); })
                : os::AbrirDocumento(archivo, [&r] { r.pumpEvents(); });
        if (!res.ok()) {
            host().msgBox("No se puede imprimir el comprobante " + nombre, ui::msg::Exclamation, kAtencion,
                          res.error);
            return false;
        }
    }
    // A copy never moves the book's printed number back.
    if (primeraImpresion) registrarImpreso();
    return true;
}

}  // namespace vouchers
