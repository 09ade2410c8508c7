/*
 * Runs report requests from end to end and checks what comes out: exported PDFs read back as text,
 * the preview window driven through its buttons, and print jobs caught by small shell scripts put
 * in place of the print program. Most tests take a request from listado(), change a field or two
 * and pass it to ImprimirReporte, whose destination "E" exports, "P" previews and "I" prints.
 * Answers to dialogs and message boxes are queued on the test host before the call, because the
 * windows open and close inside it. The last test reads no database and hands over its own rows.
 */
#include "Prueba.h"
#include "platform/ui/Control.h"
#include "reports/CampoVB.h"
#include "reports/ImprimirReporte.h"
#include "reports/MFRMCrystalReportViewer.h"

namespace rtest {
namespace {

using reports::ImprimirReporte;
using reports::SolicitudReporte;

// Adds to the shared fixture a ready request for the workstation listing. The request points at
// the parameters kept in r(), so it must not outlive the fixture.
class ImprimirReporteTest : public ReportesTest {
  protected:
    // The workstation settings listing of CAJA1, as the menu asks for it.
    SolicitudReporte listado(const std::string& destino, const std::string& nombre = "ReportesPC.rpt") {
        // The value is given twice: once as a parameter of the report and once, through a separate
        // collection, as an argument in the text of the call that fetches the rows.
        reports::AgregarParametroReporte(r().GLO_ParametrosReporte, 1, "1", "CAJA1");
        reports::ColeccionCampos valores;
        reports::AgregarParametroReporte(valores, 1, "1", "CAJA1");
        SolicitudReporte p;
        p.ArchivoReporte = r().RutaReporte(nombre);
        p.Destino = destino;
        p.Parametros = &r().GLO_ParametrosReporte;
        // Gives the text Exec List_ReportesPC 'CAJA1'; the report runs this call to get its rows
        // unless a test replaces the text.
        p.TextoSQL = reports::ArmarExecReporte("List_ReportesPC", valores);
        p.ArchivoExportacion = (tmp_ / "ReportesPC.pdf").string();
        return p;
    }
    std::vector<std::string> archivosEn(const fs::path& carpeta) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(carpeta)) out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_P(ImprimirReporteTest, ExportedListingReadsBackWithItsRowsAndTotals) {
    cargarReportesPC();
    auto pedido = listado("E", "reportespc.RPT");  // names reach us in any letter case
    // The folder is joined with a backslash and the name differs in case from ReportesPC.rpt, so
    // the export works only if the path is resolved to the real file.
    pedido.ArchivoReporte = reports::carpetaReportesPorDefecto().string() + "\\reportespc.RPT";
    ImprimirReporte(r(), pedido);
    std::string texto = pdfText(pedido.ArchivoExportacion);
    EXPECT_NE(texto.find("Configuración de reportes del puesto CAJA1"), std::string::npos) << texto;
    // The description falls back on the report's own when the workstation row has none.
    for (const char* fila : {"Factura manual", "Recibo de cobranza", "Remito de cereal", "LPT2"})
        EXPECT_NE(texto.find(fila), std::string::npos) << fila << "\n" << texto;
    EXPECT_NE(texto.find("Total: 3 reportes"), std::string::npos) << texto;
    std::istringstream lineas(texto);
    bool total = false;
    // The sum is looked for on the line of the total itself, since a 6 elsewhere on the page would
    // prove nothing.
    for (std::string l; std::getline(lineas, l);)
        if (l.find("Total: 3 reportes") != std::string::npos) total = l.find(" 6") != std::string::npos;
    EXPECT_TRUE(total) << "sum of copies 2 + 1 + 3\n" << texto;
    EXPECT_NE(texto.find("Página 1 de 1"), std::string::npos);
    EXPECT_TRUE(host_.messages().empty());
}

TEST_P(ImprimirReporteTest, PreviewShowsTheFirstPageAndMovesThroughThem) {
    cargarReportesPC();
    // The checks on the window sit inside the handler, so without this flag the test would pass
    // even if no window opened.
    bool mostrada = false;
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
        mostrada = true;
        EXPECT_EQ(visor.caption(), "Configuración");
        EXPECT_EQ(visor.windowState(), ui::Form::WindowState::Maximized);
        EXPECT_EQ(visor.GetReportTotalPages(), 1);
        EXPECT_EQ(visor.PaginaActual(), 1);
        EXPECT_EQ(visor.lblPagina.caption(), "1 de 1");
        const print::PageImage& img = visor.ImagenPagina();
        // A4 at 100 % on a 96 dpi screen.
        EXPECT_NEAR(img.width, 794, 1);
        // 210 mm at 96 dpi are 793.7 pixels and 297 mm are 1122.5, hence the tolerance of one
        // pixel for rounding.
        EXPECT_NEAR(img.height, 1123, 1);
        std::size_t tinta = 0;
        // Pixels take four bytes each. The first byte of each is sampled and values under 128
        // count as ink, so a blank white page would give zero.
        for (std::size_t i = 0; i + 3 < img.pixels.size(); i += 4)
            if (img.pixels[i] < 128) ++tinta;
        EXPECT_GT(tinta, 500u) << "the page shows its text";
        visor.cmdSiguiente.doClick();  // past the last page stays on it
        EXPECT_EQ(visor.PaginaActual(), 1);
        f.clickControl(visor.SCMDSalir);
    });
    auto pedido = listado("P");
    pedido.Titulo = "Configuración";
    ImprimirReporte(r(), pedido);
    EXPECT_TRUE(mostrada);
    // The request carries an export path even for a preview, and it must be left unused.
    EXPECT_FALSE(fs::exists(pedido.ArchivoExportacion));
}

