#pragma once
// The save of a withholding or perception voucher from its record, with no form: one transaction of
// Graba_conexion. Mode "A" draws the voucher's number (a book the system numbers), the journal entry's
// number (a branch that keeps entries) and writes the header, the QR row (when its image file is
// there), the lines, the settlements it closes, the current-account movement and its tax item, the
// canje link, the monthly register line (with its certificate number) and the journal entry; mode "M"
// rewrites the editable header (and the entry's taxpayer when it changed); mode "B" deletes the voucher
// (refused, with nothing written, when its key finds none of its rows) or only detaches it. Then the kept
// CAE's release (an add) and the audit row. Every writer raises; the first refusal shows the save error box
// once and rolls everything back, as does any other error (shown under the step that met it).
//
//   vouchers::withholding::RetencionAGrabar r = form.ArmarRetencionAGrabar();
//   vouchers::withholding::NumerosRetencion n;
//   bool grabada = vouchers::withholding::GrabarRetencion(s, r, n);
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/posting/CuentaComprobante.h"
#include "platform/db/Value.h"
#include "vouchers/RegistrosRetencion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vouchers::withholding {

// One row of the items grid (FSPRItemsParcial): a line of the voucher when it has an item, a line of
// the journal entry always.
struct RenglonRetencionAGrabar {
    int fila = 0;                  // the grid's row, the line's number
    int item = 0;                  // column 1, the item (0: a fresh row, no line of the voucher)
    double base = 0;               // column 3
    double tasa = 0;               // column 4
    double importe = 0;            // column 5
    std::string afectacion;        // column 6 ("D", else the credit side), trimmed
    std::string imputacionCuenta;  // column 7, the account as typed
};

// One settlement of the applied-vouchers grid (FSPRComprobantesAplicados) marked in its column 1.
struct CertificadoFinalAGrabar {
    std::vector<std::string> comprobante;  // columns 5 to 9, trimmed
    std::string importe;                   // column 4
};

// The taxpayer's frame, with the account it names.
struct ContribuyenteAGrabar : DatosContribuyenteAGrabar {
    std::string uen;     // FPLIContribuyenteCodigoUENCta
    std::string cuenta;  // FPLIContribuyenteCodigoCuenta
};

