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

#include <cstdint>
#include <optional>
#include <string>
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

// The base of one regime on the paid vouchers (`concepto` negative: any regime), with the tax share of
// those vouchers in `impuesto`: each voucher's taxable base pro-rated to its debt, then to its
// payment, at its original rate; "H" lines add, others subtract.
db::Currency CalcularBaseRetencion(data::Session& s, const std::vector<ComprobanteImputado>& comprobantes,
                                   std::int16_t impuesto, std::int16_t concepto,
                                   const std::string& tipoRetencion, const std::string& codigo,
                                   std::int16_t regimenDefecto, db::Currency& impuestoOut);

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

}  // namespace documents
