#include "reports/MFRMCrystalReportViewer.h"

#include "platform/os/Files.h"
#include "platform/os/Printers.h"
#include "platform/os/Text.h"
#include "platform/print/Layout.h"
#include "platform/print/Printer.h"
#include "platform/print/Template.h"
#include "platform/print/TemplateNames.h"
#include "platform/ui/Control.h"
#include "reports/FilasRecordSet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace reports {

namespace fs = std::filesystem;

namespace {
const std::string kCR = "\r";
constexpr double kZoom100 = 96.0 / 72.0;  // 100 % on a 96 dpi screen
constexpr int kZooms[] = {50, 75, 100, 150, 200};
constexpr double kPuntosPorTwip = 1.0 / 20.0;

// The pre-printed forms whose position the workstation's margins correct.
bool esFormularioPreimpreso(const std::string& nombre) {
    static const char* const kNombres[] = {"FORMULARIO_CPAUTO.RPT",       "FORMULARIO_C1116A.RPT",
                                           "FORMULARIO_C1116B.RPT",       "FORMULARIO_C1116C.RPT",
                                           "FORMULARIO_C1116RT.RPT",      "FORMULARIO_CPFERRO.RPT",
                                           "ComprobanteSellados_CA3A.RPT"};
    return std::find(std::begin(kNombres), std::end(kNombres), nombre) != std::end(kNombres);
}

// Printed on a half sheet of their own.
bool esPapelMedioOficio(const std::string& relativo) {
    return relativo == "ComprobanteValeFleteFL_COP.rpt" || relativo == "ComprobanteCtaSoc_COP.RPT";
}
// "Exec List_X ..." (also " exec", "Execute"): the texts callers build for a listing procedure.
bool esLlamadaListado(std::string_view texto) {
    std::string t = os::asciiUpper(os::trimSpaces(texto));
    return t.rfind("EXEC ", 0) == 0 || t.rfind("EXECUTE ", 0) == 0 || t == "EXEC" || t == "EXECUTE";
}

// A title whose letters are spaced out for the page ("L I S T A D O   D E   S A L D O S") names its file
// by its words ("LISTADO DE SALDOS"): in a title with three or more single characters one blank apart,
// every such run of two or more runs together ("D E"); the other gaps become one blank. A title without
// such a run keeps its words ("Listado A B").
std::string sinLetrasEspaciadas(std::string_view titulo) {
    struct Palabra {
        std::string texto;
        std::size_t blancosAntes = 0;
        bool letra = false;  // a single character
    };
    std::vector<Palabra> palabras;
    std::size_t blancos = 0;
    for (std::size_t i = 0; i < titulo.size();) {
        if (titulo[i] == ' ') {
            ++blancos, ++i;
            continue;
        }
        std::size_t fin = i;
        while (fin < titulo.size() && titulo[fin] != ' ') ++fin;
        Palabra p{std::string(titulo.substr(i, fin - i)), blancos};
        p.letra = os::utf8Length(p.texto) == 1;
        palabras.push_back(std::move(p));
        blancos = 0;
        i = fin;
    }
    // The end of the run of single characters one blank apart that starts at `i`.
    const auto finDeCorrida = [&](std::size_t i) {
        std::size_t fin = i + 1;
        if (palabras[i].letra)
            while (fin < palabras.size() && palabras[fin].letra && palabras[fin].blancosAntes == 1) ++fin;
        return fin;
    };
    bool espaciado = false;
    for (std::size_t i = 0; i < palabras.size(); i = finDeCorrida(i))
        espaciado = espaciado || (palabras[i].letra && finDeCorrida(i) - i >= 3);
    std::string out;
    for (std::size_t i = 0; i < palabras.size();) {
        std::size_t fin = finDeCorrida(i);
        if (!out.empty()) out += ' ';
        if (espaciado && palabras[i].letra && fin - i >= 2) {
            for (std::size_t k = i; k < fin; ++k) out += palabras[k].texto;
        } else {
            out += palabras[i].texto;
            fin = i + 1;
        }
        i = fin;
    }
    return out;
}

// The name an exported document proposes: its title, with the characters no file name takes (a
// date's "/") as blanks and its spaced letters run together, else the template's name.
std::string nombreExportado(const std::string& titulo, const std::string& plantilla) {
    std::string nombre;
    for (char c : titulo) {
        const bool prohibido = static_cast<unsigned char>(c) < 32 ||
                               std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        nombre += prohibido ? ' ' : c;
    }
    nombre = sinLetrasEspaciadas(nombre);
    if (nombre.size() > 120) {
        std::size_t corte = 120;  // never inside a character of several bytes
        while (corte > 0 && (static_cast<unsigned char>(nombre[corte]) & 0xC0) == 0x80) --corte;
        nombre.resize(corte);
    }
    return nombre.empty() || nombre == "." || nombre == ".." ? fs::path(plantilla).stem().string() : nombre;
}
}  // namespace

