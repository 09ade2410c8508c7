#pragma once
// The save of a received voucher from its record, with no form: entry (accion 1), modification (2; a
// closed VAT month keeps the header, the movements and the perception records) and deletion (3). One
// transaction of Graba_conexion: a new voucher takes the entry number and the "CT" order number, then
// the header and lines (IETERCEROSCOM, IETERCEROSCOMIMP), the current-account movements and tax rows,
// the journal entry, the perception records, the audit row, the own-farm distribution and the quality
// orders' applications, in that order. Each step shows its own box ("<step>_Numero: ") and raises the
// error again; the save then shows its box and rolls everything back. Before any of it, a save that
// writes the movements refuses instalments without a due date or off the voucher's total
// (documents/posting/CuotasComprobante.h), with nothing written and no number drawn; so does a
// purchases-VAT setting that is not a month (documents::PeriodoIvaDelComprobante), and a VAT period in a
// closed month is saved in the first open one.
//
//   vouchers::received::FacturaVariosAGrabar r = form.ArmarFacturaVariosAGrabar();
//   vouchers::received::EstadoFacturaVarios e;  // the stored voucher's keys in a modification
//   bool grabada = vouchers::received::GrabarFacturaVarios(s, r, e, estadoGrabacion);
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "data/globals/Tesoreria.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "platform/db/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vouchers::received {

// One data row of the accounting grid (SsprDCContabilidad), as the save reads it.
struct RenglonFacturaVariosAGrabar {
    std::string concepto;    // column Concepto, trimmed ("GGCCCC…", empty on an account row)
    std::string cuenta;      // column Cuenta, as typed
    std::string dh;          // column DH, as it stands
    std::string monto;       // column "Monto $"
    std::string porcentaje;  // column "%IVA"
    // The bank movement the row names: columns BanCodComp, BanClaveComp, BanDivComp, BanDetalleComp,
    // and BanFechaMov, BanFechaVen read as "yyyymmdd".
    std::string banCodigo, banClave, banDivision, banDetalle, banFechaMovimiento, banFechaVencimiento;
};

// One row of the gross-income perception grid (FSPRPercepciones).
struct PercepcionFacturaVariosAGrabar {
    std::string importe;  // column 2
    std::string clave;    // column 3, the model's logical key ("INGRESOS_BRUTOS_" and a postal code)
};

// One row of the quality-order selection's list (IEMFRMSelOrdenCompraCalidad::Ssprtabla).
struct OrdenCalidadAGrabar {
    bool marcada = false;        // column Marca holds "x"
    std::string uen, numero;     // columns Uen and Numero
    std::string fecha;           // column Fecha as "yyyymmdd"
    std::string noFacturarMas;   // column NoFacturarMas
    std::string identificacion;  // column Identificacion: the application row a deletion removes
    std::string netoNoGravado, netoGravado1, netoGravado2;  // the order's nets
};

// What the stored voucher's row (PR_Mae_ComprobTerceros) holds for a modification or a deletion.
struct FacturaVariosGuardada {
    db::Value asientoIngreso;  // TCE_ASIENTOINGRESO
    db::Value sucursal;        // TCE_SUCURSAL
    db::Value tipoEntidad;     // TCE_TIPOENTIDAD
    db::Value tipoConCtaCte;   // TCE_TIPOCONCTACTE
    db::Value conceptoCtaCte;  // TCE_CONCEPTOCTACTE
    db::Value letra;           // TCE_LETRA
    db::Value puntoVenta;      // TCE_PUNTOVENTA
    db::Value comprobante;     // TCE_COMPROBANTE
    db::Value idComprobante;   // TCE_IDCOMPROBANTE
    db::Value fechaEmision;    // TCE_FECHAEMISION
};

// Everything the save writes, taken from the form once at "&Aceptar".
struct FacturaVariosAGrabar {
    int accion = 1;                        // Action: 1 entry, 2 modification, 3 deletion
    bool periodoIvaCerrado = false;        // PeriodoIvaCerrado: the stored voucher's VAT month is closed
    std::int16_t sucursalComprobante = 0;  // SucursalComprobante: the branch that numbers a new voucher
    bool varios = false;                   // McboFacturaa is "Varios"
    // The voucher code's row (PR_CodComprobante) and the accounting document's (PR_DocContable).
    db::Value tipoEntidad;     // TCC_TIPOENTIDAD
    std::string codigoCtaCte;  // TCC_CODIGOCTACTE
    std::string tipo, codigo;  // TCC_TIPO, TCC_CODIGO
    bool conCodigo = false;    // TCC_CODIGO is there (the audit text names it)
    std::string afectacion;    // TCC_AFECTACION
    std::string docContable;   // CTD_DOCCONTABLE
    std::string subdiario;     // CTD_SUBDIARIO
    // The header.
    std::string uenCompro;                // FintUenCompro
    std::string uenCuenta, codigoCuenta;  // FintUenCuenta, FintCodigoCuenta
    std::optional<long> tipoMovimiento;   // McboTipoMovimiento's item data (none chosen: none)
    std::string letra;                    // FtxtLetra
    std::string sucursal, comprobante;    // FintSucursal, FintComprobante
    // The same four boxes as whole numbers (ValorEntero: 0 when empty or not one).
    std::int32_t uenCuentaValor = 0, codigoCuentaValor = 0, sucursalValor = 0, comprobanteValor = 0;
    std::string fechaEmision, fechaTrabajo, fechaVencimiento;  // FmskFechaEmision, FmskFechaTrabajo,
                                                               // FmskFechaVencimiento ("dd/mm/yyyy")
    std::string cambio;                                        // FdblCambio
    std::string nombreCuenta;                                  // FtxtNombreCuenta
    std::string domicilio;                                     // FtxtDomicilio
    std::string codigoPostalTexto;                             // FtxtCodigoPostal
    std::string localidad;                                     // FtxtLocalidad
    db::Value codigoPostal;                                    // PR_CodigoPostal's CPT_CODIGO
    std::string telefono;                                      // PR_MaestroCuentas' MAE_TELEFONO
    std::optional<long> condicionIva;                          // McboIva's item data
    std::string cuit;                                          // FmskCuit, unformatted
    std::optional<long> agrupacion;                            // McboAgrupacion's item data
    std::string agrupacionTexto;     // McboAgrupacion's value (the rewritten entry's grouping)
    std::string referencia;          // FtxtReferencia
    std::int16_t moneda = 0;         // MonedaComprobante
    std::int32_t monedaAsiento = 0;  // FintMoneda
    // The amounts as their boxes hold them.
    std::string subtotal;        // FdblSubtotal
    std::string noGravado;       // fdblnogravado
    std::string iva;             // Fdbliva
    std::string ivaRni;          // Fdblivarni
    std::string ivaPercepcion;   // Fdblivapercep
    std::string impuestos;       // Fdblimpuestos
    std::string ingresosBrutos;  // Fdblingbrutos
    std::string total;           // FdblTotalesGenNeto
    // The entry's tax amounts as the boxes read for it: empty when a box holds no number.
    struct {
        std::string iva, ivaRni, ivaPercepcion, ingresosBrutos, impuestos, total;
    } asientoImpuestos;                 // Fdbliva, Fdblivarni, Fdblivapercep, Fdblingbrutos, Fdblimpuestos,
                                        // FdblTotalesGenNeto
    std::string periodoIva;             // Fmskfechaiva, unformatted ("mmyyyy")
    std::string cai;                    // FtxtCAI
    std::string vencimientoCai;         // FmskVencimientoCai ("dd/mm/yyyy")
    bool controladorFiscal = false;     // McboControladorFiscal's item data is 1
    std::string afectacionComprobante;  // the voucher's side by its movement class ("D", "H", "")
    std::vector<RenglonFacturaVariosAGrabar> renglones;        // the accounting grid's data rows
    std::vector<PercepcionFacturaVariosAGrabar> percepciones;  // every row of FSPRPercepciones
    std::int32_t cuotas = 0;                                   // FintCuotas
    documents::PlanVencimientos plan;                          // the instalment editor's due dates
    std::vector<data::DistribucionEP> distribucion;            // GLO_DistribucionEP
    // The quality orders: only where the installation applies them and the selection was opened.
    bool ordenesCalidad = false;
    std::vector<OrdenCalidadAGrabar> ordenes;
    std::optional<FacturaVariosGuardada> guardada;  // modification and deletion: PR_Mae_ComprobTerceros
};

// The voucher's numbers: its key in IETERCEROSCOM (GI_Cla_CAR_SUCURSAL, GL_Cla_CAR_COMPROBA), its id
// (IdComprobante) and its journal entry (AsientoIngreso); a new voucher's are drawn by the save.
struct NumerosFacturaVarios {
    std::int16_t sucursal = 0;
    std::int32_t orden = 0;
    std::int32_t id = 0;
    std::int32_t asiento = 0;
};

// What the save's steps hand to the later ones and leave when it ends: the numbers, the branch that
// numbers the voucher, what the header row fixed, the stored entry's dates a rewrite keeps, and the
// journal entry handed to the engine.
struct EstadoFacturaVarios {
    NumerosFacturaVarios numeros;
    std::int16_t sucursalComprobante = 0;
    std::int16_t tipoEntidad = 0;
    std::int32_t codigoCtaCte = 0;
    std::string docContable;
    std::int32_t codigoAgrupacion = 0;
    db::DateTime fechaAsientoAnterior, fechaCargaAsientoAnterior;
    std::string anioMesIvaAnterior;
    business::CabeceraAsiento asiento;
    std::vector<business::RenglonAsiento> renglonesAsiento;
};

// The steps of the record's mode inside the caller's transaction: false when a numerator gave no
// number (it has said why).
bool PasosFacturaVarios(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e);

// The save in a transaction of its own: true once committed. A failure shows the save's box; a new
// voucher then keeps no number, a stored one keeps its key.
bool GrabarFacturaVarios(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e,
                         std::uint8_t& estado);

// The steps one by one, each showing its box ("MFRMFacturaVarios_GrabarMaestro_Numero: ") and raising.
void GrabarMaestro(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e);
void GrabarDetalle(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e);
void BorrarMaestro(data::Session& s, const EstadoFacturaVarios& e);
void BorrarDetalle(data::Session& s, const EstadoFacturaVarios& e);
void ActCtasCtes(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e);
void BajaCtaCte(data::Session& s, const FacturaVariosAGrabar& r);
void GrabarAsiento(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e);
void RegrabarAsiento(data::Session& s, const FacturaVariosAGrabar& r, EstadoFacturaVarios& e);
void BorrarAsientoAnterior(data::Session& s, EstadoFacturaVarios& e);
void GrabarRetenciones(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e);
void BorrarRetenciones(data::Session& s, const EstadoFacturaVarios& e);
void GrabarDistribucion(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e);
void BorrarEP(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e);
void GrabarOCC(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e);
void BorrarOCC(data::Session& s, const FacturaVariosAGrabar& r);
void Auditoria(data::Session& s, const FacturaVariosAGrabar& r, const EstadoFacturaVarios& e,
               const std::string& operacion);

// The text of the voucher's audit rows: "TT.CODIG-C:<order>-N:<letter> <point of sale> <number>".
std::string InformacionAuditoria(const FacturaVariosAGrabar& r, std::int32_t orden);

}  // namespace vouchers::received