// Everything the save writes, taken from the form once at "Grabar".
struct RetencionAGrabar {
    std::string modo;                // ModoFormulario: "A", "M" or "B"
    business::ClaveDocumento clave;  // the heading's key (documents::ClaveTipeada)
    std::string denominacion;        // GLO_DenominacionComprobante, the audit row's table
    // The header.
    std::string nombre;                          // FTXTNombre
    documents::CuentaComprobanteAGrabar cuenta;  // LOC_RsCuenta, each column as read (no postal code)
    std::int32_t registroProductores = 0;        // MCBXRegistroProductores (0 when hidden)
    std::string compraVenta;                     // FTXTCompraVenta, the contract's side
    std::string uenContrato;                     // FPLIUENContrato
    std::string numeroContrato;                  // FPLINumeroContrato
    std::string secuenciaContrato;               // FPLISecuenciaContrato
    std::string fechaAperturaContrato;           // LOC_FechaAperturaContrato ("" when none)
    std::int32_t campaniaContrato = 0;           // LOC_CampaniaContrato
    std::int16_t cargaContrato = 0;              // LOC_CargaContrato
    std::string producto;                        // FTXTProducto
    std::string total;                           // FPDSTotal
    std::int32_t agrupacion = 0;                 // MDBCAgrupacion
    std::string cotizacion;                      // FPDSCotizacionDolar
    std::string observaciones;                   // FTXTObservaciones
    std::string descripcion;                     // FTXTDescripcion, the movement's detail
    ContribuyenteAGrabar contribuyente;
    bool contribuyenteCambiado = false;  // the taxpayer's UEN or account differs from its tag (mode "M")
    std::string tipoReferencia;          // FTXTTipoComprobanteReferencia
    std::string codigoReferencia;        // FTXTCodigoComprobanteReferencia
    std::string letraReferencia;         // FTXTLetraComprobanteReferencia
    std::string sucursalReferencia;      // FPLISucursalComprobanteReferencia
    std::string numeroReferencia;        // FPLINumeroComprobanteReferencia
    std::string fechaReferencia;         // FPDTFechaComprobanteReferencia
    std::string baseImponible;           // FPDSBaseImponible
    std::string tasa;                    // FPDSTasa
    std::int32_t monedaCabeza = 0;       // MCBXMoneda (the pesos of the parameters at an installation "K")
    std::int32_t moneda = 0;             // MCBXMoneda
    std::string fecha;                   // FPDTFecha as typed
    std::string vencimiento;             // FPDTVencimiento
    std::string letra;                   // FTXTLetracomprobante as typed
    std::string sucursal;                // FPLISucursalComprobante's text
    std::string sucursalValor;           // FPLISucursalComprobante's value
    std::string codigo;                  // FTXTCodigoComprobante as typed
    std::string numero;                  // FPLINumeroComprobante's value as typed
    // What the voucher is.
    bool numeraSistema = false;  // LOC_NumeraSistema: the book is numbered by the system
    // The voucher code and its book as the form loaded them, and AFIP's authorisation.
    bool electronico = false;          // GLO_TipoTalonario 3: AFIP numbers and authorises the voucher
    std::string cae;                   // GLO_CAEComprobante
    db::DateTime vencimientoCae;       // GLO_VencimientoCAE
    std::string compraVentaCodigo;     // GLO_CompraVenta: "C" a purchase code, "V" a sale one
    std::string subdiarioIva;          // GLO_SubdiarioIva: the VAT sub-journal ("" none)
    std::string docContable;           // GLO_DocContable: the entry's accounting document ("" none)
    std::int32_t claseMovimiento = 0;  // GLO_ClaseMovimiento
    std::string denominacionCodigo;  // GLO_DenominacionComprobante, the code's name in the entry's reference
    bool opffa = false;              // LOC_ComprobanteOPFFA
    bool instalacionK = false;       // PAL_TIPOEMPRESA "K"
    std::string debeHaber;           // LOC_DebeHaber, the voucher's side
    std::string comprobanteEnCanje;  // LOC_ComprobanteenCanje
    bool operacionPrimaria = false;  // SCHKOperacionPrimaria
    std::int32_t registroProductoresEstado = 0;  // LOC_RegistroProductores
    bool conCategoria = false;                   // MDBCCategoriaGanancias is visible
    std::int32_t categoria = 0;                  // MDBCCategoriaGanancias
    std::string textoCategoria;                  // MDBCCategoriaGanancias' text
    std::int16_t categoriaGanancias = 0;         // LOC_CategoriaGanancias
    std::string archivoQR;  // the QR image the CAE request left (written when it is there)
    std::vector<RenglonRetencionAGrabar> renglones;  // every row of the items grid
    std::vector<CertificadoFinalAGrabar> certificados;
    // The CAE kept for the voucher, released with its rows (an electronic add; 0: none).
    std::int16_t caeTipo = 0, caePuntoVenta = 0;
    std::int32_t caeNumero = 0;
    // Modes "M" and "B": the stored voucher's journal entry; "B": only detached (LOC_Desengancha).
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
    bool desengancha = false;
};

// What the save drew, for the form: the voucher's number (0 when it kept the one typed or AFIP's),
// shown in the number field once the save has committed, the journal entry's branch and number and the
// register line's certificate.
struct NumerosRetencion {
    std::int32_t numero = 0;
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
    std::optional<std::int32_t> certificado;  // none: the save wrote no register line
};

// The voucher's reference in its journal entry: "<denomination>-<code>-<letter>-SSSS-NNNNNNNN (UU-CCCCC)
// <taxpayer>".
std::string ReferenciaAsientoRetencion(const data::Session& s, const RetencionAGrabar& r);

// The journal entry's input lines: the account's total on the voucher's side, then one line per row of
// the items grid, on the keys the VAT sub-journal and the accounting document give.
std::vector<business::RenglonAsiento> LineasAsientoRetencion(data::Session& s, const RetencionAGrabar& r);

// The save: true once committed. `n` holds what the save drew (for a failed one, what it had drawn).
bool GrabarRetencion(data::Session& s, const RetencionAGrabar& r, NumerosRetencion& n);

}  // namespace vouchers::withholding
