#pragma once
// The lines of a treasury document's listing copy (treasury/ListadoCaratula.h) written from what its
// grids show, where the receipt's and the payment order's grids agree: the current-account, D/C
// current-account, D/C accounting and withholding lines (Alta_Lst_DetCaratulas) and the values
// (Alta_Lst_ValCaratulas). Each writer copies rows 1 to FilasCopia of its grid, blank rows between
// them included; it runs inside the copy's transaction and raises what fails.
//
//   documents::CopiaDocumento k{s, "1", 10, 1, "05/03/2021", treasury::FechaVaciaLst(s)};
//   treasury::ReescribirLstCaratula(s, 1, 10, [&] { documents::CopiarCtaCte(g, k); ... });
#include "documents/LineasCaratula.h"
#include "platform/db/Value.h"
#include "treasury/ListadoCaratula.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reports {
struct Reportes;
}

namespace documents {

// What every line of the copy carries besides its grid row.
struct CopiaDocumento {
    data::Session& s;
    std::string sucursal;        // the print key's branch (parameter 1)
    std::int32_t caratula;       // the print key's carátula
    std::int16_t sucursalClave;  // the print key's branch, in the D/C lines' keys
    std::string fechaIngreso;    // the entry date, "dd/mm/yyyy"
    std::string fechaVacia;      // the empty date, "dd/mm/yyyy"
};

// A cell's or box's text as the copy reads it: a whole number (nothing when it is empty or holds
// anything else), an amount (0 when it holds none); a number with at least `ancho` digits.
std::optional<long long> NumeroCopia(std::string_view texto);
db::Currency MontoCopia(const std::string& texto);
std::string CerosCopia(long long n, std::size_t ancho);

// The rows a writer copies: the grid's data rows, less the last one when it is empty.
int FilasCopia(const GrillaLineas& g);

// The lines paid (section 1, groups 1 to n): the debt's account, voucher, key, rates and payment;
// the payment in the debt's currency at the row's rate (1 when it holds no number).
void CopiarCtaCte(const GrillaLineas& g, const CopiaDocumento& k);
// The D/C notes on accounts (section 2, groups 100000 + row), with their D/C code's row looked up.
void CopiarDCCtaCte(const GrillaLineas& g, const CopiaDocumento& k, const BusquedasDCCtaCte& b);
// The D/C accounting lines (section 3, groups 200000 + row): a concept line or an account line
// with the name of its lookup (none ends the writer), and its bank voucher; `sucursal` the branch
// whose concepts the lookup reads.
void CopiarDCContabilidad(const GrillaLineas& g, const CopiaDocumento& k, std::int16_t sucursal,
                          const BusquedasDCContabilidad& b);
// The applied withholdings (section 5, groups 400000 + their own row): a row with nothing applied
// is not copied.
void CopiarRetenciones(const GrillaLineas& g, const CopiaDocumento& k);
// The values, one per row, of the direction given (1 incoming, 2 outgoing).
void CopiarValores(const GrillaLineas& g, const CopiaDocumento& k, std::uint8_t ingresoEgreso);

// The header's items that every treasury document stages alike: 1 to 15, 17, 18, 22 to 24, 28 and the
// document's title (43); the document sets the others before it inserts the header. Empty texts and
// a stored header without the column travel as the parameter's empty value.
struct EncabezadoCopia {
    std::int16_t sucursal;
    std::int32_t caratula;
    std::string fechaIngreso;  // "dd/mm/yyyy"
    std::int16_t grupoOperador, codigoOperador;
    const data::Recordset* guardada;  // the stored header: items 6 to 8, 13 and 17
    std::string tipoComprobante, codComprobante;
    std::string caja;       // the cash desk as its box gives it
    std::string fechaCaja;  // "dd/mm/yyyy"
    std::string fechaVacia;
    std::string docContable;
    std::int32_t asiento;
    std::string referencia, observaciones;
    db::Currency cambio;
    std::string titulo;
};
void PonerEncabezadoCopia(treasury::RegistroLst& r, data::Session& s, const EncabezadoCopia& e);

// A template of the report folder by its name; error 53 when it is not there (or the name reaches
// outside the folder).
std::string RutaReporteCaratula(const reports::Reportes& r, const std::string& nombre);

// The listing text of a carátula's copy: List_Caratula of the branch (16-bit) and carátula (32-bit),
// passed as typed values.
std::string TextoListadoCaratula(reports::Reportes& r, std::int16_t sucursal, std::int32_t caratula);

// One print job of a carátula's copy: the report `archivo` on the listing List_Caratula of the branch
// (16-bit) and carátula (32-bit), passed as typed values; `destino` "I" the printer, "P" the preview;
// one copy; the caption of the form. A failure of the report shows its box and raises
// reports::ErrorReporte.
void PedirReporteCaratula(reports::Reportes& r, const std::string& archivo, const char* destino,
                          std::int16_t sucursal, std::int32_t caratula, const std::string& titulo);

}  // namespace documents