TEST_P(ImprimirReporteTest, PreviewPrintsAndExportsFromItsButtons) {
    cargarReportesPC();
    fs::path registro = tmp_ / "lp.args";
    // The script writes each argument followed by a bar, which keeps the argument limits visible.
    // Its output file appears only when it runs, so a missing file means nothing was printed.
    writeScript(tmp_ / "lp", "printf '%s|' \"$@\" > '" + registro.string() + "'\n");
    r().ProgramaImpresion = (tmp_ / "lp").string();
    fs::path elegido = tmp_ / "Desde el visor.pdf";
    // The print dialog: first cancelled, then confirmed with another printer and two copies.
    host_.answerPrint(std::nullopt);
    host_.expectMessage("cancelo la impresion", ui::MsgResult::OK);
    ui::PrintSetup confirmada;
    confirmada.printer = "Planta";
    confirmada.copies = 2;
    host_.answerPrint(confirmada);
    // The clicks below use up these answers in turn: the first print is cancelled, the second
    // confirmed, and then the export takes this file name and closes with its message.
    host_.answerFile(elegido.string());
    host_.expectMessage("se exportó en el archivo", ui::MsgResult::OK, "Exportar");
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
        EXPECT_FALSE(visor.CRViewer10.pixels().empty());  // page 1 is shown
        EXPECT_EQ(visor.CRViewer10.pixels().width, visor.ImagenPagina().width);
        const int ancho100 = visor.CRViewer10.pixels().width;
        // Choosing the entry is enough to redraw the page: its width doubles from the one at 100
        // %, give or take two pixels of rounding.
        visor.cboZoom.setListIndex(4);  // 200 %
        EXPECT_EQ(visor.Zoom(), 200);
        EXPECT_NEAR(visor.CRViewer10.pixels().width, 2 * ancho100, 2);
        f.clickControl(visor.cmdImprimir);
        EXPECT_FALSE(fs::exists(registro));  // cancelled: nothing printed
        f.clickControl(visor.cmdImprimir);
        f.clickControl(visor.cmdExportar);
        f.clickControl(visor.SCMDSalir);
    });
    auto pedido = listado("P");
    pedido.Titulo = "Puestos al 02/01/2027";
    ImprimirReporte(r(), pedido);
    // Searching backwards from position 0 is a test for the beginning of the text: the printer and
    // copies come from the confirmed dialog, and whatever follows them is left open.
    EXPECT_EQ(readFile(registro).rfind("-d|Planta|-n|2|", 0), 0u) << readFile(registro);
    EXPECT_NE(pdfText(elegido).find("Total: 3 reportes"), std::string::npos);
    // "Exportar" proposes the exports' folder and the document's name (its date's "/" no folder).
    ASSERT_EQ(host_.fileDialogs().size(), 1u);
    EXPECT_EQ(host_.fileDialogs()[0].initialDir, r().CarpetaSalida.string());
    // The fixture only assigns this path, so the folder must have been created by the time it is
    // proposed.
    EXPECT_TRUE(fs::is_directory(r().CarpetaSalida));
    EXPECT_EQ(host_.fileDialogs()[0].fileName, "Puestos al 02 01 2027.pdf");
}

