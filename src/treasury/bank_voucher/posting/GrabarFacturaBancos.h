#pragma once
// The posting of a new bank voucher, with no form: the entry and "CT" book numbers, the stored header
// and lines (IETERCEROSCOM, IETERCEROSCOMIMP), the bank current-account lines by the breakdown chosen,
// the journal entry, the perceptions' register lines and the audit row, in that order, from the record
// the form filled once at "Aceptar". The steps run inside the caller's transaction
// (PasosFacturaBancos, what the form's save runs) or in one of their own (GrabarFacturaBancos). A
// numerator that gives no number ends the save (it has said why); any other failure raises and rolls
// everything back.
#include "business/journal/Asientos.h"
#include "data/Session.h"
#include "documents/posting/RetencionMensual.h"
#include "documents/posting/TablasTerceros.h"
#include "platform/db/Value.h"
#include "treasury/bank_voucher/posting/DesgloseBancario.h"
#include "treasury/library/MovimientoBancarioCaratula.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace treasury::bank_voucher {

// One data row of the accounting grid as the save reads it.
struct RenglonFacturaBancos {
    // Its row number, kept as its line number (a row of 0 is left out and keeps its number).
    int fila = 0;
    // The concept ("GGCCCC", trimmed; empty for a row on an account), the account as typed, "%IVA" as it
    // stands, the side trimmed in capitals.
    std::string concepto, cuenta, porcentaje, dh;
    // "Monto $" (0 when none), and with the sign its side gives it in the voucher's total.
    db::Currency monto, montoConLado;
    std::string referencia;
    // The bank movement the row names: code, key, division, detail, and its dates as "yyyymmdd".
    std::string banCodigo, banClave, banDivision, banDetalle, banFechaMovimiento, banFechaVencimiento;
};

// The voucher's bank current-account lines: the breakdown and the components of its total, what every
// line takes alike (the save puts each line's key, division and amounts, and the branch and order
// number), the rate of the account's currency, and the voucher as the lines' key names it.
struct CtaCteBancariaFacturaBancos {
    long desglose = desglose::SinDesglose;
    ComponentesBancarios componentes;
    MovimientoBancarioCaratula movimiento;
    db::Currency cambio;
    bool extranjera = false;
    // The letter as typed, the point of sale in five digits and the number trimmed.
    std::string letra, puntoVenta, numero;
};

// The journal entry: its header (the save puts the entry and order numbers, the date and the VAT month),
// the emission date ("dd/mm/yyyy") and the VAT period ("yyyymm") the date comes from, the taxes with an
// amount in their order, the total on the bank account (none when its box is empty) and the voucher's
// currency and rate the lines' second currency follows.
struct AsientoFacturaBancos {
    business::CabeceraAsiento cabecera;
    std::string fechaEmision, periodoIva;
    std::vector<std::pair<std::string, db::Currency>> impuestos;
    std::optional<db::Currency> total;
    std::string columnaTotal;
    std::int16_t banco = 0;
    std::string cuentaBanco;
    std::int16_t moneda = 0;
    db::Currency cambio;
};

// The perceptions' register lines: the amounts and the subtotal they are a rate of, the "C" (or "E" for
// a credit note) their codes begin with, the due date as typed ("dd/mm/yyyy", empty: none), and what both
// lines take alike (the save puts the branch, certificate, entity type of the banks, code, base, rate,
// amount, voucher key and due date).
struct RetencionesFacturaBancos {
    db::Currency percepcionIva, ingresosBrutos, subtotal;
    std::string inicial, vencimiento;
    documents::RetencionMensual linea;
};

struct FacturaBancosAGrabar {
    // The branch that numbers the voucher and its entry.
    std::int16_t sucursal = 0;
    // The voucher's UEN as typed (the header's and the lines' first value).
    std::string uen;
    // The header's values by position (cabecera[p - 1]); the save puts the order number in 2 and the
    // entry in 17.
    std::vector<db::Value> cabecera;
    std::vector<RenglonFacturaBancos> renglones;
    CtaCteBancariaFacturaBancos ctaCteBancaria;
    AsientoFacturaBancos asiento;
    RetencionesFacturaBancos retenciones;
    // The audit row's texts: the voucher code ("MB.NDBAN") and the voucher ("A 12 5566").
    std::string auditoriaCodigo, auditoriaComprobante;
    // Called once the numbers are taken, before any row is written (the form keeps them).
    std::function<void(const documents::NumerosTerceros&)> numerados;
};

// What the save built as it went: the numbers it took and the journal entry it handed to the engine.
struct FacturaBancosGrabada {
    documents::NumerosTerceros numeros;
    business::CabeceraAsiento asiento;
    std::vector<business::RenglonAsiento> renglones;
};

// The steps inside the caller's transaction on Graba_conexion: false when a numerator gave no number or
// the purchases-VAT setting is not a month (documents::PeriodoIvaDelComprobante: nothing written). A VAT
// period in a closed month is saved in the first open one.
bool PasosFacturaBancos(data::Session& s, const FacturaBancosAGrabar& r, FacturaBancosGrabada& g);

// The posting in a transaction of its own: true once committed, false when a numerator or the VAT check
// refused (nothing written); any failure rolls back and is raised. `estado` is the 0/1/2 save state.
bool GrabarFacturaBancos(data::Session& s, const FacturaBancosAGrabar& r, FacturaBancosGrabada& g,
                         std::uint8_t& estado);

// The audit row (operation "A" saved, "B" deleted) of the voucher `sucursal`-`orden`.
void AuditoriaFacturaBancos(data::Session& s, const std::string& operacion, std::int16_t sucursal,
                            std::int32_t orden, const std::string& codigo, const std::string& comprobante);

}  // namespace treasury::bank_voucher
