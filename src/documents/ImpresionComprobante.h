#pragma once
// What the voucher forms that print a stored voucher share: the voucher's key as the listings of
// its report take it, and how a report name tells a template from a dot-matrix layout.
#include "business/journal/Comprobantes.h"
#include "reports/CampoVB.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace documents {

// The key as typed values, in the listings' order: type, code and letter (trimmed texts), branch,
// number, the date "yyyymmdd" (text), account UEN and account.
reports::ColeccionCampos ValoresListadoComprobante(const business::ClaveDocumento& k);

// A certificate as its listings take it: its branch and its number (or identification).
reports::ColeccionCampos ValoresListadoCertificado(std::int16_t sucursal, std::int32_t numero);

// The web layout a "PI" voucher always prints with: the name cut before its first "_" (or its "."
// without one) when it is a template, before its "&" when it has one, then "WEB.rpt".
std::string ReporteWebPI(const std::string& reporte);

// A text literal of a listing's argument list: in single quotes, an inner quote doubled.
std::string LiteralListado(std::string_view texto);

// The values as the literals of an argument list: texts quoted, numbers plain.
std::vector<std::string> LiteralesListado(const reports::ColeccionCampos& valores);

// The literals joined by `separador`.
std::string UnirLiterales(const std::vector<std::string>& literales, std::string_view separador);

// The name (trimmed) ends with "RPT" in any case: a report template, not a dot-matrix layout.
bool TerminaEnRPT(std::string_view nombre);

// A voucher code's report name (the book's, or a reprint row's): the base name that picks its
// listing, and the template or layout name for the book's type.
struct NombresReporte {
    std::string Base;
    std::string Plantilla;
};
NombresReporte NombresReporteReimpresion(const std::string& reporteFila, const std::string& tipo,
                                         std::int16_t tipoTalonario);

// How a base name feeds its report.
enum class ArgumentosReimpresion {
    Comprobante,         // the voucher's key
    PrimerosCinco,       // type, code, letter, branch, number
    MarcaYComprobante,   // the entry/exit mark, then the key
    MarcaYPrimerosSeis,  // the entry/exit mark, then type ... date
    Certificado,         // the certificate's branch and number
    Vale,                // branch and number; no dot-matrix arguments
    Ninguno,             // no listing
    Ajuste,              // the adjustment note (by its lines)
    AjusteIva,           // the VAT adjustment: its row and its detail in eight lines
};
struct ListadoReimpresion {
    std::string Contacto;
    std::string Procedimiento;
    ArgumentosReimpresion Argumentos = ArgumentosReimpresion::Comprobante;
    bool Copia = false;            // adds the copy parameter
    bool ParametroValeFL = false;  // report parameter 1 = 1
};
// The listing of a base name; nullopt for a name that has none to print it.
std::optional<ListadoReimpresion> ListadoDeReporte(const std::string& base);

}  // namespace documents