// A title whose letters are spaced out for the page names its file by its words; other titles keep theirs.
TEST_P(ImprimirReporteTest, TheExportProposesTheTitlesWordsNotItsSpacedLetters) {
    cargarReportesPC();
    // Spaced letters close up into words and wider gaps part the words, so "D E" between two gaps
    // gives "DE". Lone letters after an ordinary word depend on how many there are: "D E L" is
    // joined but "A B" stays as it is. The colon is dropped and repeated blanks shrink to one.
    const struct {
        const char* titulo;
        const char* propuesto;
    } casos[] = {
        {"L I S T A D O", "LISTADO.pdf"},
        {"L I S T A D O   D E   S A L D O S", "LISTADO DE SALDOS.pdf"},
        {"T O T A L E S  Cuenta 1004", "TOTALES Cuenta 1004.pdf"},
        {"Saldos a la fecha", "Saldos a la fecha.pdf"},
        {"Cuenta  y  Orden", "Cuenta y Orden.pdf"},
        {"Listado A B", "Listado A B.pdf"},
        {"Resumen D E L", "Resumen DEL.pdf"},
        {"E R R O R :  Faltan R E C s", "ERROR Faltan RECs.pdf"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        // The file dialog is cancelled: the proposed name is recorded all the same and no export
        // follows, so no message has to be expected.
        host_.answerFile(std::nullopt);
        host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
            f.clickControl(visor.cmdExportar);
            f.clickControl(visor.SCMDSalir);
        });
        auto pedido = listado("P");
        pedido.Titulo = c.titulo;
        // The host keeps the dialogs of earlier cases, so the count is compared with the one
        // before this call.
        const std::size_t antes = host_.fileDialogs().size();
        ImprimirReporte(r(), pedido);
        ASSERT_EQ(host_.fileDialogs().size(), antes + 1);
        EXPECT_EQ(host_.fileDialogs().back().fileName, c.propuesto);
    }
}

// A name typed without ".pdf" is exported as a PDF under that name with the ending, and the export says
// where it went; when that file is already there it is replaced only on "Sí" (the dialog asked about
// the name as typed).
TEST_P(ImprimirReporteTest, TheExportOfThePreviewEndsInPdfAndSaysWhere) {
    cargarReportesPC();
    const fs::path escrito = tmp_ / "Puestos de enero.pdf";
    // existe puts an older file in the way, reemplazar answers the question about it and exportado
    // tells whether a new PDF must result. In the first case the question is not asked and its
    // answer goes unused.
    const struct {
        bool existe;
        ui::MsgResult reemplazar;
        bool exportado;
    } casos[] = {{false, ui::MsgResult::Yes, true},
                 {true, ui::MsgResult::No, false},
                 {true, ui::MsgResult::Yes, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.existe) + " " + std::to_string(static_cast<int>(c.reemplazar)));
        // Clears what the previous case left, so that existe alone decides whether the name is
        // taken.
        fs::remove(escrito);
        if (c.existe) prueba::writeFile(escrito, "anterior");
        if (c.existe) host_.expectMessage("ya existe", c.reemplazar);
        if (c.exportado)
            host_.expectMessage("se exportó en el archivo:\r" + escrito.string(), ui::MsgResult::OK);
        host_.answerFile((tmp_ / "Puestos de enero").string());
        host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
            auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
            f.clickControl(visor.cmdExportar);
            f.clickControl(visor.SCMDSalir);
        });
        ImprimirReporte(r(), listado("P"));
        // An expected message that was not shown would still be pending here; this is what proves
        // that the question about the existing file was asked.
        EXPECT_EQ(host_.pendingAnswers(), 0u);
        EXPECT_FALSE(fs::exists(tmp_ / "Puestos de enero"));
        if (c.exportado)
            EXPECT_NE(pdfText(escrito).find("Total: 3 reportes"), std::string::npos);
        else
            EXPECT_EQ(readFile(escrito), "anterior");
    }
}

