#pragma once
// The report window "Visualización de Reportes": opens the template, reads the data, passes the
// parameters and then previews, prints or exports the pages. The preview shows one page at a
// time as an image of exactly what the PDF holds.
#include "platform/print/CairoOutput.h"
#include "platform/print/PageModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Lists.h"
#include "reports/ImprimirReporte.h"

#include <exception>
#include <optional>

namespace ui {
class Button;
class Image;
class Label;
class Frame;
}  // namespace ui

namespace reports {

class MFRMCrystalReportViewer : public ui::Form {
  public:
    explicit MFRMCrystalReportViewer(Reportes& r);

    // The request, set by ImprimirReporte before the window is shown.
    bool PrimeraActivacion = false;
    std::string NombreReporte;
    std::int16_t CopiasReporte = 1;
    std::string DestinoReporte;
    // A print that fails offers the screen with "Sí" as the answer Enter gives; false makes it "No"
    // (SolicitudReporte::VerEnPantallaPorDefecto).
    bool VerEnPantallaPorDefecto = true;
    std::int32_t FormatoAExportar = 0;
    std::int32_t DestinoExportacion = 0;
    std::string ArchivoAExportar;
    std::string DesasignarRecordSet;
    std::string TextoSQL;
    std::string TituloReporte;  // also the title of the PDF and of the print job
    // The file name the export proposes, when not the title's (SolicitudReporte::NombreExportacion).
    std::string NombreExportacion;
    const ColeccionCampos* ParametrosLocales = nullptr;
    std::string OrigenDatos;
    std::string LadoRecordSet;
    std::int32_t MargenSuperior = 0, MargenIzquierdo = 0;
    std::array<bool, 20> Controles{};
    const db::RecordSet* DatosLlamador = nullptr;

    // `GLO_RsReporte`: the rows feeding the report; released when the window closes.
    std::optional<db::RecordSet> GLO_RsReporte;
    // The laid-out pages (`Report`), once the request has been processed.
    std::optional<print::Document> Report;

    // Preview: the page shown (from 1) and its image at zoom 100.
    int PaginaActual() const { return pagina_; }
    // The viewer's zoom level in percent (100 when the preview opens).
    int Zoom() const { return zoom_; }
    void CambiarZoom(int porcentaje);
    const print::PageImage& ImagenPagina() const { return imagen_; }
    void MostrarPagina(int pagina);
    std::int32_t GetReportTotalPages() const;
    // Paper sizes are the template's own: there is no printer paper list to look one up in.
    std::int32_t GetPapersizeID(const std::string&, const std::string&) const { return 0; }
    // The printer the reports go to: the one chosen, else the system's default queue ("" when none).
    std::string ObtenerImpresoraActual() const;
    // Makes the installed queue of that name the reports' printer; false when there is none.
    bool ElegirImpresoraPorNombre(const std::string& nombre);
    // The failure that ended the request, for ImprimirReporte to raise.
    std::exception_ptr Fallo;

    void CerrarVisor();

    ui::Image& CRViewer10 = add<ui::Image>("CRViewer10");
    ui::Button& SCMDSalir = add<ui::Button>("SCMDSalir");
    ui::Button& cmdPrimera = add<ui::Button>("cmdPrimera");
    ui::Button& cmdAnterior = add<ui::Button>("cmdAnterior");
    ui::Button& cmdSiguiente = add<ui::Button>("cmdSiguiente");
    ui::Button& cmdUltima = add<ui::Button>("cmdUltima");
    ui::Button& cmdImprimir = add<ui::Button>("cmdImprimir");
    ui::Button& cmdExportar = add<ui::Button>("cmdExportar");
    ui::Label& lblPagina = add<ui::Label>("lblPagina");
    ui::ComboBox& cboZoom = add<ui::ComboBox>("cboZoom");
    ui::Frame& fraOptions = add<ui::Frame>("fraOptions");

  private:
    void Form_Activate();
    void procesar();
    bool leerDatos();
    void componer();
    // Prints the pages on `impresora` (empty: the report printer), from page `desde` to `hasta` (0: the
    // last). A failure says why in plain words (no printer set up, the chosen one missing, a job
    // refused; the print program's words as the detail), marks Reportes::ImpresionFallida and raises
    // ErrorReporte; with `ofrecerVista` it first offers the preview, and true means the report is
    // shown on the screen instead.
    bool imprimir(int copias, const std::string& impresora = {}, int desde = 1, int hasta = 0,
                  bool ofrecerVista = false);
    void exportar(const std::string& archivo);
    void escribirPdf(const std::string& archivo, std::string falla);
    void previsualizar();
    void imprimirDesdeVisor();
    void exportarDesdeVisor();

    Reportes& r_;
    std::string relativo_;  // the template's name relative to the report folder
    int pagina_ = 0;
    int zoom_ = 100;
    void dibujarPagina();
    print::PageImage imagen_;
};

}  // namespace reports
