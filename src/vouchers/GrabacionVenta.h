#pragma once
// What the saves of the company's own sales vouchers (the sales adjustment note and the sales
// invoice) write alike inside their transaction on Graba_conexion: the voucher book's number and the
// journal entry's, the header's amounts, the QR row, one current-account movement per instalment,
// and each perception's tax detail with its register row. The purchase invoice takes the numbers,
// the header's amounts and the instalments too, and every voucher's save the entry's number. Every step names
// itself in ProcesoGrabacion when an unexpected error leaves it, and a number that cannot be drawn stops the
// save with error 3, so that nothing is ever written under number 0.
#include "business/journal/Comprobantes.h"
#include "data/Session.h"
#include "documents/due_dates/PlanVencimientos.h"
#include "documents/posting/MovimientoCtaCte.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Grid.h"
#include "vouchers/NotaAjuste.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vouchers {

// The perception grid's columns (PercepcionesIIBB.h).
inline constexpr int ColPercVentaImporte = 2, ColPercVentaClave = 3, ColPercVentaTasa = 4,
                     ColPercVentaBase = 5, ColPercVentaMinimo = 6;

// The voucher book's next number for the session's type, letter, point of sale and date
// (GETS_PROX_NRO_TIPOCOMPR, inside the save), 1 or more; none stops the save under `paso` after the
// book's box (which names it and says that nothing was saved), with no box of the save's.
std::int32_t NumeroLibroVenta(data::Session& s, const char* paso);

// The journal entry's branch and number: GLO_UenProceso and its next NUMERADOR_ASIENTOS when the
// branch keeps entries, else 0 and 0. A numerator that gives none (its box said why) stops the save
// with "No se grabó nada." and no other box (documents::NumeradorSucursal).
void NumerarAsientoComprobante(data::Session& s, const char* paso, std::int16_t& sucursal,
                               std::int32_t& numero);

// The amounts of a sales header from the VAT on, as the form shows them.
struct ImportesCabezaVenta {
    std::string Iva, AcrecIva, PercIva, PercIIBB, Total, Cambio, Observaciones, Modo;
    // The rate of a single perception row (0 when the grid has none or several).
    double TasaIIBB = 0;
    std::int32_t Agrupacion = 0, Moneda = 0;
    std::int16_t SucursalAsiento = 0;
    std::int32_t NumeroAsiento = 0;
    // An electronic book stores its CAE and due date; any other an empty CAE and 01/01/1900.
    bool Electronico = false;
};

// The header's values from the VAT on: amounts, grouping, rate, "CC", `adicionales` zeros, the
// observations, currency, entry, CAE and its due date, "", the mode and GLO_CodigoUEN.
void AgregarImportesCabezaVenta(const data::Session& s, std::vector<db::Value>& p,
                                const ImportesCabezaVenta& i, int adicionales);
// The same for a save from its record: an electronic book's `cae` and `vencimientoCae` (the CAE
// AFIP gave), the installation UEN `uen`.
void AgregarImportesCabezaVenta(std::vector<db::Value>& p, const ImportesCabezaVenta& i, int adicionales,
                                const std::string& cae, const db::DateTime& vencimientoCae, std::int16_t uen);

// The row of FACTURAVENTAQR the QR image is stored into after the commit (the image null here), as a
// step of a save from its record ("GrabarAltaQR"): its writer raises.
void EscribirAltaQRVenta(data::Session& s, const business::ClaveDocumento& k, const std::string& modo);

// The movement of instalment `fila` (from 1) of the plan: due date and both amounts from the plan as
// the save's instalment rule checked them (documents::CuotaAlCentavo),
// the voucher's side `afectacion` ("D" or "H", as its record holds it), grouping, currency and rate
// from the header, the plan's description.
documents::MovimientoCtaCte MovimientoCuotaVenta(const data::Session& s, const business::ClaveDocumento& k,
                                                 const documents::PlanVencimientos& plan, std::int16_t fila,
                                                 const std::string& afectacion, std::int32_t agrupacion,
                                                 std::int32_t moneda, const std::string& cambio);