TEST_P(ImprimirReporteTest, BarePreviewWhenTheSwitchesAreOff) {
    cargarReportesPC();
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
        auto& visor = dynamic_cast<reports::MFRMCrystalReportViewer&>(f);
        EXPECT_FALSE(visor.cmdImprimir.visible());
        EXPECT_FALSE(visor.cmdSiguiente.visible());
        EXPECT_TRUE(visor.SCMDSalir.visible());
        EXPECT_EQ(visor.PaginaActual(), 1);
        visor.SCMDSalir.doClick();
    });
    auto pedido = listado("P");
    // With every switch off the print and paging buttons are hidden, yet the first page is shown
    // and the exit button remains, which is how the handler leaves the window.
    pedido.Controles.fill(false);
    ImprimirReporte(r(), pedido);
}

TEST_P(ImprimirReporteTest, PrintSendsThePdfToTheSystemPrinterWithItsCopies) {
    cargarReportesPC();
    fs::path registro = tmp_ / "lp.args", impreso = tmp_ / "impreso.pdf";
    // The loop leaves f holding the last argument, which is the PDF. The script copies it because
    // the file handed to the printer is gone by the time ImprimirReporte returns. Here echo joins
    // the arguments with blanks, unlike the scripts that use bars.
    writeScript(tmp_ / "lp", "echo \"$@\" > '" + registro.string() + "'\nfor a; do f=$a; done\ncp \"$f\" '" +
                                 impreso.string() + "'\n");
    r().ProgramaImpresion = (tmp_ / "lp").string();
    r().ImpresoraReportes = "Laser_Oficina";
    auto pedido = listado("I");
    pedido.Copias = 2;
    ImprimirReporte(r(), pedido);
    std::string args = readFile(registro);
    EXPECT_NE(args.find("-d Laser_Oficina -n 2"), std::string::npos) << args;
    EXPECT_NE(pdfText(impreso).find("Total: 3 reportes"), std::string::npos);
    // is_empty throws when the folder is missing, so this also requires that the folder was
    // created.
    EXPECT_TRUE(fs::is_empty(r().CarpetaSalida)) << "the scratch PDF is removed after printing";
}

// A print the printer refuses says which document did not print, by the name its window shows, and
// names no template file (that goes to the box's detail); seen on the screen instead, the window keeps
// that name. A preview asked for without a name shows the report's own title.
TEST_P(ImprimirReporteTest, AFailedPrintAndAnUntitledPreviewNameTheDocument) {
    cargarReportesPC();
    // Fails as a print command without a printer does: a reason on the error output and a non-zero
    // exit code.
    writeScript(tmp_ / "lp", "echo 'lp: Error - No default destination.' >&2\nexit 1\n");
    r().ProgramaImpresion = (tmp_ / "lp").string();
    std::vector<std::string> vistas;
    // One handler serves both windows of this test, the one opened after the failed print and the
    // later preview, and notes their captions in order.
    host_.onModal("MFRMCrystalReportViewer", [&](ui::Form& f) {
        vistas.push_back(f.caption());
        f.clickControl(dynamic_cast<reports::MFRMCrystalReportViewer&>(f).SCMDSalir);
    });
    // "Yes" accepts seeing the report on the screen instead, which opens the first of the two
    // windows.
    host_.expectMessage("No se puede imprimir el reporte \"Puesto CAJA1\": ", ui::MsgResult::Yes,
                        "Advertencia");
    auto pedido = listado("I");
    pedido.Titulo = "Puesto CAJA1";
    ImprimirReporte(r(), pedido);
    // Exactly one box may appear, so the failure is not reported a second time once the preview
    // takes over.
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_EQ(host_.messages()[0].box.text.find(".rpt"), std::string::npos) << host_.messages()[0].box.text;
    EXPECT_NE(host_.messages()[0].box.detail.find("ReportesPC.rpt"), std::string::npos);
    auto sinTitulo = listado("P");
    ImprimirReporte(r(), sinTitulo);
    EXPECT_EQ(vistas, (std::vector<std::string>{"Puesto CAJA1", "Configuración de reportes"}));
}

