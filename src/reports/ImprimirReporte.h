#pragma once
// The report request: one template previewed ("P"), printed ("I") or exported as PDF ("E").
#include "platform/db/RecordSet.h"
#include "reports/Reportes.h"

#include <array>
#include <cstdint>
#include <string>

namespace reports {

inline constexpr std::int32_t kFormatoPDF = 31;
inline constexpr std::int32_t kDestinoArchivo = 1;

// The arguments of the request, in their order.
struct SolicitudReporte {
    std::string ArchivoReporte;  // full path: GLO_PathReportes + the template's name
    std::string Destino;         // "P", "I", "E"; anything else closes the window without output
    std::int16_t Copias = 1;     // for "I"
    // The viewer's switches; callers give all on or all off. Off leaves a bare preview (pages and
    // the exit button, no navigation, print or export buttons).
    std::array<bool, 20> Controles = {true, true, true, true, true, true, true, true, true, true,
                                      true, true, true, true, true, true, true, true, true, true};
    std::int32_t FormatoExportacion = kFormatoPDF;
    std::int32_t DestinoExportacion = kDestinoArchivo;
    std::string ArchivoExportacion;  // full path of the PDF for "E"
    std::string DesasignarRecordSet = "S";
    bool CambiarExportacion = false;              // the export-library swap; nothing to swap here
    const ColeccionCampos* Parametros = nullptr;  // by position; may be null
    std::string OrigenDatos = "OLEDB";
    std::string TextoSQL;  // "Exec List_X 'v1', 'v2'" or another query; empty = no rows
    std::string Titulo;
    // The name the viewer's export proposes for the file (without ".pdf"); empty: the title's. A printout
    // of one document of a form names the document there while the window keeps the form's caption.
    std::string NombreExportacion;
    std::int32_t MargenSuperior = 0, MargenIzquierdo = 0;  // twips, for the pre-printed forms
    std::string LadoRecordSet;
    // Rows the caller read itself (used when TextoSQL is empty).
    const db::RecordSet* Datos = nullptr;
    // A print ("I") that fails asks whether to see the report on the screen. A printout that follows
    // another of the same print (a withholding certificate after its document) gives that question "No"
    // as its default answer, so that it opens only when the user asks for it.
    bool VerEnPantallaPorDefecto = true;
};

// Runs the request to its end. Throws ErrorReporte (after showing its message) when the template
// cannot be used, the data cannot be read, or the PDF or the print fails; nothing is left under
// the export file's name then. No rows: "No hay datos para listar..." and no output.
void ImprimirReporte(Reportes& r, const SolicitudReporte& pedido);

// `CambiarVersionExportacion`: the original swapped export libraries of its report runtime; our
// engine has none, so both versions do nothing.
void CambiarVersionExportacion(std::string_view version);

}  // namespace reports