MFRMCrystalReportViewer::MFRMCrystalReportViewer(Reportes& r)
    : ui::Form(r.sesion.host, "MFRMCrystalReportViewer"), r_(r) {
    setCaption("Visualización de Reportes");
    setBorderStyle(BorderStyle::Fixed);
    setStartPosition(StartPosition::CenterOwner);
    setMovable(false);
    setSize(11880, 7665);
    SCMDSalir.setCaption("&Salir");
    SCMDSalir.setCausesValidation(false);
    SCMDSalir.setCancel(true);  // the viewer only shows: Esc closes it, as every view window
    cmdPrimera.setCaption("|<");
    cmdAnterior.setCaption("<");
    cmdSiguiente.setCaption(">");
    cmdUltima.setCaption(">|");
    cmdImprimir.setCaption("&Imprimir");
    cmdExportar.setCaption("&Exportar");
    cboZoom.setStyle(ui::ComboBox::Style::DropDownList);
    for (int z : kZooms) cboZoom.addItem(std::to_string(z) + " %", z);
    cboZoom.setListIndex(2);  // 100 %
    putInRow({&cmdPrimera, &cmdAnterior, &lblPagina, &cmdSiguiente, &cmdUltima, &cboZoom, &cmdImprimir,
              &cmdExportar, &SCMDSalir});
    fraOptions.setVisible(false);
    auto& cmdPrinterSettings = addTo<ui::Button>(fraOptions, "cmdPrinterSettings");
    cmdPrinterSettings.setCaption("&Seleccionar Impresora");

    SCMDSalir.onClick = [this] { CerrarVisor(); };
    cmdPrimera.onClick = [this] { MostrarPagina(1); };
    cmdAnterior.onClick = [this] { MostrarPagina(pagina_ - 1); };
    cmdSiguiente.onClick = [this] { MostrarPagina(pagina_ + 1); };
    cmdUltima.onClick = [this] { MostrarPagina(GetReportTotalPages()); };
    cmdImprimir.onClick = [this] { imprimirDesdeVisor(); };
    cboZoom.onClick = [this] {
        if (cboZoom.listIndex() >= 0) CambiarZoom(static_cast<int>(cboZoom.itemData(cboZoom.listIndex())));
    };
    cmdExportar.onClick = [this] { exportarDesdeVisor(); };
    onActivate = [this] { Form_Activate(); };
    onUnload = [this](bool&) { GLO_RsReporte.reset(); };
}

std::int32_t MFRMCrystalReportViewer::GetReportTotalPages() const {
    return Report ? static_cast<std::int32_t>(Report->pages.size()) : 0;
}

void MFRMCrystalReportViewer::Form_Activate() {
    if (!PrimeraActivacion) return;
    PrimeraActivacion = false;
    try {
        procesar();
    } catch (...) {
        // Raised again by ImprimirReporte once the window is gone: an exception must not cross the
        // window system's event handling.
        Fallo = std::current_exception();
        CerrarVisor();
    }
}

