#pragma once
// The withholdings a treasury document computes on the vouchers it pays (the receipt's today; the
// payment order's and the canje's the same way): one row of its withholdings grid (the columns of
// documents/GrillaRetenciones.h) per IIBB regime, income-tax concept and VAT regime that applies,
// each row's base from the vouchers' tax detail and its amount from the treasury calculators; the
// recompute of one row after the user typed its applied base; the concepts a user may add by hand.
//
//   documents::DatosRetencion d{comprobantes, cuenta, true, fechaIngreso, uen, codigo};
//   documents::CalcularRetenciones(g, d);          // raises on any failed read
//   documents::RecalcularFilaRetencion(g, fila, d);
//
// These raise on any failure, a read that a lenient calculator swallowed included (FallosLectura.h):
// the document shows the error and knows its grid is not to be trusted. What was written up to the
// failure stays in the grid.
#include "data/Recordset.h"
#include "documents/GrillaRetenciones.h"
#include "documents/LineasCaratula.h"
#include "platform/db/Value.h"
#include "platform/ui/Control.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace documents {

// One voucher the document pays, as its current-account grid holds it.
struct ComprobanteImputado {
    std::int16_t tipoEntidad = 0, uen = 0;
    std::int32_t cuenta = 0, ctacte = 0;
    std::string tipo, codigo, letra;
    std::int16_t puntoVenta = 0;
    std::int32_t numero = 0;
    std::string fecha;  // "dd/mm/yyyy"
    std::string dh;     // the side of the imputation line: "H" adds, any other subtracts
    db::Currency deuda, cambioOriginal, cambio, pago;
    std::int16_t claseMov = 0;
};

// The withholding settings of the account (its MAESTROCUENTAS row; null numbers 0, null dates none).
struct CuentaRetenciones {
    std::int16_t regimenIIBB = 0;
    db::Currency tasaIIBB;
    std::optional<db::DateTime> venceIIBB;
    std::int16_t situacionGanancias = 0;
    std::int16_t conceptoGanancias = 0;
    db::Currency tasaGanancias;
    std::optional<db::DateTime> venceGanancias;
    std::int16_t regimenIVA = 0;
    db::Currency tasaIVA;
    std::optional<db::DateTime> venceIVA;
    std::int16_t situacionIva = 0;  // MAE_SITUACIONIVA; 4 a monotributista
};
// From the account row the set stands on; every setting 0 without a row.
CuentaRetenciones LeerCuentaRetenciones(const data::Recordset* cuenta);

// What a computation needs of the document.
struct DatosRetencion {
    std::vector<ComprobanteImputado> comprobantes;
    CuentaRetenciones cuenta;
    // The document is on a current account (receipt kinds 1 and 2): only then is anything withheld.
    bool ctaCte = false;
    std::optional<db::DateTime> fechaIngreso;  // none when the entry date is empty
    std::int16_t uenCuenta = 0;
    std::int32_t codigoCuenta = 0;
    std::string tipoRetencion = "CB";  // the withholding voucher type the document's lines are of
};

// The alternative-rate code of an account regime at the entry date: 0 the table's rate, 999 rate
// zero (an alternative rate of 0 in force), else the rate.
db::Currency CodigoTasaAlternativa(const std::optional<db::DateTime>& fechaIngreso,
                                   const std::optional<db::DateTime>& vence, db::Currency tasa);

// Whether implementation `codigo` is in force at the entry date (its date not 01/01/1900 nor later).
bool ImplementacionVigente(data::Session& s, std::int16_t codigo, const std::optional<db::DateTime>& fecha);

// The reads one computation repeats, each made once: a voucher code's regime for a tax, a concept's
// minimum for the letter rule, and a paid voucher's tax line under a regime code with the voucher's
// total. The vouchers are known by their place in memory: the cache lives no longer than the list.
class LecturasRetencion {
  public:
    LecturasRetencion(data::Session& s, std::string tipoRetencion);
    data::Session& Sesion() const { return s_; }
    // ObtenerRegimenImpuestoCodComprobante (255: none recorded).
    std::int16_t Regimen(const std::string& tipo, const std::string& codigo, std::int16_t impuesto);
    // CalcularBaseImponibleCuota: mode 1 the voucher's whole stored base, mode 0 its share for the
    // voucher's debt; 0 when the tax line shows an amount cancelled. The tax likewise in `impuesto`.
    db::Currency BaseCuota(const ComprobanteImputado& c, int modo, const std::string& codigo,
                           db::Currency& impuesto);
    // The letter rule's minimum: ObtenerMinimoNoImponibleGanancias for "G2784", else ObtenerMontoImpuesto
    // of VAT.
    db::Currency MinimoLetra(const std::string& codigo, std::int16_t concepto);

