#pragma once
// The save of an input application from its record, with no form, in one transaction of Graba_conexion.
// A new one writes a voucher per order line of the plan: its account read (ValidarCuenta), its header
// (documents::GrabarCabezaAplicacion, numbered inside the save), each side of its rows on the order
// line's application rows, and its audit row. A deletion removes the voucher's header and its part of
// every listed application, then writes its audit row. A failure rolls everything back (the save error
// box, or the error that stopped it under its step).
//
//   grain::input_application::AplicacionInsumosAGrabar a = form.ArmarAplicacionInsumosAGrabar();
//   bool grabada = grain::input_application::GrabarAplicacionInsumos(s, a);
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/order_lines/AplicacionesPedido.h"

#include <cstdint>
#include <string>
#include <vector>

namespace grain::input_application {

// One side of a plan row the voucher writes ("Cant" or "Aplic" in its action column).
struct LadoAplicacionAGrabar {
    enum class Paso {
        Cantidad,   // "Cant": the pending voucher's row keeps only `cantidad` in its part `parte`
        Completar,  // "Aplic" with an application row: that row completed with the voucher's line
        Nueva,      // "Aplic" without one (the part of a split row): a new application row
    };
    Paso paso = Paso::Completar;
    double cantidad = 0;              // the side's quantity cell
    std::int32_t identificacion = 0;  // the side's application row (none for a new one)
    // Cantidad: the part the pending voucher keeps; Completar: the part the voucher takes.
    std::string parte;
    std::string letra;  // Completar: the voucher's letter on its part (the row's letter mirrored)
    // Nueva: the row's other parts and the voucher's part with its letters. A side the rule gave no part
    // (`conLado` false) stops the save, naming `comprobante` (the side's voucher as shown).
    documents::FilaAplicacion fila;
    documents::LadoDocumento lado;
    bool conLado = true;
    std::string comprobante;
};

// The voucher of one order line: its account (the line's first plan row) and its sides in plan order.
struct ComprobanteAplicacionAGrabar {
    std::int16_t uenCuenta = 0;     // FSPRAplicado's PlnUenCuenta
    std::int32_t codigoCuenta = 0;  // FSPRAplicado's PlnCodigoCuenta
    std::vector<LadoAplicacionAGrabar> lados;
};

// A listed application a deletion removes the voucher's part of.
struct BajaAplicacionAGrabar {
    std::string parte;                // "F" for a remito row ("E"/"S"), "R" otherwise
    std::int32_t identificacion = 0;  // FSPRFacturaAplicacion's AplIdentificacion
};

// Everything the save writes, taken from the form once at "Grabar".
struct AplicacionInsumosAGrabar {
    std::string modo;  // ModoOperacion: "A" new, "B" deleted
    // The key: the type the caller gave, FTXTCodigoComprobante, FTXTLetracomprobante, FPLISucursal,
    // FPDTFecha; a deletion also FPLINumeroComprobante, FPLICodigoUENCta, FPLICodigoCuenta.
    business::ClaveDocumento clave;
    bool prenumerado = false;   // GLO_Prenumerado: each voucher takes its number from the book
    std::string comprobante;    // FTXTComprobante, the voucher code's denomination (the audit's table)
    std::string observaciones;  // FPMEObservaciones
    std::vector<ComprobanteAplicacionAGrabar> comprobantes;  // a new one: one voucher per order line
    std::string nombre;                                      // a deletion: FTXTNombre, for its audit row
    std::vector<BajaAplicacionAGrabar> bajas;                // a deletion: the listed applications
};

// The last voucher a new application wrote, shown in the form once the save has committed (the one
// printed): its key (number included) and its account's name; `escrito` false when none was.
struct NumerosAplicacionInsumos {
    bool escrito = false;
    business::ClaveDocumento clave;
    std::string nombre;
};

// The save: true once committed (an empty plan writes nothing and is not saved). The session's document
// key is the last voucher's after it; `n` holds that voucher.
bool GrabarAplicacionInsumos(data::Session& s, const AplicacionInsumosAGrabar& a,
                             NumerosAplicacionInsumos& n);
// The same for a caller that does not show the voucher.
bool GrabarAplicacionInsumos(data::Session& s, const AplicacionInsumosAGrabar& a);

}  // namespace grain::input_application
