#pragma once
// The lines of a treasury document's listing copy (treasury/library/ListadoCaratula.h) written from what its
// grids show, where the receipt's and the payment order's grids agree: the current-account, D/C
// current-account, D/C accounting and withholding lines (Alta_Lst_DetCaratulas) and the values
// (Alta_Lst_ValCaratulas). Each writer copies rows 1 to FilasCopia of its grid, blank rows between
// them included; it runs inside the copy's transaction and raises what fails.
//
//   documents::CopiaDocumento k{s, "1", 10, 1, "05/03/2021", treasury::FechaVaciaLst(s)};
//   treasury::ReescribirLstCaratula(s, 1, 10, [&] { documents::CopiarCtaCte(g, k); ... });
#include "documents/LineasCaratula.h"
#include "platform/db/Value.h"
#include "treasury/library/ListadoCaratula.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reports {
struct Reportes;
}
namespace ui {
class Host;
class Form;
class Control;
}  // namespace ui

namespace documents {

struct FilaValor;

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

// The rows a writer copies: up to the last row holding data, less that one when it is empty (the
// one rule of FilasDatos).
int FilasCopia(const GrillaLineas& g);

// The columns of a line's origin marks that a document's grid carries (0: the grid has none): the
// freight voucher's in/out, UEN and number, and the payment-order request's UEN and number. A line's
// reference starts with "(V-in/out-uen-number)-" for a freight voucher, else "(P-uen-number)-" for a
// request (both numbers 1 or more).
struct MarcasCopia {
    int entSalVale = 0, uenVale = 0, numeroVale = 0;
    int uenPop = 0, numeroPop = 0;
};

// The lines paid (section 1, groups 1 to n): the debt's account, voucher, key, rates and payment;
// the payment in the debt's currency at the row's rate (1 when it holds no number).
void CopiarCtaCte(const GrillaLineas& g, const CopiaDocumento& k, const MarcasCopia& marcas = {});
// The D/C notes on accounts (section 2, groups 100000 + row), with their D/C code's row looked up;
// `sinCodigo` the current-account code of a D/C code without one.
void CopiarDCCtaCte(const GrillaLineas& g, const CopiaDocumento& k, const BusquedasDCCtaCte& b,
                    const char* sinCodigo = "1");
// What a D/C accounting row names on the ledger: an accounting concept of the branch `sucursal` (its
// key, group in 5 digits and code in 10, its name and "group.code") or, with no concept typed, a ledger
// account (its internal code, name and dotted code), through the row's lookups. A concept or account
// without a name raises.
struct ImputacionContable {
    bool esConcepto = false;
    std::string clave, nombre, codigoVisible;
};
ImputacionContable ImputacionContableFila(const GrillaLineas& g, int fila, std::int16_t sucursal,
                                          const BusquedasDCContabilidad& b);
// A D/C accounting row's currency (the local one when the cell holds none or 0) and its rate as text
// (1 for the local currency, or when the cell holds no positive amount).
struct MonedaContable {
    std::string moneda;
    bool local = true;
    std::string cambio;
};
MonedaContable MonedaFilaContable(const GrillaLineas& g, int fila);
// The D/C accounting lines (section 3, groups 200000 + row): a concept line or an account line
// with the name of its lookup (none ends the writer), and its bank voucher; `sucursal` the branch
// whose concepts the lookup reads; the name after the request's mark of `marcas`.
void CopiarDCContabilidad(const GrillaLineas& g, const CopiaDocumento& k, std::int16_t sucursal,
                          const BusquedasDCContabilidad& b, const MarcasCopia& marcas = {});
// The sundry lines (section 4, groups 300000 + row): the sundry account, voucher, key, rates and
// payment; a payment's lines carry the request's mark of columns 23 and 25 and their side as the grid
// shows it, a canje's no mark and the other side ("D" gives "H", any other text "D").
struct ReglasVariosCopia {
    bool marcaPedido = true;
    bool ladoInvertido = false;
};
void CopiarVarios(const GrillaLineas& g, const CopiaDocumento& k, const ReglasVariosCopia& reglas = {});
// How a document copies its withholdings: the side of the lines, and whether the rate (column 7)
// and the concept (column 11) go with them.
struct ReglasRetencionCopia {
    const char* lado = "H";
    bool conTasa = false;
};
// The applied withholdings (section 5, groups 400000 + their own row): a row with nothing applied
// is not copied.
void CopiarRetenciones(const GrillaLineas& g, const CopiaDocumento& k,
                       const ReglasRetencionCopia& reglas = {});

// The advance a payment leaves on the account, as one more current-account line of side `lado`
// ("PAGO ANTICIPADO GENERADO"): after the grid's lines (group n + 1); by age (`porAntiguedad`), what
// `anticipo` leaves after the paid cells of the grid's rows (column `colPago`; side `suma` adds, the
// other side takes away, into `neto`), in group 1, and no line when nothing is left. No advance, no
// line.
struct AnticipoCopia {
    db::Currency anticipo;
    bool porAntiguedad;
    int colDH, colPago;
    const char* suma;
    const char* lado;
};
void CopiarAnticipo(const GrillaLineas& g, const CopiaDocumento& k, const AnticipoCopia& a,
                    db::Currency& neto);
// The values, one per row, of the direction given (1 incoming, 2 outgoing).
void CopiarValores(const GrillaLineas& g, const CopiaDocumento& k, std::uint8_t ingresoEgreso);
// The same from the rows read once (documents/posting/ValoresCaratula.h), row i + 1 the i-th.
void CopiarValores(const std::vector<FilaValor>& filas, const CopiaDocumento& k, std::uint8_t ingresoEgreso);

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

// The header's payee items of a receipt or a payment order (19, 20 and 35 to 42): to an account
// (`aCuentas`) its key and name as typed, else no key, zeros and the name trimmed; the postal code and
// province of its row (0 without one), the CUIT and the VAT condition's text.
struct DestinatarioCopia {
    bool aCuentas;
    long long uen, codigo;
    std::string nombre, domicilio;
    const data::Recordset* codigoPostal;
    std::string cuit, condicionIva;
};
void PonerDestinatarioCopia(treasury::RegistroLst& r, const DestinatarioCopia& d);
// The same recipient as the copy's items 35 to 42, as texts (the save writes them with the header).
std::array<std::string, 8> ItemsDestinatarioCopia(const DestinatarioCopia& d);

// A failure of one of the copy's writers, raised out of the copy's transaction so that its boxes show
// once the transaction has been rolled back (no other station waits on the copy while they are open).
struct FallaEscritorCopia {
    std::string prefijo;  // the writer's name and "_"
    std::exception_ptr error;
};
// Runs one writer of the copy; what it raises comes out as a FallaEscritorCopia under `nombre`.
void EscritorCopia(const char* nombre, const std::function<void()>& escribir);
// The two boxes of a writer's failure: the writer's ("<name>_Numero: "), then the command's.
void MostrarFallaCopia(ui::Host& host, const FallaEscritorCopia& f);

// A template of the report folder by its name; error 53 when it is not there (or the name reaches
// outside the folder).
std::string RutaReporteCaratula(const reports::Reportes& r, const std::string& nombre);

// The listing text of a carátula's copy: List_Caratula of the branch (16-bit) and carátula (32-bit),
// passed as typed values.
std::string TextoListadoCaratula(reports::Reportes& r, std::int16_t sucursal, std::int32_t caratula);

// One print job of a carátula's copy: the report `archivo` on the listing List_Caratula of the branch
// (16-bit) and carátula (32-bit), passed as typed values; `destino` "I" the printer, "P" the preview;
// `copias` copies (one unless said); the window names the form's caption and the carátula it shows
// (TituloDocumentoImpreso). A failure of the report shows its box and raises reports::ErrorReporte.
// The name a printed document's window and print job take: the form's caption, " - ", the document
// (as "Carátula 1-60"); the document alone when the caption is empty.
std::string TituloDocumentoImpreso(const std::string& caption, const std::string& documento);

void PedirReporteCaratula(reports::Reportes& r, const std::string& archivo, const char* destino,
                          std::int16_t sucursal, std::int32_t caratula, const std::string& titulo,
                          std::int16_t copias = 1);

}  // namespace documents