  private:
    struct Detalle {
        db::Currency base, impuesto;
    };
    // The voucher's tax lines of the withholding type by code, all read the first time any is asked.
    const std::map<std::string, Detalle>& detalles(const ComprobanteImputado& c);
    data::Session& s_;
    std::string tipoRetencion_;
    std::map<std::tuple<std::string, std::string, std::int16_t>, std::int16_t> regimenes_;
    std::map<const ComprobanteImputado*, std::map<std::string, Detalle>> detalles_;
    std::map<const ComprobanteImputado*, db::Currency> totales_;
    std::map<std::pair<std::string, std::int16_t>, db::Currency> minimos_;
};

// A voucher code's regime that is none: not recorded (255) or reserved (254).
inline constexpr std::int16_t kSinRegimen = 255, kRegimenReservado = 254;

// The concept of the letter rule a voucher brings (`concepto`), or none (255) when its whole stored
// base stays below the concept's minimum.
std::int16_t RegimenPorMinimo(LecturasRetencion& l, const ComprobanteImputado& c, const std::string& codigo,
                              std::int16_t concepto);

// What a voucher's share of a base is taken on: its stored base (pro-rated to its debt, then to its
// payment, at its original rate), its payment in pesos as it stands, or nothing.
enum class BaseComprobante { Guardada, Pago, Cero };

// The base of one concept over the paid vouchers (`concepto` negative: any regime), with the vouchers'
// tax share in `impuestoOut`: each voucher whose `regimen` counts (0 or above, neither 254 nor 255, the
// concept asked for) adds its share taken as `forma` says when above 0; "H" lines add, others
// subtract.
db::Currency SumarBaseRetencion(LecturasRetencion& l, const std::vector<ComprobanteImputado>& comprobantes,
                                std::int16_t concepto, const std::string& codigo, BaseComprobante forma,
                                const std::function<std::int16_t(const ComprobanteImputado&)>& regimen,
                                db::Currency& impuestoOut);

// The base of one concept over the paid vouchers on their stored base, as the receipt and the canje
// take it: a voucher's regime is its code's (`regimenDefecto` where the code records none; kSinRegimen:
// such a voucher does not count); under "G2784" and "I18" a letter "M" counts only for 101 and 201 and
// a voucher that is no letter "A" invoice (classes 56 to 58) only for 301, each past the concept's
// minimum.
db::Currency BaseRetencionComprobantes(LecturasRetencion& l,
                                       const std::vector<ComprobanteImputado>& comprobantes,
                                       std::int16_t impuesto, std::int16_t concepto,
                                       const std::string& codigo, std::int16_t regimenDefecto,
                                       db::Currency& impuestoOut);

// The concepts 201, 301 or 101 the vouchers' letters bring at the entry date: with implementation 32
// in force 201 for a letter "M" and 301 for a letter "A" of classes 56 to 58, else with 13 in force
// 101 for a letter "M".
std::vector<std::int16_t> ConceptosPorLetra(data::Session& s,
                                            const std::vector<ComprobanteImputado>& comprobantes,
                                            const std::optional<db::DateTime>& fecha);
bool EsClaseFactura(std::int16_t claseMov);
// `concepto` at the end of the list unless it is listed already.
void AgregarConcepto(std::vector<std::int16_t>& lista, std::int16_t concepto);
// Each voucher's regime for the tax, when it is none of the two reserved values and above 0 (or 0 or
// above with `conCero`).
void AgregarRegimenesComprobantes(LecturasRetencion& l, const std::vector<ComprobanteImputado>& comprobantes,
                                  std::int16_t impuesto, bool conCero, std::vector<std::int16_t>& lista);
// A row for each concept of the list that has none yet, in list order.
void AgregarFilasFaltantes(const GrillaLineas& g, const ClaseRetencion& k,
                           const std::vector<std::int16_t>& lista);
// The rows holding data: the last one left out when it is the empty entry row.
int FilasDatos(const GrillaLineas& g);

