#pragma once
// The save of a barter note from its record, with no form: a new note (its header, each line and the
// line's application row completed with the note's barter side), the changes of a stored one (its
// header, its new lines as a new note's, the relation of its changed lines) or its deletion (the note
// and the barter side of each line's application row), then the audit row, in one transaction of
// Graba_conexion. A pre-numbered book gives the new note its number inside the save. A step that
// fails shows the save error box and rolls the whole save back; what the note carries after the
// commit (the grain balances, the print) is the caller's.
//
//   grain::barter_note::NotaCanjeAGrabar nota = form.ArmarNotaCanjeAGrabar();
//   grain::barter_note::NumerosNotaCanje n;
//   bool grabada = grain::barter_note::GrabarNotaCanje(s, nota, n);
#include "business/journal/Comprobantes.h"
#include "data/Session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace grain::barter_note {

// One line of the note, taken from its grid row (FSPRCanjeRenglon) once.
struct RenglonNotaCanjeAGrabar {
    // The grid row: a new line's number and its number on the application row.
    int fila = 0;
    // Column 30: "A" new, "M" its relation changed, "C" stored as it is.
    std::string accion;
    std::string rubro;                // column 3, sent as the item group and as its subgroup
    std::int32_t articulo = 0;        // column 4
    double entregado = 0;             // column 6, the quantity delivered
    double canje = 0;                 // column 7, the quantity exchanged
    std::string relacion;             // column 10, the barter relation as typed
    std::string fechaRemito;          // column 12, "dd/mm/yyyy" or empty
    std::string remitoTipo;           // column 13
    std::string remitoCodigo;         // column 14
    std::string remitoLetra;          // column 15
    std::int32_t remitoSucursal = 0;  // column 16
    std::int32_t remitoNumero = 0;    // column 17
    std::int32_t remitoRenglon = 0;   // column 18, also a stored line's number
    std::string entradaSalida;        // column 19, the delivery note's entry or exit
    std::int32_t uenVendedor = 0;     // column 20
    std::int32_t vendedor = 0;        // column 21
    std::string pedidoTipo;           // column 22
    std::string pedidoCodigo;         // column 23
    std::string pedidoLetra;          // column 24
    std::int32_t pedidoSucursal = 0;  // column 25
    std::int32_t pedidoNumero = 0;    // column 26
    std::int32_t pedidoRenglon = 0;   // column 27
    std::string fechaPedido;          // column 28, "dd/mm/yyyy" or empty
    std::int32_t identificacion = 0;  // column 29, the application row the line settles
};

// Everything the note's save writes, taken from the form once at "Grabar".
struct NotaCanjeAGrabar {
    std::string modo;  // GLO_Modo when the form opened: "A" new, "M" changed, "B" deleted
    // The key: the type the caller gave, FTXTCodigoComprobante, FTXTLetracomprobante (" " when empty),
    // FPLISucursal, FPLINumeroComprobante, FPDTFecha, FPLICodigoUENCta, FPLICodigoCuenta.
    business::ClaveDocumento clave;
    bool prenumerado = false;   // GLO_Prenumerado: a new note takes its number from the book
    std::string nombre;         // FTXTNombre, the account's name
    std::string comprobante;    // FTXTComprobante, the voucher code's denomination (the audit's table)
    std::string afectacion;     // the voucher code's afectación ("D"), its side on the application rows
    std::string total;          // FPDSTotal, the kilos to return, as the header procedures take it
    std::string observaciones;  // FPMEObservaciones
    std::string carga;          // FPLICodigoCarga, the grain, as typed
    std::int16_t campania = 0;  // MDBCCodigoCampaña, the chosen campaign's item data
    std::string precio;         // FPDSPrecioproductor, the producer price, a point for the decimals
    std::int16_t moneda = 0;    // MCBXMoneda, the chosen currency's item data
    std::string plazaVenta;     // FPLICodigoPlazaVenta, the sale place, as typed
    std::string cambio;         // FPDSCotizacionDolar, the rate, a point for the decimals
    std::vector<RenglonNotaCanjeAGrabar> renglones;
    // Deletion: the application row of each line (column 29 as the deleted note loaded it).
    std::vector<std::int32_t> aplicacionesBaja;
};

// The number a pre-numbered book gave a new note (0: it kept the one typed), shown in the number field
// once the save has committed.
struct NumerosNotaCanje {
    std::int32_t numero = 0;
};

// The save: true once committed. First the note's checks (ControlesNotaCanje.h): a refusal is their box,
// nothing written. The session's document key is the note's after it; a new note that failed leaves
// the key as it was before. `n` holds the number it drew.
bool GrabarNotaCanje(data::Session& s, const NotaCanjeAGrabar& nota, NumerosNotaCanje& n);
// The same for a caller that does not show the number.
bool GrabarNotaCanje(data::Session& s, const NotaCanjeAGrabar& nota);

}  // namespace grain::barter_note