TEST_P(ImprimirReporteTest, HalfSheetVoucherPrintsOnItsOwnPaperButExportsOnTheTemplates) {
    cargarReportesPC();
    fs::path carpeta = tmp_ / "plantillas";
    fs::create_directories(carpeta);
    // The content is that of the ordinary listing under another file name, so any difference in
    // paper between printing and exporting comes from the name and the destination, not from the
    // template.
    fs::copy_file(reports::carpetaReportesPorDefecto() / "ReportesPC.rpt",
                  carpeta / "ComprobanteValeFleteFL_COP.rpt");
    r().GLO_PathReportes = carpeta.string() + "/";
    fs::path impreso = tmp_ / "impreso.pdf";
    writeScript(tmp_ / "lp", "for a; do f=$a; done\ncp \"$f\" '" + impreso.string() + "'\n");
    r().ProgramaImpresion = (tmp_ / "lp").string();
    auto tamanio = [](const fs::path& pdf) {
        // Returns the "Page size:" line of pdfinfo, or its whole output when there is no such
        // line, so that a failed check shows what the tool said.
        std::string info = os::EjecutarYCapturar({"pdfinfo", pdf.string()}).salida;
        auto p = info.find("Page size:");
        return p == std::string::npos ? info : info.substr(p, info.find('\n', p) - p);
    };
    ImprimirReporte(r(), listado("I", "ComprobanteValeFleteFL_COP.rpt"));
    EXPECT_NE(tamanio(impreso).find("(A5)"), std::string::npos) << tamanio(impreso);
    auto exportado = listado("E", "ComprobanteValeFleteFL_COP.rpt");
    ImprimirReporte(r(), exportado);
    EXPECT_NE(tamanio(exportado.ArchivoExportacion).find("(A4)"), std::string::npos)
        << tamanio(exportado.ArchivoExportacion);
}

TEST_P(ImprimirReporteTest, NoRowsWarnsWithTheCallTextAndWritesNothing) {
    // No rows are loaded and the call asks for a workstation that has none. This ends in a warning
    // and a normal return, unlike the failures further down, which also throw ErrorReporte.
    reports::ColeccionCampos valores;
    reports::AgregarParametroReporte(valores, 1, "1", "NADIE");
    auto pedido = listado("E");
    pedido.TextoSQL = reports::ArmarExecReporte("List_ReportesPC", valores);
    host_.expectMessage("No hay datos para listar...\rExec List_ReportesPC 'NADIE'", ui::MsgResult::OK,
                        "Advertencia");
    ImprimirReporte(r(), pedido);
    EXPECT_EQ(host_.messages().size(), 1u);
    EXPECT_FALSE(fs::exists(pedido.ArchivoExportacion));
}

TEST_P(ImprimirReporteTest, UnknownDestinationClosesWithoutOutputOrMessage) {
    // Rows are loaded so that the silence can be put down to the destination "X" and not to an
    // empty listing, which would warn.
    cargarReportesPC();
    auto pedido = listado("X");
    ImprimirReporte(r(), pedido);
    EXPECT_TRUE(host_.messages().empty());
    EXPECT_TRUE(host_.modalLog().empty());
    EXPECT_FALSE(fs::exists(pedido.ArchivoExportacion));
}

