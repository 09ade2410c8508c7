#pragma once
// Dot-matrix vouchers: the layout read from REPORTESMATRICIALES and REPORTESCAMPOS, the data from
// the layout's listing procedures, one page of ESC/P text written to the output folder, and its
// printing through the installation's CBTE program.
#include "reports/Reportes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reports {

// `GenerarReporteMatricial`: composes the page of the layout `nombreReporte`. `argumentos` are
// the listing procedures' arguments as literals separated by ", " ("1, 'A', 'obs ''x'''"); they
// are parsed and bound, never run as SQL. `archivo` is set as soon as the layout is found:
// CarpetaSalida + GLO_NombrePC + RMA_ARCHIVOAGENERAR + ".TXT". False after a warning when the
// layout or its data is missing (no file is written then).
bool GenerarReporteMatricial(Reportes& r, const std::string& nombreReporte, const std::string& argumentos,
                             std::string& archivo);

// The five arguments of the printing program, in their order: drive (the root of the folder),
// folder, file, copies and port (a port of PuertosImpresora replaced by its queue or device).
std::vector<std::string> ArgumentosCBTE(const Reportes& r, const std::string& carpeta,
                                        const std::string& archivo, std::int16_t copias,
                                        const std::string& puerto);

// Prints a page file with the CBTE program and waits for it. False (after a message) when the
// program could not be started or reported a failure.
bool ImprimirArchivoMatricial(Reportes& r, const std::string& archivo, std::int16_t copias,
                              const std::string& puerto);

}  // namespace reports