void MFRMCrystalReportViewer::procesar() {
    std::string carpeta = r_.GLO_PathReportes;
    relativo_ = NombreReporte.rfind(carpeta, 0) == 0 && !carpeta.empty()
                    ? NombreReporte.substr(carpeta.size())
                    : fs::path(NombreReporte).filename().string();
    if (!leerDatos()) return;
    host().setScreenPointer(ui::MousePointer::Hourglass);
    componer();
    if (DestinoReporte == "P") {
        previsualizar();
        host().setScreenPointer(ui::MousePointer::Default);
        return;
    }
    if (DestinoReporte == "I") {
        if (imprimir(CopiasReporte, {}, 1, 0, true)) {
            host().setScreenPointer(ui::MousePointer::Default);
            return;
        }
    } else if (DestinoReporte == "E")
        exportar(ArchivoAExportar);
    CerrarVisor();
}

bool MFRMCrystalReportViewer::leerDatos() {
    data::Session& s = r_.sesion;
    if (!TextoSQL.empty()) {
        // The data of a report is always a listing procedure; a text of any other kind is refused
        // rather than run on the database.
        if (!esLlamadaListado(TextoSQL)) {
            std::string texto =
                "El origen de datos del reporte no es una llamada a un listado:" + kCR + TextoSQL;
            host().msgBox(texto, ui::msg::Critical, "Advertencia");
            throw ErrorReporte(texto);
        }
        db::RecordSet rs;
        // Shows its own message and raises the error again.
        s.GLO_SQLADO.GetRS(rs, s.GLO_ConexionADO, TextoSQL, data::ado::adCmdText,
                           LadoRecordSet == "S" ? data::ado::adUseServer : data::ado::adUseClient,
                           data::ado::adOpenStatic, data::ado::adLockReadOnly);
        GLO_RsReporte = std::move(rs);
    } else if (DatosLlamador) {
        GLO_RsReporte = *DatosLlamador;
    }
    if (GLO_RsReporte && GLO_RsReporte->recordCount() == 0) {
        host().msgBox("No hay datos para listar..." + kCR + TextoSQL, ui::msg::Exclamation, "Advertencia");
        CerrarVisor();
        return false;
    }
    return true;
}

void MFRMCrystalReportViewer::componer() {
    // Callers join the folder and the name as the installation writes them ("...\Reportes\X.rpt").
    fs::path archivo(os::localPath(NombreReporte));
    std::optional<fs::path> encontrado =
        print::findTemplateFile(archivo.parent_path(), archivo.filename().string());
    if (!encontrado) {
        std::string texto = "No se encuentra el reporte: " + NombreReporte;
        host().msgBox(texto, ui::msg::Critical, "Advertencia");
        throw ErrorReporte(texto);
    }
    std::optional<FilasRecordSet> filas;
    if (GLO_RsReporte) filas.emplace(*GLO_RsReporte);
    print::ReportInput entrada;
    entrada.rows = filas ? &*filas : nullptr;
    if (ParametrosLocales)
        for (const auto& p : *ParametrosLocales) entrada.parameters.push_back(ValorParametroReporte(p));
    if (DestinoReporte == "I") {
        if (esPapelMedioOficio(relativo_)) entrada.paper = print::PaperSize{print::mm(148.5), print::mm(210)};
        if (r_.MargenesFormulariosPreimpresos && esFormularioPreimpreso(r_.sesion.GLO_ReporteComprobante)) {
            entrada.marginTop = MargenSuperior * kPuntosPorTwip;
            entrada.marginLeft = MargenIzquierdo * kPuntosPorTwip;
        }
    }
    try {
        Report = print::renderReport(*encontrado, entrada);
    } catch (const std::exception& e) {
        std::string texto = "No se puede armar el reporte " + relativo_ + kCR + e.what();
        host().msgBox(texto, ui::msg::Critical, "Advertencia");
        throw ErrorReporte(texto);
    }
    if (!TituloReporte.empty()) Report->title = TituloReporte;
}

