#pragma once
// The quality protocols that travel with a mailed remito: one PDF per article of its lines, under
// GLO_Path + "\Importaciones\ProtocoloCalidad\", named by rubro (blank-padded to two characters on
// the left), "-", the article in five digits and ".pdf". The list they fill is the one the remito's
// packing takes (reports::ComprimirRemitoConProtocolos).
#include "reports/ComprobantePDF.h"
#include "reports/Reportes.h"

#include <cstdint>
#include <string>

namespace grain {

// The protocol file's name of an article: rubro "7", article 12 gives " 7-00012.pdf".
std::string NombreProtocoloCalidad(const std::string& rubro, std::int32_t articulo);

// Unless class 9, code "RP" and options 73 and 74 "1": False, the list untouched. Otherwise the list
// (r.GLO_ProtocolosCalidad) holds the comma-separated names of the protocols found for the remito's
// lines, each article once; True when at least one was found. The second argument plays no part.
bool ObtenerProtocolosCalidadRemito(reports::Reportes& r, std::uint8_t claseMovimiento, const std::string&,
                                    const std::string& tipo, const std::string& codigo,
                                    const std::string& letra, std::int16_t sucursal, std::int32_t numero,
                                    const db::DateTime& fecha, std::int16_t uenCuenta, std::int32_t cuenta);

// Mails the remito of the document-key globals (reports::EnviarComprobantePDF) with its quality
// protocols: the list is filled from its lines first, and the PDF travels packed with them when one was
// found (class 9, "RP", options 73 and 74); otherwise the PDF alone.
void EnviarRemitoPDF(reports::Reportes& r, reports::CorreoSaliente& correo, bool automatico,
                     const std::string& direccionRta, reports::DocumentoPDF& formulario,
                     std::string& archivoPDF);

}  // namespace grain
