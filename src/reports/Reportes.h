#pragma once
// The report output of one session: its settings (template folder, writable output folder,
// print programs), the shared report parameters and the workstation settings of the report
// loaded last. One per session, created at start-up (each test makes its own). The voucher being
// printed or mailed is the session's document key (GLO_TipoComprobante ... GLO_FechaComprobante,
// GLO_DenominacionComprobante, GLO_ReporteComprobante, GLO_ClaseMovimiento).
//
//   reports::Reportes r(sesion);
//   AgregarParametroReporte(r.GLO_ParametrosReporte, 1, "1", "Resumen de cuenta");
//   reports::SolicitudReporte pedido;
//   pedido.ArchivoReporte = r.RutaReporte("ResumenCuenta.rpt");
//   pedido.Destino = "E";
//   pedido.ArchivoExportacion = "/.../Resumen.pdf";
//   pedido.Parametros = &r.GLO_ParametrosReporte;
//   pedido.TextoSQL = ArmarExecReporte("List_ResumenCuenta", valores);
//   ImprimirReporte(r, pedido);
#include "data/Session.h"
#include "reports/CampoVB.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace reports {

// A request that could not be carried out; the message says why (a template fault names the
// template and its line). The user has already been shown it.
class ErrorReporte : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// `ConfiguracionReporte`: the workstation's output settings of a report.
struct ConfiguracionReporte {
    std::int16_t Destino = 0;
    std::string NombreImpresora;
    std::string Puerto = "lpt1";
    std::int16_t Copias = 1;
    std::string NombreArchivo;
    std::string TipoArchivo;
    std::int16_t MargenIzquierdo = 0;
    std::int16_t MargenSuperior = 0;  // in the printer's vertical units, -255 to 255
};

// The folder for files the program writes (dot-matrix pages, print scratch files):
// $XDG_DATA_HOME/Kelvora/Reportes, or ~/.local/share/Kelvora/Reportes.
std::filesystem::path carpetaSalidaPorDefecto();
// The shipped report folder (resources/reports of the source tree).
std::filesystem::path carpetaReportesPorDefecto();

struct Reportes {
    explicit Reportes(data::Session& sesion);
    Reportes(const Reportes&) = delete;
    Reportes& operator=(const Reportes&) = delete;

    data::Session& sesion;

    // `GLO_ParametrosReporte`, in order of addition.
    ColeccionCampos GLO_ParametrosReporte;
    // `GLO_ConfigReporte`: filled by CargarConfiguracionReporte.
    ConfiguracionReporte GLO_ConfigReporte;

    // Where the templates and dot-matrix layouts are read from (may be read-only): [PATHS]
    // reportes of Sistema.ini, else the shipped folder.
    std::string GLO_PathReportes;
    // Where the program writes: the dot-matrix page files and the scratch files of printing.
    std::filesystem::path CarpetaSalida;
    std::int16_t GLO_VersionReportes = 7;
    // Installation option: the pre-printed forms take the request's top and left margins.
    bool MargenesFormulariosPreimpresos = false;
    // The document's quality-protocol files, comma-separated (packed with delivery notes).
    std::string GLO_ProtocolosCalidad;
    // Behaviour options of the installation's UEN (`ObtenerParametroComportamiento`); unset = "".
    std::function<std::string(int opcion)> ParametroComportamiento;

    // The printer of the laser reports (a CUPS queue; empty = the default printer) and the
    // program that prints a PDF (`lp`, or a path).
    std::string ImpresoraReportes;
    std::string ProgramaImpresion = "lp";
    // Set by a print job that failed (the user was told why); whoever asks whether a voucher came
    // out well clears it first and asks only when it stays false.
    bool ImpresionFallida = false;
    // The program that prints a dot-matrix page with the five arguments drive, folder, file,
    // copies and port (the installation's CBTE); by default the shipped CBTE.sh.
    std::filesystem::path ProgramaCBTE;
    // Printer ports as the layouts name them ("LPT1") mapped to a CUPS queue or a device node;
    // a port not listed is passed on as it is.
    std::map<std::string, std::string> PuertosImpresora;

    // The full path of a template of the report folder ("GLO_PathReportes + name").
    std::string RutaReporte(std::string_view nombre) const;
    // Runs the host's pending events (while external programs run).
    void pumpEvents() const;
};

}  // namespace reports