// One perception as the tax writers send it: row 0 is the VAT perception (the subtotal as base, the
// customer's rate and minimum), any other the row of the perception grid.
struct PercepcionVenta {
    bool Iva = false;
    db::Value Base;  // as the register row takes it: the subtotal's text, or the row's base
    double BaseNumero = 0;
    db::Value Tasa, Minimo, Importe;
};
// One row of a perception grid (FSPRPercepciones) as a save from its record takes it, each cell as
// typed.
struct PercepcionVentaAGrabar {
    std::string clave;    // ColPercVentaClave: the model's key, the jurisdiction's tax number at 15-17
    std::string importe;  // ColPercVentaImporte
    std::string tasa;     // ColPercVentaTasa
    std::string base;     // ColPercVentaBase
    std::string minimo;   // ColPercVentaMinimo
};
// The perception `fila` of those rows: row 0 the VAT
// perception of the header (`subtotal` and `percIva` as the fields show them, the customer's rate and
// minimum).
PercepcionVenta PercepcionDeFilas(const std::vector<PercepcionVentaAGrabar>& filas, int fila,
                                  const std::string& subtotal, const std::string& percIva, double tasaIva,
                                  double minimoIva);

// The tax detail row (ALTA_IECTASCTESIM) of a perception under `clave`: the base in the voucher's
// currency (divided by `cotizacion`, two decimals), the perception's rate, the amount three times; a
// step of a save from its record: its writer raises.
void EscribirImpuestoCtaCteVenta(data::Session& s, const business::ClaveDocumento& k,
                                 const std::string& clave, const PercepcionVenta& p, double cotizacion);

// Who a register row's certificate is made out to.
struct CertificadoVenta {
    db::Value Razon, Domicilio, Cuit, CodigoPostal;
};
// The certificate's address: the account's street, number, block, floor and flat, then the postal
// code's official code and name; any null part leaves the whole address null.
db::Value DomicilioCertificadoVenta(const std::vector<db::Value>& calle, const db::Value& oficial,
                                    const db::Value& nombre);

// The register row (ALTA_RETENCIONESMENSUALES) of a perception under `clave`, with its certificate
// number: in the voucher's VAT period, or the first open one (on its first day) when that is closed;
// a VAT perception is dated on the period's date, any other on the plan's first due date; the plan's
// description as its reference; a step of a save from its record, on the instalments of `plan`: its
// writer raises.
void EscribirRetencionMensualVenta(data::Session& s, const business::ClaveDocumento& k,
                                   const std::string& clave, const PercepcionVenta& p,
                                   const CertificadoVenta& c, const documents::PlanVencimientos& plan);

// The voucher's perceptions in order over the perception rows of a save from its record, whose
// writers raise: the VAT one ("I3337") when `percIva` is above 0, then the gross-income ones when
// `percIIBB` is: a single row is Buenos Aires ("B3895") whatever its key; of several rows, those with
// an amount go by the tax number of their key (2 Buenos Aires, 13 the City "B939"; any other writes
// nothing). Each one its `detalle`, then, for a branch that keeps entries, its `registro`: both get
// the row (0: VAT) and its key, the register's key of a credit ("D...") going by `afectacion`, the
// voucher code's side.
void RecorrerPercepcionesVenta(data::Session& s, const std::vector<PercepcionVentaAGrabar>& filas,
                               double percIva, double percIIBB, const std::string& afectacion,
                               const std::function<void(int, const std::string&)>& detalle,
                               const std::function<void(int, const std::string&)>& registro);

// The company's (or any account's) bank CBU and alias: with a description, the one row of that
// description. False when there is none (or several for the description) or it cannot be read.
bool ObtenerCbuCuenta(data::Session& s, std::int16_t uen, std::int32_t cuenta, const std::string& descripcion,
                      std::string& cbu, std::string& alias);
// A sales voucher of the key (type, code, letter, point of sale, number, date, account) is stored;
// none when that cannot be read (the gateway has said why), so that the caller refuses.
std::optional<bool> ExisteFacturaVenta(data::Session& s, const business::ClaveDocumento& k);

}  // namespace vouchers