namespace {

// Why a print job failed, in the user's words: no printer set up on this computer, the chosen one
// missing, or one that did not take the job (the print program's own words go to the detail).
std::string causaImpresion(const std::string& impresora) {
    const std::vector<os::Impresora> hay = os::ListarImpresoras();
    if (impresora.empty()) {
        if (hay.empty()) return "no hay ninguna impresora configurada en este equipo.";
        if (std::none_of(hay.begin(), hay.end(), [](const os::Impresora& i) { return i.predeterminada; }))
            return "no hay una impresora predeterminada configurada en este equipo.";
    } else if (std::none_of(hay.begin(), hay.end(),
                            [&](const os::Impresora& i) { return i.nombre == impresora; })) {
        return "la impresora \"" + impresora + "\" no está configurada en este equipo.";
    }
    return "la impresora no aceptó el trabajo.";
}

}  // namespace

bool MFRMCrystalReportViewer::imprimir(int copias, const std::string& impresora, int desde, int hasta,
                                       bool ofrecerVista) {
    print::PrintJob job;
    job.printer = impresora.empty() ? r_.ImpresoraReportes : impresora;
    job.copies = std::max(1, copias);
    job.fromPage = desde;
    job.toPage = hasta;
    job.title = Report->title.empty() ? relativo_ : Report->title;
    job.program = r_.ProgramaImpresion;
    job.pumpEvents = [this] { r_.pumpEvents(); };
    try {
        fs::create_directories(r_.CarpetaSalida);
        print::printDocument(*Report, job, r_.CarpetaSalida);
        return false;
    } catch (const std::exception& e) {
        r_.ImpresionFallida = true;
        // The user is told which document did not print, by the name the window shows; the template's
        // file is for whoever looks into the cause, beside the print program's words.
        const std::string texto = "No se puede imprimir el reporte" +
                                  (Report->title.empty() ? std::string() : " \"" + Report->title + "\"") +
                                  ": " + causaImpresion(job.printer);
        const std::string detalle = relativo_ + ": " + e.what();
        // A report sent straight to the printer may be seen on the screen instead, under its name.
        if (ofrecerVista &&
            host().msgBox(texto + kCR + kCR + "¿Desea verlo en pantalla?",
                          ui::msg::YesNo | ui::msg::Exclamation |
                              (VerEnPantallaPorDefecto ? ui::msg::DefaultButton1 : ui::msg::DefaultButton2),
                          "Advertencia", detalle) == ui::MsgResult::Yes) {
            Controles.fill(true);
            previsualizar();
            return true;
        }
        if (!ofrecerVista) host().msgBox(texto, ui::msg::Critical, "Advertencia", detalle);
        throw ErrorReporte(texto);
    }
}

void MFRMCrystalReportViewer::exportar(const std::string& archivo) {
    std::string falla;
    if (FormatoAExportar != kFormatoPDF)
        falla = "Formato de exportación no disponible: " + std::to_string(FormatoAExportar);
    else if (DestinoExportacion != kDestinoArchivo)
        falla = "Destino de exportación no disponible: " + std::to_string(DestinoExportacion);
    escribirPdf(archivo, falla);
}

// The pages as a PDF file; `falla` set beforehand refuses the export with that reason.
void MFRMCrystalReportViewer::escribirPdf(const std::string& archivo, std::string falla) {
    if (falla.empty() && archivo.empty()) falla = "Falta el nombre del archivo a exportar";
    if (falla.empty()) {
        try {
            print::writePdf(*Report, archivo);
            return;
        } catch (const std::exception& e) {
            falla = e.what();
        }
    }
    std::string texto = "No se puede exportar el reporte " + relativo_ + kCR + falla;
    host().msgBox(texto, ui::msg::Critical, "Advertencia");
    throw ErrorReporte(texto);
}

