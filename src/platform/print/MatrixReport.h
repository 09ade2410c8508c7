#pragma once
// Dot-matrix pages: fixed-pitch text with ESC/P printer codes, composed from a layout that is
// data (one row per field: row, column, printer attributes, mask) and from the rows of the
// layout's listing procedures. Reading the layout tables and running the procedures belongs to
// the caller; this is the page composition and the file, so that it can be checked byte by byte.

#include "platform/print/PageModel.h"
#include "platform/print/RowSource.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace print {

// One field of a layout (a row of the layout's field table).
struct CampoMatricial {
    int fila = 0;           // row on the page, from 1 (main fields only)
    double columna = 1;     // column where the field starts, from 1
    std::string nombre;     // data column of a variable field
    std::string tipo;       // "V" variable, "T" constant whose attributes stay on, else a plain constant
    std::string valor;      // text of a constant
    int tamanioLetra = 10;  // 10 or 12 characters per inch
    bool comprimido = false, negrita = false, expandido = false, cursiva = false, subrayado = false,
         doblePasada = false, subindice = false, superindice = false;
    std::string formato;  // mask, may be empty
};

// A detail block: its fields (in row and column order) and its data rows.
struct NivelReporteMatricial {
    std::string nombre;          // empty = no block
    bool sigueAnterior = false;  // block 2 starts right below block 1
    double filaInicio = 0;
    double columnaInicio = 0;
    std::vector<CampoMatricial> campos;
    const RowSource* datos = nullptr;
};

struct ReporteMatricial {
    std::vector<CampoMatricial> campos;  // main fields, ordered by row and column
    const RowSource* datos = nullptr;    // main data; only its first row is used
    // Blocks 1 to 4; 1 and 2 are laid out. Block 1 with start row 0 (or no name) means the page has
    // no detail block.
    std::array<NivelReporteMatricial, 4> niveles;
    int largo = 0;           // page length in lines
    int margenSuperior = 0;  // -255 to 255, in the printer's vertical units
};

struct PaginaMatricial {
    std::vector<std::string> lineas;  // UTF-8; printer codes as their bytes
    std::vector<std::string> avisos;  // the warnings to show ("Advertencia"), in order
};

PaginaMatricial ComponerPaginaMatricial(const ReporteMatricial& reporte);

// The line being composed: with printer codes, and as it shows on paper (its length is the
// current print column).
struct LineaReporte {
    std::string conCodigos;
    std::string visible;
};

// Appends one field at its column. A field that would overlap the text already on the line is
// left out with a warning; so is a negative count of alignment spaces (the field still prints).
void UbicarCampo(LineaReporte& linea, const CampoMatricial& campo, const Value& valor,
                 std::vector<std::string>& avisos);

// Null becomes an empty text; every CR LF pair is removed.
std::string QuitarSaltosLinea(const Value& valor);

// Writes the page in the Windows code page with CR LF line ends, replacing an earlier file
// (atomically: a failure leaves the old file or none).
void writeMatrixFile(const PaginaMatricial& pagina, const std::filesystem::path& file);

}  // namespace print