// What one row's computation gives; `alternativa` is the alternative-rate code it ran with.
struct ResultadoRetencion {
    db::Currency base, retencion, tasa, minimo, excedente, fijo, alternativa;
};
// The withholding of a row's tax and concept on `r.base` (nothing unless above 0): IIBB and VAT on their
// calculators (`t`, the vouchers' tax share, for VAT of 101, 201 and 301), income tax under
// `estadoGanancias`, with the account's accumulation of the entry date's month when `acumuladoMes`.
void CalcularImporteRetencion(data::Session& s, const std::string& codigo, std::int16_t concepto,
                              std::int16_t estadoGanancias, bool acumuladoMes, const DatosRetencion& d,
                              db::Currency t, ResultadoRetencion& r);
// A computed row written: the rate mark of an alternative rate in force, "Base Calc." and "Ret.
// Calc.", and the applied columns unless the row was edited.
void EscribirRetencionCalculada(const GrillaLineas& g, int fila, std::int16_t concepto,
                                const ResultadoRetencion& r);
// A recomputed row written: the rate mark, the applied columns, and the edited mark.
void EscribirRetencionRecalculada(const GrillaLineas& g, int fila, std::int16_t concepto,
                                  const ResultadoRetencion& r);
// A row's concept (column 11) and applied base (column 12), 0 when empty or not a number.
std::int16_t ConceptoFila(const GrillaLineas& g, int fila);
db::Currency BaseAplicadaFila(const GrillaLineas& g, int fila);

// Where a current-account grid keeps what the computation reads of a paid voucher; 0 for the key
// parts a grid does not hold (then `fijos` gives them).
struct ColumnasComprobante {
    int tipoEntidad, uen, cuenta, ctacte, tipo, codigo, letra, puntoVenta, numero, fecha, dh, deuda,
        cambioOriginal, cambio, pago, claseMov;
};
// The data rows of a grid as paid vouchers: empty or non-numeric numbers 0, the rates then 1; a voucher
// without date keyed by the system's empty date.
std::vector<ComprobanteImputado> LeerComprobantesImputados(const GrillaLineas& g,
                                                           const ColumnasComprobante& k,
                                                           const ComprobanteImputado& fijos = {});

// A computation that failed is not to be saved: this text refuses the save until one runs through.
inline constexpr const char* kRetencionesNoCalculadas =
    "No se pudieron calcular las Retenciones. Revise la solapa Retenciones antes de grabar.";

// The missing rows of the vouchers paid on the account (IIBB, income tax, VAT, each in list order).
void AgregarFilasRetencion(LecturasRetencion& l, const GrillaLineas& g, const DatosRetencion& d);

// Adds the missing rows (IIBB, income tax, VAT, each in list order) and recomputes every row of the
// three codes: "Base Calc." and "Ret. Calc." always, the applied columns of the rows not edited.
void CalcularRetenciones(const GrillaLineas& g, const DatosRetencion& d);

// The row recomputed on its applied base (column 12) and marked edited; the computed columns stay.
void RecalcularFilaRetencion(const GrillaLineas& g, int fila, const DatosRetencion& d);

// A manual withholding of this type and concept: whether the concept may be added at the entry date
// (some concepts only from the date their implementation takes effect).
bool ConceptoRetencionPermitido(data::Session& s, const std::string& tipo, int concepto,
                                const std::optional<db::DateTime>& fechaIngreso);

// "Agregar Retención"'s choice as a new row: nothing when the choice is incomplete or of an unknown type,
// the row is listed already, or the concept waits for a regime change not in force at the entry date.
// True when the row was added.
bool AgregarRetencionElegida(const GrillaLineas& g, const RetencionElegida& r,
                             const std::optional<db::DateTime>& fechaIngreso);

// "Agregar Retención" after the document's own checks: the dialog's choice as a new row, its background
// `fondo` refreshed when the dialog closes; `soloPorLetra` tells, once the choice is known, whether the
// document takes only the income-tax categories 101, 201 and 301 (a sundry payment), any other being
// refused with its message. The focus ends on the grid.
void AgregarRetencionManual(const GrillaLineas& g, ui::Frame& fondo,
                            const std::function<bool()>& soloPorLetra,
                            const std::optional<db::DateTime>& fechaIngreso);

}  // namespace documents