void MFRMCrystalReportViewer::previsualizar() {
    bool botones = std::any_of(Controles.begin(), Controles.end(), [](bool b) { return b; });
    for (ui::Button* b : {&cmdPrimera, &cmdAnterior, &cmdSiguiente, &cmdUltima, &cmdImprimir, &cmdExportar})
        b->setVisible(botones);
    lblPagina.setVisible(botones);
    cboZoom.setVisible(botones);
    // The window names the document it shows: a caller that gave it no name leaves it the report's
    // own title (a print seen on the screen instead comes here without one).
    if (os::trimSpaces(caption()).empty()) setCaption(Report->title);
    setWindowState(WindowState::Maximized);
    MostrarPagina(1);
}

void MFRMCrystalReportViewer::MostrarPagina(int pagina) {
    int total = GetReportTotalPages();
    if (total == 0) return;
    pagina = std::clamp(pagina, 1, total);
    if (pagina == pagina_) return;
    pagina_ = pagina;
    lblPagina.setCaption(std::to_string(pagina) + " de " + std::to_string(total));
    dibujarPagina();
}

void MFRMCrystalReportViewer::CambiarZoom(int porcentaje) {
    porcentaje = std::clamp(porcentaje, 10, 400);
    if (porcentaje == zoom_) return;
    zoom_ = porcentaje;
    for (int i = 0; i < cboZoom.listCount(); ++i)
        if (cboZoom.itemData(i) == porcentaje && cboZoom.listIndex() != i) cboZoom.setListIndex(i);
    if (pagina_ > 0) dibujarPagina();
}

void MFRMCrystalReportViewer::dibujarPagina() {
    imagen_ =
        print::renderPageImage(*Report, static_cast<std::size_t>(pagina_ - 1), kZoom100 * zoom_ / 100.0);
    CRViewer10.setStretch(false);
    CRViewer10.setPixels(ui::PixelPicture{imagen_.width, imagen_.height, imagen_.stride, imagen_.pixels});
}

void MFRMCrystalReportViewer::imprimirDesdeVisor() {
    // The print set-up dialog on the report's printer: the user chooses printer, pages and copies.
    ui::PrintSetup propuesta;
    propuesta.title = "Imprimir";
    propuesta.printer = r_.ImpresoraReportes;
    propuesta.copies = 1;
    propuesta.pageCount = GetReportTotalPages();
    std::optional<ui::PrintSetup> elegida = host().printDialog(propuesta);
    if (!elegida) {
        host().msgBox("cancelo la impresion", ui::msg::OKOnly, "");
        return;
    }
    try {
        imprimir(elegida->copies, elegida->printer, elegida->fromPage, elegida->toPage);
    } catch (const ErrorReporte&) {
        // already shown; the preview stays open
    }
}

void MFRMCrystalReportViewer::exportarDesdeVisor() {
    ui::FileDialog dialogo;
    dialogo.title = "Exportar";
    dialogo.filter = "PDF (*.pdf)|*.pdf";
    // The exports' folder and the document's own name, not the program's folder and the template's.
    std::error_code sinCarpeta;
    fs::create_directories(r_.CarpetaSalida, sinCarpeta);
    dialogo.initialDir = r_.CarpetaSalida.string();
    const std::string& nombre = !os::trimSpaces(NombreExportacion).empty()
                                    ? NombreExportacion
                                    : (Report ? Report->title : TituloReporte);
    dialogo.fileName = nombreExportado(nombre, relativo_) + ".pdf";
    std::optional<std::string> archivo = host().saveFileDialog(dialogo);
    if (!archivo || os::trimSpaces(*archivo).empty()) return;
    // The file is a PDF whatever name was typed: a name without the ending gets it, and one that then
    // names a file already there is replaced only when the user says so (the dialog asked for the name
    // typed, not for this one).
    fs::path destino(*archivo);
    std::string extension = destino.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".pdf") {
        destino += ".pdf";
        std::error_code sinArchivo;
        if (fs::exists(destino, sinArchivo) &&
            host().msgBox("El archivo " + destino.string() + " ya existe." + kCR + "¿Desea reemplazarlo?",
                          ui::msg::YesNo | ui::msg::Exclamation | ui::msg::DefaultButton2,
                          "Exportar") != ui::MsgResult::Yes)
            return;
    }
    try {
        escribirPdf(destino.string(), {});
    } catch (const ErrorReporte&) {
        // already shown; the preview stays open
        return;
    }
    host().msgBox("El reporte se exportó en el archivo:" + kCR + destino.string(), ui::msg::Information,
                  "Exportar");
}