struct CasoFallido {
    const char* nombre;
    const char* plantilla;  // written as the template; nullptr = no file
    const char* mensaje;    // the message shown contains it
};

TEST_P(ImprimirReporteTest, BadTemplateOrMissingOneGivesAClearMessageAndNoFile) {
    // The cases fail at different stages: the first template cannot be parsed and the message
    // gives its file and line, the second parses but names a column the listing lacks, and the
    // third has no file at all.
    const CasoFallido casos[] = {
        {"Roto.rpt", "report \"Roto\"\ndetail height=5mm\n  field 0 0 REP_REPORTE mask=\n  bogus 1 2\nend\n",
         "Roto.rpt, línea"},
        {"Columnas.rpt", "report \"C\"\ndetail height=5mm\n  field 0 0 NO_EXISTE\nend\n", "NO_EXISTE"},
        {"NoEsta.rpt", nullptr, "No se encuentra el reporte"},
    };
    cargarReportesPC();
    fs::path carpeta = tmp_ / "plantillas";
    fs::create_directories(carpeta);
    r().GLO_PathReportes = carpeta.string() + "/";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.plantilla) writeFile(carpeta / c.nombre, c.plantilla);
        auto pedido = listado("E", c.nombre);
        // The export gets a folder of its own, so checking that it is empty catches a leftover
        // under any name, temporary ones included.
        pedido.ArchivoExportacion = (tmp_ / "sale" / "Listado.pdf").string();
        fs::create_directories(tmp_ / "sale");
        std::size_t antes = host_.messages().size();
        host_.answer(ui::MsgResult::OK);
        // The user sees the message and the caller still gets the exception; both are required.
        EXPECT_THROW(ImprimirReporte(r(), pedido), reports::ErrorReporte);
        ASSERT_EQ(host_.messages().size(), antes + 1);
        EXPECT_NE(host_.messages().back().box.text.find(c.mensaje), std::string::npos)
            << host_.messages().back().box.text;
        EXPECT_TRUE(fs::is_empty(tmp_ / "sale")) << "no partial file";
    }
}

TEST_P(ImprimirReporteTest, DataTextOtherThanAListingCallIsRefused) {
    cargarReportesPC();
    auto pedido = listado("E");
    // The text must be a call to a listing. This statement has to be turned down before it reaches
    // the database, so the three rows loaded above are counted afterwards.
    pedido.TextoSQL = "DELETE FROM REPORTES";
    host_.answer(ui::MsgResult::OK);
    EXPECT_THROW(ImprimirReporte(r(), pedido), reports::ErrorReporte);
    EXPECT_NE(host_.messages().at(0).box.text.find("no es una llamada a un listado"), std::string::npos);
    EXPECT_EQ(cn().scalar("SELECT COUNT(*) FROM REPORTES").toInt32(), 3);
    EXPECT_FALSE(fs::exists(pedido.ArchivoExportacion));
}

