#pragma once
// What the saves of the adjustment notes (sales and purchase) share inside their transaction on
// Graba_conexion, beyond the steps of every voucher save (GrabacionComprobante.h): the writers of the
// exchange differences a note settles and the note's journal entry.
#include "business/journal/Asientos.h"
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/GrabacionComprobante.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/CuentaComprobante.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vouchers {

// One row of a note's imputation grid (FSPRImputaciones, ColumnasImputacion's columns): a line of
// the journal entry.
struct ImputacionAjusteAGrabar {
    std::string cuenta;   // Cuenta, the account as typed
    std::string lado;     // Lado, "D" or "H"
    std::string importe;  // Importe
};

// What the records of both adjustment notes take from their form alike at "Grabar"
// (NotaAjuste::llenarNotaAGrabar); each note's record adds its own.
struct NotaAjusteAGrabar {
    std::string modo;                // ModoOperacion: "A" or "B"
    business::ClaveDocumento clave;  // FTXTCodigoComprobante, FTXTLetracomprobante, FPLISucursal,
                                     // FPLINumeroComprobante, FPDTFecha, FPLICodigoUENCta, FPLICodigoCuenta
                                     // (the type as the note set it in GLO_TipoComprobante)
    std::string denominacion;        // FTXTComprobante: the entry's reference and the audit row's table
    std::string nombre;              // FTXTNombre
    std::string puntoVenta;          // FPLISucursal's text, for the entry's VAT voucher
    std::string documentoMostrado;   // FMSKDnicuit as each note gives it, the entry's taxpayer document
    // The account's row (RsCuenta) and its postal code (RsCodigoPostal), each column as read.
    documents::CuentaComprobanteAGrabar cuenta;
    // The totals frame, as the fields give their values.
    std::string subtotal;             // FPDSSubtotal
    std::string iva;                  // FPDSIVA
    std::string acrecIva;             // FPDSAcrecIVA
    std::string percIva;              // FPDSPercIVa
    std::string percIibb;             // FPDSPercIIBB
    std::string total;                // FPDSTotal
    double minimoPercepcionIva = 0;   // MinimoPercepcionIVA, the VAT perception's minimum
    std::int32_t agrupacion = 0;      // MDBCAgrupacion (0: none chosen)
    std::int32_t moneda = 0;          // MCBXMoneda (0: none chosen)
    std::string cotizacion;           // FPDSCotizacionDolar
    std::string observaciones;        // FPMEObservaciones
    bool automatica = false;          // LOC_DiferenciaCambio and DifCambio_Automatica: it settles differences
    bool multipleAplicacion = false;  // LOC_ComprasConMultipleAplicacion: one application row per difference
    // The differences an automatic note settles, as the pending grid chose them
    // (GLO_DifCambioSeleccionadas).
    std::vector<data::DiferenciaCambioSeleccionada> diferencias;
    std::vector<ImputacionAjusteAGrabar> imputaciones;  // every row of FSPRImputaciones
    documents::PlanVencimientos plan;                   // the instalment editor's plan
    // Mode "B": the stored note's journal entry (SucursalAsiento, NumeroAsiento).
    std::int16_t asientoSucursal = 0;
    std::int32_t asientoNumero = 0;
};

// The empty date the notes' writers send.
inline constexpr const char* kFechaVaciaAjuste = "01/01/1900";
// A number typed in a field or a grid cell (0 when empty).
double NumeroTexto(const std::string& texto);
// A 16-bit argument.
db::Value ValorCorto(int v);
// A column of a stored note's row; null when the row or the column is not there.
db::Value ColumnaNota(const db::RecordSet& rs, const char* nombre);
// The official code and name of postal code `codigo` (a perception's jurisdiction) for a register
// row's certificate, read inside the save on Graba_conexion; null each when the table has no such row.
struct CodigoPostalJurisdiccion {
    db::Value oficial;      // CPT_CODIGOOFICIAL
    db::Value descripcion;  // CPT_DESCRIPCION
};
CodigoPostalJurisdiccion LeerCodigoPostalJurisdiccion(data::Session& s, std::int32_t codigo);
// The jurisdiction's postal code a purchase perception's logical key holds at its characters 15 to
// 19 (0 for a shorter key).
std::int32_t CodigoPostalClaveCompra(const std::string& clave);
// The five voucher values, in the order every procedure takes them.
void AgregarClaveNota(std::vector<db::Value>& p, const business::ClaveDocumento& k);

// The settled exchange differences of `nota` (its date as the key holds it) on its account: one
// application row of the difference `d`, the single difference marked (mode "A", `d`) or released
// (mode "B", with `fechaVacia` as the cleared date; `d` is not read), and the deletion of its
// application rows.
bool AltaIeCtasCtesDCApl(data::Session& s, const business::ClaveDocumento& nota,
                         const data::DiferenciaCambioSeleccionada& d);
bool ModiIeCtasCtesDC(data::Session& s, const business::ClaveDocumento& nota, const std::string& modo,
                      const data::DiferenciaCambioSeleccionada& d, const std::string& fechaVacia);
// The same with element `indice` of the differences the form chose (GLO_DifCambioSeleccionadas).
bool AltaIeCtasCtesDCApl(data::Session& s, const business::ClaveDocumento& nota, int indice);
bool ModiIeCtasCtesDC(data::Session& s, const business::ClaveDocumento& nota, const std::string& modo,
                      int indice, const std::string& fechaVacia);
// `paso` names the step in the error shown when it fails (each form has its own).
bool BajaIeCtasCtesDCApl(data::Session& s, const business::ClaveDocumento& nota,
                         const char* paso = "BajaIeCtasCtesDCApl");

// What a note's journal-entry header shows besides its key.
struct DatosAsientoAjuste {
    std::string Denominacion, Nombre, Cuit;
    std::string PuntoVentaTexto;  // the point of sale as typed, for the VAT voucher text
    double Total = 0;
    std::int16_t Sucursal = 0;  // the entry's branch and number, drawn by the header step
    std::int32_t Numero = 0;
    std::int32_t Moneda = 0;  // the note's currency (0: pesos) and rate
    double Cotizacion = 0;
    std::string DocContable;  // the entry's accounting document; "" = the voucher code's (GLO_DocContable)
    bool MonedaEnRenglones = false;  // the lines come with their currency (the invoice's line builder)
    business::CabeceraAsiento* Cabecera = nullptr;  // given the header before the lines are filled
};

// The entry's header of a document's record (a note's or an invoice's): the names the save shows, the
// point of sale as typed, the total and the currency; the rate and the accounting document are the
// caller's, as each record keeps them its own way.
template <class Registro>
DatosAsientoAjuste DatosAsientoDe(const Registro& r, std::int16_t sucursal, std::int32_t numero) {
    DatosAsientoAjuste d;
    d.Denominacion = r.denominacion;
    d.Nombre = r.nombre;
    d.Cuit = r.documentoMostrado;
    d.PuntoVentaTexto = r.puntoVenta;
    d.Total = NumeroTexto(r.total);
    d.Sucursal = sucursal;
    d.Numero = numero;
    d.Moneda = r.moneda;
    return d;
}

// The accounting document of such an entry: its own `docContable` (DatosAsientoAjuste::DocContable),
// else the voucher code's (GLO_DocContable); "" writes no entry.
std::string DocumentoAsientoAjuste(const data::Session& s, const std::string& docContable);
// The save's check, before anything is written, for the entry an accounting document `docContable`
// (as DatosAsientoAjuste::DocContable) will write: its date follows the session's VAT book
// (GLO_SubdiarioIva), whose last closed period must be readable (documents::PeriodoIvaGrabable).
bool PeriodoIvaAsientoGrabable(data::Session& s, const std::string& docContable);

// The note's journal entry: the header (dated in the first open VAT period when the note's is
// closed), the lines `lineas` builds, their currency (the branch's entry currency; the
// exchange-difference notes "NDDC"/"NCDC" stay in pesos at rate 1; lines that bring their own keep
// it) and the engine's write. Nothing for a branch that keeps no entries or without accounting
// document. The lines are emptied
// afterwards; an error names "GrabarAlta_Asiento" (the lines name their own step) and goes on.
void GrabarAsientoAjuste(data::Session& s, const business::ClaveDocumento& k, const DatosAsientoAjuste& d,
                         std::vector<business::RenglonAsiento>& renglones,
                         const std::function<void(std::int32_t&)>& lineas);
// The same for a save from its record: the lines are what `lineas` gives.
void GrabarAsientoAjuste(data::Session& s, const business::ClaveDocumento& k, const DatosAsientoAjuste& d,
                         const std::function<std::vector<business::RenglonAsiento>()>& lineas);

// One input line of such an entry: the side and account empty when the model decides them.
business::RenglonAsiento RenglonAsientoAjuste(const business::ParametrosContables& par, std::int16_t sucursal,
                                              const std::string& lado, const std::string& clave,
                                              const std::string& cuenta, double importe);

}  // namespace vouchers