std::string MFRMCrystalReportViewer::ObtenerImpresoraActual() const {
    if (!r_.ImpresoraReportes.empty()) return r_.ImpresoraReportes;
    for (const auto& i : os::ListarImpresoras())
        if (i.predeterminada) return i.nombre;
    return {};
}

bool MFRMCrystalReportViewer::ElegirImpresoraPorNombre(const std::string& nombre) {
    for (const auto& i : os::ListarImpresoras())
        if (i.nombre == nombre) {
            r_.ImpresoraReportes = nombre;
            return true;
        }
    return false;
}

void MFRMCrystalReportViewer::CerrarVisor() {
    if (GLO_RsReporte && DesasignarRecordSet == "S") GLO_RsReporte.reset();
    host().setScreenPointer(ui::MousePointer::Default);
    unload();
}

// ---- the request

void CambiarVersionExportacion(std::string_view) {}

void ImprimirReporte(Reportes& r, const SolicitudReporte& pedido) {
    if (r.GLO_VersionReportes == 7 && pedido.CambiarExportacion) CambiarVersionExportacion("C10");
    r.sesion.ProcesoGrabacion.clear();
    MFRMCrystalReportViewer visor(r);
    if (pedido.Destino == "I" || pedido.Destino == "E") visor.setCaption("");
    visor.PrimeraActivacion = true;
    if (!(pedido.Destino == "I" || pedido.Destino == "E")) visor.setCaption(pedido.Titulo);
    visor.TituloReporte = pedido.Titulo;
    visor.NombreExportacion = pedido.NombreExportacion;
    visor.NombreReporte = pedido.ArchivoReporte;
    visor.ParametrosLocales = pedido.Parametros;
    visor.DestinoReporte = pedido.Destino;
    visor.CopiasReporte = pedido.Copias;
    visor.VerEnPantallaPorDefecto = pedido.VerEnPantallaPorDefecto;
    if (pedido.DesasignarRecordSet == "S") visor.DesasignarRecordSet = "S";
    visor.LadoRecordSet = pedido.LadoRecordSet;
    visor.TextoSQL = pedido.TextoSQL;
    visor.DatosLlamador = pedido.Datos;
    if (pedido.Destino == "E") {
        visor.FormatoAExportar = pedido.FormatoExportacion;
        visor.DestinoExportacion = pedido.DestinoExportacion;
        visor.ArchivoAExportar = pedido.ArchivoExportacion;
    }
    visor.OrigenDatos = pedido.OrigenDatos;
    visor.Controles = pedido.Controles;
    visor.MargenSuperior = pedido.MargenSuperior;
    visor.MargenIzquierdo = pedido.MargenIzquierdo;
    if (pedido.Destino != "P" && pedido.Destino != "I" && pedido.Destino != "E") {
        // Any other destination closes the window without output.
        visor.PrimeraActivacion = false;
    } else {
        visor.showModal();
    }
    visor.unload();
    if (r.GLO_VersionReportes == 7 && pedido.CambiarExportacion) CambiarVersionExportacion("C07");
    if (visor.Fallo) std::rethrow_exception(visor.Fallo);
}

}  // namespace reports