TEST_P(ImprimirReporteTest, UnwritableExportFolderGivesAMessageAndNoFile) {
    cargarReportesPC();
    auto pedido = listado("E");
    // The parent folder does not exist, and the export must fail rather than create it.
    pedido.ArchivoExportacion = (tmp_ / "no" / "existe" / "Listado.pdf").string();
    host_.answer(ui::MsgResult::OK);
    EXPECT_THROW(ImprimirReporte(r(), pedido), reports::ErrorReporte);
    ASSERT_EQ(host_.messages().size(), 1u);
    EXPECT_NE(host_.messages()[0].box.text.find("No se puede exportar el reporte ReportesPC.rpt"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(pedido.ArchivoExportacion));
}

// Rows the caller read itself: 20 accounts of 500 movements, totals per account and overall.
TEST(ImprimirReporteFilas, GroupTotalsOverTenThousandRecordSetRows) {
    // There is no company database here: the session has just a host, and the rows travel in the
    // request's Datos instead of coming from a call text. That is why this is a plain TEST and
    // does not run once per engine.
    ui::TestHost host;
    data::Session s(host);
    reports::Reportes r(s);
    fs::path tmp = prueba::scratchFolder("filas");
    r.GLO_PathReportes = tmp.string() + "/";
    // The same sum(IMPORTE) appears in two places: in the footer of the group it covers one
    // account, in the footer of the report all of them. newpage starts each account on a new page.
    writeFile(tmp / "Movimientos.rpt", R"T(report "Movimientos"
font default "Sans" 8
group CUENTA newpage
  header height=6mm
    text 0 0 "Cuenta {CUENTA}"
  end
  footer height=6mm
    text 0 0 "Total cuenta {CUENTA}: {count()} movimientos"
    field 140mm 0 {sum(IMPORTE)} width=50mm align=right mask="#,##0.00"
  end
end
detail height=4mm
  field 0 0 CUENTA
  field 140mm 0 IMPORTE width=50mm align=right mask="#,##0.00"
end
footer height=6mm
  text 0 0 "Total general"
  field 140mm 0 {sum(IMPORTE)} width=50mm align=right mask="#,##0.00"
end
)T");
    std::vector<db::RecordSet::Row> filas;
    // The expected totals are kept in whole cents, so they are exact and owe nothing to the
    // engine's own arithmetic.
    std::int64_t totalCuenta[20] = {}, total = 0;
    for (int c = 0; c < 20; ++c)
        for (int i = 0; i < 500; ++i) {
            // Amounts run from -300000 to 699999 cents. For account 0, movement 0 gives -3,000.00
            // and movement 1 gives 104729 - 300000 = -195271, or -1,952.71.
            std::int64_t centavos = (c * 7919 + i * 104729) % 1000000 - 300000;  // some negative
            totalCuenta[c] += centavos;
            total += centavos;
            // One cent is 100 currency units. Accounts are added one after another, so the rows of
            // each group are adjacent.
            filas.push_back({std::int32_t(1000 + c), db::Currency::fromUnits(centavos * 100)});
        }
    db::RecordSet rs({{"CUENTA", db::Type::Int32}, {"IMPORTE", db::Type::Currency}}, std::move(filas));
    reports::SolicitudReporte p;
    p.ArchivoReporte = r.RutaReporte("Movimientos.rpt");
    p.Destino = "E";
    // The request holds a pointer, so rs must live until ImprimirReporte returns.
    p.Datos = &rs;
    p.ArchivoExportacion = (tmp / "Movimientos.pdf").string();
    ImprimirReporte(r, p);
    // Writes cents the way the mask #,##0.00 does, without using the engine's formatter. For
    // -195271 the whole part is "1952"; a comma goes in where three digits remain, giving "1,952",
    // and the remainder and sign make it "-1,952.71".
    auto importe = [](std::int64_t centavos) {
        bool neg = centavos < 0;
        std::uint64_t a = neg ? -centavos : centavos;
        std::string entero = std::to_string(a / 100), agrupado;
        for (std::size_t i = 0; i < entero.size(); ++i) {
            if (i && (entero.size() - i) % 3 == 0) agrupado += ',';
            agrupado += entero[i];
        }
        char dec[4];
        std::snprintf(dec, sizeof dec, "%02u", unsigned(a % 100));
        return (neg ? "-" : "") + agrupado + "." + dec;
    };
    std::string texto = pdfText(p.ArchivoExportacion);
    std::istringstream in(texto);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(in, l);) lineas.push_back(l);
    // Both texts must be on one line; otherwise the amount of another account could satisfy the
    // check.
    auto hay = [&](const std::string& a, const std::string& b) {
        for (const auto& l : lineas)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    };
    for (int c = 0; c < 20; ++c)
        EXPECT_TRUE(
            hay("Total cuenta " + std::to_string(1000 + c) + ": 500 movimientos", importe(totalCuenta[c])))
            << c;
    EXPECT_TRUE(hay("Total general", importe(total)));
    EXPECT_TRUE(host.messages().empty());
}

// Supplies the parameter that the TEST_P cases above need in order to run; ImprimirReporteFilas
// takes none.
ORV_ON_BOTH_ENGINES(ImprimirReporteTest);

}  // namespace
}  // namespace rtest
